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

namespace {

constexpr int RowsPerColumn = 3;

QToolButton* NewButton(QWidget* AParent) {
  auto* button = new QToolButton(AParent);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(true);
  return button;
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
  FButtons->addWidget(AWidget, FRow, FColumn);
  if (++FRow < RowsPerColumn) return;
  FRow = 0;
  ++FColumn;
}

QToolButton* TdxRibbonGroup::AddButton(QAction* AAction) {
  QToolButton* button = NewButton(this);
  button->setDefaultAction(AAction);
  Place(button);
  return button;
}

QToolButton* TdxRibbonGroup::AddMenu(const QString& AName, const QString& ACaption,
                                     const std::vector<QAction*>& AActions) {
  QToolButton* button = NewButton(this);
  button->setObjectName(AName);
  button->setText(ACaption);
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  for (QAction* action : AActions) menu->addAction(action);
  button->setMenu(menu);
  Place(button);
  return button;
}

// A column of its own: one begun by other buttons is closed first.
void TdxRibbonGroup::AddColumn(const std::vector<QAction*>& AActions) {
  if (FRow > 0) {
    FRow = 0;
    ++FColumn;
  }
  for (QAction* action : AActions) {
    QToolButton* button = NewButton(this);
    button->setDefaultAction(action);
    FButtons->addWidget(button, FRow++, FColumn);
  }
  FRow = 0;
  ++FColumn;
}

void TdxRibbonGroup::AddWidget(QWidget* AWidget) {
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
  connect(FTabBar, &QTabBar::currentChanged, FPages, &QStackedWidget::setCurrentIndex);
}

// A page wider than the window scrolls instead of widening the window.
void TdxRibbon::AddTab(const QString& AName, const QString& ACaption) {
  auto* scroller = new QScrollArea(FPages);
  scroller->setFrameShape(QFrame::NoFrame);
  scroller->setWidgetResizable(true);
  scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* page = new QWidget(scroller);
  page->setObjectName(AName);
  auto* layout = new QHBoxLayout(page);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addStretch(1);
  scroller->setWidget(page);
  FPages->addWidget(scroller);
  FTabBar->setTabData(FTabBar->addTab(ACaption), AName);
}

TdxRibbonGroup* TdxRibbon::AddGroup(const QString& ATabName, const QString& AName, const QString& ACaption) {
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
  return index < 0 ? nullptr : static_cast<QScrollArea*>(FPages->widget(index))->widget();
}

QString TdxRibbon::TabCaption(const QString& AName) const { return FTabBar->tabText(TabIndex(AName)); }
bool TdxRibbon::IsTabVisible(const QString& AName) const { return FTabBar->isTabVisible(TabIndex(AName)); }
void TdxRibbon::SetTabVisible(const QString& AName, bool AValue) { FTabBar->setTabVisible(TabIndex(AName), AValue); }
QString TdxRibbon::ActiveTab() const { return TabName(FTabBar->currentIndex()); }
void TdxRibbon::SetActiveTab(const QString& AName) { FTabBar->setCurrentIndex(TabIndex(AName)); }

QString TdxRibbon::Caption(const QString& AName) const {
  if (const int index = TabIndex(AName); index >= 0) return FTabBar->tabText(index);
  if (const auto group = FGroups.find(AName); group != FGroups.end()) return group->second->Caption();
  if (auto* button = findChild<QToolButton*>(AName)) return button->text();
  return {};
}

void TdxRibbon::SetCaption(const QString& AName, const QString& AValue) {
  if (const int index = TabIndex(AName); index >= 0) return FTabBar->setTabText(index, AValue);
  if (const auto group = FGroups.find(AName); group != FGroups.end()) return group->second->SetCaption(AValue);
  if (auto* button = findChild<QToolButton*>(AName)) button->setText(AValue);
}
