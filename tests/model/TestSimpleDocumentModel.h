/*
 * Runs a simple document model whose stories, history and sections work while its outward effects
 * are only recorded. The constructor builds the document and fills both stories; after that each
 * structure notification passes through Log, which appends a text line and keeps running counts of
 * runs and paragraphs. Paragraph notifications also move the section boundaries through
 * ShiftSections, so later section lookups fit the changed story. Change reports end in Changes or
 * Reported instead of being applied. Tests read these public records directly and set the public
 * switches before the edit that reads them.
 */
#pragma once

// The simple document model with what a test needs in its open slots: one main
// story and a header story that each start with their final paragraph mark, one
// section, the engine history and a record of every structure notification and
// every reported change; the test sets whether fonts are substituted and the
// selection length the deferred changes read.

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.CopyManager.Simple.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "TestDocumentModel.h"

#include <algorithm>
#include <string>
#include <vector>

namespace velmo::test {

// A story that allows edits everywhere and counts the run insertion hooks instead of acting on
// them.
class TTestSimplePieceTable : public TdxSimplePieceTable {
public:
  using TdxSimplePieceTable::TdxSimplePieceTable;
  int32_t GetDocumentStartLogPosition() const override { return 0; }
  // This is the place of the final paragraph mark, not one past it: "abc" with its mark ends at 3,
  // a story with only the mark at 0. It needs at least one paragraph, so it can't be asked between
  // Clear and AddFirstParagraph.
  int32_t GetDocumentEndLogPosition() const override { return GetParagraphs()->Last()->GetEndLogPosition(); }
  // Two empty paragraphs already make the story not empty, since the first one's mark is content.
  bool GetIsEmpty() const override { return GetParagraphCount() == 1 && GetParagraphs()->First()->GetIsEmpty(); }
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool) override { AResult.push_back(this); }
  bool CanEditRange(int32_t, int32_t) override { return true; }
  void ResetParagraphs(int32_t, int32_t) override {}
  // The two hooks are counted apart, so a test can tell which of them an insertion went through
  // and how often.
  void RunInsertedCore(int32_t, int32_t, int32_t, int32_t) override { ++CoreHooks; }
  void DoRunInserted(int32_t, int32_t, int32_t, int32_t) override { ++DoHooks; }
  std::unique_ptr<TdxCustomDeleteContentOperation> CreateDeleteContentOperation() override {
    return std::make_unique<TdxDeleteContentOperation>(this);
  }

  int CoreHooks = 0;
  int DoHooks = 0;

  // The story's first paragraph with its mark, as a new document has it.
  void AddFirstParagraph() {
    // The cast is unchecked: the story must belong to a model derived from TdxSimpleDocumentModel.
    static_cast<TdxSimpleDocumentModel&>(*DocumentModel()).UnsafeEditor().InsertFirstParagraph(*this);
  }
};

// A header story: copies into it are not copies into the main body.
class TTestHeaderContentType : public TTestMainContentType {
public:
  bool GetIsMain() const override { return false; }
  bool GetIsHeader() const override { return true; }
};

// A change type reported for a run range.
struct TReportedChangeType {
  TdxDocumentModelChangeType Type;
  int32_t Start;
  int32_t End;
  // Compares the type and both run indexes, so a whole vector of reports can be checked in one
  // expectation.
  bool operator==(const TReportedChangeType&) const = default;
};

// The capabilities of a full document: styles and tab stops are allowed too.
class TTestFullCapabilities : public TdxSimpleDocumentCapabilitiesOptions {
public:
  bool CharacterStyleAllowed() const override { return true; }
  bool ParagraphStyleAllowed() const override { return true; }
  bool ParagraphTabsAllowed() const override { return true; }
};

class TTestSimpleDocumentModel : public TdxSimpleDocumentModel, public IdxEditingOptionsContainer {
public:
  // The set-up runs in the constructor body because virtual calls reach this class's overrides
  // only from there on, with the members below already initialized. Overrides in a class derived
  // from this one are not reached yet during these calls.
  explicit TTestSimpleDocumentModel(bool AFullCapabilities = false) : FFullCapabilities(AFullCapabilities) {
    Initialize();
    ClearDocument();
    SubscribeOptionsEvents();
    SwitchToNormalHistory(true);
  }
  // Called here, while this class's members and overrides still exist; from a base destructor the
  // virtual calls would no longer arrive in this class.
  ~TTestSimpleDocumentModel() override { BeforeDestruction(); }

  // Main and Header cast without a check and rely on CreatePieceTable making every story a
  // TTestSimplePieceTable.
  TTestSimplePieceTable& Main() const { return static_cast<TTestSimplePieceTable&>(*GetMainPart()); }
  TTestSimplePieceTable& Header() const { return static_cast<TTestSimplePieceTable&>(*FHeader->PieceTable()); }

  void RaiseHyperlinkInfoInserted(TdxSimplePieceTable*, int32_t AFieldIndex) override {
    Log("HyperlinkInfoInserted", AFieldIndex);
  }
  void RaiseHyperlinkInfoDeleted(TdxSimplePieceTable*, int32_t AFieldIndex) override {
    Log("HyperlinkInfoDeleted", AFieldIndex);
  }
  bool UseFontSubstitution() const override { return FontSubstitution; }
  int32_t GetSelectionLength() const override { return SelectionLength; }

  // IdxDocumentModelStructureChangedListener: every notification as a line.
  void OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                           int32_t ARunIndex,
                           void*, bool,
                           int32_t, int32_t) override {
    Log("ParagraphInserted", AParagraphIndex, ARunIndex);
    // Sections belong to the main story, so the story is passed along for ShiftSections to tell a
    // header edit apart.
    ShiftSections(APieceTable, AParagraphIndex, +1);
  }
  void OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                          int32_t ARunIndex,
                          int32_t) override {
    Log("ParagraphRemoved", AParagraphIndex, ARunIndex);
    ShiftSections(APieceTable, AParagraphIndex, -1);
  }
  void OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t, int32_t AParagraphIndex,
                         int32_t ARunIndex,
                         int32_t) override {
    Log("ParagraphMerged", AParagraphIndex, ARunIndex);
    ShiftSections(APieceTable, AParagraphIndex, -1);
  }
  void OnRunInserted(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t) override {
    Log("RunInserted", AParagraphIndex, ANewRunIndex, ALength);
  }
  void OnRunRemoved(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t AHistoryNotificationId) override {
    Log("RunRemoved", AParagraphIndex, ARunIndex, ALength);
    // The id is not part of the logged line. Each removal adds one line and one id, so the ids
    // stand in the order of the "RunRemoved" lines.
    RemovedRunIds.push_back(AHistoryNotificationId);
  }
  void OnRunSplit(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ASplitOffset) override {
    Log("RunSplit", AParagraphIndex, ARunIndex, ASplitOffset);
  }
  void OnRunJoined(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t AJoinedRunIndex, int32_t ASplitOffset,
                   int32_t) override {
    Log("RunJoined", AParagraphIndex, AJoinedRunIndex, ASplitOffset);
  }
  void OnRunMerged(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADelta) override {
    Log("RunMerged", AParagraphIndex, ARunIndex, ADelta);
  }
  void OnRunUnmerged(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ADelta) override {
    Log("RunUnmerged", AParagraphIndex, ARunIndex, ADelta);
  }
  void OnFieldRemoved(TdxCustomPieceTable*, int32_t AFieldIndex) override { Log("FieldRemoved", AFieldIndex); }
  void OnFieldInserted(TdxCustomPieceTable*, int32_t AFieldIndex) override { Log("FieldInserted", AFieldIndex); }
  void OnBeginMultipleRunSplit(TdxCustomPieceTable*) override { Log("BeginMultipleRunSplit"); }
  void OnEndMultipleRunSplit(TdxCustomPieceTable*) override { Log("EndMultipleRunSplit"); }

  // TdxCustomDocumentModel
  TdxCustomPieceTable* GetMainPart() const override { return GetMainPieceTable(); }
  // The story being edited, as the full model keeps it: the main story unless set.
  TdxCustomPieceTable* GetActivePieceTableCore() const override {
    // Setting a null story brings the main story back as the active one.
    return ActivePieceTable ? ActivePieceTable : GetMainPart();
  }
  void SetActivePieceTable(TdxCustomPieceTable* APieceTable) override { ActivePieceTable = APieceTable; }
  std::unique_ptr<TdxCustomPieceTable> CreatePieceTable(TdxContentTypeBase* AContentType) override {
    return TdxCustomPieceTable::Create<TTestSimplePieceTable>(this, AContentType);
  }
  // Finds the first section whose last paragraph is not before the index. The last section is
  // never tested but serves as the fallback: with sections 0-2 and 3-5, paragraph 2 gives 0, while
  // 4 and also 6, one past the end, give 1. An insertion at the very end therefore still finds a
  // section.
  int32_t LookupSectionIndexByParagraphIndex(int32_t AParagraphIndex) const override {
    const int32_t last = Sections()->GetCount() - 1;
    for (int32_t i = 0; i < last; ++i)
      if (Sections()->GetItem(i)->LastParagraphIndex() >= AParagraphIndex) return i;
    // Without any section, last is -1 and the result is 0, which is then no valid section index.
    return std::max(last, 0);
  }
  TdxHistoryItem* AddHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) override {
    return History()->Add(std::move(AItem));
  }
  void ApplyChanges(TdxCustomPieceTable*, TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                    int32_t AEndRunIndex) override {
    // Keeps the change type as it was passed, before any translation into actions; calls that
    // already carry actions go to Reported below.
    Changes.push_back({AChangeType, AStartRunIndex, AEndRunIndex});
  }
  void ApplyChangesCore(TdxCustomPieceTable*, const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                        int32_t AEndRunIndex) override {
    Reported.push_back({AActions, AStartRunIndex, AEndRunIndex});
  }
  void ApplySectionFormatting(int32_t, int32_t, TdxSectionPropertyModifierBase&) override {}
  const TzaDiveDizuEditingOptions& GetEditingOptions() const override { return *EditingOptions; }

  // The header story too.
  std::vector<TdxCustomPieceTable*> GetPieceTables(bool AIncludeUnreferenced) const override {
    // The header story comes last and is added whatever AIncludeUnreferenced says.
    std::vector<TdxCustomPieceTable*> result = TdxSimpleDocumentModel::GetPieceTables(AIncludeUnreferenced);
    result.push_back(&Header());
    return result;
  }

  // GetEditingOptions dereferences this pointer, so a test may change the options but must not
  // leave it null.
  std::unique_ptr<TzaDiveDizuEditingOptions> EditingOptions =
      TzaDiveDizuNotificationOptions::Create<TzaDiveDizuEditingOptions>();
  TdxCustomPieceTable* ActivePieceTable = nullptr;
  std::vector<TReportedChangeType> Changes;
  // Counts how often deferred changes were created, including any created while the constructor
  // body ran.
  int UpdatesBegun = 0;
  bool FontSubstitution = false;
  int32_t SelectionLength = 0;
  std::vector<std::string> Notifications;
  std::vector<int32_t> RemovedRunIds;
  std::vector<TReportedChange> Reported;
  // The net change told by notifications, not the real number of runs: it starts at 0, may go
  // negative and adds up both stories.
  int32_t RunCountByNotifications = 0;
  int32_t ParagraphCountByNotifications = 0;

protected:
  std::unique_ptr<TdxDocumentHistory> CreateDocumentHistory() override {
    return std::make_unique<TzaDiveDizuDocumentHistory>(this);
  }
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() override {
    if (!FFullCapabilities) return TdxSimpleDocumentModel::CreateDocumentCapabilitiesOptions();
    return TzaDiveDizuNotificationOptions::Create<TTestFullCapabilities>();
  }
  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override {
    ++UpdatesBegun;
    return TdxSimpleDocumentModel::CreateDeferredChanges();
  }
  void CreateDocumentObjects() override {
    TdxSimpleDocumentModel::CreateDocumentObjects();
    // Has to happen before the first ClearDocumentContent, which already reaches the header story
    // through FHeader.
    FHeader = TdxContentTypeBase::Create<TTestHeaderContentType>(this);
  }
  void ClearDocumentContent() override {
    TdxSimpleDocumentModel::ClearDocumentContent();
    Header().Clear();
    // Both stories are emptied before either gets its first paragraph, and the section follows
    // once the main story has a paragraph to hold.
    for (auto* story : {&Main(), &Header()}) story->AddFirstParagraph();
    UnsafeEditor().InsertFirstSection();
  }
  void OnHistoryOperationCompleted() override {}
  void OnHistoryModifiedChanged() override {}

private:
  // The main story's sections follow its paragraphs, as the full document keeps them:
  // the section that holds the paragraph's place grows or shrinks, later ones move.
  void ShiftSections(TdxCustomPieceTable* APieceTable, int32_t AParagraphIndex, int32_t ADelta) {
    if (APieceTable != GetMainPieceTable()) return;
    // Looked up before any boundary moves, since the lookup reads those same boundaries. With
    // sections 0-2 and 3-5, an insertion at paragraph 1 finds section 0 and leaves 0-3 and 4-6; a
    // removal there leaves 0-1 and 2-4.
    const int32_t first = LookupSectionIndexByParagraphIndex(AParagraphIndex);
    for (int32_t i = first; i < Sections()->GetCount(); ++i) {
      TdxCustomSection& section = *Sections()->GetItem(i);
      // The section holding the paragraph keeps its start and only its end moves; later sections
      // move as a whole and keep their length.
      if (i > first) section.SetFirstParagraphIndex(section.FirstParagraphIndex() + ADelta);
      section.SetLastParagraphIndex(section.LastParagraphIndex() + ADelta);
    }
  }
  void Log(const char* AName, int32_t A = 0, int32_t B = 0, int32_t C = 0) {
    const std::string name = AName;
    // A split makes one run into two and a join undoes that, so they count like an insertion and a
    // removal. RunMerged and RunUnmerged are logged without touching the count.
    if (name == "RunInserted" || name == "RunSplit") ++RunCountByNotifications;
    if (name == "RunRemoved" || name == "RunJoined") --RunCountByNotifications;
    if (name == "ParagraphInserted") ++ParagraphCountByNotifications;
    if (name == "ParagraphRemoved") --ParagraphCountByNotifications;
    // Numbers a notification does not have are written as 0, so OnFieldRemoved for field 1 gives
    // "FieldRemoved 1 0 0".
    Notifications.push_back(name + " " + std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C));
  }

  bool FFullCapabilities;
  TTestHeaderContentType* FHeader = nullptr;
};

}  // namespace velmo::test
