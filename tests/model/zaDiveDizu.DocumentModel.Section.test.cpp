#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "support/TestSupport.h"

#include "model/TestFullDocumentModel.h"

#include <gtest/gtest.h>

using namespace velmo::test;
using H = TzaDiveDizuHeaderFooterType;

namespace {

// Sections [0..0] and [1..2] over "a", "b" and "c".
TdxSection& SecondSection(TdxDocumentModel& AModel) {
  AModel.GetPieceTable()->InsertPlainText(0, u"a\rb\rc");
  AModel.GetSections()->First()->SetLastParagraphIndex(0);
  TdxCustomSection& section = *AModel.GetSections()->Add(AModel.CreateSection());
  section.SetFirstParagraphIndex(1);
  section.SetLastParagraphIndex(2);
  return static_cast<TdxSection&>(section);
}

}  // namespace

TEST(Section, APropertyChangeConcernsTheRunsOfTheSectionsParagraphs) {
  TdxDocumentModel model;
  TdxSection& section = SecondSection(model);
  int32_t start = -1, end = -1;
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const TdxDocumentModelDeferredChanges& changes =
        *static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges();
    start = changes.ChangeStart().RunIndex();
    end = changes.ChangeEnd().RunIndex();
  });
  InModelUpdate(model, [&] { section.Margins().SetLeft(720); });
  EXPECT_EQ(start, 2);  // "b"
  EXPECT_EQ(end, 6);    // after the final mark
  EXPECT_EQ(section.Margins().GetLeft(), 720);
  model.Undo();
  EXPECT_NE(section.Margins().GetLeft(), 720);
}

TEST(Section, ACopyTakesTheValuesTheHeadersAndFootersAndTheRange) {
  TdxDocumentModel model;
  TdxSection& source = SecondSection(model);
  InModelUpdate(model, [&] { source.Margins().SetLeft(720); });
  source.Headers().SetObjectIndex(H::Even, 0);
  source.Footers().SetObjectIndex(H::First, 1);
  TdxSection& copy = *model.GetSections()->First();
  copy.CopyFrom(source);
  EXPECT_EQ(copy.Margins().GetLeft(), 720);
  EXPECT_EQ(copy.Headers().GetObjectIndex(H::Even), 0);
  EXPECT_EQ(copy.Headers().GetObjectIndex(H::Odd), -1);
  EXPECT_EQ(copy.Footers().GetObjectIndex(H::First), 1);
  EXPECT_EQ(copy.FirstParagraphIndex(), 1);
  EXPECT_EQ(copy.LastParagraphIndex(), 2);
}

TEST(Section, TheEndnoteSettingsStartAtTheDefaultEndnoteItem) {
  TdxDocumentModel model;
  const TdxSection& section = *model.GetSections()->First();
  EXPECT_EQ(section.FootNote().GetIndex(), TdxFootNoteInfoCache::DefaultFootNoteItemIndex());
  EXPECT_EQ(section.EndNote().GetIndex(), TdxFootNoteInfoCache::DefaultEndNoteItemIndex());
}

TEST(Section, HeadersAndFootersWithTextCountWhateverTheirKind) {
  TdxDocumentModel model;
  TdxSection& section = *model.GetSections()->First();
  TdxSectionFooter& footer = *model.GetFooters().Add(model, H::Even);
  section.Footers().SetObjectIndex(H::Even, 0);
  EXPECT_FALSE(section.HasNonEmptyHeadersOrFooters());
  EXPECT_EQ(section.GetHeadersFooters(), (std::vector<TdxContentTypeBase*>{&footer}));
  static_cast<TdxPieceTable&>(*footer.PieceTable()).InsertText(0, u"1");
  EXPECT_TRUE(section.HasNonEmptyHeadersOrFooters());
  EXPECT_TRUE(footer.GetIsFooter());
  EXPECT_FALSE(footer.GetIsMain());
  EXPECT_EQ(footer.Type(), H::Even);
}

TEST(Section, TheStoryListsRaiseForAnIndexOutsideAndClearToNothing) {
  TdxDocumentModel model;
  model.GetHeaders().Add(model, H::First);
  EXPECT_EQ(MessageOf([&] { model.GetHeaders().GetItem(1); }), u"'1' is not a valid value for 'Index'");
  EXPECT_EQ(model.GetHeaders().GetItem(0)->PieceTable()->GetParagraphCount(), 1);
  model.GetHeaders().Clear();
  EXPECT_EQ(model.GetHeaders().GetCount(), 0);
}
