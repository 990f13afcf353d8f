/*
 * Turns a character code and its switches into a result model holding a single formatted
 * character. Initialize stores the code, flags, font and size; GetCharacter later maps the code to
 * one UTF-16 unit, and GetCalculatedValueCore inserts it and applies the formatting. A code that
 * cannot be parsed or mapped ends as a null value instead of an error.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.SymbolField.h"

#include "foundation/zaDiveDizu.Utils.Number.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Encoding.h"

#include <string>

namespace {

constexpr int32_t MaxUnicodeCode = 0xFFFF;
constexpr int32_t MaxAnsiCode = 0xFF;
constexpr int32_t SymbolCodePage = 1252;

}  // namespace

const TdxSwitchTable& TdxSymbolField::GetSwitchesWithArguments() const {
  static const TdxSwitchTable table = MakeSwitchTable({u"f", u"s"});
  return table;
}

TdxUpdateFieldOperationTypes TdxSymbolField::GetAllowedUpdateFieldTypes(const TdxFieldUpdateOnLoadOptions*) const {
  using enum TdxUpdateFieldOperationType;
  return {Load, Copy, Normal, CreateModelForExport};
}

TdxFieldResultOptions TdxSymbolField::GetCharacterFormatFlag() const {
  TdxFieldResultOptions result = TdxCalculatedFieldBase::GetCharacterFormatFlag();
  result.Include(TdxFieldResultOption::DoNotApplyFieldCodeFormatting);
  return result;
}

// Only a lower-case "0x" prefix selects hexadecimal: "0x41" and "65" both give 65. Anything
// unparsable gives -1, which GetCharacter treats as no character.
int32_t TdxSymbolField::ParseCharacterCode(const TdxString& AText) {
  int32_t result = 0;
  const std::u16string_view text(AText);
  const bool parsed = text.starts_with(u"0x")
                          ? TdxNumber::TryParse(text.substr(2), {TdxNumberStyle::AllowHexSpecifier}, result)
                          : TdxNumber::TryParseDecimal(text, result);
  return parsed ? result : -1;
}

void TdxSymbolField::Initialize(TdxSimplePieceTable& APieceTable,
                                std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FCharacterCode = ParseCharacterCode(Switches().GetArgumentAsString(0));
  FIsAnsiCharacter = Switches().GetBool(u"a");
  FIsUnicodeCharacter = Switches().GetBool(u"u");
  FFontName = Switches().GetString(u"f").value_or(TdxString());
  // Sizes are kept in half points, so "\s 12" is stored as 24.
  FDoubleFontSize = Switches().GetInt(u"s") * 2;
}

std::optional<char16_t> TdxSymbolField::GetCharacter() const {
  if (FCharacterCode < 0) return std::nullopt;
  if (FIsUnicodeCharacter) {
    if (FCharacterCode > MaxUnicodeCode) return std::nullopt;
    return static_cast<char16_t>(FCharacterCode);
  }
  if (FCharacterCode > MaxAnsiCode) return std::nullopt;
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(SymbolCodePage);
  if (!encoding) return std::nullopt;
  // Decoding matters for bytes whose code differs from Unicode: 128 becomes the euro sign, U+20AC,
  // not U+0080.
  const std::u16string text = encoding->GetString(std::string(1, static_cast<char>(FCharacterCode)));
  if (text.size() != 1) return std::nullopt;
  return text.front();
}

TdxCalculatedFieldValuePtr TdxSymbolField::GetCalculatedValueCore(TdxSimplePieceTable& ASourcePieceTable,
                                                                  TdxMailMergeDataMode, TdxField&) {
  const std::optional<char16_t> character = GetCharacter();
  if (!character) return TdxCalculatedFieldValue::NullValue();
  std::unique_ptr<TdxDocumentModel> result = CreateFieldResultModel(ASourcePieceTable);
  if (!result) return KeepOldResultValue();
  TdxPieceTable& story = *result->GetPieceTable();
  story.InsertFieldSymbolResult(0, *character);
  // The last inserted run is the symbol only until something else is inserted, so fetch its
  // properties straight after the insertion.
  TdxCharacterProperties& properties = *story.GetLastInsertedRunInfo().Run()->GetCharacterProperties();
  // Font and size are set only when the field names them; otherwise the run keeps what the
  // insertion gave it.
  if (!FFontName.empty()) properties.SetFontName(FFontName);
  if (FDoubleFontSize > 0) properties.SetDoubleFontSize(FDoubleFontSize);
  return std::make_shared<TdxCalculatedFieldValue>(std::move(result));
}
