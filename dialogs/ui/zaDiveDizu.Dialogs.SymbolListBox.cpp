/*
 * Shows a font's characters as a scrolling grid of square cells and tracks the selected one.
 * SetFontName rebuilds FChars in ascending code order, which IndexOf's binary search depends on.
 * Mouse, keyboard and the character setters all end in SetSelectedIndex, which scrolls, repaints
 * and notifies the owner. The scroll bar counts rows, not pixels, so drawing and hit testing both
 * add its value to the row.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SymbolListBox.h"

#include "foundation/dxFontHelpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr char16_t FirstSymbolCode = 32;
constexpr char16_t LastSymbolCode = 255;

TdxFontCache& SymbolFontCache() { return *TdxFontCacheManager::GetFontCache(TdxDocumentLayoutUnit::Document, 96); }

bool IsShownCharacter(char16_t AChar) {
  if (AChar < 0x20 || (AChar >= 0x7F && AChar <= 0x9F)) return false;
  if (AChar >= 0xD800 && AChar <= 0xF8FF) return false;  // surrogates and private use
  // The last two codes, 0xFFFE and 0xFFFF, are noncharacters in Unicode.
  return AChar < 0xFFFE;
}

std::vector<char16_t> FontCharacters(const TdxString& AFontName, bool ASymbolFont) {
  std::vector<char16_t> result;
  if (ASymbolFont) {
    for (char16_t code = FirstSymbolCode; code <= LastSymbolCode; ++code) result.push_back(code);
    return result;
  }
  const TdxFontCharacterSet* set = SymbolFontCache().GetFontCharacterSet(AFontName);
  // Without a character set the grid is simply empty.
  if (!set) return result;
  // The counter is wider than char16_t, which would wrap from 0xFFFF to 0 and never end the loop.
  for (uint32_t code = 0; code <= 0xFFFF; ++code) {
    const auto ch = static_cast<char16_t>(code);
    if (IsShownCharacter(ch) && set->ContainsChar(ch)) result.push_back(ch);
  }
  return result;
}

}  // namespace

TdxSymbolListBox::TdxSymbolListBox(QWidget* AParent) : QAbstractScrollArea(AParent) {
  setFocusPolicy(Qt::StrongFocus);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  viewport()->setFont(QFont(QStringLiteral("Tahoma")));
}

void TdxSymbolListBox::SetFontName(const TdxString& AValue) {
  // Must be read before FChars is replaced, since the old index means nothing in the new list.
  const char16_t selected = GetSelectedChar();
  FFontName = AValue;
  FSymbolFont = SymbolFontCache().GetCharsetByFontName(AValue) == TdxFontCharsets::Symbol;
  FChars = FontCharacters(AValue, FSymbolFont);
  QFont font(QString::fromUtf16(AValue.data(), static_cast<qsizetype>(AValue.size())));
  // Glyphs take three fifths of the cell: 33 gives 19 pixels. The size is worked out only here, so
  // a new cell height reaches the glyphs at the next SetFontName.
  font.setPixelSize(FCellSize * 3 / 5);
  viewport()->setFont(font);
  // With the old index kept, a character at the same place in both fonts would look unchanged and
  // OnSelectedIndexSymbolChanged would not be raised.
  FSelectedIndex = -1;
  // The range has to fit the new count before the selection scrolls, or the scroll position would
  // be clamped to the old range.
  UpdateScrollBar();
  SetSelectedIndex(std::max(IndexOf(selected), 0));
  viewport()->update();
}

void TdxSymbolListBox::SetSelectedChar(char16_t AChar) { SetSelectedIndex(std::max(IndexOf(AChar), 0)); }

void TdxSymbolListBox::SetSelectedCharCode(uint16_t ACode) { SetSelectedChar(static_cast<char16_t>(ACode)); }

char16_t TdxSymbolListBox::GetSelectedChar() const {
  return FSelectedIndex >= 0 && FSelectedIndex < Count() ? FChars[FSelectedIndex] : u'\0';
}

bool TdxSymbolListBox::IsCodeChar(uint16_t ACode) const { return IndexOf(static_cast<char16_t>(ACode)) >= 0; }

void TdxSymbolListBox::SetCellHeight(int32_t AValue) {
  // FCellSize is a divisor throughout the class, so it must not drop below 1.
  FCellSize = std::max(AValue, 1);
  UpdateScrollBar();
  viewport()->update();
}

// At least 1 even in a viewport narrower than a cell, because callers divide by it.
int32_t TdxSymbolListBox::ColumnCount() const { return std::max(viewport()->width() / FCellSize, 1); }

QRect TdxSymbolListBox::CellRect(int32_t AIndex) const {
  const int32_t columns = ColumnCount();
  // With 15 columns and no scrolling, index 20 is row 1, column 5, so a 33-pixel cell starts at
  // (165, 33).
  const int32_t row = AIndex / columns - verticalScrollBar()->value();
  return {(AIndex % columns) * FCellSize, row * FCellSize, FCellSize, FCellSize};
}

// Takes an index that is already in range, which callers ensure by clamping or testing; an empty
// grid turns it into -1. The callback comes last, so its receiver reads the new selection.
void TdxSymbolListBox::SetSelectedIndex(int32_t AIndex) {
  if (Count() == 0) AIndex = -1;
  if (AIndex == FSelectedIndex) return;
  FSelectedIndex = AIndex;
  ScrollToSelection();
  viewport()->update();
  if (OnSelectedIndexSymbolChanged) OnSelectedIndexSymbolChanged();
}

// Cells are in code order, so a binary search finds a character.
int32_t TdxSymbolListBox::IndexOf(char16_t AChar) const {
  const auto found = std::lower_bound(FChars.begin(), FChars.end(), AChar);
  return found != FChars.end() && *found == AChar ? static_cast<int32_t>(found - FChars.begin()) : -1;
}

int32_t TdxSymbolListBox::IndexAt(const QPoint& APoint) const {
  const int32_t column = APoint.x() / FCellSize;
  // Without this test, a click in the strip right of the last column would select the first cell
  // of the next row.
  if (column >= ColumnCount()) return -1;
  const int32_t index = (APoint.y() / FCellSize + verticalScrollBar()->value()) * ColumnCount() + column;
  return index < Count() ? index : -1;
}

void TdxSymbolListBox::UpdateScrollBar() {
  // Rounds up to count a partly filled last row: 224 characters in 15 columns make 15 rows.
  const int32_t rows = (Count() + ColumnCount() - 1) / ColumnCount();
  const int32_t visibleRows = std::max(viewport()->height() / FCellSize, 1);
  verticalScrollBar()->setRange(0, std::max(rows - visibleRows, 0));
  verticalScrollBar()->setPageStep(visibleRows);
}

void TdxSymbolListBox::ScrollToSelection() {
  if (FSelectedIndex < 0) return;
  const int32_t row = FSelectedIndex / ColumnCount();
  const int32_t visibleRows = std::max(viewport()->height() / FCellSize, 1);
  QScrollBar& bar = *verticalScrollBar();
  if (row < bar.value()) bar.setValue(row);
  // Scrolls just far enough to make the row the last visible one: row 12 with 6 visible rows gives
  // 7, showing rows 7 to 12.
  if (row >= bar.value() + visibleRows) bar.setValue(row - visibleRows + 1);
}

void TdxSymbolListBox::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QPalette& colors = palette();
  painter.fillRect(viewport()->rect(), colors.color(QPalette::Base));
  const int32_t first = verticalScrollBar()->value() * ColumnCount();
  // The extra row covers the one cut off at the bottom edge.
  const int32_t last = std::min(first + (viewport()->height() / FCellSize + 1) * ColumnCount(), Count());
  for (int32_t i = first; i < last; ++i) {
    const QRect cell = CellRect(i);
    const bool selected = i == FSelectedIndex;
    if (selected) painter.fillRect(cell, colors.color(QPalette::Highlight));
    painter.setPen(colors.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(cell, Qt::AlignCenter, QString(QChar(FChars[i])));
    painter.setPen(colors.color(QPalette::Mid));
    // A one-pixel outline is drawn one pixel beyond the rectangle's size, so it is shrunk to stay
    // inside the cell.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
  }
}

void TdxSymbolListBox::resizeEvent(QResizeEvent* AEvent) {
  QAbstractScrollArea::resizeEvent(AEvent);
  // A new width changes the column count, and with it the number of rows and the row the selection
  // is in.
  UpdateScrollBar();
  ScrollToSelection();
}

void TdxSymbolListBox::mousePressEvent(QMouseEvent* AEvent) {
  setFocus();
  const int32_t index = IndexAt(AEvent->position().toPoint());
  if (index >= 0) SetSelectedIndex(index);
}

void TdxSymbolListBox::mouseDoubleClickEvent(QMouseEvent* AEvent) {
  const int32_t index = IndexAt(AEvent->position().toPoint());
  if (index < 0) return;
  // Selects before notifying, so that the receiver acts on the cell under the mouse.
  SetSelectedIndex(index);
  if (OnDblClick) OnDblClick();
}

void TdxSymbolListBox::keyPressEvent(QKeyEvent* AEvent) {
  const int32_t columns = ColumnCount();
  const int32_t page = columns * std::max(viewport()->height() / FCellSize, 1);
  int32_t target;
  switch (AEvent->key()) {
    case Qt::Key_Left: target = FSelectedIndex - 1; break;
    case Qt::Key_Right: target = FSelectedIndex + 1; break;
    case Qt::Key_Up: target = FSelectedIndex - columns; break;
    case Qt::Key_Down: target = FSelectedIndex + columns; break;
    case Qt::Key_PageUp: target = FSelectedIndex - page; break;
    case Qt::Key_PageDown: target = FSelectedIndex + page; break;
    case Qt::Key_Home: target = 0; break;
    case Qt::Key_End: target = Count() - 1; break;
    // Other keys go on to the base class, which is how Enter and Esc can reach the dialog.
    default: return QAbstractScrollArea::keyPressEvent(AEvent);
  }
  // Moves past either end stop there: Up from index 3 with 15 columns gives -12 and selects 0. In
  // an empty grid the 0 becomes -1 in SetSelectedIndex.
  SetSelectedIndex(std::clamp(target, 0, std::max(Count() - 1, 0)));
}
