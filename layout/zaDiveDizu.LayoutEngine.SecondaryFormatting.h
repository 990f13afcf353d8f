#pragma once

// What depends only on a finished page, done page by page once its rows are fixed:
// line spacing inside the rows, alignment, underline and strikeout lines, highlight
// and hidden-text marks, bookmark and permission brackets, and the base line of line
// numbers. Formatting a page again replaces all of it.

#include "layout/zaDiveDizu.LayoutEngine.AlignmentCalculators.h"
#include "layout/zaDiveDizu.LayoutEngine.BookmarkBoxCalculator.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.LineSpacing.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphFrameBox.h"

#include <cstdint>
#include <memory>
#include <optional>

class TdxFontInfo;
class TdxPieceTable;
class TdxTextRunBase;

// The lines drawn along a row's text (underlines, strikeouts): one per stretch of
// boxes with the same line type, script and, where the kind asks, run.
template <class T>
class TdxCharacterLineCalculator {
public:
  // The script of no line yet.
  static constexpr uint8_t ScriptNotSet = 255;

  explicit TdxCharacterLineCalculator(TdxPieceTable& APieceTable) : FPieceTable(&APieceTable) {}
  virtual ~TdxCharacterLineCalculator() = default;

  void Calculate(TdxRow& ARow);
  void SetPieceTable(TdxPieceTable& APieceTable) { FPieceTable = &APieceTable; }

protected:
  virtual void StartCharacterLine(int32_t AIndex) = 0;
  virtual void EndCharacterLine(int32_t AIndex, const TdxFontInfo& AFontInfo) = 0;
  virtual bool IsCharacterLineBreak(bool ATypeChanged, bool ARunChanged, uint8_t AScript) const = 0;
  virtual void AfterCalculate() {}
  virtual void Initialize(TdxRow& ARow);
  virtual void AddBoxToCharacterLine(const TdxBox&) {}
  virtual T GetRunCharacterLineType(const TdxTextRunBase& ARun) const = 0;
  virtual bool GetRunCharacterLineUseForWordsOnly(const TdxTextRunBase& ARun) const = 0;
  virtual T GetBoxCharacterLineType(const TdxBox& ABox) const = 0;
  virtual uint8_t CalculateActualScript(uint8_t AScript) const { return AScript; }

  // The script of box AIndex's run; Normal for boxes of other runs.
  uint8_t GetBoxScript(int32_t AIndex) const;
  // The font's subscript or superscript offset (Y) for that script, else 0.
  static int32_t CalculateScriptOffset(const TdxFontInfo& AFontInfo, uint8_t AScript);
  int32_t FindLastNonSpaceBoxIndex(int32_t AStartIndex) const;
  const TdxBox& Box(int32_t AIndex) const { return *FBoxes->GetItem(AIndex); }
  // Where box AIndex begins; past the end, where the last box ends.
  int32_t BoxLeft(int32_t AIndex) const;

  int32_t FBoxCount = 0;
  const TdxBoxCollection* FBoxes = nullptr;
  uint8_t FCurrentScript = ScriptNotSet;
  int32_t FNumberingListBoxesCount = 0;
  TdxPieceTable* FPieceTable;
  TdxRow* FRow = nullptr;

private:
  void CalculateCharacterLineBoxesByType(int32_t ALastIndex);
  // Whether box AIndex starts another run; takes its line type then.
  bool SetCurrentRunCharacterLineType(int32_t AIndex, int32_t& APreviousRunIndex);

  std::unique_ptr<TdxBoxCollection> FOwnedBoxes;
  T FCurrentRunCharacterLineType{};
  bool FUseForWordsOnly = false;
};

class TdxUnderlineCalculator : public TdxCharacterLineCalculator<TzaDiveDizuUnderlineType> {
public:
  using TdxCharacterLineCalculator::TdxCharacterLineCalculator;

protected:
  void StartCharacterLine(int32_t AIndex) override;
  void EndCharacterLine(int32_t AIndex, const TdxFontInfo& AFontInfo) override;
  bool IsCharacterLineBreak(bool ATypeChanged, bool ARunChanged, uint8_t AScript) const override;
  void AfterCalculate() override;
  void Initialize(TdxRow& ARow) override;
  void AddBoxToCharacterLine(const TdxBox&) override { FActualScript = FCurrentScript; }
  TzaDiveDizuUnderlineType GetRunCharacterLineType(const TdxTextRunBase& ARun) const override;
  bool GetRunCharacterLineUseForWordsOnly(const TdxTextRunBase& ARun) const override;
  TzaDiveDizuUnderlineType GetBoxCharacterLineType(const TdxBox& ABox) const override;
  // A superscript inside normal text is underlined at the normal line.
  uint8_t CalculateActualScript(uint8_t AScript) const override;

private:
  bool ShouldBreakCharacterLineByScript(uint8_t AScript) const;
  // The lines of one colour each, placed in the row.
  void SplitByColor(const TdxUnderlineBox& ALine);
  void PlaceUnderline(TdxUnderlineBox& ABox) const;

  int32_t FStartAnchorIndex = 0;
  TdxUnderlineBoxCollection FUnderlineBoxesByType;
  uint8_t FActualScript = 0;
};

class TdxStrikeoutCalculator : public TdxCharacterLineCalculator<TzaDiveDizuStrikeoutType> {
public:
  using TdxCharacterLineCalculator::TdxCharacterLineCalculator;

protected:
  void StartCharacterLine(int32_t AIndex) override { FStartAnchorIndex = AIndex; }
  void EndCharacterLine(int32_t AIndex, const TdxFontInfo& AFontInfo) override;
  bool IsCharacterLineBreak(bool ATypeChanged, bool ARunChanged, uint8_t) const override {
    return ATypeChanged || ARunChanged;
  }
  void Initialize(TdxRow& ARow) override;
  TzaDiveDizuStrikeoutType GetRunCharacterLineType(const TdxTextRunBase& ARun) const override;
  bool GetRunCharacterLineUseForWordsOnly(const TdxTextRunBase& ARun) const override;
  TzaDiveDizuStrikeoutType GetBoxCharacterLineType(const TdxBox& ABox) const override;
  virtual int32_t CalculateStrikeoutBoxTop(const TdxFontInfo& AFontInfo) const;

private:
  int32_t FStartAnchorIndex = 0;
};

class TdxParagraphFinalFormatter {
public:
  // The layout needs its measurer provider: the bracket boxes are measured.
  explicit TdxParagraphFinalFormatter(TdxDocumentLayout& ADocumentLayout);
  TdxParagraphFinalFormatter(const TdxParagraphFinalFormatter&) = delete;
  TdxParagraphFinalFormatter& operator=(const TdxParagraphFinalFormatter&) = delete;
  virtual ~TdxParagraphFinalFormatter();

  void FormatPages(TdxPageCollection& APages);
  void FormatPage(TdxPage& APage);
  void FormatPageArea(TdxPageArea& APageArea);
  void FormatColumn(TdxColumn& AColumn);
  void Format(TdxRowCollection& ARows);
  void Format(TdxRow& ARow);
  void SetPieceTable(TdxPieceTable& APieceTable);
  TdxPieceTable& PieceTable() const { return *FPieceTable; }
  // Reset by whoever restarts layout: their walks go on from row to row.
  TdxBookmarkBoxCalculator& BookmarkCalculator() const { return *FBookmarkCalculator; }
  TdxRangePermissionBoxCalculator& RangePermissionCalculator() const { return *FRangePermissionCalculator; }

  // The row's span from the highest ascent to the lowest descent of its visible boxes;
  // the row's bounds when it has none.
  TdxRect CalculateTightRowBounds(const TdxRow& ARow) const;

protected:
  virtual void FormatCore(TdxRow& ARow);
  void UpdateCurrentParagraph(const TdxSimpleParagraph& AParagraph);
  void CalculateBackgroundHighlight(TdxRow& ARow, const TdxRect& ATightBounds) const;
  // With the fields highlight mode Always: one area for each outermost field in the row.
  void CalculateFieldsHighlight(TdxRow& ARow, const TdxRect& ATightBounds) const;
  // Unless permissions are hidden: an area for each permission shown that meets the row.
  void CalculateRangePermissionHighlight(TdxRow& ARow, const TdxRect& ATightBounds);
  void CalculateHiddenTextBoxes(TdxRow& ARow) const;
  void CalculateSpecialTextBoxes(TdxRow& ARow) const;
  // The rectangles of the column's paragraph frames, from the rows of their paragraphs.
  void FormatParagraphFrames(TdxColumn& AColumn) const;

private:
  // From the first box of run AStartRun or later to the last box of run AEndRun or earlier.
  static std::optional<TdxRect> CalculateRunsArea(const TdxRow& ARow, const TdxRect& ATightBounds, int32_t AStartRun,
                                                  int32_t AEndRun);

  TdxPieceTable* FPieceTable;
  const TdxSimpleParagraph* FCurrentParagraph = nullptr;
  TdxColumn* FCurrentColumn = nullptr;
  std::unique_ptr<TdxLineSpacingCalculatorBase> FLineSpacingCalculator;
  const TdxParagraphAlignmentCalculatorBase* FAlignmentCalculator = nullptr;
  std::unique_ptr<TdxUnderlineCalculator> FUnderlineCalculator;
  std::unique_ptr<TdxStrikeoutCalculator> FStrikeoutCalculator;
  std::unique_ptr<TdxBookmarkBoxCalculator> FBookmarkCalculator;
  std::unique_ptr<TdxRangePermissionBoxCalculator> FRangePermissionCalculator;
  TdxRangePermissionColorer FRangePermissionColorer;
  TdxDocumentLayout* FDocumentLayout;
};
