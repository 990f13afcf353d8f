/*
 * Draws and stores the pieces of a printed report: fills, pictures, glyph runs and character
 * lines. Line bricks are made by a factory that looks a line kind up in a table and adds the
 * matching class as a child of the parent. Drawing runs in stages, and the fills, glyphs and lines
 * here put out their own content in the second one. What a class writes to a stored report its
 * read method takes back in the same order, base class first, and the start-up registration lets a
 * stored class name be turned into an object again.
 */
#include "view/vuZEZaviRidiRuzadudAra.Bricks.h"

#include "foundation/zaDiveDizu.Utils.Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

enum class TLineKind : uint8_t { None, Solid, Pattern, Wavy, DoubleWavy };

// One row per underline kind, by its value: the brick, its thickness or line count, the pattern.
struct TLineRow {
  TLineKind Kind;
  // What this number means depends on Kind: the count of bars for Solid, the thickness for
  // Pattern, the pen width for the waves.
  int32_t Size;
  std::array<uint16_t, 6> Pattern;
  // How many entries of Pattern are in use. The array has a fixed length, so a dotted line fills
  // two of the six and the zeros behind them must not reach the brick.
  uint8_t PatternCount;
};

constexpr std::array<TLineRow, 18> UnderlineRows{{
    {TLineKind::None, 0, {}, 0},                          // None
    {TLineKind::Solid, 1, {}, 0},                         // Single
    {TLineKind::Pattern, 1, {2, 2}, 2},                   // Dotted
    {TLineKind::Pattern, 1, {8, 4}, 2},                   // Dashed
    {TLineKind::Pattern, 1, {8, 2, 3, 2}, 4},             // DashDotted
    {TLineKind::Pattern, 1, {6, 2, 2, 2, 2, 2}, 6},       // DashDotDotted
    {TLineKind::Solid, 2, {}, 0},                         // Double
    {TLineKind::Wavy, 2, {}, 0},                          // HeavyWave
    {TLineKind::Pattern, 1, {16, 8}, 2},                  // LongDashed
    {TLineKind::Solid, 2, {}, 0},                         // ThickSingle
    {TLineKind::Pattern, 2, {2, 2}, 2},                   // ThickDotted
    {TLineKind::Pattern, 2, {8, 4}, 2},                   // ThickDashed
    {TLineKind::Pattern, 2, {8, 2, 3, 2}, 4},             // ThickDashDotted
    {TLineKind::Pattern, 2, {6, 2, 2, 2, 2, 2}, 6},       // ThickDashDotDotted
    {TLineKind::Pattern, 2, {16, 8}, 2},                  // ThickLongDashed
    {TLineKind::DoubleWavy, 1, {}, 0},                    // DoubleWave
    {TLineKind::Wavy, 1, {}, 0},                          // Wave
    {TLineKind::Pattern, 1, {8, 2}, 2},                   // DashSmallGap
}};

// Adds one child to AParent whatever the kind, and returns it without bounds or colour, which the
// caller still has to set.
TdxLineBrick& CreateLineBrick(TdxReportCell& AParent, const TLineRow& ARow, bool AHorizontal) {
  switch (ARow.Kind) {
    case TLineKind::Solid: {
      auto& brick = AParent.Add<TdxSolidLineBrick>();
      brick.SetLineCount(ARow.Size);
      return brick;
    }
    case TLineKind::Pattern: {
      auto& brick = AParent.Add<TdxPatternLineBrick>();
      brick.SetHorizontal(AHorizontal);
      brick.SetThickness(ARow.Size);
      // Copies just the used part of the row: for the dash-dot row that is 8, 2, 3, 2 without the
      // two trailing zeros.
      brick.SetPattern({ARow.Pattern.begin(), ARow.Pattern.begin() + ARow.PatternCount});
      return brick;
    }
    case TLineKind::Wavy:
    case TLineKind::DoubleWavy: {
      // Just the chosen branch runs, so a single child is added. Both wave classes are then set up
      // through their common base.
      TdxWavyLineBrick& brick = ARow.Kind == TLineKind::Wavy ? AParent.Add<TdxWavyLineBrick>()
                                                              : AParent.Add<TdxDoubleWavyLineBrick>();
      brick.SetHorizontal(AHorizontal);
      brick.SetLineWidth(ARow.Size);
      return brick;
    }
    case TLineKind::None:
      break;
  }
  return AParent.Add<TdxLineBrick>();
}

template <class T>
void RegisterBrick() {
  // ClassName is a virtual method and needs an object, so one is made without a parent just to ask
  // for the name. The key is therefore the same string that the class itself reports.
  T probe(nullptr);
  TdxReportItemClasses::Register(probe.ClassName(), &TdxReportItemClasses::Make<T>);
}

// The stored report names these classes.
[[maybe_unused]] const bool GRegistered = [] {
  // Runs while the program's static objects are initialised. A new brick class that is to be made
  // again from a stored report needs its own line here.
  RegisterBrick<TdxOfficeBrick>();
  RegisterBrick<TdxOfficeRectBrick>();
  RegisterBrick<TdxOfficeImageBrick>();
  RegisterBrick<TdxOfficeTextBrick>();
  RegisterBrick<TdxOfficeRotatedTextBrick>();
  RegisterBrick<TdxLineBrick>();
  RegisterBrick<TdxSolidLineBrick>();
  RegisterBrick<TdxPatternLineBrick>();
  RegisterBrick<TdxWavyLineBrick>();
  RegisterBrick<TdxDoubleWavyLineBrick>();
  return true;
}();

// The flag stays set for the whole drawing and is put back, also on failure.
class TSmoothStretchScope {
public:
  // The old value is read before the new one is set, so nested scopes unwind to the right state.
  // The flag belongs to the graphic class and not to one brick, which is why it has to be put
  // back.
  TSmoothStretchScope() : FOld(TdxReportCellGraphic::SmoothlyStretchImages()) {
    TdxReportCellGraphic::SetSmoothlyStretchImages(true);
  }
  ~TSmoothStretchScope() { TdxReportCellGraphic::SetSmoothlyStretchImages(FOld); }
  TSmoothStretchScope(const TSmoothStretchScope&) = delete;
  TSmoothStretchScope& operator=(const TSmoothStretchScope&) = delete;

private:
  bool FOld;
};

}  // namespace

// ---- containers, rectangles, pictures ------------------------------------------------

TdxOfficeBrick::TdxOfficeBrick(TdxReportCell* AParent) : TdxReportCell(AParent) { SetTransparent(true); }

// Items draw in the order they were added, so a later one covers an earlier one. The origin
// rectangle is not used.
void TdxOfficeBrick::DrawNestedDataItems(IdxReportRenderCanvas& ACanvas, const TdxRect&,
                                         TdxReportRenderStages AStages) {
  for (int32_t i = 0; i < DataItemCount(); ++i) DataItem(i).DrawContent(ACanvas, AStages);
}

TdxOfficeRectBrick::TdxOfficeRectBrick(TdxReportCell* AParent) : TAbstractdxReportCellData(AParent) {
  SetTextAlignTop(true);
}

// Paints the fill in the second stage alone and does not call the inherited drawing.
void TdxOfficeRectBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (AStages.Contains(TdxReportRenderStage::Second)) ACanvas.FillRect(BoundsRect(), Color());
}

TdxOfficeImageBrick::TdxOfficeImageBrick(TdxReportCell* AParent) : TdxReportCellGraphic(AParent) {
  SetImageBuffering(true);
  SetImageTransparent(false);
  SetStretch(true);
}

void TdxOfficeImageBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  // Lives until the inherited drawing returns, so this picture is stretched smoothly and the
  // setting of others is left as it was.
  const TSmoothStretchScope smooth;
  TdxReportCellGraphic::DrawContent(ACanvas, AStages);
}

// ---- text ------------------------------------------------------------------------------

TdxOfficeTextBrick::TdxOfficeTextBrick(TdxReportCell* AParent) : TAbstractdxReportCellData(AParent) {
  SetTextAlignTop(true);
}

void TdxOfficeTextBrick::SetText(std::u16string AText, std::vector<uint16_t> AGlyphs, std::vector<int32_t> AWidths,
                                 std::vector<int32_t> AClusters) {
  // Taken before the moves, which leave the arguments without their contents. With 5 glyphs and 4
  // widths all three arrays end up 4 long; clusters that are too few are filled up with 0.
  const size_t count = std::min(AGlyphs.size(), AWidths.size());
  FText = std::move(AText);
  FGlyphs = std::move(AGlyphs);
  FGlyphWidths = std::move(AWidths);
  FClusters = std::move(AClusters);
  FGlyphs.resize(count);
  FGlyphWidths.resize(count);
  FClusters.resize(count);
}

// HasText looks at the glyphs alone, so dropping them is enough to keep DrawContent from putting
// out text.
void TdxOfficeTextBrick::ClearText() {
  FGlyphs.clear();
  FGlyphWidths.clear();
  FClusters.clear();
}

void TdxOfficeTextBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  TAbstractdxReportCellData::DrawContent(ACanvas, AStages);
  // The inherited part sees every stage, the glyphs go out in the second one only.
  if (AStages.Contains(TdxReportRenderStage::Second) && HasText()) DrawText(ACanvas);
}

void TdxOfficeTextBrick::DrawText(IdxReportRenderCanvas& ACanvas) {
  // The index refers to the font pool of the canvas being drawn on. An index outside that pool
  // draws no text.
  if (FontIndex() < 0 || FontIndex() >= ACanvas.Fonts().Count()) return;
  ACanvas.ExtTextOut(BoundsRect(), ACanvas.Fonts().Item(FontIndex()), FGlyphWidths, FGlyphs, FText, FClusters);
}

void TdxOfficeTextBrick::ConvertCoords(int32_t ANumerator, int32_t ADenominator) {
  TAbstractdxReportCellData::ConvertCoords(ANumerator, ADenominator);
  // Advances are rounded one by one, so their sum can differ a little from the width of the scaled
  // bounds.
  for (int32_t& width : FGlyphWidths) width = TdxRounding::MulDiv(width, ANumerator, ADenominator);
}

void TdxOfficeTextBrick::WriteData(TdxReportWriter& AWriter) const {
  TAbstractdxReportCellData::WriteData(AWriter);
  // One count serves all three arrays, which holds because SetText, ClearText and ReadData keep
  // them equally long. ReadData depends on this exact order.
  AWriter.WriteInteger(static_cast<int32_t>(FGlyphWidths.size()));
  for (const uint16_t glyph : FGlyphs) AWriter.WriteInteger(glyph);
  for (const int32_t width : FGlyphWidths) AWriter.WriteInteger(width);
  for (const int32_t cluster : FClusters) AWriter.WriteInteger(cluster);
  AWriter.WriteString(FText);
}

void TdxOfficeTextBrick::ReadData(TdxReportReader& AReader) {
  TAbstractdxReportCellData::ReadData(AReader);
  // A glyph, its width and its cluster take three integers: the count is checked before the arrays are sized.
  const auto count = static_cast<size_t>(AReader.ReadCount(12));
  FGlyphs.resize(count);
  FGlyphWidths.resize(count);
  FClusters.resize(count);
  // Glyphs are stored as full integers, and only their low 16 bits are kept.
  for (uint16_t& glyph : FGlyphs) glyph = static_cast<uint16_t>(AReader.ReadInteger());
  for (int32_t& width : FGlyphWidths) width = AReader.ReadInteger();
  for (int32_t& cluster : FClusters) cluster = AReader.ReadInteger();
  FText = AReader.ReadString();
}

// The angle is stored in hundredths of a degree.
TdxOfficeRotatedTextBrick::TdxOfficeRotatedTextBrick(TdxReportCell* AParent) : TdxOfficeTextBrick(AParent) {}

void TdxOfficeRotatedTextBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  ACanvas.Save();
  // The turn is in force for everything the inherited drawing puts out, not for the glyphs alone.
  // Restore takes it off again so that the next brick is drawn straight.
  ACanvas.Rotate(FRotation.Centre, FRotation.Angle);
  TdxOfficeTextBrick::DrawContent(ACanvas, AStages);
  ACanvas.Restore();
}

void TdxOfficeRotatedTextBrick::ConvertCoords(int32_t ANumerator, int32_t ADenominator) {
  TdxOfficeTextBrick::ConvertCoords(ANumerator, ADenominator);
  // The centre is a position and scales with the bounds; the angle does not depend on the unit and
  // stays.
  FRotation.Centre = {TdxRounding::MulDiv(FRotation.Centre.X, ANumerator, ADenominator),
                      TdxRounding::MulDiv(FRotation.Centre.Y, ANumerator, ADenominator)};
}

void TdxOfficeRotatedTextBrick::WriteData(TdxReportWriter& AWriter) const {
  TdxOfficeTextBrick::WriteData(AWriter);
  AWriter.WriteInteger(FRotation.Centre.X);
  AWriter.WriteInteger(FRotation.Centre.Y);
  // Rounded to the nearest hundredth, so 30.25 degrees is stored as 3025 and read back as 30.25.
  // Finer fractions are lost.
  AWriter.WriteInteger(static_cast<int32_t>(std::lround(FRotation.Angle * 100)));
}

void TdxOfficeRotatedTextBrick::ReadData(TdxReportReader& AReader) {
  TdxOfficeTextBrick::ReadData(AReader);
  FRotation.Centre.X = AReader.ReadInteger();
  FRotation.Centre.Y = AReader.ReadInteger();
  FRotation.Angle = static_cast<float>(AReader.ReadInteger()) / 100;
}

// ---- lines -------------------------------------------------------------------------------

TdxLineBrick::TdxLineBrick(TdxReportCell* AParent) : TAbstractdxReportCellData(AParent) {}

bool TdxLineBrick::IsDrawn(IdxReportRenderCanvas&, TdxReportRenderStages AStages, const TdxRect&) const {
  return AStages.Contains(TdxReportRenderStage::First);
}

TdxLineBrick& TdxLineBrick::CreateUnderlineBrick(TdxReportCell& AParent, TzaDiveDizuUnderlineType ALineType,
                                                 bool AHorizontal) {
  const auto index = static_cast<size_t>(ALineType);
  // The enum value is the row number, so the table must keep the order of the enum. A value past
  // its end takes row 0 and gives the plain brick that draws nothing.
  return CreateLineBrick(AParent, index < UnderlineRows.size() ? UnderlineRows[index] : UnderlineRows[0], AHorizontal);
}

// Strikeouts have no table of their own and borrow the underline rows for one and two bars, lying
// horizontally. Other kinds still return a brick, but an invisible one.
TdxLineBrick& TdxLineBrick::CreateStrikeoutBrick(TdxReportCell& AParent, TzaDiveDizuStrikeoutType ALineType) {
  switch (ALineType) {
    case TzaDiveDizuStrikeoutType::Single:
      return CreateLineBrick(AParent, UnderlineRows[static_cast<size_t>(TzaDiveDizuUnderlineType::Single)], true);
    case TzaDiveDizuStrikeoutType::Double:
      return CreateLineBrick(AParent, UnderlineRows[static_cast<size_t>(TzaDiveDizuUnderlineType::Double)], true);
    default:
      return AParent.Add<TdxLineBrick>();
  }
}

int32_t TdxLineBrick::LineThickness(const IdxReportRenderCanvas& ACanvas) {
  // Whole-number division: at 300 units per inch the result is 3. Below 96 it would be 0, which
  // the lower limit lifts to 1.
  return std::max(1, ACanvas.UnitsPerInch() / 96);
}

std::vector<TdxRect> TdxSolidLineBrick::Bars() const {
  const TdxRect& r = BoundsRect();
  // The pattern size counts bars and the gaps between them, 2n - 1, which is odd and so cannot be
  // zero. With two bars and a height of 9, h is 3 and the bars cover 0 to 3 and 6 to 9. A
  // remainder of the division stays unpainted at the bottom.
  const int32_t h = Height() / GetPatternSize();
  std::vector<TdxRect> bars;
  for (int32_t i = 0; i < FLineCount; ++i) bars.push_back({r.Left, r.Top + 2 * h * i, r.Right, r.Top + 2 * h * i + h});
  return bars;
}

void TdxSolidLineBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (!IsContentStage(AStages)) return;
  for (const TdxRect& bar : Bars()) ACanvas.FillRect(bar, Color());
}

void TdxSolidLineBrick::WriteData(TdxReportWriter& AWriter) const {
  TdxLineBrick::WriteData(AWriter);
  AWriter.WriteInteger(FLineCount);
}

void TdxSolidLineBrick::ReadData(TdxReportReader& AReader) {
  TdxLineBrick::ReadData(AReader);
  // Limits a stored count to the one or two bars that the table can ask for.
  FLineCount = std::clamp(AReader.ReadInteger(), 1, 2);
}

std::vector<TdxRect> TdxPatternLineBrick::Dashes(int32_t AUnitsPerInch) const {
  std::vector<TdxRect> dashes;
  // A dash and a gap are read as a pair, so a shorter pattern has nothing to draw.
  if (FPattern.size() < 2) return dashes;
  const TdxRect& r = BoundsRect();
  // Scales a length from 96 per inch to the canvas: 8 becomes 25 at 300 units per inch.
  const auto scaled = [&](size_t AIndex) { return TdxRounding::MulDiv(FPattern[AIndex], AUnitsPerInch, 96); };
  const int32_t start = FHorizontal ? r.Left : r.Top;
  const int32_t end = FHorizontal ? r.Right : r.Bottom;
  size_t index = 0;
  // With the pattern 8, 2, 3, 2 at 96 units per inch the dashes cover 0 to 8, 10 to 13, 15 to 23
  // and so on. The last one is cut at the end of the bounds. Across the line a dash fills the
  // whole bounds, and FThickness is not consulted.
  for (int32_t at = start; at < end;) {
    const int32_t dash = scaled(index);
    const int32_t step = dash + scaled(index + 1);
    const int32_t stop = std::min(at + dash, end);
    dashes.push_back(FHorizontal ? TdxRect{at, r.Top, stop, r.Bottom} : TdxRect{r.Left, at, r.Right, stop});
    // A pair that scales to zero would never move on, so the loop ends here.
    if (step <= 0) break;
    at += step;
    // Steps by pairs and wraps at the even part of the length. With 5 entries the last is ignored,
    // so index + 1 stays inside the pattern.
    index = (index + 2) % (FPattern.size() & ~size_t{1});
  }
  return dashes;
}

void TdxPatternLineBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (!IsContentStage(AStages)) return;
  for (const TdxRect& dash : Dashes(ACanvas.UnitsPerInch())) ACanvas.FillRect(dash, Color());
}

// The length goes before the entries because ReadData sizes the array from it.
void TdxPatternLineBrick::WriteData(TdxReportWriter& AWriter) const {
  TdxLineBrick::WriteData(AWriter);
  AWriter.WriteBoolean(FHorizontal);
  AWriter.WriteInteger(FThickness);
  AWriter.WriteInteger(static_cast<int32_t>(FPattern.size()));
  for (const uint16_t length : FPattern) AWriter.WriteInteger(length);
}

void TdxPatternLineBrick::ReadData(TdxReportReader& AReader) {
  TdxLineBrick::ReadData(AReader);
  FHorizontal = AReader.ReadBoolean();
  FThickness = std::clamp(AReader.ReadInteger(), 1, 2);
  // Each entry takes one four-byte integer, and the count is read on that basis before the array
  // is sized.
  FPattern.resize(static_cast<size_t>(AReader.ReadCount(4)));
  for (uint16_t& length : FPattern) length = static_cast<uint16_t>(AReader.ReadInteger());
}

std::vector<TdxPoint> TdxWavyLineBrick::CalculatePoints(const TdxRect& ABounds) const {
  const int32_t along = FHorizontal ? ABounds.Width() : ABounds.Height();
  const int32_t across = FHorizontal ? ABounds.Height() : ABounds.Width();
  std::vector<TdxPoint> points;
  // The extent across the line is the divisor below, so an empty band has to leave here.
  if (across <= 0 || along <= 0) return points;
  // Rounded up, so the last point still starts inside the band. A band 20 long and 6 across gives
  // 4 points, at 0, 6, 12 and 18, on the edges 0, 6, 0, 6.
  const int32_t count = (along + across - 1) / across;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t step = i * across;
    const int32_t edge = i % 2 == 0 ? 0 : across;
    points.push_back(FHorizontal ? TdxPoint{ABounds.Left + step, ABounds.Top + edge}
                                 : TdxPoint{ABounds.Left + edge, ABounds.Top + step});
  }
  return points;
}

void TdxWavyLineBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (!IsContentStage(AStages)) return;
  // The pen grows with the canvas: at 300 units per inch a line width of 2 gives 3 * 2 = 6 units.
  ACanvas.Polyline(CalculatePoints(BoundsRect()), Color(), LineThickness(ACanvas) * FLineWidth);
}

void TdxWavyLineBrick::WriteData(TdxReportWriter& AWriter) const {
  TdxLineBrick::WriteData(AWriter);
  AWriter.WriteBoolean(FHorizontal);
  AWriter.WriteInteger(FLineWidth);
}

void TdxWavyLineBrick::ReadData(TdxReportReader& AReader) {
  TdxLineBrick::ReadData(AReader);
  FHorizontal = AReader.ReadBoolean();
  FLineWidth = std::clamp(AReader.ReadInteger(), 1, 2);
}

// The two bands share one unit. For a horizontal line of height 10 half is 5, so the first runs
// from 0 to 5 and the second from 4 to 9. Under a height of 2 both are empty and CalculatePoints
// returns no points for them.
std::vector<TdxRect> TdxDoubleWavyLineBrick::WaveBands() const {
  const TdxRect& r = BoundsRect();
  if (Horizontal()) {
    const int32_t half = Height() / 2;
    const TdxRect first{r.Left, r.Top, r.Right, r.Top + half};
    return {first, {first.Left, first.Top + half - 1, first.Right, first.Bottom + half - 1}};
  }
  const int32_t half = Width() / 2;
  const TdxRect first{r.Left, r.Top, r.Left + half, r.Bottom};
  return {first, {first.Left + half - 1, first.Top, first.Right + half - 1, first.Bottom}};
}

void TdxDoubleWavyLineBrick::DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) {
  if (!IsContentStage(AStages)) return;
  // Both waves use a pen of one screen pixel; the line width of the base class plays no part here.
  for (const TdxRect& band : WaveBands()) ACanvas.Polyline(CalculatePoints(band), Color(), LineThickness(ACanvas));
}
