#pragma once

// The DOCX reader's entry: the registry and probe objects, the package (its parts,
// extracted once, found by name ignoring case), the relationships between parts,
// the order in which parts are read, encrypted packages and alternative-format chunks.

#include "formats/core/zaDiveDizu.Import.Services.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Theme.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.Zip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TdxChartPackagePart;
class TdxDocumentEncryptionProperties;
class TdxEndNote;
class TdxFootNote;
class TdxMemoryStream;
class TdxOfficeImageReference;
class TdxOpenXmlDocumentImporterOptions;
class TdxPieceTable;
class TdxStream;
class TdxUriOfficeImage;

// The namespaces and relationship types the package reader looks for.
namespace dxOpenXml {
inline constexpr std::string_view WordProcessingNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
inline constexpr std::string_view OfficeNamespace = "urn:schemas-microsoft-com:office:office";
inline constexpr std::string_view PackageRelationsNamespace = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr std::string_view RelationsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view OfficeDocumentType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr std::string_view SettingsType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings";
inline constexpr std::string_view WebSettingsType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/webSettings";
inline constexpr std::string_view StylesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr std::string_view ThemeType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/theme";
inline constexpr std::string_view FontTableType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/fontTable";
inline constexpr std::string_view NumberingType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering";
inline constexpr std::string_view FootNotesType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/footnotes";
inline constexpr std::string_view EndNotesType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/endnotes";
inline constexpr std::string_view CommentsType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments";
// ISO 29500 Strict names the same elements and relationship types under these; a
// relationship type is the relationships namespace, "/" and the type's name in both.
inline constexpr std::string_view StrictWordProcessingNamespace = "http://purl.oclc.org/ooxml/wordprocessingml/main";
inline constexpr std::string_view StrictRelationsNamespace = "http://purl.oclc.org/ooxml/officeDocument/relationships";
}  // namespace dxOpenXml

class TdxOpenXmlDocumentImporter : public IdxDocumentImporter, public IdxFormatRatingCalculator {
public:
  TdxFileDialogFilterPtr Filter() const override { return TdxFileDialogFilter::OpenXml(); }
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::OpenXml; }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override;
  // The reader's error goes to the caller: a package that cannot be read must not
  // count as loaded once the reader has emptied the document.
  bool LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) override;
  // 0 without "PK" at the start; else how many entries name ".rels" or "document.xml"
  // (a usual package: 3). Reads the directory only and leaves the stream where it was.
  int32_t Calculate(TdxStream& AStream) override;
};

class TdxImportOpenXmlFormat : public TdxImportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::OpenXml; }
  // None for a model that is not a full document model.
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override;
  std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() override {
    return std::make_shared<TdxOpenXmlDocumentImporter>();
  }
};

// One extracted part.
class TdxPackageFile {
public:
  TdxPackageFile(std::string AFileName, std::vector<uint8_t> AData);
  ~TdxPackageFile();

  const std::string& FileName() const { return FFileName; }
  TdxMemoryStream& Stream() const { return *FStream; }
  int32_t StreamLength() const { return FStreamLength; }
  // A copy of the part, rewound, made on the first call and owned by AOwner.
  TdxMemoryStream& GetMemoryStream(std::vector<std::unique_ptr<TdxMemoryStream>>& AOwner);

private:
  std::string FFileName;
  std::unique_ptr<TdxMemoryStream> FStream;
  int32_t FStreamLength;
  TdxMemoryStream* FMemoryStream = nullptr;
};

class TdxOpenXmlRelation {
public:
  TdxOpenXmlRelation(std::string AId, std::string ATarget, std::string AType, std::string ATargetMode)
      : FId(std::move(AId)), FTarget(std::move(ATarget)), FType(std::move(AType)), FTargetMode(std::move(ATargetMode)) {}

  const std::string& Id() const { return FId; }
  const std::string& Target() const { return FTarget; }
  const std::string& Type() const { return FType; }
  // Empty when the relationship names none.
  const std::string& TargetMode() const { return FTargetMode; }

private:
  std::string FId;
  std::string FTarget;
  std::string FType;
  std::string FTargetMode;
};

class TdxOpenXmlRelationCollection {
public:
  void Add(std::unique_ptr<TdxOpenXmlRelation> ARelation) { FItems.push_back(std::move(ARelation)); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const std::vector<std::unique_ptr<TdxOpenXmlRelation>>& Items() const { return FItems; }

  // The first exact match; none for an empty key.
  const TdxOpenXmlRelation* LookupRelationById(std::string_view AId) const;
  const TdxOpenXmlRelation* LookupRelationByType(std::string_view AType) const;
  const TdxOpenXmlRelation* LookupRelationByTargetAndType(std::string_view ATarget, std::string_view AType) const;
  // "rId" and the count plus one.
  std::string GenerateId() const;

private:
  std::vector<std::unique_ptr<TdxOpenXmlRelation>> FItems;
};

// A w:altChunk waiting for the main document to end.
struct TdxAltChunkInfo {
  std::string FRelationId;
  TdxPieceTable* FPieceTable = nullptr;
  int32_t FLogPosition = 0;
};

class TdxOpenXmlImporter : public TdxWordProcessingMLBaseImporter {
public:
  // Alternative-format chunks that are packages themselves nest at most this deep.
  static constexpr int32_t MaxChunkNesting = 4;

  TdxOpenXmlImporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions);
  ~TdxOpenXmlImporter() override;

  TdxOpenXmlDocumentImporterOptions& GetOptions() const;
  // What every package of one import may unpack to together: the main package and the
  // packages of its chunks, however deep.
  const TdxZipLimits& PackageLimits() const { return *FPackageLimits; }
  void SetPackageLimits(const TdxZipLimits& AValue) { *FPackageLimits = AValue; }
  // What one import, its chunks' included, may add to the process's memory: a package
  // that unpacks into millions of paragraphs is refused as out of memory well before
  // the machine runs out.
  static constexpr int64_t DefaultMaxMemoryGrowth = int64_t{1536} << 20;
  void SetMaxMemoryGrowth(int64_t AValue) { FMaxMemoryGrowth = AValue; }

  // Part access: names compare ignoring case, a leading "/" dropped and "\" read as "/".
  virtual const TdxPackageFile* GetPackageFile(std::string_view AName) const;
  virtual TdxMemoryStream* GetPackageFileStream(std::string_view AName) const;
  // None for a missing part.
  virtual std::unique_ptr<TdxXmlReader> GetPackageFileXmlReader(std::string_view AName);
  // Empty when the part is missing.
  virtual std::unique_ptr<TdxOpenXmlRelationCollection> ImportRelations(std::string_view AName);

  virtual bool LookupRelationTargetByType(const TdxOpenXmlRelationCollection& ARelations, std::string_view AType,
                                          std::string& ATarget, std::string_view ADefaultTarget,
                                          std::string_view ARootFolder) const;
  virtual bool LookupRelationTargetById(const TdxOpenXmlRelationCollection& ARelations, std::string_view AId,
                                        std::string& ATarget, std::string_view ADefaultTarget,
                                        std::string_view ARootFolder) const;
  // The part of the current relation AId, rewound; cached per part being read.
  virtual TdxStream* LookupPackageFileStreamByRelationId(std::string_view AId, std::string_view ARootFolder,
                                                         bool ACacheStream = true);
  // The picture of the current relation AId, decoded once per part being read; none
  // when the part is missing, the placeholder when it does not decode.
  virtual TdxOfficeImageReference* LookupImageByRelationId(std::string_view AId, std::string_view ARootFolder);
  // As above, the part read as a Windows metafile of that size (hundredths of a millimetre).
  TdxOfficeImageReference* LookupMetafileByRelationId(std::string_view AId, std::string_view ARootFolder,
                                                      int32_t APictureWidth, int32_t APictureHeight);
  // A linked picture (target mode "External"): only what the external-content policy
  // allows is ever fetched; the caller owns the answer.
  virtual std::unique_ptr<TdxOfficeImageReference> LookupExternalImageByRelationId(std::string_view AId,
                                                                                   std::string_view ARootFolder);
  virtual void AddAltChunkInfo(TdxAltChunkInfo AInfo) { FAltChunkInfos.push_back(std::move(AInfo)); }
  // The note's index in the model's list; -1 for an empty id. A later note of the same
  // id takes the id over.
  int32_t RegisterFootNote(std::unique_ptr<TdxFootNote> ANote, const std::string& AId);
  int32_t RegisterEndNote(std::unique_ptr<TdxEndNote> ANote, const std::string& AId);
  // The model index of the note registered under AId; -1 when none is.
  int32_t LookupFootNoteIndex(const std::string& AId) const;
  int32_t LookupEndNoteIndex(const std::string& AId) const;
  virtual void CheckVersion() {}

  // The fonts and colours of the document's theme, read before the styles; the
  // colours' mapping comes from the settings, read before the theme.
  const TdxThemeFonts& ThemeFonts() const { return FTheme.Fonts; }
  TdxThemeColors& ThemeColors() { return FTheme.Colors; }
  const std::string& DocumentRootFolder() const { return FDocumentRootFolder; }
  // Where the document's theme part is, which the charts keep: their colours come from it.
  const std::string& ThemePart() const { return FThemePart; }
  // The parts the charts of this import keep, by their names in lower case: a part many
  // charts relate to is kept once.
  std::map<std::string, std::shared_ptr<const TdxChartPackagePart>>& KeptChartParts() { return FKeptChartParts; }
  TdxOpenXmlRelationCollection& GetDocumentRelations() const { return *FDocumentRelationsStack.back(); }
  // The relations of the part of that name (its folder dropped: the part's relations lie
  // beside the main document's), with fresh stream and picture caches, on top of the
  // stacks, so that what the part refers to resolves against its own relations.
  void PushPartRelations(std::string_view APartName);
  void PopPartRelations();

  // The Strict namespaces when the main document is a Strict one.
  std::string_view GetWordProcessingNamespaceConst() const override;
  std::string_view GetOfficeNamespace() const override;
  using TdxWordProcessingMLBaseImporter::ReadAttribute;
  std::string ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName, std::string_view ANs) override;

protected:
  void ImportCore(TdxStream& AStream) override;
  virtual void ImportFromStream(TdxStream& AStream);
  virtual void OpenPackage(TdxStream& AStream);
  virtual void GetPackageFiles(TdxStream& AStream);
  virtual void DisposePackageFiles();
  virtual std::unique_ptr<TdxOpenXmlRelationCollection> ImportRelationsCore(TdxXmlReader& AReader);
  virtual TdxStream* CreatePackageFileStreamByRelationId(std::string_view AId, std::string_view ARootFolder);
  virtual void CalculateRelationTargetCore(const TdxOpenXmlRelation* ARelation, std::string_view ARootFolder,
                                           std::string& ATarget, std::string_view ADefaultTarget) const;

  void BeforeImportMainDocument() override;
  void AfterImportMainDocument() override;
  TdxDestinationPtr CreateMainDocumentDestination() override;

  // The parts read before the main document, in this order.
  virtual void ImportSettings();
  virtual void ImportWebSettings();
  void ImportTheme();
  void ImportFontTable();
  virtual void ImportStyles();
  virtual void ImportNumbering();
  virtual void ImportFootNotes();
  virtual void ImportEndNotes();
  virtual void ImportComments();
  virtual void InsertAltChunks();
  virtual void InsertAltChunk(const TdxAltChunkInfo& AInfo);

  // Where the part of that relationship type lies beside the main document (else the
  // part of that default name).
  std::string LookupDocumentPart(std::string_view AType, std::string_view ADefaultName);
  // That part at its root element (in the WordprocessingML namespace); none when the part
  // or its root is missing. A part that is no well-formed XML is an invalid file.
  std::unique_ptr<TdxXmlReader> GetPartXmlReader(std::string_view APart, std::string_view ARootElement);
  std::unique_ptr<TdxXmlReader> GetDocumentPartXmlReader(std::string_view AType, std::string_view ADefaultName,
                                                         std::string_view ARootElement);
  // Reads that part into the destination; false, reading nothing, when the part or its
  // root is missing.
  bool ImportPartContent(std::string_view ARelationType, std::string_view ADefaultName, std::string_view ARootName,
                         TdxDestinationPtr ADestination);

private:
  using TStreamCache = std::map<std::string, TdxStream*, std::less<>>;
  using TImageCache = std::map<std::string, std::unique_ptr<TdxOfficeImageReference>, std::less<>>;

  void CheckIsEncryptedFile(TdxStream& AStream);
  TdxDocumentEncryptionProperties& EncryptionProperties() const;
  bool QueryEncryptionPassword(std::u16string& APassword) const;
  [[noreturn]] void ThrowInvalidStream(TdxStream& AStream);
  // Moves to the root w:document, transitional or Strict, and notes which it is.
  bool ReadToMainDocumentRoot(TdxXmlReader& AReader);
  TdxOfficeImageReference* CacheImage(std::string_view AId, std::unique_ptr<TdxOfficeImageReference> AImage);
  // The notes part of that relationship type (else the default name) read with its own
  // relations; a missing part or root is skipped.
  void ImportNotesPart(std::string_view AType, std::string_view ADefaultName, std::string_view ARootName,
                       TdxDestinationPtr ADestination);
  // Makes this importer read a chunk of AOuter: their budget is one, and one level deeper.
  void NestIn(const TdxOpenXmlImporter& AOuter);

  std::vector<std::unique_ptr<TdxPackageFile>> FPackageFiles;
  std::unordered_map<std::u16string, TdxPackageFile*> FPackageFileIndex;
  std::vector<std::unique_ptr<TdxOpenXmlRelationCollection>> FDocumentRelationsStack;
  std::string FDocumentRootFolder;
  bool FStrict = false;
  std::vector<TStreamCache> FPackageFileStreamsStack;
  std::vector<TImageCache> FPackageImagesStack;
  std::vector<TdxAltChunkInfo> FAltChunkInfos;
  // Note ids to their index in the model's lists.
  std::map<std::string, int32_t> FFootNotes;
  std::map<std::string, int32_t> FEndNotes;
  std::vector<std::unique_ptr<TdxMemoryStream>> FContentStreams;
  // One picture per address, fetched once; documents get clones.
  std::map<std::u16string, std::unique_ptr<TdxUriOfficeImage>> FUniqueUriBasedImages;
  std::shared_ptr<TdxZipLimits> FPackageLimits;
  int64_t FMaxMemoryGrowth = DefaultMaxMemoryGrowth;
  int32_t FChunkNesting = 0;
  TdxDocumentTheme FTheme;
  std::string FThemePart;
  std::map<std::string, std::shared_ptr<const TdxChartPackagePart>> FKeptChartParts;
};

// A part's own relations on top of the importer's stacks while the part is read.
class TdxPartRelationsScope {
public:
  TdxPartRelationsScope(TdxOpenXmlImporter& AImporter, std::string_view APartName) : FImporter(AImporter) {
    AImporter.PushPartRelations(APartName);
  }
  ~TdxPartRelationsScope() { FImporter.PopPartRelations(); }
  TdxPartRelationsScope(const TdxPartRelationsScope&) = delete;
  TdxPartRelationsScope& operator=(const TdxPartRelationsScope&) = delete;

private:
  TdxOpenXmlImporter& FImporter;
};

// Relationship parts: the root "Relationships" and its "Relationship" children.
class TdxRelationshipsDestination : public TdxElementDestination {
public:
  TdxRelationshipsDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxOpenXmlRelationCollection& ARelations)
      : TdxElementDestination(AImporter), FRelations(&ARelations) {}

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  TdxOpenXmlRelationCollection& Relations() const { return *FRelations; }

private:
  TdxOpenXmlRelationCollection* FRelations;
};

class TdxRelationDestination : public TdxLeafElementDestination {
public:
  TdxRelationDestination(TdxWordProcessingMLBaseImporter& AImporter, TdxOpenXmlRelationCollection& ARelations)
      : TdxLeafElementDestination(AImporter), FRelations(&ARelations) {}

  // A relationship lacking its id, type or target is left out.
  void ProcessElementOpen(TdxXmlReader& AReader) override;

private:
  TdxOpenXmlRelationCollection* FRelations;
};

// w:altChunk: remembered where it stands, inserted when the main document has ended.
class TdxAltChunkDestination : public TdxElementDestination {
public:
  using TdxElementDestination::TdxElementDestination;

  const TdxElementHandlerTable& GetElementHandlerTable() const override;
  void ProcessElementOpen(TdxXmlReader& AReader) override;
  void ProcessElementClose(TdxXmlReader& AReader) override;
  virtual TdxDestinationPtr CreateAltChunkPropertiesDestination();

private:
  std::string FRelId;
};

// w:altChunkPr: nothing of it is kept.
class TdxAltChunkPropertiesDestination : public TdxLeafElementDestination {
public:
  using TdxLeafElementDestination::TdxLeafElementDestination;
};

// The DOCX reader and writer in the format registries, together.
void RegisterOpenXmlFormats();
void UnregisterOpenXmlFormats();
