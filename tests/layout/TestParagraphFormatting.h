#pragma once

// A full document whose main story's paragraphs are cut into boxes with the fixed
// test fonts: the measuring canvas, the measurer and a helper that formats one
// paragraph.

#include "layout/zaDiveDizu.LayoutEngine.BoxMeasurer.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace velmo::test {

// The characters a box covers: both ends included, within one run.
inline int32_t Length(const TdxBox& ABox) { return ABox.GetEndPos().Offset() - ABox.GetStartPos().Offset() + 1; }
template <class TBox>
bool Is(const TdxBox& ABox) {
  return typeid(ABox) == typeid(TBox);
}

class TParagraphFormattingTest : public ::testing::Test {
protected:
  TParagraphFormattingTest() : Measurer(&Model, Graphics) { Measurer.SetPieceTable(&Story()); }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxSimpleParagraph& Paragraph(int32_t AIndex = 0) { return *Story().GetParagraphs()->GetItem(AIndex); }
  void SetText(const std::u16string& AText) {
    InModelUpdate(Model, [&] { Story().InsertText(0, AText); });
  }
  // Cuts and measures the paragraph; its boxes.
  TdxParagraphBoxCollection& Format(int32_t AIndex = 0) {
    TdxSimpleParagraph& paragraph = Paragraph(AIndex);
    TdxParagraphCharacterFormatter formatter(Story(), Measurer);
    formatter.Format(
        std::make_unique<TdxParagraphCharacterIterator>(paragraph, Story(), *Story().VisibleTextFilter()));
    TdxParagraphBoxCollection& boxes = TdxParagraphBoxCollection::Of(paragraph);
    boxes.SetParagraphStartRunIndex(paragraph.GetFirstRunIndex());
    return boxes;
  }

  TdxDocumentModel Model;
  TdxMeasureGraphics Graphics;
  TdxGdiBoxMeasurer Measurer;
};

}  // namespace velmo::test
