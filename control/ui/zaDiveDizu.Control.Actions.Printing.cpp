/*
 * Takes the print and print preview actions from a trigger to finished pages. An action first
 * settles which control it works on, checks that the control's behaviour options allow printing,
 * flushes typed text and then hands over to DoExecute. The printing itself sits behind
 * PrintingRepository(), which gives the repository installed by SetPrintingRepository or else the
 * one built here on Qt Print Support. That one wraps the control in a report link for each job and
 * draws the link either into a preview widget or onto the printer picked in the print dialog.
 */
#include "control/ui/zaDiveDizu.Control.Actions.h"

#include "commands/zaDiveDizu.Commands.Strs.h"
#include "platform/qt/Qt.Printing.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include <array>

namespace {

// Uses the translation context of Qt's own preview dialog, so ASource must match Qt's source text
// exactly. With no match, translate returns ASource itself and the tool shows the English text.
QString QtPreviewText(const char* ASource) { return QCoreApplication::translate("QPrintPreviewDialog", ASource); }

// The preview's tools, named after their icons; the texts are Qt's own, in the language of
// its installed translation.
struct TPreviewTool {
  // Serves both as the theme icon's name and as the action's object name, so changing it changes
  // both.
  const char* Icon;
  const char* Text;
  // A plain function pointer, which only lambdas without captures convert to; that is why the
  // preview is passed in as an argument.
  void (*Run)(QPrintPreviewWidget& APreview);
};
// The order here is the order on the toolbar. Pages count from 1 and the lambdas do no range
// check: on page 1, "Previous page" asks for page 0, which the widget ignores.
constexpr std::array<TPreviewTool, 8> PreviewTools{{
    {"zoom-fit-width", "Fit width", [](QPrintPreviewWidget& APreview) { APreview.fitToWidth(); }},
    {"zoom-fit-best", "Fit page", [](QPrintPreviewWidget& APreview) { APreview.fitInView(); }},
    {"zoom-in", "Zoom in", [](QPrintPreviewWidget& APreview) { APreview.zoomIn(); }},
    {"zoom-out", "Zoom out", [](QPrintPreviewWidget& APreview) { APreview.zoomOut(); }},
    {"go-first", "First page", [](QPrintPreviewWidget& APreview) { APreview.setCurrentPage(1); }},
    {"go-previous", "Previous page",
     [](QPrintPreviewWidget& APreview) { APreview.setCurrentPage(APreview.currentPage() - 1); }},
    {"go-next", "Next page", [](QPrintPreviewWidget& APreview) { APreview.setCurrentPage(APreview.currentPage() + 1); }},
    {"go-last", "Last page", [](QPrintPreviewWidget& APreview) { APreview.setCurrentPage(APreview.pageCount()); }},
}};

// Accepted is 1 and Rejected is 0 in QDialog, so this code is 2 and cannot be mistaken for an
// ordinary close.
constexpr int PrintRequested = QDialog::Accepted + 1;

// The pages of ALink with the tools to print, zoom, page through and close them; true when
// the user asked to print.
bool ShowPreviewWindow(TzaDiveDizuControlReportLink& ALink, QWidget& AParent) {
  QDialog window(&AParent);
  window.setObjectName("PrintPreview");
  // The caption is written for a menu, where & marks the shortcut letter. A title bar would show
  // it literally, so a caption such as "A&B" becomes "AB".
  window.setWindowTitle(QString::fromStdU16String(GetResString(szaDiveDizuCommandPrintPreviewMenuCaption)).remove('&'));
  auto* layout = new QVBoxLayout(&window);
  auto* tools = new QToolBar(&window);
  // The callback keeps a reference to ALink and draws whenever the widget needs pages, so the link
  // has to outlive the window. It does, because the caller owns it and the window ends with this
  // function.
  QPrintPreviewWidget* preview =
      CreateQtPrintPreviewWidget([&ALink](IdxPrinter& APrinter) { ALink.Print(APrinter); }, &window);
  QAction* print = tools->addAction(QIcon::fromTheme("document-print"), QtPreviewText("Print"));
  print->setObjectName("document-print");
  QObject::connect(print, &QAction::triggered, &window, [&window] { window.done(PrintRequested); });
  tools->addSeparator();
  auto* page = new QLabel(&window);
  page->setObjectName("PreviewPage");
  // Captures the two pointers by value, since copies of this lambda live on inside the connections
  // below.
  const auto showPage = [page, preview] {
    page->setText(QString::number(preview->currentPage()) + " / " + QString::number(preview->pageCount()));
  };
  QObject::connect(preview, &QPrintPreviewWidget::previewChanged, page, showPage);
  for (const TPreviewTool& tool : PreviewTools) {
    QAction* action = tools->addAction(QIcon::fromTheme(tool.Icon), QtPreviewText(tool.Text));
    action->setObjectName(tool.Icon);
    // The function pointer is copied into run, so the handler doesn't depend on the loop variable.
    QObject::connect(action, &QAction::triggered, preview, [preview, run = tool.Run, showPage] {
      run(*preview);
      // Refreshes the page label directly, so it is right after a page change even if
      // previewChanged is not emitted.
      showPage();
    });
  }
  tools->addWidget(page);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
  layout->addWidget(tools);
  // The stretch factor of 1 gives the preview all the spare height; the toolbar and the buttons
  // keep theirs.
  layout->addWidget(preview, 1);
  layout->addWidget(buttons);
  window.resize(800, 600);
  return window.exec() == PrintRequested;
}

// The print dialog and the preview window on Qt Print Support.
class TQtPrintingRepository final : public IdxDiveDizuPrintingRepository {
public:
  // The same QPrinter goes to the dialog and then to CreateChosenPrinter, so the output is created
  // only after the dialog has been accepted. A cancelled dialog returns before any output exists.
  // EndDocument comes last, once the link has drawn everything.
  void PrintReport(TdxCustomDiveDizuControl& AControl) override {
    TzaDiveDizuControlReportLink link(*AControl.InnerControl());
    QPrinter printer(QPrinter::HighResolution);
    TdxQtPrintDialog dialog(printer, &AControl);
    TdxPrintDialogData data;
    if (!link.PrintDialog(dialog, data)) return;
    const std::unique_ptr<IdxPrinter> output = CreateChosenPrinter(printer);
    link.Print(*output);
    output->EndDocument();
  }

  // Printing from the preview closes it and goes through the print dialog.
  void PreviewReport(TdxCustomDiveDizuControl& AControl) override {
    // Lives outside the inner block so that the answer survives it. The block destroys the
    // preview's link before PrintReport builds its own for the same control.
    bool print = false;
    {
      TzaDiveDizuControlReportLink link(*AControl.InnerControl());
      link.ConstructReport();
      print = ShowPreviewWindow(link, AControl);
    }
    if (print) PrintReport(AControl);
  }
};

std::shared_ptr<IdxDiveDizuPrintingRepository>& CurrentPrintingRepository() {
  // Created on first use and empty until SetPrintingRepository fills it.
  static std::shared_ptr<IdxDiveDizuPrintingRepository> Result;
  return Result;
}

}  // namespace

// The reference carries no ownership. A later SetPrintingRepository may destroy the object behind
// it, so ask again for each use instead of keeping it.
IdxDiveDizuPrintingRepository& PrintingRepository() {
  static TQtPrintingRepository QtRepository;
  const std::shared_ptr<IdxDiveDizuPrintingRepository>& current = CurrentPrintingRepository();
  return current ? *current : static_cast<IdxDiveDizuPrintingRepository&>(QtRepository);
}

// Passing null brings back the Qt repository, because PrintingRepository() falls back to it
// whenever the pointer is empty.
void SetPrintingRepository(std::shared_ptr<IdxDiveDizuPrintingRepository> AValue) {
  CurrentPrintingRepository() = std::move(AValue);
}

// ---- TdxCustomDiveDizuControlPrintingAction ----

TdxDocumentCapability TdxCustomDiveDizuControlPrintingAction::AllowPrinting() const {
  return GetDiveDizuControl()->GetOptions()->GetBehavior()->Printing();
}

bool TdxCustomDiveDizuControlPrintingAction::IsEnabled() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  // The null test must come before AllowPrinting, which dereferences the control.
  if (!control || !control->isEnabled()) return false;
  const TdxDocumentCapability allow = AllowPrinting();
  return allow != TdxDocumentCapability::Disabled && allow != TdxDocumentCapability::Hidden;
}

void TdxCustomDiveDizuControlPrintingAction::DoUpdateState() {
  BeginUpdate();
  setEnabled(IsEnabled());
  // Disabled leaves the action visible but greyed out, while Hidden both disables it and takes it
  // out of sight.
  setVisible(AllowPrinting() != TdxDocumentCapability::Hidden);
  EndUpdate();
}

void TdxCustomDiveDizuControlPrintingAction::ExecuteTarget(QObject* ATarget) {
  // Has to come first: IsEnabled and the calls after it read the control that GetDiveDizuControl
  // returns.
  UpdateControl(ATarget);
  if (!IsEnabled()) return;
  // What is printed holds the characters typed just before.
  GetDiveDizuControl()->FlushPendingTextInput();
  DoExecute(*GetDiveDizuControl());
}

// ---- the two print actions ----

TzaDiveDizuControlShowPrintForm::TzaDiveDizuControlShowPrintForm(QObject* AOwner)
    : TdxCustomDiveDizuControlPrintingAction(AOwner) {
  setObjectName("TzaDiveDizuControlShowPrintForm");
  SetDefaultImageNameInIconLibrary(u"Print\\PrintDialog.png");
}

TdxString TzaDiveDizuControlShowPrintForm::GetDefaultCaption() const {
  return GetResString(szaDiveDizuCommandPrintMenuCaption);
}

TdxString TzaDiveDizuControlShowPrintForm::GetDefaultHint() const {
  return GetResString(szaDiveDizuCommandPrintDescription);
}

TzaDiveDizuControlShowPrintPreviewForm::TzaDiveDizuControlShowPrintPreviewForm(QObject* AOwner)
    : TdxCustomDiveDizuControlPrintingAction(AOwner) {
  setObjectName("TzaDiveDizuControlShowPrintPreviewForm");
  SetDefaultImageNameInIconLibrary(u"Print\\Preview.png");
}

// The preview window uses the same resource for its title, so a changed text shows up in both
// places.
TdxString TzaDiveDizuControlShowPrintPreviewForm::GetDefaultCaption() const {
  return GetResString(szaDiveDizuCommandPrintPreviewMenuCaption);
}

TdxString TzaDiveDizuControlShowPrintPreviewForm::GetDefaultHint() const {
  return GetResString(szaDiveDizuCommandPrintPreviewDescription);
}
