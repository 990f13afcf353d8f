#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "platform/Platform.Format.h"

// ---- record ----

const TdxHyperlinkInfo& TdxHyperlinkInfo::Empty() {
  static const TdxHyperlinkInfo FEmpty;
  return FEmpty;
}

void TdxHyperlinkInfo::CopyFrom(const TdxHyperlinkInfo& ASource) {
  FAnchor = ASource.FAnchor;
  FNavigateUri = ASource.FNavigateUri;
  FTarget = ASource.FTarget;
  FToolTip = ASource.FToolTip;
  FVisited = ASource.FVisited;
}

// ---- collection ----

int32_t TdxHyperlinkInfoCollection::PositionOf(const TdxHyperlinkInfo* AInfo) const {
  for (size_t i = 0; i < FHyperlinkInfos.size(); ++i)
    if (FHyperlinkInfos[i].get() == AInfo) return static_cast<int32_t>(i);
  return -1;
}

int32_t TdxHyperlinkInfoCollection::Hold(std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  FHyperlinkInfos.push_back(std::move(AInfo));
  return GetCount() - 1;
}

TdxHyperlinkInfo* TdxHyperlinkInfoCollection::Add(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  if (IsHyperlink(AFieldIndex)) throw EPlatformArgument(u"Duplicates not allowed");
  return SetItem(AFieldIndex, std::move(AInfo));
}

TdxHyperlinkInfo* TdxHyperlinkInfoCollection::SetItem(int32_t AFieldIndex, std::unique_ptr<TdxHyperlinkInfo> AInfo) {
  const int32_t position = Hold(std::move(AInfo));
  FHyperlinkIndexes[AFieldIndex] = position;
  return FHyperlinkInfos[position].get();
}

void TdxHyperlinkInfoCollection::Add(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo) {
  if (IsHyperlink(AFieldIndex)) throw EPlatformArgument(u"Duplicates not allowed");
  SetItem(AFieldIndex, AInfo);
}

void TdxHyperlinkInfoCollection::SetItem(int32_t AFieldIndex, TdxHyperlinkInfo* AInfo) {
  const int32_t position = PositionOf(AInfo);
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
  if (found == FHyperlinkIndexes.end()) return false;
  AInfo = FHyperlinkInfos[found->second].get();
  return true;
}

void TdxHyperlinkInfoCollection::Clear() {
  FHyperlinkIndexes.clear();
  FHyperlinkInfos.clear();
}

void TdxHyperlinkInfoCollection::RecalcKeys(int32_t AFrom, int32_t ADeltaIndex) {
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

// ---- addresses in field codes ----

namespace {

TdxString ReplaceAll(const TdxString& AText, const TdxString& AFrom, const TdxString& ATo) {
  TdxString result;
  size_t start = 0;
  for (size_t found; (found = AText.find(AFrom, start)) != TdxString::npos; start = found + AFrom.size())
    result += AText.substr(start, found - start) + ATo;
  return result + AText.substr(start);
}

}  // namespace

TdxString TdxHyperlinkUriHelper::ConvertToHyperlinkUri(const TdxString& AUri) { return ReplaceAll(AUri, u"\\", u"\\\\"); }

TdxString TdxHyperlinkUriHelper::ConvertFromHyperlinkUri(const TdxString& AUri) {
  return ReplaceAll(AUri, u"\\\\", u"\\");
}

TdxString TdxHyperlinkUriHelper::PrepareHyperlinkTooltipQuotes(const TdxString& AValue) {
  return ReplaceAll(AValue, u"\"", u"\\\\\"");
}

// ---- instruction ----

const std::vector<TdxHyperlinkInstructionBuilder::TdxSwitchAttribute>& TdxHyperlinkInstructionBuilder::GetAttributes()
    const {
  static const std::vector<TdxSwitchAttribute> FAttributes{
      {u'l', [](const TdxHyperlinkInfo& AInfo) { return AInfo.Anchor(); }},
      {u'o', [](const TdxHyperlinkInfo& AInfo) { return TdxHyperlinkUriHelper::PrepareHyperlinkTooltipQuotes(AInfo.ToolTip()); }},
      {u't', [](const TdxHyperlinkInfo& AInfo) { return AInfo.Target(); }},
  };
  return FAttributes;
}

TdxString TdxHyperlinkInstructionBuilder::GetIndividualSwitches() const {
  TdxString result;
  for (const TdxSwitchAttribute& attribute : GetAttributes()) {
    const TdxString value = attribute.Value(FHyperlinkInfo);
    if (value.empty()) continue;
    if (!result.empty()) result += u' ';
    result += Format(u"\\%s \"%s\"", {TdxString(1, attribute.Switch), value});
  }
  return result;
}

TdxString TdxHyperlinkInstructionBuilder::GetArgument() const {
  return TdxHyperlinkUriHelper::ConvertToHyperlinkUri(FHyperlinkInfo.NavigateUri());
}

TdxString TdxHyperlinkInstructionBuilder::GetFieldInstruction() const {
  TdxString result = GetFieldType();
  const TdxString argument = GetArgument();
  if (!argument.empty()) result += Format(u" \"%s\"", {argument});
  const TdxString switches = GetIndividualSwitches();
  if (!switches.empty()) result += u" " + switches;
  return result;
}

// ---- undo items ----

TdxInsertHyperlinkInfoHistoryItem::TdxInsertHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                     int32_t AFieldIndex,
                                                                     std::unique_ptr<TdxHyperlinkInfo> AInfo)
    : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex), FHyperlinkInfo(AInfo.get()),
      FOwnedInfo(std::move(AInfo)) {}

void TdxInsertHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  if (FOwnedInfo)
    infos.Add(FFieldIndex, std::move(FOwnedInfo));
  else
    infos.Add(FFieldIndex, FHyperlinkInfo);
  GetPieceTable()->Owner().RaiseHyperlinkInfoInserted(GetPieceTable(), FFieldIndex);
}

void TdxInsertHyperlinkInfoHistoryItem::UndoCore() {
  GetPieceTable()->HyperlinkInfos().Remove(FFieldIndex);
  GetPieceTable()->Owner().RaiseHyperlinkInfoDeleted(GetPieceTable(), FFieldIndex);
}

void TdxDeleteHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  FDeletedHyperlinkInfo = infos.GetItem(FFieldIndex);
  infos.Remove(FFieldIndex);
  GetPieceTable()->Owner().RaiseHyperlinkInfoDeleted(GetPieceTable(), FFieldIndex);
}

void TdxDeleteHyperlinkInfoHistoryItem::UndoCore() {
  GetPieceTable()->HyperlinkInfos().SetItem(FFieldIndex, FDeletedHyperlinkInfo);
  GetPieceTable()->Owner().RaiseHyperlinkInfoInserted(GetPieceTable(), FFieldIndex);
}

TdxReplaceHyperlinkInfoHistoryItem::TdxReplaceHyperlinkInfoHistoryItem(TdxSimplePieceTable* APieceTable,
                                                                       int32_t AFieldIndex,
                                                                       std::unique_ptr<TdxHyperlinkInfo> ANewInfo)
    : TzaDiveDizuHistoryItem(APieceTable), FFieldIndex(AFieldIndex), FNewInfo(ANewInfo.get()),
      FOwnedNewInfo(std::move(ANewInfo)) {}

void TdxReplaceHyperlinkInfoHistoryItem::RedoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  FOldInfo = nullptr;
  infos.TryGetHyperlinkInfo(FFieldIndex, FOldInfo);
  if (FOwnedNewInfo)
    infos.SetItem(FFieldIndex, std::move(FOwnedNewInfo));
  else
    infos.SetItem(FFieldIndex, FNewInfo);
}

// A field that had no information before goes back to having none.
void TdxReplaceHyperlinkInfoHistoryItem::UndoCore() {
  TdxHyperlinkInfoCollection& infos = GetPieceTable()->HyperlinkInfos();
  if (FOldInfo)
    infos.SetItem(FFieldIndex, FOldInfo);
  else
    infos.Remove(FFieldIndex);
}
