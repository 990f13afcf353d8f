#pragma once

// The Tabs dialog: sets tab stops by position, changes their alignment and leader,
// clears one or all of them and edits the default tab width, all on the controller's
// copy; OK (which first sets a typed position that is not yet a tab) hands the copy
// back. Opened from another dialog, it hides that dialog while it is shown.

#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Tabs.h"

#include <QLineEdit>

#include <array>
#include <optional>
#include <set>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class TzaDiveDizuTabsDialogForm : public TzaDiveDizuParametersDialogForm<TdxTabsFormControllerParameters> {
public:
  explicit TzaDiveDizuTabsDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuTabsDialogForm() override;


  TdxTabsFormController& TabsController() const { return *static_cast<TdxTabsFormController*>(Controller()); }

  // The typed position in model units; none when the box is empty or holds no number.
  TdxNullableValue<int32_t> GetTabStopPosition() const;
  TdxString PositionToText(int32_t APosition) const;
  // The error the position box shows now; empty when its text is valid.
  const TdxString& PositionError() const { return FPositionError; }

  QLineEdit* teTabStopPosition;
  QListWidget* lbTabStopPosition;
  TdxMeasurementUnitEdit* seDefaultTabStops;
  QLabel* lblTabStopsToBeCleared;
  QLabel* lblRemoveTabStops;
  QGroupBox* gbAlignment;
  QGroupBox* gbLeader;
  std::array<QRadioButton*, 4> rbAlignment;  // Left, Center, Right, Decimal
  std::array<QRadioButton*, 7> rbLeader;     // None, Dots, MiddleDots, Hyphens, Underline, ThickLine, EqualSign
  QPushButton* btnSet;
  QPushButton* btnClear;
  QPushButton* btnClearAll;
  QPushButton* btnOk;
  QPushButton* btnCancel;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;
  void showEvent(QShowEvent* AEvent) override;

private:
  int32_t GetTabStopPositionIndex() const;
  void SetTabStopPosition(TdxNullableValue<int32_t> APosition);
  std::optional<TdxTabInfo> GetEditedTabInfo() const;
  TzaDiveDizuTabAlignmentType GetTabAlignmentType() const;
  void SetTabAlignmentType(TzaDiveDizuTabAlignmentType AValue);
  TzaDiveDizuTabLeaderType GetTabLeaderType() const;
  void SetTabLeaderType(TzaDiveDizuTabLeaderType AValue);
  void RemoveTabStop(int32_t AIndex, TdxTabFormattingInfo& AList);
  // Empty text passes; otherwise the box is validated (showing its error) and must hold
  // a position within the limits.
  bool DoValidateStopPosition();
  bool ConfirmStopPosition();
  std::optional<TdxString> ValidatePositionText(const TdxString& AText) const;
  void ShowPositionError(const std::optional<TdxString>& AError);

  void UpdateTabStopPositions();
  void UpdateSetAndClearButtons();
  void UpdateRadioGroupAlignment();
  void UpdateRadioGroupLeader();
  void UpdateLabelRemoteTabs();

  void AlignmentOrLeaderSelected();
  void BtnSetClick();
  void BtnClearClick();
  void BtnClearAllClick();
  void TabStopPositionsClick();
  void DefaultTabStopsChanged();
  void TabStopPositionChanged();
  void BtnOkClick();

  std::set<int32_t> FRemovedTabStops;
  IdxFormOwner* FTabsFormOwner = nullptr;
  TdxTabFormattingInfo FTabFormattingInfo;
  std::unique_ptr<TdxMeasurementUnitEditHelper> FTabStopPositionMeasurementUnit;
  bool FIsClearAllTabStopPositions = false;
  TdxString FPositionError;
  QAction* FErrorIcon = nullptr;
  QButtonGroup* FRadioButtons;
};

void RegisterTabsDialogForm();
