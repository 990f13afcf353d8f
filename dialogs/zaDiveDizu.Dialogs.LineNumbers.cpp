#include "dialogs/zaDiveDizu.Dialogs.LineNumbers.h"

TdxLineNumberingFormController::TdxLineNumberingFormController(
    const TdxLineNumberingFormControllerParameters& AParameters)
    : TdxParametersFormController(AParameters), FLineNumberingInfo(AParameters.Values.Clone()) {}

void TdxLineNumberingFormController::ApplyChanges() { SourceValues().CopyFrom(*FLineNumberingInfo); }
