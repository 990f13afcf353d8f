#pragma once

// Every format module's reader and writer in the registries, in the one order the editor,
// the converter and the fuzz targets share: the load chain breaks rating ties and the file
// dialogs list their filters in registration order, so a file opens alike everywhere.
// Plain text, RTF, DOCX, DOC, HTML.
void RegisterDocumentFormats();
