#pragma once

// SEQ: the number of a field in its named sequence (figures, tables), counted in the
// order of the story's field collection. The numbers are cached per story in the
// full collection's counter manager and recomputed after any change of the list.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.Fields.Collection.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

class TdxSequenceField : public TdxCalculatedFieldBase {
public:
  // No reset, and the number of a field without a sequence name.
  static constexpr int32_t NoValue = std::numeric_limits<int32_t>::min();

  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxSequenceField>(); }
  TdxString GetFieldTypeName() const override { return u"SEQ"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  const TdxString& Id() const { return FId; }
  bool IncrementCounter() const { return FIncrementCounter; }
  bool HideResult() const { return FHideResult; }
  // NoValue when "\r" is absent or no integer.
  int32_t NewCounterValue() const { return FNewCounterValue; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxString FId;
  bool FIncrementCounter = true;
  bool FHideResult = false;
  int32_t FNewCounterValue = NoValue;
};

struct TdxSequentialCounterItem {
  const TdxField* FField;
  int32_t FValue;
};

// The numbers of one sequence, for the fields counted so far.
class TdxSequentialFieldCounter {
public:
  explicit TdxSequentialFieldCounter(TdxString AId) : FId(std::move(AId)) {}
  virtual ~TdxSequentialFieldCounter() = default;

  virtual int32_t CalculateValue(const TdxField& ADocumentField, TdxSimplePieceTable& APieceTable);
  const TdxString& Id() const { return FId; }

protected:
  // Counts on from the last cached field up to ADocumentField.
  virtual int32_t UpdateCounter(const TdxField& ADocumentField, TdxSimplePieceTable& APieceTable);
  // The running number after AField: changed and cached only for a SEQ of this sequence.
  virtual int32_t UpdateCounterCore(TdxField& AField, int32_t ANumber, TdxSimplePieceTable& APieceTable);

private:
  TdxString FId;
  std::vector<TdxSequentialCounterItem> FValues;  // ascending by field index
};

class TdxSequentialFieldManager : public TdxSequentialFieldCustomManager {
public:
  explicit TdxSequentialFieldManager(TdxSimplePieceTable* APieceTable) : FPieceTable(APieceTable) {}

  int32_t CalculateCounterValue(const TdxSequenceField& AField, const TdxField& ADocumentField) override;
  void ClearCounters() override { FCounterTable.clear(); }

private:
  TdxSimplePieceTable* FPieceTable;
  std::unordered_map<TdxString, std::unique_ptr<TdxSequentialFieldCounter>> FCounterTable;
};
