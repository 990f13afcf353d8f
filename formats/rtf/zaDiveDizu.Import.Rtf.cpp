/*
 * Turns an RTF byte stream into document model content in one forward pass. ImportCore brackets
 * the work with BeginSetContent and EndSetContent, and ImportRtfStream pulls buffered bytes and
 * sorts them by parsing state and by RTF's special characters. Control words and binary data go to
 * the current destination, while text passes through a decoder that may hold characters back, so
 * the decoder is flushed before a group opens or closes. FSkipCount, FBinCharCount and
 * FOptionalGroupLevel carry from byte to byte what to drop, how much raw data remains and which
 * group may be ignored.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"

#include "formats/core/zaDiveDizu.Import.Services.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationDefault.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationPicture.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <typeinfo>

// The one macro list yields the declarations, these definitions and the address table below, so a
// message added to it reaches all three.
ZADIVEDIZU_IMPORT_RTF_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_IMPORT_RTF_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

constexpr int64_t ProgressStep = 1024;

// Progress takes 32 bits: a position past 2147483647 stays at that value, and a negative one
// becomes 0.
int32_t ClampToInt32(int64_t AValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(AValue, 0, std::numeric_limits<int32_t>::max()));
}

bool IsAsciiLetter(uint8_t AByte) { return (AByte >= 'a' && AByte <= 'z') || (AByte >= 'A' && AByte <= 'Z'); }
bool IsDigit(uint8_t AByte) { return AByte >= '0' && AByte <= '9'; }

// Options already of the RTF type are shared with the caller, not copied. Options of another type
// are copied into a new RTF object, and null gives that object's defaults.
std::shared_ptr<TdxRtfDocumentImporterOptions> RtfOptionsOf(const std::shared_ptr<IdxImporterOptions>& AOptions) {
  if (auto options = std::dynamic_pointer_cast<TdxRtfDocumentImporterOptions>(AOptions)) return options;
  auto options = TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentImporterOptions>();
  if (AOptions) options->CopyFrom(AOptions.get());
  return options;
}

// A number beyond 32 bits stands at the nearer end of their range, where every keyword's
// own limits take it as they take any other value out of range: one value never refuses
// the whole file.
int32_t ParseParameter(const std::string& AText) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(AText.data(), AText.data() + AText.size(), value);
  // from_chars leaves value untouched when the number is out of range, so the sign in the text
  // decides which end to return: "-99999999999" gives -2147483648.
  if (error == std::errc::result_out_of_range)
    return AText.front() == '-' ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  if (error != std::errc() || end != AText.data() + AText.size()) TdxRtfImporter::ThrowInvalidRtfFile();
  return value;
}

}  // namespace

TdxRtfImporter::TdxRtfImporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions)
    : TdxDocumentModelImporter(ADocumentModel, AOptions),
      FDocumentModel(ADocumentModel),
      FRtfOptions(RtfOptionsOf(AOptions)),
      FFormattingApplication(*ADocumentModel) {
  SetUpdateFields(true);
  FDocumentProperties.DefaultSectionProperties().InitializeDefault(*ADocumentModel);
  FKeyword.reserve(32);
  FParameterValueString.reserve(32);
}

// Defined here because the header only forward-declares TdxRtfPictureCache, and the unique_ptr
// needs the complete type to delete it.
TdxRtfImporter::~TdxRtfImporter() = default;

TdxRtfPictureCache& TdxRtfImporter::PictureCache() {
  if (!FPictureCache) FPictureCache = std::make_unique<TdxRtfPictureCache>();
  return *FPictureCache;
}

void TdxRtfImporter::ThrowInvalidRtfFile() {
  throw EzaDiveDizuArgumentException(GetResString(szaDiveDizuImportRtfInvalidFile));
}

void TdxRtfImporter::ThrowUnexpectedEndOfFile() {
  throw EzaDiveDizuArgumentException(GetResString(szaDiveDizuImportRtfUnexpectedEndOfFile));
}

// GetPieceTable goes through FStateManager, so this must not be called before ImportCore has
// assigned it.
TdxRtfDestinationPtr TdxRtfImporter::CreateDefaultDestination() {
  return std::make_shared<TdxDefaultDestination>(*this, GetPieceTable());
}

void TdxRtfImporter::ImportCore(TdxStream& AStream) {
  FDocumentModel->BeginSetContent();
  TryFinally(
      [&] {
        // The pointer is assigned before Initialize runs, so accessors that go through
        // FStateManager already work during it.
        FStateManager = std::make_unique<TzaDiveDizuRtfParserStateManager>(*this);
        FStateManager->Initialize();
        FStream = &AStream;
        // The stream belongs to the caller; the pointer is cleared so that it does not outlive the
        // import.
        TryFinally([&] { ImportRtfStream(AStream); }, [&] { FStream = nullptr; });
      },
      [&] {
        const auto updateOptions = FRtfOptions->UpdateField().GetNativeOptions();
        FDocumentModel->EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, UpdateFields(),
                                      FRtfOptions->PasteFromIE(), updateOptions.get(), {});
      });
}

void TdxRtfImporter::CheckSignature(TdxStream& AStream) {
  AStream.SetPosition(0);
  const std::optional<int64_t> start = FindRtfStart(AStream);
  if (!start) ThrowInvalidRtfFile();
  AStream.Seek(*start, TdxSeekOrigin::Current);
}

// The defaults are set before the first byte is read, so text without font keywords of its own
// gets Times New Roman at a double size of 24, which is 12 points.
void TdxRtfImporter::ImportRtfStream(TdxStream& AStream) {
  TdxCharacterProperties* defaults = FDocumentModel->GetDefaultCharacterProperties();
  defaults->SetFontName(u"Times New Roman");
  defaults->SetDoubleFontSize(24);
  CheckSignature(AStream);
  FReadBuffer.clear();
  FReadPosition = 0;
  uint8_t byte = 0;
  ReadByte(byte);  // the outer brace: the document-level state exists already

  int64_t byteCount = 0;
  // Holds the byte that ended a control word, to be handled before the next read. The marker is -1
  // because any value from 0 to 255 can be a real byte.
  int32_t pending = NoPendingByte;
  while (pending != NoPendingByte || ReadByte(byte)) {
    if (pending != NoPendingByte) byte = static_cast<uint8_t>(std::exchange(pending, NoPendingByte));
    ++byteCount;
    // Tested before the switch: inside binary data a brace, a backslash or a line break is plain
    // data.
    if (FStateManager->ParsingState() == TzaDiveDizuRtfParsingState::BinData) {
      ParseBinChar(static_cast<char>(byte));
      continue;
    }
    switch (byte) {
      case '\n':
      case '\r': break;
      case '\\':
        pending = ParseRtfKeyword();
        break;
      case '{':
        // Held text belongs to the outer group, so it must leave the decoder before the new state
        // becomes current.
        FlushDecoder();
        FStateManager->PushState();
        break;
      case '}':
        FlushDecoder();
        if (PopRtfState()) SkipDataBeyondOuterBrace();
        break;
      default:
        if (FStateManager->ParsingState() == TzaDiveDizuRtfParsingState::HexData)
          ParseHexChar(byte);
        else
          ParseChar(byte, true);
    }
    if (byteCount % ProgressStep == 0) ProgressIndication().SetProgress(ClampToInt32(StreamPosition()));
  }
  // Missing closing braces are tolerated; the text before them is kept.
  while (FStateManager->StateCount() > 0) {
    FlushDecoder();
    PopRtfState();
  }
  // A count left over means the data ended inside a binary block: after \bin10 with 4 bytes to
  // read, 6 remain and the import fails.
  if (FBinCharCount != 0) ThrowUnexpectedEndOfFile();
  FinalizeMainStory();
}

void TdxRtfImporter::FinalizeMainStory() {
  auto* destination = dynamic_cast<TdxDefaultDestination*>(GetDestination());
  if (!destination) TzaDiveDizuExceptions::ThrowInternalException();
  destination->FinalizePieceTableCreation();
  RtfCheckTablesStructure(*FDocumentModel);
}

// Refills the buffer once it is used up. A read of 0 bytes or a negative result counts as the end
// of the data and leaves AByte unchanged.
bool TdxRtfImporter::ReadByte(uint8_t& AByte) {
  if (FReadPosition == FReadBuffer.size()) {
    FReadBuffer.resize(ReadBufferSize);
    const int64_t count = FStream->Read(FReadBuffer.data(), static_cast<int64_t>(ReadBufferSize));
    FReadBuffer.resize(static_cast<size_t>(std::max<int64_t>(count, 0)));
    FReadPosition = 0;
    if (FReadBuffer.empty()) return false;
  }
  AByte = FReadBuffer[FReadPosition++];
  return true;
}

// The caller has already tested AByte, which is appended unchecked. Each span is copied before
// ReadByte is called, because a refill overwrites the buffer.
bool TdxRtfImporter::AppendWhile(std::string& ATarget, uint8_t& AByte, bool (*APredicate)(uint8_t)) {
  ATarget.push_back(static_cast<char>(AByte));
  while (true) {
    const size_t start = FReadPosition;
    size_t end = start;
    while (end < FReadBuffer.size() && APredicate(FReadBuffer[end])) ++end;
    ATarget.append(reinterpret_cast<const char*>(FReadBuffer.data() + start), end - start);
    FReadPosition = end;
    if (!ReadByte(AByte)) return false;
    if (!APredicate(AByte)) return true;
    ATarget.push_back(static_cast<char>(AByte));
  }
}

// The stream runs ahead of the parser by the unread part of the buffer: with 65536 bytes read and
// 1024 used, the result is 65536 - 64512 = 1024.
int64_t TdxRtfImporter::StreamPosition() const {
  return FStream->Position() - static_cast<int64_t>(FReadBuffer.size() - FReadPosition);
}

// Both the stream and the buffer must be emptied; otherwise the main loop would go on parsing
// buffered bytes after the document's last brace.
void TdxRtfImporter::SkipDataBeyondOuterBrace() {
  FStream->Seek(0, TdxSeekOrigin::End);
  FReadBuffer.clear();
  FReadPosition = 0;
}

int32_t TdxRtfImporter::ParseRtfKeyword() {
  uint8_t byte = 0;
  if (!ReadByte(byte)) return NoPendingByte;
  if (!IsAsciiLetter(byte)) {
    TranslateControlChar(byte);
    return NoPendingByte;
  }
  FKeyword.clear();
  FParameterValueString.clear();
  bool more = AppendWhile(FKeyword, byte, IsAsciiLetter);
  if (more && byte == '-') {
    more = ReadByte(byte);
    if (more && IsDigit(byte)) FParameterValueString.push_back('-');
  }
  if (more && IsDigit(byte)) more = AppendWhile(FParameterValueString, byte, IsDigit);
  // The text before the control word is the destination's first, unless the word is a
  // character that joins that text.
  if (FKeyword != "u" || FSkipCount > 0 || !JoinsUnicodeCharsToText()) FlushDecoder();
  const bool hasParameter = !FParameterValueString.empty();
  TranslateKeyword(FKeyword, hasParameter ? ParseParameter(FParameterValueString) : 0, hasParameter);
  // A space after a control word belongs to it.
  return !more || byte == ' ' ? NoPendingByte : byte;
}

void TdxRtfImporter::TranslateKeyword(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter) {
  // While fallback characters are skipped, a control word counts as one of them. \bin is still
  // carried out, since its raw bytes would otherwise be parsed as RTF; ParseBinChar counts the
  // whole block as one skipped character.
  if (FSkipCount > 0 && AKeyword != "bin") {
    DecreaseSkipCount();
    return;
  }
  TzaDiveDizuRtfDestinationBase* destination = GetDestination();
  if (destination->ProcessKeyword(AKeyword, AParameterValue, AHasParameter)) {
    // The destination is fetched again because ProcessKeyword may have replaced it. A keyword that
    // was understood ends the group's optional status, unless it led to a skip destination.
    if (FOptionalGroupLevel != NoOptionalGroup && !dynamic_cast<TdxSkipDestination*>(GetDestination()))
      FOptionalGroupLevel = NoOptionalGroup;
    return;
  }
  // An unknown keyword drops the rest of an optional group; elsewhere it is ignored and the text
  // after it is kept.
  if (FOptionalGroupLevel != NoOptionalGroup) SetDestination(std::make_shared<TdxSkipDestination>(*this));
}

void TdxRtfImporter::TranslateControlChar(char16_t AChar) {
  // The apostrophe passes even while skipping, because the hexadecimal pair after it is counted
  // once, in ParseChar. Counting it here too would use up two characters for one.
  if (FSkipCount > 0 && AChar != u'\'') {
    DecreaseSkipCount();
    return;
  }
  GetDestination()->ProcessControlChar(AChar);
}

void TdxRtfImporter::ParseChar(char16_t AChar, bool ALiteral) {
  if (FSkipCount > 0) {
    DecreaseSkipCount();
    return;
  }
  if (ALiteral && GetDestination()->ProcessLiteralChar(static_cast<char>(AChar))) return;
  GetDecoder().ProcessChar(*this, static_cast<char>(AChar));
}

// AChar is the first digit and the second is read here, so '4' and '1' give 4 * 16 + 1 = 65, the
// letter A.
void TdxRtfImporter::ParseHexChar(char16_t AChar) {
  uint8_t second = 0;
  if (!ReadByte(second)) second = 0;
  FStateManager->SetParsingState(TzaDiveDizuRtfParsingState::Normal);
  ParseChar(static_cast<char16_t>(dxHexToInt(AChar) * 16 + dxHexToInt(second)), false);
}

void TdxRtfImporter::ParseBinChar(char AChar) {
  GetDestination()->ProcessBinChar(AChar);
  if (--FBinCharCount > 0) return;
  FStateManager->SetParsingState(TzaDiveDizuRtfParsingState::Normal);
  DecreaseSkipCount();
}

bool TdxRtfImporter::JoinsUnicodeCharsToText() const {
  // Only where one text and its characters one by one make the same content.
  return typeid(*GetDestination()) == typeid(TdxDefaultDestination) &&
         typeid(GetDecoder()) == typeid(TdxCodePageCharacterDecoder);
}

void TdxRtfImporter::ParseUnicodeChar(char16_t AChar) {
  if (JoinsUnicodeCharsToText()) {
    GetDecoder().AppendDecoded(*this, AChar);
  } else {
    FlushDecoder();
    GetDestination()->ProcessChar(AChar);
  }
  FSkipCount = GetPosition().RtfFormattingInfo().UnicodeCharacterByteCount();
}

// The flush keeps earlier text in front of this character. During a skip the character is dropped
// and counts as one.
void TdxRtfImporter::ParseCharWithoutDecoding(char16_t AChar) {
  FlushDecoder();
  if (FSkipCount == 0) GetDestination()->ProcessChar(AChar);
  DecreaseSkipCount();
}

void TdxRtfImporter::FlushDecoder() { GetDecoder().Flush(*this); }

void TdxRtfImporter::SetCodePage(uint32_t ACodePage) {
  if (FindRtfCodePageEncoding(ACodePage)) GetPosition().RtfFormattingInfo().SetCodePage(ACodePage);
}

// Besides the name, this changes how later bytes are decoded, since the code page follows the
// font's charset.
void TdxRtfImporter::SetFont(const TdxRtfFontInfo& AFontInfo) {
  GetPosition().SetFont(AFontInfo.FName);
  SetCodePage(CodePageFromCharset(AFontInfo.FCharset));
}

void TdxRtfImporter::DecreaseSkipCount() { FSkipCount = std::max(0, FSkipCount - 1); }

void TdxRtfImporter::SetBinCharCount(int32_t AValue) {
  // ParseBinChar takes a byte before it tests the count, so a count of 0 would still swallow one
  // byte.
  if (AValue <= 0) ThrowInvalidRtfFile();
  FBinCharCount = AValue;
}

int32_t TdxRtfImporter::GetTableStyleIndex(int32_t ARtfIndex, int32_t AUnknownStyleIndex) const {
  const auto found = FTableStyleCollectionIndex.find(ARtfIndex);
  return found == FTableStyleCollectionIndex.end() ? AUnknownStyleIndex : found->second;
}

TdxString TdxRtfImporter::GetUserNameById(int32_t AId) const {
  const auto& names = FDocumentProperties.UserNames();
  return AId >= 1 && static_cast<size_t>(AId) <= names.size() ? names[AId - 1] : TdxString();
}

bool TdxRtfImporter::PopRtfState() {
  // Closing the optional group itself ends its status. When a group nested in it closes, the outer
  // one is set to skip: with level 3, closing a fourth state leaves 3, and 3 >= 3 holds.
  if (static_cast<int32_t>(FStateManager->StateCount()) == FOptionalGroupLevel) FOptionalGroupLevel = NoOptionalGroup;
  TdxRtfDestinationPtr inner = FStateManager->PopState();
  if (static_cast<int32_t>(FStateManager->StateCount()) >= FOptionalGroupLevel)
    SetDestination(std::make_shared<TdxSkipDestination>(*this));
  // Runs after the pop, so the closed group's destination finds the outer state current.
  inner->AfterPopRtfState();
  inner.reset();
  // No code of the closed group's replaced destinations runs any more.
  FStateManager->ReleaseSuperfluousDestinations();
  FSkipCount = 0;
  return FStateManager->StateCount() == 0;
}
