#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"

namespace {

// The run and offset of a log position of the story.
TdxFormatterPosition FormatterPositionOf(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) {
  const int32_t paragraphIndex = APieceTable.FindParagraphIndex(ALogPosition);
  int32_t runIndex = -1;
  const int32_t runStart =
      APieceTable.FindRunStartLogPosition(APieceTable.Paragraphs()->GetItemBase(paragraphIndex), ALogPosition, runIndex);
  return {runIndex, ALogPosition - runStart, 0};
}

}  // namespace

bool TdxDocumentLayoutPosition::Update(const TdxPageCollection& APages, TdxDocumentLayoutDetailsLevel ALevel) {
  using L = TdxDocumentLayoutDetailsLevel;
  *this = TdxDocumentLayoutPosition(FPieceTable, FLogPosition);
  const TdxBoxAndFormatterPositionComparable comparable(FormatterPositionOf(*FPieceTable, FLogPosition));
  for (int32_t p = 0; p < APages.GetCount(); ++p) {
    TdxPage* page = APages.GetItem(p);
    for (int32_t a = 0; a < page->Areas().GetCount(); ++a) {
      TdxPageArea* area = page->Areas().GetItem(a);
      if (area->GetPieceTable() != FPieceTable) continue;
      for (int32_t c = 0; c < area->Columns().GetCount(); ++c) {
        TdxColumn* column = area->Columns().GetItem(c);
        for (int32_t r = 0; r < column->GetRows().GetCount(); ++r) {
          TdxRow* row = column->GetRows().GetItem(r);
          bool found = false;
          const int32_t box = BinarySearchBoxes(row->Boxes(), comparable, &found);
          if (!found) continue;
          FPage = page;
          FPageArea = area;
          FColumn = column;
          FRow = row;
          FBox = row->Boxes().GetItem(box);
          // Table rows and cells are not laid out here: the row level is the deepest found.
          FDetailsLevel = std::min(ALevel, L::Box);
          return IsValid(ALevel);
        }
      }
    }
  }
  return false;
}

TdxDocumentLayout::TdxDocumentLayout(TdxCustomDocumentModel* ADocumentModel, IdxBoxMeasurerProvider* AMeasurerProvider)
    : FDocumentModel(ADocumentModel), FMeasurerProvider(AMeasurerProvider) {
  FCounters.RegisterCounter(u"_counter_footnotes");
  FCounters.RegisterCounter(u"_counter_endnotes");
}

const TdxDocumentLayoutUnitConverter& TdxDocumentLayout::GetUnitConverter() const {
  return FDocumentModel->LayoutUnitConverter();
}

// ---- rows ----

void TdxSimpleRow::MoveVertically(int32_t ADeltaY) {
  TdxNoPositionBox::MoveVertically(ADeltaY);
  FBoxes.MoveVertically(ADeltaY);
  if (auto* underlines = GetInnerUnderlines()) underlines->MoveVertically(ADeltaY);
  if (auto* strikeouts = GetInnerStrikeouts()) strikeouts->MoveVertically(ADeltaY);
}

bool TdxSimpleRow::IsVisible() const { throw TdxNotImplementedException(); }

TdxRunBase* TdxSimpleRow::GetRun(const TdxCustomPieceTable&) const { throw EzaDiveDizuException(u"TdxRow.GetRun"); }

std::u16string TdxSimpleRow::GetText(const TdxCustomPieceTable&) const {
  throw EzaDiveDizuException(u"TdxRow.GetText");
}

TdxReference<TdxBox> TdxSimpleRow::CreateBox() const { TzaDiveDizuExceptions::ThrowInternalException(); }

std::unique_ptr<TdxSimpleRowExtendedBoxes> TdxSimpleRow::CreateExtendedBoxes() const {
  return std::make_unique<TdxSimpleRowExtendedBoxes>();
}

void TdxSimpleRow::SetParagraph(TdxCustomParagraph* AValue) {
  if (!AValue) throw EzaDiveDizuException(u"Bad Paragraph");
  FParagraph = AValue;
}

void TdxSimpleRow::SetHeight(int32_t AValue) {
  if (AValue < 0) throw EzaDiveDizuException(u"Height < 0!");
  FBounds.Bottom = FBounds.Top + AValue;
}

int32_t TdxSimpleRow::FindLastNonSpaceBoxIndex(int32_t AStartIndex) const {
  AStartIndex = std::max(AStartIndex, 0);
  for (int32_t i = FBoxes.GetCount() - 1; i >= AStartIndex; --i)
    if (!FBoxes.GetItem(i)->IsSpaceBox()) return i;
  return AStartIndex - 1;
}

void TdxRow::MoveVertically(int32_t ADeltaY) {
  TdxSimpleRow::MoveVertically(ADeltaY);
  for (auto* areas : {GetInnerHighlightAreas(), GetInnerFieldHighlightAreas(), GetInnerRangePermissionHighlightAreas()})
    if (areas) areas->MoveVertically(ADeltaY);
  if (FNumberingListBox) FNumberingListBox->MoveVertically(ADeltaY);
}

void TdxRow::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) { QueryDocumentLayoutExporter(AExporter).ExportRow(*this); }

TdxNumberingListBox* TdxRow::GetNumberingListBoxCore() const {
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
  return GetIsEmpty() ? TdxFormatterPosition::MaxValue() : Children().First()->GetFirstFormatterPosition();
}

TdxFormatterPosition TdxContainerBox::GetLastFormatterPosition() const {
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
  if (FHeader) FHeader->MoveVertically(ADeltaY);
  if (FFooter) FFooter->MoveVertically(ADeltaY);
  FClientBounds.Top += ADeltaY;
  FClientBounds.Bottom += ADeltaY;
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
  for (int32_t i = FAreas.GetCount() - 1; i >= 0; --i)
    if (FAreas.GetItem(i)->GetPieceTable() == &APieceTable) return FAreas.GetItem(i)->GetLastPosition(APieceTable);
  TdxDocumentModelPosition result(const_cast<TdxCustomPieceTable*>(&APieceTable));
  result.Invalidate();
  return result;
}

TdxFloatingObjectBox::~TdxFloatingObjectBox() = default;

void TdxFloatingObjectBox::ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) {
  QueryDocumentLayoutExporter(AExporter).ExportFloatingObjectBox(*this);
}

void TdxFloatingObjectBox::SetDocumentLayout(std::unique_ptr<TdxDocumentLayout> AValue) {
  FDocumentLayout = std::move(AValue);
}

void TdxFloatingObjectBox::MoveVertically(int32_t ADeltaY) {
  TdxBoxBase::MoveVertically(ADeltaY);
  for (TdxRect* rect : {&FActualSizeBounds, &FExtendedBounds, &FContentBounds}) {
    rect->Top += ADeltaY;
    rect->Bottom += ADeltaY;
  }
  if (FDocumentLayout && !FDocumentLayout->Pages().IsEmpty()) FDocumentLayout->Pages().First()->MoveVertically(ADeltaY);
}

TdxCommentPadding TdxCommentPadding::GetDefaultCommentPadding(const TdxCustomDocumentModel& ADocumentModel) {
  const TdxDocumentLayoutUnitConverter& converter = ADocumentModel.LayoutUnitConverter();
  const auto units = [&](int32_t ADocuments) { return converter.DocumentsToLayoutUnits(ADocuments); };
  TdxCommentPadding result;
  result.FCommentLeft = units(112);
  result.FCommentRight = units(37);
  result.FContentLeft = units(20);
  result.FContentRight = units(20);
  result.FContentTop = units(10);
  result.FContentBottom = units(10);
  result.FDistanceBetweenComments = units(6);
  result.FMoreButtonSize = converter.PixelsToLayoutUnits(TdxSize{23, 14}, 96, 96);
  return result;
}
