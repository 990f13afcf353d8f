/*
 * Implements the box tree of a laid-out document and the layout object that owns its pages. Moves,
 * exports and position queries enter at a page, area, column or row; moves and position queries
 * pass down to the children, while exports and hit tests go to the exporter or calculator method
 * for that type. Boxes keep absolute coordinates, so a vertical move must reach each nested box
 * and list that has its own. TdxDocumentLayout also builds detail rows on demand, with events
 * around the work.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterBoxLevelDocumentLayoutExporter.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <atomic>

TdxDocumentLayout::TdxDocumentLayout(TdxCustomDocumentModel* ADocumentModel, IdxBoxMeasurerProvider* AMeasurerProvider)
    : FDocumentModel(ADocumentModel), FMeasurerProvider(AMeasurerProvider) {
  FCounters.RegisterCounter(u"_counter_footnotes");
  FCounters.RegisterCounter(u"_counter_endnotes");
}

const TdxDocumentLayoutUnitConverter& TdxDocumentLayout::GetUnitConverter() const {
  return FDocumentModel->LayoutUnitConverter();
}

// The story's content type picks the class. A main-text position takes no preferred page, so
// APreferredPageIndex has no effect there.
std::unique_ptr<TdxDocumentLayoutPosition> TdxDocumentLayout::CreateLayoutPosition(TdxDocumentLayout* ADocumentLayout,
                                                                                  TdxCustomPieceTable* APieceTable,
                                                                                  int32_t ALogPosition,
                                                                                  int32_t APreferredPageIndex) {
  TdxContentTypeBase* content = APieceTable->ContentType();
  if (content->GetIsHeaderFooter())
    return std::make_unique<TdxHeaderFooterDocumentLayoutPosition>(ADocumentLayout, APreferredPageIndex, ALogPosition,
                                                                   APieceTable);
  if (content->GetIsTextBox())
    return std::make_unique<TdxTextBoxDocumentLayoutPosition>(ADocumentLayout, APreferredPageIndex, ALogPosition,
                                                              static_cast<TdxTextBoxContentType*>(content));
  return std::make_unique<TdxDocumentLayoutPosition>(ADocumentLayout, APieceTable, ALogPosition);
}

template <class TExport>
std::unique_ptr<TdxDetailRow> TdxDocumentLayout::CreateDetailRowCore(bool ARaiseEvents, TExport AExport) {
  if (ARaiseEvents) FOnBeforeCreateDetailRow.Invoke(this);
  auto result = std::make_unique<TdxDetailRow>();
  try {
    TdxCharacterBoxLevelDocumentLayoutExporter exporter(FDocumentModel, result->Characters(), GetMeasurer());
    AExport(exporter);
  } catch (...) {
    // The closing event must go out on failure too, or a listener that paused its work at the
    // opening event would stay paused.
    if (ARaiseEvents) FOnAfterCreateDetailRow.Invoke(this);
    throw;
  }
  if (ARaiseEvents) FOnAfterCreateDetailRow.Invoke(this);
  return result;
}

std::unique_ptr<TdxDetailRow> TdxDocumentLayout::CreateDetailRow(TdxRow& ARow) {
  return CreateDetailRowCore(true, [&](TdxCharacterBoxLevelDocumentLayoutExporter& AExporter) { ARow.ExportTo(AExporter); });
}

std::unique_ptr<TdxDetailRow> TdxDocumentLayout::CreateDetailRowForBox(TdxRow& ARow, TdxBox& ABox,
                                                                       bool ASuppressSuspendFormatting) {
  // The flag is inverted here: suppressing means that neither event is raised.
  return CreateDetailRowCore(!ASuppressSuspendFormatting, [&](TdxCharacterBoxLevelDocumentLayoutExporter& AExporter) {
    AExporter.ExportRowBox(ARow, ABox);
  });
}

// ---- rows ----

void TdxSimpleRow::MoveVertically(int32_t ADeltaY) {
  TdxNoPositionBox::MoveVertically(ADeltaY);
  // The boxes and the drawn lists hold their own coordinates and don't follow the row's bounds.
  // The GetInner accessors return null for a list not yet made, so a move doesn't create empty
  // ones.
  FBoxes.MoveVertically(ADeltaY);
  if (auto* underlines = GetInnerUnderlines()) underlines->MoveVertically(ADeltaY);
  if (auto* strikeouts = GetInnerStrikeouts()) strikeouts->MoveVertically(ADeltaY);
}

bool TdxSimpleRow::IsVisible() const { throw TdxNotImplementedException(); }

// A row spans a whole line rather than a single run, so the run, text and box-creation queries it
// inherits have no answer and throw.
TdxRunBase* TdxSimpleRow::GetRun(const TdxCustomPieceTable&) const { throw EzaDiveDizuException(u"TdxRow.GetRun"); }

std::u16string TdxSimpleRow::GetText(const TdxCustomPieceTable&) const {
  throw EzaDiveDizuException(u"TdxRow.GetText");
}

TdxReference<TdxBox> TdxSimpleRow::CreateBox() const { TzaDiveDizuExceptions::ThrowInternalException(); }

// Lazy, Inner and Free cast the result to the class that declares the wanted list, so a row class
// with more lists must override this to return the matching type, as TdxRow does.
std::unique_ptr<TdxSimpleRowExtendedBoxes> TdxSimpleRow::CreateExtendedBoxes() const {
  return std::make_unique<TdxSimpleRowExtendedBoxes>();
}

void TdxSimpleRow::SetParagraph(TdxCustomParagraph* AValue) {
  if (!AValue) throw EzaDiveDizuException(u"Bad Paragraph");
  FParagraph = AValue;
}

void TdxSimpleRow::SetHeight(int32_t AValue) {
  if (AValue < 0) throw EzaDiveDizuException(u"Height < 0!");
  // Only the bottom edge moves: with Top 100, a height of 20 puts Bottom at 120.
  FBounds.Bottom = FBounds.Top + AValue;
}

int32_t TdxSimpleRow::FindLastNonSpaceBoxIndex(int32_t AStartIndex) const {
  // A negative start counts as 0. For the boxes text, space, space and start 0 the result is 0;
  // with start 1 only spaces are scanned, and the result is 0 again, from 1 - 1. With start 0 and
  // nothing but spaces it is -1, so callers must check before using it as an index.
  AStartIndex = std::max(AStartIndex, 0);
  for (int32_t i = FBoxes.GetCount() - 1; i >= AStartIndex; --i)
    if (!FBoxes.GetItem(i)->IsSpaceBox()) return i;
  return AStartIndex - 1;
}

TdxRowCollection ToRowCollection(const std::vector<TdxRow*>& ARows) {
  TdxRowCollection result;
  for (TdxRow* row : ARows) result.Add(row);
  return result;
}

void TdxRow::MoveVertically(int32_t ADeltaY) {
  TdxSimpleRow::MoveVertically(ADeltaY);
  // The list number is kept apart from the row's boxes, and the field and permission highlights
  // exist only in TdxRow, so the base move doesn't reach them.
  for (auto* areas : {GetInnerHighlightAreas(), GetInnerFieldHighlightAreas(), GetInnerRangePermissionHighlightAreas()})
    if (areas) areas->MoveVertically(ADeltaY);
  if (FNumberingListBox) FNumberingListBox->MoveVertically(ADeltaY);
}

void TdxRow::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) { QueryDocumentLayoutExporter(AExporter).ExportRow(*this); }

TdxNumberingListBox* TdxRow::GetNumberingListBoxCore() const {
  // The cast holds because SetNumberingListBox, which accepts only a TdxNumberingListBox, is the
  // one place that fills the field.
  return static_cast<TdxNumberingListBox*>(FNumberingListBox.Get());
}

void TdxRow::SetNumberingListBox(TdxNumberingListBox* AValue) {
  if (FNumberingListBox.Get() != AValue) FNumberingListBox = TdxReference<TdxBox>(AValue);
}

// ---- containers ----

TdxRunBase* TdxContainerBox::GetRun(const TdxCustomPieceTable&) const { TzaDiveDizuExceptions::ThrowInternalException(); }

std::u16string TdxContainerBox::GetText(const TdxCustomPieceTable&) const {
  TzaDiveDizuExceptions::ThrowInternalException();
}

TdxReference<TdxBox> TdxContainerBox::CreateBox() const { TzaDiveDizuExceptions::ThrowInternalException(); }

TdxFormatterPosition TdxContainerBox::GetFirstFormatterPosition() const {
  // The query runs down the first children, from page to area, column, row and box. The emptiness
  // test comes first because an empty container has no child to ask.
  return GetIsEmpty() ? TdxFormatterPosition::MaxValue() : Children().First()->GetFirstFormatterPosition();
}

TdxFormatterPosition TdxContainerBox::GetLastFormatterPosition() const {
  // GetIsEmpty looks only at the first child of pages and areas, so the last child can still be
  // empty; it then answers MaxValue itself.
  return GetIsEmpty() ? TdxFormatterPosition::MaxValue() : Children().Last()->GetLastFormatterPosition();
}

TdxDocumentModelPosition TdxContainerBox::GetFirstPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetIsEmpty() ? TdxDocumentModelPosition::MaxValue() : Children().First()->GetFirstPosition(APieceTable);
}

TdxDocumentModelPosition TdxContainerBox::GetLastPosition(const TdxCustomPieceTable& APieceTable) const {
  return GetIsEmpty() ? TdxDocumentModelPosition::MaxValue() : Children().Last()->GetLastPosition(APieceTable);
}

void TdxColumn::MoveVertically(int32_t ADeltaY) {
  TdxNoPositionBox::MoveVertically(ADeltaY);
  // Rows, table pieces and paragraph frames are separate lists with their own coordinates, so all
  // three must move with the column's bounds.
  FRows.MoveVertically(ADeltaY);
  MoveTablesVertically(ADeltaY);
  MoveParagraphFramesVertically(ADeltaY);
}

void TdxColumn::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportColumn(*this);
}

TdxHitTestManagerPtr TdxColumn::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreateColumnHitTestManager(*this);
}

void TdxPageArea::MoveVertically(int32_t ADeltaY) {
  TdxNoPositionBox::MoveVertically(ADeltaY);
  FColumns.MoveVertically(ADeltaY);
  FLineNumbers.MoveVertically(ADeltaY);
}

void TdxPageArea::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportPageArea(*this);
}

TdxHitTestManagerPtr TdxPageArea::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreatePageAreaHitTestManager(*this);
}

void TdxPage::MoveVertically(int32_t ADeltaY) {
  TdxNoPositionBox::MoveVertically(ADeltaY);
  FAreas.MoveVertically(ADeltaY);
  // Header, footer and note areas lie outside FAreas and need their own calls. Header and footer
  // may be null.
  if (FHeader) FHeader->MoveVertically(ADeltaY);
  if (FFooter) FFooter->MoveVertically(ADeltaY);
  FInnerFootNotes.MoveVertically(ADeltaY);
  FInnerEndNotes.MoveVertically(ADeltaY);
  FClientBounds.Top += ADeltaY;
  FClientBounds.Bottom += ADeltaY;
}

TdxSection* TdxPage::FirstSection() const {
  // If the page has no endnotes either, First gives null, and so does this method.
  const TdxPageArea* area = FAreas.IsEmpty() ? FInnerEndNotes.First() : FAreas.First();
  return area ? area->Section() : nullptr;
}

TdxSection* TdxPage::LastSection() const {
  const TdxPageArea* area = FAreas.IsEmpty() ? FInnerEndNotes.Last() : FAreas.Last();
  return area ? area->Section() : nullptr;
}

uint64_t TdxPage::NextSerial() {
  // Atomic, so pages made on different threads still get different numbers. The increment comes
  // before the value is returned: the first page gets 1, which leaves 0 free to mean no page.
  static std::atomic<uint64_t> last{0};
  return ++last;
}

void TdxPage::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) { QueryDocumentLayoutExporter(AExporter).ExportPage(*this); }

TdxHitTestManagerPtr TdxPage::CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) {
  return QueryBoxHitTestCalculator(ACalculator).CreatePageHitTestManager(*this);
}

TdxDocumentModelPosition TdxPage::GetFirstPosition(const TdxCustomPieceTable& APieceTable) const {
  if (!GetIsEmpty())
    for (int32_t i = 0; i < FAreas.GetCount(); ++i)
      if (FAreas.GetItem(i)->GetPieceTable() == &APieceTable) return FAreas.GetItem(i)->GetFirstPosition(APieceTable);
  return TdxDocumentModelPosition::MaxValue();
}

TdxDocumentModelPosition TdxPage::GetLastPosition(const TdxCustomPieceTable& APieceTable) const {
  if (GetIsEmpty()) return TdxDocumentModelPosition::MaxValue();
  // Searches backwards, so that the last of several areas showing the story answers.
  for (int32_t i = FAreas.GetCount() - 1; i >= 0; --i)
    if (FAreas.GetItem(i)->GetPieceTable() == &APieceTable) return FAreas.GetItem(i)->GetLastPosition(APieceTable);
  // Unlike GetFirstPosition, a story missing from a page with content gives an invalidated
  // position, which callers must tell apart from the MaxValue of an empty page.
  TdxDocumentModelPosition result(const_cast<TdxCustomPieceTable*>(&APieceTable));
  result.Invalidate();
  return result;
}

// Sets only the actual-size bounds. GetX and GetY read the extended bounds, so SetExtendedBounds
// must be called before they are of use.
TdxFloatingObjectBox::TdxFloatingObjectBox(TdxCustomPieceTable* APieceTable, const TdxRect& AActualSizeBounds)
    : FPieceTable(APieceTable), FActualSizeBounds(AActualSizeBounds) {}

TdxFloatingObjectBox::~TdxFloatingObjectBox() = default;

void TdxFloatingObjectBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportFloatingObjectBox(*this);
}

void TdxFloatingObjectBox::SetDocumentLayout(std::unique_ptr<TdxDocumentLayout> AValue) {
  // Takes ownership and destroys the layout held before, so pointers obtained earlier from
  // DocumentLayout no longer hold.
  FDocumentLayout = std::move(AValue);
}

void TdxFloatingObjectBox::MoveVertically(int32_t ADeltaY) {
  TdxBoxBase::MoveVertically(ADeltaY);
  for (TdxRect* rect : {&FActualSizeBounds, &FExtendedBounds, &FContentBounds}) {
    rect->Top += ADeltaY;
    rect->Bottom += ADeltaY;
  }
  // A text box's own layout has its own coordinates and must follow. Its content is moved through
  // its first page; a layout without pages has nothing to move.
  if (FDocumentLayout && !FDocumentLayout->Pages().IsEmpty()) FDocumentLayout->Pages().First()->MoveVertically(ADeltaY);
}

TdxCommentPadding TdxCommentPadding::GetDefaultCommentPadding(const TdxCustomDocumentModel& ADocumentModel) {
  const TdxDocumentLayoutUnitConverter& converter = ADocumentModel.LayoutUnitConverter();
  // The fixed distances are in document units and must pass through the model's converter, since
  // layout units depend on the model. The button offsets and alignment aren't set here and keep
  // their defaults of 0 and Right.
  const auto units = [&](int32_t ADocuments) { return converter.DocumentsToLayoutUnits(ADocuments); };
  TdxCommentPadding result;
  result.FCommentLeft = units(112);
  result.FCommentRight = units(37);
  result.FContentLeft = units(20);
  result.FContentRight = units(20);
  result.FContentTop = units(10);
  result.FContentBottom = units(10);
  result.FDistanceBetweenComments = units(6);
  // The pixel size is taken at 96 dots per inch, whatever the resolution of the screen in use.
  result.FMoreButtonSize = converter.PixelsToLayoutUnits(TdxSize{23, 14}, 96, 96);
  return result;
}
