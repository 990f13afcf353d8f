/*
 * Finishes rows once their boxes have been placed: spaces and aligns each row, then derives what
 * is drawn with it, such as underlines, strikeouts, highlights and hidden text marks. Control goes
 * from page to area to column to row, and FormatCore runs the row steps in an order where later
 * ones read the box bounds and baseline left by earlier ones. The two line calculators share one
 * template that walks a row's boxes and opens and closes lines through virtual-style hooks. The
 * formatter and its calculators share a current piece table, which has to be that of the story
 * being formatted.
 */
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "layout/zaDiveDizu.LayoutEngine.LayoutDependentText.h"
#include "layout/zaDiveDizu.LayoutEngine.TableCellAlignment.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Scripts are held as plain bytes so that they can be compared with ScriptNotSet, the state in
// which no line has a script yet.
constexpr uint8_t Normal = static_cast<uint8_t>(TdxCharacterFormattingScript::Normal);
constexpr uint8_t Subscript = static_cast<uint8_t>(TdxCharacterFormattingScript::Subscript);
constexpr uint8_t Superscript = static_cast<uint8_t>(TdxCharacterFormattingScript::Superscript);

// Gives null for a box whose run is not a text run; callers treat that as normal script, no line,
// no back colour and not hidden.
const TdxTextRunBase* TextRunOf(const TdxBox& ABox, const TdxCustomPieceTable& APieceTable) {
  return dynamic_cast<const TdxTextRunBase*>(ABox.GetRun(APieceTable));
}

// A weighted mean rounded to the nearest integer, a half to the even neighbour.
int32_t RoundedMean(int64_t ASum, int64_t AWeight) {
  // With the default rounding mode nearbyint sends halves to the even neighbour: widths 300 and
  // 100 with positions 10 and 20 give 5000 / 400 = 12.5, hence 12. AWeight must not be 0;
  // EndCharacterLine checks the total width before calling.
  return static_cast<int32_t>(std::nearbyint(static_cast<double>(ASum) / static_cast<double>(AWeight)));
}

}  // namespace

// ---- character lines ------------------------------------------------------------------

template <class T>
void TdxCharacterLineCalculator<T>::Initialize(TdxRow& ARow) {
  // A list number is not among the row's boxes, so a temporary collection puts it at index 0 and
  // the row's boxes after it. In such a row each index used by the calculator, and each index
  // stored in a line box, is therefore one higher than in ARow.Boxes().
  FRow = &ARow;
  FOwnedBoxes.reset();
  if (TdxNumberingListBox* number = ARow.NumberingListBox()) {
    FOwnedBoxes = std::make_unique<TdxBoxCollection>();
    FOwnedBoxes->Add(number);
    for (int32_t i = 0; i < ARow.Boxes().GetCount(); ++i) FOwnedBoxes->Add(ARow.Boxes().GetItem(i));
    FBoxes = FOwnedBoxes.get();
    FNumberingListBoxesCount = 1;
  } else {
    FBoxes = &ARow.Boxes();
    FNumberingListBoxesCount = 0;
  }
  FBoxCount = FBoxes->GetCount();
}

// Trailing spaces get no line: the walk stops at the last box that is not a space. AfterCalculate
// runs even for an empty row or one of spaces only.
template <class T>
void TdxCharacterLineCalculator<T>::Calculate(TdxRow& ARow) {
  Initialize(ARow);
  if (FBoxCount > 0) {
    const int32_t last = FindLastNonSpaceBoxIndex(0);
    if (last >= 0) CalculateCharacterLineBoxesByType(last);
  }
  AfterCalculate();
  // Released only after AfterCalculate, which still looks boxes up by index and may be reading
  // this temporary collection through FBoxes.
  FOwnedBoxes.reset();
}

template <class T>
int32_t TdxCharacterLineCalculator<T>::FindLastNonSpaceBoxIndex(int32_t AStartIndex) const {
  for (int32_t i = FBoxCount - 1; i >= AStartIndex; --i)
    if (!Box(i).IsSpaceBox()) return i;
  // One before the start means that nothing but spaces was found; Calculate passes 0 and so tests
  // for -1.
  return AStartIndex - 1;
}

template <class T>
int32_t TdxCharacterLineCalculator<T>::BoxLeft(int32_t AIndex) const {
  // Lines end at an exclusive index, which may be one past the last box; the right edge of the
  // last box then stands in for the left edge of the missing one. Needs at least one box.
  return AIndex < FBoxCount ? Box(AIndex).Bounds().Left : Box(FBoxCount - 1).Bounds().Right;
}

template <class T>
uint8_t TdxCharacterLineCalculator<T>::GetBoxScript(int32_t AIndex) const {
  const TdxTextRunBase* run = TextRunOf(Box(AIndex), *FPieceTable);
  return run ? static_cast<uint8_t>(run->GetScript()) : Normal;
}

template <class T>
int32_t TdxCharacterLineCalculator<T>::CalculateScriptOffset(const TdxFontInfo& AFontInfo, uint8_t AScript) {
  if (AScript == Subscript) return AFontInfo.SubscriptOffset().Y;
  if (AScript == Superscript) return AFontInfo.SuperscriptOffset().Y;
  return 0;
}

// Returns whether the box at AIndex begins a new run, and reloads the line type and the words-only
// flag only then. Boxes of the same run keep the values loaded for the first of them.
template <class T>
bool TdxCharacterLineCalculator<T>::SetCurrentRunCharacterLineType(int32_t AIndex, int32_t& APreviousRunIndex) {
  const TdxBox& box = Box(AIndex);
  // The number takes its line type from the box itself. APreviousRunIndex stays as it was, so the
  // first text box after the number still counts as a run change and loads its own type.
  if (AIndex < FNumberingListBoxesCount) {
    FCurrentRunCharacterLineType = GetBoxCharacterLineType(box);
    FUseForWordsOnly = false;
    return true;
  }
  const int32_t runIndex = box.GetStartPos().RunIndex();
  if (runIndex == APreviousRunIndex) return false;
  APreviousRunIndex = runIndex;
  const TdxTextRunBase* run = TextRunOf(box, *FPieceTable);
  FCurrentRunCharacterLineType = run ? GetRunCharacterLineType(*run) : T{};
  FUseForWordsOnly = run && GetRunCharacterLineUseForWordsOnly(*run);
  return true;
}

// Walks boxes 0 to ALastIndex with at most one line open; previousType holds the type of the open
// line, and T{} means none is open. A break closes the open line before box i and, if box i has a
// type, opens the next one there.
template <class T>
void TdxCharacterLineCalculator<T>::CalculateCharacterLineBoxesByType(int32_t ALastIndex) {
  FCurrentScript = ScriptNotSet;
  T previousType{};
  // No run has index -1, so the first text box always loads its run's type.
  int32_t previousRun = -1;
  uint8_t script = Normal;
  const TdxFontInfo* fontInfo = nullptr;
  for (int32_t i = 0; i <= ALastIndex; ++i) {
    const TdxBox& box = Box(i);
    const bool runChanged = SetCurrentRunCharacterLineType(i, previousRun);
    // In a words-only run a space box counts as having no line, which splits the line at each gap:
    // boxes "one", space, "two" give the lines [0, 1) and [2, 3).
    const T actualType = FUseForWordsOnly && box.GetHasSpaceBox() ? T{} : FCurrentRunCharacterLineType;
    if (runChanged) script = GetBoxScript(i);
    if (IsCharacterLineBreak(actualType != previousType, runChanged, script)) {
      // Closing comes before FCurrentScript and the start index are changed, because the hook
      // still describes the old line. The end index i is exclusive.
      if (previousType != T{}) EndCharacterLine(i, *fontInfo);
      FCurrentScript = CalculateActualScript(script);
      // With no line open the script goes back to unset, so that the next line takes its script
      // from its own first box.
      if (actualType == T{})
        FCurrentScript = ScriptNotSet;
      else
        StartCharacterLine(i);
      previousType = actualType;
    }
    if (previousType == T{}) continue;
    // Reached only with a line open, and the first pass through it fills the pointer; that is why
    // EndCharacterLine can dereference fontInfo whenever previousType is not T{}.
    if (runChanged || !fontInfo) fontInfo = &box.GetFontInfo(*FPieceTable);
    FCurrentScript = CalculateActualScript(script);
    AddBoxToCharacterLine(box);
  }
  // A line still open at the end runs up to and including ALastIndex.
  if (previousType != T{}) EndCharacterLine(ALastIndex + 1, *fontInfo);
}

// The template's members are defined in this source file, so other sources can link to them only
// for the types instantiated here. A further line type needs its own instantiation.
template class TdxCharacterLineCalculator<TzaDiveDizuUnderlineType>;
template class TdxCharacterLineCalculator<TzaDiveDizuStrikeoutType>;

// ---- underlines -------------------------------------------------------------------------

void TdxUnderlineCalculator::Initialize(TdxRow& ARow) {
  // The base call comes first, as it binds the row and its boxes. Clearing the row's underlines
  // lets a row be formatted again without collecting duplicates.
  TdxCharacterLineCalculator::Initialize(ARow);
  ARow.ClearUnderlines();
  FUnderlineBoxesByType.Clear();
}

TzaDiveDizuUnderlineType TdxUnderlineCalculator::GetRunCharacterLineType(const TdxTextRunBase& ARun) const {
  return ARun.GetFontUnderlineType();
}

bool TdxUnderlineCalculator::GetRunCharacterLineUseForWordsOnly(const TdxTextRunBase& ARun) const {
  return ARun.GetUnderlineWordsOnly();
}

TzaDiveDizuUnderlineType TdxUnderlineCalculator::GetBoxCharacterLineType(const TdxBox& ABox) const {
  return ABox.GetFontUnderlineType(*FPieceTable);
}

// Only a change into or out of subscript breaks the line; normal and superscript text share one
// underline. An unset script also counts as a break, which lets the first box open a line.
bool TdxUnderlineCalculator::ShouldBreakCharacterLineByScript(uint8_t AScript) const {
  return FCurrentScript == ScriptNotSet || ((FCurrentScript == Subscript) != (AScript == Subscript));
}

// Subscript lines also break at each run change, so a subscript underline is measured from the
// font of a single run, while other lines average over several runs.
bool TdxUnderlineCalculator::IsCharacterLineBreak(bool ATypeChanged, bool ARunChanged, uint8_t AScript) const {
  return ATypeChanged || ShouldBreakCharacterLineByScript(AScript) || (FCurrentScript == Subscript && ARunChanged);
}

// A line counts as superscript only while it holds nothing else. Once the current script is
// Normal, a superscript box leaves it Normal, so the line stays at the height of the normal text
// instead of rising with the raised box.
uint8_t TdxUnderlineCalculator::CalculateActualScript(uint8_t AScript) const {
  if (AScript != Superscript) return AScript;
  return FCurrentScript == Superscript || FCurrentScript == ScriptNotSet ? Superscript : Normal;
}

void TdxUnderlineCalculator::StartCharacterLine(int32_t AIndex) {
  FActualScript = FCurrentScript;
  FStartAnchorIndex = AIndex;
}

// Measures the boxes from FStartAnchorIndex up to but not including AIndex. Position and thickness
// are means weighted by box width, so a wide box counts for more than a narrow one. The result
// goes to FUnderlineBoxesByType; coordinates on the page come later, in PlaceUnderline.
void TdxUnderlineCalculator::EndCharacterLine(int32_t AIndex, const TdxFontInfo&) {
  // The sums are 64-bit since they add up products of widths and font measures, which could exceed
  // 32 bits.
  int64_t totalWidth = 0;
  int64_t positionSum = 0;
  int64_t thicknessSum = 0;
  int32_t maxOffset = INT_MIN;
  int32_t minOffset = INT_MAX;
  int32_t maxOffsetPosition = 0;
  for (int32_t i = FStartAnchorIndex; i < AIndex; ++i) {
    // Superscript boxes inside a normal line are spanned by it but do not affect its position or
    // thickness.
    if (FActualScript == Normal && GetBoxScript(i) == Superscript) continue;
    const TdxFontInfo& font = Box(i).GetFontInfo(*FPieceTable);
    const int64_t width = Box(i).Bounds().Width();
    totalWidth += width;
    positionSum += width * font.UnderlinePosition();
    thicknessSum += width * font.UnderlineThickness();
    const int32_t offset = CalculateScriptOffset(font, FActualScript);
    if (offset > maxOffset) {
      maxOffset = offset;
      maxOffsetPosition = font.UnderlinePosition();
    }
    minOffset = std::min(minOffset, offset);
  }
  const int32_t verticalOffset = maxOffset == INT_MIN ? 0 : maxOffset;
  // When the fonts give different script offsets, the position comes from the font with the
  // greatest offset instead of the mean. Multiplying it by totalWidth lets the division below
  // return exactly that position. On equal offsets the first box wins.
  if (maxOffset != INT_MIN && minOffset != maxOffset) positionSum = totalWidth * maxOffsetPosition;
  TdxUnderlineBox* line = FUnderlineBoxesByType.Add(std::make_unique<TdxUnderlineBox>(FStartAnchorIndex, AIndex - FStartAnchorIndex));
  line->SetUnderlinePosition(totalWidth ? RoundedMean(positionSum, totalWidth) : 0);
  // A thickness rounded down to 0 would make the line vanish, so 1 is the least. A line of zero
  // width also skips the division.
  line->SetUnderlineThickness(totalWidth ? std::max(1, RoundedMean(thicknessSum, totalWidth)) : 1);
  // For now the rectangle carries only the vertical script offset; PlaceUnderline reads it from
  // Top and then overwrites it with real coordinates.
  line->SetUnderlineBounds({0, verticalOffset, 0, verticalOffset});
}

// Cuts a measured line into pieces of one colour and adds them to the row. All pieces copy the
// position and thickness of the whole line, so the underline stays level where the colour changes.
// A line over boxes 0 to 4 whose colour changes at box 2 gives the pieces [0, 2) and [2, 5).
void TdxUnderlineCalculator::SplitByColor(const TdxUnderlineBox& ALine) {
  const TdxTextColors& colors = TdxTextColors::Defaults();
  const auto colorOf = [&](int32_t AIndex) {
    return Box(AIndex).GetActualUnderlineColor(*FPieceTable, colors, colors.DefaultBackgroundColor());
  };
  const auto addPiece = [&](int32_t AFrom, int32_t ATo) {
    TdxUnderlineBox* piece = FRow->GetUnderlines().Add(std::make_unique<TdxUnderlineBox>(AFrom, ATo - AFrom));
    piece->SetUnderlinePosition(ALine.UnderlinePosition());
    piece->SetUnderlineThickness(ALine.UnderlineThickness());
    piece->SetUnderlineBounds(ALine.UnderlineBounds());
  };
  int32_t pieceStart = ALine.StartAnchorIndex();
  TdxAlphaColor color = colorOf(pieceStart);
  int32_t previousRun = Box(pieceStart).GetStartPos().RunIndex();
  for (int32_t i = pieceStart + 1; i < ALine.GetEndAnchorIndex(); ++i) {
    const int32_t run = Box(i).GetStartPos().RunIndex();
    // Colours are compared only where the run changes; boxes of one run are taken to have one
    // underline colour.
    if (run == previousRun) continue;
    previousRun = run;
    const TdxAlphaColor next = colorOf(i);
    if (next == color) continue;
    addPiece(pieceStart, i);
    pieceStart = i;
    color = next;
  }
  // The last piece is added after the loop; for a line of a single colour it is the only one.
  addPiece(pieceStart, ALine.GetEndAnchorIndex());
}

// Turns the stored offset into coordinates. With the row at 100 to 130, baseline offset 20, script
// offset 0, position 6 and thickness 2, y0 is 120 and y1 is 128, the box spans 123 to 128 and the
// position left over is 3, so the line is still drawn at 126. It may run only once per box, since
// it replaces the offset it reads.
void TdxUnderlineCalculator::PlaceUnderline(TdxUnderlineBox& ABox) const {
  const TdxRect& row = FRow->Bounds();
  const int32_t left = Box(ABox.StartAnchorIndex()).Bounds().Left;
  const int32_t right = BoxLeft(ABox.GetEndAnchorIndex());
  const int32_t position = ABox.UnderlinePosition();
  const int32_t y0 = row.Top + FRow->BaseLineOffset() + ABox.UnderlineBounds().Top;
  const int32_t y1 = y0 + position + ABox.UnderlineThickness();
  int32_t top = y0 + position / 2;
  int32_t bottom = y1;
  // A line below the row would be cut off: it ends at the row's bottom instead.
  if (y1 > row.Bottom) {
    // Top moves up by the same amount as bottom, so the height is kept: with the row's bottom at
    // 125 in the example above, the box becomes 120 to 125.
    top -= y1 - row.Bottom;
    bottom = row.Bottom;
  }
  // The underline bounds span the whole row, while the clip bounds limit drawing to the boxes of
  // this piece.
  ABox.SetUnderlineBounds({row.Left, top, row.Right, bottom});
  ABox.SetClipBounds({left, top, right, bottom});
  // Subtracting the integer half, rather than halving again, keeps odd positions exact: 5 puts the
  // top 2 below y0 and leaves 3.
  ABox.SetUnderlinePosition(position - position / 2);
}

// Splitting must come before placing: the pieces copy the offset held in the bounds, and only the
// row's pieces are then placed. The row has no underline collection when no line was made, hence
// the null check.
void TdxUnderlineCalculator::AfterCalculate() {
  for (int32_t i = 0; i < FUnderlineBoxesByType.GetCount(); ++i) SplitByColor(*FUnderlineBoxesByType.GetItem(i));
  if (TdxUnderlineBoxCollection* lines = FRow->GetInnerUnderlines())
    for (int32_t i = 0; i < lines->GetCount(); ++i) PlaceUnderline(*lines->GetItem(i));
  FUnderlineBoxesByType.Clear();
}

// ---- strikeouts -------------------------------------------------------------------------

void TdxStrikeoutCalculator::Initialize(TdxRow& ARow) {
  TdxCharacterLineCalculator::Initialize(ARow);
  ARow.ClearStrikeouts();
}

TzaDiveDizuStrikeoutType TdxStrikeoutCalculator::GetRunCharacterLineType(const TdxTextRunBase& ARun) const {
  return ARun.GetFontStrikeoutType();
}

bool TdxStrikeoutCalculator::GetRunCharacterLineUseForWordsOnly(const TdxTextRunBase& ARun) const {
  return ARun.GetStrikeoutWordsOnly();
}

TzaDiveDizuStrikeoutType TdxStrikeoutCalculator::GetBoxCharacterLineType(const TdxBox& ABox) const {
  return ABox.GetFontStrikeoutType(*FPieceTable);
}

// The strikeout position is measured upwards from the baseline and so is subtracted. The script
// offset is that of the line's first box. With row top 100, baseline offset 20, position 6 and
// normal script, y is 114.
int32_t TdxStrikeoutCalculator::CalculateStrikeoutBoxTop(const TdxFontInfo& AFontInfo) const {
  return FRow->Bounds().Top + FRow->BaseLineOffset() +
         CalculateScriptOffset(AFontInfo, GetBoxScript(FStartAnchorIndex)) - AFontInfo.StrikeoutPosition();
}

// Unlike underlines, strikeouts go straight to the row with their final coordinates. The bounds
// have no height; the thickness is kept separately.
void TdxStrikeoutCalculator::EndCharacterLine(int32_t AIndex, const TdxFontInfo& AFontInfo) {
  TdxUnderlineBox* line =
      FRow->GetStrikeouts().Add(std::make_unique<TdxUnderlineBox>(FStartAnchorIndex, AIndex - FStartAnchorIndex));
  const int32_t y = CalculateStrikeoutBoxTop(AFontInfo);
  line->SetUnderlineBounds({FRow->Bounds().Left, y, FRow->Bounds().Right, y});
  line->SetClipBounds({Box(FStartAnchorIndex).Bounds().Left, y, BoxLeft(AIndex), y});
  line->SetUnderlinePosition(AFontInfo.StrikeoutPosition());
  line->SetUnderlineThickness(AFontInfo.StrikeoutThickness());
}

// ---- final formatter ----------------------------------------------------------------------

TdxParagraphFinalFormatter::TdxParagraphFinalFormatter(TdxDocumentLayout& ADocumentLayout)
    : FPieceTable(static_cast<TdxDocumentModel*>(ADocumentLayout.DocumentModel())->GetPieceTable()),
      FUnderlineCalculator(std::make_unique<TdxUnderlineCalculator>(*FPieceTable)),
      FStrikeoutCalculator(std::make_unique<TdxStrikeoutCalculator>(*FPieceTable)),
      FBookmarkCalculator(std::make_unique<TdxBookmarkBoxCalculator>(FPieceTable, *ADocumentLayout.MeasurerProvider())),
      FRangePermissionCalculator(
          std::make_unique<TdxRangePermissionBoxCalculator>(FPieceTable, *ADocumentLayout.MeasurerProvider())),
      FDocumentLayout(&ADocumentLayout) {}

TdxParagraphFinalFormatter::~TdxParagraphFinalFormatter() = default;

// Boxes refer to runs by index, and an index has meaning only in its own piece table. The
// formatter and its four calculators therefore switch together; one left behind would look up runs
// of another story.
void TdxParagraphFinalFormatter::SetPieceTable(TdxPieceTable& APieceTable) {
  if (FPieceTable == &APieceTable) return;
  FPieceTable = &APieceTable;
  FUnderlineCalculator->SetPieceTable(APieceTable);
  FStrikeoutCalculator->SetPieceTable(APieceTable);
  FBookmarkCalculator->SetPieceTable(&APieceTable);
  FRangePermissionCalculator->SetPieceTable(&APieceTable);
}

void TdxParagraphFinalFormatter::FormatPages(TdxPageCollection& APages) {
  for (int32_t i = 0; i < APages.GetCount(); ++i) FormatPage(*APages.GetItem(i));
}

// Headers, footers and notes have piece tables of their own, while the main areas use the one that
// was current on entry. The caller must therefore enter with the main story's table set; it is set
// again before the main areas and so also holds for the next page.
void TdxParagraphFinalFormatter::FormatPage(TdxPage& APage) {
  TdxPieceTable& main = *FPieceTable;
  const auto formatStory = [this](TdxPageArea& AArea) {
    SetPieceTable(*static_cast<TdxPieceTable*>(AArea.GetPieceTable()));
    FormatPageArea(AArea);
  };
  for (TdxPageArea* area : {APage.Header(), APage.Footer()})
    if (area) formatStory(*area);
  for (const TdxFootNotePageAreaList* notes : {&APage.FootNotes(), &APage.EndNotes()})
    for (int32_t i = 0; i < notes->GetCount(); ++i) formatStory(*notes->GetItem(i));
  SetPieceTable(main);
  for (int32_t i = 0; i < APage.Areas().GetCount(); ++i) FormatPageArea(*APage.Areas().GetItem(i));
}

// Line numbers are placed after the columns, when the rows they refer to have been formatted. Each
// number shares its row's baseline: row top 200, baseline offset 24 and a number ascent of 18 put
// the number's top at 206.
void TdxParagraphFinalFormatter::FormatPageArea(TdxPageArea& APageArea) {
  for (int32_t i = 0; i < APageArea.Columns().GetCount(); ++i) FormatColumn(*APageArea.Columns().GetItem(i));
  TdxLineNumberBoxCollection& numbers = APageArea.LineNumbers();
  for (int32_t i = 0; i < numbers.GetCount(); ++i) {
    TdxLineNumberBox& box = *numbers.GetItem(i);
    const TdxRow& row = *box.Row();
    const int32_t top = row.Bounds().Top + row.BaseLineOffset() - box.CalcAscentAndFree(*FPieceTable);
    box.MoveVertically(top - box.Bounds().Top);
  }
}

void TdxParagraphFinalFormatter::FormatColumn(TdxColumn& AColumn) {
  // Forgetting the paragraph makes the first row load its calculators anew, even when the
  // paragraph continues from the previous column.
  FCurrentParagraph = nullptr;
  FCurrentColumn = &AColumn;
  Format(AColumn.GetRows());
  // Tables come before frames, because FormatParagraphFrames takes its edges from the row and box
  // positions as they then stand.
  if (AColumn.GetShouldProcessTables()) AlignTableCellsVertically(AColumn);
  if (AColumn.GetShouldProcessParagraphFrames()) FormatParagraphFrames(AColumn);
  FCurrentColumn = nullptr;
}

namespace {

int32_t RowParagraphIndex(const TdxRow& ARow) { return ARow.Paragraph()->GetIndex(); }

// The first row of paragraph AParagraphIndex; -1 when the rows hold none of it.
int32_t FindFirstRowOfParagraph(const TdxRowCollection& ARows, int32_t AParagraphIndex) {
  // A lower-bound search that needs the rows in ascending paragraph order. For rows of paragraphs
  // 3, 3, 5, 7, looking for 5 gives row 2; looking for 4 also stops at row 2, but its paragraph
  // differs, so the result is -1.
  int32_t low = 0;
  for (int32_t high = ARows.GetCount(); low < high;) {
    const int32_t middle = (low + high) / 2;
    if (RowParagraphIndex(*ARows.GetItem(middle)) < AParagraphIndex)
      low = middle + 1;
    else
      high = middle;
  }
  return low < ARows.GetCount() && RowParagraphIndex(*ARows.GetItem(low)) == AParagraphIndex ? low : -1;
}

// The highest top, or lowest bottom, of a row's boxes; the row's own edge without boxes.
int32_t BoxesEdge(const TdxRow& ARow, bool ATop) {
  const TdxBoxCollection& boxes = ARow.Boxes();
  if (boxes.IsEmpty()) return ATop ? ARow.Bounds().Top : ARow.Bounds().Bottom;
  int32_t result = ATop ? INT_MAX : INT_MIN;
  for (int32_t i = 0; i < boxes.GetCount(); ++i)
    result = ATop ? std::min(result, boxes.GetItem(i)->Bounds().Top) : std::max(result, boxes.GetItem(i)->Bounds().Bottom);
  return result;
}

// First-line indents are not compared, so two paragraphs that differ only in them can still join
// their frames.
bool HaveSameHorizontalIndents(const TdxSimpleParagraph& AFirst, const TdxSimpleParagraph& ASecond) {
  return AFirst.GetLeftIndent() == ASecond.GetLeftIndent() && AFirst.GetRightIndent() == ASecond.GetRightIndent();
}

}  // namespace

// Gives each frame its first row and its bounds from the rows of its paragraph in this column;
// frames without such rows are left alone. The column must already have its frame collection.
void TdxParagraphFinalFormatter::FormatParagraphFrames(TdxColumn& AColumn) const {
  TdxParagraphFrameBoxCollection& frames = *AColumn.GetInnerParagraphFrames();
  const TdxRowCollection& rows = AColumn.GetRows();
  const auto& converter = FPieceTable->DocumentModel()->ToDocumentLayoutUnitConverter();
  // Goes from last to first because a joined frame ends at the top of the next one, whose bounds
  // must be set by then.
  for (int32_t i = frames.GetCount() - 1; i >= 0; --i) {
    TdxParagraphFrameBox& frame = *frames.GetItem(i);
    const TdxParagraphFrameBox* next = i + 1 < frames.GetCount() ? frames.GetItem(i + 1) : nullptr;
    const int32_t first = FindFirstRowOfParagraph(rows, frame.ParagraphIndex());
    if (first < 0) continue;
    frame.SetFirstRow(rows.GetItem(first));
    int32_t last = first;
    while (last + 1 < rows.GetCount() && RowParagraphIndex(*rows.GetItem(last + 1)) == frame.ParagraphIndex()) ++last;
    const TdxSimpleParagraph& paragraph = frame.GetParagraph();
    const int32_t top = BoxesEdge(*rows.GetItem(first), true);
    // Frames of neighbouring paragraphs with the same indents join into one.
    const bool merge = next && next->ParagraphIndex() == frame.ParagraphIndex() + 1 &&
                       HaveSameHorizontalIndents(paragraph, next->GetParagraph());
    const int32_t bottom = merge ? next->Bounds().Top : BoxesEdge(*rows.GetItem(last), false);
    int32_t indent = converter.ToLayoutUnits(paragraph.GetLeftIndent());
    // A hanging first line starts left of the other lines, so the frame is widened to take it in:
    // a left indent of 720 with a hanging indent of 360 starts the frame at 360.
    if (paragraph.GetFirstLineIndentType() == TzaDiveDizuParagraphFirstLineIndent::Hanging && paragraph.GetFirstLineIndent() > 0)
      indent -= converter.ToLayoutUnits(paragraph.GetFirstLineIndent());
    const TdxRect& column = AColumn.Bounds();
    // Indents wider than the column would make the width negative; it is held at 0.
    const int32_t width = std::max(0, column.Width() - indent - converter.ToLayoutUnits(paragraph.GetRightIndent()));
    const TdxRect bounds = TdxRect::CreateSize(column.Left + indent, top, width, bottom - top);
    frame.SetBounds(bounds);
    // Content bounds that already have a size are kept; only empty ones take the frame's bounds.
    if (frame.ContentBounds().Width() == 0 && frame.ContentBounds().Height() == 0) frame.SetContentBounds(bounds);
  }
}

void TdxParagraphFinalFormatter::Format(TdxRowCollection& ARows) {
  for (int32_t i = 0; i < ARows.GetCount(); ++i) Format(*ARows.GetItem(i));
}

// Loads the line spacing and alignment calculators of a paragraph. Consecutive rows of the same
// paragraph reuse them, as Format calls this only when the paragraph pointer changes.
void TdxParagraphFinalFormatter::UpdateCurrentParagraph(const TdxSimpleParagraph& AParagraph) {
  FCurrentParagraph = &AParagraph;
  FLineSpacingCalculator = TdxLineSpacingCalculatorBase::GetLineSpacingCalculator(AParagraph);
  FAlignmentCalculator = &TdxParagraphAlignmentCalculatorBase::GetAlignmentCalculator(AParagraph.GetAlignment());
}

void TdxParagraphFinalFormatter::Format(TdxRow& ARow) {
  const auto* paragraph = static_cast<const TdxSimpleParagraph*>(ARow.Paragraph());
  if (paragraph != FCurrentParagraph) UpdateCurrentParagraph(*paragraph);
  // Text that depends on the layout is updated first, so that alignment, lines and highlights work
  // on the updated boxes.
  if (ARow.GetShouldProcessLayoutDependentText())
    TdxLayoutDependentTextUpdater(*FPieceTable, FDocumentLayout->GetMeasurer()).UpdateLayoutDependentBoxes(ARow);
  FormatCore(ARow);
}

void TdxParagraphFinalFormatter::FormatCore(TdxRow& ARow) {
  // Line spacing and alignment must stay first: underlines, highlights and brackets below read the
  // row's baseline and the boxes' horizontal positions.
  FLineSpacingCalculator->FormatRow(TdxRowBoxMetrics(*FPieceTable), ARow);
  FAlignmentCalculator->AlignRow(ARow);
  if (ARow.GetShouldProcessCharacterLines()) {
    FUnderlineCalculator->Calculate(ARow);
    FStrikeoutCalculator->Calculate(ARow);
  }
  // Computed once and shared by the three highlights, which therefore have the same height within
  // a row.
  const TdxRect tight = CalculateTightRowBounds(ARow);
  if (ARow.GetShouldProcessTextHighlight()) CalculateBackgroundHighlight(ARow, tight);
  CalculateFieldsHighlight(ARow, tight);
  if (ARow.GetShouldProcessHiddenText()) CalculateHiddenTextBoxes(ARow);
  if (ARow.GetShouldProcessSpecialTextBoxes()) CalculateSpecialTextBoxes(ARow);
  FBookmarkCalculator->Calculate(ARow);
  FRangePermissionCalculator->Calculate(ARow);
  // Comes after the range permission calculator, since it reads the row's brackets to trim its
  // areas.
  CalculateRangePermissionHighlight(ARow, tight);
}

// Finds the vertical extent of the visible boxes around the baseline, leaving the horizontal one
// as the row's. With the baseline at 120, ascents of 15 and 20 and descents of 4 and 6, it spans
// 100 to 126.
TdxRect TdxParagraphFinalFormatter::CalculateTightRowBounds(const TdxRow& ARow) const {
  int32_t top = INT_MAX;
  int32_t bottom = INT_MIN;
  const int32_t baseLine = ARow.Bounds().Top + ARow.BaseLineOffset();
  const TdxBoxCollection& boxes = ARow.Boxes();
  for (int32_t i = 0; i < boxes.GetCount(); ++i) {
    const TdxBox& box = *boxes.GetItem(i);
    if (!box.IsNotWhiteSpaceBox() || box.IsLineBreak()) continue;
    const bool fromFont = box.UseAscentAndDescentFromFontInfo();
    const TdxFontInfo* font = fromFont ? &box.GetFontInfo(*FPieceTable) : nullptr;
    top = std::min(top, baseLine - (font ? font->AscentAndFree() : box.CalcAscentAndFree(*FPieceTable)));
    bottom = std::max(bottom, baseLine + (font ? font->Descent() : box.CalcDescent(*FPieceTable)));
  }
  // A row of only white space or breaks has no extent of its own and uses its full bounds.
  if (top == INT_MAX) return ARow.Bounds();
  return {ARow.Bounds().Left, top, ARow.Bounds().Right, bottom};
}

void TdxParagraphFinalFormatter::CalculateBackgroundHighlight(TdxRow& ARow, const TdxRect& ATightBounds) const {
  ARow.ClearHighlightAreas();
  const TdxBoxCollection& boxes = ARow.Boxes();
  // Takes the boxes in groups of one run and makes at most one area per group, as the back colour
  // belongs to the run.
  for (int32_t from = 0; from < boxes.GetCount();) {
    const int32_t run = boxes.GetItem(from)->GetStartPos().RunIndex();
    int32_t to = from;
    while (to + 1 < boxes.GetCount() && boxes.GetItem(to + 1)->GetStartPos().RunIndex() == run) ++to;
    const TdxBox& last = *boxes.GetItem(to);
    const TdxTextRunBase* textRun = TextRunOf(*boxes.GetItem(from), *FPieceTable);
    // The highlight stops where a page break at the row's end begins. If the run holds nothing
    // else, left and right coincide and no area is made.
    const bool lastIsBreak = to == boxes.GetCount() - 1 && last.IsPageBreakBox();
    const int32_t right = lastIsBreak ? last.Bounds().Left : last.Bounds().Right;
    if (textRun && !TdxAlphaColors::IsTransparentOrEmpty(textRun->GetBackColor()) && right > boxes.GetItem(from)->Bounds().Left)
      ARow.GetHighlightAreas().push_back(TdxHighlightArea::Create(
          textRun->GetBackColor(), {boxes.GetItem(from)->Bounds().Left, ATightBounds.Top, right, ATightBounds.Bottom}));
    from = to + 1;
  }
}

// Spans the boxes whose runs lie in AStartRun to AEndRun, both included; boxes must be in run
// order. With boxes of runs 2, 2, 4, 5, runs 3 to 4 give the third box alone, while run 3 alone
// gives no area.
std::optional<TdxRect> TdxParagraphFinalFormatter::CalculateRunsArea(const TdxRow& ARow, const TdxRect& ATightBounds,
                                                                     int32_t AStartRun, int32_t AEndRun) {
  const TdxBoxCollection& boxes = ARow.Boxes();
  const auto firstAtOrAfter = [&](int32_t ARun) {
    int32_t index = 0;
    while (index < boxes.GetCount() && boxes.GetItem(index)->GetStartPos().RunIndex() < ARun) ++index;
    return index;
  };
  const int32_t from = firstAtOrAfter(AStartRun);
  const int32_t to = firstAtOrAfter(AEndRun + 1) - 1;
  if (from >= boxes.GetCount() || to < from) return std::nullopt;
  return TdxRect{boxes.GetItem(from)->Bounds().Left, ATightBounds.Top, boxes.GetItem(to)->Bounds().Right,
                 ATightBounds.Bottom};
}

void TdxParagraphFinalFormatter::CalculateFieldsHighlight(TdxRow& ARow, const TdxRect& ATightBounds) const {
  // Cleared before the early return, so that switching the highlight mode off also removes areas
  // made earlier.
  ARow.ClearFieldHighlightAreas();
  const TdxFieldOptions& options = static_cast<TdxDocumentModel*>(FPieceTable->DocumentModel())->FieldOptions();
  if (options.HighlightMode() != TdxFieldsHighlightMode::Always || ARow.Boxes().IsEmpty()) return;
  const int32_t rowStart = ARow.Boxes().First()->GetStartPos().RunIndex();
  const int32_t rowEnd = ARow.Boxes().Last()->GetEndPos().RunIndex();
  const TdxFieldCollectionBase& fields = FPieceTable->Fields();
  // Fields are ordered by the end of their results.
  int32_t low = 0;
  for (int32_t high = fields.GetCount(); low < high;) {
    const int32_t middle = (low + high) / 2;
    if (fields.GetItem(middle)->GetLastRunIndex() < rowStart)
      low = middle + 1;
    else
      high = middle;
  }
  const TdxField* previous = nullptr;
  for (int32_t i = low; i < fields.GetCount(); ++i) {
    // Nested fields are highlighted as their outermost field. For an outer field over runs 2 to
    // 10, an inner one over 4 to 6 and a row over 5 to 8, the inner field is met first and leads
    // to the outer one, clipped to 5 to 8; the outer field itself is then skipped as equal to
    // previous.
    TdxField* field = fields.GetItem(i)->GetTopLevelParent();
    if (field->GetFirstRunIndex() > rowEnd) break;
    if (field == previous || field->GetLastRunIndex() < rowStart) continue;
    previous = field;
    if (const std::optional<TdxRect> area = CalculateRunsArea(ARow, ATightBounds, std::max(rowStart, field->GetFirstRunIndex()),
                                                              std::min(rowEnd, field->GetLastRunIndex())))
      ARow.GetFieldHighlightAreas().push_back(TdxHighlightArea::Create(options.HighlightColor(), *area));
  }
}

// Under document protection only granted permissions are highlighted, all in the option's colour;
// without it each permission that reaches the row is shown in the colour the colorer gives it.
void TdxParagraphFinalFormatter::CalculateRangePermissionHighlight(TdxRow& ARow, const TdxRect& ATightBounds) {
  ARow.ClearRangePermissionHighlightAreas();
  const TdxDocumentModel& model = *static_cast<TdxDocumentModel*>(FPieceTable->DocumentModel());
  const TdxRangePermissionOptions& options = model.RangePermissionOptions();
  const TdxBoxCollection& boxes = ARow.Boxes();
  if (options.Visibility() == TzaDiveDizuRangePermissionVisibility::Hidden || boxes.IsEmpty()) return;
  const int32_t rowStart = boxes.First()->GetFirstPosition(*FPieceTable).LogPosition();
  const int32_t rowEnd = boxes.Last()->GetLastPosition(*FPieceTable).LogPosition();
  const int32_t rowStartRun = boxes.First()->GetStartPos().RunIndex();
  const int32_t rowEndRun = boxes.Last()->GetEndPos().RunIndex();
  const bool enforced = model.GetIsDocumentProtectionEnabled();
  const TdxRangePermissionCollection& permissions = FPieceTable->RangePermissions();
  for (int32_t i = 0; i < permissions.GetCount(); ++i) {
    TdxRangePermission& permission = *permissions.GetItem(i);
    // Overlap is tested on log positions, with both ends included; the area is then built from run
    // indexes clipped to the row.
    if ((enforced && !permission.IsGranted()) || permission.GetEnd() < rowStart || permission.GetStart() > rowEnd) continue;
    std::optional<TdxRect> area =
        CalculateRunsArea(ARow, ATightBounds, std::max(rowStartRun, permission.Interval().Start().RunIndex()),
                          std::min(rowEndRun, permission.Interval().End().RunIndex()));
    if (!area) continue;
    // The brackets in the row mark where the permission really begins and ends.
    if (const TdxVisitableDocumentIntervalBoxCollection* brackets = ARow.GetInnerRangePermissionBoxes())
      for (const auto& bracket : *brackets) {
        // Run edges alone are too coarse when a permission begins inside a run: if the run's box
        // starts at 300 and the start bracket is at 340, the left edge becomes 340. A permission
        // that crosses the row without a bracket keeps the run edges.
        if (bracket->Interval() != &permission) continue;
        (bracket->IsStart() ? area->Left : area->Right) = bracket->HorizontalPosition();
      }
    const TdxAlphaColor color = enforced ? options.HighlightColor() : FRangePermissionColorer.GetColor(permission);
    ARow.GetRangePermissionHighlightAreas().push_back(TdxHighlightArea::Create(color, *area));
  }
}

// Marks each stretch of hidden boxes with one line that ends at the left edge of the box after it.
// The row's last box serves only as such an end, so a row of a single box gets no mark. For hidden
// boxes 0 and 1 followed by visible box 2, the line runs from the left of 0 to the left of 2.
void TdxParagraphFinalFormatter::CalculateHiddenTextBoxes(TdxRow& ARow) const {
  ARow.ClearHiddenTextBoxes();
  const TdxBoxCollection& boxes = ARow.Boxes();
  const auto hidden = [&](int32_t AIndex) {
    const TdxTextRunBase* run = TextRunOf(*boxes.GetItem(AIndex), *FPieceTable);
    return run && run->GetHidden();
  };
  for (int32_t from = 0; from + 1 < boxes.GetCount();) {
    if (!hidden(from)) {
      ++from;
      continue;
    }
    int32_t to = from + 1;
    while (to + 1 < boxes.GetCount() && hidden(to)) ++to;
    const TdxBox& first = *boxes.GetItem(from);
    ARow.GetHiddenTextBoxes().push_back(std::make_unique<TdxHiddenTextUnderlineBox>(
        first.Bounds().Left, first.GetFontInfo(*FPieceTable).UnderlinePosition(), boxes.GetItem(to)->Bounds().Left));
    // The box that ended the stretch is looked at next; as each stretch covers at least one box,
    // the loop always advances.
    from = to;
  }
}

// Gathers the special boxes found among the row's boxes. The collection refers to the same box
// objects, not to copies, so moving a box in the row also moves it here.
void TdxParagraphFinalFormatter::CalculateSpecialTextBoxes(TdxRow& ARow) const {
  ARow.ClearSpecialTextBoxes();
  const TdxBoxCollection& boxes = ARow.Boxes();
  for (int32_t i = 0; i < boxes.GetCount(); ++i)
    if (auto* box = dynamic_cast<TdxSpecialTextBox*>(boxes.GetItem(i))) ARow.GetSpecialTextBoxes().Add(box);
}
