#pragma once

// The Cell Options dialog: the margins of the selected cells or "same as the whole
// table", and their wrap-text and fit-text flags. Opened by the Table Properties
// dialog, it writes its changes itself when OK passes the editors' checks.

#include "dialogs/ui/zaDiveDizu.Dialogs.TableOptionsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.CellOptions.h"

class TzaDiveDizuTableCellOptionsDialogForm final : public TzaDiveDizuCustomTableOptionsDialogForm {
public:
  explicit TzaDiveDizuTableCellOptionsDialogForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AParameters) override;
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

  TdxTableCellOptionsFormController& CellOptionsController() const {
    return *static_cast<TdxTableCellOptionsFormController*>(Controller());
  }

  QCheckBox* cbSameAsWholeTable;
  QLabel* lblOptions;
  QCheckBox* cbWrapText;
  QCheckBox* cbFitText;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  std::array<TdxNullableValue<int32_t>*, 4> MarginFields() override;

private:
  void btnOkClick();

  std::unique_ptr<TdxTableCellOptionsFormControllerParameters> FParameters;
};
