/*
 * Maps field type names to factory functions in a fixed table, which one call walks from top to
 * bottom, handing each pair to the calculator service.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldTypes.h"

#include "fields/zaDiveDizu.DocumentModel.Fields.DateTimeFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.DocVariableField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FileNameField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.HyperlinkField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.IfField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.MergeField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PageFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PictureFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.SeqField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.SymbolField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TcField.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"

#include <array>
#include <string_view>

namespace {

// The name is a view of a literal with static lifetime, so a row owns no memory and the whole
// table can be a compile-time constant.
struct TFieldType {
  std::u16string_view Name;
  TdxCreateFieldDelegate Create;
};

// The size is written out: with fewer than 17 rows the remainder would be value-initialized and
// registered under an empty name, and with more the table does not compile. A new field type needs
// both its row and a larger count.
constexpr std::array<TFieldType, 17> FieldTypes{{
    {u"PAGE", &TdxPageField::CreateField},
    {u"NUMPAGES", &TdxNumPagesField::CreateField},
    {u"DATE", &TdxDateField::CreateField},
    {u"TIME", &TdxTimeField::CreateField},
    {u"CREATEDATE", &TdxCreateDateField::CreateField},
    {u"INCLUDEPICTURE", &TdxIncludePictureField::CreateField},
    {u"SHAPE", &TdxShapeField::CreateField},
    {u"SYMBOL", &TdxSymbolField::CreateField},
    {u"IF", &TdxIfField::Create},
    {u"DOCVARIABLE", &TdxDocVariableField::Create},
    {u"HYPERLINK", &TdxHyperlinkField::Create},
    {u"MERGEFIELD", &TdxMergefieldField::Create},
    {u"SEQ", &TdxSequenceField::Create},
    {u"TC", &TdxTocEntryField::Create},
    {u"PAGEREF", &TdxPageRefField::Create},
    {u"TOC", &TdxTocField::Create},
    {u"FILENAME", &TdxFileNameField::CreateField},
}};

}  // namespace

void RegisterBuiltInFieldTypes() {
  // Registration is given a string object, so one is built from each view.
  for (const TFieldType& type : FieldTypes)
    TdxFieldCalculatorService::RegisterFieldType(TdxString(type.Name), type.Create);
}
