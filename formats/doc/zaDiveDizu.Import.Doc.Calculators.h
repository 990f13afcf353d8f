#pragma once

// Pure translations between DOC file codes and model enumerations. Each calculator is
// two constant tables (reading and writing) with the value taken for a code or a model
// value that neither table lists.

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <cstdint>
#include <span>

template <class T>
struct TdxDocCodePair {
  int32_t Code;
  T Value;
};

// One direction-pair of a calculator: file codes to model values and back.
template <class T>
struct TdxDocCodeMap {
  std::span<const TdxDocCodePair<T>> ReadPairs;
  T ReadDefault;
  std::span<const TdxDocCodePair<T>> WritePairs;
  int32_t WriteDefault;

  constexpr T ToValue(int32_t ACode) const {
    for (const auto& pair : ReadPairs)
      if (pair.Code == ACode) return pair.Value;
    return ReadDefault;
  }
  constexpr int32_t ToCode(T AValue) const {
    for (const auto& pair : WritePairs)
      if (pair.Value == AValue) return pair.Code;
    return WriteDefault;
  }
};

class TdxAlignmentCalculator {
public:
  static TzaDiveDizuParagraphAlignment CalcParagraphAlignment(int32_t ACode);
  static int32_t CalcParagraphAlignmentCode(TzaDiveDizuParagraphAlignment AValue);
  static TdxListNumberAlignment CalcListNumberAlignment(int32_t ACode);
  static int32_t CalcListNumberAlignmentCode(TdxListNumberAlignment AValue);
  static TdxVerticalAlignment CalcVerticalAlignment(int32_t ACode);
  static int32_t CalcVerticalAlignmentTypeCode(TdxVerticalAlignment AValue);
};

class TdxWidthUnitCalculator {
public:
  static TdxWidthUnitType CalcWidthUnitType(int32_t ACode);
  static int32_t CalcWidthUnitTypeCode(TdxWidthUnitType AValue);
};

class TdxMergingStateCalculator {
public:
  static TdxMergingState CalcHorizontalMergingState(int32_t ACode);
  static TdxMergingState CalcVerticalMergingState(int32_t ACode);
  static int32_t CalcVerticalMergingTypeCode(TdxMergingState AValue);
};

class TdxTextDirectionCalculator {
public:
  static TdxTextDirection CalcTextDirection(int32_t ACode);
};

class TdxFootNotePositionCalculator {
public:
  static TdxFootNotePosition CalcFootNotePosition(int32_t ACode);
  static int32_t CalcFootNotePositionTypeCode(TdxFootNotePosition AValue);
  static int32_t CalcFootNotePositionTypeCodeForDocumentProperties(TdxFootNotePosition AValue);
};

// Restart kinds share the line-numbering enumeration (NewPage, NewSection, Continuous).
class TdxFootNoteNumberingRestartCalculator {
public:
  static TzaDiveDizuLineNumberingRestart CalcFootNoteNumberingRestart(int32_t ACode);
  static int32_t CalcFootNoteNumberingRestartTypeCode(TzaDiveDizuLineNumberingRestart AValue);
};

class TdxDocumentProtectionTypeCalculator {
public:
  static TdxDocumentProtectionType CalcDocumentProtectionType(int32_t ACode);
  static int32_t CalcDocumentProtectionTypeCode(TdxDocumentProtectionType AValue);
  static TdxDocumentProtectionType CalcRangePermissionProtectionType(int32_t ACode);
  static int32_t CalcRangePermissionProtectionTypeCode(TdxDocumentProtectionType AValue);
};

class TdxNumberingFormatCalculator {
public:
  // Codes without a model value (40 and every unlisted one) read as Decimal.
  static TzaDiveDizuNumberingFormat CalcNumberingFormat(int32_t ACode);
  static int32_t CalcNumberingFormatCode(TzaDiveDizuNumberingFormat AFormat);
};

class TdxDocBorderCalculator {
public:
  // Styles without a code (Thick among them) write 0.
  static uint8_t MapToDocBorderLineStyle(TdxBorderLineStyle AStyle);
  // Only the low 7 bits count; unlisted codes (1 and 2 among them) read as Single.
  static TdxBorderLineStyle MapToBorderLineStyle(uint8_t ACode);
};

// The frame's text wrap; the file keeps Auto 0, NotBeside 1, Around 2, None 3,
// Tight 4, Through 5.
class TdxDocWrapTypeCalculator {
public:
  static TdxParagraphFrameTextWrapType MapToParagraphFrameWrapTypeStyle(uint8_t ACode);
  static uint8_t MapToDocWrapTypeStyle(TdxParagraphFrameTextWrapType AValue);
};

// Every calculator's two tables, for tests and tools that walk them.
struct TdxDocCalculatorTables {
  static const TdxDocCodeMap<TzaDiveDizuParagraphAlignment>& ParagraphAlignment();
  static const TdxDocCodeMap<TdxListNumberAlignment>& ListNumberAlignment();
  static const TdxDocCodeMap<TdxVerticalAlignment>& VerticalAlignment();
  static const TdxDocCodeMap<TdxWidthUnitType>& WidthUnitType();
  static const TdxDocCodeMap<TdxMergingState>& VerticalMergingState();
  static const TdxDocCodeMap<TdxFootNotePosition>& FootNotePosition();
  static const TdxDocCodeMap<TzaDiveDizuLineNumberingRestart>& FootNoteNumberingRestart();
  static const TdxDocCodeMap<TdxDocumentProtectionType>& DocumentProtectionType();
  static const TdxDocCodeMap<TdxDocumentProtectionType>& RangePermissionProtectionType();
  static const TdxDocCodeMap<TzaDiveDizuNumberingFormat>& NumberingFormat();
  static const TdxDocCodeMap<TdxBorderLineStyle>& BorderLineStyle();
  static const TdxDocCodeMap<TdxParagraphFrameTextWrapType>& FrameWrapType();
};
