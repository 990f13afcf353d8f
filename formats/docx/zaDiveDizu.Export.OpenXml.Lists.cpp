// What the package writer supplies to the styles, numbering and settings writers:
// document defaults, list definitions and references, the protection hash, and the
// bookmark, style and font names within Word's limits.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Vml.h"

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Unicode.h"

#include <algorithm>

// ---- numbering ----

void TdxOpenXmlExporter::ExportAbstractNumberingList(TdxAbstractNumberingList& AList, int32_t AIndex) {
  // AIndex is written as it is, and ExportNumberingList refers to it by the same number. The child
  // elements follow the order the schema demands: nsid, multiLevelType, tmpl, the style link, then
  // the levels.
  WriteWpElement("abstractNum", [&] {
    WriteWpIntAttr("abstractNumId", AIndex);
    WriteWpStringValue("nsid", ConvertToHexBinary(static_cast<uint32_t>(AList.Id())));
    WriteWpStringValue("multiLevelType", ConvertNumberingListType(TdxNumberingListHelper::GetListType(AList)));
    const std::string templateCode = ConvertToHexBinary(TdxAbstractNumberingList::GetTemplateCode());
    // A negative index means no link. A list that defines a numbering style is tested first, so it
    // gets styleLink even if it also has a reference index; at most one of the two links is
    // written.
    if (AList.StyleLinkIndex() >= 0) {
      WriteWpStringValue("tmpl", templateCode);
      WriteWpStringValue("styleLink", GetNumberingStyleId(AList.StyleLinkIndex()));
    } else if (AList.NumberingStyleReferenceIndex() >= 0) {
      WriteWpStringValue("tmpl", templateCode);
      WriteWpStringValue("numStyleLink", GetNumberingStyleId(AList.NumberingStyleReferenceIndex()));
    }
    // Levels taken from the style are left out here, since the linked numbering style supplies
    // them.
    if (!AList.GetUseStyleLevels()) ExportLevels(AList.GetLevels());
  });
}

void TdxOpenXmlExporter::ExportNumberingList(TdxNumberingList& AList, int32_t AIndex) {
  WriteWpElement("num", [&] {
    // Shifted by one because numId 0 means "no numbering" in WordprocessingML: the list at index 0
    // becomes numId 1, while abstractNumId below stays zero-based.
    WriteWpIntAttr("numId", AIndex + 1);
    WriteWpIntValue("abstractNumId", AList.AbstractNumberingListIndex());
    ExportOverrideLevels(AList.GetLevels());
  });
}

void TdxOpenXmlExporter::ExportNumberFormatValue(const IdxListLevel& ALevel) {
  WriteWpStringValue("numFmt", ConvertNumberFormat(ALevel.GetListLevelProperties().GetFormat()));
}

void TdxOpenXmlExporter::ExportParagraphListReference(TdxParagraph& AParagraph) {
  WriteWpElement("numPr", [&] {
    WriteWpIntValue("ilvl", AParagraph.GetListLevelIndex());
    WriteWpIntValue("numId", GetNumberingListIndexForExport(AParagraph.GetOwnNumberingListIndex()));
  });
}

// Unlike a paragraph's reference, this leaves out what a reader assumes anyway. A list at level 0
// writes numId alone, level 2 without a list writes ilvl alone, and level 0 without a list writes
// no numPr at all.
void TdxOpenXmlExporter::ExportParagraphStyleListReference(int32_t ANumberingListIndex, int32_t AListLevelIndex) {
  const bool list = ShouldExportParagraphNumbering(ANumberingListIndex);
  if (!list && AListLevelIndex <= 0) return;
  WriteWpElement("numPr", [&] {
    if (AListLevelIndex > 0) WriteWpIntValue("ilvl", AListLevelIndex);
    if (list) WriteWpIntValue("numId", GetNumberingListIndexForExport(ANumberingListIndex));
  });
}

// ---- document defaults ----

void TdxOpenXmlExporter::ExportDocumentDefaults() {
  WriteWpElement("docDefaults", [&] {
    ExportDocumentCharacterDefaults();
    ExportDocumentParagraphDefaults();
  });
}

void TdxOpenXmlExporter::ExportDocumentCharacterDefaults() {
  WriteWpElement("rPrDefault", [&] {
    WriteWpElement("rPr", [&] { ExportRunPropertiesCore(*Model().GetDefaultCharacterProperties()); });
  });
}

void TdxOpenXmlExporter::ExportDocumentParagraphDefaults() {
  WriteWpElement("pPrDefault", [&] {
    TdxParagraphPropertiesParts parts;
    parts.AutoSpacingOff = false;
    WriteWpElement("pPr", [&] { ExportParagraphPropertiesCore(*Model().GetDefaultParagraphProperties(), parts); });
  });
}

// ---- protection ----

void TdxOpenXmlExporter::ExportDocumentProtectionSettingsCore() {
  // Writes attributes, so the caller must have the protection element open with no content in it
  // yet. Without a password hash nothing is added.
  const TdxDocumentProtectionProperties& protection = Model().ProtectionProperties();
  if (protection.GetPasswordHash().empty()) return;
  WriteWpStringAttr("cryptProviderType", "rsaFull");
  WriteWpStringAttr("cryptAlgorithmClass", "hash");
  WriteWpStringAttr("cryptAlgorithmType", "typeAny");
  // The enumeration's numeric value goes into the file, so renumbering TdxHashAlgorithmType's
  // members would change what saved documents say.
  WriteWpIntAttr("cryptAlgorithmSid", static_cast<int32_t>(protection.GetHashAlgorithmType()));
  // A count of 0 or less is written as 1.
  WriteWpIntAttr("cryptSpinCount", std::max(1, protection.GetHashIterationCount()));
  WriteWpStringAttr("hash", Base64Encode(protection.GetPasswordHash()));
  if (!protection.GetPasswordPrefix().empty()) WriteWpStringAttr("salt", Base64Encode(protection.GetPasswordPrefix()));
}

// ---- bookmarks and names ----

void TdxOpenXmlExporter::ExportBookmarkStart(TdxBookmark& ABookmark) {
  WriteWpElement("bookmarkStart", [&] {
    // Start and end are paired by this index, so the bookmark collection must not change between
    // the two calls. The name is prepared here alone, which matters because shortening a long name
    // twice gives two different results.
    WriteWpIntAttr("id", PieceTable()->Bookmarks().IndexOf(&ABookmark));
    WriteWpStringAttr("name", PrepareBookmarkName(ABookmark.Name()));
  });
}

void TdxOpenXmlExporter::ExportBookmarkEnd(TdxBookmark& ABookmark) {
  WriteWpElement("bookmarkEnd", [&] { WriteWpIntAttr("id", PieceTable()->Bookmarks().IndexOf(&ABookmark)); });
}

TdxString TdxOpenXmlExporter::PrepareFontName(const TdxString& AName) {
  // Cut without a check for duplicates: a font is named in many places and must come out the same
  // each time. A name of 31 characters stays whole, one of 32 loses its last.
  if (GetOptions().LimitFontNameTo31Chars() && AName.size() >= 32) return AName.substr(0, 31);
  return AName;
}

TdxString TdxOpenXmlExporter::PrepareBookmarkName(const TdxString& AName) {
  if (GetOptions().LimitBookmarkNameTo40Chars() && AName.size() > 40)
    return CutNameToPermittedLength(AName, FBookmarkNames, 40);
  return AName;
}

TdxString TdxOpenXmlExporter::PrepareStyleName(const TdxString& AName) {
  if (GetOptions().LimitStyleNameTo253Chars() && AName.size() > 253)
    return CutNameToPermittedLength(AName, FStyleNames, 253);
  return AName;
}

// Makes a shortened name unique among those already handed out in ANames. With a limit of 40, the
// first name keeps its first 40 characters; a second one with the same beginning gets its first 39
// and "2", and from 10 on the suffix takes two places, leaving 38. Each call records its result,
// so call it once per object. Callers pass names longer than ALength.
TdxString TdxOpenXmlExporter::CutNameToPermittedLength(const TdxString& AName, std::set<TdxString>& ANames,
                                                       int32_t ALength) {
  TdxString candidate = AName.substr(0, ALength);
  for (int32_t k = 2; ANames.count(candidate); ++k) {
    const TdxString suffix = IntToStr(k);
    candidate = AName.substr(0, ALength - suffix.size()) + suffix;
  }
  ANames.insert(candidate);
  return candidate;
}

void TdxOpenXmlExporter::ExportStyleName(const TdxStyleBase& AStyle) {
  const TdxOpenXmlDocumentExporterOptions& options = GetOptions();
  // With both options off, the base exporter writes the name and no commas are split.
  if (!options.AllowAlternateStyleNames() && !options.LimitStyleNameTo253Chars())
    return TdxWordProcessingMLBaseExporter::ExportStyleName(AStyle);
  const TdxString name = PrepareStyleName(AStyle.StyleName());
  // Word reads a comma in a style name as the start of an alias, so the first piece becomes the
  // name and the rest the aliases. ",Body,Text,Alt," is trimmed to "Body,Text,Alt" and gives the
  // name "Body" with aliases "Text,Alt".
  if (name.find(u',') == TdxString::npos) return WriteWpStringValue("name", std::u16string_view(name));
  const size_t first = name.find_first_not_of(u',');
  const size_t last = name.find_last_not_of(u',');
  // A name made of commas alone has no first character to find; it becomes empty, and then neither
  // element is written.
  const TdxString trimmed = first == TdxString::npos ? TdxString() : name.substr(first, last - first + 1);
  const size_t comma = trimmed.find(u',');
  const TdxString primary = trimmed.substr(0, comma);
  if (!primary.empty()) WriteWpStringValue("name", std::u16string_view(primary));
  // Trimming has removed any comma at the end, so at least one character follows this one and
  // aliases is not empty.
  if (comma != TdxString::npos) WriteWpStringValue("aliases", std::u16string_view(trimmed).substr(comma + 1));
}

// ---- VML position types ----

// The reader's tables, so that what is written reads back.
const TdxMLDictionary<TzaDiveDizuShapeRelativeHorizontalPosition>&
TdxOpenXmlExporter::GetHorizontalPositionTypeAttributeTable() {
  return TdxInlineObjectDestination::HorizontalPositionTypeAttributeTable();
}

const TdxMLDictionary<TzaDiveDizuShapeRelativeVerticalPosition>&
TdxOpenXmlExporter::GetVerticalPositionTypeAttributeTable() {
  return TdxInlineObjectDestination::VerticalPositionTypeAttributeTable();
}
