#pragma once

// The Table of Contents dialog: page numbers, their alignment, hyperlinks and the
// number of levels of a TOC field, with a small preview of the result.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.TableOfContents.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TzaDiveDizuTableOfContentsForm : public TzaDiveDizuDialogForm {
public:
  using TPreviewControl = TdxSimpleDiveDizuControl;

  explicit TzaDiveDizuTableOfContentsForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuTableOfContentsForm() override;

  TdxTableOfContentsFormController* Controller() const {
    return static_cast<TdxTableOfContentsFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  // ---- as the control shows it ----
  const TdxFormControllerParameters& GetControllerParameters() const override {
    return Controller()->ControllerParameters();
  }

  QCheckBox* cbShowPageNumbers;
  QCheckBox* cbRightAlignPageNumbers;
  QCheckBox* cbUseHyperlinks;
  QSpinBox* seShowLevels;
  TPreviewControl* PrintPreview;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;

private:
  void ConfigurePreview();
  void UpdatePreview();
  void ShowPageNumbersChange();
  void RightAlignPageNumbersChange();
  void UseHyperlinksChange();
  void ShowLevelsChange();
  void btnOkClick();

  QLabel* FShowLevelsLabel;
  QLabel* FPreviewLabel;
};

// Makes the dialog the control's default form; also run when this module is linked.
void RegisterTableOfContentsForm();
