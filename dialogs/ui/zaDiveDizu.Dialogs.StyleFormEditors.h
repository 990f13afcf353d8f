#pragma once

// What the Modify Style and Table Style forms' formatting bars share: the colour boxes'
// values in the model's colours and the font-size box.

#include "foundation/zaDiveDizu.Utils.Colors.h"

#include <QColor>
#include <QString>

#include <optional>

class QComboBox;
class QWidget;

// An invalid colour (the box's "Auto") is the empty colour; any other is opaque.
TdxAlphaColor StyleColorFromQColor(const QColor& AColor);
// Half points as the size box shows them: 21 is "10,5".
QString HalfPointsText(int32_t AHalfPoints);
// The size typed or chosen in ABox in half points when it is valid and not ACurrent. An
// invalid one is reported over AParent and the box shows ACurrent again. Return both ends
// the edit and activates the item, so the second report must find nothing changed.
std::optional<int32_t> TakeTypedFontSize(QComboBox& ABox, int32_t ACurrent, QWidget* AParent);
