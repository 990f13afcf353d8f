#pragma once

// Line spacing: the row height a paragraph's spacing rule gives while a row fills
// and when it ends. Fractions (1.5, multiple) truncate toward zero.

#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"

#include <cstdint>
#include <memory>

class TdxSimpleParagraph;
class TdxDocumentModelUnitToLayoutUnitConverter;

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
  // The final height of a row: its text height after the rule, or the picture case.
  virtual int32_t CalculateSpacing(int32_t ARowHeight, int32_t AMaxAscentAndFree, int32_t AMaxPictureHeight,
                                   int32_t AMaxDescent) const;
  virtual int32_t CalcRowHeight(int32_t AOldRowHeight, int32_t ANewBoxHeight) const;
  virtual int32_t CalcRowHeightFromInlineObject(int32_t AOldRowHeight, int32_t AMaxPictureHeight,
                                                int32_t AMaxDescent) const;

protected:
  // Called with the text height (ascent-and-free plus descent).
  virtual int32_t CalculateSpacingCore(int32_t ARowHeight) const = 0;
  // A picture taller than the text's ascent decides the height.
  virtual int32_t CalculateSpacingInlineObjectCase(int32_t ARowHeight, int32_t AMaxDescent, int32_t AMaxPictureHeight,
                                                   int32_t ASpacing, int32_t ATextHeight) const;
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

protected:
  int32_t CalculateSpacingCore(int32_t ARowHeight) const override { return ARowHeight; }

private:
  int32_t FSpacing;
};
