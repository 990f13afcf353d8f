/*
 * Checks an unpacked DOCX archive and returns the problems as lines of text. A checker object made
 * for one call works in three passes: content types, relationship parts, then the remaining XML
 * parts. The second pass collects the relationship ids that the third looks up, so their order
 * matters. The passes share a streaming parse helper that hands element starts and ends to
 * callbacks; the third builds a stack of open elements from them and compares child order with a
 * static schema table.
 */
#include "formats/docx/DocxStrictChecker.h"

#include "platform/Platform.Stream.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace velmo::test {
namespace {

// Elements and attributes are matched by namespace URI, so the checks do not depend on the prefix
// a part binds to it.
constexpr std::string_view WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr std::string_view RelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr std::string_view ContentTypesPart = "[Content_Types].xml";

using TOrder = std::vector<std::string_view>;

// ECMA-376 Part 1, the sequences of CT_PPr, CT_ParaRPr (CT_RPr without the first four),
// CT_SectPr, CT_TblPr, CT_TcPr and CT_Settings.
const std::map<std::string_view, TOrder, std::less<>>& SchemaOrders() {
  // Built once, on the first call, and never changed afterwards, so pointers and references to its
  // lists stay valid. The key is the local name alone, which is why the rPr of a run and that of a
  // paragraph mark share one list.
  static const std::map<std::string_view, TOrder, std::less<>> orders = {
      {"pPr",
       {"pStyle", "keepNext", "keepLines", "pageBreakBefore", "framePr", "widowControl", "numPr",
        "suppressLineNumbers", "pBdr", "shd", "tabs", "suppressAutoHyphens", "kinsoku", "wordWrap", "overflowPunct",
        "topLinePunct", "autoSpaceDE", "autoSpaceDN", "bidi", "adjustRightInd", "snapToGrid", "spacing", "ind",
        "contextualSpacing", "mirrorIndents", "suppressOverlap", "jc", "textDirection", "textAlignment",
        "textboxTightWrap", "outlineLvl", "divId", "cnfStyle", "rPr", "sectPr", "pPrChange"}},
      {"rPr",
       {"ins", "del", "moveFrom", "moveTo", "rStyle", "rFonts", "b", "bCs", "i", "iCs", "caps", "smallCaps", "strike",
        "dstrike", "outline", "shadow", "emboss", "imprint", "noProof", "snapToGrid", "vanish", "webHidden", "color",
        "spacing", "w", "kern", "position", "sz", "szCs", "highlight", "u", "effect", "bdr", "shd", "fitText",
        "vertAlign", "rtl", "cs", "em", "lang", "eastAsianLayout", "specVanish", "oMath", "rPrChange"}},
      {"sectPr",
       {"headerReference|footerReference", "footnotePr", "endnotePr", "type", "pgSz", "pgMar", "paperSrc",
        "pgBorders", "lnNumType", "pgNumType", "cols", "formProt", "vAlign", "noEndnote", "titlePg", "textDirection",
        "bidi", "rtlGutter", "docGrid", "printerSettings", "sectPrChange"}},
      {"tblPr",
       {"tblStyle", "tblpPr", "tblOverlap", "bidiVisual", "tblStyleRowBandSize", "tblStyleColBandSize", "tblW", "jc",
        "tblCellSpacing", "tblInd", "tblBorders", "shd", "tblLayout", "tblCellMar", "tblLook", "tblCaption",
        "tblDescription", "tblPrChange"}},
      {"tcPr",
       {"cnfStyle", "tcW", "gridSpan", "hMerge", "vMerge", "tcBorders", "shd", "noWrap", "tcMar", "textDirection",
        "tcFitText", "vAlign", "hideMark", "headers", "cellIns", "cellDel", "cellMerge", "tcPrChange"}},
      {"settings",
       {"writeProtection", "view", "zoom", "removePersonalInformation", "removeDateAndTime",
        "doNotDisplayPageBoundaries", "displayBackgroundShape", "printPostScriptOverText",
        "printFractionalCharacterWidth", "printFormsData", "embedTrueTypeFonts", "embedSystemFonts",
        "saveSubsetFonts", "saveFormsData", "mirrorMargins", "alignBordersAndEdges", "bordersDoNotSurroundHeader",
        "bordersDoNotSurroundFooter", "gutterAtTop", "hideSpellingErrors", "hideGrammaticalErrors",
        "activeWritingStyle", "proofState", "formsDesign", "attachedTemplate", "linkStyles",
        "stylePaneFormatFilter", "stylePaneSortMethod", "documentType", "mailMerge", "revisionView",
        "trackRevisions", "doNotTrackMoves", "doNotTrackFormatting", "documentProtection", "autoFormatOverride",
        "styleLockTheme", "styleLockQFSet", "defaultTabStop", "autoHyphenation", "consecutiveHyphenLimit",
        "hyphenationZone", "doNotHyphenateCaps", "showEnvelope", "summaryLength", "clickAndTypeStyle",
        "defaultTableStyle", "evenAndOddHeaders", "bookFoldRevPrinting", "bookFoldPrinting",
        "bookFoldPrintingSheets", "drawingGridHorizontalSpacing", "drawingGridVerticalSpacing",
        "displayHorizontalDrawingGridEvery", "displayVerticalDrawingGridEvery",
        "doNotUseMarginsForDrawingGridOrigin", "drawingGridHorizontalOrigin", "drawingGridVerticalOrigin",
        "doNotShadeFormData", "noPunctuationKerning", "characterSpacingControl", "printTwoOnOne",
        "strictFirstAndLastChars", "noLineBreaksAfter", "noLineBreaksBefore", "savePreviewPicture",
        "doNotValidateAgainstSchema", "saveInvalidXml", "ignoreMixedContent", "alwaysShowPlaceholderText",
        "doNotDemarcateInvalidXml", "saveXmlDataOnly", "useXSLTWhenSaving", "saveThroughXslt", "showXMLTags",
        "alwaysMergeEmptyNamespace", "updateFields", "hdrShapeDefaults", "footnotePr", "endnotePr", "compat",
        "docVars", "rsids", "mathPr", "attachedSchema", "themeFontLang", "clrSchemeMapping",
        "doNotIncludeSubdocsInStats", "doNotAutoCompressPictures", "forceUpgrade", "captions",
        "readModeInkLockDown", "smartTagType", "schemaLibrary", "shapeDefaults", "doNotEmbedSmartTags",
        "decimalSymbol", "listSeparator"}},
  };
  return orders;
}

// The child's place in the order; a "a|b" entry is a choice of equal rank.
std::optional<size_t> RankOf(const TOrder& AOrder, std::string_view AChild) {
  for (size_t i = 0; i < AOrder.size(); ++i) {
    std::string_view entry = AOrder[i];
    // Walks the alternatives of one entry. In sectPr both headerReference and footerReference give
    // 0 and may alternate, while type gives 3. Without a bar, find returns npos, substr takes the
    // whole entry and the loop ends after one round.
    for (size_t bar; !entry.empty(); entry = bar == std::string_view::npos ? std::string_view() : entry.substr(bar + 1)) {
      bar = entry.find('|');
      if (entry.substr(0, bar) == AChild) return i;
    }
  }
  // Kept apart from 0, which is the valid rank of a first entry.
  return std::nullopt;
}

std::string Lower(std::string_view AText) {
  std::string result(AText);
  // The lambda takes unsigned char because std::tolower is undefined for the negative values a
  // plain char can have.
  std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::tolower(c); });
  return result;
}

bool IsXmlPart(std::string_view AName) {
  const std::string name = Lower(AName);
  return name.ends_with(".xml") || name.ends_with(".rels");
}

// "a/b/../c" as "a/c"; an empty result for a path that leaves the package.
std::string Normalize(std::string_view APath) {
  std::vector<std::string> segments;
  size_t start = 0;
  // The bound is inclusive, so an empty path or a trailing slash gives one last empty segment,
  // which is dropped below. After the final segment, start becomes size + 1 and ends the loop.
  while (start <= APath.size()) {
    const size_t end = std::min(APath.find('/', start), APath.size());
    const std::string segment(APath.substr(start, end - start));
    if (segment == "..") {
      // A ".." with nothing left to remove would climb above the package root: "../x" gives an
      // empty result, which ReadRelationships reports as a missing target.
      if (segments.empty()) return {};
      segments.pop_back();
    } else if (!segment.empty() && segment != ".") {
      segments.push_back(segment);
    }
    start = end + 1;
  }
  std::string result;
  for (const std::string& segment : segments) result += (result.empty() ? "" : "/") + segment;
  return result;
}

// The ids declared by one relationship part, kept for checking the r: attributes of its source
// part.
struct TRelationships {
  std::string Source;  // the part they belong to, empty for the package
  std::set<std::string> Ids;
};

// Reads every node of a part; AVisit sees each element start. Returns the parse error.
std::string Parse(const TdxZipEntry& AEntry, const std::function<void(TdxXmlReader&)>& AVisit,
                  const std::function<void(TdxXmlReader&)>& AEnd = {}) {
  // An empty result means the whole part was read. Only EPlatformException is turned into text;
  // what the callbacks recorded before the error stays recorded. The callbacks must not advance
  // the reader, since its current node is examined again after AVisit.
  TdxMemoryStream stream(AEntry.Data);
  try {
    TdxXmlReader reader(stream);
    while (reader.Read()) {
      if (reader.NodeType() == TdxXmlNodeType::Element) {
        AVisit(reader);
        // An element such as <w:b/> has no end node of its own, so its end is signalled here.
        // Without this the stack in CheckPart would keep its frame, and later siblings would be
        // taken for its children.
        if (reader.IsEmptyElement() && AEnd) AEnd(reader);
      } else if (reader.NodeType() == TdxXmlNodeType::EndElement && AEnd) {
        AEnd(reader);
      }
    }
  } catch (const EPlatformException& E) {
    return E.what();
  }
  return {};
}

// Meant for a single Run: problems and ids pile up in the fields, so a second Run would find the
// ids already stored and report them as repeated.
class TChecker {
public:
  explicit TChecker(const TDocxPackage& APackage) : FPackage(APackage) {}

  std::vector<std::string> Run() {
    CheckContentTypes();
    // All relationship parts are read before the first part is checked, because the archive may
    // hold a part ahead of its .rels entry.
    for (const TdxZipEntry& entry : FPackage.Entries())
      if (IsRelationshipPart(entry.Name)) ReadRelationships(entry);
    for (const TdxZipEntry& entry : FPackage.Entries())
      if (IsXmlPart(entry.Name) && !IsRelationshipPart(entry.Name)) CheckPart(entry);
    return FProblems;
  }

private:
  // Returns void so that callers can write "return Problem(...)" to report and leave in one
  // statement.
  void Problem(std::string AText) { FProblems.push_back(std::move(AText)); }

  static bool IsRelationshipPart(std::string_view AName) {
    // The slash before "_rels/" makes it a whole folder name: "word/_rels/document.xml.rels"
    // matches, "x_rels/a.rels" does not.
    return AName.ends_with(".rels") && (AName.starts_with("_rels/") || AName.find("/_rels/") != std::string_view::npos);
  }

  void CheckContentTypes() {
    const TdxZipEntry* types = FPackage.Find(ContentTypesPart);
    if (!types) return Problem("no [Content_Types].xml");
    std::set<std::string> defaults, overrides;
    const std::string error = Parse(*types, [&](TdxXmlReader& AReader) {
      if (AReader.LocalName() == "Default") defaults.insert(Lower(AReader.GetAttribute("Extension").value_or("")));
      if (AReader.LocalName() == "Override") overrides.insert(Lower(AReader.GetAttribute("PartName").value_or("")));
    });
    // Stops here because half-read sets would make parts look as if they had no content type.
    if (!error.empty()) return Problem("[Content_Types].xml: " + error);
    for (const TdxZipEntry& entry : FPackage.Entries()) {
      if (entry.Name == ContentTypesPart) continue;
      const size_t dot = entry.Name.rfind('.');
      // The extension is taken from the last dot, so "_rels/.rels" gives "rels".
      const std::string extension = dot == std::string::npos ? "" : Lower(entry.Name.substr(dot + 1));
      // Part names in overrides start with a slash and entry names do not, so "word/document.xml"
      // is looked up as "/word/document.xml". Both sides are lowercased, which makes the
      // comparison ignore case.
      if (!overrides.count(Lower("/" + entry.Name)) && !defaults.count(extension))
        Problem(entry.Name + ": no content type");
    }
    // The opposite direction: an override must also name an entry that exists.
    for (const std::string& part : overrides)
      if (std::none_of(FPackage.Entries().begin(), FPackage.Entries().end(),
                       [&](const TdxZipEntry& AEntry) { return Lower("/" + AEntry.Name) == part; }))
        Problem("[Content_Types].xml: an override for the missing part " + part);
  }

  void ReadRelationships(const TdxZipEntry& AEntry) {
    // Needs a name accepted by IsRelationshipPart, so that rfind succeeds and five characters
    // remain to cut. For "word/_rels/document.xml.rels" rels is 5, folder is "word/" and source
    // ends as "word/document.xml". For "_rels/.rels" both are empty, which stands for the package
    // itself.
    const size_t rels = AEntry.Name.rfind("_rels/");
    const std::string folder = AEntry.Name.substr(0, rels);
    std::string source = folder + AEntry.Name.substr(rels + 6);
    source.resize(source.size() - 5);  // ".rels"
    if (!source.empty() && !FPackage.Contains(source)) Problem(AEntry.Name + ": the part " + source + " is missing");
    TRelationships& relationships = FRelationships[source];
    relationships.Source = source;
    const std::string error = Parse(AEntry, [&](TdxXmlReader& AReader) {
      if (AReader.LocalName() != "Relationship") return;
      const std::string id = AReader.GetAttribute("Id").value_or("");
      // An empty id is never stored, so an empty r:id in the source part is later reported as a
      // missing relationship.
      if (id.empty() || !relationships.Ids.insert(id).second) Problem(AEntry.Name + ": the id \"" + id + "\" twice");
      // An external target lies outside the package and cannot be looked up. The id was stored
      // above, so references to it still resolve.
      if (AReader.GetAttribute("TargetMode").value_or("") == "External") return;
      const std::string target = AReader.GetAttribute("Target").value_or("");
      // A leading slash counts from the package root, anything else from the source part's folder:
      // with "word/", "media/a.png" becomes "word/media/a.png" and "../b.xml" becomes "b.xml".
      const std::string path = Normalize(target.starts_with("/") ? target.substr(1) : folder + target);
      if (path.empty() || !FPackage.Contains(path)) Problem(AEntry.Name + ": the target " + target + " is missing");
    });
    if (!error.empty()) Problem(AEntry.Name + ": " + error);
  }

  void CheckPart(const TdxZipEntry& AEntry) {
    const auto found = FRelationships.find(AEntry.Name);
    const std::set<std::string> none;
    // A part without a relationship part gets the empty set, so each r: attribute in it is
    // reported.
    const std::set<std::string>& ids = found == FRelationships.end() ? none : found->second.Ids;
    // One open element. Order is null when its children are not ordered; Rank is the highest place
    // reached so far, and Last the latest accepted child, used in the message.
    struct TFrame {
      const TOrder* Order = nullptr;
      std::string Name;
      size_t Rank = 0;
      std::string Last;
    };
    std::vector<TFrame> open;
    const std::string error = Parse(
        AEntry,
        [&](TdxXmlReader& AReader) {
          // An unbound prefix the reader refuses as not well-formed.
          const std::string name(AReader.Name());
          for (const TdxXmlAttribute& attribute : AReader.Attributes()) {
            if (attribute.NamespaceURI == RelationshipsNamespace && !ids.count(attribute.Value))
              Problem(AEntry.Name + ": " + name + " refers to the missing relationship " + attribute.Value);
          }
          const bool word = AReader.NamespaceURI() == WordNamespace;
          // Must run before the push below, while the top of the stack is still the parent.
          // Children from other namespaces are not ranked.
          if (!open.empty() && open.back().Order && word) CheckChild(AEntry.Name, open.back(), AReader.LocalName());
          TFrame frame;
          if (word) {
            const auto order = SchemaOrders().find(AReader.LocalName());
            if (order != SchemaOrders().end()) frame.Order = &order->second;
          }
          frame.Name = name;
          // Pushed even without an order, so that each end pops the frame of its own element.
          open.push_back(frame);
        },
        [&](TdxXmlReader&) {
          if (!open.empty()) open.pop_back();
        });
    if (!error.empty()) Problem(AEntry.Name + ": not well-formed: " + error);
  }

  // A template because TFrame is local to CheckPart and cannot be named here.
  template <class TFrame>
  void CheckChild(const std::string& APart, TFrame& AParent, std::string_view AChild) {
    const std::optional<size_t> rank = RankOf(*AParent.Order, AChild);
    // Leaves Rank and Last alone, so the following siblings are still measured against the last
    // known child.
    if (!rank) return Problem(APart + ": w:" + std::string(AChild) + " is no child of " + AParent.Name);
    // Equal ranks pass, as alternating header and footer references need. In tcPr, tcW (1), vMerge
    // (4), gridSpan (2) reports gridSpan after vMerge; Rank stays 4, so a following shd (6)
    // passes.
    if (*rank < AParent.Rank)
      Problem(APart + ": w:" + std::string(AChild) + " after w:" + AParent.Last + " in " + AParent.Name);
    AParent.Rank = std::max(AParent.Rank, *rank);
    AParent.Last = std::string(AChild);
  }

  // Not owned: the package must outlive the checker.
  const TDocxPackage& FPackage;
  // Keyed by the source part's name, with the empty key for the package.
  std::map<std::string, TRelationships> FRelationships;
  std::vector<std::string> FProblems;
};

}  // namespace

TDocxPackage::TDocxPackage(std::span<const uint8_t> AArchive) : FEntries(ExtractZipArchive(AArchive)) {}

std::vector<std::string> TDocxPackage::Names() const {
  std::vector<std::string> result;
  for (const TdxZipEntry& entry : FEntries) result.push_back(entry.Name);
  return result;
}

// Exact, case-sensitive match; the first entry wins if a name repeats. The pointer refers into
// FEntries and is valid only as long as the package keeps them.
const TdxZipEntry* TDocxPackage::Find(std::string_view AName) const {
  for (const TdxZipEntry& entry : FEntries)
    if (entry.Name == AName) return &entry;
  return nullptr;
}

std::string TDocxPackage::Part(std::string_view AName) const {
  const TdxZipEntry* entry = Find(AName);
  // A missing entry and an empty one look the same here; Contains tells them apart.
  return entry ? std::string(entry->Data.begin(), entry->Data.end()) : std::string();
}

std::vector<std::string> CheckDocxPackage(const TDocxPackage& APackage) { return TChecker(APackage).Run(); }

std::vector<std::string> CheckDocxPackage(std::span<const uint8_t> AArchive) {
  try {
    // The temporary package lives until the check has returned, and the result holds its own
    // strings. Unpacking happens in the constructor, so a broken archive ends in the handler below
    // as a single problem.
    return CheckDocxPackage(TDocxPackage(AArchive));
  } catch (const EPlatformException& E) {
    return {std::string("not a ZIP package: ") + E.what()};
  }
}

const std::vector<std::string_view>& SchemaChildOrder(std::string_view AParent) {
  // Static because the function returns a reference, which must stay valid after the call.
  static const TOrder none;
  const auto found = SchemaOrders().find(AParent);
  return found == SchemaOrders().end() ? none : found->second;
}

}  // namespace velmo::test
