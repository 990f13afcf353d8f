#pragma once

// Custom tab stops of paragraphs and paragraph styles. A tab list, kept sorted by
// position, is a plain cached info; a paragraph's own list lies over its style's
// (Merge), where a stop flagged deleted cancels the style's stop at its position, and
// readers that receive absolute lists turn them into lists relative to the style
// (NormalizeTabs).

#include "foundation/zaDiveDizu.DocumentModel.UnitConverter.h"
#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

enum class TzaDiveDizuTabAlignmentType : uint8_t { Left = 0, Center = 1, Right = 2, Decimal = 3 };
enum class TzaDiveDizuTabLeaderType : uint8_t {
  None = 0, Dots = 1, MiddleDots = 2, Hyphens = 3, Underline = 4, ThickLine = 5, EqualSign = 6
};

// One tab stop; the position is in model units. A default stop is one the layout
// makes at a multiple of the document's default tab width.
class TdxTabInfo {
public:
  using A = TzaDiveDizuTabAlignmentType;
  using L = TzaDiveDizuTabLeaderType;

  // Left, no leader, not deleted, not default.
  explicit TdxTabInfo(int32_t APosition, A AAlignment = A::Left, L ALeader = L::None, bool ADeleted = false,
                      bool AIsDefault = false)
      : FAlignment(AAlignment), FDeleted(ADeleted), FLeader(ALeader), FPosition(APosition), FIsDefault(AIsDefault) {}
  TdxTabInfo(int32_t APosition, L ALeader) : TdxTabInfo(APosition, A::Left, ALeader) {}
  static TdxTabInfo CreateDefault(int32_t APosition) { return TdxTabInfo(APosition, A::Left, L::None, false, true); }

  A Alignment() const { return FAlignment; }
  bool Deleted() const { return FDeleted; }
  L Leader() const { return FLeader; }
  int32_t Position() const { return FPosition; }
  bool IsDefault() const { return FIsDefault; }
  int32_t GetLayoutPosition(const TdxDocumentModelUnitToLayoutUnitConverter& AConverter) const {
    return AConverter.ToLayoutUnits(FPosition);
  }

  // Whether a stop is a default one does not count.
  bool operator==(const TdxTabInfo& AOther) const {
    return FPosition == AOther.FPosition && FAlignment == AOther.FAlignment && FLeader == AOther.FLeader &&
           FDeleted == AOther.FDeleted;
  }
  // All five fields.
  bool SameAs(const TdxTabInfo& AOther) const { return *this == AOther && FIsDefault == AOther.FIsDefault; }
  // Of the four fields == compares.
  uint32_t GetHashCode() const {
    return static_cast<uint32_t>(FPosition) ^ (static_cast<uint32_t>(FAlignment) << 24) ^
           (static_cast<uint32_t>(FLeader) << 26) ^ (static_cast<uint32_t>(FDeleted) << 30);
  }

private:
  A FAlignment;
  bool FDeleted;
  L FLeader;
  int32_t FPosition;
  bool FIsDefault;
};

// Tab stops in ascending position order, at most one per position.
class TdxTabFormattingInfo : public TdxCloneable<TdxTabFormattingInfo> {
public:
  TdxTabFormattingInfo() = default;
  // The stops in the given order.
  explicit TdxTabFormattingInfo(std::vector<TdxTabInfo> ASource) : FTabInfos(std::move(ASource)) {}

  // Replaces the stop at the same position, else adds AItem; answers where AItem
  // stands afterwards.
  int32_t Add(const TdxTabInfo& AItem);
  void AddRange(const TdxTabFormattingInfo& AFrom) { AddRange(std::span<const TdxTabInfo>(AFrom.FTabInfos)); }
  void AddRange(std::span<const TdxTabInfo> AFrom);
  // An index outside the list raises the argument error naming "Index".
  const TdxTabInfo& GetItem(int32_t AIndex) const;
  void SetItem(int32_t AIndex, const TdxTabInfo& AValue);
  int32_t GetCount() const { return static_cast<int32_t>(FTabInfos.size()); }
  const std::vector<TdxTabInfo>& Items() const { return FTabInfos; }
  void Clear() { FTabInfos.clear(); }
  // These three compare all five fields.
  void Remove(const TdxTabInfo& AItem);
  bool Contains(const TdxTabInfo& AItem) const { return IndexOf(AItem) >= 0; }
  int32_t IndexOf(const TdxTabInfo& AItem) const;
  // -1 when no stop stands exactly there.
  int32_t FindTabItemIndexByPosition(int32_t APosition) const;
  // The first stop in list order after APos.
  std::optional<TdxTabInfo> FindNextTab(int32_t APos) const;

  // The source's stops in its order, unsorted.
  void CopyFrom(const TdxTabFormattingInfo& ASource) { FTabInfos = ASource.FTabInfos; }
  // The same stops pairwise in list order, default or not.
  bool Equals(const TdxTabFormattingInfo& AOther) const { return FTabInfos == AOther.FTabInfos; }
  uint32_t GetHashCode() const;

  // This list (the master) over ASlave, as a new list: the master's stops win at equal
  // positions, a deleted master stop removes the slave's and itself, deleted slave
  // stops are ignored.
  std::unique_ptr<TdxTabFormattingInfo> Merge(const TdxTabFormattingInfo& ASlave) const;
  // The list that, merged over AParentTabs, gives this one; null for an empty parent.
  std::unique_ptr<TdxTabFormattingInfo> NormalizeTabs(const TdxTabFormattingInfo& AParentTabs) const;

protected:
  // Sorts by position.
  virtual void OnChanged();

private:
  std::vector<TdxTabInfo> FTabInfos;
};

// A tab list that sorts once, at the end of its batch update, not after every change.
// A cancelled batch leaves it unsorted.
class TdxTabFormattingInfoWithoutSort : public TdxTabFormattingInfo,
                                        private IdxBatchUpdateHandler,
                                        public IdxBatchUpdatable {
public:
  TdxTabFormattingInfoWithoutSort() : FBatchUpdateHelper(this) {}

  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper.GetIsUpdateLocked(); }
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return &FBatchUpdateHelper; }
  void BeginUpdate() override { FBatchUpdateHelper.BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper.EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper.CancelUpdate(); }

protected:
  void OnChanged() override {
    if (!GetIsUpdateLocked()) TdxTabFormattingInfo::OnChanged();
  }

private:
  void OnFirstBeginUpdate() override {}
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { OnChanged(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override {}

  mutable TdxBatchUpdateHelper FBatchUpdateHelper;
};

// Item 0: the list without custom stops.
using TdxTabFormattingInfoCache = TdxPlainInfoCache<TdxTabFormattingInfo>;

// The tab stops of a paragraph or a style with paragraph properties. Changes do
// nothing while the document capabilities do not allow paragraph tabs.
class TdxTabProperties : public TzaDiveDizuIndexBasedObject<TdxTabFormattingInfo> {
public:
  explicit TdxTabProperties(IdxParagraphPropertiesContainer& AOwner);

  // A copy of the current list, the caller's.
  std::unique_ptr<TdxTabFormattingInfo> GetTabs() const { return GetInfo().Clone(); }
  // One undoable change to the list equal to ATabs, which stays the caller's; nothing
  // when both lists are empty.
  void SetTabs(const TdxTabFormattingInfo& ATabs);
  const TdxTabInfo& GetItem(int32_t AIndex) const { return GetInfo().GetItem(AIndex); }
  // Replaces (and re-sorts) the stop at AIndex unless it equals AValue.
  void SetItem(int32_t AIndex, const TdxTabInfo& AValue);
  bool SuppressInsertTabs() const;

protected:
  TdxUniqueItemsCache<TdxTabFormattingInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override;
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  IdxParagraphPropertiesContainer* FOwner;
};
