// Paragraph frames through every reader and writer. Each frame of the table is written by
// hand in DOCX, RTF and DOC; our reader reads it, each writer saves it, and our readers read
// the saved file back with the values the table gives: anchors, place (a distance or an
// alignment), size, wrap, distance from the text and drop cap. LibreOffice then shows each
// saved file's frame as it shows the same frame written by hand in that file's format.
#include "formats/zaDiveDizu.DocumentFormats.h"

#include "formats/doc/DocFileTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Zip.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

using F = TzaDiveDizuDocumentFormat;
using HT = TdxParagraphFrameHorizontalPositionType;
using VT = TdxParagraphFrameVerticalPositionType;
using HA = TdxParagraphFrameHorizontalPositionAlignment;
using VA = TdxParagraphFrameVerticalPositionAlignment;
using HR = TdxParagraphFrameHorizontalRule;
using W = TdxParagraphFrameTextWrapType;
using DC = TdxDropCapLocation;

// A frame as the layout reads it.
struct TFrameValues {
  HT HorizontalType;
  VT VerticalType;
  int32_t X, Y;
  HA HorizontalAlignment;
  VA VerticalAlignment;
  int32_t Width, Height;
  HR Rule;
  W Wrap;
  int32_t HorizontalDistance, VerticalDistance;
  DC DropCap;
  int32_t DropCapLines;

  bool operator==(const TFrameValues&) const = default;
};

void PrintTo(const TFrameValues& AValues, std::ostream* AOut) {
  const auto n = [](auto AValue) { return static_cast<int>(AValue); };
  *AOut << "{anchors " << n(AValues.HorizontalType) << "/" << n(AValues.VerticalType) << ", at " << AValues.X << ","
        << AValues.Y << ", aligned " << n(AValues.HorizontalAlignment) << "/" << n(AValues.VerticalAlignment) << ", "
        << AValues.Width << "x" << AValues.Height << " rule " << n(AValues.Rule) << ", wrap " << n(AValues.Wrap)
        << ", distance " << AValues.HorizontalDistance << "/" << AValues.VerticalDistance << ", drop cap "
        << n(AValues.DropCap) << " of " << AValues.DropCapLines << " lines}";
}

// A DOC property modifier: the opcode, and its operand of one byte or two (as the opcode says).
struct TModifier {
  uint16_t Opcode;
  int32_t Value;
};

struct TFrameCase {
  const char* Name;
  const char* Docx;  // the w:framePr attributes
  const char* Rtf;   // the frame keywords
  std::vector<TModifier> Doc;
  std::optional<TFrameValues> Expected;  // none: no frame, and none written
};

// sprmPPc: the vertical anchor in bits 4-5 (margin 0, page 1, paragraph 2), the horizontal
// one in bits 6-7 (column 0, margin 1, page 2); sprmPDxaAbs and sprmPDyaAbs: a distance or
// an aligning code; sprmPWHeightAbs: bit 15 for a minimum height; sprmPWr: 1 not beside,
// 2 around; sprmPDcs: the kind in bits 0-2, the lines in bits 3-7.
constexpr uint16_t Anchors = 0x261B, PlaceAcross = 0x8418, PlaceDown = 0x8419, Width = 0x841A, Height = 0x442B,
                   Wrap = 0x2423, DistanceAcross = 0x842F, DistanceDown = 0x842E, DropCap = 0x442C;

const TFrameCase Cases[] = {
    {"absolute",
     R"(w:w="3000" w:h="720" w:hRule="exact" w:hSpace="180" w:vSpace="180" w:wrap="around" w:vAnchor="page")"
     R"( w:hAnchor="page" w:x="2880" w:y="3600")",
     R"(\phpg\pvpg\posx2880\posy3600\absw3000\absh-720\wraparound\dxfrtext180)",
     {{Anchors, 0x90}, {PlaceAcross, 2880}, {PlaceDown, 3600}, {Width, 3000}, {Height, 720}, {Wrap, 2},
      {DistanceAcross, 180}, {DistanceDown, 180}},
     TFrameValues{HT::Page, VT::Page, 2880, 3600, HA::None, VA::None, 3000, 720, HR::Exact, W::Around, 180, 180,
                  DC::None, 0}},
    {"aligned",
     R"(w:w="2000" w:h="500" w:hRule="atLeast" w:hSpace="144" w:vSpace="72" w:wrap="notBeside" w:vAnchor="margin")"
     R"( w:hAnchor="margin" w:xAlign="center" w:yAlign="bottom")",
     R"(\phmrg\pvmrg\posxc\posyb\absw2000\absh500\nowrap\dfrmtxtx144\dfrmtxty72)",
     {{Anchors, 0x40}, {PlaceAcross, -4}, {PlaceDown, -12}, {Width, 2000}, {Height, 0x8000 | 500}, {Wrap, 1},
      {DistanceAcross, 144}, {DistanceDown, 72}},
     TFrameValues{HT::Margin, VT::Margin, 0, 0, HA::Center, VA::Bottom, 2000, 500, HR::AtLeast, W::NotBeside, 144, 72,
                  DC::None, 0}},
    {"before and above its paragraph",
     R"(w:w="1000" w:wrap="around" w:vAnchor="text" w:hAnchor="text" w:x="-720" w:y="-360")",
     R"(\phcol\pvpara\posnegx-720\posnegy-360\absw1000\wraparound)",
     {{Anchors, 0x20}, {PlaceAcross, -720}, {PlaceDown, -360}, {Width, 1000}, {Wrap, 2}},
     TFrameValues{HT::Column, VT::Paragraph, -720, -360, HA::None, VA::None, 1000, 0, HR::Auto, W::Around, 0, 0,
                  DC::None, 0}},
    // A height the frame's text sets: the DOCX value is no size.
    {"automatic height", R"(w:w="2000" w:h="500" w:hRule="auto" w:wrap="around" w:vAnchor="page" w:hAnchor="page")"
     R"( w:x="1440" w:y="1440")",
     R"(\phpg\pvpg\posx1440\posy1440\absw2000\wraparound)",
     {{Anchors, 0x90}, {PlaceAcross, 1440}, {PlaceDown, 1440}, {Width, 2000}, {Wrap, 2}},
     TFrameValues{HT::Page, VT::Page, 1440, 1440, HA::None, VA::None, 2000, 0, HR::Auto, W::Around, 0, 0, DC::None,
                  0}},
    {"drop cap",
     R"(w:dropCap="drop" w:lines="3" w:hSpace="72" w:wrap="around" w:vAnchor="text" w:hAnchor="text")",
     R"(\phcol\pvpara\dropcapt1\dropcapli3\wraparound\dfrmtxtx72)",
     {{Anchors, 0x20}, {DropCap, 1 | 3 << 3}, {Wrap, 2}, {DistanceAcross, 72}},
     TFrameValues{HT::Column, VT::Paragraph, 0, 0, HA::None, VA::None, 0, 0, HR::Auto, W::Around, 72, 0, DC::Drop,
                  3}},
    {"drop cap in the margin", R"(w:dropCap="margin" w:lines="2" w:wrap="around" w:vAnchor="text" w:hAnchor="page")",
     R"(\phpg\pvpara\dropcapt2\dropcapli2\wraparound)", {{Anchors, 0xA0}, {DropCap, 2 | 2 << 3}, {Wrap, 2}},
     TFrameValues{HT::Page, VT::Paragraph, 0, 0, HA::None, VA::None, 0, 0, HR::Auto, W::Around, 0, 0, DC::Margin,
                  2}},
    // Values that cancel a style's frame make none of their own. In RTF any frame keyword
    // makes a frame, so a paragraph without one is the cancel.
    {"no frame", R"(w:wrap="auto" w:vAnchor="margin" w:yAlign="inline")", "",
     {{Anchors, 0x00}, {PlaceDown, 0}, {Wrap, 0}},
     std::nullopt},
};

struct TFormat {
  F Format;
  const char* Extension;
};

constexpr TFormat Formats[] = {{F::OpenXml, "docx"}, {F::Rtf, "rtf"}, {F::Doc, "doc"}};

constexpr char BodyText[] = "Body text flows beside the frame and on below it, line after line.";

// With a default paragraph style, as DOCX files have one (LibreOffice sets a frame's distances
// from the text by it).
std::string DocxSource(const TFrameCase& ACase) {
  const std::string document =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
      "<w:p><w:pPr><w:framePr " +
      std::string(ACase.Docx) + "/></w:pPr><w:r><w:t>F</w:t></w:r></w:p><w:p><w:r><w:t>" + BodyText +
      "</w:t></w:r></w:p></w:body></w:document>";
  TdxZipArchiveWriter writer;
  const auto add = [&](std::string_view AName, const std::string& AContent) {
    writer.Add(AName, std::vector<uint8_t>(AContent.begin(), AContent.end()));
  };
  add("[Content_Types].xml",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
      "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
      "<Override PartName=\"/word/document.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
      "<Override PartName=\"/word/styles.xml\" "
      "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/></Types>");
  add("_rels/.rels",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
      "Target=\"word/document.xml\"/></Relationships>");
  add("word/_rels/document.xml.rels",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
      "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
      "Target=\"styles.xml\"/></Relationships>");
  add("word/document.xml", document);
  add("word/styles.xml",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
      "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
      "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/></w:style>"
      "</w:styles>");
  const std::vector<uint8_t> package = writer.Finish();
  return std::string(package.begin(), package.end());
}

// With a style sheet, as RTF files have one (LibreOffice wraps no RTF frame then).
std::string RtfSource(const TFrameCase& ACase) {
  return std::string("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}{\\stylesheet{\\s0 Normal;}}\n\\pard") +
         ACase.Rtf + " F\\par\n\\pard " + BodyText + "\\par}";
}

std::string DocSource(const TFrameCase& ACase) {
  velmo::test::TByteBuilder modifiers;
  for (const TModifier& modifier : ACase.Doc) {
    modifiers.U16(modifier.Opcode);
    if (modifier.Opcode >> 13 == 1)
      modifiers.U8({static_cast<uint8_t>(modifier.Value)});
    else
      modifiers.U16(static_cast<uint16_t>(modifier.Value));
  }
  velmo::test::TDocFile file = velmo::test::Text(u"F\r" + Utf8ToUtf16(BodyText) + u"\r");
  file.Paragraphs = {{0, modifiers.Take()}};
  const velmo::test::TBytes bytes = velmo::test::BuildDocFile(file);
  return std::string(bytes.begin(), bytes.end());
}

std::string Source(const TFrameCase& ACase, F AFormat) {
  switch (AFormat) {
    case F::OpenXml: return DocxSource(ACase);
    case F::Rtf: return RtfSource(ACase);
    default: return DocSource(ACase);
  }
}

void Load(TdxDocumentModel& AModel, const std::string& AFile, F AFormat) {
  TdxMemoryStream stream(std::vector<uint8_t>(AFile.begin(), AFile.end()));
  AModel.LoadDocument(stream, AFormat, nullptr, u"");
}

std::string Saved(TdxDocumentModel& AModel, F AFormat) {
  TdxMemoryStream stream;
  AModel.SaveDocument(stream, AFormat, nullptr, u"");
  const std::vector<uint8_t> data = stream.TakeData();
  return std::string(data.begin(), data.end());
}

const TdxSimpleParagraph& FramedParagraph(TdxDocumentModel& AModel) {
  return *AModel.GetPieceTable()->GetParagraphs()->GetItem(0);
}

// Left and none are one place across (the anchor's left edge, X counted from it); inline and
// none one place down. An automatic height has no value.
std::optional<TFrameValues> FrameOf(const TdxSimpleParagraph& AParagraph) {
  if (!AParagraph.HasParagraphFrame()) return std::nullopt;
  const std::unique_ptr<TdxMergedFrameProperties> merged = AParagraph.GetMergedFrameProperties();
  const TdxParagraphFrameFormattingInfo& info = merged->Info();
  const HA across = info.GetHorizontalPositionAlignment();
  const VA down = info.GetVerticalPositionAlignment();
  return TFrameValues{info.GetHorizontalPositionType(),
                      info.GetVerticalPositionType(),
                      info.GetX(),
                      info.GetY(),
                      across == HA::Left ? HA::None : across,
                      down == VA::Inline ? VA::None : down,
                      info.GetWidth(),
                      info.GetHorizontalRule() == HR::Auto ? 0 : info.GetHeight(),
                      info.GetHorizontalRule(),
                      info.GetTextWrapType(),
                      info.GetHorizontalPadding(),
                      info.GetVerticalPadding(),
                      info.GetDropCap(),
                      info.GetDropCapVerticalHeightInLines()};
}

class DocumentFormatsFrames : public ::testing::Test {
protected:
  DocumentFormatsFrames() { RegisterDocumentFormats(); }
};

TEST_F(DocumentFormatsFrames, EachFrameComesBackFromEverySourceThroughEveryWriter) {
  for (const TFrameCase& c : Cases) {
    for (const TFormat& source : Formats) {
      SCOPED_TRACE(std::string(c.Name) + " from " + source.Extension);
      TdxDocumentModel original;
      Load(original, Source(c, source.Format), source.Format);
      ASSERT_EQ(FrameOf(FramedParagraph(original)), c.Expected);
      for (const TFormat& target : Formats) {
        SCOPED_TRACE(std::string("saved as ") + target.Extension);
        TdxDocumentModel read;
        Load(read, Saved(original, target.Format), target.Format);
        EXPECT_EQ(FrameOf(FramedParagraph(read)), c.Expected);
        // Written as nothing: other readers take any frame value for a frame.
        if (!c.Expected) {
          EXPECT_FALSE(FramedParagraph(read).HasMergedFrameProperties());
        }
      }
    }
  }
}

// The file of the report, where the shared test files lie beside the checkout: saved as DOCX
// and that saved as RTF, its frame lost its place and distance and stood at the page's corner.
TEST_F(DocumentFormatsFrames, AReportedFrameKeepsItsPlaceSavedAsDocxAndThatAsRtf) {
  const std::filesystem::path file = velmo::test::DataPath() / "../../../shared/testdata/save-finds/frame-pos.rtf";
  if (!std::filesystem::exists(file)) GTEST_SKIP() << "no shared test files beside the checkout";
  TdxMemoryStream stream;
  stream.LoadFromFile(file);
  const std::vector<uint8_t> data = stream.TakeData();
  TdxDocumentModel original, docx, rtf;
  Load(original, std::string(data.begin(), data.end()), F::Rtf);
  Load(docx, Saved(original, F::OpenXml), F::OpenXml);
  Load(rtf, Saved(docx, F::Rtf), F::Rtf);
  EXPECT_EQ(FrameOf(FramedParagraph(rtf)), (TFrameValues{HT::Page, VT::Page, 2880, 3600, HA::None, VA::None, 3000, 0,
                                                        HR::Auto, W::Auto, 180, 180, DC::None, 0}));
}

// What LibreOffice makes of the frames of a file: each frame's anchoring, place, size and
// wrapping, and each drop cap, as its own document format holds them.
std::vector<std::string> FramesShownBy(const std::vector<uint8_t>& AOpenDocument) {
  std::string content;
  for (const TdxZipEntry& entry : ExtractZipArchive(AOpenDocument))
    if (entry.Name == "content.xml") content.assign(entry.Data.begin(), entry.Data.end());
  const auto attributes = [](const std::string& AElement, const std::vector<std::string>& ANames) {
    std::string result;
    for (const std::string& name : ANames) {
      std::smatch value;
      if (std::regex_search(AElement, value, std::regex(" " + name + "=\"([^\"]*)\"")))
        result += " " + name + "=" + value[1].str();
    }
    return result;
  };
  std::vector<std::string> frames;
  const std::regex frame("<draw:frame [^>]*>"), dropCap("<style:drop-cap [^>]*>");
  for (std::sregex_iterator it(content.begin(), content.end(), frame), end; it != end; ++it) {
    const std::string element = it->str();
    std::smatch style;
    std::regex_search(element, style, std::regex("draw:style-name=\"([^\"]*)\""));
    std::smatch properties;
    const std::regex graphic("<style:style style:name=\"" + style[1].str() +
                             "\"[^>]*>\\s*<style:graphic-properties [^>]*>");
    std::regex_search(content, properties, graphic);
    frames.push_back(attributes(element, {"text:anchor-type", "svg:x", "svg:y", "svg:width", "svg:height"}) + " |" +
                     attributes(properties.str(), {"fo:margin-left", "fo:margin-right", "fo:margin-top",
                                                   "fo:margin-bottom", "style:wrap", "style:vertical-pos",
                                                   "style:vertical-rel", "style:horizontal-pos",
                                                   "style:horizontal-rel"}));
  }
  for (std::sregex_iterator it(content.begin(), content.end(), dropCap), end; it != end; ++it)
    frames.push_back("drop cap" + attributes(it->str(), {"style:lines", "style:distance"}));
  return frames;
}

// The extension also in the stem: the converted files take the stem alone.
std::string FileName(const TFrameCase& ACase, const std::string& AStem, const char* AExtension) {
  const std::string name = std::regex_replace(std::string(ACase.Name), std::regex(" "), "-");
  return name + "-" + AStem + "-" + AExtension + "." + AExtension;
}

// LibreOffice reads some frames differently by format (in an RTF file with a style sheet it
// wraps no frame, and an RTF drop cap is a plain frame to it), so a saved file is held
// against the same frame written by hand in the saved file's format.
TEST_F(DocumentFormatsFrames, LibreOfficeShowsEachSavedFrameAsTheFrameWrittenInTheSavedFormat) {
  if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  std::map<std::string, std::string> files;
  for (const TFrameCase& c : Cases) {
    for (const TFormat& source : Formats) {
      files[FileName(c, "by-hand", source.Extension)] = Source(c, source.Format);
      TdxDocumentModel original;
      Load(original, Source(c, source.Format), source.Format);
      for (const TFormat& target : Formats)
        files[FileName(c, std::string("from-") + source.Extension, target.Extension)] = Saved(original, target.Format);
    }
  }
  const std::map<std::string, std::vector<uint8_t>> shown = velmo::test::TOfficeConversion().ConvertAll(files, "odt");
  for (const TFrameCase& c : Cases) {
    for (const TFormat& target : Formats) {
      const std::vector<uint8_t>& byHand = shown.at(FileName(c, "by-hand", target.Extension));
      ASSERT_FALSE(byHand.empty()) << FileName(c, "by-hand", target.Extension);
      const std::vector<std::string> expected = FramesShownBy(byHand);
      EXPECT_EQ(expected.size(), c.Expected ? 1u : 0u) << FileName(c, "by-hand", target.Extension);
      for (const TFormat& source : Formats) {
        const std::string name = FileName(c, std::string("from-") + source.Extension, target.Extension);
        ASSERT_FALSE(shown.at(name).empty()) << name;
        EXPECT_EQ(FramesShownBy(shown.at(name)), expected) << name;
      }
    }
  }
}

}  // namespace
