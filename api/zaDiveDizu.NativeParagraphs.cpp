#include "api/zaDiveDizu.NativeParagraphs.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxNativeParagraph::TdxNativeParagraph(TdxNativeSubDocument* ADocument, TdxParagraphBase* AParagraph)
    : TdxNativeObjectWrapper(szaDiveDizuExceptionUseDeletedParagraphError), FDocument(ADocument),
      FParagraph(AParagraph) {}

TdxParagraphBase& TdxNativeParagraph::InnerParagraph() const {
  CheckValid();
  return *FParagraph;
}

int32_t TdxNativeParagraph::GetIndex() const { return InnerParagraph().GetIndex(); }

TdxApiRef<IzaDiveDizuDocumentRange> TdxNativeParagraph::GetRange() const {
  const TdxParagraphBase& paragraph = InnerParagraph();
  TdxNativeSubDocument::CheckValid(FDocument);
  return FDocument->CreateRange(paragraph.GetLogPosition(), paragraph.Length());
}
