#pragma once

// The page areas that show a section's header or footer, or a footnote.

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

// A footnote's area; AReferenceRunIndex is the run of its reference in the main text.
class TdxFootNotePageArea : public TdxPageArea {
public:
  TdxFootNotePageArea(TdxFootNote& ANote, int32_t AReferenceRunIndex, TdxSection* ASection)
      : TdxPageArea(ANote.PieceTable(), ASection), FNote(&ANote), FReferenceRunIndex(AReferenceRunIndex) {}
  TdxFootNote* GetNote() const { return FNote; }
  int32_t ReferenceRunIndex() const { return FReferenceRunIndex; }

private:
  TdxFootNote* FNote;
  int32_t FReferenceRunIndex;
};
