#pragma once

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"

class TdxDocumentModel;

// What holds a document and brackets its batch updates. The public document
// object it also hands out belongs to the layer above the views.
class IzaDiveDizuDocumentContainer : public IdxBatchUpdatable {};

// The part of a document server that the views and the control options use: the
// document model behind it. The control's document server adds the rest (resolution,
// text, units, loading and saving, and its events). Held as std::shared_ptr.
class IzaDiveDizuDocumentServer : public IzaDiveDizuDocumentContainer {
public:
  // Null while the server has no model.
  virtual TdxDocumentModel* GetDocumentModel() const = 0;
};
