/*
 * Converts colours and font sizes between what the formatting bars' boxes show and what the model
 * stores, and takes back invalid typed sizes.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.StyleFormEditors.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.EditStyleHelper.h"
#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"
#include "platform/Platform.Dialogs.h"

#include <QComboBox>
#include <QSignalBlocker>

TdxAlphaColor StyleColorFromQColor(const QColor& AColor) {
  if (!AColor.isValid()) return TdxAlphaColors::Empty;
  // Alpha is forced to FF and the colour's own alpha is dropped, so pure red becomes 0xFFFF0000.
  return 0xFF000000u | (static_cast<uint32_t>(AColor.red()) << 16) | (static_cast<uint32_t>(AColor.green()) << 8) |
         static_cast<uint32_t>(AColor.blue());
}

QString HalfPointsText(int32_t AHalfPoints) { return ToDialogText(FontSizeText(AHalfPoints)); }

std::optional<int32_t> TakeTypedFontSize(QComboBox& ABox, int32_t ACurrent, QWidget* AParent) {
  TdxString message;
  int32_t halfPoints = 0;
  if (TdxEditStyleHelper::IsFontSizeValid(FromDialogText(ABox.currentText()), message, halfPoints))
    return halfPoints != ACurrent ? std::optional<int32_t>(halfPoints) : std::nullopt;
  GetMessageBox().ShowWarning(GetApplicationTitle(), message, AParent);
  // Without the blocker, putting the old text back would raise the box's change signals as if the
  // user had typed it.
  const QSignalBlocker blocker(&ABox);
  ABox.setEditText(HalfPointsText(ACurrent));
  return std::nullopt;
}
