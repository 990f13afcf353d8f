#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationStyleSheet.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationTableStyle.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

namespace {

TdxRtfParagraphFormattingInfo& Paragraph(TdxRtfImporter& AImporter) {
  return AImporter.GetPosition().ParagraphFormattingInfo();
}

template <int32_t TdxRtfParagraphFormattingInfo::*AField>
void ParagraphField(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  Paragraph(AImporter).*AField = AValue;
}

// The base of character and table styles is kept apart from the paragraph one.
void FormattingParentStyle(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.GetPosition().RtfFormattingInfo().SetParentStyleIndex(AValue);
}

bool IsBlank(char16_t AChar) { return AChar == u' ' || AChar == u'\t'; }

using TInfo = TdxRtfParagraphFormattingInfo;
using TEntry = TdxKeywordTranslatorTable::TEntry;

constexpr TEntry StyleSheetKeywords[] = {
    {"s", &ParagraphField<&TInfo::FStyleIndex>},
    {"sbasedon", &ParagraphField<&TInfo::FParentStyleIndex>},
    {"snext", &ParagraphField<&TInfo::FNextStyle>},
    {"slink", &ParagraphField<&TInfo::FStyleLink>},
    {"ls", &ParagraphField<&TInfo::FNumberingListIndex>},
    {"ilvl", &ParagraphField<&TInfo::FListLevelIndex>},
    {"sqformat", &TdxRtfStyleDestinationBase::QFormatKeywordHandler},
    {"cs", &TdxDestinationCharacterStyle::CharacterStyleKeywordHandler},
    {"ts", &TdxDestinationTableStyle::TableStyleKeywordHandler},
};

constexpr TEntry CharacterStyleKeywords[] = {
    {"sbasedon", &FormattingParentStyle},
    {"slink", &ParagraphField<&TInfo::FStyleLink>},
    {"sqformat", &TdxRtfStyleDestinationBase::QFormatKeywordHandler},
};

using TMergedParagraph = TdxMergedParagraphProperties;
using TMergedCharacter = TdxMergedCharacterProperties;

}  // namespace

// ---- shared by the style groups ----

TdxRtfStyleDestinationBase::TdxRtfStyleDestinationBase(TdxRtfImporter& AImporter, TdxString AStyleName)
    : TdxDestinationPieceTable(AImporter, AImporter.GetPieceTable()), FStyleName(std::move(AStyleName)) {}

void TdxRtfStyleDestinationBase::ProcessCharCore(char16_t AChar) { FStyleName.push_back(AChar); }

void TdxRtfStyleDestinationBase::ProcessTextCore(std::u16string_view AText) { FStyleName.append(AText); }

TdxString TdxRtfStyleDestinationBase::Trim(const TdxString& AText) {
  size_t first = 0;
  size_t last = AText.size();
  while (first < last && IsBlank(AText[first])) ++first;
  while (last > first && IsBlank(AText[last - 1])) --last;
  return AText.substr(first, last - first);
}

TdxString TdxRtfStyleDestinationBase::GetPrimaryStyleName(const TdxString& AName) {
  size_t start = 0;
  while (start <= AName.size()) {
    const size_t comma = std::min(AName.find(u',', start), AName.size());
    TdxString piece = Trim(AName.substr(start, comma - start));
    if (!piece.empty()) return piece;
    start = comma + 1;
  }
  return {};
}

void TdxRtfStyleDestinationBase::QFormatKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  if (auto* destination = dynamic_cast<TdxRtfStyleDestinationBase*>(AImporter.GetDestination()))
    destination->SetQFormat();
}

// ---- paragraph styles ----

void TdxStyleSheetDestination::StyleSheetKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxStyleSheetDestination>(AImporter));
}

const TdxKeywordTranslatorTable& TdxStyleSheetDestination::StyleSheetKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddKeywordEntries(result, StyleSheetKeywords);
    AddParagraphPropertiesKeywords(result);
    AddCharacterPropertiesKeywords(result);
    AddCommonTabKeywords(result);
    return result;
  }();
  return table;
}

TdxRtfDestinationPtr TdxStyleSheetDestination::CreateClone() {
  return std::make_shared<TdxStyleSheetDestination>(Importer(), StyleName());
}

void TdxStyleSheetDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  // Character and table style groups complete themselves before their state goes.
  if (auto* group = dynamic_cast<TdxStyleSheetDestination*>(ADestination)) FinishParagraphStyle(*group);
}

void TdxStyleSheetDestination::FinishParagraphStyle(const TdxRtfStyleDestinationBase& AGroup) {
  TdxRtfImporter& importer = Importer();
  TdxDocumentModel& model = *importer.GetDocumentModel();
  TdxRtfFormattingApplication& application = importer.FormattingApplication();
  const TdxRtfParagraphFormattingInfo& formatting = importer.GetPosition().ParagraphFormattingInfo();
  const int32_t number = formatting.FStyleIndex;
  if (formatting.FStyleLink >= 0) application.LinkParagraphStyleIndexToCharacterStyleIndex().try_emplace(number, formatting.FStyleLink);
  if (formatting.FNextStyle >= 0) application.NextParagraphStyleIndexTable()[number] = formatting.FNextStyle;
  auto& map = application.ParagraphStyleCollectionIndex();
  // A repeated number keeps its first definition; style 0 always exists and changes in place.
  if (number != 0 && map.contains(number)) return;

  TdxParagraphStyleCollection& styles = *model.GetParagraphStyles();
  std::unique_ptr<TdxParagraphStyle> made;
  TdxParagraphStyle* style = styles.DefaultItem();
  if (number != 0) {
    made = std::make_unique<TdxParagraphStyle>(&model);
    style = made.get();
  }
  if (const TdxString name = GetPrimaryStyleName(AGroup.StyleName()); !name.empty()) style->SetStyleName(name);
  const auto parent = map.find(formatting.FParentStyleIndex);
  TdxParagraphStyle& base = *styles.GetItem(parent == map.end() ? 0 : parent->second);
  ApplyParagraphStyleProperties(*style, base);
  style->SetPrimary(AGroup.QFormat());
  if (made) {
    const int32_t index = styles.Add(std::move(made));
    if (parent != map.end()) style->SetParent(styles.GetItem(parent->second));
    map[number] = index;
  }
  if (formatting.FNumberingListIndex >= 0)
    application.ParagraphStyleListOverrideIndexMap().try_emplace(
        style, TdxRtfNumberingListInfo{formatting.FNumberingListIndex, formatting.FListLevelIndex});
}

void TdxStyleSheetDestination::ApplyParagraphStyleProperties(TdxParagraphStyle& AStyle, TdxParagraphStyle& ABase) {
  TdxRtfImporter& importer = Importer();
  TdxDocumentModel& model = *importer.GetDocumentModel();
  TdxRtfInputPosition& position = importer.GetPosition();
  TdxRtfParagraphFormattingInfo& formatting = position.ParagraphFormattingInfo();
  formatting.ApplyLineSpacing(model.UnitConverter());

  const std::unique_ptr<TMergedParagraph> paragraphParent = ABase.GetMergedParagraphProperties();
  paragraphParent->Merge(*model.GetDefaultParagraphProperties());
  TdxRtfFormattingApplication::ApplyParagraphProperties(AStyle.ParagraphProperties(), formatting.Info(),
                                                        paragraphParent->Info(), true);

  const std::unique_ptr<TMergedCharacter> characterParent =
      model.GetCharacterStyles()->DefaultItem()->GetMergedCharacterProperties();
  characterParent->Merge(*ABase.GetMergedCharacterProperties());
  characterParent->Merge(*model.GetDefaultCharacterProperties());
  TdxRtfFormattingApplication::ApplyCharacterProperties(AStyle.CharacterProperties(),
                                                        position.CharacterFormatting().Info(),
                                                        characterParent->Info(), true);

  const std::unique_ptr<TdxTabFormattingInfo> baseTabs = ABase.GetTabs();
  const std::unique_ptr<TdxTabFormattingInfo> tabs = formatting.FTabs.NormalizeTabs(*baseTabs);
  AStyle.OwnTabs().SetTabs(tabs ? *tabs : formatting.FTabs);

  if (const TdxParagraphFrameFormattingInfo* frame = position.ParagraphFrameFormattingInfo()) {
    AStyle.CreateFrameProperties();
    AStyle.FrameProperties()->CopyFrom(TdxMergedFrameProperties(
        *frame, TdxParagraphFrameFormattingOptions(TdxParagraphFrameFormattingOptions::Root())));
  }
}

void TdxStyleSheetDestination::ApplyStyleLinks() {
  TdxDocumentModel& model = *Importer().GetDocumentModel();
  TdxRtfFormattingApplication& application = Importer().FormattingApplication();
  const auto& paragraphs = application.ParagraphStyleCollectionIndex();
  const auto& characters = application.CharacterStyleCollectionIndex();
  TdxParagraphStyleCollection& paragraphStyles = *model.GetParagraphStyles();
  for (const auto& [paragraph, character] : application.LinkParagraphStyleIndexToCharacterStyleIndex()) {
    const auto from = paragraphs.find(paragraph);
    const auto to = characters.find(character);
    if (from == paragraphs.end() || to == characters.end()) continue;
    model.GetStyleLinkManager()->CreateLinkCore(*paragraphStyles.GetItem(from->second),
                                                *model.GetCharacterStyles()->GetItem(to->second));
  }
  for (const auto& [paragraph, next] : application.NextParagraphStyleIndexTable()) {
    const auto from = paragraphs.find(paragraph);
    const auto to = paragraphs.find(next);
    if (from == paragraphs.end() || to == paragraphs.end()) continue;
    paragraphStyles.GetItem(from->second)->SetNextParagraphStyleCore(paragraphStyles.GetItem(to->second));
  }
}

// ---- character styles ----

TdxDestinationCharacterStyle::TdxDestinationCharacterStyle(TdxRtfImporter& AImporter, int32_t ARtfStyleIndex)
    : TdxRtfStyleDestinationBase(AImporter), FRtfStyleIndex(ARtfStyleIndex) {
  AImporter.GetPosition().SetCharacterStyleIndex(ARtfStyleIndex);
}

TdxRtfDestinationPtr TdxDestinationCharacterStyle::CreateClone() {
  return std::make_shared<TdxDestinationCharacterStyle>(Importer(), FRtfStyleIndex);
}

void TdxDestinationCharacterStyle::CharacterStyleKeywordHandler(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.SetDestination(std::make_shared<TdxDestinationCharacterStyle>(AImporter, AValue));
}

const TdxKeywordTranslatorTable& TdxDestinationCharacterStyle::CharacterStyleKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddKeywordEntries(result, CharacterStyleKeywords);
    AddCharacterPropertiesKeywords(result);
    return result;
  }();
  return table;
}

void TdxDestinationCharacterStyle::BeforePopRtfState() {
  TdxRtfImporter& importer = Importer();
  TdxDocumentModel& model = *importer.GetDocumentModel();
  TdxRtfFormattingApplication& application = importer.FormattingApplication();
  auto& map = application.CharacterStyleCollectionIndex();
  if (map.contains(FRtfStyleIndex)) return;
  const TdxString name = GetPrimaryStyleName(StyleName());
  TdxCharacterStyleCollection& styles = *model.GetCharacterStyles();
  int32_t index = styles.GetStyleIndexByName(name);
  if (index < 0) index = styles.Add(std::make_unique<TdxCharacterStyle>(&model, name));
  map[FRtfStyleIndex] = index;
  TdxCharacterStyle& style = *styles.GetItem(index);
  style.SetPrimary(QFormat());

  TdxRtfInputPosition& position = importer.GetPosition();
  const int32_t link = position.ParagraphFormattingInfo().FStyleLink;
  if (link >= 0) application.LinkParagraphStyleIndexToCharacterStyleIndex().try_emplace(link, FRtfStyleIndex);

  const auto parent = map.find(position.RtfFormattingInfo().ParentStyleIndex());
  if (name != TdxCharacterStyleCollection::DefaultCharacterStyleName) {
    TdxCharacterStyle& base = *styles.GetItem(parent == map.end() ? 0 : parent->second);
    const std::unique_ptr<TMergedCharacter> characterParent = base.GetMergedCharacterProperties();
    characterParent->Merge(*model.GetDefaultCharacterProperties());
    TdxRtfFormattingApplication::ApplyCharacterProperties(style.CharacterProperties(),
                                                          position.CharacterFormatting().Info(),
                                                          characterParent->Info(), true);
  }
  // A base that would close a cycle is refused silently while the content is set.
  if (parent != map.end()) style.SetParent(styles.GetItem(parent->second));
}
