/*
 * Turns parsed RTF list tables into the model's abstract numbering lists, numbering lists and list
 * styles. Abstract lists come first, because numbering lists refer to them by model index and
 * overrides find them by identifier. Lists tied to a style are then instantiated and handed to
 * that style, styles still without a list get one, and the remaining overrides follow. On the way
 * the importer's map from override number to numbering list index is filled, which paragraph
 * styles need later. Two static methods separately rewrite the levels of a list whose type the
 * document does not allow.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.ListConverter.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

// Runs the body between BeginInit and EndInit, with TryFinally closing the batch even when the
// body throws. Calls nest: ConvertRtfOverrideToNumbering holds a batch open while
// ConvertPropertyRtfToNumbering opens another on the same properties.
template <class TBody>
void ChangeValues(TdxListLevelProperties& AValues, TBody&& ABody) {
  AValues.BeginInit();
  TryFinally(ABody, [&] { AValues.EndInit(); });
}

// Paragraph and character formatting and the paragraph style of the RTF level.
void CopyFormatting(TdxListLevel& ATarget, const TdxRtfListLevel& ASource) {
  ATarget.GetParagraphProperties().CopyFrom(ASource.GetParagraphProperties().GetInfo());
  ATarget.GetCharacterProperties().CopyFrom(ASource.GetCharacterProperties().GetInfo());
  ATarget.SetParagraphStyleIndex(ASource.ParagraphStyleIndex());
}

// One nonzero template code on any level is enough to have the list treated as hybrid, whatever
// type its record states.
bool HasTemplateCodes(const TdxRtfNumberingList& AList) {
  return std::any_of(AList.FLevels.begin(), AList.FLevels.end(),
                     [](const TdxRtfListLevelPtr& ALevel) { return ALevel->GetListLevelProperties().GetTemplateCode() != 0; });
}

}  // namespace

TdxRtfListConverter::TdxRtfListConverter(TdxRtfImporter& AImporter)
    : FImporter(AImporter), FDocumentModel(*AImporter.GetDocumentModel()) {}

void TdxRtfListConverter::Convert(const TListTable& AListTable, const TOverrideTable& AListOverrideTable) {
  CreateAbstractNumberingLists(AListTable);
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  // try_emplace keeps the first index when identifiers repeat. The loop also covers lists the
  // model held before, so an earlier list wins over one from this table.
  for (int32_t i = 0; i < lists.Count(); ++i) FAbstractListById.try_emplace(lists.GetItem(i)->GetId(), i);
  LinkNumberingListStyles(AListOverrideTable);
  FixBrokenListStyles();
  CreateNumberingListsCore(AListOverrideTable);
}

void TdxRtfListConverter::ConvertPropertyRtfToNumbering(const TdxRtfListLevel& ARtfLevel,
                                                        TdxListLevelProperties& ATarget, bool ACopyStart,
                                                        bool ACopyAll) {
  const TdxListLevelProperties& source = ARtfLevel.GetListLevelProperties();
  ChangeValues(ATarget, [&] {
    // The start has its own switch because a level override may replace the format and still keep
    // the start of the underlying list.
    if (ACopyStart) ATarget.SetStart(source.GetStart());
    if (ACopyAll) {
      ATarget.SetFormat(source.GetFormat());
      ATarget.SetAlignment(source.GetAlignment());
      ATarget.SetSuppressBulletResize(source.GetSuppressBulletResize());
      ATarget.SetSuppressRestart(source.GetSuppressRestart());
      ATarget.SetRelativeRestartLevel(source.GetRelativeRestartLevel());
      ATarget.SetSeparator(source.GetSeparator());
      ATarget.SetConvertPreviousLevelNumberingToDecimal(source.GetConvertPreviousLevelNumberingToDecimal());
      ATarget.SetDisplayFormatString(ARtfLevel.CreateDisplayFormatString());
      ATarget.SetTemplateCodeIntf(source.GetTemplateCode());
    }
    // Legacy values are written only when the source is legacy. A target that already has the flag
    // keeps it, since nothing here clears it.
    if (source.GetLegacy()) {
      ATarget.SetLegacy(true);
      ATarget.SetLegacySpace(source.GetLegacySpace());
      ATarget.SetLegacyIndent(source.GetLegacyIndent());
    }
  });
}

void TdxRtfListConverter::CreateAbstractNumberingLists(const TListTable& AListTable) {
  TdxNumberingListStyleCollection& styles = FDocumentModel.GetNumberingListStyles();
  for (const auto& rtfList : AListTable) {
    auto list = std::make_unique<TdxAbstractNumberingList>(&FDocumentModel);
    for (size_t i = 0; i < rtfList->FLevels.size(); ++i) {
      const TdxRtfListLevel& rtfLevel = *rtfList->FLevels[i];
      // The cast is to a reference, so a level of another class throws std::bad_cast instead of
      // giving null.
      auto& level = dynamic_cast<TdxListLevel&>(list->GetLevels().GetItem(static_cast<int32_t>(i)));
      CopyFormatting(level, rtfLevel);
      ConvertPropertyRtfToNumbering(rtfLevel, level.GetListLevelProperties(), true, true);
    }
    if (rtfList->FNumberingListType == TdxRtfNumberingListType::Hybrid || HasTemplateCodes(*rtfList))
      TdxNumberingListHelper::SetHybridListType(*list);
    list->SetId(rtfList->FID);
    // The reference is taken before the move, because the unique_ptr is null afterwards while the
    // object itself lives on in the model.
    TdxAbstractNumberingList& added = *list;
    FDocumentModel.AddAbstractNumberingListUsingHistory(std::move(list));
    // Only the first list with a given style name creates and owns the style. If the name exists
    // already, from the model or an earlier entry, the list gets no style link and is later
    // handled as an ordinary one.
    if (!rtfList->FStyleName.empty() && styles.GetStyleIndexByName(rtfList->FStyleName) < 0) {
      const int32_t styleIndex = styles.Add(std::make_unique<TdxNumberingListStyle>(&FDocumentModel, rtfList->FStyleName));
      added.SetStyleLinkIndex(styleIndex);
      FStyleCrossTable[rtfList->FID] = styleIndex;
    }
  }
  // References to a parent style are resolved in a second pass, since a list may name a parent
  // that stands later in the table.
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  // The table's lists are the last ones in the model. With 2 lists present before and 3 in the
  // table, Count is 5 and first is 2, so table entry 1 is model list 3.
  const int32_t first = lists.Count() - static_cast<int32_t>(AListTable.size());
  for (size_t i = 0; i < AListTable.size(); ++i) {
    const int32_t parent = AListTable[i]->FParentStyleID;
    // Zero means that the list names no parent style.
    if (parent == 0) continue;
    if (const auto found = FStyleCrossTable.find(parent); found != FStyleCrossTable.end())
      lists.GetItem(first + static_cast<int32_t>(i))->SetNumberingStyleReferenceIndex(found->second);
  }
}

int32_t TdxRtfListConverter::FindAbstractListById(int32_t AId) const {
  const auto found = FAbstractListById.find(AId);
  return found == FAbstractListById.end() ? -1 : found->second;
}

// Instantiates an abstract list. With an override, its number is mapped to the new index, a
// repeated number going to the latest list, and the identifier becomes the index plus one: the
// third list has index 2 and identifier 3. Without an override neither happens, as no RTF number
// refers to such a list.
int32_t TdxRtfListConverter::AddNumberingList(int32_t AAbstractListIndex, const TdxRtfNumberingListOverride* AOverride) {
  FDocumentModel.AddNumberingListUsingHistory(std::make_unique<TdxNumberingList>(&FDocumentModel, AAbstractListIndex));
  const TdxNumberingListCollection& lists = FDocumentModel.GetNumberingLists();
  const int32_t index = lists.Count() - 1;
  if (AOverride) {
    FImporter.FormattingApplication().ListOverrideIndexToNumberingListIndexMap()[AOverride->FID] = index;
    lists.GetItem(index)->SetId(lists.Count());
  }
  return index;
}

// Handles just the overrides whose abstract list owns a style. CreateNumberingListsCore skips the
// same ones, so an override yields a single numbering list.
void TdxRtfListConverter::LinkNumberingListStyles(const TOverrideTable& AListOverrideTable) {
  TdxNumberingListStyleCollection& styles = FDocumentModel.GetNumberingListStyles();
  for (const auto& rtfOverride : AListOverrideTable) {
    const int32_t abstractIndex = FindAbstractListById(rtfOverride->FListId);
    if (abstractIndex < 0) continue;
    const int32_t styleIndex = FDocumentModel.GetAbstractNumberingLists().GetItem(abstractIndex)->StyleLinkIndex();
    if (styleIndex < 0) continue;
    const int32_t index = AddNumberingList(abstractIndex, rtfOverride.get());
    // Paragraphs may name this list too, restarts and all.
    ConvertRtfOverrideToNumbering(*FDocumentModel.GetNumberingLists().GetItem(index), *rtfOverride);
    // When several overrides share the abstract list, the style ends up with the list of the last
    // one.
    styles.GetItem(styleIndex)->SetNumberingListIndex(index);
  }
}

// A style whose abstract list has no override would be left without a numbering list. It gets a
// plain one made from the first abstract list linked to it; a style that no abstract list links to
// stays as it is.
void TdxRtfListConverter::FixBrokenListStyles() {
  TdxNumberingListStyleCollection& styles = FDocumentModel.GetNumberingListStyles();
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  for (int32_t styleIndex = 0; styleIndex < styles.Count(); ++styleIndex) {
    TdxNumberingListStyle& style = *styles.GetItem(styleIndex);
    if (style.NumberingListIndex() >= 0) continue;
    for (int32_t i = 0; i < lists.Count(); ++i) {
      if (lists.GetItem(i)->StyleLinkIndex() != styleIndex) continue;
      style.SetNumberingListIndex(AddNumberingList(i, nullptr));
      break;
    }
  }
}

void TdxRtfListConverter::CreateNumberingListsCore(const TOverrideTable& AListOverrideTable) {
  for (const auto& rtfOverride : AListOverrideTable) {
    const int32_t abstractIndex = FindAbstractListById(rtfOverride->FListId);
    // Unknown list identifiers are dropped, so their override number stays unmapped and paragraph
    // styles naming it get no list.
    if (abstractIndex < 0 || FDocumentModel.GetAbstractNumberingLists().GetItem(abstractIndex)->StyleLinkIndex() >= 0)
      continue;
    const int32_t index = AddNumberingList(abstractIndex, rtfOverride.get());
    ConvertRtfOverrideToNumbering(*FDocumentModel.GetNumberingLists().GetItem(index), *rtfOverride);
  }
}

void TdxRtfListConverter::ConvertRtfOverrideToNumbering(TdxNumberingList& AList,
                                                        const TdxRtfNumberingListOverride& AOverride) {
  // The position in FLevels is the level number.
  for (size_t k = 0; k < AOverride.FLevels.size(); ++k) {
    const TdxRtfListOverrideLevel& overrideLevel = *AOverride.FLevels[k];
    const auto levelIndex = static_cast<int32_t>(k);
    // A format override without a level definition has nothing to copy: the list's
    // level stays, and only a start override applies.
    if (overrideLevel.FOverrideFormat && overrideLevel.FLevel) {
      const TdxRtfListLevel& definition = *overrideLevel.FLevel;
      auto level = std::make_unique<TdxOverrideListLevel>(&FDocumentModel);
      TdxListLevelProperties& values = level->GetListLevelProperties();
      ChangeValues(values, [&] {
        // The list's own values go in first, so whatever the definition does not replace survives.
        // If the list starts at 1 and the definition at 5, the level starts at 1 without
        // FOverrideStartAt and at 5 with it.
        values.CopyFrom(AList.GetLevels().GetItem(levelIndex).GetListLevelProperties().GetInfo());
        CopyFormatting(*level, definition);
        ConvertPropertyRtfToNumbering(definition, values, overrideLevel.FOverrideStartAt, true);
      });
      level->SetOverrideStart(overrideLevel.FOverrideStartAt);
      AList.SetLevel(levelIndex, std::move(level));
    } else if (overrideLevel.FOverrideStartAt) {
      // Here the existing level stays in place and only its start changes, so its format still
      // comes from the list.
      IdxOverrideListLevel& level = AList.GetLevels().GetItem(levelIndex);
      level.SetOverrideStart(true);
      level.SetNewStart(overrideLevel.FStartAt);
    }
  }
}

void TdxRtfListConverter::ConvertListLevelsToAnotherType(TdxDocumentModel& ADocumentModel, int32_t AIndex) {
  const TdxNumberingList& list = *ADocumentModel.GetNumberingLists().GetItem(AIndex);
  const TzaDiveDizuNumberingType type = TdxNumberingListHelper::GetListType(list);
  // The two replacements exclude each other: once simple lists must become bullets, bulleted lists
  // are not looked at.
  if (TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(ADocumentModel)) {
    if (type == TzaDiveDizuNumberingType::Simple)
      ConvertListLevelsToAnotherTypeCore(list.GetLevels(), u"\u00B7", TzaDiveDizuNumberingFormat::Bullet, u"Symbol");
  } else if (TdxDocumentFormatsHelper::NeedReplaceBulletedLevelsToDecimal(ADocumentModel)) {
    if (type == TzaDiveDizuNumberingType::Bullet)
      ConvertListLevelsToAnotherTypeCore(list.GetLevels(), u"%0:s.", TzaDiveDizuNumberingFormat::Decimal,
                                         ADocumentModel.GetDefaultCharacterProperties()->GetFontName());
  }
}

void TdxRtfListConverter::ConvertListLevelsToAnotherTypeCore(const TdxListLevelCollection& ALevels,
                                                             const TdxString& ADisplayFormat,
                                                             TzaDiveDizuNumberingFormat AFormat,
                                                             const TdxString& AFontName) {
  // The levels all get the same display string, format and font, whatever they had before.
  // Properties and characters are separate objects, so each needs its own batch.
  for (int32_t i = 0; i < ALevels.Count(); ++i) {
    IdxListLevel& level = ALevels.GetItem(i);
    TdxListLevelProperties& values = level.GetListLevelProperties();
    ChangeValues(values, [&] {
      values.SetDisplayFormatString(ADisplayFormat);
      values.SetFormat(AFormat);
    });
    TdxCharacterProperties& characters = level.GetCharacterProperties();
    characters.BeginInit();
    TryFinally([&] { characters.SetFontName(AFontName); }, [&] { characters.EndInit(); });
  }
}
