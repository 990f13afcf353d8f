/*
 * Reads a table's floating position from the attributes of one element and writes it straight into
 * the bound TdxTableFloatingPosition. Lengths go through ApplyLength, which skips missing
 * attributes, while anchors and alignments are written in every case, with a default if not given.
 * Text wrapping has no attribute here: it is switched on as a side effect of the positions and
 * anchors.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.Tables.Properties.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"
#include "platform/Platform.Xml.h"

// A position or an anchor away from the defaults floats the table; nothing here sets
// wrapping back to Never.
void TdxTableFloatingPositionDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const TdxWordProcessingMLVocabulary& vocabulary = importer.Vocabulary();
  TdxTableFloatingPosition& position = *FFloatingPosition;
  ApplyLength(AReader, "bottomFromText", &TdxTableFloatingPosition::InnerSetBottomFromText);
  ApplyLength(AReader, "leftFromText", &TdxTableFloatingPosition::InnerSetLeftFromText);
  ApplyLength(AReader, "rightFromText", &TdxTableFloatingPosition::InnerSetRightFromText);
  ApplyLength(AReader, "topFromText", &TdxTableFloatingPosition::InnerSetTopFromText);
  ApplyLength(AReader, "tblpX", &TdxTableFloatingPosition::InnerSetTableHorizontalPosition);
  // The test looks at the stored position, not at the attribute. A tblpX of 0 therefore does not
  // float the table, but a position that was set before and is not overwritten does.
  if (position.GetTableHorizontalPosition() != 0) SetTextWrappingAround();
  ApplyLength(AReader, "tblpY", &TdxTableFloatingPosition::InnerSetTableVerticalPosition);
  if (position.GetTableVerticalPosition() != 0) SetTextWrappingAround();
  const TdxHorizontalAnchorTypes horizontalAnchor = GetHorizontalAnchor(AReader);
  position.InnerSetHorizontalAnchor(horizontalAnchor);
  if (horizontalAnchor != TdxHorizontalAnchorTypes::Column) SetTextWrappingAround();
  const TdxVerticalAnchorTypes verticalAnchor = GetVerticalAnchor(AReader);
  position.InnerSetVerticalAnchor(verticalAnchor);
  // Margin is what a missing vertAnchor gives, so an explicit "paragraph" counts as a change and
  // floats the table.
  if (verticalAnchor != TdxVerticalAnchorTypes::Margin) SetTextWrappingAround();
  // The alignments are stored without any effect on wrapping.
  position.InnerSetHorizontalAlign(
      importer.GetWpEnumValue(AReader, "tblpXSpec", vocabulary.FHorizontalAlignModeTable, TdxHorizontalAlignMode::None));
  position.InnerSetVerticalAlign(
      importer.GetWpEnumValue(AReader, "tblpYSpec", vocabulary.FVerticalAlignModeTable, TdxVerticalAlignMode::None));
}

// "column" is no anchor name of the format, but says what "text" means.
TdxHorizontalAnchorTypes TdxTableFloatingPositionDestination::GetHorizontalAnchor(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "horzAnchor");
  // Tested before the lookup, which is given the text already read and falls back to Column.
  if (value == "column") return TdxHorizontalAnchorTypes::Column;
  return importer.GetWpEnumValueCore(value, importer.Vocabulary().FHorizontalAnchorTypesTable,
                                     TdxHorizontalAnchorTypes::Column);
}

TdxVerticalAnchorTypes TdxTableFloatingPositionDestination::GetVerticalAnchor(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const std::string value = importer.ReadAttribute(AReader, "vertAnchor");
  // Handled apart from the vocabulary table, whose fallback here is Margin.
  if (value == "paragraph") return TdxVerticalAnchorTypes::Paragraph;
  return importer.GetWpEnumValueCore(value, importer.Vocabulary().FVerticalAnchorTypesTable,
                                     TdxVerticalAnchorTypes::Margin);
}

void TdxTableFloatingPositionDestination::ApplyLength(TdxXmlReader& AReader, const char* AName,
                                                      void (TdxTableFloatingPosition::*ASetter)(int32_t)) {
  const int32_t value = GetImporter().GetWpSTIntegerValue(AReader, AName);
  // An explicit 0 is applied and overwrites the old length; only a missing value leaves it alone.
  if (value != TdxDestinationAndXmlBasedImporter::NoValue)
    (FFloatingPosition->*ASetter)(GetUnitConverter().TwipsToModelUnits(value));
}

void TdxTableFloatingPositionDestination::SetTextWrappingAround() {
  // May run several times for one element, which does no harm as it stores the same value.
  FFloatingPosition->InnerSetTextWrapping(TdxTextWrapping::Around);
}
