#pragma once

// Replaces the registered texts of the products with those of a localisation file.
// The file holds one section per locale, named by its locale number ("[1029]"); each
// key is a product and a text name joined by a point ("VelmoSpellChecker.sxSpelling").
// A text writes a line break as "\r" or "\n" and a backslash as "\\". A locale without
// a section, or no file, leaves the built-in texts.

#include "app/VelmoEditor.IniFile.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

class TdxLocalizer {
public:
  // The products the program's texts belong to: the engine with its dialogs, the spell
  // checker with its dialogs, the document package reader and the messages of following
  // a link.
  static std::span<const std::string_view> Products();

  const std::filesystem::path& FileName() const { return FFileName; }
  void SetFileName(const std::filesystem::path& AValue);
  bool Active() const { return FActive; }
  void SetActive(bool AValue);
  int32_t Locale() const { return FLocale; }
  // Applies the locale's texts when active.
  void SetLocale(int32_t AValue);

private:
  void Apply() const;

  std::filesystem::path FFileName;
  TdxIniFile FFile;
  bool FActive = false;
  int32_t FLocale = 0;
};
