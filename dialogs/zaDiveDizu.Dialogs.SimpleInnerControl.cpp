/*
 * Supplies the parts in which the sample control differs from the full one. The inner control
 * creates the document model, whose cache in turn creates the two paragraph formatting caches with
 * plainer defaults. On the input side its keyboard controller creates the handler, which fills its
 * command table from the arrays below. Spell checking is answered with empty objects.
 */
#include "dialogs/zaDiveDizu.Dialogs.SimpleInnerControl.h"

#include "commands/zaDiveDizu.Commands.IDs.h"
#include "control/zaDiveDizu.Control.KeyTables.h"
#include "control/zaDiveDizu.Utils.Keyboard.h"
#include "model/zaDiveDizu.DocumentModel.SpellCheckerIntervals.h"
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"

#include <array>

using Id = TzaDiveDizuCommandId;
namespace VK = TdxVirtualKeys;

namespace {

using namespace TdxKeyTableModifiers;
using TKeyEntry = TdxKeyTableEntry;
using TCharEntry = TdxCharTableEntry;

// The array size is written out and must change with the rows: too small does not compile, too
// large leaves empty entries that the loop would register as well. Modifiers are held by address
// and read when the table is populated, so building this array does not depend on their being
// initialised first. Tab has a row with Ctrl but none without it, and Backspace does the same with
// Shift as without.
const std::array<TKeyEntry, 25> Keys{{
    {VK::Left, &NoShift, Id::PreviousCharacter},
    {VK::Left, &Shift, Id::ExtendPreviousCharacter},
    {VK::Right, &NoShift, Id::NextCharacter},
    {VK::Right, &Shift, Id::ExtendNextCharacter},
    {VK::Left, &Ctrl, Id::PreviousWord},
    {VK::Left, &CtrlShift, Id::ExtendPreviousWord},
    {VK::Right, &Ctrl, Id::NextWord},
    {VK::Right, &CtrlShift, Id::ExtendNextWord},
    {VK::Home, &NoShift, Id::StartOfLine},
    {VK::Home, &Shift, Id::ExtendStartOfLine},
    {VK::End, &NoShift, Id::EndOfLine},
    {VK::End, &Shift, Id::ExtendEndOfLine},
    {VK::Home, &Ctrl, Id::StartOfDocument},
    {VK::Home, &CtrlShift, Id::ExtendStartOfDocument},
    {VK::End, &Ctrl, Id::EndOfDocument},
    {VK::End, &CtrlShift, Id::ExtendEndOfDocument},
    {VK::Tab, &Ctrl, Id::InsertTab},
    {VK::Insert, &Shift, Id::PasteSelection},
    {VK::Insert, &Ctrl, Id::CopySelection},
    {VK::Delete, &Shift, Id::CutSelection},
    {VK::Delete, &NoShift, Id::Delete},
    {VK::Back, &NoShift, Id::BackSpaceKey},
    {VK::Back, &Shift, Id::BackSpaceKey},
    {VK::Delete, &Ctrl, Id::DeleteWord},
    {VK::Back, &Ctrl, Id::DeleteWordBack},
}};

// On Windows the 5 of the numeric pad reports Clear while Num Lock is off, so Ctrl with that key
// needs both rows. The Alt rows are a second way to the undo and redo that the letters below also
// give.
const std::array<TKeyEntry, 4> MoreKeys{{
    {VK::Numpad5, &Ctrl, Id::SelectAll},
    {VK::Clear, &Ctrl, Id::SelectAll},
    {VK::Back, &Alt, Id::Undo},
    {VK::Back, &AltShift, Id::Redo},
}};

// These rows are keyed by character, not by virtual key. "C" stands here twice, told apart by its
// modifiers: Ctrl copies, Ctrl+Alt inserts the symbol.
const std::array<TCharEntry, 9> Chars{{
    {u'V', &Ctrl, Id::PasteSelection},
    {u'C', &Ctrl, Id::CopySelection},
    {u'X', &Ctrl, Id::CutSelection},
    {u'A', &Ctrl, Id::SelectAll},
    {u'Z', &Ctrl, Id::Undo},
    {u'Y', &Ctrl, Id::Redo},
    {u'C', &CtrlAlt, Id::InsertCopyrightSymbol},
    {u'R', &CtrlAlt, Id::InsertRegisteredTrademarkSymbol},
    {u'T', &CtrlAlt, Id::InsertTrademarkSymbol},
}};

}  // namespace

// TdxSimpleDiveDizuDocumentCache

std::unique_ptr<TdxParagraphFormattingInfoCache> TdxSimpleDiveDizuDocumentCache::CreateParagraphFormattingInfoCache(
    TdxCustomDocumentModel& ADocumentModel) {
  // The class named in the brackets is what brings in the plainer default item.
  return TdxParagraphFormattingInfoCache::Create<TdxSimpleDiveDizuParagraphFormattingInfoCache>(
      ADocumentModel.UnitConverter(), &ADocumentModel);
}

std::unique_ptr<TdxParagraphFormattingCache> TdxSimpleDiveDizuDocumentCache::CreateParagraphFormattingCache(
    TdxCustomDocumentModel& ADocumentModel) {
  // The default item is read from the paragraph formatting info cache, so that cache must have
  // been created before this one.
  return TdxParagraphFormattingCache::Create<TdxSimpleDiveDizuParagraphFormattingCache>(
      ADocumentModel.UnitConverter(), &ADocumentModel, ParagraphFormattingInfoCache().GetDefaultItem());
}

// TdxSimpleDiveDizuDocumentModel

TdxSimpleDiveDizuDocumentModel::TdxSimpleDiveDizuDocumentModel()
    : TdxDocumentModel(TdxDocumentModelDpi::DpiX(), TdxDocumentModelDpi::DpiY(), TInitializeLater()) {
  // The base constructor is told to leave initialisation to this point. A virtual call made while
  // the base is under construction would not reach this class's CreateDocumentCache, and the
  // document would get the ordinary defaults.
  Initialize();
}

// TdxSimpleDiveDizuKeyboardHandler

void TdxSimpleDiveDizuKeyboardHandler::PopulateCommandTable() {
  // The inherited version is not called, so this override registers no shortcuts beyond the three
  // arrays. A new shortcut needs a row there and no change here.
  for (const TKeyEntry& entry : Keys) RegisterKeyCommand(entry.Key, *entry.Shift, entry.Command);
  for (const TKeyEntry& entry : MoreKeys) RegisterKeyCommand(entry.Key, *entry.Shift, entry.Command);
  for (const TCharEntry& entry : Chars) RegisterKeyCommand(entry.Char, *entry.Shift, entry.Command);
}

// TdxSimpleInnerDiveDizuControl

std::unique_ptr<TdxSpellCheckerControllerBase> TdxSimpleInnerDiveDizuControl::CreateSpellCheckerController() {
  // An empty object and not a null pointer, so the code that uses the controller needs no special
  // case for this control.
  return std::make_unique<TdxEmptySpellCheckerController>();
}

std::unique_ptr<TzaDiveDizuSpellCheckerManager> TdxSimpleInnerDiveDizuControl::CreateSpellCheckerManager(
    TdxPieceTable* APieceTable) {
  return std::make_unique<TdxEmptySpellCheckerManager>(APieceTable);
}
