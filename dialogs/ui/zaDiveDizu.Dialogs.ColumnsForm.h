/*
 * Lays out a column set-up dialog in which each column is edited through a helper object that the
 * form owns in a vector. A helper holds a reference back to the form, because its two length edits
 * are registered and released in the form's own table of unit editors. News of typed widths and
 * spacings travels the other way, through callbacks stored in the helper. The form takes its
 * values from a controller, like the other dialogs built on the same base.
 */
#pragma once

// The Columns dialog: presets, the column count, one row of width and spacing per
// column, equal widths, and the sections to apply to.

#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupFormBase.h"
#include "dialogs/zaDiveDizu.Dialogs.Columns.h"

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TzaDiveDizuColumnsSetupDialogForm;

// One column's row: its number, its width and the spacing after it.
class TdxColumnInfoEditHelper {
public:
  TdxColumnInfoEditHelper(TzaDiveDizuColumnsSetupDialogForm& AOwner, QWidget* AParent, QGridLayout& ALayout,
                          int32_t ARow);
  ~TdxColumnInfoEditHelper();
  // Copying is off because two helpers sharing the same edits would both answer for their
  // registration with the form.
  TdxColumnInfoEditHelper(const TdxColumnInfoEditHelper&) = delete;
  TdxColumnInfoEditHelper& operator=(const TdxColumnInfoEditHelper&) = delete;

  QLabel* EditIndex() const { return FEditIndex; }
  TdxMeasurementUnitEdit* EditWidth() const { return FEditWidth; }
  TdxMeasurementUnitEdit* EditSpacing() const { return FEditSpacing; }
  TdxColumnInfoUI* ColumnInfo() const { return FColumnInfo; }
  void SetColumnInfo(TdxColumnInfoUI* AValue);
  // A disallowed edit is read-only and takes its parent's colour.
  void SetAllowWidth(bool AValue) { SetAllowed(FEditWidth, FAllowWidth = AValue); }
  // Stores the flag and passes it on in one expression, so AllowSpacing() and the edit's look
  // change together.
  void SetAllowSpacing(bool AValue) { SetAllowed(FEditSpacing, FAllowSpacing = AValue); }
  bool AllowWidth() const { return FAllowWidth; }
  bool AllowSpacing() const { return FAllowSpacing; }
  void SetOnWidthChanged(std::function<void()> AValue) { FOnWidthChanged = std::move(AValue); }
  void SetOnSpacingChanged(std::function<void()> AValue) { FOnSpacingChanged = std::move(AValue); }

private:
  static void SetAllowed(TdxMeasurementUnitEdit* AEdit, bool AAllowed);

  // Being a reference, it requires the form to outlive the row; the form meets this by owning its
  // rows through FEditors.
  TzaDiveDizuColumnsSetupDialogForm& FOwner;
  QLabel* FEditIndex;
  TdxMeasurementUnitEdit* FEditWidth;
  TdxMeasurementUnitEdit* FEditSpacing;
  bool FAllowWidth = true;
  bool FAllowSpacing = true;
  // Starts out null, so a caller of ColumnInfo() must allow for a row that has no column yet.
  TdxColumnInfoUI* FColumnInfo = nullptr;
  std::function<void()> FOnWidthChanged;
  std::function<void()> FOnSpacingChanged;
};

class TzaDiveDizuColumnsSetupDialogForm : public TdxPageLayoutDialogForm<TdxColumnsSetupFormController> {
public:
  static constexpr int32_t PresetCount = 5;

  explicit TzaDiveDizuColumnsSetupDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuColumnsSetupDialogForm() override;

  // at() throws std::out_of_range for an index outside 0 to 4; Row() does the same outside 0 to
  // RowCount() - 1.
  QPushButton* PresetButton(int32_t AIndex) const { return FPresetControls.at(AIndex); }
  TdxSpinEdit* ColumnCount() const { return FColumnCount; }
  QCheckBox* EqualColumnWidth() const { return FEqualColumnWidth; }
  QComboBox* ApplyTo() const { return FApplyTo; }
  int32_t RowCount() const { return static_cast<int32_t>(FEditors.size()); }
  TdxColumnInfoEditHelper& Row(int32_t AIndex) const { return *FEditors.at(AIndex); }

  // Called by the rows: the framework's set-up and clean-up of their length edits.
  void InitializeRowEdit(TdxMeasurementUnitEdit* AEdit);
  // Clears the edit's callbacks and drops its helper, so it must run while the edit still exists.
  void FinalizeRowEdit(TdxMeasurementUnitEdit* AEdit) { RemoveMeasurementUnitEdit(AEdit); }

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  bool CloseQuery() override;
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void PresetClicked(int32_t AIndex);
  void ColumnCountChanged();
  void EqualColumnWidthClicked();
  void WidthChanged(int32_t AIndex);
  void SpacingChanged(int32_t AIndex);
  void RefreshEditors();
  void ResizeRows(int32_t ACount);
  void ApplyAvailability();

  std::array<std::unique_ptr<TdxColumnsInfoPreset>, PresetCount> FPresets;
  std::array<QPushButton*, PresetCount> FPresetControls{};
  QGroupBox* FPresetsGroup;
  QLabel* FColumnCountLabel;
  TdxSpinEdit* FColumnCount;
  QGroupBox* FWidthSpacingGroup;
  std::array<QLabel*, 3> FHeaders{};
  QWidget* FRowsHost;
  QGridLayout* FRowsLayout;
  // As a member of the derived class this goes before the base part of the form, so the table of
  // unit editors still exists while the rows are destroyed.
  std::vector<std::unique_ptr<TdxColumnInfoEditHelper>> FEditors;
  QCheckBox* FEqualColumnWidth;
  QLabel* FApplyToLabel;
  QComboBox* FApplyTo;
  QCheckBox* FLineBetween;
  QCheckBox* FStartNewColumn;
};

void RegisterColumnsSetupDialogForm();
