// The three default lists: simple numbered, bulleted and multilevel.

#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include "model/zaDiveDizu.DocumentModel.History.h"

#include <array>

namespace {

// Sizes the indent table and bounds every loop below. CreateList needs it to equal the number of
// levels that the list constructor makes, because SetLevel only accepts an index that already
// exists.
constexpr int32_t LevelCount = TdxAbstractNumberingList::LevelCount;
constexpr char16_t EvenLevelBullet[] = u"\u00B7";
constexpr char16_t OddLevelBullet[] = u"o";
constexpr char16_t BulletFontName[] = u"Symbol";
// Left indents of the multilevel list, in documents (1/300 inch).
constexpr std::array<int32_t, LevelCount> MultilevelIndents = {75, 165, 255, 360, 465, 570, 675, 780, 900};
// One level's step of the simple and bulleted lists, in documents.
constexpr int32_t SimpleIndentStep = 150;
// What a multilevel level's hanging indent gives up per level, in documents.
constexpr int32_t MultilevelHangingStep = 75;

// The level is written as a single digit, so ALevel must lie from 0 to 9. Level 2 gives "%2:s.", a
// placeholder for the counter of level 2 followed by a full stop.
TdxString LevelPlaceholder(int32_t ALevel) { return u"%" + TdxString(1, static_cast<char16_t>(u'0' + ALevel)) + u":s."; }

// A new complete level at each index, AFill making it what it is.
template <class TFill>
std::unique_ptr<TdxAbstractNumberingList> CreateList(TdxCustomDocumentModel& ADocumentModel, TFill&& AFill) {
  // The constructor has already filled the list with blank levels, and each SetLevel below frees
  // the one it replaces.
  auto result = std::make_unique<TdxAbstractNumberingList>(&ADocumentModel);
  for (int32_t i = 0; i < LevelCount; ++i) {
    auto level = std::make_unique<TdxListLevel>(&ADocumentModel);
    // AFill works on the level while this loop still owns it. After the move below, level is null.
    AFill(*level, i);
    result->SetLevel(i, std::move(level));
  }
  return result;
}

// The left indent grows by half an inch per level: 150 documents at level 0, 450 at level 2. The
// hanging part is the same at each level, half the tab width rounded down. ADefaultTabWidth is not
// converted here, so it must already be in model units.
void SetSimpleIndents(IdxListLevel& ALevel, int32_t ALevelIndex, const IdxDocumentModelUnitConverter& AUnitConverter,
                      int32_t ADefaultTabWidth) {
  TdxDefaultNumberingListHelper::SetFirstLineIndent(
      ALevel, (ALevelIndex + 1) * AUnitConverter.DocumentsToModelUnits(SimpleIndentStep), ADefaultTabWidth / 2);
}

// BeginInit stands outside TryFinally, so EndInit is run only for a bracket that was really
// opened.
template <class TBody>
void InInit(TdxListLevelProperties& AValues, TBody&& ABody) {
  AValues.BeginInit();
  TryFinally(ABody, [&] { AValues.EndInit(); });
}

}  // namespace

std::unique_ptr<TdxAbstractNumberingList> TdxDefaultNumberingListHelper::CreateDefaultSimpleAbstractNumberingList(
    TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
    int32_t ADefaultTabWidth) {
  return CreateList(ADocumentModel, [&](TdxListLevel& ALevel, int32_t AIndex) {
    SetSimpleIndents(ALevel, AIndex, AUnitConverter, ADefaultTabWidth);
    // Each level shows its own counter alone: "%0:s." at level 0, "%1:s." at level 1.
    SetDisplayFormatString(ALevel, LevelPlaceholder(AIndex));
    SetTemplateCode(ALevel, TdxNumberingListHelper::GenerateNewTemplateCode(ADocumentModel));
  });
}

std::unique_ptr<TdxAbstractNumberingList> TdxDefaultNumberingListHelper::CreateDefaultBulletAbstractNumberingList(
    TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
    int32_t ADefaultTabWidth) {
  return CreateList(ADocumentModel, [&](TdxListLevel& ALevel, int32_t AIndex) {
    SetSimpleIndents(ALevel, AIndex, AUnitConverter, ADefaultTabWidth);
    TdxCharacterProperties& characters = ALevel.GetCharacterProperties();
    characters.BeginInit();
    // Character properties are an object apart from the list level values, so they need a bracket
    // of their own.
    TryFinally([&] { characters.SetFontName(BulletFontName); }, [&] { characters.EndInit(); });
    // Levels 0, 2, 4, 6 and 8 take the dot, levels 1, 3, 5 and 7 the letter.
    SetDisplayFormatString(ALevel, AIndex % 2 == 0 ? EvenLevelBullet : OddLevelBullet);
    SetTemplateCode(ALevel, TdxNumberingListHelper::GenerateNewTemplateCode(ADocumentModel));
    TdxListLevelProperties& values = ALevel.GetListLevelProperties();
    // With this format GetBulletLevel answers true at its first test, without looking at the
    // pattern.
    InInit(values, [&] { values.SetFormat(TzaDiveDizuNumberingFormat::Bullet); });
  });
}

std::unique_ptr<TdxAbstractNumberingList> TdxDefaultNumberingListHelper::CreateDefaultMultilevelAbstractNumberingList(
    TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter) {
  return CreateList(ADocumentModel, [&](TdxListLevel& ALevel, int32_t AIndex) {
    const int32_t leftIndent = AUnitConverter.DocumentsToModelUnits(MultilevelIndents[AIndex]);
    // The hanging part is the left indent less 75 documents per level, so the number itself starts
    // at 75 times the level. Level 0 has 75 - 0 = 75, level 2 has 255 - 150 = 105 and level 8 has
    // 900 - 600 = 300. A changed indent table must keep these differences positive.
    SetFirstLineIndent(ALevel, leftIndent,
                       leftIndent - AIndex * AUnitConverter.DocumentsToModelUnits(MultilevelHangingStep));
    TdxString pattern;
    // A level shows the counters of all levels above it as well: level 2 gets "%0:s.%1:s.%2:s.".
    for (int32_t i = 0; i <= AIndex; ++i) pattern += LevelPlaceholder(i);
    SetDisplayFormatString(ALevel, pattern);
  });
}

void TdxDefaultNumberingListHelper::InsertDefaultNumberingList(TdxCustomDocumentModel& ADocumentModel,
                                                               const IdxDocumentModelUnitConverter& AUnitConverter,
                                                               int32_t ADefaultTabWidth, const TCreateList& ACreate) {
  IdxNumberingListsContainer& lists = NumberingListsOf(ADocumentModel);
  // The abstract list has to go in first: the TdxNumberingList constructor below raises the
  // argument error for an index the document does not have yet. Count() - 1 is read after this
  // step and so names the list just added.
  lists.AddAbstractNumberingListUsingHistory(ACreate(ADocumentModel, AUnitConverter, ADefaultTabWidth));
  lists.AddNumberingListUsingHistory(
      std::make_unique<TdxNumberingList>(&ADocumentModel, lists.GetAbstractNumberingLists().Count() - 1));
}

void TdxDefaultNumberingListHelper::InsertNumberingLists(TdxCustomDocumentModel& ADocumentModel,
                                                         const IdxDocumentModelUnitConverter& AUnitConverter,
                                                         int32_t ADefaultTabWidth) {
  // The order of the three calls fixes the list indexes, so changing it would renumber the
  // defaults.
  InsertDefaultSimpleNumberingList(ADocumentModel, AUnitConverter, ADefaultTabWidth);
  InsertDefaultBulletNumberingList(ADocumentModel, AUnitConverter, ADefaultTabWidth);
  // The multilevel creator takes no tab width. The lambda gives it the signature of TCreateList
  // and drops the third argument.
  InsertDefaultNumberingList(ADocumentModel, AUnitConverter, ADefaultTabWidth,
                             [](TdxCustomDocumentModel& AModel, const IdxDocumentModelUnitConverter& AConverter,
                                int32_t) { return CreateDefaultMultilevelAbstractNumberingList(AModel, AConverter); });
}

void TdxDefaultNumberingListHelper::InsertDefaultSimpleNumberingList(
    TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
    int32_t ADefaultTabWidth) {
  InsertDefaultNumberingList(ADocumentModel, AUnitConverter, ADefaultTabWidth, CreateDefaultSimpleAbstractNumberingList);
}

void TdxDefaultNumberingListHelper::InsertDefaultBulletNumberingList(
    TdxCustomDocumentModel& ADocumentModel, const IdxDocumentModelUnitConverter& AUnitConverter,
    int32_t ADefaultTabWidth) {
  InsertDefaultNumberingList(ADocumentModel, AUnitConverter, ADefaultTabWidth, CreateDefaultBulletAbstractNumberingList);
}

// Both indents must be in model units. AFirstLineIndent is the positive width of the hanging part,
// not a negative offset. On a reference level the change lands in the abstract list and shows in
// each numbering list built on it.
void TdxDefaultNumberingListHelper::SetFirstLineIndent(IdxListLevel& ALevel, int32_t ALeftIndent,
                                                       int32_t AFirstLineIndent) {
  TdxParagraphProperties& properties = ALevel.GetParagraphProperties();
  properties.BeginInit();
  TryFinally(
      [&] {
        properties.SetLeftIndent(ALeftIndent);
        properties.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
        properties.SetFirstLineIndent(AFirstLineIndent);
      },
      [&] { properties.EndInit(); });
}

void TdxDefaultNumberingListHelper::SetDisplayFormatString(IdxListLevel& ALevel, const TdxString& AValue) {
  TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  InInit(values, [&] { values.SetDisplayFormatString(AValue); });
}

// Callers pass a code from GenerateNewTemplateCode; nothing here checks that it is unique.
void TdxDefaultNumberingListHelper::SetTemplateCode(IdxListLevel& ALevel, int32_t AValue) {
  TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  InInit(values, [&] { values.SetTemplateCodeIntf(AValue); });
}
