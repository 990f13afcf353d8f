#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationOldParagraphNumbering.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;
using NF = TzaDiveDizuNumberingFormat;
using U = TzaDiveDizuUnderlineType;
using TCharacterMerged = TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>;

constexpr int32_t LevelCount = TdxAbstractNumberingList::LevelCount;
constexpr int32_t SimpleListLevelNumber = 10;
// The indent step of one level, in documents (half an inch).
constexpr int32_t LevelIndentStep = 150;
constexpr int32_t DefaultDoubleFontSize = 24;

// A level no list holds yet: its changes concern no paragraph, so they need not reset
// the formatting caches of the whole document (which made many lists cost the square
// of the document's length) until it is handed to a list.
template <class TLevel>
class TDetachedLevel : public TLevel {
public:
  using TLevel::TLevel;
  void Attach() { FDetached = false; }
  void OnParagraphPropertiesChanged() override {
    if (!FDetached) TLevel::OnParagraphPropertiesChanged();
  }
  void OnCharacterPropertiesChanged() override {
    if (!FDetached) TLevel::OnCharacterPropertiesChanged();
  }

private:
  bool FDetached = true;
};

template <class TBody>
void ChangeValues(TdxListLevelProperties& AValues, TBody&& ABody) {
  AValues.BeginInit();
  TryFinally(ABody, [&] { AValues.EndInit(); });
}

// A literal "%" in a display format is written "%%".
TdxString EscapePercent(const TdxString& AText) {
  TdxString result;
  for (const char16_t ch : AText) {
    result.push_back(ch);
    if (ch == u'%') result.push_back(u'%');
  }
  return result;
}

TdxString Placeholder(int32_t ALevel) {
  const std::string number = std::to_string(ALevel);
  return u"%" + TdxString(number.begin(), number.end()) + u":s";
}

TdxString DisplayFormat(const TdxRtfOldListLevelInfo& AInfo, const TdxString& AMiddle) {
  return EscapePercent(AInfo.FTextBefore) + AMiddle + EscapePercent(AInfo.FTextAfter);
}

TdxRtfOldListLevelInfo& Description(TdxRtfImporter& AImporter) {
  TdxRtfOldListState& state = AImporter.GetPosition().OldList();
  if (!state.FOldListLevelInfo) state.FOldListLevelInfo = std::make_shared<TdxRtfOldListLevelInfo>();
  return *state.FOldListLevelInfo;
}

TdxCharacterFormattingBase& NumberFormatting(TdxRtfImporter& AImporter) {
  return AImporter.GetPosition().CharacterFormatting();
}

int32_t Documents(TdxRtfImporter& AImporter, int32_t AValue) {
  return AImporter.GetUnitConverter().DocumentsToModelUnits(AValue);
}

// What every level of an old-style list has: the number's formatting, a left indent
// and a legacy layout without space or indent of its own.
void FillLegacyLevel(TdxRtfImporter& AImporter, TdxListLevel& ALevel, int32_t ALeftIndent, const TdxString& AFormat,
                     bool ATemplateCode) {
  const TdxRtfInputPosition& position = AImporter.GetPosition();
  const TdxCharacterFormattingBase& characters = position.CharacterFormatting();
  ALevel.GetCharacterProperties().CopyFrom(TCharacterMerged(characters.Info(), characters.Options()));
  TdxParagraphProperties& paragraph = ALevel.GetParagraphProperties();
  paragraph.BeginUpdate();
  paragraph.SetLeftIndent(ALeftIndent);
  const TdxParagraphFormattingInfo& source = const_cast<TdxRtfInputPosition&>(position).ParagraphFormattingInfo().Info();
  if (source.GetFirstLineIndentType() != TzaDiveDizuParagraphFirstLineIndent::None) {
    paragraph.SetFirstLineIndentType(source.GetFirstLineIndentType());
    paragraph.SetFirstLineIndent(source.GetFirstLineIndent());
  }
  paragraph.EndUpdate();
  TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  ChangeValues(values, [&] {
    values.SetDisplayFormatString(AFormat);
    if (ATemplateCode) values.SetTemplateCodeIntf(TdxNumberingListHelper::GenerateNewTemplateCode(*AImporter.GetDocumentModel()));
    values.SetLegacy(true);
    values.SetLegacySpace(0);
    values.SetLegacyIndent(0);
  });
}

int32_t FirstLineIndent(TdxRtfImporter& AImporter) {
  return AImporter.GetPosition().ParagraphFormattingInfo().Info().GetFirstLineIndent();
}

// A new abstract list with ACreate's levels and a numbering list on it: the
// numbering list's index.
template <class TCreate>
int32_t AddList(TdxRtfImporter& AImporter, TCreate ACreate) {
  TdxDocumentModel& model = *AImporter.GetDocumentModel();
  auto list = std::make_unique<TdxAbstractNumberingList>(&model);
  for (int32_t i = 0; i < LevelCount; ++i) {
    auto level = std::make_unique<TDetachedLevel<TdxListLevel>>(&model);
    ACreate(*level, i);
    level->Attach();
    list->SetLevel(i, std::move(level));
  }
  model.AddAbstractNumberingListUsingHistory(std::move(list));
  model.AddNumberingListUsingHistory(
      std::make_unique<TdxNumberingList>(&model, model.GetAbstractNumberingLists().Count() - 1));
  return model.GetNumberingLists().Count() - 1;
}

void StoreDescription(TdxRtfImporter& AImporter, int32_t AListIndex) {
  AImporter.DocumentProperties().ListTables().FNumberingListToOldListLevelInfoMap[AListIndex] =
      std::make_shared<const TdxRtfOldListLevelInfo>(Description(AImporter));
}

// ---- keywords ----

template <NF AFormat>
void Format(TdxRtfImporter& AImporter, int32_t, bool) {
  Description(AImporter).FListLevelProperties.SetFormat(AFormat);
}

template <TdxListNumberAlignment AAlignment>
void Align(TdxRtfImporter& AImporter, int32_t, bool) {
  Description(AImporter).FListLevelProperties.SetAlignment(AAlignment);
}

void Start(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Description(AImporter).FListLevelProperties.SetStart(AValue);
}

void Previous(TdxRtfImporter& AImporter, int32_t, bool) {
  Description(AImporter).FIncludeInformationFromPreviousLevel = true;
}

void Indent(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TdxParagraphFormattingInfo& paragraph = AImporter.GetPosition().ParagraphFormattingInfo().Info();
  paragraph.SetFirstLineIndent(AImporter.GetUnitConverter().TwipsToModelUnits(RtfMagnitude(AValue)));
  paragraph.SetFirstLineIndentType(AValue < 0 ? TzaDiveDizuParagraphFirstLineIndent::Hanging
                                              : TzaDiveDizuParagraphFirstLineIndent::Indented);
}

void Hang(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.GetPosition().ParagraphFormattingInfo().Info().SetFirstLineIndentType(
      TzaDiveDizuParagraphFirstLineIndent::Hanging);
}

void Nothing(TdxRtfImporter&, int32_t, bool) {}

template <class TDestination>
void OpenText(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TDestination>(AImporter));
}

void Font(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  TdxRtfDocumentProperties& properties = AImporter.DocumentProperties();
  AImporter.SetFont(properties.Fonts().GetRtfFontInfoById(AHasParameter ? AValue : properties.DefaultFontNumber()));
}

void FontSize(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetDoubleFontSize(AHasParameter ? std::max(1, AValue) : DefaultDoubleFontSize);
}

template <void (TdxCharacterFormattingBase::*ASetter)(bool), bool (*ARule)(int32_t, bool)>
void Toggle(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  (NumberFormatting(AImporter).*ASetter)(ARule(AValue, AHasParameter));
}

bool OnUnlessZero(int32_t AValue, bool AHasParameter) { return RtfToggle::OnUnlessZero(AValue, AHasParameter); }
bool OnUnlessZeroOrNegative(int32_t AValue, bool AHasParameter) {
  return RtfToggle::OnUnlessZeroOrNegative(AValue, AHasParameter);
}

void Bold(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetFontBold(OnUnlessZero(AValue, AHasParameter));
}
void Italic(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetFontItalic(OnUnlessZero(AValue, AHasParameter));
}
void Caps(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetAllCaps(OnUnlessZeroOrNegative(AValue, AHasParameter));
}
void SmallCaps(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetAllCaps(OnUnlessZero(AValue, AHasParameter));
}
void Strike(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  NumberFormatting(AImporter).SetFontStrikeoutType(OnUnlessZero(AValue, AHasParameter) ? TzaDiveDizuStrikeoutType::Single
                                                                                       : TzaDiveDizuStrikeoutType::None);
}
void ForeColor(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  NumberFormatting(AImporter).SetForeColor(AImporter.DocumentProperties().Colors().GetRtfColorById(AValue));
}
template <bool AWordsOnly>
void WordsOnly(TdxRtfImporter& AImporter, int32_t, bool) {
  NumberFormatting(AImporter).SetUnderlineWordsOnly(AWordsOnly);
}
template <U AType>
void Underline(TdxRtfImporter& AImporter, int32_t, bool) {
  NumberFormatting(AImporter).SetFontUnderlineType(AType);
}

constexpr TEntry DescriptionKeywords[] = {
    {"pndec", &Format<NF::Decimal>},
    {"pnucrm", &Format<NF::UpperRoman>},
    {"pnlcrm", &Format<NF::LowerRoman>},
    {"pnucltr", &Format<NF::UpperLetter>},
    {"pnlcltr", &Format<NF::LowerLetter>},
    {"pnord", &Format<NF::Ordinal>},
    {"pnordt", &Format<NF::OrdinalText>},
    {"pncard", &Format<NF::CardinalText>},
    {"pncnum", &Format<NF::DecimalEnclosedCircle>},
    {"pnql", &Align<TdxListNumberAlignment::Left>},
    {"pnqc", &Align<TdxListNumberAlignment::Center>},
    {"pnqr", &Align<TdxListNumberAlignment::Right>},
    {"pnstart", &Start},
    {"pnprev", &Previous},
    {"pnindent", &Indent},
    {"pnhang", &Hang},
    {"pnsp", &Nothing},
    {"pnrestart", &Nothing},
    {"pntxtb", &OpenText<TdxTextBeforeDestination>},
    {"pntxta", &OpenText<TdxTextAfterDestination>},
    {"pnf", &Font},
    {"pnfs", &FontSize},
    {"pnb", &Bold},
    {"pni", &Italic},
    {"pncaps", &Caps},
    {"pnscaps", &SmallCaps},
    {"pnstrike", &Strike},
    {"pncf", &ForeColor},
    {"pnul", &WordsOnly<false>},
    {"pnulw", &WordsOnly<true>},
    {"pnuld", &Underline<U::Dotted>},
    {"pnuldash", &Underline<U::Dashed>},
    {"pnuldashd", &Underline<U::DashDotted>},
    {"pnuldashdd", &Underline<U::DashDotDotted>},
    {"pnuldb", &Underline<U::Double>},
    {"pnulth", &Underline<U::ThickSingle>},
    {"pnulhair", &Underline<U::ThickSingle>},
    {"pnulwave", &Underline<U::Wave>},
    {"pnulnone", &Underline<U::None>},
};

TdxDestinationOldParagraphNumbering& Numbering(TdxRtfImporter& AImporter) {
  return *static_cast<TdxDestinationOldParagraphNumbering*>(AImporter.GetDestination());
}

void Level(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  TdxDestinationOldParagraphNumbering& numbering = Numbering(AImporter);
  if (AValue == SimpleListLevelNumber) {
    numbering.FSimpleList = true;
    return;
  }
  // Lists have nine levels; a larger number would only grow the definitions, and a
  // negative one names no level.
  if (AValue > SimpleListLevelNumber || AValue < 0) return;
  numbering.FOldLevelNumber = AValue;
  numbering.FSimpleList = false;
  Description(AImporter).CopyFrom(&AImporter.GetPosition().OldListLevelInfos().GetItem(AValue));
}

void LevelBody(TdxRtfImporter& AImporter, int32_t, bool) { Numbering(AImporter).FSimpleList = true; }

void LevelBullet(TdxRtfImporter& AImporter, int32_t, bool) {
  Description(AImporter).FListLevelProperties.SetFormat(NF::Bullet);
}

void LevelContinue(TdxRtfImporter& AImporter, int32_t, bool) { Description(AImporter).FSkipNumbering = true; }

void ListOverride(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  const auto& map = AImporter.FormattingApplication().ListOverrideIndexToNumberingListIndexMap();
  if (const auto found = map.find(AValue); found != map.end())
    AImporter.GetPosition().ParagraphFormattingInfo().FNumberingListIndex = found->second;
  Numbering(AImporter).FExplicitNumberingListIndex = true;
}

void ListLevel(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.GetPosition().ParagraphFormattingInfo().FListLevelIndex = AValue;
  Numbering(AImporter).FExplicitListLevelIndex = true;
}

constexpr TEntry ParagraphNumberingKeywords[] = {
    {"pnlvl", &Level},       {"pnlvlbody", &LevelBody}, {"pnlvlblt", &LevelBullet},
    {"pnlvlcont", &LevelContinue}, {"ls", &ListOverride}, {"ilvl", &ListLevel},
};

}  // namespace

// ---- records ----

TdxRtfOldListLevelInfo::TdxRtfOldListLevelInfo() {
  FCharacterProperties.SetFontName(u"Times New Roman");
  FCharacterProperties.SetDoubleFontSize(DefaultDoubleFontSize);
}

TdxRtfOldListLevelInfo& TdxRtfOldListLevelInfoCollection::GetItem(int32_t AIndex) {
  if (AIndex < 0) TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
  if (AIndex >= Count()) FItems.resize(static_cast<size_t>(AIndex) + 1);
  return FItems[AIndex];
}

TdxRtfOldListLevelInfoCollection& TdxRtfInputPosition::OldListLevelInfos() {
  if (!FOldListLevelInfos) FOldListLevelInfos = std::make_shared<TdxRtfOldListLevelInfoCollection>();
  return *FOldListLevelInfos;
}

// ---- base ----

void TdxDestinationOldParagraphNumberingBase::AppendParagraphNumberingDescKeywords(TdxKeywordTranslatorTable& ATable) {
  AddKeywordEntries(ATable, DescriptionKeywords);
}

void TdxDestinationOldParagraphNumberingBase::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* before = dynamic_cast<TdxTextBeforeDestination*>(ADestination))
    FTextBefore = before->GetValue();
  else if (auto* after = dynamic_cast<TdxTextAfterDestination*>(ADestination))
    FTextAfter = after->GetValue();
}

void TdxDestinationOldParagraphNumberingBase::StoreTexts() {
  TdxRtfOldListLevelInfo& description = Description(Importer());
  description.FTextBefore = FTextBefore;
  description.FTextAfter = FTextAfter;
}

// ---- section levels ----

TdxDestinationOldSectionNumberingLevel::TdxDestinationOldSectionNumberingLevel(TdxRtfImporter& AImporter,
                                                                               int32_t ALevelNumber)
    : TdxDestinationOldParagraphNumberingBase(AImporter), FLevelNumber(ALevelNumber) {
  AImporter.GetPosition().OldList().FOldListLevelInfo = std::make_shared<TdxRtfOldListLevelInfo>();
}

void TdxDestinationOldSectionNumberingLevel::SectionLevelNumberingKeywordHandler(TdxRtfImporter& AImporter,
                                                                                 int32_t AValue, bool) {
  // A level beyond the nine, or a negative one, defines nothing.
  if (AValue > TdxRtfOldListLevelInfoCollection::MaxLevelNumber || AValue < 0) {
    TdxSkipDestination::SkipGroupKeywordHandler(AImporter, AValue, true);
    return;
  }
  AImporter.SetDestination(std::make_shared<TdxDestinationOldSectionNumberingLevel>(AImporter, AValue));
}

TdxRtfDestinationPtr TdxDestinationOldSectionNumberingLevel::CreateClone() {
  return std::make_shared<TdxDestinationOldSectionNumberingLevel>(Importer(), FLevelNumber);
}

const TdxKeywordTranslatorTable* TdxDestinationOldSectionNumberingLevel::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AppendParagraphNumberingDescKeywords(result);
    return result;
  }();
  return &table;
}

void TdxDestinationOldSectionNumberingLevel::BeforePopRtfState() {
  StoreTexts();
  TdxRtfInputPosition& position = Importer().GetPosition();
  TdxRtfOldListLevelInfo definition = Description(Importer());
  definition.FCharacterProperties = position.CharacterFormatting().Info();
  definition.FIndent = FirstLineIndent(Importer());
  position.OldListLevelInfos().GetItem(FLevelNumber) = definition;
}

// ---- paragraph numbering ----

TdxDestinationOldParagraphNumbering::TdxDestinationOldParagraphNumbering(TdxRtfImporter& AImporter, bool ANested)
    : TdxDestinationOldParagraphNumberingBase(AImporter), FNested(ANested) {
  Description(AImporter);
  AImporter.GetPosition().CharacterFormatting().ResetUse(
      TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
}

void TdxDestinationOldParagraphNumbering::OldParagraphNumberingKeywordHandler(TdxRtfImporter& AImporter, int32_t,
                                                                              bool) {
  AImporter.SetDestination(std::make_shared<TdxDestinationOldParagraphNumbering>(AImporter));
}

TdxRtfDestinationPtr TdxDestinationOldParagraphNumbering::CreateClone() {
  return std::make_shared<TdxDestinationOldParagraphNumbering>(Importer(), true);
}

const TdxKeywordTranslatorTable* TdxDestinationOldParagraphNumbering::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AppendParagraphNumberingDescKeywords(result);
    AddKeywordEntries(result, ParagraphNumberingKeywords);
    return result;
  }();
  return &table;
}

bool TdxDestinationOldParagraphNumbering::ShouldCreateNewList() const {
  if (IsExplicit()) return false;
  if (IsMultiLevel()) return Importer().GetPosition().OldList().FCurrentOldMultiLevelListIndex < 0;
  return FSimpleList || !Description(Importer()).FSkipNumbering;
}

void TdxDestinationOldParagraphNumbering::BeforePopRtfState() {
  // A nested group only collects into the description.
  if (FNested) return;
  StoreTexts();
  const TdxRtfOldListState& state = Importer().GetPosition().OldList();
  if (ShouldCreateNewList()) {
    CreateNewList();
  } else {
    FSkipNumbering = Description(Importer()).FSkipNumbering;
    FSimpleListIndex = state.FCurrentOldSimpleListIndex;
    FMultiLevelListIndex = state.FCurrentOldMultiLevelListIndex;
  }
  if (IsExplicit()) {
    const TdxRtfParagraphFormattingInfo& paragraph = Importer().GetPosition().ParagraphFormattingInfo();
    FListLevelIndex = paragraph.FListLevelIndex;
    FNumberingListIndex = paragraph.FNumberingListIndex;
  } else {
    FListLevelIndex = FOldLevelNumber >= 0 ? FOldLevelNumber - 1 : 0;
  }
}

void TdxDestinationOldParagraphNumbering::AfterPopRtfState() {
  if (FNested) return;
  TdxRtfInputPosition& position = Importer().GetPosition();
  TdxRtfParagraphFormattingInfo& paragraph = position.ParagraphFormattingInfo();
  TdxRtfOldListState& state = position.OldList();
  paragraph.FListLevelIndex = FListLevelIndex;
  state.FCurrentOldListSkipNumbering = FSkipNumbering;
  if (FIsOldNumberingListCreated) {
    state.FCurrentOldMultiLevelListIndex = FMultiLevelListIndex;
    state.FCurrentOldSimpleListIndex = FSimpleListIndex;
    state.FCurrentOldSimpleList = FSimpleList;
  }
  if (IsExplicit())
    paragraph.FNumberingListIndex = FNumberingListIndex;
  else if (FSkipNumbering)
    paragraph.FNumberingListIndex = -2;
  else
    paragraph.FNumberingListIndex = FSimpleList ? FSimpleListIndex : FMultiLevelListIndex;
}

void TdxDestinationOldParagraphNumbering::CreateNewList() {
  const TdxRtfOldListState& state = Importer().GetPosition().OldList();
  if (FSimpleList) {
    CreateSimpleNumberingListLevels();
    FSimpleListIndex = Importer().GetDocumentModel()->GetNumberingLists().Count() - 1;
    FMultiLevelListIndex = state.FCurrentOldMultiLevelListIndex;
    return;
  }
  if (Description(Importer()).FListLevelProperties.GetFormat() == NF::Bullet)
    CreateBulletedListLevels();
  else
    CreateMultilevelListLevels();
  FMultiLevelListIndex = Importer().GetDocumentModel()->GetNumberingLists().Count() - 1;
  FSimpleListIndex = state.FCurrentOldSimpleListIndex;
}

int32_t TdxDestinationOldParagraphNumbering::FindContinuedSimpleList() const {
  TdxRtfImporter& importer = Importer();
  const auto& descriptions = importer.DocumentProperties().ListTables().FNumberingListToOldListLevelInfoMap;
  const TdxRtfOldListLevelInfo& description = Description(importer);
  const auto sameTexts = [&](int32_t AListIndex) {
    const auto found = descriptions.find(AListIndex);
    return found != descriptions.end() && found->second->FTextBefore == description.FTextBefore &&
           found->second->FTextAfter == description.FTextAfter;
  };
  const TdxRtfOldListState& state = importer.GetPosition().OldList();
  if (state.FCurrentOldSimpleList && state.FCurrentOldSimpleListIndex >= 0)
    return sameTexts(state.FCurrentOldSimpleListIndex) ? state.FCurrentOldSimpleListIndex : -1;
  const TdxPieceTable& pieceTable = *importer.GetPieceTable();
  for (int32_t i = importer.GetPosition().ParagraphIndex() - 1; i >= 0; --i) {
    const int32_t listIndex = pieceTable.GetParagraphs()->GetItem(i)->GetOwnNumberingListIndex();
    if (listIndex >= 0) return sameTexts(listIndex) ? listIndex : -1;
    if (listIndex != -2) return -1;
  }
  return -1;
}

void TdxDestinationOldParagraphNumbering::CreateSimpleNumberingListLevels() {
  TdxRtfImporter& importer = Importer();
  TdxDocumentModel& model = *importer.GetDocumentModel();
  const TdxRtfOldListLevelInfo& description = Description(importer);
  const TdxListLevelInfo& values = description.FListLevelProperties;
  const int32_t continued = FindContinuedSimpleList();
  if (continued < 0) {
    const int32_t index = AddList(importer, [&](TdxListLevel& ALevel, int32_t ALevelIndex) {
      FillLegacyLevel(importer, ALevel, FirstLineIndent(importer) + Documents(importer, LevelIndentStep * ALevelIndex),
                      DisplayFormat(description, Placeholder(ALevelIndex)), true);
      TdxListLevelProperties& levelValues = ALevel.GetListLevelProperties();
      ChangeValues(levelValues, [&] {
        if (values.GetStart() > 0) levelValues.SetStart(values.GetStart());
        if (values.GetFormat() != NF::Decimal) levelValues.SetFormat(values.GetFormat());
      });
    });
    FIsOldNumberingListCreated = true;
    StoreDescription(importer, index);
    return;
  }
  const TdxNumberingListCollection& lists = model.GetNumberingLists();
  const NF lastFormat = lists.Last()->GetLevels().GetItem(0).GetListLevelProperties().GetFormat();
  auto list = std::make_unique<TdxNumberingList>(&model, lists.GetItem(continued)->AbstractNumberingListIndex());
  auto level = std::make_unique<TDetachedLevel<TdxOverrideListLevel>>(&model);
  FillLegacyLevel(importer, *level, FirstLineIndent(importer), DisplayFormat(description, Placeholder(0)), true);
  const NF format = values.GetFormat() != NF::Decimal ? values.GetFormat() : level->GetListLevelProperties().GetFormat();
  TdxListLevelProperties& levelValues = level->GetListLevelProperties();
  ChangeValues(levelValues, [&] {
    if (values.GetStart() >= 0) levelValues.SetStart(values.GetStart());
    levelValues.SetFormat(format);
  });
  level->SetOverrideStart(format != lastFormat);
  level->Attach();
  list->SetLevel(0, std::move(level));
  model.AddNumberingListUsingHistory(std::move(list));
  StoreDescription(importer, lists.Count() - 1);
}

void TdxDestinationOldParagraphNumbering::CreateMultilevelListLevels() {
  TdxRtfImporter& importer = Importer();
  TdxRtfOldListLevelInfoCollection& definitions = importer.GetPosition().OldListLevelInfos();
  TdxString previous;
  AddList(importer, [&](TdxListLevel& ALevel, int32_t ALevelIndex) {
    const TdxRtfOldListLevelInfo& definition = definitions.GetItem(ALevelIndex + 1);
    TdxString format = DisplayFormat(definition, Placeholder(ALevelIndex));
    if (ALevelIndex > 0 && definition.FIncludeInformationFromPreviousLevel) format = previous + format;
    FillLegacyLevel(importer, ALevel, definition.FIndent, format, false);
    previous = format;
  });
  FIsOldNumberingListCreated = true;
}

void TdxDestinationOldParagraphNumbering::CreateBulletedListLevels() {
  TdxRtfImporter& importer = Importer();
  const TdxRtfOldListLevelInfo& description = Description(importer);
  AddList(importer, [&](TdxListLevel& ALevel, int32_t ALevelIndex) {
    FillLegacyLevel(importer, ALevel, FirstLineIndent(importer) + Documents(importer, LevelIndentStep * ALevelIndex),
                    DisplayFormat(description, TdxString()), true);
  });
  FIsOldNumberingListCreated = true;
}

void AddOldParagraphNumberingKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({
      {"pn", TdxDestinationOldParagraphNumbering::OldParagraphNumberingKeywordHandler},
      {"pnseclvl", TdxDestinationOldSectionNumberingLevel::SectionLevelNumberingKeywordHandler},
  });
}
