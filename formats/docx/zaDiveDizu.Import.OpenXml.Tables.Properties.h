#pragma once

// w:tblPr, w:trPr and w:tcPr: table, row and cell properties. The same destinations
// read them in tables and in table styles; a style binds them to its own properties.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

#include <cstdint>

class TdxTable;
class TdxTableCell;
class TdxTableProperties;
class TdxTableRowProperties;
class TdxTableCellProperties;
class TdxWidthUnit;
class TdxHeightUnit;
class TdxCellMargins;
class TdxTableFloatingPosition;
class TdxBorderBase;
class TdxBordersBase;
class TdxTableBorders;
class TdxTableCellBorders;
enum class TdxHorizontalAnchorTypes : uint8_t;
enum class TdxVerticalAnchorTypes : uint8_t;

// Opens the properties' initialisation mode for the element's lifetime: the changes
// are collected and applied once, without undo records. A style reader that wants the
// batch update instead overrides ProcessElementOpen and ProcessElementClose.
template <class TProperties>
class TdxTablePropertiesBaseDestination : public TdxElementDestination {
public:
  TdxTablePropertiesBaseDestination(TdxWordProcessingMLBaseImporter& AImporter, TProperties& AProperties)
      : TdxElementDestination(AImporter), FProperties(&AProperties) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  TProperties& Properties() const { return *FProperties; }

protected:
  TProperties* FProperties;
};

extern template class TdxTablePropertiesBaseDestination<TdxTableProperties>;
extern template class TdxTablePropertiesBaseDestination<TdxTableRowProperties>;
extern template class TdxTablePropertiesBaseDestination<TdxTableCellProperties>;

// w:tblPr of a style and w:tblPrEx of a row.
class TdxTablePropertiesDestinationCore : public TdxTablePropertiesBaseDestination<TdxTableProperties> {
public:
  using TdxTablePropertiesBaseDestination::TdxTablePropertiesBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;

  static TdxTablePropertiesDestinationCore& GetThis(TdxWordProcessingMLBaseImporter& AImporter);

protected:
  static TdxElementHandlerTable CreateElementHandlerTable();
};

// w:tblPr of a table: adds its style.
class TdxTablePropertiesDestination : public TdxTablePropertiesDestinationCore {
public:
  TdxTablePropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTable& ATable);
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxTable& Table() const { return *FTable; }

private:
  TdxTable* FTable;
};

// w:trPr
class TdxTableRowPropertiesDestination : public TdxTablePropertiesBaseDestination<TdxTableRowProperties> {
public:
  using TdxTablePropertiesBaseDestination::TdxTablePropertiesBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;

  static TdxTableRowPropertiesDestination& GetThis(TdxWordProcessingMLBaseImporter& AImporter);
};

// w:tcPr of a style.
class TdxTableCellPropertiesDestinationCore : public TdxTablePropertiesBaseDestination<TdxTableCellProperties> {
public:
  using TdxTablePropertiesBaseDestination::TdxTablePropertiesBaseDestination;
  const TdxElementHandlerTable& GetElementHandlerTable() const override;

  static TdxTableCellPropertiesDestinationCore& GetThis(TdxWordProcessingMLBaseImporter& AImporter);

protected:
  static TdxElementHandlerTable CreateElementHandlerTable();
};

// w:tcPr of a cell: adds its cell style.
class TdxTableCellPropertiesDestination : public TdxTableCellPropertiesDestinationCore {
public:
  TdxTableCellPropertiesDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell& ACell);
  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxTableCell& Cell() const { return *FCell; }

private:
  TdxTableCell* FCell;
};

// ---- the leaves bound to one property object ----

class TdxTablePropertiesElementBaseDestination : public TdxLeafElementDestination {
public:
  TdxTablePropertiesElementBaseDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FTableProperties(&AProperties) {}

protected:
  TdxTableProperties& TableProperties() const { return *FTableProperties; }

private:
  TdxTableProperties* FTableProperties;
};

class TdxTableRowPropertiesElementBaseDestination : public TdxLeafElementDestination {
public:
  TdxTableRowPropertiesElementBaseDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                              TdxTableRowProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FRowProperties(&AProperties) {}

protected:
  TdxTableRowProperties& RowProperties() const { return *FRowProperties; }

private:
  TdxTableRowProperties* FRowProperties;
};

class TdxTableCellPropertiesElementBaseDestination : public TdxLeafElementDestination {
public:
  TdxTableCellPropertiesElementBaseDestination(TdxWordProcessingMLBaseImporter& AImporter,
                                               TdxTableCellProperties& AProperties)
      : TdxLeafElementDestination(AImporter), FCellProperties(&AProperties) {}

protected:
  TdxTableCellProperties& CellProperties() const { return *FCellProperties; }

private:
  TdxTableCellProperties* FCellProperties;
};

// w:tblW, w:tblInd, w:tblCellSpacing, w:tcW, w:wBefore, w:wAfter and the cell margins.
class TdxWidthUnitDestination : public TdxLeafElementDestination {
public:
  // AClamp brings the value into the model's range (the sign kept unless it says otherwise).
  TdxWidthUnitDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxWidthUnit& AWidthUnit,
                          int32_t (*AClamp)(int64_t) = &TdxWidthUnitInfo::ClampOffset)
      : TdxLeafElementDestination(AImporter), FWidthUnit(&AWidthUnit), FClamp(AClamp) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  // An absent w:w is not valid: the width turns Auto and keeps its value.
  virtual bool IsValid(int32_t AValue) const;

private:
  TdxWidthUnit* FWidthUnit;
  int32_t (*FClamp)(int64_t);
};

// w:tblW and w:tcW: a negative width is no width.
class TdxWidthUnitNonNegativeDestination : public TdxWidthUnitDestination {
public:
  using TdxWidthUnitDestination::TdxWidthUnitDestination;

protected:
  bool IsValid(int32_t AValue) const override;
};

// w:trHeight
class TdxHeightUnitDestination : public TdxLeafElementDestination {
public:
  TdxHeightUnitDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxHeightUnit& AHeightUnit)
      : TdxLeafElementDestination(AImporter), FHeightUnit(&AHeightUnit) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxHeightUnit* FHeightUnit;
};

// w:tblCellMar and w:tcMar
class TdxTableCellMarginsDestination : public TdxElementDestination {
public:
  TdxTableCellMarginsDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxCellMargins& AMargins)
      : TdxElementDestination(AImporter), FCellMargins(&AMargins) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxCellMargins& CellMargins() const { return *FCellMargins; }

private:
  TdxCellMargins* FCellMargins;
};

// w:tblpPr
class TdxTableFloatingPositionDestination : public TdxLeafElementDestination {
public:
  TdxTableFloatingPositionDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableFloatingPosition& APosition)
      : TdxLeafElementDestination(AImporter), FFloatingPosition(&APosition) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

protected:
  virtual TdxHorizontalAnchorTypes GetHorizontalAnchor(TdxXmlReader& AReader);
  virtual TdxVerticalAnchorTypes GetVerticalAnchor(TdxXmlReader& AReader);

private:
  void ApplyLength(TdxXmlReader& AReader, const char* AName, void (TdxTableFloatingPosition::*ASetter)(int32_t));
  void SetTextWrappingAround();

  TdxTableFloatingPosition* FFloatingPosition;
};

// w:tblStyle
class TdxTableStyleDestination : public TdxLeafElementDestination {
public:
  TdxTableStyleDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTable& ATable)
      : TdxLeafElementDestination(AImporter), FTable(&ATable) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxTable* FTable;
};

// w:tblCStyle
class TdxTableCellStyleDestination : public TdxLeafElementDestination {
public:
  TdxTableCellStyleDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCell& ACell)
      : TdxLeafElementDestination(AImporter), FCell(&ACell) {}

  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxTableCell* FCell;
};
