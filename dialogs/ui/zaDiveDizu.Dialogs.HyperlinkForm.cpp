/*
 * Shows a hyperlink's properties and writes each edit straight to the controller. UpdateFormCore
 * copies the controller's values into the controls; the change handlers carry the user's input the
 * other way, and they run only while control events are attached, so filling the form does not
 * write back. The link target is either an address or a bookmark, and the radio buttons decide
 * which of the two is visible and which one the OK button depends on. OK then asks the controller
 * to apply what it has collected.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.HyperlinkForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Bookmark.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Format.h"
#include "spelling/ui/dxSpellCheckerLineEditAdapter.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <algorithm>

// The order must match FTargetFrameDescriptions, since a position in one is used as an index into
// the other: index 1 is "_parent" here and the Parent description there.
const std::array<const char16_t*, 4>& TzaDiveDizuHyperlinkDialogForm::TargetFrames() {
  static const std::array<const char16_t*, 4> frames{u"_blank", u"_parent", u"_self", u"_top"};
  return frames;
}

TzaDiveDizuHyperlinkDialogForm::TzaDiveDizuHyperlinkDialogForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      rbLinkToWebPage(new QRadioButton(this)),
      rbLinkToDocument(new QRadioButton(this)),
      edtText(new QLineEdit(this)),
      edtEditAddress(new QLineEdit(this)),
      btnEditAddressBrowse(new QToolButton(this)),
      cmblBookmark(new QComboBox(this)),
      edtTooltip(new QLineEdit(this)),
      cmbTargetFrame(new QComboBox(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FLinkToLabel(new QLabel(this)),
      FTextLabel(new QLabel(this)),
      FAddressLabel(new QLabel(this)),
      FBookmarkLabel(new QLabel(this)),
      FTooltipLabel(new QLabel(this)),
      FTargetLabel(new QLabel(this)),
      FAddressRow(new QWidget(this)) {
  setObjectName(QStringLiteral("TzaDiveDizuHyperlinkDialogForm"));
  const std::pair<QWidget*, const char*> names[]{
      {rbLinkToWebPage, "rbLinkToWebPage"}, {rbLinkToDocument, "rbLinkToDocument"}, {edtText, "edtText"},
      {edtEditAddress, "edtEditAddress"},   {btnEditAddressBrowse, "btnEditAddressBrowse"},
      {cmblBookmark, "cmblBookmark"},       {edtTooltip, "edtTooltip"},   {cmbTargetFrame, "cmbTargetFrame"},
      {btnOk, "btnOk"},                     {btnCancel, "btnCancel"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
  cmbTargetFrame->setEditable(true);
  btnEditAddressBrowse->setText(QStringLiteral("..."));
  btnOk->setDefault(true);
  FTextLabel->setBuddy(edtText);
  FBookmarkLabel->setBuddy(cmblBookmark);
  FTooltipLabel->setBuddy(edtTooltip);
  FTargetLabel->setBuddy(cmbTargetFrame);

  auto* linkTo = new QHBoxLayout();
  linkTo->addWidget(FLinkToLabel);
  linkTo->addWidget(rbLinkToWebPage);
  linkTo->addWidget(rbLinkToDocument);
  // The row widget holds the address box and its browse button, so ShowLinkMode can hide both with
  // one call.
  auto* address = new QHBoxLayout(FAddressRow);
  address->setContentsMargins(0, 0, 0, 0);
  address->addWidget(edtEditAddress);
  address->addWidget(btnEditAddressBrowse);
  // An address is no prose: a capital put at its start would break it.
  DisableSpellCheckerAutoCorrect(*edtEditAddress);
  auto* form = new QFormLayout();
  form->addRow(FTextLabel, edtText);
  form->addRow(FAddressLabel, FAddressRow);
  form->addRow(FBookmarkLabel, cmblBookmark);
  form->addRow(FTooltipLabel, edtTooltip);
  form->addRow(FTargetLabel, cmbTargetFrame);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(linkTo);
  LayoutRoot()->addLayout(form);
  LayoutRoot()->addLayout(buttons);

  // The connections stay in place all the time; the test is made when the signal arrives. Each
  // handler connected through this wrapper is thus silent while the form itself sets values.
  const auto whenSubscribed = [this](void (TzaDiveDizuHyperlinkDialogForm::*AHandler)()) {
    return [this, AHandler] {
      if (ControlsEventsAttached()) (this->*AHandler)();
    };
  };
  using F = TzaDiveDizuHyperlinkDialogForm;
  // One radio button is enough: the two exclude each other, so choosing either of them toggles
  // this one.
  connect(rbLinkToWebPage, &QRadioButton::toggled, this, whenSubscribed(&F::LinkToSelectedIndexChanged));
  connect(edtEditAddress, &QLineEdit::textChanged, this, whenSubscribed(&F::EditAddressPropertiesChange));
  connect(cmblBookmark, &QComboBox::currentIndexChanged, this, whenSubscribed(&F::BookmarkPropertiesChange));
  connect(edtText, &QLineEdit::textChanged, this, whenSubscribed(&F::TextPropertiesChange));
  connect(edtTooltip, &QLineEdit::textChanged, this, whenSubscribed(&F::TooltipPropertiesChange));
  // The edit text changes both when a frame is picked and when one is typed, so this signal covers
  // both ways.
  connect(cmbTargetFrame, &QComboBox::editTextChanged, this, whenSubscribed(&F::TargetFramePropertiesChange));
  connect(btnEditAddressBrowse, &QToolButton::clicked, this, [this] { edtEditAddressPropertiesButtonClick(); });
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::unique_ptr<TdxFormController> TzaDiveDizuHyperlinkDialogForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is unchecked, so the form must be opened with hyperlink parameters.
  return std::make_unique<TdxHyperlinkFormController>(
      static_cast<const TdxHyperlinkFormControllerParameters&>(AParameters));
}

void TzaDiveDizuHyperlinkDialogForm::ApplyLocalization() {
  const auto text = [](const TdxResourceString& AString) { return DialogText(AString); };
  setWindowTitle(text(szaDiveDizuHyperlinkDialogForm));
  FLinkToLabel->setText(text(szaDiveDizuHyperlinkDialogLinkTo));
  rbLinkToWebPage->setText(text(szaDiveDizuHyperlinkDialogLinkToWebPage));
  rbLinkToDocument->setText(text(szaDiveDizuHyperlinkDialogLinkToDocument));
  FTextLabel->setText(text(szaDiveDizuHyperlinkDialogText));
  FAddressLabel->setText(text(szaDiveDizuHyperlinkDialogAddress));
  FBookmarkLabel->setText(text(szaDiveDizuHyperlinkDialogBookmark));
  FTooltipLabel->setText(text(szaDiveDizuHyperlinkDialogTooltip));
  FTargetLabel->setText(text(szaDiveDizuHyperlinkDialogTarget));
  btnOk->setText(text(szaDiveDizuDialogButtonOK));
  btnCancel->setText(text(szaDiveDizuDialogButtonCancel));
  // PopulateTargetFrameList and TargetFramePropertiesChange read these texts, so localization has
  // to run before InitializeForm; otherwise the list would be filled without them.
  FTargetFrameDescriptions = {text(szaDiveDizuHyperlinkDialogTargetFrameDescription_Blank),
                              text(szaDiveDizuHyperlinkDialogTargetFrameDescription_Parent),
                              text(szaDiveDizuHyperlinkDialogTargetFrameDescription_Self),
                              text(szaDiveDizuHyperlinkDialogTargetFrameDescription_Top)};
}

void TzaDiveDizuHyperlinkDialogForm::InitializeForm() {
  PopulateBookmarkList();
  PopulateTargetFrameList();
}

void TzaDiveDizuHyperlinkDialogForm::PopulateBookmarkList() {
  cmblBookmark->clear();
  // The "none" entry takes row 0 and real bookmarks start at row 1, which is why the code below
  // tests for an index above 0.
  cmblBookmark->addItem(DialogText(szaDiveDizuHyperlinkSelectedBookmarkNone));
  const TdxBookmarkList bookmarks =
      SortBookmarksByName(GetDocumentBookmarks(*Control()->GetInnerControl()->GetDocumentModel(), true));
  for (const TdxBookmark* bookmark : bookmarks) cmblBookmark->addItem(ToDialogText(bookmark->Name()));
  cmblBookmark->setCurrentIndex(0);
}

void TzaDiveDizuHyperlinkDialogForm::PopulateTargetFrameList() {
  cmbTargetFrame->clear();
  for (const QString& description : FTargetFrameDescriptions) cmbTargetFrame->addItem(description);
  // The first item added selects itself; -1 leaves the box empty until a target is known.
  cmbTargetFrame->setCurrentIndex(-1);
}

void TzaDiveDizuHyperlinkDialogForm::UpdateFormCore() {
  UpdateTooltip();
  UpdateAddress();
  UpdateTextToDisplay();
  UpdateTargetFrame();
  // Comes last because it reads the controls the calls above have just filled, including the radio
  // button set by UpdateAddress.
  UpdateOkButtonEnabled();
}

// ---- reading the controller ----

void TzaDiveDizuHyperlinkDialogForm::ShowLinkMode(bool AAddress) {
  // setChecked raises toggled, so callers need the control events detached; otherwise
  // LinkToSelectedIndexChanged would run again and set the controller's link type.
  rbLinkToWebPage->setChecked(AAddress);
  rbLinkToDocument->setChecked(!AAddress);
  FAddressLabel->setVisible(AAddress);
  FAddressRow->setVisible(AAddress);
  FBookmarkLabel->setVisible(!AAddress);
  cmblBookmark->setVisible(!AAddress);
}

void TzaDiveDizuHyperlinkDialogForm::UpdateAddress() {
  const TdxHyperlinkFormController& controller = *Controller();
  // Every type other than Anchor is shown as an address.
  const bool address = controller.UriType() != TdxHyperlinkUriType::Anchor;
  ShowLinkMode(address);
  if (address) return edtEditAddress->setText(ToDialogText(controller.NavigateUri()));
  const int32_t index = controller.Anchor().empty() ? -1 : cmblBookmark->findText(ToDialogText(controller.Anchor()));
  // findText gives -1 for an unknown name, and row 0 is the "none" entry, so both cases leave the
  // box with no selection. An anchor found at row 3 selects row 3.
  cmblBookmark->setCurrentIndex(index > 0 ? index : -1);
}

void TzaDiveDizuHyperlinkDialogForm::UpdateTextToDisplay() {
  const bool editable = Controller()->CanChangeDisplayText();
  edtText->setEnabled(editable);
  // When the text cannot be changed, the box shows a note instead. Events must be detached here,
  // or TextPropertiesChange would store that note as the text to display.
  edtText->setText(editable ? ToDialogText(Controller()->GetTextToDisplay())
                            : DialogText(szaDiveDizuHyperlinkDialogSelectionInDocument));
}

void TzaDiveDizuHyperlinkDialogForm::UpdateTargetFrame() {
  const TdxString& target = Controller()->Target();
  const auto& frames = TargetFrames();
  // Compares the characters, case included. "_self" selects row 2 and shows its description, while
  // a custom frame such as "main" matches nothing and is shown as plain text. An empty target
  // leaves the box empty.
  const auto found = std::find_if(frames.begin(), frames.end(), [&](const char16_t* AFrame) { return target == AFrame; });
  if (found != frames.end()) return cmbTargetFrame->setCurrentIndex(static_cast<int>(found - frames.begin()));
  cmbTargetFrame->setCurrentIndex(-1);
  cmbTargetFrame->setEditText(ToDialogText(target));
}

void TzaDiveDizuHyperlinkDialogForm::UpdateTooltip() { edtTooltip->setText(ToDialogText(Controller()->ToolTip())); }

// ---- the user's changes ----

void TzaDiveDizuHyperlinkDialogForm::LinkToSelectedIndexChanged() {
  const bool address = rbLinkToWebPage->isChecked();
  Controller()->SetUriType(address ? TdxHyperlinkUriType::Url : TdxHyperlinkUriType::Anchor);
  // The controller already has the new type; detaching the events keeps the setChecked calls from
  // coming back into this handler.
  WithControlsEventsDetached([&] { ShowLinkMode(address); });
  UpdateOkButtonEnabled();
}

void TzaDiveDizuHyperlinkDialogForm::EditAddressPropertiesChange() {
  Controller()->SetNavigateUri(FromDialogText(edtEditAddress->text()));
  UpdateOkButtonEnabled();
}

void TzaDiveDizuHyperlinkDialogForm::BookmarkPropertiesChange() {
  const int32_t index = cmblBookmark->currentIndex();
  // Row 0 and no selection both store an empty anchor, so the text of the "none" entry never
  // becomes a bookmark name.
  Controller()->SetAnchor(index > 0 ? FromDialogText(cmblBookmark->currentText()) : TdxString());
  UpdateOkButtonEnabled();
}

void TzaDiveDizuHyperlinkDialogForm::TextPropertiesChange() {
  Controller()->SetTextToDisplay(FromDialogText(edtText->text()));
}

void TzaDiveDizuHyperlinkDialogForm::TooltipPropertiesChange() {
  Controller()->SetToolTip(FromDialogText(edtTooltip->text()));
}

void TzaDiveDizuHyperlinkDialogForm::TargetFramePropertiesChange() {
  const QString text = cmbTargetFrame->currentText();
  // Picking a row puts its description into the box, so the text is translated back to the frame
  // name: the third description stores "_self". Text that equals no description, such as "main",
  // is stored as typed.
  const auto found = std::find(FTargetFrameDescriptions.begin(), FTargetFrameDescriptions.end(), text);
  Controller()->SetTarget(found != FTargetFrameDescriptions.end()
                              ? TdxString(TargetFrames()[found - FTargetFrameDescriptions.begin()])
                              : FromDialogText(text));
}

void TzaDiveDizuHyperlinkDialogForm::edtEditAddressPropertiesButtonClick() {
  TdxFileDialogOptions options;
  options.Filter = Format(u"%s|*.*", {GetResString(szaDiveDizuFileFilterDescription_AllFiles)});
  // A cancelled dialog gives no result and the address stays as it was. Otherwise setText raises
  // textChanged, and EditAddressPropertiesChange passes the absolute path to the controller and
  // updates the OK button.
  if (const std::optional<TdxFileDialogResult> result = GetFileDialogs().Execute(options, this))
    edtEditAddress->setText(QString::fromStdString(std::filesystem::absolute(result->FileName).string()));
}

// Looks only at the visible kind of target: an address must not be empty, and a bookmark must be a
// real one, from row 1 on. The address itself is not checked for form.
bool TzaDiveDizuHyperlinkDialogForm::ShouldEnableOKButton() const {
  if (rbLinkToWebPage->isChecked()) return !edtEditAddress->text().isEmpty();
  return cmblBookmark->currentIndex() > 0;
}

void TzaDiveDizuHyperlinkDialogForm::UpdateOkButtonEnabled() { btnOk->setEnabled(ShouldEnableOKButton()); }

void TzaDiveDizuHyperlinkDialogForm::btnOkClick() {
  // Holds the same condition for a call that does not come from a click on the button.
  if (!btnOk->isEnabled()) return;
  // The changes are applied before accept() ends the dialog with the accepted result.
  Controller()->ApplyChanges();
  accept();
}

void RegisterHyperlinkDialogForm() {
  RegisterDialogForm<TzaDiveDizuHyperlinkDialogForm>(TdxDiveDizuDialog::Hyperlink);
}

namespace {

// The comma expression registers the form and yields true, so registration happens during static
// initialization. The registry must therefore not rely on a static object of another source file
// being ready, as the order between files is not fixed.
const bool GHyperlinkFormRegistered = (RegisterHyperlinkDialogForm(), true);

}  // namespace
