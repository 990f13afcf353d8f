#pragma once

// The main window's ribbon: a bar of tabs over a page per tab, each page a row of
// captioned groups whose buttons and boxes fill columns of three, top to bottom. Tabs, groups and buttons are found by their
// component names, which are also the caption keys of the translations file.
// A page wider than the ribbon shrinks: its groups, from the right, show their buttons'
// icons without captions (the captions stay as tool tips).

#include <QString>
#include <QWidget>

#include <map>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QIcon;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabBar;
class QToolButton;

class TdxRibbonGroup : public QWidget {
public:
  TdxRibbonGroup(const QString& AName, const QString& ACaption, QWidget* AParent);

  QString Caption() const;
  void SetCaption(const QString& AValue);
  // A button that shows the action's caption, checked state and enabled state.
  QToolButton* AddButton(QAction* AAction);
  // A button of its own caption with a drop-down of the actions.
  QToolButton* AddMenu(const QString& AName, const QString& ACaption, const QIcon& AIcon,
                       const std::vector<QAction*>& AActions);
  // A column of buttons stacked top to bottom.
  void AddColumn(const std::vector<QAction*>& AActions);
  // A value box or a gallery, taken over by the group.
  void AddWidget(QWidget* AWidget);
  bool IsCompact() const { return FCompact; }
  // Buttons with an icon show only the icon.
  void SetCompact(bool AValue);

private:
  // Into the next cell: down the column, then the next column.
  void Place(QWidget* AWidget);

  QGridLayout* FButtons;
  QLabel* FCaption;
  int FRow = 0;
  int FColumn = 0;
  bool FCompact = false;
};

class TdxRibbon : public QWidget {
public:
  explicit TdxRibbon(QWidget* AParent = nullptr);

  void AddTab(const QString& AName, const QString& ACaption);
  TdxRibbonGroup* AddGroup(const QString& ATabName, const QString& AName, const QString& ACaption);

  int TabCount() const;
  QString TabName(int AIndex) const;
  QString TabCaption(const QString& AName) const;
  bool IsTabVisible(const QString& AName) const;
  void SetTabVisible(const QString& AName, bool AValue);
  QString ActiveTab() const;
  void SetActiveTab(const QString& AName);
  QWidget* TabPage(const QString& AName) const;

  // The caption of a tab, a group or a named button; a null string for an unknown name.
  QString Caption(const QString& AName) const;
  void SetCaption(const QString& AName, const QString& AValue);
  // Shrinks the groups of the shown page until it fits the ribbon's width, if it can.
  void FitPage();

protected:
  void resizeEvent(QResizeEvent* AEvent) override;

private:
  int TabIndex(const QString& AName) const;

  QTabBar* FTabBar;
  QStackedWidget* FPages;
  std::map<QString, TdxRibbonGroup*> FGroups;
};
