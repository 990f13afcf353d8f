#pragma once

// The elementary undo items of a simple story: the only code that changes its run
// list and paragraph tree. Each item is created, filled, added to the history and
// executed; undo and redo replay it.

#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Tables.Core.h"

#include <memory>
#include <vector>

// The engine's history: typed text appended to the run inserted last joins the step
// that inserted the run.
class TzaDiveDizuDocumentHistory : public TdxDocumentHistory {
public:
  explicit TzaDiveDizuDocumentHistory(TdxSimpleDocumentModel* ADocumentModel) : TdxDocumentHistory(ADocumentModel) {}

  // Inside a transaction the item joins it; outside one only the modified state changes.
  virtual void AddRangeTextAppendedHistoryItem(std::unique_ptr<TdxHistoryItem> AItem);

protected:
  // A lone item that needs the selection keeps its transaction, whose undo and redo
  // restore the selection around it.
  TdxHistoryItem* CommitAsSingleItem(std::unique_ptr<TdxCompositeHistoryItem> ATransaction) override;
  // A step of nothing but appended text leaves no step: the text belongs to the step
  // that inserted its run.
  TdxHistoryItem* CommitAsSingleItemCore(std::unique_ptr<TdxHistoryItem> AItem) override;
  std::unique_ptr<TdxCompositeHistoryItem> CreateCompositeHistoryItem() override;
  // The changes an undo or a redo makes are not syntax highlighted.
  void UndoCore() override;
  void RedoCore() override;
  // A story that the undo took out of the document is no longer edited: the main one is.
  void OnEndUndoCore() override;

private:
  TdxSimpleDocumentModel& Model() const { return static_cast<TdxSimpleDocumentModel&>(*DocumentModel()); }
  void SuppressSyntaxHighlight() const;
  void CommitTextAppended();
};

class TzaDiveDizuHistoryItem : public TdxHistoryItem {
public:
  explicit TzaDiveDizuHistoryItem(TdxSimplePieceTable* APieceTable) : TdxHistoryItem(APieceTable) {}
  TdxSimplePieceTable* GetPieceTable() const { return static_cast<TdxSimplePieceTable*>(PieceTable()); }
  // Adds the item to the story's document history and executes it.
  static TdxHistoryItem* AddAndExecute(std::unique_ptr<TdxHistoryItem> AItem);

protected:
  void ResetMerging() const { GetDocumentModel()->ResetMerging(); }
  IdxDocumentModelStructureChangedListener& Listener() const { return *GetPieceTable(); }
  int32_t NotificationId(int32_t& AId) const;
};

// The selection of one story at one moment of a step: stored at the first redo,
// restored afterwards while that story is the one being edited.
class TzaDiveDizuSelectionHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;
  const TdxSelectionPersistentInfo* Info() const { return FInfo.get(); }

protected:
  void UndoCore() override { RestoreSelection(); }
  void RedoCore() override;

private:
  TdxSimpleSelection* Selection() const;
  void RestoreSelection() const;

  std::unique_ptr<TdxSelectionPersistentInfo> FInfo;
};

// A step of several items that brings back the selection from before it on undo and
// the one after it on redo, when any of its items needs that.
class TzaDiveDizuCompositeHistoryItem : public TdxCompositeHistoryItem {
public:
  explicit TzaDiveDizuCompositeHistoryItem(TdxSimpleDocumentModel& ADocumentModel);

  bool NeedStoreSelection() const override;
  TzaDiveDizuSelectionHistoryItem* FirstSelection() const { return FFirstSelection.get(); }
  TzaDiveDizuSelectionHistoryItem* LastSelection() const { return FLastSelection.get(); }

protected:
  void UndoCore() override;
  void RedoCore() override;

private:
  std::unique_ptr<TzaDiveDizuSelectionHistoryItem> CreateSelectionItem() const;
  TzaDiveDizuSelectionHistoryItem& EnsureLastSelection();

  TdxSimpleDocumentModel& FDocumentModel;
  std::unique_ptr<TzaDiveDizuSelectionHistoryItem> FFirstSelection;
  std::unique_ptr<TzaDiveDizuSelectionHistoryItem> FLastSelection;
};

class TdxParagraphBaseHistoryItem : public TzaDiveDizuHistoryItem {
public:
  using TzaDiveDizuHistoryItem::TzaDiveDizuHistoryItem;
  int32_t FParagraphIndex = -1;
  int32_t FSectionIndex = -1;
  // The table cell the paragraph lies in, kept as its place (table index in the story,
  // row index, cell index), since undo may replace the objects; -1 for none.
  int32_t FTableCellIndex = -1;
  int32_t FTableRowIndex = -1;
  int32_t FTableIndex = -1;

  void SetTableCell(const TdxCustomTableCell* ACell);
  TdxCustomTable* GetTable() const;
  TdxCustomTableCell* GetCell() const;
};

class TdxTextRunBaseHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  using TdxParagraphBaseHistoryItem::TdxParagraphBaseHistoryItem;
  int32_t FRunIndex = -1;
};

class TdxTextRunInsertedBaseHistoryItem : public TdxTextRunBaseHistoryItem {
public:
  using TdxTextRunBaseHistoryItem::TdxTextRunBaseHistoryItem;
  int32_t FStartIndex = -1;
  bool FForceVisible = false;

protected:
  // Style and formatting of the nearest preceding non-separator run of the
  // paragraph, else of the following one.
  void ApplyFormattingToNewRun(TdxTextRunBase& ARun);
  void InsertRun(std::unique_ptr<TdxTextRunBase> ARun);
  void RemoveRun(int32_t ALength, int32_t AId);
};

class TdxTextRunInsertedHistoryItem : public TdxTextRunInsertedBaseHistoryItem {
public:
  using TdxTextRunInsertedBaseHistoryItem::TdxTextRunInsertedBaseHistoryItem;
  int32_t FNewLength = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;
  // The run the item puts into the story; layout-dependent kinds make their own.
  virtual std::unique_ptr<TdxTextRun> CreateTextRun(TdxParagraphBase* AParagraph);

private:
  int32_t FNotificationId = 0;
};

class TdxTextRunAppendTextHistoryItem : public TdxTextRunBaseHistoryItem {
public:
  using TdxTextRunBaseHistoryItem::TdxTextRunBaseHistoryItem;
  int32_t FTextLength = 0;
  int32_t FLogPosition = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  void Grow(int32_t ADelta);

  // The item that inserted the run, taken at the first execution.
  TdxTextRunInsertedHistoryItem* FHistoryItem = nullptr;
};

// Paragraph marks, separators: a one-character run of the kind CreateRun makes.
class TdxMarkRunInsertedHistoryItemBase : public TdxTextRunInsertedBaseHistoryItem {
public:
  using TdxTextRunInsertedBaseHistoryItem::TdxTextRunInsertedBaseHistoryItem;

protected:
  virtual std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) = 0;
  virtual void AfterInsertRun(TdxTextRunBase& ARun) { (void)ARun; }
  void RedoCore() override;
  void UndoCore() override;

private:
  int32_t FNotificationId = 0;
};

class TdxParagraphRunInsertedHistoryItem : public TdxMarkRunInsertedHistoryItemBase {
public:
  using TdxMarkRunInsertedHistoryItemBase::TdxMarkRunInsertedHistoryItemBase;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TdxParagraphRun>(AParagraph);
  }
};

// A paragraph mark that also ends its section.
class TdxSectionRunInsertedHistoryItem : public TdxParagraphRunInsertedHistoryItem {
public:
  using TdxParagraphRunInsertedHistoryItem::TdxParagraphRunInsertedHistoryItem;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TdxSectionRun>(AParagraph);
  }
};

class TdxSeparatorRunInsertedHistoryItem : public TdxMarkRunInsertedHistoryItemBase {
public:
  using TdxMarkRunInsertedHistoryItemBase::TdxMarkRunInsertedHistoryItemBase;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxParagraphBase* AParagraph) override {
    return std::make_unique<TdxSeparatorTextRun>(AParagraph);
  }
  void AfterInsertRun(TdxTextRunBase& ARun) override;
};

// A reference to AImage's picture in the image cache of APieceTable's document, which
// takes a copy of a picture of another document when it holds no equal one.
std::unique_ptr<TdxOfficeImageReference> CloneIntoImageCache(TdxSimplePieceTable& APieceTable,
                                                             const TdxOfficeImageReference& AImage);

// Finds the picture properties of the inline picture run at its index.
class TdxRunInlinePicturePropertiesChangedHistoryItem : public TdxRunPropertiesChangedHistoryItemBase {
public:
  using TdxRunPropertiesChangedHistoryItemBase::TdxRunPropertiesChangedHistoryItemBase;

protected:
  TdxIndexBasedObject* GetProperties(TdxRunBase& ARun) override {
    auto* picture = dynamic_cast<TdxInlinePictureRun*>(&ARun);
    return picture ? &picture->GetPictureProperties() : nullptr;
  }
};

class TdxInlinePictureRunInsertedHistoryItem : public TdxTextRunInsertedBaseHistoryItem {
public:
  using TdxTextRunInsertedBaseHistoryItem::TdxTextRunInsertedBaseHistoryItem;
  // Keeps its own reference to the picture, in the document's image cache.
  void SetImage(const TdxOfficeImageReference& AImage);
  // Every redo gives the new run these again.
  float FScaleX = 100;
  float FScaleY = 100;
  TdxAlphaColor FFillColor = 0;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxOfficeImageReference> FImage;
  int32_t FNotificationId = 0;
};

// Inserts one run object at every redo and holds it while the insertion is undone,
// so that later items that refer to the run or its properties stay valid.
class TdxKeptRunInsertedHistoryItem : public TdxTextRunInsertedBaseHistoryItem {
public:
  using TdxTextRunInsertedBaseHistoryItem::TdxTextRunInsertedBaseHistoryItem;

protected:
  // The run, made at the first execution.
  virtual std::unique_ptr<TdxTextRunBase> CreateRun(TdxSimpleParagraph* AParagraph) = 0;
  virtual void AfterInsertRun(TdxTextRunBase& ARun) { (void)ARun; }
  void RedoCore() override;
  void UndoCore() override;

private:
  std::unique_ptr<TdxTextRunBase> FRun;
  int32_t FNotificationId = 0;
};

class TdxInlineCustomObjectRunInsertedHistoryItem : public TdxKeptRunInsertedHistoryItem {
public:
  using TdxKeptRunInsertedHistoryItem::TdxKeptRunInsertedHistoryItem;
  std::shared_ptr<IdxInlineCustomObject> FCustomObject;
  float FScaleX = 100;
  float FScaleY = 100;

protected:
  std::unique_ptr<TdxTextRunBase> CreateRun(TdxSimpleParagraph* AParagraph) override;
};

class TdxTextRunSplitHistoryItem : public TdxTextRunBaseHistoryItem {
public:
  using TdxTextRunBaseHistoryItem::TdxTextRunBaseHistoryItem;
  int32_t FSplitOffset = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;
};

class TdxTextRunsJoinedHistoryItem : public TdxTextRunBaseHistoryItem {
public:
  using TdxTextRunBaseHistoryItem::TdxTextRunBaseHistoryItem;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  int32_t FSplitOffset = -1;
};

// Splits run ARunIndex after AOffset characters into a run of its own kind.
void SplitRunCore(TdxSimplePieceTable& APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t AOffset);
// Appends the run after ARunIndex to it; answers the length it had.
int32_t JoinRunsCore(TdxSimplePieceTable& APieceTable, int32_t AParagraphIndex, int32_t ARunIndex);

class TdxSimpleTextRunsDeletedHistoryItem : public TdxTextRunBaseHistoryItem {
public:
  using TdxTextRunBaseHistoryItem::TdxTextRunBaseHistoryItem;
  int32_t FDeletedRunCount = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;
  // The full story's kind keeps its own bookkeeping here.
  virtual void AfterUndoCore() {}
  virtual void BeforeRedoCore() {}

private:
  std::vector<std::unique_ptr<TdxRunBase>> FDeletedRuns;  // last run first
  int32_t FDeltaLength = 0;
  std::vector<int32_t> FNotificationIds;
};

// Splits paragraph FParagraphIndex at the mark run that its sibling item inserted.
class TdxParagraphInsertedBaseHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  using TdxParagraphBaseHistoryItem::TdxParagraphBaseHistoryItem;
  int32_t FLogPosition = -1;
  int32_t FParagraphMarkRunIndex = -1;

  void Execute() override;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  void PointRuns(int32_t AFrom, int32_t ATo, TdxParagraphBase* AFromParagraph, TdxParagraphBase* AToParagraph);

  int32_t FNotificationId = 0;
  std::unique_ptr<TdxSimpleParagraph> FNewParagraph;
};

// A run's character style index; the run is found again by its index.
class TdxChangeCharacterStyleIndexHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxChangeCharacterStyleIndexHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ANewIndex, int32_t AOldIndex,
                                          int32_t ARunIndex)
      : TzaDiveDizuHistoryItem(APieceTable), FNewIndex(ANewIndex), FOldIndex(AOldIndex), FRunIndex(ARunIndex) {}

protected:
  void RedoCore() override { Run().SetCharacterStyleIndexCore(FNewIndex); }
  void UndoCore() override { Run().SetCharacterStyleIndexCore(FOldIndex); }

private:
  TdxTextRunBase& Run() const { return *GetPieceTable()->GetRuns()->GetItem(FRunIndex); }

  int32_t FNewIndex;
  int32_t FOldIndex;
  int32_t FRunIndex;
};

// A paragraph's style index; the paragraph is found again by its index.
class TdxChangeParagraphStyleIndexHistoryItem : public TzaDiveDizuHistoryItem {
public:
  TdxChangeParagraphStyleIndexHistoryItem(TdxSimplePieceTable* APieceTable, int32_t ANewIndex, int32_t AOldIndex,
                                          int32_t AParagraphIndex)
      : TzaDiveDizuHistoryItem(APieceTable), FNewIndex(ANewIndex), FOldIndex(AOldIndex),
        FParagraphIndex(AParagraphIndex) {}

protected:
  void RedoCore() override { Paragraph().SetParagraphStyleIndexCore(FNewIndex); }
  void UndoCore() override { Paragraph().SetParagraphStyleIndexCore(FOldIndex); }

private:
  TdxSimpleParagraph& Paragraph() const { return *GetPieceTable()->GetParagraphs()->GetItem(FParagraphIndex); }

  int32_t FNewIndex;
  int32_t FOldIndex;
  int32_t FParagraphIndex;
};

// Removes FDeletedParagraphsCount paragraphs, whose runs are gone already, from
// FParagraphIndex on; undo puts the same objects back.
class TdxParagraphsDeletedHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  using TdxParagraphBaseHistoryItem::TdxParagraphBaseHistoryItem;
  int32_t FDeletedParagraphsCount = -1;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  std::vector<std::unique_ptr<TdxSimpleParagraph>> FDeletedParagraphs;  // last paragraph first
  std::vector<int32_t> FNotificationIds;
};

// Appends the end paragraph's runs to the start paragraph and removes the end
// paragraph, which the item holds while merged. The start paragraph takes the end
// paragraph's style unless FUseFirstParagraphStyle.
class TdxMergeParagraphsHistoryItem : public TdxParagraphBaseHistoryItem {
public:
  using TdxParagraphBaseHistoryItem::TdxParagraphBaseHistoryItem;
  TdxSimpleParagraph* FStartParagraph = nullptr;
  TdxSimpleParagraph* FEndParagraph = nullptr;
  bool FUseFirstParagraphStyle = false;

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  void ResetRunsFormatting(const TdxSimpleParagraph& AParagraph) const;
  void PointRuns(int32_t AFrom, int32_t ATo, TdxSimpleParagraph* AParagraph) const;

  int32_t FIndex = 0;
  int32_t FEndParagraphIndex = -1;
  int32_t FParagraphStyleIndex = 0;
  int32_t FNotificationId = 0;
  std::unique_ptr<TdxSimpleParagraph> FOwnedEndParagraph;
};
