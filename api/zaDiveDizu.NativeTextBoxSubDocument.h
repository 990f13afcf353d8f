#pragma once

// A text box's own story: everything a story offers except shapes, which a text box
// cannot hold.

#include "api/zaDiveDizu.NativeSubDocument.h"

class TdxNativeTextBoxSubDocument : public TdxNativeSubDocument {
public:
  // Both raise "Shape can't be inserted into TextBox.Document." before anything changes.
  TdxApiRef<IzaDiveDizuShape> InsertTextBox(const IzaDiveDizuDocumentPosition* APos) override;
  TdxApiRef<IzaDiveDizuShape> InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                            const TdxSmartImage* AImage) override;

protected:
  friend class TdxNativeSubDocument;
  using TdxNativeSubDocument::TdxNativeSubDocument;
};
