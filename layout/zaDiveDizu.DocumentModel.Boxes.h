#pragma once

// The layout's boxes as far as the interval ends need them: a box over a range of
// formatter positions with its bounds, the bracket boxes drawn at bookmark and
// permission ends, a row with its boxes and bracket boxes, the binary search of a
// row's boxes, and the measurer of a run range.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxBookmarkBase;

// The first and the last position a box covers, both included.
class TdxBoxInfo {
public:
  TdxBoxInfo() = default;
  TdxBoxInfo(const TdxFormatterPosition& AStartPos, const TdxFormatterPosition& AEndPos)
      : FStartPos(AStartPos), FEndPos(AEndPos) {}
  const TdxFormatterPosition& StartPos() const { return FStartPos; }
  const TdxFormatterPosition& EndPos() const { return FEndPos; }

private:
  TdxFormatterPosition FStartPos;
  TdxFormatterPosition FEndPos;
};

class TdxBox {
public:
  TdxBox() = default;
  TdxBox(const TdxFormatterPosition& AStartPos, const TdxFormatterPosition& AEndPos, const TdxRect& ABounds)
      : FStartPos(AStartPos), FEndPos(AEndPos), FBounds(ABounds) {}
  TdxBox(const TdxBox&) = delete;
  TdxBox& operator=(const TdxBox&) = delete;
  virtual ~TdxBox() = default;

  const TdxFormatterPosition& StartPos() const { return FStartPos; }
  const TdxFormatterPosition& EndPos() const { return FEndPos; }
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

private:
  TdxFormatterPosition FStartPos;
  TdxFormatterPosition FEndPos;
  TdxRect FBounds;
};

// Owns its boxes, in position order.
class TdxBoxCollection {
public:
  void Add(std::unique_ptr<TdxBox> ABox) { FItems.push_back(std::move(ABox)); }
  void Clear() { FItems.clear(); }
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  TdxBox* GetItem(int32_t AIndex) const { return FItems[AIndex].get(); }

private:
  std::vector<std::unique_ptr<TdxBox>> FItems;
};

// The bracket drawn where a bookmark or a permission starts or ends.
class TdxBookmarkBox {
public:
  TdxBookmarkBox(TdxBookmarkBase* AInterval, int32_t AHorizontalPosition, TdxAlphaColor AColor)
      : FInterval(AInterval), FHorizontalPosition(AHorizontalPosition), FColor(AColor) {}
  virtual ~TdxBookmarkBox() = default;
  TdxBookmarkBase* Interval() const { return FInterval; }
  int32_t HorizontalPosition() const { return FHorizontalPosition; }
  TdxAlphaColor Color() const { return FColor; }
  virtual bool IsStart() const = 0;

private:
  TdxBookmarkBase* FInterval;
  int32_t FHorizontalPosition;
  TdxAlphaColor FColor;
};

class TdxBookmarkStartBox : public TdxBookmarkBox {
public:
  using TdxBookmarkBox::TdxBookmarkBox;
  bool IsStart() const override { return true; }
};

class TdxBookmarkEndBox : public TdxBookmarkBox {
public:
  using TdxBookmarkBox::TdxBookmarkBox;
  bool IsStart() const override { return false; }
};

using TdxBookmarkBoxCollection = std::vector<std::unique_ptr<TdxBookmarkBox>>;

class TdxRow {
public:
  TdxRect Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  TdxBoxCollection& Boxes() { return FBoxes; }
  const TdxBoxCollection& Boxes() const { return FBoxes; }
  // The first box's start and the last box's end; the row must have a box.
  TdxFormatterPosition GetFirstFormatterPosition() const { return FBoxes.GetItem(0)->StartPos(); }
  TdxFormatterPosition GetLastFormatterPosition() const { return FBoxes.GetItem(FBoxes.GetCount() - 1)->EndPos(); }
  TdxBookmarkBoxCollection& GetBookmarkBoxCollection() { return FBookmarkBoxes; }
  void ClearBookmarkBoxCollection() { FBookmarkBoxes.clear(); }
  TdxBookmarkBoxCollection& GetRangePermissionBoxCollection() { return FRangePermissionBoxes; }
  void ClearRangePermissionBoxCollection() { FRangePermissionBoxes.clear(); }

private:
  TdxRect FBounds;
  TdxBoxCollection FBoxes;
  TdxBookmarkBoxCollection FBookmarkBoxes;
  TdxBookmarkBoxCollection FRangePermissionBoxes;
};

// Compares a box with a formatter position: 0 when the box covers it, negative
// when the box lies before it.
class TdxBoxAndFormatterPositionComparable {
public:
  explicit TdxBoxAndFormatterPositionComparable(const TdxFormatterPosition& APosition) : FPosition(APosition) {}
  int32_t CompareTo(const TdxBox& ABox) const;
  // The index of the box that covers the position, else the complement of where it would go.
  int32_t BinarySearch(const TdxBoxCollection& ABoxes) const;

private:
  TdxFormatterPosition FPosition;
};

// Measures a run range of its current story.
class TdxBoxMeasurer {
public:
  virtual ~TdxBoxMeasurer() = default;
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  void SetPieceTable(TdxCustomPieceTable* AValue) { FPieceTable = AValue; }
  virtual TdxSize MeasureText(const TdxBoxInfo& ABoxInfo) = 0;

private:
  TdxCustomPieceTable* FPieceTable = nullptr;
};

class IdxBoxMeasurerProvider {
public:
  virtual ~IdxBoxMeasurerProvider() = default;
  virtual TdxBoxMeasurer& GetMeasurer() = 0;
};
