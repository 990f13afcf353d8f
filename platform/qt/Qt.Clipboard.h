#pragma once

#include "platform/Platform.Clipboard.h"
#include "platform/Platform.DataObject.h"

#include <memory>

class QMimeData;

// The desktop clipboard through QClipboard; needs the application object.
class TdxQtClipboard : public TdxCustomClipboard {
protected:
  void Publish(const TFormats& AFormats) override;
  bool HasSystemFormat(uint32_t AId) override;
  std::vector<uint8_t> GetSystemData(uint32_t AId) override;
};

// Makes the desktop clipboard the engine's clipboard.
void InstallQtClipboard();

// The formats as MIME data; the caller owns the result.
QMimeData* CreateMimeData(const TdxCustomClipboard::TFormats& AFormats);
// MIME data that a drag carries: it offers the formats of the data object that
// have a desktop type, read when a target asks. QDrag owns the result.
QMimeData* CreateMimeData(std::shared_ptr<IDataObject> ADataObject);
// The data object of a drag started by this process, or null.
std::shared_ptr<IDataObject> SourceDataObject(const QMimeData* AMimeData);
// A data object over the MIME data of a drop; valid while the drop event is.
std::shared_ptr<IDataObject> CreateDataObject(const QMimeData* AMimeData);
