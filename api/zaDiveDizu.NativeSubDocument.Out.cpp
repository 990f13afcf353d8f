/*
 * Exports a range of the story as plain text, RTF or Open XML bytes. Each export checks validity,
 * turns the range into a list of selection ranges, and passes that list with the piece table to a
 * newly made copy manager. An empty list ends the call early with an empty result, so no manager
 * is created for it.
 */
#include "api/zaDiveDizu.NativeSubDocument.h"

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include <algorithm>

// Gives either no element or exactly one. The end may be one past the final mark, so a range over
// the whole story includes that mark.
TdxSelectionRangeCollection TdxNativeSubDocument::GetSelectionRangeCollection(
    const IzaDiveDizuDocumentRange* ARange) const {
  const TdxNativeDocumentRange& range = CheckDocumentRange(ARange);
  if (range.GetLength() <= 0) return {};
  const int32_t from = NormalizeLogPosition(range.GetNormalizedStart()->GetLogPosition());
  const int32_t to = std::min(range.GetNormalizedEnd()->GetLogPosition(), DocumentEndLogPosition() + 1);
  // Clamping can empty a range that had a length: one from -5 to 0 becomes 0 to 0.
  if (to - from <= 0) return {};
  return {TdxSelectionRange{from, to - from}};
}

std::unique_ptr<TdxCopySelectionManager> TdxNativeSubDocument::CreateCopySelectionManagerForGetContent() {
  // dynamic_cast yields null when the server does not implement IdxInnerControl, and the manager
  // is then constructed with that null.
  auto result = std::make_unique<TdxCopySelectionManager>(dynamic_cast<IdxInnerControl*>(GetServer()));
  // These settings are shared by the three export formats, so a change here affects the text, RTF
  // and Open XML results alike.
  result->SetFixLastParagraph(true);
  result->SetAllowCopyWholeFieldResult(true);
  result->SetDefaultPropertiesCopyOptions(TdxDefaultPropertiesCopyOptions::Always);
  return result;
}

std::u16string TdxNativeSubDocument::GetText(const IzaDiveDizuDocumentRange* ARange) {
  return GetText(ARange, TzaDiveDizuTextFragmentOptions());
}

std::u16string TdxNativeSubDocument::GetText(const IzaDiveDizuDocumentRange* ARange,
                                             const TzaDiveDizuTextFragmentOptions& AFragmentOptions) {
  CheckValid(this);
  const TdxSelectionRangeCollection ranges = GetSelectionRangeCollection(ARange);
  if (ranges.empty()) return {};
  // The manager is a temporary that lasts for this one export, and the options are passed by
  // address without being copied here.
  return CreateCopySelectionManagerForGetContent()->ExportPlainText(GetPieceTable(), ranges, nullptr,
                                                                    &AFragmentOptions);
}

std::u16string TdxNativeSubDocument::GetRtfText(const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  const TdxSelectionRangeCollection ranges = GetSelectionRangeCollection(ARange);
  if (ranges.empty()) return {};
  auto options = TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
  // Set on options made for this call alone, so the choice does not carry over to other RTF
  // exports.
  options->SetExportFinalParagraphMark(TdxExportFinalParagraphMark::Never);
  return CreateCopySelectionManagerForGetContent()->ExportRtfText(GetPieceTable(), ranges, std::move(options));
}

TdxBytes TdxNativeSubDocument::GetOpenXmlBytes(const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  const TdxSelectionRangeCollection ranges = GetSelectionRangeCollection(ARange);
  if (ranges.empty()) return {};
  return CreateCopySelectionManagerForGetContent()->GetOpenXmlBytes(GetPieceTable(), ranges, nullptr);
}
