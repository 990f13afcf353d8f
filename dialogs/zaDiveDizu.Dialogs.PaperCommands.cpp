#include "dialogs/zaDiveDizu.Dialogs.PaperCommands.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "commands/zaDiveDizu.Commands.Strs.h"

#include <utility>

// A kind without a size (Custom) leaves the page as it is.
void TdxSectionPaperKindModifier::ModifySection(TdxSection& ASection, int32_t) {
  TdxSize size;
  if (!TdxPaperSizeCalculator::TryGetValue(NewValue(), size)) return;
  TdxSectionPage& page = ASection.Page();
  if (page.GetLandscape()) std::swap(size.cx, size.cy);
  page.SetWidth(size.cx);
  page.SetHeight(size.cy);
  page.SetPaperKind(NewValue());
}

const TdxPaperKindList& TdxChangeSectionPaperKindCommand::DefaultPaperKindList() {
  using K = TzaDiveDizuPaperKind;
  static const TdxPaperKindList Result{K::Letter, K::Legal, K::Folio, K::A4, K::B5, K::Executive, K::A5, K::A6};
  return Result;
}

const TdxPaperKindList& TdxChangeSectionPaperKindCommand::FullPaperKindList() {
  static const TdxPaperKindList Result = [] {
    TdxPaperKindList kinds;
    for (size_t kind = 1; kind < TzaDiveDizuPaperKindCount; ++kind)
      if (kind != 48 && kind != 49) kinds.push_back(static_cast<TzaDiveDizuPaperKind>(kind));
    return kinds;
  }();
  return Result;
}

ZADIVEDIZU_COMMAND_CLASS(TdxChangeSectionPaperKindCommand, ChangeSectionPaperKind, ChangeSectionPagePaperKind)
ZADIVEDIZU_COMMAND_CLASS(TdxSetPortraitPageOrientationCommand, SetPortraitPageOrientation, SetPortraitPageOrientation)
ZADIVEDIZU_COMMAND_CLASS(TdxSetLandscapePageOrientationCommand, SetLandscapePageOrientation,
                         SetLandscapePageOrientation)
