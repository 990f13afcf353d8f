/*
 * Declares a stateless set of static functions that create the API's formatting objects and
 * convert tabs and use masks between the API and the model. The two constant tables pair API flags
 * with model bits and drive both ApiMaskToModelMask overloads. Formatting of a stretch of text is
 * obtained through a GetNative function and handed back to the matching Apply function. Tab
 * conversions come in pairs, one for a single tab and one for a collection built on it.
 */
#pragma once

// The factories of the API's formatting objects and the conversions between API and
// model values.

#include "api/zaDiveDizu.NativeCharacterProperties.h"
#include "api/zaDiveDizu.NativeParagraphProperties.h"
#include "api/zaDiveDizu.NativeTableProperties.h"

class TdxNativeSubDocument;

// One API use flag and the model use bits it stands for.
struct TdxApiMaskBit {
  // The number of the flag's bit, counted from 0, not a mask; it is used as a shift count.
  uint8_t ApiBit;
  // Already a mask, and it may hold several bits, as the entry for all table borders does.
  int32_t ModelMask;
};

class TdxNativeProperties {
public:
  using TableMask = TdxTablePropertiesOptions;
  using CellMask = TdxTableCellPropertiesOptions;
  // Backs API flag 19, which therefore gives the same model bits as flags 11 to 16 set together. A
  // border mask added to the model has to be joined in here as well to be covered by that flag.
  static constexpr int32_t AllTableBorders =
      TableMask::MaskUseLeftBorder | TableMask::MaskUseRightBorder | TableMask::MaskUseTopBorder |
      TableMask::MaskUseBottomBorder | TableMask::MaskUseInsideHorizontalBorder | TableMask::MaskUseInsideVerticalBorder;
  // Indexed by the API flag.
  static constexpr TdxApiMaskBit TableMaskBits[] = {
      {0, TableMask::MaskUseLeftMargin}, {1, TableMask::MaskUseRightMargin}, {2, TableMask::MaskUseTopMargin},
      {3, TableMask::MaskUseBottomMargin}, {4, TableMask::MaskUseCellSpacing}, {5, TableMask::MaskUseTableIndent},
      {6, TableMask::MaskUseTableLayout}, {7, TableMask::MaskUseTableLook}, {8, TableMask::MaskUsePreferredWidth},
      {9, TableMask::MaskUseTableStyleColBandSize}, {10, TableMask::MaskUseTableStyleRowBandSize},
      {11, TableMask::MaskUseLeftBorder}, {12, TableMask::MaskUseRightBorder}, {13, TableMask::MaskUseTopBorder},
      {14, TableMask::MaskUseBottomBorder}, {15, TableMask::MaskUseInsideHorizontalBorder},
      {16, TableMask::MaskUseInsideVerticalBorder}, {17, TableMask::MaskUseBackgroundColor},
      {18, TableMask::MaskUseTableAlignment}, {19, AllTableBorders}};
  // Flags are numbered separately from the table ones: 2 is the left margin here but the top
  // margin in TableMaskBits, so a mask must be read with its own table. Each entry names its flag
  // itself, and the conversion goes by that number.
  static constexpr TdxApiMaskBit CellMaskBits[] = {
      {0, CellMask::MaskUsePreferredWidth}, {1, CellMask::MaskUseNoWrap}, {2, CellMask::MaskUseLeftMargin},
      {3, CellMask::MaskUseRightMargin}, {4, CellMask::MaskUseTopMargin}, {5, CellMask::MaskUseBottomMargin},
      {6, CellMask::MaskUseVerticalAlignment}, {7, CellMask::MaskUseLeftBorder}, {8, CellMask::MaskUseRightBorder},
      {9, CellMask::MaskUseTopBorder}, {10, CellMask::MaskUseBottomBorder},
      {11, CellMask::MaskUseInsideHorizontalBorder}, {12, CellMask::MaskUseInsideVerticalBorder},
      {13, CellMask::MaskUseTopLeftDiagonalBorder}, {14, CellMask::MaskUseTopRightDiagonalBorder},
      {15, CellMask::MaskUseBackgroundColor}};
  // The parameter's type picks the bit table, so table and cell options cannot be mixed up by a
  // caller.
  static int32_t ApiMaskToModelMask(const TzaDiveDizuUsedTableFormattingOptions& AMask);
  static int32_t ApiMaskToModelMask(const TzaDiveDizuUsedTableCellFormattingOptions& AMask);

  static TdxApiRef<IzaDiveDizuTablePropertiesBase> GetDefaultTableProperties(TdxNativeSubDocument& ADocument,
                                                                            TdxTableProperties& AProperties);

  // The stretch is given as a start and a length, not as a start and an end.
  static TdxApiRef<IzaDiveDizuCharacterProperties> GetNativeCharacterProperties(TdxNativeSubDocument& ADocument,
                                                                               int32_t AFrom, int32_t ALength);
  // Works on a model property object instead of a stretch of a story, and so needs no
  // sub-document, unlike its paragraph counterpart.
  static TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetNativeSimpleCharacterProperties(
      TdxCharacterProperties& AProperties);
  static TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetDefaultCharacterProperties(
      TdxCharacterProperties& AProperties);
  // Raises the invalid-cast error for an object of another implementation.
  static void ApplyDiveDizuCharacterProperties(IzaDiveDizuCharacterProperties* AProperties);

  // Takes a start and a length like the character version; the result is what
  // ApplyDiveDizuParagraphProperties accepts.
  static TdxApiRef<IzaDiveDizuParagraphProperties> GetNativeParagraphProperties(TdxNativeSubDocument& ADocument,
                                                                               int32_t AFrom, int32_t ALength);
  static TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetNativeSimpleParagraphProperties(
      TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties);
  static TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetDefaultParagraphProperties(
      TdxNativeSubDocument& ADocument, TdxParagraphProperties& AProperties);
  // Raises the same invalid-cast error as the character version when the object is not a
  // TdxNativeParagraphProperties.
  static void ApplyDiveDizuParagraphProperties(IzaDiveDizuParagraphProperties* AProperties);
  // Positions convert between the API's unit and model units.
  static TdxApiRef<IzaDiveDizuTabInfo> CreateTabInfo(const TdxNativeSubDocument& ADocument, const TdxTabInfo& ATab);
  static TdxApiRef<IzaDiveDizuTabInfoCollection> CreateTabInfoCollection(const TdxNativeSubDocument& ADocument,
                                                                        const TdxTabFormattingInfo& ATabs);
  static TdxTabInfo CreateModelTabInfo(const TdxNativeSubDocument& ADocument, const IzaDiveDizuTabInfo& ATab);
  // Ownership passes to the caller; the result shares nothing with ATabs, as each tab is built
  // anew by value.
  static std::unique_ptr<TdxTabFormattingInfo> CreateModelTabInfoCollection(const TdxNativeSubDocument& ADocument,
                                                                           const IzaDiveDizuTabInfoCollection& ATabs);
};
