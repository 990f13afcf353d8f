/*
 * Gives the spell checker a filter that accepts only line edits whose top-level window derives
 * from TzaDiveDizuCustomDialogForm.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.SpellCheckerEditBoxes.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"
#include "spelling/ui/dxSpellCheckerLineEditAdapter.h"

#include <QLineEdit>

bool IsDialogEditBox(QLineEdit& AEdit) { return dynamic_cast<TzaDiveDizuCustomDialogForm*>(AEdit.window()) != nullptr; }

void InstallDialogEditBoxesAutoCorrect() { InstallSpellCheckerLineEdits(IsDialogEditBox); }
