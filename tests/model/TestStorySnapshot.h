#pragma once

// A story written out line by line, to compare whole states of a story in tests.

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace velmo::test {

inline std::string Utf8(const std::u16string& AText) { return Utf16ToUtf8(AText); }

// Everything a story is: per paragraph its place, runs and formatting, per run its
// kind, text, buffer slice, formatting and style, per field its runs, code view and
// hyperlink target.
inline std::vector<std::string> Snapshot(TdxSimplePieceTable& APieceTable) {
  std::vector<std::string> result;
  const auto& paragraphs = *APieceTable.GetParagraphs();
  for (int32_t p = 0; p < paragraphs.GetCount(); ++p) {
    TdxSimpleParagraph* paragraph = paragraphs.GetItem(p);
    result.push_back("P" + std::to_string(paragraph->GetLogPosition()) + "," + std::to_string(paragraph->Length()) +
                     "," + std::to_string(paragraph->GetFirstRunIndex()) + "," +
                     std::to_string(paragraph->GetLastRunIndex()) + " style " +
                     std::to_string(paragraph->ParagraphStyleIndex()) + " properties " +
                     std::to_string(paragraph->GetParagraphProperties()->GetIndex()));
    for (int32_t r = paragraph->GetFirstRunIndex(); r <= paragraph->GetLastRunIndex(); ++r) {
      const TdxTextRunBase* run = APieceTable.GetRuns()->GetItem(r);
      EXPECT_EQ(run->Paragraph(), paragraph) << r;
      result.push_back(std::string(typeid(*run).name()) + " '" + Utf8(APieceTable.GetRunNonEmptyText(r)) + "' " +
                       std::to_string(run->StartIndex()) + "," + std::to_string(run->GetLength()) + " properties " +
                       std::to_string(run->CharacterProperties().GetIndex()) + " style " +
                       std::to_string(run->CharacterStyleIndex()));
    }
  }
  EXPECT_EQ(paragraphs.Last()->GetLastRunIndex(), APieceTable.Runs()->GetCount() - 1);
  const TdxFieldCollectionBase& fields = APieceTable.Fields();
  for (int32_t f = 0; f < fields.GetCount(); ++f) {
    const TdxField& field = *fields.GetItem(f);
    result.push_back("F" + std::to_string(field.Code().Start()) + "," + std::to_string(field.Code().End()) + "," +
                     std::to_string(field.Result().Start()) + "," + std::to_string(field.Result().End()) +
                     (field.GetIsCodeView() ? " code" : " result") + " '" +
                     Utf8(APieceTable.GetHyperlinkInfo(field).NavigateUri()) + "'");
  }
  return result;
}

}  // namespace velmo::test
