#pragma once

// What every sub-document object of the public API shares: the story and the server
// behind it, the life cycle that builds its collections and subscribes them to the
// model's structure events, and the shared anchor list of the model's positions.
// Every operation reaches the model through GetPieceTable or GetDocumentModel: there the
// characters typed into an editing control and not yet inserted go in first, so that a
// program sees and edits the document the user typed, and what was typed lands at the
// caret before the program's change.

#include "api/zaDiveDizu.NativeApi.h"

class TdxCustomInternalAPI;
class TdxDocumentModel;
class TdxDocumentModelPositionAnchor;
class TdxInnerDiveDizuControl;
class TdxInnerDiveDizuDocumentServer;
class TdxPieceTable;

class TdxNativeSubDocumentBase : public virtual TdxReferencedObject {
public:
  TdxNativeSubDocumentBase(TdxPieceTable* APieceTable, TdxInnerDiveDizuDocumentServer* AServer);

  // Both insert the pending typed text first (above).
  TdxPieceTable* GetPieceTable() const;
  TdxDocumentModel* GetDocumentModel() const;
  // For the wrappers that hold a model object of their own and check their sub-document
  // before they read it.
  void InsertPendingText() const;
  TdxInnerDiveDizuDocumentServer* GetServer() const { return FServer; }
  TdxCustomInternalAPI& GetInternalAPI() const;
  bool IsValid() const { return FIsValid; }
  // Counts finalizations: model objects met before the last one may be freed.
  uint32_t GetContentGeneration() const { return FContentGeneration; }

  // Skipped while the model is being destroyed; unregistering also while this object is invalid.
  void RegisterAnchor(TdxDocumentModelPositionAnchor* APos);
  void UnregisterAnchor(TdxDocumentModelPositionAnchor* APos);

  virtual void UnitsChanged() {}

protected:
  virtual void CreateApiObjects() {}
  virtual void DestroyApiObjects() {}
  virtual void DoInitialize() {}
  virtual void DoFinalize() {}
  virtual void DoSubscribeInternalAPIEvents() {}
  virtual void DoUnsubscribeInternalAPIEvents() {}

  // What the virtual constructor runs once the object stands; the destructor of the
  // class that made the collections runs Finalize and DestroyApiObjects.
  void AfterConstruction();
  void Initialize();
  void Finalize();
  void SubscribeInternalAPIEvents();
  void UnsubscribeInternalAPIEvents();

private:
  TdxDocumentModel* Model() const;

  TdxPieceTable* FPieceTable;               // not owned
  TdxInnerDiveDizuDocumentServer* FServer;  // not owned
  TdxInnerDiveDizuControl* FControl;        // the server as an editing control, else none
  bool FIsValid = false;
  bool FInsertsPendingText = false;
  uint32_t FContentGeneration = 0;
};
