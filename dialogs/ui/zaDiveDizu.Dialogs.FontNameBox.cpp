/*
 * Fills an editable combo box whose items form two blocks: the first FMRUCount rows are recent
 * fonts, the rest is the full installed list. A recent font therefore appears twice, and searches
 * in the full list start at FMRUCount. Code that adds or removes recent rows must change the count
 * with them.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"

#include "foundation/dxFontHelpers.h"

#include <QPainter>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

QString ToQ(const TdxString& AText) { return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size())); }

constexpr int FontTypeRole = Qt::UserRole;

// Draws each font name in its own font.
class TdxFontNameDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void initStyleOption(QStyleOptionViewItem* AOption, const QModelIndex& AIndex) const override {
    QStyledItemDelegate::initStyleOption(AOption, AIndex);
    const int pointSize = AOption->font.pointSize();
    AOption->font = QFont(AIndex.data(Qt::DisplayRole).toString());
    // pointSize() is -1 for a font sized in pixels, and then the new font keeps its default size.
    // Otherwise 9 points become 11.
    if (pointSize > 0) AOption->font.setPointSize(pointSize + 2);
  }
};

}  // namespace

TzaDiveDizuFontNameComboBox::TzaDiveDizuFontNameComboBox(QWidget* AParent) : QComboBox(AParent) {
  setEditable(FProperties.Editable);
  setInsertPolicy(QComboBox::NoInsert);
  if (FProperties.UseOwnFont) setItemDelegate(new TdxFontNameDelegate(this));
  connect(this, &QComboBox::editTextChanged, this, [this] {
    if (OnChange) OnChange();
  });
  connect(this, &QComboBox::activated, this, [this](int AIndex) { AddMRUFont(itemText(AIndex).toStdU16String()); });
  LoadFontNames();
}

void TzaDiveDizuFontNameComboBox::LoadFontNames() {
  const QString text = currentText();
  {
    // Without the blocker, clearing and refilling would call OnChange although the text ends up
    // unchanged.
    const QSignalBlocker blocker(this);
    clear();
    FMRUCount = 0;
    for (const auto& [name, info] : TdxFontCache::CreateSystemTrueTypeFonts()) addItem(ToQ(name), info->FontType());
    // Adding the first item to an empty box selects it, so the selection is dropped and the
    // earlier text put back.
    setCurrentIndex(-1);
    setEditText(text);
  }
}

TdxString TzaDiveDizuFontNameComboBox::GetFontName() const { return currentText().toStdU16String(); }

void TzaDiveDizuFontNameComboBox::SetFontName(const TdxString& AValue) {
  const QString name = ToQ(AValue);
  const int32_t index = FindFont(name, FMRUCount);
  if (index >= 0) setCurrentIndex(index);
  // Keeps the caller's spelling and also shows a name that is not in the list.
  setEditText(name);
}

int32_t TzaDiveDizuFontNameComboBox::FindFont(const QString& AName, int32_t AFrom) const {
  for (int32_t i = AFrom; i < count(); ++i)
    if (itemText(i).compare(AName, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void TzaDiveDizuFontNameComboBox::AddMRUFont(const TdxString& AName) {
  const QString name = ToQ(AName);
  const int32_t listed = FindFont(name, FMRUCount);
  if (listed < 0) return;
  // Read before any row is removed, because removal shifts the index in listed.
  const QVariant type = itemData(listed, FontTypeRole);
  const QString text = currentText();
  const QSignalBlocker blocker(this);
  for (int32_t i = 0; i < FMRUCount; ++i) {
    if (itemText(i).compare(name, Qt::CaseInsensitive) != 0) continue;
    removeItem(i);
    --FMRUCount;
    break;
  }
  insertItem(0, name, type);
  ++FMRUCount;
  if (FMRUCount > FProperties.MaxMRUFonts) {
    // With a maximum of 6, a seventh font raises the count to 7 and row 6, the oldest, is removed.
    removeItem(FMRUCount - 1);
    --FMRUCount;
  }
  setCurrentIndex(0);
  setEditText(text);
}
