// The ruler windows on a shown editing control: when they rebuild, how they route
// the mouse, and what they paint.
#include "control/ui/zaDiveDizu.Control.Ruler.Controls.h"

#include "control/ui/CustomControlTestSupport.h"

#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.Core.ScrollController.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <memory>
#include <vector>

namespace velmo::test {
namespace {

// Checks the two ruler windows from outside: their answers to CanUpdate and Reset, the pressed
// state after mouse events, and the pixels of a grabbed image. The fixture puts three paragraphs
// into a control in print layout, attaches both rulers and processes the pending events, so each
// test starts from a ruler that has been laid out. Tests then change the selection, the text or
// the model and wait for the layout before they read the ruler again. Paint tests count paint
// events through an event filter, and pixel tests count as ink the pixels whose three colour
// channels are all below 110, which is what this function decides.
bool IsDark(QRgb APixel) { return qRed(APixel) < 110 && qGreen(APixel) < 110 && qBlue(APixel) < 110; }

class RulerControlsTest : public TCustomControlTest {
protected:
  // The order matters: the print layout and the text are in place before the rulers are attached,
  // and the events are processed last so that the tests do not start with work still queued.
  void SetUp() override {
    TCustomControlTest::SetUp();
    Control->SetActiveViewType(TzaDiveDizuViewType::PrintLayout);
    SetText(u"First\r\nSecond\r\nThird");
    AttachRulers(*Control);
    ProcessEvents();
  }
  // The cast is unchecked, so it relies on AttachRulers having given the control a ruler of
  // exactly this kind. It must not be called before that.
  TdxHorizontalRulerControl& Horizontal() const {
    return static_cast<TdxHorizontalRulerControl&>(*Control->GetHorizontalRuler());
  }
  TdxVerticalRulerControl& Vertical() const {
    return static_cast<TdxVerticalRulerControl&>(*Control->GetVerticalRuler());
  }
  // Where the paragraph AIndex starts.
  int32_t ParagraphStart(int32_t AIndex) const {
    return MainStory().Paragraphs()->GetItemBase(AIndex)->GetLogPosition();
  }
  // The layout position is read after Update has brought it down to the cell level; when Update
  // fails the result is null, so callers use it with the caret inside a table.
  TdxTableCellViewInfo* ActiveCaretCell() const {
    TdxCaretPosition& caret = Control->InnerControl()->GetActiveView()->CaretPosition();
    return caret.Update(TdxDocumentLayoutDetailsLevel::TableCell) ? caret.LayoutPosition().TableCell() : nullptr;
  }
  // Until the ruler has seen the caret's page, column and paragraph.
  static void Settle(TdxCustomDiveDizuRulerControl& ARuler) {
    // The body is empty because CanUpdate does the work: it stores the first index that differs
    // and returns true. Page, column and paragraph make three calls at most, and the bound keeps
    // the loop finite.
    for (int i = 0; i < 3 && ARuler.CanUpdate(); ++i) {
    }
  }
  // Press and Release share the window point (40, 5), so a pair of them is a click without
  // movement.
  static void Press(QWidget& AWidget, Qt::MouseButton AButton) {
    QTest::mousePress(&AWidget, AButton, Qt::NoModifier, QPoint(40, 5));
  }
  static void Release(QWidget& AWidget, Qt::MouseButton AButton) {
    QTest::mouseRelease(&AWidget, AButton, Qt::NoModifier, QPoint(40, 5));
  }
  // Dark pixels of AImage in the columns [AFrom, ATo).
  static int32_t InkIn(const QImage& AImage, int32_t AFrom, int32_t ATo) {
    int32_t ink = 0;
    // The range is clamped to the image, so a window that starts at -4 is counted from column 0,
    // and one wholly outside gives 0.
    for (int32_t y = 0; y < AImage.height(); ++y)
      for (int32_t x = std::max(AFrom, 0); x < std::min(ATo, AImage.width()); ++x) ink += IsDark(AImage.pixel(x, y));
    return ink;
  }
};

TEST_F(RulerControlsTest, FreshRulersUpdateOnTheFirstResolvableCaretOnly) {
  // These two are separate from the attached rulers, so nothing has called CanUpdate on them yet
  // and their indexes are still at the start values.
  TdxHorizontalRulerControl horizontal(*Control);
  TdxVerticalRulerControl vertical(*Control);
  for (const TdxRulerControlBase* ruler : {static_cast<TdxRulerControlBase*>(&horizontal),
                                           static_cast<TdxRulerControlBase*>(&vertical)}) {
    // -1 stands for "not seen yet". It differs from every real index, which is why the first call
    // with a resolvable caret reports a change.
    EXPECT_EQ(ruler->CaretIndexes().PageIndex(), -1);
    EXPECT_EQ(ruler->CaretIndexes().ColumnIndex(), -1);
    EXPECT_EQ(ruler->CaretIndexes().ParagraphIndex(), -1);
  }
  EXPECT_TRUE(horizontal.CanUpdate());
  EXPECT_TRUE(vertical.CanUpdate());
  EXPECT_EQ(horizontal.CaretIndexes().PageIndex(), 0);
  // The vertical ruler is done after the page went from -1 to 0, while the horizontal one needs
  // two more calls before it answers false.
  EXPECT_FALSE(vertical.CanUpdate());
  // Each call stops at the first change: column and paragraph follow one by one.
  EXPECT_TRUE(horizontal.CanUpdate());
  EXPECT_TRUE(horizontal.CanUpdate());
  EXPECT_FALSE(horizontal.CanUpdate());
}

TEST_F(RulerControlsTest, AnotherParagraphOfTheSameColumnUpdatesOnlyTheHorizontalRuler) {
  // Without settling first, a leftover change from -1 would make CanUpdate true whatever the
  // selection did.
  Settle(Horizontal());
  Settle(Vertical());
  // Equal start and end give a plain caret, two characters into the second paragraph, so page and
  // column stay the same and just the paragraph differs.
  Select(ParagraphStart(1) + 2, ParagraphStart(1) + 2);
  EXPECT_TRUE(Horizontal().CanUpdate());
  EXPECT_FALSE(Vertical().CanUpdate());
  EXPECT_EQ(Horizontal().CaretIndexes().ParagraphIndex(), 1);
}

TEST_F(RulerControlsTest, ASelectionEndingAtAParagraphStartDescribesThePreviousParagraph) {
  struct TCase {
    int32_t Start;
    int32_t End;
    int32_t Paragraph;
  };
  const int32_t second = ParagraphStart(1);
  // The first selection ends exactly where paragraph 1 starts, so it counts for paragraph 0. A
  // bare caret at the same place belongs to paragraph 1, and so does a selection reaching one
  // character further.
  for (const TCase& test : {TCase{1, second, 0}, TCase{second, second, 1}, TCase{1, second + 1, 1}}) {
    SCOPED_TRACE(test.End);
    Select(test.Start, test.End);
    EXPECT_EQ(Horizontal().CalculateParagraphIndex(), test.Paragraph);
    EXPECT_EQ(Horizontal().FindEndParagraphIndex(), test.Paragraph);
    // Compares addresses: the ruler must hand out the model's own paragraph object.
    EXPECT_EQ(&Horizontal().GetParagraph(), MainStory().Paragraphs()->GetItemBase(test.Paragraph));
  }
}

TEST_F(RulerControlsTest, ResetRebuildsTheViewInfoAndADocumentChangeResetsIt) {
  const TdxRulerViewInfoBase* before = Horizontal().ViewInfo();
  Horizontal().Reset();
  EXPECT_NE(Horizontal().ViewInfo(), before);
  // The change resets the ruler through the control: the indent moves on the ruler.
  const int32_t leftIndent = Horizontal().HorizontalViewInfo()->IndentPositions().Left;
  Model().BeginUpdate();
  // Model units are 1440 to the inch, so 720 is half an inch, or 48 pixels at 96 per inch and zoom
  // 1.
  MainStory().GetParagraphs()->First()->SetLeftIndent(720);
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  EXPECT_GT(Horizontal().HorizontalViewInfo()->IndentPositions().Left, leftIndent);
}

// Counts the paints a widget gets.
class TPaintCounter : public QObject {
public:
  // The filter sees events sent to this widget itself. Qt drops a filter when its object is
  // destroyed, so a counter on the stack needs no removal.
  explicit TPaintCounter(QWidget& AWidget) { AWidget.installEventFilter(this); }
  int Paints = 0;

protected:
  bool eventFilter(QObject*, QEvent* AEvent) override {
    Paints += AEvent->type() == QEvent::Paint;
    // Returning false passes the event on, so the widget still paints as usual while it is
    // counted.
    return false;
  }
};

// A document refresh and a reset that change nothing on the ruler leave it unpainted;
// an indent that moves its marker repaints it.
TEST_F(RulerControlsTest, ARulerRepaintsOnlyWhenItsDrawingChanges) {
  // Flushes paints still queued from the set-up, which would otherwise land in the counters.
  ProcessEvents();
  TPaintCounter horizontal(Horizontal());
  TPaintCounter vertical(Vertical());
  Control->CustomRefresh();
  Horizontal().Reset();
  Vertical().Reset();
  ProcessEvents();
  EXPECT_EQ(horizontal.Paints, 0);
  EXPECT_EQ(vertical.Paints, 0);
  Model().BeginUpdate();
  MainStory().GetParagraphs()->First()->SetLeftIndent(720);
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  ProcessEvents();
  EXPECT_GT(horizontal.Paints, 0);
  // A left indent has no place on the vertical ruler, so its drawing is the same and the count
  // stays at zero even though the document was laid out again.
  EXPECT_EQ(vertical.Paints, 0);
}

// The refresh after a key paints the document and neither the rulers nor the scroll bars,
// which paint themselves when they change.
TEST_F(RulerControlsTest, ADocumentRefreshPaintsTheDocumentAndLeavesTheScrollBarsOut) {
  ProcessEvents();
  const QList<QScrollBar*> bars = Control->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(bars.isEmpty());
  // Held by pointer because a QObject can be neither copied nor moved, and the installed filter
  // must keep its address while the vector grows.
  std::vector<std::unique_ptr<TPaintCounter>> counters;
  // Hidden bars are left out: they get no paint events and would pass the check without proving
  // anything.
  for (QScrollBar* bar : bars)
    if (bar->isVisible()) counters.push_back(std::make_unique<TPaintCounter>(*bar));
  // With no counters the final loop would check nothing and the test would pass.
  ASSERT_FALSE(counters.empty());
  TPaintCounter document(*Control);
  Control->CustomRefresh();
  ProcessEvents();
  EXPECT_GT(document.Paints, 0);
  for (const auto& counter : counters) EXPECT_EQ(counter->Paints, 0);
}

TEST_F(RulerControlsTest, WithoutACaretLayoutResetKeepsTheOldViewInfoAndTheMouseIsIgnored) {
  std::u16string text;
  // Three hundred lines run over several pages, so the end of the document lies on a page that is
  // not on screen.
  for (int i = 0; i < 300; ++i) text += u"Line\r\n";
  SetText(text);
  // Gives the ruler a view info for the new text while the caret can still be resolved; this is
  // the one that has to survive the next Reset.
  Horizontal().Reset();
  const TdxRulerViewInfoBase* before = Horizontal().ViewInfo();
  // A caret on a page out of sight has no page view info to lay the ruler out on.
  const int32_t end = MainStory().GetDocumentEndLogPosition();
  Model().GetSelection()->SetStart(end);
  Model().GetSelection()->SetEnd(end);
  // Confirms the premise of the test. If the caret's page were in sight, the Reset below would
  // rebuild and the press would be taken.
  ASSERT_FALSE(Horizontal().CanHandleMouseEvent());
  Horizontal().Reset();
  EXPECT_EQ(Horizontal().ViewInfo(), before);
  Press(Horizontal(), Qt::LeftButton);
  EXPECT_FALSE(Horizontal().GetMouseButtonPressed());
  Release(Horizontal(), Qt::LeftButton);
}

TEST_F(RulerControlsTest, AMiddlePressDoesNothingAndTheLeftOneIsRouted) {
  // The middle button goes first and the left one follows at the same point, so the different
  // result comes from the button and not from the place.
  Press(Horizontal(), Qt::MiddleButton);
  EXPECT_FALSE(Horizontal().GetMouseButtonPressed());
  Release(Horizontal(), Qt::MiddleButton);
  Press(Horizontal(), Qt::LeftButton);
  EXPECT_TRUE(Horizontal().GetMouseButtonPressed());
  Release(Horizontal(), Qt::LeftButton);
  EXPECT_FALSE(Horizontal().GetMouseButtonPressed());
}

TEST_F(RulerControlsTest, ClicksNeverTakeTheFocus) {
  // The focus starts on the control, so a ruler that took it on a click would show up in hasFocus.
  Control->setFocus();
  ProcessEvents();
  for (TdxRulerControlBase* ruler : {static_cast<TdxRulerControlBase*>(&Horizontal()),
                                     static_cast<TdxRulerControlBase*>(&Vertical())}) {
    EXPECT_FALSE(ruler->CanFocusOnClick());
    EXPECT_EQ(ruler->focusPolicy(), Qt::NoFocus);
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(3, 30));
    ProcessEvents();
    EXPECT_FALSE(ruler->hasFocus());
  }
}

TEST_F(RulerControlsTest, AContextMenuRequestShowsNothing) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(40, 5), Horizontal().mapToGlobal(QPoint(40, 5)));
  // Qt events start out accepted. Clearing the flag first means that the check below holds only if
  // a handler accepted the event.
  event.ignore();
  QApplication::sendEvent(&Horizontal(), &event);
  EXPECT_TRUE(event.isAccepted());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(RulerControlsTest, BothRulersTakeTheirStripsOfTheControl) {
  EXPECT_TRUE(Horizontal().isVisible());
  EXPECT_TRUE(Vertical().isVisible());
  EXPECT_GT(Horizontal().GetRulerSizeInPixels(), TdxRulerControlBase::MinSize);
  EXPECT_GT(Vertical().GetRulerSizeInPixels(), TdxRulerControlBase::MinSize);
  // The strip the layout gives each window must match the size the ruler asks for, and the
  // control's reserved bounds must use the same height.
  EXPECT_EQ(Horizontal().height(), Horizontal().GetRulerHeightInPixels());
  EXPECT_EQ(Vertical().width(), Vertical().GetRulerWidthInPixels());
  EXPECT_EQ(Control->GetHorizontalRulerBounds().Height(), Horizontal().GetRulerHeightInPixels());
  // The simple view shows no vertical ruler.
  Control->SetActiveViewType(TzaDiveDizuViewType::Simple);
  ProcessEvents();
  EXPECT_FALSE(Vertical().isVisible());
  EXPECT_EQ(Control->CalculateVerticalRulerWidth(), 0);
}

// A4 with 2.5 cm margins in centimetres: the 0 sits at the left margin and a number
// follows every 37.73 pixels.
TEST_F(RulerControlsTest, TheHorizontalRulerNumbersCentimetresFromTheLeftMargin) {
  Control->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  ProcessEvents();
  // In model units, 1440 to the inch: 2.5 cm is about 1417, which at zoom 1 gives 1417 * 96 / 1440
  // = 94.5 pixels from the page edge to the text.
  const int32_t margin = Model().GetSections()->First()->Margins().GetLeft();
  Horizontal().Reset();
  const QImage image = Horizontal().grab().toImage();
  const TdxHorizontalRulerViewInfo& info = *Horizontal().HorizontalViewInfo();
  TzaDiveDizuView& view = *Control->InnerControl()->GetActiveView();
  // The scrolled-off width is subtracted because the image shows the window, while the page's
  // bounds do not move when the view scrolls.
  const auto scrolled = static_cast<int32_t>(view.HorizontalScrollController().GetPhysicalLeftInvisibleWidth());
  // Layout units are pixels here: the page's text area starts one margin into the page.
  const float areaLeft = static_cast<float>(Control->GetViewBounds().Left - scrolled +
                                            view.CaretPosition().PageViewInfo()->ClientBounds().Left) +
                         view.ZoomFactor() * margin * 96 / 1440.0f;
  EXPECT_NEAR(info.DisplayActiveAreaCollection()[0].Left + Control->GetViewBounds().Left - scrolled, areaLeft, 1.5f);
  // The active area is white from the margin on, right of the first-line marker.
  const int32_t row = info.DisplayClientBounds().Top + 1;
  // The mask drops the alpha byte. Six pixels to the right clears the marker, and three to the
  // left on the next line must already be outside the white area.
  EXPECT_EQ(image.pixel(static_cast<int>(std::ceil(areaLeft)) + 6, row) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_NE(image.pixel(static_cast<int>(areaLeft) - 3, row) & 0xFFFFFF, 0xFFFFFFu);
  const float centimetre = 37.73f;
  for (int32_t i = 0; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // For i = 2 this is areaLeft + 75.46, rounded to a whole pixel. The window of nine columns
    // around it leaves room for the digit's width and for rounding.
    const auto x = static_cast<int32_t>(std::lround(areaLeft + i * centimetre));
    EXPECT_GT(InkIn(image, x - 4, x + 5), 3);
  }
  // Between 0 and 1 there is a half tick and no digit.
  const auto half = static_cast<int32_t>(areaLeft + centimetre / 2);
  // Looks at four columns starting three pixels right of the middle, past the half tick, where a
  // digit would leave ink.
  EXPECT_EQ(InkIn(image, half + 3, half + 7), 0);
}

TEST_F(RulerControlsTest, InANestedTableIndentsAndTabsShiftByEveryEnclosingCellsTextStart) {
  TdxTable* outer = nullptr;
  Model().BeginUpdate();
  // One row of two cells, inserted at the start of the text. The inner table goes into its second
  // cell, so both nesting levels add a distance of their own.
  outer = MainStory().InsertTable(0, 1, 2, 2880);
  const int32_t inSecondCell = ParagraphStart(outer->GetFirstRow()->Cells().GetItem(1)->StartParagraphIndex());
  TdxTable* inner = MainStory().InsertTable(inSecondCell, 1, 2, 1440);
  const int32_t innerSecondCell = inner->GetFirstRow()->Cells().GetItem(1)->StartParagraphIndex();
  MainStory().GetParagraphs()->GetItem(innerSecondCell)->SetOwnTabs(
      TdxTabFormattingInfo({TdxTabInfo(300, TzaDiveDizuTabAlignmentType::Left)}));
  Model().EndUpdate();
  Control->WaitForPrimaryLayoutComplete();
  Select(ParagraphStart(innerSecondCell), ParagraphStart(innerSecondCell));
  Horizontal().Reset();
  const TdxTableCellViewInfo& cell = *ActiveCaretCell();
  const TdxTableCellViewInfo& parent = *cell.TableViewInfo().ParentTableCellViewInfo();
  // Makes sure there are exactly two levels; a third one would add a term that the sum below does
  // not have.
  ASSERT_EQ(parent.TableViewInfo().ParentTableCellViewInfo(), nullptr);
  const TdxHorizontalRulerViewInfo& info = *Horizontal().HorizontalViewInfo();
  const int32_t sum = cell.TextLeft() - cell.TextOffset() + parent.TextLeft() - parent.TextOffset();
  // With a parent distance of zero, the sum could not show whether the enclosing cell was counted
  // at all.
  EXPECT_GT(parent.TextLeft() - parent.TextOffset(), 0);
  EXPECT_EQ(info.CellIndents().CellIndent, sum);
  EXPECT_EQ(info.GetAdditionalParentCellIndent(), parent.TextLeft() - parent.TextOffset());
  // The zoom is applied to the whole sum and rounded once. Rounding each level by itself could end
  // up one pixel off.
  const int32_t shift = static_cast<int32_t>(std::round(Horizontal().GetZoomFactor() * sum));
  EXPECT_EQ(info.IndentPositions().Left, info.GetRulerLayoutPosition(0) + shift);
  ASSERT_EQ(info.Tabs().size(), 1u);
  EXPECT_EQ(info.Tabs()[0].second, info.GetRulerLayoutPosition(300) + shift);
  // A ruler x goes back to the same offset from the cell's text start.
  EXPECT_NEAR(info.GetRulerModelPositionRelativeToTableCellViewInfo(info.Tabs()[0].second), 300, 10);
}

TEST_F(RulerControlsTest, TheVerticalRulerShowsTheTextAreaAndItsNumbers) {
  const QImage image = Vertical().grab().toImage();
  const TdxVerticalRulerViewInfo& info = *Vertical().VerticalViewInfo();
  // One pixel inside the left edge of the band, a column that crosses the white text area from top
  // to bottom.
  const int32_t column = info.DisplayClientBounds().Left + 1;
  int32_t white = 0;
  for (int32_t y = 0; y < image.height(); ++y) white += (image.pixel(column, y) & 0xFFFFFF) == 0xFFFFFFu;
  EXPECT_GT(white, 50);
  int32_t ink = 0;
  for (int32_t y = 0; y < image.height(); ++y)
    for (int32_t x = 0; x < image.width(); ++x) ink += IsDark(image.pixel(x, y));
  // Low bounds on purpose: they prove that ticks and numbers are there without fixing a font or
  // its smoothing.
  EXPECT_GT(ink, 20);
}

}  // namespace
}  // namespace velmo::test
