#pragma once

// Where a floating object or a paragraph frame lands on the current page and how large
// it is: the rectangle of its shape, of its content inside the outline, and the larger
// one, grown by the wrapping distances, that text keeps clear of. Positions are layout
// units; sizes, offsets and distances in the properties are model units.

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>

class TdxFloatingObjectAnchorBox;
class TdxFloatingObjectProperties;
class TdxParagraphFrameBox;
class TdxPieceTable;
class TdxRowsController;
class TdxShape;

// The page, margins and column an object is placed against.
struct TdxFloatingObjectTargetPlacementInfo {
  TdxRect FColumnBounds;
  bool FIsInsideTable = false;
  TdxRect FOriginalColumnBounds;
  int32_t FOriginX = 0;
  int32_t FOriginY = 0;
  TdxRect FPageBounds;
  TdxRect FPageClientBounds;
  int32_t FPageIndex = 0;

  void Init() { *this = {}; }
  void SetColumnBounds(const TdxRect& ABounds) { FColumnBounds = FOriginalColumnBounds = ABounds; }
};

// The four calculators keep only the model-to-layout unit converter.
class TdxFloatingObjectHorizontalPositionCalculator {
public:
  explicit TdxFloatingObjectHorizontalPositionCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  // AWidth in model units.
  int32_t CalculateAbsoluteFloatingObjectX(const IdxFloatingObjectLocation& ALocation,
                                           const TdxFloatingObjectTargetPlacementInfo& APlacement, int32_t AWidth) const;
  // Model units.
  int32_t CalculateAbsoluteFloatingObjectWidth(const IdxFloatingObjectLocation& ALocation,
                                               const TdxFloatingObjectTargetPlacementInfo& APlacement) const;
  // The offset, in model units, that puts the object's left edge at AX.
  int32_t CalculateFloatingObjectOffsetX(TzaDiveDizuShapeRelativeHorizontalPosition AType, int32_t AX,
                                         const TdxFloatingObjectTargetPlacementInfo& APlacement) const;

private:
  int32_t CalculateAbsoluteFloatingObjectXCore(TzaDiveDizuShapeHorizontalAlignment AAlignment, const TdxRect& ABounds,
                                               int32_t AWidth, int32_t APageIndex) const;

  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};

class TdxFloatingObjectVerticalPositionCalculator {
public:
  explicit TdxFloatingObjectVerticalPositionCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  // AHeight in model units.
  int32_t CalculateAbsoluteFloatingObjectY(const IdxFloatingObjectLocation& ALocation,
                                           const TdxFloatingObjectTargetPlacementInfo& APlacement, int32_t AHeight) const;
  int32_t CalculateAbsoluteFloatingObjectHeight(const IdxFloatingObjectLocation& ALocation,
                                                const TdxFloatingObjectTargetPlacementInfo& APlacement) const;
  // Raises the internal error for a value outside the position types.
  int32_t CalculateFloatingObjectOffsetY(TzaDiveDizuShapeRelativeVerticalPosition AType, int32_t AY,
                                         const TdxFloatingObjectTargetPlacementInfo& APlacement) const;

private:
  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};

class TdxParagraphFrameHorizontalPositionCalculator {
public:
  explicit TdxParagraphFrameHorizontalPositionCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  // AWidth in layout units.
  int32_t CalculateAbsoluteFloatingObjectX(const IdxParagraphFrameLocation& ALocation,
                                           const TdxFloatingObjectTargetPlacementInfo& APlacement, int32_t AWidth) const;

private:
  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};

class TdxParagraphFrameVerticalPositionCalculator {
public:
  explicit TdxParagraphFrameVerticalPositionCalculator(const TdxDocumentModelUnitToLayoutUnitConverter& AUnitConverter)
      : FUnitConverter(&AUnitConverter) {}
  // AHeight in layout units.
  int32_t CalculateAbsoluteFloatingObjectY(const IdxParagraphFrameLocation& ALocation,
                                           const TdxFloatingObjectTargetPlacementInfo& APlacement, int32_t AHeight) const;

private:
  const TdxDocumentModelUnitToLayoutUnitConverter* FUnitConverter;
};

// Sizes and rectangles of an object placed at the origin.
class TdxFloatingObjectSizeController {
public:
  explicit TdxFloatingObjectSizeController(TdxPieceTable& APieceTable) : FPieceTable(&APieceTable) {}
  virtual ~TdxFloatingObjectSizeController() = default;

  // The anchor box's shape, content, actual and actual-size bounds.
  void UpdateFloatingObjectBox(TdxFloatingObjectAnchorBox& AFloatingObjectAnchorBox);
  // The frame box's shape, content, actual and actual-size bounds.
  void UpdateParagraphFrameBox(TdxParagraphFrameBox& AParagraphFrameBox);

protected:
  virtual TdxRect ValidateRotatedShapeHorizontalPosition(const TdxRect& AShapeBounds,
                                                         const IdxFloatingObjectLocation&) const {
    return AShapeBounds;
  }
  virtual TdxRect ValidateRotatedShapeVerticalPosition(const TdxRect& AShapeBounds,
                                                       const IdxFloatingObjectLocation&) const {
    return AShapeBounds;
  }
  virtual TdxRect CalculateAbsoluteFloatingObjectShapeBounds(const IdxFloatingObjectLocation& ALocation,
                                                             const TdxShape& AShape, bool AIsTextBox) const;
  virtual TdxRect CalculateAbsoluteParagraphFrameShapeBounds(const IdxParagraphFrameLocation& ALocation) const;
  virtual TdxRect CalculateAbsoluteFloatingObjectContentBounds(const TdxShape& AShape, const TdxRect& AShapeBounds) const;
  virtual TdxRect CalculateActualAbsoluteFloatingObjectBounds(const TdxFloatingObjectProperties& AProperties,
                                                              const TdxRect& ABounds) const;
  // Top-left in layout units, size in model units.
  virtual TdxRect CalculateAbsoluteFloatingObjectBounds(const IdxFloatingObjectLocation& ALocation) const;
  virtual TdxRect CalculateAbsoluteParagraphFrameBounds(const IdxParagraphFrameLocation& ALocation) const;

  TdxPieceTable& PieceTable() const { return *FPieceTable; }
  const TdxDocumentModelUnitToLayoutUnitConverter& UnitConverter() const;
  int32_t ToLayoutUnits(int32_t AModelValue) const { return UnitConverter().ToLayoutUnits(AModelValue); }

private:
  TdxRect CalculateParagraphFrameBorderedBounds(TdxParagraphFrameBox& ABox, const TdxRect& ABounds) const;

  TdxPieceTable* FPieceTable;
};

// Places objects on the current page from the rows controller's state.
class TdxFloatingObjectSizeAndPositionController : public TdxFloatingObjectSizeController {
public:
  explicit TdxFloatingObjectSizeAndPositionController(TdxRowsController& ARowsController);

  // For the last page of the layout; without properties the object is not laid out in a cell.
  TdxFloatingObjectTargetPlacementInfo CalculatePlacementInfo(const IdxFloatingObjectLocation* AProperties) const;

protected:
  virtual int32_t CalculateAbsoluteFloatingObjectX(const IdxFloatingObjectLocation& ALocation,
                                                   const TdxFloatingObjectTargetPlacementInfo& APlacement,
                                                   int32_t AWidth) const;
  virtual int32_t CalculateAbsoluteFloatingObjectY(const IdxFloatingObjectLocation& ALocation,
                                                   const TdxFloatingObjectTargetPlacementInfo& APlacement,
                                                   int32_t AHeight) const;
  virtual int32_t CalculateAbsoluteFloatingObjectWidth(const IdxFloatingObjectLocation& ALocation,
                                                       const TdxFloatingObjectTargetPlacementInfo& APlacement) const;
  virtual int32_t CalculateAbsoluteFloatingObjectHeight(const IdxFloatingObjectLocation& ALocation,
                                                        const TdxFloatingObjectTargetPlacementInfo& APlacement) const;
  virtual int32_t CalculateAbsoluteParagraphFrameX(const IdxParagraphFrameLocation& ALocation,
                                                   const TdxFloatingObjectTargetPlacementInfo& APlacement,
                                                   int32_t AWidth) const;
  virtual int32_t CalculateAbsoluteParagraphFrameY(const IdxParagraphFrameLocation& ALocation,
                                                   const TdxFloatingObjectTargetPlacementInfo& APlacement,
                                                   int32_t AHeight) const;
  TdxRect ValidateRotatedShapeHorizontalPosition(const TdxRect& AShapeBounds,
                                                 const IdxFloatingObjectLocation& ALocation) const override;
  TdxRect ValidateRotatedShapeVerticalPosition(const TdxRect& AShapeBounds,
                                               const IdxFloatingObjectLocation& ALocation) const override;
  TdxRect CalculateAbsoluteFloatingObjectBounds(const IdxFloatingObjectLocation& ALocation) const override;
  TdxRect CalculateAbsoluteParagraphFrameBounds(const IdxParagraphFrameLocation& ALocation) const override;

private:
  TdxRowsController* FRowsController;
};
