#pragma once

// The full document model in tests: listeners that log the structure notifications
// they hear, a model whose change collection, internal API, search context and
// check-as-you-type managers log them, and helpers that edit a story in one update.

#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "TestStoryText.h"

#include <string>
#include <utility>
#include <vector>

namespace velmo::test {

using TLog = std::vector<std::string>;

// A listener of kind TBase that logs "<name> <notification>" before doing its own work.
template <class TBase>
class TLogging : public TBase {
public:
  template <class... TArgs>
  TLogging(TLog& ALog, std::string AName, TArgs&&... AArgs)
      : TBase(std::forward<TArgs>(AArgs)...), FLog(ALog), FName(std::move(AName)) {}

  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override {
    FLog.push_back(FName + " paragraph");
    TBase::OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell, AIsParagraphMerged,
                               AActualParagraphIndex, AHistoryNotificationId);
  }
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override {
    FLog.push_back(FName + " run");
    TBase::OnRunInserted(APieceTable, AParagraphIndex, ANewRunIndex, ALength, AHistoryNotificationId);
  }
  void OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) override {
    FLog.push_back(FName + " field");
    TBase::OnFieldInserted(APieceTable, AFieldIndex);
  }
  void OnBeginMultipleRunSplit(TdxCustomPieceTable* APieceTable) override {
    FLog.push_back(FName + " split");
    TBase::OnBeginMultipleRunSplit(APieceTable);
  }

private:
  TLog& FLog;
  std::string FName;
};

class TTestFullDocumentModel : public TdxDocumentModel {
public:
  TTestFullDocumentModel()
      : TdxDocumentModel(TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY(), TInitializeLater()) {
    Initialize();
  }

  std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateEmptySpellCheckerManager(TdxPieceTable* APieceTable) override {
    return std::make_unique<TLogging<TdxEmptySpellCheckerManager>>(Log, "spelling", APieceTable);
  }
  // A selection that logs, on the active story.
  void LogSelection() {
    SwitchToSelectionCore(std::make_unique<TLogging<TdxSelection>>(Log, "selection", GetActivePieceTableCore()));
  }

  TLog Log;

protected:
  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override {
    return std::make_unique<TLogging<TdxDocumentModelDeferredChanges>>(Log, "changes", this);
  }
  std::unique_ptr<TdxCustomInternalAPI> CreateInternalAPI() override {
    return std::make_unique<TLogging<TdxInternalAPI>>(Log, "api", this);
  }
  std::unique_ptr<TdxSearchContext> CreateSearchContext() override {
    return std::make_unique<TLogging<TdxSearchContext>>(Log, "search", GetPieceTable());
  }
};

// AAction inside one update of AModel.
template <class F>
void InModelUpdate(TdxCustomDocumentModel& AModel, F&& AAction) {
  AModel.BeginUpdate();
  AAction();
  AModel.EndUpdate();
}

// Appends the pieces of AText between "|" to a one-paragraph story as runs of their
// own, bold and not bold by turns.
inline void FillWithRuns(TdxPieceTable& AStory, const std::u16string& AText) {
  bool bold = false;
  size_t from = 0;
  while (from <= AText.size()) {
    const size_t to = std::min(AText.find(u'|', from), AText.size());
    AStory.DocumentModel()->ResetMerging();
    AStory.InsertText(AStory.GetDocumentEndLogPosition(), AText.substr(from, to - from));
    TdxTextRunBase& run = *AStory.GetRuns()->GetItem(AStory.GetRuns()->GetCount() - 2);
    InModelUpdate(*AStory.DocumentModel(), [&] { run.GetCharacterProperties()->SetFontBold(bold); });
    bold = !bold;
    from = to + 1;
  }
}

// Fills a story's last paragraph with the first text and adds one paragraph for each
// further text, in one update.
inline void FillWithParagraphs(TdxPieceTable& AStory, const std::vector<std::u16string>& ATexts) {
  InModelUpdate(*AStory.DocumentModel(), [&] {
    for (size_t i = 0; i < ATexts.size(); ++i) {
      const TdxSimpleParagraph& last = *AStory.GetParagraphs()->Last();
      const int32_t end = last.GetLogPosition() + last.Length() - 1;
      if (!ATexts[i].empty()) AStory.InsertText(end, ATexts[i]);
      if (i + 1 < ATexts.size()) AStory.InsertParagraph(end + static_cast<int32_t>(ATexts[i].size()));
    }
  });
}

}  // namespace velmo::test
