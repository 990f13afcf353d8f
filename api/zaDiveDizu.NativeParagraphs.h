#pragma once

// Wrappers of a story's paragraphs, kept by the sub-document in the story's order;
// the members beyond their place come with the formatting objects.

#include "api/zaDiveDizu.NativeCollections.h"

class TdxNativeSubDocument;
class TdxParagraphBase;

class TdxNativeParagraph : public IzaDiveDizuParagraph, public TdxNativeObjectWrapper {
public:
  TdxNativeParagraph(TdxNativeSubDocument* ADocument, TdxParagraphBase* AParagraph);

  int32_t GetIndex() const override;
  TdxApiRef<IzaDiveDizuDocumentRange> GetRange() const override;
  TdxParagraphBase& InnerParagraph() const;

private:
  TdxNativeSubDocument* FDocument;  // not owned
  TdxParagraphBase* FParagraph;     // the model's
};

using TdxNativeParagraphCollection = TdxNativeWrapperList<IzaDiveDizuParagraph>;
using TdxNativeTableCollection = TdxNativeWrapperList<IzaDiveDizuTable>;
