// The ruler markers on a shown editing control, driven by real mouse and key events:
// what each marker weighs, shows and occupies, and what clicking and dragging them does.
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"
#include "control/zaDiveDizu.Control.Ruler.HotZones.h"

#include "control/ui/CustomControlTestSupport.h"

#include "control/ui/zaDiveDizu.Control.Painter.h"
#include "foundation/zaDiveDizu.Options.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.Cursors.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include "platform/Platform.KeyboardState.h"
#include "platform/qt/Qt.Cursor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <functional>
#include <set>
#include <typeinfo>

namespace velmo::test {
namespace {

// Drives the ruler's markers with synthetic mouse and key events and checks the model, the undo
// history and the marker itself afterwards. A test looks up a marker by its class in the current
// view info, turns its ruler coordinates into window pixels and sends a click or a drag, which the
// mouse handler hit-tests, snaps and commits. The helper for model edits brackets the change,
// waits for the layout and resets both rulers, because markers come from the view info and a
// rebuild makes new ones. For that reason tests look markers up again after a reset, and copy any
// position they want to compare later.
class RulerHotZonesTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    Control->SetActiveViewType(TzaDiveDizuViewType::PrintLayout);
    SetText(u"First\r\nSecond\r\nThird");
    AttachRulers(*Control);
    ProcessEvents();
    // Builds the view info for the finished layout, so Info and its markers can be read from the
    // first line of a test.
    Horizontal().Reset();
  }
  TdxHorizontalRulerControl& Horizontal() const {
    return static_cast<TdxHorizontalRulerControl&>(*Control->GetHorizontalRuler());
  }
  TdxVerticalRulerControl& Vertical() const {
    return static_cast<TdxVerticalRulerControl&>(*Control->GetVerticalRuler());
  }
  TdxHorizontalRulerViewInfo& Info() const { return *Horizontal().HorizontalViewInfo(); }
  // An unchecked cast: it relies on the ruler's mouse controller being this handler class.
  TdxRulerMouseHandler& Handler(TdxRulerControlBase& ARuler) const {
    return static_cast<TdxRulerMouseHandler&>(ARuler.MouseController());
  }
  TdxSimpleParagraph& Paragraph(int32_t AIndex = 0) const { return *MainStory().GetParagraphs()->GetItem(AIndex); }
  std::unique_ptr<TdxTabFormattingInfo> Tabs() const { return Paragraph().GetTabs(); }
  // The history index rises by one for each step and falls again on undo, so a difference of 1
  // means that a whole gesture was recorded as a single step.
  int32_t UndoSteps() const { return Model().History()->CurrentIndex(); }
  // The order is needed: the layout follows the end of the update, and the rulers take their
  // positions from the finished layout. Resetting before the wait could place markers by the old
  // one.
  void Change(const std::function<void()>& AChange) {
    Model().BeginUpdate();
    AChange();
    Model().EndUpdate();
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
    Horizontal().Reset();
    Vertical().Reset();
  }
  // Does not reset the rulers, so a test that goes on to use markers calls Reset itself.
  void Undo() {
    Control->InnerControl()->Undo();
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  // Ruler coordinates to the window's pixels (layout units are pixels in these tests).
  static QPoint Pixel(TdxRulerControlBase& ARuler, const TdxPoint& APoint) {
    // Asks the ruler which point lies at window pixel (0, 0) and subtracts it. If that point were
    // X = -30, ruler X 100 would become pixel 130.
    const TdxPoint origin = ARuler.ToRulerPoint({0, 0});
    return {APoint.X - origin.X, APoint.Y - origin.Y};
  }
  static TdxPoint Center(const TdxRect& ABounds) {
    return {(ABounds.Left + ABounds.Right) / 2, (ABounds.Top + ABounds.Bottom) / 2};
  }
  TdxPoint BandMiddle(int32_t AX) const {
    const TdxRect& client = Info().ClientBounds();
    return {AX, (client.Top + client.Bottom) / 2};
  }
  template <class T>
  std::shared_ptr<T> Find(TdxRulerViewInfoBase& AInfo) const {
    // Compares the exact class, so a marker of a derived class is not taken for its base. Disabled
    // markers are passed over, which keeps fake copies out. Without a match the pointer is empty,
    // so callers check it before use.
    for (const TdxRulerHotZoneRef& zone : AInfo.HotZones())
      if (typeid(*zone) == typeid(T) && zone->Enabled()) return std::static_pointer_cast<T>(zone);
    return {};
  }
  // Press, moves in steps of ten pixels, release: a drag the ruler sees as the user's.
  static void Drag(TdxRulerControlBase& ARuler, const TdxPoint& AFrom, const TdxPoint& ATo,
                   Qt::MouseButton AButton = Qt::LeftButton, bool ARelease = true) {
    // Both ends are converted before the press, since the ruler may rebuild itself during the
    // drag.
    const QPoint from = Pixel(ARuler, AFrom);
    const QPoint to = Pixel(ARuler, ATo);
    QTest::mousePress(&ARuler, AButton, Qt::NoModifier, from);
    // At least one move is sent even for a drag shorter than ten pixels. A 60 pixel drag gives 6
    // moves of 10, and the last one lands exactly on the target.
    const int steps = std::max(1, (to - from).manhattanLength() / 10);
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(&ARuler, from + (to - from) * i / steps);
    // Without the release the drag stays open, so that keys can be tried on it; the caller then
    // has to send the release.
    if (ARelease) QTest::mouseRelease(&ARuler, AButton, Qt::NoModifier, to);
    ProcessEvents();
  }
  // A move with no button held, as the window system sends it to a tracking window.
  static void Hover(QWidget& AWidget, const QPoint& APixel) {
    QMouseEvent move(QEvent::MouseMove, QPointF(APixel), QPointF(AWidget.mapToGlobal(APixel)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &move);
  }
  static void Click(TdxRulerControlBase& ARuler, const TdxPoint& APoint, Qt::MouseButton AButton = Qt::LeftButton) {
    QTest::mouseClick(&ARuler, AButton, Qt::NoModifier, Pixel(ARuler, APoint));
    ProcessEvents();
  }
  void SetTab(int32_t APosition, TzaDiveDizuTabAlignmentType AAlignment = TzaDiveDizuTabAlignmentType::Left) {
    Change([&] { Paragraph().SetOwnTabs(TdxTabFormattingInfo({TdxTabInfo(APosition, AAlignment)})); });
  }
  // A 3 x 2 table before the text, the caret in its first cell.
  TdxTableCellViewInfo& EnterTable() {
    // The edit resets the rulers while the caret may be elsewhere, so they are reset again once
    // the caret is in the first cell and the table's markers can appear.
    Change([&] { MainStory().InsertTable(0, 3, 2, 1440); });
    Select(0, 0);
    Horizontal().Reset();
    Vertical().Reset();
    TdxCaretPosition& caret = Control->InnerControl()->GetActiveView()->CaretPosition();
    // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(caret.Update(TdxDocumentLayoutDetailsLevel::TableCell));
    return *caret.LayoutPosition().TableCell();
  }
};

// One row per marker class: how to make it at x (or in a given rectangle), its weight,
// its pointer and where the Part's rule puts it.
TEST_F(RulerHotZonesTest, WeightsCursorsAndBoundsOfEveryMarkerClass) {
  TdxTableCellViewInfo& cell = EnterTable();
  IdxRulerHotZoneHost& h = Horizontal();
  IdxRulerHotZoneHost& v = Vertical();
  TdxTableViewInfo& table = cell.TableViewInfo();
  TdxTableCell& tableCell = cell.Cell();
  const TdxRect client = Info().ClientBounds();
  const TdxRulerPainterBase& painter = *Horizontal().Painter();
  const int32_t x = client.Left + 400;
  // The rectangle proposed to each marker. A horizontal marker takes its x, and in the table rows
  // its top as well, but sets its own size.
  const TdxRect at = TdxRect::CreateSize(x, client.Top + 3, 10, 10);
  const TdxRect given{3, 40, 20, 60};
  // The height of the small box under the hanging marker. The hanging marker stands on top of the
  // box, so its expected top is this much higher.
  const int32_t boxHeight = Horizontal().PixelsToLayoutUnitsH(6);
  using TDefault = TzaDiveDizuCursors;
  // Says which part of the marker sits on the proposed x: its left edge, its right edge or its
  // middle. The last value means that the rectangle is taken unchanged.
  enum TAnchor { AtX, RightOfX, CentredOnX, GivenRect };
  enum TTop { BandBottom, FirstLineTop, LeftIndentTop, LeftBottomTop, ProposedTop, BandMiddleTop, None };
  struct TRow {
    const char* Name;
    std::function<TdxRulerHotZoneRef()> Make;
    int32_t Weight;
    TCursor Cursor;
    TAnchor Anchor;
    TTop Top;
  };
  // For the classes whose constructor leaves the bounds to a later call; the other rows come back
  // with their bounds already calculated.
  const auto horizontal = [&](TdxRulerHotZoneRef AZone) {
    static_cast<TdxHorizontalRulerHotZone&>(*AZone).CalculateBounds(at);
    return AZone;
  };
  // Each row holds a function rather than a marker, so a marker is made inside the loop under the
  // row's trace name. The functions refer to the locals above, which outlive the loop.
  const std::vector<TRow> rows{
      {"empty", [&] { return horizontal(std::make_shared<TdxEmptyHorizontalRulerHotZone>(h)); }, 0,
       TDefault::Default(), AtX, BandBottom},
      {"left tab", [&] { return CreateTabHotZone(h, at, TdxTabInfo(0, TzaDiveDizuTabAlignmentType::Left)); }, 1,
       TDefault::Default(), AtX, BandBottom},
      {"right tab", [&] { return CreateTabHotZone(h, at, TdxTabInfo(0, TzaDiveDizuTabAlignmentType::Right)); }, 1,
       TDefault::Default(), RightOfX, BandBottom},
      {"center tab", [&] { return CreateTabHotZone(h, at, TdxTabInfo(0, TzaDiveDizuTabAlignmentType::Center)); }, 1,
       TDefault::Default(), CentredOnX, BandBottom},
      {"decimal tab", [&] { return CreateTabHotZone(h, at, TdxTabInfo(0, TzaDiveDizuTabAlignmentType::Decimal)); },
       1, TDefault::Default(), CentredOnX, BandBottom},
      {"first line", [&] { return std::make_shared<TdxFirstLineIndentHotZone>(h, at, 0, 0); }, 2,
       TDefault::Default(), CentredOnX, FirstLineTop},
      {"hanging", [&] { return std::make_shared<TdxLeftIndentHotZone>(h, at, 0, 0, nullptr); }, 2,
       TDefault::Default(), CentredOnX, LeftIndentTop},
      {"left bottom", [&] { return std::make_shared<TdxLeftBottomHotZone>(h, at, 0, nullptr); }, 2,
       TDefault::Default(), CentredOnX, LeftBottomTop},
      {"right indent", [&] { return horizontal(std::make_shared<TdxRightIndentHotZone>(h, at, 0)); }, 2,
       TDefault::Default(), CentredOnX, BandBottom},
      {"table left border",
       [&] { return std::make_shared<TdxTableLeftBorderHotZone>(h, at, table, tableCell, 0); }, 3,
       TDefault::ResizeTableColumn(), CentredOnX, ProposedTop},
      {"table border", [&] { return std::make_shared<TdxTableHotZone>(h, at, table, tableCell, 1); }, 3,
       TDefault::ResizeTableColumn(), CentredOnX, ProposedTop},
      {"middle resizer", [&] { return horizontal(std::make_shared<TdxMiddleColumnResizerHotZone>(h, at, 0)); }, 4,
       TDefault::SizeWE(), CentredOnX, BandMiddleTop},
      {"left resizer", [&] { return horizontal(std::make_shared<TdxLeftColumnResizerHotZone>(h, at, 0)); }, 4,
       TDefault::SizeWE(), RightOfX, BandMiddleTop},
      {"right resizer", [&] { return horizontal(std::make_shared<TdxRightColumnResizerHotZone>(h, at, 0)); }, 4,
       TDefault::SizeWE(), AtX, BandMiddleTop},
      {"toggle background",
       [&] {
         auto zone = std::make_shared<TdxTabTypeToggleBackgroundHotZone>(h);
         zone->CalculateBounds(given);
         return zone;
       },
       5, TDefault::Default(), GivenRect, None},
      {"toggle", [&] { return std::make_shared<TdxTabTypeToggleHotZone>(h, given, true, true); }, 0,
       TDefault::Default(), GivenRect, None},
      {"top margin", [&] { return std::make_shared<TdxSectionTopResizerHotZone>(v, given, 0); }, 0, TDefault::SizeNS(),
       GivenRect, None},
      {"bottom margin", [&] { return std::make_shared<TdxSectionBottomResizerHotZone>(v, given, 0); }, 0,
       TDefault::SizeNS(), GivenRect, None},
      {"table row", [&] { return std::make_shared<TdxVerticalTableHotZone>(v, given, table, 0); }, 0,
       TDefault::ResizeTableRow(), GivenRect, None},
  };
  // Catches a row dropped by mistake, which the loop would pass over in silence.
  ASSERT_EQ(rows.size(), 19u);
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    const TdxRulerHotZoneRef zone = row.Make();
    EXPECT_EQ(zone->GetWeight(), row.Weight);
    EXPECT_EQ(zone->GetCursor(), row.Cursor);
    // These markers are not placed by the horizontal rule, and some belong to the vertical ruler,
    // so they must leave before the cast to the horizontal class below.
    if (row.Anchor == GivenRect) {
      EXPECT_EQ(zone->Bounds(), given);
      continue;
    }
    const TdxSize size = static_cast<TdxHorizontalRulerHotZone&>(*zone).CalculateSize();
    EXPECT_EQ(zone->Bounds().Width(), size.cx);
    EXPECT_EQ(zone->Bounds().Height(), size.cy);
    // With x = 500 and a width of 10 the left edge is 500, 490 or 495, in the order of the tests
    // here.
    const int32_t left = row.Anchor == AtX ? x : row.Anchor == RightOfX ? x - size.cx : x - size.cx / 2;
    EXPECT_EQ(zone->Bounds().Left, left);
    const int32_t bottomPadding = client.Bottom + painter.GetPaddingBottom();
    const std::map<TTop, int32_t> tops{{BandBottom, client.Bottom - size.cy},
                                       {FirstLineTop, client.Top - painter.GetPaddingTop()},
                                       {LeftIndentTop, bottomPadding - boxHeight - size.cy},
                                       {LeftBottomTop, bottomPadding - size.cy},
                                       {ProposedTop, at.Top},
                                       {BandMiddleTop, client.Top + client.Height() / 2 - size.cy / 2}};
    // The lookup throws for a key that is not in the map, so a row that reaches this point with
    // None fails instead of comparing with zero.
    EXPECT_EQ(zone->Bounds().Top, tops.at(row.Top));
    // The pixel twin follows the layout bounds.
    EXPECT_EQ(zone->DisplayBounds(), Horizontal().RulerLayoutUnitsToPixels(zone->Bounds()));
  }
}

TEST_F(RulerHotZonesTest, TheListIsSortedByWeightSoTheLowestWinsAndFakesLoseToAll) {
  SetTab(1440);
  const TdxRulerHotZones& zones = Info().HotZones();
  ASSERT_FALSE(zones.empty());
  // Heaviest first, with equal weights allowed next to each other. The hit test relies on this
  // order to prefer the lightest marker under the mouse.
  for (size_t i = 1; i < zones.size(); ++i) EXPECT_GE(zones[i - 1]->GetWeight(), zones[i]->GetWeight());
  // A tab over the left resizer: the tab (weight 1) is hit, not the resizer (weight 4).
  const auto tab = Find<TdxLeftTabHotZone>(Info());
  ASSERT_TRUE(tab);
  auto resizer = std::make_shared<TdxLeftColumnResizerHotZone>(Horizontal(), TdxRect{}, 0);
  // Laid exactly over the tab, so the point tested lies in both and the weight alone decides.
  resizer->SetBounds(tab->Bounds());
  // Put at the front by hand, because weight 4 has to stand before weight 1 to keep the list in
  // order.
  Info().HotZones().insert(Info().HotZones().begin(), resizer);
  EXPECT_EQ(Handler(Horizontal()).HitTest(Center(tab->Bounds())), tab);
  // A fake copy at the front loses to the marker it copies.
  tab->AddFakeHotZone();
  // The copy is disabled and sits at the front, so it can be drawn where the marker was without
  // being hit in its place.
  EXPECT_FALSE(Info().HotZones().front()->Enabled());
  EXPECT_EQ(Handler(Horizontal()).HitTest(Center(tab->Bounds())), tab);
}

TEST_F(RulerHotZonesTest, ATabDraggedAlongMovesAndDraggedOffIsDeletedEachOneUndoStep) {
  SetTab(1440);
  const auto tab = Find<TdxLeftTabHotZone>(Info());
  ASSERT_TRUE(tab);
  const TdxPoint from = Center(tab->Bounds());
  const TdxPoint to{from.X + 95, from.Y};
  // Worked out before the drag with the handler's own snapping and the ruler's own conversion,
  // since the drag rebuilds the view info these come from. Unsnapped, 95 pixels would be 1425
  // model units at zoom 1.
  const int32_t expected =
      Info().GetRulerModelPositionRelativeToTableCellViewInfo(Handler(Horizontal()).GetSnappedPosition(to.X));
  const int32_t steps = UndoSteps();
  Drag(Horizontal(), from, to);
  ASSERT_EQ(Tabs()->GetCount(), 1);
  EXPECT_EQ(Tabs()->GetItem(0).Position(), expected);
  // Makes sure that the target is a different place; otherwise a drag that did nothing would pass.
  EXPECT_NE(expected, 1440);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  ASSERT_EQ(Tabs()->GetCount(), 1);
  EXPECT_EQ(Tabs()->GetItem(0).Position(), 1440);

  Horizontal().Reset();
  const TdxPoint fromAgain = Center(Find<TdxLeftTabHotZone>(Info())->Bounds());
  // Let go 30 units below the ruler's lower edge, which takes the tab away instead of moving it.
  Drag(Horizontal(), fromAgain, {fromAgain.X, Info().Bounds().Bottom + 30});
  EXPECT_EQ(Tabs()->GetCount(), 0);
  // Still steps + 1: the undo above brought the index back to steps, and the deletion is the one
  // step after it.
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(Tabs()->GetCount(), 1);
}

TEST_F(RulerHotZonesTest, ARightClickOnATabPutsItBackAsOneStepAndAPlainClickChangesNothing) {
  SetTab(1440, TzaDiveDizuTabAlignmentType::Center);
  const int32_t steps = UndoSteps();
  // The right click leaves the same position and alignment but does add a history step, so the
  // count is what tells it apart from a click that was ignored.
  Click(Horizontal(), Center(Find<TdxCenterTabHotZone>(Info())->Bounds()), Qt::RightButton);
  ASSERT_EQ(Tabs()->GetCount(), 1);
  EXPECT_EQ(Tabs()->GetItem(0), TdxTabInfo(1440, TzaDiveDizuTabAlignmentType::Center));
  EXPECT_EQ(UndoSteps(), steps + 1);
  Horizontal().Reset();
  // A left press and release without a move ends in the same place and must not be recorded.
  Click(Horizontal(), Center(Find<TdxCenterTabHotZone>(Info())->Bounds()));
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Tabs()->GetItem(0).Position(), 1440);
}

TEST_F(RulerHotZonesTest, AClickOnAnEmptyPlaceOfTheColumnInsertsATabOfTheTogglesKind) {
  const TdxRectF area = Info().ActiveAreaCollection()[0];  // a copy: each click rebuilds the view info
  // The toggle moves on to the right tab; it never starts a drag.
  TdxTabTypeToggleHotZone& toggle = *Info().TabTypeToggle();
  // The toggle's pixel bounds are used as window coordinates directly, without the origin shift
  // that the other markers get from Pixel.
  QTest::mouseClick(&Horizontal(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(toggle.DisplayBounds().Left + 2, toggle.DisplayBounds().Top + 2));
  EXPECT_EQ(Horizontal().TabTypeIndex(), 1);
  EXPECT_EQ(Handler(Horizontal()).State(), TdxRulerMouseHandler::TState::Default);
  const TdxPoint place = BandMiddle(static_cast<int32_t>(area.Left) + 150);
  // The click is expected to snap first and convert afterwards. Converting the raw place would
  // give a position between two ticks.
  const int32_t snapped = Handler(Horizontal()).GetSnappedPosition(place.X);
  const int32_t expected = Info().GetRulerModelPosition(snapped);
  Click(Horizontal(), place);
  ASSERT_EQ(Tabs()->GetCount(), 1);
  EXPECT_EQ(Tabs()->GetItem(0), TdxTabInfo(expected, TzaDiveDizuTabAlignmentType::Right));
  // Right of the column, in the margin: nothing.
  Click(Horizontal(), BandMiddle(static_cast<int32_t>(area.Right) + 40));
  EXPECT_EQ(Tabs()->GetCount(), 1);
}

TEST_F(RulerHotZonesTest, TheToggleCyclesAndOffersWhatTheOptionsShow) {
  const TdxTabTypeToggleHotZone& toggle = *Info().TabTypeToggle();
  // Four tab kinds and the first-line indent.
  ASSERT_EQ(toggle.HotZones().size(), 5u);
  const std::vector<const std::type_info*> cycle{&typeid(TdxLeftTabHotZone), &typeid(TdxRightTabHotZone),
                                                 &typeid(TdxCenterTabHotZone), &typeid(TdxDecimalTabHotZone),
                                                 &typeid(TdxFirstLineIndentHotZone), &typeid(TdxLeftTabHotZone)};
  // Checks the kind and then commits to move on, so the sixth entry proves the return to the
  // first. Six commits leave the index at 6 mod 5 = 1.
  for (const std::type_info* kind : cycle) {
    EXPECT_EQ(typeid(Info().TabTypeToggle()->GetHotZone()), *kind);
    Info().TabTypeToggle()->Commit({});
  }
  TdxHorizontalRulerOptions& options = *Control->GetOptions()->GetHorizontalRuler();
  options.SetShowTabs(false);
  Horizontal().Reset();
  // One kind is left while the toggle had stood on the second, so the index no longer fits the
  // list. The ruler must still offer the remaining kind.
  ASSERT_EQ(Info().TabTypeToggle()->HotZones().size(), 1u);
  EXPECT_EQ(typeid(Info().TabTypeToggle()->GetHotZone()), typeid(TdxFirstLineIndentHotZone));
  options.SetShowLeftIndent(false);
  Horizontal().Reset();
  // Hiding the left indent takes the first-line kind away too. The list is not left empty but
  // holds a marker that does nothing, so there is something to show and to click.
  ASSERT_EQ(Info().TabTypeToggle()->HotZones().size(), 1u);
  EXPECT_EQ(typeid(Info().TabTypeToggle()->GetHotZone()), typeid(TdxEmptyHorizontalRulerHotZone));
  // The do-nothing marker: a click changes nothing.
  const int32_t steps = UndoSteps();
  Click(Horizontal(), BandMiddle(static_cast<int32_t>(Info().ActiveAreaCollection()[0].Left) + 150));
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(RulerHotZonesTest, TheHangingMarkerKeepsTheFirstLineAndTheBoxMovesBoth) {
  Change([&] {
    Paragraph().SetLeftIndent(720);
    Paragraph().SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Indented);
    Paragraph().SetFirstLineIndent(360);
  });
  // Measured with the left indent included. That is why the hanging drag must leave it unchanged
  // while the box drag must move it.
  const int32_t firstLine = TdxHorizontalRulerViewInfo::GetIndentInModelUnits(Paragraph());
  const auto hanging = Find<TdxLeftIndentHotZone>(Info());
  ASSERT_TRUE(hanging);
  const TdxPoint from = Center(hanging->Bounds());
  const int32_t steps = UndoSteps();
  Drag(Horizontal(), from, {from.X + 60, from.Y});
  EXPECT_NE(Paragraph().GetLeftIndent(), 720);
  // The first-line value has to absorb the change: if the left indent went from 720 to 1020, 60 of
  // the 360 would remain and the sum would still be 1080.
  EXPECT_EQ(TdxHorizontalRulerViewInfo::GetIndentInModelUnits(Paragraph()), firstLine);
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(Paragraph().GetLeftIndent(), 720);
  EXPECT_EQ(TdxHorizontalRulerViewInfo::GetIndentInModelUnits(Paragraph()), firstLine);

  // The undo moved the indent back without a reset, so the markers are rebuilt before the next one
  // is looked up.
  Horizontal().Reset();
  const auto box = Find<TdxLeftBottomHotZone>(Info());
  ASSERT_TRUE(box);
  const TdxPoint boxFrom = Center(box->Bounds());
  Drag(Horizontal(), boxFrom, {boxFrom.X + 60, boxFrom.Y});
  const int32_t moved = Paragraph().GetLeftIndent() - 720;
  EXPECT_GT(moved, 0);
  // The box shifts both by the same amount, so the first line's own offset from the left indent is
  // kept.
  EXPECT_EQ(TdxHorizontalRulerViewInfo::GetIndentInModelUnits(Paragraph()), firstLine + moved);
}

TEST_F(RulerHotZonesTest, IndentMarkersStopOneDefaultTabFromEachOther) {
  Change([&] { Paragraph().SetLeftIndent(720); });
  // The default tab width is in model units and the borders are in layout units, so it is
  // converted before they are compared.
  const int32_t tab = Info().GetToDocumentLayoutUnitConverter().ToLayoutUnits(Info().DefaultTabWidth());
  const TdxRulerIndentPositions& at = Info().IndentPositions();
  const auto right = Find<TdxRightIndentHotZone>(Info());
  ASSERT_TRUE(right);
  // With Left and FirstLine at 48, a tab of 48 and Right at 600 this is min(600, 96) = 96. The
  // minimum matters when the markers are already closer than one tab: the border is then the right
  // indent's own place.
  EXPECT_EQ(right->LeftBorder(), std::min(at.Right, tab + std::max(at.Left, at.FirstLine)));
  for (const TdxRulerHotZoneRef& zone : {TdxRulerHotZoneRef(Find<TdxLeftIndentHotZone>(Info())),
                                         TdxRulerHotZoneRef(Find<TdxFirstLineIndentHotZone>(Info())),
                                         TdxRulerHotZoneRef(Find<TdxLeftBottomHotZone>(Info()))})
    EXPECT_EQ(static_cast<TdxIndentHotZone&>(*zone).RightBorder(), at.Right - tab);
  // Dragged far left, the right indent stops at its border.
  const TdxPoint from = Center(right->Bounds());
  Drag(Horizontal(), from, {at.Left - 200, from.Y});
  // The shared pointer keeps the old marker and its border readable after the drag. The slack of 8
  // allows for snapping to a tick next to the border.
  EXPECT_GE(Info().GetRightIndentLayoutPosition(Paragraph().GetRightIndent()), right->LeftBorder() - 8);
}

TEST_F(RulerHotZonesTest, OnTheFirstLineKindALeftClickSetsTheFirstLineAndARightClickNothing) {
  // Index 4 is the fifth kind of the toggle, the first-line indent. The reset makes the ruler take
  // it up.
  Horizontal().SetTabTypeIndex(4);
  Horizontal().Reset();
  const TdxPoint place = BandMiddle(static_cast<int32_t>(Info().ActiveAreaCollection()[0].Left) + 150);
  const int32_t steps = UndoSteps();
  // The right click comes first, while the indent is untouched, so the unchanged history shows
  // that the button was ignored.
  Click(Horizontal(), place, Qt::RightButton);
  EXPECT_EQ(UndoSteps(), steps);
  const int32_t expected = Info().GetRulerModelPosition(Handler(Horizontal()).GetSnappedPosition(place.X));
  Click(Horizontal(), place);
  EXPECT_EQ(TdxHorizontalRulerViewInfo::GetIndentInModelUnits(Paragraph()), expected);
  // The click set an indent, so it must not have inserted a tab as the other kinds do.
  EXPECT_EQ(Tabs()->GetCount(), 0);
}

TEST_F(RulerHotZonesTest, AColumnDragPreviewsEscapeRestoresAndEnterCommits) {
  Change([&] {
    TdxSection& section = *Model().GetSections()->First();
    section.Columns().SetColumnCount(2);
    section.Columns().SetEqualWidthColumns(true);
  });
  ASSERT_EQ(Info().ActiveAreaCollection().size(), 2u);
  // A copy, because the preview changes the active areas in place of the ones read here.
  const TdxRectF before = Info().ActiveAreaCollection()[0];
  const int32_t space = Model().GetSections()->First()->Columns().GetSpace();
  const auto resizer = Find<TdxRightColumnResizerHotZone>(Info());
  ASSERT_TRUE(resizer);
  const TdxPoint from = Center(resizer->Bounds());
  // Escape and Enter are sent to the control, not to the ruler, so the control has to pass them on
  // to the drag that is running.
  Control->setFocus();
  Drag(Horizontal(), from, {from.X - 60, from.Y}, Qt::LeftButton, false);
  ASSERT_EQ(Handler(Horizontal()).State(), TdxRulerMouseHandler::TState::Drag);
  // The ruler shows the new width while the button is still down; the model has not been asked to
  // change yet.
  EXPECT_LT(Info().ActiveAreaCollection()[0].Right, before.Right);
  EXPECT_TRUE(Control->GetPainter()->HasReversibleOverlay());
  QTest::keyClick(Control, Qt::Key_Escape);
  ProcessEvents();
  EXPECT_EQ(Handler(Horizontal()).State(), TdxRulerMouseHandler::TState::Default);
  EXPECT_EQ(Info().ActiveAreaCollection()[0].Right, before.Right);
  // Cancelling has to restore both the preview and the model's value, and take the line over the
  // document away.
  EXPECT_EQ(Model().GetSections()->First()->Columns().GetSpace(), space);
  EXPECT_FALSE(Control->GetPainter()->HasReversibleOverlay());
  // The button is still held after Escape. The late release ends the press and must not start or
  // commit anything.
  QTest::mouseRelease(&Horizontal(), Qt::LeftButton, Qt::NoModifier, Pixel(Horizontal(), {from.X - 60, from.Y}));

  Horizontal().Reset();
  const TdxPoint again = Center(Find<TdxRightColumnResizerHotZone>(Info())->Bounds());
  Drag(Horizontal(), again, {again.X - 60, again.Y}, Qt::LeftButton, false);
  // Commits at once, with the button still held; the release further down comes after the drag is
  // over.
  QTest::keyClick(Control, Qt::Key_Return);
  ProcessEvents();
  Control->WaitForPrimaryLayoutComplete();
  EXPECT_EQ(Handler(Horizontal()).State(), TdxRulerMouseHandler::TState::Default);
  // The columns keep equal widths, so making one 60 units narrower shows up as more space between
  // them.
  EXPECT_GT(Model().GetSections()->First()->Columns().GetSpace(), space);
  QTest::mouseRelease(&Horizontal(), Qt::LeftButton, Qt::NoModifier, Pixel(Horizontal(), {again.X - 60, again.Y}));
}

TEST_F(RulerHotZonesTest, ATopMarginReachingThePageHeightIsRefused) {
  const auto top = Find<TdxSectionTopResizerHotZone>(*Vertical().ViewInfo());
  ASSERT_TRUE(top);
  const TdxSection& section = *Model().GetSections()->First();
  const int32_t margin = section.Margins().GetTop();
  const int32_t steps = UndoSteps();
  // The page height in layout units. Added to the top of the text area, it asks for a margin that
  // leaves no room for text.
  const int32_t pageHeight = Info().GetToDocumentLayoutUnitConverter().ToLayoutUnits(section.Page().GetHeight());
  // Commit is called directly, since such a point lies far beyond where a real drag in the window
  // would end.
  top->Commit({0, static_cast<int32_t>(Vertical().ViewInfo()->ActiveAreaCollection()[0].Top) + pageHeight});
  EXPECT_EQ(section.Margins().GetTop(), margin);
  // The refusal must come before the history is touched, so not even an empty step is left behind.
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(RulerHotZonesTest, ARowNeverGetsBelowOnePointIsMinimumAndUndoesInOneStep) {
  TdxTableCellViewInfo& cell = EnterTable();
  TdxTableRow& row = *cell.TableViewInfo().Table().GetFirstRow();
  // Starts from an exact height of 800, so both the type and the value have to change and both
  // have to come back on undo.
  Change([&] {
    row.Properties().Height().SetType(TdxHeightUnitType::Exact);
    row.Properties().Height().SetValue(800);
  });
  const auto marker = Find<TdxVerticalTableHotZone>(*Vertical().ViewInfo());
  ASSERT_TRUE(marker);
  // The commit below is called without the mouse handler, so the test checks for itself that the
  // marker may be edited.
  ASSERT_TRUE(marker->CanEdit());
  EXPECT_EQ(marker->GetCursor(), TzaDiveDizuCursors::ResizeTableRow());
  const int32_t steps = UndoSteps();
  // A y of 0 lies above the row's lower edge by more than its height, so the height is held at the
  // smallest allowed value instead of going to zero or below.
  marker->Commit({0, 0});
  TdxTableRow& changed = *MainStory().GetTables().GetFirst()->GetFirstRow();
  EXPECT_EQ(changed.Properties().Height().GetType(), TdxHeightUnitType::Minimum);
  // Converted by way of layout units as the marker does it. One point is 20 model units but 1.33
  // layout units, so rounding on the way could give something other than 20.
  EXPECT_EQ(changed.Properties().Height().GetValue(),
            Info().GetToDocumentLayoutUnitConverter().ToModelUnits(Model().LayoutUnitConverter().PointsToLayoutUnits(1)));
  // Type and value are two changes to the row, yet one undo has to take both back.
  EXPECT_EQ(UndoSteps(), steps + 1);
  Undo();
  EXPECT_EQ(changed.Properties().Height().GetType(), TdxHeightUnitType::Exact);
  EXPECT_EQ(changed.Properties().Height().GetValue(), 800);
}

TEST_F(RulerHotZonesTest, AColumnBorderMovesWithinItsRangeAndWidensItsCellInOneUndoStep) {
  EnterTable();
  const auto marker = Find<TdxTableHotZone>(*Horizontal().ViewInfo());
  ASSERT_TRUE(marker);
  ASSERT_TRUE(marker->CanEdit());
  const int32_t start = marker->NewValue();
  // The two checks make sure there is room on both sides, so the move by 48 further down is
  // accepted and not cut off by a border.
  ASSERT_LT(marker->LeftBorder(), start);
  ASSERT_LT(start + 48, marker->RightBorder());
  // The border itself is already out of range, so the move is ignored and the value stays where it
  // was; it is not pulled to the nearest allowed place.
  marker->OnMove({marker->RightBorder(), 0});
  EXPECT_EQ(marker->NewValue(), start);
  marker->OnMove({start + 48, 0});  // half an inch
  const int32_t steps = UndoSteps();
  // The point passed here has no effect: the commit uses the value kept from the last accepted
  // move.
  marker->Commit({0, 0});
  EXPECT_EQ(UndoSteps(), steps + 1);
  TdxTable& table = *MainStory().GetTables().GetFirst();
  for (int32_t row = 0; row < 3; ++row) {
    const TdxTableRow& changed = *table.Rows().GetItem(row);
    const int32_t first = changed.Cells().GetItem(0)->GetPreferredWidth().GetValue();
    const int32_t second = changed.Cells().GetItem(1)->GetPreferredWidth().GetValue();
    // 1440 plus half an inch, 720, is 2160. The tolerance of 30 is two pixels at 15 model units
    // each.
    EXPECT_NEAR(first, 2160, 30) << row;
    // What the first cell gains the second one loses, so the table keeps its width of 2 * 1440 in
    // all three rows.
    EXPECT_EQ(first + second, 2880) << row;
  }
  Undo();
  EXPECT_EQ(table.GetFirstRow()->GetFirstCell()->GetPreferredWidth().GetValue(), 1440);
}

TEST_F(RulerHotZonesTest, DoubleClicksOpenTheirDialogsAndRebuildTheRuler) {
  SetTab(1440);
  std::vector<std::string> shown;
  // Each handler notes its name and marks the event as handled, so the test learns which dialog
  // was asked for without having one open and wait for input.
  Control->OnTabsFormShowing = [&](void*, TdxTabsFormShowingEventArgs& AArgs) {
    shown.push_back("tabs");
    AArgs.SetHandled(true);
  };
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    shown.push_back("paragraph");
    AArgs.SetHandled(true);
  };
  Control->OnPageSetupFormShowing = [&](void*, TdxPageSetupFormShowingEventArgs& AArgs) {
    shown.push_back("page setup");
    AArgs.SetHandled(true);
  };
  // A new view info after the double click shows that the ruler was rebuilt. That is also why each
  // marker is looked up again for the next call.
  const auto doubleClick = [&](TdxRulerControlBase& ARuler, const TdxPoint& APoint) {
    const TdxRulerViewInfoBase* before = ARuler.ViewInfo();
    QTest::mouseDClick(&ARuler, Qt::LeftButton, Qt::NoModifier, Pixel(ARuler, APoint));
    ProcessEvents();
    EXPECT_NE(ARuler.ViewInfo(), before);
  };
  doubleClick(Horizontal(), Center(Find<TdxLeftTabHotZone>(Info())->Bounds()));
  doubleClick(Horizontal(), Center(Find<TdxRightIndentHotZone>(Info())->Bounds()));
  const auto firstLeft = Find<TdxLeftColumnResizerHotZone>(Info());
  ASSERT_TRUE(firstLeft);
  // The leftmost column's resizer stands at the page margin, so it opens the page setup; the test
  // makes sure that it has this one.
  ASSERT_EQ(firstLeft->ColumnIndex(), 0);
  doubleClick(Horizontal(), Center(firstLeft->Bounds()));
  doubleClick(Vertical(), Center(Find<TdxSectionTopResizerHotZone>(*Vertical().ViewInfo())->Bounds()));
  // The order of the four double clicks. Page setup comes twice, once from the column resizer and
  // once from the top margin on the vertical ruler.
  EXPECT_EQ(shown, (std::vector<std::string>{"tabs", "paragraph", "page setup", "page setup"}));
}

TEST_F(RulerHotZonesTest, ReadOnlyShowsTheDefaultCursorAndIgnoresPresses) {
  SetTab(1440);
  const TdxPoint tab = Center(Find<TdxLeftTabHotZone>(Info())->Bounds());
  const auto resizer = Find<TdxLeftColumnResizerHotZone>(Info());
  // Shows the sizing pointer first, so the arrow seen after the switch to read-only is a real
  // change and not the starting state.
  Hover(Horizontal(), Pixel(Horizontal(), Center(resizer->Bounds())));
  EXPECT_EQ(Horizontal().cursor().shape(), Qt::SizeHorCursor);
  Control->InnerControl()->SetReadOnly(true);
  // One pixel further, so that the move goes to a new place but is still over the same marker.
  Hover(Horizontal(), Pixel(Horizontal(), Center(resizer->Bounds())) + QPoint(1, 0));
  EXPECT_EQ(Horizontal().cursor().shape(), Qt::ArrowCursor);
  const int32_t steps = UndoSteps();
  // The same drag off the ruler that deletes a tab in an editable document, so an unchanged count
  // means the press was ignored.
  Drag(Horizontal(), tab, {tab.X, Info().Bounds().Bottom + 30});
  EXPECT_EQ(Tabs()->GetCount(), 1);
  EXPECT_EQ(UndoSteps(), steps);
}

TEST_F(RulerHotZonesTest, MarkersAreDrawnLighterWhenDisabledAndNotAtAllWhenInvisibleButStillHit) {
  SetTab(1440);
  const auto tab = Find<TdxLeftTabHotZone>(Info());
  ASSERT_TRUE(tab);
  // The same shift from ruler to window pixels that Pixel applies, needed here to read the right
  // column of the image.
  const int32_t offset = -Horizontal().ToRulerPoint({0, 0}).X;
  const TdxRect pixels = tab->DisplayBounds();
  // The top of the left tab's stem, two pixels into its image.
  const auto stem = [&] {
    return qGray(Horizontal().grab().toImage().pixel(pixels.Left + offset + 2, pixels.Top + 1));
  };
  const int32_t enabled = stem();
  tab->SetEnabled(false);
  const int32_t disabled = stem();
  tab->SetEnabled(true);
  // The marker is enabled again first, so the third picture differs from the first in visibility
  // alone.
  tab->SetVisible(false);
  const int32_t hidden = stem();
  EXPECT_LT(enabled, 60);
  EXPECT_GT(disabled, enabled);
  // The grey value rises as it gets lighter: the disabled marker lies between the dark enabled one
  // and the bare background.
  EXPECT_LT(disabled, hidden);
  // Invisible stops the drawing but not the hit test, so the hidden tab is still found under the
  // mouse.
  EXPECT_EQ(Handler(Horizontal()).HitTest(Center(tab->Bounds())), tab);
}

class TAltHeld : public IdxKeyboardStateBackend {
public:
  // Reports Alt as held whenever it is asked, without a key event being sent.
  TShiftState GetModifiers() override { return TShiftState{TShiftStateItem::Alt}; }
};

TEST_F(RulerHotZonesTest, AnIndentDraggedSlowlySnapsFromTickToTickAndWithAltMovesFreely) {
  const auto box = Find<TdxLeftBottomHotZone>(Info());
  ASSERT_TRUE(box);
  const TdxPoint from = Center(box->Bounds());
  std::set<int32_t> placesSnapped;
  const QPoint start = Pixel(Horizontal(), from);
  QTest::mousePress(&Horizontal(), Qt::LeftButton, Qt::NoModifier, start);
  for (int dx = 1; dx <= 60; ++dx) {
    QTest::mouseMove(&Horizontal(), start + QPoint(dx, 0));
    // The marker is looked up after every move because the ruler may have rebuilt it. The set
    // keeps each place once, so its size is the number of stops.
    placesSnapped.insert(Find<TdxLeftBottomHotZone>(Info())->NewIndent());
  }
  QTest::mouseRelease(&Horizontal(), Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
  // Sixty one-pixel moves over 0.4 cm of centimetre ticks (quarters 9.4 pixels apart): a few places only.
  EXPECT_LT(placesSnapped.size(), 10u);
  // 60 / 9.4 gives about six ticks, well inside both limits. The lower one proves that the marker
  // moved at all, the upper one that it did not follow each pixel.
  EXPECT_GT(placesSnapped.size(), 2u);

  // The keyboard backend is shared by the whole program, so the Qt one must be put back before the
  // test ends, or later tests would see Alt held and never snap.
  SetKeyboardStateBackend(std::make_shared<TAltHeld>());
  EXPECT_EQ(Handler(Horizontal()).GetSnappedPosition(from.X + 3), from.X + 3);
  InstallQtKeyboardState();
  // The same x as with Alt now moves to a tick, so the difference comes from the key and not from
  // the place.
  EXPECT_NE(Handler(Horizontal()).GetSnappedPosition(from.X + 3), from.X + 3);
}

}  // namespace
}  // namespace velmo::test
