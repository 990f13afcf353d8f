/*
 * Puts the picture a reader collected into the story as an inline picture run at the importer's
 * input position, or leaves one space when pictures are not allowed or none was decoded.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInsertion.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

void InsertRtfImage(TdxRtfImporter& AImporter, const TdxRtfImageInfo& AImageInfo) {
  if (!AImporter.GetDocumentModel()->GetDocumentCapabilities()->InlinePicturesAllowed() || !AImageInfo.FRtfImage) {
    InsertRtfSpace(AImporter);
    return;
  }
  TdxPieceTable& pieceTable = *AImporter.GetPieceTable();
  TdxRtfInputPosition& position = AImporter.GetPosition();
  // A scale of 0 or less becomes 1 percent, while 50 passes through as 50.
  TdxInlinePictureRun* picture = pieceTable.InsertInlineImageCore(
      position.ParagraphIndex(), position.LogPosition(), *AImageInfo.FRtfImage,
      static_cast<float>(std::max(1, AImageInfo.FScaleX)), static_cast<float>(std::max(1, AImageInfo.FScaleY)), 0,
      false, false);
  pieceTable.ApplyFormatting(*picture, position, false);
  // The run takes one position, so the input position steps past it and later text lands after the
  // picture.
  position.SetLogPosition(position.LogPosition() + 1);
  picture->SetOriginalSize(AImageInfo.FSizeInModelUnits);
  picture->GetPictureProperties().SetPseudoInline(AImageInfo.FPseudoInline);
}

void InsertRtfSpace(TdxRtfImporter& AImporter) { AImporter.GetPieceTable()->AppendText(AImporter.GetPosition(), u' '); }
