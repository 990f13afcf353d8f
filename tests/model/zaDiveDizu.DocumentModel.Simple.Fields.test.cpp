/*
 * Builds small stories with fields and checks that the field collection, the runs, the hyperlink
 * records and the undo history stay in step. The fixtures build on one another: a shared base adds
 * fields through history items, and the layers above it hold one plain field, three nested ones, a
 * field with a hyperlink record, or plain text to be linked. The tests edit the story, compare run
 * text and run intervals, and often undo and redo to see the same state return. Setup also leaves
 * undo steps behind, so what a first Undo takes back depends on the fixture. Run indices and log
 * positions are both in use and must not be mixed.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include "TestSimpleModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Refuses every change a command reports while asked to.
class TRefusingModel : public TTestSimpleDocumentModel {
public:
  void ApplyChanges(TdxCustomPieceTable* APieceTable, TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                    int32_t AEndRunIndex) override {
    // The throw comes before the base call, so a refused change is not passed on to the test
    // model's own handling.
    if (Refuse) throw EPlatformException(u"refused");
    TTestSimpleDocumentModel::ApplyChanges(APieceTable, AChangeType, AStartRunIndex, AEndRunIndex);
  }
  // Off at first so that setup can run. A test turns it on just around the call that has to fail.
  bool Refuse = false;
};

// Common ground for the field tests. Insert and AddField take log positions, which count
// characters including the field marks, while Run, RunsText and Intervals work with run indices:
// in "ab{CODE}RES›xy" log position 8 is the "R", which lies in run 4.
class StoryFields : public TSimpleModelTest<TRefusingModel> {
protected:
  TdxFieldCollectionBase& Fields() { return Story().Fields(); }

  // Wraps ACodeLength characters at ALogPosition as the code and the AResultLength
  // characters after them as the result, in one step.
  TdxField* AddField(int32_t ALogPosition, int32_t ACodeLength, int32_t AResultLength) {
    Model.BeginUpdate();
    auto item = std::make_unique<TdxAddFieldHistoryItem>(&Story());
    // Each mark already inserted pushes the following text on by one, hence the + 1 here and for
    // the result. AddField(2, 4, 3) puts the start mark at 2, the code end mark at 2 + 1 + 4 = 7
    // and the result end mark at 7 + 1 + 3 = 11.
    const int32_t codeEnd = ALogPosition + 1 + ACodeLength;
    item->FCodeStartRunIndex = Story().InsertFieldCodeStartRunCore(Paragraph(ALogPosition), ALogPosition, false);
    // The marks go in from left to right, so a run index already stored stays valid when a later
    // insertion splits or adds runs behind it.
    item->FCodeEndRunIndex = Story().InsertFieldCodeEndRunCore(Paragraph(codeEnd), codeEnd, false);
    const int32_t resultEnd = codeEnd + 1 + AResultLength;
    item->FResultEndRunIndex = Story().InsertFieldResultEndRunCore(Paragraph(resultEnd), resultEnd, false);
    // The item has been moved away, so the field's index is read through the returned pointer, and
    // only after execution has set it.
    auto* added = static_cast<TdxAddFieldHistoryItem*>(TzaDiveDizuHistoryItem::AddAndExecute(std::move(item)));
    Model.EndUpdate();
    return Fields().GetItem(added->FInsertedFieldIndex);
  }
  // Looked up anew for each mark, because a field can reach over a paragraph mark. In "a¶b",
  // AddField(0, 2, 0) puts its start mark in paragraph 0 and its code end mark, at position 3, in
  // paragraph 1.
  int32_t Paragraph(int32_t ALogPosition) { return Story().FindParagraphIndex(ALogPosition); }
  // Joins the text of the runs instead of reading the buffer, which keeps characters whose runs
  // are gone. The marks read as "{", "}" and a blank here, although the buffer holds other
  // characters for them.
  std::u16string Text() { return RunsText(0, Story().Runs()->GetCount()); }
  // The runs from AFirst up to AEnd, AEnd excluded.
  std::u16string RunsText(int32_t AFirst, int32_t AEnd) {
    std::u16string result;
    for (int32_t i = AFirst; i < AEnd; ++i) result += Run(i).GetRawTextFast(Story().TextBuffer());
    return result;
  }
  TdxTextRunBase& Run(int32_t AIndex) { return *Story().GetRuns()->GetItem(AIndex); }
  // Gives code start, code end, result start and result end as run indices. The code end is the
  // run of the "}" mark and the result end that of the result end mark, so an empty result has
  // equal start and end.
  static std::vector<int32_t> Intervals(const TdxField& AField) {
    return {AField.Code().Start(), AField.Code().End(), AField.Result().Start(), AField.Result().End()};
  }
  void Undo() { Model.History()->Undo(); }
  void Redo() { Model.History()->Redo(); }
};

// "ab{CODE}RES›xy": runs ab { CODE } RES › xy ¶.
class OneField : public StoryFields {
protected:
  void SetUp() override {
    Insert(0, u"abCODERESxy");
    Field = AddField(2, 4, 3);
  }
  // Held by the story's collection. Tests that undo and redo the creation look the field up again
  // instead of using this pointer.
  TdxField* Field = nullptr;
};

TEST_F(OneField, MarksStandInTheBufferAndTheFieldSpansThem) {
  EXPECT_EQ(Text(), u"ab{CODE}RES xy\r");
  EXPECT_EQ(Intervals(*Field), (std::vector<int32_t>{1, 3, 4, 5}));
  EXPECT_EQ(Field->Index(), 0);
  EXPECT_TRUE(Field->GetIsCodeView());
  EXPECT_EQ(Field->Code().GetText(Story()), u"\x0013" u"CODE\x0015");
  EXPECT_EQ(Field->GetResultLength(Story()), 3);
  const std::u16string buffer = Story().TextBuffer().ToString();
  EXPECT_EQ(std::count(buffer.begin(), buffer.end(), u'\x203A'), 1);
  const auto whole = Story().GetFieldRunInfo(*Field);
  // Log positions count the marks: "{" is at 2, "CODE" at 3 to 6, "}" at 7, "RES" at 8 to 10 and
  // the result end mark at 11. The end of the result range is therefore its last character, not
  // the mark behind it.
  EXPECT_EQ(whole->Start().LogPosition(), 2);
  EXPECT_EQ(whole->End().LogPosition(), 11);
  const auto result = Story().GetFieldResultRunInfo(*Field);
  EXPECT_EQ(result->Start().LogPosition(), 8);
  EXPECT_EQ(result->End().LogPosition(), 10);
}

TEST_F(OneField, InsertionsMoveTheIntervalsByWhereTheyFall) {
  struct Case {
    const char* Where;
    int32_t LogPosition;
    std::vector<int32_t> Intervals;  // a split and an insert: two runs more
  };
  // "Z" at position 1 turns run "ab" into "a", "Z", "b", so every bound moves by two. Inside the
  // code the start stays at 1 and the other three move; inside the result only the result end
  // does. Position 13 lies behind the field and moves nothing.
  const Case cases[] = {
      {"before the field", 1, {3, 5, 6, 7}},
      {"in the code", 4, {1, 5, 6, 7}},
      {"in the result", 9, {1, 3, 4, 7}},
      {"after the field", 13, {1, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    Insert(c.LogPosition, u"Z");
    EXPECT_EQ(Intervals(*Field), c.Intervals) << c.Where;
    // Without this the next case's log position would point one character too early.
    Undo();
    EXPECT_EQ(Intervals(*Field), (std::vector<int32_t>{1, 3, 4, 5})) << c.Where;
  }
}

TEST_F(OneField, FindsTheFieldOfARun) {
  for (int32_t run = 1; run <= 5; ++run) EXPECT_EQ(Story().FindFieldByRunIndex(run), Field) << run;
  EXPECT_EQ(Story().FindFieldByRunIndex(0), nullptr);
  // A miss is pinned down only as a negative index, so callers should test for less than zero and
  // not for one particular value.
  EXPECT_LT(Story().FindFieldIndexByRunIndex(6), 0);
}

TEST_F(OneField, CreationUndoesAndRedoes) {
  Undo();
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"abCODERESxy\r");
  Redo();
  ASSERT_EQ(Fields().GetCount(), 1);
  EXPECT_EQ(Intervals(*Fields().GetItem(0)), (std::vector<int32_t>{1, 3, 4, 5}));
  EXPECT_EQ(Text(), u"ab{CODE}RES xy\r");
}

TEST_F(OneField, TogglesAreUndoableAndLeaveTheDocumentUnmodified) {
  // Cleared first because the setup edited the document; otherwise the check below could not show
  // that the toggles leave the flag alone.
  Model.History()->SetModified(false);
  Story().ToggleFieldCodes(*Field);
  EXPECT_FALSE(Field->GetIsCodeView());
  Story().ToggleFieldLocked(*Field);
  EXPECT_TRUE(Field->GetLocked());
  EXPECT_FALSE(Model.History()->GetModified());
  // The lock was toggled last, so it is the first to be undone; the code view follows with the
  // second undo.
  Undo();
  EXPECT_FALSE(Field->GetLocked());
  Undo();
  EXPECT_TRUE(Field->GetIsCodeView());
  Redo();
  Redo();
  EXPECT_FALSE(Field->GetIsCodeView());
  EXPECT_TRUE(Field->GetLocked());
}

TEST_F(OneField, ToggleAllFieldCodesSkipsFieldsInTheWantedState) {
  const int32_t steps = Model.History()->GetCount();
  // The field starts in code view, so this request has nothing to do and must not leave an empty
  // step in the history.
  Story().ToggleAllFieldCodes(true);
  EXPECT_EQ(Model.History()->GetCount(), steps);
  Story().ToggleAllFieldCodes(false);
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  EXPECT_FALSE(Field->GetIsCodeView());
}

TEST_F(OneField, DisableUpdateInTheCollectionIsOneUndoStep) {
  // The field sits in a story's collection, so the setter goes through the history and a single
  // undo takes the flag back.
  Field->InternalSetDisableUpdate(true);
  EXPECT_TRUE(Field->DisableUpdate());
  Undo();
  EXPECT_FALSE(Field->DisableUpdate());
}

TEST_F(OneField, RemovingTheFieldKeepsItsRunsAndUndoes) {
  Story().RemoveField(*Field);
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"ab{CODE}RES xy\r");
  Undo();
  ASSERT_EQ(Fields().GetCount(), 1);
  // The very same object returns, not a copy, so pointers to the field are good again after the
  // undo.
  EXPECT_EQ(Fields().GetItem(0), Field);
  Redo();
  EXPECT_EQ(Fields().GetCount(), 0);
}

TEST_F(OneField, DeletingTheFieldWithoutResultLeavesTheResultText) {
  Story().DeleteFieldWithoutResult(*Field);
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"abRESxy\r");
  // Seven characters and the paragraph mark. The paragraph's length has to shrink along with its
  // runs, here from 15 to 8.
  EXPECT_EQ(Story().GetParagraphs()->First()->Length(), 8);
  Undo();
  EXPECT_EQ(Text(), u"ab{CODE}RES xy\r");
  ASSERT_EQ(Fields().GetCount(), 1);
  EXPECT_EQ(Intervals(*Fields().GetItem(0)), (std::vector<int32_t>{1, 3, 4, 5}));
}

TEST_F(OneField, MarksCopyIntoAnotherStoryWithTheirFormatting) {
  TdxSimplePieceTable& header = Model.Header();
  Model.BeginUpdate();
  // Bold on the three mark runs gives the copies something to carry over, as the header's own text
  // is not bold.
  for (const int32_t run : {1, 3, 5}) Story().GetRuns()->GetItem(run)->GetCharacterProperties()->SetFontBold(true);
  Model.EndUpdate();
  // Each copy goes to the very start of the header, ahead of the earlier ones. Copying the last
  // mark first therefore leaves them in reading order as runs 0, 1 and 2.
  for (const int32_t run : {5, 3, 1}) {
    TdxCustomDocumentModelCopyManager copyManager(&Story(), &header);
    copyManager.TargetPosition() = TdxDocumentModelPosition::FromParagraphStart(&header, 0);
    Model.BeginUpdate();
    TdxTextRunBase* copied = Story().GetRuns()->GetItem(run)->Copy(copyManager);
    Model.EndUpdate();
    EXPECT_EQ(copied, header.GetRuns()->GetItem(0));
    // Compares the concrete types, so a mark copied as some other kind of run would be noticed
    // even if its text matched.
    EXPECT_EQ(typeid(*copied), typeid(*Story().GetRuns()->GetItem(run)));
    EXPECT_TRUE(copied->GetFontBold());
  }
  EXPECT_EQ(header.GetRuns()->GetItem(0)->GetRawTextFast(header.TextBuffer()) +
                header.GetRuns()->GetItem(1)->GetRawTextFast(header.TextBuffer()) +
                header.GetRuns()->GetItem(2)->GetRawTextFast(header.TextBuffer()),
            u"{} ");
}

TEST_F(StoryFields, MarksAtTheInputPositionTakeItsFormattingAndMoveIt) {
  TdxInputPosition pos(&Story());
  pos.CharacterFormatting().SetFontBold(true);
  Model.BeginUpdate();
  // Each insertion moves the position on by one character, so the three marks land side by side
  // from 0 and the position ends at 3.
  const int32_t start = Story().InsertFieldCodeStartRunCore(pos);
  const int32_t end = Story().InsertFieldCodeEndRunCore(pos);
  const int32_t resultEnd = Story().InsertFieldResultEndRunCore(pos);
  Model.EndUpdate();
  EXPECT_EQ((std::vector<int32_t>{start, end, resultEnd}), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(pos.LogPosition(), 3);
  EXPECT_NE(dynamic_cast<TdxFieldResultEndRun*>(Story().GetRuns()->GetItem(2)), nullptr);
  for (int32_t run = 0; run < 3; ++run) EXPECT_TRUE(Story().GetRuns()->GetItem(run)->GetFontBold()) << run;
}

TEST_F(OneField, AReadyFieldGoesInWithItsParentAndDisableUpdate) {
  Insert(9, u"xy");  // "RES" becomes "R", "xy", "ES": runs 4 to 6
  // A field over the run "xy" alone, as a reader hands a ready one over.
  auto inner = std::make_unique<TdxField>(&Story());
  inner->Code().SetInterval(5, 5);
  inner->Result().SetInterval(5, 5);
  // Taken before the field is moved into the history item, since the unique_ptr is empty
  // afterwards.
  TdxField* field = inner.get();
  Model.BeginUpdate();
  auto item = std::make_unique<TdxInsertFieldHistoryItem>(&Story());
  item->SetInsertedField(std::move(inner));
  // An inner field stands before the one around it in the collection, so it takes index 0 and the
  // outer field moves to 1.
  item->FInsertedFieldIndex = 0;
  TzaDiveDizuHistoryItem::AddAndExecute(std::move(item));
  Model.EndUpdate();
  EXPECT_EQ(Fields().GetItem(0), field);
  EXPECT_EQ(Field->Index(), 1);
  field->InternalSetDisableUpdate(true);
  // The first undo takes back the flag, the second the insertion. The redos below run the other
  // way, so the field first returns without its flag.
  Undo();
  Undo();
  EXPECT_EQ(Fields().GetCount(), 1);
  EXPECT_EQ(Field->Index(), 0);
  Redo();
  EXPECT_EQ(Fields().GetItem(0), field);
  // The test never names a parent; the field around run 5 has to be found from the intervals.
  EXPECT_EQ(field->GetParent(), Field);
  EXPECT_FALSE(field->DisableUpdate());
  Redo();
  EXPECT_TRUE(field->DisableUpdate());
}

TEST_F(StoryFields, AFieldWhoseCodeHoldsAParagraphMarkIsNotDeletedHalfway) {
  Insert(0, u"ab");
  Model.BeginUpdate();
  Story().InsertParagraphCore(0, 1, false);
  Model.EndUpdate();
  TdxField* field = AddField(0, 2, 0);  // code "a¶"
  const std::u16string before = Text();
  // The refusal must come before any run is removed, or the story would keep a field with only
  // some of its marks.
  EXPECT_THROW(Story().DeleteFieldWithoutResult(*field), EPlatformException);
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(Fields().GetCount(), 1);
}

TEST_F(OneField, ChangingTheCodeOrTheResultReplacesJustThatAndKeepsTheView) {
  struct Case {
    const char* What;
    // True replaces the code, false the result.
    bool Code;
    std::u16string Text;
    std::u16string Expected;
    std::vector<int32_t> Intervals;
  };
  // A replacement text stays one run whatever its length, so the intervals usually keep their
  // values. Emptying the code removes run 2 and moves all later bounds down by one; emptying the
  // result leaves its start and end both at 4.
  const Case cases[] = {
      {"code", true, u"NEW", u"ab{NEW}RES xy\r", {1, 3, 4, 5}},
      {"emptied code", true, u"", u"ab{}RES xy\r", {1, 2, 3, 4}},
      {"result", false, u"R2D2", u"ab{CODE}R2D2 xy\r", {1, 3, 4, 5}},
      {"emptied result", false, u"", u"ab{CODE} xy\r", {1, 3, 4, 4}},
  };
  for (const Case& c : cases)
    for (const bool codeView : {true, false}) {
      if (Field->GetIsCodeView() != codeView) Story().ToggleFieldCodes(*Field);
      // Read after the toggle, which is a history step of its own. The single undo below then
      // takes back the replacement and keeps the chosen view.
      const int32_t steps = Model.History()->CurrentIndex();
      c.Code ? Story().ChangeFieldCode(*Field, c.Text) : Story().ChangeFieldResult(*Field, c.Text);
      EXPECT_EQ(Text(), c.Expected) << c.What << " " << codeView;
      EXPECT_EQ(Intervals(*Field), c.Intervals) << c.What << " " << codeView;
      EXPECT_EQ(Field->GetIsCodeView(), codeView) << c.What;
      EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1) << c.What;
      Undo();
      EXPECT_EQ(Text(), u"ab{CODE}RES xy\r") << c.What;
      EXPECT_EQ(Intervals(*Field), (std::vector<int32_t>{1, 3, 4, 5})) << c.What;
    }
}

TEST_F(OneField, AFailingReplacementGivesTheFieldItsViewBack) {
  for (const bool code : {true, false})
    for (const bool codeView : {true, false}) {
      if (Field->GetIsCodeView() != codeView) Story().ToggleFieldCodes(*Field);
      // Switched on only after the toggle above, which reports its change to the model as well and
      // must succeed.
      Model.Refuse = true;
      EXPECT_THROW(code ? Story().ChangeFieldCode(*Field, u"X") : Story().ChangeFieldResult(*Field, u"X"),
                   EPlatformException);
      Model.Refuse = false;
      EXPECT_EQ(Field->GetIsCodeView(), codeView) << code;
      // The exception also has to release the update lock, or the changes of the next round would
      // pile up inside an update that never ends.
      EXPECT_FALSE(Model.GetIsUpdateLocked());
      EXPECT_EQ(Text(), u"ab{CODE}RES xy\r");
    }
}

// "{a{}›X{b}›}Y›cR": an outer field whose code holds two fields.
class NestedFields : public StoryFields {
protected:
  void SetUp() override {
    Insert(0, u"aXbYcR");
    // Each position counts the marks already in place. The first field adds three characters,
    // which moves "b" from 2 to 5, and the outer field's code is then the nine characters
    // "a{}›X{b}›".
    First = AddField(1, 0, 0);
    Second = AddField(5, 1, 0);
    Outer = AddField(0, 9, 1);
  }
  TdxField* First = nullptr;
  TdxField* Second = nullptr;
  TdxField* Outer = nullptr;
};

TEST_F(NestedFields, AnEnclosingFieldAdoptsItsChildrenAndGoesAfterThem) {
  ASSERT_EQ(Fields().GetCount(), 3);
  // Enclosed fields come before the field around them, even though the outer one starts first in
  // the text.
  EXPECT_EQ(Fields().GetItem(2), Outer);
  EXPECT_EQ(First->GetParent(), Outer);
  EXPECT_EQ(Second->GetParent(), Outer);
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(Fields().GetItem(i)->Index(), i);
  EXPECT_EQ(Story().GetChildFieldIndexes(*Outer), (std::vector<int32_t>{0, 1}));
  Undo();
  // Taking the outer field away must also clear the children's link to it, or they would point at
  // a field no longer in the story.
  EXPECT_EQ(First->GetParent(), nullptr);
}

TEST_F(NestedFields, SearchesFindTheInnerFieldUnlessThePredicateRefusesIt) {
  const int32_t inner = First->Code().End();
  EXPECT_EQ(Story().FindFieldByRunIndex(inner), First);
  // The run lies in both the first and the outer field. With the inner one turned down by the
  // predicate, the search goes on to the field around it.
  const int32_t outer =
      Story().FindFieldIndexByRunIndex(inner, [this](const TdxField& AField) { return &AField == Outer; });
  EXPECT_EQ(outer, Outer->Index());
}

TEST_F(NestedFields, RemovingTheOuterFieldUndoesItsChildrensParents) {
  Story().RemoveField(*Outer);
  EXPECT_EQ(First->GetParent(), nullptr);
  Undo();
  EXPECT_EQ(First->GetParent(), Outer);
  EXPECT_EQ(Second->GetParent(), Outer);
}

TEST_F(NestedFields, RemovingAnInnerFieldShiftsTheIndexesAfterIt) {
  Story().RemoveField(*First);
  // The indexes 0, 1, 2 close up to 0, 1 once the first field is gone, and open again on undo.
  EXPECT_EQ(Second->Index(), 0);
  EXPECT_EQ(Outer->Index(), 1);
  Undo();
  EXPECT_EQ(First->Index(), 0);
  EXPECT_EQ(Outer->Index(), 2);
}

// A field inside a code its parent does not show is still changed exactly.
TEST_F(NestedFields, AnInnerFieldChangesWhateverItsParentShows) {
  for (const bool outerCodeView : {true, false}) {
    if (Outer->GetIsCodeView() != outerCodeView) Story().ToggleFieldCodes(*Outer);
    Story().ChangeFieldCode(*Second, u"Q");
    // RunsText leaves out its end run, so the + 1 is what brings the closing mark into the
    // comparison.
    EXPECT_EQ(RunsText(Second->Code().Start(), Second->Code().End() + 1), u"{Q}") << outerCodeView;
    EXPECT_EQ(Outer->GetIsCodeView(), outerCodeView);
    Undo();
  }
}

// ---- hyperlinks ----

class Hyperlinks : public OneField {
protected:
  // The base setup goes first because the record is stored under the index of a field that must
  // already exist. The record gets an update of its own, so one undo in a test removes it and
  // leaves the field.
  void SetUp() override {
    OneField::SetUp();
    TdxHyperlinkInfo info;
    info.SetNavigateUri(u"http://example.org");
    Model.BeginUpdate();
    Story().InsertHyperlinkInfo(Field->Index(), info);
    Model.EndUpdate();
  }
  // Searches everything the model has logged, setup included, so it shows that a notification came
  // at some point, not when or how often.
  bool Logged(const std::string& ALine) {
    return std::find(Model.Notifications.begin(), Model.Notifications.end(), ALine) != Model.Notifications.end();
  }
};

TEST_F(Hyperlinks, InformationIsUndoableAndTellsTheModel) {
  EXPECT_TRUE(Story().IsHyperlinkField(*Field));
  EXPECT_EQ(Story().GetHyperlinkInfo(*Field).NavigateUri(), u"http://example.org");
  EXPECT_TRUE(Logged("HyperlinkInfoInserted 0 0 0"));
  Undo();
  EXPECT_FALSE(Story().IsHyperlinkField(*Field));
  // A field without a record yields the shared empty record, compared by address here, so callers
  // get a usable reference either way.
  EXPECT_EQ(&Story().GetHyperlinkInfo(*Field), &TdxHyperlinkInfo::Empty());
  EXPECT_TRUE(Logged("HyperlinkInfoDeleted 0 0 0"));
  Redo();
  EXPECT_EQ(Story().GetHyperlinkInfo(*Field).NavigateUri(), u"http://example.org");
}

TEST_F(Hyperlinks, ReplacedInformationComesBackOnUndo) {
  TdxHyperlinkInfo other;
  other.SetAnchor(u"top");
  Model.BeginUpdate();
  Story().ReplaceHyperlinkInfo(Field->Index(), other);
  Model.EndUpdate();
  EXPECT_EQ(Story().GetHyperlinkInfo(*Field).Anchor(), u"top");
  Undo();
  EXPECT_EQ(Story().GetHyperlinkInfo(*Field).NavigateUri(), u"http://example.org");
}

TEST_F(Hyperlinks, KeysFollowFieldsInsertedBefore) {
  // The new field takes index 0 and pushes the hyperlink field to 1. The record's key has to move
  // with it, or the field around "a" would pass for the hyperlink.
  AddField(0, 1, 0);  // around "a", before the hyperlink
  EXPECT_EQ(Field->Index(), 1);
  EXPECT_TRUE(Story().IsHyperlinkField(*Field));
  EXPECT_FALSE(Story().IsHyperlinkField(*Fields().GetItem(0)));
  Undo();
  EXPECT_EQ(Field->Index(), 0);
  EXPECT_TRUE(Story().IsHyperlinkField(*Field));
}

TEST_F(Hyperlinks, FindsHyperlinkFieldsByRuns) {
  EXPECT_EQ(Story().GetHyperlinkField(4), Field);
  EXPECT_EQ(Story().GetHyperlinkField(0), nullptr);
  // Runs 0 to 7 are the whole story, while 6 and 7 lie behind the field.
  EXPECT_EQ(Story().GetHyperlinkFields(0, 7), (std::vector<TdxField*>{Field}));
  EXPECT_TRUE(Story().GetHyperlinkFields(6, 7).empty());
}

TEST_F(Hyperlinks, RemovingTheFieldDropsItsInformation) {
  Story().RemoveField(*Field);
  // A key left behind would attach the old record to whatever field came to have that index.
  EXPECT_EQ(Story().HyperlinkInfos().FieldIndexes(), std::vector<int32_t>{});
  Undo();
  EXPECT_TRUE(Story().IsHyperlinkField(*Field));
}

TEST_F(Hyperlinks, DeleteHyperlinkKeepsTheLookOfTheTextBefore) {
  constexpr TdxAlphaColor red = 0xFFFF0000;
  constexpr TdxAlphaColor blue = 0xFF0000FF;
  Model.BeginUpdate();
  // The text before the field and its opening mark are red, the result blue and underlined. Once
  // the hyperlink is deleted, the result must have taken on the red look without the underline.
  Story().GetRuns()->GetItem(0)->GetCharacterProperties()->SetForeColor(red);
  Story().GetRuns()->GetItem(1)->GetCharacterProperties()->SetForeColor(red);
  TdxTextRunBase* result = Story().GetRuns()->GetItem(4);
  result->GetCharacterProperties()->SetForeColor(blue);
  result->GetCharacterProperties()->SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
  Model.EndUpdate();
  Story().ApplyHyperlinkStyle(*Field, true);
  const int32_t hyperlinkStyle = Model.GetCharacterStyleIndexByName(u"Hyperlink");
  EXPECT_EQ(result->CharacterStyleIndex(), hyperlinkStyle);

  Story().DeleteHyperlink(*Field);
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(Text(), u"abRESxy\r");
  EXPECT_EQ(Story().HyperlinkInfos().FieldIndexes(), std::vector<int32_t>{});
  // With the marks and the code gone, "RES" has moved from run 4 to run 1.
  const TdxTextRunBase* plain = Story().GetRuns()->GetItem(1);
  EXPECT_EQ(plain->CharacterStyleIndex(), 0);
  EXPECT_EQ(plain->GetForeColor(), red);
  EXPECT_EQ(plain->GetFontUnderlineType(), TzaDiveDizuUnderlineType::None);
  Undo();
  ASSERT_EQ(Fields().GetCount(), 1);
  EXPECT_TRUE(Story().IsHyperlinkField(*Fields().GetItem(0)));
  EXPECT_EQ(Story().GetRuns()->GetItem(4)->CharacterStyleIndex(), hyperlinkStyle);
  EXPECT_EQ(Story().GetRuns()->GetItem(4)->GetForeColor(), blue);
}

// "see here now", with a hyperlink record to make "here" a link.
class NewHyperlink : public StoryFields {
protected:
  void SetUp() override {
    Insert(0, u"see here now");
    Info.SetNavigateUri(u"http://example.org");
    Info.SetToolTip(u"tip");
  }
  // The expected code comes from the same builder the class under test is compared with, so these
  // tests check where the instruction ends up and not how it is worded.
  static std::u16string Instruction(const TdxHyperlinkInfo& AInfo) {
    return TdxHyperlinkInstructionBuilder(AInfo).GetFieldInstruction();
  }
  // The + 1 skips the opening mark. The closing mark drops out because RunsText excludes its end.
  std::u16string CodeText(const TdxField& AField) { return RunsText(AField.Code().Start() + 1, AField.Code().End()); }
  std::u16string ResultText(const TdxField& AField) { return RunsText(AField.Result().Start(), AField.Result().End()); }
  // Every run of the result, and only those, in the hyperlink style.
  void ExpectStyledResult(const TdxField& AField) {
    const int32_t hyperlinkStyle = Model.GetCharacterStyleIndexByName(u"Hyperlink");
    // A failing ASSERT leaves just this helper; the calling test goes on.
    ASSERT_GE(hyperlinkStyle, 0);
    // The loop covers the marks and the code too. With an empty result no run counts as inside,
    // and the check is then that nothing else picked up the style.
    for (int32_t run = AField.GetFirstRunIndex(); run <= AField.GetLastRunIndex(); ++run) {
      const bool inResult = run >= AField.Result().Start() && run < AField.Result().End();
      EXPECT_EQ(Run(run).CharacterStyleIndex() == hyperlinkStyle, inResult) << run;
    }
  }
  TdxField& CreateHyperlink() {
    // Position 4 with length 4 is "here" in "see here now".
    Story().CreateHyperlink(4, 4, Info);
    return *Fields().GetItem(0);
  }

  TdxHyperlinkInfo Info;
};

TEST_F(NewHyperlink, TheTextBecomesTheStyledResultOfAHyperlinkFieldInOneStep) {
  const int32_t steps = Model.History()->CurrentIndex();
  Story().CreateHyperlink(4, 4, Info);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  ASSERT_EQ(Fields().GetCount(), 1);
  const TdxField& field = *Fields().GetItem(0);
  EXPECT_EQ(CodeText(field), Instruction(Info));
  EXPECT_EQ(ResultText(field), u"here");
  // Two blanks follow "here": the first is the result end mark, the second the space that was
  // there before.
  EXPECT_EQ(Text(), u"see {" + Instruction(Info) + u"}here  now\r");
  EXPECT_FALSE(field.GetIsCodeView());
  EXPECT_TRUE(Story().IsHyperlinkField(field));
  EXPECT_EQ(Story().GetHyperlinkInfo(field).ToolTip(), u"tip");
  ExpectStyledResult(field);

  const std::u16string after = Text();
  // Field, record and style came in one step, so a single undo has to remove all three.
  Undo();
  EXPECT_EQ(Text(), u"see here now\r");
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(Story().HyperlinkInfos().FieldIndexes(), std::vector<int32_t>{});
  EXPECT_EQ(Run(0).CharacterStyleIndex(), 0);
  Redo();
  EXPECT_EQ(Text(), after);
  ASSERT_EQ(Fields().GetCount(), 1);
  EXPECT_TRUE(Story().IsHyperlinkField(*Fields().GetItem(0)));
  ExpectStyledResult(*Fields().GetItem(0));
}

TEST_F(NewHyperlink, ANewTargetChangesRecordAndCodeInOneStep) {
  TdxField& field = CreateHyperlink();
  const std::u16string before = Text();
  TdxHyperlinkInfo other;
  other.SetAnchor(u"top");
  const int32_t steps = Model.History()->CurrentIndex();
  Story().ModifyHyperlinkCode(field, other);
  EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
  EXPECT_EQ(Story().GetHyperlinkInfo(field).Anchor(), u"top");
  // The record is replaced as a whole, not merged: the new one sets only an anchor, so the old
  // address must be gone.
  EXPECT_EQ(Story().GetHyperlinkInfo(field).NavigateUri(), u"");
  EXPECT_EQ(CodeText(field), Instruction(other));
  EXPECT_EQ(ResultText(field), u"here");
  EXPECT_FALSE(field.GetIsCodeView());
  Undo();
  EXPECT_EQ(Text(), before);
  EXPECT_EQ(Story().GetHyperlinkInfo(field).NavigateUri(), u"http://example.org");
}

TEST_F(NewHyperlink, ANewResultTakesTheHyperlinkStyleInOneStep) {
  TdxField& field = CreateHyperlink();
  for (const std::u16string text : {u"there", u""}) {
    const int32_t steps = Model.History()->CurrentIndex();
    Story().ModifyHyperlinkResult(field, text);
    EXPECT_EQ(Model.History()->CurrentIndex(), steps + 1);
    EXPECT_EQ(ResultText(field), text);
    ExpectStyledResult(field);
    // Puts "here" back, so the empty text is also tried on a full result.
    Undo();
    EXPECT_EQ(ResultText(field), u"here");
  }
}

TEST_F(OneField, DeleteHyperlinkRefusesAPlainField) {
  // A field without a hyperlink record and a null field are both refused with an exception, not
  // silently skipped.
  EXPECT_THROW(Story().DeleteHyperlink(*Field), EzaDiveDizuException);
  EXPECT_THROW(Story().ApplyHyperlinkStyle(nullptr, false), EzaDiveDizuException);
}

}  // namespace
