#pragma once

// The editing dialogs as the control's dialog forms: shown modally, titled with the caption
// the control gives, and registered as the default form of their dialog.

#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"

#include <memory>

class TzaDiveDizuDialogForm : public TzaDiveDizuCustomDialogForm, public IdxDiveDizuDialogForm {
public:
  using TzaDiveDizuCustomDialogForm::TzaDiveDizuCustomDialogForm;

  // One override serves both bases: the form's set-up is the control's initialisation.
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    TzaDiveDizuCustomDialogForm::Initialize(AParameters);
  }
  TModalResult ShowModal() override { return exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel; }
  void SetCaption(const TdxString& ACaption) override { setWindowTitle(ToDialogText(ACaption)); }
};

// A dialog form keeping its own copy of the parameters: the control's go when the showing
// method returns, and the controller is built from the copy.
template <class TParameters>
class TzaDiveDizuParametersDialogForm : public TzaDiveDizuDialogForm {
public:
  using TzaDiveDizuDialogForm::TzaDiveDizuDialogForm;

  void Initialize(const TdxFormControllerParameters& AParameters) override {
    FParameters = std::make_unique<TParameters>(dynamic_cast<const TParameters&>(AParameters));
    TzaDiveDizuDialogForm::Initialize(*FParameters);
  }
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

protected:
  TParameters& Parameters() const { return *FParameters; }

private:
  std::unique_ptr<TParameters> FParameters;
};

// Makes TForm the form the control shows for ADialog when nobody handles its showing event.
template <class TForm>
void RegisterDialogForm(TdxDiveDizuDialog ADialog) {
  TdxDiveDizuDialogForms::Instance().Register(ADialog,
                                              [](QWidget* AOwner) { return std::make_unique<TForm>(AOwner); });
}
