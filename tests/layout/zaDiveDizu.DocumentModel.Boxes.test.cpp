// The box kinds and their answers, the box lists and their searches, the comparables.
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include "LayoutTestBoxes.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Runs ACall and returns the message of the TException it raises. If nothing is raised, the marker
// text makes the comparison fail readably; an exception of another type is not caught here and
// fails the test by itself.
template <class TException, class TCall>
std::u16string MessageOf(TCall ACall) {
  try {
    ACall();
  } catch (const TException& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

// One row of expected answers. Create is a factory rather than a box, so each use starts from a
// box in its default state.
struct TKind {
  const char* Name;
  std::function<TdxReference<TdxBox>()> Create;
  bool LineBreak, Space, NotWhiteSpace, Visible;
};

template <class T>
TdxReference<TdxBox> Make() {
  // release() gives up the unique_ptr's ownership, so the box lives on under the reference instead
  // of being deleted at the end of the statement.
  return TdxReference<TdxBox>(std::make_unique<T>().release());
}

// Each kind's answers: line break, space box, not white space, visible.
const TKind Kinds[] = {
    {"text", Make<TdxTextBox>, false, false, true, true},
    {"special text", Make<TdxSpecialTextBox>, false, false, true, true},
    {"hyphen", Make<TdxHyphenBox>, false, false, true, true},
    {"layout dependent", Make<TdxLayoutDependentTextBox>, false, false, true, true},
    {"character", Make<TdxCharacterBox>, false, false, true, true},
    {"spaces", Make<TdxSpaceBoxa>, false, true, false, false},
    {"single space", Make<TdxSingleSpaceBox>, false, true, false, false},
    {"line break", Make<TdxLineBreakBox>, true, true, true, false},
    {"paragraph mark", Make<TdxParagraphMarkBox>, true, true, true, false},
    {"separator", Make<TdxSeparatorBox>, false, false, false, false},
    {"tab", Make<TdxTabSpaceBox>, false, false, false, true},
    {"inline picture", Make<TdxInlinePictureBox>, false, false, true, true},
    {"section mark", Make<TdxSectionMarkBox>, true, false, true, false},
    {"page break", Make<TdxPageBreakBox>, true, true, true, false},
    {"column break", Make<TdxColumnBreakBox>, true, false, true, false},
    {"numbering list", Make<TdxNumberingListBox>, false, false, true, true},
    {"floating object anchor", Make<TdxFloatingObjectAnchorBox>, false, false, true, true},
};

// Records which operation a box exported itself through.
class TSimpleRecorder : public virtual IdxSimpleDocumentLayoutExporter {
public:
  // Holds the latest operation only; each recorded call overwrites the one before.
  std::string Last;
  void ExportSimpleRow(TdxSimpleRow&) override { Last = "SimpleRow"; }
  void ExportTextBox(TdxTextBox&) override { Last = "TextBox"; }
  void ExportSpecialTextBox(TdxSpecialTextBox&) override { Last = "SpecialTextBox"; }
  void ExportHyphenBox(TdxHyphenBox&) override { Last = "HyphenBox"; }
  void ExportInlinePictureBox(TdxInlinePictureBox&) override { Last = "InlinePictureBox"; }
  void ExportSpaceBox(TdxBox&) override { Last = "SpaceBox"; }
  void ExportLineBreakBox(TdxLineBreakBox&) override { Last = "LineBreakBox"; }
  void ExportParagraphMarkBox(TdxParagraphMarkBox&) override { Last = "ParagraphMarkBox"; }
  void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override { Last = "UnderlineBox"; }
  void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override { Last = "StrikeoutBox"; }
  void ExportErrorBox(TdxErrorBox&) override { Last = "ErrorBox"; }
  void ExportSeparatorBox(TdxSeparatorBox&) override { Last = "SeparatorBox"; }
};

// Adds the extended operations to the inherited simple ones. Both sets write to the same Last, so
// a test reads the result in one way whichever set the box used.
class TRecorder : public TSimpleRecorder, public IdxDocumentLayoutExporter {
public:
  void ExportPage(TdxPage&) override { Last = "Page"; }
  void ExportPageArea(TdxPageArea&) override { Last = "PageArea"; }
  void ExportColumn(TdxColumn&) override { Last = "Column"; }
  void ExportRow(TdxRow&) override { Last = "Row"; }
  void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox&) override { Last = "LayoutDependentTextBox"; }
  void ExportTabSpaceBox(TdxTabSpaceBox&) override { Last = "TabSpaceBox"; }
  void ExportNumberingListBox(TdxNumberingListBox&) override { Last = "NumberingListBox"; }
  void ExportPageBreakBox(TdxPageBreakBox&) override { Last = "PageBreakBox"; }
  void ExportColumnBreakBox(TdxColumnBreakBox&) override { Last = "ColumnBreakBox"; }
  void ExportSectionMarkBox(TdxSectionMarkBox&) override { Last = "SectionMarkBox"; }
  void ExportLineNumberBox(TdxLineNumberBox&) override { Last = "LineNumberBox"; }
  void ExportBookmarkStartBox(TdxBookmarkStartBox&) override { Last = "BookmarkStartBox"; }
  void ExportBookmarkEndBox(TdxBookmarkEndBox&) override { Last = "BookmarkEndBox"; }
  void ExportCustomMarkBox(TdxCustomMarkBox&) override { Last = "CustomMarkBox"; }
  void ExportFloatingObjectBox(TdxFloatingObjectBox&) override { Last = "FloatingObjectBox"; }
  void ExportParagraphFrameBox(TdxParagraphFrameBox&) override { Last = "ParagraphFrameBox"; }
  void ExportTableBorderCorner(TdxCornerViewInfoBase&, int32_t, int32_t) override { Last = "TableBorderCorner"; }
  // This and the following table operations leave Last as it was.
  void ExportTableBorder(TdxTableBorderViewInfoBase&, const TdxRect&) override {}
  void ExportTableCell(TdxTableCellViewInfo&) override {}
  void ExportTableRow(TdxTableRowViewInfoBase&) override {}
  bool IsAnchorVisible(const TdxTableCellVerticalAnchor&) override { return true; }
  bool IsTableRowVisible(const TdxTableRowViewInfoBase&) override { return true; }
};

}  // namespace

TEST(Boxes, EachKindAnswersAsItsTableSays) {
  for (const TKind& kind : Kinds) {
    // Names the kind in a failure message, which the loop would otherwise not tell.
    SCOPED_TRACE(kind.Name);
    const TdxReference<TdxBox> box = kind.Create();
    EXPECT_EQ(box->IsLineBreak(), kind.LineBreak);
    EXPECT_EQ(box->IsSpaceBox(), kind.Space);
    EXPECT_EQ(box->IsNotWhiteSpaceBox(), kind.NotWhiteSpace);
    EXPECT_EQ(box->IsVisible(), kind.Visible);
    // A new box of the same kind.
    const TdxReference<TdxBox> created = box->CreateBox();
    // typeid of the dereferenced references compares the dynamic types, so a kind that inherits
    // its parent's CreateBox without overriding it fails here.
    EXPECT_EQ(typeid(*created), typeid(*box));
  }
  EXPECT_TRUE(TdxPageBreakBox().IsPageBreakBox());
  EXPECT_TRUE(TdxColumnBreakBox().IsColumnBreakBox());
  EXPECT_TRUE(TdxSectionMarkBox().IsSectionMarkBox());
  EXPECT_TRUE(TdxTabSpaceBox().IsTabSpaceBox());
  // A tab box reports -1 until a leader count is set.
  EXPECT_EQ(TdxTabSpaceBox().LeaderCount(), -1);
  EXPECT_TRUE(TdxInlinePictureBox().IsInlinePicture());
  EXPECT_TRUE(TdxSpaceBoxa().GetHasSpaceBox());
  EXPECT_FALSE(TdxNumberingListBox().IsHyperlinkSupported());
  EXPECT_EQ(TdxCharacterBox().GetDetailsLevel(), TdxDocumentLayoutDetailsLevel::Character);
  EXPECT_EQ(TdxTextBox().GetHitTestAccuracy(), TdxHitTestAccuracy::ExactBox);
}

TEST(Boxes, MarkCharacters) {
  EXPECT_EQ(TdxLineBreakBox().GetMarkCharacter(), u'\u2190');
  EXPECT_EQ(TdxParagraphMarkBox().GetMarkCharacter(), u'\u00B6');
  EXPECT_EQ(TdxSpaceBoxa().GetMarkCharacter(), u'\u00B7');
  EXPECT_EQ(TdxSingleSpaceBox().GetMarkCharacter(), u'\u00B7');
  EXPECT_EQ(TdxSeparatorBox().GetMarkCharacter(), u'|');
  EXPECT_EQ(TdxTabSpaceBox().GetMarkCharacter(), u'\u2192');
}

TEST(Boxes, KindsWithoutANewBoxOrPositionsRaise) {
  TdxNumberingListBox number;
  TdxDocumentModel model;
  const TdxCustomPieceTable& story = *model.GetPieceTable();
  // The lambdas drop the results, as only the raising matters. Each query runs in its own
  // MessageOf call, so one that returns normally does not hide the others.
  const std::function<void()> queries[] = {
      [&] { number.GetFirstFormatterPosition(); }, [&] { number.GetLastFormatterPosition(); },
      [&] { number.GetFirstPosition(story); },     [&] { number.GetLastPosition(story); },
      [&] { number.GetDocumentPosition(story, {}); }};
  for (const auto& query : queries) EXPECT_EQ(MessageOf<EzaDiveDizuException>(query), u"An internal error occurred");
  TdxLineNumberBox line(nullptr, u"1", nullptr);
  // Unlike the numbering box above, the line number box raises the not implemented exception for a
  // new box, and it answers its start position with zeros instead of raising. Its text is the
  // string it was built with, not text of the story.
  EXPECT_EQ(MessageOf<EPlatformNotImplemented>([&] { line.CreateBox(); }), u"Not implemented");
  EXPECT_EQ(line.GetStartPos(), TdxFormatterPosition(0, 0, 0));
  EXPECT_EQ(line.GetText(story), u"1");
}

// The result is the box's place relative to the point: 1 when the box lies after it, 0 when it
// holds it, -1 when it lies before. With left 10 and right 30, x = 29 is the last one inside and
// 30 already gives -1, so boxes that touch never both claim a point.
TEST(Boxes, APointOnTheRightOrBottomEdgeIsOutside) {
  TdxTextBox box;
  box.SetBounds({10, 20, 30, 40});
  const std::pair<int32_t, int32_t> xs[] = {{9, 1}, {10, 0}, {29, 0}, {30, -1}};
  for (const auto& [x, expected] : xs) EXPECT_EQ(TdxBoxAndPointXComparable(x).CompareTo(box), expected) << x;
  const std::pair<int32_t, int32_t> ys[] = {{19, 1}, {20, 0}, {39, 0}, {40, -1}};
  for (const auto& [y, expected] : ys) EXPECT_EQ(TdxBoxAndPointYComparable(y).CompareTo(box), expected) << y;
}

TEST(Boxes, BinarySearchFindsTheBoxOrTheFirstAfterThePosition) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // All eight characters land in run 0: "aaaa" at offsets 0 to 3, the space at 4 and "bbb" at 5 to
  // 7, which the three boxes below cover without gaps.
  story.InsertText(0, u"aaaa bbb");
  TdxBoxCollection boxes;
  boxes.Add(NewBox({0, 0, 0}, {0, 3, 0}));
  boxes.Add(NewBox<TdxSingleSpaceBox>({0, 4, 0}, {0, 4, 0}));
  boxes.Add(NewBox({0, 5, 0}, {0, 7, 0}));
  // The third number of a position does not affect the search: {0, 4, 7} still finds the space
  // box, which ends at {0, 4, 0}. Past the last box, in the same run or the next, the answer is 3,
  // the box count.
  const std::pair<TdxFormatterPosition, int32_t> positions[] = {
      {{0, 2, 0}, 0}, {{0, 4, 7}, 1}, {{0, 7, 0}, 2}, {{0, 8, 0}, 3}, {{1, 0, 0}, 3}};
  for (const auto& [position, expected] : positions) EXPECT_EQ(boxes.BinarySearchBoxIndex(position), expected);
  // The overloads that take the story search by log position: 6 is the middle "b", so box 2.
  EXPECT_EQ(boxes.BinarySearchBoxIndex(story, 6), 2);
  EXPECT_EQ(boxes.BinarySearchBox(story, 4), boxes.GetItem(1));
  // Position 8 follows the last "b". The index search then returns the count, which is no valid
  // index, while the box search returns null; callers of the former must check before using it.
  EXPECT_EQ(boxes.BinarySearchBoxIndex(story, 8), boxes.GetCount());
  EXPECT_EQ(boxes.BinarySearchBox(story, 8), nullptr);
  EXPECT_EQ(TdxBoxCollection().BinarySearchBox(story, 0), nullptr);
  EXPECT_EQ(boxes.GetItem(2)->GetText(story), u"bbb");
  EXPECT_EQ(boxes.GetItem(2)->GetFirstPosition(story).LogPosition(), 5);
}

TEST(Boxes, ListsShareBoxesByReferenceAndGrowInSmallSteps) {
  TdxBoxCollection row;
  TdxBoxCollection cache;
  TdxTextBox* box = row.Add(std::make_unique<TdxTextBox>());
  // Adding by pointer makes the second list a further holder of the same box, not of a copy.
  // Deleting from one list drops only that list's reference.
  cache.Add(box);
  EXPECT_EQ(box->ReferenceCount(), 2);
  row.Delete(0);
  EXPECT_EQ(box->ReferenceCount(), 1);  // still held by the cache
  std::vector<int32_t> capacities;
  TdxBoxCollection grown;
  // Eighty additions cross both thresholds. At capacity 8 the step is still 2, giving 10, and only
  // then 14; likewise 62 grows to 66 by 4, and then come 74 and 82.
  for (int32_t i = 0; i < 80; ++i) {
    grown.Add(std::make_unique<TdxTextBox>());
    // Notes a capacity only when it differs from the last one noted, so the list holds the growth
    // steps and not eighty entries.
    if (capacities.empty() || capacities.back() != grown.Capacity()) capacities.push_back(grown.Capacity());
  }
  // By 2 up to 8, by 4 above 8, by 8 above 64.
  EXPECT_EQ(capacities,
            (std::vector<int32_t>{2, 4, 6, 8, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 54, 58, 62, 66, 74, 82}));
}

TEST(Boxes, ExportCallsTheOperationOfItsKind) {
  TRecorder recorder;
  TdxPageBreakBox pageBreak;
  pageBreak.ExportTo(recorder);
  EXPECT_EQ(recorder.Last, "PageBreakBox");
  TdxSingleSpaceBox space;
  // A single space has no operation of its own and goes through the one for spaces, which takes
  // any TdxBox.
  space.ExportTo(recorder);
  EXPECT_EQ(recorder.Last, "SpaceBox");
  // The extended kinds need the full exporter.
  TSimpleRecorder simple;
  // TSimpleRecorder does not implement the extended interface, so the page break raises a cast
  // error instead of being skipped silently. The same recorder still serves a space box
  // afterwards.
  EXPECT_THROW(pageBreak.ExportTo(simple), EPlatformInvalidCast);
  space.ExportTo(simple);
  EXPECT_EQ(simple.Last, "SpaceBox");
}

TEST(Boxes, RowsFindTheirLastNonSpaceBox) {
  TdxRow row;
  row.Boxes().Add(NewBox({0, 0, 0}, {0, 2, 0}));
  row.Boxes().Add(NewBox<TdxSpaceBoxa>({0, 3, 0}, {0, 4, 0}));
  row.Boxes().Add(NewBox<TdxPageBreakBox>({0, 5, 0}, {0, 5, 0}));
  // The page break at index 2 is passed over because it also answers as a space box, so the search
  // goes back to the text at 0.
  EXPECT_EQ(row.FindLastNonSpaceBoxIndex(), 0);
  EXPECT_EQ(row.FindLastNonSpaceBoxIndex(1), 0);  // none from 1: start - 1
  // A negative start gives the same answer as searching from the first box.
  EXPECT_EQ(row.FindLastNonSpaceBoxIndex(-5), 0);
  // A column break, unlike a page break, is not a space box, so it becomes the last non-space box
  // at index 3.
  row.Boxes().Add(NewBox<TdxColumnBreakBox>({0, 6, 0}, {0, 6, 0}));
  EXPECT_EQ(row.FindLastNonSpaceBoxIndex(), 3);
}
