#pragma once

// The editing dialogs' one-line boxes are corrected as the user types, as the document
// is: every box of a form built on the dialogs' common base that holds prose (the spell
// checker's own forms and the boxes it never corrects are left alone).

class QLineEdit;

bool IsDialogEditBox(QLineEdit& AEdit);
// Once the application exists; the spell checker corrects only while it lives.
void InstallDialogEditBoxesAutoCorrect();
