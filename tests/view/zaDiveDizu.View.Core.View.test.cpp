/*
 * Exercises the view over a small document: zoom, coordinate conversion, hit tests, caret and
 * input position, selection clean-up, the point where layout restarts, and layout on a worker
 * thread. Most tests set paragraphs, format and show them, then compare the view's answer with the
 * laid-out rows, boxes and pages. Changing the selection does not itself bring the caret's layout
 * position up to date, so caret tests select, update and only then read the bounds. The last tests
 * attach a background formatter to the control, read shared state while the worker is suspended or
 * a paint is in progress, and detach the formatter before it is destroyed.
 */
#include "view/zaDiveDizu.View.Core.View.h"

#include "TestBackgroundFormatter.h"
#include "TestDiveDizuViewFixture.h"
#include "fields/TestFieldStory.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/support/RecordingScrollBar.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/support/TestDiveDizuView.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using TLevel = TdxDocumentLayoutDetailsLevel;

using ViewTest = TViewTest;

// Until the worker has laid the whole document out.
void WaitForWorker(TTestBackgroundFormatter& AFormatter) {
  // Ends only when the layout is complete, so the formatter has to be running already.
  for (;;) {
    // The completion state is read only while the worker stands still, and the worker is resumed
    // before the result is used, on the finishing pass too.
    AFormatter.SuspendWorkThread();
    const bool done = AFormatter.PrimaryLayoutComplete();
    AFormatter.ResumeWorkThread();
    if (done) return;
    // Gives the worker a chance to run before it is suspended again.
    std::this_thread::yield();
  }
}

// ---- zoom ----

TEST_F(ViewTest, TheZoomFactorIsClampedToItsRange) {
  struct TCase {
    float Value;
    float Expected;
  };
  // 0 and -3 both end at the lower limit of 0.0001, 20000 at the upper limit of 10000, and 2.5
  // lies inside and is kept.
  for (const TCase& c : {TCase{0, 0.0001f}, TCase{20000, 10000}, TCase{-3, 0.0001f}, TCase{2.5f, 2.5f}}) {
    View->SetZoomFactor(c.Value);
    EXPECT_FLOAT_EQ(View->ZoomFactor(), c.Expected) << c.Value;
  }
}

TEST_F(ViewTest, SettingTheCurrentZoomAgainRaisesNoEvent) {
  int32_t changing = 0;
  int32_t changed = 0;
  View->OnZoomChanging().Add([&](TzaDiveDizuView* ASender) {
    EXPECT_EQ(ASender, View.get());
    // The first event still sees the old zoom of 1, the second event below already sees 1.5.
    EXPECT_FLOAT_EQ(ASender->ZoomFactor(), 1.0f);
    ++changing;
  });
  View->OnZoomChanged().Add([&](TzaDiveDizuView* ASender) {
    EXPECT_FLOAT_EQ(ASender->ZoomFactor(), 1.5f);
    ++changed;
  });
  View->SetZoomFactor(1.5f);
  // An equal value must raise neither event, so both counters stay at 1.
  View->SetZoomFactor(1.5f);
  EXPECT_EQ(changing, 1);
  EXPECT_EQ(changed, 1);
}

TEST_F(ViewTest, ActivationCorrectsTheZoomFromTheBehaviourOptionsAlone) {
  struct TCase {
    float Min;
    float Max;
    float Expected;
  };
  // The result is 1 limited to the range, whatever the zoom was before: 0.1 to 5 gives 1, 0.1 to
  // 0.8 gives 0.8, and 1.5 to 5 gives 1.5. The 3 set below would fit the first range, yet it is
  // not kept.
  for (const TCase& c : {TCase{0.1f, 5.0f, 1.0f}, TCase{0.1f, 0.8f, 0.8f}, TCase{1.5f, 5.0f, 1.5f}}) {
    // The options keep their values from one case to the next. Setting the maximum first keeps the
    // minimum of 1.5 from standing above the 0.8 left by the second case.
    Model().BehaviorOptions().SetMaxZoomFactor(c.Max);
    Model().BehaviorOptions().SetMinZoomFactor(c.Min);
    View->SetZoomFactor(3.0f);
    int32_t events = 0;
    // Subscribed after the zoom is set, so that only events from the correction are counted.
    const auto token = View->OnZoomChanged().Add([&](TzaDiveDizuView*) { ++events; });
    View->CorrectZoomFactor();
    EXPECT_FLOAT_EQ(View->ZoomFactor(), c.Expected) << c.Min << " " << c.Max;
    EXPECT_EQ(events, 0);
    // The handler refers to a counter that lives for one pass of the loop, so it must be gone
    // before the pass ends.
    View->OnZoomChanged().Remove(token);
  }
}

// ---- geometry ----

TEST_F(ViewTest, BoundsAreNeverSmallerThanFiveUnits) {
  View->PerformResize(TdxRect::CreateSize(10, 20, 2, 2));
  EXPECT_EQ(View->GetBounds(), TdxRect::CreateSize(10, 20, 5, 5));
  // Width and height are raised separately: the width of 300 stays and only the height becomes 5.
  View->PerformResize(TdxRect::CreateSize(0, 0, 300, 2));
  EXPECT_EQ(View->GetBounds(), TdxRect::CreateSize(0, 0, 300, 5));
}

TEST_F(ViewTest, TheFastPhysicalRectangleEqualsTheMatrixTransform) {
  SetParagraphs({u"Text"});
  FormatAndShow();
  TRecordingScrollBar horizontal;
  Control.SetScrollBars(&horizontal, nullptr);
  View->SetZoomFactor(1.25f);
  View->PageViewInfoGenerator().SetLeftInvisibleWidth(400);
  // The hidden width is given in logical units and comes back scaled: 400 * 1.25 = 500.
  ASSERT_EQ(View->GetPhysicalLeftInvisibleWidth(), 500);
  TdxPageViewInfo pageViewInfo(View->DocumentLayout().Pages().First());
  pageViewInfo.SetClientBounds(TdxRect::CreateSize(120, 80, 10000, 14000));
  // All coordinates are multiples of 4, so the factor 1.25 gives whole numbers and the way back to
  // logical units is exact. One rectangle starts left of the page to cover negative values.
  for (const TdxRect& r : {TdxRect::CreateSize(0, 0, 100, 40), TdxRect::CreateSize(400, 1200, 2000, 240),
                           TdxRect::CreateSize(-80, 16, 8, 4), TdxRect::CreateSize(1440, 1440, 9360, 12960)}) {
    EXPECT_EQ(View->CreatePhysicalRectangleFast(pageViewInfo, r), View->CreatePhysicalRectangle(pageViewInfo, r))
        << r.Left << "," << r.Top;
    EXPECT_EQ(View->CreateLogicalRectangle(pageViewInfo, View->CreatePhysicalRectangle(pageViewInfo, r)), r);
  }
  // Only the rectangle is scaled, not the page's client origin: left is 120 + 400 * 1.25 - 500 =
  // 120, top is 80 + 1200 * 1.25 = 1580, and the size becomes 2500 by 300.
  EXPECT_EQ(View->CreatePhysicalRectangleFast(pageViewInfo, TdxRect::CreateSize(400, 1200, 2000, 240)),
            TdxRect::CreateSize(120, 1580, 2500, 300));
  // The control outlives the local scroll bar and must not keep its address.
  Control.SetScrollBars(nullptr, nullptr);
}

// ---- hit testing ----

TEST_F(ViewTest, ACharacterHitTestInARowWithoutBoxesStopsAtRowLevel) {
  SetParagraphs({u"first", u"second"});
  FormatAndShow();
  // The row keeps its bounds but has nothing inside to hit, so the search can get no deeper than
  // the row.
  Rows().GetItem(0)->Boxes().Clear();
  ASSERT_FALSE(View->ViewInfo().PageViewInfos().IsEmpty());
  const TdxPageViewInfo& info = *View->ViewInfo().PageViewInfos().First();
  const TdxRect& row = Rows().GetItem(0)->Bounds();
  // A point inside the row, 10 units from its left edge and at half its height, turned into
  // physical units because that is what the request takes.
  const TdxPoint point = View->CreatePhysicalPoint(info, {row.Left + 10, row.Top + row.Height() / 2});

  TzaDiveDizuHitTestRequest request = TzaDiveDizuHitTestRequest::Create(&Story());
  request.PhysicalPoint = point;
  request.DetailsLevel = TLevel::Character;
  const std::unique_ptr<TzaDiveDizuHitTestResult> result = View->HitTestCore(request, true);
  EXPECT_TRUE(result->IsValid(TLevel::Row));
  EXPECT_FALSE(result->IsValid(TLevel::Character));
  // The core call hands back a result that reached only part of the way; this one gives null when
  // the requested level is not reached.
  EXPECT_EQ(View->CalculateHitTest(point, TLevel::Character), nullptr);
}

TEST_F(ViewTest, TheTopmostAcceptedFloatingObjectTakesTheHitAndTheOnesBehindTheTextComeLast) {
  TdxPage page;
  // The list takes ownership of the box and returns a plain pointer, which stays usable as long as
  // the page lives.
  const auto add = [&](TdxFloatingObjectBoxList& AList, const TdxRect& ABounds, float AAngle = 0) {
    auto box = std::make_unique<TdxFloatingObjectBox>(&Story(), ABounds);
    box->SetBounds(ABounds);
    box->SetRotationAngle(AAngle);
    return AList.Add(std::move(box));
  };
  TdxFloatingObjectBox* behind = add(page.GetBackgroundFloatingObjects(), TdxRect::CreateSize(0, 0, 1000, 1000));
  TdxFloatingObjectBox* lower = add(page.GetFloatingObjects(), TdxRect::CreateSize(100, 100, 200, 200));
  TdxFloatingObjectBox* upper = add(page.GetFloatingObjects(), TdxRect::CreateSize(150, 150, 200, 200));
  // 400 wide and 40 high about (700, 520); turned upright it spans y 320 ... 720.
  TdxFloatingObjectBox* turned = add(page.GetForegroundFloatingObjects(), TdxRect::CreateSize(500, 500, 400, 40), 90);
  const auto any = [](const TdxFloatingObjectBox&) { return true; };
  struct TCase {
    TdxPoint Point;
    TdxFloatingObjectBox* Expected;
  };
  // (200, 200) lies in both middle boxes and goes to the one added later. (700, 350) hits the
  // turned box only in its upright form, while (520, 520) lies in its unturned bounds and so falls
  // through to the box behind the text.
  for (const TCase& c : {TCase{{200, 200}, upper}, TCase{{120, 120}, lower}, TCase{{900, 900}, behind},
                         TCase{{700, 350}, turned}, TCase{{520, 520}, behind}, TCase{{2000, 10}, nullptr}})
    EXPECT_EQ(View->CalculateFloatingObjectHitTest(page, c.Point, any), c.Expected) << c.Point.X << "," << c.Point.Y;
  // A refused box does not end the search; the next one under the point gets its turn.
  const auto notUpper = [&](const TdxFloatingObjectBox& ABox) { return &ABox != upper; };
  EXPECT_EQ(View->CalculateFloatingObjectHitTest(page, {200, 200}, notUpper), lower);
}

// ---- caret ----

TEST_F(ViewTest, AForwardSelectionEndingAtAWrappedRowsStartShowsTheCaretAtTheRowAbove) {
  std::u16string text;
  // 300 characters, meant to be too long for one row; the row count is asserted below before the
  // second row is used.
  for (int32_t i = 0; i < 60; ++i) text += u"word ";
  SetParagraphs({text});
  FormatAndShow();
  ASSERT_GE(Rows().GetCount(), 2);
  TdxRow& first = *Rows().GetItem(0);
  // This position is both the end of the first row and the start of the second, so either row
  // could show the caret.
  const int32_t secondStart = Rows().GetItem(1)->GetFirstPosition(Story()).LogPosition();
  Select(0, secondStart);
  TdxCaretPosition& caret = View->CaretPosition();
  ASSERT_TRUE(caret.Update(TLevel::Character));
  EXPECT_EQ(caret.LayoutPosition().Row(), Rows().GetItem(1));
  // Returns true because the flag changes here, and the layout position moves from the second row
  // to the first.
  ASSERT_TRUE(caret.UpdatePositionTrySetUsePreviousBoxBounds(TLevel::Character));
  EXPECT_EQ(caret.LayoutPosition().Row(), &first);
  const TdxRect bounds = caret.CalculateCaretBounds();
  EXPECT_EQ(bounds.Right - bounds.Width(), bounds.Left);
  EXPECT_GE(bounds.Top, first.Bounds().Top);
  EXPECT_LE(bounds.Bottom, first.Bounds().Bottom);
  // The caret stands behind the last character of the upper row, not in front of it.
  EXPECT_EQ(bounds.Left, caret.LayoutPosition().Character()->Bounds().Right);
  // Asked again, the flag is set already: nothing changes.
  EXPECT_FALSE(caret.UpdatePositionTrySetUsePreviousBoxBounds(TLevel::Character));
}

TEST_F(ViewTest, ACaretTakenBeforeItsPageWasFinishedIsTakenAgainOnTheFinishedPage) {
  SetParagraphs({u"first", u"second"});
  // Primary layout only: the boxes do not stand on their rows' baselines yet.
  TdxDocumentFormatter formatter(View->FormattingController());
  // The condition does the work: each pass formats one row until the formatter reports the end.
  while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
  }
  View->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
  // The first paragraph takes positions 0 to 5 with its mark, so 8 is the third letter of the
  // second one.
  Select(8, 8);
  TdxCaretPosition& caret = View->CaretPosition();
  ASSERT_TRUE(caret.Update(TLevel::Character));

  TdxParagraphFinalFormatter(View->DocumentLayout()).FormatPages(View->DocumentLayout().Pages());
  // Set only after the final formatting has moved the boxes. Neither the selection nor the level
  // changes before the next update, so the page's new state alone must make the caret look its
  // position up again.
  View->DocumentLayout().Pages().First()->SetSecondaryFormattingComplete(true);
  ASSERT_TRUE(caret.Update(TLevel::Character));
  const TdxRect row = caret.LayoutPosition().Row()->Bounds();
  const TdxRect bounds = caret.CalculateCaretBounds();
  EXPECT_GT(bounds.Height(), 0);
  EXPECT_GE(bounds.Top, row.Top);
  EXPECT_LE(bounds.Bottom, row.Bottom);
}

TEST_F(ViewTest, AtARunBoundaryTheCaretTakesThePreviousRunsHeightAndAtAParagraphStartItsOwn) {
  SetParagraphs({u"smallBIG"});
  // Cuts the text into "small" and "BIG", which makes position 5 the boundary between the two
  // runs.
  Split(0, 0, 5);
  SetDoubleFontSize(0, 16);
  SetDoubleFontSize(1, 72);
  FormatAndShow();
  TdxCaretPosition& caret = View->CaretPosition();
  const auto caretHeight = [&](int32_t ALogPosition) {
    Select(ALogPosition, ALogPosition);
    EXPECT_TRUE(caret.Update(TLevel::Character));
    return caret.CalculateCaretBounds().Height();
  };
  const auto characterHeight = [&](int32_t ALogPosition) {
    // A separate layout position measures the character, so the expected height does not come from
    // the caret being tested.
    TdxDocumentLayoutPosition position(&View->DocumentLayout(), &Story(), ALogPosition);
    EXPECT_TRUE(position.Update(View->DocumentLayout().Pages(), TLevel::Character));
    return position.Character()->TightBounds().Height();
  };
  // Without different heights the comparisons below would hold for either run.
  ASSERT_LT(characterHeight(4), characterHeight(5));
  EXPECT_EQ(caretHeight(5), characterHeight(4));
  // One character past the boundary the caret is inside the second run and uses that run's height.
  EXPECT_EQ(caretHeight(6), characterHeight(6));
  EXPECT_EQ(caretHeight(0), characterHeight(0));

  SetDoubleFontSize(0, 72);
  SetDoubleFontSize(1, 16);
  // The layout is already finished, so it is reset to make the new sizes take effect.
  View->FormattingController().Reset(false);
  FormatAndShow();
  EXPECT_EQ(caretHeight(0), characterHeight(0));
  // With the sizes swapped, the caret at the start is the tall one. This shows it takes its own
  // run's height and not simply the smaller one.
  EXPECT_GT(caretHeight(0), characterHeight(5));
}

// Invalidating keeps the objects a position found: only its level tells what is still valid.
TEST_F(ViewTest, TheCaretHasBoundsAtACharacterOrAnAnchorOnlyWhileItsPositionIsValid) {
  SetParagraphs({u"main text"});
  // The anchor takes position 0 and pushes the text back by one, so position 2 in the cases is an
  // ordinary character.
  AddTextBox(0, u"boxed");
  FormatAndShow();
  const struct {
    const char* Name;
    int32_t Position;
    bool Invalidated;
    bool Expected;
  } cases[] = {
      {"a character", 2, false, true},
      {"a character, invalidated", 2, true, false},
      {"the anchor", 0, false, true},
      {"the anchor, invalidated", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Select(c.Position, c.Position);
    TdxCaretPosition& caret = View->CaretPosition();
    // The result is not checked, because at the anchor the update reports false even though the
    // caret has bounds there.
    caret.Update(TLevel::Character);
    if (c.Invalidated) caret.Invalidate();
    EXPECT_EQ(caret.HasCaretBounds(), c.Expected);
  }
}

// The layout position stops at the anchor's box, which holds no character.
TEST_F(ViewTest, BeforeAFloatingObjectsAnchorTheCaretStandsAtTheAnchorAsHighAsItsRow) {
  SetParagraphs({u"main text"});
  AddTextBox(0, u"boxed");
  FormatAndShow();
  Select(0, 0);
  TdxCaretPosition& caret = View->CaretPosition();
  // The character level cannot be reached here, yet the box and row that were found are enough to
  // place the caret.
  EXPECT_FALSE(caret.Update(TLevel::Character));
  const TdxDocumentLayoutPosition& position = caret.LayoutPosition();
  ASSERT_NE(dynamic_cast<const TdxFloatingObjectAnchorBox*>(position.Box()), nullptr);
  const TdxRect bounds = caret.CalculateCaretBounds();
  EXPECT_EQ(bounds.Left, position.Box()->Bounds().Left);
  // Only the left edge comes from the anchor's box; top and bottom are those of the row.
  EXPECT_EQ(bounds.Top, position.Row()->Bounds().Top);
  EXPECT_EQ(bounds.Bottom, position.Row()->Bounds().Bottom);
  ASSERT_NE(caret.PageViewInfo(), nullptr);
  EXPECT_EQ(View->GetCursorBounds(), View->CreatePhysicalRectangle(*caret.PageViewInfo(), bounds));
}

TEST_F(ViewTest, TheInputPositionAfterHiddenTextTakesThePreviousVisibleRunsFormatting) {
  SetParagraphs({u"abcdefghi"});
  Split(0, 0, 3);
  // Run 1 is what the first split left behind, so the text is now "abc", "def" and "ghi", with a
  // different size for each.
  Split(0, 1, 3);
  SetDoubleFontSize(0, 20);
  SetDoubleFontSize(1, 40);
  SetDoubleFontSize(2, 60);
  Update([&] { Run(1).GetCharacterProperties()->SetHidden(true); });
  Select(6, 6);
  // Position 6 follows the hidden "def", so the search goes back past it to "abc" and finds size
  // 20, neither the hidden 40 nor the following 60.
  TdxInputPosition& input = View->CaretPosition().GetInputPosition();
  EXPECT_EQ(input.LogPosition(), 6);
  EXPECT_EQ(input.MergedCharacterFormatting().GetDoubleFontSize(), 20);
  EXPECT_EQ(View->CaretPosition().TryGetInputPosition(), &input);
  // Dropping the input position empties the caret's store: asking without creating then gives
  // null, where just before it gave the same object.
  View->CaretPosition().InvalidateInputPosition();
  EXPECT_EQ(View->CaretPosition().TryGetInputPosition(), nullptr);
  EXPECT_EQ(View->CaretPosition().CreateInputPosition(2)->MergedCharacterFormatting().GetDoubleFontSize(), 20);
}

TEST_F(ViewTest, TheInputPositionAfterAFieldTakesTheFieldsFirstRunsFormatting) {
  SetParagraphs({u"ab"});
  const TdxField& field = BuildField(Story(), u"{ PAGE |3}cd");
  const int32_t resultEnd = field.Result().End();
  // The first and last runs of the field get different sizes, so the result tells which of them
  // was used.
  SetDoubleFontSize(field.GetFirstRunIndex(), 30);
  SetDoubleFontSize(resultEnd, 50);
  // One past the start of the run at the end of the result, which puts the position directly
  // behind the field.
  const int32_t afterField = Story().GetRunLogPosition(&Run(resultEnd)) + 1;
  EXPECT_EQ(View->CaretPosition().CreateInputPosition(afterField)->MergedCharacterFormatting().GetDoubleFontSize(), 30);
}

TEST_F(ViewTest, AHitOnABoxGivesTheHyperlinkOnlyWhenItIsExactToTheBox) {
  SetParagraphs({u"ab"});
  const TdxField& link = BuildField(Story(), u"{ HYPERLINK x |link}");
  BuildField(Story(), u"{ PAGE |3}");
  Update([&] {
    TdxHyperlinkInfo info;
    info.SetNavigateUri(u"x");
    // Only the first field is registered as a hyperlink. The page number field has no such entry
    // and must give null even on an exact hit.
    Story().InsertHyperlinkInfo(link.Index(), info);
  });
  const TdxField* none = nullptr;
  struct TCase {
    const char* Name;
    int32_t RunIndex;
    bool ExactBox;
    TdxDocumentLayoutDetailsLevel Level;
    const TdxField* Expected;
  };
  const int32_t inLink = link.Result().Start();
  const int32_t inPage = Story().Fields().GetItem(1)->Result().Start();
  // Three things must hold together: the run lies in the link, the hit is exact to the box, and
  // the level is at least a box. Each failing case breaks one of them.
  for (const TCase& c : {TCase{"exact box in the link", inLink, true, TdxDocumentLayoutDetailsLevel::Box, &link},
                         TCase{"exact character in the link", inLink, true, TdxDocumentLayoutDetailsLevel::Character, &link},
                         TCase{"not exact", inLink, false, TdxDocumentLayoutDetailsLevel::Box, none},
                         TCase{"row level only", inLink, true, TdxDocumentLayoutDetailsLevel::Row, none},
                         TCase{"plain text", 0, true, TdxDocumentLayoutDetailsLevel::Box, none},
                         TCase{"another field", inPage, true, TdxDocumentLayoutDetailsLevel::Box, none}}) {
    TzaDiveDizuHitTestResult result(&View->DocumentLayout(), &Story());
    auto* box = new TdxTextBox();
    // The run index in the start position is what links the box to a field; no layout is needed
    // for this test.
    box->SetStartPos({c.RunIndex, 0, 0});
    result.SetBox(box);
    result.IncreaseDetailsLevel(c.Level);
    if (c.ExactBox) result.Accuracy().Include(TdxHitTestAccuracy::ExactBox);
    EXPECT_EQ(View->GetHyperlinkField(result), c.Expected) << c.Name;
  }
}

TEST_F(ViewTest, TheCursorBoundsAreTheCaretsPhysicalRectangleOnlyWithAnEmptySelection) {
  SetParagraphs({u"some text"});
  FormatAndShow();
  View->SetZoomFactor(2.0f);
  Select(4, 4);
  const TdxRect bounds = View->GetCursorBounds();
  TdxCaretPosition& caret = View->CaretPosition();
  ASSERT_NE(caret.PageViewInfo(), nullptr);
  EXPECT_EQ(bounds, View->CreatePhysicalRectangle(*caret.PageViewInfo(), caret.CalculateCaretBounds()));
  EXPECT_GT(bounds.Height(), 0);
  // Two selected characters leave no caret to show, so the rectangle is empty although the layout
  // is unchanged.
  Select(2, 4);
  EXPECT_EQ(View->GetCursorBounds(), TdxRect());
}

TEST_F(ViewTest, AnExplicitCaretPositionBeyondTheStoryIsClampedToItsEnd) {
  SetParagraphs({u"abc"});
  EXPECT_EQ(TdxExplicitCaretPosition(*View, 100, 0).GetLogPosition(), Story().GetDocumentEndLogPosition());
  // The lower end is limited as well: -4 becomes 0.
  EXPECT_EQ(TdxExplicitCaretPosition(*View, -4, 0).GetLogPosition(), 0);
  const std::unique_ptr<TdxCaretPosition> made = View->CaretPosition().CreateExplicitCaretPosition(2);
  EXPECT_EQ(made->GetLogPosition(), 2);
  // The position was given by the caller, and the call reports that nothing changed.
  EXPECT_FALSE(made->UpdatePositionTrySetUsePreviousBoxBounds(TLevel::Character));
}

TEST_F(ViewTest, ACaretRaisesChangedOnlyForANewRectangle) {
  TdxCaret caret;
  int32_t changes = 0;
  caret.OnChanged().Add([&](TdxCaret* ASender) {
    EXPECT_EQ(ASender, &caret);
    ++changes;
  });
  caret.SetBounds({1, 2, 3, 4});
  // The same rectangle again raises no event, so the count stays at 1.
  caret.SetBounds({1, 2, 3, 4});
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(caret.Hidden());
  EXPECT_TRUE(caret.Blinking());
  // An ordinary caret is inverted as one band equal to its bounds.
  EXPECT_EQ(caret.GetInvertedBands(), std::vector<TdxRect>{TdxRect({1, 2, 3, 4})});
}

TEST_F(ViewTest, TheDragCaretIsADashedLineTwiceAsWideAndMovesOnItsOwn) {
  SetParagraphs({u"some text"});
  Select(2, 2);
  TdxDragCaret caret(*View);
  EXPECT_TRUE(caret.ShouldDrawCaret(*View));
  EXPECT_EQ(caret.GetCaretPosition(*View).GetLogPosition(), 2);
  caret.SetLogPosition(6);
  EXPECT_EQ(caret.GetCaretPosition(*View).GetLogPosition(), 6);
  // Moving the drag caret leaves the view's caret at 2, where both started.
  EXPECT_EQ(View->CaretPosition().GetLogPosition(), 2);
  caret.SetBounds(TdxRect::CreateSize(10, 20, 2, 9));
  // The dashes are twice the caret's width, 4 for 2, and as high as that width, with gaps of the
  // same height: tops at 20, 24 and 28. The last dash is not cut and reaches 30, although the
  // bounds end at 29.
  EXPECT_EQ(caret.GetInvertedBands(), (std::vector<TdxRect>{TdxRect::CreateSize(10, 20, 4, 2), TdxRect::CreateSize(10, 24, 4, 2),
                                                             TdxRect::CreateSize(10, 28, 4, 2)}));
  caret.SetBounds(TdxRect::CreateSize(10, 20, 0, 3));
  // With no width the dash height falls back to 1, so the steps are 2 and a caret 3 high gets
  // dashes at 20 and 22.
  EXPECT_EQ(caret.GetInvertedBands(), (std::vector<TdxRect>{TdxRect::CreateSize(10, 20, 0, 1), TdxRect::CreateSize(10, 22, 0, 1)}));
}

// ---- selection ----

TEST_F(ViewTest, SelectionEndsInHiddenTextMoveToTheVisibleTextAfterIt) {
  SetParagraphs({u"abcdefghi"});
  Split(0, 0, 3);
  Split(0, 1, 3);
  Update([&] { Run(1).GetCharacterProperties()->SetHidden(true); });
  struct TCase {
    int32_t Start, End, ExpectedStart, ExpectedEnd;
  };
  // Positions 3 to 5 are hidden. An end at 3 touches the visible "c" and stays, 4 and 5 move on to
  // 6. A backward selection keeps its direction, 8..4 becoming 8..6, and one wholly inside the
  // hidden text shrinks to the caret 6..6.
  for (const TCase& c : {TCase{4, 4, 6, 6}, TCase{3, 3, 3, 3}, TCase{1, 4, 1, 6}, TCase{4, 7, 6, 7},
                         TCase{8, 4, 8, 6}, TCase{5, 4, 6, 6}}) {
    Select(c.Start, c.End);
    View->ValidateSelectionInterval();
    EXPECT_EQ(Model().GetSelection()->GetStart(), c.ExpectedStart) << c.Start << ".." << c.End;
    EXPECT_EQ(Model().GetSelection()->GetEnd(), c.ExpectedEnd) << c.Start << ".." << c.End;
  }
}

// ---- where layout starts again ----

TEST_F(ViewTest, PrimaryLayoutStartsAgainAtAVisibleTopLevelParagraph) {
  SetParagraphs({u"zero", u"hidden", u"two", u"framed", u"framed", u"five", u""});
  Update([&] {
    // First and last run are both hidden, so that the paragraph mark is hidden along with the
    // text.
    Run(Paragraph(1).GetFirstRunIndex()).GetCharacterProperties()->SetHidden(true);
    Run(Paragraph(1).GetLastRunIndex()).GetCharacterProperties()->SetHidden(true);
    Paragraph(3).CreateFrameProperties();
    Paragraph(4).CreateFrameProperties();
  });
  TdxTable* table = nullptr;
  Update([&] {
    // The table goes in at the last paragraph, so the indices 0 to 5 used in the cases below stay
    // as they are.
    table = Story().InsertTable(Paragraph(6).GetLogPosition(), 2, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth, 1440);
  });
  // Read after the insertion, because the cells' paragraphs exist only from then on.
  const int32_t lastCell = table->Rows().GetItem(1)->Cells().GetItem(1)->StartParagraphIndex();
  const int32_t firstCell = table->Rows().First()->Cells().First()->StartParagraphIndex();
  struct TCase {
    int32_t Paragraph;
    TdxDocumentLayoutResetType ResetType;
    int32_t Expected;
  };
  using R = TdxDocumentLayoutResetType;
  // For the form position reset the start moves back until the paragraph before it is an ordinary
  // visible one: 2 goes back over the hidden 1, 5 over the framed 4 and 3, and the last cell to
  // the first cell of its table. The first paragraph has nothing before it and stays, and a full
  // primary reset keeps 5 as it is.
  for (const TCase& c : {TCase{2, R::PrimaryLayoutFormPosition, 1}, TCase{5, R::PrimaryLayoutFormPosition, 3},
                         TCase{lastCell, R::PrimaryLayoutFormPosition, firstCell}, TCase{0, R::PrimaryLayoutFormPosition, 0},
                         TCase{5, R::AllPrimaryLayout, 5}}) {
    TdxDocumentModelDeferredChanges changes(&Model());
    changes.SetChangeParagraphStart(c.Paragraph);
    const TdxDocumentModelPosition result = View->CalculateResetFromPosition(Story(), changes, c.ResetType);
    EXPECT_EQ(result.ParagraphIndex(), c.Expected) << c.Paragraph;
    // The position is always at the start of the paragraph, never inside it.
    EXPECT_EQ(result.LogPosition(), Paragraph(c.Expected).GetLogPosition()) << c.Paragraph;
  }
}

// ---- view repository ----

class TTestViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;

protected:
  void CreateViews() override {
    // Both views have the same type, so a lookup by type has to choose between them.
    AddView(TzaDiveDizuView::Create<TTestDiveDizuView>(DiveDizuControl()));
    AddView(TzaDiveDizuView::Create<TTestDiveDizuView>(DiveDizuControl()));
  }
};

TEST_F(ViewTest, TheViewsOwnTableIndentOptionReachesTheRowsControllerUntilFormattingStops) {
  SetParagraphs({u"text"});
  FormatAndShow();
  // Kept as a reference, so each check below sees the controller's current value without
  // formatting again.
  const TdxRowsController& rows = View->FormattingController().RowsController();
  TzaDiveDizuLayoutOptions& options = Model().LayoutOptions();
  // The test view is a print layout view: the draft group's option is not its own.
  options.DraftView().SetMatchHorizontalTableIndentsToTextEdge(true);
  EXPECT_FALSE(rows.MatchHorizontalTableIndentsToTextEdge());
  options.PrintLayoutView().SetMatchHorizontalTableIndentsToTextEdge(true);
  EXPECT_TRUE(rows.MatchHorizontalTableIndentsToTextEdge());
  // From here on the view no longer follows the options: the next change is not taken over and the
  // old value of true remains.
  View->StopFormatting();
  options.PrintLayoutView().SetMatchHorizontalTableIndentsToTextEdge(false);
  EXPECT_TRUE(rows.MatchHorizontalTableIndentsToTextEdge());
}

TEST_F(ViewTest, AViewGoneWithoutStoppingNoLongerListensToTheLayoutOptions) {
  { auto other = TzaDiveDizuView::Create<TTestDiveDizuView>(Control); }
  // The second view is already destroyed at this point, and a handler left behind would be called
  // for a dead object. The option belongs to another view type, so the remaining view keeps false.
  Model().LayoutOptions().SimpleView().SetMatchHorizontalTableIndentsToTextEdge(true);
  EXPECT_FALSE(View->FormattingController().RowsController().MatchHorizontalTableIndentsToTextEdge());
}

TEST_F(ViewTest, TheRepositoryFindsTheLastViewOfAType) {
  const auto repository = TzaDiveDizuCustomViewRepository::Create<TTestViewRepository>(Control);
  // The views are there as soon as the factory returns. A base constructor could not have called
  // the override that adds them.
  ASSERT_EQ(repository->GetViewCount(), 2);
  EXPECT_EQ(repository->GetViewByType(TzaDiveDizuViewType::PrintLayout), repository->GetView(1));
  EXPECT_EQ(repository->GetViewByType(TzaDiveDizuViewType::Draft), nullptr);
}

// ---- page-based view ----

TEST_F(ViewTest, AnActiveViewShowsTheFirstPagesOnceTheWorkerHasLaidThemOutConcurrent) {
  // 216 one-word paragraphs, enough for the four pages expected at the end.
  std::vector<std::u16string> texts(54 * 4, u"Paragraph");
  SetParagraphs(texts);
  TTestBackgroundFormatter formatter(View->FormattingController());
  // The control must know the formatter before the view is activated, and the worker starts only
  // after that.
  Control.SetFormatter(&formatter);
  View->Activate(TdxRect::CreateSize(0, 0, 3000, 3000));
  formatter.Start();
  // After this call the visible pages must be complete; they are read only until the matching end
  // call.
  View->BeginDocumentRendering();
  EXPECT_TRUE(View->PageViewInfoGenerationComplete());
  const TzaDiveDizuViewPageViewInfoCollection& infos = View->ViewInfo().PageViewInfos();
  ASSERT_FALSE(infos.IsEmpty());
  EXPECT_EQ(infos.First()->Index(), 0);
  EXPECT_EQ(View->DocumentLayout().FirstVisiblePageIndex(), 0);
  for (int32_t i = 0; i < infos.GetCount(); ++i) EXPECT_TRUE(infos.GetItem(i)->Page()->SecondaryFormattingComplete());
  View->EndDocumentRendering();
  WaitForWorker(formatter);
  // Runs after the worker has finished, so nothing it queued earlier is still waiting when the
  // page counts are compared.
  Control.DrainUIQueue();
  EXPECT_EQ(View->GetPageCount(), View->DocumentLayout().Pages().GetCount());
  EXPECT_GE(View->GetPageCount(), 4);
  // Formatting is stopped and the view deactivated while the formatter is still attached. The
  // control then lets go of it, since the formatter is local and dies before the fixture's
  // control.
  View->StopFormatting();
  View->Deactivate();
  Control.SetFormatter(nullptr);
}

// A paint waits for the secondary range: it ends with the first page below the visible
// ones, the page that completed them, and the pages laid out after it stay out.
TEST_F(ViewTest, PagesLaidOutBelowTheVisibleOnesLeaveTheSecondaryRangeAtThePageThatCompletedThem) {
  std::vector<std::u16string> texts(54 * 8, u"Paragraph");
  SetParagraphs(texts);
  TTestBackgroundFormatter formatter(View->FormattingController());
  Control.SetFormatter(&formatter);
  View->Activate(TdxRect::CreateSize(0, 0, 3000, 3000));
  formatter.WaitForPrimaryLayoutReachesPreferredPage(5);
  ASSERT_TRUE(View->PageViewInfoGenerationComplete());
  const TzaDiveDizuViewPageViewInfoCollection& infos = View->ViewInfo().PageViewInfos();
  ASSERT_FALSE(infos.IsEmpty());
  const TdxPageCollection& pages = View->DocumentLayout().Pages();
  // Asks for at least three pages below the last visible one: the page that ends the range and
  // others that must stay outside it.
  ASSERT_GT(pages.GetCount(), infos.Last()->Index() + 3);
  // With page 0 as the last visible one, for example, the range ends at the last position of page
  // 1, however many pages follow.
  EXPECT_EQ(formatter.SecondaryLayoutEnd().LogPosition(),
            pages.GetItem(infos.Last()->Index() + 1)->GetLastPosition(Story()).LogPosition());
  View->StopFormatting();
  View->Deactivate();
  Control.SetFormatter(nullptr);
}

TEST_F(ViewTest, PageCountAndCurrentPageAreReadUnderTheTokenWhileTheWorkerFormatsConcurrent) {
  std::vector<std::u16string> texts(54 * 6, u"Paragraph");
  SetParagraphs(texts);
  TTestBackgroundFormatter formatter(View->FormattingController());
  Control.SetFormatter(&formatter);
  formatter.Start();
  int32_t lastCount = 0;
  for (;;) {
    const int32_t count = View->GetPageCount();
    // Pages are only added while the worker formats, so a count lower than the one before would be
    // a wrong reading.
    EXPECT_GE(count, lastCount);
    lastCount = count;
    const int32_t current = View->GetCurrentPageIndex();
    // -1 stands for a caret whose page is not known yet; with the caret on the first page the only
    // other answer is 0.
    EXPECT_TRUE(current == -1 || current == 0) << current;
    // The same check as in WaitForWorker, written out here because the counts have to be read
    // between the checks.
    formatter.SuspendWorkThread();
    const bool done = formatter.PrimaryLayoutComplete();
    formatter.ResumeWorkThread();
    if (done) break;
  }
  EXPECT_GE(View->GetPageCount(), 2);
  EXPECT_EQ(View->GetCurrentPageIndex(), 0);
  // The view was not activated in this test, so detaching the formatter is all that is left to do.
  Control.SetFormatter(nullptr);
}

}  // namespace
}  // namespace velmo::test
