/*
 * Reads an entry's text, table identifier, level and page number flag from the switches and keeps
 * them for the contents generator, while the calculated value is empty text whatever they hold.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.TcField.h"

#include "foundation/zaDiveDizu.Utils.Number.h"

const TdxSwitchTable& TdxTocEntryField::GetSwitchesWithArguments() const {
  static const TdxSwitchTable table = MakeSwitchTable({u"f", u"l"});
  return table;
}

void TdxTocEntryField::Initialize(TdxSimplePieceTable& APieceTable,
                                  std::unique_ptr<TdxInstructionCollection> AInstructions) {
  TdxCalculatedFieldBase::Initialize(APieceTable, std::move(AInstructions));
  FText = Switches().GetArgumentAsString(0);
  // Stays optional, so an entry without "\f" differs from one whose identifier is empty.
  FId = Switches().GetString(u"f");
  int32_t level = 0;
  FLevel = TdxNumber::TryParseDecimal(Switches().GetString(u"l").value_or(u"1"), level) ? level : 0;
  FOmitPageNumber = Switches().GetBool(u"n");
}

TdxCalculatedFieldValuePtr TdxTocEntryField::GetCalculatedValueCore(TdxSimplePieceTable&, TdxMailMergeDataMode,
                                                                    TdxField&) {
  return std::make_shared<TdxCalculatedFieldValue>(TdxVariant(u""));
}
