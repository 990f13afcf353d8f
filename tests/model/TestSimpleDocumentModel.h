#pragma once

// A document over the simple story: one main story that starts with its final
// paragraph mark, the three last-inserted-run records, the engine history and a
// record of every structure notification; the test sets whether fonts are substituted
// and the selection length the deferred changes read.

#include "model/zaDiveDizu.DocumentModel.CopyManager.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.Simple.h"
#include "model/zaDiveDizu.DocumentModel.Simple.DeferredChanges.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"
#include "TestDocumentModel.h"

#include <string>
#include <vector>

namespace velmo::test {

class TTestSimplePieceTable : public TdxSimplePieceTable {
public:
  using TdxSimplePieceTable::TdxSimplePieceTable;
  int32_t GetDocumentStartLogPosition() const override { return 0; }
  int32_t GetDocumentEndLogPosition() const override { return GetParagraphs()->Last()->GetEndLogPosition(); }
  bool GetIsEmpty() const override { return GetParagraphCount() == 1 && GetParagraphs()->First()->GetIsEmpty(); }
  void AddPieceTables(std::vector<TdxCustomPieceTable*>& AResult, bool) override { AResult.push_back(this); }
  bool CanEditRange(int32_t, int32_t) override { return true; }
  void ResetParagraphs(int32_t, int32_t) override {}
  void RunInsertedCore(int32_t, int32_t, int32_t) override { ++CoreHooks; }
  void DoRunInserted(int32_t, int32_t, int32_t) override { ++DoHooks; }
  std::unique_ptr<TdxCustomDeleteContentOperation> CreateDeleteContentOperation() override {
    return std::make_unique<TdxDeleteContentOperation>(this);
  }

  int CoreHooks = 0;
  int DoHooks = 0;

  // The story's first paragraph with its mark, as a new document has it.
  void AddFirstParagraph() {
    TextBuffer().Append(RunKindCharacter(TdxRunKind::ParagraphMark));
    auto owned = CreateParagraph();
    TdxSimpleParagraph* paragraph = owned.get();
    GetParagraphs()->Add(std::move(owned));
    paragraph->SetRelativeLogPosition(0);
    paragraph->SetRelativeFirstRunIndex(0);
    auto run = std::make_unique<TdxParagraphRun>(paragraph);
    run->SetStartIndex(TextBuffer().Length() - 1);
    Runs()->Add(std::move(run));
    paragraph->SetRelativeLastRunIndex(0);
    paragraph->SetLength(1);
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
  bool operator==(const TReportedChangeType&) const = default;
};

// Puts a run into a style.
class TTestSetStyleModifier : public TdxRunPropertyModifierBase {
public:
  explicit TTestSetStyleModifier(int32_t AStyleIndex) : FStyleIndex(AStyleIndex) {}
  void ModifyTextRun(TdxTextRunBase& ARun, int32_t) override {
    if (ARun.CharacterStyleIndex() != FStyleIndex) ARun.SetCharacterStyleIndex(FStyleIndex);
  }

private:
  int32_t FStyleIndex;
};

// Takes a run out of the test's hyperlink style: colour and underline come from the source.
class TTestReplaceStyleModifier : public TdxRunPropertyModifierBase {
public:
  TTestReplaceStyleModifier(int32_t AStyleIndex, const TdxMergedCharacterProperties& ASource)
      : FStyleIndex(AStyleIndex), FSource(ASource) {}
  void ModifyTextRun(TdxTextRunBase& ARun, int32_t) override {
    if (ARun.CharacterStyleIndex() != FStyleIndex) return;
    ARun.GetCharacterProperties()->SetForeColor(FSource.Info().GetForeColor());
    ARun.GetCharacterProperties()->SetFontUnderlineType(FSource.Info().GetFontUnderlineType());
    ARun.SetCharacterStyleIndex(0);
  }

private:
  int32_t FStyleIndex;
  const TdxMergedCharacterProperties& FSource;
};

class TTestSimpleDocumentModel : public TdxCustomDocumentModel,
                                 public IdxSimplePieceTableOwner,
                                 public IdxDocumentModelStructureChangedListener,
                                 public IdxSelectionLengthSource,
                                 public IdxEditingOptionsContainer {
public:
  TTestSimpleDocumentModel() {
    Initialize();
    ClearDocument();
    SubscribeOptionsEvents();
    SwitchToNormalHistory(true);
  }
  ~TTestSimpleDocumentModel() override { BeforeDestruction(); }

  TTestSimplePieceTable& Main() const { return static_cast<TTestSimplePieceTable&>(*GetMainPart()); }
  TTestSimplePieceTable& Header() const { return static_cast<TTestSimplePieceTable&>(*FHeader->PieceTable()); }

  // IdxSimplePieceTableOwner
  TdxLastInsertedRunInfo& GetLastInsertedRunInfo(TdxSimplePieceTable* APieceTable) override {
    return Owned(FLastInsertedRunInfo, APieceTable);
  }
  TdxLastInsertedInlinePictureRunInfo& GetLastInsertedInlinePictureRunInfo(TdxSimplePieceTable* APieceTable) override {
    return Owned(FLastInsertedInlinePictureRunInfo, APieceTable);
  }
  TdxLastInsertedSeparatorRunInfo& GetLastInsertedSeparatorRunInfo(TdxSimplePieceTable* APieceTable) override {
    return Owned(FLastInsertedSeparatorRunInfo, APieceTable);
  }
  IdxDocumentModelStructureChangedListener* GetStructureChangedListener() override { return this; }
  bool ForceNotifyStructureChanged() const override { return false; }
  TdxImageCache& ImageCache() override { return FImageCache; }
  void RaiseHyperlinkInfoInserted(TdxSimplePieceTable*, int32_t AFieldIndex) override {
    Log("HyperlinkInfoInserted", AFieldIndex);
  }
  void RaiseHyperlinkInfoDeleted(TdxSimplePieceTable*, int32_t AFieldIndex) override {
    Log("HyperlinkInfoDeleted", AFieldIndex);
  }
  int32_t GetCharacterStyleIndexByName(const TdxString& AStyleName) override {
    for (size_t i = 0; i < CharacterStyleNames.size(); ++i)
      if (CharacterStyleNames[i] == AStyleName) return static_cast<int32_t>(i);
    return -1;
  }
  std::unique_ptr<TdxRunPropertyModifierBase> CreateRunCharacterStyleKeepOldStyleProperties(int32_t AStyleIndex,
                                                                                           bool) override {
    return std::make_unique<TTestSetStyleModifier>(AStyleIndex);
  }
  std::unique_ptr<TdxRunPropertyModifierBase> CreateReplaceRunCharacterStyleProperties(
      int32_t AStyleIndex, const TdxMergedCharacterProperties& ASourceProperties) override {
    return std::make_unique<TTestReplaceStyleModifier>(AStyleIndex, ASourceProperties);
  }
  void ResetMerging() override { FLastInsertedRunInfo.Reset(nullptr); }
  bool UseFontSubstitution() const override { return FontSubstitution; }
  TdxSimpleDocumentCapabilitiesOptions* GetDocumentCapabilities() const override {
    return static_cast<TdxSimpleDocumentCapabilitiesOptions*>(DocumentCapabilities());
  }
  TdxSortedRunIndexCollection& GetRunIndicesForSplit(TdxSimplePieceTable* APieceTable) override {
    return GetDeferredChanges()->GetRunIndicesForSplit(APieceTable);
  }
  TdxSimpleDocumentModelDeferredChanges* GetDeferredChanges() const {
    return static_cast<TdxSimpleDocumentModelDeferredChanges*>(DeferredChanges());
  }
  int32_t GetSelectionLength() const override { return SelectionLength; }

  // IdxDocumentModelStructureChangedListener: every notification as a line.
  void OnParagraphInserted(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t ARunIndex, void*, bool,
                           int32_t, int32_t) override {
    Log("ParagraphInserted", AParagraphIndex, ARunIndex);
  }
  void OnParagraphRemoved(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t ARunIndex, int32_t) override {
    Log("ParagraphRemoved", AParagraphIndex, ARunIndex);
  }
  void OnParagraphMerged(TdxCustomPieceTable*, int32_t, int32_t AParagraphIndex, int32_t ARunIndex, int32_t) override {
    Log("ParagraphMerged", AParagraphIndex, ARunIndex);
  }
  void OnRunInserted(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ANewRunIndex, int32_t ALength,
                     int32_t) override {
    Log("RunInserted", AParagraphIndex, ANewRunIndex, ALength);
  }
  void OnRunRemoved(TdxCustomPieceTable*, int32_t AParagraphIndex, int32_t ARunIndex, int32_t ALength,
                    int32_t) override {
    Log("RunRemoved", AParagraphIndex, ARunIndex, ALength);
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
  TdxCustomPieceTable* GetMainPart() const override { return FMain->PieceTable(); }
  std::unique_ptr<TdxCustomPieceTable> CreatePieceTable(TdxContentTypeBase* AContentType) override {
    return TdxCustomPieceTable::Create<TTestSimplePieceTable>(this, AContentType);
  }
  std::unique_ptr<TdxCustomSection> CreateSection() override { return std::make_unique<TTestSection>(this); }
  int32_t LookupSectionIndexByParagraphIndex(int32_t) const override { return 0; }
  void ResetDocumentFormattingCaches(TdxResetFormattingCacheType) override {}
  TdxHistoryItem* AddHistoryItem(std::unique_ptr<TdxHistoryItem> AItem) override {
    return History()->Add(std::move(AItem));
  }
  void ApplyChanges(TdxCustomPieceTable*, TdxDocumentModelChangeType AChangeType, int32_t AStartRunIndex,
                    int32_t AEndRunIndex) override {
    Changes.push_back({AChangeType, AStartRunIndex, AEndRunIndex});
  }
  void ApplyChangesCore(TdxCustomPieceTable*, const TdxDocumentModelChangeActions&, int32_t, int32_t) override {}
  void ApplySectionFormatting(int32_t, int32_t, TdxSectionPropertyModifierBase&) override {}
  const TzaDiveDizuEditingOptions& GetEditingOptions() const override { return *EditingOptions; }

  std::unique_ptr<TzaDiveDizuEditingOptions> EditingOptions =
      TzaDiveDizuNotificationOptions::Create<TzaDiveDizuEditingOptions>();
  std::vector<TReportedChangeType> Changes;
  int UpdatesBegun = 0;
  bool FontSubstitution = false;
  int32_t SelectionLength = 0;
  std::vector<std::string> Notifications;
  // The test's character styles; "Hyperlink" stands for a style that sets the colour
  // and the underline.
  std::vector<TdxString> CharacterStyleNames{u"Default Paragraph Font", u"Hyperlink"};
  int32_t RunCountByNotifications = 0;
  int32_t ParagraphCountByNotifications = 0;

protected:
  std::unique_ptr<TdxDocumentHistory> CreateDocumentHistory() override {
    return std::make_unique<TzaDiveDizuDocumentHistory>(this);
  }
  std::unique_ptr<TdxCustomDocumentModelDeferredChanges> CreateDeferredChanges() override {
    ++UpdatesBegun;
    return std::make_unique<TdxSimpleDocumentModelDeferredChanges>(this);
  }
  std::unique_ptr<TdxCustomSectionCollection> CreateSectionCollection() override {
    return std::make_unique<TdxCustomSectionCollection>();
  }
  std::unique_ptr<TdxCustomDocumentCapabilitiesOptions> CreateDocumentCapabilitiesOptions() override {
    return TzaDiveDizuNotificationOptions::Create<TdxSimpleDocumentCapabilitiesOptions>();
  }
  std::unique_ptr<TdxCustomDocumentCache> CreateDocumentCache() override {
    return std::make_unique<TdxSimpleDocumentCache>();
  }
  void CreateDocumentObjects() override {
    TdxCustomDocumentModel::CreateDocumentObjects();
    FMain = TdxContentTypeBase::Create<TTestMainContentType>(this);
    FHeader = TdxContentTypeBase::Create<TTestHeaderContentType>(this);
  }
  void ClearDocumentContent() override {
    TdxCustomDocumentModel::ClearDocumentContent();
    for (auto* story : {&Main(), &Header()}) {
      story->Clear();
      story->AddFirstParagraph();
    }
    ResetMerging();
  }
  void OnHistoryOperationCompleted() override {}
  void OnHistoryModifiedChanged() override {}

private:
  template <class T>
  T& Owned(T& ARecord, TdxSimplePieceTable* APieceTable) {
    if (ARecord.PieceTable() != APieceTable) ARecord.Reset(APieceTable);
    return ARecord;
  }
  void Log(const char* AName, int32_t A = 0, int32_t B = 0, int32_t C = 0) {
    const std::string name = AName;
    if (name == "RunInserted" || name == "RunSplit") ++RunCountByNotifications;
    if (name == "RunRemoved" || name == "RunJoined") --RunCountByNotifications;
    if (name == "ParagraphInserted") ++ParagraphCountByNotifications;
    if (name == "ParagraphRemoved") --ParagraphCountByNotifications;
    Notifications.push_back(name + " " + std::to_string(A) + " " + std::to_string(B) + " " + std::to_string(C));
  }

  TTestMainContentType* FMain = nullptr;
  TTestHeaderContentType* FHeader = nullptr;
  TdxLastInsertedRunInfo FLastInsertedRunInfo;
  TdxLastInsertedInlinePictureRunInfo FLastInsertedInlinePictureRunInfo;
  TdxLastInsertedSeparatorRunInfo FLastInsertedSeparatorRunInfo;
  TdxImageCache FImageCache;
};

}  // namespace velmo::test
