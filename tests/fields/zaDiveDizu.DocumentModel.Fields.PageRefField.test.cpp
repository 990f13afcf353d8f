/*
 * Checks PAGEREF, which shows the page of a bookmark, and TC, which describes an entry for a table
 * of contents and shows nothing itself. The fixture gives the story a bookmark named Target;
 * Prepared then builds a field from markup, prepares it and calculates it, in that order. The page
 * comes from a layout service that a test adds with LayOut, so the same field can also be tried
 * without one. The TC test uses no fixture and works on a model and calculator of its own.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"

#include "TestContentFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldTypes.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TcField.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"

#include <memory>
#include <optional>
#include <string>

using namespace velmo::test;

namespace {

// Every position lies on page 7.
class TSeventhPage : public IdxFieldPageLayoutService {
public:
  std::optional<int32_t> GetPageOrdinal(TdxPieceTable&, int32_t) override { return 7; }
};

class PageRefField : public TContentFieldTest {
protected:
  void SetUp() override {
    // The text has to be there before the bookmark, which covers its first six characters, the
    // word Target.
    Story.InsertText(0, u"Target text ");
    Story.CreateBookmark(0, 6, u"Target");
  }
  void LayOut() { Model.AddService<IdxFieldPageLayoutService>(std::make_shared<TSeventhPage>()); }
  std::unique_ptr<TdxCalculateFieldResult> Prepared(const std::u16string& AMarkup) {
    TdxField& field = Field(AMarkup);
    Service.PrepareField(Story, field, TdxUpdateFieldOperationType::Normal);
    return Calculate(field);
  }
};

TEST_F(PageRefField, ShowsTheBookmarksPageOnlyWhenLaidOut) {
  EXPECT_EQ(Shown(*Prepared(u"{ PAGEREF Target|}")), u"");
  LayOut();
  EXPECT_EQ(Shown(*Prepared(u"{ PAGEREF Target|}")), u"7");
  // An unknown bookmark gives an empty text rather than an error, even though a layout is present.
  EXPECT_EQ(Shown(*Prepared(u"{ PAGEREF Missing|}")), u"");
}

TEST_F(PageRefField, AResolutionServiceFindsTheBookmark) {
  LayOut();
  TdxDocumentModel other;
  // Away exists in the other model alone, so the field can reach it only through the service added
  // below.
  other.GetPieceTable()->InsertText(0, u"Elsewhere");
  other.GetPieceTable()->CreateBookmark(0, 4, u"Away");
  Model.AddService<IdxBookmarkResolutionService>(
      std::make_shared<TdxBookmarkResolutionService>(other.GetPieceTable()));
  EXPECT_EQ(Shown(*Prepared(u"{ PAGEREF Away|}")), u"7");
  // The service replaces the search in the field's own story: Target is still bookmarked there but
  // is no longer found.
  EXPECT_EQ(Shown(*Prepared(u"{ PAGEREF Target|}")), u"");
}

TEST_F(PageRefField, AsALinkThePageIsTheResultOfAHyperlinkToTheBookmark) {
  LayOut();
  const auto result = Prepared(u"{ PAGEREF Target \\h|}");
  ASSERT_NE(result, nullptr);
  auto* model = static_cast<TdxDocumentModel*>(result->Value()->DocumentModel());
  ASSERT_NE(model, nullptr);
  TdxPieceTable& story = *model->GetPieceTable();
  ASSERT_EQ(story.Fields().GetCount(), 1);
  const TdxField& link = *story.Fields().GetItem(0);
  // The text of the code includes its marks, \x13 in front and \x15 behind. The first hex escape
  // ends before HYPERLINK because H is no hex digit; a code starting with a letter from A to F
  // would be swallowed by it.
  EXPECT_EQ(link.Code().GetText(story), u"\x0013HYPERLINK \\l \"Target\"\x0015");
  EXPECT_EQ(link.Result().GetText(story), u"7");
}

TEST(TcField, ReadsTheEntryAndShowsNothing) {
  TdxDocumentModel model;
  // There is no fixture here to set things up, so the field types are registered before the first
  // parse.
  RegisterBuiltInFieldTypes();
  TdxFieldCalculatorService service;
  TdxPieceTable& story = *model.GetPieceTable();
  const auto entry = std::dynamic_pointer_cast<TdxTocEntryField>(
      service.ParseField(story, BuildField(story, u"{ TC \"Entry text\" \\f T \\l 3 \\n|}")));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Text(), u"Entry text");
  EXPECT_EQ(entry->Id(), u"T");
  EXPECT_EQ(entry->Level(), 3);
  EXPECT_TRUE(entry->OmitPageNumber());

  TdxField& plain = BuildField(story, u"{ TC x|old}");
  const auto parsed = std::dynamic_pointer_cast<TdxTocEntryField>(service.ParseField(story, plain));
  // Without switches the entry is on level 1, has no identifier and keeps its page number.
  EXPECT_EQ(parsed->Level(), 1);
  EXPECT_EQ(parsed->Id(), std::nullopt);
  EXPECT_FALSE(parsed->OmitPageNumber());
  TdxField& unnumbered = BuildField(story, u"{ TC x \\l two|}");
  // A level that is no number gives 0, which is not the same as leaving the switch out, where the
  // level is 1.
  EXPECT_EQ(std::dynamic_pointer_cast<TdxTocEntryField>(service.ParseField(story, unnumbered))->Level(), 0);
  // The field already shows "old", yet its calculated value is an empty string.
  EXPECT_EQ(service.CalculateField(story, plain, TdxUpdateFieldOperationType::Normal, TdxMailMergeDataMode::None)
                ->Value()
                ->RawValue()
                .AsString(),
            u"");
}

}  // namespace
