/*
 * Checks how a layout position turns a log position in a story into the objects of the formatted
 * tree, from page and area down through column, table cell, row and box to a single character. A
 * test builds a position from the layout, a story and a log position, then calls Update with the
 * pages and the level wanted; the return value tells whether that level was reached, and
 * DetailsLevel how far the descent got. The fixtures build on one another: plain text first, then
 * pages with headers and footers, then text boxes with a layout of their own. Pages must exist
 * before Update can find anything, so the fixtures and tests format first.
 */
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

using L = TdxDocumentLayoutDetailsLevel;
using H = TzaDiveDizuHeaderFooterType;

// The caret's kind of position: it honours the last-available-position flag.
class TLastAvailablePosition : public TdxDocumentLayoutPosition {
public:
  using TdxDocumentLayoutPosition::TdxDocumentLayoutPosition;
  // These two overrides give the third argument of Update its effect. The same call on the plain
  // base position finds nothing past the end of the text, as the last case of the flag test shows.
  bool GetUseLastAvailablePosition() const override { return FUseLast; }
  void SetUseLastAvailablePosition(bool AValue) override { FUseLast = AValue; }

private:
  bool FUseLast = false;
};

class LayoutPositionTest : public TTableFormattingTest {
protected:
  int32_t DocumentEnd() { return Story().GetDocumentEndLogPosition(); }
  int32_t PageIndexOf(const TdxDocumentLayoutPosition& APosition) { return APosition.Page()->PageIndex(); }
  int32_t IndexOfPage(const TdxPage* APage) {
    // Compares addresses, so the result is the page's place in the list whatever index the page
    // itself reports. A null page or one outside the list gives -1.
    for (int32_t i = 0; i < Pages().GetCount(); ++i)
      if (Pages().GetItem(i) == APage) return i;
    return -1;
  }
};

TEST_F(LayoutPositionTest, EveryLevelOfAPlainParagraphIsFound) {
  SetParagraphs({u"First paragraph", u"Second"});
  FormatAll();
  // "First paragraph" takes positions 0 to 14 and its paragraph mark 15, so "Second" starts at 16
  // and 17 is its "e". The expected row is therefore the second one, the box starts at 16, and the
  // character covers just 17.
  TdxDocumentLayoutPosition position(&Layout, &Story(), 17);
  ASSERT_TRUE(position.Update(Pages(), L::Character));
  EXPECT_EQ(position.Page(), Pages().First());
  EXPECT_EQ(position.PageArea(), Pages().First()->Areas().First());
  EXPECT_EQ(position.Column(), position.PageArea()->Columns().First());
  EXPECT_EQ(position.TableCell(), nullptr);
  EXPECT_EQ(position.Row(), FirstColumnRows(*Pages().First()).GetItem(1));
  EXPECT_EQ(position.Box()->GetFirstPosition(Story()).LogPosition(), 16);
  EXPECT_EQ(position.Character()->GetFirstPosition(Story()).LogPosition(), 17);
  EXPECT_EQ(position.Character()->GetLastPosition(Story()).LogPosition(), 17);
}

TEST_F(LayoutPositionTest, TheCharacterPastARowsEndNeedsTheLastAvailablePosition) {
  SetParagraphs({u"First paragraph", u"Second"});
  FormatAll();
  // The row outlives the loop below because nothing is formatted again, so its address can be
  // compared in each case.
  const TdxRow& lastRow = *FirstColumnRows(*Pages().First()).Last();
  struct TCase {
    const char* Name;
    bool KnowsTheFlag;
    bool FirstToBox;
    bool UseLastForCharacter;
    L Reached;
  };
  // In the cases that find the box first, a failed search for the character keeps the box. A
  // search from scratch without the flag fails from the top and leaves None, since no part of the
  // tree holds a position past the end.
  const TCase cases[] = {
      {"box found, character asked plainly", true, true, false, L::Box},
      {"box found, last character asked for", true, true, true, L::Character},
      {"from scratch, last available asked for", true, false, true, L::Character},
      {"from scratch, asked plainly", true, false, false, L::None},
      {"a plain position ignores the flag", false, false, true, L::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // DocumentEnd() is the position of the last character in the last row, so adding 1 asks for a
    // place that no character occupies.
    std::unique_ptr<TdxDocumentLayoutPosition> position =
        c.KnowsTheFlag ? std::make_unique<TLastAvailablePosition>(&Layout, &Story(), DocumentEnd() + 1)
                       : std::make_unique<TdxDocumentLayoutPosition>(&Layout, &Story(), DocumentEnd() + 1);
    if (c.FirstToBox) {
      // The flag is needed even for this step, because the box too lies before the requested
      // position. The second Update then starts from a position that is already valid down to the
      // box.
      ASSERT_TRUE(position->Update(Pages(), L::Box, true));
    }
    // Return value and level are checked apart because they differ on a partial result: in the
    // first case Update gives false while the level stays at Box.
    EXPECT_EQ(position->Update(Pages(), L::Character, c.UseLastForCharacter), c.Reached == L::Character);
    EXPECT_EQ(position->DetailsLevel(), c.Reached);
    if (c.Reached != L::Character) continue;
    EXPECT_EQ(position->Row(), &lastRow);
    EXPECT_EQ(position->Character()->GetFirstPosition(Story()).LogPosition(), DocumentEnd());
  }
}

// A floating object's anchor is a box with no character of the text: even the last
// available position stays at the box then.
TEST_F(LayoutPositionTest, ABoxWithoutCharactersStopsAtTheBoxLevel) {
  SetParagraphs({u"Text"});
  FormatAll();
  TdxRow& row = *FirstColumnRows(*Pages().First()).Last();
  const TdxFormatterPosition mark = row.Boxes().Last()->GetStartPos();
  TdxFloatingObjectAnchorBox& anchor = *row.Boxes().Add(std::make_unique<TdxFloatingObjectAnchorBox>());
  // The anchor starts one offset after the paragraph mark, which keeps the boxes of the row in
  // ascending order and makes the anchor the last one, the box that the last available position
  // falls on.
  anchor.SetStartPos({mark.RunIndex(), mark.Offset() + 1, 0});
  TLastAvailablePosition position(&Layout, &Story(), DocumentEnd() + 1);
  EXPECT_FALSE(position.Update(Pages(), L::Character, true));
  EXPECT_EQ(position.DetailsLevel(), L::Box);
  EXPECT_EQ(position.Box(), &anchor);
  EXPECT_EQ(position.Character(), nullptr);
}

TEST_F(LayoutPositionTest, TheTableCellLevelIsValidForTheTableRowLevel) {
  SetParagraphs({u"Text"});
  FormatAll();
  // The text has no table, yet Update to TableCell succeeds: the level means that the question of
  // a cell is settled, and a null cell is the answer. Row comes after it and so is not valid yet.
  TdxDocumentLayoutPosition position(&Layout, &Story(), 1);
  ASSERT_TRUE(position.Update(Pages(), L::TableCell));
  EXPECT_EQ(position.DetailsLevel(), L::TableCell);
  EXPECT_TRUE(position.IsValid(L::TableRow));
  EXPECT_FALSE(position.IsValid(L::Row));
  EXPECT_EQ(position.TableRow(), nullptr);
  EXPECT_EQ(position.TableCell(), nullptr);
  EXPECT_EQ(position.Row(), nullptr);
}

// Cell A runs over two pages beside the short cell B: page 0's column holds B's row,
// which comes after the start of A's second-page text, so only the table look-up keeps
// A's text on the page where its rows are.
TEST_F(LayoutPositionTest, ACellOverTwoPagesIsFoundWhereItsRowsAre) {
  // The empty second paragraph is where the table goes in, which keeps "Before" ahead of it on the
  // first page.
  SetParagraphs({u"Before", u""});
  const TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 1, 2);
  FillCell(Cell(table, 0, 0), 80);
  SetCellText(Cell(table, 0, 1), u"b");
  SetExactly12pt();
  FormatAll();
  // One view info for each page that the table touches, in page order. The cases index into this
  // list, so the size must be asserted first.
  const std::vector<TdxTableViewInfo*> pieces = Pieces(table);
  ASSERT_EQ(pieces.size(), 2u);
  const TdxTableCell& a = Cell(table, 0, 0);
  const TdxTableCell& b = Cell(table, 0, 1);
  struct TCase {
    int32_t ParagraphIndex;
    const TdxTableCell& Cell;
    size_t Piece;
  };
  // The cases take a paragraph near the start of the long cell, its last two paragraphs, and the
  // short cell's only text. The long cell has to be found in piece 0 or 1 according to the
  // paragraph, the short one in piece 0.
  const TCase cases[] = {
      {a.StartParagraphIndex() + 1, a, 0},
      {a.EndParagraphIndex() - 1, a, 1},
      {a.EndParagraphIndex(), a, 1},
      {b.StartParagraphIndex(), b, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.ParagraphIndex);
    TdxDocumentLayoutPosition position(&Layout, &Story(), Paragraph(c.ParagraphIndex).GetLogPosition());
    ASSERT_TRUE(position.Update(Pages(), L::Row));
    EXPECT_EQ(IndexOfPage(position.Page()), PageOf(*pieces[c.Piece]));
    ASSERT_NE(position.TableCell(), nullptr);
    EXPECT_EQ(&position.TableCell()->Cell(), &c.Cell);
    EXPECT_EQ(&position.TableCell()->TableViewInfo(), pieces[c.Piece]);
    EXPECT_EQ(position.Row()->Paragraph()->GetIndex(), c.ParagraphIndex);
  }
}

class HeaderPositionTest : public LayoutPositionTest {
protected:
  // Four pages: the first two show header 0, the others header 1, and all a footer.
  void SetUp() override {
    // 180 one-letter paragraphs at an exact line height fill at least the four pages that the
    // tests rely on. The assertion stops the set-up if the page size or line height ever changes
    // that.
    std::vector<std::u16string> texts(180, u"x");
    SetParagraphs(texts);
    SetExactly12pt();
    FormatAll();
    ASSERT_GE(Pages().GetCount(), 4);
    for (int32_t i = 0; i < 2; ++i) {
      Headers[i] = Model.GetHeaders().Add(Model, H::Odd);
      Update([&] { static_cast<TdxPieceTable*>(Headers[i]->PieceTable())->InsertText(0, u"Header"); });
    }
    Footer = Model.GetFooters().Add(Model, H::Odd);
    for (int32_t p = 0; p < Pages().GetCount(); ++p) {
      TdxPage& page = *Pages().GetItem(p);
      // Pages 0 and 1 get header 0 and all later pages header 1, so each header has a known last
      // page: 1 for the first, the document's last page for the second.
      page.SetHeader(new TdxHeaderPageArea(*Headers[p < 2 ? 0 : 1], &Section()));
      page.SetFooter(new TdxFooterPageArea(*Footer, &Section()));
    }
  }

  TdxSectionHeader* Headers[2] = {};
  TdxSectionFooter* Footer = nullptr;
};

TEST_F(HeaderPositionTest, APositionLandsOnThePreferredPageOrTheLastPageShowingItsStory) {
  struct TCase {
    int32_t PreferredPage;
    int32_t Header;
    int32_t LogPosition;
    int32_t ExpectedPage;
  };
  const int32_t last = Pages().GetCount() - 1;
  // A preferred page that shows the story wins; otherwise the last page showing it is taken.
  // Preferring page 2 for header 0 gives page 1, and -1 or 99 fall back in the same way. "Header"
  // fills positions 0 to 5 and its mark is 6, so 6 is still found and 7 is not.
  const TCase cases[] = {
      {0, 0, 2, 0},  {1, 0, 2, 1}, {2, 0, 2, 1}, {last, 0, 2, 1}, {-1, 0, 2, 1}, {99, 1, 0, last},
      {2, 1, 6, 2},  {0, 1, 6, last},
      {0, 0, 7, -1},  // past the story's last character
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "preferred " << c.PreferredPage << ", header " << c.Header << ", at "
                                    << c.LogPosition);
    TdxCustomPieceTable* story = Headers[c.Header]->PieceTable();
    const std::unique_ptr<TdxDocumentLayoutPosition> position =
        TdxDocumentLayout::CreateLayoutPosition(&Layout, story, c.LogPosition, c.PreferredPage);
    ASSERT_NE(dynamic_cast<TdxHeaderFooterDocumentLayoutPosition*>(position.get()), nullptr);
    EXPECT_EQ(position->Update(Pages(), L::PageArea), c.ExpectedPage >= 0);
    if (c.ExpectedPage < 0) {
      EXPECT_EQ(position->DetailsLevel(), L::None);
      continue;
    }
    EXPECT_EQ(IndexOfPage(position->Page()), c.ExpectedPage);
    EXPECT_EQ(position->PageArea(), position->Page()->Header());
  }
}

TEST_F(HeaderPositionTest, AFooterPositionTakesTheFooterArea) {
  // The constructor takes the preferred page before the log position, the reverse of
  // CreateLayoutPosition: here page 3 and position 0. Both are integers, so the compiler would
  // accept them swapped.
  TdxHeaderFooterDocumentLayoutPosition position(&Layout, 3, 0, Footer->PieceTable());
  ASSERT_TRUE(position.Update(Pages(), L::PageArea));
  EXPECT_EQ(IndexOfPage(position.Page()), 3);
  EXPECT_EQ(position.PageArea(), position.Page()->Footer());
  // No columns were laid out in the footer: the descent stops at its area.
  EXPECT_FALSE(position.Update(Pages(), L::Column));
  EXPECT_EQ(position.DetailsLevel(), L::PageArea);
}

TEST_F(HeaderPositionTest, AClonedPositionKeepsItsKindAndWhatItFound) {
  // Page 2 is preferred and shows header 1, so the position has a page and an area to hand on. The
  // clone is checked through a cast, because Clone returns the base type.
  TdxHeaderFooterDocumentLayoutPosition position(&Layout, 2, 1, Headers[1]->PieceTable());
  ASSERT_TRUE(position.Update(Pages(), L::PageArea));
  const std::unique_ptr<TdxDocumentLayoutPosition> clone = position.Clone();
  const auto* header = dynamic_cast<const TdxHeaderFooterDocumentLayoutPosition*>(clone.get());
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->PreferredPageIndex(), 2);
  EXPECT_EQ(clone->DetailsLevel(), L::PageArea);
  EXPECT_EQ(clone->Page(), position.Page());
  EXPECT_EQ(clone->PageArea(), position.PageArea());
}

// A text box anchored at a run of AAnchorStory, shown on page APage as a floating
// object whose own layout has one page with one area.
class TextBoxPositionTest : public HeaderPositionTest {
protected:
  // Does not add the new text box to TextBoxes; the caller has to, or TearDown will leave its
  // anchor pointing at a run.
  TdxTextBoxContentType& AnchorTextBox(TdxCustomPieceTable& AAnchorStory, int32_t AAnchorRunIndex, int32_t APage) {
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    Update([&] { static_cast<TdxPieceTable*>(textBox.PieceTable())->InsertText(0, u"Inside"); });
    textBox.SetAnchorRun(AAnchorStory.Runs()->GetItem(AAnchorRunIndex));
    const TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&AAnchorStory, {}));
    box->SetStartPos({AAnchorRunIndex, 0, 0});
    auto layout = std::make_unique<TdxDocumentLayout>(&Model, this);
    TdxPage& page = *layout->Pages().Add(std::make_unique<TdxPage>());
    // Each call overwrites OwnArea, so it belongs to the text box made last and has to be compared
    // before the next call.
    OwnArea = page.Areas().Add(std::make_unique<TdxPageArea>(textBox.PieceTable()));
    // Moving the pointer hands over the layout without relocating it, so OwnArea stays valid
    // afterwards.
    box->SetDocumentLayout(std::move(layout));
    Pages().GetItem(APage)->GetForegroundFloatingObjects().Add(box.Get());
    return textBox;
  }
  // Anchors point at runs, not the other way round: unhook them before the model goes.
  void TearDown() override {
    for (TdxTextBoxContentType* textBox : TextBoxes) textBox->SetAnchorRun(nullptr);
  }

  TdxPageArea* OwnArea = nullptr;
  std::vector<TdxTextBoxContentType*> TextBoxes;
};

TEST_F(TextBoxPositionTest, ATextBoxIsFoundOnThePageOfItsAnchorInItsOwnLayout) {
  const int32_t anchorParagraph = 120;
  const int32_t anchorPage = PageOfParagraph(anchorParagraph);
  ASSERT_GT(anchorPage, 0);
  struct TCase {
    const char* Name;
    bool InHeader;
    int32_t PreferredPage;
    int32_t LogPosition;
    int32_t ExpectedPage;
  };
  // For an anchor in the main text the anchor decides the page, even though page 0 is preferred. A
  // header is repeated on several pages, so there the preferred page 3 picks one. "Inside" ends
  // with its mark at 6, which puts 7 out of reach.
  const TCase cases[] = {
      {"anchored in the main text", false, 0, 2, anchorPage},
      {"anchored in a header", true, 3, 2, 3},
      {"past the text box's last character", true, 3, 7, -1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TdxCustomPieceTable& anchorStory = c.InHeader ? *Headers[1]->PieceTable() : Story();
    const int32_t anchorRun = c.InHeader ? 0 : Paragraph(anchorParagraph).GetFirstRunIndex();
    const int32_t shownOn = c.InHeader ? c.PreferredPage : anchorPage;
    TdxTextBoxContentType& textBox = AnchorTextBox(anchorStory, anchorRun, shownOn);
    TextBoxes.push_back(&textBox);
    const auto position =
        TdxDocumentLayout::CreateLayoutPosition(&Layout, textBox.PieceTable(), c.LogPosition, c.PreferredPage);
    EXPECT_EQ(position->Update(Pages(), L::PageArea), c.ExpectedPage >= 0);
    if (c.ExpectedPage < 0) continue;
    EXPECT_EQ(IndexOfPage(position->Page()), c.ExpectedPage);
    EXPECT_EQ(position->PageArea(), OwnArea);
  }
}

TEST_F(LayoutPositionTest, TheLayoutMakesThePositionThatSuitsTheStory) {
  TdxCustomPieceTable* header = Model.GetHeaders().Add(Model, H::Even)->PieceTable();
  TdxCustomPieceTable* footer = Model.GetFooters().Add(Model, H::Odd)->PieceTable();
  TdxCustomPieceTable* textBox = TdxTextBoxContentType::CreateStory(Model)->PieceTable();
  struct TCase {
    TdxCustomPieceTable* Story;
    bool HeaderFooter;
    bool TextBox;
  };
  // Nothing is formatted or searched here: the kind of object made depends on the story alone, so
  // position 0 and preferred page 1 serve for all cases.
  const TCase cases[] = {{&Story(), false, false}, {header, true, false}, {footer, true, false}, {textBox, false, true}};
  for (const TCase& c : cases) {
    const auto position = TdxDocumentLayout::CreateLayoutPosition(&Layout, c.Story, 0, 1);
    EXPECT_EQ(position->GetPieceTable(), c.Story);
    EXPECT_EQ(dynamic_cast<TdxHeaderFooterDocumentLayoutPosition*>(position.get()) != nullptr, c.HeaderFooter);
    EXPECT_EQ(dynamic_cast<TdxTextBoxDocumentLayoutPosition*>(position.get()) != nullptr, c.TextBox);
  }
}

TEST_F(LayoutPositionTest, AnUnanchoredTextBoxShowsOnNoPage) {
  SetParagraphs({u"Text"});
  FormatAll();
  TdxTextBoxDocumentLayoutPosition position(&Layout, 0, 0, TdxTextBoxContentType::CreateStory(Model));
  // Page 0 exists and is preferred, but without an anchor run there is nothing to tie the text box
  // to it, so even the topmost level fails.
  EXPECT_FALSE(position.Update(Pages(), L::Page));
  EXPECT_EQ(position.DetailsLevel(), L::None);
}

}  // namespace
}  // namespace velmo::test
