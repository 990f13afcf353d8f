#pragma once

// Straightens the tables of an element list before any element is imported: every
// table gets rows, every cell a row, captions come first and sections in order, text
// that stands between cells moves into a cell and whatever is left open is closed.
// A pushdown machine: one state per open table construct decides on each element;
// the tags a state makes up are fed back through the machine as if they were read.

#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"

#include <memory>
#include <vector>

class TdxHtmlCorrector;
class TdxHtmlCorrectorTableStateBase;

class TdxHtmlCorrectorStateBase {
public:
  TdxHtmlCorrectorStateBase(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput)
      : FCorrector(ACorrector), FOutput(AOutput) {}
  TdxHtmlCorrectorStateBase(const TdxHtmlCorrectorStateBase&) = delete;
  TdxHtmlCorrectorStateBase& operator=(const TdxHtmlCorrectorStateBase&) = delete;
  virtual ~TdxHtmlCorrectorStateBase() = default;

  using TElement = const TdxHtmlElementReference&;
  virtual void ProcessTableOpenTag(TElement AElement) = 0;
  virtual void ProcessTableCloseTag(TElement AElement) = 0;
  virtual void ProcessTableRowOpenTag(TElement AElement) = 0;
  virtual void ProcessTableRowCloseTag(TElement AElement) = 0;
  virtual void ProcessTableCellOpenTag(TElement AElement) = 0;
  virtual void ProcessTableCellCloseTag(TElement AElement) = 0;
  virtual void ProcessNonTableElement(TElement AElement) = 0;
  virtual void ProcessCaptionOpenTag(TElement AElement) = 0;
  virtual void ProcessCaptionCloseTag(TElement AElement) = 0;
  virtual void ProcessTableHeaderCellOpenTag(TElement AElement) { ProcessTableCellOpenTag(AElement); }
  virtual void ProcessTableHeaderCellCloseTag(TElement AElement) { ProcessTableCellCloseTag(AElement); }
  virtual void ProcessTheadOpenTag(TElement) {}
  virtual void ProcessTheadCloseTag(TElement) {}
  virtual void ProcessTfootOpenTag(TElement) {}
  virtual void ProcessTfootCloseTag(TElement) {}
  virtual void ProcessTbodyOpenTag(TElement) {}
  virtual void ProcessTbodyCloseTag(TElement) {}
  virtual void ProcessColOpenTag(TElement) {}
  virtual void ProcessColCloseTag(TElement) {}
  virtual void ProcessColgroupOpenTag(TElement) {}
  virtual void ProcessColgroupCloseTag(TElement) {}
  virtual void ProcessWhiteSpaceElement(TElement AElement) { FOutput->push_back(AElement); }
  // Closes this construct; the corrector repeats until only the outermost state is left.
  virtual void ProcessEnd() = 0;

  TdxHtmlElementList* Output() const { return FOutput; }

protected:
  TdxHtmlCorrector& Corrector() const { return *FCorrector; }

private:
  TdxHtmlCorrector* FCorrector;
  TdxHtmlElementList* FOutput;
};

// Outside any table.
class TdxHtmlCorrectorDefaultState final : public TdxHtmlCorrectorStateBase {
public:
  using TdxHtmlCorrectorStateBase::TdxHtmlCorrectorStateBase;
  void ProcessTableOpenTag(TElement AElement) override;
  void ProcessTableCloseTag(TElement) override {}
  void ProcessTableRowOpenTag(TElement) override {}
  void ProcessTableRowCloseTag(TElement) override {}
  void ProcessTableCellOpenTag(TElement) override {}
  void ProcessTableCellCloseTag(TElement) override {}
  void ProcessNonTableElement(TElement AElement) override { Output()->push_back(AElement); }
  void ProcessCaptionOpenTag(TElement) override {}
  void ProcessCaptionCloseTag(TElement) override {}
  void ProcessEnd() override {}
};

// A table or one of its sections: the rows it collects and where misplaced content goes.
class TdxHtmlCorrectorTableStateBase : public TdxHtmlCorrectorStateBase {
public:
  using TdxHtmlCorrectorStateBase::TdxHtmlCorrectorStateBase;

  void ProcessTableOpenTag(TElement AElement) override;
  void ProcessTableRowOpenTag(TElement AElement) override;
  void ProcessTableRowCloseTag(TElement AElement) override;
  void ProcessTableCellOpenTag(TElement AElement) override;
  void ProcessTableCellCloseTag(TElement AElement) override;
  void ProcessNonTableElement(TElement AElement) override { AddMisplacedCellContent(AElement); }
  void ProcessEnd() override;

  // Content that stands outside any cell: into the last closed cell, or the next one.
  void AddMisplacedCellContent(TElement AElement);
  void OnEndCell(int32_t APosition) { FLastCellOutputPosition = APosition; }
  void OnStartCell(TdxHtmlElementList& AList);
  TdxHtmlElementList& InnerOutput() { return FInnerOutput; }
  // A section that starts before any cell takes the content waiting for one.
  void TakeDeferredCellContentFrom(TdxHtmlCorrectorTableStateBase& AOther) {
    if (!FDeferredCellContent) FDeferredCellContent = std::move(AOther.FDeferredCellContent);
  }

protected:
  // Content still waiting for a cell when the section ends gets a last row of its own,
  // so that no text is lost.
  void PlaceDeferredCellContent();
  // A section without rows gets one row with one empty cell.
  void EnsureTableHasRows();
  // The rows and the close tag to the output; the state ends.
  void CloseSection(TElement AElement);
  bool HasRows() const { return FHasRows; }
  void SetHasRows() { FHasRows = true; }

private:
  std::unique_ptr<TdxHtmlElementList> FDeferredCellContent;
  TdxHtmlElementList FInnerOutput;
  int32_t FLastCellOutputPosition = -1;
  bool FHasRows = false;
};

class TdxHtmlCorrectorTableState final : public TdxHtmlCorrectorTableStateBase {
public:
  using TdxHtmlCorrectorTableStateBase::TdxHtmlCorrectorTableStateBase;
  void ProcessTableCloseTag(TElement AElement) override;
  void ProcessCaptionOpenTag(TElement AElement) override;
  void ProcessCaptionCloseTag(TElement AElement) override;
  void ProcessTbodyOpenTag(TElement AElement) override;
  void ProcessTheadOpenTag(TElement AElement) override;
  void ProcessTfootOpenTag(TElement AElement) override;

private:
  TdxHtmlElementList FHeaderOutput;
  TdxHtmlElementList FFooterOutput;
  TdxHtmlElementList FCaptionOutput;
};

// tbody, thead and tfoot: alike but for their own tag and the tags that end them.
class TdxHtmlCorrectorTableSectionState : public TdxHtmlCorrectorTableStateBase {
public:
  TdxHtmlCorrectorTableSectionState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput, TdxHtmlTagNameID AID)
      : TdxHtmlCorrectorTableStateBase(ACorrector, AOutput), FID(AID) {}
  void ProcessTableCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessCaptionOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessCaptionCloseTag(TElement) override {}
  void ProcessEnd() override;

protected:
  void CloseAndRefeed(TElement AElement);
  // The section's own close tag ends it; its own open tag is ignored.
  void ProcessOwnCloseTag(TElement AElement) { CloseSection(AElement); }

private:
  TdxHtmlTagNameID FID;
};

class TdxHtmlCorrectorTableBodyState final : public TdxHtmlCorrectorTableSectionState {
public:
  TdxHtmlCorrectorTableBodyState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput)
      : TdxHtmlCorrectorTableSectionState(ACorrector, AOutput, TdxHtmlTagNameID::Tbody) {}
  void ProcessTbodyCloseTag(TElement AElement) override { ProcessOwnCloseTag(AElement); }
  void ProcessTheadOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTfootOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
};

class TdxHtmlCorrectorTableHeaderState final : public TdxHtmlCorrectorTableSectionState {
public:
  TdxHtmlCorrectorTableHeaderState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput)
      : TdxHtmlCorrectorTableSectionState(ACorrector, AOutput, TdxHtmlTagNameID::Thead) {}
  void ProcessTheadCloseTag(TElement AElement) override { ProcessOwnCloseTag(AElement); }
  void ProcessTbodyOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
};

class TdxHtmlCorrectorTableFooterState final : public TdxHtmlCorrectorTableSectionState {
public:
  TdxHtmlCorrectorTableFooterState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput)
      : TdxHtmlCorrectorTableSectionState(ACorrector, AOutput, TdxHtmlTagNameID::Tfoot) {}
  void ProcessTfootCloseTag(TElement AElement) override { ProcessOwnCloseTag(AElement); }
  void ProcessTbodyOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
};

class TdxHtmlCorrectorTableRowState final : public TdxHtmlCorrectorStateBase {
public:
  TdxHtmlCorrectorTableRowState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput, bool AFirstRow)
      : TdxHtmlCorrectorStateBase(ACorrector, AOutput), FFirstRow(AFirstRow) {}
  void ProcessTableOpenTag(TElement AElement) override;
  void ProcessTableCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowCloseTag(TElement AElement) override;
  void ProcessTableCellOpenTag(TElement AElement) override;
  void ProcessTableCellCloseTag(TElement AElement) override;
  void ProcessNonTableElement(TElement AElement) override;
  void ProcessCaptionOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessCaptionCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessEnd() override;

private:
  void CloseAndRefeed(TElement AElement);

  bool FFirstRow;
  bool FHasCells = false;
  // One list per table met straight in the row; each moves into a cell when it ends.
  std::vector<std::unique_ptr<TdxHtmlElementList>> FTableOutputs;
};

class TdxHtmlCorrectorTableCellState final : public TdxHtmlCorrectorStateBase {
public:
  // AID: td or th, the tag a close made up for this cell gets.
  TdxHtmlCorrectorTableCellState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AOutput, TdxHtmlTagNameID AID)
      : TdxHtmlCorrectorStateBase(ACorrector, AOutput), FID(AID) {}
  void ProcessTableOpenTag(TElement AElement) override;
  void ProcessTableCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableCellOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableCellCloseTag(TElement AElement) override;
  void ProcessNonTableElement(TElement AElement) override { Output()->push_back(AElement); }
  void ProcessCaptionOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessCaptionCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessEnd() override;

private:
  void CloseAndRefeed(TElement AElement);

  TdxHtmlTagNameID FID;
};

class TdxHtmlCorrectorTableCaptionState final : public TdxHtmlCorrectorStateBase {
public:
  TdxHtmlCorrectorTableCaptionState(TdxHtmlCorrector* ACorrector, TdxHtmlElementList* AParentOutput)
      : TdxHtmlCorrectorStateBase(ACorrector, &FOwnOutput), FParentOutput(AParentOutput) {}
  void ProcessTableOpenTag(TElement AElement) override;
  void ProcessTableCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableRowCloseTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableCellOpenTag(TElement AElement) override { CloseAndRefeed(AElement); }
  void ProcessTableCellCloseTag(TElement AElement) override;
  void ProcessNonTableElement(TElement AElement) override;
  void ProcessCaptionOpenTag(TElement) override {}
  void ProcessCaptionCloseTag(TElement AElement) override;
  void ProcessEnd() override;

private:
  void CloseAndRefeed(TElement AElement);

  TdxHtmlElementList FOwnOutput;
  TdxHtmlElementList* FParentOutput;
  bool FEmpty = true;
};

class TdxHtmlCorrector {
public:
  // A table opened while this many states are open is flattened (see ProcessFlattened).
  // Half the reader's open-tag depth: a table level takes three of its tags, and the tags
  // inside the cells need room there too, so the reader never drops a cell of a table kept.
  static constexpr size_t MaxStateDepth = 512;

  TdxHtmlCorrector() = default;
  TdxHtmlCorrector(const TdxHtmlCorrector&) = delete;
  TdxHtmlCorrector& operator=(const TdxHtmlCorrector&) = delete;
  virtual ~TdxHtmlCorrector();

  // The straightened list (elements shared with the input); AHtmlTagPresent tells
  // whether an open html tag occurs. Comments are dropped but for the two fragment
  // marks. One call per corrector.
  TdxHtmlElementList GetCorrectedHtmlElements(const TdxHtmlElementList& AHtmlElements, bool& AHtmlTagPresent);

  virtual void Process(const TdxHtmlElementReference& AElement);
  virtual void ForceOpenTag(TdxHtmlTagNameID AID);
  virtual void ForceCloseTag(TdxHtmlTagNameID AID);

  TdxHtmlCorrectorStateBase& CurrentState() const { return *FStates.back(); }
  TdxHtmlCorrectorTableStateBase* LastOpenedTableState() const { return FLastOpenedTableState; }

  void StartNewTable(TdxHtmlElementList& AOutput);
  void StartNewRow(TdxHtmlElementList& AOutput, bool AFirstRow);
  void StartNewCell(TdxHtmlElementList& AOutput, TdxHtmlTagNameID AID);
  void StartCaption(TdxHtmlElementList& AOutput);
  void StartTbody(TdxHtmlElementList& AOutput);
  void StartThead(TdxHtmlElementList& AOutput);
  void StartTfoot(TdxHtmlElementList& AOutput);
  void ReturnToPrevState();
  void MoveLastTableOutputPosToEnd();

private:
  template <class TState, class... TArgs>
  TState& PushState(TArgs&&... AArgs);
  template <class TState>
  void StartSection(TdxHtmlElementList& AOutput);
  void PutFragmentMarks();
  // A table beyond the depth bound, with the tables it holds, loses its own tags: its
  // content stays in the deepest cell kept, each of its cells and the text after it a
  // paragraph of its own there, so that no two cells' texts run together and no close
  // tag of it ends a table kept.
  void ProcessFlattened(const TdxHtmlElementReference& AElement);

  std::vector<TdxHtmlCorrectorStateBase*> FStates;
  std::vector<std::unique_ptr<TdxHtmlCorrectorStateBase>> FStatesStorage;
  TdxHtmlCorrectorTableStateBase* FLastOpenedTableState = nullptr;
  // The flattened tables open.
  size_t FFlattenedTables = 0;
  TdxHtmlElementList FOutput;
  TdxHtmlElementReference FStartFragment;
  TdxHtmlElementReference FStartFragmentAnchor;
  TdxHtmlElementReference FEndFragment;
  TdxHtmlElementReference FEndFragmentAnchor;
};
