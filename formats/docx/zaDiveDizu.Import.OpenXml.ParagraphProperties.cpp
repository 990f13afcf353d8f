/*
 * Turns the children of a paragraph-properties element into calls on a paragraph formatting. A
 * table maps element names to handlers; a handler runs while the properties reader is still on top
 * of the destination stack, takes the target from that reader and returns a destination for the
 * child, which a leaf then fills in when its element opens. Numbering, styles and sections leave
 * by other routes: the reader's virtual setters, the importer's input position and a flag on the
 * paragraph reader. Twip amounts are clamped first and converted to model units after that, and an
 * absent attribute generally leaves its property untouched.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Sections.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TdxSuppressHyphenationDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetSuppressHyphenation>;
using TdxSuppressLineNumbersDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetSuppressLineNumbers>;
using TdxContextualSpacingDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetContextualSpacing>;
using TdxPageBreakBeforeDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetPageBreakBefore>;
using TdxKeepWithNextDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetKeepWithNext>;
using TdxKeepLinesTogetherDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetKeepLinesTogether>;
using TdxWidowOrphanControlDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetWidowOrphanControl>;
using TdxAutoSpaceAsianLatinDestination = TdxOnOffParagraphDestination<&IdxParagraphProperties::SetAutoSpaceAsianLatin>;
using TdxAutoSpaceAsianDigitsDestination =
    TdxOnOffParagraphDestination<&IdxParagraphProperties::SetAutoSpaceAsianDigits>;

// The result of an integer read whose attribute is absent. It has to be tested before any
// clamping, which would turn it into an ordinary amount.
constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;
using TInfo = TdxParagraphFormattingInfo;

// A handler that makes a property destination over the formatting being filled.
template <typename TDestination>
TdxDestinationPtr Property(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // Peeking works only at this moment: once the new destination is on the stack, the top is no
  // longer the properties reader. The destination gets a reference to the formatting itself, so
  // what it sets lands there directly.
  return std::make_shared<TDestination>(AImporter, TdxParagraphPropertiesBaseDestination::GetParagraphProperties(AImporter));
}

TdxDestinationPtr OnRunProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxCharacterFormattingBase& formatting = AImporter.GetPosition().ParagraphMarkCharacterFormatting();
  // The mark's formatting belongs to the input position, not to this reader. Without the reset,
  // whatever it held before would show through wherever this element sets nothing.
  AImporter.GetDocumentModel().ResetCharacterFormatting(formatting);
  return std::make_shared<TdxParagraphMarkRunPropertiesDestination>(AImporter, formatting);
}

TdxDestinationPtr OnTabs(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxTabsDestination>(AImporter, TdxParagraphPropertiesBaseDestination::GetTabs(AImporter));
}

TdxDestinationPtr OnFrameProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // No formatting is handed over, because the frame reader works on the frame formatting of the
  // input position.
  return std::make_shared<TdxFramePropertiesDestination>(AImporter);
}

TdxDestinationPtr OnParagraphStyle(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxParagraphStyleReferenceDestination>(AImporter);
}

TdxDestinationPtr OnNumbering(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  // Passes the properties reader itself rather than its formatting, since the list id and level go
  // through that reader's virtual setters.
  return std::make_shared<TdxParagraphNumberingReferenceDestination>(
      AImporter, TdxParagraphPropertiesBaseDestination::GetThis(AImporter));
}

// Counterpart of Property for the children of the numbering element. The top of the stack is then
// the numbering reader, so this may be registered only in that reader's table; elsewhere the
// unchecked cast would be wrong.
template <typename TDestination>
TdxDestinationPtr NumberingChild(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  auto& parent = static_cast<TdxParagraphNumberingReferenceDestination&>(*AImporter.PeekDestination());
  return std::make_shared<TDestination>(AImporter, parent);
}

}  // namespace

// ---- the table and its readers ----

TdxElementHandlerTable TdxParagraphPropertiesBaseDestination::CreateElementHandlerTable() {
  // Returned by value: each caller gets a table of its own and can add names to it without
  // changing the one that other readers use. Handlers capture nothing and find their reader
  // through the importer, so one table serves any number of imports.
  return {{"rPr", OnRunProperties},
          {"spacing", Property<TdxParagraphSpacingDestination>},
          {"ind", Property<TdxParagraphIndentsDestination>},
          {"suppressAutoHyphens", Property<TdxSuppressHyphenationDestination>},
          {"suppressLineNumbers", Property<TdxSuppressLineNumbersDestination>},
          // The misspelt name some writers use.
          {"supressLineNumbers", Property<TdxSuppressLineNumbersDestination>},
          {"contextualSpacing", Property<TdxContextualSpacingDestination>},
          {"pageBreakBefore", Property<TdxPageBreakBeforeDestination>},
          {"keepNext", Property<TdxKeepWithNextDestination>},
          {"keepLines", Property<TdxKeepLinesTogetherDestination>},
          {"widowControl", Property<TdxWidowOrphanControlDestination>},
          {"autoSpaceDE", Property<TdxAutoSpaceAsianLatinDestination>},
          {"autoSpaceDN", Property<TdxAutoSpaceAsianDigitsDestination>},
          {"jc", Property<TdxParagraphAlignmentDestination>},
          {"tabs", OnTabs},
          {"outlineLvl", Property<TdxOutlineLevelDestination>},
          {"shd", Property<TdxParagraphBackgroundDestination>},
          {"framePr", OnFrameProperties},
          {"pBdr", Property<TdxParagraphBordersDestination>}};
}

const TdxElementHandlerTable& TdxParagraphPropertiesBaseDestination::GetElementHandlerTable() const {
  // Built on the first call and kept for the rest of the program; the language makes that
  // initialization happen once even with several threads.
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

TdxParagraphPropertiesBaseDestination& TdxParagraphPropertiesBaseDestination::GetThis(
    TdxWordProcessingMLBaseImporter& AImporter) {
  // The cast is unchecked. It holds in handlers of the paragraph-properties tables, which run with
  // such a reader on top, and nowhere deeper.
  return static_cast<TdxParagraphPropertiesBaseDestination&>(*AImporter.PeekDestination());
}

IdxParagraphProperties& TdxParagraphPropertiesBaseDestination::GetParagraphProperties(
    TdxWordProcessingMLBaseImporter& AImporter) {
  return *GetThis(AImporter).FParagraphProperties;
}

TdxTabFormattingInfo& TdxParagraphPropertiesBaseDestination::GetTabs(TdxWordProcessingMLBaseImporter& AImporter) {
  return *GetThis(AImporter).FTabs;
}

// ---- a paragraph's own properties ----

TdxParagraphPropertiesDestination::TdxParagraphPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                                     TdxParagraphDestination& AParagraphDestination,
                                                                     IdxParagraphProperties& AProperties,
                                                                     TdxTabFormattingInfo& ATabs)
    : TdxParagraphPropertiesBaseDestination(AImporter, AProperties, ATabs),
      FParagraphDestination(&AParagraphDestination) {}

const TdxElementHandlerTable& TdxParagraphPropertiesDestination::GetElementHandlerTable() const {
  // Starts from a fresh copy of the shared entries and adds the three that make sense for a
  // paragraph but are not in the base table.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("pStyle", OnParagraphStyle);
    result.Add("sectPr", OnSection);
    result.Add("numPr", OnNumbering);
    return result;
  }();
  return table;
}

// Nothing is stored here: the id and the level pass straight to the paragraph reader, so they do
// not depend on how long this reader lives.
int32_t TdxParagraphPropertiesDestination::GetNumberingId() const { return FParagraphDestination->NumberingId(); }

void TdxParagraphPropertiesDestination::SetNumberingId(int32_t AValue) { FParagraphDestination->SetNumberingId(AValue); }

int32_t TdxParagraphPropertiesDestination::GetListLevelIndex() const { return FParagraphDestination->ListLevelIndex(); }

void TdxParagraphPropertiesDestination::SetListLevelIndex(int32_t AValue) {
  FParagraphDestination->SetListLevelIndex(AValue);
}

TdxDestinationPtr TdxParagraphPropertiesDestination::CreateSectionDestination() {
  return std::make_shared<TdxInnerSectionDestination>(GetImporter());
}

TdxDestinationPtr TdxParagraphPropertiesDestination::OnSection(TdxWordProcessingMLBaseImporter& AImporter,
                                                               TdxXmlReader&) {
  // Sections belong to the main story: one in a header, note or text box describes none,
  // and its header references would read the part again from inside itself.
  if (!AImporter.GetPieceTable()->GetIsMain()) return nullptr;
  // This handler is registered only in this class's own table, so the reader on top is of this
  // class or derived from it.
  auto& self = static_cast<TdxParagraphPropertiesDestination&>(GetThis(AImporter));
  // A break inside a table would cut it apart: there the properties go to the current section.
  const bool allowed =
      AImporter.GetDocumentModel().GetDocumentCapabilities()->SectionsAllowed() && !AImporter.GetInsideTable();
  // Only the flag depends on the test. The section reader is made either way, so the properties
  // are still read when no break is to be inserted.
  if (allowed) self.FParagraphDestination->SetShouldInsertSection(true);
  return self.CreateSectionDestination();
}

// ---- the paragraph mark ----

const TdxElementHandlerTable& TdxParagraphMarkRunPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    // The mark's style is looked up like a run's, but its index goes to the input position as the
    // paragraph mark's style.
    result.Add("rStyle", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      return std::make_shared<TdxParagraphMarkRunStyleReferenceDestination>(AImporter);
    });
    // A style's mark is never deleted: only a paragraph being read takes it.
    for (const char* deletion : {"del", "moveFrom"})
      result.Add(deletion, [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
        // The paragraph reader lies further down the stack, below the mark's and the properties'
        // readers, hence a search instead of a peek. While a style is read there may be none, and
        // the element then has no effect.
        if (auto* paragraph = AImporter.DestinationStack().FindTopmost<TdxParagraphDestination>())
          paragraph->SetMarkDeleted();
        // The presence of the element says everything that is used, so no reader is made for it.
        return nullptr;
      });
    return result;
  }();
  return table;
}

void TdxParagraphMarkRunStyleReferenceDestination::AssignCharacterStyleIndex(int32_t AIndex) {
  // The index is dropped without notice when the document does not allow character styles; the
  // mark's direct formatting is still read.
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  if (importer.GetDocumentModel().GetDocumentCapabilities()->CharacterStyleAllowed())
    importer.GetPosition().SetParagraphMarkCharacterStyleIndex(AIndex);
}

// ---- style and numbering ----

void TdxParagraphStyleReferenceBaseDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "val");
  // Without a value there is no style to look up, and the paragraph keeps the one it has.
  if (value.empty()) return;
  const int32_t index = importer.LookupParagraphStyleIndex(value);
  // A negative index means that the lookup found nothing. AssignParagraphStyleIndex can therefore
  // rely on an index of 0 or more.
  if (index >= 0) AssignParagraphStyleIndex(index);
}

void TdxParagraphStyleReferenceDestination::AssignParagraphStyleIndex(int32_t AIndex) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  if (importer.GetDocumentModel().GetDocumentCapabilities()->ParagraphStyleAllowed())
    importer.GetPosition().SetParagraphStyleIndex(AIndex);
}

const TdxElementHandlerTable& TdxParagraphNumberingReferenceDestination::GetElementHandlerTable() const {
  // Level and id are set independently through the same parent, so the two elements may come in
  // either order.
  static const TdxElementHandlerTable table{
      {"ilvl", NumberingChild<TdxParagraphNumberingReferenceLevelDestination>},
      {"numId", NumberingChild<TdxParagraphNumberingReferenceNumberingIdDestination>}};
  return table;
}

void TdxParagraphNumberingReferenceLevelDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // The result is always a usable index: an absent value reads as -1 and becomes 0, 3 stays 3, and
  // 12 becomes 8.
  ParentDestination().SetListLevelIndex(std::clamp(GetImporter().GetWpSTIntegerValue(AReader, "val", -1), 0, 8));
}

void TdxParagraphNumberingReferenceNumberingIdDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t id = GetImporter().GetWpSTIntegerValue(AReader, "val");
  // No list has a negative id; an absent value gives none either.
  if (id < 0) return;
  // An id of 5 is passed on as 5, while 0 becomes the NumberingOff marker, which states that the
  // paragraph has no list instead of saying nothing about it.
  ParentDestination().SetNumberingId(id == 0 ? TdxParagraphDestination::NumberingOff : id);
}

// ---- single properties ----

template <void (IdxParagraphProperties::*Setter)(bool)>
void TdxOnOffParagraphDestination<Setter>::ProcessElementOpen(TdxXmlReader& AReader) {
  (ParagraphProperties().*Setter)(GetImporter().GetWpSTOnOffValue(AReader, "val"));
}

// Handles each attribute on its own, so an element that gives only "after" changes nothing but the
// spacing after.
void TdxParagraphSpacingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  IdxParagraphProperties& properties = ParagraphProperties();
  // The model keeps no negative spacing: such a value is left out.
  const int32_t before = importer.GetWpSTIntegerValue(AReader, "before");
  // Zero passes the test and is written, which overrides an inherited spacing; an absent value
  // does not.
  if (before != NoValue && before >= 0)
    properties.SetSpacingBefore(converter.TwipsToModelUnits(TInfo::ClampSpacing(before)));
  const int32_t after = importer.GetWpSTIntegerValue(AReader, "after");
  if (after != NoValue && after >= 0)
    properties.SetSpacingAfter(converter.TwipsToModelUnits(TInfo::ClampSpacing(after)));
  // Like the amounts, a flag the element leaves out stays inherited.
  if (!importer.ReadAttribute(AReader, "beforeAutospacing").empty())
    properties.SetBeforeAutoSpacing(importer.GetWpSTOnOffValue(AReader, "beforeAutospacing"));
  if (!importer.ReadAttribute(AReader, "afterAutospacing").empty())
    properties.SetAfterAutoSpacing(importer.GetWpSTOnOffValue(AReader, "afterAutospacing"));
  const int32_t line = importer.GetWpSTIntegerValue(AReader, "line");
  // A line rule without an amount is ignored, since the rule is read only further down.
  if (line == NoValue) return;
  // Zero and negative amounts give single spacing whatever the rule says, so ApplyLineSpacingValue
  // only sees amounts above 0.
  if (line <= 0)
    properties.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  else
    ApplyLineSpacingValue(line, importer.ReadAttribute(AReader, "lineRule"));
}

void TdxParagraphSpacingDestination::ApplyLineSpacingValue(int32_t ALine, std::string_view ALineRule) {
  using S = TzaDiveDizuParagraphLineSpacing;
  // Called only for the two rules that measure a length. For the others the number is a
  // proportion, and converting it as twips would be wrong.
  const auto inModelUnits = [&] {
    return static_cast<float>(GetUnitConverter().TwipsToModelUnits(TInfo::ClampSpacing(ALine)));
  };
  if (ALineRule == "atLeast" || ALineRule == "at-least") return ApplyLineSpacing(S::AtLeast, inModelUnits());
  if (ALineRule == "exact") return ApplyLineSpacing(S::Exactly, inModelUnits());
  // Any other rule, or none, counts in 240ths of a line. 240, 360 and 480 have types of their own
  // and need no amount; 276 becomes Multiple with 276 / 240 = 1.15, clamped to the range for that
  // type.
  switch (ALine) {
    case 240: return ParagraphProperties().SetLineSpacingType(S::Single);
    case 360: return ParagraphProperties().SetLineSpacingType(S::Sesquialteral);
    case 480: return ParagraphProperties().SetLineSpacingType(S::Double);
    default: return ApplyLineSpacing(S::Multiple, TInfo::ClampLineSpacing(S::Multiple, ALine / 240.0));
  }
}

// The type first: a change of type clears the amount.
void TdxParagraphSpacingDestination::ApplyLineSpacing(TzaDiveDizuParagraphLineSpacing AType, float AValue) {
  // Used for the types that carry an amount; the fixed types in the switch set only the type.
  ParagraphProperties().SetLineSpacingType(AType);
  ParagraphProperties().SetLineSpacing(AValue);
}

void TdxParagraphIndentsDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using T = TzaDiveDizuParagraphFirstLineIndent;
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  IdxParagraphProperties& properties = ParagraphProperties();
  // Strict, and later editions, name the sides "start" and "end".
  const int32_t left = importer.GetWpSTIntegerValue(AReader, "left", importer.GetWpSTIntegerValue(AReader, "start"));
  // No test of the sign here, unlike spacing: a negative indent goes to the clamp as it is.
  if (left != NoValue) properties.SetLeftIndent(converter.TwipsToModelUnits(TInfo::ClampIndent(left)));
  // The inner read is the default of the outer one: "right" wins when both names are present, and
  // NoValue comes through when neither is.
  const int32_t right = importer.GetWpSTIntegerValue(AReader, "right", importer.GetWpSTIntegerValue(AReader, "end"));
  if (right != NoValue) properties.SetRightIndent(converter.TwipsToModelUnits(TInfo::ClampIndent(right)));
  // The type first: a change of type clears the indent.
  const int32_t firstLine = importer.GetWpSTIntegerValue(AReader, "firstLine");
  if (firstLine != NoValue) {
    // The sign chooses the type and the amount is stored without it: 720 gives Indented with 720
    // twips, -360 gives Hanging with 360, and 0 gives None with 0.
    properties.SetFirstLineIndentType(firstLine > 0 ? T::Indented : firstLine < 0 ? T::Hanging : T::None);
    // Widened to 64 bits before std::abs, because the smallest 32-bit integer has no positive
    // counterpart in 32 bits.
    properties.SetFirstLineIndent(
        converter.TwipsToModelUnits(TInfo::ClampFirstLineIndent(std::abs(int64_t{firstLine}))));
  }
  // Read after "firstLine", so it replaces both type and amount when an element has both.
  const int32_t hanging = importer.GetWpSTIntegerValue(AReader, "hanging");
  if (hanging != NoValue) {
    // The type is Hanging whatever the sign or size: 360 and -360 give the same result, and 0 a
    // hanging indent of 0.
    properties.SetFirstLineIndentType(T::Hanging);
    properties.SetFirstLineIndent(converter.TwipsToModelUnits(TInfo::ClampFirstLineIndent(std::abs(int64_t{hanging}))));
  }
}

void TdxParagraphAlignmentDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // Kept in a named string because the view made from it below has to stay valid until the lookup.
  const std::string value = importer.ReadAttribute(AReader, "val");
  if (value.empty()) return;
  // Later schema editions, and LibreOffice, name the sides "start" and "end".
  const std::string_view side = value == "start" ? "left" : value == "end" ? "right" : std::string_view(value);
  // The lookup falls back to Left for a name that is not in the table.
  ParagraphProperties().SetAlignment(importer.GetWpEnumValueCore(side, importer.Vocabulary().FParagraphAlignmentTable,
                                                                 TzaDiveDizuParagraphAlignment::Left));
}

void TdxOutlineLevelDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const int32_t level = GetImporter().GetWpSTIntegerValue(AReader, "val", 9);
  // The model counts from 1 and keeps 0 for no level: 0 becomes 1 and 8 becomes 9, while 9, the
  // default for an absent value, and anything else out of range become 0.
  ParagraphProperties().SetOutlineLevel(level >= 0 && level <= 8 ? level + 1 : 0);
}

void TdxParagraphBackgroundDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxShadingPattern pattern = importer.GetShadingPatternDef(AReader, "val", TdxShadingPattern::Clear);
  const TdxAlphaColor fill = importer.GetWpSTColorValue(AReader, "fill", TdxAlphaColors::Transparent);
  const TdxAlphaColor color = importer.GetWpSTColorValue(AReader, "color", TdxAlphaColors::Transparent);
  // The model has one background colour, so fill, pattern colour and pattern are reduced to a
  // single one.
  const TdxAlphaColor background = TdxShadingHelper::GetActualBackColor(fill, color, pattern);
  // An Empty result writes nothing, which leaves an inherited background in force.
  if (background != TdxAlphaColors::Empty) ParagraphProperties().SetBackColor(background);
}
