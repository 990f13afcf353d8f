// Character and paragraph formatting made from arbitrary bytes, written as property
// modifiers and read back by the modifier readers: writing never crashes, and what
// is read back is the formatting again, apart from what the format cannot carry
// (normalised below before the comparison).
#include "formats/doc/zaDiveDizu.Export.Doc.h"
#include "FuzzSupport.h"
#include "foundation/zaDiveDizu.Utils.FontSizes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <cstdio>
#include <cstdlib>
#include <span>

namespace {

using C = TzaDiveDizuUsedCharacterFormattingOption;
using P = TzaDiveDizuUsedParagraphFormattingOption;

// Takes values from the input, zeros once it runs out.
class TInput {
public:
  // Keeps a view and copies nothing, so the input bytes must outlive the object.
  explicit TInput(std::span<const uint8_t> AData) : FData(AData) {}
  // Builds the number with the first byte highest: bytes 12 34 (hex) give 0x1234 for two bytes,
  // and a lone last byte 12 gives 0x1200. The result holds four bytes at most; asking for more
  // would shift the first ones out.
  uint32_t Next(int ABytes) {
    uint32_t result = 0;
    for (int i = 0; i < ABytes; ++i) result = (result << 8) | (FAt < FData.size() ? FData[FAt++] : 0);
    return result;
  }
  // Spends a whole byte on its lowest bit: 2 gives false, 3 gives true.
  bool Flag() { return (Next(1) & 1) != 0; }
  // Gives 0 to ALimit - 1, so ALimit must be positive. Two bytes reach 65535, and values above
  // that would never come up under a larger limit.
  int32_t Below(int32_t ALimit) { return static_cast<int32_t>(Next(2) % static_cast<uint32_t>(ALimit)); }
  // The automatic colour or an opaque one: the forms a colour reference holds.
  TdxAlphaColor Color() { return Flag() ? 0 : 0xFF000000 | Next(3); }

private:
  std::span<const uint8_t> FData;
  // The position only moves forward, and every kind of read shares it. Adding, dropping or
  // reordering a read therefore changes what all later bytes of a stored input mean.
  size_t FAt = 0;
};

// Options the character writer carries back; the font travels as an index.
constexpr C CharacterOptions[] = {C::UseDoubleFontSize, C::UseFontBold, C::UseFontItalic, C::UseFontStrikeoutType,
                                  C::UseFontUnderlineType, C::UseAllCaps, C::UseForeColor, C::UseBackColor,
                                  C::UseUnderlineColor, C::UseScript, C::UseHidden, C::UseSpacing};

// Fills a formatting and a set of options independently of each other, writes both as modifiers,
// reads the bytes back and compares. A value whose option is off is still drawn from the input but
// is left out of the comparison.
void CheckCharacter(TInput& AInput, TdxDocCommandFactory& AFactory) {
  TdxCharacterFormattingInfo info;
  TdxCharacterFormattingOptions options;
  for (C option : CharacterOptions) options.SetValue(option, AInput.Flag());
  // The added 1 keeps the size from 1 to the maximum, never zero.
  info.SetDoubleFontSize(1 + AInput.Below(TdxPredefinedFontSizeCollection::MaxDoubleFontSize));
  info.SetFontBold(AInput.Flag());
  info.SetFontItalic(AInput.Flag());
  info.SetAllCaps(AInput.Flag());
  info.SetHidden(AInput.Flag());
  info.SetFontStrikeoutType(static_cast<TzaDiveDizuStrikeoutType>(AInput.Below(3)));
  // The one type without a code of its own is written as none.
  const auto underline = static_cast<TzaDiveDizuUnderlineType>(AInput.Below(18));
  info.SetFontUnderlineType(underline == TzaDiveDizuUnderlineType::DashSmallGap ? TzaDiveDizuUnderlineType::None
                                                                                : underline);
  info.SetScript(static_cast<TdxCharacterFormattingScript>(AInput.Below(3)));
  info.SetForeColor(AInput.Color());
  info.SetUnderlineColor(AInput.Color());
  info.SetBackColor(AInput.Color());
  constexpr int32_t MaxSpacing = TdxCharacterFormattingInfo::MaxSpacing;
  // Shifts an unsigned draw to a range centred on zero: were MaxSpacing 100, the draw of 0 to 200
  // would become -100 to 100.
  info.SetSpacing(AInput.Below(2 * MaxSpacing + 1) - MaxSpacing);

  TdxDocBinaryWriter writer;
  TdxDocCharacterPropertiesActions(writer, 0, info, options, FuzzModel()).CreateCharacterPropertiesModifiers(10, 1, false);
  // The container has to stay in scope, since the character information below is a reference
  // obtained from it. No data stream is passed, so the modifiers must be readable from these bytes
  // alone.
  const auto container = TdxDocCommandHelper::Traverse(writer.Bytes(), AFactory, nullptr);
  const TdxCharacterInfo& read = container->CharacterInfo();

  TdxCharacterFormattingOptions expectedOptions = options;
  // No highlight is written for the automatic colour.
  if (info.GetBackColor() == 0) expectedOptions.SetValue(C::UseBackColor, false);
  // The values compared are those read merged with a default formatting, not the raw ones. The
  // options are checked on the unmerged result.
  const TdxCharacterFormattingInfo merged =
      TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(read.FFormattingInfo, TdxCharacterFormattingInfo());
  // True at once when the option is not expected; otherwise the given getter must return the same
  // from both formattings. Because it tests the expected options, a background colour dropped
  // above is not compared either.
  const auto same = [&](C AOption, auto AGetter) {
    return !expectedOptions.GetValue(AOption) || (merged.*AGetter)() == (info.*AGetter)();
  };
  // Compares the whole set, so an option that appears without having been written fails just as a
  // lost one does.
  Require(read.FFormattingOptions == expectedOptions, "character options come back");
  using I = TdxCharacterFormattingInfo;
  Require(same(C::UseDoubleFontSize, &I::GetDoubleFontSize), "size");
  Require(same(C::UseFontBold, &I::GetFontBold) && same(C::UseFontItalic, &I::GetFontItalic) &&
              same(C::UseAllCaps, &I::GetAllCaps) && same(C::UseHidden, &I::GetHidden),
          "toggles");
  Require(same(C::UseFontStrikeoutType, &I::GetFontStrikeoutType), "strikeout");
  Require(same(C::UseFontUnderlineType, &I::GetFontUnderlineType), "underline");
  Require(same(C::UseScript, &I::GetScript), "script");
  Require(same(C::UseSpacing, &I::GetSpacing), "letter spacing");
  Require(same(C::UseForeColor, &I::GetForeColor) && same(C::UseUnderlineColor, &I::GetUnderlineColor) &&
              same(C::UseBackColor, &I::GetBackColor),
          "colours");
}

// Works as the character check does, but compares through one filtered copy of each formatting
// instead of getter by getter.
void CheckParagraph(TInput& AInput, TdxDocCommandFactory& AFactory) {
  using S = TzaDiveDizuParagraphLineSpacing;
  TdxParagraphFormattingInfo info;
  TdxParagraphFormattingOptions options;
  // Counts through the enumeration's values from 0 to UseBackColor, one input byte each. An option
  // inserted in that span joins the check by itself and moves the meaning of the bytes after it.
  for (size_t option = 0; option <= static_cast<size_t>(P::UseBackColor); ++option)
    options.SetValue(static_cast<P>(option), AInput.Flag());
  // The auto-space flags, which come after the four border bits.
  for (P option : {P::UseAutoSpaceAsianLatin, P::UseAutoSpaceAsianDigits}) options.SetValue(option, AInput.Flag());
  info.SetAlignment(static_cast<TzaDiveDizuParagraphAlignment>(AInput.Below(4)));
  info.SetLeftIndent(AInput.Below(31681));
  info.SetRightIndent(AInput.Below(31681));
  // Within the model's range: the reader keeps a file's spacing to it.
  info.SetSpacingBefore(AInput.Below(TdxParagraphFormattingInfo::MaxSpacing + 1));
  info.SetSpacingAfter(AInput.Below(TdxParagraphFormattingInfo::MaxSpacing + 1));
  const int32_t firstLine = AInput.Below(31681);
  info.SetFirstLineIndent(firstLine);
  // The type follows from the amount: 0 must go with None, and only another amount reads a flag to
  // choose between the two kinds. A zero indent thus uses one byte less of the input.
  info.SetFirstLineIndentType(firstLine == 0       ? TzaDiveDizuParagraphFirstLineIndent::None
                              : AInput.Flag() ? TzaDiveDizuParagraphFirstLineIndent::Indented
                                              : TzaDiveDizuParagraphFirstLineIndent::Hanging);
  // Named spacings and whole twips: the amounts a DOC line value gives back exactly.
  struct TSpacing {
    S Type;
    // The fixed amount for the type, or 0 where the amount is drawn from the input.
    float Named;
  };
  static constexpr TSpacing Spacings[] = {{S::Single, 1.0f}, {S::Sesquialteral, 1.5f}, {S::Double, 2.0f},
                                          {S::Exactly, 0.0f}, {S::AtLeast, 0.0f}};
  const TSpacing& spacing = Spacings[AInput.Below(5)];
  info.SetLineSpacingType(spacing.Type);
  // A row with a fixed amount reads nothing more: Sesquialteral is 1.5. The other two draw 1 to
  // 31680, so a draw of 239 gives 240. Whole numbers of this size are exact in a float, which lets
  // the comparison be exact.
  info.SetLineSpacing(spacing.Named > 0 ? spacing.Named : static_cast<float>(1 + AInput.Below(31680)));
  info.SetSuppressHyphenation(AInput.Flag());
  info.SetSuppressLineNumbers(AInput.Flag());
  info.SetContextualSpacing(AInput.Flag());
  info.SetPageBreakBefore(AInput.Flag());
  info.SetBeforeAutoSpacing(AInput.Flag());
  info.SetAfterAutoSpacing(AInput.Flag());
  info.SetKeepWithNext(AInput.Flag());
  info.SetKeepLinesTogether(AInput.Flag());
  info.SetWidowOrphanControl(AInput.Flag());
  info.SetAutoSpaceAsianLatin(AInput.Flag());
  info.SetAutoSpaceAsianDigits(AInput.Flag());
  info.SetOutlineLevel(AInput.Below(10));
  // The flag gives the transparent constant a steady share of the runs; a colour drawn at random
  // would seldom hit it.
  const TdxAlphaColor back = AInput.Flag() ? TdxDocConstants::TransparentColor : AInput.Color();
  info.SetBackColor(back);

  TdxDocBinaryWriter writer;
  TdxDocParagraphPropertiesActions(writer, info, options, nullptr, -1, 0, FuzzModel()).CreateParagraphPropertyModifiers();
  const auto container = TdxDocCommandHelper::Traverse(writer.Bytes(), AFactory, nullptr);
  const TdxParagraphInfo& read = container->ParagraphInfo();
  TdxParagraphFormattingOptions expectedOptions = options;
  // White is no shading at all.
  if (back == TdxDocConstants::TransparentColor) expectedOptions.SetValue(P::UseBackColor, false);
  Require(read.FFormattingOptions == expectedOptions, "paragraph options come back");
  // Only what the options mark is compared: the rest keeps the reader's defaults.
  const auto keepUsed = [&](const TdxParagraphFormattingInfo& AInfo) {
    TdxParagraphFormattingInfo result;
    if (expectedOptions.GetValue(P::UseAlignment)) result.SetAlignment(AInfo.GetAlignment());
    if (expectedOptions.GetValue(P::UseLeftIndent)) result.SetLeftIndent(AInfo.GetLeftIndent());
    if (expectedOptions.GetValue(P::UseRightIndent)) result.SetRightIndent(AInfo.GetRightIndent());
    if (expectedOptions.GetValue(P::UseSpacingBefore)) result.SetSpacingBefore(AInfo.GetSpacingBefore());
    if (expectedOptions.GetValue(P::UseSpacingAfter)) result.SetSpacingAfter(AInfo.GetSpacingAfter());
    // One option covers both the type and the amount, as it does for the first-line indent below,
    // so the two are copied together.
    if (expectedOptions.GetValue(P::UseLineSpacing)) {
      result.SetLineSpacingType(AInfo.GetLineSpacingType());
      result.SetLineSpacing(AInfo.GetLineSpacing());
    }
    if (expectedOptions.GetValue(P::UseFirstLineIndent)) {
      result.SetFirstLineIndent(AInfo.GetFirstLineIndent());
      result.SetFirstLineIndentType(AInfo.GetFirstLineIndentType());
    }
    if (expectedOptions.GetValue(P::UseSuppressHyphenation)) result.SetSuppressHyphenation(AInfo.GetSuppressHyphenation());
    if (expectedOptions.GetValue(P::UseSuppressLineNumbers)) result.SetSuppressLineNumbers(AInfo.GetSuppressLineNumbers());
    if (expectedOptions.GetValue(P::UseContextualSpacing)) result.SetContextualSpacing(AInfo.GetContextualSpacing());
    if (expectedOptions.GetValue(P::UsePageBreakBefore)) result.SetPageBreakBefore(AInfo.GetPageBreakBefore());
    if (expectedOptions.GetValue(P::UseBeforeAutoSpacing)) result.SetBeforeAutoSpacing(AInfo.GetBeforeAutoSpacing());
    if (expectedOptions.GetValue(P::UseAfterAutoSpacing)) result.SetAfterAutoSpacing(AInfo.GetAfterAutoSpacing());
    if (expectedOptions.GetValue(P::UseKeepWithNext)) result.SetKeepWithNext(AInfo.GetKeepWithNext());
    if (expectedOptions.GetValue(P::UseKeepLinesTogether)) result.SetKeepLinesTogether(AInfo.GetKeepLinesTogether());
    if (expectedOptions.GetValue(P::UseWidowOrphanControl)) result.SetWidowOrphanControl(AInfo.GetWidowOrphanControl());
    if (expectedOptions.GetValue(P::UseAutoSpaceAsianLatin)) result.SetAutoSpaceAsianLatin(AInfo.GetAutoSpaceAsianLatin());
    if (expectedOptions.GetValue(P::UseAutoSpaceAsianDigits))
      result.SetAutoSpaceAsianDigits(AInfo.GetAutoSpaceAsianDigits());
    if (expectedOptions.GetValue(P::UseOutlineLevel)) result.SetOutlineLevel(AInfo.GetOutlineLevel());
    if (expectedOptions.GetValue(P::UseBackColor)) result.SetBackColor(AInfo.GetBackColor());
    return result;
  };
  Require(keepUsed(read.FFormattingInfo).Equals(keepUsed(info)), "paragraph formatting comes back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  // Both checks draw from this one object, the paragraph check starting where the character check
  // stopped. Short or empty input still runs both, with zeros: options off, font size 1, single
  // line spacing.
  TInput input(std::span<const uint8_t>(AData, ASize));
  TdxDocCommandFactory factory(FuzzModel());
  CheckCharacter(input, factory);
  CheckParagraph(input, factory);
  return 0;
}
