/*
 * Tests the dialog control helpers without real widgets. A fake editor and a fake list store the
 * handlers a helper installs, so a test can fire them directly and then read the resulting text,
 * selection and counters. A counting subclass covers the update lock of the base helper, while the
 * fixture wires a list box helper to both fakes. The fixture gives the editor its own change
 * handler before the helper subscribes, because the helper has to keep that handler working and
 * restore it later.
 */
#include "dialogs/zaDiveDizu.Dialogs.ControlHelpers.h"

#include "control/zaDiveDizu.Utils.Keyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TFakeEdit : public IdxHelperTextEdit {
public:
  TdxString GetText() const override { return Text; }
  // Raises the change handler even when the new text equals the old one, whether a test or the
  // helper sets it.
  void SetText(const TdxString& AText) override {
    Text = AText;
    if (OnChange) OnChange();
  }
  void SetFocus() override { ++FocusCount; }
  bool ValidateEdit() override { return Valid; }
  TdxHelperNotifyEvent GetOnChange() const override { return OnChange; }
  void SetOnChange(TdxHelperNotifyEvent AValue) override { OnChange = std::move(AValue); }
  void SetOnExit(TdxHelperNotifyEvent AValue) override { OnExit = std::move(AValue); }
  void SetOnKeyDown(TdxHelperKeyEvent AValue) override { OnKeyDown = std::move(AValue); }

  TdxString Text;
  bool Valid = true;
  int32_t FocusCount = 0;
  TdxHelperNotifyEvent OnChange, OnExit;
  TdxHelperKeyEvent OnKeyDown;
};

class TFakeList : public IdxHelperListBox {
public:
  int32_t Count() const override { return static_cast<int32_t>(Items.size()); }
  // Uses at(), so an index outside the list, including -1 for no selection, throws instead of
  // reading past the items.
  TdxString Item(int32_t AIndex) const override { return Items.at(AIndex); }
  int32_t GetItemIndex() const override { return ItemIndex; }
  void SetItemIndex(int32_t AValue) override { ItemIndex = AValue; }
  void SetTopIndex(int32_t AValue) override { TopIndex = AValue; }
  int32_t Height() const override { return ListHeight; }
  int32_t ItemHeight() const override { return RowHeight; }
  bool Focused() const override { return HasFocus; }
  void SetOnClick(TdxHelperNotifyEvent AValue) override { OnClick = std::move(AValue); }

  std::vector<TdxString> Items;
  // An index of -1 means nothing is selected. The default sizes give 100 / 20 = 5 visible rows.
  int32_t ItemIndex = -1, TopIndex = 0, ListHeight = 100, RowHeight = 20;
  bool HasFocus = false;
  TdxHelperNotifyEvent OnClick;
};

// A helper that counts its refills and subscriptions.
class TCountingHelper : public TdxCustomControlHelper {
public:
  int32_t Updates = 0, Subscribes = 0, Unsubscribes = 0;
  using TdxCustomControlHelper::DeferredUpdateControl;

protected:
  void UpdateControlCore() override { ++Updates; }
  void SubscribeControlsEvents() override { ++Subscribes; }
  void UnsubscribeControlsEvents() override { ++Unsubscribes; }
};

TEST(DialogControlHelper, AnUpdateWhileLockedIsOnlyRemembered) {
  TCountingHelper helper;
  helper.UpdateControl();
  EXPECT_EQ(helper.Updates, 1);
  EXPECT_EQ(helper.Unsubscribes, 1);
  EXPECT_EQ(helper.Subscribes, 1);
  helper.BeginUpdate();
  helper.BeginUpdate();
  // The first UpdateControl already unsubscribed once, and the two nested begins add just one
  // more.
  EXPECT_EQ(helper.Unsubscribes, 2);  // only the outermost begin
  helper.UpdateControl();
  EXPECT_EQ(helper.Updates, 1);
  // The update requested under the lock left the refill count at 1 and only set this flag.
  EXPECT_TRUE(helper.DeferredUpdateControl());
  helper.EndUpdate();
  helper.EndUpdate();
  EXPECT_FALSE(helper.GetIsUpdateLocked());
}

TEST(DialogControlHelper, TheLastCancelSubscribesAgain) {
  TCountingHelper helper;
  helper.BeginUpdate();
  helper.BeginUpdate();
  helper.CancelUpdate();
  // One of the two begins is still open, so the events must stay unsubscribed.
  EXPECT_EQ(helper.Subscribes, 0);
  helper.CancelUpdate();
  EXPECT_EQ(helper.Subscribes, 1);
}

class TListBoxHelperTest : public ::testing::Test {
protected:
  TListBoxHelperTest() {
    // Two counters keep the sources apart: OwnChanges counts the editor's original handler,
    // Changes the notifications the helper raises.
    Edit.OnChange = [this] { ++OwnChanges; };
    Helper = std::make_unique<TdxCustomListBoxHelper>(&Edit, &List);
    Helper->SetOnChange([this] { ++Changes; });
    Helper->SubscribeControlsEvents();
  }
  // Works only while the helper is subscribed, since unsubscribing leaves OnKeyDown empty.
  void Key(uint16_t AKey) { Edit.OnKeyDown(AKey); }

  TFakeEdit Edit;
  TFakeList List;
  // Declared after the fakes, so it is destroyed before the editor and list it points to.
  std::unique_ptr<TdxCustomListBoxHelper> Helper;
  int32_t OwnChanges = 0, Changes = 0;
};

TEST_F(TListBoxHelperTest, AnEmptyListIgnoresTheMovementKeys) {
  Key(TdxVirtualKeys::Down);
  Key(TdxVirtualKeys::Next);
  EXPECT_EQ(List.ItemIndex, -1);
  EXPECT_EQ(Changes, 0);
}

TEST_F(TListBoxHelperTest, APageOnAListShorterThanTwoRowsIsOneEntry) {
  List.Items = {u"a", u"b", u"c"};
  // With rows of 20, a height of 30 holds one full row. The page keys must still move by one
  // entry: from 0 to 1, then back to 0.
  List.ListHeight = 30;
  List.ItemIndex = 0;
  Key(TdxVirtualKeys::Next);
  EXPECT_EQ(List.ItemIndex, 1);
  EXPECT_EQ(Edit.Text, u"b");
  Key(TdxVirtualKeys::Prior);
  EXPECT_EQ(List.ItemIndex, 0);
}

TEST_F(TListBoxHelperTest, TheEditorsOwnChangeHandlerRunsFirstAndComesBackOnUnsubscribe) {
  List.Items = {u"Arial"};
  Edit.SetText(u"a");
  EXPECT_EQ(OwnChanges, 1);
  Helper->UnsubscribeControlsEvents();
  Edit.SetText(u"arial");
  // The count goes from 1 to 2, which shows that the original handler is installed again after
  // unsubscribing.
  EXPECT_EQ(OwnChanges, 2);
  EXPECT_EQ(List.ItemIndex, -1);  // the helper no longer follows the editor
  EXPECT_FALSE(Edit.OnKeyDown);
  EXPECT_FALSE(List.OnClick);
}

TEST_F(TListBoxHelperTest, ChangesComingFromTheListAreNotSearched) {
  List.Items = {u"Arial"};
  // A focused list marks the text change as its own, so even a matching text must not move the
  // selection.
  List.HasFocus = true;
  Edit.SetText(u"arial");
  EXPECT_EQ(List.ItemIndex, -1);
}

TEST_F(TListBoxHelperTest, ValidationFailureFocusesTheEditor) {
  Edit.Valid = false;
  EXPECT_FALSE(Helper->Validate());
  EXPECT_EQ(Edit.FocusCount, 1);
  Edit.Valid = true;
  EXPECT_TRUE(Helper->Validate());
  // Still 1: a successful validation leaves the focus where it is.
  EXPECT_EQ(Edit.FocusCount, 1);
}

TEST_F(TListBoxHelperTest, LeavingTheEditorRaisesTheChange) {
  // The text was not touched, so the exit alone has to raise the notification.
  Edit.OnExit();
  EXPECT_EQ(Changes, 1);
}

}  // namespace
