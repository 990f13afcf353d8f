/*
 * Drives the bullets and numbering dialog against a live document model and checks which tab,
 * gallery entry and buttons it offers and what confirming does to the paragraphs. The fixture
 * selects paragraphs, initialises the form from that selection and shows it without a modal loop,
 * so a test can work the widgets directly and read the result afterwards. Paragraphs, lists and
 * capabilities therefore have to be in place before Open is called. The outcome is read back from
 * the model as number texts, list indices and list counts. The last test goes the other way: the
 * command creates the form, and a timer works it from inside the modal loop.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.BulletsAndNumbering.h"

#include "NumberingTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomizeList.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace velmo::test {
namespace {

using T = TzaDiveDizuNumberingType;
using D = TzaDiveDizuNumberingListDialogForm;

class BulletsAndNumberingTest : public TNumberingTest {
protected:
  // May be called again in one test: the assignment destroys the earlier form, so references
  // obtained from it through Gallery or ItemList must not be used after the call. The selection
  // comes first because the form is initialised from the parameters for it, and pending events are
  // processed so that the form has been shown before a test reads it.
  void Open(int32_t AFirst, int32_t ALast) {
    SelectParagraphs(AFirst, ALast);
    Form = std::make_unique<TzaDiveDizuNumberingListDialogForm>();
    Form->Initialize(Parameters());
    Form->show();
    ProcessEvents();
  }
  TdxNumberingGalleryListBox& Gallery(D::TTab ATab) const { return Form->Gallery(ATab).ListBox(); }
  // Index 0 is the None entry of a tab; real lists start at index 1.
  TdxAbstractNumberingList* ItemList(D::TTab ATab, int32_t AIndex) const { return Form->Gallery(ATab).ItemList(AIndex); }

  // Null until Open runs, so Gallery and ItemList cannot be used earlier. Being a member of the
  // derived fixture, the form is destroyed before the members of the base fixture.
  std::unique_ptr<TzaDiveDizuNumberingListDialogForm> Form;
};

TEST_F(BulletsAndNumberingTest, ADocumentWithoutListsShowsNoneAndTheDefaultListOnEachTab) {
  SetParagraphs(2);
  Open(0, 0);
  EXPECT_EQ(Form->windowTitle(), QStringLiteral("Bullets and Numbering"));
  // Each tab is expected to hold two entries: the None list, which is the same controller object
  // on all three tabs, and the template list of the tab's own type. Both are compared by address,
  // so an equal copy would fail.
  const std::pair<D::TTab, T> tabs[] = {{D::Bulleted, T::Bullet}, {D::Numbered, T::Simple},
                                        {D::OutlineNumbered, T::MultiLevel}};
  for (const auto& [tab, type] : tabs) {
    ASSERT_EQ(Gallery(tab).Count(), 2) << tab;
    EXPECT_EQ(ItemList(tab, 0), Form->GetController().GetNoneList());
    EXPECT_EQ(ItemList(tab, 1), &TemplateList(type));
  }
  EXPECT_EQ(Form->ActiveTab(), D::Bulleted);
  EXPECT_EQ(Gallery(D::Bulleted).SelectedIndex(), 0) << "None, the selection's list";
  EXPECT_FALSE(Form->btnCustomize->isEnabled()) << "None cannot be customised";
  Gallery(D::Bulleted).SetSelectedIndex(1);
  EXPECT_TRUE(Form->btnCustomize->isEnabled());
}

TEST_F(BulletsAndNumberingTest, ADocumentListEqualToTheDefaultIsShownOnceAsTheDocumentsOwn) {
  SetParagraphs(2);
  // The new list looks like the default simple one, so it takes the place of the template instead
  // of adding a third entry. The address comparison below shows that entry 1 is the document's own
  // abstract list.
  const int32_t list = AddList(T::Simple);
  PutInList(0, list, 0);
  Open(0, 0);
  ASSERT_EQ(Gallery(D::Numbered).Count(), 2);
  EXPECT_EQ(ItemList(D::Numbered, 1), &NumberingLists().GetItem(list)->AbstractNumberingList());
  EXPECT_EQ(Form->ActiveTab(), D::Numbered);
  EXPECT_EQ(Gallery(D::Numbered).SelectedIndex(), 1);
}

TEST_F(BulletsAndNumberingTest, WithOnlyBulletsAllowedANumberedSelectionOpensTheBulletedTabWithNothingSelected) {
  SetParagraphs(2);
  PutInList(0, AddList(T::Simple), 0);
  // The kinds are switched off before Open, when the form sets up its tabs. The selected paragraph
  // is in a simple list whose tab is now disabled, so the form falls back to the bulleted tab.
  // That gallery has no entry for the list, hence -1; index 0 would wrongly claim that the
  // paragraph has no list.
  TdxNumberingOptions& numbering = Model().GetDocumentCapabilities()->Numbering();
  numbering.SetSimple(TdxDocumentCapability::Disabled);
  numbering.SetMultiLevel(TdxDocumentCapability::Disabled);
  Open(0, 0);
  EXPECT_EQ(Form->ActiveTab(), D::Bulleted);
  EXPECT_FALSE(Form->lcgTabControl->isTabEnabled(D::Numbered));
  EXPECT_FALSE(Form->lcgTabControl->isTabEnabled(D::OutlineNumbered));
  EXPECT_EQ(Gallery(D::Bulleted).SelectedIndex(), -1);
}

TEST_F(BulletsAndNumberingTest, TwoDifferentListsOpenTheBulletedTabWithNothingSelectedAndTheModesDisabled) {
  SetParagraphs(3);
  const int32_t first = AddList(T::Simple), second = AddList(T::Simple);
  PutInList(0, first, 0);
  PutInList(1, first, 0);
  PutInList(2, second, 0);
  // Paragraph 1 is in the first list and paragraph 2 in the second, so no single entry fits.
  // Paragraph 0, just before the selection, is in the first list too, yet both modes stay
  // disabled.
  Open(1, 2);
  EXPECT_EQ(Form->ActiveTab(), D::Bulleted);
  EXPECT_EQ(Gallery(D::Bulleted).SelectedIndex(), -1);
  Form->SetActiveTab(D::Numbered);
  EXPECT_FALSE(Form->rbRestartNumbering->isEnabled());
  EXPECT_FALSE(Form->rbContinuePreviousList->isEnabled());
}

TEST_F(BulletsAndNumberingTest, TheModesFollowTheListBeforeTheSelection) {
  SetParagraphs(3);
  const int32_t list = AddList(T::Simple);
  // All three paragraphs share one list, so the paragraph before the selected one is in it as well
  // and continuing is the checked mode. On the bulleted tab restarting is not offered.
  for (int32_t i = 0; i < 3; ++i) PutInList(i, list, 0);
  Open(2, 2);
  EXPECT_TRUE(Form->rbContinuePreviousList->isChecked());
  EXPECT_TRUE(Form->rbRestartNumbering->isEnabled());
  Form->SetActiveTab(D::Bulleted);
  EXPECT_FALSE(Form->rbRestartNumbering->isEnabled());
}

TEST_F(BulletsAndNumberingTest, SwitchingTabsKeepsThePositionClipped) {
  SetParagraphs(2);
  PutInList(0, AddList(T::Bullet), 0);
  // A second bullet list unlike the default one makes the bulleted gallery three long.
  const int32_t other = AddList(T::Bullet);
  // Without the changed format this list would look like the default and would not add an entry of
  // its own. With it the gallery holds None, the default-looking list and the dashed one.
  InListModelUpdate(Model(), [&] {
    NumberingLists().GetItem(other)->AbstractNumberingList().GetLevels().GetItem(0).GetListLevelProperties()
        .SetDisplayFormatString(u"-");
  });
  Open(1, 1);
  ASSERT_EQ(Gallery(D::Bulleted).Count(), 3);
  Gallery(D::Bulleted).SetSelectedIndex(2);
  // Position 2 is carried over from the bulleted tab, but this gallery has only entries 0 and 1,
  // so it becomes 1. Position 0 fits on the next tab and stays; it is None there, which leaves
  // customising disabled.
  Form->SetActiveTab(D::Numbered);
  EXPECT_EQ(Gallery(D::Numbered).SelectedIndex(), 1) << "clipped to the last item";
  Gallery(D::Numbered).SetSelectedIndex(0);
  Form->SetActiveTab(D::OutlineNumbered);
  EXPECT_EQ(Gallery(D::OutlineNumbered).SelectedIndex(), 0);
  EXPECT_FALSE(Form->btnCustomize->isEnabled());
}

TEST_F(BulletsAndNumberingTest, OkWithoutASelectionChangesNothing) {
  SetParagraphs(3);
  const int32_t first = AddList(T::Simple), second = AddList(T::Simple);
  PutInList(0, first, 0);
  PutInList(1, second, 0);
  Open(0, 1);
  const std::vector<int32_t> before = ListsOfParagraphs();
  // The list count is kept besides the paragraphs' indices, so that a list created but given to no
  // paragraph would be noticed too.
  const int32_t lists = NumberingLists().Count();
  Form->btnOk->click();
  EXPECT_EQ(Form->result(), QDialog::Rejected);
  EXPECT_EQ(ListsOfParagraphs(), before);
  EXPECT_EQ(NumberingLists().Count(), lists);
}

TEST_F(BulletsAndNumberingTest, OkAndADoubleClickApplyTheSelectedEntry) {
  SetParagraphs(2);
  Open(0, 1);
  Form->SetActiveTab(D::Numbered);
  Gallery(D::Numbered).SetSelectedIndex(1);
  Form->btnOk->click();
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(ParagraphAt(0).GetNumberingListText(), u"1.");
  EXPECT_EQ(ParagraphAt(1).GetNumberingListText(), u"2.");

  Open(0, 1);
  EXPECT_EQ(Form->ActiveTab(), D::Numbered);
  Form->SetActiveTab(D::Bulleted);
  TdxNumberingGalleryListBox& bulleted = Gallery(D::Bulleted);
  // Centre of the first cell, which holds None; one column width further right is the centre of
  // entry 1 in the same row.
  const QPoint none(bulleted.ColumnWidth() / 2, bulleted.ItemHeight() / 2);
  QTest::mouseClick(&bulleted, Qt::LeftButton, Qt::NoModifier, none + QPoint(bulleted.ColumnWidth(), 0));
  EXPECT_EQ(bulleted.SelectedIndex(), 1);
  QTest::mouseClick(&bulleted, Qt::LeftButton, Qt::NoModifier, none);
  EXPECT_EQ(bulleted.SelectedIndex(), 0);
  // Entry 1 is selected again first, so that ending on index 0 shows the double click itself picks
  // the entry under the mouse before it accepts the dialog.
  Gallery(D::Bulleted).SetSelectedIndex(1);
  QTest::mouseDClick(&bulleted, Qt::LeftButton, Qt::NoModifier, none);
  EXPECT_EQ(bulleted.SelectedIndex(), 0);
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{-1, -1})) << "None takes them out";
}

TEST_F(BulletsAndNumberingTest, ConfirmingACustomizeDialogAppliesTheCustomisedCopyAndClosesTheDialog) {
  SetParagraphs(2);
  Open(0, 1);
  Form->SetActiveTab(D::Numbered);
  Gallery(D::Numbered).SetSelectedIndex(1);
  // Stands in for running the customise dialog modally: it gets the prepared form, works its
  // controls and returns the dialog result. The cast to a reference throws if the numbered tab
  // opens another kind of form.
  Form->ExecuteCustomizeForm = [](TzaDiveDizuCustomNumberingListForm& ACustomize) {
    auto& numbered = dynamic_cast<TzaDiveDizuCustomSimpleNumberingListForm&>(ACustomize);
    numbered.edStart->SetText(QStringLiteral("4"));
    numbered.btnOk->click();
    return numbered.result();
  };
  Form->btnCustomizeClick();
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_EQ(ParagraphAt(0).GetNumberingListText(), u"4.");
  EXPECT_EQ(ParagraphAt(1).GetNumberingListText(), u"5.");
  // The paragraphs count from 4, while the template still starts at 1: the edit went into a copy,
  // so later uses of the default list are not affected.
  TdxAbstractNumberingList& templateList = TemplateList(T::Simple);
  EXPECT_EQ(templateList.GetLevels().GetItem(0).GetListLevelProperties().GetStart(), 1);
}

TEST_F(BulletsAndNumberingTest, CancellingACustomizeDialogChangesNothingAndKeepsTheDialog) {
  SetParagraphs(2);
  Open(0, 1);
  Gallery(D::Bulleted).SetSelectedIndex(1);
  Form->ExecuteCustomizeForm = [](TzaDiveDizuCustomNumberingListForm& ACustomize) {
    ACustomize.btnCancel->click();
    return ACustomize.result();
  };
  Form->btnCustomizeClick();
  EXPECT_TRUE(Form->isVisible());
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{-1, -1}));
}

// Four paragraphs of tab, line break, tab: the working level on each for a simple list,
// levels 1, 2, 3 and 1 again for a multilevel one; the user's lists stay as they were.
TEST_F(BulletsAndNumberingTest, PreviewsNumberFourParagraphsWithACopyOfTheirList) {
  SetParagraphs(1);
  Open(0, 0);
  const std::pair<D::TTab, std::vector<int32_t>> cases[] = {{D::Numbered, {0, 0, 0, 0}},
                                                           {D::OutlineNumbered, {0, 1, 2, 0}}};
  for (const auto& [tab, levels] : cases) {
    TdxSimpleDiveDizuControl& preview = Form->Gallery(tab).ItemControl(1);
    // The control reports the list it previews, while its paragraphs live in a document model of
    // its own. The user's model must still have no abstract list at the end.
    EXPECT_EQ(preview.GetAbstractList(), ItemList(tab, 1));
    TdxPieceTable& story = *preview.GetDocumentModel()->GetPieceTable();
    ASSERT_EQ(story.GetParagraphCount(), 4) << tab;
    for (int32_t i = 0; i < 4; ++i) {
      const auto& paragraph = static_cast<const TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
      EXPECT_TRUE(paragraph.IsInList()) << tab << ' ' << i;
      EXPECT_EQ(paragraph.GetListLevelIndex(), levels[i]) << tab << ' ' << i;
      EXPECT_EQ(story.GetRunText(paragraph.GetFirstRunIndex()), u"\t\u000B\t") << tab << ' ' << i;
    }
    EXPECT_NE(preview.GetDocumentModel(), &Model());
  }
  EXPECT_EQ(NumberingListsOf(Model()).GetAbstractNumberingLists().Count(), 0);
  TdxSimpleDiveDizuControl& none = Form->Gallery(D::Bulleted).ItemControl(0);
  EXPECT_EQ(none.InnerControl()->GetText(), u"None");
}

TEST_F(BulletsAndNumberingTest, TheCommandOpensTheDialogWhenNoHandlerTakesTheEvent) {
  RegisterNumberingListDialogForm();
  SetParagraphs(2);
  SelectParagraphs(0, 1);
  bool shown = false;
  // Set up before Execute, which does not return while the modal dialog is open. The zero timer
  // fires inside that nested event loop, finds the dialog there and closes it with OK.
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<TzaDiveDizuNumberingListDialogForm*>(QApplication::activeModalWidget());
    if (!dialog) return;
    shown = true;
    dialog->SetActiveTab(D::Bulleted);
    dialog->Gallery(D::Bulleted).ListBox().SetSelectedIndex(1);
    dialog->btnOk->click();
  });
  TdxShowNumberingListFormCommand(Control).Execute();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(ParagraphAt(0).IsInList());
  EXPECT_TRUE(ParagraphAt(1).IsInList());
}

}  // namespace
}  // namespace velmo::test
