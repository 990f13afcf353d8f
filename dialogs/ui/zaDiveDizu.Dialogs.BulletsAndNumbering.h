#pragma once

// The Bullets and Numbering dialog: three galleries (bulleted, numbered, outline
// numbered), "Restart numbering" or "Continue previous list", and Customize for the
// chosen list. Every change to the document happens inside the dialog, as one update.

#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.NumberingGallery.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"

#include <array>
#include <memory>

class QPushButton;
class QRadioButton;
class QTabWidget;
class TzaDiveDizuCustomNumberingListForm;

class TzaDiveDizuNumberingListDialogForm : public TzaDiveDizuCustomDialogForm, public IzaDiveDizuNumberingListForm {
public:
  enum TTab : int32_t { Bulleted = 0, Numbered = 1, OutlineNumbered = 2 };

  explicit TzaDiveDizuNumberingListDialogForm(QWidget* AOwner = nullptr);
  ~TzaDiveDizuNumberingListDialogForm() override;

  // ---- IzaDiveDizuNumberingListForm ----
  TdxAbstractNumberingList* GetActiveGallerySelectedList() override;
  TdxNumberingListFormController& GetController() override {
    return static_cast<TdxNumberingListFormController&>(*Controller());
  }
  bool GetContinuePreviousList() override;
  bool GetRestartNumbering() override;
  void SetContinuePreviousList(bool AValue) override;
  void SetRestartNumbering(bool AValue) override;
  bool ExecuteNumberingListFormCore(const TdxListLevelCollection& ALevels, int32_t AStart, bool AMultiLevel) override;
  bool IsBulletedTabSelected() override { return ActiveTab() == Bulleted; }
  bool IsNumberedTabSelected() override { return ActiveTab() == Numbered; }
  bool IsOutlineNumberedTabSelected() override { return ActiveTab() == OutlineNumbered; }

  TdxNumberingListBoxHelper& GetActiveGallery() const { return *FGalleries.at(ActiveTab()); }
  TdxNumberingListBoxHelper& Gallery(TTab ATab) const { return *FGalleries.at(ATab); }
  int32_t ActiveTab() const;
  void SetActiveTab(TTab ATab);

  // OK: applies the selected gallery entry; with none selected nothing changes.
  void btnOkClick();
  void btnCustomizeClick();

  QTabWidget* lcgTabControl;
  TdxNumberingGalleryListBox* lbBulleted;
  TdxNumberingGalleryListBox* lbNumbered;
  TdxNumberingGalleryListBox* lbOutlineNumbered;
  QRadioButton* rbRestartNumbering;
  QRadioButton* rbContinuePreviousList;
  QPushButton* btnCustomize;
  QPushButton* btnOk;
  QPushButton* btnCancel;

  // Runs a Customize dialog; a test may answer it instead.
  std::function<int(TzaDiveDizuCustomNumberingListForm&)> ExecuteCustomizeForm;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters& AParameters) override;
  void ApplyLocalization() override;
  void InitializeForm() override;

private:
  void InitializeTabs();
  void InitializeNumberingMode();
  void TabChanging(int32_t ANewTab);
  void TabChanged();
  void SubscribeGalleryEvents(TdxNumberingGalleryListBox& AGallery);
  void UnSubscribeGalleryEvents(TdxNumberingGalleryListBox& AGallery);
  void OnSelectedIndexChanged();
  void OnActiveGalleryMouseDoubleClick();
  void ShowBulletedListForm(TdxAbstractNumberingList& ACopy);
  int RunCustomizeForm(TzaDiveDizuCustomNumberingListForm& AForm);

  std::unique_ptr<TdxDocumentModel> FCustomNumberingDocumentModel;
  std::unique_ptr<TdxNumberingListFormHelper> FNumberingListFormHelper;
  std::array<std::unique_ptr<TdxNumberingListBoxHelper>, 3> FGalleries;
  int32_t FCurrentTab = -1;
  bool FCustomizeAccepted = false;
};

// Makes this dialog the form the editing control opens for Bullets and Numbering.
void RegisterNumberingListDialogForm();
