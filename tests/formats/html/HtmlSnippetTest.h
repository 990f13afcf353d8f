#pragma once

// Reads a piece of markup with the whole HTML reader and its real tag handlers, and
// looks at what came out: the text, its runs and its paragraphs.

#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

class HtmlSnippetTest : public ::testing::Test {
protected:
  void Import(std::string_view AHtml) {
    TdxMemoryStream stream(std::vector<uint8_t>(AHtml.begin(), AHtml.end()));
    TdxHtmlImporter importer(&Model, Options);
    importer.Import(&stream);
    CodePage = importer.GetCodePage();
  }
  TdxPieceTable& Story() const { return *Model.GetPieceTable(); }
  // The runs' text; paragraph marks as "|".
  std::u16string Text() const {
    std::u16string text;
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i) {
      const std::u16string part = runs.GetItem(i)->GetPlainText(Story().TextBuffer());
      text += part == u"\r\n" ? u"|" : part;
    }
    return text;
  }
  // The first run whose text contains the text (equal neighbours share one run); the
  // test fails without one.
  TdxTextRunBase& RunOf(std::u16string_view AText) const {
    const TdxTextRunCollection& runs = *Story().GetRuns();
    for (int32_t i = 0; i < runs.GetCount(); ++i)
      if (runs.GetItem(i)->GetPlainText(Story().TextBuffer()).find(AText) != std::u16string::npos)
        return *static_cast<TdxTextRunBase*>(runs.GetItem(i));
    ADD_FAILURE() << "no run holds the text";
    return *static_cast<TdxTextRunBase*>(runs.GetItem(0));
  }
  // The paragraph whose text (without its mark) is exactly the text.
  TdxParagraph& ParagraphOf(std::u16string_view AText) const {
    const auto& paragraphs = *Story().GetParagraphs();
    for (int32_t i = 0; i < paragraphs.GetCount(); ++i) {
      auto& paragraph = static_cast<TdxParagraph&>(*paragraphs.GetItem(i));
      std::u16string text;
      for (int32_t run = paragraph.GetFirstRunIndex(); run < paragraph.GetLastRunIndex(); ++run)
        text += Story().GetRuns()->GetItem(run)->GetPlainText(Story().TextBuffer());
      if (text == AText) return paragraph;
    }
    ADD_FAILURE() << "no paragraph holds the text";
    return static_cast<TdxParagraph&>(*paragraphs.GetItem(0));
  }
  int32_t PointsToModelUnits(int32_t APoints) const { return Model.UnitConverter().PointsToModelUnits(APoints); }

  TdxDocumentModel Model;
  std::shared_ptr<TdxHtmlDocumentImporterOptions> Options =
      TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>();
  int32_t CodePage = 0;
};

// HTML that LibreOffice wrote from an RTF document the test builds (T::FileName,
// T::Document), converted once per suite and read for each test; skipped without soffice.
template <class T>
class HtmlFromOfficeTest : public HtmlSnippetTest {
protected:
  static void SetUpTestSuite() {
    if (velmo::test::TOfficeConversion::Available())
      Converted = velmo::test::TOfficeConversion().Convert(T::FileName, T::Document, "html");
  }
  void SetUp() override {
    if (!velmo::test::TOfficeConversion::Available()) GTEST_SKIP() << "soffice is not installed";
    ASSERT_FALSE(Converted.empty());
    Import(std::string_view(reinterpret_cast<const char*>(Converted.data()), Converted.size()));
  }

  static inline std::vector<uint8_t> Converted;
};
