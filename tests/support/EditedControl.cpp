#include "EditedControl.h"

#include "LayoutDescription.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Unicode.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;

class TStoppedClock : public IdxDateTimeService {
public:
  TdxDateTime GetCurrentDateTime() override { return FTime; }

private:
  const TdxDateTime FTime = LocalNow();
};

struct TKey {
  const char* Name;
  int Key;
  Qt::KeyboardModifiers Modifiers;
};

const TKey Keys[] = {
    {"pgdn", Qt::Key_PageDown, Qt::NoModifier},
    {"pgup", Qt::Key_PageUp, Qt::NoModifier},
    {"ctrl+end", Qt::Key_End, Qt::ControlModifier},
    {"ctrl+home", Qt::Key_Home, Qt::ControlModifier},
    {"home", Qt::Key_Home, Qt::NoModifier},
    {"end", Qt::Key_End, Qt::NoModifier},
    {"left", Qt::Key_Left, Qt::NoModifier},
    {"right", Qt::Key_Right, Qt::NoModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"shift+pgdn", Qt::Key_PageDown, Qt::ShiftModifier},
    {"shift+pgup", Qt::Key_PageUp, Qt::ShiftModifier},
    {"shift+down", Qt::Key_Down, Qt::ShiftModifier},
    {"ctrl+shift+end", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
    {"delete", Qt::Key_Delete, Qt::NoModifier},
    {"backspace", Qt::Key_Backspace, Qt::NoModifier},
};

const TKey* FindKey(const std::string& AName) {
  const auto found = std::find_if(std::begin(Keys), std::end(Keys), [&](const TKey& AKey) { return AName == AKey.Name; });
  return found == std::end(Keys) ? nullptr : found;
}

struct TNamedKind {
  TEditKind Kind;
  const char* Name;
};

// The edits without a position, by the text that names them.
const TNamedKind Plain[] = {
    {TEditKind::Undo, "undo"},
    {TEditKind::Redo, "redo"},
    {TEditKind::UndoAll, "undo all"},
    {TEditKind::RedoAll, "redo all"},
    {TEditKind::SelectAllDelete, "select-all delete"},
    {TEditKind::PasteDocument, "select-all copy ctrl+end paste"},
    {TEditKind::Save, "save"},
};

}  // namespace

std::shared_ptr<IdxDateTimeService> StoppedClock() {
  static const auto clock = std::make_shared<TStoppedClock>();
  return clock;
}

std::string TEdit::Describe() const {
  const std::string at = std::to_string(From);
  switch (Kind) {
    case TEditKind::Type: return "type " + at + " " + Utf16ToUtf8(Text);
    case TEditKind::Backspace: return "bs " + at;
    case TEditKind::Delete: return "del " + at;
    case TEditKind::Enter: return "enter " + at;
    case TEditKind::Bold: return "bold " + at + " " + std::to_string(To);
    case TEditKind::Key: return "key " + KeyName;
    default: break;
  }
  for (const TNamedKind& plain : Plain)
    if (plain.Kind == Kind) return plain.Name;
  return {};
}

std::optional<TEdit> TEdit::Parse(const std::string& ALine) {
  for (const TNamedKind& plain : Plain)
    if (ALine == plain.Name) return TEdit(plain.Kind);
  std::istringstream words(ALine);
  std::string verb;
  TEdit edit(TEditKind::Type);
  if (!(words >> verb)) return std::nullopt;
  if (verb == "key") {
    words >> edit.KeyName;
    if (!FindKey(edit.KeyName)) return std::nullopt;
    edit.Kind = TEditKind::Key;
    return edit;
  }
  if (!(words >> edit.From)) return std::nullopt;
  edit.To = edit.From;
  if (verb == "type") {
    // One space after the position; the text may begin with more.
    std::string text;
    words.get();
    std::getline(words, text);
    edit.Text = Utf8ToUtf16(text);
    return edit.Text.empty() ? std::nullopt : std::optional<TEdit>(edit);
  }
  if (verb == "bold") {
    edit.Kind = TEditKind::Bold;
    return words >> edit.To ? std::optional<TEdit>(edit) : std::nullopt;
  }
  const TNamedKind positioned[] = {{TEditKind::Backspace, "bs"}, {TEditKind::Delete, "del"}, {TEditKind::Enter, "enter"}};
  for (const TNamedKind& kind : positioned)
    if (verb == kind.Name) {
      edit.Kind = kind.Kind;
      return edit;
    }
  return std::nullopt;
}

const std::vector<std::string>& KeyNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> result;
    for (const TKey& key : Keys) result.emplace_back(key.Name);
    return result;
  }();
  return names;
}

std::vector<TEdit> ParseEdits(const std::string& AText) {
  std::vector<TEdit> edits;
  std::istringstream lines(AText);
  for (std::string line; std::getline(lines, line);)
    if (const std::optional<TEdit> edit = TEdit::Parse(line)) edits.push_back(*edit);
  return edits;
}

std::vector<TEdit> ReadEdits(const fs::path& AFile) {
  std::ifstream in(AFile);
  return ParseEdits(std::string(std::istreambuf_iterator<char>(in), {}));
}

// ---- the control ----

TEditorData::TEditorData(const fs::path& AUserFolder) : FUserFolder(qgetenv("XDG_DATA_HOME")) {
  TForm1::SetDataFolder(VELMO_APP_DATA);
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(AUserFolder.string()));
}

TEditorData::~TEditorData() {
  TForm1::SetDataFolder({});
  if (FUserFolder.isEmpty())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", FUserFolder);
}

// The file is opened as the editor opens the one named at start: into the control of the
// window shown, its language and settings applied.
TEditedControl::TEditedControl(const fs::path& AFile) {
  FForm.OnShowMessage = [](const QString& AText) {
    GetMessageBox().ShowError(GetApplicationTitle(), AText.toStdU16String(), nullptr);
  };
  FForm.resize(1000, 800);
  FForm.show();
  Idle();
  Model().AddService<IdxDateTimeService>(StoppedClock());
  Control().LoadDocument(AFile.u16string());
  Idle();
}

TzaDiveDizuView& TEditedControl::View() { return *Control().InnerControl()->GetActiveView(); }

int32_t TEditedControl::DocumentEnd() { return Model().GetPieceTable()->GetDocumentEndLogPosition(); }

// Where a click would put it: a position in hidden text, a field's code among them, moves
// on to the visible text. Left there, what the keys typed into the code do would depend on
// when the typed text is flushed, which differs between the two controls. As a click, it
// leaves no other range selected (cells a Shift key selected, each a range of its own).
void TEditedControl::Select(int32_t AFrom, int32_t ATo) {
  const int32_t end = DocumentEnd();
  Model().BeginUpdate();
  Model().GetSelection()->ClearMultiSelection();
  Model().GetSelection()->SetInterval(std::min(AFrom, end), std::min(ATo, end));
  Model().EndUpdate();
  View().ValidateSelectionInterval();
}

void TEditedControl::Key(int AKey, Qt::KeyboardModifiers AModifiers, const QString& AText) {
  QKeyEvent press(QEvent::KeyPress, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(&Control(), &press);
  QKeyEvent release(QEvent::KeyRelease, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(&Control(), &release);
}

void TEditedControl::Press(int AKey, Qt::KeyboardModifiers AModifiers, const QString& AText) {
  Key(AKey, AModifiers, AText);
  Idle();
}

// An undo that fails half way may leave the step to undo again: the history's length bounds it.
void TEditedControl::PressWhile(int AKey, bool (TdxDocumentHistory::*AMore)() const) {
  for (int32_t left = Model().History()->GetCount(); left > 0 && (Model().History()->*AMore)(); --left)
    Press(AKey, Qt::ControlModifier);
}

// The editor's event loop updates the actions whenever it is about to wait; processing the
// events here never waits, so the update is run as the loop would run it.
void TEditedControl::Idle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  FForm.UpdateActions();
}

int KeyOfCharacter(char16_t ACharacter) {
  if (ACharacter == u' ') return Qt::Key_Space;
  return ACharacter >= u'a' && ACharacter <= u'z' ? Qt::Key_A + (ACharacter - u'a') : Qt::Key_unknown;
}

// As a user types after a pause: the first letter goes in at once, the rest in one burst.
// Typed text waits for the next 100 ms to pass before it goes in, and its parts are the undo
// steps: left to the clock, what an undo takes back would depend on the machine's speed.
void TEditedControl::Type(const std::u16string& AText) {
  auto& handler = dynamic_cast<TzaDiveDizuKeyboardDefaultHandler&>(
      *Control().InnerControl()->GetKeyboardController()->GetDefaultHandler());
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t ch = AText[i];
    Key(KeyOfCharacter(ch), Qt::NoModifier, QString(QChar(static_cast<ushort>(ch))));
    if (i == 0) {
      Control().FlushPendingTextInput();
      handler.BeginProcessMultipleKeyPress();
    }
  }
  if (!AText.empty()) handler.EndProcessMultipleKeyPress();
  Control().FlushPendingTextInput();
}

void TEditedControl::Apply(const TEdit& AEdit, const fs::path& ASaveAs) {
  if (AEdit.Kind == TEditKind::Type || AEdit.Kind == TEditKind::Backspace || AEdit.Kind == TEditKind::Delete ||
      AEdit.Kind == TEditKind::Enter || AEdit.Kind == TEditKind::Bold)
    Select(AEdit.From, AEdit.To);
  switch (AEdit.Kind) {
    case TEditKind::Type: Type(AEdit.Text); break;
    case TEditKind::Backspace: Press(Qt::Key_Backspace); break;
    case TEditKind::Delete: Press(Qt::Key_Delete); break;
    case TEditKind::Enter: Press(Qt::Key_Return, Qt::NoModifier, "\r"); break;
    case TEditKind::Bold: Press(Qt::Key_B, Qt::ControlModifier); break;
    case TEditKind::Undo: Press(Qt::Key_Z, Qt::ControlModifier); break;
    case TEditKind::Redo: Press(Qt::Key_Y, Qt::ControlModifier); break;
    case TEditKind::UndoAll: PressWhile(Qt::Key_Z, &TdxDocumentHistory::GetCanUndo); break;
    case TEditKind::RedoAll: PressWhile(Qt::Key_Y, &TdxDocumentHistory::GetCanRedo); break;
    case TEditKind::SelectAllDelete:
      Press(Qt::Key_A, Qt::ControlModifier);
      Press(Qt::Key_Delete);
      break;
    case TEditKind::PasteDocument:
      Press(Qt::Key_A, Qt::ControlModifier);
      Press(Qt::Key_C, Qt::ControlModifier);
      Press(Qt::Key_End, Qt::ControlModifier);
      Press(Qt::Key_V, Qt::ControlModifier);
      break;
    case TEditKind::Key:
      if (const TKey* key = FindKey(AEdit.KeyName)) Press(key->Key, key->Modifiers);
      break;
    // In the format the document was opened in, as the editor's Save writes it: a name's
    // extension may name no format (a macro-enabled document).
    case TEditKind::Save:
      Control().SaveDocument(ASaveAs.u16string(), Model().DocumentSaveOptions().CurrentFormat());
      break;
  }
  Idle();
}

std::vector<std::string> TEditedControl::Layout(bool AWhole) {
  if (AWhole) Model().InvalidateDocumentLayout();
  Idle();
  CompleteLayout(*View().Formatter(), View().DocumentLayout());
  // What the layout queued for the user-interface thread may lay pages out again.
  Idle();
  return DescribeCompleteLayout(*View().Formatter(), View().DocumentLayout(), *Model().GetPieceTable());
}

}  // namespace velmo::test
