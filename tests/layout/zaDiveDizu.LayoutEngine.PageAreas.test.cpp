/*
 * Builds header, footer and footnote areas directly, without formatting, and checks that each
 * hands back its content and that content's story.
 */
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"

#include <gtest/gtest.h>

namespace {

using H = TzaDiveDizuHeaderFooterType;

TEST(PageAreas, EachAreaShowsItsContentsStory) {
  TdxDocumentModel model;
  TdxSection* section = model.GetSections()->GetItem(0);
  TdxSectionHeader& header = *model.GetHeaders().Add(model, H::Odd);
  TdxSectionFooter& footer = *model.GetFooters().Add(model, H::First);
  auto* note = static_cast<TdxFootNote*>(model.GetFootNotes().Add(model));

  TdxHeaderPageArea headerArea(header, section);
  EXPECT_EQ(headerArea.GetHeader(), &header);
  EXPECT_EQ(headerArea.GetPieceTable(), header.PieceTable());
  EXPECT_EQ(headerArea.Section(), section);
  // The content bounds are kept apart from the story and are returned as set.
  headerArea.SetContentBounds({1, 2, 3, 4});
  EXPECT_EQ(headerArea.ContentBounds(), (TdxRect{1, 2, 3, 4}));

  const TdxFooterPageArea footerArea(footer, section);
  EXPECT_EQ(footerArea.GetFooter(), &footer);
  EXPECT_EQ(footerArea.GetPieceTable(), footer.PieceTable());

  const TdxFootNotePageArea noteArea(*note, 7, section);
  EXPECT_EQ(noteArea.GetNote(), note);
  // The index is stored as given; no run has to exist at 7.
  EXPECT_EQ(noteArea.ReferenceRunIndex(), 7);
  EXPECT_EQ(noteArea.GetPieceTable(), note->PieceTable());
  // Nothing has been laid out into the area yet, so it counts as empty.
  EXPECT_TRUE(noteArea.GetIsEmpty());
}

}  // namespace
