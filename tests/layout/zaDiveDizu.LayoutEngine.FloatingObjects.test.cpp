#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"

#include "layout/TestDocumentFormatting.h"
#include "formats/docx/OpenXmlPackageSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "layout/zaDiveDizu.LayoutEngine.PageController.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using TAreas = std::vector<TdxTextArea>;
using W = TdxFloatingObjectTextWrapType;

std::u16string Words(int32_t ACount) {
  std::u16string text;
  for (int32_t i = 0; i < ACount; ++i) text += i == 0 ? u"word" : u" word";
  return text;
}

class FloatingObjectsTest : public TDocumentFormattingTest {
protected:
  FloatingObjectsTest() { SetExactly12pt(); }

  TdxReference<TdxFloatingObjectBox> Object(const TdxTextArea& AExtent, bool ALeft = true, bool ARight = true,
                                             bool ALargest = false) {
    TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&Story(), {}));
    box->SetExtendedBounds({AExtent.Start, 0, AExtent.End, 10});
    box->SetCanPutTextAtLeft(ALeft);
    box->SetCanPutTextAtRight(ARight);
    box->SetPutTextAtLargestSide(ALargest);
    Objects.push_back(box.Get());
    return box;
  }
  TAreas Areas(const TdxRect& ARow) {
    TdxFloatingObjectsCurrentHorizontalPositionController position(Controller().RowsController());
    return position.CalculateTextAreas(Frames, Objects, ARow);
  }
  void Frame(int32_t AParagraphIndex, TdxParagraphFrameTextWrapType AWrap, const TdxTextArea& AExtent) {
    Update([&] {
      Paragraph(AParagraphIndex).CreateFrameProperties();
      Paragraph(AParagraphIndex).GetFrameProperties()->SetTextWrapType(AWrap);
      Paragraph(AParagraphIndex).GetFrameProperties()->SetWidth(1440);
    });
    FrameBoxes.emplace_back(new TdxParagraphFrameBox(&Story(), AParagraphIndex));
    FrameBoxes.back()->SetExtendedBounds({AExtent.Start, 0, AExtent.End, 10});
    Frames.push_back(FrameBoxes.back().Get());
  }
  int32_t TwipsToLayout(int32_t ATwips) { return Model.LayoutUnitConverter().TwipsToLayoutUnits(ATwips); }

  // A picture of AWidth x AHeight twips anchored at ALogPosition.
  TdxFloatingObjectAnchorRun& Picture(int32_t ALogPosition, int32_t AWidth, int32_t AHeight, W AWrap) {
    TdxFloatingObjectAnchorRun* run = nullptr;
    Update([&] {
      run = Story().InsertFloatingObjectAnchor(ALogPosition);
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({AWidth, AHeight});
      properties.SetTextWrapType(AWrap);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::Left);
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
      properties.SetOffset({0, 0});
    });
    return *run;
  }
  // The left edge of each row's first box on the first page.
  std::vector<int32_t> RowStarts() {
    std::vector<int32_t> result;
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    for (int32_t i = 0; i < rows.GetCount(); ++i) result.push_back(rows.GetItem(i)->Boxes().First()->Bounds().Left);
    return result;
  }

  // A 2 in wide picture whose left edge is 1 in from the page's right edge.
  int32_t PlacedRightEdgeOfObjectPastThePage(W AWrap) {
    SetParagraphs({u"anchor"});
    TdxFloatingObjectAnchorRun& run = Picture(0, 2880, 720, AWrap);
    Update([&] {
      TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Page);
      properties.SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
      properties.SetOffset({12240 - 1440, 0});
    });
    FormatAll();
    const TdxPage& page = *Pages().First();
    const TdxFloatingObjectBoxList* objects =
        AWrap == W::None ? page.GetInnerForegroundFloatingObjects() : page.GetInnerFloatingObjects();
    return objects ? objects->First()->ExtendedBounds().Right : -1;
  }

  void AnchorBeforeTheSecondRow(W AWrap, TzaDiveDizuShapeHorizontalAlignment AAlignment) {
    SCOPED_TRACE(static_cast<int>(AWrap));
    SetParagraphs({Words(40)});
    SetExactly12pt();
    FormatAll();
    const int32_t secondRowStart = FirstColumnRows(*Pages().First()).GetItem(1)->GetFirstPosition(Story()).LogPosition();
    TdxFloatingObjectAnchorRun& run = Picture(secondRowStart, 720, 720, AWrap);
    Update([&] {
      TdxFloatingObjectProperties& properties = run.GetFloatingObjectProperties();
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Line);
      properties.SetHorizontalPositionAlignment(AAlignment);
    });
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), 0);
    Formatter().ResetFrom(from);
    FormatAll();
    const TdxPage& page = *Pages().First();
    const TdxFloatingObjectBoxList* objects =
        AWrap == W::None ? page.GetInnerForegroundFloatingObjects() : page.GetInnerFloatingObjects();
    ASSERT_NE(objects, nullptr);
    ASSERT_EQ(objects->GetCount(), 1);
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    EXPECT_EQ(objects->First()->Bounds().Top, rows.GetItem(1)->Bounds().Top);
    const auto anchors = [&](int32_t ARow) {
      int32_t count = 0;
      const TdxBoxCollection& boxes = rows.GetItem(ARow)->Boxes();
      for (int32_t i = 0; i < boxes.GetCount(); ++i)
        count += dynamic_cast<TdxFloatingObjectAnchorBox*>(boxes.GetItem(i)) != nullptr;
      return count;
    };
    EXPECT_EQ(anchors(0), 0);
    EXPECT_EQ(anchors(1), 1);
  }

  // A 5 x 1 in picture at the left margin anchored in a first paragraph, 1.5 in of room
  // beside it: the top and the left of each row of the second paragraph, AText.
  std::vector<std::pair<int32_t, int32_t>> SecondParagraphRowsBesideAPicture(const std::u16string& AText) {
    SetParagraphs({u"anchor", AText});
    SetExactly12pt();
    Picture(0, 7200, 1440, W::Square);
    FormatAll();
    std::vector<std::pair<int32_t, int32_t>> result;
    const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
    for (int32_t i = 1; i < rows.GetCount(); ++i)
      result.emplace_back(rows.GetItem(i)->Bounds().Top, rows.GetItem(i)->Boxes().First()->Bounds().Left);
    return result;
  }

  // 53 lines and an anchor, Exactly 12 pt: 54 rows fill a page. The anchor's picture, 1 in high
  // at the top margin, wraps top and bottom: placed on page 1 it pushes the lines down and its
  // anchor off the page.
  void AnchorAfterAFullPageOfLines() {
    std::vector<std::u16string> lines(53, u"line");
    lines.push_back(u"anchor");
    SetParagraphs(lines);
    SetExactly12pt();
    TdxFloatingObjectAnchorRun& run = Picture(Paragraph(53).GetLogPosition(), 2880, 1440, W::TopAndBottom);
    Update([&] {
      run.GetFloatingObjectProperties().SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
    });
  }
  // Lays page 1 out row by row until it is laid out again past line 40 in the pass AInPass tells;
  // then AEdit changes line 30, and the layout goes on to the end from where the editor restarts.
  void EditLine30WhilePage1IsLaidOutAgain(const std::function<bool()>& AInPass, const std::function<void()>& AEdit) {
    while (Pages().GetCount() > 1 || !AInPass() || Formatter().ParagraphIndex() <= 40)
      ASSERT_NE(Formatter().FormatNextRow().FormattingProcess, TdxFormattingProcess::Finish);
    AEdit();
    TdxDocumentModelPosition from =
        Controller().WithFloatingObjects(TdxDocumentModelPosition::FromParagraphStart(&Story(), 30));
    Formatter().ResetFrom(from);
    FormatAll();
  }

  TdxFloatingObjectBoxes Objects;
  TdxParagraphFrameBoxes Frames;
  std::vector<TdxReference<TdxParagraphFrameBox>> FrameBoxes;
};

TEST_F(FloatingObjectsTest, ARowWithAnObjectInItsMiddleKeepsTwoAreas) {
  SetParagraphs({u"a"});
  const auto object = Object({40, 60});
  EXPECT_EQ(Areas({0, 0, 100, 10}), (TAreas{{0, 40}, {60, 100}}));
}

TEST_F(FloatingObjectsTest, NarrowAreasAreDroppedUnlessTheRowItselfIsThatNarrow) {
  SetParagraphs({u"a"});
  const int32_t minLeft = TwipsToLayout(180);
  const int32_t min = TwipsToLayout(144);
  struct TCase {
    TdxTextArea Object;
    int32_t RowWidth;
    TAreas Expected;
  };
  for (const TCase& c : {TCase{{minLeft - 1, 500}, 1000, {{500, 1000}}},
                         TCase{{minLeft, 500}, 1000, {{0, minLeft}, {500, 1000}}},
                         TCase{{500, 1000 - min + 1}, 1000, {{0, 500}}},
                         TCase{{500, 1000 - min}, 1000, {{0, 500}, {1000 - min, 1000}}},
                         TCase{{5, min - 5}, min, {{0, 5}, {min - 5, min}}}}) {
    Objects.clear();
    const auto object = Object(c.Object);
    EXPECT_EQ(Areas({0, 0, c.RowWidth, 10}), c.Expected) << c.Object.ToString() << " in " << c.RowWidth;
  }
}

TEST_F(FloatingObjectsTest, TextOnTheLargestSideOnlyTakesTheWiderSideAndTheRightOneOnATie) {
  SetParagraphs({u"a"});
  struct TCase {
    TdxTextArea Object;
    TAreas Expected;
  };
  for (const TCase& c : {TCase{{300, 400}, {{400, 1000}}}, TCase{{600, 700}, {{0, 600}}},
                         TCase{{450, 550}, {{550, 1000}}}}) {
    Objects.clear();
    const auto object = Object(c.Object, true, true, true);
    EXPECT_EQ(Areas({0, 0, 1000, 10}), c.Expected) << c.Object.ToString();
  }
}

TEST_F(FloatingObjectsTest, ASideTextMayNotTakeIsCutOutUpToTheNeighbouringObject) {
  SetParagraphs({u"a"});
  const auto first = Object({100, 200});
  const auto second = Object({500, 600}, false, true);
  EXPECT_EQ(Areas({0, 0, 1000, 10}), (TAreas{{0, 100}, {600, 1000}}));
}

TEST_F(FloatingObjectsTest, AFrameWithoutWrappingTakesNothingAndNotBesideClearsTheBandBetweenItsNeighbours) {
  using F = TdxParagraphFrameTextWrapType;
  SetParagraphs({u"a", u"b", u"c"});
  Frame(0, F::None, {300, 400});
  EXPECT_EQ(Areas({0, 0, 1000, 10}), (TAreas{{0, 1000}}));
  Frames.clear();
  Frame(1, F::Around, {100, 200});
  Frame(2, F::NotBeside, {500, 600});
  EXPECT_EQ(Areas({0, 0, 1000, 10}), (TAreas{{0, 100}}));
}

TEST_F(FloatingObjectsTest, TheLayoutKeepsWrappedObjectsByYAndDropsThoseAnchoredFromARun) {
  SetParagraphs({Words(3)});
  TdxFloatingObjectAnchorRun& below = Picture(1, 100, 100, W::Square);
  TdxFloatingObjectAnchorRun& above = Picture(3, 100, 100, W::Square);
  TdxFloatingObjectAnchorRun& front = Picture(5, 100, 100, W::None);
  TdxFloatingObjectsLayout layout;
  TdxReference<TdxFloatingObjectBox> boxes[3];
  TdxFloatingObjectAnchorRun* runs[] = {&below, &above, &front};
  for (int32_t i = 0; i < 3; ++i) {
    boxes[i] = TdxReference<TdxFloatingObjectBox>(new TdxFloatingObjectBox(&Story(), {}));
    boxes[i]->SetStartPos({runs[i]->GetRunIndex(), 0, 0});
    boxes[i]->SetExtendedBounds({0, 100 - 50 * i, 10, 110 - 50 * i});
    boxes[i]->SetLockPosition(true);
    layout.Add(runs[i], boxes[i].Get());
  }
  layout.Add(&below, boxes[2].Get());
  EXPECT_EQ(layout.Items().GetCount(), 2);
  EXPECT_EQ(layout.Items().First(), boxes[1].Get());
  EXPECT_EQ(layout.ForegroundItems().First(), boxes[2].Get());
  EXPECT_EQ(layout.GetFloatingObject(&front), boxes[2].Get());
  // A flat rectangle is one unit high; touching an object is not meeting it.
  EXPECT_EQ(layout.GetObjectsInRectangle({0, 100, 10, 100}), (TdxFloatingObjectBoxes{boxes[0].Get()}));
  EXPECT_EQ(layout.GetObjectsInRectangle({0, 60, 10, 101}), (TdxFloatingObjectBoxes{boxes[0].Get()}));
  EXPECT_EQ(layout.GetObjectsInRectangle({0, 5, 10, 5}), TdxFloatingObjectBoxes{});
  TdxRect flat{0, 5, 10, 5};
  EXPECT_EQ(layout.GetAllObjectsInRectangle(flat), (TdxFloatingObjectBoxes{boxes[2].Get()}));
  EXPECT_EQ(flat.Height(), 1);
  layout.ClearFloatingObjects(above.GetRunIndex());
  EXPECT_FALSE(layout.ContainsRun(&above));
  EXPECT_FALSE(layout.ContainsRun(&front));
  EXPECT_TRUE(layout.ContainsRun(&below));
  EXPECT_FALSE(boxes[1]->LockPosition());
  EXPECT_TRUE(boxes[0]->LockPosition());
}

TEST_F(FloatingObjectsTest, ASquareWrappedPictureNarrowsTheRowsBesideItAndTextResumesFullWidthBelow) {
  SetParagraphs({Words(300)});
  SetExactly12pt();
  Picture(0, 2880, 1440, W::Square);  // 2 x 1 in at the left margin
  FormatAll();
  const TdxPage& page = *Pages().First();
  ASSERT_NE(page.GetInnerFloatingObjects(), nullptr);
  ASSERT_EQ(page.GetInnerFloatingObjects()->GetCount(), 1);
  const TdxFloatingObjectBox& picture = *page.GetInnerFloatingObjects()->First();
  const int32_t margin = TwipsToLayout(1440);
  EXPECT_EQ(picture.Bounds(), TdxRect::CreateSize(margin, margin, TwipsToLayout(2880), TwipsToLayout(1440)));
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  int32_t beside = 0;
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRow& row = *rows.GetItem(i);
    const int32_t left = row.Boxes().First()->Bounds().Left;
    if (row.Bounds().Top < picture.ExtendedBounds().Bottom) {
      ++beside;
      EXPECT_GE(left, picture.ExtendedBounds().Right) << i;
    } else {
      EXPECT_EQ(left, margin) << i;
    }
  }
  EXPECT_EQ(beside, 6);  // 1 in of 12 pt rows
}

// A word wider than the room beside a picture but not than the row goes below the
// picture whole; a word wider than the row is still split beside it.
TEST_F(FloatingObjectsTest, AFirstWordTooWideBesideAPictureGoesBelowItWhole) {
  const std::vector<std::pair<int32_t, int32_t>> rows = SecondParagraphRowsBesideAPicture(std::u16string(40, u'm'));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], std::make_pair(TwipsToLayout(1440 + 1440), TwipsToLayout(1440)));
}

TEST_F(FloatingObjectsTest, AWordWiderThanTheRowIsSplitBesideAPicture) {
  const std::vector<std::pair<int32_t, int32_t>> rows = SecondParagraphRowsBesideAPicture(std::u16string(120, u'm'));
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], std::make_pair(TwipsToLayout(1440 + 240), TwipsToLayout(1440 + 7200)));
}

TEST_F(FloatingObjectsTest, AnObjectAnchoredAfterTextItCoversRestartsFormattingFromItsRowOnce) {
  SetParagraphs({Words(20), Words(20), Words(20), u"anchor"});
  SetExactly12pt();
  const int32_t anchor = Paragraph(3).GetLogPosition();
  TdxFloatingObjectAnchorRun& run = Picture(anchor, 2880, 720, W::Square);  // three rows high
  Update([&] {
    run.GetFloatingObjectProperties().SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  });
  FormatAll();
  const TdxFloatingObjectBox& picture = *Pages().First()->GetInnerFloatingObjects()->First();
  EXPECT_TRUE(picture.WasRestart());
  EXPECT_TRUE(picture.LockPosition());
  const std::vector<int32_t> starts = RowStarts();
  ASSERT_GE(starts.size(), 5u);
  for (size_t i = 0; i < 3; ++i) EXPECT_GE(starts[i], picture.ExtendedBounds().Right) << i;
  for (size_t i = 3; i < starts.size(); ++i) EXPECT_EQ(starts[i], TwipsToLayout(1440)) << i;
}

TEST_F(FloatingObjectsTest, AnObjectWithoutWrappingLeavesTheTextAlone) {
  SetParagraphs({Words(30), u"anchor"});
  SetExactly12pt();
  TdxFloatingObjectAnchorRun& run = Picture(Paragraph(1).GetLogPosition(), 2880, 720, W::None);
  Update([&] {
    run.GetFloatingObjectProperties().SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  });
  FormatAll();
  EXPECT_FALSE(Pages().First()->GetInnerForegroundFloatingObjects()->First()->WasRestart());
  for (int32_t start : RowStarts()) EXPECT_EQ(start, TwipsToLayout(1440));
  ASSERT_NE(Pages().First()->GetInnerForegroundFloatingObjects(), nullptr);
  EXPECT_EQ(Pages().First()->GetInnerForegroundFloatingObjects()->GetCount(), 1);
}

TEST_F(FloatingObjectsTest, AWrappedObjectPastThePageEdgeIsPulledBack) {
  EXPECT_EQ(PlacedRightEdgeOfObjectPastThePage(W::Square), TwipsToLayout(12240));
}

TEST_F(FloatingObjectsTest, AnObjectWithoutWrappingPastThePageEdgeStaysWhereItIsPut) {
  EXPECT_EQ(PlacedRightEdgeOfObjectPastThePage(W::None), TwipsToLayout(12240 - 1440 + 2880));
}

TEST_F(FloatingObjectsTest, AnObjectWhoseRestartPushesItsAnchorToTheNextPageGoesWithIt) {
  AnchorAfterAFullPageOfLines();
  FormatAll();
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(Pages().First()->GetInnerFloatingObjects(), nullptr);
  EXPECT_EQ(FirstColumnRows(*Pages().First()).GetCount(), 53);  // the anchor paragraph follows its object
  const TdxFloatingObjectBoxList* objects = Pages().Last()->GetInnerFloatingObjects();
  ASSERT_NE(objects, nullptr);
  EXPECT_EQ(objects->GetCount(), 1);
  // The anchor's row and the rows after it go below the picture.
  EXPECT_GE(FirstColumnRows(*Pages().Last()).First()->Bounds().Top, objects->First()->ExtendedBounds().Bottom);
}

// The same page: its rows are laid out again below the picture, which the page then gives up.
// An edit reaching the layout in that pass, on a row below the picture, goes back to the page's
// start, as the picture the edit takes away had pushed the rows before it down: the page ends
// as laid out whole, with no gap where the picture was.
TEST_F(FloatingObjectsTest, AnEditWhileThePageIsLaidOutAroundAnObjectItGivesUpLeavesNoGap) {
  AnchorAfterAFullPageOfLines();
  TdxFloatingObjectsLayout& placed = Controller().RowsController().FloatingObjectsLayout();
  EditLine30WhilePage1IsLaidOutAgain([&] { return !placed.Items().IsEmpty(); }, [&] { EditParagraph(30); });
  EXPECT_EQ(FirstColumnRows(*Pages().First()).GetCount(), 53);
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(1));
}

// The same page laid out again a second time without the picture, its rows ending before the
// anchor. A word made bold there in that pass splits its run: the page, laid out again from the
// edit, still ends just before the anchor, not two runs earlier.
TEST_F(FloatingObjectsTest, AnEditWhileThePageEndsBeforeTheAnchorOfAnObjectItGaveUpKeepsItsRows) {
  AnchorAfterAFullPageOfLines();
  const TdxPageController& page = Controller().PageController();
  TdxRunFontBoldModifier bold(true);
  EditLine30WhilePage1IsLaidOutAgain([&] { return page.GetPageLastRunIndex() != INT_MAX; }, [&] {
    Update([&] { Story().ApplyCharacterFormatting(Paragraph(30).GetLogPosition() + 1, 2, bold); });
  });
  EXPECT_EQ(FirstColumnRows(*Pages().First()).GetCount(), 53);
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(1));
}

TEST_F(FloatingObjectsTest, AListNumberBesideAPictureStartsInTheFreeIntervalRightOfIt) {
  SetParagraphs({u"picture", Words(30)});
  SetExactly12pt();
  Update([&] {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().AddNumberingListToParagraph(Paragraph(1), 0, 0);
  });
  Picture(0, 2880, 1440, W::Square);
  FormatAll();
  const int32_t right = Pages().First()->GetInnerFloatingObjects()->First()->ExtendedBounds().Right;
  const TdxRow& numbered = *FirstColumnRows(*Pages().First()).GetItem(1);
  ASSERT_NE(numbered.NumberingListBox(), nullptr);
  EXPECT_GE(numbered.NumberingListBox()->Bounds().Left, right);
  EXPECT_GE(numbered.Boxes().First()->Bounds().Left, numbered.NumberingListBox()->Bounds().Right);
}

TEST_F(FloatingObjectsTest, AnEditOnThePageLaysItOutAgainAroundThePicturesItKeeps) {
  SetParagraphs({Words(40), Words(40), Words(40), Words(40)});
  SetExactly12pt();
  Picture(0, 2880, 2880, W::Square);  // 2 in high: beside the first two paragraphs
  FormatAll();
  const std::vector<int32_t> before = RowStarts();
  for (int32_t edited : {1, 0}) {
    const int32_t start = Paragraph(edited).GetLogPosition() + (edited == 0 ? 1 : 0);
    Update([&] { Story().InsertText(start, u"x"); });
    Update([&] { Story().DeleteContent(start, 1, false); });
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), edited);
    Formatter().ResetFrom(from);
    FormatAll();
    const TdxFloatingObjectBoxList* objects = Pages().First()->GetInnerFloatingObjects();
    ASSERT_NE(objects, nullptr) << edited;
    EXPECT_EQ(objects->GetCount(), 1) << edited;
    EXPECT_EQ(RowStarts(), before) << edited;
  }
}

TEST_F(FloatingObjectsTest, AnObjectOverATableRestartsBehindTheTable) {
  SetParagraphs({u"", Words(20), Words(20), u"anchor"});
  Update([&] { Story().InsertTable(0, 2, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880); });
  SetExactly12pt();
  const int32_t afterTable = Story().GetParagraphs()->GetCount() - 3;
  TdxFloatingObjectAnchorRun& run = Picture(Paragraph(afterTable + 2).GetLogPosition(), 2880, 2880, W::Square);
  Update([&] {
    run.GetFloatingObjectProperties().SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
  });
  FormatAll();
  const TdxFloatingObjectBox& picture = *Pages().First()->GetInnerFloatingObjects()->First();
  EXPECT_TRUE(picture.WasRestart());
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRow& row = *rows.GetItem(i);
    const auto& paragraph = static_cast<const TdxSimpleParagraph&>(*row.Paragraph());
    if (paragraph.IsInCell() || row.Bounds().Top >= picture.ExtendedBounds().Bottom) continue;
    EXPECT_GE(row.Boxes().First()->Bounds().Left, picture.ExtendedBounds().Right) << i;
  }
}

// The anchor goes before the first word of the second row: the row ends before it, so
// the object belongs to the second row and is placed there once.
TEST_F(FloatingObjectsTest, AnObjectWhoseAnchorMovesToTheNextRowIsPlacedOnceByThatRow) {
  struct TLayout : FloatingObjectsTest {
    void TestBody() override {}
    using FloatingObjectsTest::AnchorBeforeTheSecondRow;
  };
  TLayout().AnchorBeforeTheSecondRow(W::None, TzaDiveDizuShapeHorizontalAlignment::Left);
  TLayout().AnchorBeforeTheSecondRow(W::Square, TzaDiveDizuShapeHorizontalAlignment::Right);
}


// The table's last row holds a tall cell and a one-line cell; the text's rows follow the
// text, so the one-line cell's row comes last, high up beside the tall one.
TEST_F(FloatingObjectsTest, TextRestartedBehindATableForAnObjectOverItStartsBelowTheTable) {
  std::vector<std::u16string> lines(44, u"line");
  lines.insert(lines.end(), {u"", u"after", u"anchor"});
  SetParagraphs(lines);
  Update([&] {
    Story().InsertTable(Paragraph(44).GetLogPosition(), 1, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth, 2880);
  });
  const TdxTable& table = *Story().GetTables().GetTable(0);
  const int32_t tallCell = table.Rows().First()->Cells().First()->StartParagraphIndex();
  Update([&] {
    for (int32_t i = 0; i < 5; ++i) Story().InsertParagraph(Paragraph(tallCell).GetLogPosition());
  });
  SetExactly12pt();
  const int32_t after = table.GetEndParagraphIndex() + 1;
  // 2 in high below its anchor, it passes the page's edge and is pulled back over the table.
  Picture(Paragraph(after + 1).GetLogPosition(), 2880, 2880, W::Square);
  FormatAll();
  const TdxFloatingObjectBoxList* objects = Pages().First()->GetInnerFloatingObjects();
  ASSERT_NE(objects, nullptr);
  ASSERT_TRUE(objects->First()->WasRestart());
  int32_t tableBottom = 0;
  const TdxRow* afterRow = nullptr;
  const TdxRowCollection& rows = FirstColumnRows(*Pages().First());
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    const TdxRow& row = *rows.GetItem(i);
    const int32_t index = static_cast<const TdxSimpleParagraph&>(*row.Paragraph()).GetIndex();
    if (index >= tallCell && index < after) tableBottom = std::max(tableBottom, row.Bounds().Bottom);
    if (index == after) afterRow = &row;
  }
  ASSERT_NE(afterRow, nullptr);
  EXPECT_GE(afterRow->Bounds().Top, tableBottom);
}

// 50 lines Exactly 12 pt, then a table whose first row holds a text box 12 pt high in the file,
// fitted to its five lines: 60 pt below the row's top, it passes the foot of page 1, so the row
// goes to page 2. An edit on page 1 lays the table out again with the anchor's box of the layout
// before: the row is tested with the box at its fitted height, as in a whole layout, and goes to
// page 2 again instead of staying on page 1 with the box past the foot.
TEST_F(FloatingObjectsTest, ATextBoxFittedToItsTextInACellIsTestedAtItsFittedHeightAfterAnEdit) {
  const std::string exactly12pt =
      "<w:pPr><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" w:lineRule=\"exact\"/></w:pPr>";
  const auto paragraph = [&](const std::string& ARuns) { return "<w:p>" + exactly12pt + ARuns + "</w:p>"; };
  const auto text = [](const std::string& AText) { return "<w:r><w:t>" + AText + "</w:t></w:r>"; };
  std::string story;
  for (int32_t i = 0; i < 5; ++i) story += paragraph(text("boxed"));
  const std::string box =
      "<w:r><w:drawing xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
      "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
      "xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wp:anchor distT=\"0\" "
      "distB=\"0\" distL=\"0\" distR=\"0\" simplePos=\"0\" relativeHeight=\"1\" behindDoc=\"0\" locked=\"0\" "
      "layoutInCell=\"1\" allowOverlap=\"1\"><wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\">"
      "<wp:align>center</wp:align></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0"
      "</wp:posOffset></wp:positionV><wp:extent cx=\"1828800\" cy=\"152400\"/><wp:wrapSquare wrapText=\"bothSides\"/>"
      "<wp:docPr id=\"1\" name=\"Box\"/><a:graphic><a:graphicData "
      "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><wps:wsp><wps:cNvSpPr txBox=\"1\"/>"
      "<wps:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"1828800\" cy=\"152400\"/></a:xfrm><a:prstGeom "
      "prst=\"rect\"/><a:ln><a:noFill/></a:ln></wps:spPr><wps:txbx><w:txbxContent>" +
      story +
      "</w:txbxContent></wps:txbx><wps:bodyPr lIns=\"0\" tIns=\"0\" rIns=\"0\" bIns=\"0\"><a:spAutoFit/></wps:bodyPr>"
      "</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
  const auto row = [&](const std::string& ARuns) { return "<w:tr><w:tc>" + paragraph(ARuns) + "</w:tc></w:tr>"; };
  std::string body;
  for (int32_t i = 0; i < 50; ++i) body += paragraph(text("line"));
  body += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"9000\"/>"
          "</w:tblGrid>" +
          row(text("anchor") + box) + row(text("after")) + "</w:tbl>" + paragraph("") +
          "<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" "
          "w:left=\"1440\" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>";
  TdxMemoryStream stream(Package(UsualParts(body)));
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  const int32_t anchor = 50;
  const auto anchorOpensPage2 = [&](const TdxPageCollection& APages) {
    return APages.GetCount() > 1 &&
           FirstColumnRows(*APages.GetItem(1)).First()->GetFirstPosition(Story()).ParagraphIndex() == anchor;
  };
  FormatAll();
  ASSERT_TRUE(anchorOpensPage2(Pages()));

  TdxDocumentModelPosition from = EditParagraph(10);
  Formatter().ResetFrom(from);
  FormatAll();
  EXPECT_TRUE(anchorOpensPage2(Pages()));
  EXPECT_EQ(Signature(Pages()), FreshLayoutSignature(1));
}

}  // namespace
