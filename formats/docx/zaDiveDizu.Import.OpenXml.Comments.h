#pragma once

// The comments part: read so that the package loads, and discarded; no comment reaches
// the model.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

// w:comments: each w:comment is skipped with its content.
class TdxCommentsDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
};
