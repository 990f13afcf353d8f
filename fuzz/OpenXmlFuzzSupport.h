#pragma once

// DOCX inputs for the fuzz targets: an input that starts as a ZIP archive or a compound
// file is read as it is; any other is split into the parts of a package (each behind
// its 32-bit length, the last taking the rest) and zipped.

#include "FuzzSupport.h"
#include "platform/Platform.Zip.h"

#include <array>
#include <string_view>

inline std::vector<uint8_t> OpenXmlPackageOf(const uint8_t* AData, size_t ASize) {
  static constexpr std::array<std::string_view, 8> PartNames = {
      "_rels/.rels",     "word/document.xml", "word/_rels/document.xml.rels", "word/chunk.rtf",
      "word/chunk.docx", "word/chunk.htm",    "word/media/image1.png",        "[Content_Types].xml"};
  const bool asItIs = ASize >= 2 && ((AData[0] == 'P' && AData[1] == 'K') || (AData[0] == 0xD0 && AData[1] == 0xCF));
  if (asItIs) return std::vector<uint8_t>(AData, AData + ASize);
  TdxZipArchiveWriter writer;
  for (size_t i = 0; i < PartNames.size() && ASize > 0; ++i)
    writer.Add(PartNames[i], i + 1 < PartNames.size() ? TakeStream(AData, ASize)
                                                      : std::vector<uint8_t>(AData, AData + ASize));
  return writer.Finish();
}
