// Inline picture runs, embedded picture data and the VML form of floating objects.
#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

void TdxWordProcessingMLBaseExporter::ExportInlinePictureRun(TdxInlinePictureRun&) {}
void TdxWordProcessingMLBaseExporter::ExportFloatingObjectAnchorRun(TdxFloatingObjectAnchorRun&) {}
void TdxWordProcessingMLBaseExporter::ExportImageReference(TdxInlinePictureRun&) {}
void TdxWordProcessingMLBaseExporter::ExportImageReference(TdxFloatingObjectAnchorRun&) {}
void TdxWordProcessingMLBaseExporter::ExportInlinePictureImageReference(TdxInlinePictureRun&) {}
std::string TdxWordProcessingMLBaseExporter::ExportBinData(TdxOfficeImage&) { return {}; }
void TdxWordProcessingMLBaseExporter::ExportImageData(std::string_view) {}
std::string TdxWordProcessingMLBaseExporter::GetImagePath(TdxOfficeImage&) { return {}; }
void TdxWordProcessingMLBaseExporter::WriteFloatingObjectPict(const TdxFloatingObjectProperties&,
                                                              TdxTextBoxFloatingObjectContent*, const TdxString&,
                                                              TdxShape*, TdxFloatingObjectAnchorRun*) {}
void TdxWordProcessingMLBaseExporter::WriteFloatingObjectTxbxContent(TdxTextBoxFloatingObjectContent&) {}
TdxString TdxWordProcessingMLBaseExporter::GenerateFloatingObjectName(const TdxString& AName,
                                                                      std::u16string_view APrefix, int32_t AId) {
  if (!AName.empty()) return AName;
  TdxString name(APrefix);
  name += u' ';
  for (char c : std::to_string(AId)) name += static_cast<char16_t>(c);
  return name;
}
