/*
 * Draws laid-out document content through a painter: text, whitespace marks, underlines, shading,
 * floating shapes, paragraph frames and table borders. Most drawing methods follow one path: they
 * turn layout bounds into drawing bounds, drop what lies outside the clip, work out a colour from
 * the background and the active piece table, then call the painter or the adapter. Whitespace
 * boxes pass through a replaceable strategy first, which either draws the marks or checks the
 * document's options for each kind. Clip bounds, background layers and the current piece table are
 * shared state, so methods that change them put them back even when an exception passes through.
 * Paragraph borders reuse the table border painters by way of small view objects.
 */
#include "view/zaDiveDizu.View.GraphicsDocumentLayoutExporter.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorderViewInfos.h"
#include "layout/zaDiveDizu.LayoutEngine.TableBorders.h"
#include "layout/zaDiveDizu.LayoutEngine.TableViewInfos.h"
#include "model/zaDiveDizu.DocumentModel.Borders.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <utility>

namespace {

// Built on the first call and then shared by all exporters, so the line patterns handed out by
// reference stay valid until the program ends. The two repositories below work the same way.
const TdxUnderlineRepository& Underlines() {
  static const TdxUnderlineRepository repository;
  return repository;
}

const TdxBorderLineRepository& BorderLines() {
  static const TdxBorderLineRepository repository;
  return repository;
}

const TdxStrikeoutRepository& Strikeouts() {
  static const TdxStrikeoutRepository repository;
  return repository;
}

// One side of a paragraph's border, drawn by the table border painters.
class TParagraphBorderViewInfo final : public TdxTableBorderViewInfoBase {
public:
  // Keeps references to the border and the converter, so both must outlive this object.
  // DrawParagraphBordersWithCorners meets this by using it as a local inside its loop.
  TParagraphBorderViewInfo(const TdxBorderInfo& ABorder, uint8_t ASide,
                           const TdxDocumentModelUnitToLayoutUnitConverter& AConverter)
      : FBorder(ABorder), FSide(ASide), FConverter(AConverter) {}
  const TdxBorderInfo* GetBorder() const override { return &FBorder; }
  uint8_t GetBorderType() const override { return FSide; }
  // No corners here or at the end: DrawParagraphBordersWithCorners creates the joints itself and
  // hands them to the horizontal borders.
  TdxCornerViewInfoBase* GetStartCorner() const override { return nullptr; }
  TdxCornerViewInfoBase* GetEndCorner() const override { return nullptr; }
  const TdxDocumentModelUnitToLayoutUnitConverter& GetConverter() const override { return FConverter; }
  // The rectangle to draw in comes from the second argument of ExportTableBorder, so this one
  // stays empty.
  TdxRect GetBounds(const TdxTableViewInfo&) const override { return {}; }

private:
  const TdxBorderInfo& FBorder;
  uint8_t FSide;
  const TdxDocumentModelUnitToLayoutUnitConverter& FConverter;
};

}  // namespace

// ---- whitespace strategies -------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportSpaceBox(TdxBox& ABox) {
  Exporter().ExportSpaceBoxCore(ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) {
  Exporter().ExportParagraphMarkBoxCore(ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportSectionMarkBox(TdxSectionMarkBox& ABox) {
  Exporter().ExportSectionMarkBoxCore(ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportColumnBreakBox(TdxColumnBreakBox& ABox) {
  Exporter().ExportColumnBreakBoxCore(ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportPageBreakBox(TdxPageBreakBox& ABox) {
  Exporter().ExportPageBreakBoxCore(ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportTabSpaceBox(TdxTabSpaceBox& ABox) {
  // Tabs, line breaks and separators are drawn by the adapter, while the marks above are drawn by
  // the exporter itself. The exporter is passed along so that the adapter can draw with its state.
  Exporter().Adapter().ExportTabSpaceBoxCore(Exporter(), ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportLineBreakBox(TdxLineBreakBox& ABox) {
  Exporter().Adapter().ExportLineBreakBoxCore(Exporter(), ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportSeparatorBox(TdxSeparatorBox& ABox) {
  Exporter().Adapter().ExportSeparatorBoxCore(Exporter(), ABox);
}

void TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportNumberingListBoxSeparator(
    TdxNumberingListBoxWithSeparator& ABox) {
  // Only a tab separator leaves a mark; for another kind the cast gives null and nothing is drawn.
  // The call goes to the exporter's ExportTabSpaceBox rather than this strategy's own, so that a
  // tab leader is drawn as well.
  auto* tab = dynamic_cast<TdxTabSpaceBox*>(ABox.SeparatorBox());
  if (tab && !TdxGraphicsDocumentLayoutExporter::IsEmptyRect(tab->Bounds())) Exporter().ExportTabSpaceBox(*tab);
}

const TdxSimpleFormattingMarkVisibilityOptions* TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::Options() const {
  // The options live in the simple document model. For another kind of model the result is null,
  // which the callers take as "hide the mark".
  auto* model = dynamic_cast<TdxSimpleDocumentModel*>(Exporter().DocumentModel());
  return model ? &model->FormattingMarkVisibilityOptions() : nullptr;
}

// Tabs and separators have options in full documents only.
const TdxFormattingMarkVisibilityOptions* TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::FullOptions() const {
  // Casting a null pointer gives null again, so a missing model and a model with only the simple
  // options both end up as null here.
  return dynamic_cast<const TdxFormattingMarkVisibilityOptions*>(Options());
}

void TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::ExportSpaceBox(TdxBox& ABox) {
  // The qualified name picks the base class version that really draws. A plain
  // ExportSpaceBox(ABox) would call this override again without end. The other overrides of this
  // class rely on the same thing.
  if (Options() && IsVisible(Options()->Space())) TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportSpaceBox(ABox);
}

void TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) {
  if (Options() && IsVisible(Options()->ParagraphMark()))
    TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportParagraphMarkBox(ABox);
}

void TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::ExportTabSpaceBox(TdxTabSpaceBox& ABox) {
  if (FullOptions() && IsVisible(FullOptions()->TabCharacter())) TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportTabSpaceBox(ABox);
}

void TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::ExportSeparatorBox(TdxSeparatorBox& ABox) {
  if (FullOptions() && IsVisible(FullOptions()->Separator())) TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportSeparatorBox(ABox);
}

void TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy::ExportNumberingListBoxSeparator(
    TdxNumberingListBoxWithSeparator& ABox) {
  // Passing this test leads to the exporter's ExportTabSpaceBox, which asks the current strategy
  // about the tab once more before drawing the mark.
  if (FullOptions() && IsVisible(FullOptions()->TabCharacter()))
    TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy::ExportNumberingListBoxSeparator(ABox);
}

// ---- the exporter ---------------------------------------------------------------------

TdxGraphicsDocumentLayoutExporter::TdxGraphicsDocumentLayoutExporter(
    TdxCustomDocumentModel* ADocumentModel, TdxPainter& APainter,
    std::unique_ptr<TdxGraphicsDocumentLayoutExporterAdapter> AAdapter, const TdxRect& ABounds,
    TdxTextColors* ATextColors)
    : TdxBoundedDocumentLayoutExporter(ADocumentModel, ABounds, APainter, ATextColors), FPainter(APainter),
      FAdapter(std::move(AAdapter)),
      FWhitespaceStrategy(std::make_unique<TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy>(*this)) {}

TdxGraphicsDocumentLayoutExporter::~TdxGraphicsDocumentLayoutExporter() = default;

const TdxDocumentLayoutUnitConverter& TdxGraphicsDocumentLayoutExporter::UnitConverter() const {
  return DocumentModel()->LayoutUnitConverter();
}

void TdxGraphicsDocumentLayoutExporter::SetShowWhitespace(bool AValue) {
  TdxBoundedDocumentLayoutExporter::SetShowWhitespace(AValue);
  // Replacing the strategy destroys the old one, so this must not be called from inside a strategy
  // method. The new strategy draws through this exporter and belongs to it.
  if (AValue)
    FWhitespaceStrategy = std::make_unique<TdxGraphicsDocumentLayoutExporterShowWhitespaceStrategy>(*this);
  else
    FWhitespaceStrategy = std::make_unique<TdxGraphicsDocumentLayoutExporterHideWhitespaceStrategy>(*this);
}

std::unique_ptr<TzaDiveDizuPatternLinePainter> TdxGraphicsDocumentLayoutExporter::CreateHorizontalLinePainter() {
  return std::make_unique<TzaDiveDizuHorizontalPatternLinePainter>(FPainter, UnitConverter());
}

std::unique_ptr<TzaDiveDizuPatternLinePainter> TdxGraphicsDocumentLayoutExporter::CreateVerticalLinePainter() {
  return std::make_unique<TzaDiveDizuVerticalPatternLinePainter>(FPainter, UnitConverter());
}

bool TdxGraphicsDocumentLayoutExporter::IsValidBounds(const TdxRect& ABounds) const {
  // Only a rectangle empty in both directions is rejected here. One with zero width but some
  // height goes on to the clip test.
  if (ABounds.Width() == 0 && ABounds.Height() == 0) return false;
  // Under a transform the bounds and the clip can't be compared side by side, so everything counts
  // as visible and clipping is left to the painter.
  if (FPainter.GetHasTransform()) return true;
  const TdxRectF clip = FPainter.GetRectangularClipBounds();
  // Edges that merely touch count as overlapping. With a clip from 0 to 100, a box starting at 100
  // is kept and one starting at 101 is dropped.
  return ABounds.Left <= clip.Right && clip.Left <= ABounds.Right && ABounds.Top <= clip.Bottom &&
         clip.Top <= ABounds.Bottom;
}

// ---- colours ----------------------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporter::FillRectangle(TdxAlphaColor AFillColor, const TdxRect& AActualContentBounds) {
  // This test must come before GetActualColor. Greying replaces the alpha, so a fully transparent
  // fill would otherwise turn into a visible one.
  if (TdxAlphaColors::IsTransparentOrEmpty(AFillColor)) return;
  FPainter.FillRectangle(GetActualColor(AFillColor), AActualContentBounds);
}

TdxAlphaColor TdxGraphicsDocumentLayoutExporter::GetActualColor(TdxAlphaColor AColor) const {
  if (!ShouldGrayContent()) return AColor;
  // The top byte, the alpha, is replaced by 0x80, about half opaque, and the result is blended
  // with white. Whatever alpha the colour had before is lost, which is why callers test for
  // transparency first.
  return TdxAlphaColors::Blend((AColor & 0x00FFFFFF) | 0x80000000, TdxAlphaColors::White);
}

const TdxCustomPieceTable* TdxGraphicsDocumentLayoutExporter::EffectivePieceTable(
    const TdxCustomPieceTable* APieceTable) {
  // Climbs from a text box to the piece table that holds its anchor, and on again for text boxes
  // within text boxes. Text in a box therefore counts as part of the document part it is anchored
  // in. The climb ends at a table that is no text box, or at a box without an anchor run. A null
  // argument comes back as null.
  auto* pieceTable = dynamic_cast<const TdxPieceTable*>(APieceTable);
  if (!pieceTable) return APieceTable;
  auto* textBox = dynamic_cast<const TdxTextBoxContentType*>(pieceTable->ContentType());
  if (!textBox || !textBox->AnchorRun()) return APieceTable;
  return EffectivePieceTable(textBox->AnchorRun()->Paragraph()->PieceTable());
}

bool TdxGraphicsDocumentLayoutExporter::ShouldGrayContent() const {
  if (!FDrawInactivePieceTableWithDifferentColor) return false;
  // Both sides are resolved through their anchors first. Without that, a text box anchored in the
  // main text would turn grey while the main text is being edited, and the main text would turn
  // grey while the box is.
  return EffectivePieceTable(PieceTable()) != EffectivePieceTable(DocumentModel()->GetActivePieceTableCore());
}

TdxAlphaColor TdxGraphicsDocumentLayoutExporter::GetActualForeColor(const TdxBox& ABox, const TdxRect& ABounds) const {
  // The background behind ABounds is looked up first, because the box may choose its text colour
  // by it. Greying comes last, so that choice is made with the true colours. ABounds has to be in
  // drawing coordinates, as every caller here passes it.
  return GetActualColor(ABox.GetActualForeColor(*PieceTable(), *TextColors(), GetActualBackColor(ABounds)));
}

// The size is given doubled, so 16 asks for size 8. The returned font stays in the document's font
// cache; callers must not delete it.
TdxFontInfo& TdxGraphicsDocumentLayoutExporter::GetFontInfo(const TdxString& AName, int32_t ADoubleFontSize) const {
  TdxFontCache& cache = *DocumentModel()->GetFontCache();
  return *cache.GetItem(cache.CalcFontIndex(AName, ADoubleFontSize, {}, TdxCharacterFormattingScript::Normal));
}

TdxSize TdxGraphicsDocumentLayoutExporter::MeasureString(const std::u16string& AText,
                                                         const TdxFontInfo& AFontInfo) const {
  // Measures with the font cache's own unit converter, so the size agrees with the fonts that come
  // from that cache.
  return TdxFontInfoMeasurer(&DocumentModel()->GetFontCache()->UnitConverter()).MeasureString(AText, AFontInfo);
}

// ---- rows ---------------------------------------------------------------------------------

bool TdxGraphicsDocumentLayoutExporter::ShouldExportRow(TdxRow& ARow) {
  const TdxRect row = GetDrawingBounds(ARow.Bounds());
  // When partly visible rows are hidden, a row reaching past the bottom is dropped whole. With a
  // bottom at 500, a row from 490 to 505 is not drawn, while one ending exactly at 500 is.
  if (FHidePartiallyVisibleRow && row.Bottom > Bounds().Bottom) return false;
  // Empty visible bounds mean that no limit is set, not that nothing can be seen. The table tests
  // below read them the same way.
  if (IsEmptyRect(VisibleBounds())) return true;
  return !(row.Bottom < VisibleBounds().Top || row.Top > VisibleBounds().Bottom);
}

bool TdxGraphicsDocumentLayoutExporter::IsTableRowVisible(const TdxTableRowViewInfoBase& ARow) {
  // Checks in this order: no limit set, a cell continuing a vertical merge, then the row's own
  // position. A merged cell spans several rows, so the anchors of this row alone can't tell
  // whether it is in view.
  if (IsEmptyRect(VisibleBounds())) return true;
  for (int32_t i = 0; i < ARow.Cells().GetCount(); ++i)
    if (ARow.Cells().GetItem(i)->Cell().IsContinueVerticalMerging()) return true;
  const TdxTableCellVerticalAnchor* top = ARow.TopAnchor();
  const TdxTableCellVerticalAnchor* bottom = ARow.BottomAnchor();
  // Without both anchors the row has no known position and is treated as out of view.
  if (!top || !bottom) return false;
  const int32_t start = GetOffset().Y + top->VerticalPosition();
  // The indent below the bottom anchor still belongs to the row. With an offset of 10, an anchor
  // at 100 and an indent of 5, the row ends at 115, so it stays visible while only that strip is
  // in view.
  const int32_t end = GetOffset().Y + bottom->VerticalPosition() + bottom->BottomTextIndent();
  return start <= VisibleBounds().Bottom && end >= VisibleBounds().Top;
}

bool TdxGraphicsDocumentLayoutExporter::IsAnchorVisible(const TdxTableCellVerticalAnchor& AAnchor) {
  if (IsEmptyRect(VisibleBounds())) return true;
  // The same test as for a row, but for the strip of a single anchor: from its position down to
  // the end of its bottom text indent. Touching the edge of the visible bounds is enough.
  const int32_t start = GetOffset().Y + AAnchor.VerticalPosition();
  const int32_t end = start + AAnchor.BottomTextIndent();
  return start <= VisibleBounds().Bottom && end >= VisibleBounds().Top;
}

bool TdxGraphicsDocumentLayoutExporter::ShouldExportRowBackground(TdxRow& ARow) const {
  // A missing collection and an empty one both mean that there is nothing to paint.
  const auto any = [](const TdxHighlightAreaCollection* AAreas) { return AAreas && !AAreas->empty(); };
  return any(ARow.GetInnerHighlightAreas()) || any(ARow.GetInnerFieldHighlightAreas()) ||
         any(ARow.GetInnerRangePermissionHighlightAreas());
}

void TdxGraphicsDocumentLayoutExporter::ExportHighlightAreas(const TdxHighlightAreaCollection* AAreas) {
  if (!AAreas) return;
  for (const TdxHighlightArea& area : *AAreas) ExportHighlightArea(area);
}

void TdxGraphicsDocumentLayoutExporter::ExportBackground(TdxRow& ARow) {
  // Painting order decides what covers what: field areas first, permission areas over them, and
  // whatever the base class paints on top of both.
  ExportHighlightAreas(ARow.GetInnerFieldHighlightAreas());
  ExportHighlightAreas(ARow.GetInnerRangePermissionHighlightAreas());
  TdxBoundedDocumentLayoutExporter::ExportBackground(ARow);
}

void TdxGraphicsDocumentLayoutExporter::ExportHighlightArea(const TdxHighlightArea& AArea) {
  // Takes the area in layout coordinates and converts it here, so callers must not convert it
  // beforehand. The colour is painted as it is given, without a test for transparency.
  FPainter.FillRectangle(GetActualColor(AArea.FColor), GetDrawingBounds(AArea.FBounds));
}

void TdxGraphicsDocumentLayoutExporter::ExportNoteSeparator(const TdxRect& ABounds) {
  FPainter.FillRectangle(GetActualColor(TdxAlphaColors::Black), GetDrawingBounds(ABounds));
}

// ---- text -----------------------------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporter::DrawBoxText(const TdxBox& ABox, const std::u16string& AText,
                                                    const TdxRect& ABounds) {
  // ABounds must already be converted to drawing coordinates: it places the text and is also used
  // to find the background that the text colour depends on.
  FPainter.DrawString(AText, ABox.GetFontInfo(*PieceTable()), GetActualForeColor(ABox, ABounds), ABounds);
}

void TdxGraphicsDocumentLayoutExporter::ExportTextBoxCore(TdxBox& ABox) {
  const TdxRect bounds = GetDrawingBounds(ABox.Bounds());
  if (IsValidBounds(bounds)) DrawBoxText(ABox, GetBoxText(ABox), bounds);
}

void TdxGraphicsDocumentLayoutExporter::ExportNumberingListBox(TdxNumberingListBox& ABox) {
  ExportTextBoxCore(ABox);
  // The separator is handled after the number text and only for boxes that carry one. Whether it
  // leaves a mark is up to the current whitespace strategy.
  if (auto* withSeparator = dynamic_cast<TdxNumberingListBoxWithSeparator*>(&ABox))
    FWhitespaceStrategy->ExportNumberingListBoxSeparator(*withSeparator);
}

void TdxGraphicsDocumentLayoutExporter::ExportLineNumberBox(TdxLineNumberBox& ABox) {
  // The run is looked up in the main piece table, not in the one currently being exported. Its
  // back colour has to be painted before the text, or it would cover the number.
  if (auto* run = ABox.GetRun(*MainPieceTable())) {
    const TdxAlphaColor back = static_cast<TdxTextRunBase*>(run)->GetBackColor();
    // The bounds are passed unconverted because ExportHighlightArea converts them; doing it here
    // too would add the offset twice.
    if (!TdxAlphaColors::IsTransparentOrEmpty(back)) ExportHighlightArea(TdxHighlightArea::Create(back, ABox.Bounds()));
  }
  DrawBoxText(ABox, GetBoxText(ABox), GetDrawingBounds(ABox.Bounds()));
}

std::u16string TdxGraphicsDocumentLayoutExporter::MarksOf(const TdxBox& ABox, char16_t AMark) const {
  // One mark for each character of the box, so a box holding three spaces gives three marks. An
  // empty box text gives an empty string.
  return std::u16string(GetBoxText(ABox).size(), AMark);
}

void TdxGraphicsDocumentLayoutExporter::ExportSpaceBoxCore(TdxBox& ABox) {
  const TdxRect bounds = GetDrawingBounds(ABox.Bounds());
  if (!IsValidBounds(bounds)) return;
  // Spaces go through a painter call of their own instead of DrawBoxText, but take font and colour
  // in the same way.
  FPainter.DrawSpacesString(MarksOf(ABox, TdxMarkCharacters::Space), ABox.GetFontInfo(*PieceTable()),
                            GetActualForeColor(ABox, bounds), bounds);
}

bool TdxGraphicsDocumentLayoutExporter::IsEndOfCellMark(const TdxParagraphMarkBox& ABox) const {
  TdxRunBase* run = ABox.GetRun(*PieceTable());
  auto* paragraph = run ? dynamic_cast<TdxSimpleParagraph*>(run->Paragraph()) : nullptr;
  if (!paragraph || !paragraph->IsInCell()) return false;
  // True only for the last paragraph of a cell. In a cell holding paragraphs 4 to 6, the mark of
  // paragraph 6 is the end-of-cell mark, while 4 and 5 show the normal paragraph mark. A box
  // without a run, or a paragraph outside a table, also gets the normal one.
  return paragraph->GetCellCore()->EndParagraphIndex() == paragraph->GetIndex();
}

void TdxGraphicsDocumentLayoutExporter::ExportParagraphMarkBoxCore(TdxParagraphMarkBox& ABox) {
  const TdxRect bounds = GetDrawingBounds(ABox.Bounds());
  if (!IsValidBounds(bounds)) return;
  constexpr char16_t EndOfCellMark = u'\u00A4';
  DrawBoxText(ABox, MarksOf(ABox, IsEndOfCellMark(ABox) ? EndOfCellMark : TdxMarkCharacters::ParagraphMark), bounds);
}

void TdxGraphicsDocumentLayoutExporter::ExportTabSpaceBox(TdxTabSpaceBox& ABox) {
  FWhitespaceStrategy->ExportTabSpaceBox(ABox);
  // The leader is part of the document's content and not a formatting mark, so it is drawn even
  // when the strategy hides the tab itself.
  if (ABox.TabInfo().Leader() != TzaDiveDizuTabLeaderType::None) FAdapter->ExportTabLeader(*this, ABox);
}

// ---- break marks ------------------------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporter::ExportMarkBoxCore(TdxBox& ABox, TdxMarkBoxExporterBase& AExporter) {
  // Shared by the section, column and page break marks. The box's own bounds decide whether
  // anything is drawn. The exporter then gets the left and right of the box with the top and
  // bottom of the row, so CurrentRow() must be set.
  const TdxRect bounds = GetDrawingBounds(ABox.Bounds());
  if (!IsValidBounds(bounds)) return;
  const TdxRect& row = CurrentRow()->Bounds();
  AExporter.Export(ABox, {bounds.Left, row.Top, bounds.Right, row.Bottom});
}

void TdxGraphicsDocumentLayoutExporter::ExportSectionMarkBoxCore(TdxSectionMarkBox& ABox) {
  // The local exporter supplies only what differs between the break marks, their text and line
  // pattern; the layout of the mark is common to them.
  TdxSectionBreakMarkBoxExporter exporter(*this);
  ExportMarkBoxCore(ABox, exporter);
}

void TdxGraphicsDocumentLayoutExporter::ExportColumnBreakBoxCore(TdxColumnBreakBox& ABox) {
  TdxColumnBreakMarkBoxExporter exporter(*this);
  ExportMarkBoxCore(ABox, exporter);
}

void TdxGraphicsDocumentLayoutExporter::ExportPageBreakBoxCore(TdxPageBreakBox& ABox) {
  TdxPageBreakMarkBoxExporter exporter(*this);
  ExportMarkBoxCore(ABox, exporter);
}

TdxRectF TdxMarkBoxExporterBase::MarkLine(const TdxRect& ABounds, float ALeft, float ARight, float AHeight) {
  // The middle is cut down to a whole unit. For a top of 100 and a height of 15 the middle is
  // 107.5, so the line starts at 107 and grows downwards by AHeight.
  const float top = static_cast<float>(static_cast<int32_t>(ABounds.Top + ABounds.Height() / 2.0f));
  return {ALeft, top, ARight, top + AHeight};
}

void TdxMarkBoxExporterBase::Export(TdxBox& ABox, const TdxRect& ABounds) {
  const TdxFontInfo& font = FExporter.GetFontInfo(u"Arial", 16);
  const std::u16string text = GetText();
  const TdxSize size = FExporter.MeasureString(text, font);
  // Centres the text. With a left edge of 10, a width of 200 and a text 60 wide, the text starts
  // at 70 + 10 = 80 and ends at 140, so the lines run from 10 to 80 and from 140 to 210.
  const int32_t left = static_cast<int32_t>((ABounds.Width() - size.cx) / 2.0) + ABounds.Left;
  const int32_t top = static_cast<int32_t>((ABounds.Height() - size.cy) / 2.0) + ABounds.Top;
  const TdxRect textBounds{left, top, left + size.cx, top + size.cy};
  const TdxAlphaColor color = FExporter.GetActualForeColor(ABox, textBounds);
  // One unit, but never under a pixel: thinner dash patterns draw nothing.
  const float height = std::max(1.0f, FExporter.HorizontalLinePainter().GetParameters().PixelPenWidth());
  const auto line = [&](int32_t ALeft, int32_t ARight) {
    DrawLine(MarkLine(ABounds, static_cast<float>(ALeft), static_cast<float>(ARight), height), color);
  };
  // Text that fills the whole width or more leaves no room for lines beside it. It is dropped, and
  // one line across the full width stands for the break.
  if (size.cx >= ABounds.Width()) {
    line(ABounds.Left, ABounds.Right);
    return;
  }
  FExporter.GetPainter().DrawString(text, font, color, textBounds);
  line(ABounds.Left, textBounds.Left);
  line(textBounds.Right, ABounds.Right);
}

void TdxColumnBreakMarkBoxExporter::DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) {
  Exporter().DrawPatternLine(ABounds, AForeColor, Exporter().HorizontalLinePainter().GetColumnBreakPattern());
}

void TdxPageBreakMarkBoxExporter::DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) {
  Exporter().DrawPatternLine(ABounds, AForeColor, Exporter().HorizontalLinePainter().GetPageBreakPattern());
}

void TdxSectionBreakMarkBoxExporter::DrawLine(const TdxRectF& ABounds, TdxAlphaColor AForeColor) {
  const std::vector<float> pattern = Exporter().HorizontalLinePainter().GetSectionStartPattern();
  // Draws two parallel lines, 3 units above and 3 below the usual place, which sets a section
  // break apart from the single line of the others. A line meant for 107 is drawn at 104 and 110.
  for (const float dy : {-3.0f, 3.0f})
    Exporter().DrawPatternLine({ABounds.Left, ABounds.Top + dy, ABounds.Right, ABounds.Bottom + dy}, AForeColor,
                               pattern);
}

// ---- character lines ------------------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporter::ExportUnderlineBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) {
  // The box at the start anchor decides the style and colour for the whole underline. The cast is
  // unchecked, so ARow must really be a TdxRow. If no box is found, nothing is drawn.
  TdxBox* box = GetCharacterLineBoxByIndex(static_cast<TdxRow&>(ARow), ABox.StartAnchorIndex());
  if (!box) return;
  const TzaDiveDizuUnderlineType type = box->GetFontUnderlineType(*PieceTable());
  if (type == TzaDiveDizuUnderlineType::None) return;
  const TdxRect bounds = GetDrawingBounds(ABox.ClipBounds());
  // The background at the underline's clip bounds is passed in, so the colour can depend on it,
  // and greying is applied afterwards. The adapter gets the finished colour and the pattern for
  // the type.
  const TdxAlphaColor color =
      GetActualColor(box->GetActualUnderlineColor(*PieceTable(), *TextColors(), GetBackColor(bounds)));
  FAdapter->ExportUnderlineBoxCore(*this, *Underlines().GetPatternLineByType(type), ABox, color);
}

void TdxGraphicsDocumentLayoutExporter::ExportStrikeoutBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) {
  // Works like ExportUnderlineBox, with the strikeout type, colour and pattern repository in place
  // of the underline ones.
  TdxBox* box = GetCharacterLineBoxByIndex(static_cast<TdxRow&>(ARow), ABox.StartAnchorIndex());
  if (!box) return;
  const TzaDiveDizuStrikeoutType type = box->GetFontStrikeoutType(*PieceTable());
  if (type == TzaDiveDizuStrikeoutType::None) return;
  const TdxRect bounds = GetDrawingBounds(ABox.ClipBounds());
  const TdxAlphaColor color =
      GetActualColor(box->GetActualStrikeoutColor(*PieceTable(), *TextColors(), GetBackColor(bounds)));
  FAdapter->ExportStrikeoutBoxCore(*this, *Strikeouts().GetPatternLineByType(type), ABox, color);
}

// ---- floating objects and frames ---------------------------------------------------------------

bool TdxGraphicsDocumentLayoutExporter::ExportRotatedContent(TdxFloatingObjectBox& ABox) {
  const TdxRect bounds = GetDrawingBounds(ABox.Bounds());
  // Rotates about the centre of the whole box, not of its content. The halves are integer
  // divisions, so a left edge of 100 and a width of 51 give a centre at 125. The scope must be a
  // named variable: it has to last until the base class has finished drawing.
  const TdxRotationTransformScope rotation(FPainter, {bounds.Left + bounds.Width() / 2, bounds.Top + bounds.Height() / 2},
                                           ABox.RotationAngle());
  // Depends on whether the rotation was really pushed. Being declared second, it ends first, so
  // smoothing is put back before the rotation is.
  const TdxSmoothingModeScope smoothing(FPainter, rotation.Pushed());
  return TdxBoundedDocumentLayoutExporter::ExportRotatedContent(ABox);
}

void TdxGraphicsDocumentLayoutExporter::ExportFloatingObjectShape(TdxFloatingObjectBox& ABox, TdxShape& AShape) {
  const TdxRect content = GetDrawingBounds(ABox.ContentBounds());
  if (!IsValidBounds(content)) return;
  // The fill covers the content bounds and comes first; the outline follows the outer bounds and
  // is drawn on top of it.
  FillRectangle(AShape.GetFillColor(), content);
  auto* run = static_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  const int32_t width = GetShapeOutlinePenWidth(*run, ABox);
  // A negative width means that the shape has no outline. Zero still draws one.
  if (width < 0) return;
  std::unique_ptr<TdxGPPen> pen = FPainter.GetPen(GetActualColor(AShape.GetOutlineColor()), static_cast<float>(width));
  // An inset pen keeps the whole outline within the rectangle. With the usual centred alignment,
  // half of a thick outline would fall outside the box.
  pen->SetAlignment(TdxPenAlignment::Inset);
  FPainter.DrawRectangle(*pen, GetDrawingBounds(ABox.Bounds()));
  // The pen came from the painter and goes back to it; it must not be used after this.
  FPainter.ReleasePen(std::move(pen));
}

void TdxGraphicsDocumentLayoutExporter::ExportCompositeObject(const TdxRect& ABounds, TdxCustomPieceTable* APieceTable,
                                                              const std::function<void(const TdxRectF&)>& AExport) {
  if (!IsValidBounds(ABounds)) return;
  // The new clip can only shrink the present one, so nested objects never draw outside the object
  // that holds them. If the two don't overlap, the method returns before it has changed anything.
  const TdxRectF clip = IntersectClipBounds(GetClipBounds(), ToRectF(ABounds));
  if (IsEmptyRect(clip)) return;
  TdxRectF oldClip;
  ApplyClipBounds(clip, oldClip);
  try {
    // The callback runs with APieceTable as the current table and receives the reduced clip. It is
    // called at once and not kept, so callers may capture locals by reference.
    WithPieceTable(APieceTable, [&] { AExport(clip); });
  } catch (...) {
    // The clip has to be restored on this path too, or everything drawn later would stay cut to
    // this object.
    RestoreClipBounds(oldClip);
    throw;
  }
  RestoreClipBounds(oldClip);
}

void TdxGraphicsDocumentLayoutExporter::ExportFloatingObjectTextBox(TdxFloatingObjectBox& ABox,
                                                                    TdxTextBoxFloatingObjectContent& AContent,
                                                                    TdxDocumentLayout& ALayout) {
  const TdxRect content = GetDrawingBounds(ABox.ContentBounds());
  auto* run = static_cast<TdxFloatingObjectAnchorRun*>(ABox.GetFloatingObjectRun());
  // The layer keeps the box's fill colour apart from the page's background. Text inside the box
  // then finds the fill when it chooses its colour, and the page's own backgrounds are back once
  // the layer is popped. Push and pop must stay paired, also on an exception.
  PushBackgroundLayer();
  try {
    SetBackColor(run->GetShape().GetFillColor(), content);
    // Only the first page of the box's layout is drawn. Without a page nothing is drawn, but the
    // layer is still popped.
    if (TdxPage* page = ALayout.Pages().First())
      ExportCompositeObject(content, AContent.TextBox().PieceTable(),
                            [&](const TdxRectF&) { ExportTextBoxPage(*page, AContent.TextBox().PieceTable()); });
  } catch (...) {
    PopBackgroundLayer();
    throw;
  }
  PopBackgroundLayer();
}

TdxColumn* TdxGraphicsDocumentLayoutExporter::FrameLayoutColumn(const TdxParagraphFrameBox& AFrame) {
  // Returns the last column of the last area on the last page of the frame's own layout. Null at
  // any step means there are no rows to work with, and ExportParagraphFrameShape then shades the
  // frame as one block.
  if (!AFrame.HasFrameProperties() || !AFrame.DocumentLayout()) return nullptr;
  TdxPage* page = AFrame.DocumentLayout()->Pages().Last();
  TdxPageArea* area = page ? page->Areas().Last() : nullptr;
  return area ? area->Columns().Last() : nullptr;
}

std::vector<TdxGraphicsDocumentLayoutExporter::TFrameRowBand> TdxGraphicsDocumentLayoutExporter::FrameRowBands(
    TdxColumn& AColumn, const TdxRect& AFrameBounds) {
  std::vector<TFrameRowBand> result;
  TdxRowCollection& rows = AColumn.GetRows();
  const int32_t count = rows.GetCount();
  for (int32_t i = 0; i < count; ++i) {
    TdxRow& row = *rows.GetItem(i);
    // Rows inside table cells are skipped, but the index keeps counting. The gap this leaves in
    // RowIndex is how DrawParagraphBordersWithoutTableBounds finds out where a table stood.
    if (row.GetCellViewInfo()) continue;
    // The first and last rows are stretched to the edges of the frame, so that shading leaves no
    // gap there. In a frame from 0 to 100, rows at 5–30, 30–60 and 60–90 give bands 0–30, 30–60
    // and 60–100. A single row gets both stretches.
    const int32_t top = i == 0 ? AFrameBounds.Top : row.Bounds().Top;
    const int32_t bottom = i == count - 1 ? AFrameBounds.Bottom : row.Bounds().Bottom;
    result.push_back({{AFrameBounds.Left, top, AFrameBounds.Right, bottom},
                      dynamic_cast<TdxSimpleParagraph*>(row.Paragraph()), i});
  }
  return result;
}

void TdxGraphicsDocumentLayoutExporter::ExportParagraphFrameShape(TdxParagraphFrameBox& AFrame) {
  const TdxSimpleParagraph& paragraph = AFrame.GetParagraph();
  const TdxRect frame = AFrame.ContentBounds();
  if (TdxColumn* column = FrameLayoutColumn(AFrame)) {
    // Each paragraph of the frame keeps its own shading.
    const std::vector<TFrameRowBand> bands = FrameRowBands(*column, frame);
    for (const TFrameRowBand& band : bands) {
      if (!band.Paragraph) continue;
      const TdxRect bounds = GetDrawingBounds(band.Bounds);
      // Records the colour as the background for this area, so that text drawn later can pick its
      // colour by it; the next call does the painting.
      SetBackColor(band.Paragraph->GetBackColor(), bounds);
      FillRectangle(band.Paragraph->GetBackColor(), bounds);
    }
    const TdxTableViewInfoCollection* tables = column->GetInnerTables();
    // A frame holding tables gets borders only around its rows outside them, and the method ends
    // here. Otherwise one border goes around the whole frame, drawn after the shading so that it
    // stays visible.
    if (tables && tables->GetCount() > 0) {
      DrawParagraphBordersWithoutTableBounds(paragraph, bands);
      return;
    }
  } else {
    const TdxRect bounds = GetDrawingBounds(frame);
    SetBackColor(paragraph.GetBackColor(), bounds);
    FillRectangle(paragraph.GetBackColor(), bounds);
  }
  DrawParagraphBordersWithCorners(paragraph, frame);
}

void TdxGraphicsDocumentLayoutExporter::DrawParagraphBordersWithoutTableBounds(const TdxSimpleParagraph& AParagraph,
                                                                               const std::vector<TFrameRowBand>& ABands) {
  // Tables draw their own borders: each run of consecutive rows outside them is framed alone.
  for (size_t first = 0; first < ABands.size();) {
    // Widens the run while the row numbers follow each other. Bands with rows 0, 1, 4 and 5 give
    // two frames: one around rows 0 and 1, one around 4 and 5. The left and right edges are the
    // same in all bands, so only the bottom has to come from the last one.
    size_t last = first;
    while (last + 1 < ABands.size() && ABands[last + 1].RowIndex == ABands[last].RowIndex + 1) ++last;
    const TdxRect& top = ABands[first].Bounds;
    DrawParagraphBordersWithCorners(AParagraph, {top.Left, top.Top, top.Right, ABands[last].Bounds.Bottom});
    // Always moves at least one band ahead, so the loop ends even when every run is a single row.
    first = last + 1;
  }
}

void TdxGraphicsDocumentLayoutExporter::DrawParagraphBordersWithCorners(const TdxSimpleParagraph& AParagraph,
                                                                        const TdxRect& ABounds) {
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = DocumentModel()->ToDocumentLayoutUnitConverter();
  const TdxBorderInfo& left = AParagraph.GetLeftBorder();
  const TdxBorderInfo& right = AParagraph.GetRightBorder();
  const TdxBorderInfo& top = AParagraph.GetTopBorder();
  const TdxBorderInfo& bottom = AParagraph.GetBottomBorder();
  // The joint of the horizontal border AHorizontal and the vertical one AVertical: at
  // the horizontal's start when AAtLeft, at the vertical's end when AAbove. Every joint
  // lies right of and below its point, as the vertical borders do, so the horizontal
  // borders run between the joints on the frame's top and bottom edges.
  const auto corner = [&](const TdxBorderInfo& AHorizontal, const TdxBorderInfo& AVertical, bool AAtLeft, bool AAbove) {
    // The four border arguments go round the joint: left, above, right, below. At the top left
    // corner only right and below are filled, at the bottom right only left and above.
    return TdxCornerViewInfoBase::CreateCorner(TdxCornerViewInfoType::OuterHorizontalEnd, converter,
                                               AAtLeft ? nullptr : &AHorizontal, AAbove ? &AVertical : nullptr,
                                               AAtLeft ? &AHorizontal : nullptr, AAbove ? nullptr : &AVertical, 0);
  };
  using B = TdxBorderTypes;
  // The vertical borders are drawn first and without corners, so the horizontal borders and their
  // joints come on top. The pairs hold references; the borders are not copied.
  for (const auto& [border, side] : {std::pair<const TdxBorderInfo&, uint8_t>{right, B::Right}, {left, B::Left}}) {
    TParagraphBorderViewInfo info(border, side, converter);
    // ABounds stays in layout coordinates. ExportTableBorder and ExportTableBorderCorner each add
    // the offset themselves.
    ExportTableBorder(info, ABounds);
  }
  const struct {
    const TdxBorderInfo& Border;
    int32_t Y;
    bool Above;
  } horizontals[] = {{top, ABounds.Top, false}, {bottom, ABounds.Bottom, true}};
  for (const auto& h : horizontals) {
    // The joints are made before the border because it takes plain pointers to them. They must
    // stay alive until the border has been drawn.
    const auto start = corner(h.Border, left, true, h.Above);
    const auto end = corner(h.Border, right, false, h.Above);
    TdxParagraphHorizontalBorderViewInfo info({nullptr, nullptr, &h.Border, 1, 0}, converter, start.get(), end.get());
    // The rectangle has no height: the border lies along the line at Y, and its thickness comes
    // from the border itself.
    ExportTableBorder(info, {ABounds.Left, h.Y, ABounds.Right, h.Y});
    ExportTableBorderCorner(*start, ABounds.Left, h.Y);
    ExportTableBorderCorner(*end, ABounds.Right, h.Y);
  }
}

void TdxGraphicsDocumentLayoutExporter::ExportParagraphFrameTextBox(TdxParagraphFrameBox& AFrame,
                                                                    TdxDocumentLayout& ALayout) {
  TdxPage* page = ALayout.Pages().First();
  if (!page) return;
  // The frame's text belongs to the piece table being exported, so the current one is passed on. A
  // text box brings its own instead.
  ExportCompositeObject(GetDrawingBounds(AFrame.ContentBounds()), PieceTable(), [&](const TdxRectF& AClip) {
    ExportParagraphFramePage(*page, AClip, !IsEmptyRect(AClip));
  });
}

// ---- tables --------------------------------------------------------------------------------------

void TdxGraphicsDocumentLayoutExporter::ExportTableRow(TdxTableRowViewInfoBase& ARow) {
  // Has to be taken before cells are excluded below, as it is what the clip is set back to at the
  // end.
  const TdxRectF oldClip = GetClipBounds();
  const TdxRect row = GetDrawingBounds(ARow.GetBounds());
  try {
    // Takes the cells out of the area to paint, so the row colour fills only the space around and
    // between them and doesn't show behind the cells.
    for (int32_t i = 0; i < ARow.Cells().GetCount(); ++i)
      FPainter.ExcludeCellBounds(GetDrawingBounds(ARow.Cells().GetItem(i)->GetBackgroundBounds()), row);
    const TdxTableRow& modelRow = ARow.Row();
    const TdxTableProperties& exception = modelRow.TablePropertiesException();
    // A background set as an exception on the row wins over the table's. The use flag is tested,
    // not the colour, so a row can also ask for an empty background on purpose.
    const TdxAlphaColor color = exception.GetUse(TdxTablePropertiesOptions::MaskUseBackgroundColor)
                                    ? exception.GetBackgroundColor()
                                    : modelRow.Table()->GetBackgroundColor();
    FillRectangle(color, row);
  } catch (...) {
    // Both the clip and the cell exclusions must be undone here as well, or later drawing would
    // leave holes where the cells are.
    RestoreClipBounds(oldClip);
    FPainter.ResetCellBoundsClip();
    throw;
  }
  RestoreClipBounds(oldClip);
  FPainter.ResetCellBoundsClip();
}

void TdxGraphicsDocumentLayoutExporter::ExportTableCell(TdxTableCellViewInfo& ACell) {
  const TdxAlphaColor color = ACell.Cell().GetActualBackgroundColor();
  if (color != TdxAlphaColors::Empty) FillRectangle(color, GetDrawingBounds(ACell.GetBackgroundBounds()));
  // Backgrounds of nested tables follow the cell's own, or the cell would paint over them.
  for (int32_t i = 0; i < ACell.InnerTables().GetCount(); ++i) ACell.InnerTables().GetItem(i)->ExportBackground(*this);
}

std::unique_ptr<TdxTableBorderPainter> TdxGraphicsDocumentLayoutExporter::CreateBorderPainter(
    IdxPainterWrapper& AWrapper, const TdxTableBorderViewInfoBase& ABorder) {
  const TdxBorderInfo* border = ABorder.GetBorder();
  // A null result means there is nothing to draw, either because there is no border or because its
  // style is one of the three that stand for none.
  if (!border) return nullptr;
  const TdxBorderLineStyle style = border->GetStyle();
  if (style == TdxBorderLineStyle::Nil || style == TdxBorderLineStyle::None || style == TdxBorderLineStyle::Disabled)
    return nullptr;
  // The border's width is in model units. The view object's own converter brings it into layout
  // units, which the painters work in.
  const float width =
      ABorder.GetConverter().ToLayoutUnits(static_cast<float>(TdxTableBorderCalculator().GetActualWidth(*border)));
  const std::span<const float> compound = TdxTableBorderCalculator::GetDrawingCompoundArray(*border);
  // The compound array holds a start and an end for each stroke, so 4 numbers make two strokes and
  // 6 make three. Any other length is drawn as one stroke.
  if (compound.size() == 4) return std::make_unique<TdxDoubleBorderPainter>(AWrapper, width, compound);
  if (compound.size() == 6) return std::make_unique<TdxTripleBorderPainter>(AWrapper, width, compound);
  // A single border is passed without a pattern, while the other styles take theirs from the
  // repository.
  const TdxUnderline* line = style == TdxBorderLineStyle::Single ? nullptr : BorderLines().GetCharacterLineByType(style);
  return std::make_unique<TdxSingleBorderPainter>(AWrapper, width, line);
}

void TdxGraphicsDocumentLayoutExporter::ExportTableBorder(TdxTableBorderViewInfoBase& ABorder,
                                                          const TdxRect& ACellBounds) {
  // The painter draws through this wrapper, so the wrapper is declared first and outlives it. A
  // border without a painter is skipped.
  TdxGraphicsPainterWrapper wrapper(FPainter, HorizontalLinePainter(), VerticalLinePainter());
  if (const auto painter = CreateBorderPainter(wrapper, ABorder)) painter->DrawBorder(ABorder, GetDrawingBounds(ACellBounds));
}

void TdxGraphicsDocumentLayoutExporter::ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) {
  // This kind of corner has no lines, so no wrapper is set up for it.
  if (dynamic_cast<TdxNoneLineCornerViewInfo*>(&ACorner)) return;
  TdxGraphicsPainterWrapper wrapper(FPainter, HorizontalLinePainter(), VerticalLinePainter());
  const TdxPoint offset = GetOffset();
  // A corner is placed by a point, not a rectangle, so the offset is added by hand. With an offset
  // of 10, 20, a corner at 100, 50 is drawn at 110, 70. Callers pass unshifted layout coordinates.
  TdxTableCornerPainter().DrawCorner(wrapper, static_cast<float>(AX + offset.X), static_cast<float>(AY + offset.Y),
                                     ACorner);
}
