/*
 * Connects a set of Qt widgets and actions to a form controller that holds the style being edited.
 * Overridden hooks create the controller, fill the form, refresh it and connect or disconnect its
 * signals, while private handlers take the user's changes. Border and alignment choices are
 * table-driven: a QAction pointer is the key to either a command factory or a pair of alignments,
 * so one handler can serve a whole menu. The controller, the border info and the two maps are the
 * state these steps share.
 */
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

// Only pointers, references and return types use these names here, so forward declarations are
// enough; code that calls their members or destroys a returned command needs the full definitions.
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
    // The cast is unchecked: it relies on CreateController having supplied a
    // TdxTableStyleFormController, and on the controller existing before the first call.
    return *static_cast<TdxTableStyleFormController*>(Controller());
  }
  // Dereferences the owning pointer, so FBorderInfo must be set first; the reference lasts no
  // longer than that object.
  const TdxBorderInfo& BorderInfo() const { return *FBorderInfo; }

  TdxSimpleDiveDizuControl* PreviewDiveDizuControl = nullptr;
  QComboBox* cmbCurrentStyle = nullptr;
  QLineEdit* edtName = nullptr;
  QComboBox* cmbParent = nullptr;
  QComboBox* cmbApplyTo = nullptr;
  TzaDiveDizuFontNameComboBox* cmbFontEdit = nullptr;
  QComboBox* cmbFontSize = nullptr;
  TdxColorEdit* cmbFontColor = nullptr;
  QAction* aToggleFontBold = nullptr;
  QAction* aToggleFontItalic = nullptr;
  QAction* aToggleFontUnderline = nullptr;
  QComboBox* cmbLineStyle = nullptr;
  TdxBorderLineWeightComboBox* cmbLineWeight = nullptr;
  TdxColorEdit* cmbLineColor = nullptr;
  QToolButton* btnBorders = nullptr;
  TdxColorEdit* cmbShadingColor = nullptr;
  QToolButton* btnAlignment = nullptr;
  QAction* aToggleTableCellsAllBorders = nullptr;
  QAction* aResetTableCellsBorders = nullptr;
  QAction* aToggleTableCellsOutsideBorder = nullptr;
  QAction* aToggleTableCellsInsideBorder = nullptr;
  QAction* aToggleTableCellsTopBorder = nullptr;
  QAction* aToggleTableCellsBottomBorder = nullptr;
  QAction* aToggleTableCellsLeftBorder = nullptr;
  QAction* aToggleTableCellsRightBorder = nullptr;
  QAction* aToggleTableCellsInsideHorizontalBorder = nullptr;
  QAction* aToggleTableCellsInsideVerticalBorder = nullptr;
  QAction* aToggleTableCellsTopLeftAlignment = nullptr;
  QAction* aToggleTableCellsMiddleLeftAlignment = nullptr;
  QAction* aToggleTableCellsBottomLeftAlignment = nullptr;
  QAction* aToggleTableCellsTopCenterAlignment = nullptr;
  QAction* aToggleTableCellsMiddleCenterAlignment = nullptr;
  QAction* aToggleTableCellsBottomCenterAlignment = nullptr;
  QAction* aToggleTableCellsTopRightAlignment = nullptr;
  QAction* aToggleTableCellsMiddleRightAlignment = nullptr;
  QAction* aToggleTableCellsBottomRightAlignment = nullptr;
  QAction* aFontDialog = nullptr;
  QAction* aParagraphDialog = nullptr;
  QAction* aTabsDialog = nullptr;
  QToolButton* btnFormat = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnCancel = nullptr;

protected:
  // Must return a TdxTableStyleFormController, because TableStyleController casts to that type
  // without a check. Ownership passes to the caller.
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  // Has to mirror SubscribeControlsEvents: a connection left in place here would be doubled by the
  // next subscription, and its handler would then run twice for one signal.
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
  // Returns a command that the caller owns, built for the preview control and controller rather
  // than stored in the form.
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

  // The vertical alignment comes first in the pair and the paragraph alignment second. The keys
  // are not owned.
  std::map<QAction*, TCellAlignment> FAlignments;
  // Look up with find: operator[] on an unregistered or null action would insert an empty factory,
  // and calling that throws std::bad_function_call.
  std::map<QAction*, TBorderCommandFactory> FBorderCommands;
  std::unique_ptr<TzaDiveDizuBorderShadingDialogHelper> FBorderShadingDialogHelper;
  std::unique_ptr<TdxBorderInfo> FBorderInfo;
  QStandardItemModel* FLineStyles = nullptr;
  // Null until an action is remembered, so test it before using it as a map key; the pointer does
  // not own the action.
  QAction* FLastBorderAction = nullptr;
  QAction* FLastAlignmentAction = nullptr;
};

void RegisterTableStyleDialogForm();
