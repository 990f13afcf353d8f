/*
 * Fills the style galleries from the document's styles, shows which style the selection has and
 * applies the one picked. UpdateTarget asks the concrete gallery whether its group is out of step
 * with the styles and, if so, has it repopulated inside one update bracket. Items and styles are
 * matched by name and type, with the type kept in the item's Tag, so paragraph and character
 * styles can share a group. The style name is the value that passes between gallery and document:
 * GetValue reports it for the selection and SetValue looks it up. Quick styles work on the model's
 * runs and a command, table styles on the API's tables and selections.
 */
#include "control/ui/zaDiveDizu.Control.GalleryActions.h"

#include "api/zaDiveDizu.NativeApi.Styles.h"
#include "api/zaDiveDizu.NativeApi.Tables.h"
#include "api/zaDiveDizu.NativeDocument.h"
#include "control/zaDiveDizu.Control.GalleryCommands.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Cursor.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// Reverses the cast by which AddGalleryGroupItem stores the type.
TdxStyleType TypeOfTag(int32_t ATag) { return static_cast<TdxStyleType>(ATag); }

// The character properties a style carries itself; none for the other kinds.
const TdxCharacterProperties* OwnCharacterProperties(const TdxStyleBase& AStyle) {
  // A null result makes the preview fall back to the default font and black.
  if (const auto* paragraphStyle = dynamic_cast<const TdxParagraphStyle*>(&AStyle))
    return &paragraphStyle->CharacterProperties();
  if (const auto* characterStyle = dynamic_cast<const TdxCharacterStyle*>(&AStyle))
    return &characterStyle->CharacterProperties();
  return nullptr;
}

QFont SampleFont(const TdxCharacterProperties& AProperties) {
  QFont result(QString::fromStdU16String(AProperties.GetFontName()));
  // The property counts half points and the division drops the odd half: 23 gives 11 points. A
  // value of 1 would give 0, which QFont does not accept, hence the lower limit of 1.
  result.setPointSize(std::max(1, AProperties.GetDoubleFontSize() / 2));
  result.setBold(AProperties.GetFontBold());
  result.setItalic(AProperties.GetFontItalic());
  // Every underline type but the zero value shows as Qt's single plain underline.
  result.setUnderline(AProperties.GetFontUnderlineType() != TzaDiveDizuUnderlineType{});
  return result;
}

}  // namespace

// ---- TzaDiveDizuControlCustomStylesGalleryAction ----

void TzaDiveDizuControlCustomStylesGalleryAction::UpdateTarget(QObject* ATarget) {
  TzaDiveDizuControlCustomGalleryAction::UpdateTarget(ATarget);
  TdxCustomGalleryGroup* group = GalleryGroup();
  // The group has to be tested before the need for an update, because the helpers behind that test
  // dereference GalleryGroup() unchecked. A gallery already in step leaves here without an
  // hourglass or a counted change.
  if (!GetDiveDizuControl() || !group || !IsGalleryGroupUpdateNeeded()) return;
  {
    const TdxHourglassCursor hourglass;
    group->BeginUpdate();
    // The guard closes the bracket even if a preview throws. At the end of the block it runs
    // before the cursor is restored, and both are done before UpdateState looks at the items.
    const TdxFinally endUpdate([group] { group->EndUpdate(); });
    UpdateGalleryGroup();
  }
  // Enabled follows the items at once, not only at the next update.
  UpdateState();
}

void TzaDiveDizuControlCustomStylesGalleryAction::DoUpdateState() {
  TzaDiveDizuControlCustomGalleryAction::DoUpdateState();
  const TdxCustomGalleryGroup* group = GalleryGroup();
  // Sets the state from the items alone, replacing whatever the base class chose; a missing group
  // counts as empty.
  setEnabled(group && group->ItemCount() > 0);
}

TdxStyleCollectionBase* TzaDiveDizuControlCustomStylesGalleryAction::GetStylesBy(TdxStyleType AStyleType) const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return nullptr;
  TdxDocumentModel& model = *control->GetDocumentModel();
  switch (AStyleType) {
    case TdxStyleType::ParagraphStyle: return model.GetParagraphStyles();
    case TdxStyleType::CharacterStyle: return model.GetCharacterStyles();
    case TdxStyleType::TableStyle: return model.GetTableStyles();
    // Callers take null as "no styles of this kind" and do nothing, just as they do without a
    // control.
    default: return nullptr;
  }
}

bool TzaDiveDizuControlCustomStylesGalleryAction::IsGalleryGroupItemForStyleExists(const TdxStyleBase& AStyle) const {
  const TdxCustomGalleryGroup& group = *GalleryGroup();
  for (int32_t i = 0; i < group.ItemCount(); ++i) {
    const TdxCustomGalleryItem& item = group.Item(i);
    // The type belongs to the match: a paragraph style and a character style may bear the same
    // name, and each needs its own item.
    if (item.Caption == AStyle.StyleName() && TypeOfTag(item.Tag) == AStyle.GetType()) return true;
  }
  return false;
}

bool TzaDiveDizuControlCustomStylesGalleryAction::CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const {
  // The second test keeps repeated updates from adding an item twice. The quick gallery narrows
  // this rule by overriding it, and both IsStylesUpdateNeeded and PopulateStyles go through it.
  return !AStyle.Deleted() && !IsGalleryGroupItemForStyleExists(AStyle);
}

bool TzaDiveDizuControlCustomStylesGalleryAction::IsStyleOfGalleryGroupItemExists(const TdxCustomGalleryItem& AItem,
                                                                                  TdxStyleType AStyleType) const {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return false;
  for (int32_t i = 0; i < styles->Count(); ++i) {
    const TdxStyleBase& style = *styles->GetItem(i);
    // A deleted style stays in its collection, flagged.
    if (!style.Deleted() && style.StyleName() == AItem.Caption && style.GetType() == TypeOfTag(AItem.Tag)) return true;
  }
  return false;
}

bool TzaDiveDizuControlCustomStylesGalleryAction::CanDeleteGalleryGroupItem(const TdxCustomGalleryItem& AItem,
                                                                            TdxStyleType AStyleType) const {
  // The type is compared first because each kind is handled in a pass of its own. Without it the
  // pass for character styles would find no match for the paragraph items and delete them all.
  return TypeOfTag(AItem.Tag) == AStyleType && !IsStyleOfGalleryGroupItemExists(AItem, AStyleType);
}

// Asks the same two questions as PopulateStyles without changing anything. The two must stay in
// agreement: a condition tested only here would start a rebuild at every UpdateTarget, and one
// known only there would never be acted upon.
bool TzaDiveDizuControlCustomStylesGalleryAction::IsStylesUpdateNeeded(TdxStyleType AStyleType) const {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return false;
  for (int32_t i = 0; i < styles->Count(); ++i)
    if (CanAddGalleryGroupItem(*styles->GetItem(i))) return true;
  const TdxCustomGalleryGroup& group = *GalleryGroup();
  for (int32_t i = group.ItemCount() - 1; i >= 0; --i)
    if (CanDeleteGalleryGroupItem(group.Item(i), AStyleType)) return true;
  return false;
}

// Changes only what differs, so items that still fit keep their place and their picture. A style
// renamed from A to B gets a new item B at the end, after which the item A, now without a style,
// is deleted.
void TzaDiveDizuControlCustomStylesGalleryAction::PopulateStyles(TdxStyleType AStyleType) {
  const TdxStyleCollectionBase* styles = GetStylesBy(AStyleType);
  if (!styles) return;
  for (int32_t i = 0; i < styles->Count(); ++i)
    if (CanAddGalleryGroupItem(*styles->GetItem(i))) AddGalleryGroupItem(*styles->GetItem(i));
  TdxCustomGalleryGroup& group = *GalleryGroup();
  // Runs backwards so that a deletion does not shift the indices still to be visited.
  for (int32_t i = group.ItemCount() - 1; i >= 0; --i)
    if (CanDeleteGalleryGroupItem(group.Item(i), AStyleType)) group.DeleteItem(i);
}

void TzaDiveDizuControlCustomStylesGalleryAction::AddGalleryGroupItem(const TdxStyleBase& AStyle) {
  TdxCustomGalleryItem& item = GalleryGroup()->AddItem();
  item.Caption = AStyle.StyleName();
  item.Glyph = CreateStylePreview(AStyle);
  item.GlyphSourceDpi = 96;
  item.Tag = static_cast<int32_t>(AStyle.GetType());
  // This is the value GetValue returns for an active style, so FindItem can lead from the
  // selection's style to its item.
  item.ActionIndex = QString::fromStdU16String(AStyle.StyleName());
}

// ---- TzaDiveDizuControlQuickStylesGallery ----

TzaDiveDizuControlQuickStylesGallery::TzaDiveDizuControlQuickStylesGallery(QObject* AOwner)
    : TzaDiveDizuControlCustomStylesGalleryAction("TzaDiveDizuControlQuickStylesGallery", AOwner) {}

bool TzaDiveDizuControlQuickStylesGallery::CanAddGalleryGroupItem(const TdxStyleBase& AStyle) const {
  // The flag first: the base test looks through every item, and most styles are not primary.
  return AStyle.Primary() && TzaDiveDizuControlCustomStylesGalleryAction::CanAddGalleryGroupItem(AStyle);
}

bool TzaDiveDizuControlQuickStylesGallery::IsGalleryGroupUpdateNeeded() const {
  return IsStylesUpdateNeeded(TdxStyleType::ParagraphStyle) || IsStylesUpdateNeeded(TdxStyleType::CharacterStyle);
}

void TzaDiveDizuControlQuickStylesGallery::UpdateGalleryGroup() {
  PopulateStyles(TdxStyleType::ParagraphStyle);
  PopulateStyles(TdxStyleType::CharacterStyle);
}

TdxString TzaDiveDizuControlQuickStylesGallery::PreviewText(const TdxStyleBase& AStyle) {
  const TdxString& name = AStyle.LocalizedStyleName();
  // The pilcrow sets paragraph styles apart from character styles in the picture. The localized
  // name is for display only; matching uses StyleName().
  return AStyle.GetType() == TdxStyleType::ParagraphStyle ? u"\u00B6 " + name : name;
}

// At least 64 x 48 pixels; a sample or a name that needs more room widens (or heightens)
// the picture instead of being cut off at its edges.
QImage TzaDiveDizuControlQuickStylesGallery::CreateStylePreview(const TdxStyleBase& AStyle) const {
  constexpr int Border = 3;
  const QString name = QString::fromStdU16String(PreviewText(AStyle));
  const QString sample = QStringLiteral("AaBbCcDd");
  const QFont nameFont;
  const TdxCharacterProperties* properties = OwnCharacterProperties(AStyle);
  const QFont sampleFont = properties ? SampleFont(*properties) : nameFont;
  const QFontMetrics nameMetrics(nameFont);
  const QFontMetrics sampleMetrics(sampleFont);
  const int width = std::max({64, nameMetrics.horizontalAdvance(name) + 2 * Border,
                              sampleMetrics.horizontalAdvance(sample) + 2 * Border});
  // Three borders: above the sample, between sample and name, and below the name. A sample 30 high
  // and a name 15 high need 30 + 15 + 9 = 54 pixels, more than the minimum of 48.
  const int height = std::max(48, sampleMetrics.height() + nameMetrics.height() + 3 * Border);
  QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.setFont(nameFont);
  const QRect bounds = result.rect().adjusted(Border, Border, -Border, -Border);
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. At a height of 54 the
  // bounds end at row 50, and a name 15 high takes rows 36 to 50.
  const QRect nameBounds(bounds.left(), bounds.bottom() - nameMetrics.height() + 1, bounds.width(),
                         nameMetrics.height());
  painter.setPen(Qt::black);
  painter.drawText(nameBounds, Qt::AlignLeft | Qt::AlignVCenter, name);
  painter.setFont(sampleFont);
  if (properties) {
    const TdxAlphaColor color = properties->GetForeColor();
    // A colour that is transparent or empty would leave the sample invisible, so black is used for
    // it.
    painter.setPen(TdxAlphaColors::IsTransparentOrEmpty(color) ? QColor(Qt::black) : QColor::fromRgba(color));
  }
  // Takes the room left above the name less one border: with the name at row 36 the sample gets 36
  // - 3 - 3 = 30 rows, just its own height.
  const QRect sampleBounds(bounds.left(), bounds.top(), bounds.width(), nameBounds.top() - Border - bounds.top());
  painter.drawText(sampleBounds, Qt::AlignCenter, sample);
  return result;
}

// Chooses the one style that describes the whole selection. Runs that share a paragraph style and
// all have character style 0 give the paragraph style; otherwise a character style common to all
// runs is taken, and null means a mixture. Character styles 3, 3 in differently styled paragraphs
// give character style 3, while 0, 3 gives null.
TdxStyleBase* TzaDiveDizuControlQuickStylesGallery::GetActiveStyle() const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return nullptr;
  TdxDocumentModel& model = *control->GetDocumentModel();
  TdxPieceTable& pieceTable = *model.GetActivePieceTable();
  const TdxRunInfo& interval = model.GetSelection()->GetInterval();
  // The normalized ends put the smaller position first even for a selection made backwards. The
  // loop relies on that and includes the last run, so a caret still examines one run.
  const int32_t firstRun = interval.GetNormalizedStart().RunIndex();
  const int32_t lastRun = interval.GetNormalizedEnd().RunIndex();
  const TdxTextRunBase& first = *pieceTable.GetRuns()->GetItem(firstRun);
  const int32_t paragraphStyle = first.GetParagraph()->ParagraphStyleIndex();
  const int32_t characterStyle = first.CharacterStyleIndex();
  bool sameParagraphStyle = true;
  bool sameCharacterStyle = true;
  bool defaultCharacterStyle = true;
  for (int32_t i = firstRun; i <= lastRun; ++i) {
    const TdxTextRunBase& run = *pieceTable.GetRuns()->GetItem(i);
    sameParagraphStyle = sameParagraphStyle && run.GetParagraph()->ParagraphStyleIndex() == paragraphStyle;
    sameCharacterStyle = sameCharacterStyle && run.CharacterStyleIndex() == characterStyle;
    defaultCharacterStyle = defaultCharacterStyle && run.CharacterStyleIndex() == 0;
  }
  if (sameParagraphStyle && defaultCharacterStyle) return model.GetParagraphStyles()->GetItem(paragraphStyle);
  if (sameCharacterStyle) return model.GetCharacterStyles()->GetItem(characterStyle);
  return nullptr;
}

QVariant TzaDiveDizuControlQuickStylesGallery::GetValue() {
  const TdxStyleBase* style = GetActiveStyle();
  // An invalid QVariant stands for no single style, so no item is reported as current.
  return style ? QVariant(QString::fromStdU16String(style->StyleName())) : QVariant();
}

void TzaDiveDizuControlQuickStylesGallery::SetValue(const QVariant& AValue) {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return;
  TdxDocumentModel& model = *control->GetDocumentModel();
  const TdxString name = AValue.toString().toStdU16String();
  TdxStyleBase* style = model.GetParagraphStyles()->GetStyleByName(name);
  if (!style) style = model.GetCharacterStyles()->GetStyleByName(name);
  // A name found in neither collection leaves the document alone.
  if (!style) return;
  TdxApplyQuickStyleCommand command(control, style);
  command.SetCommandSourceType(TdxCommandSourceType::Menu);
  command.Execute();
}

void TzaDiveDizuControlQuickStylesGallery::DoUpdateState() {
  TzaDiveDizuControlCustomStylesGalleryAction::DoUpdateState();
  // A gallery the base class found empty stays disabled, and the command need not be asked.
  if (!isEnabled()) return;
  // Where no style can be applied (read-only, protected, style capability off) the gallery is unavailable.
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  // The command is only asked for its state and never executed here; the default paragraph style
  // merely gives it something to be built with.
  TdxApplyQuickStyleCommand command(control, control->GetDocumentModel()->GetParagraphStyles()->DefaultItem());
  const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  setEnabled(state->GetEnabled());
}

// ---- TzaDiveDizuControlTableStylesGallery ----

TzaDiveDizuControlTableStylesGallery::TzaDiveDizuControlTableStylesGallery(QObject* AOwner)
    : TzaDiveDizuControlCustomStylesGalleryAction("TzaDiveDizuControlTableStylesGallery", AOwner) {}

TzaDiveDizuControlTableStylesGallery::~TzaDiveDizuControlTableStylesGallery() = default;

bool TzaDiveDizuControlTableStylesGallery::IsGalleryGroupUpdateNeeded() const {
  return IsStylesUpdateNeeded(TdxStyleType::TableStyle);
}

void TzaDiveDizuControlTableStylesGallery::UpdateGalleryGroup() {
  // A scratch document with a 5 x 5 table on which each style shows its cells.
  FTempDocumentModel = std::make_unique<TdxDocumentModel>();
  // Guards run in reverse order of declaration. This one is declared first so that the update is
  // cancelled while the model still exists, and only then are the table pointer and the model
  // dropped.
  const TdxFinally freeScratch([this] {
    FTempTable = nullptr;
    FTempDocumentModel.reset();
  });
  FTempDocumentModel->BeginUpdate();
  const TdxFinally cancelUpdate([this] { FTempDocumentModel->CancelUpdate(); });
  FTempTable = FTempDocumentModel->GetPieceTable()->InsertTable(0, 5, 5);
  // Calls CreateStylePreview for each style added, which is why the scratch table has to be in
  // place before.
  PopulateStyles(TdxStyleType::TableStyle);
}

namespace {

void DrawCellBorder(QPainter& APainter, const TdxBorderInfo& ABorder, QPoint AFrom, QPoint ATo, QPoint AInward) {
  if (ABorder.GetStyle() == TdxBorderLineStyle::Nil || ABorder.GetStyle() == TdxBorderLineStyle::None) return;
  const QPen kept = APainter.pen();
  APainter.setPen(QColor::fromRgba(ABorder.GetColor()));
  APainter.drawLine(AFrom, ATo);
  // A width above 20 shows as two lines side by side: 20 draws one, 21 draws two. The second is
  // shifted by the offset as given, which the callers set to one pixel right or down.
  if (ABorder.GetWidth() > 20) APainter.drawLine(AFrom + AInward, ATo + AInward);
  APainter.setPen(kept);
}

}  // namespace

// Works only while UpdateGalleryGroup runs, since the scratch model and its table exist only
// during that call. Each style is copied into the scratch model and set on the same table,
// replacing the one before, and the cells are then asked for their resulting colours and borders.
QImage TzaDiveDizuControlTableStylesGallery::CreateStylePreview(const TdxStyleBase& AStyle) const {
  TdxDocumentModel& scratch = *FTempDocumentModel;
  const_cast<TdxStyleBase&>(AStyle).Copy(scratch);
  // The index is looked up by name in the scratch model, because the style's index in its own
  // document need not be the same there.
  FTempTable->SetStyleIndex(scratch.GetTableStyles()->GetStyleIndexByName(AStyle.StyleName()));
  // Five columns of 12 and five rows of 8 from offset 2 reach x = 62 and y = 42; a doubled line
  // adds one more pixel, which still fits into 65 x 46.
  QImage result(65, 46, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  const TdxTableRowCollection& rows = FTempTable->Rows();
  // All backgrounds are painted before any border. In a single pass the fill of the cell at x = 14
  // would cover the right border its left neighbour had drawn in that same pixel column.
  for (int32_t row = 0; row < rows.Count(); ++row) {
    const TdxTableCellCollection& cells = rows.GetItem(row)->Cells();
    for (int32_t column = 0; column < cells.Count(); ++column) {
      const QRect cell(2 + 12 * column, 2 + 8 * row, 12, 8);
      const TdxAlphaColor background = cells.GetItem(column)->GetActualBackgroundColor();
      if (!TdxAlphaColors::IsTransparentOrEmpty(background)) painter.fillRect(cell, QColor::fromRgba(background));
    }
  }
  for (int32_t row = 0; row < rows.Count(); ++row) {
    const TdxTableCellCollection& cells = rows.GetItem(row)->Cells();
    for (int32_t column = 0; column < cells.Count(); ++column) {
      const TdxTableCell& cell = *cells.GetItem(column);
      const int32_t x0 = 2 + 12 * column, y0 = 2 + 8 * row, x1 = x0 + 12, y1 = y0 + 8;
      DrawCellBorder(painter, cell.GetActualLeftCellBorder(), {x0, y0}, {x0, y1}, {1, 0});
      // Neighbours share this line: the right border of column 0 and the left border of column 1
      // both lie at x = 14, and the one drawn later ends up on top.
      DrawCellBorder(painter, cell.GetActualRightCellBorder(), {x1, y0}, {x1, y1}, {1, 0});
      DrawCellBorder(painter, cell.GetActualTopCellBorder(), {x0, y0}, {x1, y0}, {0, 1});
      DrawCellBorder(painter, cell.GetActualBottomCellBorder(), {x0, y1}, {x1, y1}, {0, 1});
      const TdxPieceTable& pieceTable = *scratch.GetPieceTable();
      const TdxSimpleParagraph& paragraph = *pieceTable.GetParagraphs()->GetItem(cell.StartParagraphIndex());
      // The first run of the cell's first paragraph supplies the text colour, and a short line in
      // that colour represents the text.
      const TdxAlphaColor fore = pieceTable.GetRuns()->GetItem(paragraph.GetFirstRunIndex())->GetForeColor();
      const QPen kept = painter.pen();
      painter.setPen(TdxAlphaColors::IsTransparentOrEmpty(fore) ? QColor(Qt::black) : QColor::fromRgba(fore));
      painter.drawLine(x0 + 4, y0 + 5, x0 + 9, y0 + 5);
      painter.setPen(kept);
    }
  }
  return result;
}

// Calls AProc once per selection with the tables found inside the range and the tables that hold
// its start and its end, null where there is none. Each is passed once: with a caret in a table
// and no table inside the range, AStart is that table and AEnd is null. The two pointers are owned
// by local references and must not be kept after the call.
void TzaDiveDizuControlTableStylesGallery::ForEachSelection(const TTablesProc& AProc) const {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  if (!control) return;
  IzaDiveDizuApiDocument& document = *control->GetApiDocument();
  const TdxApiRef<IzaDiveDizuSelectionCollection> selections = document.GetSelections();
  const TdxApiRef<IzaDiveDizuTableCollection> tables = document.GetActiveSubDocument()->GetTables();
  // Tables count as the same when their ranges start at the same position, whichever objects
  // represent them.
  const auto sameStart = [](IzaDiveDizuTable& A, IzaDiveDizuTable& B) {
    return A.GetRange()->GetStart()->CompareTo(B.GetRange()->GetStart().Get()) == 0;
  };
  const auto tableAt = [&tables](const TdxApiRef<IzaDiveDizuDocumentPosition>& APosition) {
    const TdxApiRef<IzaDiveDizuTableCell> cell = tables->GetTableCell(APosition.Get());
    return cell ? cell->GetTable() : TdxApiRef<IzaDiveDizuTable>();
  };
  for (int32_t i = 0; i < selections->GetCount(); ++i) {
    const TdxApiRef<IzaDiveDizuDocumentRange> range = selections->GetItem(i);
    const TdxApiRef<IzaDiveDizuReadOnlyTableCollection> inside = tables->Get(range.Get());
    std::vector<TdxApiRef<IzaDiveDizuTable>> full;
    for (int32_t j = 0; j < inside->GetCount(); ++j) full.push_back(inside->GetItem(j));
    TdxApiRef<IzaDiveDizuTable> start = tableAt(range->GetStart());
    // The table at the start can only repeat the first of the list and the one at the end the
    // last, so one comparison each is made.
    if (start && !full.empty() && sameStart(*full.front(), *start)) start = {};
    TdxApiRef<IzaDiveDizuTable> end = tableAt(range->GetEnd());
    if (end && !full.empty() && sameStart(*full.back(), *end)) end = {};
    // Start and end inside one table would otherwise report it twice. Comparing the pointers first
    // spares the position lookups when they are already equal.
    if (start && end && (start.Get() == end.Get() || sameStart(*start, *end))) end = {};
    AProc(full, start.Get(), end.Get());
  }
}

TdxString TzaDiveDizuControlTableStylesGallery::GetActiveStyleName() const {
  bool single = true;
  TdxString name;
  // An empty name means that no style was seen yet. Tables without a style are skipped, and once a
  // different name turns up single stays false: A, A gives A, while A, B, A gives an empty result.
  const auto takeTable = [&single, &name](IzaDiveDizuTable* ATable) {
    if (!single || !ATable) return;
    const TdxApiRef<IzaDiveDizuTableStyle> style = ATable->GetStyle();
    if (!style) return;
    if (name.empty())
      name = style->GetName();
    else
      single = style->GetName() == name;
  };
  ForEachSelection([&](const std::vector<TdxApiRef<IzaDiveDizuTable>>& AFull, IzaDiveDizuTable* AStart,
                       IzaDiveDizuTable* AEnd) {
    takeTable(AStart);
    for (const TdxApiRef<IzaDiveDizuTable>& table : AFull) takeTable(table.Get());
    takeTable(AEnd);
  });
  return single ? name : TdxString();
}

QVariant TzaDiveDizuControlTableStylesGallery::GetValue() {
  if (!GetDiveDizuControl()) return {};
  const TdxString name = GetActiveStyleName();
  return name.empty() ? QVariant() : QVariant(QString::fromStdU16String(name));
}

void TzaDiveDizuControlTableStylesGallery::SetValue(const QVariant& AValue) {
  TdxCustomDiveDizuControl* control = GetDiveDizuControl();
  const TdxString name = AValue.toString().toStdU16String();
  // An invalid QVariant converts to an empty string, so it ends here too.
  if (!control || name.empty()) return;
  const TdxApiRef<IzaDiveDizuTableStyle> style = control->GetApiDocument()->GetTableStyles()->GetItem(name);
  ForEachSelection([&style](const std::vector<TdxApiRef<IzaDiveDizuTable>>& AFull, IzaDiveDizuTable* AStart,
                            IzaDiveDizuTable* AEnd) {
    // Either end may be null, when it lies in no table or its table is already passed elsewhere.
    if (AStart) AStart->SetStyle(style.Get());
    for (const TdxApiRef<IzaDiveDizuTable>& table : AFull) table->SetStyle(style.Get());
    if (AEnd) AEnd->SetStyle(style.Get());
  });
}
