// ZIP packages on libzip: reading from and writing to memory buffers.
#include "platform/Platform.Format.h"
#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Zip.h"

#include <zip.h>

#include <algorithm>
#include <memory>
#include <new>

// Why an archive cannot be read or written, in the words of the program's language: the
// readers name the reason in their refusal.
#define PLATFORM_ZIP_STRS(X) \
  X(sdxZipNotArchive, u"The data are not a ZIP archive.") \
  X(sdxZipDamaged, u"The ZIP archive is damaged.") \
  X(sdxZipEntryDamaged, u"The compressed data of the entry \"%s\" are damaged.") \
  X(sdxZipEntryChecksum, u"The data of the entry \"%s\" do not match their checksum.") \
  X(sdxZipEntryCompression, u"The entry \"%s\" is compressed by a method that cannot be read.") \
  X(sdxZipEntryEncrypted, u"The entry \"%s\" is encrypted.") \
  X(sdxZipTooManyEntries, u"The ZIP archive holds more than %d entries.") \
  X(sdxZipTooLarge, u"The ZIP archive unpacks to more than the allowed size.") \
  X(sdxZipCannotWrite, u"The ZIP archive cannot be written.")

PLATFORM_ZIP_STRS(VELMO_DECLARE_RESOURCE_STRING)
PLATFORM_ZIP_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {PLATFORM_ZIP_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GTextsRegistration(PlatformTextsProductKey, GTexts);

// The end of central directory record, all an empty archive holds.
constexpr size_t EndRecordSize = 22;

[[noreturn]] void Fail(const TdxResourceString& AReason, std::initializer_list<TdxFormatArg> AArgs = {}) {
  throw EPlatformZipError(Format(GetResString(AReason), AArgs));
}

// libzip runs out of memory as the rest of the program does.
void FailWhenOutOfMemory(int ACode) {
  if (ACode == ZIP_ER_MEMORY) throw std::bad_alloc();
}

// Data that begin as an archive's first entry does, as a package cut short does.
bool StartsAsArchive(std::span<const uint8_t> AData) {
  static constexpr uint8_t EntrySignature[] = {'P', 'K', 3, 4};
  return AData.size() >= sizeof EntrySignature &&
         std::equal(std::begin(EntrySignature), std::end(EntrySignature), AData.begin());
}

// AData that libzip cannot open as an archive.
[[noreturn]] void FailToOpen(zip_error_t* AError, std::span<const uint8_t> AData) {
  const int code = zip_error_code_zip(AError);
  zip_error_fini(AError);
  FailWhenOutOfMemory(code);
  Fail(code == ZIP_ER_NOZIP && !StartsAsArchive(AData) ? sdxZipNotArchive : sdxZipDamaged);
}

// An entry libzip cannot open or inflate, by what went wrong.
[[noreturn]] void FailToRead(const zip_error_t* AError, const std::string& AName) {
  const int code = zip_error_code_zip(AError);
  FailWhenOutOfMemory(code);
  const std::u16string name = Utf8ToUtf16(AName);
  switch (code) {
    case ZIP_ER_CRC: Fail(sdxZipEntryChecksum, {name});
    case ZIP_ER_COMPNOTSUPP: Fail(sdxZipEntryCompression, {name});
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD: Fail(sdxZipEntryEncrypted, {name});
    default: Fail(sdxZipEntryDamaged, {name});
  }
}

[[noreturn]] void FailToWrite(int ACode) {
  FailWhenOutOfMemory(ACode);
  Fail(sdxZipCannotWrite);
}

struct TArchiveCloser {
  void operator()(zip_t* AArchive) const { zip_discard(AArchive); }
};
struct TFileCloser {
  void operator()(zip_file_t* AFile) const { zip_fclose(AFile); }
};
using TArchive = std::unique_ptr<zip_t, TArchiveCloser>;
using TFile = std::unique_ptr<zip_file_t, TFileCloser>;

// A read-only archive over AData, which must outlive it.
TArchive OpenArchive(std::span<const uint8_t> AData) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(AData.data(), AData.size(), 0, &error);
  if (!source) FailToOpen(&error, AData);
  // No consistency check of the whole archive: office programs write packages whose
  // local headers differ from the central directory in details, and read them; each
  // entry's data is still checked as it is read.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY, &error);
  if (!archive) {
    zip_source_free(source);
    FailToOpen(&error, AData);
  }
  zip_error_fini(&error);
  return TArchive(archive);
}

// Reads by chunks against the budget left, so a false size in the header cannot inflate past it.
std::vector<uint8_t> ReadEntry(zip_t* AArchive, zip_uint64_t AIndex, const std::string& AName, int64_t& ABudget) {
  TFile file(zip_fopen_index(AArchive, AIndex, 0));
  if (!file) FailToRead(zip_get_error(AArchive), AName);
  std::vector<uint8_t> data;
  // The size the directory gives, within the budget: a large entry then takes its memory
  // once instead of twice while its buffer grows.
  zip_stat_t stat;
  if (zip_stat_index(AArchive, AIndex, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && ABudget > 0)
    data.reserve(static_cast<size_t>(std::min<zip_uint64_t>(stat.size, static_cast<zip_uint64_t>(ABudget))));
  uint8_t buffer[65536];
  for (;;) {
    const zip_int64_t count = zip_fread(file.get(), buffer, sizeof buffer);
    if (count < 0) FailToRead(zip_file_get_error(file.get()), AName);
    if (count == 0) return data;
    ABudget -= count;
    if (ABudget < 0) Fail(sdxZipTooLarge);
    data.insert(data.end(), buffer, buffer + count);
  }
}

// AArchive opened, with at least its end record: libzip takes empty input for an empty archive.
TArchive OpenCheckedArchive(std::span<const uint8_t> AArchive) {
  if (AArchive.size() < EndRecordSize) Fail(StartsAsArchive(AArchive) ? sdxZipDamaged : sdxZipNotArchive);
  return OpenArchive(AArchive);
}

// The entry's name; empty for a folder entry.
std::string FileEntryName(zip_t* AArchive, zip_uint64_t AIndex) {
  const char* name = zip_get_name(AArchive, AIndex, ZIP_FL_ENC_GUESS);
  if (!name) Fail(sdxZipDamaged);
  std::string result(name);
  if (!result.empty() && result.back() == '/') result.clear();
  return result;
}

}  // namespace

std::vector<TdxZipEntry> ExtractZipArchive(std::span<const uint8_t> AArchive, const TdxZipLimits& ALimits) {
  TArchive archive = OpenCheckedArchive(AArchive);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  if (count < 0) Fail(sdxZipDamaged);
  if (static_cast<uint64_t>(count) > ALimits.MaxEntries) Fail(sdxZipTooManyEntries, {ALimits.MaxEntries});
  std::vector<TdxZipEntry> entries;
  int64_t budget = ALimits.MaxTotalSize;
  for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
    std::string entryName = FileEntryName(archive.get(), i);
    if (entryName.empty()) continue;
    std::vector<uint8_t> data = ReadEntry(archive.get(), i, entryName, budget);
    entries.push_back({std::move(entryName), std::move(data)});
  }
  return entries;
}

std::vector<std::string> ListZipArchive(std::span<const uint8_t> AArchive) {
  TArchive archive = OpenCheckedArchive(AArchive);
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  std::vector<std::string> names;
  for (zip_int64_t i = 0; i < count; ++i) {
    std::string name = FileEntryName(archive.get(), static_cast<zip_uint64_t>(i));
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void TdxZipArchiveWriter::Add(std::string_view AName, std::vector<uint8_t> AData) {
  std::string name(AName);
  std::replace(name.begin(), name.end(), '\\', '/');
  auto existing = std::find_if(FEntries.begin(), FEntries.end(), [&](const TdxZipEntry& e) { return e.Name == name; });
  if (existing != FEntries.end())
    existing->Data = std::move(AData);
  else
    FEntries.push_back({std::move(name), std::move(AData)});
}

namespace {

struct TSourceCloser {
  void operator()(zip_source_t* ASource) const { zip_source_free(ASource); }
};

[[noreturn]] void DiscardAndFail(zip_t* AArchive) {
  const int code = zip_error_code_zip(zip_get_error(AArchive));
  zip_discard(AArchive);
  FailToWrite(code);
}

std::vector<uint8_t> ReadSource(zip_source_t* ASource) {
  zip_stat_t stat;
  if (zip_source_stat(ASource, &stat) < 0 || zip_source_open(ASource) < 0)
    FailToWrite(zip_error_code_zip(zip_source_error(ASource)));
  std::vector<uint8_t> result(stat.size);
  const zip_int64_t read = zip_source_read(ASource, result.data(), result.size());
  zip_source_close(ASource);
  if (read < 0 || static_cast<zip_uint64_t>(read) != stat.size) Fail(sdxZipCannotWrite);
  return result;
}

}  // namespace

std::vector<uint8_t> TdxZipArchiveWriter::Finish() {
  // libzip writes nothing at all for an archive without entries.
  if (FEntries.empty()) {
    std::vector<uint8_t> empty(EndRecordSize, 0);
    const uint8_t signature[] = {'P', 'K', 5, 6};
    std::copy(std::begin(signature), std::end(signature), empty.begin());
    return empty;
  }
  zip_error_t error;
  zip_error_init(&error);
  std::unique_ptr<zip_source_t, TSourceCloser> target(zip_source_buffer_create(nullptr, 0, 0, &error));
  if (!target) FailToWrite(zip_error_code_zip(&error));
  zip_source_keep(target.get());  // the archive's close would free it, but its bytes are read after
  zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, &error);
  if (!archive) {
    zip_source_free(target.get());
    FailToWrite(zip_error_code_zip(&error));
  }
  zip_error_fini(&error);
  for (const TdxZipEntry& entry : FEntries) {
    zip_source_t* data = zip_source_buffer(archive, entry.Data.data(), entry.Data.size(), 0);
    const zip_int64_t index = data ? zip_file_add(archive, entry.Name.c_str(), data, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) < 0) {
      if (data && index < 0) zip_source_free(data);
      DiscardAndFail(archive);
    }
  }
  if (zip_close(archive) < 0) DiscardAndFail(archive);
  FEntries.clear();
  return ReadSource(target.get());
}
