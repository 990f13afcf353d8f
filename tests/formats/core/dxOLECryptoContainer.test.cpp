/*
 * Encrypts packages into password-protected compound files, decrypts them again, and checks what
 * becomes of wrong passwords, foreign files and damaged input. The helper Decrypt gathers one
 * call's result, target, error text and number of answered password questions in a TDecryption, so
 * that a test can compare all four. Standard packages come from the library's own Encrypt; agile
 * ones, which the library refuses to write, come from agile::TWriter. Damaged input is made by
 * patching a valid file, its streams or its XML description, then decrypting that. The encryptor
 * registry is static and shared by all tests of a process, so a test that changes it has to
 * restore it.
 */
#include "formats/core/dxOLECryptoContainer.h"

#include "CompoundFileChecker.h"
#include "CompoundFileTestSupport.h"
#include "platform/Platform.Xml.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<uint8_t>;
using TType = TdxOLEDocumentDirectoryEntryType;

// Compared as whole texts with what the caught exception reports, so a changed wording in the
// library fails the tests here too.
const char* const InvalidPassword = "The password you supplied is not correct.";
const char* const InternalError = "Internal error occurred while processing a password protected document.";

// The second term makes 256-byte runs differ: without it the bytes would repeat, as 256 * 13 is 0
// modulo 256. Byte 0 is 0, byte 256 is 1 and byte 4096 is 16, so swapped or repeated blocks and
// segments show up in a comparison.
TBytes Pattern(size_t ASize) {
  TBytes bytes(ASize);
  for (size_t i = 0; i < ASize; ++i) bytes[i] = static_cast<uint8_t>(i * 13 + i / 256);
  return bytes;
}

using velmo::test::StreamContents;

TBytes LoadPackage(const char* AName) { return ReadFileContents(velmo::test::DataPath() / "encrypted" / AName); }

// Takes the bytes out of the target after Encrypt has returned, so a test gets a complete compound
// file that it can patch or open as often as it likes.
TBytes EncryptStandard(const TBytes& APackage, const std::u16string& APassword) {
  TdxMemoryStream source(APackage);
  TdxMemoryStream target;
  TdxOLECryptoContainer::Encrypt(source, target, TdxOLECryptoContainerEncryptorStandard::Class(), APassword);
  return target.TakeData();
}

// A compound file with these top-level streams.
TBytes CompoundFile(const std::map<std::u16string, TBytes>& AStreams) {
  // The map yields its streams sorted by name, so EncryptedPackage is written before
  // EncryptionInfo whatever order the caller lists them in. That is the reverse of the order
  // Encrypt uses, and the reader has to cope with both.
  return velmo::test::WriteCompoundFile({AStreams.begin(), AStreams.end()});
}

// Takes the streams directly under the root and skips storages. For an encrypted package this
// drops the data-space storage, so a file packed again from the result holds just EncryptionInfo
// and EncryptedPackage.
std::map<std::u16string, TBytes> TopLevelStreams(const TBytes& AFile) {
  TdxMemoryStream stream(AFile);
  const TdxOLEDocument document(stream, TdxOLEDocumentMode::dmReading);
  std::map<std::u16string, TBytes> streams;
  for (const TdxOLEDocumentDirectoryEntry* entry : document.Root()->Children())
    if (entry->EntryType() == TType::ET_STREAM) streams[entry->Name()] = StreamContents(entry->Data());
  return streams;
}

// What one Decrypt call left behind. Target starts as an empty stream instead of null, so a test
// can tell a target that was left alone (not null) from one that was reset after a failure (null).
// An empty Error means that nothing was thrown.
struct TDecryption {
  bool Result = false;
  std::unique_ptr<TdxMemoryStream> Target = std::make_unique<TdxMemoryStream>();  // replaced or reset by Decrypt
  std::string Error;
  // Counts the questions that got an answer; a question that finds the answers used up is not
  // counted.
  int Calls = 0;
};

// Decrypts AFile with APassword first, then with the callback's answers in turn.
TDecryption Decrypt(const TBytes& AFile, std::u16string APassword, int32_t AAttempts = 0,
                    std::vector<std::u16string> AAnswers = {}) {
  TDecryption result;
  TdxMemoryStream source(AFile);
  // Plays the user at the password prompt. With answers left it hands out the next one and returns
  // true; afterwards it returns false, which stands for a cancelled prompt and ends the decryption
  // with an abort.
  const TdxGetPasswordFunc callback = [&](std::u16string& APasswordToTry) {
    if (static_cast<size_t>(result.Calls) >= AAnswers.size()) return false;
    APasswordToTry = AAnswers[static_cast<size_t>(result.Calls++)];
    return true;
  };
  // Handlers are tried in order, so the one for aborts comes before the one for the general
  // exception. An abort is recorded under a fixed word, because the tests care that it happened
  // and not about its text.
  try {
    result.Result = TdxOLECryptoContainer::Decrypt(source, result.Target, AAttempts, callback, APassword);
  } catch (const EPlatformAbort&) {
    result.Error = "abort";
  } catch (const EPlatformException& e) {
    result.Error = e.what();
  }
  return result;
}

// The names of a ZIP package, or an empty list when it is none.
std::vector<std::string> ZipNames(const TBytes& APackage) {
  // Opening with the consistency check makes this a test of the decrypted bytes as well: output
  // that is no sound ZIP archive gives an empty list, and the searches for part names then fail.
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip reads straight from APackage and does not free
  // it, so the vector has to outlive the archive. It does, as the archive is discarded before the
  // return.
  zip_source_t* source = zip_source_buffer_create(APackage.data(), APackage.size(), 0, &error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error) : nullptr;
  std::vector<std::string> names;
  if (archive) {
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) names.emplace_back(zip_get_name(archive, static_cast<zip_uint64_t>(i), 0));
    // An opened archive owns its source, so discarding it releases both. When opening fails the
    // source still belongs to the caller, hence the separate free in the other branch; freeing it
    // in both would release it twice.
    zip_discard(archive);
  } else if (source) {
    zip_source_free(source);
  }
  zip_error_fini(&error);
  return names;
}

// Packages written by another program.
TEST(TdxOLECryptoContainer, DecryptsPackagesOfOtherProgramsToZipPackages) {
  struct TCase {
    const char* File;
    const char16_t* Password;
  };
  // One file for each kind of encryption, agile and standard, so both readers are tried on input
  // that the library did not produce itself.
  for (const TCase& c : {TCase{"agile-VelvetSweatshop.docx", u"VelvetSweatshop"},
                         TCase{"standard-solrcell.docx", u"solrcell"}}) {
    const TDecryption decryption = Decrypt(LoadPackage(c.File), c.Password);
    ASSERT_TRUE(decryption.Result) << c.File << decryption.Error;
    // A caller can read the package at once without seeking back.
    EXPECT_EQ(decryption.Target->Position(), 0) << c.File;
    const std::vector<std::string> names = ZipNames(decryption.Target->Data());
    EXPECT_NE(std::find(names.begin(), names.end(), "[Content_Types].xml"), names.end()) << c.File;
    EXPECT_NE(std::find(names.begin(), names.end(), "word/document.xml"), names.end()) << c.File;
  }
}

// The password tried differs from the agile file's right one in letter case alone, so a comparison
// that ignores case would be noticed. The target has to be null afterwards, which means no partly
// decrypted package reaches the caller.
TEST(TdxOLECryptoContainer, WrongPasswordLeavesNothing) {
  for (const char* file : {"agile-VelvetSweatshop.docx", "standard-solrcell.docx"}) {
    const TDecryption decryption = Decrypt(LoadPackage(file), u"velvetsweatshop");
    EXPECT_EQ(decryption.Error, InvalidPassword) << file;
    EXPECT_EQ(decryption.Target, nullptr) << file;
  }
}

TEST(TdxOLECryptoContainer, TenBytePackageIsTheSizeAndOneBlock) {
  const TBytes package = Pattern(10);
  const TBytes file = EncryptStandard(package, u"heslo");
  EXPECT_EQ(velmo::test::CheckCompoundFile(file), "");
  const TBytes encrypted = TopLevelStreams(file).at(u"EncryptedPackage");
  // The stream is an 8-byte little-endian package size followed by the encrypted data in whole
  // 16-byte blocks. Ten bytes fill up to one block, giving 24 bytes in all, and the stored size of
  // 10 is what lets the reader cut the 6 bytes of padding off again.
  ASSERT_EQ(encrypted.size(), 8u + 16u);
  EXPECT_EQ(TBytes(encrypted.begin(), encrypted.begin() + 8), (TBytes{10, 0, 0, 0, 0, 0, 0, 0}));
  const TDecryption decryption = Decrypt(file, u"heslo");
  ASSERT_TRUE(decryption.Result) << decryption.Error;
  EXPECT_EQ(decryption.Target->Data(), package);
}

TEST(TdxOLECryptoContainer, OurPackagesAreReadBack) {
  // The sizes lie around the borders: nothing, part of a block, exactly one block, one byte more,
  // the 4096-byte mark from below and on it, and a package of many sectors. With 17 bytes, for
  // example, the data takes two blocks and 15 bytes of padding have to go.
  for (size_t size : {size_t{0}, size_t{1}, size_t{16}, size_t{17}, size_t{4095}, size_t{4096}, size_t{70000}}) {
    const TBytes package = Pattern(size);
    const TBytes file = EncryptStandard(package, u"Příliš žluťoučký kůň");
    EXPECT_EQ(velmo::test::CheckCompoundFile(file), "") << size;
    const TDecryption decryption = Decrypt(file, u"Příliš žluťoučký kůň");
    ASSERT_TRUE(decryption.Result) << size << decryption.Error;
    EXPECT_EQ(decryption.Target->Data(), package) << size;
    // The wrong password has n for ň as its last letter, so a conversion that drops accents before
    // hashing would accept it.
    EXPECT_EQ(Decrypt(file, u"Příliš žluťoučký kůn").Error, InvalidPassword) << size;
  }
}

// The data-space streams are those another program writes, byte for byte, and the
// directory holds the entries in the order they were made.
TEST(TdxOLECryptoContainer, WritesTheDataSpaceStreams) {
  TdxMemoryStream ours(EncryptStandard(Pattern(100), u"x"));
  TdxMemoryStream theirs(LoadPackage("agile-VelvetSweatshop.docx"));
  const TdxOLEDocument written(ours, TdxOLEDocumentMode::dmReading);
  const TdxOLEDocument other(theirs, TdxOLEDocumentMode::dmReading);
  // The strings that begin with character 6 are split in two because a hexadecimal escape takes in
  // every hex digit that follows: in one literal, the D and the a of DataSpaces would become part
  // of the character's number.
  const std::u16string order[] = {u"Root Entry", u"EncryptionInfo", u"EncryptedPackage", u"\x06" u"DataSpaces",
                                  u"Version", u"DataSpaceMap", u"DataSpaceInfo", u"StrongEncryptionDataSpace",
                                  u"TransformInfo", u"StrongEncryptionTransform", u"\x06" u"Primary"};
  // A 512-byte directory sector holds four 128-byte entries, so eleven entries take three sectors
  // and leave the twelfth slot free.
  ASSERT_EQ(written.Count(), 12);  // and one free slot
  for (int32_t i = 0; i < 11; ++i) EXPECT_EQ(written.Items(i)->Name(), order[i]);
  // Walks from the root down a path of names, each looked up under the entry found before; the
  // null start means the root. A path that ends nowhere gives empty bytes instead of a crash.
  const auto stream = [](const TdxOLEDocument& ADocument, std::initializer_list<const char16_t*> APath) {
    TdxOLEDocumentDirectoryEntry* entry = nullptr;
    for (const char16_t* name : APath) entry = ADocument.FindByName(name, entry);
    return entry ? StreamContents(entry->Data()) : TBytes();
  };
  const std::initializer_list<const char16_t*> paths[] = {
      {u"\x06" u"DataSpaces", u"Version"},
      {u"\x06" u"DataSpaces", u"DataSpaceMap"},
      {u"\x06" u"DataSpaces", u"DataSpaceInfo", u"StrongEncryptionDataSpace"},
      {u"\x06" u"DataSpaces", u"TransformInfo", u"StrongEncryptionTransform", u"\x06" u"Primary"},
  };
  for (const auto& path : paths) {
    const TBytes bytes = stream(written, path);
    // Without this check a stream missing from both files would compare as equal, empty against
    // empty.
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, stream(other, path));
  }
}

TEST(TdxOLECryptoContainer, PasswordCallbackIsAskedForEachAttempt) {
  const TBytes file = EncryptStandard(Pattern(50), u"right");
  // The three attempts are counted apart from the password passed in: "wrong" is tried first, then
  // a, b and c. The fourth answer would fit but must not be asked for, so the call ends with the
  // wrong-password error and not with success.
  const TDecryption exhausted = Decrypt(file, u"wrong", 3, {u"a", u"b", u"c", u"right"});
  EXPECT_EQ(exhausted.Calls, 3);
  EXPECT_EQ(exhausted.Error, InvalidPassword);
  EXPECT_EQ(exhausted.Target, nullptr);

  // Calls the library directly, because the helper keeps its copy of the password to itself. The
  // password is passed by reference, and after success it has to hold the answer that worked, so
  // that the caller can use it again.
  std::u16string password = u"wrong";
  TdxMemoryStream source(file);
  // Starts as null here, so Decrypt has to create the target itself.
  std::unique_ptr<TdxMemoryStream> target;
  int calls = 0;
  EXPECT_TRUE(TdxOLECryptoContainer::Decrypt(source, target, 3, [&](std::u16string& AValue) {
    // The first answer is empty and the second is right: an empty answer uses up one attempt but
    // does not end the questions.
    AValue = ++calls == 2 ? u"right" : u"";
    return true;
  }, password));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(password, u"right");
  EXPECT_EQ(target->Data(), Pattern(50));
}

TEST(TdxOLECryptoContainer, EmptyPasswordWithoutAttemptsIsWrong) {
  // With no attempts allowed the callback is not asked, although it has the right answer ready.
  // The outcome is a wrong password, not an abort, since nobody cancelled anything.
  const TDecryption decryption = Decrypt(EncryptStandard(Pattern(5), u"x"), u"", 0, {u"x"});
  EXPECT_EQ(decryption.Error, InvalidPassword);
  EXPECT_EQ(decryption.Calls, 0);
}

TEST(TdxOLECryptoContainer, CancelledCallbackAbortsSilently) {
  // The list of answers is empty, so the first question returns false. Two attempts were allowed,
  // yet the cancel ends the call at once, with an abort in place of the wrong-password message.
  const TDecryption decryption = Decrypt(EncryptStandard(Pattern(5), u"x"), u"", 2, {});
  EXPECT_EQ(decryption.Error, "abort");
  EXPECT_EQ(decryption.Target, nullptr);
}

TEST(TdxOLECryptoContainer, OtherStreamsAreNoEncryptedPackages) {
  // Has a stream called EncryptedPackage but no EncryptionInfo, so one of the two names is not
  // enough to be taken for an encrypted package. The other inputs are bytes that form no compound
  // file, and an empty file.
  const TBytes plainCompoundFile = CompoundFile({{u"EncryptedPackage", Pattern(3000)}, {u"WordDocument", Pattern(5)}});
  for (const TBytes& file : {plainCompoundFile, Pattern(5000), TBytes{}}) {
    const TDecryption decryption = Decrypt(file, u"x", 3, {u"y"});
    // Foreign input is an ordinary answer and no error: the result is false, nothing is thrown, no
    // password is asked for and the target stays as it was, so a caller can go on and try the
    // stream as another format.
    EXPECT_FALSE(decryption.Result);
    EXPECT_EQ(decryption.Error, "");
    EXPECT_NE(decryption.Target, nullptr);  // untouched
    EXPECT_EQ(decryption.Calls, 0);
    TdxMemoryStream stream(file);
    EXPECT_FALSE(TdxOLECryptoContainer::IsOurStream(stream));
  }
}

TEST(TdxOLECryptoContainer, RecognisesEncryptedPackagesAndKeepsThePosition) {
  TBytes damaged = EncryptStandard(Pattern(5), u"x");
  // The signature stays intact, so the file still looks like a compound file until its header is
  // read. IsOurStream has to answer false for it and not let the reader's exception out.
  std::fill(damaged.begin() + 44, damaged.begin() + 48, 0xFF);  // FAT count
  struct TCase {
    TBytes File;
    bool Expected;
  };
  for (const TCase& c : {TCase{EncryptStandard(Pattern(5), u"x"), true}, TCase{LoadPackage("standard-solrcell.docx"), true},
                         TCase{damaged, false}}) {
    TdxMemoryStream stream(c.File);
    stream.SetPosition(0);
    EXPECT_EQ(TdxOLECryptoContainer::IsOurStream(stream), c.Expected);
    EXPECT_EQ(stream.Position(), 0);
  }
}

TEST(TdxOLECryptoContainer, UnknownVersionIsAnUnsupportedEncryptor) {
  struct TCase {
    TBytes Version;
    const char* Message;
  };
  // The code is the four version bytes read as a little-endian number: 3, 0, 2, 0 is 0x00020003,
  // or 131075. Four bytes FF come out as -1 because the message prints the number as signed.
  for (const TCase& c : {TCase{{3, 0, 2, 0}, "Unsupported encryptor (Code: 131075)."},
                         TCase{{4, 0, 3, 0}, "Unsupported encryptor (Code: 196612)."},
                         TCase{{0xFF, 0xFF, 0xFF, 0xFF}, "Unsupported encryptor (Code: -1)."}}) {
    // EncryptionInfo holds nothing but the version here, so the version has to be judged before
    // anything behind it is read; otherwise the error would be one about reading the stream.
    const TBytes file = CompoundFile({{u"EncryptionInfo", c.Version}, {u"EncryptedPackage", Pattern(24)}});
    const TDecryption decryption = Decrypt(file, u"x");
    EXPECT_EQ(decryption.Error, c.Message);
    EXPECT_EQ(decryption.Target, nullptr);
  }
}

TEST(TdxOLECryptoContainer, AgilePackagesCannotBeWritten) {
  TdxMemoryStream source(Pattern(10));
  TdxMemoryStream target;
  try {
    TdxOLECryptoContainer::Encrypt(source, target, TdxOLECryptoContainerEncryptorAgile::Class(), u"x");
    FAIL();
  } catch (const EdxOLECryptoContainerError& e) {
    EXPECT_STREQ(e.what(), InternalError);
  }
  // The refusal comes before the first byte is written, so the caller's target is not left with
  // half a file.
  EXPECT_EQ(target.Size(), 0);
}

// Damaged standard descriptions, patched into a package we wrote with password "x".
TEST(TdxOLECryptoContainer, DamagedStandardDescriptionsAreRefused) {
  const TBytes valid = EncryptStandard(Pattern(40), u"x");
  // Version, flags and header size, then the header with the 65-character provider name.
  const size_t SaltSizeOffset = 12 + 32 + 2 * 65 + 2;
  struct TCase {
    const char* Name;
    std::u16string Stream;
    size_t Offset;
    TBytes Bytes;
    const char* Error;
  };
  // Offsets 20 and 24 are the cipher and hash numbers, 8 and 12 bytes into the header that starts
  // at 12. Sizes outside the permitted range are internal errors, while permitted sizes that run
  // past the data surface as read errors: a salt size of 65537 is refused outright, but one of
  // 4096 is tried and fails in the stream.
  const TCase cases[] = {
      {"header shorter than its fixed part", u"EncryptionInfo", 8, {31, 0, 0, 0}, InternalError},
      {"header beyond the stream", u"EncryptionInfo", 8, {0xF0, 0xFF, 0xFF, 0x7F}, "Stream read error"},
      {"no salt", u"EncryptionInfo", SaltSizeOffset, {0, 0, 0, 0}, InternalError},
      {"salt longer than allowed", u"EncryptionInfo", SaltSizeOffset, {0x01, 0x00, 0x01, 0x00}, InternalError},
      {"salt beyond the stream", u"EncryptionInfo", SaltSizeOffset, {0x00, 0x10, 0x00, 0x00}, "Stream read error"},
      {"unknown hash", u"EncryptionInfo", 24, {0x34, 0x12, 0, 0}, InternalError},
      {"a cipher we do not run", u"EncryptionInfo", 20, {0x01, 0x68, 0, 0}, InternalError},
      {"package larger than its stream", u"EncryptedPackage", 0, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, InternalError},
  };
  for (const TCase& c : cases) {
    // Each case starts from fresh streams, so damage does not add up. The bytes are overwritten in
    // place and the stream keeps its length, which makes the patched field the one difference from
    // a readable package.
    std::map<std::u16string, TBytes> streams = TopLevelStreams(valid);
    TBytes& stream = streams.at(c.Stream);
    std::copy(c.Bytes.begin(), c.Bytes.end(), stream.begin() + static_cast<std::ptrdiff_t>(c.Offset));
    const TDecryption decryption = Decrypt(CompoundFile(streams), u"x");
    EXPECT_EQ(decryption.Error, c.Error) << c.Name;
    EXPECT_EQ(decryption.Target, nullptr) << c.Name;
  }
}

// An agile writer of our own for the tests, written from the format's description:
// it lets the tests vary what no real file at hand varies.
namespace agile {

// Hashed together with the password hash or a salt, each row yields a key or start vector of its
// own for one purpose. Write picks rows by number: 0 to 2 go with the password, 3 and 4 with the
// package key.
constexpr uint8_t BlockKeys[5][8] = {
    {0xFE, 0xA7, 0xD2, 0x76, 0x3B, 0x4B, 0x9E, 0x79},  // verifier hash input
    {0xD7, 0xAA, 0x0F, 0x6D, 0x30, 0x61, 0x34, 0x4E},  // verifier hash value
    {0x14, 0x6E, 0x0B, 0xE7, 0xAB, 0xAC, 0xD0, 0xD6},  // encrypted key value
    {0x5F, 0xB2, 0xAD, 0x01, 0x0C, 0xB9, 0xE1, 0xF6},  // HMAC key
    {0xA0, 0x67, 0x7F, 0x02, 0xB2, 0x2C, 0x84, 0x33},  // HMAC value
};

// The settings of one written package; the defaults give a package that decrypts. Hash and
// HashName, and Cipher and KeyBits, describe the same choice twice, once for the calculation and
// once for the description, so they have to be changed together.
struct TOptions {
  TdxHashAlgorithm Hash = TdxHashAlgorithm::SHA512;
  std::string HashName = "SHA512";
  TdxCipherAlgorithm Cipher = TdxCipherAlgorithm::AES256;
  int KeyBits = 256;
  // Without a value the attribute is left out and the data is encrypted with CBC.
  std::optional<std::string> Chaining = "ChainingModeCBC";
  // Text replacements in the written description, applied in order.
  std::vector<std::pair<std::string, std::string>> Replacements;
  // Flips one bit of the last encrypted byte after the HMAC was taken, so the stored HMAC no
  // longer fits the stream.
  bool TamperPackage = false;
};

TBytes Join(std::initializer_list<TdxByteSpan> AParts) {
  TBytes result;
  for (TdxByteSpan part : AParts) result.insert(result.end(), part.begin(), part.end());
  return result;
}

// Cuts a value that is too long and fills one that is too short. A 64-byte hash becomes a 32-byte
// key by cutting, and an 808-byte segment becomes 816 bytes by filling.
TBytes Fit(TdxByteSpan AValue, size_t ASize, uint8_t AFill) {
  TBytes result(AValue.begin(), AValue.begin() + static_cast<std::ptrdiff_t>(std::min(ASize, AValue.size())));
  result.resize(ASize, AFill);
  return result;
}

std::string Base64(const TBytes& ABytes) {
  static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (size_t i = 0; i < ABytes.size(); i += 3) {
    const uint32_t group = (ABytes[i] << 16) | (i + 1 < ABytes.size() ? ABytes[i + 1] << 8 : 0) |
                           (i + 2 < ABytes.size() ? ABytes[i + 2] : 0);
    // In a last group of one byte the positions 2 and 3 lie beyond the end and become equals
    // signs, in one of two bytes just position 3 does. The single byte 1 gives the group 0x010000
    // and the text AQ==.
    for (size_t k = 0; k < 4; ++k) text += i + k <= ABytes.size() ? digits[(group >> (18 - 6 * k)) & 63] : '=';
  }
  return text;
}

class TWriter {
public:
  explicit TWriter(const TOptions& AOptions) : FOptions(AOptions) {}

  // Encrypts the package in segments with a random key, takes the HMAC over the result, then
  // stores that key and the HMAC in the XML description. The package key is itself encrypted with
  // a key made from the password, so a reader has to go from password to package key to data.
  TBytes Write(const TBytes& APackage, const std::u16string& APassword) {
    const TBytes keyDataSalt = RandomBytes(16);
    const TBytes keySalt = RandomBytes(16);
    const TBytes packageKey = RandomBytes(static_cast<size_t>(FOptions.KeyBits / 8));
    // Three size bytes are written and the rest are zero, so packages have to stay below 16 MiB.
    // For 9000 bytes the stream starts with 0x28, 0x23 and six zeros.
    TBytes encrypted = Fit(TBytes{static_cast<uint8_t>(APackage.size()), static_cast<uint8_t>(APackage.size() >> 8),
                                  static_cast<uint8_t>(APackage.size() >> 16)}, 8, 0);
    // Every segment restarts the cipher with a start vector made from the salt and its own number.
    // A package of 9000 bytes has segments of 4096, 4096 and 808 bytes; the short one can only be
    // the last.
    for (size_t offset = 0, index = 0; offset < APackage.size(); offset += 4096, ++index) {
      const TdxByteSpan segment = TdxByteSpan(APackage).subspan(offset, std::min<size_t>(4096, APackage.size() - offset));
      const TBytes iv = Hash(Join({keyDataSalt, Counter(index)}));
      const TBytes cipher = Encrypt(packageKey, iv, segment);
      encrypted.insert(encrypted.end(), cipher.begin(), cipher.end());
    }
    const TBytes hmacKey = RandomBytes(HashSize(FOptions.Hash));
    TdxHmac hmac(FOptions.Hash, hmacKey);
    // The HMAC covers the size prefix along with the encrypted data, and has to be fed before the
    // tampering below, or it would match the changed bytes.
    hmac.Add(encrypted);
    if (FOptions.TamperPackage) encrypted.back() ^= 1;

    const TBytes passwordHash = PasswordHash(APassword, keySalt);
    // The key depends on the password and on the purpose's block key, while the start vector is
    // the plain salt. Below it is the other way round: the key is always the package key, and the
    // start vector changes with the purpose.
    const auto byPassword = [&](int ABlock, const TBytes& AValue) {
      const TBytes key = Fit(Hash(Join({passwordHash, BlockKeys[ABlock]})), static_cast<size_t>(FOptions.KeyBits / 8), 0x36);
      return Base64(Encrypt(key, keySalt, AValue));
    };
    const auto byPackageKey = [&](int ABlock, const TBytes& AValue) {
      return Base64(Encrypt(packageKey, Hash(Join({keyDataSalt, BlockKeys[ABlock]})), AValue));
    };
    // Stored encrypted next to its encrypted hash: a reader decrypts both with the password,
    // hashes the first and compares, and so knows a wrong password without touching the package.
    const TBytes verifier = RandomBytes(16);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                      "<encryption xmlns=\"http://schemas.microsoft.com/office/2006/encryption\" "
                      "xmlns:p=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\">" +
                      KeyElement("keyData", keyDataSalt, "") + "<dataIntegrity encryptedHmacKey=\"" +
                      byPackageKey(3, hmacKey) + "\" encryptedHmacValue=\"" + byPackageKey(4, hmac.Value()) +
                      "\"/><keyEncryptors><keyEncryptor uri=\"http://schemas.microsoft.com/office/2006/keyEncryptor/password\">" +
                      KeyElement("p:encryptedKey", keySalt,
                                 " spinCount=\"1000\" encryptedVerifierHashInput=\"" + byPassword(0, verifier) +
                                     "\" encryptedVerifierHashValue=\"" + byPassword(1, Hash(verifier)) +
                                     "\" encryptedKeyValue=\"" + byPassword(2, packageKey) + "\"") +
                      "</keyEncryptor></keyEncryptors></encryption>";
    // Replaces the first match alone. Since keyData stands before the password's key element, a
    // change to an attribute that both have, such as hashSize, affects keyData only. A text that
    // is not found is passed over, so a case has to quote the description exactly.
    for (const auto& [from, to] : FOptions.Replacements) {
      const size_t at = xml.find(from);
      if (at != std::string::npos) xml.replace(at, from.size(), to);
    }
    // The first four bytes are the version 0x00040004 under which the agile kind is registered;
    // the XML text begins at byte 8.
    return CompoundFile({{u"EncryptionInfo", Join({TBytes{4, 0, 4, 0, 0x40, 0, 0, 0}, TBytes(xml.begin(), xml.end())})},
                         {u"EncryptedPackage", encrypted}});
  }

private:
  static TBytes Counter(size_t AIndex) {
    return {static_cast<uint8_t>(AIndex), static_cast<uint8_t>(AIndex >> 8), static_cast<uint8_t>(AIndex >> 16),
            static_cast<uint8_t>(AIndex >> 24)};
  }

  TBytes Hash(TdxByteSpan AData) const { return TdxHash::Calculate(FOptions.Hash, AData); }

  // Hashes the salt with the password's UTF-16 bytes, low byte first and without terminator, then
  // hashes the round number with the previous result 1000 times. The count has to equal the
  // spinCount that Write puts in the description, or no password would fit.
  TBytes PasswordHash(const std::u16string& APassword, const TBytes& ASalt) const {
    TBytes password;
    for (char16_t c : APassword) password.insert(password.end(), {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8)});
    TBytes hash = Hash(Join({ASalt, password}));
    for (size_t i = 0; i < 1000; ++i) hash = Hash(Join({Counter(i), hash}));
    return hash;
  }

  // CBC needs whole blocks, so the data is filled with zeros to a multiple of 16: 20 bytes become
  // 32, and 64 stay 64. CFB8 works byte by byte and keeps the length. A chaining name other than
  // CFB, or none, is encrypted as CBC.
  TBytes Encrypt(const TBytes& AKey, TdxByteSpan AIV, TdxByteSpan AData) const {
    const bool cfb = FOptions.Chaining == "ChainingModeCFB";
    const TdxCipher cipher(FOptions.Cipher, cfb ? TdxCipherMode::CFB8 : TdxCipherMode::CBC, AKey);
    return cipher.Encrypt(cfb ? TBytes(AData.begin(), AData.end()) : Fit(AData, (AData.size() + 15) / 16 * 16, 0),
                          Fit(AIV, 16, 0x36));
  }

  // Writes the attributes that keyData and the password's key element share, so both name the same
  // algorithms. AMore is put in as it stands and has to bring its own leading space.
  std::string KeyElement(const std::string& AName, const TBytes& ASalt, const std::string& AMore) const {
    return "<" + AName + " saltSize=\"16\" blockSize=\"16\" keyBits=\"" + std::to_string(FOptions.KeyBits) +
           "\" hashSize=\"" + std::to_string(HashSize(FOptions.Hash)) + "\" cipherAlgorithm=\"AES\"" +
           (FOptions.Chaining ? " cipherChaining=\"" + *FOptions.Chaining + "\"" : "") + " hashAlgorithm=\"" +
           FOptions.HashName + "\" saltValue=\"" + Base64(ASalt) + "\"" + AMore + "/>";
  }

  TOptions FOptions;
};

}  // namespace agile

TEST(TdxOLECryptoContainer, ReadsAgilePackages) {
  using TOptions = agile::TOptions;
  const auto with = [](std::function<void(TOptions&)> AChange) {
    TOptions options;
    AChange(options);
    return options;
  };
  struct TCase {
    const char* Name;
    TOptions Options;
    const char* Error;  // empty: decrypts
  };
  // The encrypted key is found by its namespace, not its prefix: renaming the prefix still
  // decrypts, while binding it to another address counts as no key. A failed HMAC check is
  // reported as a wrong password, and settings that are not supported as an internal error.
  const TCase cases[] = {
      {"SHA512 with a 64-byte hash and AES-256", TOptions{}, ""},
      {"SHA1 and AES-128", with([](TOptions& o) {
         o.Hash = TdxHashAlgorithm::SHA1, o.HashName = "SHA1", o.Cipher = TdxCipherAlgorithm::AES128, o.KeyBits = 128;
       }), ""},
      {"no cipherChaining means CBC", with([](TOptions& o) { o.Chaining.reset(); }), ""},
      {"CFB chaining", with([](TOptions& o) { o.Chaining = "ChainingModeCFB"; }), ""},
      {"another prefix for the password key encryptor",
       with([](TOptions& o) { o.Replacements = {{"xmlns:p=", "xmlns:pw="}, {"<p:encryptedKey", "<pw:encryptedKey"}}; }), ""},
      {"SHA512 with hashSize 32", with([](TOptions& o) { o.Replacements = {{"hashSize=\"64\"", "hashSize=\"32\""}}; }),
       InternalError},
      {"unknown chaining", with([](TOptions& o) { o.Chaining = "ChainingModeECB"; }), InternalError},
      {"unknown cipher", with([](TOptions& o) { o.Replacements = {{"cipherAlgorithm=\"AES\"", "cipherAlgorithm=\"DES\""}}; }),
       InternalError},
      {"block size not the cipher's", with([](TOptions& o) { o.Replacements = {{"blockSize=\"16\"", "blockSize=\"8\""}}; }),
       InternalError},
      {"spin count above the limit",
       with([](TOptions& o) { o.Replacements = {{"spinCount=\"1000\"", "spinCount=\"10000001\""}}; }), InternalError},
      {"spin count not a number", with([](TOptions& o) { o.Replacements = {{"spinCount=\"1000\"", "spinCount=\"1e3\""}}; }),
       InternalError},
      {"salt longer than allowed",
       with([](TOptions& o) {
         // The long salt takes the place of the real one, whose text ends up in a made-up
         // attribute x. The XML stays well formed this way, and the case fails on the salt and not
         // in the parser.
         o.Replacements = {{"saltValue=\"", "saltValue=\"" + agile::Base64(TBytes(70000, 1)) + "\" x=\""}};
       }),
       InternalError},
      {"no key data", with([](TOptions& o) { o.Replacements = {{"<keyData ", "<keyDatum "}}; }), InternalError},
      {"no data integrity", with([](TOptions& o) { o.Replacements = {{"<dataIntegrity ", "<dataIntegrit "}}; }),
       InternalError},
      {"no encrypted key", with([](TOptions& o) { o.Replacements = {{"xmlns:p=\"http://", "xmlns:p=\"urn:"}}; }),
       InternalError},
      {"tampered package", with([](TOptions& o) { o.TamperPackage = true; }), InvalidPassword},
      {"tampered HMAC", with([](TOptions& o) { o.Replacements = {{"encryptedHmacValue=\"", "encryptedHmacValue=\"AAAA"}}; }),
       InvalidPassword},
      {"invalid Base64", with([](TOptions& o) { o.Replacements = {{"encryptedKeyValue=\"", "encryptedKeyValue=\"*"}}; }),
       "The text is not valid Base64."},
  };
  const TBytes package = Pattern(9000);
  for (const TCase& c : cases) {
    const TBytes file = agile::TWriter(c.Options).Write(package, u"Heslo");
    const TDecryption decryption = Decrypt(file, u"Heslo");
    EXPECT_EQ(decryption.Error, c.Error) << c.Name;
    if (*c.Error) continue;
    ASSERT_TRUE(decryption.Result) << c.Name;
    EXPECT_EQ(decryption.Target->Data(), package) << c.Name;
    EXPECT_EQ(Decrypt(file, u"heslo").Error, InvalidPassword) << c.Name;
  }
}

TEST(TdxOLECryptoContainer, BrokenAgileDescriptionIsAnXmlError) {
  // The closing tag no longer matches, so the XML parser has to stop. Only the start of the
  // message is compared, which leaves the detail after it free to change.
  const TBytes file = agile::TWriter(agile::TOptions{.Replacements = {{"</encryption>", "</encryptio>"}}}).Write(Pattern(5), u"x");
  EXPECT_EQ(Decrypt(file, u"x").Error.rfind("The XML document is not valid", 0), 0u);
}

TEST(TdxOLECryptoContainerEncryptors, FindsTheRegisteredKindsByVersion) {
  const TdxOLECryptoContainerEncryptorClass* kind = nullptr;
  EXPECT_EQ(&TdxOLECryptoContainerEncryptors::GetByID(0x00020004), &TdxOLECryptoContainerEncryptorStandard::Class());
  EXPECT_EQ(&TdxOLECryptoContainerEncryptors::GetByID(0x00040004), &TdxOLECryptoContainerEncryptorAgile::Class());
  EXPECT_FALSE(TdxOLECryptoContainerEncryptors::FindByID(0, kind));
  TdxOLECryptoContainerEncryptors::Unregister(TdxOLECryptoContainerEncryptorStandard::Class());
  // GetByID throws for a kind that is not registered, where FindByID returns false. An EXPECT lets
  // the test go on after a failure, so the standard kind is registered again in any case; without
  // that, later tests in the same process could not read standard packages.
  EXPECT_THROW(TdxOLECryptoContainerEncryptors::GetByID(0x00020004), EdxOLECryptoContainerError);
  TdxOLECryptoContainerEncryptors::Register(TdxOLECryptoContainerEncryptorStandard::Class());
  EXPECT_TRUE(TdxOLECryptoContainerEncryptors::FindByID(0x00020004, kind));
}

TEST(TdxCryptoAlgorithms, KnowsTheAlgorithmsByNameAndSize) {
  struct TCase {
    const char16_t* Name;
    int32_t Bits;
    uint32_t ProviderType;
    uint32_t AlgorithmID;
  };
  const TCase cases[] = {{u"RC4", 64, 1, 0x6801},     {u"AES", 128, 24, 0x660E},    {u"AES", 192, 24, 0x660F},
                         {u"AES", 256, 24, 0x6610},   {u"SHA1", 160, 24, 0x8004},   {u"SHA256", 256, 24, 0x800C},
                         {u"SHA384", 384, 24, 0x800D}, {u"SHA512", 512, 24, 0x800E}};
  // Together with the loop this pins the whole table: an algorithm added to the library without a
  // row here fails on the count.
  ASSERT_EQ(TdxCryptoAlgorithms::Table().size(), std::size(cases));
  for (const TCase& c : cases) {
    uint32_t provider = 0;
    uint32_t algorithm = 0;
    ASSERT_TRUE(TdxCryptoAlgorithms::GetInfo(c.Name, c.Bits, provider, algorithm));
    EXPECT_EQ(provider, c.ProviderType);
    EXPECT_EQ(algorithm, c.AlgorithmID);
    EXPECT_EQ(TdxCryptoAlgorithms::FindByID(algorithm)->Bits, c.Bits);
  }
  uint32_t provider = 0;
  uint32_t algorithm = 0;
  // Name and size have to match together, so AES with 64 bits is unknown although RC4 has that
  // size. Names are compared with regard to case, unlike the stream names of a compound file.
  EXPECT_FALSE(TdxCryptoAlgorithms::GetInfo(u"AES", 64, provider, algorithm));
  EXPECT_FALSE(TdxCryptoAlgorithms::GetInfo(u"aes", 128, provider, algorithm));
}

TEST(TdxOLECryptoContainer, MessagesAreRegisteredUnderTheLibraryKey) {
  // The encryptor message is registered with its placeholder, which is filled in when the error is
  // raised.
  const auto texts = TdxResourceStringsRepository::Instance().Texts(dxOLELibraryProductKey);
  EXPECT_EQ(texts.at("sdxOleCryptoContainerInvalidPassword"), u"The password you supplied is not correct.");
  EXPECT_EQ(texts.at("sdxOleCryptoContainerUnsupportedEncryptor"), u"Unsupported encryptor (Code: %d).");
  EXPECT_EQ(texts.at("sdxOleCryptoContainerInternalError"),
            u"Internal error occurred while processing a password protected document.");
}

}  // namespace
