/*
 * Translates block elements such as p, div, headings, pre, center and blockquote into paragraph
 * and character formatting of the importer's current input position. The paragraph handlers take
 * their starting alignment from the position's default alignment when they are constructed, an
 * ALIGN attribute may replace it, and ApplyTagProperties writes it out. Changes to the position
 * need no undoing by the handlers in general, because the open-tag stack puts the saved position
 * back. FunctionalTagProcess is where bookmarks, automatic spacing and the paragraph itself are
 * dealt with.
 */
#include "formats/html/zaDiveDizu.Import.Html.ParagraphTags.h"

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <array>

namespace {

using O = TzaDiveDizuUsedParagraphFormattingOption;

// Sizes are stored doubled, so 20 is 10 points.
constexpr int32_t PreformattedDoubleFontSize = 20;
constexpr char16_t PreformattedFontName[] = u"Courier New";
// Every 916 twips, without 10992.
constexpr std::array<int32_t, 15> PreformattedTabStops{916,  1832, 2748,  3664,  4580,  5496,  6412, 7328,
                                                       8244, 9160, 10076, 11908, 12824, 13740, 14656};
constexpr int32_t BlockquoteIndentInPoints = 30;  // 40 pixels at 96 dots per inch

// Goes through the tag's document model, so in a constructor it can be called only after the
// TdxTagBase part has been built.
const IdxDocumentModelUnitConverter& ConverterOf(const TdxTagBase& ATag) {
  return ATag.GetDocumentModel()->UnitConverter();
}

bool Uses(const TdxParagraphFormattingBase& AFormatting, O AOption) { return AFormatting.Options().GetValue(AOption); }

}  // namespace

// ---- the paragraph base ----

TdxParagraphTagBase::TdxParagraphTagBase(TdxCustomHtmlImporter* AImporter)
    : TdxTagBase(AImporter), FDefaultSpacing(ConverterOf(*this).PointsToModelUnits(DefaultSpacingInPoints)) {
  // This is how a center or an aligned heading reaches the blocks inside it. If nothing around
  // sets an alignment, FAlignment stays unused and ApplyTagProperties leaves the position's own in
  // place.
  const TdxHtmlParagraphAlignment& around = AImporter->Position().DefaultAlignment();
  if (around.UseAlignment()) FAlignment.SetAlignmentValue(around.AlignmentValue());
}

// The table is built at the first call and shared by the handlers from then on.
const TdxAttributeKeywordTranslatorTable& TdxParagraphTagBase::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"ALIGN", &MemberAttributeKeyword<TdxParagraphTagBase, &TdxParagraphTagBase::SetAlign>},
  });
  return table;
}

// An unreadable value is ignored and keeps the alignment taken over in the constructor; the
// initial Left is never applied by itself.
void TdxParagraphTagBase::SetAlign(const TdxString& AValue) {
  TzaDiveDizuParagraphAlignment alignment = TzaDiveDizuParagraphAlignment::Left;
  if (ReadParagraphAlignment(AValue, alignment)) FAlignment.SetAlignmentValue(alignment);
}

void TdxParagraphTagBase::ApplyTagProperties() {
  TdxParagraphFormattingBase& paragraph = Importer().Position().ParagraphFormatting();
  if (FAlignment.UseAlignment()) paragraph.SetAlignment(GetActualAlignmentValue());
  // Resets the level so that a block opened inside a heading does not take over the heading's
  // outline level.
  paragraph.SetOutlineLevel(0);
}

// For a block directly inside an li, a CSS left indent is added to the item's indent rather than
// replacing it, which would pull the text out of the list. With 720 units saved when the block
// opened and a CSS indent of 200, the result is 920; without a CSS indent it is 720. A block that
// is outermost or not on the stack has no parent entry to look at.
TdxParagraphFormattingOptions TdxParagraphTagBase::ApplyCssProperties() {
  const TdxParagraphFormattingOptions result = TdxTagBase::ApplyCssProperties();
  const int32_t index = StackIndexOf(*this);
  const auto& stack = Importer().TagsStack();
  if (index <= 0 || stack[index - 1]->Tag()->Name() != TdxHtmlTagNameID::LI) return result;
  TdxParagraphFormattingBase& paragraph = Importer().Position().ParagraphFormatting();
  const int32_t cssIndent = result.GetValue(O::UseLeftIndent) ? paragraph.Info().GetLeftIndent() : 0;
  paragraph.SetLeftIndent(cssIndent + stack[index]->OldPosition().ParagraphFormatting().Info().GetLeftIndent());
  return result;
}

// An id becomes a bookmark that starts and ends at the same place, so it marks a point and covers
// no text. It is set before ParagraphFunctionalProcess deals with the paragraph.
void TdxParagraphTagBase::FunctionalTagProcess() {
  if (!Id().empty()) {
    TdxHtmlImporter& importer = HtmlImporterOf(*this);
    importer.ProcessBookmarkStart(Id());
    importer.ProcessBookmarkEnd();
  }
  ParagraphFunctionalProcess();
}

// A div does not apply justify itself: it falls back to the alignment of its surroundings, so
// inside a center it is centered.
TzaDiveDizuParagraphAlignment TdxDivisionTag::GetActualAlignmentValue() const {
  const TzaDiveDizuParagraphAlignment value = TdxParagraphTagBase::GetActualAlignmentValue();
  return value == TzaDiveDizuParagraphAlignment::Justify ? Importer().Position().DefaultAlignment().AlignmentValue()
                                                         : value;
}

// ---- headings ----

TdxHeadingTag::TdxHeadingTag(TdxCustomHtmlImporter* AImporter, int32_t AHtmlFontSize, int32_t AOutlineLevel)
    : TdxParagraphTagBase(AImporter), FFontSize(AHtmlFontSize), FOutlineLevel(AOutlineLevel) {}

void TdxHeadingTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = Importer().Position();
  TdxParagraphFormattingBase& paragraph = position.ParagraphFormatting();
  if (Alignment().UseAlignment()) {
    // Stored as the default too, so that blocks opened inside the heading pick it up in their
    // constructors.
    position.DefaultAlignment().SetAlignmentValue(Alignment().AlignmentValue());
    paragraph.SetAlignment(Alignment().AlignmentValue());
  }
  TdxCharacterFormattingBase& characters = position.CharacterFormatting();
  characters.SetDoubleFontSize(TdxHtmlFontSize::GetDoubleFontSize(FFontSize));
  characters.SetFontBold(true);
  paragraph.SetOutlineLevel(FOutlineLevel);
  // Spacing and indent are overwritten only where the position already sets them, which stops
  // values from outside reaching the heading. Those not in use stay unset.
  if (Uses(paragraph, O::UseSpacingAfter)) paragraph.SetSpacingAfter(DefaultSpacing());
  if (Uses(paragraph, O::UseSpacingBefore)) paragraph.SetSpacingBefore(DefaultSpacing());
  if (Uses(paragraph, O::UseLeftIndent)) paragraph.SetLeftIndent(0);
}

// ---- p ----

void TdxParagraphTag::ApplyTagProperties() {
  TdxParagraphFormattingBase& paragraph = Importer().Position().ParagraphFormatting();
  if (Alignment().UseAlignment()) paragraph.SetAlignment(GetActualAlignmentValue());
  paragraph.SetSpacingAfter(DefaultSpacing());
  paragraph.SetSpacingBefore(DefaultSpacing());
}

void TdxParagraphTag::FunctionalTagProcess() {
  // The spacing goes to the paragraph that is current before the base class does its work, and one
  // without content is left alone.
  if (!Importer().IsEmptyParagraph()) ApplyAutoSpacing(Importer().Position().ParagraphIndex());
  TdxParagraphTagBase::FunctionalTagProcess();
}

// The test is on the use flags, not the values, so an explicit spacing of 0 is kept. Each side is
// decided by itself: a paragraph with only its spacing before set gets just the default after.
void TdxParagraphTag::ApplyAutoSpacing(int32_t AParagraphIndex) {
  auto& paragraph = *static_cast<TdxParagraph*>(Importer().GetPieceTable()->GetParagraphs()->GetItem(AParagraphIndex));
  const TdxParagraphProperties& own = *paragraph.GetParagraphProperties();
  if (!own.GetUseSpacingAfter()) paragraph.SetSpacingAfter(DefaultSpacing());
  if (!own.GetUseSpacingBefore()) paragraph.SetSpacingBefore(DefaultSpacing());
}

// ---- the Office paragraph ----

bool TdxOfficeParagraphTag::DecodeStringContent(const TdxString& AText, TdxString& ADecoded) {
  // Only a text that is exactly this entity becomes the marker which AppendContent looks for; any
  // other returns false with ADecoded unchanged.
  if (AText != u"&nbsp;") return false;
  ADecoded.assign(1, u'\r');
  return true;
}

void TdxOfficeParagraphTag::AppendContent(const TdxString& AText, bool AVerbatim) {
  if (AText != u"\r") return TdxParagraphTagBase::AppendContent(AText, AVerbatim);
  // The marker stands for a paragraph of its own, empty as it is.
  Importer().SetIsEmptyParagraph(false);
  ParagraphFunctionalProcess();
}

// ---- pre ----

void TdxPreformattedTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = Importer().Position();
  TdxCharacterFormattingBase& characters = position.CharacterFormatting();
  // A size already set around the pre is kept, while the font name is replaced in any case.
  if (!characters.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseDoubleFontSize))
    characters.SetDoubleFontSize(PreformattedDoubleFontSize);
  characters.SetFontName(PreformattedFontName);
  const TdxParagraphFormattingBase& defaults = GetDocumentModel()->GetDefaultParagraphProperties()->GetInfo();
  // Starts from the document's defaults, so indents, spacing and alignment from the surrounding
  // elements do not carry into the pre.
  position.ParagraphFormatting().CopyFrom(defaults.Info(), defaults.Options());
  const IdxDocumentModelUnitConverter& converter = ConverterOf(*this);
  for (const int32_t twips : PreformattedTabStops) position.ParagraphTabs().Add(TdxTabInfo(converter.TwipsToModelUnits(twips)));
}

// Called by CloseUnClosedTag while the pre is still on the stack and before the saved position is
// copied back. Clear empties the whole list of tab stops, not only those added by this tag.
void TdxPreformattedTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
  Importer().Position().ParagraphTabs().Clear();
}

// ---- center and blockquote ----

void TdxCenterTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = Importer().Position();
  // The default reaches blocks opened later inside the element, and the paragraph formatting
  // covers text standing directly in it.
  position.DefaultAlignment().SetAlignmentValue(TzaDiveDizuParagraphAlignment::Center);
  position.ParagraphFormatting().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
}

TdxBlockquoteTag::TdxBlockquoteTag(TdxCustomHtmlImporter* AImporter)
    : TdxTagBase(AImporter), FIndent(ConverterOf(*this).PointsToModelUnits(BlockquoteIndentInPoints)) {}

void TdxBlockquoteTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = Importer().Position();
  // Adding to the present value makes nested quotes go deeper: 30 points for the first, 60 for the
  // second.
  position.SetAdditionalIndent(position.AdditionalIndent() + FIndent);
}
