/*
 * Drives a rows controller paragraph by paragraph and checks the rows it leaves in a column:
 * position, height, indents, tabs, list numbers and line numbers. The tests share the fixture's
 * model, pages and controllers, so the text and its properties are set first, then Reset, then
 * formatting, and a loop over cases resets again for each case. FormatParagraph runs a whole
 * paragraph, while other tests call BeginParagraph and feed boxes by hand to look at the row still
 * being built. The expected coordinates rest on a column whose left and top edges are both at
 * 1000.
 */
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include "TestLayoutControllers.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "platform/Platform.Zip.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

using RowsControllerTest = TLayoutControllersTest;

TEST_F(RowsControllerTest, TheLargerSpacingSeparatesTwoParagraphs) {
  struct TCase {
    int32_t AfterPoints, BeforePoints, Gap, SpaceBefore;
  };
  // Twelve points are 240 units, so the gap is the larger spacing, not the sum of 360. SpaceBefore
  // holds just what the second paragraph adds beyond the first one's spacing after: 12 - 6 points
  // gives 120, while 6 against 12 gives 0.
  const TCase cases[] = {{12, 6, 240, 0}, {6, 12, 240, 120}, {0, 0, 0, 0}};
  for (const TCase& c : cases) {
    InModelUpdate(Model, [&] { Story().DeleteContent(0, Story().GetDocumentEndLogPosition(), false); });
    SetParagraphs({u"First", u"Second"});
    const TdxDocumentModelUnitConverter& units = Model.UnitConverter();
    InModelUpdate(Model, [&] {
      // The outer spacings are zeroed so that the gap between the two paragraphs is the one
      // distance in play and the first row starts at the column's top.
      Para(0).SetSpacingBefore(0);
      Para(0).SetSpacingAfter(units.PointsToModelUnits(c.AfterPoints));
      Para(1).SetSpacingBefore(units.PointsToModelUnits(c.BeforePoints));
      Para(1).SetSpacingAfter(0);
    });
    Reset();
    FormatParagraph(0);
    FormatParagraph(1);
    ASSERT_EQ(RowsOfColumn().GetCount(), 2);
    const TdxRow& first = *RowsOfColumn().GetItem(0);
    const TdxRow& second = *RowsOfColumn().GetItem(1);
    // The height without the spacing after is used, so that the spacing counts towards the gap and
    // not towards the text.
    const int32_t firstTextBottom = first.Bounds().Top + first.LastParagraphRowOriginalHeight();
    // In a finished row the spacing before lies inside the bounds, below Top, so it is added to
    // reach the text. For 6 and 12 points, Top is 120 below the first text and SpaceBefore adds
    // the other 120.
    EXPECT_EQ(second.Bounds().Top + second.SpaceBefore() - firstTextBottom, c.Gap) << c.AfterPoints;
    EXPECT_EQ(second.SpaceBefore(), c.SpaceBefore) << c.AfterPoints;
    EXPECT_EQ(first.Bounds().Top, 1000);
  }
}

TEST_F(RowsControllerTest, LineNumbersShowEveryStepAndSkipSuppressingParagraphs) {
  // Sixteen one-row paragraphs, one of them suppressed, leave fifteen counted lines, enough for
  // three multiples of the step.
  SetParagraphs(std::vector<std::u16string>(16, u"Line"));
  InModelUpdate(Model, [&] {
    Section().LineNumbering().SetStartingLineNumber(1);
    Section().LineNumbering().SetStep(5);
    Section().LineNumbering().SetDistance(0);
    Para(2).SetSuppressLineNumbers(true);
  });
  Reset();
  for (int32_t i = 0; i < 16; ++i) FormatParagraph(i);
  std::vector<int32_t> shown;
  for (int32_t i = 0; i < RowsOfColumn().GetCount(); ++i)
    if (RowsOfColumn().GetItem(i)->LineNumber() > 0) shown.push_back(RowsOfColumn().GetItem(i)->LineNumber());
  EXPECT_EQ(shown, (std::vector<int32_t>{5, 10, 15}));
  EXPECT_LE(RowsOfColumn().GetItem(2)->LineNumber(), 0);
  EXPECT_EQ(RowsOfColumn().GetItem(3)->LineNumber(), -3);

  TdxPage& page = *Pages.GetPages().First();
  // The line number boxes are checked after the page is reported complete; up to here the test
  // looks at the numbers stored in the rows.
  Rows.OnPageFormattingComplete(Section(), page);
  const TdxLineNumberBoxCollection& numbers = page.Areas().First()->LineNumbers();
  ASSERT_EQ(numbers.GetCount(), 3);
  // No distance given: a quarter inch left of the column.
  for (int32_t i = 0; i < numbers.GetCount(); ++i) EXPECT_EQ(numbers.GetItem(i)->Bounds().Right, 1000 - 360);
  EXPECT_EQ(numbers.GetItem(1)->GetText(Story()), u"10");
  EXPECT_EQ(numbers.GetItem(1)->Row(), RowsOfColumn().GetItem(10));
  // The right edges are equal, so a two-digit number grows to the left.
  EXPECT_GT(numbers.GetItem(1)->Bounds().Width(), numbers.GetItem(0)->Bounds().Width());
}

// A document read from DOCX replaces the paragraphs and styles the line numbers' run was
// made with when the model was cleared.
TEST_F(RowsControllerTest, LineNumbersShowInADocumentReadFromDocx) {
  std::string body;
  for (int32_t i = 0; i < 13; ++i) body += "<w:p><w:r><w:t>Line</w:t></w:r></w:p>";
  // A sectPr that closes the body carries the properties of the last section, here the sole one.
  // Thirteen lines with a step of 5 give the numbers 5 and 10.
  body += "<w:sectPr><w:lnNumType w:countBy=\"5\"/></w:sectPr>";
  const std::string document =
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" + body +
      "</w:body></w:document>";
  // The package relationship of type officeDocument is what names the main part of a DOCX, so the
  // archive needs this entry besides the document itself.
  const std::string relations =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>";
  TdxZipArchiveWriter writer;
  writer.Add("_rels/.rels", std::vector<uint8_t>(relations.begin(), relations.end()));
  writer.Add("word/document.xml", std::vector<uint8_t>(document.begin(), document.end()));
  TdxMemoryStream stream(writer.Finish());
  TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  // Both asserts check the import itself, so that a failure there is not taken for a line
  // numbering error. The count also shows that no extra empty paragraph is left behind the text.
  ASSERT_EQ(Story().GetParagraphs()->GetCount(), 13);
  ASSERT_EQ(Section().LineNumbering().GetStep(), 5);
  Reset();
  for (int32_t i = 0; i < 13; ++i) FormatParagraph(i);
  TdxPage& page = *Pages.GetPages().First();
  Rows.OnPageFormattingComplete(Section(), page);
  const TdxLineNumberBoxCollection& numbers = page.Areas().First()->LineNumbers();
  ASSERT_EQ(numbers.GetCount(), 2);
  EXPECT_EQ(numbers.GetItem(0)->GetText(Story()), u"5");
  EXPECT_EQ(numbers.GetItem(1)->GetText(Story()), u"10");
}

TEST_F(RowsControllerTest, OnlyAnExplicitTabBehindTheRightIndentLetsTheRowRunPast) {
  struct TCase {
    bool IsDefault;
    int32_t Position;
    bool Overfull;
  };
  // The first two cases share a position and differ in the kind of tab, which shows that position
  // alone does not decide. The third is an explicit tab that ends well before the right indent.
  const TCase cases[] = {{false, 10500, true}, {true, 10500, false}, {false, 2000, false}};
  SetParagraphs({u"\tx"});
  InModelUpdate(Model, [&] { Para(0).SetRightIndent(1000); });
  for (const TCase& c : cases) {
    Reset();
    Rows.BeginParagraph(Para(0), true);
    TdxBoxInfo info(TdxFormatterPosition(0, 0, 0), TdxFormatterPosition(0, 0, 0));
    const TdxTabInfo tab = c.IsDefault ? TdxTabInfo::CreateDefault(c.Position) : TdxTabInfo(c.Position);
    Rows.AddTabBox(tab, info);
    EXPECT_EQ(Rows.SuppressHorizontalOverfull(), c.Overfull) << c.Position << c.IsDefault;
    EXPECT_EQ(Rows.GetMaxBoxWidth() == TdxRowsController::MaxBoxWidth, c.Overfull);
    // After the tab at 2000 the row stands at 3000, and a box 8000 wide would end at 11000, past
    // the limit. Behind the explicit tab at 10500 the same box is accepted, because the width
    // limit is lifted.
    EXPECT_EQ(Rows.CanFitBoxToCurrentRow({8000, 100}), c.Overfull);
    ASSERT_EQ(Rows.CurrentRow().Boxes().GetCount(), 1);
    // Tab positions count from the column's left edge, so a tab at 10500 ends at 11500 whether or
    // not the row may run past.
    EXPECT_EQ(Rows.CurrentRow().Boxes().First()->Bounds().Right, 1000 + c.Position);
  }
}

TEST_F(RowsControllerTest, AColumnControllerChangesOnlyUnderAnEmptyRow) {
  SetParagraphs({u"Word"});
  Reset();
  TdxReference<TdxColumnController> other(new TdxColumnController(Areas));
  Rows.BeginParagraph(Para(0), true);
  TdxRow* empty = &Rows.CurrentRow();
  // The bounds are copied because the call below replaces the row object; the new row must take
  // the same place.
  const TdxRect bounds = empty->Bounds();
  Rows.SetColumnController(*other);
  EXPECT_NE(&Rows.CurrentRow(), empty);
  EXPECT_EQ(Rows.CurrentRow().Bounds(), bounds);
  EXPECT_EQ(&Rows.ColumnController(), other.Get());

  TdxBoxInfo info = InfoOf(*Format(0).GetItem(0));
  // One box is enough to make the row count as filled, and from then on a change of controller
  // throws.
  Rows.AddBox<TdxTextBox>(info);
  TdxRow* holding = &Rows.CurrentRow();
  try {
    Rows.SetColumnController(*Columns);
    FAIL() << "no error";
  } catch (const EzaDiveDizuException& E) {
    EXPECT_STREQ(E.what(), "An internal error occurred");
  }
  // The refused call must leave everything as it was: the same row object, its box and the
  // controller set before.
  EXPECT_EQ(&Rows.CurrentRow(), holding);
  EXPECT_EQ(Rows.CurrentRow().Boxes().GetCount(), 1);
  EXPECT_EQ(&Rows.ColumnController(), other.Get());
}

TEST_F(RowsControllerTest, AHangingIndentStartsTheFirstRowLeftOfTheParagraph) {
  SetParagraphs({u"Text"});
  InModelUpdate(Model, [&] {
    Para(0).SetLeftIndent(720);
    Para(0).SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
    Para(0).SetFirstLineIndent(360);
  });
  Reset();
  FormatParagraph(0);
  // The hanging indent is taken off the left indent for the first row alone: 1000 + 720 - 360 =
  // 1360. The row opened after it starts at the full indent, 1720.
  EXPECT_EQ(RowsOfColumn().First()->Bounds().Left, 1000 + 720 - 360);
  EXPECT_EQ(Rows.CurrentRow().Bounds().Left, 1000 + 720);
}

TEST_F(RowsControllerTest, AListNumberIsPlacedByItsLevelsAlignmentAndTabsToTheLeftIndent) {
  using A = TdxListNumberAlignment;
  SetParagraphs({u"item"});
  InModelUpdate(Model, [&] {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    Story().AddNumberingListToParagraph(Paragraph(), 0, 0);
  });
  for (const A alignment : {A::Left, A::Right, A::Center}) {
    InModelUpdate(Model, [&] {
      GetParagraphNumberingList(Paragraph())->GetLevels().GetItem(0).GetListLevelProperties().SetAlignment(alignment);
    });
    Reset();
    // The box belongs to the formatted paragraph, so it is fetched again after each Reset.
    TdxNumberingListBox& number = *Format().NumberingListBox();
    Rows.BeginParagraph(Para(0), true);
    // Taken before the number is added, since adding it moves the position on to the text.
    const int32_t position = Rows.GetCurrentHorizontalPosition();
    const int32_t width = number.InitialBounds().Width();
    TdxBoxInfo info;
    info.SetSize({width, number.InitialBounds().Height()});
    Rows.AddNumberingListBox(number, info);
    // The position is the point the number is aligned to. For a number 100 wide, its left edge
    // lies at the position, 100 before it or 50 before it.
    const int32_t expectedLeft = alignment == A::Left ? position : alignment == A::Right ? position - width : position - width / 2;
    EXPECT_EQ(number.Bounds().Left, expectedLeft) << static_cast<int>(alignment);
    EXPECT_EQ(Rows.CurrentRow().NumberingListBox(), &number);
    // The tab after the number reaches the hanging paragraph's left indent.
    const int32_t leftIndent = Para(0).GetLeftIndent();
    // The number's bounds take in the tab behind it, so the right edge is the same for all three
    // alignments although the left edge differs.
    EXPECT_EQ(number.Bounds().Right, 1000 + leftIndent);
    EXPECT_EQ(Rows.GetCurrentHorizontalPosition(), 1000 + leftIndent);
    // The text offset is measured from where the number was anchored, not from the number's left
    // edge.
    EXPECT_EQ(Rows.CurrentRow().TextOffset(), 1000 + leftIndent - position);
  }
}

TEST_F(RowsControllerTest, AWordTakenBackRestoresTheRowAndATabIsRemovedOnlyLast) {
  SetParagraphs({u"one two"});
  Reset();
  TdxParagraphBoxCollection& boxes = Format(0);
  Rows.BeginParagraph(Para(0), true);
  const auto add = [&](int32_t AIndex) {
    TdxBoxInfo info = InfoOf(*boxes.GetItem(AIndex));
    // The height is updated before the box is added, and taking a word back must undo both.
    Rows.UpdateCurrentRowHeight(info);
    Rows.AddBox<TdxTextBox>(info);
  };
  add(0);
  add(1);
  const int32_t afterSpace = Rows.GetCurrentHorizontalPosition();
  const int32_t height = Rows.CurrentRow().GetHeight();
  // Marks the point to which RemoveLastTextBoxes returns. The word and the space added before it
  // stay in the row.
  Rows.StartNewWord();
  add(2);
  EXPECT_GT(Rows.GetCurrentHorizontalPosition(), afterSpace);
  Rows.RemoveLastTextBoxes();
  EXPECT_EQ(Rows.CurrentRow().Boxes().GetCount(), 2);
  EXPECT_EQ(Rows.GetCurrentHorizontalPosition(), afterSpace);
  EXPECT_EQ(Rows.CurrentRow().GetHeight(), height);
  // The last box is now the space, not a tab, so the call refuses and the position checked below
  // must not move.
  EXPECT_FALSE(Rows.TryToRemoveLastTabBox());
  TdxBoxInfo tab(TdxFormatterPosition(0, 0, 0), TdxFormatterPosition(0, 0, 0));
  Rows.AddTabBox(Rows.GetNextTab(), tab);
  EXPECT_GT(Rows.GetCurrentHorizontalPosition(), afterSpace);
  EXPECT_TRUE(Rows.TryToRemoveLastTabBox());
  EXPECT_EQ(Rows.GetCurrentHorizontalPosition(), afterSpace);
}

TEST_F(RowsControllerTest, ARowAtTheColumnsBottomDoesNotFit) {
  SetParagraphs({u"Text"});
  Reset();
  TdxBoxInfo info = InfoOf(*Format(0).GetItem(0));
  Rows.BeginParagraph(Para(0), true);
  EXPECT_EQ(Rows.CanFitCurrentRowToColumn(info), TdxCanFitCurrentRowToColumnResult::RowFitted);
  Rows.EnforceNextRowToStartFromNewPage();
  // The first row of an empty column stays: moving it on would find no more room.
  EXPECT_EQ(Rows.CanFitCurrentRowToColumn(info), TdxCanFitCurrentRowToColumnResult::RowFitted);
  // Any row in the column is enough to change the answer: the same box is now refused, since a
  // next page could offer more room.
  Rows.CurrentColumn()->GetRows().Add(new TdxRow());
  EXPECT_EQ(Rows.CanFitCurrentRowToColumn(info), TdxCanFitCurrentRowToColumnResult::PlainRowNotFitted);
}

TEST_F(RowsControllerTest, APageBreakOpeningAParagraphDropsItsSpacingBefore) {
  SetParagraphs({u"Text"});
  InModelUpdate(Model, [&] { Para(0).SetSpacingBefore(240); });
  Reset();
  Rows.BeginParagraph(Para(0), true);
  EXPECT_EQ(Rows.CurrentRow().SpaceBefore(), 240);
  // While a row is being built its top already lies below the spacing: 1000 + 240. Dropping the
  // spacing therefore moves the row back up to 1000.
  EXPECT_EQ(Rows.CurrentRow().Bounds().Top, 1240);
  Rows.ResetSpacingBefore();
  EXPECT_EQ(Rows.CurrentRow().SpaceBefore(), 0);
  EXPECT_EQ(Rows.CurrentRow().Bounds().Top, 1000);
  Rows.AddPageBreakBeforeRow();
  // The break cuts the column off at the current row's top, which leaves it no height.
  EXPECT_EQ(Rows.CurrentColumn()->Bounds().Bottom, 1000);
}

TEST_F(RowsControllerTest, ARestartKeepsTheRowsBeforeTheChangeAndTheirNumbers) {
  SetParagraphs({u"One", u"Two", u"Three"});
  // With a step of 1 every line's number is shown, so the restarted row can be checked for a plain
  // 2.
  InModelUpdate(Model, [&] { Section().LineNumbering().SetStep(1); });
  Reset();
  for (int32_t i = 0; i < 3; ++i) FormatParagraph(i);
  const int32_t secondTop = RowsOfColumn().GetItem(1)->Bounds().Top;
  TdxColumn& column = *Rows.CurrentColumn();
  Rows.SaveCurrentInfo();
  // Clears from the start of the second paragraph on, so of the three rows the first one remains.
  Rows.ClearInvalidatedContent(column, TdxDocumentModelPosition::FromParagraphStart(&Story(), 1), 1);
  ASSERT_EQ(column.GetRows().GetCount(), 1);
  Rows.RestartFormattingFromTheMiddleOfSection(Section(), &column);
  // Formatting resumes directly below the last row kept, not at the column's top.
  EXPECT_EQ(Rows.CurrentRow().Bounds().Top, column.GetRows().First()->Bounds().Bottom);
  FormatParagraph(1);
  ASSERT_EQ(column.GetRows().GetCount(), 2);
  EXPECT_EQ(column.GetRows().GetItem(1)->Bounds().Top, secondTop);
  // The count goes on from the kept row; a count begun afresh would give 1.
  EXPECT_EQ(column.GetRows().GetItem(1)->LineNumber(), 2);
}

TEST_F(RowsControllerTest, ASectionEndMovesTheRowToTheNextPage) {
  SetParagraphs({u"Only"});
  Reset();
  FormatParagraph(0);
  // The column is completed before the row moves on, and the row then opens at the top of an empty
  // column on a second page.
  Rows.CompleteCurrentColumnFormatting();
  Rows.MoveRowToNextPage();
  EXPECT_EQ(Pages.GetPageCount(), 2);
  EXPECT_EQ(Rows.CurrentRow().Bounds().Top, 1000);
  EXPECT_TRUE(Rows.CurrentColumn()->GetRows().IsEmpty());
}

// The row takes the object's height, or the anchor's font ascent for a small object (no
// descent: nothing sits on the line).
TEST_F(RowsControllerTest, AFloatingObjectMakesItsRowAsHighAsItself) {
  SetParagraphs({u"text"});
  TdxFloatingObjectAnchorRun* run = nullptr;
  // The anchor goes in front of the text, so box 0 is the object's and the last box comes from
  // behind it.
  InModelUpdate(Model, [&] { run = Story().InsertFloatingObjectAnchor(0); });
  const auto rowHeightWith = [&](int32_t AObjectHeight) {
    InModelUpdate(Model, [&] { run->GetFloatingObjectProperties().SetActualSize({100, AObjectHeight}); });
    Reset();
    TdxParagraphBoxCollection& boxes = Format(0);
    Rows.BeginParagraph(Para(0), true);
    Rows.UpdateCurrentRowHeightFromFloatingObject(*run, InfoOf(*boxes.GetItem(0)));
    return Rows.CurrentRow().GetHeight();
  };
  // The object's size is set in model units but row heights are in layout units, so the expected
  // height is converted.
  const int32_t tall = Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(2000);
  EXPECT_EQ(rowHeightWith(2000), tall);
  Reset();
  TdxParagraphBoxCollection& boxes = Format(0);
  Rows.BeginParagraph(Para(0), true);
  Rows.UpdateCurrentRowHeight(InfoOf(*boxes.GetItem(boxes.GetCount() - 1)));
  const int32_t text = Rows.CurrentRow().GetHeight();
  const int32_t small = rowHeightWith(1);
  EXPECT_GT(small, 1);
  // The ascent alone is less than a full text row, which has the descent as well, yet more than
  // the object's height of 1.
  EXPECT_LT(small, text);
}

}  // namespace
