/*
 * Checks the table of contents dialog at three depths: the builder of its preview document, the
 * form with its controls, and the command that opens it. The form reads its levels and switches
 * from the code of an existing field, rebuilds the preview when a control changes, and on OK
 * writes the code back and updates the field. Tests compare the field code as text before and
 * after, and count undo steps. The command tests swap the registered form for a probe or drive the
 * real dialog from a timer.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.TableOfContentsForm.h"

#include "dialogs/ui/TocFieldTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace velmo::test {
namespace {

// TearDown registers the default form again because one test puts a probe in its place, and the
// registry outlives the test.
class TableOfContentsDialogTest : public TTocFieldTest {
protected:
  // The default form again.
  void TearDown() override { RegisterTableOfContentsForm(); }
  std::unique_ptr<TzaDiveDizuTableOfContentsForm> OpenForm() {
    auto form = std::make_unique<TzaDiveDizuTableOfContentsForm>(Control);
    // The form gets the address of the live field, so a test must have made the field before it
    // opens the form.
    form->Initialize(TdxTOCFormControllerParameters(Control, &Field()));
    form->show();
    ProcessEvents();
    return form;
  }
  static TdxString ParagraphText(TdxPieceTable& AStory, int32_t AIndex) {
    // The text runs from the paragraph's start to its end position, and the paragraph mark is not
    // part of it. Tabs are kept, which lets the tests count them.
    const TdxSimpleParagraph& paragraph = *AStory.GetParagraphs()->GetItem(AIndex);
    return AStory.GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&AStory, AIndex),
                               TdxPositionConverter::ToDocumentModelPosition(&AStory, paragraph.GetEndLogPosition()));
  }
};

// Three levels, page numbers right-aligned: the dotted right tab stop lies 50 pixels
// inside the preview's width, each entry 20 pixels further in than its style.
TEST_F(TableOfContentsDialogTest, ThePreviewListsOneHeadingPerLevelWithOddPageNumbersAtADottedRightTab) {
  TdxDocumentModel& model = Model();
  Control->CreateNewDocument();
  // The values are the number of levels, page numbers shown, page numbers right-aligned, and the
  // preview's width in pixels.
  BuildTableOfContentsPreview(model, {3, true, true, 400});
  TdxPieceTable& story = *model.GetPieceTable();
  ASSERT_EQ(story.GetParagraphCount(), 3);
  // A width of 400 less the 50 pixels kept free gives 350, converted because tab positions are
  // stored in model units.
  const int32_t tab = model.UnitConverter().PixelsToModelUnits(350);
  for (int32_t i = 0; i < 3; ++i) {
    // For i = 2 this gives "Heading3", two tabs and 5: the numbers run 1, 3, 5.
    EXPECT_EQ(ParagraphText(story, i), Format(u"Heading%d\t\t%d", {i + 1, 2 * i + 1}));
    auto& paragraph = static_cast<TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
    EXPECT_EQ(paragraph.GetParagraphStyle()->StyleName(), Format(u"TOC %d", {i + 1}));
    // These are the paragraph's own tabs without those of its style, so exactly one is expected.
    const std::unique_ptr<TdxTabFormattingInfo> tabs = paragraph.GetOwnTabs();
    ASSERT_EQ(tabs->GetCount(), 1);
    EXPECT_EQ(tabs->GetItem(0).Position(), tab);
    EXPECT_EQ(tabs->GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Right);
    EXPECT_EQ(tabs->GetItem(0).Leader(), TzaDiveDizuTabLeaderType::Dots);
    // The indent is compared with the style's and not with a fixed number, so a changed style
    // indent does not break the test; the extra 20 pixels must come on top for every level.
    EXPECT_EQ(paragraph.GetLeftIndent(),
              paragraph.GetParagraphStyle()->ParagraphProperties().GetLeftIndent() +
                  model.UnitConverter().PixelsToModelUnits(20));
  }
}

TEST_F(TableOfContentsDialogTest, ThePreviewWithoutRightAlignmentHasOneTabAndNoStop) {
  Control->CreateNewDocument();
  BuildTableOfContentsPreview(Model(), {2, true, false, 400});
  EXPECT_EQ(ParagraphText(MainStory(), 1), u"Heading2\t3");
  // Without right alignment the single tab falls on whatever stops are in force, so the paragraph
  // must not set one itself.
  EXPECT_EQ(static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(1)).GetOwnTabs()->GetCount(), 0);
  Control->CreateNewDocument();
  // Hiding the page numbers wins over right alignment: the number and the second tab go, and one
  // tab stays.
  BuildTableOfContentsPreview(Model(), {1, false, true, 400});
  EXPECT_EQ(ParagraphText(MainStory(), 0), u"Heading1\t");
}

TEST_F(TableOfContentsDialogTest, TheFormReadsTheFieldAndItsPreviewFollowsTheControls) {
  MakeField(u"TOC \\o \"1-3\" \\h \\z \\u");
  const auto form = OpenForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Table of Contents"));
  EXPECT_EQ(form->cbShowPageNumbers->text(), QStringLiteral("Show page numbers"));
  EXPECT_EQ(form->cbRightAlignPageNumbers->text(), QStringLiteral("Right Align Page Numbers"));
  EXPECT_EQ(form->cbUseHyperlinks->text(), QStringLiteral("Use hyperlinks instead of page numbers"));
  EXPECT_TRUE(form->cbShowPageNumbers->isChecked());
  EXPECT_TRUE(form->cbRightAlignPageNumbers->isChecked());
  EXPECT_TRUE(form->cbUseHyperlinks->isChecked());
  EXPECT_EQ(form->seShowLevels->value(), 3);
  EXPECT_EQ(form->seShowLevels->minimum(), 1);
  EXPECT_EQ(form->seShowLevels->maximum(), 9);
  TdxPieceTable& preview = *form->PrintPreview->GetDocumentModel()->GetPieceTable();
  EXPECT_EQ(preview.GetParagraphCount(), 3);
  EXPECT_TRUE(form->PrintPreview->GetReadOnly());
  EXPECT_EQ(ParagraphText(preview, 2), u"Heading3\t\t5");
  TdxSimpleDiveDizuControl& control = *form->PrintPreview;
  EXPECT_FALSE(control.GetWantTabs());
  EXPECT_FALSE(control.GetShowCaretInReadOnly());
  EXPECT_FALSE(control.GetEnableSelection());
  EXPECT_EQ(control.GetOptions()->VerticalScrollbar()->Visibility(), TzaDiveDizuScrollbarVisibility::Auto);
  const TzaDiveDizuBehaviorOptions& behavior = *control.GetOptions()->GetBehavior();
  EXPECT_EQ(behavior.Drag(), TdxDocumentCapability::Disabled);
  EXPECT_EQ(behavior.Drop(), TdxDocumentCapability::Disabled);
  EXPECT_EQ(behavior.ShowPopupMenu(), TdxDocumentCapability::Disabled);
  form->seShowLevels->setValue(5);
  // The piece table is fetched again through the control, so the check does not depend on a
  // reference taken before the preview was rebuilt.
  EXPECT_EQ(form->PrintPreview->GetDocumentModel()->GetPieceTable()->GetParagraphCount(), 5);
  // The box starts checked, so the click hides the numbers. Right alignment then has nothing to
  // act on and is disabled, and the entry ends after its tab.
  form->cbShowPageNumbers->click();
  EXPECT_FALSE(form->cbRightAlignPageNumbers->isEnabled());
  EXPECT_EQ(ParagraphText(*form->PrintPreview->GetDocumentModel()->GetPieceTable(), 0), u"Heading1\t");
}

TEST_F(TableOfContentsDialogTest, OkWritesTheLevelsAsOneUndoStepAndUpdatesTheField) {
  MakeField(u"TOC \\o \"1-3\" \\h \\z \\u");
  // Counted after the field is made, so that its creation is not mistaken for the dialog's step.
  const int32_t steps = Model().History()->GetCount();
  const auto form = OpenForm();
  form->seShowLevels->setValue(4);
  QTest::mouseClick(form->btnOk, Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  // The level range is rewritten without quotes while the other switches keep their text and
  // order. The single Undo below must bring back the quotes too.
  EXPECT_EQ(CodeText(), u"TOC \\o 1-4 \\h \\z \\u");
  // A result longer than zero shows that OK also updated the field and did not just change its
  // code.
  EXPECT_GT(Field().GetResultLength(MainStory()), 0);
  EXPECT_EQ(Model().History()->GetCount(), steps + 1);
  Model().History()->Undo();
  EXPECT_EQ(CodeText(), u"TOC \\o \"1-3\" \\h \\z \\u");
}

TEST_F(TableOfContentsDialogTest, CancelLeavesTheField) {
  MakeField(u"TOC \\o \"1-3\" \\h");
  const auto form = OpenForm();
  // The click alters the form's state, yet the \h switch has to survive because Cancel must not
  // write to the field.
  form->cbUseHyperlinks->click();
  QTest::mouseClick(form->btnCancel, Qt::LeftButton);
  EXPECT_EQ(CodeText(), u"TOC \\o \"1-3\" \\h");
}

// ---- the showing command ----

// Records the field the control hands over.
class TTocFormProbe : public IdxDiveDizuDialogForm {
public:
  // The reference is bound to a pointer in the test, so the field can still be read after the
  // command has destroyed the probe. That pointer has to outlive the probe.
  explicit TTocFormProbe(TdxField*& AShown) : FShown(AShown) {}
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    // The address is kept, not a copy, so the parameters must live as long as the probe is asked
    // for them. The cast is unchecked and holds only while the probe is registered for the table
    // of contents dialog.
    FParameters = &static_cast<const TdxTOCFormControllerParameters&>(AParameters);
    FShown = FParameters->Values;
  }
  // Answers at once without a window, so Execute returns without a timer having to close anything.
  TModalResult ShowModal() override { return TModalResult::mrOk; }
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FParameters; }

private:
  TdxField*& FShown;
  const TdxTOCFormControllerParameters* FParameters = nullptr;
};

TEST_F(TableOfContentsDialogTest, TheCommandIsEnabledAndVisibleOnlyInATocFieldAndHandsItToTheDialog) {
  TdxField& field = MakeField(u"TOC \\h");
  // Two positions past the start of the code's first run, which puts the caret inside the field
  // code.
  const int32_t inField = MainStory().GetRunLogPosition(field.Code().Start()) + 2;
  struct TCase {
    int32_t Caret;
    bool ReadOnly;
    bool Enabled;
    bool Visible;
  };
  // In the field the command is enabled and visible, outside it is neither, and in a read-only
  // control it stays visible but disabled.
  for (const TCase test : {TCase{inField, false, true, true}, TCase{1, false, false, false},
                           TCase{inField, true, false, true}}) {
    Control->SetReadOnly(test.ReadOnly);
    Select(test.Caret, test.Caret);
    TdxShowTOCFormCommand command(Control);
    const TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    EXPECT_EQ(state->GetEnabled(), test.Enabled) << test.Caret;
    EXPECT_EQ(state->GetVisible(), test.Visible) << test.Caret;
  }
  // The last case left the control read-only, which would keep the command disabled and the probe
  // unused.
  Control->SetReadOnly(false);
  TdxField* shown = nullptr;
  TdxDiveDizuDialogForms::Instance().Register(TdxDiveDizuDialog::TableOfContents, [&shown](QWidget*) {
    return std::make_unique<TTocFormProbe>(shown);
  });
  Select(inField, inField);
  TdxShowTOCFormCommand(Control).Execute();
  // The addresses are compared: the dialog must receive the document's own field, as edits to a
  // copy would not reach the document.
  EXPECT_EQ(shown, &field);
}

TEST_F(TableOfContentsDialogTest, TheCommandOpensTheDefaultDialogThatRewritesTheField) {
  TdxField& field = MakeField(u"TOC \\o \"1-3\" \\h");
  const int32_t inField = MainStory().GetRunLogPosition(field.Code().Start()) + 2;
  Select(inField, inField);
  // Set before Execute, which blocks in the modal dialog; the lambda runs in that dialog's event
  // loop and closes it with OK.
  QTimer::singleShot(0, [] {
    auto* form = dynamic_cast<TzaDiveDizuTableOfContentsForm*>(QApplication::activeModalWidget());
    if (!form) return;
    form->seShowLevels->setValue(9);
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
  });
  TdxShowTOCFormCommand(Control).Execute();
  EXPECT_EQ(CodeText(), u"TOC \\o 1-9 \\h");
}

}  // namespace
}  // namespace velmo::test
