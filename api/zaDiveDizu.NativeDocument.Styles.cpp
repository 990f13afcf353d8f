#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeNumbering.h"
#include "api/zaDiveDizu.NativeStyles.h"

// ---- styles and numbering lists ----

TdxApiRef<IzaDiveDizuAbstractNumberingListCollection> TdxNativeDocument::GetAbstractNumberingLists() {
  if (!FAbstractNumberingLists)
    FAbstractNumberingLists =
        MakeApiRef<IzaDiveDizuAbstractNumberingListCollection>(new TdxNativeAbstractNumberingListCollection(*this));
  return FAbstractNumberingLists;
}

TdxApiRef<IzaDiveDizuCharacterStyleCollection> TdxNativeDocument::GetCharacterStyles() {
  if (!FCharacterStyles) FCharacterStyles = TdxNativeStyleCollections::GetCharacterStyleCollection(*this);
  return FCharacterStyles;
}

TdxApiRef<IzaDiveDizuNumberingListCollection> TdxNativeDocument::GetNumberingLists() {
  if (!FNumberingLists)
    FNumberingLists = MakeApiRef<IzaDiveDizuNumberingListCollection>(new TdxNativeNumberingListCollection(*this));
  return FNumberingLists;
}

TdxApiRef<IzaDiveDizuParagraphStyleCollection> TdxNativeDocument::GetParagraphStyles() {
  if (!FParagraphStyles) FParagraphStyles = TdxNativeStyleCollections::GetParagraphStyleCollection(*this);
  return FParagraphStyles;
}

TdxApiRef<IzaDiveDizuTableStyleCollection> TdxNativeDocument::GetTableStyles() {
  if (!FTableStyles) FTableStyles = TdxNativeStyleCollections::GetTableStyles(*this);
  return FTableStyles;
}

TdxApiRef<IzaDiveDizuTableCellStyleCollection> TdxNativeDocument::GetTableCellStyles() {
  if (!FTableCellStyles) FTableCellStyles = TdxNativeStyleCollections::GetTableCellStyles(*this);
  return FTableCellStyles;
}

// The model's lists of the content that goes are freed with it.
void TdxNativeDocument::InvalidateNumberingLists() {
  if (FNumberingLists) static_cast<TdxNativeNumberingListCollection&>(*FNumberingLists).Invalidate();
  if (FAbstractNumberingLists)
    static_cast<TdxNativeAbstractNumberingListCollection&>(*FAbstractNumberingLists).Invalidate();
}
