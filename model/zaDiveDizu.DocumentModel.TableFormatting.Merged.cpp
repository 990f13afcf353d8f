// The combined records of table, row and cell properties and the steps that merge
// them.

#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

namespace {

using S = TdxTableBorderSide;

// The side is a template argument rather than a parameter, so that each instance is a plain
// function of target and source whose address fits into a constexpr step list. The table and the
// cell records share it, as both offer Borders() with access by side.
template <class TInfo, S ASide>
void CopyBorder(TInfo& ATarget, const TInfo& ASource) {
  // Copies the whole border record of one side. Whether the side is to be taken at all is decided
  // by the mask paired with this function in the lists below, not here.
  ATarget.Borders().Border(ASide) = ASource.Borders().Border(ASide);
}

// TdxCombinedTablePropertiesInfo

using TI = TdxCombinedTablePropertiesInfo;
using TO = TdxTablePropertiesOptions;

// Pairs each use mask with the copy of just the value that mask stands for. The mask and the
// lambda or side in one entry have to name the same property, since nothing checks that they agree
// and a mismatch would copy the wrong value silently. The entries write separate values, so none
// relies on an earlier one having run.
constexpr TdxMergeStep<TI> TableSteps[] = {
    {TO::MaskUseBottomBorder, &CopyBorder<TI, S::Bottom>},
    {TO::MaskUseTopBorder, &CopyBorder<TI, S::Top>},
    {TO::MaskUseLeftBorder, &CopyBorder<TI, S::Left>},
    {TO::MaskUseRightBorder, &CopyBorder<TI, S::Right>},
    {TO::MaskUseInsideHorizontalBorder, &CopyBorder<TI, S::InsideHorizontal>},
    {TO::MaskUseInsideVerticalBorder, &CopyBorder<TI, S::InsideVertical>},
    {TO::MaskUseLeftMargin, [](TI& T, const TI& F) { T.CellMargins().Left() = F.CellMargins().Left(); }},
    {TO::MaskUseRightMargin, [](TI& T, const TI& F) { T.CellMargins().Right() = F.CellMargins().Right(); }},
    {TO::MaskUseTopMargin, [](TI& T, const TI& F) { T.CellMargins().Top() = F.CellMargins().Top(); }},
    {TO::MaskUseBottomMargin, [](TI& T, const TI& F) { T.CellMargins().Bottom() = F.CellMargins().Bottom(); }},
    {TO::MaskUseCellSpacing, [](TI& T, const TI& F) { T.CellSpacing() = F.CellSpacing(); }},
    {TO::MaskUseFloatingPosition, [](TI& T, const TI& F) { T.FloatingPosition() = F.FloatingPosition(); }},
    {TO::MaskUseTableOverlap,
     [](TI& T, const TI& F) { T.GeneralSettings().SetIsTableOverlap(F.GeneralSettings().GetIsTableOverlap()); }},
    {TO::MaskUseTableLayout,
     [](TI& T, const TI& F) { T.GeneralSettings().SetTableLayout(F.GeneralSettings().GetTableLayout()); }},
    {TO::MaskUseTableLook,
     [](TI& T, const TI& F) { T.GeneralSettings().SetTableLook(F.GeneralSettings().GetTableLook()); }},
    {TO::MaskUseTableStyleColBandSize,
     [](TI& T, const TI& F) {
       // The settings in the general record are copied one by one because several masks share that
       // record. Assigning the whole record would also overwrite settings the target has of its
       // own, such as its table look, when only the band size is to be taken.
       T.GeneralSettings().SetTableStyleColumnBandSize(F.GeneralSettings().GetTableStyleColumnBandSize());
     }},
    {TO::MaskUseTableStyleRowBandSize,
     [](TI& T, const TI& F) {
       // The row and column band sizes have separate masks, so a table can take its row band size
       // from one source and its column band size from another.
       T.GeneralSettings().SetTableStyleRowBandSize(F.GeneralSettings().GetTableStyleRowBandSize());
     }},
    {TO::MaskUseTableIndent, [](TI& T, const TI& F) { T.Indent() = F.Indent(); }},
    {TO::MaskUsePreferredWidth, [](TI& T, const TI& F) { T.PreferredWidth() = F.PreferredWidth(); }},
};

// TdxCombinedTableRowPropertiesInfo

using RI = TdxCombinedTableRowPropertiesInfo;
using RO = TdxTableRowPropertiesOptions;

// Same scheme as for tables, without borders and margins, for which a row has no records. The
// widths before and after are separate from the grid before and after: each has its own mask, so a
// row can take the width from one source and the column count from another.
constexpr TdxMergeStep<RI> RowSteps[] = {
    {RO::MaskUseCellSpacing, [](RI& T, const RI& F) { T.CellSpacing() = F.CellSpacing(); }},
    {RO::MaskUseHeight, [](RI& T, const RI& F) { T.Height() = F.Height(); }},
    {RO::MaskUseWidthBefore, [](RI& T, const RI& F) { T.WidthBefore() = F.WidthBefore(); }},
    {RO::MaskUseWidthAfter, [](RI& T, const RI& F) { T.WidthAfter() = F.WidthAfter(); }},
    {RO::MaskUseCantSplit,
     [](RI& T, const RI& F) { T.GeneralSettings().SetCantSplit(F.GeneralSettings().GetCantSplit()); }},
    {RO::MaskUseGridAfter,
     [](RI& T, const RI& F) { T.GeneralSettings().SetGridAfter(F.GeneralSettings().GetGridAfter()); }},
    {RO::MaskUseGridBefore,
     [](RI& T, const RI& F) { T.GeneralSettings().SetGridBefore(F.GeneralSettings().GetGridBefore()); }},
    {RO::MaskUseHeader, [](RI& T, const RI& F) { T.GeneralSettings().SetHeader(F.GeneralSettings().GetHeader()); }},
    {RO::MaskUseHideCellMark,
     [](RI& T, const RI& F) { T.GeneralSettings().SetHideCellMark(F.GeneralSettings().GetHideCellMark()); }},
    {RO::MaskUseTableRowAlignment,
     [](RI& T, const RI& F) {
       // Set alone within the shared general record, so that the row's height rule, spacing and
       // other settings stay as they were.
       T.GeneralSettings().SetTableRowAlignment(F.GeneralSettings().GetTableRowAlignment());
     }},
};

// TdxCombinedCellPropertiesInfo

using CI = TdxCombinedCellPropertiesInfo;
using CO = TdxTableCellPropertiesOptions;

// Same scheme again, with the two diagonal sides added to the six that tables have. The sides are
// picked by name, so the order here is free and need not follow the enum, unlike the mask lists
// that build the border groups.
constexpr TdxMergeStep<CI> CellSteps[] = {
    {CO::MaskUseBottomBorder, &CopyBorder<CI, S::Bottom>},
    {CO::MaskUseTopBorder, &CopyBorder<CI, S::Top>},
    {CO::MaskUseLeftBorder, &CopyBorder<CI, S::Left>},
    {CO::MaskUseRightBorder, &CopyBorder<CI, S::Right>},
    {CO::MaskUseInsideHorizontalBorder, &CopyBorder<CI, S::InsideHorizontal>},
    {CO::MaskUseInsideVerticalBorder, &CopyBorder<CI, S::InsideVertical>},
    {CO::MaskUseTopLeftDiagonalBorder, &CopyBorder<CI, S::TopLeftDiagonal>},
    {CO::MaskUseTopRightDiagonalBorder, &CopyBorder<CI, S::TopRightDiagonal>},
    {CO::MaskUseTopMargin, [](CI& T, const CI& F) { T.CellMargins().Top() = F.CellMargins().Top(); }},
    {CO::MaskUseLeftMargin, [](CI& T, const CI& F) { T.CellMargins().Left() = F.CellMargins().Left(); }},
    {CO::MaskUseRightMargin, [](CI& T, const CI& F) { T.CellMargins().Right() = F.CellMargins().Right(); }},
    {CO::MaskUseBottomMargin, [](CI& T, const CI& F) { T.CellMargins().Bottom() = F.CellMargins().Bottom(); }},
    {CO::MaskUseBackgroundColor,
     [](CI& T, const CI& F) { T.GeneralSettings().SetBackgroundColor(F.GeneralSettings().GetBackgroundColor()); }},
    {CO::MaskUseCellConditionalFormatting,
     [](CI& T, const CI& F) {
       // One value with one mask: the conditional formatting is taken over as a whole and is not
       // combined with what the target had.
       T.GeneralSettings().SetCellConditionalFormatting(F.GeneralSettings().GetCellConditionalFormatting());
     }},
    {CO::MaskUseFitText,
     [](CI& T, const CI& F) { T.GeneralSettings().SetFitText(F.GeneralSettings().GetFitText()); }},
    {CO::MaskUseHideCellMark,
     [](CI& T, const CI& F) { T.GeneralSettings().SetHideCellMark(F.GeneralSettings().GetHideCellMark()); }},
    {CO::MaskUseNoWrap, [](CI& T, const CI& F) { T.GeneralSettings().SetNoWrap(F.GeneralSettings().GetNoWrap()); }},
    {CO::MaskUseTextDirection,
     [](CI& T, const CI& F) { T.GeneralSettings().SetTextDirection(F.GeneralSettings().GetTextDirection()); }},
    {CO::MaskUseVerticalAlignment,
     [](CI& T, const CI& F) {
       // As with the other general settings, only this one field changes. A target that already
       // has its own background colour keeps it when it takes the alignment from the source.
       T.GeneralSettings().SetVerticalAlignment(F.GeneralSettings().GetVerticalAlignment());
     }},
    {CO::MaskUsePreferredWidth, [](CI& T, const CI& F) { T.PreferredWidth() = F.PreferredWidth(); }},
};

}  // namespace

// Gathers the current records of all the parts into one combined record that can be merged apart
// from the live properties. The use mask is not read here, so unset values come along too, and the
// record alone can't tell which of them count. That has to come from the options kept beside it.
TdxCombinedTablePropertiesInfo::TdxCombinedTablePropertiesInfo(const TdxTableProperties& AProperties)
    : FIndent(AProperties.TableIndent().GetInfo()),
      FFloatingPosition(AProperties.FloatingPosition().GetInfo()),
      FPreferredWidth(AProperties.PreferredWidth().GetInfo()),
      FBorders(AProperties.Borders()),
      FCellMargins(&AProperties.CellMargins()),
      FCellSpacing(AProperties.CellSpacing().GetInfo()),
      FGeneralSettings(AProperties.GeneralSettings().GetInfo()) {}

// The list has static storage, so the span stays valid for as long as the program runs. Its length
// comes from the array, so a new entry needs no change here.
std::span<const TdxMergeStep<TI>> TdxCombinedTablePropertiesInfo::MergeSteps() { return TableSteps; }

// The row counterpart of the table constructor, with the same rule: values only, no use mask.
TdxCombinedTableRowPropertiesInfo::TdxCombinedTableRowPropertiesInfo(const TdxTableRowProperties& AProperties)
    : FWidthAfter(AProperties.WidthAfter().GetInfo()),
      FWidthBefore(AProperties.WidthBefore().GetInfo()),
      FCellSpacing(AProperties.CellSpacing().GetInfo()),
      FGeneralSettings(AProperties.GeneralSettings().GetInfo()),
      FHeight(AProperties.Height().GetInfo()) {}

// Hands out the row list under the same method name as the table and cell records, so that code
// written against any of the three can fetch its steps alike.
std::span<const TdxMergeStep<RI>> TdxCombinedTableRowPropertiesInfo::MergeSteps() { return RowSteps; }

// Takes the cell's values without its use mask. TdxTableCellProperties::CopyFrom makes the way
// back: it writes a record like this one into live properties and sets the mask from the merged
// options.
TdxCombinedCellPropertiesInfo::TdxCombinedCellPropertiesInfo(const TdxTableCellProperties& AProperties)
    : FPreferredWidth(AProperties.PreferredWidth().GetInfo()),
      FCellMargins(&AProperties.CellMargins()),
      FBorders(AProperties.Borders()),
      FGeneralSettings(AProperties.GeneralSettings().GetInfo()) {}

// The element type ties the list to the cell record, so a step written for a table or a row can't
// get in here.
std::span<const TdxMergeStep<CI>> TdxCombinedCellPropertiesInfo::MergeSteps() { return CellSteps; }
