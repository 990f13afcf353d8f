#include "dialogs/zaDiveDizu.Dialogs.TableOfContents.h"

#include "dialogs/zaDiveDizu.Dialogs.InstructionController.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"

// ---- the preview ----

void BuildTableOfContentsPreview(TdxDocumentModel& AModel, const TdxTableOfContentsPreviewOptions& AOptions) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  TdxParagraphStyleCollection& styles = *AModel.GetParagraphStyles();
  const TdxString heading = GetResString(szaDiveDizuTableOfContentsListParagraphContent);
  InUpdate(AModel, [&] {
    std::vector<int32_t> styleIndexes;
    for (int32_t level = 1; level <= AOptions.Levels; ++level) {
      const int32_t existing = styles.GetTocStyle(level);
      styleIndexes.push_back(existing >= 0 ? existing : styles.CreateTocStyle(level));
      if (level > 1) story.InsertParagraph(story.GetDocumentEndLogPosition());
      TdxString text = Format(u"%s%d\t", {heading, level});
      if (AOptions.ShowPageNumbers) {
        if (AOptions.RightAlignPageNumbers) text += u'\t';
        text += Format(u"%d", {2 * level - 1});
      }
      story.InsertText(story.GetDocumentEndLogPosition(), text);
    }
    const auto& units = AModel.UnitConverter();
    for (int32_t i = 0; i < AOptions.Levels; ++i) {
      auto& paragraph = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
      paragraph.SetParagraphStyleIndex(styleIndexes[i]);
      paragraph.SetLeftIndent(paragraph.GetLeftIndent() + units.PixelsToModelUnits(20));
      if (!AOptions.ShowPageNumbers || !AOptions.RightAlignPageNumbers) continue;
      std::unique_ptr<TdxTabFormattingInfo> tabs = paragraph.GetOwnTabs();
      tabs->Add(TdxTabInfo(units.PixelsToModelUnits(AOptions.PreviewWidthInPixels - 50),
                           TzaDiveDizuTabAlignmentType::Right, TzaDiveDizuTabLeaderType::Dots));
      paragraph.SetOwnTabs(*tabs);
    }
  });
}

// ---- the controller ----

TdxTableOfContentsFormController::TdxTableOfContentsFormController(const TdxTOCFormControllerParameters& AParameters)
    : FParameters(AParameters), FPieceTable(nullptr), FField(AParameters.Values) {
  if (!FField) TzaDiveDizuExceptions::ThrowArgumentException(u"tocField", nullptr);
  FPieceTable = static_cast<TdxPieceTable*>(FField->PieceTable());
  FParsedInfo = std::dynamic_pointer_cast<TdxTocField>(TdxFieldCalculatorService().ParseField(*FPieceTable, *FField));
  if (!FParsedInfo) TzaDiveDizuExceptions::ThrowArgumentException(u"tocField", nullptr);
  const TdxInstructionCollection& switches = FParsedInfo->Switches();
  FUseHyperlinks = FParsedInfo->Options().FCreateHyperlinks;
  FShowPageNumbers = !switches.GetBool(u"n");
  const std::optional<TdxString> separator = switches.GetString(u"p");
  FRightAlignPageNumbers = !separator || separator->empty();
  const auto levels = TdxTocGeneratorOptions::ParseLevels(switches.GetString(u"o"));
  FShowLevels = levels ? static_cast<int32_t>(levels->size()) : 0;
  FInitialShowLevels = FShowLevels;
  FRangeStartsAtOne = levels && !levels->empty() && levels->front() == 1;
}

// A range from the first level is written anew; one the user did not touch that
// starts elsewhere ("2-4") or is absent stays as the field has it, since "1-%d" of
// its count would change what the table lists. Nine levels are written out too, or a
// shorter range would stay.
void TdxTableOfContentsFormController::ApplyChanges() {
  TdxInstructionController instructions(*FPieceTable, *FField, FParsedInfo);
  if (FShowPageNumbers)
    instructions.RemoveSwitch(u"n");
  else
    instructions.SetSwitch(u"n");
  if (FRightAlignPageNumbers)
    instructions.RemoveSwitch(u"p");
  else
    instructions.SetSwitch(u"p", u" ", false);
  if (FUseHyperlinks)
    instructions.SetSwitch(u"h");
  else
    instructions.RemoveSwitch(u"h");
  if (FShowLevels > 0 && (FShowLevels != FInitialShowLevels || FRangeStartsAtOne))
    instructions.SetSwitch(u"o", Format(u"1-%d", {FShowLevels}));
  instructions.ApplyDeferredActions();
}
