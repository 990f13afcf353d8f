/*
 * Drives fields through the document API and checks both what the wrappers report and what the
 * model's stories hold. Tests put text into the document, turn a range of it into a field, then
 * read the code and result ranges back as plain text. Field wrappers are handles on model objects
 * that can vanish through deletion, undo or a replaced text, and from then on they raise a fixed
 * message. Undo goes through the model's history, into which the API calls record.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "support/TestSupport.h"

#include <functional>

using namespace velmo::test;

namespace {

// The condition is true, so the calculated result is the first quoted text without its quotes. The
// literal has 19 characters, a number the bounds check builds on.
constexpr char16_t KIfCode[] = u"IF 1 = 1 \"yes\" \"no\"";

class NativeFields : public TApiTest {
protected:
  // GoogleTest runs this once per suite, and NativeWrappersOnReplace inherits it, so
  // InitializeClass must bear a second call when both suites run in one process.
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }

  TdxNativeFieldCollection& Fields() { return ApiCast<TdxNativeFieldCollection>(Document()->GetFields().Get()); }
  std::u16string TextOf(const TdxApiRef<IzaDiveDizuDocumentRange>& ARange) {
    return Document()->GetText(ARange.Get());
  }
  // The text becomes the code of a field over the whole paragraph.
  TdxApiRef<IzaDiveDizuField> FieldOver(const std::u16string& AText) {
    // SetText replaces what was there, so positions count from 0. The range stops before the
    // closing paragraph mark, which the story keeps after the text.
    SetText(AText);
    return Fields().CreateField(Document()->CreateRange(0, static_cast<int32_t>(AText.size())).Get());
  }
};

TEST_F(NativeFields, CreateFieldAtAPositionTakesTheCodeAndOneUndoRemovesTextAndField) {
  SetText(u"ab");
  // Position 1 lies between a and b, so the undo below can show that the inserted code goes away
  // together with the field.
  const TdxApiRef<IzaDiveDizuField> field = Fields().CreateField(Document()->CreatePosition(1).Get(), u"PAGE");
  ASSERT_TRUE(field);
  EXPECT_EQ(TextOf(field->GetCodeRange()), u"PAGE");
  EXPECT_EQ(Fields().GetCount(), 1);
  EXPECT_EQ(MainStory().Fields().GetCount(), 1);

  Model().History()->Undo();
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_EQ(Fields().GetCount(), 0);
  EXPECT_EQ(MessageOf([&] { field->GetCodeRange(); }), u"Error: using deleted field");
}

TEST_F(NativeFields, UpdateCalculatesTheResultAndTheRangesCoverCodeResultAndMarks) {
  const TdxApiRef<IzaDiveDizuField> field = FieldOver(KIfCode);
  ASSERT_TRUE(field);
  field->Update();
  EXPECT_EQ(TextOf(field->GetCodeRange()), KIfCode);
  EXPECT_EQ(TextOf(field->GetResultRange()), u"yes");
  // Code start, code, separator, result, end mark.
  const auto [start, end] = Bounds(*field->GetRange());
  EXPECT_EQ(start, 0);
  // 19 characters of code, 3 marks and the 3 characters of yes give 25.
  EXPECT_EQ(end, static_cast<int32_t>(std::u16string(KIfCode).size()) + 3 + 3);
}

TEST_F(NativeFields, TheCollectionsUpdateRecalculatesEveryField) {
  const TdxApiRef<IzaDiveDizuField> field = FieldOver(KIfCode);
  Fields().Update();
  EXPECT_EQ(TextOf(field->GetResultRange()), u"yes");
}

TEST_F(NativeFields, ARangeGivenEndFirstMakesTheSameField) {
  SetText(u"xPAGEy");
  // Start is given as 5 and end as 1; the field must still cover characters 1 to 4, PAGE, and
  // leave x and y outside.
  const TdxApiRef<IzaDiveDizuDocumentRange> reversed = MakeApiRef<IzaDiveDizuDocumentRange>(
      new TdxNativeDocumentRange(Document()->CreatePosition(5), Document()->CreatePosition(1)));
  const TdxApiRef<IzaDiveDizuField> field = Fields().CreateField(reversed.Get());
  ASSERT_TRUE(field);
  EXPECT_EQ(TextOf(field->GetCodeRange()), u"PAGE");
}

TEST_F(NativeFields, ARangeOfAnotherStoryIsRefusedAndChangesNothing) {
  SetText(u"PAGE");
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  header->InsertText(header->CreatePosition(0).Get(), u"NUMPAGES");
  // NUMPAGES has 8 characters, so the range is valid in the header and only its story makes it
  // unfit.
  const TdxApiRef<IzaDiveDizuDocumentRange> foreign = header->CreateRange(0, 8);
  EXPECT_EQ(MessageOf([&] { Fields().CreateField(foreign.Get()); }),
            u"Error: specified document position or range belongs to other document or subdocument");
  // Both stories are checked, because a refusal that came after marks had been inserted would
  // leave traces in one of them.
  EXPECT_EQ(Text(), u"PAGE\r");
  EXPECT_EQ(StoryText(*header->GetPieceTable()), u"NUMPAGES\r");
  EXPECT_EQ(MainStory().Fields().GetCount(), 0);
  EXPECT_EQ(header->GetPieceTable()->Fields().GetCount(), 0);
}

TEST_F(NativeFields, AWrapperOfADeletedFieldRaisesOnEveryOperation) {
  const TdxApiRef<IzaDiveDizuField> field = FieldOver(u"PAGE");
  Document()->Delete(field->GetRange().Get());
  ASSERT_EQ(Fields().GetCount(), 0);
  const std::vector<std::pair<const char*, std::function<void()>>> operations = {
      {"GetRange", [&] { field->GetRange(); }},
      {"GetCodeRange", [&] { field->GetCodeRange(); }},
      {"GetResultRange", [&] { field->GetResultRange(); }},
      {"GetLocked", [&] { field->GetLocked(); }},
      {"SetLocked", [&] { field->SetLocked(true); }},
      {"GetShowCodes", [&] { field->GetShowCodes(); }},
      {"SetShowCodes", [&] { field->SetShowCodes(true); }},
      {"Update", [&] { field->Update(); }},
      {"GetParent", [&] { field->GetParent(); }},
  };
  for (const auto& [name, operation] : operations)
    EXPECT_EQ(MessageOf(operation), u"Error: using deleted field") << name;
}

TEST_F(NativeFields, LockedAndShowCodesAreUndoableToggles) {
  const TdxApiRef<IzaDiveDizuField> field = FieldOver(u"PAGE");
  // Read first instead of assumed, so the test holds whichever way a new field starts.
  const bool showCodes = field->GetShowCodes();
  field->SetLocked(true);
  field->SetShowCodes(!showCodes);
  EXPECT_TRUE(field->GetLocked());
  EXPECT_EQ(field->GetShowCodes(), !showCodes);
  field->SetLocked(true);  // unchanged: no step
  // Takes back SetShowCodes. Had the repeated SetLocked recorded a step, this undo would only
  // consume that one and the next check would fail.
  Model().History()->Undo();
  EXPECT_EQ(field->GetShowCodes(), showCodes);
  Model().History()->Undo();
  EXPECT_FALSE(field->GetLocked());
}

TEST_F(NativeFields, GetHoldsOnlyTheFieldsWhollyInsideAndTheyGoInvalidWithTheirFields) {
  SetText(u"PAGE and NUMPAGES");
  const TdxApiRef<IzaDiveDizuField> first = Fields().CreateField(Document()->CreateRange(0, 4).Get());
  // Creating the first field inserted its marks and shifted the rest, so the second start is the
  // first field's new end plus the 5 characters of " and ".
  const int32_t secondStart = Bounds(*first->GetRange()).second + 5;
  const TdxApiRef<IzaDiveDizuField> second = Fields().CreateField(Document()->CreateRange(secondStart, 8).Get());
  ASSERT_EQ(TextOf(second->GetCodeRange()), u"NUMPAGES");

  const TdxApiRef<IzaDiveDizuReadOnlyFieldCollection> inFirst = Fields().Get(first->GetRange().Get());
  ASSERT_EQ(inFirst->GetCount(), 1);
  EXPECT_EQ(TextOf(inFirst->GetItem(0)->GetCodeRange()), u"PAGE");
  EXPECT_EQ(Fields().Get(Document()->GetRange().Get())->GetCount(), 2);
  // This range starts behind the first field's start mark, so the field is only partly inside and
  // is left out.
  EXPECT_EQ(Fields().Get(Document()->CreateRange(1, 2).Get())->GetCount(), 0);

  // Taken from the filtered collection, not from CreateField, to show that such wrappers lose
  // their field too.
  const TdxApiRef<IzaDiveDizuField> taken = inFirst->GetItem(0);
  Document()->Delete(first->GetRange().Get());
  EXPECT_EQ(MessageOf([&] { taken->GetCodeRange(); }), u"Error: using deleted field");
}

TEST_F(NativeFields, TheParentOfANestedFieldIsTheOuterField) {
  const TdxApiRef<IzaDiveDizuField> outer = FieldOver(u"IF PAGE = 1 yes no");
  const int32_t codeStart = Bounds(*outer->GetCodeRange()).first;
  // Skips the 3 characters of "IF " to reach PAGE.
  const TdxApiRef<IzaDiveDizuField> inner = Fields().CreateField(Document()->CreateRange(codeStart + 3, 4).Get());
  ASSERT_TRUE(inner);
  EXPECT_FALSE(outer->GetParent());
  const TdxApiRef<IzaDiveDizuField> parent = inner->GetParent();
  ASSERT_TRUE(parent);
  EXPECT_EQ(TextOf(parent->GetRange()), TextOf(outer->GetRange()));

  Document()->Delete(outer->GetRange().Get());
  EXPECT_EQ(MessageOf([&] { parent->GetRange(); }), u"Error: using deleted field");
}

}  // namespace

namespace {

class NativeWrappersOnReplace : public NativeFields {};

// Replacing the whole content frees the model objects behind every wrapper handed out.
TEST_F(NativeWrappersOnReplace, EveryWrapperTakenBeforeRaisesItsDeletedMessage) {
  TdxReference<TdxNativeDocument> document = TdxNativeDocument::Create(&FServer);
  document->SetText(u"Intro PAGE");
  const TdxApiRef<IzaDiveDizuBookmark> bookmark =
      document->GetBookmarks()->CreateBookmark(document->CreatePosition(0).Get(), 5, u"Intro");
  const TdxApiRef<IzaDiveDizuHyperlink> hyperlink = document->GetHyperlinks()->CreateHyperlink(
      document->CreatePosition(0).Get(), 5);
  // No field is created by hand here: this is the one that the hyperlink above is built on.
  const TdxApiRef<IzaDiveDizuField> field = document->GetFields()->GetItem(0);
  ASSERT_TRUE(bookmark && hyperlink && field);

  document->SetText(u"other");
  EXPECT_EQ(MessageOf([&] { bookmark->GetName(); }), u"Error: using deleted bookmark");
  EXPECT_EQ(MessageOf([&] { hyperlink->GetNavigateUri(); }), u"Error: using deleted hyperlink");
  EXPECT_EQ(MessageOf([&] { field->GetRange(); }), u"Error: using deleted field");
  EXPECT_EQ(document->GetBookmarks()->GetCount(), MainStory().Bookmarks().GetCount());
  EXPECT_EQ(document->GetHyperlinks()->GetCount(), 0);
  EXPECT_EQ(document->GetFields()->GetCount(), 0);
}

}  // namespace
