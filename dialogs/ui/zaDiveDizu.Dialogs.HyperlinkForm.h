#pragma once

// The Hyperlink dialog: a link to an address or to a bookmark of the document, its
// text to display, screen tip and target frame.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Hyperlink.h"

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

class TzaDiveDizuHyperlinkDialogForm : public TzaDiveDizuDialogForm {
public:
  // The frames a target may name, in the order of their descriptions.
  static const std::array<const char16_t*, 4>& TargetFrames();

  explicit TzaDiveDizuHyperlinkDialogForm(QWidget* AOwner = nullptr);

  TdxHyperlinkFormController* Controller() const {
    return static_cast<TdxHyperlinkFormController*>(TzaDiveDizuCustomDialogForm::Controller());
  }
  // ---- as the control shows it ----
  const TdxFormControllerParameters& GetControllerParameters() const override {
    return Controller()->ControllerParameters();
  }

  QRadioButton* rbLinkToWebPage;
  QRadioButton* rbLinkToDocument;
  QLineEdit* edtText;
  QLineEdit* edtEditAddress;
  QToolButton* btnEditAddressBrowse;
  QComboBox* cmblBookmark;
  QLineEdit* edtTooltip;
  QComboBox* cmbTargetFrame;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;

private:
  void PopulateBookmarkList();
  void PopulateTargetFrameList();
  void UpdateAddress();
  void UpdateTextToDisplay();
  void UpdateTargetFrame();
  void UpdateTooltip();
  void ShowLinkMode(bool AAddress);
  void LinkToSelectedIndexChanged();
  void EditAddressPropertiesChange();
  void BookmarkPropertiesChange();
  void TextPropertiesChange();
  void TooltipPropertiesChange();
  void TargetFramePropertiesChange();
  void edtEditAddressPropertiesButtonClick();
  void btnOkClick();
  void UpdateOkButtonEnabled();
  bool ShouldEnableOKButton() const;

  QLabel* FLinkToLabel;
  QLabel* FTextLabel;
  QLabel* FAddressLabel;
  QLabel* FBookmarkLabel;
  QLabel* FTooltipLabel;
  QLabel* FTargetLabel;
  QWidget* FAddressRow;
  std::vector<QString> FTargetFrameDescriptions;
};

// Makes the dialog the control's default form; also run when this module is linked.
void RegisterHyperlinkDialogForm();
