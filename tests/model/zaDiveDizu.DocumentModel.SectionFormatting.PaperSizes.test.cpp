/*
 * Checks the conversion between paper kinds and sizes in both directions against a table of every
 * kind. The first tests walk the table, comparing each kind's size and then looking up the kind
 * for each size. Because several kinds share a size, the expected kind is the first in table
 * order. The remaining tests cover tolerances, sizes with a zero or negative side, the short form
 * of the lookup and ordinals past the end.
 */
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>

namespace {

using K = TzaDiveDizuPaperKind;

// One row of the expected values. The kind is stored beside its size so that the row's position
// can be checked against the kind's ordinal.
struct TPaper {
  K Kind;
  int32_t Width;
  int32_t Height;
};

// Every paper kind in ordinal order with its size in twips; -1 x -1 and 0 x 0 have none.
constexpr TPaper Papers[] = {
    {K::Custom, 0, 0},
    {K::Letter, 12240, 15840},
    {K::LetterSmall, 12240, 15840},
    {K::Tabloid, 15840, 24480},
    {K::Ledger, 24480, 15840},
    {K::Legal, 12240, 20160},
    {K::Statement, 7920, 12240},
    {K::Executive, 10440, 15120},
    {K::A3, 16839, 23814},
    {K::A4, 11907, 16839},
    {K::A4Small, 11907, 16839},
    {K::A5, 8391, 11907},
    {K::B4, 14572, 20639},
    {K::B5, 10319, 14571},
    {K::Folio, 12240, 18720},
    {K::Quarto, 12189, 15591},
    {K::Standard10x14, 14400, 20160},
    {K::Standard11x17, 15840, 24480},
    {K::Note, 12240, 15840},
    {K::Number9Envelope, 5580, 12780},
    {K::Number10Envelope, 5940, 13680},
    {K::Number11Envelope, 6480, 14940},
    {K::Number12Envelope, 6840, 15840},
    {K::Number14Envelope, 7200, 16560},
    {K::CSheet, 24480, 31680},
    {K::DSheet, 31680, 48960},
    {K::ESheet, 48960, 63360},
    {K::DLEnvelope, 6237, 12474},
    {K::C5Envelope, 9185, 12984},
    {K::C3Envelope, 18369, 25965},
    {K::C4Envelope, 12983, 18369},
    {K::C6Envelope, 6463, 9184},
    {K::C65Envelope, 6463, 12983},
    {K::B4Envelope, 14173, 20013},
    {K::B5Envelope, 9978, 14173},
    {K::B6Envelope, 9978, 7087},
    {K::ItalyEnvelope, 6236, 13039},
    {K::MonarchEnvelope, 5580, 10800},
    {K::PersonalEnvelope, 5220, 9360},
    {K::USStandardFanfold, 21420, 15840},
    {K::GermanStandardFanfold, 12240, 17280},
    {K::GermanLegalFanfold, 12240, 18720},
    {K::IsoB4, 14173, 20013},
    {K::JapanesePostcard, 5669, 8391},
    {K::Standard9x11, 12960, 15840},
    {K::Standard10x11, 14400, 15840},
    {K::Standard15x11, 21600, 15840},
    {K::InviteEnvelope, 12472, 12472},
    {K::Reserved_48, -1, -1},
    {K::Reserved_49, -1, -1},
    {K::LetterExtra, 13680, 17280},
    {K::LegalExtra, 13680, 21600},
    {K::TabloidExtra, 16834, 25920},
    {K::A4Extra, 13349, 18274},
    {K::LetterTransverse, 12240, 15840},
    {K::A4Transverse, 11907, 16839},
    {K::LetterExtraTransverse, 13680, 17280},
    {K::APlus, 12869, 20183},
    {K::BPlus, 17291, 27609},
    {K::LetterPlus, 12240, 18274},
    {K::A4Plus, 11907, 18709},
    {K::A5Transverse, 8391, 11907},
    {K::B5Transverse, 10319, 14571},
    {K::A3Extra, 18255, 25228},
    {K::A5Extra, 9865, 13323},
    {K::B5Extra, 11395, 15647},
    {K::A2, 23811, 33676},
    {K::A3Transverse, 16839, 23814},
    {K::A3ExtraTransverse, 18255, 25228},
    {K::JapaneseDoublePostcard, 11339, 8391},
    {K::A6, 5953, 8391},
    {K::JapaneseEnvelopeKakuNumber2, 12240, 15840},
    {K::JapaneseEnvelopeKakuNumber3, 12240, 15840},
    {K::JapaneseEnvelopeChouNumber3, 12240, 15840},
    {K::JapaneseEnvelopeChouNumber4, 12240, 15840},
    {K::LetterRotated, 15840, 12240},
    {K::A3Rotated, 23814, 16839},
    {K::A4Rotated, 16839, 11907},
    {K::A5Rotated, 11907, 8391},
    {K::B4JisRotated, 20636, 14570},
    {K::B5JisRotated, 14570, 10318},
    {K::JapanesePostcardRotated, 8391, 5669},
    {K::JapaneseDoublePostcardRotated, 8391, 11339},
    {K::A6Rotated, 8391, 5953},
    {K::JapaneseEnvelopeKakuNumber2Rotated, 12240, 15840},
    {K::JapaneseEnvelopeKakuNumber3Rotated, 12240, 15840},
    {K::JapaneseEnvelopeChouNumber3Rotated, 12240, 15840},
    {K::JapaneseEnvelopeChouNumber4Rotated, 12240, 15840},
    {K::B6Jis, 7257, 10318},
    {K::B6JisRotated, 10318, 7257},
    {K::Standard12x11, 17280, 15840},
    {K::JapaneseEnvelopeYouNumber4, 12240, 15840},
    {K::JapaneseEnvelopeYouNumber4Rotated, 15840, 12240},
    {K::Prc16K, 8277, 12189},
    {K::Prc32K, 5499, 8561},
    {K::Prc32KBig, 5499, 8561},
    {K::PrcEnvelopeNumber1, 5783, 9354},
    {K::PrcEnvelopeNumber2, 5783, 9978},
    {K::PrcEnvelopeNumber3, 7087, 9978},
    {K::PrcEnvelopeNumber4, 6236, 11792},
    {K::PrcEnvelopeNumber5, 6236, 12472},
    {K::PrcEnvelopeNumber6, 6803, 13039},
    {K::PrcEnvelopeNumber7, 9071, 13039},
    {K::PrcEnvelopeNumber8, 6803, 17518},
    {K::PrcEnvelopeNumber9, 12983, 18369},
    {K::PrcEnvelopeNumber10, 18369, 25965},
    {K::Prc16KRotated, 12189, 8277},
    {K::Prc32KRotated, 8561, 5499},
    {K::Prc32KBigRotated, 8561, 5499},
    {K::PrcEnvelopeNumber1Rotated, 9354, 5783},
    {K::PrcEnvelopeNumber2Rotated, 9978, 5783},
    {K::PrcEnvelopeNumber3Rotated, 9978, 7087},
    {K::PrcEnvelopeNumber4Rotated, 11792, 6236},
    {K::PrcEnvelopeNumber5Rotated, 12472, 6236},
    {K::PrcEnvelopeNumber6Rotated, 13039, 6803},
    {K::PrcEnvelopeNumber7Rotated, 13039, 9071},
    {K::PrcEnvelopeNumber8Rotated, 17518, 6803},
    {K::PrcEnvelopeNumber9Rotated, 18369, 12983},
    {K::PrcEnvelopeNumber10Rotated, 25965, 18369},
};
// A kind added to the enumeration without a row here, or a row without a kind, stops the build.
static_assert(std::size(Papers) == TzaDiveDizuPaperKindCount);

// Testing the width is enough, since rows without a size have 0 or -1 on both sides. These are
// Custom and the two reserved kinds.
bool HasSize(const TPaper& APaper) { return APaper.Width > 0; }

TEST(PaperSizeCalculator, EveryKindHasItsSizeInOrdinalOrder) {
  for (size_t i = 0; i < std::size(Papers); ++i) {
    const TPaper& paper = Papers[i];
    // Stops the test at the first row out of place, because a shifted table would make every later
    // comparison meaningless.
    ASSERT_EQ(static_cast<size_t>(paper.Kind), i);
    // No row has the size -7 x -7, so finding it unchanged shows that a failed lookup wrote
    // nothing.
    TdxSize size{-7, -7};
    EXPECT_EQ(TdxPaperSizeCalculator::TryGetValue(paper.Kind, size), HasSize(paper)) << i;
    const TdxSize expected = HasSize(paper) ? TdxSize{paper.Width, paper.Height} : TdxSize{-7, -7};
    EXPECT_EQ(size, expected) << i << ": a kind without a size leaves the size untouched";
    // Unlike TryGetValue, this call always yields a size. Custom, for example, gives 12240 x
    // 15840.
    const TdxSize calculated = TdxPaperSizeCalculator::CalculatePaperSize(paper.Kind);
    EXPECT_EQ(calculated, HasSize(paper) ? expected : (TdxSize{12240, 15840})) << i << ": Letter without a size";
  }
}

// Each size names the first kind that carries it, in either form of the calculation.
TEST(PaperSizeCalculator, EverySizeGivesTheFirstKindWithIt) {
  for (const TPaper& paper : Papers) {
    if (!HasSize(paper)) continue;
    // For LetterSmall, 12240 x 15840, the inner loop meets Letter first and expects that. For a
    // size found in one row only, it ends at the row itself.
    K first = paper.Kind;
    for (const TPaper& other : Papers)
      if (other.Width == paper.Width && other.Height == paper.Height) {
        first = other.Kind;
        // Without this the last kind with the size would win instead of the first.
        break;
      }
    const TdxSize size{paper.Width, paper.Height};
    EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperKind(size, K::Custom), first) << static_cast<int>(paper.Kind);
    // The long form with a tolerance of 0 must agree with the short one. Letter would be returned
    // only for a bad size, and the rows that get here have none.
    EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperKind(size, K::Custom, 0, K::Letter), first)
        << static_cast<int>(paper.Kind);
  }
}

TEST(PaperSizeCalculator, SizesNameTheirKindByOrientationAndTolerance) {
  // Default is the answer when no kind fits, and BadSize the answer when a side is zero. Most rows
  // give the two different values, so that the result shows which path was taken.
  const struct {
    TdxSize Size;
    K Default;
    int32_t Tolerance;
    K BadSize;
    K Expected;
  } table[] = {
      {{12240, 15840}, K::Custom, 0, K::Custom, K::Letter},  // never LetterSmall, Note or the envelopes
      {{15840, 12240}, K::Custom, 0, K::Custom, K::LetterRotated},
      {{11907, 16839}, K::Custom, 0, K::Custom, K::A4},  // never A4Small or A4Transverse
      {{11900, 16830}, K::Custom, 240, K::Letter, K::A4},
      {{11900, 16830}, K::Custom, 0, K::Letter, K::Custom},
      {{0, 16830}, K::Custom, 240, K::Letter, K::Letter},
      {{11900, 0}, K::A5, 240, K::B5, K::B5},
      {{100, 100}, K::A3, 240, K::Letter, K::A3},
      {{-12240, -15840}, K::Custom, 240, K::Letter, K::Custom},  // a negative side is no bad size
      {{16839, 23814}, K::Custom, -1, K::Letter, K::Custom},
      {{std::numeric_limits<int32_t>::min(), 15840}, K::Custom, std::numeric_limits<int32_t>::max(), K::Letter,
       K::Custom},  // the distance does not overflow
  };
  // 11900 x 16830 is 7 and 9 twips off A4, so it matches with a tolerance of 240 but not with 0.
  // Letter stays out of reach, being 340 wider. With a tolerance of -1 even the exact A3 size
  // finds nothing. For the smallest width, the distance to Letter is 2147495888, more than 32
  // signed bits hold, and must still count as too far.
  for (const auto& row : table)
    EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperKind(row.Size, row.Default, row.Tolerance, row.BadSize),
              row.Expected)
        << row.Size.cx << "x" << row.Size.cy << " tolerance " << row.Tolerance;
}

TEST(PaperSizeCalculator, TheShortFormUsesTheDefaultForABadSize) {
  // The short form has no separate answer for a bad size, so a zero side gives the same kind as a
  // size that fits nothing.
  EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperKind({0, 15840}, K::A5), K::A5);
  // A4 is only a few twips away, yet the default is returned: without a tolerance argument the
  // size has to match exactly.
  EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperKind({11900, 16830}, K::A5), K::A5);
}

TEST(PaperSizeCalculator, AKindBeyondTheListHasNoSize) {
  TdxSize size;
  // The table's ordinals run from 0 to 118, so 119 is the first one past the end and tests the
  // boundary itself.
  EXPECT_FALSE(TdxPaperSizeCalculator::TryGetValue(static_cast<K>(119), size));
  EXPECT_FALSE(TdxPaperSizeCalculator::TryGetValue(static_cast<K>(255), size));
  // An unknown kind is treated like a known one without a size and gives the Letter measurements.
  EXPECT_EQ(TdxPaperSizeCalculator::CalculatePaperSize(static_cast<K>(200)), (TdxSize{12240, 15840}));
}

}  // namespace
