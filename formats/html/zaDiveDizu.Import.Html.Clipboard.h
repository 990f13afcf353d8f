#pragma once

// "HTML Format" on the clipboard: a header of "key:value" lines with byte offsets
// of the HTML and of the copied fragment, then the HTML. It is read into a scratch
// document with the HTML reader and only the fragment is pasted. An HTML string
// (no header) pastes through the same reader.

#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "model/zaDiveDizu.DocumentModel.Commands.Paste.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr char16_t HtmlClipboardFormatName[] = u"HTML Format";

// Registers "HTML Format" with the clipboard and records its identifier.
void RegisterHtmlClipboardFormat();

class TdxHtmlClipboardData {
public:
  using TDescription = std::map<std::string, std::string>;

  explicit TdxHtmlClipboardData(const std::vector<uint8_t>& ABytes);
  virtual ~TdxHtmlClipboardData() = default;

  // The header lines up to the first line without a colon; a repeated key keeps its
  // last value.
  static TDescription CreateContentDescription(const std::vector<uint8_t>& ABytes);
  // -1 when missing or not an integer.
  static int32_t GetIntegerValue(const TDescription& ADescription, const std::string& AKey);
  static int32_t CalculateFragmentStart(const TDescription& ADescription);
  static int32_t CalculateFragmentEnd(const TDescription& ADescription);
  virtual int32_t CalculateHtmlContentOffset(const TDescription& ADescription);
  // False and empty without "SourceURL".
  virtual bool CalculateSourceUri(const TDescription& ADescription, TdxString& AUri);

  const TdxString& HtmlContent() const { return FHtmlContent; }
  const TdxString& SourceUri() const { return FSourceUri; }
  // Character offsets within the HTML content.
  int32_t StartFragment() const { return FStartFragment; }
  int32_t EndFragment() const { return FEndFragment; }

protected:
  // Offsets outside the data, or a fragment start after its end, count as missing;
  // data without a header (as other desktops put it) is one whole fragment.
  virtual void Parse(const std::vector<uint8_t>& ABytes);

private:
  void ParseWithoutHeader(const std::vector<uint8_t>& ABytes);

  TdxString FHtmlContent;
  TdxString FSourceUri;
  int32_t FStartFragment = 0;
  int32_t FEndFragment = 0;
};

class TdxHtmlClipboardStringContent : public TdxClipboardStringContent {
public:
  TdxHtmlClipboardStringContent(TdxString ASourseUri, TdxString AContent, int32_t AFragmentStart, int32_t AFragmentEnd)
      : TdxClipboardStringContent(std::move(AContent)),
        FSourceUri(std::move(ASourseUri)),
        FStartFragment(AFragmentStart),
        FEndFragment(AFragmentEnd) {}

  const TdxString& SourceUri() const { return FSourceUri; }
  int32_t StartFragment() const { return FStartFragment; }
  int32_t EndFragment() const { return FEndFragment; }

private:
  TdxString FSourceUri;
  int32_t FStartFragment;
  int32_t FEndFragment;
};

// Pastes an HTML string; its own meta charset is ignored, the string being text already.
class TdxPieceTablePasteHtmlTextCommand : public TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase {
public:
  using TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase::
      TdxPieceTablePasteTextContentConvertedToDocumentModelCommandBase;

  TzaDiveDizuDocumentFormat GetFormat() const override { return TzaDiveDizuDocumentFormat::Html; }
  bool IsDataAvailable() const override { return false; }

  // The string that is pasted; none pastes nothing.
  const TdxString& HtmlText() const { return FHtmlText; }
  void SetHtmlText(TdxString AValue) { FHtmlText = std::move(AValue); }

  // UTF-8, no byte-order mark.
  static std::vector<uint8_t> PrepareInputStream(const TdxString& AText);

protected:
  std::unique_ptr<TdxClipboardStringContent> GetContent() override;
  void PopulateDocumentModelFromContentStringCore(TdxDocumentModel& ADocumentModel,
                                                  const TdxClipboardStringContent& AContent,
                                                  const TdxString& AAdditionalContent) override;

private:
  TdxString FHtmlText;
};

// Pastes the fragment of the clipboard's "HTML Format".
class TdxPieceTablePasteHtmlClipboardDataCommand : public TdxPieceTablePasteHtmlTextCommand {
public:
  using TdxPieceTablePasteHtmlTextCommand::TdxPieceTablePasteHtmlTextCommand;

  bool IsDataAvailable() const override;

  // One pair of fragment comments, where the offsets put them, when the offsets sit
  // right after a start comment and right before an end comment; else the text as it is.
  static TdxString ClearHTMLContent(const TdxString& AText, int32_t AStart, int32_t AEnd);
  static TdxString RemoveFragmentMarks(const TdxString& AText);

protected:
  bool SuppressCopySectionProperties(const TdxDocumentModel&) const override { return true; }
  std::unique_ptr<TdxClipboardStringContent> GetContent() override;
  void PopulateDocumentModelFromContentStringCore(TdxDocumentModel& ADocumentModel,
                                                  const TdxClipboardStringContent& AContent,
                                                  const TdxString& AAdditionalContent) override;
  // A missing mark (-1) stands for the start or the end of the scratch document.
  virtual void CopyFragment(TdxDocumentModel& ASource, TdxDocumentModel& ATarget, int32_t AStart, int32_t AEnd);
};
