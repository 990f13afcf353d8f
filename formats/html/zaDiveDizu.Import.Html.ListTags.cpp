/*
 * Turns list and list item elements into numbering lists of the document model. An opening list
 * tag moves the position one level deeper, creates a default list if none is open, and writes its
 * format, font and start to that level of the model's last abstract list. Each item then attaches
 * its paragraph to the last numbering list, or first inserts a new one when its settings differ
 * and the last is already in use. The handlers share the position's level index and list level
 * properties, and rely on the current list being the last in the model, so inserting a list
 * changes what later items join.
 */
#include "formats/html/zaDiveDizu.Import.Html.ListTags.h"

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"

#include <array>

namespace {

using F = TzaDiveDizuNumberingFormat;
using O = TzaDiveDizuUsedParagraphFormattingOption;

// The bullet of each nesting level, in turn.
constexpr std::array<std::u16string_view, 3> BulletCycle{u"disc", u"circle", u"square"};
constexpr char16_t SymbolFontName[] = u"Symbol";
// Stands in for numbering when an item is read with no list open; see
// TdxLevelTag::OpenTagProcessCore.
constexpr char16_t ItemOutsideListText[] = u"\u2022  ";

TdxDocumentModel& ModelOf(const TdxTagBase& ATag) { return *ATag.GetDocumentModel(); }

int32_t DefaultTabWidth(const TdxTagBase& ATag) {
  return ModelOf(ATag).DocumentProperties().GetDefaultTabWidth();
}

bool IsListTag(TdxHtmlTagNameID AID) {
  return AID == TdxHtmlTagNameID::NumberingList || AID == TdxHtmlTagNameID::BulletList;
}

// Closes the item at the top of the stack unless a list stands above it.
void CloseUnclosedItem(TdxCustomHtmlImporter& AImporter) {
  const auto& stack = AImporter.TagsStack();
  for (int32_t i = static_cast<int32_t>(stack.size()) - 1; i >= 0; --i) {
    const TdxHtmlTagNameID name = stack[i]->Tag()->Name();
    // A list met before any item means that the items further down hold this list and must stay
    // open. In a list nested in an item, the first inner item therefore does not close the outer
    // one.
    if (IsListTag(name)) return;
    if (name == TdxHtmlTagNameID::LI) {
      AImporter.CloseUnClosedTag(*stack[i]->Tag(), i);
      return;
    }
  }
}

// "0" and "7" are accepted; "-3", text that is not a number and values above INT32_MAX give
// nothing, and the callers then leave the start as it was.
std::optional<int32_t> NonNegativeInteger(const TdxString& AValue) {
  const std::optional<int64_t> value = ParseHtmlInteger(AValue);
  if (!value || *value < 0 || *value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*value);
}

// The properties without the bullet font.
void ResetBulletFontName(TdxHtmlListLevelProperties& AProperties) {
  // Copies over only the values that are set, so an unset start or format stays unset and does not
  // turn into an explicit default.
  TdxHtmlListLevelProperties result;
  if (AProperties.UseStart()) result.SetStart(AProperties.Start());
  if (AProperties.UseFormat()) result.SetFormat(AProperties.Format());
  if (AProperties.UseLevelPositionIsOutside()) result.SetLevelPositionIsOutside(AProperties.LevelPositionIsOutside());
  AProperties.CopyFrom(result);
}

template <class TProperties, class TBody>
void InInit(TProperties& AProperties, TBody&& ABody) {
  // The changes in the body are grouped between BeginInit and EndInit, with EndInit handed over as
  // the final step.
  AProperties.BeginInit();
  TryFinally(ABody, [&] { AProperties.EndInit(); });
}

void SetLevelFontName(TdxListLevel& ALevel, const TdxString& AName) {
  TdxCharacterProperties& characters = ALevel.GetCharacterProperties();
  InInit(characters, [&] { characters.SetFontName(AName); });
}

// The position's bullet font, format and start on the level, each only where set.
void ApplyToLevel(const TdxHtmlListLevelProperties& AProperties, TdxListLevel& ALevel) {
  TdxCharacterProperties& characters = ALevel.GetCharacterProperties();
  TdxListLevelProperties& values = ALevel.GetListLevelProperties();
  // Both property sets are opened together because the font belongs to the character properties,
  // while format and start belong to the level's own.
  InInit(characters, [&] {
    InInit(values, [&] { AProperties.ApplyPropertiesToListLevel(ALevel); });
  });
}

// New lists go to the end, so the last one is the list being read. There must be at least one
// list, and AIndex must be one of its levels; a level of another type makes the cast throw
// std::bad_cast.
TdxListLevel& LastListLevel(TdxDocumentModel& AModel, int32_t AIndex) {
  TdxAbstractNumberingList& list = *AModel.GetAbstractNumberingLists().Last();
  return dynamic_cast<TdxListLevel&>(list.GetLevels().GetItem(AIndex));
}

// Takes ownership of the level and puts it in place of the old one, so references from
// LastListLevel to that index should not be kept across this call.
void ReplaceLastListLevel(TdxDocumentModel& AModel, int32_t AIndex, std::unique_ptr<TdxListLevel> ALevel) {
  AModel.GetAbstractNumberingLists().Last()->SetLevel(AIndex, std::move(ALevel));
}

// A new default list (and its numbering list) at the end of the document's lists.
void InsertDefaultList(const TdxTagBase& ATag, bool ABullet) {
  TdxDocumentModel& model = ModelOf(ATag);
  if (ABullet) TdxDefaultNumberingListHelper::InsertDefaultBulletNumberingList(model, model.UnitConverter(), DefaultTabWidth(ATag));
  else TdxDefaultNumberingListHelper::InsertDefaultSimpleNumberingList(model, model.UnitConverter(), DefaultTabWidth(ATag));
}

// The bullet the level's font shows as one.
TdxString DotCharacter(const TdxListLevel& ALevel) {
  // The name is compared in upper case, so any spelling of the font matches. Symbol and all fonts
  // not named here get the middle dot.
  const TdxString font = InvariantUpperCase(ALevel.GetCharacterProperties().GetFontName());
  if (font == u"COURIER NEW") return u"o";
  if (font == u"WINGDINGS") return u"\u00A7";
  return u"\u00B7";
}

// The level's text as its format and font show it: the bullet its font draws, or the
// number of its nesting level.
void SetLevelDisplayFormat(TdxListLevel& ALevel, const TdxHtmlListLevelProperties& AProperties, int32_t ALevelIndex) {
  if (AProperties.Format() == F::Bullet) {
    SetLevelFontName(ALevel, AProperties.BulletFontName());
    // DotCharacter reads the font back from the level, so the font has to be set before this call.
    TdxDefaultNumberingListHelper::SetDisplayFormatString(ALevel, DotCharacter(ALevel));
    return;
  }
  // Level 0 gets "%0:s." and level 2 gets "%2:s.". The index is written as a single character, so
  // it has to lie between 0 and 9.
  TdxDefaultNumberingListHelper::SetDisplayFormatString(
      ALevel, u"%" + TdxString(1, static_cast<char16_t>(u'0' + ALevelIndex)) + u":s.");
}

}  // namespace

// ---- lists ----

void TdxNumberingListTagBase::SetBulletNumberingFormat(const TdxString& AValue,
                                                       TdxHtmlListLevelProperties& AProperties) {
  // Each bullet is stored as a font, from which DotCharacter later picks the character: "circle"
  // sets Courier New, which gives "o". An unknown word changes neither format nor font.
  static constexpr std::array<std::pair<std::u16string_view, std::u16string_view>, 3> fonts{
      {{u"disc", u"Symbol"}, {u"circle", u"Courier New"}, {u"square", u"Wingdings"}}};
  const TdxString value = TdxCharacter::LowerCase(AValue, InvariantLanguage);
  for (const auto& [name, font] : fonts)
    if (value == name) {
      AProperties.SetFormat(F::Bullet);
      AProperties.SetBulletFontName(TdxString(font));
    }
}

// Letter case matters here, as "a" and "A" are different formats, so the value is not lowered
// first. Anything but a single character is ignored, which lets TdxLevelTag::SetType pass words
// such as "disc" through as well.
void TdxNumberingListTagBase::SetNumberigFormat(const TdxString& AValue, TdxHtmlListLevelProperties& AProperties) {
  static constexpr std::array<std::pair<char16_t, F>, 5> formats{{{u'1', F::Decimal},
                                                                  {u'A', F::UpperLetter},
                                                                  {u'I', F::UpperRoman},
                                                                  {u'a', F::LowerLetter},
                                                                  {u'i', F::LowerRoman}}};
  if (AValue.size() != 1) return;
  for (const auto& [letter, format] : formats)
    if (AValue[0] == letter) AProperties.SetFormat(format);
}

// The end of a list also ends its last item if that was left open. An opening list leaves the item
// alone, because it may be nested inside it.
void TdxNumberingListTagBase::DeleteOldOpenTag() {
  if (GetTag()->GetElementType() != TdxHtmlElementType::OpenTag) CloseUnclosedItem(Importer());
}

TdxParagraphFormattingOptions TdxNumberingListTagBase::ApplyCssProperties() {
  if (!TdxDocumentFormatsHelper::ShouldInsertNumbering(ModelOf(*this))) return {};
  const TdxParagraphFormattingOptions result = TdxTagBase::ApplyCssProperties();
  // Comes after the base call, so the tab is added to the left indent that the CSS has left. Where
  // numbering is not allowed, the list's CSS is not applied either.
  if (TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(ModelOf(*this))) ApplyLeftIndent();
  return result;
}

// Adds to the indent instead of setting it, so nested lists step inwards: with a tab of 720, a
// left indent of 720 becomes 1440, with a hanging first line of 360.
void TdxNumberingListTagBase::ApplyLeftIndent() {
  TdxParagraphFormattingBase& paragraph = Importer().Position().ParagraphFormatting();
  const int32_t tab = DefaultTabWidth(*this);
  paragraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
  paragraph.SetFirstLineIndent(tab / 2);
  paragraph.SetLeftIndent(paragraph.Info().GetLeftIndent() + tab);
}

void TdxNumberingListTagBase::FunctionalTagProcess() {
  TdxCustomHtmlImporter& importer = Importer();
  const TdxParagraph& paragraph =
      *static_cast<TdxParagraph*>(importer.GetPieceTable()->GetParagraphs()->GetItem(importer.Position().ParagraphIndex()));
  // A paragraph that is in a list counts as filled even without text; the flag has to change
  // before the paragraph step below runs.
  if (paragraph.IsInList()) importer.SetIsEmptyParagraph(false);
  ParagraphFunctionalProcess();
}

void TdxNumberingListTagBase::OpenTagProcessCore() {
  TdxDocumentModel& model = ModelOf(*this);
  if (!TdxDocumentFormatsHelper::ShouldInsertNumbering(model)) return;
  TdxHtmlInputPosition& position = Importer().Position();
  // A negative index means that no list is open. A nested list creates nothing and uses the next
  // level of the same abstract list.
  if (position.LevelIndex() < 0) CreateNewAbstractNumberingList();
  // From -1 the outermost list goes to level 0, and one nested in it to level 1. Without
  // multilevel numbering, each list stays at level 0.
  position.SetLevelIndex(TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(model) ? position.LevelIndex() + 1
                                                                                           : 0);
  const int32_t index = position.LevelIndex();
  // The changes are made on a copy, which then replaces the level in the model as a whole.
  std::unique_ptr<TdxListLevel> level = TdxListLevel::Clone(&LastListLevel(model, index));
  ApplyToLevel(position.ListLevelProperties(), *level);
  // Items read before share the level: its text follows the format and font set here, as an
  // item sets it, even when no item of this list comes.
  SetLevelDisplayFormat(*level, position.ListLevelProperties(), index);
  ReplaceLastListLevel(model, index, std::move(level));
}

void TdxNumberingListTagBase::CreateNewBulletAbstractNumberingList() { InsertDefaultList(*this, true); }

void TdxNumberingListTagBase::CreateNewSimpleAbstractNumberingList() { InsertDefaultList(*this, false); }

// ---- ol ----

TdxNumberingListTag::TdxNumberingListTag(TdxCustomHtmlImporter* AImporter)
    : TdxNumberingListTagBase(AImporter),
      FListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()),
      FOldListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()) {}

const TdxAttributeKeywordTranslatorTable& TdxNumberingListTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"TYPE", &MemberAttributeKeyword<TdxNumberingListTag, &TdxNumberingListTag::SetType>},
      {u"START", &MemberAttributeKeyword<TdxNumberingListTag, &TdxNumberingListTag::SetStart>},
  });
  return table;
}

// A start that cannot be read leaves the property unset, so the level keeps the start it already
// has.
void TdxNumberingListTag::SetStart(const TdxString& AValue) {
  if (const std::optional<int32_t> start = NonNegativeInteger(AValue)) FListLevelProperties->SetStart(*start);
}

void TdxNumberingListTag::ApplyProperties() {
  // Nothing of an outer list reaches this one.
  TdxHtmlListLevelProperties& position = Importer().Position().ListLevelProperties();
  // Saved before it is cleared: BeforeDeleteTagFromStack gives these values back, so that later
  // items of an outer list find their own format and start again.
  FOldListLevelProperties->CopyFrom(position);
  position.CopyFrom(TdxHtmlListLevelProperties());
  TdxNumberingListTagBase::ApplyProperties();
}

void TdxNumberingListTag::ApplyTagProperties() {
  if (!TdxDocumentFormatsHelper::ShouldInsertNumbering(ModelOf(*this))) return;
  // Numbered even at a level of a bulleted list it is nested in.
  if (!FListLevelProperties->UseFormat()) FListLevelProperties->SetFormat(F::Decimal);
  TdxHtmlListLevelProperties& position = Importer().Position().ListLevelProperties();
  position.CopyFrom(*FListLevelProperties->MergeWith(position));
}

// The saved values are taken from the tag on the stack, not from this object, because the opening
// tag at that index is the one that stored them. An index outside the stack or a tag of another
// kind restores nothing.
void TdxNumberingListTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  const auto& stack = Importer().TagsStack();
  if (AIndex >= 0 && AIndex < static_cast<int32_t>(stack.size()))
    if (const auto* list = dynamic_cast<const TdxNumberingListTag*>(stack[AIndex]->Tag()))
      Importer().Position().ListLevelProperties().CopyFrom(*list->FOldListLevelProperties);
  TdxNumberingListTagBase::BeforeDeleteTagFromStack(AIndex);
}

// ---- ul ----

TdxBulletListTag::TdxBulletListTag(TdxCustomHtmlImporter* AImporter)
    : TdxNumberingListTagBase(AImporter), FListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()) {}

const TdxAttributeKeywordTranslatorTable& TdxBulletListTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"TYPE", &MemberAttributeKeyword<TdxBulletListTag, &TdxBulletListTag::SetType>},
  });
  return table;
}

void TdxBulletListTag::ApplyTagProperties() {
  TdxDocumentModel& model = ModelOf(*this);
  // Where bullets are to be replaced by numbers, any bullet chosen before is overridden, and the
  // font becomes the document's default one so that no symbol font is left on the level.
  if (TdxDocumentFormatsHelper::NeedReplaceBulletedLevelsToDecimal(model)) {
    FListLevelProperties->SetBulletFontName(model.GetDefaultCharacterProperties()->GetFontName());
    FListLevelProperties->SetFormat(F::Decimal);
  } else if (TdxDocumentFormatsHelper::ShouldInsertBulletedNumbering(model)) {
    // A format that is already Bullet keeps its font, so Wingdings set for "square" survives;
    // otherwise the list gets Symbol.
    if (FListLevelProperties->Format() != F::Bullet) {
      FListLevelProperties->SetBulletFontName(SymbolFontName);
      FListLevelProperties->SetFormat(F::Bullet);
    }
  } else {
    // With neither replacement nor bullets available, the level carries no number format.
    FListLevelProperties->SetFormat(F::None);
  }
  if (!TdxDocumentFormatsHelper::ShouldInsertNumbering(model)) return;
  TdxHtmlListLevelProperties& position = Importer().Position().ListLevelProperties();
  position.CopyFrom(*FListLevelProperties->MergeWith(position));
}

// ---- li ----

TdxLevelTag::TdxLevelTag(TdxCustomHtmlImporter* AImporter)
    : TdxTagBase(AImporter), FListLevelProperties(std::make_unique<TdxHtmlListLevelProperties>()) {}

const TdxAttributeKeywordTranslatorTable& TdxLevelTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"TYPE", &MemberAttributeKeyword<TdxLevelTag, &TdxLevelTag::SetType>},
      {u"VALUE", &MemberAttributeKeyword<TdxLevelTag, &TdxLevelTag::SetValue>},
  });
  return table;
}

// At most one of the two calls has an effect: the first knows only single characters such as "1"
// or "a", the second only the words disc, circle and square.
void TdxLevelTag::SetType(const TdxString& AValue) {
  TdxNumberingListTagBase::SetNumberigFormat(AValue, *FListLevelProperties);
  TdxNumberingListTagBase::SetBulletNumberingFormat(AValue, *FListLevelProperties);
}

// The item's number is kept as a start value. AttachParagraphToList compares it with the level and
// may begin a new list for it.
void TdxLevelTag::SetValue(const TdxString& AValue) {
  if (const std::optional<int32_t> start = NonNegativeInteger(AValue)) FListLevelProperties->SetStart(*start);
}

// The end tag of an item may be left out, so a new item first closes the one still open in the
// same list.
void TdxLevelTag::DeleteOldOpenTag() { CloseUnclosedItem(Importer()); }

// Gives an item of a bulleted list the bullet of its level before the base call reads the
// attributes, so the item's own type can still replace it. Levels 0, 1, 2 and 3 get disc, circle,
// square and disc again.
void TdxLevelTag::FindKeywordInAttributeTable() {
  TdxHtmlInputPosition& position = Importer().Position();
  if (GetTag()->GetElementType() == TdxHtmlElementType::OpenTag && position.LevelIndex() >= 0 &&
      position.ListLevelProperties().Format() == F::Bullet) {
    ResetBulletFontName(position.ListLevelProperties());
    TdxNumberingListTagBase::SetBulletNumberingFormat(TdxString(BulletCycle[position.LevelIndex() % 3]),
                                                      *FListLevelProperties);
  }
  TdxTagBase::FindKeywordInAttributeTable();
}

void TdxLevelTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = Importer().Position();
  position.ParagraphFormatting().SetSpacingBefore(DefaultSpacing);
  position.ParagraphFormatting().SetSpacingAfter(DefaultSpacing);
  // The item's settings are merged into the position because AttachParagraphToList and the display
  // text read them only from there.
  position.ListLevelProperties().CopyFrom(*position.ListLevelProperties().MergeWith(*FListLevelProperties));
}

TdxParagraphFormattingOptions TdxLevelTag::ApplyCssProperties() {
  if (!TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(ModelOf(*this))) return {};
  TdxHtmlInputPosition& position = Importer().Position();
  TdxParagraphFormattingBase& paragraph = position.ParagraphFormatting();
  // Read before the CSS is applied, since that may replace the left indent.
  const int32_t indent = paragraph.Info().GetLeftIndent();
  const TdxParagraphFormattingOptions result = TdxTagBase::ApplyCssProperties();
  // A CSS indent counts from the list's indent: 720 from the list and 300 from the item make 1020.
  // If the CSS sets no left indent, the list's own indent stands.
  if (position.LevelIndex() >= 0 && result.GetValue(O::UseLeftIndent)) {
    paragraph.SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::Hanging);
    paragraph.SetFirstLineIndent(DefaultTabWidth(*this) / 2);
    paragraph.SetLeftIndent(indent + paragraph.Info().GetLeftIndent());
  }
  return result;
}

void TdxLevelTag::FunctionalTagProcess() {
  TdxCustomHtmlImporter& importer = Importer();
  // An empty item still ends its paragraph.
  if (importer.IsEmptyListItem()) {
    // AttachParagraphToList raises this flag for each item it attaches; it is lowered here so that
    // it works for one paragraph only.
    importer.SetIsEmptyListItem(false);
    importer.SetIsEmptyParagraph(false);
  }
  ParagraphFunctionalProcess();
}

void TdxLevelTag::OpenTagProcessCore() {
  TdxDocumentModel& model = ModelOf(*this);
  if (!model.GetDocumentCapabilities()->ParagraphsAllowed() || !TdxDocumentFormatsHelper::ShouldInsertNumbering(model))
    return;
  // An item outside any list has no level to join, so its bullet is written as ordinary text.
  if (Importer().Position().LevelIndex() < 0) {
    Importer().AppendText(ItemOutsideListText);
    return;
  }
  try {
    AttachParagraphToList();
  } catch (const std::exception&) {
    // The item stays a plain paragraph.
  }
}

void TdxLevelTag::AttachParagraphToList() {
  TdxDocumentModel& model = ModelOf(*this);
  TdxHtmlInputPosition& position = Importer().Position();
  const TdxHtmlListLevelProperties& properties = position.ListLevelProperties();
  const int32_t index = position.LevelIndex();
  TdxListLevel& existing = LastListLevel(model, index);
  // The item's settings are tried on a copy, and the comparison below shows whether the item fits
  // the level as it stands.
  std::unique_ptr<TdxListLevel> level = TdxListLevel::Clone(&existing);
  TdxListLevelProperties& values = level->GetListLevelProperties();
  InInit(values, [&] {
    if (properties.UseFormat()) values.SetFormat(properties.Format());
    if (properties.UseStart()) values.SetStart(properties.Start());
  });
  if (level->Equals(existing)) {
    // The numbering matches, so the list goes on; just the display text and bullet font are set
    // again, directly on the shared level.
    SetDisplayFormatString(existing);
  } else {
    // Changing a list that paragraphs already use would change those paragraphs too, so a new
    // default list is added for this item. If a list started at 1 has items and the next has the
    // value 5, the start differs and a new list takes over with 5. An unused list is changed in
    // place.
    if (IsPreviousCreatedListUsedBefore()) {
      InsertDefaultList(*this, properties.Format() == F::Bullet);
    }
    SetDisplayFormatString(*level);
    // Must follow the insertion, because the level goes into whichever list is last at this
    // moment.
    ReplaceLastListLevel(model, index, std::move(level));
  }
  const bool multiLevel = TdxDocumentFormatsHelper::ShouldInsertMultiLevelNumbering(model);
  if (!multiLevel) position.SetLevelIndex(0);
  TdxPieceTable& pieceTable = *Importer().GetPieceTable();
  // Counted after a possible insertion, so it names the new list if one was added.
  const int32_t listIndex = model.GetNumberingLists().Count() - 1;
  auto& paragraph = *static_cast<TdxParagraph*>(pieceTable.GetParagraphs()->GetItem(position.ParagraphIndex()));
  pieceTable.AddNumberingListToParagraph(paragraph, listIndex, multiLevel ? index : 0);
  // Recorded for IsPreviousCreatedListUsedBefore: from now on, an item with other settings gets a
  // list of its own.
  Importer().MarkNumberingListUsed(listIndex);
  HtmlImporterOf(*this).SetAppendObjectProperty();
  Importer().SetIsEmptyListItem(true);
}

// Asks about the last numbering list, the one an item joins unless a new list is inserted.
bool TdxLevelTag::IsPreviousCreatedListUsedBefore() const {
  return Importer().IsNumberingListUsed(ModelOf(*this).GetNumberingLists().Count() - 1);
}

void TdxLevelTag::SetDisplayFormatString(TdxListLevel& ALevel) {
  if (TdxDocumentFormatsHelper::NeedReplaceSimpleToBulletNumbering(ModelOf(*this))) ReplaceSimpleNumberingToBulleted(ALevel);
  else CorrectLevelDisplayFormatString(ALevel);
}

// The font comes first, as DotCharacter chooses the character from it; with Symbol the result is
// the middle dot.
void TdxLevelTag::ReplaceSimpleNumberingToBulleted(TdxListLevel& ALevel) {
  SetLevelFontName(ALevel, SymbolFontName);
  TdxDefaultNumberingListHelper::SetDisplayFormatString(ALevel, DotCharacter(ALevel));
}

void TdxLevelTag::CorrectLevelDisplayFormatString(TdxListLevel& ALevel) {
  const TdxHtmlInputPosition& position = Importer().Position();
  SetLevelDisplayFormat(ALevel, position.ListLevelProperties(), position.LevelIndex());
}

// Spaces before the item's text are dropped, and text of spaces alone adds nothing: "  a b "
// becomes "a b ".
void TdxLevelTag::AppendText(const TdxString& AText) {
  const size_t start = AText.find_first_not_of(u' ');
  if (start != TdxString::npos) TdxTagBase::AppendText(AText.substr(start));
}

// Gives the stack index of the innermost open list, or 0 if there is none. The search for an
// item's opening tag thus stays within its own list and does not reach an item around it.
int32_t TdxLevelTag::GetStartIndexAllowedSearchScope() const {
  const auto& stack = Importer().TagsStack();
  for (int32_t i = static_cast<int32_t>(stack.size()) - 1; i >= 0; --i)
    if (IsListTag(stack[i]->Tag()->Name())) return i;
  return 0;
}
