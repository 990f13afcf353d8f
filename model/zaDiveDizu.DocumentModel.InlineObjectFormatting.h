/*
 * Keeps the settings of inline objects as shared, cached values and makes each change of one an
 * undoable index change that tells the model what to lay out again. An info class holds the
 * values, its cache hands out indexes for them, and a properties object refers to one cached info.
 * Getters read through GetInfo(); setters go through SetValue, which writes one field and returns
 * the change actions to report. Picture properties also pass index changes to the run that owns
 * them, which must outlive them.
 */
#pragma once

// The properties of objects that stand in the text like a character: inline pictures
// and inline custom objects. Both scale their object in percent (100: its own size).

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

#include <cstdint>
#include <memory>
#include <vector>

// How a picture is drawn while the user resizes it.
enum class TdxResizingShadowDisplayMode : uint8_t { Content = 0, WireFrame = 1 };

// The values are positions in the InlineObject table below, so a new kind of change needs a table
// entry at the same place. None is 0 and asks for no action.
enum class TdxInlineObjectChangeType : uint8_t { None = 0, ScaleX = 1, ScaleY = 2, BatchUpdate = 3, Sizing = 4 };
enum class TdxInlineCustomObjectChangeType : uint8_t { None = 0, State = 1, BatchUpdate = 2 };
enum class TdxInlinePictureChangeType : uint8_t { None = 0, BatchUpdate = 1 };

namespace InlineObjectChangeActionsTables {
// Redraw, primary, secondary and selection layout, the caret's input formatting, ruler.
inline constexpr uint32_t Relayout = 0x4003B;
inline constexpr uint32_t InlineObject[] = {0, Relayout, Relayout, Relayout, Relayout};
inline constexpr uint32_t InlineCustomObject[] = {0, Relayout, Relayout};
inline constexpr uint32_t InlinePicture[] = {0, Relayout};
}  // namespace InlineObjectChangeActionsTables
using TdxInlineObjectChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxInlineObjectChangeType, InlineObjectChangeActionsTables::InlineObject>;
using TdxInlineCustomObjectChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxInlineCustomObjectChangeType, InlineObjectChangeActionsTables::InlineCustomObject>;
using TdxInlinePictureChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxInlinePictureChangeType, InlineObjectChangeActionsTables::InlinePicture>;

// The two scales, in percent; a NaN scale never compares equal.
template <class T>
class TdxInlineObjectInfo : public TdxCloneable<T> {
public:
  float GetScaleX() const { return FScaleX; }
  void SetScaleX(float AValue) { FScaleX = AValue; }
  float GetScaleY() const { return FScaleY; }
  void SetScaleY(float AValue) { FScaleY = AValue; }

protected:
  // The scales are private to this base, so a derived CopyFrom has to call this; copying only its
  // own fields would leave the target at its old scales.
  void CopyScalesFrom(const TdxInlineObjectInfo& ASource) {
    FScaleX = ASource.FScaleX;
    FScaleY = ASource.FScaleY;
  }
  // Compares exactly, with no tolerance: 33.3 and 33.33 are different scales and so lead to
  // different cache items.
  bool ScalesEqual(const TdxInlineObjectInfo& AOther) const {
    return FScaleX == AOther.FScaleX && FScaleY == AOther.FScaleY;
  }

private:
  // A new info starts at 0 percent; 100 comes from CreateDefault, so code that builds an info by
  // hand has to set both scales.
  float FScaleX = 0;
  float FScaleY = 0;
};

class TdxInlinePictureInfo final : public TdxInlineObjectInfo<TdxInlinePictureInfo> {
public:
  // Scales 100, the cache's default item.
  static std::unique_ptr<TdxInlinePictureInfo> CreateDefault();

  TdxAlphaColor GetFillColor() const { return FFillColor; }
  void SetFillColor(TdxAlphaColor AValue) { FFillColor = AValue; }
  bool GetLockAspectRatio() const { return FLockAspectRatio; }
  void SetLockAspectRatio(bool AValue) { FLockAspectRatio = AValue; }
  bool GetPseudoInline() const { return FPseudoInline; }
  void SetPseudoInline(bool AValue) { FPseudoInline = AValue; }
  TdxResizingShadowDisplayMode GetResizingShadowDisplayMode() const { return FResizingShadowDisplayMode; }
  void SetResizingShadowDisplayMode(TdxResizingShadowDisplayMode AValue) { FResizingShadowDisplayMode = AValue; }
  TdxImageSizeMode GetSizing() const { return FSizing; }
  void SetSizing(TdxImageSizeMode AValue) { FSizing = AValue; }

  void CopyFrom(const TdxInlinePictureInfo& ASource);
  // Has to agree with GetHashCode: equal infos must give equal hashes. The reverse does not hold,
  // since 99.6 and 100.4 both round to 100 in the hash, so equality has the last word.
  bool Equals(const TdxInlinePictureInfo& AOther) const;
  // The scales rounded (ties to even) with the other fields packed above them.
  uint32_t GetHashCode() const;

private:
  TdxAlphaColor FFillColor = 0;
  bool FLockAspectRatio = true;
  bool FPseudoInline = false;
  TdxResizingShadowDisplayMode FResizingShadowDisplayMode = TdxResizingShadowDisplayMode::Content;
  TdxImageSizeMode FSizing = TdxImageSizeMode::StretchImage;
};

class TdxInlineCustomObjectInfo final : public TdxInlineObjectInfo<TdxInlineCustomObjectInfo> {
public:
  static std::unique_ptr<TdxInlineCustomObjectInfo> CreateDefault();

  const std::vector<uint8_t>& GetState() const { return FState; }
  void SetState(std::vector<uint8_t> AValue) { FState = std::move(AValue); }
  void CopyFrom(const TdxInlineCustomObjectInfo& ASource) {
    CopyScalesFrom(ASource);
    FState = ASource.FState;
  }
  bool Equals(const TdxInlineCustomObjectInfo& AOther) const { return ScalesEqual(AOther) && FState == AOther.FState; }
  // Only the length counts: the states {1, 2} and {3, 4} both hash to 2, as do equal states at
  // different scales, and Equals tells them apart. Equal infos have states of equal length, so
  // they still hash alike.
  uint32_t GetHashCode() const { return static_cast<uint32_t>(FState.size()); }

private:
  std::vector<uint8_t> FState;
};

// Default items at 100 % in both directions.
template <class T>
class TdxInlineObjectInfoCache final : public TdxUniqueItemsCache<T> {
public:
  using TdxUniqueItemsCache<T>::TdxUniqueItemsCache;

protected:
  // The unit converter stays unused because percent scales, unlike lengths, mean the same in every
  // model unit.
  std::unique_ptr<T> CreateDefaultItem(const IdxDocumentModelUnitConverter&) override { return T::CreateDefault(); }
};
using TdxInlinePictureInfoCache = TdxInlineObjectInfoCache<TdxInlinePictureInfo>;
using TdxInlineCustomObjectInfoCache = TdxInlineObjectInfoCache<TdxInlineCustomObjectInfo>;

// The scales of both kinds. A setter has no equality test: an unchanged value finds
// the current index and records nothing.
template <class TInfo>
class TdxInlineObjectProperties : public TzaDiveDizuIndexBasedObject<TInfo> {
public:
  using TzaDiveDizuIndexBasedObject<TInfo>::TzaDiveDizuIndexBasedObject;

  float GetScaleX() const { return this->GetInfo().GetScaleX(); }
  float GetScaleY() const { return this->GetInfo().GetScaleY(); }
  void SetScaleX(float AValue) {
    SetValue<&TInfo::SetScaleX>(AValue, TdxInlineObjectChangeActionsCalculator::CalculateChangeActions(
                                            TdxInlineObjectChangeType::ScaleX));
  }
  void SetScaleY(float AValue) {
    SetValue<&TInfo::SetScaleY>(AValue, TdxInlineObjectChangeActionsCalculator::CalculateChangeActions(
                                            TdxInlineObjectChangeType::ScaleY));
  }

protected:
  // One field written, AActions reported.
  template <auto ASetter, class TValue>
  void SetValue(const TValue& AValue, TdxDocumentModelChangeActions AActions) {
    // The lambda writes the single field named by ASetter on the info it is handed and returns the
    // actions to report. Cached infos are shared by index, so a field must not be written on the
    // current info directly: other objects with the same index would change too.
    this->SetPropertyValue(
        [AActions](TInfo& AInfo, const TValue& ANewValue) {
          (AInfo.*ASetter)(ANewValue);
          return AActions;
        },
        AValue);
  }
};

// The inline picture run that owns the properties.
class IdxInlinePicturePropertiesContainer {
public:
  virtual TdxCustomPieceTable* GetPieceTable() const = 0;
  virtual std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateInlinePicturePropertiesChangedHistoryItem() = 0;
  virtual void OnInlineCharacterPropertiesChanged() = 0;

protected:
  ~IdxInlinePicturePropertiesContainer() = default;
};

class TdxInlinePictureProperties final : public TdxInlineObjectProperties<TdxInlinePictureInfo> {
public:
  // The base is built first from AOwner.GetPieceTable(), so the owner must already be able to
  // answer that call. If the properties are a member of the run, the run's table has to be set
  // before them.
  explicit TdxInlinePictureProperties(IdxInlinePicturePropertiesContainer& AOwner)
      : TdxInlineObjectProperties(AOwner.GetPieceTable()), FOwner(&AOwner) {}

  TdxAlphaColor GetFillColor() const { return GetInfo().GetFillColor(); }
  bool GetLockAspectRatio() const { return GetInfo().GetLockAspectRatio(); }
  bool GetPseudoInline() const { return GetInfo().GetPseudoInline(); }
  TdxResizingShadowDisplayMode GetResizingShadowDisplayMode() const { return GetInfo().GetResizingShadowDisplayMode(); }
  TdxImageSizeMode GetSizing() const { return GetInfo().GetSizing(); }
  // Sizing and fill redo the layout; the aspect lock, the pseudo-inline flag and the
  // resize display are undoable but change no layout.
  void SetFillColor(TdxAlphaColor AValue) { SetValue<&TdxInlinePictureInfo::SetFillColor>(AValue, Relayout()); }
  void SetSizing(TdxImageSizeMode AValue) {
    SetValue<&TdxInlinePictureInfo::SetSizing>(AValue, TdxInlineObjectChangeActionsCalculator::CalculateChangeActions(
                                                           TdxInlineObjectChangeType::Sizing));
  }
  void SetLockAspectRatio(bool AValue) { SetValue<&TdxInlinePictureInfo::SetLockAspectRatio>(AValue, {}); }
  void SetPseudoInline(bool AValue) { SetValue<&TdxInlinePictureInfo::SetPseudoInline>(AValue, {}); }
  void SetResizingShadowDisplayMode(TdxResizingShadowDisplayMode AValue) {
    SetValue<&TdxInlinePictureInfo::SetResizingShadowDisplayMode>(AValue, {});
  }
  // The answer is the same whichever fields a batch wrote: even one that sets just the aspect lock
  // gets Relayout, whereas SetLockAspectRatio on its own reports no actions.
  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TdxInlinePictureChangeActionsCalculator::CalculateChangeActions(TdxInlinePictureChangeType::BatchUpdate);
  }

protected:
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateIndexChangedHistoryItem() override {
    return FOwner->CreateInlinePicturePropertiesChangedHistoryItem();
  }
  TdxUniqueItemsCache<TdxInlinePictureInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { FOwner->OnInlineCharacterPropertiesChanged(); }
  // A cross cast: the container interface does not derive from the listener, so the run's own
  // class decides. A run that does not implement it gives null.
  IdxObtainAffectedRangeListener* GetObtainAffectedRangeListener() const override {
    return dynamic_cast<IdxObtainAffectedRangeListener*>(FOwner);
  }

private:
  // Fill colour has no value of its own in TdxInlineObjectChangeType, so SetFillColor takes the
  // mask directly; it is the one the table gives for Sizing.
  static TdxDocumentModelChangeActions Relayout() {
    return TdxDocumentModelChangeActions::FromBits(InlineObjectChangeActionsTables::Relayout);
  }

  IdxInlinePicturePropertiesContainer* FOwner;
};

// Offers the two scales only. The info's state has no accessor here, yet it takes part in
// equality, so two objects with the same scales and different states refer to different cache
// items.
class TdxInlineCustomObjectProperties final : public TdxInlineObjectProperties<TdxInlineCustomObjectInfo> {
public:
  using TdxInlineObjectProperties::TdxInlineObjectProperties;

  TdxDocumentModelChangeActions GetBatchUpdateChangeActions() const override {
    return TdxInlineCustomObjectChangeActionsCalculator::CalculateChangeActions(
        TdxInlineCustomObjectChangeType::BatchUpdate);
  }

protected:
  TdxUniqueItemsCache<TdxInlineCustomObjectInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
};
