/*
 * Reads the styles part into the style collections of the model and connects the styles with each
 * other and with numbering lists. While a w:style is open, its destination gathers ids, flags and
 * formatting in a temporary record; when it closes, the style is found or created, filled, and
 * entered in an info collection that maps file ids to model indexes. References to other styles
 * stay as ids at that point, because their targets may come later in the file. The importer's
 * methods at the end resolve them once the styles are read, and the numbering ones also need the
 * lists. Document defaults bypass the records and go directly to the model's default properties.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Styles.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

namespace {

using TConditionType = TzaDiveDizuConditionalTableStyleFormattingType;

// The style or conditional block whose child is opening. The handlers run before the child's
// destination is on the stack, so the parent is still on top; the cast is unchecked and relies on
// that.
TdxStyleDestinationBase& StyleDestinationOf(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxStyleDestinationBase&>(*AImporter.PeekDestination());
}

// Like StyleDestinationOf, but for handlers found only in the table of w:style itself. Using it
// from a w:tblStylePr would cast to the wrong class.
TdxStyleDestination& StyleOf(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxStyleDestination&>(*AImporter.PeekDestination());
}

// Clears the paragraph formatting collected so far before reading, so the values come from this
// w:pPr alone. The style is passed along with the formatting, and the tabs are gathered beside it
// in the same record.
TdxDestinationPtr OnParagraphProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxStyleDestinationBase& style = StyleDestinationOf(AImporter);
  TdxOpenXmlTableFormattingInfo& info = style.StyleInfo();
  AImporter.GetDocumentModel().ResetParagraphFormatting(info.ParagraphFormatting());
  return std::make_shared<TdxStyleParagraphPropertiesDestination>(AImporter, style, info.ParagraphFormatting(),
                                                                  info.Tabs());
}

// Resets the character formatting first, so a second w:rPr in the same style starts afresh instead
// of adding to the first.
TdxDestinationPtr OnRunProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxOpenXmlTableFormattingInfo& info = StyleDestinationOf(AImporter).StyleInfo();
  AImporter.GetDocumentModel().ResetCharacterFormatting(info.CharacterFormatting());
  return std::make_shared<TdxStyleRunPropertiesDestination>(AImporter, info.CharacterFormatting());
}

// Table, row and cell properties are created when their element appears. That keeps "not in the
// file" apart from "present but empty": without a w:tblPr the pointer stays null and the style's
// own values are left alone later.
TdxDestinationPtr OnTableProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxOpenXmlTableFormattingInfo& info = StyleDestinationOf(AImporter).StyleInfo();
  return std::make_shared<TdxStyleTablePropertiesDestination>(AImporter, info.ResetTableProperties());
}

TdxDestinationPtr OnTableRowProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxOpenXmlTableFormattingInfo& info = StyleDestinationOf(AImporter).StyleInfo();
  return std::make_shared<TdxStyleTableRowPropertiesDestination>(AImporter, info.ResetTableRowProperties());
}

TdxDestinationPtr OnTableCellProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  TdxOpenXmlTableFormattingInfo& info = StyleDestinationOf(AImporter).StyleInfo();
  return std::make_shared<TdxStyleTableCellPropertiesDestination>(AImporter, info.ResetTableCellProperties());
}

// Tells whether the file sets at least one of the four cell margins. ApplyTableStyleProperties
// uses this to decide whether the default table style may be overwritten.
bool SetsCellMargins(const TdxTableProperties& AProperties) {
  return AProperties.GetUseLeftMargin() || AProperties.GetUseRightMargin() || AProperties.GetUseBottomMargin() ||
         AProperties.GetUseTopMargin();
}

// Creates a leaf that reports its value back to the enclosing w:style. The style stays below the
// leaf on the stack, so the reference holds while the leaf is read.
template <typename TDestination>
TdxDestinationPtr StyleLeaf(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, StyleOf(AImporter));
}

// The new destination gathers formatting in a record of its own and gives it to this style when
// the block closes.
TdxDestinationPtr OnConditionalFormatting(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxStyleConditionalTableFormatting>(AImporter, StyleOf(AImporter));
}

// Runs while the w:pPr of the style is on top, so the numbering reference is given to that
// destination and not to the style directly.
TdxDestinationPtr OnStyleNumbering(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxParagraphNumberingReferenceDestination>(
      AImporter, TdxParagraphPropertiesBaseDestination::GetThis(AImporter));
}

// Renaming is undoable in the model; a style keeps its name when the file repeats it.
void Rename(TdxStyleBase& AStyle, const std::string& AName) {
  const std::u16string name = Utf8ToUtf16(AName);
  if (AStyle.StyleName() != name) AStyle.SetStyleName(name);
}

}  // namespace

// ---- records ----

void TdxOpenXmlStyleInfoCollection::Add(std::unique_ptr<TdxOpenXmlStyleInfo> AInfo) {
  // With duplicate ids the first style keeps the lookup entry, while later ones are still added to
  // the list and take part in the passes over all items. The raw pointer is taken before the move;
  // moving the owner does not move the record, so the pointer stays valid.
  FById.try_emplace(AInfo->FStyleId, AInfo.get());
  FItems.push_back(std::move(AInfo));
}

const TdxOpenXmlStyleInfo* TdxOpenXmlStyleInfoCollection::LookupStyleById(std::string_view AId) const {
  // An empty id stands for a reference the file did not give, such as a style without a base, so
  // it finds nothing.
  if (AId.empty()) return nullptr;
  const auto found = FById.find(AId);
  return found == FById.end() ? nullptr : found->second;
}

// A record starts as formatting for the whole table, with empty character and paragraph
// formatting. Table, row and cell properties start as null and come into being through the Reset
// methods.
TdxOpenXmlTableFormattingInfo::TdxOpenXmlTableFormattingInfo(TdxDocumentModel& ADocumentModel)
    : FConditionType(TConditionType::WholeTable),
      FCharacterFormatting(ADocumentModel.CreateEmptyCharacterFormatting()),
      FParagraphFormatting(ADocumentModel.CreateEmptyParagraphFormatting()),
      FTabs(std::make_unique<TdxTabFormattingInfo>()),
      FDocumentModel(&ADocumentModel) {}

TdxOpenXmlTableFormattingInfo::~TdxOpenXmlTableFormattingInfo() = default;

// Replaces any earlier object, so a repeated w:tblPr discards the first one's values. References
// from an earlier call become invalid.
TdxTableProperties& TdxOpenXmlTableFormattingInfo::ResetTableProperties() {
  FTableProperties = std::make_unique<TdxTableProperties>(FDocumentModel->GetMainPart());
  return *FTableProperties;
}

TdxTableRowProperties& TdxOpenXmlTableFormattingInfo::ResetTableRowProperties() {
  FTableRowProperties = std::make_unique<TdxTableRowProperties>(FDocumentModel->GetMainPart());
  return *FTableRowProperties;
}

// The cell properties receive this record as their owner, so the record must stay at its address
// while they exist. It is held through a unique_ptr and handed over that way, which keeps the
// address.
TdxTableCellProperties& TdxOpenXmlTableFormattingInfo::ResetTableCellProperties() {
  FTableCellProperties = std::make_unique<TdxTableCellProperties>(FDocumentModel->GetMainPart(), *this);
  return *FTableCellProperties;
}

// The cell properties ask their owner for the history item of a change. This record is no cell or
// style of the model, so it supplies a plain index-changed item for the properties' own piece
// table.
std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxOpenXmlTableFormattingInfo::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(AProperties.GetPieceTable(), AProperties);
}

// ---- w:styles ----

const TdxElementHandlerTable& TdxStylesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"docDefaults", CreateDestination<TdxDocumentDefaultsDestination>},
                                            {"style", CreateDestination<TdxStyleDestination>}};
  return table;
}

// Each destination gets a fresh record, so a conditional block inside a style does not mix its
// formatting with that of the style.
TdxStyleDestinationBase::TdxStyleDestinationBase(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter),
      FStyleInfo(std::make_unique<TdxOpenXmlTableFormattingInfo>(AImporter.GetDocumentModel())) {}

TdxStyleDestinationBase::~TdxStyleDestinationBase() = default;

// The formatting elements that w:style and w:tblStylePr have in common. The table is returned by
// value so that a derived class can add its own elements without changing the one used by others.
TdxElementHandlerTable TdxStyleDestinationBase::CreateElementHandlerTable() {
  return {{"pPr", OnParagraphProperties},
          {"rPr", OnRunProperties},
          {"tblPr", OnTableProperties},
          {"trPr", OnTableRowProperties},
          {"tcPr", OnTableCellProperties}};
}

const TdxElementHandlerTable& TdxStyleDestinationBase::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

// ---- w:style ----

TdxStyleDestination::~TdxStyleDestination() = default;

const TdxElementHandlerTable& TdxStyleDestination::GetElementHandlerTable() const {
  // Built once by the lambda: the shared formatting elements first, then those that make sense for
  // a whole style. The base, link and next style are stored as ids here, not looked up.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("basedOn", StyleLeaf<TdxStyleParentIdDestination>);
    result.Add("hidden", StyleLeaf<TdxStyleHiddenDestination>);
    result.Add("qFormat", StyleLeaf<TdxStyleQFormatDestination>);
    result.Add("semiHidden", StyleLeaf<TdxStyleSemiHiddenDestination>);
    result.Add("name", StyleLeaf<TdxStyleNameDestination>);
    result.Add("link", StyleLeaf<TdxLinkedStyleIdDestination>);
    result.Add("next", StyleLeaf<TdxNextStyleDestination>);
    result.Add("tblStylePr", OnConditionalFormatting);
    return result;
  }();
  return table;
}

// The attributes are kept for ProcessElementClose, because the style cannot be found by name or
// filled until its children have been read.
void TdxStyleDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  FId = importer.ReadAttribute(AReader, "styleId");
  FStyleType = importer.ReadAttribute(AReader, "type");
  FIsDefaultStyle = importer.GetWpSTOnOffValue(AReader, "default", false);
}

// The import must come before the frame reset: a paragraph style takes its frame from the
// importer's current position, where w:framePr left it.
void TdxStyleDestination::ProcessElementClose(TdxXmlReader&) {
  ImportStyle();
  // A w:framePr read for a style that takes none must not frame the next style or paragraph.
  TdxFramePropertiesDestination::ResetFrameProperties(GetImporter());
}

// Imports by type into the matching model collection, then records the id with the resulting
// index. The record is added last, so while a style is being filled its own id is not yet
// registered by it.
void TdxStyleDestination::ImportStyle() {
  // Other styles and the text refer to a style by id, so one without an id is not imported at all.
  if (FId.empty()) return;
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // A style without a type is read as a paragraph style.
  const std::string type = FStyleType.empty() ? "paragraph" : FStyleType;
  TdxOpenXmlStyleInfoCollection* infos = nullptr;
  int32_t index = -1;
  if (type == "paragraph") {
    index = ImportParagraphStyleCore();
    infos = &importer.GetParagraphStyleInfos();
  } else if (type == "character") {
    index = ImportCharacterStyleCore();
    infos = &importer.GetCharacterStyleInfos();
  } else if (type == "table") {
    index = ImportTableStyleCore();
    infos = &importer.GetTableStyleInfos();
  } else if (type == "tableCell") {
    index = ImportTableCellStyleCore();
    infos = &importer.GetTableCellStyleInfos();
  } else if (type == "numbering") {
    index = ImportNumberingStyleCore();
    infos = &importer.GetNumberingStyleInfos();
  } else {
    // An unknown type creates neither a style nor a record, so references to its id find nothing.
    return;
  }
  infos->Add(ImportStyleCore(index));
}

// Takes ownership of a finished w:tblStylePr. The blocks keep their order in the file, which
// decides the result when two are of the same type.
void TdxStyleDestination::AddStyleConditionalTableFormatting(std::unique_ptr<TdxOpenXmlTableFormattingInfo> AInfo) {
  FConditionalTableFormattingInfoList.push_back(std::move(AInfo));
}

// References are copied as ids, and the numbering as a file id rather than a list index.
// AStyleIndex is the position in the model collection of the style's own type, so it has meaning
// only together with that type.
std::unique_ptr<TdxOpenXmlStyleInfo> TdxStyleDestination::ImportStyleCore(int32_t AStyleIndex) const {
  auto info = std::make_unique<TdxOpenXmlStyleInfo>();
  info->FStyleId = FId;
  info->FParentStyleId = FParentId;
  info->FLinkedStyleId = FLinkedStyleId;
  info->FNextStyleId = FNextStyleId;
  info->FStyleIndex = AStyleIndex;
  info->FNumberingId = NumberingId();
  info->FListLevelIndex = ListLevelIndex();
  return info;
}

// Shared by four style types; AApply fills the chosen style. The first style marked as default
// takes over the model's default item, whatever its name. Otherwise a style of the same name is
// reused, and failing that a new one is created. Two styles with one name thus end in the same
// item, the later one applied over the earlier.
template <class TStyle, class TCollection>
int32_t TdxStyleDestination::FindOrCreateStyle(TCollection& AStyles, bool& ADefaultProcessed,
                                               void (TdxStyleDestination::*AApply)(TStyle&)) {
  // The flag is held by the importer and lasts across styles. A second style marked as default
  // therefore goes through the lookup by name instead of overwriting the default item again.
  if (FIsDefaultStyle && !ADefaultProcessed) {
    ADefaultProcessed = true;
    (this->*AApply)(*AStyles.DefaultItem());
    return TdxStyleCollectionBase::DefaultItemIndex();
  }
  const std::u16string name = Utf8ToUtf16(FStyleName);
  const int32_t found = AStyles.GetStyleIndexByName(name);
  if (found >= 0) {
    (this->*AApply)(*AStyles.GetItem(found));
    return found;
  }
  auto style = std::make_unique<TStyle>(&GetDocumentModel(), name);
  (this->*AApply)(*style);
  // The new style is filled while still owned here and then handed to the collection, which
  // returns its index.
  return AStyles.Add(std::move(style));
}

// Each of the four types has its own collection and its own flag for the default, so a default
// paragraph style does not use up the turn of the default table style.
int32_t TdxStyleDestination::ImportParagraphStyleCore() {
  return FindOrCreateStyle(*GetDocumentModel().GetParagraphStyles(), GetImporter().FDefaultParagraphStyleProcessed,
                           &TdxStyleDestination::ApplyParagraphStyleProperties);
}

int32_t TdxStyleDestination::ImportCharacterStyleCore() {
  return FindOrCreateStyle(*GetDocumentModel().GetCharacterStyles(), GetImporter().FDefaultCharacterStyleProcessed,
                           &TdxStyleDestination::ApplyCharacterStyleProperties);
}

int32_t TdxStyleDestination::ImportTableStyleCore() {
  return FindOrCreateStyle(*GetDocumentModel().GetTableStyles(), GetImporter().FDefaultTableStyleProcessed,
                           &TdxStyleDestination::ApplyTableStyleProperties);
}

int32_t TdxStyleDestination::ImportTableCellStyleCore() {
  return FindOrCreateStyle(*GetDocumentModel().GetTableCellStyles(), GetImporter().FDefaultTableCellStyleProcessed,
                           &TdxStyleDestination::ApplyTableCellStyleProperties);
}

// Numbering styles take no properties here: their list is linked after the numbering part.
int32_t TdxStyleDestination::ImportNumberingStyleCore() {
  // Matching is by name alone and the default mark plays no part. A style already in the model is
  // returned unchanged, without the flags from the file.
  TdxDocumentModel& model = GetDocumentModel();
  TdxNumberingListStyleCollection& styles = model.GetNumberingListStyles();
  const std::u16string name = Utf8ToUtf16(FStyleName);
  const int32_t found = styles.GetStyleIndexByName(name);
  if (found >= 0) return found;
  return styles.Add(std::make_unique<TdxNumberingListStyle>(&model, name));
}

// Runs first in the Apply methods, so the name is the file's own by the time they compare it. The
// three flags are written even when the file does not mention them.
void TdxStyleDestination::ApplyCommonProperties(TdxStyleBase& AStyle) const {
  Rename(AStyle, FStyleName);
  AStyle.SetSemihidden(FSemiHidden);
  AStyle.SetHidden(FHidden);
  AStyle.SetPrimary(FQFormat);
}

void TdxStyleDestination::ApplyParagraphStyleProperties(TdxParagraphStyle& AStyle) {
  ApplyCommonProperties(AStyle);
  const TdxOpenXmlTableFormattingInfo& info = StyleInfo();
  AStyle.CharacterProperties().CopyFrom(info.CharacterFormatting());
  AStyle.ParagraphProperties().CopyFrom(info.ParagraphFormatting());
  TdxImportInputPosition& position = GetImporter().GetPosition();
  const TdxParagraphFrameFormattingBase& frame = position.ParagraphFrameFormatting();
  // Options that are not empty mean a w:framePr was read within this style. Without this test
  // every paragraph style would receive frame properties. They are created first, since the copy
  // needs an object to write to.
  if (!frame.Options().Value().Empty()) {
    AStyle.CreateFrameProperties();
    AStyle.FrameProperties()->CopyFrom(frame);
  }
  AStyle.OwnTabs().SetTabs(info.Tabs());
  // "No numbering" is a fixed marker and can be stored at once. A real list id has to wait for
  // LinkParagraphStylesWithNumberingLists, because the file's id must first be turned into a list
  // index.
  if (NumberingId() == TdxParagraphDestination::NumberingOff) AStyle.SetNumberingListIndex(NumberingId());
}

// A character style takes run formatting only; paragraph, tab and table settings read inside it
// are not carried over.
void TdxStyleDestination::ApplyCharacterStyleProperties(TdxCharacterStyle& AStyle) {
  ApplyCommonProperties(AStyle);
  AStyle.CharacterProperties().CopyFrom(StyleInfo().CharacterFormatting());
}

void TdxStyleDestination::ApplyTableStyleProperties(TdxTableStyle& AStyle) {
  ApplyCommonProperties(AStyle);
  TdxTableStyleCollection& styles = *GetDocumentModel().GetTableStyles();
  // Only a base read before this style is found here; a later one is set after the part.
  const int32_t parent = GetImporter().LookupTableStyleIndex(FParentId);
  // The lookup gives -1 for a base that is missing or not read yet; CreateStylesHierarchy then
  // sets the parent.
  if (parent >= 0 && parent < styles.Count()) AStyle.SetParent(styles.GetItem(parent));
  const TdxOpenXmlTableFormattingInfo& info = StyleInfo();
  // "Normal Table" keeps the model's own table properties unless the file sets a cell margin.
  const TdxTableProperties* table = info.TableProperties();
  // The name has already been set from the file, so the default item is recognised by the name it
  // carries now. A w:tblPr on it without cell margins is dropped as a whole, including its other
  // settings.
  if (table && (AStyle.StyleName() != TdxTableStyleCollection::DefaultTableStyleName || SetsCellMargins(*table)))
    AStyle.TableProperties().CopyFrom(*table);
  // A null pointer means the file had no such element, so the values the style already has stay.
  if (const TdxTableRowProperties* rows = info.TableRowProperties()) AStyle.TableRowProperties().CopyFrom(*rows);
  if (const TdxTableCellProperties* cells = info.TableCellProperties()) AStyle.TableCellProperties().CopyFrom(*cells);
  AStyle.CharacterProperties().CopyFrom(info.CharacterFormatting());
  AStyle.ParagraphProperties().CopyFrom(info.ParagraphFormatting());
  AStyle.Tabs().SetTabs(info.Tabs());
  // The blocks go last and in file order, each into the part of the style that its condition type
  // selects.
  for (const auto& block : FConditionalTableFormattingInfoList) ApplyConditionalTableFormattingInfo(AStyle, *block);
}

// A later block of a type replaces the earlier one's values.
void TdxStyleDestination::ApplyConditionalTableFormattingInfo(TdxTableStyle& AStyle,
                                                              const TdxOpenXmlTableFormattingInfo& AInfo) {
  // Replacement works by kind of property. If two first-row blocks appear and the second has no
  // w:tcPr, the cell properties of the first stay, while character and paragraph formatting are
  // copied from the second in any case.
  TdxTableConditionalStyle& part = AStyle.ConditionalStyleProperties().GetStyleSafe(AInfo.ConditionType());
  if (const TdxTableCellProperties* cells = AInfo.TableCellProperties()) part.TableCellProperties().CopyFrom(*cells);
  if (const TdxTableRowProperties* rows = AInfo.TableRowProperties()) part.TableRowProperties().CopyFrom(*rows);
  if (const TdxTableProperties* table = AInfo.TableProperties()) part.TableProperties().CopyFrom(*table);
  part.CharacterProperties().CopyFrom(AInfo.CharacterFormatting());
  part.ParagraphProperties().CopyFrom(AInfo.ParagraphFormatting());
}

// Works like ApplyTableStyleProperties for a single cell: the parent is set if it is already
// known, and cell, text and tab settings are copied. Table and row properties and conditional
// blocks are not used here.
void TdxStyleDestination::ApplyTableCellStyleProperties(TdxTableCellStyle& AStyle) {
  ApplyCommonProperties(AStyle);
  TdxTableCellStyleCollection& styles = *GetDocumentModel().GetTableCellStyles();
  const int32_t parent = GetImporter().LookupTableCellStyleIndex(FParentId);
  if (parent >= 0 && parent < styles.Count()) AStyle.SetParent(styles.GetItem(parent));
  const TdxOpenXmlTableFormattingInfo& info = StyleInfo();
  if (const TdxTableCellProperties* cells = info.TableCellProperties()) AStyle.TableCellProperties().CopyFrom(*cells);
  AStyle.CharacterProperties().CopyFrom(info.CharacterFormatting());
  AStyle.ParagraphProperties().CopyFrom(info.ParagraphFormatting());
  AStyle.Tabs().SetTabs(info.Tabs());
}

// ---- w:tblStylePr ----

void TdxStyleConditionalTableFormatting::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // Without a type the block counts as formatting for the whole table. The type is set on opening,
  // before the children fill the same record.
  StyleInfo().SetConditionType(importer.GetWpEnumValue(
      AReader, "type", importer.Vocabulary().FConditionalTableStyleFormattingTypesTable, TConditionType::WholeTable));
}

void TdxStyleConditionalTableFormatting::ProcessElementClose(TdxXmlReader&) {
  // Gives the record away, so StyleInfo must not be used on this destination afterwards. That is
  // why it happens on closing, when the children are done.
  FStyleDestination->AddStyleConditionalTableFormatting(ReleaseStyleInfo());
}

// ---- the leaves ----

template <void (TdxStyleDestination::*Setter)(std::string)>
void TdxStyleTextValueDestination<Setter>::ProcessElementOpen(TdxXmlReader& AReader) {
  (StyleDestination().*Setter)(GetImporter().ReadAttribute(AReader, "val"));
}

// One body serves several on/off leaves, with the setter as a template argument. The element
// without "val" means on, so its mere presence sets the flag.
template <void (TdxStyleDestination::*Setter)(bool)>
void TdxStyleOnOffValueDestination<Setter>::ProcessElementOpen(TdxXmlReader& AReader) {
  (StyleDestination().*Setter)(GetImporter().GetWpSTOnOffValue(AReader, "val"));
}

// Adds list numbering to the common paragraph elements. It is registered here and not in the
// shared table because styles handle the reference in their own way.
const TdxElementHandlerTable& TdxStyleParagraphPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("numPr", OnStyleNumbering);
    return result;
  }();
  return table;
}

// ---- document defaults ----

const TdxElementHandlerTable& TdxDocumentDefaultsDestination::GetElementHandlerTable() const {
  // The two wrappers set fallback values when they open, and the w:pPr or w:rPr inside them then
  // overrides what the file specifies.
  static const TdxElementHandlerTable table{
      {"pPrDefault", CreateDestination<TdxDocumentDefaultParagraphPropertiesDestination>},
      {"rPrDefault", CreateDestination<TdxDocumentDefaultRunPropertiesDestination>}};
  return table;
}

const TdxElementHandlerTable& TdxDocumentDefaultRunPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"rPr", CreateDestination<TdxInnerDefaultRunPropertiesDestination>}};
  return table;
}

// Sets the values that hold when the file names no others: Times New Roman at 20 half-points,
// which is 10 points. This must happen on opening, before the inner w:rPr is read, or it would
// overwrite the file's settings. A file without w:rPrDefault keeps the model's own defaults.
void TdxDocumentDefaultRunPropertiesDestination::ProcessElementOpen(TdxXmlReader&) {
  TdxCharacterProperties& defaults = *GetDocumentModel().GetDefaultCharacterProperties();
  defaults.BeginUpdate();
  defaults.SetFontName(u"Times New Roman");
  defaults.SetDoubleFontSize(20);
  defaults.EndUpdate();
}

const TdxElementHandlerTable& TdxDocumentDefaultParagraphPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"pPr", CreateDestination<TdxInnerDefaultParagraphPropertiesDestination>}};
  return table;
}

// Starts from single line spacing with no space before or after, so the model's own defaults do
// not show through where the inner w:pPr is silent. The update is closed again before that element
// opens its own.
void TdxDocumentDefaultParagraphPropertiesDestination::ProcessElementOpen(TdxXmlReader&) {
  TdxParagraphProperties& defaults = *GetDocumentModel().GetDefaultParagraphProperties();
  defaults.BeginUpdate();
  defaults.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  defaults.SetSpacingBefore(0);
  defaults.SetSpacingAfter(0);
  defaults.EndUpdate();
}

// The base class writes straight into the model's default character properties, with no temporary
// record between.
TdxInnerDefaultRunPropertiesDestination::TdxInnerDefaultRunPropertiesDestination(
    TdxWordProcessingMLBaseImporter& AImporter)
    : TdxRunPropertiesBaseDestination(AImporter, *AImporter.GetDocumentModel().GetDefaultCharacterProperties()) {}

const TdxElementHandlerTable& TdxInnerDefaultRunPropertiesDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    // Fonts of the defaults need a destination of their own. The lambda runs while the w:rPr is on
    // top, so the properties it fetches are the defaults being read.
    result.Add("rFonts", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
      return std::make_shared<TdxDefaultFontNameDestination>(
          AImporter, TdxRunPropertiesBaseDestination::GetCharacterProperties(AImporter));
    });
    return result;
  }();
  return table;
}

// The update stays open while the children are read, so their changes arrive as one.
// ProcessElementClose has to end it.
void TdxInnerDefaultRunPropertiesDestination::ProcessElementOpen(TdxXmlReader&) {
  GetDocumentModel().GetDefaultCharacterProperties()->BeginUpdate();
}

void TdxInnerDefaultRunPropertiesDestination::ProcessElementClose(TdxXmlReader&) {
  GetDocumentModel().GetDefaultCharacterProperties()->EndUpdate();
}

// Delegates because the base class needs a reference to the tabs, and bases are built before
// members. The tabs are therefore created as an argument, before any part of the object exists.
TdxInnerDefaultParagraphPropertiesDestination::TdxInnerDefaultParagraphPropertiesDestination(
    TdxWordProcessingMLBaseImporter& AImporter)
    : TdxInnerDefaultParagraphPropertiesDestination(AImporter, std::make_unique<TdxTabFormattingInfo>()) {}

// The base receives the tabs by reference first, and the pointer is moved into FOwnTabs
// afterwards. The move changes the owner and not the address, so the base's reference stays good.
TdxInnerDefaultParagraphPropertiesDestination::TdxInnerDefaultParagraphPropertiesDestination(
    TdxWordProcessingMLBaseImporter& AImporter, std::unique_ptr<TdxTabFormattingInfo> ATabs)
    : TdxParagraphPropertiesBaseDestination(AImporter, *AImporter.GetDocumentModel().GetDefaultParagraphProperties(),
                                            *ATabs),
      FOwnTabs(std::move(ATabs)) {}

TdxInnerDefaultParagraphPropertiesDestination::~TdxInnerDefaultParagraphPropertiesDestination() = default;

// Opens the same kind of update for the paragraph defaults; it must be matched by EndUpdate on
// closing.
void TdxInnerDefaultParagraphPropertiesDestination::ProcessElementOpen(TdxXmlReader&) {
  GetDocumentModel().GetDefaultParagraphProperties()->BeginUpdate();
}

void TdxInnerDefaultParagraphPropertiesDestination::ProcessElementClose(TdxXmlReader&) {
  GetDocumentModel().GetDefaultParagraphProperties()->EndUpdate();
}

// ---- the importer's side: lookups and what follows the part ----

int32_t TdxWordProcessingMLBaseImporter::LookupStyleIndexCore(std::string_view AStyleId,
                                                              const TdxOpenXmlStyleInfoCollection& AInfos) const {
  // Returns -1 for an empty or unknown id, and callers test for that before they use the index.
  const TdxOpenXmlStyleInfo* info = AInfos.LookupStyleById(AStyleId);
  return info ? info->FStyleIndex : -1;
}

// Ids are looked up within one type, so a paragraph style and a character style may share an id
// without being confused.
int32_t TdxWordProcessingMLBaseImporter::LookupParagraphStyleIndex(std::string_view AStyleId) {
  return LookupStyleIndexCore(AStyleId, FParagraphStyleInfos);
}

int32_t TdxWordProcessingMLBaseImporter::LookupCharacterStyleIndex(std::string_view AStyleId) {
  return LookupStyleIndexCore(AStyleId, FCharacterStyleInfos);
}

int32_t TdxWordProcessingMLBaseImporter::LookupTableStyleIndex(std::string_view AStyleId) {
  return LookupStyleIndexCore(AStyleId, FTableStyleInfos);
}

int32_t TdxWordProcessingMLBaseImporter::LookupTableCellStyleIndex(std::string_view AStyleId) {
  return LookupStyleIndexCore(AStyleId, FTableCellStyleInfos);
}

namespace {

// Each info's w:basedOn within its own collection; a base that would close a cycle is
// refused silently while the content is set.
template <class TCollection>
void CreateStylesHierarchyCore(const TdxOpenXmlStyleInfoCollection& AInfos, TCollection& AStyles) {
  for (const auto& info : AInfos.Items()) {
    const TdxOpenXmlStyleInfo* parent = AInfos.LookupStyleById(info->FParentStyleId);
    // Equal indexes mean a style based on itself, either by its own id or because two styles of
    // one name were merged into one item. Such a style keeps its current parent.
    if (!parent || parent->FStyleIndex == info->FStyleIndex) continue;
    AStyles.GetItem(info->FStyleIndex)->SetParent(AStyles.GetItem(parent->FStyleIndex));
  }
}

}  // namespace

// Must run after the whole part has been read, so that a style may name a base that follows it.
// For table and cell styles this also sets the parents that were unknown when the style closed.
// Numbering styles are not given a parent.
void TdxWordProcessingMLBaseImporter::CreateStylesHierarchy() {
  TdxDocumentModel& model = GetDocumentModel();
  CreateStylesHierarchyCore(FCharacterStyleInfos, *model.GetCharacterStyles());
  CreateStylesHierarchyCore(FParagraphStyleInfos, *model.GetParagraphStyles());
  CreateStylesHierarchyCore(FTableStyleInfos, *model.GetTableStyles());
  CreateStylesHierarchyCore(FTableCellStyleInfos, *model.GetTableCellStyles());
}

void TdxWordProcessingMLBaseImporter::LinkStyles() {
  TdxDocumentModel& model = GetDocumentModel();
  TdxParagraphStyleCollection& paragraphStyles = *model.GetParagraphStyles();
  TdxCharacterStyleCollection& characterStyles = *model.GetCharacterStyles();
  // The character side makes the link; the model keeps the first link of each style.
  for (const auto& info : FCharacterStyleInfos.Items()) {
    // The id in a character style's link is looked up among the paragraph styles. If it names no
    // paragraph style, no link is made.
    const TdxOpenXmlStyleInfo* linked = FParagraphStyleInfos.LookupStyleById(info->FLinkedStyleId);
    if (!linked) continue;
    model.GetStyleLinkManager()->CreateLink(*paragraphStyles.GetItem(linked->FStyleIndex),
                                            *characterStyles.GetItem(info->FStyleIndex));
  }
  for (const auto& info : FParagraphStyleInfos.Items()) {
    // The following style may be the style itself, which is valid, so there is no test for equal
    // indexes here. An unknown id leaves the model's setting alone.
    const TdxOpenXmlStyleInfo* next = FParagraphStyleInfos.LookupStyleById(info->FNextStyleId);
    if (next)
      paragraphStyles.GetItem(info->FStyleIndex)->SetNextParagraphStyle(paragraphStyles.GetItem(next->FStyleIndex));
  }
}

// Needs both the styles and the numbering lists to be read, since it turns the file's numbering
// ids into list indexes.
void TdxWordProcessingMLBaseImporter::LinkParagraphStylesWithNumberingLists() {
  TdxParagraphStyleCollection& styles = *GetDocumentModel().GetParagraphStyles();
  for (const auto& info : FParagraphStyleInfos.Items()) {
    if (info->FStyleIndex < 0 || info->FStyleIndex >= styles.Count()) continue;
    TdxParagraphStyle& style = *styles.GetItem(info->FStyleIndex);
    // A negative id names no list: the lookup is passed over and just the level is written, so a
    // marker stored earlier by ApplyParagraphStyleProperties is not replaced here.
    if (info->FNumberingId >= 0) {
      const int32_t listIndex = LookupNumberingListIndex(info->FNumberingId);
      // A list that cannot be found leaves the style without list index and level, so the level is
      // not set apart from its list.
      if (listIndex < 0) continue;
      style.SetNumberingListIndex(listIndex);
    }
    style.SetNumberingListLevelIndex(info->FListLevelIndex);
  }
}

// Connects numbering styles and lists in both directions: the style gets the index of its list,
// and the abstract list behind it gets the index of the style. Like the paragraph styles, this has
// to wait for the numbering lists.
void TdxWordProcessingMLBaseImporter::LinkNumberingListStyles() {
  TdxDocumentModel& model = GetDocumentModel();
  TdxNumberingListStyleCollection& styles = model.GetNumberingListStyles();
  for (const auto& info : FNumberingStyleInfos.Items()) {
    const int32_t listIndex = LookupNumberingListIndex(info->FNumberingId);
    // A numbering style without a known list stays in the model unlinked.
    if (listIndex < 0) continue;
    styles.GetItem(info->FStyleIndex)->SetNumberingListIndex(listIndex);
    model.GetNumberingLists().GetItem(listIndex)->AbstractNumberingList().SetStyleLinkIndex(info->FStyleIndex);
  }
}
