#pragma once

// Turns the change actions of one finished document update into layout work: where
// primary layout must start again, the formatter told to redo it, and where secondary
// layout restarts. Made for one notification and freed right after.

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

class TdxBackgroundFormatter;
class TdxDocumentFormattingController;
class TzaDiveDizuView;

class TdxDocumentChangesHandler {
public:
  explicit TdxDocumentChangesHandler(TdxBackgroundFormatter& AFormatter);
  virtual ~TdxDocumentChangesHandler() = default;
  TdxDocumentChangesHandler(const TdxDocumentChangesHandler&) = delete;
  TdxDocumentChangesHandler& operator=(const TdxDocumentChangesHandler&) = delete;

  // The whole reaction to one update; the answer is where secondary layout restarts.
  virtual TdxDocumentModelPosition NotifyDocumentChanged(TdxPieceTable& APieceTable,
                                                         TdxDocumentModelDeferredChanges& AChanges,
                                                         bool ADebugSuppressControllerReset,
                                                         TdxDocumentLayoutResetType ADocumentLayoutResetType);

  static TdxDocumentModelPosition CalculateResetFromPosition(TdxDocumentFormattingController& AFormattingController,
                                                             TdxPieceTable& APieceTable,
                                                             const TdxDocumentModelDeferredChanges& AChanges,
                                                             TdxDocumentLayoutResetType AResetType);
  // Paragraphs whose marks are hidden share the next one's rows: start at the first of them.
  static void EnsurePositionVisibleWhenHiddenTextNotShown(TdxDocumentModel& ADocumentModel,
                                                          const TdxDocumentModelPosition& APosition,
                                                          TdxDocumentModelPosition& AResult);
  static void EnsurePositionNotBeforeSectionBreakAfterParagraphBreak(const TdxDocumentModelPosition& APosition,
                                                                     TdxDocumentModelPosition& AResult);
  // The outermost table's first paragraph, or the first of the framed paragraphs before.
  static void EnsureTopLevelParagraph(const TdxDocumentModelPosition& APosition, TdxDocumentModelPosition& AResult);
  static void SetNewPosition(const TdxDocumentModelPosition& APosition, const TdxParagraph& AParagraph,
                             TdxDocumentModelPosition& AResult);

  TdxBackgroundFormatter& Formatter() const { return *FFormatter; }
  TdxDocumentFormattingController& FormattingController() const { return *FFormattingController; }

protected:
  virtual void SubscribePageFormattingComplete() = 0;
  virtual void UnsubscribePageFormattingComplete() = 0;
  virtual void ProcessSelectionChanges(const TdxDocumentModelChangeActions& AChangeActions) = 0;
  virtual void ProcessSpellChanges(const TdxDocumentModelChangeActions& AChangeActions) = 0;
  virtual void ResetPages() = 0;
  virtual void GeneratePages() = 0;

private:
  TdxDocumentModelPosition ResetPrimaryLayoutFrom(TdxPieceTable& APieceTable, TdxDocumentModelPosition& AFrom,
                                                  const TdxDocumentModelPosition& ATo);
  void NotifyFormatter(const TdxDocumentModelPosition& AFrom, const TdxDocumentModelPosition& ATo,
                       const TdxDocumentModelPosition& ASecondaryFrom, TdxDocumentLayoutResetType AResetType);

  TdxDocumentFormattingController* FFormattingController;
  TdxBackgroundFormatter* FFormatter;
};

// For a control: the active view's pages, selection and spelling follow the change.
class TdxControlDocumentChangesHandler : public TdxDocumentChangesHandler {
public:
  // The view's formatter; the view must be the active one.
  explicit TdxControlDocumentChangesHandler(TzaDiveDizuView& AView);

  TdxDocumentModelPosition NotifyDocumentChanged(TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges,
                                                 bool ADebugSuppressControllerReset,
                                                 TdxDocumentLayoutResetType ADocumentLayoutResetType) override;

protected:
  // The controller's reset completes the page it restarts from, on this thread: the view,
  // whose pages were just reset, would count that page twice when it generates them.
  void SubscribePageFormattingComplete() override;
  void UnsubscribePageFormattingComplete() override;
  void ProcessSelectionChanges(const TdxDocumentModelChangeActions& AChangeActions) override;
  void ProcessSpellChanges(const TdxDocumentModelChangeActions& AChangeActions) override;
  void ResetPages() override;
  void GeneratePages() override;

private:
  TzaDiveDizuView* FView;
};

// For the non-visual server: no pages, selection or spelling to follow.
class TdxServerDocumentChangesHandler : public TdxDocumentChangesHandler {
public:
  using TdxDocumentChangesHandler::TdxDocumentChangesHandler;

  // With nothing to reset: an invalid position, and nothing is touched.
  TdxDocumentModelPosition NotifyDocumentChanged(TdxPieceTable& APieceTable, TdxDocumentModelDeferredChanges& AChanges,
                                                 bool ADebugSuppressControllerReset,
                                                 TdxDocumentLayoutResetType ADocumentLayoutResetType) override;

protected:
  void SubscribePageFormattingComplete() override {}
  void UnsubscribePageFormattingComplete() override {}
  void ProcessSelectionChanges(const TdxDocumentModelChangeActions&) override {}
  void ProcessSpellChanges(const TdxDocumentModelChangeActions&) override {}
  void ResetPages() override {}
  void GeneratePages() override {}
};
