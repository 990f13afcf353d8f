/*
 * Copies ranges from one document model to another and checks what arrives: fields and their
 * nesting, hyperlinks, variables and numbering lists. Most tests share a fixture that gives the
 * target a recording field updater; the copy operation calls it once the fields are in the target,
 * and it notes them together with a variable read at that moment. The fixture's Copy inserts at
 * the target's start, so after a second copy the newest paragraphs come first. The remaining tests
 * cover the choice of copy manager, the copy options and the lookup of variables without copying.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "model/zaDiveDizu.DocumentModel.CopyHelper.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"

#include "TestFullDocumentModel.h"
#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velmo::test;

namespace {

// What the target's field updater was handed, and the variable it saw meanwhile.
struct TUpdateRecord {
  // Tells "not called" apart from a call with no fields or no parent, which would leave the other
  // members looking the same. Those members hold the last call only.
  int32_t Calls = 0;
  TdxFieldList Fields;
  TdxField* Parent = nullptr;
  // Starts as something other than Copy, so that finding Copy later proves the updater wrote it.
  TdxUpdateFieldOperationType Type = TdxUpdateFieldOperationType::Load;
  TdxVariant Variable;
};

class TRecordingFieldUpdater : public TdxFieldUpdater {
public:
  // The target owns the updater, but the record belongs to the test, which can read it after the
  // copy.
  TRecordingFieldUpdater(TdxPieceTable* APieceTable, TUpdateRecord& ARecord)
      : TdxFieldUpdater(APieceTable), FRecord(ARecord) {}
  void UpdateFields(const TdxFieldList& AFields, TdxField* AParent, TdxUpdateFieldOperationType AUpdateType) override {
    ++FRecord.Calls;
    FRecord.Fields = AFields;
    FRecord.Parent = AParent;
    FRecord.Type = AUpdateType;
    TdxDocumentModel& model = *static_cast<TdxPieceTable*>(PieceTable())->GetDocumentModel();
    // Has to be read during the update: the target sees the source's variables only while the copy
    // runs.
    FRecord.Variable = model.Variables().GetVariableValue(u"Name");
  }

private:
  TUpdateRecord& FRecord;
};

class FullCopy : public ::testing::Test {
protected:
  void SetUp() override {
    Target().SetFieldUpdater(std::make_unique<TRecordingFieldUpdater>(&Target(), Record));
  }
  TdxPieceTable& Source() { return *SourceModel.GetPieceTable(); }
  TdxPieceTable& Target() { return *TargetModel.GetPieceTable(); }
  TdxParagraph& TargetParagraph(int32_t AIndex) {
    return static_cast<TdxParagraph&>(*Target().GetParagraphs()->GetItem(AIndex));
  }
  // Fields are described by run indexes, but copying takes log positions, so the tests convert
  // with this.
  int32_t LogPositionOfRun(TdxPieceTable& AStory, int32_t ARunIndex) {
    return TdxDocumentModelPosition::FromRunStart(&AStory, ARunIndex).LogPosition();
  }
  // To the target's start.
  void Copy(int32_t AStart, int32_t ALength, bool AAllowCopyWholeFieldResult = false) {
    TdxDocumentModelCopyManager copyManager(&Source(), &Target());
    TdxCopySectionOperation operation(&copyManager);
    // Has to be set before Execute, which does the copying.
    operation.FAllowCopyWholeFieldResult = AAllowCopyWholeFieldResult;
    operation.Execute(AStart, ALength, false);
  }
  // "x" {"CODE"} "res" » "y", showing its result "res".
  TdxField& BuildField() {
    Source().InsertPlainText(0, u"xCODEresy");
    // The code spans positions 1 to 5, the end excluded, and the 3 characters after it become the
    // result: "CODE", then "res". "x" and "y" stay outside.
    TdxField& field = *Source().CreateField(1, 5, 3);
    // A new field shows its code, so one toggle makes it show its result.
    Source().ToggleFieldCodes(field);
    // EXPECT, not ASSERT, because ASSERT returns without a value and this function must return a
    // reference.
    EXPECT_FALSE(field.GetIsCodeView());
    return field;
  }

  TdxDocumentModel SourceModel;
  TdxDocumentModel TargetModel;
  TUpdateRecord Record;
};

TEST_F(FullCopy, ExactlyAWholeResultWidensToTheWholeFieldUnlessAllowedAndPartOfItIsPlainText) {
  TdxField& field = BuildField();
  const int32_t resultStart = LogPositionOfRun(Source(), field.Result().Start());
  const int32_t fieldStart = LogPositionOfRun(Source(), field.GetFirstRunIndex());
  // GetLastRunIndex gives the run of the closing mark, and the + 1 steps past that mark. With one
  // character per mark, the field runs from 1 to 11 and its result starts at 7.
  const int32_t fieldEnd = LogPositionOfRun(Source(), field.GetLastRunIndex()) + 1;
  const std::u16string fieldText = StoryText(Source()).substr(fieldStart, fieldEnd - fieldStart);
  struct TCase {
    int32_t Length;
    bool AllowCopyWholeFieldResult;
    bool ShowCode;
    int32_t Fields;
    std::u16string Text;
  };
  // Every row starts copying at the result's first character. Length 3 is exactly "res", length 2
  // only "re".
  const TCase cases[] = {
      {3, false, false, 1, fieldText + u"\r"},
      {3, true, false, 0, u"res\r"},
      {2, false, false, 0, u"re\r"},
      {3, false, true, 0, u"res\r"},  // a field showing its code shows no result to copy
  };
  for (const TCase& c : cases) {
    // Toggles only when the state differs, since all rows share one source field and a blind
    // toggle would depend on their order.
    if (field.GetIsCodeView() != c.ShowCode) Source().ToggleFieldCodes(field);
    // A fresh target for each row, so its text and field count come from this one copy.
    TdxDocumentModel target;
    TUpdateRecord record;
    target.GetPieceTable()->SetFieldUpdater(std::make_unique<TRecordingFieldUpdater>(target.GetPieceTable(), record));
    TdxDocumentModelCopyManager copyManager(&Source(), target.GetPieceTable());
    TdxCopySectionOperation operation(&copyManager);
    operation.FAllowCopyWholeFieldResult = c.AllowCopyWholeFieldResult;
    operation.Execute(resultStart, c.Length, false);
    SCOPED_TRACE(c.Length);
    SCOPED_TRACE(c.AllowCopyWholeFieldResult);
    EXPECT_EQ(target.GetPieceTable()->Fields().GetCount(), c.Fields);
    EXPECT_EQ(StoryText(*target.GetPieceTable()), c.Text);
    // Fields is 1 or 0, so this also says that the updater runs once for a copied field and not at
    // all for plain text.
    EXPECT_EQ(record.Calls, c.Fields);
  }
}

TEST_F(FullCopy, CopiedFieldsGoToTheTargetsFieldUpdaterUnlessSuppressed) {
  BuildField();
  // As a length from 0, the end position leaves out the source's closing paragraph mark; the
  // target has its own.
  Copy(0, Source().GetDocumentEndLogPosition());
  ASSERT_EQ(Target().Fields().GetCount(), 1);
  EXPECT_EQ(Record.Calls, 1);
  // Compares pointers: the updater must be given the target's new field, not the source's.
  EXPECT_EQ(Record.Fields, TdxFieldList{Target().Fields().GetItem(0)});
  EXPECT_EQ(Record.Parent, nullptr);
  EXPECT_EQ(Record.Type, TdxUpdateFieldOperationType::Copy);

  TdxCopyHelper::CopyCore(Source(), Target(), {0, Source().GetDocumentEndLogPosition()}, 0);  // suppresses
  EXPECT_EQ(Target().Fields().GetCount(), 2);
  // The second copy added a field but no updater call.
  EXPECT_EQ(Record.Calls, 1);
}

TEST_F(FullCopy, AFieldCopiedIntoATargetFieldBecomesItsChild) {
  const TdxField& source = BuildField();
  const int32_t fieldStart = LogPositionOfRun(Source(), source.GetFirstRunIndex());
  const int32_t fieldLength = LogPositionOfRun(Source(), source.GetLastRunIndex()) + 1 - fieldStart;
  Target().InsertPlainText(0, u"PQR");
  TdxField& outer = *Target().CreateField(0, 1, 2);
  // In "PQR" the code is "P" and the result "QR", so one past the result's start lies between "Q"
  // and "R", well inside the result.
  const int32_t insideResult = LogPositionOfRun(Target(), outer.Result().Start()) + 1;
  // The update type is passed explicitly because CopyCore suppresses the update by default, which
  // would leave the record empty.
  TdxCopyHelper::CopyCore(Source(), Target(), {fieldStart, fieldLength}, insideResult, false, false,
                          TdxUpdateFieldOperationType::Copy);
  ASSERT_EQ(Target().Fields().GetCount(), 2);
  ASSERT_EQ(Record.Fields.size(), 1u);
  EXPECT_NE(Record.Fields[0], &outer);
  EXPECT_EQ(Record.Fields[0]->GetParent(), &outer);
  EXPECT_EQ(Record.Parent, &outer);
}

TEST_F(FullCopy, AFieldNestedInACopiedFieldKeepsItsNesting) {
  Source().InsertPlainText(0, u"ab");
  const TdxField& inner = *Source().CreateField(0, 1);
  // Measured after the inner field exists, so that it includes the inner field's marks and the
  // outer field encloses all of it.
  const int32_t length = LogPositionOfRun(Source(), inner.GetLastRunIndex()) + 1;
  const TdxField& outer = *Source().CreateField(0, length);
  // The inner field comes before its parent in the collection, and the copy must keep that order.
  ASSERT_EQ(Source().Fields().GetItem(0)->GetParent(), &outer);
  Copy(0, Source().GetDocumentEndLogPosition());
  ASSERT_EQ(Target().Fields().GetCount(), 2);
  EXPECT_EQ(Target().Fields().GetItem(0)->GetParent(), Target().Fields().GetItem(1));
  EXPECT_EQ(Target().Fields().GetItem(1)->GetParent(), nullptr);
  EXPECT_EQ(StoryText(Target()), StoryText(Source()));
}

TEST_F(FullCopy, AHyperlinkIntoAModelWithoutHyperlinksKeepsOnlyItsText) {
  Source().InsertPlainText(0, u"link");
  TdxHyperlinkInfo info;
  info.SetNavigateUri(u"https://example.org/");
  Source().CreateHyperlink(0, 4, info);
  // The hyperlink is stored as a field, which is what must be missing from the target below.
  ASSERT_EQ(Source().Fields().GetCount(), 1);
  TargetModel.GetDocumentCapabilities()->SetHyperlinks(TdxDocumentCapability::Disabled);
  Copy(0, Source().GetDocumentEndLogPosition());
  EXPECT_EQ(Target().Fields().GetCount(), 0);
  EXPECT_EQ(StoryText(Target()), u"link\r");
  // Holds both when the updater isn't called and when it gets an empty list; the test accepts
  // either.
  EXPECT_EQ(Record.Fields, TdxFieldList{});
  ExpectConsistentStory(Target());
}

TEST_F(FullCopy, WhileCopyingTheTargetsVariablesComeFromTheSource) {
  // The variable is read inside the updater, so there has to be a field to copy.
  BuildField();
  SourceModel.Variables().Add(u"Name", u"Source value");
  Copy(0, Source().GetDocumentEndLogPosition());
  EXPECT_EQ(Record.Variable, TdxVariant(u"Source value"));
  EXPECT_TRUE(TargetModel.Variables().GetVariableValue(u"Name").IsEmpty());  // the route is gone
  // The copy must leave no handler behind in the target, or later lookups there would still reach
  // the source.
  EXPECT_TRUE(TargetModel.OnCalculateDocumentVariable().Empty());

  // The source's own handlers answer first.
  SourceModel.OnCalculateDocumentVariable().Add([](void*, TdxCalculateDocumentVariableEventArgs& AArguments) {
    AArguments.SetResult(TdxVariant(u"From the handler"));
    // Marks the answer as final, so the stored "Source value" isn't used.
    AArguments.SetHandled(true);
  });
  Copy(0, Source().GetDocumentEndLogPosition());
  EXPECT_EQ(Record.Variable, TdxVariant(u"From the handler"));

  // An intermediate model passes content on without its variables.
  SourceModel.SetIntermediateModel(true);
  Copy(0, Source().GetDocumentEndLogPosition());
  // The record still held "From the handler", so an empty value shows that this copy called the
  // updater and found nothing.
  EXPECT_TRUE(Record.Variable.IsEmpty());
}

TEST_F(FullCopy, ANumberedParagraphCopiedTwiceReusesTheListOfTheFirstCopy) {
  TdxDefaultNumberingListHelper::InsertNumberingLists(SourceModel, SourceModel.UnitConverter(), 720);
  Source().InsertPlainText(0, u"a\rb");
  // Uses list 2 at level 1, so that neither index can be confused with a default of 0.
  Source().AddNumberingListToParagraph(*Source().GetParagraphs()->First(), 2, 1);
  // Two characters, "a" and its paragraph mark; the list membership comes along with the mark.
  Copy(0, 2);
  ASSERT_EQ(TargetModel.GetNumberingLists().Count(), 1);
  Copy(0, 2);
  EXPECT_EQ(TargetModel.GetNumberingLists().Count(), 1);
  EXPECT_EQ(TargetModel.GetAbstractNumberingLists().Count(), 1);
  for (int32_t i = 0; i < 2; ++i) {
    // List 2 of the source becomes list 0 here, because only the list in use is copied. Both
    // copies must point to it.
    EXPECT_EQ(TargetParagraph(i).GetOwnNumberingListIndex(), 0) << i;
    EXPECT_EQ(TargetParagraph(i).GetListLevelIndex(), 1) << i;
  }
  EXPECT_EQ(TargetModel.GetNumberingLists().GetItem(0)->ReferringParagraphsCount(), 2);
  // The copied list keeps the source list's identifier.
  EXPECT_EQ(TargetModel.GetAbstractNumberingLists().GetItem(0)->GetId(),
            SourceModel.GetAbstractNumberingLists().GetItem(2)->GetId());
}

TEST_F(FullCopy, ADeletedListOfTheSameIdentifierIsRefilledAndNumbersAgain) {
  TdxDefaultNumberingListHelper::InsertNumberingLists(SourceModel, SourceModel.UnitConverter(), 720);
  TdxDefaultNumberingListHelper::InsertNumberingLists(TargetModel, TargetModel.UnitConverter(), 720);
  Source().InsertPlainText(0, u"a\rb");
  Source().AddNumberingListToParagraph(*Source().GetParagraphs()->First(), 0, 0);
  TdxAbstractNumberingList& deleted = *TargetModel.GetAbstractNumberingLists().GetItem(0);
  // The shared identifier is what lets the copy recognise this list as the counterpart of the
  // source's.
  deleted.SetId(SourceModel.GetAbstractNumberingLists().GetItem(0)->Id());
  deleted.SetDeleted(true);
  Copy(0, 2);
  // Still the three lists the target began with: the deleted one is revived and no fourth is
  // added.
  EXPECT_EQ(TargetModel.GetAbstractNumberingLists().Count(), 3);
  EXPECT_FALSE(deleted.Deleted());
  EXPECT_EQ(TargetParagraph(0).GetOwnNumberingListIndex(), 0);
  EXPECT_TRUE(TargetParagraph(0).IsInList());
}

TEST_F(FullCopy, ATargetThatDisallowsNumberingGetsNoneAndNoListStaysNoList) {
  TdxDefaultNumberingListHelper::InsertNumberingLists(SourceModel, SourceModel.UnitConverter(), 720);
  Source().InsertPlainText(0, u"a\rb\rc");
  Source().AddNumberingListToParagraph(*Source().GetParagraphs()->GetItem(0), 0, 0);
  // Index -2 is the "no list" of the test's name. It is a setting of its own, distinct from the -1
  // of a paragraph that received no numbering.
  Source().AddParagraphToList(1, -2, 0);
  TargetModel.GetDocumentCapabilities()->Numbering().SetMultiLevel(TdxDocumentCapability::Disabled);
  // Four characters, "a" and "b" with their marks. While numbering is disabled, even the -2 isn't
  // carried over.
  Copy(0, 4);
  EXPECT_EQ(TargetParagraph(0).GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(TargetParagraph(1).GetOwnNumberingListIndex(), -1);
  EXPECT_EQ(TargetModel.GetNumberingLists().Count(), 0);

  TargetModel.GetDocumentCapabilities()->Numbering().SetMultiLevel(TdxDocumentCapability::Enabled);
  Copy(0, 4);
  // The second copy went in front of the first, so paragraphs 0 and 1 are the new ones.
  EXPECT_EQ(TargetParagraph(0).GetOwnNumberingListIndex(), 0);
  EXPECT_EQ(TargetParagraph(1).GetOwnNumberingListIndex(), -2);
}

TEST_F(FullCopy, ATargetWithFixedNumberTextsKeepsTheTextsOfTheSource) {
  TdxDefaultNumberingListHelper::InsertNumberingLists(SourceModel, SourceModel.UnitConverter(), 720);
  TdxDefaultNumberingListHelper::InsertNumberingLists(TargetModel, TargetModel.UnitConverter(), 720);
  Source().InsertPlainText(0, u"a\rb\rc");
  // The first paragraph gets its number through the default style and the second through a list of
  // its own, so both ways are covered.
  InModelUpdate(SourceModel, [&] { SourceModel.GetParagraphStyles()->DefaultItem()->SetNumberingListIndex(0); });
  Source().AddNumberingListToParagraph(*Source().GetParagraphs()->GetItem(1), 2, 0);
  const TdxString sourceTexts[] = {Source().GetParagraphs()->GetItem(0)->GetNumberingListText(),
                                   Source().GetParagraphs()->GetItem(1)->GetNumberingListText()};
  // With an empty text the comparison at the end would also pass for an unnumbered paragraph.
  ASSERT_NE(sourceTexts[0], u"");
  // Having this container, even an empty one, makes the target keep fixed texts; the copy adds one
  // entry per paragraph.
  Target().SetPreCalculatedNumberingListTexts(std::make_unique<TdxNumberingListTexts>());
  Copy(0, 4);
  ASSERT_EQ(Target().PreCalculatedNumberingListTexts()->size(), 2u);
  for (int32_t i = 0; i < 2; ++i) EXPECT_EQ(TargetParagraph(i).GetNumberingListText(), sourceTexts[i]) << i;
}

TEST(CopyManagerOfAStory, EachInsertOptionGivesItsManagerAndAnyOtherNone) {
  TdxDocumentModel source;
  TdxDocumentModel target;
  struct TCase {
    uint8_t Option;
    TdxParagraphNumerationCopyOptions Numeration;
    TdxFormattingCopyOptions Formatting;
  };
  using N = TdxParagraphNumerationCopyOptions;
  using F = TdxFormattingCopyOptions;
  for (const TCase& c : {TCase{0, N::CopyAlways, F::KeepSourceFormatting},
                         TCase{1, N::CopyIfWholeSelected, F::UseDestinationStyles}}) {
    // The option is cast from a raw number, so that the same call can also be tried with 2, which
    // matches no option.
    const auto manager =
        target.GetPieceTable()->GetCopyManager(source.GetPieceTable(), static_cast<TzaDiveDizuInsertOptions>(c.Option));
    ASSERT_NE(manager, nullptr) << int(c.Option);
    EXPECT_EQ(manager->GetSourcePieceTable(), source.GetPieceTable());
    EXPECT_EQ(manager->TargetPieceTable(), target.GetPieceTable());
    EXPECT_EQ(manager->ParagraphNumerationCopyOptions(), c.Numeration);
    EXPECT_EQ(manager->FormattingCopyOptions(), c.Formatting);
  }
  // An unknown option gives null and doesn't raise, so a caller has to check the result.
  EXPECT_EQ(target.GetPieceTable()->GetCopyManager(source.GetPieceTable(), static_cast<TzaDiveDizuInsertOptions>(2)),
            nullptr);
}

TEST(DocumentModelCopyOptions, OneRangeOfTheirOwnOrTheCallersAndTheExportSettings) {
  TdxDocumentModel model;
  const std::unique_ptr<TdxDocumentModelCopyOptions> own = model.CreateDocumentModelCopyOptions(3, 7);
  EXPECT_TRUE(own->OwnSelectionRanges());
  EXPECT_EQ(own->From(), 3);
  EXPECT_EQ(own->Length(), 7);
  EXPECT_FALSE(own->FCopyDocumentVariables);
  EXPECT_EQ(own->FParagraphNumerationCopyOptions, TdxParagraphNumerationCopyOptions::CopyAlways);
  EXPECT_EQ(own->FDefaultPropertiesCopyOptions, TdxDefaultPropertiesCopyOptions::Never);
  EXPECT_EQ(own->FFormattingCopyOptions, TdxFormattingCopyOptions::UseDestinationStyles);
  // Changes the given options in place: default properties go from Never to Always, and document
  // variables from left out to copied.
  TdxDocumentModel::SetModelForExportCopyOptions(*own);
  EXPECT_EQ(own->FDefaultPropertiesCopyOptions, TdxDefaultPropertiesCopyOptions::Always);
  EXPECT_TRUE(own->FCopyDocumentVariables);

  // Each pair is a start and a length.
  TdxSelectionRangeCollection ranges{{5, 2}, {9, 1}};
  {
    TdxDocumentModelCopyOptions options(&ranges);
    EXPECT_FALSE(options.OwnSelectionRanges());
    // Writes through to the caller's first range, whose length goes from 2 to 4; From reads that
    // same range. The inner scope destroys the options before the ranges are checked again.
    options.SetLength(4);
    EXPECT_EQ(options.From(), 5);
  }
  ASSERT_EQ(ranges.size(), 2u);  // still the caller's
  EXPECT_EQ(ranges[0].FLength, 4);
}

TEST(DocumentVariables, AHandlerAnswersBeforeTheStoredValue) {
  TdxDocumentModel model;
  model.Variables().Add(u"Name", u"stored");
  EXPECT_EQ(model.Variables().GetVariableValue(u"Name"), TdxVariant(u"stored"));
  EXPECT_TRUE(model.Variables().GetVariableValue(u"Missing").IsEmpty());
  model.OnCalculateDocumentVariable().Add([](void*, TdxCalculateDocumentVariableEventArgs& AArguments) {
    // Returns without marking the event as handled, leaving other names unanswered.
    if (AArguments.VariableName() != u"Name") return;
    AArguments.SetResult(TdxVariant(u"calculated"));
    AArguments.SetHandled(true);
  });
  EXPECT_EQ(model.Variables().GetVariableValue(u"Name"), TdxVariant(u"calculated"));
  // GetItem reads the stored value and skips the handlers that GetVariableValue asks first.
  EXPECT_EQ(model.Variables().GetItem(u"Name"), TdxVariant(u"stored"));
}

}  // namespace
