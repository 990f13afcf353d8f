#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"
#include "model/zaDiveDizu.DocumentModel.TableFormatting.h"

#include <cstdint>

// The text of one story: decoded characters become runs of its piece table in the
// pending character formatting; the character, paragraph, tab, list and special
// character keywords build that formatting.
class TdxDestinationPieceTable : public TzaDiveDizuRtfDestinationBase {
public:
  TdxDestinationPieceTable(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable);

  bool CanAppendText() const override { return true; }
  // A finished picture group becomes an inline picture (a space when it has none).
  void NestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) override;
  // A nested group of a destination that keeps this clone is skipped up to its "par".
  TdxRtfDestinationPtr CreateClone() override;
  // Ends the story once it is read: its tables, its last paragraph, bookmarks and
  // permissions, then the reduction of its formatting to the model's difference form.
  virtual void FinalizePieceTableCreation();
  // "field": a new field info on the story's field stack and a field destination.
  virtual void StartNewField();
  // The story's collected tables become model tables.
  void InsertTables();
  // Each table, row and cell keeps as set only what its table style does not give;
  // then the story's tables are repaired.
  void NormalizeTablesProperties();

  // 0 low ANSI, 1 double-byte, 2 high ANSI.
  static int32_t CalculateCharType(char16_t ACh);
  static bool IsLowAnsiCharacter(char16_t ACh) { return ACh <= 0x7F; }
  static bool IsDoubleByteChar(char16_t ACh);
  // Hundredths of a percent to a pattern; an inexact value gives Clear.
  static TdxShadingPattern GetShadingPattern(int32_t AValue);
  // 0 for the patterns that are not percentages.
  static int32_t GetShadingValue(TdxShadingPattern APattern);

  static const TdxKeywordTranslatorTable& PieceTableKeywordHT();
  static const TdxControlCharTranslatorTable& PieceTableControlCharHT();
  // Fills ATable with the keywords every text destination knows.
  static void AddPieceTableKeywords(TdxKeywordTranslatorTable& ATable);

protected:
  void ProcessCharCore(char16_t ACh) override;
  void ProcessTextCore(std::u16string_view AText) override;
  const TdxKeywordTranslatorTable* GetKeywordHT() const override { return &PieceTableKeywordHT(); }
  const TdxControlCharTranslatorTable* GetControlCharHT() const override { return &PieceTableControlCharHT(); }
  // Also repairs the story's tables.
  virtual void FixLastParagraph();
  // Styles linked with their lists, then styles, paragraphs, runs and tables normalised.
  void NormalizeProperties();

private:
  void InsertTextCore(std::u16string_view AText);
  // One character in its associated font, if its class has one.
  void AppendChar(char16_t ACh);
};
