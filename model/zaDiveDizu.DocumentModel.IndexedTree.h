#pragma once

#include "model/zaDiveDizu.DocumentModel.Core.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TdxIndexedTreeNodeLeafLevel;
class TdxIndexedTreeNodeMiddleLevel;

// The values a tree node or paragraph keeps relative to its parent.
enum class TdxIndexedTreeValue : uint8_t { Index, FirstRunIndex, LastRunIndex, LogPosition };

// All four relative values at once, as a split re-bases the children it moves.
struct TdxIndexedTreeOffsets {
  int32_t Index = 0;
  int32_t FirstRunIndex = 0;
  int32_t LastRunIndex = 0;
  int32_t LogPosition = 0;

  TdxIndexedTreeOffsets operator+(const TdxIndexedTreeOffsets& AOther) const {
    return {Index + AOther.Index, FirstRunIndex + AOther.FirstRunIndex, LastRunIndex + AOther.LastRunIndex,
            LogPosition + AOther.LogPosition};
  }
  TdxIndexedTreeOffsets operator-(const TdxIndexedTreeOffsets& AOther) const {
    return {Index - AOther.Index, FirstRunIndex - AOther.FirstRunIndex, LastRunIndex - AOther.LastRunIndex,
            LogPosition - AOther.LogPosition};
  }
};

// A paragraph kept in the indexed tree. Its index, log position and run indexes are
// stored relative to its leaf, so shifting later paragraphs touches one path only.
// It owns its paragraph properties; the concrete paragraph makes their undo item
// and hears of their changes.
class TdxCustomParagraph : public TdxParagraphBase, public IdxParagraphPropertiesContainer {
public:
  explicit TdxCustomParagraph(TdxCustomPieceTable* APieceTable);

  TdxParagraphProperties* GetParagraphProperties() override { return FParagraphProperties.get(); }
  const TdxParagraphProperties& ParagraphProperties() const { return *FParagraphProperties; }
  TdxCustomPieceTable* GetPieceTable() const override { return PieceTable(); }

  int32_t GetIndex() const override;
  // -1 for a paragraph that is not in a tree.
  int32_t GetLogPosition() const override;
  int32_t GetEndLogPosition() const override { return GetLogPosition() + Length() - 1; }
  // The run-index getters raise the internal error for a paragraph that is not in a tree.
  int32_t GetFirstRunIndex() const override;
  int32_t GetLastRunIndex() const override;

  // The setters take absolute values.
  void SetRelativeFirstRunIndex(int32_t AValue);
  void SetRelativeLogPosition(int32_t AValue);
  void SetRelativeLastRunIndex(int32_t AValue);
  void SetRelativeLastRunIndexWithoutCheck(int32_t ARunIndex);
  void ShiftRelativePosition(int32_t ADeltaLength, int32_t ADeltaFirstRunIndex, int32_t ADeltaLastRunIndex);
  void ShiftLogPosition(int32_t ADeltaLength);
  void ShiftRelativeIndex(int32_t ADelta) { FRelativeIndex += ADelta; }
  // Keeps the absolute values while the paragraph is out of the tree (an undo item
  // holds it) and restores them once it is back.
  void AfterRemove(int32_t AFirstRunIndex, int32_t ALastRunIndex, int32_t ALogPosition);
  void AfterUndoRemove();

  int32_t RelativeIndex() const { return FRelativeIndex; }
  int32_t RelativeFirstRunIndex() const { return FRelativeFirstRunIndex; }
  int32_t RelativeLastRunIndex() const { return FRelativeLastRunIndex; }
  int32_t RelativeLogPosition() const { return FRelativeLogPosition; }
  TdxIndexedTreeNodeLeafLevel* Parent() const { return FParent; }

private:
  friend class TdxIndexedTreeNodeLeafLevel;

  int32_t& Relative(TdxIndexedTreeValue AValue);
  int32_t Relative(TdxIndexedTreeValue AValue) const;
  int32_t Absolute(TdxIndexedTreeValue AValue) const;
  // Lets the leaf renormalise when the value is negative or this, its first
  // paragraph, is off zero.
  void Renormalise(TdxIndexedTreeValue AValue);
  TdxIndexedTreeOffsets GetOffsets() const;
  void SetOffsets(const TdxIndexedTreeOffsets& AValue);
  TdxIndexedTreeNodeLeafLevel* CheckedParent() const;
  // Stores an absolute value relative to the leaf.
  void SetRelative(TdxIndexedTreeValue AValue, int32_t AAbsolute, bool ARenormalise);

  int32_t FRelativeIndex = 0;
  int32_t FRelativeFirstRunIndex = 0;
  int32_t FRelativeLastRunIndex = 0;
  int32_t FRelativeLogPosition = 0;
  TdxIndexedTreeNodeLeafLevel* FParent = nullptr;
  std::unique_ptr<TdxParagraphProperties> FParagraphProperties;
};

// A node of the tree. Its values are relative to its parent; a paragraph's absolute
// value is the sum along its chain of parents.
class TdxIndexedTreeNodeBase {
public:
  explicit TdxIndexedTreeNodeBase(int32_t AMaxChildrenCount) : FMaxChildrenCount(AMaxChildrenCount) {}
  TdxIndexedTreeNodeBase(const TdxIndexedTreeNodeBase&) = delete;
  TdxIndexedTreeNodeBase& operator=(const TdxIndexedTreeNodeBase&) = delete;
  virtual ~TdxIndexedTreeNodeBase() = default;

  // Returns the new sibling when the node had to split.
  virtual std::unique_ptr<TdxIndexedTreeNodeBase> Insert(int32_t ARelativeIndex,
                                                         std::unique_ptr<TdxCustomParagraph> AItem) = 0;
  // Hands the paragraph out through ARemoved; true when the node became empty.
  virtual bool RemoveAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph>& ARemoved) = 0;
  virtual TdxCustomParagraph* FindItemByIndex(int32_t ARelativeIndex) const = 0;
  virtual TdxCustomParagraph* First() const = 0;
  virtual TdxCustomParagraph* Last() const = 0;
  virtual void RecalcParagraphsPositionsCore(int32_t ARelativeFrom, int32_t ARelativeTo,
                                             int32_t ATotalDescendantCount, int32_t ADeltaLength,
                                             int32_t ADeltaRunIndex) = 0;
  virtual void OnEndMultipleRunSplit() = 0;
  // The paragraph whose range holds ARemaining (relative to this node), with the
  // position left relative to it; AOnLastPath stays true while every choice is the last.
  virtual const TdxCustomParagraph* SearchByLogPosition(int32_t& ARemaining, int32_t& AIndex,
                                                        bool& AOnLastPath) const = 0;
  virtual void ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const = 0;
  virtual int32_t GetChildrenCount() const = 0;
  // "+first,firstRun,logPosition:(children)", for diagnostics.
  virtual std::u16string ToString() const = 0;

  // Renormalisation: the node's value grows by ADelta and its children's shrink by
  // it, so every absolute value stays; a negative value, or a first child off zero,
  // then moves into the parent.
  void ShiftRelativeFirstRunIndex(int32_t ADelta) { Shift(TdxIndexedTreeValue::FirstRunIndex, ADelta); }
  void ShiftRelativeLogPosition(int32_t ADelta) { Shift(TdxIndexedTreeValue::LogPosition, ADelta); }
  void Shift(TdxIndexedTreeValue AValue, int32_t ADelta);

  int32_t MaxChildrenCount() const { return FMaxChildrenCount; }
  int32_t FirstRelativeIndex() const { return FFirstRelativeIndex; }
  int32_t RelativeFirstRunIndex() const { return FRelativeFirstRunIndex; }
  int32_t RelativeLastRunIndex() const { return FRelativeLastRunIndex; }
  int32_t RelativeLogPosition() const { return FRelativeLogPosition; }
  TdxIndexedTreeNodeMiddleLevel* Parent() const { return FParent; }
  // The sum of the value along this node and its ancestors.
  int32_t Absolute(TdxIndexedTreeValue AValue) const;

protected:
  friend class TdxIndexedTreeNodeMiddleLevel;

  int32_t& Relative(TdxIndexedTreeValue AValue);
  int32_t Relative(TdxIndexedTreeValue AValue) const;
  virtual void ShiftChildren(TdxIndexedTreeValue AValue, int32_t ADelta) = 0;
  virtual int32_t FirstChildValue(TdxIndexedTreeValue AValue) const = 0;
  // Brings the first child's run index and log position to zero.
  void RenormaliseByFirstChild();
  bool IsFirstChild() const;
  bool CoversWholeNode(int32_t AFrom, int32_t ATo, int32_t ATotalDescendantCount) const {
    return AFrom <= 0 && ATo >= ATotalDescendantCount - 1;
  }
  void AddDeltas(int32_t ADeltaLength, int32_t ADeltaRunIndex);
  TdxIndexedTreeOffsets GetOffsets() const;
  void SetOffsets(const TdxIndexedTreeOffsets& AValue);
  std::u16string ToString(const std::u16string& AChildren) const;

  int32_t FMaxChildrenCount;
  int32_t FFirstRelativeIndex = 0;
  TdxIndexedTreeNodeMiddleLevel* FParent = nullptr;
  int32_t FRelativeLastRunIndex = 0;
  int32_t FRelativeLogPosition = 0;
  int32_t FRelativeFirstRunIndex = 0;
};

class TdxIndexedTreeNodeMiddleLevel : public TdxIndexedTreeNodeBase {
public:
  using TdxIndexedTreeNodeBase::TdxIndexedTreeNodeBase;

  std::unique_ptr<TdxIndexedTreeNodeBase> Insert(int32_t ARelativeIndex,
                                                 std::unique_ptr<TdxCustomParagraph> AItem) override;
  bool RemoveAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph>& ARemoved) override;
  TdxCustomParagraph* FindItemByIndex(int32_t ARelativeIndex) const override;
  TdxCustomParagraph* First() const override { return FChildren.front()->First(); }
  TdxCustomParagraph* Last() const override { return FChildren.back()->Last(); }
  void RecalcParagraphsPositionsCore(int32_t ARelativeFrom, int32_t ARelativeTo, int32_t ATotalDescendantCount,
                                     int32_t ADeltaLength, int32_t ADeltaRunIndex) override;
  void OnEndMultipleRunSplit() override;
  const TdxCustomParagraph* SearchByLogPosition(int32_t& ARemaining, int32_t& AIndex,
                                                bool& AOnLastPath) const override;
  void ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const override;
  int32_t GetChildrenCount() const override { return static_cast<int32_t>(FChildren.size()); }
  std::u16string ToString() const override;

  TdxIndexedTreeNodeBase* GetChild(int32_t AIndex) const { return FChildren[AIndex].get(); }
  void AddChild(std::unique_ptr<TdxIndexedTreeNodeBase> AChild);

protected:
  void ShiftChildren(TdxIndexedTreeValue AValue, int32_t ADelta) override;
  int32_t FirstChildValue(TdxIndexedTreeValue AValue) const override;

private:
  // The position of the last child that starts at or before ARelativeIndex, moving
  // the first index of every later child by AShift.
  int32_t LocateChild(int32_t ARelativeIndex, int32_t AShift);
  // Places a child's new sibling at APosition, splitting this node when it is full.
  std::unique_ptr<TdxIndexedTreeNodeBase> InsertChild(int32_t APosition,
                                                      std::unique_ptr<TdxIndexedTreeNodeBase> AChild);

  std::vector<std::unique_ptr<TdxIndexedTreeNodeBase>> FChildren;
};

class TdxIndexedTreeNodeLeafLevel : public TdxIndexedTreeNodeBase {
public:
  using TdxIndexedTreeNodeBase::TdxIndexedTreeNodeBase;

  std::unique_ptr<TdxIndexedTreeNodeBase> Insert(int32_t ARelativeIndex,
                                                 std::unique_ptr<TdxCustomParagraph> AItem) override;
  bool RemoveAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph>& ARemoved) override;
  TdxCustomParagraph* FindItemByIndex(int32_t ARelativeIndex) const override { return FItems[ARelativeIndex].get(); }
  TdxCustomParagraph* First() const override { return FItems.empty() ? nullptr : FItems.front().get(); }
  TdxCustomParagraph* Last() const override { return FItems.empty() ? nullptr : FItems.back().get(); }
  void RecalcParagraphsPositionsCore(int32_t ARelativeFrom, int32_t ARelativeTo, int32_t ATotalDescendantCount,
                                     int32_t ADeltaLength, int32_t ADeltaRunIndex) override;
  void OnEndMultipleRunSplit() override { RenormaliseByFirstChild(); }
  const TdxCustomParagraph* SearchByLogPosition(int32_t& ARemaining, int32_t& AIndex,
                                                bool& AOnLastPath) const override;
  void ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const override;
  int32_t GetChildrenCount() const override { return static_cast<int32_t>(FItems.size()); }
  std::u16string ToString() const override;

protected:
  void ShiftChildren(TdxIndexedTreeValue AValue, int32_t ADelta) override;
  int32_t FirstChildValue(TdxIndexedTreeValue AValue) const override;

private:
  void InsertAt(int32_t ARelativeIndex, std::unique_ptr<TdxCustomParagraph> AItem);
  // Moves the upper half of the paragraphs into a new sibling.
  std::unique_ptr<TdxIndexedTreeNodeLeafLevel> Split();

  std::vector<std::unique_ptr<TdxCustomParagraph>> FItems;
};

// The paragraphs of a story as a balanced tree. Owns them; a removed paragraph is
// handed to the caller (an undo item keeps it). Indexes outside the tree raise the
// argument error naming "Index".
class TdxIndexedTree : public TdxParagraphBaseCollection {
public:
  explicit TdxIndexedTree(int32_t AMaxChildrenCount);

  int32_t GetCount() const override { return FCount; }
  TdxParagraphBase* GetItemBase(int32_t AIndex) const override { return GetItem(AIndex); }
  void Clear() override;
  TdxParagraphBase* GetFirstCore() const override { return First(); }
  TdxParagraphBase* GetLastCore() const override { return Last(); }

  TdxCustomParagraph* GetItem(int32_t AIndex) const { return FindItemByIndex(AIndex); }
  TdxCustomParagraph* FindItemByIndex(int32_t AIndex) const;
  TdxCustomParagraph* First() const { return FRoot->First(); }
  TdxCustomParagraph* Last() const { return FRoot->Last(); }
  void Insert(int32_t AIndex, std::unique_ptr<TdxCustomParagraph> AItem) { InsertCore(AIndex, std::move(AItem)); }
  void Add(std::unique_ptr<TdxCustomParagraph> AItem) { Insert(FCount, std::move(AItem)); }
  void AddRange(std::vector<std::unique_ptr<TdxCustomParagraph>> ACollection);
  std::unique_ptr<TdxCustomParagraph> RemoveAt(int32_t ARelativeIndex);
  // -1 when the paragraph is not in this tree.
  int32_t IndexOf(const TdxCustomParagraph* AItem) const;
  void ForEach(const std::function<void(TdxCustomParagraph*)>& AAction) const { FRoot->ForEach(AAction); }
  // The caller owns the list, not the paragraphs.
  std::vector<TdxCustomParagraph*> GetRange(int32_t AIndex, int32_t ACount) const;
  TdxIndexedTreeNodeBase* Root() const { return FRoot.get(); }

protected:
  void InsertCore(int32_t AIndex, std::unique_ptr<TdxCustomParagraph> AItem);

private:
  void CheckIndex(int32_t AIndex, int32_t ACount) const;

  int32_t FMaxChildrenCount;
  std::unique_ptr<TdxIndexedTreeNodeBase> FRoot;
  int32_t FCount = 0;
};

class TdxParagraphIndexedTree : public TdxIndexedTree {
public:
  using TdxIndexedTree::TdxIndexedTree;

  int32_t SearchByLogPosition(int32_t ALogPosition) const override;
  // Moves paragraphs AFrom..ATo by ADeltaLength log positions and both their run
  // indexes by ADeltaRunIndex.
  void RecalcParagraphsPositionsCore(int32_t AFrom, int32_t ATo, int32_t ADeltaLength, int32_t ADeltaRunIndex);
};

// The piece table brackets a series of run splits with these two.
class TdxCustomParagraphCollection : public TdxParagraphIndexedTree {
public:
  using TdxParagraphIndexedTree::TdxParagraphIndexedTree;

  void OnBeginMultipleRunSplit() {}
  void OnEndMultipleRunSplit() { Root()->OnEndMultipleRunSplit(); }
};
