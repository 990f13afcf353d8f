#pragma once

// A ribbon gallery: a button whose drop-down lists the items a gallery action gives,
// with the item of the selection's value highlighted; a click hands the item's value to
// the action. A command may close the list (the dialog with more choices).

#include "control/ui/zaDiveDizu.Control.GalleryActions.h"

#include <QPointer>
#include <QToolButton>

#include <functional>

class QListWidget;
class QMenu;

class TdxRibbonGallery final : public QToolButton {
public:
  // AFooter may be none.
  TdxRibbonGallery(TzaDiveDizuControlCustomGalleryAction& AAction, QAction* AFooter, QWidget* AParent);

  TzaDiveDizuControlCustomGalleryAction* Action() const { return FAction.data(); }
  QListWidget* Items() const { return FItems; }
  QMenu* Popup() const { return FPopup; }
  // The list as the action's group holds it now, in the control's unit and language, with
  // the item of the current value selected (none when no item has it).
  void RefreshItems();
  // Hands the value of row ARow to the action and closes the drop-down.
  void ChooseItem(int ARow);
  // Runs after a choice went to the action.
  std::function<void()> OnApplied;

private:
  void FollowAction();
  void FitToRows();

  QPointer<TzaDiveDizuControlCustomGalleryAction> FAction;
  TdxCustomGalleryGroups* FGroups;
  QMenu* FPopup;
  QListWidget* FItems;
};
