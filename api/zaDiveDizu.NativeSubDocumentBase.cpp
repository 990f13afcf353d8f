#include "api/zaDiveDizu.NativeSubDocumentBase.h"

#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxNativeSubDocumentBase::TdxNativeSubDocumentBase(TdxPieceTable* APieceTable, TdxInnerDiveDizuDocumentServer* AServer)
    : FPieceTable(APieceTable), FServer(AServer), FControl(dynamic_cast<TdxInnerDiveDizuControl*>(AServer)) {}

TdxDocumentModel* TdxNativeSubDocumentBase::Model() const { return FPieceTable->GetDocumentModel(); }

// Only between Initialize and Finalize and outside the model's updates: never from the
// handlers of the model's events, while collections are built or torn down, or from a
// destructor, where a failed insert could not be reported.
void TdxNativeSubDocumentBase::InsertPendingText() const {
  if (!FControl || !FInsertsPendingText) return;
  const TdxDocumentModel& model = *Model();
  if (!model.IsDestroying() && !model.GetIsUpdateLocked()) FControl->FlushPendingTextInput();
}

TdxPieceTable* TdxNativeSubDocumentBase::GetPieceTable() const {
  InsertPendingText();
  return FPieceTable;
}

TdxDocumentModel* TdxNativeSubDocumentBase::GetDocumentModel() const {
  InsertPendingText();
  return Model();
}

TdxCustomInternalAPI& TdxNativeSubDocumentBase::GetInternalAPI() const { return *GetDocumentModel()->InternalAPI(); }

// A position goes when its last holder lets it go, as late as a destructor: anchors reach
// the model directly.
void TdxNativeSubDocumentBase::RegisterAnchor(TdxDocumentModelPositionAnchor* APos) {
  if (!Model()->IsDestroying()) Model()->InternalAPI()->RegisterAnchor(APos);
}

void TdxNativeSubDocumentBase::UnregisterAnchor(TdxDocumentModelPositionAnchor* APos) {
  if (FIsValid && !Model()->IsDestroying()) Model()->InternalAPI()->UnregisterAnchor(APos);
}

void TdxNativeSubDocumentBase::AfterConstruction() {
  CreateApiObjects();
  Initialize();
}

void TdxNativeSubDocumentBase::Initialize() {
  FIsValid = true;
  DoInitialize();
  SubscribeInternalAPIEvents();
  FInsertsPendingText = true;
}

void TdxNativeSubDocumentBase::Finalize() {
  FInsertsPendingText = false;
  UnsubscribeInternalAPIEvents();
  DoFinalize();
  ++FContentGeneration;
  FIsValid = false;
}

void TdxNativeSubDocumentBase::SubscribeInternalAPIEvents() {
  if (FIsValid) DoSubscribeInternalAPIEvents();
}

void TdxNativeSubDocumentBase::UnsubscribeInternalAPIEvents() {
  if (FIsValid) DoUnsubscribeInternalAPIEvents();
}
