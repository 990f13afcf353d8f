/*
 * Turns the text and keywords of one story into content of its piece table and then completes the
 * story. Keywords and control characters go through two tables that are built once and shared;
 * text is appended at the importer's input position, whose pending formatting the keywords change.
 * Nested picture groups hand their result back through NestedGroupFinished.
 * FinalizePieceTableCreation comes last, once the text is in, and its steps depend on their order.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPieceTable.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationBookmarks.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDocumentVariable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationField.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationMailMerge.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationOldParagraphNumbering.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPicture.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationShape.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInsertion.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Keywords.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.Normalization.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.SpecialCharacters.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <utility>

namespace {

using P = TdxShadingPattern;

// Each value and each pattern occurs once, so the table can be read in both directions without
// ambiguity: 1250 gives Pct12, and Pct12 gives 1250 again.
constexpr std::pair<int32_t, TdxShadingPattern> ShadingPatterns[] = {
    {0, P::Clear},     {500, P::Pct5},    {1000, P::Pct10},  {1250, P::Pct12},  {1500, P::Pct15},
    {2000, P::Pct20},  {2500, P::Pct25},  {3000, P::Pct30},  {3500, P::Pct35},  {3750, P::Pct37},
    {4000, P::Pct40},  {4500, P::Pct45},  {5000, P::Pct50},  {5500, P::Pct55},  {6000, P::Pct60},
    {6250, P::Pct62},  {6500, P::Pct65},  {7000, P::Pct70},  {7500, P::Pct75},  {8000, P::Pct80},
    {8500, P::Pct85},  {8750, P::Pct87},  {9000, P::Pct90},  {9500, P::Pct95},  {10000, P::Solid},
};

// Ranges above U+1E00 that are still single-byte text (bounds inclusive).
constexpr std::pair<char16_t, char16_t> SingleByteRanges[] = {
    {0x1E00, 0x1EF9}, {0x2000, 0x206F}, {0x20A0, 0x20AF}, {0x2100, 0x213A}, {0x2153, 0x2183}, {0x2200, 0x22F1},
};

}  // namespace

TdxDestinationPieceTable::TdxDestinationPieceTable(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable)
    : TzaDiveDizuRtfDestinationBase(AImporter, APieceTable) {}

TdxRtfDestinationPtr TdxDestinationPieceTable::CreateClone() {
  return std::make_shared<TdxSkipNestedTableDestination>(Importer());
}

void TdxDestinationPieceTable::AddPieceTableKeywords(TdxKeywordTranslatorTable& ATable) {
  AddCommonCharacterKeywords(ATable);
  AddCommonParagraphKeywords(ATable);
  AddSpecialCharacterKeywords(ATable);
  AddSkippedGroupKeywords(ATable);
  AddCommonTabKeywords(ATable);
  AddCommonNumberingListsKeywords(ATable);
  AddTableKeywords(ATable);
  AddBookmarkKeywords(ATable);
  AddOldParagraphNumberingKeywords(ATable);
  AddPictureAndShapeKeywords(ATable);
  AddFieldStartKeywords(ATable);
  AddDocumentVariableKeywords(ATable);
  AddMailMergeKeywords(ATable);
}

const TdxKeywordTranslatorTable& TdxDestinationPieceTable::PieceTableKeywordHT() {
  // The first call builds the table and later calls return the same one, so the keyword set is the
  // same for every story.
  static const TdxKeywordTranslatorTable table = [] {
    TdxKeywordTranslatorTable result;
    AddPieceTableKeywords(result);
    return result;
  }();
  return table;
}

const TdxControlCharTranslatorTable& TdxDestinationPieceTable::PieceTableControlCharHT() {
  static const TdxControlCharTranslatorTable table = [] {
    TdxControlCharTranslatorTable result;
    AddSpecialControlChars(result);
    AddParagraphControlChars(result);
    return result;
  }();
  return table;
}

void TdxDestinationPieceTable::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  // Groups of other kinds are left alone here; only a picture yields content at this point.
  auto* picture = dynamic_cast<TdxPictureDestination*>(ADestination);
  if (!picture) return;
  // GetImageInfo empties the picture's data, so it is called once and its result kept for both
  // branches.
  const std::unique_ptr<TdxRtfImageInfo> image = picture->GetImageInfo();
  if (image)
    InsertRtfImage(Importer(), *image);
  else
    InsertRtfSpace(Importer());
}

// ---- text ----

void TdxDestinationPieceTable::ProcessCharCore(char16_t ACh) { InsertTextCore(std::u16string_view(&ACh, 1)); }

void TdxDestinationPieceTable::ProcessTextCore(std::u16string_view AText) { InsertTextCore(AText); }

void TdxDestinationPieceTable::InsertTextCore(std::u16string_view AText) {
  if (AText.empty()) return;
  // Without associated fonts the whole text has one formatting and is appended in a single call.
  // Otherwise neighbouring characters may need different fonts, so they go one by one.
  if (!Importer().GetPosition().UsesAssociatedFonts()) {
    GetPieceTable()->AppendText(Importer().GetPosition(), std::u16string(AText));
    return;
  }
  for (const char16_t ch : AText) AppendChar(ch);
}

void TdxDestinationPieceTable::AppendChar(char16_t ACh) {
  TdxRtfInputPosition& position = Importer().GetPosition();
  const TdxRtfAssociatedFonts& fonts = position.AssociatedFonts();
  TdxCharacterFormattingBase& formatting = position.CharacterFormatting();
  // A copy of the pending font name, taken before it may be replaced, so that it can be put back
  // below.
  const TdxString fontName = formatting.GetFontName();
  const int32_t type = CalculateCharType(ACh);
  // At most one branch applies, and a character whose class has no associated font keeps the
  // pending one. For example "A" is type 0, U+4E00 type 1 and U+00E9 type 2.
  if (position.UseDoubleByteCharactersFontName() && type == 1)
    formatting.SetFontName(fonts.FDoubleByteCharactersFontName);
  else if (position.UseLowAnsiCharactersFontName() && type == 0)
    formatting.SetFontName(fonts.FLowAnsiCharactersFontName);
  else if (position.UseHighAnsiCharactersFontName() && type == 2)
    formatting.SetFontName(fonts.FHighAnsiCharactersFontName);
  GetPieceTable()->AppendText(position, ACh);
  // Without this the font chosen for one character would carry over to the following text.
  formatting.SetFontName(fontName);
}

int32_t TdxDestinationPieceTable::CalculateCharType(char16_t ACh) {
  if (IsLowAnsiCharacter(ACh)) return 0;
  return IsDoubleByteChar(ACh) ? 1 : 2;
}

bool TdxDestinationPieceTable::IsDoubleByteChar(char16_t ACh) {
  // Everything below U+1E00 is settled here; above it, a character is double-byte unless a listed
  // range holds it. U+2013 lies in 2000-206F and is not, U+2500 lies in none and is.
  if (ACh < 0x1E00) return false;
  return std::none_of(std::begin(SingleByteRanges), std::end(SingleByteRanges),
                      [ACh](const auto& ARange) { return ACh >= ARange.first && ACh <= ARange.second; });
}

void TdxDestinationPieceTable::StartNewField() {
  // The field info goes on the stack before the destination is created, so it is already there
  // when the field's content is read.
  Importer().GetPieceTableInfo().Fields().emplace_back();
  Importer().SetDestination(std::make_shared<TdxFieldDestination>(Importer()));
}

// ---- shading ----

TdxShadingPattern TdxDestinationPieceTable::GetShadingPattern(int32_t AValue) {
  // Only exact values match, with no rounding to the nearest: 1200 gives Clear, and
  // GetShadingValue then turns that into 0, not 1200.
  for (const auto& [value, pattern] : ShadingPatterns)
    if (value == AValue) return pattern;
  return P::Clear;
}

int32_t TdxDestinationPieceTable::GetShadingValue(TdxShadingPattern APattern) {
  for (const auto& [value, pattern] : ShadingPatterns)
    if (pattern == APattern) return value;
  return 0;
}

// ---- the end of the story ----

void TdxDestinationPieceTable::FinalizePieceTableCreation() {
  // Tables come first because FixLastParagraph also repairs them. Bookmarks and permissions follow
  // once the last paragraph is settled, and the formatting is reduced only when the content is
  // complete.
  InsertTables();
  FixLastParagraph();
  InsertRtfBookmarks(Importer());
  InsertRtfRangePermissions(Importer());
  NormalizeProperties();
  FixFieldCodeRunsProperties(*GetPieceTable());
}

void TdxDestinationPieceTable::NormalizeProperties() {
  TdxRtfImporter& importer = Importer();
  TdxRtfFormattingApplication& application = importer.FormattingApplication();
  // Linking comes before the reduction below, so that the paragraph styles already have their
  // lists when they are compared.
  TdxRtfNormalization::LinkParagraphStylesWithNumberingLists(application);
  const std::map<int32_t, int32_t>& tableStyles = importer.GetPosition().ParagraphTableStyles();
  // Tells the normalisation which table style applies to a paragraph, with -1 both for a paragraph
  // without a recorded style and for a style number that is not found. The captured references are
  // used only within this statement.
  TdxRtfNormalization(*GetPieceTable(), [&](int32_t AParagraphIndex) {
    const auto found = tableStyles.find(AParagraphIndex);
    return found == tableStyles.end() ? -1 : application.GetTableStyleIndex(found->second, -1);
  }).NormalizeProperties();
  // Tables follow after styles, paragraphs and runs.
  NormalizeTablesProperties();
}

void TdxDestinationPieceTable::FixLastParagraph() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  // Asked before the fix below, which may change the answer. The pending formatting goes to the
  // last paragraph only if that paragraph is not due to be fixed; both repairs are called in
  // either case.
  if (!pieceTable.ShouldFixLastParagraph())
    Importer().FormattingApplication().ApplyFormattingToLastParagraph(Importer().GetPosition());
  pieceTable.FixLastParagraph();
  pieceTable.FixTables();
}

void TdxDestinationPieceTable::InsertTables() { Importer().GetTableReader().InsertTables(); }

void TdxDestinationPieceTable::NormalizeTablesProperties() { RtfNormalizeTablesProperties(*GetPieceTable()); }
