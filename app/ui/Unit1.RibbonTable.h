#pragma once

// What the main window's ribbon holds, as data: its tabs, their groups, the drop-down
// menus and the commands in order. A command is an editing-control action class without
// its common prefix, or the name of one of the window's own buttons.

#include <span>
#include <string_view>

struct TdxRibbonTabEntry {
  std::string_view Name;
  std::string_view Caption;
  bool Contextual;
};

struct TdxRibbonGroupEntry {
  std::string_view Tab;
  std::string_view Name;
  std::string_view Caption;
};

struct TdxRibbonMenuEntry {
  std::string_view Name;
  std::string_view Caption;
};

// Menu empty: a button of the group; a menu name: an item of that drop-down; a name
// starting with "column": a button in that column of the group.
struct TdxRibbonCommandEntry {
  std::string_view Group;
  std::string_view Menu;
  std::string_view Command;
};

std::span<const TdxRibbonTabEntry> RibbonTabs();
std::span<const TdxRibbonGroupEntry> RibbonGroups();
std::span<const TdxRibbonMenuEntry> RibbonMenus();
std::span<const TdxRibbonCommandEntry> RibbonCommands();

// A gallery shown in a group just before the button of the command that also closes its
// drop-down (the dialog with more choices).
struct TdxRibbonGalleryEntry {
  std::string_view Group;
  std::string_view Gallery;
  std::string_view Footer;
};
std::span<const TdxRibbonGalleryEntry> RibbonGalleries();
// The window's own buttons with their built-in captions.
std::span<const TdxRibbonMenuEntry> RibbonOwnButtons();

// The freedesktop icon name of a command, an own button or a drop-down menu.
struct TdxRibbonIconEntry {
  std::string_view Name;
  std::string_view Icon;
};
std::span<const TdxRibbonIconEntry> RibbonIcons();
// Empty for a name without an icon.
std::string_view RibbonIcon(std::string_view AName);

inline constexpr std::string_view ControlActionPrefix = "TzaDiveDizuControl";
