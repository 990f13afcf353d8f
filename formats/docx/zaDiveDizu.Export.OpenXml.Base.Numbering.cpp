// The numbering part: the abstract and concrete lists (whose own elements the package
// writer supplies) and the level definitions they share.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Format.h"

#include <array>

namespace {

// Model lists refer to no list with -2; the file says so with 0.
constexpr int32_t NoNumberingListIndex = -2;

// Gives null for a level of any other class, such as an override level that does not derive from
// TdxListLevel; ExportLevelProperties then writes no paragraph style link.
const TdxListLevel* AsModelLevel(const IdxListLevel& ALevel) { return dynamic_cast<const TdxListLevel*>(&ALevel); }

}  // namespace

int32_t TdxWordProcessingMLBaseExporter::GetNumberingListIndexForExport(int32_t ANumberingListIndex) {
  // Model indexes count from 0 and file ids from 1, so list 0 becomes 1 and list 4 becomes 5,
  // which leaves 0 free to mean no list.
  return ANumberingListIndex == NoNumberingListIndex ? 0 : ANumberingListIndex + 1;
}

TdxString TdxWordProcessingMLBaseExporter::ConvertFormatString(const TdxString& AFormat) {
  // The arguments are the file's own placeholders, so formatting yields a pattern and not a
  // number: a format that places the first and second argument with a dot after each becomes
  // "%1.%2.".
  static const std::array<TdxFormatArg, 9> Levels = {u"%1", u"%2", u"%3", u"%4", u"%5", u"%6", u"%7", u"%8", u"%9"};
  try {
    return Format(AFormat, Levels);
  } catch (const EPlatformConversion&) {
    // A format the model could not number with either: kept as the user typed it.
    return AFormat;
  }
}

void TdxWordProcessingMLBaseExporter::ExportNumberingCore() {
  WriteWpElement(GetWordProcessingMLValue(TdxWordProcessingMLValue("numbering", "lists")), [this] {
    // Abstract lists must come first: the schema wants all of them before the concrete lists that
    // refer to them.
    ExportAbstractNumberingLists();
    ExportNumberingLists();
  });
}

void TdxWordProcessingMLBaseExporter::ExportAbstractNumberingLists() {
  const TdxAbstractNumberingListCollection& lists = Model().GetAbstractNumberingLists();
  // The position in the collection is handed on as the list's index, so the order of the
  // collection must not change during an export.
  for (int32_t i = 0; i < lists.Count(); ++i) ExportAbstractNumberingList(*lists.GetItem(i), i);
}

void TdxWordProcessingMLBaseExporter::ExportNumberingLists() {
  const TdxNumberingListCollection& lists = Model().GetNumberingLists();
  for (int32_t i = 0; i < lists.Count(); ++i) ExportNumberingList(*lists.GetItem(i), i);
}

void TdxWordProcessingMLBaseExporter::ExportLevels(const TdxListLevelCollection& ALevels) {
  for (int32_t i = 0; i < ALevels.Count(); ++i) ExportLevel(ALevels.GetItem(i), i);
}

void TdxWordProcessingMLBaseExporter::ExportOverrideLevels(const TdxListLevelCollection& ALevels) {
  for (int32_t i = 0; i < ALevels.Count(); ++i) {
    const TdxAbstractListLevel& level = ALevels.GetItem(i);
    const bool isOverrideLevel = dynamic_cast<const TdxOverrideListLevel*>(&level) != nullptr;
    // A level is written for either of two reasons, a new start value or a full redefinition. One
    // with neither is left to the abstract list.
    if (!level.GetOverrideStart() && !isOverrideLevel) continue;
    WriteWpElement("lvlOverride", [&] {
      WriteWpIntAttr("ilvl", i);
      // With level 2 restarted at 5 and not redefined, the result is ilvl 2 and startOverride 5
      // without a w:lvl. When both apply, the schema wants the start before the level.
      if (level.GetOverrideStart()) WriteWpIntValue("startOverride", level.GetNewStart());
      if (isOverrideLevel) ExportLevel(level, i);
    });
  }
}

void TdxWordProcessingMLBaseExporter::ExportLevel(const IdxListLevel& ALevel, int32_t AIndex) {
  WriteWpElement("lvl", [&] {
    WriteWpIntAttr("ilvl", AIndex);
    const int32_t templateCode = ALevel.GetListLevelProperties().GetTemplateCode();
    // Code 0 counts as not set. The cast keeps the 32 bits of a negative code for the hexadecimal
    // form.
    if (templateCode != 0) WriteWpStringAttr("tplc", ConvertToHexBinary(static_cast<uint32_t>(templateCode)));
    ExportLevelProperties(ALevel, AIndex);
    // The tab stops stand where the schema puts them, before the spacing: after the
    // other properties a strict reader refuses the part.
    TdxParagraphPropertiesParts parts;
    // Style, frame, numbering and finish stay unset, so the core writes just the level's paragraph
    // properties and these tabs.
    parts.Tabs = &ALevel.GetTabs().GetInfo();
    WriteWpElement("pPr", [&] { ExportParagraphPropertiesCore(ALevel.GetParagraphProperties(), parts); });
    WriteWpElement("rPr", [&] { ExportRunPropertiesCore(ALevel.GetCharacterProperties()); });
  });
}

// The elements follow the sequence the schema fixes for w:lvl, and ExportLevel adds w:pPr and
// w:rPr after them. A new element has to go in at its schema position, not at the end.
void TdxWordProcessingMLBaseExporter::ExportLevelProperties(const IdxListLevel& ALevel, int32_t AIndex) {
  const TdxListLevelProperties& properties = ALevel.GetListLevelProperties();
  WriteWpIntValue("start", properties.GetStart());
  ExportNumberFormatValue(ALevel);
  // A suppressed restart takes precedence and is written as 0. Otherwise the relative level is
  // made absolute: index 3 with a relative level of 2 gives 1. A relative level of 0 writes
  // nothing, which leaves the format's default restart.
  if (properties.GetSuppressRestart())
    WriteWpIntValue("lvlRestart", 0);
  else if (properties.GetRelativeRestartLevel() != 0)
    WriteWpIntValue("lvlRestart", AIndex - properties.GetRelativeRestartLevel());
  if (const TdxListLevel* level = AsModelLevel(ALevel)) {
    const int32_t style = level->ParagraphStyleIndex();
    // The index is checked at both ends, so a level linked to no style, or to one outside the
    // collection, goes out without w:pStyle.
    if (style >= 0 && style < Model().GetParagraphStyles()->Count())
      WriteWpStringValue("pStyle", GetParagraphStyleId(style));
  }
  if (properties.GetConvertPreviousLevelNumberingToDecimal()) WriteWpBoolValue("isLgl", true);
  WriteWpStringValue("suff", ConvertNumberingSeparator(properties.GetSeparator()));
  WriteWpStringValue("lvlText", ConvertFormatString(properties.GetDisplayFormatString()));
  if (properties.GetLegacy())
    WriteWpElement("legacy", [&] {
      WriteWpBoolAttr("legacy", true);
      WriteWpIntAttr("legacyIndent", ModelUnitsToTwips(properties.GetLegacyIndent()));
      WriteWpIntAttr("legacySpace", ModelUnitsToTwips(properties.GetLegacySpace()));
    });
  WriteWpStringValue("lvlJc", ConvertListNumberAlignment(properties.GetAlignment()));
}
