/*
 * Provides the parts a spelling check rests on: text positions with a reader for plain text, a
 * table of replacements, auto-correct records and two program-wide registries. Positions count
 * from 0, and the text controller turns them into 1-based character indexes before it touches the
 * text. A replacement table without duplicates stays sorted, and its search depends on that order.
 * The current spell checker and its listeners share one locked state: SetInstance fills it, and
 * the forwarding calls read it and do nothing while it holds no spell checker. The adapter
 * registry keeps descendants before ancestors, so a lookup can stop at its first match.
 */
#include "spelling/dxSpellCheckerCore.h"

#include "platform/Platform.Character.h"

#include <algorithm>
#include <optional>

// Positions

int32_t TdxSpellCheckerPositions::Compare(const IdxSpellCheckerPositionPtr& AFirst,
                                          const IdxSpellCheckerPositionPtr& ASecond) {
  if (AFirst) return AFirst->Compare(ASecond);
  // Only the second position exists, so it makes the comparison and the sign is turned round. For
  // integer positions null against 5 gives -(5 - 0) = -5: null sorts as 0.
  if (ASecond) return -ASecond->Compare(AFirst);
  return 0;
}

// The operand must not be null here or in Subtract, unlike in Compare. The result is a new
// position and this one keeps its value.
IdxSpellCheckerPositionPtr TdxSpellCheckerIntegerPosition::Add(const IdxSpellCheckerPositionPtr& APosition) const {
  return Create(FValue + APosition->ToInteger());
}

// The result may be negative: 3 minus 7 gives -4, which decodes to index -3 and is refused by
// DecodePositions.
IdxSpellCheckerPositionPtr TdxSpellCheckerIntegerPosition::Subtract(const IdxSpellCheckerPositionPtr& APosition) const {
  return Create(FValue - APosition->ToInteger());
}

int32_t TdxSpellCheckerIntegerPosition::Compare(const IdxSpellCheckerPositionPtr& APosition) const {
  return FValue - (APosition ? APosition->ToInteger() : 0);
}

// Simple text controller

TdxSpellCheckCustomSimpleTextController::TdxSpellCheckCustomSimpleTextController(std::u16string AText)
    : FText(std::move(AText)), FSpellingAreaFinish(static_cast<int32_t>(FText.size())) {}

IdxSpellCheckerPositionPtr TdxSpellCheckCustomSimpleTextController::CreatePosition(int32_t AActualPosition) {
  return TdxSpellCheckerIntegerPosition::Create(AActualPosition);
}

// Position 4 stands before the fifth character and so gives index 5. A null position means the
// start of the text, index 1.
int32_t TdxSpellCheckCustomSimpleTextController::DecodePosition(const IdxSpellCheckerPositionPtr& APosition) {
  return APosition ? APosition->ToInteger() + 1 : 1;
}

bool TdxSpellCheckCustomSimpleTextController::DecodePositions(const IdxSpellCheckerPositionPtr& AStart,
                                                              const IdxSpellCheckerPositionPtr& AFinish,
                                                              int32_t& AIndex, int32_t& ALength) {
  const int32_t start = DecodePosition(AStart);
  const int32_t finish = DecodePosition(AFinish);
  // On failure both outputs keep their old values. Equal positions are accepted and give length 0,
  // while positions 4 and 7 give index 5 and length 3.
  if (start < 1 || finish < start) return false;
  AIndex = start;
  ALength = finish - start;
  return true;
}

char16_t TdxSpellCheckCustomSimpleTextController::CharAt(int32_t AIndex) const {
  return AIndex >= 1 && AIndex <= static_cast<int32_t>(FText.size()) ? FText[AIndex - 1] : u'\0';
}

std::u16string TdxSpellCheckCustomSimpleTextController::GetWord(const IdxSpellCheckerPositionPtr& AStart,
                                                                const IdxSpellCheckerPositionPtr& AFinish) {
  int32_t index = 0;
  int32_t length = 0;
  // The index has to be checked because substr throws when it starts past the end. The length
  // needs no check, since substr cuts it at the end of the text. In "one two" the positions 4 and
  // 7 give "two".
  if (!DecodePositions(AStart, AFinish, index, length) || index > static_cast<int32_t>(FText.size())) return {};
  return FText.substr(static_cast<size_t>(index - 1), static_cast<size_t>(length));
}

void TdxSpellCheckCustomSimpleTextController::SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart,
                                                              const IdxSpellCheckerPositionPtr& AFinish) {
  FSpellingAreaStart = DecodePosition(AStart);
  // The finish is the index of the last character inside the area, hence the minus 1: positions 4
  // and 7 give the area 5 to 7. A null finish gives 0, an area without characters.
  FSpellingAreaFinish = DecodePosition(AFinish) - 1;
}

// Replacements

namespace {

// Sorting, searching and the test for duplicates all go through this one comparison. A binary
// search only works on a list ordered by the same rule it searches with.
int CompareReplacementTexts(std::u16string_view A, std::u16string_view B) {
  return TdxCharacter::CompareText(A, B, GetDefaultLanguage());
}

}  // namespace

// The flag decides how the list is kept. Without duplicates it is sorted by text and holds each
// text once; with them, Add and AddRange append in order of arrival.
TdxSpellCheckerReplacementList::TdxSpellCheckerReplacementList(bool AAllowDuplicates)
    : FAllowDuplicates(AAllowDuplicates) {
  FItems.reserve(256);
}

void TdxSpellCheckerReplacementList::Add(const std::u16string& AText, const std::u16string& AReplacement) {
  if (!FAllowDuplicates) {
    if (TdxSpellCheckerReplacement* existing = FindReplacement(AText)) {
      existing->ChangeReplacement(AReplacement);
      return;
    }
  }
  auto item = std::make_unique<TdxSpellCheckerReplacement>(AText, AReplacement);
  if (FAllowDuplicates) {
    FItems.push_back(std::move(item));
    return;
  }
  // The text is known to be absent here, so the first greater item marks its place and the list
  // stays sorted without a full sort.
  auto position = std::upper_bound(FItems.begin(), FItems.end(), AText, [](std::u16string_view AKey, const auto& AItem) {
    return CompareReplacementTexts(AKey, AItem->Text()) < 0;
  });
  FItems.insert(position, std::move(item));
}

// Sorts once after appending everything, instead of searching and shifting items for each pair.
void TdxSpellCheckerReplacementList::AddRange(std::vector<std::pair<std::u16string, std::u16string>> APairs) {
  if (FAllowDuplicates) {
    for (auto& [text, replacement] : APairs)
      FItems.push_back(std::make_unique<TdxSpellCheckerReplacement>(std::move(text), std::move(replacement)));
    return;
  }
  for (auto& [text, replacement] : APairs)
    FItems.push_back(std::make_unique<TdxSpellCheckerReplacement>(std::move(text), std::move(replacement)));
  // The sort must be stable: items already in the list then stay ahead of new ones with an equal
  // text. With "teh" to "the" in the list, adding "teh" to "then" and "teh" to "ten" leaves the
  // old item, now giving "ten".
  SortByText();
  // Equal texts are adjacent in arrival order: the first keeps its place and takes
  // the last replacement, as Add would have left it.
  std::vector<std::unique_ptr<TdxSpellCheckerReplacement>> unique;
  unique.reserve(FItems.size());
  for (auto& item : FItems) {
    if (!unique.empty() && CompareReplacementTexts(unique.back()->Text(), item->Text()) == 0)
      unique.back()->ChangeReplacement(item->Replacement());
    else
      unique.push_back(std::move(item));
  }
  FItems = std::move(unique);
}

// A binary search, so the items must be sorted by text. A list that allows duplicates has to go
// through SortByText first. The list keeps ownership of the returned item.
TdxSpellCheckerReplacement* TdxSpellCheckerReplacementList::FindReplacement(std::u16string_view AText) const {
  auto found = std::lower_bound(FItems.begin(), FItems.end(), AText, [](const auto& AItem, std::u16string_view AKey) {
    return CompareReplacementTexts(AItem->Text(), AKey) < 0;
  });
  if (found == FItems.end() || CompareReplacementTexts((*found)->Text(), AText) != 0) return nullptr;
  return found->get();
}

void TdxSpellCheckerReplacementList::SortByText() {
  std::stable_sort(FItems.begin(), FItems.end(), [](const auto& A, const auto& B) {
    return CompareReplacementTexts(A->Text(), B->Text()) < 0;
  });
}

// Auto-correct records

TdxSpellCheckerAutoCorrectWordInfo TdxSpellCheckerAutoCorrectWordInfo::Create(
    const TdxSpellCheckerAutoCorrectWordRange& ARange, IdxSpellCheckTextController& AController) {
  TdxSpellCheckerAutoCorrectWordInfo info;
  // LastKey stays 0 and the spelling area null, as the range carries neither.
  info.Reset();
  info.CursorLogPosition = ARange.NewSelStart;
  info.WordPositionStart = AController.CreatePosition(ARange.SelStart);
  // The range holds a length but the record holds two positions: start 4 with length 3 becomes 4
  // and 7. ToWordRange turns them back into a length.
  info.WordPositionFinish = AController.CreatePosition(ARange.SelStart + ARange.SelLength);
  info.Word = ARange.Replacement;
  return info;
}

void TdxSpellCheckerAutoCorrectWordInfo::Reset() {
  LastKey = 0;
  CursorLogPosition = 0;
  SpellingAreaFinish.reset();
  SpellingAreaStart.reset();
  Word.clear();
  WordPositionFinish.reset();
  WordPositionStart.reset();
}

TdxSpellCheckerAutoCorrectWordRange TdxSpellCheckerAutoCorrectWordInfo::ToWordRange() const {
  TdxSpellCheckerAutoCorrectWordRange range;
  range.Replacement = Word;
  // A missing position counts as 0, so a record that was just reset gives an empty range at 0.
  range.SelStart = WordPositionStart ? WordPositionStart->ToInteger() : 0;
  range.SelLength = (WordPositionFinish ? WordPositionFinish->ToInteger() : 0) - range.SelStart;
  range.NewSelStart = CursorLogPosition;
  return range;
}

// The instance registry

namespace {

// The lock guards the pointers and the listeners. The pointers are three views of one instance,
// which is not owned here.
struct TInstanceState {
  std::recursive_mutex Lock;
  IdxSpellChecker* SpellChecker = nullptr;
  IdxSpellChecker2* SpellChecker2 = nullptr;
  IdxSpellChecker3* SpellChecker3 = nullptr;
  std::optional<TdxNotifyEvent> Listeners;
};

TInstanceState& InstanceState() {
  // Created on first use, so registration during static initialization in another unit finds it
  // ready.
  static TInstanceState state;
  return state;
}

template <class TAction>
void WithSpellChecker(TAction AAction) {
  // The lock is already released when the action runs, so the instance must stay alive until the
  // action returns.
  IdxSpellChecker* spellChecker = TdxSpellCheckerInstance::ISpellChecker();
  if (spellChecker) AAction(*spellChecker);
}

}  // namespace

void TdxSpellCheckerInstance::SetInstance(IdxUnknown* AInstance) {
  TInstanceState& state = InstanceState();
  std::optional<TdxNotifyEvent> listeners;
  {
    std::lock_guard lock(state.Lock);
    // Each cast gives null when the instance lacks that interface, so the three can differ. A null
    // instance clears them all.
    state.SpellChecker = dynamic_cast<IdxSpellChecker*>(AInstance);
    state.SpellChecker2 = dynamic_cast<IdxSpellChecker2*>(AInstance);
    state.SpellChecker3 = dynamic_cast<IdxSpellChecker3*>(AInstance);
    listeners = state.Listeners;
  }
  // Invoked after the pointers are set and the lock is released, so handlers do not run under this
  // lock.
  if (listeners) listeners->Invoke(AInstance);
}

TdxNotifyEvent::TToken TdxSpellCheckerInstance::RegisterListener(TdxNotifyEvent::THandler AListener) {
  TInstanceState& state = InstanceState();
  std::lock_guard lock(state.Lock);
  if (!state.Listeners) state.Listeners.emplace();
  // The listener hears of later SetInstance calls only; it is not told about the current instance.
  // The token is what UnregisterListener needs.
  return state.Listeners->Add(std::move(AListener));
}

void TdxSpellCheckerInstance::UnregisterListener(TdxNotifyEvent::TToken AListener) {
  TInstanceState& state = InstanceState();
  std::lock_guard lock(state.Lock);
  if (!state.Listeners) return;
  state.Listeners->Remove(AListener);
  if (state.Listeners->Empty()) state.Listeners.reset();
}

int32_t TdxSpellCheckerInstance::ListenerCount() {
  TInstanceState& state = InstanceState();
  std::lock_guard lock(state.Lock);
  return state.Listeners ? static_cast<int32_t>(state.Listeners->Count()) : 0;
}

IdxSpellChecker* TdxSpellCheckerInstance::ISpellChecker() {
  std::lock_guard lock(InstanceState().Lock);
  return InstanceState().SpellChecker;
}

IdxSpellChecker2* TdxSpellCheckerInstance::ISpellChecker2() {
  std::lock_guard lock(InstanceState().Lock);
  return InstanceState().SpellChecker2;
}

IdxSpellChecker3* TdxSpellCheckerInstance::ISpellChecker3() {
  std::lock_guard lock(InstanceState().Lock);
  return InstanceState().SpellChecker3;
}

void TdxSpellCheckerInstance::CheckStart(IdxUnknown* AControl) {
  WithSpellChecker([&](IdxSpellChecker& A) { A.CheckStart(AControl); });
}

void TdxSpellCheckerInstance::CheckFinish() {
  WithSpellChecker([](IdxSpellChecker& A) { A.CheckFinish(); });
}

void TdxSpellCheckerInstance::DrawMisspellings(IdxUnknown* AControl, IdxUnknown* ACanvas) {
  WithSpellChecker([&](IdxSpellChecker& A) { A.DrawMisspellings(AControl, ACanvas); });
}

void TdxSpellCheckerInstance::LayoutChanged(IdxUnknown* AControl) {
  WithSpellChecker([&](IdxSpellChecker& A) { A.LayoutChanged(AControl); });
}

void TdxSpellCheckerInstance::SelectionChanged(IdxUnknown* AControl) {
  WithSpellChecker([&](IdxSpellChecker& A) { A.SelectionChanged(AControl); });
}

void TdxSpellCheckerInstance::TextChanged(IdxUnknown* AControl) {
  WithSpellChecker([&](IdxSpellChecker& A) { A.TextChanged(AControl); });
}

void TdxSpellCheckerInstance::Undo() {
  WithSpellChecker([](IdxSpellChecker& A) { A.Undo(); });
}

bool dxSpellCheckerContextPopupHook(IdxUnknown*, IdxUnknown* APopupMenu, const TdxSpellCheckerPoint& P) {
  IdxSpellChecker* spellChecker = TdxSpellCheckerInstance::ISpellChecker();
  // Without a spell checker the answer is false. The control in the first parameter is not used.
  return spellChecker && spellChecker->QueryPopup(APopupMenu, P);
}

// The adapter registry

std::vector<TdxSpellCheckerAdapters::TEntry>& TdxSpellCheckerAdapters::Entries() {
  static std::vector<TEntry> entries;
  return entries;
}

void TdxSpellCheckerAdapters::Insert(TEntry AEntry) {
  auto& entries = Entries();
  // Registering a class again replaces its entry. This has to come before the search below,
  // because erasing would invalidate the iterator found there.
  Remove(AEntry.Class);
  // Descendants come before their ancestors, so that the first match is the nearest class.
  auto ancestor = std::find_if(entries.begin(), entries.end(),
                               [&](const TEntry& AExisting) { return AExisting.IsAncestorOf(AEntry.ThrowClass); });
  // Without an ancestor in the list the entry goes to the end. Descendants of the new class
  // already stand before this spot, since its ancestors are theirs too.
  entries.insert(ancestor, std::move(AEntry));
}

void TdxSpellCheckerAdapters::Remove(std::type_index AClass) {
  // Matches the exact class, so entries of descendants stay.
  std::erase_if(Entries(), [&](const TEntry& AEntry) { return AEntry.Class == AClass; });
}

int32_t TdxSpellCheckerAdapters::Count() { return static_cast<int32_t>(Entries().size()); }

bool TdxSpellCheckerAdapters::FindAdapter(IdxUnknown* AObject, TdxSpellCheckerCreateAdapterProc& AProc) {
  if (!AObject) return false;
  for (const TEntry& entry : Entries())
    if (entry.Accepts(AObject)) {
      // AProc is set only on a match and otherwise keeps its value.
      AProc = entry.Proc;
      return true;
    }
  return false;
}

bool TdxSpellCheckerAdapters::CreateAdapter(IdxUnknown* AObject, std::shared_ptr<IdxSpellCheckerAdapter>& AAdapter) {
  AAdapter.reset();
  TdxSpellCheckerCreateAdapterProc proc;
  if (!FindAdapter(AObject, proc)) return false;
  AAdapter = proc(AObject);
  // True says that an entry matched; the adapter is whatever its procedure returned. When nothing
  // matches, the adapter is null.
  return true;
}

bool TdxSpellCheckerAdapters::IsSupported(IdxUnknown* AControl) {
  if (!AControl) return false;
  IdxUnknown* container = AControl;
  if (auto* windowed = dynamic_cast<IdxSpellCheckerWindowedControl*>(AControl)) {
    // A windowed control without a handle counts as unsupported, before its inner editor is asked
    // for.
    if (!windowed->HandleAllocated()) return false;
    if (IdxUnknown* inner = windowed->GetInnerEditorContainer()) container = inner;
  }
  TdxSpellCheckerCreateAdapterProc proc;
  // The adapter is looked up for the outer control, while the question below goes to the inner
  // container when there is one.
  if (!FindAdapter(AControl, proc)) return false;
  auto* spellingControl = dynamic_cast<IdxSpellCheckerControl*>(container);
  // A container that does not implement the interface has no say, and the registered adapter is
  // enough.
  return !spellingControl || spellingControl->SupportsSpelling();
}
