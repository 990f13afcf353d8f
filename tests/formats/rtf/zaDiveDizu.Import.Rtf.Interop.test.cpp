// RTF written by another word processor: the converter turns a document this test
// writes into RTF, and the reader gets its text back.

#include "RtfTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace velmo::test;

namespace {

const char* Converter = "/usr/bin/soffice";

std::string ReadFile(const std::filesystem::path& APath) {
  std::ifstream file(APath, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(RtfInterop, TextOfAConvertedDocumentArrives) {
  if (!std::filesystem::exists(Converter)) GTEST_SKIP() << "soffice is not installed";
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("velmo-rtf-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "doc.html", std::ios::binary)
      << "<html><head><meta charset=\"utf-8\"></head><body><p>\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148 <b>\u00FAp\u011Bl</b> "
         "\u010F\u00E1belsk\u00E9 \u00F3dy \u20AC</p><p>\u0412\u0442\u043E\u0440\u043E\u0439 \u0430\u0431\u0437\u0430\u0446</p>"
         "</body></html>";
  const std::string command = std::string(Converter) + " -env:UserInstallation=file://" + (folder / "profile").string() +
                              " --headless --infilter='HTML (StarWriter)' --convert-to 'rtf:Rich Text Format' --outdir " +
                              folder.string() + " " + (folder / "doc.html").string() + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string rtf = ReadFile(folder / "doc.rtf");
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(rtf.empty());

  const std::u16string text = ReadRtf(rtf).Text;
  EXPECT_NE(text.find(u"\u017Dlu\u0165ou\u010Dk\u00FD k\u016F\u0148 \u00FAp\u011Bl \u010F\u00E1belsk\u00E9 \u00F3dy \u20AC"),
            std::u16string::npos);
  EXPECT_NE(text.find(u"\u0412\u0442\u043E\u0440\u043E\u0439 \u0430\u0431\u0437\u0430\u0446"), std::u16string::npos);
}
