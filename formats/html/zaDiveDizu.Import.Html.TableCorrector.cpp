/*
 * Repairs the table markup in a flat list of parsed elements, so that rows, cells, captions and
 * sections come out nested and closed. A stack of states mirrors the open constructs: the
 * corrector hands each element to the top state, which writes it to its list, starts a deeper
 * state, or closes itself and feeds the element in again. Missing tags are made up and sent the
 * same way as read ones. Tables and sections collect their parts in lists of their own and join
 * them on closing, while content found outside a cell is moved into one. The fragment marks are
 * put back once the output is complete.
 */
#include "formats/html/zaDiveDizu.Import.Html.TableCorrector.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace {

using N = TdxHtmlTagNameID;
using S = TdxHtmlCorrectorStateBase;
using TOperation = void (S::*)(S::TElement);

// Clipboard HTML encloses the copied part between comments with these texts.
constexpr std::u16string_view StartFragmentMark = u"StartFragment";
constexpr std::u16string_view EndFragmentMark = u"EndFragment";

// The table tags and the state operations their open and close tags go to.
struct TdxTableTagOperations {
  N ID;
  TOperation Open;
  TOperation Close;
};

// A new table tag needs its row here and the array size raised to match. A tag without a row is
// treated as ordinary content.
constexpr std::array<TdxTableTagOperations, 10> TableTagOperations{{
    {N::TD, &S::ProcessTableCellOpenTag, &S::ProcessTableCellCloseTag},
    {N::TR, &S::ProcessTableRowOpenTag, &S::ProcessTableRowCloseTag},
    {N::TH, &S::ProcessTableHeaderCellOpenTag, &S::ProcessTableHeaderCellCloseTag},
    {N::Table, &S::ProcessTableOpenTag, &S::ProcessTableCloseTag},
    {N::Caption, &S::ProcessCaptionOpenTag, &S::ProcessCaptionCloseTag},
    {N::Thead, &S::ProcessTheadOpenTag, &S::ProcessTheadCloseTag},
    {N::Tfoot, &S::ProcessTfootOpenTag, &S::ProcessTfootCloseTag},
    {N::Tbody, &S::ProcessTbodyOpenTag, &S::ProcessTbodyCloseTag},
    {N::Col, &S::ProcessColOpenTag, &S::ProcessColCloseTag},
    {N::ColGroup, &S::ProcessColgroupOpenTag, &S::ProcessColgroupCloseTag},
}};

// Gives null for text, comments and tags other than table tags. Text and comments must be ruled
// out before the cast, as they are no TdxTag.
const TdxTableTagOperations* FindTableTagOperations(const TdxHtmlElement& AElement) {
  const TdxHtmlElementType type = AElement.GetElementType();
  if (type == TdxHtmlElementType::Content || type == TdxHtmlElementType::Comment) return nullptr;
  const N id = static_cast<const TdxTag&>(AElement).NameID();
  const auto found = std::find_if(TableTagOperations.begin(), TableTagOperations.end(),
                                  [id](const TdxTableTagOperations& ARow) { return ARow.ID == id; });
  return found == TableTagOperations.end() ? nullptr : &*found;
}

bool IsWhiteSpaceElement(const TdxHtmlElement& AElement) {
  switch (AElement.GetElementType()) {
    case TdxHtmlElementType::Comment: return true;
    case TdxHtmlElementType::Content: {
      const TdxString& text = AElement.RawText();
      // An empty text counts as white space too, since the test holds for an empty range.
      return std::all_of(text.begin(), text.end(), [](char16_t ACh) { return TdxHtmlParser::IsMarkupWhiteSpace(ACh); });
    }
    default: return false;
  }
}

// Makes a tag that was not in the source; it gets a type and a name but no attributes.
TdxHtmlElementReference NewTag(TdxHtmlElementType AType, N AID) {
  TdxReference<TdxTag> tag(new TdxTag(AType));
  tag->SetNameID(AID);
  return TdxHtmlElementReference(tag.Get());
}

// Copies the references only; both lists then share the elements.
void Append(TdxHtmlElementList& ATarget, const TdxHtmlElementList& ASource) {
  ATarget.insert(ATarget.end(), ASource.begin(), ASource.end());
}

// A list whose elements went to the enclosing list is not read again: its references go.
void MoveAppend(TdxHtmlElementList& ATarget, TdxHtmlElementList& ASource) {
  ATarget.insert(ATarget.end(), std::make_move_iterator(ASource.begin()), std::make_move_iterator(ASource.end()));
  // Swapping with a temporary releases the memory as well, which clear() need not do.
  TdxHtmlElementList().swap(ASource);
}

// An empty tag counts as well, because Process opens a table for it before closing it.
bool IsTableOpen(const TdxHtmlElement& AElement) {
  const TdxHtmlElementType type = AElement.GetElementType();
  return (type == TdxHtmlElementType::OpenTag || type == TdxHtmlElementType::EmptyTag) &&
         static_cast<const TdxTag&>(AElement).NameID() == N::Table;
}

// The element's place in the list, or none.
std::optional<size_t> IndexOf(const TdxHtmlElementList& AList, const TdxHtmlElementReference& AElement) {
  if (!AElement) return std::nullopt;
  const auto found = std::find(AList.begin(), AList.end(), AElement);
  if (found == AList.end()) return std::nullopt;
  return static_cast<size_t>(found - AList.begin());
}

}  // namespace

// ---- outside any table ----

void TdxHtmlCorrectorDefaultState::ProcessTableOpenTag(TElement AElement) {
  // The open tag goes out at once, while the table's content waits in the lists of its state until
  // the table closes.
  Output()->push_back(AElement);
  Corrector().StartNewTable(*Output());
}

// ---- tables and their sections ----

void TdxHtmlCorrectorTableStateBase::ProcessTableOpenTag(TElement AElement) {
  // A table outside any cell ends this one; the new table follows it in whatever holds
  // the closed one.
  Corrector().ForceCloseTag(N::Table);
  // The closed table has left the stack, so this reaches the state below and does not come back
  // here.
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableStateBase::ProcessTableRowOpenTag(TElement AElement) {
  FInnerOutput.push_back(AElement);
  // The flag is read before it is set below: only the first row learns that it is the first, and
  // only that one is given a cell if it has none.
  Corrector().StartNewRow(FInnerOutput, !FHasRows);
  FHasRows = true;
}

void TdxHtmlCorrectorTableStateBase::ProcessTableRowCloseTag(TElement AElement) {
  // A stray close tag after other rows is dropped. In a table without rows it stands for an empty
  // row, which is opened here and then closed by the same tag.
  if (FHasRows) return;
  Corrector().ForceOpenTag(N::TR);
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableStateBase::ProcessTableCellOpenTag(TElement AElement) {
  // The row becomes the current state, so the cell fed in next lands inside it.
  Corrector().ForceOpenTag(N::TR);
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableStateBase::ProcessTableCellCloseTag(TElement AElement) {
  // As with a stray row close: ignored once there are rows, else it makes a row, and the row state
  // in turn makes the cell.
  if (FHasRows) return;
  Corrector().ForceOpenTag(N::TR);
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableStateBase::ProcessEnd() { Corrector().ForceCloseTag(N::Table); }

// Takes content found between cells or rows. It joins the end of the latest cell or, as long as
// there is none, waits for the first one. The position is an index into FInnerOutput, negative
// before the first cell.
void TdxHtmlCorrectorTableStateBase::AddMisplacedCellContent(TElement AElement) {
  if (FLastCellOutputPosition < 0) {
    if (!FDeferredCellContent) FDeferredCellContent = std::make_unique<TdxHtmlElementList>();
    FDeferredCellContent->push_back(AElement);
    return;
  }
  const size_t position = std::min(static_cast<size_t>(FLastCellOutputPosition), FInnerOutput.size());
  FInnerOutput.insert(FInnerOutput.begin() + static_cast<std::ptrdiff_t>(position), AElement);
  // Moves past the new element so that a run keeps its order: with the close tag at index 3, two
  // elements go to 3 and 4 and the tag ends up at 5.
  FLastCellOutputPosition = static_cast<int32_t>(position) + 1;
}

// Called when the cell's open tag is already in the list, so waiting content comes first in the
// cell, ahead of the cell's own.
void TdxHtmlCorrectorTableStateBase::OnStartCell(TdxHtmlElementList& AList) {
  if (FDeferredCellContent) {
    Append(AList, *FDeferredCellContent);
    FDeferredCellContent.reset();
  }
  // Content still to come before this cell ends goes after what was moved in.
  FLastCellOutputPosition = static_cast<int32_t>(AList.size());
}

void TdxHtmlCorrectorTableStateBase::EnsureTableHasRows() {
  if (FHasRows) return;
  // The new row is the table's first and has no cells, so its closing adds one: the result is a
  // row with a single empty cell.
  Corrector().ForceOpenTag(N::TR);
  Corrector().ForceCloseTag(N::TR);
}

// Makes a row and a cell for content that no cell has taken; opening the cell fetches it through
// OnStartCell. EnsureTableHasRows would not do, since a caption sets FHasRows without providing a
// cell.
void TdxHtmlCorrectorTableStateBase::PlaceDeferredCellContent() {
  if (!FDeferredCellContent || FDeferredCellContent->empty()) return;
  Corrector().ForceOpenTag(N::TR);
  Corrector().ForceOpenTag(N::TD);
  Corrector().ForceCloseTag(N::TD);
  Corrector().ForceCloseTag(N::TR);
}

void TdxHtmlCorrectorTableStateBase::CloseSection(TElement AElement) {
  // Both calls send forced tags to the current state, so they must run while this section is still
  // on top of the stack.
  PlaceDeferredCellContent();
  EnsureTableHasRows();
  MoveAppend(*Output(), FInnerOutput);
  Output()->push_back(AElement);
  Corrector().ReturnToPrevState();
}

// Joins the parts in a fixed order: caption, header, rows and bodies, footer. A footer written
// ahead of the body therefore comes out after it.
void TdxHtmlCorrectorTableState::ProcessTableCloseTag(TElement AElement) {
  PlaceDeferredCellContent();
  EnsureTableHasRows();
  TdxHtmlElementList& output = *Output();
  MoveAppend(output, FCaptionOutput);
  MoveAppend(output, FHeaderOutput);
  MoveAppend(output, InnerOutput());
  MoveAppend(output, FFooterOutput);
  output.push_back(AElement);
  TdxHtmlCorrector& corrector = Corrector();
  // Popping does not destroy the state: the corrector keeps it in its storage, so this method may
  // go on and the list stays valid.
  corrector.ReturnToPrevState();
  // The same list means that the table is already in its place, and only the enclosing table's
  // insert position has to follow. A table opened straight in a row was written to a list of its
  // own.
  if (corrector.CurrentState().Output() == &output) {
    corrector.MoveLastTableOutputPosToEnd();
    return;
  }
  // A table that stood straight in a row moves, whole, into a cell of the enclosing table.
  if (TdxHtmlCorrectorTableStateBase* target = corrector.LastOpenedTableState())
    for (const TdxHtmlElementReference& element : output) target->AddMisplacedCellContent(element);
}

void TdxHtmlCorrectorTableState::ProcessCaptionOpenTag(TElement AElement) {
  FCaptionOutput.push_back(AElement);
  Corrector().StartCaption(FCaptionOutput);
  // Keeps a table that has only a caption from being given an empty row.
  SetHasRows();
}

void TdxHtmlCorrectorTableState::ProcessCaptionCloseTag(TElement AElement) {
  // A stray close tag thus becomes an empty caption, which is taken out again as it closes.
  Corrector().ForceOpenTag(N::Caption);
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableState::ProcessTbodyOpenTag(TElement AElement) {
  // Bodies share the list of the loose rows, so both keep their order in the source; header and
  // footer have separate lists because they may have to move.
  InnerOutput().push_back(AElement);
  Corrector().StartTbody(InnerOutput());
  // The section sees to its own first row when it closes, so the table need not add one.
  SetHasRows();
}

void TdxHtmlCorrectorTableState::ProcessTheadOpenTag(TElement AElement) {
  FHeaderOutput.push_back(AElement);
  Corrector().StartThead(FHeaderOutput);
  SetHasRows();
}

void TdxHtmlCorrectorTableState::ProcessTfootOpenTag(TElement AElement) {
  FFooterOutput.push_back(AElement);
  Corrector().StartTfoot(FFooterOutput);
  SetHasRows();
}

// For a tag that cannot stand in the section: the section closes and the state below it gets the
// tag.
void TdxHtmlCorrectorTableSectionState::CloseAndRefeed(TElement AElement) {
  Corrector().ForceCloseTag(FID);
  Corrector().Process(AElement);
}

void TdxHtmlCorrectorTableSectionState::ProcessEnd() { Corrector().ForceCloseTag(FID); }

// ---- rows ----

void TdxHtmlCorrectorTableRowState::ProcessTableOpenTag(TElement AElement) {
  // Each list is allocated on its own because the table state keeps its address, which must not
  // change when the vector grows.
  FTableOutputs.push_back(std::make_unique<TdxHtmlElementList>());
  TdxHtmlElementList& list = *FTableOutputs.back();
  list.push_back(AElement);
  Corrector().StartNewTable(list);
}

void TdxHtmlCorrectorTableRowState::ProcessTableRowCloseTag(TElement AElement) {
  // Only the first row gets a cell made up for it; a later row without cells stays empty. The cell
  // has to be complete before the row's close tag is written.
  if (!FHasCells && FFirstRow) {
    Corrector().ForceOpenTag(N::TD);
    Corrector().ForceCloseTag(N::TD);
  }
  Output()->push_back(AElement);
  Corrector().ReturnToPrevState();
}

void TdxHtmlCorrectorTableRowState::ProcessTableCellOpenTag(TElement AElement) {
  FHasCells = true;
  // Written before the cell starts, since OnStartCell appends waiting content right behind it.
  Output()->push_back(AElement);
  Corrector().StartNewCell(*Output(), static_cast<const TdxTag&>(*AElement).NameID());
}

void TdxHtmlCorrectorTableRowState::ProcessTableCellCloseTag(TElement AElement) {
  // After a cell a stray close tag is dropped; in a row without cells it yields an empty one.
  if (FHasCells) return;
  Corrector().ForceOpenTag(N::TD);
  Corrector().Process(AElement);
}

// A row cannot hold content itself, so the element goes to the latest cell or waits for the first.
void TdxHtmlCorrectorTableRowState::ProcessNonTableElement(TElement AElement) {
  if (TdxHtmlCorrectorTableStateBase* target = Corrector().LastOpenedTableState())
    target->AddMisplacedCellContent(AElement);
}

void TdxHtmlCorrectorTableRowState::ProcessEnd() { Corrector().ForceCloseTag(N::TR); }

void TdxHtmlCorrectorTableRowState::CloseAndRefeed(TElement AElement) {
  Corrector().ForceCloseTag(N::TR);
  Corrector().Process(AElement);
}

// ---- cells ----

void TdxHtmlCorrectorTableCellState::ProcessTableOpenTag(TElement AElement) {
  Output()->push_back(AElement);
  Corrector().StartNewTable(*Output());
}

void TdxHtmlCorrectorTableCellState::ProcessTableCellCloseTag(TElement AElement) {
  // Content misplaced later goes just before this close tag.
  if (TdxHtmlCorrectorTableStateBase* table = Corrector().LastOpenedTableState())
    table->OnEndCell(static_cast<int32_t>(Output()->size()));
  TdxHtmlElementList& output = *Output();
  Corrector().ReturnToPrevState();
  output.push_back(AElement);
}

void TdxHtmlCorrectorTableCellState::ProcessEnd() { Corrector().ForceCloseTag(FID); }

void TdxHtmlCorrectorTableCellState::CloseAndRefeed(TElement AElement) {
  // The cell closes under the name it was opened with, data or header cell, whatever tag has ended
  // it.
  Corrector().ForceCloseTag(FID);
  Corrector().Process(AElement);
}

// ---- captions ----

void TdxHtmlCorrectorTableCaptionState::ProcessTableOpenTag(TElement AElement) {
  // A caption that holds a table is not empty: dropping it would lose the table.
  FEmpty = false;
  FOwnOutput.push_back(AElement);
  Corrector().StartNewTable(FOwnOutput);
}

// Ends the caption; the cell's close tag itself is dropped.
void TdxHtmlCorrectorTableCaptionState::ProcessTableCellCloseTag(TElement) { Corrector().ForceCloseTag(N::Caption); }

void TdxHtmlCorrectorTableCaptionState::ProcessNonTableElement(TElement AElement) {
  FOwnOutput.push_back(AElement);
  FEmpty = false;
}

void TdxHtmlCorrectorTableCaptionState::ProcessCaptionCloseTag(TElement AElement) {
  if (FEmpty) {
    // Removes the open tag that the table state wrote. It is still the last element there, because
    // the caption's content went to a list of its own.
    FParentOutput->pop_back();
  } else {
    FOwnOutput.push_back(AElement);
    MoveAppend(*FParentOutput, FOwnOutput);
  }
  Corrector().ReturnToPrevState();
}

void TdxHtmlCorrectorTableCaptionState::ProcessEnd() { Corrector().ForceCloseTag(N::Caption); }

void TdxHtmlCorrectorTableCaptionState::CloseAndRefeed(TElement AElement) {
  Corrector().ForceCloseTag(N::Caption);
  Corrector().Process(AElement);
}

// ---- the machine ----

TdxHtmlCorrector::~TdxHtmlCorrector() = default;

// Runs every element through the states, closes what is still open and sets the fragment marks.
// The stack and the marks are not reset here, so a corrector serves for one list.
TdxHtmlElementList TdxHtmlCorrector::GetCorrectedHtmlElements(const TdxHtmlElementList& AHtmlElements,
                                                              bool& AHtmlTagPresent) {
  AHtmlTagPresent = false;
  FOutput.reserve(AHtmlElements.size());
  PushState<TdxHtmlCorrectorDefaultState>(this, &FOutput);
  // The latest element that is neither a comment nor white space. The marks are tied to such
  // neighbours because elements may change places on their way to the output.
  TdxHtmlElementReference lastSolid;
  bool awaitingEndAnchor = false;
  for (const TdxHtmlElementReference& element : AHtmlElements) {
    const TdxHtmlElementType type = element->GetElementType();
    if (type == TdxHtmlElementType::Comment) {
      const TdxString& text = static_cast<const TdxComment&>(*element).CommentText();
      if (text == StartFragmentMark) {
        FStartFragment = element;
        // The mark itself is held back; it will go right after this element, or to the front if
        // there is none.
        FStartFragmentAnchor = lastSolid;
      } else if (text == EndFragmentMark) {
        FEndFragment = element;
        // A later end mark replaces an earlier one, whose anchor must go with it. The next solid
        // element becomes the new anchor.
        FEndFragmentAnchor = TdxHtmlElementReference();
        awaitingEndAnchor = true;
      } else if (text == TdxComment::BrowserLineBreakStart || text == TdxComment::BrowserLineBreakEnd) {
        // The reader needs them where they stand to keep a line break at a paragraph's end.
        Process(element);
      }
      // Other comments end here and do not reach the output.
      continue;
    }
    if (!IsWhiteSpaceElement(*element)) {
      lastSolid = element;
      if (awaitingEndAnchor) FEndFragmentAnchor = element;
      awaitingEndAnchor = false;
    }
    if (type == TdxHtmlElementType::OpenTag && static_cast<const TdxTag&>(*element).NameID() == N::Html)
      AHtmlTagPresent = true;
    // Each level copies what its tables hold into the level above: a depth bound keeps
    // the work linear. The reader could not keep tables nested deeper open anyway.
    if (FFlattenedTables > 0 || (FStates.size() >= MaxStateDepth && IsTableOpen(*element)))
      ProcessFlattened(element);
    else
      Process(element);
  }
  // Each state closes its own construct; nesting depth costs no call depth here.
  while (FStates.size() > 1) {
    const size_t depth = FStates.size();
    CurrentState().ProcessEnd();
    // A state normally leaves the stack in its own ProcessEnd. Popping it otherwise guarantees
    // that the loop comes to an end.
    if (FStates.size() >= depth) ReturnToPrevState();
  }
  // Only now have the lists of all tables been joined into FOutput, where the anchors are
  // searched.
  PutFragmentMarks();
  return std::move(FOutput);
}

void TdxHtmlCorrector::PutFragmentMarks() {
  if (FStartFragment) {
    const std::optional<size_t> anchor = IndexOf(FOutput, FStartFragmentAnchor);
    // With the anchor at index 4 the mark goes to 5. An anchor that did not reach the output
    // counts as none.
    const size_t position = anchor ? *anchor + 1 : 0;
    FOutput.insert(FOutput.begin() + static_cast<std::ptrdiff_t>(position), FStartFragment);
  }
  if (FEndFragment) {
    // Searched after the start mark went in, so the index already allows for that insertion.
    const std::optional<size_t> anchor = IndexOf(FOutput, FEndFragmentAnchor);
    const size_t position = anchor ? *anchor : FOutput.size();
    FOutput.insert(FOutput.begin() + static_cast<std::ptrdiff_t>(position), FEndFragment);
  }
}

// Sends one element to the current state. States call it again for tags they make up or pass on,
// so the stack may have changed when it returns.
void TdxHtmlCorrector::Process(const TdxHtmlElementReference& AElement) {
  S& state = CurrentState();
  const TdxTableTagOperations* operations = FindTableTagOperations(*AElement);
  if (!operations) {
    if (IsWhiteSpaceElement(*AElement)) state.ProcessWhiteSpaceElement(AElement);
    else state.ProcessNonTableElement(AElement);
    return;
  }
  switch (AElement->GetElementType()) {
    case TdxHtmlElementType::OpenTag: (state.*operations->Open)(AElement); break;
    case TdxHtmlElementType::CloseTag: (state.*operations->Close)(AElement); break;
    case TdxHtmlElementType::EmptyTag: {
      // An empty tag is handled as an open and a close tag. The open one is a copy, so the source
      // element keeps its type.
      TdxReference<TdxTag> open(new TdxTag(TdxHtmlElementType::OpenTag));
      open->CopyFrom(static_cast<const TdxTag&>(*AElement));
      open->SetRawText(AElement->RawText());
      (state.*operations->Open)(TdxHtmlElementReference(open.Get()));
      // The open tag may have changed the state: the close goes to the current one.
      const TdxHtmlElementReference close = NewTag(TdxHtmlElementType::CloseTag, operations->ID);
      (CurrentState().*operations->Close)(close);
      break;
    }
    default: break;
  }
}

// Past the depth bound a table loses its structure and keeps its text. Its cells and captions each
// begin a paragraph, and its other table tags are dropped.
void TdxHtmlCorrector::ProcessFlattened(const TdxHtmlElementReference& AElement) {
  const TdxTableTagOperations* operations = FindTableTagOperations(*AElement);
  if (!operations) return Process(AElement);
  const TdxHtmlElementType type = AElement->GetElementType();
  if (operations->ID == N::Table) {
    if (type == TdxHtmlElementType::OpenTag) {
      // Counts the tables open inside the flattened part: a table within another takes it to 2,
      // and only when both have closed is it 0 and normal processing resumes.
      ++FFlattenedTables;
    } else if (type == TdxHtmlElementType::CloseTag && FFlattenedTables > 0) {
      // The text after the table goes on in a paragraph of its own, as in its cell.
      --FFlattenedTables;
      ForceOpenTag(N::Paragraph);
    }
    return;
  }
  const bool startsCell = operations->ID == N::TD || operations->ID == N::TH || operations->ID == N::Caption;
  if (startsCell && type != TdxHtmlElementType::CloseTag) ForceOpenTag(N::Paragraph);
}

// A forced tag takes the same way as one that was read, so the current state may react by forcing
// further tags.
void TdxHtmlCorrector::ForceOpenTag(TdxHtmlTagNameID AID) { Process(NewTag(TdxHtmlElementType::OpenTag, AID)); }

void TdxHtmlCorrector::ForceCloseTag(TdxHtmlTagNameID AID) { Process(NewTag(TdxHtmlElementType::CloseTag, AID)); }

// FStates is the stack of open constructs, while FStatesStorage owns every state made and drops
// none when it is popped. Methods still running in a popped state rely on that.
template <class TState, class... TArgs>
TState& TdxHtmlCorrector::PushState(TArgs&&... AArgs) {
  FStatesStorage.push_back(std::make_unique<TState>(std::forward<TArgs>(AArgs)...));
  auto& state = static_cast<TState&>(*FStatesStorage.back());
  FStates.push_back(&state);
  return state;
}

void TdxHtmlCorrector::StartNewTable(TdxHtmlElementList& AOutput) {
  FLastOpenedTableState = &PushState<TdxHtmlCorrectorTableState>(this, &AOutput);
}

template <class TState>
void TdxHtmlCorrector::StartSection(TdxHtmlElementList& AOutput) {
  // Saved before the pointer changes: content waiting in the table passes to the section and will
  // go into the section's first cell.
  TdxHtmlCorrectorTableStateBase* table = FLastOpenedTableState;
  FLastOpenedTableState = &PushState<TState>(this, &AOutput);
  if (table) FLastOpenedTableState->TakeDeferredCellContentFrom(*table);
}

void TdxHtmlCorrector::StartTbody(TdxHtmlElementList& AOutput) { StartSection<TdxHtmlCorrectorTableBodyState>(AOutput); }

void TdxHtmlCorrector::StartThead(TdxHtmlElementList& AOutput) { StartSection<TdxHtmlCorrectorTableHeaderState>(AOutput); }

void TdxHtmlCorrector::StartTfoot(TdxHtmlElementList& AOutput) { StartSection<TdxHtmlCorrectorTableFooterState>(AOutput); }

void TdxHtmlCorrector::StartNewRow(TdxHtmlElementList& AOutput, bool AFirstRow) {
  PushState<TdxHtmlCorrectorTableRowState>(this, &AOutput, AFirstRow);
}

void TdxHtmlCorrector::StartNewCell(TdxHtmlElementList& AOutput, TdxHtmlTagNameID AID) {
  PushState<TdxHtmlCorrectorTableCellState>(this, &AOutput, AID);
  // Rows and cells leave this pointer as it is, so it names the table or section that the cell
  // belongs to.
  if (FLastOpenedTableState) FLastOpenedTableState->OnStartCell(AOutput);
}

void TdxHtmlCorrector::StartCaption(TdxHtmlElementList& AOutput) {
  PushState<TdxHtmlCorrectorTableCaptionState>(this, &AOutput);
}

// Pops the top state and works out from the new top which table or section takes misplaced
// content. A section left on top by a closed row needs no change, as the pointer already names it.
void TdxHtmlCorrector::ReturnToPrevState() {
  FStates.pop_back();
  if (FStates.size() <= 1) {
    FLastOpenedTableState = nullptr;
    return;
  }
  // With the default state, a table, a row and a cell on the stack the count is 4, and the table
  // is at index 1, the count less 3.
  const size_t count = FStates.size();
  S* top = FStates.back();
  // A cell sits on its row, a row on its table or section.
  if (dynamic_cast<TdxHtmlCorrectorTableCellState*>(top) && count >= 3)
    FLastOpenedTableState = dynamic_cast<TdxHtmlCorrectorTableStateBase*>(FStates[count - 3]);
  else if (dynamic_cast<TdxHtmlCorrectorTableRowState*>(top))
    FLastOpenedTableState = dynamic_cast<TdxHtmlCorrectorTableStateBase*>(FStates[count - 2]);
  else if (auto* table = dynamic_cast<TdxHtmlCorrectorTableState*>(top))
    FLastOpenedTableState = table;
}

// Called after a nested table has been joined into its cell, so that content misplaced later
// follows that table instead of landing inside it.
void TdxHtmlCorrector::MoveLastTableOutputPosToEnd() {
  if (FLastOpenedTableState)
    FLastOpenedTableState->OnEndCell(static_cast<int32_t>(FLastOpenedTableState->InnerOutput().size()));
}
