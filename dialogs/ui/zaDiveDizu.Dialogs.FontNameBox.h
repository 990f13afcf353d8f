#pragma once

// The font-name drop-down of the Symbol, Modify Style and Table Style dialogs: an
// editable list of the installed TrueType fonts, each name drawn in its own font, with
// the fonts chosen last on top. Any typed name is accepted.

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <QComboBox>

#include <functional>

class TdxCustomDiveDizuFontNameComboBoxProperties {
public:
  virtual ~TdxCustomDiveDizuFontNameComboBoxProperties() = default;
  bool Editable = true;
  bool UseOwnFont = true;
  int32_t MaxMRUFonts = 6;
  bool ShowFontTypeIcon = false;
  bool FontPreviewVisible = false;
};

class TzaDiveDizuFontNameComboBoxProperties : public TdxCustomDiveDizuFontNameComboBoxProperties {};

class TzaDiveDizuFontNameComboBox : public QComboBox {
public:
  explicit TzaDiveDizuFontNameComboBox(QWidget* AParent = nullptr);

  TzaDiveDizuFontNameComboBoxProperties& Properties() { return FProperties; }
  // Replaces the items by the installed TrueType fonts, sorted; each item carries the
  // font's type bits.
  void LoadFontNames();
  TdxString GetFontName() const;
  void SetFontName(const TdxString& AValue);
  // The fonts on top, the most recent first.
  int32_t MRUCount() const { return FMRUCount; }
  // Puts AName on top of the recent fonts, keeping at most MaxMRUFonts of them.
  void AddMRUFont(const TdxString& AName);

  // The text changed, by typing or by choosing an item.
  std::function<void()> OnChange;

private:
  int32_t FindFont(const QString& AName, int32_t AFrom) const;

  TzaDiveDizuFontNameComboBoxProperties FProperties;
  int32_t FMRUCount = 0;
};
