#pragma once

// The Table of Contents dialog: page numbers, their alignment, hyperlinks and the
// number of levels of a TOC field, with a small preview of the result.

#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.TableOfContents.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class TzaDiveDizuTableOfContentsForm : public TzaDiveDizuCustomDialogForm, public IdxDiveDizuDialogForm {
public:
  using TPreviewControl = TdxSimpleDiveDizuControl;

  explicit TzaDiveDizuTableOfContentsForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuTableOfContentsForm() override;

  TdxTableOfContentsFormController* Controller() const {
    return static_cast<TdxTableOfContentsFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  // ---- as the control shows it ----
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    TzaDiveDizuCustomDialogForm::Initialize(AParameters);
  }
  TModalResult ShowModal() override { return exec() == Accepted ? TModalResult::mrOk : TModalResult::mrCancel; }
  const TdxFormControllerParameters& GetControllerParameters() const override {
    return Controller()->ControllerParameters();
  }
  void SetCaption(const TdxString& ACaption) override { setWindowTitle(ToDialogText(ACaption)); }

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
  void SubscribeControlsEvents() override { FEventsSubscribed = true; }
  void UnsubscribeControlsEvents() override { FEventsSubscribed = false; }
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
  bool FEventsSubscribed = false;
};

// Makes the dialog the control's default form; also run when this module is linked.
void RegisterTableOfContentsForm();
