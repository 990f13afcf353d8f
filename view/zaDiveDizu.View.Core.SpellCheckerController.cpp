/*
 * Gives the empty controller its bodies, which do nothing when called.
 */
#include "view/zaDiveDizu.View.Core.SpellCheckerController.h"

void TdxEmptySpellCheckerController::CheckPages(int32_t) {}
void TdxEmptySpellCheckerController::Reset() {}
void TdxEmptySpellCheckerController::ResetCore() {}
