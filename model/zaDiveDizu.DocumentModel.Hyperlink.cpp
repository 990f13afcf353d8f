/*
 * Keeps link records for the fields of a story, brings addresses to normal forms, and writes
 * records out as field instructions. The collection owns the records in an append-only list and
 * maps field indexes to positions in it; the undo items hand their record over at the first
 * execution and from then on remap it by pointer. One table of patterns drives both the address
 * tests and the normalisation. The calculator copies the addresses and anchors of a story once,
 * then answers by run index through a cursor that its two getters share.
 */
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.RegularExpression.h"

#include <algorithm>
#include <iterator>
#include <optional>

// ---- record ----

const TdxHyperlinkInfo& TdxHyperlinkInfo::Empty() {
  // Built at the first call and kept until the program ends, so the reference may be stored.
  static const TdxHyperlinkInfo FEmpty;
  return FEmpty;
}

// Copies member by member: a field added to the record has to be added here too, or copies lose
// it.
void TdxHyperlinkInfo::CopyFrom(const TdxHyperlinkInfo& ASource) {
  FAnchor = ASource.FAnchor;
  FNavigateUri = ASource.FNavigateUri;
  FTarget = ASource.FTarget;
  FToolTip = ASource.FToolTip;
  FVisited = ASource.FVisited;
}

TdxString TdxHyperlinkInfo::CreateUrl() const {
  // An anchor without an address gives an empty result, so callers that care about links inside
  // the document must read Anchor() as well. "a.htm" with "top" gives "a.htm#top".
  if (FNavigateUri.empty() || FAnchor.empty()) return FNavigateUri;
  return Format(u"%s#%s", {FNavigateUri, FAnchor});
}

TdxString TdxHyperlinkInfo::GetActualToolTip() const {
  if (!FToolTip.empty()) return FToolTip;
  if (FNavigateUri.empty() && FAnchor.starts_with(u'_')) return GetResString(sdxCurrentDocumentHyperlinkTooltip);
  // The "#" is always put in and then trimmed from both ends, which covers a missing half: address
  // "a.htm" alone gives "a.htm#" and then "a.htm", anchor "top" alone gives "#top" and then "top".
  // With both empty nothing but "#" is left and the answer is empty.
  const TdxString text = Format(u"%s#%s", {FNavigateUri, FAnchor});
  const size_t first = text.find_first_not_of(u'#');
  if (first == TdxString::npos) return {};
  return text.substr(first, text.find_last_not_of(u'#') + 1 - first);
}

// ---- collection ----

int32_t TdxHyperlinkInfoCollection::PositionOf(const TdxHyperlinkInfo* AInfo) const {
  // Compares pointers, not contents: two records with equal values are different ones. The walk
  // also passes records that no field maps to any more.
  for (size_t i = 0; i < FHyperlinkInfos.size(); ++i)
    if (FHyperlinkInfos[i].get() == AInfo) return static_cast<int32_t>(i);
  return -1;
}

int32_t TdxHyperlinkInfoCollection::Hold(std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  // Appending keeps the positions stored in the index map valid, and a record keeps its address
  // when the vector grows, which the raw pointers in the undo items rely on.
  FHyperlinkInfos.push_back(std::move(AInfo));
  return GetCount() - 1;
}

TdxHyperlinkInfo* TdxHyperlinkInfoCollection::Add(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  // Checked before the record is held, so a refused one leaves both containers as they were and is
  // destroyed with the parameter.
  if (IsHyperlink(AFieldIndex)) throw EPlatformArgument(u"Duplicates not allowed");
  return SetItem(AFieldIndex, std::move(AInfo));
}

TdxHyperlinkInfo* TdxHyperlinkInfoCollection::SetItem(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  const int32_t position = Hold(std::move(AInfo));
  // A record mapped here before loses its key but keeps its place in the list, so a replacement
  // can be undone by pointer.
  FHyperlinkIndexes[AFieldIndex] = position;
  return FHyperlinkInfos[position].get();
}

void TdxHyperlinkInfoCollection::Add(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo) {
  if (IsHyperlink(AFieldIndex)) throw EPlatformArgument(u"Duplicates not allowed");
  SetItem(AFieldIndex, AInfo);
}

void TdxHyperlinkInfoCollection::SetItem(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo) {
  const int32_t position = PositionOf(AInfo);
  // A pointer that is not in the list raises before the map is written, so the old mapping
  // survives the failure.
  if (position < 0) TzaDiveDizuExceptions::ThrowInternalException();
  FHyperlinkIndexes[AFieldIndex] = position;
}

TdxHyperlinkInfo* TdxHyperlinkInfoCollection::GetItem(int32_t AFieldIndex) const {
  TdxHyperlinkInfo* result = nullptr;
  if (!TryGetHyperlinkInfo(AFieldIndex, result)) TzaDiveDizuExceptions::ThrowArgumentException(u"fieldIndex", AFieldIndex);
  return result;
}

bool TdxHyperlinkInfoCollection::TryGetHyperlinkInfo(int32_t AFieldIndex, TdxHyperlinkInfo*& AInfo) const {
  const auto found = FHyperlinkIndexes.find(AFieldIndex);
  // On a miss AInfo keeps what the caller had in it; callers set it to nullptr first when they go
  // on to test it.
  if (found == FHyperlinkIndexes.end()) return false;
  AInfo = FHyperlinkInfos[found->second].get();
  return true;
}

// Destroys the records themselves, unlike Remove. An undo item that still points to one can no
// longer map it again afterwards.
void TdxHyperlinkInfoCollection::Clear() {
  FHyperlinkIndexes.clear();
  FHyperlinkInfos.clear();
}

void TdxHyperlinkInfoCollection::RecalcKeys(int32_t AFrom, int32_t ADeltaIndex) {
  // A second map is filled because shifting in place could hit a key not yet moved: with keys 3
  // and 4 and a delta of 1, the 3 would overwrite the 4. If a negative delta makes two keys meet,
  // the entry with the higher old index wins, as it is written later. Positions do not change.
  std::map<int32_t, int32_t> keys;
  for (const auto& [fieldIndex, position] : FHyperlinkIndexes)
    keys[fieldIndex >= AFrom ? fieldIndex + ADeltaIndex : fieldIndex] = position;
  FHyperlinkIndexes = std::move(keys);
}

std::vector<int32_t> TdxHyperlinkInfoCollection::FieldIndexes() const {
  std::vector<int32_t> result;
  for (const auto& entry : FHyperlinkIndexes) result.push_back(entry.first);
  return result;
}

// ---- addresses ----

namespace {

// Works from left to right and does not look again at text it has put in, so replacing one
// backslash by two comes to an end. AFrom must not be empty: the search would then stop advancing.
TdxString ReplaceAll(const TdxString& AText, const TdxString& AFrom, const TdxString& ATo) {
  TdxString result;
  size_t start = 0;
  for (size_t found; (found = AText.find(AFrom, start)) != TdxString::npos; start = found + AFrom.size())
    result += AText.substr(start, found - start) + ATo;
  return result + AText.substr(start);
}

bool IsSeparator(char16_t AChar) { return AChar == u'\\' || AChar == u'/'; }

// The parts between runs of slashes and backslashes; none is empty.
std::vector<TdxString> SplitPath(const TdxString& APath) {
  std::vector<TdxString> result;
  // "C:\/a//b\" gives "C:", "a", "b". A trailing separator leaves start at the end of the text and
  // adds no part.
  for (size_t i = 0; i < APath.size();) {
    for (; i < APath.size() && IsSeparator(APath[i]); ++i) {}
    const size_t start = i;
    for (; i < APath.size() && !IsSeparator(APath[i]); ++i) {}
    if (i > start) result.push_back(APath.substr(start, i - start));
  }
  return result;
}

TdxString JoinPath(const std::vector<TdxString>& AParts) {
  TdxString result;
  // The test for an empty result relies on SplitPath giving no empty parts. Leading separators are
  // lost on the way, so the network forms put their two backslashes back themselves.
  for (const TdxString& part : AParts) result += (result.empty() ? u"" : u"\\") + part;
  return result;
}

// Every run of backslashes becomes one slash.
TdxString BackslashesToSlashes(const TdxString& AText) {
  TdxString result;
  for (size_t i = 0; i < AText.size(); ++i) {
    if (AText[i] != u'\\') {
      result += AText[i];
      continue;
    }
    result += u'/';
    while (i + 1 < AText.size() && AText[i + 1] == u'\\') ++i;
  }
  return result;
}

TdxString NormalizeLocalPath(const TdxString& APath) {
  const std::vector<TdxString> parts = SplitPath(APath);
  // A single part gets a closing backslash, because a drive root needs one: "C:/" becomes "C:\",
  // while "C:/a//b/" becomes "C:\a\b".
  return parts.size() == 1 ? parts[0] + u"\\" : JoinPath(parts);
}

using TdxMatch = TdxRegularExpression::TMatch;

TdxString EnsureFileUriIsValid(const TdxMatch& AMatch, const TdxString&) {
  const TdxString path = JoinPath(SplitPath(AMatch.Group(u"path")));
  return AMatch.Group(u"root").empty() ? u"\\\\" + path : path;
}

TdxString EnsureUrlIsValid(const TdxMatch& AMatch, const TdxString&) {
  const TdxString prefix = AMatch.Group(u"prefix");
  return Format(u"%s://%s", {prefix.empty() ? TdxString(u"http") : prefix, BackslashesToSlashes(AMatch.Group(u"url"))});
}

TdxString EnsureLocalPathIsValid(const TdxMatch&, const TdxString& AUri) { return NormalizeLocalPath(AUri); }

TdxString EnsureRemotePathIsValid(const TdxMatch& AMatch, const TdxString&) {
  return u"\\\\" + JoinPath(SplitPath(AMatch.Group(u"path")));
}

TdxString EnsureMailAddressIsValid(const TdxMatch& AMatch, const TdxString&) {
  return Format(u"mailto:%s", {AMatch.Group(u"email")});
}

// Drops "." parts but keeps "..", since there is no base here to resolve it against: "./a/../b"
// becomes "a\..\b".
TdxString EnsureRelativePathIsValid(const TdxMatch&, const TdxString& AUri) {
  std::vector<TdxString> parts = SplitPath(AUri);
  std::erase(parts, u".");
  return JoinPath(parts);
}

// The values index UriKinds and the compiled patterns, so a new kind has to go to the same place
// in the enumeration and in the table.
enum class TdxUriKind : uint8_t { FileUri, Url, LocalPath, RemotePath, MailAddress, RelativePath };

// Ensure gets the match for its named groups and the whole text for the kinds whose pattern has no
// groups.
struct TdxUriKindInfo {
  const char16_t* Pattern;
  TdxString (*Ensure)(const TdxMatch&, const TdxString&);
};

// In the order EnsureUriIsValid tries them.
constexpr TdxUriKindInfo UriKinds[] = {
    {uR"(^file:[\\/]*(?<path>(?<root>[A-Za-z]:[\\/]+)?[^:\*\?<>\|]+)$)", &EnsureFileUriIsValid},
    {uR"(^((?<prefix>http|https|ftp|news)\:[\\/]*)(?<url>[a-zA-Z0-9\-\.]+(\.[a-zA-Z]{2,3})?(\:\d{1,5})?([\\/]\S*)?)$)",
     &EnsureUrlIsValid},
    {uR"(^[A-Za-z]:[\\/]+[^:\*\?<>\|]*$)", &EnsureLocalPathIsValid},
    {uR"(^\\{2,}(?<path>[^:\*\?<>\|]+)$)", &EnsureRemotePathIsValid},
    {uR"(^mailto:(?<email>\S+)$)", &EnsureMailAddressIsValid},
    {uR"(^(?:\.{1,2}[\\/])*[^:\*\?<>\|\.\\/][^:\*\?<>\|]*$)", &EnsureRelativePathIsValid},
};

const TdxRegularExpression& PatternOf(TdxUriKind AKind) {
  // The patterns are compiled together at the first call and reused, as each address test comes
  // through here.
  static const auto patterns = [] {
    std::vector<TdxRegularExpression> result;
    for (const TdxUriKindInfo& kind : UriKinds) result.emplace_back(kind.Pattern, TdxRegularExpression::NotEmpty);
    return result;
  }();
  return patterns[static_cast<size_t>(AKind)];
}

std::optional<TdxMatch> MatchOf(TdxUriKind AKind, const TdxString& AUri) { return PatternOf(AKind).Match(AUri); }

bool IsBlank(const TdxString& AText) {
  // An empty text counts as blank, and so do control characters; a no-break space does not.
  return std::ranges::all_of(AText, [](char16_t AChar) { return AChar <= u' '; });
}

}  // namespace

TdxString TdxHyperlinkUriHelper::EnsureUriIsValid(const TdxString& AUri) {
  // An address without a prefix is no web address here: "host/a" matches as a relative path and
  // comes back as "host\a".
  for (size_t i = 0; i < std::size(UriKinds); ++i)
    if (const auto match = MatchOf(static_cast<TdxUriKind>(i), AUri)) return UriKinds[i].Ensure(*match, AUri);
  return AUri;
}

TdxString TdxHyperlinkUriHelper::ConvertToUrl(const TdxString& AUri) {
  if (IsLocalPath(AUri)) return BackslashesToSlashes(Format(u"file:///%s", {AUri}));
  if (const auto match = MatchOf(TdxUriKind::RemotePath, AUri))
    return BackslashesToSlashes(Format(u"file://%s", {match->Group(u"path")}));
  return AUri;
}

// A ".." takes the part before it along; the walk goes on with what followed them.
TdxString TdxHyperlinkUriHelper::ConvertRelativePathToAbsolute(const TdxString& ARelativePath,
                                                               const TdxString& ABasePath) {
  if (IsBlank(ABasePath)) return ARelativePath;
  std::vector<TdxString> parts = SplitPath(ABasePath);
  // The last part is taken for the file name, even after a trailing separator: the base "C:\docs\"
  // loses "docs".
  if (!parts.empty()) parts.pop_back();
  std::ranges::copy(SplitPath(ARelativePath), std::back_inserter(parts));
  // Base "C:\d\e\a.doc" with "..\x.doc" gives the parts C:, d, e, .., x.doc. At index 3 the parts
  // 2 and 3 go, the walk resumes at 2, and the result is "C:\d\x.doc".
  for (size_t i = 0; i < parts.size();) {
    if (parts[i] == u".") {
      parts.erase(parts.begin() + i);
    } else if (parts[i] == u"..") {
      // At index 0 there is no part before the "..", so it goes alone; i - 1 would wrap around
      // there.
      const size_t first = i > 0 ? i - 1 : i;
      parts.erase(parts.begin() + first, parts.begin() + i + 1);
      i = first;
    } else {
      ++i;
    }
  }
  return NormalizeLocalPath(JoinPath(parts));
}

// These tests share their patterns with EnsureUriIsValid, so both agree on the kind of a text. The
// patterns are anchored at both ends: an address inside a longer text does not count.
bool TdxHyperlinkUriHelper::IsFileUri(const TdxString& AUri) { return MatchOf(TdxUriKind::FileUri, AUri).has_value(); }
bool TdxHyperlinkUriHelper::IsUrl(const TdxString& AUri) { return MatchOf(TdxUriKind::Url, AUri).has_value(); }
bool TdxHyperlinkUriHelper::IsMailAddress(const TdxString& AUri) {
  return MatchOf(TdxUriKind::MailAddress, AUri).has_value();
}
bool TdxHyperlinkUriHelper::IsLocalPath(const TdxString& AUri) {
  return MatchOf(TdxUriKind::LocalPath, AUri).has_value();
}
bool TdxHyperlinkUriHelper::IsRemotePath(const TdxString& AUri) {
  return MatchOf(TdxUriKind::RemotePath, AUri).has_value();
}
bool TdxHyperlinkUriHelper::IsRelativePath(const TdxString& AUri) {
  return MatchOf(TdxUriKind::RelativePath, AUri).has_value();
}

TdxString TdxHyperlinkUriHelper::ConvertToHyperlinkUri(const TdxString& AUri) { return ReplaceAll(AUri, u"\\", u"\\\\"); }

TdxString TdxHyperlinkUriHelper::ConvertFromHyperlinkUri(const TdxString& AUri) {
  // Pairs are taken from the left, so the four backslashes that "\\srv" gets in a field code
  // become two again. A single backslash stays.
  return ReplaceAll(AUri, u"\\\\", u"\\");
}

TdxString TdxHyperlinkUriHelper::EscapeHyperlinkFieldParameterString(const TdxString& AValue) {
  return EscapeFieldCodeQuotedText(AValue);
}

// ---- instruction ----

namespace {

// Every quoted value, whatever it holds, reads back whole.
TdxString Quoted(const TdxString& AValue) {
  return Format(u"\"%s\"", {TdxHyperlinkUriHelper::EscapeHyperlinkFieldParameterString(AValue)});
}

}  // namespace

const std::vector<TdxHyperlinkInstructionBuilder::TdxSwitchAttribute>& TdxHyperlinkInstructionBuilder::GetAttributes()
    const {
  // The order here is the order of the switches in the instruction. One table serves all builders,
  // so each entry reads the record it is handed.
  static const std::vector<TdxSwitchAttribute> FAttributes{
      {u'l', [](const TdxHyperlinkInfo& AInfo) { return AInfo.Anchor(); }},
      {u'o', [](const TdxHyperlinkInfo& AInfo) { return AInfo.ToolTip(); }},
      {u't', [](const TdxHyperlinkInfo& AInfo) { return AInfo.Target(); }},
  };
  return FAttributes;
}

TdxString TdxHyperlinkInstructionBuilder::GetIndividualSwitches() const {
  TdxString result;
  for (const TdxSwitchAttribute& attribute : GetAttributes()) {
    const TdxString value = attribute.Value(FHyperlinkInfo);
    // An empty value leaves its switch out. Anchor "top" and target "_blank" give \l "top" \t
    // "_blank".
    if (value.empty()) continue;
    if (!result.empty()) result += u' ';
    result += Format(u"\\%s %s", {TdxString(1, attribute.Switch), Quoted(value)});
  }
  return result;
}

TdxString TdxHyperlinkInstructionBuilder::GetArgument() const {
  return TdxHyperlinkUriHelper::ConvertToHyperlinkUri(FHyperlinkInfo.NavigateUri());
}

TdxString TdxHyperlinkInstructionBuilder::GetFieldInstruction() const {
  // An empty record gives the bare field type. The visited flag has no switch, so it does not
  // reach the instruction.
  TdxString result = GetFieldType();
  const TdxString argument = GetArgument();
  // The address is escaped twice: GetArgument doubles its backslashes, then Quoted protects the
  // value for the field-code scanner. A reader has to call ConvertFromHyperlinkUri on what the
  // scanner returns.
  if (!argument.empty()) result += u" " + Quoted(argument);
  const TdxString switches = GetIndividualSwitches();
  if (!switches.empty()) result += u" " + switches;
  return result;
}

// ---- run-ordered lookup ----

TdxHyperlinkCalculator::TdxHyperlinkCalculator(const TdxSimplePieceTable& APieceTable) {
  APieceTable.Fields().ForEach([&](const TdxField& AField) {
    TdxHyperlinkInfo* info = nullptr;
    if (!APieceTable.HyperlinkInfos().TryGetHyperlinkInfo(AField.Index(), info)) return;
    // Such a record leads nowhere, so its runs count as lying outside a hyperlink. One with just
    // an anchor is kept, with an empty Url.
    if (info->NavigateUri().empty() && info->Anchor().empty()) return;
    // Find needs the entries by ascending first run, which rests on the order in which ForEach
    // visits the fields.
    FUrls.push_back({AField.GetFirstRunIndex(), AField.GetLastRunIndex(), info->CreateUrl(), info->Anchor()});
  });
}

// The cursor only moves forward; a run before the current entry starts it over.
const TdxHyperlinkCalculator::TdxUrlEntry* TdxHyperlinkCalculator::Find(int32_t ARunIndex) {
  if (FUrls.empty()) return nullptr;
  // With entries for runs 2 to 4 and 8 to 9, run 3 sets the cursor to 0, run 6 leaves it there and
  // finds nothing because 4 is less than 6, and run 8 moves it to 1. Going back to run 3 resets it
  // to -1 and the scan starts again.
  if (FCurrent >= 0 && FUrls[FCurrent].FirstRunIndex > ARunIndex) FCurrent = -1;
  while (FCurrent + 1 < static_cast<int32_t>(FUrls.size()) && FUrls[FCurrent + 1].FirstRunIndex <= ARunIndex)
    ++FCurrent;
  if (FCurrent < 0 || FUrls[FCurrent].LastRunIndex < ARunIndex) return nullptr;
  return &FUrls[FCurrent];
}

TdxString TdxHyperlinkCalculator::GetUrl(int32_t ARunIndex) {
  const TdxUrlEntry* entry = Find(ARunIndex);
  return entry ? TdxHyperlinkUriHelper::ConvertToUrl(entry->Url) : TdxString();
}

TdxString TdxHyperlinkCalculator::GetAnchor(int32_t ARunIndex) {
  const TdxUrlEntry* entry = Find(ARunIndex);
  return entry ? entry->Anchor : TdxString();
}

// ---- undo items ----

TdxInsertHyperlinkInfoHistoryItem::TdxInsertHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                     int32_t AFieldIndex,
                                                                     std::unique_ptr<TdxHyperlinkInfo> AInfo)
    : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex), FHyperlinkInfo(AInfo.get()),
      FOwnedInfo(std::move(AInfo)) {}

void TdxInsertHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  // The first execution gives the record away and empties FOwnedInfo. A later redo maps the same
  // record again through FHyperlinkInfo, which stays valid because undo removes just the mapping.
  if (FOwnedInfo)
    infos.Add(FFieldIndex, std::move(FOwnedInfo));
  else
    infos.Add(FFieldIndex, FHyperlinkInfo);
  // Raised after the mapping is in place, so a listener can already look the record up.
  GetPieceTable()->Owner().RaiseHyperlinkInfoInserted(GetPieceTable(), FFieldIndex);
}

void TdxInsertHyperlinkInfoHistoryItem::UndoCore() {
  // The index is the one from the time of execution. Steps made since may have shifted keys
  // through RecalcKeys, so they must be undone first.
  GetPieceTable()->HyperlinkInfos().Remove(FFieldIndex);
  GetPieceTable()->Owner().RaiseHyperlinkInfoDeleted(GetPieceTable(), FFieldIndex);
}

void TdxDeleteHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  // Raises when the field has no record, before anything is removed. The pointer is fetched anew
  // at each redo.
  FDeletedHyperlinkInfo = infos.GetItem(FFieldIndex);
  infos.Remove(FFieldIndex);
  GetPieceTable()->Owner().RaiseHyperlinkInfoDeleted(GetPieceTable(), FFieldIndex);
}

void TdxDeleteHyperlinkInfoHistoryItem::UndoCore() {
  // The collection still holds the record, so it can be mapped by pointer without a copy.
  GetPieceTable()->HyperlinkInfos().SetItem(FFieldIndex, FDeletedHyperlinkInfo);
  GetPieceTable()->Owner().RaiseHyperlinkInfoInserted(GetPieceTable(), FFieldIndex);
}

// FNewInfo is declared before FOwnedNewInfo and is therefore initialised first, while ANewInfo
// still has the pointer. Swapping the two declarations would leave FNewInfo null.
TdxReplaceHyperlinkInfoHistoryItem::TdxReplaceHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                       int32_t AFieldIndex,
                                                                       std::unique_ptr<TdxHyperlinkInfo> ANewInfo)
    : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex), FNewInfo(ANewInfo.get()),
      FOwnedNewInfo(std::move(ANewInfo)) {}

void TdxReplaceHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  // TryGetHyperlinkInfo leaves its argument alone on a miss, so without this reset a pointer from
  // an earlier redo would pass for the old record.
  FOldInfo = nullptr;
  infos.TryGetHyperlinkInfo(FFieldIndex, FOldInfo);
  // SetItem rather than Add, since the field may well be mapped already. Unlike insertion and
  // deletion, a replacement raises no event from here.
  if (FOwnedNewInfo)
    infos.SetItem(FFieldIndex, std::move(FOwnedNewInfo));
  else
    infos.SetItem(FFieldIndex, FNewInfo);
}

// A field that had no information before goes back to having none.
void TdxReplaceHyperlinkInfoHistoryItem::UndoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  // The old record lost just its key to the replacement, so SetItem still finds it among the held
  // ones.
  if (FOldInfo)
    infos.SetItem(FFieldIndex, FOldInfo);
  else
    infos.Remove(FFieldIndex);
}
