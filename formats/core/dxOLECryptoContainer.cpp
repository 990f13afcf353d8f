/*
 * Turns a package into a password-protected OLE document and back. Encrypt writes the encryptor's
 * ID and description to one stream, the plain size and the encrypted package to another, and then
 * the data space streams. Decrypt goes the other way: the ID selects a registered encryptor kind,
 * LoadInfo reads the description, and the package is decrypted once CheckPassword has accepted a
 * password. The registry of kinds is shared state, filled at start-up and emptied at exit. The
 * algorithm table, the key class and the byte helpers turn IDs and sizes read from a file into
 * checked values for the encryptors.
 */
#include "formats/core/dxOLECryptoContainer.h"

#include "formats/core/dxOLECryptoContainer.Internal.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Format.h"

#include <algorithm>
#include <vector>

using namespace dxOLECryptoContainerInternal;

// The same list feeds GTexts near the end, so a text added to it is both defined and registered.
DXOLECRYPTOCONTAINER_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

using TEntryType = TdxOLEDocumentDirectoryEntryType;

// Encrypt, Decrypt and IsOurStream find the streams by these names, and the data space map refers
// to the package by the second one.
constexpr std::u16string_view EncryptionInfoName = u"EncryptionInfo";
constexpr std::u16string_view EncryptedPackageName = u"EncryptedPackage";

}  // namespace

// Shared helpers

void dxOLECryptoContainerInternal::RaiseInternalError() {
  throw EdxOLECryptoContainerError(GetResString(sdxOleCryptoContainerInternalError));
}

void dxOLECryptoContainerInternal::RaiseInvalidPassword() {
  throw EdxOLECryptoContainerError(GetResString(sdxOleCryptoContainerInvalidPassword));
}

TdxBytes dxOLECryptoContainerInternal::ReadBytes(TdxStream& AStream, int64_t ACount) {
  // Counts can come from size fields in the file, so they are compared with what is left of the
  // stream. A negative count has to stop here too, as the cast to size_t would make it huge.
  if (ACount < 0 || ACount > AStream.Size() - AStream.Position()) throw EPlatformStreamError(u"Stream read error");
  TdxBytes bytes(static_cast<size_t>(ACount));
  AStream.ReadBuffer(bytes.data(), ACount);
  return bytes;
}

TdxBytes dxOLECryptoContainerInternal::FitTo(TdxByteSpan AValue, size_t ASize, uint8_t AFill) {
  // min keeps the end iterator inside a value shorter than ASize; resize then adds the fill, so 20
  // bytes fitted to 32 get 12 of AFill.
  TdxBytes result(AValue.begin(), AValue.begin() + static_cast<std::ptrdiff_t>(std::min(ASize, AValue.size())));
  result.resize(ASize, AFill);
  return result;
}

std::array<uint8_t, 4> dxOLECryptoContainerInternal::LittleEndian(uint32_t AValue) {
  // Shifting makes the order independent of the machine: 0x01020304 gives 04 03 02 01.
  return {static_cast<uint8_t>(AValue), static_cast<uint8_t>(AValue >> 8), static_cast<uint8_t>(AValue >> 16),
          static_cast<uint8_t>(AValue >> 24)};
}

// TdxCryptoAlgorithms

const std::array<TdxCryptoAlgorithmInfo, 8>& TdxCryptoAlgorithms::Table() {
  using namespace dxOLECryptoIDs;
  // The last two columns are the hash and the cipher. RC4 has neither, so it can be looked up, but
  // CipherOf and HashAlgorithmOf refuse it.
  static constexpr std::array<TdxCryptoAlgorithmInfo, 8> table{{
      {u"RC4", 64, ProviderRsaFull, AlgorithmRC4, std::nullopt, std::nullopt},
      {u"AES", 128, ProviderRsaAes, AlgorithmAES128, std::nullopt, TdxCipherAlgorithm::AES128},
      {u"AES", 192, ProviderRsaAes, AlgorithmAES192, std::nullopt, TdxCipherAlgorithm::AES192},
      {u"AES", 256, ProviderRsaAes, AlgorithmAES256, std::nullopt, TdxCipherAlgorithm::AES256},
      {u"SHA1", 160, ProviderRsaAes, AlgorithmSHA1, TdxHashAlgorithm::SHA1, std::nullopt},
      {u"SHA256", 256, ProviderRsaAes, AlgorithmSHA256, TdxHashAlgorithm::SHA256, std::nullopt},
      {u"SHA384", 384, ProviderRsaAes, AlgorithmSHA384, TdxHashAlgorithm::SHA384, std::nullopt},
      {u"SHA512", 512, ProviderRsaAes, AlgorithmSHA512, TdxHashAlgorithm::SHA512, std::nullopt},
  }};
  return table;
}

bool TdxCryptoAlgorithms::GetInfo(std::u16string_view AName, int32_t ABits, uint32_t& AProviderType,
                                  uint32_t& AAlgorithmID) {
  const auto& table = Table();
  // The name alone is not enough, as AES stands in three rows that differ in key length. The
  // output arguments stay untouched when nothing matches.
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const auto& AInfo) { return AInfo.Name == AName && AInfo.Bits == ABits; });
  if (found == table.end()) return false;
  AProviderType = found->ProviderType;
  AAlgorithmID = found->AlgorithmID;
  return true;
}

const TdxCryptoAlgorithmInfo* TdxCryptoAlgorithms::FindByID(uint32_t AAlgorithmID) {
  const auto& table = Table();
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const auto& AInfo) { return AInfo.AlgorithmID == AAlgorithmID; });
  // The pointer leads into the static table, so it stays valid and must not be freed.
  return found == table.end() ? nullptr : &*found;
}

// TdxCryptoKey

namespace {

TdxCipherAlgorithm CipherOf(uint32_t AAlgorithmID) {
  const TdxCryptoAlgorithmInfo* info = TdxCryptoAlgorithms::FindByID(AAlgorithmID);
  // The ID may come straight from a file; an unknown one, or one that names a hash, ends here
  // before a cipher is built.
  if (!info || !info->Cipher) RaiseInternalError();
  return *info->Cipher;
}

TdxCipherMode ModeOf(uint32_t AChainingMode) {
  switch (AChainingMode) {
    case dxOLECryptoIDs::ChainingCBC: return TdxCipherMode::CBC;
    case dxOLECryptoIDs::ChainingECB: return TdxCipherMode::ECB;
    case dxOLECryptoIDs::ChainingCFB: return TdxCipherMode::CFB8;
    default: RaiseInternalError();
  }
}

}  // namespace

TdxCryptoKey::TdxCryptoKey(uint32_t AAlgorithmID, uint32_t AChainingMode, TdxByteSpan AKey)
    : FCipher(CipherOf(AAlgorithmID), ModeOf(AChainingMode), AKey),
      FStreamMode(AChainingMode == dxOLECryptoIDs::ChainingCFB) {}

size_t TdxCryptoKey::KeySize(uint32_t AAlgorithmID) { return TdxCipher::KeySize(CipherOf(AAlgorithmID)); }

TdxBytes TdxCryptoKey::Encrypt(TdxByteSpan AData, TdxByteSpan AIV) const { return FCipher.Encrypt(Padded(AData), AIV); }

// Input is padded here as well, so a last block that was cut short is filled up with zeros before
// it reaches the cipher.
TdxBytes TdxCryptoKey::Decrypt(TdxByteSpan AData, TdxByteSpan AIV) const { return FCipher.Decrypt(Padded(AData), AIV); }

TdxBytes TdxCryptoKey::Padded(TdxByteSpan AData) const {
  if (FStreamMode) return TdxBytes(AData.begin(), AData.end());
  // Rounds up to whole blocks, at least one: with AES, 20 bytes become 32, 16 stay 16, and empty
  // input becomes 16 zeros.
  const size_t blocks = std::max<size_t>((AData.size() + TdxCipher::BlockSize - 1) / TdxCipher::BlockSize, 1);
  return FitTo(AData, blocks * TdxCipher::BlockSize, 0);
}

// TdxOLECryptoContainerEncryptor

uint32_t TdxOLECryptoContainerEncryptor::ID() const { return ClassType().ID(); }

// The size field is checked against the bytes that follow it, so that a damaged
// field cannot make the target grow beyond what the package can hold.
void TdxOLECryptoContainerEncryptor::DecryptPackage(TdxStream& ASource, TdxStream& ATarget) {
  const auto size = dxReadLE<uint64_t>(ASource);
  // The comparison is unsigned, so a size too large for int64_t is refused before the cast below.
  // max keeps a position past the end from becoming a huge limit.
  if (size > static_cast<uint64_t>(std::max<int64_t>(ASource.Size() - ASource.Position(), 0))) RaiseInternalError();
  const int64_t end = ATarget.Position() + static_cast<int64_t>(size);
  ATarget.SetSize(end);
  Decrypt(ASource, ATarget);
  // Decryption writes whole blocks and can pass the end: a 20-byte package arrives as 32 bytes and
  // is cut back to 20 here.
  ATarget.SetSize(end);
}

void TdxOLECryptoContainerEncryptor::EncryptPackage(TdxStream& ASource, TdxStream& ATarget) {
  // The plain size goes first, because the zero padding cannot be told from data afterwards. It
  // counts from the current position of the source.
  dxWriteLE<uint64_t>(ATarget, static_cast<uint64_t>(ASource.Size() - ASource.Position()));
  Encrypt(ASource, ATarget);
}

std::unique_ptr<TdxOLECryptoContainerEncryptor> TdxOLECryptoContainerEncryptorClass::Create(
    const std::u16string& APassword) const {
  // This is the way to an encryptor for writing. For reading, the plain Create is followed by
  // LoadInfo and CheckPassword instead of Initialize.
  std::unique_ptr<TdxOLECryptoContainerEncryptor> encryptor = Create();
  encryptor->Initialize(APassword);
  return encryptor;
}

// TdxOLECryptoContainerEncryptorCryptoAPI

TdxBytes TdxOLECryptoContainerEncryptorCryptoAPI::CalculateHash(TdxByteSpan AData, uint32_t AHashAlgorithm) {
  return TdxHash::Calculate(HashAlgorithmOf(AHashAlgorithm), AData);
}

TdxHashAlgorithm TdxOLECryptoContainerEncryptorCryptoAPI::HashAlgorithmOf(uint32_t AAlgorithmID) {
  const TdxCryptoAlgorithmInfo* info = TdxCryptoAlgorithms::FindByID(AAlgorithmID);
  // The standard encryptor's LoadInfo stores the hash ID as read; one that does not name a hash is
  // refused here.
  if (!info || !info->Hash) RaiseInternalError();
  return *info->Hash;
}

// TdxOLECryptoContainerEncryptors

namespace {

std::unique_ptr<std::vector<const TdxOLECryptoContainerEncryptorClass*>>& RegisteredKinds() {
  // Being local to the function, the list is usable from the first registration on, whatever the
  // start-up order of the source files. It is null while nothing is registered.
  static std::unique_ptr<std::vector<const TdxOLECryptoContainerEncryptorClass*>> kinds;
  return kinds;
}

}  // namespace

void TdxOLECryptoContainerEncryptors::Register(const TdxOLECryptoContainerEncryptorClass& AClass) {
  auto& kinds = RegisteredKinds();
  if (!kinds) kinds = std::make_unique<std::vector<const TdxOLECryptoContainerEncryptorClass*>>();
  // Only the address is kept, so AClass must live as long as its registration, as the static
  // object behind the standard encryptor's Class() does.
  kinds->push_back(&AClass);
}

void TdxOLECryptoContainerEncryptors::Unregister(const TdxOLECryptoContainerEncryptorClass& AClass) {
  auto& kinds = RegisteredKinds();
  if (!kinds) return;
  // Kinds are matched by address, not by ID, and one that is not in the list is ignored. Removing
  // the last one frees the list; a later Register builds a new one.
  std::erase(*kinds, &AClass);
  if (kinds->empty()) kinds.reset();
}

bool TdxOLECryptoContainerEncryptors::FindByID(uint32_t AID, const TdxOLECryptoContainerEncryptorClass*& AClass) {
  const auto& kinds = RegisteredKinds();
  if (!kinds) return false;
  // The first match in order of registration wins, and AClass is changed only on success.
  const auto found = std::find_if(kinds->begin(), kinds->end(), [&](const auto* AKind) { return AKind->ID() == AID; });
  if (found == kinds->end()) return false;
  AClass = *found;
  return true;
}

const TdxOLECryptoContainerEncryptorClass& TdxOLECryptoContainerEncryptors::GetByID(uint32_t AID) {
  const TdxOLECryptoContainerEncryptorClass* kind = nullptr;
  if (!FindByID(AID, kind))
    throw EdxOLECryptoContainerError(
        Format(GetResString(sdxOleCryptoContainerUnsupportedEncryptor), {static_cast<int32_t>(AID)}));
  return *kind;
}

// TdxOLECryptoContainerDataSpaces

namespace {

// A 32-bit byte count, the UTF-16LE text, and padding to a multiple of 4 bytes.
void WriteLengthPrefixed(TdxStream& AStream, std::u16string_view AText) {
  const auto size = static_cast<uint32_t>(AText.size() * 2);
  dxWriteLE<uint32_t>(AStream, size);
  for (char16_t c : AText) dxWriteLE<uint16_t>(AStream, c);
  // UTF-16 sizes are even, so the remainder is 0 or 2 and one zero unit is enough.
  // StrongEncryptionDataSpace has 25 characters: the size field says 50, and two uncounted bytes
  // of padding follow.
  if (size % 4 == 2) dxWriteLE<uint16_t>(AStream, 0);
}

// Reader, updater and writer versions, 1.0 each.
void WriteVersions(TdxStream& AStream) {
  for (uint16_t value : {1, 0, 1, 0, 1, 0}) dxWriteLE<uint16_t>(AStream, value);
}

// A structure that begins with its own length, counted from that field to the
// end of what AWriteBody writes.
template <typename TBody>
void WriteWithLength(TdxStream& AStream, TBody AWriteBody) {
  // The length stands before the body, so the body is collected in memory to learn its size.
  TdxMemoryStream body;
  AWriteBody(body);
  dxWriteLE<uint32_t>(AStream, static_cast<uint32_t>(body.Size() + 4));
  AStream.WriteBuffer(body.Data().data(), body.Size());
}

void WriteVersion(TdxStream& AStream) {
  WriteLengthPrefixed(AStream, u"Microsoft.Container.DataSpaces");
  WriteVersions(AStream);
}

void WriteDataSpaceMap(TdxStream& AStream) {
  dxWriteLE<uint32_t>(AStream, 8);
  dxWriteLE<uint32_t>(AStream, 1);
  // The two numbers take 8 bytes, the package name 4 + 32 and the data space name 4 + 50 + 2,
  // together 100, so the length written is 104.
  WriteWithLength(AStream, [](TdxStream& AEntry) {
    dxWriteLE<uint32_t>(AEntry, 1);  // one reference
    dxWriteLE<uint32_t>(AEntry, 0);  // to a stream
    WriteLengthPrefixed(AEntry, EncryptedPackageName);
    WriteLengthPrefixed(AEntry, u"StrongEncryptionDataSpace");
  });
}

void WriteDataSpaceDefinition(TdxStream& AStream) {
  dxWriteLE<uint32_t>(AStream, 8);
  dxWriteLE<uint32_t>(AStream, 1);
  // The names form a chain: the map leads to StrongEncryptionDataSpace, and the stream of that
  // name leads to the transform named here, whose storage holds the Primary stream. A name changed
  // here or in the map must change in the paths of DataSpaceStreams too.
  WriteLengthPrefixed(AStream, u"StrongEncryptionTransform");
}

void WritePrimaryTransform(TdxStream& AStream) {
  // The length covers only the type and the identifier: 4 + 4 + 4 + 76 = 88. The name and the
  // versions that follow are not counted.
  WriteWithLength(AStream, [](TdxStream& AHeader) {
    dxWriteLE<uint32_t>(AHeader, 1);  // transform type
    WriteLengthPrefixed(AHeader, u"{FF9A3F03-56EF-4613-BDD5-5A41C1D07246}");
  });
  WriteLengthPrefixed(AStream, u"Microsoft.Container.EncryptionTransform");
  WriteVersions(AStream);
  // No encryption name, block size and cipher mode 0, reserved 4.
  for (uint32_t value : {0u, 0u, 0u, 4u}) dxWriteLE<uint32_t>(AStream, value);
}

struct TDataSpaceStream {
  std::u16string_view Path;  // storages and the stream, separated by "/"
  void (*Write)(TdxStream& AStream);
};

// The literals are split after the escape because a hex escape takes in the hex digits that follow
// it: joined, the first two letters of DataSpaces would become part of the character.
constexpr TDataSpaceStream DataSpaceStreams[] = {
    {u"\x06" u"DataSpaces/Version", WriteVersion},
    {u"\x06" u"DataSpaces/DataSpaceMap", WriteDataSpaceMap},
    {u"\x06" u"DataSpaces/DataSpaceInfo/StrongEncryptionDataSpace", WriteDataSpaceDefinition},
    {u"\x06" u"DataSpaces/TransformInfo/StrongEncryptionTransform/\x06" u"Primary", WritePrimaryTransform},
};

TdxStream* CreateStreamByPath(TdxOLEDocument& ADocument, TdxOLEDocumentDirectoryEntry* ARoot, std::u16string_view APath) {
  TdxOLEDocumentDirectoryEntry* parent = ARoot;
  // Each pass cuts one storage name off the front of APath. For the Primary path that makes three
  // storages, and the rest names the stream.
  for (size_t slash; (slash = APath.find(u'/')) != std::u16string_view::npos; APath.remove_prefix(slash + 1))
    parent = ADocument.CreateDirEntry(std::u16string(APath.substr(0, slash)), TEntryType::ET_STORAGE, true, parent);
  return ADocument.CreateStream(parent, std::u16string(APath));
}

}  // namespace

void TdxOLECryptoContainerDataSpaces::Write(TdxOLEDocument& ADocument, TdxOLEDocumentDirectoryEntry* ARoot) {
  for (const TDataSpaceStream& stream : DataSpaceStreams) stream.Write(*CreateStreamByPath(ADocument, ARoot, stream.Path));
}

// TdxOLECryptoContainer

bool TdxOLECryptoContainer::Decrypt(TdxStream& ASourceStream, std::unique_ptr<TdxMemoryStream>& ATargetStream,
                                    int32_t AGetPasswordAttemptCount, const TdxGetPasswordFunc& AGetPasswordFunc,
                                    std::u16string& APassword) {
  if (!dxIsOLEStream(ASourceStream)) return false;
  try {
    const TdxOLEDocument document(ASourceStream, TdxOLEDocumentMode::dmReading);
    TdxStream* info = document.StreamByName(EncryptionInfoName);
    TdxStream* package = document.StreamByName(EncryptedPackageName);
    // A result of false means that the source is not a container of this kind; a wrong password or
    // a damaged description raises instead.
    if (!info || !package) return false;
    info->SetPosition(0);
    // Reading the ID leaves the stream at the start of the description, where LoadInfo goes on.
    const std::unique_ptr<TdxOLECryptoContainerEncryptor> encryptor =
        TdxOLECryptoContainerEncryptors::GetByID(dxReadLE<uint32_t>(*info)).Create();
    auto target = std::make_unique<TdxMemoryStream>();
    encryptor->LoadInfo(*info);
    // A password passed in is tried first and costs no attempt; an empty one is not checked at
    // all. With a count of 3 the callback is asked up to three times, and the error comes when its
    // third answer fails too. On success APassword holds the accepted password.
    for (int32_t attempts = AGetPasswordAttemptCount; APassword.empty() || !encryptor->CheckPassword(APassword);
         --attempts) {
      if (attempts <= 0) RaiseInvalidPassword();
      // A missing callback or one that declines aborts, which differs by exception type from a
      // wrong password.
      if (!AGetPasswordFunc || !AGetPasswordFunc(APassword)) throw EPlatformAbort();
    }
    package->SetPosition(0);
    encryptor->DecryptPackage(*package, *target);
    target->SetPosition(0);
    // The caller's pointer is set only after everything has succeeded; on an error the handler
    // below also drops what it held before the call.
    ATargetStream = std::move(target);
    return true;
  } catch (...) {
    ATargetStream.reset();
    throw;
  }
}

bool TdxOLECryptoContainer::Decrypt(TdxStream& ASourceStream, std::unique_ptr<TdxMemoryStream>& ATargetStream,
                                    int32_t AGetPasswordAttemptCount, const TdxGetPasswordFunc& AGetPasswordFunc) {
  std::u16string password;
  return Decrypt(ASourceStream, ATargetStream, AGetPasswordAttemptCount, AGetPasswordFunc, password);
}

bool TdxOLECryptoContainer::Decrypt(TdxStream& ASourceStream, const std::u16string& APassword,
                                    std::unique_ptr<TdxMemoryStream>& ATargetStream) {
  std::u16string password = APassword;
  // With a count of 0 the loop raises the invalid password error before it looks at the callback,
  // so passing null is fine. An empty password ends the same way.
  return Decrypt(ASourceStream, ATargetStream, 0, nullptr, password);
}

void TdxOLECryptoContainer::Encrypt(TdxStream& ASourceStream, TdxStream& ATargetStream,
                                    const TdxOLECryptoContainerEncryptorClass& AEncryptorClass,
                                    const std::u16string& APassword) {
  const std::unique_ptr<TdxOLECryptoContainerEncryptor> encryptor = AEncryptorClass.Create(APassword);
  Encrypt(ASourceStream, ATargetStream, *encryptor);
}

void TdxOLECryptoContainer::Encrypt(TdxStream& ASourceStream, TdxStream& ATargetStream,
                                    TdxOLECryptoContainerEncryptor& AEncryptor) {
  TdxOLEDocument document(ATargetStream, TdxOLEDocumentMode::dmWriting);
  TdxOLEDocumentDirectoryEntry* root = document.CreateDirEntry(u"Root Entry", TEntryType::ET_ROOT, false, nullptr);
  TdxStream& info = *document.CreateStream(root, std::u16string(EncryptionInfoName));
  // The ID must precede the output of SaveInfo, since Decrypt reads it first to choose the
  // encryptor.
  dxWriteLE<uint32_t>(info, AEncryptor.ID());
  AEncryptor.SaveInfo(info);
  // EncryptPackage starts at the current position, so the source is rewound to be stored whole.
  ASourceStream.SetPosition(0);
  AEncryptor.EncryptPackage(ASourceStream, *document.CreateStream(root, std::u16string(EncryptedPackageName)));
  TdxOLECryptoContainerDataSpaces::Write(document, root);
  document.Commit();
}

bool TdxOLECryptoContainer::IsOurStream(TdxStream& AStream) {
  const int64_t position = AStream.Position();
  bool result = false;
  try {
    if (dxIsOLEStream(AStream)) {
      const TdxOLEDocument document(AStream, TdxOLEDocumentMode::dmReading);
      result = document.StreamByName(EncryptionInfoName) && document.StreamByName(EncryptedPackageName);
    }
  } catch (const std::exception&) {
    result = false;
  }
  // Also reached after a caught exception, so the caller finds the stream where it was. The
  // document has already been destroyed at the end of its block.
  AStream.SetPosition(position);
  return result;
}

// Start-up: the texts, then the encryptor kinds, agile first.

namespace {

const TdxResourceString* const GTexts[] = {DXOLECRYPTOCONTAINER_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
// Objects in one source file are initialized in the order of their definition and destroyed in
// reverse, so the texts are registered before the encryptor kinds and outlast them.
const TdxResourceTableRegistration GTextsRegistration(dxOLELibraryProductKey, GTexts);

struct TEncryptorsRegistration {
  TEncryptorsRegistration() {
    TdxOLECryptoContainerEncryptors::Register(TdxOLECryptoContainerEncryptorAgile::Class());
    TdxOLECryptoContainerEncryptors::Register(TdxOLECryptoContainerEncryptorStandard::Class());
  }
  // The list in RegisteredKinds is destroyed later than this object, so it can still be used here.
  ~TEncryptorsRegistration() {
    TdxOLECryptoContainerEncryptors::Unregister(TdxOLECryptoContainerEncryptorStandard::Class());
    TdxOLECryptoContainerEncryptors::Unregister(TdxOLECryptoContainerEncryptorAgile::Class());
  }
};
const TEncryptorsRegistration GEncryptorsRegistration;

}  // namespace
