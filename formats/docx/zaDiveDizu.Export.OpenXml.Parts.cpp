// The package's parts in their order, the relationship parts and the content types.
#include "formats/docx/zaDiveDizu.Export.OpenXml.h"

#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.XmlWriter.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <span>

namespace {

// WriteRelationship appends a kind such as image or styles directly to this, so the closing slash
// has to stay.
constexpr std::string_view RelationshipTypeBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view WordprocessingContentType = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// AKind lands between the common prefix and the +xml ending: "styles" gives a type that ends in
// wordprocessingml.styles+xml.
std::string WordprocessingType(std::string_view AKind) {
  return std::string(WordprocessingContentType) + std::string(AKind) + "+xml";
}

}  // namespace

// ---- parts ----

std::unique_ptr<TdxMemoryStream> TdxOpenXmlExporter::CreatePartContent(const TXmlContentAction& AGenerate) {
  // RegisterNamespaces and WriteRelationshipOfType write through FDocumentContentWriter and not
  // through a parameter, so the member must point at this part's writer for as long as AGenerate
  // runs.
  return CreateCompressedXmlContent([&](TdxXmlWriter& AWriter) {
    // The earlier writer is put back even when AGenerate throws. A part made while another is
    // still open therefore hands control back to the outer part's writer instead of leaving a
    // pointer to a local that is gone.
    TdxXmlWriter* previous = FDocumentContentWriter;
    FDocumentContentWriter = &AWriter;
    TryFinally([&] { AGenerate(AWriter); }, [&] { FDocumentContentWriter = previous; });
  });
}

void TdxOpenXmlExporter::AddPart(std::u16string_view AFileName, const TXmlContentAction& AGenerate) {
  AddCompressedPackageContent(AFileName, CreatePartContent(AGenerate));
}

// Puts the per-save state back to its start, so that one exporter can save more than once without
// ids, names or content types of the previous save reaching the next package.
void TdxOpenXmlExporter::InitializeExport() {
  FImageCounter = 0;
  FHeaderCounter = 0;
  FFooterCounter = 0;
  FChartCounter = 0;
  FWrittenChartParts.clear();
  FChartPartNames.clear();
  FChartThemePart.clear();
  FPartRelationsStack.clear();
  // The bottom entry belongs to the main document and has to exist before any part is generated:
  // GetImageRelationsTable takes back() of this stack, and GenerateDocumentRelations takes
  // front().
  FPartRelationsStack.push_back(std::make_unique<TdxPartRelations>());
  FExportedImageTableStack.clear();
  FExportedImageTableStack.push_back(std::make_unique<TdxExportedImageTable>());
  FHyperlinkRelationsTable = {};
  FHeaderRelationsTable = {};
  FFooterRelationsTable = {};
  FFootNoteRelationsTable = {};
  FEndNoteRelationsTable = {};
  FUsedContentTypes = {};
  FOverriddenContentTypes = {};
  FFootNotes.clear();
  FEndNotes.clear();
  FBookmarkNames.clear();
  FStyleNames.clear();
  FIgnorableNamespaces.clear();
  FDocumentRelationId = CalcDocumentRelationId();
  // The relationship parts get their type by extension. This is why ExportDocumentRelations can
  // still add one after the content types are written.
  FUsedContentTypes.Add("rels", "application/vnd.openxmlformats-package.relationships+xml");
  RegisterContentTypeOverride("/word/document.xml", WordprocessingType("document.main"));
}

// The id ties the package's root relationship to the main document. It is computed once per save
// and kept in FDocumentRelationId.
std::string TdxOpenXmlExporter::CalcDocumentRelationId() {
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now().time_since_epoch())
                         .count();
  // Room for the letter R, eight hex digits and the closing zero, ten characters in all. The cast
  // keeps the low 32 bits of the millisecond count, so a count of 255 gives R000000ff and larger
  // counts wrap without growing the text.
  char id[12];
  std::snprintf(id, sizeof id, "R%.8x", static_cast<uint32_t>(ticks));
  return id;
}

// The order matters. Generating the parts fills the tables of relationships and content types, and
// the parts that list those tables have to come after them.
void TdxOpenXmlExporter::AddCompressedPackages() {
  ExportDocumentContent();
  ExportStyles();
  ExportNumbering();
  ExportSettings();
  ExportFootNotesAndEndNotes();
  ExportWebSettings();
  ExportFontTable();
  ExportPackageRelations();
  // Web settings and the font table register their overrides only when they are written, so this
  // has to follow them; an override added later would be absent from the list.
  ExportContentTypes();
  // Comes after the body and the notes, because it lists the relationships collected while they
  // were generated.
  ExportDocumentRelations();
}

// APartName is the absolute name with forward slashes, such as /word/fontTable.xml for the part
// added as word\fontTable.xml. Entries are appended without a check for duplicates, so register
// each part once per save.
void TdxOpenXmlExporter::RegisterContentTypeOverride(std::string APartName, std::string AContentType) {
  FOverriddenContentTypes.Add(std::move(APartName), std::move(AContentType));
}

// ---- the main document ----

void TdxOpenXmlExporter::ExportDocumentContent() {
  AddPart(u"word\\document.xml", [this](TdxXmlWriter& AWriter) { GenerateDocumentXmlContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateDocumentXmlContent(TdxXmlWriter&) { GenerateDocumentContent(); }

void TdxOpenXmlExporter::GenerateDocumentContent() {
  WriteWpElement("document", [&] {
    // Has to come first inside the root element, since attributes can be written only while its
    // start tag is still open.
    RegisterNamespaces();
    ExportDocumentBackground();
    ExportDocumentVersion();
    WriteWpElement("body", [&] {
      // The qualified call runs the base class's walk over the model. A plain Export() would reach
      // this class's override and start another package from inside this one.
      TdxDocumentModelExporter::Export();
      // WordprocessingML keeps the final section's properties as the last child of body, so they
      // follow the content.
      if (CurrentSection()) ExportSectionProperties(*CurrentSection());
    });
  });
}

void TdxOpenXmlExporter::RegisterNamespaces() {
  FIgnorableNamespaces.clear();
  TdxXmlWriter& writer = *FDocumentContentWriter;
  writer.WriteNamespaceDeclaration(GetWordProcessingPrefix(), GetWordProcessingNamespace());
  writer.WriteNamespaceDeclaration("wps", WpsNamespace);
  writer.WriteNamespaceDeclaration("mc", McNamespace);
  writer.WriteNamespaceDeclaration("w10", W10Namespace);
  writer.WriteNamespaceDeclaration("v", VmlNamespace);
  writer.WriteNamespaceDeclaration("wp14", Wp14Namespace);
  // A prefix listed here must also be declared above, because mc:Ignorable may name only prefixes
  // that are in scope.
  FIgnorableNamespaces.push_back("wp14");
  std::string ignorable;
  // Joins the prefixes with single spaces and no leading one: wp14 alone stays "wp14", and a
  // second prefix x would give "wp14 x".
  for (const std::string& prefix : FIgnorableNamespaces) ignorable += (ignorable.empty() ? "" : " ") + prefix;
  if (!ignorable.empty()) writer.WriteAttributeString("mc", "Ignorable", McNamespace, ignorable);
  FIgnorableNamespaces.clear();
}

void TdxOpenXmlExporter::ExportDocumentBackground() {
  const TdxAlphaColor color = Model().DocumentProperties().GetPageBackColor();
  // No page colour means no element at all. When there is one, it has to precede body, as the
  // schema orders them.
  if (color == TdxAlphaColors::Empty) return;
  WriteWpElement("background", [&] { WriteWpStringAttr("color", ConvertColorToString(color)); });
}

// ---- styles, numbering, settings, web settings ----

void TdxOpenXmlExporter::ExportStyles() {
  AddPart(u"word\\styles.xml", [this](TdxXmlWriter& AWriter) { GenerateStylesContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateStylesContent(TdxXmlWriter&) { ExportStylesCore(); }

void TdxOpenXmlExporter::ExportNumbering() {
  AddPart(u"word\\numbering.xml", [this](TdxXmlWriter& AWriter) { GenerateNumberingContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateNumberingContent(TdxXmlWriter&) { ExportNumberingCore(); }

void TdxOpenXmlExporter::ExportSettings() {
  AddPart(u"word\\settings.xml", [this](TdxXmlWriter& AWriter) { GenerateSettingsContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateSettingsContent(TdxXmlWriter&) { ExportSettingsCore(); }

void TdxOpenXmlExporter::ExportSettingsCore() {
  // The pair holds the root's name in two dialects; this class's GetWordProcessingMLValue picks
  // the OpenXML one.
  WriteWpElement(GetWordProcessingMLValue(TdxWordProcessingMLValue("settings", "docPr")), [&] { WriteSettingsCore(); });
}

// Decides both whether the part is written and whether the document relates to it. The margins
// must not change during a save, or the relationship and the part would disagree.
bool TdxOpenXmlExporter::ShouldExportWebSettings() const { return Model().HtmlSettings().IsBodyMarginsSet(); }

void TdxOpenXmlExporter::ExportWebSettings() {
  if (!ShouldExportWebSettings()) return;
  AddCompressedPackageContent(u"word\\webSettings.xml", CreateWebSettingsContent());
  RegisterContentTypeOverride("/word/webSettings.xml", WordprocessingType("webSettings"));
}

std::unique_ptr<TdxMemoryStream> TdxOpenXmlExporter::CreateWebSettingsContent() {
  return CreatePartContent([this](TdxXmlWriter& AWriter) { GenerateWebSettingsContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateWebSettingsContent(TdxXmlWriter&) {
  const TdxWebSettings& settings = Model().HtmlSettings();
  WriteWpElement("webSettings", [&] {
    WriteWpElement("divs", [&] {
      WriteWpElement("div", [&] {
        // The id is an attribute of div, while the margins below are child elements with a value
        // each, in the order the schema demands. They are converted from model units to twips.
        WriteWpIntAttr("id", WebSettingsDivisionId);
        WriteWpBoolValue("bodyDiv", true);
        WriteWpIntValue("marLeft", ModelUnitsToTwips(settings.LeftMargin()));
        WriteWpIntValue("marRight", ModelUnitsToTwips(settings.RightMargin()));
        WriteWpIntValue("marTop", ModelUnitsToTwips(settings.TopMargin()));
        WriteWpIntValue("marBottom", ModelUnitsToTwips(settings.BottomMargin()));
      });
    });
  });
}

// ---- the font table ----

namespace {

// Indexed by the numeric value of the font's Family, as PitchNames is by Pitch. The order must
// follow those enums, and a new enum value needs a name here.
constexpr std::string_view FamilyNames[] = {"auto", "roman", "swiss", "modern", "script", "decorative"};
constexpr std::string_view PitchNames[] = {"default", "fixed", "variable"};

std::string HexBytes(std::span<const uint8_t> ABytes) {
  std::string text;
  // Two digits and the closing zero. Each byte keeps its leading zero, so the bytes 2 and 15
  // become "020F".
  char digits[3];
  for (const uint8_t byte : ABytes) {
    std::snprintf(digits, sizeof digits, "%02X", byte);
    text += digits;
  }
  return text;
}

}  // namespace

// A missing table and an empty one both count as nothing to write. GenerateFontTableContent relies
// on this check when it dereferences the table.
bool TdxOpenXmlExporter::ShouldExportFontTable() const {
  const TdxDocumentFontTable* fonts = FindDocumentFontTable(Model());
  return fonts && !fonts->Fonts().empty();
}

void TdxOpenXmlExporter::ExportFontTable() {
  if (!ShouldExportFontTable()) return;
  AddPart(u"word\\fontTable.xml", [this](TdxXmlWriter& AWriter) { GenerateFontTableContent(AWriter); });
  RegisterContentTypeOverride("/word/fontTable.xml", WordprocessingType("fontTable"));
}

// The entries as the document's font table keeps them, in the schema's order of properties.
void TdxOpenXmlExporter::GenerateFontTableContent(TdxXmlWriter&) {
  WriteWpElement("fonts", [&] {
    for (const TdxDocumentFont& font : FindDocumentFontTable(Model())->Fonts())
      WriteWpElement("font", [&] {
        WriteWpStringAttr("name", font.Name);
        if (!font.AlternateName.empty()) WriteWpStringValue("altName", font.AlternateName);
        if (font.HasPanose()) WriteWpStringValue("panose1", HexBytes(font.Panose));
        // The charset is written as one hex byte, so 238 becomes "EE". The element is left out
        // when the font has no charset.
        if (font.Charset != TdxDocumentFont::NoCharset)
          WriteWpStringValue("charset", HexBytes(std::array{static_cast<uint8_t>(font.Charset)}));
        WriteWpStringValue("family", FamilyNames[static_cast<size_t>(font.Family)]);
        WriteWpStringValue("pitch", PitchNames[static_cast<size_t>(font.Pitch)]);
      });
  });
}

// ---- relationships ----

void TdxOpenXmlExporter::WriteRelationship(std::string_view AId, std::string_view AKind, std::string_view ATarget,
                                           bool AExternal) {
  WriteRelationshipOfType(AId, std::string(RelationshipTypeBase) + std::string(AKind), ATarget, AExternal);
}

void TdxOpenXmlExporter::WriteRelationshipOfType(std::string_view AId, std::string_view AType,
                                                 std::string_view ATarget, bool AExternal) {
  // Works only while a part is being generated, when the content writer is set.
  TdxXmlWriter& writer = *FDocumentContentWriter;
  writer.WriteStartElement("Relationship");
  writer.WriteAttributeString("Id", AId);
  writer.WriteAttributeString("Type", AType);
  writer.WriteAttributeString("Target", ATarget);
  // Without TargetMode a target is taken as a part inside the package, so addresses outside it,
  // such as hyperlinks, need the attribute.
  if (AExternal) writer.WriteAttributeString("TargetMode", "External");
  writer.WriteEndElement();
}

void TdxOpenXmlExporter::WritePartRelationships(const TdxPartRelations& ARelations) {
  for (const auto& [id, target] : ARelations.Images) WriteRelationship(id, "image", target);
  for (const auto& [id, target] : ARelations.Charts) WriteRelationship(id, "chart", target);
}

void TdxOpenXmlExporter::ExportPackageRelations() {
  AddPart(u"_rels\\.rels", [this](TdxXmlWriter& AWriter) { GeneratePackageRelationsContent(AWriter); });
}

void TdxOpenXmlExporter::GeneratePackageRelationsContent(TdxXmlWriter& AWriter) {
  AWriter.WriteStartElement({}, "Relationships", PackageRelsNamespace);
  // The starting point for a reader of the package: it finds the main document through this
  // relationship, so the target must match the part's name.
  WriteRelationship(FDocumentRelationId, "officeDocument", "/word/document.xml");
  AWriter.WriteEndElement();
}

void TdxOpenXmlExporter::ExportDocumentRelations() {
  AddPart(u"word\\_rels\\document.xml.rels",
          [this](TdxXmlWriter& AWriter) { GenerateDocumentRelationsContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateDocumentRelationsContent(TdxXmlWriter& AWriter) {
  AWriter.WriteStartElement({}, "Relationships", PackageRelsNamespace);
  GenerateDocumentRelations(AWriter);
  AWriter.WriteEndElement();
}

void TdxOpenXmlExporter::GenerateDocumentRelations(TdxXmlWriter&) {
  // front() is the document's own entry, whereas a header or footer uses back(), the entry of the
  // part being made.
  WritePartRelationships(*FPartRelationsStack.front());
  const std::pair<const TdxPairStringList*, std::string_view> parts[] = {{&FHeaderRelationsTable, "header"},
                                                                         {&FFooterRelationsTable, "footer"},
                                                                         {&FFootNoteRelationsTable, "footnotes"},
                                                                         {&FEndNoteRelationsTable, "endnotes"}};
  for (const auto& [relations, kind] : parts)
    for (const auto& [id, target] : *relations) WriteRelationship(id, kind, target);
  // The fixed ids from here on share one part with the collected ones, and ids must be unique
  // within it, so generated ids must not take these forms.
  WriteRelationship("RelStyle1", "styles", "styles.xml");
  // The same checks that guard the two parts guard their relationships, so neither points at a
  // part that was not written.
  if (ShouldExportWebSettings()) WriteRelationship("RelWebSettings1", "webSettings", "webSettings.xml");
  if (ShouldExportFontTable()) WriteRelationship("RelFontTable1", "fontTable", "fontTable.xml");
  // The other part targets here are relative to the word folder. The theme's name is counted from
  // the package root, hence the slash in front.
  if (!FChartThemePart.empty()) WriteRelationship("RelTheme1", "theme", "/" + FChartThemePart);
  WriteRelationship("RelNum1", "numbering", "numbering.xml");
  WriteRelationship("RelSettings1", "settings", "settings.xml");
  for (const auto& [id, target] : FHyperlinkRelationsTable) WriteRelationship(id, "hyperlink", target, true);
}

void TdxOpenXmlExporter::ExportHeaderFooterRelations(std::u16string_view AFileName) {
  // AFileName is the bare name: header1.xml gives word\_rels\header1.xml.rels, the place where the
  // package format looks for that part's relationships.
  AddPart(u"word\\_rels\\" + std::u16string(AFileName) + u".rels",
          [this](TdxXmlWriter& AWriter) { GenerateHeaderFooterRelationsContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateHeaderFooterRelationsContent(TdxXmlWriter& AWriter) {
  AWriter.WriteStartElement({}, "Relationships", PackageRelsNamespace);
  // Must run while the part's own entry is still on top of the stack; after a pop this would list
  // another part's pictures and charts.
  WritePartRelationships(*FPartRelationsStack.back());
  AWriter.WriteEndElement();
}

// ---- content types ----

void TdxOpenXmlExporter::ExportContentTypes() {
  AddPart(u"[Content_Types].xml", [this](TdxXmlWriter& AWriter) { GenerateContentTypesContent(AWriter); });
}

void TdxOpenXmlExporter::GenerateContentTypesContent(TdxXmlWriter& AWriter) {
  // These three parts are written in every save, so their overrides are added here without a
  // condition. They must be registered before the lists are written out below.
  RegisterContentTypeOverride("/word/styles.xml", WordprocessingType("styles"));
  RegisterContentTypeOverride("/word/settings.xml", WordprocessingType("settings"));
  RegisterContentTypeOverride("/word/numbering.xml", WordprocessingType("numbering"));
  AWriter.WriteStartElement({}, "Types", ContentTypesNamespace);
  const auto entries = [&](const TdxPairStringList& AList, std::string_view ATag, std::string_view AKeyName) {
    for (const auto& [key, contentType] : AList) {
      AWriter.WriteStartElement(ATag);
      AWriter.WriteAttributeString(AKeyName, key);
      AWriter.WriteAttributeString("ContentType", contentType);
      AWriter.WriteEndElement();
    }
  };
  // Defaults give a type to every part with an extension, and an override gives one to a single
  // named part and takes precedence. That is how document.xml gets a type of its own.
  entries(GetUsedContentTypes(), "Default", "Extension");
  entries(GetOverriddenContentTypes(), "Override", "PartName");
  AWriter.WriteEndElement();
}
