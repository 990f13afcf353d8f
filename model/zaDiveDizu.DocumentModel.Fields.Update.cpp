/*
 * Recalculates fields and swaps their stored results for the new ones. TdxFieldUpdater prepares
 * the chosen fields, then walks each one depth first: fields nested in the code, the field itself,
 * then those in its fresh result. The field's own step runs in a TdxUpdateFieldOperation, which
 * asks the calculator service for a value and replaces the result within a transaction.
 * BeginFieldUpdate records where the old result lies, and the later steps work from those
 * positions, so what they need of the old result is read before it is deleted. An update can take
 * other fields out of the story, hence the repeated collection checks.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Update.h"

#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"

#include <algorithm>
#include <limits>

// The true flag tells the caller to leave the fields inside the result alone as well.
const TdxUpdateFieldOperationResult TdxUpdateFieldOperationResult::DisabledUpdate{
    TdxUpdateFieldResult::FieldNotUpdated, true};

namespace {

std::shared_ptr<IdxFieldCalculatorService> CalculatorService(const TdxSimplePieceTable& APieceTable) {
  return APieceTable.DocumentModel()->GetService<IdxFieldCalculatorService>();
}

// A field taken out of its story by an earlier update is not updated again.
bool IsInCollection(const TdxSimplePieceTable& APieceTable, const TdxField& AField) {
  // The address is compared too, because after a removal another field may stand at the same
  // index. AField itself is read here, so the object must outlive its removal from the collection.
  const TdxFieldCollectionBase& fields = APieceTable.Fields();
  return AField.Index() >= 0 && AField.Index() < fields.GetCount() && fields.GetItem(AField.Index()) == &AField;
}

// The runs of [AStart, AStart + ALength) of the story, split at both ends.
template <class F>
void ForEachRunOf(TdxSimplePieceTable& APieceTable, int32_t AStart, int32_t ALength, F&& AAction) {
  // For a run "abcdef" at position 0, a start of 2 and a length of 3 split it into "ab", "cde" and
  // "f", and the action sees only "cde".
  if (ALength <= 0) return;
  const auto split = [&](int32_t ALogPosition) {
    const TdxDocumentModelPosition pos = TdxPositionConverter::ToDocumentModelPosition(&APieceTable, ALogPosition);
    if (pos.GetRunOffset() > 0)
      APieceTable.SplitTextRun(pos.ParagraphIndex(), pos.RunIndex(), pos.GetRunOffset());
  };
  split(AStart);
  // A range that reaches past the document end has no position there to split at.
  if (AStart + ALength < APieceTable.GetDocumentEndLogPosition() + 1) split(AStart + ALength);
  // Run indices are looked up only now, since each split shifts the ones after it. The action must
  // not add or remove runs, as the last index is fixed before the loop.
  const int32_t first = TdxPositionConverter::ToDocumentModelPosition(&APieceTable, AStart).RunIndex();
  const int32_t last =
      TdxPositionConverter::ToDocumentModelPosition(&APieceTable, AStart + ALength - 1).RunIndex();
  for (int32_t i = first; i <= last; ++i) AAction(*APieceTable.GetRuns()->GetItem(i));
}

void CopyRunFormatting(const TdxTextRunBase& ASource, TdxTextRunBase& ATarget) {
  TdxCustomDocumentModel& target = *ATarget.GetPieceTable()->DocumentModel();
  const bool sameModel = ASource.GetPieceTable()->DocumentModel() == &target;
  TdxCharacterStyle* style = ASource.GetCharacterStyle();
  // A style index has meaning only within its own model. Between models the style is copied across
  // and the index it gets there is used.
  ATarget.SetCharacterStyleIndex(sameModel || !style ? ASource.CharacterStyleIndex() : style->Copy(target));
  ATarget.GetCharacterProperties()->CopyFrom(ASource.CharacterProperties().GetInfo());
}

void CopyParagraphFormatting(const TdxSimpleParagraph& ASource, TdxSimpleParagraph& ATarget) {
  TdxCustomDocumentModel& target = *ATarget.GetSimplePieceTable()->DocumentModel();
  const bool sameModel = ASource.GetSimplePieceTable()->DocumentModel() == &target;
  TdxParagraphStyle* style = ASource.GetParagraphStyle();
  // The same rule as for runs: between models the style is copied over first, and its index in the
  // target model is set.
  ATarget.SetParagraphStyleIndex(sameModel || !style ? ASource.ParagraphStyleIndex() : style->Copy(target));
  ATarget.GetParagraphProperties()->CopyFrom(ASource.ParagraphProperties().GetInfo());
}

// The bookmarks ending at ALogPosition, each with whether it is empty.
std::vector<std::pair<TdxBookmark*, bool>> BookmarksEndingAt(TdxSimplePieceTable& APieceTable, int32_t ALogPosition) {
  // Emptiness is noted now, before an insertion at this position can move either end of a
  // bookmark.
  std::vector<std::pair<TdxBookmark*, bool>> result;
  auto* story = dynamic_cast<TdxPieceTable*>(&APieceTable);
  if (!story) return result;
  const TdxBookmarkCollection& bookmarks = story->Bookmarks();
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i)
    if (TdxBookmark* bookmark = bookmarks.GetItem(i); bookmark->GetEnd() == ALogPosition)
      result.emplace_back(bookmark, bookmark->GetStart() == ALogPosition);
  return result;
}

// A table put in after a field that began its paragraph leaves that paragraph empty
// before the table: it goes. A paragraph with text before the field stays.
void RemoveParagraphBeforeTable(TdxSimplePieceTable& APieceTable, int32_t ALogPosition) {
  const TdxSimpleParagraph& paragraph =
      *APieceTable.GetParagraphs()->GetItem(APieceTable.FindParagraphIndex(ALogPosition));
  // Only a paragraph that starts here and has a single run, its mark, is empty; the one position
  // deleted below is that mark.
  if (paragraph.GetLogPosition() != ALogPosition || paragraph.GetFirstRunIndex() != paragraph.GetLastRunIndex())
    return;
  APieceTable.CreateDeleteContentOperation()->Execute(ALogPosition, 1, false);
}

// The update kinds that keep an old picture's size on a new picture result.
constexpr TdxUpdateFieldOperationType PictureSizeKeepingUpdates[] = {
    TdxUpdateFieldOperationType::Copy, TdxUpdateFieldOperationType::Load,
    TdxUpdateFieldOperationType::CreateModelForExport};

// The exception ends up in Execute, which reports the field as not updated.
TdxSimplePieceTable& MainStory(const TdxCustomDocumentModel& AModel) {
  auto* story = dynamic_cast<TdxSimplePieceTable*>(AModel.GetMainPart());
  if (!story) throw EzaDiveDizuException(u"A rich field result needs a story of text");
  return *story;
}

// The document's selection when it lies in this story.
TdxSelection* SelectionIn(const TdxSimplePieceTable& APieceTable) {
  // Null for a model that is not a full document, for one without a selection, and when the
  // selection lies in another story.
  const auto* model = dynamic_cast<const TdxDocumentModel*>(APieceTable.DocumentModel());
  TdxSelection* selection = model ? model->GetSelection() : nullptr;
  return selection && selection->PieceTable() == &APieceTable ? selection : nullptr;
}

TdxDocumentModel& FullModelOf(TdxSimplePieceTable& APieceTable) {
  auto* model = dynamic_cast<TdxDocumentModel*>(APieceTable.DocumentModel());
  if (!model) throw EzaDiveDizuException(u"A rich field result needs a full document");
  return *model;
}

}  // namespace

// ---- character groups ----

bool TdxCharactersGroupIterator::IsGroupCharacter(char16_t AChar) {
  // The extra characters keep words and numbers such as "don't", "-5" and "1,250" in one group; a
  // full stop is not among them, so "1.5" makes three groups.
  return TdxCharacter::IsLetterOrDigit(AChar) || AChar == u'\'' || AChar == u'+' || AChar == u',' || AChar == u'-';
}

char16_t TdxCharactersGroupIterator::CharAt(int32_t ALogPosition) const {
  const TdxDocumentModelPosition pos = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, ALogPosition);
  return FPieceTable->GetRunCharacter(pos.RunIndex(), pos.GetRunOffset());
}

// Returns the position after the group at APos: a stretch of group characters, a stretch of white
// space, or one other character. Below AEnd it moves on by at least one, so a loop over it ends;
// at AEnd it returns APos unchanged.
int32_t TdxCharactersGroupIterator::MoveNext(int32_t APos, int32_t AEnd) {
  if (APos >= AEnd) return APos;
  const char16_t first = CharAt(APos);
  bool (*same)(char16_t) = nullptr;
  if (IsGroupCharacter(first)) same = &IsGroupCharacter;
  else if (TdxCharacter::IsWhiteSpace(first)) same = &TdxCharacter::IsWhiteSpace;
  else return APos + 1;
  int32_t result = APos + 1;
  while (result < AEnd && same(CharAt(result))) ++result;
  return result;
}

// ---- the update operation ----

TdxUpdateFieldOperationResult TdxUpdateFieldOperation::Execute(TdxField& AField,
                                                               TdxUpdateFieldOperationType AUpdateType) {
  // A failure in the calculation or the insertion gives the same default result as a value that is
  // not inserted, so one bad field does not stop the update of the others.
  try {
    const auto result = CalculateFieldResult(*FPieceTable, AField, FMailMergeDataMode, AUpdateType);
    return InsertResult(AField, result.get(), AUpdateType);
  } catch (const std::exception&) {
    return {};
  }
}

// Besides having a value, the result must allow the kind of update under way: one whose kinds are
// only Normal is dropped during a Load.
TdxUpdateFieldOperationResult TdxUpdateFieldOperation::InsertResult(TdxField& AField,
                                                                    const TdxCalculateFieldResult* AResult,
                                                                    TdxUpdateFieldOperationType AUpdateType) {
  // The shared null and invalid values carry no result: the stored one stays.
  if (!AResult || !AResult->Value() || AResult->Value()->IsNull() || AResult->Value()->IsInvalid() ||
      !AResult->UpdateType().Contains(AUpdateType) || AResult->KeepOldResult())
    return {};
  const TdxFieldResultOptions options = AResult->Value()->Options();
  const bool suppressInner = options.Contains(TdxFieldResultOption::SuppressUpdateInnerCodeFields);
  // A hyperlink value puts nothing into the story: the field merely leaves code view and counts as
  // updated.
  if (options.Contains(TdxFieldResultOption::HyperlinkField)) {
    if (AField.GetIsCodeView()) FPieceTable->ToggleFieldCodes(AField);
    return {TdxUpdateFieldResult::FieldUpdated, suppressInner};
  }
  TdxUpdateFieldResult updated = TdxUpdateFieldResult::FieldNotUpdated;
  FPieceTable->InTransaction([&] {
    TdxCompositeHistoryItem* transaction = FPieceTable->DocumentModel()->History()->Transaction();
    // The transaction may already hold the items of earlier changes. With 3 items before and 5 at
    // a failure, only items 4 and 3 are undone.
    const int32_t itemsBefore = transaction ? transaction->GetCount() : 0;
    try {
      // The link information is found by field index, so it goes before the replacement can remove
      // nested fields and shift that index.
      if (FPieceTable->IsHyperlinkField(AField)) FPieceTable->RemoveHyperlinkInfo(AField.Index());
      BeginFieldUpdate(AField);
      TryFinally(
          [&] {
            updated = ReplaceFieldResult(*AResult, AUpdateType);
            // With its code deleted the field may be gone from the collection, so that is tested
            // before its view is switched.
            if (IsInCollection(*FPieceTable, AField) && AField.GetIsCodeView()) FPieceTable->ToggleFieldCodes(AField);
          },
          [&] { EndFieldUpdate(); });
    } catch (...) {
      // Nothing of a half-made replacement stays: the field keeps its old result.
      for (int32_t i = transaction ? transaction->GetCount() - 1 : -1; i >= itemsBefore; --i) {
        // Newest first, as an item can be undone only in the state it left behind. Taking items
        // off the end also keeps the lower indices right.
        transaction->GetItem(i)->Undo();
        transaction->Extract(i);
      }
      throw;
    }
  });
  return {updated, suppressInner};
}

// The recorded end is inclusive: a result at position 10 with length 4 ends at 13. An empty one
// ends at 9, before its start, which DeleteOldFieldResult takes as nothing to delete.
void TdxUpdateFieldOperation::BeginFieldUpdate(TdxField& AField) {
  FField = &AField;
  FStartResultPos = TdxDocumentModelPosition::FromRunStart(FPieceTable, AField.Result().Start());
  FEndResultLogPos = FStartResultPos.LogPosition() + AField.GetResultLength(*FPieceTable) - 1;
}

// Runs after a failure too. With the field cleared, GetSingleInlinePictureRun finds nothing.
void TdxUpdateFieldOperation::EndFieldUpdate() {
  FField = nullptr;
  FEndResultLogPos = -1;
}

// The range covers the whole field, from its first run, when the code goes as well, and otherwise
// only the result. GetDeleteEnd makes the same choice and gives an inclusive end.
int32_t TdxUpdateFieldOperation::GetDeleteStart(bool ADeleteCode) const {
  return ADeleteCode ? FPieceTable->GetRunLogPosition(FField->GetFirstRunIndex()) : FStartResultPos.LogPosition();
}

int32_t TdxUpdateFieldOperation::GetDeleteEnd(bool ADeleteCode) const {
  return ADeleteCode ? FPieceTable->GetRunLogPosition(FField->GetLastRunIndex()) : FEndResultLogPos;
}

// Finds the run whose formatting stands for the field's: that of the first visible character in
// the code. For the code " PAGE " this is the run holding "P". The search starts one position in,
// past the code's opening mark, and skips positions without a character. Null for a blank code,
// and callers then apply no formatting from it.
const TdxTextRunBase* TdxUpdateFieldOperation::GetSourceRun() const {
  const int32_t codeEnd = FPieceTable->GetRunLogPosition(FField->Code().End());
  for (int32_t pos = FPieceTable->GetRunLogPosition(FField->Code().Start()) + 1; pos < codeEnd; ++pos) {
    const TdxDocumentModelPosition at = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, pos);
    const char16_t character = FPieceTable->GetRunCharacter(at.RunIndex(), at.GetRunOffset());
    if (character != 0 && !TdxCharacter::IsWhiteSpace(character)) return FPieceTable->GetRuns()->GetItem(at.RunIndex());
  }
  return nullptr;
}

// The length comes before the start here, the reverse of ForEachRunOf.
void TdxUpdateFieldOperation::CopyFormattingFromCodeFirstChar(TdxSimplePieceTable& APieceTable,
                                                              const TdxTextRunBase& ASource, int32_t ALength,
                                                              int32_t AStart) {
  ForEachRunOf(APieceTable, AStart, ALength, [&](TdxTextRunBase& ARun) { CopyRunFormatting(ASource, ARun); });
}

// Formats the new content, puts it in place of the old result and then repairs what the swap
// disturbed. Rich content is formatted in its own model before insertion; plain text that does not
// merge formats is formatted in the story by InsertContent.
TdxUpdateFieldResult TdxUpdateFieldOperation::ReplaceFieldResult(const TdxCalculateFieldResult& AResult,
                                                                  TdxUpdateFieldOperationType AUpdateType) {
  const TdxCalculatedFieldValue& value = *AResult.Value();
  TdxCustomDocumentModel* content = value.DocumentModel();
  // Declared outside the branch below because content may point into it until the end of the
  // method.
  std::unique_ptr<TdxDocumentModel> textModel;
  const TdxTextRunBase* sourceRun = GetSourceRun();
  if (AResult.MergeFormat()) {
    if (!content) {
      // Plain text gets a model of its own, so that the old result's formatting can be laid over
      // it while both still exist.
      textModel = FullModelOf(*FPieceTable).GetFieldResultModel();
      if (!value.Text().empty()) textModel->GetPieceTable()->InsertPlainText(0, value.Text());
      content = textModel.get();
    }
    // These two read the old result in the story, so they must run before it is deleted.
    CopyCharacterFormatToDocumentModel(*content);
    CopyParagraphFormatToDocumentModel(*content);
  } else if (AResult.ApplyFieldCodeFormatting() && content && sourceRun) {
    TdxSimplePieceTable& story = MainStory(*content);
    // Starting at 0 with the end position as length leaves out the final paragraph mark: for "abc"
    // the mark stands at 3 and positions 0 to 2 are formatted.
    CopyFormattingFromCodeFirstChar(story, *sourceRun, story.GetDocumentEndLogPosition(), 0);
  }
  // The code goes only in a final merge, and only for values marked as merge fields; other fields
  // stay live in the merged document.
  const bool deleteCode = FMailMergeDataMode == TdxMailMergeDataMode::FinalMerging && AResult.MailMergeField();
  // Read now, because the old picture is gone once the result is deleted.
  const std::optional<TdxSize> pictureSize = GetInlinePictureFieldSize();
  const int32_t deleteStart = GetDeleteStart(deleteCode);
  const int32_t deleteEnd = GetDeleteEnd(deleteCode);
  const int32_t deleteStartParagraph = FPieceTable->FindParagraphIndex(deleteStart);
  const bool applySourceFormatting = !AResult.MergeFormat() && AResult.ApplyFieldCodeFormatting();
  if (!deleteCode) {
    TdxSelection* selection = SelectionIn(*FPieceTable);
    // The selection must cover the whole old result; one that only touches it is left as the edits
    // make it.
    const bool selected = selection && selection->GetLength() > 0 &&
                          deleteStart >= selection->GetNormalizedStart() && deleteEnd <= selection->GetNormalizedEnd();
    // Deleting first frees the place where the result began, and the new content goes in at that
    // same position.
    DeleteOldFieldResult(deleteStart, deleteEnd, AResult.SuppressMergeUseFirstParagraphStyle());
    const int32_t length = InsertContent(content, value.Text(), deleteStart, false, applySourceFormatting, sourceRun);
    // A selected result stays selected as it grows.
    if (selected && length > 0)
      selection->SetInterval(std::min(selection->GetNormalizedStart(), deleteStart),
                             std::max(selection->GetNormalizedEnd(), deleteStart + length));
  } else {
    // Here the value goes in behind the field before the field is deleted. For a field at 5 to 14,
    // a value of length 3 lands at 15 to 17 and slides to 5 to 7 once the field is gone. The order
    // also keeps the code's source run alive while its formatting is copied.
    const int32_t insertAt = FPieceTable->GetRunLogPosition(FField->GetLastRunIndex()) + 1;
    const std::vector<std::pair<TdxBookmark*, bool>> ending = BookmarksEndingAt(*FPieceTable, insertAt);
    const int32_t length = InsertContent(content, value.Text(), insertAt, true, applySourceFormatting, sourceRun);
    // What ended right after the field ends after its value; an empty one moves whole.
    for (const auto& [bookmark, empty] : ending) {
      // A bookmark that ended at 15 now ends at 18 after a value of length 3; the deletion that
      // follows then moves it back along with the text.
      bookmark->SetEndCore(insertAt + length);
      if (empty) bookmark->SetStartCore(insertAt + length);
    }
    DeleteOldFieldResult(deleteStart, deleteEnd, AResult.SuppressMergeUseFirstParagraphStyle());
    // A first paragraph in a cell means that the value begins with a table.
    if (content && MainStory(*content).GetParagraphs()->GetItem(0)->IsInCell())
      RemoveParagraphBeforeTable(*FPieceTable, deleteStart);
  }
  // In other kinds of update a new picture keeps the size it came with. The old size is used only
  // if both the old and the new result are a single picture.
  const bool keepsSize = std::ranges::find(PictureSizeKeepingUpdates, AUpdateType) != std::end(PictureSizeKeepingUpdates);
  if (pictureSize && keepsSize)
    if (TdxInlinePictureRun* picture = GetSingleInlinePictureRun()) picture->SetActualSize(*pictureSize);
  // Content is set whenever formats are merged, since plain text got its own model above.
  if (AResult.MergeFormat()) FixLastParagraphFormatting(*content, deleteStartParagraph);
  return deleteCode ? TdxUpdateFieldResult::FieldUpdatedAndCodeDeleted : TdxUpdateFieldResult::FieldUpdated;
}

TdxInlinePictureRun* TdxUpdateFieldOperation::GetSingleInlinePictureRun() const {
  // The result's end index is that of the field's closing run, so a difference of 1 means exactly
  // one run in between. A field whose code was deleted fails the collection test.
  if (!FField || !IsInCollection(*FPieceTable, *FField) || FField->Result().End() - FField->Result().Start() != 1)
    return nullptr;
  return dynamic_cast<TdxInlinePictureRun*>(FPieceTable->GetRuns()->GetItem(FField->Result().Start()));
}

std::optional<TdxSize> TdxUpdateFieldOperation::GetInlinePictureFieldSize() const {
  if (const TdxInlinePictureRun* picture = GetSingleInlinePictureRun()) return picture->GetActualSize();
  return std::nullopt;
}

void TdxUpdateFieldOperation::FixLastParagraphFormatting(TdxCustomDocumentModel& AModel, int32_t AParagraphIndex) {
  const TdxSimpleParagraphCollection& paragraphs = *MainStory(AModel).GetParagraphs();
  const int32_t count = paragraphs.GetCount();
  // The paragraph in which the content ended: 3 paragraphs inserted from paragraph 4 on end in 6.
  // A single paragraph needs no repair, as no paragraph break came in with it.
  const int32_t target = count + AParagraphIndex - 1;
  if (count > 1 && target < FPieceTable->GetParagraphs()->GetCount())
    CopyParagraphFormatting(*paragraphs.Last(), *FPieceTable->GetParagraphs()->GetItem(target));
}

int32_t TdxUpdateFieldOperation::InsertContent(TdxCustomDocumentModel* AModel, const std::u16string& AText,
                                               int32_t ALogPosition, bool AUpdateInnerFields,
                                               bool AApplySourceFormatting, const TdxTextRunBase* ASourceRun) {
  // The length returned is the growth of the story, not the size of the text, so it counts the
  // positions the insertion really made.
  const int32_t endBefore = FPieceTable->GetDocumentEndLogPosition();
  if (AModel) {
    auto* source = dynamic_cast<TdxDocumentModel*>(AModel);
    auto* target = dynamic_cast<TdxPieceTable*>(FPieceTable);
    // Text stories in simpler models take plain values only.
    if (!source || !target) throw EzaDiveDizuException(u"A rich field result needs a full document");
    TdxPieceTableInsertContentConvertedToDocumentModelCommand command(target, source, ALogPosition, false);
    command.FCopyBetweenInternalModels = true;
    command.FSuppressParentFieldsUpdate = true;
    // Nested fields are updated here only when the code is to be deleted, as UpdateFieldRecursive
    // then returns without visiting them. In the other case it visits them itself after the
    // insertion.
    command.FSuppressFieldsUpdate = !AUpdateInnerFields;
    command.Execute();
    return FPieceTable->GetDocumentEndLogPosition() - endBefore;
  }
  // Typing merged before the update must not grow into the new result.
  FPieceTable->DocumentModel()->ResetMerging();
  // An empty text leaves the field with an empty result.
  if (AText.empty()) return 0;
  FPieceTable->InsertPlainText(ALogPosition, AText);
  const int32_t length = FPieceTable->GetDocumentEndLogPosition() - endBefore;
  if (AApplySourceFormatting && ASourceRun) CopyFormattingFromCodeFirstChar(*FPieceTable, *ASourceRun, length, ALogPosition);
  return length;
}

void TdxUpdateFieldOperation::DeleteOldFieldResult(int32_t AStart, int32_t AEnd,
                                                   bool ASuppressMergeUseFirstParagraphStyle) {
  // AEnd is inclusive, so an end before the start is an empty result.
  if (AEnd < AStart) return;
  TzaDiveDizuEditingOptions* options = nullptr;
  if (auto* model = dynamic_cast<TdxDocumentModel*>(FPieceTable->DocumentModel())) options = &model->EditingOptions();
  // Remembered so that the option can be put back afterwards, even if the deletion throws.
  const bool mergeUseFirstParagraphStyle = options && options->MergeUseFirstParagraphStyle();
  InUpdate(*FPieceTable->DocumentModel(), [&] {
    if (options && ASuppressMergeUseFirstParagraphStyle) options->SetMergeUseFirstParagraphStyle(false);
    TryFinally(
        [&] {
          const int32_t startRun = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AStart).RunIndex();
          const int32_t endRun = TdxPositionConverter::ToDocumentModelPosition(FPieceTable, AEnd).RunIndex();
          // Nested fields leave the collection before their runs are deleted. Going from the back
          // keeps the smaller indices valid while items are removed.
          const std::vector<int32_t> inner = FPieceTable->Fields().GetIndicesWithinRuns(startRun, endRun);
          for (auto it = inner.rbegin(); it != inner.rend(); ++it)
            FPieceTable->RemoveField(*FPieceTable->Fields().GetItem(*it));
          const auto operation = FPieceTable->CreateDeleteContentOperation();
          // The fields are already out of the collection, so the deletion is told to leave them
          // alone.
          if (auto* deletion = dynamic_cast<TdxDeleteContentOperation*>(operation.get()))
            deletion->FSuppressFieldDelete = true;
          operation->Execute(AStart, AEnd - AStart + 1, false);
          // Deleting runs shifts those that follow, so the change reaches from the first deleted
          // run to the end of the story.
          FPieceTable->ApplyChanges(TdxDocumentModelChangeType::DeleteContent, startRun,
                                    std::numeric_limits<int32_t>::max());
        },
        [&] {
          if (options) options->SetMergeUseFirstParagraphStyle(mergeUseFirstParagraphStyle);
        });
  });
}

// Pairs the groups of the old result with those of the new text in order. If "12 May" becomes "13
// June", then "13" looks like "12" and "June" like "May". An old group counts by the run of its
// first character alone, so mixed formatting inside a word is not carried over.
void TdxUpdateFieldOperation::CopyCharacterFormatToDocumentModel(TdxCustomDocumentModel& AModel) {
  TdxSimplePieceTable& target = MainStory(AModel);
  // Turns the inclusive end into an exclusive one, as MoveNext expects.
  const int32_t oldEnd = FEndResultLogPos + 1;
  // The model's final paragraph mark keeps its own formatting.
  const int32_t newEnd = target.GetDocumentEndLogPosition();
  TdxCharactersGroupIterator oldGroups(*FPieceTable);
  TdxCharactersGroupIterator newGroups(target);
  int32_t oldPos = FStartResultPos.LogPosition();
  int32_t newPos = 0;
  while (oldPos < oldEnd && newPos < newEnd) {
    const int32_t newNext = newGroups.MoveNext(newPos, newEnd);
    const TdxTextRunBase& source = *FPieceTable->GetRuns()->GetItem(
        TdxPositionConverter::ToDocumentModelPosition(FPieceTable, oldPos).RunIndex());
    ForEachRunOf(target, newPos, newNext - newPos, [&](TdxTextRunBase& ARun) { CopyRunFormatting(source, ARun); });
    newGroups = TdxCharactersGroupIterator(target);
    oldPos = oldGroups.MoveNext(oldPos, oldEnd);
    // Still right after the splits above, which change run indices but not log positions.
    newPos = newNext;
  }
  // New text beyond the last old group is formatted like the code: when "5" becomes "5 pages", the
  // part " pages" takes the look of the code's first visible character.
  if (newPos < newEnd)
    if (const TdxTextRunBase* source = GetSourceRun()) CopyFormattingFromCodeFirstChar(target, *source, newEnd - newPos, newPos);
}

// Carries paragraph formatting over by position. With 2 old and 5 new paragraphs, the first two
// are paired, the last takes the format of the second old one, and those between keep their own.
void TdxUpdateFieldOperation::CopyParagraphFormatToDocumentModel(TdxCustomDocumentModel& AModel) {
  const TdxSimpleParagraphCollection& newParagraphs = *MainStory(AModel).GetParagraphs();
  const TdxSimpleParagraphCollection& oldParagraphs = *FPieceTable->GetParagraphs();
  const int32_t oldFirst = FStartResultPos.ParagraphIndex();
  // For an empty result the recorded end lies before the start, perhaps in the previous paragraph,
  // so the later of the two positions is looked up.
  const int32_t oldLast =
      std::max(oldFirst, FPieceTable->FindParagraphIndex(std::max(FEndResultLogPos, FStartResultPos.LogPosition())));
  const int32_t paired = std::min(oldLast - oldFirst + 1, newParagraphs.GetCount());
  for (int32_t i = 0; i < paired; ++i)
    CopyParagraphFormatting(*oldParagraphs.GetItem(oldFirst + i), *newParagraphs.GetItem(i));
  if (paired > 0 && paired < newParagraphs.GetCount())
    CopyParagraphFormatting(*oldParagraphs.GetItem(oldFirst + paired - 1), *newParagraphs.Last());
}

// ---- the field updater ----

// Merge fields show the current record only while the document asks for merged data.
TdxMailMergeDataMode TdxFieldUpdater::GetMailMergeDataMode() const {
  const auto* model = dynamic_cast<const TdxDocumentModel*>(FPieceTable->DocumentModel());
  return model && model->MailMergeOptions().ViewMergedData() ? TdxMailMergeDataMode::ViewMergedData
                                                             : TdxMailMergeDataMode::None;
}

TdxMailMergeDataMode TdxMailMergeFieldUpdater::GetMailMergeDataMode() const {
  // In this mode ReplaceFieldResult deletes the code of merge fields and leaves just their values.
  return TdxMailMergeDataMode::FinalMerging;
}

void TdxFieldUpdater::UpdateFields(TdxUpdateFieldOperationType AUpdateType) {
  UpdateFields([&] {
    // The fields are listed before the update, which changes the collection. Only outermost fields
    // are taken; nested ones are reached through them.
    TdxFieldList result;
    FPieceTable->Fields().ForEach([&](TdxField& AField) {
      if (!AField.GetParent()) result.push_back(&AField);
    });
    return result;
  }(), AUpdateType);
}

// Keeps just the direct children of AParent, or the outermost fields when it is null, so a field
// listed together with its holder is not started twice.
void TdxFieldUpdater::UpdateFields(const TdxFieldList& AFields, TdxField* AParent,
                                   TdxUpdateFieldOperationType AUpdateType) {
  TdxFieldList fields;
  std::copy_if(AFields.begin(), AFields.end(), std::back_inserter(fields),
               [&](const TdxField* AField) { return AField->GetParent() == AParent; });
  UpdateFields(fields, AUpdateType);
}

// Works in two passes: each listed field and those nested in it are prepared first, and only then
// does the updating begin, so preparation sees the story before results change.
void TdxFieldUpdater::UpdateFields(const TdxFieldList& AFieldsToUpdate, TdxUpdateFieldOperationType AUpdateType) {
  if (AFieldsToUpdate.empty()) return;
  InUpdate(*FPieceTable->DocumentModel(), [&] {
    const TdxFieldCollectionBase& fields = FPieceTable->Fields();
    for (TdxField* field : AFieldsToUpdate) {
      // Nothing has been updated yet, so a missing field is an error here. In the second pass it
      // is merely skipped, as an earlier update may have removed it.
      if (!IsInCollection(*FPieceTable, *field))
        throw EzaDiveDizuException(u"The field collection is inconsistent");
      // Ordered by the result end: the nested fields stand right before their holder.
      int32_t first = 0;
      // A binary search for the first field that does not end before this one starts. With last
      // runs 3, 8, 10 and 14, and the field at index 3 starting at run 5, it stops at 1, so fields
      // 1 to 3 are prepared, the holder last.
      for (int32_t count = field->Index(); count > 0;) {
        const int32_t step = count / 2;
        if (fields.GetItem(first + step)->GetLastRunIndex() < field->GetFirstRunIndex()) {
          first += step + 1;
          count -= step + 1;
        } else {
          count = step;
        }
      }
      for (int32_t i = first; i <= field->Index(); ++i) PrepareFieldUpdate(*fields.GetItem(i), AUpdateType);
    }
    for (TdxField* field : AFieldsToUpdate)
      if (IsInCollection(*FPieceTable, *field)) UpdateFieldRecursive(*field, AUpdateType);
  });
}

void TdxFieldUpdater::UpdateFieldAndNestedFields(TdxField& AField) {
  UpdateFields(TdxFieldList{&AField}, TdxUpdateFieldOperationType::Normal);
}

void TdxFieldUpdater::PrepareFieldUpdate(TdxField& AField, TdxUpdateFieldOperationType AUpdateType) {
  if (const auto service = CalculatorService(*FPieceTable)) service->PrepareField(*FPieceTable, AField, AUpdateType);
}

TdxFieldList TdxFieldUpdater::GetInnerCodeFields(const TdxField& AField, bool AInCode) const {
  TdxFieldList result;
  for (const int32_t index : FPieceTable->GetChildFieldIndexes(AField)) {
    TdxField* child = FPieceTable->Fields().GetItem(index);
    // The indexes may include deeper descendants; those are left to the recursion.
    if (child->GetParent() != &AField) continue;
    // True selects the children that end before the code does, false those that begin in the
    // result.
    if (AInCode ? child->Result().End() < AField.Code().End() : child->Code().Start() >= AField.Result().Start())
      result.push_back(child);
  }
  return result;
}

void TdxFieldUpdater::UpdateFieldRecursive(TdxField& AField, TdxUpdateFieldOperationType AUpdateType) {
  // A locked field also shields the fields nested in it, since the walk stops here.
  if (AField.DisableUpdate()) return;
  // The holder's value may depend on the fields in its code, so they are brought up to date first.
  for (TdxField* child : GetInnerCodeFields(AField, true))
    if (IsInCollection(*FPieceTable, *child)) UpdateFieldRecursive(*child, AUpdateType);
  const TdxUpdateFieldOperationResult result = UpdateField(AField, GetMailMergeDataMode(), AUpdateType);
  if (result.FUpdateFieldResult == TdxUpdateFieldResult::FieldUpdatedAndCodeDeleted ||
      result.FSuppressUpdateInnerCodeFields || !IsInCollection(*FPieceTable, AField))
    return;
  const auto service = CalculatorService(*FPieceTable);
  if (!service) return;
  // Listed only after the update, as the old result's nested fields may have been replaced. The
  // service decides which of the new ones go along with their holder.
  for (TdxField* child : GetInnerCodeFields(AField, false))
    if (IsInCollection(*FPieceTable, *child) && service->IsUpdatedWithHolder(*FPieceTable, *child))
      UpdateFieldRecursive(*child, AUpdateType);
}

TdxUpdateFieldOperationResult TdxFieldUpdater::UpdateField(TdxField& AField, TdxMailMergeDataMode AMailMergeDataMode,
                                                           TdxUpdateFieldOperationType AUpdateType) {
  if (AField.DisableUpdate()) return TdxUpdateFieldOperationResult::DisabledUpdate;
  TdxUpdateFieldOperationResult result;
  InUpdate(*FPieceTable->DocumentModel(),
           [&] { result = TdxUpdateFieldOperation(FPieceTable, AMailMergeDataMode).Execute(AField, AUpdateType); });
  return result;
}

// ---- the document ----

void TdxDocumentModel::UpdateFields(TdxUpdateFieldOperationType AUpdateType,
                                    const TdxFieldUpdateOnLoadOptions* AOptions) {
  const auto service = GetService<IdxFieldCalculatorService>();
  // Without a service there is nothing to bracket, and the fields then keep their results.
  const bool load = AUpdateType == TdxUpdateFieldOperationType::Load && service;
  InUpdate(*this, [&] {
    // One bracket spans the stories of the document, not one for each, and AOptions must live
    // until it closes.
    if (load) service->BeginUpdateFieldsOnLoad(AOptions);
    TryFinally(
        [&] {
          for (TdxCustomPieceTable* story : GetPieceTables(false))
            if (auto* pieceTable = dynamic_cast<TdxPieceTable*>(story)) pieceTable->FieldUpdater().UpdateFields(AUpdateType);
        },
        [&] {
          // Runs even if a story's update throws, so a load that was begun does not stay open in
          // the service.
          if (load) service->EndUpdateFieldsOnLoad();
        });
  });
}
