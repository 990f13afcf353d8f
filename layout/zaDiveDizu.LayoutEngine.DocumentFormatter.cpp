/*
 * Lays out a piece table paragraph by paragraph with a state machine, one state class for each
 * stage of a paragraph. TdxDocumentFormatter::FormatNextRow runs the current state until it
 * answers Finish, which hands control back to the caller; Continue means that the state, often a
 * new one just set, runs again at once. The states share the formatter's paragraph index, its box
 * formatter and the rows controller. Entering either of the two begin states moves the paragraph
 * index on by one, so code that restarts somewhere first sets the index one before the paragraph
 * it wants.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"

#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

namespace {

using TType = TdxDocumentFormatterStateType;

// Measures the paragraph's boxes where needed and begins it in the box formatter.
class TdxBeginParagraphFormatting : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::BeginParagraphFormatting; }
  // Asked again on each entry into the state. Any piece table other than the main one counts here,
  // and its boxes are measured anew each time.
  void Reset() override { FIsHeaderFooter = !FFormatter.GetPieceTable().GetIsMain(); }
  TdxFormattingProcess FormatNextRow() override {
    TdxParagraphBoxFormatter& boxFormatter = FFormatter.ParagraphFormatter();
    if (!EnsureParagraphBoxes()) {
      // The end state moves the iterator past the hidden paragraph, so one is made here if no
      // paragraph was begun before.
      if (!boxFormatter.Iterator()) boxFormatter.SetIterator(CreateIterator());
      FFormatter.ChangeState(TType::EndHiddenParagraphFormatting);
      return TdxFormattingProcess::Continue;
    }
    TdxRowsController& rows = FFormatter.ParagraphFormatter().RowsController();
    // An index of -1 means that no frame is being laid out; inside a frame its paragraphs go
    // straight on as ordinary text.
    if (rows.FrameParagraphIndex() == -1) {
      const bool framed = boxFormatter.HasActualParagraphFrameProperties(Paragraph());
      // A framed paragraph not yet in the frames layout starts its frame here, and the whole frame
      // is laid out within this one call.
      if (framed && !rows.ParagraphFramesLayout().ContainsParagraph(Paragraph())) return FormatParagraphFrame();
      if (rows.ParagraphFramesLayout().ContainsParagraph(Paragraph())) {
        // The frame that holds this paragraph was laid out before, so the text flow skips it. The
        // state stays the same and ChangeState is not called, hence the step by hand.
        if (FFormatter.ParagraphIndex() < FFormatter.LastParagraphIndex())
          FFormatter.SetParagraphIndex(FFormatter.ParagraphIndex() + 1);
        else
          FFormatter.ChangeState(TType::ContinueParagraphFormatting);
        return TdxFormattingProcess::Continue;
      }
    }
    boxFormatter.BeginParagraphFormatting(CreateIterator(), GetBeginFromParagraphStart(), false);
    FFormatter.ChangeState(TType::ContinueParagraphFormatting);
    return TdxFormattingProcess::Continue;
  }

protected:
  TdxParagraph& Paragraph() const {
    return static_cast<TdxParagraph&>(*FFormatter.GetPieceTable().GetParagraphs()->GetItem(FFormatter.ParagraphIndex()));
  }
  virtual bool EnsureParagraphBoxes() {
    TdxParagraph& paragraph = Paragraph();
    TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(paragraph);
    // Valid boxes of the main text are reused and only counted; in other cases the text is cut
    // into boxes again. False means that the paragraph has nothing visible to lay out.
    const bool hasBoxes = boxes.GetIsValid() && !FIsHeaderFooter ? boxes.GetCount() > 0 : FormatBoxes(paragraph, boxes);
    // Set for reused boxes too, as the paragraph's first run may by now have another index than
    // when they were cut.
    boxes.SetParagraphStartRunIndex(paragraph.GetFirstRunIndex());
    return hasBoxes;
  }
  virtual std::unique_ptr<TdxParagraphBoxIterator> CreateIterator() {
    TdxPieceTable& pieceTable = FFormatter.GetPieceTable();
    return std::make_unique<TdxParagraphBoxIterator>(Paragraph(), pieceTable, *pieceTable.VisibleTextFilter());
  }
  virtual bool GetBeginFromParagraphStart() const { return true; }

private:
  // The frame is placed and its paragraphs laid out inside it; the text flow goes on after them.
  TdxFormattingProcess FormatParagraphFrame() {
    TdxParagraphBoxFormatter& boxFormatter = FFormatter.ParagraphFormatter();
    TdxRowsController& rows = FFormatter.ParagraphFormatter().RowsController();
    boxFormatter.BeginParagraphFormatting(CreateIterator(), GetBeginFromParagraphStart(), true);
    const bool restart = CreateParagraphFrameState(boxFormatter, boxFormatter.State())->ContinueFormat() ==
                         TdxStateContinueFormatResult::RestartDueFloatingObject;
    // The frame's layout leaves here the last paragraph it took in. The formatter jumps to it, the
    // frame records it as its end, and -1 then puts the rows controller back to the ordinary text.
    if (rows.FrameParagraphIndex() != -1) {
      FFormatter.SetParagraphIndex(rows.FrameParagraphIndex());
      rows.ParagraphFramesLayout().Items().Last()->SetLastParagraphIndex(rows.FrameParagraphIndex());
      rows.SetFrameParagraphIndex(-1);
    }
    if (restart) {
      // The position is copied before it is invalidated, because the reset below still needs it.
      const TdxDocumentModelPosition from = rows.RestartModelPosition();
      rows.InvalidateRestartPosition();
      // This also switches to the state that resumes at a row start, so Continue goes on from
      // there and not with the next paragraph.
      FFormatter.ResetFromTheStartOfRowAtCurrentPage(from, true, false);
      return TdxFormattingProcess::Continue;
    }
    // The index now stands on the frame's last paragraph. The begin state is kept and not entered
    // again, so the index is moved by hand.
    if (FFormatter.ParagraphIndex() < FFormatter.LastParagraphIndex())
      FFormatter.SetParagraphIndex(FFormatter.ParagraphIndex() + 1);
    else
      FFormatter.ChangeState(TType::Final);
    return TdxFormattingProcess::Finish;
  }

  bool FormatBoxes(TdxParagraph& AParagraph, TdxParagraphBoxCollection& ABoxes) {
    TdxPieceTable& pieceTable = FFormatter.GetPieceTable();
    auto iterator = std::make_unique<TdxParagraphCharacterIterator>(AParagraph, pieceTable, *pieceTable.VisibleTextFilter());
    // The iterator skips hidden runs; if it already stands past the paragraph's last run, no
    // character is visible and any old boxes are dropped.
    if (iterator->RunIndex() > AParagraph.GetLastRunIndex()) {
      ABoxes.Clear();
      return false;
    }
    TdxParagraphCharacterFormatter formatter(pieceTable, FFormatter.GetMeasurer());
    // After an edit the formatter works on the boxes that exist, so they need the paragraph's
    // present first run before it starts.
    if (ABoxes.IsEdited() && !FIsHeaderFooter) {
      ABoxes.SetParagraphStartRunIndex(AParagraph.GetFirstRunIndex());
      formatter.FormatEdited(std::move(iterator));
    } else {
      formatter.Format(std::move(iterator));
    }
    return true;
  }

  bool FIsHeaderFooter = false;
};

// Resumes at a row start inside a paragraph whose boxes exist.
class TdxBeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow : public TdxBeginParagraphFormatting {
public:
  using TdxBeginParagraphFormatting::TdxBeginParagraphFormatting;
  TType GetType() const override { return TType::BeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow; }
  void SetBeginFromParagraphStart(bool AValue) { FBeginFromParagraphStart = AValue; }
  void SetStartModelPosition(const TdxDocumentModelPosition& AValue) { FStartModelPosition = AValue; }

protected:
  // The boxes exist; text edited since is cut again first.
  bool EnsureParagraphBoxes() override {
    // Boxes that were not edited are taken as present without a count, since a row start can only
    // lie in a paragraph that had some.
    return !TdxParagraphBoxCollection::Of(Paragraph()).IsEdited() || TdxBeginParagraphFormatting::EnsureParagraphBoxes();
  }
  bool GetBeginFromParagraphStart() const override { return FBeginFromParagraphStart; }
  std::unique_ptr<TdxParagraphBoxIterator> CreateIterator() override {
    std::unique_ptr<TdxParagraphBoxIterator> iterator = TdxBeginParagraphFormatting::CreateIterator();
    const TdxPieceTable& pieceTable = FFormatter.GetPieceTable();
    const int32_t runIndex = FStartModelPosition.RunIndex();
    const bool visible = pieceTable.VisibleTextFilter()->IsRunVisible(runIndex);
    // A start inside a hidden run moves to the next visible one and begins at its first character,
    // because the old offset belongs to the hidden run.
    const int32_t run = visible ? runIndex : pieceTable.VisibleTextFilter()->FindVisibleRunForward(runIndex);
    const int32_t offset = visible ? FStartModelPosition.GetRunOffset() : 0;
    const TdxFormatterPosition position(run, offset, 0);
    const TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(Paragraph());
    int32_t low = 0;
    int32_t high = boxes.GetCount() - 1;
    // Finds the first box that does not end before the position. With boxes ending at offsets 4, 7
    // and 9 of one run and a start at 6, the middle box 1 stays in range, box 0 is ruled out and
    // the search stops at 1. The upper limit starts at the last box, so a position past all of
    // them gives that one.
    while (low < high) {
      const int32_t middle = low + (high - low) / 2;
      if (boxes.GetItem(middle)->GetEndPos() < position)
        low = middle + 1;
      else
        high = middle;
    }
    iterator->SetPosition(TdxFormatterPosition(run, offset, low));
    return iterator;
  }

private:
  TdxDocumentModelPosition FStartModelPosition;
  bool FBeginFromParagraphStart = false;
};

// Lays out one row per call and turns the box formatter's answer into the next state, or stays in
// this one while the paragraph has more rows.
class TdxContinueParagraphFormatting : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::ContinueParagraphFormatting; }
  TdxFormattingProcess FormatNextRow() override {
    const TdxFormattingProcessResult result = FFormatter.ParagraphFormatter().FormatNextRow();
    switch (result.FormattingProcess) {
      // Finish is returned with the new state already set, so that FormatNextRow sees its type and
      // passes the paragraph index on to the caller.
      case TdxFormattingProcess::ContinueFromParagraph:
        FFormatter.ChangeStateContinueFromParagraph(result.ParagraphIndex);
        return TdxFormattingProcess::Finish;
      // One row is done. The state stays, and the caller's next call gets the next row.
      case TdxFormattingProcess::Continue:
        return TdxFormattingProcess::Finish;
      case TdxFormattingProcess::RestartFromTheStartOfRow:
        // The row just tried does not stand. The layout goes back to the restart position and runs
        // on at once, without a return to the caller.
        FFormatter.ResetFromTheStartOfRowAtCurrentPage(result.RestartPosition, true, result.ForceRestart);
        return TdxFormattingProcess::Continue;
      case TdxFormattingProcess::Finish:
        FFormatter.ChangeState(TType::EndParagraphFormatting);
        return TdxFormattingProcess::Continue;
    }
    return TdxFormattingProcess::Finish;
  }
};

// Closes a paragraph whose rows are all laid out and picks the one that follows.
class TdxEndParagraphFormatting : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::EndParagraphFormatting; }
  TdxFormattingProcess FormatNextRow() override {
    // Comes before the paragraph is closed, because balancing throws its rows away and sets the
    // state back to an earlier row. The paragraph then ends here a second time, and its completion
    // is reported only once no more balancing is wanted.
    if (FFormatter.BalanceColumns()) return TdxFormattingProcess::Continue;
    FFormatter.ParagraphFormatter().EndParagraphFormatting();
    FFormatter.OnParagraphFormattingComplete();
    // A paragraph whose mark is hidden ran on into the next one.
    const TdxPieceTable& pieceTable = FFormatter.GetPieceTable();
    const TdxSimpleParagraphCollection& paragraphs = *pieceTable.GetParagraphs();
    int32_t index = FFormatter.ParagraphIndex();
    // The rows of the paragraphs joined this way exist already, so the index moves to the last of
    // them. If the mark of paragraph 4 is hidden and that of 5 is not, the index becomes 5 and
    // entering the begin state makes it 6.
    while (index < paragraphs.GetCount() - 1 &&
           !pieceTable.VisibleTextFilter()->IsRunVisible(paragraphs.GetItem(index)->GetLastRunIndex()))
      ++index;
    FFormatter.SetParagraphIndex(index);
    // The test against the last paragraph has to come first, as EndsFrame reads the paragraph
    // after the index.
    FFormatter.ChangeState(index >= FFormatter.LastParagraphIndex() || EndsFrame(index) ? TType::Final
                                                                                       : TType::BeginParagraphFormatting);
    return TdxFormattingProcess::Finish;
  }

private:
  // Inside a frame's own layout the frame ends with the last paragraph whose frame the next
  // paragraph's does not continue.
  bool EndsFrame(int32_t AIndex) const {
    if (FFormatter.ParagraphFormatter().RowsController().FrameParagraphIndex() == -1) return false;
    const TdxSimpleParagraphCollection& paragraphs = *FFormatter.GetPieceTable().GetParagraphs();
    const TdxParagraphBoxFormatter& boxFormatter = FFormatter.ParagraphFormatter();
    const std::unique_ptr<TdxMergedFrameProperties> frame =
        boxFormatter.GetActualParagraphFrameProperties(*paragraphs.GetItem(AIndex));
    // A paragraph without frame properties cannot carry the frame on, so the frame's layout ends
    // with it.
    if (!frame) return true;
    const std::unique_ptr<TdxMergedFrameProperties> next =
        paragraphs.GetItem(AIndex + 1)->GetActualFrameProperties(false);
    return !next || !next->CanMerge(*frame);
  }
};

// The paragraph has no visible box: no row, the next paragraph follows.
class TdxEndHiddenParagraphFormatting : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::EndHiddenParagraphFormatting; }
  TdxFormattingProcess FormatNextRow() override {
    const TdxPieceTable& pieceTable = FFormatter.GetPieceTable();
    const int32_t nextRun = pieceTable.GetParagraphs()->GetItem(FFormatter.ParagraphIndex())->GetLastRunIndex() + 1;
    TdxParagraphBoxIterator* iterator = FFormatter.ParagraphFormatter().Iterator();
    // Puts the iterator at the start of the next paragraph's first run, unless the hidden
    // paragraph is the last text of the piece table.
    if (iterator && nextRun < pieceTable.GetRuns()->GetCount()) iterator->SetPosition(nextRun, 0);
    const bool last = FFormatter.ParagraphIndex() >= FFormatter.LastParagraphIndex();
    FFormatter.ChangeState(last ? TType::Final : TType::BeginParagraphFormatting);
    return TdxFormattingProcess::Finish;
  }
};

// Set when the box formatter wants to go on at another paragraph. The caller first learns its
// index, and the jump itself is made on the next call.
class TdxContinueFromParagraph : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::ContinueFromParagraph; }
  TdxFormattingProcess FormatNextRow() override {
    // One less than the target, because the change to the begin state adds one: to go on at
    // paragraph 8 the index is set to 7.
    FFormatter.SetParagraphIndex(FNextParagraphIndex - 1);
    FFormatter.ChangeState(TType::BeginParagraphFormatting);
    return TdxFormattingProcess::Continue;
  }
  void SetNextParagraphIndex(int32_t AValue) { FNextParagraphIndex = AValue; }
  int32_t NextParagraphIndex() const { return FNextParagraphIndex; }

private:
  int32_t FNextParagraphIndex = 0;
};

// Nothing leads out of this state but a reset or restart, which sets another one.
class TdxDocumentFormattingFinished : public TdxDocumentFormatterState {
public:
  using TdxDocumentFormatterState::TdxDocumentFormatterState;
  TType GetType() const override { return TType::Final; }
  TdxFormattingProcess FormatNextRow() override { return TdxFormattingProcess::Finish; }
};

template <class TState>
std::unique_ptr<TdxDocumentFormatterState> Make(TdxDocumentFormatter& AFormatter) {
  return std::make_unique<TState>(AFormatter);
}

// Indexed by the value of TdxDocumentFormatterStateType, so the entries have to stand in the order
// of that enumeration; the static_casts to state classes further down rely on it.
constexpr std::unique_ptr<TdxDocumentFormatterState> (*StateClasses[TdxDocumentFormatterStateCount])(TdxDocumentFormatter&) = {
    &Make<TdxBeginParagraphFormatting>,
    &Make<TdxBeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow>,
    &Make<TdxContinueParagraphFormatting>,
    &Make<TdxEndParagraphFormatting>,
    &Make<TdxEndHiddenParagraphFormatting>,
    &Make<TdxContinueFromParagraph>,
    &Make<TdxDocumentFormattingFinished>,
};

}  // namespace

TdxDocumentFormatter::TdxDocumentFormatter(TdxDocumentFormattingController& AController) : FController(&AController) {
  // The states are made once and reused for the whole life of the formatter, so what they hold is
  // left from their last use until it is set again.
  for (size_t i = 0; i < TdxDocumentFormatterStateCount; ++i) FStates[i] = StateClasses[i](*this);
  FParagraphFormatter = std::make_unique<TdxParagraphBoxFormatter>(AController.PieceTable(), &AController.RowsController(),
                                                                   GetMeasurer());
  // Comes last, as entering the state calls its Reset, which reaches the piece table through the
  // controller. It also moves the paragraph index on to the first paragraph.
  ChangeState(TType::BeginParagraphFormatting);
}

TdxDocumentFormatter::~TdxDocumentFormatter() = default;

TdxDocumentModel& TdxDocumentFormatter::GetDocumentModel() const { return FController->GetDocumentModel(); }
TdxPieceTable& TdxDocumentFormatter::GetPieceTable() const { return FController->PieceTable(); }
TdxBoxMeasurer& TdxDocumentFormatter::GetMeasurer() const { return FController->DocumentLayout().GetMeasurer(); }
// Counted at each call, so it follows paragraphs added or removed while the layout goes on.
int32_t TdxDocumentFormatter::LastParagraphIndex() const { return GetPieceTable().GetParagraphs()->GetCount() - 1; }

TdxFormattingProcessResult TdxDocumentFormatter::FormatNextRow() {
  while (FState->FormatNextRow() != TdxFormattingProcess::Finish) {
  }
  // The state left after the loop, not the one that ran, decides what the caller is told. A jump
  // gives the paragraph index, the end is first reported to the controller, and anything else asks
  // for another call.
  switch (FState->GetType()) {
    case TType::ContinueFromParagraph:
      return TdxFormattingProcessResult::Init(static_cast<TdxContinueFromParagraph&>(*FState).NextParagraphIndex());
    case TType::Final:
      FController->NotifyDocumentFormattingComplete();
      return TdxFormattingProcessResult::Init(TdxFormattingProcess::Finish);
    default:
      return TdxFormattingProcessResult::Init(TdxFormattingProcess::Continue);
  }
}

void TdxDocumentFormatter::SetState(TdxDocumentFormatterState& AState) {
  FState = &AState;
  FState->Reset();
}

void TdxDocumentFormatter::ChangeState(TdxDocumentFormatterStateType AStateType) {
  // Reset runs before the index is moved on, so a state's Reset still sees the paragraph that came
  // before.
  SetState(*FStates[static_cast<size_t>(AStateType)]);
  if (AStateType == TType::BeginParagraphFormatting ||
      AStateType == TType::BeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow)
    ++FParagraphIndex;
}

// Kept apart from ChangeState because this state needs the paragraph to go on from.
void TdxDocumentFormatter::ChangeStateContinueFromParagraph(int32_t AParagraphIndex) {
  auto& state = static_cast<TdxContinueFromParagraph&>(*FStates[static_cast<size_t>(TType::ContinueFromParagraph)]);
  SetState(state);
  state.SetNextParagraphIndex(AParagraphIndex);
}

// Only prepares the index. It has to be followed by a change to one of the two begin states, which
// brings it to the paragraph of AFrom.
void TdxDocumentFormatter::Restart(const TdxDocumentModelPosition& AFrom) { FParagraphIndex = AFrom.ParagraphIndex() - 1; }

void TdxDocumentFormatter::ResetFromTheStartOfRowAtCurrentPage(const TdxDocumentModelPosition& AFrom,
                                                               bool AKeepFloatingObjects, bool AForceRestart) {
  // The controller drops the layout from AFrom on before the state is set up to build it again.
  FController->ResetFromTheStartOfRowAtCurrentPage(AFrom, AKeepFloatingObjects, AForceRestart);
  RestartFromTheStartOfRow(AFrom);
}

void TdxDocumentFormatter::RestartFromTheStartOfRow(const TdxDocumentModelPosition& AFrom) {
  Restart(AFrom);
  ChangeState(TType::BeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow);
  auto& state = static_cast<TdxBeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow&>(*FState);
  const TdxSimpleParagraph& paragraph = *GetPieceTable().GetParagraphs()->GetItem(AFrom.ParagraphIndex());
  // A row start at the very first character of the paragraph counts as the paragraph's beginning,
  // so that it is begun as a whole and not resumed in its middle. Both values are set after the
  // state change and read when the state next runs.
  state.SetBeginFromParagraphStart(paragraph.GetLogPosition() == AFrom.LogPosition());
  state.SetStartModelPosition(AFrom);
}

TdxDocumentModelPosition TdxDocumentFormatter::ResetFrom(TdxDocumentModelPosition& AFrom) {
  // A table is laid out from its start: rows settle their heights and pieces in order.
  auto& paragraph = static_cast<TdxParagraph&>(*GetPieceTable().GetParagraphs()->GetItem(AFrom.ParagraphIndex()));
  if (TdxTableCell* cell = paragraph.GetCell()) {
    TdxTable* table = cell->GetTable();
    while (table->ParentCell()) table = table->ParentCell()->GetTable();
    // AFrom is changed for the caller too: for a position in a nested table it ends at the first
    // paragraph of the outermost one.
    AFrom = TdxDocumentModelPosition::FromParagraphStart(&GetPieceTable(), table->GetStartParagraphIndex());
  }
  FColumnBalancer.Clear();
  const TdxDocumentModelPosition stale = FController->ResetFrom(AFrom, false);
  // The text goes on from the start of a paragraph here, unlike the row restart above, so the
  // plain begin state is enough.
  Restart(AFrom);
  ChangeState(TType::BeginParagraphFormatting);
  return stale;
}

bool TdxDocumentFormatter::BalanceColumns() {
  const TdxParagraphBoxIterator* iterator = FParagraphFormatter->Iterator();
  // Only the main text is balanced. A paragraph that leaves the iterator on a carriage return,
  // character 13, is passed over, and only one that stops on another character gets to the
  // balancer.
  if (!GetPieceTable().GetIsMain() || !iterator || iterator->GetCurrentChar() == char16_t{13}) return false;
  const int32_t section = GetDocumentModel().LookupSectionIndexByParagraphIndex(FParagraphIndex);
  TdxDocumentModelPosition from;
  if (!FColumnBalancer.Balance(*FController, section, from)) return false;
  // The text is taken back to the first row of the area, and the balancer then points the area and
  // column controllers at the new bounds. That order matters, as the reset works on the same
  // controllers and would come after their setup otherwise.
  ResetFromTheStartOfRowAtCurrentPage(from, true, true);
  FColumnBalancer.ContinueInBalancedArea(*FController);
  return true;
}

void TdxDocumentFormatter::OnParagraphFormattingComplete() { FController->OnParagraphFormattingComplete(FParagraphIndex); }

// The box formatter was given its measurer when it was made, so it has to be handed the new one.
void TdxDocumentFormatter::OnNewMeasurementAndDrawingStrategyChanged() { FParagraphFormatter->SetMeasurer(GetMeasurer()); }
