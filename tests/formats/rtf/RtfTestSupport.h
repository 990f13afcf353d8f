#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.SpecialCharacters.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::test {

// What the test destination saw: text, its runs, and the keywords it logged.
struct TRtfLog {
  std::u16string Text;
  std::vector<size_t> Runs;
  std::vector<std::u16string> Events;
  std::vector<std::string> BinBytes;
};

// A reader whose main story is the recording destination below.
class TTestRtfImporter : public TdxRtfImporter {
public:
  explicit TTestRtfImporter(TdxDocumentModel& AModel, std::shared_ptr<IdxImporterOptions> AOptions = nullptr)
      : TdxRtfImporter(&AModel, std::move(AOptions)) {}
  TdxRtfDestinationPtr CreateDefaultDestination() override;
  TRtfLog Log;

protected:
  void FinalizeMainStory() override {}
};

// A text destination with the special characters and a few logging keywords: "fs"
// and "b" log their parameter, "f" selects a font, "cf" logs the colour, "par" a
// line feed.
class TTestTextDestination : public TzaDiveDizuRtfDestinationBase {
public:
  using TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase;
  bool CanAppendText() const override { return true; }
  TdxRtfDestinationPtr CreateClone() override { return std::make_shared<TTestTextDestination>(Importer()); }

protected:
  void ProcessCharCore(char16_t AChar) override { Log().Text.push_back(AChar); Log().Runs.push_back(1); }
  void ProcessTextCore(std::u16string_view AText) override { Log().Text += AText; Log().Runs.push_back(AText.size()); }
  void ProcessBinCharCore(char AChar) override { Log().BinBytes.emplace_back(1, AChar); }
  const TdxKeywordTranslatorTable* GetKeywordHT() const override;
  const TdxControlCharTranslatorTable* GetControlCharHT() const override;

private:
  TRtfLog& Log() const { return static_cast<TTestRtfImporter&>(Importer()).Log; }
};

std::unique_ptr<TdxMemoryStream> RtfStream(std::string_view AText);

// Reads ARtf with the test reader; the log.
TRtfLog ReadRtf(std::string_view ARtf);

}  // namespace velmo::test
