#pragma once

// The boxes a paragraph keeps between layouts, so that an unchanged paragraph is
// not cut again.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

// The boxes the character formatter cut from one paragraph, reused while the
// paragraph is unchanged. A paragraph holding a layout-dependent box (a page
// number) is never valid, so it is cut again at every layout.
class TdxParagraphBoxCollection : public TdxSimpleParagraphBoxCollection {
public:
  // The paragraph's cache, installed on first use.
  static TdxParagraphBoxCollection& Of(TdxSimpleParagraph& AParagraph);

  bool GetIsValid() const override {
    return !FContainsLayoutDependentBox && TdxSimpleParagraphBoxCollection::GetIsValid();
  }
  virtual void Add(TdxBox* ABox);
  void Clear() override;
  bool ContainsFloatingObjectAnchorBox() const override { return FContainsFloatingObjectAnchorBox; }
  void InvalidateBoxes() override;
  void OffsetRunIndices(int32_t ADelta) override;

  int32_t GetCount() const { return FBoxCollection.GetCount(); }
  TdxBox* GetItem(int32_t AIndex) const { return FBoxCollection.GetItem(AIndex); }
  const TdxBoxCollection& Boxes() const { return FBoxCollection; }
  // The box with the info's start and end, or none.
  TdxBox* GetBox(const TdxBoxInfo& ABoxInfo) const;
  bool ContainsLayoutDependentBox() const { return FContainsLayoutDependentBox; }
  TdxNumberingListBox* NumberingListBox() const;
  void SetNumberingListBox(TdxNumberingListBox* AValue);

private:
  TdxBoxCollection FBoxCollection;
  bool FContainsLayoutDependentBox = false;
  bool FContainsFloatingObjectAnchorBox = false;
  TdxReference<TdxBox> FNumberingListBox;
};
