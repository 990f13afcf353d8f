/*
 * Checks the form that grants and removes editing permissions on the selected text, along with the
 * name rules behind it. A form test usually grants ranges directly in the main story, selects
 * text, opens the form, changes check marks and presses Apply or OK. The outcome is then compared
 * as the sorted strings that Permissions builds from the story, so the order in which ranges are
 * stored does not matter. The name tests need neither a document nor a form. Modal boxes are
 * answered by handlers that must be set up before the click or command that opens them.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.EditingPermissions.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/ModalDialogTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InputBox.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

class TSortableUsers : public IdxUserListService {
public:
  // Hands out its own list by reference and not a copy, so a caller works on the names the test
  // has put into Users.
  TdxStringList& GetUsers() override { return Users; }
  TdxStringList Users;
};

class EditingPermissionsTest : public TCustomControlTest {
protected:
  // This static function hides the one of the base class, so it must call that one itself. The
  // form is registered once for the suite, for the test that opens it through its command.
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    RegisterRangeEditingPermissionsForm();
  }
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    // Forty characters, so the position p holds the digit p % 10 and the highest range end used
    // below, 38, still lies within the text.
    SetText(u"0123456789012345678901234567890123456789");
  }
  void TearDown() override { SetMessageBox(nullptr); }

  // Writes to the story directly, without the form. Callers give either a user or a group and
  // leave the other empty, which is what Permissions relies on to choose the name.
  void Grant(int32_t AStart, int32_t AEnd, const TdxString& AUser, const TdxString& AGroup = u"") {
    TdxRangePermissionInfo info;
    info.SetUserName(AUser);
    info.SetGroup(AGroup);
    MainStory().ApplyDocumentPermission(AStart, AEnd, info);
  }
  // Each permission as "name start-end", the user name or else the group, sorted.
  std::vector<std::string> Permissions() {
    std::vector<std::string> result;
    const TdxRangePermissionCollection& permissions = MainStory().RangePermissions();
    for (int32_t i = 0; i < permissions.GetCount(); ++i) {
      const TdxRangePermission& p = *permissions.GetItem(i);
      const TdxString& name = p.GetUserName().empty() ? p.GetGroup() : p.GetUserName();
      // Each char16_t is narrowed to a char, which keeps the names intact only while they are
      // plain ASCII, as here.
      result.push_back(std::string(name.begin(), name.end()) + " " + std::to_string(p.GetStart()) + "-" +
                       std::to_string(p.GetEnd()));
    }
    std::sort(result.begin(), result.end());
    return result;
  }
  // ARanges must not be empty, as its first element is read without a check. The first range
  // replaces the current selection, and each further one is opened with BeginMultiSelection so
  // that it is added and does not overwrite the one before.
  void SelectRanges(const std::vector<std::pair<int32_t, int32_t>>& ARanges) {
    TdxSelection& selection = *Model().GetSelection();
    InUpdate(Model(), [&] {
      selection.ClearMultiSelection();
      selection.SetInterval(ARanges[0].first, ARanges[0].second);
      for (size_t i = 1; i < ARanges.size(); ++i) {
        selection.BeginMultiSelection(&MainStory());
        selection.SetInterval(ARanges[i].first, ARanges[i].second);
      }
    });
  }
  // Shown without a modal loop, so the test goes on at once and can work with the form directly.
  std::unique_ptr<TdxRangeEditingPermissionsForm> OpenForm() {
    auto form = std::make_unique<TdxRangeEditingPermissionsForm>(Control);
    form->Initialize(TdxRangeEditingPermissionsFormControllerParameters(Control));
    form->show();
    ProcessEvents();
    return form;
  }
  static std::vector<std::string> Items(const QListWidget& AList, bool ACheckedOnly = false) {
    std::vector<std::string> result;
    for (int i = 0; i < AList.count(); ++i)
      if (!ACheckedOnly || AList.item(i)->checkState() == Qt::Checked) result.push_back(AList.item(i)->text().toStdString());
    return result;
  }
  // The name must match the item text exactly, letter case included. A name that is not in the
  // list changes nothing and raises no failure here.
  static void SetChecked(QListWidget& AList, const QString& AName, bool AChecked) {
    for (int i = 0; i < AList.count(); ++i)
      if (AList.item(i)->text() == AName) AList.item(i)->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
  }
  static void UncheckAll(QListWidget& AList) {
    for (int i = 0; i < AList.count(); ++i) AList.item(i)->setCheckState(Qt::Unchecked);
  }
  // "More users..." answered with AAnswer.
  static void AddUsers(TdxRangeEditingPermissionsForm& AForm, const QString& AAnswer) {
    // Set up before the click, because the click returns only once the modal box has closed. The
    // answer is captured by value, as the handler runs later.
    WhenModalShown<TzaDiveDizuDialogInputBox>([AAnswer](TzaDiveDizuDialogInputBox& ABox) {
      EXPECT_EQ(ABox.windowTitle(), QStringLiteral("Add users"));
      QTest::keyClicks(ABox.ValueEdit(), AAnswer);
      QTest::mouseClick(ABox.OkButton(), Qt::LeftButton);
    });
    QTest::mouseClick(AForm.MoreUsersButton(), Qt::LeftButton);
  }
  void Apply(TdxRangeEditingPermissionsForm& AForm) {
    QTest::mouseClick(AForm.ApplyButton(), Qt::LeftButton);
    ProcessEvents();
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

using C = TdxRangeEditingPermissionsFormController;

// The pairs mark the limits of the rule. The last part takes two to six letters, so "co" and
// "abcdef" pass while "c" and "abcdefg" fail. A dot right before the @ is refused, and so is a
// trailing semicolon, since the whole string has to match.
TEST(EditingPermissionsNamesTest, UserNamesMustLookLikeAddressesInAnyLetterCase) {
  const std::pair<const char16_t*, bool> cases[]{
      {u"jan.novak@firma.cz", true},   {u"Jan.Novak@Firma.cz", true},  {u"a_b-c@mail.example.museum", true},
      {u"eva@firma.co", true},         {u"eva@firma.abcdef", true},    {u"eva@firma.c", false},
      {u"eva@firma.abcdefg", false},   {u"jan.@firma.cz", false},      {u"jan.novak.firma.cz", false},
      {u"", false},                    {u"jan novak@firma.cz", false}, {u"eva@firma.cz;", false},
  };
  for (const auto& [name, valid] : cases) EXPECT_EQ(C::IsValidUserName(name), valid) << std::string(name, name + 3);
}

// Pieces that are empty after trimming are dropped, so ";;" adds no name and " ; " gives an empty
// list. Tabs and carriage returns are trimmed like blanks.
TEST(EditingPermissionsNamesTest, AnswersSplitAtSemicolonsAndAreTrimmed) {
  EXPECT_EQ(SplitUserNames(u" a@b.cz ; c@d.cz;;\t e@f.cz \r"),
            (std::vector<TdxString>{u"a@b.cz", u"c@d.cz", u"e@f.cz"}));
  EXPECT_TRUE(SplitUserNames(u" ; ").empty());
}

// Remove returns the index the name had, 1 for the second entry, or -1 if it is absent. The list
// keeps the spelling with which a name was added.
TEST(EditingPermissionsNamesTest, NameListsIgnoreLetterCase) {
  TdxStringList list;
  list.Add(u"Jan@Firma.cz");
  list.Add(u"eva@firma.cz");
  EXPECT_TRUE(list.Contains(u"jan@firma.CZ"));
  EXPECT_EQ(list.Remove(u"EVA@firma.cz"), 1);
  EXPECT_EQ(list.Remove(u"petr@firma.cz"), -1);
  EXPECT_EQ(list.Items(), std::vector<TdxString>{u"Jan@Firma.cz"});
}

// The lists are filled from the whole document, but only names that hold on the selection 10-15
// are checked: anna is, petr with 0-5 is not. Petr is granted first and listed second, because the
// form sorts the names.
TEST_F(EditingPermissionsTest, OpensWithTheDocumentsNamesAndTheSelectionsOnesChecked) {
  Grant(0, 5, u"petr@firma.cz");
  Grant(10, 15, u"anna@firma.cz");
  Grant(10, 15, u"", u"Everyone");
  Select(10, 15);
  const auto form = OpenForm();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Editing Permissions"));
  EXPECT_EQ(form->ListUsers()->size(), QSize(220, 184));
  EXPECT_EQ(form->MoreUsersButton()->text(), QStringLiteral("More users..."));
  EXPECT_EQ(form->ApplyButton()->text(), QStringLiteral("Apply"));
  EXPECT_TRUE(form->MoreUsersButton()->isVisible());
  EXPECT_EQ(Items(*form->ListUsers()), (std::vector<std::string>{"anna@firma.cz", "petr@firma.cz"}));
  EXPECT_EQ(Items(*form->ListUserGroups()), std::vector<std::string>{"Everyone"});
  EXPECT_EQ(Items(*form->ListUsers(), true), std::vector<std::string>{"anna@firma.cz"});
}

TEST_F(EditingPermissionsTest, MoreUsersAddsValidNamesUncheckedAndWarnsOnceForTheRest) {
  const auto form = OpenForm();
  EXPECT_TRUE(Items(*form->ListUsers()).empty());
  AddUsers(*form, QStringLiteral("jan.novak@firma.cz"));
  AddUsers(*form, QStringLiteral("eva@firma.cz;petr@firma.cz"));
  AddUsers(*form, QStringLiteral(" anna@firma.cz ; Ota@Firma.CZ "));
  EXPECT_TRUE(Messages->Warned.empty());
  // One answer with four outcomes in mind: the first name is already listed in other letter case,
  // ivo is new, "spatne" has no @, and "abcdefg" is one letter too long. The two bad names lead to
  // a single warning, and ivo is still added.
  AddUsers(*form, QStringLiteral("JAN.NOVAK@firma.cz;ivo@firma.cz;spatne;x@y.abcdefg"));
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second,
            u"Some of the users you have entered could not be added to the list because their names could not be "
            u"verified.");
  EXPECT_EQ(Items(*form->ListUsers()),
            (std::vector<std::string>{"anna@firma.cz", "eva@firma.cz", "ivo@firma.cz", "jan.novak@firma.cz",
                                      "Ota@Firma.CZ", "petr@firma.cz"}));
  EXPECT_TRUE(Items(*form->ListUsers(), true).empty());
}

TEST_F(EditingPermissionsTest, ANameAddedAndCheckedIsGrantedOnTheSelectionByOk) {
  Select(3, 8);
  // The command runs the form modally, so all the work on it happens in this handler, which sets
  // up a second one for the input box through AddUsers. Execute returns after the click on OK.
  WhenModalShown<TdxRangeEditingPermissionsForm>([this](TdxRangeEditingPermissionsForm& AForm) {
    AddUsers(AForm, QStringLiteral("jan.novak@firma.cz"));
    SetChecked(*AForm.ListUsers(), QStringLiteral("jan.novak@firma.cz"), true);
    QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
  });
  TdxShowRangeEditingPermissionsFormCommand(Control).Execute();
  EXPECT_EQ(Permissions(), std::vector<std::string>{"jan.novak@firma.cz 3-8"});
}

TEST_F(EditingPermissionsTest, WithNothingCheckedACaretInsideRemovesThePermissionAndOneAtItsEndsLeavesIt) {
  struct TCase {
    int32_t Caret;
    std::vector<std::string> Left;
  };
  // The permission is 10-15: a caret at 12 lies strictly inside and removes it whole, while 10 and
  // 15 are its ends and leave it alone.
  const TCase cases[]{{12, {}}, {10, {"eva@firma.cz 10-15"}}, {15, {"eva@firma.cz 10-15"}}};
  for (const TCase& test : cases) {
    Grant(10, 15, u"eva@firma.cz");
    Select(test.Caret, test.Caret);
    const auto form = OpenForm();
    // The form may open with the name checked for a caret inside the range, so the marks are
    // cleared before Apply.
    UncheckAll(*form->ListUsers());
    Apply(*form);
    EXPECT_EQ(Permissions(), test.Left) << test.Caret;
    InUpdate(Model(), [&] {
      // Deletes the first item until none is left, since the remaining ones move up after each
      // deletion. The next case then starts with its own grant only.
      while (MainStory().RangePermissions().GetCount() > 0)
        MainStory().DeleteRangePermission(*MainStory().RangePermissions().GetItem(0));
    });
  }
}

// The selection 15-25 reaches beyond the permission 10-20, so the name opens unchecked and needs
// no clearing. Apply cuts away the overlap 15-20 and leaves 10-15.
TEST_F(EditingPermissionsTest, WithNothingCheckedAPartlyCoveredPermissionLosesTheCoveredPartOnly) {
  Grant(10, 20, u"eva@firma.cz");
  Select(15, 25);
  const auto form = OpenForm();
  Apply(*form);
  EXPECT_EQ(Permissions(), std::vector<std::string>{"eva@firma.cz 10-15"});
}

TEST_F(EditingPermissionsTest, ASelectionInsideALargerPermissionOpensWithItsNamesAndOkAddsOverTheSelection) {
  Grant(0, 30, u"jan@firma.cz");
  Grant(35, 38, u"eva@firma.cz");
  Select(10, 20);
  const auto form = OpenForm();
  EXPECT_EQ(Items(*form->ListUsers(), true), std::vector<std::string>{"jan@firma.cz"});
  SetChecked(*form->ListUsers(), QStringLiteral("eva@firma.cz"), true);
  QTest::mouseClick(form->OkButton(), Qt::LeftButton);
  // Jan stays checked and already covers 10-20, so his range remains 0-30 and is not split. Eva
  // gains 10-20 as a second range, which stays apart from 35-38.
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"eva@firma.cz 10-20", "eva@firma.cz 35-38", "jan@firma.cz 0-30"}));
}

// A name is checked only if it holds on all selected ranges. 2-4 is under jan and 22-24 under eva,
// so nothing is checked; 2-4 and 6-8 both lie in 0-10, so jan is.
TEST_F(EditingPermissionsTest, RangesUnderDifferentRecordsOpenWithNothingChecked) {
  Grant(0, 10, u"jan@firma.cz");
  Grant(20, 30, u"eva@firma.cz");
  SelectRanges({{2, 4}, {22, 24}});
  // The temporary form lives until the end of the full expression, long enough for Items to copy
  // the texts out of its list.
  EXPECT_TRUE(Items(*OpenForm()->ListUsers(), true).empty());
  SelectRanges({{2, 4}, {6, 8}});
  EXPECT_EQ(Items(*OpenForm()->ListUsers(), true), std::vector<std::string>{"jan@firma.cz"});
}

TEST_F(EditingPermissionsTest, AUserListServiceHidesMoreUsersAndIsShownSorted) {
  auto service = std::make_shared<TSortableUsers>();
  for (const char16_t* name : {u"zdenek@firma.cz", u"Anna@firma.cz", u"cyril@firma.cz"}) service->Users.Add(name);
  // Added before the form is opened, which then takes its users from the service. The names go in
  // unsorted, so the expected order can only come from sorting.
  Model().AddService<IdxUserListService>(service);
  const auto form = OpenForm();
  EXPECT_FALSE(form->MoreUsersButton()->isVisible());
  EXPECT_EQ(Items(*form->ListUsers()), (std::vector<std::string>{"Anna@firma.cz", "cyril@firma.cz", "zdenek@firma.cz"}));
  Model().RemoveService<IdxUserListService>();
}

TEST_F(EditingPermissionsTest, EachApplyIsOneUndoStep) {
  Grant(10, 15, u"eva@firma.cz");
  // Puts the group into the form's list, so that it can be checked for 10-15. Lying outside the
  // selection, it must also survive Apply, Undo and Redo unchanged.
  Grant(30, 35, u"", u"Everyone");
  Select(10, 15);
  const auto form = OpenForm();
  EXPECT_EQ(Items(*form->ListUsers(), true), std::vector<std::string>{"eva@firma.cz"});
  SetChecked(*form->ListUsers(), QStringLiteral("eva@firma.cz"), false);
  SetChecked(*form->ListUserGroups(), QStringLiteral("Everyone"), true);
  Apply(*form);
  const std::vector<std::string> applied = Permissions();
  EXPECT_EQ(applied, (std::vector<std::string>{"Everyone 10-15", "Everyone 30-35"}));
  // Apply made two changes, removing eva from 10-15 and granting Everyone there. A single Undo has
  // to take back both, and a single Redo has to bring both again.
  Model().Undo();
  EXPECT_EQ(Permissions(), (std::vector<std::string>{"Everyone 30-35", "eva@firma.cz 10-15"}));
  Model().Redo();
  EXPECT_EQ(Permissions(), applied);
}

}  // namespace
}  // namespace velmo::test
