#pragma once

// The leaves of the layout tree: boxes over formatter positions of a story, the
// reference-counting box lists with their binary searches, the small boxes a row
// carries beside its boxes, the comparables of the searches, and the interfaces
// that painters, hit testing and measuring reach boxes through.

#include "foundation/zaDiveDizu.Utils.AutoColor.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Geometry.h"
#include "platform/Platform.SpellingError.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

class TdxCornerViewInfoBase;
class TdxTableBorderViewInfoBase;
class TdxTableCellViewInfo;
class TdxTableRowViewInfoBase;
class TdxTableCellVerticalAnchor;
class TdxBookmarkBase;
class TdxCustomDocumentInterval;
class TdxFontInfo;
class TdxLineNumberCommonRun;
class TdxFloatingObjectAnchorRun;
class TdxBoxBase;
class TdxBox;
class TdxTextBox;
class TdxSpecialTextBox;
class TdxHyphenBox;
class TdxLayoutDependentTextBox;
class TdxCharacterBox;
class TdxSpaceBoxa;
class TdxSingleSpaceBox;
class TdxLineBreakBox;
class TdxParagraphMarkBox;
class TdxSeparatorBox;
class TdxTabSpaceBox;
class TdxInlinePictureBox;
class TdxSectionMarkBox;
class TdxPageBreakBox;
class TdxColumnBreakBox;
class TdxNumberingListBox;
class TdxLineNumberBox;
class TdxFloatingObjectBox;
class TdxParagraphFrameBox;
class TdxUnderlineBox;
class TdxErrorBox;
class TdxBookmarkStartBox;
class TdxBookmarkEndBox;
class TdxCustomMarkBox;
class TdxSimpleRow;
class TdxRow;
class TdxColumn;
class TdxPageArea;
class TdxPage;
class TdxBoxHitTestCustomManager;
class TdxCustomBoxCollection;
class TdxBoxMeasurer;

// How deep a layout position is resolved, and the level a box belongs to.
enum class TdxDocumentLayoutDetailsLevel : int8_t {
  None = -1,
  Page = 0,
  PageArea = 1,
  Column = 2,
  TableRow = 3,
  TableCell = 4,
  Row = 5,
  Box = 6,
  Character = 7
};

// The levels a hit test must hit exactly (one bit each); a clear bit means nearest.
enum class TdxHitTestAccuracy : uint32_t {
  ExactPage = 1,
  ExactPageArea = 2,
  ExactColumn = 4,
  ExactRow = 8,
  ExactBox = 16,
  ExactCharacter = 32,
  ExactTableRow = 64,
  ExactTableCell = 128
};

// ---- interfaces -------------------------------------------------------------

// What the painters and the detail-row builder implement: one operation per kind.
class IdxSimpleDocumentLayoutExporter {
public:
  virtual ~IdxSimpleDocumentLayoutExporter() = default;
  virtual void ExportSimpleRow(TdxSimpleRow& ARow) = 0;
  virtual void ExportTextBox(TdxTextBox& ABox) = 0;
  virtual void ExportSpecialTextBox(TdxSpecialTextBox& ABox) = 0;
  virtual void ExportHyphenBox(TdxHyphenBox& ABox) = 0;
  virtual void ExportInlinePictureBox(TdxInlinePictureBox& ABox) = 0;
  virtual void ExportSpaceBox(TdxBox& ABox) = 0;
  virtual void ExportLineBreakBox(TdxLineBreakBox& ABox) = 0;
  virtual void ExportParagraphMarkBox(TdxParagraphMarkBox& ABox) = 0;
  virtual void ExportUnderlineBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) = 0;
  virtual void ExportStrikeoutBox(TdxSimpleRow& ARow, TdxUnderlineBox& ABox) = 0;
  virtual void ExportErrorBox(TdxErrorBox& ABox) = 0;
  virtual void ExportSeparatorBox(TdxSeparatorBox& ABox) = 0;
};

class IdxDocumentLayoutExporter : public virtual IdxSimpleDocumentLayoutExporter {
public:
  virtual void ExportPage(TdxPage& APage) = 0;
  virtual void ExportPageArea(TdxPageArea& AArea) = 0;
  virtual void ExportColumn(TdxColumn& AColumn) = 0;
  virtual void ExportRow(TdxRow& ARow) = 0;
  virtual void ExportLayoutDependentTextBox(TdxLayoutDependentTextBox& ABox) = 0;
  virtual void ExportTabSpaceBox(TdxTabSpaceBox& ABox) = 0;
  virtual void ExportNumberingListBox(TdxNumberingListBox& ABox) = 0;
  virtual void ExportPageBreakBox(TdxPageBreakBox& ABox) = 0;
  virtual void ExportColumnBreakBox(TdxColumnBreakBox& ABox) = 0;
  virtual void ExportSectionMarkBox(TdxSectionMarkBox& ABox) = 0;
  virtual void ExportLineNumberBox(TdxLineNumberBox& ABox) = 0;
  virtual void ExportBookmarkStartBox(TdxBookmarkStartBox& ABox) = 0;
  virtual void ExportBookmarkEndBox(TdxBookmarkEndBox& ABox) = 0;
  virtual void ExportCustomMarkBox(TdxCustomMarkBox& ABox) = 0;
  virtual void ExportFloatingObjectBox(TdxFloatingObjectBox& ABox) = 0;
  virtual void ExportParagraphFrameBox(TdxParagraphFrameBox& ABox) = 0;
  // AX, AY: where the borders meet, in layout units.
  virtual void ExportTableBorderCorner(TdxCornerViewInfoBase& ACorner, int32_t AX, int32_t AY) = 0;
  virtual void ExportTableBorder(TdxTableBorderViewInfoBase& ABorder, const TdxRect& ABounds) = 0;
  virtual void ExportTableCell(TdxTableCellViewInfo& ACell) = 0;
  virtual void ExportTableRow(TdxTableRowViewInfoBase& ARow) = 0;
  // Lets the painter skip what lies outside the area it paints.
  virtual bool IsAnchorVisible(const TdxTableCellVerticalAnchor& AAnchor) = 0;
  virtual bool IsTableRowVisible(const TdxTableRowViewInfoBase& ARow) = 0;
};

// The extended exporter of AExporter; the interface-cast error when it offers none.
IdxDocumentLayoutExporter& QueryDocumentLayoutExporter(IdxSimpleDocumentLayoutExporter& AExporter);

using TdxHitTestManagerPtr = std::unique_ptr<TdxBoxHitTestCustomManager>;

// Hit testing hands out one manager per box kind.
class IdxBoxHitTestCustomCalculator {
public:
  virtual ~IdxBoxHitTestCustomCalculator() = default;
  virtual TdxHitTestManagerPtr CreateCharacterBoxHitTestManager(TdxCharacterBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateHyphenBoxHitTestManager(TdxHyphenBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateRowHitTestManager(TdxSimpleRow& ARow) = 0;
  virtual TdxHitTestManagerPtr CreateTextBoxHitTestManager(TdxTextBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateInlinePictureBoxHitTestManager(TdxInlinePictureBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateSeparatorMarkBoxHitTestManager(TdxSeparatorBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateSpaceBoxHitTestManager(TdxBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateLineBreakBoxHitTestManager(TdxLineBreakBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateParagraphMarkBoxHitTestManager(TdxParagraphMarkBox& ABox) = 0;
};

class IdxBoxHitTestCalculator : public virtual IdxBoxHitTestCustomCalculator {
public:
  virtual TdxHitTestManagerPtr CreatePageHitTestManager(TdxPage& APage) = 0;
  virtual TdxHitTestManagerPtr CreatePageAreaHitTestManager(TdxPageArea& AArea) = 0;
  virtual TdxHitTestManagerPtr CreateColumnHitTestManager(TdxColumn& AColumn) = 0;
  virtual TdxHitTestManagerPtr CreateNumberingListBoxHitTestManager(TdxNumberingListBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreatePageBreakBoxHitTestManager(TdxPageBreakBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateColumnBreakBoxHitTestManager(TdxColumnBreakBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateSectionMarkBoxHitTestManager(TdxSectionMarkBox& ABox) = 0;
  virtual TdxHitTestManagerPtr CreateTabSpaceBoxHitTestManager(TdxTabSpaceBox& ABox) = 0;
};

// The extended calculator of ACalculator; the interface-cast error when it offers none.
IdxBoxHitTestCalculator& QueryBoxHitTestCalculator(IdxBoxHitTestCustomCalculator& ACalculator);

// Hands out the measurer the layout measures with.
class IdxBoxMeasurerProvider {
public:
  virtual ~IdxBoxMeasurerProvider() = default;
  virtual TdxBoxMeasurer& GetMeasurer() = 0;
};

// The base of what hit testing makes for a box; the hit tester derives its managers from it.
class TdxBoxHitTestCustomManager {
public:
  virtual ~TdxBoxHitTestCustomManager() = default;
};

// ---- box information ----------------------------------------------------------

// What the character formatter fills while it cuts a paragraph, and the measurer measures.
class TdxBoxInfo {
public:
  TdxBoxInfo() = default;
  TdxBoxInfo(const TdxFormatterPosition& AStartPos, const TdxFormatterPosition& AEndPos)
      : FStartPos(AStartPos), FEndPos(AEndPos) {}
  virtual ~TdxBoxInfo() = default;

  virtual bool GetForceUpdateCurrentRowHeight() const { return false; }
  // The font of the run at the start position.
  virtual TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const;
  TdxRunBase* GetRun(const TdxCustomPieceTable& APieceTable) const;

  TdxParagraphIteratorResult IteratorResult() const { return FIteratorResult; }
  void SetIteratorResult(TdxParagraphIteratorResult AValue) { FIteratorResult = AValue; }
  const TdxFormatterPosition& StartPos() const { return FStartPos; }
  void SetStartPos(const TdxFormatterPosition& AValue) { FStartPos = AValue; }
  const TdxFormatterPosition& EndPos() const { return FEndPos; }
  void SetEndPos(const TdxFormatterPosition& AValue) { FEndPos = AValue; }
  const TdxSize& Size() const { return FSize; }
  void SetSize(const TdxSize& AValue) { FSize = AValue; }
  TdxBoxBase* Box() const { return FBox; }
  void SetBox(TdxBoxBase* AValue) { FBox = AValue; }

private:
  TdxParagraphIteratorResult FIteratorResult = TdxParagraphIteratorResult::Success;
  TdxFormatterPosition FStartPos;
  TdxFormatterPosition FEndPos;
  TdxSize FSize;
  TdxBoxBase* FBox = nullptr;
};

// The info of a list number: it takes its font from its box and resizes the row.
class TdxNumberingListBoxInfo : public TdxBoxInfo {
public:
  using TdxBoxInfo::TdxBoxInfo;
  bool GetForceUpdateCurrentRowHeight() const override { return true; }
  TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const override;
};

// ---- box bases ----------------------------------------------------------------

// A rectangle in layout units standing for a piece of the document.
class TdxBoxBase : public TdxReferencedObject {
public:
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

  virtual TdxRect GetActualSizeBounds() const { return FBounds; }
  virtual TdxDocumentLayoutDetailsLevel GetDetailsLevel() const = 0;
  virtual TdxFormatterPosition GetEndPos() const = 0;
  virtual TdxHitTestAccuracy GetHitTestAccuracy() const = 0;
  virtual TdxFormatterPosition GetStartPos() const = 0;
  virtual void SetEndPos(const TdxFormatterPosition& AValue) = 0;
  virtual void SetStartPos(const TdxFormatterPosition& AValue) = 0;
  virtual TdxFormatterPosition GetFirstFormatterPosition() const = 0;
  virtual TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const = 0;
  virtual TdxFormatterPosition GetLastFormatterPosition() const = 0;
  virtual TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const = 0;
  virtual void MoveVertically(int32_t ADeltaY);
  // The run's font from the document model's current font cache.
  virtual TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const;
  virtual TdxRunBase* GetRun(const TdxCustomPieceTable& APieceTable) const = 0;
  virtual bool IsLineBreak() const = 0;
  // Blank space at a row's end: the search for the last non-space box skips it.
  virtual bool IsSpaceBox() const = 0;
  virtual bool IsNotWhiteSpaceBox() const = 0;
  virtual bool IsVisible() const = 0;
  virtual bool IsInlinePicture() const { return false; }
  virtual bool IsHyperlinkSupported() const { return true; }

protected:
  TdxRect FBounds;
};

// A leaf of the layout tree.
class TdxBox : public TdxBoxBase {
public:
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Box; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactBox; }
  bool IsSpaceBox() const override { return false; }

  virtual bool GetHasSpaceBox() const { return false; }
  virtual int32_t GetMinWidth() const { return 0; }
  virtual void SetMinWidth(int32_t) {}
  // The width the box was measured with: a justified row widens the bounds of its spaces.
  int32_t MeasuredWidth() const { return GetHasSpaceBox() && GetMinWidth() > 0 ? GetMinWidth() : Bounds().Width(); }
  virtual bool IsColumnBreakBox() const { return false; }
  virtual bool IsPageBreakBox() const { return false; }
  virtual bool IsSectionMarkBox() const { return false; }
  virtual bool IsTabSpaceBox() const { return false; }
  // A new empty box of the same kind; the abstract-method error for kinds that make none.
  virtual TdxReference<TdxBox> CreateBox() const;
  virtual void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) = 0;
  virtual TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) = 0;
  virtual std::u16string GetText(const TdxCustomPieceTable& ATable) const = 0;
  virtual void OffsetRunIndices(int32_t ADelta) = 0;
  virtual int32_t CalcDescent(const TdxCustomPieceTable& APieceTable) const;
  virtual int32_t CalcAscentAndFree(const TdxCustomPieceTable& APieceTable) const;
  virtual int32_t CalcBaseDescent(const TdxCustomPieceTable& APieceTable) const;
  virtual int32_t CalcBaseAscentAndFree(const TdxCustomPieceTable& APieceTable) const;
  // The model position of APos: the run lengths of the paragraph up to APos's run are summed.
  virtual TdxDocumentModelPosition GetDocumentPosition(const TdxCustomPieceTable& APieceTable,
                                                       const TdxFormatterPosition& APos) const;
  virtual TdxAlphaColor GetUnderlineColorCore(const TdxCustomPieceTable& APieceTable) const;
  virtual TdxAlphaColor GetStrikeoutColorCore(const TdxCustomPieceTable& APieceTable) const;
  virtual TzaDiveDizuUnderlineType GetFontUnderlineType(const TdxCustomPieceTable& APieceTable) const;
  virtual TzaDiveDizuStrikeoutType GetFontStrikeoutType(const TdxCustomPieceTable& APieceTable) const;
  // The automatic colour resolved against the run's back colour, or ABackColor (the
  // page or cell behind) when the run has none.
  virtual TdxAlphaColor GetActualForeColor(const TdxCustomPieceTable& APieceTable, const TdxTextColors& ATextColors,
                                           TdxAlphaColor ABackColor) const;
  // The line's own colour, else the text's.
  virtual TdxAlphaColor GetActualUnderlineColor(const TdxCustomPieceTable& APieceTable,
                                                const TdxTextColors& ATextColors, TdxAlphaColor ABackColor) const;
  virtual TdxAlphaColor GetActualStrikeoutColor(const TdxCustomPieceTable& APieceTable,
                                                const TdxTextColors& ATextColors, TdxAlphaColor ABackColor) const;
  virtual bool UseAscentAndDescentFromFontInfo() const { return true; }
};

// Rows, columns, areas and pages: their positions come from their children.
class TdxNoPositionBox : public TdxBox {
public:
  TdxFormatterPosition GetStartPos() const override { return FPos; }
  TdxFormatterPosition GetEndPos() const override { return FPos; }
  void SetStartPos(const TdxFormatterPosition&) override {}
  void SetEndPos(const TdxFormatterPosition&) override {}
  void OffsetRunIndices(int32_t) override {}

private:
  static const TdxFormatterPosition FPos;
};

// A box of one character.
class TdxSinglePositionBox : public TdxBox {
public:
  TdxFormatterPosition GetStartPos() const override { return FPos; }
  TdxFormatterPosition GetEndPos() const override { return FPos; }
  void SetStartPos(const TdxFormatterPosition& AValue) override { FPos = AValue; }
  void SetEndPos(const TdxFormatterPosition& AValue) override { FPos = AValue; }
  TdxFormatterPosition GetFirstFormatterPosition() const override { return FPos; }
  TdxFormatterPosition GetLastFormatterPosition() const override { return FPos; }
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxRunBase* GetRun(const TdxCustomPieceTable& APieceTable) const override;
  std::u16string GetText(const TdxCustomPieceTable& ATable) const override;
  void OffsetRunIndices(int32_t ADelta) override { FPos.OffsetRunIndex(ADelta); }

protected:
  TdxFormatterPosition FPos;
};

// A box of characters of one run, both ends included.
class TdxMultiPositionBox : public TdxBox {
public:
  TdxFormatterPosition GetStartPos() const override { return FStartPos; }
  TdxFormatterPosition GetEndPos() const override { return FEndPos; }
  void SetStartPos(const TdxFormatterPosition& AValue) override { FStartPos = AValue; }
  void SetEndPos(const TdxFormatterPosition& AValue) override { FEndPos = AValue; }
  TdxFormatterPosition GetFirstFormatterPosition() const override { return FStartPos; }
  TdxFormatterPosition GetLastFormatterPosition() const override { return FEndPos; }
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxRunBase* GetRun(const TdxCustomPieceTable& APieceTable) const override;
  std::u16string GetText(const TdxCustomPieceTable& ATable) const override;
  void OffsetRunIndices(int32_t ADelta) override {
    FStartPos.OffsetRunIndex(ADelta);
    FEndPos.OffsetRunIndex(ADelta);
  }

protected:
  TdxFormatterPosition FEndPos;
  TdxFormatterPosition FStartPos;
};

// The answers of a kind, fixed once: IsLineBreak, IsSpaceBox, IsNotWhiteSpaceBox, IsVisible.
template <class TBase, bool ALineBreak, bool ASpace, bool ANotWhiteSpace, bool AVisible>
class TdxBoxAnswers : public TBase {
public:
  bool IsLineBreak() const override { return ALineBreak; }
  bool IsSpaceBox() const override { return ASpace; }
  bool IsNotWhiteSpaceBox() const override { return ANotWhiteSpace; }
  bool IsVisible() const override { return AVisible; }
};

// Shown as a mark when formatting marks are displayed; drawn in the default font when
// the run's font cannot draw the mark.
class TdxSingleCharacterMarkBox : public TdxSinglePositionBox {
public:
  TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const override;
  virtual char16_t GetMarkCharacter() const = 0;
};

class TdxCharacterMarkBox : public TdxMultiPositionBox {
public:
  TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const override;
  bool IsVisible() const override { return true; }
  virtual char16_t GetMarkCharacter() const = 0;
  const TdxRect& TightBounds() const { return FTightBounds; }
  void SetTightBounds(const TdxRect& AValue) { FTightBounds = AValue; }

protected:
  TdxRect FTightBounds;
};

// The marks painted for invisible characters.
namespace TdxMarkCharacters {
constexpr char16_t LineBreak = u'\u2190';
constexpr char16_t ParagraphMark = u'\u00B6';
constexpr char16_t Space = u'\u00B7';
constexpr char16_t Separator = u'|';
constexpr char16_t Tab = u'\u2192';
}  // namespace TdxMarkCharacters

// ---- leaf kinds -----------------------------------------------------------------

class TdxTextBox : public TdxBoxAnswers<TdxMultiPositionBox, false, false, true, true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportTextBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateTextBoxHitTestManager(*this);
  }
};

// Cut from a special text run; rows list such boxes apart.
class TdxSpecialTextBox : public TdxTextBox {
public:
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportSpecialTextBox(*this); }
};

// The hyphen added at a hyphenation break.
class TdxHyphenBox : public TdxTextBox {
public:
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportHyphenBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateHyphenBoxHitTestManager(*this);
  }
  std::u16string GetText(const TdxCustomPieceTable&) const override { return u"-"; }
};

// Text known only after layout, such as a page number.
class TdxLayoutDependentTextBox : public TdxTextBox {
public:
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  std::u16string GetText(const TdxCustomPieceTable&) const override { return FCalculatedText; }
  const std::u16string& CalculatedText() const { return FCalculatedText; }
  void SetCalculatedText(const std::u16string& AValue) { FCalculatedText = AValue; }

private:
  std::u16string FCalculatedText;
};

// One character of a detail row.
class TdxCharacterBox : public TdxBoxAnswers<TdxMultiPositionBox, false, false, true, true> {
public:
  TdxDocumentLayoutDetailsLevel GetDetailsLevel() const override { return TdxDocumentLayoutDetailsLevel::Character; }
  TdxHitTestAccuracy GetHitTestAccuracy() const override { return TdxHitTestAccuracy::ExactCharacter; }
  TdxReference<TdxBox> CreateBox() const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter&) override {}
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateCharacterBoxHitTestManager(*this);
  }
  void MoveVertically(int32_t ADeltaY) override;
  // A copy with the same tight bounds, positions and bounds.
  TdxReference<TdxCharacterBox> Clone() const;
  const TdxRect& TightBounds() const { return FTightBounds; }
  void SetTightBounds(const TdxRect& AValue) { FTightBounds = AValue; }

private:
  TdxRect FTightBounds;
};

// A stretch of spaces.
class TdxSpaceBoxa : public TdxBoxAnswers<TdxCharacterMarkBox, false, true, false, false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool GetHasSpaceBox() const override { return true; }
  int32_t GetMinWidth() const override { return FMinWidth; }
  void SetMinWidth(int32_t AValue) override { FMinWidth = AValue; }
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::Space; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportSpaceBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateSpaceBoxHitTestManager(*this);
  }
  void MoveVertically(int32_t ADeltaY) override;

private:
  int32_t FMinWidth = 0;
};

// One space.
class TdxSingleSpaceBox : public TdxBoxAnswers<TdxSingleCharacterMarkBox, false, true, false, false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool GetHasSpaceBox() const override { return true; }
  int32_t GetMinWidth() const override { return FMinWidth; }
  void SetMinWidth(int32_t AValue) override { FMinWidth = AValue; }
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::Space; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportSpaceBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateSpaceBoxHitTestManager(*this);
  }

private:
  int32_t FMinWidth = 0;
};

class TdxLineBreakBox : public TdxBoxAnswers<TdxSingleCharacterMarkBox, true, true, true, false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::LineBreak; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportLineBreakBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateLineBreakBoxHitTestManager(*this);
  }
};

class TdxParagraphMarkBox : public TdxBoxAnswers<TdxSingleCharacterMarkBox, true, true, true, false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::ParagraphMark; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportParagraphMarkBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateParagraphMarkBoxHitTestManager(*this);
  }
};

class TdxSeparatorBox : public TdxBoxAnswers<TdxSingleCharacterMarkBox, false, false, false, false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::Separator; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportSeparatorBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateSeparatorMarkBoxHitTestManager(*this);
  }
};

class TdxTabSpaceBox : public TdxBoxAnswers<TdxSingleCharacterMarkBox, false, false, false, true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool IsTabSpaceBox() const override { return true; }
  char16_t GetMarkCharacter() const override { return TdxMarkCharacters::Tab; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  // -1 until the leader is computed.
  int32_t LeaderCount() const { return FLeaderCount; }
  void SetLeaderCount(int32_t AValue) { FLeaderCount = AValue; }
  const TdxTabInfo& TabInfo() const { return FTabInfo; }
  void SetTabInfo(const TdxTabInfo& AValue) { FTabInfo = AValue; }

private:
  int32_t FLeaderCount = -1;
  TdxTabInfo FTabInfo{0};
};

class TdxInlinePictureBox : public TdxBoxAnswers<TdxSinglePositionBox, false, false, true, true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool IsInlinePicture() const override { return true; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override { AExporter.ExportInlinePictureBox(*this); }
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override {
    return ACalculator.CreateInlinePictureBoxHitTestManager(*this);
  }
  // The picture stands on the baseline: all of it is ascent.
  int32_t CalcDescent(const TdxCustomPieceTable&) const override { return 0; }
  int32_t CalcAscentAndFree(const TdxCustomPieceTable&) const override { return FBounds.Height(); }
  int32_t CalcBaseDescent(const TdxCustomPieceTable&) const override { return 0; }
  int32_t CalcBaseAscentAndFree(const TdxCustomPieceTable&) const override { return FBounds.Height(); }
};

// The break kinds: the text of the whole mark run.
template <bool ASpace>
class TdxBreakMarkBox : public TdxBoxAnswers<TdxMultiPositionBox, true, ASpace, true, false> {};

class TdxSectionMarkBox : public TdxBreakMarkBox<false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool IsSectionMarkBox() const override { return true; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
};

// A trailing page break counts as blank space at a row's end.
class TdxPageBreakBox : public TdxBreakMarkBox<true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool IsPageBreakBox() const override { return true; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
};

class TdxColumnBreakBox : public TdxBreakMarkBox<false> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  bool IsColumnBreakBox() const override { return true; }
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
};

// The number or bullet of a list paragraph. Its positions are borrowed from the
// paragraph's first box, so asking for them is an internal error.
class TdxNumberingListBox : public TdxBoxAnswers<TdxMultiPositionBox, false, false, true, true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  TdxFormatterPosition GetFirstFormatterPosition() const override;
  TdxDocumentModelPosition GetFirstPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxFormatterPosition GetLastFormatterPosition() const override;
  TdxDocumentModelPosition GetLastPosition(const TdxCustomPieceTable& APieceTable) const override;
  TdxDocumentModelPosition GetDocumentPosition(const TdxCustomPieceTable& APieceTable,
                                               const TdxFormatterPosition& APos) const override;
  bool IsHyperlinkSupported() const override { return false; }
  // The number looks as the paragraph's numeration properties say, not as its run.
  TdxFontInfo& GetFontInfo(const TdxCustomPieceTable& APieceTable) const override;
  TdxAlphaColor GetUnderlineColorCore(const TdxCustomPieceTable& APieceTable) const override;
  TdxAlphaColor GetStrikeoutColorCore(const TdxCustomPieceTable& APieceTable) const override;
  TzaDiveDizuUnderlineType GetFontUnderlineType(const TdxCustomPieceTable& APieceTable) const override;
  TzaDiveDizuStrikeoutType GetFontStrikeoutType(const TdxCustomPieceTable& APieceTable) const override;
  // Only ABackColor counts as the background; the run's back colour is not the number's.
  TdxAlphaColor GetActualForeColor(const TdxCustomPieceTable& APieceTable, const TdxTextColors& ATextColors,
                                   TdxAlphaColor ABackColor) const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator& ACalculator) override;
  std::u16string GetText(const TdxCustomPieceTable&) const override { return FNumberingListText; }
  const TdxRect& InitialBounds() const { return FInitialBounds; }
  void SetInitialBounds(const TdxRect& AValue) { FInitialBounds = AValue; }
  const std::u16string& NumberingListText() const { return FNumberingListText; }
  void SetNumberingListText(const std::u16string& AValue) { FNumberingListText = AValue; }

private:
  TdxRect FInitialBounds;
  std::u16string FNumberingListText;
};

class TdxNumberingListBoxWithSeparator : public TdxNumberingListBox {
public:
  TdxReference<TdxBox> CreateBox() const override;
  void OffsetRunIndices(int32_t ADelta) override;
  TdxBox* SeparatorBox() const { return FSeparatorBox.Get(); }
  void SetSeparatorBox(TdxBox* AValue);

private:
  TdxReference<TdxBox> FSeparatorBox;
};

// A line number beside a row; its positions are all zeros and its run its own.
class TdxLineNumberBox : public TdxBoxAnswers<TdxMultiPositionBox, false, false, true, true> {
public:
  TdxLineNumberBox(TdxLineNumberCommonRun* ARun, const std::u16string& AText, TdxRow* ARow)
      : FRow(ARow), FRun(ARun), FText(AText) {}
  // Not implemented: line numbers are made from their run only.
  TdxReference<TdxBox> CreateBox() const override;
  TdxRunBase* GetRun(const TdxCustomPieceTable&) const override;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) override;
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator&) override { return nullptr; }
  std::u16string GetText(const TdxCustomPieceTable&) const override { return FText; }
  TdxRow* Row() const { return FRow; }

private:
  TdxRow* FRow;
  TdxLineNumberCommonRun* FRun;
  std::u16string FText;
};

// The anchor character of a floating object inside a row.
class TdxFloatingObjectAnchorBox : public TdxBoxAnswers<TdxSinglePositionBox, false, false, true, true> {
public:
  TdxReference<TdxBox> CreateBox() const override;
  TdxRect GetActualSizeBounds() const override { return FActualSizeBounds; }
  void ExportTo(IdxSimpleDocumentLayoutExporter&) override {}
  TdxHitTestManagerPtr CreateHitTestManager(IdxBoxHitTestCustomCalculator&) override { return nullptr; }
  int32_t CalcDescent(const TdxCustomPieceTable&) const override { return 0; }
  int32_t CalcAscentAndFree(const TdxCustomPieceTable&) const override { return FBounds.Height(); }
  int32_t CalcBaseDescent(const TdxCustomPieceTable&) const override { return 0; }
  int32_t CalcBaseAscentAndFree(const TdxCustomPieceTable&) const override { return FBounds.Height(); }

  // The anchor run, taken from the position on first use.
  TdxFloatingObjectAnchorRun* GetFloatingObjectRun(const TdxCustomPieceTable& APieceTable);
  void SetFloatingObjectRun(TdxFloatingObjectAnchorRun* AValue) { FAnchorRun = AValue; }
  TdxFloatingObjectBox* FloatingObjectBox() const;
  void SetFloatingObjectBox(TdxFloatingObjectBox* AValue);
  void SetActualSizeBounds(const TdxRect& AValue) { FActualSizeBounds = AValue; }
  const TdxRect& ActualBounds() const { return FActualBounds; }
  void SetActualBounds(const TdxRect& AValue) { FActualBounds = AValue; }
  const TdxRect& ShapeBounds() const { return FShapeBounds; }
  void SetShapeBounds(const TdxRect& AValue) { FShapeBounds = AValue; }
  const TdxRect& ContentBounds() const { return FContentBounds; }
  void SetContentBounds(const TdxRect& AValue) { FContentBounds = AValue; }
  // Grows every rectangle downwards, keeping its top-left corner.
  void IncreaseHeight(int32_t ADelta);

private:
  TdxRect FActualBounds;
  TdxRect FShapeBounds;
  TdxRect FContentBounds;
  TdxRect FActualSizeBounds;
  TdxFloatingObjectAnchorRun* FAnchorRun = nullptr;
  TdxReference<TdxBoxBase> FFloatingObjectBox;
};

// ---- lists ------------------------------------------------------------------------

// A list that holds one reference per item: adding takes one, deleting drops it,
// and the item is freed when no other list still refers to it.
template <class T>
class TdxReferenceList {
public:
  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  int32_t Capacity() const { return static_cast<int32_t>(FItems.capacity()); }
  bool IsEmpty() const { return FItems.empty(); }
  T* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].Get(); }
  T* First() const { return FItems.empty() ? nullptr : FItems.front().Get(); }
  T* Last() const { return FItems.empty() ? nullptr : FItems.back().Get(); }

  T* Add(T* AItem) {
    Grow();
    FItems.emplace_back(AItem);
    return AItem;
  }
  // Hands a new item to the list.
  template <class U>
  U* Add(std::unique_ptr<U> AItem) {
    U* item = AItem.release();
    Add(static_cast<T*>(item));
    return item;
  }
  void Insert(int32_t AIndex, T* AItem) {
    Grow();
    FItems.emplace(FItems.begin() + AIndex, AItem);
  }
  void Delete(int32_t AIndex) { FItems.erase(FItems.begin() + AIndex); }
  // Puts AItems in place of ACount items from AIndex, moving the items behind only
  // when the counts differ.
  void Replace(int32_t AIndex, int32_t ACount, std::vector<TdxReference<T>> AItems) {
    const size_t common = std::min(static_cast<size_t>(ACount), AItems.size());
    const auto at = FItems.begin() + AIndex;
    std::move(AItems.begin(), AItems.begin() + static_cast<std::ptrdiff_t>(common), at);
    const auto rest = at + static_cast<std::ptrdiff_t>(common);
    if (AItems.size() > common)
      FItems.insert(rest, std::make_move_iterator(AItems.begin() + static_cast<std::ptrdiff_t>(common)),
                    std::make_move_iterator(AItems.end()));
    else
      FItems.erase(rest, at + ACount);
  }
  void DeleteRange(int32_t AIndex, int32_t ACount) {
    FItems.erase(FItems.begin() + AIndex, FItems.begin() + AIndex + ACount);
  }
  void Clear() { FItems.clear(); }

private:
  // Short lists grow in small steps (most rows hold few boxes), long ones by a quarter.
  void Grow() {
    const size_t capacity = FItems.capacity();
    if (FItems.size() < capacity) return;
    const size_t delta = capacity > 256 ? capacity / 4 : capacity > 64 ? 8 : capacity > 8 ? 4 : 2;
    FItems.reserve(capacity + delta);
  }

  std::vector<TdxReference<T>> FItems;
};

using TdxBoxListBase = TdxReferenceList<TdxBoxBase>;

// Boxes in layout order with the binary searches over their positions.
class TdxCustomBoxCollection : public TdxBoxListBase {
public:
  // The index of the box that holds the log position, else of the first box after it
  // (the count when it lies after the last box).
  int32_t BinarySearchBoxIndex(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) const;
  int32_t BinarySearchBoxIndex(const TdxFormatterPosition& APos) const;
  // The index of the first box that holds ALogPosition; the complement of the insertion
  // index when none does. Two boxes hold it when the box of a removed run, left in the
  // layout until it is cleared, names the run that followed it.
  int32_t FindFirstBoxIndex(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) const;
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const;
  void MoveVertically(int32_t ADeltaY) const;
};

template <class T>
class TdxBoxCollectionBase : public TdxCustomBoxCollection {
public:
  T* GetItem(int32_t AIndex) const { return static_cast<T*>(TdxCustomBoxCollection::GetItem(AIndex)); }
  T* First() const { return static_cast<T*>(TdxCustomBoxCollection::First()); }
  T* Last() const { return static_cast<T*>(TdxCustomBoxCollection::Last()); }
  T* Add(T* AItem) {
    TdxCustomBoxCollection::Add(AItem);
    return AItem;
  }
  template <class U>
  U* Add(std::unique_ptr<U> AItem) {
    U* item = AItem.release();
    Add(static_cast<T*>(item));
    return item;
  }
  void Insert(int32_t AIndex, T* AItem) { TdxCustomBoxCollection::Insert(AIndex, AItem); }
};

// The boxes of a row.
class TdxBoxCollection : public TdxBoxCollectionBase<TdxBox> {
public:
  // The box at the searched index; none past the last box.
  TdxBox* BinarySearchBox(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition) const;
};

using TdxCharacterBoxCollection = TdxBoxCollectionBase<TdxCharacterBox>;
using TdxFloatingObjectBoxList = TdxBoxCollectionBase<TdxFloatingObjectBox>;
using TdxParagraphFrameBoxList = TdxBoxCollectionBase<TdxParagraphFrameBox>;
using TdxFootNotePageAreaList = TdxBoxCollectionBase<TdxPageArea>;

// ---- extended boxes ------------------------------------------------------------------

// One underline or strikeout of a row, spanning FBoxCount boxes from FStartAnchorIndex.
class TdxUnderlineBox : public TdxReferencedObject {
public:
  TdxUnderlineBox() = default;
  explicit TdxUnderlineBox(int32_t AStartAnchorIndex, int32_t ABoxCount = 0)
      : FStartAnchorIndex(AStartAnchorIndex), FBoxCount(ABoxCount) {}
  virtual void MoveVertically(int32_t ADeltaY);

  int32_t StartAnchorIndex() const { return FStartAnchorIndex; }
  void SetStartAnchorIndex(int32_t AValue) { FStartAnchorIndex = AValue; }
  int32_t BoxCount() const { return FBoxCount; }
  void SetBoxCount(int32_t AValue) { FBoxCount = AValue; }
  // One past the last box spanned.
  int32_t GetEndAnchorIndex() const { return FStartAnchorIndex + FBoxCount; }
  int32_t UnderlineThickness() const { return FUnderlineThickness; }
  void SetUnderlineThickness(int32_t AValue) { FUnderlineThickness = AValue; }
  int32_t UnderlinePosition() const { return FUnderlinePosition; }
  void SetUnderlinePosition(int32_t AValue) { FUnderlinePosition = AValue; }
  const TdxRect& UnderlineBounds() const { return FUnderlineBounds; }
  void SetUnderlineBounds(const TdxRect& AValue) { FUnderlineBounds = AValue; }
  const TdxRect& ClipBounds() const { return FClipBounds; }
  void SetClipBounds(const TdxRect& AValue) { FClipBounds = AValue; }

private:
  int32_t FStartAnchorIndex = 0;
  int32_t FBoxCount = 0;
  int32_t FUnderlineThickness = 0;
  int32_t FUnderlinePosition = 0;
  TdxRect FUnderlineBounds;
  TdxRect FClipBounds;
};

// The mark under a spelling error.
class TdxErrorBox : public TdxUnderlineBox {
public:
  using TdxUnderlineBox::TdxUnderlineBox;
  virtual void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) { AExporter.ExportErrorBox(*this); }
  int32_t FirstBoxOffset() const { return FFirstBoxOffset; }
  void SetFirstBoxOffset(int32_t AValue) { FFirstBoxOffset = AValue; }
  int32_t LastBoxOffset() const { return FLastBoxOffset; }
  void SetLastBoxOffset(int32_t AValue) { FLastBoxOffset = AValue; }
  const TdxFormatterPosition& StartPos() const { return FStartPos; }
  void SetStartPos(const TdxFormatterPosition& AValue) { FStartPos = AValue; }
  const TdxFormatterPosition& EndPos() const { return FEndPos; }
  void SetEndPos(const TdxFormatterPosition& AValue) { FEndPos = AValue; }
  TdxSpellingError ErrorType() const { return FErrorType; }
  void SetErrorType(TdxSpellingError AValue) { FErrorType = AValue; }

private:
  int32_t FFirstBoxOffset = 0;
  int32_t FLastBoxOffset = 0;
  TdxFormatterPosition FStartPos;
  TdxFormatterPosition FEndPos;
  TdxSpellingError FErrorType = TdxSpellingError::seMisspelling;
};

// The dotted line under hidden text shown on screen.
class TdxHiddenTextUnderlineBox {
public:
  TdxHiddenTextUnderlineBox(int32_t AStart, int32_t ABottomOffset, int32_t AEnd)
      : FStart(AStart), FEnd(AEnd), FBottomOffset(ABottomOffset) {}
  int32_t Start() const { return FStart; }
  int32_t End() const { return FEnd; }
  int32_t BottomOffset() const { return FBottomOffset; }

private:
  int32_t FStart;
  int32_t FEnd;
  int32_t FBottomOffset;
};

// A text background; the null area stands for no area.
struct TdxHighlightArea {
  TdxRect FBounds;
  TdxAlphaColor FColor = 0;
  bool FIsNull = false;

  static TdxHighlightArea Create(TdxAlphaColor AColor, const TdxRect& ABounds) { return {ABounds, AColor, false}; }
  static TdxHighlightArea GetNull() { return {{}, 0, true}; }
  void MoveVertically(int32_t ADeltaY) {
    FBounds.Top += ADeltaY;
    FBounds.Bottom += ADeltaY;
  }
};

// One stretch of a row that floating objects split.
struct TdxRowBoxRange {
  int32_t FFirstBoxIndex = 0;
  int32_t FLastBoxIndex = 0;
  TdxRect FBounds;
};

// Where a bookmark or a range permission starts or ends in a row.
class TdxVisitableDocumentIntervalBox {
public:
  TdxVisitableDocumentIntervalBox(TdxBookmarkBase* AInterval, int32_t AHorizontalPosition, TdxAlphaColor AColor)
      : FColor(AColor), FHorizontalPosition(AHorizontalPosition), FInterval(AInterval) {}
  virtual ~TdxVisitableDocumentIntervalBox() = default;
  virtual void ExportTo(IdxDocumentLayoutExporter& AExporter) = 0;
  virtual bool IsStart() const = 0;
  TdxBookmarkBase* Interval() const { return FInterval; }
  int32_t HorizontalPosition() const { return FHorizontalPosition; }
  TdxAlphaColor Color() const { return FColor; }

private:
  TdxAlphaColor FColor;
  int32_t FHorizontalPosition;
  TdxBookmarkBase* FInterval;
};

class TdxBookmarkStartBox : public TdxVisitableDocumentIntervalBox {
public:
  using TdxVisitableDocumentIntervalBox::TdxVisitableDocumentIntervalBox;
  void ExportTo(IdxDocumentLayoutExporter& AExporter) override { AExporter.ExportBookmarkStartBox(*this); }
  bool IsStart() const override { return true; }
};

class TdxBookmarkEndBox : public TdxVisitableDocumentIntervalBox {
public:
  using TdxVisitableDocumentIntervalBox::TdxVisitableDocumentIntervalBox;
  void ExportTo(IdxDocumentLayoutExporter& AExporter) override { AExporter.ExportBookmarkEndBox(*this); }
  bool IsStart() const override { return false; }
};

// A mark of the caller's drawn over a row.
class TdxCustomMarkBox : public TdxReferencedObject {
public:
  virtual void ExportTo(IdxDocumentLayoutExporter& AExporter) { AExporter.ExportCustomMarkBox(*this); }
  void MoveVertically(int32_t ADeltaY) {
    FBounds.Top += ADeltaY;
    FBounds.Bottom += ADeltaY;
  }
  void* CustomMark() const { return FCustomMark; }
  void SetCustomMark(void* AValue) { FCustomMark = AValue; }
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }

private:
  void* FCustomMark = nullptr;
  TdxRect FBounds;
};

template <class T>
class TdxMovableReferenceList : public TdxReferenceList<T> {
public:
  void MoveVertically(int32_t ADeltaY) const {
    for (int32_t i = 0; i < this->GetCount(); ++i) this->GetItem(i)->MoveVertically(ADeltaY);
  }
};

using TdxUnderlineBoxCollection = TdxMovableReferenceList<TdxUnderlineBox>;
using TdxErrorBoxCollection = TdxMovableReferenceList<TdxErrorBox>;
using TdxSpecialTextBoxCollection = TdxReferenceList<TdxSpecialTextBox>;
using TdxCustomMarkBoxCollection = TdxMovableReferenceList<TdxCustomMarkBox>;
using TdxHiddenTextUnderlineBoxCollection = std::vector<std::unique_ptr<TdxHiddenTextUnderlineBox>>;
using TdxRowBoxRangeCollection = std::vector<std::unique_ptr<TdxRowBoxRange>>;
using TdxVisitableDocumentIntervalBoxCollection = std::vector<std::unique_ptr<TdxVisitableDocumentIntervalBox>>;
using TdxBookmarkBoxCollection = TdxVisitableDocumentIntervalBoxCollection;

class TdxHighlightAreaCollection : public std::vector<TdxHighlightArea> {
public:
  void MoveVertically(int32_t ADeltaY) {
    for (TdxHighlightArea& area : *this) area.MoveVertically(ADeltaY);
  }
};

// ---- comparables ------------------------------------------------------------------------
// CompareTo is positive when the box lies after the value searched for, 0 when it
// holds it, negative when it lies before it.

// A point lies in a box when left <= x < right.
class TdxBoxAndPointXComparable {
public:
  explicit TdxBoxAndPointXComparable(int32_t AX) : FX(AX) {}
  int32_t CompareTo(const TdxBoxBase& ABox) const {
    if (FX < ABox.Bounds().Left) return 1;
    return FX >= ABox.Bounds().Right ? -1 : 0;
  }

private:
  int32_t FX;
};

// A point lies in a box when top <= y < bottom.
class TdxBoxAndPointYComparable {
public:
  explicit TdxBoxAndPointYComparable(int32_t AY) : FY(AY) {}
  int32_t CompareTo(const TdxBoxBase& ABox) const {
    if (FY < ABox.Bounds().Top) return 1;
    return FY >= ABox.Bounds().Bottom ? -1 : 0;
  }

private:
  int32_t FY;
};

class TdxBoxLogPositionComparable {
public:
  TdxBoxLogPositionComparable(const TdxCustomPieceTable& APieceTable, int32_t ALogPosition)
      : FPieceTable(APieceTable), FLogPosition(ALogPosition) {}
  int32_t BoxStartAndLogPositionCompare(const TdxBoxBase& ABox) const;
  int32_t BoxAndLogPositionCompare(const TdxBoxBase& ABox) const;
  int32_t CompareTo(const TdxBoxBase& ABox) const { return BoxAndLogPositionCompare(ABox); }

private:
  const TdxCustomPieceTable& FPieceTable;
  int32_t FLogPosition;
};

class TdxBoxAndFormatterPositionComparable {
public:
  explicit TdxBoxAndFormatterPositionComparable(const TdxFormatterPosition& APosition) : FPosition(APosition) {}
  int32_t CompareTo(const TdxBoxBase& ABox) const {
    if (FPosition < ABox.GetFirstFormatterPosition()) return 1;
    return ABox.GetLastFormatterPosition() < FPosition ? -1 : 0;
  }

private:
  TdxFormatterPosition FPosition;
};

// How many items ABefore holds for, all of them before the items it does not hold for:
// the index of the first of those (a binary search).
template <class TList, class TPredicate>
int32_t CountBoxesBefore(const TList& AList, const TPredicate& ABefore) {
  int32_t low = 0;
  int32_t high = AList.GetCount();
  while (low < high) {
    const int32_t middle = low + (high - low) / 2;
    if (ABefore(*AList.GetItem(middle)))
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

// The binary search of the layout: the index of the item that compares 0, else the
// index of the first item after the value (the count past the last one). AFound tells which.
template <class TList, class TComparable>
int32_t BinarySearchBoxes(const TList& AList, const TComparable& AComparable, bool* AFound = nullptr) {
  int32_t low = 0;
  int32_t high = AList.GetCount() - 1;
  while (high >= low) {
    const int32_t middle = low + (high - low) / 2;
    const int32_t comparison = AComparable.CompareTo(*AList.GetItem(middle));
    if (comparison == 0) {
      if (AFound) *AFound = true;
      return middle;
    }
    if (comparison < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  if (AFound) *AFound = false;
  return low;
}
