/*
 * Edits the code of a field in a document: its type, its arguments and its switches. The setters
 * change no text; they work out intervals from the parsed code and queue insertions and updates,
 * which ApplyDeferredActions carries out inside one history transaction. The intervals are log
 * positions in the unedited text, so insertions go to the end of the code first and the sorted
 * updates follow. A later change to a switch replaces the one queued for it, while a second change
 * to the same argument or to the field type throws.
 */
#include "dialogs/zaDiveDizu.Dialogs.InstructionController.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <utility>

// ---- escaping ----

namespace {

// Strips spaces and all control characters below them from both ends. A text made only of these
// gives an empty string, as the second loop stops at first.
TdxString Trimmed(const TdxString& AText) {
  size_t first = 0;
  size_t last = AText.size();
  while (first < last && AText[first] <= u' ') ++first;
  while (last > first && AText[last - 1] <= u' ') --last;
  return AText.substr(first, last - first);
}

TdxString SwitchText(const TdxString& AName) { return u"\\" + AName; }

}  // namespace

// Quotes a text only if it holds a space, a backslash or a quote: a b becomes "a b", and a\b
// becomes "a\\b". An empty text comes back empty and unquoted, which SetSwitchCore reads as no
// argument.
TdxString EscapeFieldArgument(const TdxString& AArgument, bool ATrim) {
  const TdxString text = ATrim ? Trimmed(AArgument) : AArgument;
  if (text.find_first_of(u" \\\"") == TdxString::npos) return text;
  TdxString result = u"\"";
  for (const char16_t ch : text) {
    if (ch == u'\\' || ch == u'"') result += u'\\';
    result += ch;
  }
  return result += u'"';
}

// The backslash put before a bracket makes EscapeFieldArgument quote the name and double that
// backslash, so A(B ends as "A\\(B". A plain name passes through unchanged.
TdxString EscapeFieldName(const TdxString& AName) {
  TdxString result;
  for (const char16_t ch : AName) {
    if (ch == u'(' || ch == u')' || ch == u'[' || ch == u']') result += u'\\';
    result += ch;
  }
  return EscapeFieldArgument(result);
}

// ---- insertions ----

void TdxInsertStringFieldInfo::Insert(TdxPieceTable& APieceTable, int32_t APosition) {
  if (!FText.empty()) APieceTable.InsertText(APosition, FText);
}

void TdxInsertDocumentModelFieldInfo::Insert(TdxPieceTable& APieceTable, int32_t APosition) {
  // The end is read before the insertion, so that its growth gives the length of the inserted
  // content for the field to wrap.
  const int32_t before = APieceTable.GetDocumentEndLogPosition();
  APieceTable.InsertDocumentModelContent(FModel.get(), APosition);
  if (!FWrapToField) return;
  const int32_t length = APieceTable.GetDocumentEndLogPosition() - before;
  // The content is the result of a field with an empty code, kept as it is.
  if (TdxField* field = APieceTable.CreateField(APosition, APosition, length)) field->InternalSetDisableUpdate(true);
}

TdxInsertStringWithDocumentModelFieldInfoBase::TdxInsertStringWithDocumentModelFieldInfoBase(
    const TdxString& ASwitchName, std::shared_ptr<TdxDocumentModel> AModel, bool AWrapToField)
    : FSwitch(Format(u"\\%s ", {ASwitchName})), FContent(std::move(AModel), AWrapToField) {}

// The switch text ends with its own space, so a switch named x takes three characters and the
// content starts at APosition + 3.
void TdxInsertStringWithDocumentModelFieldInfoBase::Insert(TdxPieceTable& APieceTable, int32_t APosition) {
  FSwitch.Insert(APieceTable, APosition);
  FContent.Insert(APieceTable, APosition + static_cast<int32_t>(FSwitch.Text().size()));
}

// ---- replacements ----

void TdxUpdateFieldInfo::Update(TdxPieceTable& APieceTable) {
  // An interval of length zero removes nothing and makes the update a pure insertion at FStart;
  // that is how a present switch gets its first argument.
  if (FInterval.FLength > 0) APieceTable.DeleteContent(FInterval.FStart, FInterval.FLength, false);
  UpdateCore(APieceTable);
}

namespace {

// The character at a log position when a plain text run holds it, else 0. The code's
// text may lie in several runs, as deleting a part of it splits them.
char16_t TextRunCharAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  // Lets callers ask for the character before position 0 without a check of their own.
  if (ALogPosition < 0) return 0;
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&APieceTable, ALogPosition);
  const auto* run = dynamic_cast<const TdxTextRun*>(APieceTable.GetRuns()->GetItem(position.RunIndex()));
  if (!run || run->IsFieldRun()) return 0;
  const std::u16string text = APieceTable.GetRunText(position.RunIndex());
  const int32_t offset = position.GetRunOffset();
  // An offset past the run's text also gives 0, so callers need only compare the result with the
  // character they want.
  return offset < static_cast<int32_t>(text.size()) ? text[offset] : 0;
}

}  // namespace

// Of the spaces before and after the removed text one stays.
void TdxUpdateStringFieldInfo::UpdateCore(TdxPieceTable& APieceTable) {
  const int32_t start = Interval().FStart;
  if (!FText.empty()) return APieceTable.InsertText(start, FText);
  // Update has already deleted the interval, so these two positions are the neighbours that now
  // touch. Removing \x from "A \x B" leaves two spaces, and the second one goes.
  if (TextRunCharAt(APieceTable, start - 1) == u' ' && TextRunCharAt(APieceTable, start) == u' ')
    APieceTable.DeleteContent(start, 1, false);
}

// ---- the queue ----

void TdxDeferredChanges::AddSwitchInsertion(const TdxString& AName, std::unique_ptr<TdxInsertFieldInfo> AInsertion) {
  // Drops what is queued under this name first, so a switch has at most one pending change, be it
  // an insertion or an update.
  RemoveSwitchChanges(AName);
  // The map keeps a plain pointer beside the owning list. It is taken before the move and stays
  // valid, as moving the unique_ptr doesn't move the object.
  FInsertingSwitches[AName] = AInsertion.get();
  AddInsertion(std::move(AInsertion));
}

void TdxDeferredChanges::AddSwitchUpdate(const TdxString& AName, std::unique_ptr<TdxUpdateFieldInfo> AUpdate) {
  RemoveSwitchChanges(AName);
  FUpdatingSwitches[AName] = AUpdate.get();
  AddUpdate(std::move(AUpdate));
}

namespace {

template <class T>
void Drop(std::map<TdxString, T*>& AIndex, std::vector<std::unique_ptr<T>>& AList, const TdxString& AName) {
  const auto found = AIndex.find(AName);
  if (found == AIndex.end()) return;
  // The list item goes before the map entry, because the comparison still reads the pointer
  // through found.
  std::erase_if(AList, [&](const std::unique_ptr<T>& AItem) { return AItem.get() == found->second; });
  AIndex.erase(found);
}

}  // namespace

void TdxDeferredChanges::RemoveSwitchChanges(const TdxString& AName) {
  Drop(FInsertingSwitches, FDeferredInsertions, AName);
  Drop(FUpdatingSwitches, FDeferredUpdates, AName);
}

void TdxDeferredChanges::RegisterArgumentChange(int32_t AIndex) {
  // The insert fails for an index already in the set, so a second change is refused before
  // anything is queued for it.
  if (!FArgumentPositions.insert(AIndex).second)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(Format(u"The argument %d is already changed", {AIndex}));
}

void TdxDeferredChanges::RegisterFieldTypeChange() {
  if (!FCanUpdateFieldType)
    TzaDiveDizuExceptions::ThrowInvalidOperationException(u"The field type is already changed");
  FCanUpdateFieldType = false;
}

std::vector<std::unique_ptr<TdxUpdateFieldInfo>> TdxDeferredChanges::TakeUpdates() {
  // Empties the list but not FUpdatingSwitches, whose pointers dangle once the result is
  // destroyed; Clear has to follow before switch changes are looked up again.
  std::vector<std::unique_ptr<TdxUpdateFieldInfo>> result = std::exchange(FDeferredUpdates, {});
  // The stable sort keeps updates that compare equal in the order they were queued.
  std::stable_sort(result.begin(), result.end(), TdxUpdateFieldInfoComparer());
  return result;
}

void TdxDeferredChanges::Clear() {
  FDeferredInsertions.clear();
  FDeferredUpdates.clear();
  FInsertingSwitches.clear();
  FUpdatingSwitches.clear();
}

// ---- the controller ----

TdxInstructionController::TdxInstructionController(TdxPieceTable& APieceTable, TdxField& AField,
                                                   TdxCalculatedFieldPtr AParsedInfo)
    : FPieceTable(APieceTable),
      FField(AField),
      FParsedInfo(std::move(AParsedInfo)),
      FInstructions(FParsedInfo->Switches()) {
  RefreshFieldCodeEnd();
}

// New text is inserted at this position, and the character just before it is the last one of the
// code. It has to be read again after each edit that shifts the text.
void TdxInstructionController::RefreshFieldCodeEnd() { FFieldCodeEnd = FPieceTable.GetRunLogPosition(FField.Code().End()); }

TdxString TdxInstructionController::GetFieldType() const {
  const std::shared_ptr<IdxToken> token = TdxFieldCalculatorService().GetFirstToken(FPieceTable, FField);
  return token ? token->GetTokenValue() : TdxString();
}

void TdxInstructionController::UpdateFieldType(const TdxString& AName) {
  // Comes first, so that a second call throws with nothing queued.
  FDeferredChanges.RegisterFieldTypeChange();
  const std::shared_ptr<IdxToken> token = TdxFieldCalculatorService().GetFirstToken(FPieceTable, FField);
  if (token)
    FDeferredChanges.AddUpdate(std::make_unique<TdxUpdateStringFieldInfo>(
        TdxDocumentLogInterval{token->GetPosition(), token->GetLength()}, EscapeFieldName(AName)));
  // The parsed info still describes the old type: the switches native to it are removed, except
  // those it lists as invariable.
  const std::vector<TdxString> invariable = FParsedInfo->GetInvariableSwitches();
  for (const TdxString& name : FParsedInfo->GetNativeSwitches()) {
    if (std::find(invariable.begin(), invariable.end(), name) != invariable.end()) continue;
    // Native names may carry the leading backslash, while the switch methods here take bare names.
    const TdxString bare = name.starts_with(u'\\') ? name.substr(1) : name;
    // The test does more than save a call: RemoveSwitch drops queued changes even for an absent
    // switch, so without it an insertion queued earlier would be lost.
    if (HasSwitch(bare)) RemoveSwitch(bare);
  }
}

TdxDocumentLogInterval TdxInstructionController::SwitchInterval(const TdxString& AName) const {
  // The length covers the backslash and the name only, so a switch named x has length 2; its
  // argument is not included.
  return {FInstructions.GetSwitchDocumentInterval(AName).FStart, static_cast<int32_t>(SwitchText(AName).size())};
}

TdxDocumentLogInterval TdxInstructionController::SwitchArgumentInterval(const TdxString& AName) const {
  return FInstructions.GetSwitchArgumentDocumentInterval(AName, true);
}

TdxDocumentLogInterval TdxInstructionController::ArgumentInterval(int32_t AIndex) const {
  const std::shared_ptr<IdxToken> token = FInstructions.GetArgument(AIndex);
  const TdxDocumentLogInterval interval{token->GetPosition(), token->GetLength()};
  // A quoted token's position and length leave out the quotes. For "ab" with its text at 5 and
  // length 2 the result is start 4 and length 4, so a replacement takes the old quotes along.
  if (token->GetActualKind() == TdxTokenKind::QuotedText) return {interval.FStart - 1, interval.FLength + 2};
  return interval;
}

// A present switch gets its argument replaced, given after it, or removed; an absent
// one is appended.
void TdxInstructionController::SetSwitchCore(const TdxString& AName, const TdxString* AArgument, bool ATrim) {
  // Setting a switch cancels an earlier removal: the mark and the queued deletion both go before
  // HasSwitch is asked.
  FRemovingSwitches.erase(AName);
  FDeferredChanges.RemoveSwitchChanges(AName);
  const TdxString argument = AArgument ? EscapeFieldArgument(*AArgument, ATrim) : TdxString();
  if (!HasSwitch(AName)) {
    const TdxString text = argument.empty() ? SwitchText(AName) : Format(u"\\%s %s", {AName, argument});
    FDeferredChanges.AddSwitchInsertion(AName, std::make_unique<TdxInsertStringFieldInfo>(text));
    return;
  }
  // The switch has an argument in the code. An empty new one makes the update delete the old text
  // and keep the switch itself.
  if (FInstructions.GetString(AName)) {
    FDeferredChanges.AddSwitchUpdate(AName,
                                     std::make_unique<TdxUpdateStringFieldInfo>(SwitchArgumentInterval(AName), argument));
    return;
  }
  // The switch is there without an argument and none is wanted, so the code already reads as it
  // should.
  if (argument.empty()) return;
  const TdxDocumentLogInterval own = SwitchInterval(AName);
  // A zero-length interval right after the switch name: for \x at 10 the argument goes in at 12,
  // and its leading space keeps it apart from the name.
  FDeferredChanges.AddSwitchUpdate(
      AName, std::make_unique<TdxUpdateStringFieldInfo>(TdxDocumentLogInterval{own.FStart + own.FLength, 0},
                                                        u" " + argument));
}

void TdxInstructionController::SetSwitch(const TdxString& AName, std::shared_ptr<TdxDocumentModel> AArgument,
                                         bool AWrapToField) {
  FRemovingSwitches.erase(AName);
  FDeferredChanges.RemoveSwitchChanges(AName);
  if (!HasSwitch(AName)) {
    std::unique_ptr<TdxInsertFieldInfo> insertion;
    if (AWrapToField)
      insertion = std::make_unique<TdxInsertStringWithDocumentModelAsField>(AName, std::move(AArgument));
    else
      insertion = std::make_unique<TdxInsertStringWithDocumentModel>(AName, std::move(AArgument));
    FDeferredChanges.AddSwitchInsertion(AName, std::move(insertion));
    return;
  }
  TdxDocumentLogInterval interval = SwitchArgumentInterval(AName);
  if (!FInstructions.GetString(AName)) {
    const TdxDocumentLogInterval own = SwitchInterval(AName);
    // The switch has no argument to replace, so the content goes in directly after its name.
    interval = {own.FStart + own.FLength, 0};
  }
  FDeferredChanges.AddSwitchUpdate(AName,
                                   std::make_unique<TdxUpdateDocumentModelFieldInfo>(interval, std::move(AArgument),
                                                                                     AWrapToField));
}

void TdxInstructionController::RemoveSwitch(const TdxString& AName) {
  FDeferredChanges.RemoveSwitchChanges(AName);
  // For a switch the code doesn't have, dropping its queued insertion is all there is to do.
  if (!HasSwitch(AName)) return;
  FRemovingSwitches.insert(AName);
  const TdxDocumentLogInterval own = SwitchInterval(AName);
  // The deletion runs from the backslash to the end of the argument, if there is one. With \x at
  // 10 and an argument of length 3 at 13, end is 16 and six characters go, the space between
  // included.
  int32_t end = own.FStart + own.FLength;
  if (FInstructions.GetString(AName)) {
    const TdxDocumentLogInterval argument = SwitchArgumentInterval(AName);
    end = argument.FStart + argument.FLength;
  }
  FDeferredChanges.AddSwitchUpdate(
      AName, std::make_unique<TdxUpdateStringFieldInfo>(TdxDocumentLogInterval{own.FStart, end - own.FStart}, u""));
}

bool TdxInstructionController::ContainsSwitch(const TdxString& AName) const {
  return HasSwitch(AName) || FDeferredChanges.HasSwitchChange(AName);
}

void TdxInstructionController::SetArgument(int32_t AIndex, const TdxString& AText) {
  FDeferredChanges.RegisterArgumentChange(AIndex);
  const TdxString text = EscapeFieldArgument(AText);
  // An index past the last argument appends at the end of the code; the index itself doesn't
  // choose the place.
  if (AIndex >= FInstructions.ArgumentCount())
    return FDeferredChanges.AddInsertion(std::make_unique<TdxInsertStringFieldInfo>(text));
  // The interval takes in any quotes around the old argument, as the escaped text brings its own
  // when it needs them.
  FDeferredChanges.AddUpdate(std::make_unique<TdxUpdateStringFieldInfo>(ArgumentInterval(AIndex), text));
}

void TdxInstructionController::SetArgument(int32_t AIndex, std::shared_ptr<TdxDocumentModel> AArgument) {
  FDeferredChanges.RegisterArgumentChange(AIndex);
  if (AIndex >= FInstructions.ArgumentCount())
    return FDeferredChanges.AddInsertion(std::make_unique<TdxInsertDocumentModelFieldInfo>(std::move(AArgument), true));
  FDeferredChanges.AddUpdate(std::make_unique<TdxUpdateDocumentModelAsField>(ArgumentInterval(AIndex), std::move(AArgument)));
}

void TdxInstructionController::RemoveTrailingSpace() {
  const int32_t position = FFieldCodeEnd - 1;
  // The run test requires at least one run between the start and the end of the code, so an empty
  // code is left alone.
  if (FField.Code().End() - 1 > FField.Code().Start() && TextRunCharAt(FPieceTable, position) == u' ')
    FPieceTable.DeleteContent(position, 1, false);
}

void TdxInstructionController::ApplyDeferredActions() {
  TdxDocumentModel& model = *FPieceTable.GetDocumentModel();
  model.BeginUpdate();
  // EndUpdate runs even when a step throws, which keeps it paired with BeginUpdate. The
  // transaction lives inside the first lambda and so closes before it.
  TryFinally(
      [&] {
        TdxHistoryTransaction transaction(model.History());
        bool changed = false;
        // Insertions run before the updates because text added at the end of the code doesn't
        // shift the intervals the updates were queued with.
        for (const std::unique_ptr<TdxInsertFieldInfo>& insertion : FDeferredChanges.TakeInsertions()) {
          insertion->Insert(FPieceTable, FFieldCodeEnd);
          // FFieldCodeEnd still holds the position from before the insertion, so the space lands
          // in front of the new text: A and \x become "A \x".
          FPieceTable.InsertText(FFieldCodeEnd, u" ");
          // The next insertion has to go behind this one, at the new end.
          RefreshFieldCodeEnd();
          changed = true;
        }
        // Each update uses positions from before any other update, so they must run in the order
        // TakeUpdates sorts them into.
        for (const std::unique_ptr<TdxUpdateFieldInfo>& update : FDeferredChanges.TakeUpdates()) {
          update->Update(FPieceTable);
          changed = true;
        }
        FDeferredChanges.Clear();
        FRemovingSwitches.clear();
        // With nothing queued, neither the code nor the field's result is touched.
        if (!changed) return;
        // The updates may have moved the end, and RemoveTrailingSpace looks at the character just
        // before it. Its own deletion moves the end once more, hence the second refresh.
        RefreshFieldCodeEnd();
        RemoveTrailingSpace();
        RefreshFieldCodeEnd();
        // Comes last, so that the result is calculated from the finished code. The flag leaves the
        // update to the caller.
        if (!FSuppressFieldsUpdateAfterUpdateInstruction) FPieceTable.FieldUpdater().UpdateFieldAndNestedFields(FField);
      },
      [&] { model.EndUpdate(); });
}
