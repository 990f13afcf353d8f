#pragma once

// TC: an entry of a table of contents. It shows nothing; the contents generator
// reads the entry's text, level and table identifier from the parsed field.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <cstdint>
#include <memory>
#include <optional>

class TdxTocEntryField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr Create() { return std::make_shared<TdxTocEntryField>(); }
  TdxString GetFieldTypeName() const override { return u"TC"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  const TdxString& Text() const { return FText; }
  const std::optional<TdxString>& Id() const { return FId; }
  // 1 without "\l", 0 when its argument is no integer.
  int32_t Level() const { return FLevel; }
  bool OmitPageNumber() const { return FOmitPageNumber; }

protected:
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  TdxString FText;
  std::optional<TdxString> FId;
  int32_t FLevel = 1;
  bool FOmitPageNumber = false;
};
