#pragma once

// The laid-out document as far as the selection layout needs it: pages made of areas,
// columns and rows, the floating-object box, and a layout position that finds the page,
// area, column, row and box of a log position.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxCustomDocumentModel;
class TdxDocumentLayoutUnitConverter;
// Kept out of this header: the platform's graphics types clash with the model's.
struct TdxMatrix;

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

class TdxColumn {
public:
  TdxRect Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  TdxLayoutItemCollection<TdxRow>& Rows() { return FRows; }
  const TdxLayoutItemCollection<TdxRow>& Rows() const { return FRows; }

private:
  TdxRect FBounds;
  TdxLayoutItemCollection<TdxRow> FRows;
};

// The part of a page that shows one story.
class TdxPageArea {
public:
  explicit TdxPageArea(TdxCustomPieceTable* APieceTable) : FPieceTable(APieceTable) {}
  TdxCustomPieceTable* GetPieceTable() const { return FPieceTable; }
  TdxLayoutItemCollection<TdxColumn>& Columns() { return FColumns; }
  const TdxLayoutItemCollection<TdxColumn>& Columns() const { return FColumns; }

private:
  TdxCustomPieceTable* FPieceTable;
  TdxLayoutItemCollection<TdxColumn> FColumns;
};

class TdxPage {
public:
  TdxRect Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  TdxRect ClientBounds() const { return FClientBounds; }
  void SetClientBounds(const TdxRect& AValue) { FClientBounds = AValue; }
  int32_t PageIndex() const { return FPageIndex; }
  void SetPageIndex(int32_t AValue) { FPageIndex = AValue; }
  TdxLayoutItemCollection<TdxPageArea>& Areas() { return FAreas; }
  const TdxLayoutItemCollection<TdxPageArea>& Areas() const { return FAreas; }

private:
  TdxRect FBounds;
  TdxRect FClientBounds;
  int32_t FPageIndex = 0;
  TdxLayoutItemCollection<TdxPageArea> FAreas;
};

using TdxPageCollection = TdxLayoutItemCollection<TdxPage>;

// A picture or text box laid out beside the text, anchored at a run of its story.
class TdxFloatingObjectBox : public TdxBox {
public:
  TdxFloatingObjectBox(TdxCustomPieceTable* APieceTable, const TdxRect& AActualSizeBounds)
      : FPieceTable(APieceTable), FActualSizeBounds(AActualSizeBounds) {}
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  TdxRect GetActualSizeBounds() const { return FActualSizeBounds; }
  float RotationAngle() const { return FRotationAngle; }
  void SetRotationAngle(float AValue) { FRotationAngle = AValue; }
  // The matrix that undoes the rotation about the actual-size bounds; none without one.
  std::shared_ptr<TdxMatrix> CreateBackwardTransformUnsafe() const;

private:
  TdxCustomPieceTable* FPieceTable;
  TdxRect FActualSizeBounds;
  float FRotationAngle = 0;
};

// How deep a layout position is resolved.
enum class TdxDocumentLayoutDetailsLevel : int8_t {
  None = -1,
  Page = 0,
  PageArea = 1,
  Column = 2,
  TableRow = 3,
  TableCell = 4,
  Row = 5,
  Box = 6,
  Character = 7
};

// A log position of a story, resolved against the pages down to a details level.
class TdxDocumentLayoutPosition {
public:
  TdxDocumentLayoutPosition(TdxCustomPieceTable* APieceTable, int32_t ALogPosition)
      : FPieceTable(APieceTable), FLogPosition(ALogPosition) {}
  std::unique_ptr<TdxDocumentLayoutPosition> Clone() const {
    return std::make_unique<TdxDocumentLayoutPosition>(*this);
  }

  // Whether ALevel was reached; the level stays at the deepest one found.
  bool Update(const TdxPageCollection& APages, TdxDocumentLayoutDetailsLevel ALevel);
  bool IsValid(TdxDocumentLayoutDetailsLevel ALevel) const { return FDetailsLevel >= ALevel; }
  TdxDocumentLayoutDetailsLevel DetailsLevel() const { return FDetailsLevel; }
  void IncreaseDetailsLevel(TdxDocumentLayoutDetailsLevel ALevel) { FDetailsLevel = std::max(FDetailsLevel, ALevel); }

  TdxCustomPieceTable* GetPieceTable() const { return FPieceTable; }
  int32_t GetLogPosition() const { return FLogPosition; }
  void SetLogPosition(int32_t AValue) { FLogPosition = AValue; }
  TdxPage* Page() const { return FPage; }
  TdxPageArea* PageArea() const { return FPageArea; }
  TdxColumn* Column() const { return FColumn; }
  TdxRow* Row() const { return FRow; }
  TdxBox* Box() const { return FBox; }
  // The character's own box, filled by the detail-row builder.
  TdxBox* Character() const { return FCharacter; }
  void SetCharacter(TdxBox* AValue) { FCharacter = AValue; }

private:
  TdxCustomPieceTable* FPieceTable;
  int32_t FLogPosition;
  TdxDocumentLayoutDetailsLevel FDetailsLevel = TdxDocumentLayoutDetailsLevel::None;
  TdxPage* FPage = nullptr;
  TdxPageArea* FPageArea = nullptr;
  TdxColumn* FColumn = nullptr;
  TdxRow* FRow = nullptr;
  TdxBox* FBox = nullptr;
  TdxBox* FCharacter = nullptr;
};

// The pages of a document as the formatter laid them out.
class TdxDocumentLayout {
public:
  explicit TdxDocumentLayout(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  const TdxDocumentLayoutUnitConverter& GetUnitConverter() const;
  TdxPageCollection& Pages() { return FPages; }
  const TdxPageCollection& Pages() const { return FPages; }

private:
  TdxCustomDocumentModel* FDocumentModel;
  TdxPageCollection FPages;
};
