#pragma once

#include "formats/rtf/zaDiveDizu.Import.Rtf.FormattingApplication.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.InputPosition.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.ResourceStrings.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The RTF reader's messages, registered under the engine's key.
#define ZADIVEDIZU_IMPORT_RTF_STRS(X) \
  X(szaDiveDizuImportRtfInvalidFile, u"Invalid RTF file") \
  X(szaDiveDizuImportRtfUnexpectedEndOfFile, u"Unexpected end of file")

ZADIVEDIZU_IMPORT_RTF_STRS(VELMO_DECLARE_RESOURCE_STRING)

class TdxDocumentModel;
class TdxRtfDocumentImporterOptions;
class TdxRtfPictureCache;

// Reads an RTF stream into a document model: the byte loop hands groups, control
// words, control symbols, hexadecimal and binary data and text to the current
// destination of the state manager.
class TdxRtfImporter : public TdxDocumentModelImporter {
public:
  static constexpr int32_t NoOptionalGroup = std::numeric_limits<int32_t>::max();

  TdxRtfImporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions);
  ~TdxRtfImporter() override;

  [[noreturn]] void ThrowInvalidFile() override { ThrowInvalidRtfFile(); }
  [[noreturn]] static void ThrowInvalidRtfFile();
  [[noreturn]] static void ThrowUnexpectedEndOfFile();

  TdxDocumentModel* GetDocumentModel() const { return FDocumentModel; }
  // The options as the RTF reader's own; the defaults when none were given.
  const TdxRtfDocumentImporterOptions& GetOptions() const { return *FRtfOptions; }
  TdxRtfDocumentProperties& DocumentProperties() { return FDocumentProperties; }
  TzaDiveDizuRtfParserStateManager& StateManager() const { return *FStateManager; }
  // Paragraph, section and style formatting into the model.
  TdxRtfFormattingApplication& FormattingApplication() { return FFormattingApplication; }

  // The current story.
  TzaDiveDizuRtfPieceTableInfo& GetPieceTableInfo() const { return FStateManager->GetPieceTableInfo(); }
  TdxPieceTable* GetPieceTable() const { return GetPieceTableInfo().GetPieceTable(); }
  TdxRtfInputPosition& GetPosition() const { return GetPieceTableInfo().Position(); }
  TzaDiveDizuRtfDestinationBase* GetDestination() const { return FStateManager->GetDestination(); }
  void SetDestination(TdxRtfDestinationPtr AValue) { FStateManager->SetDestination(std::move(AValue)); }
  TdxCodePageCharacterDecoder& GetDecoder() const { return GetPosition().RtfFormattingInfo().Decoder(); }
  TdxRtfTableReader& GetTableReader() const { return GetPieceTableInfo().TableReader(); }
  // The document table style of an RTF table-style number; AUnknownStyleIndex when no
  // definition introduced it.
  int32_t GetTableStyleIndex(int32_t ARtfIndex, int32_t AUnknownStyleIndex) const;
  std::map<int32_t, int32_t>& TableStyleCollectionIndex() { return FTableStyleCollectionIndex; }

  // Character entry points of the keyword handlers.
  void ParseUnicodeChar(char16_t AChar);
  void ParseCharWithoutDecoding(char16_t AChar);
  void FlushDecoder();
  // A code page the platform lacks is ignored: the current one stays.
  void SetCodePage(uint32_t ACodePage);
  void SetFont(const TdxRtfFontInfo& AFontInfo);
  void DecreaseSkipCount();
  int32_t SkipCount() const { return FSkipCount; }
  // A count of 0 or below raises "Invalid RTF file".
  void SetBinCharCount(int32_t AValue);
  int32_t OptionalGroupLevel() const { return FOptionalGroupLevel; }
  void SetOptionalGroupLevel(int32_t AValue) { FOptionalGroupLevel = AValue; }
  // The AId-th user name (from 1), or empty.
  TdxString GetUserNameById(int32_t AId) const;

  // The pictures decoded so far, by their RTF bytes.
  TdxRtfPictureCache& PictureCache();

  // The destination of the main story.
  virtual TdxRtfDestinationPtr CreateDefaultDestination();

protected:
  void ImportCore(TdxStream& AStream) override;
  virtual void ImportRtfStream(TdxStream& AStream);
  // True when no state remains.
  virtual bool PopRtfState();
  virtual void TranslateControlChar(char16_t AChar);
  // Finishes the main story once the stream is read; its destination must be the
  // default destination.
  virtual void FinalizeMainStory();

private:
  static constexpr size_t ReadBufferSize = 65536;

  // Bytes come through a buffer of the stream: one virtual read per byte is slow.
  bool ReadByte(uint8_t& AByte);
  // Appends AByte and the bytes after it while APredicate holds them, a buffered span at
  // a time; false at the end of the data, else AByte is the first byte left out.
  bool AppendWhile(std::string& ATarget, uint8_t& AByte, bool (*APredicate)(uint8_t));
  int64_t StreamPosition() const;
  void SkipDataBeyondOuterBrace();
  void CheckSignature(TdxStream& AStream);
  static constexpr int32_t NoPendingByte = -1;
  // Reads after a backslash; the byte that ended the control word, to be read again.
  int32_t ParseRtfKeyword();
  // Whether a Unicode escape's character joins the decoder's run of text.
  bool JoinsUnicodeCharsToText() const;
  void TranslateKeyword(std::string_view AKeyword, int32_t AParameterValue, bool AHasParameter);
  // A literal byte may be a delimiter of the destination; a hexadecimal one never is.
  void ParseChar(char16_t AChar, bool ALiteral);
  void ParseHexChar(char16_t AChar);
  void ParseBinChar(char AChar);

  TdxDocumentModel* FDocumentModel;
  std::shared_ptr<TdxRtfDocumentImporterOptions> FRtfOptions;
  TdxStream* FStream = nullptr;
  std::vector<uint8_t> FReadBuffer;
  size_t FReadPosition = 0;
  std::unique_ptr<TzaDiveDizuRtfParserStateManager> FStateManager;
  std::string FKeyword;
  std::string FParameterValueString;
  int32_t FSkipCount = 0;
  int32_t FBinCharCount = 0;
  int32_t FOptionalGroupLevel = NoOptionalGroup;
  TdxRtfDocumentProperties FDocumentProperties;
  TdxRtfFormattingApplication FFormattingApplication;
  std::map<int32_t, int32_t> FTableStyleCollectionIndex;
  std::unique_ptr<TdxRtfPictureCache> FPictureCache;
};
