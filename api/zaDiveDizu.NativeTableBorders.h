#pragma once

// The borders of a table and of a cell: each side reads the border as laid out and,
// when written, fixes that whole border on the table's (cell's) own properties.

#include "api/zaDiveDizu.NativeTables.h"
#include "api/zaDiveDizu.NativeTableProperties.h"

class TdxBorderInfo;

class TdxNativeTableBorderBase : public TdxNativeBorderBase {
public:
  using TdxNativeBorderBase::TdxNativeBorderBase;

protected:
  virtual const TdxBorderInfo& GetActualBorder() const = 0;
  virtual TdxBorderBase& GetBorder() const = 0;

  TdxAlphaColor GetLineColorCore() const override;
  TzaDiveDizuTableBorderLineStyle GetLineStyleCore() const override;
  int32_t GetLineThicknessCore() const override;
  void SetLineColorCore(TdxAlphaColor AValue) override;
  void SetLineStyleCore(TzaDiveDizuTableBorderLineStyle AValue) override;
  void SetLineThicknessCore(int32_t AValue) override;

private:
  // The shown border copied onto the own one, then the one value written.
  template <class TSetter>
  void SetBorderValues(TSetter&& ASetter);
};

// One side of a table; checks the table on every call.
class TdxNativeTableBorder : public TdxNativeTableBorderBase {
public:
  TdxNativeTableBorder(TdxNativeTable& ATable, TdxTableBorderSide ASide);

protected:
  const TdxBorderInfo& GetActualBorder() const override;
  TdxBorderBase& GetBorder() const override;

private:
  TdxReference<TdxNativeTable> FTable;
  TdxTableBorderSide FSide;
};

// One side of a cell; finds the model cell through the cell object, so it checks the cell each time.
class TdxNativeTableCellBorder : public TdxNativeTableBorderBase {
public:
  TdxNativeTableCellBorder(TdxNativeTableCell& ACell, TdxTableBorderSide ASide);

protected:
  const TdxBorderInfo& GetActualBorder() const override;
  TdxBorderBase& GetBorder() const override;

private:
  TdxReference<TdxNativeTableCell> FCell;
  TdxTableBorderSide FSide;
};

class TdxNativeTableBorders : public IzaDiveDizuTableBorders {
public:
  explicit TdxNativeTableBorders(TdxNativeTable& ATable) : FTable(&ATable) {}
  TdxApiRef<IzaDiveDizuTableBorder> GetBottom() override { return Side(TdxTableBorderSide::Bottom); }
  TdxApiRef<IzaDiveDizuTableBorder> GetInsideHorizontalBorder() override {
    return Side(TdxTableBorderSide::InsideHorizontal);
  }
  TdxApiRef<IzaDiveDizuTableBorder> GetInsideVerticalBorder() override {
    return Side(TdxTableBorderSide::InsideVertical);
  }
  TdxApiRef<IzaDiveDizuTableBorder> GetLeft() override { return Side(TdxTableBorderSide::Left); }
  TdxApiRef<IzaDiveDizuTableBorder> GetRight() override { return Side(TdxTableBorderSide::Right); }
  TdxApiRef<IzaDiveDizuTableBorder> GetTop() override { return Side(TdxTableBorderSide::Top); }

private:
  TdxApiRef<IzaDiveDizuTableBorder> Side(TdxTableBorderSide ASide);
  TdxReference<TdxNativeTable> FTable;
  TdxApiRef<IzaDiveDizuTableBorder> FSides[6];
};

class TdxNativeTableCellBorders : public IzaDiveDizuTableCellBorders {
public:
  explicit TdxNativeTableCellBorders(TdxNativeTableCell& ACell) : FCell(&ACell) {}
  TdxApiRef<IzaDiveDizuTableCellBorder> GetBottom() override { return Side(TdxTableBorderSide::Bottom); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetLeft() override { return Side(TdxTableBorderSide::Left); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetRight() override { return Side(TdxTableBorderSide::Right); }
  TdxApiRef<IzaDiveDizuTableCellBorder> GetTop() override { return Side(TdxTableBorderSide::Top); }

private:
  TdxApiRef<IzaDiveDizuTableCellBorder> Side(TdxTableBorderSide ASide);
  TdxReference<TdxNativeTableCell> FCell;
  TdxApiRef<IzaDiveDizuTableCellBorder> FSides[6];
};
