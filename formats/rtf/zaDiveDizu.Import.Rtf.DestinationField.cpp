/*
 * Turns field groups into fields of the piece table, with the state of each open field kept on a
 * stack in the piece table info, innermost last. The field group installs code and result
 * destinations for its subgroups; the first code text creates the field's three mark runs, and the
 * position then moves between them as the groups close. With the field at 10 and five characters
 * of code, code starts at 11 and ends at 16, the result starts at 17, and closing an empty result
 * leaves the position at 18. Where hyperlinks are not allowed, a hyperlink's code is dropped
 * before a field is made, so its result stays as plain text.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationField.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

// The cast is unchecked, so a handler that uses this must not be added to a table that other
// destinations share.
TdxFieldSubDestination& CurrentSubDestination(TdxRtfImporter& AImporter) {
  // The field keywords are only in the field destination's table.
  return static_cast<TdxFieldSubDestination&>(*AImporter.GetDestination());
}

// "fldinst" and "fldrslt" belong in a group of their own inside the field group.
TdxRtfFieldInfo& CheckedFieldInfo(TdxRtfImporter& AImporter) {
  TdxFieldSubDestination& destination = CurrentSubDestination(AImporter);
  // Level 1 is the field group itself, so the word came without a group of its own.
  if (destination.NestedGroupLevel() <= 1) AImporter.ThrowInvalidRtfFile();
  return destination.CurrentFieldInfo();
}

bool HyperlinksAllowedIn(const TdxRtfImporter& AImporter) {
  return AImporter.GetDocumentModel()->GetDocumentCapabilities()->HyperlinksAllowed();
}

void StartCodeDestination(TdxRtfImporter& AImporter) {
  if (HyperlinksAllowedIn(AImporter))
    AImporter.SetDestination(std::make_shared<TdxCodeFieldDestination>(AImporter));
  else
    AImporter.SetDestination(std::make_shared<TdxCodeFieldHyperlinksDisabledDestination>(AImporter));
}

void FieldInstructionStartKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxRtfFieldInfo& info = CheckedFieldInfo(AImporter);
  // A second instruction group appends to the code: in front of the code-end run.
  if (info.FField) CurrentSubDestination(AImporter).MovePosition(-1);
  StartCodeDestination(AImporter);
}

void FieldResultStartKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  const TdxRtfFieldInfo& info = CheckedFieldInfo(AImporter);
  // A dropped hyperlink has no field, yet its result must still be read as a result; sending it to
  // the code destination would lose the visible text.
  if (info.FField || (info.FIsHyperlink && !HyperlinksAllowedIn(AImporter)))
    AImporter.SetDestination(std::make_shared<TdxResultFieldDestination>(AImporter));
  else
    StartCodeDestination(AImporter);  // no code came: the result stands for it
}

void FieldLockKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  CurrentSubDestination(AImporter).CurrentFieldInfo().FIsLock = true;
}

void FieldCodeViewKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  // The code view is left off when fields are updated on paste.
  if (!AImporter.GetDocumentModel()->FieldOptions().UpdateFieldsOnPaste())
    CurrentSubDestination(AImporter).CurrentFieldInfo().FIsCodeView = true;
}

void FieldIgnoredKeywordHandler(TdxRtfImporter&, int32_t, bool) {}

void FieldStartKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  // In a destination that holds no piece table text the word has no effect.
  if (auto* destination = dynamic_cast<TdxDestinationPieceTable*>(AImporter.GetDestination()))
    destination->StartNewField();
}

bool ContainsHyperlink(std::u16string_view AText) {
  constexpr std::u16string_view Word = u"HYPERLINK";
  // Folds only ASCII letters and only on the text's side, so Word has to stay in upper case.
  const auto upper = [](char16_t ACh) { return ACh >= u'a' && ACh <= u'z' ? char16_t(ACh - u'a' + u'A') : ACh; };
  return std::search(AText.begin(), AText.end(), Word.begin(), Word.end(),
                     [&](char16_t A, char16_t B) { return upper(A) == B; }) != AText.end();
}

bool IsFieldMarkRun(const TdxRunBase* ARun) {
  return dynamic_cast<const TdxFieldCodeRunBase*>(ARun) || dynamic_cast<const TdxFieldResultEndRun*>(ARun);
}

// The first run strictly inside the field's code that is no field mark; null when none.
TdxTextRunBase* GetFormattingSourceRun(TdxPieceTable& APieceTable, const TdxField& AField) {
  // Marks of nested fields are skipped, so code that opens with another field takes its format
  // from that field's text. With the code from run 4 to run 7, runs 5 and 6 are looked at.
  for (int32_t i = AField.Code().Start() + 1; i < AField.Code().End(); ++i) {
    TdxRunBase* run = APieceTable.GetRuns()->GetItem(i);
    if (!IsFieldMarkRun(run)) return dynamic_cast<TdxTextRunBase*>(run);
  }
  return nullptr;
}

void SetFieldRunFormatting(TdxRunBase* ARun, const TdxTextRunBase& ASourceRun) {
  // The cast is unchecked: callers pass only the code-start and code-end runs of a field.
  auto& run = static_cast<TdxTextRunBase&>(*ARun);
  run.GetCharacterProperties()->CopyFrom(ASourceRun.CharacterProperties().GetInfo());
  run.SetCharacterStyleIndex(ASourceRun.CharacterStyleIndex());
}

}  // namespace

// Gives the code-start and code-end runs the format of the first code text, since they were
// inserted before that text was read. It therefore has to run once the fields are complete; a
// field without such text keeps its marks as they are.
void FixFieldCodeRunsProperties(TdxPieceTable& APieceTable) {
  TdxFieldCollectionBase& fields = APieceTable.Fields();
  for (int32_t i = 0; i < fields.GetCount(); ++i) {
    const TdxField& field = *fields.GetItem(i);
    const TdxTextRunBase* source = GetFormattingSourceRun(APieceTable, field);
    if (!source) continue;
    SetFieldRunFormatting(APieceTable.GetRuns()->GetItem(field.Code().Start()), *source);
    SetFieldRunFormatting(APieceTable.GetRuns()->GetItem(field.Code().End()), *source);
  }
}

// ---- TdxFieldSubDestination ----

TdxFieldSubDestination::TdxFieldSubDestination(TdxRtfImporter& AImporter)
    : TdxDefaultDestination(AImporter, AImporter.GetPieceTable()) {}

TdxRtfDestinationPtr TdxFieldSubDestination::CreateClone() {
  // CreateInstance supplies an object of the same concrete class, and the level goes with it so
  // that the clone knows how deep it stands.
  std::shared_ptr<TdxFieldSubDestination> clone = CreateInstance();
  clone->FNestedGroupLevel = FNestedGroupLevel;
  return clone;
}

void TdxFieldSubDestination::BeforePopRtfState() {
  // Compares the level before lowering it, so only the outermost group of the destination triggers
  // the close; groups nested deeper just count down.
  if (FNestedGroupLevel-- == 1) OnDestinationClose();
}

TdxRtfFieldInfo& TdxFieldSubDestination::CurrentFieldInfo() const {
  std::vector<TdxRtfFieldInfo>& fields = Importer().GetPieceTableInfo().Fields();
  // The call has to throw, as back() on an empty vector is undefined.
  if (fields.empty()) Importer().ThrowInvalidRtfFile();
  return fields.back();
}

void TdxFieldSubDestination::MovePosition(int32_t ADelta) const {
  TdxRtfInputPosition& position = Importer().GetPosition();
  position.SetLogPosition(position.LogPosition() + ADelta);
}

TdxField* TdxFieldSubDestination::CreateField() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  TdxRtfInputPosition& position = Importer().GetPosition();
  // The runs go in at one place in document order: code start, code end, result end. The item
  // keeps their indices, from which Execute builds the field.
  TdxAddFieldHistoryItem item(&pieceTable);
  item.FCodeStartRunIndex = pieceTable.InsertFieldCodeStartRunCore(position);
  item.FCodeEndRunIndex = pieceTable.InsertFieldCodeEndRunCore(position);
  item.FResultEndRunIndex = pieceTable.InsertFieldResultEndRunCore(position);
  // Straight into the field collection: the import records no history.
  item.Execute();
  return pieceTable.Fields().GetItem(item.FInsertedFieldIndex);
}

void TdxFieldSubDestination::EnsureFieldCreated(TdxRtfFieldInfo& AFieldInfo) {
  if (AFieldInfo.FField) return;
  // Taken before the marks are inserted, so that start + 1 lands between code start and code end,
  // where the code text belongs. Later calls return early and leave the position alone.
  const int32_t start = Importer().GetPosition().LogPosition();
  AFieldInfo.FField = CreateField();
  Importer().GetPosition().SetLogPosition(start + 1);
}

// ---- TdxFieldDestination ----

std::shared_ptr<TdxFieldSubDestination> TdxFieldDestination::CreateInstance() {
  return std::make_shared<TdxFieldDestination>(Importer());
}

const TdxKeywordTranslatorTable& TdxFieldDestination::FieldKeywordHT() {
  static const TdxKeywordTranslatorTable table = {
      {"fldinst", FieldInstructionStartKeywordHandler}, {"fldrslt", FieldResultStartKeywordHandler},
      {"fldlock", FieldLockKeywordHandler},             {"dxfldcodeview", FieldCodeViewKeywordHandler},
      {"fldedit", FieldIgnoredKeywordHandler},          {"flddirty", FieldIgnoredKeywordHandler},
      {"fldpriv", FieldIgnoredKeywordHandler},
  };
  return table;
}

void TdxFieldDestination::OnDestinationClose() {
  std::vector<TdxRtfFieldInfo>& fields = Importer().GetPieceTableInfo().Fields();
  // Closing without an open field is tolerated here, unlike in CurrentFieldInfo, which throws.
  if (fields.empty()) return;
  // The entry is popped only after use, because ProcessField works on a reference into the vector.
  // The enclosing field then becomes the current one again.
  ProcessField(fields.back());
  fields.pop_back();
}

void TdxFieldDestination::ProcessField(TdxRtfFieldInfo& AFieldInfo) {
  if (AFieldInfo.FField) {
    MovePosition(1);  // past the result-end run
  } else {
    // A dropped hyperlink leaves no field behind. Any other group that had neither code nor result
    // still becomes an empty field.
    if (AFieldInfo.FIsHyperlink) return;
    AFieldInfo.FField = CreateField();
  }
  AFieldInfo.FField->SetLocked(AFieldInfo.FIsLock);
  AFieldInfo.FField->SetIsCodeView(AFieldInfo.FIsCodeView);
}

// ---- TdxCodeFieldDestination ----

std::shared_ptr<TdxFieldSubDestination> TdxCodeFieldDestination::CreateInstance() {
  return std::make_shared<TdxCodeFieldDestination>(Importer());
}

void TdxCodeFieldDestination::StartNewField() {
  // The outer field's marks have to exist before the inner field begins; otherwise the inner one
  // would not lie inside the outer code.
  EnsureFieldCreated(CurrentFieldInfo());
  TdxFieldSubDestination::StartNewField();
}

void TdxCodeFieldDestination::OnDestinationClose() {
  // A code group without any text has made no field yet, and without one there would be no
  // code-end run to step over.
  EnsureFieldCreated(CurrentFieldInfo());
  MovePosition(1);  // past the code-end run: the result follows it
}

void TdxCodeFieldDestination::ProcessTextCore(std::u16string_view AText) {
  // Creation waits for the first text, which lets the subclass inspect that text and drop a
  // hyperlink before any run is inserted.
  EnsureFieldCreated(CurrentFieldInfo());
  TdxFieldSubDestination::ProcessTextCore(AText);
}

void TdxCodeFieldDestination::ProcessCharCore(char16_t AChar) {
  EnsureFieldCreated(CurrentFieldInfo());
  TdxFieldSubDestination::ProcessCharCore(AChar);
}

// ---- TdxCodeFieldHyperlinksDisabledDestination ----

std::shared_ptr<TdxFieldSubDestination> TdxCodeFieldHyperlinksDisabledDestination::CreateInstance() {
  // Without this override a nested group would be cloned as the base class, which makes fields for
  // hyperlinks too.
  return std::make_shared<TdxCodeFieldHyperlinksDisabledDestination>(Importer());
}

void TdxCodeFieldHyperlinksDisabledDestination::OnDestinationClose() {
  // For a dropped hyperlink no field may be created here and there is no mark to step past, so the
  // position stays.
  if (!CurrentFieldInfo().FIsHyperlink) TdxCodeFieldDestination::OnDestinationClose();
}

void TdxCodeFieldHyperlinksDisabledDestination::ProcessTextCore(std::u16string_view AText) {
  TdxRtfFieldInfo& info = CurrentFieldInfo();
  // Once the hyperlink is recognized, the rest of the code, such as its address, is dropped as
  // well.
  if (info.FIsHyperlink) return;
  if (ContainsHyperlink(AText)) {
    // The flag lives in the field's record rather than in this destination, so clones, the result
    // keyword and ProcessField all see it.
    info.FIsHyperlink = true;
    return;
  }
  TdxCodeFieldDestination::ProcessTextCore(AText);
}

void TdxCodeFieldHyperlinksDisabledDestination::ProcessCharCore(char16_t AChar) {
  if (!CurrentFieldInfo().FIsHyperlink) TdxCodeFieldDestination::ProcessCharCore(AChar);
}

// ---- TdxResultFieldDestination ----

std::shared_ptr<TdxFieldSubDestination> TdxResultFieldDestination::CreateInstance() {
  return std::make_shared<TdxResultFieldDestination>(Importer());
}

// The handler looks up the destination at the time the word is read, so one entry serves body text
// and fields nested in code or result alike.
void AddFieldStartKeywords(TdxKeywordTranslatorTable& ATable) { ATable.Add("field", FieldStartKeywordHandler); }
