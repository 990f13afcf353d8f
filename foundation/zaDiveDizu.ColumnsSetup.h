#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.EnumSet.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The text columns of a section as the columns dialog edits them, in model units
// (twips). A column is at least half an inch wide; the spacing after it is at
// least 0. An absent value means the sections concerned differ.

using TdxSectionPropertiesApplyTypes = TdxEnumSet<TdxSectionPropertiesApplyType, 4>;

class TdxColumnInfoUI {
public:
  explicit TdxColumnInfoUI(int32_t ANumber) : FNumber(ANumber) {}

  int32_t Number() const { return FNumber; }
  std::optional<int32_t> Width() const { return FWidth; }
  void SetWidth(std::optional<int32_t> AValue) { FWidth = AValue; }
  std::optional<int32_t> Spacing() const { return FSpacing; }
  void SetSpacing(std::optional<int32_t> AValue) { FSpacing = AValue; }

private:
  int32_t FNumber;  // from 1
  std::optional<int32_t> FWidth;
  std::optional<int32_t> FSpacing;  // the gap after the column
};

using TdxColumnInfoUIList = std::vector<std::unique_ptr<TdxColumnInfoUI>>;

// Spreads a surplus or shortage of space over one value of a range of columns,
// never taking a value below its minimum.
class TdxColumnsDistributionCalculator {
public:
  explicit TdxColumnsDistributionCalculator(TdxColumnInfoUIList& AColumns) : FColumns(AColumns) {}
  virtual ~TdxColumnsDistributionCalculator() = default;

  virtual int32_t GetMinValue() const = 0;
  virtual int32_t GetValue(const TdxColumnInfoUI& AColumn) const = 0;
  virtual void SetValue(TdxColumnInfoUI& AColumn, int32_t AValue) const = 0;

  // 0 when ATo is below AFrom.
  int64_t CalculateTotal(int32_t AFrom, int32_t ATo) const;
  bool HasEnoughSpaceForDistribution(int32_t AFrom, int32_t ATo, int32_t ASpace) const;
  // Takes ASpace from the values of the range (a negative ASpace adds) and returns
  // what could not be taken.
  int32_t DistributeSpace(int32_t AFrom, int32_t ATo, int32_t ASpace) const;
  int32_t SetMinValues(int32_t AFrom, int32_t ATo, int32_t ASpace) const;
  void DistributeSpaceCore(int32_t AFrom, int32_t ATo, int32_t ASpace) const;
  // One unit per column in turn, from AFrom, until the remainder is spent.
  void DistributeRemainder(int32_t AFrom, int32_t ATo, int32_t ARemainder) const;
  void CorrectValue(int32_t AIndex) const;
  // Every column takes AValue, and the first ARest columns one unit more.
  void SetAllValues(int32_t AValue, int32_t ARest) const;

private:
  int32_t ValueAt(int32_t AIndex) const { return GetValue(*FColumns[AIndex]); }
  void SetValueAt(int32_t AIndex, int32_t AValue) const { SetValue(*FColumns[AIndex], AValue); }
  int32_t LastIndex() const { return static_cast<int32_t>(FColumns.size()) - 1; }

  TdxColumnInfoUIList& FColumns;
};

class TdxColumnsDistributionWidthPriorityCalculator : public TdxColumnsDistributionCalculator {
public:
  using TdxColumnsDistributionCalculator::TdxColumnsDistributionCalculator;
  int32_t GetMinValue() const override { return 720; }
  int32_t GetValue(const TdxColumnInfoUI& AColumn) const override { return AColumn.Width().value_or(0); }
  void SetValue(TdxColumnInfoUI& AColumn, int32_t AValue) const override { AColumn.SetWidth(AValue); }
};

class TdxColumnsDistributionSpacingPriorityCalculator : public TdxColumnsDistributionCalculator {
public:
  using TdxColumnsDistributionCalculator::TdxColumnsDistributionCalculator;
  int32_t GetMinValue() const override { return 0; }
  int32_t GetValue(const TdxColumnInfoUI& AColumn) const override { return AColumn.Spacing().value_or(0); }
  void SetValue(TdxColumnInfoUI& AColumn, int32_t AValue) const override { AColumn.SetSpacing(AValue); }
};

// Keeps the widths and spacings consistent with the page width whenever the count,
// a width, a spacing or the equal-width switch changes.
class TdxColumnsInfoUI {
public:
  static constexpr int32_t MinColumnWidth = 720;

  TdxColumnsInfoUI() = default;
  TdxColumnsInfoUI(const TdxColumnsInfoUI&) = delete;
  TdxColumnsInfoUI& operator=(const TdxColumnsInfoUI&) = delete;
  virtual ~TdxColumnsInfoUI() = default;

  TdxSectionPropertiesApplyType ApplyType() const { return FApplyType; }
  void SetApplyType(TdxSectionPropertiesApplyType AValue) { FApplyType = AValue; }
  const TdxSectionPropertiesApplyTypes& AvailableApplyType() const { return FAvailableApplyType; }
  void SetAvailableApplyType(const TdxSectionPropertiesApplyTypes& AValue) { FAvailableApplyType = AValue; }
  int32_t PageWidth() const { return FPageWidth; }
  void SetPageWidth(int32_t AValue) { FPageWidth = AValue; }
  std::optional<int32_t> ColumnCount() const { return FColumnCount; }
  void SetColumnCount(std::optional<int32_t> AValue) { FColumnCount = AValue; }
  std::optional<bool> EqualColumnWidth() const { return FEqualColumnWidth; }
  void SetEqualColumnWidth(std::optional<bool> AValue) { FEqualColumnWidth = AValue; }
  const TdxColumnInfoUIList& Columns() const { return FColumns; }
  TdxColumnInfoUIList& Columns() { return FColumns; }

  int32_t GetMaxColumnCount() const { return FPageWidth / MinColumnWidth; }
  bool HasColumnsNull() const;
  bool HasColumnsInfoUINull() const;

  // Limited to the columns that fit; recalculates the widths and spacings.
  void ChangeColumnCount(int32_t ACount);
  // After the user edited the width or the spacing of column AIndex.
  void RecalculateColumnsByWidthAfterIndex(int32_t AIndex);
  void RecalculateColumnsBySpacingAfterIndex(int32_t AIndex);
  void CalculateUniformColumnsByColumnWidth();
  void CalculateUniformColumnsByColumnWidth(int32_t AColumnWidth);
  void CalculateUniformColumnsByColumnSpacing();
  void CalculateUniformColumnsByColumnSpacing(int32_t AColumnSpacing);
  void ChangeColumnsNotEqualByWidthAfterIndex(int32_t AIndex);
  void ChangeColumnsNotEqualBySpacingAfterIndex(int32_t AIndex);

  // The column count follows AInfo's list, then its widths and spacings are copied.
  void CopyFrom(const TdxColumnsInfoUI& AInfo);
  std::unique_ptr<TdxColumnsInfoUI> Clone() const;

  virtual void CalculateEqualColumnsOnChangeCount();
  virtual void CalculateNotEqualColumnsOnChangeCount(int32_t APreviousCount);
  // Scales the widths and spacings back into the page width.
  virtual void CorrectColumns();
  virtual void DisableTheLastSpacing();
  virtual void CalculateUniformColumnsCore(int32_t AColumnWidth, int32_t AColumnSpacing, int32_t ARestWidth,
                                           int32_t ARestSpacing);
  // Negative when the columns are too wide.
  virtual int32_t CalculateAvailableSpace() const;

private:
  int32_t ListedCount() const { return static_cast<int32_t>(FColumns.size()); }
  int32_t CountedColumns() const;
  bool IsEqualColumnWidth() const { return FEqualColumnWidth.value_or(false); }

  TdxSectionPropertiesApplyType FApplyType = TdxSectionPropertiesApplyType::WholeDocument;
  TdxSectionPropertiesApplyTypes FAvailableApplyType{TdxSectionPropertiesApplyType::WholeDocument,
                                                     TdxSectionPropertiesApplyType::CurrentSection,
                                                     TdxSectionPropertiesApplyType::SelectedSections};
  int32_t FPageWidth = 0;
  std::optional<int32_t> FColumnCount;
  std::optional<bool> FEqualColumnWidth;
  TdxColumnInfoUIList FColumns;
  TdxColumnsDistributionWidthPriorityCalculator FWidths{FColumns};
  TdxColumnsDistributionSpacingPriorityCalculator FSpacings{FColumns};
};

// A typical column layout the ribbon offers: it recognises and produces it.
class TdxColumnsInfoPreset {
public:
  // 1.25 inch between the columns of every preset.
  static constexpr int32_t PresetSpacing = 1800;

  virtual ~TdxColumnsInfoPreset() = default;
  virtual bool MatchTo(const TdxColumnsInfoUI& AColumnsInfo) const = 0;
  virtual void ApplyTo(TdxColumnsInfoUI& AColumnsInfo) const = 0;

  static std::unique_ptr<TdxColumnsInfoPreset> CreateSingleColumnsInfoPreset();
  static std::unique_ptr<TdxColumnsInfoPreset> CreateTwoUniformColumnsInfoPreset();
  static std::unique_ptr<TdxColumnsInfoPreset> CreateThreeUniformColumnsInfoPreset();
  static std::unique_ptr<TdxColumnsInfoPreset> CreateLeftNarrowColumnsInfoPreset();
  static std::unique_ptr<TdxColumnsInfoPreset> CreateRightNarrowColumnsInfoPreset();
};

// Equal columns.
class TdxUniformColumnsInfoPreset : public TdxColumnsInfoPreset {
public:
  virtual int32_t GetColumnCount() const = 0;
  bool MatchTo(const TdxColumnsInfoUI& AColumnsInfo) const override;
  void ApplyTo(TdxColumnsInfoUI& AColumnsInfo) const override;
};

template <int32_t ACount>
class TdxUniformColumnsInfoPresetT : public TdxUniformColumnsInfoPreset {
public:
  int32_t GetColumnCount() const override { return ACount; }
};

using TdxSingleColumnsInfoPreset = TdxUniformColumnsInfoPresetT<1>;
using TdxTwoUniformColumnsInfoPreset = TdxUniformColumnsInfoPresetT<2>;
using TdxThreeUniformColumnsInfoPreset = TdxUniformColumnsInfoPresetT<3>;

// Two columns, the first taking its share of the page width less the spacing.
class TdxTwoNonUniformColumnsInfoPreset : public TdxColumnsInfoPreset {
public:
  virtual float GetFirstColumnRelativeWidth() const = 0;
  bool MatchTo(const TdxColumnsInfoUI& AColumnsInfo) const override;
  // A page too narrow for two columns keeps the one that fits.
  void ApplyTo(TdxColumnsInfoUI& AColumnsInfo) const override;

private:
  int32_t FirstColumnWidth(int32_t APageWidth) const;
};

// The share is given in thousandths: a floating-point template argument is not
// portable C++ (clang does not take one). 292 / 1000.0f is the float nearest 0.292.
template <int32_t AWidthPerMille>
class TdxTwoNonUniformColumnsInfoPresetT : public TdxTwoNonUniformColumnsInfoPreset {
public:
  float GetFirstColumnRelativeWidth() const override { return static_cast<float>(AWidthPerMille) / 1000.0f; }
};

using TdxLeftNarrowColumnsInfoPreset = TdxTwoNonUniformColumnsInfoPresetT<292>;
using TdxRightNarrowColumnsInfoPreset = TdxTwoNonUniformColumnsInfoPresetT<708>;
