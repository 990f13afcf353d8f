/*
 * Shows one page of button groups per tab, the tab bar and the page stack holding their entries in
 * the same order so that one index serves both. A page is a scroll area around a row of groups,
 * and a group is a grid filled downwards above its caption. A tab has to be added before the
 * groups that name it. Choosing a tab or resizing the ribbon refits the page on show, turning
 * groups compact from the right until the row fits. Captions are read and changed by name.
 */
#include "app/ui/VelmoEditor.Ribbon.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace {

constexpr int RowsPerColumn = 3;

constexpr int IconSize = 16;

QToolButton* NewButton(QWidget* AParent) {
  auto* button = new QToolButton(AParent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setIconSize(QSize(IconSize, IconSize));
  button->setAutoRaise(true);
  return button;
}

// An icon beside the caption, or the icon alone in a compact group.
void ShowIcon(QToolButton& AButton, bool ACompact) {
  // A button without an icon keeps its text even in a compact group, as it would otherwise be
  // blank.
  if (AButton.icon().isNull()) return AButton.setToolButtonStyle(Qt::ToolButtonTextOnly);
  AButton.setToolButtonStyle(ACompact ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

}  // namespace

// ---- TdxRibbonGroup ----

TdxRibbonGroup::TdxRibbonGroup(const QString& AName, const QString& ACaption, QWidget* AParent) : QWidget(AParent) {
  setObjectName(AName);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 2, 4, 2);
  layout->setSpacing(2);
  FButtons = new QGridLayout;
  FButtons->setSpacing(1);
  FButtons->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  layout->addLayout(FButtons, 1);
  FCaption = new QLabel(ACaption, this);
  FCaption->setAlignment(Qt::AlignHCenter);
  FCaption->setStyleSheet("color: #555;");
  layout->addWidget(FCaption);
}

QString TdxRibbonGroup::Caption() const { return FCaption->text(); }
void TdxRibbonGroup::SetCaption(const QString& AValue) { FCaption->setText(AValue); }

void TdxRibbonGroup::Place(QWidget* AWidget) {
  // Fills downwards, then to the right: with three rows the fourth widget lands in row 0 of column
  // 1.
  FButtons->addWidget(AWidget, FRow, FColumn);
  if (++FRow < RowsPerColumn) return;
  FRow = 0;
  ++FColumn;
}

QToolButton* TdxRibbonGroup::AddButton(QAction* AAction) {
  QToolButton* button = NewButton(this);
  button->setDefaultAction(AAction);
  // Comes after the default action is set, because the button takes its icon from the action and
  // the look depends on that icon.
  ShowIcon(*button, FCompact);
  Place(button);
  return button;
}

QToolButton* TdxRibbonGroup::AddMenu(const QString& AName, const QString& ACaption, const QIcon& AIcon,
                                     const std::vector<QAction*>& AActions) {
  QToolButton* button = NewButton(this);
  button->setObjectName(AName);
  button->setText(ACaption);
  button->setToolTip(ACaption);
  button->setIcon(AIcon);
  ShowIcon(*button, FCompact);
  button->setPopupMode(QToolButton::InstantPopup);
  // The button owns the menu by parentage, since setMenu does not take ownership; the actions stay
  // with their owner.
  auto* menu = new QMenu(button);
  for (QAction* action : AActions) menu->addAction(action);
  button->setMenu(menu);
  Place(button);
  return button;
}

// Galleries and value boxes keep their looks: only the buttons this group made change.
void TdxRibbonGroup::SetCompact(bool AValue) {
  if (FCompact == AValue) return;
  FCompact = AValue;
  // Direct children only, so buttons nested inside a gallery or value box are not reached.
  for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
    if (button->toolButtonStyle() != Qt::ToolButtonTextOnly) ShowIcon(*button, FCompact);
  // Drops the cached sizes at once, because FitPage measures the page straight after this call and
  // would otherwise read the old width.
  FButtons->invalidate();
  layout()->invalidate();
  updateGeometry();
}

// A column of its own: one begun by other buttons is closed first.
void TdxRibbonGroup::AddColumn(const std::vector<QAction*>& AActions) {
  // After two buttons FRow is 2 and the column is closed here; after three, Place has already
  // moved on, so no empty column arises.
  if (FRow > 0) {
    FRow = 0;
    ++FColumn;
  }
  for (QAction* action : AActions) {
    QToolButton* button = NewButton(this);
    button->setDefaultAction(action);
    ShowIcon(*button, FCompact);
    // The row is not wrapped here: a list longer than RowsPerColumn makes this column taller.
    FButtons->addWidget(button, FRow++, FColumn);
  }
  FRow = 0;
  ++FColumn;
}

void TdxRibbonGroup::AddWidget(QWidget* AWidget) {
  // The group becomes the parent and so deletes the widget with itself.
  AWidget->setParent(this);
  Place(AWidget);
}

// ---- TdxRibbon ----

TdxRibbon::TdxRibbon(QWidget* AParent) : QWidget(AParent) {
  setObjectName("dxRibbon");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  FTabBar = new QTabBar(this);
  FTabBar->setDrawBase(false);
  FTabBar->setExpanding(false);
  FPages = new QStackedWidget(this);
  FPages->setFixedHeight(118);
  layout->addWidget(FTabBar);
  layout->addWidget(FPages);
  connect(FTabBar, &QTabBar::currentChanged, this, [this](int AIndex) {
    FPages->setCurrentIndex(AIndex);
    FitPage();
  });
}

void TdxRibbon::resizeEvent(QResizeEvent* AEvent) {
  QWidget::resizeEvent(AEvent);
  FitPage();
}

void TdxRibbon::FitPage() {
  // Null until the first tab exists, as a resize can come earlier. The cast holds because AddTab
  // puts nothing but scroll areas in the stack.
  auto* scroller = static_cast<QScrollArea*>(FPages->currentWidget());
  if (!scroller) return;
  QWidget* page = scroller->widget();
  // By dynamic_cast: without a meta-object of its own a group is to findChildren any widget.
  std::vector<TdxRibbonGroup*> groups;
  for (QObject* child : page->children())
    if (auto* group = dynamic_cast<TdxRibbonGroup*>(child)) groups.push_back(group);
  const auto pageWidth = [page] {
    page->layout()->invalidate();
    return page->layout()->sizeHint().width();
  };
  // Starts from the full look so that groups widen again when room returns. With 800 pixels to
  // fill and a page of 910, a last group that saves 120 brings it to 790 and the others keep their
  // captions. If all are compact and it is still too wide, the page scrolls.
  for (TdxRibbonGroup* group : groups) group->SetCompact(false);
  for (auto group = groups.rbegin(); group != groups.rend() && pageWidth() > scroller->viewport()->width(); ++group)
    (*group)->SetCompact(true);
}

// A page wider than the window scrolls instead of widening the window.
void TdxRibbon::AddTab(const QString& AName, const QString& ACaption) {
  auto* scroller = new QScrollArea(FPages);
  // A click on a button would give the focus to the scroller, the button's first parent
  // that takes it by click: the keys then no longer reach the document.
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget(scroller);
  page->setObjectName(AName);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  // Keeps the groups to the left; AddGroup relies on this stretch staying the last item.
  layout->addStretch(1);
  scroller->setWidget(page);
  // The page goes in before its tab: the first tab added becomes current at once, and the handler
  // then selects and fits the page of that index.
  FPages->addWidget(scroller);
  FTabBar->setTabData(FTabBar->addTab(ACaption), AName);
}

TdxRibbonGroup* TdxRibbon::AddGroup(const QString& ATabName, const QString& AName, const QString& ACaption) {
  // ATabName must name an existing tab, as the page is used unchecked.
  QWidget* page = TabPage(ATabName);
  auto* group = new TdxRibbonGroup(AName, ACaption, page);
  FGroups[AName] = group;
  auto* layout = static_cast<QHBoxLayout*>(page->layout());
  // Before the closing stretch, with a line between groups.
  layout->insertWidget(layout->count() - 1, group);
  return group;
}

int TdxRibbon::TabCount() const { return FTabBar->count(); }
QString TdxRibbon::TabName(int AIndex) const { return FTabBar->tabData(AIndex).toString(); }

int TdxRibbon::TabIndex(const QString& AName) const {
  for (int i = 0; i < FTabBar->count(); ++i)
    if (TabName(i) == AName) return i;
  return -1;
}

QWidget* TdxRibbon::TabPage(const QString& AName) const {
  const int index = TabIndex(AName);
  // Unwraps the scroll area to give the page that holds the groups.
  return index < 0 ? nullptr : static_cast<QScrollArea*>(FPages->widget(index))->widget();
}

// For an unknown name the index is -1, which the tab bar answers with an empty text.
QString TdxRibbon::TabCaption(const QString& AName) const { return FTabBar->tabText(TabIndex(AName)); }
bool TdxRibbon::IsTabVisible(const QString& AName) const { return FTabBar->isTabVisible(TabIndex(AName)); }
void TdxRibbon::SetTabVisible(const QString& AName, bool AValue) { FTabBar->setTabVisible(TabIndex(AName), AValue); }
QString TdxRibbon::ActiveTab() const { return TabName(FTabBar->currentIndex()); }
// Going through the tab bar lets its change signal switch and fit the page.
void TdxRibbon::SetActiveTab(const QString& AName) { FTabBar->setCurrentIndex(TabIndex(AName)); }

QString TdxRibbon::Caption(const QString& AName) const {
  // Tabs are tried first, then groups, then buttons, so a name used twice answers for the earlier
  // kind. An unknown name gives a null string.
  if (const int index = TabIndex(AName); index >= 0) return FTabBar->tabText(index);
  if (const auto group = FGroups.find(AName); group != FGroups.end()) return group->second->Caption();
  if (auto* button = findChild<QToolButton*>(AName)) return button->text();
  return {};
}

void TdxRibbon::SetCaption(const QString& AName, const QString& AValue) {
  // Same search order as Caption, so both reach the same item; an unknown name changes nothing.
  if (const int index = TabIndex(AName); index >= 0) return FTabBar->setTabText(index, AValue);
  if (const auto group = FGroups.find(AName); group != FGroups.end()) return group->second->SetCaption(AValue);
  if (auto* button = findChild<QToolButton*>(AName)) button->setText(AValue);
}
