// The package: its parts extracted once, found by name, and what relations point to.

#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ImageInfo.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <array>

namespace {

// A ZIP archive opens with these two bytes, so a stream of another kind is turned away before it
// is read whole.
constexpr std::array<uint8_t, 2> ZipSignature = {'P', 'K'};
// In bytes, the largest buffer GetMemoryStream copies through; a shorter part gets a buffer of
// just its own length.
constexpr int64_t CopyChunkSize = 1048576;
// The mapping mode of a metafile whose picture size is given (anisotropic).
constexpr int32_t AnisotropicMapMode = 8;

// How part names are compared: no leading "/", "/" between folders, case ignored.
std::u16string PartKey(std::string_view AName) {
  // Backslashes are turned before the leading slash is looked for, so "\word\Document.xml" and
  // "word/document.xml" both give "WORD/DOCUMENT.XML". Only one leading slash is dropped.
  std::string name(AName);
  std::replace(name.begin(), name.end(), '\\', '/');
  if (!name.empty() && name.front() == '/') name.erase(0, 1);
  return InvariantUpperCase(Utf8ToUtf16(name));
}

// A package that cannot be unpacked is refused as the reader refuses any damaged file,
// with the reason the archive gives.
std::vector<TdxZipEntry> ExtractPackage(std::span<const uint8_t> AArchive, const TdxZipLimits& ALimits) {
  try {
    return ExtractZipArchive(AArchive, ALimits);
  } catch (const EPlatformZipError& AError) {
    // Only the archive's own error type is translated; any other exception passes through as it
    // is.
    throw EzaDiveDizuArgumentException(Format(GetResString(szaDiveDizuImportOpenXmlDamagedPackage), {AError.Message()}));
  }
}

}  // namespace

// ---- one part ----

TdxPackageFile::TdxPackageFile(std::string AFileName, std::vector<uint8_t> AData)
    : FFileName(std::move(AFileName)),
      FStream(std::make_unique<TdxMemoryStream>(std::move(AData))),
      FStreamLength(static_cast<int32_t>(FStream->Size())) {
  // The kept name has forward slashes but still its case and any leading slash; PartKey levels
  // those out for the index.
  std::replace(FFileName.begin(), FFileName.end(), '\\', '/');
}

TdxPackageFile::~TdxPackageFile() = default;

// Makes a separate copy of the part on the first request and returns that same copy from then on.
// AOwner of the first call owns it, while this object keeps a bare pointer, so that list must hold
// the copy for as long as the part can be asked for it. On later calls AOwner is not used.
TdxMemoryStream& TdxPackageFile::GetMemoryStream(std::vector<std::unique_ptr<TdxMemoryStream>>& AOwner) {
  if (FMemoryStream) return *FMemoryStream;
  auto copy = std::make_unique<TdxMemoryStream>();
  FStream->Seek(0, TdxSeekOrigin::Begin);
  // A part of 2,500,000 bytes is copied as 1,048,576, again 1,048,576 and then 402,848 bytes when
  // each read fills the buffer. An empty part gives an empty buffer, which skips the loop and
  // leaves an empty copy.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min<int64_t>(CopyChunkSize, FStreamLength)));
  for (int64_t read; !buffer.empty() && (read = FStream->Read(buffer.data(), static_cast<int64_t>(buffer.size()))) > 0;)
    copy->Write(buffer.data(), read);
  // Reading and writing left both streams at their ends; each goes back to its start for whoever
  // reads it next.
  FStream->Seek(0, TdxSeekOrigin::Begin);
  copy->Seek(0, TdxSeekOrigin::Begin);
  FMemoryStream = copy.get();
  AOwner.push_back(std::move(copy));
  return *FMemoryStream;
}

// ---- the package ----

void TdxOpenXmlImporter::OpenPackage(TdxStream& AStream) { GetPackageFiles(AStream); }

// Replaces the parts held so far with those of AStream. The old ones go first, so a stream that is
// no ZIP archive leaves the importer with no parts at all.
void TdxOpenXmlImporter::GetPackageFiles(TdxStream& AStream) {
  DisposePackageFiles();
  // What is no ZIP archive holds no parts: the caller then says why it is no package.
  if (!TdxPreprocessedStream(&AStream).CheckSignature(ZipSignature)) return;
  const int64_t start = AStream.Position();
  const std::vector<uint8_t> archive = AStream.ReadToEnd();
  // Put back before unpacking, so the caller finds the stream where it was even when
  // ExtractPackage throws.
  AStream.Seek(start, TdxSeekOrigin::Begin);
  std::vector<TdxZipEntry> entries = ExtractPackage(archive, *FPackageLimits);
  // The budget is shared with the packages of chunks still to come.
  for (TdxZipEntry& entry : entries) {
    // The size has to be taken before the next line moves the data out of the entry.
    FPackageLimits->MaxTotalSize -= static_cast<int64_t>(entry.Data.size());
    auto file = std::make_unique<TdxPackageFile>(std::move(entry.Name), std::move(entry.Data));
    // emplace keeps the first of two entries whose names give the same key; the later one is still
    // owned by FPackageFiles but is not found by name.
    FPackageFileIndex.emplace(PartKey(file->FileName()), file.get());
    FPackageFiles.push_back(std::move(file));
  }
  // The count is unsigned, so it is capped at zero rather than wrapping round: with 10 left, 4
  // entries leave 6, and 12 leave 0.
  FPackageLimits->MaxEntries -= std::min(FPackageLimits->MaxEntries, entries.size());
}

// The index points into the files, so it is emptied before they are freed.
void TdxOpenXmlImporter::DisposePackageFiles() {
  FPackageFileIndex.clear();
  FPackageFiles.clear();
}

const TdxPackageFile* TdxOpenXmlImporter::GetPackageFile(std::string_view AName) const {
  const auto found = FPackageFileIndex.find(PartKey(AName));
  return found == FPackageFileIndex.end() ? nullptr : found->second;
}

// Hands out the part's own stream at whatever position its last user left it, not the copy made by
// GetMemoryStream. Null when there is no such part.
TdxMemoryStream* TdxOpenXmlImporter::GetPackageFileStream(std::string_view AName) const {
  const TdxPackageFile* file = GetPackageFile(AName);
  return file ? &file->Stream() : nullptr;
}

std::unique_ptr<TdxXmlReader> TdxOpenXmlImporter::GetPackageFileXmlReader(std::string_view AName) {
  TdxMemoryStream* stream = GetPackageFileStream(AName);
  if (!stream) return nullptr;
  // The stream is shared by all readers of the part, so an earlier reading may have left it at its
  // end.
  stream->Seek(0, TdxSeekOrigin::Begin);
  return CreateXmlReader(*stream);
}

// ---- relation targets ----

bool TdxOpenXmlImporter::LookupRelationTargetByType(const TdxOpenXmlRelationCollection& ARelations,
                                                    std::string_view AType, std::string& ATarget,
                                                    std::string_view ADefaultTarget, std::string_view ARootFolder) const {
  // ATarget is filled in either case, from the relation or from the default; the result tells the
  // caller which of the two it got.
  const TdxOpenXmlRelation* relation = ARelations.LookupRelationByType(AType);
  CalculateRelationTargetCore(relation, ARootFolder, ATarget, ADefaultTarget);
  return relation != nullptr;
}

bool TdxOpenXmlImporter::LookupRelationTargetById(const TdxOpenXmlRelationCollection& ARelations, std::string_view AId,
                                                  std::string& ATarget, std::string_view ADefaultTarget,
                                                  std::string_view ARootFolder) const {
  const TdxOpenXmlRelation* relation = ARelations.LookupRelationById(AId);
  CalculateRelationTargetCore(relation, ARootFolder, ATarget, ADefaultTarget);
  return relation != nullptr;
}

void TdxOpenXmlImporter::CalculateRelationTargetCore(const TdxOpenXmlRelation* ARelation, std::string_view ARootFolder,
                                                     std::string& ATarget, std::string_view ADefaultTarget) const {
  const std::string_view name = ARelation ? std::string_view(ARelation->Target()) : ADefaultTarget;
  // With the root folder "word", the target "media/a.png" becomes "word/media/a.png", while
  // "/word/media/a.png" stays as written. The leading slash counts only for a relation's target: a
  // default target gets the folder whenever one is given.
  const bool asWritten = ARelation ? ARootFolder.empty() || name.starts_with('/') : ARootFolder.empty();
  ATarget = asWritten ? std::string(name) : std::string(ARootFolder) + "/" + std::string(name);
}

// ---- part streams and pictures by relation id ----

TdxStream* TdxOpenXmlImporter::LookupPackageFileStreamByRelationId(std::string_view AId, std::string_view ARootFolder,
                                                                   bool ACacheStream) {
  // Only the top cache of the stack is searched, since a relation id is unique only among the
  // relations of one part. The stack must not be empty here.
  TStreamCache& cache = FPackageFileStreamsStack.back();
  const auto found = cache.find(AId);
  TdxStream* stream = found != cache.end() ? found->second : CreatePackageFileStreamByRelationId(AId, ARootFolder);
  if (!stream) return nullptr;
  // Each lookup of an id returns the same stream, rewound, so a caller must be done reading before
  // the id is looked up again.
  stream->Seek(0, TdxSeekOrigin::Begin);
  if (ACacheStream) cache.emplace(std::string(AId), stream);
  return stream;
}

TdxStream* TdxOpenXmlImporter::CreatePackageFileStreamByRelationId(std::string_view AId, std::string_view ARootFolder) {
  std::string target;
  if (!LookupRelationTargetById(GetDocumentRelations(), AId, target, "", ARootFolder)) return nullptr;
  // GetPackageFile gives a const part, but GetMemoryStream records its copy in it, hence the cast.
  auto* file = const_cast<TdxPackageFile*>(GetPackageFile(target));
  return file ? &file->GetMemoryStream(FContentStreams) : nullptr;
}

// The cache of the current level owns the image and the caller gets a plain pointer. A null image
// is not stored, so a later lookup of that id tries again.
TdxOfficeImageReference* TdxOpenXmlImporter::CacheImage(std::string_view AId,
                                                        std::unique_ptr<TdxOfficeImageReference> AImage) {
  if (!AImage) return nullptr;
  auto& slot = FPackageImagesStack.back()[std::string(AId)];
  slot = std::move(AImage);
  return slot.get();
}

TdxOfficeImageReference* TdxOpenXmlImporter::LookupImageByRelationId(std::string_view AId,
                                                                     std::string_view ARootFolder) {
  TImageCache& cache = FPackageImagesStack.back();
  if (const auto found = cache.find(AId); found != cache.end()) return found->second.get();
  // A missing relation or part gives null and caches nothing, unlike a part that is there but does
  // not decode, whose placeholder is cached and spares a second attempt.
  TdxStream* stream = LookupPackageFileStreamByRelationId(AId, ARootFolder);
  if (!stream) return nullptr;
  try {
    std::unique_ptr<TdxOfficeImageReference> image = GetDocumentModel().CreateImage(*stream);
    if (image->Image()) return CacheImage(AId, std::move(image));
  } catch (const std::exception&) {
  }
  // A picture that does not decode shows as the placeholder: the page keeps its place.
  return CacheImage(AId, GetDocumentModel().CreateImage(TdxUriOfficeImage::CreatePlaceHolder(0, 0)));
}

TdxOfficeImageReference* TdxOpenXmlImporter::LookupMetafileByRelationId(std::string_view AId,
                                                                        std::string_view ARootFolder,
                                                                        int32_t APictureWidth, int32_t APictureHeight) {
  // The cache is the one LookupImageByRelationId uses, so an id already in it returns the stored
  // image and the width and height passed here play no part.
  TImageCache& cache = FPackageImagesStack.back();
  if (const auto found = cache.find(AId); found != cache.end()) return found->second.get();
  TdxStream* stream = LookupPackageFileStreamByRelationId(AId, ARootFolder);
  if (!stream) return nullptr;
  try {
    TdxMemoryStream bytes(stream->ReadToEnd());
    TdxRtfImageInfo info(&GetDocumentModel());
    info.LoadMetafileFromStream(bytes, AnisotropicMapMode, APictureWidth, APictureHeight);
    return CacheImage(AId, std::move(info.FRtfImage));
  } catch (const std::exception&) {
    // A metafile that fails to load gets no placeholder; the caller has to deal with null.
    return nullptr;
  }
}

std::unique_ptr<TdxOfficeImageReference> TdxOpenXmlImporter::LookupExternalImageByRelationId(std::string_view AId,
                                                                                             std::string_view) {
  const TdxOpenXmlRelation* relation = GetDocumentRelations().LookupRelationById(AId);
  // Only a relation marked external, in any letter case, is followed here; one that points into
  // the package gives null.
  if (!relation || !AsciiSameText(Utf8ToUtf16(relation->TargetMode()), u"external")) return nullptr;
  const std::u16string uri = Utf8ToUtf16(relation->Target());
  // A linked picture is read from outside the package only when the user allows it.
  if (!MayReadExternalContent(uri, GetExternalContentPolicy())) return nullptr;
  TdxDocumentModel& model = GetDocumentModel();
  // One image is kept for each address and every caller gets its own clone, so repeated links
  // share the source. The policy above is asked on each call, even for an address already held.
  auto& image = FUniqueUriBasedImages[uri];
  if (!image)
    image = std::make_unique<TdxUriOfficeImage>(&model.ImageCache(), &model, std::vector<std::u16string>{uri}, 0, 0,
                                                false, 0);
  return image->Clone(&model.ImageCache());
}
