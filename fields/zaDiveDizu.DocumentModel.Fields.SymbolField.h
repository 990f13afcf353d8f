#pragma once

// SYMBOL: one character given by its code, optionally in a font and size of its own.

#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"

#include <cstdint>
#include <memory>
#include <optional>

class TdxSymbolField : public TdxCalculatedFieldBase {
public:
  static TdxCalculatedFieldPtr CreateField() { return std::make_shared<TdxSymbolField>(); }
  TdxString GetFieldTypeName() const override { return u"SYMBOL"; }
  const TdxSwitchTable& GetSwitchesWithArguments() const override;
  TdxUpdateFieldOperationTypes GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions* AOptions) const override;
  // The character keeps the formatting the field's own switches give it.
  TdxFieldResultOptions GetCharacterFormatFlag() const override;
  // A size that is no integer raises the conversion error.
  void Initialize(TdxSimplePieceTable& APieceTable, std::unique_ptr<TdxInstructionCollection> AInstructions) override;

  // -1 when the argument is no number.
  int32_t CharacterCode() const { return FCharacterCode; }
  bool IsAnsiCharacter() const { return FIsAnsiCharacter; }
  bool IsUnicodeCharacter() const { return FIsUnicodeCharacter; }
  const TdxString& FontName() const { return FFontName; }
  // Twice the size in points; 0 without one.
  int32_t DoubleFontSize() const { return FDoubleFontSize; }
  // A Unicode code up to FFFF with "\u", else a Windows-1252 byte; none out of range.
  std::optional<char16_t> GetCharacter() const;

protected:
  // Without a character the shared null value clears the result.
  TdxCalculatedFieldValuePtr GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                    TdxMailMergeDataMode AMailMergeDataMode,
                                                    TdxField& ADocumentField) override;

private:
  static int32_t ParseCharacterCode(const TdxString& AText);

  int32_t FCharacterCode = -1;
  bool FIsAnsiCharacter = false;
  bool FIsUnicodeCharacter = false;
  TdxString FFontName;
  int32_t FDoubleFontSize = 0;
};
