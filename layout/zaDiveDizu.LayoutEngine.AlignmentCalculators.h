#pragma once

// Paragraph alignment of finished rows: the boxes of a row, or of each stretch of
// it between floating objects, move horizontally (never vertically, never
// re-measured) so that the row is left, right, centre or justify aligned. The
// calculators hold no state; one shared instance per alignment serves every thread.

#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>

class TdxBox;
class TdxBoxCollection;
class TdxRow;

class TdxParagraphAlignmentCalculatorBase {
public:
  virtual ~TdxParagraphAlignmentCalculatorBase() = default;

  static const TdxParagraphAlignmentCalculatorBase& GetAlignmentCalculator(TzaDiveDizuParagraphAlignment AAlignment);

  // The whole row, or each of its box ranges; then its break mark and its number.
  void AlignRow(TdxRow& ARow) const;
  void AlignRow(const TdxRect& ABounds, TdxRow& ARow) const;
  void AlignMultipartRow(const TdxRect& ABounds, TdxRow& ARow) const;

  // Boxes AFrom..ATo of ABoxes inside ABounds.
  virtual void AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes,
                            int32_t AFrom, int32_t ATo, bool AShouldProcessLayoutDependentText) const = 0;
  // Where a break mark starts when it is the row's only box.
  virtual int32_t GetSectionBoxLeft(const TdxRect& ABounds) const { return ABounds.Left; }

  // The mark of a break fills the row from the end of its content to the right edge.
  void AlignBreakBox(const TdxRect& ABounds, const TdxBoxCollection& ABoxes) const;
  // The number stands right before the row's first box.
  static void AlignNumberingListBox(TdxBox* ANumberingListBox, const TdxBox& AFirstRowBox);

  // Places the boxes one after another from AX; answers the right end.
  static int32_t AlignLeft(const TdxBoxCollection& ABoxes, int32_t AX, int32_t AFrom, int32_t ATo);
  // Trailing blanks are not aligned: the last visible box, AFrom - 1 when none is.
  static int32_t FindLastVisibleBoxIndex(const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo);
  static bool IsBoxOutsideOfRow(const TdxRect& ABounds, int32_t AFrom, const TdxBoxCollection& ABoxes, int32_t AIndex);
  // The minimum width of a space kind, else the bounds' width.
  static int32_t GetBoxWidth(const TdxBox& ABox);

protected:
  void AlignBreakAndNumbering(const TdxRect& ABounds, TdxRow& ARow) const;
  int32_t GetRowContentRightBounds(const TdxRect& ABounds, const TdxBoxCollection& ABoxes) const;
  // Left-aligns an overflowing range; true when the calculator should stop there.
  static bool AlignOverflow(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes,
                            int32_t AFrom, int32_t ATo, int32_t ALastVisible, bool AShouldProcessLayoutDependentText);
};

class TdxParagraphLeftAlignmentCalculator : public TdxParagraphAlignmentCalculatorBase {
public:
  void AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes, int32_t AFrom,
                    int32_t ATo, bool AShouldProcessLayoutDependentText) const override;
};

class TdxParagraphRightAlignmentCalculator : public TdxParagraphAlignmentCalculatorBase {
public:
  void AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes, int32_t AFrom,
                    int32_t ATo, bool AShouldProcessLayoutDependentText) const override;
  int32_t GetSectionBoxLeft(const TdxRect& ABounds) const override { return ABounds.Right; }
};

class TdxParagraphCenterAlignmentCalculator : public TdxParagraphAlignmentCalculatorBase {
public:
  void AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes, int32_t AFrom,
                    int32_t ATo, bool AShouldProcessLayoutDependentText) const override;
  int32_t GetSectionBoxLeft(const TdxRect& ABounds) const override { return (ABounds.Left + ABounds.Right) / 2; }
};

class TdxParagraphJustifyAlignmentCalculator : public TdxParagraphAlignmentCalculatorBase {
public:
  void AlignRowCore(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes, int32_t AFrom,
                    int32_t ATo, bool AShouldProcessLayoutDependentText) const override;

  // The lowest non-space box after the range's last tab; AFrom - 1 without a tab.
  static int32_t FindFirstBoxIndex(const TdxBoxCollection& ABoxes, int32_t AFrom, int32_t ATo);

private:
  // Shares the free space among the space boxes AFrom..ATo by their minimum widths.
  static void JustifyRow(const TdxRect& ABounds, int32_t ATextOffset, const TdxBoxCollection& ABoxes,
                         int32_t ARowFrom, int32_t AFrom, int32_t ATo, int32_t ASpaceWidth, int32_t ATotalWidth);
};
