#pragma once

// The properties of objects that stand in the text like a character: inline pictures
// and inline custom objects.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

class TdxInlinePictureInfo final : public TdxEmptyInfo<TdxInlinePictureInfo> {};
using TdxInlinePictureInfoCache = TdxPlainInfoCache<TdxInlinePictureInfo>;

class TdxInlineCustomObjectInfo final : public TdxEmptyInfo<TdxInlineCustomObjectInfo> {};
using TdxInlineCustomObjectInfoCache = TdxPlainInfoCache<TdxInlineCustomObjectInfo>;
