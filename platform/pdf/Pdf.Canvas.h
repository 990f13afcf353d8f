#pragma once

#include "platform/Platform.Graphics.h"
#include "platform/Platform.Printing.h"

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TdxPdfFonts;
class TdxPdfImages;
class TdxPdfWriter;

// Pages drawn into a PDF file of our own writing. Glyph runs are text in their embedded
// faces, with the characters they were drawn for; each finished page is compressed on a
// thread of its own while the next is drawn, and written out once a few more are under way,
// so that a long print holds a fixed number of threads and pages. Device pixels are ADpi to the inch, from the
// page's top left corner. The file is complete when Finish returns (the destructor finishes
// it too, and leaves the file that was there as it was when that fails).
class TdxPdfCanvasDevice : public IdxPagedCanvasDevice {
public:
  // The first page is APageSize device pixels.
  TdxPdfCanvasDevice(const std::string& AFileName, const TdxSizeF& APageSize, float ADpi);
  ~TdxPdfCanvasDevice() override;

  // Ends the current page and starts one of the same size.
  void NewPage() override;
  // Ends the current page and starts one of ASize device pixels.
  void NewPage(const TdxSizeF& ASize);
  // Raises EPlatformGraphicsError when the file cannot be written whole.
  void Finish();
  // Writes nothing more and leaves the file that was there as it was.
  void Abandon();

  float DpiX() const override { return FDpi; }
  float DpiY() const override { return FDpi; }
  void DrawLines(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData& APen,
                 const std::vector<TdxPointF>& APoints, bool AClosed) override;
  void FillPolygons(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBrushData& ABrush,
                    const std::vector<std::vector<TdxPointF>>& APolygons, TdxFillMode AFillMode) override;
  void DrawEllipse(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxPenData* APen,
                   const TdxBrushData* ABrush, const TdxRectF& ABounds) override;
  void DrawBitmap(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxBitmap& ABitmap, const TdxRectF& ADest,
                  const TdxRectF& ASource, float AOpacity) override;
  void DrawString(const TdxMatrix& ATransform, const TdxRegion& AClip, const std::u16string& AText,
                  const TdxFontData& AFont, const TdxBrushData& ABrush, const TdxRectF& ALayout,
                  const TdxStringFormatData& AFormat) override;
  TdxSizeF MeasureString(const std::u16string& AText, const TdxFontData& AFont, const TdxStringFormatData& AFormat,
                         float AMaxWidth) override;
  void DrawGlyphRun(const TdxMatrix& ATransform, const TdxRegion& AClip, const TdxGlyphRunData& ARun) override;

private:
  struct TPage {
    TdxSizeF Size;
    std::string Resources;
    std::future<std::vector<uint8_t>> Content;  // compressed
  };
  // What the page's content has set, so that only changes are written.
  struct TState {
    std::optional<TdxRegion> Clip;  // set by a saved state of its own
    std::optional<uint32_t> Fill, Stroke;  // none: not known (a pattern, or undone)
    std::optional<uint8_t> Alpha;
    std::string Line;  // the width, dash, cap and join operators last written
  };
  // An open text object: its transform and the font and size last set in it.
  struct TText {
    TdxMatrix Transform;
    std::string Font;
    float Size = 0;
  };

  void StartPage(const TdxSizeF& ASize);
  void EndPage();
  // Writes the oldest page being compressed, waiting for it.
  void WriteOldestPage();
  void WritePages();
  // Ends an open text object.
  void EndText();
  // Ends an open text object and sets the clip of a drawing, before the state it sets.
  void PrepareDrawing(const TdxRegion& AClip);
  // The transform of a drawing, in a saved state that EndDrawing restores.
  void BeginDrawing(const TdxMatrix& ATransform);
  void EndDrawing();
  bool HasClip(const TdxRegion& AClip) const;
  void SetClip(const TdxRegion& AClip);
  void SetAlpha(uint8_t AAlpha);
  void SetFillColour(uint32_t AArgb);
  void SetStrokeColour(uint32_t AArgb);
  void SetPen(const TdxPenData& APen);
  // Sets the fill of ABrush for a drawing with ATransform; false when it fills nothing.
  bool SetBrush(const TdxBrushData& ABrush, const TdxMatrix& ATransform);
  std::string PatternOf(const TdxBrushData& ABrush, const TdxMatrix& ATransform);
  // The matrix from world units under ATransform to the page's default space.
  TdxMatrix PageMatrix(const TdxMatrix& ATransform) const;
  void Resource(const std::string& AKind, const std::string& AName, int32_t AObject);
  void Put(const std::string& AText) { FContent += AText; }

  std::unique_ptr<TdxPdfWriter> FWriter;
  std::unique_ptr<TdxPdfFonts> FFonts;
  std::unique_ptr<TdxPdfImages> FImages;
  float FDpi;
  TdxSizeF FPageSize;  // the current page's
  std::deque<TPage> FPendingPages;  // ended, in order, their content still being compressed
  std::string FPageObjects;  // the references of the pages written, for the page tree
  size_t FPageCount = 0;
  std::string FContent;
  std::map<std::string, std::map<std::string, int32_t>> FResources;  // kind, name: object
  std::map<uint8_t, int32_t> FAlphaStates;
  TState FState;
  std::optional<TText> FText;
  int32_t FPagesObject = 0;
  int32_t FNextPattern = 1;
  bool FFinished = false;
};

// Prints into the PDF file AFileName, each page on its own paper; the file is written at
// EndDocument. A printer that goes without it (a print that failed) leaves the file that
// was there as it was.
std::unique_ptr<IdxPrinter> CreatePdfPrinter(const std::string& AFileName);
