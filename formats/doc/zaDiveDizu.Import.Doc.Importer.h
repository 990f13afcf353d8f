#pragma once

// The DOC model building that needs no reader state of its own: the font names of
// runs, the text of a run as the model takes it, list membership of paragraphs, runs
// whose inverted toggles wait for their paragraph, and the end of an embedded story.

#include "formats/doc/zaDiveDizu.Import.Doc.BinaryIO.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "formats/doc/zaDiveDizu.Import.Doc.DocumentProperties.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Objects.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Tables.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.Import.Core.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TdxDocContentBuilder;
class TdxDocListsImportHelper;
class TdxDocumentModel;
class TdxDocStylesImportHelper;
class TdxFloatingObjectAnchorRun;
class TdxInputPosition;
struct TdxDocReaderOptions;
class TdxPieceTable;
class TdxFootNoteRunBase;
class TdxTextRunBase;
enum class TzaDiveDizuHeaderFooterType : uint8_t;

// Turns the font indexes of runs into names. A symbol's font applies to the symbol
// alone: the next object without a font of its own takes the font the run before the
// symbol named; when that run named none, the next object keeps its style's font.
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
  // Every entry, into the document's font table.
  void AddFontsTo(TdxDocumentFontTable& AFonts) const;

private:
  std::optional<std::u16string> FPreviousFont;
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
  // single line spacing and no spacing before or after: those values on the document's
  // defaults, or on any character and paragraph values.
  static void SetDefaultDocumentProperties(TdxDocumentModel& AModel);
  static void SetImpliedProperties(IdxCharacterProperties& ACharacter, IdxParagraphProperties& AParagraph);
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

// Walks the object lists the content builder made and builds the model from them,
// story by story: the main text, then the headers and footers of every section;
// notes and text boxes are imported where their reference or anchor stands.
class TdxDocContentImporter final : public IdxDocTablesImportHost, public IdxDocHeaderFooterSource {
public:
  TdxDocContentImporter(TdxDocumentModel& AModel, TdxDocContentBuilder& ABuilder);
  ~TdxDocContentImporter();

  // Styles and lists, the stories, the document settings and variables.
  void ImportDocument();

  void AddCellsHorizontalMerging(TdxTableRow& ARow, int32_t AFirstCellIndex, int32_t ACount) override;
  const IdxDocumentModelUnitConverter& GetUnitConverter() const override;
  [[noreturn]] void ThrowInvalidFile() override;
  bool HasHeaderFooter(int32_t ASectionIndex, bool AIsHeader, TzaDiveDizuHeaderFooterType AType) const override;
  void ImportHeaderFooter(TdxPieceTable& APieceTable, int32_t ASectionIndex, bool AIsHeader,
                          TzaDiveDizuHeaderFooterType AType) override;

private:
  struct TPieceTableInfo;
  using THandler = void (TdxDocContentImporter::*)(IdxDocObject&, TPieceTableInfo&);

  static THandler GetHandler(TdxDocObjectType AType);
  const TdxDocObjectCollection* HeaderFooterObjects(int32_t ASectionIndex, bool AIsHeader,
                                                     TzaDiveDizuHeaderFooterType AType) const;
  void InsertEmbeddedContent(TdxPieceTable& APieceTable, const TdxDocObjectCollection& AObjects);
  void ProcessDocObject(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void Finish(TPieceTableInfo& AInfo);

  void InsertText(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertExpectedObjectAsText(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertTextCore(const std::u16string& AText, TdxDocPropertyContainer* AContainer, TPieceTableInfo& AInfo);
  void InsertParagraph(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertSection(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertTableCell(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertTableRow(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertImage(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertPictureFloatingObject(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertTextBoxFloatingObject(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertFootNoteReference(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertEndnoteReference(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertNoteNumber(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void InsertNoteRun(IdxDocObject& AObject, TPieceTableInfo& AInfo,
                     const std::function<TdxFootNoteRunBase*()>& AInsert);
  void ProcessFieldBegin(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void ProcessFieldSeparator(IdxDocObject& AObject, TPieceTableInfo& AInfo);
  void ProcessFieldEnd(IdxDocObject& AObject, TPieceTableInfo& AInfo);

  TdxFloatingObjectAnchorRun& InsertFloatingObjectAnchor(const TdxDocFloatingObjectBase& AObject,
                                                         TPieceTableInfo& AInfo);
  void SpecifyCharacterFormatting(TdxDocPropertyContainer* AContainer, TdxInputPosition& APosition);
  void SetPositionCharacterFormatting(const TdxCharacterInfo& AInfo, TdxInputPosition& APosition) const;
  void SetParagraphProperties(TPieceTableInfo& AInfo, int32_t AParagraphIndex, bool AIsSectionParagraph,
                              TdxDocPropertyContainer* AContainer);
  // The run just inserted waits for its paragraph when its toggles are inverted.
  void RegisterDelayedFormatting(TdxTextRunBase* ARun, TdxDocPropertyContainer* AContainer);
  void RegisterMarkFormatting(TPieceTableInfo& AInfo, int32_t AParagraphIndex, TdxDocPropertyContainer* AContainer);

  TdxDocumentModel& FModel;
  TdxDocContentBuilder& FBuilder;
  std::vector<std::unique_ptr<TPieceTableInfo>> FImportInfoStack;
  std::unique_ptr<TdxDocStylesImportHelper> FStylesImportHelper;
  std::unique_ptr<TdxDocListsImportHelper> FListsImportHelper;
  std::unique_ptr<TdxDocFontManager> FFontManager;
  TdxDocDelayedFormatting FDelayedFormatting;
  TdxDocCellsHorizontalMerging FCellsHorizontalMerging;
  // Text-box lists already imported: a text box whose text anchors itself again
  // would otherwise recurse without end.
  std::vector<const TdxDocObjectCollection*> FImportedTextBoxes;
  int32_t FCurrentSectionIndex = 0;
  // Whether any paragraph got frame properties: only then can a table's paragraphs
  // disagree about their frame.
  bool FParagraphFramesImported = false;
};

// The DOC importer: reads a whole file into the model. A file that fails leaves the
// document empty and the failure goes on to the caller.
class TdxDocImporter final : public TdxDocumentModelImporter {
public:
  // Without options the reader's defaults apply.
  TdxDocImporter(TdxDocumentModel& AModel, std::shared_ptr<TdxDocDocumentImporterOptions> AOptions);
  [[noreturn]] void ThrowInvalidFile() override;

protected:
  void ImportCore(TdxStream& AStream) override;

private:
  TdxDocReaderOptions GetReaderOptions() const;

  TdxDocumentModel& FModel;
  std::shared_ptr<TdxDocDocumentImporterOptions> FDocOptions;
};
