/*
 * Opens a docx package, finds its main document part through the root relations and feeds that
 * part to the destinations, after the settings, styles, numbering and notes it refers to are in
 * place. The registry classes at the top rate a stream, copy the options and create the importer.
 * The root element of the main part decides whether strict or transitional namespaces are used,
 * and every later part lookup follows that choice. Relations, part streams and images sit on three
 * parallel stacks, so a part with its own relations can be read in the middle of the import. Notes
 * are registered by id before the body is read, which lets a reference in the text find its index.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"

#include "formats/docx/zaDiveDizu.Export.OpenXml.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Comments.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.FontTable.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Notes.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.Settings.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <array>

namespace {

constexpr std::array<uint8_t, 2> ZipSignature = {'P', 'K'};

// The result has the concrete OpenXml options type whatever the caller passes, which GetOptions
// relies on for its cast. Null gives the defaults, and the import works on its own copy, so the
// caller's object is not changed.
std::shared_ptr<TdxOpenXmlDocumentImporterOptions> CopyOptions(const IdxImporterOptions* AOptions) {
  auto options = TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>();
  if (AOptions) options->CopyFrom(AOptions);
  return options;
}

// The stream's bytes from its position on; the position is left where it was.
std::vector<uint8_t> RemainingBytes(TdxStream& AStream) {
  const int64_t start = AStream.Position();
  std::vector<uint8_t> result = AStream.ReadToEnd();
  AStream.Seek(start, TdxSeekOrigin::Begin);
  return result;
}

// A name counts once even if both texts occur in it. The comparison ignores case, and
// "word/_rels/document.xml.rels" matches as well as "word/document.xml".
bool CountsForRating(const std::string& AName) {
  const std::u16string name = InvariantUpperCase(Utf8ToUtf16(AName));
  return name.find(u".RELS") != std::u16string::npos || name.find(u"DOCUMENT.XML") != std::u16string::npos;
}

// The folder part of a part name: "word" for "word/document.xml", empty at the root.
std::string FolderOf(const std::string& APartName) {
  const size_t slash = APartName.rfind('/');
  return slash == std::string::npos ? std::string() : APartName.substr(0, slash);
}

// The part name without its folder: "document.xml" for "word/document.xml", and the whole name
// when there is no slash.
std::string FileNameOf(const std::string& APartName) {
  const size_t slash = APartName.rfind('/');
  return slash == std::string::npos ? APartName : APartName.substr(slash + 1);
}

}  // namespace

// ---- registry entries ----

std::shared_ptr<IdxImporterOptions> TdxOpenXmlDocumentImporter::SetupLoading() const { return CopyOptions(nullptr); }

// The result is true whenever the call returns; a document that cannot be read leaves as an
// exception from Import, not as false.
bool TdxOpenXmlDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                              IdxImporterOptions* AOptions) {
  TdxOpenXmlImporter(ADocumentModel, CopyOptions(AOptions)).Import(&AStream);
  return true;
}

// The rating is the number of part names that CountsForRating accepts. A package with
// "_rels/.rels", "word/document.xml" and "word/_rels/document.xml.rels" gets 3, while
// "[Content_Types].xml" adds nothing. A stream without the zip signature, or a zip whose directory
// cannot be listed, gets 0 and raises no zip error, so other formats can still be tried on it.
int32_t TdxOpenXmlDocumentImporter::Calculate(TdxStream& AStream) {
  if (!TdxPreprocessedStream(&AStream).CheckSignature(ZipSignature)) return 0;
  try {
    int32_t rating = 0;
    for (const std::string& name : ListZipArchive(RemainingBytes(AStream)))
      if (CountsForRating(name)) ++rating;
    return rating;
  } catch (const EPlatformZipError&) {
    return 0;
  }
}

// Null when the model is not a TdxDocumentModel, a null model included, so the caller has to check
// the result.
std::unique_ptr<TdxDocumentModelImporter> TdxImportOpenXmlFormat::GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                                              std::shared_ptr<IdxImporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  return std::make_unique<TdxOpenXmlImporter>(model, CopyOptions(AOptions.get()));
}

// Import and export are registered as a pair; UnregisterOpenXmlFormats has to take back both.
void RegisterOpenXmlFormats() {
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportOpenXmlFormat>());
  RegisterOpenXmlExportFormat();
}

void UnregisterOpenXmlFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::OpenXml);
  UnregisterOpenXmlExportFormat();
}

// ---- the importer ----

TdxOpenXmlImporter::TdxOpenXmlImporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions)
    : TdxWordProcessingMLBaseImporter(ADocumentModel, std::move(AOptions)),
      FPackageLimits(std::make_shared<TdxZipLimits>()) {}

TdxOpenXmlImporter::~TdxOpenXmlImporter() { DisposePackageFiles(); }

// The cast is to a reference, so options of another type throw std::bad_cast here. Importers made
// through the registry entries get theirs from CopyOptions and cannot fail this way.
TdxOpenXmlDocumentImporterOptions& TdxOpenXmlImporter::GetOptions() const {
  return dynamic_cast<TdxOpenXmlDocumentImporterOptions&>(*Options());
}

// Depends on FStrict, which ReadToMainDocumentRoot sets. Until the main root has been seen the
// answer says nothing about the document, so no other part may be searched for its root before
// that.
std::string_view TdxOpenXmlImporter::GetWordProcessingNamespaceConst() const {
  return FStrict ? dxOpenXml::StrictWordProcessingNamespace : dxOpenXml::WordProcessingNamespace;
}

// Callers ask for relationship attributes such as r:id by the transitional namespace. A strict
// document writes them in another one, so the namespace is exchanged here and the destinations
// need not know the difference. Other namespaces pass unchanged.
std::string TdxOpenXmlImporter::ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName,
                                              std::string_view ANs) {
  const bool strictRelations = FStrict && ANs == dxOpenXml::RelationsNamespace;
  return TdxWordProcessingMLBaseImporter::ReadAttribute(AReader, AAttributeName,
                                                        strictRelations ? dxOpenXml::StrictRelationsNamespace : ANs);
}

std::string_view TdxOpenXmlImporter::GetOfficeNamespace() const { return dxOpenXml::OfficeNamespace; }

TdxDocumentEncryptionProperties& TdxOpenXmlImporter::EncryptionProperties() const {
  return *GetDocumentModel().GetEncryptionProperties();
}

bool TdxOpenXmlImporter::QueryEncryptionPassword(std::u16string& APassword) const {
  return GetDocumentModel().QueryEncryptionPassword(APassword);
}

// The steps depend on each other: the root element sets FStrict for all later namespace tests, and
// FDocumentRootFolder must be known before PushPartRelations, which builds the path of the
// relations part from it. The errors must leave by exception, since the reader is dereferenced
// right after the checks.
void TdxOpenXmlImporter::ImportFromStream(TdxStream& AStream) {
  OpenPackage(AStream);
  std::string documentPart;
  LookupRelationTargetByType(*ImportRelations("_rels/.rels"), dxOpenXml::OfficeDocumentType, documentPart,
                             "document.xml", "");
  const std::unique_ptr<TdxXmlReader> reader = GetPackageFileXmlReader(documentPart);
  if (!reader) {
    // An encrypted document is a compound file and not a zip, so it too ends up without a main
    // part. It is tested first, before the stream is reported as damaged or as no package.
    CheckIsEncryptedFile(AStream);
    // A package without its main document (one holding only a theme) is a damaged
    // document: the reader says so. What holds no parts is no package at all.
    if (!FPackageFiles.empty()) ThrowInvalidFile();
    ThrowInvalidStream(AStream);
  }
  // A main part of another root, or markup the reader refuses (an external entity).
  if (!ReadToMainDocumentRoot(*reader)) ThrowInvalidFile();
  FDocumentRootFolder = FolderOf(documentPart);
  // The stacks start empty, so the main document's entry is at the bottom and nothing from an
  // earlier import on the same object remains below it.
  FDocumentRelationsStack.clear();
  FPackageFileStreamsStack.clear();
  FPackageImagesStack.clear();
  PushPartRelations(documentPart);
  ImportMainDocument(*reader, GetPackageFileStream(documentPart));
}

// Only the first element is looked at, as it is the root. A malformed prolog ends in false like a
// wrong root does, and the caller turns both into one error.
bool TdxOpenXmlImporter::ReadToMainDocumentRoot(TdxXmlReader& AReader) {
  try {
    while (AReader.Read()) {
      if (AReader.NodeType() != TdxXmlNodeType::Element) continue;
      // Must come before the comparison below, because GetWordProcessingNamespaceConst answers
      // according to FStrict. A root in neither namespace leaves FStrict false and then fails the
      // test.
      FStrict = AReader.NamespaceURI() == dxOpenXml::StrictWordProcessingNamespace;
      return AReader.LocalName() == "document" && AReader.NamespaceURI() == GetWordProcessingNamespaceConst();
    }
  } catch (const EPlatformXmlError&) {
  }
  return false;
}

// The message names the kind of stream that was passed, falling back to the general class for
// other streams.
void TdxOpenXmlImporter::ThrowInvalidStream(TdxStream& AStream) {
  const std::u16string className = dynamic_cast<TdxMemoryStream*>(&AStream) ? u"TdxMemoryStream"
                                   : dynamic_cast<TdxFileStream*>(&AStream) ? u"TdxFileStream"
                                                                            : u"TdxStream";
  TzaDiveDizuExceptions::ThrowArgumentException(u"stream", className);
}

// For "word/document.xml" the relations are read from "word/_rels/document.xml.rels". Relationship
// ids are unique within one part only: "rId1" of the footnotes and "rId1" of the document may be
// different pictures. That is why each part gets fresh stream and image entries along with its
// relations.
void TdxOpenXmlImporter::PushPartRelations(std::string_view APartName) {
  FDocumentRelationsStack.push_back(
      ImportRelations(FDocumentRootFolder + "/_rels/" + FileNameOf(std::string(APartName)) + ".rels"));
  FPackageFileStreamsStack.emplace_back();
  FPackageImagesStack.emplace_back();
}

// Takes one entry off each stack, so it must match exactly one PushPartRelations; the three stacks
// always have the same depth.
void TdxOpenXmlImporter::PopPartRelations() {
  FDocumentRelationsStack.pop_back();
  FPackageFileStreamsStack.pop_back();
  FPackageImagesStack.pop_back();
}

TdxDestinationPtr TdxOpenXmlImporter::CreateMainDocumentDestination() {
  return std::make_shared<TdxDocumentDestination>(*this);
}

// ---- the parts read before the main document ----

void TdxOpenXmlImporter::BeforeImportMainDocument() {
  // These belong to one document. Note ids left from an earlier import would send references to
  // wrong indexes.
  FAltChunkInfos.clear();
  FFootNotes.clear();
  FEndNotes.clear();
  ImportSettings();
  ImportWebSettings();
  ImportTheme();
  ImportFontTable();
  ImportStyles();
  ImportNumbering();
  // When the model does not allow footnotes the part is not read, the id map stays empty and
  // LookupFootNoteIndex gives -1. Endnotes work the same way.
  if (GetDocumentModel().GetDocumentCapabilities()->FootNotesAllowed()) ImportFootNotes();
  if (GetDocumentModel().GetDocumentCapabilities()->EndNotesAllowed()) ImportEndNotes();
  ImportComments();
  // Both links join styles with numbering lists, so they have to wait until ImportStyles and
  // ImportNumbering are done.
  LinkParagraphStylesWithNumberingLists();
  LinkNumberingListStyles();
  TzaDiveDizuDestinationAndXmlBasedImporter::BeforeImportMainDocument();
}

std::string TdxOpenXmlImporter::LookupDocumentPart(std::string_view AType, std::string_view ADefaultName) {
  std::string part;
  LookupRelationTargetByType(GetDocumentRelations(), AType, part, ADefaultName, FDocumentRootFolder);
  return part;
}

// A missing part and a part without the expected root both give null, which callers treat as an
// absent optional part. Malformed XML met while looking for the root is an error for the whole
// document instead. On success the reader stands at the root element.
std::unique_ptr<TdxXmlReader> TdxOpenXmlImporter::GetPartXmlReader(std::string_view APart,
                                                                   std::string_view ARootElement) {
  std::unique_ptr<TdxXmlReader> reader = GetPackageFileXmlReader(APart);
  if (!reader) return nullptr;
  try {
    if (!FindRootElement(*reader, ARootElement, GetWordProcessingNamespaceConst())) return nullptr;
  } catch (const EPlatformXmlError&) {
    ThrowInvalidFile();
  }
  return reader;
}

std::unique_ptr<TdxXmlReader> TdxOpenXmlImporter::GetDocumentPartXmlReader(std::string_view AType,
                                                                          std::string_view ADefaultName,
                                                                          std::string_view ARootElement) {
  return GetPartXmlReader(LookupDocumentPart(AType, ADefaultName), ARootElement);
}

// True when the part was found and read. ImportStyles uses the result to skip the steps that need
// styles.
bool TdxOpenXmlImporter::ImportPartContent(std::string_view ARelationType, std::string_view ADefaultName,
                                           std::string_view ARootName, TdxDestinationPtr ADestination) {
  const std::unique_ptr<TdxXmlReader> reader = GetDocumentPartXmlReader(ARelationType, ADefaultName, ARootName);
  if (reader) ImportContent(*reader, std::move(ADestination));
  return reader != nullptr;
}

void TdxOpenXmlImporter::ImportSettings() {
  ImportPartContent(dxOpenXml::SettingsType, "settings.xml", "settings",
                    std::make_shared<TdxDocumentSettingsDestination>(*this));
}

void TdxOpenXmlImporter::ImportWebSettings() {
  ImportPartContent(dxOpenXml::WebSettingsType, "webSettings.xml", "webSettings",
                    std::make_shared<TdxDocumentWebSettingsDestination>(*this));
}

// The theme part is DrawingML, not WordprocessingML: read as it is, from its root.
void TdxOpenXmlImporter::ImportTheme() {
  FThemePart = LookupDocumentPart(dxOpenXml::ThemeType, "theme/theme1.xml");
  const std::unique_ptr<TdxXmlReader> reader = GetPackageFileXmlReader(FThemePart);
  if (!reader) return;
  try {
    // The theme is filled in place, so an exception can leave it half read; the handler therefore
    // resets fonts and colours together.
    ReadDocumentTheme(*reader, FTheme);
  } catch (const EPlatformXmlError&) {
    // A broken theme leaves the runs their own fonts and the drawings the usual colours.
    FTheme.Fonts = {};
    FTheme.Colors.ClearSlots();
  }
}

void TdxOpenXmlImporter::ImportFontTable() {
  TdxDocumentFontTable* fonts = FindDocumentFontTable(GetDocumentModel());
  if (!fonts) return;
  const std::unique_ptr<TdxXmlReader> reader = GetDocumentPartXmlReader(dxOpenXml::FontTableType, "fontTable.xml", "fonts");
  if (!reader) return;
  try {
    for (TdxDocumentFont& font : ReadFontTable(*reader, GetWordProcessingNamespaceConst())) fonts->Add(std::move(font));
  } catch (const EPlatformXmlError&) {
    // A broken font table leaves what was read: the fonts are drawn by their names.
  }
}

void TdxOpenXmlImporter::ImportStyles() {
  if (!ImportPartContent(dxOpenXml::StylesType, "styles.xml", "styles", std::make_shared<TdxStylesDestination>(*this)))
    return;
  // A style may name a parent or linked style that comes later in the part, so these relations are
  // made only after all styles are read.
  CreateStylesHierarchy();
  LinkStyles();
}

void TdxOpenXmlImporter::ImportNumbering() {
  const std::unique_ptr<TdxXmlReader> reader =
      GetDocumentPartXmlReader(dxOpenXml::NumberingType, "numbering.xml", "numbering");
  if (!reader) return;
  BeginCollectGarbage();
  ImportContent(*reader, std::make_shared<TdxNumberingsDestination>(*this));
  // The lists are built from what the destination collected, so this follows ImportContent and
  // stays inside the garbage collection bracket.
  CreateNumberingLists();
  EndCollectGarbage();
}

void TdxOpenXmlImporter::ImportFootNotes() {
  ImportNotesPart(dxOpenXml::FootNotesType, "footnotes.xml", "footnotes",
                  std::make_shared<TdxFootNotesDestination>(*this));
}

void TdxOpenXmlImporter::ImportEndNotes() {
  ImportNotesPart(dxOpenXml::EndNotesType, "endnotes.xml", "endnotes", std::make_shared<TdxEndNotesDestination>(*this));
}

void TdxOpenXmlImporter::ImportNotesPart(std::string_view AType, std::string_view ADefaultName,
                                         std::string_view ARootName, TdxDestinationPtr ADestination) {
  // The lookup goes through the document's relations, so it must come before the scope below puts
  // the notes part's own relations in force.
  const std::string part = LookupDocumentPart(AType, ADefaultName);
  const std::unique_ptr<TdxXmlReader> reader = GetPartXmlReader(part, ARootName);
  if (!reader) return;
  // A link or picture in a note names a relationship of the notes part, not of the document.
  TdxPartRelationsScope relations(*this, part);
  ImportContent(*reader, std::move(ADestination));
}

// Nothing of the comments reaches the model, so their part's own relations are not read.
void TdxOpenXmlImporter::ImportComments() {
  ImportPartContent(dxOpenXml::CommentsType, "comments.xml", "comments", std::make_shared<TdxCommentsDestination>(*this));
}

void TdxOpenXmlImporter::AfterImportMainDocument() {
  TzaDiveDizuDestinationAndXmlBasedImporter::AfterImportMainDocument();
  // One document-wide setting is copied to each section, which is possible only now that the body
  // has created them.
  if (GetGutterAtTop()) {
    TdxSectionCollection& sections = *GetDocumentModel().GetSections();
    for (int32_t i = 0; i < sections.GetCount(); ++i)
      sections.GetItem(i)->Margins().SetGutterAlignment(TdxSectionGutterAlignment::Top);
  }
  // Runs before NormalizeZOrder, so that the order is settled over the final content, inserted
  // chunks included.
  InsertAltChunks();
  GetDocumentModel().NormalizeZOrder();
}

// ---- notes ----

namespace {

// The result is the note's index in the model's collection, also stored under its id: with two
// notes present, a third with id "5" gives 2. A note with an empty id could never be referred to,
// so it is dropped and the result is -1. A repeated id points to the later note, while the earlier
// one stays in the collection and no index shifts.
template <class TNote, class TCollection>
int32_t RegisterNote(TCollection& ANotes, std::map<std::string, int32_t>& AIds, std::unique_ptr<TNote> ANote,
                     const std::string& AId) {
  if (AId.empty()) return -1;
  ANotes.Append(std::move(ANote));
  return AIds[AId] = ANotes.GetCount() - 1;
}

// An unknown id gives -1, the same value RegisterNote uses for a note it did not take; callers
// must test for it before indexing.
int32_t LookupNoteIndex(const std::map<std::string, int32_t>& AIds, const std::string& AId) {
  const auto found = AIds.find(AId);
  return found == AIds.end() ? -1 : found->second;
}

}  // namespace

int32_t TdxOpenXmlImporter::RegisterFootNote(std::unique_ptr<TdxFootNote> ANote, const std::string& AId) {
  return RegisterNote(GetDocumentModel().GetFootNotes(), FFootNotes, std::move(ANote), AId);
}

int32_t TdxOpenXmlImporter::RegisterEndNote(std::unique_ptr<TdxEndNote> ANote, const std::string& AId) {
  return RegisterNote(GetDocumentModel().GetEndNotes(), FEndNotes, std::move(ANote), AId);
}

int32_t TdxOpenXmlImporter::LookupFootNoteIndex(const std::string& AId) const { return LookupNoteIndex(FFootNotes, AId); }

int32_t TdxOpenXmlImporter::LookupEndNoteIndex(const std::string& AId) const { return LookupNoteIndex(FEndNotes, AId); }
