#pragma once

// The value records and use masks of tables, rows and cells.

#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

class TdxTablePropertiesOptions final : public TdxEmptyInfo<TdxTablePropertiesOptions> {};
using TdxTablePropertiesOptionsCache = TdxPlainInfoCache<TdxTablePropertiesOptions>;

class TdxTableGeneralSettingsInfo final : public TdxEmptyInfo<TdxTableGeneralSettingsInfo> {};
using TdxTableGeneralSettingsInfoCache = TdxPlainInfoCache<TdxTableGeneralSettingsInfo>;

class TdxTableFloatingPositionInfo final : public TdxEmptyInfo<TdxTableFloatingPositionInfo> {};
using TdxTableFloatingPositionInfoCache = TdxPlainInfoCache<TdxTableFloatingPositionInfo>;

class TdxTableCellGeneralSettingsInfo final : public TdxEmptyInfo<TdxTableCellGeneralSettingsInfo> {};
using TdxTableCellGeneralSettingsInfoCache = TdxPlainInfoCache<TdxTableCellGeneralSettingsInfo>;

class TdxTableCellPropertiesOptions final : public TdxEmptyInfo<TdxTableCellPropertiesOptions> {};
using TdxTableCellPropertiesOptionsCache = TdxPlainInfoCache<TdxTableCellPropertiesOptions>;

class TdxTableRowGeneralSettingsInfo final : public TdxEmptyInfo<TdxTableRowGeneralSettingsInfo> {};
using TdxTableRowGeneralSettingsInfoCache = TdxPlainInfoCache<TdxTableRowGeneralSettingsInfo>;

class TdxTableRowPropertiesOptions final : public TdxEmptyInfo<TdxTableRowPropertiesOptions> {};
using TdxTableRowPropertiesOptionsCache = TdxPlainInfoCache<TdxTableRowPropertiesOptions>;
