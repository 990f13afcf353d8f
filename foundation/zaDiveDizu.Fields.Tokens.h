#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// What the field-code scanner and the formula calculator make of a stretch of a
// field's code. Invalid is 255 so that a new kind never collides with it.
enum class TdxTokenKind : uint8_t {
  Eof = 0,
  OpEQ = 1,
  OpNEQ = 2,
  OpLOW = 3,
  OpLOWEQ = 4,
  OpHI = 5,
  OpHIEQ = 6,
  OpPLUS = 7,
  OpMINUS = 8,
  OpMUL = 9,
  OpDIV = 10,
  OpPOW = 11,
  OpenParenthesis = 12,
  CloseParenthesis = 13,
  Simple = 14,
  DocPropertyInfoCommon = 15,
  DocPropertyCategory = 16,
  DocProperty = 17,
  DocumentInformation = 18,
  Eq = 19,
  DateAndTimeFormattingSwitchBegin = 20,
  GeneralFormattingSwitchBegin = 21,
  NumericFormattingSwitchBegin = 22,
  CommonStringFormatSwitchBegin = 23,
  Text = 24,
  QuotedText = 25,
  FieldSwitchCharacter = 26,
  Constant = 27,
  Percent = 28,
  SeparatorChar = 29,
  FunctionName = 30,
  Template = 31,
  Invalid = 255
};

// One token with its place in the scanned text. Tokens are shared: the list of a
// scan, a chain predecessor and the arguments made from it all hold it.
class IdxToken {
public:
  virtual ~IdxToken() = default;
  virtual TdxTokenKind GetActualKind() const = 0;
  virtual int32_t GetKind() const = 0;
  virtual TdxString GetTokenValue() const = 0;
  virtual int32_t GetPosition() const = 0;
  virtual int32_t GetLength() const = 0;
  virtual std::shared_ptr<IdxToken> GetNext() const = 0;
  virtual void SetTokenValue(const TdxString& AValue) = 0;
  virtual void SetLength(int32_t AValue) = 0;
  virtual void SetNext(std::shared_ptr<IdxToken> AValue) = 0;
};

class TdxToken : public IdxToken {
public:
  TdxToken(TdxTokenKind AKind, int32_t APosition, TdxString AValue, int32_t ALength);

  TdxTokenKind GetActualKind() const override { return static_cast<TdxTokenKind>(FKind & 0xFF); }
  int32_t GetKind() const override { return FKind; }
  TdxString GetTokenValue() const override { return FTokenValue; }
  int32_t GetPosition() const override { return FPosition; }
  int32_t GetLength() const override { return FLength; }
  std::shared_ptr<IdxToken> GetNext() const override { return FNext; }
  void SetTokenValue(const TdxString& AValue) override { FTokenValue = AValue; }
  void SetLength(int32_t AValue) override { FLength = AValue; }
  void SetNext(std::shared_ptr<IdxToken> AValue) override { FNext = std::move(AValue); }

private:
  int32_t FKind;
  int32_t FPosition;
  int32_t FLength;
  TdxString FTokenValue;
  std::shared_ptr<IdxToken> FNext;
};

// The tokens of one scan in scan order. Holding IdxToken itself makes an entry of
// another kind impossible.
class TdxTokenList {
public:
  void Add(std::shared_ptr<IdxToken> AToken) { FItems.push_back(std::move(AToken)); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // An index outside the list raises the argument error.
  const std::shared_ptr<IdxToken>& GetItem(int32_t AIndex) const;
  const std::shared_ptr<IdxToken>& First() const { return GetItem(0); }
  const std::shared_ptr<IdxToken>& Last() const { return GetItem(Count() - 1); }

private:
  std::vector<std::shared_ptr<IdxToken>> FItems;
};

// A field argument read from a token: it follows later changes of the token.
class IdxArgument {
public:
  virtual ~IdxArgument() = default;
  virtual TdxString GetValue() const = 0;
  virtual int32_t GetStartPosition() const = 0;
  virtual int32_t GetLength() const = 0;
};

class TdxArgument : public IdxArgument {
public:
  explicit TdxArgument(std::shared_ptr<IdxToken> AToken) : FToken(std::move(AToken)) {}

  TdxString GetValue() const override { return FToken->GetTokenValue(); }
  int32_t GetStartPosition() const override { return FToken->GetPosition(); }
  int32_t GetLength() const override { return FToken->GetLength(); }

private:
  std::shared_ptr<IdxToken> FToken;
};

// Quoted text in a field's code. Inside the quotes a double quote is written with a
// backslash before it, and a run of backslashes just before a written quote (an
// escaped one or the closing one) is doubled; every other backslash stands for
// itself. So a text without quotes and without a trailing backslash is written as it
// is, a code written by others with escaped quotes reads as they meant it, and
// reading gives back every text this writing produced. AText comes back without the
// surrounding quotes.
TdxString EscapeFieldCodeQuotedText(const TdxString& AText);

// Reads quoted text the way the field-code scanner does: the characters after the
// opening quote, one at a time.
class TdxQuotedTextReader {
public:
  // False for the quote that closes the text; that quote is not part of it.
  bool Add(char16_t AChar);
  // What was read; backslashes at the end of an unclosed text stand for themselves.
  TdxString Text() const { return FText + TdxString(FBackslashes, u'\\'); }

private:
  TdxString FText;
  size_t FBackslashes = 0;  // read, not yet known to be before a quote
};
