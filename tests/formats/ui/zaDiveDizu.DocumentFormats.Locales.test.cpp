// Every writer and reader under the C library's locales with a decimal comma, as the window
// toolkit sets the locale from the environment: one rich document (fractional font sizes,
// multiple and exact line spacing, indents, spacing, a text box, a scaled picture, a table
// with widths and borders, PAGE fields) is written in each format, and printed to PDF, byte
// for byte as under C.UTF-8, and each file written reads back into the same model. The
// window toolkit's codec decodes the picture and its canvas prints.
#include "formats/DocumentDescription.h"

#include "formats/zaDiveDizu.DocumentFormats.h"
#include "model/zaDiveDizu.DocumentModel.DocumentFiles.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/pdf/Pdf.Canvas.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Zip.h"
#include "platform/qt/Qt.Canvas.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using F = TzaDiveDizuDocumentFormat;

constexpr const char* ReferenceLocale = "C.UTF-8";

struct TFormat {
  const char* Name;
  F Format;
};
constexpr TFormat SavedFormats[] = {
    {"DOCX", F::OpenXml}, {"DOC", F::Doc}, {"RTF", F::Rtf}, {"HTML", F::Html}, {"text", F::PlainText}};

std::string Hex(const std::vector<uint8_t>& ABytes) {
  static constexpr char Digits[] = "0123456789abcdef";
  std::string result;
  for (const uint8_t byte : ABytes) result += {Digits[byte >> 4], Digits[byte & 15]};
  return result;
}

// Half points 21 and 23 (10.5 and 11.5 pt), line spacing 1.15, exactly 15 pt and at least 18 pt,
// indents, hanging and first-line indents, spacing before and after; a text box at 50.5 by 25.5 pt
// with a fractional outline; a 2 x 2 picture at 24 by 12 pt scaled to 150 and 75 %; a table of two
// cells with preferred widths and borders of 0.75 and 0.5 pt; PAGE in the footer and the text.
std::string Fixture() {
  return R"({\rtf1\ansi\ansicpg1250\deff0{\fonttbl{\f0\froman Times New Roman;}{\f1\fswiss Arial;}})"
         R"({\colortbl;\red255\green0\blue0;\red0\green0\blue255;}{\stylesheet{\sa0\sl240\slmult1 Normal;}})"
         R"(\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1417)"
         R"({\footer\pard\qc Strana {\field{\*\fldinst PAGE}{\fldrslt 1}}\par})"
         R"(\pard\li720\ri360\fi-360\sb120\sa200\sl276\slmult1{\fs21 Deset a p\u367?l bodu }{\b\f1\fs23 jeden\u225?ct a p\u367?l}\par)"
         R"(\pard\qj\fi567\sb60\sa60\sl-300\slmult0 P\u345?esn\u283? 15 bod\u367?, {\i\fs19 dev\u283?t a p\u367?l}\par)"
         R"(\pard\sl360\slmult0\li1134 Nejm\u233?n\u283? 18 bod\u367? )"
         R"({\shp{\*\shpinst\shpleft1010\shptop510\shpright3530\shpbottom1530\shpwr3\shpbxcolumn\shpbypara\shpz0)"
         R"({\sp{\sn shapeType}{\sv 202}}{\sp{\sn fillColor}{\sv 16711680}}{\sp{\sn lineWidth}{\sv 9525}})"
         R"({\sp{\sn dxTextLeft}{\sv 45720}}{\sp{\sn dyTextTop}{\sv 22860}})"
         R"({\shptxt\pard\sl276\slmult1\fs21 V r\u225?me\u269?ku\par}}}\par)"
         R"(\pard\sb100 {\pict\pngblip\picw2\pich2\picwgoal480\pichgoal240\picscalex150\picscaley75 )" +
         Hex(ReadFileContents(DataPath() / "images" / "two-by-two.png")) +
         R"(}\par)"
         R"(\trowd\trgaph108\trleft-108\trftsWidth3\trwWidth7000)"
         R"(\clbrdrt\brdrs\brdrw15\brdrcf2\clbrdrl\brdrs\brdrw10\clbrdrb\brdrdb\brdrw15\clbrdrr\brdrs\brdrw5)"
         R"(\clftsWidth3\clwWidth2835\cellx2727\clbrdrt\brdrs\brdrw15\clftsWidth3\clwWidth4165\cellx6892)"
         R"(\pard\intbl\fs21 A\cell\pard\intbl\sl276\slmult1 B\cell\row)"
         R"(\pard Strana {\field{\*\fldinst PAGE \\* MERGEFORMAT}{\fldrslt 1}} konec.\par})";
}

std::string SizeText(const TdxSize& ASize) { return std::to_string(ASize.cx) + "x" + std::to_string(ASize.cy); }

std::string DescribeWhole(TdxPieceTable& AStory);

// What a picture or a floating object holds beyond its run's formatting.
std::string ObjectText(const TdxTextRunBase& ARun) {
  std::string result;
  if (const auto* picture = dynamic_cast<const IdxPictureContainerRun*>(&ARun))
    result += " size " + SizeText(picture->GetActualSize()) + " scale " + ValueText(picture->GetScaleX()) + "," +
              ValueText(picture->GetScaleY());
  const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(&ARun);
  if (!anchor) return result;
  const TdxFloatingObjectProperties& properties = anchor->GetFloatingObjectProperties();
  const TdxShape& shape = anchor->GetShape();
  result += " offset " + std::to_string(properties.GetOffset().X) + "," + std::to_string(properties.GetOffset().Y) +
            " distances " + std::to_string(properties.GetLeftDistance()) + "," +
            std::to_string(properties.GetTopDistance()) + "," + std::to_string(properties.GetRightDistance()) + "," +
            std::to_string(properties.GetBottomDistance()) + " outline " + std::to_string(shape.GetOutlineWidth()) +
            " fill " + std::to_string(shape.GetFillColor());
  if (auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&anchor->GetContent()))
    result += " box{" + DescribeWhole(static_cast<TdxPieceTable&>(*textBox->TextBox().PieceTable())) + "\n}";
  return result;
}

std::string CellText(TdxTableCell& ACell) {
  const TdxTableCellProperties& properties = ACell.Properties();
  std::string result = "\n cell " + std::to_string(ACell.StartParagraphIndex()) + " width " +
                       std::to_string(static_cast<int>(properties.PreferredWidth().GetType())) + ":" +
                       std::to_string(properties.PreferredWidth().GetValue());
  for (const TdxBorderBase* border : {&properties.Borders().GetTopBorder(), &properties.Borders().GetLeftBorder(),
                                      &properties.Borders().GetBottomBorder(), &properties.Borders().GetRightBorder()})
    result += " " + ValueText(border->GetInfo());
  return result;
}

// The story's paragraphs and runs with their objects, then its tables' cells.
std::string DescribeWhole(TdxPieceTable& AStory) {
  std::string result = DescribeStory(AStory, ObjectText);
  AStory.GetTables().ForEach([&](TdxTable& ATable) {
    result += "\ntable width " + std::to_string(static_cast<int>(ATable.GetPreferredWidth().GetType())) + ":" +
              std::to_string(ATable.GetPreferredWidth().GetValue());
    ATable.ForEachCell([&](TdxTableCell& ACell) { result += CellText(ACell); });
  });
  return result;
}

std::string DescribeDocument(TdxDocumentModel& AModel) {
  const TdxSection& section = *AModel.GetSections()->GetItem(0);
  return "page " + std::to_string(section.Page().GetWidth()) + "x" + std::to_string(section.Page().GetHeight()) +
         " margins " + std::to_string(section.Margins().GetLeft()) + "," + std::to_string(section.Margins().GetTop()) +
         "," + std::to_string(section.Margins().GetRight()) + "," + std::to_string(section.Margins().GetBottom()) +
         DescribeWhole(*AModel.GetPieceTable());
}

// The package's parts one after another, without what differs from one save to the next: the
// entries' times and the main document's relation id, which is taken from the clock.
std::string PackageContent(const std::vector<uint8_t>& ABytes) {
  std::string result;
  for (const TdxZipEntry& entry : ExtractZipArchive(ABytes))
    result += "\n== " + entry.Name + "\n" + std::string(entry.Data.begin(), entry.Data.end());
  constexpr std::string_view Clocked = "Id=\"R";
  for (size_t at = result.find(Clocked); at != std::string::npos; at = result.find(Clocked, at + 1))
    result.replace(at + Clocked.size(), 8, "00000000");
  return result;
}

// Empty when AText is AReference, else where they part and the bytes around, the
// unprintable ones as dots: a whole PDF or package would say nothing in a message.
std::string Difference(const std::string& AText, const std::string& AReference) {
  if (AText == AReference) return {};
  size_t at = 0;
  while (at < AText.size() && at < AReference.size() && AText[at] == AReference[at]) ++at;
  const auto around = [at](const std::string& ABytes) {
    std::string result = ABytes.substr(at < 20 ? 0 : at - 20, 60);
    for (char& c : result)
      if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) c = '.';
    return "\"" + result + "\"";
  };
  return "at byte " + std::to_string(at) + ": " + around(AText) + " where C.UTF-8 has " + around(AReference);
}

class DocumentFormatsUnderCommaLocales : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    QtTestApplication();
    InstallQtImageCodec();
    InstallQtCanvas();
    RegisterDocumentFormats();
  }
  static void TearDownTestSuite() {
    SetCanvasFactory(nullptr);
    SetImageCodec(nullptr);
  }

  static void Load(TdxDocumentModel& AModel, const std::vector<uint8_t>& ABytes, F AFormat) {
    TdxMemoryStream stream(ABytes);
    ASSERT_TRUE(GetDocumentFileService()->LoadDocument(AModel, stream, AFormat, nullptr, u""));
  }
  // The fixture, read under C.UTF-8.
  static std::unique_ptr<TdxDocumentModel> Document() {
    TScopedProcessLocale reference(ReferenceLocale);
    auto model = std::make_unique<TdxDocumentModel>();
    const std::string rtf = Fixture();
    Load(*model, {rtf.begin(), rtf.end()}, F::Rtf);
    model->DocumentExportOptions().Html().SetEmbedImages(true);
    return model;
  }
  // What a save in AFormat under ALocale writes, the DOCX package's varying parts pinned.
  static std::string Saved(TdxDocumentModel& AModel, F AFormat, const char* ALocale) {
    TScopedProcessLocale scope(ALocale);
    TdxMemoryStream stream;
    EXPECT_TRUE(GetDocumentFileService()->SaveDocument(AModel, stream, AFormat, nullptr, u""));
    if (AFormat == F::OpenXml) return PackageContent(stream.Data());
    return {stream.Data().begin(), stream.Data().end()};
  }
  static std::string Printed(TdxDocumentModel& AModel, const char* ALocale) {
    TScopedProcessLocale scope(ALocale);
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("velmo-locales-" + std::to_string(getpid()) + "-" + ALocale + ".pdf");
    TzaDiveDizuControlReportLink(AModel).ConstructAndPrint(*CreatePdfPrinter(file.string()));
    const std::vector<uint8_t> bytes = ReadFileContents(file);
    std::filesystem::remove(file);
    return {bytes.begin(), bytes.end()};
  }
  static std::string ReadBack(const std::string& ABytes, F AFormat, const char* ALocale) {
    TScopedProcessLocale scope(ALocale);
    TdxDocumentModel model;
    Load(model, {ABytes.begin(), ABytes.end()}, AFormat);
    return DescribeDocument(model);
  }
};

TEST_F(DocumentFormatsUnderCommaLocales, EveryWriterWritesTheBytesItWritesUnderC) {
  const std::unique_ptr<TdxDocumentModel> model = Document();
  // The fixture holds what it is meant to: the fractional values reached the model.
  const std::string description = DescribeDocument(*model);
  for (const char* expected : {"=1.15", "=21", "=300", "size 720x180", "box{"})
    EXPECT_NE(description.find(expected), std::string::npos) << expected << description;
  for (const TFormat& format : SavedFormats) {
    const std::string reference = Saved(*model, format.Format, ReferenceLocale);
    for (const char* locale : CommaLocales)
      EXPECT_EQ(Difference(Saved(*model, format.Format, locale), reference), "") << format.Name << " under " << locale;
  }
  const std::string html = Saved(*model, F::Html, ReferenceLocale);
  for (const char* expected : {"font-size:10.5pt", "line-height:1.15", "width:141.75pt"})
    EXPECT_NE(html.find(expected), std::string::npos) << expected << html;
  const std::string pdf = Printed(*model, ReferenceLocale);
  ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
  for (const char* locale : CommaLocales)
    EXPECT_EQ(Difference(Printed(*model, locale), pdf), "") << "PDF under " << locale;
}

TEST_F(DocumentFormatsUnderCommaLocales, EveryReaderReadsTheModelItReadsUnderC) {
  const std::unique_ptr<TdxDocumentModel> model = Document();
  for (const TFormat& format : SavedFormats) {
    TScopedProcessLocale reference(ReferenceLocale);
    TdxMemoryStream stream;
    ASSERT_TRUE(GetDocumentFileService()->SaveDocument(*model, stream, format.Format, nullptr, u""));
    const std::string bytes(stream.Data().begin(), stream.Data().end());
    const std::string read = ReadBack(bytes, format.Format, ReferenceLocale);
    for (const char* locale : CommaLocales)
      EXPECT_EQ(ReadBack(bytes, format.Format, locale), read) << format.Name << " under " << locale;
  }
}

}  // namespace
}  // namespace velmo::test
