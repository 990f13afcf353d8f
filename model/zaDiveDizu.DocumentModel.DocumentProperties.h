#pragma once

// The settings of a whole document rather than of a run, paragraph or section: one
// plain family (info record, cache, change actions, undoable properties object on the
// main piece table), and the encryption password, which is kept outside the history.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "platform/Platform.Secrets.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

enum class TdxUpdateDocVariablesBeforePrint : uint8_t { Auto = 0, Always = 1, Never = 2 };

enum class TdxDocumentPropertiesChangeType : uint8_t {
  None = 0, DefaultTabWidth = 1, HyphenateDocument = 2, DifferentOddAndEvenPages = 3, PageBackColor = 4,
  DisplayBackgroundShape = 5, UpdateDocVariablesBeforePrint = 6, BatchUpdate = 7
};

namespace DocumentPropertiesChangeActionsTables {
using A = TdxDocumentModelChangeAction;
// Every page may change.
inline constexpr uint32_t Pages = ChangeActionBits({A::Redraw, A::ResetAllPrimaryLayout, A::ResetSecondaryLayout});
// The print-time setting changes nothing on screen.
inline constexpr uint32_t Map[] = {0, Pages, Pages, Pages, Pages, Pages, 0, Pages};
}  // namespace DocumentPropertiesChangeActionsTables

using TdxDocumentPropertiesChangeActionsCalculator =
    TdxChangeActionsCalculator<TdxDocumentPropertiesChangeType, DocumentPropertiesChangeActionsTables::Map>;

// A new record is all zero: tab width 0, no flag set, no colour, Auto.
class TdxDocumentInfo final : public TdxCloneable<TdxDocumentInfo> {
public:
  void CopyFrom(const TdxDocumentInfo& ASource) { FValues = ASource.FValues; }
  bool Equals(const TdxDocumentInfo& AOther) const { return FValues == AOther.FValues; }
  uint32_t GetHashCode() const {
    return HashOfValues(FValues.FDefaultTabWidth, FValues.FPageBackColor, FValues.FHyphenateDocument, FValues.FDifferentOddAndEvenPages);
  }

  int32_t GetDefaultTabWidth() const { return FValues.FDefaultTabWidth; }
  void SetDefaultTabWidth(int32_t AValue) { FValues.FDefaultTabWidth = AValue; }
  bool GetHyphenateDocument() const { return FValues.FHyphenateDocument; }
  void SetHyphenateDocument(bool AValue) { FValues.FHyphenateDocument = AValue; }
  bool GetDifferentOddAndEvenPages() const { return FValues.FDifferentOddAndEvenPages; }
  void SetDifferentOddAndEvenPages(bool AValue) { FValues.FDifferentOddAndEvenPages = AValue; }
  TdxAlphaColor GetPageBackColor() const { return FValues.FPageBackColor; }
  void SetPageBackColor(TdxAlphaColor AValue) { FValues.FPageBackColor = AValue; }
  bool GetDisplayBackgroundShape() const { return FValues.FDisplayBackgroundShape; }
  void SetDisplayBackgroundShape(bool AValue) { FValues.FDisplayBackgroundShape = AValue; }
  TdxUpdateDocVariablesBeforePrint GetUpdateDocVariablesBeforePrint() const {
    return FValues.FUpdateDocVariablesBeforePrint;
  }
  void SetUpdateDocVariablesBeforePrint(TdxUpdateDocVariablesBeforePrint AValue) {
    FValues.FUpdateDocVariablesBeforePrint = AValue;
  }

private:
  struct TValues {
    int32_t FDefaultTabWidth = 0;
    bool FHyphenateDocument = false;
    bool FDifferentOddAndEvenPages = false;
    TdxAlphaColor FPageBackColor = 0;
    bool FDisplayBackgroundShape = false;
    TdxUpdateDocVariablesBeforePrint FUpdateDocVariablesBeforePrint = TdxUpdateDocVariablesBeforePrint::Auto;
    bool operator==(const TValues&) const = default;
  };
  TValues FValues;
};

// Item 0: default tab stops every half inch, the rest as a new record.
class TdxDocumentInfoCache : public TdxUniqueItemsCache<TdxDocumentInfo> {
public:
  using TdxUniqueItemsCache<TdxDocumentInfo>::TdxUniqueItemsCache;

protected:
  std::unique_ptr<TdxDocumentInfo> CreateDefaultItem(const IdxDocumentModelUnitConverter& AUnitConverter) override;
};

// One handler of a notification: the sender and its arguments, which may be none.
using TdxEvent = std::function<void(void* ASender, TdxEventArgs* AArgs)>;

// The document's own settings. The owner names the whole document as the changed
// range and listens to OnPageBackgroundChanged, which follows every index change
// (whatever changed, undo and redo included), so the views repaint the page colour.
class TdxDocumentProperties
    : public TdxInfoProperties<TdxDocumentInfo, TdxDocumentPropertiesChangeActionsCalculator> {
public:
  // The document variable by which RTF and DOC files carry UpdateDocVariablesBeforePrint.
  static constexpr std::u16string_view UpdateDocVariablesBeforePrintDocVarName = u"__dx_updateDocVarBeforePrint";

  using TdxInfoProperties::TdxInfoProperties;

  int32_t GetDefaultTabWidth() const { return GetInfo().GetDefaultTabWidth(); }
  bool GetHyphenateDocument() const { return GetInfo().GetHyphenateDocument(); }
  bool GetDifferentOddAndEvenPages() const { return GetInfo().GetDifferentOddAndEvenPages(); }
  TdxAlphaColor GetPageBackColor() const { return GetInfo().GetPageBackColor(); }
  bool GetDisplayBackgroundShape() const { return GetInfo().GetDisplayBackgroundShape(); }
  TdxUpdateDocVariablesBeforePrint GetUpdateDocVariablesBeforePrint() const {
    return GetInfo().GetUpdateDocVariablesBeforePrint();
  }

  void SetDefaultTabWidth(int32_t AValue) { SetProperty<P::DefaultTabWidth>(AValue); }
  void SetHyphenateDocument(bool AValue) { SetProperty<P::HyphenateDocument>(AValue); }
  void SetDifferentOddAndEvenPages(bool AValue) { SetProperty<P::DifferentOddAndEvenPages>(AValue); }
  void SetPageBackColor(TdxAlphaColor AValue) { SetProperty<P::PageBackColor>(AValue); }
  void SetDisplayBackgroundShape(bool AValue) { SetProperty<P::DisplayBackgroundShape>(AValue); }
  void SetUpdateDocVariablesBeforePrint(TdxUpdateDocVariablesBeforePrint AValue) {
    SetProperty<P::UpdateDocVariablesBeforePrint>(AValue);
  }

  // The document variable's text: empty for Auto, "always", "never".
  TdxString GetUpdateFieldsBeforePrintDocVarValue() const;
  // "always" and "never" exactly, letter case included; any other text is Auto.
  void SetUpdateFieldsBeforePrintFromDocVar(const TdxString& AValue);

  const TdxEvent& OnPageBackgroundChanged() const { return FOnPageBackgroundChanged; }
  void SetOnPageBackgroundChanged(TdxEvent AValue) { FOnPageBackgroundChanged = std::move(AValue); }

protected:
  TdxUniqueItemsCache<TdxDocumentInfo>& GetCache(TdxCustomDocumentModel& ADocumentModel) const override;
  void OnIndexChanged() override { RaisePageBackgroundChanged(); }
  virtual void RaisePageBackgroundChanged();

private:
  struct P {
    using I = TdxDocumentInfo;
    using C = TdxDocumentPropertiesChangeType;
    using DefaultTabWidth = TdxInfoProperty<&I::GetDefaultTabWidth, &I::SetDefaultTabWidth, C::DefaultTabWidth>;
    using HyphenateDocument =
        TdxInfoProperty<&I::GetHyphenateDocument, &I::SetHyphenateDocument, C::HyphenateDocument>;
    using DifferentOddAndEvenPages = TdxInfoProperty<&I::GetDifferentOddAndEvenPages,
                                                     &I::SetDifferentOddAndEvenPages, C::DifferentOddAndEvenPages>;
    using PageBackColor = TdxInfoProperty<&I::GetPageBackColor, &I::SetPageBackColor, C::PageBackColor>;
    using DisplayBackgroundShape =
        TdxInfoProperty<&I::GetDisplayBackgroundShape, &I::SetDisplayBackgroundShape, C::DisplayBackgroundShape>;
    using UpdateDocVariablesBeforePrint =
        TdxInfoProperty<&I::GetUpdateDocVariablesBeforePrint, &I::SetUpdateDocVariablesBeforePrint,
                        C::UpdateDocVariablesBeforePrint>;
  };

  TdxEvent FOnPageBackgroundChanged;
};

// The password a document is encrypted with when saved; empty, not encrypted. Written
// and read directly: no history, no notification. The one buffer holding it is wiped
// when the password is replaced or cleared and when the document goes.
class TdxDocumentEncryptionProperties {
public:
  // Empty password; the package reader may ask once more for a password.
  explicit TdxDocumentEncryptionProperties(TdxCustomDocumentModel* AOwner) : FOwner(AOwner) {}
  ~TdxDocumentEncryptionProperties() { WipeSecret(FPassword); }

  const TdxString& Password() const { return FPassword; }
  void SetPassword(const TdxString& AValue) {
    if (&AValue == &FPassword) return;
    WipeSecret(FPassword);
    FPassword = AValue;
  }
  // How many more times the encrypted-package reader may ask for the password.
  int32_t TryCount() const { return FTryCount; }
  void SetTryCount(int32_t AValue) { FTryCount = AValue; }
  TdxCustomDocumentModel* Owner() const { return FOwner; }
  bool IsEncrypted() const { return !FPassword.empty(); }

private:
  TdxString FPassword;
  int32_t FTryCount = 1;
  TdxCustomDocumentModel* FOwner;
};

// Asks the host for an encryption password (in and out); false stops.
using TdxEncryptionPasswordQueryEvent = std::function<bool(void* ASender, TdxString& APassword)>;

// The document model, which owns the encryption properties.
class IdxDocumentEncryptionPropertiesContainer {
public:
  virtual TdxDocumentEncryptionProperties* GetEncryptionProperties() const = 0;

protected:
  ~IdxDocumentEncryptionPropertiesContainer() = default;
};
