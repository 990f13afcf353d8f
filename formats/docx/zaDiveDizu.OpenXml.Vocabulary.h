#pragma once

// The WordprocessingML vocabulary shared by the DOCX reader and writer: the attribute
// values that stand for model enumerations, characters, colours and names. Each value has
// its OpenXml form (WordprocessingML, DrawingML) and its WordML form (VML); readers accept
// either, so writing and reading stay symmetric. The tables are built once, on first use,
// and only read afterwards, so any thread may read them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/dxFontHelpers.h"
#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ListLevelFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

struct TdxWordProcessingMLValue {
  std::string FOpenXmlValue;
  bool FValuesAreEqual;
  std::string FWordMLValue;

  // The WordML form derived from the OpenXml one.
  explicit TdxWordProcessingMLValue(std::string_view AOpenXmlValue);
  TdxWordProcessingMLValue(std::string_view AOpenXmlValue, std::string_view AWordMLValue);

  // Each upper-case letter becomes "-" and its lower case: "bothSides" -> "both-sides".
  static std::string ConvertToWordML(std::string_view S);
};

// A dictionary keyed by an enumeration, one slot per ordinal; lookups by string visit the
// keys in ordinal order, which decides what a string shared by several keys reads back as.
template <typename T>
class TdxMLDictionary {
 public:
  void Add(T AKey, TdxWordProcessingMLValue AValue) {
    const size_t index = Ordinal(AKey);
    if (index >= FSlots.size()) FSlots.resize(index + 1);
    FSlots[index] = std::move(AValue);
  }
  void AddValue(T AKey, std::string_view AOpenXmlValue) { Add(AKey, TdxWordProcessingMLValue(AOpenXmlValue)); }

  bool ContainsKey(T AKey) const { return Slot(Ordinal(AKey)) != nullptr; }
  bool TryGetValue(T AKey, TdxWordProcessingMLValue& AValue) const {
    const TdxWordProcessingMLValue* slot = Slot(Ordinal(AKey));
    if (slot) AValue = *slot;
    return slot != nullptr;
  }
  // The key must be present.
  const TdxWordProcessingMLValue& operator[](T AKey) const { return *FSlots.at(Ordinal(AKey)); }
  size_t Count() const {
    size_t count = 0;
    for (const auto& slot : FSlots) count += slot.has_value();
    return count;
  }

  // Either form, the OpenXml one preferred: a key whose two forms are equal answers at once;
  // otherwise the last OpenXml match, else the last WordML match, else the default.
  T GetKeyByStringDef(std::string_view AValue, T ADefault) const {
    std::optional<size_t> openXmlMatch, wordMLMatch;
    for (size_t i = 0; i < FSlots.size(); ++i) {
      if (!FSlots[i]) continue;
      const TdxWordProcessingMLValue& value = *FSlots[i];
      if (value.FOpenXmlValue == AValue) {
        if (value.FValuesAreEqual) return static_cast<T>(i);
        openXmlMatch = i;
      } else if (value.FWordMLValue == AValue) {
        wordMLMatch = i;
      }
    }
    if (openXmlMatch) return static_cast<T>(*openXmlMatch);
    return wordMLMatch ? static_cast<T>(*wordMLMatch) : ADefault;
  }
  T GetKeyByOpenXmlStringDef(std::string_view AValue, T ADefault) const {
    return FindFirst(&TdxWordProcessingMLValue::FOpenXmlValue, AValue).value_or(ADefault);
  }
  T GetKeyByWordMLStringDef(std::string_view AValue, T ADefault) const {
    return FindFirst(&TdxWordProcessingMLValue::FWordMLValue, AValue).value_or(ADefault);
  }
  // The highest matching key; AKey stays untouched when none matches.
  bool TryGetKeyByOpenXmlString(std::string_view AValue, T& AKey) const {
    return FindLast(&TdxWordProcessingMLValue::FOpenXmlValue, AValue, AKey);
  }
  bool TryGetKeyByWordMLString(std::string_view AValue, T& AKey) const {
    return FindLast(&TdxWordProcessingMLValue::FWordMLValue, AValue, AKey);
  }

 private:
  using TForm = std::string TdxWordProcessingMLValue::*;

  static size_t Ordinal(T AKey) { return static_cast<size_t>(AKey); }
  const TdxWordProcessingMLValue* Slot(size_t AIndex) const {
    return AIndex < FSlots.size() && FSlots[AIndex] ? &*FSlots[AIndex] : nullptr;
  }
  std::optional<T> FindFirst(TForm AForm, std::string_view AValue) const {
    for (size_t i = 0; i < FSlots.size(); ++i)
      if (FSlots[i] && (*FSlots[i]).*AForm == AValue) return static_cast<T>(i);
    return std::nullopt;
  }
  bool FindLast(TForm AForm, std::string_view AValue, T& AKey) const {
    for (size_t i = FSlots.size(); i-- > 0;)
      if (FSlots[i] && (*FSlots[i]).*AForm == AValue) {
        AKey = static_cast<T>(i);
        return true;
      }
    return false;
  }

  std::vector<std::optional<TdxWordProcessingMLValue>> FSlots;
};

using TdxCharMLDictionary = std::unordered_map<char16_t, TdxWordProcessingMLValue>;
using TdxColorMLDictionary = std::unordered_map<TdxAlphaColor, TdxWordProcessingMLValue>;
using TdxStringColorDictionary = std::unordered_map<std::string, TdxAlphaColor>;
using TdxStringsDictionary = std::unordered_map<std::string, std::string>;

// The 43 tables. The DOCX writer base and every DOCX reader read these same objects.
struct TdxWordProcessingMLVocabulary {
  TdxMLDictionary<TdxHorizontalAnchorTypes> FHorizontalAnchorTypesTable;
  TdxMLDictionary<TdxBorderLineStyle> FBorderLineStyleTable;
  TdxCharMLDictionary FChapterSeparatorsTable;
  TdxMLDictionary<TzaDiveDizuConditionalTableStyleFormattingType> FConditionalTableStyleFormattingTypesTable;
  TdxStringsDictionary FContentTypeTable;
  TdxMLDictionary<TdxFloatingObjectRelativeFromHorizontal> FFloatingObjectCssRelativeFromHorizontalTable;
  TdxMLDictionary<TdxFloatingObjectRelativeFromVertical> FFloatingObjectCssRelativeFromVerticalTable;
  TdxMLDictionary<TzaDiveDizuShapeHorizontalAlignment> FFloatingObjectHorizontalPositionAlignmentTable;
  TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition> FFloatingObjectHorizontalPositionTypeTable;
  TdxMLDictionary<TdxFloatingObjectRelativeFromHorizontal> FFloatingObjectRelativeFromHorizontalTable;
  TdxMLDictionary<TdxFloatingObjectRelativeFromVertical> FFloatingObjectRelativeFromVerticalTable;
  TdxMLDictionary<TdxFloatingObjectTextWrapSide> FFloatingObjectTextWrapSideTable;
  TdxMLDictionary<TdxFloatingObjectTextWrapType> FFloatingObjectTextWrapTypeTable;
  TdxMLDictionary<TzaDiveDizuShapeVerticalAlignment> FFloatingObjectVerticalPositionAlignmentTable;
  TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition> FFloatingObjectVerticalPositionTypeTable;
  TdxMLDictionary<TdxFootNotePosition> FFootNotePlacementTable;
  TdxMLDictionary<TdxHeightUnitType> FHeightUnitTypeTable;
  TdxMLDictionary<TdxHorizontalAlignMode> FHorizontalAlignModeTable;
  TdxMLDictionary<TzaDiveDizuLineNumberingRestart> FLineNumberingRestartTable;
  TdxMLDictionary<TzaDiveDizuParagraphLineSpacing> FLineSpacingTable;
  TdxMLDictionary<TdxListNumberAlignment> FListNumberAlignmentTable;
  TdxCharMLDictionary FListNumberSeparatorTable;
  TdxMLDictionary<TdxMergingState> FMergingStateTable;
  TdxMLDictionary<TzaDiveDizuNumberingType> FNumberingListTypeTable;
  TdxMLDictionary<TzaDiveDizuNumberingFormat> FPageNumberingFormatTable;
  TdxMLDictionary<TzaDiveDizuParagraphAlignment> FParagraphAlignmentTable;
  TdxColorMLDictionary FPredefinedBackgroundColors;
  TdxStringsDictionary FPredefinedGroupNames;
  TdxStringColorDictionary FPresetColors;
  TdxCharMLDictionary FRunBreaksTable;
  TdxMLDictionary<TzaDiveDizuSectionStartType> FSectionStartTypeTable;
  TdxMLDictionary<TdxShadingPattern> FShadingPatternTable;
  TdxMLDictionary<TzaDiveDizuTabAlignmentType> FTabAlignmentTable;
  TdxMLDictionary<TzaDiveDizuTabLeaderType> FTabLeaderTable;
  TdxMLDictionary<TzaDiveDizuTableLayoutType> FTableLayoutTypeTable;
  TdxMLDictionary<TzaDiveDizuTableRowAlignment> FTableRowAlignmentTable;
  TdxMLDictionary<TdxVerticalAlignment> FTextBoxVerticalAlignmentTable;
  TdxMLDictionary<TdxTextDirection> FTextDirectionTable;
  TdxMLDictionary<TzaDiveDizuUnderlineType> FUnderlineTable;
  TdxMLDictionary<TdxVerticalAlignment> FVerticalAlignmentTable;
  TdxMLDictionary<TdxVerticalAlignMode> FVerticalAlignModeTable;
  TdxMLDictionary<TdxVerticalAnchorTypes> FVerticalAnchorTypesTable;
  TdxMLDictionary<TdxWidthUnitType> FWidthUnitTypesTable;

  // The process-wide tables, built on first use.
  static const TdxWordProcessingMLVocabulary& Instance();

 private:
  TdxWordProcessingMLVocabulary();
};
