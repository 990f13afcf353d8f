#pragma once

// The read-only object view of the laid-out document: one element per object of the
// layout tree, built lazily by its parent's collections and kept until its page goes.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

class IzaDiveDizuDocument;
class IzaDiveDizuDocumentLayoutProvider;
class TdxTableViewInfo;
class TdxTableRowViewInfoBase;
class TdxTableCellViewInfo;
class TdxBorderInfo;
class TdxParagraph;
class TdxParagraphFrameBox;
class TdxOfficeImageReference;
class TdxFloatingObjectAnchorRun;
class TzaDiveDizuLayoutVisitor;
class TzaDiveDizuLayoutElementBase;

enum class TzaDiveDizuLayoutType : uint8_t {
  Page = 0,
  PageArea = 1,
  Column = 2,
  Comment = 3,
  Header = 4,
  Footer = 5,
  TextBox = 6,
  FloatingPicture = 7,
  Table = 8,
  TableRow = 9,
  TableCell = 10,
  Row = 11,
  PlainTextBox = 12,
  SpecialTextBox = 13,
  InlinePictureBox = 14,
  FloatingObjectAnchorBox = 15,
  SpaceBox = 16,
  ParagraphMarkBox = 17,
  SectionBreakBox = 18,
  LineBreakBox = 19,
  PageBreakBox = 20,
  ColumnBreakBox = 21,
  HyphenBox = 22,
  TabSpaceBox = 23,
  NumberingListMarkBox = 24,
  NumberingListWithSeparatorBox = 25,
  UnderlineBox = 26,
  StrikeoutBox = 27,
  ErrorBox = 28,
  HighlightAreaBox = 29,
  FieldHighlightAreaBox = 30,
  RangePermissionHighlightAreaBox = 31,
  BookmarkStartBox = 32,
  BookmarkEndBox = 33,
  RangePermissionStartBox = 34,
  RangePermissionEndBox = 35,
  CommentHighlightAreaBox = 36,
  CommentStartBox = 37,
  CommentEndBox = 38,
  HiddenTextUnderlineBox = 39,
  LineNumberBox = 40,
  PageNumberBox = 41,
  CharacterBox = 42,
  Frame = 43,
  ParagraphFrameBox = 44
};

// Positions FStart to FEnd of a story, both included.
class TzaDiveDizuFixedRange {
public:
  TzaDiveDizuFixedRange(int32_t AStart, int32_t ALength)
      : FStart(AStart), FEnd(AStart + ALength - 1), FLength(ALength) {}
  int32_t Start() const { return FStart; }
  int32_t End() const { return FEnd; }
  int32_t Length() const { return FLength; }
  bool Contains(const TzaDiveDizuFixedRange& ARange) const { return ARange.FStart >= FStart && ARange.FEnd <= FEnd; }
  bool Contains(int32_t APosition) const { return APosition >= FStart && APosition <= FEnd; }
  // This range's start or end lies inside ARange, or this range holds ARange.
  bool Intersect(const TzaDiveDizuFixedRange& ARange) const {
    return ARange.Contains(FStart) || ARange.Contains(FEnd) || Contains(ARange);
  }
  // False for none.
  bool Equals(const TzaDiveDizuFixedRange* AObj) const {
    return AObj && AObj->FStart == FStart && AObj->FLength == FLength;
  }
  std::u16string ToString() const;

private:
  int32_t FStart;
  int32_t FEnd;
  int32_t FLength;
};

struct TzaDiveDizuLayoutBorder {
  TdxAlphaColor FColor = 0;
  TdxBorderLineStyle FStyle = TdxBorderLineStyle::None;
  int32_t FThickness = 0;
};

struct TzaDiveDizuBorders {
  TzaDiveDizuLayoutBorder FLeft;
  TzaDiveDizuLayoutBorder FRight;
  TzaDiveDizuLayoutBorder FTop;
  TzaDiveDizuLayoutBorder FBottom;
};

// ---- interfaces --------------------------------------------------------------------
// Elements are owned by their collections: an interface pointer does not keep one alive.

class IzaDiveDizuLayoutElement {
public:
  virtual ~IzaDiveDizuLayoutElement() = default;
  virtual TzaDiveDizuLayoutType GetType() const = 0;
  // Always answered from the wrapped layout object.
  virtual TdxRect GetBounds() const = 0;
  // None for a page.
  virtual IzaDiveDizuLayoutElement* GetParent() const = 0;
  virtual TzaDiveDizuLayoutElementBase* GetAsObject() = 0;
  virtual void Accept(TzaDiveDizuLayoutVisitor& AVisitor) = 0;
  // This element's cached bounds with the origin at AElement's top-left corner.
  virtual TdxRect GetRelativeBounds(const IzaDiveDizuLayoutElement& AElement) = 0;

  // The nearest ancestor of exactly class T (not a descendant class); none when there is none.
  template <class T>
  T* GetParentByType() const;
  // The nearest ancestor that supports TIntf; none when there is none.
  template <class TIntf>
  TIntf* GetParentByIntf() const {
    for (IzaDiveDizuLayoutElement* parent = GetParent(); parent; parent = parent->GetParent())
      if (auto* result = dynamic_cast<TIntf*>(parent)) return result;
    return nullptr;
  }
};

class IzaDiveDizuRangedLayoutElement : public virtual IzaDiveDizuLayoutElement {
public:
  virtual const TzaDiveDizuFixedRange& GetRange() = 0;
};

// The story whose positions the element's descendants show.
class IdxPieceTableContainer {
public:
  virtual ~IdxPieceTableContainer() = default;
  virtual TdxCustomPieceTable* GetPieceTable() = 0;
};

class TzaDiveDizuParagraphFrameBoxCollection;

// The paragraph frames drawn with a container's rows.
class IzaDiveDizuParagraphFrameContainer {
public:
  virtual ~IzaDiveDizuParagraphFrameContainer() = default;
  virtual TzaDiveDizuParagraphFrameBoxCollection& GetParagraphFrames() = 0;
};

// ---- elements ---------------------------------------------------------------------

class TzaDiveDizuLayoutElementBase : public virtual IzaDiveDizuLayoutElement {
public:
  explicit TzaDiveDizuLayoutElementBase(IzaDiveDizuLayoutElement* AParent) : FParent(AParent) {}
  TzaDiveDizuLayoutElementBase(const TzaDiveDizuLayoutElementBase&) = delete;
  TzaDiveDizuLayoutElementBase& operator=(const TzaDiveDizuLayoutElementBase&) = delete;

  IzaDiveDizuLayoutElement* GetParent() const override { return FParent; }
  TzaDiveDizuLayoutElementBase* GetAsObject() override { return this; }
  TdxRect GetRelativeBounds(const IzaDiveDizuLayoutElement& AElement) override;
  // The bounds cache: filled from GetBounds while it is the all-zero rectangle.
  TdxRect InternalGetBounds();
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

  // The story of this element, or of its nearest ancestor that has one.
  TdxCustomPieceTable* GetContainerPieceTable();

private:
  IzaDiveDizuLayoutElement* FParent;
  TdxRect FBounds;
};

template <class T>
T* IzaDiveDizuLayoutElement::GetParentByType() const {
  for (IzaDiveDizuLayoutElement* parent = GetParent(); parent; parent = parent->GetParent()) {
    TzaDiveDizuLayoutElementBase* object = parent->GetAsObject();
    if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
  }
  return nullptr;
}

class TzaDiveDizuRangedLayoutElementBase : public TzaDiveDizuLayoutElementBase, public IzaDiveDizuRangedLayoutElement {
public:
  using TzaDiveDizuLayoutElementBase::TzaDiveDizuLayoutElementBase;
  // Made on first use and kept.
  const TzaDiveDizuFixedRange& GetRange() override;

protected:
  virtual TzaDiveDizuFixedRange CreateRange() = 0;

private:
  std::unique_ptr<TzaDiveDizuFixedRange> FRange;
};

// ---- collections --------------------------------------------------------------------

class TzaDiveDizuLayoutElementCollection {
public:
  virtual ~TzaDiveDizuLayoutElementCollection() = default;
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  bool IsEmpty() const { return FItems.empty(); }
  TzaDiveDizuLayoutElementBase* GetElement(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  void Delete(int32_t AIndex) { FItems.erase(FItems.begin() + AIndex); }

protected:
  void AddElement(std::unique_ptr<TzaDiveDizuLayoutElementBase> AItem) { FItems.push_back(std::move(AItem)); }

private:
  std::vector<std::unique_ptr<TzaDiveDizuLayoutElementBase>> FItems;
};

template <class T>
class TzaDiveDizuObjectLayoutElementCollection : public TzaDiveDizuLayoutElementCollection {
public:
  T* GetItem(int32_t AIndex) const { return static_cast<T*>(GetElement(AIndex)); }
  T* First() const { return IsEmpty() ? nullptr : GetItem(0); }
  T* Last() const { return IsEmpty() ? nullptr : GetItem(GetCount() - 1); }
  template <class U>
  U* Add(std::unique_ptr<U> AItem) {
    U* item = AItem.get();
    AddElement(std::move(AItem));
    return item;
  }
};

class TzaDiveDizuLayoutPage;
class TzaDiveDizuLayoutPageArea;
class TzaDiveDizuLayoutColumn;
class TzaDiveDizuLayoutRow;
class TzaDiveDizuBox;
class TzaDiveDizuLayoutTable;
class TzaDiveDizuLayoutTableRow;
class TzaDiveDizuLayoutTableCell;
class TzaDiveDizuLineNumberBox;
class TzaDiveDizuLayoutFloatingObject;
class TzaDiveDizuLayoutComment;
class TzaDiveDizuUnderlineBox;
class TzaDiveDizuStrikeoutBox;
class TzaDiveDizuErrorBox;
class TzaDiveDizuHighlightAreaBox;
class TzaDiveDizuFieldHighlightAreaBox;
class TzaDiveDizuRangePermissionHighlightAreaBox;
class TzaDiveDizuCommentHighlightAreaBox;
class TzaDiveDizuBookmarkBox;
class TzaDiveDizuRangePermissionBox;
class TzaDiveDizuCommentBox;
class TzaDiveDizuHiddenTextUnderlineBox;
class TzaDiveDizuParagraphFrameBox;
class TzaDiveDizuLayoutFrame;

class TzaDiveDizuLayoutPageCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutPage> {};
class TzaDiveDizuLayoutPageAreaCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutPageArea> {
};
class TzaDiveDizuLayoutColumnCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutColumn> {};
class TzaDiveDizuLayoutRowCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutRow> {};
class TzaDiveDizuBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuBox> {};
class TzaDiveDizuLayoutTableCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutTable> {};
class TzaDiveDizuLayoutTableRowCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutTableRow> {
};
class TzaDiveDizuLayoutTableCellCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutTableCell> {};
class TzaDiveDizuLineNumberBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLineNumberBox> {};
class TzaDiveDizuLayoutFloatingObjectCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutFloatingObject> {};
class TzaDiveDizuLayoutCommentCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutComment> {};
class TzaDiveDizuUnderlineBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuUnderlineBox> {};
class TzaDiveDizuStrikeoutBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuStrikeoutBox> {};
class TzaDiveDizuErrorBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuErrorBox> {};
class TzaDiveDizuHighlightAreaCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuHighlightAreaBox> {};
class TzaDiveDizuFieldHighlightAreaCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuFieldHighlightAreaBox> {};
class TzaDiveDizuRangePermissionHighlightAreaCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuRangePermissionHighlightAreaBox> {};
class TzaDiveDizuCommentHighlightAreaCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuCommentHighlightAreaBox> {};
class TzaDiveDizuBookmarkBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuBookmarkBox> {};
class TzaDiveDizuRangePermissionBoxCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuRangePermissionBox> {};
class TzaDiveDizuCommentBoxCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuCommentBox> {};
class TzaDiveDizuHiddenTextUnderlineBoxCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuHiddenTextUnderlineBox> {};
class TzaDiveDizuParagraphFrameBoxCollection
    : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuParagraphFrameBox> {};

// ---- boxes of a row ------------------------------------------------------------------

class TzaDiveDizuBox : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuBox(IzaDiveDizuLayoutElement* AParent, TdxBox& ABox, TzaDiveDizuLayoutType AType)
      : TzaDiveDizuRangedLayoutElementBase(AParent), FBox(&ABox), FType(AType) {}
  TzaDiveDizuLayoutType GetType() const override { return FType; }
  TdxRect GetBounds() const override { return FBox->Bounds(); }
  TdxBox& ModelBox() const { return *FBox.Get(); }

protected:
  // From the box's start and end formatter positions in the container's story.
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxReference<TdxBox> FBox;
  TzaDiveDizuLayoutType FType;
};

// Text and the marks that stand for characters: words, spaces, tabs, breaks, marks.
class TzaDiveDizuPlainTextBox : public TzaDiveDizuBox {
public:
  using TzaDiveDizuBox::TzaDiveDizuBox;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // Read once from the container's story.
  const std::u16string& Text();
  void SetText(const std::u16string& AValue) {
    FText = AValue;
    FHasText = true;
  }

private:
  std::u16string FText;
  bool FHasText = false;
};

class TzaDiveDizuInlinePictureBox : public TzaDiveDizuBox {
public:
  TzaDiveDizuInlinePictureBox(IzaDiveDizuLayoutElement* AParent, TdxBox& ABox)
      : TzaDiveDizuBox(AParent, ABox, TzaDiveDizuLayoutType::InlinePictureBox) {}
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The picture run's image, read once; the document's image cache owns it.
  TdxOfficeImageReference* Image();

private:
  TdxOfficeImageReference* FImage = nullptr;
};

// Where a floating object is anchored: the paragraph's anchor box placed at the top-left
// corner of the row box it stands before.
class TzaDiveDizuFloatingObjectAnchorBox : public TzaDiveDizuBox {
public:
  TzaDiveDizuFloatingObjectAnchorBox(IzaDiveDizuLayoutElement* AParent, TdxFloatingObjectAnchorBox& ABox,
                                     const TdxRect& ABounds)
      : TzaDiveDizuBox(AParent, ABox, TzaDiveDizuLayoutType::FloatingObjectAnchorBox), FBounds(ABounds) {}
  TdxRect GetBounds() const override { return FBounds; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The object on this page anchored here, looked up once; none when it is on another page.
  TzaDiveDizuLayoutFloatingObject* FloatingObjectBox();

private:
  TzaDiveDizuLayoutFloatingObject* FFloatingObjectBox = nullptr;
  bool FFloatingObjectBoxFound = false;
  TdxRect FBounds;
};

// The list number in front of a numbered paragraph's first row.
class TzaDiveDizuNumberingListMarkBox : public TzaDiveDizuLayoutElementBase {
public:
  TzaDiveDizuNumberingListMarkBox(IzaDiveDizuLayoutElement* AParent, TdxNumberingListBox& ABox)
      : TzaDiveDizuLayoutElementBase(AParent), FBox(&ABox) {}
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::NumberingListMarkBox; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  std::u16string Text() const;
  // The paragraph's list and level, read once.
  int32_t ListIndex();
  int32_t ListLevel();
  TdxNumberingListBox& ModelBox() const { return *FBox; }

protected:
  TdxParagraph* Paragraph();

private:
  TdxNumberingListBox* FBox;
  int32_t FListIndex = -1;
  int32_t FListLevel = -1;
};

class TzaDiveDizuNumberingListWithSeparatorBox : public TzaDiveDizuNumberingListMarkBox {
public:
  TzaDiveDizuNumberingListWithSeparatorBox(IzaDiveDizuLayoutElement* AParent, TdxNumberingListBoxWithSeparator& ABox);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::NumberingListWithSeparatorBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // A tab or a space box carrying the level's separator, with the list box's top and height.
  TzaDiveDizuPlainTextBox& Separator();

private:
  std::unique_ptr<TzaDiveDizuPlainTextBox> FSeparator;
};

// Underlines, strikeouts and spelling marks: the boxes from the start anchor on.
class TzaDiveDizuUnderlineBox : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuUnderlineBox(TzaDiveDizuLayoutRow& AParent, TdxUnderlineBox& AModelBox);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::UnderlineBox; }
  TdxRect GetBounds() const override { return FModelBox->ClipBounds(); }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  int32_t Thickness() const { return FModelBox->UnderlineThickness(); }
  TdxUnderlineBox& ModelBox() const { return *FModelBox.Get(); }

protected:
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxReference<TdxUnderlineBox> FModelBox;
};

class TzaDiveDizuStrikeoutBox : public TzaDiveDizuUnderlineBox {
public:
  using TzaDiveDizuUnderlineBox::TzaDiveDizuUnderlineBox;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::StrikeoutBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuErrorBox : public TzaDiveDizuUnderlineBox {
public:
  using TzaDiveDizuUnderlineBox::TzaDiveDizuUnderlineBox;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::ErrorBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

// The elements whose range runs between the row boxes at their left and right edges.
class TzaDiveDizuRowSpanBox : public TzaDiveDizuRangedLayoutElementBase {
public:
  explicit TzaDiveDizuRowSpanBox(TzaDiveDizuLayoutRow& AParent);

protected:
  // (0, 0) when no row box starts at the left edge and none ends at the right edge.
  TzaDiveDizuFixedRange CreateRange() override;
  TzaDiveDizuLayoutRow& Row() const { return *FRow; }

private:
  TzaDiveDizuLayoutRow* FRow;
};

class TzaDiveDizuHighlightAreaBox : public TzaDiveDizuRowSpanBox {
public:
  TzaDiveDizuHighlightAreaBox(TzaDiveDizuLayoutRow& AParent, const TdxHighlightArea& AModelBox)
      : TzaDiveDizuRowSpanBox(AParent), FModelBox(AModelBox) {}
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::HighlightAreaBox; }
  TdxRect GetBounds() const override { return FModelBox.FBounds; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxAlphaColor Color() const { return FModelBox.FColor; }

private:
  TdxHighlightArea FModelBox;
};

class TzaDiveDizuFieldHighlightAreaBox : public TzaDiveDizuHighlightAreaBox {
public:
  using TzaDiveDizuHighlightAreaBox::TzaDiveDizuHighlightAreaBox;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::FieldHighlightAreaBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuRangePermissionHighlightAreaBox : public TzaDiveDizuHighlightAreaBox {
public:
  using TzaDiveDizuHighlightAreaBox::TzaDiveDizuHighlightAreaBox;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::RangePermissionHighlightAreaBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuCommentHighlightAreaBox : public TzaDiveDizuHighlightAreaBox {
public:
  using TzaDiveDizuHighlightAreaBox::TzaDiveDizuHighlightAreaBox;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::CommentHighlightAreaBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuHiddenTextUnderlineBox : public TzaDiveDizuRowSpanBox {
public:
  TzaDiveDizuHiddenTextUnderlineBox(TzaDiveDizuLayoutRow& AParent, const TdxHiddenTextUnderlineBox& AModelBox)
      : TzaDiveDizuRowSpanBox(AParent), FModelBox(&AModelBox) {}
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::HiddenTextUnderlineBox; }
  // A zero-height line at the row's baseline plus the box's bottom offset.
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;

private:
  const TdxHiddenTextUnderlineBox* FModelBox;
};

// Bookmark marks: a zero-size rectangle at the mark's x on the row's top.
class TzaDiveDizuBookmarkBox : public TzaDiveDizuLayoutElementBase {
public:
  TzaDiveDizuBookmarkBox(TzaDiveDizuLayoutRow& AParent, TdxVisitableDocumentIntervalBox& AModelBox,
                         TzaDiveDizuLayoutType AType);
  TzaDiveDizuLayoutType GetType() const override { return FType; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxVisitableDocumentIntervalBox& ModelBox() const { return *FModelBox; }

private:
  TzaDiveDizuLayoutRow* FRow;
  TdxVisitableDocumentIntervalBox* FModelBox;
  TzaDiveDizuLayoutType FType;
};

class TzaDiveDizuRangePermissionBox : public TzaDiveDizuBookmarkBox {
public:
  using TzaDiveDizuBookmarkBox::TzaDiveDizuBookmarkBox;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuCommentBox : public TzaDiveDizuBookmarkBox {
public:
  using TzaDiveDizuBookmarkBox::TzaDiveDizuBookmarkBox;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

// The lists drawn over or under a row, each built on first read from the model row's.
class TzaDiveDizuRowExtendedBoxes {
public:
  explicit TzaDiveDizuRowExtendedBoxes(TzaDiveDizuLayoutRow& AParent) : FParent(&AParent) {}
  TzaDiveDizuUnderlineBoxCollection& Underlines();
  TzaDiveDizuStrikeoutBoxCollection& Strikeouts();
  TzaDiveDizuErrorBoxCollection& Errors();
  TzaDiveDizuHighlightAreaCollection& HighlightAreas();
  TzaDiveDizuFieldHighlightAreaCollection& FieldHighlightAreas();
  TzaDiveDizuRangePermissionHighlightAreaCollection& RangePermissionHighlightAreas();
  TzaDiveDizuCommentHighlightAreaCollection& CommentHighlightAreas();
  TzaDiveDizuBookmarkBoxCollection& BookmarkBoxes();
  TzaDiveDizuRangePermissionBoxCollection& RangePermissionBoxes();
  // Always empty: comments are not shown.
  TzaDiveDizuCommentBoxCollection& CommentBoxes();
  TzaDiveDizuHiddenTextUnderlineBoxCollection& HiddenTextUnderlineBoxes();

private:
  TdxRow& ModelRow() const;

  TzaDiveDizuLayoutRow* FParent;
  std::unique_ptr<TzaDiveDizuUnderlineBoxCollection> FUnderlines;
  std::unique_ptr<TzaDiveDizuStrikeoutBoxCollection> FStrikeouts;
  std::unique_ptr<TzaDiveDizuErrorBoxCollection> FErrors;
  std::unique_ptr<TzaDiveDizuHighlightAreaCollection> FHighlightAreas;
  std::unique_ptr<TzaDiveDizuFieldHighlightAreaCollection> FFieldHighlightAreas;
  std::unique_ptr<TzaDiveDizuRangePermissionHighlightAreaCollection> FRangePermissionHighlightAreas;
  std::unique_ptr<TzaDiveDizuCommentHighlightAreaCollection> FCommentHighlightAreas;
  std::unique_ptr<TzaDiveDizuBookmarkBoxCollection> FBookmarkBoxes;
  std::unique_ptr<TzaDiveDizuRangePermissionBoxCollection> FRangePermissionBoxes;
  std::unique_ptr<TzaDiveDizuCommentBoxCollection> FCommentBoxes;
  std::unique_ptr<TzaDiveDizuHiddenTextUnderlineBoxCollection> FHiddenTextUnderlineBoxes;
};

// ---- rows, columns, tables ----------------------------------------------------------------

class TzaDiveDizuLayoutRow : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuLayoutRow(IzaDiveDizuLayoutElement* AParent, TdxRow& ARow);
  ~TzaDiveDizuLayoutRow() override;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Row; }
  TdxRect GetBounds() const override { return FRow->Bounds(); }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TzaDiveDizuBoxCollection& Boxes();
  TzaDiveDizuRowExtendedBoxes& ExtendedBoxes() { return *FExtendedBoxes; }
  // None unless the row starts with a list number.
  TzaDiveDizuNumberingListMarkBox* NumberingListBox() const { return FNumberingListBox.get(); }
  TdxRow& ModelRow() const { return *FRow.Get(); }

protected:
  // The first box's start to the last box's end.
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxReference<TdxRow> FRow;
  std::unique_ptr<TzaDiveDizuBoxCollection> FBoxes;
  std::unique_ptr<TzaDiveDizuRowExtendedBoxes> FExtendedBoxes;
  std::unique_ptr<TzaDiveDizuNumberingListMarkBox> FNumberingListBox;
};

class TzaDiveDizuLineNumberBox : public TzaDiveDizuLayoutElementBase {
public:
  TzaDiveDizuLineNumberBox(TzaDiveDizuLayoutColumn& AParent, TdxLineNumberBox& AModelBox);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::LineNumberBox; }
  TdxRect GetBounds() const override { return FModelBox->Bounds(); }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  std::u16string Text();
  TdxLineNumberBox& ModelBox() const { return *FModelBox.Get(); }
  // The column's row that the number stands beside, looked up once.
  TzaDiveDizuLayoutRow* Row();

private:
  TzaDiveDizuLayoutColumn* FColumn;
  TdxReference<TdxLineNumberBox> FModelBox;
  TzaDiveDizuLayoutRow* FRow = nullptr;
};

class TzaDiveDizuLayoutTable : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuLayoutTable(IzaDiveDizuLayoutElement* AParent, TdxTableViewInfo& ATable);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Table; }
  // From the first cell's top-left corner to the last cell's bottom-right one.
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TzaDiveDizuLayoutTableRowCollection& TableRows();
  const TzaDiveDizuBorders& Borders() const { return FBorders; }
  TdxTableViewInfo& ModelTable() const { return *FTable; }

protected:
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxTableViewInfo* FTable;
  std::unique_ptr<TzaDiveDizuLayoutTableRowCollection> FTableRows;
  TzaDiveDizuBorders FBorders;
};

class TzaDiveDizuLayoutTableRow : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuLayoutTableRow(TzaDiveDizuLayoutTable& AParent, TdxTableRowViewInfoBase& ARow)
      : TzaDiveDizuRangedLayoutElementBase(&AParent), FModelTableRow(&ARow) {}
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::TableRow; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The cells that begin in this row: a vertical merge is listed where it starts.
  TzaDiveDizuLayoutTableCellCollection& TableCells();

protected:
  // (0, 0) for a row without cells of its own.
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxTableRowViewInfoBase* FModelTableRow;
  std::unique_ptr<TzaDiveDizuLayoutTableCellCollection> FTableCells;
};

class TzaDiveDizuLayoutTableCell : public TzaDiveDizuRangedLayoutElementBase {
public:
  TzaDiveDizuLayoutTableCell(TzaDiveDizuLayoutTableRow& AParent, TdxTableCellViewInfo& ACell);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::TableCell; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The cell's own text rows: rows of nested tables are left out.
  TzaDiveDizuLayoutRowCollection& Rows();
  TzaDiveDizuLayoutTableCollection& NestedTables();
  const TzaDiveDizuBorders& Borders() const { return FBorders; }
  TdxTableCellViewInfo& ModelCell() const { return *FTableCell; }

protected:
  // The first run of the start paragraph to the last run of the end paragraph.
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxTableCellViewInfo* FTableCell;
  std::unique_ptr<TzaDiveDizuLayoutRowCollection> FRows;
  std::unique_ptr<TzaDiveDizuLayoutTableCollection> FNestedTables;
  TzaDiveDizuBorders FBorders;
};

class TzaDiveDizuLayoutColumn : public TzaDiveDizuRangedLayoutElementBase, public IzaDiveDizuParagraphFrameContainer {
public:
  TzaDiveDizuLayoutColumn(IzaDiveDizuLayoutElement* AParent, TdxColumn& AColumn)
      : TzaDiveDizuRangedLayoutElementBase(AParent), FColumn(&AColumn) {}
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Column; }
  TdxRect GetBounds() const override { return FColumn->Bounds(); }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The rows outside tables, in order.
  TzaDiveDizuLayoutRowCollection& Rows();
  // Top-level tables only.
  TzaDiveDizuLayoutTableCollection& Tables();
  // Empty unless the column belongs to a main page area.
  TzaDiveDizuLineNumberBoxCollection& LineNumbers();
  TzaDiveDizuParagraphFrameBoxCollection& GetParagraphFrames() override;
  TdxColumn& ModelColumn() const { return *FColumn; }

protected:
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxColumn* FColumn;
  std::unique_ptr<TzaDiveDizuLayoutRowCollection> FRows;
  std::unique_ptr<TzaDiveDizuLayoutTableCollection> FTables;
  std::unique_ptr<TzaDiveDizuLineNumberBoxCollection> FLineNumbers;
  std::unique_ptr<TzaDiveDizuParagraphFrameBoxCollection> FParagraphFrames;
};

// ---- areas -------------------------------------------------------------------------------

class TzaDiveDizuLayoutPageAreaBase : public TzaDiveDizuRangedLayoutElementBase, public IdxPieceTableContainer {
public:
  TzaDiveDizuLayoutPageAreaBase(TzaDiveDizuLayoutPage& AParent, TdxPageArea& AArea);
  TdxRect GetBounds() const override { return FModelArea->Bounds(); }
  TdxCustomPieceTable* GetPieceTable() override { return FModelArea->GetPieceTable(); }
  TzaDiveDizuLayoutColumnCollection& Columns();
  TdxPageArea& ModelArea() const { return *FModelArea.Get(); }

protected:
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxReference<TdxPageArea> FModelArea;
  std::unique_ptr<TzaDiveDizuLayoutColumnCollection> FColumns;
};

class TzaDiveDizuLayoutPageArea : public TzaDiveDizuLayoutPageAreaBase {
public:
  using TzaDiveDizuLayoutPageAreaBase::TzaDiveDizuLayoutPageAreaBase;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::PageArea; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The page's document.
  IzaDiveDizuDocument* GetDocument();
  TdxLineNumberBoxCollection& GetModelLineNumberBoxes() const { return ModelArea().LineNumbers(); }
};

class TzaDiveDizuLayoutHeader : public TzaDiveDizuLayoutPageAreaBase {
public:
  using TzaDiveDizuLayoutPageAreaBase::TzaDiveDizuLayoutPageAreaBase;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Header; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

class TzaDiveDizuLayoutFooter : public TzaDiveDizuLayoutPageAreaBase {
public:
  using TzaDiveDizuLayoutPageAreaBase::TzaDiveDizuLayoutPageAreaBase;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Footer; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
};

// Comments are not shown: no comment element is ever created, and what it would answer
// raises the not-implemented error.
class TzaDiveDizuLayoutComment : public TzaDiveDizuRangedLayoutElementBase, public IdxPieceTableContainer {
public:
  using TzaDiveDizuRangedLayoutElementBase::TzaDiveDizuRangedLayoutElementBase;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Comment; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxCustomPieceTable* GetPieceTable() override;

protected:
  TzaDiveDizuFixedRange CreateRange() override;
};

// The rows, tables and paragraph frames of the first column of an own layout (a text
// box's or a frame's), built on first read with the owner as their parent.
class TzaDiveDizuLaidOutContent {
public:
  explicit TzaDiveDizuLaidOutContent(const TdxDocumentLayout* ALayout);
  ~TzaDiveDizuLaidOutContent();
  TzaDiveDizuLayoutRowCollection& Rows(IzaDiveDizuLayoutElement* AOwner);
  TzaDiveDizuLayoutTableCollection& Tables(IzaDiveDizuLayoutElement* AOwner);
  TzaDiveDizuParagraphFrameBoxCollection& ParagraphFrames(IzaDiveDizuLayoutElement* AOwner);

private:
  TdxColumn* FColumn;
  std::unique_ptr<TzaDiveDizuLayoutRowCollection> FRows;
  std::unique_ptr<TzaDiveDizuLayoutTableCollection> FTables;
  std::unique_ptr<TzaDiveDizuParagraphFrameBoxCollection> FParagraphFrames;
};

// ---- floating objects ------------------------------------------------------------------

class TzaDiveDizuLayoutFloatingObject : public TzaDiveDizuLayoutElementBase {
public:
  static constexpr int32_t UnitsPerDegree = 60000;

  TzaDiveDizuLayoutFloatingObject(TzaDiveDizuLayoutPage& AParent, TdxFloatingObjectBox& AFloatingObject);
  TdxRect GetBounds() const override { return FFloatingObject->GetActualSizeBounds(); }
  TdxFloatingObjectAnchorRun* AnchorRun();
  // In degrees.
  float RotationAngle();
  TdxRect ContentBounds() const { return FFloatingObject->ContentBounds(); }
  // The corners top-left, top-right, bottom-right, bottom-left of the cached bounds (of
  // the content bounds), turned by the shape's rotation about the origin.
  std::array<TdxPoint, 4> Coordinates();
  std::array<TdxPoint, 4> ContentCoordinates();
  TdxFloatingObjectBox& ModelBox() const { return *FFloatingObject.Get(); }
  // The anchor box of this object's anchor run on the same page, looked up once; none
  // when the anchor is on another page.
  TzaDiveDizuFloatingObjectAnchorBox* AnchorBox();

private:
  // The shape's rotation in degrees, by the document's unit converter.
  float RotationInDegrees();
  static std::array<TdxPoint, 4> RotatedCorners(const TdxRect& ABounds, float ADegrees);

  TdxReference<TdxFloatingObjectBox> FFloatingObject;
  TdxFloatingObjectAnchorRun* FAnchorRun = nullptr;
  TzaDiveDizuFloatingObjectAnchorBox* FAnchorBox = nullptr;
  bool FAnchorBoxFound = false;
};

// A floating object with text of its own: its rows and tables come from the box's own layout.
class TzaDiveDizuLayoutTextBox : public TzaDiveDizuLayoutFloatingObject,
                                 public IzaDiveDizuParagraphFrameContainer,
                                 public IdxPieceTableContainer,
                                 public IzaDiveDizuRangedLayoutElement {
public:
  using TzaDiveDizuLayoutFloatingObject::TzaDiveDizuLayoutFloatingObject;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::TextBox; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxCustomPieceTable* GetPieceTable() override;
  const TzaDiveDizuFixedRange& GetRange() override;
  TzaDiveDizuLayoutRowCollection& Rows() { return FContent.Rows(this); }
  TzaDiveDizuLayoutTableCollection& Tables() { return FContent.Tables(this); }
  TzaDiveDizuParagraphFrameBoxCollection& GetParagraphFrames() override { return FContent.ParagraphFrames(this); }

private:
  TzaDiveDizuLaidOutContent FContent{ModelBox().DocumentLayout()};
  std::unique_ptr<TzaDiveDizuFixedRange> FRange;
};

class TzaDiveDizuLayoutFloatingPicture : public TzaDiveDizuLayoutFloatingObject {
public:
  using TzaDiveDizuLayoutFloatingObject::TzaDiveDizuLayoutFloatingObject;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::FloatingPicture; }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  // The anchor run's picture, read once; none for a shape without one.
  TdxOfficeImageReference* Image();

private:
  TdxOfficeImageReference* FImage = nullptr;
};

// ---- frames ------------------------------------------------------------------------------

// A paragraph frame of the page with the text laid out in its own layout.
class TzaDiveDizuLayoutFrame : public TzaDiveDizuRangedLayoutElementBase,
                               public IdxPieceTableContainer,
                               public IzaDiveDizuParagraphFrameContainer {
public:
  TzaDiveDizuLayoutFrame(TzaDiveDizuLayoutPage& AParent, TdxParagraphFrameBox& AModelBox);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Frame; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxCustomPieceTable* GetPieceTable() override;
  TzaDiveDizuLayoutRowCollection& Rows() { return FContent.Rows(this); }
  TzaDiveDizuLayoutTableCollection& Tables() { return FContent.Tables(this); }
  TzaDiveDizuParagraphFrameBoxCollection& GetParagraphFrames() override { return FContent.ParagraphFrames(this); }
  TdxParagraphFrameBox& ModelBox() const { return *FModelBox.Get(); }

protected:
  TzaDiveDizuFixedRange CreateRange() override;

private:
  TdxReference<TdxParagraphFrameBox> FModelBox;
  TzaDiveDizuLaidOutContent FContent;
};

class TzaDiveDizuLayoutFrameCollection : public TzaDiveDizuObjectLayoutElementCollection<TzaDiveDizuLayoutFrame> {};

// The frame of a paragraph: its borders and background, drawn with the rows of its
// drawing parent (the container, or the cell that holds the paragraph).
class TzaDiveDizuParagraphFrameBox : public TzaDiveDizuLayoutElementBase {
public:
  TzaDiveDizuParagraphFrameBox(IzaDiveDizuLayoutElement* AParent, TdxParagraphFrameBox& AModelBox,
                               IzaDiveDizuLayoutElement* ADrawingParent);
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::ParagraphFrameBox; }
  TdxRect GetBounds() const override;
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;
  TdxAlphaColor BackColor() const { return FBackColor; }
  const TzaDiveDizuBorders& Borders() const { return FBorders; }
  IzaDiveDizuLayoutElement* DrawingParent() const { return FDrawingParent; }
  TdxParagraphFrameBox& ModelBox() const { return *FModelBox.Get(); }

private:
  TzaDiveDizuBorders FBorders;
  TdxAlphaColor FBackColor;
  TdxReference<TdxParagraphFrameBox> FModelBox;
  IzaDiveDizuLayoutElement* FDrawingParent;
};

// ---- the page ------------------------------------------------------------------------------

class TzaDiveDizuLayoutPage : public TzaDiveDizuLayoutElementBase {
public:
  // AProvider, when given, is held for the walks over the page.
  TzaDiveDizuLayoutPage(TdxPage& APage, IzaDiveDizuDocument* ADocument,
                        IzaDiveDizuDocumentLayoutProvider* AProvider = nullptr);
  ~TzaDiveDizuLayoutPage() override;
  TzaDiveDizuLayoutType GetType() const override { return TzaDiveDizuLayoutType::Page; }
  TdxRect GetBounds() const override { return FPage->Bounds(); }
  void Accept(TzaDiveDizuLayoutVisitor& AVisitor) override;

  int32_t Index() const { return FPage->PageIndex(); }
  IzaDiveDizuDocument* GetDocument() const { return FDocument; }
  IzaDiveDizuDocumentLayoutProvider* GetProvider() const { return FProvider; }
  TzaDiveDizuLayoutPageAreaCollection& PageAreas();
  // None when the page has no header (footer).
  TzaDiveDizuLayoutHeader* Header();
  TzaDiveDizuLayoutFooter* Footer();
  // Always empty: comments are not shown.
  TzaDiveDizuLayoutCommentCollection& Comments();
  TzaDiveDizuLayoutFloatingObjectCollection& BackgroundFloatingObjects();
  TzaDiveDizuLayoutFloatingObjectCollection& FloatingObjects();
  TzaDiveDizuLayoutFloatingObjectCollection& ForegroundFloatingObjects();
  // The paragraph frames of the page; empty when it has none.
  TzaDiveDizuLayoutFrameCollection& Frames();
  // The first page area's start to the last one's end.
  const TzaDiveDizuFixedRange& MainContentRange();
  TdxPage& ModelPage() const { return *FPage.Get(); }

private:
  TzaDiveDizuLayoutFloatingObjectCollection& FloatingObjectsOf(
      std::unique_ptr<TzaDiveDizuLayoutFloatingObjectCollection>& ACollection, TdxFloatingObjectBoxList* AModelList);

  TdxReference<TdxPage> FPage;
  IzaDiveDizuDocument* FDocument;
  IzaDiveDizuDocumentLayoutProvider* FProvider;
  std::unique_ptr<TzaDiveDizuLayoutPageAreaCollection> FPageAreas;
  std::unique_ptr<TzaDiveDizuLayoutHeader> FHeader;
  std::unique_ptr<TzaDiveDizuLayoutFooter> FFooter;
  std::unique_ptr<TzaDiveDizuLayoutCommentCollection> FComments;
  std::unique_ptr<TzaDiveDizuLayoutFloatingObjectCollection> FBackgroundFloatingObjects;
  std::unique_ptr<TzaDiveDizuLayoutFloatingObjectCollection> FFloatingObjects;
  std::unique_ptr<TzaDiveDizuLayoutFloatingObjectCollection> FForegroundFloatingObjects;
  std::unique_ptr<TzaDiveDizuFixedRange> FMainContentRange;
  std::unique_ptr<TzaDiveDizuLayoutFrameCollection> FFrames;
};

// The building routines several element classes share.
class TzaDiveDizuDocumentLayoutHelper {
public:
  // The column's rows outside table cells.
  static std::unique_ptr<TzaDiveDizuLayoutRowCollection> CreateLayoutRowCollection(IzaDiveDizuLayoutElement* AParent,
                                                                                   const TdxColumn& AColumn);
  // The column's top-level tables.
  static std::unique_ptr<TzaDiveDizuLayoutTableCollection> CreateLayoutTableCollection(
      IzaDiveDizuLayoutElement* AParent, const TdxTableViewInfoCollection* ATables, bool ATopLevelOnly);
  // 0 for a width of 0; otherwise at least 1 layout unit.
  static int32_t CalculateLayoutBorderThickness(const TdxCustomDocumentModel& ADocumentModel, int32_t AWidth);
  static TzaDiveDizuLayoutBorder CreateBorder(const TdxCustomDocumentModel& ADocumentModel,
                                              const TdxBorderInfo& ABorder);
  // The frames of the column's paragraphs, parent AContainer: a frame whose paragraph is
  // in a table cell is drawn with the cell's rows, one whose row is not there is left out.
  static std::unique_ptr<TzaDiveDizuParagraphFrameBoxCollection> CreateParagraphFrameBoxCollection(
      IzaDiveDizuLayoutElement& AContainer, const TdxColumn& AColumn);
  // Rows and tables of a column, cell, or text box: min of the starts to max of the ends.
  static TzaDiveDizuFixedRange GetRangeForTablesAndRowsContainer(TzaDiveDizuLayoutRowCollection& ARows,
                                                                 TzaDiveDizuLayoutTableCollection& ATables);
};
