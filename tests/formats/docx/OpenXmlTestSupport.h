/*
 * Reads a WordprocessingML document from a string, with the test supplying what the rest of a
 * package would. The two import methods wrap the content in a w:document root with the prefixes
 * bound and feed the bytes to the base importer. The import core then finds the root and hands the
 * reader on, and the destination for it comes from the factory given to the constructor. Style and
 * numbering lookups answer from public maps, which must be filled before the elements that use
 * them are read.
 */
#pragma once

// A WordprocessingML importer for tests: its main document destination and its
// character styles come from the test.

#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Xml.h"

#include <functional>
#include <map>
#include <string>

namespace velmo::test {

inline constexpr std::string_view WordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

class TOpenXmlTestImporter : public TdxWordProcessingMLBaseImporter {
public:
  using TRootFactory = std::function<TdxDestinationPtr(TdxWordProcessingMLBaseImporter&)>;

  // ARoot is called when the main destination is made and must not be empty: calling an empty
  // std::function throws.
  TOpenXmlTestImporter(TdxDocumentModel& AModel, TRootFactory ARoot, bool AIgnoreParseErrors = false)
      : TdxWordProcessingMLBaseImporter(&AModel, MakeOptions(AIgnoreParseErrors)), FRoot(std::move(ARoot)) {}

  // The transparent comparison lets find take a string_view without building a string for the
  // lookup. An id that is not here gives -1.
  std::map<std::string, int32_t, std::less<>> CharacterStyles;
  std::map<std::string, int32_t, std::less<>> ParagraphStyles;
  // w:num id to model numbering list index.
  std::map<int32_t, int32_t> NumberingLists;

  std::string_view GetWordProcessingNamespaceConst() const override { return WordNamespace; }
  std::string_view GetOfficeNamespace() const override { return "urn:schemas-microsoft-com:office:office"; }
  int32_t LookupCharacterStyleIndex(std::string_view AStyleId) override {
    const auto found = CharacterStyles.find(AStyleId);
    return found == CharacterStyles.end() ? -1 : found->second;
  }
  int32_t LookupParagraphStyleIndex(std::string_view AStyleId) override {
    const auto found = ParagraphStyles.find(AStyleId);
    return found == ParagraphStyles.end() ? -1 : found->second;
  }
  int32_t LookupNumberingListIndex(int32_t ANumberingId) override {
    const auto found = NumberingLists.find(ANumberingId);
    return found == NumberingLists.end() ? -1 : found->second;
  }
  using TdxDocumentModelImporter::Import;

  // Loads w:document with ABody inside w:body (prefixes w, wps, mc and v bound).
  void ImportBody(std::string_view ABody) { ImportDocument("<w:body>" + std::string(ABody) + "</w:body>"); }
  // Loads w:document with AContent inside.
  void ImportDocument(std::string_view AContent) {
    const std::string text =
        std::string("<w:document xmlns:w=\"") + std::string(WordNamespace) +
        "\" xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\""
        " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" xmlns:v=\"urn:v\">" +
        std::string(AContent) + "</w:document>";
    TdxMemoryStream stream(std::vector<uint8_t>(text.begin(), text.end()));
    Import(&stream);
  }

protected:
  TdxDestinationPtr CreateMainDocumentDestination() override { return FRoot(*this); }
  void ImportCore(TdxStream& AStream) override {
    const std::unique_ptr<TdxXmlReader> reader = CreateXmlReader(AStream);
    // ImportMainDocument gets the reader standing on the root; without one the import ends here
    // with an error.
    if (!ReadToRootElement(*reader, "document")) ThrowInvalidFile();
    ImportMainDocument(*reader, &AStream);
  }

private:
  // Static, because the constructor calls it for an argument of the base class, before this
  // object's members exist.
  static std::shared_ptr<IdxImporterOptions> MakeOptions(bool AIgnoreParseErrors) {
    auto options = TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>();
    options->SetIgnoreParseErrors(AIgnoreParseErrors);
    return options;
  }

  TRootFactory FRoot;
};

}  // namespace velmo::test
