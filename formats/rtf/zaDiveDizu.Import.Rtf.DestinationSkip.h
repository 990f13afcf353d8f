#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.CharacterDecoding.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

// A group read for nothing: only "bin" is recognised, so binary data is still read
// over; characters are dropped by a skip decoder.
class TdxSkipDestination : public TzaDiveDizuRtfDestinationBase {
public:
  explicit TdxSkipDestination(TdxRtfImporter& AImporter);
  TdxRtfDestinationPtr CreateClone() override;
  // Puts back the decoder that was current when the destination was made.
  void BeforePopRtfState() override;

  // A keyword handler that skips the rest of its group.
  static void SkipGroupKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter);

protected:
  bool ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter) override;
  void ProcessControlCharCore(char16_t) override {}
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;

private:
  std::unique_ptr<TdxCodePageCharacterDecoder> FOldDecoder;
};

// A nested table read for nothing; its "par" hands back to a default destination.
class TdxSkipNestedTableDestination : public TdxSkipDestination {
public:
  using TdxSkipDestination::TdxSkipDestination;
  TdxRtfDestinationPtr CreateClone() override;

protected:
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
};

// Adds the control words that open the groups read by destinations not yet built
// (style sheet, list tables, information, comments, bookmarks,
// permissions, shape groups, drawing objects, list texts, old numbering):
// such groups are skipped, never read as text.
void AddSkippedGroupKeywords(TdxKeywordTranslatorTable& ATable);
