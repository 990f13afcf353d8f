/*
 * Plugs test classes into the custom model through its virtual factory methods: the model creates
 * the story, the story creates runs, and each run owns its character properties. Changes reported
 * to the model end in ApplyChangesCore, which records them in Reported and applies nothing. Public
 * counters show how often deferred changes were created, how many are alive and how many history
 * operations completed. The static casts in the accessors rely on these factories, so a factory
 * and its accessor must change together.
 */
#pragma once

// The smallest concrete document over the custom model: one main story whose runs
// carry character properties as text runs do and whose paragraphs name their runs,
// the full capabilities and cache set, and a record of every change the model is told
// of.

#include "foundation/zaDiveDizu.Options.Core.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.History.IndexChangedHistoryItem.h"
#include "TestStory.h"

#include <memory>
#include <vector>

namespace velmo::test {

// A run with its own character properties that names itself as the changed range.
class TTestTextRun : public TTestRun, public IdxCharacterPropertiesContainer, public IdxObtainAffectedRangeListener {
public:
  // The properties receive the run as their container, so they must not outlive it; the run owns
  // them for that reason.
  TTestTextRun(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength)
      : TTestRun(AParagraph, AStartIndex, ALength),
        FCharacterProperties(std::make_unique<TdxCharacterProperties>(*this)) {}

  TdxCharacterProperties* GetCharacterProperties() override { return FCharacterProperties.get(); }
  TdxCustomPieceTable* GetPieceTable() const override { return TTestRun::GetPieceTable(); }
  // The history item names the run by its index at this moment, so the run must already have its
  // place in the story.
  std::unique_ptr<TdxIndexChangedHistoryItemCore> CreateCharacterPropertiesChangedHistoryItem() override {
    return std::make_unique<TdxRunCharacterPropertiesChangedHistoryItem>(GetPieceTable(), GetRunIndex());
  }
  void OnCharacterPropertiesChanged() override { ++PropertiesChanged; }
  // Both ends are inclusive: run 2 reports the range 2 to 2.
  void NotifyObtainAffectedRange(TdxObtainAffectedRangeEventArgs& E) override {
    E.SetStart(GetRunIndex());
    E.SetEnd(GetRunIndex());
  }

  // Counts the notifications this run received, so a test can tell one change from several.
  int PropertiesChanged = 0;

private:
  std::unique_ptr<TdxCharacterProperties> FCharacterProperties;
};

class TTestTextPieceTable : public TTestPieceTable {
public:
  using TTestPieceTable::TTestPieceTable;
  std::unique_ptr<TdxRunBase> CreateRun(TdxParagraphBase* AParagraph, int32_t AStartIndex, int32_t ALength) override {
    return std::make_unique<TTestTextRun>(AParagraph, AStartIndex, ALength);
  }
  // The cast is unchecked and holds because CreateRun above makes the runs of this story.
  TTestTextRun& TextRun(int32_t AIndex) const { return static_cast<TTestTextRun&>(*Runs()->GetItem(AIndex)); }
};

class TTestMainContentType : public TdxContentTypeBase {
public:
  TTestMainContentType() = default;
  explicit TTestMainContentType(TdxCustomPieceTable* APieceTable) : TdxContentTypeBase(APieceTable) {}
  void FixLastParagraphOfLastSection(int32_t) override {}
};

class TTestSection : public TdxCustomSection {
public:
  using TdxCustomSection::TdxCustomSection;
  void SubscribeInnerObjectsEvents() override {}
  void UnsubscribeInnerObjectsEvents() override {}
  void SubscribeHeadersFootersEvents() override {}
  void UnsubscribeHeadersFootersEvents() override {}
};

// Counts how many deferred-change objects exist.
class TTestDeferredChanges : public TdxCustomDocumentModelDeferredChanges {
public:
  // The counter belongs to the caller and is held by reference, so it goes up and down with each
  // object's lifetime.
  TTestDeferredChanges(TdxCustomDocumentModel* ADocumentModel, int& ALive)
      : TdxCustomDocumentModelDeferredChanges(ADocumentModel), FLive(ALive) {
    ++FLive;
  }
  ~TTestDeferredChanges() override { --FLive; }

private:
  int& FLive;
};

// One call of ApplyChangesCore. The story is not kept, so changes in different stories look alike
// here.
struct TReportedChange {
  TdxDocumentModelChangeActions Actions;
  int32_t Start;
  int32_t End;
  bool operator==(const TReportedChange&) const = default;
};

class TTestDocumentModel : public TdxCustomDocumentModel {
public:
  TTestDocumentModel() {
    // Called from this constructor and not the base's, because virtual calls reach the overrides
    // of this class only once its own construction has begun. The normal history is switched on
    // last, after the initial content has been made.
    Initialize();
    ClearDocument();
    SubscribeOptionsEvents();
    SwitchToNormalHistory(true);
  }
  // Runs while this class's overrides and members still exist; in the base destructor virtual
  // calls would no longer reach them.
  ~TTestDocumentModel() override { BeforeDestruction(); }

  TTestTextPieceTable& MainPieceTable() const { return static_cast<TTestTextPieceTable&>(*GetMainPart()); }
  TdxCharacterProperties& RunProperties(int32_t ARunIndex) const {
    return *MainPieceTable().TextRun(ARunIndex).GetCharacterProperties();
  }
  TdxDocumentCache& DocumentCache() const { return TdxDocumentCache::Of(*this); }
  TdxDocumentCapabilitiesOptions& Capabilities() const {
    return static_cast<TdxDocumentCapabilitiesOptions&>(*DocumentCapabilities());
  }

  // Needs FMainContentType, so it must not be called before CreateDocumentObjects has set it.
  TdxCustomPieceTable* GetMainPart() const override { return FMainContentType->PieceTable(); }
  std::unique_ptr<TdxCustomPieceTable> CreatePieceTable(TdxContentTypeBase* AContentType) override {
    return TdxCustomPieceTable::Create<TTestTextPieceTable>(this, AContentType);
  }
  std::unique_ptr<TdxCustomSection> CreateSection() override { return std::make_unique<TTestSection>(this); }
  // Every paragraph counts as part of section 0, so this model does not suit tests that need
  // several sections.
  int32_t LookupSectionIndexByParagraphIndex(int32_t) const override { return 0; }
  void ResetDocumentFormattingCaches(TdxResetFormattingCacheType) override {}
  // Ownership passes to the history; the caller gets back a plain pointer.
  TdxHistoryItem* AddHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) override {
    return History()->Add(std::move(AItem));
  }
  // Changes given by type are dropped; only those that arrive as actions are recorded, in the
  // order of the calls.
  void ApplyChanges(TdxCustomPieceTable*, TdxDocumentModelChangeType, int32_t, int32_t) override {}
  void ApplyChangesCore(TdxCustomPieceTable*, const TdxDocumentModelChangeActions& AActions, int32_t AStartRunIndex,
                        int32_t AEndRunIndex) override {
    Reported.push_back({AActions, AStartRunIndex, AEndRunIndex});
  }
  void ApplySectionFormatting(int32_t, int32_t, TdxSectionPropertyModifierBase&) override {}

  int DeferredChangesCreated = 0;
  int DeferredChangesAlive = 0;
  int OperationsCompleted = 0;
  // Written anew each time deferred changes are created, so it describes the latest creation.
  bool OverlappedInFirstBegin = false;
  std::vector<TReportedChange> Reported;

protected:
  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override {
    ++DeferredChangesCreated;
    // True if the object is created while the model already counts as overlapped but is not locked
    // yet, which is the state in the middle of an outermost BeginUpdate.
    OverlappedInFirstBegin = !GetIsUpdateLocked() && GetIsUpdateLockedOrOverlapped();
    return std::make_unique<TTestDeferredChanges>(this, DeferredChangesAlive);
  }
  std::unique_ptr<TdxCustomSectionCollection> CreateSectionCollection() override {
    return std::make_unique<TdxCustomSectionCollection>();
  }
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() override {
    return TzaDiveDizuNotificationOptions::Create<TdxDocumentCapabilitiesOptions>();
  }
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxDocumentCache>();
  }
  void CreateDocumentObjects() override {
    // The base's objects come first; the main content type is then created for this model and
    // remembered for GetMainPart.
    TdxCustomDocumentModel::CreateDocumentObjects();
    FMainContentType = TdxContentTypeBase::Create<TTestMainContentType>(this);
  }
  void OnHistoryOperationCompleted() override { ++OperationsCompleted; }
  void OnHistoryModifiedChanged() override {}

private:
  // Null until CreateDocumentObjects runs. The initializer takes effect before the constructor
  // body, so it cannot wipe a pointer set by the calls made there.
  TTestMainContentType* FMainContentType = nullptr;
};

}  // namespace velmo::test
