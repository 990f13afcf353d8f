#pragma once

// Line spacing: the row height a paragraph's spacing rule gives while a row fills
// and when it ends, and the baseline a finished row's boxes are placed on.
// Fractions (1.5, multiple) truncate toward zero.

#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

#include <cstdint>
#include <memory>
#include <vector>

class TdxBox;
class TdxBoxCollection;
class TdxCustomPieceTable;
class TdxRow;
class TdxSimpleParagraph;
class TdxDocumentModelUnitToLayoutUnitConverter;

// What the final formatter measures of a row's boxes in its current story.
class TdxRowBoxMetrics {
public:
  explicit TdxRowBoxMetrics(const TdxCustomPieceTable& APieceTable) : FPieceTable(&APieceTable) {}
  virtual ~TdxRowBoxMetrics() = default;

  int32_t CalcBoxAscentAndFree(const TdxBox& ABox) const;
  int32_t CalcBoxDescent(const TdxBox& ABox) const;
  int32_t CalcBaseBoxAscentAndFree(const TdxBox& ABox) const;
  int32_t CalcBaseBoxDescent(const TdxBox& ABox) const;
  // The font's subscript or superscript offset (Y) for such a run, else 0.
  int32_t CalculateSubscriptOrSuperScriptOffset(const TdxBox& ABox) const;

private:
  const TdxCustomPieceTable* FPieceTable;
};

// The baseline of a finished row from its boxes' metrics: each box keeps a
// parameter (how far its top lies above the baseline).
class TdxRowSpacingParametersCalculatorBase {
public:
  TdxRowSpacingParametersCalculatorBase(const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount)
      : FFormatter(&AFormatter), FParameterValues(static_cast<size_t>(AParameterCount)) {}
  virtual ~TdxRowSpacingParametersCalculatorBase() = default;

  virtual void ProcessParameterValue(const TdxBox& ABox, int32_t AValue);
  virtual int32_t CalculateActualMaxParameterValue() const;
  virtual void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) = 0;
  virtual int32_t CalculateRowBaseLineOffset(const TdxRow& ARow) const = 0;
  int32_t ParameterValue(int32_t ABoxIndex) const { return FParameterValues[static_cast<size_t>(ABoxIndex)]; }

protected:
  const TdxRowBoxMetrics& Formatter() const { return *FFormatter; }
  void SetParameterValue(int32_t ABoxIndex, int32_t AValue) { FParameterValues[static_cast<size_t>(ABoxIndex)] = AValue; }

  int32_t FMaxParameterValue = 0;
  const TdxRowBoxMetrics* FFormatter;
  int32_t FMaxMarkParameterValue = 0;
  int32_t FMaxSpaceParameterValue = 0;
  std::vector<int32_t> FParameterValues;
};

class TdxRowSpacingParametersCalculator : public TdxRowSpacingParametersCalculatorBase {
public:
  using TdxRowSpacingParametersCalculatorBase::TdxRowSpacingParametersCalculatorBase;
  void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) override;
  int32_t CalculateRowBaseLineOffset(const TdxRow&) const override { return CalculateActualMaxParameterValue(); }
};

// The descents of a row; it has no baseline of its own.
class TdxDescentParametersCalculator : public TdxRowSpacingParametersCalculatorBase {
public:
  using TdxRowSpacingParametersCalculatorBase::TdxRowSpacingParametersCalculatorBase;
  void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) override;
  int32_t CalculateRowBaseLineOffset(const TdxRow&) const override;  // raises the invalid-operation error
};

class TdxMultipleSpacingParametersCalculator : public TdxRowSpacingParametersCalculator {
public:
  TdxMultipleSpacingParametersCalculator(const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount, float AMultiplier);
  void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) override;
  // A row compressed below its text height keeps its descent visible.
  int32_t CalculateRowBaseLineOffset(const TdxRow& ARow) const override;

private:
  std::unique_ptr<TdxDescentParametersCalculator> FDescentParametersCalculator;
  float FMultiplier;
};

class TdxExactlyRowSpacingParametersCalculator : public TdxRowSpacingParametersCalculatorBase {
public:
  TdxExactlyRowSpacingParametersCalculator(const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount,
                                           int32_t ABaseLineOffset)
      : TdxRowSpacingParametersCalculatorBase(AFormatter, AParameterCount), FBaseLineOffset(ABaseLineOffset) {}
  void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) override;
  int32_t CalculateRowBaseLineOffset(const TdxRow&) const override { return FBaseLineOffset; }

private:
  int32_t FBaseLineOffset;
};

// Text sits at the bottom of a row the minimum made taller.
class TdxAtLeastRowSpacingParametersCalculator : public TdxRowSpacingParametersCalculatorBase {
public:
  using TdxRowSpacingParametersCalculatorBase::TdxRowSpacingParametersCalculatorBase;
  void ProcessBox(const TdxBox& ABox, int32_t ABoxIndex) override;
  int32_t CalculateRowBaseLineOffset(const TdxRow& ARow) const override;

private:
  int32_t CalculateRowBaseLineOffsetCore(const TdxRow& ARow) const;

  int32_t FMaxPictureHeight = 0;
};

class TdxLineSpacingCalculatorBase {
public:
  virtual ~TdxLineSpacingCalculatorBase() = default;

  // The calculator of the paragraph's rule, the caller's. Never raises on model
  // values: a multiple spacing that is not positive is laid out as single.
  static std::unique_ptr<TdxLineSpacingCalculatorBase> GetLineSpacingCalculator(const TdxSimpleParagraph& AParagraph);
  // The same from the rule itself; ALineSpacing in model units for Exactly and AtLeast.
  static std::unique_ptr<TdxLineSpacingCalculatorBase> GetLineSpacingCalculator(
      TzaDiveDizuParagraphLineSpacing AType, float ALineSpacing,
      const TdxDocumentModelUnitToLayoutUnitConverter& AConverter);

  virtual int32_t GetDefaultRowHeight() const { return 0; }
  // Rows of a page with a line grid take whole lines of APitch (layout units; 0 for none).
  // Rules of a fixed height keep it.
  void SetLineGridPitch(int32_t APitch) { FLineGridPitch = APitch; }
  int32_t LineGridPitch() const { return FLineGridPitch; }
  // The final height of a row: its text height after the rule, or the picture case.
  virtual int32_t CalculateSpacing(int32_t ARowHeight, int32_t AMaxAscentAndFree, int32_t AMaxPictureHeight,
                                   int32_t AMaxDescent) const;
  virtual int32_t CalcRowHeight(int32_t AOldRowHeight, int32_t ANewBoxHeight) const;
  virtual int32_t CalcRowHeightFromInlineObject(int32_t AOldRowHeight, int32_t AMaxPictureHeight,
                                                int32_t AMaxDescent) const;
  // Places a finished row's boxes on its baseline.
  void FormatRow(const TdxRowBoxMetrics& AFormatter, TdxRow& ARow) const;
  virtual std::unique_ptr<TdxRowSpacingParametersCalculatorBase> CreateParametersCalculator(
      const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const;
  // The row's boxes followed by its number.
  static std::vector<TdxBox*> GetRowContentBoxes(const TdxRow& ARow);

protected:
  virtual void AlignRowBoxesToBaseLine(const TdxRowBoxMetrics& AFormatter, TdxRow& ARow,
                                       const std::vector<TdxBox*>& ABoxes,
                                       const TdxRowSpacingParametersCalculatorBase& AParameters) const;
  // Called with the text height (ascent-and-free plus descent).
  virtual int32_t CalculateSpacingCore(int32_t ARowHeight) const = 0;
  // A picture taller than the text's ascent decides the height.
  virtual int32_t CalculateSpacingInlineObjectCase(int32_t ARowHeight, int32_t AMaxDescent, int32_t AMaxPictureHeight,
                                                   int32_t ASpacing, int32_t ATextHeight) const;

private:
  // AHeight rounded up to whole grid lines.
  int32_t SnapToLineGrid(int32_t AHeight) const;

  int32_t FLineGridPitch = 0;
};

class TdxSingleSpacingCalculator : public TdxLineSpacingCalculatorBase {
protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override { return ARowHeight; }
  int32_t CalculateSpacingInlineObjectCase(int32_t ARowHeight, int32_t AMaxDescent, int32_t AMaxPictureHeight,
                                           int32_t ASpacing, int32_t ATextHeight) const override;
};

class TdxSesquialteralSpacingCalculator : public TdxLineSpacingCalculatorBase {
protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override { return ARowHeight * 3 / 2; }
};

class TdxDoubleSpacingCalculator : public TdxLineSpacingCalculatorBase {
protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override { return ARowHeight * 2; }
};

class TdxMultipleSpacingCalculator : public TdxLineSpacingCalculatorBase {
public:
  // Raises the argument error for "multiplier" when AMultiplier is not positive.
  explicit TdxMultipleSpacingCalculator(float AMultiplier);
  float Multiplier() const { return FMultiplier; }
  std::unique_ptr<TdxRowSpacingParametersCalculatorBase> CreateParametersCalculator(
      const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const override;

protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override;

private:
  float FMultiplier;
};

class TdxExactlySpacingCalculator : public TdxLineSpacingCalculatorBase {
public:
  explicit TdxExactlySpacingCalculator(int32_t ASpacing)
      : FSpacing(ASpacing), FBaseLineOffset(CalcBaseLineOffset(ASpacing)) {}
  int32_t Spacing() const { return FSpacing; }
  int32_t BaseLineOffset() const { return FBaseLineOffset; }
  static int32_t CalcBaseLineOffset(int32_t ASpacing) {
    return static_cast<int32_t>(static_cast<int64_t>(ASpacing) * 1825 / 2268);
  }

  int32_t CalculateSpacing(int32_t, int32_t, int32_t, int32_t) const override { return FSpacing; }
  int32_t CalcRowHeight(int32_t, int32_t) const override { return FSpacing; }
  int32_t CalcRowHeightFromInlineObject(int32_t, int32_t, int32_t) const override { return FSpacing; }
  std::unique_ptr<TdxRowSpacingParametersCalculatorBase> CreateParametersCalculator(
      const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const override;

protected:
  int32_t CalculateSpacingCore(int32_t) const override { return FSpacing; }

private:
  int32_t FSpacing;
  int32_t FBaseLineOffset;
};

class TdxAtLeastSpacingCalculator : public TdxLineSpacingCalculatorBase {
public:
  explicit TdxAtLeastSpacingCalculator(int32_t ASpacing) : FSpacing(ASpacing) {}
  int32_t Spacing() const { return FSpacing; }

  int32_t GetDefaultRowHeight() const override { return FSpacing; }
  int32_t CalculateSpacing(int32_t ARowHeight, int32_t, int32_t, int32_t) const override {
    return ARowHeight > FSpacing ? ARowHeight : FSpacing;
  }
  std::unique_ptr<TdxRowSpacingParametersCalculatorBase> CreateParametersCalculator(
      const TdxRowBoxMetrics& AFormatter, int32_t AParameterCount) const override;

protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override { return ARowHeight; }

private:
  int32_t FSpacing;
};
