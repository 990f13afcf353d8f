/*
 * Lays out text box stories and the main story through the document printers and checks where the
 * text lands and which height is reported. The fixture anchors a text box in the main story and
 * returns the box's own story. Tests then either format the whole document and look into the box's
 * layout, or run a printer or formatting controller on a story directly. A printer needs its
 * column location and size before Format, and the measurer is shared, so its current story matters
 * between steps.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"

#include "layout/TestDocumentFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

class DocumentPrinterTest : public TDocumentFormattingTest {
protected:
  // A text box of 3 x 2 in at the left margin, anchored at the start of the main story.
  TdxPieceTable& TextBox(const std::u16string& AText) {
    TdxPieceTable* story = nullptr;
    Update([&] {
      TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(0);
      TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
      anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, textBox));
      TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
      properties.SetActualSize({4320, 2880});
      properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Margin);
      story = static_cast<TdxPieceTable*>(textBox.PieceTable());
      // An empty text leaves the new story as it was created, which the zero height case depends
      // on.
      if (!AText.empty()) story->InsertText(0, AText);
    });
    return *story;
  }
  // Expected heights go through the model's own converter, so the tests do not depend on the
  // layout unit in use.
  int32_t Twips(int32_t AValue) { return Model.ToDocumentLayoutUnitConverter().ToLayoutUnits(AValue); }
};

TEST_F(DocumentPrinterTest, ATextBoxStoryIsLaidOutIntoTheContentBoundsOfItsBox) {
  SetParagraphs({u"main text"});
  TdxPieceTable& story = TextBox(u"inside the box");
  FormatAll();
  const TdxFloatingObjectBox& box = *Pages().First()->GetInnerFloatingObjects()->First();
  ASSERT_NE(box.DocumentLayout(), nullptr);
  const TdxPage& page = *box.DocumentLayout()->Pages().First();
  EXPECT_EQ(box.DocumentLayout()->Pages().GetCount(), 1);
  const TdxColumn& column = *page.Areas().First()->Columns().First();
  // The column starts at the content corner of the box and not at 0, 0: the inner layout uses the
  // same coordinates as the page that holds the box.
  EXPECT_EQ(column.Bounds().Left, box.ContentBounds().Left);
  EXPECT_EQ(column.Bounds().Top, box.ContentBounds().Top);
  EXPECT_EQ(column.Bounds().Width(), box.ContentBounds().Width());
  const TdxRow& row = *column.GetRows().First();
  EXPECT_EQ(row.Boxes().First()->Bounds().Left, box.ContentBounds().Left);
  EXPECT_EQ(row.Boxes().First()->GetRun(story)->GetPieceTable(), &story);
  // The measurer works on one current story at a time, so laying out the box must leave it on the
  // main story again.
  EXPECT_EQ(Measurer.PieceTable(), &Story());
}

TEST_F(DocumentPrinterTest, AnEmptyStoryNeedsNoHeightAndThreeRowsNeedThreeRows) {
  TdxPieceTable& story = TextBox(u"");
  TdxContentTypeBase& content = *story.ContentType();
  TdxTextBoxFloatingObjectContentPrinter empty(content, Measurer, nullptr);
  empty.SetColumnLocation({100, 200});
  empty.SetColumnSize({Twips(4320), TdxSimpleDocumentPrinter::UnlimitedHeight});
  empty.Format();
  // The height is 0 even though the column starts at 200, so an empty story does not report its
  // column's top.
  EXPECT_EQ(empty.GetEffectiveHeight(), 0);
  Update([&] {
    story.InsertPlainText(0, u"one\rtwo\rthree");
    for (int32_t i = 0; i < 3; ++i) {
      TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(i);
      // Exact line spacing of 240 with no space before or after makes each of the three rows
      // exactly Twips(240) high, whatever the font.
      paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
      paragraph.SetLineSpacing(240);
      paragraph.SetSpacingBefore(0);
      paragraph.SetSpacingAfter(0);
    }
  });
  TdxTextBoxFloatingObjectContentPrinter printer(content, Measurer, nullptr);
  printer.SetColumnLocation({100, 200});
  printer.SetColumnSize({Twips(4320), TdxSimpleDocumentPrinter::UnlimitedHeight});
  EXPECT_EQ(printer.Format(), 3 * Twips(240));
  // Format returns the height used, counted from the top of the column, while GetEffectiveHeight
  // returns the bottom edge and so includes the column's top of 200.
  EXPECT_EQ(printer.GetEffectiveHeight(), 200 + 3 * Twips(240));
  EXPECT_EQ(printer.GetColumns()->GetCount(), 1);
  // With a height limit of one row, the three-row text reports one row.
  EXPECT_EQ(printer.Format(Twips(240)), Twips(240));
}

TEST_F(DocumentPrinterTest, SettingTheSameColumnSizeAgainKeepsTheLayout) {
  TdxPieceTable& story = TextBox(u"text");
  // The controller is driven here without a printer, so the test itself points the measurer at the
  // story and puts it back at the end.
  Measurer.SetPieceTable(&story);
  TdxTextBoxDocumentPrinterFormattingController controller(Layout, story, {0, 0}, {1000, 1000});
  TdxDocumentFormatter formatter(controller);
  while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
  }
  // Looks the column up from the layout each time instead of keeping a pointer to it across the
  // size changes.
  auto rowCount = [this] { return Layout.Pages().First()->Areas().First()->Columns().First()->GetRows().GetCount(); };
  ASSERT_EQ(rowCount(), 1);
  controller.SetColumnSize({1000, 1000});
  controller.SetColumnLocation({0, 0});
  EXPECT_EQ(rowCount(), 1);
  // A size that differs drops the rows already laid out and gives the column its new width. The
  // text would have to be formatted again after this.
  controller.SetColumnSize({2000, 1000});
  EXPECT_EQ(controller.ColumnSize(), (TdxSize{2000, 1000}));
  EXPECT_EQ(rowCount(), 0);
  EXPECT_EQ(Layout.Pages().First()->Areas().First()->Columns().First()->Bounds().Width(), 2000);
  Measurer.SetPieceTable(&Story());
}

}  // namespace

namespace {

// The main story laid out by the simple printer with the test's measurer.
class TMainStoryPrinter : public TdxSimpleDocumentPrinter {
public:
  TMainStoryPrinter(TdxDocumentModel& AModel, TdxBoxMeasurer& AMeasurer)
      : TdxSimpleDocumentPrinter(AModel), FMeasurer(AMeasurer) {}

protected:
  TdxBoxMeasurer& CreateMeasurer() override { return FMeasurer; }

private:
  // Just a reference: the measurer belongs to the fixture and has to outlive the printer.
  TdxBoxMeasurer& FMeasurer;
};

TEST_F(DocumentPrinterTest, AFloatingObjectBelowTheLastRowMakesTheHeightItsBottom) {
  SetParagraphs({u"x"});
  Update([&] {
    TdxFloatingObjectAnchorRun& anchor = *Story().InsertFloatingObjectAnchor(0);
    TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
    // Two inches high beside a single line of text, so the object reaches well below the row.
    properties.SetActualSize({1440, 2880});
    properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square);
  });
  TMainStoryPrinter printer(Model, Measurer);
  printer.SetColumnLocation({100, 200});
  printer.SetColumnSize({Twips(4320), TdxSimpleDocumentPrinter::UnlimitedHeight});
  printer.Format();
  const TdxPage& page = *printer.GetPages()->First();
  ASSERT_FALSE(page.GetInnerFloatingObjects() == nullptr || page.GetInnerFloatingObjects()->IsEmpty());
  const int32_t bottom = page.GetInnerFloatingObjects()->First()->ExtendedBounds().Bottom;
  const TdxRow& row = *printer.GetColumns()->Last()->GetRows().Last();
  // Secures the premise: if the row ended lower than the object, the height check below would
  // prove nothing about objects.
  ASSERT_GT(bottom, row.Bounds().Bottom);
  EXPECT_EQ(printer.GetEffectiveHeight(), bottom);
}

}  // namespace
