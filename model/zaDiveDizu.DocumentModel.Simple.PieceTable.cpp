/*
 * Keeps a document's text in one shared buffer and keeps runs, paragraphs and fields in step with
 * it. An insertion appends its characters to FTextBuffer, then either extends the last inserted
 * run or splits the run at the position and puts a new one there. Splits, joins and deletions go
 * through history items inside a transaction. The On... methods receive structure notifications:
 * those about runs first correct paragraph positions and, where run indices move, field positions,
 * then the hooks and the model's listener are told. Between OnBeginMultipleRunSplit and
 * OnEndMultipleRunSplit, shifts of later paragraphs are collected and applied late.
 */
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.Direct.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Simple.h"
#include "platform/Platform.Character.h"

#include <algorithm>

// While this constructor runs, the factory calls bind to this class's versions, so a derived
// class's own CreateObjectInserter would not be used for FTextInserter. The inserters get a
// pointer to a table that is still being built.
TdxSimplePieceTable::TdxSimplePieceTable(TdxCustomDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType)
    : TdxCustomPieceTable(ADocumentModel, AContentType),
      FTextBuffer(std::make_unique<TdxChunkedStringBuilder>()),
      FFields(CreateFieldCollection()),
      FTextInserter(CreateObjectInserter()),
      FHyperlinkInfos(std::make_unique<TdxHyperlinkInfoCollection>()),
      FParagraphInserter(std::make_unique<TdxParagraphInserter>(this)) {}

TdxSimplePieceTable::~TdxSimplePieceTable() = default;

std::unique_ptr<TdxObjectInserter> TdxSimplePieceTable::CreateObjectInserter() {
  return std::make_unique<TdxSimpleTextInserter>(this);
}

std::unique_ptr<TdxSimpleTextRunsDeletedHistoryItem> TdxSimplePieceTable::CreateTextRunsDeletedHistoryItem() {
  return std::make_unique<TdxSimpleTextRunsDeletedHistoryItem>(this);
}

void TdxSimplePieceTable::Clear() {
  // Runs read their text out of FTextBuffer, so the buffer is emptied last, after the base class
  // has cleared its own content.
  TdxCustomPieceTable::Clear();
  FFields->Clear();
  FHyperlinkInfos->Clear();
  FTextBuffer->Clear();
}

// The cast is done once, on first use, and the result is kept in FOwner. It is a reference cast,
// so a document model that does not implement the interface raises std::bad_cast here instead of
// giving null.
IdxSimplePieceTableOwner& TdxSimplePieceTable::Owner() const {
  if (!FOwner) FOwner = &dynamic_cast<IdxSimplePieceTableOwner&>(*DocumentModel());
  return *FOwner;
}

bool TdxSimplePieceTable::IsSetContentMode() const {
  // A model without deferred changes has a null pointer here, which counts as not being in this
  // mode.
  const TdxCustomDocumentModelDeferredChanges* changes = DocumentModel()->DeferredChanges();
  return changes && changes->IsSetContentMode();
}

// Decides whether the ...Core hooks run. They are skipped while content is being set, unless the
// owner forces structure notifications. The Do... hooks and the listener do not depend on this and
// are called either way.
bool TdxSimplePieceTable::RunsCoreHooks() const { return !IsSetContentMode() || Owner().ForceNotifyStructureChanged(); }

IdxDocumentModelStructureChangedListener* TdxSimplePieceTable::ModelListener() const {
  return Owner().GetStructureChangedListener();
}

void TdxSimplePieceTable::ResetFormattingCaches(TdxResetFormattingCacheType AType) {
  for (int32_t i = 0; i < GetParagraphCount(); ++i) GetParagraphs()->GetItem(i)->ResetCachedIndices(AType);
}

// ---- position bookkeeping ----

void TdxSimplePieceTable::ShiftParagraphs(int32_t AFrom, int32_t ATo, int32_t ADeltaLength, int32_t ADeltaRunIndex) {
  // Both bounds are inclusive. An empty range is normal: after a change in the last paragraph,
  // AFrom is one past ATo. Two zero deltas also end here, as in the first step of a multiple
  // split.
  if (AFrom > ATo || (ADeltaLength == 0 && ADeltaRunIndex == 0)) return;
  GetParagraphs()->RecalcParagraphsPositionsCore(AFrom, ATo, ADeltaLength, ADeltaRunIndex);
}

// Applies a change inside one paragraph: that paragraph's length and last run index change, and
// the paragraphs after it move. During a multiple split the move is postponed. For example, a run
// split in paragraph 2 leaves a pending run delta of 1; a split in paragraph 5 first moves
// paragraphs 3 to 5 by 1, then raises the pending delta to 2 for paragraph 6 onwards.
void TdxSimplePieceTable::RecalcParagraphsPositions(int32_t AParagraphIndex, int32_t ADeltaLength,
                                                    int32_t ADeltaRunIndex) {
  // Paragraphs up to and including this one still lack the pending shift, so it must be applied
  // before their values are read and changed below. A second change in the same paragraph gives an
  // empty range and shifts nothing.
  if (FMultipleRunSplitCount > 0)
    ShiftParagraphs(FLastShiftedParagraphIndex + 1, AParagraphIndex, FLastDeltaLength, FLastDeltaRunIndex);
  TdxSimpleParagraph* paragraph = GetParagraphs()->GetItem(AParagraphIndex);
  paragraph->SetLength(paragraph->Length() + ADeltaLength);
  paragraph->SetRelativeLastRunIndexWithoutCheck(paragraph->GetLastRunIndex() + ADeltaRunIndex);
  if (FMultipleRunSplitCount == 0) {
    ShiftParagraphs(AParagraphIndex + 1, GetParagraphCount() - 1, ADeltaLength, ADeltaRunIndex);
    return;
  }
  // Everything up to this index is now current, and later paragraphs owe the accumulated deltas.
  // This relies on paragraph indices that do not go down within a batch: a lower index would move
  // the mark back, and the paragraphs in between would be shifted twice.
  FLastShiftedParagraphIndex = AParagraphIndex;
  FLastDeltaLength += ADeltaLength;
  FLastDeltaRunIndex += ADeltaRunIndex;
}

// ---- listener operations ----

void TdxSimplePieceTable::OnParagraphInserted(TdxCustomPieceTable*, int32_t ASectionIndex, int32_t AParagraphIndex,
                                              int32_t ARunIndex, void* ACell, bool AIsParagraphMerged,
                                              int32_t AActualParagraphIndex, int32_t AHistoryNotificationId) {
  // Paragraph notifications do no position arithmetic here; they only pass the event on. The
  // listener receives this table as the sender, not the unnamed first argument.
  if (RunsCoreHooks())
    ParagraphInsertedCore(ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged, AActualParagraphIndex,
                          AHistoryNotificationId);
  DoParagraphInserted(ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged, AActualParagraphIndex,
                      AHistoryNotificationId);
  if (auto* listener = ModelListener())
    listener->OnParagraphInserted(this, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                                  AActualParagraphIndex, AHistoryNotificationId);
}

void TdxSimplePieceTable::OnParagraphRemoved(TdxCustomPieceTable*, int32_t ASectionIndex, int32_t AParagraphIndex,
                                             int32_t ARunIndex, int32_t AHistoryNotificationId) {
  if (RunsCoreHooks()) ParagraphRemovedCore(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  DoParagraphRemoved(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  if (auto* listener = ModelListener())
    listener->OnParagraphRemoved(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxSimplePieceTable::OnParagraphMerged(TdxCustomPieceTable*, int32_t ASectionIndex, int32_t AParagraphIndex,
                                            int32_t ARunIndex, int32_t AHistoryNotificationId) {
  if (RunsCoreHooks()) ParagraphMergedCore(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  DoParagraphMerged(ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
  if (auto* listener = ModelListener())
    listener->OnParagraphMerged(this, ASectionIndex, AParagraphIndex, ARunIndex, AHistoryNotificationId);
}

void TdxSimplePieceTable::OnRunInserted(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ANewRunIndex,
                                        int32_t ALength, int32_t AHistoryNotificationId) {
  // Positions are corrected before any hook or listener runs, so that these see paragraph ranges
  // and field run indices that already count the new run. The paragraph grows by ALength
  // characters and one run.
  RecalcParagraphsPositions(AParagraphIndex, ALength, 1);
  RecalcFieldsPositions(ANewRunIndex, 1);
  if (RunsCoreHooks()) RunInsertedCore(AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  DoRunInserted(AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  if (auto* listener = ModelListener())
    listener->OnRunInserted(this, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
}

void TdxSimplePieceTable::OnRunRemoved(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex,
                                       int32_t ALength, int32_t AHistoryNotificationId) {
  // ALength is the positive length of the removed run and is negated here.
  RecalcParagraphsPositions(AParagraphIndex, -ALength, -1);
  RecalcFieldsPositions(ARunIndex, -1);
  if (RunsCoreHooks()) RunRemovedCore(AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  DoRunRemoved(AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
  if (auto* listener = ModelListener())
    listener->OnRunRemoved(this, AParagraphIndex, ARunIndex, ALength, AHistoryNotificationId);
}

void TdxSimplePieceTable::OnRunSplit(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex,
                                     int32_t ASplitOffset) {
  // A split adds a run but no characters: cutting a run of 10 at offset 4 gives runs of 4 and 6,
  // so the paragraph keeps its length and its last run index rises by one.
  RecalcParagraphsPositions(AParagraphIndex, 0, 1);
  RecalcFieldsPositions(ARunIndex, 1);
  if (RunsCoreHooks()) RunSplitCore(AParagraphIndex, ARunIndex, ASplitOffset);
  DoRunSplit(AParagraphIndex, ARunIndex, ASplitOffset);
  if (auto* listener = ModelListener()) listener->OnRunSplit(this, AParagraphIndex, ARunIndex, ASplitOffset);
}

void TdxSimplePieceTable::OnRunJoined(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                                      int32_t ASplitOffset, int32_t ATailRunLength) {
  // The reverse of a split: one run fewer, the same number of characters.
  RecalcParagraphsPositions(AParagraphIndex, 0, -1);
  RecalcFieldsPositions(AJoinedRunIndex, -1);
  if (RunsCoreHooks()) RunJoinedCore(AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  DoRunJoined(AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
  if (auto* listener = ModelListener())
    listener->OnRunJoined(this, AParagraphIndex, AJoinedRunIndex, ASplitOffset, ATailRunLength);
}

// Merged and unmerged runs tell the model before the hooks run.
void TdxSimplePieceTable::OnRunMerged(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex,
                                      int32_t ADeltaRunLength) {
  // The run only changes its length, so no run index moves and field positions need no correction.
  RecalcParagraphsPositions(AParagraphIndex, ADeltaRunLength, 0);
  if (auto* listener = ModelListener()) listener->OnRunMerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  if (RunsCoreHooks()) RunMergedCore(AParagraphIndex, ARunIndex, ADeltaRunLength);
  DoRunMerged(AParagraphIndex, ARunIndex, ADeltaRunLength);
}

void TdxSimplePieceTable::OnRunUnmerged(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex,
                                        int32_t ADeltaRunLength) {
  // ADeltaRunLength is added as it comes, unlike the length in OnRunRemoved, so a run that shrinks
  // must be reported with a negative value.
  RecalcParagraphsPositions(AParagraphIndex, ADeltaRunLength, 0);
  if (auto* listener = ModelListener()) listener->OnRunUnmerged(this, AParagraphIndex, ARunIndex, ADeltaRunLength);
  if (RunsCoreHooks()) RunUnmergedCore(AParagraphIndex, ARunIndex, ADeltaRunLength);
  DoRunUnmerged(AParagraphIndex, ARunIndex, ADeltaRunLength);
}

void TdxSimplePieceTable::OnFieldRemoved(TdxCustomPieceTable*, int32_t AFieldIndex) {
  // The removed field is out of the list, so the fields to renumber begin at AFieldIndex itself.
  // The hyperlink infos are keyed by field index and must move along, or they would belong to the
  // wrong fields.
  RecalcFieldsIndices(AFieldIndex, -1);
  FHyperlinkInfos->RecalcKeys(AFieldIndex, -1);
  DoFieldRemoved(AFieldIndex);
  if (auto* listener = ModelListener()) listener->OnFieldRemoved(this, AFieldIndex);
}

void TdxSimplePieceTable::OnFieldInserted(TdxCustomPieceTable*, int32_t AFieldIndex) {
  // The new field already stands at AFieldIndex, so renumbering starts one past it. The hyperlink
  // keys start at AFieldIndex, because an entry with that key belongs to the field that has just
  // been pushed up.
  RecalcFieldsIndices(AFieldIndex + 1, 1);
  FHyperlinkInfos->RecalcKeys(AFieldIndex, 1);
  DoFieldInserted(AFieldIndex);
  if (auto* listener = ModelListener()) listener->OnFieldInserted(this, AFieldIndex);
}

// Opens a batch in which paragraph shifts are collected. Calls may nest and each needs its
// matching OnEndMultipleRunSplit; only the outermost one resets the pending state.
void TdxSimplePieceTable::OnBeginMultipleRunSplit(TdxCustomPieceTable*) {
  if (FMultipleRunSplitCount++ == 0) {
    // With -1, the first catch-up range starts at paragraph 0, and the zero deltas make that shift
    // do nothing.
    FLastShiftedParagraphIndex = -1;
    FLastDeltaLength = 0;
    FLastDeltaRunIndex = 0;
  }
  GetParagraphs()->OnBeginMultipleRunSplit();
  if (auto* listener = ModelListener()) listener->OnBeginMultipleRunSplit(this);
}

void TdxSimplePieceTable::OnEndMultipleRunSplit(TdxCustomPieceTable*) {
  if (--FMultipleRunSplitCount == 0) {
    // Closing the outermost batch pays the remaining debt: paragraphs after the last changed one
    // get the whole accumulated shift. Until then their positions are out of date.
    ShiftParagraphs(FLastShiftedParagraphIndex + 1, GetParagraphCount() - 1, FLastDeltaLength, FLastDeltaRunIndex);
    GetParagraphs()->OnEndMultipleRunSplit();
  }
  if (auto* listener = ModelListener()) listener->OnEndMultipleRunSplit(this);
}

// ---- text ----

std::u16string TdxSimplePieceTable::GetRunText(int32_t ARunIndex) const {
  // Runs do not carry their characters themselves; each text getter hands them the shared buffer
  // to read from.
  return GetRuns()->GetItem(ARunIndex)->GetTextFast(*FTextBuffer);
}

std::u16string TdxSimplePieceTable::GetRunPlainText(int32_t ARunIndex) const {
  return GetRuns()->GetItem(ARunIndex)->GetPlainText(*FTextBuffer);
}

std::u16string TdxSimplePieceTable::GetRunNonEmptyText(int32_t ARunIndex) const {
  return GetRuns()->GetItem(ARunIndex)->GetNonEmptyText(*FTextBuffer);
}

std::u16string TdxSimplePieceTable::GetRunTextPart(int32_t ARunIndex, int32_t AFrom, int32_t ACount) const {
  return GetRuns()->GetItem(ARunIndex)->GetTextFastPart(*FTextBuffer, AFrom, ACount);
}

char16_t TdxSimplePieceTable::GetRunCharacter(int32_t ARunIndex, int32_t AOffset) const {
  const std::u16string character = GetRunTextPart(ARunIndex, AOffset, 1);
  // An empty result gives the zero character, so callers can ask without catching an empty string
  // first.
  return character.empty() ? char16_t(0) : character.front();
}

// All caps is shown, not stored: the layout measures and draws the capitals, one for each letter.
std::u16string TdxSimplePieceTable::GetTextFromSingleRun(const TdxFormatterPosition& AStartPos,
                                                         const TdxFormatterPosition& AEndPos) const {
  // The run is taken from the start position alone and only the offset of AEndPos is used, so both
  // positions must lie in the same run.
  const TdxTextRunBase* run = GetRuns()->GetItem(AStartPos.RunIndex());
  std::u16string text = run->GetText(*FTextBuffer, AStartPos.Offset(), AEndPos.Offset());
  if (!dynamic_cast<const TdxTextRun*>(run) || !run->GetAllCaps()) return text;
  std::u16string capitals = InvariantUpperCase(text);
  // Offsets in the layout count stored characters. If capitalising changes the length, say one
  // letter becoming two, the whole text is returned as stored so that offsets still match.
  return capitals.size() == text.size() ? capitals : text;
}

// ---- insertion ----

int32_t TdxSimplePieceTable::InsertObjectCore(TdxObjectInserter& AInserter, int32_t AParagraphIndex,
                                              int32_t ALogPosition, bool AForceVisible) {
  // The caller must already have appended the object's characters to FTextBuffer. If the inserter
  // can merge, the last inserted run grows and no run is added; otherwise the run is split so that
  // ALogPosition falls on a run boundary. The result is the index of the run that holds the new
  // content.
  if (AInserter.CanMerge(ALogPosition)) {
    AInserter.Merge(ALogPosition, AParagraphIndex);
    return GetLastInsertedRunInfo().RunIndex();
  }
  const int32_t runIndex = SplitRunAtLogPosition(AParagraphIndex, ALogPosition);
  AInserter.PerformInsert(*GetParagraphs()->GetItem(AParagraphIndex), runIndex, ALogPosition, AForceVisible);
  return runIndex;
}

// Puts text in without formatting it or dividing it by charset. The run at ALogPosition may still
// be split by InsertObjectCore.
void TdxSimplePieceTable::InsertTextCoreWithoutSplit(int32_t AParagraphIndex, int32_t ALogPosition,
                                                     bool AForceVisible, const std::u16string& AText) {
  FTextBuffer->Append(AText);
  // One inserter serves every text insertion, so its length has to be set anew before each use.
  FTextInserter->SetTextLength(static_cast<int32_t>(AText.size()));
  InsertObjectCore(*FTextInserter, AParagraphIndex, ALogPosition, AForceVisible);
}

// Inserts text with the formatting of APos and moves APos past it: from position 10, "abc" leaves
// it at 13. Length counts UTF-16 units. Empty text raises an exception before anything is changed.
void TdxSimplePieceTable::InsertTextCore(TdxInputPosition& APos, const std::u16string& AText, bool AForceVisible) {
  if (AText.empty()) TzaDiveDizuExceptions::ThrowArgumentException(u"text", u"");
  // ApplyFormatting below works on the whole last inserted run. Merging is therefore allowed only
  // if that run already has the same formatting and style; otherwise the older text in it would be
  // reformatted too. Hidden text forced to be visible also needs its own run, as its properties
  // will differ from those of APos.
  if (FTextInserter->CanMerge(APos.LogPosition())) {
    const TdxTextRunBase* last = GetLastInsertedRunInfo().Run();
    const TdxCharacterFormattingBase& formatting = APos.CharacterFormatting();
    if (!last->MatchFormatting(formatting.Info(), formatting.Options(), APos.CharacterStyleIndex()) ||
        (AForceVisible && APos.IsHidden()))
      DocumentModel()->ResetMerging();
  }
  InsertTextCoreWithoutSplit(APos.ParagraphIndex(), APos.LogPosition(), AForceVisible, AText);
  ApplyFormatting(*GetLastInsertedRunInfo().Run(), APos, AForceVisible);
  // Charset splitting comes after formatting, so the pieces are cut from a run that is already
  // formatted. It is left out while content is being set.
  if (!IsSetContentMode()) SplitLastInsertedTextByCharset(AText);
  APos.SetLogPosition(APos.LogPosition() + static_cast<int32_t>(AText.size()));
}

void TdxSimplePieceTable::InsertTextCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible,
                                         const std::u16string& AText) {
  if (AText.empty()) TzaDiveDizuExceptions::ThrowArgumentException(u"text", u"");
  InsertTextCoreWithoutSplit(AParagraphIndex, ALogPosition, AForceVisible, AText);
}

// No empty check is needed, as the text is always one character long.
void TdxSimplePieceTable::InsertTextCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible,
                                         char16_t AChar) {
  InsertTextCoreWithoutSplit(AParagraphIndex, ALogPosition, AForceVisible, std::u16string(1, AChar));
}

void TdxSimplePieceTable::ApplyFormatting(TdxTextRunBase& ARun, const TdxInputPosition& APos, bool AForceVisible) {
  const TdxCharacterFormattingBase& formatting = APos.CharacterFormatting();
  TdxCharacterProperties& properties = *ARun.GetCharacterProperties();
  // Forcing visibility matters only if the position's formatting is hidden; otherwise the plain
  // copy below is enough.
  const bool forceVisible = AForceVisible && APos.IsHidden();
  // The direct route sets an index into the model's cached items, so it is taken only for
  // formatting of the same document model and only while the properties are not locked for update.
  // All other cases copy the values.
  if (!forceVisible) {
    // Directly: the formatting's cached item, which CopyFrom would reach through a
    // working copy and an undo item.
    if (MakesChangesDirectly(*this) && !properties.GetIsUpdateLocked() &&
        formatting.DocumentModel() == DocumentModel())
      properties.SetIndex(properties.GetInfoIndex(formatting),
                          TdxCharacterFormattingChangeActionsCalculator::CalculateChangeActions(
                              TdxCharacterFormattingChangeActionsCalculator::BatchUpdate));
    else
      properties.CopyFrom(formatting);
    ARun.SetCharacterStyleIndex(APos.CharacterStyleIndex());
    return;
  }
  // The three changes are grouped into one update. UseHidden must be reset after CopyFrom, which
  // would otherwise bring it back from the formatting.
  InUpdate(properties, [&] {
    properties.CopyFrom(formatting);
    ARun.SetCharacterStyleIndex(APos.CharacterStyleIndex());
    properties.ResetUse(TzaDiveDizuUsedCharacterFormattingOption::UseHidden);
  });
}

// The paragraph mark takes one position and opens a new paragraph, so APos at paragraph 2,
// position 15 moves to paragraph 3, position 16. The result is the run index of the mark.
int32_t TdxSimplePieceTable::InsertParagraphCore(TdxInputPosition& APos) {
  const int32_t result = InsertParagraphCore(APos.ParagraphIndex(), APos.LogPosition(), false);
  APos.SetParagraphIndex(APos.ParagraphIndex() + 1);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}

int32_t TdxSimplePieceTable::InsertParagraphCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible) {
  FTextBuffer->Append(RunKindCharacter(TdxRunKind::ParagraphMark));
  return InsertObjectCore(*FParagraphInserter, AParagraphIndex, ALogPosition, AForceVisible);
}

TdxInlineCustomObjectRun* TdxSimplePieceTable::InsertInlineCustomObjectCore(
    int32_t AParagraphIndex, int32_t ALogPosition, const std::shared_ptr<IdxInlineCustomObject>& ACustomObject,
    float AScaleX, float AScaleY, bool AForceVisible) {
  // Checked before the append, so a null object leaves no stray character in the buffer.
  if (!ACustomObject) TzaDiveDizuExceptions::ThrowArgumentException(u"customObject", nullptr);
  // An object also occupies one character in the buffer, which gives it a place in the text like
  // any other run.
  FTextBuffer->Append(RunKindCharacter(TdxRunKind::InlineObject));
  TdxInlineCustomObjectInserter inserter(this, ACustomObject, AScaleX, AScaleY);
  const int32_t runIndex = InsertObjectCore(inserter, AParagraphIndex, ALogPosition, AForceVisible);
  return static_cast<TdxInlineCustomObjectRun*>(GetRuns()->GetItem(runIndex));
}

TdxInlinePictureRun* TdxSimplePieceTable::InsertInlineImageCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                                const TdxOfficeImageReference& AImage, float AScaleX,
                                                                float AScaleY, TdxAlphaColor AFillColor,
                                                                bool AUseScreenDpi, bool AForceVisible) {
  FTextBuffer->Append(RunKindCharacter(TdxRunKind::InlineObject));
  TdxInlinePictureInserter inserter(this, AImage, AScaleX, AScaleY, AFillColor, AUseScreenDpi);
  const int32_t runIndex = InsertObjectCore(inserter, AParagraphIndex, ALogPosition, AForceVisible);
  // The cast is unchecked and relies on the inserter having created a picture run at the returned
  // index.
  return static_cast<TdxInlinePictureRun*>(GetRuns()->GetItem(runIndex));
}

int32_t TdxSimplePieceTable::InsertSeparatorTextRunCore(int32_t AParagraphIndex, int32_t ALogPosition) {
  FTextBuffer->Append(TdxSeparatorTextRun::SeparatorText);
  std::unique_ptr<TdxObjectInserter> inserter = CreateSeparatorTextRunInserter(this);
  return InsertObjectCore(*inserter, AParagraphIndex, ALogPosition, false);
}

int32_t TdxSimplePieceTable::InsertSeparatorTextRunCore(TdxInputPosition& APos) {
  const int32_t result = InsertSeparatorTextRunCore(APos.ParagraphIndex(), APos.LogPosition());
  // The separator has its own last-inserted record, so formatting goes through that one and not
  // through the record used for text.
  ApplyFormatting(*GetLastInsertedSeparatorRunInfo().Run(), APos, false);
  APos.SetLogPosition(APos.LogPosition() + 1);
  return result;
}

// ---- run structure ----

void TdxSimplePieceTable::SplitTextRun(int32_t AParagraphIndex, int32_t ARunIndex, int32_t AOffset) {
  // The change is carried out by the history item when it is added and executed, not here. AOffset
  // counts from the start of the run.
  InTransaction([&] {
    auto item = std::make_unique<TdxTextRunSplitHistoryItem>(this);
    item->FParagraphIndex = AParagraphIndex;
    item->FRunIndex = ARunIndex;
    item->FSplitOffset = AOffset;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// Makes ALogPosition the start of a run and returns that run's index. If run 4 starts at 20,
// position 25 splits it at offset 5 and gives 5, while position 20 gives 4 without a split.
int32_t TdxSimplePieceTable::SplitRunAtLogPosition(int32_t AParagraphIndex, int32_t ALogPosition) {
  int32_t runIndex = -1;
  const int32_t runStart = FindRunStartLogPosition(GetParagraphs()->GetItem(AParagraphIndex), ALogPosition, runIndex);
  if (ALogPosition == runStart) return runIndex;
  SplitTextRun(AParagraphIndex, runIndex, ALogPosition - runStart);
  return runIndex + 1;
}

// Joins the run at AFirstRunIndex with the one after it. Whether the two may be joined is not
// checked here; TryToJoinRuns asks CanJoinWith first.
void TdxSimplePieceTable::JoinTextRuns(int32_t AParagraphIndex, int32_t AFirstRunIndex) {
  InTransaction([&] {
    auto item = std::make_unique<TdxTextRunsJoinedHistoryItem>(this);
    item->FParagraphIndex = AParagraphIndex;
    item->FRunIndex = AFirstRunIndex;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

void TdxSimplePieceTable::DeleteRuns(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ACount) {
  InTransaction([&] {
    // The item comes from a factory method instead of being built in place, unlike the items for
    // splitting and joining.
    std::unique_ptr<TdxSimpleTextRunsDeletedHistoryItem> item = CreateTextRunsDeletedHistoryItem();
    item->FParagraphIndex = AParagraphIndex;
    item->FRunIndex = ARunIndex;
    item->FDeletedRunCount = ACount;
    TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  });
}

// Finds the runs for a range and cuts them so that the range covers whole runs. With run 3 over
// positions 10 to 19, start 12 and length 5, the end cut leaves 10 to 16 in run 3; the start cut
// then leaves 10 to 11 there and puts 12 to 16 in run 4, which both ends of the result now name.
std::unique_ptr<TdxRunInfo> TdxSimplePieceTable::ObtainAffectedRunInfo(int32_t ALogPositionStart, int32_t ALength) {
  std::unique_ptr<TdxRunInfo> result = FindRunInfo(ALogPositionStart, ALength);
  TdxDocumentModelPosition& start = result->Start();
  const TdxDocumentModelPosition& end = result->End();
  const TdxRunBase* endRun = GetRuns()->GetItem(end.RunIndex());
  // The end offset names the last character inside the range, hence the + 1. The end is cut first
  // because that does not disturb the indices of the start.
  if (end.GetRunOffset() + 1 < endRun->GetLength())
    SplitTextRun(end.ParagraphIndex(), end.RunIndex(), end.GetRunOffset() + 1);
  if (ALogPositionStart == start.RunStartLogPosition()) return result;
  SplitTextRun(start.ParagraphIndex(), start.RunIndex(), start.GetRunOffset());
  // The range now begins at the new run behind the cut. Run indices count through the whole table,
  // so the end moves up by one as well, even if it lies in a later paragraph.
  start.SetRunStartLogPosition(start.LogPosition());
  start.SetRunIndex(start.RunIndex() + 1);
  result->End().SetRunIndex(result->End().RunIndex() + 1);
  return result;
}

// Passes each run of the range to the modifier, which decides what is changed. The range is
// expected to lie on run boundaries, as ObtainAffectedRunInfo leaves it, because whole runs are
// handed over.
void TdxSimplePieceTable::ChangeCharacterStyle(const TdxRunInfo& ARunInfo, TdxRunPropertyModifierBase& AModifier) {
  for (int32_t p = ARunInfo.Start().ParagraphIndex(); p <= ARunInfo.End().ParagraphIndex(); ++p) {
    const TdxSimpleParagraph* paragraph = GetParagraphs()->GetItem(p);
    const int32_t last = std::min(ARunInfo.End().RunIndex(), paragraph->GetLastRunIndex());
    for (int32_t r = std::max(ARunInfo.Start().RunIndex(), paragraph->GetFirstRunIndex()); r <= last; ++r)
      AModifier.ModifyTextRun(*GetRuns()->GetItem(r), r);
  }
}

// Joins neighbouring runs within each paragraph, never across a paragraph boundary. If runs 3 to 5
// can be joined and run 6 ends the paragraph, 4 and 5 are joined first, then 3 with the result.
void TdxSimplePieceTable::TryToJoinRuns(const TdxRunInfo& ARunInfo) {
  for (int32_t p = ARunInfo.Start().ParagraphIndex(); p <= ARunInfo.End().ParagraphIndex(); ++p) {
    const TdxSimpleParagraph* paragraph = GetParagraphs()->GetItem(p);
    const int32_t first = std::max(ARunInfo.Start().RunIndex(), paragraph->GetFirstRunIndex());
    // Going downwards keeps the indices still to be visited valid, since a join only moves the
    // runs above it. The paragraph's last run is left out, and the run before the range is not
    // touched.
    for (int32_t r = std::min(ARunInfo.End().RunIndex(), paragraph->GetLastRunIndex() - 1); r > first; --r)
      if (GetRuns()->GetItem(r - 1)->CanJoinWith(GetRuns()->GetItem(r))) JoinTextRuns(p, r - 1);
  }
}
