/*
 * Supplies the API tests with a document server, its model and a sub-document object of the main
 * story, along with helpers that read text and range bounds. Tests can write through the
 * sub-document and compare the result with the model behind it.
 */
#pragma once

// A document server over a real model with a sub-document object of its main story.

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "control/TestInnerDocumentServer.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {

class TApiTest : public ::testing::Test {
protected:
  TApiTest() : FServer(FOwner, FLog) {
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    RegisterOpenXmlFormats();
  }

  TdxDocumentModel& Model() { return *FServer.GetDocumentModel(); }
  TdxPieceTable& MainStory() { return *Model().GetPieceTable(); }
  // Created on first use and then shared by the whole test, whereas CreateSubDocument makes a new
  // object on each call.
  TdxReference<TdxNativeSubDocument>& Document() {
    if (!FDocument) FDocument = TdxNativeSubDocument::Create(&MainStory(), &FServer);
    return FDocument;
  }
  TdxReference<TdxNativeSubDocument> CreateSubDocument(TdxPieceTable& APieceTable) {
    return TdxNativeSubDocument::Create(&APieceTable, &FServer);
  }
  TdxPieceTable& HeaderStory() {
    return static_cast<TdxPieceTable&>(*Model().GetHeaders().Add(Model(), TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  }
  // The story's characters, paragraph marks as CR.
  static std::u16string StoryText(const TdxPieceTable& APieceTable) {
    std::u16string result;
    const TdxSimpleParagraphCollection& paragraphs = *APieceTable.GetParagraphs();
    for (int32_t p = 0; p < paragraphs.GetCount(); ++p) {
      const TdxSimpleParagraph& paragraph = *paragraphs.GetItem(p);
      // The last run of a paragraph is its mark, so the loop stops before it and a CR is added
      // instead. Paragraphs "ab" and "c" read as "ab\rc\r".
      for (int32_t i = paragraph.GetFirstRunIndex(); i < paragraph.GetLastRunIndex(); ++i)
        result += APieceTable.GetRunText(i);
      result += u'\r';
    }
    return result;
  }
  std::u16string Text() { return StoryText(MainStory()); }
  // Inserts at the start and clears nothing: "aaa" followed by "bbb" leaves "bbbaaa". Tests that
  // loop over cases must empty the document themselves.
  void SetText(const std::u16string& AText) {
    Document()->InsertText(Document()->CreatePosition(0).Get(), AText);
  }

  // The owner and the log are declared before the server because it is constructed from them; they
  // are also destroyed after it.
  TTestInnerDocumentServerOwner FOwner;
  std::vector<std::string> FLog;
  TTestInnerDocumentServer FServer;
  TdxReference<TdxNativeSubDocument> FDocument;
};

inline std::pair<int32_t, int32_t> Bounds(const IzaDiveDizuDocumentRange& ARange) {
  return {ARange.GetStart()->GetLogPosition(), ARange.GetEnd()->GetLogPosition()};
}

}  // namespace velmo::test
