#pragma once

// The table-of-contents dialog's engine half: page numbers shown and right-aligned,
// hyperlinks, and the number of heading levels, read from a TOC field's switches and
// written back into its code on OK.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"

// What the dialog's preview shows: one "Heading<i>" paragraph per level in the TOC
// styles, with the page numbers 1, 3, 5, ... after a tab, right-aligned at a dotted
// tab stop near the preview's right edge.
struct TdxTableOfContentsPreviewOptions {
  int32_t Levels = 1;
  bool ShowPageNumbers = true;
  bool RightAlignPageNumbers = true;
  int32_t PreviewWidthInPixels = 0;
};

// Fills the main story of AModel, a new empty document, with the preview.
void BuildTableOfContentsPreview(TdxDocumentModel& AModel, const TdxTableOfContentsPreviewOptions& AOptions);

class TdxTableOfContentsFormController : public TdxFormController {
public:
  explicit TdxTableOfContentsFormController(const TdxTOCFormControllerParameters& AParameters);

  const TdxTOCFormControllerParameters& ControllerParameters() const { return FParameters; }
  TdxField* Field() const { return FField; }

  bool ShowPageNumbers() const { return FShowPageNumbers; }
  void SetShowPageNumbers(bool AValue) { FShowPageNumbers = AValue; }
  bool RightAlignPageNumbers() const { return FRightAlignPageNumbers; }
  void SetRightAlignPageNumbers(bool AValue) { FRightAlignPageNumbers = AValue; }
  bool UseHyperlinks() const { return FUseHyperlinks; }
  void SetUseHyperlinks(bool AValue) { FUseHyperlinks = AValue; }
  // 0 when the field names no level range.
  int32_t ShowLevels() const { return FShowLevels; }
  void SetShowLevels(int32_t AValue) { FShowLevels = AValue; }

  TdxTableOfContentsPreviewOptions PreviewOptions(int32_t APreviewWidthInPixels) const {
    return {FShowLevels, FShowPageNumbers, FRightAlignPageNumbers, APreviewWidthInPixels};
  }
  // One undo step; the field is calculated again.
  void ApplyChanges() override;

private:
  TdxTOCFormControllerParameters FParameters;
  TdxPieceTable* FPieceTable;
  TdxField* FField;
  std::shared_ptr<TdxTocField> FParsedInfo;
  bool FShowPageNumbers = true;
  bool FRightAlignPageNumbers = true;
  bool FUseHyperlinks = false;
  int32_t FShowLevels = 0;
  int32_t FInitialShowLevels = 0;
  bool FRangeStartsAtOne = false;
};
