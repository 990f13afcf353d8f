#pragma once

// What the program sets up once before its main window exists: the desktop backends,
// the document formats, the engine's services and the default dialogs.

// Everything below, once per process.
void InitializeApplication();
// Qt's own dialogs and buttons in Czech, whatever the system's language.
void InstallQtTranslations();
// The ribbon's icons: the desktop's icon theme, or a Debian one where there is none.
void InstallIconTheme();
// The default forms of the dialog commands; each dialog module adds its register call here.
void RegisterDialogForms();
