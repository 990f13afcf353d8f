/*
 * Checks how layout visitors walk pages, and how text extraction and lookup by position work on
 * the same layout elements. The tests edit a model, lay it out with FormatAll and then read pages,
 * rows and boxes from it, so edits must come before formatting. A recording visitor turns the walk
 * into a list of element kinds, while other tests compare the text or the element found with the
 * expected one. Positions count within one story, so lookups take the story along with the
 * position. One test also counts how often, and how deep, a walk enters the layout provider.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"

#include "TestLayoutApi.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using T = TzaDiveDizuLayoutType;
using LayoutVisitorsTest = TLayoutApiTest;

// Records the kind of every element it is called back for.
class TRecordingVisitor : public TzaDiveDizuLayoutVisitor {
public:
  // Kinds stand in visiting order with a parent before its children, because Record adds the kind
  // before it descends.
  std::vector<T> Kinds;
  void VisitPage(TzaDiveDizuLayoutPage& APage) override {
    Record(APage, [&] { TzaDiveDizuLayoutVisitor::VisitPage(APage); });
  }
  void VisitPageArea(TzaDiveDizuLayoutPageArea& AArea) override {
    Record(AArea, [&] { TzaDiveDizuLayoutVisitor::VisitPageArea(AArea); });
  }
  void VisitColumn(TzaDiveDizuLayoutColumn& AColumn) override {
    Record(AColumn, [&] { TzaDiveDizuLayoutVisitor::VisitColumn(AColumn); });
  }
  void VisitTable(TzaDiveDizuLayoutTable& ATable) override {
    Record(ATable, [&] { TzaDiveDizuLayoutVisitor::VisitTable(ATable); });
  }
  void VisitTableRow(TzaDiveDizuLayoutTableRow& ARow) override {
    Record(ARow, [&] { TzaDiveDizuLayoutVisitor::VisitTableRow(ARow); });
  }
  void VisitTableCell(TzaDiveDizuLayoutTableCell& ACell) override {
    Record(ACell, [&] { TzaDiveDizuLayoutVisitor::VisitTableCell(ACell); });
  }
  void VisitRow(TzaDiveDizuLayoutRow& ARow) override {
    Record(ARow, [&] { TzaDiveDizuLayoutVisitor::VisitRow(ARow); });
  }
  // Boxes are leaves of the walk, so their handlers add the kind and do not call the base.
  void VisitPlainTextBox(TzaDiveDizuPlainTextBox& ABox) override { Kinds.push_back(ABox.GetType()); }
  void VisitParagraphMarkBox(TzaDiveDizuPlainTextBox& ABox) override { Kinds.push_back(ABox.GetType()); }
  void VisitFloatingPicture(TzaDiveDizuLayoutFloatingPicture& APicture) override {
    Kinds.push_back(APicture.GetType());
  }

private:
  // ADescend calls the base handler by its qualified name, which moves the walk on to the
  // children. Without that call the list would end at this element.
  template <class TDescend>
  void Record(IzaDiveDizuLayoutElement& AElement, TDescend ADescend) {
    Kinds.push_back(AElement.GetType());
    ADescend();
  }
};

TEST_F(LayoutVisitorsTest, TheTextOfANumberedRowIsTheListTextTabWordSpaceWordAndMark) {
  SetParagraphs({u"one two"});
  Number(0);
  FormatAll();
  // The expected list text is read from the paragraph, so the test holds for whatever numbering
  // format Number applies. The assertion after it makes sure that there is a list text to find at
  // the front of the row.
  const std::u16string listText = static_cast<TdxParagraph&>(Paragraph(0)).GetNumberingListText();
  ASSERT_FALSE(listText.empty());
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(FirstRow()), listText + u"\tone two\r");
}

TEST_F(LayoutVisitorsTest, TheTextOfAPageIsItsRowsInOrder) {
  SetParagraphs({u"one", u"two"});
  FormatAll();
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(Page()), u"one\rtwo\r");
  // The text of a single box has neither the following boxes nor the paragraph mark.
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(*FirstRow().Boxes().First()), u"one");
}

TEST_F(LayoutVisitorsTest, APageIsWalkedAreaColumnRowThenTablesCellsAndFloatingObjectsOfItsStory) {
  TdxTable& table = InsertTable(0, 1, 1);
  SetCellText(Cell(table, 0, 0), u"in");
  Update([&] {
    // The anchor goes into the last paragraph, which stands after the table, so the main column
    // has a row of its own besides the row in the cell.
    TdxFloatingObjectAnchorRun* run =
        Story().InsertFloatingObjectAnchor(Story().GetParagraphs()->Last()->GetLogPosition());
    run->GetFloatingObjectProperties().SetActualSize({720, 720});
    run->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  });
  FormatAll();
  TRecordingVisitor visitor;
  visitor.Visit(Page());
  // The column's own row comes before the table, although its paragraph follows the table in the
  // story: a column's rows are walked first, then its tables, and the page's floating objects
  // last. The first row shows just a mark, since its paragraph has no text; the cell's row has the
  // text "in" and a mark.
  EXPECT_EQ(visitor.Kinds,
            (std::vector<T>{T::Page, T::PageArea, T::Column, T::Row, T::ParagraphMarkBox, T::Table, T::TableRow,
                            T::TableCell, T::Row, T::PlainTextBox, T::ParagraphMarkBox, T::FloatingPicture}));
}

TEST_F(LayoutVisitorsTest, AnElementIsFoundByPositionAndClassOrNotAtAll) {
  SetParagraphs({u"one two", u"three"});
  FormatAll();
  TzaDiveDizuLayoutPage& page = Page();
  const auto find = [&](int32_t APosition) {
    return TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutRow>(APosition, &Story(), page);
  };
  TzaDiveDizuLayoutRowCollection& rows = FirstColumn().Rows();
  // "one two" takes positions 0 to 6 and its mark position 7, so 7 still belongs to the first row
  // and 8 starts "three". Position 100 lies past the end and gives null, not the last row.
  EXPECT_EQ(find(0), rows.GetItem(0));
  EXPECT_EQ(find(7), rows.GetItem(0));
  EXPECT_EQ(find(8), rows.GetItem(1));
  EXPECT_EQ(find(100), nullptr);
  // "one" covers 0 to 2, the space 3 and "two" 4 to 6, so position 5 lies in the third box, index
  // 2. Asking for the box class goes one level deeper than the row found above.
  TzaDiveDizuBox* word = TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuBox>(5, &Story(), page);
  EXPECT_EQ(word, rows.GetItem(0)->Boxes().GetItem(2));
  // Another story's positions are not this page's.
  TdxDocumentModel other;
  // Position 0 exists in both documents, so the null result must come from comparing the story and
  // not the number.
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutRow>(0, other.GetPieceTable(), page),
            nullptr);
}

TEST_F(LayoutVisitorsTest, APositionInANestedTableFindsTheInnermostCell) {
  TdxTable& outer = InsertTable(0, 1, 1);
  SetCellText(Cell(outer, 0, 0), u"outer");
  TdxTable* inner = nullptr;
  Update([&] {
    // The inner table goes in at the start of the outer cell's first paragraph, so the text
    // "outer" ends up after it, in the cell's last paragraph.
    inner = Story().InsertTable(Paragraph(Cell(outer, 0, 0).StartParagraphIndex()).GetLogPosition(), 1, 1,
                                TdxTableAutoFitBehaviorType::FixedColumnWidth, 720);
    ClearBordersAndMargins(*inner);
  });
  SetCellText(Cell(*inner, 0, 0), u"inner");
  FormatAll();
  const auto cellAt = [&](int32_t APosition) {
    return TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutTableCell>(APosition, &Story(), Page());
  };
  // Positions are read after the last edit, because inserting the inner table and its text shifts
  // what follows. Adding 1 aims at the second letter, inside the text and not on its edge.
  const int32_t innerText = Paragraph(Cell(*inner, 0, 0).StartParagraphIndex()).GetLogPosition() + 1;
  const int32_t outerText = Paragraph(Cell(outer, 0, 0).EndParagraphIndex()).GetLogPosition() + 1;
  ASSERT_NE(cellAt(innerText), nullptr);
  // Compares addresses of model cells, so a cell of the other table with equal content would not
  // pass. The inner position lies within the outer cell too, which is why the search has to prefer
  // the deeper match.
  EXPECT_EQ(&cellAt(innerText)->ModelCell().Cell(), &Cell(*inner, 0, 0));
  ASSERT_NE(cellAt(outerText), nullptr);
  EXPECT_EQ(&cellAt(outerText)->ModelCell().Cell(), &Cell(outer, 0, 0));
}

// A host may walk the pages outside a paint, while the worker formats: the walk holds it.
TEST_F(LayoutVisitorsTest, AWalkOverAPageOfTheDocumentLayoutHoldsTheLayoutWorkerOnce) {
  SetParagraphs({u"one", u"two"});
  FormatAll();
  TzaDiveDizuLayoutPage& page = Page();
  class TDepthVisitor : public TzaDiveDizuLayoutVisitor {
  public:
    explicit TDepthVisitor(TTestDocumentLayoutProvider& AProvider) : FProvider(AProvider) {}
    std::vector<int32_t> Depths;
    // Reads the provider's depth during the callback, so it shows whether the walk holds the
    // layout at the moment an element is handed over.
    void VisitPlainTextBox(TzaDiveDizuPlainTextBox&) override { Depths.push_back(FProvider.AccessDepth); }

  private:
    TTestDocumentLayoutProvider& FProvider;
  } visitor(Provider);
  TzaDiveDizuBox& box = *FirstRow().Boxes().First();
  // The page and the box are fetched before this reading, so any access that fetching them makes
  // stays out of the difference checked below.
  const int32_t before = Provider.AccessCount;
  visitor.Visit(box);
  visitor.Visit(page);
  // The first entry comes from visiting the box alone, the other two from "one" and "two" on the
  // page. Depth 1 in each shows that the page walk does not enter again for nested elements, and
  // the count of 2 matches the two Visit calls.
  EXPECT_EQ(visitor.Depths, (std::vector<int32_t>{1, 1, 1}));
  EXPECT_EQ(Provider.AccessCount - before, 2);
  // The hold is given back when the walk ends; a depth left above zero would mean that an access
  // was never released.
  EXPECT_EQ(Provider.AccessDepth, 0);
}

}  // namespace

namespace {

TEST_F(LayoutVisitorsTest, ATextBoxShowsItsOwnStoryAndIsSearchedOnlyForIt) {
  SetParagraphs({u"anchor"});
  TdxTextBoxContentType* textBox = TdxTextBoxContentType::CreateStory(Model);
  // The text box's content is a story of its own, with positions starting at 0. The anchor run in
  // the main story ties it to a place on the page.
  Update([&] {
    static_cast<TdxPieceTable*>(textBox->PieceTable())->InsertText(0, u"Inside");
    TdxFloatingObjectAnchorRun* run = Story().InsertFloatingObjectAnchor(0);
    run->GetFloatingObjectProperties().SetActualSize({1440, 720});
    run->GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
    run->SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(*run, *textBox));
  });
  FormatAll();
  ASSERT_EQ(Page().FloatingObjects().GetCount(), 1);
  auto* box = dynamic_cast<TzaDiveDizuLayoutTextBox*>(Page().FloatingObjects().First());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetType(), T::TextBox);
  EXPECT_EQ(box->GetPieceTable(), textBox->PieceTable());
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(*box), u"Inside\r");
  // The range gives start and length: "Inside" has six letters and the mark makes seven.
  EXPECT_EQ(box->GetRange().ToString(), u"0, 7");
  // Position 2 of the text box's story is in the box; of the main story, in the anchor's row.
  auto* inside = TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutRow>(2, textBox->PieceTable(), Page());
  ASSERT_NE(inside, nullptr);
  EXPECT_EQ(inside, box->Rows().First());
  // The same number 2 leads to a different row once the main story is asked for, so the search
  // must enter the text box for its own story and pass it by for others.
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutRow>(2, &Story(), Page()), &FirstRow());
}

}  // namespace

namespace {

TEST_F(LayoutVisitorsTest, AFramedParagraphIsAFrameOfThePageWalkedWithItsStory) {
  SetParagraphs({u"body", u"framed", u"after"});
  // The frame settings are made on the second paragraph alone, so "body" and "after" stay in the
  // main column and the page gets one frame.
  Update([&] {
    Paragraph(1).CreateFrameProperties();
    TdxFrameProperties& frame = *Paragraph(1).GetFrameProperties();
    frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
    frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
    frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
    frame.SetX(0);
    frame.SetY(4320);
    frame.SetWidth(2880);
  });
  FormatAll();
  TzaDiveDizuLayoutFrameCollection& frames = Page().Frames();
  ASSERT_EQ(frames.GetCount(), 1);
  TzaDiveDizuLayoutFrame& frame = *frames.First();
  EXPECT_EQ(frame.GetType(), T::Frame);
  // Unlike a text box, a frame has no story of its own: its paragraph keeps its positions in the
  // main story.
  EXPECT_EQ(frame.GetPieceTable(), &Story());
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetText(frame), u"framed\r");
  // "body" and its mark fill positions 0 to 4, so the frame starts at 5; "framed" and its mark
  // give the length 7.
  EXPECT_EQ(frame.GetRange().ToString(), u"5, 7");
  // The page's text holds the frame's after the main column's.
  const std::u16string text = TzaDiveDizuDocumentLayout::GetText(Page());
  EXPECT_NE(text.find(u"framed\r"), std::u16string::npos);
  // The search goes through frames to their rows.
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetElementFromPage<TzaDiveDizuLayoutRow>(6, &Story(), Page()),
            frame.Rows().First());
}

}  // namespace
