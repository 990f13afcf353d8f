/*
 * Checks the set of caches in which a document stores each distinct formatting value once and
 * refers to it by index. A table lists the caches with their starting counts, and it is used both
 * for a new document and after clearing, when the whole set must be as new. The remaining tests
 * ask for the index of a value: an equal value gives the existing index, and an unknown one is
 * added at the end. Colliding hash codes are forced on purpose, because a lookup that trusted the
 * hash alone would merge different values.
 */
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"

#include "model/TestDocumentModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using velmo::test::TTestDocumentModel;
using C = TdxDocumentCache;

// Every cache of the full set with the number of items it starts with.
const struct TCacheCase {
  const char* Name;
  // The caches are of different types, so each getter is wrapped in a function that gives a plain
  // count. This lets one loop go over all of them.
  std::function<int32_t(const C&)> Count;
  // A count above 1 means that the cache starts with further items after its first, so the first
  // value added by a document gets this number as its index.
  int32_t Initial;
} Caches[] = {
    {"BorderInfo", [](const C& A) { return A.BorderInfoCache().GetCount(); }, 1},
    {"CharacterFormatting", [](const C& A) { return A.CharacterFormattingCache().GetCount(); }, 2},
    {"CharacterFormattingInfo", [](const C& A) { return A.CharacterFormattingInfoCache().GetCount(); }, 1},
    {"DocumentInfo", [](const C& A) { return A.DocumentInfoCache().GetCount(); }, 1},
    {"HeightUnitInfo", [](const C& A) { return A.HeightUnitInfoCache().GetCount(); }, 1},
    {"ParagraphFrameFormatting", [](const C& A) { return A.ParagraphFrameFormattingCache().GetCount(); }, 3},
    {"InlineCustomObjectInfo", [](const C& A) { return A.InlineCustomObjectInfoCache().GetCount(); }, 1},
    {"InlinePictureInfo", [](const C& A) { return A.InlinePictureInfoCache().GetCount(); }, 1},
    {"MergedCharacterFormattingInfo", [](const C& A) { return A.MergedCharacterFormattingInfoCache().GetCount(); },
     1},
    {"MergedParagraphFormattingInfo", [](const C& A) { return A.MergedParagraphFormattingInfoCache().GetCount(); },
     1},
    {"ParagraphFormatting", [](const C& A) { return A.ParagraphFormattingCache().GetCount(); }, 2},
    {"ParagraphFormattingInfo", [](const C& A) { return A.ParagraphFormattingInfoCache().GetCount(); }, 1},
    {"TabFormattingInfo", [](const C& A) { return A.TabFormattingInfoCache().GetCount(); }, 1},
    {"UnitInfo", [](const C& A) { return A.UnitInfoCache().GetCount(); }, 1},
    {"ParagraphFrameFormattingInfo", [](const C& A) { return A.ParagraphFrameFormattingInfoCache().GetCount(); }, 2},
    {"MergedParagraphFrameFormattingInfo",
     [](const C& A) { return A.MergedParagraphFrameFormattingInfoCache().GetCount(); }, 2},
    {"GeneralSectionInfo", [](const C& A) { return A.GeneralSectionInfoCache().GetCount(); }, 1},
    {"PageInfo", [](const C& A) { return A.PageInfoCache().GetCount(); }, 1},
    {"ListLevelInfo", [](const C& A) { return A.ListLevelInfoCache().GetCount(); }, 1},
    {"MarginsInfo", [](const C& A) { return A.MarginsInfoCache().GetCount(); }, 1},
    {"ColumnsInfo", [](const C& A) { return A.ColumnsInfoCache().GetCount(); }, 1},
    {"PageNumberingInfo", [](const C& A) { return A.PageNumberingInfoCache().GetCount(); }, 1},
    {"LineNumberingInfo", [](const C& A) { return A.LineNumberingInfoCache().GetCount(); }, 1},
    {"TablePropertiesOptions", [](const C& A) { return A.TablePropertiesOptionsCache().GetCount(); }, 2},
    {"TableGeneralSettingsInfo", [](const C& A) { return A.TableGeneralSettingsInfoCache().GetCount(); }, 1},
    {"TableFloatingPositionInfo", [](const C& A) { return A.TableFloatingPositionInfoCache().GetCount(); }, 1},
    {"TableCellGeneralSettingsInfo", [](const C& A) { return A.TableCellGeneralSettingsInfoCache().GetCount(); }, 1},
    {"TableCellPropertiesOptions", [](const C& A) { return A.TableCellPropertiesOptionsCache().GetCount(); }, 2},
    {"TableRowGeneralSettingsInfo", [](const C& A) { return A.TableRowGeneralSettingsInfoCache().GetCount(); }, 1},
    {"TableRowPropertiesOptions", [](const C& A) { return A.TableRowPropertiesOptionsCache().GetCount(); }, 2},
    {"RangePermissionInfo", [](const C& A) { return A.RangePermissionInfoCache().GetCount(); }, 1},
    {"DocumentProtectionInfo", [](const C& A) { return A.DocumentProtectionInfoCache().GetCount(); }, 1},
    {"FootNoteInfo", [](const C& A) { return A.FootNoteInfoCache().GetCount(); }, 2},
    {"FloatingObjectInfo", [](const C& A) { return A.FloatingObjectInfoCache().GetCount(); }, 1},
    {"FloatingObjectFormatting", [](const C& A) { return A.FloatingObjectFormattingCache().GetCount(); }, 1},
    {"ShapeInfo", [](const C& A) { return A.ShapeInfoCache().GetCount(); }, 1},
    {"ShapeFormatting", [](const C& A) { return A.ShapeFormattingCache().GetCount(); }, 1},
    {"TextBoxInfo", [](const C& A) { return A.TextBoxInfoCache().GetCount(); }, 1},
    {"TextBoxFormatting", [](const C& A) { return A.TextBoxFormattingCache().GetCount(); }, 1},
};

TEST(DocumentCache, ANewDocumentHasEveryCacheWithItsFirstItems) {
  TTestDocumentModel model;
  for (const TCacheCase& c : Caches) EXPECT_EQ(c.Count(model.DocumentCache()), c.Initial) << c.Name;
  // The model hands out its cache through a more general type. The cast must succeed and lead to
  // the same object, not to a second set.
  EXPECT_EQ(dynamic_cast<IdxListLevelInfoCacheOwner*>(model.Cache()), &model.DocumentCache());
}

TEST(DocumentCache, ClearingTheContentMakesTheWholeSetAnew) {
  TTestDocumentModel model;
  model.MainPieceTable().AddParagraph({2, 1});
  // Bold, the left indent and the border each put a new value into a cache, so that clearing has
  // something to remove.
  model.RunProperties(0).SetFontBold(true);
  model.MainPieceTable().Paragraph(0)->GetParagraphProperties()->SetLeftIndent(720);
  TdxBorderInfo border;
  border.SetWidth(5);
  model.DocumentCache().BorderInfoCache().GetItemIndex(border);
  // Built before the clear, while item 2, the bold formatting added above, can still be read from
  // the old cache.
  const TdxCharacterFormattingBase bold(model.DocumentCache().CharacterFormattingCache().GetItem(2).PieceTable(),
                                        model.DocumentCache().CharacterFormattingCache().GetItem(2).Options(),
                                        &model.DocumentCache().CharacterFormattingCache().GetItem(2).Info(), &model);
  model.ClearDocument();
  for (const TCacheCase& c : Caches) EXPECT_EQ(c.Count(model.DocumentCache()), c.Initial) << c.Name;
  // The old values are found nowhere: each is added again from the defaults made now.
  EXPECT_EQ(model.DocumentCache().CharacterFormattingCache().GetItemIndex(bold), 2);
  // An unknown value is appended, so its index equals the count before the call. The loop has just
  // found one border, which makes the new index 1.
  EXPECT_EQ(model.DocumentCache().BorderInfoCache().GetItemIndex(border), 1);
}

TEST(DocumentCache, TheMergedCachesAreCachesOfTheirOwn) {
  TTestDocumentModel model;
  TdxCharacterFormattingInfo effective;
  effective.SetFontName(u"Carlito");
  // Index 1 in the merged cache, while the plain cache of the same record type still counts 1,
  // shows that the two do not share their items.
  EXPECT_EQ(model.DocumentCache().MergedCharacterFormattingInfoCache().GetItemIndex(effective), 1);
  EXPECT_EQ(model.DocumentCache().CharacterFormattingInfoCache().GetCount(), 1);
  // Nothing is set on this record, and yet it gets index 1, so it is not equal to the default item
  // at index 0.
  TdxParagraphFormattingInfo paragraph;
  EXPECT_EQ(model.DocumentCache().MergedParagraphFormattingInfoCache().GetItemIndex(paragraph), 1);
  EXPECT_EQ(model.DocumentCache().ParagraphFormattingInfoCache().GetCount(), 1);
}

// Unlike a paragraph record with nothing set, these empty records equal the first item. Looking
// them up gives 0 and adds nothing, so the count stays at 1.
TEST(DocumentCache, RecordsWithoutValuesAllShareTheDefaultItem) {
  TTestDocumentModel model;
  EXPECT_EQ(model.DocumentCache().GeneralSectionInfoCache().GetItemIndex(TdxGeneralSectionInfo()), 0);
  EXPECT_EQ(model.DocumentCache().TableRowPropertiesOptionsCache().GetItemIndex(TdxTableRowPropertiesOptions()), 0);
  EXPECT_EQ(model.DocumentCache().GeneralSectionInfoCache().GetCount(), 1);
}

// The floating object, shape and text box caches start with one formatting object of
// the main story, nothing set, over a default record of their own; their values may
// change only while the document allows floating objects.
template <class TCache>
void ExpectFloatingFormattingCache(TTestDocumentModel& AModel, const TCache& ACache) {
  // This is the item the cache was created with; no other has been added.
  const auto& item = ACache.GetItem(0);
  EXPECT_EQ(item.PieceTable(), AModel.GetMainPart());
  EXPECT_EQ(item.DocumentModel(), &AModel);
  EXPECT_TRUE(item.Options().Value().Empty());
  EXPECT_NE(&item.Info(), &ACache.DefaultInfo());  // a copy
  EXPECT_TRUE(item.CanSetPropertyValue());
  // The same item answers differently as soon as the capability changes, so the permission is
  // asked of the document at each call and is not stored in the item.
  AModel.Capabilities().SetFloatingObjects(TdxDocumentCapability::Hidden);
  EXPECT_FALSE(item.CanSetPropertyValue());
  // Has to be put back, because the caller runs this helper three times on one model, and the next
  // run expects the values to be changeable at first.
  AModel.Capabilities().SetFloatingObjects(TdxDocumentCapability::Default);
  EXPECT_EQ(ACache.GetCount(), 1);
  const auto clone = item.Clone();
  EXPECT_TRUE(clone->Equals(item));
}

TEST(DocumentCache, FloatingObjectShapeAndTextBoxFormattingStartWithOneEmptyItem) {
  TTestDocumentModel model;
  ExpectFloatingFormattingCache(model, model.DocumentCache().FloatingObjectFormattingCache());
  ExpectFloatingFormattingCache(model, model.DocumentCache().ShapeFormattingCache());
  ExpectFloatingFormattingCache(model, model.DocumentCache().TextBoxFormattingCache());
}

// AEqual equals A without being the same value; ACollision differs from A but shares
// its hash code. The cache finds the first two at one index and keeps the third apart.
template <class T>
void ExpectFoundByEquality(TdxUniqueItemsCache<T>& ACache, const T& A, const T& AEqual, const T& ACollision) {
  // These three lines check the test data itself. If the hash codes differed, the lookups below
  // would pass without ever meeting a collision.
  ASSERT_TRUE(A.Equals(AEqual));
  ASSERT_FALSE(A.Equals(ACollision));
  ASSERT_EQ(A.GetHashCode(), ACollision.GetHashCode());
  // If the cache holds one item and A is new to it, A gets 1, AEqual also gets 1 and ACollision
  // gets 2.
  const int32_t index = ACache.GetItemIndex(A);
  EXPECT_EQ(ACache.GetItemIndex(AEqual), index);
  const int32_t collision = ACache.GetItemIndex(ACollision);
  // Exactly one higher, which also shows that looking up AEqual added nothing.
  EXPECT_EQ(collision, index + 1);
  // Asked again once both are stored, since the later item with the same hash code must not hide
  // the earlier one.
  EXPECT_EQ(ACache.GetItemIndex(A), index);
  EXPECT_EQ(ACache.GetItemIndex(ACollision), collision);
}

TEST(DocumentCache, EveryFamilyFindsEqualValuesAtOneIndexAndKeepsCollidingOnesApart) {
  TTestDocumentModel model;
  // A second document, so that formatting objects belonging to different documents can be
  // compared.
  TTestDocumentModel other;
  // The set is const here, but its getters give caches that can still take new items.
  const TdxDocumentCache& cache = model.DocumentCache();

  // Font names compare without letter case; swapped fore and back colours hash alike.
  auto character = [](TdxCharacterFormattingInfo& AInfo, const char16_t* AFontName, TdxAlphaColor AFore,
                      TdxAlphaColor ABack) {
    AInfo.SetFontName(AFontName);
    AInfo.SetForeColor(AFore);
    AInfo.SetBackColor(ABack);
  };
  TdxCharacterFormattingInfo info, infoEqual, infoCollision;
  character(info, u"Arial", 0xFF0000FF, 0xFF00FF00);
  character(infoEqual, u"ARIAL", 0xFF0000FF, 0xFF00FF00);
  character(infoCollision, u"Arial", 0xFF00FF00, 0xFF0000FF);
  ExpectFoundByEquality(cache.CharacterFormattingInfoCache(), info, infoEqual, infoCollision);
  ExpectFoundByEquality(cache.MergedCharacterFormattingInfoCache(), info, infoEqual, infoCollision);

  // Formatting objects, the equal one from another document.
  auto formatting = [](TTestDocumentModel& AModel, const TdxCharacterFormattingInfo& AInfo) {
    // Starts from a clone, so the item held by the cache is not changed. CopyFrom then puts in the
    // wanted values and is given the clone's own options, which therefore stay as they were.
    std::unique_ptr<TdxCharacterFormattingBase> result = AModel.DocumentCache().CharacterFormattingCache().GetItem(1).Clone();
    result->CopyFrom(AInfo, result->Options());
    return result;
  };
  // The dereferenced results are temporaries that live until the end of this whole statement, so
  // the references remain valid throughout the call.
  ExpectFoundByEquality<TdxCharacterFormattingBase>(cache.CharacterFormattingCache(), *formatting(model, info),
                                                    *formatting(other, infoEqual), *formatting(model, infoCollision));

  // Line spacings 0 and -0 compare equal; swapped indents hash alike.
  auto paragraph = [](int32_t ALeft, int32_t ARight, float ALineSpacing) {
    TdxParagraphFormattingInfo result;
    result.SetLeftIndent(ALeft);
    result.SetRightIndent(ARight);
    result.SetLineSpacing(ALineSpacing);
    return result;
  };
  // The two zeros differ in their sign bit, so a hash made from the raw bits could send equal
  // values to different places. The third record swaps indents 5 and 3.
  ExpectFoundByEquality(cache.ParagraphFormattingInfoCache(), paragraph(5, 3, 0.0f), paragraph(5, 3, -0.0f),
                        paragraph(3, 5, 0.0f));

  // Whether a stop is a default one does not count; the alignment shares bits with
  // the position in the hash.
  using TAlign = TzaDiveDizuTabAlignmentType;
  using TLeader = TzaDiveDizuTabLeaderType;
  // The colliding stop is at 100 + 16777216 = 16777316 with no alignment given; the added bit 24
  // makes up in the hash for the centre alignment of the stop at 100.
  ExpectFoundByEquality(cache.TabFormattingInfoCache(), TdxTabFormattingInfo({TdxTabInfo(100, TAlign::Center)}),
                        TdxTabFormattingInfo({TdxTabInfo(100, TAlign::Center, TLeader::None, false, true)}),
                        TdxTabFormattingInfo({TdxTabInfo(100 + (1 << 24))}));

  auto listLevel = [](int32_t ARelativeRestartLevel, int32_t ATemplateCode) {
    TdxListLevelInfo result;
    // Called before the setters, so the two chosen values are put on top of the defaults.
    result.InitializeAsDefault();
    result.SetRelativeRestartLevel(ARelativeRestartLevel);
    result.SetTemplateCodeIntf(ATemplateCode);
    return result;
  };
  // Each call builds a separate record, so the first two are equal without being one object. The
  // third differs in both values, and the pairs (1, 40) and (2, 9) still have to hash alike.
  ExpectFoundByEquality(cache.ListLevelInfoCache(), listLevel(1, 40), listLevel(1, 40), listLevel(2, 9));

  auto frame = [](int32_t AX, int32_t AY) {
    TdxParagraphFrameFormattingInfo result;
    result.SetX(AX);
    result.SetY(AY);
    return result;
  };
  // Swapping the two numbers leaves the hash code as it is, although the records are not equal.
  ExpectFoundByEquality(cache.ParagraphFrameFormattingInfoCache(), frame(1, 2), frame(1, 2), frame(2, 1));

  auto border = [](TdxBorderLineStyle AStyle, TdxAlphaColor AColor) {
    TdxBorderInfo result;
    result.SetStyle(AStyle);
    result.SetColor(AColor);
    return result;
  };
  // Style and colour overlap in the hash: another style together with colour 2 << 20, which is
  // 2097152, gives the same code as a single line with colour 0.
  ExpectFoundByEquality(cache.BorderInfoCache(), border(TdxBorderLineStyle::Single, 0),
                        border(TdxBorderLineStyle::Single, 0), border(TdxBorderLineStyle::Nil, 2u << 20));

  // Type and value are mixed into one code, so a different type with value 24 collides with model
  // units of value 0. Both have to be compared to tell the records apart.
  ExpectFoundByEquality(cache.UnitInfoCache(), TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 0),
                        TdxWidthUnitInfo(TdxWidthUnitType::ModelUnits, 0), TdxWidthUnitInfo(TdxWidthUnitType::Nil, 24));
}

}  // namespace
