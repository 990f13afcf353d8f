#pragma once

// Services that layers above the model put into every new document model (the
// mail-merge data service of the field engine). Installers are added at start-up,
// before documents are made; each is added once however often it is offered.

class TdxDocumentModel;

using TdxDocumentModelServiceInstaller = void (*)(TdxDocumentModel& ADocumentModel);

void AddDocumentModelServiceInstaller(TdxDocumentModelServiceInstaller AInstaller);
// Every installer, in the order they were added.
void InstallDocumentModelServices(TdxDocumentModel& ADocumentModel);
