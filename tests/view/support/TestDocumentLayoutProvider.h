#pragma once

// A layout provider over a document laid out by a test: it answers one layout for both
// the finished and the formatting layout, raises the three notifications when a test
// asks, and records what the layout API asked of it (secondary formatting, primary
// layout on demand, holds of the layout worker).

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.Api.Layout.Painters.h"

#include <atomic>
#include <functional>
#include <vector>

namespace velmo::test {

class TTestDocument : public IzaDiveDizuDocument {
public:
  explicit TTestDocument(TdxDocumentModel& AModel) : FModel(&AModel) {}
  TdxCustomPieceTable* GetPieceTable() override { return FModel->GetPieceTable(); }
  TdxCustomDocumentModel* GetDocumentModel() override { return FModel; }

private:
  TdxDocumentModel* FModel;
};

class TTestDocumentLayoutProvider : public IzaDiveDizuDocumentLayoutProvider {
public:
  TTestDocumentLayoutProvider(TdxDocumentModel& AModel, TdxDocumentLayout* ALayout)
      : Document(AModel), Layout(ALayout) {}

  // ---- what a test sets and reads ----
  TTestDocument Document;
  TdxDocumentLayout* Layout;
  TdxCalculationModeType Mode = TdxCalculationModeType::Automatic;
  // Runs when the layout API asks for primary layout on demand.
  std::function<void()> OnWaitForPrimaryLayoutComplete;
  std::atomic<int32_t> WaitForPrimaryLayoutCompleteCount = 0;
  std::vector<TdxPage*> SecondaryFormattedPages;
  // How many reads held the worker, how deep the holds are now, and whether the layout
  // was ever read without one.
  int32_t AccessCount = 0;
  int32_t AccessDepth = 0;
  bool ReadWithoutAccess = false;

  void RaiseDocumentLayoutInvalidated(int32_t APageIndex) {
    FInvalidated.Invoke(this, TdxPageFormattedEventArgs(APageIndex));
  }
  void RaisePageFormatted(int32_t APageIndex) { FPageFormatted.Invoke(this, TdxPageFormattedEventArgs(APageIndex)); }
  void RaiseDocumentFormatted() { FDocumentFormatted.Invoke(this); }
  size_t SubscriberCount() const { return FInvalidated.Count() + FPageFormatted.Count() + FDocumentFormatted.Count(); }

  // ---- IzaDiveDizuDocumentLayoutProvider ----
  IzaDiveDizuDocument* GetDocument() override { return &Document; }
  TdxCalculationModeType GetLayoutCalculationMode() override { return Mode; }
  TdxDocumentLayout* GetDocumentLayout() override { return Read(); }
  TdxDocumentLayout* GetDocumentLayoutAsync() override { return Read(); }
  TdxEventToken AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) override {
    return FInvalidated.Add(std::move(AHandler));
  }
  TdxEventToken AddPageFormatted(TdxPageFormattedHandler AHandler) override {
    return FPageFormatted.Add(std::move(AHandler));
  }
  TdxEventToken AddDocumentFormatted(TdxNotifyHandler AHandler) override {
    return FDocumentFormatted.Add(std::move(AHandler));
  }
  void RemoveDocumentLayoutInvalidated(TdxEventToken AToken) override { FInvalidated.Remove(AToken); }
  void RemovePageFormatted(TdxEventToken AToken) override { FPageFormatted.Remove(AToken); }
  void RemoveDocumentFormatted(TdxEventToken AToken) override { FDocumentFormatted.Remove(AToken); }
  void PerformPageSecondaryFormatting(TdxPage& APage) override {
    SecondaryFormattedPages.push_back(&APage);
    APage.SetSecondaryFormattingComplete(true);
  }
  void WaitForPrimaryLayoutComplete() override {
    ++WaitForPrimaryLayoutCompleteCount;
    if (OnWaitForPrimaryLayoutComplete) OnWaitForPrimaryLayoutComplete();
  }
  void BeginLayoutAccess() override {
    ++AccessCount;
    ++AccessDepth;
  }
  void EndLayoutAccess() override { --AccessDepth; }

private:
  TdxDocumentLayout* Read() {
    if (AccessDepth == 0) ReadWithoutAccess = true;
    return Layout;
  }

  TdxDocumentLayoutInvalidatedEvent FInvalidated;
  TdxPageFormattedEvent FPageFormatted;
  TdxNotifyEvent FDocumentFormatted;
};

}  // namespace velmo::test
