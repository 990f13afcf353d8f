#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationTableStyle.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

namespace {

using TType = TzaDiveDizuConditionalTableStyleFormattingType;
using TEntry = TdxKeywordTranslatorTable::TEntry;

constexpr char16_t NormalTableStyleName[] = u"Normal Table";

template <TType AType>
void ConditionalPart(TdxRtfImporter& AImporter, int32_t, bool) {
  if (auto* destination = dynamic_cast<TdxDestinationTableStyle*>(AImporter.GetDestination()))
    destination->SetConditionalType(AType);
}

void BasedOn(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.GetPosition().RtfFormattingInfo().SetParentStyleIndex(AValue);
}

constexpr TEntry TableStyleKeywords[] = {
    {"sbasedon", &BasedOn},
    {"sqformat", &TdxRtfStyleDestinationBase::QFormatKeywordHandler},
    {"tscfirstrow", &ConditionalPart<TType::FirstRow>},
    {"tsclastrow", &ConditionalPart<TType::LastRow>},
    {"tscfirstcol", &ConditionalPart<TType::FirstColumn>},
    {"tsclastcol", &ConditionalPart<TType::LastColumn>},
    {"tscbandhorzodd", &ConditionalPart<TType::OddRowBanding>},
    {"tscbandhorzeven", &ConditionalPart<TType::EvenRowBanding>},
    {"tscbandvertodd", &ConditionalPart<TType::OddColumnBanding>},
    {"tscbandverteven", &ConditionalPart<TType::EvenColumnBanding>},
    {"tscnwcell", &ConditionalPart<TType::TopLeftCell>},
    {"tscnecell", &ConditionalPart<TType::TopRightCell>},
    {"tscswcell", &ConditionalPart<TType::BottomLeftCell>},
    {"tscsecell", &ConditionalPart<TType::BottomRightCell>},
};

// The style's paragraph and character values as differences from ABase's merged
// values and the document defaults.
template <class TTarget>
void ApplyPropertiesAgainst(TdxRtfImporter& AImporter, TTarget& ATarget, const TdxTableStyle& ABase,
                            bool ACharacters) {
  TdxDocumentModel& model = *AImporter.GetDocumentModel();
  TdxRtfInputPosition& position = AImporter.GetPosition();
  TdxRtfParagraphFormattingInfo& formatting = position.ParagraphFormattingInfo();
  if (ACharacters) {
    const auto parent = ABase.GetMergedWithDefaultCharacterProperties(TdxConditionalRowType::Normal,
                                                                      TdxConditionalColumnType::Normal);
    TdxRtfFormattingApplication::ApplyCharacterProperties(ATarget.CharacterProperties(),
                                                          position.CharacterFormatting().Info(), parent->Info(), true);
  }
  formatting.ApplyLineSpacing(model.UnitConverter());
  const std::unique_ptr<TdxMergedParagraphProperties> parent = ABase.GetMergedParagraphProperties();
  parent->Merge(*model.GetDefaultParagraphProperties());
  TdxRtfFormattingApplication::ApplyParagraphProperties(ATarget.ParagraphProperties(), formatting.Info(),
                                                        parent->Info(), true);
}

}  // namespace

TdxDestinationTableStyle::TdxDestinationTableStyle(TdxRtfImporter& AImporter, int32_t ARtfStyleIndex)
    : TdxRtfStyleDestinationBase(AImporter), FRtfStyleIndex(ARtfStyleIndex) {
  AImporter.GetPosition().CharacterFormatting().ResetUse(
      TdxCharacterFormattingOptions::GetRootCharacterFormattingOption());
}

TdxRtfDestinationPtr TdxDestinationTableStyle::CreateClone() {
  return std::make_shared<TdxSkipDestination>(Importer());
}

void TdxDestinationTableStyle::TableStyleKeywordHandler(TdxRtfImporter& AImporter, int32_t AValue, bool) {
  AImporter.SetDestination(std::make_shared<TdxDestinationTableStyle>(AImporter, AValue));
}

const TdxKeywordTranslatorTable& TdxDestinationTableStyle::TableStyleKeywordHT() {
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddKeywordEntries(result, TableStyleKeywords);
    AddCharacterPropertiesKeywords(result);
    AddParagraphPropertiesKeywords(result);
    return result;
  }();
  return table;
}

void TdxDestinationTableStyle::BeforePopRtfState() {
  const TdxString name = Trim(StyleName());
  if (FConditionalTableStyleFormattingType == TType::WholeTable)
    FinishWholeTable(name);
  else
    FinishConditionalPart(name);
}

void TdxDestinationTableStyle::FinishWholeTable(const TdxString& AName) {
  TdxRtfImporter& importer = Importer();
  TdxDocumentModel& model = *importer.GetDocumentModel();
  auto& map = importer.FormattingApplication().TableStyleCollectionIndex();
  if (map.contains(FRtfStyleIndex)) return;
  TdxTableStyleCollection& styles = *model.GetTableStyles();
  int32_t index = styles.GetStyleIndexByName(AName);
  if (index < 0) index = styles.Add(std::make_unique<TdxTableStyle>(&model, AName));
  map[FRtfStyleIndex] = index;
  TdxTableStyle& style = *styles.GetItem(index);
  style.SetPrimary(QFormat());
  const auto parent = map.find(importer.GetPosition().RtfFormattingInfo().ParentStyleIndex());
  if (AName != NormalTableStyleName)
    ApplyPropertiesAgainst(importer, style, *styles.GetItem(parent == map.end() ? 0 : parent->second), true);
  if (parent != map.end()) style.SetParent(styles.GetItem(parent->second));
}

void TdxDestinationTableStyle::FinishConditionalPart(const TdxString& AName) {
  TdxRtfImporter& importer = Importer();
  const auto& map = importer.FormattingApplication().TableStyleCollectionIndex();
  const auto owner = map.find(FRtfStyleIndex);
  // A part of a style no earlier group defined is lost.
  if (owner == map.end() || AName == NormalTableStyleName) return;
  TdxTableStyleCollection& styles = *importer.GetDocumentModel()->GetTableStyles();
  TdxTableStyle& style = *styles.GetItem(owner->second);
  TdxTableConditionalStyle& part = style.ConditionalStyleProperties().GetStyleSafe(FConditionalTableStyleFormattingType);
  const TdxCharacterFormattingBase& characters = importer.GetPosition().CharacterFormatting();
  part.CharacterProperties().CopyFrom(TdxMergedCharacterProperties(characters.Info(), characters.Options()));
  ApplyPropertiesAgainst(importer, part, style.Parent() ? *style.Parent() : *styles.GetItem(0), false);
}
