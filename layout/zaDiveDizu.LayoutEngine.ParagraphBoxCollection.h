#pragma once

// The boxes a paragraph keeps between layouts, so that an unchanged paragraph is
// not cut again.

#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <vector>

// The boxes the character formatter cut from one paragraph, reused while the
// paragraph is unchanged. A paragraph holding a layout-dependent box (a page
// number) is never valid, so it is cut again at every layout.
//
// Text typed or deleted inside the paragraph does not cost a cut of all of it: the
// collection follows each edit of its runs, moving the boxes behind it to their new
// runs and offsets and marking the boxes around it as edited, and the character
// formatter then cuts again only from there until its boxes meet the old ones.
class TdxParagraphBoxCollection : public TdxSimpleParagraphBoxCollection {
public:
  // The paragraph's cache, installed on first use.
  static TdxParagraphBoxCollection& Of(TdxSimpleParagraph& AParagraph);
  explicit TdxParagraphBoxCollection(TdxSimpleParagraph& AParagraph) : FParagraph(&AParagraph) {}

  bool GetIsValid() const override {
    return !FContainsLayoutDependentBox && !IsEdited() && TdxSimpleParagraphBoxCollection::GetIsValid();
  }
  virtual void Add(TdxBox* ABox);
  void Clear() override;
  bool ContainsFloatingObjectAnchorBox() const override { return FContainsFloatingObjectAnchorBox; }
  void InvalidateBoxes() override;
  void InvalidateChangedBoxes() override;
  void OffsetRunIndices(int32_t ADelta) override;

  void RunSplit(int32_t ARun, int32_t ASplitOffset) override;
  void RunInserted(int32_t ARun) override;
  void RunRemoved(int32_t ARun) override;
  void RunJoined(int32_t ARun, int32_t ASplitOffset) override;
  void RunMerged(int32_t ARun, int32_t AOldLength) override;
  void RunUnmerged(int32_t ARun, int32_t ANewLength) override;
  void RunFormattingChanged(const TdxRunBase* ARun) override;

  // Valid but for the boxes around followed edits.
  bool IsEdited() const { return FEditedFirst >= 0 || !FReformattedRuns.empty(); }
  // The first and last box to cut again; the runs whose formatting changed widen them.
  int32_t EditedFirst() const { return FEditedFirst; }
  int32_t EditedLast() const { return FEditedLast; }
  const std::vector<const TdxRunBase*>& ReformattedRuns() const { return FReformattedRuns; }
  // Widens the edited boxes to those of the paragraph's run ARun (counted within it).
  void MarkRunEdited(int32_t ARun);
  // Notes, as the boxes are cut, the paragraph's own formatting, whose change since means
  // its rows before an edit are not what they were, and whether it holds only text runs:
  // the edits of other runs (fields, whose codes show or hide, objects) are not followed.
  void RememberCutParagraph();
  bool ParagraphFormattingChanged() const;
  // Puts ABoxes in place of ACount boxes from AIndex and makes the collection valid.
  void ReplaceEdited(int32_t AIndex, int32_t ACount, std::vector<TdxReference<TdxBox>> ABoxes);

  int32_t GetCount() const { return FBoxCollection.GetCount(); }
  TdxBox* GetItem(int32_t AIndex) const { return FBoxCollection.GetItem(AIndex); }
  const TdxBoxCollection& Boxes() const { return FBoxCollection; }
  // The box with the info's start and end, or none.
  TdxBox* GetBox(const TdxBoxInfo& ABoxInfo) const;
  bool ContainsLayoutDependentBox() const { return FContainsLayoutDependentBox; }
  TdxNumberingListBox* NumberingListBox() const;
  void SetNumberingListBox(TdxNumberingListBox* AValue);

private:
  // Whether edits can be followed: the boxes are valid, the paragraph holds only text
  // runs, and no box is laid out by more than its text (layout-dependent text,
  // floating-object anchors).
  bool CanFollowEdits() const;
  void StopFollowingEdits();
  void NoteKind(TdxBox* ABox);
  // The run of the paragraph as the boxes number it.
  int32_t BoxRun(int32_t ARun) const { return ParagraphStartRunIndex() + ARun; }
  // The first box whose end is at or after APos, and the first whose start is after it.
  int32_t FirstEndingAtOrAfter(const TdxFormatterPosition& APos) const;
  int32_t FirstStartingAfter(const TdxFormatterPosition& APos) const;
  // Marks as edited the boxes holding a character from AFrom to ATo and one box on each side.
  void MarkEdited(const TdxFormatterPosition& AFrom, const TdxFormatterPosition& ATo);
  void MarkBoxEdited(int32_t AIndex);
  bool IsFullWidthCharacterBox(const TdxBox& ABox) const;
  template <class TMap>
  void MapRun(int32_t ARun, int32_t AFrom, const TMap& AMap);
  void ShiftRunsFrom(int32_t ARun, int32_t ADelta);

  // The owner, which outlives its cache.
  TdxSimpleParagraph* FParagraph;
  TdxBoxCollection FBoxCollection;
  int32_t FEditedFirst = -1;
  int32_t FEditedLast = -1;
  std::vector<const TdxRunBase*> FReformattedRuns;
  struct TParagraphFormatting {
    int32_t Merged = -1, Style = -1, List = -1;
    bool operator==(const TParagraphFormatting&) const = default;
  };
  TParagraphFormatting CurrentParagraphFormatting() const;
  TParagraphFormatting FCutParagraphFormatting;
  bool FHoldsOnlyTextRuns = false;
  bool FContainsLayoutDependentBox = false;
  bool FContainsFloatingObjectAnchorBox = false;
  TdxReference<TdxBox> FNumberingListBox;
};
