/*
 * Exercises the document variables of a model as a name-to-value store with an event in front of
 * it. Add creates or overwrites, SetItem and SetVariableValue write existing names, and GetItem
 * reads what is stored. GetVariableValue first asks the handlers of the calculation event and
 * falls back to the stored value when none handles the name.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DocumentVariables : public ::testing::Test {
protected:
  TdxDocumentVariableCollection& Variables() { return Model.Variables(); }
  TdxDocumentModel Model;
};

}  // namespace

TEST_F(DocumentVariables, AddReplacesRemoveAndClearEmptyAndTheNamesComeInOrder) {
  Variables().Add(u"b", TdxVariant(u"one"));
  Variables().Add(u"a", TdxVariant(int32_t(2)));
  Variables().Add(u"b", TdxVariant(u"three"));
  // Two names remain after three calls, because the second Add of "b" overwrote "one".
  EXPECT_EQ(Variables().Count(), 2);
  EXPECT_EQ(Variables().GetItem(u"b"), TdxVariant(u"three"));
  EXPECT_EQ(Variables().GetNames(), (std::vector<std::u16string>{u"a", u"b"}));
  // Names match exactly.
  EXPECT_TRUE(Variables().GetItem(u"B").IsEmpty());

  Variables().Remove(u"a");
  // Removing an unknown name is allowed and does nothing, unlike writing to one.
  Variables().Remove(u"missing");
  EXPECT_EQ(Variables().GetVariableNames(), (std::vector<std::u16string>{u"b"}));
  Variables().Clear();
  EXPECT_EQ(Variables().Count(), 0);
  EXPECT_TRUE(Variables().GetNames().empty());
}

TEST_F(DocumentVariables, SetItemWritesAnExistingVariableAndRaisesForAMissingOneAddingNothing) {
  Variables().Add(u"name", TdxVariant(u"old"));
  Variables().SetItem(u"name", TdxVariant(u"new"));
  EXPECT_EQ(Variables().GetItem(u"name"), TdxVariant(u"new"));

  // "Name" differs from the stored "name" only in case, so it counts as missing too.
  for (const char16_t* name : {u"missing", u"Name"}) {
    try {
      Variables().SetVariableValue(name, TdxVariant(u"x"));
      ADD_FAILURE() << "no error";
    } catch (const EPlatformInvalidOperation& E) {
      EXPECT_EQ(E.Message(), u"Error: document variable is either missing or deleted (from Variables collection)");
    }
  }
  // The failed writes must neither create a variable nor touch the existing one.
  EXPECT_EQ(Variables().Count(), 1);
  EXPECT_EQ(Variables().GetItem(u"name"), TdxVariant(u"new"));
}

TEST_F(DocumentVariables, AHandlerOfTheEventAnswersBeforeTheStoredValueOnlyWhenItHandlesTheName) {
  Variables().Add(u"stored", TdxVariant(u"kept"));
  std::vector<std::u16string> asked;
  Model.OnCalculateDocumentVariable().Add([&](void* ASender, TdxCalculateDocumentVariableEventArgs& AArguments) {
    EXPECT_EQ(ASender, &Model);
    asked.push_back(AArguments.VariableName());
    // Returning without SetHandled leaves the answer to the store: "stored" yields its kept value
    // and "absent" an empty one.
    if (AArguments.VariableName() != u"computed") return;
    AArguments.SetResult(TdxVariant(u"by handler"));
    AArguments.SetHandled(true);
  });
  EXPECT_EQ(Variables().GetVariableValue(u"computed"), TdxVariant(u"by handler"));
  EXPECT_EQ(Variables().GetVariableValue(u"stored"), TdxVariant(u"kept"));
  EXPECT_TRUE(Variables().GetVariableValue(u"absent").IsEmpty());
  // Each GetVariableValue call asks the handler once, even for a name that is stored.
  EXPECT_EQ(asked, (std::vector<std::u16string>{u"computed", u"stored", u"absent"}));
  // The handler's answer is not stored.
  EXPECT_TRUE(Variables().GetItem(u"computed").IsEmpty());
}
