#pragma once

// The editing control's context menu: rebuilt from command identifiers at every popup.
// An entry exists only while its command is visible for the selection; caption, enabled
// and checked state come from the command, and clicking the entry runs it.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

#include <QMenu>
#include <QPointer>

#include <array>
#include <memory>
#include <vector>

class IzaDiveDizuControl;
class TdxDocumentModelPosition;
class TdxField;
class TdxSelection;
class TdxVCLControl;

// The menu facility behind the popup: items, submenus, separators, check marks, images.
// A separator is placed only between two entries of one menu, never first or last.
class TdxStandardBuiltInPopupMenuAdapter {
public:
  using TdxItemClickHandler = std::function<void(int32_t ATag)>;

  TdxStandardBuiltInPopupMenuAdapter();
  void Clear();
  // The new entry; a submenu is the QMenu the entries under it go to. None: top level.
  QAction* AddItem(const TdxString& ACaption, int32_t ATag, QMenu* AParent, bool AEnabled, int32_t AImageIndex);
  QMenu* AddSubMenu(const TdxString& ACaption, int32_t ATag, QMenu* AParent, bool AEnabled, int32_t AImageIndex);
  void AddSeparator(QMenu* AParent);
  void SetChecked(QAction* AItem, bool AValue);
  void Popup(const QPoint& AScreenPoint);
  QMenu& Menu() { return *FMenu; }
  void SetOnClick(TdxItemClickHandler AValue) { FOnClick = std::move(AValue); }

private:
  QMenu& Target(QMenu* AParent) { return AParent ? *AParent : *FMenu; }
  void PlacePendingSeparator(QMenu& AMenu);

  std::unique_ptr<QMenu> FMenu;
  std::vector<QMenu*> FPendingSeparators;
  TdxItemClickHandler FOnClick;
};

// The image of a menu entry: its position in a fixed table of identifiers.
class TzaDiveDizuPopupMenuImagesManager {
public:
  static constexpr int32_t ImageCount = 47;
  static const std::array<TzaDiveDizuCommandId, ImageCount>& ImageCommands();
  // -1 for an identifier without an image.
  static int32_t GetImageIndex(TzaDiveDizuCommandId ACommandId);
};

class TzaDiveDizuCustomPopupMenu {
public:
  explicit TzaDiveDizuCustomPopupMenu(TdxVCLControl* AControl);
  virtual ~TzaDiveDizuCustomPopupMenu();

  // Rebuilt, then shown at the client point.
  void Popup(const TdxPoint& APoint);
  void Initialize();
  TdxStandardBuiltInPopupMenuAdapter& Adapter() { return FAdapter; }
  // The command behind an entry's tag.
  TdxControlCommand* GetCommand(int32_t ATag) const;

protected:
  virtual void PopulateMenuItems() = 0;
  virtual void ProcessClick(TdxControlCommand& ACommand) { ACommand.Execute(); }

  QAction* AddMenuItem(TzaDiveDizuCommandId ACommandId, QMenu* AParent = nullptr);
  QAction* AddMenuCheckItem(TzaDiveDizuCommandId ACommandId, QMenu* AParent = nullptr);
  QMenu* AddSubMenu(TzaDiveDizuCommandId ACommandId, QMenu* AParent = nullptr);
  // For a parent command made by class: a menu variant without an identifier of its own.
  QMenu* AddSubMenu(std::unique_ptr<TdxControlCommand> ACommand, QMenu* AParent = nullptr);
  void AddSeparator(QMenu* AParent = nullptr) { FAdapter.AddSeparator(AParent); }
  IzaDiveDizuControl* GetDiveDizuControl() const;
  IdxInnerControl* GetInnerControl() const;
  TdxVCLControl* GetControl() const { return FControl; }

private:
  struct TAdded {
    QAction* Item = nullptr;
    QMenu* SubMenu = nullptr;
  };
  TAdded AddCommand(std::unique_ptr<TdxControlCommand> ACommand, bool ASubMenu, QMenu* AParent, bool ACheck);
  void MenuItemClick(int32_t ATag);

  TdxStandardBuiltInPopupMenuAdapter FAdapter;
  TdxVCLControl* FControl;
  std::vector<std::unique_ptr<TdxControlCommand>> FCommands;
};

// The menu over the document's content.
class TzaDiveDizuContentPopupMenu : public TzaDiveDizuCustomPopupMenu {
public:
  using TzaDiveDizuCustomPopupMenu::TzaDiveDizuCustomPopupMenu;
  // The host's own menu: when set, only its entries are shown (copies that trigger the originals).
  void SetControlPopupMenu(QMenu* AValue) { FControlPopupMenu = AValue; }
  bool HasControlPopupMenu() const { return !FControlPopupMenu.isNull(); }

  // The field the selection lies in, or none.
  static TdxField* GetSelectedField(const TdxSelection& ASelection);
  // The field whose invisible runs, from its first run, end right before the position.
  static TdxField* GetInvisibleField(const TdxDocumentModelPosition& APosition);

protected:
  void PopulateMenuItems() override;

private:
  bool AddFieldMenu();
  void AddHyperlinkMenuItems();
  void AddFieldMenuItems();
  void AddClipboardMenuItems();
  void AddTableOptionsMenuItems();
  void AddTableInsertSubmenu();
  void AddTableCellsAlignmentSubmenu();
  void AddTableAutoFitSubmenu();
  void AddFloatingObjectSubmenus();
  void AddControlPopupMenuItems();

  QPointer<QMenu> FControlPopupMenu;
};
