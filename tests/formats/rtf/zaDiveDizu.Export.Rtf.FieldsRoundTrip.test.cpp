// Fields, document variables and password hashes written by our writer and read back.
#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velmo::test::LoadRtfModel;

// Every document written in these tests also passes through the strict checker here. The check is
// an EXPECT because an ASSERT cannot be used in a function that returns a value; after a failure
// the text is still returned and read back.
std::string Written(TdxDocumentModel& AModel) {
  const std::u16string rtf = TdxRtfExporter(&AModel, nullptr).Export();
  std::string result(rtf.begin(), rtf.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(result), "");
  return result;
}

std::unique_ptr<TdxDocumentModel> RoundTrip(TdxDocumentModel& AModel) { return LoadRtfModel(Written(AModel)); }

// Each run of the main story as its kind and text.
std::vector<std::u16string> Runs(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  std::vector<std::u16string> result;
  for (int32_t i = 0; i < story.GetRuns()->GetCount(); ++i) {
    TdxRunBase* run = story.GetRuns()->GetItem(i);
    // The three marks show a field's structure: PAGE with the result 1 gives "<", "PAGE", "|",
    // "1", ">", and a field without a result has "|" directly before ">". Text is kept run by run,
    // so a different split into runs also counts as a difference.
    if (dynamic_cast<TdxFieldCodeStartRun*>(run)) result.emplace_back(u"<");
    else if (dynamic_cast<TdxFieldCodeEndRun*>(run)) result.emplace_back(u"|");
    else if (dynamic_cast<TdxFieldResultEndRun*>(run)) result.emplace_back(u">");
    else result.push_back(story.GetRunNonEmptyText(i));
  }
  return result;
}

// Holds a field as plain run indexes, because field pointers from two models can never be equal.
// Indexes match only if both documents have the same runs in the same order.
struct TFieldState {
  int32_t CodeStart, CodeEnd, ResultEnd;
  bool Locked;
  int32_t Parent;  // the parent's first run, -1 for none
  bool operator==(const TFieldState&) const = default;
};

std::vector<TFieldState> Fields(TdxDocumentModel& AModel) {
  const TdxFieldCollectionBase& fields = AModel.GetPieceTable()->Fields();
  std::vector<TFieldState> result;
  for (int32_t i = 0; i < fields.GetCount(); ++i) {
    const TdxField& field = *fields.GetItem(i);
    // The parent is named by its first run, which tells apart nested fields from neighbours.
    const int32_t parent = field.GetParent() ? field.GetParent()->GetFirstRunIndex() : -1;
    result.push_back({field.Code().Start(), field.Code().End(), field.Result().End(), field.GetLocked(), parent});
  }
  return result;
}

// The sample has a locked IF with a PAGE nested in its code, a DATE without a result, and a REF
// whose code contains an escaped brace. Bold and italic parts split the code and the result into
// several runs.
TEST(RtfFieldsRoundTrip, FieldsComeBackEqual) {
  const auto source = LoadRtfModel(
      "{\\rtf1 a{\\field\\fldlock{\\*\\fldinst {\\b IF }{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 \"x;y\"}"
      "{\\fldrslt {\\i x;y}}} b{\\field{\\*\\fldinst DATE}}c\\par {\\field{\\*\\fldinst REF {x\\}}}{\\fldrslt r}}}");
  // Checks the source first, since two documents that both lost their fields would compare equal.
  ASSERT_EQ(source->GetPieceTable()->Fields().GetCount(), 4);
  const auto copy = RoundTrip(*source);
  EXPECT_EQ(Runs(*copy), Runs(*source));
  EXPECT_EQ(Fields(*copy), Fields(*source));
}

// Each paragraph as its table depth (0 outside tables) and its alignment.
std::vector<std::pair<int32_t, TzaDiveDizuParagraphAlignment>> Paragraphs(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  std::vector<std::pair<int32_t, TzaDiveDizuParagraphAlignment>> result;
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i) {
    auto& paragraph = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
    // An outermost table has nesting level 0, so adding 1 leaves 0 free for paragraphs outside
    // tables.
    const int32_t depth = paragraph.GetCell() ? paragraph.GetCell()->GetTable()->NestedLevel() + 1 : 0;
    result.emplace_back(depth, paragraph.GetAlignment());
  }
  return result;
}

// A field that begins in a nested table's cell and ends after the table: the paragraph
// it ends in stays out of the table. The outer cell, which the reader leaves ending in the
// nested table, is closed by an empty paragraph of its own when written; from then on the
// document comes back equal.
TEST(RtfFieldsRoundTrip, AFieldEndingAfterItsTableLeavesTheLastParagraphOutOfTheTable) {
  using A = TzaDiveDizuParagraphAlignment;
  // In order: the nested cell's paragraph, the one that closes the outer cell, and the one outside
  // the table in which the field ends.
  const std::vector<std::pair<int32_t, A>> written{{2, A::Left}, {1, A::Left}, {0, A::Left}};
  for (const char* rtf : {
           "{\\rtf1 {\\field{\\*\\fldinst X}{\\fldrslt \\intbl\\itap3 y\\par}}}",
           "{\\rtf1 {\\field{\\*\\fldinst X\\intbl\\itap3\\par}}}",
       }) {
    // Both samples share the checks below, so the trace tells which one failed.
    SCOPED_TRACE(rtf);
    const auto source = LoadRtfModel(rtf);
    const auto copy = RoundTrip(*source);
    // The first copy is compared with the fixed list and not with the source, as writing adds a
    // paragraph.
    EXPECT_EQ(Paragraphs(*copy), written);
    // The second trip must change nothing more. Runs and fields are therefore compared between the
    // two copies, where the added paragraph is already present and the run indexes agree.
    const auto again = RoundTrip(*copy);
    EXPECT_EQ(Paragraphs(*again), written);
    EXPECT_EQ(Runs(*again), Runs(*copy));
    EXPECT_EQ(Fields(*again), Fields(*copy));
  }
}

// The names and values contain a semicolon, braces, a backslash and a letter outside ASCII. Braces
// and backslashes are RTF syntax and must be escaped, and the letter must be written in an escaped
// form to pass the strict check in Written.
TEST(RtfFieldsRoundTrip, VariablesComeBackEqual) {
  TdxDocumentModel source;
  source.Variables().Add(u"list;name", TdxVariant(u"a;b;c"));
  source.Variables().Add(u"braces", TdxVariant(u"{x}\\y \u00e9"));
  source.DocumentProperties().SetUpdateDocVariablesBeforePrint(TdxUpdateDocVariablesBeforePrint::Never);
  const auto copy = RoundTrip(source);
  // Comparing the whole list of names also catches additional variables, which the loop over the
  // source's names would not notice.
  EXPECT_EQ(copy->Variables().GetVariableNames(), source.Variables().GetVariableNames());
  for (const std::u16string& name : source.Variables().GetVariableNames())
    EXPECT_EQ(copy->Variables().GetItem(name).AsString(), source.Variables().GetItem(name).AsString());
  EXPECT_EQ(copy->DocumentProperties().GetUpdateDocVariablesBeforePrint(), TdxUpdateDocVariablesBeforePrint::Never);
}

// Uses two documents, so that the hash with an algorithm and iteration count and the Word 2003
// hash are each tested alone. No password is hashed; the stored bytes just have to survive.
TEST(RtfFieldsRoundTrip, PasswordHashesComeBackEqual) {
  TdxDocumentModel modern;
  TdxDocumentProtectionProperties& protection = modern.ProtectionProperties();
  protection.SetEnforceProtection(true);
  protection.SetHashAlgorithmType(TdxHashAlgorithmType::SHA512);
  protection.SetHashIterationCount(100000);
  // 64 bytes is the length of a SHA-512 digest, 512 / 8.
  protection.SetPasswordHash(TdxBytes(64, 0x5A));
  protection.SetPasswordPrefix(TdxBytes(16, 0x33));
  const auto copy = RoundTrip(modern);
  EXPECT_EQ(copy->ProtectionProperties().GetHashAlgorithmType(), TdxHashAlgorithmType::SHA512);
  EXPECT_EQ(copy->ProtectionProperties().GetHashIterationCount(), 100000);
  EXPECT_EQ(copy->ProtectionProperties().GetPasswordHash(), protection.GetPasswordHash());
  EXPECT_EQ(copy->ProtectionProperties().GetPasswordPrefix(), protection.GetPasswordPrefix());

  TdxDocumentModel legacy;
  legacy.ProtectionProperties().SetEnforceProtection(true);
  // The four bytes differ, so a changed order would show. 0x01 and 0x02 need their leading zero in
  // hexadecimal, and 0xA3 and 0xF4 have the top bit set, which would reveal a sign extension.
  legacy.ProtectionProperties().SetWord2003PasswordHash({0x01, 0x02, 0xA3, 0xF4});
  EXPECT_EQ(RoundTrip(legacy)->ProtectionProperties().GetWord2003PasswordHash(), (TdxBytes{0x01, 0x02, 0xA3, 0xF4}));
}

}  // namespace
