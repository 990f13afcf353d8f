/*
 * Feeds focus changes and typed keys of accepted edit boxes to the spell checker and writes its
 * corrections back. The application's event filter sees a key before the box does, attaches the
 * box's handle to the checker and passes the key on. A correction comes back through the adapter,
 * which edits the box and may mark the key taken on the handle; the filter reads that mark and
 * then swallows the key. The single hook pointer tells whether all this is installed.
 */
#include "spelling/ui/dxSpellCheckerLineEditAdapter.h"

#include "platform/Platform.Application.h"
#include "spelling/dxSpellCheckerTextAdapter.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t CtrlZ = 26;
constexpr const char* DisabledProperty = "dxSpellCheckerAutoCorrectDisabled";

// A null position reads as offset 0.
int32_t Offset(const IdxSpellCheckerPositionPtr& APosition) { return APosition ? APosition->ToInteger() : 0; }

IdxSpellCheckerPositionPtr Position(int32_t AOffset) { return TdxSpellCheckerIntegerPosition::Create(AOffset); }

QString Q(const std::u16string& AText) { return QString::fromStdU16String(AText); }

// Only a printable key goes into the box with the correction; Return, Tab and the
// other control keys go on to the box and the dialog (the default button, the next field).
bool WritesKey(char16_t AKey) { return AKey >= u' ' && AKey != u'\x7f'; }

// The character a key press types, Ctrl+Z as the control character the manager takes
// for undo; nothing for shortcuts and keys that type nothing.
char16_t TypedKey(const QKeyEvent& AEvent) {
  // Shift is left out of the mask, so a capital letter still counts as typed, while Alt+F yields 0
  // and goes straight to the box.
  const Qt::KeyboardModifiers chords =
      AEvent.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (chords == Qt::ControlModifier && AEvent.key() == Qt::Key_Z) return CtrlZ;
  if (chords != Qt::NoModifier) return 0;
  const QString text = AEvent.text();
  // A press that yields several UTF-16 units, such as a character outside the basic plane, gives 0
  // and is not reported.
  return text.size() == 1 ? static_cast<char16_t>(text.at(0).unicode()) : char16_t{0};
}

bool HoldsProse(const QLineEdit& AEdit) {
  if (AEdit.isReadOnly() || AEdit.echoMode() != QLineEdit::Normal || AEdit.validator() ||
      !AEdit.inputMask().isEmpty())
    return false;
  const QWidget* parent = AEdit.parentWidget();
  if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent)) return false;
  // The walk starts at the box itself and climbs to its window, so a mark on a group or a dialog
  // covers each box inside it. An unset property reads as false.
  for (const QWidget* widget = &AEdit; widget; widget = widget->parentWidget())
    if (widget->property(DisabledProperty).toBool()) return false;
  return true;
}

// Tells the spell checker which accepted box has the focus and what is typed into it.
class TLineEditHook : public QObject {
public:
  // The application is the parent, so the hook goes with it if nobody uninstalls it first.
  explicit TLineEditHook(TdxSpellCheckerLineEditFilter AAccepts) : QObject(qApp), FAccepts(std::move(AAccepts)) {}

  void SetFilter(TdxSpellCheckerLineEditFilter AAccepts) { FAccepts = std::move(AAccepts); }
  // The built-in exclusions run before the host's filter, so a host cannot let a password box in,
  // and an empty filter accepts nothing.
  bool Accepts(QLineEdit& AEdit) const { return FAccepts && HoldsProse(AEdit) && FAccepts(AEdit); }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    const QEvent::Type type = AEvent->type();
    // An application-wide filter is called for a flood of events; the cheap type test comes first
    // so that paints and mouse moves cost next to nothing.
    if (type != QEvent::FocusIn && type != QEvent::FocusOut && type != QEvent::KeyPress) return false;
    auto* edit = qobject_cast<QLineEdit*>(AWatched);
    IdxSpellChecker* checker = TdxSpellCheckerInstance::ISpellChecker();
    if (!edit || !checker || !Accepts(*edit)) return false;
    // An exception must not unwind through Qt's event dispatch. It is reported here, and the event
    // then goes on to the box as usual.
    try {
      if (type == QEvent::FocusIn) checker->CheckStart(TdxSpellCheckerLineEdit::Of(edit));
      if (type == QEvent::FocusOut) checker->CheckFinish();
      if (type == QEvent::KeyPress) return KeyPress(*checker, *edit, static_cast<QKeyEvent&>(*AEvent));
    } catch (...) {
      HandleApplicationException(std::current_exception());
    }
    return false;
  }

private:
  // The box typed into is attached first: a key may reach a box the focus never entered.
  static bool KeyPress(IdxSpellChecker& AChecker, QLineEdit& AEdit, const QKeyEvent& AEvent) {
    // Zero means there is nothing to report, and the box handles the press by itself.
    const char16_t key = TypedKey(AEvent);
    if (key == 0) return false;
    TdxSpellCheckerLineEdit* handle = TdxSpellCheckerLineEdit::Of(&AEdit);
    AChecker.CheckStart(handle);
    AChecker.KeyPress(key);
    // True stops the event, so the box never sees a key the correction has already written.
    // Reading the mark also clears it, or the next key would be swallowed too.
    return handle->TakeKey();
  }

  TdxSpellCheckerLineEditFilter FAccepts;
};

// The guarded pointer turns null when the hook is deleted, by uninstalling or along with the
// application, so testing it is enough to know whether the hook is installed.
QPointer<TLineEditHook>& Hook() {
  static QPointer<TLineEditHook> hook;
  return hook;
}

}  // namespace

// ---- the handle ----

TdxSpellCheckerLineEdit::TdxSpellCheckerLineEdit(QLineEdit* AEdit) : QObject(AEdit) {}

// A box destroyed with the focus loses it without a focus-out the hook can read: the
// managers must not keep the handle.
TdxSpellCheckerLineEdit::~TdxSpellCheckerLineEdit() {
  auto* checker = dynamic_cast<TdxCustomSpellChecker*>(TdxSpellCheckerInstance::ISpellChecker());
  if (!checker) return;
  // Only a handle still attached to one of the two managers ends the check; a box closing in the
  // background must not stop the check of another.
  if (checker->AutoCorrectManager()->Edit() == this || checker->CheckAsYouTypeManager()->Edit() == this)
    checker->CheckFinish();
}

// One box keeps one handle for life, which lets the managers' current control be compared by
// address, as the destructor does.
TdxSpellCheckerLineEdit* TdxSpellCheckerLineEdit::Of(QLineEdit* AEdit) {
  // Found by its C++ type: the class has no meta-object of its own for findChild.
  for (QObject* child : AEdit->children())
    if (auto* handle = dynamic_cast<TdxSpellCheckerLineEdit*>(child)) return handle;
  return new TdxSpellCheckerLineEdit(AEdit);
}

// The cast holds because the private constructor takes nothing but a QLineEdit as parent; giving
// the handle another parent would break it.
QLineEdit* TdxSpellCheckerLineEdit::Edit() const { return static_cast<QLineEdit*>(parent()); }

bool TdxSpellCheckerLineEdit::TakeKey() { return std::exchange(FKeyTaken, false); }

// ---- the adapter ----

TdxSpellCheckerLineEditAdapter::TdxSpellCheckerLineEditAdapter(TdxSpellCheckerLineEdit& AHandle) : FHandle(&AHandle) {}

// The handle is held by a guarded pointer, so an adapter that outlives its box answers with empty
// text.
std::u16string TdxSpellCheckerLineEditAdapter::Text() const {
  return FHandle ? FHandle->Edit()->text().toStdU16String() : std::u16string();
}

std::shared_ptr<IdxSpellCheckTextController> TdxSpellCheckerLineEditAdapter::CreateController() {
  return std::make_shared<TdxSpellCheckerStringTextController>(Text());
}

IdxUnknown* TdxSpellCheckerLineEditAdapter::GetEdit() { return FHandle.data(); }

// A box that is gone counts as read-only.
bool TdxSpellCheckerLineEditAdapter::GetReadOnly() { return !FHandle || FHandle->Edit()->isReadOnly(); }

void TdxSpellCheckerLineEditAdapter::GetSelection(IdxSpellCheckerPositionPtr& AStart,
                                                  IdxSpellCheckerPositionPtr& AFinish) {
  QLineEdit* edit = FHandle ? FHandle->Edit() : nullptr;
  // Without a selection both ends are the caret: caret 5 gives 5 and 5. With three characters
  // selected from offset 2 they are 2 and 5, the end being exclusive.
  const int32_t start = edit && edit->hasSelectedText() ? edit->selectionStart() : GetCursorLogPosition();
  AStart = Position(start);
  AFinish = Position(edit && edit->hasSelectedText() ? edit->selectionEnd() : start);
}

void TdxSpellCheckerLineEditAdapter::GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart,
                                                       IdxSpellCheckerPositionPtr& AFinish) {
  AStart = Position(0);
  AFinish = Position(static_cast<int32_t>(Text().size()));
}

// Written as the user's own typing would be, so the box's undo takes it back.
void TdxSpellCheckerLineEditAdapter::Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish,
                                             const std::u16string& AWord, IdxSpellCheckerPositionPtr&,
                                             IdxSpellCheckerPositionPtr& ASpellingFinish) {
  if (!FHandle) return;
  QLineEdit& edit = *FHandle->Edit();
  const int32_t size = static_cast<int32_t>(edit.text().size());
  // Positions may be older than the text, so both are forced into it, and the finish is never let
  // in front of the start.
  const int32_t start = std::clamp(Offset(AStart), 0, size);
  const int32_t finish = std::clamp(Offset(AFinish), start, size);
  // The insertion overwrites what is selected, which is what makes this a replacement.
  edit.setSelection(start, finish - start);
  edit.insert(Q(AWord));
  // Measured on the box instead of computed from the word, so text cut off by a maximum length is
  // accounted for. Replacing 0 to 4 in "dont" with "don't" grows the text from 4 to 5: the delta
  // is 1 and AFinish becomes 5.
  const int32_t delta = static_cast<int32_t>(edit.text().size()) - size;
  AFinish = Position(finish + delta);
  // An end of the checked area at or behind the replaced range moves along with the text; one in
  // front of it stays.
  if (Offset(ASpellingFinish) >= finish) ASpellingFinish = Position(Offset(ASpellingFinish) + delta);
}

void TdxSpellCheckerLineEditAdapter::SetSelection(const IdxSpellCheckerPositionPtr& AStart,
                                                  const IdxSpellCheckerPositionPtr& AFinish) {
  if (!FHandle) return;
  QLineEdit& edit = *FHandle->Edit();
  const int32_t size = static_cast<int32_t>(edit.text().size());
  const int32_t start = std::clamp(Offset(AStart), 0, size);
  // Unlike in Replace, the finish may lie before the start: 5 and 2 give length -3, which selects
  // offsets 2 to 5 with the caret at 2.
  const int32_t finish = std::clamp(Offset(AFinish), 0, size);
  if (start == finish)
    edit.setCursorPosition(start);
  else
    edit.setSelection(start, finish - start);
}

void TdxSpellCheckerLineEditAdapter::UpdateController(IdxSpellCheckTextController& AController) {
  if (auto* controller = dynamic_cast<TdxSpellCheckerStringTextController*>(&AController)) controller->SetText(Text());
}

int32_t TdxSpellCheckerLineEditAdapter::GetCursorLogPosition() {
  return FHandle ? FHandle->Edit()->cursorPosition() : 0;
}

void TdxSpellCheckerLineEditAdapter::AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  if (!FHandle) return;
  // The key has not reached the box yet. For "teh" and a space, "the " is written and the key
  // marked taken; for Return only "the" is written and the key travels on.
  const bool writesKey = WritesKey(AInfo.LastKey);
  // Copies, because Replace moves the positions it is given and AInfo is read-only.
  IdxSpellCheckerPositionPtr start = AInfo.WordPositionStart;
  IdxSpellCheckerPositionPtr finish = AInfo.WordPositionFinish;
  IdxSpellCheckerPositionPtr areaStart, areaFinish;
  GetSpellingBounds(areaStart, areaFinish);
  Replace(start, finish, writesKey ? AInfo.Word + AInfo.LastKey : AInfo.Word, areaStart, areaFinish);
  // The insertion leaves the caret behind the new text; the position the manager worked out has
  // the last word.
  const auto caret = Position(AInfo.CursorLogPosition);
  SetSelection(caret, caret);
  if (writesKey) FHandle->SetKeyTaken();
}

// ---- installation ----

void InstallSpellCheckerLineEdits(TdxSpellCheckerLineEditFilter AAccepts) {
  // Adapter and focus provider are already registered then, so only the filter changes.
  if (Hook()) return Hook()->SetFilter(std::move(AAccepts));
  Hook() = new TLineEditHook(std::move(AAccepts));
  qApp->installEventFilter(Hook());
  TdxSpellCheckerAdapters::Register<TdxSpellCheckerLineEdit>(
      [](IdxUnknown* AObject) -> std::shared_ptr<IdxSpellCheckerAdapter> {
        return std::make_shared<TdxSpellCheckerLineEditAdapter>(dynamic_cast<TdxSpellCheckerLineEdit&>(*AObject));
      });
  SetSpellCheckerFocusedControlProvider([]() -> IdxUnknown* {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Goes through the same acceptance test as the hook, so the checker is never handed a box
    // whose keys the hook ignores.
    return edit && IsSpellCheckerLineEdit(*edit) ? TdxSpellCheckerLineEdit::Of(edit) : nullptr;
  });
}

void UninstallSpellCheckerLineEdits() {
  if (!Hook()) return;
  // The running check is ended while the adapter is still registered and the provider still set.
  if (IdxSpellChecker* checker = TdxSpellCheckerInstance::ISpellChecker()) checker->CheckFinish();
  SetSpellCheckerFocusedControlProvider(nullptr);
  TdxSpellCheckerAdapters::Unregister<TdxSpellCheckerLineEdit>();
  // Deleting the hook also removes it from the application's filters and empties the guarded
  // pointer, so a later install starts afresh.
  delete Hook().data();
}

// The mark is read again at each event, so it also works on a box already in use.
void DisableSpellCheckerAutoCorrect(QWidget& AWidget) { AWidget.setProperty(DisabledProperty, true); }

bool IsSpellCheckerLineEdit(QLineEdit& AEdit) { return Hook() && Hook()->Accepts(AEdit); }
