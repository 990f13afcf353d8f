#include "control/ui/zaDiveDizu.Control.Actions.h"

#include "commands/zaDiveDizu.Commands.Strs.h"
#include "platform/qt/Qt.Printing.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"

#include <QDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

// The print dialog and the preview window on Qt Print Support.
class TQtPrintingRepository final : public IdxDiveDizuPrintingRepository {
public:
  void PrintReport(TdxCustomDiveDizuControl& AControl) override {
    TzaDiveDizuControlReportLink link(*AControl.InnerControl());
    QPrinter printer(QPrinter::HighResolution);
    TdxQtPrintDialog dialog(printer, &AControl);
    TdxPrintDialogData data;
    if (!link.PrintDialog(dialog, data)) return;
    const std::unique_ptr<IdxPrinter> output = CreateQtPrinter(printer);
    link.Print(*output);
    output->EndDocument();
  }

  void PreviewReport(TdxCustomDiveDizuControl& AControl) override {
    TzaDiveDizuControlReportLink link(*AControl.InnerControl());
    link.ConstructReport();
    QDialog window(&AControl);
    window.setWindowTitle(QString::fromStdU16String(GetResString(szaDiveDizuCommandPrintPreviewMenuCaption)).remove('&'));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(CreateQtPrintPreviewWidget([&link](IdxPrinter& APrinter) { link.Print(APrinter); }, &window));
    window.resize(800, 600);
    window.exec();
  }
};

std::shared_ptr<IdxDiveDizuPrintingRepository>& CurrentPrintingRepository() {
  static std::shared_ptr<IdxDiveDizuPrintingRepository> Result;
  return Result;
}

}  // namespace

IdxDiveDizuPrintingRepository& PrintingRepository() {
  static TQtPrintingRepository QtRepository;
  const std::shared_ptr<IdxDiveDizuPrintingRepository>& current = CurrentPrintingRepository();
  return current ? *current : static_cast<IdxDiveDizuPrintingRepository&>(QtRepository);
}

void SetPrintingRepository(std::shared_ptr<IdxDiveDizuPrintingRepository> AValue) {
  CurrentPrintingRepository() = std::move(AValue);
}

// ---- TdxCustomDiveDizuControlPrintingAction ----

TdxDocumentCapability TdxCustomDiveDizuControlPrintingAction::AllowPrinting() const {
  return GetDiveDizuControl()->GetOptions()->GetBehavior()->Printing();
}

bool TdxCustomDiveDizuControlPrintingAction::IsEnabled() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control || !control->isEnabled()) return false;
  const TdxDocumentCapability allow = AllowPrinting();
  return allow != TdxDocumentCapability::Disabled && allow != TdxDocumentCapability::Hidden;
}

void TdxCustomDiveDizuControlPrintingAction::DoUpdateState() {
  BeginUpdate();
  setEnabled(IsEnabled());
  setVisible(AllowPrinting() != TdxDocumentCapability::Hidden);
  EndUpdate();
}

void TdxCustomDiveDizuControlPrintingAction::ExecuteTarget(QObject* ATarget) {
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

TdxString TzaDiveDizuControlShowPrintPreviewForm::GetDefaultCaption() const {
  return GetResString(szaDiveDizuCommandPrintPreviewMenuCaption);
}

TdxString TzaDiveDizuControlShowPrintPreviewForm::GetDefaultHint() const {
  return GetResString(szaDiveDizuCommandPrintPreviewDescription);
}
