/*
 * Checks how the exporter's walk meets footnotes and endnotes, numbers them and can descend into
 * their stories. The fixture builds a main story with three references, and gives every note a
 * story that opens with a run for its own number. TNoteExporter logs each hook call, and at a
 * reference it walks the note's story before the main story goes on, so the order of the log shows
 * the nesting. The tests compare that log, the final counts and the collected export infos, and
 * check that exporting changes nothing in the model.
 */
#include "model/zaDiveDizu.DocumentModel.Exporter.h"

#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Unicode.h"
#include "TestFullDocumentModel.h"
#include "TestFullStorySnapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// A writer that writes each note's text where its reference stands, as the plain
// text and RTF writers do, and logs what it meets.
class TNoteExporter : public TdxDocumentModelExporter {
public:
  using TdxDocumentModelExporter::CalculateFootNoteNumber;
  using TdxDocumentModelExporter::CalculateFootNoteNumberCore;
  using TdxDocumentModelExporter::FindFootNoteExportInfoByNote;
  using TdxDocumentModelExporter::TdxDocumentModelExporter;

  // Declaring this overload hides the base's Export without arguments, which is why the tests call
  // that one by its qualified name.
  void Export(TdxStream&) override { TdxDocumentModelExporter::Export(); }
  void ExportBookmarkStart(TdxBookmark& ABookmark) override { Log.push_back("[" + Utf8(ABookmark.Name())); }
  void ExportBookmarkEnd(TdxBookmark& ABookmark) override { Log.push_back(Utf8(ABookmark.Name()) + "]"); }

  std::vector<std::string> Log;

protected:
  void ExportTextRun(TdxTextRun& ARun) override { Log.push_back("'" + Utf8(ARun.GetText()) + "'"); }
  void ExportParagraphRun(TdxParagraphRun&) override { Log.push_back("P"); }
  void ExportFootNoteRun(TdxFootNoteRun& ARun) override {
    // A note's own number must not be counted as a reference. Returning here skips both the base
    // hook and the export info, so four footnote runs are met in the fixture but the count ends at
    // 2. It also keeps the note from being exported again from inside its own story.
    if (OwnNumber(ARun)) return;
    TdxDocumentModelExporter::ExportFootNoteRun(ARun);
    ExportNote("fn", CreateFootNoteExportInfo(ARun), FootNoteExportInfos());
  }
  void ExportEndNoteRun(TdxEndNoteRun& ARun) override {
    if (OwnNumber(ARun)) return;
    TdxDocumentModelExporter::ExportEndNoteRun(ARun);
    // Endnotes share the info type with footnotes but go into a list of their own, so their ids
    // start at 0 again.
    ExportNote("en", CreateFootNoteExportInfo(ARun), EndNoteExportInfos());
  }

private:
  bool OwnNumber(const TdxFootNoteRunBase& ARun) {
    // The fixture inserts own-number runs with index -1; references carry the note's place in its
    // collection, from 0 up.
    if (ARun.NoteIndex() >= 0) return false;
    Log.push_back("own");
    return true;
  }
  void ExportNote(const std::string& AKind, std::unique_ptr<TdxFootNoteExportInfo> AInfo,
                  TdxFootNoteExportInfoList& AList) {
    // The id is the place the info will take in the list, so it has to be read before the push
    // below.
    AInfo->FId = static_cast<int32_t>(AList.size());
    Log.push_back(AKind + " " + Utf8(AInfo->FNumberText) + " {");
    // Makes the note's story the current one while the lambda runs and then goes back to the story
    // that held the reference. The info is moved into the list after this, because the call still
    // reads it.
    PerformExportPieceTable(*AInfo->FNote, [this] { ExportPieceTable(); });
    Log.push_back("}");
    AList.push_back(std::move(AInfo));
  }
};

// The cast is unchecked: it holds as long as the note's story really is a TdxPieceTable.
TdxPieceTable& StoryOf(TdxFootNoteBase& ANote) { return *static_cast<TdxPieceTable*>(ANote.PieceTable()); }

class ExporterNotes : public ::testing::Test {
protected:
  // "a", footnote 0 "one", "b", endnote 0 "end", "c", footnote 1 "two"; every note's
  // text starts with its own number; a bookmark "M" over the endnote reference and "c".
  ExporterNotes() {
    // The notes come first because the runs below refer to them by index: 0 and 1 for the
    // footnotes, 0 for the endnote.
    TdxFootNote& one = *Model.GetFootNotes().Add(Model);
    TdxFootNote& two = *Model.GetFootNotes().Add(Model);
    TdxEndNote& end = *Model.GetEndNotes().Add(Model);
    InModelUpdate(Model, [&] {
      Story().InsertText(0, u"abc");
      // Inserted from the back to the front, at 3, 2 and 1, so that no insertion shifts a position
      // still to be used. The story becomes a, reference, b, reference, c, reference.
      Story().InsertFootNoteRun(0, 3, 1);
      Story().InsertEndNoteRun(0, 2, 0);
      Story().InsertFootNoteRun(0, 1, 0);
      for (auto [note, text] : {std::pair<TdxFootNoteBase*, const char16_t*>{&one, u"one"}, {&two, u"two"}}) {
        StoryOf(*note).InsertText(0, text);
        // Goes in at 0 after the text, which puts the own number in front of it.
        StoryOf(*note).InsertFootNoteRun(0, 0, -1);
      }
      StoryOf(end).InsertText(0, u"end");
      StoryOf(end).InsertEndNoteRun(0, 0, -1);
    });
    // Start 3 and length 2 count in the finished story: b is at 2, the endnote reference at 3 and
    // c at 4.
    Story().CreateBookmark(3, 2, u"M");
  }
  TdxPieceTable& Story() { return *Model.GetPieceTable(); }

  TTestFullDocumentModel Model;
};

}  // namespace

TEST_F(ExporterNotes, ReferencesReachTheNoteHooksWhichCountThemAndCanExportEachNotesStory) {
  ASSERT_EQ(StoryText(Story()), u"a#b#c#\r");
  const std::vector<std::string> before = FullSnapshot(Model);
  const int32_t historyCount = Model.History()->GetCount();
  TNoteExporter exporter(&Model, nullptr);
  exporter.TdxDocumentModelExporter::Export();

  // The endnote between the two footnotes does not disturb their count, and it is numbered in
  // roman. The P before each closing brace is the paragraph mark of that note's story.
  EXPECT_EQ(exporter.Log, (std::vector<std::string>{"'a'", "fn 1 {", "own", "'one'", "P", "}", "'b'", "[M", "en i {",
                                                    "own", "'end'", "P", "}", "'c'", "M]", "fn 2 {", "own", "'two'",
                                                    "P", "}", "P"}));
  EXPECT_EQ(exporter.FootNoteNumber(), 2);
  EXPECT_EQ(exporter.EndNoteNumber(), 1);
  const TdxFootNoteExportInfoList& footNotes = exporter.FootNoteExportInfos();
  ASSERT_EQ(footNotes.size(), 2u);
  ASSERT_EQ(exporter.EndNoteExportInfos().size(), 1u);
  const TdxFootNoteExportInfo& second = *footNotes[1];
  EXPECT_EQ(second.FId, 1);
  EXPECT_EQ(second.FNumber, 2);
  EXPECT_EQ(second.FNumberText, u"2");
  EXPECT_EQ(second.FNote, &StoryOf(*Model.GetFootNotes().GetItem(1)));
  EXPECT_EQ(exporter.EndNoteExportInfos()[0]->FNote, &StoryOf(*Model.GetEndNotes().GetItem(0)));
  EXPECT_EQ(exporter.FindFootNoteExportInfoByNote(footNotes, *second.FNote), &second);
  // The search goes by story, so one that belongs to no exported note gives null.
  EXPECT_EQ(exporter.FindFootNoteExportInfoByNote(footNotes, Story()), nullptr);
  // The walk of the notes gave the main story back, unchanged.
  EXPECT_EQ(exporter.PieceTable(), &Story());
  EXPECT_EQ(FullSnapshot(Model), before);
  EXPECT_EQ(Model.History()->GetCount(), historyCount);
}

TEST_F(ExporterNotes, AHiddenReferenceIsNotMetWhenHiddenTextStaysOut) {
  // Run 1 is the first footnote reference, right after the run of "a". Once hidden it is neither
  // logged nor counted, so the second footnote gets number 1.
  InModelUpdate(Model, [&] { Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetHidden(true); });
  TNoteExporter exporter(&Model, nullptr);
  exporter.TdxDocumentModelExporter::Export();
  EXPECT_EQ(exporter.Log, (std::vector<std::string>{"'a'", "'b'", "[M", "en i {", "own", "'end'", "P", "}", "'c'",
                                                    "M]", "fn 1 {", "own", "'two'", "P", "}", "P"}));
  EXPECT_EQ(exporter.FootNoteNumber(), 1);
}

TEST_F(ExporterNotes, ASectionThatRestartsItsNotesSetsTheCountToItsStartingNumberMinusOne) {
  struct TCase {
    TzaDiveDizuLineNumberingRestart Restart;
    int32_t Expected;
  };
  // The start is 5, so a restart gives 4 and the next reference, which counts up first, would be
  // 5. The other two types return the count passed in, 7.
  const TCase cases[] = {{TzaDiveDizuLineNumberingRestart::NewSection, 4},
                         {TzaDiveDizuLineNumberingRestart::Continuous, 7},
                         {TzaDiveDizuLineNumberingRestart::NewPage, 7}};
  TdxSection& section = *Model.GetSections()->First();
  for (const TCase& testCase : cases) {
    InModelUpdate(Model, [&] {
      section.FootNote().SetNumberingRestartType(testCase.Restart);
      section.FootNote().SetStartingNumber(5);
    });
    TNoteExporter exporter(&Model, nullptr);
    EXPECT_EQ(exporter.CalculateFootNoteNumberCore(section.FootNote(), 7), testCase.Expected);
    exporter.CalculateFootNoteNumber(section);
    // This call works on the exporter's own count, which is 0 in a new exporter. An expected 7
    // marks the cases without a restart, where that 0 has to stay.
    EXPECT_EQ(exporter.FootNoteNumber(), testCase.Expected == 7 ? 0 : 4);
  }
}
