/*
 * Turns canvas calls into the pages of a PDF file and offers this as a printer. Drawing appends
 * operators to FContent, the open page's content, and notes the objects they name in FResources;
 * FState and FText remember what is already set, so it is not repeated. EndPage has the content
 * compressed in the background, and WriteOldestPage writes pages in their order. Finish ends the
 * last page, then writes page tree, fonts and catalog; Abandon drops the writer instead. Strings
 * become glyph runs in TStringLayout, which DrawGlyphRun shows.
 */
#include "platform/pdf/Pdf.Canvas.h"

#include "platform/Platform.Canvas.h"
#include "platform/Platform.Compression.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Shapes.h"
#include "platform/pdf/Pdf.Fonts.h"
#include "platform/pdf/Pdf.Images.h"
#include "platform/pdf/Pdf.Writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using PdfSyntax::Number;
using PdfSyntax::Reference;

constexpr double PointsPerInch = 72;
// The control points of a quarter circle of radius 1 drawn as one cubic curve.
constexpr double QuarterCircle = 0.5522847498;
// The samples of a bell-shaped blend, peaking at its focus.
constexpr int BellSamples = 32;
constexpr double BellSigma = 0.25;

// The operand order of the cm operator and of a /Matrix entry.
std::string MatrixText(const TdxMatrix& M) {
  return Number(M.M11) + " " + Number(M.M12) + " " + Number(M.M21) + " " + Number(M.M22) + " " + Number(M.DX) + " " +
         Number(M.DY);
}

// Leaves the alpha out: 0xFF8000 gives 1, 128/255 and 0, whatever the top byte holds.
std::string ColourText(uint32_t AArgb) {
  const auto part = [AArgb](int AShift) { return Number(((AArgb >> AShift) & 0xFF) / 255.0); };
  return part(16) + " " + part(8) + " " + part(0);
}

std::string PointText(const TdxPointF& APoint) {
  return Number(APoint.X) + " " + Number(APoint.Y);
}

// The first point starts the path and the others add lines; h joins the last to the first. No
// points give an empty string, without a stray h.
std::string PathOf(const std::vector<TdxPointF>& APoints, bool AClosed) {
  std::string path;
  for (size_t i = 0; i < APoints.size(); ++i) path += PointText(APoints[i]) + (i == 0 ? " m\n" : " l\n");
  if (AClosed && !APoints.empty()) path += "h\n";
  return path;
}

std::string RectangleText(const TdxRectF& ARect) {
  return Number(ARect.Left) + " " + Number(ARect.Top) + " " + Number(ARect.Width()) + " " + Number(ARect.Height()) +
         " re\n";
}

// Four curves from the rightmost point round to it again. The control points lie QuarterCircle of
// a radius from each curve's ends: a width of 200 gives rx 100 and kx about 55.2.
std::string EllipseOf(const TdxRectF& ABounds) {
  const double rx = ABounds.Width() / 2, ry = ABounds.Height() / 2;
  const double cx = ABounds.Left + rx, cy = ABounds.Top + ry;
  const double kx = rx * QuarterCircle, ky = ry * QuarterCircle;
  const auto point = [](double AX, double AY) { return Number(AX) + " " + Number(AY); };
  return point(cx + rx, cy) + " m\n" + point(cx + rx, cy + ky) + " " + point(cx + kx, cy + ry) + " " +
         point(cx, cy + ry) + " c\n" + point(cx - kx, cy + ry) + " " + point(cx - rx, cy + ky) + " " +
         point(cx - rx, cy) + " c\n" + point(cx - rx, cy - ky) + " " + point(cx - kx, cy - ry) + " " +
         point(cx, cy - ry) + " c\n" + point(cx + kx, cy - ry) + " " + point(cx + rx, cy - ky) + " " +
         point(cx + rx, cy) + " c\nh\n";
}

// The dashes of a pen in its widths, as the screen draws them.
std::vector<float> DashesOf(const TdxPenData& APen) {
  switch (APen.DashStyle) {
    case TdxDashStyle::Dash: return {4, 2};
    case TdxDashStyle::Dot: return {1, 2};
    case TdxDashStyle::DashDot: return {4, 2, 1, 2};
    case TdxDashStyle::DashDotDot: return {4, 2, 1, 2, 1, 2};
    case TdxDashStyle::Custom: return APen.DashPattern;
    case TdxDashStyle::Solid: break;
  }
  // An empty dash array is an unbroken line to the d operator.
  return {};
}

// Factor 0 gives AFrom and 1 gives ATo; each channel is clamped, so factors beyond that range
// cannot spill into the next channel. Half way from 0 to 255 is 127.5, rounded to 128. The result
// is opaque.
uint32_t Blend(uint32_t AFrom, uint32_t ATo, double AFactor) {
  uint32_t result = 0xFF000000;
  for (const int shift : {16, 8, 0}) {
    const double from = (AFrom >> shift) & 0xFF, to = (ATo >> shift) & 0xFF;
    result |= static_cast<uint32_t>(std::lround(std::clamp(from + (to - from) * AFactor, 0.0, 255.0))) << shift;
  }
  return result;
}

// With the exponent /N 1 the function runs in a straight line from C0 to C1.
std::string ExponentialFunction(uint32_t AFrom, uint32_t ATo) {
  return "<< /FunctionType 2 /Domain [0 1] /C0 [" + ColourText(AFrom) + "] /C1 [" + ColourText(ATo) + "] /N 1 >>";
}

// The colours of a gradient along its axis: from the first colour to the second, or a bell
// peaking at the focus.
std::string GradientFunction(const TdxBrushData& ABrush) {
  if (!ABrush.SigmaBell) return ExponentialFunction(ABrush.Color, ABrush.EndColor);
  const double focus = ABrush.SigmaBell->X, scale = ABrush.SigmaBell->Y;
  // At the focus the exponential is 1, so the blend there is scale itself; 0.25 away from it, one
  // BellSigma, it has fallen to about 0.61 of that.
  const auto colourAt = [&](double AX) {
    return Blend(ABrush.Color, ABrush.EndColor,
                 scale * std::exp(-(AX - focus) * (AX - focus) / (2 * BellSigma * BellSigma)));
  };
  std::string functions, bounds, encode;
  // The curve is cut into 32 straight pieces. Bounds lists only the borders between pieces, from
  // 1/32 to 31/32, so the first piece adds none; Encode needs a pair for each piece.
  for (int i = 0; i < BellSamples; ++i) {
    const double from = static_cast<double>(i) / BellSamples, to = static_cast<double>(i + 1) / BellSamples;
    functions += ExponentialFunction(colourAt(from), colourAt(to)) + " ";
    if (i > 0) bounds += Number(from) + " ";
    encode += "0 1 ";
  }
  return "<< /FunctionType 3 /Domain [0 1] /Functions [" + functions + "] /Bounds [" + bounds + "] /Encode [" +
         encode + "] >>";
}

// A rectangle's gradient axis for each mode: across, down, and along either diagonal.
std::array<TdxPointF, 2> GradientAxis(const TdxBrushData& ABrush) {
  const TdxRectF& b = ABrush.Bounds;
  // The colour is constant at right angles to the axis, so the straight modes may run through the
  // middle as well as along an edge.
  const float midX = b.Left + b.Width() / 2, midY = b.Top + b.Height() / 2;
  switch (ABrush.Mode) {
    case TdxLinearGradientMode::Vertical: return {TdxPointF{midX, b.Top}, TdxPointF{midX, b.Bottom}};
    case TdxLinearGradientMode::ForwardDiagonal: return {TdxPointF{b.Left, b.Top}, TdxPointF{b.Right, b.Bottom}};
    case TdxLinearGradientMode::BackwardDiagonal: return {TdxPointF{b.Right, b.Top}, TdxPointF{b.Left, b.Bottom}};
    case TdxLinearGradientMode::Horizontal: break;
  }
  return {TdxPointF{b.Left, midY}, TdxPointF{b.Right, midY}};
}

// One TJ operator being written: glyph numbers in hexadecimal strings, shifts between them.
class TShowText {
public:
  // Glyphs 41 and 42, a shift of -50 and glyph 43 (hexadecimal) come out as [<00410042> -50
  // <0043>] TJ. FOpen tells whether a string still lacks its closing bracket. Each glyph takes
  // four digits, since the codes are two bytes wide.
  void Glyph(uint16_t AGlyph) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%04X", AGlyph);
    FItems += (FOpen ? "" : "<") + std::string(hex);
    FOpen = true;
  }
  // TJ subtracts its numbers from the position: a positive shift moves the next glyph back, a
  // negative one moves it on.
  void Shift(double AThousandths) {
    FItems += (FOpen ? "> " : "") + Number(AThousandths) + " ";
    FOpen = false;
  }
  // The operator, empty without glyphs; starts the next one.
  std::string Take() {
    std::string result = FItems.empty() ? "" : "[" + FItems + (FOpen ? ">" : "") + "] TJ\n";
    FItems.clear();
    FOpen = false;
    return result;
  }

private:
  std::string FItems;
  bool FOpen = false;
};

// A text string of the file in UTF-16 with its byte-order mark.
std::string TextString(const std::u16string& AText) {
  // "A" becomes <FEFF0041>. A surrogate pair is written as its two units, as UTF-16 has it.
  std::string result = "<FEFF";
  char hex[8];
  for (const char16_t unit : AText) {
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
    result += hex;
  }
  return result + ">";
}

// Glyphs ARun.Glyphs[First..End) whose text the file states outright, in place of what
// their glyphs read as.
struct TActualText {
  size_t First = 0, End = 0;
  std::u16string Text;
};

// More space than this part of the em after a letter of a word is letter spacing: text
// extraction takes a gap of a tenth of the em for a word break, kerning stays well below it.
constexpr double SpacedLetterGap = 0.05;

// How much further than the face's own advance the run puts the glyph after AGlyph.
double ExtraAdvance(const TdxGlyphRunData& ARun, TdxPdfFonts::TFace& AFace, size_t AGlyph) {
  // The face gives advances in thousandths of the em: 500 at size 12 is 6, so a run advance of 7.5
  // has 1.5 extra.
  const double size = ARun.Size > 0 ? ARun.Size : 1;
  return ARun.Advances[AGlyph] - AFace.Advance(ARun.Glyphs[AGlyph]) * size / 1000;
}

// A glyph without text of its own counts as blank too, because all_of holds for an empty range.
bool IsBlank(const TdxGlyphRunData& ARun, size_t AGlyph) {
  const auto [start, end] = ClusterTextRange(ARun, AGlyph);
  return std::all_of(ARun.Text.begin() + static_cast<std::ptrdiff_t>(start),
                     ARun.Text.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char16_t AUnit) { return AUnit == u' ' || AUnit == u'\u00A0' || AUnit == u'\t'; });
}

// The text of glyphs AFirst..AEnd: from their clusters' first code unit to the end of the last.
std::u16string TextOf(const TdxGlyphRunData& ARun, size_t AFirst, size_t AEnd) {
  // Clusters need not rise with the glyphs, as in right-to-left text, so the lowest start and the
  // highest end are sought. If no glyph has text, start stays behind end and the result is empty.
  size_t start = ARun.Text.size(), end = 0;
  for (size_t i = AFirst; i < AEnd; ++i) {
    const auto [from, to] = ClusterTextRange(ARun, i);
    start = std::min(start, from);
    end = std::max(end, to);
  }
  return start < end ? ARun.Text.substr(start, end - start) : std::u16string();
}

// The words of ARun whose letters are spaced apart, so that they read as words and not as
// letters, and the glyphs that show other text than the face's map gives them. A word's last
// letter counts too: a word whose formatting changes within it goes on in the next run.
std::vector<TActualText> ActualTexts(const TdxGlyphRunData& ARun, TdxPdfFonts::TFace& AFace,
                                     const std::vector<bool>& AOtherText) {
  std::vector<TActualText> result;
  // The loops below index all three lists by glyph, so a run whose lists differ in length gets no
  // spans.
  if (ARun.Clusters.size() != ARun.Glyphs.size() || ARun.Advances.size() != ARun.Glyphs.size()) return result;
  const double size = ARun.Size > 0 ? ARun.Size : 1;
  // Goes word by word, a blank glyph being a stretch of its own. The spans come out in rising
  // order without overlap, which DrawGlyphRun needs to follow them with a single index.
  for (size_t first = 0; first < ARun.Glyphs.size();) {
    size_t end = first + 1;
    bool spaced = false;
    if (!IsBlank(ARun, first)) {
      while (end < ARun.Glyphs.size() && !IsBlank(ARun, end)) ++end;
      // At size 10 the limit is 0.5: one letter with 0.6 of extra advance makes the whole word a
      // span.
      for (size_t i = first; i < end; ++i) spaced = spaced || ExtraAdvance(ARun, AFace, i) > SpacedLetterGap * size;
    }
    if (spaced) {
      result.push_back({first, end, TextOf(ARun, first, end)});
    } else {
      // In a word that is not spaced, only glyphs whose text differs get spans, each for itself.
      for (size_t i = first; i < end; ++i)
        if (AOtherText[i]) result.push_back({i, i + 1, TextOf(ARun, i, i + 1)});
    }
    first = end;
  }
  return result;
}

uint8_t AlphaOf(uint32_t AArgb) {
  return static_cast<uint8_t>(AArgb >> 24);
}

// The part ASource of ABitmap, in whole pixels within it.
TdxBitmap Cropped(const TdxBitmap& ABitmap, const TdxRectF& ASource) {
  // Rounds outwards, so pixels touched only in part are kept: 1.5 to 3.2 takes columns 1 to 3.
  // Clamping right to at least left makes a source outside the bitmap an empty part and not a
  // negative size.
  const int32_t left = std::clamp(static_cast<int32_t>(std::floor(ASource.Left)), 0, ABitmap.Width);
  const int32_t top = std::clamp(static_cast<int32_t>(std::floor(ASource.Top)), 0, ABitmap.Height);
  const int32_t right = std::clamp(static_cast<int32_t>(std::ceil(ASource.Right)), left, ABitmap.Width);
  const int32_t bottom = std::clamp(static_cast<int32_t>(std::ceil(ASource.Bottom)), top, ABitmap.Height);
  TdxBitmap part;
  part.Width = right - left;
  part.Height = bottom - top;
  part.Pixels.reserve(static_cast<size_t>(part.Width) * part.Height);
  for (int32_t y = top; y < bottom; ++y)
    part.Pixels.insert(part.Pixels.end(), &ABitmap.Pixels[static_cast<size_t>(y) * ABitmap.Width + left],
                       &ABitmap.Pixels[static_cast<size_t>(y) * ABitmap.Width + right]);
  return part;
}

bool Whole(const TdxBitmap& ABitmap, const TdxRectF& ASource) {
  return ASource.Left <= 0 && ASource.Top <= 0 && ASource.Right >= ABitmap.Width && ASource.Bottom >= ABitmap.Height;
}

// A string laid out in lines within a width, in world units, as glyph runs of the faces
// that have its characters.
class TStringLayout {
public:
  // Without a font there are no lines either, so Size is zero; Font must be checked before the
  // layout is drawn. The smallest size of 0.01 keeps the em height above zero.
  TStringLayout(const std::u16string& AText, const TdxFontData& AFont, const TdxStringFormatData& AFormat,
                float AWidth) {
    TdxFontRequest request;
    request.FaceName = AFont.FamilyName;
    request.EmHeight = std::max(AFont.Size, 0.01f);
    request.Weight = (AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Bold)) ? 700 : 400;
    request.Italic = AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Italic);
    FFont = CreatePlatformFont(request);
    if (!FFont) return;
    const TdxTextMetric metrics = FFont->GetTextMetrics();
    FAscent = static_cast<float>(metrics.Ascent);
    FLineHeight = static_cast<float>(metrics.Ascent + metrics.Descent);
    BreakLines(AText, AFormat.NoWrap ? 0 : AWidth);
  }

  const IdxPlatformFont* Font() const { return FFont.get(); }
  TdxSizeF Size() const {
    float width = 0;
    for (const TLine& line : FLines) width = std::max(width, line.Width);
    return {width, FLineHeight * static_cast<float>(FLines.size())};
  }
  // Where line ALine starts on its baseline in ALayout, by the format's alignments.
  TdxPointF LineOrigin(size_t ALine, const TdxRectF& ALayout, const TdxStringFormatData& AFormat) const {
    static constexpr float Share[] = {0, 0.5f, 1};
    const float top = ALayout.Top + (ALayout.Height() - Size().cy) * Share[static_cast<size_t>(AFormat.LineAlignment)];
    return {ALayout.Left + (ALayout.Width() - FLines[ALine].Width) * Share[static_cast<size_t>(AFormat.Alignment)],
            top + FLineHeight * static_cast<float>(ALine) + FAscent};
  }
  // The runs of each line placed in ALayout.
  std::vector<TdxGlyphRunData> Runs(const TdxRectF& ALayout, const TdxStringFormatData& AFormat, uint32_t AColor) const {
    std::vector<TdxGlyphRunData> runs;
    for (size_t i = 0; i < FLines.size(); ++i) {
      const TLine& line = FLines[i];
      const TdxPointF origin = LineOrigin(i, ALayout, AFormat);
      float x = origin.X;
      const float baseline = origin.Y;
      // One font may lack characters and take them from others, and a run has a single font file,
      // so a line becomes one run for each stretch of the same face.
      for (const TdxGlyphFaceSpan& span : SplitGlyphsByFace(line.Glyphs, FFont->GetFontFile(), line.Text.size())) {
        TdxGlyphRunData run;
        run.FontFile = span.File.Path;
        run.Size = FFont->GetEmHeight();
        run.Color = AColor;
        run.Origin = {x, baseline};
        run.Text = FFont->GetShownText(std::u16string_view(line.Text).substr(span.TextStart, span.TextEnd - span.TextStart));
        for (size_t g = span.First; g < span.End; ++g) {
          run.Glyphs.push_back(line.Glyphs.Indices[g]);
          run.Advances.push_back(static_cast<float>(line.Glyphs.Advances[g]));
          // Clusters count from the start of the run's own text: 7 in a span starting at 5 becomes
          // 2.
          run.Clusters.push_back(line.Glyphs.Clusters[g] - span.TextStart);
          // x carries on over the line's spans, so the next run starts where this one ends.
          x += run.Advances.back();
        }
        runs.push_back(std::move(run));
      }
    }
    return runs;
  }
  size_t LineCount() const { return FLines.size(); }
  float LineWidth(size_t ALine) const { return FLines[ALine].Width; }

private:
  struct TLine {
    std::u16string Text;
    TdxPlacedGlyphs Glyphs;
    float Width = 0;
  };

  TLine Placed(std::u16string AText) const {
    TLine line;
    line.Text = std::move(AText);
    TdxCharacterPlacement placement;
    placement.Glyphs = &line.Glyphs;
    FFont->GetCharacterPlacement(line.Text, {TdxCharacterPlacementOption::UseKerning, TdxCharacterPlacementOption::Ligate},
                                 0, placement);
    line.Width = static_cast<float>(placement.Width);
    return line;
  }

  // Lines at the text's line breaks, and, within AWidth (0: unlimited), at the last space
  // that fits (a word longer than the width stands alone).
  void BreakLines(const std::u16string& AText, float AWidth) {
    // The loop also runs with start at the text's end, so an empty text gives one empty line and
    // "a\n" gives two. In "a\r\nb" the pair counts as one break: end moves from 1 to 2 and "b"
    // starts at 3.
    size_t start = 0;
    while (start <= AText.size()) {
      size_t end = AText.find_first_of(u"\r\n", start);
      if (end == std::u16string::npos) end = AText.size();
      BreakParagraph(AText.substr(start, end - start), AWidth);
      if (end < AText.size() && AText[end] == u'\r' && end + 1 < AText.size() && AText[end + 1] == u'\n') ++end;
      start = end + 1;
    }
  }
  void BreakParagraph(std::u16string AText, float AWidth) {
    while (true) {
      // The rest is placed anew for each line and each try, because kerning and ligatures make the
      // width of a part differ from the sum of its characters.
      TLine line = Placed(AText);
      if (AWidth <= 0 || line.Width <= AWidth) {
        FLines.push_back(std::move(line));
        return;
      }
      size_t cut = AText.size();
      while (true) {
        // Goes back from space to space until the part before fits. With room for six equal
        // characters, "one two three" tries "one two", then takes "one". A space at position 0 is
        // no break, since the line before it would be empty.
        const size_t space = AText.rfind(u' ', cut == 0 ? 0 : cut - 1);
        if (space == std::u16string::npos || space == 0) {
          cut = 0;
          break;
        }
        cut = space;
        if (Placed(AText.substr(0, cut)).Width <= AWidth) break;
      }
      // No break fits, so the first word stands alone, up to the next space or the end. The cut is
      // at least 1, which makes sure the loop gets shorter text each time.
      if (cut == 0) cut = std::min(AText.find(u' ', 1), AText.size());
      FLines.push_back(Placed(AText.substr(0, cut)));
      while (cut < AText.size() && AText[cut] == u' ') ++cut;
      // The spaces at a break belong to neither line; if nothing else is left, no empty line is
      // added.
      if (cut >= AText.size()) return;
      AText.erase(0, cut);
    }
  }

  TdxPlatformFontHandle FFont;
  float FAscent = 0;
  float FLineHeight = 0;
  std::vector<TLine> FLines;
};

}  // namespace

TdxPdfCanvasDevice::TdxPdfCanvasDevice(const std::string& AFileName, const TdxSizeF& APageSize, float ADpi)
    : FWriter(std::make_unique<TdxPdfWriter>(AFileName)), FFonts(std::make_unique<TdxPdfFonts>()),
      FImages(std::make_unique<TdxPdfImages>()), FDpi(ADpi > 0 ? ADpi : 96) {
  // Each page names its parent, so the page tree gets its number before the first page; WritePages
  // fills it once the pages are known.
  FPagesObject = FWriter->Reserve();
  StartPage(APageSize);
}

TdxPdfCanvasDevice::~TdxPdfCanvasDevice() {
  try {
    // Does nothing once Finish or Abandon has run. An exception must not leave a destructor, hence
    // the catch.
    Finish();
  } catch (const EPlatformException&) {
    // The writer removed the incomplete file.
  }
}

// A new page starts with the default graphics state, so nothing set on the last one may count as
// set.
void TdxPdfCanvasDevice::StartPage(const TdxSizeF& ASize) {
  FPageSize = ASize;
  FContent.clear();
  FResources.clear();
  FState = {};
  FText.reset();
  // Device pixels from the top left corner, down the page.
  const double scale = PointsPerInch / FDpi;
  // PDF counts upwards from the bottom in points, so y is flipped and moved by the page height. At
  // 96 dpi the scale is 0.75: a page 1056 pixels high gets an offset of 792, and pixel row 0 lands
  // at 792, the top.
  Put(Number(scale) + " 0 0 " + Number(-scale) + " 0 " + Number(ASize.cy * scale) + " cm\n");
}

void TdxPdfCanvasDevice::EndPage() {
  EndText();
  // Closes the q of SetClip; saves and restores have to balance within a page's content.
  if (FState.Clip) Put("Q\n");
  TPage page{FPageSize, {}, {}};
  std::string resources = "<<\n";
  for (const auto& [kind, names] : FResources) {
    resources += "/" + kind + " <<";
    for (const auto& [name, object] : names) resources += " /" + name + " " + Reference(object);
    resources += " >>\n";
  }
  page.Resources = resources + ">>";
  // The task owns the content it was given, so the next page can fill FContent meanwhile.
  page.Content = std::async(std::launch::async, [content = std::move(FContent)] {
    return ZlibCompress({reinterpret_cast<const uint8_t*>(content.data()), content.size()});
  });
  // A string that was moved from has no guaranteed content, so it is emptied before the next page.
  FContent.clear();
  FPendingPages.push_back(std::move(page));
  ++FPageCount;
  // Bounds the memory held by waiting pages: with a count of 4, the fifth one has the first
  // written.
  if (FPendingPages.size() > PdfWorkerCount()) WriteOldestPage();
}

void TdxPdfCanvasDevice::NewPage() {
  const TdxSizeF size = FPageSize;  // a copy: the page's start sets it
  NewPage(size);
}

void TdxPdfCanvasDevice::NewPage(const TdxSizeF& ASize) {
  // The old page must end first, as EndPage still reads its FPageSize and FResources.
  EndPage();
  StartPage(ASize);
}

void TdxPdfCanvasDevice::WriteOldestPage() {
  const double scale = PointsPerInch / FDpi;
  TPage page = std::move(FPendingPages.front());
  FPendingPages.pop_front();
  // Waits for the compression if it is still running, and throws here what the task threw.
  const std::vector<uint8_t> content = page.Content.get();
  const int32_t stream = FWriter->AddStream("/Filter /FlateDecode\n", content);
  const int32_t object = FWriter->Add("<<\n/Type /Page\n/Parent " + Reference(FPagesObject) + "\n/MediaBox [0 0 " +
                                      Number(page.Size.cx * scale) + " " + Number(page.Size.cy * scale) +
                                      "]\n/Resources " + page.Resources + "\n/Contents " + Reference(stream) + "\n>>");
  // Pages are taken from the front of the queue, so this list is in page order.
  FPageObjects += Reference(object) + " ";
}

void TdxPdfCanvasDevice::WritePages() {
  while (!FPendingPages.empty()) WriteOldestPage();
  FWriter->Write(FPagesObject,
                 "<<\n/Type /Pages\n/Kids [" + FPageObjects + "]\n/Count " + std::to_string(FPageCount) + "\n>>");
}

void TdxPdfCanvasDevice::Finish() {
  if (FFinished) return;
  // Set before the work: if a step throws, the destructor does not start over on a half-written
  // file.
  FFinished = true;
  EndPage();
  WritePages();
  // The last page has ended, so no further run can reach the faces.
  FFonts->Write(*FWriter);
  const int32_t catalog = FWriter->Add("<<\n/Type /Catalog\n/Pages " + Reference(FPagesObject) + "\n>>");
  FWriter->Finish(catalog);
}

void TdxPdfCanvasDevice::Abandon() {
  // Keeps the destructor's Finish from using the writer that is released next.
  FFinished = true;
  FWriter.reset();  // removes what it wrote
}

void TdxPdfCanvasDevice::Resource(const std::string& AKind, const std::string& AName, int32_t AObject) {
  FResources[AKind][AName] = AObject;
}

// A pattern's matrix leads straight to the page's own space and ignores the cm operators in the
// content, so the scale and flip that StartPage puts there are added here.
TdxMatrix TdxPdfCanvasDevice::PageMatrix(const TdxMatrix& ATransform) const {
  const auto scale = static_cast<float>(PointsPerInch / FDpi);
  return ATransform.Then({scale, 0, 0, -scale, 0, FPageSize.cy * scale});
}

void TdxPdfCanvasDevice::EndText() {
  if (!FText) return;
  // Q undoes the BeginDrawing with which DrawGlyphRun opened the text object.
  Put("ET\nQ\n");
  FText.reset();
  // Set within the text object's saved state, so undone with it.
  FState.Fill.reset();
  FState.Alpha.reset();
}

// No recorded clip stands for the whole page, which equals an infinite region.
bool TdxPdfCanvasDevice::HasClip(const TdxRegion& AClip) const {
  return FState.Clip ? *FState.Clip == AClip : AClip.IsInfinite();
}

void TdxPdfCanvasDevice::SetClip(const TdxRegion& AClip) {
  if (HasClip(AClip)) return;
  // A clip only narrows: another is set from the state saved before the last.
  if (FState.Clip) Put("Q\n");
  // The restore also took back colours, alpha and pen, so none of them counts as set any more.
  FState = {};
  if (AClip.IsInfinite()) return;
  Put("q\n");
  for (const TdxRectF& rect : AClip.Rects()) Put(RectangleText(rect));
  // An empty region must hide everything, which a clip path without area does.
  if (AClip.Rects().empty()) Put("0 0 0 0 re\n");
  // W only marks the path as a clip; n then ends it without painting.
  Put("W n\n");
  FState.Clip = AClip;
}

// The text object goes first, because the restore in SetClip would otherwise undo its q and not
// the clip's.
void TdxPdfCanvasDevice::PrepareDrawing(const TdxRegion& AClip) {
  EndText();
  SetClip(AClip);
}

// Pairs with EndDrawing and holds only the transform. Colours, alpha and pen are set before it in
// the shape methods, so they outlast the Q and FState stays true.
void TdxPdfCanvasDevice::BeginDrawing(const TdxMatrix& ATransform) {
  Put("q\n");
  if (!ATransform.IsIdentity()) Put(MatrixText(ATransform) + " cm\n");
}

void TdxPdfCanvasDevice::EndDrawing() {
  Put("Q\n");
}

void TdxPdfCanvasDevice::SetAlpha(uint8_t AAlpha) {
  if (FState.Alpha == AAlpha) return;
  const std::string name = "GA" + std::to_string(AAlpha);
  // One object for each alpha value serves the whole file, but each page has to name it among its
  // own resources. CA is for strokes, ca for fills.
  auto [item, added] = FAlphaStates.try_emplace(AAlpha);
  if (added) {
    const std::string alpha = Number(AAlpha / 255.0);
    item->second = FWriter->Add("<<\n/Type /ExtGState\n/CA " + alpha + "\n/ca " + alpha + "\n>>");
  }
  Resource("ExtGState", name, item->second);
  Put("/" + name + " gs\n");
  FState.Alpha = AAlpha;
}

// The alpha goes by the graphics state: the colours compare without it.
void TdxPdfCanvasDevice::SetFillColour(uint32_t AArgb) {
  const uint32_t colour = AArgb & 0xFFFFFF;
  // Fill is empty after a pattern or a text object, so the colour is then written even if it is
  // the same as before.
  if (FState.Fill != colour) Put(ColourText(colour) + " rg\n");
  FState.Fill = colour;
}

void TdxPdfCanvasDevice::SetStrokeColour(uint32_t AArgb) {
  const uint32_t colour = AArgb & 0xFFFFFF;
  if (FState.Stroke != colour) Put(ColourText(colour) + " RG\n");
  FState.Stroke = colour;
}

void TdxPdfCanvasDevice::SetPen(const TdxPenData& APen) {
  SetStrokeColour(APen.Color);
  // A pen of no width is a line of one device pixel, whatever the transform.
  std::string line = Number(APen.Width) + " w 2 J 2 j [";
  // Dashes are given in pen widths: {4, 2} at width 2 gives 8 on and 4 off. A pen of width 0
  // counts as 1, or its dashes would vanish.
  const float unit = APen.Width > 0 ? APen.Width : 1;
  for (const float dash : DashesOf(APen)) line += Number(dash * unit) + " ";
  line += "] 0 d\n";
  if (FState.Line != line) Put(line);
  FState.Line = line;
}

std::string TdxPdfCanvasDevice::PatternOf(const TdxBrushData& ABrush, const TdxMatrix& ATransform) {
  // Patterns are not shared, as each holds the transform it was made for; the running number keeps
  // their names apart.
  const std::string name = "P" + std::to_string(FNextPattern++);
  std::string body;
  if (ABrush.Kind == TdxBrushData::TKind::LinearGradient) {
    const auto axis = GradientAxis(ABrush);
    // The axis stays in world units and the matrix carries the transform. Extend goes on with the
    // end colours beyond the axis.
    body = "<<\n/Type /Pattern\n/PatternType 2\n/Matrix [" + MatrixText(PageMatrix(ATransform)) +
           "]\n/Shading << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [" + PointText(axis[0]) + " " +
           PointText(axis[1]) + "] /Function " + GradientFunction(ABrush) + " /Extend [true true] >>\n>>";
    Resource("Pattern", name, FWriter->Add(body));
    return name;
  }
  std::string cell, resources;
  TdxMatrix matrix;
  TdxSizeF step{2, 2};
  if (ABrush.Kind == TdxBrushData::TKind::Texture) {
    const TdxBitmap& texture = *ABrush.Texture;
    const int32_t image = FImages->ObjectOf(texture, *FWriter);
    // The cell is as large as the brush's bounds, with the texture stretched to fill it. The
    // negative height puts the picture's first row at the top, as y runs downwards here.
    step = {ABrush.Bounds.Width(), ABrush.Bounds.Height()};
    cell = Number(step.cx) + " 0 0 " + Number(-step.cy) + " 0 " + Number(step.cy) + " cm /Im" + std::to_string(image) +
           " Do\n";
    resources = "<< /XObject << /Im" + std::to_string(image) + " " + Reference(image) + " >> >>";
    // Moves the cell's corner to the bounds' corner before the transform, so the tiling starts
    // there.
    matrix = PageMatrix(TdxMatrix::Translation(ABrush.Bounds.Left, ABrush.Bounds.Top).Then(ATransform));
  } else {
    // Every other device pixel in each colour, whatever the world transform.
    cell = ColourText(ABrush.Color) + " rg 0 0 1 1 re 1 1 1 1 re f\n" + ColourText(ABrush.EndColor) +
           " rg 1 0 1 1 re 0 1 1 1 re f\n";
    resources = "<< >>";
    matrix = PageMatrix({});
  }
  const std::vector<uint8_t> data(cell.begin(), cell.end());
  Resource("Pattern", name,
           FWriter->AddStream("/Type /Pattern\n/PatternType 1\n/PaintType 1\n/TilingType 1\n/BBox [0 0 " +
                                  Number(step.cx) + " " + Number(step.cy) + "]\n/XStep " + Number(step.cx) +
                                  "\n/YStep " + Number(step.cy) + "\n/Matrix [" + MatrixText(matrix) +
                                  "]\n/Resources " + resources + "\n",
                              data));
  return name;
}

// False means there is nothing to paint, and the caller must leave the shape out. Call it outside
// BeginDrawing, with the clip already set.
bool TdxPdfCanvasDevice::SetBrush(const TdxBrushData& ABrush, const TdxMatrix& ATransform) {
  if (ABrush.Kind == TdxBrushData::TKind::Solid) {
    if (AlphaOf(ABrush.Color) == 0) return false;
    SetAlpha(AlphaOf(ABrush.Color));
    SetFillColour(ABrush.Color);
    return true;
  }
  if (ABrush.Kind == TdxBrushData::TKind::Texture && (!ABrush.Texture || ABrush.Texture->Empty())) return false;
  if (ABrush.Kind == TdxBrushData::TKind::Texture && (ABrush.Bounds.Width() <= 0 || ABrush.Bounds.Height() <= 0))
    return false;
  // A gradient is drawn with a single alpha, that of its first colour, because its function holds
  // colours only. The other patterns go with full alpha.
  SetAlpha(ABrush.Kind == TdxBrushData::TKind::LinearGradient ? AlphaOf(ABrush.Color) : 0xFF);
  Put("/Pattern cs /" + PatternOf(ABrush, ATransform) + " scn\n");
  // The fill is now a pattern, so the next plain colour has to be written to replace it.
  FState.Fill.reset();
  return true;
}

void TdxPdfCanvasDevice::DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                                   const std::vector<TdxPointF>& APoints, bool AClosed) {
  if (APoints.empty() || AlphaOf(APen.Color) == 0) return;
  PrepareDrawing(AClip);
  SetAlpha(AlphaOf(APen.Color));
  SetPen(APen);
  BeginDrawing(ATransform);
  Put(PathOf(APoints, AClosed) + "S\n");
  EndDrawing();
}

void TdxPdfCanvasDevice::FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                                      const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) {
  PrepareDrawing(AClip);
  if (!SetBrush(ABrush, ATransform)) return;
  BeginDrawing(ATransform);
  // A lone rectangle takes the shorter re operator.
  if (const std::optional<TdxRectF> rectangle = APolygons.size() == 1 ? RectangleOf(APolygons[0]) : std::nullopt) {
    Put(RectangleText(*rectangle));
  } else {
    // All polygons go into one path and are filled at once, so the fill mode decides about
    // overlaps: f* leaves a square inside another one open.
    for (const auto& polygon : APolygons) Put(PathOf(polygon, true));
  }
  Put(AFillMode == TdxFillMode::Winding ? "f\n" : "f*\n");
  EndDrawing();
}

void TdxPdfCanvasDevice::DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                                     const TdxBrushData* ABrush, const TdxRectF& ABounds) {
  PrepareDrawing(AClip);
  const std::string ellipse = EllipseOf(ABounds);
  // The fill comes first, so the inner half of the outline lies on top of it.
  if (ABrush && SetBrush(*ABrush, ATransform)) {
    BeginDrawing(ATransform);
    Put(ellipse + "f\n");
    EndDrawing();
  }
  if (APen && AlphaOf(APen->Color) != 0) {
    SetAlpha(AlphaOf(APen->Color));
    SetPen(*APen);
    BeginDrawing(ATransform);
    Put(ellipse + "S\n");
    EndDrawing();
  }
}

void TdxPdfCanvasDevice::DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap,
                                    const TdxRectF& ADest, const TdxRectF& ASource, float AOpacity) {
  // Only a size of zero is refused; a negative width or height mirrors the picture.
  if (ABitmap.Empty() || AOpacity <= 0 || ADest.Width() == 0 || ADest.Height() == 0) return;
  const bool whole = Whole(ABitmap, ASource);
  const TdxBitmap part = whole ? TdxBitmap() : Cropped(ABitmap, ASource);
  if (!whole && part.Empty()) return;
  PrepareDrawing(AClip);
  const int32_t image = FImages->ObjectOf(whole ? ABitmap : part, *FWriter);
  const std::string name = "Im" + std::to_string(image);
  Resource("XObject", name, image);
  // The opacity becomes one of 256 alpha steps: 0.5 gives 127.5, rounded to 128.
  SetAlpha(static_cast<uint8_t>(std::lround(std::clamp(AOpacity, 0.0f, 1.0f) * 255)));
  BeginDrawing(ATransform);
  // The picture's first row at the top of its place.
  Put(Number(ADest.Width()) + " 0 0 " + Number(-ADest.Height()) + " " + Number(ADest.Left) + " " +
      Number(ADest.Bottom) + " cm\n/" + name + " Do\n");
  EndDrawing();
}

void TdxPdfCanvasDevice::DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                                    const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                                    const TdxStringFormatData& AFormat) {
  const TStringLayout layout(AText, AFont, AFormat, ALayout.Width());
  if (!layout.Font()) return;
  for (const TdxGlyphRunData& run : layout.Runs(ALayout, AFormat, ABrush.Color)) DrawGlyphRun(ATransform, AClip, run);
  const bool underline = AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Underline);
  const bool strikeout = AFont.Style & static_cast<uint8_t>(TdxGPFontStyle::Strikeout);
  if (!underline && !strikeout) return;
  TdxOutlineTextMetric metric;
  // Without these metrics the text stays as drawn, with no lines.
  if (!layout.Font()->GetOutlineTextMetrics(metric)) return;
  for (size_t i = 0; i < layout.LineCount(); ++i) {
    const TdxPointF origin = layout.LineOrigin(i, ALayout, AFormat);
    const float left = origin.X;
    // The lines are filled as rectangles of the text line's width. Offsets count upwards from the
    // baseline while y runs down, so -2 at a baseline of 100 starts at 102. They are at least 1
    // thick.
    const auto line = [&](float AOffset, float AThickness) {
      const float y = origin.Y - AOffset;
      FillPolygons(ATransform, AClip, ABrush,
                   {{{left, y}, {left + layout.LineWidth(i), y}, {left + layout.LineWidth(i), y + AThickness},
                     {left, y + AThickness}}},
                   TdxFillMode::Winding);
    };
    if (underline) line(static_cast<float>(metric.UnderscorePosition), std::max<float>(metric.UnderscoreSize, 1));
    if (strikeout) line(static_cast<float>(metric.StrikeoutPosition), std::max<float>(metric.StrikeoutSize, 1));
  }
}

// Uses the same layout as DrawString, so equal text, font, format and width break into the same
// lines. Nothing is written to the page.
TdxSizeF TdxPdfCanvasDevice::MeasureString(const std::u16string& AText, const TdxFontData& AFont,
                                           const TdxStringFormatData& AFormat, float AMaxWidth) {
  return TStringLayout(AText, AFont, AFormat, AMaxWidth).Size();
}

void TdxPdfCanvasDevice::DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) {
  if (ARun.Glyphs.empty() || AlphaOf(ARun.Color) == 0) return;
  TdxPdfFonts::TFace* face = FFonts->FaceOf(ARun.FontFile, *FWriter);
  if (!face) return;
  const std::vector<bool> otherText = face->Use(ARun);
  // Runs with the same transform and clip share one text object; another shape, clip or transform
  // ends it.
  if (!FText || !(FText->Transform == ATransform) || !HasClip(AClip)) {
    PrepareDrawing(AClip);
    BeginDrawing(ATransform);
    Put("BT\n");
    FText = TText{ATransform, {}, 0};
  }
  SetAlpha(AlphaOf(ARun.Color));
  SetFillColour(ARun.Color);
  Resource("Font", face->ResourceName(), face->Object());
  if (FText->Font != face->ResourceName() || FText->Size != ARun.Size) {
    Put("/" + face->ResourceName() + " " + Number(ARun.Size) + " Tf\n");
    FText->Font = face->ResourceName();
    FText->Size = ARun.Size;
  }
  // Text space runs down the page as the device does; each glyph goes where its advance
  // in the run puts it, moved there where the face's own advance would put it elsewhere.
  Put("1 0 0 -1 " + PointText(ARun.Origin) + " Tm\n");
  const double size = ARun.Size > 0 ? ARun.Size : 1;
  const std::vector<TActualText> actual = ActualTexts(ARun, *face, otherText);
  TShowText show;
  // drawn is where the viewer's position stands after the glyphs shown so far, placed is where the
  // run wants it. With size 10, a face advance of 600 and a run advance of 6.5 they are 6 and 6.5,
  // so the shift is -50 and drawn becomes 6.5.
  double drawn = 0, placed = 0;
  for (size_t i = 0, span = 0; i < ARun.Glyphs.size(); ++i) {
    if (span < actual.size() && actual[span].First == i) {
      // Glyphs collected so far are shown first, or they would fall inside the span.
      Put(show.Take());
      Put("/Span <</ActualText " + TextString(actual[span].Text) + ">> BDC\n");
    }
    // In whole thousandths of the em, the finest step that shows; the rest is carried on.
    const double shift = std::round((drawn - placed) * 1000 / size);
    if (shift != 0) {
      show.Shift(shift);
      drawn -= shift * size / 1000;
    }
    // A span's last glyph takes the space after it as character spacing, which text
    // extraction counts into the span but not into a lone glyph: the span reaches where the
    // next letter starts, so a word that goes on in the next run reads as one.
    const bool spanEnd = span < actual.size() && actual[span].End == i + 1;
    const double spacing = spanEnd ? ExtraAdvance(ARun, *face, i) : 0;
    // Character spacing holds for every glyph shown under it, so the span's earlier glyphs are
    // shown before it is set.
    if (spacing != 0) Put(show.Take() + Number(spacing) + " Tc\n");
    show.Glyph(ARun.Glyphs[i]);
    // The spacing counts as drawn, so the next glyph does not get the same gap again as a shift.
    drawn += face->Advance(ARun.Glyphs[i]) * size / 1000 + spacing;
    placed += i < ARun.Advances.size() ? ARun.Advances[i] : 0;
    if (spanEnd) {
      // The spacing is set back to 0, as it would otherwise stay on for the glyphs that follow.
      Put(show.Take() + (spacing != 0 ? "0 Tc\n" : "") + "EMC\n");
      ++span;
    }
  }
  Put(show.Take());
}

namespace {

// Device pixels of a printed page: the resolution of a printer's finest output.
constexpr float PrinterDpi = 1200;

class TPdfPrinter final : public IdxPrinter {
public:
  explicit TPdfPrinter(std::string AFileName) : FFileName(std::move(AFileName)) {}
  // A document that never reached EndDocument is abandoned, not finished. The canvas goes first,
  // since it draws on the device.
  ~TPdfPrinter() override {
    FCanvas.reset();
    if (FDevice) FDevice->Abandon();
  }

  TdxGPCanvas& NewPage(const TdxPrinterPageSettings& ASettings) override {
    // Sizes come in thousandths of an inch or of a millimetre: 210000 of the latter is 210 mm,
    // about 9921 device pixels at 1200 dpi.
    const double unitsPerInch = ASettings.Units == TdxPrinterMeasurementUnits::Inches ? 1000.0 : 25400.0;
    TdxSizeF size{static_cast<float>(ASettings.PageSize.cx / unitsPerInch * PrinterDpi),
                  static_cast<float>(ASettings.PageSize.cy / unitsPerInch * PrinterDpi)};
    if (ASettings.Landscape) std::swap(size.cx, size.cy);
    // The canvas of the last page goes before that page ends, so a reference returned by an
    // earlier call is no longer valid.
    FCanvas.reset();
    if (!FDevice) {
      FDevice = std::make_shared<TdxPdfCanvasDevice>(FFileName, size, PrinterDpi);
    } else {
      FDevice->NewPage(size);
    }
    FCanvas.emplace(FDevice);
    return *FCanvas;
  }
  void EndDocument() override {
    FCanvas.reset();
    if (!FDevice) return;
    // Moving the device out leaves FDevice empty, so the destructor has nothing to abandon even if
    // Finish throws. A document without pages returns before this, with no device made.
    const std::shared_ptr<TdxPdfCanvasDevice> device = std::move(FDevice);
    device->Finish();
  }

private:
  std::string FFileName;
  std::shared_ptr<TdxPdfCanvasDevice> FDevice;
  std::optional<TdxGPCanvas> FCanvas;
};

}  // namespace

// The device, and with it the file's writer, is made only at the first NewPage.
std::unique_ptr<IdxPrinter> CreatePdfPrinter(const std::string& AFileName) {
  return std::make_unique<TPdfPrinter>(AFileName);
}
