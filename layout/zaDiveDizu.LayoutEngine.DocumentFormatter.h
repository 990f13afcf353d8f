#pragma once

// Primary layout of one story, one row per FormatNextRow call: paragraph by paragraph
// it measures boxes where needed, begins and ends the paragraph in the box formatter,
// asks it for rows, skips hidden paragraphs and restarts rows on request.

#include "layout/zaDiveDizu.LayoutEngine.ColumnBalancer.h"
#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxFormatter.h"

#include <array>
#include <cstdint>
#include <memory>

class TdxDocumentFormatter;
class TdxDocumentFormattingController;
class TdxDocumentModel;
class TdxPieceTable;

enum class TdxDocumentFormatterStateType : uint8_t {
  BeginParagraphFormatting = 0, BeginParagraphFormattingFromTheMiddleOfParagraphAndStartOfRow = 1,
  ContinueParagraphFormatting = 2, EndParagraphFormatting = 3, EndHiddenParagraphFormatting = 4,
  ContinueFromParagraph = 5, Final = 6
};
constexpr size_t TdxDocumentFormatterStateCount = 7;

class TdxDocumentFormatterState {
public:
  explicit TdxDocumentFormatterState(TdxDocumentFormatter& AFormatter) : FFormatter(AFormatter) {}
  virtual ~TdxDocumentFormatterState() = default;
  TdxDocumentFormatterState(const TdxDocumentFormatterState&) = delete;
  TdxDocumentFormatterState& operator=(const TdxDocumentFormatterState&) = delete;

  virtual void Reset() {}
  // Continue: keep stepping; Finish: this call of the document formatter is over.
  virtual TdxFormattingProcess FormatNextRow() = 0;
  virtual TdxDocumentFormatterStateType GetType() const = 0;

protected:
  TdxDocumentFormatter& FFormatter;
};

class TdxDocumentFormatter {
public:
  explicit TdxDocumentFormatter(TdxDocumentFormattingController& AController);
  ~TdxDocumentFormatter();
  TdxDocumentFormatter(const TdxDocumentFormatter&) = delete;
  TdxDocumentFormatter& operator=(const TdxDocumentFormatter&) = delete;

  TdxFormattingProcessResult FormatNextRow();
  void ChangeState(TdxDocumentFormatterStateType AStateType);
  void ChangeStateContinueFromParagraph(int32_t AParagraphIndex);
  // Formatting resumes at AFrom's paragraph.
  void Restart(const TdxDocumentModelPosition& AFrom);
  // Formats on from the row that starts at AFrom, the controllers already reset there.
  void RestartFromTheStartOfRow(const TdxDocumentModelPosition& AFrom);
  void ResetFromTheStartOfRowAtCurrentPage(const TdxDocumentModelPosition& AFrom, bool AKeepFloatingObjects,
                                           bool AForceRestart);
  // After a change: the layout from AFrom's paragraph on is thrown away and formatting resumes there.
  TdxDocumentModelPosition ResetFrom(TdxDocumentModelPosition& AFrom);
  void OnParagraphFormattingComplete();
  void OnNewMeasurementAndDrawingStrategyChanged();
  // Once a section's last paragraph is laid out: whether its columns are laid out again, balanced.
  bool BalanceColumns();
  // The document changed and is laid out again from a place the controllers were reset to:
  // every section it reaches is balanced anew.
  void ForgetBalancedColumns() { FColumnBalancer.Clear(); }

  TdxDocumentFormatterState& State() const { return *FState; }
  TdxDocumentFormatterStateType StateType() const { return FState->GetType(); }
  int32_t ParagraphIndex() const { return FParagraphIndex; }
  void SetParagraphIndex(int32_t AValue) { FParagraphIndex = AValue; }
  TdxDocumentFormattingController& Controller() const { return *FController; }
  TdxParagraphBoxFormatter& ParagraphFormatter() const { return *FParagraphFormatter; }
  TdxDocumentModel& GetDocumentModel() const;
  TdxPieceTable& GetPieceTable() const;
  TdxBoxMeasurer& GetMeasurer() const;
  int32_t LastParagraphIndex() const;

private:
  void SetState(TdxDocumentFormatterState& AState);

  int32_t FParagraphIndex = -1;
  TdxDocumentFormattingController* FController;
  std::unique_ptr<TdxParagraphBoxFormatter> FParagraphFormatter;
  TdxColumnBalancer FColumnBalancer;
  TdxDocumentFormatterState* FState = nullptr;
  std::array<std::unique_ptr<TdxDocumentFormatterState>, TdxDocumentFormatterStateCount> FStates;
};
