#pragma once

// The full document: its stories (the full piece table and what hangs on a story's
// text), the content types of the main body, notes and text boxes, the selection,
// the change collection of one outermost update, and the document model that owns
// them all with the sections, headers, footers and options.

#include "foundation/zaDiveDizu.Options.Export.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Types.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.TableCellsManager.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TdxDocumentModel;
class TdxEncoding;
class TdxStream;
class TdxDocumentModelCopyManager;
class TdxDocumentModelCopyOptions;
class TdxDocumentModelCopyCommand;
class TdxSelectedCellsCollection;
class IdxInnerDiveDizuDocumentServerOwner;
class IdxSpellCheckerAutoCorrectCustomRule;
class TdxField;
class TdxFloatingObjectAnchorRun;
class TdxFieldResultFormatting;
class TdxFieldUpdateOnLoadOptions;
class TdxFootNoteRunBase;
class TdxLayoutDependentTextRun;
class TdxPieceTable;
class TdxSelection;
class TdxSelectionItem;

using TdxCalculateDocumentVariableEvent =
    TdxMulticastEvent<void* /*ASender*/, TdxCalculateDocumentVariableEventArgs& /*AArguments*/>;

// ---- what hangs on a story's text ----

// ---- content types ----

// The main body. Losing its last paragraph shortens the last section, undoably.
class TdxMainContentType : public TdxSimpleMainContentType {
public:
  void FixLastParagraphOfLastSection(int32_t AOriginalParagraphCount) override;
  void SetPageCount(int32_t APageCount) override;
};

// The text of a text box; it counts as referenced while its anchor run is in a story.
// While anchored, its changes are reported over the paragraph that holds the anchor.
class TdxTextBoxContentType : public TdxContentTypeBase {
public:
  // A story of the model's own, with its first paragraph.
  static TdxTextBoxContentType* CreateStory(TdxDocumentModel& ADocumentModel);

  void ApplyChanges(TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex, int32_t AEndRunIndex) override;
  void ApplyChangesCore(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                        int32_t AEndRunIndex) override;
  bool GetIsMain() const override { return false; }
  bool GetIsTextBox() const override { return true; }
  bool GetIsReferenced() const override { return FAnchorRun != nullptr; }
  void FixLastParagraphOfLastSection(int32_t) override {}
  // A text box belongs to no section.
  int32_t LookupSectionIndexByParagraphIndex(int32_t) const override { return -1; }
  TdxRunBase* AnchorRun() const { return FAnchorRun; }
  void SetAnchorRun(TdxRunBase* AValue) { FAnchorRun = AValue; }

private:
  // The first and last run of the anchor's paragraph.
  std::pair<int32_t, int32_t> AnchorParagraphRuns() const;

  TdxRunBase* FAnchorRun = nullptr;
};

using TdxTextBoxContentTypeList = std::vector<TdxTextBoxContentType*>;

// The floating-object anchor run inserted last into a story.
class TdxLastInsertedFloatingObjectAnchorRunInfo : public TdxLastInsertedRunInfoBase {};

// A footnote or an endnote; it counts as referenced while its reference mark is in
// the text.
class TdxFootNoteBase : public TdxContentTypeBase {
public:
  bool GetIsMain() const override { return false; }
  bool GetIsNote() const override { return true; }
  bool GetIsReferenced() const override { return FReferenceRun != nullptr; }
  void FixLastParagraphOfLastSection(int32_t) override {}
  TdxRunBase* ReferenceRun() const { return FReferenceRun; }
  void SetReferenceRun(TdxRunBase* AValue) { FReferenceRun = AValue; }

private:
  TdxRunBase* FReferenceRun = nullptr;
};

class TdxFootNote : public TdxFootNoteBase {
public:
  bool GetIsFootNote() const override { return true; }
};

class TdxEndNote : public TdxFootNoteBase {
public:
  bool GetIsEndNote() const override { return true; }
};

// The notes of one kind; a reference carries its note's index in this list.
template <class T>
class TdxFootNoteBaseCollection : public TdxContentTypeCollection<T> {
public:
  // The stories of every note, those of unreferenced notes only when asked.
  void GetPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) const {
    for (int32_t i = 0; i < this->GetCount(); ++i)
      this->GetItem(i)->PieceTable()->AddPieceTables(AResult, AIncludeUnreferenced);
  }
};

class TdxFootNoteCollection : public TdxFootNoteBaseCollection<TdxFootNote> {};
class TdxEndNoteCollection : public TdxFootNoteBaseCollection<TdxEndNote> {};

// ---- the full story ----

// A paragraph of the full story: it may lie in a table cell, and it is numbered by
// its own list or its paragraph style's.
class TdxParagraph : public TdxSimpleParagraph {
public:
  using TdxSimpleParagraph::TdxSimpleParagraph;

  // The cell that holds the paragraph, from the story's cell index.
  TdxTableCell* GetCell() const { return GetCellCore(); }
  TdxTableCell* GetCellCore() const override;
  bool IsInCell() const override;
  // Also none in a table placed with a floating position, unless that is ignored.
  std::unique_ptr<TdxMergedFrameProperties> GetActualFrameProperties(bool AIgnoreTableFloatingPosition) const override;

  // Numbering. The abstract list of the list the paragraph is numbered by (-1, none).
  int32_t GetAbstractNumberingListIndex() const override;
  TdxAbstractNumberingList* GetAbstractNumberingList() const;
  // In a list whose current level shows a number.
  bool IsInList() const override { return IsParagraphInList(*this); }
  // The current level's paragraph properties: none unless in a list; the Own ones
  // only for a list of the paragraph's own, not its style's.
  TdxParagraphProperties* GetListLevelParagraphProperties() const;
  TdxParagraphProperties* GetOwnListLevelParagraphProperties() const;
  int32_t GetOwnListLevelParagraphPropertiesIndex() const;
  // The current level's separator; empty for character 0.
  TdxString GetListLevelSeparator() const;
  // The number text from the story's counters, or the story's precalculated text.
  TdxString GetNumberingListText() const override;
  TdxString GetNumberingListText(const std::vector<int32_t>& ACounters) const;
  // Fills AFormatString ("%0:s" and so on) with each counter converted by its level's
  // number format (decimal for every format but DecimalZero when
  // ADisplayAllLevelsUsingArabicNumerals); a string that cannot be filled gives the
  // first converted counter, or nothing without counters.
  static TdxString Format(const TdxString& AFormatString, const std::vector<int32_t>& AArgs,
                          const TdxListLevelCollection& ALevels, TdxLanguageId ALanguageId,
                          bool ADisplayAllLevelsUsingArabicNumerals);
  // How the number looks: the current level's character properties over those of the
  // paragraph mark, whose underline (and for a bullet, bold and italic) never reach
  // the number. The caller owns the result; none without a level.
  std::unique_ptr<TdxMergedCharacterProperties> GetNumerationCharacterProperties() const;
  // The font of those properties in the document's current font cache.
  int32_t GetNumerationFontCacheIndex() const;
  TdxFontInfo* GetNumerationFontInfo() const;
  // Whether exporters write the numbering: the document's capability for the list's type.
  bool ShouldExportNumbering() const;
  void CopyNumberingListProperties(TdxSimpleParagraph& ATarget) const override;

  // Formatting. The paragraph style goes before the document's defaults, and the
  // current list level before the style when the list is the paragraph's own, after
  // it when the style numbers the paragraph. The caller owns the results.
  std::unique_ptr<TdxMergedParagraphProperties> GetParentMergedParagraphProperties() const override;
  std::unique_ptr<TdxMergedCharacterProperties> GetMergedCharacterProperties() const override;
  // A cached character result made for this paragraph's style serves only in the same cell.
  bool TryUseMergedCharacterCachedResult(
      TdxParagraphMergedCharacterPropertiesCachedResult& ACachedResult) const override;
  // A cached parent result serves a paragraph without own properties of the same
  // style, own list level properties and table style entry; otherwise it is re-keyed.
  bool TryUseParentMergedCachedResult(TdxParagraphMergedParagraphPropertiesCachedResult& ACachedResult,
                                      int32_t ATableStyleIndex) const;
  // The own stops over the parent's: the list level's (when it has any) over the style's.
  std::unique_ptr<TdxTabFormattingInfo> GetTabs() const override;
  std::unique_ptr<TdxTabFormattingInfo> GetParentTabs() const;

  // Spacing that contextual spacing drops between two paragraphs of one style.
  int32_t GetContextualSpacingBefore() const;
  int32_t GetContextualSpacingAfter() const;

protected:
  void CopyNumberingTo(TdxSimpleParagraph& AResultParagraph) const override;

private:
  TdxPieceTable& Story() const;
  TdxDocumentModel& Model() const;
  // The level of the paragraph's list at its level index; none without a list.
  const TdxAbstractListLevel* GetCurrentLevel() const;
};

// Changes one paragraph; the story applies it to every paragraph of a range.
class TdxParagraphPropertyModifierBase {
public:
  virtual ~TdxParagraphPropertyModifierBase() = default;
  virtual void ModifyParagraph(TdxParagraph& AParagraph, int32_t AParagraphIndex) = 0;
};

class TdxParagraphPropertiesModifier;
class TdxTabFormattingInfoModifier;
struct TdxFontDescription;

// The list counters of one story's paragraphs, computed walking down the story: a
// request for a later paragraph goes on from the last one, a request for an earlier
// one starts again at the top.
class TdxNumberingListCalculatorCache {
public:
  explicit TdxNumberingListCalculatorCache(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}

  // The level numbers of the paragraph's list item; empty without a list.
  std::vector<int32_t> GetRangeListCounters(const TdxParagraph& AParagraph);
  void Clear();

private:
  TdxNumberingListCountersCalculator& GetCalculator(int32_t AAbstractListIndex);

  std::unordered_map<int32_t, std::unique_ptr<TdxNumberingListCountersCalculator>> FCache;
  TdxDocumentModel* FDocumentModel;
  int32_t FLastProcessedParagraphIndex = -1;
};

// Number texts fixed in advance, by paragraph.
using TdxNumberingListTexts = std::unordered_map<const TdxSimpleParagraph*, TdxString>;

// One story of the full document. Every structural change of its runs and
// paragraphs reaches, in this order, its bookmarks, its range permissions and its
// check-as-you-type intervals (not while content is set), then its table cell index,
// then the document model (which hears merged and unmerged runs first). Editing is
// not yet limited by document protection.
class TdxPieceTable : public TdxSimplePieceTable, public TdxTablesStory, public IdxTextForm {
public:
  using TdxStructureListeners = std::array<IdxDocumentModelStructureChangedListener*, 3>;

  TdxPieceTable(TdxDocumentModel* ADocumentModel, TdxContentTypeBase* AContentType);
  ~TdxPieceTable() override;

  std::u16string ToString() const override { return u"TdxPieceTable"; }
  TdxDocumentModel* GetDocumentModel() const;

  // The story.
  int32_t GetDocumentStartLogPosition() const override { return 0; }
  int32_t GetDocumentEndLogPosition() const override;
  bool GetIsEmpty() const override;
  // Itself (when referenced or asked for all), then its text boxes' stories, each once.
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool AIncludeUnreferenced) override;
  void Clear() override;
  // Always without document protection; under it only inside a granted range permission.
  bool CanEditRange(int32_t AStart, int32_t AEnd) override { return FRangeEditableChecker->CanEditRange(AStart, AEnd); }
  bool CanEditRangeLength(int32_t AStart, int32_t ALength) { return CanEditRange(AStart, AStart + ALength); }
  // Invalidates the layout boxes of the paragraphs from AFrom to ATo, clamped to the story.
  void ResetParagraphs(int32_t AFrom, int32_t ATo) override;
  using TdxCustomPieceTable::ResetParagraphs;
  std::unique_ptr<TdxSimpleParagraph> CreateParagraph() override { return std::make_unique<TdxParagraph>(this); }
  std::unique_ptr<TdxCustomDeleteContentOperation> CreateDeleteContentOperation() override;
  // With the SEQ counters.
  std::unique_ptr<TdxFieldCollectionBase> CreateFieldCollection() override;
  // Its undo puts back the ends of bookmarks and permissions that lay in the runs.
  std::unique_ptr<TdxSimpleTextRunsDeletedHistoryItem> CreateTextRunsDeletedHistoryItem() override;
  void SetShowHiddenText(bool AValue) override;
  void InitializeUncheckedInterval() override { FSpellCheckerManager->Initialize(); }

  // Story kinds, as the content type says.
  bool GetIsHeader() const { return ContentType()->GetIsHeader(); }
  bool GetIsFooter() const { return ContentType()->GetIsFooter(); }
  bool GetIsHeaderFooter() const { return ContentType()->GetIsHeaderFooter(); }
  bool GetIsNote() const { return ContentType()->GetIsNote(); }
  bool GetIsFootNote() const { return ContentType()->GetIsFootNote(); }
  bool GetIsEndNote() const { return ContentType()->GetIsEndNote(); }
  bool GetIsTextBox() const { return ContentType()->GetIsTextBox(); }
  bool GetIsComment() const { return ContentType()->GetIsComment(); }
  bool GetIsReferenced() const { return ContentType()->GetIsReferenced(); }
  bool CanContainCompositeContent() const { return !GetIsComment(); }

  // What hangs on the text.
  TdxBookmarkCollection& Bookmarks() const { return *FBookmarks; }
  TdxRangePermissionCollection& RangePermissions() const { return *FRangePermissions; }
  TdxTableCellsManager& MyTables() const { return *FMyTables; }
  // TdxTablesStory
  TdxTableCollection& GetTables() const override { return *FTables; }
  TdxTableCellsManager& GetTableCellsManager() const override { return *FMyTables; }
  TdxSimplePieceTable& TablesPieceTable() override { return *this; }
  TzaDiveDizuSpellCheckerManager& SpellCheckerManager() const { return *FSpellCheckerManager; }
  // The same manager again keeps it.
  void SetSpellCheckerManager(std::unique_ptr<TzaDiveDizuSpellCheckerManager> AValue);
  TdxTextBoxContentTypeList& TextBoxes() { return FTextBoxes; }
  TdxVisibleTextFilterBase& NavigationVisibleTextFilter() const { return *FNavigationVisibleTextFilter; }
  // Who hears the Core hooks, in their order.
  TdxStructureListeners CoreStructureListeners() const {
    return {FBookmarks.get(), FRangePermissions.get(), FSpellCheckerManager.get()};
  }

  // Bookmarks and range permissions (…PieceTable.Bookmarks.cpp). The plain forms
  // run one update each and redraw the interval's runs.
  TdxBookmark* CreateBookmark(int32_t APosition, int32_t ALength, const TdxString& AName);
  TdxBookmark* CreateBookmarkCore(int32_t APosition, int32_t ALength, const TdxString& AName,
                                  bool AForceUpdateInterval);
  // With name resolution on, a name in use (in any letter case) becomes the name, "_"
  // and the first number that frees it; otherwise the name as it is.
  TdxString ValidateBookmarkName(const TdxString& AName) const;
  void DeleteBookmark(int32_t ABookmarkIndex);
  void DeleteBookmarkCore(int32_t ABookmarkIndex);
  TdxBookmarkList GetBookmarks(bool AIncludeHiddenBookmarks) const;
  TdxBookmarkBaseList GetEntireBookmarks(int32_t AStart, int32_t ALength) const {
    return FBookmarks->GetEntireBookmarksCore(AStart, ALength);
  }
  TdxBookmarkBaseList GetEntireRangePermissions(int32_t AStart, int32_t ALength) const {
    return FRangePermissions->GetEntireBookmarksCore(AStart, ALength);
  }
  // Grants AInfo's user or group the range, merged with what they hold already, or
  // takes it away from them; undoably, nothing when AEnd lies before AStart.
  void ApplyDocumentPermission(int32_t AStart, int32_t AEnd, const TdxRangePermissionInfo& AInfo);
  void RemoveDocumentPermission(int32_t AStart, int32_t AEnd, const TdxRangePermissionInfo& AInfo);
  // The first merged permission's range after granting; the first extracted one's
  // range before removing; none when there is none.
  std::unique_ptr<TdxRunInfo> ApplyDocumentPermissionCore(int32_t AStart, int32_t AEnd,
                                                          int32_t ARangePermissionInfoIndex);
  std::unique_ptr<TdxRunInfo> RemoveDocumentPermissionCore(int32_t AStart, int32_t AEnd,
                                                           int32_t ARangePermissionInfoIndex);
  std::unique_ptr<TdxRangePermission> CreateRangePermission(int32_t AStart, int32_t AEnd,
                                                            int32_t ARangePermissionInfoIndex);
  // Moves the permissions of that info out of the story, merged.
  std::unique_ptr<TdxRangePermissionMergedCollection> ExtractMergedRanges(int32_t ARangePermissionInfoIndex);
  void AppendMergedRanges(TdxRangePermissionMergedCollection& AMergedRanges);
  void DeleteRangePermission(const TdxRangePermission& APermission);
  // By the authentication options' user name or e-mail, the group "Everyone", or the
  // options' group, all in any letter case.
  bool IsPermissionGranted(const TdxRangePermission& ARangePermission) const;
  // Copies of the permissions over exactly the selected ranges, merged by range;
  // copies of those that hold a selected range, each one.
  std::unique_ptr<TdxOwnedRangePermissionMergedCollection> ObtainRangePermissionsMatchSelection();
  std::unique_ptr<TdxRangePermissionCollection> ObtainRangePermissionsWithSelectionInside();
  // Never for a selection in another story.
  bool CanEditSelection();
  bool CanEditSelectionItems(const std::vector<TdxSelectionItem*>& AItems);

  // Queries.
  TdxParagraph* FindParagraph(int32_t ALogPosition) const;
  // The text that decides the user-perceived characters at ALogPosition: its paragraph's
  // text at most ClusterContext code units on each side, one code unit a log position (a
  // run whose text is not its characters stands as object replacement marks), and the
  // position's offset in it. A key or a caret move reads this much of a long paragraph.
  static constexpr int32_t ClusterContext = 64;
  struct TClusterContext {
    std::u16string Text;
    int32_t Offset = 0;
  };
  TClusterContext GetClusterContext(int32_t ALogPosition) const;
  // The text from AStartPos up to, not including, AEndPos; before each run that starts
  // a numbered paragraph, the paragraph's number text (for the first run only when
  // the range starts at the paragraph's start). Empty unless the end is after the start.
  std::u16string GetPlainText(const TdxDocumentModelPosition& AStartPos, const TdxDocumentModelPosition& AEndPos) const;
  // The same walk without number texts, over the runs APredicate accepts.
  std::u16string GetFilteredPlainText(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd,
                                      const std::function<bool(int32_t)>& APredicate) const;
  // An inline picture among the runs from the start's run up to, not including, the end's.
  bool HasInlinePicture(const TdxRunInfo& ARunInfo) const;
  // The start run, or any run strictly between the start and the end run, is proofed.
  bool ShouldCheckWord(const TdxDocumentModelPosition& AStart, const TdxDocumentModelPosition& AEnd) const;
  // In collection order, the fields starting at or after AStartRunIndex, until the
  // first one of them that ends after AEndRunIndex.
  std::vector<TdxField*> GetEntireFieldsFromInterval(int32_t AStartRunIndex, int32_t AEndRunIndex) const;
  // The fields directly inside AParent; the top-level ones for none.
  std::vector<TdxField*> CollectFieldsToProcess(const TdxField* AParent) const;

  // Maintenance.
  void ClearFontCacheIndices();
  // Every text run from the last to the first, when the model substitutes fonts.
  void SplitTextRunsByCharset();
  // The queued runs from the highest index down; indexes beyond the runs are dropped.
  void PerformTextRunSplit(const TdxSortedRunIndexCollection& ARunIndices);
  // Takes off an empty last paragraph left by inserted or loaded content, as one undo
  // step; without paragraphs, the space that stood for the last paragraph break.
  void FixLastParagraph();
  bool ShouldFixLastParagraph() const;
  // Every table of the story normalised after loading: merging, grid and column spans.
  void FixTables();
  // The bookmarks' and permissions' positions anew from their log positions (set-content
  // mode leaves them alone).
  void UpdateIntervals();
  bool ShouldForceUpdateIntervals() const { return FShouldForceUpdateIntervals; }
  void OnBeginSetContent() { FShouldForceUpdateIntervals = true; }
  void OnEndSetContent();
  // Writes one record per run (class, start, length, font, fore and back colour,
  // hidden flag, text) to a new file in the temporary folder that only its owner may
  // read, and answers its path; nothing for a story without runs or a document
  // that is encrypted.
  std::u16string GetDebugVisualizerData() const;

  // Floating objects (…PieceTable.FloatingObjects.cpp). The anchor's character goes
  // into the text buffer and its run in; the input position advances past it.
  TdxFloatingObjectAnchorRun* InsertFloatingObjectAnchorCore(TdxInputPosition& APos);
  TdxFloatingObjectAnchorRun* InsertFloatingObjectAnchorCore(int32_t AParagraphIndex, int32_t ALogPosition,
                                                             bool AForceVisible = false);
  // One command. A text box story raises "An internal error occurred" before any
  // change; at the mark that ends a field result the anchor goes after the field.
  TdxFloatingObjectAnchorRun* InsertFloatingObjectAnchor(int32_t ALogPosition, bool AForceVisible = false);
  TdxLastInsertedFloatingObjectAnchorRunInfo& GetLastInsertedFloatingObjectAnchorRunInfo();
  // The floating objects of the story's anchor runs, lowest z-order first (run order
  // among equals).
  std::vector<IdxZOrderedObject*> GetFloatingObjectList() const;

  // Runs whose shown text layout computes (…PieceTable.Notes.cpp). A note reference
  // gets its own clone of the shared number formatting and, in the referring text,
  // links its note; the input-position variants apply the position's formatting and
  // advance it past the run. The caller holds the update and the transaction.
  TdxLayoutDependentTextRun* InsertLayoutDependentTextRun(int32_t AParagraphIndex, int32_t ALogPosition,
                                                          const TdxFieldResultFormatting& AFormatting);
  TdxFootNoteRunBase* InsertFootNoteRun(int32_t AParagraphIndex, int32_t ALogPosition, int32_t ANoteIndex);
  TdxFootNoteRunBase* InsertEndNoteRun(int32_t AParagraphIndex, int32_t ALogPosition, int32_t ANoteIndex);
  TdxFootNoteRunBase* InsertFootNoteRun(TdxInputPosition& APos, int32_t ANoteIndex);
  TdxFootNoteRunBase* InsertEndNoteRun(TdxInputPosition& APos, int32_t ANoteIndex);

  // The hooks.
  void ParagraphInsertedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                             bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                             int32_t AHistoryNotificationId) override;
  void DoParagraphInserted(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                           bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void ParagraphRemovedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                            int32_t AHistoryNotificationId) override;
  void DoParagraphRemoved(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                          int32_t AHistoryNotificationId) override;
  void ParagraphMergedCore(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                           int32_t AHistoryNotificationId) override;
  void DoParagraphMerged(int32_t ASectionIndex, int32_t AParagraphIndex, int32_t ARunIndex,
                         int32_t AHistoryNotificationId) override;
  // Tells the paragraph's box cache of a text edit, the run counted within the paragraph.
  template <class TEdit>
  void ReportRunEdit(int32_t AParagraphIndex, int32_t ARunIndex, const TEdit& AEdit);
  void InvalidateBoxesAround(int32_t AParagraphIndex);
  void RunInsertedCore(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                       int32_t AHistoryNotificationId) override;
  void DoRunInserted(int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void RunRemovedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                      int32_t AHistoryNotificationId) override;
  void DoRunRemoved(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void RunMergedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;
  void DoRunMerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;
  void RunUnmergedCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;
  void DoRunUnmerged(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADeltaRunLength) override;
  void RunSplitCore(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) override;
  void DoRunSplit(int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) override;
  void RunJoinedCore(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                     int32_t ATailRunLength) override;
  void DoRunJoined(int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                   int32_t ATailRunLength) override;
  void DoFieldInserted(int32_t AFieldIndex) override;
  void DoFieldRemoved(int32_t AFieldIndex) override;

  // Editing (…PieceTable.Editing.cpp). The input-position forms advance the position
  // past what they insert; the log-position forms run one piece-table command each.
  void AppendText(TdxInputPosition& APos, char16_t ACh) { AppendText(APos, std::u16string(1, ACh)); }
  void AppendText(TdxInputPosition& APos, const std::u16string& AText) { InsertTextCore(APos, AText, false); }
  // Neither ends the merging of typed text nor applies the position's formatting.
  void InsertTextCoreNoResetMergeNoApplyFormatting(TdxInputPosition& APos, const std::u16string& AText,
                                                   bool AForceVisible);
  // Scales in percent.
  void AppendImage(TdxInputPosition& APos, const TdxOfficeImageReference& AImage, bool AUseScreenDpi, float AScaleX,
                   float AScaleY, TdxAlphaColor AFillColor = 0);
  // The new mark takes the position's character formatting and style.
  int32_t InsertParagraphCore(TdxInputPosition& APos) override;
  using TdxSimplePieceTable::InsertParagraphCore;
  int32_t InsertParagraphCoreNoInheritParagraphRunStyle(TdxInputPosition& APos);
  // A section mark; the lower form answers the new run's index.
  void InsertSectionParagraphCore(TdxInputPosition& APos);
  int32_t InsertSectionParagraphCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible);
  TdxParagraph* InsertParagraph(int32_t ALogPosition, bool AForceVisible = false);
  using TdxSimplePieceTable::InsertParagraph;
  // ACount marks at ALogPosition; nothing for a count below 1.
  void InsertParagraphs(int32_t ALogPosition, int32_t ACount, bool AForceVisible = false);
  void InsertSeparator(int32_t ALogPosition, bool AForceVisible = false);
  // Replaces ALength characters at the log position with AText as one undo step whose
  // undo also takes back ARule's own state (…Commands.cpp).
  void ApplyAutoCorrect(int32_t ALogPosition, int32_t ALength, const std::u16string& AText,
                        std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule);
  void DeleteContent(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected,
                     bool AAllowPartiallyDeletingField = false, bool AForceRemoveInnerFields = false,
                     bool ALeaveFieldIfResultIsRemoved = false, bool ABackspacePressed = false);
  void DeleteBackContent(int32_t ALogPosition, int32_t ALength, bool ADocumentLastParagraphSelected) {
    DeleteContent(ALogPosition, ALength, ADocumentLastParagraphSelected, false, false, false, true);
  }
  // The range gives way to text of any number of paragraphs, or to a picture at 100 %;
  // one update.
  void ReplaceTextWithMultilineText(int32_t ALogPosition, int32_t ALength, const std::u16string& AText);
  void ReplaceTextWithPicture(int32_t ALogPosition, int32_t ALength, TdxOfficeImageReference& AImage);
  // Tables (…PieceTable.Tables.cpp). A new table begins at a paragraph start: inside a
  // paragraph the paragraph is split first. A count below 1 raises the argument-nil
  // error naming "ARowCount" or "ACellCount" before any change. The short forms fit
  // to contents, or take fixed widths; a width not given is the smallest integer.
  TdxTable* InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount);
  TdxTable* InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount, int32_t AFixedColumnWidths);
  TdxTable* InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount,
                        TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths);
  TdxTable* InsertTable(int32_t ALogPosition, int32_t ARowCount, int32_t ACellCount,
                        TdxTableAutoFitBehaviorType AAutoFitBehavior, int32_t AFixedColumnWidths,
                        int32_t AOuterColumnWidth, bool AForceVisible, bool AMatchHorizontalTableIndentsToTextEdge);
  // The first paragraph's left indent becomes the table's indent; the cells lose theirs.
  void ValidateTableIndent(TdxTable& ATable);
  // The structure and the text go together, as one undo step.
  void DeleteTableRowWithContent(TdxTableRow& ADeletedRow);
  void DeleteTableWithContent(TdxTable& ADeletedTable);
  // Every row of the selection merged horizontally, then its first cell down over the rows.
  void MergeCells(const TdxSelectedCellsCollection& ASelectedCells);
  void MergeCellsHorizontally(const TdxSelectedCellsCollection& ASelectedCells);
  // The cells of the vertical merge below the cell, each over ACount columns; answers how many.
  int32_t MergeCellsHorizontallyCore(TdxTableCell& ACell, int32_t ACount);
  void MergeTableCellsHorizontally(TdxTableCell& ACell, int32_t ACount);
  void MergeTableCellsVertically(TdxTableCell& ACell, int32_t ACount);
  void DeleteTableCellsWithShiftToTheUp(const TdxSelectedCellsCollection& ASelectedCells);
  void SplitTable(int32_t ATableIndex, int32_t ARowIndex, bool AForceVisible = false);
  void SplitTableCellsVertically(TdxTableCell& APatternCell, int32_t APartsCount, int32_t AColumnsCount,
                                 bool AForceVisible = false);
  // Rows whose cells all continue a vertical merge go with their text, their height to the row above.
  void NormalizeTableRows(TdxTable& ATable);
  // The server's owner measures the cells for the commands that change widths.
  void SplitTableCellsHorizontally(TdxTableCell& ACell, int32_t APartsCount,
                                   IdxInnerDiveDizuDocumentServerOwner& AServer, bool AForceVisible = false);
  // Appends the row it needs, so the bottom cell's content moves down rather than being lost.
  void InsertTableCellWithShiftToTheDown(TdxTableCell& APatternCell, bool AForceVisible,
                                         IdxInnerDiveDizuDocumentServerOwner& AServer);
  void InsertTableRowAbove(TdxTableRow& APatternRow, bool AForceVisible = false);
  void InsertTableRowBelow(TdxTableRow& APatternRow, bool AForceVisible = false);
  void InsertColumnToTheLeft(TdxTableCell& APatternCell, bool AForceVisible = false);
  void InsertColumnToTheRight(TdxTableCell& APatternCell, bool AForceVisible = false);
  void InsertTableCellToTheLeft(TdxTableCell& APatternCell, bool AForceVisible,
                                IdxInnerDiveDizuDocumentServerOwner& AServer);
  void InsertTableCellToTheRight(TdxTableCell& APatternCell, bool AForceVisible,
                                 IdxInnerDiveDizuDocumentServerOwner& AServer);
  // The short form mends the vertical merges the cell took part in.
  void DeleteTableCellWithContent(TdxTableCell& ADeletedCell, IdxInnerDiveDizuDocumentServerOwner& AServer);
  void DeleteTableCellWithContent(TdxTableCell& ADeletedCell, bool ACanNormalizeCellVerticalMerging,
                                  IdxInnerDiveDizuDocumentServerOwner& AServer);
  void DeleteTableColumns(const TdxSelectedCellsCollection& ASelectedCells,
                          IdxInnerDiveDizuDocumentServerOwner& AServer);
  // AOffset steps forward.
  static void MovePositionToNext(TdxDocumentModelPosition& APos, int32_t AOffset);

  // Fields.
  void AddFieldToTable(std::unique_ptr<TdxField> AField, int32_t AIndex);
  // The field's marks and code go; its result stays as plain content. One update.
  void RemoveFieldWithCode(TdxField& AField);
  // The fields under AParent that AValidateField rejects lose their code, pass after
  // pass until one removes nothing; the accepted ones have their children checked.
  // Fields whose update is disabled are left alone.
  void ProcessFieldsRecursive(TdxField* AParent, const std::function<bool(const TdxField&)>& AValidateField);
  virtual void BookmarksClear() {}
  void ToggleFieldCodesFromCommandOrApi(TdxField& AField) { ToggleFieldCodes(AField); }

  // Numbering (…PieceTable.Numbering.cpp). A list index of 0 or more names a list of
  // the document, -1 leaves the paragraph to its style's list, -2 means no list at all.
  // The paragraph joins the list at the level, or leaves its list: one transaction each.
  void AddParagraphToList(int32_t AParagraphIndex, int32_t ANumberingListIndex, int32_t AListLevelIndex) override;
  std::vector<int32_t> GetRangeListCounters(const TdxParagraph& AParagraph) {
    return FCalculatorCache->GetRangeListCounters(AParagraph);
  }
  // None, or the number texts the story's paragraphs show instead of their own.
  TdxNumberingListTexts* PreCalculatedNumberingListTexts() const { return FPreCalculatedNumberingListTexts.get(); }
  void SetPreCalculatedNumberingListTexts(std::unique_ptr<TdxNumberingListTexts> AValue) {
    FPreCalculatedNumberingListTexts = std::move(AValue);
  }
  void RemoveParagraphFromList(int32_t AParagraphIndex);
  // One update, then the layout is invalidated.
  void AddNumberingListToParagraph(TdxSimpleParagraph& AParagraph, int32_t ANumberingListIndex,
                                   int32_t AListLevelIndex);
  // A paragraph in no list raises the argument error naming "paragraph" and changes
  // nothing. Numbered through its style, it gets -2 and keeps its indent.
  virtual void RemoveNumberingFromParagraph(TdxSimpleParagraph& AParagraph);
  // The same, writing the indent without the number first.
  void DeleteNumerationFromParagraph(TdxSimpleParagraph& AParagraph);
  void WriteParagraphLeftIndent(TdxSimpleParagraph& AParagraph);
  // The paragraph then follows the new style completely.
  void DeleteNumerationFromParagraphAndChangeParagraphStyle(TdxSimpleParagraph& AParagraph,
                                                            int32_t AParagraphStyleIndex);
  // After a split: the new paragraph at the index joins the list of the one after it;
  // Enter in an empty item ends the list for both.
  void ApplyNumberingToInsertedParagraph(int32_t AParagraphIndex) override;
  static bool IsValidNumberingListIndex(int32_t ANumberingListIndex) {
    return ANumberingListIndex >= 0 || ANumberingListIndex == -2;
  }
  bool IsNumberingListLevelIndexValid(const TdxSimpleParagraph& AParagraph, int32_t ANumberingListIndex,
                                      int32_t AListLevelIndex) const;
  // Not implemented: raises.
  void ApplyListLevelIndexToParagraph(TdxSimpleParagraph& AParagraph, int32_t ALevelIndex);
  // The target's mark takes the source mark's character style and properties, undoably.
  void CopyCharacterPropertiesToParagraphMark(const TdxSimpleParagraph& ASourceParagraph,
                                              TdxSimpleParagraph& ATargetParagraph);

  // Formatting (…PieceTable.Formatting.cpp). A negative start raises the argument
  // error naming "logPositionStart", a length below 1 names "length"; nothing changes
  // then. Each operation is one transaction; the runs at both ends of a character
  // range are split and equal runs inside it joined again afterwards.
  void ApplyCharacterFormatting(int32_t ALogPositionStart, int32_t ALength, TdxRunPropertyModifierBase& AModifier);
  void ApplyCharacterStyle(int32_t ALogPositionStart, int32_t ALength, int32_t AStyleIndex,
                           bool AResetProperties = true);
  void SetBackColor(int32_t ALogPositionStart, int32_t ALength, TdxAlphaColor ABackColor);
  void SetForeColor(int32_t ALogPositionStart, int32_t ALength, TdxAlphaColor AForeColor);
  void SetFont(int32_t ALogPositionStart, int32_t ALength, const TdxFontDescription& AFont);
  // The run returns to the default character style without formatting of its own.
  void ResetCharacterStyle(TdxTextRunBase& ARun, int32_t ARunIndex);
  // Every paragraph the range touches, no run split.
  void ApplyParagraphFormatting(int32_t ALogPositionStart, int32_t ALength, TdxParagraphPropertyModifierBase& AModifier);
  // What the paragraphs of the range share; the caller owns the result.
  std::shared_ptr<TdxMergedParagraphProperties> ObtainMergedParagraphsProperties(
      int32_t ALogPositionStart, int32_t ALength, const TdxParagraphPropertiesModifier& AModifier);
  std::shared_ptr<TdxTabFormattingInfo> ObtainMergedParagraphsTabFormattingInfo(
      int32_t ALogPositionStart, int32_t ALength, const TdxTabFormattingInfoModifier& AModifier);

  // Fields and copies (…PieceTable.Copy.cpp).
  TdxFieldUpdater& FieldUpdater() const { return *FFieldUpdater; }
  void SetFieldUpdater(std::unique_ptr<TdxFieldUpdater> AValue) { FFieldUpdater = std::move(AValue); }
  // A manager that copies from ASourcePieceTable into this story: keeping the source's
  // formatting and numbering, or matching this document's styles and numbering only
  // whole paragraphs; none for any other option.
  std::unique_ptr<TdxDocumentModelCopyManager> GetCopyManager(TdxSimplePieceTable* ASourcePieceTable,
                                                              TzaDiveDizuInsertOptions AInsertOptions);
  std::unique_ptr<TdxDocumentModelCopyManager> GetCopyManagerCore(
      TdxSimplePieceTable* ASourcePieceTable, TdxParagraphNumerationCopyOptions AParagraphNumerationCopyOptions,
      TdxFormattingCopyOptions AFormattingCopyOptions);
  // The main story of ASourceModel at the log position, as one command
  // (…Commands.cpp); the source's final paragraph mark stays behind.
  void InsertDocumentModelContent(TdxDocumentModel* ASourceModel, int32_t ALogPosition,
                                  TzaDiveDizuInsertOptions AInsertOptions =
                                      TzaDiveDizuInsertOptions::MatchDestinationFormatting,
                                  bool AForceVisible = false);

private:
  void CheckInList(const TdxSimpleParagraph& AParagraph) const;
  template <class TNotify>
  void NotifyCoreListeners(TNotify&& ANotify) const {
    for (IdxDocumentModelStructureChangedListener* listener : CoreStructureListeners()) ANotify(*listener);
  }
  // Removes the space that a paragraph break became, when it stands before the final mark.
  void RemoveTrailingSpaceOfLastParagraph();
  // The text of run ARunIndex from AFrom up to, not including, ATo.
  std::u16string RunText(int32_t ARunIndex, int32_t AFrom, int32_t ATo) const;
  // A paragraph's number text goes in front of its first run.
  std::u16string NumberTextBefore(int32_t ARunIndex) const;

  bool FShouldForceUpdateIntervals = true;
  std::unique_ptr<TdxBookmarkCollection> FBookmarks;
  // The tables outlive the cell index that points into them.
  std::unique_ptr<TdxTableCollection> FTables;
  std::unique_ptr<TdxTableCellsManager> FMyTables;
  std::unique_ptr<TdxRangePermissionCollection> FRangePermissions;
  TdxTextBoxContentTypeList FTextBoxes;
  std::unique_ptr<TdxVisibleTextFilterBase> FNavigationVisibleTextFilter;
  std::unique_ptr<TzaDiveDizuSpellCheckerManager> FSpellCheckerManager;
  std::unique_ptr<TdxNumberingListCalculatorCache> FCalculatorCache =
      std::make_unique<TdxNumberingListCalculatorCache>(GetDocumentModel());
  std::unique_ptr<TdxNumberingListTexts> FPreCalculatedNumberingListTexts;
  std::unique_ptr<TdxFieldUpdater> FFieldUpdater = std::make_unique<TdxFieldUpdater>(this);
  std::unique_ptr<TdxRangeEditableChecker> FRangeEditableChecker = std::make_unique<TdxRangeEditableChecker>(this);
};

// ---- the internal API ----

// The document's content by format (…DocumentModel.InternalAPI.h).
class TdxCustomInternalAPI;

// ---- change notification ----

// The fixed change actions of each kind of structural change.
class TdxDocumentModelChangeActionsCalculator {
public:
  static TdxDocumentModelChangeActions CalculateChangeActions(TdxDocumentModelChangeType AChangeType);
};

// The change collection of one outermost update: the union of the reported change
// actions, the range of the main story's runs whose layout must be redone, the other
// stories that changed and the selection's state at the start.
class TdxDocumentModelDeferredChanges : public TdxSimpleDocumentModelDeferredChanges {
public:
  explicit TdxDocumentModelDeferredChanges(TdxDocumentModel* ADocumentModel);

  // The actions of a change of runs AStartRunIndex to AEndRunIndex of APieceTable.
  void ApplyChanges(TdxCustomPieceTable* APieceTable, TdxDocumentModelChangeActions AActions, int32_t AStartRunIndex,
                    int32_t AEndRunIndex);
  TdxDocumentModelChangeActions ChangeActions() const { return FChangeActions; }
  void IncludeChangeActions(const TdxDocumentModelChangeActions& AActions) { FChangeActions |= AActions; }
  // The range starts out empty and inverted: the end of the last paragraph to the
  // start of the first.
  const TdxDocumentModelPosition& ChangeStart() const { return FChangeStart; }
  const TdxDocumentModelPosition& ChangeEnd() const { return FChangeEnd; }
  void SetChangeParagraphStart(int32_t AParagraphIndex);
  void SetChangeParagraphEnd(int32_t AParagraphIndex);
  // The changed stories other than the main one, each once, in order of first change.
  const std::vector<TdxCustomPieceTable*>& AdditionalChangedPieceTables() const {
    return FAdditionalChangedPieceTables;
  }

  void RegisterSelectionChanged() { FSelectionChanged = true; }
  bool SelectionChanged() const;
  void ResetSelectionChanged() override;
  bool SuppressClearOutdatedSelectionItems() const { return FSuppressClearOutdatedSelectionItems; }
  void SetSuppressClearOutdatedSelectionItems(bool AValue) { FSuppressClearOutdatedSelectionItems = AValue; }
  bool EnsureCaretVisible() const { return FEnsureCaretVisible; }
  void SetEnsureCaretVisible(bool AValue) { FEnsureCaretVisible = AValue; }

  // Each notification moves the story's queued runs and, for the main story, the
  // change start and then the change end.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                           int32_t ARunIndex, void* ACell, bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                           int32_t AHistoryNotificationId) override;
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                          int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex, int32_t AParagraphIndex,
                         int32_t ARunIndex, int32_t AHistoryNotificationId) override;
  void OnRunInserted(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t AHistoryNotificationId) override;
  void OnRunRemoved(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override;
  void OnRunSplit(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                  int32_t ASplitOffset) override;
  void OnRunJoined(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t AJoinedRunIndex,
                   int32_t ASplitOffset, int32_t ATailRunLength) override;
  void OnRunMerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                   int32_t ADeltaRunLength) override;
  void OnRunUnmerged(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ARunIndex,
                     int32_t ADeltaRunLength) override;

private:
  TdxDocumentModel& Model() const;
  void WidenChangeRange(int32_t AStartRunIndex, int32_t AEndRunIndex);
  // The anchors hear only the main story's changes.
  template <class TNotify>
  void FollowChangeRange(TNotify&& ANotify) {
    ANotify(FStartAnchor);
    ANotify(FEndAnchor);
  }

  std::vector<TdxCustomPieceTable*> FAdditionalChangedPieceTables;
  TdxDocumentModelChangeActions FChangeActions;
  TdxDocumentModelPosition FChangeStart;
  TdxDocumentModelPosition FChangeEnd;
  TdxDocumentModelPositionAnchor FStartAnchor{FChangeStart};
  TdxDocumentModelPositionAnchor FEndAnchor{FChangeEnd};
  bool FOriginalSelectionUsePreviousBoxBounds = false;
  bool FSelectionChanged = false;
  bool FSuppressClearOutdatedSelectionItems = false;
  bool FEnsureCaretVisible = false;
};

class TdxDocumentUpdateCompleteEventArgs : public TdxEventArgs {
public:
  explicit TdxDocumentUpdateCompleteEventArgs(TdxDocumentModelDeferredChanges* ADeferredChanges)
      : FDeferredChanges(ADeferredChanges) {}
  TdxDocumentModelDeferredChanges* DeferredChanges() const { return FDeferredChanges; }

private:
  TdxDocumentModelDeferredChanges* FDeferredChanges;
};

class TdxHyperlinkInfoEventArgs : public TdxEventArgs {
public:
  TdxHyperlinkInfoEventArgs(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex)
      : FPieceTable(APieceTable), FFieldIndex(AFieldIndex) {}
  TdxSimplePieceTable* PieceTable() const { return FPieceTable; }
  int32_t FieldIndex() const { return FFieldIndex; }

private:
  TdxSimplePieceTable* FPieceTable;
  int32_t FFieldIndex;
};

// What auto-correction found to do after an update; the control registers it.
class TdxAutoCorrectInfo {
public:
  virtual ~TdxAutoCorrectInfo() = default;
  virtual bool IsNull() const = 0;
};

class IdxAutoCorrectService {
public:
  virtual ~IdxAutoCorrectService() = default;
  virtual std::unique_ptr<TdxAutoCorrectInfo> CalculateAutoCorrectInfo() = 0;
  virtual void ApplyAutoCorrectInfo(TdxAutoCorrectInfo& AInfo) = 0;
};

// Document facts that are not formatting.
struct TdxExtendedDocumentProperties {
  int32_t FPages = 0;
  // A date-time; none when the document does not tell when it was made.
  std::optional<double> FCreated;
};

// ---- the document model ----

// The model's editor for a section break with undo: the section mark and the section
// it ends, as one step.
class TdxSafeDocumentModelEditor {
public:
  explicit TdxSafeDocumentModelEditor(TdxDocumentModel& ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxSafeDocumentModelEditor(const TdxSafeDocumentModelEditor&) = delete;
  TdxSafeDocumentModelEditor& operator=(const TdxSafeDocumentModelEditor&) = delete;
  virtual ~TdxSafeDocumentModelEditor() = default;

  // The section mark goes into paragraph AParagraphIndex of the main story at
  // ALogPosition; that paragraph then ends its section.
  void InsertSectionCore(int32_t AParagraphIndex, int32_t ALogPosition, bool AForceVisible = false);
  // The section that paragraph AParagraphIndex, already ending in a section mark, ends.
  virtual void PerformInsertSectionCore(int32_t AParagraphIndex);

private:
  TdxDocumentModel& FDocumentModel;
};

// The whole document. Every change runs inside its BeginUpdate/EndUpdate: the first
// begin creates the change collection, the outermost end splits the queued runs by
// character set, commits the undo step, resets the changed paragraphs and raises
// the end-of-update events. Structure changes of every story reach the change
// collection, the internal API, the selection and the search context, in that order.
class TdxDocumentModel : public TdxSimpleDocumentModel,
                         public IdxNumberingListsContainer,
                         public IdxEditingOptionsContainer,
                         public IdxDocumentEncryptionPropertiesContainer,
                         public IdxCellPropertiesOwner,
                         public IdxDefaultTablePropertiesContainer,
                         public IdxTableStylesContainer {
public:
  static constexpr int32_t AllRunsEnd = std::numeric_limits<int32_t>::max();

  // At the model resolution.
  TdxDocumentModel();
  TdxDocumentModel(float ADpiX, float ADpiY);
  ~TdxDocumentModel() override;

  // Stories.
  TdxPieceTable* GetPieceTable() const override { return static_cast<TdxPieceTable*>(GetMainPieceTable()); }
  TdxCustomPieceTable* GetMainPart() const override { return GetMainPieceTable(); }
  TdxSectionCollection* GetSections() const { return static_cast<TdxSectionCollection*>(Sections()); }
  TdxDocumentModelDeferredChanges* GetDeferredChanges() const {
    return static_cast<TdxDocumentModelDeferredChanges*>(DeferredChanges());
  }
  TdxDocumentCapabilitiesOptions* GetDocumentCapabilities() const override {
    return static_cast<TdxDocumentCapabilitiesOptions*>(DocumentCapabilities());
  }
  TdxHeaderCollection& GetHeaders() { return FHeaders; }
  const TdxHeaderCollection& GetHeaders() const { return FHeaders; }
  TdxFooterCollection& GetFooters() { return FFooters; }
  const TdxFooterCollection& GetFooters() const { return FFooters; }
  TdxFootNoteCollection& GetFootNotes() { return FFootNotes; }
  TdxEndNoteCollection& GetEndNotes() { return FEndNotes; }
  // A new list: the main story with its text boxes, each section's headers and
  // footers, the footnotes, the endnotes.
  std::vector<TdxCustomPieceTable*> GetPieceTables(bool AIncludeUnreferenced) const override;
  std::unique_ptr<TdxCustomPieceTable> CreatePieceTable(TdxContentTypeBase* AContentType) override;
  std::unique_ptr<TdxCustomSection> CreateSection() override { return std::make_unique<TdxSection>(this); }
  virtual std::unique_ptr<TzaDiveDizuSpellCheckerManager> CreateEmptySpellCheckerManager(TdxPieceTable* APieceTable) {
    return std::make_unique<TdxEmptySpellCheckerManager>(APieceTable);
  }
  // One story holding nothing, one section and no header or footer with content.
  bool GetIsEmpty() const;
  bool GetModified() const { return History()->GetModified(); }
  void SetModified(bool AValue) { History()->SetModified(AValue); }

  // The active story: the main one, or a header, footer or text box of the active section.
  TdxCustomPieceTable* GetActivePieceTableCore() const override { return FActivePieceTable; }
  TdxPieceTable* GetActivePieceTable() const { return static_cast<TdxPieceTable*>(FActivePieceTable); }
  int32_t GetActiveSectionIndex() const { return FActiveSectionIndex; }
  // Reset first when it belongs to another story.
  TdxLastInsertedFloatingObjectAnchorRunInfo& GetLastInsertedFloatingObjectAnchorRunInfo(TdxPieceTable* APieceTable);
  TdxSection* GetActiveSection() const;
  // The header's or footer's section, else the section holding the selection's end.
  TdxSection* GetActiveSectionBySelectionEnd() const;
  // Inside an update; the main story with a section, or a header or footer that the
  // section does not show, raises the argument error and changes nothing.
  void SetActivePieceTable(TdxCustomPieceTable* APieceTable) override { SetActivePieceTable(APieceTable, nullptr); }
  void SetActivePieceTable(TdxCustomPieceTable* APieceTable, TdxSection* ASection);

  // Sections. A section break at a log position of the main story, as one command.
  void InsertSection(int32_t ALogPosition, bool AForceVisible = false);
  TdxSafeDocumentModelEditor& SafeEditor() { return FSafeEditor; }
  // A negative start or a length below 1 raises the argument error.
  void ApplySectionFormatting(int32_t ALogPositionStart, int32_t ALength,
                              TdxSectionPropertyModifierBase& AModifier) override;

  // The selection.
  TdxSelection* GetSelection() const { return FSelection; }
  void SwitchToNormalSelection();
  void SwitchToSelectionCore(std::unique_ptr<TdxSimpleSelection> ANewSelection) override;
  // The selected text as shown: hidden runs are left out.
  std::u16string GetSelectionText() const;
  // Every shown run of the selection is plain text.
  bool IsTextSelectedOnly() const;
  bool IsCursorInParagraph(const TdxSimpleParagraph& AParagraph) const;

  // Change reports.
  void ApplyChanges(TdxCustomPieceTable* APieceTable, TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                    int32_t AEndRunIndex) override;
  void ApplyChangesCore(TdxCustomPieceTable* APieceTable, const TdxDocumentModelChangeActions& AActions,
                        int32_t AStartRunIndex, int32_t AEndRunIndex) override;
  TdxHistoryItem* AddHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) override {
    return History()->Add(std::move(AItem));
  }
  void InvalidateDocumentLayout();
  void InvalidateDocumentLayoutFrom(int32_t ARunIndex);
  // Every paragraph of every story.
  void ResetParagraphs();
  void ResetDocumentFormattingCaches(TdxResetFormattingCacheType AResetFormattingCacheType) override;
  void ForceSyntaxHighlight();
  void SuspendSyntaxHighlight() { ++FSyntaxHighlightSuspendCount; }
  void ResumeSyntaxHighlight() {
    if (FSyntaxHighlightSuspendCount > 0) --FSyntaxHighlightSuspendCount;
  }
  bool GetSyntaxHighlightSuspended() const { return FSyntaxHighlightSuspendCount > 0; }
  // Around field updates in set-content mode.
  void BeginFieldsUpdate();
  void EndFieldsUpdate();
  // The fields of every story as one update; a load hands AOptions to the calculator
  // service for its duration (…Fields.Update.cpp).
  void UpdateFields(TdxUpdateFieldOperationType AUpdateType, const TdxFieldUpdateOnLoadOptions* AOptions = nullptr);
  void RecreateLineNumberRun();
  // Renumbers the floating objects of every referenced story as one list.
  void NormalizeZOrder();
  TdxLineNumberCommonRun* LineNumberRun() const { return FLineNumberRun.get(); }

  // Document-wide properties, made anew whenever the content is cleared.
  TdxDocumentProperties& DocumentProperties() const { return *FDocumentProperties; }
  TdxDocumentProtectionProperties& ProtectionProperties() const { return *FProtectionProperties; }
  TdxDocumentEncryptionProperties* GetEncryptionProperties() const override { return FEncryptionProperties.get(); }
  TdxExtendedDocumentProperties& ExtendedDocumentProperties() { return FExtendedDocumentProperties; }
  TdxWebSettings& HtmlSettings() const { return *FHtmlSettings; }
  TdxTableProperties& GetDefaultTableProperties() const override { return *FDefaultTableProperties; }
  TdxTableCellProperties& GetDefaultTableCellProperties() const override { return *FDefaultTableCellProperties; }
  TdxTableRowProperties& GetDefaultTableRowProperties() const override { return *FDefaultTableRowProperties; }
  // Made anew, with their built-in styles, whenever the styles are.
  TdxTableStyleCollection* GetTableStyles() const override { return FTableStyles.get(); }
  TdxTableCellStyleCollection* GetTableCellStyles() const override { return FTableCellStyles.get(); }
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCellPropertiesChangedHistoryItem(
      TdxTableCellProperties& AProperties) override;

  bool UseFontSubstitution() const override { return FBehaviorOptions->UseFontSubstitution(); }
  void RaiseHyperlinkInfoInserted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) override;
  void RaiseHyperlinkInfoDeleted(TdxSimplePieceTable* APieceTable, int32_t AFieldIndex) override;
  void OnSectionInserted(int32_t ASectionIndex) override;
  void OnSectionRemoved(int32_t ASectionIndex) override;

  // Numbering lists; emptied, with their identifiers reset, whenever the content is cleared.
  TdxAbstractNumberingListCollection& GetAbstractNumberingLists() const override { return *FAbstractNumberingLists; }
  TdxNumberingListCollection& GetNumberingLists() const override { return *FNumberingLists; }
  TdxNumberingListStyleCollection& GetNumberingListStyles() const override { return *FNumberingListStyles; }
  TdxAbstractNumberingListIdProvider& GetAbstractNumberingListIdProvider() const override {
    return *FAbstractNumberingListIdProvider;
  }
  TdxNumberingListIdProvider& GetNumberingListIdProvider() const override { return *FNumberingListIdProvider; }
  void NotifyNumberingListParagraphAdded(int32_t AIndex) override {
    TdxNumberingListNotifier::NotifyParagraphAdded(*this, AIndex);
  }
  void NotifyNumberingListParagraphRemoved(int32_t AIndex) override {
    TdxNumberingListNotifier::NotifyParagraphRemoved(*this, AIndex);
  }
  // Lists of this document mapped into ATarget (…PieceTable.Paragraph.cpp): the first of
  // the target's lists up to AMaxNumberingListIndex on the same abstract list with the
  // same overrides, else a new one made through the target's history.
  int32_t GetNumberingListIndex(TdxSimpleDocumentModel& ATarget, int32_t ASourceListIndex,
                                int32_t AMaxNumberingListIndex) override;
  // The target's abstract list of the same identifier (refilled when deleted), else a new one.
  int32_t GetAbstractNumberingListIndex(TdxDocumentModel& ATarget, int32_t ASourceListIndex);
  void CreateAbstractNumberingList(TdxDocumentModel& ATarget, TdxAbstractNumberingList* ATargetList,
                                   int32_t ANumberingListId, int32_t ASourceListIndex);
  // The same number of levels, each with the same start override and new start.
  static bool CheckIsOverrideEquals(const TdxNumberingList& ATargetNumberingList,
                                    const TdxNumberingList& ASourceNumberingList);
  virtual std::unique_ptr<TdxNumberingListCountersCalculator> CreateNumberingListCountersCalculator(
      TdxAbstractNumberingList& AAbstractList) const {
    return std::make_unique<TdxNumberingListCountersCalculator>(AAbstractList);
  }

  // Document variables and copies (…PieceTable.Copy.cpp).
  TdxDocumentVariableCollection& Variables() const { return *FVariables; }
  // Raised while it has subscribers; the answer is whether a handler handled the request.
  bool RaiseCalculateDocumentVariable(TdxCalculateDocumentVariableEventArgs& AArguments);
  TdxCalculateDocumentVariableEvent& OnCalculateDocumentVariable() { return FOnCalculateDocumentVariable; }
  // A model made only to pass content on (a text box's copy, a merge record).
  bool IntermediateModel() const { return FIntermediateModel; }
  void SetIntermediateModel(bool AValue) { FIntermediateModel = AValue; }
  std::unique_ptr<TdxDocumentModelCopyOptions> CreateDocumentModelCopyOptions(int32_t AFrom, int32_t ALength) const;
  // The export copy takes the default properties and the variables too.
  static void SetModelForExportCopyOptions(TdxDocumentModelCopyOptions& AOptions);
  // For the model's copy operations (…Commands.cpp).
  std::unique_ptr<TdxDocumentModelCopyCommand> CreateDocumentModelCopyCommand(
      TdxPieceTable* ASourcePieceTable, TdxDocumentModel* ATargetModel, const TdxDocumentModelCopyOptions& AOptions);

  // Content lifecycle (…PieceTable.Content.cpp). A new empty model of this kind.
  virtual std::unique_ptr<TdxDocumentModel> CreateNew() const { return std::make_unique<TdxDocumentModel>(); }
  // A new model to build a calculated field's result in, owned by the caller: flagged
  // as such, with this model's export flag and field options.
  std::unique_ptr<TdxDocumentModel> GetFieldResultModel() const;
  bool FieldResultModel() const { return FFieldResultModel; }
  // Readies this model's content for insertion at APos of ADestination.
  void PreprocessContentBeforeInsert(TdxPieceTable* ADestination, const TdxDocumentModelPosition& APos);
  // Set-content mode (…DocumentModel.Content.cpp): the content is replaced as a whole,
  // without undo history, selection or structure notifications. It does not nest.
  void BeginSetContent();
  void EndSetContent(TdxDocumentModelChangeType AChangeType, bool AUpdateFields,
                     const TdxFieldUpdateOnLoadOptions* AUpdateOptions = nullptr);
  void EndSetContent(TdxDocumentModelChangeType AChangeType, bool AUpdateFields, bool APasteFromIe,
                     const TdxFieldUpdateOnLoadOptions* AUpdateOptions,
                     const std::function<void()>& AAfterPieceTablesEndSetContentAction);
  void BeginSetContentForExport();
  void EndSetContentForExport(TdxDocumentModelChangeType AChangeType, bool AUpdateFields);
  void SwitchToEmptySelection();
  // Breaks each cycle of numbering-list styles through their abstract lists.
  void RestoreInvalidNumberingListStyles();
  // The copy that printing and export work on, owned by the caller.
  std::unique_ptr<TdxDocumentModel> CreateDocumentModelForExport(
      const std::function<void(TdxDocumentModel&)>& AInitializeEmptyDocumentModel = {});
  // The password of an encrypted package, through the handler when there is one.
  bool QueryEncryptionPassword(TdxString& APassword);
  void SetOnEncryptionPasswordQuery(TdxEncryptionPasswordQueryEvent AValue) {
    FOnEncryptionPasswordQuery = std::move(AValue);
  }
  // The registered format that the file name asks for, else Undefined.
  TzaDiveDizuDocumentFormat AutodetectDocumentFormat(const TdxString& AFileName, bool AUseFormatFallback) const;
  // Whole documents through the document-file service; without one "File format is not
  // supported". One try in one format: a reader's error reaches the caller.
  bool LoadDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const TdxEncoding* AEncoding,
                    const TdxString& ASourceUri);
  bool SaveDocument(TdxStream& AStream, TzaDiveDizuDocumentFormat AFormat, const TdxEncoding* AEncoding,
                    const TdxString& ATargetUri);
  // Opens a file by the load chain and makes it current; a file no format reads raises
  // and leaves the content, file name and format as they were.
  TzaDiveDizuDocumentFormat LoadDocumentFile(const TdxString& AFileName);
  // Replaces the file only after the whole document was written, then makes it current.
  bool SaveDocumentFile(const TdxString& AFileName, TzaDiveDizuDocumentFormat AFormat);
  bool DisableCheckDocumentModelIntegrity() const { return FDisableCheckDocumentModelIntegrity; }
  void SetDisableCheckDocumentModelIntegrity(bool AValue) { FDisableCheckDocumentModelIntegrity = AValue; }
  const TdxString& DocumentFileName() const { return FDocumentFileName; }
  void SetDocumentFileName(const TdxString& AValue) { FDocumentFileName = AValue; }
  TzaDiveDizuDocumentFormat DocumentFormat() const { return FDocumentFormat; }
  void SetDocumentFormat(TzaDiveDizuDocumentFormat AValue) { FDocumentFormat = AValue; }

  // Options.
  const TzaDiveDizuEditingOptions& GetEditingOptions() const override { return *FEditingOptions; }
  TzaDiveDizuEditingOptions& EditingOptions() const { return *FEditingOptions; }
  TdxCopyPasteOptions& CopyPasteOptions() const { return *FCopyPasteOptions; }
  TdxFieldOptions& FieldOptions() const { return *FFieldOptions; }
  TzaDiveDizuMailMergeOptions& MailMergeOptions() const { return *FMailMergeOptions; }
  TdxDocumentSaveOptions& DocumentSaveOptions() const { return *FDocumentSaveOptions; }
  TzaDiveDizuLayoutOptions& LayoutOptions() const { return *FLayoutOptions; }
  TzaDiveDizuDocumentImportOptions& DocumentImportOptions() const { return *FDocumentImportOptions; }
  TzaDiveDizuDocumentExportOptions& DocumentExportOptions() const { return *FDocumentExportOptions; }
  TdxBookmarkOptions& BookmarkOptions() const { return *FBookmarkOptions; }
  TdxRangePermissionOptions& RangePermissionOptions() const { return *FRangePermissionOptions; }
  TdxDocumentSearchOptions& SearchOptions() const { return *FSearchOptions; }
  TdxAuthenticationOptions& AuthenticationOptions() const { return *FAuthenticationOptions; }
  TdxTableOptions& TableOptions() const { return *FTableOptions; }
  TdxAutoCorrectOptions& AutoCorrectOptions() const { return *FAutoCorrectOptions; }
  TzaDiveDizuBehaviorOptions& BehaviorOptions() const { return *FBehaviorOptions; }
  TdxPrintingOptions& PrintingOptions() const { return *FPrintingOptions; }
  TdxSpellCheckerOptions& SpellCheckerOptions() const { return *FSpellCheckerOptions; }

  TdxCustomInternalAPI* InternalAPI() const { return FInternalAPI.get(); }
  TdxSearchContext* SearchContext() const { return FSearchContext.get(); }
  TdxSearchParameters& SearchParameters() const { return *FSearchParameters; }

  // Read-only protection; while it is in force only granted ranges may be edited.
  bool GetIsDocumentProtectionEnabled() const override;
  void EnforceDocumentProtection(const TdxString& APassword);
  // A wrong password answers false and changes nothing.
  bool RemoveDocumentProtection(const TdxString& APassword);
  // Lifts protection without a check; the hashes stay.
  void ForceRemoveDocumentProtection();
  // Against the stored hash that the current save format decides.
  virtual bool CheckDocumentProtectionPassword(const TdxString& APassword) const;
  // A missing expected hash accepts any hash.
  virtual bool CheckPasswordHash(const TdxBytes& AHash, const TdxBytes& AExpectedHash) const;
  // Whether the main story may be edited from the section's first paragraph to the
  // end of its last one.
  bool CanEditSection(const TdxCustomSection& ASection) const;

  // Events; raised only while they have subscribers.
  TdxDocumentModelEvent& OnBeginDocumentUpdate() { return FOnBeginDocumentUpdate; }
  TdxDocumentModelEvent& OnBeforeEndDocumentUpdate() { return FOnBeforeEndDocumentUpdate; }
  TdxDocumentModelEvent& OnEndDocumentUpdate() { return FOnEndDocumentUpdate; }
  TdxDocumentModelEvent& OnAfterEndDocumentUpdate() { return FOnAfterEndDocumentUpdate; }
  TdxDocumentModelEvent& OnInnerContentChanged() { return FOnInnerContentChanged; }
  TdxDocumentModelEvent& OnContentChanged() { return FOnContentChanged; }
  TdxDocumentModelEvent& OnModifiedChanged() { return FOnModifiedChanged; }
  TdxDocumentModelEvent& OnSectionInsertedEvent() { return FOnSectionInserted; }
  TdxDocumentModelEvent& OnSectionRemovedEvent() { return FOnSectionRemoved; }
  TdxDocumentModelEvent& OnHyperlinkInfoInserted() { return FOnHyperlinkInfoInserted; }
  TdxDocumentModelEvent& OnHyperlinkInfoDeleted() { return FOnHyperlinkInfoDeleted; }
  TdxDocumentModelEvent& OnPageBackgroundChanged() { return FOnPageBackgroundChanged; }
  TdxDocumentModelEvent& OnInnerDocumentCleared() { return FOnInnerDocumentCleared; }
  TdxDocumentModelEvent& OnDocumentCleared() { return FOnDocumentCleared; }
  // Arguments: TzaDiveDizuInvalidFormatExceptionEventArgs.
  TdxDocumentModelEvent& OnInvalidFormatException() { return FOnInvalidFormatException; }

protected:
  // The data services (a mail-merge source) that inserted content shares with the
  // model it goes into; this model has none.
  virtual void InheritDataServices(TdxDocumentModel& ADestination) { (void)ADestination; }
  // For a kind of document whose own constructor runs Initialize, so that its
  // overrides of the factories take part.
  struct TInitializeLater {};
  TdxDocumentModel(float ADpiX, float ADpiY, TInitializeLater);

  TdxStructureListeners GetStructureListeners(TdxStructureNotificationKind AKind) const override;
  virtual std::unique_ptr<TdxCustomInternalAPI> CreateInternalAPI();
  virtual std::unique_ptr<TdxSearchContext> CreateSearchContext() {
    return std::make_unique<TdxSearchContext>(GetPieceTable());
  }

  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override {
    return std::make_unique<TdxDocumentModelDeferredChanges>(this);
  }
  std::unique_ptr<TdxCustomSectionCollection> CreateSectionCollection() override {
    return std::make_unique<TdxSectionCollection>();
  }
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() override {
    return TzaDiveDizuNotificationOptions::Create<TdxDocumentCapabilitiesOptions>();
  }
  std::unique_ptr<TdxSimpleFormattingMarkVisibilityOptions> CreateFormattingMarkVisibilityOptions() override {
    return TzaDiveDizuNotificationOptions::Create<TdxFormattingMarkVisibilityOptions>();
  }
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxDocumentCache>();
  }
  std::unique_ptr<TdxDocumentHistory> CreateDocumentHistory() override;
  TdxContentTypeBase* CreateMainContentType() override { return TdxContentTypeBase::Create<TdxMainContentType>(this); }
  void OnLayoutUnitChanged() override;
  void CreateDocumentObjects() override;
  void Initialize() override;
  void CreateOptions() override;
  void SubscribeOptionsEvents() override;
  void ClearDocumentContent() override;
  void BeginClearDocument() override;
  void EndClearDocument() override;
  void ClearDocumentDefaultPropertiesCore() override;
  void InitializeDefaultProperties() override;
  void ClearDocumentProperties() override;
  void ClearDocumentStyles() override;
  void OnHistoryOperationCompleted() override;
  void OnHistoryModifiedChanged() override;

  // The batch-update notifications.
  void OnFirstBeginUpdate() override;
  void OnBeginUpdate() override;
  void OnEndUpdate() override;
  void OnCancelUpdate() override;
  void OnLastEndUpdateCore() override;

private:
  void AddServices();
  void SetActivePieceTableCore(TdxCustomPieceTable* APieceTable, TdxSection* ASection);
  bool ShowsStory(const TdxSection& ASection, const TdxCustomPieceTable* APieceTable) const;
  // The active story is the main one again.
  void ResetActivePieceTable();
  void ReportOnMainStory(const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex);
  void RaiseDocumentUpdateEvent(const TdxDocumentModelEvent& AEvent, TdxDocumentModelDeferredChanges& AChanges);
  void PerformTextRunSplits(const TdxDocumentModelDeferredChanges& AChanges);
  void PerformAutoCorrect();
  void ResetParagraphsOnLastEndUpdate(const TdxDocumentModelDeferredChanges& AChanges);
  void OnLayoutOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);
  void OnTableOptionsChanged(const TzaDiveDizuNotificationOptionsChangedArgs& AArgs);
  void UnsubscribeOptionsEvents();
  void SubscribeDocumentPropertiesEvents();
  void UnsubscribeDocumentPropertiesEvents();
  void DestroyDocumentObjectsOfThisModel();

  TdxCustomPieceTable* FActivePieceTable = nullptr;
  int32_t FActiveSectionIndex = -1;
  TdxLastInsertedFloatingObjectAnchorRunInfo FLastInsertedFloatingObjectAnchorRunInfo;
  std::unique_ptr<TdxLineNumberCommonRun> FLineNumberRun;
  TdxHeaderCollection FHeaders;
  TdxFooterCollection FFooters;
  std::unique_ptr<TzaDiveDizuEditingOptions> FEditingOptions;
  std::unique_ptr<TdxCopyPasteOptions> FCopyPasteOptions;
  std::unique_ptr<TdxFieldOptions> FFieldOptions;
  std::unique_ptr<TzaDiveDizuMailMergeOptions> FMailMergeOptions;
  std::unique_ptr<TdxDocumentSaveOptions> FDocumentSaveOptions;
  std::unique_ptr<TzaDiveDizuLayoutOptions> FLayoutOptions;
  std::unique_ptr<TzaDiveDizuDocumentImportOptions> FDocumentImportOptions;
  std::unique_ptr<TzaDiveDizuDocumentExportOptions> FDocumentExportOptions;
  std::unique_ptr<TdxBookmarkOptions> FBookmarkOptions;
  std::unique_ptr<TdxRangePermissionOptions> FRangePermissionOptions;
  std::unique_ptr<TdxDocumentSearchOptions> FSearchOptions;
  std::unique_ptr<TdxAuthenticationOptions> FAuthenticationOptions;
  std::unique_ptr<TdxTableOptions> FTableOptions;
  std::unique_ptr<TdxAutoCorrectOptions> FAutoCorrectOptions;
  std::unique_ptr<TzaDiveDizuBehaviorOptions> FBehaviorOptions;
  std::unique_ptr<TdxPrintingOptions> FPrintingOptions;
  std::unique_ptr<TdxSpellCheckerOptions> FSpellCheckerOptions;
  TzaDiveDizuNotificationOptionsChangedEvent::TToken FLayoutOptionsToken = 0;
  TzaDiveDizuNotificationOptionsChangedEvent::TToken FTableOptionsToken = 0;
  std::unique_ptr<TdxTableProperties> FDefaultTableProperties;
  std::unique_ptr<TdxTableRowProperties> FDefaultTableRowProperties;
  std::unique_ptr<TdxTableCellProperties> FDefaultTableCellProperties;
  std::unique_ptr<TdxDocumentProperties> FDocumentProperties;
  TdxExtendedDocumentProperties FExtendedDocumentProperties;
  std::unique_ptr<TdxDocumentProtectionProperties> FProtectionProperties;
  std::unique_ptr<TdxDocumentEncryptionProperties> FEncryptionProperties;
  std::unique_ptr<TdxWebSettings> FHtmlSettings;
  std::unique_ptr<TdxCustomInternalAPI> FInternalAPI;
  std::unique_ptr<TdxSearchContext> FSearchContext;
  std::unique_ptr<TdxSearchParameters> FSearchParameters;
  TdxFootNoteCollection FFootNotes;
  TdxEndNoteCollection FEndNotes;
  std::unique_ptr<TdxAbstractNumberingListCollection> FAbstractNumberingLists;
  std::unique_ptr<TdxNumberingListCollection> FNumberingLists;
  std::unique_ptr<TdxNumberingListStyleCollection> FNumberingListStyles;
  std::unique_ptr<TdxTableStyleCollection> FTableStyles;
  std::unique_ptr<TdxTableCellStyleCollection> FTableCellStyles;
  std::unique_ptr<TdxAbstractNumberingListIdProvider> FAbstractNumberingListIdProvider;
  std::unique_ptr<TdxNumberingListIdProvider> FNumberingListIdProvider;
  TdxSelection* FSelection = nullptr;  // the simple model owns it
  int32_t FSyntaxHighlightSuspendCount = 0;
  bool FSuppressFieldsChangeNotification = false;
  TdxDocumentModelEvent FOnBeginDocumentUpdate;
  TdxDocumentModelEvent FOnBeforeEndDocumentUpdate;
  TdxDocumentModelEvent FOnEndDocumentUpdate;
  TdxDocumentModelEvent FOnAfterEndDocumentUpdate;
  TdxDocumentModelEvent FOnInnerContentChanged;
  TdxDocumentModelEvent FOnContentChanged;
  TdxDocumentModelEvent FOnModifiedChanged;
  TdxDocumentModelEvent FOnSectionInserted;
  TdxDocumentModelEvent FOnSectionRemoved;
  TdxDocumentModelEvent FOnHyperlinkInfoInserted;
  TdxDocumentModelEvent FOnHyperlinkInfoDeleted;
  TdxDocumentModelEvent FOnPageBackgroundChanged;
  TdxDocumentModelEvent FOnInnerDocumentCleared;
  TdxDocumentModelEvent FOnDocumentCleared;
  TdxDocumentModelEvent FOnInvalidFormatException;
  TdxEncryptionPasswordQueryEvent FOnEncryptionPasswordQuery;
  TdxString FDocumentFileName;
  TzaDiveDizuDocumentFormat FDocumentFormat = TzaDiveDizuDocumentFormat::Undefined;
  bool FDisableCheckDocumentModelIntegrity = false;
  TdxCalculateDocumentVariableEvent FOnCalculateDocumentVariable;
  std::unique_ptr<TdxDocumentVariableCollection> FVariables = std::make_unique<TdxDocumentVariableCollection>(this);
  bool FIntermediateModel = false;
  bool FFieldResultModel = false;
  TdxSafeDocumentModelEditor FSafeEditor{*this};
};

