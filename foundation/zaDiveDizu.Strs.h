#pragma once

#include "platform/Platform.ResourceStrings.h"

#include <string_view>

// The key under which the engine's and its dialogs' texts are registered; the
// application's localisation file replaces texts under it.
inline constexpr std::string_view EngineTextsProductKey = "ZevarovAvirIdirArivadu";

// The engine's general captions, in registration order.
#define ZADIVEDIZU_STRS(X) \
  X(szaDiveDizuFileFilterDescription_AllFiles, u"All Files") \
  X(szaDiveDizuFileFilterDescription_RtfFiles, u"Rich Text Format") \
  X(szaDiveDizuFileFilterDescription_OpenXmlFiles, u"Word Document") \
  X(szaDiveDizuFileFilterDescription_TextFiles, u"Text Files") \
  X(szaDiveDizuFileFilterDescription_HtmlFiles, u"HyperText Markup Language Format") \
  X(szaDiveDizuFileFilterDescription_DocFiles, u"Word 97-2003 Document") \
  X(szaDiveDizuFileFilterDescription_BitmapFiles, u"Windows Bitmap") \
  X(szaDiveDizuFileFilterDescription_JPEGFiles, u"JPEG File Interchange Format") \
  X(szaDiveDizuFileFilterDescription_PNGFiles, u"Portable Network Graphics") \
  X(szaDiveDizuFileFilterDescription_GifFiles, u"Graphics Interchange Format") \
  X(szaDiveDizuFileFilterDescription_TiffFiles, u"Tag Image File Format") \
  X(szaDiveDizuFileFilterDescription_EmfFiles, u"Microsoft Enhanced Metafile") \
  X(szaDiveDizuFileFilterDescription_WmfFiles, u"Windows Metafile") \
  X(sdxCurrentDocumentHyperlinkTooltip, u"Current Document") \
  X(szaDiveDizuCaption_PageHeader, u"Header") \
  X(szaDiveDizuCaption_FirstPageHeader, u"First Page Header") \
  X(szaDiveDizuCaption_OddPageHeader, u"Odd Page Header") \
  X(szaDiveDizuCaption_EvenPageHeader, u"Even Page Header") \
  X(szaDiveDizuCaption_PageFooter, u"Footer") \
  X(szaDiveDizuCaption_FirstPageFooter, u"First Page Footer") \
  X(szaDiveDizuCaption_OddPageFooter, u"Odd Page Footer") \
  X(szaDiveDizuCaption_EvenPageFooter, u"Even Page Footer") \
  X(szaDiveDizuCaption_SameAsPrevious, u"Same as Previous") \
  X(szaDiveDizuMsg_Loading, u"Loading...") \
  X(szaDiveDizuMsg_Saving, u"Saving...") \
  X(szaDiveDizuMsg_EncryptedFile, u"Encrypted files are not currently supported") \
  X(szaDiveDizuCaptionUnitPercent, u"Percent") \
  X(szaDiveDizuCaptionUnitInches, u"Inches") \
  X(szaDiveDizuCaptionUnitCentimeters, u"Centimeters") \
  X(szaDiveDizuCaptionUnitMillimeters, u"Millimeters") \
  X(szaDiveDizuCaptionUnitPoints, u"Points") \
  X(szaDiveDizuUnitsInches, u"\"") \
  X(szaDiveDizuUnitsCentimeters, u" cm") \
  X(szaDiveDizuUnitsMillimeters, u" mm") \
  X(szaDiveDizuUnitsPoints, u" pt") \
  X(szaDiveDizuUnitsPicas, u" pi") \
  X(szaDiveDizuUnitsPercent, u"%") \
  X(szaDiveDizuToolTipFooter_ClickToFollowHyperlink, u"Click to follow link") \
  X(szaDiveDizuConfirmSaveDocumentWithPasswordProtection, u"This document is password protected. Saving it in a format other than a Word document will result in the loss of this protection. Do you want to continue?")

ZADIVEDIZU_STRS(VELMO_DECLARE_RESOURCE_STRING)
