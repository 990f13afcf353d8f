#pragma once

// The shapes a selection takes on the pages: items for a run of characters in a row, a
// whole row, a selected object with its handles and a floating object's anchor mark;
// the hot zones of an object's handles; and what the items read of the view.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

class TdxCustomDocumentModel;
class TdxDocumentLayoutUnitConverter;
class TdxRectangularObjectSelectionLayout;
class TdxRowSelectionLayoutBase;
class TdxFloatingObjectAnchorSelectionLayout;

// An owning list of layout items, in document order.
template <class T>
class TdxLayoutItemCollection {
public:
  T* Add(std::unique_ptr<T> AItem) {
    FItems.push_back(std::move(AItem));
    return FItems.back().get();
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  T* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  T* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }

private:
  std::vector<std::unique_ptr<T>> FItems;
};


// Draws the items; the painter collection picks one per item class.
class IdxSelectionPainter {
public:
  virtual ~IdxSelectionPainter() = default;
  virtual void Draw(TdxRectangularObjectSelectionLayout& AItem) = 0;
  virtual void Draw(TdxRowSelectionLayoutBase& AItem) = 0;
  virtual void Draw(TdxFloatingObjectAnchorSelectionLayout& AItem) = 0;
};

class IdxSelectionLayoutItem {
public:
  virtual ~IdxSelectionLayoutItem() = default;
  virtual void Draw(IdxSelectionPainter& ASelectionPainter) = 0;
  // Recomputes the geometry; false when the item is not usable.
  virtual bool Update() = 0;
  virtual bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) = 0;
  const std::type_info& ClassType() const { return typeid(*this); }
};

using TdxSelectionLayoutItemPtr = std::shared_ptr<IdxSelectionLayoutItem>;

class TdxSelectionLayoutItemList {
public:
  void Add(TdxSelectionLayoutItemPtr AItem) { FItems.push_back(std::move(AItem)); }
  void AddRange(const TdxSelectionLayoutItemList& ARange) {
    FItems.insert(FItems.end(), ARange.FItems.begin(), ARange.FItems.end());
  }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  IdxSelectionLayoutItem* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].get(); }
  IdxSelectionLayoutItem* First() const { return FItems.empty() ? nullptr : FItems.front().get(); }
  IdxSelectionLayoutItem* Last() const { return FItems.empty() ? nullptr : FItems.back().get(); }

private:
  std::vector<TdxSelectionLayoutItemPtr> FItems;
};

// Tells the handles which touch gesture is in progress.
class IdxGestureStateIndicator {
public:
  virtual ~IdxGestureStateIndicator() = default;
  // Touch input: the handles answer over their extended bounds.
  virtual bool UseEnlargedHotZones() const = 0;
};

class TdxRectangularObjectRotationHotZone;
class TdxRectangularObjectResizeHotZoneBase;

// ---- hot zones ----

// What a hot zone tells apart by its class: the painter draws each handle its own way.
class IdxHotZoneVisitor {
public:
  virtual ~IdxHotZoneVisitor() = default;
  virtual void Visit(TdxRectangularObjectRotationHotZone& AHotZone) = 0;
  virtual void Visit(TdxRectangularObjectResizeHotZoneBase& AHotZone) = 0;
};

class TdxHotZone {
public:
  explicit TdxHotZone(IdxGestureStateIndicator* AGestureStateIndicator) : FGestureStateIndicator(AGestureStateIndicator) {}
  virtual ~TdxHotZone() = default;

  virtual void AcceptCore(IdxHotZoneVisitor& AVisitor) = 0;
  // The point (layout units) against the actual bounds, turned back with the object.
  bool HitTest(const TdxPoint& APoint, const TdxDocumentLayoutUnitConverter& AUnitConverter, float AScaleFactor,
               float ADpi) const;
  // The bounds (extended under touch) grown to at least 10 screen pixels each way, about their centre.
  TdxRect CalculateActualBounds(const TdxDocumentLayoutUnitConverter& AUnitConverter, float AScaleFactor,
                                float ADpiX) const;
  // APoint in the object's own unrotated frame.
  TdxPoint TransformPoint(const TdxPoint& APoint) const;

  TdxRect Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  TdxRect ExtendedBounds() const { return FExtendedBounds; }
  void SetExtendedBounds(const TdxRect& AValue) { FExtendedBounds = AValue; }
  IdxGestureStateIndicator* GestureStateIndicator() const { return FGestureStateIndicator; }
  void SetGestureStateIndicator(IdxGestureStateIndicator* AValue) { FGestureStateIndicator = AValue; }
  // Borrowed from the selection item.
  const TdxMatrix* HitTestTransform() const { return FHitTestTransform; }
  void SetHitTestTransform(const TdxMatrix* AValue) { FHitTestTransform = AValue; }

private:
  TdxRect FBounds;
  IdxGestureStateIndicator* FGestureStateIndicator;
  TdxRect FExtendedBounds;
  const TdxMatrix* FHitTestTransform = nullptr;
};

// A handle of a selected picture or drawing object.
class TdxRectangularObjectHotZone : public TdxHotZone {
public:
  TdxRectangularObjectHotZone(TdxBox* ABox, IdxGestureStateIndicator* AGestureStateIndicator,
                              TdxCustomPieceTable* APieceTable)
      : TdxHotZone(AGestureStateIndicator), FBox(ABox), FPieceTable(APieceTable) {}
  TdxBox* Box() const { return FBox; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }

  // The object's own lock setting (true for objects without one), inverted while Shift is down.
  virtual bool GetCanKeepAspectRatio() const;
  // The box bounds a drag to APoint gives; never narrower or lower than one unit.
  TdxRect CreateValidBoxBounds(const TdxPoint& APoint) const;
  // From APoint to the edges this handle moves.
  TdxPoint CalculateOffset(const TdxPoint& APoint) const;
  // ABounds brought to AOriginalSize's proportions, growing the side that grew most.
  TdxRect ForceKeepOriginalAspectRatio(const TdxRect& ABounds, const TdxSize& AOriginalSize) const;

protected:
  TdxRect BoxBounds() const { return FBox->GetActualSizeBounds(); }
  virtual TdxRect CreateValidBoxBoundsCore(const TdxPoint& APoint) const = 0;
  virtual TdxPoint CalculateOffsetCore(const TdxPoint& APoint) const = 0;
  // AWidth x AHeight placed against the corner this handle leaves in place.
  virtual TdxRect ForceKeepOriginalAspectRatio(const TdxRect& ABounds, int32_t AWidth, int32_t AHeight) const = 0;

private:
  TdxBox* FBox;
  TdxCustomPieceTable* FPieceTable;
};

class TdxRectangularObjectRotationHotZone final : public TdxRectangularObjectHotZone {
public:
  using TdxRectangularObjectHotZone::TdxRectangularObjectHotZone;
  void AcceptCore(IdxHotZoneVisitor& AVisitor) override { AVisitor.Visit(*this); }
  TdxPoint LineEnd() const { return FLineEnd; }
  void SetLineEnd(const TdxPoint& AValue) { FLineEnd = AValue; }
  using TdxRectangularObjectHotZone::ForceKeepOriginalAspectRatio;

protected:
  TdxRect CreateValidBoxBoundsCore(const TdxPoint&) const override { return BoxBounds(); }
  TdxPoint CalculateOffsetCore(const TdxPoint& APoint) const override;
  TdxRect ForceKeepOriginalAspectRatio(const TdxRect& ABounds, int32_t, int32_t) const override { return ABounds; }

private:
  TdxPoint FLineEnd;
};

// The eight resize handles, by the edges they move.
enum class TdxResizeHandle : uint8_t {
  TopLeft, TopRight, BottomLeft, BottomRight, TopMiddle, BottomMiddle, MiddleLeft, MiddleRight
};

// Which edges of the box a handle drags.
struct TdxResizeHandleEdges {
  bool Left, Top, Right, Bottom;
  bool IsCorner() const { return (Left || Right) && (Top || Bottom); }
};
TdxResizeHandleEdges ResizeHandleEdges(TdxResizeHandle AHandle);

// One resize handle; what it does follows from the edges it drags.
class TdxRectangularObjectResizeHotZoneBase : public TdxRectangularObjectHotZone {
public:
  TdxRectangularObjectResizeHotZoneBase(TdxResizeHandle AHandle, TdxBox* ABox,
                                        IdxGestureStateIndicator* AGestureStateIndicator, TdxCustomPieceTable* APieceTable)
      : TdxRectangularObjectHotZone(ABox, AGestureStateIndicator, APieceTable), FHandle(AHandle) {}
  void AcceptCore(IdxHotZoneVisitor& AVisitor) override { AVisitor.Visit(*this); }
  TdxResizeHandle Handle() const { return FHandle; }
  // An edge-middle handle drags one side only: the proportions cannot be kept.
  bool GetCanKeepAspectRatio() const override;
  using TdxRectangularObjectHotZone::ForceKeepOriginalAspectRatio;

protected:
  TdxRect CreateValidBoxBoundsCore(const TdxPoint& APoint) const override;
  TdxPoint CalculateOffsetCore(const TdxPoint& APoint) const override;
  TdxRect ForceKeepOriginalAspectRatio(const TdxRect& ABounds, int32_t AWidth, int32_t AHeight) const override;

private:
  TdxResizeHandle FHandle;
};

template <TdxResizeHandle AHandle>
class TdxRectangularObjectResizeHotZone final : public TdxRectangularObjectResizeHotZoneBase {
public:
  TdxRectangularObjectResizeHotZone(TdxBox* ABox, IdxGestureStateIndicator* AGestureStateIndicator,
                                    TdxCustomPieceTable* APieceTable)
      : TdxRectangularObjectResizeHotZoneBase(AHandle, ABox, AGestureStateIndicator, APieceTable) {}
};

using TdxRectangularObjectTopLeftHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::TopLeft>;
using TdxRectangularObjectTopRightHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::TopRight>;
using TdxRectangularObjectBottomLeftHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::BottomLeft>;
using TdxRectangularObjectBottomRightHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::BottomRight>;
using TdxRectangularObjectTopMiddleHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::TopMiddle>;
using TdxRectangularObjectBottomMiddleHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::BottomMiddle>;
using TdxRectangularObjectMiddleLeftHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::MiddleLeft>;
using TdxRectangularObjectMiddleRightHotZone = TdxRectangularObjectResizeHotZone<TdxResizeHandle::MiddleRight>;

using TdxHotZoneCollection = TdxLayoutItemCollection<TdxHotZone>;

// What the selection items see of the editor's view; the view implements it.
class IdxSelectionLayoutView {
public:
  virtual ~IdxSelectionLayoutView() = default;
  virtual TdxCustomDocumentModel* GetDocumentModel() const = 0;
  virtual TdxDocumentLayout& DocumentLayout() = 0;
  // A handle's hot zone for the selection layout being built.
  virtual void AddHotZone(std::unique_ptr<TdxHotZone> AHotZone) = 0;
  // The control's indicator; none when the control has none.
  virtual IdxGestureStateIndicator* GetGestureStateIndicator() const = 0;
};

// ---- row items ----

class TdxRowSelectionLayoutBase : public IdxSelectionLayoutItem {
public:
  explicit TdxRowSelectionLayoutBase(TdxPage* APage) : FPage(APage) {}
  void Draw(IdxSelectionPainter& ASelectionPainter) override { ASelectionPainter.Draw(*this); }
  bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) override;
  TdxRect Bounds() const { return FBounds; }
  TdxPage* Page() const { return FPage; }

protected:
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

private:
  TdxRect FBounds;
  TdxPage* FPage;
};

// Characters of one row, from the start's character box to the end's.
class TdxRowSelectionLayout : public TdxRowSelectionLayoutBase {
public:
  TdxRowSelectionLayout(const TdxDocumentLayoutPosition& AStart, TdxPage* APage, const TdxDocumentLayoutPosition& AEnd)
      : TdxRowSelectionLayoutBase(APage), FEnd(AEnd.Clone()), FStart(AStart.Clone()) {}
  bool Update() override;

private:
  std::unique_ptr<TdxDocumentLayoutPosition> FEnd;
  std::unique_ptr<TdxDocumentLayoutPosition> FStart;
};

// The whole row of the start position.
class TdxEntireRowSelectionLayout : public TdxRowSelectionLayoutBase {
public:
  TdxEntireRowSelectionLayout(const TdxDocumentLayoutPosition& AStart, TdxPage* APage,
                              const TdxDocumentLayoutPosition& AEnd)
      : TdxRowSelectionLayoutBase(APage), FEnd(AEnd.Clone()), FStart(AStart.Clone()) {}
  bool Update() override;

private:
  std::unique_ptr<TdxDocumentLayoutPosition> FEnd;
  std::unique_ptr<TdxDocumentLayoutPosition> FStart;
};

// ---- rectangular-object items ----

// A selected object: one character of its story.
class TdxRectangularObjectSelectionLayoutBase : public IdxSelectionLayoutItem {
public:
  TdxRectangularObjectSelectionLayoutBase(IdxSelectionLayoutView* AView, TdxCustomPieceTable* APieceTable, int32_t AStart,
                                          TdxBox* ABox);
  IdxSelectionLayoutView* View() const { return FView; }
  TdxBox* Box() const { return FBox; }
  int32_t LogStart() const { return FLogStart; }
  int32_t LogEnd() const { return FLogEnd; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  const TdxDocumentLayoutUnitConverter& UnitConverter() const { return *FUnitConverter; }

private:
  IdxSelectionLayoutView* FView;
  TdxBox* FBox;
  int32_t FLogStart;
  int32_t FLogEnd;
  TdxCustomPieceTable* FPieceTable;
  const TdxDocumentLayoutUnitConverter* FUnitConverter;
};

// The mark drawn at the first box of the row that holds a floating object's anchor.
class TdxFloatingObjectAnchorSelectionLayout : public TdxRectangularObjectSelectionLayoutBase {
public:
  using TdxRectangularObjectSelectionLayoutBase::TdxRectangularObjectSelectionLayoutBase;
  void Draw(IdxSelectionPainter& ASelectionPainter) override { ASelectionPainter.Draw(*this); }
  bool Update() override { return true; }
  bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) override;
  TdxRect AnchorBounds() const { return FAnchorBounds; }
  void SetAnchorBounds(const TdxRect& AValue) { FAnchorBounds = AValue; }

private:
  TdxRect FAnchorBounds;
};

class TdxResizableRectangularObjectSelectionLayout;

class TdxRectangularObjectSelectionLayout : public TdxRectangularObjectSelectionLayoutBase {
public:
  using TdxRectangularObjectSelectionLayoutBase::TdxRectangularObjectSelectionLayoutBase;
  static std::shared_ptr<TdxResizableRectangularObjectSelectionLayout> CreateResizableLayout(
      IdxSelectionLayoutView* AView, TdxBox* ABox, int32_t AStart, TdxCustomPieceTable* APieceTable);

  void Draw(IdxSelectionPainter& ASelectionPainter) override;
  bool Update() override;
  // Hits on the object are found through its hot zones: not implemented here.
  bool HitTest(int32_t ALogPosition, const TdxPoint& ALogicalPoint) override;
  virtual bool GetResizable() const { return false; }
  const TdxMatrix* HitTestTransform() const { return FHitTestTransform.get(); }
  void SetHitTestTransform(std::shared_ptr<const TdxMatrix> AValue) { FHitTestTransform = std::move(AValue); }
  TdxFloatingObjectAnchorSelectionLayout* Anchor() const { return FAnchor.get(); }

protected:
  void SetAnchor(std::unique_ptr<TdxFloatingObjectAnchorSelectionLayout> AValue) { FAnchor = std::move(AValue); }

private:
  std::shared_ptr<const TdxMatrix> FHitTestTransform;
  std::unique_ptr<TdxFloatingObjectAnchorSelectionLayout> FAnchor;
};

// A selected object with its eight resize handles (and a rotation handle for a
// floating object); the handles' hot zones go to the view's last selection layout.
class TdxResizableRectangularObjectSelectionLayout : public TdxRectangularObjectSelectionLayout {
public:
  TdxResizableRectangularObjectSelectionLayout(IdxSelectionLayoutView* AView, TdxCustomPieceTable* APieceTable,
                                               int32_t AStart, TdxBox* ABox);
  bool GetResizable() const override { return true; }
  bool Update() override;
  int32_t HotZoneSize() const { return FHotZoneSize; }
  // An odd number of pixels, so that a handle has a centre pixel.
  int32_t AlignSizeToPixel(int32_t ALayoutSize) const;
  static TdxRect RectangleFromCenter(int32_t AX, int32_t AY, int32_t ASize) {
    return TdxRect::CreateSize(AX - ASize / 2, AY - ASize / 2, ASize, ASize);
  }
  static TdxRect CalculateExtendedBounds(const TdxRect& ABounds);

private:
  std::unique_ptr<TdxFloatingObjectAnchorSelectionLayout> TryCreateAnchorSelectionItem();
  void AddHotZone(std::unique_ptr<TdxHotZone> AHotZone, const TdxRect& ABounds);

  int32_t FHotZoneSize;
};
