#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

namespace {

using TParagraphMerged = TdxMergedProperties<TdxParagraphFormattingInfo, TdxParagraphFormattingOptions>;
using TFrameMerged = TdxMergedProperties<TdxParagraphFrameFormattingInfo, TdxParagraphFrameFormattingOptions>;

int32_t Lookup(const TdxRtfFormattingApplication::TStyleMap& AMap, int32_t AKey) {
  const auto found = AMap.find(AKey);
  return found == AMap.end() ? 0 : found->second;
}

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
  const TdxString fontName = formatting.GetFontName();
  formatting.SetFontName(APosition.AssociatedFonts().FLowAnsiCharactersFontName);
  AInsert();
  formatting.SetFontName(fontName);
}

}  // namespace

TdxRtfFormattingApplication::TdxRtfFormattingApplication(TdxDocumentModel& ADocumentModel)
    : FDocumentModel(ADocumentModel) {}

TdxRtfFormattingApplication::~TdxRtfFormattingApplication() = default;

int32_t TdxRtfFormattingApplication::GetParagraphStyleIndex(int32_t ARtfStyleIndex) const {
  return Lookup(FParagraphStyleCollectionIndex, ARtfStyleIndex);
}

int32_t TdxRtfFormattingApplication::GetCharacterStyleIndex(int32_t ARtfStyleIndex) const {
  return Lookup(FCharacterStyleCollectionIndex, ARtfStyleIndex);
}

TdxParagraph& TdxRtfFormattingApplication::GetParagraph(TdxRtfInputPosition& APosition,
                                                        int32_t AParagraphIndex) const {
  return static_cast<TdxParagraph&>(*PieceTableOf(APosition).Paragraphs()->GetItemBase(AParagraphIndex));
}

void TdxRtfFormattingApplication::InsertParagraph(TdxRtfInputPosition& APosition) {
  const int32_t index = APosition.ParagraphIndex();
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  InsertWithMarkFont(APosition, [&] { PieceTableOf(APosition).InsertParagraphCore(APosition); });
  ApplyParagraphFormatting(APosition, index, false);
  ApplyFrameProperties(APosition, index);
}

void TdxRtfFormattingApplication::InsertSection(TdxRtfInputPosition& APosition) {
  const int32_t index = APosition.ParagraphIndex();
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  InsertWithMarkFont(APosition, [&] { PieceTableOf(APosition).InsertSectionParagraphCore(APosition); });
  ApplyParagraphFormatting(APosition, index, true);
  FDocumentModel.SafeEditor().PerformInsertSectionCore(index);
}

void TdxRtfFormattingApplication::ApplyParagraphFormatting(TdxRtfInputPosition& APosition, int32_t AParagraphIndex,
                                                           bool ASectionBreak) {
  TdxParagraph& paragraph = GetParagraph(APosition, AParagraphIndex);
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  ApplyParagraphFormattingCore(paragraph, formatting);
  if (TdxDocumentFormatsHelper::ShouldInsertNumbering(FDocumentModel))
    ApplyNumbering(APosition, paragraph, ASectionBreak);
  paragraph.SetOwnTabs(formatting.FTabs);
  if (formatting.FRtfTableStyleIndexForRowOrCell != 0)
    APosition.ParagraphTableStyles()[AParagraphIndex] = formatting.FRtfTableStyleIndexForRowOrCell;
}

void TdxRtfFormattingApplication::ApplyNumbering(TdxRtfInputPosition& APosition, TdxParagraph& AParagraph,
                                                 bool ASectionBreak) {
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  const int32_t listIndex = formatting.FNumberingListIndex;
  if (listIndex == -1) {
    TdxRtfOldListState& oldList = APosition.OldList();
    if (!oldList.FCurrentOldListSkipNumbering) {
      oldList.FCurrentOldMultiLevelListIndex = -2;
      oldList.FCurrentOldSimpleListIndex = -2;
    }
    return;
  }
  if (listIndex < -2 || (ASectionBreak && AParagraph.GetIsEmpty())) return;
  AddNumberingListToParagraph(AParagraph, listIndex, NormalizeListLevel(formatting.FListLevelIndex));
}

void TdxRtfFormattingApplication::AddNumberingListToParagraph(TdxParagraph& AParagraph, int32_t AListIndex,
                                                              int32_t ALevel) const {
  TdxPieceTable& pieceTable = static_cast<TdxPieceTable&>(*AParagraph.PieceTable());
  if (AListIndex == -2) {
    pieceTable.AddNumberingListToParagraph(AParagraph, -2, 0);
    return;
  }
  // A reference to a list the document does not have is dropped.
  if (AListIndex >= FDocumentModel.GetNumberingLists().Count()) return;
  pieceTable.AddNumberingListToParagraph(AParagraph, AListIndex, ALevel);
}

void TdxRtfFormattingApplication::ApplyParagraphFormattingCore(TdxParagraph& AParagraph,
                                                               const TdxRtfParagraphFormattingInfo& AFormatting) {
  AParagraph.SetParagraphStyleIndex(AFormatting.FStyleIndex);
  TdxParagraphProperties& properties = *AParagraph.GetParagraphProperties();
  if (FLastParagraphFormatting && FLastParagraphFormatting->Info().Equals(AFormatting.Info())) {
    properties.ChangeIndex(FLastParagraphPropertiesCacheIndex,
                           TdxParagraphFormattingChangeActionsCalculator::CalculateChangeActions(
                               TdxParagraphFormattingChangeActionsCalculator::BatchUpdate));
    return;
  }
  properties.CopyFrom(TParagraphMerged(
      AFormatting.Info(), TdxParagraphFormattingOptions(TdxParagraphFormattingOptions::RootParagraphFormattingOption())));
  FLastParagraphFormatting = std::make_unique<TdxRtfParagraphFormattingInfo>(AFormatting);
  FLastParagraphPropertiesCacheIndex = properties.GetIndex();
}

void TdxRtfFormattingApplication::ApplyFrameProperties(TdxRtfInputPosition& APosition, int32_t AParagraphIndex) {
  if (!FDocumentModel.GetDocumentCapabilities()->ParagraphFramesAllowed()) return;
  TdxParagraph& paragraph = GetParagraph(APosition, AParagraphIndex);
  if (const TdxParagraphFrameFormattingInfo* frame = APosition.ParagraphFrameFormattingInfo()) {
    FIsContainsParagraphFrame = true;
    ApplyParagraphFrameFormatting(paragraph, *frame);
    return;
  }
  if (paragraph.HasMergedFrameProperties()) paragraph.SetDefaultFrameProperties();
}

void TdxRtfFormattingApplication::ApplyParagraphFrameFormatting(TdxParagraph& AParagraph,
                                                                const TdxParagraphFrameFormattingInfo& AFrame) {
  AParagraph.CreateFrameProperties();
  // The cache finds an equal frame by hash, so equal frames share their index.
  TdxFrameProperties& properties = *AParagraph.GetFrameProperties();
  properties.CopyFrom(
      TFrameMerged(AFrame, TdxParagraphFrameFormattingOptions(TdxParagraphFrameFormattingOptions::Root())));
}

void TdxRtfFormattingApplication::ApplySectionFormatting(TdxRtfInputPosition& APosition, bool ASkipNumbering) {
  TdxRtfSectionFormattingInfo& info = APosition.SectionFormattingInfo();
  info.FPage.ValidatePaperKind(FDocumentModel.UnitConverter());
  TdxSection& section = *FDocumentModel.GetSections()->Last();
  section.Page().CopyFrom(info.FPage);
  section.Margins().CopyFrom(info.FMargins);
  section.PageNumbering().CopyFrom(info.FPageNumbering);
  section.GeneralSettings().CopyFrom(info.FGeneralSectionInfo);
  section.LineNumbering().CopyFrom(info.FLineNumbering);
  section.Columns().CopyFrom(info.FColumns);
  section.FootNote().CopyFrom(info.FFootNote);
  section.EndNote().CopyFrom(info.FEndNote);
  const TdxRtfParagraphFormattingInfo& formatting = APosition.ParagraphFormattingInfo();
  if (ASkipNumbering || formatting.FNumberingListIndex < 0 ||
      !TdxDocumentFormatsHelper::ShouldInsertNumbering(FDocumentModel)) {
    APosition.OldList().FCurrentOldSimpleListIndex = -2;
    APosition.OldList().FCurrentOldMultiLevelListIndex = -2;
  } else {
    TdxParagraph& paragraph = GetParagraph(APosition, APosition.ParagraphIndex());
    if (!paragraph.IsInList())
      AddNumberingListToParagraph(paragraph, formatting.FNumberingListIndex,
                                  NormalizeListLevel(formatting.FListLevelIndex));
  }
  ApplySectionPageNumbering(APosition);
}

void TdxRtfFormattingApplication::ApplySectionPageNumbering(TdxRtfInputPosition& APosition) const {
  const TdxRtfSectionFormattingInfo& info = APosition.SectionFormattingInfo();
  TdxSection& section = *FDocumentModel.GetSections()->Last();
  const int32_t firstPageNumber = info.FPageNumbering.GetFirstPageNumber();
  const bool restart = FDocumentModel.GetSections()->GetCount() == 1 || info.FRestartPageNumbering;
  const bool starts = restart && firstPageNumber >= 0;
  section.PageNumbering().SetFirstPageNumber(starts ? firstPageNumber : -1);
  section.PageNumbering().SetContinueNumbering(!starts);
}

void TdxRtfFormattingApplication::ApplyFormattingToLastParagraph(TdxRtfInputPosition& APosition) {
  TdxPieceTable& pieceTable = PieceTableOf(APosition);
  APosition.ParagraphFormattingInfo().ApplyLineSpacing(FDocumentModel.UnitConverter());
  const int32_t lastIndex = pieceTable.GetParagraphCount() - 1;
  ApplyParagraphFormatting(APosition, lastIndex, false);
  TdxParagraph& last = GetParagraph(APosition, lastIndex);
  auto& mark = static_cast<TdxTextRunBase&>(*pieceTable.GetRuns()->GetItem(last.GetLastRunIndex()));
  pieceTable.ApplyFormatting(mark, APosition, false);
}
