/*
 * Writes the paragraph, character and table styles as the texts of an RTF style sheet, and sets up
 * the builder and property writers that the list writer uses too. ExportStyleSheet runs the three
 * kinds in a fixed order; each collects its groups in the builder and hands the finished text to
 * the export helper. Style numbers come from one counter and are kept by name in the helper's
 * maps, where other styles and the list levels look them up. A reference to a style without a
 * number is left out.
 */
#include "formats/rtf/zaDiveDizu.Export.Rtf.Styles.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Content.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <deque>
#include <unordered_set>

namespace {

using TType = TzaDiveDizuConditionalTableStyleFormattingType;

// The defaults are merged in last, after the style's own merged values, and the same object is
// handed back. Styles are thus written with resolved values, although \sbasedon names the parent
// as well.
std::unique_ptr<TdxMergedCharacterProperties> WithDefaults(std::unique_ptr<TdxMergedCharacterProperties> AMerged,
                                                           const TdxDocumentModel& AModel) {
  AMerged->Merge(*AModel.GetDefaultCharacterProperties());
  return AMerged;
}

std::unique_ptr<TdxMergedParagraphProperties> WithDefaults(std::unique_ptr<TdxMergedParagraphProperties> AMerged,
                                                           const TdxDocumentModel& AModel) {
  AMerged->Merge(*AModel.GetDefaultParagraphProperties());
  return AMerged;
}

}  // namespace

// The property writers are bound to *FRtfBuilder, so the class has to declare the builder before
// them: members are initialized in declaration order, and a later builder would be dereferenced
// before it exists.
TdxRtfHeaderTableExporter::TdxRtfHeaderTableExporter(TdxRtfContentExporter& AExporter,
                                                     std::unique_ptr<TdxRtfBuilder> ABuilder)
    : FRtfExportHelper(AExporter.RtfExportHelper()),
      FDocumentModel(*AExporter.GetDocumentModel()),
      FRtfBuilder(std::move(ABuilder)),
      FCharacterPropertiesExporter(std::make_unique<TdxRtfCharacterPropertiesExporter>(
          FDocumentModel, AExporter.RtfOptions(), *FRtfBuilder, FRtfExportHelper)),
      FParagraphPropertiesExporter(
          std::make_unique<TdxRtfParagraphPropertiesExporter>(FDocumentModel, *FRtfBuilder, FRtfExportHelper)) {}

TdxRtfHeaderTableExporter::~TdxRtfHeaderTableExporter() = default;

TdxString TdxRtfHeaderTableExporter::TakeText() {
  TdxString text = FRtfBuilder->RtfContent().ToString();
  FRtfBuilder->Clear();
  return text;
}

// Paragraph styles go first for two reasons: their numbers have to start at 0, as
// ExportParagraphStyle writes the first one without a number, and character styles look up
// paragraph numbers for \slink.
void TdxRtfStyleExporter::ExportStyleSheet(const TdxParagraphStyleCollection& AParagraphStyles,
                                           const TdxCharacterStyleCollection& ACharacterStyles,
                                           const TdxTableStyleCollection& ATableStyles) {
  if (AParagraphStyles.Count() > 0) ExportParagraphStyles(AParagraphStyles);
  if (ACharacterStyles.Count() > 0) ExportCharacterStyles(ACharacterStyles);
  if (ATableStyles.Count() > 0) ExportTableStyles(ATableStyles);
}

// Goes breadth first from the styles without a parent, and the set keeps a style from being output
// twice. With A based on C, B a root and C based on B, the order is B, C, A.
std::vector<TdxParagraphStyle*> TdxRtfStyleExporter::SortParagraphStyles(const TdxParagraphStyleCollection& AStyles) {
  std::vector<TdxParagraphStyle*> result;
  std::deque<TdxParagraphStyle*> queue;
  std::unordered_set<const TdxParagraphStyle*> output;
  const auto take = [&](TdxParagraphStyle* AStyle) {
    if (output.insert(AStyle).second) {
      result.push_back(AStyle);
      queue.push_back(AStyle);
    }
  };
  for (int32_t i = 0; i < AStyles.Count(); ++i)
    if (!AStyles.GetItem(i)->Parent()) take(AStyles.GetItem(i));
  while (!queue.empty()) {
    const TdxParagraphStyle* parent = queue.front();
    queue.pop_front();
    for (int32_t i = 0; i < AStyles.Count(); ++i)
      if (AStyles.GetItem(i)->Parent() == parent) take(AStyles.GetItem(i));
  }
  // Nothing was output because no style is a root, as when the parents form a ring; collection
  // order then keeps the styles from being lost.
  if (result.empty())
    for (int32_t i = 0; i < AStyles.Count(); ++i) result.push_back(AStyles.GetItem(i));
  return result;
}

int32_t TdxRtfStyleExporter::ObtainStyleIndex(const std::map<TdxString, int32_t>& AMap, const TdxString& AName) const {
  const auto found = AMap.find(AName);
  return found == AMap.end() ? -1 : found->second;
}

// The name is the key within one kind, but the counter runs on over all three: after paragraph
// styles 0 to 2 the first character style gets 3. A deleted or repeated style uses up no number.
int32_t TdxRtfStyleExporter::NumberStyle(std::map<TdxString, int32_t>& AMap, const IdxStyle& AStyle) {
  if (AStyle.Deleted() || AMap.contains(AStyle.StyleName())) return -1;
  AMap.emplace(AStyle.StyleName(), FNextFreeStyleIndex);
  return FNextFreeStyleIndex++;
}

void TdxRtfStyleExporter::FlushStylesText() {
  FRtfExportHelper.GetStylesCollection().push_back(TakeText());
}

void TdxRtfStyleExporter::WriteStyleName(const TdxString& AName) {
  // An escaped ";" stays part of the name instead of ending it.
  FRtfBuilder->WriteText(AName, true);
  FRtfBuilder->WriteTextDirect(u";");
}

void TdxRtfStyleExporter::ExportCharacterProperties(const TdxMergedCharacterProperties& AMerged) {
  FCharacterPropertiesExporter->ExportCharacterProperties(AMerged, true, false, false);
}

void TdxRtfStyleExporter::ExportParagraphProperties(const TdxMergedParagraphProperties& AMerged) {
  FParagraphPropertiesExporter->ExportParagraphPropertiesCore(AMerged.Info(), true);
}

// ---- paragraph styles ----

void TdxRtfStyleExporter::ExportParagraphStyles(const TdxParagraphStyleCollection& AStyles) {
  auto& map = FRtfExportHelper.GetParagraphStylesCollectionIndex();
  // Numbering is finished before the first style is written, because \snext may point to a style
  // further down. Deleted and repeated styles are not in this vector, so they do not shift the
  // positions.
  std::vector<const TdxParagraphStyle*> numbered;
  for (const TdxParagraphStyle* style : SortParagraphStyles(AStyles))
    if (NumberStyle(map, *style) >= 0) numbered.push_back(style);
  for (size_t i = 0; i < numbered.size(); ++i) ExportParagraphStyle(*numbered[i], static_cast<int32_t>(i));
  FlushStylesText();
}

void TdxRtfStyleExporter::ExportParagraphStyle(const TdxParagraphStyle& AStyle, int32_t APosition) {
  const auto& map = FRtfExportHelper.GetParagraphStylesCollectionIndex();
  FRtfBuilder->OpenGroup();
  // RTF takes a style without \s as paragraph style 0, so the first style goes out without its
  // number, and no parent is named for it.
  if (APosition > 0) {
    FRtfBuilder->WriteCommand(u"\\s", ObtainStyleIndex(map, AStyle.StyleName()));
    if (AStyle.Parent())
      if (const int32_t parent = ObtainStyleIndex(map, AStyle.Parent()->StyleName()); parent >= 0)
        FRtfBuilder->WriteCommand(u"\\sbasedon", parent);
  }
  if (const TdxParagraphStyle* next = AStyle.NextParagraphStyle())
    if (const int32_t index = ObtainStyleIndex(map, next->StyleName()); index >= 0)
      FRtfBuilder->WriteCommand(u"\\snext", index);
  if (AStyle.Primary()) FRtfBuilder->WriteCommand(u"\\sqformat");
  ExportParagraphProperties(*WithDefaults(AStyle.GetMergedParagraphProperties(), FDocumentModel));
  FParagraphPropertiesExporter->WriteTabs(*AStyle.GetTabs());
  ExportCharacterProperties(*WithDefaults(AStyle.GetMergedCharacterProperties(), FDocumentModel));
  // The value after \ls is the list's Id, the same one ExportListOverride writes, and not its
  // index. Level 0 is understood when \ilvl is missing.
  if (const int32_t list = AStyle.GetOwnNumberingListIndex(); FDocumentModel.GetNumberingLists().IsIndexValid(list)) {
    FRtfBuilder->WriteCommand(u"\\ls", FDocumentModel.GetNumberingLists().GetItem(list)->Id());
    if (AStyle.GetOwnListLevelIndex() > 0) FRtfBuilder->WriteCommand(u"\\ilvl", AStyle.GetOwnListLevelIndex());
  }
  WriteStyleName(AStyle.StyleName());
  FRtfBuilder->CloseGroup();
}

// ---- character styles ----

void TdxRtfStyleExporter::ExportCharacterStyles(const TdxCharacterStyleCollection& AStyles) {
  auto& map = FRtfExportHelper.GetCharacterStylesCollectionIndex();
  const auto& paragraphs = FRtfExportHelper.GetParagraphStylesCollectionIndex();
  for (int32_t i = 0; i < AStyles.Count(); ++i) {
    const TdxCharacterStyle& style = *AStyles.GetItem(i);
    // Numbering and writing share one pass here, so the map holds just the styles up to this one.
    // The paragraph map is already complete, so \slink finds any paragraph style that got a
    // number.
    const int32_t number = NumberStyle(map, style);
    if (number < 0) continue;
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\*\\cs", number);
    // Character styles keep their collection order, so only an earlier parent is named.
    if (style.Parent())
      if (const int32_t parent = ObtainStyleIndex(map, style.Parent()->StyleName()); parent >= 0)
        FRtfBuilder->WriteCommand(u"\\sbasedon", parent);
    if (const TdxParagraphStyle* linked = style.GetLinkedStyle())
      if (const int32_t index = ObtainStyleIndex(paragraphs, linked->StyleName()); index >= 0)
        FRtfBuilder->WriteCommand(u"\\slink", index);
    if (style.Primary()) FRtfBuilder->WriteCommand(u"\\sqformat");
    ExportCharacterProperties(*WithDefaults(style.GetMergedCharacterProperties(), FDocumentModel));
    WriteStyleName(style.StyleName());
    FRtfBuilder->CloseGroup();
  }
  FlushStylesText();
}

// ---- table styles ----

void TdxRtfStyleExporter::ExportTableStyles(const TdxTableStyleCollection& AStyles) {
  auto& map = FRtfExportHelper.GetTableStylesCollectionIndex();
  // A parent that stands later in the collection has no number yet, so its child is written
  // without \sbasedon.
  for (int32_t i = 0; i < AStyles.Count(); ++i) {
    TdxTableStyle& style = *AStyles.GetItem(i);
    if (const int32_t number = NumberStyle(map, style); number >= 0) ExportTableStyle(style, number);
  }
  FlushStylesText();
}

void TdxRtfStyleExporter::ExportTableStyle(TdxTableStyle& AStyle, int32_t AStyleIndex) {
  const auto& map = FRtfExportHelper.GetTableStylesCollectionIndex();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\*\\ts", AStyleIndex);
  FRtfBuilder->WriteCommand(u"\\tsrowd");
  if (AStyle.Parent())
    if (const int32_t parent = ObtainStyleIndex(map, AStyle.Parent()->StyleName()); parent >= 0)
      FRtfBuilder->WriteCommand(u"\\sbasedon", parent);
  if (AStyle.Primary()) FRtfBuilder->WriteCommand(u"\\sqformat");
  ExportCharacterProperties(*AStyle.GetMergedWithDefaultCharacterProperties(TdxConditionalRowType::Normal,
                                                                             TdxConditionalColumnType::Normal));
  ExportParagraphProperties(*WithDefaults(AStyle.GetMergedParagraphProperties(), FDocumentModel));
  WriteStyleName(AStyle.StyleName());
  FRtfBuilder->CloseGroup();
  // Each part becomes a group of its own after the style's group, with the same number and name.
  // The loop runs over the keyword table, so the enum values 0 to 11 have to follow the table's
  // order, and a type beyond it is not written.
  if (TdxTableConditionalStyleProperties* parts = AStyle.ConditionalStylePropertiesIfAny())
    for (size_t type = 0; type < RtfConditionalStyleKeywords.size(); ++type)
      if (TdxTableConditionalStyle* part = parts->GetItem(static_cast<TType>(type)))
        ExportTableConditionalStyle(*part, AStyle.StyleName(), AStyleIndex);
}

void TdxRtfStyleExporter::ExportTableConditionalStyle(TdxTableConditionalStyle& APart, const TdxString& AName,
                                                      int32_t AStyleIndex) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\*\\ts", AStyleIndex);
  FRtfBuilder->WriteCommand(u"\\tsrowd");
  // The reader takes a part's character keywords as they stand: only what the part sets.
  if (APart.HasCharacterProperties())
    FCharacterPropertiesExporter->ExportCharacterPropertiesCore(TdxMergedCharacterProperties(APart.CharacterProperties()),
                                                                true, true);
  if (APart.HasParagraphProperties())
    ExportParagraphProperties(*WithDefaults(std::make_unique<TdxMergedParagraphProperties>(APart.ParagraphProperties()),
                                            FDocumentModel));
  // This keyword tells the part's group from that of the style itself. ConditionType indexes the
  // table without a check, so it has to be below 12.
  FRtfBuilder->WriteCommand(RtfConditionalStyleKeywords[static_cast<size_t>(APart.ConditionType())]);
  WriteStyleName(AName);
  FRtfBuilder->CloseGroup();
}
