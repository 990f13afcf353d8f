// Tables in the body: w:tbl, w:tr, w:tc and their property elements, also the table,
// row and cell properties of table styles.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.TableCalculator.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "platform/Platform.TextBoundary.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

using TSide = TdxTableBorderSide;
using TTableMasks = TdxTablePropertiesOptions;
using TRowMasks = TdxTableRowPropertiesOptions;
using TCellMasks = TdxTableCellPropertiesOptions;

// One table drives both the test for borders and their writing, so the two cannot disagree about
// sides or order.
struct TBorderTag {
  TSide Side;
  std::string_view Tag;
};
// The order the schema gives the sides of w:tblBorders and w:tcBorders.
constexpr std::array<TBorderTag, 8> BorderTags = {{{TSide::Top, "top"},
                                                   {TSide::Left, "left"},
                                                   {TSide::Bottom, "bottom"},
                                                   {TSide::Right, "right"},
                                                   {TSide::InsideHorizontal, "insideH"},
                                                   {TSide::InsideVertical, "insideV"},
                                                   {TSide::TopLeftDiagonal, "tl2br"},
                                                   {TSide::TopRightDiagonal, "tr2bl"}}};

// The sides of a group that carry a border other than Nil.
bool HasBorderToWrite(const TdxBordersBase& ABorders, size_t ASideCount, TSide ASide) {
  // The range test has to come first: BorderTags lists eight sides, and a group with fewer must
  // not be asked for one it lacks. A side of ordinal 6 in a group of 6 fails 6 < 6 and the rest is
  // not evaluated. A border of style None passes, which ExportTableCellBorder depends on to write
  // "nil".
  return static_cast<size_t>(ASide) < ASideCount && ABorders.GetUse(ASide) &&
         ABorders.Border(ASide).GetStyle() != TdxBorderLineStyle::Nil;
}

// Uses the test of the writing loops, so a borders element opened on a true answer gets at least
// one child.
bool HasAnyBorderToWrite(const TdxBordersBase& ABorders) {
  for (const TBorderTag& tag : BorderTags)
    if (HasBorderToWrite(ABorders, ABorders.SideCount(), tag.Side)) return true;
  return false;
}

// Both conditions count: a Nil width with a value other than 0 is still written.
bool IsNilZero(const TdxWidthUnit& AWidth) {
  return AWidth.GetType() == TdxWidthUnitType::Nil && AWidth.GetValue() == 0;
}

// The cell margins in the order of the schema, with their use bits.
std::array<std::pair<std::string_view, const TdxWidthUnit*>, 4> MarginSides(const TdxCellMargins& AMargins) {
  // The pointers lead into AMargins, which must outlive the array. The order is matched by
  // position in ExportTablePropertiesCore, so change both together.
  return {{{"top", &AMargins.Top()},
           {"left", &AMargins.Left()},
           {"bottom", &AMargins.Bottom()},
           {"right", &AMargins.Right()}}};
}

// Bit i of the set is the digit i places from the right.
std::string ConditionalFormattingDigits(uint32_t AFormatting) {
  std::string digits;
  // Takes the lowest bit first and puts its digit in front, so the highest bit ends up leftmost.
  // The value 5 gives "1", "01", "101"; 0 skips the loop and leaves the string empty.
  for (uint32_t rest = AFormatting; rest != 0; rest >>= 1) digits.insert(digits.begin(), (rest & 1) ? '1' : '0');
  // Pads to twelve digits: 5 becomes "000000000101" and 0 becomes twelve zeros. The string is not
  // cut, so a bit above the twelfth would make it longer.
  if (digits.size() < 12) digits.insert(0, 12 - digits.size(), '0');
  return digits;
}

// The grid is calculated in model units, so that widths the cells have come out exact.
const TdxDocumentModelTwipsToLayoutTwipsConverter ModelUnits;

// Measures paragraphs in the document's fonts without breaking lines: the widest word
// and the widest line, as the layout's own calculator gives them from its boxes.
class TTextWidthsCalculator final : public TdxTableWidthsCalculatorBase {
public:
  // Keeps references to the model's font cache and unit converter, so the model has to outlive the
  // calculator.
  TTextWidthsCalculator(TdxDocumentModel& AModel, int32_t APercentBaseWidth)
      : TdxTableWidthsCalculatorBase(ModelUnits, APercentBaseWidth), FFonts(*AModel.GetFontCache()),
        FMeasurer(&FFonts.UnitConverter()), FLayoutUnits(AModel.ToDocumentLayoutUnitConverter()) {}

  TdxWidthsContentInfo CalculateParagraphWidths(TdxSimpleParagraph& AParagraph) override;
  // Together with the null from CreateTableLayoutInfo this keeps layout caches out of the
  // calculation: no cached result is accepted and none is created.
  bool CanUseCachedTableLayoutInfo(const TdxTableLayoutInfo&) const override { return false; }
  std::unique_ptr<TdxTableLayoutInfo> CreateTableLayoutInfo(const TdxTableGrid&, int32_t, int32_t, bool,
                                                            bool) override {
    return nullptr;
  }

private:
  // Running widths of the open word and line beside the widest finished ones. Words of 300 and 500
  // with a space of 100 between them end as WidestWord 500 and WidestLine 900.
  struct TExtent {
    int32_t WidestWord = 0;
    int32_t WidestLine = 0;
    int32_t Word = 0;
    int32_t Line = 0;
    // A word's width counts for its line at once, so EndWord has nothing to add to Line.
    void AddToWord(int32_t AWidth) {
      Word += AWidth;
      Line += AWidth;
    }
    void EndWord() {
      WidestWord = std::max(WidestWord, Word);
      Word = 0;
    }
    // Closes the open word first; otherwise the last word of a line would be missing from
    // WidestWord and would run on into the next line.
    void EndLine() {
      EndWord();
      WidestLine = std::max(WidestLine, Line);
      Line = 0;
    }
  };
  void AddText(TExtent& AExtent, std::u16string_view AText, const TdxFontInfo& AFont) const;
  // The measurer answers in the fonts' layout units, while the grid is calculated in model units,
  // so text widths are converted here before they are added up.
  int32_t Measure(std::u16string_view AText, const TdxFontInfo& AFont) const {
    return FLayoutUnits.ToModelUnits(FMeasurer.MeasureString(AText, AFont).cx);
  }

  // Must stay declared before FMeasurer: members are initialized in order of declaration, and the
  // measurer is built from this font cache's unit converter.
  TdxFontCache& FFonts;
  TdxFontInfoMeasurer FMeasurer;
  const TdxDocumentModelUnitToLayoutUnitConverter& FLayoutUnits;  // the fonts' units
};

// East Asian ideographs, kana and full-width forms break a line before and after each.
bool IsWordOfItsOwn(char16_t ACharacter) {
  // Hangul syllables, from 0xAC00 to 0xD7A3, lie outside these ranges, so Korean text is split at
  // its spaces like Latin text.
  return (ACharacter >= 0x2E80 && ACharacter <= 0x9FFF) || (ACharacter >= 0xF900 && ACharacter <= 0xFAFF) ||
         (ACharacter >= 0xFF00 && ACharacter <= 0xFFEF);
}

// Cuts the text into pieces at spaces, breaks, dashes and single-character words and measures them
// piece by piece. start is the first character not yet measured. The extent is carried over from
// run to run, so a word whose formatting changes halfway is still counted as one.
void TTextWidthsCalculator::AddText(TExtent& AExtent, std::u16string_view AText, const TdxFontInfo& AFont) const {
  size_t start = 0;
  // Runs one step past the end. That step has no character of its own and serves to measure the
  // last piece; it ends neither word nor line, because the next run may continue both.
  for (size_t i = 0; i <= AText.size(); ++i) {
    const char16_t character = i < AText.size() ? AText[i] : u'\0';
    const bool lineBreak = character == u'\v' || character == u'\f' || character == u'\u000E';
    const bool space = character == u' ' || character == u'\t';
    const bool ownWord = IsWordOfItsOwn(character);
    // In "ab-cd" the piece "ab-" is measured with its dash and closed, and "cd" stays open. A
    // space is handled differently below: it is not part of the word before it.
    if (TdxLineBreaks::IsDash(character)) {
      // A line breaks after a dash: the dash ends its word.
      AExtent.AddToWord(Measure(AText.substr(start, i + 1 - start), AFont));
      AExtent.EndWord();
      start = i + 1;
      continue;
    }
    // Ordinary characters just lengthen the piece. The step past the end must not be skipped here,
    // hence the test of i.
    if (i < AText.size() && !lineBreak && !space && !ownWord) continue;
    // Two separators in a row leave an empty piece, which is not measured.
    if (i > start) AExtent.AddToWord(Measure(AText.substr(start, i - start), AFont));
    // A space widens the line but no word. An ideograph widens the line as well and competes for
    // the widest word on its own, since a line can break on both sides of it.
    if (space || ownWord) {
      AExtent.EndWord();
      const int32_t width = Measure(AText.substr(i, 1), AFont);
      AExtent.Line += width;
      AExtent.WidestWord = std::max(AExtent.WidestWord, ownWord ? width : 0);
    } else if (lineBreak) {
      // The break character itself is not measured.
      AExtent.EndLine();
    }
    start = i + 1;
  }
}

// Returns the widest word, the least width the paragraph can take without splitting a word, and
// the widest line, the width it takes with no wrapping. Both are in model units.
TdxWidthsContentInfo TTextWidthsCalculator::CalculateParagraphWidths(TdxSimpleParagraph& AParagraph) {
  TdxSimplePieceTable& pieceTable = *AParagraph.GetSimplePieceTable();
  const TdxVisibleTextFilterBase& visible = *pieceTable.VisibleTextFilter();
  TExtent extent;
  // The last run index is inclusive. Hidden runs are skipped, so they do not widen a column.
  for (int32_t i = AParagraph.GetFirstRunIndex(); i <= AParagraph.GetLastRunIndex(); ++i) {
    if (!visible.IsRunVisible(i)) continue;
    TdxTextRunBase& run = *pieceTable.GetRuns()->GetItem(i);
    // The run that ends the paragraph adds no width; the line is closed after the loop instead.
    if (dynamic_cast<TdxParagraphRun*>(&run)) continue;
    if (const auto* picture = dynamic_cast<TdxInlinePictureRun*>(&run)) {
      // A picture joins the open word, so text right next to it counts as inseparable from it. Its
      // width is added as it is, without the conversion that text widths get in Measure.
      extent.AddToWord(picture->GetActualSize().cx);
      continue;
    }
    AddText(extent, run.GetTextFast(pieceTable.TextBuffer()), *FFonts.GetItem(run.GetFontCacheIndex()));
  }
  // Without this the last line, often the only one, would be left out of both results.
  extent.EndLine();
  return {extent.WidestWord, extent.WidestLine};
}

// The grid calculation leaves its measures in the cells it measures, which the layout
// keeps; a save must not change them, so they are put back for the table and the
// tables nested in it.
class TCellMeasuresKeeper {
public:
  // Copies the layout properties of each cell, so the keeper has to be created before the
  // calculation starts. The whole story is searched, because nested tables are listed there beside
  // the outer ones.
  TCellMeasuresKeeper(const TdxPieceTable& AStory, const TdxTable& ATable) {
    AStory.GetTables().ForEach([&](TdxTable& ANested) {
      if (IsWithin(ANested, ATable))
        ANested.ForEachCell([&](TdxTableCell& ACell) { FKept.emplace_back(&ACell, ACell.LayoutProperties()); });
    });
  }
  // Runs when the scope is left, by an exception too. The cells are held by plain pointers, so
  // they must still exist at that point.
  ~TCellMeasuresKeeper() {
    for (auto& [cell, properties] : FKept) cell->LayoutProperties() = properties;
  }
  // A copy would write the kept measures back a second time, at the end of its own life.
  TCellMeasuresKeeper(const TCellMeasuresKeeper&) = delete;
  TCellMeasuresKeeper& operator=(const TCellMeasuresKeeper&) = delete;

private:
  // Climbs from the table through its parent cells until it meets AOuter or a table with no parent
  // cell. A table counts as being within itself, so the outer table's own cells are kept too.
  static bool IsWithin(const TdxTable& ATable, const TdxTable& AOuter) {
    for (const TdxTable* table = &ATable; table; table = table->ParentCell() ? table->ParentCell()->GetTable() : nullptr)
      if (table == &AOuter) return true;
    return false;
  }

  std::vector<std::pair<TdxTableCell*, TdxTableCellLayoutProperties>> FKept;
};

}  // namespace

// Tables.

// Each level of tables is three elements (tbl, tr, tc) below the document's and the body's;
// a cell's paragraph holds a few more (a picture's drawing about twenty). The deepest
// tables written stay within the reader's depth.
static_assert(2 + 3 * TdxTable::MaxNestingDepth + 24 <= TdxXmlReader::MaxDepth);

// The schema requires w:tblPr and w:tblGrid in this order ahead of the rows, which is why a table
// without settings still gets an empty w:tblPr. The base exporter walks the rows, and its result
// is carried out of the lambda through a local.
int32_t TdxWordProcessingMLBaseExporter::ExportTable(TdxTable& ATable) {
  int32_t result = 0;
  WriteWpElement("tbl", [&] {
    // Style index 0 is the default table style and needs no reference, so by itself it does not
    // call for properties.
    if (ATable.Properties().GetUseValue() != 0 || ATable.StyleIndex() > 0)
      ExportTableProperties(ATable);
    else
      WriteWpEmptyElement("tblPr");
    ExportTableGrid(ATable);
    result = TdxXmlBasedDocumentModelExporter::ExportTable(ATable);
  });
  return result;
}

// The grid is what other programs size the columns by, even of an autofit table whose
// cells have no widths: it is the grid our layout would give the table on its section's
// text width, one column per column the cells' spans count.
void TdxWordProcessingMLBaseExporter::ExportTableGrid(TdxTable& ATable) {
  TdxDocumentModel& model = Model();
  // Falls back to the first section when no section is current, so there is a page width to
  // calculate with.
  const TdxSection* section = CurrentSection() ? CurrentSection() : model.GetSections()->GetItem(0);
  // A page of 12240 with margins of 1440 on both sides leaves 9360. Margins wider than the page
  // would give zero or less, and max raises that to 1.
  const int32_t textWidth =
      std::max(1, section->Page().GetWidth() - section->Margins().GetLeft() - section->Margins().GetRight());
  // Declared ahead of the calculator and the calculations: the copy is taken before they touch the
  // cells and put back after everything below has finished.
  const TCellMeasuresKeeper kept(*PieceTable(), ATable);
  TTextWidthsCalculator widths(model, textWidth);
  TdxTableGridCalculator calculator(widths, false, false, textWidth);
  // The intervals tell how many columns each entry spans, the grid how wide each entry is; the two
  // are matched by position below.
  const TdxTableGridIntervalList intervals = calculator.CalculateGridIntervals(ATable, textWidth);
  const TdxTableGrid grid = calculator.CalculateTableGrid(ATable, textWidth);
  WriteWpElement("tblGrid", [&] {
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < grid.Columns().size() && i < intervals.size(); ++i) {
      // An entry that spans several columns is shared out evenly: 3000 twips over a span of 3 give
      // three columns of 1000. The division drops the remainder, so 1000 over 3 gives 333 three
      // times. A span below 1 counts as one column, and a column is at least 1 wide.
      const int32_t span = std::max(1, intervals[i].FColSpan);
      const int32_t width = ModelUnitsToTwips(grid.Columns()[i].FWidth);
      for (int32_t column = 0; column < span; ++column)
        WriteWpElement("gridCol", [&] { WriteWpIntAttr("w", std::max(1, width / span)); });
    }
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableProperties(TdxTable& ATable) {
  WriteWpElement("tblPr", [&] {
    // w:tblStyle comes first in w:tblPr. The id is made from the index directly, by the getter
    // that also names the style where it is defined.
    if (ATable.StyleIndex() > 0) WriteWpStringValue("tblStyle", GetTableStyleId(ATable.StyleIndex()));
    ExportTablePropertiesCore(ATable.Properties(), true);
  });
}

// Writes the children of w:tblPr without opening it, so tables and table styles can share it.
// Options with a use bit go out when the bit is set, even if their value equals the default, since
// they may override a style. The sequence is the schema's.
void TdxWordProcessingMLBaseExporter::ExportTablePropertiesCore(const TdxTableProperties& AProperties,
                                                                bool AWithLayout) {
  const auto used = [&](int32_t AMask) { return AProperties.GetUse(AMask); };
  const TdxTableFloatingPositionInfo& position = AProperties.FloatingPosition().GetInfo();
  if (ShouldExportFloatingPosition(position)) ExportFloatingPosition(position);
  // Overlapping is what a reader assumes when the element is missing, so just the refusal is
  // written.
  if (!AProperties.GetIsTableOverlap()) ExportIsTableOverlap(false);
  // Band sizes are raised to at least 1: a stored 0 goes out as 1.
  if (used(TTableMasks::MaskUseTableStyleRowBandSize))
    WriteWpIntValue("tblStyleRowBandSize", std::max(1, AProperties.GetTableStyleRowBandSize()));
  if (used(TTableMasks::MaskUseTableStyleColBandSize))
    WriteWpIntValue("tblStyleColBandSize", std::max(1, AProperties.GetTableStyleColBandSize()));
  if (used(TTableMasks::MaskUsePreferredWidth)) ExportWidthUnitValue("tblW", AProperties.PreferredWidth());
  if (used(TTableMasks::MaskUseTableAlignment))
    WriteWpStringValue("jc", ConvertTableRowAlignment(AProperties.GetTableAlignment()));
  if (used(TTableMasks::MaskUseCellSpacing)) ExportWidthUnitValue("tblCellSpacing", AProperties.CellSpacing());
  if (used(TTableMasks::MaskUseTableIndent)) ExportWidthUnitValue("tblInd", AProperties.TableIndent());
  ExportTableBorders(AProperties.Borders());
  // Decided by the colour and not by a use bit; ExportTablePropertiesException asks the bit.
  if (AProperties.GetBackgroundColor() != TdxAlphaColors::Empty)
    ExportTableBackground(AProperties.GetBackgroundColor());
  if (used(TTableMasks::MaskUseTableLayout) && AWithLayout) ExportTableLayout(AProperties.GetTableLayout());
  const TdxCellMargins& margins = AProperties.CellMargins();
  // Asks the use bit of each side, not its value, so a margin set to zero on purpose is kept and
  // w:tblCellMar opens with at least one side in use.
  if (margins.GetUseTopMargin() || margins.GetUseLeftMargin() || margins.GetUseBottomMargin() ||
      margins.GetUseRightMargin())
    WriteWpElement("tblCellMar", [&] {
      // Must list the sides in the order of MarginSides, since the loop pairs the two arrays by
      // index.
      const bool use[] = {margins.GetUseTopMargin(), margins.GetUseLeftMargin(), margins.GetUseBottomMargin(),
                          margins.GetUseRightMargin()};
      const auto sides = MarginSides(margins);
      for (size_t i = 0; i < sides.size(); ++i)
        if (use[i]) ExportCellMargin(sides[i].first, *sides[i].second);
    });
  if (!AProperties.GetTableLook().Empty()) ExportTableLook(static_cast<uint32_t>(AProperties.GetTableLook().ToBits()));
}

bool TdxWordProcessingMLBaseExporter::ShouldExportFloatingPosition(const TdxTableFloatingPositionInfo& AInfo) {
  // Text wrapping is what marks a table as floating; with Never the whole position is left out.
  return AInfo.GetTextWrapping() != TdxTextWrapping::Never;
}

void TdxWordProcessingMLBaseExporter::ExportFloatingPosition(const TdxTableFloatingPositionInfo& AInfo) {
  // A position of 0 reads back as "no position" in other programs, so it goes out as 1.
  const auto position = [this](int32_t AValue) { return AValue == 0 ? 1 : ModelUnitsToTwips(AValue); };
  WriteWpElement("tblpPr", [&] {
    const std::pair<std::string_view, int32_t> distances[] = {{"bottomFromText", AInfo.GetBottomFromText()},
                                                              {"leftFromText", AInfo.GetLeftFromText()},
                                                              {"rightFromText", AInfo.GetRightFromText()},
                                                              {"topFromText", AInfo.GetTopFromText()}};
    // Distances of 0 are omitted, as that is what a missing attribute means.
    for (const auto& [name, value] : distances)
      if (value != 0) WriteWpIntAttr(name, ModelUnitsToTwips(value));
    WriteWpIntAttr("tblpX", position(AInfo.GetTableHorizontalPosition()));
    WriteWpIntAttr("tblpY", position(AInfo.GetTableVerticalPosition()));
    // Column is left unwritten here and Margin for the vertical anchor below; the other anchors
    // are named.
    if (AInfo.GetHorizontalAnchor() != TdxHorizontalAnchorTypes::Column)
      WriteWpStringAttr("horzAnchor", ConvertHorizontalAnchorTypes(AInfo.GetHorizontalAnchor()));
    if (AInfo.GetVerticalAnchor() != TdxVerticalAnchorTypes::Margin)
      WriteWpStringAttr("vertAnchor", ConvertVerticalAnchorTypes(AInfo.GetVerticalAnchor()));
    // An alignment is written when no absolute position is in use. tblpX has been written by then
    // all the same; a reader lets tblpXSpec take precedence over it.
    if (!AInfo.IsHorizontalAbsolutePositionUse())
      WriteWpStringAttr("tblpXSpec", ConvertHorizontalAlignMode(AInfo.GetHorizontalAlign()));
    if (!AInfo.IsVerticalAbsolutePositionUse())
      WriteWpStringAttr("tblpYSpec", ConvertVerticalAlignMode(AInfo.GetVerticalAlign()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportIsTableOverlap(bool AValue) {
  WriteWpStringValue("tblOverlap", AValue ? "overlap" : "never");
}

void TdxWordProcessingMLBaseExporter::ExportTableLayout(TzaDiveDizuTableLayoutType ALayout) {
  WriteWpElement("tblLayout", [&] { WriteWpStringAttr("type", ConvertTableLayoutType(ALayout)); });
}

// Shifts the flags up five bits to where the file format has them. A look of 3 becomes 0x60, in
// hex "00000060", and goes out as "0060".
void TdxWordProcessingMLBaseExporter::ExportTableLook(uint32_t ALook) {
  // Four of the eight digits: the flags fill the low word only.
  WriteWpStringValue("tblLook", ConvertToHexBinary(ALook << 5).substr(4));
}

void TdxWordProcessingMLBaseExporter::ExportTableBackground(TdxAlphaColor AColor) { ExportTextShading(AColor); }

// Widths.

bool TdxWordProcessingMLBaseExporter::ForbidExportWidthUnit(const TdxWidthUnit& AWidth) { return IsNilZero(AWidth); }

// Leaves the element out for a Nil width of 0. Where a zero has to be stated, as for a cell
// margin, ExportCellMargin is the one to call.
void TdxWordProcessingMLBaseExporter::ExportWidthUnitValue(std::string_view ATag, const TdxWidthUnit& AWidth) {
  if (ForbidExportWidthUnit(AWidth)) return;
  WriteWpElement(ATag, [&] { ExportWidthUnit(AWidth); });
}

void TdxWordProcessingMLBaseExporter::ExportWidthUnit(const TdxWidthUnit& AWidth) {
  const TdxWidthUnitType type = AWidth.GetType();
  int32_t value = AWidth.GetValue();
  // Model units are the one type that needs converting; percentages and the rest go out with the
  // number they hold.
  if (type == TdxWidthUnitType::ModelUnits) value = ModelUnitsToTwips(value);
  // An automatic width may still hold an old value; 0 is written in its place.
  if (type == TdxWidthUnitType::Auto) value = 0;
  WriteWpIntAttr("w", value);
  WriteWpStringAttr("type", ConvertWidthUnitTypes(type));
}

// ExportWidthUnitValue would drop a margin of Nil and 0, and the reader would then take the margin
// from the style or the default. So the zero is written out as 0 twips.
void TdxWordProcessingMLBaseExporter::ExportCellMargin(std::string_view ATag, const TdxWidthUnit& AMargin) {
  if (!IsNilZero(AMargin)) return ExportWidthUnitValue(ATag, AMargin);
  WriteWpElement(ATag, [&] {
    WriteWpIntAttr("w", 0);
    WriteWpStringAttr("type", "dxa");
  });
}

// Judges the margins by their values, not their use bits: one side other than Nil and 0 is enough.
bool TdxWordProcessingMLBaseExporter::ShouldExportCellMargins(const TdxCellMargins& AMargins) {
  for (const auto& side : MarginSides(AMargins))
    if (!IsNilZero(*side.second)) return true;
  return false;
}

// Goes through ExportWidthUnitValue, so sides of Nil and 0 are left out one by one. Callers ask
// ShouldExportCellMargins first to avoid an empty element around them.
void TdxWordProcessingMLBaseExporter::ExportCellMargins(const TdxCellMargins& AMargins) {
  for (const auto& [tag, margin] : MarginSides(AMargins)) ExportWidthUnitValue(tag, *margin);
}

// Borders.

bool TdxWordProcessingMLBaseExporter::ShouldExportTableBorders(const TdxTableBorders& ABorders) {
  return HasAnyBorderToWrite(ABorders);
}

void TdxWordProcessingMLBaseExporter::ExportTableBorders(const TdxTableBorders& ABorders) {
  // Returns before the element is opened, so callers can pass borders without testing them.
  if (!ShouldExportTableBorders(ABorders)) return;
  WriteWpElement("tblBorders", [&] {
    for (const TBorderTag& tag : BorderTags)
      if (HasBorderToWrite(ABorders, ABorders.SideCount(), tag.Side))
        ExportTableBorder(tag.Tag, ABorders.Border(tag.Side).GetInfo());
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableBorder(std::string_view ATag, const TdxBorderInfo& ABorder) {
  // Table borders have the same form as paragraph borders and share their writer.
  ExportParagraphBorder(ATag, ABorder);
}

// Works like ExportTableBorders, but sends the sides through ExportTableCellBorder, which treats
// None differently.
void TdxWordProcessingMLBaseExporter::ExportTableCellBorders(const TdxTableCellBorders& ABorders) {
  if (!HasAnyBorderToWrite(ABorders)) return;
  WriteWpElement("tcBorders", [&] {
    for (const TBorderTag& tag : BorderTags)
      if (HasBorderToWrite(ABorders, ABorders.SideCount(), tag.Side))
        ExportTableCellBorder(tag.Tag, ABorders.Border(tag.Side).GetInfo());
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableCellBorder(std::string_view ATag, const TdxBorderInfo& ABorder) {
  // In a cell, None has to be stated as "nil": it switches off a border the cell would otherwise
  // take from the table.
  if (ABorder.GetStyle() == TdxBorderLineStyle::None) return WriteWpStringValue(ATag, "nil");
  ExportTableBorder(ATag, ABorder);
}

// Rows.

void TdxWordProcessingMLBaseExporter::ExportRow(TdxTableRow& ARow, TdxTable& ATable) {
  // The schema puts the table property exceptions before the row properties and both before the
  // cells.
  WriteWpElement("tr", [&] {
    ExportTablePropertiesException(ARow.TablePropertiesException());
    // Without a use bit set the row gets no w:trPr at all.
    if (ARow.Properties().GetUseValue() != 0) ExportTableRowProperties(ARow.Properties());
    TdxXmlBasedDocumentModelExporter::ExportRow(ARow, ATable);
  });
}

// Writes what one row changes in its table's properties. Floating position, overlap and band sizes
// are not among them, since w:tblPrEx has no place for them.
void TdxWordProcessingMLBaseExporter::ExportTablePropertiesException(const TdxTableProperties& AProperties) {
  const auto used = [&](int32_t AMask) { return AProperties.GetUse(AMask); };
  // Gathers the conditions of the writes below, so that rows without exceptions get no element. A
  // property added below needs its condition here too, or it is lost when it is the only one set.
  const bool anything =
      used(TTableMasks::MaskUsePreferredWidth | TTableMasks::MaskUseTableAlignment | TTableMasks::MaskUseCellSpacing |
           TTableMasks::MaskUseTableIndent | TTableMasks::MaskUseBackgroundColor | TTableMasks::MaskUseTableLayout) ||
      ShouldExportTableBorders(AProperties.Borders()) || ShouldExportCellMargins(AProperties.CellMargins()) ||
      !AProperties.GetTableLook().Empty();
  if (!anything) return;
  WriteWpElement("tblPrEx", [&] {
    if (used(TTableMasks::MaskUsePreferredWidth)) ExportWidthUnitValue("tblW", AProperties.PreferredWidth());
    if (used(TTableMasks::MaskUseTableAlignment))
      WriteWpStringValue("jc", ConvertTableRowAlignment(AProperties.GetTableAlignment()));
    if (used(TTableMasks::MaskUseCellSpacing)) ExportWidthUnitValue("tblCellSpacing", AProperties.CellSpacing());
    if (used(TTableMasks::MaskUseTableIndent)) ExportWidthUnitValue("tblInd", AProperties.TableIndent());
    ExportTableBorders(AProperties.Borders());
    if (used(TTableMasks::MaskUseBackgroundColor)) ExportTableBackground(AProperties.GetBackgroundColor());
    if (used(TTableMasks::MaskUseTableLayout)) ExportTableLayout(AProperties.GetTableLayout());
    if (ShouldExportCellMargins(AProperties.CellMargins()))
      WriteWpElement("tblCellMar", [&] { ExportCellMargins(AProperties.CellMargins()); });
    if (!AProperties.GetTableLook().Empty())
      ExportTableLook(static_cast<uint32_t>(AProperties.GetTableLook().ToBits()));
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableRowProperties(const TdxTableRowProperties& AProperties) {
  // A row in the body is not in a style, so its widths before and after are written.
  ExportTableRowProperties(AProperties, false);
}

void TdxWordProcessingMLBaseExporter::ExportTableRowProperties(const TdxTableRowProperties& AProperties,
                                                               bool AInStyle) {
  const auto used = [&](int32_t AMask) { return AProperties.GetUse(AMask); };
  WriteWpElement("trPr", [&] {
    if (used(TRowMasks::MaskUseGridBefore)) WriteWpIntValue("gridBefore", AProperties.GetGridBefore());
    if (used(TRowMasks::MaskUseGridAfter)) WriteWpIntValue("gridAfter", AProperties.GetGridAfter());
    // wBefore and wAfter are held back when AInStyle is set, while gridBefore and gridAfter above
    // are not.
    if (!AInStyle && used(TRowMasks::MaskUseWidthBefore)) ExportWidthUnitValue("wBefore", AProperties.WidthBefore());
    if (!AInStyle && used(TRowMasks::MaskUseWidthAfter)) ExportWidthUnitValue("wAfter", AProperties.WidthAfter());
    // This flag and tblHeader below are written when true; a false one leaves no trace in the
    // file, use bit or not.
    if (AProperties.GetCantSplit()) WriteWpEmptyElement("cantSplit");
    // A height of 0 counts as not set, whatever its type.
    if (AProperties.Height().GetValue() != 0) ExportTableRowHeight(AProperties.Height());
    if (AProperties.GetHeader()) WriteWpEmptyElement("tblHeader");
    if (used(TRowMasks::MaskUseCellSpacing)) ExportWidthUnitValue("tblCellSpacing", AProperties.CellSpacing());
    if (AProperties.GetTableRowAlignment() != TzaDiveDizuTableRowAlignment::Left)
      WriteWpStringValue("jc", ConvertTableRowAlignment(AProperties.GetTableRowAlignment()));
    if (AProperties.GetHideCellMark()) WriteWpBoolValue("hidden", true);
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableRowHeight(const TdxHeightUnit& AHeight) {
  WriteWpElement("trHeight", [&] { ExportHeightUnit(AHeight); });
}

void TdxWordProcessingMLBaseExporter::ExportHeightUnit(const TdxHeightUnit& AHeight) {
  // A missing hRule means automatic height to a reader, so Auto is left out.
  if (AHeight.GetType() != TdxHeightUnitType::Auto)
    WriteWpStringAttr("hRule", ConvertHeightUnitType(AHeight.GetType()));
  WriteWpIntAttr("val", ModelUnitsToTwips(AHeight.GetValue()));
}

// Cells.

void TdxWordProcessingMLBaseExporter::ExportCell(TdxTableCell& ACell, TdxTable& ATable) {
  WriteWpElement("tc", [&] {
    // Cell properties must be the first child of w:tc.
    if (AllowExportTableCellProperties(ACell)) ExportTableCellProperties(ACell);
    // With the flag set, the cell still gets its element and properties, but the base exporter
    // does not write its content.
    if (!FForbidExecuteBaseExportTableCell) TdxXmlBasedDocumentModelExporter::ExportCell(ACell, ATable);
  });
}

bool TdxWordProcessingMLBaseExporter::AllowExportTableCellProperties(TdxTableCell& ACell) {
  const TdxTableCellProperties& properties = ACell.Properties();
  // Span and merging are tested beside the use bits because they shape the table even when no bit
  // is set; a cell spanning 2 columns must get its gridSpan.
  return properties.GetUseValue() != 0 || properties.GetColumnSpan() > 1 ||
         properties.GetVerticalMerging() != TdxMergingState::None;
}

void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(TdxTableCell& ACell) {
  // Passes the cell along so that its style reference is written too.
  ExportTableCellProperties(ACell.Properties(), &ACell, true);
}

void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(const TdxTableCellProperties& AProperties,
                                                                TdxTableCell* ACell, bool AWithBorders) {
  WriteWpElement("tcPr", [&] {
    // The cell is null when the properties come from a table style; there is then no cell to take
    // a style from.
    if (ACell) WriteTableCellStyle(*ACell);
    ExportTableCellProperties(AProperties, AWithBorders);
  });
}

// Writes the children of w:tcPr without the element; the overload with the cell pointer opens it.
// The sequence is the schema's.
void TdxWordProcessingMLBaseExporter::ExportTableCellProperties(const TdxTableCellProperties& AProperties,
                                                                bool AWithBorders) {
  const auto used = [&](int32_t AMask) { return AProperties.GetUse(AMask); };
  if (used(TCellMasks::MaskUseCellConditionalFormatting))
    ExportConditionalFormatting(static_cast<uint32_t>(AProperties.GetCellConditionalFormatting().ToBits()));
  if (used(TCellMasks::MaskUsePreferredWidth)) ExportWidthUnitValue("tcW", AProperties.PreferredWidth());
  // A span of 1 is what a missing gridSpan means, so it is not written.
  if (AProperties.GetColumnSpan() > 1) WriteWpIntValue("gridSpan", AProperties.GetColumnSpan());
  if (AProperties.GetVerticalMerging() != TdxMergingState::None)
    ExportTableCellPropertiesVerticalMerging(AProperties.GetVerticalMerging());
  if (AWithBorders) ExportTableCellBorders(AProperties.Borders());
  // Foreground and background share the one w:shd element, so either of them calls for it.
  if (used(TCellMasks::MaskUseBackgroundColor | TCellMasks::MaskUseForegroundColor))
    ExportTableCellBackgroundColor(AProperties);
  // Written when the use bit is set, for false as well, so that a cell can switch off what its
  // style turns on. tcFitText and hideMark follow the same pattern.
  if (used(TCellMasks::MaskUseNoWrap)) WriteWpEmptyOrFalseValue("noWrap", AProperties.GetNoWrap());
  if (ShouldExportCellMargins(AProperties.CellMargins()))
    WriteWpElement("tcMar", [&] { ExportCellMargins(AProperties.CellMargins()); });
  if (used(TCellMasks::MaskUseTextDirection))
    WriteWpStringValue("textDirection", ConvertTextDirection(AProperties.GetTextDirection()));
  if (used(TCellMasks::MaskUseFitText)) WriteWpEmptyOrFalseValue("tcFitText", AProperties.GetFitText());
  if (used(TCellMasks::MaskUseVerticalAlignment))
    WriteWpStringValue("vAlign", ConvertVerticalAlignment(AProperties.GetVerticalAlignment()));
  if (used(TCellMasks::MaskUseHideCellMark)) WriteWpEmptyOrFalseValue("hideMark", AProperties.GetHideCellMark());
}

void TdxWordProcessingMLBaseExporter::ExportConditionalFormatting(uint32_t AConditionalFormatting) {
  // The twelve digits are the form w:cnfStyle takes: 0x800 gives "100000000000".
  WriteWpStringValue("cnfStyle", ConditionalFormattingDigits(AConditionalFormatting));
}

void TdxWordProcessingMLBaseExporter::ExportTableCellPropertiesVerticalMerging(TdxMergingState AState) {
  WriteWpStringValue("vMerge", ConvertMergingState(AState));
}

void TdxWordProcessingMLBaseExporter::ExportTableCellBackgroundColor(const TdxTableCellProperties& AProperties) {
  const auto used = [&](int32_t AMask) { return AProperties.GetUse(AMask); };
  const TdxAlphaColor foreground = AProperties.GetForegroundColor();
  const TdxAlphaColor background = AProperties.GetBackgroundColor();
  WriteWpElement("shd", [&] {
    // "clear" stands in when no pattern is set: it shows the fill without a pattern over it.
    WriteWpStringAttr("val", used(TCellMasks::MaskUseShading) ? ConvertShadingPattern(AProperties.GetShading())
                                                              : std::string("clear"));
    // A colour counts when its use bit is set and it is not empty. Otherwise the foreground goes
    // out as "auto" and the fill further down as white, so the three attributes are present in
    // each case.
    const bool hasForeground = used(TCellMasks::MaskUseForegroundColor) && foreground != TdxAlphaColors::Empty;
    WriteWpStringAttr("color", hasForeground ? ConvertColorToString(foreground) : std::string("auto"));
    const bool hasBackground = used(TCellMasks::MaskUseBackgroundColor) && background != TdxAlphaColors::Empty;
    WriteWpStringAttr("fill", hasBackground ? ConvertColorToString(background) : std::string("FFFFFF"));
  });
}
