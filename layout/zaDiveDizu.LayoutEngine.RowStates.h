#pragma once

// The row states of the paragraph box formatter: what the row being filled holds so
// far, and what happens when the next box fits, overflows the row or the column.
// One object per state value lives as long as its formatter.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"

#include <cstdint>
#include <memory>

class TdxParagraphBoxFormatter;
class TdxParagraphBoxIterator;
class TdxRowsController;
class TdxBoxMeasurer;
class TdxRow;

enum class TdxParagraphBoxFormatterState : uint8_t {
  ParagraphStart = 0, ParagraphStartAfterBreak = 1, ParagraphStartFromTheMiddle = 2,
  ParagraphStartAfterFloatingObject = 3, ParagraphStartFromTheMiddleAfterFloatingObject = 4, RowEmpty = 5,
  RowEmptyAfterFloatingObject = 6, RowWithSpacesOnly = 7, RowWithTextOnly = 8, RowWithInlineObjectOnly = 9,
  RowWithTextOnlyAfterFloatingObject = 10, RowWithDashOnly = 11, RowWithDashOnlyAfterFloatingObject = 12,
  RowWithTextOnlyAfterFirstLeadingTab = 13, RowWithTextOnlyAfterFirstLeadingTabAfterFloatingObject = 14,
  RowSpaces = 15, RowText = 16, RowTextAfterFloatingObject = 17, RowDashAfterText = 18, RowDash = 19,
  RowDashAfterFloatingObject = 20, RowWithDashAfterTextOnly = 21, RowTextSplit = 22,
  RowTextSplitAfterFloatingObject = 23, RowTextSplitFloatingObject = 24, RowTextSplitAfterFirstLeadingTab = 25,
  RowTextSplitAfterFirstLeadingTabAfterFloatingObject = 26, RowDashSplit = 27, RowDashSplitAfterFloatingObject = 28,
  RowEmptyHyphenation = 29, RowEmptyHyphenationAfterFloatingObject = 30, RowTextHyphenationFirstSyllable = 31,
  RowTextHyphenationFirstSyllableAfterFloatingObject = 32, RowTextHyphenationFirstSyllableAfterFirstLeadingTab = 33,
  RowTextHyphenationFirstSyllableAfterFirstLeadingTabAfterFloatingObject = 34, RowTextHyphenation = 35,
  RowTextHyphenationAfterFloatingObject = 36, RowFirstLeadingTab = 37, RowLeadingTab = 38,
  RowLeadingTabAfterFloatingObject = 39, RowTab = 40, RowTabAfterFloatingObject = 41, RowLineBreak = 42,
  RowPageBreak = 43, RowPageBreakAtParagraphStart = 44, RowColumnBreak = 45, RowColumnBreakAtParagraphStart = 46,
  SectionBreakAfterParagraphMark = 47, FloatingObject = 48, ParagraphFrame = 49, ContinueFromParagraph = 50,
  Final = 51
};
constexpr size_t TdxParagraphBoxFormatterStateCount = 52;

enum class TdxFormattingProcess : uint8_t { ContinueFromParagraph = 0, Continue = 1, RestartFromTheStartOfRow = 2, Finish = 3 };

// The answer of every FormatNextRow.
struct TdxFormattingProcessResult {
  TdxDocumentModelPosition RestartPosition = TdxDocumentModelPosition::Null();
  TdxFormattingProcess FormattingProcess = TdxFormattingProcess::Continue;
  int32_t ParagraphIndex = 0;
  bool ForceRestart = false;

  static TdxFormattingProcessResult Init(TdxFormattingProcess AProcess) { return {TdxDocumentModelPosition::Null(), AProcess, 0, false}; }
  static TdxFormattingProcessResult Init(int32_t AParagraphIndex) {
    return {TdxDocumentModelPosition::Null(), TdxFormattingProcess::ContinueFromParagraph, AParagraphIndex, false};
  }
  static TdxFormattingProcessResult Init(const TdxDocumentModelPosition& ARestartPosition, bool AForceRestart) {
    return {ARestartPosition, TdxFormattingProcess::RestartFromTheStartOfRow, 0, AForceRestart};
  }
};

enum class TdxStateContinueFormatResult : uint8_t { Success = 0, RestartDueFloatingObject = 1, RestartDueOrphanedObjects = 2 };
enum class TdxAddBoxResult : uint8_t {
  Success = 0, HorizontalIntersect = 1, LeaveColumnPlain = 2, LeaveColumnFirstCellRow = 3, IntersectWithFloatObject = 4,
  RestartDueFloatingObject = 5
};
enum class TdxAdjustEndPositionResult : uint8_t { Success = 0, Failure = 1 };

// The characters the row states tell apart beyond those of the cutting.
namespace TdxRowCharacters {
constexpr char16_t FloatingObjectMark = 8;
constexpr char16_t SyllableMark = 31;
constexpr char16_t ObjectMark = u'\uFFFC';
}  // namespace TdxRowCharacters

// The states that pick their successor after each placed box.
class IdxSupportsChangeStateManually {
public:
  virtual ~IdxSupportsChangeStateManually() = default;
  virtual void ChangeStateManuallyIfNeeded(TdxParagraphIteratorResult AIteratorResult) = 0;
};

class TdxBoxFormatterStateBase {
public:
  explicit TdxBoxFormatterStateBase(TdxParagraphBoxFormatter& AFormatter) : FFormatter(AFormatter) {}
  virtual ~TdxBoxFormatterStateBase() = default;
  TdxBoxFormatterStateBase(const TdxBoxFormatterStateBase&) = delete;
  TdxBoxFormatterStateBase& operator=(const TdxBoxFormatterStateBase&) = delete;

  virtual TdxParagraphBoxFormatterState GetType() const = 0;
  virtual TdxParagraphBoxIterator& GetIterator() const;
  virtual bool IsTerminatorChar(char16_t ACh) const = 0;
  virtual TdxParagraphBoxFormatterState GetStateAfterFloatingObject() const { return GetType(); }
  virtual TdxStateContinueFormatResult ContinueFormat();
  // Paragraph mark 13 finishes the paragraph, anything else the section; true asks for a restart.
  virtual bool FinishParagraphOrSection();
  virtual bool FinishParagraph();
  virtual bool FinishSection();
  virtual bool FinishLine(TdxBoxInfo& ABoxInfo);
  virtual bool FinishPage(TdxBoxInfo& ABoxInfo);
  virtual bool FinishColumn(TdxBoxInfo& ABoxInfo);
  virtual void ApplyParagraphMarkSize(TdxBoxInfo&) {}
  virtual void ApplyLineBreakMarkSize(TdxBoxInfo&) {}
  virtual void ApplyPageBreakMarkSize(TdxBoxInfo&) {}
  virtual void ApplyColumnBreakMarkSize(TdxBoxInfo&) {}

  TdxParagraphBoxFormatterState PreviousStateType() const;
  TdxBoxFormatterStateBase* PreviousState() const { return FPreviousState; }
  void SetPreviousState(TdxBoxFormatterStateBase* AValue) { FPreviousState = AValue; }
  TdxParagraphBoxFormatterState StateAfterFinalizePage() const { return FStateAfterFinalizePage; }
  void SetStateAfterFinalizePage(TdxParagraphBoxFormatterState AValue) { FStateAfterFinalizePage = AValue; }
  TdxParagraphBoxFormatterState StateAfterFinalizeColumn() const { return FStateAfterFinalizeColumn; }
  void SetStateAfterFinalizeColumn(TdxParagraphBoxFormatterState AValue) { FStateAfterFinalizeColumn = AValue; }

protected:
  virtual bool CanUseBox() const { return false; }
  virtual bool MaxTextLengthExceeded(const TdxBoxInfo& ABoxInfo) const;
  virtual TdxAddBoxResult CanAddBox(TdxBoxInfo& ABoxInfo) = 0;
  virtual TdxAddBoxResult CanAddBoxWithoutHyphen(TdxBoxInfo& ABoxInfo) { return CanAddBox(ABoxInfo); }
  virtual void AddSuccess(TdxBoxInfo& ABoxInfo) = 0;
  virtual bool HorizontalOverfull(TdxBoxInfo& ABoxInfo) = 0;
  virtual bool ColumnOverfull(TdxCanFitCurrentRowToColumnResult ACanFit, TdxBoxInfo& ABoxInfo) = 0;
  virtual void MeasureBoxContent(TdxBoxInfo& ABoxInfo);
  virtual TdxStateContinueFormatResult AppendBox(TdxBoxInfo& ABoxInfo);

  TdxStateContinueFormatResult AddExistedBox(TdxBoxInfo& ABoxInfo);
  TdxStateContinueFormatResult ContinueFormatByCharacter(TdxBoxInfo& ABoxInfo);
  TdxStateContinueFormatResult AfterAppend(TdxStateContinueFormatResult AResult);
  TdxAddBoxResult CanAddBoxCore(TdxBoxInfo& ABoxInfo);
  TdxAddBoxResult CanAddBoxWithHyphenCore(TdxBoxInfo& ABoxInfo);
  TdxAddBoxResult CanAddWordBoxCore(TdxBoxInfo& ABoxInfo);
  TdxAddBoxResult CanAddBoxWidenedBy(TdxBoxInfo& ABoxInfo, int32_t ADelta);
  TdxAddBoxResult GetAddBoxResultColumnOverfull(TdxCanFitCurrentRowToColumnResult ACanFit) const;
  TdxStateContinueFormatResult DispatchAddBoxResult(TdxBoxInfo& ABoxInfo, TdxAddBoxResult AResult);
  void MeasureBoxContentCore(TdxBoxInfo& ABoxInfo);
  void AddTextBox(TdxBoxInfo& ABoxInfo);
  void EndRow();
  bool FinalizeParagraph(TdxBoxInfo& ABoxInfo);
  bool FinalizeSection(TdxBoxInfo& ABoxInfo);
  bool FinalizeLine(TdxBoxInfo& ABoxInfo);
  bool FinalizePage(TdxBoxInfo& ABoxInfo);
  // A page break that opens its paragraph on a page with no room for its row: the page's end
  // is the break, and the paragraph goes on at the next page's top.
  bool FinalizePageAtPageEnd();
  bool FinalizeColumn(TdxBoxInfo& ABoxInfo);
  std::unique_ptr<TdxBoxInfo> CreateParagraphMarkBoxInfo();
  std::unique_ptr<TdxBoxInfo> CreateSectionMarkBoxInfo();
  TdxAdjustEndPositionResult AdjustEndPositionToFit(TdxBoxInfo& ABoxInfo);
  int32_t BinarySearchFittedBox(TdxBoxInfo& ABoxInfo, int32_t ALow, int32_t AHigh);
  // Shortens the box to what fits; forced to one character on an empty row. False when nothing could go.
  bool SplitBox(TdxBoxInfo& ABoxInfo, bool& AForced);
  bool IsCurrentRowEmpty() const;
  // The row takes its last box's height; false when it then overflows the column (rolled back).
  bool SetCurrentRowHeightToLastBoxHeight();
  TdxCanFitCurrentRowToColumnResult GetCanFitCurrentRowToColumn() const;
  TdxCanFitCurrentRowToColumnResult AcceptFirstRowOfColumn(TdxCanFitCurrentRowToColumnResult ACanFit) const;
  bool CompleteRowProcessing();
  bool IsInTable() const;
  bool SupportsBreaks() const;

  TdxRowsController& RowsController() const;
  TdxRow& CurrentRow() const;
  TdxBoxMeasurer& Measurer() const;
  TdxParagraphBoxFormatter& FFormatter;

private:
  TdxBoxFormatterStateBase* FPreviousState = nullptr;
  TdxParagraphBoxFormatterState FStateAfterFinalizePage = TdxParagraphBoxFormatterState::RowEmpty;
  TdxParagraphBoxFormatterState FStateAfterFinalizeColumn = TdxParagraphBoxFormatterState::RowEmpty;
};

// Makes the state object of each value that has a class of its own; null for the others.
std::unique_ptr<TdxBoxFormatterStateBase> CreateBoxFormatterState(TdxParagraphBoxFormatterState AType,
                                                                   TdxParagraphBoxFormatter& AFormatter);
// Places the frame of the paragraph the formatter has begun; APreviousState is resumed after it.
std::unique_ptr<TdxBoxFormatterStateBase> CreateParagraphFrameState(TdxParagraphBoxFormatter& AFormatter,
                                                                     TdxBoxFormatterStateBase& APreviousState);
// The value whose object serves AType (the value itself, or the one without the floating-object suffix).
TdxParagraphBoxFormatterState GetStateObjectType(TdxParagraphBoxFormatterState AType);
