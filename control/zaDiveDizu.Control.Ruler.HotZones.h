#pragma once

// The rulers' markers: tab stops, indents, column and margin resizers, table borders
// and the tab type toggle. Each knows its place, its weight among overlapping markers,
// its pointer, how a drag moves it and what it changes in the document at the end.
// Geometry is the view info's: layout units times the zoom, from the ruler's origin.
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Cursor.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class IzaDiveDizuControl;
class TdxDocumentModel;
class TdxHorizontalRulerViewInfo;
class TdxRulerViewInfoBase;
class TdxSectionProperties;
class TdxTableCell;
class TdxTableElementAccessorBase;
class TdxTableViewInfo;
class TdxVirtualTableColumn;
using TdxTableElementAccessorPtr = std::unique_ptr<TdxTableElementAccessorBase>;
class TdxVerticalRulerViewInfo;
class TdxChangeColumnSizeCommand;
class TdxCommand;
class TdxRulerHotZone;
struct TdxMouseEventArgs;

using TdxRulerHotZoneRef = std::shared_ptr<TdxRulerHotZone>;
using TdxRulerHotZones = std::vector<TdxRulerHotZoneRef>;

// What a marker reads from and asks of its ruler window.
class IdxRulerHotZoneHost {
public:
  virtual ~IdxRulerHotZoneHost() = default;
  virtual IzaDiveDizuControl& GetEditingControl() = 0;
  // The current view info, newer than the marker's own during a preview.
  virtual TdxRulerViewInfoBase& GetRulerViewInfo() const = 0;
  // A preview: a view info of these properties replaces the current one until the next reset.
  virtual void SetPreviewViewInfo(const TdxSectionProperties& AProperties) = 0;
  virtual TdxRect RulerLayoutUnitsToPixels(const TdxRect& ABounds) const = 0;
  virtual int32_t RulerPixelsToLayoutUnits(int32_t APixels) const = 0;
  virtual void ResetRuler() = 0;
  virtual int32_t GetTabTypeIndex() const = 0;
  virtual void SetTabTypeIndex(int32_t AValue) = 0;
  // The caret resolves to its column; a commit that changed the layout rebuilds the ruler then.
  virtual bool CanResolveCaretColumn() const = 0;
  // The horizontal ruler options' marker switches.
  virtual bool ShowTabs() const = 0;
  virtual bool ShowLeftIndent() const = 0;
  virtual bool ShowRightIndent() const = 0;
};

enum class TdxRulerDialog : uint8_t { None, Tabs, Paragraph, PageSetup };

class TdxRulerHotZone : public std::enable_shared_from_this<TdxRulerHotZone> {
public:
  explicit TdxRulerHotZone(IdxRulerHotZoneHost& AControl) : FControl(AControl) {}
  virtual ~TdxRulerHotZone() = default;
  TdxRulerHotZone(const TdxRulerHotZone&) = delete;
  TdxRulerHotZone& operator=(const TdxRulerHotZone&) = delete;

  virtual int32_t GetWeight() const = 0;
  virtual TCursor GetCursor() const;
  // A disabled copy stays at the old place while this one is dragged.
  virtual void AddFakeHotZone();
  // Where the guide line crosses the page, page layout units; APageClient is the caret page's client bounds.
  virtual int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const = 0;
  // The dialog a double click opens.
  virtual TdxRulerDialog GetDoubleClickDialog() const { return TdxRulerDialog::None; }
  virtual void OnMove(const TdxPoint& APoint) = 0;
  virtual bool CanActivate(const TdxMouseEventArgs& AArgs) const;
  virtual bool CanEdit() const { return true; }
  // False: pressing the marker never starts a drag.
  virtual bool CanDrag() const { return true; }
  virtual void Commit(const TdxPoint& APoint) = 0;
  virtual TdxRulerHotZoneRef CreateEmptyClone() const = 0;
  TdxRulerHotZoneRef Clone() const;
  // The fakes of a group go with the one that starts a drag.
  virtual void Activate() {}
  virtual void SetNewValue(int32_t AValue) = 0;

  void SetBounds(const TdxRect& ABounds);
  const TdxRect& Bounds() const { return FBounds; }
  const TdxRect& DisplayBounds() const { return FDisplayBounds; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  bool Visible() const { return FVisible; }
  void SetVisible(bool AValue) { FVisible = AValue; }
  bool IsNew() const { return FIsNew; }
  void SetIsNew(bool AValue) { FIsNew = AValue; }
  IdxRulerHotZoneHost& Control() const { return FControl; }
  // Inserts the disabled clone at the list's front, replacing older fakes of its class.
  void InsertFake();

protected:
  TdxRulerViewInfoBase& GetRulerViewInfo() const { return FControl.GetRulerViewInfo(); }
  const TdxRect& GetRulerClientBounds() const;
  TdxDocumentModel& GetDocumentModel() const;
  float GetZoomFactor() const;
  int32_t ToLayout(int32_t AModel) const;
  int32_t ToModel(int32_t ALayout) const;
  // The commands run on the editing control; Execute reports nothing.
  void Execute(TdxCommand& ACommand) const;

private:
  IdxRulerHotZoneHost& FControl;
  bool FEnabled = true;
  bool FVisible = true;
  bool FIsNew = false;
  TdxRect FBounds{};
  TdxRect FDisplayBounds{};
};

// ---- horizontal ----

enum class TdxHorizontalRulerElement : uint8_t {
  None, LeftTab, RightTab, CenterTab, DecimalTab, LeftIndent, LeftBottom, RightIndent, FirstLineIndent, TableBorder,
};

class TdxHorizontalRulerHotZone : public TdxRulerHotZone {
public:
  using TdxRulerHotZone::TdxRulerHotZone;
  // Places the marker for a proposed rectangle whose Left is its position.
  virtual void CalculateBounds(const TdxRect& AProposed) = 0;
  // Which marker image and size it has.
  virtual TdxHorizontalRulerElement GetElement() const { return TdxHorizontalRulerElement::None; }
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  // The marker's size, layout units: its image's, 16 pixels square without one.
  TdxSize CalculateSize() const;
  int32_t GetDocumentLayoutDistanceToCurrentAreaStart(int32_t AX) const;
  int32_t GetDocumentLayoutDistanceToCellLeft(int32_t AX) const;
  int32_t GetDocumentLayoutDistanceToCurrentAreaEnd(int32_t AX) const;
  // The marker's image size in pixels, scale factor applied.
  TdxSize GetElementSizeInPixels() const;

protected:
  TdxHorizontalRulerViewInfo& HorizontalViewInfo() const;
  // Proposed positions are ruler x; the cell indent is added by the view info.
  void MoveTo(int32_t AX);
};

// The toggle's "neither tabs nor indents" marker: clicking it does nothing.
class TdxEmptyHorizontalRulerHotZone : public TdxHorizontalRulerHotZone {
public:
  using TdxHorizontalRulerHotZone::TdxHorizontalRulerHotZone;
  int32_t GetWeight() const override { return 0; }
  void CalculateBounds(const TdxRect& AProposed) override;
  void OnMove(const TdxPoint&) override {}
  bool CanDrag() const override { return false; }
  void Commit(const TdxPoint&) override {}
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  void SetNewValue(int32_t) override {}
};

class TdxTabHotZone : public TdxHorizontalRulerHotZone {
public:
  TdxTabHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, const TdxTabInfo& ATabInfo);
  int32_t GetWeight() const override { return 1; }
  TdxRulerDialog GetDoubleClickDialog() const override { return TdxRulerDialog::Tabs; }
  bool CanActivate(const TdxMouseEventArgs& AArgs) const override;
  void OnMove(const TdxPoint& APoint) override;
  // Deletes the old stop and, when dropped on the ruler, inserts the moved one: one undo step.
  void Commit(const TdxPoint& APoint) override;
  void SetNewValue(int32_t AValue) override;
  const TdxTabInfo& TabInfo() const { return FTabInfo; }
  const TdxTabInfo& OldTabInfo() const { return FOldTabInfo; }

protected:
  bool CanDropTab(const TdxPoint& APoint) const;
  TdxTabInfo FOldTabInfo;
  TdxTabInfo FTabInfo;
};

#define ZADIVEDIZU_TAB_HOT_ZONE(AClass, AElement)                                         \
  class AClass : public TdxTabHotZone {                                                   \
  public:                                                                                 \
    using TdxTabHotZone::TdxTabHotZone;                                                   \
    void CalculateBounds(const TdxRect& AProposed) override;                              \
    TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::AElement; } \
    TdxRulerHotZoneRef CreateEmptyClone() const override;                                 \
  };
ZADIVEDIZU_TAB_HOT_ZONE(TdxLeftTabHotZone, LeftTab)
ZADIVEDIZU_TAB_HOT_ZONE(TdxRightTabHotZone, RightTab)
ZADIVEDIZU_TAB_HOT_ZONE(TdxCenterTabHotZone, CenterTab)
ZADIVEDIZU_TAB_HOT_ZONE(TdxDecimalTabHotZone, DecimalTab)
#undef ZADIVEDIZU_TAB_HOT_ZONE

// A marker made from a tab alignment, the toggle's prototypes and the view info's stops.
TdxRulerHotZoneRef CreateTabHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, const TdxTabInfo& ATab);

class TdxIndentHotZone : public TdxHorizontalRulerHotZone {
public:
  // AIndent: model units, from the area's (or the cell's text) start.
  TdxIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent);
  int32_t GetWeight() const override { return 2; }
  TdxRulerDialog GetDoubleClickDialog() const override { return TdxRulerDialog::Paragraph; }
  void OnMove(const TdxPoint& APoint) override;
  void SetNewValue(int32_t AValue) override;
  void SetBorders(int32_t ALeft, int32_t ARight) {
    FLeftBorder = ALeft;
    FRightBorder = ARight;
  }
  int32_t Indent() const { return FIndent; }
  int32_t NewIndent() const { return FNewIndent; }
  int32_t LeftBorder() const { return FLeftBorder; }
  int32_t RightBorder() const { return FRightBorder; }

protected:
  bool InRange(int32_t AX) const { return FLeftBorder <= AX && AX <= FRightBorder; }
  void CopyTo(TdxIndentHotZone& AClone) const;
  int32_t FIndent;
  int32_t FNewIndent;
  int32_t FLeftBorder;
  int32_t FRightBorder;
};

class TdxLeftBottomHotZone;

// The hanging marker: the left indent moves, the first line stays where it was.
class TdxLeftIndentHotZone : public TdxIndentHotZone {
public:
  TdxLeftIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent,
                       int32_t AFirstLineIndent, TdxLeftBottomHotZone* ALeftBottom);
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::LeftIndent; }
  void Activate() override;
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

private:
  TdxLeftBottomHotZone* FLeftBottomHotZone;
  int32_t FFirstLineIndent;
};

class TdxFirstLineIndentHotZone : public TdxIndentHotZone {
public:
  TdxFirstLineIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent,
                            int32_t ALeftIndent);
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::FirstLineIndent; }
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

private:
  int32_t FLeftIndent;
};

// The box under the hanging marker: both left markers move together.
class TdxLeftBottomHotZone : public TdxIndentHotZone {
public:
  TdxLeftBottomHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent,
                       TdxFirstLineIndentHotZone* AFirstLine);
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::LeftBottom; }
  void AddFakeHotZone() override;
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  // Made with the box and added to the list before it.
  TdxLeftIndentHotZone* LeftIndentHotZone() const { return FLeftIndentHotZone.get(); }
  const std::shared_ptr<TdxLeftIndentHotZone>& LeftIndentHotZoneRef() const { return FLeftIndentHotZone; }

private:
  TdxFirstLineIndentHotZone* FFirstLineHotZone;
  std::shared_ptr<TdxLeftIndentHotZone> FLeftIndentHotZone;
};

class TdxRightIndentHotZone : public TdxIndentHotZone {
public:
  using TdxIndentHotZone::TdxIndentHotZone;
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::RightIndent; }
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  void SetNewValue(int32_t AValue) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;
};

// The table's left border moves the table's indent.
class TdxTableLeftBorderHotZone : public TdxHorizontalRulerHotZone {
public:
  // Holds a reference on the table view info.
  TdxTableLeftBorderHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, TdxTableViewInfo& ATableViewInfo,
                            TdxTableCell& ACell, int32_t ABorderIndex);
  ~TdxTableLeftBorderHotZone() override;
  int32_t GetWeight() const override { return 3; }
  TCursor GetCursor() const override;
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxHorizontalRulerElement GetElement() const override { return TdxHorizontalRulerElement::TableBorder; }
  // The column border command could move this border.
  bool CanEdit() const override;
  // Only strictly between the borders of the range the neighbouring cells allow.
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  void SetNewValue(int32_t AValue) override { FNewValue = AValue; }
  int32_t NewValue() const { return FNewValue; }
  // Ruler x of the range a move stays within.
  int32_t LeftBorder() const { return Borders().first; }
  int32_t RightBorder() const { return Borders().second; }

protected:
  // The element whose right edge is this border: the space before the row here.
  virtual TdxTableElementAccessorPtr CreateElementAccessor() const;
  // The cells this border resizes, found on first use; none when the border moves nothing.
  const TdxVirtualTableColumn* Column() const;
  // The parent cell indent, without zoom.
  int32_t ParentCellIndent() const;
  // The Left of the table's layout column.
  int32_t TableColumnLeft() const;

  TdxTableViewInfo* FTableViewInfo;
  TdxTableCell& FTableCell;
  int32_t FBorderIndex;
  int32_t FNewValue = 0;

private:
  std::pair<int32_t, int32_t> Borders() const;

  mutable std::unique_ptr<TdxVirtualTableColumn> FColumn;
  mutable bool FColumnCalculated = false;
};

// An inner or right border of the caret's row: the column widths change.
class TdxTableHotZone : public TdxTableLeftBorderHotZone {
public:
  using TdxTableLeftBorderHotZone::TdxTableLeftBorderHotZone;
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  // The cell itself: its right edge is the border.
  TdxTableElementAccessorPtr CreateElementAccessor() const override;
};

class TdxColumnResizerHotZone : public TdxHorizontalRulerHotZone {
public:
  TdxColumnResizerHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AColumnIndex);
  int32_t GetWeight() const override { return 4; }
  TCursor GetCursor() const override { return TdxSystemCursors::SizeWE; }
  void AddFakeHotZone() override {}
  // A preview: the current view info's snapshot changes and a new view info shows it.
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  void SetNewValue(int32_t) override {}
  int32_t ColumnIndex() const { return FColumnIndex; }
  // The offset of AX from the resizer's edge, model units.
  virtual int32_t CalculateNewValue(int32_t AX) const = 0;

protected:
  virtual std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                                    TdxSectionProperties& AProperties) const = 0;
  int32_t ProposedTop() const;
  const TdxRectF& Area(int32_t AIndex) const;
  int32_t FColumnIndex;
};

class TdxMiddleColumnResizerHotZone : public TdxColumnResizerHotZone {
public:
  using TdxColumnResizerHotZone::TdxColumnResizerHotZone;
  void CalculateBounds(const TdxRect& AProposed) override;
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  int32_t CalculateNewValue(int32_t AX) const override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                            TdxSectionProperties& AProperties) const override;
};

class TdxLeftColumnResizerHotZone : public TdxColumnResizerHotZone {
public:
  using TdxColumnResizerHotZone::TdxColumnResizerHotZone;
  void CalculateBounds(const TdxRect& AProposed) override;
  TdxRulerDialog GetDoubleClickDialog() const override;
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  int32_t CalculateNewValue(int32_t AX) const override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                            TdxSectionProperties& AProperties) const override;
};

class TdxRightColumnResizerHotZone : public TdxColumnResizerHotZone {
public:
  using TdxColumnResizerHotZone::TdxColumnResizerHotZone;
  void CalculateBounds(const TdxRect& AProposed) override;
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  int32_t CalculateNewValue(int32_t AX) const override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                            TdxSectionProperties& AProperties) const override;
};

// The corner square behind the toggle: it takes presses so that nothing under it does.
class TdxTabTypeToggleBackgroundHotZone : public TdxHorizontalRulerHotZone {
public:
  using TdxHorizontalRulerHotZone::TdxHorizontalRulerHotZone;
  int32_t GetWeight() const override { return 5; }
  void CalculateBounds(const TdxRect& AProposed) override { SetBounds(AProposed); }
  void OnMove(const TdxPoint&) override {}
  bool CanDrag() const override { return false; }
  void Commit(const TdxPoint&) override {}
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  void SetNewValue(int32_t) override {}
};

// Cycles the kind of marker a click on an empty place of the ruler makes.
class TdxTabTypeToggleHotZone : public TdxHorizontalRulerHotZone {
public:
  // APixelBounds: the toggle's square in ruler window pixels.
  TdxTabTypeToggleHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& APixelBounds, bool AShowTabs,
                          bool AShowLeftIndent);
  int32_t GetWeight() const override { return 0; }
  void CalculateBounds(const TdxRect& AProposed) override { SetBounds(AProposed); }
  void OnMove(const TdxPoint&) override {}
  bool CanDrag() const override { return false; }
  // The next kind, back to the first after the last.
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  void SetNewValue(int32_t) override {}
  // The prototype at the ruler's tab type index, the first beyond the list.
  TdxHorizontalRulerHotZone& GetHotZone() const;
  const std::vector<std::shared_ptr<TdxHorizontalRulerHotZone>>& HotZones() const { return FHotZones; }
  const TdxRect& HotZoneBounds() const { return FHotZoneBounds; }

private:
  void CalculateHotZoneBounds();

  TdxRect FPixelBounds;
  std::vector<std::shared_ptr<TdxHorizontalRulerHotZone>> FHotZones;
  TdxRect FHotZoneBounds{};
};

// ---- vertical ----

class TdxVerticalRulerHotZone : public TdxRulerHotZone {
public:
  using TdxRulerHotZone::TdxRulerHotZone;
  void AddFakeHotZone() override {}
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  void SetNewValue(int32_t) override {}

protected:
  TdxVerticalRulerViewInfo& VerticalViewInfo() const;
};

class TdxSectionResizerHotZone : public TdxVerticalRulerHotZone {
public:
  TdxSectionResizerHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AColumnIndex);
  int32_t GetWeight() const override { return 0; }
  TCursor GetCursor() const override { return TdxSystemCursors::SizeNS; }
  TdxRulerDialog GetDoubleClickDialog() const override { return TdxRulerDialog::PageSetup; }
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  virtual int32_t CalculateNewValue(int32_t AY) const = 0;

protected:
  virtual std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                                    TdxSectionProperties& AProperties) const = 0;
  int32_t FColumnIndex;
};

class TdxSectionTopResizerHotZone : public TdxSectionResizerHotZone {
public:
  using TdxSectionResizerHotZone::TdxSectionResizerHotZone;
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  int32_t CalculateNewValue(int32_t AY) const override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                            TdxSectionProperties& AProperties) const override;
};

class TdxSectionBottomResizerHotZone : public TdxSectionResizerHotZone {
public:
  using TdxSectionResizerHotZone::TdxSectionResizerHotZone;
  int32_t CalculateNewValue(int32_t AY) const override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;

protected:
  std::unique_ptr<TdxChangeColumnSizeCommand> CreateCommand(int32_t AOffset,
                                                            TdxSectionProperties& AProperties) const override;
};

// A row's bottom border: the row's height becomes at least what the drag leaves.
class TdxVerticalTableHotZone : public TdxVerticalRulerHotZone {
public:
  // AAnchorIndex: the row's top anchor in the table view info.
  TdxVerticalTableHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, TdxTableViewInfo& ATableViewInfo,
                          int32_t AAnchorIndex);
  ~TdxVerticalTableHotZone() override;
  int32_t GetWeight() const override { return 0; }
  TCursor GetCursor() const override;
  bool CanEdit() const override;
  int32_t GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const override;
  void OnMove(const TdxPoint& APoint) override;
  void Commit(const TdxPoint& APoint) override;
  TdxRulerHotZoneRef CreateEmptyClone() const override;
  int32_t RowIndex() const;

private:
  TdxTableViewInfo* FTableViewInfo;
  int32_t FAnchorIndex;
};
