/*
 * Gathers the ends of bookmarks and range permissions while a story is read and later passes the
 * finished records to its piece table. A keyword handler installs a destination that collects the
 * group's text; when the group closes, AfterPopRtfState uses the trimmed text as a key, finds or
 * creates the record in the current piece table info, and the subclass writes the current log
 * position as start or end. A start and an end meet only through equal keys, so either may come
 * first. User names are looked up when a permission record is created, so the user table has to be
 * read before the first permission group.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationBookmarks.h"

#include "formats/core/zaDiveDizu.Import.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

#include <limits>
#include <utility>

namespace {

// Numbers near the top of the 16-bit range that stand for groups rather than single users. The
// data "FBFF" gives 251 + 256 * 255 = 65531, which is "Editors".
constexpr std::pair<int32_t, const char16_t*> PredefinedUserGroups[] = {
    {65530, u"Current User"}, {65531, u"Editors"},        {65532, u"Owners"},
    {65533, u"Contributors"}, {65534, u"Administrators"}, {65535, u"Everyone"},
};

// Both characters as one hexadecimal byte, blanks around them allowed; -1 otherwise.
int32_t HexByte(std::u16string_view AText) {
  int32_t value = 0;
  int32_t digits = 0;
  // Set by a blank that follows a digit, so a digit after it is refused: " 7" and "7 " both give
  // 7, while "7 7" gives -1. Leading blanks leave it false.
  bool ended = false;
  for (const char16_t ch : AText) {
    if (ch == u' ') {
      ended = digits > 0;
      continue;
    }
    if (ended) return -1;
    const int32_t digit = ch >= u'0' && ch <= u'9'   ? ch - u'0'
                          : ch >= u'a' && ch <= u'f' ? ch - u'a' + 10
                          : ch >= u'A' && ch <= u'F' ? ch - u'A' + 10
                                                     : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
    ++digits;
  }
  // Text made only of blanks, or empty text, has no digits and counts as invalid rather than as 0.
  return digits > 0 ? value : -1;
}

// ACreate runs only when the key is new, so the second end of a range reuses the record of the
// first. The map holds pointers, and the reference returned is to the record itself, not to the
// map entry.
template <class TInfo, class TMap, class TCreate>
TInfo& FindOrAdd(TMap& AMap, const TdxString& AKey, TCreate ACreate) {
  auto found = AMap.find(AKey);
  if (found == AMap.end()) found = AMap.emplace(AKey, ACreate()).first;
  return *found->second;
}

int32_t CurrentLogPosition(TdxRtfImporter& AImporter) { return AImporter.GetPosition().LogPosition(); }

}  // namespace

// ---- bookmarks ----

void TdxBookmarkDestinationBase::AfterPopRtfState() {
  const TdxString name = TrimRtfValue(GetValue());
  // A group without a name could not be matched to its other end, so it leaves no record.
  if (name.empty()) return;
  auto& info = FindOrAdd<TdxImportBookmarkInfo>(Importer().GetPieceTableInfo().Bookmarks(), name, [&] {
    auto result = std::make_unique<TdxImportBookmarkInfo>();
    result->SetName(name);
    return result;
  });
  // Runs for new and found records alike; a second group of the same kind and name sets the same
  // end again.
  AssignBookmarkPosition(info);
}

void TdxBookmarkStartDestination::AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) {
  AInfo.SetStart(CurrentLogPosition(Importer()));
}

void TdxBookmarkEndDestination::AssignBookmarkPosition(TdxImportBookmarkInfo& AInfo) {
  AInfo.SetEnd(CurrentLogPosition(Importer()));
}

void TdxBookmarkStartDestination::BookmarkStartKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxBookmarkStartDestination>(AImporter));
}

void TdxBookmarkEndDestination::BookmarkEndKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxBookmarkEndDestination>(AImporter));
}

// ---- range permissions ----

void TdxRangePermissionDestinationBase::AfterPopRtfState() {
  const TdxString data = TrimRtfValue(GetValue());
  // The length is checked after trimming, and any other length drops the group. This also
  // guarantees that ObtainUserId can take its first four characters.
  if (data.size() != DataLength) return;
  auto& info =
      FindOrAdd<TdxImportRangePermissionInfo>(Importer().GetPieceTableInfo().RangePermissions(), data, [&] {
        auto result = std::make_unique<TdxImportRangePermissionInfo>();
        // User and group are both derived from the same number and only on creation. The other end
        // has identical data, so it would give the same names.
        result->PermissionInfo().SetUserName(ObtainUserName(data));
        result->PermissionInfo().SetGroup(ObtainGroupName(data));
        return result;
      });
  AssignRangePermissionPosition(info);
}

int32_t TdxRangePermissionDestinationBase::ObtainUserId(const TdxString& AData) {
  // Needs at least two characters, as substr throws when its start lies past the end. The low byte
  // comes first: "0A01" gives 10 + 256 * 1 = 266.
  const std::u16string_view data(AData);
  const int32_t low = HexByte(data.substr(0, 2));
  const int32_t high = HexByte(data.substr(2, 2));
  // Two valid bytes give 0 to 65535, so this value cannot collide with a real number and matches
  // no predefined group.
  if (low < 0 || high < 0) return std::numeric_limits<int32_t>::min();
  return low + 256 * high;
}

TdxString TdxRangePermissionDestinationBase::ObtainUserName(const TdxString& AData) const {
  return Importer().GetUserNameById(ObtainUserId(AData));
}

TdxString TdxRangePermissionDestinationBase::ObtainGroupName(const TdxString& AData) {
  const int32_t id = ObtainUserId(AData);
  for (const auto& [number, name] : PredefinedUserGroups)
    if (number == id) return name;
  // An ordinary user number has no group, which is reported as an empty name.
  return TdxString();
}

void TdxRangePermissionStartDestination::AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) {
  AInfo.SetStart(CurrentLogPosition(Importer()));
}

void TdxRangePermissionEndDestination::AssignRangePermissionPosition(TdxImportRangePermissionInfo& AInfo) {
  AInfo.SetEnd(CurrentLogPosition(Importer()));
}

void TdxRangePermissionStartDestination::RangePermissionStartKeywordHandler(TdxRtfImporter& AImporter, int32_t,
                                                                            bool) {
  AImporter.SetDestination(std::make_shared<TdxRangePermissionStartDestination>(AImporter));
}

void TdxRangePermissionEndDestination::RangePermissionEndKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxRangePermissionEndDestination>(AImporter));
}

// ---- user table ----

void TdxUserTableDestination::NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  // Accepts a nested group of any string-valued destination, but not the table itself. An empty
  // value is still added, because a user's number is its place in the list and skipping one would
  // renumber those after it.
  if (auto* nested = dynamic_cast<TdxStringValueDestination*>(ADestination); nested && nested != this)
    Importer().DocumentProperties().UserNames().push_back(TrimRtfValue(nested->GetValue()));
}

void TdxUserTableDestination::UserTableKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetDestination(std::make_shared<TdxUserTableDestination>(AImporter));
}

// ---- insertion ----

void InsertRtfBookmarks(TdxRtfImporter& AImporter) {
  // Works on the piece table and the records that are current at the time of the call, so it has
  // to run while the story is still current and after its text has been read.
  InsertImportedBookmarks(*AImporter.GetPieceTable(), AImporter.GetPieceTableInfo());
}

void InsertRtfRangePermissions(TdxRtfImporter& AImporter) {
  InsertImportedRangePermissions(*AImporter.GetPieceTable(), AImporter.GetPieceTableInfo());
}

void AddBookmarkKeywords(TdxKeywordTranslatorTable& ATable) {
  ATable.Add({
      {"bkmkstart", TdxBookmarkStartDestination::BookmarkStartKeywordHandler},
      {"bkmkend", TdxBookmarkEndDestination::BookmarkEndKeywordHandler},
      {"protstart", TdxRangePermissionStartDestination::RangePermissionStartKeywordHandler},
      {"protend", TdxRangePermissionEndDestination::RangePermissionEndKeywordHandler},
  });
}
