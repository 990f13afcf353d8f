#pragma once

// Wrappers of a story's paragraphs and fields, kept by the sub-document in the
// story's order; the members beyond their place come with the formatting objects.

#include "api/zaDiveDizu.NativeCollections.h"

class TdxNativeSubDocument;
class TdxParagraphBase;
class TdxField;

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

class TdxNativeField : public IzaDiveDizuField, public TdxNativeObjectWrapper {
public:
  explicit TdxNativeField(TdxField* AField);
  int32_t GetIndex() const override;

private:
  TdxField* FField;  // the model's
};

using TdxNativeParagraphCollection = TdxNativeWrapperList<IzaDiveDizuParagraph>;
using TdxNativeFieldCollection = TdxNativeWrapperList<IzaDiveDizuField>;
using TdxNativeHyperlinkCollection = TdxNativeWrapperList<IzaDiveDizuHyperlink>;
using TdxNativeTableCollection = TdxNativeWrapperList<IzaDiveDizuTable>;
using TdxNativeBookmarkCollection = TdxNativeWrapperList<IzaDiveDizuBookmark>;
using TdxNativeShapeCollection = TdxNativeWrapperList<IzaDiveDizuShape>;
using TdxNativeDocumentImageCollection = TdxNativeWrapperList<IzaDiveDizuDocumentImage>;
