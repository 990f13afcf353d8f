#pragma once

// The Table Style dialog ("Modify Style"): the name and parent of one table style and,
// area by area, its font, paragraph, tab, border, shading and cell-alignment
// formatting, shown on a 5 x 5 sample table in a preview editing control. Everything
// is edited on the controller's copy of the style inside the preview's document; only
// OK writes it back.

#include "dialogs/ui/zaDiveDizu.Dialogs.BorderPickers.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.TableStyle.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QToolButton;
class TdxSimpleDiveDizuControl;
class TdxToggleConditionalTableCellsBordersCommandBase;
class TzaDiveDizuFontNameComboBox;

class TzaDiveDizuTableStyleDialogForm : public TzaDiveDizuParametersDialogForm<TdxTableStyleFormControllerParameters> {
public:
  explicit TzaDiveDizuTableStyleDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuTableStyleDialogForm() override;


  TdxTableStyleFormController& TableStyleController() const {
    return *static_cast<TdxTableStyleFormController*>(Controller());
  }
  const TdxBorderInfo& BorderInfo() const { return *FBorderInfo; }

  TdxSimpleDiveDizuControl* PreviewDiveDizuControl;
  QComboBox* cmbCurrentStyle;
  QLineEdit* edtName;
  QComboBox* cmbParent;
  QComboBox* cmbApplyTo;
  TzaDiveDizuFontNameComboBox* cmbFontEdit;
  QComboBox* cmbFontSize;
  TdxColorEdit* cmbFontColor;
  QAction* aToggleFontBold;
  QAction* aToggleFontItalic;
  QAction* aToggleFontUnderline;
  QComboBox* cmbLineStyle;
  TdxBorderLineWeightComboBox* cmbLineWeight;
  TdxColorEdit* cmbLineColor;
  QToolButton* btnBorders;
  TdxColorEdit* cmbShadingColor;
  QToolButton* btnAlignment;
  QAction* aToggleTableCellsAllBorders;
  QAction* aResetTableCellsBorders;
  QAction* aToggleTableCellsOutsideBorder;
  QAction* aToggleTableCellsInsideBorder;
  QAction* aToggleTableCellsTopBorder;
  QAction* aToggleTableCellsBottomBorder;
  QAction* aToggleTableCellsLeftBorder;
  QAction* aToggleTableCellsRightBorder;
  QAction* aToggleTableCellsInsideHorizontalBorder;
  QAction* aToggleTableCellsInsideVerticalBorder;
  QAction* aToggleTableCellsTopLeftAlignment;
  QAction* aToggleTableCellsMiddleLeftAlignment;
  QAction* aToggleTableCellsBottomLeftAlignment;
  QAction* aToggleTableCellsTopCenterAlignment;
  QAction* aToggleTableCellsMiddleCenterAlignment;
  QAction* aToggleTableCellsBottomCenterAlignment;
  QAction* aToggleTableCellsTopRightAlignment;
  QAction* aToggleTableCellsMiddleRightAlignment;
  QAction* aToggleTableCellsBottomRightAlignment;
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
  using TBorderCommandFactory = std::function<std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase>(
      IzaDiveDizuControl*, TdxTableStyleFormController&)>;
  using TCellAlignment = std::pair<TdxVerticalAlignment, TzaDiveDizuParagraphAlignment>;

  QAction* AddAction(const char* AName, bool ACheckable = false);
  void CreateCharacterBar();
  void CreateTableBar();
  void CreateBorderActions(QMenu& AMenu);
  void CreateAlignmentActions(QMenu& AMenu);
  void CreatePreview();
  void PopulateApplyTo();
  void PopulateStyleLists();
  void PopulateLineStyles();
  void PopulateLineWeights();
  void SelectLineStyle(TdxBorderLineStyle AStyle);
  void UpdateDiveDizuBars();
  void UpdateCharacterBar();
  void UpdateTableBar();
  void UpdateBorderChecks();
  std::unique_ptr<TdxToggleConditionalTableCellsBordersCommandBase> CreateBorderCommand(QAction* AAction);

  void CurrentStyleChanged();
  void NameChanged();
  void ParentChanged();
  void ApplyToChanged();
  void FontNameChanged();
  void FontColorButtonClick(int32_t AIndex);
  void FontSizeEdited();
  void ToggleCharacterAction(QAction* AAction);
  void LineStyleChanged();
  void LineColorButtonClick(int32_t AIndex);
  void LineWeightChanged();
  void ShadingColorButtonClick(int32_t AIndex);
  void BorderActionTriggered(QAction* AAction);
  void AlignmentActionTriggered(QAction* AAction);
  void ShowFontDialog();
  void ShowParagraphDialog();
  void ShowTabsDialog();
  void BtnOkClick();

  std::map<QAction*, TCellAlignment> FAlignments;
  std::map<QAction*, TBorderCommandFactory> FBorderCommands;
  std::unique_ptr<TzaDiveDizuBorderShadingDialogHelper> FBorderShadingDialogHelper;
  std::unique_ptr<TdxBorderInfo> FBorderInfo;
  QStandardItemModel* FLineStyles;
  QAction* FLastBorderAction = nullptr;
  QAction* FLastAlignmentAction = nullptr;
};

void RegisterTableStyleDialogForm();
