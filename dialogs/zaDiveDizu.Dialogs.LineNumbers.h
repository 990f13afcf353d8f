#pragma once

// The line-numbering dialog's controller: a clone of the sections' line numbering
// that the dialog edits and, on OK, copies back.

#include "dialogs/zaDiveDizu.Dialogs.PageSetupControllerBase.h"

class TdxLineNumberingFormController : public TdxParametersFormController<TdxLineNumberingFormControllerParameters> {
public:
  explicit TdxLineNumberingFormController(const TdxLineNumberingFormControllerParameters& AParameters);

  int32_t GetDistance() const { return FLineNumberingInfo->GetDistance(); }
  void SetDistance(int32_t AValue) { FLineNumberingInfo->SetDistance(AValue); }
  int32_t GetStartingLineNumber() const { return FLineNumberingInfo->GetStartingLineNumber(); }
  void SetStartingLineNumber(int32_t AValue) { FLineNumberingInfo->SetStartingLineNumber(AValue); }
  // 0 switches line numbering off.
  int32_t GetStep() const { return FLineNumberingInfo->GetStep(); }
  void SetStep(int32_t AValue) { FLineNumberingInfo->SetStep(AValue); }
  TzaDiveDizuLineNumberingRestart GetNumberingRestartType() const {
    return FLineNumberingInfo->GetNumberingRestartType();
  }
  void SetNumberingRestartType(TzaDiveDizuLineNumberingRestart AValue) {
    FLineNumberingInfo->SetNumberingRestartType(AValue);
  }

  void ApplyChanges() override;

private:
  std::unique_ptr<TdxLineNumberingInfo> FLineNumberingInfo;
};
