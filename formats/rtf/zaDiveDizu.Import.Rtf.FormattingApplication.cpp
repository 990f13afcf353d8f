/*
 * Writes the formatting gathered in an RTF input position into the document model. A paragraph
 * break settles the line spacing, inserts the mark and then formats the paragraph that the mark
 * closed; a section break does the same and afterwards splits the section. Section settings go to
 * whichever section is last at the time of the call, so the order of calls matters. The object
 * keeps the last paragraph formatting and its cache index between calls, which lets a run of equal
 * paragraphs skip the merge. Styles and list levels use a separate static path that stores only
 * differences from a parent.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ListConverter.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <utility>

namespace {

using TParagraphMerged = TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>;
using TFrameMerged = TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>;

// A missing key gives 0, which a caller cannot tell from a key mapped to 0. Using find keeps the
// lookup from adding an entry to the map.
int32_t Lookup(const TdxRtfFormattingApplication::TStyleMap& AMap, int32_t AKey) {
  const auto found = AMap.find(AKey);
  return found == AMap.end() ? 0 : found->second;
}

// The cast is unchecked: the position has to stand in a TdxPieceTable.
TdxPieceTable& PieceTableOf(TdxRtfInputPosition& APosition) {
  return static_cast<TdxPieceTable&>(*APosition.PieceTable());
}

// The paragraph mark takes the low-ANSI font when one is in use.
template <class TInsert>
void InsertWithMarkFont(TdxRtfInputPosition& APosition, TInsert AInsert) {
  if (!APosition.UseLowAnsiCharactersFontName()) {
    AInsert();
    return;
  }
  TdxCharacterFormattingBase& formatting = APosition.CharacterFormatting();
  // Held as a copy, because SetFontName overwrites the formatting it was read from. The name is
  // put back after the insert, so the switch touches the mark and not the text that follows.
  const TdxString fontName = formatting.GetFontName();
  formatting.SetFontName(APosition.AssociatedFonts().FLowAnsiCharactersFontName);
  AInsert();
  formatting.SetFontName(fontName);
}

// Sets each listed property of the target whose value differs from the parent's.
template <auto... AProperties>
struct TDifferences {
  // The comma fold runs the setters from left to right, so the order of the property list is the
  // order in which the target changes.
  template <class TTarget, class TInfo>
  static void Apply(TTarget& ATarget, const TInfo& AValues, const TInfo& AParent) {
    (ApplyOne<AProperties>(ATarget, AValues, AParent), ...);
  }
  template <auto AProperty, class TTarget, class TInfo>
  static void ApplyOne(TTarget& ATarget, const TInfo& AValues, const TInfo& AParent) {
    // With a parent double font size of 20, a value of 24 calls the setter, while a value of 20
    // leaves the target alone and the size goes on coming from the parent.
    if (!(AProperty.Get(AValues) == AProperty.Get(AParent))) AProperty.Set(ATarget, AValues);
  }
};

// A property as a getter of the info and the setter of the same name on the target.
template <auto AGetter, auto ASetter>
struct TProperty {
  // The return type is passed on as the getter declares it, so a getter that returns a reference
  // causes no copy in the comparison.
  template <class TInfo>
  static decltype(auto) Get(const TInfo& AInfo) {
    return (AInfo.*AGetter)();
  }
  template <class TTarget, class TInfo>
  static void Set(TTarget& ATarget, const TInfo& AInfo) {
    (ATarget.*ASetter)((AInfo.*AGetter)());
  }
};

// Line spacing type and amount go together.
struct TLineSpacingProperty {
  // Compared as a pair, so a change in either half writes both. With the same type but an amount
  // of 1.5 against the parent's 1.0, the type is written again with the amount, and the target
  // never holds an amount whose type comes from elsewhere.
  static std::pair<TzaDiveDizuParagraphLineSpacing, float> Get(const TdxParagraphFormattingInfo& AInfo) {
    return {AInfo.GetLineSpacingType(), AInfo.GetLineSpacing()};
  }
  static void Set(TdxParagraphProperties& ATarget, const TdxParagraphFormattingInfo& AInfo) {
    ATarget.SetLineSpacingType(AInfo.GetLineSpacingType());
    ATarget.SetLineSpacing(AInfo.GetLineSpacing());
  }
};

using CI = TdxCharacterFormattingInfo;
using CP = TdxCharacterProperties;
using PI = TdxParagraphFormattingInfo;
using PP = TdxParagraphProperties;

using TCharacterDifferences = TDifferences<
    TProperty<&CI::GetAllCaps, &CP::SetAllCaps>{}, TProperty<&CI::GetHidden, &CP::SetHidden>{},
    TProperty<&CI::GetFontBold, &CP::SetFontBold>{}, TProperty<&CI::GetFontItalic, &CP::SetFontItalic>{},
    TProperty<&CI::GetFontName, &CP::SetFontName>{}, TProperty<&CI::GetDoubleFontSize, &CP::SetDoubleFontSize>{},
    TProperty<&CI::GetFontUnderlineType, &CP::SetFontUnderlineType>{},
    TProperty<&CI::GetForeColor, &CP::SetForeColor>{}, TProperty<&CI::GetBackColor, &CP::SetBackColor>{},
    TProperty<&CI::GetScript, &CP::SetScript>{}, TProperty<&CI::GetStrikeoutColor, &CP::SetStrikeoutColor>{},
    TProperty<&CI::GetFontStrikeoutType, &CP::SetFontStrikeoutType>{},
    TProperty<&CI::GetStrikeoutWordsOnly, &CP::SetStrikeoutWordsOnly>{},
    TProperty<&CI::GetUnderlineColor, &CP::SetUnderlineColor>{},
    TProperty<&CI::GetUnderlineWordsOnly, &CP::SetUnderlineWordsOnly>{}, TProperty<&CI::GetNoProof, &CP::SetNoProof>{},
    TProperty<&CI::GetSpacing, &CP::SetSpacing>{}>;

using TParagraphDifferences = TDifferences<
    TProperty<&PI::GetAlignment, &PP::SetAlignment>{}, TProperty<&PI::GetRightIndent, &PP::SetRightIndent>{},
    TProperty<&PI::GetFirstLineIndentType, &PP::SetFirstLineIndentType>{},
    TProperty<&PI::GetLeftIndent, &PP::SetLeftIndent>{}, TProperty<&PI::GetFirstLineIndent, &PP::SetFirstLineIndent>{},
    TProperty<&PI::GetSuppressHyphenation, &PP::SetSuppressHyphenation>{},
    TProperty<&PI::GetSuppressLineNumbers, &PP::SetSuppressLineNumbers>{},
    TProperty<&PI::GetContextualSpacing, &PP::SetContextualSpacing>{},
    TProperty<&PI::GetPageBreakBefore, &PP::SetPageBreakBefore>{},
    TProperty<&PI::GetBeforeAutoSpacing, &PP::SetBeforeAutoSpacing>{},
    TProperty<&PI::GetAfterAutoSpacing, &PP::SetAfterAutoSpacing>{},
    TProperty<&PI::GetKeepWithNext, &PP::SetKeepWithNext>{},
    TProperty<&PI::GetKeepLinesTogether, &PP::SetKeepLinesTogether>{},
    TProperty<&PI::GetWidowOrphanControl, &PP::SetWidowOrphanControl>{},
    TProperty<&PI::GetAutoSpaceAsianLatin, &PP::SetAutoSpaceAsianLatin>{},
    TProperty<&PI::GetAutoSpaceAsianDigits, &PP::SetAutoSpaceAsianDigits>{},
    TProperty<&PI::GetOutlineLevel, &PP::SetOutlineLevel>{}, TProperty<&PI::GetBackColor, &PP::SetBackColor>{},
    TProperty<&PI::GetSpacingBefore, &PP::SetSpacingBefore>{}, TProperty<&PI::GetSpacingAfter, &PP::SetSpacingAfter>{},
    TLineSpacingProperty{}, TProperty<&PI::GetLeftBorder, &PP::SetLeftBorder>{},
    TProperty<&PI::GetRightBorder, &PP::SetRightBorder>{}, TProperty<&PI::GetTopBorder, &PP::SetTopBorder>{},
    TProperty<&PI::GetBottomBorder, &PP::SetBottomBorder>{}>;

// Both public Apply methods come through here and differ only in the property list they pass. The
// update bracket groups the reset and the setters into one change of the target.
template <class TDiff, class TTarget, class TInfo>
void ApplyDifferences(TTarget& ATarget, const TInfo& AValues, const TInfo& AParent, bool AResetUse) {
  ATarget.BeginUpdate();
  // The reset has to precede the differences; after them it would clear the use flags of the
  // values just stored. Without the reset, a property equal to the parent's keeps whatever the
  // target held before.
  if (AResetUse) ATarget.ResetAllUse();
  TDiff::Apply(ATarget, AValues, AParent);
  ATarget.EndUpdate();
}

}  // namespace

void TdxRtfFormattingApplication::ApplyCharacterProperties(TdxCharacterProperties& ACharacterProperties,
                                                           const TdxCharacterFormattingInfo& ACharacterFormattingInfo,
                                                           const TdxCharacterFormattingInfo& AParentCharacterFormatting,
                                                           bool AResetUse) {
  ApplyDifferences<TCharacterDifferences>(ACharacterProperties, ACharacterFormattingInfo, AParentCharacterFormatting,
                                          AResetUse);
}

void TdxRtfFormattingApplication::ApplyParagraphProperties(TdxParagraphProperties& AParagraphProperties,
                                                           const TdxParagraphFormattingInfo& AParagraphFormatting,
                                                           const TdxParagraphFormattingInfo& AParentParagraphProperties,
                                                           bool AResetUse) {
  ApplyDifferences<TParagraphDifferences>(AParagraphProperties, AParagraphFormatting, AParentParagraphProperties,
                                          AResetUse);
}

TdxRtfFormattingApplication::TdxRtfFormattingApplication(TdxDocumentModel& ADocumentModel)
    : FDocumentModel(ADocumentModel) {}

TdxRtfFormattingApplication::~TdxRtfFormattingApplication() = default;

int32_t TdxRtfFormattingApplication::GetParagraphStyleIndex(int32_t ARtfStyleIndex) const {
  return Lookup(FParagraphStyleCollectionIndex, ARtfStyleIndex);
}

int32_t TdxRtfFormattingApplication::GetCharacterStyleIndex(int32_t ARtfStyleIndex) const {
  return Lookup(FCharacterStyleCollectionIndex, ARtfStyleIndex);
}

// Unlike the paragraph and character lookups, an unknown number gives the caller's own fallback
// and not 0, so the caller can tell that the style is missing.
int32_t TdxRtfFormattingApplication::GetTableStyleIndex(int32_t ARtfStyleIndex, int32_t AFallback) const {
  const auto found = FTableStyleCollectionIndex.find(ARtfStyleIndex);
  return found == FTableStyleCollectionIndex.end() ? AFallback : found->second;
}

// The index must name an existing paragraph of the position's own piece table, which need not be
// the main story.
TdxParagraph& TdxRtfFormattingApplication::GetParagraph(TdxRtfInputPosition& APosition,
                                                        int32_t AParagraphIndex) const {
  return static_cast<TdxParagraph&>(*PieceTableOf(APosition).Paragraphs()->GetItemBase(AParagraphIndex));
}

void TdxRtfFormattingApplication::InsertParagraph(TdxRtfInputPosition& APosition) {
  // Taken before the insert: the pending formatting belongs to the paragraph that the mark closes,
  // and the insert can move the position on to the next one.
  const int32_t index = APosition.ParagraphIndex();
  // Has to run before the formatting is applied, since ApplyParagraphFormattingCore both compares
  // and copies the values this call settles.
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  InsertWithMarkFont(APosition, [&] { PieceTableOf(APosition).InsertParagraphCore(APosition); });
  ApplyParagraphFormatting(APosition, index, false);
  // Comes after the formatting because it looks at the paragraph's style, which
  // ApplyParagraphFormatting has just set.
  ApplyFrameProperties(APosition, index);
}

void TdxRtfFormattingApplication::InsertSection(TdxRtfInputPosition& APosition) {
  const int32_t index = APosition.ParagraphIndex();
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  InsertWithMarkFont(APosition, [&] { PieceTableOf(APosition).InsertSectionParagraphCore(APosition); });
  // Passing true keeps an empty paragraph that merely carries the section break from being
  // numbered.
  ApplyParagraphFormatting(APosition, index, true);
  // The split follows the formatting and takes the index of the paragraph that ends the section,
  // not the position's current index.
  FDocumentModel.SafeEditor().PerformInsertSectionCore(index);
}

void TdxRtfFormattingApplication::ApplyParagraphFormatting(TdxRtfInputPosition& APosition, int32_t AParagraphIndex,
                                                           bool ASectionBreak) {
  TdxParagraph& paragraph = GetParagraph(APosition, AParagraphIndex);
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  // Sets the style and the properties as a whole; numbering and tabs are then laid on top of that.
  ApplyParagraphFormattingCore(paragraph, formatting);
  if (TdxDocumentFormatsHelper::ShouldInsertNumbering(FDocumentModel))
    ApplyNumbering(APosition, paragraph, ASectionBreak);
  // Set for each paragraph here, because the shortcut in ApplyParagraphFormattingCore compares and
  // reuses Info() alone and would not notice different tabs.
  paragraph.SetOwnTabs(formatting.FTabs);
  // An index of 0 is not recorded, so a paragraph without an entry in the map named no table
  // style.
  if (formatting.FRtfTableStyleIndexForRowOrCell != 0)
    APosition.ParagraphTableStyles()[AParagraphIndex] = formatting.FRtfTableStyleIndexForRowOrCell;
}

void TdxRtfFormattingApplication::ApplyNumbering(TdxRtfInputPosition& APosition, TdxParagraph& AParagraph,
                                                 bool ASectionBreak) {
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  const int32_t listIndex = formatting.FNumberingListIndex;
  // The paragraph names no list. Unless the old-list state asks to skip numbering, both old-list
  // indexes return to -2, the value ApplySectionFormatting resets them to as well, so the earlier
  // old-style list is not carried past this paragraph.
  if (listIndex == -1) {
    TdxRtfOldListState& oldList = APosition.OldList();
    if (!oldList.FCurrentOldListSkipNumbering) {
      oldList.FCurrentOldMultiLevelListIndex = -2;
      oldList.FCurrentOldSimpleListIndex = -2;
    }
    return;
  }
  // An index of -2 passes this test and is handled in AddNumberingListToParagraph, while -3 and
  // below stop here.
  if (listIndex < -2 || (ASectionBreak && AParagraph.GetIsEmpty())) return;
  AddNumberingListToParagraph(AParagraph, listIndex, NormalizeListLevel(formatting.FListLevelIndex));
}

void TdxRtfFormattingApplication::AddNumberingListToParagraph(TdxParagraph& AParagraph, int32_t AListIndex,
                                                              int32_t ALevel) const {
  TdxPieceTable& pieceTable = static_cast<TdxPieceTable&>(*AParagraph.PieceTable());
  // Handed on with level 0 ahead of the bounds check and the conversion, as both of those work on
  // the index of a list in the document.
  if (AListIndex == -2) {
    pieceTable.AddNumberingListToParagraph(AParagraph, -2, 0);
    return;
  }
  // A reference to a list the document does not have is dropped.
  if (AListIndex >= FDocumentModel.GetNumberingLists().Count()) return;
  // The index now lies between 0 and Count() - 1: ApplyNumbering has dropped -1 and anything below
  // -2, and ApplySectionFormatting passes only 0 or more.
  TdxRtfListConverter::ConvertListLevelsToAnotherType(FDocumentModel, AListIndex);
  // Where multi-level numbering is not allowed, the level is flattened: a paragraph of level 3
  // joins the list at level 0.
  pieceTable.AddNumberingListToParagraph(
      AParagraph, AListIndex, TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(FDocumentModel) ? ALevel : 0);
}

void TdxRtfFormattingApplication::ApplyParagraphFormattingCore(TdxParagraph& AParagraph,
                                                               const TdxRtfParagraphFormattingInfo& AFormatting) {
  // Set before the shortcut below, because two neighbouring paragraphs can have equal Info() and
  // still name different styles.
  AParagraph.SetParagraphStyleIndex(AFormatting.FStyleIndex);
  TdxParagraphProperties& properties = *AParagraph.GetParagraphProperties();
  // On a match the paragraph takes the cache index stored for the previous one, with no merge or
  // cache search. This relies on that index still naming the same cache entry. The first paragraph
  // has nothing to compare with and takes the full path.
  if (FLastParagraphFormatting && FLastParagraphFormatting->Info().Equals(AFormatting.Info())) {
    properties.ChangeIndex(FLastParagraphPropertiesCacheIndex,
                           TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(
                               TdxParagraphFormattingChangeActionsCalculator::BatchUpdate));
    return;
  }
  properties.CopyFrom(TParagraphMerged(
      AFormatting.Info(), TdxParagraphFormattingOptions(TdxParagraphFormattingOptions::RootParagraphFormattingOption())));
  // Kept as a copy, since AFormatting refers to the position's own info, which goes on changing as
  // reading proceeds.
  FLastParagraphFormatting = std::make_unique<TdxRtfParagraphFormattingInfo>(AFormatting);
  // Read only after CopyFrom, which is what gives the properties their new index.
  FLastParagraphPropertiesCacheIndex = properties.GetIndex();
}

void TdxRtfFormattingApplication::ApplyFrameProperties(TdxRtfInputPosition& APosition, int32_t AParagraphIndex) {
  if (!FDocumentModel.GetDocumentCapabilities()->ParagraphFramesAllowed()) return;
  TdxParagraph& paragraph = GetParagraph(APosition, AParagraphIndex);
  // A paragraph is framed by its own frame values alone, so a frame equal to its style's
  // is given to it too; left to the style, the paragraph lost its frame.
  if (const TdxParagraphFrameFormattingInfo* frame = APosition.ParagraphFrameFormattingInfo()) {
    // Stays true from the first framed paragraph on; nothing in this class sets it back.
    FIsContainsParagraphFrame = true;
    ApplyParagraphFrameFormatting(paragraph, *frame);
    return;
  }
  // A paragraph without a frame of its own is not framed by its style.
  const TdxParagraphStyle* style = paragraph.GetParagraphStyle();
  if (style && style->GetMergedFrameProperties()) paragraph.SetDefaultFrameProperties();
}

void TdxRtfFormattingApplication::ApplyParagraphFrameFormatting(TdxParagraph& AParagraph,
                                                                const TdxParagraphFrameFormattingInfo& AFrame) {
  // Must come first, because the frame properties it creates are dereferenced right after.
  AParagraph.CreateFrameProperties();
  // The cache finds an equal frame by hash, so equal frames share their index.
  TdxFrameProperties& properties = *AParagraph.GetFrameProperties();
  properties.CopyFrom(
      TFrameMerged(AFrame, TdxParagraphFrameFormattingOptions(TdxParagraphFrameFormattingOptions::Root())));
}

void TdxRtfFormattingApplication::ApplySectionFormatting(TdxRtfInputPosition& APosition, bool ASkipNumbering) {
  TdxRtfSectionFormattingInfo& info = APosition.SectionFormattingInfo();
  // Done on the position's info before the copy, so the section receives the validated page
  // values.
  info.FPage.ValidatePaperKind(FDocumentModel.UnitConverter());
  // The settings belong to the section being finished, so this has to be called while that section
  // is still the last one.
  TdxSection& section = *FDocumentModel.GetSections()->Last();
  section.Page().CopyFrom(info.FPage);
  section.Margins().CopyFrom(info.FMargins);
  section.PageNumbering().CopyFrom(info.FPageNumbering);
  section.GeneralSettings().CopyFrom(info.FGeneralSectionInfo);
  // Has to follow the copy of the general settings, which would otherwise bring the pitch back.
  if (!info.FLineGrid) section.GeneralSettings().SetLineGridPitch(0);
  section.LineNumbering().CopyFrom(info.FLineNumbering);
  section.Columns().CopyFrom(info.FColumns);
  section.FootNote().CopyFrom(info.FFootNote);
  section.EndNote().CopyFrom(info.FEndNote);
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  // With numbering skipped, not allowed, or no list index of 0 or more, the old-list state is
  // cleared. Otherwise the current paragraph joins the pending list.
  if (ASkipNumbering || formatting.FNumberingListIndex < 0 ||
      !TdxDocumentFormatsHelper::ShouldInsertNumbering(FDocumentModel)) {
    APosition.OldList().FCurrentOldSimpleListIndex = -2;
    APosition.OldList().FCurrentOldMultiLevelListIndex = -2;
  } else {
    TdxParagraph& paragraph = GetParagraph(APosition, APosition.ParagraphIndex());
    // ApplyParagraphFormatting may have numbered this paragraph already; the list is not added a
    // second time.
    if (!paragraph.IsInList())
      AddNumberingListToParagraph(paragraph, formatting.FNumberingListIndex,
                                  NormalizeListLevel(formatting.FListLevelIndex));
  }
  // Comes last because it overwrites the first page number and the continue flag of the page
  // numbering copied above.
  ApplySectionPageNumbering(APosition);
}

void TdxRtfFormattingApplication::ApplySectionPageNumbering(TdxRtfInputPosition& APosition) const {
  const TdxRtfSectionFormattingInfo& info = APosition.SectionFormattingInfo();
  TdxSection& section = *FDocumentModel.GetSections()->Last();
  const int32_t firstPageNumber = info.FPageNumbering.GetFirstPageNumber();
  // The first section counts as a restart even without the flag. With a first page number of 5 it
  // starts at 5; a second section with 5 but no restart flag gets -1 and continues the count. A
  // negative number continues in either case.
  const bool restart = FDocumentModel.GetSections()->GetCount() == 1 || info.FRestartPageNumbering;
  const bool starts = restart && firstPageNumber >= 0;
  section.PageNumbering().SetFirstPageNumber(starts ? firstPageNumber : -1);
  section.PageNumbering().SetContinueNumbering(!starts);
}

void TdxRtfFormattingApplication::ApplyFormattingToLastParagraph(TdxRtfInputPosition& APosition) {
  TdxPieceTable& pieceTable = PieceTableOf(APosition);
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  // The story must hold at least one paragraph, or this index would be -1.
  const int32_t lastIndex = pieceTable.GetParagraphCount() - 1;
  ApplyParagraphFormatting(APosition, lastIndex, false);
  TdxParagraph& last = GetParagraph(APosition, lastIndex);
  // No paragraph mark is inserted on this path, so the run that ends the last paragraph gets the
  // position's character formatting directly.
  auto& mark = static_cast<TdxTextRunBase&>(*pieceTable.GetRuns()->GetItem(last.GetLastRunIndex()));
  pieceTable.ApplyFormatting(mark, APosition, false);
}
