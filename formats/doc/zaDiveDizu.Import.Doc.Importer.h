#pragma once

// The DOC model building that needs no reader state of its own: the font names of
// runs, the text of a run as the model takes it, list membership of paragraphs, runs
// whose inverted toggles wait for their paragraph, and the end of an embedded story.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TdxDocumentModel;
class TdxDocStylesImportHelper;
class TdxPieceTable;
class TdxTextRunBase;
enum class TzaDiveDizuHeaderFooterType : uint8_t;

// Turns the font indexes of runs into names. A symbol's font applies to the symbol
// alone: the next object without a font of its own takes the font before it.
class TdxDocFontManager {
public:
  static constexpr std::u16string_view DefaultFontName = u"Times New Roman";

  // The font table at AOffset of the table stream: the entry count, the size of the
  // extra bytes after each entry, then the entries.
  TdxDocFontManager(const TdxBinaryReader& AReader, int32_t AOffset);

  // The default name for an index outside the table.
  std::u16string GetFontName(int32_t AIndex) const;
  void SetFontName(TdxDocPropertyContainer& APropertyContainer);
  // Whether a pending reset gave the container the font before the symbol.
  bool TryResetFontName(TdxDocPropertyContainer& APropertyContainer);
  int32_t FontCount() const { return static_cast<int32_t>(FDocumentFonts.size()); }

private:
  std::u16string FPreviousFont{DefaultFontName};
  bool FShouldResetFont = false;
  std::vector<std::unique_ptr<TdxDocFontFamilyName>> FDocumentFonts;
};

// Runs with inverted toggles (0x81) keep their DOC formatting until their paragraph
// exists: only then is the value they inherit, and so the one to invert, known.
class TdxDocDelayedFormatting {
public:
  // Kept only when the formatting has inverted properties.
  void Register(TdxTextRunBase& ARun, const TdxCharacterInfo& AInfo);
  bool IsEmpty() const { return FRuns.empty(); }
  // Every registered run gets its inherited values with the DOC formatting over them.
  void Process();

private:
  struct TRun {
    TdxTextRunBase* Run;
    TdxDocCharacterFormattingInfo FormattingInfo;
    TdxCharacterFormattingOptions FormattingOptions;
  };
  std::vector<TRun> FRuns;
};

// The header and footer stories of the file, per section.
class IdxDocHeaderFooterSource {
public:
  // Whether the file has a story of that kind for the section with any objects in it.
  virtual bool HasHeaderFooter(int32_t ASectionIndex, bool AIsHeader, TzaDiveDizuHeaderFooterType AType) const = 0;
  virtual void ImportHeaderFooter(TdxPieceTable& APieceTable, int32_t ASectionIndex, bool AIsHeader,
                                  TzaDiveDizuHeaderFooterType AType) = 0;

protected:
  ~IdxDocHeaderFooterSource() = default;
};

class TdxDocModelBuilder {
public:
  // A DOC file states only what differs from 10 pt "Times New Roman" paragraphs with
  // single line spacing and no spacing before or after.
  static void SetDefaultDocumentProperties(TdxDocumentModel& AModel);
  // A row mark's container before the row is rebuilt: its table part exists and names
  // the model's table style (-1 for none).
  static void PrepareTableRow(TdxDocPropertyContainer& APropertyContainer,
                              const TdxDocStylesImportHelper& AStylesHelper);
  // The section at ASectionIndex takes the container's section information; nothing
  // without one or past the model's sections.
  static void ApplySectionProperties(TdxDocumentModel& AModel, int32_t ASectionIndex,
                                     const TdxDocPropertyContainer& APropertyContainer,
                                     const TdxDocDocumentProperties& ADocumentProperties);
  // The background-shape flag and the protection settings of the DOP.
  static void SetDocumentSettings(TdxDocumentModel& AModel, const TdxDocDocumentProperties& ADocumentProperties);
  // Every section gets the stories the file has for it; a kind without one shows the
  // previous section's.
  static void SetHeadersFooters(TdxDocumentModel& AModel, const TdxDocDocumentProperties& ADocumentProperties,
                                IdxDocHeaderFooterSource& ASource);
  // CR, LF, CR LF and LF CR each become one line break; U+001E becomes "-", U+001F goes.
  static std::u16string ConvertText(std::u16string_view AText);
  // List level 12: no change. List instance 0: no list where the paragraph's style is
  // numbered. Instance i: list i - 1 when the document has it.
  static void ProcessParagraphListInfoIndex(TdxPieceTable& APieceTable, int32_t AParagraphIndex,
                                            const TdxParagraphInfo& AParagraphInfo);
  // A story that ended inside a table keeps the paragraph after it out of sight.
  static void HideLastRun(TdxPieceTable& APieceTable);
};
