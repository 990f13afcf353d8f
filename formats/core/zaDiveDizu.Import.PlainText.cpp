#include "formats/core/zaDiveDizu.Import.PlainText.h"

#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <string_view>

namespace {

struct TByteOrderMark {
  std::string_view Bytes;
  int CodePage;
};

constexpr TByteOrderMark ByteOrderMarks[] = {{"\xEF\xBB\xBF", 65001}, {"\xFF\xFE", 1200}, {"\xFE\xFF", 1201}};

std::u16string DecodeText(std::string_view ABytes, const TdxPlainTextDocumentImporterOptions* AOptions) {
  if (!AOptions || AOptions->AutoDetectEncoding())
    for (const auto& [bytes, codePage] : ByteOrderMarks)
      if (ABytes.starts_with(bytes))
        if (const TdxEncoding* encoding = TdxEncoding::GetEncoding(codePage))
          return encoding->GetString(ABytes.substr(bytes.size()));
  const TdxEncoding* encoding = AOptions ? AOptions->GetActualEncoding() : nullptr;
  return (encoding ? *encoding : GetSystemAnsiEncoding()).GetString(ABytes);
}

}  // namespace

const TdxFileDialogFilterPtr& TdxPlainTextDocumentImporter::FFilter() {
  static const TdxFileDialogFilterPtr filter =
      std::make_shared<const TdxFileDialogFilter>(GetResString(szaDiveDizuFileFilterDescription_TextFiles), u"txt");
  return filter;
}

std::shared_ptr<IdxImporterOptions> TdxPlainTextDocumentImporter::SetupLoading() const {
  return TzaDiveDizuNotificationOptions::Create<TdxPlainTextDocumentImporterOptions>();
}

bool TdxPlainTextDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                                IdxImporterOptions* AOptions) {
  LoadPlainTextContent(*ADocumentModel, AStream, dynamic_cast<TdxPlainTextDocumentImporterOptions*>(AOptions));
  return true;
}

int32_t TdxPlainTextDocumentImporter::Calculate(TdxStream& AStream) {
  const auto* file = dynamic_cast<const TdxNamedFileStream*>(&AStream);
  return file && file->FileName().extension() == ".txt" ? 0x7FFF : 0;
}

void LoadPlainTextContent(TdxDocumentModel& ADocumentModel, TdxStream& AStream,
                          const TdxPlainTextDocumentImporterOptions* AOptions) {
  const std::vector<uint8_t> bytes = AStream.ReadToEnd();
  const std::u16string text =
      DecodeText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), AOptions);
  ADocumentModel.SwitchToEmptyHistory(true);
  ADocumentModel.ClearDocument();
  if (!text.empty()) {
    TdxInputPosition position(ADocumentModel.GetPieceTable());
    ADocumentModel.GetPieceTable()->InsertPlainText(position, text);
  }
  ADocumentModel.SwitchToNormalHistory(true);
}

void RegisterPlainTextFormats() {
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportPlainTextFormat>());
  TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportPlainTextFormat>());
}

void UnregisterPlainTextFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::PlainText);
  TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::PlainText);
}
