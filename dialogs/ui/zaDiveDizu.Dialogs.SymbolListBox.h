#pragma once

// A grid of the characters one font holds, each drawn in that font, with one cell
// selected. A symbol font shows the codes 32 to 255; any other font the characters it
// covers, less the control characters, the surrogates and the private-use area (a font
// scan counts parts of that area as covered whether it draws them or not).

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <QAbstractScrollArea>

#include <functional>
#include <vector>

class TdxSymbolListBox : public QAbstractScrollArea {
public:
  using TNotifyEvent = std::function<void()>;

  explicit TdxSymbolListBox(QWidget* AParent = nullptr);

  const TdxString& FontName() const { return FFontName; }
  // Refills the grid; the selected character stays selected when the new font has it,
  // else the first cell is.
  void SetFontName(const TdxString& AValue);
  void SetSelectedChar(char16_t AChar);
  void SetSelectedCharCode(uint16_t ACode);
  char16_t GetSelectedChar() const;
  uint16_t GetSelectedCharCode() const { return static_cast<uint16_t>(GetSelectedChar()); }
  bool IsCodeChar(uint16_t ACode) const;
  int32_t SelectedIndex() const { return FSelectedIndex; }
  int32_t Count() const { return static_cast<int32_t>(FChars.size()); }
  char16_t CharAt(int32_t AIndex) const { return FChars.at(AIndex); }

  void SetCellHeight(int32_t AValue);
  int32_t CellSize() const { return FCellSize; }
  int32_t ColumnCount() const;
  // The cell's rectangle in the viewport, scrolling included.
  QRect CellRect(int32_t AIndex) const;

  TNotifyEvent OnSelectedIndexSymbolChanged;
  TNotifyEvent OnDblClick;

protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void resizeEvent(QResizeEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseDoubleClickEvent(QMouseEvent* AEvent) override;
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  void SetSelectedIndex(int32_t AIndex);
  int32_t IndexOf(char16_t AChar) const;
  int32_t IndexAt(const QPoint& APoint) const;
  void UpdateScrollBar();
  void ScrollToSelection();

  TdxString FFontName;
  bool FSymbolFont = false;
  std::vector<char16_t> FChars;
  int32_t FSelectedIndex = -1;
  int32_t FCellSize = 33;
};
