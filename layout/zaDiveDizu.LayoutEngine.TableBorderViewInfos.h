#pragma once

// The borders of a laid-out table as the painter receives them: each knows its border,
// its sides, the corners at its two ends and where it runs in a table piece. The
// vertical lines of a row and the horizontal segments of an anchor are made while a
// piece is completed or exported; the borders of spaced rows are made per export.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "layout/zaDiveDizu.LayoutEngine.TableCorners.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>

class IdxDocumentLayoutExporter;
class TdxDocumentModelUnitToLayoutUnitConverter;
class TdxTableViewInfo;
class TdxTableRowViewInfoBase;
class TdxTableCellViewInfo;
class TdxTableCellVerticalAnchor;

class TdxTableBorderViewInfoBase {
public:
  TdxTableBorderViewInfoBase() = default;
  TdxTableBorderViewInfoBase(const TdxTableBorderViewInfoBase&) = delete;
  TdxTableBorderViewInfoBase& operator=(const TdxTableBorderViewInfoBase&) = delete;
  virtual ~TdxTableBorderViewInfoBase() = default;

  // None where no border runs.
  virtual const TdxBorderInfo* GetBorder() const = 0;
  // TdxBorderTypes bits.
  virtual uint8_t GetBorderType() const = 0;
  virtual TdxCornerViewInfoBase* GetStartCorner() const = 0;
  virtual TdxCornerViewInfoBase* GetEndCorner() const = 0;
  virtual const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const = 0;
  virtual TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const = 0;

  void ExportTo(const TdxTableViewInfo& ATableViewInfo, IdxDocumentLayoutExporter& AExporter);
  // A corner that draws something.
  bool HasStartCorner() const { return IsDrawnCorner(GetStartCorner()); }
  bool HasEndCorner() const { return IsDrawnCorner(GetEndCorner()); }

private:
  static bool IsDrawnCorner(const TdxCornerViewInfoBase* ACorner);
};

// The line between two cells of a row without spacing, or at the row's edge.
class TdxTableCellVerticalBorderViewInfo final : public TdxTableBorderViewInfoBase {
public:
  TdxTableCellVerticalBorderViewInfo(TdxTableRowViewInfoBase& ARow, const TdxBorderInfo* ABorder,
                                     int32_t ALayoutBorderIndex, int32_t AModelBorderIndex,
                                     const TdxDocumentModelUnitToLayoutUnitConverter& AConverter)
      : FBorder(ABorder), FConverter(&AConverter), FRow(&ARow), FLayoutBorderIndex(ALayoutBorderIndex),
        FModelBorderIndex(AModelBorderIndex) {}

  const TdxBorderInfo* GetBorder() const override { return FBorder; }
  uint8_t GetBorderType() const override { return TdxBorderTypes::Left | TdxBorderTypes::Right; }
  TdxCornerViewInfoBase* GetStartCorner() const override { return FCornerAtTop; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return FCornerAtBottom; }
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override { return *FConverter; }
  // A zero-width line at the border's grid position from the row's top to bottom anchor.
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;

  TdxTableRowViewInfoBase& Row() const { return *FRow; }
  int32_t LayoutBorderIndex() const { return FLayoutBorderIndex; }
  int32_t ModelBorderIndex() const { return FModelBorderIndex; }
  // The corners belong to the anchors they lie on.
  TdxCornerViewInfoBase* CornerAtTop() const { return FCornerAtTop; }
  void SetCornerAtTop(TdxCornerViewInfoBase* AValue) { FCornerAtTop = AValue; }
  TdxCornerViewInfoBase* CornerAtBottom() const { return FCornerAtBottom; }
  void SetCornerAtBottom(TdxCornerViewInfoBase* AValue) { FCornerAtBottom = AValue; }

private:
  const TdxBorderInfo* FBorder;
  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  TdxTableRowViewInfoBase* FRow;
  int32_t FLayoutBorderIndex;
  int32_t FModelBorderIndex;
  TdxCornerViewInfoBase* FCornerAtTop = nullptr;
  TdxCornerViewInfoBase* FCornerAtBottom = nullptr;
};

// Shared by the two horizontal kinds: a border with corners at its left and right end.
class TdxHorizontalBorderViewInfoBase : public TdxTableBorderViewInfoBase {
public:
  TdxHorizontalBorderViewInfoBase(const TdxHorizontalCellBordersInfo& ABorderInfo,
                                  const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                                  TdxCornerViewInfoBase* ACornerAtLeft, TdxCornerViewInfoBase* ACornerAtRight)
      : FBorderInfo(ABorderInfo), FConverter(&AConverter), FCornerAtLeft(ACornerAtLeft),
        FCornerAtRight(ACornerAtRight) {}

  const TdxBorderInfo* GetBorder() const override { return FBorderInfo.FBorder; }
  uint8_t GetBorderType() const override { return TdxBorderTypes::Top | TdxBorderTypes::Bottom; }
  TdxCornerViewInfoBase* GetStartCorner() const override { return FCornerAtLeft; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return FCornerAtRight; }
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override { return *FConverter; }
  const TdxHorizontalCellBordersInfo& BorderInfo() const { return FBorderInfo; }

private:
  TdxHorizontalCellBordersInfo FBorderInfo;
  const TdxDocumentModelUnitToLayoutUnitConverter* FConverter;
  TdxCornerViewInfoBase* FCornerAtLeft;
  TdxCornerViewInfoBase* FCornerAtRight;
};

// One segment of an anchor's line.
class TdxTableCellHorizontalBorderViewInfo final : public TdxHorizontalBorderViewInfoBase {
public:
  TdxTableCellHorizontalBorderViewInfo(const TdxTableCellVerticalAnchor& AAnchor,
                                       const TdxHorizontalCellBordersInfo& ABorderInfo,
                                       const TdxDocumentModelUnitToLayoutUnitConverter& AConverter,
                                       TdxCornerViewInfoBase* ACornerAtLeft, TdxCornerViewInfoBase* ACornerAtRight)
      : TdxHorizontalBorderViewInfoBase(ABorderInfo, AConverter, ACornerAtLeft, ACornerAtRight), FAnchor(&AAnchor) {}
  // From the left of the segment's start column to the right of its end column; height 0.
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;
  const TdxTableCellVerticalAnchor& Anchor() const { return *FAnchor; }

private:
  const TdxTableCellVerticalAnchor* FAnchor;
};

// A paragraph border drawn with table corners; it has no place in a table piece.
class TdxParagraphHorizontalBorderViewInfo final : public TdxHorizontalBorderViewInfoBase {
public:
  using TdxHorizontalBorderViewInfoBase::TdxHorizontalBorderViewInfoBase;
  TdxRect GetBounds(const TdxTableViewInfo&) const override { return {}; }
};

// ---- the borders of rows with cell spacing ----------------------------------------

// Both ends of a spaced border take corners; who frees them is the subclass's business.
class TdxCorneredBorderViewInfoBase : public TdxTableBorderViewInfoBase {
public:
  TdxCornerViewInfoBase* GetStartCorner() const override { return FStartCorner; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return FEndCorner; }
  void SetCorners(TdxCornerViewInfoBase* AStart, TdxCornerViewInfoBase* AEnd) {
    FStartCorner = AStart;
    FEndCorner = AEnd;
  }

private:
  TdxCornerViewInfoBase* FStartCorner = nullptr;
  TdxCornerViewInfoBase* FEndCorner = nullptr;
};

// The table's own frame around a spaced row; s is the row's spacing in layout units.
class TdxTableBorderWithSpacingViewInfoBase : public TdxCorneredBorderViewInfoBase {
public:
  explicit TdxTableBorderWithSpacingViewInfoBase(const TdxTableRowViewInfoBase& ARowViewInfo);
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override;
  const TdxTableRowViewInfoBase& RowViewInfo() const { return *FRowViewInfo; }

protected:
  const TdxTable& Table() const;
  // The row's spacing in layout units.
  int32_t Spacing() const;
  // First cell left - s .. last cell right + s.
  void GetHorizontalExtent(int32_t& ALeft, int32_t& ARight) const;

private:
  const TdxTableRowViewInfoBase* FRowViewInfo;
};

// The rectangle the left and the right table border share.
class TdxLeftRightTableBorderWithSpacingViewInfoBase : public TdxTableBorderWithSpacingViewInfoBase {
public:
  using TdxTableBorderWithSpacingViewInfoBase::TdxTableBorderWithSpacingViewInfoBase;
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;
};

class TdxLeftTableBorderWithSpacingViewInfo final : public TdxLeftRightTableBorderWithSpacingViewInfoBase {
public:
  using TdxLeftRightTableBorderWithSpacingViewInfoBase::TdxLeftRightTableBorderWithSpacingViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Left; }
};

class TdxRightTableBorderWithSpacingViewInfo final : public TdxLeftRightTableBorderWithSpacingViewInfoBase {
public:
  using TdxLeftRightTableBorderWithSpacingViewInfoBase::TdxLeftRightTableBorderWithSpacingViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Right; }
};

class TdxTopTableBorderWithSpacingViewInfo final : public TdxTableBorderWithSpacingViewInfoBase {
public:
  using TdxTableBorderWithSpacingViewInfoBase::TdxTableBorderWithSpacingViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Top; }
  // The shared span at the piece's top anchor; height 0.
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;
};

class TdxBottomTableBorderWithSpacingViewInfo final : public TdxTableBorderWithSpacingViewInfoBase {
public:
  using TdxTableBorderWithSpacingViewInfoBase::TdxTableBorderWithSpacingViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Bottom; }
  // The shared span at the piece's bottom anchor + s; height 0.
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;
};

// A spaced cell's own four borders, drawn on the cell's bounds.
class TdxTableCellBorderViewInfoBase : public TdxCorneredBorderViewInfoBase {
public:
  explicit TdxTableCellBorderViewInfoBase(const TdxTableCellViewInfo& ASourceCell) : FSourceCell(&ASourceCell) {}
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override;
  TdxRect GetBounds(const TdxTableViewInfo& ATableViewInfo) const override;
  const TdxTableCellViewInfo& SourceCell() const { return *FSourceCell; }

private:
  const TdxTableCellViewInfo* FSourceCell;
};

// The left and right border own the corners at their ends (top, bottom).
class TdxTableCellVerticalBorderViewInfoBase : public TdxTableCellBorderViewInfoBase {
public:
  using TdxTableCellBorderViewInfoBase::TdxTableCellBorderViewInfoBase;
  void TakeCorners(std::unique_ptr<TdxCornerViewInfoBase> ATop, std::unique_ptr<TdxCornerViewInfoBase> ABottom);

private:
  std::unique_ptr<TdxCornerViewInfoBase> FTopCorner;
  std::unique_ptr<TdxCornerViewInfoBase> FBottomCorner;
};

class TdxLeftTableCellBorderViewInfo final : public TdxTableCellVerticalBorderViewInfoBase {
public:
  using TdxTableCellVerticalBorderViewInfoBase::TdxTableCellVerticalBorderViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Left; }
};

class TdxRightTableCellBorderViewInfo final : public TdxTableCellVerticalBorderViewInfoBase {
public:
  using TdxTableCellVerticalBorderViewInfoBase::TdxTableCellVerticalBorderViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Right; }
};

class TdxTopTableCellBorderViewInfo final : public TdxTableCellBorderViewInfoBase {
public:
  using TdxTableCellBorderViewInfoBase::TdxTableCellBorderViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Top; }
};

// The bottom border of the last cell of the source cell's vertical merge.
class TdxBottomTableCellBorderViewInfo final : public TdxTableCellBorderViewInfoBase {
public:
  using TdxTableCellBorderViewInfoBase::TdxTableCellBorderViewInfoBase;
  const TdxBorderInfo* GetBorder() const override;
  uint8_t GetBorderType() const override { return TdxBorderTypes::Bottom; }
};
