/*
 * Declares the destinations that carry border elements into the model. The two outer ones hold a
 * set of borders and supply the handlers for its sides, and the side destinations each hold one
 * border and write to it when their element opens.
 */
#pragma once

// w:tblBorders and w:tcBorders.

#include "formats/docx/zaDiveDizu.Import.OpenXml.Destinations.h"

// Forward declarations are enough here, since the header uses these types only through pointers
// and references.
class TdxBorderBase;
class TdxTableBorders;
class TdxTableCellBorders;

// w:tblBorders
class TdxTableBordersDestination : public TdxElementDestination {
public:
  TdxTableBordersDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableBorders& ABorders)
      : TdxElementDestination(AImporter), FBorders(&ABorders) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  // Public because the side handlers are free functions that fetch the borders from the
  // destination on top of the stack.
  TdxTableBorders& Borders() const { return *FBorders; }

private:
  TdxTableBorders* FBorders;
};

// w:tcBorders
class TdxTableCellBordersDestination : public TdxElementDestination {
public:
  TdxTableCellBordersDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxTableCellBorders& ABorders)
      : TdxElementDestination(AImporter), FBorders(&ABorders) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxTableCellBorders& Borders() const { return *FBorders; }

private:
  TdxTableCellBorders* FBorders;
};

// Holds the border for both kinds of side and leaves the reading of attributes to the derived
// classes.
class TdxTableBorderElementDestinationBase : public TdxBorderDestination {
public:
  TdxTableBorderElementDestinationBase(TdxWordProcessingMLBaseImporter& AImporter, TdxBorderBase& ABorder)
      : TdxBorderDestination(AImporter), FBorder(&ABorder) {}

protected:
  TdxBorderBase& Border() const { return *FBorder; }

private:
  // Not owned: the border must outlive the destination.
  TdxBorderBase* FBorder;
};

// A side of w:tblBorders: each attribute given is applied.
class TdxTableBorderElementDestination : public TdxTableBorderElementDestinationBase {
public:
  using TdxTableBorderElementDestinationBase::TdxTableBorderElementDestinationBase;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};

// A side of w:tcBorders: one that names no style and sets nothing leaves the side untouched.
class TdxTableCellBorderElementDestination : public TdxTableBorderElementDestinationBase {
public:
  using TdxTableBorderElementDestinationBase::TdxTableBorderElementDestinationBase;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
};
