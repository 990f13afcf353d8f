// The text of a table cell takes what its paragraph style leaves open from the table
// style, the part for the cell's row and column first.

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include "TestFullDocumentModel.h"
#include "TestTableStructureFixture.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

using A = TzaDiveDizuParagraphAlignment;

// Works on a full document model, because merged text formatting needs the story, the table, its
// style and the undo history together. The helpers reach a cell's text through its first paragraph
// and that paragraph's first run.
class TableStyleFormattingTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  // "a" to "d" in a 2 × 2 table styled with a bold, centred header row over a right-aligned style.
  TdxTable& MakeStyledTable() {
    // The table is created inside the update but returned after it, so a pointer outside the
    // lambda carries it across.
    TdxTable* table = nullptr;
    InModelUpdate(Model, [&] {
      // Five paragraphs: "x" stays outside as the unstyled counterpart, and the four from index 1
      // on become the cells.
      Story().InsertPlainText(0, u"x\r\na\r\nb\r\nc\r\nd");
      table = Story().ConvertParagraphsToTable(1, 2, 2);
      auto style = std::make_unique<TdxTableStyle>(&Model, u"Report", nullptr);
      // Taken before the move below, which hands over ownership but leaves the style object where
      // it is, so the reference remains usable.
      TdxTableStyle& report = *style;
      const int32_t index = Model.GetTableStyles()->AddNewStyle(std::move(style));
      report.ParagraphProperties().SetAlignment(A::Right);
      report.ConditionalStyleProperties().AddStyle(
          std::make_unique<TdxTableConditionalStyle>(report, TdxConditionalType::FirstRow));
      // The part was moved into the collection, so it is fetched from there to be filled in.
      TdxTableConditionalStyle& header = *report.ConditionalStyleProperties().GetItem(TdxConditionalType::FirstRow);
      header.CharacterProperties().SetFontBold(true);
      header.ParagraphProperties().SetAlignment(A::Center);
      table->SetStyleIndex(index);
      TzaDiveDizuTableLookTypes look;
      // The header part applies only while the table look includes the first row. Without this
      // flag the top cells would show the style's plain right alignment.
      look.Include(TzaDiveDizuTableLookType::ApplyFirstRow);
      table->Properties().SetTableLook(look);
    });
    return *table;
  }
  TdxSimpleParagraph& CellParagraph(TdxTable& ATable, int32_t ARow, int32_t ACell) {
    const TdxTableCell& cell = *ATable.Rows().GetItem(ARow)->Cells().GetItem(ACell);
    return *Story().GetParagraphs()->GetItem(cell.StartParagraphIndex());
  }
  // Reads the merged formatting, after paragraph style and table style have had their say, and
  // judges by the first run alone.
  bool Bold(const TdxSimpleParagraph& AParagraph) {
    return Story().GetRuns()->GetItem(AParagraph.GetFirstRunIndex())->GetMergedCharacterFormatting().GetFontBold();
  }

  TTestFullDocumentModel Model;
  TTestServerOwner Server;
};

TEST_F(TableStyleFormattingTest, TheHeaderRowsTextIsBoldAndCentredAndTheRestTakesTheStylesOwn) {
  TdxTable& table = MakeStyledTable();
  // The rows are checked side by side: row 0 takes the header part, while row 1 falls back to the
  // style's own right alignment and has no bold to take.
  for (const int32_t cell : {0, 1}) {
    EXPECT_TRUE(Bold(CellParagraph(table, 0, cell))) << cell;
    EXPECT_EQ(CellParagraph(table, 0, cell).GetAlignment(), A::Center) << cell;
    EXPECT_FALSE(Bold(CellParagraph(table, 1, cell))) << cell;
    EXPECT_EQ(CellParagraph(table, 1, cell).GetAlignment(), A::Right) << cell;
  }
  // Outside the table nothing of the style applies.
  const TdxSimpleParagraph& outside = *Story().GetParagraphs()->GetItem(0);
  EXPECT_FALSE(Bold(outside));
  EXPECT_EQ(outside.GetAlignment(), A::Left);
}

TEST_F(TableStyleFormattingTest, TheParagraphsOwnFormattingWinsOverTheTableStyle) {
  TdxTable& table = MakeStyledTable();
  TdxSimpleParagraph& header = CellParagraph(table, 0, 0);
  InModelUpdate(Model, [&] {
    // Bold is set to false here, not left open. A value given by the text itself counts even when
    // it switches something off.
    Story().GetRuns()->GetItem(header.GetFirstRunIndex())->GetCharacterProperties()->SetFontBold(false);
    header.SetAlignment(A::Justify);
  });
  EXPECT_FALSE(Bold(header));
  EXPECT_EQ(header.GetAlignment(), A::Justify);
}

// A style given to a table whose text was already formatted reaches that text.
TEST_F(TableStyleFormattingTest, AStyleGivenLaterReachesTextFormattedBefore) {
  TdxTable& table = MakeStyledTable();
  // Kept so that the same style can be given back after the table has been on style 0.
  const int32_t styled = table.StyleIndex();
  InModelUpdate(Model, [&] { table.SetStyleIndex(0); });
  // Reading the formatting between the two changes matters: the final checks then show that a
  // result worked out under style 0 is not kept.
  EXPECT_FALSE(Bold(CellParagraph(table, 0, 0)));
  // States only that the alignment is no longer the report style's, not what style 0 gives
  // instead.
  EXPECT_NE(CellParagraph(table, 1, 0).GetAlignment(), A::Right);
  InModelUpdate(Model, [&] { table.SetStyleIndex(styled); });
  EXPECT_TRUE(Bold(CellParagraph(table, 0, 0)));
  EXPECT_EQ(CellParagraph(table, 1, 0).GetAlignment(), A::Right);
}

// The table look decides which parts apply: the text follows a toggle at once, and its undo.
TEST_F(TableStyleFormattingTest, TurningTheHeaderRowOffAndUndoingItReachTheText) {
  TdxTable& table = MakeStyledTable();
  ASSERT_TRUE(Bold(CellParagraph(table, 0, 0)));
  // An empty look set on the table itself. The part stays in the style but stops applying, so
  // alignment falls back from centred to right.
  InModelUpdate(Model, [&] { table.Properties().SetTableLook({}); });
  for (const int32_t cell : {0, 1}) {
    EXPECT_FALSE(Bold(CellParagraph(table, 0, cell))) << cell;
    EXPECT_EQ(CellParagraph(table, 0, cell).GetAlignment(), A::Right) << cell;
  }
  Model.History()->Undo();
  for (const int32_t cell : {0, 1}) {
    EXPECT_TRUE(Bold(CellParagraph(table, 0, cell))) << cell;
    EXPECT_EQ(CellParagraph(table, 0, cell).GetAlignment(), A::Center) << cell;
  }
  Model.History()->Redo();
  EXPECT_FALSE(Bold(CellParagraph(table, 0, 0)));
}

// Adding a part is one undoable change with the properties given to it.
TEST_F(TableStyleFormattingTest, UndoingTheAdditionOfAPartTakesItOutAndRedoPutsItBack) {
  TdxTable& table = MakeStyledTable();
  TdxTableStyle& report = *table.GetTableStyle();
  InModelUpdate(Model, [&] {
    // The style has no last-row part yet, so GetStyleSafe adds one. Adding it and making it italic
    // share an update and thus a single undo step.
    TdxTableConditionalStyle& total = report.ConditionalStyleProperties().GetStyleSafe(TdxConditionalType::LastRow);
    total.CharacterProperties().SetFontItalic(true);
  });
  // Starts from the current look, so the first-row flag is kept beside the new one.
  TzaDiveDizuTableLookTypes look = table.GetTableLook();
  look.Include(TzaDiveDizuTableLookType::ApplyLastRow);
  InModelUpdate(Model, [&] { table.Properties().SetTableLook(look); });
  // Looks up the paragraph and its run on each call, so the answer after an undo or redo comes
  // from the document as it then stands.
  const auto italic = [&] {
    const TdxSimpleParagraph& paragraph = CellParagraph(table, 1, 0);
    return Story().GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetMergedCharacterFormatting().GetFontItalic();
  };
  ASSERT_TRUE(italic());
  Model.History()->Undo();  // the look
  Model.History()->Undo();  // the part
  EXPECT_FALSE(report.ConditionalStyleProperties().ContainsStyle(TdxConditionalType::LastRow));
  EXPECT_TRUE(report.ConditionalStyleProperties().ContainsStyle(TdxConditionalType::FirstRow));
  // Redo runs in the opposite order: the part comes back first, then the look that makes it apply.
  Model.History()->Redo();
  Model.History()->Redo();
  ASSERT_TRUE(report.ConditionalStyleProperties().ContainsStyle(TdxConditionalType::LastRow));
  EXPECT_TRUE(report.ConditionalStyleProperties().GetItem(TdxConditionalType::LastRow)->CharacterProperties().GetFontItalic());
  EXPECT_TRUE(italic());
}

// A table that takes its look from its style follows a change of the style's look.
TEST_F(TableStyleFormattingTest, ALookTheStyleGivesReachesTheTextWhenItChanges) {
  TdxTable& table = MakeStyledTable();
  TdxTableStyle& report = *table.GetTableStyle();
  InModelUpdate(Model, [&] {
    // The style receives the look the table had, and the table gives up its own in the same
    // update. If the table kept its look, the style's change further down would not reach the
    // text.
    report.TableProperties().SetTableLook({TzaDiveDizuTableLookType::ApplyFirstRow});
    table.Properties().ResetUse(TdxTablePropertiesOptions::MaskUseTableLook);
  });
  ASSERT_TRUE(Bold(CellParagraph(table, 0, 0)));
  InModelUpdate(Model, [&] { report.TableProperties().SetTableLook({}); });
  EXPECT_FALSE(Bold(CellParagraph(table, 0, 0)));
  EXPECT_EQ(CellParagraph(table, 0, 0).GetAlignment(), A::Right);
  Model.History()->Undo();
  EXPECT_TRUE(Bold(CellParagraph(table, 0, 0)));
  EXPECT_EQ(CellParagraph(table, 0, 0).GetAlignment(), A::Center);
}

// The text a change of the style's look reformats is laid out again as for any change of the style.
TEST_F(TableStyleFormattingTest, AChangeOfTheStylesLookReportsTheActionsOfAStyleChange) {
  TdxTable& table = MakeStyledTable();
  TdxTableStyle& report = *table.GetTableStyle();
  using Act = TdxDocumentModelChangeAction;
  // The table keeps a look of its own in this test; a change of the style's look must report these
  // actions even so.
  const TdxDocumentModelChangeActions styleChange{Act::Redraw, Act::ResetPrimaryLayout, Act::ResetSecondaryLayout,
                                                  Act::ResetSelectionLayout, Act::ResetRuler};
  TdxDocumentModelChangeActions reported;
  // The handler writes to a local variable by reference, while the model outlives this function,
  // so it has to be removed before the test returns.
  const auto token = Model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    reported = static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  });
  InModelUpdate(Model, [&] { report.TableProperties().SetTableLook({TzaDiveDizuTableLookType::ApplyFirstRow}); });
  // Masking lets an update report further actions and requires just that none of these is absent.
  EXPECT_EQ(reported & styleChange, styleChange);
  // Cleared so that the result of the first update cannot satisfy the check made after the undo.
  reported = {};
  Model.History()->Undo();
  EXPECT_EQ(reported & styleChange, styleChange);
  Model.OnEndDocumentUpdate().Remove(token);
}

}  // namespace
