/*
 * Checks small value classes that carry a dialog's choices: what a new object holds, which
 * constructor argument ends up in which getter, and what equality, cloning and copying take into
 * account. Values are set through a constructor or setter and read straight back, so no document
 * is needed. Argument order matters most here, because neighbouring arguments often share a type
 * and the compiler accepts them swapped.
 */
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"

#include <gtest/gtest.h>

namespace {

// The font name is compared exactly: another letter case or a trailing space makes the symbols
// unequal, and so does a neighbouring character with the same font.
TEST(DialogParameters, SymbolsAreEqualOnlyWithTheSameCharacterAndFontName) {
  const TdxSymbolProperties blank;
  EXPECT_EQ(blank.UnicodeChar, u' ');
  EXPECT_EQ(blank.FontName, u"");
  struct TCase {
    TdxSymbolProperties Other;
    bool Equal;
  } cases[] = {
      {{u'\u00A7', u"Symbol"}, true}, {{u'\u00A7', u"symbol"}, false}, {{u'\u00A8', u"Symbol"}, false},
      {{u'\u00A7', u"Symbol "}, false},
  };
  const TdxSymbolProperties symbol(u'\u00A7', u"Symbol");
  for (const TCase& c : cases) EXPECT_EQ(symbol == c.Other, c.Equal);
  TdxSymbolProperties renamed = symbol;
  renamed.SetFontName(u"Wingdings");
  EXPECT_EQ(renamed.FontName, u"Wingdings");
}

// Splitting takes columns first, so (3, 2) means 3 columns and 2 rows, while creating a table
// takes rows first, so (5, 2) means 5 rows and 2 columns. Unequal numbers are used so that a swap
// shows.
TEST(DialogParameters, SplitCellsTakeColumnsBeforeRows) {
  TdxSplitTableCellsParameters split(3, 2, true, 4);
  EXPECT_EQ(split.ColumnsCount(), 3);
  EXPECT_EQ(split.RowsCount(), 2);
  EXPECT_TRUE(split.MergeCellsBeforeSplit());
  EXPECT_EQ(split.RowCountAfterMerge(), 4);
  // This flag is not a constructor argument; it starts false and is changed through its setter.
  EXPECT_FALSE(split.IsSelectedCellsSquare());
  split.SetIsSelectedCellsSquare(true);
  EXPECT_TRUE(split.IsSelectedCellsSquare());

  const TdxCreateTableParameters table(5, 2);
  EXPECT_EQ(table.RowCount(), 5);
  EXPECT_EQ(table.ColumnCount(), 2);
}

TEST(DialogParameters, AFloatingObjectParameterHoldsOneKindOfRun) {
  // Made-up addresses stand in for the runs, because the test compares the pointers and does not
  // read through them. They differ, so mixing up the two kinds would be noticed.
  auto* picture = reinterpret_cast<TdxInlinePictureRun*>(0x10);
  auto* anchor = reinterpret_cast<TdxFloatingObjectAnchorRun*>(0x20);
  // The pointer's type selects the constructor, and the getter for the other kind must then give
  // null.
  const TdxFloatingInlineObjectParameters inlineObject(picture);
  EXPECT_EQ(inlineObject.InlinePictureRun(), picture);
  EXPECT_EQ(inlineObject.FloatingObjectAnchorRun(), nullptr);
  const TdxFloatingInlineObjectParameters floatingObject(anchor);
  EXPECT_EQ(floatingObject.FloatingObjectAnchorRun(), anchor);
  EXPECT_EQ(floatingObject.InlinePictureRun(), nullptr);
}

TEST(DialogParameters, MergeRecordsKeepRecordsAndDestination) {
  const TdxMergeRecordsParameters merge(TzaDiveDizuMergeRecords::Selected, TdxMergeDestination::File);
  EXPECT_EQ(merge.MergeRecords(), TzaDiveDizuMergeRecords::Selected);
  EXPECT_EQ(merge.MergeDestination(), TdxMergeDestination::File);
  EXPECT_EQ(TdxTableCellsParameters(TdxTableCellOperation::ColumnOperation).CellOperation(),
            TdxTableCellOperation::ColumnOperation);
}

TEST(PageSetupInfo, ANewValueGivesNothingButTheApplyTypes) {
  using A = TdxSectionPropertiesApplyType;
  const TdxPageSetupInfo info;
  EXPECT_EQ(info.ApplyType(), A::WholeDocument);
  EXPECT_EQ(info.AvailableApplyTypes(), TdxSectionPropertiesApplyTypes({A::WholeDocument, A::CurrentSection,
                                                                        A::SelectedSections}));
  // An optional margin converts to true when it holds a value, so a margin of 0 would count as
  // set. The check is that nothing is given, not that the numbers are zero.
  EXPECT_FALSE(info.LeftMargin() || info.RightMargin() || info.TopMargin() || info.BottomMargin());
  EXPECT_FALSE(info.PaperWidth() || info.PaperHeight() || info.PaperKind() || info.Landscape());
  EXPECT_FALSE(info.SectionStartType() || info.DifferentFirstPage() || info.DifferentOddAndEvenPages());
}

TEST(PageSetupInfo, CloneCopiesEveryField) {
  TdxPageSetupInfo info;
  info.SetApplyType(TdxSectionPropertiesApplyType::SelectedSections);
  info.SetAvailableApplyTypes({TdxSectionPropertiesApplyType::ThisPointForward});
  // The four margins all differ, so a clone that mixes up two of them fails below.
  info.SetLeftMargin(1800);
  info.SetRightMargin(1700);
  info.SetTopMargin(1440);
  info.SetBottomMargin(1400);
  info.SetPaperWidth(11906);
  info.SetPaperHeight(16838);
  info.SetPaperKind(static_cast<TzaDiveDizuPaperKind>(9));
  info.SetLandscape(true);
  info.SetSectionStartType(TzaDiveDizuSectionStartType::OddPage);
  // Set to false while the other two flags are true, so that a flag copied from its neighbour is
  // noticed.
  info.SetDifferentFirstPage(false);
  info.SetDifferentOddAndEvenPages(true);
  const std::unique_ptr<TdxPageSetupInfo> clone = info.Clone();
  EXPECT_EQ(clone->ApplyType(), TdxSectionPropertiesApplyType::SelectedSections);
  EXPECT_EQ(clone->AvailableApplyTypes(),
            TdxSectionPropertiesApplyTypes({TdxSectionPropertiesApplyType::ThisPointForward}));
  EXPECT_EQ(clone->LeftMargin(), 1800);
  EXPECT_EQ(clone->RightMargin(), 1700);
  EXPECT_EQ(clone->TopMargin(), 1440);
  EXPECT_EQ(clone->BottomMargin(), 1400);
  EXPECT_EQ(clone->PaperWidth(), 11906);
  EXPECT_EQ(clone->PaperHeight(), 16838);
  EXPECT_EQ(clone->PaperKind(), static_cast<TzaDiveDizuPaperKind>(9));
  EXPECT_EQ(clone->Landscape(), true);
  EXPECT_EQ(clone->SectionStartType(), TzaDiveDizuSectionStartType::OddPage);
  EXPECT_EQ(clone->DifferentFirstPage(), false);
  EXPECT_EQ(clone->DifferentOddAndEvenPages(), true);
  // Copying must carry over the absence of a value as well: the source still has 1800 here, and
  // CopyFrom has to clear it rather than keep the old margin.
  clone->SetLeftMargin(std::nullopt);
  info.CopyFrom(*clone);
  EXPECT_FALSE(info.LeftMargin());
}

}  // namespace
