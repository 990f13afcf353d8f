/*
 * Reads the text box part of a drawing: the story inside the box, its margins, and how its text
 * wraps, fits and aligns. TdxTextBoxDestination creates the story and makes it the importer's
 * current piece table on construction, so that the content read by its txbxContent child goes
 * there. Its close finishes the story, restores the previous piece table and hands the content to
 * the import info shared by the whole drawing. The push and the pop must stay paired. The bodyPr
 * destination only fills in TdxTextBoxProperties and leaves the piece tables alone.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.DrawingML.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.HeadersFooters.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "foundation/zaDiveDizu.Utils.Units.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <array>

namespace {

using TImporter = TdxWordProcessingMLBaseImporter;
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// A VML inset entry in model units; none when missing, unreadable or negative.
std::optional<int32_t> InsetEntry(const TdxDocumentModelUnitConverter& AConverter, std::string_view AText) {
  const TdxValueInfo value =
      TdxStringValueParser::TryParse(Utf8ToUtf16(TdxDestinationAndXmlBasedImporter::TrimBlanks(AText)));
  if (!value.IsValidNumber()) return std::nullopt;
  const int32_t result = TdxRounding::Trunc(TdxUnitsConverter(AConverter).ValueUnitToModelUnitsF(value));
  // The sign is tested on the truncated result, and a negative entry counts as missing, so the
  // caller keeps its default for that side.
  if (result < 0) return std::nullopt;
  return result;
}

// The text box margins of wps:bodyPr, in EMU.
struct TInsetAttribute {
  std::string_view Name;
  // The pointer type repeats the setters' signature exactly, reference included, because member
  // pointers do not convert.
  void (TdxTextBoxProperties::*Set)(const int32_t&);
};
constexpr std::array<TInsetAttribute, 4> InsetAttributes{{
    {"lIns", &TdxTextBoxProperties::SetLeftMargin},
    {"rIns", &TdxTextBoxProperties::SetRightMargin},
    {"tIns", &TdxTextBoxProperties::SetTopMargin},
    {"bIns", &TdxTextBoxProperties::SetBottomMargin},
}};

// Runs while the bodyPr destination is still on top of the importer's stack; with another
// destination there the reference cast throws std::bad_cast. It returns no destination because the
// element's presence alone is the setting.
template <bool AResize>
TdxDestinationPtr OnAutoFit(TImporter& AImporter, TdxXmlReader&) {
  dynamic_cast<TdxTextBoxPropertiesDestination&>(*AImporter.PeekDestination())
      .TextBoxProperties()
      .SetResizeShapeToFitText(AResize);
  return nullptr;
}

}  // namespace

// ---- wps:txbx and v:textbox ----

TdxTextBoxDestination::TdxTextBoxDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                             TdxFloatingObjectImportInfo& AInfo)
    : TdxDrawingElementDestination(AImporter, AInfo),
      FContent(TdxTextBoxContentType::CreateStory(AImporter.GetDocumentModel())) {
  AInfo.FShapeType = TdxFloatingObjectImportInfo::TextBoxShapeType;
  // Must be undone by the pop in ProcessElementClose, or the text after the box would be read into
  // its story too.
  AImporter.PushCurrentPieceTable(static_cast<TdxPieceTable*>(FContent->PieceTable()));
}

const TdxElementHandlerTable& TdxTextBoxDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"txbxContent", CreateDestination<TdxTextBoxContentDestination>}};
  return table;
}

void TdxTextBoxDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxTextBoxProperties& properties = GetFloatingObjectImportInfo().TextBoxProperties();
  const std::string style = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "style");
  // "mso-fit-shape-to-text:t" ends the style when the box grows with its text.
  if (!style.empty()) properties.SetResizeShapeToFitText(style.back() == 't');
  const std::string inset = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "inset");
  // Without the attribute no margin is touched; with it all four are written, defaults included.
  if (!inset.empty()) ReadInset(inset);
}

// Each entry replaces the default of its side and a bad or empty one keeps it. For "0.2in,,0.3in"
// the left margin becomes 0.2 inch and the right 0.3 inch, while the empty second entry and the
// absent fourth leave 0.05 inch above and below.
void TdxTextBoxDestination::ReadInset(std::string_view AValue) {
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  // Left, top, right, bottom; 0.1 inch at the sides and 0.05 inch above and below.
  std::array<int32_t, 4> margins{converter.DocumentsToModelUnits(30), converter.DocumentsToModelUnits(15),
                                 converter.DocumentsToModelUnits(30), converter.DocumentsToModelUnits(15)};
  size_t start = 0;
  for (int32_t& margin : margins) {
    // A start equal to the length is an empty last entry, as after the comma of "1pt,", and substr
    // accepts it; a start beyond the length would make substr throw.
    if (start > AValue.size()) break;
    // Without a further comma find returns npos, which the minimum turns into the end of the text.
    const size_t end = std::min(AValue.find(',', start), AValue.size());
    if (const std::optional<int32_t> entry = InsetEntry(converter, AValue.substr(start, end - start))) margin = *entry;
    start = end + 1;
  }
  TdxTextBoxProperties& properties = GetFloatingObjectImportInfo().TextBoxProperties();
  properties.SetLeftMargin(margins[0]);
  properties.SetTopMargin(margins[1]);
  properties.SetRightMargin(margins[2]);
  properties.SetBottomMargin(margins[3]);
}

void TdxTextBoxDestination::ProcessElementClose(TdxXmlReader&) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxPieceTable& pieceTable = *importer.GetPieceTable();
  // These steps complete the box's story, so they come before the pop, while it is still the
  // importer's current piece table.
  pieceTable.FixLastParagraph();
  importer.InsertBookmarks();
  importer.InsertRangePermissions();
  pieceTable.FixTables();
  importer.PopCurrentPieceTable();
  GetFloatingObjectImportInfo().FTextBoxContent = FContent;
}

// ---- wps:bodyPr ----

const TdxElementHandlerTable& TdxTextBoxPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"noAutofit", OnAutoFit<false>}, {"spAutoFit", OnAutoFit<true>}};
  return table;
}

void TdxTextBoxPropertiesDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  TdxTextBoxProperties& properties = *FTextBoxProperties;
  for (const TInsetAttribute& inset : InsetAttributes) {
    // A margin of 0 is a real value, so only NoValue leaves the property as it was. For example,
    // an lIns of 91440 EMU is 0.1 inch.
    const int32_t value = importer.GetIntegerValue(AReader, inset.Name);
    if (value != NoValue) (properties.*inset.Set)(GetUnitConverter().EmuToModelUnits(value));
  }
  const std::string wrap = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "wrap");
  // Another or missing value leaves the wrapping unset by this element.
  if (wrap == "square" || wrap == "none") properties.SetWrapText(wrap == "square");
  // An on/off value: the schema allows "true" as well as "1".
  if (importer.GetOnOffValue(AReader, "upright", false)) properties.SetUpright(true);
  const std::string anchor = TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(AReader, "anchor");
  TdxVerticalAlignment alignment{};
  // The alignment is stored only when the lookup succeeds, so its initial value never reaches the
  // properties.
  if (!anchor.empty() && importer.Vocabulary().FTextBoxVerticalAlignmentTable.TryGetKeyByOpenXmlString(anchor, alignment))
    properties.SetVerticalAlignment(alignment);
}

// ---- w:txbxContent ----

const TdxElementHandlerTable& TdxTextBoxContentDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    // The box takes the elements of a general story and adds altChunk to its own table, which is
    // built once on first use.
    TdxElementHandlerTable result = CreateStoryContentHandlerTable();
    result.Add("altChunk", CreateDestination<TdxAltChunkDestination>);
    return result;
  }();
  return table;
}
