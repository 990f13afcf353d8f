/*
 * Registers the creation functions of seven field types with TdxFieldCalculatorService under their
 * field names. Nothing is registered until RegisterContentFieldTypes is called.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.ContentFieldTypes.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.DocVariableField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.HyperlinkField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.IfField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.MergeField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.SeqField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TcField.h"

#include <array>
#include <string_view>

namespace {

struct TFieldType {
  std::u16string_view Name;
  TdxCreateFieldDelegate Create;
};

// The size is part of the type: a new field type needs both a row and a higher count. With too few
// rows the rest would be registered with an empty name and a null function.
constexpr std::array<TFieldType, 7> FieldTypes{{
    {u"IF", &TdxIfField::Create},
    {u"DOCVARIABLE", &TdxDocVariableField::Create},
    {u"HYPERLINK", &TdxHyperlinkField::Create},
    {u"MERGEFIELD", &TdxMergefieldField::Create},
    {u"SEQ", &TdxSequenceField::Create},
    {u"TC", &TdxTocEntryField::Create},
    {u"PAGEREF", &TdxPageRefField::Create},
}};

}  // namespace

void RegisterContentFieldTypes() {
  for (const TFieldType& type : FieldTypes)
    TdxFieldCalculatorService::RegisterFieldType(TdxString(type.Name), type.Create);
}
