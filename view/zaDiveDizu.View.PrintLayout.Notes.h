#pragma once

// The notes of printed pages. Each note's story is laid out as a header is, in a formatting
// context of its own (FormatStoryArea), at the width of the column of its reference.
// A footnote is laid out when the row of its reference is measured: the row fits its column
// only with the notes of the page below it, so a row whose notes do not fit moves on with
// them. The footnotes stand at the foot of their column (right under its text when the
// section puts them below the text), below a short separator line. Endnotes follow the
// document's text on its last page, then run on over pages of their own, cut between rows.

#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"

#include <cstdint>
#include <vector>

class TdxPageController;
class TdxFootNoteRunBase;

class TdxPageNotesFormatter {
public:
  explicit TdxPageNotesFormatter(TdxPageController& APageController) : FPageController(&APageController) {}

  // The height the footnotes of AColumn on the last page take with those of ARow and of
  // the run ANewBoxRunIndex about to join it (-1 for none); 0 without any.
  int32_t GetFootNotesHeight(TdxColumn& AColumn, const TdxRow& ARow, int32_t ANewBoxRunIndex);
  // ARow stands in AColumn of the last page: its footnotes join the page's.
  void AddFootNotes(TdxColumn& AColumn, const TdxRow& ARow);
  // Puts the page's footnotes in their places under their columns' text.
  void ArrangeFootNotes(TdxPage& APage) const;
  // After the last page's text, and on pages made for them.
  void AddEndNotes();
  // The notes laid out for a page that is being formatted again are laid out again.
  void ClearCache() { FCache.clear(); }

private:
  struct TLaidOutNote {
    TdxFootNoteBase* Note = nullptr;
    int32_t Left = 0;
    int32_t Right = 0;
    TdxReference<TdxFootNotePageArea> Area;
  };

  // The footnote references among ARow's boxes, with their runs' indices.
  std::vector<std::pair<TdxFootNote*, int32_t>> GetFootNoteReferences(const TdxRow& ARow) const;
  // The note the run at ARunIndex of the main story refers to; none for another run.
  TdxFootNote* FootNoteOf(int32_t ARunIndex) const;
  // The area of ANote at AColumn's width, laid out once per page.
  TdxFootNotePageArea& GetFootNoteArea(TdxFootNote& ANote, int32_t AReferenceRunIndex, const TdxRect& AColumnBounds);
  TdxReference<TdxFootNotePageArea> FormatNote(TdxFootNoteBase& ANote, int32_t AReferenceRunIndex, int32_t ALeft,
                                               int32_t ARight) const;
  // Drops APage's footnotes of AColumn whose references lie after its last row: rows taken
  // back from the column take their notes along.
  void RemoveFootNotesAfterLastRow(TdxPage& APage, const TdxColumn& AColumn) const;
  // The space above the first note of a column, which the separator line stands in.
  int32_t SeparatorHeight() const;
  TdxRect SeparatorBounds(int32_t ALeft, int32_t ARight, int32_t ATop) const;
  // Places AArea at ATop of the endnotes, on pages made as needed; answers the bottom.
  int32_t PlaceEndNote(TdxReference<TdxFootNotePageArea> AArea, TdxPage*& APage, TdxRect& AColumn, int32_t ATop);
  TdxPageArea& AddEndNoteArea(TdxPage& APage, TdxFootNotePageArea& AArea, int32_t ATop) const;
  bool IsFootNotesPositionBelowText() const;

  TdxPageController* FPageController;
  std::vector<TLaidOutNote> FCache;
};
