#pragma once

// The HTML reader: the format entry and its probe, the pipeline that turns a byte
// stream into a fresh document (encodings, tokenizing, style sheets, tag dispatch,
// final repairs) and the content services the tag handlers call (text, paragraphs,
// hyperlinks, bookmarks, comment marks, default properties).

#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/core/zaDiveDizu.Import.h"
#include "formats/core/zaDiveDizu.Import.Services.h"
#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.ResourceStrings.h"

#include <map>
#include <memory>
#include <stack>
#include <vector>

// The HTML reader's messages, registered under the engine's key.
#define ZADIVEDIZU_IMPORT_HTML_STRS(X) X(szaDiveDizuImportHtmlInvalidFile, u"Invalid HTML file")

ZADIVEDIZU_IMPORT_HTML_STRS(VELMO_DECLARE_RESOURCE_STRING)

class TdxField;
class TdxBookmark;
class TdxHyperlinkInfo;
class TdxHtmlDocumentImporterOptions;
class TdxOfficeImageReference;
class TdxUriOfficeImage;

// The input position's font size as it was before an insertion.
struct TdxFontSizeInfo {
  int32_t DoubleFontSize = 0;
  bool UseDoubleFontSize = false;
};

class TdxHtmlBookmarkInfo : public TdxImportBookmarkInfo {};

class TdxHtmlImporter;

// A table being read, with its caption cells, which span the columns of its first row.
class TdxHtmlImportedTableInfo final : public TdxImportedTableInfo {
public:
  using TdxImportedTableInfo::TdxImportedTableInfo;
  std::vector<TdxTableCell*>& TableCaption() { return FTableCaption; }
  int32_t CaptionColSpan() const { return FCaptionColSpan; }
  // Every caption cell gets the span, except when a first span of 1 is only noted.
  void SetCaptionColSpan(int32_t AValue);

private:
  std::vector<TdxTableCell*> FTableCaption;
  int32_t FCaptionColSpan = 0;
};

// The reader's table builder: covered cells get an empty paragraph of their own at the
// input position, and repaired tables move the input position back.
class TdxHtmlTablesImportHelper final : public TdxTablesImportHelper {
public:
  TdxHtmlTablesImportHelper(TdxPieceTable* APieceTable, TdxHtmlImporter* AImporter)
      : TdxTablesImportHelper(APieceTable), FImporter(AImporter) {}
  TdxHtmlImportedTableInfo* GetHtmlTableInfo() const { return static_cast<TdxHtmlImportedTableInfo*>(GetTableInfo()); }

protected:
  std::unique_ptr<TdxImportedTableInfo> CreateTableInfo(TdxTable* ATable) override {
    return std::make_unique<TdxHtmlImportedTableInfo>(ATable);
  }
  TdxTableCell* CreateCoveredCellWithEmptyParagraph(TdxTableRow& ARow) override;
  void FixBrokenCells(TdxTable& ATable) override;

private:
  void InsertEmptyParagraph();

  TdxHtmlImporter* FImporter;
};

class TdxHtmlImporter : public TdxCustomHtmlImporter {
public:
  // The probe and the reader agree on this: text read before the first element is
  // known to be HTML or not is bounded, so a large text file is not read whole.
  static constexpr int64_t ProbeLength = 65536;
  static constexpr int32_t ProbeRate = 0x3FFF;

  TdxHtmlImporter(TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxHtmlDocumentImporterOptions> AOptions);
  ~TdxHtmlImporter() override;

  // The content probe: ProbeRate when the first element is an open tag or a comment.
  static int32_t Calculate(TdxStream& AStream);
  [[noreturn]] void ThrowInvalidFile() override;

  // ---- content services ----
  TdxString DecodeStringContent(const TdxString& AText) override;
  void AppendText(const TdxString& AText) override;
  void AppendText(TdxPieceTable& APieceTable, const TdxString& AText);
  void AppendPlainText(const TdxString& AText) override;
  void AppendParagraph() override;
  void ProcessIsEmptyLine() override;
  const std::vector<std::unique_ptr<TdxCssElement>>& StyleTagCollection() const override {
    return FStyleTagCollection;
  }
  std::unique_ptr<TdxCustomCssParser> CreateCssParser() const override;
  void SetAppendObjectProperty();
  TdxFontSizeInfo ApplyPositionScriptFontSize() const;
  void RestorePositionScriptFontSize(const TdxFontSizeInfo& AInfo);
  void ApplyPreviousCharacterProperties(int32_t ARunIndex);
  void ProcessHyperlinkStart(const TdxHyperlinkInfo& AInfo);
  void ProcessHyperlinkEnd();
  bool IsHyperlinkOpen() const { return FProcessHyperlink != nullptr; }
  // The last empty hyperlink is about to be removed from the document.
  void ForgetLastEmptyHyperlink() { FEmptyHyperlinks.pop_back(); }
  void ProcessBookmarkStart(const TdxString& AName);
  void ProcessBookmarkEnd();
  // A view of the picture at the address at the target size; each address is read
  // once per import, through the document's address service. Null for no address.
  std::unique_ptr<TdxOfficeImageReference> CreateUriBasedDiveDizuImage(const TdxString& AUri,
                                                                      int32_t APixelTargetWidth,
                                                                      int32_t APixelTargetHeight);
  // Scales in percent.
  void AppendInlineImage(const TdxOfficeImageReference& AImage, float AScaleX, float AScaleY);
  void RegisterCommentMarksToCollectPositions(const std::vector<TdxString>& AMarks);
  int32_t GetMarkPosition(const TdxString& AMark) const;
  // The bookmarks that held the marks' positions leave the document; positions are -1 after.
  void RemoveCommentMarks();
  void FixLastParagraph();
  TdxHtmlTablesImportHelper& TablesImportHelper() { return *FTablesImportHelper; }
  // Neighbouring tables of one level get a hidden empty paragraph between them, cells
  // without their own outer borders show the table's, and each cell shows its end.
  void FixBordersAndParagraphBetweenTables(TdxPieceTable& APieceTable);
  static void SetDefaultDocumentProperties(TdxDocumentModel& AModel);
  // The absolute form of an address: an absolute URI as it is, else the full path.
  static TdxString GetAbsoluteBaseUri(const TdxString& AAddress);

  int32_t GetCodePage() const { return FEncoding->CodePage(); }
  // An unknown code page leaves the encoding as it is.
  void SetCodePage(int32_t ACodePage);
  // The late decoding of bytes read one per character.
  TdxString ApplyEncoding(const TdxString& AText) const;
  const TdxEncoding& Encoding() const { return *FEncoding; }
  bool SuppressEncoding() const { return FSuppressEncoding; }
  const TdxString& BaseUri() const { return FBaseUri; }
  void SetBaseUri(const TdxString& AValue);
  const TdxString& AbsoluteBaseUri() const { return FAbsoluteBaseUri; }
  bool IsEmptyLine() const { return FIsEmptyLine; }
  void SetIsEmptyLine(bool AValue) { FIsEmptyLine = AValue; }
  // The blank that follows in the markup starts nothing: it is dropped.
  void DropLeadingBlank() { FCanInsertSpace = false; }
  bool KeepLineBreaksInParagraphEnd() const { return FKeepLineBreaksInParagraphEnd; }
  void SetKeepLineBreaksInParagraphEnd(bool AValue) { FKeepLineBreaksInParagraphEnd = AValue; }
  const std::vector<TdxField*>& EmptyHyperlinks() const { return FEmptyHyperlinks; }
  TdxHtmlDocumentImporterOptions& HtmlOptions() const { return *FHtmlOptions; }
  TdxHtmlParser& Parser() const { return *FParser; }

  // Style sheets: rules appended in source order; a sheet that does not parse adds none.
  void ParseCssElementCollection(const TdxString& AText);

protected:
  void ImportCore(TdxStream& AStream) override;

private:
  // The whole import into the set-content bracket; a failure clears the document.
  void ImportCore(TdxStream& AStream, TdxHtmlInputPosition& APos);
  void ParseHtmlContent(TdxHtmlElementList& AElements, TdxTextReader& AReader);
  void ParseStyleSheetElement(const TdxHtmlElement& AElement);
  void AutoDetectEncoding();
  void SortSelectors();
  void ElementsImport(const TdxHtmlElementList& AElements);
  void ElementsImportCore(const TdxHtmlElementReference& AElement);
  void ProcessContentText();
  TdxString GetContentText();
  void ProcessComment(const TdxComment& AComment);
  void ProcessRemainTags();
  // Back to the end of the last paragraph with content when only empty paragraphs
  // follow it, which the last repairs remove.
  void MoveBeforeTrailingEmptyParagraphs();
  template <class F>
  void KeepingFontSize(F&& AInsert);
  void RemoveLastParagraph();
  void FixBordersAndParagraphBetweenTablesCore(std::vector<TdxTable*>& ATables);
  void InsertParagraphBeforeTable(TdxTable& ATable);
  void ResolveBorderConflicts(TdxTable& ATable);

  std::shared_ptr<TdxHtmlDocumentImporterOptions> FHtmlOptions;
  bool FIsEmptyLine = false;
  bool FCanInsertSpace = true;
  bool FStyleTagIsOpen = false;
  TdxString FStyleText;
  std::vector<std::unique_ptr<TdxCssElement>> FStyleTagCollection;
  TdxString FBaseUri;
  const TdxEncoding* FEncoding;
  bool FSuppressEncoding = false;
  std::unique_ptr<TdxImportFieldInfo> FProcessHyperlink;
  // The open link's address and anchor, which its field keeps once it has a result.
  std::unique_ptr<TdxHyperlinkInfo> FProcessHyperlinkInfo;
  std::stack<std::unique_ptr<TdxHtmlBookmarkInfo>> FProcessBookmarks;
  std::vector<TdxField*> FEmptyHyperlinks;
  std::unique_ptr<TdxHtmlParser> FParser;
  std::unique_ptr<TdxHtmlTablesImportHelper> FTablesImportHelper;
  // Mark names to the bookmark placed where the mark's comment was met (null until then).
  std::map<TdxString, TdxBookmark*> FMarkTable;
  bool FIsAdditionalLineBreakBefore = false;
  bool FKeepLineBreaksInParagraphEnd = false;
  bool FInBrowserLineBreak = false;
  TdxString FAbsoluteBaseUri;
  std::map<TdxString, std::unique_ptr<TdxUriOfficeImage>> FUniqueUriBasedImages;
};

class TdxHtmlDocumentImporter : public IdxDocumentImporter, public IdxFormatRatingCalculator {
public:
  TdxFileDialogFilterPtr Filter() const override;
  TzaDiveDizuDocumentFormat Format() const override { return TzaDiveDizuDocumentFormat::Html; }
  std::shared_ptr<IdxImporterOptions> SetupLoading() const override;
  bool LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream, IdxImporterOptions* AOptions) override;
  int32_t Calculate(TdxStream& AStream) override { return TdxHtmlImporter::Calculate(AStream); }
};

class TdxImportHtmlFormat : public TdxImportFileFormat {
public:
  TzaDiveDizuDocumentFormat GetDocumentFormat() const override { return TzaDiveDizuDocumentFormat::Html; }
  std::unique_ptr<TdxDocumentModelImporter> GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                        std::shared_ptr<IdxImporterOptions> AOptions) override;
  std::shared_ptr<IdxDocumentImporter> GetDocumentImporter() override {
    return std::make_shared<TdxHtmlDocumentImporter>();
  }
};

void RegisterHtmlFormats();
void UnregisterHtmlFormats();
