/*
 * Drives paragraphs through the native document interface and checks each result twice, in what
 * the interface answers and in the model paragraph below it. The fixture keeps one document per
 * test; text goes in first, paragraph objects are then fetched by index, and the model is reached
 * through the shared test base. The undo position serves as a witness: it must stay put when a
 * call is refused or changes nothing, and move by one when a call records a change. Refused calls
 * are compared by their message text.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "api/zaDiveDizu.NativeNumbering.h"
#include "api/zaDiveDizu.NativeParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"

#include <functional>
#include <string>

using namespace velmo::test;

namespace {

class NativeParagraphs : public TApiTest {
protected:
  TdxNativeDocument& Doc() {
    // Made on first use and kept in FDoc, so every later call in a test works on the same document
    // and the same paragraph objects.
    if (!FDoc) FDoc = TdxNativeDocument::Create(&FServer);
    return *FDoc;
  }
  TdxApiRef<IzaDiveDizuParagraphCollection> Paragraphs() { return Doc().GetParagraphs(); }
  TdxApiRef<IzaDiveDizuParagraph> Paragraph(int32_t AIndex) { return Paragraphs()->GetItem(AIndex); }
  // Only differences of this index mean anything, since inserting the text may already have
  // recorded steps. Take it after the setup and compare it afterwards.
  int32_t UndoSteps() { return Model().History()->CurrentIndex(); }
  TdxSimpleParagraph& ModelParagraph(int32_t AIndex) { return *MainStory().GetParagraphs()->GetItem(AIndex); }
  // Each \r in the text splits a paragraph, and the story keeps a closing mark of its own:
  // "ab\rcd\ref" gives three paragraphs starting at positions 0, 3 and 6.
  void SetDocText(const std::u16string& AText) { Doc().InsertText(Doc().CreatePosition(0).Get(), AText); }
  // Answers an empty string when nothing was raised, so comparing with a message also proves that
  // the call failed. An exception of another type passes through and fails the test.
  static std::u16string ErrorOf(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const EPlatformException& e) {
      return e.Message();
    }
    return {};
  }
  // A numbering list of the document over a fresh numbered abstract list.
  TdxApiRef<IzaDiveDizuNumberingList> NewList() {
    auto abstracts = Doc().GetAbstractNumberingLists();
    // Add below takes the last abstract list, so this call must come directly before it, with
    // nothing else adding an abstract list in between.
    abstracts->GetNumberedListTemplate()->CreateNew();
    return Doc().GetNumberingLists()->Add(abstracts->GetCount() - 1);
  }

  TdxReference<TdxNativeDocument> FDoc;
};

TEST_F(NativeParagraphs, ALengthEqualToTheCurrentOneRecordsNothing) {
  SetDocText(u"one");
  Doc().SetUnit(TzaDiveDizuDocumentUnit::Point);
  auto paragraph = Paragraph(0);
  paragraph->SetLeftIndent(36.0f);
  EXPECT_FLOAT_EQ(paragraph->GetLeftIndent(), 36.0f);
  // 36 points at 20 twips each are 720.
  EXPECT_EQ(ModelParagraph(0).GetLeftIndent(), 720);  // twips
  const int32_t steps = UndoSteps();
  paragraph->SetLeftIndent(36.0f);
  // Writing back the value just read must count as no change too, even though the paragraph may
  // only inherit that alignment.
  paragraph->SetAlignment(paragraph->GetAlignment());
  EXPECT_EQ(UndoSteps(), steps);
  paragraph->SetSpacingBefore(6.0f);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(NativeParagraphs, ADeletedParagraphRaisesWhileIndexAnswers) {
  SetDocText(u"ab\rcd\ref");
  auto second = Paragraph(1);
  // Positions 2 to 4 go: the first mark, "c" and "d". The mark at 5 survives and now closes "ab",
  // so the first and third paragraphs remain and the second one's object loses its model
  // paragraph.
  Doc().Delete(Doc().CreateRange(2, 3).Get());  // the mark after "ab" and "cd"
  ASSERT_EQ(Text(), u"ab\ref\r");
  EXPECT_FALSE(ApiCast<TdxNativeParagraph>(second.Get()).IsValid());
  const std::u16string deleted = u"Error: using deleted paragraph";
  EXPECT_EQ(ErrorOf([&] { second->GetAlignment(); }), deleted);
  EXPECT_EQ(ErrorOf([&] { second->SetLeftIndent(1.0f); }), deleted);
  EXPECT_EQ(ErrorOf([&] { second->Reset(); }), deleted);
  // The index getters are the exception: they still answer the old index 1, although index 1 now
  // belongs to "ef". An answer here does not show that the paragraph still exists.
  EXPECT_EQ(second->GetIndex(), 1);
  EXPECT_EQ(second->GetParagraphIndex(), 1);
  EXPECT_EQ(ErrorOf([&] { second->GetRange(); }), deleted);
  EXPECT_EQ(Text(), u"ab\ref\r");
}

TEST_F(NativeParagraphs, AMultipleRuleCountsLinesOfTwelvePoints) {
  SetDocText(u"one");
  Doc().SetUnit(TzaDiveDizuDocumentUnit::Point);
  TdxSimpleParagraph& model = ModelParagraph(0);
  model.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Multiple);
  // With the Multiple rule the model holds a count of lines and the interface a length: 1.5 lines
  // of 12 points read as 18, and writing 24 points stores 24 / 12 = 2.
  model.SetLineSpacing(1.5f);
  auto paragraph = Paragraph(0);
  EXPECT_FLOAT_EQ(paragraph->GetLineSpacing(), 18.0f);
  EXPECT_FLOAT_EQ(paragraph->GetLineSpacingMultiplier(), 1.5f);
  paragraph->SetLineSpacing(24.0f);
  EXPECT_FLOAT_EQ(model.GetLineSpacing(), 2.0f);

  // The same paragraph object follows the new unit, so the unit is applied at each read and not
  // fixed when the object is fetched.
  Doc().SetUnit(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_FLOAT_EQ(paragraph->GetLineSpacing(), 24.0f / 72.0f);
}

TEST_F(NativeParagraphs, ExactlyStoresALengthAndTheMultiplierSwitchesToMultiple) {
  SetDocText(u"one");
  Doc().SetUnit(TzaDiveDizuDocumentUnit::Point);
  auto paragraph = Paragraph(0);
  paragraph->SetLineSpacingRule(TzaDiveDizuParagraphLineSpacing::Exactly);
  paragraph->SetLineSpacing(15.0f);
  // Under Exactly the model holds a length: 15 points times 20 are 300. The same model field holds
  // a line count under Multiple, so it must be read together with the rule.
  EXPECT_FLOAT_EQ(ModelParagraph(0).GetLineSpacing(), 300.0f);  // twips
  EXPECT_FLOAT_EQ(paragraph->GetLineSpacing(), 15.0f);
  // Setting a multiplier changes the rule as well; three lines of 12 points then read as 36.
  paragraph->SetLineSpacingMultiplier(3.0f);
  EXPECT_EQ(paragraph->GetLineSpacingRule(), TzaDiveDizuParagraphLineSpacing::Multiple);
  EXPECT_FLOAT_EQ(paragraph->GetLineSpacing(), 36.0f);
}

TEST_F(NativeParagraphs, InsertKeepsOrDropsTheNumberingByTheOptions) {
  SetDocText(u"abcd");
  auto list = NewList();
  Paragraphs()->AddParagraphToList(Paragraph(0).Get(), list.Get(), 0);
  ASSERT_TRUE(Paragraph(0)->GetIsInList());

  // Splits "abcd" into "ab" and "cd". The returned paragraph is the second one, and only that one
  // loses the numbering.
  auto kept = Paragraphs()->Insert(Doc().CreatePosition(2).Get(), TzaDiveDizuInsertOptions::KeepSourceFormatting);
  EXPECT_EQ(kept->GetIndex(), 1);
  EXPECT_FALSE(kept->GetIsInList());
  EXPECT_TRUE(Paragraph(0)->GetIsInList());

  // Without options the new paragraph takes over the numbering of the one it splits. Position 1
  // lies in "ab", which is still in the list, so "b" is in it too.
  auto matched = Paragraphs()->Insert(Doc().CreatePosition(1).Get());
  EXPECT_EQ(matched->GetIndex(), 1);
  EXPECT_TRUE(matched->GetIsInList());
  EXPECT_EQ(Text(), u"a\rb\rcd\r");
  EXPECT_EQ(Paragraphs()->GetCount(), 3);
}

TEST_F(NativeParagraphs, AddParagraphsToListMovesParagraphsOfAnotherListInOneStep) {
  SetDocText(u"a\rb\rc");
  auto first = NewList();
  auto second = NewList();
  Paragraphs()->AddParagraphsToList(Doc().GetRange().Get(), first.Get(), 0);
  ASSERT_EQ(Paragraph(1)->GetListIndex(), first->GetIndex());
  const int32_t steps = UndoSteps();
  // Positions 0 to 4 end exactly where "c" starts, so "c" stays in the first list. Leaving the old
  // list and joining the new one must be a single step for both paragraphs, or one undo would not
  // bring them back.
  Paragraphs()->AddParagraphsToList(Doc().CreateRange(0, 4).Get(), second.Get(), 2);
  EXPECT_EQ(UndoSteps(), steps + 1);
  for (int32_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Paragraph(i)->GetListIndex(), second->GetIndex());
    EXPECT_EQ(Paragraph(i)->GetListLevel(), 2);
  }
  EXPECT_EQ(Paragraph(2)->GetListIndex(), first->GetIndex());
  Model().History()->Undo();
  EXPECT_EQ(Paragraph(0)->GetListIndex(), first->GetIndex());
}

TEST_F(NativeParagraphs, AListTheDocumentLacksRaisesAndChangesNothing) {
  SetDocText(u"a\rb");
  // Gives this document a list of its own, so the refusal below cannot come merely from an empty
  // collection.
  NewList();
  // A list of another document.
  TTestInnerDocumentServer otherServer(FOwner, FLog);
  TdxReference<TdxNativeDocument> other = TdxNativeDocument::Create(&otherServer);
  auto abstracts = other->GetAbstractNumberingLists();
  abstracts->GetNumberedListTemplate()->CreateNew();
  auto foreign = other->GetNumberingLists()->Add(abstracts->GetCount() - 1);
  const int32_t steps = UndoSteps();
  EXPECT_EQ(ErrorOf([&] { Paragraphs()->AddParagraphsToList(Doc().GetRange().Get(), foreign.Get(), 0); }),
            u"Cannot use a numbering List. The numbering list must be added to Document.NumberingLists collection");
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_FALSE(Paragraph(0)->GetIsInList());
  // The refusal must not leave a model update open.
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

TEST_F(NativeParagraphs, ListIndexJoinsAndListLevelIsNotOffered) {
  SetDocText(u"a");
  auto list = NewList();
  auto paragraph = Paragraph(0);
  const int32_t steps = UndoSteps();
  // Joining by index puts the paragraph on level 0. The refused SetListLevel below must leave that
  // level alone and close whatever update it opened.
  paragraph->SetListIndex(list->GetIndex());
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_TRUE(paragraph->GetIsInList());
  EXPECT_EQ(ErrorOf([&] { paragraph->SetListLevel(3); }), u"Not implemented");
  EXPECT_EQ(paragraph->GetListLevel(), 0);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  Paragraphs()->RemoveNumberingFromParagraph(paragraph.Get());
  EXPECT_FALSE(paragraph->GetIsInList());
}

TEST_F(NativeParagraphs, AStyleOfNoneOrOfAnotherDocumentRaisesAndChangesNothing) {
  SetDocText(u"a");
  auto paragraph = Paragraph(0);
  auto styles = Doc().GetParagraphStyles();
  // Created but not yet added, and still without a name, which is why the second message below
  // quotes an empty one.
  auto unadded = styles->CreateNew();
  const int32_t before = ModelParagraph(0).ParagraphStyleIndex();
  const int32_t steps = UndoSteps();
  EXPECT_EQ(ErrorOf([&] { paragraph->SetStyle(nullptr); }), u"'nil' is not a valid value for 'style'");
  EXPECT_EQ(ErrorOf([&] { paragraph->SetStyle(unadded.Get()); }), u"'' is not a valid value for 'style'");
  EXPECT_EQ(ModelParagraph(0).ParagraphStyleIndex(), before);
  EXPECT_EQ(UndoSteps(), steps);

  unadded->SetName(u"Mine");
  styles->Add(unadded.Get());
  // The same style object that was refused above is accepted once it is named and in the
  // collection.
  paragraph->SetStyle(unadded.Get());
  EXPECT_EQ(paragraph->GetStyle()->GetName(), u"Mine");
}

TEST_F(NativeParagraphs, GetOfARangeEndingAtAParagraphStartLeavesItOut) {
  SetDocText(u"ab\rcd\ref");
  EXPECT_EQ(Paragraphs()->Get(Doc().CreateRange(0, 3).Get())->GetCount(), 1);  // ends at "cd"
  // An empty range still answers one paragraph, the one holding its position; here 3, the start of
  // "cd".
  auto empty = Paragraphs()->Get(Doc().CreateRange(3, 0).Get());
  ASSERT_EQ(empty->GetCount(), 1);
  EXPECT_EQ(empty->GetItem(0)->GetIndex(), 1);
  EXPECT_EQ(Paragraphs()->Get(Doc().CreatePosition(4).Get())->GetIndex(), 1);
  // A snapshot's own lookups walk its items.
  auto all = Paragraphs()->Get(Doc().GetRange().Get());
  // Positions 3 to 7 cover "cd" and reach into "ef", which starts at 6, so both count.
  EXPECT_EQ(all->Get(Doc().CreateRange(3, 4).Get())->GetCount(), 2);
  EXPECT_EQ(all->Get(Doc().CreatePosition(7).Get())->GetIndex(), 2);
}

TEST_F(NativeParagraphs, TabsGoThroughADetachedCopyAndResetDropsOwnValues) {
  SetDocText(u"a");
  auto paragraph = Paragraph(0);
  // The tabs are edited on a copy, and the model changes only when that copy is handed to
  // EndUpdateTabs. Passing null writes nothing, and the copy can still be applied afterwards.
  auto tabs = paragraph->BeginUpdateTabs(true);
  ASSERT_EQ(tabs->GetCount(), 0);
  auto tab = tabs->CreateNew();
  tab->SetPosition(1.0f);
  tabs->Add(tab);
  EXPECT_EQ(ModelParagraph(0).GetOwnTabs()->GetCount(), 0);
  paragraph->EndUpdateTabs(nullptr);
  EXPECT_EQ(ModelParagraph(0).GetOwnTabs()->GetCount(), 0);
  paragraph->EndUpdateTabs(tabs.Get());
  EXPECT_EQ(ModelParagraph(0).GetOwnTabs()->GetCount(), 1);

  paragraph->SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  paragraph->Reset();
  EXPECT_EQ(paragraph->GetAlignment(), TzaDiveDizuParagraphAlignment::Left);
}

}  // namespace
