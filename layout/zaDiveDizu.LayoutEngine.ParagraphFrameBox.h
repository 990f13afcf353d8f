#pragma once

// A paragraph in a frame, laid out apart from the text flow, and a column's list of
// them kept in ascending paragraph index.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <cstdint>
#include <memory>

class TdxSimplePieceTable;
class TdxSimpleParagraph;
class TdxMergedFrameProperties;

class TdxParagraphFrameBox : public TdxBoxAnswers<TdxSinglePositionBox, false, false, true, true> {
public:
  TdxParagraphFrameBox(TdxSimplePieceTable* APieceTable, int32_t AParagraphIndex)
      : FPieceTable(APieceTable), FParagraphIndex(AParagraphIndex), FLastParagraphIndex(AParagraphIndex) {}

  // A new frame box of the same paragraph (the box kind's empty CreateBox stays as it is).
  virtual std::unique_ptr<TdxParagraphFrameBox> CreateFrameBox() const;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  // A frame anchored to its paragraph by an offset follows the text; others stay put.
  void MoveVertically(int32_t ADeltaY) override;
  bool ShouldMoveVertically() const;

  TdxSimpleParagraph& GetParagraph() const;
  bool IsInCell() const;
  // The paragraph's merged frame properties, owned by the caller; none without a frame.
  std::unique_ptr<TdxMergedFrameProperties> GetFrameProperties() const;
  bool HasFrameProperties() const;

  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  int32_t ParagraphIndex() const { return FParagraphIndex; }
  int32_t LastParagraphIndex() const { return FLastParagraphIndex; }
  void SetLastParagraphIndex(int32_t AValue) { FLastParagraphIndex = AValue; }
  TdxRect GetActualSizeBounds() const override { return FActualSizeBounds; }
  void SetActualSizeBounds(const TdxRect& AValue) { FActualSizeBounds = AValue; }
  const TdxRect& ExtendedBounds() const { return FExtendedBounds; }
  void SetExtendedBounds(const TdxRect& AValue) { FExtendedBounds = AValue; }
  const TdxRect& ContentBounds() const { return FContentBounds; }
  void SetContentBounds(const TdxRect& AValue) { FContentBounds = AValue; }
  int32_t GetX() const { return FExtendedBounds.Left; }
  int32_t GetY() const { return FExtendedBounds.Top; }
  // Moving a corner keeps the size.
  void SetX(int32_t AValue) { FExtendedBounds = TdxRect::CreateSize(AValue, GetY(), FExtendedBounds.Width(), FExtendedBounds.Height()); }
  void SetY(int32_t AValue) { FExtendedBounds = TdxRect::CreateSize(GetX(), AValue, FExtendedBounds.Width(), FExtendedBounds.Height()); }
  // A locked frame keeps its place while the page is formatted again.
  bool LockPosition() const { return FLockPosition; }
  void SetLockPosition(bool AValue) { FLockPosition = AValue; }
  // The frame has already restarted formatting once.
  bool WasRestart() const { return FWasRestart; }
  void SetWasRestart(bool AValue) { FWasRestart = AValue; }
  TdxRow* FirstRow() const { return FFirstRow.Get(); }
  void SetFirstRow(TdxRow* AValue) { FFirstRow = TdxReference<TdxRow>(AValue); }
  TdxRowCollection& Rows() { return FRowCollection; }
  // The frame's own layout, made by the frame formatter.
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout.get(); }
  void SetDocumentLayout(std::unique_ptr<TdxDocumentLayout> AValue) { FDocumentLayout = std::move(AValue); }

private:
  TdxSimplePieceTable* FPieceTable;
  std::unique_ptr<TdxDocumentLayout> FDocumentLayout;
  TdxReference<TdxRow> FFirstRow;
  TdxRowCollection FRowCollection;
  TdxRect FExtendedBounds;
  TdxRect FContentBounds;
  TdxRect FActualSizeBounds;
  int32_t FParagraphIndex;
  int32_t FLastParagraphIndex;
  bool FLockPosition = false;
  bool FWasRestart = false;
};

// Finds a frame by its paragraph index.
class TdxParagraphFrameBoxAndParagraphIndexComparable {
public:
  explicit TdxParagraphFrameBoxAndParagraphIndexComparable(int32_t AParagraphIndex)
      : FParagraphIndex(AParagraphIndex) {}
  int32_t CompareTo(const TdxParagraphFrameBox& ABox) const {
    if (FParagraphIndex < ABox.ParagraphIndex()) return 1;
    return FParagraphIndex > ABox.ParagraphIndex() ? -1 : 0;
  }

private:
  int32_t FParagraphIndex;
};

class TdxParagraphFrameBoxCollection : public TdxReferenceList<TdxParagraphFrameBox> {
public:
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const;
  void MoveVertically(int32_t ADeltaY) const;
  // Drops the frames of paragraphs AFrom..ATo that formatting lays out again; ATo at
  // the largest integer drops every frame from AFrom on.
  void ClearInvalidatedParagraphFrames(int32_t AFrom, int32_t ATo);
};
