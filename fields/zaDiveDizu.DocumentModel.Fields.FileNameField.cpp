/*
 * Answers the model's current file name as the field's value, cut to the last path component
 * unless the "p" switch asks for the full path.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FileNameField.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <filesystem>
#include <system_error>

namespace {

// A path the current folder cannot complete stays as it is.
std::filesystem::path FullPath(const std::filesystem::path& APath) {
  // With an error code argument a failed lookup is reported here instead of thrown, which lets the
  // fallback below work.
  std::error_code error;
  std::filesystem::path result = std::filesystem::absolute(APath, error);
  return error ? APath : result;
}

}  // namespace

TdxUpdateFieldOperationTypes TdxFileNameField::GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  return {Load, Copy, Normal, CreateModelForExport};
}

TdxCalculatedFieldValuePtr TdxFileNameField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                    TdxMailMergeDataMode, TdxField&) {
  // A model of another class gives null here, which the next line treats like a document without a
  // file name.
  const auto* model = dynamic_cast<const TdxDocumentModel*>(ASourcePieceTable.DocumentModel());
  if (!model || model->DocumentSaveOptions().CurrentFileName().empty()) return KeepOldResultValue();
  const std::filesystem::path path(model->DocumentSaveOptions().CurrentFileName());
  // The name docs/report.docx gives report.docx; with "p" and the current folder /home it gives
  // /home/docs/report.docx.
  return std::make_shared<TdxCalculatedFieldValue>(
      TdxVariant(TdxString((Switches().GetBool(u"p") ? FullPath(path) : path.filename()).u16string())));
}
