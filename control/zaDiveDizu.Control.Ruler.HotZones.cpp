/*
 * Implements the markers on the rulers that can be dragged: tab stops, indents, table borders,
 * column and margin edges, and the tab type toggle. A marker takes its geometry from the host's
 * current view info, turns the mouse position into a value in OnMove while it moves itself or a
 * preview, and applies the change in Commit. Most commits run editing commands; two table markers
 * set properties directly inside one history transaction. Mouse positions are zoomed ruler
 * coordinates, so the zoom is divided out before values are converted to model units. Clones,
 * disabled and put at the front of the shared hot zone list, stay where a marker was.
 */
#include "control/zaDiveDizu.Control.Ruler.HotZones.h"

#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.MultiCommand.h"
#include "commands/zaDiveDizu.Commands.Section.h"
#include "commands/zaDiveDizu.Commands.Selection.EnhancedSelectionManager.h"
#include "commands/zaDiveDizu.Commands.Tables.Sizing.h"
#include "control/zaDiveDizu.Control.Ruler.HorizontalViewInfo.h"
#include "control/zaDiveDizu.Control.Ruler.Painters.h"
#include "control/zaDiveDizu.Control.Ruler.VerticalViewInfo.h"
#include "control/zaDiveDizu.Utils.Mouse.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"

#include <algorithm>
#include <cmath>

namespace {

// Cuts towards zero, so 1.7 gives 1 and -1.7 gives -1.
int32_t Trunc(float AValue) { return static_cast<int32_t>(AValue); }

// A marker of its own size placed at (ALeft, ATop).
TdxRect Marker(int32_t ALeft, int32_t ATop, const TdxSize& ASize) {
  return TdxRect::CreateSize(ALeft, ATop, ASize.cx, ASize.cy);
}

// The ruler's model update and history transaction around direct property changes: one undo step.
template <class TChange>
void InOneUndoStep(TdxDocumentModel& AModel, TChange AChange) {
  AModel.BeginUpdate();
  {
    // The inner block closes the transaction before EndUpdate, so the history entry is complete
    // when the model update ends.
    TdxHistoryTransaction transaction(AModel.History());
    AChange();
  }
  AModel.EndUpdate();
}

}  // namespace

// ---- TdxRulerHotZone ----

TCursor TdxRulerHotZone::GetCursor() const { return TzaDiveDizuCursors::Default(); }

// Compares the whole button set: left together with another button does not activate the marker.
bool TdxRulerHotZone::CanActivate(const TdxMouseEventArgs& AArgs) const {
  return AArgs.Buttons == TdxMouseButtons{TdxMouseButton::mbLeft};
}

// The pixel bounds are derived here, so FBounds and FDisplayBounds stay in step as long as bounds
// are changed through this method.
void TdxRulerHotZone::SetBounds(const TdxRect& ABounds) {
  if (ABounds == FBounds) return;
  FBounds = ABounds;
  FDisplayBounds = FControl.RulerLayoutUnitsToPixels(ABounds);
}

// CreateEmptyClone supplies the type and its own values, and this adds bounds and visibility. The
// enabled flag is not copied.
TdxRulerHotZoneRef TdxRulerHotZone::Clone() const {
  TdxRulerHotZoneRef result = CreateEmptyClone();
  // Clearing first makes SetBounds see a change and compute the pixel bounds. The exact copy is
  // needed because several constructors treat the rectangle they get as a proposed position and
  // centre on it: a marker 10 wide at 100 would be placed at 95.
  result->FBounds = {};
  result->SetBounds(FBounds);
  result->FVisible = FVisible;
  return result;
}

void TdxRulerHotZone::AddFakeHotZone() { InsertFake(); }

// Puts a disabled copy of this marker at the front of the list, which shifts the index of the
// zones behind it.
void TdxRulerHotZone::InsertFake() {
  TdxRulerHotZoneRef fake = Clone();
  fake->FEnabled = false;
  TdxRulerHotZones& zones = GetRulerViewInfo().HotZones();
  // The run-time type, so a call through a base class still removes the copies of the real marker
  // type.
  const auto& type = typeid(*this);
  // Earlier disabled copies of the same type go first, leaving one at a time; copies of other
  // types stay.
  std::erase_if(zones, [&](const TdxRulerHotZoneRef& AZone) { return !AZone->FEnabled && typeid(*AZone) == type; });
  zones.insert(zones.begin(), std::move(fake));
}

const TdxRect& TdxRulerHotZone::GetRulerClientBounds() const { return GetRulerViewInfo().ClientBounds(); }

TdxDocumentModel& TdxRulerHotZone::GetDocumentModel() const { return GetRulerViewInfo().Control().GetDocumentModel(); }

float TdxRulerHotZone::GetZoomFactor() const { return GetRulerViewInfo().Control().GetZoomFactor(); }

int32_t TdxRulerHotZone::ToLayout(int32_t AModel) const {
  return GetRulerViewInfo().GetToDocumentLayoutUnitConverter().ToLayoutUnits(AModel);
}

int32_t TdxRulerHotZone::ToModel(int32_t ALayout) const {
  return GetRulerViewInfo().GetToDocumentLayoutUnitConverter().ToModelUnits(ALayout);
}

void TdxRulerHotZone::Execute(TdxCommand& ACommand) const { ACommand.Execute(); }

// ---- TdxHorizontalRulerHotZone ----

TdxHorizontalRulerViewInfo& TdxHorizontalRulerHotZone::HorizontalViewInfo() const {
  // An unchecked downcast: a horizontal marker must be used with a host whose view info is the
  // horizontal one.
  return static_cast<TdxHorizontalRulerViewInfo&>(GetRulerViewInfo());
}

// Turns a ruler x into a page layout x, measured from the first area and not the current one. With
// that area at 172, zoom 1.5 and the page client at 90, x 472 gives 200 + 90 = 290.
int32_t TdxHorizontalRulerHotZone::GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const {
  return Trunc((APoint.X - GetRulerViewInfo().ActiveAreaCollection()[0].Left) / GetZoomFactor()) + APageClient.Left;
}

TdxSize TdxHorizontalRulerHotZone::GetElementSizeInPixels() const {
  const float scale = GetRulerViewInfo().Control().GetScaleFactor();
  const auto scaled = [scale](int32_t AWidth, int32_t AHeight) {
    return TdxSize{Trunc(AWidth * scale), Trunc(AHeight * scale)};
  };
  switch (GetElement()) {
    case TdxHorizontalRulerElement::LeftTab:
    case TdxHorizontalRulerElement::RightTab:
    case TdxHorizontalRulerElement::CenterTab:
    case TdxHorizontalRulerElement::DecimalTab: {
      // Tab markers grow with the ruler: the height is two fifths of the band in pixels but at
      // least 6 scaled pixels, and the width is twice that. The height travels through the
      // conversion as a rectangle's width.
      const TdxRulerViewInfoBase& info = GetRulerViewInfo();
      const int32_t c = std::max(Trunc(6 * scale), Control().RulerLayoutUnitsToPixels(TdxRect{
          0, 0, static_cast<int32_t>(std::round(2.0f * info.ClientBounds().Height() / 5)), 0}).Width());
      return {2 * c, c};
    }
    case TdxHorizontalRulerElement::LeftIndent:
    case TdxHorizontalRulerElement::RightIndent:
    case TdxHorizontalRulerElement::FirstLineIndent: return scaled(9, 11);
    // The height of 6 is repeated in TdxLeftIndentHotZone::CalculateBounds, which stacks its
    // marker on this one, so the two must change together.
    case TdxHorizontalRulerElement::LeftBottom: return scaled(9, 6);
    case TdxHorizontalRulerElement::TableBorder: return scaled(7, 12);
    case TdxHorizontalRulerElement::None: break;
  }
  // Used for None and for elements without a case above.
  return scaled(16, 16);
}

// Sizes are defined in pixels but bounds are kept in layout units, hence the conversion.
TdxSize TdxHorizontalRulerHotZone::CalculateSize() const {
  const TdxSize pixels = GetElementSizeInPixels();
  return {Control().RulerPixelsToLayoutUnits(pixels.cx), Control().RulerPixelsToLayoutUnits(pixels.cy)};
}

int32_t TdxHorizontalRulerHotZone::GetDocumentLayoutDistanceToCurrentAreaStart(int32_t AX) const {
  const TdxRulerViewInfoBase& info = GetRulerViewInfo();
  return Trunc((AX - info.ActiveAreaCollection()[info.GetCurrentActiveAreaIndex()].Left) / GetZoomFactor());
}

// Mirrors the distance to the start: positive while AX is left of the area's right edge.
int32_t TdxHorizontalRulerHotZone::GetDocumentLayoutDistanceToCurrentAreaEnd(int32_t AX) const {
  const TdxRulerViewInfoBase& info = GetRulerViewInfo();
  return Trunc((info.ActiveAreaCollection()[info.GetCurrentActiveAreaIndex()].Right - AX) / GetZoomFactor());
}

int32_t TdxHorizontalRulerHotZone::GetDocumentLayoutDistanceToCellLeft(int32_t AX) const {
  // Takes the cell indent without zoom, because the distance has had the zoom divided out already.
  return GetDocumentLayoutDistanceToCurrentAreaStart(AX) - HorizontalViewInfo().GetAdditionalCellIndent(false);
}

// Passes an x and a top of 0, which suits markers that compute their own top. The table border
// markers use the proposed top, so they call CalculateBounds directly.
void TdxHorizontalRulerHotZone::MoveTo(int32_t AX) { CalculateBounds(TdxRect::CreateSize(AX, 0, 0, 0)); }

void TdxEmptyHorizontalRulerHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  SetBounds(Marker(AProposed.Left, GetRulerClientBounds().Bottom - size.cy, size));
}

TdxRulerHotZoneRef TdxEmptyHorizontalRulerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxEmptyHorizontalRulerHotZone>(Control());
}

// ---- tabs ----

TdxTabHotZone::TdxTabHotZone(IdxRulerHotZoneHost& AControl, const TdxRect&, const TdxTabInfo& ATabInfo)
    : TdxHorizontalRulerHotZone(AControl), FOldTabInfo(ATabInfo), FTabInfo(ATabInfo) {}

bool TdxTabHotZone::CanActivate(const TdxMouseEventArgs& AArgs) const {
  // The right button alone is accepted here too, unlike in the base class.
  return AArgs.Buttons == TdxMouseButtons{TdxMouseButton::mbLeft} ||
         AArgs.Buttons == TdxMouseButtons{TdxMouseButton::mbRight};
}

void TdxTabHotZone::SetNewValue(int32_t AValue) {
  // Replaces the position and keeps alignment, leader and deleted state. FOldTabInfo is left alone
  // because Commit needs the original stop.
  FTabInfo = TdxTabInfo(AValue, FTabInfo.Alignment(), FTabInfo.Leader(), FTabInfo.Deleted(), false);
  const TdxHorizontalRulerViewInfo& info = HorizontalViewInfo();
  MoveTo(info.GetRulerLayoutPosition(AValue) + info.GetAdditionalCellIndent(true));
}

bool TdxTabHotZone::CanDropTab(const TdxPoint& APoint) const {
  // The x must be inside the client band, but the y may be anywhere on the ruler, paddings
  // included. Right and bottom edges are outside.
  const TdxRect& client = GetRulerClientBounds();
  const TdxRect& ruler = GetRulerViewInfo().Bounds();
  return client.Left <= APoint.X && APoint.X < client.Right && ruler.Top <= APoint.Y && APoint.Y < ruler.Bottom;
}

// The value follows the mouse even off the ruler; there the marker is just hidden, which shows
// that letting go would remove the stop.
void TdxTabHotZone::OnMove(const TdxPoint& APoint) {
  SetNewValue(HorizontalViewInfo().GetRulerModelPositionRelativeToTableCellViewInfo(APoint.X));
  SetVisible(CanDropTab(APoint));
}

void TdxTabHotZone::Commit(const TdxPoint& APoint) {
  IzaDiveDizuControl* control = &Control().GetEditingControl();
  TdxCommandCollection commands;
  // The old stop is deleted before the new one is inserted; the other way round, a stop dropped on
  // its own position would be lost. Dropped off the ruler, the deletion is the whole change.
  commands.push_back(std::make_unique<TdxDeleteTabAtParagraphCommand>(control, FOldTabInfo));
  if (CanDropTab(APoint)) commands.push_back(std::make_unique<TdxInsertTabToParagraphCommand>(control, FTabInfo));
  // One transacted command holds both steps, so moving a stop is not split into a deletion and an
  // insertion.
  TdxCustomTransactedMultiCommand command(control, std::move(commands),
                                          TdxMultiCommandExecutionMode::ExecuteAllAvailable,
                                          TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable);
  Execute(command);
  Control().ResetRuler();
}

void TdxLeftTabHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // A left tab's marker begins at the stop: a marker 16 wide at 300 covers 300 to 316.
  SetBounds(Marker(AProposed.Left, GetRulerClientBounds().Bottom - size.cy, size));
}

void TdxRightTabHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // The marker ends at the stop, 284 to 300 for the same size.
  SetBounds(Marker(AProposed.Left - size.cx, GetRulerClientBounds().Bottom - size.cy, size));
}

void TdxCenterTabHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // Centred on the stop, 292 to 308 for the same size.
  SetBounds(Marker(AProposed.Left - size.cx / 2, GetRulerClientBounds().Bottom - size.cy, size));
}

void TdxDecimalTabHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  SetBounds(Marker(AProposed.Left - size.cx / 2, GetRulerClientBounds().Bottom - size.cy, size));
}

// The constructor sets both the old and the current stop from FOldTabInfo, so the current one,
// perhaps already dragged, is written over it afterwards.
#define ZADIVEDIZU_TAB_CLONE(AClass)                                                              \
  TdxRulerHotZoneRef AClass::CreateEmptyClone() const {                                           \
    auto result = std::make_shared<AClass>(Control(), Bounds(), FOldTabInfo);                     \
    result->FTabInfo = FTabInfo;                                                                  \
    result->SetIsNew(IsNew());                                                                    \
    return result;                                                                                \
  }
ZADIVEDIZU_TAB_CLONE(TdxLeftTabHotZone)
ZADIVEDIZU_TAB_CLONE(TdxRightTabHotZone)
ZADIVEDIZU_TAB_CLONE(TdxCenterTabHotZone)
ZADIVEDIZU_TAB_CLONE(TdxDecimalTabHotZone)
#undef ZADIVEDIZU_TAB_CLONE

TdxRulerHotZoneRef CreateTabHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, const TdxTabInfo& ATab) {
  std::shared_ptr<TdxTabHotZone> result;
  switch (ATab.Alignment()) {
    case TzaDiveDizuTabAlignmentType::Center: result = std::make_shared<TdxCenterTabHotZone>(AControl, ABounds, ATab); break;
    case TzaDiveDizuTabAlignmentType::Right: result = std::make_shared<TdxRightTabHotZone>(AControl, ABounds, ATab); break;
    case TzaDiveDizuTabAlignmentType::Decimal:
      result = std::make_shared<TdxDecimalTabHotZone>(AControl, ABounds, ATab);
      break;
    // Left alignment and whatever has no case above get the left marker, so the pointer is set on
    // each path.
    default: result = std::make_shared<TdxLeftTabHotZone>(AControl, ABounds, ATab); break;
  }
  // The base tab constructor ignores the rectangle, so the marker has no place until this call.
  result->CalculateBounds(ABounds);
  return result;
}

// ---- indents ----

TdxIndentHotZone::TdxIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect&, int32_t AIndent)
    : TdxHorizontalRulerHotZone(AControl), FIndent(AIndent), FNewIndent(AIndent),
      FLeftBorder(AControl.GetRulerViewInfo().ClientBounds().Left),
      FRightBorder(AControl.GetRulerViewInfo().ClientBounds().Right) {}

// Positions outside the borders are ignored, so the marker and its value stay at the last accepted
// place.
void TdxIndentHotZone::OnMove(const TdxPoint& APoint) {
  if (InRange(APoint.X)) SetNewValue(HorizontalViewInfo().GetRulerModelPositionRelativeToTableCellViewInfo(APoint.X));
}

// Does not check the borders, which lets a linked marker be moved along after the dragged one has
// passed its own check.
void TdxIndentHotZone::SetNewValue(int32_t AValue) {
  FNewIndent = AValue;
  const TdxHorizontalRulerViewInfo& info = HorizontalViewInfo();
  MoveTo(info.GetRulerLayoutPosition(AValue) + info.GetAdditionalCellIndent(true));
}

// Clone constructors get just the original indent and reset the borders to the whole band, so the
// dragged value and the narrowed borders are carried over here.
void TdxIndentHotZone::CopyTo(TdxIndentHotZone& AClone) const {
  AClone.FNewIndent = FNewIndent;
  AClone.FLeftBorder = FLeftBorder;
  AClone.FRightBorder = FRightBorder;
  AClone.SetIsNew(IsNew());
}

TdxLeftIndentHotZone::TdxLeftIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent,
                                           int32_t AFirstLineIndent, TdxLeftBottomHotZone* ALeftBottom)
    : TdxIndentHotZone(AControl, ABounds, AIndent), FLeftBottomHotZone(ALeftBottom),
      FFirstLineIndent(AFirstLineIndent) {
  // Called from the constructor, this virtual call resolves to this class's version.
  CalculateBounds(ABounds);
}

void TdxLeftIndentHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // Leaves room for the bottom box under this marker. If the lower edge is 60, the box 6 and this
  // marker 11 high, its top is at 43.
  const int32_t bottomBox = Control().RulerPixelsToLayoutUnits(
      Trunc(6 * GetRulerViewInfo().Control().GetScaleFactor()));
  const int32_t bottom = GetRulerClientBounds().Bottom + GetRulerViewInfo().Control().GetPainter().GetPaddingBottom();
  SetBounds(Marker(AProposed.Left - size.cx / 2, bottom - bottomBox - size.cy, size));
}

void TdxLeftIndentHotZone::Activate() {
  // The copies are requested through the bottom marker so that the whole indent group shows its
  // old place. A new marker has no old place to show.
  if (!IsNew() && FLeftBottomHotZone) FLeftBottomHotZone->AddFakeHotZone();
}

void TdxLeftIndentHotZone::OnMove(const TdxPoint& APoint) {
  TdxIndentHotZone::OnMove(APoint);
  // Calls SetNewValue and not OnMove, because the bottom marker's OnMove would drag the first line
  // along as well.
  if (FLeftBottomHotZone) FLeftBottomHotZone->SetNewValue(FNewIndent);
}

void TdxLeftIndentHotZone::Commit(const TdxPoint&) {
  IzaDiveDizuControl* control = &Control().GetEditingControl();
  // The first line keeps its place on the page: its offset grows by what the left indent lost.
  TdxCommandCollection commands;
  // With a left indent of 720 and an offset of 360, a new left indent of 1000 gives an offset of
  // 80: the first line is at 1080 before and after.
  commands.push_back(std::make_unique<TdxChangeParagraphFirstLineIndentCommand>(
      control, FFirstLineIndent + FIndent - FNewIndent));
  commands.push_back(std::make_unique<TdxChangeParagraphLeftIndentCommand>(control, FNewIndent));
  TdxCustomTransactedMultiCommand command(control, std::move(commands),
                                          TdxMultiCommandExecutionMode::ExecuteAllAvailable,
                                          TdxMultiCommandUpdateUIStateMode::EnableIfAllAvailable);
  Execute(command);
}

TdxRulerHotZoneRef TdxLeftIndentHotZone::CreateEmptyClone() const {
  // The null link keeps the clone from moving the real bottom marker.
  auto result = std::make_shared<TdxLeftIndentHotZone>(Control(), Bounds(), FIndent, FFirstLineIndent, nullptr);
  CopyTo(*result);
  return result;
}

TdxFirstLineIndentHotZone::TdxFirstLineIndentHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds,
                                                     int32_t AIndent, int32_t ALeftIndent)
    : TdxIndentHotZone(AControl, ABounds, AIndent), FLeftIndent(ALeftIndent) {
  CalculateBounds(ABounds);
}

void TdxFirstLineIndentHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // Hangs from the top of the ruler, above the client band by the painter's top padding, apart
  // from the left markers at the bottom.
  SetBounds(Marker(AProposed.Left - size.cx / 2,
                   GetRulerClientBounds().Top - GetRulerViewInfo().Control().GetPainter().GetPaddingTop(), size));
}

void TdxFirstLineIndentHotZone::Commit(const TdxPoint&) {
  // The marker holds an absolute indent, while the command takes an offset from the left indent:
  // 1080 with a left indent of 720 gives 360. Left of that indent the offset is negative.
  TdxChangeParagraphFirstLineIndentCommand command(&Control().GetEditingControl(), FNewIndent - FLeftIndent);
  Execute(command);
}

TdxRulerHotZoneRef TdxFirstLineIndentHotZone::CreateEmptyClone() const {
  auto result = std::make_shared<TdxFirstLineIndentHotZone>(Control(), Bounds(), FIndent, FLeftIndent);
  CopyTo(*result);
  return result;
}

TdxLeftBottomHotZone::TdxLeftBottomHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds, int32_t AIndent,
                                           TdxFirstLineIndentHotZone* AFirstLine)
    : TdxIndentHotZone(AControl, ABounds, AIndent), FFirstLineHotZone(AFirstLine) {
  CalculateBounds(ABounds);
  // Turns the first line's absolute indent into an offset from the left indent. Clones pass no
  // first line marker and get 0.
  const int32_t firstLineOffset = AFirstLine ? AFirstLine->Indent() - AIndent : 0;
  // Creates its partner and hands it a pointer back to itself, so that dragging the upper marker
  // also moves this one.
  FLeftIndentHotZone = std::make_shared<TdxLeftIndentHotZone>(AControl, ABounds, AIndent, firstLineOffset, this);
}

void TdxLeftBottomHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  const int32_t bottom = GetRulerClientBounds().Bottom + GetRulerViewInfo().Control().GetPainter().GetPaddingBottom();
  SetBounds(Marker(AProposed.Left - size.cx / 2, bottom - size.cy, size));
}

// Leaves copies of all three left markers, since dragging this one moves the whole group.
void TdxLeftBottomHotZone::AddFakeHotZone() {
  if (FFirstLineHotZone) FFirstLineHotZone->AddFakeHotZone();
  if (FLeftIndentHotZone) FLeftIndentHotZone->InsertFake();
  InsertFake();
}

void TdxLeftBottomHotZone::OnMove(const TdxPoint& APoint) {
  if (FFirstLineHotZone) {
    // Shifts the first line marker by the same distance as the mouse from this marker's left edge.
    // If that would leave the borders, the whole group stays put, so the offset between the
    // markers is kept.
    const int32_t firstLineLeft = FFirstLineHotZone->Bounds().Left + (APoint.X - Bounds().Left);
    if (!InRange(firstLineLeft)) return;
  }
  TdxIndentHotZone::OnMove(APoint);
  if (FLeftIndentHotZone) FLeftIndentHotZone->SetNewValue(FNewIndent);
  // Keeps the offset: moving the left indent from 720 to 1000 takes a first line at 1080 to 1360.
  if (FFirstLineHotZone) FFirstLineHotZone->SetNewValue(FNewIndent - FIndent + FFirstLineHotZone->Indent());
}

// Changing the left indent is enough, because the first line is stored as an offset from it and
// moves along.
void TdxLeftBottomHotZone::Commit(const TdxPoint&) {
  TdxChangeParagraphLeftIndentCommand command(&Control().GetEditingControl(), FNewIndent);
  Execute(command);
}

TdxRulerHotZoneRef TdxLeftBottomHotZone::CreateEmptyClone() const {
  auto result = std::make_shared<TdxLeftBottomHotZone>(Control(), Bounds(), FIndent, nullptr);
  CopyTo(*result);
  // The constructor has just made a partner that points to the clone; dropping it leaves the copy
  // as the box alone.
  result->FLeftIndentHotZone.reset();
  return result;
}

void TdxRightIndentHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  SetBounds(Marker(AProposed.Left - size.cx / 2, GetRulerClientBounds().Bottom - size.cy, size));
}

// Right indents are measured leftwards from the area or cell end, so the base class's left-based
// conversion does not fit. Going to model units and back puts the marker where the value to be
// committed lies.
void TdxRightIndentHotZone::OnMove(const TdxPoint& APoint) {
  if (!InRange(APoint.X)) return;
  FNewIndent = HorizontalViewInfo().GetRightIndentModelPosition(APoint.X);
  MoveTo(HorizontalViewInfo().GetRightIndentLayoutPosition(FNewIndent));
}

void TdxRightIndentHotZone::SetNewValue(int32_t AValue) {
  FNewIndent = AValue;
  MoveTo(HorizontalViewInfo().GetRightIndentLayoutPosition(AValue));
}

void TdxRightIndentHotZone::Commit(const TdxPoint&) {
  TdxChangeParagraphRightIndentCommand command(&Control().GetEditingControl(), FNewIndent);
  Execute(command);
}

TdxRulerHotZoneRef TdxRightIndentHotZone::CreateEmptyClone() const {
  auto result = std::make_shared<TdxRightIndentHotZone>(Control(), Bounds(), FIndent);
  CopyTo(*result);
  result->SetBounds(Bounds());
  return result;
}

// ---- table column borders ----

TdxTableLeftBorderHotZone::TdxTableLeftBorderHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds,
                                                     TdxTableViewInfo& ATableViewInfo, TdxTableCell& ACell,
                                                     int32_t ABorderIndex)
    : TdxHorizontalRulerHotZone(AControl), FTableViewInfo(&ATableViewInfo), FTableCell(ACell),
      FBorderIndex(ABorderIndex), FNewValue(ABounds.Left) {
  // Holds a counted reference, so the table layout outlives this marker even if the view drops it.
  // The destructor gives it back.
  TdxReferencedObject::AddReference(FTableViewInfo);
  CalculateBounds(ABounds);
}

TdxTableLeftBorderHotZone::~TdxTableLeftBorderHotZone() { TdxReferencedObject::Release(FTableViewInfo); }

TCursor TdxTableLeftBorderHotZone::GetCursor() const { return TzaDiveDizuCursors::ResizeTableColumn(); }

void TdxTableLeftBorderHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // Centres on the border but keeps the proposed top, which is why callers must pass a real top.
  SetBounds(Marker(AProposed.Left - size.cx / 2, AProposed.Top, size));
}

TdxTableElementAccessorPtr TdxTableLeftBorderHotZone::CreateElementAccessor() const {
  return std::make_unique<TdxTableRowBeforeAccessor>(*FTableCell.Row());
}

// Computed on first use and then kept. The separate flag means that a null result is remembered
// too and not searched for again, so callers must expect null.
const TdxVirtualTableColumn* TdxTableLeftBorderHotZone::Column() const {
  if (!FColumnCalculated) {
    FColumnCalculated = true;
    const TdxEnhancedSelectionManager manager(GetDocumentModel().GetActivePieceTable());
    FColumn = manager.CalculateTableCellsToResizeHorizontallyCore(*FTableViewInfo, *FTableCell.Row(), FBorderIndex,
                                                                  FBorderIndex, CreateElementAccessor());
  }
  return FColumn.get();
}

int32_t TdxTableLeftBorderHotZone::ParentCellIndent() const {
  return HorizontalViewInfo().GetAdditionalParentCellIndent();
}

int32_t TdxTableLeftBorderHotZone::TableColumnLeft() const { return FTableViewInfo->Column()->Bounds().Left; }

namespace {

// Margins and side borders: what a cell needs at the least, model units.
int32_t MinCellWidth(const TdxTableCell& ACell) {
  return ACell.GetActualLeftMargin().GetValue() + ACell.GetActualRightMargin().GetValue() +
         ACell.GetActualLeftCellBorder().GetWidth() + ACell.GetActualRightCellBorder().GetWidth();
}

}  // namespace

std::pair<int32_t, int32_t> TdxTableLeftBorderHotZone::Borders() const {
  const TdxVirtualTableColumn* column = Column();
  // Without a column there are no neighbours to limit the move, so the whole band is allowed.
  if (!column) return {GetRulerClientBounds().Left, GetRulerClientBounds().Right};
  const float zoom = GetZoomFactor();
  const int32_t minWidth = ToLayout(MinCellWidth(FTableCell));
  // Column limits count from the layout, the ruler from its area: taking off the table column's
  // left and adding the parent cell's indent converts one to the other.
  const int32_t shift = ParentCellIndent() - TableColumnLeft();
  const float areaLeft = GetRulerViewInfo().ActiveAreaCollection()[GetRulerViewInfo().GetCurrentActiveAreaIndex()].Left;
  // Both limits are moved inwards by the smallest cell width. With limits 100 and 400, a width of
  // 20, no shift, zoom 1.5 and the area at 172, the border may move between 352 and 742.
  return {Trunc(zoom * static_cast<float>(minWidth + column->MaxLeftBorder() + shift) + areaLeft),
          Trunc(zoom * static_cast<float>(shift + column->MaxRightBorder() - minWidth) + areaLeft)};
}

bool TdxTableLeftBorderHotZone::CanEdit() const {
  // The command is asked whether it can run and then discarded, so the 100 is not applied.
  TdxChangeTableVirtualColumnRightCommand command(&Control().GetEditingControl(), 100, Column());
  return command.CanExecute();
}

void TdxTableLeftBorderHotZone::OnMove(const TdxPoint& APoint) {
  const auto [left, right] = Borders();
  // Both limits are excluded; outside them the last accepted FNewValue stays and is what Commit
  // uses.
  if (!(left < APoint.X && APoint.X < right)) return;
  FNewValue = APoint.X;
  CalculateBounds(TdxRect::CreateSize(APoint.X, Bounds().Top, 0, 0));
}

void TdxTableLeftBorderHotZone::Commit(const TdxPoint&) {
  const int32_t parentIndent = HorizontalViewInfo().GetAdditionalParentCellIndent();
  // Uses the last accepted position and not the mouse point. The parent indent and the table's
  // text start are taken off in layout units, and the cell's left margin is added after the
  // conversion because it is in model units.
  const int32_t value =
      ToModel(GetDocumentLayoutDistanceToCurrentAreaStart(FNewValue) - parentIndent - FTableViewInfo->TextAreaLeft()) +
      FTableCell.GetActualLeftMargin().GetValue();
  TdxTable& table = FTableViewInfo->Table();
  // Type and value together, or one undo would leave the new type with the old value.
  InOneUndoStep(GetDocumentModel(), [&] {
    TdxTableIndent& indent = table.Properties().TableIndent();
    indent.SetType(TdxWidthUnitType::ModelUnits);
    indent.SetValue(value);
  });
  Control().ResetRuler();
}

TdxRulerHotZoneRef TdxTableLeftBorderHotZone::CreateEmptyClone() const {
  // Passes FNewValue, the centre, because the constructor centres on the x it gets; Bounds().Left
  // would put the clone half a marker too far left.
  auto result = std::make_shared<TdxTableLeftBorderHotZone>(Control(), TdxRect::CreateSize(FNewValue, Bounds().Top, 0, 0),
                                                            *FTableViewInfo, FTableCell, FBorderIndex);
  result->SetIsNew(IsNew());
  return result;
}

TdxTableElementAccessorPtr TdxTableHotZone::CreateElementAccessor() const {
  return std::make_unique<TdxTableCellAccessor>(FTableCell);
}

void TdxTableHotZone::Commit(const TdxPoint&) {
  const TdxVirtualTableColumn* column = Column();
  if (!column) return;
  // The reverse of the shift in Borders, and left in layout units: a distance of 380 with the
  // table column at 50 and a parent indent of 30 gives 400.
  const int32_t value = GetDocumentLayoutDistanceToCurrentAreaStart(FNewValue) + TableColumnLeft() - ParentCellIndent();
  TdxChangeTableVirtualColumnRightCommand command(&Control().GetEditingControl(), value, column);
  Execute(command);
  Control().ResetRuler();
}

TdxRulerHotZoneRef TdxTableHotZone::CreateEmptyClone() const {
  auto result = std::make_shared<TdxTableHotZone>(Control(), TdxRect::CreateSize(FNewValue, Bounds().Top, 0, 0),
                                                  *FTableViewInfo, FTableCell, FBorderIndex);
  result->SetIsNew(IsNew());
  return result;
}

// ---- column and margin resizers ----

TdxColumnResizerHotZone::TdxColumnResizerHotZone(IdxRulerHotZoneHost& AControl, const TdxRect&, int32_t AColumnIndex)
    : TdxHorizontalRulerHotZone(AControl), FColumnIndex(AColumnIndex) {}

// The index is not checked, so the marker's column must still exist in the current view info.
const TdxRectF& TdxColumnResizerHotZone::Area(int32_t AIndex) const {
  return GetRulerViewInfo().ActiveAreaCollection()[AIndex];
}

int32_t TdxColumnResizerHotZone::ProposedTop() const {
  const TdxRect& client = GetRulerClientBounds();
  // Centres the marker vertically: a band from 10 with height 40 and a marker 16 high give a top
  // of 22.
  return client.Top + client.Height() / 2 - CalculateSize().cy / 2;
}

void TdxColumnResizerHotZone::OnMove(const TdxPoint& APoint) {
  // The snapshot is the current view info's, so each move adds what lies between the marker and the mouse.
  TdxSectionProperties properties(GetRulerViewInfo().SectionProperties());
  // The command works on a local copy of the section and gets its address, so the copy is declared
  // first and outlives it.
  std::unique_ptr<TdxChangeColumnSizeCommand> command = CreateCommand(CalculateNewValue(APoint.X), properties);
  // Writes the outcome into the same copy for the preview; the command itself is not executed
  // while dragging.
  command->GetNewSection(&properties);
  Control().SetPreviewViewInfo(properties);
}

void TdxColumnResizerHotZone::Commit(const TdxPoint& APoint) {
  TdxSectionProperties properties(GetRulerViewInfo().SectionProperties());
  std::unique_ptr<TdxChangeColumnSizeCommand> command = CreateCommand(CalculateNewValue(APoint.X), properties);
  Execute(*command);
  // The ruler is reset only when the caret's column can be resolved after the change.
  if (Control().CanResolveCaretColumn()) Control().ResetRuler();
}

void TdxMiddleColumnResizerHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  SetBounds(Marker(AProposed.Left - size.cx / 2, ProposedTop(), size));
}

int32_t TdxMiddleColumnResizerHotZone::CalculateNewValue(int32_t AX) const {
  const TdxRectF& area = Area(FColumnIndex);
  const TdxRectF& next = Area(FColumnIndex + 1);
  // The offset counts from the middle of the gap and is positive to the right: edges 300 and 330,
  // mouse at 345 and zoom 1.5 give 20 layout units.
  return ToModel(Trunc((AX - (area.Right + (next.Left - area.Right) / 2)) / GetZoomFactor()));
}

// Ignores the mouse and reports the middle of the gap in the current areas, so the value shown is
// that of the laid out columns.
int32_t TdxMiddleColumnResizerHotZone::GetVisualFeedbackValue(const TdxPoint&, const TdxRect& APageClient) const {
  const float middle = (Area(FColumnIndex).Right + Area(FColumnIndex + 1).Left) / 2;
  return Trunc((middle - Area(0).Left) / GetZoomFactor()) + APageClient.Left;
}

std::unique_ptr<TdxChangeColumnSizeCommand> TdxMiddleColumnResizerHotZone::CreateCommand(
    int32_t AOffset, TdxSectionProperties& AProperties) const {
  return std::make_unique<TdxMoveColumnCommand>(&Control().GetEditingControl(), AOffset, FColumnIndex, &AProperties);
}

TdxRulerHotZoneRef TdxMiddleColumnResizerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxMiddleColumnResizerHotZone>(Control(), Bounds(), FColumnIndex);
}

void TdxLeftColumnResizerHotZone::CalculateBounds(const TdxRect& AProposed) {
  const TdxSize size = CalculateSize();
  // Ends at the column's left edge, so the marker lies in the gap or margin before it.
  SetBounds(Marker(AProposed.Left - size.cx, ProposedTop(), size));
}

TdxRulerDialog TdxLeftColumnResizerHotZone::GetDoubleClickDialog() const {
  return FColumnIndex == 0 ? TdxRulerDialog::PageSetup : TdxRulerDialog::None;
}

int32_t TdxLeftColumnResizerHotZone::CalculateNewValue(int32_t AX) const {
  // Positive when the mouse is left of the edge: edge 330, mouse 300 and zoom 1.5 give 20 layout
  // units, converted to model units.
  return ToModel(Trunc((Area(FColumnIndex).Left - AX) / GetZoomFactor()));
}

int32_t TdxLeftColumnResizerHotZone::GetVisualFeedbackValue(const TdxPoint&, const TdxRect& APageClient) const {
  // The first column's left edge is the page margin, so the section's value is reported in place
  // of a distance.
  if (FColumnIndex == 0) return ToLayout(GetRulerViewInfo().SectionProperties().FLeftMargin);
  return Trunc((Area(FColumnIndex).Left - Area(0).Left) / GetZoomFactor()) + APageClient.Left;
}

std::unique_ptr<TdxChangeColumnSizeCommand> TdxLeftColumnResizerHotZone::CreateCommand(
    int32_t AOffset, TdxSectionProperties& AProperties) const {
  IzaDiveDizuControl* control = &Control().GetEditingControl();
  if (AProperties.FEqualWidthColumns)
    return std::make_unique<TdxChangeWidthEqualWidthColumnsByLeftCommand>(control, AOffset, FColumnIndex, &AProperties);
  return std::make_unique<TdxChangeColumnSizeByLeftCommand>(control, AOffset, FColumnIndex, &AProperties);
}

TdxRulerHotZoneRef TdxLeftColumnResizerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxLeftColumnResizerHotZone>(Control(), Bounds(), FColumnIndex);
}

void TdxRightColumnResizerHotZone::CalculateBounds(const TdxRect& AProposed) {
  // Begins at the column's right edge and so covers the start of the gap, opposite to the left
  // resizer.
  SetBounds(Marker(AProposed.Left, ProposedTop(), CalculateSize()));
}

int32_t TdxRightColumnResizerHotZone::CalculateNewValue(int32_t AX) const {
  // Has the same sign as the left resizer: positive towards the left. Edge 300 with the mouse at
  // 330 and zoom 1.5 gives -20 layout units.
  return ToModel(Trunc((Area(FColumnIndex).Right - AX) / GetZoomFactor()));
}

int32_t TdxRightColumnResizerHotZone::GetVisualFeedbackValue(const TdxPoint&, const TdxRect& APageClient) const {
  return Trunc((Area(FColumnIndex).Right - Area(0).Left) / GetZoomFactor()) + APageClient.Left;
}

std::unique_ptr<TdxChangeColumnSizeCommand> TdxRightColumnResizerHotZone::CreateCommand(
    int32_t AOffset, TdxSectionProperties& AProperties) const {
  IzaDiveDizuControl* control = &Control().GetEditingControl();
  if (AProperties.FEqualWidthColumns)
    return std::make_unique<TdxChangeWidthEqualWidthColumnsByRightCommand>(control, AOffset, FColumnIndex,
                                                                          &AProperties);
  return std::make_unique<TdxChangeColumnWidthCommand>(control, AOffset, FColumnIndex, &AProperties);
}

TdxRulerHotZoneRef TdxRightColumnResizerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxRightColumnResizerHotZone>(Control(), Bounds(), FColumnIndex);
}

// ---- the tab type toggle ----

TdxRulerHotZoneRef TdxTabTypeToggleBackgroundHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxTabTypeToggleBackgroundHotZone>(Control());
}

TdxTabTypeToggleHotZone::TdxTabTypeToggleHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& APixelBounds,
                                                 bool AShowTabs, bool AShowLeftIndent)
    : TdxHorizontalRulerHotZone(AControl), FPixelBounds(APixelBounds) {
  // These markers are not placed on the ruler; the toggle uses their kind and pixel size, so an
  // empty rectangle will do.
  const TdxRect none{};
  if (AShowTabs)
    for (const auto alignment : {TzaDiveDizuTabAlignmentType::Left, TzaDiveDizuTabAlignmentType::Right,
                                 TzaDiveDizuTabAlignmentType::Center, TzaDiveDizuTabAlignmentType::Decimal})
      FHotZones.push_back(std::static_pointer_cast<TdxHorizontalRulerHotZone>(
          CreateTabHotZone(AControl, none, TdxTabInfo(-1, alignment))));
  // Comes after the tab markers, at index 4 when tabs are offered and at 0 when they are not.
  if (AShowLeftIndent) FHotZones.push_back(std::make_shared<TdxFirstLineIndentHotZone>(AControl, none, 0, 0));
  // Keeps the list from being empty, which GetHotZone needs for its fallback to the first entry.
  if (FHotZones.empty()) FHotZones.push_back(std::make_shared<TdxEmptyHorizontalRulerHotZone>(AControl));
  SetBounds(TdxRect{AControl.RulerPixelsToLayoutUnits(APixelBounds.Left),
                    AControl.RulerPixelsToLayoutUnits(APixelBounds.Top),
                    AControl.RulerPixelsToLayoutUnits(APixelBounds.Right),
                    AControl.RulerPixelsToLayoutUnits(APixelBounds.Bottom)});
  // Needs the filled list, because it measures the marker that is currently chosen.
  CalculateHotZoneBounds();
}

TdxHorizontalRulerHotZone& TdxTabTypeToggleHotZone::GetHotZone() const {
  // The index is kept by the host and may not fit this list. A negative one becomes huge in the
  // cast, so it falls back to the first marker just like one that is too large.
  const auto index = static_cast<size_t>(Control().GetTabTypeIndex());
  return *FHotZones[index < FHotZones.size() ? index : 0];
}

void TdxTabTypeToggleHotZone::Commit(const TdxPoint&) {
  const int32_t next = Control().GetTabTypeIndex() + 1;
  // Wraps round: with five markers, index 4 is followed by 0, and a single marker stays at 0.
  Control().SetTabTypeIndex(next < static_cast<int32_t>(FHotZones.size()) ? next : 0);
  // Marker kinds differ in size, so the new one must be centred again.
  CalculateHotZoneBounds();
}

void TdxTabTypeToggleHotZone::CalculateHotZoneBounds() {
  const TdxSize size = GetHotZone().GetElementSizeInPixels();
  // Centred in pixels with integer halves: a 9 by 11 marker in the 14 pixel square at 8 starts at
  // x 10 and y 9.
  FHotZoneBounds = TdxRect::CreateSize(FPixelBounds.Left + (FPixelBounds.Width() - size.cx) / 2,
                                       FPixelBounds.Top + (FPixelBounds.Height() - size.cy) / 2, size.cx, size.cy);
}

TdxRulerHotZoneRef TdxTabTypeToggleHotZone::CreateEmptyClone() const {
  // With both flags false the clone holds just the empty marker.
  return std::make_shared<TdxTabTypeToggleHotZone>(Control(), FPixelBounds, false, false);
}

// ---- vertical ----

TdxVerticalRulerViewInfo& TdxVerticalRulerHotZone::VerticalViewInfo() const {
  // Unchecked like its horizontal counterpart: the host's view info must be the vertical one.
  return static_cast<TdxVerticalRulerViewInfo&>(GetRulerViewInfo());
}

int32_t TdxVerticalRulerHotZone::GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const {
  return Trunc((APoint.Y - GetRulerViewInfo().ActiveAreaCollection()[0].Top) / GetZoomFactor()) + APageClient.Top;
}

TdxSectionResizerHotZone::TdxSectionResizerHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds,
                                                   int32_t AColumnIndex)
    : TdxVerticalRulerHotZone(AControl), FColumnIndex(AColumnIndex) {
  // Vertical markers take the given rectangle as it is; no size or centring is worked out here.
  SetBounds(ABounds);
}

void TdxSectionResizerHotZone::OnMove(const TdxPoint& APoint) {
  TdxSectionProperties properties(GetRulerViewInfo().SectionProperties());
  std::unique_ptr<TdxChangeColumnSizeCommand> command = CreateCommand(CalculateNewValue(APoint.Y), properties);
  // As with the columns, the result goes into a local copy for the preview and the command is not
  // executed until Commit.
  command->GetNewSection(&properties);
  Control().SetPreviewViewInfo(properties);
}

void TdxSectionResizerHotZone::Commit(const TdxPoint& APoint) {
  TdxSectionProperties properties(GetRulerViewInfo().SectionProperties());
  std::unique_ptr<TdxChangeColumnSizeCommand> command = CreateCommand(CalculateNewValue(APoint.Y), properties);
  Execute(*command);
}

int32_t TdxSectionTopResizerHotZone::CalculateNewValue(int32_t AY) const {
  // Positive when the mouse is above the area's top edge: top 150, mouse 120 and zoom 1.5 give 20
  // layout units, converted to model units.
  return ToModel(Trunc((GetRulerViewInfo().ActiveAreaCollection()[0].Top - AY) / GetZoomFactor()));
}

int32_t TdxSectionTopResizerHotZone::GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect& APageClient) const {
  // For index 0 the section's top margin is reported instead of the mouse position.
  if (FColumnIndex == 0) return ToLayout(GetRulerViewInfo().SectionProperties().FTopMargin);
  return TdxVerticalRulerHotZone::GetVisualFeedbackValue(APoint, APageClient);
}

std::unique_ptr<TdxChangeColumnSizeCommand> TdxSectionTopResizerHotZone::CreateCommand(
    int32_t AOffset, TdxSectionProperties& AProperties) const {
  return std::make_unique<TdxChangeSectionHeightByTopCommand>(&Control().GetEditingControl(), AOffset, 0,
                                                              &AProperties);
}

TdxRulerHotZoneRef TdxSectionTopResizerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxSectionTopResizerHotZone>(Control(), Bounds(), FColumnIndex);
}

int32_t TdxSectionBottomResizerHotZone::CalculateNewValue(int32_t AY) const {
  // Measured from the bottom edge with the same sign: positive when the mouse is above it.
  return ToModel(Trunc((GetRulerViewInfo().ActiveAreaCollection()[0].Bottom - AY) / GetZoomFactor()));
}

std::unique_ptr<TdxChangeColumnSizeCommand> TdxSectionBottomResizerHotZone::CreateCommand(
    int32_t AOffset, TdxSectionProperties& AProperties) const {
  return std::make_unique<TdxChangeSectionHeightByBottomCommand>(&Control().GetEditingControl(), AOffset, 0,
                                                                 &AProperties);
}

TdxRulerHotZoneRef TdxSectionBottomResizerHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxSectionBottomResizerHotZone>(Control(), Bounds(), FColumnIndex);
}

TdxVerticalTableHotZone::TdxVerticalTableHotZone(IdxRulerHotZoneHost& AControl, const TdxRect& ABounds,
                                                 TdxTableViewInfo& ATableViewInfo, int32_t AAnchorIndex)
    : TdxVerticalRulerHotZone(AControl), FTableViewInfo(&ATableViewInfo), FAnchorIndex(AAnchorIndex) {
  // Counted like the horizontal table markers: the layout stays alive until the destructor
  // releases it.
  TdxReferencedObject::AddReference(FTableViewInfo);
  SetBounds(ABounds);
}

TdxVerticalTableHotZone::~TdxVerticalTableHotZone() { TdxReferencedObject::Release(FTableViewInfo); }

TCursor TdxVerticalTableHotZone::GetCursor() const { return TzaDiveDizuCursors::ResizeTableRow(); }

// Anchors count from the first row of this table layout, which need not be the table's first:
// anchor 2 with a top row of 5 is row 7.
int32_t TdxVerticalTableHotZone::RowIndex() const { return FAnchorIndex + FTableViewInfo->TopRowIndex(); }

bool TdxVerticalTableHotZone::CanEdit() const {
  const int32_t row = RowIndex();
  // The sum can fall outside the table's rows, so it is checked before it is used as an index.
  if (row < 0 || row >= FTableViewInfo->Table().Rows().Count()) return false;
  TdxChangeTableRowHeightCommand command(&Control().GetEditingControl(), 0, FTableViewInfo->Table().Rows().GetItem(row));
  return command.CanExecute();
}

int32_t TdxVerticalTableHotZone::GetVisualFeedbackValue(const TdxPoint& APoint, const TdxRect&) const {
  // The ruler y without zoom, not measured from an area as the other vertical markers do.
  return Trunc(APoint.Y / GetZoomFactor());
}

void TdxVerticalTableHotZone::OnMove(const TdxPoint& APoint) {
  // Follows the mouse without limits; Commit makes sure of a usable height.
  SetBounds(TdxRect::CreateSize(Bounds().Left, APoint.Y, Bounds().Width(), Bounds().Height()));
}

void TdxVerticalTableHotZone::Commit(const TdxPoint& APoint) {
  const int32_t row = RowIndex();
  if (row < 0 || row >= FTableViewInfo->Table().Rows().Count()) return;
  const int32_t top = FTableViewInfo->Anchors().GetItem(FAnchorIndex)->VerticalPosition();
  const int32_t onePoint = GetDocumentModel().LayoutUnitConverter().PointsToLayoutUnits(1);
  // The height runs from the anchor at the row's top to the mouse and is at least one point. At
  // zoom 1.5, y 450 is 300, and a top of 280 leaves 20; a mouse above the top gives one point.
  const int32_t value = ToModel(std::max(Trunc(APoint.Y / GetZoomFactor()) - top, onePoint));
  TdxTableRow& tableRow = *FTableViewInfo->Table().Rows().GetItem(row);
  // Type and value together, or one undo would leave the new type with the old height.
  InOneUndoStep(GetDocumentModel(), [&] {
    TdxRowHeight& height = tableRow.Properties().Height();
    // A minimum height lets the content still make the row taller than the dragged value.
    height.SetType(TdxHeightUnitType::Minimum);
    height.SetValue(value);
  });
}

TdxRulerHotZoneRef TdxVerticalTableHotZone::CreateEmptyClone() const {
  return std::make_shared<TdxVerticalTableHotZone>(Control(), Bounds(), *FTableViewInfo, FAnchorIndex);
}
