/*
 * Carries bookmarks and range edit permissions between the tables of a DOC file and the document
 * model, in both directions. On import, Create reads the tables the FIB locates, pairs starts with
 * ends by index and gives the positions to a converter; the Insert methods later pass converted
 * ranges to a sink and keep the rest. On export, the Add methods collect starts and ends, Finish
 * sorts and links them into the tables, and Write emits these and records their offsets and sizes
 * in the FIB. Finish must therefore come before Write.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.Bookmarks.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

void WritePositions(const TdxBinaryWriter& AWriter, const std::vector<int32_t>& APositions) {
  for (const int32_t position : APositions) AWriter.WriteInt32(position);
}

// Writes with AWrite and records where and how much in the FIB pair.
template <class F>
void WriteRegion(const TdxBinaryWriter& AWriter, int32_t& AOffset, int32_t& ASize, F&& AWrite) {
  // The size is the distance the stream position moved, so AWrite must leave the stream at the end
  // of its data. If AWrite emits nothing, the region still gets an offset, with size 0.
  const int64_t start = AWriter.Position();
  AWrite();
  AOffset = static_cast<int32_t>(start);
  ASize = static_cast<int32_t>(AWriter.Position() - start);
}

}  // namespace

// ---- position tables ----

void TdxDocBookmarkFirstTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  FBookmarkFirstDescriptors.clear();
  // An absent, too short or out-of-bounds region leaves the table empty instead of raising an
  // exception.
  if (ASize < 4 || !AReader.Contains(AOffset, ASize)) return;
  // For n entries there are n + 1 positions of 4 bytes and n descriptors of FLimitIndexSize + 2
  // bytes. With 2-byte indexes and ASize 28, (28 - 4) / 8 gives 3 entries: 16 bytes of positions,
  // then 12 of descriptors.
  const int32_t count = (ASize - 4) / (FLimitIndexSize + 6);
  AReader.Seek(AOffset);
  // Runs up to and including count, because a closing position follows the starts of the entries.
  for (int32_t i = 0; i <= count; ++i) FCharacterPositions.push_back(AReader.ReadInt32());
  for (int32_t i = 0; i < count; ++i) {
    TdxDocBookmarkFirstDescriptor descriptor;
    // A 2-byte index is widened from unsigned and can't be negative, but a 4-byte one can, so code
    // that uses the index has to test for that.
    descriptor.FBookmarkLimitDescriptorIndex =
        FLimitIndexSize == 2 ? static_cast<int32_t>(AReader.ReadUInt16()) : AReader.ReadInt32();
    descriptor.FFirstColumnIndex = AReader.ReadByte() & 0x7F;
    descriptor.FLimitColumnIndex = AReader.ReadByte() & 0x7F;
    FBookmarkFirstDescriptors.push_back(descriptor);
  }
}

void TdxDocBookmarkFirstTable::Write(const TdxBinaryWriter& AWriter) const {
  // A single position is just the closing one that Finish adds. Writing nothing then gives the
  // region size 0, which Read takes as an empty table.
  if (FCharacterPositions.size() < 2) return;
  WritePositions(AWriter, FCharacterPositions);
  for (const TdxDocBookmarkFirstDescriptor& descriptor : FBookmarkFirstDescriptors) {
    if (FLimitIndexSize == 2)
      AWriter.WriteUInt16(static_cast<uint16_t>(descriptor.FBookmarkLimitDescriptorIndex));
    else
      AWriter.WriteInt32(descriptor.FBookmarkLimitDescriptorIndex);
    AWriter.WriteByte(descriptor.FFirstColumnIndex & 0x7F);
    AWriter.WriteByte(descriptor.FColumn ? 0 : descriptor.FLimitColumnIndex & 0x7F);
  }
}

void TdxDocBookmarkFirstTable::AddEntry(int32_t APosition, const TdxDocBookmarkFirstDescriptor& ADescriptor) {
  FCharacterPositions.push_back(APosition);
  FBookmarkFirstDescriptors.push_back(ADescriptor);
}

void TdxDocBookmarkLimTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  FCharacterPositions.clear();
  if (ASize <= 0 || !AReader.Contains(AOffset, ASize)) return;
  AReader.Seek(AOffset);
  // Reads whole positions and ignores up to three leftover bytes. A closing position, if the file
  // has one, stays in the list after the real ends, so the list can be longer than the number of
  // ranges.
  for (int32_t i = 0; i < ASize / 4; ++i) FCharacterPositions.push_back(AReader.ReadInt32());
}

void TdxDocBookmarkLimTable::Write(const TdxBinaryWriter& AWriter) const {
  // Finish leaves this table with as many positions as the first table, so the same threshold
  // writes both or omits both.
  if (FCharacterPositions.size() >= 2) WritePositions(AWriter, FCharacterPositions);
}

// ---- string tables ----

int32_t TdxRangeEditPermissionsStringTable::CalcRecordsCount(const TdxBinaryReader& AReader) {
  // A count above 0x7FFFFFFF turns negative in the cast and CheckCount refuses it. The extra-data
  // size is still unread at this point, hence FEnd - 2 as the limit.
  const auto count = static_cast<int32_t>(AReader.ReadUInt32());
  // Each entry is an empty string and the protection data, after the extra-data size.
  AReader.CheckCount(FEnd - 2, count, 2 + ProtectionDataSize);
  return count;
}

int32_t TdxRangeEditPermissionsStringTable::CalcExtraDataSize(const TdxBinaryReader& AReader) {
  const uint16_t size = AReader.ReadUInt16();
  // ReadExtraData consumes a fixed layout, so any other size would put the following entries out
  // of step.
  if (size != ProtectionDataSize) ThrowInvalidDocFile();
  return size;
}

void TdxRangeEditPermissionsStringTable::ReadExtraData(const TdxBinaryReader& AReader) {
  TdxDocProtectionInfo info;
  info.FUid = AReader.ReadUInt16();
  // Any code other than ReadOnlyCode becomes None, so an unknown type is accepted but its code
  // isn't kept.
  info.FProtectionType = AReader.ReadUInt16() == TdxDocProtectionInfo::ReadOnlyCode ? TdxDocRangeProtectionType::ReadOnly
                                                                                    : TdxDocRangeProtectionType::None;
  // Two 2-byte fields and these 4 skipped bytes make 8 per record, the same amount WriteExtraData
  // emits. Changing one side means changing the other.
  AReader.Skip(4);
  FProtectionInfos.push_back(info);
}

void TdxRangeEditPermissionsStringTable::WriteCount(const TdxBinaryWriter& AWriter) const {
  AWriter.WriteUInt32(static_cast<uint32_t>(WrittenCount()));
}

void TdxRangeEditPermissionsStringTable::WriteExtraData(const TdxBinaryWriter& AWriter, int32_t AIndex) const {
  const TdxDocProtectionInfo& info = FProtectionInfos[static_cast<size_t>(AIndex)];
  AWriter.WriteUInt16(info.FUid);
  AWriter.WriteUInt16(info.FProtectionType == TdxDocRangeProtectionType::ReadOnly ? TdxDocProtectionInfo::ReadOnlyCode
                                                                                   : TdxDocProtectionInfo::NoneCode);
  AWriter.WriteZeros(4);
}

void TdxUserProtectionStringTable::Read(const TdxBinaryReader& AReader, int32_t AOffset, int32_t ASize) {
  TdxDocStringTableBase::Read(AReader, AOffset, ASize);
  // Gives each user a role, 0 where none was read, so that the loop can index both lists together.
  FRoles.resize(FUsers.size(), 0);
  for (size_t i = 0; i < FUsers.size(); ++i) {
    if (FRoles[i] == EditorsRole) FEditors.push_back(FUsers[i]);
    if (FRoles[i] == OwnersRole) FOwners.push_back(FUsers[i]);
  }
}

int32_t TdxUserProtectionStringTable::CalcExtraDataSize(const TdxBinaryReader& AReader) {
  const uint16_t size = AReader.ReadUInt16();
  if (size != RoleSize) ThrowInvalidDocFile();
  // The size word has been read by now, so the rest of the region holds entries, each with at
  // least a 2-byte length and a role. FCount must be set before this runs.
  AReader.CheckCount(FEnd, FCount, 2 + RoleSize);
  return size;
}

// Returns the user's one-based index, adding the name only if no exact match exists. The first
// user gets 1 and the second 2; adding the first again returns 1. CreateInfos undoes this by
// subtracting 1. FRoles grows with FUsers so that the two stay parallel.
uint16_t TdxUserProtectionStringTable::AddUser(const std::u16string& AName) {
  const auto found = std::find(FUsers.begin(), FUsers.end(), AName);
  if (found != FUsers.end()) return static_cast<uint16_t>(found - FUsers.begin() + 1);
  FUsers.push_back(AName);
  FRoles.push_back(0);
  return static_cast<uint16_t>(FUsers.size());
}

void TdxUserProtectionStringTable::WriteString(const TdxBinaryWriter& AWriter, int32_t AIndex) const {
  const std::u16string& name = FUsers[static_cast<size_t>(AIndex)];
  // The length counts UTF-16 code units, not bytes, and no terminator follows the text.
  AWriter.WriteUInt16(static_cast<uint16_t>(name.size()));
  AWriter.WriteChars(name);
}

void TdxUserProtectionStringTable::WriteExtraData(const TdxBinaryWriter& AWriter, int32_t AIndex) const {
  AWriter.WriteUInt16(FRoles[static_cast<size_t>(AIndex)]);
}

// ---- iterator base ----

void TdxDocBookmarkIteratorBase::Finish(int32_t ALastCharacterPosition) {
  // Adds the closing position to both tables, giving n + 1 positions for n ranges. It must run
  // after FillTables, which replaces the whole list of ends and would discard a closing position
  // added earlier.
  FFirstTable.FCharacterPositions.push_back(ALastCharacterPosition);
  FLimTable.FCharacterPositions.push_back(ALastCharacterPosition);
}

// Registers the raw positions of both tables, closing ones included. The tables must be read
// first, or the converter would have nothing to convert.
void TdxDocBookmarkIteratorBase::InitConverter() {
  FConverter.BeginInit();
  FConverter.AppendPositions(FFirstTable.FCharacterPositions);
  FConverter.AppendPositions(FLimTable.FCharacterPositions);
  FConverter.EndInit();
}

// Converts both ends, first with the flag !AKeepRemoved, then retries a failed end with false. If
// both ends fail, the retry happens only when ARetryBoth is set; otherwise the range is given up.
bool TdxDocBookmarkIteratorBase::TryConvertRange(int32_t AStart, int32_t AEnd, bool AKeepRemoved, bool ARetryBoth,
                                                 int32_t& ALogStart, int32_t& ALogEnd) const {
  bool startFound = FConverter.TryConvert(AStart, !AKeepRemoved, ALogStart);
  bool endFound = FConverter.TryConvert(AEnd, !AKeepRemoved, ALogEnd);
  // Success on the first pass doesn't compare the ends, so an empty range such as 10 to 10 is
  // accepted here.
  if (startFound && endFound) return true;
  if (!startFound && !endFound && !ARetryBoth) return false;
  if (!startFound) startFound = FConverter.TryConvert(AStart, false, ALogStart);
  if (!endFound) endFound = FConverter.TryConvert(AEnd, false, ALogEnd);
  // After a retry the range must be non-empty: 10 to 12 passes, while 10 to 10 is refused.
  return startFound && endFound && ALogStart < ALogEnd;
}

void TdxDocBookmarkIteratorBase::WriteTables(int32_t& AFirstOffset, int32_t& AFirstSize, int32_t& ALimOffset,
                                             int32_t& ALimSize, const TdxBinaryWriter& AWriter) const {
  WriteRegion(AWriter, AFirstOffset, AFirstSize, [&] { FFirstTable.Write(AWriter); });
  WriteRegion(AWriter, ALimOffset, ALimSize, [&] { FLimTable.Write(AWriter); });
}

// ---- bookmarks ----

std::unique_ptr<TdxDocBookmarkIterator> TdxDocBookmarkIterator::Create(const TdxFileInformationBlock& AFib,
                                                                       bool AKeepBookmarksForRemovedRanges,
                                                                       const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocBookmarkIterator>();
  result->FKeepBookmarksForRemovedRanges = AKeepBookmarksForRemovedRanges;
  // Order matters: InitBookmarks pairs the entries of the tables that Read fills, and
  // InitConverter takes its positions from the same tables.
  result->Read(AFib, AReader);
  result->InitBookmarks();
  result->InitConverter();
  return result;
}

void TdxDocBookmarkIterator::Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader) {
  FBookmarkNames.Read(AReader, AFib.FBookmarkNamesTableOffset, AFib.FBookmarkNamesTableSize);
  FFirstTable.Read(AReader, AFib.FBookmarkStartInfoOffset, AFib.FBookmarkStartInfoSize);
  FLimTable.Read(AReader, AFib.FBookmarkEndInfoOffset, AFib.FBookmarkEndInfoSize);
}

void TdxDocBookmarkIterator::InitBookmarks() {
  const auto& names = FBookmarkNames.Data();
  // Names and descriptors belong together by index. If one list is longer, its surplus entries
  // have no partner and are ignored.
  const size_t count = std::min(names.size(), FFirstTable.FBookmarkFirstDescriptors.size());
  for (size_t i = 0; i < count; ++i) {
    const TdxDocBookmarkFirstDescriptor& descriptor = FFirstTable.FBookmarkFirstDescriptors[i];
    if (descriptor.FColumn) continue;
    const auto limit = static_cast<size_t>(descriptor.FBookmarkLimitDescriptorIndex);
    // The sign is tested on the original index, since the cast makes a negative value huge.
    // Comparing with names.size() also keeps the closing position from serving as an end: with 3
    // names and 4 positions, index 3 is refused.
    if (descriptor.FBookmarkLimitDescriptorIndex < 0 || limit >= names.size() ||
        limit >= FLimTable.FCharacterPositions.size())
      continue;
    FBookmarks.push_back({FFirstTable.FCharacterPositions[i], FLimTable.FCharacterPositions[limit], names[i]});
  }
}

void TdxDocBookmarkIterator::InsertBookmarks(IdxDocRangeSink& ASink) {
  // The predicate does the insertion itself: returning true removes a bookmark that has reached
  // the sink, returning false keeps it for a later call. std::erase_if tests each element once, so
  // one call can't create the same bookmark twice.
  std::erase_if(FBookmarks, [&](const TdxDocBookmark& ABookmark) {
    if (!FConverter.ContainsPosition(ABookmark.FOriginalStartPosition) ||
        !FConverter.ContainsPosition(ABookmark.FOriginalEndPosition))
      return false;
    int32_t start = 0;
    int32_t end = 0;
    if (!TryConvertRange(ABookmark.FOriginalStartPosition, ABookmark.FOriginalEndPosition,
                         FKeepBookmarksForRemovedRanges, false, start, end))
      return false;
    // The sink takes a length here, whereas ApplyRangeEditPermission takes an end position.
    ASink.CreateBookmark(start, end - start, ABookmark.FName);
    return true;
  });
}

void TdxDocBookmarkIterator::AddBookmarkStart(const std::u16string& AName, int32_t APosition) {
  // The first start for a name wins; a duplicate changes neither its position nor the order. The
  // end stays -1 until AddBookmarkEnd sets it.
  if (FBookmarkDescriptions.emplace(AName, std::pair{APosition, -1}).second) FDescriptionOrder.push_back(AName);
}

void TdxDocBookmarkIterator::AddBookmarkEnd(const std::u16string& AName, int32_t APosition) {
  const auto found = FBookmarkDescriptions.find(AName);
  // An end without a known start is ignored, and a repeated end replaces the earlier one.
  if (found != FBookmarkDescriptions.end()) found->second.second = APosition;
}

// Links each start to its end's index in the sorted list of ends. ARanges must already be in start
// order, because entries go into the first table as they come.
void TdxDocBookmarkIteratorBase::FillTables(const std::vector<std::pair<int32_t, int32_t>>& ARanges) {
  std::vector<int32_t> ends;
  for (const auto& range : ARanges) ends.push_back(range.second);
  std::sort(ends.begin(), ends.end());
  std::map<int32_t, int32_t> sameEndCount;
  for (const auto& [start, end] : ARanges) {
    const auto first = std::lower_bound(ends.begin(), ends.end(), end) - ends.begin();
    TdxDocBookmarkFirstDescriptor descriptor;
    // Ranges sharing an end get successive slots. For (0,10), (2,5), (4,10) the sorted ends are 5,
    // 10, 10: the first range gets 1 + 0 = 1, the second 0 and the third 1 + 1 = 2.
    descriptor.FBookmarkLimitDescriptorIndex = static_cast<int32_t>(first) + sameEndCount[end]++;
    FFirstTable.AddEntry(start, descriptor);
  }
  FLimTable.FCharacterPositions = std::move(ends);
}

void TdxDocBookmarkIterator::Finish(int32_t ALastCharacterPosition) {
  FBookmarks.clear();
  for (const std::u16string& name : FDescriptionOrder) {
    const auto& [start, end] = FBookmarkDescriptions.at(name);
    // A bookmark whose end was never reported still has -1 and is left out of the file.
    if (end >= 0) FBookmarks.push_back({start, end, name});
  }
  // Sorting must come before the names and ranges are split, so that name i keeps belonging to
  // start i. Being stable, it leaves bookmarks with equal starts in the order they were added.
  std::stable_sort(FBookmarks.begin(), FBookmarks.end(), [](const TdxDocBookmark& ALeft, const TdxDocBookmark& ARight) {
    return ALeft.FOriginalStartPosition < ARight.FOriginalStartPosition;
  });
  std::vector<std::u16string> names;
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const TdxDocBookmark& bookmark : FBookmarks) {
    names.push_back(bookmark.FName);
    ranges.emplace_back(bookmark.FOriginalStartPosition, bookmark.FOriginalEndPosition);
  }
  FBookmarkNames.SetData(std::move(names));
  FillTables(ranges);
  TdxDocBookmarkIteratorBase::Finish(ALastCharacterPosition);
}

// Needs the tables built by Finish. It also fills in offsets and sizes in AFib, so a FIB stored
// before this call would lack them.
void TdxDocBookmarkIterator::Write(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  WriteRegion(AWriter, AFib.FBookmarkNamesTableOffset, AFib.FBookmarkNamesTableSize,
              [&] { FBookmarkNames.Write(AWriter); });
  WriteTables(AFib.FBookmarkStartInfoOffset, AFib.FBookmarkStartInfoSize, AFib.FBookmarkEndInfoOffset,
              AFib.FBookmarkEndInfoSize, AWriter);
}

// ---- range edit permissions ----

std::unique_ptr<TdxDocRangeEditPermissionIterator> TdxDocRangeEditPermissionIterator::Create(
    const TdxFileInformationBlock& AFib, bool AKeepPermissionsForRemovedRanges, const TdxBinaryReader& AReader) {
  auto result = std::make_unique<TdxDocRangeEditPermissionIterator>();
  result->FKeepPermissionsForRemovedRanges = AKeepPermissionsForRemovedRanges;
  result->Read(AFib, AReader);
  // Needs all four tables from Read, including the users, because the user lists decide how many
  // permissions a record produces.
  result->InitRangeEditPermissions();
  result->InitConverter();
  return result;
}

void TdxDocRangeEditPermissionIterator::Read(const TdxFileInformationBlock& AFib, const TdxBinaryReader& AReader) {
  FProtectionInfos.Read(AReader, AFib.FRangeEditPermissionsInformationOffset, AFib.FRangeEditPermissionsInformationSize);
  FFirstTable.Read(AReader, AFib.FRangeEditPermissionsStartInfoOffset, AFib.FRangeEditPermissionsStartInfoSize);
  FLimTable.Read(AReader, AFib.FRangeEditPermissionsEndInfoOffset, AFib.FRangeEditPermissionsEndInfoSize);
  FUsers.Read(AReader, AFib.FRangeEditPermissionsUsernamesOffset, AFib.FRangeEditPermissionsUsernamesSize);
}

// Turns a stored id into one entry per user concerned. The role codes are tested first and expand
// to all users with that role, so a role nobody holds yields no entries. Other ids are one-based
// user indexes: with three users, 2 selects FUsers[1].
std::vector<TdxDocImportRangePermissionInfo> TdxDocRangeEditPermissionIterator::CreateInfos(uint16_t AUid) const {
  std::vector<TdxDocImportRangePermissionInfo> result;
  const auto add = [&](const std::u16string& AUserName, std::u16string_view AGroup) {
    TdxDocImportRangePermissionInfo info;
    info.FUserName = AUserName;
    info.FGroup = AGroup;
    result.push_back(std::move(info));
  };
  if (AUid == TdxUserProtectionStringTable::EditorsRole || AUid == TdxUserProtectionStringTable::OwnersRole) {
    for (const auto& user : AUid == TdxUserProtectionStringTable::EditorsRole ? FUsers.FEditors : FUsers.FOwners)
      add(user, {});
  } else if (AUid >= 1 && AUid <= FUsers.FUsers.size()) {
    add(FUsers.FUsers[AUid - 1u], {});
  } else {
    // Ids that are neither a role nor a valid user index, such as 0 when it isn't a role code,
    // fall back to the group for everyone.
    add({}, TdxDocImportRangePermissionInfo::EveryoneGroup);
  }
  return result;
}

void TdxDocRangeEditPermissionIterator::InitRangeEditPermissions() {
  const auto& infos = FProtectionInfos.FProtectionInfos;
  // The shortest of the three lists sets the count, so both i and an accepted limit are valid
  // indexes into the protection infos and the ends.
  const size_t count = std::min({infos.size(), FFirstTable.FBookmarkFirstDescriptors.size(),
                                 FLimTable.FCharacterPositions.size()});
  for (size_t i = 0; i < count; ++i) {
    const TdxDocBookmarkFirstDescriptor& descriptor = FFirstTable.FBookmarkFirstDescriptors[i];
    const auto limit = static_cast<size_t>(descriptor.FBookmarkLimitDescriptorIndex);
    if (descriptor.FColumn || descriptor.FBookmarkLimitDescriptorIndex < 0 || limit >= count) continue;
    // One record can become several permissions: a role held by two users gives two entries with
    // the same range and protection type.
    for (TdxDocImportRangePermissionInfo& info : CreateInfos(infos[i].FUid)) {
      info.FOriginalStartPosition = FFirstTable.FCharacterPositions[i];
      info.FOriginalEndPosition = FLimTable.FCharacterPositions[limit];
      info.FProtectionType = infos[i].FProtectionType;
      FPermissions.push_back(std::move(info));
    }
  }
}

void TdxDocRangeEditPermissionIterator::InsertRangeEditPermissions(IdxDocRangeSink& ASink) {
  // Works like InsertBookmarks: applied permissions leave the list, and invalid or unconverted
  // ones stay in it.
  std::erase_if(FPermissions, [&](const TdxDocImportRangePermissionInfo& AInfo) {
    if (!AInfo.IsValid() || !FConverter.ContainsPosition(AInfo.FOriginalStartPosition) ||
        !FConverter.ContainsPosition(AInfo.FOriginalEndPosition))
      return false;
    int32_t start = 0;
    int32_t end = 0;
    // Passes true for ARetryBoth, so a range is retried even when both its ends failed at first;
    // bookmarks don't get this. The extra test of start against end is needed because a first-pass
    // success doesn't check the order.
    if (!TryConvertRange(AInfo.FOriginalStartPosition, AInfo.FOriginalEndPosition, FKeepPermissionsForRemovedRanges,
                         true, start, end) ||
        start >= end)
      return false;
    ASink.ApplyRangeEditPermission(start, end, AInfo);
    return true;
  });
}

void TdxDocRangeEditPermissionIterator::AddPermissionStart(const TdxDocExportRangePermission& APermission,
                                                           int32_t APosition) {
  // The start is kept under the permission's identity so that AddPermissionEnd can find it. A
  // second start with the same identity is ignored.
  FPermissionStartPositions.emplace(APermission.FIdentity, APosition);
}

void TdxDocRangeEditPermissionIterator::AddPermissionEnd(const TdxDocExportRangePermission& APermission,
                                                         int32_t APosition) {
  const auto found = FPermissionStartPositions.find(APermission.FIdentity);
  // Without a recorded start there is no range to export, so nothing is added and the user isn't
  // registered either.
  if (found == FPermissionStartPositions.end()) return;
  constexpr uint16_t NoUser = 0xFFFF;
  // NoUser marks a permission without a user name. Otherwise AddUser returns the one-based index,
  // and permissions for the same user share one entry in the table.
  const uint16_t uid = APermission.FUserName.empty() ? NoUser : FUsers.AddUser(APermission.FUserName);
  FExportedRanges.push_back({found->second, APosition, uid});
}

// Both position tables must ascend: the starts in start order with the protection
// infos beside them, each pointing at its end among the sorted ends.
void TdxDocRangeEditPermissionIterator::Finish(int32_t ALastCharacterPosition) {
  std::stable_sort(FExportedRanges.begin(), FExportedRanges.end(),
                   [](const TExportedRange& ALeft, const TExportedRange& ARight) { return ALeft.Start < ARight.Start; });
  std::vector<std::pair<int32_t, int32_t>> ranges;
  for (const TExportedRange& range : FExportedRanges) {
    // Pushed in the same loop as the range, so that info i belongs to start i, the pairing
    // InitRangeEditPermissions relies on. Exported ranges carry the type None.
    FProtectionInfos.FProtectionInfos.push_back({range.Uid, TdxDocRangeProtectionType::None});
    ranges.emplace_back(range.Start, range.End);
  }
  // FillTables must come before the base Finish, which appends the closing position to the list of
  // ends made here.
  FillTables(ranges);
  TdxDocBookmarkIteratorBase::Finish(ALastCharacterPosition);
}

// Each table's place is recorded in AFib, so the tables needn't be adjacent. The users go last but
// must be complete beforehand, since the protection infos refer to them by index.
void TdxDocRangeEditPermissionIterator::Write(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const {
  WriteRegion(AWriter, AFib.FRangeEditPermissionsInformationOffset, AFib.FRangeEditPermissionsInformationSize,
              [&] { FProtectionInfos.Write(AWriter); });
  WriteTables(AFib.FRangeEditPermissionsStartInfoOffset, AFib.FRangeEditPermissionsStartInfoSize,
              AFib.FRangeEditPermissionsEndInfoOffset, AFib.FRangeEditPermissionsEndInfoSize, AWriter);
  WriteRegion(AWriter, AFib.FRangeEditPermissionsUsernamesOffset, AFib.FRangeEditPermissionsUsernamesSize,
              [&] { FUsers.Write(AWriter); });
}

// ---- TdxDocPieceTableRangeSink ----

void TdxDocPieceTableRangeSink::CreateBookmark(int32_t AStart, int32_t ALength, const std::u16string& AName) {
  FPieceTable.CreateBookmarkCore(AStart, ALength, AName, false);
}

void TdxDocPieceTableRangeSink::ApplyRangeEditPermission(int32_t AStart, int32_t AEnd,
                                                         const TdxDocImportRangePermissionInfo& AInfo) {
  // Only the user name and group are handed over. The protection type and the original file
  // positions in AInfo aren't passed on; the range comes from the converted AStart and AEnd.
  TdxRangePermissionInfo info;
  info.SetUserName(AInfo.FUserName);
  info.SetGroup(AInfo.FGroup);
  FPieceTable.ApplyDocumentPermission(AStart, AEnd, info);
}
