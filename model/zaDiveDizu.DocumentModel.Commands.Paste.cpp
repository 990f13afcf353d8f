#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.Encoding.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr char16_t RtfFormat[] = u"Rich Text Format";
constexpr char16_t SuppressStoreImageSizeFormat[] = u"SuppressStoreImageSize";
constexpr char16_t MsSourceUrlFormat[] = u"msSourceUrl";
// How far a pasted object moves from one it would cover, in documents.
constexpr int32_t PastedObjectShift = 50;

std::vector<TdxString> SplitSizes(const TdxString& AText) {
  std::vector<TdxString> result(1);
  for (const char16_t c : AText) {
    if (c == u' ')
      continue;
    if (c == u',' || c == u';')
      result.emplace_back();
    else
      result.back() += c;
  }
  return result;
}

// 1 for a value that is missing or is no 32-bit integer.
int32_t SizeValue(const std::vector<TdxString>& AValues, size_t AIndex) {
  if (AIndex >= AValues.size()) return 1;
  int32_t result = 0;
  return TdxNumber::TryParseDecimal(AValues[AIndex], result) ? result : 1;
}

// Every field option, unlike assignment, which takes the highlight only.
void CopyFieldOptions(TdxFieldOptions& ATarget, const TdxFieldOptions& ASource) {
  std::apply([&](const auto&... ARow) { ((ATarget.*ARow.Set)((ASource.*ARow.Get)()), ...); },
             TdxFieldOptions::Properties());
}

TdxPieceTable& MainPieceTableOf(const TdxDocumentModel& AModel) { return *AModel.GetPieceTable(); }

}  // namespace

// TdxPieceTablePasteContentCommand

TdxPieceTablePasteContentCommand::TdxPieceTablePasteContentCommand(TdxPieceTable* APieceTable)
    : TdxPieceTableCommand(APieceTable), FPasteSource(std::make_shared<TdxEmptyPasteSource>()) {}

// TdxPieceTablePasteContentConvertedToDocumentModelCommandBase

TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::
    TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(TdxPieceTable* APieceTable)
    : TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(
          APieceTable, static_cast<TdxDocumentModel*>(APieceTable->DocumentModel())->CopyPasteOptions().InsertOptions()) {}

TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::
    TdxPieceTablePasteContentConvertedToDocumentModelCommandBase(TdxPieceTable* APieceTable,
                                                                 TzaDiveDizuInsertOptions AInsertOptions)
    : TdxPieceTablePasteContentCommand(APieceTable), FInsertOptions(AInsertOptions) {}

void TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::ExecuteCore() {
  const TdxString additionalContent = GetAdditionalContentString();
  const std::unique_ptr<TdxDocumentModel> source = CreateSourceDocumentModel(additionalContent);
  PasteContent(source.get(), GetDocumentModel()->GetSelection()->GetEnd(), additionalContent);
}

std::unique_ptr<TdxPieceTableInsertContentConvertedToDocumentModelCommand>
TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::CreatePasteDocumentModelCommand(
    TdxPieceTable* APieceTable, TdxDocumentModel* ASourceModel, int32_t ALogPosition,
    TzaDiveDizuInsertOptions AInsertOptions) {
  return std::make_unique<TdxPieceTableInsertContentConvertedToDocumentModelCommand>(APieceTable, ASourceModel,
                                                                                      ALogPosition, AInsertOptions, false);
}

void TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::PasteContent(TdxDocumentModel* ASourceModel,
                                                                                int32_t ALogPosition,
                                                                                const TdxString&) {
  if (!ASourceModel) return;
  int32_t position = ALogPosition;
  if (FForceInsertFloatingObjectAtParagraphStart) {
    if (TdxFloatingObjectAnchorRun* newObject = SingleFloatingObject(*ASourceModel)) {
      const int32_t paragraphIndex = GetPieceTable()->FindParagraphIndex(ALogPosition);
      OffsetFromAnchoredObjects(*newObject, paragraphIndex);
      position = GetPieceTable()->GetParagraphs()->GetItem(paragraphIndex)->GetLogPosition();
    }
  }
  TdxDocumentModelPosition target(GetPieceTable());
  target.SetLogPosition(position);
  target.SetParagraphIndex(GetPieceTable()->FindParagraphIndex(position));
  ASourceModel->PreprocessContentBeforeInsert(GetPieceTable(), target);
  const std::unique_ptr<TdxPieceTableInsertContentConvertedToDocumentModelCommand> command =
      CreatePasteDocumentModelCommand(GetPieceTable(), ASourceModel, position, FInsertOptions);
  command->FSuppressFieldsUpdate = false;
  command->FCopyBetweenInternalModels = FCopyBetweenInternalModels;
  command->FPasteFromIE = FPasteFromIE;
  command->FSuppressCopySectionProperties = SuppressCopySectionProperties(*ASourceModel);
  command->Execute();
}

TdxFloatingObjectAnchorRun* TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::SingleFloatingObject(
    const TdxDocumentModel& ASourceModel) {
  const TdxRunCollection& runs = *MainPieceTableOf(ASourceModel).GetRuns();
  return runs.GetCount() == 2 ? dynamic_cast<TdxFloatingObjectAnchorRun*>(runs.GetItem(0)) : nullptr;
}

// Each move may bring the new object onto another one, so the scan starts again
// from the paragraph's first run after every move.
void TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::OffsetFromAnchoredObjects(
    TdxFloatingObjectAnchorRun& ANewObject, int32_t AParagraphIndex) const {
  const TdxSimpleParagraph& paragraph = *GetPieceTable()->GetParagraphs()->GetItem(AParagraphIndex);
  TdxFloatingObjectProperties& properties = ANewObject.GetFloatingObjectProperties();
  const int32_t shift = GetDocumentModel()->UnitConverter().DocumentsToModelUnits(PastedObjectShift);
  int32_t index = paragraph.GetFirstRunIndex();
  while (index < paragraph.GetLastRunIndex()) {
    const auto* anchored = dynamic_cast<const TdxFloatingObjectAnchorRun*>(GetPieceTable()->GetRuns()->GetItem(index));
    if (!anchored) break;
    const TdxFloatingObjectProperties& other = anchored->GetFloatingObjectProperties();
    if (properties.GetOffset() == other.GetOffset() &&
        properties.GetHorizontalPositionType() == other.GetHorizontalPositionType() &&
        properties.GetVerticalPositionType() == other.GetVerticalPositionType()) {
      properties.SetOffset(TdxPoint{properties.GetOffsetX() + shift, properties.GetOffsetY() + shift});
      properties.SetZOrder(std::max(properties.GetZOrder(), other.GetZOrder() + 1));
      index = paragraph.GetFirstRunIndex();
    } else {
      ++index;
    }
  }
}

void TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::SetSuppressStoreImageSize(
    TdxDocumentModel& ASourceModel, const TdxString& AAdditionalContent) {
  if (AAdditionalContent.empty()) return;
  const std::vector<TdxString> values = SplitSizes(AAdditionalContent);
  size_t next = 0;
  const TdxRunCollection& runs = *MainPieceTableOf(ASourceModel).GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    auto* picture = dynamic_cast<TdxInlinePictureRun*>(runs.GetItem(i));
    if (!picture || !picture->GetImage().GetSuppressStore()) continue;
    picture->SetScaleX(static_cast<float>(SizeValue(values, next++)));
    picture->SetScaleY(static_cast<float>(SizeValue(values, next++)));
  }
}

bool TdxPieceTablePasteContentConvertedToDocumentModelCommandBase::SuppressCopySectionProperties(
    const TdxDocumentModel& ASourceModel) const {
  const auto& paragraphs = *MainPieceTableOf(ASourceModel).GetParagraphs();
  const int32_t count = paragraphs.GetCount();
  if (count > 1 && paragraphs.GetItem(count - 2)->IsInCell()) return true;
  if (!paragraphs.GetItem(count - 1)->GetIsEmpty()) return true;
  return GetDocumentModel()->CopyPasteOptions().MaintainDocumentSectionSettings();
}

// TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase

std::unique_ptr<TdxDocumentModel>
TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase::CreateSourceDocumentModel(
    const TdxString& AAdditionalContent) {
  const std::unique_ptr<TdxClipboardStringContent> content = GetContent();
  if (!content || content->StringContent().empty()) return nullptr;
  return CreateDocumentModelFromContentString(*content, AAdditionalContent);
}

std::unique_ptr<TdxDocumentModel>
TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase::CreateDocumentModelFromContentString(
    const TdxClipboardStringContent& AContent, const TdxString& AAdditionalContent) {
  TdxDocumentModel& target = *GetDocumentModel();
  std::unique_ptr<TdxDocumentModel> result = target.CreateNew();
  CopyFieldOptions(result->FieldOptions(), target.FieldOptions());
  result->SetIntermediateModel(true);
  if (GetPieceTable() != target.GetPieceTable()) {
    TdxDocumentCapabilitiesOptions& capabilities = *result->GetDocumentCapabilities();
    capabilities.SetHeadersFooters(TdxDocumentCapability::Disabled);
    capabilities.SetSections(TdxDocumentCapability::Disabled);
  }
  PopulateDocumentModelFromContentStringCore(*result, AContent, AAdditionalContent);
  return result;
}

// TdxPieceTablePasteRtfTextCommand

bool TdxPieceTablePasteRtfTextCommand::IsDataAvailable() const { return FPasteSource->ContainsData(RtfFormat, false); }

TdxString TdxPieceTablePasteRtfTextCommand::GetAdditionalContentString() {
  return FPasteSource->GetDataAsText(SuppressStoreImageSizeFormat, false);
}

std::unique_ptr<TdxClipboardStringContent> TdxPieceTablePasteRtfTextCommand::GetContent() {
  return std::make_unique<TdxClipboardStringContent>(FPasteSource->GetDataAsText(RtfFormat, false));
}

void TdxPieceTablePasteRtfTextCommand::PopulateDocumentModelFromContentStringCore(
    TdxDocumentModel& ADocumentModel, const TdxClipboardStringContent& AContent, const TdxString& AAdditionalContent) {
  const TzaDiveDizuBehaviorOptions& behavior = GetDocumentModel()->BehaviorOptions();
  std::shared_ptr<TdxRtfDocumentImporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
  options->SetSuppressLastParagraphDelete(true);
  options->SetCopySingleCellAsText(behavior.PasteSingleCellAsText());
  options->SetLineBreakSubstitute(behavior.PasteLineBreakSubstitution());
  FPasteFromIE = FPasteSource->ContainsData(MsSourceUrlFormat, false);
  options->SetPasteFromIE(FPasteFromIE);
  const std::unique_ptr<TdxDocumentModelImporter> importer =
      TdxImportFileFormats::GetImporter(TzaDiveDizuDocumentFormat::Rtf, &ADocumentModel, std::move(options));
  if (!importer) TzaDiveDizuExceptions::ThrowUnsupportedFormatException();
  importer->SetUpdateFields(ADocumentModel.FieldOptions().UpdateFieldsOnPaste());
  // The clipboard text was read as ANSI; the reader gets those bytes back.
  const std::string bytes = TdxEncoding::GetEncoding(GetAnsiCodePage())->GetBytes(AContent.StringContent());
  TdxMemoryStream stream(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  importer->Import(&stream);
  SetSuppressStoreImageSize(ADocumentModel, AAdditionalContent);
}
