// Documents written as DOC and read back by our reader come back equal: each source
// is built by our RTF reader, and both models are compared through one summary of
// what the file keeps.
#include "DocStrictChecker.h"
#include "fields/TestFieldStory.h"
#include "formats/core/zaDiveDizu.Export.PlainText.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmo::test {
namespace {

std::string Narrow(const std::u16string& AText) {
  std::string result;
  for (const char16_t c : AText) result += c < 0x80 ? static_cast<char>(c) : '?';
  return result;
}

// The story's paragraphs (style, alignment, left indent, list) and stretches of equally formatted
// text (bold, italic, size): where a writer splits runs does not matter.
// A cell's own borders (side and line style), shading and vertical alignment: only
// what the cell sets, so that a border the file leaves unset must come back unset.
void SummarizeCell(const TdxTableCell& ACell, std::string& AResult) {
  const TdxTableCellProperties& properties = ACell.Properties();
  const std::pair<TdxTableBorderSide, char> sides[] = {{TdxTableBorderSide::Top, 't'}, {TdxTableBorderSide::Left, 'l'},
                                                       {TdxTableBorderSide::Bottom, 'b'}, {TdxTableBorderSide::Right, 'r'}};
  // A set side adds its letter and the number of its line style, in the fixed order above; width
  // and colour stay out. An unset side adds nothing, so a side that comes back set with a default
  // style still makes the two summaries differ.
  for (const auto& [side, letter] : sides)
    if (properties.Borders().GetUse(side))
      AResult += std::string(" ") + letter + std::to_string(static_cast<int>(properties.Borders().Border(side).GetStyle()));
  // The mask drops the alpha byte: 0xFF336699 becomes 0x336699 and prints as " shade3368601".
  if (properties.GetUse(TdxTableCellPropertiesOptions::MaskUseBackgroundColor))
    AResult += " shade" + std::to_string(properties.GetBackgroundColor() & 0xFFFFFF);
  if (properties.GetUse(TdxTableCellPropertiesOptions::MaskUseVerticalAlignment))
    AResult += " va" + std::to_string(static_cast<int>(properties.GetVerticalAlignment()));
}

// Appends one story to AResult in a fixed order: paragraphs with their text, then tables, then
// fields, bookmarks and permissions. Main text, headers, footers and notes all pass through here,
// so a difference in any of them shows in the same form.
void SummarizeStory(TdxPieceTable& AStory, std::string& AResult) {
  for (int32_t i = 0; i < AStory.GetParagraphs()->GetCount(); ++i) {
    auto& paragraph = static_cast<TdxParagraph&>(*AStory.GetParagraphs()->GetItem(i));
    // " list" marks a list set on the paragraph itself, while " level" appears for a list from any
    // source. A paragraph that gets its list from its style therefore shows a level but no "
    // list", as the "style list level" case expects.
    AResult += "\n  p " + Narrow(paragraph.GetParagraphStyle()->StyleName()) + " align " +
               std::to_string(static_cast<int>(paragraph.GetAlignment())) + " indent " +
               std::to_string(paragraph.GetLeftIndent()) + (paragraph.GetOwnNumberingListIndex() >= 0 ? " list" : "") +
               (paragraph.IsInList() ? " level " + std::to_string(paragraph.GetListLevelIndex()) : "");
    std::string text, format;
    // Closes the current stretch as "[text format]". With no text gathered it adds nothing, so the
    // first run of a paragraph, whose format always differs from the initial empty one, leaves no
    // empty brackets.
    const auto flush = [&] {
      if (!text.empty()) AResult += " [" + text + format + "]";
      text.clear();
    };
    // The last index is included because it belongs to the paragraph; its paragraph mark is
    // filtered out by type just below.
    for (int32_t r = paragraph.GetFirstRunIndex(); r <= paragraph.GetLastRunIndex(); ++r) {
      auto* run = dynamic_cast<TdxTextRun*>(AStory.GetRuns()->GetItem(r));
      if (!run || dynamic_cast<TdxParagraphRun*>(run)) continue;
      const std::u16string runText = run->GetPlainText(AStory.TextBuffer());
      // An empty run is skipped before its format is looked at, so it cannot split a stretch of
      // equal text in two.
      if (runText.empty()) continue;
      // The leading spaces separate the parts, and the size is in half points: 12 point bold text
      // gives " b 24". Spacing is added only when it is not zero.
      const std::string runFormat = std::string(run->GetFontBold() ? " b" : "") + (run->GetFontItalic() ? " i" : "") +
                                    " " + std::to_string(run->GetDoubleFontSize()) +
                                    (run->GetSpacing() ? " sp" + std::to_string(run->GetSpacing()) : "");
      // The old stretch must be flushed before format is replaced, since flush prints the format
      // that belongs to the text gathered so far.
      if (runFormat != format) flush();
      format = runFormat;
      text += Narrow(runText);
    }
    // The last stretch has no later run to close it, and text lives for one paragraph only, so it
    // would be lost without this call.
    flush();
  }
  const TdxTableCollection& tables = AStory.GetTables();
  for (int32_t t = 0; t < tables.GetCount(); ++t) {
    const TdxTable& table = *tables.GetTable(t);
    // The alignment goes in as its enum number, so right alignment shows as "jc5". A row then
    // opens with " |" and lists its cells.
    AResult += "\n  table jc" + std::to_string(static_cast<int>(table.GetTableAlignment()));
    for (int32_t r = 0; r < table.Rows().Count(); ++r) {
      AResult += " |";
      const TdxTableRow& row = *table.Rows().GetItem(r);
      for (int32_t c = 0; c < row.Cells().Count(); ++c) {
        const TdxTableCell& cell = *row.Cells().GetItem(c);
        // A cell shows its column span, and "v" with the merge state only when it takes part in a
        // vertical merge. A row of two plain cells gives " | 1 1".
        AResult += " " + std::to_string(cell.GetColumnSpan()) +
                   (cell.GetVerticalMerging() == TdxMergingState::None ? "" : "v" + std::to_string(static_cast<int>(cell.GetVerticalMerging())));
        SummarizeCell(cell, AResult);
      }
    }
  }
  // Fields and permissions are compared by count, bookmarks by name and order; their positions are
  // not part of the summary.
  AResult += "\n  fields " + std::to_string(AStory.Fields().GetCount()) + " bookmarks";
  for (int32_t b = 0; b < AStory.Bookmarks().GetCount(); ++b) AResult += " " + Narrow(AStory.Bookmarks().GetItem(b)->Name());
  AResult += " permissions " + std::to_string(AStory.RangePermissions().GetCount());
}

// Turns a whole model into one string, so that two models are compared with a single EXPECT_EQ and
// a mismatch shows as a text diff. It starts with the plain text export, then adds the stories and
// the document settings.
std::string Summary(TdxDocumentModel& AModel) {
  std::string result = Narrow(TdxPlainTextExporter(&AModel, nullptr).ExportSaveMemory()->ToString());
  result += "\nmain";
  SummarizeStory(*AModel.GetPieceTable(), result);
  const TdxSectionCollection& sections = *AModel.GetSections();
  for (int32_t i = 0; i < sections.GetCount(); ++i) {
    const TdxSection& section = *sections.GetItem(i);
    result += "\nsection grid " + std::to_string(section.GeneralSettings().GetInfo().GetLineGridPitch());
    // The casts give the list one element type, the common base. A section may lack any of these
    // stories, and a null one adds nothing, so one that appears or vanishes on the way changes the
    // summary.
    for (TdxContentTypeBase* story : {static_cast<TdxContentTypeBase*>(section.GetInnerOddPageHeader()),
                                      static_cast<TdxContentTypeBase*>(section.GetInnerOddPageFooter()),
                                      static_cast<TdxContentTypeBase*>(section.GetInnerFirstPageHeader())})
      if (story) SummarizeStory(static_cast<TdxPieceTable&>(*story->PieceTable()), result);
  }
  for (int32_t i = 0; i < AModel.GetFootNotes().GetCount(); ++i) {
    result += "\nfootnote";
    SummarizeStory(static_cast<TdxPieceTable&>(*AModel.GetFootNotes().GetItem(i)->PieceTable()), result);
  }
  for (int32_t i = 0; i < AModel.GetEndNotes().GetCount(); ++i) {
    result += "\nendnote";
    SummarizeStory(static_cast<TdxPieceTable&>(*AModel.GetEndNotes().GetItem(i)->PieceTable()), result);
  }
  const TdxDocumentProtectionProperties& protection = AModel.ProtectionProperties();
  // The flag and the type both print as numbers: enforced read-only protection gives "protection 1
  // 1".
  result += "\nprotection " + std::to_string(protection.GetEnforceProtection()) + " " +
            std::to_string(static_cast<int>(protection.GetProtectionType()));
  result += "\ndefault tab " + std::to_string(AModel.DocumentProperties().GetDefaultTabWidth());
  for (const std::u16string& name : AModel.Variables().GetVariableNames())
    result += "\nvariable " + Narrow(name) + "=" + Narrow(AModel.Variables().GetItem(name).AsString());
  return result;
}

struct TRoundTripCase {
  const char* Name;
  const char* Body;
  const char* Expected;  // what the source's summary shows, so that the case tests something
  // Runs on the source model after the RTF import and before the export. Left empty, it is
  // skipped.
  std::function<void(TdxDocumentModel&)> Build = nullptr;  // what the body cannot say
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TRoundTripCase. Without it a failing case would print as raw bytes.
void PrintTo(const TRoundTripCase& ACase, std::ostream* AStream) { *AStream << ACase.Name; }

// Each body is placed inside the shared RTF header of the test, so \s1 to \s3 and \ls1 refer to
// the styles and the list declared there. Expected is in summary form: \expndtw40 is 40 twips and
// gives "sp40", while \expnd-2 counts quarter points of 5 twips and gives "sp-10".
const TRoundTripCase RoundTripCases[] = {
    {"text", R"(\pard\plain Plain text\par\pard\plain Second\par)", "[Plain text 24]"},
    {"formatting", R"(\pard\plain\qc {\b bold} {\i italic} {\fs32 big}\par\pard\plain\qr right\par)", "[bold b 24]"},
    {"letter spacing", R"(\pard\plain {\expndtw40 wide} {\expnd-2 narrow}\par)",
     "[wide 24 sp40] [  24] [narrow 24 sp-10]"},
    {"styles", R"(\pard\plain\s1\b\fs32 Title\par\pard\plain Body\par)", "p Heading 1"},
    {"lists", R"(\pard\plain\ls1\ilvl0\fi-360\li720 Item one\par\pard\plain\ls1\ilvl0\fi-360\li720 Item two\par)", "list"},
    {"table", R"(\trowd\cellx2000\cellx4000\pard\plain\intbl A\cell B\cell\row\pard\plain After\par)", " | 1 1"},
    {"cell borders shading and alignment",
     R"(\trowd\clbrdrt\brdrs\brdrw10\clbrdrb\brdrdb\brdrw30\clvertalc\cellx2000\cellx4000)"
     R"(\pard\plain\intbl A\cell B\cell\row\pard\plain After\par)", "shade",
     [](TdxDocumentModel& AModel) {
       const TdxTable& table = *AModel.GetPieceTable()->GetTables().GetTable(0);
       // Only the first cell is shaded; the second must come back with no shading of its own.
       table.Rows().GetItem(0)->Cells().GetItem(0)->Properties().SetBackgroundColor(0xFF336699);
     }},
    {"row exceptions keep the table alignment",
     R"(\trowd\cellx2000\cellx4000\pard\plain\intbl A\cell B\cell\row\pard\plain After\par)", "table jc5",
     [](TdxDocumentModel& AModel) {
       TdxTable& table = *AModel.GetPieceTable()->GetTables().GetTable(0);
       table.Properties().SetTableAlignment(TzaDiveDizuTableRowAlignment::Right);
       // The background is there to give the row an exception of its own. It is not summarized;
       // what the case watches is that the table alignment stays at "jc5" beside it.
       table.Rows().GetItem(0)->TablePropertiesException().SetBackgroundColor(0xFF336699);
     }},
    {"merged cells", R"(\trowd\clmgf\cellx2000\clmrg\cellx4000\cellx6000\pard\plain\intbl AB\cell\cell C\cell\row)"
                     R"(\trowd\clvmgf\cellx2000\cellx4000\cellx6000\pard\plain\intbl D\cell E\cell F\cell\row)"
                     R"(\trowd\clvmrg\cellx2000\cellx4000\cellx6000\pard\plain\intbl\cell G\cell H\cell\row\pard\plain end\par)", "v"},
    {"sections", R"(\pard\plain First\par\sect\sectd\pard\plain Second\par)", "section grid 0\nsection"},
    {"line grid", R"(\sectd\sectspecifyl\sectlinegrid312\pard\plain On the grid\par)", "section grid 312"},
    // A list its style gives takes the level's indent: the root style holds none of its own.
    {"style list indent", R"(\pard\plain\s2 Item\par)", "p List Bullet align 0 indent 720",
     [](TdxDocumentModel& AModel) {
       TdxParagraphStyleCollection& styles = *AModel.GetParagraphStyles();
       // Index 0 is the one list the shared header declares. The expected indent of 720 comes from
       // \li720 in its level, as neither the body nor the style sets an indent.
       styles.GetItem(styles.GetStyleIndexByName(u"List Bullet"))->SetNumberingListIndex(0);
       // The style changes after the paragraphs were imported, so formatting worked out earlier
       // has to be dropped before it is read again.
       AModel.ResetDocumentFormattingCaches(TdxResetFormattingCacheType::All);
     }},
    // A style's own level in the list its base style gives.
    {"style list level", R"(\pard\plain\s3 Sub item\par)", "p List Bullet 2 align 0 indent 0 level 1",
     [](TdxDocumentModel& AModel) {
       TdxParagraphStyleCollection& styles = *AModel.GetParagraphStyles();
       styles.GetItem(styles.GetStyleIndexByName(u"List Bullet"))->SetNumberingListIndex(0);
       // The list comes from the base style and only the level from this one. The header defines a
       // single level, so level 1 has no indent to give and 0 is expected.
       styles.GetItem(styles.GetStyleIndexByName(u"List Bullet 2"))->SetNumberingListLevelIndex(1);
       AModel.ResetDocumentFormattingCaches(TdxResetFormattingCacheType::All);
     }},
    {"headers and footers", R"({\header\pard\plain Head text\par}{\footer\pard\plain Foot text\par}\pard\plain Body\par)", "[Head text 24]"},
    {"notes", R"(\pard\plain Text{\super\chftn}{\footnote\pard\plain{\super\chftn} Note text}\par)", "footnote"},
    {"fields", "", "fields 2",
     [](TdxDocumentModel& AModel) { BuildFields(*AModel.GetPieceTable(), u"Page { PAGE |1} of { NUMPAGES |2}"); }},
    // The drop-down's form data is read back as its shown entry, and the data mark
    // ending its code does not come back as text.
    {"drop down field", R"(\pard\plain Duck: {\field{\*\fldinst FORMDROPDOWN }{\fldrslt riri}}\par)", "Duck: riri\n"},
    {"bookmarks", R"(\pard\plain {\*\bkmkstart mark}marked{\*\bkmkend mark} text\par)", "bookmarks mark"},
    {"permissions", R"(\pard\plain editable locked\par)", "permissions 1",
     [](TdxDocumentModel& AModel) {
       TdxRangePermissionInfo info;
       info.SetUserName(u"someone@example.com");
       // Positions 0 to 8 cover the word "editable" and leave " locked" outside the range.
       AModel.GetPieceTable()->ApplyDocumentPermission(0, 8, info);
     }},
    {"protection", R"(\pard\plain Protected\par)", "protection 1 1",
     [](TdxDocumentModel& AModel) {
       AModel.ProtectionProperties().SetEnforceProtection(true);
       AModel.ProtectionProperties().SetProtectionType(TdxDocumentProtectionType::ReadOnly);
     }},
    {"default tab width", R"(\deftab708\pard\plain A\tab B\par)", "default tab 708"},
    {"variables", R"(\pard\plain With a variable\par)", "variable answer=42",
     [](TdxDocumentModel& AModel) { AModel.Variables().Add(u"answer", TdxVariant(std::u16string(u"42"))); }},
};

class DocRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(DocRoundTrip, ComesBackEqual) {
  // The header declares four styles, with style 3 based on 2 so that it can inherit a list, and
  // one list with one level. The body goes inside the outer group, which the final brace closes.
  const std::string rtf = std::string(R"({\rtf1\ansi\deff0{\fonttbl{\f0 Times New Roman;}{\f1 Arial;}})") +
                          R"({\stylesheet{\s0 Normal;}{\s1\b\fs32\sbasedon0\snext0 Heading 1;})" +
                          R"({\s2\sbasedon0\snext2 List Bullet;}{\s3\sbasedon2\snext3 List Bullet 2;}})" +
                          R"({\*\listtable{\list\listtemplateid1{\listlevel\levelnfc0\leveljc0\levelstartat1)" +
                          R"({\leveltext\'02\'00.;}{\levelnumbers\'01;}\fi-360\li720}\listid1}})" +
                          R"({\*\listoverridetable{\listoverride\listid1\listoverridecount0\ls1}})" + GetParam().Body +
                          "}";
  TdxDocumentModel source;
  TdxMemoryStream input(std::vector<uint8_t>(rtf.begin(), rtf.end()));
  TdxRtfImporter(&source, nullptr).Import(&input);
  // Build must run before the export, or its changes would reach the source's summary but not the
  // file.
  if (GetParam().Build) GetParam().Build(source);
  TdxMemoryStream output;
  TdxDocExporter(&source, nullptr).Export(output);
  const std::vector<uint8_t> file = output.TakeData();
  // An empty string means the checker has nothing to report. Otherwise the test stops here with
  // the checker's message instead of going on to read the file.
  ASSERT_EQ(CheckDocFile(file), "");
  TdxDocumentModel read;
  TdxMemoryStream stream(file);
  TdxDocImporter(read, nullptr).Import(&stream);
  EXPECT_EQ(Summary(read), Summary(source));
  // Equal summaries alone would also pass if the RTF import had dropped the feature from the
  // source. Finding Expected shows that the feature was there to be kept.
  EXPECT_NE(Summary(source).find(GetParam().Expected), std::string::npos) << Summary(source);
}

INSTANTIATE_TEST_SUITE_P(Documents, DocRoundTrip, ::testing::ValuesIn(RoundTripCases),
                         [](const auto& AInfo) {
                           // GoogleTest allows no spaces in a test name, so "merged cells" becomes
                           // "merged_cells". The names must stay unique after this change.
                           std::string name = AInfo.param.Name;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

// The text runs of the story's first paragraph.
std::vector<std::u16string> FirstParagraphRuns(TdxPieceTable& AStory) {
  const TdxParagraphBase& paragraph = *AStory.GetParagraphs()->GetItem(0);
  std::vector<std::u16string> runs;
  // The last run is left out because it holds the paragraph mark. Runs that are not text are
  // passed over.
  for (int32_t i = paragraph.GetFirstRunIndex(); i < paragraph.GetLastRunIndex(); ++i)
    if (dynamic_cast<TdxTextRun*>(AStory.GetRuns()->GetItem(i))) runs.push_back(AStory.GetRunText(i));
  return runs;
}

// A right-to-left word is laid out run by run: the writer cut one run at a bookmark or a
// permission inside it into three, and the word's letters printed in another order.
TEST(DocRoundTripRuns, ARunCutAtARangeInsideItComesBackWhole) {
  // Both ranges start at position 3 of a five-letter word, so there is text before and after the
  // range. Summary would not notice a cut, since it joins runs of equal format.
  const std::function<void(TdxPieceTable&)> ranges[] = {
      [](TdxPieceTable& AStory) { AStory.CreateBookmark(3, 1, u"mark"); },
      [](TdxPieceTable& AStory) { AStory.ApplyDocumentPermission(3, 4, TdxRangePermissionInfo()); },
  };
  for (const auto& range : ranges) {
    TdxDocumentModel source;
    source.GetPieceTable()->InsertText(0, u"\u05E1\u05D5\u05E3\u05E9\u05DD");
    range(*source.GetPieceTable());
    TdxMemoryStream output;
    TdxDocExporter(&source, nullptr).Export(output);
    TdxDocumentModel read;
    TdxMemoryStream stream(output.TakeData());
    TdxDocImporter(read, nullptr).Import(&stream);
    // The vector must hold the word as its single element: the same letters spread over three runs
    // would fail.
    EXPECT_EQ(FirstParagraphRuns(*read.GetPieceTable()),
              std::vector<std::u16string>{u"\u05E1\u05D5\u05E3\u05E9\u05DD"});
  }
}

}  // namespace
}  // namespace velmo::test
