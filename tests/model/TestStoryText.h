#pragma once

// Reading a simple story back in tests: its buffer characters and a check that its
// paragraphs and runs agree with each other.

#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {

// Every run's buffer characters, marks included.
inline std::u16string StoryText(const TdxSimplePieceTable& AStory) {
  std::u16string result;
  for (int32_t i = 0; i < AStory.Runs()->GetCount(); ++i) result += AStory.GetRunNonEmptyText(i);
  return result;
}

// Paragraphs follow each other without gaps, own exactly their runs and end with a mark.
inline void ExpectConsistentStory(const TdxSimplePieceTable& AStory) {
  int32_t logPosition = 0;
  int32_t runIndex = 0;
  for (int32_t p = 0; p < AStory.GetParagraphCount(); ++p) {
    const TdxSimpleParagraph* paragraph = AStory.GetParagraphs()->GetItem(p);
    ASSERT_EQ(paragraph->GetLogPosition(), logPosition) << "paragraph " << p;
    ASSERT_EQ(paragraph->GetFirstRunIndex(), runIndex) << "paragraph " << p;
    int32_t length = 0;
    for (; runIndex <= paragraph->GetLastRunIndex(); ++runIndex) {
      ASSERT_EQ(AStory.Runs()->GetItem(runIndex)->Paragraph(), paragraph) << "run " << runIndex;
      length += AStory.Runs()->GetItem(runIndex)->GetLength();
    }
    ASSERT_EQ(paragraph->Length(), length) << "paragraph " << p;
    ASSERT_NE(dynamic_cast<const TdxParagraphRun*>(AStory.GetRuns()->GetItem(paragraph->GetLastRunIndex())), nullptr);
    logPosition += length;
  }
  ASSERT_EQ(runIndex, AStory.Runs()->GetCount());
}

}  // namespace velmo::test
