/*
 * Connects the widgets of four pages to a TdxTablePropertiesFormController through control
 * helpers, three for widths and one for the row height. The form makes the controller from its
 * parameters, and each page has its own create method, update method and change handlers. The
 * widgets are public, while the helpers, the labels and the handlers stay private.
 */
#pragma once

// The Table Properties dialog: pages for the table's width, alignment and indent, the
// selected rows' height, the selected columns' and cells' widths and the cells'
// vertical alignment, with buttons to the Borders and Shading, Table Options and Cell
// Options dialogs. OK writes the pages into the document; what the nested dialogs
// confirmed stays even when this one is cancelled.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TablePropertiesHelpers.h"
#include "dialogs/zaDiveDizu.Dialogs.TableProperties.h"

#include <QMetaObject>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TdxDocumentModel;

// Shows the Borders and Shading dialog for the cells; by default that dialog, owned by AOwner.
using TdxShowBorderShadingFormHandler = std::function<void(QWidget* AOwner, IzaDiveDizuControl* AControl,
                                                           TdxSelectedCellsCollection& ACells, TdxDocumentModel& AModel)>;
// A free function, so the handler belongs to no single form. It gets the cells and the model by
// non-const reference and may change both.
void SetShowBorderShadingFormHandler(TdxShowBorderShadingFormHandler AValue);

class TzaDiveDizuTablePropertiesDialogForm final : public TzaDiveDizuParametersDialogForm<TdxTablePropertiesFormControllerParameters> {
public:
  explicit TzaDiveDizuTablePropertiesDialogForm(QWidget* AOwner = nullptr);
  // Has to be defined where TLabels is complete: the class is only declared here, and the
  // unique_ptr in FLabels needs the full type to delete it.
  ~TzaDiveDizuTablePropertiesDialogForm() override;


  // The cast is unchecked. It holds as long as CreateController returns a
  // TdxTablePropertiesFormController and a controller is set; a null one must not reach this call.
  TdxTablePropertiesFormController& TablePropertiesController() const {
    return *static_cast<TdxTablePropertiesFormController*>(Controller());
  }

  // The widget pointers have no initial values here, so the constructor has to set them before
  // anything reads them.
  QTabWidget* Pages;
  // Table
  QCheckBox* cbTablePreferredWidth;
  TdxMeasurementUnitEdit* seTablePreferredWidth;
  QComboBox* cmbTableWidthType;
  QRadioButton* rgTableAlignmentLeft;
  QRadioButton* rgTableAlignmenCenter;
  QRadioButton* rgTableAlignmenRight;
  TdxMeasurementUnitEdit* seIndentFromLeft;
  QPushButton* btnBorder;
  QPushButton* btnTableOptions;
  // Row
  QCheckBox* cbSpecifyHeight;
  TdxMeasurementUnitEdit* seHeight;
  QComboBox* cmbRowHeightType;
  QCheckBox* cbCantSplit;
  QCheckBox* cbHeader;
  // Column
  QCheckBox* cbColumnPreferredWidth;
  TdxMeasurementUnitEdit* seColumnPreferredWidth;
  QComboBox* cmbColumnWidthType;
  // Cell
  QCheckBox* cbCellPreferredWidth;
  TdxMeasurementUnitEdit* seCellPreferredWidth;
  QComboBox* cmbCellWidthType;
  QRadioButton* rbCellVerticalAlignmentTop;
  QRadioButton* rbCellVerticalAlignmentCenter;
  QRadioButton* rbCellVerticalAlignmentBottom;
  QPushButton* btnCellOptions;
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
  struct TLabels;
  // The order is left, centre, right, so index 1 is the centred button. The array is built anew
  // from the fields on each call.
  std::array<QRadioButton*, 3> TableAlignmentRadios() const {
    return {rgTableAlignmentLeft, rgTableAlignmenCenter, rgTableAlignmenRight};
  }
  std::array<QRadioButton*, 3> CellAlignmentRadios() const {
    return {rbCellVerticalAlignmentTop, rbCellVerticalAlignmentCenter, rbCellVerticalAlignmentBottom};
  }
  // The three controls are passed as references to pointers, so one routine can fill the fields of
  // different pages.
  void AddSizeRow(QGridLayout& AGrid, int ARow, QCheckBox*& ACheck, TdxMeasurementUnitEdit*& AEdit,
                  const TdxResourceString& AUnitLabel, QComboBox*& AUnit);
  QWidget* CreateTablePage();
  QWidget* CreateRowPage();
  QWidget* CreateColumnPage();
  QWidget* CreateCellPage();
  std::unique_ptr<TdxTableSizeHelper> CreateSizeHelper(QComboBox* ACombo, TdxMeasurementUnitEdit* AEditor,
                                                       QCheckBox* ACheckBox, int32_t AMaxPercent);
  // A template because the two helper classes derive from different instances of
  // TdxCustomTableControlHelper and so have no common base class. Its body must be visible
  // wherever it is used.
  template <class THelper>
  void InitializeHelper(THelper& AHelper);

  void UpdateTableTab();
  void UpdateRowTab();
  void UpdateColumnTab();
  void UpdateCellTab();
  void UpdateEnabledControls();

  void TableSizeControlChanged();
  void IndentFromLeftValueChanged();
  void TableAlignmentSelectedIndexChanged();
  void TableRowHeightControlChanged();
  void ColumnSizeControlChanged();
  void CellSizeControlChanged();
  void CellVerticalAlignmentSelectedIndexChanged();
  void btnBorderClick();
  void btnTableOptionsClick();
  void btnCellOptionsClick();
  void btnOkClick();

  std::unique_ptr<TLabels> FLabels;
  std::unique_ptr<TdxTableSizeHelper> FTableSizeHelper;
  std::unique_ptr<TdxTableRowHeightHelper> FRowHeightHelper;
  std::unique_ptr<TdxTableSizeHelper> FColumnSizeHelper;
  std::unique_ptr<TdxTableSizeHelper> FCellSizeHelper;
  bool FEventsAttached = false;
};

void RegisterTablePropertiesForm();
