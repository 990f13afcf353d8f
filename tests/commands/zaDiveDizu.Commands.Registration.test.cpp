// The whole command table: every registration function on one control, then every
// identifier created by identifier.

#include "CommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Bookmarks.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.File.h"
#include "commands/zaDiveDizu.Commands.FloatingObject.h"
#include "commands/zaDiveDizu.Commands.HeaderFooter.h"
#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.Insert.Picture.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "commands/zaDiveDizu.Commands.Numbering.h"
#include "commands/zaDiveDizu.Commands.Search.h"
#include "commands/zaDiveDizu.Commands.Section.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.TableOfContents.h"
#include "commands/zaDiveDizu.Commands.Tables.h"
#include "commands/zaDiveDizu.Commands.View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Every identifier falls under exactly one of these. InTable is what KindOf answers when neither
// exclusion list names the identifier, so one newly added to TzaDiveDizuCommandIds alone is
// expected to create a command.
enum class TKind { InTable, ClassOnly, WithoutClass };

// Linear search over anything std::begin accepts. It is a template because the identifier lists
// may differ in type and length, and GNotYetBuilt below goes through it as well.
template <class TList>
bool Lists(const TList& AList, TzaDiveDizuCommandId AId) {
  return std::find(std::begin(AList), std::end(AList), AId) != std::end(AList);
}

// The identifier tables say which identifiers the keyboard, the mouse or other
// commands make by class and which no class carries; every other one but None is in
// the command table.
TKind KindOf(TzaDiveDizuCommandId AId) {
  // The first list that names the identifier decides. The tests only compare the answer with
  // InTable, so the order of these two lines does not change a result.
  if (Lists(TzaDiveDizuCommandIdsCreatedByClassOnly, AId)) return TKind::ClassOnly;
  if (Lists(TzaDiveDizuCommandIdsWithoutClass, AId)) return TKind::WithoutClass;
  // None also ends up here unless one of the lists names it, which is why the tests check for None
  // themselves instead of relying on this answer.
  return TKind::InTable;
}

// Puts a space before each name, so the result can follow the colon of a failure message directly:
// the names A and B give " A B", and an empty vector gives an empty string.
std::string Joined(const std::vector<std::string>& ANames) {
  std::string result;
  for (const std::string& name : ANames) result += " " + name;
  return result;
}

using TRegistration = void (*)(IdxInnerControl&);

// All entries share one signature, which lets the fixture call them in a loop. If a registration
// function is left out, the identifiers it alone registers turn up by name in
// EveryTableIdentifierCreatesItsCommand.
constexpr TRegistration GRegistrations[] = {
    RegisterCaretMovementCommands, RegisterFileCommands,        RegisterCharacterFormattingCommands,
    RegisterParagraphFormattingCommands, RegisterFieldCommands, RegisterSectionCommands,
    RegisterClipboardCommands,     RegisterFloatingObjectCommands, RegisterInsertObjectCommands,
    RegisterBookmarkCommands,      RegisterHeaderFooterCommands, RegisterDeleteCommands,
    RegisterViewCommands,          RegisterNumberingCommands,   RegisterInsertTextCommands,
    RegisterSearchCommands,        RegisterHyperlinkCommands,   RegisterTableOfContentsCommands,
    RegisterTableCommands,         RegisterKeyboardCommands,    RegisterHistoryCommands,
    RegisterWholeSelectionCommands, RegisterPictureCommands,    RegisterTableSizingCommands,
    RegisterTableCellsCommands,
};

// GoogleTest builds a new fixture object for each test, so every test starts with its own control
// and a freshly filled table.
class TCommandTableTest : public ::testing::Test, public TCommandTestBase {
protected:
  TCommandTableTest() {
    // Base classes are constructed before this body runs, so the inherited Control already exists
    // when the first function registers on it.
    for (const TRegistration registration : GRegistrations) registration(Control);
  }
};

// Works from the identifier tables alone and creates no command, so the entries of GNotYetBuilt
// are counted too. Adding an identifier, or moving one into or out of an exclusion list, changes
// this number.
TEST_F(TCommandTableTest, TheTableHolds245Identifiers) {
  int32_t inTable = 0;
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds)
    if (info.Id != TzaDiveDizuCommandId::None && KindOf(info.Id) == TKind::InTable) ++inTable;
  EXPECT_EQ(inTable, 245);
}

// Table identifiers whose commands come with the dialogs, page setup and the spelling
// commands; nothing creates them yet.
constexpr TzaDiveDizuCommandId GNotYetBuilt[] = {
    TzaDiveDizuCommandId::ShowFontForm, TzaDiveDizuCommandId::ShowParagraphForm,
    TzaDiveDizuCommandId::ShowNumberingListForm, TzaDiveDizuCommandId::ShowSymbolForm,
    TzaDiveDizuCommandId::ShowInsertTableCellsForm, TzaDiveDizuCommandId::ShowDeleteTableCellsForm,
    TzaDiveDizuCommandId::ShowDeleteTableCellsFormMenuItem, TzaDiveDizuCommandId::ShowSplitTableCellsForm,
    TzaDiveDizuCommandId::ShowSplitTableCellsFormMenuItem, TzaDiveDizuCommandId::ShowLineNumberingForm,
    TzaDiveDizuCommandId::ShowPageSetupForm, TzaDiveDizuCommandId::ShowTablePropertiesForm,
    TzaDiveDizuCommandId::ShowTablePropertiesFormMenuItem, TzaDiveDizuCommandId::ShowColumnsSetupForm,
    TzaDiveDizuCommandId::ShowPageMarginsSetupForm, TzaDiveDizuCommandId::ShowPagePaperSetupForm,
    TzaDiveDizuCommandId::ShowEditStyleForm, TzaDiveDizuCommandId::ShowFloatingObjectLayoutOptionsForm,
    TzaDiveDizuCommandId::ShowTOCForm, TzaDiveDizuCommandId::ShowMergeDatabaseRecordsForm,
    TzaDiveDizuCommandId::SetPortraitPageOrientation, TzaDiveDizuCommandId::SetLandscapePageOrientation,
    TzaDiveDizuCommandId::ChangeSectionPaperKind, TzaDiveDizuCommandId::CheckSpelling,
    TzaDiveDizuCommandId::ReplaceMisspelling, TzaDiveDizuCommandId::IgnoreMisspelling,
    TzaDiveDizuCommandId::IgnoreAllMisspellings, TzaDiveDizuCommandId::AddWordToDictionary,
    TzaDiveDizuCommandId::DeleteRepeatedWord, TzaDiveDizuCommandId::AutoCorrectMisspelling,
};

// Names are collected rather than asserted one by one, so a single failure message lists every
// identifier that creates nothing.
TEST_F(TCommandTableTest, EveryTableIdentifierCreatesItsCommand) {
  std::vector<std::string> missing;
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds) {
    if (info.Id == TzaDiveDizuCommandId::None || KindOf(info.Id) != TKind::InTable) continue;
    // These identifiers are passed over without any check. One of them is covered by this test
    // only after it is taken out of GNotYetBuilt.
    if (Lists(GNotYetBuilt, info.Id)) continue;
    const std::unique_ptr<TdxControlCommand> command = Control.CreateCommand(info.Id);
    if (!command) {
      missing.emplace_back(info.Name);
      // The pointer is null here, so the identifier check below must not be reached.
      continue;
    }
    // Catches a class registered under an identifier other than the one it answers itself.
    EXPECT_EQ(command->GetId(), info.Id) << info.Name;
  }
  EXPECT_TRUE(missing.empty()) << "identifiers of the table that create nothing:" << Joined(missing);
}

// The counterpart of the test above: for None and for both exclusion lists CreateCommand has to
// return null. It is called only after the identifier has proved to be outside the table, and a
// command it did return would be destroyed at once, leaving just its name for the message.
TEST_F(TCommandTableTest, ClassOnlyAndClassLessIdentifiersCreateNothing) {
  std::vector<std::string> created;
  for (const TzaDiveDizuCommandIdInfo& info : TzaDiveDizuCommandIds)
    if ((info.Id == TzaDiveDizuCommandId::None || KindOf(info.Id) != TKind::InTable) && Control.CreateCommand(info.Id))
      created.emplace_back(info.Name);
  EXPECT_TRUE(created.empty()) << "identifiers outside the table that create a command:" << Joined(created);
}

}  // namespace
