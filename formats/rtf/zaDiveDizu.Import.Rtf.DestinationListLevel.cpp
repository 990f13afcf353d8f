#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationListLevel.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Styles.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using TEntry = TdxKeywordTranslatorTable::TEntry;
using TCharacterMerged = TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>;

constexpr size_t MaxPlaceholders = 9;
constexpr char16_t Tab = u'\t';

template <class TBody>
void ChangeValues(TdxListLevelProperties& AValues, TBody&& ABody) {
  AValues.BeginInit();
  TryFinally(ABody, [&] { AValues.EndInit(); });
}

bool IsKept(char16_t ACh) { return ACh != 0xFFFF && (ACh >= 0x20 || ACh == u'\t' || ACh == u'\n' || ACh == u'\r'); }

TdxRtfListLevel& CurrentLevel(TdxRtfImporter& AImporter) {
  return *static_cast<TdxListLevelDestination*>(AImporter.GetDestination())->Level();
}

// A handler that changes the level's values when the keyword has a parameter.
template <void (*AChange)(TdxRtfImporter&, TdxListLevelProperties&, int32_t)>
void WithParameter(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (!AHasParameter) return;
  TdxListLevelProperties& values = CurrentLevel(AImporter).GetListLevelProperties();
  ChangeValues(values, [&] { AChange(AImporter, values, AValue); });
}

void Start(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  // The model has no negative starts.
  if (AValue >= 0) AValues.SetStart(AValue);
}

void Format(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  if (AValue >= 0 && static_cast<size_t>(AValue) < RtfNumberingFormats.size()) AValues.SetFormat(RtfNumberingFormats[AValue]);
}

void Alignment(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  // Only left, centre and right exist.
  if (AValue >= 0 && AValue <= 2) AValues.SetAlignment(static_cast<TdxListNumberAlignment>(AValue));
}

void Follow(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  AValues.SetSeparator(AValue == 0 ? Tab : AValue == 1 ? u' ' : u'\0');
}

void Legal(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  AValues.SetConvertPreviousLevelNumberingToDecimal(AValue != 0);
}

void NoRestart(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  AValues.SetSuppressRestart(AValue != 0);
}

void RelativeRestart(TdxRtfImporter&, TdxListLevelProperties& AValues, int32_t AValue) {
  // A level restarts after one of the levels above it, at most eight.
  if (AValue >= 0 && AValue < TdxAbstractNumberingList::LevelCount) AValues.SetRelativeRestartLevel(AValue);
}

void LegacyIndent(TdxRtfImporter& AImporter, TdxListLevelProperties& AValues, int32_t AValue) {
  AValues.SetLegacyIndent(AImporter.GetUnitConverter().TwipsToModelUnits(AValue));
}

void LegacySpace(TdxRtfImporter& AImporter, TdxListLevelProperties& AValues, int32_t AValue) {
  AValues.SetLegacySpace(AImporter.GetUnitConverter().TwipsToModelUnits(AValue));
}

void Old(TdxRtfImporter& AImporter, int32_t AValue, bool AHasParameter) {
  if (AHasParameter && AValue == 0) return;
  TdxListLevelProperties& values = CurrentLevel(AImporter).GetListLevelProperties();
  ChangeValues(values, [&] { values.SetLegacy(true); });
}

void PictureNoSize(TdxRtfImporter& AImporter, int32_t, bool) {
  TdxListLevelProperties& values = CurrentLevel(AImporter).GetListLevelProperties();
  ChangeValues(values, [&] { values.SetSuppressBulletResize(true); });
}

void LevelStyle(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  const auto& map = AImporter.FormattingApplication().ParagraphStyleCollectionIndex();
  if (const auto found = map.find(AValue); found != map.end()) CurrentLevel(AImporter).SetParagraphStyleIndex(found->second);
}

void LevelText(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxListLevelTextDestination>(AImporter));
}

void LevelNumbers(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxListLevelNumbersDestination>(AImporter));
}

void TemplateId(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  static_cast<TdxListLevelTextDestination*>(AImporter.GetDestination())->FLevelTemplateId = AValue;
}

void Nothing(TdxRtfImporter&, int32_t, bool) {}

constexpr TEntry ListLevelKeywords[] = {
    {"levelstartat", &WithParameter<&Start>},
    {"levelnfc", &WithParameter<&Format>},
    {"levelnfcn", &WithParameter<&Format>},
    {"leveljc", &WithParameter<&Alignment>},
    {"leveljcn", &WithParameter<&Alignment>},
    {"levelfollow", &WithParameter<&Follow>},
    {"levellegal", &WithParameter<&Legal>},
    {"levelnorestart", &WithParameter<&NoRestart>},
    {"dxlevelrestartrelative", &WithParameter<&RelativeRestart>},
    {"levelold", &Old},
    {"levelindent", &WithParameter<&LegacyIndent>},
    {"levelspace", &WithParameter<&LegacySpace>},
    {"levelpicturenosize", &PictureNoSize},
    {"leveltext", &LevelText},
    {"levelnumbers", &LevelNumbers},
    {"s", &LevelStyle},
    {"lvltentative", &Nothing},
    {"levelprev", &Nothing},
    {"levelprevspace", &Nothing},
    {"levelpicture", &Nothing},
};

}  // namespace

// ---- display format strings ----

TdxString TdxListLevelDisplayTextHelper::GetTextRange(const std::vector<int32_t>& APlaceholderIndices, int32_t AIndex,
                                                      const TdxString& ALevelText) {
  const int32_t from = APlaceholderIndices[AIndex] + 1;
  const int32_t to = std::min<int32_t>(APlaceholderIndices[AIndex + 1], static_cast<int32_t>(ALevelText.size()));
  TdxString result;
  for (int32_t i = from; i < to; ++i) {
    result.push_back(ALevelText[i]);
    if (ALevelText[i] == u'%') result.push_back(u'%');
  }
  return result;
}

TdxString TdxListLevelDisplayTextHelper::CreateDisplayFormatStringCore(const std::vector<int32_t>& APlaceholderIndices,
                                                                       const TdxString& ALevelText) {
  TdxString result = GetTextRange(APlaceholderIndices, 0, ALevelText);
  const int32_t count = static_cast<int32_t>(APlaceholderIndices.size());
  for (int32_t k = 1; k <= count - 2; ++k) {
    const std::string level = std::to_string(static_cast<int32_t>(ALevelText[APlaceholderIndices[k]]));
    result += u"%" + TdxString(level.begin(), level.end()) + u":s";
    result += GetTextRange(APlaceholderIndices, k, ALevelText);
  }
  std::erase_if(result, [](char16_t ACh) { return !IsKept(ACh); });
  return result;
}

// ---- the level ----

TdxRtfListLevel::TdxRtfListLevel(TdxCustomDocumentModel* ADocumentModel) : TdxListLevel(ADocumentModel) {
  TdxListLevelProperties& values = GetListLevelProperties();
  ChangeValues(values, [&] {
    values.SetStart(1);
    values.SetSeparator(Tab);
    values.SetDisplayFormatString(u"%0:s.");
    values.SetRelativeRestartLevel(0);
  });
}

void TdxRtfListLevel::CopyFrom(const TdxRtfListLevel& ASource) {
  TdxListLevel::CopyFrom(ASource);
  FText = ASource.FText;
  FNumber = ASource.FNumber;
}

std::unique_ptr<TdxRtfListLevel> TdxRtfListLevel::Clone() const {
  auto result = std::make_unique<TdxRtfListLevel>(GetDocumentModel());
  result->CopyFrom(*this);
  return result;
}

std::vector<int32_t> TdxRtfListLevel::CreatePlaceholderIndices() const {
  const int32_t length = static_cast<int32_t>(FText.size());
  std::vector<int32_t> result{0};
  const size_t count = std::min(MaxPlaceholders, FNumber.size());
  // A position at or past the end names no character of the text.
  for (size_t i = 0; i < count; ++i)
    if (static_cast<int32_t>(FNumber[i]) < length) result.push_back(FNumber[i]);
  result.push_back(length);
  return result;
}

TdxString TdxRtfListLevel::CreateDisplayFormatString() const {
  if (FText.empty()) return TdxString();
  return TdxListLevelDisplayTextHelper::CreateDisplayFormatStringCore(CreatePlaceholderIndices(), FText);
}

// ---- destinations ----

TdxListLevelDestination::TdxListLevelDestination(TdxRtfImporter& AImporter, TdxRtfListLevelPtr ALevel)
    : TzaDiveDizuRtfDestinationBase(AImporter), FLevel(std::move(ALevel)) {}

void TdxListLevelDestination::Open(TdxRtfImporter& AImporter) {
  AImporter.SetDestination(std::make_shared<TdxListLevelDestination>(
      AImporter, std::make_shared<TdxRtfListLevel>(AImporter.GetDocumentModel())));
}

TdxRtfDestinationPtr TdxListLevelDestination::CreateClone() {
  return std::make_shared<TdxListLevelDestination>(Importer(), FLevel);
}

const TdxKeywordTranslatorTable* TdxListLevelDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddKeywordEntries(result, ListLevelKeywords);
    AddParagraphPropertiesKeywords(result);
    AddCharacterPropertiesKeywords(result);
    return result;
  }();
  return &table;
}

void TdxListLevelDestination::BeforePopRtfState() {
  TdxRtfInputPosition& position = Importer().GetPosition();
  TdxDocumentModel& model = *Importer().GetDocumentModel();
  TdxRtfParagraphFormattingInfo& paragraph = position.ParagraphFormattingInfo();
  paragraph.ApplyLineSpacing(model.UnitConverter());
  TdxRtfFormattingApplication::ApplyParagraphProperties(FLevel->GetParagraphProperties(), paragraph.Info(),
                                                        model.GetDefaultParagraphProperties()->GetInfo().Info(), true);
  const TdxCharacterFormattingBase& characters = position.CharacterFormatting();
  FLevel->GetCharacterProperties().CopyFrom(TCharacterMerged(characters.Info(), characters.Options()));
}

void TdxListLevelDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  if (auto* text = dynamic_cast<TdxListLevelTextDestination*>(ADestination)) {
    FLevel->FText = text->GetValue();
    TdxListLevelProperties& values = FLevel->GetListLevelProperties();
    ChangeValues(values, [&] { values.SetTemplateCodeIntf(text->FLevelTemplateId); });
  } else if (auto* numbers = dynamic_cast<TdxListLevelNumbersDestination*>(ADestination)) {
    FLevel->FNumber = numbers->GetValue();
  }
}

TdxRtfDestinationPtr TdxListLevelTextDestination::CreateClone() {
  TdxRtfDestinationPtr result = TdxStringValueDestination::CreateClone();
  static_cast<TdxListLevelTextDestination&>(*result).FLevelTemplateId = FLevelTemplateId;
  return result;
}

const TdxKeywordTranslatorTable* TdxListLevelTextDestination::GetKeywordHT() const {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result = StringValueKeywordHT();
    result.Add("leveltemplateid", &TemplateId);
    return result;
  }();
  return &table;
}
