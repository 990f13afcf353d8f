/*
 * Changes a section's column count, column geometry, margins and line numbering. The column-count
 * commands act on the section at the selection's end and give it equal-width columns. The geometry
 * commands share one ForceExecute: it finds the section, lets the subclass's GetNewSection edit
 * the snapshot given at construction, then copies that snapshot into the section. A geometry
 * change that would leave a column no wider than the default tab width, or a margin or space below
 * 1, is refused and leaves the snapshot as it was. The predefined line-numbering commands differ
 * in the restart value they pass to one modifier. The class list at the end feeds the command
 * table.
 */
#include "commands/zaDiveDizu.Commands.Section.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Registration.h"
#include "commands/zaDiveDizu.Commands.Strs.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Factory.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <array>
#include <cmath>

// ---- column count ----

void TdxSetSectionColumnCountCommandBase::ModifyDocumentModelCore(IdxCommandUIState*) {
  TdxDocumentModel& model = *GetDocumentModel();
  TdxSection* section = model.GetActiveSectionBySelectionEnd();
  if (!section || section->Columns().GetColumnCount() == GetActualColumnCount()) return;
  section->Columns().SetColumnCount(GetActualColumnCount());
  section->Columns().SetEqualWidthColumns(true);
  TdxPieceTable& mainPieceTable = *model.GetPieceTable();
  const auto& paragraphs = *mainPieceTable.GetParagraphs();
  // The section keeps its extent as paragraph indexes, while the change is reported in runs. The
  // range therefore goes from the first run of its first paragraph to the last run of its last, so
  // the whole section is covered and not just the selection.
  mainPieceTable.ApplyChanges(TdxDocumentModelChangeType::ModifySection,
                              paragraphs.GetItem(section->FirstParagraphIndex())->GetFirstRunIndex(),
                              paragraphs.GetItem(section->LastParagraphIndex())->GetLastRunIndex());
}

void TdxSetSectionColumnCountCommandBase::UpdateUIStateCore(IdxCommandUIState* AState) {
  TdxDocumentModel& model = *GetDocumentModel();
  TdxSection* section = model.GetActiveSectionBySelectionEnd();
  const bool enabled = IsContentEditable() && section && model.CanEditSection(*section);
  AState->SetEnabled(enabled);
  // Checked means equal widths and this exact count: a section with two columns of different
  // widths leaves the two-column command unchecked.
  AState->SetChecked(section && section->Columns().GetEqualWidthColumns() &&
                     section->Columns().GetColumnCount() == GetActualColumnCount());
  AState->SetVisible(true);
  ApplyCommandRestrictionOnEditableControl(AState, model.GetDocumentCapabilities()->Sections(), enabled);
  // The overload that takes the section comes last, so a subclass can still switch the command off
  // after the general rules and restrictions have been applied. It is skipped when there is no
  // section.
  if (section) UpdateUIStateCore(AState, *section);
}

// Only ever disables. Where composite content is allowed, the state worked out by the base class
// stands.
void TdxSetSectionColumnsPlaceholderCommand::UpdateUIStateCore(IdxCommandUIState* AState, TdxSection&) {
  if (!GetActivePieceTable()->CanContainCompositeContent()) AState->SetEnabled(false);
}

// ---- geometry ----

namespace {

// Sums in 64 bits: a snapshot read from a file may hold values near the limits.
bool IsPositive(int64_t AValue) { return AValue > 0; }

// Does no range check of its own: callers must have passed the index through HasColumn first, as
// the cast would turn a negative index into a huge one.
TdxColumnInfo& ColumnOf(TdxSectionProperties& ASectionProperties, int32_t AIndex) {
  return ASectionProperties.FColumnInfoCollection[static_cast<size_t>(AIndex)];
}

}  // namespace

// Keeps the caller's snapshot by pointer, so it must not be null and must outlive the command. The
// default tab width is read once here and serves as the lower limit for column widths.
TdxChangeColumnSizeCommand::TdxChangeColumnSizeCommand(IzaDiveDizuControl* AControl, int32_t AOffset,
                                                       int32_t AColumnIndex, TdxSectionProperties* ASectionProperties)
    : TzaDiveDizuCommand(AControl),
      FColumnIndex(AColumnIndex),
      FOffset(AOffset),
      FSectionProperties(ASectionProperties),
      FDefaultTabWidth(GetDocumentModel()->DocumentProperties().GetDefaultTabWidth()) {}

TdxString TdxChangeColumnSizeCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandChangeColumnSizeMenuCaption);
}

TdxString TdxChangeColumnSizeCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandChangeColumnSizeDescription);
}

// Applies the drag whatever the UI state says. GetNewSection edits the snapshot in place, so
// running the same command object twice would apply the offset twice. When the subclass refuses
// the change, the unchanged snapshot is still copied to the section.
void TdxChangeColumnSizeCommand::ForceExecute(IdxCommandUIState*) {
  TdxDocumentModel& model = *GetDocumentModel();
  const int32_t paragraphIndex = model.GetSelection()->GetInterval().End().ParagraphIndex();
  const int32_t sectionIndex = model.GetPieceTable()->LookupSectionIndexByParagraphIndex(paragraphIndex);
  // Tests the index against the column count, which is a separate field from the stored column
  // list. Subclasses that read the list must check it again with HasColumn, since the list may be
  // shorter than the count.
  if (FColumnIndex < 0 || FColumnIndex >= FSectionProperties->FColumnCount || sectionIndex < 0) return;
  IzaDiveDizuControl& control = *DiveDizuControl();
  control.BeginUpdate();
  // Declared right after BeginUpdate so that EndUpdate runs on every way out, including an
  // exception from GetNewSection or the copy; otherwise the control would stay locked in its
  // update.
  TdxFinally endUpdate([&] { control.EndUpdate(); });
  const TdxSectionProperties& snapshot = *GetNewSection(FSectionProperties);
  InUpdate(model, [&] { snapshot.CopyToSection(*model.GetSections()->GetItem(sectionIndex)); });
}

bool TdxChangeColumnSizeCommand::HasColumn(const TdxSectionProperties& ASectionProperties, int32_t AIndex) {
  return AIndex >= 0 && AIndex < static_cast<int32_t>(ASectionProperties.FColumnInfoCollection.size());
}

// Takes both margins and one space per column off the page width, divides by the count and drops
// the fraction. With a page of 12000, margins of 1000 each, a space of 500 and 2 columns: (12000 -
// 2000 - 1000) / 2 = 4500. ACount must not be zero; the callers return early for counts below 1.
int64_t TdxChangeColumnSizeCommand::EqualColumnWidth(int64_t APageWidth, int64_t ALeftMargin, int64_t ARightMargin,
                                                     int64_t ASpace, int32_t ACount) {
  return static_cast<int64_t>(
      std::trunc(static_cast<double>(APageWidth - ALeftMargin - ARightMargin - ASpace * ACount) / ACount));
}

TdxSectionProperties* TdxChangeColumnWidthCommand::GetNewSection(TdxSectionProperties* ASectionProperties) {
  if (HasColumn(*ASectionProperties, ColumnIndex())) ChangeColumnSize(*ASectionProperties);
  return ASectionProperties;
}

// Moves the column's right edge; a positive offset narrows it. What the column loses goes to the
// right margin for the last column and to the space behind it for the others, so the following
// columns stay where they are.
void TdxChangeColumnWidthCommand::ChangeColumnSize(TdxSectionProperties& ASectionProperties) {
  const int64_t newWidth = int64_t{ColumnOf(ASectionProperties, ColumnIndex()).GetWidth()} - Offset();
  // The width must stay above the default tab width, equality being refused too. The upper bound
  // makes the narrowing casts below lossless.
  if (newWidth <= DefaultTabWidth() || newWidth > INT32_MAX) return;
  if (ColumnIndex() == static_cast<int32_t>(ASectionProperties.FColumnInfoCollection.size()) - 1)
    ChangeColumnSizeByMargin(ASectionProperties, static_cast<int32_t>(newWidth));
  else
    ChangeColumnSizeBySpace(ASectionProperties, static_cast<int32_t>(newWidth));
}

void TdxChangeColumnWidthCommand::ChangeColumnSizeByMargin(TdxSectionProperties& ASectionProperties,
                                                           int32_t ANewWidth) {
  // The margin is checked before either value is written, so a refused drag changes neither. With
  // an offset of -300, a right margin of 1000 becomes 700 and a column of 3000 becomes 3300.
  const int64_t margin = int64_t{ASectionProperties.FRightMargin} + Offset();
  if (!IsPositive(margin) || margin > INT32_MAX) return;
  ASectionProperties.FRightMargin = static_cast<int32_t>(margin);
  ColumnOf(ASectionProperties, ColumnIndex()).SetWidth(ANewWidth);
}

void TdxChangeColumnWidthCommand::ChangeColumnSizeBySpace(TdxSectionProperties& ASectionProperties,
                                                          int32_t ANewWidth) {
  TdxColumnInfo& column = ColumnOf(ASectionProperties, ColumnIndex());
  const int64_t space = int64_t{column.GetSpace()} + Offset();
  if (!IsPositive(space) || space > INT32_MAX) return;
  // Width and space are replaced together and their sum is kept: width 3000 and space 500 with an
  // offset of 200 become 2800 and 700.
  column = TdxColumnInfo{ANewWidth, static_cast<int32_t>(space)};
}

// Shifts the gap between this column and the next without changing its size: one column gains what
// the other loses. Widths of 3000 and 4000 with an offset of 500 both become 3500. The last column
// has no right neighbour, so nothing changes for it.
TdxSectionProperties* TdxMoveColumnCommand::GetNewSection(TdxSectionProperties* ASectionProperties) {
  const int32_t i = ColumnIndex();
  if (!HasColumn(*ASectionProperties, i) || !HasColumn(*ASectionProperties, i + 1)) return ASectionProperties;
  TdxColumnInfo& column = ColumnOf(*ASectionProperties, i);
  TdxColumnInfo& next = ColumnOf(*ASectionProperties, i + 1);
  const int64_t width = int64_t{column.GetWidth()} + Offset();
  const int64_t nextWidth = int64_t{next.GetWidth()} - Offset();
  // Both widths are tested before either is stored; writing one and then refusing the other would
  // break the constant total.
  if (width <= DefaultTabWidth() || nextWidth <= DefaultTabWidth() || width > INT32_MAX || nextWidth > INT32_MAX)
    return ASectionProperties;
  column.SetWidth(static_cast<int32_t>(width));
  next.SetWidth(static_cast<int32_t>(nextWidth));
  return ASectionProperties;
}

TdxSectionProperties* TdxChangeColumnSizeByLeftCommand::GetNewSection(TdxSectionProperties* ASectionProperties) {
  // The space moved belongs to the previous column, which must be there as well.
  if (HasColumn(*ASectionProperties, ColumnIndex()) && (ColumnIndex() == 0 || HasColumn(*ASectionProperties, ColumnIndex() - 1)))
    ChangeColumnSize(*ASectionProperties);
  return ASectionProperties;
}

// Moves the column's left edge while its right edge stays put. The sign is opposite to
// TdxChangeColumnWidthCommand: here a positive offset widens the column, taking room from the left
// margin for column 0 and from the previous column's space for the others.
void TdxChangeColumnSizeByLeftCommand::ChangeColumnSize(TdxSectionProperties& ASectionProperties) {
  const int64_t newWidth = int64_t{ColumnOf(ASectionProperties, ColumnIndex()).GetWidth()} + Offset();
  if (newWidth <= DefaultTabWidth() || newWidth > INT32_MAX) return;
  if (ColumnIndex() == 0)
    ChangeColumnSizeByMargin(ASectionProperties, static_cast<int32_t>(newWidth));
  else
    ChangeColumnSizeBySpace(ASectionProperties, static_cast<int32_t>(newWidth));
}

void TdxChangeColumnSizeByLeftCommand::ChangeColumnSizeByMargin(TdxSectionProperties& ASectionProperties,
                                                                int32_t ANewWidth) {
  const int64_t margin = int64_t{ASectionProperties.FLeftMargin} - Offset();
  if (!IsPositive(margin) || margin > INT32_MAX) return;
  ASectionProperties.FLeftMargin = static_cast<int32_t>(margin);
  ColumnOf(ASectionProperties, 0).SetWidth(ANewWidth);
}

void TdxChangeColumnSizeByLeftCommand::ChangeColumnSizeBySpace(TdxSectionProperties& ASectionProperties,
                                                               int32_t ANewWidth) {
  // The gap on the left is stored with the previous column. If that space is 700 and this column
  // is 3000 wide, an offset of 200 gives 500 and 3200; an offset of 700 would leave no space and
  // is refused.
  TdxColumnInfo& previous = ColumnOf(ASectionProperties, ColumnIndex() - 1);
  const int64_t space = int64_t{previous.GetSpace()} - Offset();
  if (space < 1 || space > INT32_MAX) return;
  previous.SetSpace(static_cast<int32_t>(space));
  ColumnOf(ASectionProperties, ColumnIndex()).SetWidth(ANewWidth);
}

TdxSectionProperties* TdxChangeSectionHeightByTopCommand::GetNewSection(TdxSectionProperties* ASectionProperties) {
  // A positive offset shrinks the top margin. The two margins together must stay below the page
  // height, so some height is left for text: with a top margin of 1000, an offset of 300 gives
  // 700, while 1000 would give 0 and is refused.
  const int64_t top = int64_t{ASectionProperties->FTopMargin} - Offset();
  if (IsPositive(top) && top + ASectionProperties->FBottomMargin < ASectionProperties->FPageHeight)
    ASectionProperties->FTopMargin = static_cast<int32_t>(top);
  return ASectionProperties;
}

TdxSectionProperties* TdxChangeSectionHeightByBottomCommand::GetNewSection(TdxSectionProperties* ASectionProperties) {
  // The offset counts the other way from the top margin: a positive one enlarges the bottom
  // margin, under the same limit on the sum of both.
  const int64_t bottom = int64_t{ASectionProperties->FBottomMargin} + Offset();
  if (IsPositive(bottom) && bottom + ASectionProperties->FTopMargin < ASectionProperties->FPageHeight)
    ASectionProperties->FBottomMargin = static_cast<int32_t>(bottom);
  return ASectionProperties;
}

// Equal-width columns have no width of their own to edit: the margin or the shared space changes
// and the width follows from it. EqualColumnWidth is used only to test the outcome. The count
// comes from FColumnCount, so the stored column list is not needed.
TdxSectionProperties* TdxChangeWidthEqualWidthColumnsByLeftCommand::GetNewSection(
    TdxSectionProperties* ASectionProperties) {
  TdxSectionProperties& p = *ASectionProperties;
  const int32_t n = p.FColumnCount;
  if (n < 1) return ASectionProperties;
  if (ColumnIndex() == 0) {
    const int64_t left = int64_t{p.FLeftMargin} - Offset();
    if (IsPositive(left) && left <= INT32_MAX &&
        EqualColumnWidth(p.FPageWidth, left, p.FRightMargin, p.FSpace, n) > DefaultTabWidth())
      p.FLeftMargin = static_cast<int32_t>(left);
    return ASectionProperties;
  }
  // One space value serves all the columns, so dragging the left edge of any column but the first
  // changes every gap. With a page of 12000, margins of 1000, 2 columns and a space of 500, an
  // offset of 200 gives a space of 300 and columns of (12000 - 2000 - 600) / 2 = 4700.
  const int64_t space = int64_t{p.FSpace} - Offset();
  if (IsPositive(space) && space <= INT32_MAX &&
      EqualColumnWidth(p.FPageWidth, p.FLeftMargin, p.FRightMargin, space, n) > DefaultTabWidth())
    p.FSpace = static_cast<int32_t>(space);
  return ASectionProperties;
}

TdxSectionProperties* TdxChangeWidthEqualWidthColumnsByRightCommand::GetNewSection(
    TdxSectionProperties* ASectionProperties) {
  TdxSectionProperties& p = *ASectionProperties;
  const int32_t n = p.FColumnCount;
  if (n < 1) return ASectionProperties;
  // Only the last column borders the right margin. A single column meets this test as well, so its
  // right edge moves the margin and never the space.
  if (n == ColumnIndex() + 1) {
    const int64_t right = int64_t{p.FRightMargin} + Offset();
    if (IsPositive(right) && right <= INT32_MAX &&
        EqualColumnWidth(p.FPageWidth, p.FLeftMargin, right, p.FSpace, n) > DefaultTabWidth())
      p.FRightMargin = static_cast<int32_t>(right);
    return ASectionProperties;
  }
  // The opposite sign to the left-edge command: dragging with a positive offset widens the shared
  // space and so narrows all the columns.
  const int64_t space = int64_t{p.FSpace} + Offset();
  if (IsPositive(space) && space <= INT32_MAX &&
      EqualColumnWidth(p.FPageWidth, p.FLeftMargin, p.FRightMargin, space, n) > DefaultTabWidth())
    p.FSpace = static_cast<int32_t>(space);
  return ASectionProperties;
}

// ---- line numbering ----

void TdxChangeSectionLineNumberingCommand::UpdateUIStateCore(IdxCommandUIState* AState) {
  AState->SetEnabled(IsContentEditable());
  AState->SetVisible(true);
  ApplyCommandRestrictionOnEditableControl(AState, GetDocumentModel()->GetDocumentCapabilities()->Sections(),
                                           AState->GetEnabled());
  ApplyDocumentProtectionToSelectedSections(AState);
  // Tested last so that none of the earlier steps can enable the command again where composite
  // content is not allowed.
  if (!GetActivePieceTable()->CanContainCompositeContent()) AState->SetEnabled(false);
}

std::unique_ptr<TdxSectionPropertyModifier<TzaDiveDizuLineNumberingRestart>>
TdxSetPredefinedSectionLineNumberingCommand::CreateModifier(IdxCommandUIState*) {
  // The subclass's restart value is all that varies; the UI state passed in is not used.
  return TdxPieceTableModifiers::CreateSectionLineNumberingStepAndRestartModifier(GetLineNumberingRestart());
}

TzaDiveDizuLineNumberingRestart TdxSetSectionLineNumberingNoneCommand::GetLineNumberingRestart() const {
  // Turning numbering off goes through the same modifier as the restart modes, with a special
  // value that the modifier itself defines.
  return TdxSectionLineNumberingStepAndRestartModifier::NoLineNumbering;
}

// ---- identifiers, texts and the command table ----

ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionOneColumnCommand, SetSectionOneColumn, SetSectionOneColumn)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionTwoColumnsCommand, SetSectionTwoColumns, SetSectionTwoColumns)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionThreeColumnsCommand, SetSectionThreeColumns, SetSectionThreeColumns)
ZADIVEDIZU_COMMAND_CLASS(TdxChangeSectionLineNumberingCommand, ChangeSectionLineNumbering, ChangeSectionLineNumbering)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionLineNumberingNoneCommand, SetSectionLineNumberingNone, SetSectionLineNumberingNone)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionLineNumberingContinuousCommand, SetSectionLineNumberingContinuous, SetSectionLineNumberingContinuous)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionLineNumberingRestartNewPageCommand, SetSectionLineNumberingRestartNewPage, SetSectionLineNumberingRestartNewPage)
ZADIVEDIZU_COMMAND_CLASS(TdxSetSectionLineNumberingRestartNewSectionCommand, SetSectionLineNumberingRestartNewSection, SetSectionLineNumberingRestartNewSection)

// The placeholder's caption is its description.
TzaDiveDizuCommandId TdxSetSectionColumnsPlaceholderCommand::Id() {
  return TzaDiveDizuCommandId::SetSectionColumnsPlaceholder;
}
TdxString TdxSetSectionColumnsPlaceholderCommand::GetMenuCaption() {
  return GetResString(szaDiveDizuCommandSetSectionColumnsDescription);
}
TdxString TdxSetSectionColumnsPlaceholderCommand::GetDescription() {
  return GetResString(szaDiveDizuCommandSetSectionColumnsDescription);
}

std::span<const TdxControlCommandClass* const> SectionCommandClasses() {
  using C = TdxControlCommandClass;
  // Built on the first call and kept for the rest of the program, so the returned span stays
  // valid. The size must be raised with each added entry: too small does not compile, while too
  // large leaves null pointers at the end. The geometry commands are not listed; their constructor
  // also needs an offset, a column index and a snapshot.
  static const std::array<const C*, 9> Result{&C::Of<TdxSetSectionOneColumnCommand>(),
                                              &C::Of<TdxSetSectionTwoColumnsCommand>(),
                                              &C::Of<TdxSetSectionThreeColumnsCommand>(),
                                              &C::Of<TdxSetSectionColumnsPlaceholderCommand>(),
                                              &C::Of<TdxChangeSectionLineNumberingCommand>(),
                                              &C::Of<TdxSetSectionLineNumberingNoneCommand>(),
                                              &C::Of<TdxSetSectionLineNumberingContinuousCommand>(),
                                              &C::Of<TdxSetSectionLineNumberingRestartNewPageCommand>(),
                                              &C::Of<TdxSetSectionLineNumberingRestartNewSectionCommand>()};
  return Result;
}

void RegisterSectionCommands(IdxInnerControl& AControl) {
  RegisterCommandClasses(AControl, SectionCommandClasses());
}
