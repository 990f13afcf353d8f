#pragma once

// What lies under a point of a page: the calculator walks the layout tree from a page
// down, one manager per box, each level found by binary search in its parent's ordered
// collection. The result is a layout position that also tells which levels were hit
// exactly and which only as the nearest item.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"

#include <cstdint>
#include <type_traits>

class TdxTableViewInfo;

// The levels a hit test must hit, or did hit, exactly; a clear bit means nearest.
class TdxHitTestAccuracies {
public:
  constexpr TdxHitTestAccuracies() = default;
  constexpr TdxHitTestAccuracies(TdxHitTestAccuracy AValue) : FBits(static_cast<uint32_t>(AValue)) {}
  constexpr bool Contains(TdxHitTestAccuracy AValue) const { return (FBits & static_cast<uint32_t>(AValue)) != 0; }
  constexpr bool IsEmpty() const { return FBits == 0; }
  void Include(TdxHitTestAccuracy AValue) { FBits |= static_cast<uint32_t>(AValue); }
  void Exclude(TdxHitTestAccuracy AValue) { FBits &= ~static_cast<uint32_t>(AValue); }
  constexpr TdxHitTestAccuracies operator|(TdxHitTestAccuracies AOther) const { return FromBits(FBits | AOther.FBits); }
  constexpr uint32_t Bits() const { return FBits; }
  constexpr bool operator==(const TdxHitTestAccuracies&) const = default;

private:
  static constexpr TdxHitTestAccuracies FromBits(uint32_t ABits) {
    TdxHitTestAccuracies result;
    result.FBits = ABits;
    return result;
  }

  uint32_t FBits = 0;
};

constexpr TdxHitTestAccuracies operator|(TdxHitTestAccuracy ALeft, TdxHitTestAccuracy ARight) {
  return TdxHitTestAccuracies(ALeft) | TdxHitTestAccuracies(ARight);
}

// What the caller asks: how deep, where, in which story, and which levels exactly.
struct TzaDiveDizuHitTestRequest {
  TdxHitTestAccuracies Accuracy;
  TdxDocumentLayoutDetailsLevel DetailsLevel = TdxDocumentLayoutDetailsLevel::Page;
  TdxPoint LogicalPoint;
  // Points in the header or footer zone of a main area are not rejected.
  bool IgnoreInvalidAreas = false;
  TdxPoint PhysicalPoint;
  TdxCustomPieceTable* PieceTable = nullptr;
  // Read by the print layout's calculator: the header and footer may take the hit.
  bool SearchAnyPieceTable = false;

  static TzaDiveDizuHitTestRequest Create(TdxCustomPieceTable* APieceTable);
  // Every field but IgnoreInvalidAreas, which the copy has off.
  TzaDiveDizuHitTestRequest Clone() const;
};

class TzaDiveDizuHitTestResult : public TdxDocumentLayoutPosition {
public:
  TzaDiveDizuHitTestResult(TdxDocumentLayout* ADocumentLayout, TdxCustomPieceTable* APieceTable)
      : TdxDocumentLayoutPosition(ADocumentLayout, APieceTable, 0) {}
  // The position, the accuracy and both points; not the floating object.
  void CopyFrom(const TdxDocumentLayoutPosition& ASource) override;

  TdxHitTestAccuracies& Accuracy() { return FAccuracy; }
  const TdxHitTestAccuracies& Accuracy() const { return FAccuracy; }
  const TdxPoint& LogicalPoint() const { return FLogicalPoint; }
  void SetLogicalPoint(const TdxPoint& AValue) { FLogicalPoint = AValue; }
  const TdxPoint& PhysicalPoint() const { return FPhysicalPoint; }
  void SetPhysicalPoint(const TdxPoint& AValue) { FPhysicalPoint = AValue; }
  // The floating object under the point, which the view finds.
  TdxFloatingObjectBox* FloatingObjectBox() const { return FFloatingObjectBox.Get(); }
  void SetFloatingObjectBox(TdxFloatingObjectBox* AValue) { FFloatingObjectBox = TdxReference<TdxFloatingObjectBox>(AValue); }

  // The item of ALevel, a box of that level or none.
  void SetLevelItem(TdxDocumentLayoutDetailsLevel ALevel, TdxBoxBase* ABox);

private:
  TdxHitTestAccuracies FAccuracy;
  TdxPoint FLogicalPoint;
  TdxPoint FPhysicalPoint;
  TdxReference<TdxFloatingObjectBox> FFloatingObjectBox;
};

class TdxBoxHitTestCustomCalculator;
class TdxBoxHitTestCalculator;

// Tests one box for one hit test and, when the caller wants more detail, has the
// calculator search the box's children.
class TdxBoxHitTestManager : public TdxBoxHitTestCustomManager {
public:
  TdxBoxHitTestManager(TdxBoxHitTestCustomCalculator& ACalculator, TdxBox& ABox)
      : FCalculator(ACalculator), FBox(&ABox) {}

  // Whether the box took the hit; a box that did not has cleared its level.
  virtual bool CalcHitTest(bool AForceStrictHitTest);
  virtual void CalcHitTestAmongNestedBoxes() {}
  virtual void RegisterSuccessfulHitTest(bool AStrictMatch);
  virtual void RegisterFailedHitTest();

protected:
  TdxBoxHitTestCustomCalculator& Calculator() const { return FCalculator; }
  TdxBoxHitTestCalculator& FullCalculator() const;
  TdxBox& Box() const { return *FBox; }
  const TzaDiveDizuHitTestRequest& Request() const;
  TzaDiveDizuHitTestResult& Result() const;
  bool HoldsPoint() const;

private:
  TdxBoxHitTestCustomCalculator& FCalculator;
  TdxReference<TdxBox> FBox;
};

class TdxPageHitTestManager : public TdxBoxHitTestManager {
public:
  using TdxBoxHitTestManager::TdxBoxHitTestManager;
  void CalcHitTestAmongNestedBoxes() override;
};

enum class TPageAreaKind : uint8_t { Autodetect, Main, Header, Footer, TextBox };

// Keeps a point in the header zone away from the main text unless asked otherwise.
class TdxPageAreaHitTestManager : public TdxBoxHitTestManager {
public:
  using TdxBoxHitTestManager::TdxBoxHitTestManager;
  bool CalcHitTest(bool AForceStrictHitTest) override;
  void CalcHitTestAmongNestedBoxes() override;
  TPageAreaKind PageAreaKind() const { return FPageAreaKind; }
  void SetPageAreaKind(TPageAreaKind AValue) { FPageAreaKind = AValue; }

private:
  bool ShouldCheckArea(bool AForceStrictHitTest) const;
  // The internal error for a story that is neither main, header, footer nor text box.
  TPageAreaKind GetActualPageAreaKind() const;
  bool IsRejected(TPageAreaKind AKind) const;

  TPageAreaKind FPageAreaKind = TPageAreaKind::Autodetect;
};

// Rows of a column, or of the table cell under the point.
class TdxColumnHitTestManager : public TdxBoxHitTestManager {
public:
  using TdxBoxHitTestManager::TdxBoxHitTestManager;
  void CalcHitTestAmongNestedBoxes() override;
  // The row and cell of ATableViewInfo under the point, its nested tables first.
  bool CalcHitTestAmongNestedBoxesCore(TdxTableViewInfo& ATableViewInfo, bool AMarkExact, bool AStrictCell,
                                       bool AStrictRow);

private:
  TdxColumn& Column() const { return static_cast<TdxColumn&>(Box()); }
  TdxTableViewInfo* FindActiveTable() const;
  void CalcHitTestRow(TdxRow& ARow);
};

class TdxRowHitTestManager : public TdxBoxHitTestManager {
public:
  using TdxBoxHitTestManager::TdxBoxHitTestManager;
  void CalcHitTestAmongNestedBoxes() override;
};

class TdxCharacterBoxHitTestManager : public TdxBoxHitTestManager {
public:
  using TdxBoxHitTestManager::TdxBoxHitTestManager;
};

// Hands out the managers and records what the collections of boxes and characters hit.
class TdxBoxHitTestCustomCalculator : public virtual IdxBoxHitTestCustomCalculator {
public:
  TdxBoxHitTestCustomCalculator(const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult);

  virtual void RegisterBoxHitTest(TdxBox* ABox) = 0;
  virtual void RegisterCharacterHitTest(TdxCharacterBox* ACharacter) = 0;
  virtual void ProcessBoxCollection(const TdxBoxCollection& ACollection) = 0;
  virtual void ProcessCharacterBoxCollection(const TdxCharacterBoxCollection& ACollection) = 0;

  const TzaDiveDizuHitTestRequest& HitTestRequest() const { return FHitTestRequest; }
  TzaDiveDizuHitTestResult& HitTestResult() const { return FHitTestResult; }

private:
  TzaDiveDizuHitTestRequest FHitTestRequest;
  TzaDiveDizuHitTestResult& FHitTestResult;
};

class TdxBoxHitTestCalculator : public TdxBoxHitTestCustomCalculator, public IdxBoxHitTestCalculator {
public:
  // Takes a copy of the request and fills AResult in place, starting with the point.
  TdxBoxHitTestCalculator(const TzaDiveDizuHitTestRequest& ARequest, TzaDiveDizuHitTestResult& AResult);

  // Runs ABox's manager; kinds without one are never hit.
  bool CalcHitTest(TdxBox& ABox, bool AForceStrictHitTest = false);
  // The characters of a detail row: a point at or right of a character's middle takes
  // the character after it, as a nearest hit.
  void FastHitTestCharacter(const TdxCharacterBoxCollection& ACollection, bool AStrictHitTest);
  // The row under the point, registering nothing; -1 for none.
  int32_t FastHitTestRowIndex(const TdxRowCollection& ARows) const;

  virtual void ProcessPageCollection(const TdxPageCollection&) {}
  virtual void ProcessPageAreaCollection(const TdxPageAreaCollection& ACollection);
  virtual void ProcessColumnCollection(const TdxColumnCollection& ACollection);
  virtual void ProcessRowCollection(const TdxRowCollection& ACollection);
  void ProcessBoxCollection(const TdxBoxCollection& ACollection) override;
  void ProcessCharacterBoxCollection(const TdxCharacterBoxCollection& ACollection) override;
  void RegisterBoxHitTest(TdxBox* ABox) override;
  void RegisterCharacterHitTest(TdxCharacterBox* ACharacter) override;

  // The item of ACollection under the point along x or y, tested and registered; -1 for none.
  template <class TCollection>
  int32_t FastHitTestAssumingArrangedHorizontally(const TCollection& ACollection, bool AStrictHitTest);
  template <class TCollection>
  int32_t FastHitTestAssumingArrangedVertically(const TCollection& ACollection, bool AStrictHitTest);

  TdxHitTestManagerPtr CreateCharacterBoxHitTestManager(TdxCharacterBox& ABox) override;
  TdxHitTestManagerPtr CreateHyphenBoxHitTestManager(TdxHyphenBox& ABox) override { return CreateBoxManager(ABox); }
  TdxHitTestManagerPtr CreateRowHitTestManager(TdxSimpleRow& ARow) override;
  TdxHitTestManagerPtr CreateTextBoxHitTestManager(TdxTextBox& ABox) override { return CreateBoxManager(ABox); }
  TdxHitTestManagerPtr CreateInlinePictureBoxHitTestManager(TdxInlinePictureBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreateSeparatorMarkBoxHitTestManager(TdxSeparatorBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreateSpaceBoxHitTestManager(TdxBox& ABox) override { return CreateBoxManager(ABox); }
  TdxHitTestManagerPtr CreateLineBreakBoxHitTestManager(TdxLineBreakBox& ABox) override { return CreateBoxManager(ABox); }
  TdxHitTestManagerPtr CreateParagraphMarkBoxHitTestManager(TdxParagraphMarkBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreatePageHitTestManager(TdxPage& APage) override;
  TdxHitTestManagerPtr CreatePageAreaHitTestManager(TdxPageArea& AArea) override;
  TdxHitTestManagerPtr CreateColumnHitTestManager(TdxColumn& AColumn) override;
  TdxHitTestManagerPtr CreateNumberingListBoxHitTestManager(TdxNumberingListBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreatePageBreakBoxHitTestManager(TdxPageBreakBox& ABox) override { return CreateBoxManager(ABox); }
  TdxHitTestManagerPtr CreateColumnBreakBoxHitTestManager(TdxColumnBreakBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreateSectionMarkBoxHitTestManager(TdxSectionMarkBox& ABox) override {
    return CreateBoxManager(ABox);
  }
  TdxHitTestManagerPtr CreateTabSpaceBoxHitTestManager(TdxTabSpaceBox& ABox) override { return CreateBoxManager(ABox); }

private:
  TdxHitTestManagerPtr CreateBoxManager(TdxBox& ABox);
  template <class TCollection, class TComparable>
  int32_t FastHitTestCore(const TCollection& ACollection, const TComparable& AComparable, bool AStrictHitTest);
  // What a collection records for its item, or for none.
  void RegisterCollectionItem(TdxPage* APage);
  void RegisterCollectionItem(TdxPageArea* AArea);
  void RegisterCollectionItem(TdxColumn* AColumn);
  void RegisterCollectionItem(TdxRow* ARow);
  void RegisterCollectionItem(TdxBox* ABox) { RegisterBoxHitTest(ABox); }
  void RegisterCollectionItem(TdxCharacterBox* ACharacter) { RegisterCharacterHitTest(ACharacter); }
  void RegisterLevelItem(TdxDocumentLayoutDetailsLevel ALevel, TdxBoxBase* ABox);
};

// The index of the item that holds the comparable's value; when none does: -1 when
// strict, else the first item after the value, or the last one (the first one when the
// collection runs the other way) past the end.
template <class TCollection, class TComparable>
int32_t FastHitTestIndexCore(const TCollection& ACollection, const TComparable& AComparable, bool AStrictHitTest) {
  const int32_t count = ACollection.GetCount();
  if (count == 0) return -1;
  bool found = false;
  const int32_t index = BinarySearchBoxes(ACollection, AComparable, &found);
  if (found) return index;
  if (AStrictHitTest) return -1;
  if (index < count) return index;
  return AComparable.CompareTo(*ACollection.GetItem(0)) > 0 ? 0 : count - 1;
}

// The item's own manager runs first: an item whose manager turns the hit down (a
// point in the header zone of a main area) stays unregistered.
template <class TCollection, class TComparable>
int32_t TdxBoxHitTestCalculator::FastHitTestCore(const TCollection& ACollection, const TComparable& AComparable,
                                                 bool AStrictHitTest) {
  using TItem = std::remove_pointer_t<decltype(ACollection.GetItem(0))>;
  const int32_t index = FastHitTestIndexCore(ACollection, AComparable, AStrictHitTest);
  if (index < 0) {
    RegisterCollectionItem(static_cast<TItem*>(nullptr));
    return -1;
  }
  TItem* item = ACollection.GetItem(index);
  if (CalcHitTest(*item)) RegisterCollectionItem(item);
  return index;
}

template <class TCollection>
int32_t TdxBoxHitTestCalculator::FastHitTestAssumingArrangedHorizontally(const TCollection& ACollection,
                                                                         bool AStrictHitTest) {
  return FastHitTestCore(ACollection, TdxBoxAndPointXComparable(HitTestRequest().LogicalPoint.X), AStrictHitTest);
}

template <class TCollection>
int32_t TdxBoxHitTestCalculator::FastHitTestAssumingArrangedVertically(const TCollection& ACollection,
                                                                       bool AStrictHitTest) {
  return FastHitTestCore(ACollection, TdxBoxAndPointYComparable(HitTestRequest().LogicalPoint.Y), AStrictHitTest);
}
