/*
 * Builds document tables from the table, row, cell and caption tags that the importer keeps on its
 * tag stack. Attribute handlers mostly store values on the tag; ApplyTagProperties copies them
 * into the importer's shared input position, and OpenTagProcessCore reads them there to create the
 * table, row or cell through the tables import helper. BeforeDeleteTagFromStack finishes the work:
 * it gives a cell its paragraph range, settles a row and finalizes a table. Ends must therefore
 * come from the inside out, cells before rows and rows before the table, and the DeleteOldOpenTag
 * methods force that order where close tags are absent.
 */
#include "formats/html/zaDiveDizu.Import.Html.TableTags.h"

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <climits>
#include <optional>

namespace {

using N = TdxHtmlTagNameID;
using TCellMask = TdxTableCellPropertiesOptions;

TdxHtmlTablesImportHelper& HelperOf(const TdxTagBase& ATag) { return HtmlImporterOf(ATag).TablesImportHelper(); }

const IdxDocumentModelUnitConverter& ConverterOf(const TdxTagBase& ATag) {
  return ATag.GetDocumentModel()->UnitConverter();
}

// Returns the importer's live position, not a copy, so a change made through one tag is seen by
// the tags handled next.
TdxHtmlInputPosition& PositionOf(const TdxTagBase& ATag) { return ATag.Importer().Position(); }

bool IsCell(N AID) { return AID == N::TD || AID == N::TH; }
// A caption is a cell of its own row: tables nest in it as in a cell.
bool HoldsTables(N AID) { return IsCell(AID) || AID == N::Caption; }

// The index must lie within the stack; callers start from TopIndex or from a tag's own index and
// count down.
N NameAt(const TdxTagBase& ATag, int32_t AIndex) { return ATag.Importer().TagsStack()[AIndex]->Tag()->Name(); }

// Gives -1 for an empty stack, for which FindBelow runs no step and also returns -1.
int32_t TopIndex(const TdxTagBase& ATag) { return static_cast<int32_t>(ATag.Importer().TagsStack().size()) - 1; }

// The open tag at the index ends as its close tag would end it.
void CloseStackEntry(TdxCustomHtmlImporter& AImporter, int32_t AIndex) {
  AImporter.CloseUnClosedTag(*AImporter.TagsStack()[AIndex]->Tag(), AIndex);
}

// Every cell, header cell and row open above the entry, from the top down.
void CloseTableContentAbove(TdxCustomHtmlImporter& AImporter, int32_t AIndex) {
  for (int32_t i = static_cast<int32_t>(AImporter.TagsStack().size()) - 1; i > AIndex; --i) {
    // Closing one entry can take others off the stack with it, so the index is brought back to the
    // present top before it is used again.
    i = std::min(i, static_cast<int32_t>(AImporter.TagsStack().size()) - 1);
    if (i <= AIndex) break;
    const N name = AImporter.TagsStack()[i]->Tag()->Name();
    // Other tags, such as character formatting between the cells, are stepped over and stay on the
    // stack.
    if (IsCell(name) || name == N::TR) CloseStackEntry(AImporter, i);
  }
}

// The nearest entry below AFrom, downwards, whose name is one of the names; -1 when a
// stop name comes first or none is there.
template <class TMatch, class TStop>
int32_t FindBelow(const TdxTagBase& ATag, int32_t AFrom, TMatch AMatch, TStop AStop) {
  // The match is tested before the stop, so a name that satisfies both counts as found. A negative
  // start gives -1.
  for (int32_t i = AFrom; i >= 0; --i) {
    const N name = NameAt(ATag, i);
    if (AMatch(name)) return i;
    if (AStop(name)) return -1;
  }
  return -1;
}

// A width or length of an attribute; a bare number counts as pixels. None when it does not parse.
std::optional<TdxWidthUnitInfo> ReadWidth(const TdxTagBase& ATag, const TdxString& AValue) {
  // The type found is kept, so a caller that needs an absolute length has to check it, as
  // ReadHeight does.
  const TdxWidthUnitInfo width = TdxTagBase::ConvertPixelsValueToWidthUnitInfo(ConverterOf(ATag), AValue);
  if (width.GetType() == TdxWidthUnitType::Nil) return std::nullopt;
  return width;
}

// A height in model units; none for a relative or unreadable value.
std::optional<int32_t> ReadHeight(const TdxTagBase& ATag, const TdxString& AValue) {
  const std::optional<TdxWidthUnitInfo> height = ReadWidth(ATag, AValue);
  if (!height || height->GetType() != TdxWidthUnitType::ModelUnits) return std::nullopt;
  return height->GetValue();
}

// A value that is not recognised leaves the tag's alignment untouched, so UseAlignment still tells
// whether the tag set one. The starting value Left is never stored in that case.
void SetAlignment(TdxHtmlParagraphAlignment& AAlignment, const TdxString& AValue) {
  TzaDiveDizuParagraphAlignment alignment = TzaDiveDizuParagraphAlignment::Left;
  if (TdxTagBase::ReadParagraphAlignment(AValue, alignment)) AAlignment.SetAlignmentValue(alignment);
}

// The tag's alignment, when it has one, for the paragraphs inside it.
void ApplyAlignment(const TdxHtmlParagraphAlignment& AAlignment, TdxHtmlInputPosition& APosition) {
  // A tag without an alignment of its own leaves both values as they came from the tags around it.
  if (!AAlignment.UseAlignment()) return;
  APosition.DefaultAlignment().SetAlignmentValue(AAlignment.AlignmentValue());
  APosition.ParagraphFormatting().SetAlignment(AAlignment.AlignmentValue());
}

TzaDiveDizuTableRowAlignment TableAlignmentOf(TzaDiveDizuParagraphAlignment AAlignment) {
  using P = TzaDiveDizuParagraphAlignment;
  using R = TzaDiveDizuTableRowAlignment;
  switch (AAlignment) {
    case P::Right: return R::Right;
    case P::Center: return R::Center;
    case P::Justify: return R::Both;
    default: return R::Left;
  }
}

// The cast is unchecked: the caller must already know the class, from the attribute table the
// handler belongs to or from the name of the stack entry.
template <class T>
T& As(TdxTagBase& ATag) {
  return static_cast<T&>(ATag);
}

}  // namespace

// ---- table ----

TdxTableTag::TdxTableTag(TdxCustomHtmlImporter* AImporter)
    : TdxTagBase(AImporter), FTableProperties(std::make_unique<TdxHtmlTableProperties>()) {
  // Runs before any attribute of the tag is handled, so attributes override these defaults. The
  // position still describes the text around the table here.
  SetDefaultTableProperties();
}

TdxTableTag::~TdxTableTag() = default;

void TdxTableTag::SetDefaultTableProperties() {
  TdxHtmlBordersProperties& borders = FTableProperties->BordersProperties();
  for (TdxHtmlBorderProperty* border :
       {&borders.TopBorder(), &borders.RightBorder(), &borders.BottomBorder(), &borders.LeftBorder()})
    border->SetWidth(0);
  const TzaDiveDizuParagraphAlignment around = PositionOf(*this).ParagraphFormatting().Info().GetAlignment();
  // Just right and center are carried over from the surrounding paragraph; with left or justified
  // text the table's alignment is not set at all.
  if (around == TzaDiveDizuParagraphAlignment::Right || around == TzaDiveDizuParagraphAlignment::Center)
    FTableProperties->SetTableAlignment(TableAlignmentOf(around));
  const TdxHtmlDocumentImporterOptions& options = HtmlImporterOf(*this).HtmlOptions();
  const IdxDocumentModelUnitConverter& converter = ConverterOf(*this);
  // The options are in twips and are converted to model units. A value of zero or less leaves the
  // property unset rather than set to zero.
  if (options.DefaultTableCellSpacing() > 0)
    FTableProperties->SetCellSpacing(
        {TdxWidthUnitType::ModelUnits, converter.TwipsToModelUnits(options.DefaultTableCellSpacing())});
  if (options.DefaultTableCellMarging() > 0)
    FTableProperties->SetCellMargins(
        {TdxWidthUnitType::ModelUnits, converter.TwipsToModelUnits(options.DefaultTableCellMarging())});
}

const TdxAttributeKeywordTranslatorTable& TdxTableTag::GetAttributeTable() const {
  using I = TdxCustomHtmlImporter;
  using V = const TdxString&;
  // Built once and shared by all table tags, so the handlers capture nothing and reach their tag
  // through the argument.
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"ALIGN",
       [](I&, V AValue, TdxTagBase& ATag) {
         TzaDiveDizuTableRowAlignment alignment = TzaDiveDizuTableRowAlignment::Left;
         if (ImportAlignment(AValue, alignment)) As<TdxTableTag>(ATag).TableProperties().SetTableAlignment(alignment);
       }},
      {u"BACKGROUND", &IgnoredAttributeKeyword},
      {u"BGCOLOR",
       [](I&, V AValue, TdxTagBase& ATag) {
         // The background is set just when the parsed colour tests true, so a value that yields an
         // empty colour does not count as a colour of the table.
         if (const TdxAlphaColor color = TdxMarkupLanguageColorParser::ParseColor(AValue))
           As<TdxTableTag>(ATag).TableProperties().SetBackgroundColor(color);
       }},
      {u"BORDER",
       [](I&, V AValue, TdxTagBase& ATag) {
         TdxHtmlTableProperties& properties = As<TdxTableTag>(ATag).TableProperties();
         TdxHtmlBordersProperties& borders = properties.BordersProperties();
         ImportBordersWidths(ConverterOf(ATag), AValue, borders);
         // The top border decides for the whole table: after border="0" the handler ends here,
         // with no inner borders and no line style; after border="1" it goes on to both.
         if (borders.TopBorder().Width() <= 0) return;
         properties.SetSetInnerBorders(true);
         // A line style that is already set is kept, so the attribute does not turn it into a
         // single line.
         if (borders.TopBorder().UseLineStyle()) return;
         for (TdxHtmlBorderProperty* border :
              {&borders.TopBorder(), &borders.RightBorder(), &borders.BottomBorder(), &borders.LeftBorder()})
           border->SetLineStyle(TdxBorderLineStyle::Single);
       }},
      {u"BORDERCOLOR",
       [](I&, V AValue, TdxTagBase& ATag) {
         ImportBordersColors(ConverterOf(ATag), AValue, As<TdxTableTag>(ATag).TableProperties().BordersProperties());
       }},
      {u"CELLPADDING",
       [](I&, V AValue, TdxTagBase& ATag) {
         // Zero is a valid padding and is stored; a negative or unreadable value leaves the
         // default from the options in place.
         if (const auto width = ReadWidth(ATag, AValue); width && width->GetValue() >= 0)
           As<TdxTableTag>(ATag).TableProperties().SetCellMargins(*width);
       }},
      {u"CELLSPACING",
       [](I&, V AValue, TdxTagBase& ATag) {
         if (const auto width = ReadWidth(ATag, AValue); width && width->GetValue() >= 0)
           As<TdxTableTag>(ATag).TableProperties().SetCellSpacing(*width);
       }},
      {u"COLS", &IgnoredAttributeKeyword},
      {u"HEIGHT", &IgnoredAttributeKeyword},
      {u"WIDTH",
       [](I&, V AValue, TdxTagBase& ATag) {
         if (const auto width = ReadWidth(ATag, AValue); width && width->GetValue() >= 0)
           As<TdxTableTag>(ATag).TableProperties().SetWidth(*width);
       }},
  });
  return table;
}

// Puts the tag's properties where OpenTagProcessCore takes them from when it creates the table.
void TdxTableTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = PositionOf(*this);
  TdxHtmlTableProperties& properties = position.TableProperties();
  properties.CopyFrom(*FTableProperties);
  const int32_t indent = FTableProperties->UseIndent() ? FTableProperties->Indent().GetValue() : 0;
  // The position's additional indent is added to the table's own: 100 and 200 give 300, and a
  // table without an indent gets 200.
  properties.SetIndent({TdxWidthUnitType::ModelUnits, indent + position.AdditionalIndent()});
  FTableProperties->ApplyPropertiesToCharacter(position.CharacterFormatting());
}

TdxParagraphFormattingOptions TdxTableTag::ApplyCssProperties() {
  const TdxParagraphFormattingOptions result = TdxTagBase::ApplyCssProperties();
  const int32_t index = StackIndexOf(*this);
  // Just the direct parent counts: a table inside another element of the list item keeps the usual
  // result. At index 0 there is no parent to look at.
  if (index <= 0 || NameAt(*this, index - 1) != N::LI) return result;
  // In a list item the table starts at the item's indent, plus what CSS adds.
  TdxHtmlInputPosition& position = PositionOf(*this);
  // Without a left indent from CSS the position still holds the inherited one, and adding it would
  // count the item twice. For an item at 720, no CSS indent gives 0 + 720 = 720, and a CSS indent
  // of 100 gives 820.
  const int32_t cssIndent = result.GetValue(TzaDiveDizuUsedParagraphFormattingOption::UseLeftIndent)
                                ? position.ParagraphFormatting().Info().GetLeftIndent()
                                : 0;
  const int32_t before = Importer().TagsStack()[index]->OldPosition().ParagraphFormatting().Info().GetLeftIndent();
  position.TableProperties().SetIndent({TdxWidthUnitType::ModelUnits, cssIndent + before});
  return result;
}

// The paragraph is reused while it is empty; one that has content is left as it is and the table
// starts after it.
bool TdxTableTag::ShouldAddParagraph() const { return !Importer().IsEmptyParagraph(); }

// Looks down from this tag for a table that comes before any cell, caption or row. With table,
// tbody, table on the stack the inner table is ignored; with table, tr, td, table the td ends the
// search and the inner one is kept. A row ends it too, and ObtainParentCell deals with that case.
bool TdxTableTag::ShouldIgnoreOpenTag() const {
  const int32_t index = StackIndexOf(*this);
  return FindBelow(
             *this, index - 1, [](N AName) { return AName == N::Table; },
             [](N AName) { return HoldsTables(AName) || AName == N::TR; }) >= 0;
}

// Resets what the table's content would otherwise inherit from the text around the table. The
// table properties in the position are left alone, as they are applied right after this.
void TdxTableTag::ClearParentProperties() {
  TdxHtmlInputPosition& position = PositionOf(*this);
  const auto& cache = TdxSimpleDocumentCache::Of(*GetDocumentModel());
  position.ParagraphFormatting().CopyFrom(cache.ParagraphFormattingInfoCache().GetItem(0),
                                          TdxParagraphFormattingOptions());
  position.ParagraphTabs().CopyFrom(TdxTabFormattingInfo());
  position.DefaultAlignment().ResetDefaultAlignment();
  // CellSpanAttribute writes spans above 1 and nothing else, so without this reset the cells of a
  // table nested in a cell with rowspan="3" would each count as spanning three rows.
  position.SetTableCellRowSpan(1);
  TdxCharacterFormattingBase& characters = position.CharacterFormatting();
  if (characters.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseBackColor)) {
    characters.SetBackColor(TdxAlphaColors::Empty);
    // Emptying the colour is not enough: while the use flag stays on, the empty colour counts as
    // set explicitly.
    characters.ResetUse(TdxUsedCharacterFormattingOptions{TzaDiveDizuUsedCharacterFormattingOption::UseBackColor});
  }
  // ApplyTagProperties has already added this indent to the table; left in place, it would be
  // added again to a table nested inside.
  position.SetAdditionalIndent(0);
}

// Returns the cell the new table goes into. Null has two meanings, told apart by FTableNotCreated:
// an outermost table when it is false, a table with no place to go when it is true.
TdxTableCell* TdxTableTag::ObtainParentCell() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetIsInTable() || helper.GetTable()->Rows().Count() == 0) return nullptr;
  const int32_t index = FindBelow(
      *this, StackIndexOf(*this) - 1, [](N AName) { return HoldsTables(AName) || AName == N::TR; },
      [](N) { return false; });
  if (index < 0) return nullptr;
  // A row is nearer than any cell, so the table stands between cells and has no cell to hold it.
  if (NameAt(*this, index) == N::TR) {
    FTableNotCreated = true;
    return nullptr;
  }
  // Cells are appended as they open, so the one still open is the last cell of the last row.
  return helper.GetTable()->GetLastRow()->GetLastCell();
}

void TdxTableTag::OpenTagProcessCore() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetTablesAllowed()) return;
  if (ShouldIgnoreOpenTag()) {
    // The flag is needed again when the tag closes: without it BeforeDeleteTagFromStack would
    // finalize the enclosing table in place of this one.
    FTableNotCreated = true;
    return;
  }
  // Has to come before CreateTable, as it reads the helper's current table, which must still be
  // the enclosing one.
  TdxTableCell* parent = ObtainParentCell();
  if (FTableNotCreated) return;
  ClearParentProperties();
  TdxTable* table = helper.CreateTable(parent);
  // Taken from the position, where ApplyTagProperties and ApplyCssProperties left their results,
  // and not from the tag itself.
  PositionOf(*this).TableProperties().ApplyPropertiesToTable(table->Properties());
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  if (!importer.IsEmptyLine()) return;
  importer.SetAppendObjectProperty();
  ParagraphFunctionalProcess();
}

void TdxTableTag::DeleteOldOpenTag() {
  // An open tag closes nothing here, since a table may stand inside the cell of another.
  if (GetTag()->GetElementType() != TdxHtmlElementType::CloseTag) return;
  const int32_t table = FindBelow(
      *this, TopIndex(*this), [](N AName) { return AName == N::Table; }, [](N) { return false; });
  // In a table that ends as "<tr><td>x</table>" the cell and the row are closed first, while the
  // helper still has their table as the current one; the cell gets its paragraphs that way.
  if (table >= 0) CloseTableContentAbove(Importer(), table);
}

void TdxTableTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
  // The object this runs on can be the one made for the close tag, so the state recorded at
  // opening is read from the stack entry.
  const auto& closed = As<TdxTableTag>(*Importer().TagsStack()[AIndex]->Tag());
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (closed.TableNotCreated() || !helper.GetTablesAllowed() || !helper.GetIsInTable()) return;
  helper.FinalizeTableCreation();
}

// ---- cells and captions ----

void TdxTableCellTag::OpenTagProcessCore() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetTablesAllowed() || !helper.GetIsInTable()) {
    // Remembered for the close, so that this tag does not then initialize a cell that belongs to
    // some other tag.
    FWithoutOpenedTable = true;
    return;
  }
  CreateTableCell();
  FStartParagraphIndex = helper.FindStartParagraphIndexForCell(PositionOf(*this).ParagraphIndex());
  // Compared with the count at the close: a higher one means that a table was created inside this
  // cell.
  FTablesCountOnOpen = Importer().GetPieceTable()->GetTables().GetCount();
  // The cell starts out without content, whatever stood before it; the close relies on this to
  // find the cell's last paragraph.
  Importer().SetIsEmptyParagraph(true);
}

// Picks the last paragraph of a cell when the current paragraph is empty. Without a nested table
// that is the one before: for text in 4 and an empty 5 the result is 4. After a nested table that
// ends in 6, with 7 empty, paragraph 6 lies in a cell, so 7 itself closes the outer cell. If 7 has
// text and 8 is empty, the result is 7.
int32_t TdxTableCellTag::GetEndParagraphIndexForCellWithContent() {
  TdxPieceTable& pieceTable = *Importer().GetPieceTable();
  const int32_t paragraph = PositionOf(*this).ParagraphIndex();
  if (pieceTable.GetTables().GetCount() > FTablesCountOnOpen) {
    // A cell cannot end inside the table nested in it.
    if (paragraph > 0 && !pieceTable.GetParagraphs()->GetItem(paragraph - 1)->IsInCell()) return paragraph - 1;
  } else if (Importer().IsEmptyParagraph()) {
    return paragraph - 1;
  }
  // The still empty paragraph becomes part of the cell here, unlike in the two cases above.
  HtmlImporterOf(*this).SetAppendObjectProperty();
  return paragraph;
}

// Gives the cell of the closing tag its range of paragraphs. Null means there was nothing to
// initialize: tables are not allowed, none is open, the tag opened outside a table, or the last
// row has no cell.
TdxTableCell* TdxTableCellTag::InitializeClosedCell(TdxTableCellTag& AClosed) {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetTablesAllowed() || !helper.GetIsInTable() || AClosed.WithoutOpenedTable()) return nullptr;
  TdxTableRow* row = helper.GetTable()->GetLastRow();
  if (!row || !row->GetLastCell()) return nullptr;
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  const int32_t start = AClosed.StartParagraphIndex();
  // Holds as it is when the current paragraph has content: the cell then ends in that paragraph.
  int32_t end = PositionOf(*this).ParagraphIndex();
  if (importer.IsEmptyParagraph()) {
    // The cell's first paragraph and one more are the last two of the piece table. With start 3
    // and five paragraphs, indexes 3 and 4, the cell takes 3 alone.
    if (importer.GetPieceTable()->GetParagraphCount() == start + 2) {
      end = start;
      importer.SetAppendObjectProperty();
    } else {
      end = AClosed.GetEndParagraphIndexForCellWithContent();
    }
  }
  helper.InitializeTableCell(row->GetLastCell(), start, end);
  return row->GetLastCell();
}

// The cell is initialized before the entries above it are closed. Without a cell those entries are
// left alone.
void TdxTableCellTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
  auto& closed = As<TdxTableCellTag>(*Importer().TagsStack()[AIndex]->Tag());
  TdxTableCell* cell = InitializeClosedCell(closed);
  if (!cell) return;
  OnCellInitialized(closed, *cell);
  // What the cell left open ends with it.
  for (int32_t i = TopIndex(*this); i > AIndex; i = std::min(i - 1, TopIndex(*this))) CloseStackEntry(Importer(), i);
}

// The properties get the tag as their owner, which is how their change items come to be made by
// the method below.
TdxTdTag::TdxTdTag(TdxCustomHtmlImporter* AImporter)
    : TdxTableCellTag(AImporter),
      FCellProperties(std::make_unique<TdxTableCellProperties>(AImporter->GetPieceTable(), *this)) {}

TdxTdTag::~TdxTdTag() = default;

std::unique_ptr<TdxIndexChangedHistoryItemCore> TdxTdTag::CreateCellPropertiesChangedHistoryItem(
    TdxTableCellProperties& AProperties) {
  return std::make_unique<TdxIndexChangedHistoryItem>(Importer().GetPieceTable(), AProperties);
}

namespace {

// The span goes to the position, not to the tag, and a missing, unreadable or smaller value leaves
// it as it was. The limit comes before the cast: 5000000000 becomes 2147483647 instead of
// wrapping.
void CellSpanAttribute(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase&) {
  if (const auto span = ParseHtmlInteger(AValue); span && *span > 1)
    AImporter.Position().SetTableCellRowSpan(
        static_cast<int32_t>(std::min<int64_t>(*span, INT32_MAX)));
}

// Unlike the row span this is stored in the tag's cell properties. It is limited twice, first to
// what the cast can hold, then to the bound for imported tables.
void CellColumnSpanAttribute(TdxCustomHtmlImporter&, const TdxString& AValue, TdxTagBase& ATag) {
  if (const auto span = ParseHtmlInteger(AValue); span && *span > 1)
    As<TdxTdTag>(ATag).CellProperties().SetColumnSpan(
        TdxImportedTableInfo::BoundColumnSpan(static_cast<int32_t>(std::min<int64_t>(*span, INT32_MAX))));
}

// The height goes to the enclosing row, replacing any earlier one.
void CellHeightAttribute(TdxCustomHtmlImporter& AImporter, const TdxString& AValue, TdxTagBase& ATag) {
  // The search starts below the top entry, which is the cell's own tag.
  const int32_t row = FindBelow(
      ATag, TopIndex(ATag) - 1, [](N AName) { return AName == N::TR; }, [](N) { return false; });
  // Nothing is done without a row, or with one at the very bottom of the stack, which has no table
  // beneath it.
  if (row < 1) return;
  const std::optional<int32_t> height = ReadHeight(ATag, AValue);
  if (!height) return;
  const TdxHeightUnitInfo minimum(std::max(*height, 0), TdxHeightUnitType::Minimum);
  // Both copies are needed: the position's is applied to the row when a cell is created, and the
  // tag's is copied over the position when the row closes.
  As<TdxTrTag>(*AImporter.TagsStack()[row]->Tag()).RowProperties().SetHeight(minimum);
  AImporter.Position().RowProperties().SetHeight(minimum);
}

const TdxAttributeKeywordTranslatorTable& CellAttributeTable() {
  using I = TdxCustomHtmlImporter;
  using V = const TdxString&;
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"HEADERS", &IgnoredAttributeKeyword},
      {u"SCOPE", &IgnoredAttributeKeyword},
      {u"ABBR", &IgnoredAttributeKeyword},
      {u"AXIS", &IgnoredAttributeKeyword},
      {u"ROWSPAN", &CellSpanAttribute},
      {u"COLSPAN", &CellColumnSpanAttribute},
      {u"NOWRAP", [](I&, V, TdxTagBase& ATag) { As<TdxTdTag>(ATag).CellProperties().SetNoWrap(true); }},
      {u"WIDTH",
       [](I&, V AValue, TdxTagBase& ATag) {
         const auto width = ReadWidth(ATag, AValue);
         if (!width) return;
         TdxPreferredWidth& preferred = As<TdxTdTag>(ATag).CellProperties().PreferredWidth();
         preferred.SetType(width->GetType());
         preferred.SetValue(width->GetValue());
       }},
      {u"HEIGHT", &CellHeightAttribute},
      {u"ALIGN", [](I&, V AValue, TdxTagBase& ATag) { SetAlignment(As<TdxTdTag>(ATag).Alignment(), AValue); }},
      {u"VALIGN",
       [](I&, V AValue, TdxTagBase& ATag) {
         As<TdxTdTag>(ATag).CellProperties().SetVerticalAlignment(TdxTagBase::ReadVerticalAlignment(AValue));
       }},
      {u"BORDERCOLOR",
       [](I&, V AValue, TdxTagBase& ATag) {
         const TdxAlphaColor color = TdxMarkupLanguageColorParser::ParseColor(AValue);
         TdxTableCellBorders& borders = As<TdxTdTag>(ATag).CellProperties().Borders();
         for (TdxBorderBase* border : {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(),
                                       &borders.GetBottomBorder()})
           border->SetColor(color);
       }},
      {u"BGCOLOR",
       [](I&, V AValue, TdxTagBase& ATag) {
         As<TdxTdTag>(ATag).CellProperties().SetBackgroundColor(TdxMarkupLanguageColorParser::ParseColor(AValue));
       }},
  });
  return table;
}

}  // namespace

const TdxAttributeKeywordTranslatorTable& TdxTdTag::GetAttributeTable() const { return CellAttributeTable(); }

const TdxAttributeKeywordTranslatorTable& TdxThTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = [] {
    // Works on a copy, so the extra keyword does not reach the table that td uses.
    TdxAttributeKeywordTranslatorTable result = CellAttributeTable();
    result.emplace(u"BACKGROUND", &IgnoredAttributeKeyword);
    return result;
  }();
  return table;
}

// An open tag ends the cell still open in the same row, as in "<td>a<td>b". A close tag ends a
// table that was left open in the cell, as in "<td><table></td>", and otherwise leaves its own
// cell to the normal close.
void TdxTdTag::DeleteOldOpenTag() {
  TdxCustomHtmlImporter& importer = Importer();
  const bool closing = GetTag()->GetElementType() == TdxHtmlElementType::CloseTag;
  for (int32_t i = TopIndex(*this); i >= 0; --i) {
    const N name = NameAt(*this, i);
    if (closing && name == N::Table) {
      // A nested table left open ends before its cell.
      CloseTableContentAbove(importer, i);
      CloseStackEntry(importer, i);
      return;
    }
    // Going past a row or a table would reach the cell around a nested table, which has to stay
    // open.
    if (name == N::TR || (closing && IsCell(name)) || name == N::Table) return;
    if (IsCell(name)) {
      CloseStackEntry(importer, i);
      return;
    }
  }
}

// A close tag may match just entries above the nearest row, so it cannot end a cell outside that
// row: with the row at 4 the scope starts at 5. Without a row, -1 + 1 gives 0, the whole stack.
int32_t TdxTdTag::GetStartIndexAllowedSearchScope() const {
  if (GetTag()->GetElementType() != TdxHtmlElementType::CloseTag) return 0;
  return FindBelow(
             *this, TopIndex(*this), [](N AName) { return AName == N::TR; }, [](N) { return false; }) +
         1;
}

void TdxTdTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = PositionOf(*this);
  position.CellProperties().CopyFrom(*FCellProperties);
  ApplyAlignment(FAlignment, position);
}

void TdxThTag::ApplyTagProperties() {
  TdxTdTag::ApplyTagProperties();
  TdxHtmlInputPosition& position = PositionOf(*this);
  position.CharacterFormatting().SetFontBold(true);
  position.ParagraphFormatting().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  position.DefaultAlignment().SetAlignmentValue(TzaDiveDizuParagraphAlignment::Center);
}

void TdxTdTag::OpenTagProcessCore() {
  TdxTableCellTag::OpenTagProcessCore();
  if (WithoutOpenedTable()) return;
  // Kept on the tag because the position may have changed by the time the cell closes and
  // OnCellInitialized needs the span.
  FTableCellRowSpan = PositionOf(*this).TableCellRowSpan();
}

void TdxTdTag::CreateTableCell() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  TdxTable& table = *helper.GetTable();
  // A cell that comes straight after the table tag still needs a row to stand in.
  if (!table.GetLastRow()) helper.CreateNewRow();
  TdxTableRow& row = *table.GetLastRow();
  row.Cells().AddInternal(std::make_unique<TdxTableCell>(&row));
  TdxTableCell& cell = *row.GetLastCell();
  ApplyAllCellProperties(cell);
  TdxHtmlInputPosition& position = PositionOf(*this);
  const int32_t rowSpan = position.TableCellRowSpan();
  // True when the cell has a row tag within its own table; the table entry ends the search, so the
  // row of an enclosing table does not count.
  const bool inRow = FindBelow(
                         *this, StackIndexOf(*this) - 1, [](N AName) { return AName == N::TR; },
                         [](N AName) { return AName == N::Table; }) >= 0;
  // Applied again for each such cell, since its height attribute may have changed the row's height
  // after the row was created. A cell that spans several rows does not pass its height to the
  // first of them.
  if (inRow && rowSpan <= 1) position.RowProperties().ApplyPropertiesToRow(row.Properties());
  TdxHtmlImportedTableInfo& info = *helper.GetHtmlTableInfo();
  const int32_t columnSpan = cell.GetColumnSpan();
  // Each caption has a row of its own, so with one caption the first real row is reached at a row
  // count of 2. Its cells set up the span collection and the column total: column spans of 2 and 1
  // give 3. In later rows a cell reaching past the known columns extends the collection, as with 3
  // spans, column index 2 and column span 2, where 3 < 4.
  if (table.Rows().Count() == static_cast<int32_t>(info.TableCaption().size()) + 1) {
    helper.AddCellToSpanCollection(rowSpan, columnSpan);
    info.SetCaptionColSpan(info.CaptionColSpan() + columnSpan);
  } else if (info.SpanCount() < info.ColumnIndex() + columnSpan) {
    helper.ExpandSpanCollection(rowSpan, columnSpan);
  }
}

void TdxTdTag::ApplyAllCellProperties(TdxTableCell& ACell) {
  const TdxHtmlInputPosition& position = PositionOf(*this);
  TdxTableCellProperties& properties = ACell.Properties();
  properties.BeginInit();
  // Comes first, as it overwrites what the properties held; the steps below then fill in what the
  // cell itself did not set.
  properties.CopyFrom(position.CellProperties());
  // Marks the cell as the first of a vertical merge.
  if (position.TableCellRowSpan() > 1) properties.SetVerticalMerging(TdxMergingState::Restart);
  // A colour of the cell's own wins. Otherwise the row is applied after the table and so has the
  // last word.
  if (!properties.GetUse(TCellMask::MaskUseBackgroundColor)) {
    position.TableProperties().ApplyBackgroundColorToCell(properties);
    position.RowProperties().ApplyBackgroundColorToCell(properties);
  }
  if (!properties.GetUse(TCellMask::MaskUseVerticalAlignment)) {
    if (position.RowProperties().UseVerticalAlignment())
      position.RowProperties().ApplyVerticalAlignmentToCell(properties);
    else
      properties.SetVerticalAlignment(TdxVerticalAlignment::Center);
  }
  // Without a width attribute or CSS width the cell is sized automatically.
  if (!properties.GetUse(TCellMask::MaskUsePreferredWidth)) properties.PreferredWidth().SetType(TdxWidthUnitType::Auto);
  properties.EndInit();
}

void TdxTdTag::OnCellInitialized(TdxTableCellTag& AClosed, TdxTableCell& ACell) {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  // The first row after the captions put its spans down as its cells came; counted again,
  // a cell beside a row span read as covered too.
  const size_t captions = helper.GetHtmlTableInfo()->TableCaption().size();
  // With one caption this returns for row counts up to 2 and counts from the third row on.
  if (helper.GetTable()->Rows().Count() <= static_cast<int32_t>(captions) + 1) return;
  helper.UpdateFirstRowSpanCollection(As<TdxTdTag>(AClosed).FTableCellRowSpan, ACell.GetColumnSpan());
}

// ---- rows ----

const TdxAttributeKeywordTranslatorTable& TdxTrTag::GetAttributeTable() const {
  using I = TdxCustomHtmlImporter;
  using V = const TdxString&;
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"ALIGN", [](I&, V AValue, TdxTagBase& ATag) { SetAlignment(As<TdxTrTag>(ATag).Alignment(), AValue); }},
      {u"BGCOLOR",
       [](I&, V AValue, TdxTagBase& ATag) {
         As<TdxTrTag>(ATag).RowProperties().SetBackgroundColor(TdxMarkupLanguageColorParser::ParseColor(AValue));
       }},
      {u"BORDERCOLOR", &IgnoredAttributeKeyword},
      {u"VALIGN",
       [](I&, V AValue, TdxTagBase& ATag) {
         As<TdxTrTag>(ATag).RowProperties().SetVerticalAlignment(TdxTagBase::ReadVerticalAlignment(AValue));
       }},
      {u"HEIGHT",
       [](I&, V AValue, TdxTagBase& ATag) {
         const std::optional<int32_t> height = ReadHeight(ATag, AValue);
         TdxHtmlTableRowProperties& row = As<TdxTrTag>(ATag).RowProperties();
         // The larger height wins.
         if (height && *height > 0 && row.Height().GetValue() < *height)
           row.SetHeight(TdxHeightUnitInfo(*height, TdxHeightUnitType::Minimum));
       }},
  });
  return table;
}

void TdxTrTag::DeleteOldOpenTag() {
  // A close tag needs no clearing here; just a new row has to end the one before it.
  if (GetTag()->GetElementType() == TdxHtmlElementType::CloseTag) return;
  for (int32_t i = TopIndex(*this); i >= 0; i = std::min(i - 1, TopIndex(*this))) {
    const N name = NameAt(*this, i);
    // The previous row is looked for within the same table, so a row in a nested table leaves the
    // outer row and its cell open.
    if (name == N::Table) return;
    if (IsCell(name)) CloseStackEntry(Importer(), i);
    else if (name == N::TR) {
      CloseStackEntry(Importer(), i);
      return;
    }
  }
}

void TdxTrTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = PositionOf(*this);
  position.RowProperties().CopyFrom(FRowProperties);
  ApplyAlignment(FAlignment, position);
  FRowProperties.ApplyPropertiesToCharacter(position.CharacterFormatting());
}

void TdxTrTag::OpenTagProcessCore() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetTablesAllowed() || !helper.GetIsInTable()) return;
  TdxHtmlInputPosition& position = PositionOf(*this);
  FStartParagraphIndex = position.ParagraphIndex();
  TdxTableRow* row = helper.CreateNewRowOrGetLastEmpty();
  // Needed here for rows whose cells all span several rows, as such cells do not apply the row
  // properties themselves.
  position.RowProperties().ApplyPropertiesToRow(row->Properties());
}

void TdxTrTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  if (!helper.GetTablesAllowed() || !helper.GetIsInTable()) return;
  TdxTableRow* row = helper.GetTable()->GetLastRow();
  if (!row) return;
  TdxHtmlInputPosition& position = PositionOf(*this);
  // Brings back this row's own properties, with any height its cells gave it, since tables nested
  // in the cells work on the same position.
  position.RowProperties().CopyFrom(As<TdxTrTag>(*Importer().TagsStack()[AIndex]->Tag()).FRowProperties);
  if (!Importer().IsEmptyParagraph() && row->Cells().Count() == 0) {
    // Content straight in the row becomes its one cell.
    row->Cells().AddInternal(std::make_unique<TdxTableCell>(row));
    const int32_t paragraph = position.ParagraphIndex();
    helper.InitializeTableCell(row->GetLastCell(), helper.FindStartParagraphIndexForCell(paragraph), paragraph);
  }
  AdaptParagraphMarkHeightToRowHeight(*row);
}

// In a cell without text the paragraph mark still takes up its font size and could make the row
// taller than the height asked for. Such marks are shrunk to fit; cells with content are not
// touched.
void TdxTrTag::AdaptParagraphMarkHeightToRowHeight(TdxTableRow& ARow) {
  const TdxRowHeight& height = ARow.Properties().Height();
  if (height.GetType() != TdxHeightUnitType::Minimum) return;
  // Kept at 1 or more, so that a tiny or zero height does not lead to a font size of zero.
  const int32_t points =
      std::max(1, static_cast<int32_t>(ConverterOf(*this).ModelUnitsToPointsFRound(static_cast<float>(height.GetValue()))));
  TdxPieceTable& pieceTable = *Importer().GetPieceTable();
  ARow.Cells().ForEach([&](TdxTableCell& ACell) {
    // A negative start marks a cell that has no paragraphs yet. A cell with more than one
    // paragraph is not an empty one.
    if (ACell.StartParagraphIndex() < 0 || ACell.StartParagraphIndex() != ACell.EndParagraphIndex()) return;
    const auto* paragraph = pieceTable.GetParagraphs()->GetItem(ACell.StartParagraphIndex());
    // A length of 1 is the paragraph mark alone.
    if (paragraph->Length() != 1) return;
    TdxTextRunBase& mark = *pieceTable.GetRuns()->GetItem(paragraph->GetFirstRunIndex());
    const int32_t size = mark.GetDoubleFontSize();
    // Sizes are in half points, hence the doubling. For a row of 6 points the limit is 12: a 12
    // point mark, stored as 24, is set to 12, and smaller marks stay as they are.
    if (size > 2 * points) mark.GetCharacterProperties()->SetDoubleFontSize(2 * points);
  });
}

// ---- captions ----

void TdxCaptionTag::ApplyTagProperties() {
  TdxHtmlInputPosition& position = PositionOf(*this);
  position.CharacterFormatting().SetFontBold(true);
  position.ParagraphFormatting().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
}

// A caption becomes a row with a single borderless cell, so text and nested tables in it are
// handled as in a normal cell.
void TdxCaptionTag::CreateTableCell() {
  TdxHtmlTablesImportHelper& helper = HelperOf(*this);
  TdxTableRow& row = *helper.CreateNewRowOrGetLastEmpty();
  PositionOf(*this).RowProperties().ApplyPropertiesToRow(row.Properties());
  row.Cells().AddInternal(std::make_unique<TdxTableCell>(&row));
  TdxTableCell& cell = *row.GetLastCell();
  // The cell has no paragraphs yet: its properties change as one initialisation.
  TdxTableCellProperties& properties = cell.Properties();
  properties.BeginInit();
  TdxTableCellBorders& borders = properties.Borders();
  for (TdxBorderBase* border :
       {&borders.GetTopBorder(), &borders.GetLeftBorder(), &borders.GetRightBorder(), &borders.GetBottomBorder()})
    border->SetStyle(TdxBorderLineStyle::None);
  TdxHtmlImportedTableInfo& info = *helper.GetHtmlTableInfo();
  // Applies once the cells of the first real row have been counted; until then the total is not
  // known and the caption keeps its span.
  if (info.CaptionColSpan() > 0) cell.SetColumnSpan(TdxImportedTableInfo::BoundColumnSpan(info.CaptionColSpan()));
  properties.EndInit();
  // The list refers to the cell, which the row owns. Its size is what CreateTableCell and
  // OnCellInitialized of the td tag use to tell caption rows from the first real row.
  info.TableCaption().push_back(&cell);
}
