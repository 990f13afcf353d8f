#include "app/ui/VelmoEditor.RibbonGallery.h"

#include "control/ui/zaDiveDizu.Control.GalleryActions.h"
#include "platform/Platform.Application.h"

#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

#include <algorithm>

namespace {

constexpr int ValueRole = Qt::UserRole;

QString Q(const TdxString& AText) { return QString::fromStdU16String(AText); }

// A description's lines under the caption; its tabs make the columns a list row aligns.
QString RowText(const TdxCustomGalleryItem& AItem) {
  QString result = Q(AItem.Caption);
  if (AItem.Description.empty()) return result;
  QString description = Q(AItem.Description);
  description.replace("\r\n", "\n");
  return result + '\n' + description;
}

// APicture at the left of a transparent picture of ASize.
QImage InRoom(const QImage& APicture, const QSize& ASize) {
  if (APicture.size() == ASize) return APicture;
  QImage result(ASize, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  painter.drawImage(QPoint(0, (ASize.height() - APicture.height()) / 2), APicture);
  return result;
}

}  // namespace

TdxRibbonGallery::TdxRibbonGallery(TzaDiveDizuControlCustomGalleryAction& AAction, QAction* AFooter,
                                   QWidget* AParent)
    : QToolButton(AParent), FAction(&AAction), FGroups(new TdxCustomGalleryGroups(this)) {
  setObjectName(AAction.objectName());
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  setAutoRaise(true);
  setPopupMode(QToolButton::InstantPopup);
  FPopup = new QMenu(this);
  FItems = new QListWidget(FPopup);
  FItems->setObjectName("GalleryItems");
  FItems->setSpacing(3);
  auto* list = new QWidgetAction(FPopup);
  list->setDefaultWidget(FItems);
  FPopup->addAction(list);
  if (AFooter) {
    FPopup->addSeparator();
    FPopup->addAction(AFooter);
  }
  setMenu(FPopup);
  connect(FPopup, &QMenu::aboutToShow, this, [this] { RefreshItems(); });
  connect(FItems, &QListWidget::itemClicked, this, [this](QListWidgetItem* AItem) { ChooseItem(FItems->row(AItem)); });
  connect(FItems, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* AItem) { ChooseItem(FItems->row(AItem)); });
  connect(&AAction, &QAction::changed, this, [this] { FollowAction(); });

  // The gallery is filled once; the style galleries keep their group current themselves.
  TdxActionGalleryInfo info(FGroups);
  AAction.PopulateGalleryInfo(info);
  // A style gallery lists its styles at its next update: that is now.
  if (TdxCustomDiveDizuControl* control = AAction.GetDiveDizuControl()) AAction.UpdateTarget(control);
  FollowAction();
}

void TdxRibbonGallery::FollowAction() {
  if (!FAction) return;
  setText(FAction->text());
  setToolTip(FAction->toolTip());
  setEnabled(FAction->isEnabled());
}

void TdxRibbonGallery::RefreshItems() {
  FItems->clear();
  if (!FAction) return;
  if (TdxCustomDiveDizuControl* control = FAction->GetDiveDizuControl()) FAction->UpdateTarget(control);
  // Asked first: a changed unit rewrites the descriptions.
  const QVariant value = FAction->GetValue();
  const TdxCustomGalleryGroup* group = FAction->GalleryGroup();
  if (!group) return FitToRows();
  // Every picture stands in the largest one's room: none is shrunk or cut, and the captions line up.
  QSize iconSize;
  for (int32_t i = 0; i < group->ItemCount(); ++i) iconSize = iconSize.expandedTo(group->Item(i).Glyph.size());
  if (iconSize.isValid()) FItems->setIconSize(iconSize);
  for (int32_t i = 0; i < group->ItemCount(); ++i) {
    const TdxCustomGalleryItem& item = group->Item(i);
    auto* row = new QListWidgetItem(RowText(item), FItems);
    row->setData(ValueRole, item.ActionIndex);
    if (!item.Glyph.isNull()) row->setIcon(QIcon(QPixmap::fromImage(InRoom(item.Glyph, iconSize))));
    if (!value.isNull() && item.ActionIndex == value) FItems->setCurrentItem(row);
  }
  FitToRows();
}

// As high as its rows, with nothing blank below the last one, and no larger than most of
// the screen: beyond that the rows scroll.
void TdxRibbonGallery::FitToRows() {
  constexpr int MinimumWidth = 380;
  const int spacing = FItems->spacing();
  const int frames = 2 * FItems->frameWidth();
  FItems->doItemsLayout();
  const int count = FItems->count();
  const int rows = count == 0 ? 0 : FItems->visualRect(FItems->model()->index(count - 1, 0)).bottom() + 1;
  const int height = frames + rows + 2 * spacing + FItems->verticalScrollBar()->value();
  const int width = frames + 2 * spacing + FItems->sizeHintForColumn(0);
  const QRect screen = this->screen()->availableGeometry();
  const int maxHeight = screen.height() * 2 / 3;
  const bool scrolls = height > maxHeight;
  FItems->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  const int scrollBar = scrolls ? FItems->verticalScrollBar()->sizeHint().width() : 0;
  FItems->setFixedSize(std::clamp(width + scrollBar, MinimumWidth, std::max(MinimumWidth, screen.width() - 40)),
                       std::min(height, maxHeight));
}

void TdxRibbonGallery::ChooseItem(int ARow) {
  const QListWidgetItem* row = FItems->item(ARow);
  if (!row || !FAction) return;
  const QVariant value = row->data(ValueRole);
  FPopup->hide();
  // A style gone from the document raises; the failure must not unwind through the event loop.
  try {
    FAction->SetValue(value);
  } catch (...) {
    HandleApplicationException(std::current_exception());
  }
  if (OnApplied) OnApplied();
}
