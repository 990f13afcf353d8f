#pragma once

// The editing control's context menu: rebuilt from command identifiers at every popup.
// An entry exists only while its command is visible for the selection; caption, enabled
// and checked state come from the command, and clicking the entry runs it.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"
#include "view/zaDiveDizu.View.Core.Commands.h"

#include <QByteArray>
#include <QImage>
#include <QMenu>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IzaDiveDizuControl;
class TdxDocumentModelPosition;
class TdxField;
class TdxMisspelledInterval;
class TdxSpellCheckerCustomCheckAsYouTypeOptions;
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
  // The separator asked for before the next entry of AMenu, for entries added directly.
  void PlacePendingSeparator(QMenu& AMenu);
  void Popup(const QPoint& AScreenPoint);
  QMenu& Menu() { return *FMenu; }
  void SetOnClick(TdxItemClickHandler AValue) { FOnClick = std::move(AValue); }
  // The list the entries' image indices point into; none: no images.
  void SetImages(const std::vector<QImage>* AValue) { FImages = AValue; }

private:
  QMenu& Target(QMenu* AParent) { return AParent ? *AParent : *FMenu; }

  std::unique_ptr<QMenu> FMenu;
  QIcon ImageAt(int32_t AImageIndex) const;

  std::vector<QMenu*> FPendingSeparators;
  TdxItemClickHandler FOnClick;
  const std::vector<QImage>* FImages = nullptr;
};

// The image of a menu entry: its position in a fixed table of identifiers.
class TzaDiveDizuPopupMenuImagesManager {
public:
  static constexpr int32_t ImageCount = 47;
  static const std::array<TzaDiveDizuCommandId, ImageCount>& ImageCommands();
  // -1 for an identifier without an image.
  static int32_t GetImageIndex(TzaDiveDizuCommandId ACommandId);

  static constexpr int32_t ImageSize = 16;
  static constexpr const char* ImagesResourceName = "DXRECPMIMAGES";
  // The PNG strip of our own pictures, ImageCount of ImageSize side by side; drawn once.
  static const QByteArray& GetImagesResource();
  // One list for every menu of the process, made and filled on first use.
  static const std::vector<QImage>& GetImages();
  static std::vector<QImage> CreateImageList();
  static void PopulateImages(std::vector<QImage>& AImageList);
  // Cuts the strip into (strip width / image size) pictures, each on a clear background.
  static void AddImagesFromResource(std::vector<QImage>& AImageList, const QByteArray& AResource);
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
  QAction* AddMenuItem(std::unique_ptr<TdxControlCommand> ACommand, QMenu* AParent = nullptr);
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

// Makes the command of a spelling entry that carries a word: one suggestion of
// ReplaceMisspelling or AutoCorrectMisspelling, or none for the entry that says there
// are no suggestions. The spelling commands install it; until then the entries are
// disabled placeholders.
using TdxSpellingSuggestionCommandFactory = std::function<std::unique_ptr<TdxControlCommand>(
    IzaDiveDizuControl* AControl, TzaDiveDizuCommandId ACommandId, const std::optional<TdxString>& ASuggestion)>;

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
  static void SetSpellingSuggestionCommandFactory(TdxSpellingSuggestionCommandFactory AValue);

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
  void AddSpellCheckerMenuItems();
  void AddMisspellingMenuItems(const TdxSpellCheckerCustomCheckAsYouTypeOptions& AOptions,
                               const TdxMisspelledInterval& AInterval);
  void AddSuggestionMenuItems(QMenu* AParent, TzaDiveDizuCommandId ACommandId, const TdxString& AWord,
                              int32_t ASuggestionCount);
  // The command of the table, or a disabled placeholder while the spelling commands are missing.
  void AddSpellingMenuItem(TzaDiveDizuCommandId ACommandId, QMenu* AParent = nullptr);
  void AddSuggestionMenuItem(QMenu* AParent, TzaDiveDizuCommandId ACommandId,
                             const std::optional<TdxString>& ASuggestion);

  QPointer<QMenu> FControlPopupMenu;
  TdxString FMisspelledWord;
};
