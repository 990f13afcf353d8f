/*
 * Tests the commands that open the editor's dialogs: their texts and images, when they are enabled
 * or visible, which values they offer and what a confirmed answer changes. A test that executes a
 * command first installs a handler for the form's showing event on the control. The handler reads
 * or edits the controller parameters and marks the event handled, so that no window opens. If it
 * also sets the result to mrOk, the command applies the edited values to the selection; otherwise
 * they are dropped. Expected numbers depend on character positions in short texts, so a changed
 * text needs its selections changed too.
 */
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Exceptions.h"
#include "view/TestDiveDizuViewFixture.h"

#include <QTest>
#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using Id = TzaDiveDizuCommandId;
using O = TzaDiveDizuUsedParagraphFormattingOption;

class DialogCommandsTest : public TCustomControlTest {
protected:
  // Two paragraphs, both selected.
  void SetTwoParagraphs() {
    SetText(u"First\r\nSecond");
    ASSERT_EQ(MainStory().GetParagraphCount(), 2);
    // Ends in the second paragraph, so that commands see both as selected.
    Select(0, MainStory().GetParagraphs()->GetItem(1)->GetEndLogPosition());
  }
  TdxParagraph& ParagraphAt(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(AIndex));
  }
  // Asks a fresh command for its state without executing it, so every call reflects the control's
  // current settings. The returned state stays usable after the command is gone.
  template <class TCommand>
  TdxCommandUIStateReference StateOf() {
    TCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state;
  }
  // "aaa" » "bbb" » "ccc", sections with left margins 1000, 2000 and 3000.
  void SetThreeSections() {
    SetText(u"aaabbbccc");
    InUpdate(Model(), [&] {
      // The later break goes in first, since a break at 3 would push the second place to 7.
      // Afterwards section 0 covers positions 0 to 3, section 1 covers 4 to 7 and section 2 starts
      // at 8; the selections in the section tests count on this.
      Model().InsertSection(6);
      Model().InsertSection(3);
    });
    ASSERT_EQ(Model().GetSections()->GetCount(), 3);
    for (int32_t i = 0; i < 3; ++i) InUpdate(Model(), [&] { SectionAt(i).Margins().SetLeft(1000 * (i + 1)); });
  }
  TdxSection& SectionAt(int32_t AIndex) { return *Model().GetSections()->GetItem(AIndex); }
  // Earlier ranges first, the active one last.
  void SelectRanges(const std::vector<std::pair<int32_t, int32_t>>& ARanges) {
    TdxSelection& selection = *Model().GetSelection();
    InUpdate(Model(), [&] {
      // Drops ranges left by an earlier call, so that a loop over cases starts afresh each time.
      // The list must hold at least one range, as the first is read unconditionally.
      selection.ClearMultiSelection();
      selection.SetInterval(ARanges[0].first, ARanges[0].second);
      for (size_t i = 1; i < ARanges.size(); ++i) {
        selection.BeginMultiSelection(&MainStory());
        selection.SetInterval(ARanges[i].first, ARanges[i].second);
      }
    });
  }
  int32_t Centimeters(float AValue) {
    // The fraction is cut off. Tests compare against this same helper rather than against fixed
    // numbers, so both sides are rounded alike.
    return static_cast<int32_t>(Model().UnitConverter().CentimetersToModelUnitsF(AValue));
  }
};

// ---- the family ----

TEST(DialogCommandClassesTest, EachRowHasItsIdentifierTextsImageAndModality) {
  struct TRow {
    Id Identifier;
    const char16_t* Caption;
    const char16_t* Description;
    const char16_t* Image;
    bool Modal;
  };
  // Rows stand in the order in which DialogCommandClasses returns its entries, because they are
  // matched by index. A new command has to be entered here at the same place, before the three
  // cell commands that end the sequence.
  const TRow expected[]{
      {Id::ShowFontForm, u"&Font...", u"Show the Font dialog box.", u"Format\\Font.png", true},
      {Id::ShowParagraphForm, u"P&aragraph...", u"Show the Paragraph dialog box.", u"Format\\LineSpacingOptions.png",
       true},
      {Id::Find, u"Find", u"Find text in the document.", u"Find\\Find.png", false},
      {Id::Replace, u"Replace", u"Replace text in the document.", u"Format\\Replace.png", false},
      {Id::ShowNumberingListForm, u"&Bullets and Numbering...", u"Show the Numbered List dialog box.",
       u"Format\\ListBullets.png", false},
      {Id::ShowSymbolForm, u"Symbol", u"Show the Symbol dialog box.", u"DiveDizu\\Symbol.png", true},
      {Id::ShowSplitTableCellsForm, u"Split Cells", u"Split the selected cells into multiple new cells.",
       u"DiveDizu\\SplitTableCells.png", true},
      {Id::ShowSplitTableCellsFormMenuItem, u"Split Cells...", u"Split the selected cells into multiple new cells.",
       u"DiveDizu\\SplitTableCells.png", true},
      {Id::ShowTablePropertiesForm, u"Table Properties...",
       u"Show the Table Properties dialog box to change advanced table properties, such as indentation and text "
       u"wrapping options.",
       u"DiveDizu\\TableProperties.png", false},
      {Id::ShowTablePropertiesFormMenuItem, u"Table Properties...", u"Show the Table Properties dialog box.",
       u"DiveDizu\\TableProperties.png", false},
      {Id::ShowRangeEditingPermissionsForm, u"Range Editing Permissions",
       u"Grant user permissions to edit the selected part of the document.", u"DiveDizu\\EditRangePermission.png",
       true},
      {Id::ShowLineNumberingForm, u"&Line Numbering Options...", u"Line Numbering Options...", u"", false},
      {Id::ShowPageSetupForm, u"Page Setup", u"Show the Page Setup dialog box.", u"Setup\\PageSetup.png", true},
      {Id::ShowColumnsSetupForm, u"More &Columns...", u"Show the Columns dialog box to customize column widths.",
       u"Format\\Columns.png", true},
      {Id::ShowPageMarginsSetupForm, u"Custom M&argins...", u"", u"Pages\\PageMargins.png", true},
      {Id::ShowPagePaperSetupForm, u"More P&aper Sizes...", u"", u"Pages\\PaperSize.png", true},
      {Id::ShowEditStyleForm, u"Modify Style...", u"Show the Edit Style dialog box.", u"", true},
      {Id::ShowFloatingObjectLayoutOptionsForm, u"More Layout Options...", u"Show the Layout dialog box.",
       u"DiveDizu\\FloatingObjectLayoutOptions.png", true},
      {Id::ChangeSectionPaperKind, u"Size", u"Choose a paper size for the current section.", u"", false},
      {Id::SetPortraitPageOrientation, u"Portrait", u"", u"Pages\\PageOrientationPortrait.png", false},
      {Id::SetLandscapePageOrientation, u"Landscape", u"", u"Pages\\PageOrientationLandscape.png", false},
      {Id::ShowTOCForm, u"Edit Table of Contents...", u"", u"", true},
      {Id::ShowMergeDatabaseRecordsForm, u"Merge to New Document", u"Merge to New Document",
       u"DiveDizu\\MailMerge.png", false},
      {Id::ProtectDocument, u"Protect Document",
       u"Help restrict people from editing the document by specifying a password.", u"DiveDizu\\ProtectDocument.png",
       false},
      {Id::UnprotectDocument, u"Unprotect Document", u"Enable users to edit the document.",
       u"DiveDizu\\UnprotectDocument.png", false},
      {Id::EncryptDocument, u"Encrypt with Password", u"Password-protect this document.", u"SpreadSheet\\Encrypt.png",
       true},
  };
  const std::span<const TdxControlCommandClass* const> classes = DialogCommandClasses();
  // The three cell commands follow; their texts are checked below.
  ASSERT_EQ(classes.size(), std::size(expected) + 3);
  for (size_t i = 0; i < std::size(expected); ++i) {
    const TdxControlCommandClass& commandClass = *classes[i];
    const TRow& row = expected[i];
    EXPECT_EQ(commandClass.Id(), row.Identifier);
    EXPECT_EQ(commandClass.GetMenuCaption(), row.Caption);
    EXPECT_EQ(commandClass.GetDescription(), row.Description);
    EXPECT_EQ(commandClass.GetImageName(), row.Image);
    // Modality can be asked only of an instance, so one is created without a control; nothing is
    // executed on it.
    EXPECT_EQ(commandClass.Create(nullptr)->GetShowsModalDialog(), row.Modal)
        << static_cast<int>(row.Identifier);
  }
}

// Their texts are the dispatchers'.
TEST(DialogCommandClassesTest, TheCellCommandsTakeTheirDispatchersTexts) {
  using C = TdxControlCommandClass;
  const std::span<const C* const> classes = DialogCommandClasses();
  // Counted from the end, so that commands added further up do not move these three.
  const C& insert = *classes[classes.size() - 3];
  const C& remove = *classes[classes.size() - 2];
  const C& menu = *classes[classes.size() - 1];
  EXPECT_EQ(insert.Id(), Id::ShowInsertTableCellsForm);
  EXPECT_EQ(insert.GetMenuCaption(), TdxInsertTableCellsDispatcherCommand::GetMenuCaption());
  EXPECT_EQ(insert.GetImageName(), u"DiveDizu\\InsertTableCells.png");
  EXPECT_EQ(remove.Id(), Id::ShowDeleteTableCellsForm);
  EXPECT_EQ(remove.GetDescription(), TdxDeleteTableCellsDispatcherCommand::GetDescription());
  EXPECT_EQ(menu.Id(), Id::ShowDeleteTableCellsFormMenuItem);
  EXPECT_EQ(menu.GetMenuCaption(), u"Delete Cells...");
  EXPECT_EQ(menu.GetDescription(), TdxDeleteTableCellsDispatcherCommand::GetDescription());
  for (const C* commandClass : {&insert, &remove, &menu}) EXPECT_TRUE(commandClass->Create(nullptr)->GetShowsModalDialog());
}

// ---- enabling ----

TEST_F(DialogCommandsTest, FindStaysEnabledInAReadOnlyControlAndReplaceDoesNot) {
  struct TCase {
    bool ReadOnly;
    bool Find;
    bool Replace;
  };
  for (const TCase test : {TCase{false, true, true}, TCase{true, true, false}}) {
    // Each state is taken after the switch, from a new command. Replace changes text and so goes
    // grey in a read-only control, but it stays visible.
    Control->SetReadOnly(test.ReadOnly);
    EXPECT_EQ(StateOf<TdxFindCommand>()->GetEnabled(), test.Find) << test.ReadOnly;
    EXPECT_EQ(StateOf<TdxReplaceCommand>()->GetEnabled(), test.Replace) << test.ReadOnly;
    EXPECT_TRUE(StateOf<TdxReplaceCommand>()->GetVisible());
  }
}

TEST_F(DialogCommandsTest, RangeEditingPermissionsOnlyWithoutEnforcedProtectionOnAnEditableControl) {
  EXPECT_TRUE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  Control->SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  // Made editable again first, so that the next disabled state can come only from the enforced
  // protection. The command stays visible while it is disabled.
  Control->SetReadOnly(false);
  TdxDocumentProtection::EnforceDocumentProtection(Model(), u"");
  EXPECT_FALSE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxShowRangeEditingPermissionsFormCommand>()->GetVisible());
}

TEST_F(DialogCommandsTest, TheParagraphCommandFollowsTheCapabilityAndTheReadOnlyState) {
  SetTwoParagraphs();
  EXPECT_TRUE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
  Model().GetDocumentCapabilities()->SetParagraphFormatting(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
  // The capability is put back before the control becomes read-only, so that each condition is
  // shown to disable the command on its own.
  Model().GetDocumentCapabilities()->SetParagraphFormatting(TdxDocumentCapability::Default);
  Control->SetReadOnly(true);
  EXPECT_FALSE(StateOf<TdxShowParagraphFormCommand>()->GetEnabled());
}

TEST_F(DialogCommandsTest, TheListDialogNeedsOneNumberingKindAndIsHiddenOnlyWhenAllAre) {
  SetTwoParagraphs();
  TdxNumberingOptions& numbering = Model().GetDocumentCapabilities()->Numbering();
  struct TCase {
    TdxDocumentCapability MultiLevel, Bulleted, Simple;
    bool Enabled, Visible;
  };
  using C = TdxDocumentCapability;
  // One permitted kind is enough to enable the command, as the second case shows with simple lists
  // only. The third permits none, but only bullets are hidden, so the entry stays visible and
  // grey. Only the last case, with all three hidden, removes it.
  for (const TCase& test : {TCase{C::Default, C::Default, C::Default, true, true},
                            TCase{C::Disabled, C::Disabled, C::Enabled, true, true},
                            TCase{C::Disabled, C::Hidden, C::Disabled, false, true},
                            TCase{C::Hidden, C::Hidden, C::Hidden, false, false}}) {
    numbering.SetMultiLevel(test.MultiLevel);
    numbering.SetBulleted(test.Bulleted);
    numbering.SetSimple(test.Simple);
    const TdxCommandUIStateReference state = StateOf<TdxShowNumberingListFormCommand>();
    EXPECT_EQ(state->GetEnabled(), test.Enabled);
    EXPECT_EQ(state->GetVisible(), test.Visible);
  }
}

TEST_F(DialogCommandsTest, TheListDialogGetsTheSelectedParagraphs) {
  SetTwoParagraphs();
  std::vector<size_t> counts;
  Control->OnNumberingListFormShowing = [&](void*, TdxNumberingListFormShowingEventArgs& AArgs) {
    counts.push_back(AArgs.ControllerParameters().Values.size());
    AArgs.SetHandled(true);
  };
  TdxShowNumberingListFormCommand(Control).Execute();
  // This range lies inside the first word, so the dialog is offered one paragraph instead of two.
  // The handler sets no result, so neither call changes the document.
  Select(1, 2);
  TdxShowNumberingListFormCommand(Control).Execute();
  EXPECT_EQ(counts, (std::vector<size_t>{2, 1}));
}

// ---- tabs ----

TEST_F(DialogCommandsTest, ATabStopConfirmedInTheTabsDialogReachesBothParagraphs) {
  SetTwoParagraphs();
  std::vector<int32_t> defaultWidths;
  Control->OnTabsFormShowing = [&](void*, TdxTabsFormShowingEventArgs& AArgs) {
    TdxTabsFormValues& values = AArgs.ControllerParameters().Values;
    defaultWidths.push_back(values.DefaultTabWidth);
    // Adds one tab stop to the values the dialog was offered. With mrOk set below, the command
    // writes the result to every selected paragraph, here both, and each then has exactly one tab
    // stop of its own.
    values.TabInfo.AddRange(std::vector<TdxTabInfo>{TdxTabInfo(1440)});
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TdxShowTabsFormCommand command(Control);
  EXPECT_FALSE(command.GetShowsModalDialog());
  command.Execute();
  // The handler records the width each time it runs, so comparing the whole vector also shows that
  // it ran exactly once.
  EXPECT_EQ(defaultWidths, std::vector<int32_t>{Model().DocumentProperties().GetDefaultTabWidth()});
  for (int32_t i = 0; i < 2; ++i) {
    const std::unique_ptr<TdxTabFormattingInfo> tabs = ParagraphAt(i).GetOwnTabs();
    ASSERT_EQ(tabs->GetCount(), 1) << i;
  }
}

// ---- find and replace ----

TEST_F(DialogCommandsTest, FindAndReplaceOpenTheirPagesOfTheSearchDialog) {
  std::vector<TdxSearchFormActivePage> pages;
  Control->OnSearchFormShowing = [&](void*, TdxSearchFormShowingEventArgs& AArgs) {
    pages.push_back(AArgs.ControllerParameters().Values);
    AArgs.SetHandled(true);
  };
  TdxFindCommand(Control).Execute();
  TdxReplaceCommand(Control).Execute();
  // The page is all that tells the two commands apart here: both raise the same event, and the
  // order of the entries follows the order of the calls.
  EXPECT_EQ(pages, (std::vector<TdxSearchFormActivePage>{TdxSearchFormActivePage::Find,
                                                          TdxSearchFormActivePage::Replace}));
}

TEST_F(DialogCommandsTest, InstalledCommandsAnswerTheShortcutsOfAControlMadeAfterwards) {
  // Has to come before the control is created, because the test is about controls that are made
  // after installation. The fixture's own control is older and is not used.
  InstallDialogCommands();
  TzaDiveDizuControl control;
  control.resize(300, 200);
  control.show();
  ProcessEvents();
  std::vector<TdxSearchFormActivePage> pages;
  control.OnSearchFormShowing = [&](void*, TdxSearchFormShowingEventArgs& AArgs) {
    pages.push_back(AArgs.ControllerParameters().Values);
    AArgs.SetHandled(true);
  };
  QTest::keyClick(&control, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(&control, Qt::Key_H, Qt::ControlModifier);
  ProcessEvents();
  // Removed before the comparison, with no ASSERT in between, so that a failed expectation does
  // not leave the commands installed for the tests that follow.
  UninstallDialogCommands();
  EXPECT_EQ(pages, (std::vector<TdxSearchFormActivePage>{TdxSearchFormActivePage::Find,
                                                          TdxSearchFormActivePage::Replace}));
}

// ---- paragraph ----

TEST_F(DialogCommandsTest, DifferentLeftIndentsReachTheDialogAsAClearedUseBit) {
  SetTwoParagraphs();
  InUpdate(Model(), [&] {
    ParagraphAt(0).SetLeftIndent(Centimeters(1));
    ParagraphAt(1).SetLeftIndent(Centimeters(2));
  });
  std::vector<bool> leftIndentUsed;
  std::vector<bool> rightIndentUsed;
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    const TdxMergedParagraphProperties& values = AArgs.ControllerParameters().Values;
    // A use bit is set when all selected paragraphs agree on the value. Left indents of 1 and 2 cm
    // differ, so that bit arrives cleared, while the equal right indents keep theirs set. A dialog
    // can tell from this which fields to leave blank.
    leftIndentUsed.push_back(values.Options().GetValue(O::UseLeftIndent));
    rightIndentUsed.push_back(values.Options().GetValue(O::UseRightIndent));
    AArgs.SetHandled(true);
  };
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(leftIndentUsed, std::vector<bool>{false});
  EXPECT_EQ(rightIndentUsed, std::vector<bool>{true});
}

// The host types 1 cm: both paragraphs take it in one step; the right indent, uniform
// and untouched, stays their style's.
TEST_F(DialogCommandsTest, AConfirmedIndentAppliesToBothParagraphsAsOneUndoStep) {
  SetTwoParagraphs();
  InUpdate(Model(), [&] {
    ParagraphAt(0).SetLeftIndent(Centimeters(2));
    ParagraphAt(1).SetLeftIndent(Centimeters(3));
  });
  const int32_t oneCentimeter = Centimeters(1);
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    TdxMergedParagraphProperties& values = AArgs.ControllerParameters().Values;
    values.Info().SetLeftIndent(oneCentimeter);
    // The value alone is not enough: the bit arrived cleared, as the indents were 2 and 3 cm, and
    // it decides whether the value is written. Clearing the right indent's bit has the opposite
    // effect and keeps the command from writing that indent to the paragraphs.
    values.Options().SetValue(O::UseLeftIndent, true);
    values.Options().SetValue(O::UseRightIndent, false);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TdxDocumentHistory& history = *Model().History();
  const int32_t steps = history.GetCount();
  TdxShowParagraphFormCommand(Control).Execute();
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ParagraphAt(i).GetLeftIndent(), oneCentimeter);
    EXPECT_FALSE(ParagraphAt(i).GetParagraphProperties()->GetUseRightIndent());
  }
  EXPECT_EQ(history.GetCount(), steps + 1);
  // One undo must bring back two different indents, 2 and 3 cm. This shows that the change to both
  // paragraphs was recorded as a single step.
  history.Undo();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), Centimeters(2));
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), Centimeters(3));
}

TEST_F(DialogCommandsTest, ACancelledParagraphDialogChangesNothing) {
  SetTwoParagraphs();
  Control->OnParagraphFormShowing = [&](void*, TdxParagraphFormShowingEventArgs& AArgs) {
    // The edit is made on purpose and no result is set. A command that applied values without
    // looking at the result would leave an indent of 1 cm and an extra history step.
    AArgs.ControllerParameters().Values.Info().SetLeftIndent(Centimeters(1));
    AArgs.SetHandled(true);
  };
  const int32_t steps = Model().History()->GetCount();
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), 0);
  EXPECT_EQ(Model().History()->GetCount(), steps);
}

TEST_F(DialogCommandsTest, ACallbackWithAForeignDatumRaisesTheInternalError) {
  SetTwoParagraphs();
  TdxShowParagraphFormCommand command(Control);
  // A plain default state does not carry the values the paragraph command expects, so the callback
  // has to raise the platform's internal error instead of going on. The explicit failure after the
  // call catches the case where nothing is thrown.
  TdxCommandUIStateReference foreign(new TdxDefaultCommandUIState());
  const TdxMergedParagraphProperties properties(TdxParagraphFormattingInfo{}, TdxParagraphFormattingOptions{});
  try {
    command.ShowParagraphFormCallback(properties, foreign.Get());
    ADD_FAILURE() << "no error";
  } catch (const EPlatformException& AError) {
    EXPECT_EQ(AError.Message(), u"An internal error occurred");
  }
}

// ---- font ----

// Bold on half the selection reaches the dialog as mixed; confirmed bold covers it all.
TEST_F(DialogCommandsTest, TheFontDialogSeesMixedBoldAndItsConfirmedBoldCoversTheSelection) {
  SetText(u"abcdef");
  TdxRunFontBoldModifier bold(true);
  InUpdate(Model(), [&] { MainStory().ApplyCharacterFormatting(0, 3, bold); });
  // Bold lies on positions 0 to 2 and the selection covers 1 to 4: b and c are bold, d and e are
  // not. The merged value is therefore mixed, and its use bit arrives cleared.
  Select(1, 5);
  std::vector<bool> boldUsed;
  Control->OnFontFormShowing = [&](void*, TdxFontFormShowingEventArgs& AArgs) {
    TdxMergedCharacterProperties& values = AArgs.ControllerParameters().Values;
    boldUsed.push_back(values.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
    values.Info().SetFontBold(true);
    values.Options().SetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold, true);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TdxShowFontFormCommand(Control).Execute();
  EXPECT_EQ(boldUsed, std::vector<bool>{false});
  // Position 1 was bold before, while 3 and 4 become bold only through the dialog. Each position
  // is turned into its run first, since formatting belongs to runs and a partial change splits
  // them.
  for (int32_t position : {1, 3, 4}) {
    const TdxDocumentModelPosition at = TdxPositionConverter::ToDocumentModelPosition(&MainStory(), position);
    EXPECT_TRUE(MainStory().GetRuns()->GetItem(at.RunIndex())->GetMergedCharacterFormatting().GetFontBold())
        << position;
  }
  // Position 5, the letter f, lies just past the selection and must keep its plain weight.
  const TdxDocumentModelPosition after = TdxPositionConverter::ToDocumentModelPosition(&MainStory(), 5);
  EXPECT_FALSE(MainStory().GetRuns()->GetItem(after.RunIndex())->GetMergedCharacterFormatting().GetFontBold());
}

// ---- split cells ----

class SplitCellsTest : public DialogCommandsTest {
protected:
  void SetTable(int32_t ARows, int32_t ACells) {
    SetText(u"x");
    // Inserts the table at the start of a new text and keeps a pointer to it for CellAt. Each call
    // replaces the pointer, so cells taken from an earlier table must not be used afterwards.
    InUpdate(Model(), [&] { FTable = MainStory().InsertTable(0, ARows, ACells); });
  }
  TdxTableCell* CellAt(int32_t ARow, int32_t ACell) { return FTable->Rows().GetItem(ARow)->Cells().GetItem(ACell); }
  // The two cells are opposite corners of the selected block; row and cell indices count from
  // zero. SetTable has to have run before.
  void SelectCells(int32_t ARow1, int32_t ACell1, int32_t ARow2, int32_t ACell2) {
    InUpdate(Model(), [&] {
      Model().GetSelection()->ManuallySetTableSelectionStructureAndChangeSelection(CellAt(ARow1, ACell1),
                                                                                   CellAt(ARow2, ACell2));
    });
  }
  std::vector<std::vector<int32_t>> Requests() {
    std::vector<std::vector<int32_t>> result;
    Control->OnSplitTableCellsFormShowing = [&](void*, TdxSplitTableCellsFormShowingEventArgs& AArgs) {
      const TdxSplitTableCellsParameters& p = AArgs.ControllerParameters().Values;
      // Flattened to plain numbers so that a whole request can be compared at once; the merge flag
      // becomes 0 or 1. The outer vector stays empty if the command never raises its event, and
      // that fails the comparison as well.
      result.push_back({p.ColumnsCount(), p.RowsCount(), p.MergeCellsBeforeSplit(), p.RowCountAfterMerge()});
      AArgs.SetHandled(true);
    };
    TdxShowSplitTableCellsFormCommand(Control).Execute();
    return result;
  }
  // Not owned here: the table belongs to the document model. Null until SetTable is called.
  TdxTable* FTable = nullptr;
};

TEST_F(SplitCellsTest, TheSelectedCellsGiveTheSplitParameters) {
  struct TCase {
    int32_t Rows, Cells;
    int32_t Row1, Cell1, Row2, Cell2;
    std::vector<int32_t> Expected;  // columns, rows, merge, rows after merge
  };
  // A single cell is offered as two columns in one row, without merging. Three selected cells
  // across two rows give 2 * 3 = 6 columns and 2 rows, with merging. The last two cases select the
  // same block and differ only in table width: with a fourth cell outside the block 2 rows remain
  // after the merge, but when the block spans whole rows only 1 does.
  const TCase cases[]{
      {3, 3, 1, 1, 1, 1, {2, 1, 0, 1}},
      {3, 4, 0, 0, 1, 2, {6, 2, 1, 2}},
      {3, 3, 0, 0, 1, 2, {6, 2, 1, 1}},
  };
  for (const TCase& test : cases) {
    SetTable(test.Rows, test.Cells);
    SelectCells(test.Row1, test.Cell1, test.Row2, test.Cell2);
    EXPECT_EQ(Requests(), std::vector<std::vector<int32_t>>{test.Expected}) << test.Cells << test.Row2 << test.Cell2;
  }
}

TEST_F(SplitCellsTest, TheMenuEntryIsShownOnlyForOneCell) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  EXPECT_TRUE(StateOf<TdxShowSplitTableCellsFormMenuCommand>()->GetVisible());
  // With four cells selected the plain command still works, as it can merge before splitting,
  // while the menu entry is both disabled and hidden.
  SelectCells(0, 0, 1, 1);
  EXPECT_TRUE(StateOf<TdxShowSplitTableCellsFormCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxShowSplitTableCellsFormMenuCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxShowSplitTableCellsFormMenuCommand>()->GetVisible());
}

TEST_F(SplitCellsTest, AConfirmedSplitDividesTheCellAsOneUndoStep) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  Control->OnSplitTableCellsFormShowing = [&](void*, TdxSplitTableCellsFormShowingEventArgs& AArgs) {
    // The offered parameters are confirmed as they are. For one cell these are two columns and one
    // row, so the first row goes from 2 cells to 3.
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  const int32_t steps = Model().History()->GetCount();
  TdxShowSplitTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 3);
  EXPECT_EQ(Model().History()->GetCount(), steps + 1);
}

TEST_F(SplitCellsTest, TablePropertiesNeedTheSelectionInOneTableAndTheMenuEntryHidesOtherwise) {
  SetTable(2, 2);
  SelectCells(0, 0, 1, 0);
  EXPECT_TRUE(StateOf<TdxShowTablePropertiesFormCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxShowTablePropertiesFormMenuCommand>()->GetVisible());
  std::vector<int32_t> rows;
  Control->OnTablePropertiesFormShowing = [&](void*, TdxTablePropertiesFormShowingEventArgs& AArgs) {
    // The handler is given the table itself, so its row count identifies it: 2 for the table made
    // above.
    rows.push_back(AArgs.ControllerParameters().Values->GetRowsCount());
    AArgs.SetHandled(true);
  };
  TdxShowTablePropertiesFormCommand(Control).Execute();
  EXPECT_EQ(rows, std::vector<int32_t>{2});
}

TEST_F(SplitCellsTest, TheCellsDialogsOfferTheirDefaultOperationsAndRunTheChosenOne) {
  SetTable(2, 3);
  SelectCells(0, 1, 0, 1);
  std::vector<TdxTableCellOperation> offered;
  Control->OnInsertTableCellsFormShowing = [&](void*, TdxInsertTableCellsFormShowingEventArgs& AArgs) {
    offered.push_back(AArgs.ControllerParameters().Values.CellOperation());
    AArgs.SetHandled(true);
  };
  Control->OnDeleteTableCellsFormShowing = [&](void*, TdxDeleteTableCellsFormShowingEventArgs& AArgs) {
    offered.push_back(AArgs.ControllerParameters().Values.CellOperation());
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TdxShowInsertTableCellsFormCommand(Control).Execute();
  // Counted after the insert dialog, whose handler sets no result and so leaves the row at 3
  // cells. Only the confirmed deletion may add a step; shifting horizontally, it takes one cell
  // out of the first row and leaves 2.
  const int32_t steps = Model().History()->GetCount();
  TdxShowDeleteTableCellsFormCommand(Control).Execute();
  EXPECT_EQ(offered, (std::vector<TdxTableCellOperation>{TdxTableCellOperation::ShiftToTheVertically,
                                                         TdxTableCellOperation::ShiftToTheHorizontally}));
  EXPECT_EQ(FTable->Rows().GetItem(0)->Cells().Count(), 2);
  EXPECT_EQ(Model().History()->GetCount(), steps + 1);
}

TEST_F(SplitCellsTest, TheDeleteCellsMenuEntryHidesForWholeRows) {
  SetTable(2, 2);
  SelectCells(0, 0, 0, 0);
  EXPECT_TRUE(StateOf<TdxShowDeleteTableCellsFormMenuCommand>()->GetVisible());
  // Both cells of the first row make up a whole row. The menu entry disappears, although the plain
  // command still accepts the selection.
  SelectCells(0, 0, 0, 1);
  EXPECT_TRUE(StateOf<TdxShowDeleteTableCellsFormCommand>()->GetEnabled());
  EXPECT_FALSE(StateOf<TdxShowDeleteTableCellsFormMenuCommand>()->GetVisible());
}

TEST_F(DialogCommandsTest, TablePropertiesAreDisabledOutsideATableAndTheMenuEntryHidden) {
  SetTwoParagraphs();
  // Outside a table the plain command is only greyed out, while its menu counterpart disappears
  // altogether.
  EXPECT_FALSE(StateOf<TdxShowTablePropertiesFormCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxShowTablePropertiesFormCommand>()->GetVisible());
  EXPECT_FALSE(StateOf<TdxShowTablePropertiesFormMenuCommand>()->GetVisible());
}

// ---- symbol ----

TEST_F(DialogCommandsTest, ASymbolWithoutAFontTakesTheFontAtTheSelectionEnd) {
  SetText(u"abcdef");
  TdxRunFontNamePropertyModifier courier(u"Courier New");
  InUpdate(Model(), [&] { MainStory().ApplyCharacterFormatting(3, 3, courier); });
  // Courier New covers positions 3 to 5, so this selection starts in one font and ends in another.
  // The first symbol comes back with Courier New, which shows that the end counts and not the
  // start; the second keeps the Symbol font it asked for.
  Select(1, 4);
  std::vector<TdxSymbolProperties> shown;
  Control->OnSymbolFormShowing = [&](void*, TdxSymbolFormShowingEventArgs& AArgs) {
    shown.push_back(AArgs.ControllerParameters().Values.SymbolProperties);
    EXPECT_FALSE(AArgs.ControllerParameters().Values.Callback);
    AArgs.SetHandled(true);
  };
  for (const TdxSymbolProperties& asked : {TdxSymbolProperties(u'x', u""), TdxSymbolProperties(u'y', u"Symbol")}) {
    TdxShowSymbolFormCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    // The symbol travels to the command inside its state. The command's default state has to be of
    // this type, as the cast to a reference throws otherwise.
    dynamic_cast<TdxInsertSymbolCommandUIState&>(*state).SetValue(asked);
    command.ForceExecute(state.Get());
  }
  EXPECT_EQ(shown, (std::vector<TdxSymbolProperties>{TdxSymbolProperties(u'x', u"Courier New"),
                                                      TdxSymbolProperties(u'y', u"Symbol")}));
}

// ---- edit style ----

TEST_F(DialogCommandsTest, ModifyStyleOpensTheParagraphStyleForDefaultRunsAndNothingAcrossTwoStyles) {
  SetTwoParagraphs();
  auto heading = std::make_unique<TdxParagraphStyle>(&Model(), u"Heading");
  // The collection takes over the style and returns its index, by which the text refers to it
  // later.
  const int32_t headingIndex = Model().GetParagraphStyles()->AddNewStyle(std::move(heading));
  auto emphasis = std::make_unique<TdxCharacterStyle>(&Model(), u"Emphasis");
  const int32_t emphasisIndex = Model().GetCharacterStyles()->AddNewStyle(std::move(emphasis));
  std::vector<TdxString> shown;
  Control->OnEditStyleFormShowing = [&](void*, TdxEditStyleFormShowingEventArgs& AArgs) {
    const TdxEditStyleFormValues& values = AArgs.ControllerParameters().Values;
    shown.push_back(values.ParagraphStyle ? u"paragraph " + values.ParagraphStyle->StyleName()
                                          : u"character " + values.CharacterStyle->StyleName());
    AArgs.SetHandled(true);
  };
  // No character style has been applied yet, so the paragraph's style is offered.
  Select(1, 3);
  TdxShowEditStyleFormCommand(Control).Execute();
  // Covers the five letters of the first word and so the whole selection from 1 to 3. The
  // character style now takes precedence over the paragraph style.
  InUpdate(Model(), [&] { MainStory().ApplyCharacterStyle(0, 5, emphasisIndex); });
  TdxShowEditStyleFormCommand(Control).Execute();
  InUpdate(Model(), [&] { ParagraphAt(1).SetParagraphStyleIndex(headingIndex); });
  // Position 9 lies in the second paragraph, which has just received another style. With two
  // paragraph styles in the selection the command must not raise the event, and the vector stays
  // at two entries.
  Select(1, 9);
  TdxShowEditStyleFormCommand(Control).Execute();
  ASSERT_EQ(shown.size(), 2u);
  // Only the ten characters of the prefix are compared, since the name of the paragraph's initial
  // style is not set by this test.
  EXPECT_EQ(shown[0].substr(0, 10), u"paragraph ");
  EXPECT_EQ(shown[1], u"character Emphasis");
}

TEST_F(DialogCommandsTest, ModifyStyleNeedsBothStyleCapabilities) {
  SetTwoParagraphs();
  TdxDocumentCapabilitiesOptions& capabilities = *Model().GetDocumentCapabilities();
  EXPECT_TRUE(StateOf<TdxShowEditStyleFormCommand>()->GetEnabled());
  capabilities.SetCharacterStyle(TdxDocumentCapability::Disabled);
  EXPECT_FALSE(StateOf<TdxShowEditStyleFormCommand>()->GetEnabled());
  EXPECT_TRUE(StateOf<TdxShowEditStyleFormCommand>()->GetVisible());
  // Back to the default before the other capability is changed, so that hiding the paragraph style
  // is the only reason for the command to vanish.
  capabilities.SetCharacterStyle(TdxDocumentCapability::Default);
  capabilities.SetParagraphStyle(TdxDocumentCapability::Hidden);
  EXPECT_FALSE(StateOf<TdxShowEditStyleFormCommand>()->GetVisible());
}

// ---- floating-object layout ----

TEST_F(DialogCommandsTest, TheLayoutCommandIsDisabledAndInvisibleWithoutASelectedObject) {
  SetText(u"abcdef");
  Select(1, 2);
  TdxCommandUIStateReference state = StateOf<TdxShowFloatingObjectLayoutOptionsFormCommand>();
  EXPECT_FALSE(state->GetEnabled());
  EXPECT_FALSE(state->GetVisible());

  AddSquareTextBox(Model(), MainStory(), 2, u"box");
  // The text box was anchored at position 2, so this range takes in exactly its anchor. The state
  // has to be asked for again, as the one held was computed for the old selection.
  Select(2, 3);
  state = StateOf<TdxShowFloatingObjectLayoutOptionsFormCommand>();
  EXPECT_TRUE(state->GetEnabled());
  EXPECT_TRUE(state->GetVisible());
  std::vector<bool> anchors;
  Control->OnFloatingInlineObjectLayoutOptionsFormShowing =
      [&](void*, TdxFloatingInlineObjectLayoutOptionsFormShowingEventArgs& AArgs) {
        anchors.push_back(AArgs.ControllerParameters().Values.FloatingObjectAnchorRun() != nullptr);
        AArgs.SetHandled(true);
      };
  TdxShowFloatingObjectLayoutOptionsFormCommand(Control).Execute();
  EXPECT_EQ(anchors, std::vector<bool>{true});
}

// ---- sections ----

using A = TdxSectionPropertiesApplyType;

struct TPageSetupRequest {
  // Empty when the touched sections have different margins, otherwise their common value.
  std::optional<int32_t> LeftMargin;
  A ApplyType;
  TdxSectionPropertiesApplyTypes Available;
  TdxPageSetupFormInitialTabPage Page;
};

TEST_F(DialogCommandsTest, PageSetupValuesAndApplyTypesFollowTheTouchedSections) {
  SetThreeSections();
  struct TCase {
    std::vector<std::pair<int32_t, int32_t>> Ranges;
    std::optional<int32_t> LeftMargin;
    A ApplyType;
    TdxSectionPropertiesApplyTypes Available;
  };
  // The first range lies in section 0, so its margin of 1000 shows. From 1 to 5 sections 0 and 1
  // are touched, margins 1000 and 2000 differ, and the selected sections become the target. Two
  // separate ranges in sections 0 and 2 also leave the margin empty, yet the target stays the
  // current section. A caret at 5 is in section 1 and gives 2000.
  const TCase cases[]{
      {{{1, 2}}, 1000, A::CurrentSection, {A::WholeDocument, A::CurrentSection}},
      {{{1, 5}}, std::nullopt, A::SelectedSections, {A::WholeDocument, A::SelectedSections}},
      {{{1, 2}, {8, 9}}, std::nullopt, A::CurrentSection, {A::WholeDocument, A::CurrentSection}},
      {{{5, 5}}, 2000, A::CurrentSection, {A::WholeDocument, A::CurrentSection}},
  };
  std::vector<TPageSetupRequest> requests;
  Control->OnPageSetupFormShowing = [&](void*, TdxPageSetupFormShowingEventArgs& AArgs) {
    const TdxPageSetupFormValues& values = AArgs.ControllerParameters().Values;
    requests.push_back({values.PageSetupInfo.LeftMargin(), values.PageSetupInfo.ApplyType(),
                        values.PageSetupInfo.AvailableApplyTypes(), values.InitialTabPage});
    AArgs.SetHandled(true);
  };
  for (const TCase& test : cases) {
    requests.clear();
    SelectRanges(test.Ranges);
    TdxShowPageSetupFormCommand(Control).Execute();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].LeftMargin, test.LeftMargin) << test.Ranges.size() << test.Ranges[0].second;
    EXPECT_EQ(requests[0].ApplyType, test.ApplyType) << test.Ranges.size() << test.Ranges[0].second;
    EXPECT_TRUE(requests[0].Available == test.Available) << test.Ranges.size() << test.Ranges[0].second;
  }
  // The paper and margins commands raise the same page setup event and differ in the page to open
  // first.
  requests.clear();
  TdxShowPagePaperSetupFormCommand(Control).Execute();
  TdxShowPageMarginsSetupFormCommand(Control).Execute();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].Page, TdxPageSetupFormInitialTabPage::Paper);
  EXPECT_EQ(requests[1].Page, TdxPageSetupFormInitialTabPage::Margins);
}

TEST_F(DialogCommandsTest, OneSectionGivesTheWholeDocumentOnly) {
  SetText(u"Only one");
  std::vector<TPageSetupRequest> requests;
  Control->OnPageSetupFormShowing = [&](void*, TdxPageSetupFormShowingEventArgs& AArgs) {
    const TdxPageSetupInfo& info = AArgs.ControllerParameters().Values.PageSetupInfo;
    // The page is left at its default value, as this test does not look at it. With a single
    // section the whole document is both the only choice and the preset one.
    requests.push_back({info.LeftMargin(), info.ApplyType(), info.AvailableApplyTypes(), {}});
    AArgs.SetHandled(true);
  };
  TdxShowPageSetupFormCommand(Control).Execute();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].ApplyType, A::WholeDocument);
  EXPECT_TRUE(requests[0].Available == TdxSectionPropertiesApplyTypes{A::WholeDocument});
}

// A host that confirms a margin with the apply type it chose: the whole document
// reaches every section, the current section only the touched one.
TEST_F(DialogCommandsTest, AConfirmedMarginGoesToTheSectionsItsApplyTypeNames) {
  struct TCase {
    A ApplyType;
    std::vector<int32_t> Margins;
  };
  for (const TCase& test : {TCase{A::WholeDocument, {500, 500, 500}}, TCase{A::CurrentSection, {1000, 500, 3000}},
                            TCase{A::SelectedSections, {1000, 500, 500}}}) {
    // Rebuilt for every case, because the previous pass has overwritten margins.
    SetThreeSections();
    // From 4 to 5 lies within section 1; from 4 to 9 also reaches section 2. For the current
    // section the margins become 1000, 500, 3000, and for the selected sections 1000, 500, 500.
    // Section 0 changes only when the whole document is the target.
    Select(4, test.ApplyType == A::SelectedSections ? 9 : 5);
    Control->OnPageSetupFormShowing = [&](void*, TdxPageSetupFormShowingEventArgs& AArgs) {
      TdxPageSetupInfo& info = AArgs.ControllerParameters().Values.PageSetupInfo;
      info.SetLeftMargin(500);
      info.SetApplyType(test.ApplyType);
      AArgs.SetHandled(true);
      AArgs.SetDialogResult(TModalResult::mrOk);
    };
    TdxShowPageSetupFormCommand(Control).Execute();
    std::vector<int32_t> margins;
    for (int32_t i = 0; i < 3; ++i) margins.push_back(SectionAt(i).Margins().GetLeft());
    EXPECT_EQ(margins, test.Margins) << static_cast<int>(test.ApplyType);
  }
}

TEST_F(DialogCommandsTest, ColumnsAndLineNumberingReadTheTouchedSectionsToo) {
  SetThreeSections();
  // Equal page widths, so that the merged columns keep their entries.
  InUpdate(Model(), [&] {
    for (int32_t i = 0; i < 3; ++i) SectionAt(i).Margins().SetLeft(1000);
    // Only the last section gets two columns. A selection from 1 to 5 touches sections 0 and 1 and
    // reports their common count of 1, while one from 1 to 9 takes in all three and reports no
    // count.
    SectionAt(2).Columns().SetColumnCount(2);
  });
  std::vector<std::optional<int32_t>> counts;
  std::vector<A> applyTypes;
  Control->OnColumnsSetupFormShowing = [&](void*, TdxColumnsSetupFormShowingEventArgs& AArgs) {
    const TdxColumnsInfoUI& info = *AArgs.ControllerParameters().Values.ColumnsInfo;
    counts.push_back(info.ColumnCount());
    applyTypes.push_back(info.ApplyType());
    AArgs.SetHandled(true);
  };
  Select(1, 5);
  TdxShowColumnsSetupFormCommand(Control).Execute();
  Select(1, 9);
  TdxShowColumnsSetupFormCommand(Control).Execute();
  EXPECT_EQ(counts, (std::vector<std::optional<int32_t>>{1, std::nullopt}));
  EXPECT_EQ(applyTypes, (std::vector<A>{A::SelectedSections, A::SelectedSections}));

  int lineNumberingRequests = 0;
  Control->OnLineNumberingFormShowing = [&](void*, TdxLineNumberingFormShowingEventArgs& AArgs) {
    ++lineNumberingRequests;
    AArgs.SetHandled(true);
  };
  // The selection still covers all three sections. Only the arrival of the request is checked
  // here, not the values it carries.
  TdxShowLineNumberingFormCommand(Control).Execute();
  EXPECT_EQ(lineNumberingRequests, 1);
}

}  // namespace
}  // namespace velmo::test
