/*
 * Checks commands that change the selection or the active story without a mouse point: select all,
 * deselect, shrink to start, select a field beside the caret, and enter or leave headers and text
 * boxes. A typical test builds paragraphs, formats them, selects, then executes a command and
 * reads the result back from the model. Formatting comes after the text, tables, fields or extra
 * stories are in place, because the commands run on a document that has been laid out. Several
 * commands can be switched off, by the selection or by the document's capabilities, so CanExecute
 * is checked next to what Execute does.
 */
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"

#include "SelectionManagerTestSupport.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

namespace velmo::test {
namespace {

class SelectionExtensionTest : public TSelectionCommandTest {
protected:
  TdxSelection& Selection() { return *Model().GetSelection(); }
};

TEST_F(SelectionExtensionTest, TheCommandsKeepTheirIdentifiersAndCaptions) {
  EXPECT_EQ(TdxSelectAllCommand::Id(), TzaDiveDizuCommandId::SelectAll);
  // The identifiers are compared as plain numbers too, so renumbering the enumeration fails here
  // even though the names still match.
  EXPECT_EQ(static_cast<int>(TdxSelectAllCommand::Id()), 34);
  EXPECT_EQ(TdxSelectAllCommand::GetMenuCaption(), u"Select &All");
  EXPECT_EQ(TdxSelectAllCommand::GetDescription(), u"Select entire document content.");
  EXPECT_EQ(TdxSelectAllCommand::GetImageName(), u"Actions\\SelectAll2.png");
  EXPECT_EQ(static_cast<int>(TdxDeselectAllCommand::Id()), 222);
  EXPECT_EQ(TdxDeselectAllCommand::GetMenuCaption(), u"Deselect All");
  EXPECT_EQ(TdxDeselectAllCommand::GetDescription(), u"Reset document selection.");
  EXPECT_EQ(static_cast<int>(TdxSelectUpperLevelObjectCommand::Id()), 306);
  // Entering a story and climbing out of it have no caption of their own: both give the internal
  // error text. The shrink command's caption is empty, and the field commands' texts are plain
  // identifiers.
  EXPECT_EQ(TdxChangeActivePieceTableCommand::GetMenuCaption(), u"An internal error occurred");
  EXPECT_EQ(TdxSelectUpperLevelObjectCommand(&Control).GetObjectMenuCaption(), u"An internal error occurred");
  EXPECT_EQ(TdxShrinkSelectionToStartCommand::GetMenuCaption(), u"");
  EXPECT_EQ(TdxSelectFieldNextToCaretCommand::GetMenuCaption(), u"SelectFieldNextToCaret");
  EXPECT_EQ(TdxSelectFieldPrevToCaretCommand::GetDescription(), u"SelectFieldPrevToCaretDescription");
}

TEST_F(SelectionExtensionTest, SelectAllTakesInTheFinalParagraphMark) {
  SetParagraphs({u"first", u"second"});
  FormatAndShow();
  Select(3, 3);
  TdxSelectAllCommand(&Control).Execute();
  const int32_t documentEnd = Story().GetDocumentEndLogPosition();
  EXPECT_EQ(Selection().GetStart(), 0);
  // The document's end is the position of the last paragraph mark, and the selection must reach
  // one past it. For "first" and "second" that mark is at 12, so the end is 13.
  EXPECT_EQ(Selection().GetEnd(), documentEnd + 1);
  EXPECT_EQ(Selection().GetItemCount(), 1);
}

TEST_F(SelectionExtensionTest, SelectAllOverATableSelectsItWholeAndClearsAMultiSelection) {
  SetParagraphs({u"before", u"", u"after"});
  InsertTable(Paragraph(1).GetLogPosition(), 2, 2);
  FormatAndShow();
  // The selection gets two separate ranges, 0..2 and 3..4. AddSelection takes over the second
  // item, so the pointer is not used after the move.
  Update([&] {
    Selection().SetInterval(0, 2);
    auto item = std::make_unique<TdxSelectionItem>(&Story());
    item->SetStart(3);
    item->SetEnd(4);
    Selection().AddSelection(std::move(item));
  });
  ASSERT_EQ(Selection().GetItemCount(), 2);
  TdxSelectAllCommand(&Control).Execute();
  EXPECT_EQ(Selection().GetItemCount(), 1);
  // The normalized ends are compared because the whole range matters here and not its direction.
  EXPECT_EQ(Selection().GetNormalizedStart(), 0);
  EXPECT_EQ(Selection().GetNormalizedEnd(), Story().GetDocumentEndLogPosition() + 1);
}

TEST_F(SelectionExtensionTest, DeselectAllPutsTheCaretAtTheStartOfTheActiveStory) {
  SetParagraphs({u"first", u"second"});
  FormatAndShow();
  Select(2, 9);
  TdxDeselectAllCommand(&Control).Execute();
  EXPECT_EQ(Selection().GetStart(), 0);
  EXPECT_EQ(Selection().GetEnd(), 0);
}

TEST_F(SelectionExtensionTest, ShrinkToStartCollapsesToTheLowerEndEitherWay) {
  SetParagraphs({u"first", u"second"});
  FormatAndShow();
  // The same range is selected forwards and backwards. Both must collapse to 2, the lower end, and
  // not to whichever end was set first.
  for (const auto& [start, end] : {std::pair{2, 9}, std::pair{9, 2}}) {
    Select(start, end);
    TdxShrinkSelectionToStartCommand(&Control).Execute();
    EXPECT_EQ(Selection().GetStart(), 2) << start << ".." << end;
    EXPECT_EQ(Selection().GetEnd(), 2) << start << ".." << end;
  }
}

// ---- fields beside the caret ----

class FieldBesideCaretTest : public SelectionExtensionTest {
protected:
  // "ab", a field with code "C" and, unless AEmptyResult, result "RS"; then "yz".
  void MakeField(bool AEmptyResult) {
    Update([&] {
      Story().InsertText(0, AEmptyResult ? u"abCyz" : u"abCRSyz");
      // The field is built over text already inserted: at position 2 it covers "C" alone, or the
      // three characters "CRS" of which the last two are the result.
      Field = AEmptyResult ? Story().CreateField(2, 1) : Story().CreateField(2, 3, 2);
      // Code view is off, so the result is what shows. With an empty result the field shows
      // nothing at all, which the last field test relies on.
      Field->SetIsCodeView(false);
    });
    FormatAndShow();
    // The field adds three positions of its own to its text, so the limits are read from its runs
    // and not counted by hand. With the result "RS" it covers 2..8, without a result 2..6, and
    // Last lies just behind the field.
    First = TdxDocumentModelPosition::FromRunStart(&Story(), Field->GetFirstRunIndex()).LogPosition();
    Last = TdxDocumentModelPosition::FromRunEnd(&Story(), Field->GetLastRunIndex()).LogPosition();
  }
  // These three hold usable values only after MakeField, so each test calls it first. The pointer
  // does not own the field.
  TdxField* Field = nullptr;
  int32_t First = 0;
  int32_t Last = 0;
};

TEST_F(FieldBesideCaretTest, DeleteBeforeAFieldSelectsTheWholeField) {
  MakeField(false);
  // The caret stands directly before the field. Running the command leaves the text alone and
  // selects the field from end to end.
  Select(First, First);
  TdxSelectFieldNextToCaretCommand command(&Control);
  ASSERT_TRUE(command.CanExecute());
  command.Execute();
  EXPECT_EQ(Selection().GetStart(), First);
  EXPECT_EQ(Selection().GetEnd(), Last);
}

TEST_F(FieldBesideCaretTest, BackspaceAfterAFieldSelectsTheWholeField) {
  MakeField(false);
  Select(Last, Last);
  TdxSelectFieldPrevToCaretCommand command(&Control);
  ASSERT_TRUE(command.CanExecute());
  command.Execute();
  EXPECT_EQ(Selection().GetStart(), First);
  EXPECT_EQ(Selection().GetEnd(), Last);
}

TEST_F(FieldBesideCaretTest, TheCommandsAreOnOnlyBesideAFieldAndWithAnEmptySelection) {
  MakeField(false);
  struct TCase {
    int32_t Start, End;
    bool Next, Prev;
  };
  // Each command looks to one side only: the caret before the field turns on the first, the caret
  // behind it the second. Positions 0 and 1 do not touch the field, and in the last case the field
  // is already selected, so the selection is not empty and both are off.
  for (const TCase& c : {TCase{First, First, true, false}, TCase{Last, Last, false, true}, TCase{0, 0, false, false},
                         TCase{1, 1, false, false}, TCase{First, Last, false, false}}) {
    Select(c.Start, c.End);
    TdxSelectFieldNextToCaretCommand next(&Control);
    TdxSelectFieldPrevToCaretCommand prev(&Control);
    EXPECT_EQ(next.CanExecute(), c.Next) << c.Start << ".." << c.End;
    EXPECT_EQ(prev.CanExecute(), c.Prev) << c.Start << ".." << c.End;
  }
}

TEST_F(FieldBesideCaretTest, BackspaceAfterAFieldWithAnEmptyResultSelectsTheVisibleNeighbours) {
  MakeField(true);  // a0 b1, the field 2..6 showing nothing, y6 z7
  ASSERT_EQ(First, 2);
  ASSERT_EQ(Last, 6);
  const TdxVisibleTextFilterBase& filter = Story().NavigationVisibleTextFilter();
  // Asked from the field's start, the filter answers with that same position 2 and not with the
  // "b" at 1.
  EXPECT_EQ(filter.GetPrevVisibleLogPosition(TdxPositionConverter::ToDocumentModelPosition(&Story(), First), false), 2);
  TdxSelectFieldPrevToCaretCommand backspace(&Control);
  TdxSelectFieldNextToCaretCommand del(&Control);
  struct TCase {
    TdxSelectFieldNextPrevToCaretCommand* Command;
    int32_t Caret;
  };
  // Both commands go through their common base type, so one table covers the two directions. They
  // are declared before the loop because the cases hold only pointers to them.
  for (const TCase& c : {TCase{&backspace, Last}, TCase{&del, First}}) {
    Select(c.Caret, c.Caret);
    ASSERT_TRUE(c.Command->CanExecute()) << c.Caret;
    c.Command->Execute();
    // The field and nothing of the text around it: "y" survives the Backspace.
    EXPECT_EQ(Selection().GetNormalizedStart(), First) << c.Caret;
    EXPECT_EQ(Selection().GetNormalizedEnd(), Last) << c.Caret;
  }
}

// ---- the active story ----

TEST_F(SelectionExtensionTest, EnteringAHeaderMakesItTheActiveStoryAndLeavingItReturnsToTheMainText) {
  SetParagraphs({u"body text"});
  TdxPieceTable& header = AddHeader(u"head line");
  FormatAndShow();
  Select(4, 4);
  TdxChangeActivePieceTableCommand enter(&Control, &header, &FirstSection(), 0);
  ASSERT_TRUE(enter.CanExecute());
  enter.Execute();
  // The addresses are compared, so it has to be this very header and not another story with equal
  // text.
  EXPECT_EQ(Model().GetActivePieceTable(), &header);
  EXPECT_EQ(enter.Section(), &FirstSection());

  // Climbing needs no target: from a header the command goes straight back to the main text.
  TdxSelectUpperLevelObjectCommand leave(&Control);
  ASSERT_TRUE(leave.CanExecute());
  leave.Execute();
  EXPECT_EQ(Model().GetActivePieceTable(), &Story());
}

TEST_F(SelectionExtensionTest, AHeaderIsEnteredOnlyWhereHeadersAndSectionsMayBeEdited) {
  SetParagraphs({u"body text"});
  TdxPieceTable& header = AddHeader(u"head line");
  FormatAndShow();
  TdxDocumentCapabilitiesOptions& capabilities = *Model().GetDocumentCapabilities();
  // Either capability is enough to block the header when it is disabled, so each is switched off
  // alone while the other keeps its default.
  for (const auto& [headers, sections, enabled] :
       {std::tuple{TdxDocumentCapability::Default, TdxDocumentCapability::Default, true},
        std::tuple{TdxDocumentCapability::Disabled, TdxDocumentCapability::Default, false},
        std::tuple{TdxDocumentCapability::Default, TdxDocumentCapability::Disabled, false}}) {
    capabilities.SetHeadersFooters(headers);
    capabilities.SetSections(sections);
    // A new command is made for each row of the table, so its state is worked out under the
    // capabilities just set.
    EXPECT_EQ(TdxChangeActivePieceTableCommand(&Control, &header, &FirstSection(), 0).CanExecute(), enabled);
  }
  capabilities.SetHeadersFooters(TdxDocumentCapability::Default);
  capabilities.SetSections(TdxDocumentCapability::Default);
}

TEST_F(SelectionExtensionTest, LeavingATextBoxSelectsTheBoxItselfAndThenTheTextAroundIt) {
  SetParagraphs({u"main text", u"more"});
  // The box is anchored at position 4, where it takes up one position of the main text. The
  // selection of length 1 checked after leaving is that position.
  TdxPieceTable& box = AddTextBox(4, u"boxed");
  FormatAndShow();
  TdxSelectUpperLevelObjectCommand inMain(&Control);
  EXPECT_FALSE(inMain.CanExecute());  // nothing to climb from in plain text

  TdxChangeActivePieceTableCommand enter(&Control, &box, &FirstSection(), -1);
  ASSERT_TRUE(enter.CanExecute());
  enter.Execute();
  EXPECT_EQ(Model().GetActivePieceTable(), &box);
  EXPECT_EQ(enter.Section(), &FirstSection());

  // From inside the box one climb does not go directly to a caret in the text. It makes the main
  // text active and selects the box as an object.
  TdxSelectUpperLevelObjectCommand leave(&Control);
  ASSERT_TRUE(leave.CanExecute());
  leave.Execute();
  EXPECT_EQ(Model().GetActivePieceTable(), &Story());
  EXPECT_EQ(Selection().GetNormalizedStart(), 4);
  EXPECT_EQ(Selection().GetLength(), 1);
  EXPECT_TRUE(Selection().IsFloatingObjectSelected());

  // Once more: the object's selection collapses before it.
  TdxSelectUpperLevelObjectCommand reset(&Control);
  ASSERT_TRUE(reset.CanExecute());
  reset.Execute();
  EXPECT_EQ(Selection().GetStart(), 4);
  EXPECT_EQ(Selection().GetEnd(), 4);
  // After the second climb only a caret in plain text is left, so the command is off again, as it
  // was at the start.
  EXPECT_FALSE(TdxSelectUpperLevelObjectCommand(&Control).CanExecute());
}

TEST_F(SelectionExtensionTest, ATextBoxIsEnteredOnlyWhileFloatingObjectsMayBeEdited) {
  SetParagraphs({u"main text"});
  TdxPieceTable& box = AddTextBox(0, u"boxed");
  FormatAndShow();
  TdxDocumentCapabilitiesOptions& capabilities = *Model().GetDocumentCapabilities();
  capabilities.SetFloatingObjects(TdxDocumentCapability::Disabled);
  // No section is passed for the text box. The last check shows that this is accepted, so it is
  // the capability alone that switches the command off here.
  EXPECT_FALSE(TdxChangeActivePieceTableCommand(&Control, &box, nullptr, -1).CanExecute());
  capabilities.SetFloatingObjects(TdxDocumentCapability::Default);
  EXPECT_TRUE(TdxChangeActivePieceTableCommand(&Control, &box, nullptr, -1).CanExecute());
}

TEST_F(SelectionExtensionTest, ReturningToTheMainTextPutsTheCaretAtTheStartOfTheCaretsPage) {
  // Eighty one-word paragraphs are meant to fill more than one page, and the assertion below stops
  // the test if they do not.
  SetParagraphs(std::vector<std::u16string>(80, u"body"));
  FormatAndShow();
  ASSERT_GE(View->DocumentLayout().Pages().GetCount(), 2);
  const TdxPage& second = *View->DocumentLayout().Pages().GetItem(1);
  const int32_t secondStart = second.GetFirstPosition(Story()).LogPosition();
  // Each paragraph takes five positions with its mark, so 7 into the page is in its second
  // paragraph. The caret must therefore really move to reach the page's start.
  Select(secondStart + 7, secondStart + 9);
  TdxChangeActivePieceTableCommand back(&Control, &Story(), &FirstSection(), 1);
  ASSERT_TRUE(back.CanExecute());
  back.Execute();
  EXPECT_EQ(back.Section(), nullptr);  // the main text needs none
  // The page index 1 given to the command decides the target. The caret goes to the start of that
  // page and not to the start of the document.
  EXPECT_EQ(Selection().GetStart(), secondStart);
  EXPECT_EQ(Selection().GetEnd(), secondStart);
  EXPECT_EQ(View->CaretPosition().PreferredPageIndex(), 1);
}

}  // namespace
}  // namespace velmo::test
