/*
 * Reads a paragraph's tab stops: the list reader opens one leaf for each tab element, and the leaf
 * adds a TdxTabInfo to the tab formatting both point to.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ParagraphProperties.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

const TdxElementHandlerTable& TdxTabsDestination::GetElementHandlerTable() const {
  static const TdxElementHandlerTable table{
      {"tab", [](TdxWordProcessingMLBaseImporter& AImporter, TdxXmlReader&) -> TdxDestinationPtr {
         // The handler runs before the leaf it returns can be pushed, so the top of the stack is
         // still the list reader.
         auto& tabs = static_cast<TdxTabsDestination&>(*AImporter.PeekDestination());
         return std::make_shared<TdxTabDestination>(AImporter, *tabs.FTabs);
       }}};
  return table;
}

void TdxTabDestination::ProcessElementOpen(TdxXmlReader& AReader) {
  TdxWordProcessingMLBaseImporter& importer = GetImporter();
  const int32_t position = importer.GetWpSTIntegerValue(AReader, "pos");
  if (position == TdxDestinationAndXmlBasedImporter::NoValue) return;
  const auto& vocabulary = importer.Vocabulary();
  const TzaDiveDizuTabLeaderType leader =
      importer.GetWpEnumValue(AReader, "leader", vocabulary.FTabLeaderTable, TzaDiveDizuTabLeaderType::None);
  const TzaDiveDizuTabAlignmentType alignment =
      importer.GetWpEnumValue(AReader, "val", vocabulary.FTabAlignmentTable, TzaDiveDizuTabAlignmentType::Left);
  // A cleared stop is added too, at its position and flagged as deleted, rather than left out.
  const bool deleted = importer.ReadAttribute(AReader, "val") == "clear";
  Tabs().Add(TdxTabInfo(GetUnitConverter().TwipsToModelUnits(position), alignment, leader, deleted));
}
