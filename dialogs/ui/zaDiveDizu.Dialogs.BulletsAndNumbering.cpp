/*
 * Runs the Bullets and Numbering dialog and makes it available to the editing control through an
 * adapter registered at start-up. InitializeForm creates the form helper, fills one gallery per
 * tab and picks the opening tab from the selected list. Only the active tab's gallery has its
 * events hooked; TabChanging unhooks the old one and TabChanged hooks the new one. OK and
 * double-click apply the chosen list as it is. Customize edits a copy in a scratch document model
 * and applies it only if the inner dialog is accepted.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BulletsAndNumbering.h"

#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomizeList.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.DialogForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using T = TzaDiveDizuNumberingType;

QString Text(const TdxResourceString& AString) { return DialogText(AString); }

// The tab a list opens on: a simple list Numbered, a multilevel list Outline Numbered,
// anything else Bulleted.
int32_t TabOfList(TdxAbstractNumberingList* AList, TdxAbstractNumberingList* ANoneList) {
  // No list at all and the None list both open the Bulleted tab. The test comes first because the
  // next line dereferences the pointer.
  if (!AList || AList == ANoneList) return TzaDiveDizuNumberingListDialogForm::Bulleted;
  switch (TdxNumberingListHelper::GetListType(*AList)) {
    case T::Simple:
      return TzaDiveDizuNumberingListDialogForm::Numbered;
    case T::MultiLevel:
      return TzaDiveDizuNumberingListDialogForm::OutlineNumbered;
    default:
      return TzaDiveDizuNumberingListDialogForm::Bulleted;
  }
}

// The form the editing control shows, over the dialog.
class TdxNumberingListDialogFormAdapter : public IdxDiveDizuDialogForm {
public:
  explicit TdxNumberingListDialogFormAdapter(QWidget* AOwner)
      : FForm(std::make_unique<TzaDiveDizuNumberingListDialogForm>(AOwner)) {}
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    // Casting to a reference throws std::bad_cast if the parameters are of another type, so a
    // wrong dialog kind stops here.
    const auto& parameters = dynamic_cast<const TdxNumberingListFormControllerParameters&>(AParameters);
    // The adapter keeps its own copy, so the form and GetControllerParameters do not depend on how
    // long the caller's object lives.
    FParameters = std::make_unique<TdxNumberingListFormControllerParameters>(parameters);
    FForm->Initialize(*FParameters);
  }
  TModalResult ShowModal() override {
    // Any result other than Accepted, closing the window included, counts as cancel.
    return FForm->exec() == QDialog::Accepted ? TModalResult::mrOk : TModalResult::mrCancel;
  }
  // Valid only after Initialize, which creates the object returned here.
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }
  void SetCaption(const TdxString& ACaption) override { FForm->setWindowTitle(ToDialogText(ACaption)); }

private:
  std::unique_ptr<TzaDiveDizuNumberingListDialogForm> FForm;
  std::unique_ptr<TdxNumberingListFormControllerParameters> FParameters;
};

}  // namespace

void RegisterNumberingListDialogForm() {
  RegisterDialogForm<TdxNumberingListDialogFormAdapter>(TdxDiveDizuDialog::NumberingList);
}

namespace {
// The comma expression runs the registration while this constant is initialised and then yields
// true. The constant's value has no other use; its initialisation is what counts.
const bool GNumberingListFormRegistered = (RegisterNumberingListDialogForm(), true);
}  // namespace

// The galleries are created without a parent and get one when each is added to its page's layout.
// After that the Qt parent chain deletes them, so the raw pointers own nothing.
TzaDiveDizuNumberingListDialogForm::TzaDiveDizuNumberingListDialogForm(QWidget* AOwner)
    : TzaDiveDizuCustomDialogForm(AOwner),
      lcgTabControl(new QTabWidget(this)),
      lbBulleted(new TdxNumberingGalleryListBox()),
      lbNumbered(new TdxNumberingGalleryListBox()),
      lbOutlineNumbered(new TdxNumberingGalleryListBox()),
      rbRestartNumbering(new QRadioButton(this)),
      rbContinuePreviousList(new QRadioButton(this)),
      btnCustomize(new QPushButton(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)) {
  // Pages are added in the order of the TTab values, so tab index 0 is Bulleted, 1 Numbered and 2
  // OutlineNumbered. Code throughout the form uses those values as indexes; changing this order
  // alone would mix up the tabs.
  for (TdxNumberingGalleryListBox* gallery : {lbBulleted, lbNumbered, lbOutlineNumbered}) {
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(gallery);
    // The title stays empty until ApplyLocalization sets it.
    lcgTabControl->addTab(page, QString());
  }
  LayoutRoot()->addWidget(lcgTabControl);
  // The group makes the two modes exclusive: checking one clears the other.
  auto* modes = new QButtonGroup(this);
  modes->addButton(rbRestartNumbering);
  modes->addButton(rbContinuePreviousList);
  auto* bottom = new QHBoxLayout();
  bottom->addWidget(rbRestartNumbering);
  bottom->addWidget(rbContinuePreviousList);
  bottom->addStretch();
  bottom->addWidget(btnCustomize);
  bottom->addWidget(btnOk);
  bottom->addWidget(btnCancel);
  LayoutRoot()->addLayout(bottom);
  btnOk->setDefault(true);
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(btnCustomize, &QPushButton::clicked, this, [this] { btnCustomizeClick(); });
}

TzaDiveDizuNumberingListDialogForm::~TzaDiveDizuNumberingListDialogForm() {
  // The child widgets outlive this body, since the QWidget base destructor deletes them later.
  // Without the disconnect, a currentChanged sent while the tabs come down would run a handler on
  // galleries that are already gone.
  disconnect(lcgTabControl, nullptr, this, nullptr);
  // The gallery helpers go while their list boxes still exist.
  for (auto& gallery : FGalleries) gallery.reset();
  FNumberingListFormHelper.reset();
}

std::unique_ptr<TdxFormController> TzaDiveDizuNumberingListDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  return std::make_unique<TdxNumberingListFormController>(
      dynamic_cast<const TdxNumberingListFormControllerParameters&>(AParameters));
}

void TzaDiveDizuNumberingListDialogForm::ApplyLocalization() {
  setWindowTitle(Text(szaDiveDizuNumberingListDialogForm));
  lcgTabControl->setTabText(Bulleted, Text(szaDiveDizuNumberingListDialogBulleted));
  lcgTabControl->setTabText(Numbered, Text(szaDiveDizuNumberingListDialogNumbered));
  lcgTabControl->setTabText(OutlineNumbered, Text(szaDiveDizuNumberingListDialogOutlineNumbered));
  rbRestartNumbering->setText(Text(szaDiveDizuNumberingListDialogRestartNumbering));
  rbContinuePreviousList->setText(Text(szaDiveDizuNumberingListDialogContinuePreviousList));
  btnCustomize->setText(Text(szaDiveDizuNumberingListDialogButtonCustomize));
  btnOk->setText(Text(szaDiveDizuDialogButtonOK));
  btnCancel->setText(Text(szaDiveDizuDialogButtonCancel));
}

void TzaDiveDizuNumberingListDialogForm::InitializeForm() {
  // Must come first: InitializeTabs calls TabChanged, which already asks this helper about the
  // selected paragraphs.
  FNumberingListFormHelper = std::make_unique<TdxNumberingListFormHelper>(*this);
  InitializeTabs();
  InitializeNumberingMode();
}

int32_t TzaDiveDizuNumberingListDialogForm::ActiveTab() const { return lcgTabControl->currentIndex(); }

void TzaDiveDizuNumberingListDialogForm::SetActiveTab(TTab ATab) { lcgTabControl->setCurrentIndex(ATab); }

void TzaDiveDizuNumberingListDialogForm::InitializeTabs() {
  const TdxNumberingOptions& numbering = Control()->GetDocumentModel()->GetDocumentCapabilities()->Numbering();
  // The three arrays below share the tab order, so index i means the same tab in each.
  const std::array<bool, 3> enabled{numbering.BulletedAllowed(), numbering.SimpleAllowed(),
                                    numbering.MultiLevelAllowed()};
  const std::array<TdxNumberingGalleryListBox*, 3> galleries{lbBulleted, lbNumbered, lbOutlineNumbered};
  const std::array<T, 3> types{T::Bullet, T::Simple, T::MultiLevel};
  TdxNumberingListFormController& controller = GetController();
  for (int32_t i = 0; i < 3; ++i) {
    // Disabling the current tab can make Qt move to another one. The currentChanged handler is not
    // connected yet, so that move does not reach TabChanging.
    lcgTabControl->setTabEnabled(i, enabled[i]);
    FGalleries[i] = std::make_unique<TdxNumberingListBoxHelper>(*Control(), controller);
    FGalleries[i]->InitializeControl(*galleries[i], types[i], controller.LevelIndex());
  }
  TdxAbstractNumberingList* selected = controller.GetSelectedAbstractNumberingList();
  int32_t tab = TabOfList(selected, controller.GetNoneList());
  // The list's own tab may be forbidden by the document's options. Take a simple list with
  // numbered lists off: tab is 1, its fallbacks are 0 and 2, and 0 wins if bullets are allowed,
  // otherwise 2. The second fallback is taken without a further test, so tab is a valid index in
  // every case.
  if (!enabled[tab]) {
    // From each tab: the first of the other two, in this order, that is enabled.
    static constexpr int32_t Fallbacks[3][2] = {{Numbered, OutlineNumbered}, {Bulleted, OutlineNumbered},
                                                 {Bulleted, Numbered}};
    tab = enabled[Fallbacks[tab][0]] ? Fallbacks[tab][0] : Fallbacks[tab][1];
    // The list belongs to a gallery that cannot be shown, so there is nothing to select in the one
    // that opens instead.
    selected = nullptr;
  }
  lcgTabControl->setCurrentIndex(tab);
  // Called by hand because the signal is connected only below, and because Qt sends none when the
  // index does not change. With FCurrentTab still -1, TabChanging returns at once; TabChanged then
  // records the tab and hooks its gallery.
  TabChanging(tab);
  TabChanged();
  connect(lcgTabControl, &QTabWidget::currentChanged, this, [this](int AIndex) {
    TabChanging(AIndex);
    TabChanged();
  });
  // Comes last, when the active gallery is filled and its events are hooked.
  GetActiveGallery().SetSelectedAbstractList(selected);
}

void TzaDiveDizuNumberingListDialogForm::InitializeNumberingMode() {
  const int32_t prev = FNumberingListFormHelper->GetIndexOfParagraphInListBeforeCurrent();
  // Restart is preselected when the list paragraph found before the current one belongs to a
  // different list, and Continue otherwise. TabChanged treats a negative index as no such
  // paragraph and disables both buttons.
  const bool restart = FNumberingListFormHelper->IsParagraphInDifferentListFromCurrent(prev);
  SetRestartNumbering(restart);
  SetContinuePreviousList(!restart);
}

// The new gallery takes the old one's position, clipped to its own items.
void TzaDiveDizuNumberingListDialogForm::TabChanging(int32_t ANewTab) {
  // A negative FCurrentTab means no tab has been active yet, so there is no position to carry
  // over. The same tab again must not be unhooked.
  if (FCurrentTab < 0 || FCurrentTab == ANewTab) return;
  TdxNumberingGalleryListBox& current = FGalleries[FCurrentTab]->ListBox();
  // Unhooked first, so that only one gallery at a time can drive the Customize button and the
  // double-click.
  UnSubscribeGalleryEvents(current);
  TdxNumberingGalleryListBox& next = FGalleries[ANewTab]->ListBox();
  // With entry 7 selected and five entries in the new gallery, min(7, 4) selects the last one. An
  // empty gallery gives -1, which means no selection.
  next.SetSelectedIndex(std::min(current.SelectedIndex(), next.Count() - 1));
}

void TzaDiveDizuNumberingListDialogForm::TabChanged() {
  // Recorded here and not in TabChanging, which still needs the old value to find the gallery
  // being left.
  FCurrentTab = ActiveTab();
  const bool numbered = IsNumberedTabSelected() || IsOutlineNumberedTabSelected();
  // The choice between restart and continue needs a numbered tab, selected paragraphs that do not
  // mix lists, and an earlier list paragraph to continue from. If one of these fails, both buttons
  // are disabled but keep their checked state.
  const bool enabled = numbered && !FNumberingListFormHelper->DoSelectedParagraphsHaveDifferentNumberingLists() &&
                       FNumberingListFormHelper->GetIndexOfParagraphInListBeforeCurrent() >= 0;
  rbRestartNumbering->setEnabled(enabled);
  rbContinuePreviousList->setEnabled(enabled);
  SubscribeGalleryEvents(GetActiveGallery().ListBox());
  // Hooking the events reports nothing by itself, so the Customize button is brought up to date
  // here for the new gallery.
  OnSelectedIndexChanged();
}

void TzaDiveDizuNumberingListDialogForm::SubscribeGalleryEvents(TdxNumberingGalleryListBox& AGallery) {
  AGallery.OnSelectedIndexChanged = [this] { OnSelectedIndexChanged(); };
  AGallery.OnDoubleClick = [this] { OnActiveGalleryMouseDoubleClick(); };
}

void TzaDiveDizuNumberingListDialogForm::UnSubscribeGalleryEvents(TdxNumberingGalleryListBox& AGallery) {
  AGallery.OnSelectedIndexChanged = nullptr;
  AGallery.OnDoubleClick = nullptr;
}

// The None entry, always first, cannot be customised.
void TzaDiveDizuNumberingListDialogForm::OnSelectedIndexChanged() {
  btnCustomize->setEnabled(GetActiveGallery().ListBox().SelectedIndex() > 0);
}

void TzaDiveDizuNumberingListDialogForm::OnActiveGalleryMouseDoubleClick() {
  // A double-click on empty space may still find an entry selected from before; LastClickOnItem
  // keeps that from applying it and closing the dialog.
  if (!GetActiveGallery().ListBox().LastClickOnItem() || !GetActiveGallerySelectedList()) return;
  FNumberingListFormHelper->ApplyChangesWithoutCustomization();
  accept();
}

void TzaDiveDizuNumberingListDialogForm::btnOkClick() {
  // Only a null selection ends in cancel. Unlike Customize, OK does not turn the None list away.
  if (!GetActiveGallerySelectedList()) {
    reject();
    return;
  }
  FNumberingListFormHelper->ApplyChangesWithoutCustomization();
  accept();
}

void TzaDiveDizuNumberingListDialogForm::btnCustomizeClick() {
  TdxAbstractNumberingList* selected = GetActiveGallerySelectedList();
  // There is nothing to edit without a list, and the None list has no levels to customise here.
  if (!selected || selected == GetController().GetNoneList()) return;
  // Frees the scratch model of an earlier Customize before the next is built, so two never exist
  // together. Anything still referring to a list in the old model becomes invalid at this point.
  FCustomNumberingDocumentModel.reset();
  FCustomNumberingDocumentModel = std::make_unique<TdxDocumentModel>();
  // The copy lives in the scratch model, so edits made in the inner dialog leave the selected list
  // alone if the user cancels.
  TdxAbstractNumberingList& copy =
      TdxNumberingListFormController::CreateAbstractNumberingListCopy(*FCustomNumberingDocumentModel, *selected);
  // A new id keeps the copy apart from the list it was made from.
  copy.SetId(copy.GenerateNewId());
  if (IsBulletedTabSelected()) {
    ShowBulletedListForm(copy);
    return;
  }
  // The call below gives no result here; the answer arrives through this flag, which
  // ExecuteNumberingListFormCore sets. Clearing it first makes a call that never gets that far
  // count as a cancel, instead of reusing the answer of an earlier run.
  FCustomizeAccepted = false;
  FNumberingListFormHelper->ShowNumberingListFormCore(copy, IsOutlineNumberedTabSelected());
  if (FCustomizeAccepted) accept();
}

void TzaDiveDizuNumberingListDialogForm::ShowBulletedListForm(TdxAbstractNumberingList& ACopy) {
  const TdxBaseNumberingListFormControllerParameters parameters(Control(), ACopy.GetLevels(),
                                                                GetController().LevelIndex());
  TzaDiveDizuBulletedListDialogForm form(this);
  form.Initialize(parameters);
  // On cancel the gallery dialog stays open with its selection, and the copy is left unused until
  // the next Customize replaces its model.
  if (RunCustomizeForm(form) != QDialog::Accepted) return;
  // The edited copy is applied here, and accept follows so that the dialog closes with the change
  // already made.
  FNumberingListFormHelper->ApplyChanges(&ACopy);
  accept();
}

bool TzaDiveDizuNumberingListDialogForm::ExecuteNumberingListFormCore(const TdxListLevelCollection& ALevels,
                                                                      int32_t AStart, bool AMultiLevel) {
  // Declared before the form, so it is destroyed after it and stays valid for the form's whole
  // life.
  const TdxSimpleNumberingListFormControllerParameters parameters(Control(), ALevels, GetController().LevelIndex(),
                                                                  AStart);
  std::unique_ptr<TzaDiveDizuCustomSimpleNumberingListForm> form;
  if (AMultiLevel)
    form = std::make_unique<TzaDiveDizuMultiLevelNumberingListDialogForm>(this);
  else
    form = std::make_unique<TzaDiveDizuSimpleNumberingListDialogForm>(this);
  form->Initialize(parameters);
  // The result goes two ways: to the caller as the return value, and to btnCustomizeClick through
  // the member.
  FCustomizeAccepted = RunCustomizeForm(*form) == QDialog::Accepted;
  return FCustomizeAccepted;
}

int TzaDiveDizuNumberingListDialogForm::RunCustomizeForm(TzaDiveDizuCustomNumberingListForm& AForm) {
  // An empty hook tests as false, and then the dialog runs modally as usual.
  return ExecuteCustomizeForm ? ExecuteCustomizeForm(AForm) : AForm.exec();
}

TdxAbstractNumberingList* TzaDiveDizuNumberingListDialogForm::GetActiveGallerySelectedList() {
  return GetActiveGallery().GetSelectedAbstractList();
}

bool TzaDiveDizuNumberingListDialogForm::GetContinuePreviousList() { return rbContinuePreviousList->isChecked(); }
bool TzaDiveDizuNumberingListDialogForm::GetRestartNumbering() { return rbRestartNumbering->isChecked(); }
// In an exclusive group Qt refuses to uncheck the checked button, so passing false does not by
// itself switch the mode. The pair of calls in InitializeNumberingMode works because one of them
// passes true, which clears the other button.
void TzaDiveDizuNumberingListDialogForm::SetContinuePreviousList(bool AValue) { rbContinuePreviousList->setChecked(AValue); }
void TzaDiveDizuNumberingListDialogForm::SetRestartNumbering(bool AValue) { rbRestartNumbering->setChecked(AValue); }
