#pragma once

// Writes documents the tests build (as RTF, read by the full RTF reader) with the
// HTML writer, and reads the result back as text.

#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "formats/rtf/RtfModelLoad.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velmo::test {

using THtmlOptionsSetup = std::function<void(TdxHtmlDocumentExporterOptions&)>;

inline std::shared_ptr<TdxHtmlDocumentExporterOptions> HtmlExportOptions(const THtmlOptionsSetup& ASetup = {}) {
  auto options = TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentExporterOptions>();
  if (ASetup) ASetup(*options);
  return options;
}

// The bytes the writer puts into a stream.
inline std::string ExportHtmlBytes(TdxDocumentModel& AModel, const THtmlOptionsSetup& ASetup = {}) {
  TdxMemoryStream stream;
  TdxHtmlExporter(&AModel, HtmlExportOptions(ASetup)).Export(stream);
  const std::vector<uint8_t>& bytes = stream.Data();
  return std::string(bytes.begin(), bytes.end());
}

// A document written as UTF-8 text.
inline std::string ExportRtfAsHtml(std::string_view ARtf, const THtmlOptionsSetup& ASetup = {}) {
  return ExportHtmlBytes(*LoadRtfModel(ARtf), ASetup);
}

// What lies between the body's tags.
inline std::string BodyOf(const std::string& AHtml) {
  const size_t start = AHtml.find('>', AHtml.find("<body")) + 1;
  return AHtml.substr(start, AHtml.rfind("</body>") - start);
}

}  // namespace velmo::test
