#pragma once

// The page areas that show a section's header or footer, or a note.

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <cstdint>

class TdxHeaderFooterPageAreaBase : public TdxPageArea {
public:
  TdxHeaderFooterPageAreaBase(TdxSectionHeaderFooterBase& AContent, TdxSection* ASection)
      : TdxPageArea(AContent.PieceTable(), ASection) {}
  const TdxRect& ContentBounds() const { return FContentBounds; }
  void SetContentBounds(const TdxRect& AValue) { FContentBounds = AValue; }

private:
  TdxRect FContentBounds;
};

// An area of one kind of content: the content is the story it shows.
template <class TContent>
class TdxHeaderFooterPageArea : public TdxHeaderFooterPageAreaBase {
public:
  TdxHeaderFooterPageArea(TContent& AContent, TdxSection* ASection)
      : TdxHeaderFooterPageAreaBase(AContent, ASection), FContent(&AContent) {}

protected:
  TContent* Content() const { return FContent; }

private:
  TContent* FContent;
};

class TdxHeaderPageArea : public TdxHeaderFooterPageArea<TdxSectionHeader> {
public:
  using TdxHeaderFooterPageArea::TdxHeaderFooterPageArea;
  TdxSectionHeader* GetHeader() const { return Content(); }
};

class TdxFooterPageArea : public TdxHeaderFooterPageArea<TdxSectionFooter> {
public:
  using TdxHeaderFooterPageArea::TdxHeaderFooterPageArea;
  TdxSectionFooter* GetFooter() const { return Content(); }
};

// A note's area: a footnote's at the foot of its column, an endnote's after the text (an
// endnote that runs on over pages has an area on each). AReferenceRunIndex is the run of
// its reference in the main text; the first note below the text carries the separator line.
class TdxFootNotePageArea : public TdxPageArea {
public:
  TdxFootNotePageArea(TdxFootNoteBase& ANote, int32_t AReferenceRunIndex, TdxSection* ASection)
      : TdxPageArea(ANote.PieceTable(), ASection), FNote(&ANote), FReferenceRunIndex(AReferenceRunIndex) {}
  void MoveVertically(int32_t ADeltaY) override {
    TdxPageArea::MoveVertically(ADeltaY);
    FSeparatorBounds.Top += ADeltaY;
    FSeparatorBounds.Bottom += ADeltaY;
  }
  TdxFootNoteBase* GetNote() const { return FNote; }
  int32_t ReferenceRunIndex() const { return FReferenceRunIndex; }
  // Empty when the area has no separator above it.
  const TdxRect& SeparatorBounds() const { return FSeparatorBounds; }
  void SetSeparatorBounds(const TdxRect& AValue) { FSeparatorBounds = AValue; }

private:
  TdxFootNoteBase* FNote;
  int32_t FReferenceRunIndex;
  TdxRect FSeparatorBounds;
};
