/*
 * Drives the list form helper and its controllers through a scripted form and checks what reaches
 * the document model. A typical test gives paragraphs their lists and levels, calls Open() to
 * select some and build controller, form and helper, then lets the helper apply a list or run the
 * Customize step. Results are read back from the paragraphs as list index, level and number text.
 * Open() makes a new form each time, so script values such as ChosenStart or Selected must be set
 * after it. The last two tests leave the form out and run level-editing controllers on private
 * copies of a template list.
 */
#include "dialogs/zaDiveDizu.Dialogs.NumberingListForm.h"

#include "NumberingTestSupport.h"
#include "commands/zaDiveDizu.Commands.Numbering.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace velmo::test {
namespace {

using S = TdxNumberingListApplyScope;
using T = TzaDiveDizuNumberingType;

// The Bullets and Numbering form as the helper sees it: a tab, the two radio items,
// the gallery's selection and a scripted Customize dialog.
class TFakeNumberingListForm : public IzaDiveDizuNumberingListForm {
public:
  // Only a pointer is kept, so the controller has to outlive the form.
  explicit TFakeNumberingListForm(TdxNumberingListFormController& AController) : FController(&AController) {}

  TdxAbstractNumberingList* GetActiveGallerySelectedList() override { return Selected; }
  TdxNumberingListFormController& GetController() override { return *FController; }
  // One flag backs both radio items, so exactly one of them is on and setting either one turns the
  // other.
  bool GetContinuePreviousList() override { return !Restart; }
  bool GetRestartNumbering() override { return Restart; }
  void SetContinuePreviousList(bool AValue) override { Restart = !AValue; }
  void SetRestartNumbering(bool AValue) override { Restart = AValue; }
  // Behaves like a dialog closed with OK. It records the start it was offered, then writes
  // ChosenStart into the level the controller works on, or writes the offered start back when no
  // choice was scripted. With ChosenStart empty the helper therefore sees an unchanged start.
  bool ExecuteNumberingListFormCore(const TdxListLevelCollection& ALevels, int32_t AStart, bool) override {
    OfferedStart = AStart;
    TdxAbstractListLevel& level = ALevels.GetItem(FController->LevelIndex());
    // The update is opened on the model the level itself names, so the write works whichever model
    // the list belongs to.
    InListModelUpdate(*level.GetDocumentModel(), [&] { level.GetListLevelProperties().SetStart(ChosenStart.value_or(AStart)); });
    return true;
  }
  bool IsBulletedTabSelected() override { return Tab == 0; }
  bool IsNumberedTabSelected() override { return Tab == 1; }
  bool IsOutlineNumberedTabSelected() override { return Tab == 2; }

  TdxAbstractNumberingList* Selected = nullptr;
  int32_t Tab = 1;
  bool Restart = false;
  // Empty until the Customize step has run, so comparing it with a number also fails when the
  // dialog was never reached.
  std::optional<int32_t> OfferedStart;
  std::optional<int32_t> ChosenStart;

private:
  TdxNumberingListFormController* FController;
};

class NumberingListFormTest : public TNumberingTest {
protected:
  // A controller and a helper on the paragraphs AFirst to ALast, selected.
  void Open(int32_t AFirst, int32_t ALast) {
    // The selection comes first, so that the controller is built from parameters taken with the
    // new selection in place.
    SelectParagraphs(AFirst, ALast);
    Controller = std::make_unique<TdxNumberingListFormController>(Parameters());
    Form = std::make_unique<TFakeNumberingListForm>(*Controller);
    Helper = std::make_unique<TdxNumberingListFormHelper>(*Form);
  }

  // Form points to Controller and Helper is built on Form. Members are destroyed in reverse order,
  // so this order of declaration lets each go before what it relies on.
  std::unique_ptr<TdxNumberingListFormController> Controller;
  std::unique_ptr<TFakeNumberingListForm> Form;
  std::unique_ptr<TdxNumberingListFormHelper> Helper;
};

TEST_F(NumberingListFormTest, NoneTakesTheParagraphsOutOfTheirListsWhateverTheScope) {
  for (S scope : {S::RestartNumbering, S::ModifyCurrentList, S::ContinuePreviousList, S::ToSelectedText}) {
    SetParagraphs(3);
    const int32_t list = AddList(T::Simple);
    for (int32_t i = 0; i < 3; ++i) PutInList(i, list, 0);
    Open(0, 1);
    Helper->ApplyChanges(Controller->GetNoneList(), scope, list, T::Simple);
    // An index of -1 means no list. Paragraph 2 lies outside the selection and must stay in the
    // list under every scope.
    EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{-1, -1, list})) << static_cast<int>(scope);
  }
}

// The two lists alternate, so each also has a paragraph outside the selection. A change that
// spread from the selected text to a whole list would show in paragraph 0 or 3. The restart flag
// is tried both ways and must make no difference.
TEST_F(NumberingListFormTest, TwoDifferentListsGetTheChosenListOnTheSelectedTextOnlyAndStartOne) {
  SetParagraphs(4);
  const int32_t first = AddList(T::Simple), second = AddList(T::Simple);
  PutInList(0, first, 0);
  PutInList(1, second, 0);
  PutInList(2, first, 0);
  PutInList(3, second, 0);
  for (bool restart : {true, false}) {
    Open(1, 2);
    Form->Restart = restart;
    Form->Selected = &TemplateList(T::Simple);
    Helper->ApplyChangesWithoutCustomization();
    const std::vector<int32_t> lists = ListsOfParagraphs();
    EXPECT_EQ(lists[0], first);
    EXPECT_EQ(lists[1], lists[2]);
    EXPECT_NE(lists[1], first);
    EXPECT_NE(lists[1], second);
    EXPECT_EQ(lists[3], second);
    // Undone, so that the second pass starts from the two lists again.
    Undo();
  }
  Open(1, 2);
  TdxAbstractNumberingList& copy = PrivateCopy(TemplateList(T::Simple));
  Helper->ShowNumberingListFormCore(copy, false);
  EXPECT_EQ(Form->OfferedStart, 1);
}

// Paragraph 0 has no list, so nothing precedes the selection that could be continued. The count of
// lists is compared too, because a list added but given to no paragraph would not show in the
// paragraphs.
TEST_F(NumberingListFormTest, ContinuingWithoutAListParagraphBeforeTheSelectionChangesNothing) {
  SetParagraphs(3);
  const int32_t list = AddList(T::Simple);
  PutInList(1, list, 0);
  PutInList(2, list, 0);
  Open(1, 1);
  const int32_t listCount = NumberingLists().Count();
  Helper->ApplyChanges(&TemplateList(T::Simple), S::ContinuePreviousList, -1, T::Simple);
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{-1, list, list}));
  EXPECT_EQ(NumberingLists().Count(), listCount);
}

// The selection is paragraph 2, at level 0. In a simple list only paragraphs 2 and 4, at that same
// level, move to the new list and paragraph 3 at level 1 stays behind. In a multilevel list
// paragraphs 2, 3 and 4 move together. Levels are kept in both cases.
TEST_F(NumberingListFormTest, RestartMovesTheCurrentListsParagraphsFromTheSelectionToTheStorysEnd) {
  struct TCase {
    T Type;
    std::vector<bool> Moved;  // paragraphs 0 to 4, levels 0, 1, 0, 1, 0
  };
  for (const TCase& c : {TCase{T::Simple, {false, false, true, false, true}},
                         TCase{T::MultiLevel, {false, false, true, true, true}}}) {
    SetParagraphs(5);
    const int32_t list = AddList(c.Type);
    for (int32_t i = 0; i < 5; ++i) PutInList(i, list, i % 2);
    Open(2, 2);
    Helper->ApplyChanges(&TemplateList(c.Type), S::RestartNumbering, -1, c.Type);
    // The restart appends its list, so the new one is last. The assertion below stops the test if
    // none was added, as this index would then be the old list's.
    const int32_t newList = NumberingLists().Count() - 1;
    ASSERT_NE(newList, list);
    for (int32_t i = 0; i < 5; ++i) {
      EXPECT_EQ(ParagraphAt(i).GetNumberingListIndex(), c.Moved[i] ? newList : list) << i;
      EXPECT_EQ(ParagraphAt(i).GetListLevelIndex(), i % 2) << i;
    }
  }
}

// Paragraphs may only refer to lists of their own model, so the applied list must belong to
// Model() while being equal to the template's. The template's list count and bullet text are noted
// beforehand to show that applying wrote nothing back.
TEST_F(NumberingListFormTest, ATemplateListIsCopiedIntoTheDocumentAndStaysUnchanged) {
  SetParagraphs(2);
  TdxAbstractNumberingList& templateList = TemplateList(T::Bullet);
  const int32_t templateListCount = NumberingListsOf(Template()).GetAbstractNumberingLists().Count();
  const TdxString bullet = templateList.GetLevels().GetItem(0).GetListLevelProperties().GetDisplayFormatString();
  Open(0, 1);
  Helper->ApplyChanges(&templateList);
  const TdxAbstractNumberingList* applied = ParagraphAt(0).GetAbstractNumberingList();
  ASSERT_NE(applied, nullptr);
  EXPECT_EQ(applied->DocumentModel(), &Model());
  EXPECT_TRUE(applied->IsEqual(templateList));
  EXPECT_EQ(ParagraphAt(1).GetNumberingListIndex(), ParagraphAt(0).GetNumberingListIndex());
  EXPECT_EQ(NumberingListsOf(Template()).GetAbstractNumberingLists().Count(), templateListCount);
  EXPECT_EQ(templateList.GetLevels().GetItem(0).GetListLevelProperties().GetDisplayFormatString(), bullet);
}

TEST_F(NumberingListFormTest, EachApplicationIsOneUndoStep) {
  SetParagraphs(3);
  const int32_t list = AddList(T::Simple);
  for (int32_t i = 0; i < 3; ++i) PutInList(i, list, 0);
  Open(1, 1);
  Helper->ApplyChanges(&TemplateList(T::Simple), S::RestartNumbering, -1, T::Simple);
  // Makes sure the restart did change something; otherwise the check after Undo() would hold
  // without any undo.
  ASSERT_NE(ListsOfParagraphs(), (std::vector<int32_t>{list, list, list}));
  Undo();
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{list, list, list}));
}

TEST_F(NumberingListFormTest, ModifyingTheCurrentListKeepsItsParagraphsAndTakesTheLevels) {
  SetParagraphs(2);
  const int32_t list = AddList(T::Simple);
  PutInList(0, list, 0);
  PutInList(1, list, 0);
  Open(0, 1);
  TdxAbstractNumberingList& copy = PrivateCopy(TemplateList(T::Simple));
  InListModelUpdate(*copy.DocumentModel(), [&] {
    // The placeholder takes the number of level 0, so the second paragraph reads "(2)". The edit
    // is made on a private copy, which leaves the template list as it was for other tests.
    copy.GetLevels().GetItem(0).GetListLevelProperties().SetDisplayFormatString(u"(%0:s)");
  });
  Helper->ApplyChanges(&copy, S::ModifyCurrentList, -1, T::Simple);
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{list, list}));
  EXPECT_EQ(ParagraphAt(1).GetNumberingListText(), u"(2)");
}

// The start the Customize dialog offers and the scope its OK gives.
TEST_F(NumberingListFormTest, CustomizingOffersTheNextNumberAndAnUnchangedStartKeepsTheList) {
  SetParagraphs(4);
  const int32_t list = AddList(T::Simple);
  for (int32_t i = 0; i < 4; ++i) PutInList(i, list, 0);
  Open(2, 2);
  // Paragraphs 0 and 1 count 1 and 2, so the selected paragraph 2 is offered 3. The form hands 3
  // back, which counts as unchanged: no list is split off and 3 is not stored as the list's start,
  // or paragraph 0 would read "3.".
  Helper->ShowNumberingListFormCore(PrivateCopy(TemplateList(T::Simple)), false);
  EXPECT_EQ(Form->OfferedStart, 3);
  EXPECT_EQ(ListsOfParagraphs(), (std::vector<int32_t>{list, list, list, list}));
  EXPECT_EQ(ParagraphAt(0).GetNumberingListText(), u"1.") << "the list keeps its start";
  EXPECT_EQ(ParagraphAt(2).GetNumberingListText(), u"3.");

  Open(2, 2);
  // A start other than the offered 3 turns the change into a restart: paragraphs 2 and 3 get a new
  // list that begins at 7, while paragraph 1 keeps the old one.
  Form->ChosenStart = 7;
  Helper->ShowNumberingListFormCore(PrivateCopy(TemplateList(T::Simple)), false);
  const std::vector<int32_t> lists = ListsOfParagraphs();
  EXPECT_EQ(lists[1], list);
  EXPECT_NE(lists[2], list);
  EXPECT_EQ(lists[3], lists[2]);
  EXPECT_EQ(ParagraphAt(2).GetNumberingListText(), u"7.");
}

// The first selected paragraph sits at level 3 of a list whose level 3 shows no number;
// the counters of the first numbered paragraph reach level 0 only.
TEST_F(NumberingListFormTest, AWorkingLevelBeyondTheCountersOffersOne) {
  SetParagraphs(3);
  const int32_t list = AddList(T::Simple);
  TdxAbstractNumberingList& abstract = NumberingLists().GetItem(list)->AbstractNumberingList();
  InListModelUpdate(Model(), [&] {
    abstract.GetLevels().GetItem(3).GetListLevelProperties().SetFormat(TzaDiveDizuNumberingFormat::None);
  });
  PutInList(0, list, 0);
  PutInList(1, list, 3);
  PutInList(2, list, 0);
  Open(1, 2);
  // The case depends on the controller taking its level from the first selected paragraph,
  // although that one shows no number.
  ASSERT_EQ(Controller->LevelIndex(), 3);
  Helper->ShowNumberingListFormCore(PrivateCopy(TemplateList(T::Simple)), false);
  // Paragraph 2 is the second one at level 0, so a start taken from that level would be 2. Level 3
  // has no counter to read, and the offer falls back to 1.
  EXPECT_EQ(Form->OfferedStart, 1);
}

TEST_F(NumberingListFormTest, InsertionModeFollowsTheChosenAndTheSelectedListTypes) {
  using M = TdxInsertListMode;
  struct TCase {
    std::optional<T> Selected;  // none: no list
    T Chosen;
    M Mode;
  };
  // The result is not symmetric. A bullet over a simple list keeps the level, but a simple list
  // over a bullet changes it. Indents decide the level only where a multilevel list is chosen for
  // text without a list.
  const TCase cases[] = {
      {std::nullopt, T::MultiLevel, M::CalculateLevelIndexByIndent},
      {std::nullopt, T::Simple, M::ChangeLevelIndex},
      {std::nullopt, T::Bullet, M::ChangeLevelIndex},
      {T::Simple, T::Simple, M::KeepLevelIndex},
      {T::Simple, T::Bullet, M::KeepLevelIndex},
      {T::Bullet, T::Simple, M::ChangeLevelIndex},
      {T::MultiLevel, T::Simple, M::ChangeLevelIndex},
      {T::Simple, T::MultiLevel, M::KeepLevelIndex},
  };
  for (const TCase& c : cases) {
    SetParagraphs(1);
    if (c.Selected) PutInList(0, AddList(*c.Selected), 0);
    Open(0, 0);
    // The chosen list has to be set before the mode is asked for, as the mode depends on it as
    // well as on the selection.
    Controller->SetNewAbstractList(&TemplateList(c.Chosen));
    EXPECT_EQ(Controller->CalculateListInsertionMode(), c.Mode)
        << static_cast<int>(c.Chosen) << " over " << (c.Selected ? static_cast<int>(*c.Selected) : -1);
  }
}

// ---- the level-editing controllers ----

TEST_F(NumberingListFormTest, IndentsFromAlignedAtAndIndentAt) {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  struct TCase {
    int32_t AlignedAt, IndentAt;
    F Type;
    int32_t FirstLine;
  };
  const int32_t cm = 567;  // twips, rounded
  // The sign of AlignedAt minus IndentAt picks the type, and the first line indent is the distance
  // without its sign. Integer division makes cm / 2 equal 283, so the distance is 284 for both
  // Indented and Hanging, not 283.
  for (const TCase& c : {TCase{cm, cm / 2, F::Indented, cm - cm / 2}, TCase{cm, cm, F::None, 0},
                         TCase{cm / 2, cm, F::Hanging, cm - cm / 2}}) {
    TdxAbstractNumberingList& copy = PrivateCopy(TemplateList(T::Simple));
    TdxBulletedListFormController controller(TdxBaseNumberingListFormControllerParameters(Control, copy.GetLevels(), 0));
    controller.AssignControllerIndentValues(c.AlignedAt, c.IndentAt);
    EXPECT_EQ(controller.LeftIndent(), c.IndentAt);
    EXPECT_EQ(controller.FirstLineIndentType(), c.Type);
    EXPECT_EQ(controller.FirstLineIndent(), c.FirstLine);
    const int32_t before = controller.LeftIndent();
    // With one of the two values missing nothing is assigned; the given 10 would show in the left
    // indent if it were taken alone.
    controller.AssignControllerIndentValues(std::nullopt, 10);
    EXPECT_EQ(controller.LeftIndent(), before);
  }
}

TEST_F(NumberingListFormTest, EditedLevelsReachTheListOnlyOnApply) {
  TdxAbstractNumberingList& copy = PrivateCopy(TemplateList(T::Simple));
  TdxSimpleNumberingListController controller(
      TdxSimpleNumberingListFormControllerParameters(Control, copy.GetLevels(), 0, 5));
  EXPECT_EQ(controller.Start(), 5);
  controller.SetFormat(TzaDiveDizuNumberingFormat::UpperRoman);
  // A reference into the list, so the same variable shows the old values before ApplyChanges() and
  // the new ones after it. The start of 5 given to the controller and the format set on it stay in
  // the controller until then.
  const TdxListLevelProperties& source = copy.GetLevels().GetItem(0).GetListLevelProperties();
  EXPECT_EQ(source.GetStart(), 1);
  EXPECT_EQ(source.GetFormat(), TzaDiveDizuNumberingFormat::Decimal);
  controller.ApplyChanges();
  EXPECT_EQ(source.GetStart(), 5);
  EXPECT_EQ(source.GetFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
}

}  // namespace
}  // namespace velmo::test
