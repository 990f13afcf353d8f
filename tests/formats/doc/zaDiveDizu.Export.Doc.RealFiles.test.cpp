// Real files whose DOC save once printed otherwise: saved as DOC with no edit and read
// back, each keeps what the file printed.
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/zaDiveDizu.DocumentFormats.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "support/CommandOutput.h"
#include "support/TestSupport.h"
#include "view/vuZEZaviRidiRuzadudAra.Link.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;
using F = TzaDiveDizuDocumentFormat;

class DocSavedRealFiles : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    TdxFieldCalculatorService::InitializeClass();
    RegisterDocumentFormats();
  }

  static std::unique_ptr<TdxDocumentModel> Open(const std::string& AName, F AFormat) {
    TdxMemoryStream file;
    file.LoadFromFile(DataPath() / "doc-save" / AName);
    auto model = std::make_unique<TdxDocumentModel>();
    model->LoadDocument(file, AFormat, nullptr, u"");
    return model;
  }
  static std::vector<uint8_t> SavedAsDoc(TdxDocumentModel& AModel) {
    TdxMemoryStream saved;
    AModel.SaveDocument(saved, F::Doc, nullptr, u"");
    return saved.TakeData();
  }
  static std::unique_ptr<TdxDocumentModel> ReadDoc(const std::vector<uint8_t>& ABytes) {
    TdxMemoryStream stream{std::vector<uint8_t>(ABytes)};
    auto model = std::make_unique<TdxDocumentModel>();
    model->LoadDocument(stream, F::Doc, nullptr, u"");
    return model;
  }
  static std::unique_ptr<TdxDocumentModel> RoundTrip(TdxDocumentModel& AModel) { return ReadDoc(SavedAsDoc(AModel)); }
  static int32_t PrintedPages(TdxDocumentModel& AModel) {
    TzaDiveDizuControlReportLink link(AModel);
    link.ConstructReport();
    return link.DocumentPageCount();
  }
};

// ---- a Normal style that is not the style sheet's first ----

// Spacing of every paragraph of the main text, one line each; the amount only for the
// spacing types that read it.
std::vector<std::string> Spacing(TdxDocumentModel& AModel) {
  using S = TzaDiveDizuParagraphLineSpacing;
  std::vector<std::string> result;
  TdxPieceTable& story = *AModel.GetPieceTable();
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i) {
    const TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(i);
    const S type = paragraph.GetLineSpacingType();
    const bool amount = type == S::Multiple || type == S::Exactly || type == S::AtLeast;
    result.push_back("before " + std::to_string(paragraph.GetSpacingBefore()) + " after " +
                     std::to_string(paragraph.GetSpacingAfter()) + " line " + std::to_string(static_cast<int>(type)) +
                     (amount ? " " + std::to_string(paragraph.GetLineSpacing()) : ""));
  }
  return result;
}

// The RTF names its style 28 "Normal" and has no style 0: its paragraphs, with no spacing,
// were saved in the DOC's Normal, which carries the defaults' 10 pt after and 1.15 lines.
TEST_F(DocSavedRealFiles, AStyleNamedNormalBesideTheDefaultOneKeepsItsSpacingAndThePageCount) {
  const auto original = Open("rtf-no-normal-style-CorruptListOverride.rtf", F::Rtf);
  const auto saved = RoundTrip(*original);
  const std::vector<std::string> spacing = Spacing(*original);
  ASSERT_FALSE(spacing.empty());
  EXPECT_EQ(spacing.front(), "before 0 after 0 line 0");
  EXPECT_EQ(Spacing(*saved), spacing);
  EXPECT_EQ(PrintedPages(*original), 1);
  EXPECT_EQ(PrintedPages(*saved), 1);
}

// ---- text boxes in text boxes ----

// The text of the text boxes anchored in AStory and in theirs, depth first, in order.
void TextBoxText(const TdxPieceTable& AStory, bool AInBox, std::u16string& AResult) {
  for (int32_t i = 0; i < AStory.GetRuns()->GetCount(); ++i) {
    const TdxRunBase* run = AStory.GetRuns()->GetItem(i);
    if (const auto* anchor = dynamic_cast<const TdxFloatingObjectAnchorRun*>(run)) {
      if (const auto* box = dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&anchor->GetContent()))
        TextBoxText(*static_cast<const TdxPieceTable*>(box->TextBox().PieceTable()), true, AResult);
    } else if (AInBox && dynamic_cast<const TdxTextRun*>(run)) {
      AResult += AStory.GetRunNonEmptyText(i) + u' ';
    }
  }
}

std::vector<std::string> Labels(const std::string& AText) {
  std::vector<std::string> result;
  const std::regex label("L[0-9]+");
  for (auto it = std::sregex_iterator(AText.begin(), AText.end(), label); it != std::sregex_iterator(); ++it)
    result.push_back(it->str());
  return result;
}

std::vector<std::string> TextBoxLabels(TdxDocumentModel& AModel) {
  std::u16string text;
  TextBoxText(*AModel.GetPieceTable(), false, text);
  return Labels(Utf16ToUtf8(text));
}

// The file nests 30 boxes, each holding its label: L1 in the outermost.
std::vector<std::string> NestedLabels() {
  std::vector<std::string> result;
  for (int32_t i = 1; i <= 30; ++i) result.push_back("L" + std::to_string(i));
  return result;
}

// A DOC nests no text boxes: the writer kept two levels and dropped the rest, text and all.
TEST_F(DocSavedRealFiles, ThirtyNestedTextBoxesKeepAllTheirTextInOrder) {
  const auto original = Open("doc-save-nested-textboxes-30.docx", F::OpenXml);
  ASSERT_EQ(TextBoxLabels(*original), NestedLabels());
  EXPECT_EQ(TextBoxLabels(*RoundTrip(*original)), NestedLabels());
}

TEST_F(DocSavedRealFiles, LibreOfficeReadsTheTextOfThirtyNestedTextBoxesInOrder) {
  if (!TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
  const auto original = Open("doc-save-nested-textboxes-30.docx", F::OpenXml);
  const std::vector<uint8_t> doc = SavedAsDoc(*original);
  const std::vector<uint8_t> pdf =
      TOfficeConversion().Convert("nested.doc", std::string(doc.begin(), doc.end()), "pdf");
  ASSERT_FALSE(pdf.empty());
  const fs::path file = fs::temp_directory_path() / ("velmo-nested-" + std::to_string(getpid()) + ".pdf");
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
  const std::string text = OutputOf("pdftotext -q '" + file.string() + "' -");
  fs::remove(file);
  std::vector<std::string> expected = NestedLabels();
  expected.insert(expected.begin(), "L0");  // the main text's line that anchors the outermost box
  EXPECT_EQ(Labels(text), expected) << text;
}

// ---- a table style's look ----

// Nil and None both draw no line.
std::string BorderLook(const TdxBorderInfo& ABorder) {
  const TdxBorderLineStyle style = ABorder.GetStyle();
  if (style == TdxBorderLineStyle::Nil || style == TdxBorderLineStyle::None) return "none";
  return std::to_string(static_cast<int>(style)) + "/" + std::to_string(ABorder.GetWidth()) + "/" +
         std::to_string(ABorder.GetColor() & 0xFFFFFF);
}

// Per cell of every table: its shading and borders (left, top, right, bottom: line, width,
// colour), each paragraph's spacing, and bold, colour and capitals of each text run.
std::vector<std::string> CellLooks(TdxDocumentModel& AModel) {
  std::vector<std::string> result;
  TdxPieceTable& story = *AModel.GetPieceTable();
  const TdxTableCollection& tables = story.GetTables();
  for (int32_t t = 0; t < tables.GetCount(); ++t) {
    const TdxTable& table = *tables.GetTable(t);
    for (int32_t r = 0; r < table.Rows().Count(); ++r) {
      const TdxTableRow& row = *table.Rows().GetItem(r);
      for (int32_t c = 0; c < row.Cells().Count(); ++c) {
        const TdxTableCell& cell = *row.Cells().GetItem(c);
        std::string look = std::to_string(t) + ":" + std::to_string(r) + ":" + std::to_string(c) + " shade " +
                           std::to_string(cell.GetActualBackgroundColor() & 0xFFFFFF) + " borders";
        for (const TdxBorderInfo* border : {&cell.GetActualLeftCellBorder(), &cell.GetActualTopCellBorder(),
                                            &cell.GetActualRightCellBorder(), &cell.GetActualBottomCellBorder()})
          look += " " + BorderLook(*border);
        for (int32_t p = cell.StartParagraphIndex(); p <= cell.EndParagraphIndex(); ++p) {
          const TdxSimpleParagraph& paragraph = *story.GetParagraphs()->GetItem(p);
          look += " {" + std::to_string(paragraph.GetSpacingBefore()) + " " + std::to_string(paragraph.GetSpacingAfter()) + "}";
          for (int32_t i = paragraph.GetFirstRunIndex(); i < paragraph.GetLastRunIndex(); ++i) {
            auto* run = dynamic_cast<TdxTextRun*>(story.GetRuns()->GetItem(i));
            if (!run) continue;
            look += " [" + Utf16ToUtf8(story.GetRunNonEmptyText(i)) + (run->GetFontBold() ? " bold" : "") +
                    (run->GetAllCaps() ? " caps" : "") + " colour " + std::to_string(run->GetForeColor() & 0xFFFFFF) + "]";
          }
        }
        result.push_back(look);
      }
    }
  }
  return result;
}

struct TTableStyleCase {
  const char* File;
  const char* Cell;  // table:row:cell
  const char* Look;  // some of the cell's look as the file prints it
  int32_t Pages;
};

class DocSavedTableStyles : public DocSavedRealFiles, public ::testing::WithParamInterface<TTableStyleCase> {};

// A DOC table style keeps no conditional parts, and the Normal style that holds the
// document's defaults outranks its paragraph and character formatting.
const TTableStyleCase TableStyleCases[] = {
    // The first row's white (16777215) bold capitals on its blue (1FB1E6), 4 pt before and
    // after; every second column's grey (F2F2F2).
    {"table-style-conditional-to-doc.docx", "7:0:0", "shade 2077158", 1},
    {"table-style-conditional-to-doc.docx", "7:0:0", "{80 80} [Math bold caps colour 16777215]", 1},
    {"table-style-conditional-to-doc.docx", "7:1:1", "shade 15921906", 1},
    // The style's capitals and no spacing after, where the defaults give 8 pt.
    {"table-style-spacing-Comment001.docx", "0:0:0", "{0 0} [May caps colour 5210557]", 5},
    // The first row's red (C00000) inside border, which the part gives as a table border.
    {"table-style-part-borders.docx", "0:0:1", "borders 2/30/12582912", 1},
};

std::string LookOf(const std::vector<std::string>& ALooks, const std::string& ACell) {
  for (const std::string& look : ALooks)
    if (look.starts_with(ACell + " ")) return look;
  return {};
}

TEST_P(DocSavedTableStyles, EveryCellKeepsItsShadingBordersSpacingAndTextFormatting) {
  const auto original = Open(GetParam().File, F::OpenXml);
  const std::vector<std::string> looks = CellLooks(*original);
  ASSERT_NE(LookOf(looks, GetParam().Cell).find(GetParam().Look), std::string::npos) << LookOf(looks, GetParam().Cell);
  const auto saved = RoundTrip(*original);
  EXPECT_EQ(CellLooks(*saved), looks);
  EXPECT_EQ(PrintedPages(*original), GetParam().Pages);
  EXPECT_EQ(PrintedPages(*saved), GetParam().Pages);
}

INSTANTIATE_TEST_SUITE_P(Files, DocSavedTableStyles, ::testing::ValuesIn(TableStyleCases));

}  // namespace
}  // namespace velmo::test
