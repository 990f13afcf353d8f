#include "api/zaDiveDizu.NativeSubDocumentBase.h"

#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxDocumentModel* TdxNativeSubDocumentBase::GetDocumentModel() const { return FPieceTable->GetDocumentModel(); }

TdxCustomInternalAPI& TdxNativeSubDocumentBase::GetInternalAPI() const { return *GetDocumentModel()->InternalAPI(); }

void TdxNativeSubDocumentBase::RegisterAnchor(TdxDocumentModelPositionAnchor* APos) {
  if (!GetDocumentModel()->IsDestroying()) GetInternalAPI().RegisterAnchor(APos);
}

void TdxNativeSubDocumentBase::UnregisterAnchor(TdxDocumentModelPositionAnchor* APos) {
  if (FIsValid && !GetDocumentModel()->IsDestroying()) GetInternalAPI().UnregisterAnchor(APos);
}

void TdxNativeSubDocumentBase::AfterConstruction() {
  CreateApiObjects();
  Initialize();
}

void TdxNativeSubDocumentBase::Initialize() {
  FIsValid = true;
  DoInitialize();
  SubscribeInternalAPIEvents();
}

void TdxNativeSubDocumentBase::Finalize() {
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
