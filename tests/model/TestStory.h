/*
 * Builds stories from bare run lengths, for tests that need positions and indexes but no text.
 * CreateStory makes a piece table without a document model and calls AddParagraph for each inner
 * list, which places the paragraph and its runs right behind the existing ones. Paragraphs and
 * runs count the calls they get in public fields.
 */
#pragma once

// The smallest concrete story over the custom layer: paragraphs in the indexed tree,
// runs that stand for nothing but their length.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"
#include "model/zaDiveDizu.DocumentModel.IndexedTree.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace velmo::test {

// A paragraph that names its runs as the range its formatting changes touch.
class TTestParagraph : public TdxCustomParagraph, public IdxObtainAffectedRangeListener {
public:
  using TdxCustomParagraph::TdxCustomParagraph;
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateParagraphPropertiesChangedHistoryItem() override {
    // The history item gets the story and the paragraph's index at this moment, not a pointer to
    // the paragraph.
    return std::make_unique<TdxParagraphParagraphPropertiesChangedHistoryItem>(PieceTable(), GetIndex());
  }
  void OnParagraphPropertiesChanged() override { ++PropertiesChanged; }
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override {
    // The range covers the paragraph mark too, as that is the last run.
    E.SetStart(GetFirstRunIndex());
    E.SetEnd(GetLastRunIndex());
  }

  int PropertiesChanged = 0;
};

class TTestRun : public TdxRunBase {
public:
  using TdxRunBase::TdxRunBase;
  int32_t CalculateFontIndexCore() override {
    // The font index is the same for every run, so only this counter tells whether it was
    // calculated again or taken from a cache.
    ++Calculations;
    return 7;
  }
  int Calculations = 0;
};

class TTestPieceTable : public TdxCustomPieceTable {
public:
  // A story made this way has no document model or content type; a test that needs them uses the
  // other constructor.
  TTestPieceTable() : TdxCustomPieceTable(nullptr, nullptr) {}
  TTestPieceTable(TdxCustomDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType)
      : TdxCustomPieceTable(ADocumentModel, AContentType) {}

  std::unique_ptr<TdxParagraphBaseCollection> CreateParagraphCollection() override {
    return std::make_unique<TdxCustomParagraphCollection>(16);
  }
  int32_t GetDocumentStartLogPosition() const override { return 0; }
  int32_t GetDocumentEndLogPosition() const override { return Paragraphs()->GetLastCore()->GetEndLogPosition(); }
  bool GetIsEmpty() const override { return GetParagraphCount() == 1 && Paragraphs()->GetFirstCore()->GetIsEmpty(); }
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool) override { AResult.push_back(this); }
  bool CanEditRange(int32_t, int32_t) override { return true; }
  void ResetParagraphs(int32_t, int32_t) override {}
  // Virtual so that a derived story can put its own kind of run into AddParagraph.
  virtual std::unique_ptr<TdxRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength) {
    return std::make_unique<TTestRun>(AParagraph, AStartIndex, ALength);
  }

  TdxCustomParagraphCollection& Tree() const { return static_cast<TdxCustomParagraphCollection&>(*Paragraphs()); }
  TTestParagraph* Paragraph(int32_t AIndex) const { return static_cast<TTestParagraph*>(Tree().GetItem(AIndex)); }

  // Appends a paragraph whose runs have the given lengths; the last run is its mark.
  TTestParagraph* AddParagraph(std::initializer_list<int32_t> ARunLengths) {
    // Read before the new paragraph joins the tree, because Last() would then return the new one.
    // The end position is that of the mark, hence the + 1.
    const int32_t logPosition = GetParagraphCount() ? Tree().Last()->GetEndLogPosition() + 1 : 0;
    auto owned = std::make_unique<TTestParagraph>(this);
    TTestParagraph* paragraph = owned.get();
    Tree().Add(std::move(owned));
    paragraph->SetRelativeLogPosition(logPosition);
    paragraph->SetRelativeFirstRunIndex(Runs()->GetCount());
    int32_t length = 0;
    for (int32_t runLength : ARunLengths) {
      // With no text buffer behind the runs, a run's start index is simply its log position. For
      // {{3, 1}, {1}} the runs start at 0, 3 and 4, and the second paragraph begins at log
      // position 4 with run 2.
      Runs()->Add(CreateRun(paragraph, logPosition + length, runLength));
      length += runLength;
    }
    // An empty list of lengths would put the last run before the first, so each paragraph needs at
    // least the length of its mark.
    paragraph->SetRelativeLastRunIndex(Runs()->GetCount() - 1);
    paragraph->SetLength(length);
    return paragraph;
  }
};

inline std::unique_ptr<TTestPieceTable> CreateStory(std::initializer_list<std::initializer_list<int32_t>> AParagraphs) {
  auto result = TdxCustomPieceTable::Create<TTestPieceTable>();
  for (auto runs : AParagraphs) result->AddParagraph(runs);
  return result;
}

}  // namespace velmo::test
