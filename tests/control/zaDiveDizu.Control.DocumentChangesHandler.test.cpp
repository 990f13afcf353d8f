// Where layout starts again after a change, and what each handler resets.
#include "control/zaDiveDizu.Control.DocumentChangesHandler.h"

#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "view/TestBackgroundFormatter.h"
#include "view/TestDiveDizuViewFixture.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "layout/zaDiveDizu.LayoutEngine.FormattingController.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using A = TdxDocumentModelChangeAction;
using R = TdxDocumentLayoutResetType;

class DocumentChangesHandlerTest : public ::testing::Test {
protected:
  TdxParagraph& Paragraph(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*Story.GetParagraphs()->GetItem(AIndex));
  }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story.GetRuns()->GetItem(AIndex); }
  template <class F>
  void Update(F&& AAction) {
    Model.BeginUpdate();
    AAction();
    Model.EndUpdate();
  }
  void SetParagraphs(const std::vector<std::u16string>& ATexts) {
    Update([&] {
      // A new document already has one paragraph, so a break is inserted before each text but the
      // first, and the number of paragraphs equals the number of texts. An empty text adds a
      // paragraph with nothing in it.
      for (size_t i = 0; i < ATexts.size(); ++i) {
        if (i > 0) Story.InsertParagraph(Story.GetDocumentEndLogPosition());
        if (!ATexts[i].empty()) Story.InsertText(Story.GetDocumentEndLogPosition(), ATexts[i]);
      }
    });
  }
  // Describes a change confined to one paragraph and returns where the handler's static
  // calculation would restart the layout. No view or formatter is needed for this.
  TdxDocumentModelPosition ResetFrom(int32_t AParagraph, R AResetType = R::PrimaryLayoutFormPosition) {
    TdxDocumentModelDeferredChanges changes(&Model);
    changes.SetChangeParagraphStart(AParagraph);
    changes.SetChangeParagraphEnd(AParagraph);
    return TdxDocumentChangesHandler::CalculateResetFromPosition(Controller, Story, changes, AResetType);
  }

  // Each member is built from those above it, so the order of declaration must stay: the model,
  // its story, the measurer, the layout and last the controller.
  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxMeasureGraphics Graphics;
  TdxGdiBoxMeasurer Measurer{&Model, Graphics};
  TdxExplicitBoxMeasurerProvider Provider{Measurer};
  TdxDocumentLayout Layout{&Model, &Provider};
  TdxPlainDocumentFormattingController Controller{Layout, Story};
};

}  // namespace

TEST_F(DocumentChangesHandlerTest, PrimaryLayoutRestartsAtAVisibleTopLevelParagraph) {
  SetParagraphs({u"zero", u"one", u"two", u"hidden", u"four", u"framed", u"framed", u"seven", u"section", u"x",
                 u""});
  Update([&] {
    // The first run holds the text and the last one the paragraph mark. Both are hidden, so that
    // the paragraph's end disappears along with its words.
    Run(Paragraph(3).GetFirstRunIndex()).GetCharacterProperties()->SetHidden(true);
    Run(Paragraph(3).GetLastRunIndex()).GetCharacterProperties()->SetHidden(true);
    Paragraph(5).CreateFrameProperties();
    Paragraph(6).CreateFrameProperties();
  });
  // While hidden text is shown, paragraph 3 is laid out like the others and would give no reason
  // to start earlier.
  Story.SetShowHiddenText(false);
  TdxTable* outer = nullptr;
  TdxTable* inner = nullptr;
  Update([&] {
    // The table goes into the empty last paragraph, so paragraphs 0 to 9 keep the indexes that the
    // cases below rely on.
    outer = Story.InsertTable(Paragraph(10).GetLogPosition(), 2, 2, TdxTableAutoFitBehaviorType::FixedColumnWidth,
                              1440);
  });
  const int32_t outerStart = outer->Rows().First()->Cells().First()->StartParagraphIndex();
  const int32_t lastCell = outer->Rows().GetItem(1)->Cells().GetItem(1)->StartParagraphIndex();
  Update([&] {
    // The nested table goes into the outer table's last cell, behind outerStart, so that index
    // remains valid after the insertion.
    inner = Story.InsertTable(Paragraph(lastCell).GetLogPosition(), 1, 1,
                              TdxTableAutoFitBehaviorType::FixedColumnWidth, 720);
  });
  const int32_t nested = inner->Rows().First()->Cells().First()->StartParagraphIndex();
  struct TCase {
    const char* Name;
    int32_t Paragraph;
    int32_t Expected;
  };
  // A change in paragraph 4 restarts at 3, whose hidden mark no longer separates the two. From 7
  // the start moves back over both framed paragraphs to 5. From the nested table it climbs to the
  // first cell of the outer table, not just to the start of the inner one.
  const TCase cases[] = {{"paragraph 0 stays", 0, 0},
                         {"after a hidden mark", 4, 3},
                         {"after framed paragraphs", 7, 5},
                         {"a nested table", nested, outerStart}};
  for (const TCase& c : cases) {
    const TdxDocumentModelPosition result = ResetFrom(c.Paragraph);
    // The paragraph index, log position and run index have to describe the same place, so all
    // three are compared.
    EXPECT_EQ(result.ParagraphIndex(), c.Expected) << c.Name;
    EXPECT_EQ(result.LogPosition(), Paragraph(c.Expected).GetLogPosition()) << c.Name;
    EXPECT_EQ(result.RunIndex(), Paragraph(c.Expected).GetFirstRunIndex()) << c.Name;
  }
}

TEST_F(DocumentChangesHandlerTest, AChangeAfterASectionBreakInAOneCharacterParagraphStartsBeforeIt) {
  SetParagraphs({u"first", u"second"});
  Update([&] { Model.InsertSection(Paragraph(1).GetLogPosition()); });
  // The break stands alone in its paragraph right before "second".
  int32_t breakParagraph = -1;
  // The search starts at 1 because the expected result is the paragraph before the break. If
  // nothing matches, the index stays at -1 and the assertion below stops the test before it is
  // used.
  for (int32_t i = 1; i < Story.GetParagraphs()->GetCount(); ++i)
    if (Paragraph(i).Length() == 1 && dynamic_cast<TdxSectionRun*>(&Run(Paragraph(i).GetFirstRunIndex())))
      breakParagraph = i;
  ASSERT_GT(breakParagraph, 0);
  TdxDocumentModelPosition result;
  TdxDocumentChangesHandler::EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(
      TdxDocumentModelPosition::FromParagraphStart(&Story, breakParagraph), result);
  // The position passed in was the break's own paragraph. The result must lie one paragraph
  // earlier, at its start.
  EXPECT_EQ(result.ParagraphIndex(), breakParagraph - 1);
  EXPECT_EQ(result.LogPosition(), Paragraph(breakParagraph - 1).GetLogPosition());
}

TEST_F(DocumentChangesHandlerTest, OnlyAPrimaryResetWidensTheStart) {
  SetParagraphs({u"hidden", u"one"});
  Update([&] {
    Run(Paragraph(0).GetFirstRunIndex()).GetCharacterProperties()->SetHidden(true);
    Run(Paragraph(0).GetLastRunIndex()).GetCharacterProperties()->SetHidden(true);
  });
  Story.SetShowHiddenText(false);
  // The hidden mark of paragraph 0 pulls a primary reset back from 1 to 0. The same change with a
  // secondary reset, or none, stays at 1.
  EXPECT_EQ(ResetFrom(1).ParagraphIndex(), 0);
  EXPECT_EQ(ResetFrom(1, R::SecondaryLayout).ParagraphIndex(), 1);
  EXPECT_EQ(ResetFrom(1, R::None).ParagraphIndex(), 1);
}

TEST_F(DocumentChangesHandlerTest, TheServerHandlerRestartsAtTheStoryStartOrReportsNothing) {
  SetParagraphs({u"zero", u"one", u"two"});
  TdxBackgroundFormatter formatter(Controller, TdxCommentPadding::GetDefaultCommentPadding(Model));
  TdxServerDocumentChangesHandler handler(formatter);
  TdxDocumentModelDeferredChanges changes(&Model);
  changes.SetChangeParagraphStart(2);
  changes.SetChangeParagraphEnd(2);

  // This call has to come first, because the one after it alters the changes object. With no reset
  // the returned position is invalid and the recorded start is still 2.
  const TdxDocumentModelPosition none = handler.NotifyDocumentChanged(Story, changes, false, R::None);
  EXPECT_FALSE(none.GetIsValid());
  EXPECT_EQ(changes.ChangeStart().ParagraphIndex(), 2);

  const TdxDocumentModelPosition all = handler.NotifyDocumentChanged(Story, changes, false, R::AllPrimaryLayout);
  EXPECT_EQ(all.LogPosition(), 0);
  EXPECT_EQ(all.ParagraphIndex(), 0);
  EXPECT_EQ(all.PieceTable(), &Story);
  // A full reset also writes its start back into the changes: the range grows from 2..2 to 0..2,
  // with the end left alone.
  EXPECT_EQ(changes.ChangeStart().ParagraphIndex(), 0);
  EXPECT_EQ(changes.ChangeEnd().ParagraphIndex(), 2);
}

TEST(DocumentLayoutResetTypeTest, TheServerResetsFromAPositionEvenForSecondaryChanges) {
  struct TCase {
    TdxDocumentModelChangeActions Actions;
    R Expected;
  };
  // A secondary change by itself is raised to a primary reset from a position. When a full primary
  // reset is asked for as well, that one wins, and a redraw or content notice asks for no reset.
  const TCase cases[] = {{{A::ResetSecondaryLayout}, R::PrimaryLayoutFormPosition},
                         {{A::ResetPrimaryLayout}, R::PrimaryLayoutFormPosition},
                         {{A::ResetAllPrimaryLayout, A::ResetSecondaryLayout}, R::AllPrimaryLayout},
                         {{A::Redraw, A::RaiseContentChanged}, R::None}};
  for (const TCase& c : cases)
    EXPECT_EQ(TdxInnerDiveDizuDocumentServer::CalculateDocumentLayoutResetType(c.Actions), c.Expected);
}

// ---- the control's handler on a view ----

namespace {

class ControlDocumentChangesHandlerTest : public velmo::test::TViewTest {
protected:
  ControlDocumentChangesHandlerTest() {
    Control.SetFormatter(&Formatter);
    View->Activate(TdxRect::CreateSize(0, 0, 3000, 3000));
    Formatter.Start();
  }
  ~ControlDocumentChangesHandlerTest() override {
    // Formatting is stopped and the formatter detached here, because the Formatter member is
    // destroyed right after this body, while the view and control in the base class live on.
    View->StopFormatting();
    View->Deactivate();
    Control.SetFormatter(nullptr);
  }

  velmo::test::TTestBackgroundFormatter Formatter{View->FormattingController()};
};

}  // namespace

TEST_F(ControlDocumentChangesHandlerTest, ThePiecesOfTheActiveViewFollowTheChange) {
  // The worker lays out the empty document first, so that the view shows a page whatever the timing,
  // and must not read the story while it is being written.
  for (;;) {
    Formatter.SuspendWorkThread();
    if (Formatter.PrimaryLayoutComplete()) break;
    Formatter.ResumeWorkThread();
    std::this_thread::yield();
  }
  SetParagraphs({u"zero", u"one", u"two"});
  TdxControlDocumentChangesHandler handler(*View);
  ASSERT_EQ(&handler.Formatter(), &Formatter);
  // The address is kept for comparison with the caret that the view has after the change.
  const TdxCaretPosition* caret = &View->CaretPosition();
  TdxDocumentModelDeferredChanges changes(&Model());
  changes.IncludeChangeActions({A::ActivePieceTableChanged});
  // The paragraphs written since the layout: the first one's boxes followed the text typed into it.
  changes.SetChangeParagraphStart(0);
  changes.SetChangeParagraphEnd(2);
  // A start the handler must replace, so that a handler leaving it alone is seen.
  const TdxDocumentModelPosition stale = TdxDocumentModelPosition::FromParagraphStart(&Story(), 2);
  Formatter.UpdateSecondaryPositions(stale, stale);
  const TdxDocumentModelPosition from = handler.NotifyDocumentChanged(Story(), changes, false, R::PrimaryLayoutFormPosition);
  // A new story gets a caret of its own.
  EXPECT_NE(&View->CaretPosition(), caret);
  EXPECT_LE(from.ParagraphIndex(), 1);
  // The secondary layout covers the visible pages, from the first page's start.
  EXPECT_EQ(Formatter.SecondaryLayoutStart().LogPosition(), 0);

  const TdxDocumentModelPosition all = handler.NotifyDocumentChanged(Story(), changes, false, R::AllPrimaryLayout);
  EXPECT_EQ(all.LogPosition(), 0);
  EXPECT_EQ(Formatter.SecondaryLayoutStart().LogPosition(), 0);
  Formatter.ResumeWorkThread();
}
