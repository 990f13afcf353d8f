/*
 * Builds documents from small field markup such as "{ UPDTEXT abc|old}", where the code stands
 * before the bar and the stored result after it, runs an update pass over them and checks what
 * became of the result. The field classes below differ mainly in the value they calculate: plain
 * text, a whole document model, or one whose insertion fails. The fixture registers them by name
 * with the static calculator service before the tests run, so markup in any model can reach them.
 * Ordinary passes go through the story's FieldUpdater and keep the field, while
 * TdxMailMergeFieldUpdater puts the value in the field's place.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Update.h"

#include "TestFieldStory.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/TestSimpleDocumentModel.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace velmo::test;

namespace {

// Field types of these tests: UPDTEXT's value is its first argument, UPDSHAPE is
// named as the shape type, UPDMODEL gives a rich result, UPDTHROW a result that
// cannot go in, UPDMERGE a mail-merge value.
class TUpdateTextField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateTextField>(); }
  TdxString GetFieldTypeName() const override { return u"UPDTEXT"; }
  // Copy is allowed next to Normal because CopiesAndLoadsKeepAnOldPicturesSize runs a Copy pass
  // over a field type derived from this one.
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const override {
    return {TdxUpdateFieldOperationType::Normal, TdxUpdateFieldOperationType::Copy};
  }

protected:
  // Argument 0 is the first word or quoted text after the type name. Without arguments the value
  // is empty text, so "{ UPDTEXT|old}" ends with an empty result and does not keep "old".
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode, TdxField&) override {
    return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(Switches().GetArgumentAsString(0)));
  }
};

class TUpdateShapeField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateShapeField>(); }
  // The reported name differs from the registered one, UPDSHAPE. Markup finds the class by the
  // registered name, while the exception for locked fields is tested through this one.
  TdxString GetFieldTypeName() const override { return u"SHAPE"; }
};

class TUpdateModelField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateModelField>(); }

protected:
  // Gives a whole model as the value. The new model is obtained from the document that owns the
  // field, so the cast requires that the story belongs to a TdxDocumentModel. Ownership then
  // passes to the calculated value, which is why the local pointer is moved and must not be used
  // afterwards.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& APieceTable, TdxMailMergeDataMode,
                                                    TdxField&) override {
    std::unique_ptr<TdxDocumentModel> model =
        static_cast<TdxDocumentModel*>(APieceTable.DocumentModel())->GetFieldResultModel();
    model->GetPieceTable()->InsertPlainText(0, u"rich");
    return std::make_shared<TdxCalculatedFieldValue>(std::unique_ptr<TdxCustomDocumentModel>(std::move(model)));
  }
};

class TUpdateThrowingField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateThrowingField>(); }

protected:
  // A rich result of a kind the document cannot take: its insertion fails after the
  // old result has gone.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode, TdxField&) override {
    return std::make_shared<TdxCalculatedFieldValue>(
        std::make_unique<TTestSimpleDocumentModel>(),
        TdxFieldResultOptions{TdxFieldResultOption::DoNotApplyFieldCodeFormatting});
  }
};

// A rich result of four paragraphs.
class TUpdateParagraphsField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateParagraphsField>(); }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& APieceTable, TdxMailMergeDataMode,
                                                    TdxField&) override {
    std::unique_ptr<TdxDocumentModel> model =
        static_cast<TdxDocumentModel*>(APieceTable.DocumentModel())->GetFieldResultModel();
    TdxPieceTable& story = *model->GetPieceTable();
    story.InsertPlainText(0, u"xyzw");
    // Splits from the back so that an insertion does not shift the positions still to come: 3
    // gives "xyz\rw", 2 gives "xy\rz\rw" and 1 gives "x\ry\rz\rw". Going forwards with the same
    // numbers would split in the wrong places.
    for (const int32_t at : {3, 2, 1}) story.InsertParagraph(at);
    return std::make_shared<TdxCalculatedFieldValue>(std::unique_ptr<TdxCustomDocumentModel>(std::move(model)));
  }
};

// Puts a 20 by 10 bitmap into the image cache of AModel and returns a reference bound to that
// cache. Pass the model that will receive the picture, as both callers do, and keep it alive as
// long as the reference.
TdxOfficeImageReference TestPicture(TdxDocumentModel& AModel) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
  return TdxOfficeImageReference(&AModel.ImageCache(), AModel.ImageCache().FindOrAdd(std::move(image)));
}

// A rich result that is one inline picture at its own size.
class TUpdatePictureField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdatePictureField>(); }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& APieceTable, TdxMailMergeDataMode,
                                                    TdxField&) override {
    std::unique_ptr<TdxDocumentModel> model =
        static_cast<TdxDocumentModel*>(APieceTable.DocumentModel())->GetFieldResultModel();
    TdxOfficeImageReference picture = TestPicture(*model);
    // The arguments 100, 100 give a size unlike that of the 200, 300 picture the test puts in as
    // the old result, so a kept size and a new one can be told apart.
    model->GetPieceTable()->InsertInlinePicture(0, picture, 100, 100);
    return std::make_shared<TdxCalculatedFieldValue>(std::unique_ptr<TdxCustomDocumentModel>(std::move(model)),
                                                     TdxFieldResultOptions{TdxFieldResultOption::DoNotApplyFieldCodeFormatting});
  }
};

// Calculated in and out of mail merge.
class TUpdateMergeField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateMergeField>(); }
  // Both types are needed: an ordinary pass must give the value itself ("{ UPDMERGE abc|x}"
  // becomes "abc"), and TdxMailMergeFieldUpdater must be able to replace the field by it.
  TdxFieldMailMergeTypes MailMergeType() const override {
    return {TdxFieldMailMergeType::NonMailMerge, TdxFieldMailMergeType::MailMerge};
  }
};

// Derives from the merge field, not from the text field, so that its value is also calculated
// during final merging, where the table test uses it.
class TUpdateTableField : public TUpdateMergeField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateTableField>(); }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& APieceTable, TdxMailMergeDataMode,
                                                    TdxField&) override {
    std::unique_ptr<TdxDocumentModel> model =
        static_cast<TdxDocumentModel*>(APieceTable.DocumentModel())->GetFieldResultModel();
    // Both paragraphs end with their own mark, so the table takes "A" and "B" and the closing
    // paragraph of the model stays outside it.
    model->GetPieceTable()->InsertPlainText(0, u"A\rB\r");
    model->GetPieceTable()->ConvertParagraphsToTable(0, 1, 2);
    return std::make_shared<TdxCalculatedFieldValue>(std::unique_ptr<TdxCustomDocumentModel>(std::move(model)));
  }
};

// Only in mail merge: without a bound source it shows its name.
class TUpdateMailOnlyField : public TUpdateTextField {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TUpdateMailOnlyField>(); }
  // The name is overridden because it is what the placeholder shows: "{ UPDMAIL abc|x}" gives
  // "<<UPDMAIL>>", and the argument abc plays no part.
  TdxString GetFieldTypeName() const override { return u"UPDMAIL"; }
  TdxFieldMailMergeTypes MailMergeType() const override { return {TdxFieldMailMergeType::MailMerge}; }
};

class FieldUpdate : public ::testing::Test {
protected:
  // Runs once for the suite. The service is static, so the registrations also serve the tests that
  // create models of their own besides the fixture's. A new field type needs a line here before
  // markup can name it.
  static void SetUpTestSuite() {
    TdxFieldCalculatorService::InitializeClass();
    TdxFieldCalculatorService::RegisterFieldType(u"UPDTEXT", &TUpdateTextField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDSHAPE", &TUpdateShapeField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDMODEL", &TUpdateModelField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDTHROW", &TUpdateThrowingField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDMERGE", &TUpdateMergeField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDMAIL", &TUpdateMailOnlyField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDPARAS", &TUpdateParagraphsField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDPICT", &TUpdatePictureField::CreateField);
    TdxFieldCalculatorService::RegisterFieldType(u"UPDTABLE", &TUpdateTableField::CreateField);
  }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  std::vector<TdxField*> Fields(const std::u16string& AMarkup) { return BuildFields(Main(), AMarkup); }
  // Joins the texts of the result's runs. Start and End are run indexes, not text positions, and
  // End itself is excluded, so an empty result gives an empty string. Paragraph runs add "\r", as
  // the four-paragraph test expects.
  static std::u16string ResultOf(const TdxField& AField) {
    const TdxSimplePieceTable& story = *AField.PieceTable();
    std::u16string result;
    for (int32_t i = AField.Result().Start(); i < AField.Result().End(); ++i) result += story.GetRunNonEmptyText(i);
    return result;
  }
  void UpdateAll() { Main().FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal); }
  void SetBold(int32_t AStart, int32_t ALength) {
    TdxRunFontBoldModifier bold(true);
    Main().ApplyCharacterFormatting(AStart, ALength, bold);
  }
  void SetItalic(int32_t AStart, int32_t ALength) {
    TdxRunFontItalicModifier italic(true);
    Main().ApplyCharacterFormatting(AStart, ALength, italic);
  }
  // Turns a text position into the run that holds it. An update replaces the runs of a result, so
  // look the run up again after the pass instead of keeping a reference from before it.
  const TdxTextRunBase& RunAt(int32_t ALogPosition) {
    return *Main().GetRuns()->GetItem(TdxPositionConverter::ToDocumentModelPosition(&Main(), ALogPosition).RunIndex());
  }

  TdxDocumentModel Model;
};

TEST_F(FieldUpdate, ResultsAreReplacedOrKept) {
  struct TCase {
    std::u16string Markup;
    bool Locked;
    std::u16string Result;
  };
  const TCase cases[] = {
      {u"{ UPDTEXT abc|old}", false, u"abc"},
      {u"{ UPDTEXT|old}", false, u""},
      {u"{ UPDMODEL|old}", false, u"rich"},
      // Locked fields keep their result, but the shape type is recalculated.
      {u"{ UPDTEXT abc|old}", true, u"old"},
      {u"{ UPDSHAPE abc|old}", true, u"abc"},
      // Formulas are not calculated here: their stored result stays.
      {u"{ = 2+3|5}", false, u"5"},
      {u"{ EQ \\f(1,2)|eq}", false, u"eq"},
      // An unknown type keeps its result.
      {u"{ NOSUCHTYPE|old}", false, u"old"},
      // Formatting switches and the default mail-merge text.
      {u"{ UPDTEXT abc \\* Upper|x}", false, u"ABC"},
      {u"{ UPDTEXT 7 \\# 000|x}", false, u"007"},
      {u"{ UPDMODEL \\* Upper|x}", false, u"RICH"},
      {u"{ UPDMAIL abc|x}", false, u"<<UPDMAIL>>"},
      {u"{ UPDMERGE abc|x}", false, u"abc"},
  };
  for (const TCase& c : cases) {
    // The trace text is made by narrowing each character, which works because the markup of the
    // cases is plain ASCII.
    SCOPED_TRACE(std::string(c.Markup.begin(), c.Markup.end()));
    // A fresh model for each case keeps an earlier field from being updated again and from
    // shifting the positions of the next one.
    TdxDocumentModel model;
    TdxField& field = BuildField(*model.GetPieceTable(), c.Markup);
    field.SetLocked(c.Locked);
    model.GetPieceTable()->FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal);
    EXPECT_EQ(ResultOf(field), c.Result);
    ExpectConsistentStory(*model.GetPieceTable());
  }
}

// The failure does not reach the caller: UpdateAll returns normally, the removed text "old" is
// back, and the field still exists in a consistent story.
TEST_F(FieldUpdate, AResultThatFailsToGoInLeavesTheOldOne) {
  TdxField& field = BuildField(Main(), u"a{ UPDTHROW|old}b");
  UpdateAll();
  EXPECT_EQ(ResultOf(field), u"old");
  EXPECT_EQ(Main().Fields().GetCount(), 1);
  ExpectConsistentStory(Main());
}

TEST_F(FieldUpdate, NestedCodeFieldsGoFirstAndDisabledOnesAreSkippedWithTheirNest) {
  {
    // The inner field comes first in the list: fields[0] is the one inside the code and fields[1]
    // the one around it. Locking the outer field keeps its own result "old" but does not stop the
    // inner one, which goes from "x" to "inner".
    const std::vector<TdxField*> fields = Fields(u"{ UPDTEXT { UPDTEXT inner|x}|old}");
    fields[1]->SetLocked(true);
    UpdateAll();
    EXPECT_EQ(ResultOf(*fields[0]), u"inner");
    EXPECT_EQ(ResultOf(*fields[1]), u"old");
  }
  TdxDocumentModel model;
  const std::vector<TdxField*> fields = BuildFields(*model.GetPieceTable(), u"{ UPDTEXT { UPDTEXT inner|x}|old}");
  // Disabling reaches further than locking: with the outer field disabled the inner one is left
  // alone too and still shows "x".
  fields[1]->ToggleDisableUpdate();
  model.GetPieceTable()->FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal);
  EXPECT_EQ(ResultOf(*fields[0]), u"x");
  EXPECT_EQ(ResultOf(*fields[1]), u"old");
}

TEST_F(FieldUpdate, APassIsOneUndoStep) {
  const std::vector<TdxField*> fields = Fields(u"{ UPDTEXT one|1} { UPDTEXT two|2}");
  const std::u16string before = StoryText(Main());
  // Counted after the fields are built, so that only the steps of the pass are measured. Two
  // fields change, yet the history grows by one, and a single Undo brings both old results back.
  const int32_t steps = Model.History()->GetCount();
  Model.UpdateFields(TdxUpdateFieldOperationType::Normal);
  EXPECT_EQ(ResultOf(*fields[0]), u"one");
  EXPECT_EQ(ResultOf(*fields[1]), u"two");
  EXPECT_EQ(Model.History()->GetCount(), steps + 1);
  Model.Undo();
  EXPECT_EQ(StoryText(Main()), before);
  ExpectConsistentStory(Main());
}

TEST_F(FieldUpdate, MergeFormatGivesTheNewWordsTheOldWordsFormatting) {
  TdxField& field = BuildField(Main(), u"{ UPDTEXT \"one two three\" \\* MERGEFORMAT|Bold Italic}");
  // Taken before the update and still right after it, because the text in front of the result, the
  // field's code, is not changed by the pass.
  const int32_t result = Main().GetRunLogPosition(field.Result().Start());
  // The old result "Bold Italic" is split as "Bold " at offsets 0 to 4 and "Italic" at 5 to 10, so
  // the space belongs to the bold part.
  SetBold(result, 5);
  SetItalic(result + 5, 6);
  UpdateAll();
  ASSERT_EQ(ResultOf(field), u"one two three");
  struct TCase {
    int32_t Offset;
    bool Bold;
    bool Italic;
  };
  // "one" and the space take "Bold " group by group, "two" takes "Italic"; the
  // words beyond the old ones take the code's formatting.
  const TCase cases[] = {{0, true, false}, {3, true, false}, {4, false, true}, {8, false, false}, {12, false, false}};
  // In "one two three" offset 0 is in "one", 3 is the first space, 4 starts "two", and 8 and 12
  // are the first and last letters of "three", which has no old word to follow.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Offset);
    EXPECT_EQ(RunAt(result + c.Offset).GetFontBold(), c.Bold);
    EXPECT_EQ(RunAt(result + c.Offset).GetFontItalic(), c.Italic);
  }
  ExpectConsistentStory(Main());
}

TEST_F(FieldUpdate, MergeFormatGivesTheNewParagraphsTheOldParagraphsFormatting) {
  using A = TzaDiveDizuParagraphAlignment;
  TdxField& field = BuildField(Main(), u"{ UPDPARAS \\* MERGEFORMAT|ab}");
  // Splits the old result "ab" into two paragraphs, "a" and "b", because the markup gives it as a
  // single one. The first paragraph also holds the field's code, and the second runs on to the end
  // of the story.
  Main().InsertParagraph(Main().GetRunLogPosition(field.Result().Start()) + 1);
  Main().GetParagraphs()->GetItem(0)->SetAlignment(A::Center);
  Main().GetParagraphs()->GetItem(1)->SetAlignment(A::Right);
  UpdateAll();
  ASSERT_EQ(ResultOf(field), u"x\ry\rz\rw");
  // The first two take the old two; the third keeps its own; the last takes the last
  // old one, in the model and again in the document.
  const A expected[] = {A::Center, A::Right, A::Left, A::Right};
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Main().GetParagraphs()->GetItem(i)->GetAlignment(), expected[i]);
  }
  ExpectConsistentStory(Main());
}

TEST_F(FieldUpdate, CopiesAndLoadsKeepAnOldPicturesSize) {
  for (const auto kind : {TdxUpdateFieldOperationType::Copy, TdxUpdateFieldOperationType::Normal}) {
    SCOPED_TRACE(static_cast<int>(kind));
    TdxDocumentModel model;
    TdxPieceTable& story = *model.GetPieceTable();
    // The result starts empty so that the picture inserted below is its single run, which the run
    // counts before and after the update confirm.
    TdxField& field = BuildField(story, u"{ UPDPICT|}");
    const int32_t result = story.GetRunLogPosition(field.Result().Start());
    TdxOfficeImageReference picture = TestPicture(model);
    const TdxSize oldSize = story.InsertInlinePicture(result, picture, 200, 300)->GetActualSize();
    ASSERT_EQ(field.Result().End() - field.Result().Start(), 1);
    story.FieldUpdater().UpdateFields(kind);
    ASSERT_EQ(field.Result().End() - field.Result().Start(), 1);
    const auto* run = dynamic_cast<const TdxInlinePictureRun*>(story.GetRuns()->GetItem(field.Result().Start()));
    ASSERT_NE(run, nullptr);
    // One check covers both passes: with Copy the new picture must have the old size, and with
    // Normal it must differ from it.
    EXPECT_EQ(run->GetActualSize() == oldSize, kind == TdxUpdateFieldOperationType::Copy);
  }
}

TEST_F(FieldUpdate, ATextResultDoesNotMergeWithEarlierTyping) {
  TdxField& field = BuildField(Main(), u"a{ UPDTEXT|old}");
  Main().InsertText(1, u"t");
  // Shows that the typed "t" really is remembered as the last inserted run. Without this check the
  // final comparison with -1, which stands for no remembered run, could pass without the update
  // having done anything.
  ASSERT_NE(Main().GetLastInsertedRunInfo().LogPosition(), -1);
  UpdateAll();
  EXPECT_EQ(ResultOf(field), u"");
  EXPECT_EQ(Main().GetLastInsertedRunInfo().LogPosition(), -1);
}

TEST_F(FieldUpdate, WithoutMergeFormatTheResultTakesTheCodesFirstCharacter) {
  TdxField& field = BuildField(Main(), u"{ UPDTEXT new \\* CHARFORMAT|old}");
  const int32_t code = Main().GetRunLogPosition(field.Code().Start());
  // One bold character in the code is enough: the result "new" comes out bold although neither the
  // old result nor the rest of the code was.
  SetBold(code + 2, 1);
  UpdateAll();
  EXPECT_EQ(ResultOf(field), u"new");
  EXPECT_TRUE(RunAt(Main().GetRunLogPosition(field.Result().Start())).GetFontBold());
}

// The selection covers "old", three characters from the result's start. After the update it covers
// the six of "longer": the start stays and the end moves from result + 3 to result + 6.
TEST_F(FieldUpdate, ASelectedResultStaysSelected) {
  TdxField& field = BuildField(Main(), u"a{ UPDTEXT longer|old}b");
  const int32_t result = Main().GetRunLogPosition(field.Result().Start());
  Model.GetSelection()->SetInterval(result, result + 3);
  UpdateAll();
  EXPECT_EQ(ResultOf(field), u"longer");
  EXPECT_EQ(Model.GetSelection()->GetNormalizedStart(), result);
  EXPECT_EQ(Model.GetSelection()->GetNormalizedEnd(), result + 6);
}

TEST_F(FieldUpdate, FinalMergingReplacesTheFieldByItsValue) {
  BuildField(Main(), u"a{ UPDMERGE value|old}b");
  // Unlike the story's own FieldUpdater, this updater leaves no field behind. The code and the old
  // result go too, so "a", "value" and "b" become adjoining text.
  TdxMailMergeFieldUpdater(&Main()).UpdateFields(TdxUpdateFieldOperationType::Normal);
  EXPECT_EQ(Main().Fields().GetCount(), 0);
  EXPECT_EQ(StoryText(Main()), u"avalueb\r");
  ExpectConsistentStory(Main());
}

TEST_F(FieldUpdate, FinalMergingMovesBookmarksEndingAfterTheFieldBehindTheValue) {
  BuildField(Main(), u"a{ UPDMERGE value|old}b");
  // The position just behind the field, in front of "b". CreateBookmark takes a start and a
  // length, so "whole" covers "a" and the field, "empty" has no length and sits behind the field,
  // and "before" covers "a" alone.
  const int32_t after = Main().GetDocumentEndLogPosition() - 1;
  Main().CreateBookmark(0, after, u"whole");
  Main().CreateBookmark(after, 0, u"empty");
  Main().CreateBookmark(0, 1, u"before");
  TdxMailMergeFieldUpdater(&Main()).UpdateFields(TdxUpdateFieldOperationType::Normal);
  ASSERT_EQ(StoryText(Main()), u"avalueb\r");
  struct TCase {
    std::u16string Name;
    int32_t Start;
    int32_t End;
  };
  // "value" fills positions 1 to 5, so "b" is now at 6. The end of "whole" and both ends of
  // "empty" must land there, not in front of the value, while "before" ends ahead of the field and
  // does not move.
  const TCase cases[] = {{u"whole", 0, 6}, {u"empty", 6, 6}, {u"before", 0, 1}};
  const TdxBookmarkList bookmarks = Main().GetBookmarks(true);
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Name.begin(), c.Name.end()));
    const auto bookmark = std::ranges::find(bookmarks, c.Name, &TdxBookmark::Name);
    ASSERT_NE(bookmark, bookmarks.end());
    EXPECT_EQ((*bookmark)->GetStart(), c.Start);
    EXPECT_EQ((*bookmark)->GetEnd(), c.End);
  }
  ExpectConsistentStory(Main());
  // Undone, the whole field is back inside the bookmark.
  Model.Undo();
  // Searches the list fetched before the undo, so it is the same bookmark whose end returns from 6
  // to its old position.
  EXPECT_EQ((*std::ranges::find(bookmarks, u"whole", &TdxBookmark::Name))->GetEnd(), after);
}

TEST_F(FieldUpdate, AMergedTableDropsTheEmptyParagraphAFieldLeavesBeforeIt) {
  struct TCase {
    std::u16string Markup;
    std::u16string Text;
  };
  // In the first case the field opens its paragraph, so nothing would be left in front of the
  // table and that empty paragraph goes. In the second the paragraph holds "a" and has to stay as
  // "a\r" before the cells.
  const TCase cases[] = {{u"{ UPDTABLE v|old}b", u"A\rB\rb\r"}, {u"a{ UPDTABLE v|old}b", u"a\rA\rB\rb\r"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Markup.begin(), c.Markup.end()));
    TdxDocumentModel model;
    BuildField(*model.GetPieceTable(), c.Markup);
    TdxMailMergeFieldUpdater(model.GetPieceTable()).UpdateFields(TdxUpdateFieldOperationType::Normal);
    EXPECT_EQ(StoryText(*model.GetPieceTable()), c.Text);
    EXPECT_EQ(model.GetPieceTable()->GetTables().GetCount(), 1);
    ExpectConsistentStory(*model.GetPieceTable());
  }
}

TEST_F(FieldUpdate, PastedFieldsAreUpdatedOnlyWhenTheOptionSaysSo) {
  for (const bool updateOnPaste : {false, true}) {
    SCOPED_TRACE(updateOnPaste);
    TdxDocumentModel source;
    BuildField(*source.GetPieceTable(), u"{ UPDTEXT new|old}");
    TdxDocumentModel target;
    // The option is set on the document that receives the content; the source document keeps its
    // defaults in both rounds.
    target.FieldOptions().SetUpdateFieldsOnPaste(updateOnPaste);
    target.GetPieceTable()->InsertDocumentModelContent(&source, 0);
    ASSERT_EQ(target.GetPieceTable()->Fields().GetCount(), 1);
    EXPECT_EQ(ResultOf(*target.GetPieceTable()->Fields().GetItem(0)), updateOnPaste ? u"new" : u"old");
  }
}

// Apostrophe, hyphen, plus and comma between letters do not end a word. "it's" ends at 4, the two
// spaces at 6, "a-b+c,d" at 13, and then "!", "?" and "x" form groups of their own, ending at 14,
// 15 and 16.
TEST(CharactersGroupIterator, GroupsAreWordsSpacesOrSingleCharacters) {
  TdxDocumentModel model;
  model.GetPieceTable()->InsertPlainText(0, u"it's  a-b+c,d!?x");
  TdxCharactersGroupIterator groups(*model.GetPieceTable());
  std::vector<int32_t> ends;
  // MoveNext returns the end of the group that starts at pos, and that end becomes the next start.
  // The loop finishes only because each call moves forward; at the limit itself the call returns
  // the limit, as the last check shows.
  for (int32_t pos = 0; pos < 16;) ends.push_back(pos = groups.MoveNext(pos, 16));
  EXPECT_EQ(ends, (std::vector<int32_t>{4, 6, 13, 14, 15, 16}));
  EXPECT_EQ(groups.MoveNext(16, 16), 16);
}

}  // namespace
