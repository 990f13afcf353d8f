/*
 * Gives the caret its place when the active story is a header, a footer or a text box instead of
 * the main text. Caret, drag-caret and explicit-position classes override the creators of their
 * bases, so shared update code in the base gets a layout position of the right kind. Those layout
 * positions search the layout from a preferred page and pass requests for missing formatting on to
 * the view. The active piece table is read from the model at the time of the call, so these
 * objects suit the story that is active while they are in use.
 */
#include "view/zaDiveDizu.View.Core.CaretPosition.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>

using TLevel = TdxDocumentLayoutDetailsLevel;

namespace {

// The cast is unchecked: the active piece table must be a text box's story when this runs,
// otherwise the reference names an object of another type.
TdxTextBoxContentType& ActiveTextBox(const TzaDiveDizuView& AView) {
  return static_cast<TdxTextBoxContentType&>(*AView.DocumentModel().GetActivePieceTable()->ContentType());
}

// Limits a position to the active story, not the main text. In a story whose end position is 12, a
// request for 30 becomes 12 and one for -3 becomes 0.
int32_t ClampToActiveStory(const TzaDiveDizuView& AView, int32_t ALogPosition) {
  return std::clamp(ALogPosition, 0, AView.DocumentModel().GetActivePieceTable()->GetDocumentEndLogPosition());
}

std::unique_ptr<TdxDocumentLayoutPosition> HeaderFooterPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex) {
  return std::make_unique<TdxHeaderFooterCaretDocumentLayoutPosition>(AView, APreferredPageIndex);
}

std::unique_ptr<TdxDocumentLayoutPosition> TextBoxPosition(TzaDiveDizuView& AView, int32_t APreferredPageIndex) {
  return std::make_unique<TdxTextBoxCaretDocumentLayoutPosition>(AView, APreferredPageIndex, ActiveTextBox(AView));
}

}  // namespace

// ---- TdxHeaderFooterCaretDocumentLayoutPosition ---------------------------------

TdxHeaderFooterCaretDocumentLayoutPosition::TdxHeaderFooterCaretDocumentLayoutPosition(TzaDiveDizuView& AView,
                                                                                       int32_t APreferredPageIndex)
    : TdxHeaderFooterDocumentLayoutPosition(&AView.DocumentLayout(), APreferredPageIndex, 0,
                                            AView.DocumentModel().GetActivePieceTable()),
      FView(AView) {}

// Asks the model on each call, so the answer follows a change of the active story even though the
// base was given a piece table at construction.
TdxCustomPieceTable* TdxHeaderFooterCaretDocumentLayoutPosition::GetPieceTable() const {
  return FView.DocumentModel().GetActivePieceTable();
}

// The clone keeps the view, preferred page and log position but takes over no layout elements; it
// has to be updated before its page, row or box can be used.
std::unique_ptr<TdxDocumentLayoutPosition> TdxHeaderFooterCaretDocumentLayoutPosition::CreateEmptyClone() const {
  auto result = std::make_unique<TdxHeaderFooterCaretDocumentLayoutPosition>(FView, PreferredPageIndex());
  result->SetLogPosition(GetLogPosition());
  return result;
}

// The request goes by page rather than by log position, because a position within the header's own
// story says nothing about how far the main text must be laid out.
void TdxHeaderFooterCaretDocumentLayoutPosition::EnsureFormattingComplete() {
  FView.EnsureFormattingCompleteForPreferredPage(PreferredPageIndex());
}

void TdxHeaderFooterCaretDocumentLayoutPosition::EnsurePageSecondaryFormattingComplete(TdxPage& APage) {
  FView.EnsurePageSecondaryFormattingComplete(APage);
}

// Holds must be paired with ReleaseLayout; a hold left open keeps the view's formatting suspended.
void TdxHeaderFooterCaretDocumentLayoutPosition::HoldLayout() { FView.SuspendFormatting(); }

void TdxHeaderFooterCaretDocumentLayoutPosition::ReleaseLayout() { FView.ResumeFormatting(); }

// ---- TdxTextBoxCaretDocumentLayoutPosition --------------------------------------

TdxTextBoxCaretDocumentLayoutPosition::TdxTextBoxCaretDocumentLayoutPosition(TzaDiveDizuView& AView,
                                                                             int32_t APreferredPageIndex,
                                                                             TdxTextBoxContentType& ATextBox)
    : TdxTextBoxDocumentLayoutPosition(&AView.DocumentLayout(), APreferredPageIndex, 0, &ATextBox), FView(AView) {}

// The clone is bound to this position's own text box, not to whichever one is active now, so it
// stays with the same box if the active story changes in between.
std::unique_ptr<TdxDocumentLayoutPosition> TdxTextBoxCaretDocumentLayoutPosition::CreateEmptyClone() const {
  auto result = std::make_unique<TdxTextBoxCaretDocumentLayoutPosition>(FView, PreferredPageIndex(), *TextBox());
  result->SetLogPosition(GetLogPosition());
  return result;
}

// A box without an anchor run has no place in the layout, so the update ends at level None before
// the base searches any page.
TLevel TdxTextBoxCaretDocumentLayoutPosition::UpdateCore(const TdxPageCollection& APages, TLevel ALevel) {
  return TextBox()->AnchorRun() ? TdxTextBoxDocumentLayoutPosition::UpdateCore(APages, ALevel) : TLevel::None;
}

// The box is laid out with the paragraph of its anchor; an anchor in a header or footer
// shows on the preferred page.
void TdxTextBoxCaretDocumentLayoutPosition::EnsureFormattingComplete() {
  // The anchor is dereferenced untested here, so this may only be called while the box has one;
  // UpdateCore applies the same condition before it goes to the base.
  const TdxRunBase& anchor = *TextBox()->AnchorRun();
  if (!anchor.GetPieceTable()->ContentType()->GetIsMain()) {
    FView.EnsureFormattingCompleteForPreferredPage(PreferredPageIndex());
    return;
  }
  // Formatting has to reach the end of the paragraph, not just the anchor. With an anchor at 42 in
  // a paragraph ending at 55, the view is asked for 55.
  FView.EnsureFormattingCompleteForLogPosition(anchor.Paragraph()->GetEndLogPosition());
}

void TdxTextBoxCaretDocumentLayoutPosition::EnsurePageSecondaryFormattingComplete(TdxPage& APage) {
  FView.EnsurePageSecondaryFormattingComplete(APage);
}

void TdxTextBoxCaretDocumentLayoutPosition::HoldLayout() { FView.SuspendFormatting(); }

void TdxTextBoxCaretDocumentLayoutPosition::ReleaseLayout() { FView.ResumeFormatting(); }

// ---- header and footer caret positions -------------------------------------------

std::unique_ptr<TdxDocumentLayoutPosition> TdxHeaderFooterCaretPosition::CreateCaretDocumentLayoutPosition() const {
  return HeaderFooterPosition(View(), PreferredPageIndex());
}

// The drag caret starts where the caret stands now and from then on moves by its own log position,
// leaving the selection alone.
std::unique_ptr<TdxDragCaretPosition> TdxHeaderFooterCaretPosition::CreateDragCaretPosition() const {
  auto result = std::make_unique<TdxHeaderFooterDragCaretPosition>(View(), PreferredPageIndex());
  result->SetLogPosition(GetLogPosition());
  return result;
}

// ALogPosition may lie outside the story; the constructor of the explicit position clamps it.
std::unique_ptr<TdxCaretPosition> TdxHeaderFooterCaretPosition::CreateExplicitCaretPosition(int32_t ALogPosition) const {
  return std::make_unique<TdxExplicitHeaderFooterCaretPosition>(View(), ALogPosition, PreferredPageIndex());
}

// The position is clamped before the base stores it, with the end of the story that is active at
// construction. It is not clamped again here if that story later becomes shorter.
TdxExplicitHeaderFooterCaretPosition::TdxExplicitHeaderFooterCaretPosition(TzaDiveDizuView& AView,
                                                                           int32_t ALogPosition,
                                                                           int32_t APreferredPageIndex)
    : TdxFixedCaretPosition(AView, ClampToActiveStory(AView, ALogPosition), APreferredPageIndex) {}

std::unique_ptr<TdxDocumentLayoutPosition> TdxHeaderFooterDragCaretPosition::CreateCaretDocumentLayoutPosition() const {
  return HeaderFooterPosition(View(), PreferredPageIndex());
}

// A position made from a drag caret is of the same explicit kind as one made from the ordinary
// caret, so both clamp to the active story.
std::unique_ptr<TdxCaretPosition> TdxHeaderFooterDragCaretPosition::CreateExplicitCaretPosition(
    int32_t ALogPosition) const {
  return std::make_unique<TdxExplicitHeaderFooterCaretPosition>(View(), ALogPosition, PreferredPageIndex());
}

// ---- text-box caret positions ----------------------------------------------------

std::unique_ptr<TdxDocumentLayoutPosition> TdxTextBoxCaretPosition::CreateCaretDocumentLayoutPosition() const {
  return TextBoxPosition(View(), PreferredPageIndex());
}

std::unique_ptr<TdxDragCaretPosition> TdxTextBoxCaretPosition::CreateDragCaretPosition() const {
  auto result = std::make_unique<TdxTextBoxDragCaretPosition>(View(), PreferredPageIndex());
  result->SetLogPosition(GetLogPosition());
  return result;
}

// Passing the preferred page on matters for a box anchored in a header or footer, since that page
// decides where its layout is sought.
std::unique_ptr<TdxCaretPosition> TdxTextBoxCaretPosition::CreateExplicitCaretPosition(int32_t ALogPosition) const {
  return std::make_unique<TdxExplicitTextBoxCaretPosition>(View(), ALogPosition, PreferredPageIndex());
}

TdxExplicitTextBoxCaretPosition::TdxExplicitTextBoxCaretPosition(TzaDiveDizuView& AView, int32_t ALogPosition,
                                                                 int32_t APreferredPageIndex)
    : TdxFixedCaretPosition(AView, ClampToActiveStory(AView, ALogPosition), APreferredPageIndex) {}

// The box is looked up when the layout position is created, so a text box must be the active story
// at that moment.
std::unique_ptr<TdxDocumentLayoutPosition> TdxTextBoxDragCaretPosition::CreateCaretDocumentLayoutPosition() const {
  return TextBoxPosition(View(), PreferredPageIndex());
}

std::unique_ptr<TdxCaretPosition> TdxTextBoxDragCaretPosition::CreateExplicitCaretPosition(int32_t ALogPosition) const {
  return std::make_unique<TdxExplicitTextBoxCaretPosition>(View(), ALogPosition, PreferredPageIndex());
}
