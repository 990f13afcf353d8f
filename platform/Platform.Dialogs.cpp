/*
 * Keeps the installed file dialogs, message box and application title in function-local statics,
 * so each is built on first use, whatever the order of static initialisation elsewhere. The
 * getters hand out plain references while the setters replace the owning shared pointer, so a
 * reference is good only until the next Set call unless its user shares ownership. No lock guards
 * the slots.
 */
#include "platform/Platform.Dialogs.h"

namespace {

// Declines instead of failing: nullopt reads as a cancelled dialog, false as No. The class fits
// both slots, but each slot makes its own instance.
class TdxNoDialogs : public IdxFileDialogs, public IdxMessageBox {
public:
  std::optional<TdxFileDialogResult> Execute(const TdxFileDialogOptions&, void*) override { return std::nullopt; }
  bool AskYesNo(const std::u16string&, const std::u16string&, void*) override { return false; }
};

std::shared_ptr<IdxFileDialogs>& FileDialogs() {
  static std::shared_ptr<IdxFileDialogs> dialogs = std::make_shared<TdxNoDialogs>();
  return dialogs;
}

std::shared_ptr<IdxMessageBox>& MessageBox() {
  static std::shared_ptr<IdxMessageBox> box = std::make_shared<TdxNoDialogs>();
  return box;
}

std::u16string& ApplicationTitle() {
  static std::u16string title = u"VelmoEditor";
  return title;
}

// Answers come out in the order they were queued; an empty script yields AWhenEmpty.
template <class T>
T TakeFirst(std::deque<T>& AScript, T AWhenEmpty) {
  if (AScript.empty()) return AWhenEmpty;
  T result = std::move(AScript.front());
  AScript.pop_front();
  return result;
}

}  // namespace

IdxFileDialogs& GetFileDialogs() { return *FileDialogs(); }
void SetFileDialogs(std::shared_ptr<IdxFileDialogs> ADialogs) {
  // Null puts the declining object back, so the pointer dereferenced in GetFileDialogs is never
  // null.
  FileDialogs() = ADialogs ? std::move(ADialogs) : std::make_shared<TdxNoDialogs>();
}
IdxMessageBox& GetMessageBox() { return *MessageBox(); }
void SetMessageBox(std::shared_ptr<IdxMessageBox> AMessageBox) {
  MessageBox() = AMessageBox ? std::move(AMessageBox) : std::make_shared<TdxNoDialogs>();
}

const std::u16string& GetApplicationTitle() { return ApplicationTitle(); }
void SetApplicationTitle(std::u16string ATitle) { ApplicationTitle() = std::move(ATitle); }

std::optional<TdxFileDialogResult> TdxScriptedDialogs::Execute(const TdxFileDialogOptions& AOptions, void*) {
  // Recorded before an answer is taken, so a dialog asked for with an empty script still shows up
  // in Shown.
  Shown.push_back(AOptions);
  // T is spelled out because nullopt has a type of its own and would clash with the deque's
  // element type in deduction.
  return TakeFirst<std::optional<TdxFileDialogResult>>(FileAnswers, std::nullopt);
}

bool TdxScriptedDialogs::AskYesNo(const std::u16string& ACaption, const std::u16string& AText, void*) {
  Asked.emplace_back(ACaption, AText);
  return TakeFirst(YesNoAnswers, false);
}

void TdxScriptedDialogs::ShowInformation(const std::u16string& ACaption, const std::u16string& AText, void*) {
  Informed.emplace_back(ACaption, AText);
}
