/*
 * Copies selected ranges into a temporary document model and exports that model as RTF, plain
 * text, OpenXml bytes or a list of picture scales. The clipboard path opens a data object, fills
 * it format by format and closes it, and each format builds its own temporary model from the same
 * ranges. CreateDocumentModel is the shared step: it may first cut the ranges around partly
 * selected fields, then runs the copy command. The manager's option fields act as hidden arguments
 * of that step, so they have to be set before a getter is called.
 */
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Commands.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "foundation/zaDiveDizu.Options.Export.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Stream.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

namespace {

// Copies the characters one for one into bytes; no encoding happens here, so the text must already
// be in its final encoding.
TdxBytes ToBytes(const std::string& AText) { return {AText.begin(), AText.end()}; }

// Encodes in the system's ANSI code page and falls back to UTF-8 when no encoding object is found
// for that page.
TdxBytes AnsiBytes(const TdxString& AText) {
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(GetAnsiCodePage());
  return ToBytes((encoding ? *encoding : TdxEncoding::UTF8()).GetBytes(AText));
}

// A new options object of the model's defaults for the format.
template <class TOptions>
std::shared_ptr<TOptions> DefaultsOf(const TOptions& ADefaults) {
  // Assign fills a separate object, so the exporter gets options of its own instead of sharing the
  // ones held by the model.
  std::shared_ptr<TOptions> result = TzaDiveDizuNotificationOptions::Create<TOptions>();
  result->Assign(&ADefaults);
  return result;
}

// Runs the export of a temporary model; the writer is configured before it writes.
template <class TConfigure, class TWrite>
auto ExportModel(TdxDocumentModel& AModel, TzaDiveDizuDocumentFormat AFormat,
                 std::shared_ptr<IdxExporterOptions> AOptions, TConfigure AConfigure, TWrite AWrite) {
  // The options are moved into the exporter, so AOptions must not be used after this call.
  std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
      TdxExportFileFormats::GetExporter(AFormat, &AModel, std::move(AOptions));
  // A format without an exporter is an error, not an empty result.
  if (!exporter) TzaDiveDizuExceptions::ThrowInternalException();
  AConfigure(*exporter);
  return AWrite(*exporter);
}

TdxString ExportAsText(TdxCustomDocumentModelExporter& AExporter) { return AExporter.ExportSaveMemory()->ToString(); }

// One "x,y" entry; false when it is not two whole numbers.
bool ParseScale(std::string_view AEntry, TdxImageScale& AScale) {
  // Splits at the first comma, so "100,50" gives 100 and 50. In "1,2,3" the second part is "2,3",
  // which the number check refuses.
  const size_t comma = AEntry.find(',');
  if (comma == std::string_view::npos) return false;
  const auto parse = [](std::string_view AText, int32_t& AValue) {
    const auto [end, error] = std::from_chars(AText.data(), AText.data() + AText.size(), AValue);
    // from_chars stops at the first character it can't use, so the end is compared as well: "100%"
    // stops before the percent sign and fails. A value too large for int32_t fails through the
    // error code, and a leading space or plus sign is not accepted.
    return error == std::errc() && end == AText.data() + AText.size() && !AText.empty();
  };
  // On failure AScale may already hold a new ScaleX, so callers must drop it when the result is
  // false.
  return parse(AEntry.substr(0, comma), AScale.ScaleX) && parse(AEntry.substr(comma + 1), AScale.ScaleY);
}

}  // namespace

// Scales of 100 by 100 and 50 by 75 give "100,100;50,75"; an empty list gives an empty string.
std::string FormatImageScales(const std::vector<TdxImageScale>& AScales) {
  std::string result;
  for (const TdxImageScale& scale : AScales) {
    if (!result.empty()) result += ';';
    result += std::to_string(scale.ScaleX) + ',' + std::to_string(scale.ScaleY);
  }
  return result;
}

// Empty text is a valid list of no pictures and gives an empty vector, not nullopt. One bad entry
// rejects the whole text, so a caller never sees half a list.
std::optional<std::vector<TdxImageScale>> ParseImageScales(std::string_view AText) {
  std::vector<TdxImageScale> result;
  // The loop would consume the last separator together with its entry and accept "100,100;", so a
  // trailing one is refused up front. A doubled separator fails later, as an empty entry without a
  // comma.
  if (AText.ends_with(';')) return std::nullopt;
  while (!AText.empty()) {
    // Without a further separator find returns npos, which is clamped to the text's size so that
    // the last entry runs to the end.
    const size_t end = std::min(AText.find(';'), AText.size());
    TdxImageScale scale;
    if (!ParseScale(AText.substr(0, end), scale)) return std::nullopt;
    result.push_back(scale);
    // Drops the entry and its separator. The last entry has no separator, and end + 1 would then
    // pass the end of the text, which remove_prefix does not allow.
    AText.remove_prefix(std::min(end + 1, AText.size()));
  }
  return result;
}

// ---- the clipboard copy ----

bool TdxCopySelectionManager::CopyDocumentRange(TdxPieceTable* APieceTable,
                                                const TdxSelectionRangeCollection& ASelectionCollection) {
  // Just the first range is tested for length; empty ranges further back do not stop the copy.
  if (ASelectionCollection.empty() || ASelectionCollection.front().FLength == 0) return false;
  TdxDataObject dataObject;
  // SetDataObject switches this option to Always and does not put it back, so the caller's value
  // is kept here and restored even when the copy throws.
  const TdxDefaultPropertiesCopyOptions remembered = FDefaultPropertiesCopyOptions;
  bool result = false;
  TryFinally([&] { result = SetDataObject(APieceTable, ASelectionCollection, dataObject); },
             [&] { FDefaultPropertiesCopyOptions = remembered; });
  return result;
}

bool TdxCopySelectionManager::SetDataObject(TdxPieceTable* APieceTable,
                                            const TdxSelectionRangeCollection& ASelectionCollection,
                                            IdxDataObject& ADataObject) {
  ADataObject.Open();
  // Must be set before SetFormats, because CreateDocumentModel hands the field to each copy
  // command. Getters called directly use whatever value the field holds at that time.
  FDefaultPropertiesCopyOptions = TdxDefaultPropertiesCopyOptions::Always;
  bool result = false;
  TryFinally([&] { result = SetFormats(APieceTable, ASelectionCollection, ADataObject); },
             [&] { ADataObject.Close(); });
  return result;
}

bool TdxCopySelectionManager::SetFormats(TdxPieceTable* APieceTable,
                                         const TdxSelectionRangeCollection& ASelectionCollection,
                                         IdxDataObject& ADataObject) {

  // RTF and plain text turn a standard exception into an empty string, so one of them can fail and
  // the other still be written. The scale list lets failures through; they leave this method and
  // reach the Close in SetDataObject.
  std::shared_ptr<TdxRtfDocumentExporterOptions> rtfOptions =
      TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
  rtfOptions->SetExportFinalParagraphMark(TdxExportFinalParagraphMark::Never);
  const TdxString rtf = GetRtfText(APieceTable, ASelectionCollection, rtfOptions);
  if (!rtf.empty()) {
    // The same encoded bytes serve both RTF format names.
    const TdxBytes bytes = AnsiBytes(rtf);
    ADataObject.SetData(u"Rich Text Format", bytes);
    ADataObject.SetData(u"Rich Text Format Without Objects", bytes);
  }
  // Null options make the export use the plain text defaults of the temporary model.
  const TdxString text = GetPlainText(APieceTable, ASelectionCollection, nullptr);
  if (!text.empty()) ADataObject.SetData(u"UnicodeText", ToBytes(TdxEncoding::Unicode().GetBytes(text)));
  const std::string scales = GetSuppressStoreImageSizeCollection(APieceTable, ASelectionCollection);
  if (!scales.empty()) ADataObject.SetData(u"SuppressStoreImageSize", ToBytes(scales));
  // RTF or plain text decides the result; a scale list alone does not make it true.
  return !rtf.empty() || !text.empty();
}

// ---- the getters ----

TdxString TdxCopySelectionManager::GetRtfText(TdxPieceTable* APieceTable,
                                              const TdxSelectionRangeCollection& ASelectionRanges,
                                              std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions) {
  // An empty string can mean a failed export or one that gave no text. Call ExportRtfText to tell
  // them apart; exceptions not derived from std::exception still pass through.
  try {
    return ExportRtfText(APieceTable, ASelectionRanges, std::move(AOptions));
  } catch (const std::exception&) {
    return {};
  }
}

TdxString TdxCopySelectionManager::ExportRtfText(TdxPieceTable* APieceTable,
                                                 const TdxSelectionRangeCollection& ASelectionRanges,
                                                 std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions) {
  std::unique_ptr<TdxDocumentModel> model =
      CreateDocumentModel(TdxParagraphNumerationCopyOptions::CopyIfWholeSelected,
                          TdxFormattingCopyOptions::UseDestinationStyles, APieceTable, ASelectionRanges, true, nullptr);
  // The defaults come from the temporary model, so it has to exist before this line.
  if (!AOptions) AOptions = DefaultsOf(model->DocumentExportOptions().Rtf());
  // Worked out from the source story and the ranges as the caller gave them, since their positions
  // do not apply to the temporary model. The exporter takes the opposite sense, hence the negation
  // below.
  const bool lastSelected = IsLastParagraphRunSelected(APieceTable, ASelectionRanges);
  return ExportModel(
      *model, TzaDiveDizuDocumentFormat::Rtf, std::move(AOptions),
      [&](TdxCustomDocumentModelExporter& AExporter) {
        AExporter.SetLastParagraphRunNotSelected(!lastSelected);
        AExporter.SetKeepFieldCodeViewState(FKeepFieldCodeViewState);
      },
      ExportAsText);
}

TdxString TdxCopySelectionManager::GetPlainText(TdxPieceTable* APieceTable,
                                                const TdxSelectionRangeCollection& ASelectionRanges,
                                                std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions,
                                                const TzaDiveDizuTextFragmentOptions* AGetTextOptions) {
  // Hides failures in the same way as GetRtfText; ExportPlainText lets them out.
  try {
    return ExportPlainText(APieceTable, ASelectionRanges, std::move(AOptions), AGetTextOptions);
  } catch (const std::exception&) {
    return {};
  }
}

TdxString TdxCopySelectionManager::ExportPlainText(TdxPieceTable* APieceTable,
                                                   const TdxSelectionRangeCollection& ASelectionRanges,
                                                   std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions,
                                                   const TzaDiveDizuTextFragmentOptions* AGetTextOptions) {
  // Unlike the RTF export this one copies numbering under CopyAlways, and it passes the fragment
  // options on, which decide whether ranges are cut at fields and whether number texts are kept.
  std::unique_ptr<TdxDocumentModel> model =
      CreateDocumentModel(TdxParagraphNumerationCopyOptions::CopyAlways, TdxFormattingCopyOptions::UseDestinationStyles,
                          APieceTable, ASelectionRanges, true, AGetTextOptions);
  if (!AOptions) AOptions = DefaultsOf(model->DocumentExportOptions().PlainText());
  return ExportModel(
      *model, TzaDiveDizuDocumentFormat::PlainText, std::move(AOptions),
      [&](TdxCustomDocumentModelExporter& AExporter) {
        AExporter.SetKeepFieldCodeViewState(FKeepFieldCodeViewState);
      },
      ExportAsText);
}

TdxBytes TdxCopySelectionManager::GetOpenXmlBytes(TdxPieceTable* APieceTable,
                                                  const TdxSelectionRangeCollection& ASelectionRanges,
                                                  std::shared_ptr<TdxOpenXmlDocumentExporterOptions> AOptions) {
  // Field updates are not suppressed here, in contrast to the RTF and plain text exports.
  std::unique_ptr<TdxDocumentModel> model =
      CreateDocumentModel(TdxParagraphNumerationCopyOptions::CopyAlways, TdxFormattingCopyOptions::UseDestinationStyles,
                          APieceTable, ASelectionRanges, false, nullptr);
  if (!AOptions) AOptions = DefaultsOf(model->DocumentExportOptions().OpenXml());
  return ExportModel(
      *model, TzaDiveDizuDocumentFormat::OpenXml, std::move(AOptions),
      [&](TdxCustomDocumentModelExporter& AExporter) {
        AExporter.SetKeepFieldCodeViewState(FKeepFieldCodeViewState);
      },
      [](TdxCustomDocumentModelExporter& AExporter) {
        // The result is binary, so it is collected in a stream whose data is handed over before
        // the stream goes away.
        TdxMemoryStream stream;
        AExporter.Export(stream);
        return stream.TakeData();
      });
}

std::string TdxCopySelectionManager::GetSuppressStoreImageSizeCollection(
    TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges) {
  std::unique_ptr<TdxDocumentModel> model =
      CreateDocumentModel(TdxParagraphNumerationCopyOptions::CopyIfWholeSelected,
                          TdxFormattingCopyOptions::UseDestinationStyles, APieceTable, ASelectionRanges, false, nullptr);
  std::vector<TdxImageScale> scales;
  // Walks the copied model, not the source, so just pictures that came along with the ranges are
  // listed, in run order.
  const TdxRunCollection& runs = *model->GetActivePieceTable()->Runs();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    const auto* picture = dynamic_cast<const TdxInlinePictureRun*>(runs.GetItem(i));
    // Runs that are not inline pictures fail the cast and are skipped. Scales are rounded to whole
    // numbers with halves away from zero, so 99.5 is stored as 100 and 62.4 as 62.
    if (picture && picture->GetImage().GetSuppressStore())
      scales.push_back({static_cast<int32_t>(std::lround(picture->GetScaleX())),
                        static_cast<int32_t>(std::lround(picture->GetScaleY()))});
  }
  return FormatImageScales(scales);
}

// ---- the temporary model ----

std::unique_ptr<TdxDocumentModel> TdxCopySelectionManager::CreateDocumentModel(
    TdxParagraphNumerationCopyOptions AParagraphNumeration, TdxFormattingCopyOptions AFormatting,
    TdxPieceTable* ASource, const TdxSelectionRangeCollection& ASelectionRanges, bool ASuppressFieldsUpdate,
    const TzaDiveDizuTextFragmentOptions* AGetTextOptions) {
  // ASource must not be null. It supplies both the content and the model from which the empty
  // target is created.
  TdxDocumentModel& sourceModel = *ASource->GetDocumentModel();
  std::unique_ptr<TdxDocumentModel> target = sourceModel.CreateNew();
  // Null stands for the struct's defaults: ranges are taken as they are and number texts are not
  // preserved.
  const TzaDiveDizuTextFragmentOptions fragmentOptions = AGetTextOptions ? *AGetTextOptions : TzaDiveDizuTextFragmentOptions{};
  if (fragmentOptions.PreserveOriginalNumbering)
    target->GetPieceTable()->SetPreCalculatedNumberingListTexts(std::make_unique<TdxNumberingListTexts>());
  // Cutting the ranges also clears FAllowCopyWholeFieldResult, so it must happen before the
  // command reads that field below. The field stays cleared for later copies until it is set
  // again.
  TdxSelectionRangeCollection ranges = fragmentOptions.AllowExtendingDocumentRange
                                           ? ASelectionRanges
                                           : UpdateSelectionCollection(ASource, ASelectionRanges);
  target->FieldOptions().SetUpdateFieldsOnPaste(sourceModel.FieldOptions().UpdateFieldsOnPaste());

  // The handler captures this, while the returned model may outlive the manager. It is therefore
  // removed once the copy is done, also when the copy throws, but not before the enclosing update
  // has ended.
  const auto token = target->OnCalculateDocumentVariable().Add(
      [this](void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) { DoCalculateDocumentVariable(ASender, AArgs); });
  TryFinally(
      [&] {
        InUpdate(*target, [&] {
          // The options are given the address of the local ranges, which must stay alive and
          // unchanged until Execute has returned.
          TdxDocumentModelCopyOptions options(&ranges);
          options.FParagraphNumerationCopyOptions = AParagraphNumeration;
          options.FFormattingCopyOptions = AFormatting;
          options.FDefaultPropertiesCopyOptions = FDefaultPropertiesCopyOptions;
          TdxDocumentModelCopyCommand command(ASource, target.get(), options);
          command.FFixLastParagraph = FFixLastParagraph;
          command.FSuppressFieldsUpdate = ASuppressFieldsUpdate;
          command.FAllowCopyWholeFieldResult = FAllowCopyWholeFieldResult;
          command.Execute();
        });
      },
      [&] { target->OnCalculateDocumentVariable().Remove(token); });
  return target;
}

void TdxCopySelectionManager::DoCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs) {
  // Without a server the request is left unanswered and its arguments unchanged.
  if (FDocumentServer) FDocumentServer->OnCalculateDocumentVariable(ASender, AArgs);
}

// ---- range steps ----

bool TdxCopySelectionManager::IsLastParagraphRunSelected(TdxPieceTable* APieceTable,
                                                         const TdxSelectionRangeCollection& ARanges) {
  if (ARanges.empty()) return false;
  // Empty ranges at the back say nothing about where the selection ends, so they are skipped; the
  // walk stops at the first range at the latest.
  auto range = ARanges.rbegin();
  while (range->FLength == 0 && std::next(range) != ARanges.rend()) ++range;
  if (range->FLength == 0) return false;
  // A range may run backwards: {10, -4} ends at 10, just as {6, 4} does.
  const int32_t position = std::max(range->FFrom, range->FFrom + range->FLength);
  const int32_t index = APieceTable->FindParagraphIndexCore(position);
  // A miss is reported as a negative number. With three paragraphs, -4 means the position lies
  // behind the last one, so the final mark is selected.
  if (index == -APieceTable->GetParagraphCount() - 1) return true;
  if (index < 0) return false;
  const TdxParagraphBase& paragraph = *APieceTable->Paragraphs()->GetItemBase(index);
  // With a paragraph at positions 0 to 9, the range {0, 10} ends at 10, behind the mark, and
  // counts; {0, 9} ends at 9, before the mark, and does not.
  return position == paragraph.GetLogPosition() || position == paragraph.GetEndLogPosition() + 1;
}

TdxSelectionRangeCollection TdxCopySelectionManager::UpdateSelectionCollection(
    TdxPieceTable* ASource, const TdxSelectionRangeCollection& ARanges) {
  // Side effect on the manager: the next copy command is told not to take whole field results,
  // which would undo the cuts made here.
  FAllowCopyWholeFieldResult = false;
  TdxSelectionRangeCollection result;
  const auto add = [&result](int32_t AFrom, int32_t ALength) { result.push_back({AFrom, ALength}); };
  // One range may give none, one or several pieces. Take a field with its code at 10, result at 20
  // and result end at 30: {5, 20} becomes {5, 5} and {20, 5}, while {15, 25} becomes {20, 10} and
  // {31, 9}.
  for (const TdxSelectionRange& range : ARanges) {
    const std::unique_ptr<TdxRunInfo> runInfo = ASource->FindRunInfo(range.FFrom, range.FLength);
    int32_t from = range.FFrom;
    const int32_t end = range.FFrom + range.FLength;
    const TdxField* first = ASource->FindFieldByRunIndex(runInfo->GetNormalizedStart().RunIndex());
    if (ShouldExtendRange(*runInfo, first)) {
      // The range starts in a field it cuts, so just the part of the result inside the range is
      // kept.
      const int32_t a = std::max(from, ASource->GetRunLogPosition(first->Result().Start()));
      const int32_t b = std::min(end, ASource->GetRunLogPosition(first->Result().End()));
      if (b > a) add(a, b - a);
      // Goes on one position past the kept result, so the position at b is left out.
      from = b + 1;
    }
    const TdxField* last = ASource->FindFieldByRunIndex(runInfo->GetNormalizedEnd().RunIndex());
    if (ShouldExtendRange(*runInfo, last)) {
      const int32_t codeStart = ASource->GetRunLogPosition(last->Code().Start());
      // The start of this field is already behind us, as when both ends lie in the same field, so
      // nothing is left to add for this range.
      if (codeStart <= from) continue;
      add(from, codeStart - from);
      const int32_t resultStart = ASource->GetRunLogPosition(last->Result().Start());
      // Skips the field's code; a range that ends before the result adds no second piece.
      if (end > resultStart) add(resultStart, end - resultStart);
    } else {
      add(from, end - from);
    }
  }
  return result;
}

bool TdxCopySelectionManager::ShouldExtendRange(const TdxRunInfo& ARunInfo, const TdxField* AField) {
  // True for a field that the range cuts across: not just within its code, not just within its
  // result, and not the whole field. The null test must stay first, since the other tests
  // dereference the field.
  return AField && !TdxFieldsOperation::IsFieldCodeTextAffectedOnly(ARunInfo, *AField) &&
         !TdxFieldsOperation::IsFieldResultTextAffectedOnly(ARunInfo, *AField) &&
         !TdxFieldsOperation::IsEntireFieldAffected(ARunInfo, *AField);
}
