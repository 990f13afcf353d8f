#include "dialogs/zaDiveDizu.Dialogs.TableOfContents.h"

#include "dialogs/zaDiveDizu.Dialogs.InstructionController.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"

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
}

// The level range is written only when the count changed: a range the user did not
// touch ("2-4", or none at all) stays as the field has it, and nine levels are
// written out, since a shorter range would otherwise stay.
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
  if (FShowLevels != FInitialShowLevels && FShowLevels > 0) instructions.SetSwitch(u"o", Format(u"1-%d", {FShowLevels}));
  instructions.ApplyDeferredActions();
}
