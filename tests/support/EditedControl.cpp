#include "EditedControl.h"

#include "LayoutDescription.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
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
    {"left", Qt::Key_Left, Qt::NoModifier},
    {"right", Qt::Key_Right, Qt::NoModifier},
    {"up", Qt::Key_Up, Qt::NoModifier},
    {"down", Qt::Key_Down, Qt::NoModifier},
    {"shift+pgdn", Qt::Key_PageDown, Qt::ShiftModifier},
    {"shift+pgup", Qt::Key_PageUp, Qt::ShiftModifier},
    {"shift+down", Qt::Key_Down, Qt::ShiftModifier},
    {"ctrl+shift+end", Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier},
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
    {TEditKind::SelectAllDelete, "select-all delete"},
    {TEditKind::PasteDocument, "select-all copy ctrl+end paste"},
    {TEditKind::Save, "save"},
};

void ProcessEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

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

TEditedControl::TEditedControl(const fs::path& AFile) {
  FWindow.resize(1000, 800);
  FControl = new TzaDiveDizuControl(&FWindow);
  FControl->setGeometry(0, 0, 1000, 800);
  FWindow.show();
  ProcessEvents();
  FControl->LoadDocument(AFile.u16string());
  ProcessEvents();
}

TzaDiveDizuView& TEditedControl::View() { return *FControl->InnerControl()->GetActiveView(); }

int32_t TEditedControl::DocumentEnd() { return Model().GetPieceTable()->GetDocumentEndLogPosition(); }

// Where a click would put it: a position in hidden text, a field's code among them, moves
// on to the visible text. Left there, what the keys typed into the code do would depend on
// when the typed text is flushed, which differs between the two controls.
void TEditedControl::Select(int32_t AFrom, int32_t ATo) {
  const int32_t end = DocumentEnd();
  Model().BeginUpdate();
  Model().GetSelection()->SetInterval(std::min(AFrom, end), std::min(ATo, end));
  Model().EndUpdate();
  View().ValidateSelectionInterval();
}

void TEditedControl::Key(int AKey, Qt::KeyboardModifiers AModifiers, const QString& AText) {
  QKeyEvent press(QEvent::KeyPress, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(FControl, &press);
  QKeyEvent release(QEvent::KeyRelease, AKey, AModifiers, AText);
  QCoreApplication::sendEvent(FControl, &release);
}

// As a user types after a pause: the first letter goes in at once, the rest in one burst.
// Typed text waits for the next 100 ms to pass before it goes in, and its parts are the undo
// steps: left to the clock, what an undo takes back would depend on the machine's speed.
void TEditedControl::Type(const std::u16string& AText) {
  auto& handler = dynamic_cast<TzaDiveDizuKeyboardDefaultHandler&>(
      *FControl->InnerControl()->GetKeyboardController()->GetDefaultHandler());
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t ch = AText[i];
    const int key = ch == u' ' ? Qt::Key_Space : ch >= u'a' && ch <= u'z' ? Qt::Key_A + (ch - u'a') : Qt::Key_unknown;
    Key(key, Qt::NoModifier, QString(QChar(static_cast<ushort>(ch))));
    if (i == 0) {
      FControl->FlushPendingTextInput();
      handler.BeginProcessMultipleKeyPress();
    }
  }
  if (!AText.empty()) handler.EndProcessMultipleKeyPress();
  FControl->FlushPendingTextInput();
}

void TEditedControl::Apply(const TEdit& AEdit, const fs::path& ASaveAs) {
  if (AEdit.Kind == TEditKind::Type || AEdit.Kind == TEditKind::Backspace || AEdit.Kind == TEditKind::Delete ||
      AEdit.Kind == TEditKind::Enter || AEdit.Kind == TEditKind::Bold)
    Select(AEdit.From, AEdit.To);
  switch (AEdit.Kind) {
    case TEditKind::Type: Type(AEdit.Text); break;
    case TEditKind::Backspace: Key(Qt::Key_Backspace); break;
    case TEditKind::Delete: Key(Qt::Key_Delete); break;
    case TEditKind::Enter: Key(Qt::Key_Return, Qt::NoModifier, "\r"); break;
    case TEditKind::Bold: Key(Qt::Key_B, Qt::ControlModifier); break;
    case TEditKind::Undo: Key(Qt::Key_Z, Qt::ControlModifier); break;
    case TEditKind::Redo: Key(Qt::Key_Y, Qt::ControlModifier); break;
    case TEditKind::SelectAllDelete:
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_Delete);
      break;
    case TEditKind::PasteDocument:
      Key(Qt::Key_A, Qt::ControlModifier);
      Key(Qt::Key_C, Qt::ControlModifier);
      Key(Qt::Key_End, Qt::ControlModifier);
      Key(Qt::Key_V, Qt::ControlModifier);
      break;
    case TEditKind::Key:
      if (const TKey* key = FindKey(AEdit.KeyName)) Key(key->Key, key->Modifiers);
      break;
    case TEditKind::Save: FControl->SaveDocument(ASaveAs.u16string()); break;
  }
  ProcessEvents();
}

std::vector<std::string> TEditedControl::Layout(bool AWhole) {
  if (AWhole) Model().InvalidateDocumentLayout();
  ProcessEvents();
  CompleteLayout(*View().Formatter(), View().DocumentLayout());
  // What the layout queued for the user-interface thread may lay pages out again.
  ProcessEvents();
  return DescribeCompleteLayout(*View().Formatter(), View().DocumentLayout(), *Model().GetPieceTable());
}

}  // namespace velmo::test
