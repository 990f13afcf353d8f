#pragma once

// What the program sets up once before its main window exists: the desktop backends,
// the document formats, the engine's services and the default dialogs.

// Everything below, once per process.
void InitializeApplication();
// The default forms of the dialog commands; each dialog module adds its register call here.
void RegisterDialogForms();
