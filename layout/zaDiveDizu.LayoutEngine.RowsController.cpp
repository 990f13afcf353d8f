/*
 * Builds the rows of a document's text and places them in columns and pages. Boxes are added to a
 * current row whose height grows with them; when the row ends it joins the current column and a
 * new one starts below it, and when it does not fit it is emptied and taken to the next column.
 * The horizontal position controller decides where the next box goes, the tables controller takes
 * part whenever rows lie in cells, and the column controller supplies columns and pages. Paragraph
 * indents, spacing and line numbers are state shared by nearly all of these steps, so a paragraph
 * has to be begun before its boxes are added. A wrapping object that covers finished rows records
 * a restart position, is locked in the layout, and the text is then laid out again around it.
 */
#include "layout/zaDiveDizu.LayoutEngine.RowsController.h"

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.CommonTypeCast.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace {

using S = TzaDiveDizuSectionStartType;

// On a line grid a row takes as many grid lines as its height needs, and an East Asian face counts with the
// height the documents' own faces give: one em high (0.86 em of it above the baseline), on a line of 1.3 em
// whose extra halves above and below. The stand-in faces are taller: with their own height, rows of body
// text would take two grid lines where the documents give them one.
constexpr float GridCjkLineInEms = 1.3f;
// Comes to 1.01 em, which leaves 0.29 em of the 1.3 em line for the descent.
constexpr float GridCjkAscentInEms = 0.86f + (GridCjkLineInEms - 1) / 2;

struct TGridFontHeights {
  int32_t AscentAndFree;
  int32_t Descent;
};

// A box's heights as a row on a line grid of APitch counts them; none off the grid or for other faces.
std::optional<TGridFontHeights> GridFontHeights(const TdxCustomPieceTable& APieceTable, const TdxBoxInfo& ABoxInfo,
                                                int32_t APitch) {
  // A pitch of 0 stands for no grid; callers then fall back on the font's own heights.
  if (APitch <= 0) return std::nullopt;
  TdxCustomDocumentModel& model = *APieceTable.DocumentModel();
  const TdxFontInfo& font = ABoxInfo.GetFontInfo(APieceTable).GetBaseFontInfo(model);
  auto* run = dynamic_cast<TdxTextRunBase*>(ABoxInfo.GetRun(APieceTable));
  if (!font.IsCJKFont() || !run) return std::nullopt;
  // The run holds twice its size in points, hence the halving: 21 gives 10.5 points, converted to
  // model units and then to layout units.
  const float em = model.ToDocumentLayoutUnitConverter().ToLayoutUnits(
      model.UnitConverter().PointsToModelUnitsF(static_cast<float>(run->GetDoubleFontSize()) / 2));
  const auto ascent = static_cast<int32_t>(std::lround(em * GridCjkAscentInEms));
  // The descent is what the rounded ascent leaves of the rounded line, so the two add up exactly:
  // an em of 200 gives 202 and 58, together 260. Rounding both separately could make the line one
  // unit too high.
  return TGridFontHeights{ascent, static_cast<int32_t>(std::lround(em * GridCjkLineInEms)) - ascent};
}

// Where a line number sits left of its column when the section names no distance.
constexpr int32_t DefaultLineNumberDistanceInDocuments = 75;

// A section starting in a new column needs a new page only when its number of columns differs from
// the present one, since the page's columns cannot then be shared.
bool StartsNewPage(const TdxSection& ASection, int32_t ACurrentColumnsCount) {
  const S start = ASection.GeneralSettings().GetStartType();
  return start == S::NextPage || start == S::OddPage || start == S::EvenPage ||
         (start == S::Column && ASection.GetActualColumnsCount() != ACurrentColumnsCount);
}

void MoveRowTop(TdxRow& ARow, int32_t ADelta) {
  TdxRect bounds = ARow.Bounds();
  bounds.Top += ADelta;
  bounds.Bottom += ADelta;
  ARow.SetBounds(bounds);
}

}  // namespace

// ---- horizontal position -------------------------------------------

void TdxCurrentHorizontalPositionController::SetCurrentRowInitialHorizontalPosition() {
  // A hanging first line has a negative indent, so this can lie left of the paragraph's left edge.
  SetCurrentHorizontalPosition(FRowsController->ParagraphLeft() + FRowsController->CurrentRowIndent());
}

// Only the horizontal place is final here. The top is 0 and the bottom the measured height, so
// vertically the box is not yet placed on the page.
TdxRect TdxCurrentHorizontalPositionController::CalculateBoxBounds(const TdxBoxInfo& ABoxInfo, const TdxBoxBase&) {
  return {FCurrentHorizontalPosition, 0, FCurrentHorizontalPosition + ABoxInfo.Size().cx, ABoxInfo.Size().cy};
}

TdxTextArea TdxCurrentHorizontalPositionController::GetTextAreaForTable() const {
  const TdxRect& column = FRowsController->CurrentColumn()->Bounds();
  return {column.Left, column.Right};
}

TdxCanFitCurrentRowToColumnResult TdxCurrentHorizontalPositionController::CanFitCurrentRowToColumn(
    int32_t ANewRowHeight) {
  // Tests the bottom the row would reach with the new height, and adds the room that footnotes
  // need, as if the notes stood directly below the row. The tables controller then judges it
  // against the column.
  return FRowsController->TablesController().CanFitRowToColumn(
      FRowsController->CurrentRow().Bounds().Top + ANewRowHeight + FRowsController->GetFootNotesHeight(),
      *FRowsController->CurrentColumn());
}

bool TdxCurrentHorizontalPositionController::CanFitBoxToCurrentRow(const TdxSize& ABoxSize) const {
  // A box that ends exactly on the row's right edge fits. With overfull suppressed every box fits,
  // whatever its width.
  return FCurrentHorizontalPosition + ABoxSize.cx <= FRowsController->CurrentRow().Bounds().Right ||
         FRowsController->SuppressHorizontalOverfull();
}

int32_t TdxCurrentHorizontalPositionController::GetMaxBoxWidth() const {
  if (FRowsController->SuppressHorizontalOverfull()) return TdxRowsController::MaxBoxWidth;
  // At least 1, so a caller that splits text by this width gets a positive number even when the
  // position is at or past the row's edge.
  return std::max(1, FRowsController->CurrentRow().Bounds().Right - FCurrentHorizontalPosition);
}

// ---- creation -------------------------------------------------------------------------

TdxRowsController::TdxRowsController(TdxPieceTable& APieceTable, TdxCustomColumnController& AColumnController,
                                     bool AMatchHorizontalTableIndentsToTextEdge)
    : FColumnController(&AColumnController),
      FPieceTable(&APieceTable),
      FTabsController(std::make_unique<TdxTabsController>()),
      FMatchHorizontalTableIndentsToTextEdge(AMatchHorizontalTableIndentsToTextEdge),
      FFloatingObjectsLayout(&AColumnController.GetPageAreaController().GetPageController().FloatingObjectsLayout()),
      FParagraphFramesLayout(&AColumnController.GetPageAreaController().GetPageController().ParagraphFramesLayout()) {
  // The row and the position controller exist from the start, but the current column is set only
  // by Reset or a restart. The two layouts of placed objects belong to the page controller; only
  // pointers to them are kept here.
  FHorizontalPositionController = CreateCurrentHorizontalPosition(0);
  FCurrentRow = FColumnController->CreateRow();
}

TdxRowsController::~TdxRowsController() = default;

std::unique_ptr<TdxCurrentHorizontalPositionController> TdxRowsController::CreateCurrentHorizontalPosition(
    int32_t APosition) {
  return std::make_unique<TdxCurrentHorizontalPositionController>(*this, APosition);
}

TdxTablesController& TdxRowsController::TablesController() const {
  // Made on first use rather than in the constructor, so that a derived rows controller's
  // own tables controller is the one made.
  if (!FTablesController) FTablesController = const_cast<TdxRowsController*>(this)->CreateTablesController();
  return *FTablesController;
}

std::unique_ptr<TdxTablesController> TdxRowsController::CreateTablesController() {
  return std::make_unique<TdxTablesController>(FColumnController->GetPageAreaController().GetPageController(), *this);
}

// Needs FParagraph to be set. The grid pitch is stored in the calculator because the font height
// methods read it back from there for each box.
std::unique_ptr<TdxLineSpacingCalculatorBase> TdxRowsController::CreateLineSpacingCalculator() const {
  std::unique_ptr<TdxLineSpacingCalculatorBase> calculator =
      TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(*FParagraph);
  calculator->SetLineGridPitch(LineGridPitch());
  return calculator;
}

int32_t TdxRowsController::LineGridPitch() const {
  // The grid is the main text's: headers, footers, notes and text boxes keep their own lines.
  if (!FPieceTable->GetIsMain()) return 0;
  const TdxSection* section =
      GetTopLevelColumnController().GetPageAreaController().GetPageController().GetCurrentSection();
  return section ? ToLayoutUnits(section->GeneralSettings().GetLineGridPitch()) : 0;
}

int32_t TdxRowsController::ToLayoutUnits(int32_t AModelValue) const {
  return FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter().ToLayoutUnits(AModelValue);
}

int32_t TdxRowsController::ToModelUnits(int32_t ALayoutValue) const {
  return FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter().ToModelUnits(ALayoutValue);
}

// ---- column controller ---------------------------------------------------------------

TdxCustomColumnController& TdxRowsController::GetTopLevelColumnController() const {
  // The current column controller may be nested in others. Sections, pages and footnotes are asked
  // of the one that has no parent.
  TdxCustomColumnController* controller = FColumnController.Get();
  while (TdxCustomColumnController* parent = controller->GetParent()) controller = parent;
  return *controller;
}

// The last page is the one being filled; there may be none yet, so callers have to test for null.
const TdxPage* TdxRowsController::CurrentPage() const {
  return GetTopLevelColumnController().GetPageAreaController().GetPageController().GetPages().Last();
}

void TdxRowsController::InnerSetColumnController(TdxCustomColumnController& ANewColumnController) {
  if (FColumnController.Get() != &ANewColumnController)
    FColumnController = TdxReference<TdxCustomColumnController>(&ANewColumnController);
}

// Rows are made by the column controller, so the current row is replaced by one from the new
// controller, with its place and line number carried over. Boxes are not carried over, hence the
// exception for a row that already has some.
void TdxRowsController::SetColumnController(TdxCustomColumnController& ANewColumnController) {
  if (!FCurrentRow->Boxes().IsEmpty()) TzaDiveDizuExceptions::ThrowInternalException();
  InnerSetColumnController(ANewColumnController);
  TdxReference<TdxRow> row = FColumnController->CreateRow();
  row->SetBounds(FCurrentRow->Bounds());
  row->SetLineNumber(FCurrentRow->LineNumber());
  FCurrentRow = row;
}

// FColumns gathers the columns in the order they are entered until Reset clears it. A null column
// clears the current one without being recorded.
void TdxRowsController::SetCurrentColumn(TdxColumn* AColumn) {
  FCurrentColumn = AColumn;
  if (AColumn) FColumns.push_back(AColumn);
}

// These bounds are read back in ClearInvalidatedContentFromTheStartOfRowAtCurrentPage, so they
// have to be saved before that is called.
void TdxRowsController::SaveCurrentInfo() { FSavedCurrentColumnBounds = FCurrentColumn->Bounds(); }

void TdxRowsController::RecreateHorizontalPositionController() {
  // Read before the controller is replaced, because the new one has to go on from the same place
  // in the row.
  const int32_t position = GetCurrentHorizontalPosition();
  const TdxPage* page = CurrentPage();
  // Tables placed on the page push text aside as floating objects do, so the plain controller
  // serves only when there are no floating objects, no paragraph frames and no such tables.
  const bool placedTables = page && TdxTablesController::HoldsTablesPlacedOnPage(*page);
  if (FFloatingObjectsLayout->IsEmpty() && FParagraphFramesLayout->IsEmpty() && !placedTables)
    FHorizontalPositionController = CreateCurrentHorizontalPosition(position);
  else
    FHorizontalPositionController = std::make_unique<TdxFloatingObjectsCurrentHorizontalPositionController>(*this, position);
  // A new controller has not looked at the current row yet; this lets it work out its state for
  // the row's present height.
  FHorizontalPositionController->OnCurrentRowHeightChanged(false);
}

// ---- sections, resets and restarts ------------------------------------------------------

void TdxRowsController::ApplySectionStart(TdxSection& ASection, int32_t ACurrentColumnsCount) {
  // During Reset there is no current column yet, so the first section does not push its first row
  // off the page.
  if (FCurrentColumn && StartsNewPage(ASection, ACurrentColumnsCount)) EnforceNextRowToStartFromNewPage();
  const TdxSectionLineNumbering& numbering = ASection.LineNumbering();
  // Under continuous numbering both the running number and the step stay as they were.
  if (numbering.GetNumberingRestartType() != TzaDiveDizuLineNumberingRestart::Continuous) {
    SetInitialLineNumber(numbering.GetStartingLineNumber());
    SetLineNumberStep(numbering.GetStep());
  }
}

void TdxRowsController::BeginSectionFormatting(TdxSection& ASection) {
  ApplySectionStart(ASection, GetTopLevelColumnController().GetTopLevelColumnsCount());
  // Marked valid as zero, so the spacing after the last paragraph of the section before is not
  // taken off the first paragraph's own spacing.
  SetValidSpacingAfterPrevParagraph(0);
}

void TdxRowsController::EnforceNextRowToStartFromNewPage() {
  // Puts the row at the very bottom of the column, which leaves it no room, so the row goes on to
  // the next column when its fit is tested.
  FCurrentRow->SetBounds(CalcDefaultRowBounds(FCurrentColumn->Bounds().Bottom));
}

void TdxRowsController::BeginLayoutPass() {
  // One count for every controller: a text box's own layouts are made by controllers of their own.
  static std::atomic<uint64_t> passes{0};
  // Passes count from 1. Each floating object box is stamped with the pass that laid it out, and
  // CanFitFloatingObject compares the two to see whether the box is from this pass.
  FLayoutPass = ++passes;
}

// Starts over from the first paragraph. The column is cleared before the section begins so that no
// page break is forced, and the top-level controller is put back before the first column is asked
// for.
void TdxRowsController::Reset(TdxSection& ASection, bool AKeepFloatingObjects) {
  FCurrentColumn = nullptr;
  FColumns.clear();
  InnerSetColumnController(GetTopLevelColumnController());
  SetInitialLineNumber(ASection.LineNumbering().GetStartingLineNumber());
  SetLineNumberStep(ASection.LineNumbering().GetStep());
  BeginSectionFormatting(ASection);
  SetCurrentColumn(FColumnController->GetNextColumn(nullptr, AKeepFloatingObjects));
  FCurrentRow = FColumnController->CreateRow();
  const TdxRect& column = FCurrentColumn->Bounds();
  // An empty rectangle at the column's top left: the real width and height come only when a
  // paragraph begins and its indents and line spacing are known.
  FCurrentRow->SetBounds({column.Left, column.Top, column.Left, column.Top});
  RecreateHorizontalPositionController();
  // Set before InitCurrentRow, which looks at the paragraph to decide whether the line number is
  // shown.
  FParagraph = static_cast<TdxParagraph*>(FPieceTable->GetParagraphs()->First());
  InitCurrentRow(false);
  TablesController().Reset();
}

void TdxRowsController::CreateNewCurrentRowAfterRestart(TdxSection& ASection, TdxColumn& AColumn) {
  FInitialLineNumber = ASection.LineNumbering().GetStartingLineNumber();
  TdxRow* lastOwnRow = AColumn.GetOwnRows().Last();
  const TdxRow* numbered = lastOwnRow;
  // A column without rows of its own continues the numbering of the column before it. With no
  // numbered row in either, counting starts at the section's first number.
  if (!numbered)
    if (TdxColumn* previous = FColumnController->GetPreviousColumn(AColumn)) numbered = previous->GetRows().Last();
  // Hidden numbers are stored as negatives, so the sign is dropped: a last row holding -7 gives 7,
  // and the step below makes the new row 8. The step is left out when the previous paragraph does
  // not count lines.
  FLineNumber = numbered ? std::abs(numbered->LineNumber()) : FInitialLineNumber;
  if (numbered && FParagraph && FParagraph->GetIndex() > 0) {
    const TdxSimpleParagraph& previous = *FPieceTable->GetParagraphs()->GetItem(FParagraph->GetIndex() - 1);
    if (!previous.GetSuppressLineNumbers() && !previous.IsInCell()) ++FLineNumber;
  }
  SetLineNumberStep(ASection.LineNumbering().GetStep());
  // The true flag makes the new row start below the whole table when the last row lies in one.
  CreateNewCurrentRow(lastOwnRow, true);
}

void TdxRowsController::RestartFormattingFromTheMiddleOfSection(TdxSection& ASection, TdxColumn* AColumn) {
  // The rows before the restart may have changed, so the spacing is looked up again from the
  // previous paragraph when the next one begins.
  FIsSpacingAfterPrevParagraphValid = false;
  SetCurrentColumn(AColumn);
  CreateNewCurrentRowAfterRestart(ASection, *FCurrentColumn);
  RecreateHorizontalPositionController();
}

void TdxRowsController::RestartFormattingFromTheStartOfRowAtCurrentPage(TdxSection& ASection, TdxColumn* AColumn) {
  FIsSpacingAfterPrevParagraphValid = false;
  // Without a given column, formatting goes on in the one after the current column.
  SetCurrentColumn(AColumn ? AColumn : FColumnController->GetNextColumn(FCurrentColumn, false));
  CreateNewCurrentRowAfterRestart(ASection, *FCurrentColumn);
  // The page may have given its objects back, its header's and footer's too.
  RecreateHorizontalPositionController();
}

void TdxRowsController::RestartFormattingFromTheStartOfSection(TdxSection& ASection, TdxColumn* AColumn) {
  SetCurrentColumn(AColumn);
  CreateNewCurrentRowAfterRestart(ASection, *FCurrentColumn);
  // As when the section before ended: spacing starts afresh and the next page is the section's first.
  ApplySectionStart(ASection, GetTopLevelColumnController().GetTopLevelColumnsCount());
  SetValidSpacingAfterPrevParagraph(0);
  GetTopLevelColumnController().GetPageAreaController().GetPageController().SetNextSection(true);
  // OnPageFormattingComplete returns at once while this is set, so finishing the column here
  // neither rebuilds the page's line numbers nor restarts the count. It has to be cleared again
  // after the move.
  FSuppressLineNumberingRecalculationForLastPage = true;
  CompleteCurrentColumnFormatting();
  MoveRowToNextColumn();
  FSuppressLineNumberingRecalculationForLastPage = false;
}

void TdxRowsController::ClearInvalidatedContent(TdxColumn& AColumn, const TdxDocumentModelPosition& APos,
                                                int32_t AParagraphIndex) {
  // Does everything the restart at a row does, then also drops the tables controller's state and
  // leaves any nested column controller. The position controller is made again for that new
  // situation.
  ClearInvalidatedContentFromTheStartOfRowAtCurrentPage(AColumn, APos, AParagraphIndex);
  TablesController().ClearInvalidatedContent();
  InnerSetColumnController(GetTopLevelColumnController());
  RecreateHorizontalPositionController();
}

void TdxRowsController::ClearInvalidatedContentFromTheStartOfRowAtCurrentPage(TdxColumn& AColumn,
                                                                               const TdxDocumentModelPosition& APos,
                                                                               int32_t AParagraphIndex) {
  AColumn.ClearInvalidatedParagraphFrames(AParagraphIndex);
  // Tables are laid out again from their start, which is at or after the position.
  AColumn.RemoveTablesFrom(AParagraphIndex);
  TdxRowCollection& rows = AColumn.GetRows();
  int32_t index = rows.FindFirstBoxIndex(*FPieceTable, APos.LogPosition());
  // A negative result is the complement of the place where the position would be: -4 stands for
  // index 3, and the rows from 3 on are deleted. An index equal to the row count deletes nothing.
  if (index < 0) index = ~index;
  if (index < rows.GetCount()) rows.DeleteRange(index, rows.GetCount() - index);
  // Has to be set before the column bounds are applied, as these read the paragraph's left and
  // right indents.
  FParagraph = static_cast<TdxParagraph*>(FPieceTable->GetParagraphs()->GetItem(AParagraphIndex));
  ApplyCurrentColumnBounds(FSavedCurrentColumnBounds);
  RecreateHorizontalPositionController();
}

// ---- paragraphs -------------------------------------------------------------------------

int32_t TdxRowsController::GetActualSpacingAfter(int32_t AParagraphIndex) const {
  // The first paragraph asks for index -1 and gets no spacing.
  if (AParagraphIndex < 0) return 0;
  const auto& paragraph = static_cast<const TdxParagraph&>(*FPieceTable->GetParagraphs()->GetItem(AParagraphIndex));
  return ToLayoutUnits(paragraph.GetContextualSpacingAfter());
}

void TdxRowsController::EnsureSpacingAfterPrevParagraphValid() {
  // The value from EndParagraph is normally still good; only a restart marks it invalid, and then
  // it is worked out from the model.
  if (!FIsSpacingAfterPrevParagraphValid) SetValidSpacingAfterPrevParagraph(GetActualSpacingAfter(FParagraph->GetIndex() - 1));
}

int32_t TdxRowsController::CalculateSpacingBefore() const {
  // The previous paragraph's spacing already separates the two, so only the excess is added: 120
  // before and 80 after give 40 more, 60 before and 80 after give none.
  return std::max(0, ToLayoutUnits(FParagraph->GetContextualSpacingBefore()) - FSpacingAfterPrevParagraph);
}

// Sets the indents of the paragraph's first row; rows after it use the regular indent of 0. All
// are measured from the paragraph's left indent, so a hanging line's indent is negative.
void TdxRowsController::ObtainRowIndents() {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  const int32_t firstLine = ToLayoutUnits(FParagraph->GetFirstLineIndent());
  FRegularRowIndent = 0;
  switch (FParagraph->GetFirstLineIndentType()) {
    case F::None:
      FCurrentRowIndent = FCurrentRowIndentAfterFloatingObject = 0;
      break;
    case F::Indented:
      FCurrentRowIndent = FCurrentRowIndentAfterFloatingObject = firstLine;
      break;
    case F::Hanging:
      FCurrentRowIndent = -firstLine;
      // With a left indent of 360 and a hanging indent of 180, the row's indent is -180 and this
      // one is 180. It does not go below 0 when the line hangs further than the left indent.
      FCurrentRowIndentAfterFloatingObject =
          std::max(0, ToLayoutUnits(FParagraph->GetLeftIndent()) + FCurrentRowIndent);
      break;
  }
}

// Needs the paragraph and its row indents, so ObtainRowIndents comes first. Tab stops count from
// the column's left edge and not from the paragraph's, hence the separate value for the tabs
// controller.
void TdxRowsController::ApplyCurrentColumnBounds(const TdxRect& ABounds) {
  FParagraphLeft = ABounds.Left + ToLayoutUnits(FParagraph->GetLeftIndent());
  FParagraphRight = ABounds.Right - ToLayoutUnits(FParagraph->GetRightIndent());
  FHorizontalPositionController->SetCurrentHorizontalPosition(FParagraphLeft + FCurrentRowIndent);
  FTabsController->SetColumnLeft(ABounds.Left);
  FTabsController->SetParagraphRight(FParagraphRight);
}

TdxRect TdxRowsController::CalcDefaultRowBounds(int32_t ATop) const {
  return {FParagraphLeft + FCurrentRowIndent, ATop, FParagraphRight, ATop + FDefaultRowHeight};
}

// Changes only left and right; the row keeps its top and height, unlike with CalcDefaultRowBounds.
void TdxRowsController::RecalcRowBounds() {
  const TdxRect& bounds = FCurrentRow->Bounds();
  FCurrentRow->SetBounds({FParagraphLeft + FCurrentRowIndent, bounds.Top, FParagraphRight, bounds.Bottom});
}

// Repeats the horizontal part of beginning a paragraph for the column that is current now. Line
// spacing and spacing before are not touched.
void TdxRowsController::OnDeferredBeginParagraph() {
  ObtainRowIndents();
  ApplyCurrentColumnBounds(FCurrentColumn->Bounds());
  RecalcRowBounds();
}

void TdxRowsController::PrepareCurrentRowBounds(bool ABeginFromParagraphStart) {
  // The calculator is made first because the default row height comes from it and goes into the
  // bounds set at the end.
  FLineSpacingCalculator = CreateLineSpacingCalculator();
  FDefaultRowHeight = FLineSpacingCalculator->GetDefaultRowHeight();
  ObtainRowIndents();
  // Text taken up in the middle of a paragraph is not its first line, so the first-line indent
  // just obtained is replaced before the column bounds use it.
  if (!ABeginFromParagraphStart) FCurrentRowIndent = FRegularRowIndent;
  FTabsController->BeginParagraph(*FParagraph);
  ApplyCurrentColumnBounds(FCurrentColumn->Bounds());
  FCurrentRow->SetBounds(CalcDefaultRowBounds(FCurrentRow->Bounds().Top));
}

// Prepares the current row for a paragraph: indents, tabs, spacing before and line number. The
// spacing after the previous paragraph is made valid first, as the spacing before depends on it.
void TdxRowsController::BeginParagraph(TdxParagraph& AParagraph, bool ABeginFromParagraphStart,
                                       bool AParagraphFrameStarted) {
  FParagraph = &AParagraph;
  EnsureSpacingAfterPrevParagraphValid();
  PrepareCurrentRowBounds(ABeginFromParagraphStart);
  const TdxColumn* column = FCurrentColumn;
  if (AParagraphFrameStarted) {
    // A frame's paragraph is laid out apart from the text flow, so a table still open is left and
    // no cell is entered.
    if (TablesController().IsInsideTable()) TablesController().LeaveCurrentTableCore();
  } else {
    TablesController().BeginParagraph(AParagraph);
  }
  // Entering or leaving a cell changes the column the paragraph's rows go into.
  if (FCurrentColumn != column) PrepareCurrentRowBounds(ABeginFromParagraphStart);
  if (ABeginFromParagraphStart) {
    // The larger of the spacing after the previous paragraph and this one's before separates them.
    const int32_t spacingBefore = CalculateSpacingBefore();
    FCurrentRow->ProcessingFlags().Include(TdxRowProcessingFlag::FirstParagraphRow);
    // A frame's paragraph leaves the row of the text flow where it is: the frame lays it out apart.
    if (!AParagraphFrameStarted || FFrameParagraphIndex != -1) {
      // The amount is stored as well as applied, so that ResetSpacingBefore can take it back and
      // EndRow can include it in the row's height.
      FCurrentRow->SetSpaceBefore(spacingBefore);
      OffsetCurrentRow(spacingBefore);
    }
    FParagraphFirstRowOnPage = FCurrentRow.Get();
    FParagraphFirstColumnOnPage = FCurrentColumn;
  }
  // The row has been moved and resized by now, so the controller looks at it again before the
  // starting position is set.
  FHorizontalPositionController->OnCurrentRowHeightChanged(false);
  FHorizontalPositionController->SetCurrentRowInitialHorizontalPosition();
  AssignCurrentRowLineNumber();
}

// Expects the paragraph's last row to be in the column already, with the current row being the
// empty one after it.
void TdxRowsController::EndParagraph() {
  const int32_t spacingAfter = ToLayoutUnits(FParagraph->GetContextualSpacingAfter());
  if (TdxRow* last = FCurrentColumn->GetRows().Last()) {
    // The height without the spacing is kept before the row is enlarged, so both remain available
    // afterwards.
    last->SetLastParagraphRowOriginalHeight(last->GetHeight());
    last->SetHeight(last->GetHeight() + spacingAfter);
    last->ProcessingFlags().Include(TdxRowProcessingFlag::LastParagraphRow);
    TablesController().EndParagraph(*last);
  }
  // The last row grew downwards by this amount, so the row below it moves down as far. The amount
  // is then remembered so that the next paragraph adds only its excess.
  OffsetCurrentRow(spacingAfter);
  SetValidSpacingAfterPrevParagraph(spacingAfter);
}

void TdxRowsController::EndSection() {
  EndParagraph();
  const int32_t next = FParagraph->GetIndex() + 1;
  // The event is raised only if another paragraph follows; at the end of the text there is no
  // section to begin. It comes before the page controller is told of the next section and before
  // the row moves on.
  if (next < FPieceTable->GetParagraphCount())
    FOnBeginNextSectionFormatting.Invoke(
        TdxBeginNextSectionFormattingEventArgs(FPieceTable->DocumentModel()->LookupSectionIndexByParagraphIndex(next)));
  GetTopLevelColumnController().GetPageAreaController().GetPageController().SetNextSection(true);
  CompleteCurrentColumnFormatting();
  MoveRowToNextColumn();
}

void TdxRowsController::ResetSpacingBefore() {
  const int32_t spacingBefore = FCurrentRow->SpaceBefore();
  if (spacingBefore <= 0) return;
  // The stored spacing is read first and cleared after the row has moved up, so a second call
  // finds 0 and does nothing.
  OffsetCurrentRow(-spacingBefore);
  FCurrentRow->SetSpaceBefore(0);
  FHorizontalPositionController->OnCurrentRowHeightChanged(true);
}

void TdxRowsController::OffsetCurrentRow(int32_t AOffset) { MoveRowTop(*FCurrentRow, AOffset); }

// ---- boxes ------------------------------------------------------------------------------

TdxBox& TdxRowsController::AddBoxCore(TdxBoxInfo& ABoxInfo, const std::function<TdxReference<TdxBox>()>& ACreate) {
  // A box made here belongs to the row alone: the row's reference keeps it.
  TdxReference<TdxBox> created;
  // A box already made for this position is used as it stands and only gets new bounds; a box is
  // created, and given its start and end, only when the info holds none.
  TdxBox* box = CastCommonFirst<TdxBox, TdxTextBox>(ABoxInfo.Box());
  if (!box) {
    created = ACreate();
    created->SetStartPos(ABoxInfo.StartPos());
    created->SetEndPos(ABoxInfo.EndPos());
    box = created.Get();
  }
  box->SetBounds(FHorizontalPositionController->CalculateBoxBounds(ABoxInfo, *box));
  if (box->GetHasSpaceBox()) box->SetMinWidth(ABoxInfo.Size().cx);
  FCurrentRow->Boxes().Add(box);
  // Advances by the width the box was given, which need not be its measured width.
  FHorizontalPositionController->IncrementCurrentHorizontalPosition(box->Bounds().Width());
  // The row gathers the flags of every run in it, so later steps can tell from the row alone which
  // special handling its text needs.
  if (const auto* run = CastCommonFirst<TdxTextRunBase, TdxTextRun>(box->GetRun(*FPieceTable)))
    FCurrentRow->ProcessingFlags() |= run->GetRowProcessingFlags();
  return *box;
}

void TdxRowsController::AddTabBox(const TdxTabInfo& ATab, TdxBoxInfo& ABoxInfo) {
  // Tab stops count from the column's left edge: with the column at 100, a stop at 720 ends at
  // 820, and a left tab starting at 500 becomes 320 wide.
  const int32_t tabRight = ATab.GetLayoutPosition(FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter()) +
                           FTabsController->ColumnLeft();
  const int32_t width =
      ATab.Alignment() == TzaDiveDizuTabAlignmentType::Left ? tabRight - GetCurrentHorizontalPosition() : 0;
  ABoxInfo.SetSize({width, ABoxInfo.Size().cy});
  // A stop set beyond the paragraph's right edge would leave no room for any text after it, so for
  // this row boxes may run over the edge.
  if (tabRight > FParagraphRight && !ATab.IsDefault()) FSuppressHorizontalOverfull = true;
  // Taken before the box is added, so the count is the index the tab is about to get.
  FTabsController->SaveLastTabPosition(FCurrentRow->Boxes().GetCount());
  auto& box = static_cast<TdxTabSpaceBox&>(AddBox<TdxTabSpaceBox>(ABoxInfo));
  box.SetTabInfo(ATab);
  box.SetLeaderCount(TdxTabsController::CalculateLeaderCount(box, *FPieceTable, FColumnController->GetMeasurer()));
}

TdxTabInfo TdxRowsController::GetNextTab() {
  // An earlier tab may still lack its width; until it has it, the position to search from is not
  // right.
  ExpandLastTab();
  const int32_t columnLeft = FTabsController->ColumnLeft();
  const int32_t position = GetCurrentHorizontalPosition();
  const int32_t modelPosition = ToModelUnits(position - columnLeft);
  const auto& converter = FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter();
  // Converting between layout and model units rounds, so the stop found may lie at or before the
  // position. The search moves on one model unit at a time until a stop is truly beyond it, so a
  // tab found here has a positive width.
  for (int32_t offset = 0;; ++offset) {
    TdxTabInfo tab = FTabsController->GetNextTab(modelPosition + offset);
    if (tab.GetLayoutPosition(converter) + columnLeft > position) return tab;
  }
}

void TdxRowsController::ExpandLastTab() {
  FHorizontalPositionController->IncrementCurrentHorizontalPosition(
      FTabsController->CalcLastTabWidth(*FCurrentRow, FColumnController->GetMeasurer()));
}

const TdxListLevelProperties* TdxRowsController::GetCurrentListLevelProperties() const {
  const TdxNumberingList* list = GetParagraphNumberingList(*FParagraph);
  if (!list) return nullptr;
  const int32_t level = FParagraph->GetListLevelIndex();
  const TdxListLevelCollection& levels = list->GetLevels();
  // A level outside the list's levels gives null, just as a paragraph without a list does.
  return level >= 0 && level < levels.Count() ? &levels.GetItem(level).GetListLevelProperties() : nullptr;
}

int32_t TdxRowsController::CalculateNumberingListBoxLeft(int32_t AWidth) const {
  const TdxListLevelProperties* level = GetCurrentListLevelProperties();
  const int32_t position = GetCurrentHorizontalPosition();
  // At position 400, a number 60 wide starts at 400, 340 or 370 for left, right and centred
  // alignment. A paragraph without a usable level is treated as left-aligned.
  switch (level ? level->GetAlignment() : TdxListNumberAlignment::Left) {
    case TdxListNumberAlignment::Left:
      return position;
    case TdxListNumberAlignment::Right:
      return position - AWidth;
    default:
      return position - AWidth / 2;
  }
}

TdxTabInfo TdxRowsController::GetActualTabInfo(const TdxTabInfo& ATab) const {
  // With a left indent of 360, a default stop at 720 and a set stop at 500 both give way to 360,
  // while a set stop at 200 is kept. Without a hanging line the stop is returned unchanged.
  if (FParagraph->GetFirstLineIndentType() != TzaDiveDizuParagraphFirstLineIndent::Hanging) return ATab;
  const int32_t leftIndent = FParagraph->GetLeftIndent();
  const int32_t tabFromParagraph = ATab.Position() - leftIndent;
  // With a hanging first line, the left indent is the first stop unless a stop lies before it.
  return ATab.IsDefault() || tabFromParagraph > 0 ? TdxTabInfo(leftIndent) : ATab;
}

int32_t TdxRowsController::GetNumberingListBoxSeparatorWidth(const TdxNumberingListBox& ABox) {
  // The search for the next stop starts from the controller's position, so that is moved to the
  // number's end first.
  FHorizontalPositionController->SetCurrentHorizontalPosition(ABox.Bounds().Right);
  const TdxTabInfo next = GetNextTab();
  const auto& converter = FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter();
  const int32_t used = ABox.Bounds().Right - FTabsController->ColumnLeft();
  const int32_t width = GetActualTabInfo(next).GetLayoutPosition(converter) - used;
  // The left indent may lie behind a wide number: if the number ends at 400 and the indent is 360,
  // the width would be -40, and the stop found after the number, say at 720, gives 320 instead.
  return width >= 0 ? width : next.GetLayoutPosition(converter) - used;
}

int32_t TdxRowsController::GetLegacyNumberingListBoxSeparatorWidth(const TdxNumberingListBox& ABox, int32_t APosition,
                                                                   const TdxListLevelProperties& ALevel) const {
  // The text starts at the furthest of three places: the legacy indent from the number's position,
  // the legacy space after the number and, for a hanging line, the hanging distance. The separator
  // fills the gap up to there, or nothing.
  int32_t end = std::max(APosition + ToLayoutUnits(ALevel.GetLegacyIndent()),
                         ABox.Bounds().Right + ToLayoutUnits(ALevel.GetLegacySpace()));
  if (FParagraph->GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Hanging)
    end = std::max(end, APosition + ToLayoutUnits(FParagraph->GetFirstLineIndent()));
  return std::max(0, end - ABox.Bounds().Right);
}

int32_t TdxRowsController::CalculateSeparatorWidth(TdxNumberingListBox& ABox, int32_t APosition) {
  auto* withSeparator = dynamic_cast<TdxNumberingListBoxWithSeparator*>(&ABox);
  TdxBox* separator = withSeparator ? withSeparator->SeparatorBox() : nullptr;
  if (!separator) return 0;
  // Only a tab has to be worked out; any other separator keeps the width it already has.
  if (!separator->IsTabSpaceBox()) return separator->Bounds().Width();
  const TdxListLevelProperties* level = GetCurrentListLevelProperties();
  const int32_t width = level && level->GetLegacy() ? GetLegacyNumberingListBoxSeparatorWidth(ABox, APosition, *level)
                                                    : GetNumberingListBoxSeparatorWidth(ABox);
  const TdxRect& bounds = separator->Bounds();
  separator->SetBounds({bounds.Left, bounds.Top, bounds.Left + width, bounds.Bottom});
  return width;
}

void TdxRowsController::AddNumberingListBox(TdxNumberingListBox& ABox, TdxBoxInfo& ABoxInfo) {
  // Kept because the bounds are overwritten below. If the row moves to another column,
  // MoveCurrentRowToNextColumnCore gives them back to the number.
  FCurrentParagraphNumberingListBounds = ABox.Bounds();
  // Beside a floating object the number goes to the first free interval it fits in.
  const int32_t textStart = FParagraphLeft + FCurrentRowIndent;
  if (GetCurrentHorizontalPosition() < textStart) FHorizontalPositionController->SetCurrentHorizontalPosition(textStart);
  while (!CanFitNumberingListBoxToCurrentRow(ABoxInfo.Size()) &&
         FHorizontalPositionController->AdvanceHorizontalPositionToNextTextArea()) {
  }
  // The position before alignment is kept, because the number may start left of it while the row's
  // text offset is counted from here.
  const int32_t position = GetCurrentHorizontalPosition();
  const int32_t left = CalculateNumberingListBoxLeft(ABoxInfo.Size().cx);
  ABox.SetBounds({left, 0, left + ABoxInfo.Size().cx, ABoxInfo.Size().cy});
  FCurrentRow->SetNumberingListBox(&ABox);
  const int32_t separator = CalculateSeparatorWidth(ABox, position);
  const TdxRect& bounds = ABox.Bounds();
  // The number's box takes in its separator, so its right edge is where the text begins.
  ABox.SetBounds({bounds.Left, bounds.Top, bounds.Right + separator, bounds.Bottom});
  FHorizontalPositionController->SetCurrentHorizontalPosition(ABox.Bounds().Right);
  FCurrentRow->SetTextOffset(ABox.Bounds().Right - position);
}

// The current column must already have a row, as the mark goes behind that row's last box, or at
// the row's left edge if it has no boxes.
void TdxRowsController::AddSectionBreakBoxToPrevRow(TdxBoxInfo& ABoxInfo) {
  TdxRow& row = *FCurrentColumn->GetRows().Last();
  TdxReference<TdxBox> box(new TdxSectionMarkBox());
  box->SetStartPos(ABoxInfo.StartPos());
  box->SetEndPos(ABoxInfo.EndPos());
  const int32_t left = row.Boxes().IsEmpty() ? row.Bounds().Left : row.Boxes().Last()->Bounds().Right;
  box->SetBounds({left, 0, left + ABoxInfo.Size().cx, ABoxInfo.Size().cy});
  row.Boxes().Add(box.Get());
}

// Ends the outermost column at the current row's top, so no further rows find room below it. The
// bottom does not go above the column's top.
void TdxRowsController::AddPageBreakBeforeRow() {
  TdxColumn& column = *FCurrentColumn->GetTopLevelColumn();
  TdxRect bounds = column.Bounds();
  bounds.Bottom = std::max(bounds.Top, FCurrentRow->Bounds().Top);
  column.SetBounds(bounds);
}

// ---- words ------------------------------------------------------------------------------

void TdxRowsController::StartNewWord() {
  FStartWordBoxIndex = FCurrentRow->Boxes().GetCount();
  FHeightBeforeWord = FCurrentRow->GetHeight();
  FMaxAscentBeforeWord = FMaxAscentAndFree;
  FMaxPictureHeightBeforeWord = FMaxPictureHeight;
  FMaxDescentBeforeWord = FMaxDescent;
  FRunIndexBeforeWord = FCurrentRunIndex;
  FRowProcessingFlagsBeforeWord = FCurrentRow->ProcessingFlags();
}

void TdxRowsController::RemoveLastTextBoxes() {
  TdxBoxCollection& boxes = FCurrentRow->Boxes();
  if (FStartWordBoxIndex < boxes.GetCount()) boxes.DeleteRange(FStartWordBoxIndex, boxes.GetCount() - FStartWordBoxIndex);
  FCurrentRow->SetHeight(FHeightBeforeWord);
  FMaxAscentAndFree = FMaxAscentBeforeWord;
  FMaxPictureHeight = FMaxPictureHeightBeforeWord;
  FMaxDescent = FMaxDescentBeforeWord;
  FCurrentRunIndex = FRunIndexBeforeWord;
  FCurrentRow->ProcessingFlags() = FRowProcessingFlagsBeforeWord;
  // The position goes back to the end of what is left in the row: the last box, else the list
  // number, else the start of the row.
  if (!boxes.IsEmpty())
    FHorizontalPositionController->RollbackCurrentHorizontalPositionTo(boxes.Last()->Bounds().Right);
  else if (TdxNumberingListBox* number = FCurrentRow->NumberingListBox())
    FHorizontalPositionController->RollbackCurrentHorizontalPositionTo(number->Bounds().Right);
  else
    FHorizontalPositionController->SetCurrentRowInitialHorizontalPosition();
  // The remembered tab may have been among the boxes removed, so the tabs controller is told how
  // many are left.
  FTabsController->UpdateLastTabPosition(boxes.GetCount());
}

bool TdxRowsController::TryToRemoveLastTabBox() {
  TdxBoxCollection& boxes = FCurrentRow->Boxes();
  if (boxes.IsEmpty() || !boxes.Last()->IsTabSpaceBox()) return false;
  // The position is rolled back before the box is deleted, as it is read from the box.
  FHorizontalPositionController->RollbackCurrentHorizontalPositionTo(boxes.Last()->Bounds().Left);
  boxes.Delete(boxes.GetCount() - 1);
  return true;
}

// ---- row height and fit -----------------------------------------------------------------

int32_t TdxRowsController::GetFontAscentAndFree(const TdxBoxInfo& ABoxInfo) const {
  // Ascent and descent have to choose between grid and font heights in the same way, or a row
  // would mix the two; both therefore ask GridFontHeights with the calculator's pitch.
  if (const std::optional<TGridFontHeights> grid = GridFontHeights(*FPieceTable, ABoxInfo, FLineSpacingCalculator->LineGridPitch()))
    return grid->AscentAndFree;
  return ABoxInfo.GetFontInfo(*FPieceTable).GetBaseAscentAndFree(*FPieceTable->DocumentModel());
}

int32_t TdxRowsController::GetFontDescent(const TdxBoxInfo& ABoxInfo) const {
  if (const std::optional<TGridFontHeights> grid = GridFontHeights(*FPieceTable, ABoxInfo, FLineSpacingCalculator->LineGridPitch()))
    return grid->Descent;
  return ABoxInfo.GetFontInfo(*FPieceTable).GetBaseDescent(*FPieceTable->DocumentModel());
}

void TdxRowsController::UpdateMaxAscentAndDescent(const TdxBoxInfo& ABoxInfo) {
  FMaxAscentAndFree = std::max(FMaxAscentAndFree, GetFontAscentAndFree(ABoxInfo));
  FMaxDescent = std::max(FMaxDescent, GetFontDescent(ABoxInfo));
}

void TdxRowsController::UpdateCurrentRowHeight(const TdxBoxInfo& ABoxInfo) {
  const bool force = ABoxInfo.GetForceUpdateCurrentRowHeight();
  const int32_t runIndex = ABoxInfo.StartPos().RunIndex();
  // The font is the same throughout a run, so its later boxes cannot change the height. A forced
  // update does the work anyway and leaves the run index alone, so the run's next box is still
  // measured.
  if (runIndex == FCurrentRunIndex && !force) return;
  if (!force) FCurrentRunIndex = runIndex;
  UpdateMaxAscentAndDescent(ABoxInfo);
  const int32_t height =
      FLineSpacingCalculator->CalcRowHeight(FCurrentRow->GetHeight(), FMaxAscentAndFree + FMaxDescent);
  if (height == FCurrentRow->GetHeight()) return;
  FCurrentRow->SetHeight(height);
  // A taller row may meet objects that the lower one passed above, so the controller looks for
  // free places again.
  FHorizontalPositionController->OnCurrentRowHeightChanged(false);
  TablesController().UpdateCurrentCellHeight(*FCurrentRow);
}

// The tallest object is tracked apart from the fonts' ascent, because the spacing calculator
// treats the two differently.
void TdxRowsController::UpdateCurrentRowHeightFromInlineObjectRun(TdxRunBase&, TdxBoxInfo& ABoxInfo) {
  FMaxAscentAndFree = std::max(FMaxAscentAndFree, GetFontAscentAndFree(ABoxInfo));
  FMaxPictureHeight = std::max(FMaxPictureHeight, ABoxInfo.Size().cy);
  FCurrentRow->SetHeight(
      FLineSpacingCalculator->CalcRowHeightFromInlineObject(FCurrentRow->GetHeight(), FMaxPictureHeight, FMaxDescent));
  TablesController().UpdateCurrentCellHeight(*FCurrentRow);
}

void TdxRowsController::UpdateCurrentRowHeightFromFloatingObject(const TdxFloatingObjectAnchorRun& ARun,
                                                                const TdxBoxInfo& ABoxInfo) {
  FMaxAscentAndFree = std::max(FMaxAscentAndFree, GetFontAscentAndFree(ABoxInfo));
  const int32_t objectHeight = ToLayoutUnits(ARun.GetFloatingObjectProperties().GetActualSize().cy);
  // The row becomes high enough for the largest ascent or the object, whichever is the greater.
  const int32_t height =
      FLineSpacingCalculator->CalcRowHeight(FCurrentRow->GetHeight(), std::max(FMaxAscentAndFree, objectHeight));
  if (height == FCurrentRow->GetHeight()) return;
  FCurrentRow->SetHeight(height);
  FHorizontalPositionController->OnCurrentRowHeightChanged(false);
  TablesController().UpdateCurrentCellHeight(*FCurrentRow);
}

// Works out the height the row would have with the box, without changing row or maxima, so the fit
// can be tested before the box is added. An inline picture stands on the baseline, so its whole
// height counts as ascent.
int32_t TdxRowsController::CalcNewCurrentRowHeight(const TdxBoxInfo& ABoxInfo) const {
  int32_t ascent = std::max(FMaxAscentAndFree, GetFontAscentAndFree(ABoxInfo));
  if (const TdxBoxBase* box = ABoxInfo.Box(); box && box->IsInlinePicture()) ascent = std::max(ascent, ABoxInfo.Size().cy);
  const int32_t withBox = std::max(FMaxDescent, GetFontDescent(ABoxInfo)) + ascent;
  return FLineSpacingCalculator->CalcRowHeight(FCurrentRow->GetHeight(), withBox);
}

bool TdxRowsController::IsBehindPageCut(const TdxBoxInfo& ABoxInfo) const {
  const TdxPage* page = FColumnController->GetPageAreaController().GetPageController().GetPages().Last();
  // An empty page is exempt from the cut, so content behind it does not go from one empty page to
  // the next.
  return FColumnController->GetPageLastRunIndex() < ABoxInfo.StartPos().RunIndex() && page && !page->GetIsEmpty();
}

TdxCanFitCurrentRowToColumnResult TdxRowsController::CanFitCurrentRowToColumn(const TdxBoxInfo& ANewBoxInfo) {
  const TdxPage* page = FColumnController->GetPageAreaController().GetPageController().GetPages().Last();
  if (IsBehindPageCut(ANewBoxInfo)) return TdxCanFitCurrentRowToColumnResult::PlainRowNotFitted;
  const auto* box = CastCommonFirst<const TdxBox, TdxTextBox>(ANewBoxInfo.Box());
  // A section mark alone in a row fits at once, so it does not cause a new column or page of its
  // own.
  if (box && box->IsSectionMarkBox() && FCurrentRow->Boxes().IsEmpty())
    return TdxCanFitCurrentRowToColumnResult::RowFitted;
  if (auto* anchor = CastUnlessCommon<TdxFloatingObjectAnchorBox, TdxTextBox>(ANewBoxInfo.Box())) {
    // CanFitFloatingObject returns 0 when nothing more needs testing, 1 when the text before must
    // be laid out again, and anything else when the object's bottom still has to fit the table row
    // or column.
    switch (CanFitFloatingObject(*anchor, ANewBoxInfo, !page || page->GetIsEmpty())) {
      case 0:
        return TdxCanFitCurrentRowToColumnResult::RowFitted;
      case 1:
        return TdxCanFitCurrentRowToColumnResult::RestartDueFloatingObject;
      default:
        return TablesController().CanFitFloatingObjectInTableRow(anchor->ActualBounds().Bottom, *FCurrentColumn);
    }
  }
  if (auto* frame = CastUnlessCommon<TdxParagraphFrameBox, TdxTextBox>(ANewBoxInfo.Box());
      frame && frame->HasFrameProperties())
    return CanFitParagraphFrame(ANewBoxInfo, !page || page->GetIsEmpty()) ? TdxCanFitCurrentRowToColumnResult::RowFitted
                                                                          : TdxCanFitCurrentRowToColumnResult::RestartDueFloatingObject;
  // A note reference being added takes room for its note too.
  struct TNewBoxScope {
    // The destructor puts -1 back once the return value has been worked out, so GetFootNotesHeight
    // counts the new box's run only during this one test.
    int32_t& Index;
    ~TNewBoxScope() { Index = -1; }
  } scope{FNewBoxRunIndex = ANewBoxInfo.StartPos().RunIndex()};
  return FHorizontalPositionController->CanFitCurrentRowToColumn(CalcNewCurrentRowHeight(ANewBoxInfo));
}

int32_t TdxRowsController::GetFootNotesHeight() const {
  // Rows of table cells are measured against their cells, which notes do not shorten.
  if (!FPieceTable->GetIsMain() || !FCurrentColumn || TablesController().IsInsideTable()) return 0;
  return GetTopLevelColumnController().GetPageAreaController().GetPageController().GetFootNotesHeight(*FCurrentColumn,
                                                                                                     *FCurrentRow,
                                                                                                     FNewBoxRunIndex);
}

// Tests the row as it stands, with no box to add, so no new note takes part.
TdxCanFitCurrentRowToColumnResult TdxRowsController::CanFitCurrentRowToColumn() {
  return FHorizontalPositionController->CanFitCurrentRowToColumn(
      FLineSpacingCalculator->CalcRowHeight(FCurrentRow->GetHeight(), FCurrentRow->GetHeight()));
}

// ---- ending rows and moving on ------------------------------------------------------------

bool TdxRowsController::ShouldUseMaxDescent() const {
  // A row holding just an inline picture, with or without the paragraph mark after it, gets no
  // room below the baseline for descent. An empty row does use the descent.
  const TdxBoxCollection& boxes = FCurrentRow->Boxes();
  const bool singleObject =
      (boxes.GetCount() == 1 || (boxes.GetCount() == 2 && dynamic_cast<TdxParagraphMarkBox*>(boxes.GetItem(1)))) &&
      boxes.GetItem(0)->IsInlinePicture();
  return !singleObject;
}

bool TdxRowsController::IsRowOutsideHeaderOrFooter(const TdxRow& ARow) const {
  // The first row is kept whatever its place, so the story does not end up without rows. Frames
  // and cells are not judged here either.
  if (FCurrentColumn->GetRows().IsEmpty() || FParagraph->HasFrameProperties() || FParagraph->IsInCell()) return false;
  const TdxSection* section = GetTopLevelColumnController().GetPageAreaController().GetPageController().GetCurrentSection();
  if (!section) return false;
  const int32_t pageHeight = ToLayoutUnits(section->Page().GetHeight());
  // A header may reach half a page height below its offset, and a footer no lower than the page
  // height less its offset. Any other text has no such limit.
  if (FPieceTable->GetIsHeader())
    return ARow.Bounds().Bottom > ToLayoutUnits(section->Margins().GetHeaderOffset()) + pageHeight / 2;
  if (FPieceTable->GetIsFooter())
    return ARow.Bounds().Bottom > pageHeight - ToLayoutUnits(section->Margins().GetFooterOffset());
  return false;
}

// Finishes the current row: its last tab, background, final height and notes are settled, it joins
// the column, and the next row is started directly below it.
void TdxRowsController::EndRow() {
  // Tabs that are not left-aligned still have no width at this point, and the row's boxes must be
  // in their final places before it is stored.
  ExpandLastTab();
  TdxRow& row = *FCurrentRow;
  row.SetParagraph(FParagraph);
  if (!TdxAlphaColors::IsTransparentOrEmpty(FParagraph->GetBackColor()) &&
      (FParagraph->IsInCell() || !FParagraph->HasFrameProperties()))
    FCurrentColumn->AddParagraphFrame(*FParagraph);
  if (IsRowOutsideHeaderOrFooter(row)) {
    // The row would overflow its header or footer: it is dropped and formatting ends.
    FForceFormattingComplete = true;
    FCurrentRowIndent = FCurrentRowIndentAfterFloatingObject = FRegularRowIndent;
    TablesController().OnCurrentRowFinished();
    FHorizontalPositionController->OnCurrentRowFinished();
    TdxReference<TdxRow> fresh(new TdxRow());
    fresh->SetBounds(CalcDefaultRowBounds(row.Bounds().Top));
    FCurrentRow = fresh;
    InitCurrentRow(false);
    return;
  }
  FCurrentColumn->GetRows().Add(&row);
  // The row took its number when it was started, so the increase applies to the next one. Rows in
  // tables and in paragraphs without line numbers do not use up a number.
  if (!FParagraph->GetSuppressLineNumbers() && !TablesController().IsInsideTable()) ++FLineNumber;
  const int32_t height = FLineSpacingCalculator->CalculateSpacing(row.GetHeight(), FMaxAscentAndFree, FMaxPictureHeight,
                                                                  ShouldUseMaxDescent() ? FMaxDescent : 0);
  const TdxRect& bounds = row.Bounds();
  // The spacing before was added to the top when the paragraph began and now becomes part of the
  // row: a top of 1040, a spacing of 40 and a height of 300 give a row from 1000 to 1340.
  const int32_t top = bounds.Top - row.SpaceBefore();
  row.SetBounds({bounds.Left, top, bounds.Right, top + height + row.SpaceBefore()});
  // Notes are registered after the bounds are final.
  if (row.GetContainsFootNotes() && FPieceTable->GetIsMain())
    GetTopLevelColumnController().GetPageAreaController().GetPageController().AddFootNotes(*FCurrentColumn, row);
  // Has to precede the creation of the next row, whose left edge is worked out from this indent.
  FCurrentRowIndent = FCurrentRowIndentAfterFloatingObject = FRegularRowIndent;
  TablesController().OnCurrentRowFinished();
  FHorizontalPositionController->OnCurrentRowFinished();
  CreateNewCurrentRow(&row, false);
}

// Starts an empty row below APrevRow, or at the column's top when there is none.
void TdxRowsController::CreateNewCurrentRow(TdxRow* APrevRow, bool AAfterRestart) {
  TdxReference<TdxRow> row = FColumnController->CreateRow();
  row->SetBounds(CalcDefaultRowBounds(CalcPrevBottom(APrevRow, AAfterRestart)));
  FCurrentRow = row;
  InitCurrentRow(false);
}

// The column's rows follow the text, so the last one before a restart behind a table may
// be a short cell's row high up in the table's last row: the text goes on after the table,
// the outermost one that is not the table being laid out.
int32_t TdxRowsController::CalcPrevBottom(const TdxRow* APrevRow, bool AAfterRestart) {
  if (!APrevRow) return FCurrentColumn->Bounds().Top;
  const TdxTableCellViewInfo* cell = AAfterRestart && APrevRow->IsTableCellRow() ? APrevRow->GetCellViewInfo() : nullptr;
  if (!cell) return APrevRow->Bounds().Bottom;
  const TdxTableCell* currentCell = TablesController().GetCurrentCell();
  const TdxTable* current = currentCell ? currentCell->GetTable() : nullptr;
  const TdxTableViewInfo* table = &cell->TableViewInfo();
  // A row of the table being laid out is followed directly by the next one; the whole-table rule
  // is only for tables already behind the text.
  if (&table->Table() == current) return APrevRow->Bounds().Bottom;
  while (const TdxTableCellViewInfo* parent = table->ParentTableCellViewInfo()) {
    // Stops below the table in progress: text in a cell goes on after the nested table there, not
    // after the outer table that holds the cell.
    if (&parent->TableViewInfo().Table() == current) break;
    table = &parent->TableViewInfo();
  }
  return TdxTablesController::TextTopAfterTable(*table);
}

void TdxRowsController::InitCurrentRow(bool AKeepTextAreas) {
  using F = TdxRowProcessingFlag;
  FSuppressHorizontalOverfull = false;
  // The free places are settled first, because the starting position set next may depend on them.
  FHorizontalPositionController->OnCurrentRowHeightChanged(AKeepTextAreas);
  FHorizontalPositionController->SetCurrentRowInitialHorizontalPosition();
  FMaxAscentAndFree = FMaxDescent = FMaxPictureHeight = 0;
  // No run has this index, so the first box added updates the height.
  FCurrentRunIndex = -1;
  // Only the flags gathered from the row's runs are taken off. The one marking a paragraph's first
  // row stays, so a row that is emptied and moved keeps it.
  FCurrentRow->ProcessingFlags() -= {F::ProcessCharacterLines, F::ProcessHiddenText, F::ProcessTextHighlight,
                                     F::ProcessSpecialTextBoxes, F::ProcessLayoutDependentText};
  FTabsController->ClearLastTabPosition();
  AssignCurrentRowLineNumber();
}

void TdxRowsController::ClearRow(bool AKeepTextAreas) {
  FCurrentRow->Boxes().Clear();
  FCurrentRow->ClearBoxRanges();
  InitCurrentRow(AKeepTextAreas);
}

// Empties the current row and sets it at the top of the next column. The row object stays the
// same, so its spacing before and its paragraph flags go with it.
void TdxRowsController::MoveCurrentRowToNextColumnCore() {
  ClearRow(false);
  SetCurrentColumn(FColumnController->GetNextColumn(FCurrentColumn, false));
  ApplyCurrentColumnBounds(FCurrentColumn->Bounds());
  FCurrentRow->SetBounds(CalcDefaultRowBounds(FCurrentColumn->Bounds().Top));
  // The column controller decides whether spacing before is dropped at the top of a column;
  // otherwise the row is moved down by it again, since its bounds were just set anew.
  if (FColumnController->GetShouldZeroSpacingBeforeWhenMoveRowToNextColumn())
    FCurrentRow->SetSpaceBefore(0);
  else
    OffsetCurrentRow(FCurrentRow->SpaceBefore());
  // The next column may begin a page, whose header's and footer's objects replace the last page's.
  RecreateHorizontalPositionController();
  if (TdxNumberingListBox* number = FCurrentRow->NumberingListBox()) {
    // The number goes back to the bounds it had before alignment and separator and is detached, so
    // AddNumberingListBox can place it afresh in the new column.
    number->SetBounds(FCurrentParagraphNumberingListBounds);
    FCurrentRow->SetNumberingListBox(nullptr);
  }
}

void TdxRowsController::MoveRowToNextColumn() {
  // The tables controller is called on both sides of the move, first while the old column is still
  // current and then with the new one.
  TablesController().BeforeMoveRowToNextColumn();
  MoveCurrentRowToNextColumnCore();
  TablesController().AfterMoveRowToNextColumn();
}

void TdxRowsController::MoveRowToNextPage() {
  TablesController().BeforeMoveRowToNextPage();
  // Must come before the next column is asked for: it is the one step that sets a page move apart
  // from a column move.
  FColumnController->ResetToFirstColumn();
  MoveCurrentRowToNextColumnCore();
  TablesController().AfterMoveRowToNextPage();
}

// ---- floating objects -----------------------------------------------------------------------

std::unique_ptr<TdxFloatingObjectSizeAndPositionController> TdxRowsController::CreateFloatingObjectSizeAndPositionController() {
  return std::make_unique<TdxFloatingObjectSizeAndPositionController>(*this);
}

TdxFloatingObjectSizeAndPositionController& TdxRowsController::SizeAndPositionController() {
  // Made on first use, so an override in a derived controller takes effect.
  if (!FFloatingObjectSizeAndPositionController)
    FFloatingObjectSizeAndPositionController = CreateFloatingObjectSizeAndPositionController();
  return *FFloatingObjectSizeAndPositionController;
}

void TdxRowsController::ApplyFloatingObjectBoxProperties(TdxFloatingObjectBox& ABox,
                                                         const TdxFloatingObjectAnchorRun& ARun) const {
  const TdxFloatingObjectProperties& properties = ARun.GetFloatingObjectProperties();
  ABox.SetCanPutTextAtLeft(properties.GetCanPutTextAtLeft());
  ABox.SetCanPutTextAtRight(properties.GetCanPutTextAtRight());
  ABox.SetPutTextAtLargestSide(properties.GetPutTextAtLargestSide());
  ABox.SetPieceTable(ARun.GetPieceTable());
}

void TdxRowsController::ApplyFloatingObjectBoxBounds(TdxFloatingObjectBox& ABox, TdxFloatingObjectAnchorBox& AAnchorBox) {
  ABox.SetBounds(AAnchorBox.ShapeBounds());
  ABox.SetExtendedBounds(AAnchorBox.ActualBounds());
  ABox.SetContentBounds(AAnchorBox.ContentBounds());
  ABox.SetActualSizeBounds(AAnchorBox.GetActualSizeBounds());
  TdxFloatingObjectAnchorRun& run = *AAnchorBox.GetFloatingObjectRun(*FPieceTable);
  // Rotation and content bounds have to be set before the text is laid out, as the width of the
  // text column depends on both.
  ABox.SetRotationAngle(FPieceTable->DocumentModel()->UnitConverter().ModelUnitsToDegreeF(run.GetShape().GetRotation()));
  FormatFloatingObjectTextBox(ABox, run, AAnchorBox);
}

TdxFloatingObjectBox& TdxRowsController::LayOutFloatingObjectBox(TdxFloatingObjectAnchorBox& AAnchorBox,
                                                                 TdxFloatingObjectAnchorRun& ARun) {
  // An anchor box that already has a floating box keeps it, so references to that box stay good;
  // its properties, bounds and text are all set again.
  if (!AAnchorBox.FloatingObjectBox()) {
    const TdxReference<TdxFloatingObjectBox> made(
        new TdxFloatingObjectBox(ARun.GetPieceTable(), AAnchorBox.GetActualSizeBounds()));
    AAnchorBox.SetFloatingObjectBox(made.Get());
  }
  TdxFloatingObjectBox& box = *AAnchorBox.FloatingObjectBox();
  box.SetStartPos(AAnchorBox.GetStartPos());
  ApplyFloatingObjectBoxProperties(box, ARun);
  ApplyFloatingObjectBoxBounds(box, AAnchorBox);
  box.SetLayoutPass(FLayoutPass);
  return box;
}

void TdxRowsController::EnsureFloatingObjectBoxActualBounds(TdxFloatingObjectBox& ABox,
                                                            TdxFloatingObjectAnchorBox& AAnchorBox) {
  // Applying bounds lays the text out again, so it is done only if the anchor's rectangle differs
  // from the one the box already has.
  if (AAnchorBox.ActualBounds() != ABox.ExtendedBounds()) ApplyFloatingObjectBoxBounds(ABox, AAnchorBox);
}

bool TdxRowsController::AddFloatingObjectToLayout(TdxFloatingObjectAnchorBox& AAnchorBox, const TdxBoxInfo&) {
  TdxFloatingObjectAnchorRun& run = *AAnchorBox.GetFloatingObjectRun(*FPieceTable);
  if (run.ExcludeFromLayout()) return false;
  const bool wraps = run.GetFloatingObjectProperties().GetTextWrapType() != TdxFloatingObjectTextWrapType::None;
  // The object is in the layout already: it is locked if text wraps around it and brought up to
  // date, but false tells CanFitFloatingObject that nothing was added and no restart is due.
  if (TdxFloatingObjectBox* existing = FFloatingObjectsLayout->GetFloatingObject(&run)) {
    if (wraps) existing->SetLockPosition(true);
    EnsureFloatingObjectBoxActualBounds(*existing, AAnchorBox);
    return false;
  }
  TdxFloatingObjectBox* box = AAnchorBox.FloatingObjectBox();
  // Laid out by the fitting test just before: laying its text out again would double the work
  // at each level of boxes nested in boxes.
  if (box && box == std::exchange(FFittedFloatingObjectBox, nullptr))
    EnsureFloatingObjectBoxActualBounds(*box, AAnchorBox);
  else
    box = &LayOutFloatingObjectBox(AAnchorBox, run);
  FFloatingObjectsLayout->Add(&run, box);
  if (wraps) TablesController().UpdateCurrentCellBottom(box->ExtendedBounds().Bottom);
  // Called after the object has been added, so that the controller chosen already reckons with it.
  RecreateHorizontalPositionController();
  // The lock makes CanFitFloatingObject return 0 when formatting reaches the anchor again, so one
  // object does not cause restart after restart.
  if (wraps) box->SetLockPosition(true);
  return true;
}

void TdxRowsController::RollbackFloatingObjects(const TdxFormatterPosition& APos) {
  TdxBoxCollection& boxes = FCurrentRow->Boxes();
  while (!boxes.IsEmpty() && boxes.Last()->GetStartPos() >= APos) boxes.Delete(boxes.GetCount() - 1);
  // The controller is replaced only if objects were really taken away, as otherwise the free
  // places in the row are unchanged.
  if (FFloatingObjectsLayout->RollbackFloatingObjects(APos.RunIndex())) RecreateHorizontalPositionController();
}

// Decides whether an anchored object can stay where it is. 0 means yes with no further test, 2
// leaves the height to the caller, and 1 asks for a restart at FRestartModelPosition.
int32_t TdxRowsController::CanFitFloatingObject(TdxFloatingObjectAnchorBox& AAnchorBox, const TdxBoxInfo& ABoxInfo,
                                                bool ALastPageIsEmpty) {
  TdxFloatingObjectAnchorRun& run = *AAnchorBox.GetFloatingObjectRun(*FPieceTable);
  FFittedFloatingObjectBox = nullptr;
  // A locked object has had its effect on the rows already and is not positioned again.
  if (const TdxFloatingObjectBox* placed = FFloatingObjectsLayout->GetFloatingObject(&run); placed && placed->LockPosition())
    return 0;
  if (TdxFloatingObjectBox* box = AAnchorBox.FloatingObjectBox()) box->SetWasRestart(false);
  SizeAndPositionController().UpdateFloatingObjectBox(AAnchorBox);
  if (run.ExcludeFromLayout()) return 0;
  // A box this pass made keeps its size, as a layout from the start keeps it; one an earlier pass
  // made is laid out as a new one: a text box fitted to its text has its model's height until
  // its text is laid out.
  if (const TdxFloatingObjectBox* made = AAnchorBox.FloatingObjectBox(); !made || made->LayoutPass() != FLayoutPass)
    FFittedFloatingObjectBox = &LayOutFloatingObjectBox(AAnchorBox, run);
  if (run.GetFloatingObjectProperties().GetTextWrapType() == TdxFloatingObjectTextWrapType::None) return 0;
  const TdxDocumentModelPosition restart = CalculateRestartPositionDueFloatingObject(AAnchorBox);
  if (ALastPageIsEmpty || !restart.GetIsValid()) return 2;
  FLastRestartDueToFloatingObjectModelPosition = restart;
  // A restart at the anchor itself would lead straight back here without changing a row before it.
  if (restart == AAnchorBox.GetFirstPosition(*FPieceTable)) return 2;
  // The object is put into the layout before the restart, so that the rows laid out again find it
  // there. If it was there already, or restarts are not allowed, formatting just goes on.
  if (!AddFloatingObjectToLayout(AAnchorBox, ABoxInfo) || !CanRestartDueFloatingObject()) return 2;
  AAnchorBox.FloatingObjectBox()->SetWasRestart(true);
  FRestartModelPosition = restart;
  return 1;
}

TdxRow* TdxRowsController::FindRowAt(const TdxPoint& APoint) const {
  const TdxPage* page = FColumnController->GetPageAreaController().GetPageController().GetPages().Last();
  const TdxPageArea* area = page ? page->Areas().Last() : nullptr;
  if (!area || area->Columns().IsEmpty()) return nullptr;
  const TdxColumnCollection& columns = area->Columns();
  const TdxColumn* column = columns.First();
  // Columns run from left to right, so the last one starting at or before the point is taken; a
  // point left of them all gets the first.
  for (int32_t i = 0; i < columns.GetCount(); ++i)
    if (columns.GetItem(i)->Bounds().Left <= APoint.X) column = columns.GetItem(i);
  const TdxRowCollection& rows = column->GetRows();
  if (rows.IsEmpty()) return nullptr;
  // The first row whose bottom lies below the point; the last one when none does.
  int32_t low = 0;
  int32_t high = rows.GetCount() - 1;
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    // Relies on bottoms that do not decrease from row to row. With bottoms 100, 200 and 300 and a
    // point at 200, the second row does not count as below it and the third is returned.
    if (rows.GetItem(middle)->Bounds().Bottom <= APoint.Y)
      low = middle + 1;
    else
      high = middle;
  }
  return rows.GetItem(low);
}

TdxDocumentModelPosition TdxRowsController::CalculateRestartPositionDueFloatingObject(TdxFloatingObjectAnchorBox& AAnchorBox) {
  return CalculateRestartPosition(AAnchorBox.ActualBounds());
}

TdxDocumentModelPosition TdxRowsController::CalculateRestartPosition(const TdxRect& AObjectBounds) {
  const TdxRect& bounds = AObjectBounds;
  const TdxPoint current{GetCurrentHorizontalPosition(), FCurrentRow->Bounds().Top};
  // An object that starts to the right of and below the current position cannot touch finished
  // rows, so the null position says that no restart is needed.
  if (bounds.Left >= current.X && bounds.Top >= current.Y) return TdxDocumentModelPosition::Null();
  // An object in the left margin would match the wrong column, so the search starts no further
  // left than the paragraph.
  TdxRow* row = FindRowAt({std::max(bounds.Left, FParagraphLeft), bounds.Top});
  if (!row) return TdxDocumentModelPosition::Null();
  // FindRowAt returns the last row when none reaches below the point. If that row ends above the
  // object, nothing is covered.
  if (row == FCurrentColumn->GetRows().Last() && row->Bounds().Bottom <= bounds.Top) return TdxDocumentModelPosition::Null();
  // Rows of a table are laid out again with their table, which a restart inside it cannot do.
  const auto* paragraph = static_cast<const TdxParagraph*>(row->Paragraph());
  if (!paragraph || !paragraph->IsInCell()) return row->GetFirstPosition(*FPieceTable);
  // Rows of a table are laid out again with their table, which a restart inside a cell cannot do.
  if (TablesController().IsInsideTable()) return TdxDocumentModelPosition::Null();
  // Text after the table it covers flows around the object: the restart goes behind the outermost table.
  const TdxTable* table = paragraph->GetCell()->GetTable();
  while (const TdxTableCell* parent = table->ParentCell()) table = parent->GetTable();
  // The paragraph right behind the table may be hidden, so the next visible one is used.
  return TdxDocumentModelPosition::FromParagraphStart(FPieceTable, FindVisibleParagraph(table->GetEndParagraphIndex() + 1));
}

// Looks from the given paragraph onwards for one with at least one visible run. The last paragraph
// is returned without a test, also when the index given lies past the end.
int32_t TdxRowsController::FindVisibleParagraph(int32_t AParagraphIndex) const {
  const TdxSimpleParagraphCollection& paragraphs = *FPieceTable->GetParagraphs();
  const TdxVisibleTextFilterBase& filter = *FPieceTable->VisibleTextFilter();
  const int32_t last = paragraphs.GetCount() - 1;
  for (int32_t index = std::min(AParagraphIndex, last); index < last; ++index) {
    const TdxSimpleParagraph& candidate = *paragraphs.GetItem(index);
    for (int32_t run = candidate.GetFirstRunIndex(); run <= candidate.GetLastRunIndex(); ++run)
      if (filter.IsRunVisible(run)) return index;
  }
  return last;
}

// ---- line numbers -------------------------------------------------------------------------

void TdxRowsController::AssignCurrentRowLineNumber() {
  // A hidden number is stored as a negative, so the count is not lost: with a step of 5, rows 1 to
  // 4 hold -1 to -4 and row 5 holds 5. CreateLineNumberBoxes skips the negatives, and a restart
  // takes the absolute value.
  const bool hidden = (FParagraph && FParagraph->GetSuppressLineNumbers()) || TablesController().IsInsideTable() ||
                      FLineNumber % FLineNumberStep != 0;
  FCurrentRow->SetLineNumber(hidden ? -FLineNumber : FLineNumber);
}

TzaDiveDizuLineNumberingRestart TdxRowsController::GetEffectiveLineNumberingRestartType(const TdxSection& ASection) const {
  return ASection.LineNumbering().GetNumberingRestartType();
}

void TdxRowsController::OnPageFormattingComplete(TdxSection& ASection, TdxPage& APage) {
  if (FSuppressLineNumberingRecalculationForLastPage) return;
  TdxSection* section = &ASection;
  const TdxDocumentModel& model = *static_cast<TdxDocumentModel*>(FPieceTable->DocumentModel());
  // The section passed in may start after the paragraph still being laid out; the finished page is
  // then numbered by the section which that paragraph belongs to.
  if (FParagraph && ASection.FirstParagraphIndex() > FParagraph->GetIndex())
    section = model.GetSections()->GetItem(model.LookupSectionIndexByParagraphIndex(FParagraph->GetIndex()));
  if (GetEffectiveLineNumberingRestartType(*section) == TzaDiveDizuLineNumberingRestart::NewPage) {
    SetInitialLineNumber(section->LineNumbering().GetStartingLineNumber());
    SetLineNumberStep(section->LineNumbering().GetStep());
    // The current row got its number from the old count and is to stand on the next page, so it is
    // numbered again. Rows already on the page keep the numbers stored in them.
    AssignCurrentRowLineNumber();
  }
  CreateLineNumberBoxes(*section, APage);
}

void TdxRowsController::CreateLineNumberBoxes(TdxSection& ASection, TdxPage& APage) {
  // A step of 0 or less means that the section shows no line numbers.
  if (ASection.LineNumbering().GetStep() <= 0) return;
  for (int32_t i = 0; i < APage.Areas().GetCount(); ++i) CreateLineNumberBoxes(ASection, *APage.Areas().GetItem(i));
}

void TdxRowsController::CreateLineNumberBoxes(TdxSection& ASection, TdxPageArea& APageArea) {
  TdxLineNumberBoxCollection& numbers = APageArea.LineNumbers();
  // Cleared first, so completing the same page again does not leave two sets of numbers.
  numbers.Clear();
  for (int32_t i = 0; i < APageArea.Columns().GetCount(); ++i)
    CreateLineNumberBoxes(ASection, *APageArea.Columns().GetItem(i), numbers);
}

int32_t TdxRowsController::LineNumberDistance(const TdxSection& ASection) const {
  const int32_t distance = ASection.LineNumbering().GetDistance();
  if (distance > 0) return ToLayoutUnits(distance);
  return ToLayoutUnits(
      FPieceTable->DocumentModel()->UnitConverter().DocumentsToModelUnits(DefaultLineNumberDistanceInDocuments));
}

void TdxRowsController::CreateLineNumberBoxes(TdxSection& ASection, TdxColumn& AColumn,
                                              TdxLineNumberBoxCollection& ALineNumbers) {
  auto& model = *static_cast<TdxDocumentModel*>(FPieceTable->DocumentModel());
  TdxLineNumberCommonRun* run = model.LineNumberRun();
  if (!run) return;
  // The numbers are right-aligned: all end at this line left of the column, and each starts as far
  // left as its measured width requires.
  const int32_t right = AColumn.Bounds().Left - LineNumberDistance(ASection);
  const TdxRowCollection& rows = AColumn.GetRows();
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    TdxRow& row = *rows.GetItem(i);
    // Hidden numbers are negative and get no box.
    if (row.LineNumber() <= 0) continue;
    std::u16string text;
    for (char c : std::to_string(row.LineNumber())) text.push_back(static_cast<char16_t>(c));
    TdxLineNumberBox* box = ALineNumbers.Add(std::make_unique<TdxLineNumberBox>(run, text, &row));
    const int32_t width = FColumnController->GetMeasurer().MeasureText(text, box->GetFontInfo(*FPieceTable)).cx;
    // The box takes the row's top and bottom, so the number lines up with the row it belongs to.
    box->SetBounds({right - width, row.Bounds().Top, right, row.Bounds().Bottom});
  }
}
