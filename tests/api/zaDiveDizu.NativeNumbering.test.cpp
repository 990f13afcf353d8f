/*
 * Covers numbering lists through the API: abstract lists hold the shared level definitions, and
 * numbering lists are added on one of them by index. Templates hand out new abstract lists, so
 * tests call NumberedList to have one to build on. A list asked for twice is the same wrapper,
 * while a list's own levels are wrapped anew on request. Undo steps are counted on the fixture's
 * model, which the document created here shares.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeNumbering.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <functional>
#include <string>

using namespace velmo::test;

namespace {

class NativeNumbering : public TApiTest {
protected:
  TdxNativeDocument& Doc() {
    // Created on first use and then kept, so repeated calls ask the same document; the identity
    // checks depend on that.
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  TdxApiRef<IzaDiveDizuAbstractNumberingListCollection> Abstracts() { return Doc().GetAbstractNumberingLists(); }
  TdxApiRef<IzaDiveDizuNumberingListCollection> Lists() { return Doc().GetNumberingLists(); }
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  static std::u16string ErrorOf(const std::function<void()>& AAction) {
    // Gives an empty string when nothing is raised, so a match with the expected message also
    // proves that the call failed. Exceptions of other types pass through to GoogleTest.
    try {
      AAction();
    } catch (const EPlatformException& e) {
      return e.Message();
    }
    return {};
  }
  // A simple numbered abstract list of the document's own.
  TdxApiRef<IzaDiveDizuAbstractNumberingList> NumberedList() {
    // CreateNew on a template adds the copy to the document's abstract lists at once, unlike
    // CreateNew on a level collection.
    return Abstracts()->GetNumberedListTemplate()->CreateNew();
  }

  TdxReference<TdxNativeDocument> FDoc;
};

TEST_F(NativeNumbering, AListAskedTwiceIsOneObject) {
  NumberedList();
  auto list = Lists()->Add(0);
  const int32_t index = list->GetIndex();
  EXPECT_EQ(Lists()->GetItem(index).Get(), list.Get());
  EXPECT_EQ(Lists()->GetItem(index).Get(), Lists()->GetItem(index).Get());
  // Both handles live until the end of the statement, so equal pointers mean one object and not a
  // reused address.
  EXPECT_EQ(Abstracts()->GetItem(0).Get(), Abstracts()->GetItem(0).Get());
}

TEST_F(NativeNumbering, AddOnAnAbstractListIsOneUndoStepAndABadIndexRaisesBeforeAdding) {
  // Makes sure index 0 is valid. The counts and steps are read only afterwards, so this creation
  // does not disturb them.
  if (Abstracts()->GetCount() == 0) NumberedList();
  const int32_t abstracts = Abstracts()->GetCount();
  const int32_t count = Lists()->GetCount();
  const int32_t steps = UndoSteps();
  auto list = Lists()->Add(0);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Lists()->GetCount(), count + 1);
  EXPECT_EQ(list->GetAbstractNumberingListIndex(), 0);
  EXPECT_EQ(list->GetOwnLevels()->GetCount(), 9);
  EXPECT_EQ(list->GetIndex(), count);

  // The count itself is the first index out of range: with 1 abstract list, Add(1) must raise and
  // name '1'.
  const std::string index = std::to_string(abstracts);
  const std::u16string bad =
      u"'" + std::u16string(index.begin(), index.end()) + u"' is not a valid value for 'abstractNumberingListIndex'";
  EXPECT_EQ(ErrorOf([&] { Lists()->Add(abstracts); }), bad);
  EXPECT_EQ(Lists()->GetCount(), count + 1);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(NativeNumbering, AbstractAddAddsOneListWithAFreshId) {
  NumberedList();
  const int32_t count = Abstracts()->GetCount();
  const int32_t firstId = Abstracts()->GetItem(0)->GetId();
  auto added = Abstracts()->Add();
  EXPECT_EQ(Abstracts()->GetCount(), count + 1);
  EXPECT_EQ(added->GetIndex(), count);
  EXPECT_NE(added->GetId(), firstId);
  EXPECT_EQ(added->GetLevels()->GetCount(), 9);
}

TEST_F(NativeNumbering, TheBulletedTemplateMakesACopyAtTheLastIndexAndStaysAsItWas) {
  auto bulleted = Abstracts()->GetBulletedListTemplate();
  EXPECT_EQ(bulleted.Get(), Abstracts()->GetBulletedListTemplate().Get());
  EXPECT_EQ(bulleted->GetNumberingType(), TzaDiveDizuNumberingType::Bullet);
  const int32_t count = Abstracts()->GetCount();
  auto copy = bulleted->CreateNew();
  EXPECT_EQ(Abstracts()->GetCount(), count + 1);
  EXPECT_EQ(copy->GetIndex(), Abstracts()->GetCount() - 1);
  EXPECT_EQ(copy->GetNumberingType(), TzaDiveDizuNumberingType::Bullet);
  copy->GetLevels()->GetItem(0)->SetDisplayFormatString(u"*");
  EXPECT_EQ(bulleted->GetNumberingType(), TzaDiveDizuNumberingType::Bullet);
  EXPECT_NE(bulleted->GetLevels()->GetItem(0)->GetDisplayFormatString(), u"*");
}

TEST_F(NativeNumbering, NumberingTypeBulletSetsEveryLevelBulletAndSimpleBackToDecimal) {
  auto list = NumberedList();
  ASSERT_EQ(list->GetNumberingType(), TzaDiveDizuNumberingType::Simple);
  struct TCase {
    TzaDiveDizuNumberingType Type;
    TzaDiveDizuNumberingFormat Format;
  };
  // The list starts as Simple, so Bullet comes first and the way back to Simple is a real change.
  const TCase cases[] = {{TzaDiveDizuNumberingType::Bullet, TzaDiveDizuNumberingFormat::Bullet},
                         {TzaDiveDizuNumberingType::Simple, TzaDiveDizuNumberingFormat::Decimal}};
  for (const TCase& c : cases) {
    list->SetNumberingType(c.Type);
    EXPECT_EQ(list->GetNumberingType(), c.Type);
    auto levels = list->GetLevels();
    for (int32_t i = 0; i < levels->GetCount(); ++i) EXPECT_EQ(levels->GetItem(i)->GetNumberingFormat(), c.Format) << i;
  }
}

TEST_F(NativeNumbering, StartThroughAnOwnLevelReachesEveryListOnTheAbstractListNewStartOnlyThisOne) {
  auto abstractList = NumberedList();
  const int32_t abstractIndex = abstractList->GetIndex();
  auto first = Lists()->Add(abstractIndex);
  auto second = Lists()->Add(abstractIndex);
  auto level = first->GetOwnLevels()->GetItem(0);
  // The wrapper differs on a second request, so the checks below that fetch the level again read
  // the model and not a value held in level.
  EXPECT_NE(level.Get(), first->GetOwnLevels()->GetItem(0).Get());
  level->SetStart(5);
  // Start belongs to the abstract list, so the 5 written through first shows up in second.
  EXPECT_EQ(abstractList->GetLevels()->GetItem(0)->GetStart(), 5);
  EXPECT_EQ(second->GetOwnLevels()->GetItem(0)->GetStart(), 5);

  const int32_t steps = UndoSteps();
  level->SetNewStart(7);
  level->SetOverrideStart(true);
  // The start override is kept per list and records no undo step, unlike adding a list.
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_EQ(first->GetOwnLevels()->GetItem(0)->GetNewStart(), 7);
  EXPECT_TRUE(first->GetOwnLevels()->GetItem(0)->GetOverrideStart());
  EXPECT_FALSE(second->GetOwnLevels()->GetItem(0)->GetOverrideStart());
  EXPECT_EQ(abstractList->GetLevels()->GetItem(0)->GetStart(), 5);
}

TEST_F(NativeNumbering, AReferenceLevelRefusesAParagraphStyleAndANewLevelBelongsToItsWrapper) {
  NumberedList();
  auto list = Lists()->Add(0);
  auto style = Doc().GetParagraphStyles()->GetItem(0);
  EXPECT_THROW(list->GetOwnLevels()->GetItem(0)->SetParagraphStyle(style.Get()), EPlatformInvalidCast);
  // Freed with its wrapper when never added (LeakSanitizer).
  auto loose = list->GetOwnLevels()->CreateNew();
  loose->SetNewStart(3);
  EXPECT_EQ(list->GetOwnLevels()->GetCount(), 9);
  auto added = list->GetOwnLevels()->Add();
  EXPECT_EQ(list->GetOwnLevels()->GetCount(), 10);
  // A level made by Add is not a reference into the abstract list, so the call refused above works
  // here.
  added->SetParagraphStyle(style.Get());
  EXPECT_EQ(added->GetParagraphStyle()->GetName(), style->GetName());
}

}  // namespace
