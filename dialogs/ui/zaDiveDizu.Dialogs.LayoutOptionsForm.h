/*
 * Declares a tabbed form class, the widgets it keeps and the function that registers it. The
 * template argument of the base class names the controller type, and the CreateController override
 * supplies the controller. The base class reaches this form through the protected overrides, while
 * the private methods split the work by page and by axis. Two small enums tie handlers to widgets:
 * their values serve both as handler arguments and as positions in fixed-size arrays. Other code
 * reaches the widgets through the public accessors.
 */
#pragma once

// The Layout dialog of a floating object or inline picture: Position, Text Wrapping
// and Size tabs.

#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupFormBase.h"
#include "dialogs/zaDiveDizu.Dialogs.LayoutOptions.h"

#include <array>

// Only pointers to these Qt classes appear below, so forward declarations are enough. A source
// file that calls their members has to include the matching Qt headers itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TdxFloatingObjectLayoutDialogForm : public TdxPageLayoutDialogForm<TdxFloatingObjectLayoutOptionsFormController> {
public:
  // The values count from 0, so PresetCount is 6 and InFrontOf is 5, the last valid index. A new
  // preset belongs before PresetCount; that enlarges both Presets and FPresetButtons, whose
  // contents must then be extended in the same order.
  enum TPreset { Square, Tight, Through, TopAndBottom, Behind, InFrontOf, PresetCount };
  // Runs from 0 to 3, matching the four elements of FDistances and FDistanceLabels. A fifth side
  // would need both arrays made longer, as their length is written as a plain 4.
  enum TDistance { DistanceTop, DistanceBottom, DistanceLeft, DistanceRight };
  static const TdxTextWrapTypeInfoPreset Presets[PresetCount];

  explicit TdxFloatingObjectLayoutDialogForm(QWidget* AOwner = nullptr);

  // The accessors return the form's own widgets, so a change made through them shows in the
  // dialog.
  QTabWidget* Pages() const { return FPages; }
  QWidget* PositionPage() const { return FPositionPage; }
  // The index is not checked: pass one of the six presets, not PresetCount, which lies one past
  // the end of the array.
  QPushButton* PresetButton(TPreset APreset) const { return FPresetButtons[APreset]; }
  QRadioButton* HorizontalAlignmentRadio() const { return FHorizontalAlignmentRadio; }
  QRadioButton* HorizontalAbsoluteRadio() const { return FHorizontalAbsoluteRadio; }
  QComboBox* HorizontalAlignment() const { return FHorizontalAlignment; }
  QComboBox* HorizontalAbsoluteFrame() const { return FHorizontalAbsoluteFrame; }
  TdxMeasurementUnitEdit* HorizontalPosition() const { return FHorizontalPosition; }
  TdxMeasurementUnitEdit* VerticalPosition() const { return FVerticalPosition; }
  QRadioButton* VerticalAbsoluteRadio() const { return FVerticalAbsoluteRadio; }
  TdxMeasurementUnitEdit* HeightEdit() const { return FHeight; }
  TdxMeasurementUnitEdit* WidthEdit() const { return FWidth; }
  TdxSpinEdit* RotationEdit() const { return FRotation; }
  QCheckBox* LockAspectRatio() const { return FLockAspectRatio; }

  // The texts of the lists' values; empty for a value without one.
  static TdxString HorizontalAlignmentText(TzaDiveDizuShapeHorizontalAlignment AValue);
  // Like its three siblings it is static, so a text can be had without creating a form.
  static TdxString HorizontalPositionTypeText(TzaDiveDizuShapeRelativeHorizontalPosition AValue);
  static TdxString VerticalAlignmentText(TzaDiveDizuShapeVerticalAlignment AValue);
  static TdxString VerticalPositionTypeText(TzaDiveDizuShapeRelativeVerticalPosition AValue);

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  bool CloseQuery() override;

private:
  QWidget* CreatePositionPage();
  QWidget* CreateTextWrappingPage();
  QWidget* CreateSizePage();
  void ConnectControls();
  void UpdatePositionPage();
  void UpdatePresetButtons();
  void UpdateSizeEdits();
  void PresetClicked(TPreset APreset);
  void HorizontalModeClicked(bool AAbsolute);
  void VerticalModeClicked(bool AAbsolute);
  void StoreHorizontalChoices();
  void StoreVerticalChoices();
  void HorizontalFrameChanged();
  void VerticalFrameChanged();
  void DistanceChanged(TDistance ADistance);
  void HeightChanged();
  void WidthChanged();
  void RotationChanged();
  void ResetClicked();
  void EnableHorizontal(bool AAbsolute);
  void EnableVertical(bool AAbsolute);
  int32_t EditValue(TdxMeasurementUnitEdit* AEdit) const;

  // Unlike the pointers below it has no null default, so the constructor has to set it before
  // Pages() is called.
  QTabWidget* FPages;
  QWidget* FPositionPage = nullptr;
  QWidget* FTextWrappingPage = nullptr;
  QGroupBox* FHorizontalGroup = nullptr;
  QRadioButton* FHorizontalAlignmentRadio = nullptr;
  QComboBox* FHorizontalAlignment = nullptr;
  QLabel* FHorizontalRelativeLabel = nullptr;
  QComboBox* FHorizontalAlignmentFrame = nullptr;
  QRadioButton* FHorizontalAbsoluteRadio = nullptr;
  TdxMeasurementUnitEdit* FHorizontalPosition = nullptr;
  QLabel* FHorizontalToTheRightLabel = nullptr;
  QComboBox* FHorizontalAbsoluteFrame = nullptr;
  QGroupBox* FVerticalGroup = nullptr;
  QRadioButton* FVerticalAlignmentRadio = nullptr;
  QComboBox* FVerticalAlignment = nullptr;
  QLabel* FVerticalRelativeLabel = nullptr;
  QComboBox* FVerticalAlignmentFrame = nullptr;
  QRadioButton* FVerticalAbsoluteRadio = nullptr;
  TdxMeasurementUnitEdit* FVerticalPosition = nullptr;
  QLabel* FVerticalBelowLabel = nullptr;
  QComboBox* FVerticalAbsoluteFrame = nullptr;
  QGroupBox* FOptionsGroup = nullptr;
  QCheckBox* FLockAnchor = nullptr;
  QGroupBox* FWrappingGroup = nullptr;
  // The empty braces make all six pointers null; without them the elements would start out
  // indeterminate.
  std::array<QPushButton*, PresetCount> FPresetButtons{};
  QGroupBox* FWrapSideGroup = nullptr;
  std::array<QRadioButton*, 4> FWrapSides{};
  QGroupBox* FDistanceGroup = nullptr;
  std::array<QLabel*, 4> FDistanceLabels{};
  std::array<TdxMeasurementUnitEdit*, 4> FDistances{};
  QGroupBox* FHeightGroup = nullptr;
  QLabel* FHeightLabel = nullptr;
  TdxMeasurementUnitEdit* FHeight = nullptr;
  QGroupBox* FWidthGroup = nullptr;
  QLabel* FWidthLabel = nullptr;
  TdxMeasurementUnitEdit* FWidth = nullptr;
  QGroupBox* FRotateGroup = nullptr;
  QLabel* FRotationLabel = nullptr;
  TdxSpinEdit* FRotation = nullptr;
  QGroupBox* FScaleGroup = nullptr;
  QCheckBox* FLockAspectRatio = nullptr;
  QGroupBox* FOriginalSizeGroup = nullptr;
  QLabel* FOriginalHeightLabel = nullptr;
  QLabel* FOriginalHeight = nullptr;
  QLabel* FOriginalWidthLabel = nullptr;
  QLabel* FOriginalWidth = nullptr;
  QPushButton* FReset = nullptr;
};

// A free function, so registering the dialog needs no instance of the form.
void RegisterFloatingObjectLayoutDialogForm();
