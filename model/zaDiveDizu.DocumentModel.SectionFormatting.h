#pragma once

// The value records of sections: margins, columns, page, general settings, page and
// line numbering, and notes.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

class TdxMarginsInfo final : public TdxEmptyInfo<TdxMarginsInfo> {};
using TdxMarginsInfoCache = TdxPlainInfoCache<TdxMarginsInfo>;

class TdxColumnsInfo final : public TdxEmptyInfo<TdxColumnsInfo> {};
using TdxColumnsInfoCache = TdxPlainInfoCache<TdxColumnsInfo>;

class TdxPageInfo final : public TdxEmptyInfo<TdxPageInfo> {};
using TdxPageInfoCache = TdxPlainInfoCache<TdxPageInfo>;

class TdxGeneralSectionInfo final : public TdxEmptyInfo<TdxGeneralSectionInfo> {};
using TdxGeneralSectionInfoCache = TdxPlainInfoCache<TdxGeneralSectionInfo>;

class TdxPageNumberingInfo final : public TdxEmptyInfo<TdxPageNumberingInfo> {};
using TdxPageNumberingInfoCache = TdxPlainInfoCache<TdxPageNumberingInfo>;

class TdxLineNumberingInfo final : public TdxEmptyInfo<TdxLineNumberingInfo> {};
using TdxLineNumberingInfoCache = TdxPlainInfoCache<TdxLineNumberingInfo>;

class TdxFootNoteInfo final : public TdxEmptyInfo<TdxFootNoteInfo> {};
using TdxFootNoteInfoCache = TdxPlainInfoCache<TdxFootNoteInfo>;
