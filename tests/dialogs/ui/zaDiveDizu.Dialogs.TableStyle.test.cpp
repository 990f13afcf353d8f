/*
 * Checks which style the table style command hands to its dialog, and how undo and redo treat the
 * area formatting that the dialog's controller adds. The first fixture answers the form-showing
 * event itself, so no form opens and a test sees just the style in the event's parameters. The
 * second drives the controller without a form and compares the merged formatting in the model with
 * the boxes of the layout. Both wait for the layout after building their tables, and the second
 * waits again at each reading.
 */
#include "dialogs/zaDiveDizu.Dialogs.TableStyle.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <vector>

namespace velmo::test {
namespace {

class TableStyleCommandTest : public TCustomControlTest {
protected:
  // Two tables, each of its own style, and a paragraph after them.
  void SetTwoTables() {
    SetText(u"x\r\ny\r\nz");
    InUpdate(Model(), [&] {
      // The table further back goes in first: position 2 is the start of "y", and a table inserted
      // at 0 beforehand would have moved it.
      FSecond = MainStory().InsertTable(2, 1, 2);
      FFirst = MainStory().InsertTable(0, 1, 2);
    });
    FStyleA = AddStyle(u"Style A");
    FStyleB = AddStyle(u"Style B");
    InUpdate(Model(), [&] {
      // Both tables start in Style A, so Style B has no table until a test moves FSecond to it.
      FFirst->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style A"));
      FSecond->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style A"));
    });
    Control->WaitForPrimaryLayoutComplete();
  }
  // The collection takes ownership of the style; the pointer returned is borrowed from it and
  // found through the index AddNewStyle gives.
  TdxTableStyle* AddStyle(const TdxString& AName) {
    const int32_t index = Model().GetTableStyles()->AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), AName));
    return static_cast<TdxTableStyle*>(Model().GetTableStyles()->GetItem(index));
  }
  const TdxTableCell& FirstCell(const TdxTable& ATable) const { return *ATable.Rows().GetItem(0)->Cells().GetItem(0); }
  const TdxTableCell& LastCell(const TdxTable& ATable) const {
    const TdxTableRow& row = *ATable.Rows().GetItem(ATable.Rows().Count() - 1);
    return *row.Cells().GetItem(row.Cells().Count() - 1);
  }
  int32_t Start(const TdxTable& ATable) const {
    return MainStory().GetParagraphs()->GetItem(FirstCell(ATable).StartParagraphIndex())->GetLogPosition();
  }
  int32_t End(const TdxTable& ATable) const {
    // The end position of the last paragraph in the last cell still belongs to the table, which is
    // why the tests add 1 to put the caret behind it.
    return MainStory().GetParagraphs()->GetItem(LastCell(ATable).EndParagraphIndex())->GetEndLogPosition();
  }
  // The styles the dialog was asked for, the host handling the event.
  std::vector<TdxTableStyle*> Requests(TdxTableStyle* AGiven = nullptr) {
    std::vector<TdxTableStyle*> result;
    // Marking the event as handled keeps the form from opening. A command that asks for no dialog
    // never raises the event, so the result is then empty.
    Control->OnTableStyleFormShowing = [&](void*, TdxTableStyleFormShowingEventArgs& AArgs) {
      result.push_back(AArgs.ControllerParameters().Values);
      AArgs.SetHandled(true);
    };
    TdxShowTableStyleFormCommand(Control, AGiven).Execute();
    return result;
  }

  TdxTable* FFirst = nullptr;
  TdxTable* FSecond = nullptr;
  TdxTableStyle* FStyleA = nullptr;
  TdxTableStyle* FStyleB = nullptr;
};

TEST_F(TableStyleCommandTest, ItSharesTheEditStyleIdentifierAndTexts) {
  EXPECT_EQ(TdxShowTableStyleFormCommand::Id(), TzaDiveDizuCommandId::ShowEditStyleForm);
  EXPECT_EQ(TdxShowTableStyleFormCommand::GetMenuCaption(), u"Modify Style...");
  EXPECT_EQ(TdxShowTableStyleFormCommand::GetDescription(), u"Show the Edit Style dialog box.");
  EXPECT_TRUE(TdxShowTableStyleFormCommand(Control).GetShowsModalDialog());
}

TEST_F(TableStyleCommandTest, TheDialogGetsTheStyleOfTheTablesAtTheSelection) {
  SetTwoTables();
  Select(Start(*FFirst), Start(*FFirst));
  EXPECT_EQ(Requests(), std::vector<TdxTableStyle*>{FStyleA});
  // Both tables share Style A here, so a difference in style cannot be what stops the request.
  Select(Start(*FFirst), End(*FSecond));  // the paragraph between lies outside any table
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TableStyleCommandTest, TablesOfDifferentStylesOrNoTableShowNothing) {
  SetTwoTables();
  InUpdate(Model(), [&] { FSecond->SetStyleIndex(Model().GetTableStyles()->GetStyleIndexByName(u"Style B")); });
  // The selection covers FFirst alone, so the other style of FSecond does not matter.
  Select(Start(*FFirst), End(*FFirst));
  EXPECT_EQ(Requests(), std::vector<TdxTableStyle*>{FStyleA});
  const int32_t after = End(*FSecond) + 1;
  Select(after, after);
  EXPECT_TRUE(Requests().empty());
}

TEST_F(TableStyleCommandTest, AGivenStyleIsShownWhateverTheSelection) {
  SetTwoTables();
  const int32_t after = End(*FSecond) + 1;
  Select(after, after);
  // The caret is outside the tables and neither table uses Style B, so the style can only come
  // from the command's argument.
  EXPECT_EQ(Requests(FStyleB), std::vector<TdxTableStyle*>{FStyleB});
}

TEST_F(TableStyleCommandTest, TheTableStyleCapabilityEnablesAndHidesIt) {
  struct TCase {
    TdxDocumentCapability Capability;
    bool Enabled, Visible;
  };
  // Disabled greys the command but leaves it on show; Hidden takes away both.
  const TCase cases[] = {{TdxDocumentCapability::Default, true, true},
                         {TdxDocumentCapability::Disabled, false, true},
                         {TdxDocumentCapability::Hidden, false, false}};
  for (const TCase& c : cases) {
    Model().GetDocumentCapabilities()->SetTableStyle(c.Capability);
    TdxShowTableStyleFormCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    EXPECT_EQ(state->GetEnabled(), c.Enabled) << static_cast<int>(c.Capability);
    EXPECT_EQ(state->GetVisible(), c.Visible) << static_cast<int>(c.Capability);
  }
}

// A 2 x 2 table of the style "Report" whose header row the table look shows.
class TableStyleUndoTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    // Five paragraphs: "x" stays in front as plain text, and the four from paragraph 1 on fill the
    // table row by row, two "Head" cells above two "Body" cells.
    SetText(u"x\r\nHead\r\nHead\r\nBody\r\nBody");
    const int32_t index =
        Model().GetTableStyles()->AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), u"Report"));
    Report = Model().GetTableStyles()->GetItem(index);
    InUpdate(Model(), [&] {
      Table = MainStory().ConvertParagraphsToTable(1, 2, 2);
      Table->SetStyleIndex(index);
      // The style's first-row area takes effect only while the table look asks for it; without
      // this flag bold in the header area would not reach the text.
      Table->Properties().SetTableLook({TzaDiveDizuTableLookType::ApplyFirstRow});
    });
    Control->WaitForPrimaryLayoutComplete();
  }
  TdxParagraph& CellParagraph(int32_t ARow) const {
    const TdxTableCell& cell = *Table->Rows().GetItem(ARow)->Cells().GetItem(0);
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(cell.StartParagraphIndex()));
  }
  // What the text of the row's first cell shows: its merged boldness, and the font and
  // width of its first box once laid out.
  struct TShown {
    bool MergedBold;
    bool BoxBold;
    int32_t BoxWidth;
    // The comparison takes in the box width, so a state counts as restored only when the text was
    // also measured again in the old font.
    bool operator==(const TShown&) const = default;
  };
  TShown Shown(int32_t ARow) {
    Control->WaitForPrimaryLayoutComplete();
    ProcessEvents();
    TdxParagraph& paragraph = CellParagraph(ARow);
    const bool merged =
        MainStory().GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetMergedCharacterFormatting().GetFontBold();
    TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(paragraph);
    // With no box there is nothing to read. The helper returns a value, where a fatal ASSERT is
    // not allowed, so it records the failure and gives a plain result.
    if (boxes.GetCount() == 0) {
      ADD_FAILURE() << "row " << ARow << " is not laid out";
      return {merged, false, 0};
    }
    const TdxBox& box = *boxes.GetItem(0);
    return {merged, box.GetFontInfo(MainStory()).Bold(), box.Bounds().Width()};
  }
  // The header row's font made bold through the dialog's controller, then OK.
  void MakeTheHeaderBold() {
    // Declared before the controller, which works on it by reference, so that it is destroyed
    // after the controller.
    TdxSimpleDiveDizuControl preview;
    TdxTableStyleFormControllerParameters parameters(Control, Report);
    TdxTableStyleFormController controller(preview, parameters);
    // The order matters: the working copy is filled first, then the area is chosen, because the
    // bold change goes to the area current at that moment. ApplyChanges writes the result to the
    // document.
    controller.FillTempDiveDizu();
    controller.SetConditionalStyleType(TdxConditionalTableArea::FirstRow);
    controller.ChangeConditionalCurrentFontBoldValue(true);
    controller.ApplyChanges();
  }
  TdxDocumentHistory& History() const { return *Model().History(); }

  TdxTableStyle* Report = nullptr;
  TdxTable* Table = nullptr;
};

TEST_F(TableStyleUndoTest, UndoTakesOutTheAreaTheDialogAddedAndRedoBringsItBack) {
  // Both rows are read before the edit: the header to compare with after undo, the body to show
  // that it is not touched.
  const TShown plain = Shown(0);
  const TShown body = Shown(1);
  ASSERT_FALSE(plain.MergedBold);
  const int32_t steps = History().GetCount();
  MakeTheHeaderBold();
  EXPECT_EQ(History().GetCount(), steps + 1);
  const TShown bold = Shown(0);
  EXPECT_TRUE(bold.MergedBold);
  EXPECT_TRUE(bold.BoxBold);
  EXPECT_EQ(Shown(1), body) << "the body row has no part";

  History().Undo();
  // Undo must remove the area itself and not just clear its bold, so the style has no areas left
  // and the mask for the header's first cell is 0.
  EXPECT_FALSE(Report->HasConditionalStyleProperties());
  EXPECT_EQ(Report->GetConditionalPropertiesMask(TdxConditionalRowType::FirstRow, TdxConditionalColumnType::FirstColumn), 0);
  EXPECT_EQ(Shown(0), plain);

  History().Redo();
  ASSERT_TRUE(Report->ConditionalStyleProperties().ContainsStyle(TdxConditionalTableArea::FirstRow));
  EXPECT_TRUE(
      Report->ConditionalStyleProperties().GetItem(TdxConditionalTableArea::FirstRow)->CharacterProperties().GetFontBold());
  EXPECT_EQ(Shown(0), bold);
}

// The areas another edit left stand as they were, with their properties.
TEST_F(TableStyleUndoTest, UndoKeepsTheAreasThatWereThere) {
  InUpdate(Model(), [&] {
    // Report has no areas yet, so GetStyleSafe makes the last-row area here, before the dialog's
    // step.
    Report->ConditionalStyleProperties().GetStyleSafe(TdxConditionalTableArea::LastRow).CharacterProperties().SetFontItalic(true);
  });
  TdxTableConditionalStyle* total = Report->ConditionalStyleProperties().GetItem(TdxConditionalTableArea::LastRow);
  MakeTheHeaderBold();
  History().Undo();
  EXPECT_FALSE(Report->ConditionalStyleProperties().ContainsStyle(TdxConditionalTableArea::FirstRow));
  // The pointer is compared, so undo must keep the same object and not put an equal one in its
  // place.
  ASSERT_EQ(Report->ConditionalStyleProperties().GetItem(TdxConditionalTableArea::LastRow), total);
  EXPECT_TRUE(total->CharacterProperties().GetFontItalic());
  EXPECT_FALSE(Shown(0).MergedBold);
}

// Header row off: the first row's text loses the header's formatting at once; undo brings it back.
TEST_F(TableStyleUndoTest, TurningTheHeaderRowOffReachesTheTextAndTheLayout) {
  const TShown plain = Shown(0);
  MakeTheHeaderBold();
  const TShown bold = Shown(0);
  ASSERT_TRUE(bold.BoxBold);
  // An empty look drops the first-row flag while the style keeps its bold area, so only the link
  // between table and style changes.
  InUpdate(Model(), [&] { Table->Properties().SetTableLook({}); });
  EXPECT_EQ(Shown(0), plain);
  // This takes back the look alone; the bold made in the step before it stays in force.
  History().Undo();
  EXPECT_EQ(Shown(0), bold);
}

}  // namespace
}  // namespace velmo::test
