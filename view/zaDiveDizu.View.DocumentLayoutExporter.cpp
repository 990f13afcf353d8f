/*
 * Shifts layout rectangles into a drawing rectangle, tests boxes against it and turns tab leaders
 * into text or underline kinds. The line painters come from the descendant's factory methods on
 * first use and are then reused. A column is walked twice, first for highlights and then by the
 * base class, with the current row as the state shared between the steps.
 */
#include "view/zaDiveDizu.View.DocumentLayoutExporter.h"

#include "layout/zaDiveDizu.LayoutEngine.TabsController.h"

#include <array>
#include <utility>

// ABounds is copied, but the painting support and text colours are held by reference and pointer,
// so both must outlive the exporter.
TdxBoundedDocumentLayoutExporter::TdxBoundedDocumentLayoutExporter(TdxCustomDocumentModel* ADocumentModel,
                                                                   const TdxRect& ABounds,
                                                                   IdxPatternLinePaintingSupport& ALinePaintingSupport,
                                                                   TdxTextColors* ATextColors)
    : TdxDocumentLayoutExporter(ADocumentModel), FBounds(ABounds), FLinePaintingSupport(ALinePaintingSupport),
      FTextColors(ATextColors) {}

TdxBoundedDocumentLayoutExporter::~TdxBoundedDocumentLayoutExporter() = default;

TdxRect TdxBoundedDocumentLayoutExporter::GetDrawingBounds(const TdxRect& ABounds) const {
  // With bounds starting at (100, 50), the rectangle (10, 20, 30, 40) becomes (110, 70, 130, 90);
  // its size is unchanged.
  const TdxPoint offset = GetOffset();
  return {ABounds.Left + offset.X, ABounds.Top + offset.Y, ABounds.Right + offset.X, ABounds.Bottom + offset.Y};
}

bool TdxBoundedDocumentLayoutExporter::IsValidBounds(const TdxRect& ABoxBounds) const {
  if (ABoxBounds.Width() <= 0 || ABoxBounds.Height() <= 0) return false;
  if (HasRotationTransform()) return true;
  // The comparisons are strict, so a box ending at 100 does not meet bounds starting at 100. No
  // offset is added here, so the box must already be in drawing coordinates.
  return ABoxBounds.Left < FBounds.Right && FBounds.Left < ABoxBounds.Right && ABoxBounds.Top < FBounds.Bottom &&
         FBounds.Top < ABoxBounds.Bottom;
}

std::u16string TdxBoundedDocumentLayoutExporter::GetTabLeaderText(const TdxTabSpaceBox& ABox) {
  const TzaDiveDizuTabLeaderType leader = ABox.TabInfo().Leader();
  // Testing the count first keeps a negative one from becoming a huge length in the cast to
  // size_t.
  if (leader == TzaDiveDizuTabLeaderType::None || ABox.LeaderCount() <= 0) return {};
  return std::u16string(static_cast<size_t>(ABox.LeaderCount()), TdxTabsController::GetTabLeaderCharacter(leader));
}

int32_t TdxBoundedDocumentLayoutExporter::GetTabLeaderCharacterWidth(const TdxTabSpaceBox& ABox) const {
  return TdxTabsController::GetTabLeaderCharacterWidth(ABox.TabInfo().Leader(), ABox.GetFontInfo(*PieceTable()));
}

TzaDiveDizuUnderlineType TdxBoundedDocumentLayoutExporter::GetTabLeaderUnderlineType(TzaDiveDizuTabLeaderType ALeaderType) {
  using L = TzaDiveDizuTabLeaderType;
  using U = TzaDiveDizuUnderlineType;
  static constexpr std::array<std::pair<L, U>, 7> types{{{L::None, U::Dotted},
                                                         {L::Dots, U::Dotted},
                                                         {L::MiddleDots, U::Dotted},
                                                         {L::Hyphens, U::Dashed},
                                                         {L::Underline, U::Single},
                                                         {L::ThickLine, U::Single},
                                                         {L::EqualSign, U::Double}}};
  for (const auto& [leader, underline] : types)
    if (leader == ALeaderType) return underline;
  // Reached by leader types the table does not list.
  return U::Dotted;
}

bool TdxBoundedDocumentLayoutExporter::ShouldCenterTabLeaderLineVertically(TzaDiveDizuTabLeaderType ALeaderType) {
  using L = TzaDiveDizuTabLeaderType;
  return ALeaderType == L::MiddleDots || ALeaderType == L::Hyphens || ALeaderType == L::EqualSign;
}

// Creation waits until here because a virtual call from the constructor would not reach the
// descendant's override.
TzaDiveDizuPatternLinePainter& TdxBoundedDocumentLayoutExporter::HorizontalLinePainter() {
  if (!FHorizontalLinePainter) FHorizontalLinePainter = CreateHorizontalLinePainter();
  return *FHorizontalLinePainter;
}

TzaDiveDizuPatternLinePainter& TdxBoundedDocumentLayoutExporter::VerticalLinePainter() {
  if (!FVerticalLinePainter) FVerticalLinePainter = CreateVerticalLinePainter();
  return *FVerticalLinePainter;
}

void TdxBoundedDocumentLayoutExporter::ExportRows(TdxColumn& AColumn) {
  TdxRowCollection& rows = AColumn.GetRows();
  for (int32_t i = 0; i < rows.GetCount(); ++i) {
    TdxRow& row = *rows.GetItem(i);
    if (!ShouldExportRowBackground(row) || !ShouldExportRow(row)) continue;
    // The row is made current before the clipping and background steps run for it.
    SetCurrentRow(&row);
    ApplyCurrentRowTableCellClipping(row);
    ExportBackground(row);
  }
  // Cleared so that the base walk does not start with the last highlighted row still current.
  SetCurrentRow(nullptr);
  TdxDocumentLayoutExporter::ExportRows(AColumn);
}

bool TdxBoundedDocumentLayoutExporter::ShouldExportRowBackground(TdxRow& ARow) const {
  const TdxHighlightAreaCollection* areas = ARow.GetInnerHighlightAreas();
  return areas && !areas->empty();
}

// Checks for null again, since a descendant may override ShouldExportRowBackground and admit rows
// without areas.
void TdxBoundedDocumentLayoutExporter::ExportBackground(TdxRow& ARow) {
  if (const TdxHighlightAreaCollection* areas = ARow.GetInnerHighlightAreas())
    for (const TdxHighlightArea& area : *areas) ExportHighlightArea(area);
}
