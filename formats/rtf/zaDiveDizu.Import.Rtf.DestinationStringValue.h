#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include <memory>
#include <string_view>

// A group whose text is one value (a name, a bookmark, a list level text): the text up
// to the first literal ";" written in it. An escaped ";" (hexadecimal or after a
// backslash) is text. A nested group starts with the text collected so far.
class TdxStringValueDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;

  TdxRtfDestinationPtr CreateClone() override;
  // The text before the first literal ";", or all of it.
  TdxString GetValue() const { return FValue.substr(0, FValueLength); }
  // What was read, without any cut.
  const TdxString& Text() const { return FValue; }

  static const TdxControlCharTranslatorTable& StringValueControlCharHT();
  static const TdxKeywordTranslatorTable& StringValueKeywordHT();

protected:
  virtual std::shared_ptr<TdxStringValueDestination> CreateEmptyClone() = 0;
  void ProcessCharCore(char16_t AChar) override { FValue.push_back(AChar); }
  bool ProcessLiteralCharCore(char AChar) override;
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &StringValueKeywordHT(); }
  const TdxControlCharTranslatorTable* GetControlCharHT() const override { return &StringValueControlCharHT(); }

private:
  TdxString FValue;
  size_t FValueLength = TdxString::npos;
};

// A string value destination of its own kind: the class that only needs a value.
template <class TDerived, class TBase = TdxStringValueDestination>
class TdxStringValueDestinationT : public TBase {
public:
  using TBase::TBase;

protected:
  std::shared_ptr<TdxStringValueDestination> CreateEmptyClone() override {
    return std::make_shared<TDerived>(this->Importer());
  }
};

// Blanks (below U+0021) at both ends removed.
TdxString TrimRtfValue(const TdxString& AValue);
