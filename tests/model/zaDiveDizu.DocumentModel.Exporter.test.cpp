/*
 * Checks the order in which the exporter walks a document and that the walk leaves the document as
 * it found it. TRecordingExporter turns hook calls into short strings, so a whole export can be
 * compared as one list: quoted text, P for a paragraph mark, brackets for bookmarks, braces for
 * fields. It can also throw at a chosen text run, which shows what is put back when a writer
 * fails. Small test services take the place of the layout and the progress display and record how
 * they are used.
 */
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"
#include "TestFullDocumentModel.h"
#include "TestStorySnapshot.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using velmo::test::InModelUpdate;
using velmo::test::TTestFullDocumentModel;
using velmo::test::Snapshot;

// Logs what the walk hands to the hooks; may fail at a chosen text run.
class TRecordingExporter : public TdxDocumentModelExporter {
public:
  using TdxDocumentModelExporter::TdxDocumentModelExporter;

  void Export(TdxStream&) override { TdxDocumentModelExporter::Export(); }
  void ExportBookmarkStart(TdxBookmark& B) override { Log.push_back("[" + Utf16ToUtf8(B.Name())); }
  void ExportBookmarkEnd(TdxBookmark& B) override { Log.push_back(Utf16ToUtf8(B.Name()) + "]"); }

  std::vector<std::string> Log;
  // How many text runs succeed before one throws: 0 fails at the first, 2 at the third. The
  // countdown starts below zero with -1 and so never meets 0.
  int32_t FailAtTextRun = -1;
  bool HiddenText = false;

protected:
  void ExportTextRun(TdxTextRun& ARun) override {
    if (FailAtTextRun-- == 0) throw std::runtime_error("writer failed");
    // Asks the exporter for the text and not the run, because for a layout-dependent run the two
    // can differ.
    Log.push_back("'" + Utf16ToUtf8(GetExportedText(ARun)) + "'");
  }
  void ExportParagraphRun(TdxParagraphRun&) override { Log.push_back("P"); }
  void ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) override {
    Log.push_back("{");
    TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  }
  void ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) override {
    Log.push_back("|");
    TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  }
  void ExportFieldResultEndRun(TdxFieldResultEndRun&) override { Log.push_back("}"); }
  // The base call does the walking of the table, so whatever it contains is logged between the two
  // entries. Its result is handed back unchanged to the caller, which needs it to go on.
  int32_t ExportTable(TdxTable& ATable) override {
    Log.push_back("table" + std::to_string(ATable.NestedLevel()));
    const int32_t result = TdxDocumentModelExporter::ExportTable(ATable);
    Log.push_back("/table" + std::to_string(ATable.NestedLevel()));
    return result;
  }
  void ExportCell(TdxTableCell& ACell, TdxTable& ATable) override {
    Log.push_back("cell");
    TdxDocumentModelExporter::ExportCell(ACell, ATable);
    Log.push_back("/cell");
  }
  bool ShouldExportHiddenText() const override { return HiddenText; }
};

// A page number's formatting: the number of the page being laid out.
class TPageNumberFormatting : public TdxFieldResultFormatting {
public:
  TPageNumberFormatting() : TdxFieldResultFormatting(std::nullopt, {}) {}
  bool GetRecalculateOnSecondaryFormatting() const override { return false; }
  // The class has no state of its own, so a newly built object is as good as a copy.
  std::unique_ptr<TdxFieldResultFormatting> Clone() const override { return std::make_unique<TPageNumberFormatting>(); }

protected:
  int32_t GetValueCore(IdxLayoutDependentTextFormatter& AFormatter, TdxDocumentModel&) override {
    // The value comes from whichever formatter asks, so the same run can show different numbers as
    // the page or the numbering changes.
    return AFormatter.PageOrdinal();
  }
};

// A layout that shows AText for every layout-dependent run; counts how often it is asked.
class TShowingLayout : public IdxDocumentLayoutService {
public:
  explicit TShowingLayout(std::u16string AText) : FText(std::move(AText)) {}
  int32_t GetPageOrdinal(const TdxPieceTable&, int32_t) override { return -1; }
  TdxDocumentLayout* CalculateDocumentLayout() override { return nullptr; }
  std::shared_ptr<IdxDocumentLayoutService> CreateService(TdxDocumentModel&) override { return nullptr; }
  void RemoveService(TdxDocumentModel&) override {}
  void ResetLayout() override {}
  // Builds the answer afresh on each call, keyed by the address of the run. Runs that were not
  // added to the list get no text from this layout.
  TdxLayoutDependentTexts GetLayoutDependentTexts() override {
    ++Asked;
    TdxLayoutDependentTexts result;
    for (const TdxRunBase* run : Runs) result.emplace(run, FText);
    return result;
  }

  // Plain pointers to runs that the model owns; they have to stay valid for as long as the layout
  // is asked.
  std::vector<const TdxRunBase*> Runs;
  int32_t Asked = 0;

private:
  std::u16string FText;
};

class ExporterTest : public ::testing::Test {
protected:
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxDocumentHistory& History() { return *Model.History(); }
  // Takes a new exporter each time, so counts and field state from one export cannot leak into the
  // next.
  std::vector<std::string> ExportLog() {
    TRecordingExporter exporter(&Model, nullptr);
    exporter.TdxDocumentModelExporter::Export();
    return exporter.Log;
  }

  TTestFullDocumentModel Model;
};

TEST_F(ExporterTest, WithoutBookmarksTheHistoryStaysUntouched) {
  Story().InsertText(0, u"Hello");
  // Taken after the insertion, so the comparison below covers the export alone.
  const int32_t count = History().GetCount();
  const bool canUndo = History().GetCanUndo();
  const auto before = Snapshot(Story());
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Hello'", "P"}));
  EXPECT_EQ(History().GetCount(), count);
  EXPECT_EQ(History().GetCanUndo(), canUndo);
  EXPECT_EQ(Snapshot(Story()), before);
}

TEST_F(ExporterTest, ABookmarkInsideARunIsReportedBetweenItsHalvesAndTheRunIsWholeAfterwards) {
  Story().InsertText(0, u"Hello world");
  // Start 3 and length 4 cover 3 up to 7, which falls inside the one text run on both sides.
  Story().CreateBookmark(3, 4, u"Mark");
  const int32_t count = History().GetCount();
  const auto before = Snapshot(Story());
  ASSERT_EQ(Story().GetRuns()->GetCount(), 2);
  // The hooks see three pieces, 0 to 3, 3 to 7 and 7 to 11, with the bookmark marks between them.
  // The checks that follow show that the pieces are one run again, that no history item is left
  // behind and that the bookmark still stands at 3 and 7.
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Hel'", "[Mark", "'lo w'", "Mark]", "'orld'", "P"}));
  EXPECT_EQ(Snapshot(Story()), before);
  EXPECT_EQ(Story().GetRuns()->GetCount(), 2);
  EXPECT_EQ(History().GetCount(), count);
  EXPECT_EQ(Story().Bookmarks().GetItem(0)->GetStart(), 3);
  EXPECT_EQ(Story().Bookmarks().GetItem(0)->GetEnd(), 7);
}

TEST_F(ExporterTest, AWriterThatFailsLeavesTheDocumentExactlyAsItWas) {
  Story().InsertText(0, u"Hello world");
  Story().CreateBookmark(3, 4, u"Mark");
  const int32_t count = History().GetCount();
  const auto before = Snapshot(Story());
  // The three values fail before the bookmark, inside it and after it, so the split run has to be
  // made whole from each of these states while the exception passes through.
  for (const int32_t failAt : {0, 1, 2}) {
    TRecordingExporter exporter(&Model, nullptr);
    exporter.FailAtTextRun = failAt;
    EXPECT_THROW(exporter.TdxDocumentModelExporter::Export(), std::runtime_error);
    EXPECT_EQ(Snapshot(Story()), before) << failAt;
    EXPECT_EQ(History().GetCount(), count);
    // After a failure, too, the exporter must be back on the main story.
    EXPECT_EQ(exporter.PieceTable(), &Story());
    EXPECT_EQ(Story().Bookmarks().GetItem(0)->GetStart(), 3);
    EXPECT_EQ(Story().Bookmarks().GetItem(0)->GetEnd(), 7);
  }
  // A last export without failure shows that the earlier ones left nothing that changes the
  // result.
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Hel'", "[Mark", "'lo w'", "Mark]", "'orld'", "P"}));
}

TEST_F(ExporterTest, WithoutHiddenTextFieldCodeNeverReachesTheTextHookButEveryFieldMarkDoes) {
  Story().InsertText(0, u"aPAGEb");
  Story().CreateField(1, 4);  // "PAGE" is the code, the result is empty
  for (const bool hidden : {false, true}) {
    TRecordingExporter exporter(&Model, nullptr);
    exporter.HiddenText = hidden;
    exporter.TdxDocumentModelExporter::Export();
    // The two lists differ in 'PAGE' alone: a writer that leaves hidden text out still gets all
    // three field marks and can keep its own nesting balanced.
    const std::vector<std::string> expected =
        hidden ? std::vector<std::string>{"'a'", "{", "'PAGE'", "|", "}", "'b'", "P"}
               : std::vector<std::string>{"'a'", "{", "|", "}", "'b'", "P"};
    EXPECT_EQ(exporter.Log, expected) << hidden;
    // Level 0 at the end means that every field entered during the walk was also left.
    EXPECT_EQ(exporter.FieldLevel(), 0);
  }
}

TEST_F(ExporterTest, AHiddenParagraphOutsideTablesIsSkippedButCounted) {
  Story().InsertText(0, u"one");
  Story().InsertParagraph(3);
  // Position 4, because the paragraph mark inserted at 3 takes up one position itself.
  Story().InsertText(4, u"two");
  InModelUpdate(Model, [&] {
    // Run 0 is "one" and run 1 its paragraph mark. Both are hidden, so nothing of the first
    // paragraph is left to show.
    for (int32_t r = 0; r <= 1; ++r) Story().GetRuns()->GetItem(r)->GetCharacterProperties()->SetHidden(true);
  });
  TRecordingExporter exporter(&Model, nullptr);
  exporter.TdxDocumentModelExporter::Export();
  EXPECT_EQ(exporter.Log, (std::vector<std::string>{"'two'", "P"}));
  // The hidden paragraph still counts, so 2 is expected although the log holds one.
  EXPECT_EQ(exporter.ExportedParagraphCount(), 2);
}

TEST_F(ExporterTest, ANestedTableIsExportedInsideItsCellAndTheCellGoesOnAfterIt) {
  // Each round ends with a new paragraph, which leaves an empty fifth one for "e".
  for (const char16_t* text : {u"a", u"b", u"c", u"d"}) {
    Story().InsertText(Story().GetDocumentEndLogPosition(), text);
    Story().InsertParagraph(Story().GetDocumentEndLogPosition());
  }
  Story().InsertText(Story().GetDocumentEndLogPosition(), u"e");
  // Paragraphs a..e: an outer table of one cell over a..d, a table of two cells
  // over a and b nested in it.
  TdxTable& outer = *Story().ConvertParagraphsToTable(0, 1, 1);
  // The outer cell begins with paragraph 0 alone and is stretched to paragraph 3, the one with
  // "d". This has to come before the nested table is made, so that "a" and "b" both lie in the
  // cell when they are converted.
  Story().ChangeCellEndParagraphIndex(*outer.GetFirstRow()->GetFirstCell(), 3);
  TdxTable& nested = *Story().ConvertParagraphsToTable(0, 1, 2);
  ASSERT_EQ(nested.ParentCell(), outer.GetFirstRow()->GetFirstCell());
  // After the inner table closes, the same outer cell goes on with 'c' and 'd'; 'e' follows
  // outside both tables.
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"table0", "cell", "table1", "cell", "'a'", "P", "/cell", "cell",
                                                  "'b'", "P", "/cell", "/table1", "'c'", "P", "'d'", "P", "/cell",
                                                  "/table0", "'e'", "P"}));
}

// Records what the progress display is told.
class TRecordingProgress : public IdxProgressIndicationService {
public:
  void Begin(const TdxString& ADisplayName, int32_t, int32_t, int32_t) override {
    Log.push_back("begin " + Utf16ToUtf8(ADisplayName));
  }
  void End() override { Log.push_back("end"); }
  void SetProgress(int32_t AProgress) override { Log.push_back(std::to_string(AProgress)); }
  std::vector<std::string> Log;
};

TEST_F(ExporterTest, ProgressIsShownAsSavingAndEndsAlsoOnFailure) {
  Story().InsertText(0, u"one");
  // Three more paragraphs make four in all, so each is worth 25 percent.
  for (int32_t i = 0; i < 3; ++i) Story().InsertParagraph(Story().GetDocumentEndLogPosition());
  const auto progress = std::make_shared<TRecordingProgress>();
  Model.AddService<IdxProgressIndicationService>(progress);
  for (const bool fail : {false, true}) {
    progress->Log.clear();
    std::chrono::steady_clock::time_point now{};
    // Each reading of this clock moves it on by a second, so which steps are shown does not depend
    // on how fast the test runs. The lambda holds a reference to the local time, which is declared
    // first and so outlives the exporter.
    TRecordingExporter exporter(&Model, nullptr, [&now] { return now += std::chrono::seconds(1); });
    exporter.FailAtTextRun = fail ? 0 : -1;
    if (fail)
      EXPECT_THROW(exporter.TdxDocumentModelExporter::Export(), std::runtime_error);
    else
      exporter.TdxDocumentModelExporter::Export();
    // In the failing case 25 is expected even though the first paragraph's text run throws. The
    // closing "end" is the point: the display must not stay open when the exception leaves the
    // export.
    const std::vector<std::string> expected =
        fail ? std::vector<std::string>{"begin Saving...", "25", "end"}
             : std::vector<std::string>{"begin Saving...", "25", "50", "75", "100", "end"};
    EXPECT_EQ(progress->Log, expected) << fail;
  }
}

// The stored letter of a page number is a placeholder: a writer stores what the layout shows.
TEST_F(ExporterTest, APageNumberIsWrittenAsTheLayoutShowsItOrWithoutOneAsOnTheFirstPageOfItsSection) {
  Story().InsertText(0, u"Page ");
  // The run goes in right after the five characters of "Page ". Its address is kept because the
  // layout below looks texts up by run.
  const TdxRunBase* number = Story().InsertLayoutDependentTextRun(0, 5, TPageNumberFormatting());
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Page '", "'1'", "P"}));
  InModelUpdate(Model, [&] {
    TdxSectionPageNumbering& numbering = Model.GetSections()->First()->PageNumbering();
    // Without a layout the number comes from the section: 1 at first, then 7 once the section
    // stops continuing the count and starts at 7.
    numbering.SetContinueNumbering(false);
    numbering.SetFirstPageNumber(7);
  });
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Page '", "'7'", "P"}));
  const auto layout = std::make_shared<TShowingLayout>(u"12");
  layout->Runs.push_back(number);
  Model.AddService<IdxDocumentLayoutService>(layout);
  // With a layout present its text wins over the section's 7.
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Page '", "'12'", "P"}));
  // The layout was added before the last export, so this is the count for one export.
  EXPECT_EQ(layout->Asked, 1);
}

TEST_F(ExporterTest, ADocumentWithoutPageNumbersNeverAsksTheLayout) {
  Story().InsertText(0, u"Page one");
  const auto layout = std::make_shared<TShowingLayout>(u"12");
  Model.AddService<IdxDocumentLayoutService>(layout);
  EXPECT_EQ(ExportLog(), (std::vector<std::string>{"'Page one'", "P"}));
  // Asking may be costly for a real layout, so a document without layout-dependent runs must get
  // by without it.
  EXPECT_EQ(layout->Asked, 0);
}

}  // namespace
