/*
 * Turns the document's numbering lists into the texts of RTF's list table and list override table,
 * once the style sheet has been written. Export goes from abstract list to level to level text,
 * then from list to overridden levels, writing each piece into one builder and taking it out as a
 * finished text for the export helper. The order matters: levels look up paragraph style numbers
 * that the style sheet writer stores in the helper, and overrides name the identifiers their
 * definitions carry.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Styles.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <algorithm>
#include <climits>

namespace {

constexpr char16_t HexDigits[] = u"0123456789abcdef";
constexpr int32_t NoListTemplate = -1;
constexpr int32_t NoIdentifier = -2;

std::u16string HexEscape(int32_t AValue) {
  std::u16string result = u"\\'";
  if (AValue >= 0x100) result += HexDigits[(AValue >> 8) & 0xF];
  result += HexDigits[(AValue >> 4) & 0xF];
  result += HexDigits[AValue & 0xF];
  return result;
}

bool IsDigit(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }

// RTF's codes for what follows the number: 0 is a tab, 1 a space, 2 nothing. Any other separator,
// a null character included, gives 2.
int32_t LevelFollow(char16_t ASeparator) {
  if (ASeparator == u'\t') return 0;
  return ASeparator == u' ' ? 1 : 2;
}

// The list index of the first list the document needs written: the first one in use,
// or an earlier one that a paragraph style or a list style names.
int32_t FirstExportedList(const TdxDocumentModel& AModel) {
  const TdxNumberingListCollection& lists = AModel.GetNumberingLists();
  // INT_MAX means that no list is needed, and it lets the std::min calls below work without a
  // special case. With the first list in use at 3 and a style naming list 1, the result is 1.
  int32_t first = INT_MAX;
  for (int32_t i = 0; i < lists.Count() && first == INT_MAX; ++i)
    if (!lists.GetItem(i)->CanRemove()) first = i;
  const TdxParagraphStyleCollection& styles = *AModel.GetParagraphStyles();
  for (int32_t i = 0; i < styles.Count(); ++i)
    if (const int32_t own = styles.GetItem(i)->GetOwnNumberingListIndex(); own >= 0) first = std::min(first, own);
  const TdxNumberingListStyleCollection& listStyles = AModel.GetNumberingListStyles();
  for (int32_t i = 0; i < listStyles.Count(); ++i)
    if (const int32_t own = listStyles.GetItem(i)->NumberingListIndex(); own >= 0) first = std::min(first, own);
  return first;
}

}  // namespace

// Each writer gets a builder of its own, and what they share goes through the export helper. The
// style sheet has to come first, since ExportListLevelCharacterAndParagraphProperties reads the
// paragraph style numbers from there.
void ExportRtfStylesAndLists(TdxRtfContentExporter& AExporter) {
  TdxDocumentModel& model = *AExporter.GetDocumentModel();
  TdxRtfStyleExporter(AExporter, AExporter.CreateRtfBuilder())
      .ExportStyleSheet(*model.GetParagraphStyles(), *model.GetCharacterStyles(), *model.GetTableStyles());
  if (AExporter.RtfOptions().ListExportFormat() != TdxRtfNumberingListExportFormat::RtfFormat) return;
  const int32_t count = model.GetNumberingLists().Count();
  const int32_t first = FirstExportedList(model);
  // Also false without lists or when none is needed. Otherwise everything up to the end goes out,
  // unused lists included: 5 lists with first 1 give indexes 1 to 4.
  if (first < count) TdxRtfNumberingListExporter(AExporter, AExporter.CreateRtfBuilder()).Export(first, count - first);
}

// Several lists can share one abstract list, so these are gathered first, by address and in order
// of first use. Lists built on A, B and A give two definitions but three overrides.
void TdxRtfNumberingListExporter::Export(int32_t AStartIndex, int32_t ACount) {
  const TdxNumberingListCollection& lists = FDocumentModel.GetNumberingLists();
  std::vector<TdxAbstractNumberingList*> abstractLists;
  for (int32_t i = AStartIndex; i < AStartIndex + ACount; ++i) {
    TdxAbstractNumberingList* list = &lists.GetItem(i)->AbstractNumberingList();
    if (std::ranges::find(abstractLists, list) == abstractLists.end()) abstractLists.push_back(list);
  }
  auto& listTexts = FRtfExportHelper.GetListCollection();
  for (TdxAbstractNumberingList* list : abstractLists) {
    ExportAbstractNumberingList(*list);
    // TakeText runs even when the identifier is already present and the earlier text stays, so the
    // builder is empty for the next definition either way.
    listTexts.try_emplace(WrittenId(*list), TakeText());
  }
  for (int32_t i = AStartIndex; i < AStartIndex + ACount; ++i) {
    ExportListOverride(*lists.GetItem(i));
    FRtfExportHelper.GetListOverrideCollection().push_back(TakeText());
  }
}

// A substitute is remembered by the list's address, so definition, overrides and \liststyleid
// agree whichever asks first. Candidates are checked against the whole model, not just the
// exported lists, and against earlier substitutes: with identifiers 1, 2, -2 and -2, the last two
// become 3 and 4.
int32_t TdxRtfNumberingListExporter::WrittenId(TdxAbstractNumberingList& AList) {
  if (AList.Id() != NoIdentifier) return AList.Id();
  if (const auto found = FSubstituteIds.find(&AList); found != FSubstituteIds.end()) return found->second;
  const TdxAbstractNumberingListCollection& lists = FDocumentModel.GetAbstractNumberingLists();
  const auto taken = [&](int32_t AId) {
    for (int32_t i = 0; i < lists.Count(); ++i)
      if (lists.GetItem(i)->GetId() == AId) return true;
    return std::ranges::any_of(FSubstituteIds, [&](const auto& AEntry) { return AEntry.second == AId; });
  };
  int32_t id = 1;
  while (taken(id)) ++id;
  return FSubstituteIds[&AList] = id;
}

void TdxRtfNumberingListExporter::ExportAbstractNumberingList(TdxAbstractNumberingList& AList) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\list");
  FRtfBuilder->WriteCommand(u"\\listtemplateid", NoListTemplate);
  if (TdxNumberingListHelper::IsHybridList(AList)) FRtfBuilder->WriteCommand(u"\\listhybrid");
  for (int32_t i = 0; i < AList.GetLevels().Count(); ++i) ExportListLevel(AList.GetLevels().GetItem(i));
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\listname");
  FRtfBuilder->WriteTextDirect(u" ;");
  FRtfBuilder->CloseGroup();
  FRtfBuilder->WriteCommand(u"\\listid", WrittenId(AList));
  const TdxNumberingListStyleCollection& listStyles = FDocumentModel.GetNumberingListStyles();
  // A valid style link wins and writes the style's name; otherwise a style reference writes the
  // identifier of the list behind that style. FirstExportedList counts the lists that list styles
  // name, which keeps the list named here within the exported range.
  if (AList.StyleLinkIndex() >= 0 && AList.StyleLinkIndex() < listStyles.Count()) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\*\\liststylename");
    FRtfBuilder->WriteText(listStyles.GetItem(AList.StyleLinkIndex())->StyleName(), true);
    FRtfBuilder->CloseGroup();
  } else if (AList.NumberingStyleReferenceIndex() >= 0 && AList.NumberingStyleReferenceIndex() < listStyles.Count()) {
    const int32_t list = listStyles.GetItem(AList.NumberingStyleReferenceIndex())->NumberingListIndex();
    if (FDocumentModel.GetNumberingLists().IsIndexValid(list))
      FRtfBuilder->WriteCommand(u"\\liststyleid",
                                WrittenId(FDocumentModel.GetNumberingLists().GetItem(list)->AbstractNumberingList()));
  }
  FRtfBuilder->CloseGroup();
}

int32_t TdxRtfNumberingListExporter::GetNumberingListFormat(TzaDiveDizuNumberingFormat AFormat) {
  const auto found = std::ranges::find(RtfNumberingFormats, AFormat);
  return found == RtfNumberingFormats.end() ? 0 : static_cast<int32_t>(found - RtfNumberingFormats.begin());
}

void TdxRtfNumberingListExporter::ExportListLevel(const IdxListLevel& ALevel) {
  const TdxListLevelProperties& properties = ALevel.GetListLevelProperties();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\listlevel");
  const int32_t format = GetNumberingListFormat(properties.GetFormat());
  FRtfBuilder->WriteCommand(u"\\levelnfc", format);
  FRtfBuilder->WriteCommand(u"\\levelnfcn", format);
  const auto alignment = static_cast<int32_t>(properties.GetAlignment());
  FRtfBuilder->WriteCommand(u"\\leveljc", alignment);
  FRtfBuilder->WriteCommand(u"\\leveljcn", alignment);
  FRtfBuilder->WriteCommand(u"\\levelfollow", LevelFollow(properties.GetSeparator()));
  FRtfBuilder->WriteCommand(u"\\levelstartat", properties.GetStart());
  if (properties.GetLegacy()) {
    FRtfBuilder->WriteCommand(u"\\levelold");
    FRtfBuilder->WriteCommand(u"\\levelspace", FDocumentModel.UnitConverter().ModelUnitsToTwips(properties.GetLegacySpace()));
    FRtfBuilder->WriteCommand(u"\\levelindent", FDocumentModel.UnitConverter().ModelUnitsToTwips(properties.GetLegacyIndent()));
  }
  ExportListLevelTextAndNumber(properties.GetDisplayFormatString(), properties.GetTemplateCode());
  FRtfBuilder->WriteCommand(u"\\levellegal", properties.GetConvertPreviousLevelNumberingToDecimal() ? 1 : 0);
  FRtfBuilder->WriteCommand(u"\\levelnorestart", properties.GetSuppressRestart() ? 1 : 0);
  // RTF has no word for a level that restarts only after a level further up; other
  // readers skip this group and restart it after the level above.
  if (!properties.GetSuppressRestart() && properties.GetRelativeRestartLevel() != 0) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\*\\dxlevelrestartrelative", properties.GetRelativeRestartLevel());
    FRtfBuilder->CloseGroup();
  }
  ExportListLevelCharacterAndParagraphProperties(ALevel);
  FRtfBuilder->CloseGroup();
}

TdxRtfNumberingListExporter::TTextAndNumber TdxRtfNumberingListExporter::GetTextAndNumber(
    const TdxString& ADisplayFormatString) {
  // Braces are doubled up front because the loop below takes a doubled brace or percent sign as
  // one literal: "{" becomes "{{" and then a single \'7b of length 1. Percent signs are left
  // alone, since a single one may open a placeholder.
  TdxString format;
  for (const char16_t c : ADisplayFormatString) {
    format += c;
    if (c == u'{' || c == u'}') format += c;
  }
  TTextAndNumber result;
  const auto addEscaped = [&](char16_t AChar) {
    result.FText += HexEscape(AChar);
    ++result.FTextLength;
  };
  size_t i = 0;
  while (i < format.size()) {
    const char16_t c = format[i];
    const bool doubled = i + 1 < format.size() && format[i + 1] == c;
    if (c != u'\\' && c != u'{' && c != u'}' && c != u'%') {
      result.FText += c;
      ++result.FTextLength;
      ++i;
    } else if (c != u'\\' && doubled) {
      addEscaped(c);
      i += 2;
    } else if (c != u'%') {
      addEscaped(c);
      ++i;
    } else {
      // A placeholder ends at the first "s" or ":"; its digits name the level.
      const size_t end = format.find_first_of(u"s:", i + 1);
      size_t digits = i + 1;
      if (end != TdxString::npos)
        while (digits < end && !IsDigit(format[digits])) ++digits;
      // The digits have to run right up to the terminator, and the limit of two keeps std::stoi
      // within range. When the test fails, only the "%" is consumed and the rest is read as
      // ordinary text, so "100%" ends in \'25.
      const bool valid = end != TdxString::npos && digits < end &&
                         std::all_of(format.begin() + digits, format.begin() + end, IsDigit) && end - digits <= 2;
      if (!valid) {
        addEscaped(c);
        ++i;
        continue;
      }
      const int32_t level = std::stoi(std::string(format.begin() + digits, format.begin() + end));
      // FNumber records the place of the level index, counted from 1, so the length has to grow
      // before it is written. "%0:s.%1:s." gives the text \'00.\'01. with length 4 and the numbers
      // \'01\'03.
      result.FText += HexEscape(level);
      result.FTextLength += static_cast<int32_t>(end - digits);
      result.FNumber += HexEscape(result.FTextLength);
      i = end + 1 + (format[end] == u':' ? 1 : 0);
    }
  }
  return result;
}

void TdxRtfNumberingListExporter::ExportListLevelTextAndNumber(const TdxString& ADisplayFormatString,
                                                               int32_t ATemplateCode) {
  const TTextAndNumber text = GetTextAndNumber(ADisplayFormatString);
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\leveltext");
  if (ATemplateCode != 0) FRtfBuilder->WriteCommand(u"\\leveltemplateid", ATemplateCode);
  // RTF wants the length in front of the text, and the positions in \levelnumbers count from
  // there. For "%0:s." this group holds \'02\'00.; and the next one \'01; as its only position.
  FRtfBuilder->WriteTextDirect(HexEscape(text.FTextLength));
  FRtfBuilder->WriteTextDirect(text.FText, true);
  FRtfBuilder->WriteTextDirect(u";");
  FRtfBuilder->CloseGroup();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\levelnumbers");
  FRtfBuilder->WriteTextDirect(text.FNumber);
  FRtfBuilder->WriteTextDirect(u";");
  FRtfBuilder->CloseGroup();
}

void TdxRtfNumberingListExporter::ExportListLevelCharacterAndParagraphProperties(const IdxListLevel& ALevel) {
  using U = TzaDiveDizuUsedCharacterFormattingOption;
  const TdxCharacterProperties& own = ALevel.GetCharacterProperties();
  TdxMergedCharacterProperties characters(own);
  characters.Merge(*FDocumentModel.GetDefaultCharacterProperties());
  // After the merge, the flags for font name and size are set back to the level's own. A font that
  // comes only from the document defaults is thus not marked as set by the level.
  characters.Options().SetValue(U::UseFontName, own.GetUseFontName());
  characters.Options().SetValue(U::UseDoubleFontSize, own.GetUseDoubleFontSize());
  FCharacterPropertiesExporter->ExportCharacterProperties(characters, true, true, true);
  if (const auto* level = dynamic_cast<const TdxListLevel*>(&ALevel)) {
    const TdxParagraphStyleCollection& styles = *FDocumentModel.GetParagraphStyles();
    if (level->ParagraphStyleIndex() >= 0 && level->ParagraphStyleIndex() < styles.Count()) {
      const auto& map = FRtfExportHelper.GetParagraphStylesCollectionIndex();
      if (const auto found = map.find(styles.GetItem(level->ParagraphStyleIndex())->StyleName()); found != map.end())
        FRtfBuilder->WriteCommand(u"\\s", found->second);
    }
  }
  TdxMergedParagraphProperties paragraph(ALevel.GetParagraphProperties());
  paragraph.Merge(*FDocumentModel.GetDefaultParagraphProperties());
  FParagraphPropertiesExporter->WriteParagraphIndents(paragraph.Info());
}

// A TdxOverrideListLevel counts in every case, another override level only when it replaces the
// start value. ExportListOverrideLevel relies on this result for a cast by reference, which throws
// if an accepted type does not derive from IdxOverrideListLevel.
bool TdxRtfNumberingListExporter::IsOverrideLevel(const IdxListLevel& ALevel) {
  if (dynamic_cast<const TdxOverrideListLevel*>(&ALevel)) return true;
  const auto* level = dynamic_cast<const IdxOverrideListLevel*>(&ALevel);
  return level && level->GetOverrideStart();
}

// Readers give the k-th "lfolevel" group to level k, so the levels before the last
// overridden one are written too, those without an override as empty groups.
void TdxRtfNumberingListExporter::ExportListOverride(TdxNumberingList& AList) {
  const TdxListLevelCollection& levels = AList.GetLevels();
  // Ends up one past the last overridden level, or 0 when there is none. Overrides at levels 0 and
  // 2 give 3 groups, the middle one empty.
  int32_t overrides = 0;
  for (int32_t i = 0; i < levels.Count(); ++i)
    if (IsOverrideLevel(levels.GetItem(i))) overrides = i + 1;
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\listoverride");
  FRtfBuilder->WriteCommand(u"\\listid", WrittenId(AList.AbstractNumberingList()));
  FRtfBuilder->WriteCommand(u"\\listoverridecount", overrides);
  // Paragraph styles write this same Id after their own \ls, which ties them to this entry.
  FRtfBuilder->WriteCommand(u"\\ls", AList.Id());
  for (int32_t i = 0; i < overrides; ++i) ExportListOverrideLevel(levels.GetItem(i));
  FRtfBuilder->CloseGroup();
}

void TdxRtfNumberingListExporter::ExportListOverrideLevel(const IdxListLevel& ALevel) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\lfolevel");
  if (IsOverrideLevel(ALevel)) {
    const auto& level = dynamic_cast<const IdxOverrideListLevel&>(ALevel);
    if (level.GetOverrideStart()) FRtfBuilder->WriteCommand(u"\\listoverridestartat");
    // A full format brings its start value along through ExportListLevel, so \levelstartat is
    // written directly just for a level that replaces nothing but the start.
    if (dynamic_cast<const TdxOverrideListLevel*>(&ALevel)) {
      FRtfBuilder->WriteCommand(u"\\listoverrideformat");
      ExportListLevel(ALevel);
    } else {
      FRtfBuilder->WriteCommand(u"\\levelstartat", level.GetNewStart());
    }
  }
  FRtfBuilder->CloseGroup();
}
