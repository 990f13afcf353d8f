// Edits and paints on the user-interface thread while the worker lays a long document
// out. Built with ThreadSanitizer by scripts/tsan.sh, which runs the tests named Stress.

#include "view/TestBackgroundFormatter.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace velmo::test
