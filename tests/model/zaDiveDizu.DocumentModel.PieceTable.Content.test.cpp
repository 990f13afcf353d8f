/*
 * Checks what passes between document models: a field result model starts empty but takes over the
 * export flag and field options, and content prepared for insertion gets its data services from
 * the destination's model.
 */
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include "TestStoryText.h"

#include <gtest/gtest.h>

#include <memory>

using namespace velmo::test;

namespace {

// Records which model its content was prepared for.
class TRecordingModel : public TdxDocumentModel {
public:
  // Stays null until the hook runs, so a preparation that never calls it fails the test.
  TdxDocumentModel* InheritedFrom = nullptr;

protected:
  void InheritDataServices(TdxDocumentModel& ADestination) override { InheritedFrom = &ADestination; }
};

}  // namespace

TEST(ContentLifecycle, AFieldResultModelIsANewEmptyModelFlaggedAsSuchWithTheSourcesExportFlagAndFieldOptions) {
  // Tries both values, because a flag left at its default would still pass for one of them.
  for (const bool forExport : {false, true}) {
    TdxDocumentModel source;
    source.GetPieceTable()->InsertText(0, u"source");
    source.SetModelForExport(forExport);
    source.FieldOptions().SetHighlightMode(TdxFieldsHighlightMode::Always);

    const std::unique_ptr<TdxDocumentModel> result = source.GetFieldResultModel();
    ASSERT_NE(result.get(), &source);
    EXPECT_TRUE(result->FieldResultModel());
    EXPECT_FALSE(source.FieldResultModel());
    EXPECT_EQ(result->ModelForExport(), forExport);
    EXPECT_EQ(result->FieldOptions().HighlightMode(), TdxFieldsHighlightMode::Always);
    // An empty story still holds its closing paragraph mark.
    EXPECT_EQ(StoryText(*result->GetPieceTable()), u"\r");
    EXPECT_EQ(StoryText(*source.GetPieceTable()), u"source\r");
  }
}

TEST(ContentLifecycle, ContentPreparedForInsertionInheritsFromTheDestinationsModel) {
  TRecordingModel content;
  TdxDocumentModel destination;
  destination.GetPieceTable()->InsertText(0, u"ab");

  content.PreprocessContentBeforeInsert(destination.GetPieceTable(),
                                        TdxDocumentModelPosition::FromParagraphStart(destination.GetPieceTable(), 0));
  EXPECT_EQ(content.InheritedFrom, &destination);
  // Preparing the content leaves the destination's text alone.
  EXPECT_EQ(StoryText(*destination.GetPieceTable()), u"ab\r");
}
