/*
 * Drives a state machine over the characters of one paragraph: the current state cuts one box,
 * AppendBoxCore stores it, and GetNextState picks the next state from the run and character that
 * follow, until Final. Format cuts the whole paragraph; FormatEdited cuts from shortly before the
 * edited boxes until a new box coincides with an old one, then splices the result in. The states
 * keep no data of their own and share the formatter's iterator, text queue and box destination.
 * The iterator must be set before a state runs, and MeasureTextBoxes must follow the cutting.
 */
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"

#include "layout/zaDiveDizu.LayoutEngine.AutoSpace.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.CommonTypeCast.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.TextBoundary.h"

#include <algorithm>
#include <typeinfo>

namespace {

using TState = TdxCharacterFormatterState;
using TResult = TdxParagraphIteratorResult;

// Measures the queued text boxes also when a measurement fails.
class TTextMeasureBracket {
public:
  explicit TTextMeasureBracket(TdxBoxMeasurer& AMeasurer) : FMeasurer(AMeasurer) { FMeasurer.BeginTextMeasure(); }
  ~TTextMeasureBracket() { FMeasurer.EndTextMeasure(); }
  TTextMeasureBracket(const TTextMeasureBracket&) = delete;
  TTextMeasureBracket& operator=(const TTextMeasureBracket&) = delete;

private:
  TdxBoxMeasurer& FMeasurer;
};

// This pass settles only the size of a box, so its bounds sit at the origin.
TdxRect SizeBounds(const TdxBoxInfo& ABoxInfo) {
  return TdxRect::CreateSize(0, 0, ABoxInfo.Size().cx, ABoxInfo.Size().cy);
}

}  // namespace

// ---- the state base ------------------------------------------------------------

TdxParagraphCharacterIterator& TdxCharacterFormatterStateBase::GetIterator() const { return FFormatter.Iterator(); }
TdxBoxMeasurer& TdxCharacterFormatterStateBase::GetMeasurer() const { return FFormatter.Measurer(); }

void TdxCharacterFormatterStateBase::ContinueFormat() {
  auto boxInfo = std::make_unique<TdxBoxInfo>();
  // Recorded before the first Next call moves the iterator off the box's first character.
  boxInfo->SetStartPos(GetIterator().GetCurrentPosition());
  ContinueFormatByCharacter(boxInfo);
}

// The info is passed as a reference to its pointer because a deferred text box moves it into the
// queue. After AppendBox returns, ABoxInfo may therefore be null.
void TdxCharacterFormatterStateBase::ContinueFormatByCharacter(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  TdxParagraphCharacterIterator& iterator = GetIterator();
  for (;;) {
    // Next runs before any test, so the character the box starts on is taken whatever it is. This
    // gives states with the Always terminator, such as Tab, boxes of one character.
    ABoxInfo->SetIteratorResult(iterator.Next());
    if (ABoxInfo->IteratorResult() != TResult::Success) break;
    // The character that ends the box stays current, and the next state is chosen from it.
    if (IsTerminatorChar(iterator.GetCurrentChar()) || BreaksBeforeCurrentChar()) break;
    if (MaxTextLengthExceeded(*ABoxInfo)) {
      // Not being Finished, this result lets AppendBoxCore go on to a next state, which takes up
      // the rest of the word.
      ABoxInfo->SetIteratorResult(TResult::RunFinished);
      break;
    }
  }
  // End positions are inclusive. For "ab cd" cut from offset 0, the scan stops on the space at
  // offset 2 and the box ends at offset 1.
  ABoxInfo->SetEndPos(iterator.GetPreviousPosition());
  AppendBox(ABoxInfo);
}

void TdxCharacterFormatterStateBase::AppendBoxCore(std::unique_ptr<TdxBox> ABox, TMeasure AMeasure,
                                                   std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  if (AMeasure == TMeasure::Now) MeasureBoxContent(*ABoxInfo);
  // Read here because the deferred branch below moves the info away.
  const bool finished = ABoxInfo->IteratorResult() == TResult::Finished;
  ABox->SetStartPos(ABoxInfo->StartPos());
  ABox->SetEndPos(ABoxInfo->EndPos());
  // The box is added before the next state is chosen, since GetNextState may itself add the
  // closing mark, which has to come after it.
  TdxBox* box = FFormatter.AddBox(std::move(ABox));
  if (AMeasure == TMeasure::Deferred)
    FFormatter.AddTextBoxToQueue(box, std::move(ABoxInfo));
  else
    box->SetBounds(SizeBounds(*ABoxInfo));
  // A paragraph whose last visible run is not its mark ends with its last box.
  if (finished && !dynamic_cast<const TdxParagraphRun*>(GetIterator().GetCurrentRun())) {
    FFormatter.ChangeState(TState::Final);
    return;
  }
  SwitchToNextState();
}

void TdxCharacterFormatterStateBase::SwitchToNextState() { FFormatter.ChangeState(GetNextState()); }

// More than a lookup: on the paragraph's or section's closing mark it also adds the mark's box, so
// it must be called once per step. Special kinds of run decide the state before the character is
// looked at.
TdxCharacterFormatterState TdxCharacterFormatterStateBase::GetNextState() {
  TdxParagraphCharacterIterator& iterator = GetIterator();
  const TdxTextRunBase* run = iterator.GetCurrentRun();
  // A plain text run, nearly every run, is none of the kinds below: its exact type answers first.
  if (!run || typeid(*run) != typeid(TdxTextRun)) {
    if (dynamic_cast<const TdxInlinePictureRun*>(run) || dynamic_cast<const TdxInlineCustomObjectRun*>(run))
      return TState::InlineObject;
    if (dynamic_cast<const TdxSeparatorTextRun*>(run)) return TState::Separator;
    if (dynamic_cast<const TdxFloatingObjectAnchorRun*>(run)) return TState::FloatingObject;
    if (dynamic_cast<const TdxLayoutDependentTextRun*>(run)) return TState::LayoutDependentText;
  }
  const char16_t ch = iterator.GetCurrentChar();
  const bool inCell = iterator.Paragraph().IsInCell();
  switch (ch) {
    case TdxCharacters::TabMark:
      return TState::Tab;
    case TdxCharacters::LineBreak:
      return TState::LineBreak;
    case TdxCharacters::PageBreak:
      // In a table cell a page or column break is cut like a space. The Spaces state takes the
      // break as its first character and then any spaces after it, so a break followed by two
      // spaces gives one box of three characters.
      return inCell ? TState::Spaces : TState::PageBreak;
    case TdxCharacters::ColumnBreak:
      return inCell ? TState::Spaces : TState::ColumnBreak;
    case TdxCharacters::ParagraphMark:
    case TdxCharacters::SectionMark:
      // A mark character outside a paragraph run is ordinary text and does not end the paragraph.
      if (!dynamic_cast<const TdxParagraphRun*>(run)) return TState::Text;
      if (ch == TdxCharacters::ParagraphMark)
        FinishParagraph();
      else
        FinishSection();
      return TState::Final;
    default:
      break;
  }
  if (TdxCharacters::IsSpace(ch)) return TState::Spaces;
  // The formatter still holds the state that cut the previous box, because ChangeState runs only
  // after this method returns. For "---", the first dash is cut by FirstDash, whose GetDashState
  // then answers Dash, and that state takes the remaining two together.
  if (TdxCharacters::IsDash(ch)) return FFormatter.State().GetDashState();
  return TState::Text;
}

void TdxCharacterFormatterStateBase::FinishParagraph() {
  // The mark is a single character, so the info starts and ends at the same position.
  TdxBoxInfo boxInfo(GetIterator().GetCurrentPosition(), GetIterator().GetCurrentPosition());
  GetMeasurer().MeasureParagraphMark(boxInfo);
  auto box = std::make_unique<TdxParagraphMarkBox>();
  box->SetStartPos(boxInfo.StartPos());
  box->SetBounds(SizeBounds(boxInfo));
  FFormatter.AddBox(std::move(box));
}

void TdxCharacterFormatterStateBase::FinishSection() {
  TdxBoxInfo boxInfo(GetIterator().GetCurrentPosition(), GetIterator().GetCurrentPosition());
  GetMeasurer().MeasureSectionMark(boxInfo);
  auto box = std::make_unique<TdxSectionMarkBox>();
  box->SetStartPos(boxInfo.StartPos());
  box->SetEndPos(boxInfo.EndPos());
  box->SetBounds(SizeBounds(boxInfo));
  FFormatter.AddBox(std::move(box));
}

// ---- the states ------------------------------------------------------------------

void TdxCharacterFormatterSpacesState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(TdxParagraphCharacterFormatter::GetSpaceBoxTemplate(*ABoxInfo), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterSpacesState::MeasureBoxContent(TdxBoxInfo& ABoxInfo) { GetMeasurer().MeasureSpaces(ABoxInfo); }

void TdxCharacterFormatterTabState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxTabSpaceBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterTabState::MeasureBoxContent(TdxBoxInfo& ABoxInfo) { GetMeasurer().MeasureTab(ABoxInfo); }

template <TdxCharacterFormatterState AType, uint32_t ATerminators>
void TdxCharacterFormatterDashStateOf<AType, ATerminators>::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  // The base class depends on the template parameters, so its members are found only through
  // this-> or a qualified name.
  this->AppendBoxCore(std::make_unique<TdxTextBox>(), TdxCharacterFormatterStateBase::TMeasure::Deferred, ABoxInfo);
}

void TdxCharacterFormatterSeparatorState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxSeparatorBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterSeparatorState::MeasureBoxContent(TdxBoxInfo& ABoxInfo) {
  GetMeasurer().MeasureText(ABoxInfo);
}

void TdxCharacterFormatterLineBreak::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxLineBreakBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterLineBreak::MeasureBoxContent(TdxBoxInfo& ABoxInfo) {
  GetMeasurer().MeasureLineBreakMark(ABoxInfo);
}

void TdxCharacterFormatterPageBreak::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxPageBreakBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterPageBreak::MeasureBoxContent(TdxBoxInfo& ABoxInfo) {
  GetMeasurer().MeasurePageBreakMark(ABoxInfo);
}

void TdxCharacterFormatterColumnBreak::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxColumnBreakBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterColumnBreak::MeasureBoxContent(TdxBoxInfo& ABoxInfo) {
  GetMeasurer().MeasureColumnBreakMark(ABoxInfo);
}

bool TdxCharacterFormatterTextState::MaxTextLengthExceeded(const TdxBoxInfo& ABoxInfo) const {
  // Both offsets belong to the same run, as a box ends where its run does. From offset 0, the scan
  // goes on at offset 3000 and is cut at 3001, with the box ending on the position before.
  return GetIterator().Offset() - ABoxInfo.StartPos().Offset() > MaxTextLength;
}

// Also where an auto-space gap may go, which the measurer adds at a box's end.
bool TdxCharacterFormatterTextState::BreaksBeforeCurrentChar() const {
  return CutsBetween(GetIterator().GetPreviousChar(), GetIterator().GetCurrentChar());
}

bool TdxCharacterFormatterTextState::CutsBetween(char16_t APrevious, char16_t ACurrent) {
  return TdxLineBreaks::BreaksBetween(APrevious, ACurrent) || TdxAutoSpace::MayGoBetween(APrevious, ACurrent);
}

void TdxCharacterFormatterTextState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  std::unique_ptr<TdxBox> box;
  // The run has to be looked up before AppendBoxCore, which moves the info into the measuring
  // queue.
  if (CastUnlessCommon<const TdxSpecialTextRun, TdxTextRun>(ABoxInfo->GetRun(FFormatter.PieceTable())))
    box = std::make_unique<TdxSpecialTextBox>();
  else
    box = std::make_unique<TdxTextBox>();
  AppendBoxCore(std::move(box), TMeasure::Deferred, ABoxInfo);
}

void TdxCharacterFormatterInlineObjectState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  AppendBoxCore(std::make_unique<TdxInlinePictureBox>(), TMeasure::Now, ABoxInfo);
}
void TdxCharacterFormatterInlineObjectState::MeasureBoxContent(TdxBoxInfo& ABoxInfo) {
  GetMeasurer().MeasureText(ABoxInfo);
}

void TdxCharacterFormatterLayoutDependentTextState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  // With Never the info is not measured at all, and its initial size becomes the bounds.
  AppendBoxCore(std::make_unique<TdxLayoutDependentTextBox>(), TMeasure::Never, ABoxInfo);
}

void TdxCharacterFormatterFloatingObjectState::AppendBox(std::unique_ptr<TdxBoxInfo>& ABoxInfo) {
  // Measuring this state only sets an empty size, so the anchor takes no room in the line.
  AppendBoxCore(std::make_unique<TdxFloatingObjectAnchorBox>(), TMeasure::Now, ABoxInfo);
}

// ---- the formatter ---------------------------------------------------------------

TdxParagraphCharacterFormatter::TdxParagraphCharacterFormatter(TdxSimplePieceTable& APieceTable,
                                                               TdxBoxMeasurer& AMeasurer)
    : FPieceTable(&APieceTable), FMeasurer(&AMeasurer) {
  // Each state keeps a reference to this formatter, which is why the formatter cannot be copied.
  // The states are created once and serve every paragraph.
  CreateStates();
}

TdxParagraphCharacterFormatter::~TdxParagraphCharacterFormatter() = default;

template <class... TStates>
void TdxParagraphCharacterFormatter::AddStates() {
  (AddState(std::make_unique<TStates>(*this)), ...);
}

void TdxParagraphCharacterFormatter::AddState(std::unique_ptr<TdxCharacterFormatterStateBase> AState) {
  // The enum value is the slot in FStates, and ChangeState reads the slot without a check. A new
  // state needs an enum value, a larger TdxCharacterFormatterStateCount and an entry in
  // CreateStates.
  const size_t index = static_cast<size_t>(AState->GetType());
  FStates[index] = std::move(AState);
}

void TdxParagraphCharacterFormatter::CreateStates() {
  AddStates<TdxCharacterFormatterStartState, TdxCharacterFormatterSpacesState, TdxCharacterFormatterTabState,
            TdxCharacterFormatterFirstDashState, TdxCharacterFormatterDashState, TdxCharacterFormatterSeparatorState,
            TdxCharacterFormatterLineBreak, TdxCharacterFormatterPageBreak, TdxCharacterFormatterColumnBreak,
            TdxCharacterFormatterTextState, TdxCharacterFormatterInlineObjectState,
            TdxCharacterFormatterLayoutDependentTextState, TdxCharacterFormatterFloatingObjectState,
            TdxCharacterFormatterFinalState>();
}

TdxBox* TdxParagraphCharacterFormatter::AddBox(std::unique_ptr<TdxBox> ABox) {
  // The reference taken owns the box now.
  TdxBox* box = ABox.release();
  // While FormatEdited runs, the old boxes must stay in the collection for comparison, so new ones
  // are gathered apart.
  if (FCutBoxes)
    FCutBoxes->emplace_back(box);
  else
    BoxCollection().Add(box);
  return box;
}

TdxParagraphBoxCollection& TdxParagraphCharacterFormatter::BoxCollection() const {
  // Depends on FIterator, so it can be used only after a paragraph has been handed over.
  return TdxParagraphBoxCollection::Of(FIterator->Paragraph());
}

std::unique_ptr<TdxBox> TdxParagraphCharacterFormatter::GetSpaceBoxTemplate(const TdxBoxInfo& ABoxInfo) {
  // Ends are inclusive, so equal positions mean one character.
  if (ABoxInfo.StartPos() == ABoxInfo.EndPos()) return std::make_unique<TdxSingleSpaceBox>();
  return std::make_unique<TdxSpaceBoxa>();
}

void TdxParagraphCharacterFormatter::Format(std::unique_ptr<TdxParagraphCharacterIterator> AIterator) {
  FormatParagraph(std::move(AIterator));
  MeasureTextBoxes();
  BoxCollection().RememberCutParagraph();
}

// ---- cutting edited boxes again ----

namespace {

// How far the restart may step back over dashes, whose state depends on the box before.
constexpr int32_t MaxRestartStepsBack = 16;

}  // namespace

// Re-cuts the smallest stretch it can. With ten boxes and boxes 4 to 5 edited, cutting usually
// restarts at box 3. If old box 6 is met again, boxes 3 to 5 are replaced; if no old box is met,
// everything from box 3 on is.
void TdxParagraphCharacterFormatter::FormatEdited(std::unique_ptr<TdxParagraphCharacterIterator> AIterator) {
  TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(AIterator->Paragraph());
  // Reformatted runs are marked first, and only then is the restart read from the edited range. A
  // result of -1 from either step leads to a full Format.
  const int32_t restart = MarkReformattedRunsEdited(AIterator->Paragraph(), boxes) ? EditedRestartIndex(boxes) : -1;
  if (restart < 0) {
    Format(std::move(AIterator));
    return;
  }
  FIterator = std::move(AIterator);
  // From the first box the iterator starts at the paragraph's start, before text inserted there.
  if (restart > 0) FIterator->SetPosition(boxes.GetItem(restart)->GetStartPos());
  std::vector<TdxReference<TdxBox>> cut;
  // Points at a local vector, so it must be reset on every way out, including the exception path.
  FCutBoxes = &cut;
  int32_t met = boxes.GetCount();
  try {
    met = CutUntilOldBoxMet(boxes, boxes.EditedLast() + 1);
    MeasureTextBoxes();
  } catch (...) {
    FCutBoxes = nullptr;
    // The collection still holds boxes from before the edit, so they are invalidated before the
    // exception is passed on.
    boxes.InvalidateBoxes();
    throw;
  }
  FCutBoxes = nullptr;
  // BeginParagraph is not called on this path, so the list number is brought up to date here, or
  // removed if the paragraph has left its list.
  if (FIterator->Paragraph().IsInList())
    FormatNumberingListBoxes();
  else
    boxes.SetNumberingListBox(nullptr);
  boxes.ReplaceEdited(restart, met - restart, std::move(cut));
  boxes.RememberCutParagraph();
}

// A reformatted run no longer in the paragraph was joined to another, whose boxes are
// then not known: false.
bool TdxParagraphCharacterFormatter::MarkReformattedRunsEdited(const TdxSimpleParagraph& AParagraph,
                                                               TdxParagraphBoxCollection& ABoxes) const {
  const TdxTextRunCollection& runs = *FPieceTable->GetRuns();
  const int32_t first = AParagraph.GetFirstRunIndex();
  // Runs are matched by identity, not by content. The first one not found among the paragraph's
  // runs ends the search.
  for (const TdxRunBase* run : ABoxes.ReformattedRuns()) {
    int32_t index = first;
    while (index <= AParagraph.GetLastRunIndex() && runs.GetItem(index) != run) ++index;
    if (index > AParagraph.GetLastRunIndex()) return false;
    // The index passed is relative to the paragraph: with runs 10 to 14, a match at 12 marks run
    // 2.
    ABoxes.MarkRunEdited(index - first);
  }
  return true;
}

int32_t TdxParagraphCharacterFormatter::EditedRestartIndex(TdxParagraphBoxCollection& ABoxes) const {
  if (ABoxes.EditedFirst() < 0) return -1;
  // Starts one box early, because an edit at the start of a box can change where the box before it
  // ends, as when letters are typed right after a word.
  int32_t index = std::max(ABoxes.EditedFirst() - 1, 0);
  for (int32_t step = 0; index > 0; ++step, --index) {
    // Cutting restarts from the Start state, which treats a dash as the first one. If the previous
    // box ends with a dash, that would be wrong, so the restart moves back past it.
    const TdxFormatterPosition end = ABoxes.GetItem(index - 1)->GetEndPos();
    if (!TdxCharacters::IsDash(FPieceTable->GetRunCharacter(end.RunIndex(), end.Offset()))) return index;
    // From index 20, sixteen dash boxes (19 down to 4) are stepped over. If box 3 ends with a dash
    // too, the whole paragraph is cut instead.
    if (step == MaxRestartStepsBack) return -1;
  }
  return 0;
}

// Both box sequences are in text order, so the index into the old boxes only moves forward and is
// never reset.
int32_t TdxParagraphCharacterFormatter::CutUntilOldBoxMet(const TdxParagraphBoxCollection& ABoxes, int32_t AFirstOld) {
  const int32_t count = ABoxes.GetCount();
  int32_t old = AFirstOld;
  ChangeState(TdxCharacterFormatterState::Start);
  while (!FState->GetFormattingComplete()) {
    // One step may add no box (Start before a word), one, or two when the last word is followed by
    // the closing mark, so all boxes added by the step are checked.
    const size_t before = FCutBoxes->size();
    FState->ContinueFormat();
    for (size_t i = before; i < FCutBoxes->size(); ++i) {
      const TdxBox& box = *(*FCutBoxes)[i];
      while (old < count && ABoxes.GetItem(old)->GetStartPos() < box.GetStartPos()) ++old;
      if (old < count && IsSameBox(*ABoxes.GetItem(old), box)) {
        // The matching box stays in the collection as the old one. Its new copy, and anything cut
        // after it, would otherwise appear twice.
        DropCutBoxesFrom(i);
        return old;
      }
    }
  }
  return count;
}

bool TdxParagraphCharacterFormatter::IsSameBox(const TdxBox& AOld, const TdxBox& ACut) const {
  if (typeid(AOld) != typeid(ACut) || AOld.GetStartPos() != ACut.GetStartPos() || AOld.GetEndPos() != ACut.GetEndPos())
    return false;
  // FirstDash and Dash both produce a TdxTextBox, so equal types and positions do not show which
  // state cut it, and a dash after it could be cut differently. Such a box is not accepted, and
  // the search goes on to a later one.
  const TdxFormatterPosition start = ACut.GetStartPos();
  return !TdxCharacters::IsDash(FPieceTable->GetRunCharacter(start.RunIndex(), start.Offset()));
}

void TdxParagraphCharacterFormatter::DropCutBoxesFrom(size_t AIndex) {
  const auto dropped = [&](const TdxBox* ABox) {
    return std::any_of(FCutBoxes->begin() + static_cast<std::ptrdiff_t>(AIndex), FCutBoxes->end(),
                       [&](const TdxReference<TdxBox>& ACut) { return ACut.Get() == ABox; });
  };
  // The queue holds plain pointers, so entries for dropped boxes must go before the resize
  // releases those boxes. Queue and cut list share one order, so checking from the back until a
  // kept box is enough.
  while (!FTextBoxes.empty() && dropped(FTextBoxes.back())) {
    FTextBoxes.pop_back();
    FTextBoxInfos.pop_back();
  }
  FCutBoxes->resize(AIndex);
}

bool TdxParagraphCharacterFormatter::FormatParagraph(std::unique_ptr<TdxParagraphCharacterIterator> AIterator) {
  // Set first, since both BeginParagraph and the states reach the paragraph through it. Text boxes
  // are only queued here and get their bounds in MeasureTextBoxes.
  FIterator = std::move(AIterator);
  BeginParagraph(true, false);
  ChangeState(TdxCharacterFormatterState::Start);
  while (!FState->GetFormattingComplete()) FState->ContinueFormat();
  return true;
}

void TdxParagraphCharacterFormatter::BeginParagraph(bool, bool) {
  BoxCollection().Clear();
  if (FIterator->Paragraph().IsInList()) FormatNumberingListBoxes();
}

void TdxParagraphCharacterFormatter::FormatNumberingListBoxes() {
  const auto* paragraph = dynamic_cast<const TdxParagraph*>(&FIterator->Paragraph());
  const TdxFontInfo* font = paragraph ? paragraph->GetNumerationFontInfo() : nullptr;
  // Without a numeration font, or for a paragraph that is not a TdxParagraph, no number box is
  // made.
  if (!font) return;
  const TdxFormatterPosition position(paragraph->GetFirstRunIndex(), 0, 0);
  const TdxString text = paragraph->GetNumberingListText();
  const TdxSize size = FMeasurer->MeasureText(text, *font);
  const TdxString separator = paragraph->GetListLevelSeparator();
  // Only the first character of the separator counts. An empty one is passed as a null character,
  // which selects the box without a separator.
  TdxNumberingListBox* box = CreateNumberingListBox(separator.empty() ? u'\0' : separator[0], position);
  box->SetNumberingListText(text);
  box->SetStartPos(position);
  box->SetEndPos(position);
  const TdxRect bounds = TdxRect::CreateSize(0, 0, size.cx, size.cy);
  box->SetInitialBounds(bounds);
  box->SetBounds(bounds);
}

TdxNumberingListBox* TdxParagraphCharacterFormatter::CreateNumberingListBox(char16_t ASeparatorChar,
                                                                            const TdxFormatterPosition& APosition) {
  TdxParagraphBoxCollection& boxes = BoxCollection();
  if (ASeparatorChar == u'\0') {
    auto box = std::make_unique<TdxNumberingListBox>();
    // The collection takes the box before the unique_ptr lets go of it; the pointer returned
    // serves the caller to fill in text and bounds.
    boxes.SetNumberingListBox(box.get());
    return box.release();
  }
  auto box = std::make_unique<TdxNumberingListBoxWithSeparator>();
  // This local reference keeps the separator alive until the number box has taken it.
  const TdxReference<TdxBox> separator = CreateSeparatorBox(ASeparatorChar, APosition);
  box->SetSeparatorBox(separator.Get());
  boxes.SetNumberingListBox(box.get());
  return box.release();
}

TdxReference<TdxBox> TdxParagraphCharacterFormatter::CreateSeparatorBox(char16_t ASeparator,
                                                                        const TdxFormatterPosition& APosition) {
  // A tab's width comes from the tab stops.
  if (ASeparator == TdxCharacters::TabMark) {
    TdxReference<TdxBox> tab(std::make_unique<TdxTabSpaceBox>().release());
    tab->SetStartPos(APosition);
    return tab;
  }
  // Every separator other than a tab is boxed and measured as a single space, whatever its
  // character.
  TdxBoxInfo boxInfo(APosition, APosition);
  FMeasurer->MeasureSingleSpace(boxInfo);
  TdxReference<TdxBox> space(std::make_unique<TdxSingleSpaceBox>().release());
  space->SetStartPos(APosition);
  space->SetBounds(SizeBounds(boxInfo));
  return space;
}

void TdxParagraphCharacterFormatter::AddTextBoxToQueue(TdxBox* ABox, std::unique_ptr<TdxBoxInfo> ABoxInfo) {
  // The two lists are parallel: entry i of one belongs to entry i of the other, so they must grow,
  // shrink and be cleared together.
  FTextBoxes.push_back(ABox);
  FTextBoxInfos.push_back(std::move(ABoxInfo));
}

void TdxParagraphCharacterFormatter::MeasureTextBoxes() {
  {
    TTextMeasureBracket bracket(*FMeasurer);
    for (const std::unique_ptr<TdxBoxInfo>& boxInfo : FTextBoxInfos) FMeasurer->MeasureText(*boxInfo);
  }
  // Sizes are read only after the bracket has closed, because measuring counts as done once
  // EndTextMeasure has run.
  for (size_t i = 0; i < FTextBoxes.size(); ++i) FTextBoxes[i]->SetBounds(SizeBounds(*FTextBoxInfos[i]));
  // The formatter is reused, so leftovers would be measured again with the next paragraph, through
  // pointers to boxes that may be gone.
  FTextBoxes.clear();
  FTextBoxInfos.clear();
}
