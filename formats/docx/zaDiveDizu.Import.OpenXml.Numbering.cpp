/*
 * Reads abstract lists, their levels and the numbering lists built on them. An abstract list
 * enters the model when its element closes, and its id and model index are recorded. A w:num is
 * merely recorded, with its level overrides; CreateNumberingLists later resolves the abstract ids
 * and adds the lists, so it must run after all of w:numbering is read and before
 * LookupNumberingListIndex is relied on. Handlers find the element they belong to at the top of
 * the destination stack, and the small value destinations write straight into the level or list
 * they are given.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Numbering.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t NoValue = TdxDestinationAndXmlBasedImporter::NoValue;

// Handlers run while the parent element is still on top of the stack, before the new destination
// is pushed. The cast is unchecked, so use this solely from tables that belong to level
// destinations.
TdxNumberingLevelBaseDestination& LevelOf(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxNumberingLevelBaseDestination&>(*AImporter.PeekDestination());
}

template <typename TDestination>
TdxDestinationPtr LevelLeaf(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TDestination>(AImporter, LevelOf(AImporter));
}

TdxDestinationPtr OnLevelParagraphProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxListLevelParagraphPropertiesDestination>(AImporter, LevelOf(AImporter).GetLevel());
}

TdxDestinationPtr OnLevelRunProperties(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  return std::make_shared<TdxListLevelRunPropertiesDestination>(AImporter,
                                                                LevelOf(AImporter).GetLevel().GetCharacterProperties());
}

// Passes the list under construction, not a model index: the list joins the model when
// w:abstractNum closes.
template <typename TDestination>
TdxDestinationPtr AbstractListLeaf(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  auto& list = static_cast<TdxAbstractNumberingListDestination&>(*AImporter.PeekDestination());
  return std::make_shared<TDestination>(AImporter, list.List());
}

TdxDestinationPtr OnAbstractLevel(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) {
  auto& list = static_cast<TdxAbstractNumberingListDestination&>(*AImporter.PeekDestination());
  return std::make_shared<TdxNumberingLevelDestination>(AImporter, list.List());
}

// As with LevelOf, the unchecked cast holds because the handlers using it sit in the w:num table;
// OverrideOf relies on the w:lvlOverride table in the same way.
TdxNumberingListDestination& ListOf(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxNumberingListDestination&>(*AImporter.PeekDestination());
}

TdxListLevelOverrideDestination& OverrideOf(TdxWordProcessingMLBaseImporter& AImporter) {
  return static_cast<TdxListLevelOverrideDestination&>(*AImporter.PeekDestination());
}

// A hexadecimal value, white space around it allowed; ADefault when absent.
int32_t HexValue(TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader& AReader, std::string_view AName,
                 int32_t ADefault) {
  const std::string text(TdxDestinationAndXmlBasedImporter::TrimBlanks(AImporter.ReadAttribute(AReader, AName)));
  if (text.empty()) return ADefault;
  char* end = nullptr;
  // The whole text must be hexadecimal and at most 8 characters long, which keeps the value within
  // 32 bits; leading zeros count, so "000000001" is refused. A refused value gives the default
  // when parse errors are ignored and otherwise fails the load.
  const unsigned long long value = std::strtoull(text.c_str(), &end, 16);
  if (end != text.c_str() + text.size() || text.size() > 8) {
    if (AImporter.GetIgnoreParseErrors()) return ADefault;
    AImporter.ThrowInvalidFile();
  }
  // The bits are kept and the top one becomes the sign: "FFFFFFFE" is returned as -2.
  return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// A level's values are changed as one initialisation, outside the history.
template <class TBody>
void ChangeValues(IdxListLevel& ALevel, TBody&& ABody) {
  TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  // TryFinally runs EndInit even when the body throws, so the values are not left in the middle of
  // an initialisation.
  values.BeginInit();
  TryFinally([&] { ABody(values); }, [&] { values.EndInit(); });
}

}  // namespace

// ---- records ----

void TdxOpenXmlAbstractNumberingInfoCollection::Add(TdxOpenXmlAbstractNumberingInfo AInfo) {
  // The position is taken before the push, so it is that of the new item. With a duplicate id
  // try_emplace changes nothing, and lookups keep finding the first record.
  FIndexById.try_emplace(AInfo.FAbstractNumberingListId, FItems.size());
  FItems.push_back(std::move(AInfo));
}

const TdxOpenXmlAbstractNumberingInfo* TdxOpenXmlAbstractNumberingInfoCollection::FindById(std::string_view AId) const {
  const auto found = FIndexById.find(AId);
  return found == FIndexById.end() ? nullptr : &FItems[found->second];
}

void TdxOpenXmlNumberingListInfoCollection::Add(std::unique_ptr<TdxOpenXmlNumberingListInfo> AInfo) {
  // The raw pointer must be taken before the record is moved; it stays valid because the move
  // transfers ownership and leaves the object in place. A later record with the same id is still
  // listed in FItems, though FindById returns the first.
  FById.try_emplace(AInfo->FId, AInfo.get());
  FItems.push_back(std::move(AInfo));
}

const TdxOpenXmlNumberingListInfo* TdxOpenXmlNumberingListInfoCollection::FindById(int32_t AId) const {
  const auto found = FById.find(AId);
  return found == FById.end() ? nullptr : found->second;
}

TdxOpenXmlListLevelOverride::TdxOpenXmlListLevelOverride(TdxDocumentModel& ADocumentModel, int32_t ALevelIndex)
    : FLevelIndex(ALevelIndex), FDocumentModel(&ADocumentModel) {}

TdxOpenXmlListLevelOverride::~TdxOpenXmlListLevelOverride() = default;

// Expects a level that can carry an override: the reference cast throws std::bad_cast for any
// other kind. Without a start override the level is left untouched.
void TdxOpenXmlListLevelOverride::ApplyStartOverride(IdxListLevel& ALevel) const {
  if (!FOverrideStart) return;
  auto& level = dynamic_cast<IdxOverrideListLevel&>(ALevel);
  level.SetOverrideStart(true);
  level.SetNewStart(FNewStart);
}

// w:startOverride may come before or after w:lvl. If the level already exists it takes the start
// now; otherwise the value waits for GetOverrideListLevelCore.
void TdxOpenXmlListLevelOverride::SetNewStart(int32_t AValue) {
  FNewStart = AValue;
  FOverrideStart = true;
  if (FLevel) ChangeValues(*FLevel, [&](TdxListLevelProperties&) { ApplyStartOverride(*FLevel); });
}

// Made on first use, so an override that holds just a start has no level of its own, which is how
// GetOverrideListLevelCore tells the two cases apart.
TdxOverrideListLevel& TdxOpenXmlListLevelOverride::GetOverrideListLevel() {
  if (!FLevel) FLevel = std::make_unique<TdxOverrideListLevel>(FDocumentModel);
  return *FLevel;
}

void TdxOpenXmlListLevelOverride::GetOverrideListLevelCore(TdxNumberingList& AList) {
  if (FLevel) {
    // A start read before the level was made applies to it now.
    ChangeValues(*FLevel, [&](TdxListLevelProperties&) { ApplyStartOverride(*FLevel); });
    // The level is given away here, so a second call would take the other branch; each record is
    // meant to be applied once.
    AList.SetLevel(FLevelIndex, std::move(FLevel));
    return;
  }
  // Just a start was given, so the level the new list already has at this index takes it. The
  // index was checked when w:lvlOverride closed.
  ApplyStartOverride(AList.GetLevels().GetItem(FLevelIndex));
}

// ---- w:numbering ----

const TdxElementHandlerTable& TdxNumberingsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{{"abstractNum", CreateDestination<TdxAbstractNumberingListDestination>},
                                            {"num", CreateDestination<TdxNumberingListDestination>}};
  return table;
}

// ---- w:abstractNum ----

TdxAbstractNumberingListDestination::TdxAbstractNumberingListDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter), FList(std::make_unique<TdxAbstractNumberingList>(&AImporter.GetDocumentModel())) {}

TdxAbstractNumberingListDestination::~TdxAbstractNumberingListDestination() = default;

const TdxElementHandlerTable& TdxAbstractNumberingListDestination::GetElementHandlerTable() const {
  // w:name reads nothing; w:styleLink and w:tmpl are skipped.
  static const TdxElementHandlerTable table{
      {"lvl", OnAbstractLevel},
      {"multiLevelType", AbstractListLeaf<TdxNumberingListMultiLevelTypeDestination>},
      {"nsid", AbstractListLeaf<TdxAbstractNumberingListUniqueIdDestination>},
      {"numStyleLink", AbstractListLeaf<TdxNumberingListNumStyleLinkDestination>}};
  return table;
}

void TdxAbstractNumberingListDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FId = GetImporter().ReadAttribute(AReader, "abstractNumId");
}

void TdxAbstractNumberingListDestination::ProcessElementClose(TdxXmlReader&) {
  // Without an id no w:num could name the list, so it is dropped along with this destination.
  if (FId.empty()) return;
  TdxAbstractNumberingListCollection& lists = GetDocumentModel().GetAbstractNumberingLists();
  lists.Add(std::move(FList));
  // The count is read after the list was added, so the last position is its index: with three
  // lists present, the record holds 2.
  GetImporter().GetAbstractListInfos().Add({FId, lists.Count() - 1});
}

void TdxAbstractNumberingListUniqueIdDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // An id above 7FFFFFFF comes back negative and is made positive below: "FFFFFFFE" is read as -2
  // and stored as 2. A missing value leaves the list's id as it is.
  const int32_t id = HexValue(GetImporter(), AReader, "val", NoValue);
  // The most negative id has no absolute value of its own kind.
  if (id != NoValue) List().SetId(std::abs(id));
}

void TdxNumberingListMultiLevelTypeDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TzaDiveDizuNumberingType type = importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FNumberingListTypeTable, TzaDiveDizuNumberingType::Simple);
  // A missing type defaults to Simple, so it makes the list hybrid just as an explicit
  // non-multilevel type does.
  if (type != TzaDiveDizuNumberingType::MultiLevel) TdxNumberingListHelper::SetHybridListType(List());
}

void TdxNumberingListNumStyleLinkDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // The styles must have been read by now. An unknown style leaves the reference unset, and the
  // list then keeps the levels read from its own w:lvl elements.
  const TdxOpenXmlStyleInfo* style =
      importer.GetNumberingStyleInfos().LookupStyleById(importer.ReadAttribute(AReader, "val"));
  if (style) List().SetNumberingStyleReferenceIndex(style->FStyleIndex);
}

// ---- w:lvl ----

TdxElementHandlerTable TdxNumberingLevelBaseDestination::CreateElementHandlerTable() {
  return {{"isLgl", LevelLeaf<TdxListLevelLegalNumberingDestination>},
          {"lvlJc", LevelLeaf<TdxListLevelTextAlignmentDestination>},
          {"lvlRestart", LevelLeaf<TdxListLevelRestartDestination>},
          {"lvlText", LevelLeaf<TdxListLevelFormatStringDestination>},
          {"start", LevelLeaf<TdxListLevelStartDestination>},
          {"suff", LevelLeaf<TdxListLevelSuffixDestination>},
          {"numFmt", LevelLeaf<TdxListLevelNumberingFormatDestination>},
          {"pPr", OnLevelParagraphProperties},
          {"rPr", OnLevelRunProperties},
          {"legacy", LevelLeaf<TdxListLevelLegacyDestination>}};
}

const TdxElementHandlerTable& TdxNumberingLevelBaseDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table = CreateElementHandlerTable();
  return table;
}

void TdxNumberingLevelBaseDestination::ReadTemplateCode(TdxXmlReader& AReader) const {
  // A missing code becomes 0. The code is written through GetLevel, so a derived class must be
  // able to supply its level before calling this.
  const int32_t code = HexValue(GetImporter(), AReader, "tplc", 0);
  ChangeValues(GetLevel(), [&](TdxListLevelProperties& AValues) { AValues.SetTemplateCodeIntf(code); });
}

TdxNumberingLevelDestination::TdxNumberingLevelDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                           TdxAbstractNumberingList& AList)
    : TdxNumberingLevelBaseDestination(AImporter), FList(&AList) {}

TdxNumberingLevelDestination::~TdxNumberingLevelDestination() = default;

const TdxElementHandlerTable& TdxNumberingLevelDestination::GetElementHandlerTable() const {
  // The lambda runs once, when the static is first reached. w:pStyle is added for levels of
  // abstract lists and has no entry for the levels of an override.
  static const TdxElementHandlerTable table = [] {
    TdxElementHandlerTable result = CreateElementHandlerTable();
    result.Add("pStyle", LevelLeaf<TdxListLevelParagraphStyleReferenceDestination>);
    return result;
  }();
  return table;
}

void TdxNumberingLevelDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FLevelIndex = GetImporter().GetWpSTIntegerValue(AReader, "ilvl", 0);
  // The level must exist before ReadTemplateCode, which writes to it through GetLevel.
  FLevel = std::make_unique<TdxListLevel>(&GetDocumentModel());
  ReadTemplateCode(AReader);
}

// A list whose levels come from a numbering style keeps its default levels.
void TdxNumberingLevelDestination::ProcessElementClose(TdxXmlReader&) {
  // An index outside 0 to LevelCount - 1 has no slot in the list. The content has still been read,
  // but into a level that is discarded with this destination.
  if (FLevelIndex < 0 || FLevelIndex >= TdxAbstractNumberingList::LevelCount) return;
  if (FList->NumberingStyleReferenceIndex() >= 0) return;
  FList->SetLevel(FLevelIndex, std::move(FLevel));
}

TdxListLevelOverrideLevelDestination::TdxListLevelOverrideLevelDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                                                           TdxOpenXmlListLevelOverride& ALevelOverride)
    : TdxNumberingLevelBaseDestination(AImporter), FLevelOverride(&ALevelOverride) {}

// Reading the template code also creates the override level, through GetLevel, so even an empty
// w:lvl replaces the list's level.
void TdxListLevelOverrideLevelDestination::ProcessElementOpen(TdxXmlReader& AReader) { ReadTemplateCode(AReader); }

TdxListLevel& TdxListLevelOverrideLevelDestination::GetLevel() const { return FLevelOverride->GetOverrideListLevel(); }

// ---- the values of a level ----

void TdxListLevelTextAlignmentDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxListNumberAlignment alignment = importer.GetWpEnumValue(
      AReader, "val", importer.Vocabulary().FListNumberAlignmentTable, TdxListNumberAlignment::Left);
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) { AValues.SetAlignment(alignment); });
}

void TdxListLevelStartDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // A missing or negative start counts as 0.
  const int32_t start = std::max(0, GetImporter().GetWpSTIntegerValue(AReader, "val", 0));
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) { AValues.SetStart(start); });
}

void TdxListLevelLegacyDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxDocumentModelUnitConverter& converter = GetUnitConverter();
  // Both distances are in twips in the file and are converted before they are stored; a missing
  // one is 0.
  const int32_t space = converter.TwipsToModelUnits(importer.GetWpSTIntegerValue(AReader, "legacySpace", 0));
  const int32_t indent = converter.TwipsToModelUnits(importer.GetWpSTIntegerValue(AReader, "legacyIndent", 0));
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) {
    AValues.SetLegacy(true);
    AValues.SetLegacySpace(space);
    AValues.SetLegacyIndent(indent);
  });
}

// Level i restarting after level r (one-based, so level r - 1 counted from 0) is relative
// level i - r: the model restarts level i after level i - relative - 1, as the writers
// count. 0 is a level that never restarts. A level r at or below this one is the usual
// restart after the level above: the model refuses a negative level, and a value the
// file may hold must not fail the load.
void TdxListLevelRestartDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  // For the level with index 3, a value of 2 gives 3 - 2 = 1, and the model restarts it after
  // level 3 - 1 - 1 = 1, the second one. A value of 5 gives -2, raised to 0, so it restarts after
  // level 2. A missing value counts as 1, and values above 9 as 9.
  const int32_t restart = std::clamp(GetImporter().GetWpSTIntegerValue(AReader, "val", 1), 0, 9);
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) {
    if (restart == 0)
      AValues.SetSuppressRestart(true);
    else
      AValues.SetRelativeRestartLevel(std::max(0, LevelIndex() - restart));
  });
}

void TdxListLevelSuffixDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "val");
  // Tab is the answer for a missing or unknown name. The test for an empty value keeps a missing
  // attribute from matching a table entry whose name is empty.
  char16_t separator = u'\t';
  for (const auto& [character, name] : importer.Vocabulary().FListNumberSeparatorTable)
    if (!value.empty() && name.FOpenXmlValue == value) separator = character;
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) { AValues.SetSeparator(separator); });
}

void TdxListLevelNumberingFormatDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  using F = TzaDiveDizuNumberingFormat;
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxDocumentModel& model = GetDocumentModel();
  F format = importer.GetWpEnumValue(AReader, "val", importer.Vocabulary().FPageNumberingFormatTable, F::Decimal);
  // The else matters: a bullet that was just turned into a decimal must not be tested again and
  // turned back.
  if (format == F::Bullet && TdxDocumentFormatsHelper::NeedReplaceBulletedLevelsToDecimal(model)) format = F::Decimal;
  else if (format == F::Decimal && TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(model)) format = F::Bullet;
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) { AValues.SetFormat(format); });
}

void TdxListLevelLegalNumberingDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const bool value = GetImporter().GetWpSTOnOffValue(AReader, "val");
  ChangeValues(Level(),
               [&](TdxListLevelProperties& AValues) { AValues.SetConvertPreviousLevelNumberingToDecimal(value); });
}

void TdxListLevelParagraphStyleReferenceDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  // An unknown style gives a negative index and leaves the level without a link, so paragraph
  // styles have to be read before numbering.
  const int32_t index = importer.LookupParagraphStyleIndex(importer.ReadAttribute(AReader, "val"));
  if (index >= 0) Level().SetParagraphStyleIndex(index);
}

// Turns the file's one-based placeholders into zero-based format arguments: "%1.%2." becomes
// "%0:s.%1:s.". One digit is taken, so "%12" becomes "%0:s2", and "%0" keeps its digit. A percent
// sign without a digit after it is copied as it is.
std::u16string TdxListLevelFormatStringDestination::ConvertMatch(std::u16string_view AValue) {
  std::u16string result;
  result.reserve(AValue.size() + 8);
  for (size_t i = 0; i < AValue.size(); ++i) {
    const char16_t c = AValue[i];
    result.push_back(c);
    if (c != u'%' || i + 1 >= AValue.size() || AValue[i + 1] < u'0' || AValue[i + 1] > u'9') continue;
    // Advancing i here consumes the digit, which would otherwise be copied again on the next turn
    // of the loop.
    const char16_t digit = AValue[++i];
    result.push_back(digit == u'0' ? digit : static_cast<char16_t>(digit - 1));
    result += u":s";
  }
  return result;
}

void TdxListLevelFormatStringDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  const TdxDocumentModel& model = GetDocumentModel();
  std::u16string value = Utf8ToUtf16(GetImporter().ReadAttribute(AReader, "val"));
  // A placeholder grows by two characters when converted, so an unchanged result means the text
  // has none, as with a bullet or an empty text. Where bullets are not to be inserted, such a text
  // is replaced by a plain number.
  if (!TdxDocumentFormatsHelper::ShouldInsertBulletedNumbering(model) && ConvertMatch(value) == value) value = u"%1.";
  if (TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(model)) {
    // U+00B7 shows as a round bullet in the Symbol font, so the character and the font have to be
    // set together. This replaces whatever text was read or substituted above.
    value = u"\u00B7";
    TdxCharacterProperties& characters = Level().GetCharacterProperties();
    characters.BeginInit();
    TryFinally([&] { characters.SetFontName(u"Symbol"); }, [&] { characters.EndInit(); });
  }
  // Conversion comes after the replacements because "%1." is still in the file's notation; it ends
  // up as "%0:s.".
  const std::u16string format = ConvertMatch(value);
  ChangeValues(Level(), [&](TdxListLevelProperties& AValues) { AValues.SetDisplayFormatString(format); });
}

TdxListLevelParagraphPropertiesDestination::TdxListLevelParagraphPropertiesDestination(
    TdxWordProcessingMLBaseImporter& AImporter, TdxListLevel& ALevel)
    : TdxListLevelParagraphPropertiesDestination(AImporter, ALevel, std::make_unique<TdxTabFormattingInfo>()) {}

// The base class needs a reference to the tabs before the member FOwnTabs exists. The public
// constructor therefore allocates them first and passes them in; the base binds to the object,
// then ownership moves to FOwnTabs without moving the object itself.
TdxListLevelParagraphPropertiesDestination::TdxListLevelParagraphPropertiesDestination(
    TdxWordProcessingMLBaseImporter& AImporter, TdxListLevel& ALevel, std::unique_ptr<TdxTabFormattingInfo> ATabs)
    : TdxParagraphPropertiesBaseDestination(AImporter, ALevel.GetParagraphProperties(), *ATabs),
      FLevel(&ALevel),
      FOwnTabs(std::move(ATabs)) {}

TdxListLevelParagraphPropertiesDestination::~TdxListLevelParagraphPropertiesDestination() = default;

// Levels take no frame: a w:framePr read here must not frame the first paragraph.
void TdxListLevelParagraphPropertiesDestination::ProcessElementClose(TdxXmlReader&) {
  // Tabs are collected apart from the level and handed over once the element is complete. With
  // none collected, the level's tabs are not touched.
  if (FOwnTabs->GetCount() > 0) FLevel->GetTabs().SetTabs(*FOwnTabs);
  TdxFramePropertiesDestination::ResetFrameProperties(GetImporter());
}

// ---- w:num ----

TdxNumberingListDestination::TdxNumberingListDestination(TdxWordProcessingMLBaseImporter& AImporter)
    : TdxElementDestination(AImporter), FListInfo(std::make_unique<TdxOpenXmlNumberingListInfo>()) {}

const TdxElementHandlerTable& TdxNumberingListDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"abstractNumId",
       [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxAbstractNumberingListReferenceDestination>(AImporter, ListOf(AImporter).ListInfo());
       }},
      {"lvlOverride", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         return std::make_shared<TdxListLevelOverrideDestination>(AImporter, ListOf(AImporter).ListInfo());
       }}};
  return table;
}

void TdxNumberingListDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FListInfo->FId = GetImporter().GetWpSTIntegerValue(AReader, "numId");
}

void TdxNumberingListDestination::ProcessElementClose(TdxXmlReader&) {
  // A record without a number, or without an abstract list to point to, is dropped. Whether that
  // abstract list exists is not checked here but in CreateNumberingLists.
  if (FListInfo->FAbstractNumberingListId.empty() || FListInfo->FId == NoValue) return;
  GetImporter().GetListInfos().Add(std::move(FListInfo));
}

void TdxAbstractNumberingListReferenceDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FListInfo->FAbstractNumberingListId = GetImporter().ReadAttribute(AReader, "val");
}

// Both handlers pass on the same override object, so w:lvl and w:startOverride combine in either
// order. They also mark the override as read; one with neither child is dropped at close.
const TdxElementHandlerTable& TdxListLevelOverrideDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"lvl",
       [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         TdxListLevelOverrideDestination& self = OverrideOf(AImporter);
         self.SetOverrideRead();
         return std::make_shared<TdxListLevelOverrideLevelDestination>(AImporter, self.LevelOverride());
       }},
      {"startOverride", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         TdxListLevelOverrideDestination& self = OverrideOf(AImporter);
         self.SetOverrideRead();
         return std::make_shared<TdxListLevelOverrideStartDestination>(AImporter, self.LevelOverride());
       }}};
  return table;
}

void TdxListLevelOverrideDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FLevelOverride = std::make_unique<TdxOpenXmlListLevelOverride>(GetDocumentModel(),
                                                                 GetImporter().GetWpSTIntegerValue(AReader, "ilvl"));
}

void TdxListLevelOverrideDestination::ProcessElementClose(TdxXmlReader&) {
  const int32_t level = FLevelOverride->LevelIndex();
  // This range check is what lets GetOverrideListLevelCore use the index on the list's levels
  // without testing it.
  if (!FOverrideRead || level < 0 || level >= TdxAbstractNumberingList::LevelCount) return;
  FListInfo->FLevelOverrides.push_back(std::move(FLevelOverride));
}

void TdxListLevelOverrideStartDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  FLevelOverride->SetNewStart(GetImporter().GetWpSTIntegerValue(AReader, "val", 0));
}

// ---- the importer's side ----

int32_t TdxWordProcessingMLBaseImporter::LookupNumberingListIndex(int32_t ANumberingId) {
  const TdxOpenXmlNumberingListInfo* info = FListInfos.FindById(ANumberingId);
  return info ? info->FListIndex : -1;
}

// Lists are made in the order they were recorded, one for each record, duplicates of an id
// included. A record whose abstract list is unknown makes no list.
void TdxWordProcessingMLBaseImporter::CreateNumberingLists() {
  for (const auto& info : FListInfos.Items()) {
    const TdxOpenXmlAbstractNumberingInfo* abstract = FAbstractListInfos.FindById(info->FAbstractNumberingListId);
    if (abstract) AppendNumberingList(*info, abstract->FAbstractNumberingIndex);
  }
}

void TdxWordProcessingMLBaseImporter::AppendNumberingList(TdxOpenXmlNumberingListInfo& AInfo, int32_t AAbstractListIndex) {
  TdxDocumentModel& model = GetDocumentModel();
  auto list = std::make_unique<TdxNumberingList>(&model, AAbstractListIndex);
  // The overrides are applied while the list is still private to this method, so it reaches the
  // model complete. This moves the levels out of the record.
  for (const auto& levelOverride : AInfo.FLevelOverrides) levelOverride->GetOverrideListLevelCore(*list);
  // Taken before the list is added, the count equals the position it will get: with two lists in
  // the model, the new one has index 2.
  AInfo.FListIndex = model.GetNumberingLists().Count();
  model.AddNumberingListUsingHistory(std::move(list));
}
