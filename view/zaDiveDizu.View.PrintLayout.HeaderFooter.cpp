/*
 * Lays out a page's header or footer story and narrows the page's client rectangle so that body
 * text keeps clear of it. The shared Format picks the story, lays it out in an area of practically
 * unlimited height, shrinks the area to its content, shifts what belongs to the story and then
 * adjusts the client rectangle. The header and footer formatters supply the rectangles and the
 * rules for floating objects. Rows are made by a private set of controllers working on the page's
 * real area, while floating objects and paragraph frames go into layouts shared with the page's
 * own formatting.
 */
#include "view/zaDiveDizu.View.PrintLayout.HeaderFooter.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentFormatter.h"
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentPrinter.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjects.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "view/zaDiveDizu.View.PrintLayout.Formatting.h"

#include <algorithm>

namespace {

using TVertical = TzaDiveDizuShapeRelativeVerticalPosition;
using TAlignment = TzaDiveDizuShapeVerticalAlignment;

// A height no story reaches.
constexpr int32_t UnlimitedAreaHeight = 536870911;

// How a floating object is placed vertically. The defaults, page and no alignment, match none of
// the rules that move objects, so an object without a known anchor stays where it is.
struct TVerticalPlacement {
  TVertical Position = TVertical::Page;
  TAlignment Alignment = TAlignment::None;
};

// Asks the layout for the box's anchor run first and falls back to the run stored in the box,
// provided that one is an anchor run. If neither is found, the defaults are returned.
TVerticalPlacement PlacementOf(const TdxFloatingObjectsLayout& ALayout, const TdxFloatingObjectBox& ABox) {
  const TdxFloatingObjectAnchorRun* run = ALayout.GetAnchorRun(&ABox);
  if (!run) run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  if (!run) return {};
  const TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
  return {properties.GetVerticalPositionType(), properties.GetVerticalPositionAlignment()};
}

bool IsAnyOf(TAlignment AValue, std::initializer_list<TAlignment> AValues) {
  return std::find(AValues.begin(), AValues.end(), AValue) != AValues.end();
}

TdxPieceTable& StoryOf(const TdxSectionHeaderFooterBase& AObject) {
  return *static_cast<TdxPieceTable*>(AObject.PieceTable());
}

// The row of ARows whose vertical extent holds AY; none when no row does.
const TdxRow* BinarySearchRow(const TdxRowCollection& ARows, int32_t AY) {
  int32_t low = 0;
  int32_t high = ARows.GetCount() - 1;
  while (low <= high) {
    const int32_t middle = low + (high - low) / 2;
    const TdxRect& bounds = ARows.GetItem(middle)->Bounds();
    if (AY < bounds.Top)
      high = middle - 1;
    else if (AY >= bounds.Bottom)
      low = middle + 1;
    else
      return ARows.GetItem(middle);
  }
  return nullptr;
}

// The extent is half open: a table from 100 to 150 holds 100 and 149 but not 150. A table without
// a top anchor holds nothing.
bool TableHolds(const TdxTableViewInfo& ATable, int32_t AY) {
  const TdxTableCellVerticalAnchor* top = ATable.GetTopAnchor();
  return top && top->VerticalPosition() <= AY && AY < ATable.GetActualBottomPosition();
}

// Keeps the area out of the private controller's list whatever happens, so that freeing
// the controller never frees the area.
class TAreaTakeOut {
public:
  explicit TAreaTakeOut(TdxHeaderFooterPageAreaController& AController) : FController(AController) {}
  ~TAreaTakeOut() { FController.TakeOutArea(); }
  TAreaTakeOut(const TAreaTakeOut&) = delete;
  TAreaTakeOut& operator=(const TAreaTakeOut&) = delete;

private:
  TdxHeaderFooterPageAreaController& FController;
};

}  // namespace

// ---- private formatting context -----------------------------------------------------

TdxHeaderFooterPageController::TdxHeaderFooterPageController(TdxDocumentLayout& ADocumentLayout,
                                                             TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                                                             TdxParagraphFramesLayout& AParagraphFramesLayout,
                                                             TdxPieceTable& APieceTable)
    : TdxPageController(ADocumentLayout, AFloatingObjectsLayout, AParagraphFramesLayout), FPieceTable(&APieceTable) {}

// The section is fixed by index through SetFixedSectionIndex, so the story takes its settings from
// the section of the page it is laid out for.
TdxSection* TdxHeaderFooterPageController::GetCurrentSection() const {
  return GetDocumentModel().GetSections()->GetItem(FSectionIndex);
}

// Leaves the controller with a page ready to use, which FormatStoryArea fetches with First(). The
// page gets its page number source before it joins the list, and release() passes its ownership
// on.
void TdxHeaderFooterPageController::Reset(bool AKeepFloatingObjects) {
  TdxPageController::Reset(AKeepFloatingObjects);
  std::unique_ptr<TdxPage> page = GetNextPageCore();
  page->SetPageNumberSource(FPageNumberSource);
  FPages.Add(page.release());
  SetPageLastRunIndex(PageLastRunIndex);
}

std::unique_ptr<TdxPageBoundsCalculator> TdxHeaderFooterPageController::CreatePageBoundsCalculator() const {
  return std::make_unique<TdxHeaderFooterPageBoundsCalculator>(GetDocumentModel().ToDocumentLayoutUnitConverter());
}

std::unique_ptr<TdxBoxHitTestCalculator> TdxHeaderFooterPageController::CreateHitTestCalculator(
    const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult) const {
  return std::make_unique<TdxPrintLayoutViewBoxHitTestCalculator>(ARequest, AResult);
}

TdxHeaderFooterPageAreaController::TdxHeaderFooterPageAreaController(TdxPageController& APageController,
                                                                     TdxPieceTable& APieceTable,
                                                                     TdxSection* AFirstSection)
    : TdxPageAreaController(APageController) {
  // Starts the list with an area for the story, which SetArea later replaces with the page's real
  // one.
  FAreas.Add(new TdxPageArea(&APieceTable, AFirstSection));
}

// The local reference holds the area while the list is cleared. If the list already contained this
// area and held its last reference, Clear would free it before it could be added again.
void TdxHeaderFooterPageAreaController::SetArea(TdxPageArea& AArea) {
  const TdxReference<TdxPageArea> keep(&AArea);
  FAreas.Clear();
  FAreas.Add(&AArea);
}

std::unique_ptr<TdxColumnsBoundsCalculator> TdxHeaderFooterColumnController::CreateColumnBoundsCalculator() const {
  return std::make_unique<TdxHeaderFooterColumnsBoundsCalculator>(
      GetPageController().GetDocumentModel().ToDocumentLayoutUnitConverter());
}

TdxHeaderFooterDocumentFormattingController::TdxHeaderFooterDocumentFormattingController(
    TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
    TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPieceTable& APieceTable, TdxPageArea& AArea,
    int32_t ASectionIndex, TdxPage* APageNumberSource)
    : TdxDocumentFormattingController(ADocumentLayout, APieceTable),
      FFloatingObjectsLayout(&AFloatingObjectsLayout),
      FParagraphFramesLayout(&AParagraphFramesLayout) {
  // The layout pointers are set in the initialiser list before this call, because
  // CreatePageController dereferences them. Calling it from this constructor also lets virtual
  // calls reach the overrides below.
  Initialize();
  // The real area, the page number source and the section index go in before the final Reset,
  // because the page controller's Reset stamps the page number source on the page it creates.
  HeaderFooterPageAreaController().SetArea(AArea);
  HeaderFooterPageController().SetPageNumberSource(APageNumberSource);
  HeaderFooterPageController().SetFixedSectionIndex(ASectionIndex);
  Reset(false);
}

std::unique_ptr<TdxPageController> TdxHeaderFooterDocumentFormattingController::CreatePageController() {
  return std::make_unique<TdxHeaderFooterPageController>(DocumentLayout(), *FFloatingObjectsLayout,
                                                         *FParagraphFramesLayout, PieceTable());
}

std::unique_ptr<TdxPageAreaController> TdxHeaderFooterDocumentFormattingController::CreatePageAreaController() {
  return std::make_unique<TdxHeaderFooterPageAreaController>(PageController(), PieceTable(),
                                                             GetDocumentModel().GetSections()->First());
}

TdxReference<TdxColumnController> TdxHeaderFooterDocumentFormattingController::CreateColumnController() {
  return TdxReference<TdxColumnController>(new TdxHeaderFooterColumnController(PageAreaController()));
}

std::unique_ptr<TdxRowsController> TdxHeaderFooterDocumentFormattingController::CreateRowController() {
  const bool match = GetDocumentModel().LayoutOptions().PrintLayoutView().MatchHorizontalTableIndentsToTextEdge();
  return std::make_unique<TdxHeaderFooterRowsController>(PieceTable(), ColumnController(), match);
}

// Formats the story row by row and returns the bottom of its content in layout units.
// RowsController must belong to AController, since the position is read back from its current row.
int32_t TdxSimplePieceTablePrimaryFormatter::Format(int32_t AMaxHeight, TdxDocumentFormattingController& AController) const {
  TdxDocumentFormatter formatter(AController);
  // A frame paragraph index of -1 means that no frame is being laid out. Otherwise formatting
  // starts at that paragraph, and after the loop the paragraph reached is handed back through the
  // same field.
  if (RowsController->FrameParagraphIndex() != -1) formatter.SetParagraphIndex(RowsController->FrameParagraphIndex());
  TdxParagraphBoxFormatter& rows = formatter.ParagraphFormatter();
  rows.SetPageNumberSource(Page ? Page->GetPageNumberSource() : nullptr);
  rows.SetMaxHeight(AMaxHeight);
  // Stops when the row formatter is told to finish early or when the story runs out, whichever
  // comes first.
  while (!rows.GetForceFormattingComplete() &&
         formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
  }
  if (RowsController->FrameParagraphIndex() != -1) RowsController->SetFrameParagraphIndex(formatter.ParagraphIndex());
  if (TdxPageArea* area = AController.PageAreaController().GetAreas().Last()) {
    TdxColumnCollection& columns = area->Columns();
    // A last column that received no rows is removed, so the area can end up without columns;
    // callers have to allow for First() returning null.
    if (!columns.IsEmpty() && columns.Last()->GetRows().IsEmpty()) columns.Delete(columns.GetCount() - 1);
  }
  const TdxRow& current = RowsController->CurrentRow();
  // An empty current row has only been started, so the content ends at its top. With a last filled
  // row from 100 to 120 the result is 120, and it is also 120 when an empty row has been opened at
  // 120.
  return current.Boxes().IsEmpty() ? current.Bounds().Top : current.Bounds().Bottom;
}

// Lays a story out into AArea and returns where its content ends. The bottom of the area's bounds
// serves as the height limit, so the caller sets those bounds first.
int32_t FormatStoryArea(TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
                        TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPieceTable& AStory, TdxPageArea& AArea,
                        int32_t ASectionIndex, TdxPage& APage) {
  // Declared before the controller, so it stays in force until the controller has been destroyed.
  const TdxMeasurerPieceTableScope measurer(ADocumentLayout.GetMeasurer(), &AStory);
  TdxHeaderFooterDocumentFormattingController controller(ADocumentLayout, AFloatingObjectsLayout, AParagraphFramesLayout,
                                                         AStory, AArea, ASectionIndex, &APage);
  // Declared after the controller, so it is destroyed first and takes the area out while the
  // controller still exists, also when formatting throws.
  const TAreaTakeOut takeOut(controller.HeaderFooterPageAreaController());
  TdxPage& page = *controller.PageController().GetPages().First();
  // The private page copies the real page's rectangles before the first row is made, so the story
  // is laid out against the same page geometry.
  page.SetBounds(APage.Bounds());
  page.SetClientBounds(APage.ClientBounds());
  return TdxSimplePieceTablePrimaryFormatter{&AStory, &controller.RowsController(), &APage}.Format(AArea.Bounds().Bottom,
                                                                                                   controller);
}

// ---- the formatters' shared steps ---------------------------------------------------------

template <class TModelObject, class TArea>
TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::TdxPageHeaderFooterFormatterBase(
    TdxDocumentLayout& ADocumentLayout, TdxFloatingObjectsLayout& AFloatingObjectsLayout,
    TdxParagraphFramesLayout& AParagraphFramesLayout, TdxPage& APage, int32_t ASectionIndex)
    : FDocumentLayout(&ADocumentLayout),
      FFloatingObjectsLayout(&AFloatingObjectsLayout),
      FParagraphFramesLayout(&AParagraphFramesLayout),
      FPage(&APage),
      FSectionIndex(ASectionIndex),
      FSection(static_cast<TdxDocumentModel*>(ADocumentLayout.DocumentModel())->GetSections()->GetItem(ASectionIndex)) {}

template <class TModelObject, class TArea>
int32_t TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::ToLayoutUnits(int32_t AModelValue) const {
  return static_cast<TdxDocumentModel*>(FDocumentLayout->DocumentModel())->ToDocumentLayoutUnitConverter().ToLayoutUnits(
      AModelValue);
}

// Without a header or footer for this page nothing changes, and the client rectangle keeps its
// size. Otherwise the order matters: each step below reads bounds left by the one before.
template <class TModelObject, class TArea>
void TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::Format(bool AFirstPageOfSection) {
  TModelObject* object = GetActualModelObject(AFirstPageOfSection);
  if (!object) return;
  const TdxReference<TArea> area = CreatePageArea(*object);
  AppendPageAreaToPage(*area);
  const TdxRect available = CalculateAvailableAreaBounds();
  // The story is first laid out with no practical limit, so its full height becomes known. The
  // real limit is put back right after FormatArea, before the final bounds are worked out.
  area->SetBounds(TdxRect::CreateSize(available.Left, available.Top, available.Width(), UnlimitedAreaHeight));
  const int32_t contentBottom = FormatArea(*object, *area, area->Bounds());
  area->SetBounds(available);
  TdxRect bounds = CalculateFinalAreaBounds(*area, contentBottom);
  // A header keeps its top, so this is 0. A footer is laid out from the top of its available space
  // and then moves down to sit on its bottom edge: from top 450 to top 880 gives 430.
  const int32_t deltaY = bounds.Top - area->Bounds().Top;
  area->MoveVertically(deltaY);
  TdxPieceTable& story = StoryOf(*object);
  // Frames and floating objects are kept in the shared layouts and not in the area, so moving the
  // area leaves them behind; they get the same shift separately.
  MoveParagraphFramesVertically(story, deltaY);
  MoveFloatingObjectsVertically(story, deltaY,
                                [this](const TdxFloatingObjectBox& ABox) { return ShouldMoveFloatingObjectVertically(ABox); });
  // The content bounds are stored before the adjustment below, so they do not include room added
  // for floating objects.
  area->SetContentBounds(bounds);
  bounds = AdjustNewAreaBounds(*area, bounds);
  area->SetBounds(bounds);
  TdxColumn* column = area->Columns().First();
  // The first column is stretched over the whole adjusted area. The column may be missing if the
  // story produced no rows, and the area's bounds then stand in for it when the delta is
  // calculated.
  if (column) column->SetBounds(bounds);
  // Copied before the page is changed, because the footer's delta is the difference between the
  // old and the new client bottom.
  const TdxRect oldClientBounds = FPage->ClientBounds();
  FPage->SetClientBounds(CalculateFinalAdjustedPageClientBounds(*area));
  const int32_t delta =
      CalculateDeltaAfterAdjustPageClientBounds(oldClientBounds, FPage->ClientBounds(), column ? column->Bounds() : bounds);
  // Only now is the new client rectangle known, so objects placed relative to the margins get a
  // second shift here.
  if (delta != 0) MoveFloatingObjectsAfterAdjustPageClientBounds(story, delta);
}

template <class TModelObject, class TArea>
void TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::ApplyExistingAreaBounds() {
  if (const TdxPageArea* area = GetExistingArea()) FPage->SetClientBounds(CalculateFinalAdjustedPageClientBounds(*area));
}

template <class TModelObject, class TArea>
TdxReference<TArea> TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::CreatePageArea(TModelObject& AObject) const {
  return TdxReference<TArea>(new TArea(AObject, FSection));
}

template <class TModelObject, class TArea>
int32_t TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::FormatArea(TModelObject& AObject, TArea& AArea,
                                                                          const TdxRect&) {
  // The last parameter goes unused, because FormatStoryArea reads the limit from the area itself.
  return FormatStoryArea(*FDocumentLayout, *FFloatingObjectsLayout, *FParagraphFramesLayout, StoryOf(AObject), AArea,
                         FSectionIndex, *FPage);
}

template <class TModelObject, class TArea>
TdxFloatingObjectBoxes TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::GetStoryFloatingObjects(
    const TdxPieceTable& APieceTable) const {
  return FFloatingObjectsLayout->GetFloatingObjects(&APieceTable);
}

template <class TModelObject, class TArea>
bool TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::ShouldMoveFloatingObjectVertically(
    const TdxFloatingObjectBox& ABox) const {
  // Objects placed by line, paragraph or margin follow the story's text when the area moves.
  // Objects placed by the page or by one of the separate margin zones stay put.
  const TVertical position = PlacementOf(*FFloatingObjectsLayout, ABox).Position;
  return position == TVertical::Line || position == TVertical::Paragraph || position == TVertical::Margin;
}

template <class TModelObject, class TArea>
void TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::MoveFloatingObjectsVertically(
    const TdxPieceTable& APieceTable, int32_t ADeltaY, const TFloatingObjectPredicate& APredicate) {
  for (TdxFloatingObjectBox* box : GetStoryFloatingObjects(APieceTable))
    if (APredicate(*box)) box->MoveVertically(ADeltaY);
}

template <class TModelObject, class TArea>
void TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::MoveParagraphFramesVertically(const TdxPieceTable& APieceTable,
                                                                                         int32_t ADeltaY) {
  // The list holds frames of other stories as well, so it is filtered by piece table; otherwise
  // shifting a footer would drag body frames along.
  TdxParagraphFrameBoxList& frames = FParagraphFramesLayout->Items();
  for (int32_t i = 0; i < frames.GetCount(); ++i)
    if (frames.GetItem(i)->PieceTable() == &APieceTable) frames.GetItem(i)->MoveVertically(ADeltaY);
}

template <class TModelObject, class TArea>
void TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::MoveFloatingObjectsAfterAdjustPageClientBounds(
    const TdxPieceTable& APieceTable, int32_t ADeltaY) {
  for (TdxFloatingObjectBox* box : GetStoryFloatingObjects(APieceTable)) {
    if (!ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(*box)) continue;
    const bool centred = PlacementOf(*FFloatingObjectsLayout, *box).Alignment == TAlignment::Center;
    // Moving one edge of a rectangle by some distance moves its centre by half of it. With a delta
    // of -20 a centred object moves by -10 and the others by -20. The division rounds towards
    // zero.
    box->MoveVertically(centred ? ADeltaY / 2 : ADeltaY);
  }
}

template <class TModelObject, class TArea>
int32_t TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::GetPageAreaBottom(const TdxPageArea& AArea,
                                                                                int32_t AContentBottom) const {
  // Finds where the area should end. Content that fits ends the area at its own bottom. Content
  // that is too tall is cut at a whole row: with the limit at 550 and a row from 540 to 560, the
  // area ends at 560. If no row covers the limit, the limit itself is used.
  const int32_t bottom = AArea.Bounds().Bottom;
  if (bottom >= AContentBottom) return AContentBottom;
  const TdxColumn* column = AArea.Columns().First();
  const TdxRow* row = column ? FindRow(*column, bottom) : nullptr;
  return row ? row->Bounds().Bottom : bottom;
}

template <class TModelObject, class TArea>
const TdxRow* TdxPageHeaderFooterFormatterBase<TModelObject, TArea>::FindRow(const TdxColumn& AColumn, int32_t AY) {
  // Inside a table the rows are tried one by one, and a miss there returns null at once. Outside
  // tables a binary search is used, which relies on the rows being ordered from top to bottom.
  const TdxRowCollection& rows = AColumn.GetRows();
  if (const TdxTableViewInfoCollection* tables = AColumn.GetInnerTables()) {
    for (int32_t i = 0; i < tables->GetCount(); ++i) {
      if (!TableHolds(*tables->GetItem(i), AY)) continue;
      // The rows of the cells are not ordered by their tops across cells.
      for (int32_t r = 0; r < rows.GetCount(); ++r) {
        const TdxRect& bounds = rows.GetItem(r)->Bounds();
        if (bounds.Top <= AY && AY < bounds.Bottom) return rows.GetItem(r);
      }
      return nullptr;
    }
  }
  return BinarySearchRow(rows, AY);
}

// The member bodies of the template are in this source file, so each pair of model object and area
// has to be instantiated here to link elsewhere.
template class TdxPageHeaderFooterFormatterBase<TdxSectionHeader, TdxHeaderPageArea>;
template class TdxPageHeaderFooterFormatterBase<TdxSectionFooter, TdxFooterPageArea>;

// ---- header -------------------------------------------------------------------------------

TdxSectionHeader* TdxPageHeaderFormatter::GetActualModelObject(bool AFirstPageOfSection) const {
  // Whether the page counts as even is taken from its ordinal. A null result tells Format that
  // this page has no header.
  return FSection->Headers().CalculateActualObject(AFirstPageOfSection, FPage->PageOrdinal() % 2 == 0);
}

TdxRect TdxPageHeaderFormatter::CalculateAvailableAreaBounds() const {
  const TdxRect& client = FPage->ClientBounds();
  // The header may fill half the page height, measured from its offset. With a page height of 1000
  // and an offset of 50 the space runs from 50 to 550.
  const int32_t top = ToLayoutUnits(FSection->Margins().GetHeaderOffset());
  return {client.Left, top, client.Right, top + PageHeight() / 2};
}

TdxRect TdxPageHeaderFormatter::CalculateFinalAreaBounds(const TdxHeaderPageArea& AArea, int32_t AContentBottom) const {
  TdxRect bounds = AArea.Bounds();
  // The top stays and the bottom follows the content: a story ending at 120 turns 50 to 550 into
  // 50 to 120. The maximum keeps the height from going below zero.
  bounds.Bottom = bounds.Top + std::max(0, GetPageAreaBottom(AArea, AContentBottom) - bounds.Top);
  return bounds;
}

TdxRect TdxPageHeaderFormatter::CalculateFinalAdjustedPageClientBounds(const TdxPageArea& AArea) const {
  TdxRect client = FPage->ClientBounds();
  // With a negative top margin the client rectangle ignores the header's height, so a tall header
  // does not push the text down.
  if (FSection->Margins().GetTop() < 0) return client;
  // The client top only ever moves down. A header ending at 120 moves a top of 100 to 120, while
  // one ending at 80 changes nothing.
  client.Top += std::max(0, AArea.Bounds().Bottom - client.Top);
  // A very tall header may pass the client bottom; the bottom then follows the top, giving an
  // empty rectangle and not an inverted one.
  client.Bottom = std::max(client.Bottom, client.Top);
  return client;
}

int32_t TdxPageHeaderFormatter::CalculateDeltaAfterAdjustPageClientBounds(const TdxRect&, const TdxRect& ANewClientBounds,
                                                                          const TdxRect& AColumnBounds) const {
  // Measured from the top of the header's column to the new client top, not from the old client
  // top. With the column at 50 and the client top at 120 the result is 70, and it can differ from
  // zero even if the client rectangle did not change.
  return ANewClientBounds.Top - AColumnBounds.Top;
}

bool TdxPageHeaderFormatter::ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(
    const TdxFloatingObjectBox& ABox) const {
  // Picks the header's objects that follow the client top. Objects aligned to the bottom of the
  // margin rectangle are left out, since that edge is not moved by a header that fits. A centred
  // one is accepted here and then moved half the distance by the base class.
  const TVerticalPlacement placement = PlacementOf(*FFloatingObjectsLayout, ABox);
  switch (placement.Position) {
    case TVertical::Margin: return !IsAnyOf(placement.Alignment, {TAlignment::Bottom, TAlignment::Outside});
    case TVertical::TopMargin:
    case TVertical::InsideMargin: return !IsAnyOf(placement.Alignment, {TAlignment::Bottom, TAlignment::Inside});
    default: return false;
  }
}

// ---- footer -------------------------------------------------------------------------------

TdxSectionFooter* TdxPageFooterFormatter::GetActualModelObject(bool AFirstPageOfSection) const {
  return FSection->Footers().CalculateActualObject(AFirstPageOfSection, FPage->PageOrdinal() % 2 == 0);
}

TdxRect TdxPageFooterFormatter::CalculateAvailableAreaBounds() const {
  const TdxRect& client = FPage->ClientBounds();
  const int32_t half = PageHeight() / 2;
  // The space ends at the footer offset above the page bottom and is half a page high. With a
  // height of 1000 and an offset of 50 it runs from 450 to 950. Subtracting the same half that is
  // added below keeps the bottom exact for odd heights too: 1001 gives 451 to 951.
  const int32_t top = PageHeight() - half - ToLayoutUnits(FSection->Margins().GetFooterOffset());
  return {client.Left, top, client.Right, top + half};
}

TdxRect TdxPageFooterFormatter::CalculateFinalAreaBounds(const TdxFooterPageArea& AArea, int32_t AContentBottom) const {
  TdxRect bounds = AArea.Bounds();
  // The content height is kept and the area is hung from its bottom edge. Content from 450 to 520
  // is 70 high, so the area becomes 880 to 950.
  const int32_t height = GetPageAreaBottom(AArea, AContentBottom) - bounds.Top;
  bounds.Top = bounds.Bottom - height;
  return bounds;
}

TdxRect TdxPageFooterFormatter::AdjustNewAreaBounds(const TdxFooterPageArea& AArea, const TdxRect& ABounds) const {
  // Runs after the story's objects have been shifted, so their final positions are measured. The
  // area grows down to cover the lowest object that moves with the text, but never past the page:
  // with an area of 880 to 950 on a page ending at 1000, an object ending at 970 stretches it to
  // 970.
  int32_t lowest = ABounds.Top;
  for (const TdxFloatingObjectBox* box : GetStoryFloatingObjects(*static_cast<TdxPieceTable*>(AArea.GetPieceTable())))
    if (ShouldMoveFloatingObjectVertically(*box)) lowest = std::max(lowest, box->ExtendedBounds().Bottom);
  TdxRect bounds = ABounds;
  bounds.Bottom = std::min(FPage->Bounds().Bottom, std::max(ABounds.Bottom, lowest));
  return bounds;
}

TdxRect TdxPageFooterFormatter::CalculateFinalAdjustedPageClientBounds(const TdxPageArea& AArea) const {
  TdxRect client = FPage->ClientBounds();
  // With a negative bottom margin the text area does not give way to the footer.
  if (FSection->Margins().GetBottom() < 0) return client;
  // The client bottom only moves up, and never above the client top. A footer starting at 880
  // moves a bottom of 900 to 880; one starting at 920 leaves it at 900.
  client.Bottom = std::max(client.Top, std::min(AArea.Bounds().Top, client.Bottom));
  return client;
}

int32_t TdxPageFooterFormatter::CalculateDeltaAfterAdjustPageClientBounds(const TdxRect& AOldClientBounds,
                                                                          const TdxRect& ANewClientBounds,
                                                                          const TdxRect&) const {
  // Negative when the footer took room from the text: 900 to 880 gives -20. It is zero when the
  // footer fitted below the text, and Format then skips the second shift.
  return ANewClientBounds.Bottom - AOldClientBounds.Bottom;
}

// Shifts the footer's objects with its text but keeps the lowest of them from leaving the page. If
// no object matches, the starting value of lowest lets the delta through unchanged.
void TdxPageFooterFormatter::MoveFloatingObjectsVertically(const TdxPieceTable& APieceTable, int32_t ADeltaY,
                                                           const TFloatingObjectPredicate& APredicate) {
  int32_t lowest = INT_MIN;
  for (const TdxFloatingObjectBox* box : GetStoryFloatingObjects(APieceTable))
    if (APredicate(*box)) lowest = std::max(lowest, box->ExtendedBounds().Bottom + ADeltaY);
  const int32_t pageBottom = FPage->Bounds().Bottom;
  // The overshoot is taken off the shift of the whole group, so distances between the objects are
  // preserved. With a delta of 430 and a page bottom of 1000, a lowest object ending at 600 would
  // reach 1030, so all of them move by 400. The text has already moved by the full 430.
  if (lowest > pageBottom) ADeltaY -= lowest - pageBottom;
  // The call names the base class, so it runs the base version and does not come back to this
  // method.
  TdxPageHeaderFooterFormatterBase::MoveFloatingObjectsVertically(APieceTable, ADeltaY, APredicate);
}

void TdxPageFooterFormatter::MoveFloatingObjectsAfterAdjustPageClientBounds(const TdxPieceTable& APieceTable,
                                                                            int32_t ADeltaY) {
  // The page's header objects are shifted too, because some of them depend on the client bottom
  // that the footer has just moved. The header must therefore already be on the page when the
  // footer is formatted. The footer's own selection rule applies to both stories.
  TdxPageHeaderFooterFormatterBase::MoveFloatingObjectsAfterAdjustPageClientBounds(APieceTable, ADeltaY);
  if (const TdxPageArea* header = FPage->Header())
    TdxPageHeaderFooterFormatterBase::MoveFloatingObjectsAfterAdjustPageClientBounds(
        *static_cast<TdxPieceTable*>(header->GetPieceTable()), ADeltaY);
}

bool TdxPageFooterFormatter::ShouldMoveFloatingObjectVerticallyAfterAdjustPageClientBounds(
    const TdxFloatingObjectBox& ABox) const {
  // Picks objects that depend on the client bottom. A centred object placed by the margin is
  // accepted here as well as by the header's rule, so one in the header story takes half of each
  // edge's shift. Objects aligned to the top of the margin rectangle stay, since the footer does
  // not move that edge.
  const TVerticalPlacement placement = PlacementOf(*FFloatingObjectsLayout, ABox);
  switch (placement.Position) {
    case TVertical::Margin:
      return IsAnyOf(placement.Alignment, {TAlignment::Bottom, TAlignment::Center, TAlignment::Outside});
    case TVertical::BottomMargin:
    case TVertical::OutsideMargin: return !IsAnyOf(placement.Alignment, {TAlignment::Bottom, TAlignment::Outside});
    default: return false;
  }
}
