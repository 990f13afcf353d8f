#pragma once

// What every style shares: its name, its parent chain without cycles, its identity,
// the deleted flag and a batch update that ends in one relayout of the main story;
// and the collections that own the styles and keep their indexes stable.

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "platform/Platform.MulticastEvent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

enum class TdxStyleType : uint8_t {
  ParagraphStyle = 0, CharacterStyle = 1, TableStyle = 2, NumberingListStyle = 3, TableCellStyle = 4
};

// A random (version 4) identifier.
using TdxStyleId = std::array<uint8_t, 16>;
TdxStyleId NewStyleId();

class IdxStyle {
public:
  virtual ~IdxStyle() = default;
  virtual const TdxString& StyleName() const = 0;
  virtual TdxStyleType GetType() const = 0;
  virtual bool Deleted() const = 0;
  virtual bool Hidden() const = 0;
  virtual bool Semihidden() const = 0;
  virtual void ResetCachedIndices(TdxResetFormattingCacheType AResetFormattingCacheType) = 0;
};

class TdxStyleCollectionBase;

// Lives as long as its owner; the document is the one that owns it.
class TdxCustomStyleObject {
public:
  explicit TdxCustomStyleObject(TdxCustomDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {}
  TdxCustomStyleObject(const TdxCustomStyleObject&) = delete;
  TdxCustomStyleObject& operator=(const TdxCustomStyleObject&) = delete;
  virtual ~TdxCustomStyleObject() = default;

  TdxCustomDocumentModel* DocumentModel() const { return FDocumentModel; }
  TdxCustomPieceTable* GetPieceTable() const { return FDocumentModel->GetMainPart(); }

protected:
  void AddToHistoryAndExecute(std::unique_ptr<TdxHistoryItem> AItem) const {
    FDocumentModel->AddAndExecuteHistoryItem(std::move(AItem));
  }

private:
  TdxCustomDocumentModel* FDocumentModel;
};

class TdxStyleBase : public TdxCustomStyleObject,
                     public IdxBatchUpdateHandler,
                     public IdxBatchUpdatable,
                     public IdxStyle {
public:
  // The parent is taken as it is: no undo item, no cycle check.
  TdxStyleBase(TdxCustomDocumentModel* ADocumentModel, const TdxString& AStyleName, TdxStyleBase* AParentStyle);

  virtual TdxDocumentModelChangeActions CalculateChangeActions() const = 0;
  // Takes into the own formatting what the style inherits from its parent.
  virtual void MergePropertiesWithParent() = 0;
  virtual void OnParentDeleting();
  void ResetCachedIndices(TdxResetFormattingCacheType) override {}
  // Copies the style into another document when it has none of that name; the
  // style's index there.
  virtual int32_t Copy(TdxCustomDocumentModel& ATargetModel) = 0;
  // The formatting of a style of the same kind.
  virtual void CopyProperties(const TdxStyleBase& ASource) = 0;

  // IdxStyle
  const TdxString& StyleName() const override { return FStyleName; }
  bool Deleted() const override { return FDeleted; }
  bool Hidden() const override { return FHidden; }
  bool Semihidden() const override { return FSemihidden; }

  // An undo item when the name differs (case counts).
  void SetStyleName(const TdxString& AValue);
  void SetStyleNameCore(const TdxString& AValue);
  const TdxString& LocalizedStyleName() const { return FLocalizedStyleName; }
  TdxStyleBase* Parent() const { return FParentStyle; }
  // An undo item; a parent that would close a cycle raises, or is dropped while the
  // document is being loaded.
  void SetParentStyle(TdxStyleBase* AValue);
  void SetParentStyleCore(TdxStyleBase* ANewStyle);
  bool IsParentValid(const TdxStyleBase* AParent) const;
  const TdxStyleId& Id() const { return FId; }
  void SetId(const TdxStyleId& AValue) { FId = AValue; }
  void SetDeleted(bool AValue) { FDeleted = AValue; }
  void SetHidden(bool AValue) { FHidden = AValue; }
  void SetSemihidden(bool AValue) { FSemihidden = AValue; }
  bool Primary() const { return FPrimary; }
  void SetPrimary(bool AValue) { FPrimary = AValue; }

  // IdxBatchUpdatable
  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper->GetIsUpdateLocked(); }
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return FBatchUpdateHelper.get(); }
  void BeginUpdate() override { FBatchUpdateHelper->BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper->EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper->CancelUpdate(); }

  void NotifyStyleChanged();
  // Resets every formatting cache and reports the style's actions for the whole main story.
  void NotifyStyleChangedCore();

protected:
  // The first begin opens the document's update; the last end or cancel relays out
  // and closes it.
  void OnFirstBeginUpdate() override { DocumentModel()->BeginUpdate(); }
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override { NotifyAndEndDocumentUpdate(); }
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { NotifyAndEndDocumentUpdate(); }

  bool IsDocumentInSetContentMode() const;

private:
  friend class TdxStyleCollectionBase;

  void NotifyAndEndDocumentUpdate();

  bool FDeleted = false;
  bool FHidden = false;
  TdxStyleId FId;
  TdxString FLocalizedStyleName;
  std::unique_ptr<TdxBatchUpdateHelper> FBatchUpdateHelper;
  TdxStyleBase* FParentStyle;
  // The collection that holds the style and indexes its name; none outside one.
  TdxStyleCollectionBase* FOwner = nullptr;
  bool FPrimary = false;
  bool FSemihidden = false;
  TdxString FStyleName;
};

// Sender = the collection.
using TdxStyleCollectionChangedEvent = TdxMulticastEvent<void* /*ASender*/>;

// New styles that their creator holds until a collection takes them; adding takes
// from here the styles it appends.
using TdxNewStyles = std::vector<std::unique_ptr<TdxStyleBase>>;

// Owns its styles. A style keeps its index for the collection's life: deleting only
// flags it, and only the undo of an addition removes one, always the last.
class TdxStyleCollectionBase : public TdxCustomStyleObject {
public:
  using TdxCustomStyleObject::TdxCustomStyleObject;

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // An index outside the collection raises the argument error naming "Index".
  TdxStyleBase* GetItem(int32_t AIndex) const;
  int32_t IndexOf(const TdxStyleBase* AItem) const;
  static constexpr int32_t DefaultItemIndex() { return 0; }
  TdxStyleBase* DefaultItem() const { return GetItem(DefaultItemIndex()); }
  virtual bool CanDeleteStyle(const TdxStyleBase* AStyle) const { return AStyle != DefaultItem(); }

  // The first style of that name in index order, deleted ones included; -1 when
  // none. Ignoring the case ignores it for the ASCII letters only.
  int32_t GetStyleIndexByName(const TdxString& AStyleName, bool AIgnoreCase = false) const;
  TdxStyleBase* GetStyleByName(const TdxString& AStyleName) const;
  int32_t GetStyleIndexById(const TdxStyleId& AId) const;
  TdxStyleBase* GetStyleById(const TdxStyleId& AId) const;

  // One undo step that first adds the missing parents, root first: a deleted style
  // of this collection lives again at its index, a new one is appended and taken
  // out of ANewStyles, a live one stays as it is. A style in neither raises the
  // argument error naming "item" before anything changes. The item's index.
  int32_t Add(TdxStyleBase& AItem, TdxNewStyles& ANewStyles);
  int32_t Add(TdxStyleBase& AItem);
  int32_t Add(std::unique_ptr<TdxStyleBase> AItem);
  // Appends the style as one undo item, parents or not; its index.
  int32_t AddNewStyle(std::unique_ptr<TdxStyleBase> AItem);
  void AddCore(std::unique_ptr<TdxStyleBase> AItem);
  void AddDeletedStyle(TdxStyleBase& AItem);
  void AddDeletedStyleCore(TdxStyleBase& AItem);
  bool MustAddParent(const TdxStyleBase& AItem) const;
  // One undo step: the children take the style's formatting and parent, paragraphs,
  // runs and references that use it move to the default style in every story, and
  // the style is flagged deleted. A style of another collection is ignored; the
  // default style raises the argument error naming "style", changing nothing.
  void Delete(TdxStyleBase& AStyle);
  void DeleteCore(TdxStyleBase& AStyle);
  // Hands the last style out.
  std::unique_ptr<TdxStyleBase> RemoveLastStyle();
  void Clear();
  void ResetCachedIndices(TdxResetFormattingCacheType AResetFormattingCacheType);
  TdxStyleCollectionChangedEvent& OnCollectionChanged() { return FOnCollectionChanged; }
  void RaiseCollectionChanged() { FOnCollectionChanged.Invoke(this); }

protected:
  // The collection's constructor calls it through Initialize, as item 0.
  virtual std::unique_ptr<TdxStyleBase> CreateDefaultItem() = 0;
  virtual void NotifyChildrenParentDeleting(TdxStyleBase& AStyle);
  // Every story, unreferenced ones included.
  virtual void NotifyDocumentStyleDeleting(TdxStyleBase& AStyle);
  // What of one story uses the style; collections whose styles no story uses keep
  // this empty one.
  virtual void NotifyPieceTableStyleDeleting(TdxCustomPieceTable& APieceTable, TdxStyleBase& AStyle) {
    (void)APieceTable;
    (void)AStyle;
  }
  // Appends the default item; the concrete collection's constructor calls it.
  void Initialize();
  void AppendItem(std::unique_ptr<TdxStyleBase> AItem);
  // For collections that build item 0 themselves: it becomes the default, which
  // cannot be deleted.
  void AppendDefaultItem(std::unique_ptr<TdxStyleBase> AItem);

private:
  friend class TdxStyleBase;

  // AItem, then each parent that must be added before it; raises for a style that
  // is neither here nor in ANewStyles.
  std::vector<TdxStyleBase*> StylesToAdd(TdxStyleBase& AItem, const TdxNewStyles& ANewStyles) const;
  void AddOne(TdxStyleBase& AItem, TdxNewStyles& ANewStyles);

  // The indexes of the styles of each name, ascending; AIgnoreCase: names with their
  // ASCII letters in lower case.
  std::unordered_map<TdxString, std::vector<int32_t>>& NameIndexes(bool AIgnoreCase);
  void IndexName(const TdxString& AName, int32_t AIndex);
  void UnindexName(const TdxString& AName, int32_t AIndex);
  void OnStyleRenamed(const TdxStyleBase& AStyle, const TdxString& AOldName);

  std::vector<std::unique_ptr<TdxStyleBase>> FItems;
  // Indexes never change, so the position of each style and the styles of each name
  // are kept beside the list.
  std::unordered_map<const TdxStyleBase*, int32_t> FIndexes;
  std::unordered_map<TdxString, std::vector<int32_t>> FNameIndexes;
  std::unordered_map<TdxString, std::vector<int32_t>> FFoldedNameIndexes;
  // Whether item 0 is a default that paragraphs or runs fall back on.
  bool FHasDefaultItem = false;
  TdxStyleCollectionChangedEvent FOnCollectionChanged;
};

// The undo items of the style base, on the main story.
class TdxChangeStyleNameHistoryItem : public TdxHistoryItem {
public:
  TdxChangeStyleNameHistoryItem(TdxStyleBase& AStyle, const TdxString& ANewStyleName, const TdxString& AOldStyleName)
      : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle), FOldStyleName(AOldStyleName),
        FNewStyleName(ANewStyleName) {}

protected:
  void RedoCore() override { FStyle->SetStyleNameCore(FNewStyleName); }
  void UndoCore() override { FStyle->SetStyleNameCore(FOldStyleName); }

private:
  TdxStyleBase* FStyle;
  TdxString FOldStyleName;
  TdxString FNewStyleName;
};

template <class TStyle>
class TdxChangeParentStyleHistoryItem : public TdxHistoryItem {
public:
  TdxChangeParentStyleHistoryItem(TStyle& AStyle, TStyle* ANewParentStyle, TStyle* AOldParentStyle)
      : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle), FOldParentStyle(AOldParentStyle),
        FNewParentStyle(ANewParentStyle) {}

protected:
  void RedoCore() override { FStyle->SetParentStyleCore(FNewParentStyle); }
  void UndoCore() override { FStyle->SetParentStyleCore(FOldParentStyle); }

private:
  TStyle* FStyle;
  TStyle* FOldParentStyle;
  TStyle* FNewParentStyle;
};

class TdxStyleHistoryItem : public TdxHistoryItem {
public:
  explicit TdxStyleHistoryItem(TdxStyleBase& AStyle) : TdxHistoryItem(AStyle.GetPieceTable()), FStyle(&AStyle) {}
  TdxStyleBase& Style() const { return *FStyle; }

private:
  TdxStyleBase* FStyle;
};

// Holds the style until it is added and while its addition is undone; frees it
// with itself then.
class TdxAddStyleHistoryItem : public TdxStyleHistoryItem {
public:
  TdxAddStyleHistoryItem(TdxStyleCollectionBase& AOwner, std::unique_ptr<TdxStyleBase> AStyle)
      : TdxStyleHistoryItem(*AStyle), FOwner(&AOwner), FStyleToAdd(std::move(AStyle)) {}

protected:
  void RedoCore() override;
  void UndoCore() override;

private:
  TdxStyleCollectionBase* FOwner;
  bool FOldDeleted = false;
  std::unique_ptr<TdxStyleBase> FStyleToAdd;
};

class TdxDeleteStyleHistoryItem : public TdxStyleHistoryItem {
public:
  TdxDeleteStyleHistoryItem(TdxStyleCollectionBase& AOwner, TdxStyleBase& AStyle)
      : TdxStyleHistoryItem(AStyle), FOwner(&AOwner) {}

protected:
  void RedoCore() override { FOwner->DeleteCore(Style()); }
  void UndoCore() override { Style().SetDeleted(false); }

private:
  TdxStyleCollectionBase* FOwner;
};

class TdxAddDeletedStyleHistoryItem : public TdxStyleHistoryItem {
public:
  TdxAddDeletedStyleHistoryItem(TdxStyleCollectionBase& AOwner, TdxStyleBase& AStyle)
      : TdxStyleHistoryItem(AStyle), FOwner(&AOwner) {}

protected:
  void RedoCore() override { FOwner->AddDeletedStyleCore(Style()); }
  void UndoCore() override { FOwner->DeleteCore(Style()); }

private:
  TdxStyleCollectionBase* FOwner;
};
