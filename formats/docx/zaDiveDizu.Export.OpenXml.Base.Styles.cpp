// The styles part's content: document defaults, then every style by kind. A style's id
// is its kind's letter and its index in its collection, so references need no table;
// a deleted style is left out but keeps its index.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

namespace {

// The id AGetId gives a style of ACollection; empty when the style is not in it.
template <class TGetId>
std::string IdInCollection(const TdxStyleCollectionBase& ACollection, const TdxStyleBase* AStyle, TGetId AGetId) {
  // A null style skips IndexOf and takes -1, so a missing parent, next style or link ends in the
  // same empty string as one the collection does not hold. Callers test for that string and leave
  // the reference element out.
  const int32_t index = AStyle ? ACollection.IndexOf(AStyle) : -1;
  // AGetId is called with an index from 0 up. With the paragraph lambda, index 3 gives "P3"; index
  // -1 gives "" without calling it.
  return index < 0 ? std::string() : AGetId(index);
}

// AExport for every style of ACollection that is not deleted, with its index.
template <class TCollection, class TExport>
void ForEachLiveStyle(const TCollection& ACollection, TExport AExport) {
  // The index handed to AExport is the position among all styles, deleted ones included. With
  // three styles and the second deleted, AExport gets 0 and 2, so the ids written agree with what
  // IdInCollection makes from IndexOf. Counting the live styles instead would shift the later ids
  // away from their references.
  for (int32_t i = 0; i < ACollection.Count(); ++i)
    if (!ACollection.GetItem(i)->Deleted()) AExport(*ACollection.GetItem(i), i);
}

// Besides the indexes from 0 up, exactly -2 passes; -1 and the other negative values do not.
bool IsListReference(int32_t ANumberingListIndex) { return ANumberingListIndex >= 0 || ANumberingListIndex == -2; }

}  // namespace

// Definitions and references both build their ids through these getters, so a change of prefix has
// to be made here and nowhere else. All kinds of style share one w:styles element, and the prefix
// keeps index 0 of one kind apart from index 0 of another.
std::string TdxWordProcessingMLBaseExporter::GetParagraphStyleId(int32_t AIndex) const {
  return "P" + std::to_string(AIndex);
}
std::string TdxWordProcessingMLBaseExporter::GetCharacterStyleId(int32_t AIndex) const {
  return "C" + std::to_string(AIndex);
}
std::string TdxWordProcessingMLBaseExporter::GetTableStyleId(int32_t AIndex) const {
  return "T" + std::to_string(AIndex);
}
// "TC" cannot clash with the "T" of table styles, because a digit follows that T at once: table
// style 12 is "T12" and cell style 12 is "TC12".
std::string TdxWordProcessingMLBaseExporter::GetTableCellStyleId(int32_t AIndex) const {
  return "TC" + std::to_string(AIndex);
}
std::string TdxWordProcessingMLBaseExporter::GetNumberingStyleId(int32_t AIndex) const {
  return "N" + std::to_string(AIndex);
}

// The schema wants the document defaults ahead of the first w:style. The kinds may follow in
// whatever order, since basedOn, next and link refer by id and not by position.
void TdxWordProcessingMLBaseExporter::ExportStylesCore() {
  WriteWpElement("styles", [this] {
    ExportDocumentDefaults();
    ExportParagraphStyles();
    ExportCharacterStyles();
    ExportTableStyles();
    ExportTableCellStyles();
    ExportNumberingListStyles();
  });
}

// The frame that paragraph, character, table and numbering styles share. The caller supplies what
// differs: ALinks writes the references that belong between basedOn and the flags, AFormatting the
// property elements at the end. ALinks may be null; AFormatting is called untested, so it must
// hold a function.
void TdxWordProcessingMLBaseExporter::ExportStyleElement(const TdxStyleBase& AStyle, std::string_view AType,
                                                         const std::string& AId, bool AIsDefault,
                                                         const std::string& AParentId,
                                                         const std::function<void()>& ALinks,
                                                         const std::function<void()>& AFormatting) {
  WriteWpElement("style", [&] {
    // Attributes have to be written before the first child, as the start tag closes once a child
    // element begins.
    WriteWpStringAttr("type", AType);
    WriteWpStringAttr("styleId", AId);
    // Callers pass true for index 0 of paragraph, character and table styles, which makes the
    // first style of those collections the default of its kind. For the others the attribute is
    // left out instead of written as false.
    if (AIsDefault) WriteWpBoolAttr("default", true);
    // From here the order is the schema's: name, basedOn, the links, hidden, semiHidden, qFormat,
    // then the formatting. A new element has to go in at its schema place.
    ExportStyleName(AStyle);
    if (!AParentId.empty()) WriteWpStringValue("basedOn", AParentId);
    if (ALinks) ALinks();
    if (AStyle.Hidden()) WriteWpEmptyElement("hidden");
    if (AStyle.Semihidden()) WriteWpEmptyElement("semiHidden");
    if (AStyle.Primary()) WriteWpEmptyElement("qFormat");
    AFormatting();
  });
}

void TdxWordProcessingMLBaseExporter::ExportStyleName(const TdxStyleBase& AStyle) {
  WriteWpStringValue("name", AStyle.StyleName());
}

// Paragraph styles.

void TdxWordProcessingMLBaseExporter::ExportParagraphStyles() {
  ForEachLiveStyle(*Model().GetParagraphStyles(),
                   [this](auto& AStyle, int32_t AIndex) { ExportParagraphStyle(AStyle, AIndex); });
}

// Resolves the parent and the next style in the paragraph collection and the linked style in the
// character collection, then leaves the framing to ExportStyleElement. Both lambdas capture by
// reference, which works because they run before that call returns.
void TdxWordProcessingMLBaseExporter::ExportParagraphStyle(TdxParagraphStyle& AStyle, int32_t AIndex) {
  const TdxParagraphStyleCollection& styles = *Model().GetParagraphStyles();
  const TdxCharacterStyleCollection& characterStyles = *Model().GetCharacterStyles();
  const auto paragraphId = [this](int32_t AId) { return GetParagraphStyleId(AId); };
  ExportStyleElement(
      AStyle, "paragraph", GetParagraphStyleId(AIndex), AIndex == 0,
      IdInCollection(styles, AStyle.Parent(), paragraphId),
      [&] {
        // Written ahead of link and autoRedefine, as the schema orders the three.
        if (const std::string next = IdInCollection(styles, AStyle.NextParagraphStyle(), paragraphId); !next.empty())
          WriteWpStringValue("next", next);
        // The link crosses kinds, so both the lookup and the id prefix change: a linked character
        // style at index 4 gives "C4". ExportCharacterStyle writes the opposite direction from its
        // own side.
        const std::string link = IdInCollection(characterStyles, AStyle.GetLinkedStyle(),
                                                [this](int32_t AId) { return GetCharacterStyleId(AId); });
        if (!link.empty()) WriteWpStringValue("link", link);
        if (AStyle.AutoUpdate()) WriteWpBoolValue("autoRedefine", true);
      },
      [&] {
        // Passes two list indexes: the style's own, which is what gets written, and the one from
        // GetNumberingListIndex, which only helps decide whether a list reference is written at
        // all.
        ExportStyleParagraphProperties(AStyle.ParagraphProperties(), AStyle.OwnTabs().GetInfo(),
                                       AStyle.GetOwnNumberingListIndex(), AStyle.GetOwnListLevelIndex(),
                                       AStyle.GetNumberingListIndex());
        ExportStyleCharacterProperties(AStyle.CharacterProperties());
      });
}

void TdxWordProcessingMLBaseExporter::ExportStyleParagraphProperties(const TdxParagraphProperties& AProperties,
                                                                     const TdxTabFormattingInfo& ATabs,
                                                                     int32_t AOwnNumberingListIndex,
                                                                     int32_t AListLevelIndex,
                                                                     int32_t ANumberingListIndex) {
  // parts holds a pointer to the tabs and a callback that refers to the arguments of this
  // function, so it must not be kept beyond this call.
  TdxParagraphPropertiesParts parts;
  // Either index is enough to attach the list part, but the part receives the style's own index
  // and level. With an own index of -1 and 3 from GetNumberingListIndex,
  // ExportParagraphStyleListReference is called with -1. With -1 in both, parts.Numbering stays
  // unset.
  if (IsListReference(AOwnNumberingListIndex) || IsListReference(ANumberingListIndex))
    parts.Numbering = [&] { ExportParagraphStyleListReference(AOwnNumberingListIndex, AListLevelIndex); };
  parts.Tabs = &ATabs;
  WriteWpElement("pPr", [&] { ExportParagraphPropertiesCore(AProperties, parts); });
}

// Opens w:rPr without looking whether a property is set; ExportTableStyleFormatting makes that
// test before it calls here.
void TdxWordProcessingMLBaseExporter::ExportStyleCharacterProperties(const TdxCharacterProperties& AProperties) {
  WriteWpElement("rPr", [&] { ExportRunPropertiesCore(AProperties); });
}

// Character styles.

void TdxWordProcessingMLBaseExporter::ExportCharacterStyles() {
  ForEachLiveStyle(*Model().GetCharacterStyles(),
                   [this](auto& AStyle, int32_t AIndex) { ExportCharacterStyle(AStyle, AIndex); });
}

// Mirrors ExportParagraphStyle with the collections swapped: the parent is sought among character
// styles, the link among paragraph styles. There is no next style to write for this kind.
void TdxWordProcessingMLBaseExporter::ExportCharacterStyle(TdxCharacterStyle& AStyle, int32_t AIndex) {
  const TdxCharacterStyleCollection& styles = *Model().GetCharacterStyles();
  const std::string parent =
      IdInCollection(styles, AStyle.Parent(), [this](int32_t AId) { return GetCharacterStyleId(AId); });
  ExportStyleElement(
      AStyle, "character", GetCharacterStyleId(AIndex), AIndex == 0, parent,
      [&] {
        const std::string link = IdInCollection(*Model().GetParagraphStyles(), AStyle.GetLinkedStyle(),
                                                [this](int32_t AId) { return GetParagraphStyleId(AId); });
        if (!link.empty()) WriteWpStringValue("link", link);
      },
      [&] { ExportStyleCharacterProperties(AStyle.CharacterProperties()); });
}

// Table styles.

void TdxWordProcessingMLBaseExporter::ExportTableStyles() {
  ForEachLiveStyle(*Model().GetTableStyles(),
                   [this](auto& AStyle, int32_t AIndex) { ExportTableStyle(AStyle, AIndex); });
}

// The formatting goes out as pPr, rPr, tblPr, trPr, tcPr and then the conditional parts, the order
// the schema sets for w:style.
void TdxWordProcessingMLBaseExporter::ExportTableStyle(TdxTableStyle& AStyle, int32_t AIndex) {
  const std::string parent =
      IdInCollection(*Model().GetTableStyles(), AStyle.Parent(), [this](int32_t AId) { return GetTableStyleId(AId); });
  ExportStyleElement(AStyle, "table", GetTableStyleId(AIndex), AIndex == 0, parent, nullptr, [&] {
    ExportTableStyleFormatting(&AStyle.ParagraphProperties(), &AStyle.CharacterProperties());
    // The three flags are the reverse of those in ExportTableConditionalStyle: here the table
    // layout, the row's wBefore and wAfter and the cell borders are held back, there they are
    // written.
    ExportTableStyleElementProperties(AStyle.HasTableProperties() ? &AStyle.TableProperties() : nullptr, false,
                                      AStyle.HasTableRowProperties() ? &AStyle.TableRowProperties() : nullptr, true,
                                      AStyle.HasTableCellProperties() ? &AStyle.TableCellProperties() : nullptr, false);
    ExportTableStyleConditionalProperties(AStyle);
  });
}

// Null stands for a kind the caller does not have, and a kind with no option set is treated alike:
// neither gets an element. The null test must come first, as it guards the dereference after it.
void TdxWordProcessingMLBaseExporter::ExportTableStyleFormatting(const TdxParagraphProperties* AParagraphProperties,
                                                                 const TdxCharacterProperties* ACharacterProperties) {
  if (AParagraphProperties && !AParagraphProperties->GetInfo().Options().Value().Empty())
    WriteWpElement("pPr", [&] { ExportParagraphPropertiesCore(*AParagraphProperties); });
  if (ACharacterProperties && !ACharacterProperties->GetInfo().Options().Value().Empty())
    ExportStyleCharacterProperties(*ACharacterProperties);
}

void TdxWordProcessingMLBaseExporter::ExportTableStyleElementProperties(
    const TdxTableProperties* ATable, bool AWithLayout, const TdxTableRowProperties* ARow, bool ARowInStyle,
    const TdxTableCellProperties* ACell, bool AWithBorders) {
  // A style without properties of a kind writes the element empty.
  WriteWpElement("tblPr", [&] {
    if (ATable) ExportTablePropertiesCore(*ATable, AWithLayout);
  });
  // ExportTableRowProperties opens w:trPr itself, so this function writes the element only when
  // there are no row properties. The cell branch below works the same way with w:tcPr.
  if (ARow)
    ExportTableRowProperties(*ARow, ARowInStyle);
  else
    WriteWpEmptyElement("trPr");
  // The null in the middle says that there is no table cell behind these properties, so no cell
  // style is written for them.
  if (ACell)
    ExportTableCellProperties(*ACell, nullptr, AWithBorders);
  else
    WriteWpEmptyElement("tcPr");
}

void TdxWordProcessingMLBaseExporter::ExportTableStyleConditionalProperties(TdxTableStyle& AStyle) {
  // The loop below runs from ordinal 0 up to and including WholeTable, so it relies on WholeTable
  // having the highest ordinal; a type placed after it would not be exported. Types without a part
  // give null and are skipped.
  const TdxTableConditionalStyleProperties* parts = AStyle.ConditionalStylePropertiesIfAny();
  if (!parts) return;
  // Ordinal order is the order the file's readers expect.
  for (uint8_t type = 0; type <= static_cast<uint8_t>(TdxConditionalType::WholeTable); ++type)
    if (TdxTableConditionalStyle* part = parts->GetItem(static_cast<TdxConditionalType>(type)))
      ExportTableConditionalStyle(*part);
}

// One part of a table style, built by the same two helpers as the style itself. Kinds the part
// does not have are passed as null.
void TdxWordProcessingMLBaseExporter::ExportTableConditionalStyle(TdxTableConditionalStyle& AStyle) {
  WriteWpElement("tblStylePr", [&] {
    WriteWpStringAttr("type", ConvertConditionalStyleType(AStyle.ConditionType()));
    ExportTableStyleFormatting(AStyle.HasParagraphProperties() ? &AStyle.ParagraphProperties() : nullptr,
                               AStyle.HasCharacterProperties() ? &AStyle.CharacterProperties() : nullptr);
    ExportTableStyleElementProperties(AStyle.HasTableProperties() ? &AStyle.TableProperties() : nullptr, true,
                                      AStyle.HasTableRowProperties() ? &AStyle.TableRowProperties() : nullptr, false,
                                      AStyle.HasTableCellProperties() ? &AStyle.TableCellProperties() : nullptr, true);
  });
}

void TdxWordProcessingMLBaseExporter::ExportTableCellStyle(TdxTableCellStyle&, int32_t) {}

// Numbering styles.

void TdxWordProcessingMLBaseExporter::ExportNumberingListStyles() {
  ForEachLiveStyle(Model().GetNumberingListStyles(),
                   [this](auto& AStyle, int32_t AIndex) { ExportNumberingListStyle(AStyle, AIndex); });
}

// Numbering styles get no basedOn, no links and no default mark, whatever their index.
void TdxWordProcessingMLBaseExporter::ExportNumberingListStyle(TdxNumberingListStyle& AStyle, int32_t AIndex) {
  ExportStyleElement(AStyle, "numbering", GetNumberingStyleId(AIndex), false, {}, nullptr, [&] {
    // This return leaves the formatting lambda alone, so a style without a list still has its
    // name, its flags and its closing tag; just the w:pPr is missing.
    if (AStyle.NumberingListIndex() < 0) return;
    WriteWpElement("pPr", [&] {
      WriteWpElement("numPr",
                     [&] { WriteWpIntValue("numId", GetNumberingListIndexForExport(AStyle.NumberingListIndex())); });
    });
  });
}
