/*
 * Lays out, selects and paints the cells of the gallery grid, and fills that grid with numbered
 * previews. InitializeControl empties the grid, adds the None item, then walks the lists of the
 * document and of its template, creating one preview for each list that passes the filter. Each
 * such preview gets its own small document with a copy of the list, grey bars for text and
 * adjusted indents, so the source list is left as it is. The index of a grid item is also the
 * index of its list and control in the helper, which is how a selection is turned back into a
 * list.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.NumberingGallery.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Paragraph.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr float PreviewDpi = 96;
// Taken off the whole width and height of a cell, so a centred preview has 10 pixels free on each
// side.
constexpr int32_t PreviewMargin = 20;
constexpr int32_t LevelStepPixels = 20;
constexpr TdxAlphaColor ButtonShadow = 0xFFA0A0A0;

TdxParagraph& PreviewParagraph(TdxDocumentModel& AModel, int32_t AIndex) {
  return static_cast<TdxParagraph&>(*AModel.GetPieceTable()->GetParagraphs()->GetItem(AIndex));
}

int32_t PixelsToModelUnits(const TdxDocumentModel& AModel, int32_t APixels) {
  return AModel.UnitConverter().PixelsToModelUnits(APixels, PreviewDpi);
}

}  // namespace

// ---- the grid ----

TdxNumberingGalleryListBox::TdxNumberingGalleryListBox(QWidget* AParent) : QWidget(AParent) {
  setFocusPolicy(Qt::StrongFocus);
  setFixedSize(ColumnCount * 110, 2 * 120);
}

// Places the item by its index, row by row, so the item must have its final size and the grid its
// item height beforehand. With 110 by 120 cells, a 90 by 100 item at index 5 falls in column 1,
// row 1 and moves to (120, 130).
void TdxNumberingGalleryListBox::AddItem(QWidget* AItem) {
  const int32_t index = Count();
  FItems.push_back(AItem);
  AItem->setParent(this);
  // Clicks on a preview fall through to the grid, which does the selecting.
  AItem->setAttribute(Qt::WA_TransparentForMouseEvents);
  const QSize cell(ColumnWidth(), FItemHeight);
  AItem->move((index % ColumnCount) * cell.width() + (cell.width() - AItem->width()) / 2,
              (index / ColumnCount) * cell.height() + (cell.height() - AItem->height()) / 2);
  // setParent hides a widget, so it has to be shown again.
  AItem->show();
}

// Deletes the item widgets, so pointers to them kept elsewhere go stale. The selection is reset
// without calling OnSelectedIndexChanged.
void TdxNumberingGalleryListBox::Clear() {
  for (QWidget* item : FItems) delete item;
  FItems.clear();
  FSelectedIndex = -1;
}

// An index outside the items counts as no selection (-1). The callback runs only when the stored
// index really changes, so setting the same item twice notifies once.
void TdxNumberingGalleryListBox::SetSelectedIndex(int32_t AValue) {
  const int32_t value = AValue >= 0 && AValue < Count() ? AValue : -1;
  if (value == FSelectedIndex) return;
  FSelectedIndex = value;
  update();
  if (OnSelectedIndexChanged) OnSelectedIndexChanged();
}

// With 110 by 120 cells, the point (250, 130) gives column 2, row 1 and so index 6. The max calls
// avoid dividing by zero before an item height is set, and the column check keeps a point past the
// right edge from counting as the first item of the next row.
int32_t TdxNumberingGalleryListBox::ItemAt(const QPoint& APoint) const {
  const int32_t column = APoint.x() / std::max(ColumnWidth(), 1);
  const int32_t row = APoint.y() / std::max(FItemHeight, 1);
  const int32_t index = row * ColumnCount + column;
  return column < ColumnCount && index < Count() ? index : -1;
}

void TdxNumberingGalleryListBox::mousePressEvent(QMouseEvent* AEvent) {
  const int32_t index = ItemAt(AEvent->position().toPoint());
  FLastClickOnItem = index >= 0;
  if (FLastClickOnItem) SetSelectedIndex(index);
  setFocus();
}

// OnDoubleClick is called for empty space too; FLastClickOnItem is updated first so that the
// handler can tell the two apart.
void TdxNumberingGalleryListBox::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  const int32_t index = ItemAt(AEvent->position().toPoint());
  FLastClickOnItem = index >= 0;
  if (FLastClickOnItem) SetSelectedIndex(index);
  if (OnDoubleClick) OnDoubleClick();
}

void TdxNumberingGalleryListBox::keyPressEvent(QKeyEvent* AEvent) {
  static constexpr std::pair<int, int32_t> Steps[] = {
      {Qt::Key_Left, -1}, {Qt::Key_Right, 1}, {Qt::Key_Up, -ColumnCount}, {Qt::Key_Down, ColumnCount}};
  for (const auto& [key, step] : Steps) {
    if (AEvent->key() != key) continue;
    // With nothing selected the step starts from item 0, so Right selects item 1. Right from item
    // 3 goes on to item 4 in the next row, while a step past either end leaves the selection
    // alone. Arrow keys are consumed in both cases.
    const int32_t next = std::max(FSelectedIndex, 0) + step;
    if (next >= 0 && next < Count()) SetSelectedIndex(next);
    return;
  }
  QWidget::keyPressEvent(AEvent);
}

// The frame is painted on the grid beneath its children and shows because it lies 4 pixels inside
// the cell, in the gap left around the preview.
void TdxNumberingGalleryListBox::paintEvent(QPaintEvent*) {
  if (FSelectedIndex < 0) return;
  QPainter painter(this);
  const QRect cell((FSelectedIndex % ColumnCount) * ColumnWidth(), (FSelectedIndex / ColumnCount) * FItemHeight,
                   ColumnWidth(), FItemHeight);
  painter.setPen(QPen(palette().highlight(), 3));
  painter.drawRect(cell.adjusted(4, 4, -4, -4));
}

// ---- the helper ----

TdxString TdxNumberingListBoxHelper::GetCaptionNone() { return GetResString(szaDiveDizuNumberingListBoxNone); }

TdxSimpleDiveDizuControl& TdxNumberingListBoxHelper::ItemControl(int32_t AIndex) const { return *FControls.at(AIndex); }

// Can be called again to refill the grid, for another type or level. A level of -1 is taken as the
// first level.
void TdxNumberingListBoxHelper::InitializeControl(TdxNumberingGalleryListBox& AListBox, TzaDiveDizuNumberingType AType,
                                                  int32_t ALevelIndex) {
  FListBox = &AListBox;
  FLevelIndex = ALevelIndex == -1 ? 0 : ALevelIndex;
  // Half the height gives two rows. It must be set before any item is added, since previews take
  // their size and position from it.
  FListBox->SetItemHeight(FListBox->height() / 2);
  FListBox->Clear();
  FLists.clear();
  FControls.clear();
  // None has to come first: the duplicate check skips item 0. The document's lists go before the
  // template's, so of two equal lists the document's is the one kept.
  AddNoneItem();
  InitializeControlCore(AType, *FControl->GetDocumentModel());
  InitializeControlCore(AType, *FControl->GetInnerControl()->GetDocumentModelTemplate());
  FListBox->update();
}

TdxAbstractNumberingList* TdxNumberingListBoxHelper::GetSelectedAbstractList() const {
  const int32_t index = FListBox->SelectedIndex();
  return index >= 0 && index < static_cast<int32_t>(FLists.size()) ? FLists[index] : nullptr;
}

// A list without a match, or a null one, clears the selection.
void TdxNumberingListBoxHelper::SetSelectedAbstractList(TdxAbstractNumberingList* AList) {
  FListBox->SetSelectedIndex(GetSelectedListIndex(AList));
}

// Equality counts as well as identity, so a list that was left out as a duplicate still finds the
// item that stands for it.
int32_t TdxNumberingListBoxHelper::GetSelectedListIndex(TdxAbstractNumberingList* AList) const {
  if (!AList) return -1;
  for (size_t i = 0; i < FLists.size(); ++i)
    if (FLists[i] == AList || FLists[i]->IsEqual(*AList)) return static_cast<int32_t>(i);
  return -1;
}

// Starts at 1 to pass over None, so a list equal to the None list still gets its own item.
bool TdxNumberingListBoxHelper::ContainsListWithSameProperties(const TdxAbstractNumberingList& AList) const {
  for (size_t i = 1; i < FLists.size(); ++i)
    if (FLists[i]->IsEqual(AList)) return true;
  return false;
}

// Adds one entry each to the grid, FLists and FControls, which keeps their indexes in step. The
// control is created without a parent; AddItem hands it to the grid, which deletes it in Clear. In
// a 440 by 240 grid it measures 90 by 100 pixels.
TdxSimpleDiveDizuControl& TdxNumberingListBoxHelper::CreateSimpleControl(TdxAbstractNumberingList* AList) {
  auto* control = new TdxSimpleDiveDizuControl();
  control->setFixedSize(FListBox->ColumnWidth() - PreviewMargin, FListBox->ItemHeight() - PreviewMargin);
  control->SetReadOnly(true);
  control->SetEnableSelection(false);
  control->setFocusPolicy(Qt::NoFocus);
  control->SetAbstractList(AList);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(10);
  control->setFont(font);
  FListBox->AddItem(control);
  FLists.push_back(AList);
  FControls.push_back(control);
  return *control;
}

// "None" centred in its box.
void TdxNumberingListBoxHelper::AddNoneItem() {
  TdxSimpleDiveDizuControl& control = CreateSimpleControl(FController->GetNoneList());
  TdxDocumentModel& model = *control.GetDocumentModel();
  const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 10));
  // Half of the leftover height goes above the text: a control 100 pixels high with a 16 pixel
  // font gets 42 pixels of spacing.
  const int32_t spaceAbove = (control.height() - metrics.height()) / 2;
  InListModelUpdate(model, [&] {
    TdxParagraph& paragraph = PreviewParagraph(model, 0);
    TdxParagraphProperties& properties = *paragraph.GetParagraphProperties();
    properties.SetFirstLineIndent(0);
    properties.SetLeftIndent(0);
    properties.SetSpacingBefore(PixelsToModelUnits(model, spaceAbove));
    properties.SetAlignment(TzaDiveDizuParagraphAlignment::Center);
    model.GetPieceTable()->InsertText(0, GetCaptionNone());
  });
}

// Skips deleted lists, lists of another type and lists equal to one already shown. FLists grows
// during the loop, so duplicates within one model are caught too.
void TdxNumberingListBoxHelper::InitializeControlCore(TzaDiveDizuNumberingType AType, TdxDocumentModel& AModel) {
  TdxAbstractNumberingListCollection& lists = NumberingListsOf(AModel).GetAbstractNumberingLists();
  for (int32_t i = 0; i < lists.Count(); ++i) {
    TdxAbstractNumberingList& list = *lists.GetItem(i);
    if (list.Deleted() || TdxNumberingListHelper::GetListType(list) != AType || ContainsListWithSameProperties(list))
      continue;
    TdxSimpleDiveDizuControl& control = CreateSimpleControl(&list);
    // Four paragraphs let a multilevel preview show three levels and then the first again.
    PrepareListPreviewContent(*control.GetDocumentModel(), 4, list);
  }
}

void TdxNumberingListBoxHelper::PrepareListPreviewContent(TdxDocumentModel& APreviewModel, int32_t AParagraphCount,
                                                          TdxAbstractNumberingList& AList) {
  InListModelUpdate(APreviewModel, [&] {
    TdxNumberingListFormController::CreateAbstractNumberingListCopy(APreviewModel, AList);
    // The numbering list refers to the copied abstract list by index, taken here as the last one,
    // so the copy has to be made first.
    const int32_t abstractIndex = NumberingListsOf(APreviewModel).GetAbstractNumberingLists().Count() - 1;
    NumberingListsOf(APreviewModel).AddNumberingListUsingHistory(
        std::make_unique<TdxNumberingList>(&APreviewModel, abstractIndex));
    TdxPieceTable& story = *APreviewModel.GetPieceTable();
    for (int32_t i = 0; i < AParagraphCount; ++i) {
      // The document already holds one paragraph, so four paragraphs need only three inserts.
      if (i > 0) story.InsertParagraph(story.GetDocumentEndLogPosition());
      story.InsertText(story.GetDocumentEndLogPosition(), u"\t\u000B\t");
    }
    const int32_t length = story.GetDocumentEndLogPosition();
    // Thick grey underlining turns the tabs into bars that stand in for lines of text; the tab
    // stops set later decide how far they reach.
    TdxRunFontUnderlineTypeModifier underline(TzaDiveDizuUnderlineType::ThickSingle);
    story.ApplyCharacterFormatting(0, length, underline);
    TdxRunUnderlineColorModifier colour(ButtonShadow);
    story.ApplyCharacterFormatting(0, length, colour);
    APreviewModel.GetSelection()->SetInterval(0, 0);
    AddNumberingListsToParagraphs(APreviewModel, TdxNumberingListHelper::GetListType(AList) ==
                                                     TzaDiveDizuNumberingType::MultiLevel);
  });
}

// A simple or bullet list shows the working level on every paragraph; a multilevel
// list shows levels 1, 2, 3 and then level 1 again.
void TdxNumberingListBoxHelper::AddNumberingListsToParagraphs(TdxDocumentModel& APreviewModel, bool AMultiLevel) {
  TdxNumberingList& list = *NumberingListsOf(APreviewModel).GetNumberingLists().Last();
  const int32_t count = APreviewModel.GetPieceTable()->GetParagraphCount();
  if (!AMultiLevel) {
    // One adjustment is enough, as all paragraphs share this level.
    AdjustLevel(list.GetLevels().GetItem(FLevelIndex), 0);
    for (int32_t i = 0; i < count; ++i) AddNumberingListLevelToParagraph(APreviewModel, i, FLevelIndex, true);
    return;
  }
  // With four paragraphs this covers levels 0, 1 and 2, indented by 0, 20 and 40 pixels.
  for (int32_t i = 0; i < count - 1; ++i) {
    AdjustLevel(list.GetLevels().GetItem(i), i);
    AddNumberingListLevelToParagraph(APreviewModel, i, i, true);
  }
  // Level 0 was adjusted in the loop; this paragraph only takes its number and gets no tab stops
  // of its own.
  AddNumberingListLevelToParagraph(APreviewModel, count - 1, 0, false);
}

// Takes out the level's own indent and puts AIndex steps in its place. It must run before the tab
// stops are computed, because they are read from the changed left indent.
void TdxNumberingListBoxHelper::AdjustLevel(IdxListLevel& ALevel, int32_t AIndex) {
  const auto& model = static_cast<const TdxDocumentModel&>(*ALevel.GetDocumentModel());
  const int32_t step = PixelsToModelUnits(model, LevelStepPixels);
  TdxParagraphProperties& properties = ALevel.GetParagraphProperties();
  properties.SetLeftIndent(properties.GetLeftIndent() - CalculateLevelIndentAdjustment(ALevel) + AIndex * step);
  ALevel.GetListLevelProperties().SetAlignment(TdxListNumberAlignment::Left);
}

// Returns how far left the level can move. A hanging level with left indent 720 and first line
// indent 360 gives 360, so its left indent becomes 360 and only the hanging part remains; an
// indented level loses its whole left indent. Other levels keep theirs.
int32_t TdxNumberingListBoxHelper::CalculateLevelIndentAdjustment(const IdxListLevel& ALevel) {
  const TdxParagraphProperties& properties = ALevel.GetParagraphProperties();
  switch (properties.GetFirstLineIndentType()) {
    case TzaDiveDizuParagraphFirstLineIndent::Indented:
      return properties.GetLeftIndent();
    case TzaDiveDizuParagraphFirstLineIndent::Hanging:
      return properties.GetLeftIndent() - properties.GetFirstLineIndent();
    default:
      return 0;
  }
}

void TdxNumberingListBoxHelper::AddNumberingListLevelToParagraph(TdxDocumentModel& APreviewModel,
                                                                 int32_t AParagraphIndex, int32_t ALevel,
                                                                 bool AWithTabs) {
  TdxNumberingList& list = *NumberingListsOf(APreviewModel).GetNumberingLists().Last();
  const int32_t listIndex = NumberingListsOf(APreviewModel).GetNumberingLists().Count() - 1;
  TdxParagraph& paragraph = PreviewParagraph(APreviewModel, AParagraphIndex);
  if (AWithTabs) {
    // The stops lie at the level's left indent and one item height (120 pixels in a 240 pixel
    // grid) to the right of it.
    const int32_t leftIndent = list.GetLevels().GetItem(ALevel).GetParagraphProperties().GetLeftIndent();
    std::unique_ptr<TdxTabFormattingInfo> tabs = paragraph.GetOwnTabs();
    tabs->Add(TdxTabInfo(leftIndent));
    tabs->Add(TdxTabInfo(leftIndent + PixelsToModelUnits(APreviewModel, FListBox->ItemHeight())));
    paragraph.SetOwnTabs(*tabs);
  }
  APreviewModel.GetPieceTable()->AddNumberingListToParagraph(paragraph, listIndex, ALevel);
}
