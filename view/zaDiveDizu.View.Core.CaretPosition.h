#pragma once

// Where the caret of a view stands in the layout: from the end of the selection to a
// layout position, the page view info on screen, the caret's rectangle and the input
// position (the formatting that typed text takes). Cached; the view invalidates it.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.MulticastEvent.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxDragCaretPosition;
class TdxGPCanvas;
class TdxInputPosition;
class TdxPageViewInfo;
class TdxPieceTable;
class TdxTextBoxContentType;
class TdxTextRunBase;
class TzaDiveDizuView;

// The caret's layout position: always in the active story, and it has the view lay
// the document out as far as the selection before it is resolved.
class TdxCaretDocumentLayoutPosition : public TdxDocumentLayoutPosition {
public:
  explicit TdxCaretDocumentLayoutPosition(TzaDiveDizuView& AView);
  TdxCustomPieceTable* GetPieceTable() const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const override;
  void EnsureFormattingComplete() override;
  void EnsurePageSecondaryFormattingComplete(TdxPage& APage) override;
  void HoldLayout() override;
  void ReleaseLayout() override;

  TzaDiveDizuView& View() const { return FView; }

private:
  TzaDiveDizuView& FView;
};

class TdxCaretPosition {
public:
  TdxCaretPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex);
  TdxCaretPosition(const TdxCaretPosition&) = delete;
  TdxCaretPosition& operator=(const TdxCaretPosition&) = delete;
  virtual ~TdxCaretPosition();

  virtual int32_t GetVirtualLogPosition() const;
  virtual int32_t GetLogPosition() const;
  virtual bool GetUsePreviousBoxBounds() const;
  // A forward selection that ends at a row's start shows the caret at the end of the row above.
  virtual bool UpdatePositionTrySetUsePreviousBoxBounds(TdxDocumentLayoutDetailsLevel ADetailsLevel);
  // True when the position is valid at the level and its page is on screen.
  virtual bool Update(TdxDocumentLayoutDetailsLevel ADetailsLevel);
  virtual TdxInputPosition& GetInputPosition();
  // None until GetInputPosition made one.
  virtual TdxInputPosition* TryGetInputPosition() const { return FInputPosition.get(); }
  // In layout units of the page; only while HasCaretBounds.
  virtual TdxRect CalculateCaretBounds() const;
  // Whether the position is valid to its character, or to a floating object's anchor: a box
  // that holds no character, where the layout position stops short of the character level.
  bool HasCaretBounds() const;
  virtual std::unique_ptr<TdxInputPosition> CreateInputPosition(int32_t ALogPosition) const;
  virtual std::unique_ptr<TdxInputPosition> CreateInputPosition() const { return CreateInputPosition(GetLogPosition()); }
  virtual TdxRect GetRowBoundsRelativeToPage() const;
  // A position of the variant's kind that a drag moves, and one at a given log position.
  virtual std::unique_ptr<TdxDragCaretPosition> CreateDragCaretPosition() const;
  virtual std::unique_ptr<TdxCaretPosition> CreateExplicitCaretPosition(int32_t ALogPosition) const;

  void Invalidate();
  void InvalidateInputPosition() { FInputPosition.reset(); }
  void InvalidatePageViewInfo() { FPageViewInfo = nullptr; }

  TdxDocumentLayoutPosition& LayoutPosition() const;
  // The position whose character gives the caret's height.
  TdxDocumentLayoutPosition& CaretBoundsPosition() const { return *FCaretBoundsPosition; }
  TdxPageViewInfo* PageViewInfo() const { return FPageViewInfo; }
  const TdxDocumentModelPosition& ModelPosition() const { return FModelPosition; }
  int32_t X() const { return FX; }
  void SetX(int32_t AValue) { FX = AValue; }
  int32_t TableCellTopAnchorIndex() const { return FTableCellTopAnchorIndex; }
  void SetTableCellTopAnchorIndex(int32_t AValue) { FTableCellTopAnchorIndex = AValue; }
  int32_t PreferredPageIndex() const { return FPreferredPageIndex; }
  // Header, footer and text-box positions take it too: one story shows on many pages.
  void SetPreferredPageIndex(int32_t AValue);

protected:
  virtual std::unique_ptr<TdxDocumentLayoutPosition> CreateCaretDocumentLayoutPosition() const;
  TzaDiveDizuView& View() const { return FView; }
  TdxPieceTable& ActivePieceTable() const;
  // The selection's end p moved by the active item's offsets, within the story.
  int32_t ActualLogPosition(int32_t AValue) const;

private:
  // The layout position is made on first use: its kind is the variant's.
  void EnsurePosition() const;
  void UpdateModelPosition(int32_t ALogPosition);
  void UpdateCaretBoundsPosition(TdxDocumentLayoutDetailsLevel ADetailsLevel);
  // The log position whose run gives the formatting at ALogPosition: the character
  // before it, or the position itself when that is no text.
  int32_t FormattingLogPosition(int32_t ALogPosition) const;
  void SetCaretBoundsPosition(std::unique_ptr<TdxDocumentLayoutPosition> AValue);
  void ResetCaretBoundsPosition();
  // A position taken before its page's final formatting holds the boxes where they were
  // before they moved onto their rows' baselines: once the page is finished, it is retaken.
  // So is one whose page the layout has dropped since (laid out again from before it).
  void InvalidateIfPageChangedSince();
  void RememberTakenPage();
  void LookupPageViewInfo();
  // The run whose formatting typed text at ALogPosition takes.
  const TdxTextRunBase& InputRun(int32_t ALogPosition) const;

  TzaDiveDizuView& FView;
  // Either FPosition itself or FOwnCaretBoundsPosition.
  mutable TdxDocumentLayoutPosition* FCaretBoundsPosition = nullptr;
  std::unique_ptr<TdxDocumentLayoutPosition> FOwnCaretBoundsPosition;
  int32_t FX = 0;
  TdxPageViewInfo* FPageViewInfo = nullptr;
  int32_t FTableCellTopAnchorIndex = -1;
  mutable std::unique_ptr<TdxDocumentLayoutPosition> FPosition;
  std::unique_ptr<TdxInputPosition> FInputPosition;
  TdxDocumentModelPosition FModelPosition;
  int32_t FPreferredPageIndex;
  bool FTakenOnFinishedPage = false;
  // The slot and serial of the page the position was taken on; 0 for none.
  int32_t FTakenPageIndex = -1;
  uint64_t FTakenPageSerial = 0;
};

// A caret position at a given log position instead of the selection's end.
class TdxExplicitCaretPosition : public TdxCaretPosition {
public:
  // ALogPosition is clamped to the main story.
  TdxExplicitCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition, int32_t APreferredPageIndex);
  int32_t GetVirtualLogPosition() const override { return FLogPosition; }
  int32_t GetLogPosition() const override { return FLogPosition; }
  bool GetUsePreviousBoxBounds() const override { return false; }
  bool UpdatePositionTrySetUsePreviousBoxBounds(TdxDocumentLayoutDetailsLevel) override { return false; }

private:
  int32_t FLogPosition;
};

// The caret position a drag moves: its own log position instead of the selection's end.
class TdxDragCaretPosition : public TdxCaretPosition {
public:
  using TdxCaretPosition::TdxCaretPosition;
  int32_t GetVirtualLogPosition() const override { return FLogPosition; }
  int32_t GetLogPosition() const override { return FLogPosition; }
  bool GetUsePreviousBoxBounds() const override { return false; }
  bool UpdatePositionTrySetUsePreviousBoxBounds(TdxDocumentLayoutDetailsLevel) override { return false; }
  // A new value invalidates the position.
  void SetLogPosition(int32_t AValue);

private:
  int32_t FLogPosition = 0;
};

// The caret's layout position in a header or footer: on the preferred page, which the
// view lays out before the position is resolved.
class TdxHeaderFooterCaretDocumentLayoutPosition : public TdxHeaderFooterDocumentLayoutPosition {
public:
  TdxHeaderFooterCaretDocumentLayoutPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex);
  TdxCustomPieceTable* GetPieceTable() const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const override;
  void EnsureFormattingComplete() override;
  void EnsurePageSecondaryFormattingComplete(TdxPage& APage) override;
  void HoldLayout() override;
  void ReleaseLayout() override;

private:
  TzaDiveDizuView& FView;
};

// The caret's layout position in the text box being edited: never valid while the box
// has no anchor; the view lays out the anchor's paragraph first.
class TdxTextBoxCaretDocumentLayoutPosition : public TdxTextBoxDocumentLayoutPosition {
public:
  TdxTextBoxCaretDocumentLayoutPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex,
                                        TdxTextBoxContentType& ATextBox);

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateEmptyClone() const override;
  TLevel UpdateCore(const TdxPageCollection& APages, TLevel ALevel) override;
  void EnsureFormattingComplete() override;
  void EnsurePageSecondaryFormattingComplete(TdxPage& APage) override;
  void HoldLayout() override;
  void ReleaseLayout() override;

private:
  TzaDiveDizuView& FView;
};

// A caret position at its own log position, clamped at creation: the explicit variants.
template <class TBase>
class TdxFixedCaretPosition : public TBase {
public:
  TdxFixedCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition, int32_t APreferredPageIndex)
      : TBase(AView, APreferredPageIndex), FLogPosition(ALogPosition) {}
  int32_t GetVirtualLogPosition() const override { return FLogPosition; }
  int32_t GetLogPosition() const override { return FLogPosition; }
  bool GetUsePreviousBoxBounds() const override { return false; }
  bool UpdatePositionTrySetUsePreviousBoxBounds(TdxDocumentLayoutDetailsLevel) override { return false; }

private:
  int32_t FLogPosition;
};

// The caret in a header or footer being edited, on the page where it is edited.
class TdxHeaderFooterCaretPosition : public TdxCaretPosition {
public:
  using TdxCaretPosition::TdxCaretPosition;
  std::unique_ptr<TdxDragCaretPosition> CreateDragCaretPosition() const override;
  std::unique_ptr<TdxCaretPosition> CreateExplicitCaretPosition(int32_t ALogPosition) const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateCaretDocumentLayoutPosition() const override;
};

// The caret in the text box that is the active story.
class TdxTextBoxCaretPosition : public TdxCaretPosition {
public:
  using TdxCaretPosition::TdxCaretPosition;
  std::unique_ptr<TdxDragCaretPosition> CreateDragCaretPosition() const override;
  std::unique_ptr<TdxCaretPosition> CreateExplicitCaretPosition(int32_t ALogPosition) const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateCaretDocumentLayoutPosition() const override;
};

// ALogPosition is clamped to the active story.
class TdxExplicitHeaderFooterCaretPosition : public TdxFixedCaretPosition<TdxHeaderFooterCaretPosition> {
public:
  TdxExplicitHeaderFooterCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition, int32_t APreferredPageIndex);
};

// ALogPosition is clamped to the active story.
class TdxExplicitTextBoxCaretPosition : public TdxFixedCaretPosition<TdxTextBoxCaretPosition> {
public:
  TdxExplicitTextBoxCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition, int32_t APreferredPageIndex);
};

class TdxHeaderFooterDragCaretPosition : public TdxDragCaretPosition {
public:
  using TdxDragCaretPosition::TdxDragCaretPosition;
  std::unique_ptr<TdxCaretPosition> CreateExplicitCaretPosition(int32_t ALogPosition) const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateCaretDocumentLayoutPosition() const override;
};

class TdxTextBoxDragCaretPosition : public TdxDragCaretPosition {
public:
  using TdxDragCaretPosition::TdxDragCaretPosition;
  std::unique_ptr<TdxCaretPosition> CreateExplicitCaretPosition(int32_t ALogPosition) const override;

protected:
  std::unique_ptr<TdxDocumentLayoutPosition> CreateCaretDocumentLayoutPosition() const override;
};

// The caret's rectangle in control pixels. The control paints it as an overlay,
// inverted, while it is shown; hiding it restores what was under it.
class TdxCaret {
public:
  virtual ~TdxCaret() = default;
  const TdxRect& Bounds() const { return FBounds; }
  // An equal rectangle raises nothing.
  void SetBounds(const TdxRect& AValue);
  bool Hidden() const { return FHidden; }
  void SetHidden(bool AValue) { FHidden = AValue; }
  bool Blinking() const { return FBlinking; }
  void SetBlinking(bool AValue) { FBlinking = AValue; }
  // Only while the selection is empty.
  virtual bool ShouldDrawCaret(const TzaDiveDizuView& AView) const;
  virtual TdxCaretPosition& GetCaretPosition(TzaDiveDizuView& AView) const;
  // The rectangles the overlay inverts; inverting them twice restores what was there.
  virtual std::vector<TdxRect> GetInvertedBands() const { return {FBounds}; }
  // Inverts the bands on ACanvas (in control pixels): a second call restores the pixels.
  void Draw(TdxGPCanvas& ACanvas) const;
  TdxMulticastEvent<TdxCaret* /*ASender*/>& OnChanged() { return FOnChanged; }

private:
  bool FBlinking = true;
  bool FHidden = true;
  TdxRect FBounds;
  TdxMulticastEvent<TdxCaret*> FOnChanged;
};

// The caret of a drag: a dashed line twice as wide as the caret.
class TdxDragCaret : public TdxCaret {
public:
  explicit TdxDragCaret(TzaDiveDizuView& AView);
  ~TdxDragCaret() override;
  bool ShouldDrawCaret(const TzaDiveDizuView&) const override { return true; }
  TdxCaretPosition& GetCaretPosition(TzaDiveDizuView&) const override { return *FPosition; }
  // Dashes as high as the caret is wide (at least 1), as far apart.
  std::vector<TdxRect> GetInvertedBands() const override;
  void SetLogPosition(int32_t ALogPosition) { FPosition->SetLogPosition(ALogPosition); }

private:
  std::unique_ptr<TdxDragCaretPosition> FPosition;
};
