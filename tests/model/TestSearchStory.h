#pragma once

// A document for the search engine's tests: its main story is written piece by piece,
// each piece a run of its own, so that hidden text, pictures and paragraph marks
// stand where a test puts them.

#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <string>

namespace velmo::test {

class TSearchStory {
public:
  // "\r" in a piece ends a paragraph.
  TSearchStory& Add(const std::u16string& AText, bool AHidden = false) {
    size_t from = 0;
    while (from <= AText.size()) {
      const size_t to = std::min(AText.find(u'\r', from), AText.size());
      if (to > from) AddRun(AText.substr(from, to - from), AHidden);
      if (to == AText.size()) break;
      Story().InsertParagraph(End());
      from = to + 1;
    }
    return *this;
  }
  TSearchStory& Hidden(const std::u16string& AText) { return Add(AText, true); }
  TSearchStory& Picture() {
    TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
    Story().InsertInlinePicture(End(), picture, 100, 100);
    return *this;
  }

  TdxPieceTable& Story() { return *Model.GetPieceTable(); }
  TdxPieceTable* PieceTable() { return Model.GetPieceTable(); }
  // The final paragraph mark's log position.
  int32_t End() { return Story().GetDocumentEndLogPosition(); }
  TdxDocumentModelPosition Position(int32_t ALogPosition) {
    return TdxPositionConverter::ToDocumentModelPosition(PieceTable(), ALogPosition);
  }

  TdxDocumentModel Model;

private:
  void AddRun(const std::u16string& AText, bool AHidden) {
    Model.ResetMerging();
    Story().InsertText(End(), AText);
    TdxTextRunBase& run = *Story().GetRuns()->GetItem(Story().GetRuns()->GetCount() - 2);
    Model.BeginUpdate();
    run.GetCharacterProperties()->SetHidden(AHidden);
    Model.EndUpdate();
  }
};

}  // namespace velmo::test
