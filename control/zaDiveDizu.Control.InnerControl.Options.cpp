/*
 * Ties changed options to what the control must do about them. OptionsReactionsFor picks the table
 * rows a change touches; ApplyOptionsChanges and ResetSpellCheckOfAllStories are the means to
 * carry out rows that change the layout or reset the spell check.
 */
#include "control/zaDiveDizu.Control.InnerControl.Options.h"

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <array>
#include <climits>

namespace {

using O = TzaDiveDizuOptionsAction;
using A = TdxDocumentModelChangeAction;
using K = TdxOptionsReactionKind;

// These sets must stay above Reactions, which copies them while the file's globals are initialised
// in order.
const TdxDocumentModelChangeActions PrimaryRelayout{A::Redraw, A::ResetAllPrimaryLayout, A::ResetSelectionLayout,
                                                    A::ResetCaretInputPositionFormatting, A::ResetRuler};
const TdxDocumentModelChangeActions SecondaryRelayout{A::Redraw, A::ResetSecondaryLayout};
const TdxDocumentModelChangeActions RulerRedraw{A::Redraw, A::ResetRuler};

const std::array<TdxOptionsReaction, 10> Reactions{{
    {{O::HighlightColor, O::HighlightMode}, K::ApplyChanges, PrimaryRelayout},
    {{O::BookmarkColor, O::BookmarkVisibility}, K::ApplyChanges, SecondaryRelayout},
    {{O::RangePermissionsColor, O::RangePermissionsVisibility}, K::ApplyChanges, SecondaryRelayout},
    {{O::ParagraphMark, O::Space, O::TabCharacter}, K::ApplyChanges, {A::Redraw}},
    {{O::HiddenText}, K::ApplyChanges, PrimaryRelayout},
    {{O::FontSource, O::ForeColorSource}, K::ApplyFontAndForeColor, {}},
    {{O::ShowLeftIndent, O::ShowRightIndent, O::ShowTabs}, K::ApplyChanges, RulerRedraw},
    {{O::ParagraphFormatting, O::ParagraphTabs, O::Sections, O::Tables}, K::ApplyChanges, RulerRedraw},
    {{O::AuthenticationEMail, O::AuthenticationGroup, O::AuthenticationUserName},
     K::ApplyChanges,
     {A::Redraw, A::ResetSecondaryLayout, A::ResetSelectionLayout, A::ResetCaretInputPositionFormatting,
      A::ResetUncheckedIntervals}},
    {{O::AutoDetectDocumentCulture}, K::ResetSpellCheck, {}},
}};

}  // namespace

std::span<const TdxOptionsReaction> InnerControlOptionsReactions() { return Reactions; }

std::vector<const TdxOptionsReaction*> OptionsReactionsFor(const TzaDiveDizuOptionsActions& AChanged) {
  std::vector<const TdxOptionsReaction*> result;
  // A row is added once however many of its options changed: HiddenText with ShowTabs gives two
  // rows, HighlightColor with HighlightMode one. The pointers refer to the static table and stay
  // valid.
  for (const TdxOptionsReaction& reaction : Reactions)
    if (!(reaction.Options & AChanged).Empty()) result.push_back(&reaction);
  return result;
}

void ApplyOptionsChanges(IdxBatchUpdatable& AServer, TdxDocumentModel& AModel,
                         const TdxDocumentModelChangeActions& AChanges) {
  // The server's update encloses the model's and the two close in reverse order, even on an
  // exception, so the model has finished before the server does.
  AServer.BeginUpdate();
  TryFinally(
      [&] {
        AModel.BeginUpdate();
        // The range from 0 to INT_MAX covers the main piece table whatever its length.
        TryFinally([&] { AModel.GetMainPieceTable()->ApplyChangesCore(AChanges, 0, INT_MAX); },
                   [&] { AModel.EndUpdate(); });
      },
      [&] { AServer.EndUpdate(); });
}

void ResetSpellCheckOfAllStories(TdxDocumentModel& AModel) {
  // The last argument of the range is an index, hence the count less one: 5 runs give 0 to 4.
  for (TdxCustomPieceTable* pieceTable : AModel.GetPieceTables(false))
    AModel.ResetSpellCheck(pieceTable, 0, pieceTable->Runs()->GetCount() - 1, false);
}
