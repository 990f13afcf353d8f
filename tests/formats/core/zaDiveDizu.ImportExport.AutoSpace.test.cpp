// The two auto-space switches of a paragraph through every writer and reader that keeps them.
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using F = TzaDiveDizuDocumentFormat;

struct TRegisteredFormats {
  TRegisteredFormats() {
    RegisterRtfFormats();
    RegisterDocFormats();
    RegisterOpenXmlFormats();
  }
  ~TRegisteredFormats() {
    UnregisterOpenXmlFormats();
    UnregisterDocFormats();
    UnregisterRtfFormats();
  }
};

TdxParagraph& ParagraphOf(TdxDocumentModel& AModel, int32_t AIndex) {
  return static_cast<TdxParagraph&>(*AModel.GetPieceTable()->GetParagraphs()->GetItem(AIndex));
}

// Latin letters, digits: the switches of each paragraph.
struct TSwitches {
  bool Latin;
  bool Digits;
  bool operator==(const TSwitches&) const = default;
};

TSwitches SwitchesOf(TdxParagraph& AParagraph) {
  return {AParagraph.GetAutoSpaceAsianLatin(), AParagraph.GetAutoSpaceAsianDigits()};
}

class AutoSpaceRoundTrip : public ::testing::Test, private TRegisteredFormats {};

TEST_F(AutoSpaceRoundTrip, EachSwitchComesBackInEachFormat) {
  // Paragraph 0 keeps the document's default, the others switch one or both off.
  const TSwitches paragraphs[] = {{true, true}, {false, true}, {true, false}, {false, false}};
  for (const F format : {F::OpenXml, F::Rtf, F::Doc}) {
    SCOPED_TRACE(static_cast<int>(format));
    TdxDocumentModel source;
    source.InternalAPI()->SetText(u"\u4E2Da\r\n\u4E2Da\r\n\u4E2D1\r\n\u4E2D1");
    for (int32_t i = 1; i < 4; ++i) {
      ParagraphOf(source, i).SetAutoSpaceAsianLatin(paragraphs[i].Latin);
      ParagraphOf(source, i).SetAutoSpaceAsianDigits(paragraphs[i].Digits);
    }
    TdxMemoryStream stream;
    source.InternalAPI()->SaveDocumentContent(format, stream, nullptr);
    stream.SetPosition(0);
    TdxDocumentModel read;
    read.InternalAPI()->LoadDocumentContent(format, stream, nullptr);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(SwitchesOf(ParagraphOf(read, i)), paragraphs[i]) << i;
  }
}

// A paragraph that does not name them: on in DOCX and DOC, as in a new document; off
// in RTF, whose writers name them on every paragraph that has them.
TEST_F(AutoSpaceRoundTrip, WhatAParagraphWithoutThemHas) {
  const struct {
    const char* Name;
    F Format;
    std::string Content;
    TSwitches Expected;
  } cases[] = {
      {"RTF without the keywords", F::Rtf, "{\\rtf1\\ansi \\pard a\\par}", {false, false}},
      {"RTF with both", F::Rtf, "{\\rtf1\\ansi \\pard\\aspalpha\\aspnum a\\par}", {true, true}},
      {"RTF with the letters' only", F::Rtf, "{\\rtf1\\ansi \\pard\\aspalpha a\\par}", {true, false}},
      {"RTF with the digits' only", F::Rtf, "{\\rtf1\\ansi \\pard\\aspnum a\\par}", {false, true}},
  };
  for (const auto& c : cases) {
    TdxMemoryStream stream(std::vector<uint8_t>(c.Content.begin(), c.Content.end()));
    TdxDocumentModel model;
    model.InternalAPI()->LoadDocumentContent(c.Format, stream, nullptr);
    EXPECT_EQ(SwitchesOf(ParagraphOf(model, 0)), c.Expected) << c.Name;
  }
  // A DOC paragraph without the properties, as written for a paragraph that has its defaults.
  TdxDocumentModel source;
  source.InternalAPI()->SetText(u"a");
  TdxMemoryStream stream;
  source.InternalAPI()->SaveDocumentContent(F::Doc, stream, nullptr);
  stream.SetPosition(0);
  TdxDocumentModel read;
  read.InternalAPI()->LoadDocumentContent(F::Doc, stream, nullptr);
  EXPECT_FALSE(ParagraphOf(read, 0).ParagraphProperties().GetUseAutoSpaceAsianLatin());
  EXPECT_EQ(SwitchesOf(ParagraphOf(read, 0)), (TSwitches{true, true}));
}

}  // namespace
