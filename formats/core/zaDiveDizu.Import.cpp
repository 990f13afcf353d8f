/*
 * Turns what a reader has gathered about a story into model content. Collected ranges are checked
 * against the story's end and then created as bookmarks or permissions, so the insert functions
 * belong after the story's text is loaded; earlier, ranges would be clamped to a story still too
 * short. The field info and input position carry state between a reader's steps, and the shading
 * code stands apart.
 */
#include "formats/core/zaDiveDizu.Import.h"

#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFormatting.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <algorithm>
#include <array>
#include <utility>

// TdxImportBookmarkInfoCore

bool TdxImportBookmarkInfoCore::Validate(const TdxPieceTable& APieceTable) {
  if (FStart < 0 || FEnd < 0) return false;
  if (FEnd < FStart) std::swap(FStart, FEnd);
  // Ends past the story are clamped, not refused. With a document end of 99 the limit is 100: 50
  // to 250 becomes 50 to 100, and 300 to 400 shrinks to the empty range 100 to 100, which still
  // passes here.
  const int32_t limit = APieceTable.GetDocumentEndLogPosition() + 1;
  FStart = std::min(FStart, limit);
  FEnd = std::min(FEnd, limit);
  return true;
}

// The base check comes last because it rewrites the ends; an entry refused for its name keeps them
// as read.
bool TdxImportBookmarkInfo::Validate(const TdxPieceTable& APieceTable) {
  return !FName.empty() && !APieceTable.Bookmarks().FindByName(FName) && TdxImportBookmarkInfoCore::Validate(APieceTable);
}

// TdxImportRangePermissionInfo

TdxImportRangePermissionInfo::TdxImportRangePermissionInfo()
    : FPermissionInfo(std::make_unique<TdxRangePermissionInfo>()) {}

TdxImportRangePermissionInfo::~TdxImportRangePermissionInfo() = default;

bool TdxImportRangePermissionInfo::Validate(const TdxPieceTable& APieceTable) {
  // The ends are ordered first: an end mark may come before its start.
  const bool named = !FPermissionInfo->GetUserName().empty() || !FPermissionInfo->GetGroup().empty();
  // Emptiness can be tested only after the base call, which also clamps: with a limit of 100, 120
  // to 150 becomes 100 to 100 and is dropped.
  return named && TdxImportBookmarkInfoCore::Validate(APieceTable) && End() > Start();
}

void InsertImportedBookmarks(TdxPieceTable& APieceTable, TdxImportPieceTableInfoBase& AInfo) {
  if (!APieceTable.GetDocumentModel()->GetDocumentCapabilities()->BookmarksAllowed()) return;
  // Each entry is validated just before its creation, so the name lookup sees the story as it then
  // stands. The model takes a length, not an end: 5 to 5 gives length 0.
  for (auto& [name, info] : AInfo.Bookmarks())
    if (info->Validate(APieceTable))
      APieceTable.CreateBookmarkCore(info->Start(), info->End() - info->Start(), info->Name(), false);
}

void InsertImportedRangePermissions(TdxPieceTable& APieceTable, TdxImportPieceTableInfoBase& AInfo) {
  for (auto& [data, info] : AInfo.RangePermissions())
    if (info->Validate(APieceTable)) APieceTable.ApplyDocumentPermission(info->Start(), info->End(), info->PermissionInfo());
}

void FixParagraphFramesInTables(TdxPieceTable& APieceTable) {
  const TdxTableCollection& tables = APieceTable.GetTables();
  for (int32_t i = 0; i < tables.GetCount(); ++i) {
    TdxTable& table = *tables.GetTable(i);
    if (table.GetStartParagraphIndex() < table.GetEndParagraphIndex()) table.EnsureTableHasSameFrameProperties();
  }
}

// TdxImportFieldInfo

TdxImportFieldInfo::TdxImportFieldInfo(TdxSimplePieceTable* APieceTable)
    : FOwnedField(std::make_unique<TdxField>(APieceTable)), FField(FOwnedField.get()) {}

TdxImportFieldInfo::~TdxImportFieldInfo() = default;

void TdxImportFieldInfo::SetField(TdxField* AValue) {
  // Without this return, setting the info's own field again would free it and leave FField
  // dangling. The used flag also stays as it was.
  if (AValue == FField) return;
  FOwnedField.reset();  // a field already handed on is not ours to free
  FIsFieldUsed = true;
  FField = AValue;
}

// FField keeps pointing at the field, so Field() works as long as the new owner keeps it alive. A
// second call returns null.
std::unique_ptr<TdxField> TdxImportFieldInfo::ReleaseField() {
  FIsFieldUsed = true;
  return std::move(FOwnedField);
}

// TdxImportInputPosition

TdxImportInputPosition::TdxImportInputPosition(TdxSimplePieceTable* APieceTable) : TdxInputPosition(APieceTable) {
  TdxCustomDocumentModel* model = APieceTable->DocumentModel();
  const auto& cache = TdxSimpleDocumentCache::Of(*model);
  // The formattings are built on the model's main part, whichever story the position reads.
  FParagraphMarkCharacterFormatting = std::make_unique<TdxCharacterFormattingBase>(
      model->GetMainPart(), TdxCharacterFormattingOptions(), &cache.CharacterFormattingInfoCache().GetItem(0), model);
  FParagraphFormatting = std::make_unique<TdxParagraphFormattingBase>(
      model->GetMainPart(), TdxParagraphFormattingOptions(), &cache.ParagraphFormattingInfoCache().GetItem(0), model);
  FParagraphFrameFormatting = std::make_unique<TdxParagraphFrameFormattingBase>(
      model->GetMainPart(), TdxParagraphFrameFormattingOptions(),
      &cache.ParagraphFrameFormattingCache().EmptyParagraphFrameFormattingInfo(), model);
  FParagraphTabs = std::make_unique<TdxTabFormattingInfo>();
}

TdxImportInputPosition::~TdxImportInputPosition() = default;

// TdxImportPieceTableInfo

TdxImportPieceTableInfo::TdxImportPieceTableInfo(TdxSimplePieceTable* APieceTable)
    : TdxImportPieceTableInfoBase(APieceTable), FPosition(std::make_unique<TdxImportInputPosition>(APieceTable)) {}

TdxImportPieceTableInfo::~TdxImportPieceTableInfo() = default;

// TdxShadingHelper

namespace {

struct TShadingMultiplier {
  TdxShadingPattern Pattern;
  int32_t Multiplier;
};

using P = TdxShadingPattern;
// Thousandths keep half per cents whole: Pct12 carries 125, that is 12.5 per cent, and Pct37,
// Pct62 and Pct87 follow suit. A new row also needs a larger array size.
constexpr std::array<TShadingMultiplier, 25> ShadingMultipliers{{
    {P::Clear, 0},    {P::Pct5, 50},    {P::Pct10, 100},  {P::Pct12, 125},  {P::Pct15, 150},  {P::Pct20, 200},
    {P::Pct25, 250},  {P::Pct30, 300},  {P::Pct35, 350},  {P::Pct37, 375},  {P::Pct40, 400},  {P::Pct45, 450},
    {P::Pct50, 500},  {P::Pct55, 550},  {P::Pct60, 600},  {P::Pct62, 625},  {P::Pct65, 650},  {P::Pct70, 700},
    {P::Pct75, 750},  {P::Pct80, 800},  {P::Pct85, 850},  {P::Pct87, 875},  {P::Pct90, 900},  {P::Pct95, 950},
    {P::Solid, 1000},
}};

}  // namespace

std::optional<int32_t> TdxShadingHelper::GetMultiplier(TdxShadingPattern APattern) {
  const auto it = std::find_if(ShadingMultipliers.begin(), ShadingMultipliers.end(),
                               [APattern](const TShadingMultiplier& AItem) { return AItem.Pattern == APattern; });
  if (it == ShadingMultipliers.end()) return std::nullopt;
  return it->Multiplier;
}

TdxAlphaColor TdxShadingHelper::GetActualBackColor(TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                                                   TdxShadingPattern APattern) {
  if (APattern == P::Clear || APattern == P::Nil) return ABackColor;
  // White counts as no background, so a percentage pattern on white without a fore colour becomes
  // a grey too.
  const bool noBack = TdxAlphaColors::IsTransparentOrEmpty(ABackColor) || ABackColor == TdxAlphaColors::White;
  if (noBack && TdxAlphaColors::IsTransparentOrEmpty(AForeColor)) {
    if (const auto multiplier = GetMultiplier(APattern)) {
      // Mixes black into white: Pct25 gives (1000 - 250) * 255 / 1000 = 191, so 0xFFBFBFBF; Solid
      // gives 0, opaque black.
      const uint32_t c = static_cast<uint32_t>((1000 - *multiplier) * 255 / 1000);
      return 0xFF000000u | (c << 16) | (c << 8) | c;
    }
  }
  // Given colours are not mixed: Solid shows the fore colour, while Pct50 of red on blue stays
  // blue.
  return APattern == P::Solid ? AForeColor : ABackColor;
}
