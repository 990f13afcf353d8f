/*
 * Carries an HTML tag from its attributes to the formatting of the document being read. Opening a
 * tag runs a fixed sequence: attribute handlers fill the tag, its own and CSS properties go into
 * the importer's shared input position, and the paragraph steps copy that position onto paragraphs
 * and runs. Each tag also keeps a copy of the character formatting, used for the mark of a
 * paragraph it ends, so the moment of copying matters. The parsers for colours, widths, borders
 * and alignments serve these handlers, and a registry supplies tags for names with a namespace
 * prefix.
 */
#include "formats/html/zaDiveDizu.Import.Html.TagBase.h"

#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"
#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.Rounding.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <set>

namespace {

constexpr char16_t DefaultFontName[] = u"Times New Roman";
// Sizes are kept doubled so that half points fit an integer: 24 stands for 12 pt.
constexpr int32_t DefaultDoubleFontSize = 24;

// Times New Roman at 12 pt, none of it counting as set.
void ResetToReaderDefaults(TdxCharacterFormattingBase& AFormatting) {
  // The values are changed on a clone and written back with empty options, so code that asks
  // Options() finds neither the font name nor the size set.
  std::unique_ptr<TdxCharacterFormattingInfo> info = AFormatting.Info().Clone();
  info->SetFontName(DefaultFontName);
  info->SetDoubleFontSize(DefaultDoubleFontSize);
  AFormatting.CopyFrom(*info, TdxCharacterFormattingOptions());
}

std::unique_ptr<TdxCharacterFormattingBase> CreateCharacterFormatting(TdxCustomDocumentModel* AModel) {
  const auto& cache = TdxSimpleDocumentCache::Of(*AModel);
  auto result = std::make_unique<TdxCharacterFormattingBase>(
      AModel->GetMainPart(), TdxCharacterFormattingOptions(), &cache.CharacterFormattingInfoCache().GetItem(0), AModel);
  ResetToReaderDefaults(*result);
  return result;
}

TdxString Lower(std::u16string_view AText) { return TdxCharacter::LowerCase(AText, InvariantLanguage); }

}  // namespace

// ---- input position ----

TdxHtmlInputPosition::TdxHtmlInputPosition(TdxSimplePieceTable* APieceTable)
    : TdxInputPosition(APieceTable),
      FListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()),
      FTableProperties(std::make_unique<TdxHtmlTableProperties>()),
      FRowProperties(std::make_unique<TdxHtmlTableRowProperties>()),
      FParagraphTabs(std::make_unique<TdxTabFormattingInfo>()),
      FImageProperties(std::make_unique<TdxHtmlImageProperties>()) {
  TdxCustomDocumentModel* model = APieceTable->DocumentModel();
  const auto& cache = TdxSimpleDocumentCache::Of(*model);
  ResetToReaderDefaults(CharacterFormatting());
  FParagraphFormatting = std::make_unique<TdxParagraphFormattingBase>(
      APieceTable, TdxParagraphFormattingOptions(), &cache.ParagraphFormattingInfoCache().GetItem(0), model);
  // The cell properties are tied to this very position as their owner. CopyFrom therefore copies
  // values into the existing object and does not exchange the pointers.
  FCellProperties = std::make_unique<TdxTableCellProperties>(APieceTable, *this);
}

TdxHtmlInputPosition::~TdxHtmlInputPosition() = default;

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxHtmlInputPosition::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(PieceTable(), AProperties);
}

// Each formatting member is copied by its own statement. A member added to the position needs one
// here too, or a copy silently keeps its former value.
void TdxHtmlInputPosition::CopyFrom(const TdxHtmlInputPosition& AOther) {
  CopyFormattingFrom(AOther);
  CopyParagraphFormattingFrom(AOther);
  FListLevelProperties->CopyFrom(*AOther.FListLevelProperties);
  FTableProperties->CopyFrom(*AOther.FTableProperties);
  FCellProperties->CopyFrom(*AOther.FCellProperties);
  FRowProperties->CopyFrom(*AOther.FRowProperties);
  FParagraphTabs->CopyFrom(*AOther.FParagraphTabs);
  FDefaultAlignment.CopyFrom(AOther.FDefaultAlignment);
  FAdditionalIndent = AOther.FAdditionalIndent;
  FLevelIndex = AOther.FLevelIndex;
  FTableCellRowSpan = AOther.FTableCellRowSpan;
  FImageProperties->CopyFrom(*AOther.FImageProperties);
  FCssFloat = AOther.FCssFloat;
}

void TdxHtmlInputPosition::CopyParagraphFormattingFrom(const TdxHtmlInputPosition& AOther) {
  FParagraphFormatting->CopyFrom(AOther.FParagraphFormatting->Info(), AOther.FParagraphFormatting->Options());
}

void TdxHtmlInputPosition::SetLevelIndex(int32_t AValue) {
  // A level of 9 or more is ignored and the previous one stays: after 8, a call with 9 leaves 8,
  // so deeper lists share the last level.
  if (AValue < 9) FLevelIndex = AValue;
}

void TdxHtmlInputPosition::SetTableCellRowSpan(int32_t AValue) {
  // Zero is accepted. A negative span throws before the field changes, so the old value survives.
  if (AValue < 0) throw EPlatformArgument(u"RowSpan");
  FTableCellRowSpan = AValue;
}

// ---- font sizes ----

namespace {

// Point sizes for the HTML font sizes 1 to 7, stored from index 0. Size 3 is the usual 12 pt.
constexpr std::array<double, 7> HtmlFontSizes{7.5, 10, 12, 13.5, 18, 24, 36};

}  // namespace

// Sizes outside 1 to 7 take the nearest end: 0 gives 7.5 and 9 gives 36, so the array is not read
// out of range.
double TdxHtmlFontSize::GetFontSize(int32_t AIndex) { return HtmlFontSizes[std::clamp(AIndex, 1, 7) - 1]; }

int32_t TdxHtmlFontSize::GetDoubleFontSize(int32_t AIndex) {
  // Size 1 gives 2 * 7.5 = 15 and size 4 gives 2 * 13.5 = 27. The doubled sizes in the table are
  // all whole, so rounding up would matter only for a finer entry.
  return static_cast<int32_t>(std::ceil(2 * GetFontSize(AIndex)));
}

// The object's own index moves, so calls add up: from size 3 the first gives 13.5 and the second
// 18. At 7 it stays. GetLargerDoubleFontSize moves the same index, so calling both for one step
// goes up two sizes.
double TdxHtmlFontSize::GetLargerFontSize() {
  if (FIndex < 7) ++FIndex;
  return GetFontSize(FIndex);
}

int32_t TdxHtmlFontSize::GetLargerDoubleFontSize() {
  if (FIndex < 7) ++FIndex;
  return GetDoubleFontSize(FIndex);
}

// The counterpart of GetLargerFontSize on the same index: from size 3 it gives 10, then 7.5, and
// stays there.
double TdxHtmlFontSize::GetSmallerFontSize() {
  if (FIndex > 1) --FIndex;
  return GetFontSize(FIndex);
}

int32_t TdxHtmlFontSize::GetSmallerDoubleFontSize() {
  if (FIndex > 1) --FIndex;
  return GetDoubleFontSize(FIndex);
}

// ---- open tags ----

TdxOpenHtmlTag::TdxOpenHtmlTag(TdxTagBase* ATag, TdxSimplePieceTable* APieceTable)
    : FTag(ATag), FOldPosition(std::make_unique<TdxHtmlInputPosition>(APieceTable)) {}

TdxString TdxOpenHtmlTag::ToString() const {
  const auto& rows = TdxHtmlKeywordTranslatorTable::Rows();
  // The class name is looked up by the tag's ID in the keyword table. An ID without a row there,
  // such as one for an unknown tag, is reported as the base class.
  const auto it = std::find_if(rows.begin(), rows.end(),
                               [this](const auto& ARow) { return ARow.ID == FTag->Name(); });
  return u"Tag: " + TdxString(it == rows.end() ? u"TdxTagBase" : it->ClassName);
}

// ---- border line styles ----

namespace {

struct TBorderLineStyleName {
  std::u16string_view Name;
  TdxBorderLineStyle Style;
};

// The names are in lower case because GetEnumValue lowers its text before comparing. "none" gives
// Nil, so the style None has no name here.
constexpr std::array<TBorderLineStyleName, 7> BorderLineStyleNames{{
    {u"none", TdxBorderLineStyle::Nil},
    {u"dotted", TdxBorderLineStyle::Dotted},
    {u"dashed", TdxBorderLineStyle::Dashed},
    {u"double", TdxBorderLineStyle::Double},
    {u"inset", TdxBorderLineStyle::Inset},
    {u"outset", TdxBorderLineStyle::Outset},
    {u"solid", TdxBorderLineStyle::Single},
}};

}  // namespace

TdxBorderLineStyle TdxBorderLineStyleTable::GetEnumValue(std::u16string_view AText, TdxBorderLineStyle ADefault) {
  const TdxString text = Lower(AText);
  for (const auto& item : BorderLineStyleNames)
    if (item.Name == text) return item.Style;
  return ADefault;
}

TdxString TdxBorderLineStyleTable::GetStringValue(TdxBorderLineStyle AValue, TdxBorderLineStyle ADefault) {
  // The value is tried first and the default second: None with the default Single gives "solid".
  // When neither has a name the result is empty.
  for (const TdxBorderLineStyle value : {AValue, ADefault})
    for (const auto& item : BorderLineStyleNames)
      if (item.Style == value) return TdxString(item.Name);
  return {};
}

// ---- the tag base ----

namespace {

TdxTag* TagOf(TdxHtmlElement* AElement) {
  if (!AElement) return nullptr;
  // Content and comment elements are not TdxTag objects, so the type has to be checked before the
  // cast.
  const TdxHtmlElementType type = AElement->GetElementType();
  return type == TdxHtmlElementType::Content || type == TdxHtmlElementType::Comment ? nullptr
                                                                                     : static_cast<TdxTag*>(AElement);
}

}  // namespace

// The name comes from the importer's current element, so a tag must be created while its own
// element is current, and an ID set on that element later does not reach FName.
TdxTagBase::TdxTagBase(TdxCustomHtmlImporter* AImporter)
    : FImporter(AImporter),
      FName(TagOf(AImporter->Element()) ? TagOf(AImporter->Element())->NameID() : TdxHtmlTagNameID::Unknown),
      FCharacterFormatting(CreateCharacterFormatting(AImporter->DocumentModel())) {}

TdxTagBase::~TdxTagBase() = default;

// The element is not stored but asked for on each call. The result belongs to this tag only as
// long as the importer still stands on its element, and is null on content or a comment.
TdxTag* TdxTagBase::GetTag() const { return TagOf(FImporter->Element()); }

TdxDocumentModel* TdxTagBase::GetDocumentModel() const { return FImporter->GetDocumentModel(); }

// The attribute search looks only in the table GetAttributeTable returns. An override therefore
// replaces these three rows, and has to contain them itself if the tag is to keep reading style,
// class and id.
const TdxAttributeKeywordTranslatorTable& TdxTagBase::BaseAttributeTable() {
  static const TdxAttributeKeywordTranslatorTable table{
      {u"STYLE", &StyleAttributeKeyword}, {u"CLASS", &ClassAttributeKeyword}, {u"ID", &IdAttributeKeyword}};
  return table;
}

const TdxAttributeKeywordTranslatorTable& TdxTagBase::GetAttributeTable() const { return BaseAttributeTable(); }

void TdxTagBase::StyleAttributeKeyword(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase& ATag) {
  if (AValue.empty()) return;
  const std::unique_ptr<TdxCustomCssParser> parser = AImporter.CreateCssParser();
  if (!parser) return;
  TdxCssElementCollection* rules = parser->ParseAttribute(AValue);
  if (!rules || rules->empty()) return;
  // The rules come as a bare pointer from a parser that ends with this function, so the first
  // rule's properties are copied into an object the tag owns. They take effect later, in
  // ApplyCssProperties.
  auto properties = std::make_unique<TdxCssProperties>(AImporter.DocumentModel()->GetMainPart());
  properties->CopyFrom(rules->front()->Properties());
  ATag.FStyleAttributeProperties = std::move(properties);
}

void TdxTagBase::ClassAttributeKeyword(TdxCustomHtmlImporter&, const TdxString& AValue, TdxTagBase& ATag) {
  size_t start = 0;
  while (start < AValue.size()) {
    size_t end = start;
    while (end < AValue.size() && !TdxCharacter::IsWhiteSpace(AValue[end])) ++end;
    // Two blanks in a row give an empty piece, which is skipped: "a  b" adds the classes "a" and
    // "b".
    if (end > start) ATag.AddClass(AValue.substr(start, end - start));
    start = end + 1;
  }
}

void TdxTagBase::IdAttributeKeyword(TdxCustomHtmlImporter&, const TdxString& AValue, TdxTagBase& ATag) {
  // The id is kept in upper case, so whatever is compared with it has to be in upper case as well.
  ATag.SetId(InvariantUpperCase(AValue));
}

// The order matters because FunctionalTagProcess may end the paragraph before this tag. The first
// copy is taken before the tag's own properties apply, so the mark of that earlier paragraph keeps
// the earlier formatting: plain text followed by a bold heading keeps a plain mark. The second
// copy takes up the new formatting for the rest of the tag's life.
void TdxTagBase::OpenTagProcess() {
  RemoveDuplicateAttributes();
  FindKeywordInAttributeTable();
  CopyActualCharacterProperties();
  ApplyProperties();
  FunctionalTagProcess();
  CopyActualCharacterProperties();
  OpenTagProcessCore();
}

void TdxTagBase::RemoveDuplicateAttributes() {
  TdxTag* tag = GetTag();
  if (!tag) return;
  std::set<TdxString> names;
  for (const auto& attribute : tag->Attributes())
    if (!names.insert(attribute->Name()).second) attribute->SetName({});
}

void TdxTagBase::FindKeywordInAttributeTable() {
  TdxTag* tag = GetTag();
  if (!tag || tag->NameID() == TdxHtmlTagNameID::Unknown) return;
  const TdxAttributeKeywordTranslatorTable& table = GetAttributeTable();
  for (const auto& attribute : tag->Attributes()) {
    const TdxString& name = attribute->Name();
    // An attribute without a value is passed over, except for these two, which have their effect
    // just by being present.
    if (attribute->Value().empty() && name != u"NOWRAP" && name != u"NOSHADE") continue;
    const auto it = table.find(name);
    if (it == table.end()) continue;
    it->second(*FImporter, FImporter->DecodeStringContent(attribute->Value()), *this);
  }
}

void TdxTagBase::CopyActualCharacterProperties() {
  const TdxCharacterFormattingBase& source = FImporter->Position().CharacterFormatting();
  FCharacterFormatting->CopyFrom(source.Info(), source.Options());
}

// The style properties are null when the tag had no style attribute or the parser found no rule in
// it.
TdxParagraphFormattingOptions TdxTagBase::ApplyCssProperties() {
  return TdxTagBaseHelper(FImporter, this).ApplyCssProperties(FStyleAttributeProperties.get());
}

void TdxTagBase::ApplyProperties() {
  TdxCharacterFormattingBase& characters = FImporter->Position().CharacterFormatting();
  // Attributes go first and CSS second. Both work on the same position, so what CSS sets replaces
  // what an attribute such as "color" or "align" set.
  ApplyTagProperties();
  ApplyCssProperties();
  // A colour of the text also colours its underline.
  if (characters.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseForeColor))
    characters.ResetUse(TdxUsedCharacterFormattingOptions{TzaDiveDizuUsedCharacterFormattingOption::UseUnderlineColor});
}

bool TdxTagBase::ShouldAddParagraph() const {
  // A list item without content already has a paragraph. Ending it for a block directly inside the
  // item would leave the list marker alone on a line of its own.
  if (FImporter->IsEmptyListItem()) return false;
  return !FImporter->IsEmptyParagraph();
}

void TdxTagBase::AppendText(const TdxString& AText) { FImporter->AppendText(AText); }

void TdxTagBase::AppendContent(const TdxString& AText, bool AVerbatim) {
  if (AVerbatim) FImporter->AppendPlainText(AText);
  else AppendText(AText);
}

// Takes over the character formatting of the tag at AIndex, so that a paragraph ended while
// closing gets the formatting the open tag had. An index outside the stack, such as the -1 of
// StackIndexOf, changes nothing.
void TdxTagBase::BeforeDeleteTagFromStack(int32_t AIndex) {
  const auto& stack = FImporter->TagsStack();
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(stack.size())) return;
  const TdxCharacterFormattingBase& source = stack[AIndex]->Tag()->CharacterFormatting();
  FCharacterFormatting->CopyFrom(source.Info(), source.Options());
}

bool TdxTagBase::DecodeStringContent(const TdxString&, TdxString&) { return false; }

void TdxTagBase::EmptyTagProcess() { FImporter->OpenProcess(*this); }

TdxString TdxTagBase::CreateUri(const TdxString& ABaseUri, const TdxString& AValue) {
  // Only a relative value on an absolute base is joined. In the other cases the value comes back
  // untouched.
  if (!TdxUri::Parse(ABaseUri).IsAbsolute() || TdxUri::Parse(AValue).IsAbsolute()) return AValue;
  // A reference from the root replaces the path; any other one the base's last segment.
  const size_t authority = ABaseUri.find(u"//");
  // The path starts at the first slash after the host, or right after the colon when the base has
  // no "//". For a bare host there is none and the result is npos.
  const size_t pathStart = authority == TdxString::npos ? ABaseUri.find(u':') + 1 : ABaseUri.find(u'/', authority + 2);
  // On a base with the path /a/b.htm, the value /c.png gives /c.png on the same host.
  if (AValue.starts_with(u"/")) return ABaseUri.substr(0, pathStart == TdxString::npos ? ABaseUri.size() : pathStart) + AValue;
  const size_t slash = ABaseUri.rfind(u'/');
  // When the last slash is part of "//", or the base has no path, there is no segment to replace
  // and the value is added after a new slash. Otherwise the last segment goes: the path /a/b.htm
  // with c.png gives /a/c.png.
  if (slash == TdxString::npos || (pathStart != TdxString::npos && slash < pathStart) || pathStart == TdxString::npos)
    return ABaseUri + u"/" + AValue;
  return ABaseUri.substr(0, slash + 1) + AValue;
}

TdxString TdxTagBase::GetAbsoluteUri(const TdxString& ABaseUri, const TdxString& AValue) const {
  // Joining happens inside the try as well, because CreateUri also parses. Text that cannot be
  // parsed is returned as it was written, so one bad reference does not stop the import. A file
  // reference becomes a local path.
  try {
    const TdxUri uri = TdxUri::Parse(CreateUri(ABaseUri, AValue));
    if (!uri.IsAbsolute()) return AValue;
    return uri.IsFile() ? uri.LocalPath() : uri.Normalized();
  } catch (const EPlatformException&) {
    return AValue;
  }
}

// The waiting paragraph has to end before CopyProperties runs. In the other order the position's
// new formatting would land on the paragraph being ended instead of the one that follows it.
void TdxTagBase::ParagraphFunctionalProcess() {
  FImporter->ProcessIsEmptyLine();
  ProcessIsEmptyParagraph();
  CopyProperties();
}

void TdxTagBase::ProcessIsEmptyParagraph() {
  if (!ShouldAddParagraph()) return;
  TdxPieceTable* pieceTable = FImporter->GetPieceTable();
  TdxHtmlInputPosition& position = FImporter->Position();
  if (GetDocumentModel()->GetDocumentCapabilities()->ParagraphsAllowed()) {
    // The run before the last one is the end of what was read so far. It has to be formatted
    // before AppendParagraph, because afterwards the same index names a different run.
    ApplyCharacterProperties(pieceTable->GetRuns()->GetCount() - 2);
    // The position is moved one place on only for the call and moved back after it. The two pairs
    // of lines belong together: losing one would leave the later text and paragraph properties one
    // place off.
    position.SetLogPosition(position.LogPosition() + 1);
    position.SetParagraphIndex(position.ParagraphIndex() + 1);
    FImporter->AppendParagraph();
    position.SetLogPosition(position.LogPosition() - 1);
    position.SetParagraphIndex(position.ParagraphIndex() - 1);
  } else {
    // A document that allows no paragraphs gets a blank instead, so the words on both sides do not
    // run together.
    FImporter->AppendText(u" ");
  }
  // The flag keeps nested blocks from piling up empty paragraphs: when two block tags close in a
  // row, the second finds the paragraph empty and adds nothing.
  FImporter->SetIsEmptyParagraph(true);
  FImporter->SetIsEmptyListItem(false);
}

void TdxTagBase::ApplyCharacterProperties(int32_t ARunIndex) {
  TdxPieceTable* pieceTable = FImporter->GetPieceTable();
  // Callers pass the run count minus 2, which is negative while there are fewer than two runs.
  if (ARunIndex < 0 || ARunIndex >= pieceTable->GetRuns()->GetCount()) return;
  pieceTable->GetRuns()->GetItem(ARunIndex)->GetCharacterProperties()->CopyFrom(*FCharacterFormatting);
}

void TdxTagBase::CopyProperties() {
  TdxPieceTable* pieceTable = FImporter->GetPieceTable();
  const TdxHtmlInputPosition& position = FImporter->Position();
  // The last paragraph of the piece table closes the document, so the one being read is the one
  // before it. With a single paragraph the index is -1 and there is nothing to format.
  const int32_t paragraphIndex = pieceTable->GetParagraphs()->GetCount() - 2;
  if (paragraphIndex < 0) return;
  auto* paragraph = static_cast<TdxParagraph*>(pieceTable->GetParagraphs()->GetItem(paragraphIndex));
  // The additional indent goes into a clone. With a left indent of 100 and 50 more, the paragraph
  // gets 150 while the position keeps 100, so the next paragraph does not start from 150.
  auto formatting = position.ParagraphFormatting().Clone();
  if (position.AdditionalIndent() != 0) {
    formatting->SetLeftIndent(formatting->Info().GetLeftIndent() + position.AdditionalIndent());
    formatting->SetRightIndent(formatting->Info().GetRightIndent() + position.AdditionalIndent());
  }
  paragraph->GetParagraphProperties()->CopyFrom(*formatting);
  const int32_t runIndex = pieceTable->GetRuns()->GetCount() - 2;
  if (runIndex >= 0)
    pieceTable->GetRuns()->GetItem(runIndex)->GetCharacterProperties()->CopyFrom(position.CharacterFormatting());
  // Without tabs in the position, the paragraph's own tabs are left alone instead of being
  // cleared.
  if (position.ParagraphTabs().GetCount() > 0) paragraph->SetOwnTabs(position.ParagraphTabs());
}

// Puts back the spacing and indents saved when the innermost open tag was opened, which undoes the
// margins set since then. Other paragraph formatting, such as the alignment, stays as the tag set
// it.
void TdxTagBase::IgnoredMarginPropertiesFromBlockTags() {
  const auto& stack = FImporter->TagsStack();
  if (stack.empty()) return;
  const TdxParagraphFormattingBase& saved = stack.back()->OldPosition().ParagraphFormatting();
  TdxParagraphFormattingBase& current = FImporter->Position().ParagraphFormatting();
  current.SetSpacingAfter(saved.Info().GetSpacingAfter());
  current.SetSpacingBefore(saved.Info().GetSpacingBefore());
  current.SetFirstLineIndent(saved.Info().GetFirstLineIndent());
  current.SetLeftIndent(saved.Info().GetLeftIndent());
  current.SetRightIndent(saved.Info().GetRightIndent());
}

// ---- colours ----

std::optional<uint8_t> TdxTagBase::GetColor(std::u16string_view AText, size_t AStart) {
  // Both digits must lie inside the text. Too short a text gives no value, just as a character
  // that is not a hexadecimal digit does.
  if (AStart + 2 > AText.size()) return std::nullopt;
  int32_t value = 0;
  for (size_t i = AStart; i < AStart + 2; ++i) {
    const char16_t ch = AText[i];
    int32_t digit;
    if (ch >= u'0' && ch <= u'9') digit = ch - u'0';
    else if (ch >= u'a' && ch <= u'f') digit = ch - u'a' + 10;
    else if (ch >= u'A' && ch <= u'F') digit = ch - u'A' + 10;
    else return std::nullopt;
    // "2b" gives 2 * 16 + 11 = 43. Two digits reach 255 at most, so the cast to a byte loses
    // nothing.
    value = value * 16 + digit;
  }
  return static_cast<uint8_t>(value);
}

TdxAlphaColor TdxTagBase::GetColorByRgb(std::u16string_view AText) {
  if (AText.size() != 6) return TdxAlphaColors::Empty;
  const auto red = GetColor(AText, 0);
  const auto green = GetColor(AText, 2);
  const auto blue = GetColor(AText, 4);
  if (!red || !green || !blue) return TdxAlphaColors::Empty;
  // The top byte makes the colour opaque: "1a2b3c" gives 0xFF1A2B3C. Even black is 0xFF000000 and
  // not zero, so a caller that tests the colour as a condition accepts it.
  return 0xFF000000u | (uint32_t(*red) << 16) | (uint32_t(*green) << 8) | *blue;
}

TdxAlphaColor TdxTagBase::GetColorByName(std::u16string_view AText) {
  return TdxMarkupLanguageColorParser::GetColorByName(AText);
}

// Expects the text after "rgb(". A number is taken only at a comma or the closing bracket, so "10,
// 20, 30)" gives three, while a missing bracket leaves two and the result is Empty.
TdxAlphaColor TdxTagBase::ParseRGB(std::u16string_view AText) {
  std::vector<int32_t> numbers;
  std::string collected;
  for (const char16_t ch : AText) {
    if (ch == u',' || ch == u')') {
      int32_t value = 0;
      const auto [end, error] = std::from_chars(collected.data(), collected.data() + collected.size(), value);
      // The whole piece has to be a number. "50%" stops before its end and is not added, which
      // leaves too few numbers for a colour.
      if (!collected.empty() && error == std::errc() && end == collected.data() + collected.size())
        numbers.push_back(value);
      collected.clear();
    } else if (!TdxCharacter::IsWhiteSpace(ch)) {
      // A character outside ASCII becomes a question mark, so the piece fails as a number instead
      // of being narrowed into some digit.
      collected.push_back(ch < 0x80 ? static_cast<char>(ch) : '?');
    }
  }
  if (numbers.size() != 3) return TdxAlphaColors::Empty;
  const auto channel = [](int32_t AValue) { return static_cast<uint32_t>(AValue) & 0xFF; };
  return 0xFF000000u | (channel(numbers[0]) << 16) | (channel(numbers[1]) << 8) | channel(numbers[2]);
}

TdxAlphaColor TdxTagBase::GetColorValue(std::u16string_view AText) {
  if (AText.starts_with(u"#")) {
    const std::u16string_view digits = AText.substr(1);
    if (digits.size() == 6) return GetColorByRgb(digits);
    if (digits.size() == 3) {
      // The short form repeats each digit: "#f80" becomes "ff8800".
      const TdxString doubled{digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
      return GetColorByRgb(doubled);
    }
    return GetColorByName(AText);
  }
  // Six hexadecimal digits also count without the hash sign. A colour name of six letters, such as
  // "orange", fails at its first letter that is no such digit and goes on to the lookup by name.
  if (AText.size() == 6)
    if (const TdxAlphaColor color = GetColorByRgb(AText)) return color;
  if (Lower(AText.substr(0, std::min<size_t>(4, AText.size()))) == u"rgb(")
    if (const TdxAlphaColor color = ParseRGB(AText.substr(4))) return color;
  return GetColorByName(AText);
}

// ---- widths and borders ----

TdxWidthUnitInfo TdxTagBase::ImportBorderWidthCore(const IdxDocumentModelUnitConverter& AConverter,
                                                   std::u16string_view AText) {
  // The three CSS names stand for fixed pixel widths and take the same conversion as a written
  // width.
  if (AText == u"thin") return ConvertPixelsValueToWidthUnitInfo(AConverter, u"2px");
  if (AText == u"medium") return ConvertPixelsValueToWidthUnitInfo(AConverter, u"4px");
  if (AText == u"thick") return ConvertPixelsValueToWidthUnitInfo(AConverter, u"6px");
  return ConvertPixelsValueToWidthUnitInfo(AConverter, AText);
}

TdxWidthUnitInfo TdxTagBase::ConvertPixelsValueToWidthUnitInfo(const IdxDocumentModelUnitConverter& AConverter,
                                                               std::u16string_view AText) {
  // A bare number counts as pixels, so "3" is read as "3px". Text with a sign, point or unit is
  // left as written.
  const bool plainInteger =
      !AText.empty() && std::all_of(AText.begin(), AText.end(), [](char16_t ACh) { return ACh >= u'0' && ACh <= u'9'; });
  const TdxString text = plainInteger ? TdxString(AText) + u"px" : TdxString(AText);
  try {
    if (!TdxStringValueParser::TryParse(text).IsValidNumber()) return {};
    const std::unique_ptr<TdxUnit> unit = TdxStringUnitValueParser::GetUnit(text, -3.0e38f, 3.0e38f);
    const TdxUnitType type = unit->Type();
    if (type == TdxUnitType::Percentage || type == TdxUnitType::Em || type == TdxUnitType::Ex) {
      // Percentages are kept in fiftieths: 40% gives 40 * 50 = 2000. A negative amount becomes 0,
      // and the product is made in 64 bits so that it cannot overflow before ClampLength limits
      // it.
      const int32_t amount = std::max(0, TdxRounding::Round<int32_t>(unit->Value()));
      return TdxWidthUnitInfo(TdxWidthUnitType::FiftiethsOfPercent,
                              TdxWidthUnitInfo::ClampLength(int64_t{amount} * 50));
    }
    // Absolute units go through points, and the rounding to whole model units comes last, so no
    // fraction is lost on the way.
    const double points = TUnitConverter::ToPoints(*unit, CreateEmptyUnitConversionParameters());
    const int32_t modelUnits = TdxRounding::Round<int32_t>(AConverter.PointsToModelUnitsF(static_cast<float>(points)));
    return TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, TdxWidthUnitInfo::ClampLength(modelUnits));
  } catch (const EPlatformException&) {
    // A unit or number the parser rejects gives the same default width as text that is no number.
    return {};
  }
}

TdxAlphaColor TdxTagBase::ImportColor(const IdxDocumentModelUnitConverter&, std::u16string_view AText) {
  return TdxMarkupLanguageColorParser::ParseColor(AText);
}

void TdxTagBase::ImportBorderLineStyle(const IdxDocumentModelUnitConverter&, std::u16string_view AText,
                                       TdxHtmlBorderProperty& ABorder) {
  // ThreeDEmboss serves as the sign for "not found": it has no row in the name table, so it can
  // only come back as the default. An unknown style thus leaves the border as it was. Giving
  // ThreeDEmboss a name in the table would break this test.
  const TdxBorderLineStyle style = TdxBorderLineStyleTable::GetEnumValue(AText, TdxBorderLineStyle::ThreeDEmboss);
  if (style != TdxBorderLineStyle::ThreeDEmboss) ABorder.SetLineStyle(style);
}

// The pieces are views into AText, so the text must outlive the result. Blanks in a row and at
// either end give no pieces: " 1px  2px" gives two.
std::vector<std::u16string_view> SplitAtBlanks(std::u16string_view AText) {
  std::vector<std::u16string_view> result;
  size_t start = 0;
  while (start <= AText.size()) {
    // Without another blank, find returns npos, which is cut to the text's size. The next start is
    // then one past the end and finishes the loop.
    const size_t end = std::min(AText.find(u' ', start), AText.size());
    if (end > start) result.push_back(AText.substr(start, end - start));
    start = end + 1;
  }
  return result;
}

// The whole text has to be an integer: "-3" is read, while "12px", "+5", " 5", an empty text and a
// number too large for 64 bits give no value.
std::optional<int64_t> ParseHtmlInteger(std::u16string_view AText) {
  std::string digits;
  for (const char16_t ch : AText) {
    // Characters outside ASCII are refused before the narrowing cast, which could otherwise turn
    // one into a digit.
    if (ch >= 0x80) return std::nullopt;
    digits.push_back(static_cast<char>(ch));
  }
  int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

namespace {

// One to four values in CSS order: all; vertical, horizontal; top, horizontal, bottom; top, right, bottom, left.
template <class TApply>
void DistributeSides(std::u16string_view AText, TdxHtmlBordersProperties& ABorders, TApply AApply) {
  const std::vector<std::u16string_view> values = SplitAtBlanks(AText);
  // No value, or more than four, leaves the borders untouched.
  if (values.empty() || values.size() > 4) return;
  const size_t n = values.size();
  const std::u16string_view top = values[0];
  // A missing side takes the value of its counterpart. "1px 2px 3px" gives top 1, right 2 and
  // bottom 3, and left follows right with 2.
  const std::u16string_view right = n > 1 ? values[1] : top;
  const std::u16string_view bottom = n > 2 ? values[2] : top;
  const std::u16string_view left = n > 3 ? values[3] : right;
  AApply(ABorders.TopBorder(), top);
  AApply(ABorders.RightBorder(), right);
  AApply(ABorders.BottomBorder(), bottom);
  AApply(ABorders.LeftBorder(), left);
}

}  // namespace

void TdxTagBase::ImportBordersLineStyles(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                         TdxHtmlBordersProperties& ABorders) {
  DistributeSides(AText, ABorders, [&AConverter](TdxHtmlBorderProperty& ABorder, std::u16string_view AValue) {
    ImportBorderLineStyle(AConverter, AValue, ABorder);
  });
}

void TdxTagBase::ImportBordersColors(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                     TdxHtmlBordersProperties& ABorders) {
  const std::vector<std::u16string_view> values = SplitAtBlanks(AText);
  const auto apply = [&AConverter](TdxHtmlBorderProperty& ABorder, std::u16string_view AValue) {
    // A colour of zero leaves the border's colour as it was.
    if (const TdxAlphaColor color = ImportColor(AConverter, AValue)) ABorder.SetColor(color);
  };
  if (values.size() == 1) {
    for (TdxHtmlBorderProperty* border : {&ABorders.TopBorder(), &ABorders.RightBorder(), &ABorders.BottomBorder(),
                                          &ABorders.LeftBorder()})
      apply(*border, AText);
    return;
  }
  DistributeSides(AText, ABorders, apply);
}

void TdxTagBase::ImportBordersWidths(const IdxDocumentModelUnitConverter& AConverter, std::u16string_view AText,
                                     TdxHtmlBordersProperties& ABorders) {
  DistributeSides(AText, ABorders, [&AConverter](TdxHtmlBorderProperty& ABorder, std::u16string_view AValue) {
    const TdxWidthUnitInfo width = ImportBorderWidthCore(AConverter, AValue);
    // A border needs an absolute width. A percentage arrives in fiftieths and is dropped, so the
    // border keeps its former width.
    if (width.GetType() == TdxWidthUnitType::ModelUnits) ABorder.SetWidth(width.GetValue());
  });
}

// ---- alignments and media ----

namespace {

// The value named AText in any letter case; AValue stays as it was for an unknown name.
template <class T, size_t N>
bool ReadNamedValue(const std::array<std::pair<std::u16string_view, T>, N>& ANames, std::u16string_view AText,
                    T& AValue) {
  // Only the text is lowered, so the names in the arrays must be in lower case to match.
  const TdxString text = Lower(AText);
  for (const auto& [name, value] : ANames)
    if (name == text) {
      AValue = value;
      return true;
    }
  return false;
}

}  // namespace

// False means an unknown name with AAlignment unchanged, so a caller can keep its earlier
// alignment without testing the text first.
bool TdxTagBase::ReadParagraphAlignment(std::u16string_view AText, TzaDiveDizuParagraphAlignment& AAlignment) {
  using A = TzaDiveDizuParagraphAlignment;
  static constexpr std::array<std::pair<std::u16string_view, A>, 4> names{
      {{u"left", A::Left}, {u"right", A::Right}, {u"center", A::Center}, {u"justify", A::Justify}}};
  return ReadNamedValue(names, AText, AAlignment);
}

TdxVerticalAlignment TdxTagBase::ReadVerticalAlignment(std::u16string_view AText) {
  const TdxString text = Lower(AText);
  if (text == u"middle") return TdxVerticalAlignment::Center;
  if (text == u"bottom") return TdxVerticalAlignment::Bottom;
  // Any other text, "top" and "baseline" among them, gives the top alignment. Unlike the
  // horizontal readers, this one does not report an unknown name.
  return TdxVerticalAlignment::Top;
}

bool TdxTagBase::ImportAlignment(std::u16string_view AText, TzaDiveDizuTableRowAlignment& AAlignment) {
  using A = TzaDiveDizuTableRowAlignment;
  // "justify" has its counterpart for table rows in Distribute.
  static constexpr std::array<std::pair<std::u16string_view, A>, 4> names{
      {{u"left", A::Left}, {u"right", A::Right}, {u"center", A::Center}, {u"justify", A::Distribute}}};
  return ReadNamedValue(names, AText, AAlignment);
}

std::vector<TdxString> TdxTagBase::ParseMediaAttribute(std::u16string_view AText) {
  std::vector<TdxString> result;
  TdxString part;
  for (size_t i = 0; i <= AText.size(); ++i) {
    // The end of the text acts as a last comma, so the final part is added as well. "screen,
    // print" gives two names, and empty parts between commas give none.
    if (i == AText.size() || AText[i] == u',') {
      if (!part.empty()) result.push_back(std::move(part));
      // The part was moved from and has no defined content then, so it is cleared before the next
      // letters go in.
      part.clear();
    } else if (TdxCharacter::IsLetter(AText[i])) {
      // Only letters are kept, so blanks around a name need no trimming.
      part.push_back(AText[i]);
    }
  }
  return result;
}

// Compares addresses, not names, because several tags of the same name can be open. The search
// starts with the tag opened last, and a tag that is not on the stack gives -1.
int32_t StackIndexOf(const TdxTagBase& ATag) {
  const auto& stack = ATag.Importer().TagsStack();
  for (int32_t i = static_cast<int32_t>(stack.size()) - 1; i >= 0; --i)
    if (stack[i]->Tag() == &ATag) return i;
  return -1;
}

// ---- namespace tags ----

namespace {

std::map<TdxString, TdxNamespaceTagInfos>& NamespaceTagTables() {
  // The map is made at the first call, so tables can be registered while other static objects are
  // still being set up, in whatever order that happens.
  static std::map<TdxString, TdxNamespaceTagInfos> tables;
  return tables;
}

}  // namespace

void TdxNamespaceTag::PopulateNamespaceTranslatorTable(const TdxString& ANamespace, TdxNamespaceTagInfos AInfos) {
  // The key is what a document's namespace prefix stands for, not the prefix. Registering a
  // namespace again replaces its whole table.
  NamespaceTagTables()[ANamespace] = std::move(AInfos);
}

bool TdxNamespaceTag::FindNamespaceTagInfo(TdxCustomHtmlImporter& AImporter, std::u16string_view AText,
                                           TdxNamespaceTagInfo& AInfo) {
  // The brackets and blanks around the name go first: "<o:p>" becomes "o:p".
  const auto isTrimmed = [](char16_t ACh) { return ACh == u'<' || ACh == u'>' || ACh == u' '; };
  while (!AText.empty() && isTrimmed(AText.front())) AText.remove_prefix(1);
  while (!AText.empty() && isTrimmed(AText.back())) AText.remove_suffix(1);
  const size_t colon = AText.find(u':');
  if (colon == std::u16string_view::npos) return false;
  const auto& namespaces = AImporter.HtmlNamespaces();
  // The lookup takes two steps: the document's own declarations turn the prefix into a namespace,
  // and that namespace selects the tag table. Prefix and name are searched in upper case, so the
  // keys of both maps must be in upper case too. At a failed step the result is false and AInfo
  // keeps its value.
  const auto uri = namespaces.find(InvariantUpperCase(AText.substr(0, colon)));
  if (uri == namespaces.end()) return false;
  const auto& tables = NamespaceTagTables();
  const auto table = tables.find(uri->second);
  if (table == tables.end()) return false;
  const auto info = table->second.find(InvariantUpperCase(AText.substr(colon + 1)));
  if (info == table->second.end()) return false;
  AInfo = info->second;
  return true;
}

bool TdxNamespaceTag::NamespaceContains(TdxCustomHtmlImporter& AImporter, std::u16string_view AText) {
  TdxNamespaceTagInfo info;
  return FindNamespaceTagInfo(AImporter, AText, info);
}

std::unique_ptr<TdxTagBase> TdxNamespaceTag::Create(TdxCustomHtmlImporter* AImporter) {
  // The cast is not checked, so the importer's current element must be a tag here.
  auto* tag = static_cast<TdxTag*>(AImporter->Element());
  TdxNamespaceTagInfo info;
  if (FindNamespaceTagInfo(*AImporter, tag->RawText(), info) && info.Create) {
    // The ID has to be set before the tag is made, because the base constructor copies it from the
    // element.
    tag->SetNameID(info.ID);
    return info.Create(AImporter);
  }
  // An unregistered name, or an entry without a creator, still yields a tag object. With the ID
  // Unknown its attributes are not looked up.
  tag->SetNameID(TdxHtmlTagNameID::Unknown);
  return std::make_unique<TdxPlainTag>(AImporter);
}
