// The children of w:settings that the body writer owns: background shape, protection,
// tab width, hyphenation, odd and even headers, document variables.

#include "formats/docx/zaDiveDizu.Export.OpenXml.Base.h"

#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"

namespace {

// Writes the document-wide settings in schema order, leaving out protection that is not enforced
// and an empty set of variables. The small character tests serve EncodeXmlName, which turns any
// text into a valid XML name by writing unfit units as _xHHHH_; the values of document variables
// pass through it. The model is only read, and it must hold at least one section, because the
// gutter side is taken from the first.
bool InRange(char32_t AChar, char32_t AFirst, char32_t ALast) { return AChar >= AFirst && AChar <= ALast; }

// The start characters of XML 1.0 names (fifth edition).
bool IsNameStartChar(char32_t AChar) {
  return AChar == u':' || InRange(AChar, u'A', u'Z') || InRange(AChar, u'a', u'z') || AChar == u'_' || InRange(AChar, 0xC0, 0xD6) ||
         InRange(AChar, 0xD8, 0xF6) || InRange(AChar, 0xF8, 0x2FF) || InRange(AChar, 0x370, 0x37D) ||
         InRange(AChar, 0x37F, 0x1FFF) || InRange(AChar, 0x200C, 0x200D) || InRange(AChar, 0x2070, 0x218F) ||
         InRange(AChar, 0x2C00, 0x2FEF) || InRange(AChar, 0x3001, 0xD7FF) || InRange(AChar, 0xF900, 0xFDCF) ||
         InRange(AChar, 0xFDF0, 0xFFFD) || InRange(AChar, 0x10000, 0xEFFFF);
}

// Digits, hyphen, period and combining marks may follow in a name but not begin it.
bool IsNameChar(char32_t AChar) {
  return IsNameStartChar(AChar) || AChar == u'-' || AChar == u'.' || InRange(AChar, u'0', u'9') || AChar == 0xB7 ||
         InRange(AChar, 0x300, 0x36F) || InRange(AChar, 0x203F, 0x2040);
}

bool IsHexDigit(char16_t AChar) {
  return InRange(AChar, u'0', u'9') || InRange(AChar, u'a', u'f') || InRange(AChar, u'A', u'F');
}

// "_xHHHH_" at AIndex: a reader would decode it, so its underscore is escaped itself.
bool StartsEscape(std::u16string_view AText, size_t AIndex) {
  // The pattern spans seven units, and the size is tested first so that the lookups at +1 and +6
  // stay inside the text. The x must be lower case: "_X0041_" is no escape.
  if (AIndex + 7 > AText.size() || AText[AIndex + 1] != u'x' || AText[AIndex + 6] != u'_') return false;
  for (size_t i = AIndex + 2; i < AIndex + 6; ++i)
    if (!IsHexDigit(AText[i])) return false;
  return true;
}

void AppendEscape(std::u16string& AResult, char16_t AUnit) {
  static constexpr char16_t Digits[] = u"0123456789ABCDEF";
  AResult += u"_x";
  // Takes the four hex digits from the highest down: 0x5F gives 0, 0, 5, F and so "_x005F_".
  for (int shift = 12; shift >= 0; shift -= 4) AResult += Digits[(AUnit >> shift) & 0xF];
  AResult += u'_';
}

}  // namespace

// Works unit by unit: "1a b" becomes "_x0031_a_x0020_b", as a digit can't begin a name and a space
// can't stand in one.
TdxString TdxWordProcessingMLBaseExporter::EncodeXmlName(std::u16string_view AName) {
  TdxString result;
  for (size_t i = 0; i < AName.size(); ++i) {
    const char16_t unit = AName[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool pair = high && i + 1 < AName.size() && AName[i + 1] >= 0xDC00 && AName[i + 1] <= 0xDFFF;
    // A lone surrogate or a non-character stands for nothing a reader could get back.
    if ((unit >= 0xD800 && unit <= 0xDFFF && !pair) || unit == 0xFFFE || unit == 0xFFFF) continue;
    // Joins the halves of a pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600, which is
    // allowed in names and copied as both units.
    const char32_t code = pair ? 0x10000 + ((unit - 0xD800) << 10) + (AName[i + 1] - 0xDC00) : unit;
    // The test looks at the result, not at i, so a character after skipped leading units is still
    // judged as the first.
    const bool valid = result.empty() ? IsNameStartChar(code) : IsNameChar(code);
    // Comes before the validity test, since an underscore is itself valid. "_x0041_" turns into
    // "_x005F_x0041_" and decodes to the same text, not to "A".
    if (unit == u'_' && StartsEscape(AName, i)) {
      AppendEscape(result, unit);
    } else if (valid) {
      result += unit;
      if (pair) result += AName[i + 1];
    } else {
      AppendEscape(result, unit);
      // An escape holds one UTF-16 unit, so an unfit pair takes two.
      if (pair) AppendEscape(result, AName[i + 1]);
    }
    if (pair) ++i;
  }
  return result;
}

void TdxWordProcessingMLBaseExporter::WriteSettingsCore() {
  const TdxDocumentProperties& properties = Model().DocumentProperties();
  WriteWpBoolValue("displayBackgroundShape", properties.GetDisplayBackgroundShape());
  // The file keeps one gutter side for the document: the first section's.
  WriteWpBoolValueAsTag("gutterAtTop", Model().GetSections()->First()->Margins().GetGutterAlignment() ==
                                           TdxSectionGutterAlignment::Top);
  ExportDocumentProtectionSettings();
  WriteWpIntValue("defaultTabStop", ModelUnitsToTwips(properties.GetDefaultTabWidth()));
  WriteWpBoolValue("autoHyphenation", properties.GetHyphenateDocument());
  WriteWpBoolValue("evenAndOddHeaders", properties.GetDifferentOddAndEvenPages());
  ExportDocumentVariablesSettings();
  WriteWpEmptyElement("clrSchemeMapping");
}

void TdxWordProcessingMLBaseExporter::ExportDocumentProtectionSettings() {
  const TdxDocumentProtectionProperties& protection = Model().ProtectionProperties();
  if (!protection.GetEnforceProtection()) return;
  WriteWpElement("documentProtection", [&] {
    WriteWpBoolAttr("enforcement", protection.GetEnforceProtection());
    if (protection.GetProtectionType() == TdxDocumentProtectionType::ReadOnly)
      WriteWpStringAttr("edit", GetWordProcessingMLValue(TdxWordProcessingMLValue("readOnly", "read-only")));
    ExportDocumentProtectionSettingsCore();
    ExportLegacyPasswordHash(protection.GetWord2003PasswordHash());
  });
}

void TdxWordProcessingMLBaseExporter::ExportLegacyPasswordHash(const TdxBytes& AHash) {
  // The reader keeps the four bytes in the order the eight digits give them; a hash of
  // any other length is not one this attribute can hold.
  if (AHash.size() != 4) return;
  uint32_t value = 0;
  // The first byte ends up highest: 12 34 AB CD gives 0x1234ABCD, whatever the machine's byte
  // order.
  for (const uint8_t byte : AHash) value = (value << 8) | byte;
  WriteWpStringAttr("unprotectPassword", ConvertToHexBinary(value));
}

void TdxWordProcessingMLBaseExporter::ExportDocumentVariablesSettings() {
  const TdxDocumentVariableCollection& variables = Model().Variables();
  if (variables.Count() == 0) return;
  WriteWpElement("docVars", [&] {
    for (const std::u16string& name : variables.GetVariableNames())
      WriteWpElement("docVar", [&] {
        WriteWpStringAttr("name", std::u16string_view(name));
        // The value is encoded and the name is written as it stands: "two words" is stored as
        // "two_x0020_words". The encoded temporary lives until the call ends, so the view of it
        // stays valid.
        WriteWpStringAttr("val", std::u16string_view(EncodeXmlName(variables.GetItem(name).AsString())));
      });
  });
}
