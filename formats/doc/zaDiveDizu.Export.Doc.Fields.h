#pragma once

// The field tables of the stories, one per story that has fields.

#include "formats/doc/zaDiveDizu.Import.Doc.ContentIterator.h"
#include "formats/doc/zaDiveDizu.Import.Doc.OfficeArtContent.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class TdxBinaryWriter;
class TdxFileInformationBlock;

class TdxDocFieldsExporter {
public:
  void SetState(TdxDocContentState AState) { FState = AState; }
  // The current story's table, made on first use; none for a story without fields
  // in the file (the separator and macro stories).
  TdxDocFieldTable* GetFieldTable();
  // Closes every existing table at the last absolute position.
  void Finish(int32_t ALastCharacterPosition);
  // Writes the existing tables and sets their FIB pairs; others stay 0.
  void ExportFieldTables(TdxFileInformationBlock& AFib, const TdxBinaryWriter& AWriter) const;

  // The stories with a field table, as slots of FTables.
  enum class TStory : uint8_t { MainDocument, FootNotes, HeadersFooters, Comments, EndNotes, TextBoxes,
                                HeaderTextBoxes };
  static constexpr size_t StoryCount = 7;
  const TdxDocFieldTable* Table(TStory AStory) const { return FTables[static_cast<size_t>(AStory)].get(); }

private:
  std::array<std::unique_ptr<TdxDocFieldTable>, StoryCount> FTables;
  TdxDocContentState FState = TdxDocContentState::MainDocument;
};

// The form data of a drop-down with AEntry as its one entry, chosen: a picture-sized
// header, then the drop-down's type, name, help and macro strings and its entries.
std::vector<uint8_t> DropDownFormData(std::u16string_view AEntry);
