/*
 * Edits the settings of a table of contents beside a live sample of the result. UpdateFormCore
 * fills the controls from the controller, and each change handler stores its setting there and
 * then has UpdatePreview build the sample again. The handlers run only while
 * ControlsEventsAttached() is true, so the form can be filled without writing back. Only OK calls
 * the controller's ApplyChanges; Cancel just rejects the dialog. A static constant registers the
 * form at program start.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOfContentsForm.h"

#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <limits>

TzaDiveDizuTableOfContentsForm::TzaDiveDizuTableOfContentsForm(QWidget* AOwner)
    : TzaDiveDizuDialogForm(AOwner),
      cbShowPageNumbers(new QCheckBox(this)),
      cbRightAlignPageNumbers(new QCheckBox(this)),
      cbUseHyperlinks(new QCheckBox(this)),
      seShowLevels(new QSpinBox(this)),
      PrintPreview(new TPreviewControl(this)),
      btnOk(new QPushButton(this)),
      btnCancel(new QPushButton(this)),
      FShowLevelsLabel(new QLabel(this)),
      FPreviewLabel(new QLabel(this)) {
  setObjectName(QStringLiteral("TzaDiveDizuTableOfContentsForm"));
  const std::pair<QWidget*, const char*> names[]{{cbShowPageNumbers, "cbShowPageNumbers"},
                                                 {cbRightAlignPageNumbers, "cbRightAlignPageNumbers"},
                                                 {cbUseHyperlinks, "cbUseHyperlinks"},
                                                 {seShowLevels, "seShowLevels"},
                                                 {PrintPreview, "PrintPreview"},
                                                 {btnOk, "btnOk"},
                                                 {btnCancel, "btnCancel"}};
  for (const auto& [widget, name] : names) widget->setObjectName(QString::fromLatin1(name));
  // The same 1 to 9 range is used for the clamp in UpdateFormCore, so the two must change
  // together.
  seShowLevels->setRange(1, 9);
  seShowLevels->setValue(1);
  FShowLevelsLabel->setBuddy(seShowLevels);
  btnOk->setDefault(true);
  // The fixed width also matters to the content, as UpdatePreview passes it to the controller's
  // PreviewOptions.
  PrintPreview->setFixedSize(360, 160);

  LayoutRoot()->addWidget(FPreviewLabel);
  LayoutRoot()->addWidget(PrintPreview);
  for (QCheckBox* box : {cbShowPageNumbers, cbRightAlignPageNumbers, cbUseHyperlinks}) LayoutRoot()->addWidget(box);
  auto* levels = new QHBoxLayout();
  levels->addWidget(FShowLevelsLabel);
  levels->addWidget(seShowLevels);
  levels->addStretch();
  LayoutRoot()->addLayout(levels);
  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(btnOk);
  buttons->addWidget(btnCancel);
  LayoutRoot()->addLayout(buttons);

  // Wraps a handler so that it runs only while events are attached; the connections themselves are
  // never cut. The member pointer is captured by value because the parameter is gone by the time
  // the signal fires.
  const auto whenSubscribed = [this](void (TzaDiveDizuTableOfContentsForm::*AHandler)()) {
    return [this, AHandler] {
      if (ControlsEventsAttached()) (this->*AHandler)();
    };
  };
  using F = TzaDiveDizuTableOfContentsForm;
  connect(cbShowPageNumbers, &QCheckBox::toggled, this, whenSubscribed(&F::ShowPageNumbersChange));
  connect(cbRightAlignPageNumbers, &QCheckBox::toggled, this, whenSubscribed(&F::RightAlignPageNumbersChange));
  connect(cbUseHyperlinks, &QCheckBox::toggled, this, whenSubscribed(&F::UseHyperlinksChange));
  connect(seShowLevels, &QSpinBox::valueChanged, this, whenSubscribed(&F::ShowLevelsChange));
  connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TzaDiveDizuTableOfContentsForm::~TzaDiveDizuTableOfContentsForm() = default;

std::unique_ptr<TdxFormController> TzaDiveDizuTableOfContentsForm::CreateController(
    const TdxFormControllerParameters& AParameters) {
  // The cast is not checked, so this dialog has to be opened with TdxTOCFormControllerParameters.
  return std::make_unique<TdxTableOfContentsFormController>(
      static_cast<const TdxTOCFormControllerParameters&>(AParameters));
}

void TzaDiveDizuTableOfContentsForm::ApplyLocalization() {
  const auto text = [](const TdxResourceString& AString) { return DialogText(AString); };
  setWindowTitle(text(szaDiveDizuTableOfContentsForm));
  cbShowPageNumbers->setText(text(szaDiveDizuTableOfContentsShowPageNumbers));
  cbRightAlignPageNumbers->setText(text(szaDiveDizuTableOfContentsRightAlignPageNumbers));
  cbUseHyperlinks->setText(text(szaDiveDizuTableOfContentsUseHyperlinks));
  FShowLevelsLabel->setText(text(szaDiveDizuTableOfContentsEditShowLevels));
  FPreviewLabel->setText(text(szaDiveDizuTableOfContentsPrintPreview));
  btnOk->setText(text(szaDiveDizuDialogButtonOK));
  btnCancel->setText(text(szaDiveDizuDialogButtonCancel));
}

// Needed once only, because the settings belong to the control, while UpdatePreview replaces just
// its document.
void TzaDiveDizuTableOfContentsForm::InitializeForm() { ConfigurePreview(); }

// A sample to look at: no tabs taken, no caret, no selection, nothing dragged,
// dropped or offered in a menu.
void TzaDiveDizuTableOfContentsForm::ConfigurePreview() {
  PrintPreview->SetWantTabs(false);
  PrintPreview->SetShowCaretInReadOnly(false);
  PrintPreview->SetEnableSelection(false);
  PrintPreview->GetOptions()->VerticalScrollbar()->SetVisibility(TzaDiveDizuScrollbarVisibility::Auto);
  TzaDiveDizuBehaviorOptions& behavior = *PrintPreview->GetOptions()->GetBehavior();
  behavior.SetDrag(TdxDocumentCapability::Disabled);
  behavior.SetDrop(TdxDocumentCapability::Disabled);
  behavior.SetShowPopupMenu(TdxDocumentCapability::Disabled);
}

void TzaDiveDizuTableOfContentsForm::UpdateFormCore() {
  const TdxTableOfContentsFormController& controller = *Controller();
  cbShowPageNumbers->setChecked(controller.ShowPageNumbers());
  cbRightAlignPageNumbers->setChecked(controller.RightAlignPageNumbers());
  // Alignment has no effect to choose when no page numbers are shown, so its box follows the other
  // one.
  cbRightAlignPageNumbers->setEnabled(controller.ShowPageNumbers());
  cbUseHyperlinks->setChecked(controller.UseHyperlinks());
  // A level outside the range is shown as the nearest end, so 0 shows as 1 and 12 as 9. The
  // controller's own number is left as it is.
  seShowLevels->setValue(std::clamp(controller.ShowLevels(), 1, 9));
  // Called directly because the change handlers may be detached here, and setting a control to the
  // value it already has raises no signal.
  UpdatePreview();
}

// A new document each time, read-only with the caret at its start; its page stays
// as wide as the preview control made it, so no entry wraps.
void TzaDiveDizuTableOfContentsForm::UpdatePreview() {
  // Read-only is lifted for the rebuild and set again as the last step.
  PrintPreview->SetReadOnly(false);
  PrintPreview->CreateNewDocument();
  TdxTableOfContentsPreviewOptions options = Controller()->PreviewOptions(PrintPreview->width());
  // Taken from the spin box and not from the controller, so the sample matches the clamped number
  // on screen.
  options.Levels = seShowLevels->value();
  TdxDocumentModel& model = *PrintPreview->GetDocumentModel();
  InUpdate(model, [&] {
    // The width is set before the entries are built, so they are laid out on the widened page from
    // the start.
    model.GetSections()->First()->Page().SetWidth(std::numeric_limits<int32_t>::max());
  });
  BuildTableOfContentsPreview(model, options);
  InUpdate(model, [&] {
    model.GetSelection()->SetStart(0);
    model.GetSelection()->SetEnd(0);
  });
  PrintPreview->SetReadOnly(true);
}

void TzaDiveDizuTableOfContentsForm::ShowPageNumbersChange() {
  Controller()->SetShowPageNumbers(cbShowPageNumbers->isChecked());
  // Disabling the box keeps its check mark, so the earlier alignment choice is back when page
  // numbers are turned on again.
  cbRightAlignPageNumbers->setEnabled(cbShowPageNumbers->isChecked());
  UpdatePreview();
}

void TzaDiveDizuTableOfContentsForm::RightAlignPageNumbersChange() {
  // The controller must be updated before the preview, since UpdatePreview reads the options from
  // it. The other handlers keep the same order.
  Controller()->SetRightAlignPageNumbers(cbRightAlignPageNumbers->isChecked());
  UpdatePreview();
}

void TzaDiveDizuTableOfContentsForm::UseHyperlinksChange() {
  Controller()->SetUseHyperlinks(cbUseHyperlinks->isChecked());
  UpdatePreview();
}

void TzaDiveDizuTableOfContentsForm::ShowLevelsChange() {
  // The preview reads the level from the spin box itself; storing it here makes it part of what
  // ApplyChanges works with.
  Controller()->SetShowLevels(seShowLevels->value());
  UpdatePreview();
}

void TzaDiveDizuTableOfContentsForm::btnOkClick() {
  // The settings are applied before accept() ends the dialog, so whoever opened it finds them in
  // place when it returns.
  Controller()->ApplyChanges();
  accept();
}

void RegisterTableOfContentsForm() {
  RegisterDialogForm<TzaDiveDizuTableOfContentsForm>(TdxDiveDizuDialog::TableOfContents);
}

namespace {

// Registers the form during static initialization, before the program opens a dialog; the value
// itself carries no information.
const bool GTableOfContentsFormRegistered = (RegisterTableOfContentsForm(), true);

}  // namespace
