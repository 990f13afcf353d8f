#pragma once

// Stories with fields written as markup: "{" starts a field's code, "|" ends the
// code and "}" ends the result; everything else is text. "{ PAGE |3}" is one PAGE
// field with the result "3".

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <memory>
#include <string>
#include <vector>

namespace velmo::test {

// Appends the markup to the end of AStory; answers the fields in the order their
// results end, so a nested field stands before its holder.
inline std::vector<TdxField*> BuildFields(TdxSimplePieceTable& AStory, const std::u16string& AMarkup) {
  std::vector<TdxField*> result;
  std::vector<std::unique_ptr<TdxAddFieldHistoryItem>> open;
  int32_t position = AStory.GetDocumentEndLogPosition();
  std::u16string text;
  TdxCustomDocumentModel& model = *AStory.DocumentModel();
  model.BeginUpdate();
  auto flush = [&] {
    if (text.empty()) return;
    AStory.InsertTextCore(AStory.FindParagraphIndex(position), position, false, text);
    position += static_cast<int32_t>(text.size());
    text.clear();
  };
  for (const char16_t c : AMarkup) {
    if (c != u'{' && c != u'|' && c != u'}') {
      text += c;
      continue;
    }
    flush();
    const int32_t paragraph = AStory.FindParagraphIndex(position);
    if (c == u'{') {
      open.push_back(std::make_unique<TdxAddFieldHistoryItem>(&AStory));
      open.back()->FCodeStartRunIndex = AStory.InsertFieldCodeStartRunCore(paragraph, position, false);
    } else if (c == u'|') {
      open.back()->FCodeEndRunIndex = AStory.InsertFieldCodeEndRunCore(paragraph, position, false);
    } else {
      open.back()->FResultEndRunIndex = AStory.InsertFieldResultEndRunCore(paragraph, position, false);
      auto* added = static_cast<TdxAddFieldHistoryItem*>(TzaDiveDizuHistoryItem::AddAndExecute(std::move(open.back())));
      open.pop_back();
      result.push_back(AStory.Fields().GetItem(added->FInsertedFieldIndex));
    }
    ++position;
  }
  flush();
  model.EndUpdate();
  return result;
}

// The field of the markup that holds all others.
inline TdxField& BuildField(TdxSimplePieceTable& AStory, const std::u16string& AMarkup) {
  return *BuildFields(AStory, AMarkup).back();
}

}  // namespace velmo::test
