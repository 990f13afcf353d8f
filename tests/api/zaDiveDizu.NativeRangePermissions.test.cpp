/*
 * Checks range permissions from the edited list down to the protection check that uses them.
 * BeginUpdateRangePermissions hands out a list filled from the story, and the story changes only
 * when that list goes to EndUpdateRangePermissions, which writes the whole list as one undo step.
 * Permissions restrict editing only after protection has been enforced on the model.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"

using namespace velmo::test;

namespace {

class NativeRangePermissions : public TApiTest {
protected:
  // The ranges used below follow this text: the first "locked" is 0 to 6, "free" is 7 to 11 and
  // the last "locked" is 12 to 18.
  NativeRangePermissions() { SetText(u"locked free locked"); }

  // Only creates the permission; the caller must still add it to the list. AStart and ALength give
  // a start and a length, whereas the story reports a start and an end: 7 and 4 become 7 and 11.
  TdxApiRef<IzaDiveDizuRangePermission> Permission(IzaDiveDizuRangePermissionCollection& AList, int32_t AStart,
                                                   int32_t ALength, const std::u16string& AUser,
                                                   const std::u16string& AGroup = {}) {
    TdxApiRef<IzaDiveDizuRangePermission> result =
        AList.CreateRangePermission(Document()->CreateRange(AStart, ALength).Get());
    result->SetUserName(AUser);
    result->SetGroup(AGroup);
    return result;
  }
  int32_t StoryPermissions() { return MainStory().RangePermissions().GetCount(); }
};

TEST_F(NativeRangePermissions, AnEditedListChangesNothingUntilEndUpdate) {
  const TdxApiRef<IzaDiveDizuRangePermissionCollection> list = Document()->BeginUpdateRangePermissions();
  EXPECT_EQ(list->GetCount(), 0);
  const TdxApiRef<IzaDiveDizuRangePermission> alice = Permission(*list, 7, 4, u"alice");
  EXPECT_EQ(list->GetCount(), 0);  // made, not added
  list->Add(alice);
  EXPECT_EQ(StoryPermissions(), 0);

  Document()->EndUpdateRangePermissions(list.Get());
  ASSERT_EQ(StoryPermissions(), 1);
  const TdxRangePermission& applied = *MainStory().RangePermissions().GetItem(0);
  EXPECT_EQ(applied.GetUserName(), u"alice");
  EXPECT_EQ(applied.GetStart(), 7);
  EXPECT_EQ(applied.GetEnd(), 11);

  const TdxApiRef<IzaDiveDizuRangePermissionCollection> again = Document()->BeginUpdateRangePermissions();
  ASSERT_EQ(again->GetCount(), 1);
  EXPECT_EQ(again->GetItem(0)->GetUserName(), u"alice");
  EXPECT_EQ(Bounds(*again->GetItem(0)->GetRange()), std::make_pair(7, 11));
}

TEST_F(NativeRangePermissions, EndUpdateDropsItemsWithoutUserOrGroupAsOneUndoStep) {
  const TdxApiRef<IzaDiveDizuRangePermissionCollection> first = Document()->BeginUpdateRangePermissions();
  first->Add(Permission(*first, 0, 6, u"bob"));
  Document()->EndUpdateRangePermissions(first.Get());

  // This list already contains bob's permission, so ending the update keeps him next to the new
  // entry.
  const TdxApiRef<IzaDiveDizuRangePermissionCollection> list = Document()->BeginUpdateRangePermissions();
  list->Add(Permission(*list, 7, 4, u"", u"editors"));
  list->Add(Permission(*list, 12, 6, u""));
  Document()->EndUpdateRangePermissions(list.Get());
  ASSERT_EQ(StoryPermissions(), 2);  // bob's and the editors'; the nameless one is dropped
  EXPECT_EQ(MainStory().RangePermissions().GetItem(1)->GetGroup(), u"editors");

  // One undo takes back the entire EndUpdate and leaves the state after the first one, with bob
  // alone.
  Model().History()->Undo();
  ASSERT_EQ(StoryPermissions(), 1);
  EXPECT_EQ(MainStory().RangePermissions().GetItem(0)->GetUserName(), u"bob");
}

TEST_F(NativeRangePermissions, CancelAndAnEmptyEndLeaveOrClearTheStory) {
  const TdxApiRef<IzaDiveDizuRangePermissionCollection> list = Document()->BeginUpdateRangePermissions();
  list->Add(Permission(*list, 0, 6, u"bob"));
  Document()->CancelUpdateRangePermissions(list.Get());
  EXPECT_EQ(StoryPermissions(), 0);
  // Cancelling leaves the list itself intact, so the same list can still be applied.
  Document()->EndUpdateRangePermissions(list.Get());
  EXPECT_EQ(StoryPermissions(), 1);
  // Null stands for an empty list here and removes every permission of the story. It does not mean
  // "change nothing", as it does when paragraph tabs are ended.
  Document()->EndUpdateRangePermissions(nullptr);
  EXPECT_EQ(StoryPermissions(), 0);
}

TEST_F(NativeRangePermissions, APermissionGuardsEditingOnceProtectionIsOn) {
  const TdxApiRef<IzaDiveDizuRangePermissionCollection> list = Document()->BeginUpdateRangePermissions();
  list->Add(Permission(*list, 7, 4, u"alice"));
  Document()->EndUpdateRangePermissions(list.Get());
  Model().AuthenticationOptions().SetUserName(u"alice");
  // Without protection the permission has no effect: text outside it can be edited as well.
  EXPECT_TRUE(MainStory().CanEditRange(0, 3));

  TdxDocumentProtection::EnforceDocumentProtection(Model(), u"");
  // 8 to 10 lies inside alice's 7 to 11, while 0 to 3 lies outside it.
  EXPECT_TRUE(MainStory().CanEditRange(8, 10));
  EXPECT_FALSE(MainStory().CanEditRange(0, 3));
  // The user name is looked up at each check, so changing it takes effect without enforcing
  // protection again.
  Model().AuthenticationOptions().SetUserName(u"bob");
  EXPECT_FALSE(MainStory().CanEditRange(8, 10));
}

}  // namespace
