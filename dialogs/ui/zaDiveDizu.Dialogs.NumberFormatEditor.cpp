/*
 * Hosts one simple editing control in a fixed-height widget and passes its content changes and key
 * presses on to callbacks the dialog sets. Changes arrive through the control's OnContentChanged
 * and go on only while FUpdateCount is zero, so code that fills the editor brackets its work with
 * BeginUpdate and EndUpdate. Keys arrive through an event filter, ahead of the control's own
 * handling.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.NumberFormatEditor.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QKeyEvent>
#include <QVBoxLayout>

TdxNumberFormatEditor::TdxNumberFormatEditor(QWidget* AParent) : QWidget(AParent), FControl(new TdxSimpleDiveDizuControl(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FControl);
  setFixedHeight(24);
  setMinimumWidth(160);
  // The fields stand for the numbers: always shown as fields, never dragged or dropped.
  TzaDiveDizuControlOptionsBase& options = *FControl->GetOptions();
  options.GetFields()->SetHighlightMode(TdxFieldsHighlightMode::Always);
  options.GetBehavior()->SetDrag(TdxDocumentCapability::Disabled);
  options.GetBehavior()->SetDrop(TdxDocumentCapability::Disabled);
  options.GetBehavior()->SetShowPopupMenu(TdxDocumentCapability::Disabled);
  if (TzaDiveDizuView* view = FControl->InnerControl()->GetActiveView()) view->Padding().SetAll(3, 1, 0, 0);
  FControl->setEnabled(true);
  FControl->installEventFilter(this);
  FControl->OnContentChanged = [this](void*) { ContentChanged(); };
}

// The control is a child widget, destroyed by the QWidget base after this class's members are
// gone; a change reported then would reach a dead callback.
TdxNumberFormatEditor::~TdxNumberFormatEditor() { FControl->OnContentChanged = nullptr; }

TdxDocumentModel& TdxNumberFormatEditor::GetDocumentModel() { return *FControl->GetDocumentModel(); }

void TdxNumberFormatEditor::CreateNewDocument() { FControl->CreateNewDocument(); }

void TdxNumberFormatEditor::BeginUpdate() {
  ++FUpdateCount;
  FControl->BeginUpdate();
}

// The count drops last, so a change the control reports from inside its own EndUpdate is still
// held back.
void TdxNumberFormatEditor::EndUpdate() {
  FControl->EndUpdate();
  --FUpdateCount;
}

void TdxNumberFormatEditor::ContentChanged() {
  if (FUpdateCount == 0 && FOnContentChanged) FOnContentChanged();
}

// Returning true swallows the key before the control sees it; with no callback, or one that
// declines, the control handles it as usual.
bool TdxNumberFormatEditor::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AEvent->type() == QEvent::KeyPress && FOnKeyDown && FOnKeyDown(static_cast<QKeyEvent&>(*AEvent))) return true;
  return QWidget::eventFilter(AWatched, AEvent);
}
