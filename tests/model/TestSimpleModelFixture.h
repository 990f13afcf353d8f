#pragma once

// The fixture most tests of the simple document model share.

#include "TestSimpleDocumentModel.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {

// One test model, edits inside an update and text put into a story.
template <class TModel = TTestSimpleDocumentModel>
class TSimpleModelTest : public ::testing::Test {
protected:
  TTestSimplePieceTable& Story() { return Model.Main(); }
  template <class F>
  void InUpdate(F&& AAction) {
    Model.BeginUpdate();
    AAction();
    Model.EndUpdate();
  }
  // AText at ALogPosition of AStory (the main story by default), in one update.
  void Insert(int32_t ALogPosition, const std::u16string& AText, TdxSimplePieceTable* AStory = nullptr) {
    TdxSimplePieceTable& story = AStory ? *AStory : Story();
    InUpdate([&] { story.InsertTextCore(story.FindParagraphIndex(ALogPosition), ALogPosition, false, AText); });
  }

  TModel Model;
};

}  // namespace velmo::test
