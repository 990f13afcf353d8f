#pragma once

// The Columns dialog's controller: a clone of the sections' columns record, whose own
// arithmetic keeps the widths and spacings inside the page.

#include "dialogs/zaDiveDizu.Dialogs.PageSetupControllerBase.h"

class TdxColumnsSetupFormController : public TdxParametersFormController<TdxColumnsSetupFormControllerParameters> {
public:
  explicit TdxColumnsSetupFormController(const TdxColumnsSetupFormControllerParameters& AParameters)
      : TdxParametersFormController(AParameters), FColumnsInfo(AParameters.Values.ColumnsInfo->Clone()) {}

  TdxColumnsInfoUI& ColumnsInfo() const { return *FColumnsInfo; }
  const TdxSectionPropertiesApplyTypes& GetAvailableApplyTypes() const { return FColumnsInfo->AvailableApplyType(); }
  TdxSectionPropertiesApplyType GetApplyType() const { return FColumnsInfo->ApplyType(); }
  void SetApplyType(TdxSectionPropertiesApplyType AValue) { FColumnsInfo->SetApplyType(AValue); }

  void ChangeColumnCount(int32_t ACount) { FColumnsInfo->ChangeColumnCount(ACount); }
  // Equal widths share the page out again, keeping the first spacing.
  void SetEqualColumnWidth(bool AValue);
  void ApplyPreset(const TdxColumnsInfoPreset& APreset) { APreset.ApplyTo(*FColumnsInfo); }
  void ApplyChanges() override { SourceValues().ColumnsInfo->CopyFrom(*FColumnsInfo); }

private:
  std::unique_ptr<TdxColumnsInfoUI> FColumnsInfo;
};
