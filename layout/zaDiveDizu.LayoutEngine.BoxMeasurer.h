#pragma once

// The layout's measurer: which box is measured how (text through the shaping cache
// of the base, marks from the font's metrics, objects from their size), how far a
// box may be shortened to fit a width, and the locking that lets the views take
// character bounds while the formatter measures.

#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include <mutex>

class TdxCustomDocumentModel;
struct TdxMatrix;

// What runs are handed to measure themselves into a box info.
class IdxObjectMeasurer {
public:
  virtual ~IdxObjectMeasurer() = default;
  virtual void MeasureText(TdxBoxInfo& ABoxInfo, std::u16string_view AText, const TdxFontInfo& AFontInfo) = 0;
  virtual TdxSize MeasureRectangularObject(const IdxRectangularObject& AObject) = 0;
  virtual void BeginTextMeasure() = 0;
  virtual void EndTextMeasure() = 0;
  virtual bool TryAdjustEndPositionToFit(TdxBoxInfo& ABoxInfo, std::u16string_view AText, int32_t AMaxWidth,
                                         const TdxFontInfo& AFontInfo) = 0;
};

class TdxBoxMeasurer : public TdxCustomBoxMeasurer, public IdxObjectMeasurer {
public:
  explicit TdxBoxMeasurer(TdxCustomDocumentModel* ADocumentModel);

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxCustomPieceTable* PieceTable() const { return FPieceTable; }
  // The story whose runs the next positions refer to.
  void SetPieceTable(TdxCustomPieceTable* APieceTable) { FPieceTable = APieceTable; }

  void BeginTextMeasure() override {}
  void EndTextMeasure() override {}
  using TdxCustomBoxMeasurer::MeasureText;
  void MeasureText(TdxBoxInfo& ABoxInfo, std::u16string_view AText, const TdxFontInfo& AFontInfo) override;
  // The run at the box's start measures itself: its text, or its object.
  virtual void MeasureText(TdxBoxInfo& ABoxInfo);
  // The object's size in layout units, each side at least 1.
  TdxSize MeasureRectangularObject(const IdxRectangularObject& AObject) override;
  bool TryAdjustEndPositionToFit(TdxBoxInfo&, std::u16string_view, int32_t, const TdxFontInfo&) override {
    return false;
  }
  // The run at the box's start reads its text and asks the four-argument form.
  virtual bool TryAdjustEndPositionToFit(TdxBoxInfo& ABoxInfo, int32_t AMaxWidth);

  void MeasureParagraphMark(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, &TdxFontInfo::PilcrowSignWidth); }
  void MeasureSectionMark(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, &TdxFontInfo::PilcrowSignWidth); }
  void MeasureLineBreakMark(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, &TdxFontInfo::PilcrowSignWidth); }
  void MeasurePageBreakMark(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, 1); }
  void MeasureColumnBreakMark(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, 1); }
  // Also the separator's measure.
  void MeasureSingleSpace(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, &TdxFontInfo::SpaceWidth); }
  void MeasureSpaces(TdxBoxInfo& ABoxInfo);
  // Width 0: the tab stop gives the width later.
  void MeasureTab(TdxBoxInfo& ABoxInfo) { MeasureMark(ABoxInfo, 0); }
  // "-" in the font of the character before; measured for this call only.
  TdxSize MeasureHyphen(const TdxFormatterPosition& APrevCharacterPos, const TdxBoxInfo& AHyphenBoxInfo);

  // The font of the run at APos.
  TdxFontInfo& GetFontInfo(const TdxFormatterPosition& APos) const;
  // Measurements depend on the layout unit: all are forgotten.
  void OnLayoutUnitChanged() { TextViewInfoCache().Clear(); }
  // The rectangle of each character of AText laid out from ABounds.
  virtual std::vector<TdxRect> MeasureCharactersBounds(std::u16string_view AText, const TdxFontInfo& AFontInfo,
                                                       const TdxRect& ABounds) = 0;

private:
  void MeasureMark(TdxBoxInfo& ABoxInfo, int32_t AWidth);
  void MeasureMark(TdxBoxInfo& ABoxInfo, int32_t (TdxFontInfo::*AWidth)() const);

  TdxCustomDocumentModel* FDocumentModel;
  TdxCustomPieceTable* FPieceTable;
};

// The measurer's story is switched for the time of one call. The main text's formatter
// measures with the story the measurer holds, so a switch that outlived its call would
// measure the main text's boxes against another story's runs.
class TdxMeasurerPieceTableScope {
public:
  TdxMeasurerPieceTableScope(TdxBoxMeasurer& AMeasurer, TdxCustomPieceTable* APieceTable)
      : FMeasurer(AMeasurer), FSaved(AMeasurer.PieceTable()) {
    FMeasurer.SetPieceTable(APieceTable);
  }
  ~TdxMeasurerPieceTableScope() { FMeasurer.SetPieceTable(FSaved); }
  TdxMeasurerPieceTableScope(const TdxMeasurerPieceTableScope&) = delete;
  TdxMeasurerPieceTableScope& operator=(const TdxMeasurerPieceTableScope&) = delete;

private:
  TdxBoxMeasurer& FMeasurer;
  TdxCustomPieceTable* FSaved;
};

// The measuring canvas: a font context per use and the lock that lets another thread
// take character bounds while the formatter measures.
class TdxMeasureGraphics {
public:
  std::mutex& Lock() { return FLock; }
  TdxFontDC& GetHDC() { return FDC; }
  void ReleaseHDC(TdxFontDC&) {}

private:
  std::mutex FLock;
  TdxFontDC FDC;
};

class TdxGdiBoxMeasurer : public TdxBoxMeasurer {
public:
  TdxGdiBoxMeasurer(TdxCustomDocumentModel* ADocumentModel, TdxMeasureGraphics& AGraphics)
      : TdxBoxMeasurer(ADocumentModel), FGraphics(AGraphics) {}

  using TdxBoxMeasurer::TryAdjustEndPositionToFit;
  // Under the canvas lock, on a context of its own: safe beside a formatting thread.
  std::vector<TdxRect> MeasureCharactersBounds(std::u16string_view AText, const TdxFontInfo& AFontInfo,
                                               const TdxRect& ABounds) override;
  bool TryAdjustEndPositionToFit(TdxBoxInfo& ABoxInfo, std::u16string_view AText, int32_t AMaxWidth,
                                 const TdxFontInfo& AFontInfo) override;
  int32_t SnapToPixels(int32_t AValue, float ADpi) const;

protected:
  virtual TdxFontDC& GetHdc() { return FMeasureDC; }
  virtual void ReleaseHdc(TdxFontDC&) {}
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(TdxFontDC& ADC, std::u16string_view AText,
                                                      const TdxFontInfo& AFontInfo) override {
    return CreateTextViewInfoCore(ADC, AText, AFontInfo);
  }
  std::unique_ptr<TdxTextViewInfo> CreateTextViewInfo(std::u16string_view AText, const TdxFontInfo& AFontInfo) override;
  TdxMeasureGraphics& Graphics() const { return FGraphics; }

private:
  TdxMeasureGraphics& FGraphics;
  // The formatter's own context: the views' bounds queries never touch it.
  TdxFontDC FMeasureDC;
};

// Holds one context of the canvas for its whole life instead of asking per measurement.
class TdxGdiBoxMeasurerLockHdc : public TdxGdiBoxMeasurer {
public:
  TdxGdiBoxMeasurerLockHdc(TdxCustomDocumentModel* ADocumentModel, TdxMeasureGraphics& AHdcGraphics,
                           TdxMeasureGraphics& AGraphics)
      : TdxGdiBoxMeasurer(ADocumentModel, AGraphics), FHdcGraphics(AHdcGraphics), FHdc(&AHdcGraphics.GetHDC()) {}
  ~TdxGdiBoxMeasurerLockHdc() override { ReleaseCachedHdc(); }
  bool HoldsHdc() const { return FHdc != nullptr; }

protected:
  TdxFontDC& GetHdc() override { return FHdc ? *FHdc : TdxGdiBoxMeasurer::GetHdc(); }
  void ReleaseHdc(TdxFontDC& AHdc) override {
    if (!FHdc) TdxGdiBoxMeasurer::ReleaseHdc(AHdc);
  }

private:
  void ReleaseCachedHdc() {
    if (!FHdc) return;
    FHdcGraphics.ReleaseHDC(*FHdc);
    FHdc = nullptr;
  }

  TdxMeasureGraphics& FHdcGraphics;
  TdxFontDC* FHdc;
};

// Bounding rectangles of rotated objects.
class TdxRectangleUtils {
public:
  // Empty for no points.
  static TdxRect BoundingRectangle(std::span<const TdxPoint> APoints);
  static TdxRect BoundingRectangle(const TdxRect& ABounds, const TdxMatrix& ATransform);
};
