#pragma once

// Pictures of an RTF story: what a picture group leaves and how it becomes an inline
// picture run, or a space where the document allows no pictures.

#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInfo.h"

class TdxRtfImporter;

// An inline picture run at the input position (scales at least 1, no screen scaling)
// when inline pictures are allowed and the info holds a picture; otherwise a space.
void InsertRtfImage(TdxRtfImporter& AImporter, const TdxRtfImageInfo& AImageInfo);
// One space in the pending character formatting.
void InsertRtfSpace(TdxRtfImporter& AImporter);
