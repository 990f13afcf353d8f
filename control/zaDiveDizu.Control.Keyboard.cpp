/*
 * Turns keyboard input into commands and inserted text. The tables below are loaded into a map
 * from shortcut to command identifier; a key is looked up there, subscribers are asked through the
 * controller, and the command then runs. Characters that are no shortcut collect in FText and are
 * written to the document in parts, each by a command of its own. Commands and typed text share
 * one order: pending text is flushed before a shortcut command executes, so the command sees
 * everything typed before it.
 */
#include "control/zaDiveDizu.Control.Keyboard.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.Bookmarks.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Paragraph.h"
#include "commands/zaDiveDizu.Commands.Clipboard.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Fields.h"
#include "commands/zaDiveDizu.Commands.File.h"
#include "commands/zaDiveDizu.Commands.Hyperlink.h"
#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Insert.Objects.h"
#include "commands/zaDiveDizu.Commands.Insert.Text.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "commands/zaDiveDizu.Commands.Numbering.h"
#include "commands/zaDiveDizu.Commands.Search.h"
#include "commands/zaDiveDizu.Commands.Selection.CaretMovement.h"
#include "commands/zaDiveDizu.Commands.Selection.Extension.h"
#include "commands/zaDiveDizu.Commands.View.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.KeyTables.h"
#include "foundation/zaDiveDizu.Types.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Punctuation.h"
#include "platform/Platform.Timer.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

using Id = TzaDiveDizuCommandId;
namespace VK = TdxVirtualKeys;

namespace {

using TdxCommandClassList = std::span<const TdxControlCommandClass* const> (*)();

// Where the classes of the shortcut commands are declared; a shortcut whose command has
// no class yet stays in the table and is ignored.
constexpr std::array<TdxCommandClassList, 15> KeyCommandClassLists{
    CaretMovementCommandClasses,       WholeSelectionCommandClasses, HistoryCommandClasses,
    CharacterFormattingCommandClasses, ParagraphFormattingCommandClasses, ClipboardCommandClasses,
    DeleteCommandClasses,              FieldCommandClasses,          FileCommandClasses,
    HyperlinkCommandClasses,           InsertObjectCommandClasses,   InsertTextCommandClasses,
    KeyboardCommandClasses,            NumberingCommandClasses,      SearchCommandClasses};

// Tells whether a UTF-16 unit is the first half of a pair. U+1F600, for instance, is stored as
// D83D DE00: D83D lies in this range, DE00 does not.
bool IsHighSurrogate(char16_t AChar) { return AChar >= 0xD800 && AChar <= 0xDBFF; }

// Searches the lists in order, and the first class with the identifier wins. Null is a normal
// answer and means that no class can be registered for the command. The search is linear, which is
// affordable because it runs when a shortcut is registered and not on each key press.
const TdxControlCommandClass* FindKeyCommandClass(Id AId) {
  for (const TdxCommandClassList list : KeyCommandClassLists)
    for (const TdxControlCommandClass* commandClass : list())
      if (commandClass->Id() == AId) return commandClass;
  return nullptr;
}

using namespace TdxKeyTableModifiers;
using TKeyEntry = TdxKeyTableEntry;
using TCharEntry = TdxCharTableEntry;

// Arrows, Home, End and the page keys: none, Shift, Ctrl, Ctrl+Shift.
struct TNavigationRow {
  uint16_t Key;
  // The positions must match the columns array in PopulateNavigationCommandTable, which pairs them
  // with the modifiers by index alone.
  std::array<Id, 4> Commands;
};

const std::array<TNavigationRow, 8> NavigationRows{{
    {VK::Left, {Id::PreviousCharacter, Id::ExtendPreviousCharacter, Id::PreviousWord, Id::ExtendPreviousWord}},
    {VK::Right, {Id::NextCharacter, Id::ExtendNextCharacter, Id::NextWord, Id::ExtendNextWord}},
    {VK::Up, {Id::PreviousLine, Id::ExtendPreviousLine, Id::PreviousParagraph, Id::ExtendPreviousParagraph}},
    {VK::Down, {Id::NextLine, Id::ExtendNextLine, Id::NextParagraph, Id::ExtendNextParagraph}},
    {VK::Home, {Id::StartOfLine, Id::ExtendStartOfLine, Id::StartOfDocument, Id::ExtendStartOfDocument}},
    {VK::End, {Id::EndOfLine, Id::ExtendEndOfLine, Id::EndOfDocument, Id::ExtendEndOfDocument}},
    {VK::Prior, {Id::PreviousScreen, Id::ExtendPreviousScreen, Id::PreviousPage, Id::ExtendPreviousPage}},
    {VK::Next, {Id::NextScreen, Id::ExtendNextScreen, Id::NextPage, Id::ExtendNextPage}},
}};

// The 5 on the numeric keypad arrives as Clear when Num Lock is off, so both codes are listed. The
// letter can stand in a key table because the virtual key code of a letter is its capital's
// character code.
const std::array<TKeyEntry, 3> SelectAllKeys{{
    {VK::Numpad5, &Ctrl, Id::SelectAll}, {VK::Clear, &Ctrl, Id::SelectAll}, {u'A', &Ctrl, Id::SelectAll}}};

// A shortcut may occur only once across all the tables loaded into one handler, since registration
// raises on a repeat; that is why Ctrl+Return, bound by PopulatePagesCommandTable, is missing
// here. Keep the array size equal to the number of rows: with a size too large, the spare rows
// would hold a null Shift, which the loading loop dereferences.
const std::array<TKeyEntry, 30> EditingKeys{{
    {VK::Return, &NoShift, Id::EnterKey},
    {VK::Return, &Shift, Id::InsertLineBreak},
    {VK::Return, &CtrlShift, Id::InsertColumnBreak},
    {VK::Tab, &NoShift, Id::TabKey},
    {VK::Tab, &Shift, Id::ShiftTabKey},
    {VK::Tab, &Ctrl, Id::InsertTab},
    {VK::Back, &NoShift, Id::BackSpaceKey},
    {VK::Back, &Shift, Id::BackSpaceKey},
    {VK::Back, &Ctrl, Id::DeleteWordBack},
    {VK::Delete, &NoShift, Id::Delete},
    {VK::Delete, &Shift, Id::CutSelection},
    {VK::Delete, &Ctrl, Id::DeleteWord},
    {VK::Insert, &NoShift, Id::ToggleOvertype},
    {VK::Insert, &Shift, Id::PasteSelection},
    {VK::Insert, &Ctrl, Id::CopySelection},
    {VK::Space, &CtrlShift, Id::InsertNonBreakingSpace},
    {VK::Escape, &NoShift, Id::SelectUpperLevelObject},
    {VK::F9, &NoShift, Id::UpdateFields},
    {VK::F9, &Ctrl, Id::CreateField},
    {VK::Subtract, &Ctrl, Id::InsertEnDash},
    {VK::Back, &Alt, Id::Undo},
    {VK::Back, &AltShift, Id::Redo},
    {VK::Subtract, &CtrlAlt, Id::InsertEmDash},
    {VK::OemCloseBracket, &Ctrl, Id::IncrementFontSize},
    {VK::OemOpenBracket, &Ctrl, Id::DecrementFontSize},
    {VK::OemPlus, &Ctrl, Id::ToggleFontSubscript},
    {VK::OemPlus, &CtrlShift, Id::ToggleFontSuperscript},
    {VK::OemPeriod, &CtrlShift, Id::IncreaseFontSize},
    {VK::OemComma, &CtrlShift, Id::DecreaseFontSize},
    {VK::OemPeriod, &CtrlAlt, Id::InsertEllipsis},
}};

// These rows hold a char16_t, so they pick the RegisterKeyCommand overload that converts a
// character, while the rows of EditingKeys pick the one for virtual keys.
const std::array<TCharEntry, 22> EditingChars{{
    {u'Z', &Ctrl, Id::Undo},
    {u'Y', &Ctrl, Id::Redo},
    {u'B', &Ctrl, Id::ToggleFontBold},
    {u'I', &Ctrl, Id::ToggleFontItalic},
    {u'U', &Ctrl, Id::ToggleFontUnderline},
    {u'D', &CtrlShift, Id::ToggleFontDoubleUnderline},
    {u'C', &Ctrl, Id::CopySelection},
    {u'V', &Ctrl, Id::PasteSelection},
    {u'X', &Ctrl, Id::CutSelection},
    {u'L', &Ctrl, Id::ToggleParagraphAlignmentLeft},
    {u'E', &Ctrl, Id::ToggleParagraphAlignmentCenter},
    {u'R', &Ctrl, Id::ToggleParagraphAlignmentRight},
    {u'J', &Ctrl, Id::ToggleParagraphAlignmentJustify},
    {u'1', &Ctrl, Id::SetSingleParagraphSpacing},
    {u'2', &Ctrl, Id::SetDoubleParagraphSpacing},
    {u'3', &Ctrl, Id::SetSesquialteralParagraphSpacing},
    {u'8', &CtrlShift, Id::ToggleShowWhitespace},
    {u'I', &Alt, Id::IncrementNumerationFromParagraph},
    {u'I', &CtrlAlt, Id::DecrementNumerationFromParagraph},
    {u'C', &CtrlAlt, Id::InsertCopyrightSymbol},
    {u'R', &CtrlAlt, Id::InsertRegisteredTrademarkSymbol},
    {u'T', &CtrlAlt, Id::InsertTrademarkSymbol},
}};

// Loaded only by TzaDiveDizuControlKeyboardDefaultHandler. These rows share one map with the
// editing tables, so they must not repeat a shortcut from there: Ctrl+D is used in DialogChars,
// Ctrl+Shift+D in EditingChars.
const std::array<TKeyEntry, 3> DialogKeys{{
    {VK::F12, &NoShift, Id::FileSaveAs},
    {VK::F3, &NoShift, Id::FindForward},
    {VK::F3, &Shift, Id::FindBackward},
}};

const std::array<TCharEntry, 7> DialogChars{{
    {u'D', &Ctrl, Id::ShowFontForm},
    {u'S', &Ctrl, Id::FileSave},
    {u'O', &Ctrl, Id::FileOpen},
    {u'N', &Ctrl, Id::FileNew},
    {u'K', &Ctrl, Id::ShowHyperlinkForm},
    {u'F', &Ctrl, Id::Find},
    {u'H', &Ctrl, Id::Replace},
}};

// The identifiers whose commands change the document, as first-last ranges.
constexpr std::array<std::pair<uint16_t, uint16_t>, 39> ModifyingCommandRanges{{
    {1, 1},     {37, 57},   {60, 70},   {72, 75},   {79, 82},   {86, 87},   {90, 95},   {99, 99},
    {101, 102}, {108, 110}, {112, 112}, {119, 119}, {125, 125}, {128, 130}, {132, 146}, {148, 151},
    {158, 158}, {160, 178}, {183, 184}, {187, 195}, {198, 200}, {209, 209}, {211, 215}, {226, 238},
    {242, 242}, {244, 244}, {247, 263}, {265, 267}, {269, 269}, {272, 273}, {275, 279}, {281, 297},
    {299, 309}, {313, 313}, {315, 316}, {318, 321}, {324, 324}, {328, 328}, {332, 334}}};

}  // namespace

// ---- the controller ----

void TzaDiveDizuKeyboardController::Initialize() {
  // CreateDefaultHandler is virtual, so this cannot move into the base constructor, where a
  // subclass's version would not be reached. FDefaultHandler keeps ownership, and the handler list
  // gets only the plain pointer.
  FDefaultHandler = CreateDefaultHandler();
  AddHandler(FDefaultHandler.get());
}

// The handler leaves the list while it still exists; the member destroys it only after this body
// has run.
TzaDiveDizuKeyboardController::~TzaDiveDizuKeyboardController() { RemoveHandler(FDefaultHandler.get()); }

std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> TzaDiveDizuKeyboardController::CreateDefaultHandler() {
  return TzaDiveDizuKeyboardCustomHandler::Create<TzaDiveDizuKeyboardDefaultHandler>(this);
}

// AArgs is passed by reference, so the answers of the subscribers travel back to
// CanHandleKeyShortCut in the same object.
void TzaDiveDizuKeyboardController::DoShortCut(TzaDiveDizuShortCutEventArgs& AArgs) { FInnerControl->DoShortCut(AArgs); }

IzaDiveDizuControl* TzaDiveDizuKeyboardController::GetRichControl() const {
  return FInnerControl->GetOwner()->GetDiveDizuControl();
}

void TzaDiveDizuKeyboardController::ForceFlushPendingTextInput() {
  // The current handler need not be one that collects text; for any other type the cast gives null
  // and there is nothing to flush.
  if (auto* handler = dynamic_cast<TzaDiveDizuKeyboardDefaultHandler*>(GetHandler())) handler->FlushPendingTextInput();
}

// The handler made here differs in its dialog shortcuts, which its PopulateDialogsCommandTable
// adds.
std::unique_ptr<TzaDiveDizuKeyboardCustomHandler> TzaDiveDizuControlKeyboardController::CreateDefaultHandler() {
  return TzaDiveDizuKeyboardCustomHandler::Create<TzaDiveDizuControlKeyboardDefaultHandler>(this);
}

// ---- the custom handler ----

void TzaDiveDizuKeyboardCustomHandler::RegisterKeyCommand(TShortCut AShortCut, Id AId) {
  // emplace leaves an existing entry alone and reports false, so a repeated shortcut raises and
  // the first binding stays in force.
  if (!FKeyHandlerIdTable.emplace(AShortCut, AId).second)
    throw EPlatformInvalidOperation(u"Duplicates not allowed");
  // An identifier bound to several keys, such as BackSpaceKey with and without Shift, comes here
  // once for each key, so its class is registered repeatedly.
  if (const TdxControlCommandClass* commandClass = FindKeyCommandClass(AId))
    GetInnerControl()->RegisterCommand(*commandClass);
}

// This overload and the next differ only in uint16_t against char16_t. These are distinct types,
// so the declared type of the key decides between a virtual key and a character.
void TzaDiveDizuKeyboardCustomHandler::RegisterKeyCommand(uint16_t AKey, TShiftState AShift, Id AId) {
  RegisterKeyCommand(TdxKeyboardHelper::KeysToShortCut(AKey, AShift), AId);
}

void TzaDiveDizuKeyboardCustomHandler::RegisterKeyCommand(char16_t AChar, TShiftState AShift, Id AId) {
  RegisterKeyCommand(TdxKeyboardHelper::CharToShortCut(AChar, AShift), AId);
}

Id TzaDiveDizuKeyboardCustomHandler::GetKeyHandlerId(TShortCut AShortCut) const {
  const auto found = FKeyHandlerIdTable.find(AShortCut);
  // Id::None stands for no binding, so a shortcut registered with that value would behave as if it
  // were absent.
  return found == FKeyHandlerIdTable.end() ? Id::None : found->second;
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuKeyboardCustomHandler::CreateHandlerCommand(Id AId) {
  return GetInnerControl()->CreateCommand(AId);
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuKeyboardCustomHandler::GetKeyHandlerCore(TShortCut AShortCut) {
  const Id id = GetKeyHandlerId(AShortCut);
  return id == Id::None ? nullptr : CreateHandlerCommand(id);
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuKeyboardCustomHandler::GetKeyHandler(const TdxKeyEventArgs& AArgs) {
  return GetKeyHandlerCore(TdxKeyboardHelper::ArgsToShortCut(AArgs));
}

bool TzaDiveDizuKeyboardCustomHandler::CanHandleKeyShortCut(Id ACommandId, TShortCut AShortCut, bool& AHandled) {
  TzaDiveDizuShortCutEventArgs args(ACommandId, TdxKeyboardHelper::GetKeyData(AShortCut), false,
                                    TdxKeyboardHelper::GetShiftState(AShortCut));
  FController->DoShortCut(args);
  // The answers are read only after DoShortCut has returned, because the subscribers set them
  // during that call.
  AHandled = args.Handled();
  return args.Allow();
}

// A subscriber that handles the shortcut takes the key without the command; one that
// refuses it lets the key go on to older handlers.
bool TzaDiveDizuKeyboardCustomHandler::HandleKeyShortCut(TShortCut AShortCut) {
  // The command is created before anyone is asked, because subscribers are told the identifier
  // that the command itself reports. If they then refuse it or handle the key themselves, it is
  // destroyed without having run.
  const std::unique_ptr<TdxControlCommand> command = GetKeyHandlerCore(AShortCut);
  if (!command) return false;
  bool handled = false;
  const bool allow = CanHandleKeyShortCut(command->GetId(), AShortCut, handled);
  // Allowed and not handled runs the command; allowed and handled returns true without running it;
  // refused returns false, whatever the handled flag says.
  if (allow && !handled) return ExecuteCommand(command.get());
  return allow;
}

// True means that a command was given and executed, not that it changed anything, so a key bound
// to a command without effect is still used up.
bool TzaDiveDizuKeyboardCustomHandler::ExecuteCommand(TdxControlCommand* ACommand) {
  if (!ACommand) return false;
  ExecuteCommandCore(*ACommand);
  return true;
}

void TzaDiveDizuKeyboardCustomHandler::ExecuteCommandCore(TdxControlCommand& ACommand) {
  // The source is set before Execute so that the command can take it into account while it runs.
  ACommand.SetCommandSourceType(TdxCommandSourceType::Keyboard);
  ACommand.Execute();
}

bool TzaDiveDizuKeyboardCustomHandler::HandleKeyDown(TdxKeyEventArgs& AArgs) {
  return HandleKeyShortCut(TdxKeyboardHelper::ArgsToShortCut(AArgs));
}

bool TzaDiveDizuKeyboardCustomHandler::HandleKeyPress(char16_t AChar, TShiftState AShiftState) {
  uint16_t key = 0;
  // The order of the two operands matters: IsValidShortCutChar fills key, and the right side reads
  // it only after the check has succeeded.
  return TdxKeyboardHelper::IsValidShortCutChar(AChar, key) &&
         HandleKeyShortCut(TdxKeyboardHelper::KeysToShortCut(key, AShiftState));
}

bool TzaDiveDizuKeyboardCustomHandler::CanKeyDownModifyEdit(const TdxKeyEventArgs& AArgs) {
  // Only looks in the map: no command is created, no subscriber is asked and no pending text is
  // flushed, so the question can be put without side effects.
  return IsModifyingCommand(GetKeyHandlerId(TdxKeyboardHelper::ArgsToShortCut(AArgs)));
}

// Both ends of a range are included: 57 falls in 37 to 57 and gives true, while 58 lies between
// that range and 60 to 70 and gives false. The table holds plain numbers, so renumbering or adding
// identifiers means updating the ranges too.
bool TzaDiveDizuKeyboardCustomHandler::IsModifyingCommand(Id AId) {
  const auto value = static_cast<uint16_t>(AId);
  for (const auto& [first, last] : ModifyingCommandRanges)
    if (value >= first && value <= last) return true;
  return false;
}

// ---- the default handler: the table ----

void TzaDiveDizuKeyboardDefaultHandler::PopulateNavigationCommandTable() {
  // The index joins the two arrays: for the Left row, index 3 pairs Ctrl+Shift with
  // ExtendPreviousWord. Eight rows of four columns give 32 shortcuts.
  const std::array<const TShiftState*, 4> columns{&NoShift, &Shift, &Ctrl, &CtrlShift};
  for (const TNavigationRow& row : NavigationRows)
    for (size_t i = 0; i < columns.size(); ++i) RegisterKeyCommand(row.Key, *columns[i], row.Commands[i]);
  for (const TKeyEntry& entry : SelectAllKeys) RegisterKeyCommand(entry.Key, *entry.Shift, entry.Command);
}

void TzaDiveDizuKeyboardDefaultHandler::PopulatePagesCommandTable() {
  RegisterKeyCommand(VK::Return, Ctrl, Id::InsertPageBreak);
}

void TzaDiveDizuKeyboardDefaultHandler::PopulateCommandTable() {
  // The order of these steps does not affect which command a key gets, because a repeated shortcut
  // raises instead of replacing the earlier one.
  PopulateNavigationCommandTable();
  PopulateDialogsCommandTable();
  PopulatePagesCommandTable();
  for (const TKeyEntry& entry : EditingKeys) RegisterKeyCommand(entry.Key, *entry.Shift, entry.Command);
  for (const TCharEntry& entry : EditingChars) RegisterKeyCommand(entry.Char, *entry.Shift, entry.Command);
  // Starts the flush interval, so text typed within the first 100 milliseconds is collected like
  // any later text.
  FLastFlushTime = GetTickCount();
}

void TzaDiveDizuControlKeyboardDefaultHandler::PopulateDialogsCommandTable() {
  for (const TKeyEntry& entry : DialogKeys) RegisterKeyCommand(entry.Key, *entry.Shift, entry.Command);
  for (const TCharEntry& entry : DialogChars) RegisterKeyCommand(entry.Char, *entry.Shift, entry.Command);
}

// ---- the default handler: typed text ----

std::unique_ptr<TdxControlCommand> TzaDiveDizuKeyboardDefaultHandler::GetKeyHandler(const TdxKeyEventArgs& AArgs) {
  std::unique_ptr<TdxControlCommand> result = TzaDiveDizuKeyboardCustomHandler::GetKeyHandler(AArgs);
  // Flushes only when the key has a command, so other keys do not break up the text being
  // collected. HandleKeyShortCut does not come through here; on that path ExecuteCommandCore does
  // the flushing.
  if (result) FlushPendingTextInput();
  return result;
}

void TzaDiveDizuKeyboardDefaultHandler::ExecuteCommandCore(TdxControlCommand& ACommand) {
  // Typed characters may still be waiting in FText. After a quick "ab" and Backspace, the "b" must
  // be in the document before the command can delete it. If the flush raises, the command does not
  // run.
  FlushPendingTextInput();
  TzaDiveDizuKeyboardCustomHandler::ExecuteCommandCore(ACommand);
}

bool TzaDiveDizuKeyboardDefaultHandler::HandleKeyPress(char16_t AChar, TShiftState AShiftState) {
  // Shortcuts come first, so a character bound to a command never reaches the text. A character
  // that is neither a shortcut nor valid text is reported as not handled.
  if (TzaDiveDizuKeyboardCustomHandler::HandleKeyPress(AChar, AShiftState)) return true;
  if (!IsValidChar(AChar)) return false;
  FText.push_back(AChar);
  // Quick typing is gathered into fewer commands: the character may stay in FText until a later
  // flush, yet the key already counts as handled.
  FlushPendingTextInputIfNeeded();
  return true;
}

void TzaDiveDizuKeyboardDefaultHandler::EndProcessMultipleKeyPress() {
  // The count stops at 0, so a surplus end does no harm. With nested calls only the last end tries
  // to flush, and the time limit still applies to it.
  if (FBeginProcessMultipleKeyPressCount > 0) --FBeginProcessMultipleKeyPressCount;
  if (FBeginProcessMultipleKeyPressCount == 0) FlushPendingTextInputIfNeeded();
}

// Unsigned difference: the wrap of the tick counter is harmless.
void TzaDiveDizuKeyboardDefaultHandler::FlushPendingTextInputIfNeeded() {
  // With the last flush at 4294967290 and the counter now at 100 after its wrap, the difference is
  // 106, which is over the limit. A difference of exactly 100 still waits.
  if (static_cast<uint32_t>(GetTickCount() - FLastFlushTime) > 100 && FBeginProcessMultipleKeyPressCount == 0)
    FlushPendingTextInput();
}

// A high surrogate at the end waits for its low half, so that a pair is never split
// into two undo steps.
void TzaDiveDizuKeyboardDefaultHandler::FlushPendingTextInput() {
  // Set even if nothing can be written or an insert raises, so the next attempt by time waits a
  // full interval.
  FLastFlushTime = GetTickCount();
  // For "a" followed by D83D the length is 1: "a" is written and D83D stays until its low half
  // arrives. With D83D alone the length is 0 and nothing is written.
  const size_t length = !FText.empty() && IsHighSurrogate(FText.back()) ? FText.size() - 1 : FText.size();
  if (length == 0) return;
  const std::u16string text = FText.substr(0, length);
  // The text leaves FText before any command runs, so a flush started from within an insert cannot
  // write the same characters again.
  FText.erase(0, length);
  PerformFlushPendingTextInput(text);
  // Taken again after the inserts, so that the time they needed does not count towards the next
  // interval.
  FLastFlushTime = GetTickCount();
}

// One character is one part too: going by parts keeps it pending when its insert raises.
void TzaDiveDizuKeyboardDefaultHandler::PerformFlushPendingTextInput(const std::u16string& AText) {
  FlushPendingTextInputByParts(AText);
}

// One command, and so one undo step, per part ending with a separator. When an insert
// raises, the parts not yet in the document go back to the pending text before the failure
// goes on; a part whose text went in before its command raised is not typed twice.
void TzaDiveDizuKeyboardDefaultHandler::FlushPendingTextInputByParts(const std::u16string& AText) {
  size_t start = 0;
  while (start < AText.size()) {
    // For "Hi, you" the parts are "Hi,", then the space alone, then "you": a separator closes the
    // part it ends, and a second separator directly after it forms its own part.
    size_t end = start;
    while (end < AText.size() && !IsSeparator(AText[end])) ++end;
    // Takes the separator into the part. For a last part without one, end is already the length,
    // and the minimum keeps it from going one past it.
    end = std::min(end + 1, AText.size());
    bool inserted = false;
    try {
      FlushPendingTextInputCore(AText.substr(start, end - start), inserted);
    } catch (...) {
      // The rest goes in front of FText, because what is there, such as a held high surrogate, was
      // typed later. If "you" fails before insertion, "you" is put back; if its text did go in,
      // end equals the length and an empty rest is added.
      FText.insert(0, AText, inserted ? end : start);
      throw;
    }
    start = end;
  }
}

void TzaDiveDizuKeyboardDefaultHandler::FlushPendingTextInputCore(const std::u16string& AText, bool& AInserted) {
  const std::unique_ptr<TdxControlCommand> command = CreateFlushPendingTextCommand();
  // The text can be set only through TdxInsertTextCommand, so the classes behind both InsertText
  // and OvertypeText have to derive from it to be used here.
  auto* insertCommand = dynamic_cast<TdxInsertTextCommand*>(command.get());
  if (!insertCommand) return;
  insertCommand->SetText(AText);
  insertCommand->SetCommandSourceType(TdxCommandSourceType::Keyboard);
  try {
    insertCommand->Execute();
  } catch (...) {
    // Read here because the command is destroyed as the exception leaves this method. AInserted is
    // set only on failure; after success the caller does not look at it.
    AInserted = insertCommand->GetTextInserted();
    throw;
  }
}

std::unique_ptr<TdxControlCommand> TzaDiveDizuKeyboardDefaultHandler::CreateFlushPendingTextCommand() {
  // The mode is read for each part at the time of the flush. Toggling it by key still leaves
  // earlier characters in the old mode, because ExecuteCommandCore flushes them before the toggle
  // runs.
  return GetInnerControl()->CreateCommand(GetControl()->GetOvertype() ? Id::OvertypeText : Id::InsertText);
}

// Decides where typed text is cut into undo steps. U+00AD, the soft hyphen, is tested by itself
// because Unicode classes it as a format character and not as punctuation.
bool TzaDiveDizuKeyboardDefaultHandler::IsSeparator(char16_t AChar) {
  return TdxCharacter::IsWhiteSpace(AChar) || IsPunctuationCharacter(AChar) || AChar == 0x00AD;
}
