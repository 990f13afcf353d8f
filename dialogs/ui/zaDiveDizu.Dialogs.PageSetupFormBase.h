#pragma once

// What the page-layout dialogs' forms share: they answer with their controller's
// parameters, have OK and Cancel buttons, and close with OK only when their close query passes.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.ColumnsSetup.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>


template <class TController>
class TdxPageLayoutDialogForm : public TzaDiveDizuDialogForm {
public:
  using TzaDiveDizuDialogForm::TzaDiveDizuDialogForm;

  const TdxFormControllerParameters& GetControllerParameters() const override {
    return GetController()->Parameters();
  }

  TController* GetController() const { return static_cast<TController*>(Controller()); }
  QPushButton* OkButton() const { return FButtons->button(QDialogButtonBox::Ok); }
  QPushButton* CancelButton() const { return FButtons->button(QDialogButtonBox::Cancel); }

  void accept() override {
    if (CloseQuery()) QDialog::accept();
  }

protected:
  // Checks the edits and applies the values; false keeps the dialog open.
  virtual bool CloseQuery() = 0;
  // The OK (default) and Cancel row, last on the form.
  void AddButtons(const TdxResourceString& AOk, const TdxResourceString& ACancel) {
    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    OkButton()->setText(DialogText(AOk));
    OkButton()->setDefault(true);
    CancelButton()->setText(DialogText(ACancel));
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    LayoutRoot()->addWidget(FButtons);
  }

  // A length edit from AMinValue to AMaxValue model units, shown in the user's unit.
  void SetUpLengthEdit(TdxMeasurementUnitEdit* AEdit, int32_t AMinValue, int32_t AMaxValue) {
    InitializeMeasurementUnitEdit(AEdit, ToMeasurementType(UnitType()),
                                  std::make_unique<TdxMeasurementUnitEditHelper>(
                                      UnitTypeDescription(), 0.1, 2, ModelUnitsToUIUnit(static_cast<float>(AMinValue)),
                                      ModelUnitsToUIUnit(static_cast<float>(AMaxValue))));
  }

private:
  QDialogButtonBox* FButtons = nullptr;
};

// Fills an "Apply to:" box with the apply types in their fixed order (only those of AOffered
// when given) and selects ASelected.
inline void PopulateApplyTo(QComboBox* ABox, TdxSectionPropertiesApplyType ASelected,
                            const TdxSectionPropertiesApplyTypes* AOffered = nullptr) {
  using A = TdxSectionPropertiesApplyType;
  static constexpr std::pair<A, const TdxResourceString*> Items[]{
      {A::WholeDocument, &sdxSectionPropertiesApplyToWholeDocument},
      {A::CurrentSection, &sdxSectionPropertiesApplyToCurrentSection},
      {A::SelectedSections, &sdxSectionPropertiesApplyToSelectedSections},
      {A::ThisPointForward, &sdxSectionPropertiesApplyThisPointForward},
  };
  for (const auto& [type, text] : Items)
    if (!AOffered || AOffered->Contains(type))
      TzaDiveDizuCustomDialogForm::AddItemValue(ABox, GetResString(*text), static_cast<int32_t>(type));
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(ABox, static_cast<int32_t>(ASelected));
}

// The line edit inside a spin edit, for its text signals.
inline QLineEdit* LineEditOf(const QAbstractSpinBox* AEdit) { return AEdit->findChild<QLineEdit*>(); }

