#pragma once

// Our own small report layer for printing: pages of report cells holding data items
// (rectangles, glyph runs, pictures, lines), a pool of the fonts the items use, the
// paper of each page, a render canvas the items draw on, and the binary form a built
// report is stored in. Coordinates of a cell's children are relative to the cell's
// top-left corner; the report's unit is a fraction of an inch (UnitsPerInch).

#include "platform/Platform.EnumSet.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.GraphicUnit.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class TdxGPCanvas;
class TdxOfficeImage;
class TdxStream;
class TdxReportCell;
class TdxReportWriter;
class TdxReportReader;

// Colours as the printing side keeps them: 0x00BBGGRR, or None.
using TdxReportColor = uint32_t;
class TdxReportColors {
public:
  static constexpr TdxReportColor None = 0x1FFFFFFF;
  static constexpr TdxReportColor White = 0x00FFFFFF;
  static constexpr TdxReportColor Black = 0;
  // The empty colour becomes None; any other its red, green and blue.
  static TdxReportColor FromAlphaColor(uint32_t AColor);
  // None becomes the empty colour; any other an opaque colour.
  static uint32_t ToAlphaColor(TdxReportColor AColor);
};

// Items draw in two passes: backgrounds first, then the content over them.
enum class TdxReportRenderStage : uint8_t { First = 0, Second = 1 };
using TdxReportRenderStages = TdxEnumSet<TdxReportRenderStage>;

// One font of the pool: what the text items draw with.
struct TdxReportFont {
  std::u16string FamilyName;
  TdxReportColor Color = TdxReportColors::Black;
  float Size = 10;  // points
  uint8_t Style = 0;  // the model's font-style bits
  int32_t Orientation = 0;
  // The baseline below the top of the text, as a fraction of the em.
  float Ascent = 0.8f;
  // The face the glyph indices belong to; what shapes no text again at print time.
  std::string FontFile;
  bool operator==(const TdxReportFont&) const = default;
};

// One entry per distinct font; items keep indices into it.
class TdxReportFontPool {
public:
  // The index of an equal font, added when there is none.
  int32_t Add(const TdxReportFont& AFont);
  int32_t Count() const { return static_cast<int32_t>(FFonts.size()); }
  const TdxReportFont& Item(int32_t AIndex) const { return FFonts.at(static_cast<size_t>(AIndex)); }
  void Clear() {
    FFonts.clear();
    FLast = 0;
  }
  bool operator==(const TdxReportFontPool& AOther) const { return FFonts == AOther.FFonts; }

private:
  std::vector<TdxReportFont> FFonts;
  size_t FLast = 0;  // the font added or found last
};

// What items draw on, in report units relative to the origin in force.
class IdxReportRenderCanvas {
public:
  virtual ~IdxReportRenderCanvas() = default;
  virtual int32_t UnitsPerInch() const = 0;
  virtual const TdxReportFontPool& Fonts() const = 0;
  virtual void FillRect(const TdxRect& ABounds, TdxReportColor AColor) = 0;
  virtual void Polyline(const std::vector<TdxPoint>& APoints, TdxReportColor AColor, int32_t AWidth) = 0;
  // The glyphs at their advances from the bounds' left, on the font's baseline below its top;
  // AClusters holds each glyph's first code unit in AText, the characters it shows.
  virtual void ExtTextOut(const TdxRect& ABounds, const TdxReportFont& AFont, const std::vector<int32_t>& AWidths,
                          const std::vector<uint16_t>& AGlyphs, const std::u16string& AText,
                          const std::vector<int32_t>& AClusters) = 0;
  virtual void DrawPicture(TdxOfficeImage& AImage, const TdxRect& ABounds, bool ASmoothly) = 0;
  // Moves the origin and narrows the clip until the matching Restore.
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(int32_t ADX, int32_t ADY) = 0;
  // Clockwise on the page about ACentre.
  virtual void Rotate(const TdxPoint& ACentre, float AAngleInDegrees) = 0;
  virtual void IntersectClip(const TdxRect& ABounds) = 0;
};

// Report units onto a platform canvas: the canvas's world transform is prepended by the
// scale to its device pixels, and put back when the render canvas goes.
class TdxReportGraphicsCanvas final : public IdxReportRenderCanvas {
public:
  TdxReportGraphicsCanvas(TdxGPCanvas& ACanvas, const TdxReportFontPool& AFonts, int32_t AUnitsPerInch);
  ~TdxReportGraphicsCanvas() override;
  TdxReportGraphicsCanvas(const TdxReportGraphicsCanvas&) = delete;
  TdxReportGraphicsCanvas& operator=(const TdxReportGraphicsCanvas&) = delete;

  int32_t UnitsPerInch() const override { return FUnitsPerInch; }
  const TdxReportFontPool& Fonts() const override { return FFonts; }
  void FillRect(const TdxRect& ABounds, TdxReportColor AColor) override;
  void Polyline(const std::vector<TdxPoint>& APoints, TdxReportColor AColor, int32_t AWidth) override;
  void ExtTextOut(const TdxRect& ABounds, const TdxReportFont& AFont, const std::vector<int32_t>& AWidths,
                  const std::vector<uint16_t>& AGlyphs, const std::u16string& AText,
                  const std::vector<int32_t>& AClusters) override;
  void DrawPicture(TdxOfficeImage& AImage, const TdxRect& ABounds, bool ASmoothly) override;
  void Save() override;
  void Restore() override;
  void Translate(int32_t ADX, int32_t ADY) override;
  void Rotate(const TdxPoint& ACentre, float AAngleInDegrees) override;
  void IntersectClip(const TdxRect& ABounds) override;

private:
  TdxGPCanvas& FCanvas;
  const TdxReportFontPool& FFonts;
  int32_t FUnitsPerInch;
  TdxGraphicUnit FOldPageUnit;
  float FOldPageScale;
  int32_t FDepth = 0;
};

// ---- items -------------------------------------------------------------------------

// The stored form: a class name, then the class's own data.
class TAbstractdxReportItem {
public:
  virtual ~TAbstractdxReportItem() = default;
  TAbstractdxReportItem(const TAbstractdxReportItem&) = delete;
  TAbstractdxReportItem& operator=(const TAbstractdxReportItem&) = delete;

  TdxReportCell* Parent() const { return FParent; }
  const TdxRect& BoundsRect() const { return FBoundsRect; }
  void SetBoundsRect(const TdxRect& AValue) { FBoundsRect = AValue; }
  int32_t Width() const { return FBoundsRect.Width(); }
  int32_t Height() const { return FBoundsRect.Height(); }
  TdxReportColor Color() const { return FColor; }
  void SetColor(TdxReportColor AValue) { FColor = AValue; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) { FTransparent = AValue; }
  int32_t FontIndex() const { return FFontIndex; }
  void SetFontIndex(int32_t AValue) { FFontIndex = AValue; }

  // The name the stored report knows the class by.
  virtual const char* ClassName() const = 0;
  // Every coordinate := coordinate × ANumerator ÷ ADenominator (integer multiply-divide).
  virtual void ConvertCoords(int32_t ANumerator, int32_t ADenominator);
  virtual void WriteData(TdxReportWriter& AWriter) const;
  virtual void ReadData(TdxReportReader& AReader);

protected:
  explicit TAbstractdxReportItem(TdxReportCell* AParent) : FParent(AParent) {}

private:
  TdxReportCell* FParent;
  TdxRect FBoundsRect;
  TdxReportColor FColor = TdxReportColors::White;
  bool FTransparent = false;
  int32_t FFontIndex = -1;
};

// A leaf of a cell.
class TAbstractdxReportCellData : public TAbstractdxReportItem {
public:
  explicit TAbstractdxReportCellData(TdxReportCell* AParent);
  // Whether the item draws in these stages over ARect (the area being drawn, in the
  // parent's coordinates): when the stages hold either and it meets ARect.
  virtual bool IsDrawn(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages, const TdxRect& ARect) const;
  virtual void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages);
  bool TextAlignTop() const { return FTextAlignTop; }
  void SetTextAlignTop(bool AValue) { FTextAlignTop = AValue; }

private:
  bool FTextAlignTop = false;
};

// A picture stretched to the bounds.
class TdxReportCellGraphic : public TAbstractdxReportCellData {
public:
  explicit TdxReportCellGraphic(TdxReportCell* AParent);
  ~TdxReportCellGraphic() override;
  const char* ClassName() const override { return "TdxReportCellGraphic"; }
  TdxOfficeImage* Image() const { return FImage.get(); }
  void SetImage(std::unique_ptr<TdxOfficeImage> AImage);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue) { FStretch = AValue; }
  bool ImageTransparent() const { return FImageTransparent; }
  void SetImageTransparent(bool AValue) { FImageTransparent = AValue; }
  bool ImageBuffering() const { return FImageBuffering; }
  void SetImageBuffering(bool AValue) { FImageBuffering = AValue; }
  void DrawContent(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

  // Drawing stretched pictures smoothly: one switch for the whole printing system.
  static bool SmoothlyStretchImages();
  static void SetSmoothlyStretchImages(bool AValue);

private:
  std::unique_ptr<TdxOfficeImage> FImage;
  bool FStretch = false;
  bool FImageTransparent = true;
  bool FImageBuffering = false;
};

// A container of cells and data items; owns both.
class TdxReportCell : public TAbstractdxReportItem {
public:
  explicit TdxReportCell(TdxReportCell* AParent);
  ~TdxReportCell() override;
  const char* ClassName() const override { return "TdxReportCell"; }

  int32_t CellCount() const { return static_cast<int32_t>(FCells.size()); }
  TdxReportCell& Cell(int32_t AIndex) const { return *FCells.at(static_cast<size_t>(AIndex)); }
  int32_t DataItemCount() const { return static_cast<int32_t>(FDataItems.size()); }
  TAbstractdxReportCellData& DataItem(int32_t AIndex) const { return *FDataItems.at(static_cast<size_t>(AIndex)); }
  // A new child of class T; the cell owns it. Its kind is known here: no cast per child.
  template <class T>
  T& Add() {
    static_assert(std::is_base_of_v<TdxReportCell, T> || std::is_base_of_v<TAbstractdxReportCellData, T>);
    auto item = std::make_unique<T>(this);
    T& result = *item;
    if constexpr (std::is_base_of_v<TdxReportCell, T>)
      FCells.push_back(std::move(item));
    else
      FDataItems.push_back(std::move(item));
    return result;
  }
  bool ClipChildren() const { return FClipChildren; }
  void SetClipChildren(bool AValue) { FClipChildren = AValue; }
  // Moves every child by (ADX, ADY).
  void OffsetContent(int32_t ADX, int32_t ADY);

  // Background (unless transparent), the nested cells, then the data items, at the
  // cell's place in its parent's coordinates.
  void Draw(IdxReportRenderCanvas& ACanvas, TdxReportRenderStages AStages);
  virtual void DrawNestedDataItems(IdxReportRenderCanvas& ACanvas, const TdxRect& AOriginRect,
                                   TdxReportRenderStages AStages);

  void ConvertCoords(int32_t ANumerator, int32_t ADenominator) override;
  void WriteData(TdxReportWriter& AWriter) const override;
  void ReadData(TdxReportReader& AReader) override;

  void Adopt(std::unique_ptr<TAbstractdxReportItem> AItem);

private:
  std::vector<std::unique_ptr<TdxReportCell>> FCells;
  std::vector<std::unique_ptr<TAbstractdxReportCellData>> FDataItems;
  bool FClipChildren = false;
};

// ---- pages and the report ------------------------------------------------------------

enum class TdxReportOrientation : uint8_t { Portrait = 0, Landscape = 1 };

// The paper of a page, in report units.
struct TdxReportPageSettings {
  TdxSize PaperSize;
  TdxReportOrientation Orientation = TdxReportOrientation::Portrait;
  TdxRect Margins;  // left, top, right, bottom widths
  bool operator==(const TdxReportPageSettings&) const = default;
};

// The page background: a brush of a colour, or none.
struct TdxReportPageBackground {
  bool Brush = false;
  TdxReportColor Color = TdxReportColors::White;
};

class TdxReport {
public:
  explicit TdxReport(int32_t AUnitsPerInch = 300);
  ~TdxReport();

  int32_t UnitsPerInch() const { return FUnitsPerInch; }
  TdxReportCell& RootCell() const { return *FRootCell; }
  TdxReportFontPool& Fonts() { return FFonts; }
  const TdxReportFontPool& Fonts() const { return FFonts; }
  TdxReportPageBackground& PageBackground() { return FPageBackground; }
  const TdxReportPageBackground& PageBackground() const { return FPageBackground; }

  // A page's cell is the root's child of its index; its settings go with it.
  int32_t PageCount() const { return FRootCell->CellCount(); }
  TdxReportCell& Page(int32_t AIndex) const { return FRootCell->Cell(AIndex); }
  const TdxReportPageSettings& PageSettings(int32_t AIndex) const { return FPageSettings.at(static_cast<size_t>(AIndex)); }
  // A new page cell of class T under the root, stacked below the previous page.
  template <class T = TdxReportCell>
  T& AddPage(const TdxSize& ASize, const TdxReportPageSettings& ASettings) {
    T& page = FRootCell->Add<T>();
    PlacePage(page, ASize, ASettings);
    return page;
  }
  // Progress of the build in percent; none without a listener.
  std::function<void(int32_t)> OnProgress;
  void ReportProgress(int32_t APercent) const {
    if (OnProgress) OnProgress(APercent);
  }

  // Page AIndex (its background and items) onto ACanvas at the page's top-left.
  void DrawPage(int32_t AIndex, TdxGPCanvas& ACanvas) const;
  // APage, a page of this report, with AFonts for the report's fonts.
  void DrawPage(TdxReportCell& APage, const TdxReportFontPool& AFonts, TdxGPCanvas& ACanvas) const;

  // Every coordinate and the unit become ANewUnitsPerInch's.
  void ConvertUnits(int32_t ANewUnitsPerInch);
  void SaveToStream(TdxStream& AStream) const;
  // Raises EdxReportReadError for a report this reader cannot take; the report is
  // left as it was then.
  void LoadFromStream(TdxStream& AStream);

private:
  void PlacePage(TdxReportCell& APage, const TdxSize& ASize, const TdxReportPageSettings& ASettings);

  int32_t FUnitsPerInch;
  std::unique_ptr<TdxReportCell> FRootCell;
  TdxReportFontPool FFonts;
  std::vector<TdxReportPageSettings> FPageSettings;
  TdxReportPageBackground FPageBackground;
};

// ---- storage -------------------------------------------------------------------------

class EdxReportReadError : public EPlatformException {
public:
  using EPlatformException::EPlatformException;
};

// Integers as 4 bytes, little-endian; strings as their length in UTF-16 units and the units.
class TdxReportWriter {
public:
  explicit TdxReportWriter(TdxStream& AStream) : FStream(AStream) {}
  void WriteInteger(int32_t AValue);
  void WriteBoolean(bool AValue) { WriteInteger(AValue ? 1 : 0); }
  void WriteString(const std::u16string& AValue);
  void WriteBytes(const std::vector<uint8_t>& AValue);
  void WriteItem(const TAbstractdxReportItem& AItem);

private:
  TdxStream& FStream;
};

class TdxReportReader {
public:
  explicit TdxReportReader(TdxStream& AStream) : FStream(AStream) {}
  int32_t ReadInteger();
  bool ReadBoolean() { return ReadInteger() != 0; }
  std::u16string ReadString();
  std::vector<uint8_t> ReadBytes();
  // A count of items each AItemSize bytes long or more; a count the bytes left cannot
  // hold is refused before anything is sized to it.
  int32_t ReadCount(int32_t AItemSize);
  // A stored item of a registered class as a child of AParent.
  std::unique_ptr<TAbstractdxReportItem> ReadItem(TdxReportCell* AParent);
  int64_t BytesLeft() const;
  // Raises the reader error.
  [[noreturn]] static void Error(const std::u16string& AWhat);

private:
  TdxStream& FStream;
  int32_t FDepth = 0;
};

// The classes a stored report may name, with how to make each under a parent.
class TdxReportItemClasses {
public:
  using TFactory = std::unique_ptr<TAbstractdxReportItem> (*)(TdxReportCell* AParent);
  static void Register(const std::string& AName, TFactory AFactory);
  static TFactory Find(const std::string& AName);
  template <class T>
  static std::unique_ptr<TAbstractdxReportItem> Make(TdxReportCell* AParent) {
    return std::make_unique<T>(AParent);
  }
};
