/*
 * Finds where the caret stands in the laid-out document and how large it is drawn. The selection
 * yields a log position, Update turns it into page, row, box and character through a layout
 * position, and CalculateCaretBounds makes a rectangle from these. A second layout position may
 * supply the height from the text before the caret. Since a background worker replaces pages
 * meanwhile, the page found is remembered by index and serial and checked at the next Update. The
 * same classes choose the run whose formatting new text takes, and the carets draw the resulting
 * bounds.
 */
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Canvas.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

using TLevel = TdxDocumentLayoutDetailsLevel;

namespace {

// Rectangles that do not overlap give a default rectangle instead of one with negative size. Those
// that only touch keep a zero-width result: right edge 10 against left edge 10 yields left 10 and
// right 10.
TdxRect Intersect(const TdxRect& A, const TdxRect& B) {
  const TdxRect result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                       std::min(A.Bottom, B.Bottom)};
  return result.Right < result.Left || result.Bottom < result.Top ? TdxRect() : result;
}

// Top and height stay those of ARect, so the caller picks the vertical extent with the rectangle
// and the horizontal place with ALeft.
TdxRect WithWidth(const TdxRect& ARect, int32_t ALeft, int32_t AWidth) {
  return TdxRect::CreateSize(ALeft, ARect.Top, AWidth, ARect.Height());
}

// The character's tight bounds clipped to its row; both are page coordinates once the
// page's final formatting has placed the boxes on the row's baseline.
TdxRect CharacterBoundsInRow(const TdxDocumentLayoutPosition& APosition) {
  return Intersect(APosition.Character()->TightBounds(), APosition.Row()->Bounds());
}

// The cast also accepts classes derived from TdxTextRun; other kinds of run answer false.
bool IsTextRun(const TdxRunBase& ARun) { return dynamic_cast<const TdxTextRun*>(&ARun) != nullptr; }

}  // namespace

// ---- TdxCaretDocumentLayoutPosition ---------------------------------------------

TdxCaretDocumentLayoutPosition::TdxCaretDocumentLayoutPosition(TzaDiveDizuView& AView)
    : TdxDocumentLayoutPosition(&AView.DocumentLayout(), AView.DocumentModel().GetPieceTable(), 0), FView(AView) {}

// The caret works in whichever story is active, so this asks the model each time and need not
// agree with the piece table given to the base constructor.
TdxCustomPieceTable* TdxCaretDocumentLayoutPosition::GetPieceTable() const {
  return FView.DocumentModel().GetActivePieceTable();
}

// Only the log position is carried over. The clone has no layout elements until it is updated
// itself.
std::unique_ptr<TdxDocumentLayoutPosition> TdxCaretDocumentLayoutPosition::CreateEmptyClone() const {
  auto result = std::make_unique<TdxCaretDocumentLayoutPosition>(FView);
  result->SetLogPosition(GetLogPosition());
  return result;
}

// Layout is requested as far as the selection needs it, since the caret in the main text follows
// the selection.
void TdxCaretDocumentLayoutPosition::EnsureFormattingComplete() { FView.EnsureFormattingCompleteForSelection(); }

void TdxCaretDocumentLayoutPosition::EnsurePageSecondaryFormattingComplete(TdxPage& APage) {
  FView.EnsurePageSecondaryFormattingComplete(APage);
}

// Each hold needs its ReleaseLayout, or the view's formatting stays suspended.
void TdxCaretDocumentLayoutPosition::HoldLayout() { FView.SuspendFormatting(); }

void TdxCaretDocumentLayoutPosition::ReleaseLayout() { FView.ResumeFormatting(); }

// ---- TdxCaretPosition -----------------------------------------------------------

TdxCaretPosition::TdxCaretPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex)
    : FView(AView), FPreferredPageIndex(APreferredPageIndex) {}

TdxCaretPosition::~TdxCaretPosition() = default;

TdxPieceTable& TdxCaretPosition::ActivePieceTable() const { return *FView.DocumentModel().GetActivePieceTable(); }

std::unique_ptr<TdxDocumentLayoutPosition> TdxCaretPosition::CreateCaretDocumentLayoutPosition() const {
  return std::make_unique<TdxCaretDocumentLayoutPosition>(FView);
}

// Turns a selection end into the position of the character the caret is measured at. A backward
// selection from 20 to 5 with a left offset of 2 gives 7, or 8 when the previous box is used.
// Forward and empty selections subtract the right offset and stop at 0. The direction is taken
// from the real start and end even when AValue is the virtual end.
int32_t TdxCaretPosition::ActualLogPosition(int32_t AValue) const {
  const TdxSelection& selection = *FView.DocumentModel().GetSelection();
  const TdxSelectionItem& item = *selection.GetActiveSelection();
  const int32_t result = selection.GetEnd() < selection.GetStart()
                             ? AValue + item.LeftOffset() + (selection.GetUsePreviousBoxBounds() ? 1 : 0)
                             : std::max(0, AValue - item.RightOffset());
  // The offsets can carry a position past the story, so the result is capped at its last log
  // position.
  return std::min(result, selection.PieceTable()->GetDocumentEndLogPosition());
}

int32_t TdxCaretPosition::GetLogPosition() const {
  return ActualLogPosition(FView.DocumentModel().GetSelection()->GetEnd());
}

// Update places the caret by this virtual end, while GetLogPosition, based on the real end, is
// what new drag carets start from.
int32_t TdxCaretPosition::GetVirtualLogPosition() const {
  return ActualLogPosition(FView.DocumentModel().GetSelection()->GetVirtualEnd());
}

bool TdxCaretPosition::GetUsePreviousBoxBounds() const {
  return FView.DocumentModel().GetSelection()->GetUsePreviousBoxBounds();
}

TdxDocumentLayoutPosition& TdxCaretPosition::LayoutPosition() const {
  EnsurePosition();
  return *FPosition;
}

// Creation waits for first use because the creator is virtual and cannot reach a derived class
// from the base constructor. Without a bounds position of its own, the caret measures its height
// at FPosition itself, so the raw pointer must be set along with it.
void TdxCaretPosition::EnsurePosition() const {
  if (FPosition) return;
  FPosition = CreateCaretDocumentLayoutPosition();
  if (!FOwnCaretBoundsPosition) FCaretBoundsPosition = FPosition.get();
}

// Keeps the layout position object but drops what was found through it. The separate bounds
// position and the page view info go too, as they refer to the same layout; the next Update finds
// them again.
void TdxCaretPosition::Invalidate() {
  if (FPosition) FPosition->Invalidate();
  ResetCaretBoundsPosition();
  FPageViewInfo = nullptr;
}

namespace {

// A null position fails both casts and is passed over, as is a main-text position, which has no
// preferred page.
void PassPreferredPageIndex(TdxDocumentLayoutPosition* APosition, int32_t AValue) {
  if (auto* headerFooter = dynamic_cast<TdxHeaderFooterDocumentLayoutPosition*>(APosition))
    headerFooter->SetPreferredPageIndex(AValue);
  else if (auto* textBox = dynamic_cast<TdxTextBoxDocumentLayoutPosition*>(APosition))
    textBox->SetPreferredPageIndex(AValue);
}

}  // namespace

void TdxCaretPosition::SetPreferredPageIndex(int32_t AValue) {
  FPreferredPageIndex = AValue;
  PassPreferredPageIndex(FPosition.get(), AValue);
  // The bounds position often is FPosition itself; only a separate one needs the page passed on
  // again.
  if (FCaretBoundsPosition != FPosition.get()) PassPreferredPageIndex(FCaretBoundsPosition, AValue);
}

// The owned position is destroyed here, so the raw pointer is aimed back at FPosition at once; it
// becomes null if that does not exist yet.
void TdxCaretPosition::ResetCaretBoundsPosition() {
  FOwnCaretBoundsPosition.reset();
  FCaretBoundsPosition = FPosition.get();
}

void TdxCaretPosition::SetCaretBoundsPosition(std::unique_ptr<TdxDocumentLayoutPosition> AValue) {
  FOwnCaretBoundsPosition = std::move(AValue);
  // AValue is empty after the move, so the pointer has to come from the owning member.
  FCaretBoundsPosition = FOwnCaretBoundsPosition.get();
}

void TdxCaretPosition::InvalidateIfPageChangedSince() {
  if (!FPosition->IsValid(TLevel::Page)) return;
  const TdxPageCollection& pages = FView.GetDocumentLayout().Pages();
  // The background layout adds and replaces pages meanwhile.
  FView.SuspendFormatting();
  // The page now at the remembered index is compared by serial, so a new page at the same index is
  // not taken for the old one. Serial 0 means no page was remembered; testing it first also keeps
  // an index of -1 from reaching GetItem.
  const bool kept = FTakenPageSerial != 0 && FTakenPageIndex < pages.GetCount() &&
                    pages.GetItem(FTakenPageIndex)->Serial() == FTakenPageSerial;
  FView.ResumeFormatting();
  if (!kept) {
    Invalidate();
    InvalidatePageViewInfo();
  } else if (!FTakenOnFinishedPage && FPosition->Page()->SecondaryFormattingComplete()) {
    // The page is the same, but its final formatting has since placed the boxes. Bounds taken
    // before that are stale, so the position is sought again.
    Invalidate();
  }
}

// Runs with formatting suspended, since it reads a page the worker could change. Without a page it
// stores index -1 and serial 0, which the next check treats as not kept.
void TdxCaretPosition::RememberTakenPage() {
  const TdxPage* page = FPosition->IsValid(TLevel::Page) ? FPosition->Page() : nullptr;
  FTakenOnFinishedPage = page && page->SecondaryFormattingComplete();
  FTakenPageIndex = page ? page->PageIndex() : -1;
  FTakenPageSerial = page && FTakenPageIndex >= 0 ? page->Serial() : 0;
}

// The order matters: a stale page is dropped before the search, and the model position is set
// before UpdateCaretBoundsPosition reads it. The result is true only if the requested layout was
// found and its page has a view info, so a caret on a page without one counts as not updated.
bool TdxCaretPosition::Update(TLevel ADetailsLevel) {
  EnsurePosition();
  InvalidateIfPageChangedSince();
  const int32_t logPosition = GetVirtualLogPosition();
  FPosition->SetLogPosition(logPosition);
  UpdateModelPosition(std::min(logPosition, ActivePieceTable().GetDocumentEndLogPosition()));
  const bool updated = FPosition->Update(FView.GetDocumentLayout().Pages(), ADetailsLevel);
  FView.WithFormattingSuspended([this] { RememberTakenPage(); });
  if (!updated) {
    // Even when the requested detail is missing, a page that was found still gets its view info
    // looked up, though the method answers false.
    if (FPosition->IsValid(TLevel::Page)) LookupPageViewInfo();
    ResetCaretBoundsPosition();
    return false;
  }
  UpdateCaretBoundsPosition(FPosition->DetailsLevel());
  if (!FPageViewInfo) LookupPageViewInfo();
  return FPageViewInfo != nullptr;
}

// The worker adds the view infos of the pages it lays out: they are searched with it held.
void TdxCaretPosition::LookupPageViewInfo() {
  // Without a page the earlier FPageViewInfo is left as it is.
  if (const TdxPage* page = FPosition->Page())
    FView.WithFormattingSuspended([&] { FPageViewInfo = FView.LookupPageViewInfoByPage(*page); });
}

// Found again every time: an edit since the last update may have moved the runs and
// paragraphs a kept position names.
void TdxCaretPosition::UpdateModelPosition(int32_t ALogPosition) {
  FModelPosition = TdxPositionConverter::ToDocumentModelPosition(&ActivePieceTable(), ALogPosition);
}

// Looks at the character before ALogPosition, because a caret takes its formatting from the text
// to its left. For 8 it tests the run holding 7 and returns 7 if that is a text run. Otherwise it
// returns the caret's own GetLogPosition, not ALogPosition. At 0 the position tested is 0 itself.
int32_t TdxCaretPosition::FormattingLogPosition(int32_t ALogPosition) const {
  TdxPieceTable& story = ActivePieceTable();
  const int32_t before = std::max(ALogPosition - 1, 0);
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&story, before);
  return IsTextRun(*story.GetRuns()->GetItem(position.RunIndex())) ? before : GetLogPosition();
}

// Decides whether the caret's height comes from the text before it. That is needed only at the
// start of a run inside a paragraph, where formatting may change. Within a run both sides share
// their formatting, and at a paragraph's start the preceding character belongs to another
// paragraph.
void TdxCaretPosition::UpdateCaretBoundsPosition(TLevel ADetailsLevel) {
  const int32_t logPosition = FModelPosition.LogPosition();
  const TdxSimpleParagraph& paragraph = *ActivePieceTable().GetParagraphs()->GetItem(FModelPosition.ParagraphIndex());
  if (GetUsePreviousBoxBounds() || logPosition != FModelPosition.RunStartLogPosition() ||
      logPosition == paragraph.GetLogPosition()) {
    ResetCaretBoundsPosition();
    return;
  }
  const int32_t previous =
      ActivePieceTable().VisibleTextFilter()->GetPrevVisibleLogPosition(GetVirtualLogPosition(), false);
  // A negative answer means nothing visible precedes the caret, so it is measured at its own
  // position.
  if (previous < 0) {
    ResetCaretBoundsPosition();
    return;
  }
  // With runs 0 to 4 and 5 to 9 and the caret at 5, a filter answer of 5 makes 4 the target,
  // provided a text run holds it.
  const int32_t target = FormattingLogPosition(previous);
  // A separate position that already stands at the target and is still valid at this level is
  // kept, which spares another layout search.
  if (FCaretBoundsPosition != FPosition.get() && FCaretBoundsPosition->GetLogPosition() == target &&
      FCaretBoundsPosition->IsValid(ADetailsLevel))
    return;
  if (FPosition->GetLogPosition() == target) {
    ResetCaretBoundsPosition();
    return;
  }
  // The virtual creator makes the same kind of position as FPosition, so a header or text box is
  // searched in its own story. The result of Update is not needed here, as CalculateCaretBounds
  // tests the position's validity before using it.
  std::unique_ptr<TdxDocumentLayoutPosition> position = CreateCaretDocumentLayoutPosition();
  position->SetLogPosition(target);
  position->Update(FView.GetDocumentLayout().Pages(), ADetailsLevel);
  SetCaretBoundsPosition(std::move(position));
}

// Must be true before CalculateCaretBounds is called, since that follows row, box and character
// pointers untested. An anchor box counts although it has no character level.
bool TdxCaretPosition::HasCaretBounds() const {
  if (!FPosition) return false;
  return FPosition->IsValid(TLevel::Character) ||
         (FPosition->IsValid(TLevel::Box) && dynamic_cast<const TdxFloatingObjectAnchorBox*>(FPosition->Box()));
}

TdxRect TdxCaretPosition::CalculateCaretBounds() const {
  const TdxCustomDocumentModel& model = FView.DocumentModel();
  const int32_t width = model.LayoutUnitConverter().PixelsToLayoutUnits(1, model.ScreenDpiX());
  // Before an anchor the caret stands where the anchor sits on the row, as high as the row.
  if (!FPosition->IsValid(TLevel::Character))
    return WithWidth(FPosition->Row()->Bounds(), FPosition->Box()->Bounds().Left, width);
  // Outside the anchor case, the character at the caret gives the default height and place.
  const TdxRect own = CharacterBoundsInRow(*FPosition);
  // With the previous box in use, FPosition names the character before the caret, so the caret
  // stands at its right edge.
  if (GetUsePreviousBoxBounds()) return WithWidth(own, own.Right, width);
  const TdxDocumentLayoutPosition& bounds = *FCaretBoundsPosition;
  // The separate position counts only if it found a character on the same row. At a line break the
  // preceding character sits one row up, and its top would draw the caret there.
  if (&bounds == FPosition.get() || !bounds.IsValid(TLevel::Character) || bounds.Row() != FPosition->Row())
    return WithWidth(own, own.Left, width);
  // Vertical extent comes from the preceding character and the left edge from the one at the
  // caret. If the former has top 100 and height 30 and the latter starts at 240, the caret stands
  // at 240 with top 100 and height 30.
  return WithWidth(CharacterBoundsInRow(bounds), FPosition->Character()->Bounds().Left, width);
}

// FPosition must be valid down to the row, as it is followed without a test.
TdxRect TdxCaretPosition::GetRowBoundsRelativeToPage() const { return FPosition->Row()->Bounds(); }

// Handles a forward, non-empty selection that ends exactly where a row begins, so that the caret
// can be shown after the selected text rather than before the next row's first character. False
// means either that this case does not apply or that the new Update failed.
bool TdxCaretPosition::UpdatePositionTrySetUsePreviousBoxBounds(TLevel ADetailsLevel) {
  TdxSelection& selection = *FView.DocumentModel().GetSelection();
  if (selection.GetUsePreviousBoxBounds() || selection.GetLength() == 0 || selection.GetEnd() < selection.GetStart())
    return false;
  if (!FPosition || !FPosition->IsValid(TLevel::Row) || !FPosition->Row()) return false;
  const TdxDocumentModelPosition rowStart = FPosition->Row()->GetFirstPosition(ActivePieceTable());
  if (rowStart.LogPosition() != FPosition->GetLogPosition()) return false;
  // The flag lives in the selection, not in this object, and stays set even if the Update below
  // fails. What was found without it is invalidated first, because the flag changes how positions
  // and bounds are worked out.
  selection.SetUsePreviousBoxBounds(true);
  Invalidate();
  return Update(ADetailsLevel);
}

// Takes the caret's present position as its start; afterwards the drag caret keeps a log position
// of its own.
std::unique_ptr<TdxDragCaretPosition> TdxCaretPosition::CreateDragCaretPosition() const {
  auto result = std::make_unique<TdxDragCaretPosition>(FView, FPreferredPageIndex);
  result->SetLogPosition(GetLogPosition());
  return result;
}

std::unique_ptr<TdxCaretPosition> TdxCaretPosition::CreateExplicitCaretPosition(int32_t ALogPosition) const {
  return std::make_unique<TdxExplicitCaretPosition>(FView, ALogPosition, FPreferredPageIndex);
}

// ---- input position -------------------------------------------------------------

const TdxTextRunBase& TdxCaretPosition::InputRun(int32_t ALogPosition) const {
  TdxPieceTable& story = ActivePieceTable();
  // The run is looked up at the position FormattingLogPosition picks, usually one before the
  // caret, so typing at the end of a bold word continues in bold.
  const TdxDocumentModelPosition position =
      TdxPositionConverter::ToDocumentModelPosition(&story, FormattingLogPosition(ALogPosition));
  const int32_t runIndex = position.RunIndex();
  const IdxVisibleTextFilter& filter = *story.VisibleTextFilter();
  const TdxTextRunCollection& runs = *story.GetRuns();
  // Typing after a field continues with the field's formatting, not its result mark's.
  if (dynamic_cast<const TdxFieldResultEndRun*>(runs.GetItem(runIndex)))
    if (const TdxField* field = story.FindFieldByRunIndex(runIndex)) return *runs.GetItem(field->GetFirstRunIndex());
  if (filter.IsRunVisible(runIndex)) return *runs.GetItem(runIndex);
  // A hidden run must not pass its formatting to typed text. The nearest visible run before it is
  // taken if it is a text run, then the next visible run of any kind.
  const int32_t previous = filter.GetPrevVisibleRunIndex(runIndex);
  if (previous >= 0 && IsTextRun(*runs.GetItem(previous))) return *runs.GetItem(previous);
  const int32_t next = filter.GetNextVisibleRunIndex(runIndex);
  // The filter's answer may lie outside the collection; the hidden run itself then serves, so a
  // run is returned in each case.
  return *runs.GetItem(next >= 0 && next < runs.GetCount() ? next : runIndex);
}

std::unique_ptr<TdxInputPosition> TdxCaretPosition::CreateInputPosition(int32_t ALogPosition) const {
  TdxPieceTable& story = ActivePieceTable();
  const TdxTextRunBase& run = InputRun(ALogPosition);
  auto result = std::make_unique<TdxInputPosition>(&story);
  result->SetLogPosition(ALogPosition);
  // Paragraph and log position belong to the place of input, while the formatting comes from the
  // chosen run, which may lie elsewhere.
  result->SetParagraphIndex(TdxPositionConverter::ToDocumentModelPosition(&story, ALogPosition).ParagraphIndex());
  result->SetCharacterStyleIndex(run.CharacterStyleIndex());
  // The run's own settings and the merged result are both kept, so the input position holds what
  // was set directly as well as what takes effect.
  result->CharacterFormatting().CopyFrom(run.CharacterProperties().GetInfo());
  result->MergedCharacterFormatting().CopyFrom(run.GetMergedCharacterFormatting());
  return result;
}

// Once created, the same object is returned while FInputPosition holds it, so formatting a caller
// changes on it remains for the next call. Invalidate does not clear it.
TdxInputPosition& TdxCaretPosition::GetInputPosition() {
  if (!FInputPosition) FInputPosition = CreateInputPosition();
  return *FInputPosition;
}

// ---- TdxExplicitCaretPosition ---------------------------------------------------

TdxExplicitCaretPosition::TdxExplicitCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition,
                                                   int32_t APreferredPageIndex)
    : TdxCaretPosition(AView, APreferredPageIndex),
      FLogPosition(std::clamp(ALogPosition, 0, AView.DocumentModel().GetPieceTable()->GetDocumentEndLogPosition())) {}

// ---- TdxDragCaretPosition ------------------------------------------------------

void TdxDragCaretPosition::SetLogPosition(int32_t AValue) {
  // An unchanged position returns early, so repeated mouse moves over one character do not throw
  // away layout already found.
  if (FLogPosition == AValue) return;
  FLogPosition = AValue;
  Invalidate();
}

// ---- TdxCaret -------------------------------------------------------------------

void TdxCaret::SetBounds(const TdxRect& AValue) {
  // Handlers run only on a real change, and after the new bounds are stored, so they can read them
  // from the caret.
  if (FBounds == AValue) return;
  FBounds = AValue;
  FOnChanged.Invoke(this);
}

// A selection that covers text shows itself, so the caret is drawn only when its length is 0.
bool TdxCaret::ShouldDrawCaret(const TzaDiveDizuView& AView) const {
  return AView.DocumentModel().GetSelection()->GetLength() == 0;
}

TdxCaretPosition& TdxCaret::GetCaretPosition(TzaDiveDizuView& AView) const { return AView.CaretPosition(); }

void TdxCaret::Draw(TdxGPCanvas& ACanvas) const {
  // The raster operation is a state of the canvas that later drawing would inherit, so the former
  // one is kept and put back at the end. The shape drawn depends on GetInvertedBands, which the
  // drag caret overrides.
  const TdxRasterOperation previous = ACanvas.RasterOperation();
  ACanvas.SetRasterOperation(TdxRasterOperation::NotXorPen);
  const TdxGPSolidBrush white(0xFFFFFFFF);
  for (const TdxRect& band : GetInvertedBands())
    ACanvas.FillRectangle(&white, TdxRectF{static_cast<float>(band.Left), static_cast<float>(band.Top),
                                           static_cast<float>(band.Right), static_cast<float>(band.Bottom)});
  ACanvas.SetRasterOperation(previous);
}

// ---- TdxDragCaret ---------------------------------------------------------------

TdxDragCaret::TdxDragCaret(TzaDiveDizuView& AView) : FPosition(AView.CaretPosition().CreateDragCaretPosition()) {}

TdxDragCaret::~TdxDragCaret() = default;

// Makes a dashed bar twice as wide as the bounds, with gaps as high as the dashes. Width 2 from
// top 0 to bottom 10 gives bands at 0, 4 and 8, each 4 wide and 2 high. The minimum height of 1
// keeps the loop advancing when the bounds have no width; bounds without height give no bands.
std::vector<TdxRect> TdxDragCaret::GetInvertedBands() const {
  const TdxRect& bounds = Bounds();
  const int32_t height = std::max(bounds.Width(), 1);
  std::vector<TdxRect> result;
  for (int32_t y = bounds.Top; y < bounds.Bottom; y += 2 * height)
    result.push_back(TdxRect::CreateSize(bounds.Left, y, 2 * bounds.Width(), height));
  return result;
}
