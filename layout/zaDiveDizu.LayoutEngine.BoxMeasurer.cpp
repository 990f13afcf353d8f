/*
 * Gives boxes their sizes: text by shaping, pictures by their own size, and marks and spaces from
 * font metrics. Positions are resolved against the current piece table, so it must be the story
 * the box belongs to before any call that takes a box or a position. A text box is measured first
 * and then widened or narrowed by the full-width rounding carry and the automatic gap after it.
 * The GDI measurer adds the font contexts, the cutting of text to a width and the character
 * rectangles.
 */
#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"

#include "foundation/zaDiveDizu.DocumentLayout.UnitConverter.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "layout/zaDiveDizu.LayoutEngine.AutoSpace.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "platform/Platform.EastAsianWidth.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A picture run measured as a rectangular object.
class TPictureRunObject : public IdxRectangularObject {
public:
  // Keeps only a reference to the run, so it is meant to live no longer than the measuring call it
  // is created for.
  explicit TPictureRunObject(const IdxPictureContainerRun& ARun) : FRun(ARun) {}
  TdxSize GetActualSize() const override { return FRun.GetActualSize(); }

private:
  const IdxPictureContainerRun& FRun;
};

// Both positions must lie in the same run, and the piece table must really be a
// TdxSimplePieceTable, since the cast is unchecked.
std::u16string BoxText(const TdxCustomPieceTable& APieceTable, const TdxBoxInfo& ABoxInfo) {
  return static_cast<const TdxSimplePieceTable&>(APieceTable).GetTextFromSingleRun(ABoxInfo.StartPos(), ABoxInfo.EndPos());
}

// East Asian text is a box per character, each as wide as the character's advance rounded
// to whole layout units: 10.5-point ideographs, 43.75 units, would be 44 each and a row of
// forty a character too wide. A full-width character alone in its box takes instead the
// share of the rounded pen positions it stands between, counted from its run's start as if
// the run held only such characters, so that a row of them adds up to their exact width.
int32_t FullWidthRoundingCarry(TdxBoxMeasurer& AMeasurer, std::u16string_view AText, int32_t AOffset,
                               const TdxFontInfo& AFont, int32_t AWidth) {
  // Letter spacing or a second character in the box rules the correction out, and the plain
  // measured width stands.
  if (AText.size() != 1 || AFont.LetterSpacing() != 0 || !IsFullWidthCharacter(AText[0])) return 0;
  // Sixteen in a row measure the advance to a thirty-second of a unit.
  constexpr int32_t Probe = 16;
  const double advance = AMeasurer.MeasureText(std::u16string(Probe, AText[0]), AFont).cx / double(Probe);
  // With an advance of 43.75 the pen positions round to 0, 44, 88, 131, 175, so offsets 0 to 3 get
  // widths 44, 44, 43, 44. For a measured width of 44 the third carry is -1, and the four add up
  // to 175.
  const int64_t start = std::llround(AOffset * advance);
  const int64_t end = std::llround((AOffset + 1) * advance);
  return static_cast<int32_t>(end - start) - AWidth;
}

}  // namespace

TdxBoxMeasurer::TdxBoxMeasurer(TdxCustomDocumentModel* ADocumentModel)
    : FDocumentModel(ADocumentModel), FPieceTable(ADocumentModel->GetMainPart()) {}

void TdxBoxMeasurer::MeasureText(TdxBoxInfo& ABoxInfo, std::u16string_view AText, const TdxFontInfo& AFontInfo) {
  ABoxInfo.SetSize(MeasureText(AText, AFontInfo));
}

void TdxBoxMeasurer::MeasureText(TdxBoxInfo& ABoxInfo) {
  TdxRunBase* run = ABoxInfo.GetRun(*FPieceTable);
  if (const auto* picture = dynamic_cast<const IdxPictureContainerRun*>(run)) {
    ABoxInfo.SetSize(MeasureRectangularObject(TPictureRunObject(*picture)));
    return;
  }
  const std::u16string text = BoxText(*FPieceTable, ABoxInfo);
  const TdxFontInfo& font = ABoxInfo.GetFontInfo(*FPieceTable);
  MeasureText(ABoxInfo, text, font);
  // The carry is relative to the width just stored in the box, so the text has to be measured
  // before this.
  const int32_t carry = FullWidthRoundingCarry(*this, text, ABoxInfo.StartPos().Offset(), font, ABoxInfo.Size().cx);
  const int32_t gap =
      TdxAutoSpace::AfterBox(static_cast<const TdxSimplePieceTable&>(*FPieceTable), ABoxInfo, text, font);
  // The carry may be negative, while the gap only ever widens. The height stays as measured.
  if (carry != 0 || gap > 0) ABoxInfo.SetSize({ABoxInfo.Size().cx + carry + gap, ABoxInfo.Size().cy});
}

TdxSize TdxBoxMeasurer::MeasureRectangularObject(const IdxRectangularObject& AObject) {
  const TdxSize size = AObject.GetActualSize();
  const TdxDocumentModelUnitToLayoutUnitConverter& converter = FDocumentModel->ToDocumentLayoutUnitConverter();
  // The minimum of 1 keeps an object that converts to 0 from vanishing from the layout.
  return {std::max(1, converter.ToLayoutUnits(size.cx)), std::max(1, converter.ToLayoutUnits(size.cy))};
}

bool TdxBoxMeasurer::TryAdjustEndPositionToFit(TdxBoxInfo& ABoxInfo, int32_t AMaxWidth) {
  TdxRunBase* run = ABoxInfo.GetRun(*FPieceTable);
  // A picture cannot be cut, so its end position stays and the caller is told that nothing fits.
  if (dynamic_cast<const IdxPictureContainerRun*>(run)) return false;
  return TryAdjustEndPositionToFit(ABoxInfo, BoxText(*FPieceTable, ABoxInfo), AMaxWidth,
                                   ABoxInfo.GetFontInfo(*FPieceTable));
}

void TdxBoxMeasurer::MeasureSpaces(TdxBoxInfo& ABoxInfo) {
  // End positions are inclusive: offsets 3 to 5 are three spaces.
  const int32_t count = ABoxInfo.EndPos().Offset() - ABoxInfo.StartPos().Offset() + 1;
  const TdxFontInfo& font = ABoxInfo.GetFontInfo(*FPieceTable);
  // A space takes the letter spacing as every character does.
  MeasureMark(ABoxInfo, count * std::max(0, font.SpaceWidth() + font.LetterSpacing()));
}

TdxSize TdxBoxMeasurer::MeasureHyphen(const TdxFormatterPosition& APrevCharacterPos, const TdxBoxInfo&) {
  // Builds the text view directly, and the temporary lives just long enough for its size to be
  // returned.
  return CreateTextViewInfo(u"-", GetFontInfo(APrevCharacterPos))->Size();
}

TdxFontInfo& TdxBoxMeasurer::GetFontInfo(const TdxFormatterPosition& APos) const {
  TdxRunBase* run = FPieceTable->Runs()->GetItem(APos.RunIndex());
  return *FDocumentModel->GetFontCache()->GetItem(run->GetFontCacheIndex());
}

void TdxBoxMeasurer::MeasureMark(TdxBoxInfo& ABoxInfo, int32_t AWidth) {
  ABoxInfo.SetSize({AWidth, ABoxInfo.GetFontInfo(*FPieceTable).LineSpacing()});
}

void TdxBoxMeasurer::MeasureMark(TdxBoxInfo& ABoxInfo, int32_t (TdxFontInfo::*AWidth)() const) {
  const TdxFontInfo& font = ABoxInfo.GetFontInfo(*FPieceTable);
  ABoxInfo.SetSize({(font.*AWidth)(), font.LineSpacing()});
}

// ---- TdxGdiBoxMeasurer ----

std::unique_ptr<TdxTextViewInfo> TdxGdiBoxMeasurer::CreateTextViewInfo(std::u16string_view AText,
                                                                       const TdxFontInfo& AFontInfo) {
  TdxFontDC& hdc = GetHdc();
  struct TRelease {
    TdxGdiBoxMeasurer& Measurer;
    TdxFontDC& Hdc;
    ~TRelease() { Measurer.ReleaseHdc(Hdc); }
  } release{*this, hdc};
  // The guard hands the context back after the result is built, also when measuring throws.
  return CreateTextViewInfoCore(hdc, AText, AFontInfo);
}

std::vector<TdxRect> TdxGdiBoxMeasurer::MeasureCharactersBounds(std::u16string_view AText,
                                                                const TdxFontInfo& AFontInfo, const TdxRect& ABounds) {
  // The lock is declared before the guard, so destruction runs in reverse: the context is released
  // while the lock is still held.
  const std::lock_guard lock(FGraphics.Lock());
  TdxFontDC& hdc = FGraphics.GetHDC();
  struct TRelease {
    TdxMeasureGraphics& Graphics;
    TdxFontDC& Hdc;
    ~TRelease() { Graphics.ReleaseHDC(Hdc); }
  } release{FGraphics, hdc};
  return TdxCustomBoxMeasurer::MeasureCharactersBounds(hdc, AText, AFontInfo, ABounds);
}

bool TdxGdiBoxMeasurer::TryAdjustEndPositionToFit(TdxBoxInfo& ABoxInfo, std::u16string_view AText, int32_t AMaxWidth,
                                                  const TdxFontInfo& AFontInfo) {
  TdxFontDC& hdc = GetHdc();
  // The count is in characters from the start of the box. A start offset of 10 and a count of 4
  // put the inclusive end at 13.
  const int32_t count = FindLengthToFit(hdc, AText, AFontInfo, AMaxWidth, false);
  ReleaseHdc(hdc);
  // When not even one character fits, or the cut would fall past the present end, the box is left
  // untouched.
  if (count <= 0) return false;
  const int32_t offset = ABoxInfo.StartPos().Offset() + count - 1;
  const TdxFormatterPosition& end = ABoxInfo.EndPos();
  if (offset > end.Offset()) return false;
  // Only the offset changes; the shortened text is not measured here.
  ABoxInfo.SetEndPos(TdxFormatterPosition(end.RunIndex(), offset, end.BoxIndex()));
  return true;
}

int32_t TdxGdiBoxMeasurer::SnapToPixels(int32_t AValue, float ADpi) const {
  return DocumentModel()->LayoutUnitConverter().SnapToPixels(AValue, ADpi);
}
