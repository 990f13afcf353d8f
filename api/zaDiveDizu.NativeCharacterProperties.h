#pragma once

// Character formatting through the public API: one interface served by a range object
// (collects the writes and applies them to its range at the end, one undo step with the
// update bracket around it), a write-through wrapper of one model properties object
// (styles, list levels) and the document defaults, which refuse a reset. Every value is
// nullable: empty means "not set here" or, over a range, "not alike on all of it".

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"

#include <memory>
#include <optional>

class TdxNativeSubDocument;

class IzaDiveDizuCharacterPropertiesBase : public virtual IzaDiveDizuInterface {
public:
  virtual std::optional<bool> GetAllCaps() const = 0;
  virtual std::optional<TdxAlphaColor> GetBackColor() const = 0;
  // Points.
  virtual std::optional<float> GetFontSize() const = 0;
  virtual std::optional<bool> GetBold() const = 0;
  virtual std::optional<TdxAlphaColor> GetForeColor() const = 0;
  virtual std::optional<bool> GetItalic() const = 0;
  virtual std::optional<TdxString> GetFontName() const = 0;
  virtual std::optional<TzaDiveDizuUnderlineType> GetUnderline() const = 0;
  virtual std::optional<TzaDiveDizuStrikeoutType> GetStrikeout() const = 0;
  virtual std::optional<bool> GetHidden() const = 0;
  virtual std::optional<bool> GetSubscript() const = 0;
  virtual std::optional<bool> GetSuperscript() const = 0;
  virtual std::optional<TdxAlphaColor> GetStrikeoutColor() const = 0;
  virtual std::optional<TdxAlphaColor> GetUnderlineColor() const = 0;
  // An empty value resets the property: it is inherited again.
  virtual void SetAllCaps(const std::optional<bool>& AValue) = 0;
  virtual void SetBackColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  // Stored in half points, cut toward zero.
  virtual void SetFontSize(const std::optional<float>& AValue) = 0;
  virtual void SetBold(const std::optional<bool>& AValue) = 0;
  virtual void SetForeColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void SetItalic(const std::optional<bool>& AValue) = 0;
  virtual void SetFontName(const std::optional<TdxString>& AValue) = 0;
  virtual void SetUnderline(const std::optional<TzaDiveDizuUnderlineType>& AValue) = 0;
  virtual void SetStrikeout(const std::optional<TzaDiveDizuStrikeoutType>& AValue) = 0;
  virtual void SetHidden(const std::optional<bool>& AValue) = 0;
  // False leaves text of the other script as it is.
  virtual void SetSubscript(const std::optional<bool>& AValue) = 0;
  virtual void SetSuperscript(const std::optional<bool>& AValue) = 0;
  virtual void SetStrikeoutColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void SetUnderlineColor(const std::optional<TdxAlphaColor>& AValue) = 0;
  virtual void Reset() = 0;
  virtual void Reset(const TdxUsedCharacterFormattingOptions& AMask) = 0;
};

class IzaDiveDizuCharacterStyle;

// What a sub-document's BeginUpdateCharacters hands out.
class IzaDiveDizuCharacterProperties : public virtual IzaDiveDizuCharacterPropertiesBase {
public:
  // The one character style of every run; empty when they differ.
  virtual TdxApiRef<IzaDiveDizuCharacterStyle> GetStyle() const = 0;
  // At once, not at the end of the update: each run takes the style and loses its own
  // character formatting. An empty style or one of another document raises the
  // argument error and changes nothing.
  virtual void SetStyle(const IzaDiveDizuCharacterStyle* AStyle) = 0;
};

// Getters and setters over a value record and its use flags; the derived classes say
// where the record lives and how a value is stored.
class TdxNativeCharacterPropertiesBase : public virtual IzaDiveDizuCharacterPropertiesBase {
public:
  std::optional<bool> GetAllCaps() const override { return Read<P::AllCaps>(); }
  std::optional<TdxAlphaColor> GetBackColor() const override { return Read<P::BackColor>(); }
  std::optional<float> GetFontSize() const override;
  std::optional<bool> GetBold() const override { return Read<P::FontBold>(); }
  std::optional<TdxAlphaColor> GetForeColor() const override { return Read<P::ForeColor>(); }
  std::optional<bool> GetItalic() const override { return Read<P::FontItalic>(); }
  std::optional<TdxString> GetFontName() const override { return Read<P::FontName>(); }
  std::optional<TzaDiveDizuUnderlineType> GetUnderline() const override { return Read<P::FontUnderlineType>(); }
  std::optional<TzaDiveDizuStrikeoutType> GetStrikeout() const override { return Read<P::FontStrikeoutType>(); }
  std::optional<bool> GetHidden() const override { return Read<P::Hidden>(); }
  std::optional<bool> GetSubscript() const override { return IsScript(TdxCharacterFormattingScript::Subscript); }
  std::optional<bool> GetSuperscript() const override { return IsScript(TdxCharacterFormattingScript::Superscript); }
  std::optional<TdxAlphaColor> GetStrikeoutColor() const override { return Read<P::StrikeoutColor>(); }
  std::optional<TdxAlphaColor> GetUnderlineColor() const override { return Read<P::UnderlineColor>(); }

  void SetAllCaps(const std::optional<bool>& AValue) override { Write<P::AllCaps>(AValue); }
  void SetBackColor(const std::optional<TdxAlphaColor>& AValue) override { Write<P::BackColor>(AValue); }
  void SetFontSize(const std::optional<float>& AValue) override;
  void SetBold(const std::optional<bool>& AValue) override { Write<P::FontBold>(AValue); }
  void SetForeColor(const std::optional<TdxAlphaColor>& AValue) override { Write<P::ForeColor>(AValue); }
  void SetItalic(const std::optional<bool>& AValue) override { Write<P::FontItalic>(AValue); }
  void SetFontName(const std::optional<TdxString>& AValue) override { Write<P::FontName>(AValue); }
  void SetUnderline(const std::optional<TzaDiveDizuUnderlineType>& AValue) override {
    Write<P::FontUnderlineType>(AValue);
  }
  void SetStrikeout(const std::optional<TzaDiveDizuStrikeoutType>& AValue) override {
    Write<P::FontStrikeoutType>(AValue);
  }
  void SetHidden(const std::optional<bool>& AValue) override { Write<P::Hidden>(AValue); }
  void SetSubscript(const std::optional<bool>& AValue) override {
    SetScript(AValue, TdxCharacterFormattingScript::Subscript);
  }
  void SetSuperscript(const std::optional<bool>& AValue) override {
    SetScript(AValue, TdxCharacterFormattingScript::Superscript);
  }
  void SetStrikeoutColor(const std::optional<TdxAlphaColor>& AValue) override { Write<P::StrikeoutColor>(AValue); }
  void SetUnderlineColor(const std::optional<TdxAlphaColor>& AValue) override { Write<P::UnderlineColor>(AValue); }
  void Reset() override { Reset(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()); }
  using IzaDiveDizuCharacterPropertiesBase::Reset;

protected:
  using P = TdxCharacterPropertyTable;

  // The values the getters read and the flags that say which of them are set.
  virtual const TdxCharacterFormattingInfo& GetInfo() const = 0;
  virtual const TdxCharacterFormattingOptions& GetOptions() const = 0;
  // Where a value is stored; MarkUsed sets its flag unless the target does so itself.
  virtual IdxCharacterProperties& GetWriteTarget() = 0;
  virtual void MarkUsed(TzaDiveDizuUsedCharacterFormattingOption AOption) = 0;

private:
  template <class TProperty>
  std::optional<typename TProperty::TValue> Read() const {
    if (!GetOptions().GetValue(TProperty::Use)) return std::nullopt;
    return TProperty::Get(GetInfo());
  }
  template <class TProperty>
  void Write(const std::optional<typename TProperty::TValue>& AValue) {
    if (AValue)
      WriteCore<TProperty>(*AValue);
    else
      Reset(TdxUsedCharacterFormattingOptions{TProperty::Use});
  }
  template <class TProperty>
  void WriteCore(const typename TProperty::TValue& AValue) {
    TProperty::Set(GetWriteTarget(), AValue);
    MarkUsed(TProperty::Use);
  }
  std::optional<bool> IsScript(TdxCharacterFormattingScript AScript) const;
  void SetScript(const std::optional<bool>& AValue, TdxCharacterFormattingScript AScript);
};

// Writes straight through to model properties owned by a style, a list level or the
// document; each write is one undoable change of the model object.
class TdxNativeSimpleCharacterProperties : public TdxNativeCharacterPropertiesBase {
public:
  explicit TdxNativeSimpleCharacterProperties(TdxCharacterProperties& AProperties) : FProperties(&AProperties) {}

  void Reset(const TdxUsedCharacterFormattingOptions& AMask) override { FProperties->ResetUse(AMask); }
  using TdxNativeCharacterPropertiesBase::Reset;

protected:
  const TdxCharacterFormattingInfo& GetInfo() const override { return FProperties->GetInfo().Info(); }
  const TdxCharacterFormattingOptions& GetOptions() const override { return FProperties->GetInfo().Options(); }
  IdxCharacterProperties& GetWriteTarget() override { return *FProperties; }
  void MarkUsed(TzaDiveDizuUsedCharacterFormattingOption) override {}

private:
  TdxCharacterProperties* FProperties;  // not owned
};

// The document's defaults: everything else inherits from them, so they cannot be reset.
class TdxNativeDefaultCharacterProperties : public TdxNativeSimpleCharacterProperties {
public:
  using TdxNativeSimpleCharacterProperties::TdxNativeSimpleCharacterProperties;

  void Reset() override;
  void Reset(const TdxUsedCharacterFormattingOptions& AMask) override;
};

// Reads what the runs of a range set alike, each run by its own flags, and applies a
// collected value: the properties to reset first, then every value set.
class TdxNativeApiFontPropertiesModifier : public TdxFontPropertiesModifier {
public:
  TdxNativeApiFontPropertiesModifier(const TdxMergedCharacterProperties& ANewValue,
                                     const TdxUsedCharacterFormattingOptions& AResetOptions)
      : TdxFontPropertiesModifier(ANewValue), FResetOptions(AResetOptions) {}

  TdxSharedMergedCharacterProperties GetRunPropertyValue(const TdxTextRunBase& ARun) const override;
  TdxSharedMergedCharacterProperties Merge(const TdxSharedMergedCharacterProperties& ALeftValue,
                                           const TdxSharedMergedCharacterProperties& ARightValue) const override;
  void ModifyTextRun(TdxTextRunBase& ARun, int32_t ARunIndex) override;

private:
  TdxUsedCharacterFormattingOptions FResetOptions;
};

// The range object: values are taken once at creation and written back by Apply.
class TdxNativeCharacterProperties : public TdxNativeCharacterPropertiesBase, public IzaDiveDizuCharacterProperties {
public:
  TdxNativeCharacterProperties(TdxNativeSubDocument& ADocument, int32_t AFrom, int32_t ALength);

  void Reset(const TdxUsedCharacterFormattingOptions& AMask) override;
  using TdxNativeCharacterPropertiesBase::Reset;
  // Raises the argument error for a negative start or an empty range; nothing is written then.
  void Apply();
  TdxApiRef<IzaDiveDizuCharacterStyle> GetStyle() const override;
  void SetStyle(const IzaDiveDizuCharacterStyle* AStyle) override;

protected:
  const TdxCharacterFormattingInfo& GetInfo() const override { return FProperties->Info(); }
  const TdxCharacterFormattingOptions& GetOptions() const override { return FProperties->Options(); }
  IdxCharacterProperties& GetWriteTarget() override { return FProperties->Info(); }
  void MarkUsed(TzaDiveDizuUsedCharacterFormattingOption AOption) override {
    FProperties->Options().SetValue(AOption, true);
  }

private:
  TdxNativeSubDocument* FDocument;  // not owned
  int32_t FFrom;
  int32_t FLength;
  std::unique_ptr<TdxMergedCharacterProperties> FProperties;
  // A cleared flag: that property is reset at apply time.
  TdxUsedCharacterFormattingOptions FResetOptions = TdxCharacterFormattingOptions::GetRootCharacterFormattingOption();
};
