#pragma once

// Reads a w:body with the document reader and looks at what came out: the text, its
// runs and its paragraphs.

#include "formats/docx/OpenXmlTestSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

namespace velmo::test {

// Each reader reads once.
struct TDocumentReader {
  TdxDocumentModel Model;
  // What the styles and numbering parts would have made; loading first empties the model.
  std::function<void()> BeforeBody = [] {};
  TOpenXmlTestImporter Importer{Model, [this](TdxWordProcessingMLBaseImporter& AImporter) -> TdxDestinationPtr {
                                  BeforeBody();
                                  return std::make_shared<TdxDocumentDestination>(AImporter);
                                }};

  void Read(std::string_view ABody) { Importer.ImportBody(ABody); }
  TdxPieceTable& Story() const { return *Model.GetPieceTable(); }
  int32_t ParagraphCount() const { return Story().GetParagraphs()->GetCount(); }
  TdxParagraph& Paragraph(int32_t AIndex) const {
    return static_cast<TdxParagraph&>(*Story().GetParagraphs()->GetItem(AIndex));
  }
  TdxParagraphProperties& Properties(int32_t AIndex) const { return *Paragraph(AIndex).GetParagraphProperties(); }
  // The runs' text; paragraph marks as "|", section marks as "#".
  std::u16string Text() const {
    std::u16string text;
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const auto* run = runs.GetItem(i);
      if (dynamic_cast<const TdxSectionRun*>(run))
        text += u"#";
      else if (dynamic_cast<const TdxParagraphRun*>(run))
        text += u"|";
      else
        text += run->GetPlainText(Story().TextBuffer());
    }
    return text;
  }
  // The first run whose text is exactly the text; the test fails without one.
  TdxTextRunBase& RunOf(std::u16string_view AText) const {
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (runs.GetItem(i)->GetPlainText(Story().TextBuffer()) == AText)
        return *static_cast<TdxTextRunBase*>(runs.GetItem(i));
    ADD_FAILURE() << "no run holds the text";
    return *static_cast<TdxTextRunBase*>(runs.GetItem(0));
  }
  int32_t Twips(int32_t AValue) const { return Model.UnitConverter().TwipsToModelUnits(AValue); }
  int32_t Points(int32_t AValue) const { return Model.UnitConverter().PointsToModelUnits(AValue); }
};

}  // namespace velmo::test
