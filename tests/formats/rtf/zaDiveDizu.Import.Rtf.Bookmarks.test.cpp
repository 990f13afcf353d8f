/*
 * Loads short RTF bodies and checks which bookmarks and range permissions reach the main story,
 * and where they start and end. Two helpers wrap a body into a document, load it and flatten the
 * collection into plain values, so a case is just its RTF and the expected list. The round trip at
 * the end builds a model, exports it, loads the result and compares the two models.
 */
#include "RtfModelLoad.h"
#include "RtfStrictChecker.h"

#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"

#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using velmo::test::LoadRtfModel;
using TBookmark = std::tuple<std::u16string, int32_t, int32_t>;

std::vector<TBookmark> BookmarksOf(const std::string& ABody) {
  // The model lives only as long as this function, so names and positions are copied out of it.
  const auto model = LoadRtfModel("{\\rtf1 " + ABody + "}");
  const TdxBookmarkCollection& bookmarks = model->GetPieceTable()->Bookmarks();
  std::vector<TBookmark> result;
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i)
    result.emplace_back(bookmarks.GetItem(i)->Name(), bookmarks.GetItem(i)->GetStart(), bookmarks.GetItem(i)->GetEnd());
  return result;
}

TEST(RtfBookmarksTest, NamesAndRanges) {
  struct TCase {
    const char* Body;
    std::vector<TBookmark> Expected;
  };
  // Positions count characters of the loaded text, so a mark after "ab" is at 2. A bare semicolon
  // ends the name, while \'3b and \; keep one in it. Blank names and starts without an end give
  // nothing, and an end that comes before its start still gives an ordered range.
  const TCase cases[] = {
      {"ab{\\*\\bkmkstart one}cd{\\*\\bkmkend one}ef", {{u"one", 2, 4}}},
      {"{\\*\\bkmkstart   }ab{\\*\\bkmkend   }", {}},
      {"{\\*\\bkmkstart a;b}ab{\\*\\bkmkend a}", {{u"a", 0, 2}}},
      {"{\\*\\bkmkstart x\\'3by}ab{\\*\\bkmkend x\\'3by}", {{u"x;y", 0, 2}}},
      {"{\\*\\bkmkstart x\\;y}ab{\\*\\bkmkend x\\;y}", {{u"x;y", 0, 2}}},
      {"{\\*\\bkmkstart lone}abc", {}},
      {"a{\\*\\bkmkend back}bc{\\*\\bkmkstart back}d", {{u"back", 1, 3}}},
  };
  for (const TCase& c : cases) EXPECT_EQ(BookmarksOf(c.Body), c.Expected) << c.Body;
}

TEST(RtfBookmarksTest, NameAlreadyInStoryIsDropped) {
  // Names are collected exactly, so a second start only moves the first one.
  EXPECT_EQ(BookmarksOf("{\\*\\bkmkstart d}a{\\*\\bkmkstart d}b{\\*\\bkmkend d}"),
            (std::vector<TBookmark>{{u"d", 1, 2}}));
}

struct TPermission {
  std::u16string User;
  std::u16string Group;
  int32_t Start;
  int32_t End;
  bool operator==(const TPermission&) const = default;
};

std::vector<TPermission> PermissionsOf(const std::string& AHeader, const std::string& AData) {
  // Start and end belong together through equal data, so AData is written into both. The closing d
  // keeps the end of the range, 3, apart from the end of the text.
  const std::string body = "{\\*\\protstart " + AData + "}abc{\\*\\protend " + AData + "}d";
  const auto model = LoadRtfModel("{\\rtf1 " + AHeader + body + "}");
  const TdxRangePermissionCollection& permissions = model->GetPieceTable()->RangePermissions();
  std::vector<TPermission> result;
  for (int32_t i = 0; i < permissions.GetCount(); ++i) {
    const TdxRangePermission& permission = *permissions.GetItem(i);
    result.push_back({permission.GetUserName(), permission.GetGroup(), permission.GetStart(), permission.GetEnd()});
  }
  return result;
}

TEST(RtfBookmarksTest, RangePermissions) {
  // The trailing semicolon and the spaces around a name do not belong to it. Users are numbered
  // from 1, so alice is 0100 and bob 0200, low byte first.
  const std::string users = "{\\*\\protusertbl{alice;}{ bob }}";
  struct TCase {
    const char* Data;
    std::vector<TPermission> Expected;
  };
  // The data must be exactly 16 hex digits, so 15, 17 or a letter like z drop the permission. So
  // does user 3 in a table of two. Predefined groups use high numbers such as FFFF instead of a
  // table entry.
  const TCase cases[] = {
      {"0100000000000000", {{u"alice", u"", 0, 3}}},
      {"0200000000000000", {{u"bob", u"", 0, 3}}},
      {"ffff000000000000", {{u"", u"Everyone", 0, 3}}},
      {"fbff000000000000", {{u"", u"Editors", 0, 3}}},
      {"010000000000000", {}},
      {"01000000000000000", {}},
      {"0300000000000000", {}},
      {"zz00000000000000", {}},
  };
  for (const TCase& c : cases) EXPECT_EQ(PermissionsOf(users, c.Data), c.Expected) << c.Data;
}

TEST(RtfBookmarksTest, PermissionBeforeUserTableHasNoUser) {
  // The user is looked up when the permission is read, so a table that follows comes too late and
  // the permission is lost.
  const auto model = LoadRtfModel(
      "{\\rtf1 {\\*\\protstart 0100000000000000}ab{\\*\\protend 0100000000000000}{\\*\\protusertbl{alice;}}}");
  EXPECT_EQ(model->GetPieceTable()->RangePermissions().GetCount(), 0);
}

TEST(RtfBookmarksTest, EmptyPermissionRangeIsDropped) {
  // Both marks stand at position 1, behind the a, so the range has no characters.
  const auto model = LoadRtfModel("{\\rtf1 a{\\*\\protstart ffff000000000000}{\\*\\protend ffff000000000000}b}");
  EXPECT_EQ(model->GetPieceTable()->RangePermissions().GetCount(), 0);
}

}  // namespace

namespace {

TEST(RtfBookmarksTest, RoundTripThroughTheWriter) {
  TdxDocumentModel source;
  TdxPieceTable& story = *source.GetPieceTable();
  story.InsertPlainText(0, u"Hello world again");
  story.CreateBookmark(0, 5, u"first");
  // The second argument is a length, so this bookmark covers 6 to 11. ApplyDocumentPermission
  // below takes an end position instead.
  story.CreateBookmark(6, 5, u"second");
  const auto grant = [&](int32_t AStart, int32_t AEnd, const std::u16string& AUser, const std::u16string& AGroup) {
    TdxRangePermissionInfo info;
    info.SetUserName(AUser);
    info.SetGroup(AGroup);
    story.ApplyDocumentPermission(AStart, AEnd, info);
  };
  grant(0, 5, u"anna", u"");
  grant(12, 17, u"", u"Everyone");

  const std::u16string rtf = TdxRtfExporter(&source, nullptr).Export();
  // Copying each UTF-16 unit into a char loses nothing only because the exporter writes ASCII.
  const std::string bytes(rtf.begin(), rtf.end());
  EXPECT_EQ(velmo::test::CheckStrictRtf(bytes), "");
  const auto target = LoadRtfModel(bytes);
  const TdxPieceTable& read = *target->GetPieceTable();
  ASSERT_EQ(read.Bookmarks().GetCount(), 2) << bytes;
  for (int32_t i = 0; i < 2; ++i) {
    const TdxBookmark& expected = *story.Bookmarks().GetItem(i);
    // Bookmarks are matched by name, so their order may differ after loading; permissions have no
    // name and are compared by index, so theirs must not.
    const TdxBookmark* actual = read.Bookmarks().FindByName(expected.Name());
    ASSERT_NE(actual, nullptr) << bytes;
    EXPECT_EQ(actual->GetStart(), expected.GetStart());
    EXPECT_EQ(actual->GetEnd(), expected.GetEnd());
  }
  ASSERT_EQ(read.RangePermissions().GetCount(), story.RangePermissions().GetCount()) << bytes;
  for (int32_t i = 0; i < read.RangePermissions().GetCount(); ++i) {
    const TdxRangePermission& expected = *story.RangePermissions().GetItem(i);
    const TdxRangePermission& actual = *read.RangePermissions().GetItem(i);
    EXPECT_EQ(actual.GetUserName(), expected.GetUserName());
    EXPECT_EQ(actual.GetGroup(), expected.GetGroup());
    EXPECT_EQ(actual.GetStart(), expected.GetStart());
    EXPECT_EQ(actual.GetEnd(), expected.GetEnd());
  }
}

}  // namespace
