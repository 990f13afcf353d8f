#pragma once

// The picture whose data is drawn. Runs and shapes hold references to the pictures of
// the document's image cache, and a reference has no data of its own; a printed page
// keeps a copy of the picture itself, as the print copy of the document is gone when
// the page is painted.

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"

inline TdxOfficeImage& DrawnPicture(TdxOfficeImage& AImage) {
  auto* reference = dynamic_cast<TdxOfficeImageReference*>(&AImage);
  return reference && reference->Image() ? DrawnPicture(*reference->Image()) : AImage;
}
