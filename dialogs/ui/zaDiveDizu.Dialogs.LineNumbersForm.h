#pragma once

// The Line Numbers dialog: on or off, first number, step, restart rule and the
// distance of the numbers from the text.

#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupFormBase.h"
#include "dialogs/zaDiveDizu.Dialogs.LineNumbers.h"

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

class TzaDiveDizuLineNumberingDialogForm : public TdxPageLayoutDialogForm<TdxLineNumberingFormController> {
public:
  explicit TzaDiveDizuLineNumberingDialogForm(QWidget* AOwner = nullptr);

  void Initialize(const TdxFormControllerParameters& AParameters) override;

  QCheckBox* AddLineNumbering() const { return FAddLineNumbering; }
  TdxSpinEdit* StartAt() const { return FStartAt; }
  TdxSpinEdit* CountBy() const { return FCountBy; }
  TdxMeasurementUnitEdit* FromText() const { return FFromText; }
  QRadioButton* RestartButton(TzaDiveDizuLineNumberingRestart AType) const {
    return FRestart[static_cast<size_t>(AType)];
  }
  QWidget* Options() const { return FOptions; }

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void UpdateFormCore() override;
  bool CloseQuery() override;
  // The spin edits run their range check when they lose the focus.
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void AddLineNumberingClicked();
  void CommitValues();
  TzaDiveDizuLineNumberingRestart CheckedRestartType() const;

  QCheckBox* FAddLineNumbering;
  QWidget* FOptions;
  TdxSpinEdit* FStartAt;
  TdxMeasurementUnitEdit* FFromText;
  TdxSpinEdit* FCountBy;
  QLabel* FNumbering;
  std::array<QRadioButton*, 3> FRestart;
  std::array<QLabel*, 3> FLabels;
};

void RegisterLineNumberingDialogForm();
