#pragma once

// The settings of a whole document rather than of a run, paragraph or section.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

class TdxDocumentInfo final : public TdxEmptyInfo<TdxDocumentInfo> {};
using TdxDocumentInfoCache = TdxPlainInfoCache<TdxDocumentInfo>;
