/*
 * Declares a form whose widgets are created once, in the constructor, and afterwards only filled,
 * read or relabelled. Public accessors hand out those widgets, while the protected overrides and
 * private handlers carry values to and from the controller. Its arrays are indexed by TMargin or
 * by tab number, so both numberings tie the pieces together.
 */
#pragma once

// The Page Setup dialog: margins and orientation, paper kind and size, section start
// and header/footer layout, each tab with the same choice of sections to apply to.

#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupFormBase.h"
#include "dialogs/zaDiveDizu.Dialogs.PageSetup.h"

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTabWidget;

class TzaDiveDizuPageSetupDialogForm : public TdxPageLayoutDialogForm<TdxPageSetupFormController> {
public:
  // The values are used as indices into FMargins, so they must run from 0 without gaps, in the
  // order AddMarginsPage creates the edits.
  enum class TMargin : uint8_t { Top, Bottom, Left, Right };

  explicit TzaDiveDizuPageSetupDialogForm(QWidget* AOwner = nullptr);


  // The widgets handed out here and below belong to the form through their Qt parents; callers
  // must not delete them.
  QTabWidget* Pages() const { return FPages; }
  TdxMeasurementUnitEdit* MarginEdit(TMargin AMargin) const { return FMargins[static_cast<size_t>(AMargin)]; }
  TdxMeasurementUnitEdit* PaperWidthEdit() const { return FPaperWidth; }
  TdxMeasurementUnitEdit* PaperHeightEdit() const { return FPaperHeight; }
  QRadioButton* Portrait() const { return FPortrait; }
  QRadioButton* Landscape() const { return FLandscape; }
  QComboBox* PaperKindList() const { return FPaperKind; }
  QComboBox* SectionStartList() const { return FSectionStart; }
  // One per tab: margins, paper, layout.
  QComboBox* ApplyToList(int32_t ATab) const { return FApplyTo.at(ATab); }
  QCheckBox* DifferentFirstPage() const { return FDifferentFirstPage; }
  QCheckBox* DifferentOddAndEvenPages() const { return FDifferentOddAndEven; }

  // The text a paper kind has in the list.
  static const TdxResourceString& PaperKindText(TzaDiveDizuPaperKind AKind);

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;
  void UpdateFormCore() override;
  bool CloseQuery() override;

private:
  QWidget* AddMarginsPage();
  QWidget* AddPaperPage();
  QWidget* AddLayoutPage();
  void AddApplyTo(QWidget* APage, int32_t ATab);
  void ConnectControls();
  void MarginChanged(TMargin AMargin);
  void PaperSizeChanged(bool AWidth);
  void PaperKindChanged();
  void OrientationClicked(bool ALandscape);
  void ApplyToChanged(int32_t AIndex);
  void CommitControls();
  // An empty result means that the setting stays mixed across the sections.
  static std::optional<bool> CheckedValue(const QCheckBox& ABox, std::optional<bool> ACurrent);
  bool WarnUnless(bool AValid, const TdxResourceString& AMessage);

  // Set in the constructor's initialiser list, because the constructor body adds the pages to it.
  // The other widget pointers stay null until the page builders run.
  QTabWidget* FPages;
  std::array<TdxMeasurementUnitEdit*, 4> FMargins{};
  std::array<QLabel*, 4> FMarginLabels{};
  QGroupBox* FMarginsGroup = nullptr;
  QGroupBox* FOrientationGroup = nullptr;
  QRadioButton* FPortrait = nullptr;
  QRadioButton* FLandscape = nullptr;
  QGroupBox* FPaperGroup = nullptr;
  QComboBox* FPaperKind = nullptr;
  TdxMeasurementUnitEdit* FPaperWidth = nullptr;
  TdxMeasurementUnitEdit* FPaperHeight = nullptr;
  QLabel* FPaperWidthLabel = nullptr;
  QLabel* FPaperHeightLabel = nullptr;
  QGroupBox* FSectionGroup = nullptr;
  QLabel* FSectionStartLabel = nullptr;
  QComboBox* FSectionStart = nullptr;
  QGroupBox* FHeadersGroup = nullptr;
  QCheckBox* FDifferentOddAndEven = nullptr;
  QCheckBox* FDifferentFirstPage = nullptr;
  // ApplyToChanged keeps these on the same index, so reading the first one is enough.
  std::array<QComboBox*, 3> FApplyTo{};
  std::array<QLabel*, 3> FApplyToLabels{};
};

void RegisterPageSetupDialogForm();
