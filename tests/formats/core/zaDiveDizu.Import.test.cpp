/*
 * Checks the records an import fills while it reads a document, and the helper that turns a
 * shading pattern into a back colour. Bookmark and permission infos collect a start and an end,
 * and Validate then decides against the story whether they can be used. The field info is tested
 * for who owns its field, the piece table info for its starting state.
 */
#include "formats/core/zaDiveDizu.Import.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One paragraph "0123456789": the document end log position is 10.
class ImportInfoTest : public ::testing::Test {
protected:
  void SetUp() override { Story.InsertText(0, u"0123456789"); }

  TdxDocumentModel Model;
  // A reference into Model, which therefore has to be declared first.
  TdxPieceTable& Story = *Model.GetPieceTable();
};

struct TRangeCase {
  int32_t Start, End;
  std::optional<std::pair<int32_t, int32_t>> Bookmark;  // validated ends, none when refused
  bool Permission;
};

TEST_F(ImportInfoTest, BookmarksAndPermissionsValidateTheirRanges) {
  // An end past the document is cut to one position after the last, so 40 becomes 10 + 1 = 11. A
  // negative position refuses both kinds. An empty range such as 5 to 5 is a valid bookmark but
  // not a valid permission.
  const TRangeCase cases[] = {
      {4, 10, std::pair{4, 10}, true},
      {10, 4, std::pair{4, 10}, true},  // an end read before its start: ordered as a bookmark is
      {5, -1, std::nullopt, false},
      {-1, 3, std::nullopt, false},
      {3, 40, std::pair{3, 11}, true},
      {5, 5, std::pair{5, 5}, false},
  };
  for (const auto& c : cases) {
    TdxImportBookmarkInfo bookmark;
    bookmark.SetName(u"Mark");
    bookmark.SetStart(c.Start);
    bookmark.SetEnd(c.End);
    // Validate also rewrites the info: the checks below read the ordered and limited ends, not
    // those set above.
    ASSERT_EQ(bookmark.Validate(Story), c.Bookmark.has_value()) << c.Start << "-" << c.End;
    if (c.Bookmark) {
      EXPECT_EQ((std::pair{bookmark.Start(), bookmark.End()}), *c.Bookmark);
    }

    TdxImportRangePermissionInfo permission;
    // A user is set so that the range alone decides the result.
    permission.PermissionInfo().SetUserName(u"anna");
    permission.SetStart(c.Start);
    permission.SetEnd(c.End);
    EXPECT_EQ(permission.Validate(Story), c.Permission) << c.Start << "-" << c.End;
  }
}

TEST_F(ImportInfoTest, ABookmarkNeedsANameNotYetInTheStory) {
  Story.CreateBookmark(0, 2, u"Taken");
  // Names are compared with case, so "taken" is free although "Taken" exists. The range 1 to 2 is
  // valid in all three cases.
  for (const auto& [name, valid] : {std::pair{u"Taken", false}, {u"", false}, {u"taken", true}}) {
    TdxImportBookmarkInfo bookmark;
    bookmark.SetName(name);
    bookmark.SetStart(1);
    bookmark.SetEnd(2);
    EXPECT_EQ(bookmark.Validate(Story), valid);
  }
}

// Either of the two is enough: the same range is refused with neither and accepted with just a
// group.
TEST_F(ImportInfoTest, APermissionNeedsAUserOrAGroup) {
  TdxImportRangePermissionInfo permission;
  permission.SetStart(1);
  permission.SetEnd(3);
  EXPECT_FALSE(permission.Validate(Story));
  permission.PermissionInfo().SetGroup(u"Everyone");
  EXPECT_TRUE(permission.Validate(Story));
}

TEST_F(ImportInfoTest, AFieldInfoOwnsItsFieldUntilAnotherIsSet) {
  // Lives outside the block on purpose. If the info destroyed a field handed to it, this local
  // object would be destroyed twice.
  TdxField handedOn(&Story);
  {
    TdxImportFieldInfo info(&Story);
    ASSERT_NE(info.Field(), nullptr);
    EXPECT_EQ(info.Field()->PieceTable(), &Story);
    EXPECT_EQ(info.Field()->GetParent(), nullptr);
    EXPECT_FALSE(info.IsFieldUsed());
    // From here on the info merely points to the field, and it reports the field as used.
    info.SetField(&handedOn);
    EXPECT_TRUE(info.IsFieldUsed());
    EXPECT_EQ(info.Field(), &handedOn);
  }
  EXPECT_EQ(handedOn.PieceTable(), &Story);  // still alive after the info is gone
}

TEST_F(ImportInfoTest, APieceTableInfoStartsEmptyAtTheStoryStart) {
  TdxImportPieceTableInfo info(&Story);
  EXPECT_EQ(info.PieceTable(), &Story);
  EXPECT_TRUE(info.Bookmarks().empty());
  EXPECT_TRUE(info.RangePermissions().empty());
  EXPECT_TRUE(info.TableStack().empty());
  EXPECT_TRUE(info.FieldInfoStack().empty());
  EXPECT_EQ(info.Position().LogPosition(), 0);
  EXPECT_FALSE(info.Position().IsContainsParagraphFrame());
  EXPECT_EQ(info.Position().ParagraphTabs().GetCount(), 0);
}

TEST(ShadingHelper, MultipliersAreThousandthsOfTheForeColour) {
  using P = TdxShadingPattern;
  // The names round down: Pct12 means 12.5 percent, so 125, and Pct37 gives 375. Clear has a
  // multiplier of 0, which differs from having none, as Nil and the line patterns do.
  const std::pair<P, std::optional<int32_t>> cases[] = {
      {P::Clear, 0},  {P::Pct5, 50},  {P::Pct12, 125},       {P::Pct37, 375},        {P::Pct62, 625},
      {P::Pct87, 875}, {P::Pct95, 950}, {P::Solid, 1000},    {P::Nil, std::nullopt}, {P::DiagCross, std::nullopt},
      {P::ThinVertStripe, std::nullopt}, {P::HorzStripe, std::nullopt},
  };
  for (const auto& [pattern, multiplier] : cases)
    EXPECT_EQ(TdxShadingHelper::GetMultiplier(pattern), multiplier) << static_cast<int>(pattern);
}

TEST(ShadingHelper, ActualBackColour) {
  using P = TdxShadingPattern;
  struct TCase {
    TdxAlphaColor Back, Fore;
    P Pattern;
    TdxAlphaColor Expected;
  };
  // A fore colour of 0 counts as black on a white ground. Pct25 leaves 255 * 750 / 1000 = 191 of
  // the white, and Pct50 leaves 127, rounded down. With no back colour and no multiplier, as for
  // DiagCross, the result stays 0.
  const TCase cases[] = {
      {0, 0, P::Pct25, 0xFFBFBFBF},                    // grey 191
      {0xFFFFFFFF, 0, P::Pct50, 0xFF7F7F7F},           // white counts as no back colour: 127
      {0, 0, P::Solid, 0xFF000000},                    // black
      {0, 0xFF112233, P::Solid, 0xFF112233},           // the fore colour
      {0xFF0000FF, 0, P::Pct25, 0xFF0000FF},           // a back colour is kept
      {0xFF0000FF, 0xFF00FF00, P::DiagCross, 0xFF0000FF},
      {0, 0, P::DiagCross, 0},
      {0xFF123456, 0xFF00FF00, P::Clear, 0xFF123456},
      {0xFF123456, 0xFF00FF00, P::Nil, 0xFF123456},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TdxShadingHelper::GetActualBackColor(c.Back, c.Fore, c.Pattern), c.Expected)
        << std::hex << c.Back << " " << c.Fore << " " << static_cast<int>(c.Pattern);
}

}  // namespace
