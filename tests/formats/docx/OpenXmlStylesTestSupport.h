#pragma once

// Whole packages with a styles part and a numbering part, read by the real reader.

#include "formats/docx/OpenXmlPackageSupport.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>

namespace velmo::test {

inline constexpr char WordNamespaceDeclaration[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

inline std::string StylesPart(std::string_view AContent) {
  return "<w:styles" + std::string(WordNamespaceDeclaration) + ">" + std::string(AContent) + "</w:styles>";
}

inline std::string NumberingPart(std::string_view AContent) {
  return "<w:numbering" + std::string(WordNamespaceDeclaration) + ">" + std::string(AContent) + "</w:numbering>";
}

// The usual parts with word/styles.xml and word/numbering.xml, found by their default names.
inline std::vector<uint8_t> StyledPackage(std::string_view AStyles, std::string_view ANumbering = {},
                                          std::string_view ABody = "<w:p/>") {
  TParts parts = UsualParts(ABody);
  parts.emplace_back("word/styles.xml", StylesPart(AStyles));
  parts.emplace_back("word/numbering.xml", NumberingPart(ANumbering));
  return Package(parts);
}

// A model loaded from a package by the registered reader.
struct TStyledDocument {
  TdxDocumentModel Model;

  explicit TStyledDocument(const std::vector<uint8_t>& APackage) {
    TdxMemoryStream stream(APackage);
    TdxOpenXmlDocumentImporter().LoadDocument(&Model, stream, nullptr);
  }

  TdxParagraphStyleCollection& ParagraphStyles() const { return *Model.GetParagraphStyles(); }
  TdxCharacterStyleCollection& CharacterStyles() const { return *Model.GetCharacterStyles(); }
  TdxTableStyleCollection& TableStyles() const { return *Model.GetTableStyles(); }
  // The style of that name; the test fails without one.
  template <class TCollection>
  static auto& Named(TCollection& AStyles, std::u16string_view AName) {
    const int32_t index = AStyles.GetStyleIndexByName(TdxString(AName));
    EXPECT_GE(index, 0) << Utf16ToUtf8(TdxString(AName));
    return *AStyles.GetItem(std::max(index, 0));
  }
  TdxParagraphStyle& ParagraphStyle(std::u16string_view AName) const { return Named(ParagraphStyles(), AName); }
  TdxCharacterStyle& CharacterStyle(std::u16string_view AName) const { return Named(CharacterStyles(), AName); }
  TdxParagraph& Paragraph(int32_t AIndex) const {
    return static_cast<TdxParagraph&>(*Model.GetPieceTable()->GetParagraphs()->GetItem(AIndex));
  }
};

}  // namespace velmo::test
