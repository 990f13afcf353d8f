// Edits and paints on the user-interface thread while the worker lays a long document
// out. Built with ThreadSanitizer by scripts/tsan.sh, which runs the tests named Stress.

#include "view/TestBackgroundFormatter.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {
namespace {

class TBackgroundFormatterStressTest : public TBackgroundFormatterTest {
protected:
  // Two letters typed at the start of paragraph AIndex, and what the view makes of it.
  void Edit(TTestBackgroundFormatter& AFormatter, int32_t AIndex) {
    AFormatter.BeginDocumentUpdate();
    Update([&] { Story().InsertText(Paragraph(AIndex).GetLogPosition(), u"xy"); });
    TdxDocumentModelPosition from = ParagraphStart(AIndex);
    if (AFormatter.ShouldResetPrimaryLayout(from, from)) Controller().ResetFrom(from, false);
    AFormatter.NotifyDocumentChanged(from, from, TdxDocumentLayoutResetType::PrimaryLayoutFormPosition);
    AFormatter.EndDocumentUpdate();
  }
  // A paint of the rows down to paragraph AIndex + 60.
  void Paint(TTestBackgroundFormatter& AFormatter, int32_t AIndex) {
    const int32_t visibleEnd = Paragraph(std::min(AIndex + 60, ParagraphCount() - 1)).GetLogPosition();
    AFormatter.BeginDocumentRendering(
        [visibleEnd](const TdxDocumentModelPosition& APosition) { return APosition.LogPosition() > visibleEnd; });
    AFormatter.EndDocumentRendering();
  }
  // The same document laid out again from nothing by the document formatter alone.
  std::vector<std::vector<int32_t>> LayoutOnOneThread() {
    for (int32_t i = 0; i < ParagraphCount(); ++i) Paragraph(i).BoxCollection().InvalidateBoxes();
    TdxDocumentLayout layout(&Model, this);
    TdxPlainDocumentFormattingController controller(layout, Story());
    TdxDocumentFormatter formatter(controller);
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    return RowStarts(layout.Pages());
  }
};

TEST_F(TBackgroundFormatterStressTest, EditsAndPaintsWhileTheWorkerFormatsLeaveTheLayoutOfOneThread) {
  constexpr int32_t PageCount = 200;
  constexpr int32_t Rounds = 24;
  FillPages(PageCount);
  TTestBackgroundFormatter& formatter = Background();
  Controller().OnResetSecondaryFormattingForPage().Add([&](const TdxResetSecondaryFormattingForPageArgs& AArgs) {
    formatter.ResetSecondaryFormattingForPage(*AArgs.Page, AArgs.PageIndex);
  });
  // As the view does: each page laid out widens the secondary range to its end.
  formatter.OnPageFormattingComplete().Add([&](void*, const TdxPageFormattingCompleteEventArgs& AArgs) {
    formatter.UpdateSecondaryPositions(formatter.SecondaryLayoutStart(), AArgs.Page->GetLastPosition(Story()));
    formatter.ResetSecondaryLayout();
  });
  formatter.Start();
  for (int32_t round = 0; round < Rounds; ++round) {
    const int32_t paragraph = (round * 4519) % ParagraphCount();
    Edit(formatter, paragraph);
    Paint(formatter, paragraph);
  }
  WaitForWorker(formatter);
  formatter.BeginDocumentRendering();
  const auto background = RowStarts();
  formatter.EndDocumentRendering();
  DestroyBackground();
  const auto oneThread = LayoutOnOneThread();
  EXPECT_EQ(background.size(), oneThread.size());
  EXPECT_EQ(background, oneThread);
}

// The worker numbers the list items it lays out while the user-interface thread asks
// for the same numbers, in another order, between its edits of the list.
TEST_F(TBackgroundFormatterStressTest, ListNumbersReadWhileTheWorkerNumbersTheListAreTheListsOwn) {
  constexpr int32_t PageCount = 12;
  constexpr int32_t Rounds = 16;
  FillPages(PageCount);
  Update([&] {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model, Model.UnitConverter(), 720);
    ForEachParagraph([&](TdxSimpleParagraph& AParagraph) { Story().AddNumberingListToParagraph(AParagraph, 0, 0); });
  });
  // Every paragraph is an item of the one decimal list: the number is the index + 1.
  const auto numberOf = [&](int32_t AIndex) { return static_cast<TdxParagraph&>(Paragraph(AIndex)).GetNumberingListText(); };
  const auto expectedOf = [](int32_t AIndex) {
    const std::string text = std::to_string(AIndex + 1) + ".";
    return std::u16string(text.begin(), text.end());
  };
  TTestBackgroundFormatter& formatter = Background();
  formatter.Start();
  for (int32_t round = 0; round < Rounds; ++round) {
    // A new item in the middle of the list: every later number moves on by one.
    const int32_t split = (round * 211) % ParagraphCount();
    formatter.BeginDocumentUpdate();
    Update([&] { Story().InsertParagraph(Paragraph(split).GetLogPosition() + 1); });
    ASSERT_TRUE(Paragraph(split + 1).IsInList());
    TdxDocumentModelPosition from = ParagraphStart(split);
    if (formatter.ShouldResetPrimaryLayout(from, from)) Controller().ResetFrom(from, false);
    formatter.NotifyDocumentChanged(from, from, TdxDocumentLayoutResetType::PrimaryLayoutFormPosition);
    formatter.EndDocumentUpdate();
    for (int32_t step = 0; step < 24; ++step) {
      const int32_t index = (split + step * 97) % ParagraphCount();
      ASSERT_EQ(numberOf(index), expectedOf(index)) << "round " << round << ", paragraph " << index;
    }
  }
  WaitForWorker(formatter);
  DestroyBackground();
}

}  // namespace
}  // namespace velmo::test
