#pragma once

// The document's character, paragraph, table and cell styles as public objects. A wrapper
// is made for each hand-out and keeps no state of its own, except a style made by
// CreateNew, which the wrapper owns until a collection takes it. A content
// replacement frees every model style: wrappers made before it then raise.

#include "api/zaDiveDizu.NativeApi.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <array>
#include <memory>

class TdxNativeSubDocument;

// Ties a wrapper to the styles of the document's current content.
class TdxNativeStyleLife {
public:
  explicit TdxNativeStyleLife(TdxNativeSubDocument& ADocument);

  TdxNativeSubDocument& Document() const { return *FDocument; }
  TdxDocumentModel& Model() const;
  // "Error: using deleted style" once the content the wrapper was made over is gone.
  void Check() const;

private:
  TdxNativeSubDocument* FDocument;  // not owned
  uint32_t FGeneration;
};

// ---- property objects of styles: each access first checks the style still lives ----

class TdxNativeStyleCharacterProperties : public TdxNativeSimpleCharacterProperties {
public:
  TdxNativeStyleCharacterProperties(const TdxNativeStyleLife& ALife, TdxCharacterProperties& AProperties)
      : TdxNativeSimpleCharacterProperties(AProperties), FLife(ALife) {}

  void Reset(const TdxUsedCharacterFormattingOptions& AMask) override;
  using TdxNativeSimpleCharacterProperties::Reset;

protected:
  const TdxCharacterFormattingInfo& GetInfo() const override;
  const TdxCharacterFormattingOptions& GetOptions() const override;
  IdxCharacterProperties& GetWriteTarget() override;

private:
  TdxNativeStyleLife FLife;
};

template <class TBase>
class TdxNativeCheckedParagraphPropertiesT : public TBase {
public:
  template <class... TArgs>
  TdxNativeCheckedParagraphPropertiesT(const TdxNativeStyleLife& ALife, TArgs&... AArgs)
      : TBase(AArgs...), FLife(ALife) {}

  void Reset(const TdxUsedParagraphFormattingOptions& AMask) override {
    FLife.Check();
    TBase::Reset(AMask);
  }
  using TBase::Reset;

protected:
  const TdxParagraphFormattingInfo& GetInfo() const override {
    FLife.Check();
    return TBase::GetInfo();
  }
  const TdxParagraphFormattingOptions& GetOptions() const override {
    FLife.Check();
    return TBase::GetOptions();
  }
  IdxParagraphProperties& GetWriteTarget() override {
    FLife.Check();
    return TBase::GetWriteTarget();
  }
  void CheckLife() const { FLife.Check(); }

private:
  TdxNativeStyleLife FLife;
};

using TdxNativeCheckedSimpleParagraphProperties =
    TdxNativeCheckedParagraphPropertiesT<TdxNativeSimpleParagraphProperties>;

// A style's paragraph properties with its own tab stops.
class TdxNativeStyleParagraphPropertiesChecked
    : public TdxNativeCheckedParagraphPropertiesT<TdxNativeStyleParagraphProperties> {
public:
  using TdxNativeCheckedParagraphPropertiesT::TdxNativeCheckedParagraphPropertiesT;

  TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) override;
  void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) override;
};

template <class TBase, class TModelProperties>
class TdxNativeCheckedTablePropertiesT : public TBase {
public:
  TdxNativeCheckedTablePropertiesT(const TdxNativeStyleLife& ALife, TModelProperties& AProperties)
      : TBase(ALife.Document(), AProperties), FLife(ALife) {}

protected:
  TModelProperties& GetProperties() const override {
    FLife.Check();
    return TBase::GetProperties();
  }

private:
  TdxNativeStyleLife FLife;
};

using TdxNativeStyleTablePropertiesChecked =
    TdxNativeCheckedTablePropertiesT<TdxNativeStyleTableProperties, TdxTableProperties>;
using TdxNativeStyleTableCellPropertiesChecked =
    TdxNativeCheckedTablePropertiesT<TdxNativeStyleTableCellProperties, TdxTableCellProperties>;

// ---- style wrappers ----

// The model style behind a wrapper, and the one made by CreateNew until it is added.
template <class TModelStyle>
class TdxNativeStyleCore {
public:
  TdxNativeStyleCore(TdxNativeSubDocument& ADocument, TModelStyle& AStyle, std::unique_ptr<TModelStyle> AOwned)
      : FLife(ADocument), FInnerStyle(&AStyle), FOwnedStyle(std::move(AOwned)) {}

  // Raises once the style is freed.
  TModelStyle& InnerStyle() const {
    FLife.Check();
    return *FInnerStyle;
  }
  TdxNativeSubDocument& Document() const { return FLife.Document(); }
  // The style that a collection now takes; none when it is not this wrapper's.
  std::unique_ptr<TModelStyle> TakeOwnedStyle() const { return std::move(FOwnedStyle); }
  void GiveBackOwnedStyle(std::unique_ptr<TModelStyle> AStyle) const { FOwnedStyle = std::move(AStyle); }

protected:
  const TdxNativeStyleLife& Life() const { return FLife; }
  bool IsDeletedCore() const { return InnerStyle().Deleted(); }
  TdxString NameCore() const { return InnerStyle().StyleName(); }
  void SetNameCore(const TdxString& AValue) const { InnerStyle().SetStyleName(AValue); }

private:
  TdxNativeStyleLife FLife;
  TModelStyle* FInnerStyle;  // not owned unless FOwnedStyle holds it
  // Moves out when added; the wrapper's constness says nothing of the model.
  mutable std::unique_ptr<TModelStyle> FOwnedStyle;
};

class TdxNativeCharacterStyle : public TdxNativeStyleCore<TdxCharacterStyle>,
                                public TdxNativeStyleCharacterProperties,
                                public IzaDiveDizuCharacterStyle {
public:
  TdxNativeCharacterStyle(TdxNativeSubDocument& ADocument, TdxCharacterStyle& AStyle,
                          std::unique_ptr<TdxCharacterStyle> AOwned = nullptr);
  static TdxApiRef<IzaDiveDizuCharacterStyle> Wrap(TdxNativeSubDocument& ADocument, TdxCharacterStyle* AStyle);

  bool GetIsDeleted() const override { return IsDeletedCore(); }
  TdxApiRef<IzaDiveDizuParagraphStyle> GetLinkedStyle() const override;
  TdxString GetName() const override { return NameCore(); }
  TdxApiRef<IzaDiveDizuCharacterStyle> GetParent() const override;
  bool GetPrimary() const override { return InnerStyle().Primary(); }
  void SetLinkedStyle(const IzaDiveDizuParagraphStyle* AValue) override;
  void SetName(const TdxString& AValue) override { SetNameCore(AValue); }
  void SetParent(const IzaDiveDizuCharacterStyle* AValue) override;
  void SetPrimary(bool AValue) override { InnerStyle().SetPrimary(AValue); }
};

class TdxNativeParagraphStyle : public TdxNativeStyleCore<TdxParagraphStyle>, public IzaDiveDizuParagraphStyle {
public:
  TdxNativeParagraphStyle(TdxNativeSubDocument& ADocument, TdxParagraphStyle& AStyle,
                          std::unique_ptr<TdxParagraphStyle> AOwned = nullptr);
  static TdxApiRef<IzaDiveDizuParagraphStyle> Wrap(TdxNativeSubDocument& ADocument, TdxParagraphStyle* AStyle);

  TdxApiRef<IzaDiveDizuTabInfoCollection> BeginUpdateTabs(bool AOnlyOwnTabs) override {
    return FParagraphProperties->BeginUpdateTabs(AOnlyOwnTabs);
  }
  void EndUpdateTabs(IzaDiveDizuTabInfoCollection* ATabs) override { FParagraphProperties->EndUpdateTabs(ATabs); }
  TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const override { return FParagraphProperties; }
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const override {
    return FCharacterProperties;
  }
  bool GetIsDeleted() const override { return IsDeletedCore(); }
  TdxApiRef<IzaDiveDizuCharacterStyle> GetLinkedStyle() const override;
  int32_t GetListLevelIndex() const override { return InnerStyle().GetOwnListLevelIndex(); }
  TdxString GetName() const override { return NameCore(); }
  TdxApiRef<IzaDiveDizuParagraphStyle> GetNextStyle() const override;
  int32_t GetNumberingListIndex() const override { return InnerStyle().GetNumberingListIndex(); }
  TdxApiRef<IzaDiveDizuParagraphStyle> GetParent() const override;
  bool GetPrimary() const override { return InnerStyle().Primary(); }
  void SetLinkedStyle(const IzaDiveDizuCharacterStyle* AValue) override;
  void SetListLevelIndex(int32_t AValue) override;
  void SetName(const TdxString& AValue) override { SetNameCore(AValue); }
  void SetNextStyle(const IzaDiveDizuParagraphStyle* AValue) override;
  void SetNumberingListIndex(int32_t AValue) override;
  void SetParent(const IzaDiveDizuParagraphStyle* AValue) override;
  void SetPrimary(bool AValue) override { InnerStyle().SetPrimary(AValue); }

  // A list index at or past the document's list count raises; negative ones pass.
  static void ValidateNumberingListIndex(const TdxDocumentModel& AModel, int32_t AValue);

private:
  TdxApiRef<IzaDiveDizuParagraphProperties> FParagraphProperties;
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> FCharacterProperties;
};

class TdxNativeTableConditionalStyle : public IzaDiveDizuTableConditionalStyle {
public:
  TdxNativeTableConditionalStyle(const TdxNativeStyleLife& ALife, TdxTableConditionalStyle& AStyle)
      : FLife(ALife), FInnerStyle(&AStyle) {}

  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() override;
  // The model keeps no tab stops for a part of a table style.
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> GetParagraphProperties() override;
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() override;
  TdxApiRef<IzaDiveDizuTablePropertiesBase> GetTableProperties() override;

private:
  TdxTableConditionalStyle& Inner() const {
    FLife.Check();
    return *FInnerStyle;
  }

  TdxNativeStyleLife FLife;
  TdxTableConditionalStyle* FInnerStyle;  // not owned
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> FCharacterProperties;
  TdxApiRef<IzaDiveDizuParagraphPropertiesBase> FParagraphProperties;
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> FTableCellProperties;
  TdxApiRef<IzaDiveDizuTablePropertiesBase> FTableProperties;
};

class TdxNativeTableStyle;

class TdxNativeTableConditionalStyleProperties : public IzaDiveDizuTableConditionalStyleProperties {
public:
  TdxNativeTableConditionalStyleProperties(TdxNativeTableStyle& AOwner, const TdxNativeStyleLife& ALife,
                                           TdxTableStyle& AStyle)
      : FOwner(&AOwner), FLife(ALife), FInnerStyle(&AStyle) {}

  TdxApiRef<IzaDiveDizuTableConditionalStyle> GetItem(
      TzaDiveDizuConditionalTableStyleFormattingType AType) const override;
  // Lives as long as the table style object that made this one.
  IzaDiveDizuTableStyle* GetOwner() const override;
  TdxApiRef<IzaDiveDizuTableConditionalStyle> CreateConditionalStyle(
      TzaDiveDizuConditionalTableStyleFormattingType AType) override;

private:
  static constexpr size_t TypeCount = 13;
  static size_t Slot(TzaDiveDizuConditionalTableStyleFormattingType AType);

  std::array<TdxApiRef<IzaDiveDizuTableConditionalStyle>, TypeCount> FItems;
  TdxNativeTableStyle* FOwner;  // not owned
  // The style itself, so that making parts does not need the owner object.
  TdxNativeStyleLife FLife;
  TdxTableStyle* FInnerStyle;  // not owned
};

// What table and cell styles share: their paragraph, character and cell properties.
template <class TModelStyle>
class TdxNativeCellFormattingStyleT : public TdxNativeStyleCore<TModelStyle> {
public:
  TdxNativeCellFormattingStyleT(TdxNativeSubDocument& ADocument, TModelStyle& AStyle,
                                std::unique_ptr<TModelStyle> AOwned);

protected:
  TdxApiRef<IzaDiveDizuParagraphProperties> FParagraphProperties;
  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> FCharacterProperties;
  // Made on first request: the model makes a style's cell properties only when asked.
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> TableCellPropertiesCore() const;

private:
  mutable TdxApiRef<IzaDiveDizuTableCellPropertiesBase> FTableCellProperties;
};

class TdxNativeTableStyle : public TdxNativeCellFormattingStyleT<TdxTableStyle>, public IzaDiveDizuTableStyle {
public:
  TdxNativeTableStyle(TdxNativeSubDocument& ADocument, TdxTableStyle& AStyle,
                      std::unique_ptr<TdxTableStyle> AOwned = nullptr);
  static TdxApiRef<IzaDiveDizuTableStyle> Wrap(TdxNativeSubDocument& ADocument, TdxTableStyle* AStyle);

  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const override {
    return FCharacterProperties;
  }
  TdxApiRef<IzaDiveDizuTableConditionalStyleProperties> GetConditionalStyleProperties() const override {
    return FConditionalStyleProperties;
  }
  bool GetIsDeleted() const override { return IsDeletedCore(); }
  TdxString GetName() const override { return NameCore(); }
  TdxApiRef<IzaDiveDizuTableStyle> GetParent() const override;
  TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const override { return FParagraphProperties; }
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() const override {
    return TableCellPropertiesCore();
  }
  // Made on first request, as the cell properties.
  TdxApiRef<IzaDiveDizuTablePropertiesBase> GetTableProperties() const override;
  void SetName(const TdxString& AValue) override { SetNameCore(AValue); }
  void SetParent(const IzaDiveDizuTableStyle* AValue) override;

private:
  mutable TdxApiRef<IzaDiveDizuTablePropertiesBase> FTableProperties;
  TdxApiRef<IzaDiveDizuTableConditionalStyleProperties> FConditionalStyleProperties;
};

class TdxNativeTableCellStyle : public TdxNativeCellFormattingStyleT<TdxTableCellStyle>,
                                public IzaDiveDizuTableCellStyle {
public:
  TdxNativeTableCellStyle(TdxNativeSubDocument& ADocument, TdxTableCellStyle& AStyle,
                          std::unique_ptr<TdxTableCellStyle> AOwned = nullptr)
      : TdxNativeCellFormattingStyleT(ADocument, AStyle, std::move(AOwned)) {}
  static TdxApiRef<IzaDiveDizuTableCellStyle> Wrap(TdxNativeSubDocument& ADocument, TdxTableCellStyle* AStyle);

  TdxApiRef<IzaDiveDizuCharacterPropertiesBase> GetCharacterProperties() const override {
    return FCharacterProperties;
  }
  bool GetIsDeleted() const override { return IsDeletedCore(); }
  TdxString GetName() const override { return NameCore(); }
  TdxApiRef<IzaDiveDizuTableCellStyle> GetParent() const override;
  TdxApiRef<IzaDiveDizuParagraphProperties> GetParagraphProperties() const override { return FParagraphProperties; }
  TdxApiRef<IzaDiveDizuTableCellPropertiesBase> GetTableCellProperties() const override {
    return TableCellPropertiesCore();
  }
  void SetName(const TdxString& AValue) override { SetNameCore(AValue); }
  void SetParent(const IzaDiveDizuTableCellStyle* AValue) override;
};

// ---- collections ----

// TWrapper wraps TModelStyle for TInterface; TModelCollection holds the model styles.
template <class TInterface, class TWrapper, class TModelStyle, class TModelCollection>
class TdxNativeStyleCollectionT : public IzaDiveDizuStyleCollection<TInterface> {
public:
  explicit TdxNativeStyleCollectionT(TdxNativeSubDocument& ADocument) : FDocument(&ADocument) {}

  int32_t GetCount() const override { return GetInnerStyles().Count(); }
  TdxApiRef<TInterface> GetItem(int32_t AIndex) const override {
    return TWrapper::Wrap(*FDocument, GetInnerStyles().GetItem(AIndex));
  }
  TdxApiRef<TInterface> GetItem(const TdxString& AName) const override {
    const int32_t index = GetInnerStyles().GetStyleIndexByName(AName);
    return index < 0 ? TdxApiRef<TInterface>() : GetItem(index);
  }
  TdxApiRef<TInterface> CreateNew() override {
    auto style = std::make_unique<TModelStyle>(&Model());
    TModelStyle& created = *style;
    return MakeApiRef<TInterface>(new TWrapper(*FDocument, created, std::move(style)));
  }
  void Add(const TInterface* AStyle) override;
  void Delete(const TInterface* AStyle) override {
    GetInnerStyles().Delete(ApiCast<const TWrapper>(AStyle).InnerStyle());
  }

protected:
  virtual TModelCollection& GetInnerStyles() const = 0;
  virtual void ValidateStyleProperties(const TModelStyle& AStyle) const { (void)AStyle; }
  TdxDocumentModel& Model() const;

private:
  TdxNativeSubDocument* FDocument;  // not owned
};

class TdxNativeCharacterStyleCollection
    : public TdxNativeStyleCollectionT<IzaDiveDizuCharacterStyle, TdxNativeCharacterStyle, TdxCharacterStyle,
                                       TdxCharacterStyleCollection> {
public:
  using TdxNativeStyleCollectionT::TdxNativeStyleCollectionT;

protected:
  TdxCharacterStyleCollection& GetInnerStyles() const override;
};

class TdxNativeParagraphStyleCollection
    : public TdxNativeStyleCollectionT<IzaDiveDizuParagraphStyle, TdxNativeParagraphStyle, TdxParagraphStyle,
                                       TdxParagraphStyleCollection> {
public:
  using TdxNativeStyleCollectionT::TdxNativeStyleCollectionT;

protected:
  TdxParagraphStyleCollection& GetInnerStyles() const override;
  void ValidateStyleProperties(const TdxParagraphStyle& AStyle) const override;
};

class TdxNativeTableStyleCollection
    : public TdxNativeStyleCollectionT<IzaDiveDizuTableStyle, TdxNativeTableStyle, TdxTableStyle,
                                       TdxTableStyleCollection> {
public:
  using TdxNativeStyleCollectionT::TdxNativeStyleCollectionT;

protected:
  TdxTableStyleCollection& GetInnerStyles() const override;
};

class TdxNativeTableCellStyleCollection
    : public TdxNativeStyleCollectionT<IzaDiveDizuTableCellStyle, TdxNativeTableCellStyle, TdxTableCellStyle,
                                       TdxTableCellStyleCollection> {
public:
  using TdxNativeStyleCollectionT::TdxNativeStyleCollectionT;

protected:
  TdxTableCellStyleCollection& GetInnerStyles() const override;
};

// What the document and the paragraph, list-level and table objects ask of styles.
class TdxNativeStyleCollections {
public:
  static TdxApiRef<IzaDiveDizuCharacterStyleCollection> GetCharacterStyleCollection(TdxNativeSubDocument& ADocument);
  static TdxApiRef<IzaDiveDizuParagraphStyleCollection> GetParagraphStyleCollection(TdxNativeSubDocument& ADocument);
  static TdxApiRef<IzaDiveDizuTableStyleCollection> GetTableStyles(TdxNativeSubDocument& ADocument);
  static TdxApiRef<IzaDiveDizuTableCellStyleCollection> GetTableCellStyles(TdxNativeSubDocument& ADocument);
  static TdxParagraphStyle& GetInnerStyle(const IzaDiveDizuParagraphStyle& AStyle);
  static TdxTableStyle& GetInnerStyle(const IzaDiveDizuTableStyle& AStyle);
  static TdxTableCellStyle& GetInnerStyle(const IzaDiveDizuTableCellStyle& AStyle);
  static TdxCharacterStyle& GetInnerStyle(const IzaDiveDizuCharacterStyle& AStyle);
};
