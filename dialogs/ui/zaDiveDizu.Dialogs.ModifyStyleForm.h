#pragma once

// The Modify Style dialog: the name, parent and next style of one paragraph or
// character style, its formatting through quick buttons and the Font, Paragraph and
// Tabs dialogs, and a live preview. Everything is edited on the controller's copy of
// the style inside the preview's document; only OK writes it back.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.EditStyle.h"

#include <array>

class QAction;
class QActionGroup;
class QLineEdit;
class QPushButton;
class QToolButton;
class TzaDiveDizuControl;
class TzaDiveDizuFontNameComboBox;

class TzaDiveDizuEditStyleDialogForm : public TzaDiveDizuParametersDialogForm<TdxEditStyleFormControllerParameters> {
public:
  explicit TzaDiveDizuEditStyleDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuEditStyleDialogForm() override;


  TdxEditStyleFormController& EditStyleController() const {
    return *static_cast<TdxEditStyleFormController*>(Controller());
  }

  TzaDiveDizuControl* PreviewDiveDizuControl = nullptr;
  QComboBox* cmbCurrentStyle;
  QLineEdit* edtName;
  QComboBox* cmbParent;
  QComboBox* cmbNextStyle;
  TzaDiveDizuFontNameComboBox* cmbFontEdit;
  QComboBox* cmbFontSize;
  TdxColorEdit* cmbFontColor;
  QAction* aToggleFontBold;
  QAction* aToggleFontItalic;
  QAction* aToggleFontUnderline;
  // Tagged with their alignment: Left 0, Right 1, Center 2, Justify 3.
  QAction* aToggleParagraphAlignmentLeft;
  QAction* aToggleParagraphAlignmentCenter;
  QAction* aToggleParagraphAlignmentRight;
  QAction* aToggleParagraphAlignmentJustify;
  // Tagged Single 0, 1.5 lines 1, Double 2.
  QAction* aSetSingleParagraphSpacing;
  QAction* aSetSesquialteralParagraphSpacing;
  QAction* aSetDoubleParagraphSpacing;
  QAction* aSpacingIncrease;
  QAction* aSpacingDecrease;
  QAction* aIncrementIndent;
  QAction* aDecrementIndent;
  QAction* aFontDialog;
  QAction* aParagraphDialog;
  QAction* aTabsDialog;
  QToolButton* btnFormat;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

private:
  QAction* AddAction(const QString& AName, bool ACheckable, QActionGroup* AGroup = nullptr, int32_t ATag = -1);
  void CreatePreview();
  std::vector<QAction*> BarActions() const;
  void BarEnabled(bool AValue);
  void PopulateStyleLists();
  void UpdateDiveDizuBars();
  void UpdateCharacterBars(const TdxCharacterFormattingInfo& AValues);
  TdxStyleBase* SelectedStyle(QComboBox* ACombo) const;
  static void SelectStyle(QComboBox* ACombo, const TdxStyleBase* AStyle);

  void CurrentStyleChanged();
  void NameChanged();
  void ParentChanged();
  void NextStyleChanged();
  void FontNameChanged();
  void FontColorButtonClick(int32_t AIndex);
  void FontSizeEdited();
  void ToggleCharacterAction(QAction* AAction);
  void AlignmentSelected(QAction* AAction);
  void LineSpacingSelected(QAction* AAction);
  void ShowFontDialog();
  void ShowParagraphDialog();
  void ShowTabsDialog();
  void BtnOkClick();

  QActionGroup* FAlignmentGroup;
  QActionGroup* FLineSpacingGroup;
};

void RegisterModifyStyleDialogForm();
