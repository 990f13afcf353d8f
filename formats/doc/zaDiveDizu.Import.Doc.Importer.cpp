/*
 * Holds the helpers the content importer relies on to turn read properties into model values. The
 * font manager replaces font indices with names and remembers, from one object to the next, which
 * font to set back after a symbol, so objects must reach it in document order. The delayed
 * formatting collects runs whose toggles cannot be resolved until their paragraph is known. The
 * model builder's functions keep no state of their own and write text, lists, sections, settings
 * and headers straight into the model.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.Character.h"
#include "formats/doc/zaDiveDizu.Import.Doc.StyleSheet.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

// ---- font names ----

namespace {
// Count, extra size, then entries of at least a header and an empty name.
constexpr int64_t MinFontEntrySize = 42;
}  // namespace

TdxDocFontManager::TdxDocFontManager(const TdxBinaryReader& AReader, int32_t AOffset) {
  AReader.Seek(AOffset);
  const uint16_t count = AReader.ReadUInt16();
  const uint16_t extra = AReader.ReadUInt16();
  // The count comes from the file, so it is checked against the stream's size before memory is
  // reserved. With an extra size of 4, each entry is taken to need at least 46 bytes.
  AReader.CheckCount(AReader.Size(), count, MinFontEntrySize + extra);
  FDocumentFonts.reserve(count);
  for (uint16_t i = 0; i < count; ++i) {
    FDocumentFonts.push_back(TdxDocFontFamilyName::FromStream(AReader));
    // The extra bytes follow each entry and are not used, but must be passed over or the next
    // entry would be read from the wrong place.
    AReader.Skip(extra);
  }
}

void TdxDocFontManager::AddFontsTo(TdxDocumentFontTable& AFonts) const {
  for (const auto& font : FDocumentFonts) AFonts.Add(font->DocumentFont());
}

std::u16string TdxDocFontManager::GetFontName(int32_t AIndex) const {
  // Covers a negative index, one past the end and an empty table alike.
  if (AIndex < 0 || AIndex >= FontCount()) return std::u16string(DefaultFontName);
  return FDocumentFonts[static_cast<size_t>(AIndex)]->FontName();
}

// Gives an object its font name and tracks what a symbol interrupts. Take a run that names font A,
// then a symbol, then a run naming no font: the first stores A, the symbol sets FShouldResetFont
// and leaves A stored, and the third has A written into it by TryResetFontName.
void TdxDocFontManager::SetFontName(TdxDocPropertyContainer& APropertyContainer) {
  if (TryResetFontName(APropertyContainer)) return;
  if (!APropertyContainer.FCharacterInfo) {
    // With no character data there is no named font, so an older one must not be set back after a
    // later symbol.
    FPreviousFont.reset();
    return;
  }
  TdxCharacterInfo& info = *APropertyContainer.FCharacterInfo;
  // Of the special characters only a symbol names a font of its own, which the next object
  // does not keep; a field mark, picture or note mark is in its run's font and leaves nothing
  // to set back (set back, the font before it spread over every field of a paragraph).
  const bool symbol = info.FSpecial && info.FSymbol != 0;
  const std::u16string name =
      GetFontName(symbol ? info.FSpecialCharactersFontFamilyNameIndex : APropertyContainer.FFontFamilyNameIndex);
  // The name is stored whether or not the object names a font itself. The UseFontName option tells
  // which of the two it is.
  info.FFormattingInfo.FFontName = name;
  if (symbol)
    FShouldResetFont = true;
  else if (info.FFormattingOptions.GetValue(TdxCharacterOption::UseFontName))
    FPreviousFont = name;
  else
    FPreviousFont.reset();
}

bool TdxDocFontManager::TryResetFontName(TdxDocPropertyContainer& APropertyContainer) {
  // An object that names its own font needs nothing set back.
  if (APropertyContainer.FCharacterInfo &&
      APropertyContainer.FCharacterInfo->FFormattingOptions.GetValue(TdxCharacterOption::UseFontName))
    return false;
  if (!FShouldResetFont) return false;
  // Cleared before the stored font is looked at, so that one symbol leads to one attempt at most.
  FShouldResetFont = false;
  // A run that named no font had its style's, which the next object inherits anyway.
  if (!FPreviousFont) return false;
  // The accessor is used and not the field, because FCharacterInfo can still be null at this
  // point.
  TdxCharacterInfo& info = APropertyContainer.CharacterInfo();
  info.FFormattingInfo.FFontName = *FPreviousFont;
  info.FFormattingOptions.SetValue(TdxCharacterOption::UseFontName, true);
  return true;
}

// ---- delayed formatting ----

void TdxDocDelayedFormatting::Register(TdxTextRunBase& ARun, const TdxCharacterInfo& AInfo) {
  // Runs without inverted toggles already have their final formatting and are not kept. For the
  // others the values are copied, but the run is held as a bare pointer, so it must still exist
  // when Process runs.
  if (AInfo.FFormattingInfo.ContainsInvertedProperties())
    FRuns.push_back({&ARun, AInfo.FFormattingInfo, AInfo.FFormattingOptions});
}

// Merges the stored values with what the run inherits now, which is why it has to be called after
// the paragraph has its style. The queue is then emptied, so no run is resolved twice.
void TdxDocDelayedFormatting::Process() {
  for (const TRun& item : FRuns) {
    const std::unique_ptr<TdxMergedCharacterProperties> parent = item.Run->GetParentMergedCharacterProperties();
    const TdxCharacterFormattingInfo merged =
        TdxDocCharacterFormattingHelper::GetMergedCharacterFormattingInfo(item.FormattingInfo, parent->Info());
    item.Run->GetCharacterProperties()->CopyFrom(
        TdxMergedProperties<TdxCharacterFormattingInfo, TdxCharacterFormattingOptions>(merged, item.FormattingOptions));
  }
  FRuns.clear();
}

// ---- model building ----

std::u16string TdxDocModelBuilder::ConvertText(std::u16string_view AText) {
  std::u16string result;
  result.reserve(AText.size());
  for (size_t i = 0; i < AText.size(); ++i) {
    const char16_t c = AText[i];
    switch (c) {
      case u'\r':
      case u'\n':
        // A line break inside a run becomes a vertical tab, not a new paragraph. "a\r\nb" gives
        // one, while "\r\r" gives two, since two equal characters are not a pair.
        result += u'\v';
        // The other half of a CR LF or LF CR pair belongs to the same break.
        if (i + 1 < AText.size() && AText[i + 1] != c && (AText[i + 1] == u'\r' || AText[i + 1] == u'\n')) ++i;
        break;
      case u'\x1E':
        result += u'-';
        break;
      case u'\x1F':
        break;
      default:
        result += c;
    }
  }
  return result;
}

void TdxDocModelBuilder::ProcessParagraphListInfoIndex(TdxPieceTable& APieceTable, int32_t AParagraphIndex,
                                                       const TdxParagraphInfo& AParagraphInfo) {
  constexpr uint8_t NoListChange = 12;
  // A level of 12 or a negative list index means the paragraph says nothing about lists, so what
  // it has from its style stays.
  if (AParagraphInfo.FListLevel == NoListChange || AParagraphInfo.FListInfoIndex < 0) return;
  auto& paragraph = static_cast<TdxSimpleParagraph&>(*APieceTable.Paragraphs()->GetItemBase(AParagraphIndex));
  const TdxNumberingListCollection& lists = APieceTable.GetDocumentModel()->GetNumberingLists();
  int32_t level = AParagraphInfo.FListLevel;
  // Index 0 names no list of the paragraph's own, so it matters only when the style brings one.
  // That style list also limits the level: if it has 9 levels, a level of 9 or more becomes 0.
  if (AParagraphInfo.FListInfoIndex == 0) {
    const int32_t styleList = paragraph.GetParagraphStyle()->GetNumberingListIndex();
    if (styleList < 0 || styleList >= lists.Count()) return;
    if (level >= static_cast<int32_t>(lists.GetItem(styleList)->GetLevels().Count())) level = 0;
    APieceTable.AddNumberingListToParagraph(paragraph, -2, level);
    return;
  }
  // Positive indices count from 1: index 3 means list 2 in the model. One past the last list is
  // ignored and the paragraph stays without it.
  const int32_t list = AParagraphInfo.FListInfoIndex - 1;
  if (list < lists.Count()) APieceTable.AddNumberingListToParagraph(paragraph, list, level);
}

// The size is in half points, so 2 makes the run one point high and it takes up almost no room
// even where hidden text is shown.
void TdxDocModelBuilder::HideLastRun(TdxPieceTable& APieceTable) {
  TdxCharacterProperties& properties = *APieceTable.GetRuns()->Last()->GetCharacterProperties();
  properties.BeginUpdate();
  properties.SetHidden(true);
  properties.SetDoubleFontSize(2);
  properties.EndUpdate();
}

void TdxDocModelBuilder::SetDefaultDocumentProperties(TdxDocumentModel& AModel) {
  SetImpliedProperties(*AModel.GetDefaultCharacterProperties(), *AModel.GetDefaultParagraphProperties());
}

void TdxDocModelBuilder::SetImpliedProperties(IdxCharacterProperties& ACharacter, IdxParagraphProperties& AParagraph) {
  // Half points again: 20 is a size of 10 points.
  ACharacter.SetDoubleFontSize(20);
  ACharacter.SetFontName(std::u16string(TdxDocFontManager::DefaultFontName));
  AParagraph.SetLineSpacing(0);
  AParagraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  AParagraph.SetSpacingBefore(0);
  AParagraph.SetSpacingAfter(0);
}

void TdxDocModelBuilder::PrepareTableRow(TdxDocPropertyContainer& APropertyContainer,
                                         const TdxDocStylesImportHelper& AStylesHelper) {
  // The update makes sure FTableInfo exists, even for a row that carried no table data.
  APropertyContainer.Update(TdxChangeActionTypes{TdxChangeActionType::Table});
  int32_t& style = APropertyContainer.FTableInfo->FTableStyleIndex;
  // Replaces the file's style index with the model's in place. A second call on the same container
  // would translate an index that is already translated.
  style = style < 0 ? -1 : AStylesHelper.GetStyleIndex(style, TdxStyleType::TableStyle);
}

void TdxDocModelBuilder::ApplySectionProperties(TdxDocumentModel& AModel, int32_t ASectionIndex,
                                                const TdxDocPropertyContainer& APropertyContainer,
                                                const TdxDocDocumentProperties& ADocumentProperties) {
  constexpr uint16_t GutterAtTop = 0x8000;
  const TdxSectionCollection& sections = *AModel.GetSections();
  // Missing section data or an index outside the model's sections leaves the model as it is,
  // without an error.
  if (!APropertyContainer.FSectionInfo || ASectionIndex < 0 || ASectionIndex >= sections.GetCount()) return;
  const TdxSectionInfo& info = *APropertyContainer.FSectionInfo;
  TdxSection& section = *sections.GetItem(ASectionIndex);
  section.Columns().CopyFrom(info.FColumnsInfo);
  section.Margins().CopyFrom(info.FMarginsInfo);
  // Has to follow the copy of the margins, which would otherwise overwrite the alignment.
  if (ADocumentProperties.FGutterPosition == GutterAtTop)
    section.Margins().SetGutterAlignment(TdxSectionGutterAlignment::Top);
  // The paper kind is validated on a copy, because the container is read-only here.
  TdxPageInfo page;
  page.CopyFrom(info.FPageInfo);
  page.ValidatePaperKind(AModel.UnitConverter());
  section.Page().CopyFrom(page);
  section.GeneralSettings().CopyFrom(info.FGeneralSectionInfo);
  // Likewise set after the general settings are copied: a section without a line grid gets a pitch
  // of 0, whatever pitch was stored with it.
  if (!info.FLineGrid) section.GeneralSettings().SetLineGridPitch(0);
  section.PageNumbering().CopyFrom(info.FPageNumberingInfo);
  section.LineNumbering().CopyFrom(info.FLineNumberingInfo);
  section.FootNote().CopyFrom(info.FFootNote);
  section.EndNote().CopyFrom(info.FEndNote);
}

void TdxDocModelBuilder::SetDocumentSettings(TdxDocumentModel& AModel,
                                             const TdxDocDocumentProperties& ADocumentProperties) {
  AModel.DocumentProperties().SetDisplayBackgroundShape(ADocumentProperties.FDisplayBackgroundShape);
  // The writer stores the model's default tab width here; a file without one keeps the model's.
  if (ADocumentProperties.FDefaultTabWidth > 0)
    AModel.DocumentProperties().SetDefaultTabWidth(
        AModel.UnitConverter().TwipsToModelUnits(ADocumentProperties.FDefaultTabWidth));
  TdxDocumentProtectionProperties& protection = AModel.ProtectionProperties();
  protection.BeginInit();
  protection.SetEnforceProtection(ADocumentProperties.FEnforceProtection);
  protection.SetProtectionType(ADocumentProperties.FProtectionType);
  protection.SetWord2003PasswordHash(ADocumentProperties.FPasswordHash);
  protection.EndInit();
}

void TdxDocModelBuilder::SetHeadersFooters(TdxDocumentModel& AModel,
                                           const TdxDocDocumentProperties& ADocumentProperties,
                                           IdxDocHeaderFooterSource& ASource) {
  using T = TzaDiveDizuHeaderFooterType;
  // The order the file keeps the stories of a section in.
  constexpr std::pair<bool, T> kinds[] = {{true, T::Even},  {true, T::Odd},   {false, T::Even},
                                          {false, T::Odd},  {true, T::First}, {false, T::First}};
  AModel.DocumentProperties().SetDifferentOddAndEvenPages(ADocumentProperties.GetDifferentOddAndEvenPage());
  const TdxSectionCollection& sections = *AModel.GetSections();
  for (int32_t i = 0; i < sections.GetCount(); ++i) {
    TdxSection& section = *sections.GetItem(i);
    for (const auto& [isHeader, type] : kinds) {
      TdxSectionHeadersFootersBase& stories =
          isHeader ? static_cast<TdxSectionHeadersFootersBase&>(section.Headers()) : section.Footers();
      if (!ASource.HasHeaderFooter(i, isHeader, type)) {
        // A section without a story of this kind shows the one of the section before it.
        stories.LinkToPrevious(type);
        continue;
      }
      // The story has to be added before GetObjectCore can return its piece table for the import.
      stories.Add(type);
      ASource.ImportHeaderFooter(static_cast<TdxPieceTable&>(*stories.GetObjectCore(type)->PieceTable()), i,
                                 isHeader, type);
    }
  }
}
