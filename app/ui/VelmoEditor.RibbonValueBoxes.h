#pragma once

// The ribbon's value boxes: the font name and font size boxes and the colour buttons
// with their drop-downs. Each shows the value its control action reports for the
// selection and hands a choice back to the action, which applies it as one command.

#include "control/ui/zaDiveDizu.Control.Actions.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"

#include <QColor>
#include <QComboBox>
#include <QPointer>
#include <QToolButton>

#include <functional>
#include <span>

class QMenu;

// What every box shares: it hears the action's value and passes a choice on to it.
class TdxRibbonActionValueLink : public IdxActionValueClient {
public:
  explicit TdxRibbonActionValueLink(TzaDiveDizuControlAction& AAction);
  ~TdxRibbonActionValueLink() override;
  TdxRibbonActionValueLink(const TdxRibbonActionValueLink&) = delete;
  TdxRibbonActionValueLink& operator=(const TdxRibbonActionValueLink&) = delete;

  TzaDiveDizuControlAction* Action() const { return FAction.data(); }
  // Runs after a choice went to the action (the window gives the focus back to the document).
  std::function<void()> OnApplied;

protected:
  // Shows the action's value as it is now and follows its enabled state from then on;
  // a box calls it once it is built.
  void Bind(QWidget& ABox);
  void Apply(const QVariant& AValue);

private:
  QPointer<TzaDiveDizuControlAction> FAction;
};

// The font name box: the installed fonts, any typed name accepted.
class TdxRibbonFontNameBox final : public TzaDiveDizuFontNameComboBox, public TdxRibbonActionValueLink {
public:
  TdxRibbonFontNameBox(TzaDiveDizuControlAction& AAction, QWidget* AParent);
  void ActionValueChanged(const QVariant& AValue) override;
  // The name in the box goes to the action.
  void ApplyText();
};

// The font size box: the usual sizes, and typed sizes checked as the Font dialog checks them.
class TdxRibbonFontSizeBox final : public QComboBox, public TdxRibbonActionValueLink {
public:
  TdxRibbonFontSizeBox(TzaDiveDizuControlAction& AAction, QWidget* AParent);
  void ActionValueChanged(const QVariant& AValue) override;
  // A valid size goes to the action; a wrong one is reported. Either way the box then shows
  // the selection's size.
  void ApplyText();
  // Told the complaint about a size that is not valid.
  std::function<void(const QString& AText)> OnInvalidSize;

private:
  void ShowSelectionSize();
};

// Which colours a colour button offers and what its "no colour" entry is called.
enum class TdxRibbonColorPalette { Text, Highlight, Page };

// A colour button: its swatch shows the selection's colour, its drop-down offers the
// palette, the automatic (or no) colour and any colour of the colour dialog.
class TdxRibbonColorButton final : public QToolButton, public TdxRibbonActionValueLink {
public:
  TdxRibbonColorButton(TzaDiveDizuControlAction& AAction, TdxRibbonColorPalette APalette, QWidget* AParent);
  void ActionValueChanged(const QVariant& AValue) override;
  // An invalid colour is the automatic (or no) colour.
  void Choose(const QColor& AColor);
  // The colour the swatch shows; invalid for the automatic (or no) colour.
  QColor ShownColor() const { return FShownColor; }
  std::span<const QRgb> PaletteColors() const;

  // The colour dialog; an invalid colour when it was cancelled.
  static std::function<QColor(const QColor& ACurrent, QWidget* AParent)> ExecuteColorDialog;

private:
  QMenu* CreatePopup();

  TdxRibbonColorPalette FPalette;
  QColor FShownColor;
};
