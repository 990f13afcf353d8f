#pragma once

// Reads the code of one field as tokens: the field type word, arguments, quoted
// texts, switches and, after a leading "=" or the word EQ, expression tokens. The
// code is read through an iterator that passes over the code of nested fields and
// reads their results as characters of the outer code.

#include "foundation/zaDiveDizu.Fields.Tokens.h"
#include "model/zaDiveDizu.DocumentModel.Core.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxField;
class TdxSimplePieceTable;
class TdxTextRunBase;

// A field code, one character at a time.
class IdxFieldIterator {
public:
  virtual ~IdxFieldIterator() = default;
  virtual int32_t GetPosition() const = 0;
  virtual char16_t ReadNextChar() = 0;
  virtual bool IsEnd() const = 0;
  // The character 0 at the end.
  virtual char16_t PeekNextChar() const = 0;
  virtual void AdvanceNextChar(bool ASkipNestedFields = true) = 0;
  virtual bool IsFieldCodeStart() const = 0;
  virtual bool IsFieldEnd() const = 0;
  virtual bool IsFieldCodeEnd() const = 0;
};

// Walks a field's code in its story. The marks of nested fields are never read.
class TdxDocumentFieldIterator : public IdxFieldIterator {
public:
  TdxDocumentFieldIterator(TdxSimplePieceTable& APieceTable, const TdxField& AField);

  int32_t GetPosition() const override { return FPosition.LogPosition(); }
  char16_t ReadNextChar() override;
  bool IsEnd() const override { return FPosition.RunIndex() >= FLastRunIndex; }
  char16_t PeekNextChar() const override;
  void AdvanceNextChar(bool ASkipNestedFields = true) override;
  bool IsFieldCodeStart() const override;
  bool IsFieldEnd() const override;
  bool IsFieldCodeEnd() const override;

protected:
  virtual TdxSimplePieceTable& GetPieceTable() const { return FPieceTable; }
  virtual bool IsNestedFieldBegin(const TdxTextRunBase& ARun) const;
  virtual bool IsNestedFieldEnd(const TdxTextRunBase& ARun) const;
  // From a nested code start mark to the start of that field's result.
  virtual void StartNestedField();
  // From a nested result end mark to the run after it.
  virtual void EndNestedField();
  virtual void SkipNestedFields();

private:
  const TdxTextRunBase& CurrentRun() const;
  void MoveToRun(int32_t ARunIndex);

  TdxSimplePieceTable& FPieceTable;
  TdxDocumentModelPosition FPosition;
  int32_t FLastRunIndex;
  std::u16string FCurrentRunText;
  int32_t FNestedLevel = 0;
};

enum class TdxScannerStateType : uint8_t {
  Simple = 0, Expression = 1, Instructions = 2, EqSwitches = 3, EqInstructions = 4
};

// Whether the story reads the "\$" switch of field codes; none does.
inline bool SupportFieldCommonStringFormat(const TdxSimplePieceTable&) { return false; }

class TdxFieldScanner;

// What the scanner reads next depends on what it has read so far.
class TdxScannerStateBase {
public:
  explicit TdxScannerStateBase(TdxFieldScanner& AScanner) : FScanner(AScanner) {}
  virtual ~TdxScannerStateBase() = default;
  virtual TdxScannerStateType GetStateType() const = 0;
  virtual std::shared_ptr<IdxToken> ReadNextToken() = 0;
  virtual TdxScannerStateType GetNextState(const IdxToken& AToken) const = 0;

protected:
  TdxFieldScanner& FScanner;
};

// The first token: the field type word, or "=" that starts an expression.
class TdxScannerStateSimpleToken : public TdxScannerStateBase {
public:
  using TdxScannerStateBase::TdxScannerStateBase;
  TdxScannerStateType GetStateType() const override { return TdxScannerStateType::Simple; }
  std::shared_ptr<IdxToken> ReadNextToken() override;
  TdxScannerStateType GetNextState(const IdxToken& AToken) const override;
};

class TdxScannerStateExpression : public TdxScannerStateBase {
public:
  using TdxScannerStateBase::TdxScannerStateBase;
  TdxScannerStateType GetStateType() const override { return TdxScannerStateType::Expression; }
  std::shared_ptr<IdxToken> ReadNextToken() override;
  TdxScannerStateType GetNextState(const IdxToken& AToken) const override;

private:
  std::shared_ptr<IdxToken> ReadWord(int32_t AStart);
};

// Arguments and switches.
class TdxScannerStateInstructions : public TdxScannerStateBase {
public:
  using TdxScannerStateBase::TdxScannerStateBase;
  TdxScannerStateType GetStateType() const override { return TdxScannerStateType::Instructions; }
  std::shared_ptr<IdxToken> ReadNextToken() override;
  TdxScannerStateType GetNextState(const IdxToken&) const override { return GetStateType(); }
};

// After EQ: switches until "(" opens an instruction list.
class TdxScannerStateEqSwitches : public TdxScannerStateInstructions {
public:
  using TdxScannerStateInstructions::TdxScannerStateInstructions;
  TdxScannerStateType GetStateType() const override { return TdxScannerStateType::EqSwitches; }
  std::shared_ptr<IdxToken> ReadNextToken() override;
  TdxScannerStateType GetNextState(const IdxToken& AToken) const override;
};

// Inside an EQ instruction list: items between separators up to ")".
class TdxScannerStateEqInstructions : public TdxScannerStateBase {
public:
  using TdxScannerStateBase::TdxScannerStateBase;
  TdxScannerStateType GetStateType() const override { return TdxScannerStateType::EqInstructions; }
  std::shared_ptr<IdxToken> ReadNextToken() override;
  TdxScannerStateType GetNextState(const IdxToken& AToken) const override;
};

class TdxFieldScanner {
public:
  TdxFieldScanner(std::unique_ptr<IdxFieldIterator> AIterator, bool ASupportFieldCommonStringFormat,
                  bool AEnableFieldNames, int32_t AMaxFieldSwitchLength);
  // The settings of the story and its document model.
  TdxFieldScanner(std::unique_ptr<IdxFieldIterator> AIterator, const TdxSimplePieceTable& APieceTable);
  TdxFieldScanner(const TdxFieldScanner&) = delete;
  TdxFieldScanner& operator=(const TdxFieldScanner&) = delete;
  virtual ~TdxFieldScanner();

  // The next token, consumed.
  std::shared_ptr<IdxToken> Scan();
  // One token further ahead at each call.
  std::shared_ptr<IdxToken> Peek();
  // The next Peek starts again after the last scanned token.
  void ResetPeek() { FCurrentPeekToken = FCurrentScanToken; }
  // Skips white space without entering nested fields; true when a nested field starts there.
  bool IsFieldStart();
  // The code of the nested field that starts here, taken whole.
  std::shared_ptr<IdxToken> ScanEntireFieldToken();

  // The token's text is a keyword.
  static bool IsValidFirstToken(const IdxToken& AToken);
  // The kind of a keyword; Invalid (255) for any other text.
  static TdxTokenKind GetTokenKindByVal(std::u16string_view AText);

  virtual char16_t GetSeparatorChar() const { return FSeparatorChar; }
  virtual char16_t GetDecimalSeparator() const { return FDecimalSeparator; }
  virtual bool IsWhiteSpace(char16_t ACh) const;
  virtual bool IsSwitchToken(TdxTokenKind AKind) const;

  // For the states.
  IdxFieldIterator& Iterator() const { return *FIterator; }
  bool EnableFieldNames() const { return FEnableFieldNames; }
  // A token from APosition to the iterator's position.
  std::shared_ptr<IdxToken> CreateToken(TdxTokenKind AKind, int32_t APosition, TdxString AValue);
  // A switch whose backslash at APosition was read.
  std::shared_ptr<IdxToken> ReadSwitch(int32_t APosition);
  // Characters up to white space, a backslash or the end.
  TdxString ReadWord();

private:
  std::shared_ptr<IdxToken> PeekCore();
  std::shared_ptr<IdxToken> ReadQuotedText();
  void SkipWhiteSpace(bool AEnterNestedFields);
  void ChangeState(TdxScannerStateType AType);

  std::shared_ptr<IdxToken> FFirstToken;  // the head of the chain
  std::shared_ptr<IdxToken> FCurrentPeekToken;
  std::shared_ptr<IdxToken> FCurrentScanToken;
  char16_t FDecimalSeparator;
  bool FEnableFieldNames;
  std::unique_ptr<IdxFieldIterator> FIterator;
  int32_t FMaxFieldSwitchLength;
  char16_t FSeparatorChar;
  std::unique_ptr<TdxScannerStateBase> FState;
  bool FSupportFieldCommonStringFormat;
  TdxTokenList FTokens;
};
