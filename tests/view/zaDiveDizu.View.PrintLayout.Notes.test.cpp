#include "view/zaDiveDizu.View.PrintLayout.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "layout/TestDocumentFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.SecondaryFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "view/PrintLayoutViewTestSupport.h"
#include "view/vuZEZaviRidiRuzadudAra.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <string_view>
#include <vector>

namespace {

using namespace velmo::test;

// Two footnotes in the first paragraph and an endnote in the second, each note starting
// with its own number.
constexpr std::string_view TwoFootNotesAndAnEndNote =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Liberation Serif;}}\fs24 )"
    R"(\pard Alpha{\super\chftn}{\footnote\pard\fs20{\super\chftn} First note.} beta)"
    R"({\super\chftn}{\footnote\pard\fs20{\super\chftn} Second note.} gamma.\par )"
    R"(\pard Delta{\super\chftn}{\footnote\ftnalt\pard\fs20{\super\chftn} Closing note.} end.\par })";

class PrintLayoutNotesTest : public TDocumentFormattingTest {
protected:
  void Load(std::string_view ARtf) {
    TdxRtfImporter importer(&Model, TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>());
    TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
    importer.Import(&stream);
  }
  void FormatPrintLayout() {
    FController = std::make_unique<TdxPrintLayoutViewDocumentFormattingController>(Layout, Story());
    TdxDocumentFormatter formatter(*FController);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    TdxParagraphFinalFormatter(Layout).FormatPages(Pages());
  }
  // The text bricks of each printed page, in the order they are printed, one space apart.
  std::vector<std::string> PrintedPages() {
    TdxTextColors colors = TdxTextColors::Defaults();
    TdxReport report;
    TdxPrintingDocumentExporter(&Model, &colors).Export(Layout, report);
    std::vector<std::string> pages;
    for (int32_t i = 0; i < report.PageCount(); ++i) {
      std::string text;
      CollectText(report.Page(i), text);
      pages.push_back(text);
    }
    return pages;
  }
  static void CollectText(const TdxReportCell& ACell, std::string& AText) {
    for (int32_t i = 0; i < ACell.DataItemCount(); ++i)
      if (auto* brick = dynamic_cast<const TdxOfficeTextBrick*>(&ACell.DataItem(i)))
        AText += (AText.empty() ? "" : " ") + Utf16ToUtf8(brick->Text());
    for (int32_t i = 0; i < ACell.CellCount(); ++i) CollectText(ACell.Cell(i), AText);
  }
  static const TdxFootNotePageArea& Note(const TdxFootNotePageAreaList& AList, int32_t AIndex) {
    return static_cast<const TdxFootNotePageArea&>(*AList.GetItem(AIndex));
  }

  std::unique_ptr<TdxPrintLayoutViewDocumentFormattingController> FController;
};

TEST_F(PrintLayoutNotesTest, FootNotesPrintAtTheFootOfTheirPageAndTheEndNoteAfterTheText) {
  Load(TwoFootNotesAndAnEndNote);
  FormatPrintLayout();
  ASSERT_EQ(Pages().GetCount(), 1);
  const TdxPage& page = *Pages().First();
  ASSERT_EQ(page.FootNotes().GetCount(), 2);
  ASSERT_EQ(page.EndNotes().GetCount(), 1);
  // The footnotes end at the text's bottom, the first with the separator above it.
  const TdxFootNotePageArea& first = Note(page.FootNotes(), 0);
  const TdxFootNotePageArea& second = Note(page.FootNotes(), 1);
  EXPECT_EQ(second.Bounds().Bottom, page.ClientBounds().Bottom);
  EXPECT_EQ(first.Bounds().Bottom, second.Bounds().Top);
  EXPECT_GT(first.SeparatorBounds().Height(), 0);
  EXPECT_LT(first.SeparatorBounds().Bottom, first.Bounds().Top);
  EXPECT_EQ(first.SeparatorBounds().Width(), first.Bounds().Width() / 3);
  EXPECT_EQ(second.SeparatorBounds().Height(), 0);
  // The endnote follows the last row of the text, below its own separator.
  const TdxFootNotePageArea& endNote = Note(page.EndNotes(), 0);
  EXPECT_GT(endNote.Bounds().Top, FirstColumnRows(const_cast<TdxPage&>(page)).Last()->Bounds().Bottom);
  EXPECT_GT(endNote.SeparatorBounds().Height(), 0);
  EXPECT_LT(endNote.Bounds().Bottom, first.Bounds().Top);

  const std::vector<std::string> printed = PrintedPages();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0],
            "Alpha 1 beta 2 gamma. Delta i end. "
            "1 First note. 2 Second note. i Closing note.");
}

// A letter page holds 54 rows of 12 points; the last one refers to a note.
class PrintLayoutViewNotesTest : public TPrintLayoutViewTest {
protected:
  void SetBody(int32_t ACount) {
    Update([&] {
      Section().Page().SetWidth(12240);
      Section().Page().SetHeight(15840);
      for (auto setter : {&TdxSectionMargins::SetLeft, &TdxSectionMargins::SetRight, &TdxSectionMargins::SetTop,
                          &TdxSectionMargins::SetBottom})
        (Section().Margins().*setter)(1440);
    });
    FillWithParagraphs(Story(), std::vector<std::u16string>(static_cast<size_t>(ACount), u"Body"));
    Update([&] {
      for (int32_t i = 0; i < Story().GetParagraphs()->GetCount(); ++i) {
        TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->GetItem(i);
        paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Exactly);
        paragraph.SetLineSpacing(240);
        paragraph.SetSpacingBefore(0);
        paragraph.SetSpacingAfter(0);
      }
    });
  }
  // A note of class TNote holding its number and ALines paragraphs, referred to at the end
  // of paragraph AParagraph.
  template <class TNote>
  void AddNote(int32_t AParagraph, int32_t ALines) {
    constexpr bool footNote = std::is_same_v<TNote, TdxFootNote>;
    TdxFootNoteBase* note = nullptr;
    int32_t index = 0;
    Update([&] {
      if constexpr (footNote) {
        index = Model().GetFootNotes().GetCount();
        note = Model().GetFootNotes().Add(Model());
      } else {
        index = Model().GetEndNotes().GetCount();
        note = Model().GetEndNotes().Add(Model());
      }
    });
    auto& story = *static_cast<TdxPieceTable*>(note->PieceTable());
    FillWithParagraphs(story, std::vector<std::u16string>(static_cast<size_t>(ALines), u"Note line"));
    const TdxSimpleParagraph& paragraph = *Story().GetParagraphs()->GetItem(AParagraph);
    const int32_t end = paragraph.GetLogPosition() + paragraph.Length() - 1;
    Update([&] {
      if constexpr (footNote) {
        story.InsertFootNoteRun(0, 0, -1);
        Story().InsertFootNoteRun(AParagraph, end, index);
      } else {
        story.InsertEndNoteRun(0, 0, -1);
        Story().InsertEndNoteRun(AParagraph, end, index);
      }
    });
  }
  TdxPageCollection& Pages() { return View.DocumentLayout().Pages(); }
  static int32_t MainRows(TdxPage& APage) {
    return APage.Areas().IsEmpty() ? 0 : APage.Areas().First()->Columns().First()->GetRows().GetCount();
  }
  // Lays the document out again from the start of paragraph AParagraph, as after an edit there.
  void FormatFrom(int32_t AParagraph) {
    TdxDocumentFormatter formatter(View.FormattingController());
    TdxDocumentModelPosition from = TdxDocumentModelPosition::FromParagraphStart(&Story(), AParagraph);
    formatter.ResetFrom(from);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
  }
};

TEST_F(PrintLayoutViewNotesTest, ARowWhoseFootNoteDoesNotFitMovesWithItToTheNextPage) {
  SetBody(54);
  AddNote<TdxFootNote>(53, 3);
  FormatAndShow(3000);
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(Pages().GetItem(0)->FootNotes().GetCount(), 0);
  EXPECT_EQ(MainRows(*Pages().GetItem(0)), 53);
  TdxPage& second = *Pages().GetItem(1);
  EXPECT_EQ(MainRows(second), 1);
  ASSERT_EQ(second.FootNotes().GetCount(), 1);
  const TdxPageArea& note = *second.FootNotes().First();
  EXPECT_EQ(note.Columns().First()->GetRows().GetCount(), 3);
  EXPECT_EQ(note.Bounds().Bottom, second.ClientBounds().Bottom);
}

TEST_F(PrintLayoutViewNotesTest, EndNotesRunOnOverPagesOfTheirOwnWhichALaterLayoutMakesAgain) {
  SetBody(50);
  AddNote<TdxEndNote>(49, 20);
  FormatAndShow(3000);
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(View.GetPageViewInfos().GetCount(), 2);
  TdxPage& first = *Pages().GetItem(0);
  TdxPage& second = *Pages().GetItem(1);
  ASSERT_EQ(first.EndNotes().GetCount(), 1);
  ASSERT_EQ(second.EndNotes().GetCount(), 1);
  EXPECT_TRUE(second.Areas().IsEmpty());
  // The note is cut between rows: every row once, the rest at the top of the next page.
  const int32_t onFirst = first.EndNotes().First()->Columns().First()->GetRows().GetCount();
  const int32_t onSecond = second.EndNotes().First()->Columns().First()->GetRows().GetCount();
  EXPECT_GT(onFirst, 0);
  EXPECT_EQ(onFirst + onSecond, 20);
  EXPECT_LE(first.EndNotes().First()->Bounds().Bottom, first.ClientBounds().Bottom);
  // The next page starts with the rest of the note below a separator of its own.
  const TdxFootNotePageArea& rest = static_cast<const TdxFootNotePageArea&>(*second.EndNotes().First());
  EXPECT_EQ(rest.SeparatorBounds().Top - second.ClientBounds().Top,
            static_cast<const TdxFootNotePageArea&>(*first.EndNotes().First()).SeparatorBounds().Top -
                first.Areas().First()->Columns().First()->GetRows().Last()->Bounds().Bottom);
  EXPECT_LT(rest.SeparatorBounds().Bottom, rest.Bounds().Top);

  // A click into a note goes to the nearest text of the main story; a page of notes has none.
  for (int32_t i = 0; i < 2; ++i) {
    TdxPageViewInfo& info = *View.GetPageViewInfos().GetItem(i);
    const TdxRect note = info.Page()->EndNotes().First()->Bounds();
    const TdxPoint point = View.CreatePhysicalPoint(info, {note.Left + 10, note.Top + 10});
    const std::unique_ptr<TzaDiveDizuHitTestResult> hit = View.CalculateNearestCharacterHitTest(point, Story());
    if (i == 0) {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->Page(), info.Page());
      EXPECT_EQ(hit->PageArea()->GetPieceTable(), &Story());
    }
  }

  // Laid out again from the last paragraph, the endnote pages are made anew, never twice.
  FormatFrom(49);
  ASSERT_EQ(Pages().GetCount(), 2);
  EXPECT_EQ(Pages().GetItem(0)->EndNotes().GetCount(), 1);
  EXPECT_EQ(Pages().GetItem(1)->EndNotes().GetCount(), 1);
  EXPECT_EQ(MainRows(*Pages().GetItem(0)), 50);
}

}  // namespace
