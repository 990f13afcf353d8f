#pragma once

// Check as you type in the document: the visible pages' unchecked text goes to the
// registered spell checker, every misspelled or repeated word becomes a misspelled
// interval of its story and an error box on each layout row it covers.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.MulticastEvent.h"
#include "spelling/zaDiveDizu.SpellChecker.TextController.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class IdxInnerControl;
class IdxSpellChecker3;
class TdxPieceTable;
class TzaDiveDizuSpellCheckerManager;
class TdxFloatingObjectBox;
class TdxPage;
class TdxPageArea;

// The inner control as the text controllers see it.
class TdxInnerControlSpellCheckedControl : public IdxSpellCheckedControl {
public:
  explicit TdxInnerControlSpellCheckedControl(IdxInnerControl& AControl) : FControl(AControl) {}
  TdxDocumentModel* GetDocumentModel() override;
  bool GetIsEditable() override;

private:
  IdxInnerControl& FControl;
};

// The words and places the user chose to ignore, kept in the active story's spelling
// bookkeeping: ignoring once moves a misspelled interval to the ignored list (its wave
// goes), removing moves it back without a recheck; a word ignored or no longer ignored
// everywhere makes the story be checked again.
class TdxIgnoreListManager : public IdxSpellCheckerIgnoreList {
public:
  explicit TdxIgnoreListManager(TdxDocumentModel& ADocumentModel) : FDocumentModel(ADocumentModel) {}

  void Add(const std::u16string& AWord) override;
  // Positions that are not document positions are passed over.
  void Add(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
           const std::u16string& AWord) override;
  void Clear() override;
  bool Contains(const std::u16string& AWord) override;
  bool Contains(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
                const std::u16string& AWord) override;
  void Remove(const std::u16string& AWord) override;
  void Remove(const IdxSpellCheckerPositionPtr& AStart, const IdxSpellCheckerPositionPtr& AFinish,
              const std::u16string& AWord) override;

private:
  TzaDiveDizuSpellCheckerManager& Manager() const;
  template <typename TChange>
  void Change(TChange AChange, bool AOnlyRedraw);

  TdxDocumentModel& FDocumentModel;
};

// Stretches of a story, each from its first position to the one after its last.
using TdxCheckedStretches = std::vector<std::pair<int32_t, int32_t>>;

class TdxSpellCheckerCustomController : public TdxSpellCheckerControllerBase {
public:
  explicit TdxSpellCheckerCustomController(IdxInnerControl& AControl);

  void CheckPages(int32_t AFrom) override;
  virtual TdxPieceTable* GetPieceTable() const { return FPieceTable; }
  virtual void SetPieceTable(TdxPieceTable* APieceTable);

protected:
  virtual void OnPieceTableChanged() {}
  virtual void CheckPage(TdxPage& APage);
  virtual bool CanCheckDocument();
  virtual void CheckHeaderFooter(TdxPageArea& AArea, int32_t APageIndex);
  virtual void CheckContent(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                            int32_t APageIndex) = 0;
  // Each text box of the page in its own story, whatever story was checked before.
  void CheckTextBoxes(TdxPage& APage);
  void CheckTextBox(TdxFloatingObjectBox& ABox, int32_t APageIndex);

  IdxInnerControl& Control() const { return FControl; }
  TdxDocumentLayout* DocumentLayout() const { return FDocumentLayout; }

private:
  IdxInnerControl& FControl;
  TdxPieceTable* FPieceTable;
  TdxDocumentLayout* FDocumentLayout;
};

class TdxSpellCheckerController : public TdxSpellCheckerCustomController {
public:
  // A story holding more misspelled intervals than this is no longer checked page by page.
  static constexpr int32_t CheckedPagesLimit = 1000;
  // A running check stops once a story holds more than this.
  static constexpr int32_t UpperLimit = 2000;

  explicit TdxSpellCheckerController(IdxInnerControl& AControl);
  ~TdxSpellCheckerController() override;

  void Reset() override;
  void ResetCore() override;
  TdxCheckAsYouTypeTextController& TextController() { return FTextController; }
  TdxIgnoreListManager& IgnoreListManager() const { return *FIgnoreListManager; }

  // Runs of the active story from AFromRun to AToRun are to be checked again, unless
  // the spelling dialog runs.
  void ResetSpellCheck(int32_t AFromRun, int32_t AToRun);
  void OnSpellCheckModeChanged();
  void OnOptionsChanged() { ResetSpellCheck(0, INT32_MAX); }

  void ClearErrorBoxes(int32_t AStart, int32_t AEnd);
  // The rows from AStart's to AEnd's; AChecked: the stretches checked just now.
  void CalculateErrorBoxes(int32_t AStart, int32_t AEnd, int32_t APageIndex, const TdxCheckedStretches& AChecked);

protected:
  bool CanCheckDocument() override;
  void OnPieceTableChanged() override;
  void CheckContent(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                    int32_t APageIndex) override;
  bool CheckInterval(int32_t AStart, int32_t AEnd);
  bool IsUpperLimitExceeded() const;
  void CalculateMisspelledInterval(int32_t AStart, int32_t AEnd, TdxSpellingError AErrorType,
                                   const std::u16string& AWord);

private:
  // False when the check stopped at the upper limit; AChecked gets the stretches taken.
  bool CheckCore(int32_t AStart, int32_t AEnd, TdxCheckedStretches& AChecked);
  void SubscribeSpellCheckerEvents();
  void UnsubscribeSpellCheckerEvents();

  IdxSpellChecker3* FSpellChecker;
  std::shared_ptr<TdxIgnoreListManager> FIgnoreListManager;
  TdxInnerControlSpellCheckedControl FSpellCheckedControl;
  TdxCheckAsYouTypeTextController FTextController;
  TdxNotifyEvent::TToken FOptionsToken = 0;
  TdxNotifyEvent::TToken FCheckAsYouTypeOptionsToken = 0;
  TdxNotifyEvent::TToken FCheckModeToken = 0;
  bool FResetOwed = false;
};

// Error boxes of one story in one layout, row by row. A row keeps the boxes made for
// it while it is laid out alike and no stretch checked since touches it: an edit lays
// out anew only the rows from the changed paragraph on, and a key rechecks only its word.
class TdxSpellCheckerErrorBoxCalculator {
public:
  TdxSpellCheckerErrorBoxCalculator(TdxDocumentLayout& ALayout, TdxPieceTable& APieceTable);

  // The rows from AStart's to AEnd's on the page: each made again from the story's
  // misspelled intervals inside [AStart, AEnd] when it is new, moved or touched by AChecked.
  void CalculateRows(int32_t APageIndex, int32_t AStart, int32_t AEnd, const TdxCheckedStretches& AChecked);
  // The error lists of the rows from AStart's to AEnd's.
  void ClearRows(int32_t AStart, int32_t AEnd);

private:
  // The first and last position of each box of the row.
  using TBoxRanges = std::vector<std::pair<int32_t, int32_t>>;

  std::unique_ptr<TdxDocumentLayoutPosition> Resolve(int32_t APageIndex, int32_t ALogPosition,
                                                     TdxDocumentLayoutDetailsLevel ALevel) const;
  // What the row's boxes were made from: its positions and its boxes' places.
  uint64_t StampOf(TdxRow& ARow, const TBoxRanges& ABoxes) const;
  void CalculateRow(TdxRow& ARow, const TBoxRanges& ABoxes, int32_t AFrom, int32_t ATo);
  // The left edge of AFrom's character and the right edge of ATo's.
  std::pair<int32_t, int32_t> CharacterEdges(TdxRow& ARow, TdxBox& AStartBox, int32_t AFrom, TdxBox& AEndBox,
                                             int32_t ATo) const;
  int32_t CharacterEdge(const TdxDetailRow& ADetail, TdxBox& ABox, int32_t ALogPosition, bool ARight) const;
  void AddErrorBox(TdxRow& ARow, int32_t AFirstBox, int32_t AFrom, int32_t ALastBox, int32_t ATo,
                   TdxSpellingError AErrorType);

  TdxDocumentLayout& FLayout;
  TdxPieceTable& FPieceTable;
};
