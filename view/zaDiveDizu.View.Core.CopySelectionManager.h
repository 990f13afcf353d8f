#pragma once

// Turns selected ranges of one story into content that leaves the editor: the ranges
// are copied into a separate document model, which is written as RTF, plain text,
// OpenXml bytes or the scale list of pictures whose storage is suppressed.

#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IdxDataObject;
class IdxInnerControl;
class TdxDocumentModel;
class TdxPieceTable;
class TdxPlainTextDocumentExporterOptions;
class TdxRtfDocumentExporterOptions;
class TdxOpenXmlDocumentExporterOptions;
class TdxCalculateDocumentVariableEventArgs;

// How far a copied text fragment may reach.
struct TzaDiveDizuTextFragmentOptions {
  // A range that cuts a field may grow to the whole field.
  bool AllowExtendingDocumentRange = true;
  // Numbered paragraphs keep the texts of their numbers as the source shows them.
  bool PreserveOriginalNumbering = false;
};

// The horizontal and vertical scale of one picture, in whole percent.
struct TdxImageScale {
  int32_t ScaleX = 100;
  int32_t ScaleY = 100;
  bool operator==(const TdxImageScale&) const = default;
};

// "x,y" per picture, ";" between pictures; no locale is involved, so paste reads
// back exactly what copy wrote.
std::string FormatImageScales(const std::vector<TdxImageScale>& AScales);
// None when the text is not a list of such entries.
std::optional<std::vector<TdxImageScale>> ParseImageScales(std::string_view AText);

class TdxCopySelectionManager {
public:
  // The server takes the document-variable requests of the temporary models.
  explicit TdxCopySelectionManager(IdxInnerControl* ADocumentServer) : FDocumentServer(ADocumentServer) {}

  // The ranges onto the clipboard; nothing when there is none or the first is empty.
  // Whether anything was put there.
  bool CopyDocumentRange(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionCollection);
  // Writes every format the ranges give into the data object, which is closed again
  // even when a format fails; whether any format was written.
  bool SetDataObject(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionCollection,
                     IdxDataObject& ADataObject);

  // Empty when anything fails.
  TdxString GetRtfText(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges,
                       std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions);
  TdxString GetPlainText(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges,
                         std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions,
                         const TzaDiveDizuTextFragmentOptions* AGetTextOptions = nullptr);
  // The same, failures propagating.
  TdxString ExportRtfText(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges,
                          std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions);
  TdxString ExportPlainText(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges,
                            std::shared_ptr<TdxPlainTextDocumentExporterOptions> AOptions,
                            const TzaDiveDizuTextFragmentOptions* AGetTextOptions = nullptr);
  // Failures propagate.
  TdxBytes GetOpenXmlBytes(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionRanges,
                           std::shared_ptr<TdxOpenXmlDocumentExporterOptions> AOptions);
  // Empty when no copied picture has its storage suppressed; failures propagate.
  std::string GetSuppressStoreImageSizeCollection(TdxPieceTable* APieceTable,
                                                  const TdxSelectionRangeCollection& ASelectionRanges);

  // The caller owns the result.
  std::unique_ptr<TdxDocumentModel> CreateDocumentModel(TdxParagraphNumerationCopyOptions AParagraphNumeration,
                                                        TdxFormattingCopyOptions AFormatting, TdxPieceTable* ASource,
                                                        const TdxSelectionRangeCollection& ASelectionRanges,
                                                        bool ASuppressFieldsUpdate,
                                                        const TzaDiveDizuTextFragmentOptions* AGetTextOptions);
  // The last non-empty range ends at a paragraph's start, after a paragraph mark or
  // after the story.
  static bool IsLastParagraphRunSelected(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ARanges);
  // The ranges cut so that a partly selected field is not copied whole.
  TdxSelectionRangeCollection UpdateSelectionCollection(TdxPieceTable* ASource,
                                                        const TdxSelectionRangeCollection& ARanges);
  static bool ShouldExtendRange(const TdxRunInfo& ARunInfo, const TdxField* AField);

  bool FixLastParagraph() const { return FFixLastParagraph; }
  void SetFixLastParagraph(bool AValue) { FFixLastParagraph = AValue; }
  bool AllowCopyWholeFieldResult() const { return FAllowCopyWholeFieldResult; }
  void SetAllowCopyWholeFieldResult(bool AValue) { FAllowCopyWholeFieldResult = AValue; }
  bool KeepFieldCodeViewState() const { return FKeepFieldCodeViewState; }
  void SetKeepFieldCodeViewState(bool AValue) { FKeepFieldCodeViewState = AValue; }
  TdxDefaultPropertiesCopyOptions DefaultPropertiesCopyOptions() const { return FDefaultPropertiesCopyOptions; }
  void SetDefaultPropertiesCopyOptions(TdxDefaultPropertiesCopyOptions AValue) { FDefaultPropertiesCopyOptions = AValue; }

private:
  bool SetFormats(TdxPieceTable* APieceTable, const TdxSelectionRangeCollection& ASelectionCollection,
                  IdxDataObject& ADataObject);
  void DoCalculateDocumentVariable(void* ASender, TdxCalculateDocumentVariableEventArgs& AArgs);

  IdxInnerControl* FDocumentServer;  // not owned
  bool FFixLastParagraph = false;
  bool FAllowCopyWholeFieldResult = false;
  bool FKeepFieldCodeViewState = false;
  TdxDefaultPropertiesCopyOptions FDefaultPropertiesCopyOptions = TdxDefaultPropertiesCopyOptions::Never;
};
