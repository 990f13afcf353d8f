/*
 * Turns the selected paragraphs into list items, removes or steps their numbering, and shifts the
 * indents of a whole list. ModifyModel collects the selection's paragraph ranges in document order
 * and hands them to ModifyParagraphs; the insert commands then choose a list, measure where each
 * paragraph's text stands in the layout, derive levels, and only after that edit the text and
 * attach the list. These stages pass their results on through FListIndex, FParagraphLayoutPosition
 * and FParagraphsLevelIndex, so their order is fixed. The toggles forward to an insert or a delete
 * command, while the indent commands change the levels of the abstract list instead of single
 * paragraphs.
 */
#include "commands/zaDiveDizu.Commands.Numbering.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <array>

namespace {

constexpr int32_t MaxListLevelIndex = 8;

using TFirstLine = TzaDiveDizuParagraphFirstLineIndent;

// Gives the place of the number, not of the text. A hanging first line starts to the left of the
// left indent: left 720 with hanging 360 gives 360. Any other first line type gives the left
// indent itself.
int32_t NumberPosition(const TdxParagraphProperties& AProperties) {
  return AProperties.GetFirstLineIndentType() == TFirstLine::Hanging
             ? AProperties.GetLeftIndent() - AProperties.GetFirstLineIndent()
             : AProperties.GetLeftIndent();
}

// The paragraph of the last selected character, or of the position of an empty item.
int32_t EndParagraphIndexOf(const TdxPieceTable& APieceTable, const TdxSelectionItem& AItem) {
  const int32_t start = AItem.GetNormalizedStart();
  const int32_t end = AItem.GetNormalizedEnd();
  // The normalized end is exclusive. An item from 10 to 20 looks up position 19, so a paragraph
  // that begins at 20 is not drawn in. The minimum keeps the lookup inside the document when the
  // end lies beyond it.
  const int32_t last = std::min(end > start ? end - 1 : end, APieceTable.GetDocumentEndLogPosition());
  return APieceTable.FindParagraphIndex(last);
}

}  // namespace

// ---- TdxParagraphLayoutPosition ----

TdxParagraphLayoutPosition::TdxParagraphLayoutPosition(const TdxDocumentLayoutPosition& ACaretPosition,
                                                       const TdxParagraph& AParagraph)
    : FPosition(ACaretPosition.Clone()) {
  // Only the clone moves, so the caret's own position stays where it is. Invalidate drops what the
  // clone had resolved for the caret, and Update then resolves the paragraph's start down to its
  // box.
  FPosition->SetLogPosition(AParagraph.GetLogPosition());
  FPosition->Invalidate();
  if (!FPosition->Update(FPosition->DocumentLayout()->Pages(), TdxDocumentLayoutDetailsLevel::Box)) return;
  // The position knows its box but not the box's place in the row, which the white space scans
  // need as their starting index; it is found by comparing pointers.
  const TdxBoxCollection& boxes = FPosition->Row()->Boxes();
  for (int32_t i = 0; i < boxes.GetCount(); ++i)
    if (boxes.GetItem(i) == FPosition->Box()) FBoxIndex = i;
}

TdxParagraphLayoutPosition::~TdxParagraphLayoutPosition() = default;

// Column() and Row() dereference without a check, so code here tests IsValid() before it uses
// either of them.
TdxColumn& TdxParagraphLayoutPosition::Column() const { return *FPosition->Column(); }

TdxRow& TdxParagraphLayoutPosition::Row() const { return *FPosition->Row(); }

// ---- TdxNumberingListCommandBase ----

TdxNumberingListCommandBase::~TdxNumberingListCommandBase() = default;

void TdxNumberingListCommandBase::ModifyModel() {
  ModifySelection([this](const TdxParagraphIntervalList& AIntervals) { ModifyParagraphs(AIntervals); });
  // Both maps are keyed by paragraph index and describe the document as it was during this run.
  // They are emptied so that a second run of the same command object does not number paragraphs by
  // old entries.
  FParagraphsLevelIndex.clear();
  FParagraphLayoutPosition.clear();
}

void TdxNumberingListCommandBase::ModifySelection(const TParagraphsModifier& AModifier) {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  TdxParagraphIntervalList intervals;
  for (const TdxSelectionItem* item : GetDocumentModel()->GetSelection()->GetItems())
    intervals.push_back({pieceTable.FindParagraphIndex(item->GetNormalizedStart()), EndParagraphIndexOf(pieceTable, *item)});
  // Later steps take front() as the start of the selection and back() as its end, and the white
  // space removal walks the ranges backwards. All of that relies on document order, which the
  // order of the selection items need not follow.
  std::sort(intervals.begin(), intervals.end(),
            [](const TdxParagraphInterval& A, const TdxParagraphInterval& B) { return A.CompareTo(B) < 0; });
  AModifier(intervals);
}

void TdxNumberingListCommandBase::ModifyParagraphs(const TdxParagraphIntervalList& AIntervals) {
  for (const TdxParagraphInterval& interval : AIntervals) ModifyParagraphsCore(interval.FStart, interval.FEnd);
}

// Looks for the first visible box from AIndex on. A row with nothing but white space from there
// gives the box at AIndex itself, so the caller gets a box in either case; AIndex must be a valid
// index.
TdxBox& TdxNumberingListCommandBase::GetBox(int32_t AIndex, const TdxBoxCollection& ABoxes) const {
  for (int32_t i = AIndex; i < ABoxes.GetCount(); ++i)
    if (ABoxes.GetItem(i)->IsNotWhiteSpaceBox()) return *ABoxes.GetItem(i);
  return *ABoxes.GetItem(AIndex);
}

// The origin that text offsets are measured from: the column's left edge or, inside a table, the
// left edge of the cell's text. Without the cell part, text in a cell further right would look
// deeply indented and get too high a level.
int32_t TdxNumberingListCommandBase::GetRowParentIndent(const TdxRow& ARow,
                                                        const TdxParagraphLayoutPosition& APosition) const {
  const TdxTableCellViewInfo* cell = ARow.GetCellViewInfo();
  return APosition.Column().Bounds().Left + (cell ? cell->TextLeft() : 0);
}

int32_t TdxNumberingListCommandBase::GetRowIndent(const TdxRow& ARow, const TdxParagraphLayoutPosition& APosition) const {
  return ARow.Bounds().Left - GetRowParentIndent(ARow, APosition);
}

void TdxNumberingListCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

TdxParagraph& TdxNumberingListCommandBase::ParagraphAt(int32_t AIndex) const {
  // The cast is unchecked and relies on the active piece table's paragraph list holding
  // TdxParagraph objects.
  return static_cast<TdxParagraph&>(*GetActivePieceTable()->GetParagraphs()->GetItem(AIndex));
}

// ---- TdxInsertMultiLevelListCommand: state ----

void TdxInsertMultiLevelListCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxNumberingListCommandBase::UpdateUIStateCore(AState);
  RestrictByCapability(AState, GetDocumentModel()->GetDocumentCapabilities()->Numbering().MultiLevel());
  // The toggles fill their own state through this command, and their ForceExecute reads this flag
  // to choose between removing and adding numbering.
  AState->SetChecked(AreAllParagraphsHasValidNumberingListType());
}

// A capability check may narrow the state but not widen it. The restriction call writes to the
// same two flags, so the earlier values are saved and combined with its result: a state that came
// in disabled stays disabled even if the option allows the command. This is what lets subclasses
// chain several checks.
void TdxInsertMultiLevelListCommand::RestrictByCapability(IdxCommandUIState* AState, TdxDocumentCapability AOption) {
  const bool enabled = AState->GetEnabled();
  const bool visible = AState->GetVisible();
  ApplyCommandRestrictionOnEditableControl(AState, AOption);
  AState->SetEnabled(enabled && AState->GetEnabled());
  AState->SetVisible(visible && AState->GetVisible());
  ApplyDocumentProtectionToSelectedParagraphs(AState);
}

// One paragraph outside a list, or one whose level has another type, is enough for false. The type
// is looked up for the paragraph's own level, not for the list as a whole.
bool TdxInsertMultiLevelListCommand::AreAllParagraphsHasValidNumberingListType() {
  const int32_t start = GetActivePieceTable()->FindParagraphIndex(GetDocumentModel()->GetSelection()->GetNormalizedStart());
  for (int32_t i = start; i <= GetEndSelectedParagraphIndex(); ++i) {
    const TdxParagraph& paragraph = ParagraphAt(i);
    if (!paragraph.IsInList()) return false;
    const TdxNumberingList& list = *GetParagraphNumberingList(paragraph);
    if (TdxNumberingListHelper::GetLevelType(list, paragraph.GetListLevelIndex()) != GetNumberingListType()) return false;
  }
  return true;
}

// A selection that ends exactly where a paragraph begins does not include that paragraph. If
// paragraph 3 starts at 25, a selection from 10 to 25 ends in paragraph 2, while a bare caret at
// 25 has length 0 and stays in paragraph 3.
int32_t TdxInsertMultiLevelListCommand::GetEndSelectedParagraphIndex() const {
  const TdxPieceTable& pieceTable = *GetActivePieceTable();
  const TdxSelection& selection = *GetDocumentModel()->GetSelection();
  const int32_t end = std::min(selection.GetNormalizedEnd(), pieceTable.GetDocumentEndLogPosition());
  const int32_t index = std::min(pieceTable.FindParagraphIndex(end), pieceTable.GetParagraphCount() - 1);
  const bool atStart = ParagraphAt(index).GetLogPosition() == selection.GetNormalizedEnd();
  return selection.GetLength() > 0 && atStart && index > 0 ? index - 1 : index;
}

// ---- TdxInsertMultiLevelListCommand: the change ----

void TdxInsertMultiLevelListCommand::ExecuteCore() {
  // Holds the white space deletions and the numbering of all paragraphs together as one step in
  // the history.
  TdxHistoryTransaction transaction(GetDocumentModel()->History());
  TdxNumberingListCommandBase::ExecuteCore();
}

// Passes its own modifier to ModifySelection instead of going through ModifyParagraphs, so it
// resolves no template and leaves the level and position maps alone.
void TdxInsertMultiLevelListCommand::DeleteOldNumbering() {
  InUpdate(*GetDocumentModel(), [this] {
    ModifySelection([this](const TdxParagraphIntervalList& AIntervals) { DeleteParagraphsNumbering(AIntervals); });
  });
}

void TdxInsertMultiLevelListCommand::DeleteParagraphsNumbering(const TdxParagraphIntervalList& AIntervals) {
  for (const TdxParagraphInterval& interval : AIntervals) DeleteParagraphsNumberingCore(interval.FStart, interval.FEnd);
}

void TdxInsertMultiLevelListCommand::DeleteParagraphsNumberingCore(int32_t AStart, int32_t AEnd) {
  for (int32_t i = AStart; i <= AEnd; ++i)
    if (ParagraphAt(i).IsInList()) GetActivePieceTable()->DeleteNumerationFromParagraph(ParagraphAt(i));
}

void TdxInsertMultiLevelListCommand::ModifyParagraphs(const TdxParagraphIntervalList& AIntervals) {
  // -1 stands for a template not chosen yet. The index found by type is kept for later runs, and
  // an index set beforehand is left as it is.
  if (FTemplateListIndex == -1) FTemplateListIndex = GetNumberingListIndex();
  // The positions taken below come from the layout, so formatting has to be complete for the
  // selection first.
  GetActiveView()->EnsureFormattingCompleteForSelection();
  if (!ShouldAddNumberingListToParagraphs(AIntervals)) return;
  // The list comes before the levels, because a level is found by comparing a text offset with the
  // indents of this very list.
  FListIndex = GetListIndex(AIntervals);
  AddParagraphLayoutPositionIndex(AIntervals);
  FillParagraphsLevelIndex(AIntervals);
  InsertNumberingRangeForParagraph(AIntervals);
}

int32_t TdxInsertMultiLevelListCommand::GetNumberingListIndex() {
  return TdxNumberingListHelper::GetAbstractListIndexByType(TemplateLists(), GetNumberingListType());
}

// Without a template of its own the control's document serves as one.
TdxAbstractNumberingListCollection& TdxInsertMultiLevelListCommand::TemplateLists() const {
  const TdxDocumentModel* model = GetInnerControl()->GetDocumentModelTemplate();
  return NumberingListsOf(model ? *model : *GetDocumentModel()).GetAbstractNumberingLists();
}

// Judged by the first selected paragraph alone, so there must be at least one interval. The first
// template equal to its list decides: if that is the chosen template, the request is dropped. With
// equal templates at 0 and 2 and 2 chosen, the match at 0 still gives true. A list that equals no
// template gives true as well.
bool TdxInsertMultiLevelListCommand::ShouldAddNumberingListToParagraphs(const TdxParagraphIntervalList& AIntervals) {
  const TdxParagraph& first = ParagraphAt(AIntervals.front().FStart);
  if (!first.IsInList()) return true;
  const TdxAbstractNumberingList& list = *first.GetAbstractNumberingList();
  const TdxAbstractNumberingListCollection& templates = TemplateLists();
  for (int32_t i = 0; i < templates.Count(); ++i)
    if (templates.GetItem(i)->IsEqual(list)) return i != FTemplateListIndex;
  return true;
}

int32_t TdxInsertMultiLevelListCommand::GetListIndex(const TdxParagraphIntervalList& AIntervals) {
  const std::unique_ptr<TdxNumberingListIndexCalculator> calculator =
      TzaDiveDizuCommandsCreationStrategy().CreateNumberingListIndexCalculator(*GetDocumentModel(), GetNumberingListType());
  // The calculator is asked about the whole span from the first range to the last, including
  // paragraphs that lie between separate ranges. An index of 0 or more names an existing list to
  // join, and only then are its answers on continuing and nesting taken over; a negative one leads
  // to a new list made from the template.
  const int32_t index = calculator->GetListIndex(AIntervals.front().FStart, AIntervals.back().FEnd);
  if (index < 0) return calculator->CreateNewList(*TemplateLists().GetItem(FTemplateListIndex));
  FContinueList = calculator->ContinueList();
  FNestingLevel = calculator->NestingLevel();
  return index;
}

// Takes a position for every paragraph, including those that get no number in the end, because
// ShouldNumberParagraph itself consults these positions.
void TdxInsertMultiLevelListCommand::AddParagraphLayoutPositionIndex(const TdxParagraphIntervalList& AIntervals) {
  for (const TdxParagraphInterval& interval : AIntervals)
    for (int32_t i = interval.FStart; i <= interval.FEnd; ++i) AddParagraphLayoutPositionIndexCore(ParagraphAt(i));
}

void TdxInsertMultiLevelListCommand::AddParagraphLayoutPositionIndexCore(const TdxParagraph& AParagraph) {
  FParagraphLayoutPosition[AParagraph.GetIndex()] =
      std::make_unique<TdxParagraphLayoutPosition>(GetCaretPosition().LayoutPosition(), AParagraph);
}

// ---- levels ----

void TdxInsertMultiLevelListCommand::FillParagraphsLevelIndex(const TdxParagraphIntervalList& AIntervals) {
  for (const TdxParagraphInterval& interval : AIntervals)
    for (int32_t i = interval.FStart; i <= interval.FEnd; ++i) {
      if (!ShouldNumberParagraph(interval, i)) continue;
      int32_t offset = 0;
      // The result is ignored on purpose of the default: without a valid position the offset stays
      // 0, and the paragraph is placed as if its text stood at the origin.
      TryGetTextOffset(i, true, offset);
      FParagraphsLevelIndex[i] = CalculateParagraphListLevel(ParagraphAt(i), offset);
    }
}

// Two ways to measure the first visible text. With parent edge 100, row at 120, first box at 150
// and visible box at 170, the column form gives 20 + 20 = 40 and leaves out the gap between the
// row's edge and its first box; the other form gives the full distance, 70. On false AOffset is
// not touched.
bool TdxInsertMultiLevelListCommand::TryGetTextOffset(int32_t AParagraphIndex, bool AInColumn, int32_t& AOffset) const {
  const auto found = FParagraphLayoutPosition.find(AParagraphIndex);
  if (found == FParagraphLayoutPosition.end() || !found->second->IsValid()) return false;
  const TdxParagraphLayoutPosition& position = *found->second;
  const TdxRow& row = position.Row();
  const TdxBox& first = *row.Boxes().GetItem(position.BoxIndex());
  const TdxBox& visible = GetBox(position.BoxIndex(), row.Boxes());
  AOffset = AInColumn ? GetRowIndent(row, position) + visible.Bounds().Left - first.Bounds().Left
                      : visible.Bounds().Left - GetRowParentIndent(row, position);
  return true;
}

// Blank paragraphs in a longer range get no number. A valid layout position overrules GetIsEmpty,
// because a paragraph of spaces is not empty and yet its first visible box already belongs to the
// last run, the one with the paragraph mark.
bool TdxInsertMultiLevelListCommand::ShouldNumberParagraph(const TdxParagraphInterval& AInterval,
                                                           int32_t AParagraphIndex) const {
  const TdxParagraph& paragraph = ParagraphAt(AParagraphIndex);
  const auto found = FParagraphLayoutPosition.find(AParagraphIndex);
  bool onlyMark = paragraph.GetIsEmpty();
  if (found != FParagraphLayoutPosition.end() && found->second->IsValid()) {
    const TdxParagraphLayoutPosition& position = *found->second;
    onlyMark = GetBox(position.BoxIndex(), position.Row().Boxes()).GetStartPos().RunIndex() >= paragraph.GetLastRunIndex();
  }
  return !onlyMark || IsStartWhiteSpaceParagraph(AInterval, AParagraphIndex);
}

// The exceptions for blank paragraphs. A range of one paragraph is numbered even when empty. In a
// range from 4 to 6, paragraph 4 is numbered if it holds only spaces, but not if it is empty, and
// a blank 5 or 6 is passed over.
bool TdxInsertMultiLevelListCommand::IsStartWhiteSpaceParagraph(const TdxParagraphInterval& AInterval,
                                                                int32_t AParagraphIndex) const {
  if (AInterval.FStart == AInterval.FEnd) return true;
  return AParagraphIndex == AInterval.FStart && !ParagraphAt(AParagraphIndex).GetIsEmpty();
}

// A nesting level other than 0, as reported for a joined list, wins over the indent. Otherwise the
// layout offset is converted first, since list levels store their indents in model units.
int32_t TdxInsertMultiLevelListCommand::CalculateParagraphListLevel(const TdxParagraph&, int32_t AOffset) {
  if (FNestingLevel != 0) return FNestingLevel;
  return GetLevelByCurrentIndent(GetDocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(AOffset), FListIndex);
}

// Picks the first level whose number stands at the offset or to the right of it. With numbers at
// 360, 720 and 1080, offset 0 gives level 0, 400 gives level 1, and 2000 lies beyond them all and
// gives the last level, 2. The search expects positions that grow with the level.
int32_t TdxInsertMultiLevelListCommand::GetLevelByCurrentIndent(int32_t AOffset, int32_t AListIndex) const {
  const TdxListLevelCollection& levels = ListLevels(AListIndex);
  for (int32_t i = 0; i < levels.Count(); ++i)
    if (NumberPosition(levels.GetItem(i).GetParagraphProperties()) >= AOffset) return i;
  return levels.Count() - 1;
}

const TdxListLevelCollection& TdxInsertMultiLevelListCommand::ListLevels(int32_t AListIndex) const {
  return NumberingListsOf(*GetDocumentModel()).GetNumberingLists().GetItem(AListIndex)->GetLevels();
}

// Records the current left indent as the original one, so it has to be called before that indent
// is overwritten.
void TdxInsertMultiLevelListCommand::StoreOriginalLevelLeftIndent(IdxListLevel& ALevel) {
  ALevel.GetListLevelProperties().InternalSetOriginalLeftIndent(ALevel.GetParagraphProperties().GetLeftIndent());
}

// ---- the paragraphs join the list ----

// From the last paragraph back, so that a deletion moves no position still to be used.
void TdxInsertMultiLevelListCommand::InsertNumberingRangeForParagraph(const TdxParagraphIntervalList& AIntervals) {
  for (auto interval = AIntervals.rbegin(); interval != AIntervals.rend(); ++interval)
    for (int32_t i = interval->FEnd; i >= interval->FStart; --i) {
      const auto found = FParagraphLayoutPosition.find(i);
      if (!FParagraphsLevelIndex.count(i) || found == FParagraphLayoutPosition.end() || !found->second->IsValid())
        continue;
      // The number's own spacing replaces leading white space that was typed as an indent.
      // Paragraphs that were given no level were skipped above and keep theirs.
      const int32_t length = DeleteWhiteSpaceBox(found->second->BoxIndex(), found->second->Row().Boxes());
      if (length > 0) GetActivePieceTable()->DeleteContent(ParagraphAt(i).GetLogPosition(), length, false);
    }
  // Runs only after all deletions. Those removed white space at the start of paragraphs, so the
  // paragraph indexes used as keys still fit.
  for (const auto& [paragraph, level] : FParagraphsLevelIndex)
    AddNumberingListToParagraph(ParagraphAt(paragraph), FListIndex, level);
}

// End offsets are inclusive, hence the + 1: a box from offset 0 to 2 counts as 3. The sum stops at
// the first visible box or at the end of the row, so white space that goes on in the next row is
// not counted.
int32_t TdxInsertMultiLevelListCommand::DeleteWhiteSpaceBox(int32_t ABoxIndex, const TdxBoxCollection& ABoxes) {
  int32_t result = 0;
  for (int32_t i = ABoxIndex; i < ABoxes.GetCount() && !ABoxes.GetItem(i)->IsNotWhiteSpaceBox(); ++i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    result += box.GetEndPos().Offset() - box.GetStartPos().Offset() + 1;
  }
  return result;
}

// The list level's indents apply instead of the paragraph's own.
void TdxInsertMultiLevelListCommand::AddNumberingListToParagraph(TdxParagraph& AParagraph, int32_t AListIndex,
                                                                 int32_t ALevelIndex) {
  // A cell that continues a vertical merge is covered by the cell that starts it, so a paragraph
  // there is left without a number.
  const TdxTableCell* cell = AParagraph.GetCell();
  if (cell && cell->IsContinueVerticalMerging()) return;
  GetActivePieceTable()->AddNumberingListToParagraph(AParagraph, AListIndex, ALevelIndex);
  AParagraph.GetParagraphProperties()->ResetUse(
      {TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent, TzaDiveDizuUsedParagraphFormattingOption::UseFirstLineIndent});
}

// ---- simple and bullet lists ----

void TdxInsertSimpleListCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertMultiLevelListCommand::UpdateUIStateCore(AState);
  RestrictByCapability(AState, GetDocumentModel()->GetDocumentCapabilities()->Numbering().Simple());
}

// The base calls add up: a bullet list is enabled only if multi-level, simple and bulleted
// numbering are all permitted.
void TdxInsertBulletListCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxInsertSimpleListCommand::UpdateUIStateCore(AState);
  RestrictByCapability(AState, GetDocumentModel()->GetDocumentCapabilities()->Numbering().Bulleted());
}

// Aligned paragraphs all take level 0 of a list shifted to where their text stands;
// the levels move once, by the first range's first paragraph.
void TdxInsertSimpleListCommand::FillParagraphsLevelIndex(const TdxParagraphIntervalList& AIntervals) {
  if (!EqualLeftIndent(AIntervals)) {
    TdxInsertMultiLevelListCommand::FillParagraphsLevelIndex(AIntervals);
    return;
  }
  for (const TdxParagraphInterval& interval : AIntervals)
    for (int32_t i = interval.FStart; i <= interval.FEnd; ++i)
      if (ShouldNumberParagraph(interval, i)) FParagraphsLevelIndex[i] = 0;
  // A list that is being continued keeps its indents, because shifting its levels would also move
  // the paragraphs that already belong to it.
  if (!FContinueList) AssignLevelsIndents(ParagraphAt(AIntervals.front().FStart));
}

// The text starts are compared in model units, as the level indents are.
bool TdxInsertSimpleListCommand::EqualLeftIndent(const TdxParagraphIntervalList& AIntervals) const {
  const auto& converter = GetDocumentModel()->ToDocumentLayoutUnitConverter();
  std::vector<int32_t> offsets;
  int32_t count = 0;
  for (const TdxParagraphInterval& interval : AIntervals)
    for (int32_t i = interval.FStart; i <= interval.FEnd; ++i) {
      ++count;
      int32_t offset = 0;
      if (ShouldNumberParagraph(interval, i) && TryGetTextOffset(i, false, offset))
        offsets.push_back(converter.ToModelUnits(offset));
    }
  // A single selected paragraph counts as aligned whether or not it could be measured, and so does
  // a selection without one measured offset. This also keeps minmax_element away from an empty
  // range.
  if (count == 1 || offsets.empty()) return true;
  const auto [smallest, largest] = std::minmax_element(offsets.begin(), offsets.end());
  const TdxListLevelCollection& levels = ListLevels(FListIndex);
  // The distance between the first two levels is the tolerance, which takes a list with at least
  // two levels. With left indents of 720 and 1440 the step is 720: texts at 0 and 500 count as
  // aligned, texts at 0 and 720 do not and get their levels one by one.
  const int32_t step =
      levels.GetItem(1).GetParagraphProperties().GetLeftIndent() - levels.GetItem(0).GetParagraphProperties().GetLeftIndent();
  return *largest - *smallest < step;
}

// Adds the paragraph's indent to every level, so the distances between levels stay the same:
// levels at 720 and 1440 with a paragraph at 500 become 1220 and 1940. If level 0 already has the
// paragraph's indent, nothing is moved.
void TdxInsertSimpleListCommand::AssignLevelsIndents(const TdxParagraph& AParagraph) {
  const int32_t indent = AParagraph.GetLeftIndent();
  const TdxListLevelCollection& levels = ListLevels(FListIndex);
  if (levels.GetItem(0).GetParagraphProperties().GetLeftIndent() == indent) return;
  for (int32_t i = 0; i < levels.Count(); ++i) {
    IdxListLevel& level = levels.GetItem(i);
    StoreOriginalLevelLeftIndent(level);
    level.GetParagraphProperties().SetLeftIndent(level.GetParagraphProperties().GetLeftIndent() + indent);
  }
}

// ---- the dialog's list ----

int32_t TdxInsertListFormCommand::GetListIndex(const TdxParagraphIntervalList&) {
  // Looks for no list to join: each run makes a new one from FList, which must have been set by
  // then.
  return TzaDiveDizuCommandsCreationStrategy()
      .CreateNumberingListIndexCalculator(*GetDocumentModel(), GetNumberingListType())
      ->CreateNewList(*FList);
}

// Keep mode holds only for paragraphs already in a list; others have no level to keep and are
// placed by their indent like in the base class. Change mode gives all of them FLevelIndex.
int32_t TdxInsertListFormCommand::CalculateParagraphListLevel(const TdxParagraph& AParagraph, int32_t AOffset) {
  if (FMode == TdxInsertListMode::KeepLevelIndex && AParagraph.IsInList()) return AParagraph.GetListLevelIndex();
  if (FMode == TdxInsertListMode::ChangeLevelIndex) return FLevelIndex;
  return TdxInsertMultiLevelListCommand::CalculateParagraphListLevel(AParagraph, AOffset);
}

// ---- numbering removed, levels stepped ----

void TdxDeleteNumerationFromParagraphCommand::DeleteNumerationFromParagraph(TdxParagraph& AParagraph) {
  GetActivePieceTable()->DeleteNumerationFromParagraph(AParagraph);
}

void TdxDeleteNumerationFromParagraphCommand::ModifyParagraphsCore(int32_t AStart, int32_t AEnd) {
  for (int32_t i = AStart; i <= AEnd; ++i)
    if (ParagraphAt(i).IsInList()) DeleteNumerationFromParagraph(ParagraphAt(i));
}

void TdxChangeNumerationLevelCommandBase::ModifyParagraphsCore(int32_t AStart, int32_t AEnd) {
  for (int32_t i = AStart; i <= AEnd; ++i) {
    TdxParagraph& paragraph = ParagraphAt(i);
    if (!paragraph.IsInList()) continue;
    const int32_t level = paragraph.GetListLevelIndex() + GetLevelDelta();
    // A step beyond either end is skipped, not clamped: a paragraph at level 8 stepped by 1 would
    // reach 9 and is left untouched, while its neighbours still move.
    if (level < 0 || level > MaxListLevelIndex) continue;
    // The list index is read here, as an argument, before the call takes the paragraph out of that
    // list.
    IncrementNumerationFromParagraph(paragraph, level, paragraph.GetNumberingListIndex());
  }
}

// Changes the level by taking the paragraph out of its list and adding it again. Its own indents
// are reset in between, so that the indents of the new level show.
void TdxChangeNumerationLevelCommandBase::IncrementNumerationFromParagraph(TdxParagraph& AParagraph,
                                                                          int32_t ALevelIndex, int32_t AListIndex) {
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  pieceTable.RemoveNumberingFromParagraph(AParagraph);
  AParagraph.GetParagraphProperties()->ResetUse(
      {TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent, TzaDiveDizuUsedParagraphFormattingOption::UseFirstLineIndent});
  pieceTable.AddNumberingListToParagraph(AParagraph, AListIndex, ALevelIndex);
}

// ---- toggles ----

TdxToggleListCommandBase::TdxToggleListCommandBase(IzaDiveDizuControl* AControl)
    : TzaDiveDizuMenuItemSimpleCommand(AControl),
      FDeleteNumerationCommand(std::make_unique<TdxDeleteNumerationFromParagraphCommand>(AControl)) {}

TdxToggleListCommandBase::~TdxToggleListCommandBase() = default;

void TdxToggleListCommandBase::ForceExecute(IdxCommandUIState* AState) {
  CheckExecutedAtUIThread();
  NotifyBeginCommandExecution(AState);
  TdxFinally notifyEnd([&] { NotifyEndCommandExecution(AState); });
  // The choice rests on the state the caller hands in and is not worked out again, so
  // UpdateUIState has to have filled that state beforehand.
  if (AState->GetChecked())
    FDeleteNumerationCommand->ForceExecute(AState);
  else
    GetInsertNumerationCommand().ForceExecute(AState);
}

void TdxToggleListCommandBase::UpdateUIState(IdxCommandUIState* AState) {
  // The toggle looks just like its insert command, including the checked flag, even when executing
  // it would remove the numbering.
  GetInsertNumerationCommand().UpdateUIState(AState);
}

// ---- the list's indentation ----

int32_t TdxNumerationParagraphIndentCommandBase::CalculateCurrentBulletOrNumberingPosition(
    int32_t ALeftIndent, int32_t AFirstLineIndent, TzaDiveDizuParagraphFirstLineIndent AFirstLineIndentType) const {
  return AFirstLineIndentType == TFirstLine::Hanging ? ALeftIndent - AFirstLineIndent : ALeftIndent;
}

// How far the number has to travel, not the text. Left 720 with hanging 360 puts the number at
// 360, so a target of 720 gives 360.
int32_t TdxNumerationParagraphIndentCommandBase::CalculateLeftIndentDelta(
    int32_t APosition, int32_t ALeftIndent, TzaDiveDizuParagraphFirstLineIndent AFirstLineIndentType,
    int32_t AFirstLineIndent) const {
  return APosition - CalculateCurrentBulletOrNumberingPosition(ALeftIndent, AFirstLineIndent, AFirstLineIndentType);
}

void TdxNumerationParagraphIndentCommandBase::ModifyDocumentModelCore(IdxCommandUIState*) {
  // The stops have to be listed first, because AssignNewIndentCore searches them for its target.
  FillTabsList();
  const TdxParagraph& paragraph = StartParagraph();
  if (!paragraph.IsInList()) return;
  TdxAbstractNumberingList& list = *paragraph.GetAbstractNumberingList();
  // The start paragraph only identifies the list. The move is measured from the number of level 0,
  // whatever level the paragraph itself is on.
  AssignNewIndentCore(list, NumberPosition(list.GetLevels().GetItem(0).GetParagraphProperties()));
  // Every paragraph of the list may move: the whole story is laid out again.
  TdxPieceTable& pieceTable = *GetActivePieceTable();
  pieceTable.ApplyChangesCore({TdxDocumentModelChangeAction::ResetAllPrimaryLayout,
                               TdxDocumentModelChangeAction::ResetSelectionLayout, TdxDocumentModelChangeAction::Redraw},
                              0, pieceTable.GetRuns()->GetCount() - 1);
}

// Every level moves with level 0's number; a level that would pass the margin stays,
// and level 0 passing it leaves the whole list as it is.
void TdxNumerationParagraphIndentCommandBase::AssignNumberingListLeftIndentModifier(TdxAbstractNumberingList& AList,
                                                                                    int32_t APosition) {
  const TdxListLevelCollection& levels = AList.GetLevels();
  const TdxParagraphProperties& first = levels.GetItem(0).GetParagraphProperties();
  // Worked out once before the loop, because first refers to the live properties of level 0, which
  // the first pass changes.
  const int32_t delta =
      CalculateLeftIndentDelta(APosition, first.GetLeftIndent(), first.GetFirstLineIndentType(), first.GetFirstLineIndent());
  for (int32_t i = 0; i < levels.Count(); ++i) {
    TdxParagraphProperties& properties = levels.GetItem(i).GetParagraphProperties();
    int32_t value = properties.GetLeftIndent() + delta;
    // Level 0 is tested before anything has been written, so returning here leaves no level half
    // moved.
    if (value < 0) {
      if (i == 0) return;
      continue;
    }
    // Keeps a hanging number from passing the margin. Left 720, hanging 360 and delta -500 give
    // 220, which would put the number at -140; the left indent becomes 360 and the number stands
    // at 0.
    if (properties.GetFirstLineIndentType() == TFirstLine::Hanging && value - properties.GetFirstLineIndent() < 0)
      value = properties.GetFirstLineIndent();
    // When level 0 does not move, for instance because it was just held at the margin, the deeper
    // levels must not close up on it.
    if (i == 0 && value == properties.GetLeftIndent()) return;
    properties.SetLeftIndent(value);
  }
}

std::unique_ptr<TdxParagraphPropertyModifier<int32_t>> TdxNumerationParagraphIndentCommandBase::CreateModifier(
    IdxCommandUIState*) {
  // ModifyDocumentModelCore changes the list's levels directly and asks for no modifier, so a call
  // that arrives here is a programming error.
  TzaDiveDizuExceptions::ThrowInternalException();
}

void TdxIncrementNumerationParagraphIndentCommand::FillTabsList() {
  TdxNumerationParagraphIndentCommandBase::FillTabsList();
  const TdxParagraph& paragraph = StartParagraph();
  // A hanging paragraph offers one more stop to move to, as far right of the text as the number is
  // left of it: left 720 and hanging 360 add 1080.
  if (paragraph.GetFirstLineIndentType() == TFirstLine::Hanging)
    InsertTab(paragraph.GetLeftIndent() + paragraph.GetFirstLineIndent());
}

// The nearer of the next default stop and the next listed stop.
void TdxIncrementNumerationParagraphIndentCommand::AssignNewIndentCore(TdxAbstractNumberingList& AList,
                                                                      int32_t APosition) {
  int32_t target = GetNearRightDefaultTab(APosition);
  const int32_t tab = GetNearRightTab(APosition);
  // From 360 with a default stop at 720, a listed stop at 500 wins. A listed stop at the current
  // position is passed over, since it would shift nothing.
  if (tab <= target && tab != APosition) target = tab;
  AssignNumberingListLeftIndentModifier(AList, target);
}

void TdxDecrementNumerationParagraphIndentCommand::AssignNewIndentCore(TdxAbstractNumberingList& AList,
                                                                      int32_t APosition) {
  int32_t target = GetNearLeftDefaultTab(APosition);
  const int32_t tab = GetNearLeftTab(APosition);
  // Going left, the nearer stop is the larger one: from 900 with a default stop at 720, a listed
  // stop at 800 wins.
  if (tab >= target && tab != APosition) target = tab;
  AssignNumberingListLeftIndentModifier(AList, target);
}

// ---- class-level answers ----

ZADIVEDIZU_COMMAND_TEXTS(TdxInsertMultiLevelListCommand, InsertMultilevelList)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertSimpleListCommand, InsertSimpleList)
ZADIVEDIZU_COMMAND_TEXTS(TdxInsertBulletListCommand, InsertBulletList)
ZADIVEDIZU_COMMAND_TEXTS(TdxDeleteNumerationFromParagraphCommand, DeleteNumerationFromParagraph)
ZADIVEDIZU_COMMAND_TEXTS(TdxIncrementNumerationParagraphIndentCommand, IncrementParagraphLeftIndent)
ZADIVEDIZU_COMMAND_TEXTS(TdxDecrementNumerationParagraphIndentCommand, DecrementParagraphLeftIndent)
ZADIVEDIZU_COMMAND_CLASS(TdxIncrementNumerationFromParagraphCommand, IncrementNumerationFromParagraph, IncrementNumerationFromParagraph)
ZADIVEDIZU_COMMAND_CLASS(TdxDecrementNumerationFromParagraphCommand, DecrementNumerationFromParagraph, DecrementNumerationFromParagraph)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleBulletedListCommand, ToggleBulletedListItem, InsertBulletList)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleSimpleNumberingListCommand, ToggleNumberingListItem, InsertSimpleList)
ZADIVEDIZU_COMMAND_CLASS(TdxToggleMultiLevelListCommand, ToggleMultilevelListItem, InsertMultilevelList)

TdxString TdxToggleBulletedListCommand::GetImageName() { return u"Format\\ListBullets.png"; }
TdxString TdxToggleSimpleNumberingListCommand::GetImageName() { return u"Format\\ListNumbers.png"; }
TdxString TdxToggleMultiLevelListCommand::GetImageName() { return u"Format\\ListMultilevel.png"; }

std::span<const TdxControlCommandClass* const> NumberingCommandClasses() {
  using C = TdxControlCommandClass;
  // Static, so the returned span stays valid after the call. The size has to match the entries: a
  // larger number would leave null pointers at the end.
  static const std::array<const C*, 7> Result{
      &C::Of<TdxIncrementNumerationFromParagraphCommand>(), &C::Of<TdxDecrementNumerationFromParagraphCommand>(),
      &C::Of<TdxIncrementIndentCommand>(),                  &C::Of<TdxDecrementIndentCommand>(),
      &C::Of<TdxToggleSimpleNumberingListCommand>(),        &C::Of<TdxToggleMultiLevelListCommand>(),
      &C::Of<TdxToggleBulletedListCommand>()};
  return Result;
}

// Registers just the classes in the array above, so a new numbering command reaches the control
// through this call only once it is listed there.
void RegisterNumberingCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, NumberingCommandClasses());
}
