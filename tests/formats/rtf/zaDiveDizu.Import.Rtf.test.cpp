#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include "RtfTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmo::test;

namespace {

struct TTextCase {
  const char* Rtf;
  const char16_t* Text;
};

std::u16string ErrorOf(std::string_view ARtf) {
  return MessageOf([&] { ReadRtf(ARtf); });
}

}  // namespace

TEST(RtfReaderLoop, TurnsGroupsWordsAndBytesIntoText) {
  const TTextCase cases[] = {
      {"{\\rtf1 abc}", u"abc"},
      {"{\\rtf1 abc}def{ghi}", u"abc"},
      {"{\\rtf1 abc\\par", u"abc\n"},
      {"{\\rtf1 a{b{c}}d", u"abcd"},
      {"{\\rtf1 a\r\nb\nc}", u"abc"},
      {"{\\rtf1 \\par\\par x}", u"\n\nx"},
      {"{\\rtf1 \\par \\par  x}", u"\n\n x"},
      {"{\\rtf1 \\PAR x}", u"x"},
      {"{\\rtf1 a\\bin3 {}xc}", u"ac"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadRtf(c.Rtf).Text, c.Text) << c.Rtf;
}

TEST(RtfReaderLoop, ReadsFromTheStartWhateverThePosition) {
  TdxDocumentModel model;
  TTestRtfImporter importer(model);
  auto stream = RtfStream("{\\rtf1 abc}");
  stream->SetPosition(3);
  importer.Import(stream.get());
  EXPECT_EQ(importer.Log.Text, u"abc");
}

TEST(RtfReaderLoop, ParametersEndAtTheFirstNonDigit) {
  const struct {
    const char* Rtf;
    std::vector<std::u16string> Events;
    const char16_t* Text;
  } cases[] = {
      {"{\\rtf1\\fs20x}", {u"fs=20"}, u"x"},
      {"{\\rtf1\\fs-x}", {u"fs"}, u"x"},
      {"{\\rtf1\\fs-5 x}", {u"fs=-5"}, u"x"},
      {"{\\rtf1\\fs\\b0 x}", {u"fs", u"b=0"}, u"x"},
      {"{\\rtf1\\b-1\\b}", {u"b=-1", u"b"}, u""},
  };
  for (const auto& c : cases) {
    const TRtfLog log = ReadRtf(c.Rtf);
    EXPECT_EQ(log.Events, c.Events) << c.Rtf;
    EXPECT_EQ(log.Text, c.Text) << c.Rtf;
  }
}

TEST(RtfReaderLoop, BinaryDataGoesToTheDestinationUnparsed) {
  const TRtfLog log = ReadRtf("{\\rtf1\\bin3 {\\}x}");
  EXPECT_EQ(log.BinBytes, (std::vector<std::string>{"{", "\\", "}"}));
  EXPECT_EQ(log.Text, u"x");
}

TEST(RtfReaderLoop, BadStreamsRaiseTheReadersErrors) {
  const struct {
    const char* Rtf;
    const char16_t* Message;
  } cases[] = {
      {"", u"Invalid RTF file"},
      {"{\\rt", u"Invalid RTF file"},
      {"{\\RTF1 x}", u"Invalid RTF file"},
      {" {\\rtf1 x}", u"Invalid RTF file"},
      {"{\\rtf1\\bin5 abc", u"Unexpected end of file"},
      {"{\\rtf1\\uc-1 x}", u"Invalid RTF file"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.Rtf), c.Message) << c.Rtf;
  EXPECT_NE(ErrorOf("{\\rtf1\\bin-1 x}").find(u"BinCharCount"), std::u16string::npos);
  EXPECT_EQ(ErrorOf("{\\rtf1\\bin0 x}"), u"<nothing raised>");
  EXPECT_NE(ErrorOf("{\\rtf1\\fs99999999999 x}"), u"<nothing raised>");
}
