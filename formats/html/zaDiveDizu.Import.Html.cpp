#include "formats/html/zaDiveDizu.Import.Html.h"

#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"
#include "formats/html/zaDiveDizu.Import.Html.CSSParser.h"
#include "formats/html/zaDiveDizu.Import.Html.Clipboard.h"
#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"
#include "formats/html/zaDiveDizu.Import.Html.TableCorrector.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Uri.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <mutex>
#include <set>

ZADIVEDIZU_IMPORT_HTML_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_IMPORT_HTML_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

// The address the document was read from goes along, though no copy of settings takes it:
// the page's relative addresses are found from it.
std::shared_ptr<TdxHtmlDocumentImporterOptions> HtmlOptionsOf(const IdxImporterOptions* AOptions) {
  auto options = TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentImporterOptions>();
  if (!AOptions) return options;
  options->CopyFrom(AOptions);
  options->SetSourceUri(AOptions->GetSourceUri());
  return options;
}

// The bytes from the stream's position on, at most ALimit of them.
std::string ReadBytes(TdxStream& AStream, int64_t ALimit) {
  std::string bytes;
  char buffer[65536];
  while (static_cast<int64_t>(bytes.size()) < ALimit) {
    const int64_t wanted = std::min<int64_t>(sizeof(buffer), ALimit - static_cast<int64_t>(bytes.size()));
    const int64_t count = AStream.Read(buffer, wanted);
    if (count <= 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  return bytes;
}

// The characters of the bytes: decoded when a byte-order mark names their encoding,
// else one character per byte, to be decoded late.
std::u16string DecodeAfterMark(std::string_view ABytes, bool& AHasMark) {
  size_t preamble = 0;
  const TdxEncoding& encoding = TdxEncoding::GetBufferEncoding(ABytes, TdxEncoding::GetEmpty(), preamble);
  AHasMark = &encoding != &TdxEncoding::GetEmpty();
  return encoding.GetString(ABytes.substr(preamble));
}

bool IsTagOf(const TdxHtmlElement& AElement, TdxHtmlTagNameID AID, std::initializer_list<TdxHtmlElementType> ATypes) {
  const TdxHtmlElementType type = AElement.GetElementType();
  if (type == TdxHtmlElementType::Content || type == TdxHtmlElementType::Comment) return false;
  return static_cast<const TdxTag&>(AElement).NameID() == AID && std::find(ATypes.begin(), ATypes.end(), type) != ATypes.end();
}

// "data:" pictures are read through the document's address service. The provider is
// registered once per service, however many documents are read into the model.
void RegisterDataUriProvider(const std::shared_ptr<IdxUriStreamService>& AService) {
  static std::mutex lock;
  static std::set<std::weak_ptr<IdxUriStreamService>, std::owner_less<>> registered;
  std::lock_guard guard(lock);
  std::erase_if(registered, [](const auto& AEntry) { return AEntry.expired(); });
  if (!registered.insert(AService).second) return;
  AService->RegisterProvider(std::make_shared<TdxDataStringUriStreamProvider>());
}

}  // namespace

// ---- the format entry ----

TdxFileDialogFilterPtr TdxHtmlDocumentImporter::Filter() const { return TdxFileDialogFilter::Html(); }

std::shared_ptr<IdxImporterOptions> TdxHtmlDocumentImporter::SetupLoading() const { return HtmlOptionsOf(nullptr); }

bool TdxHtmlDocumentImporter::LoadDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                           IdxImporterOptions* AOptions) {
  ADocumentModel->InternalAPI()->LoadDocumentContent(TzaDiveDizuDocumentFormat::Html, AStream, HtmlOptionsOf(AOptions));
  return true;
}

std::unique_ptr<TdxDocumentModelImporter> TdxImportHtmlFormat::GetImporter(TdxCustomDocumentModel* ADocumentModel,
                                                                           std::shared_ptr<IdxImporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  auto options = std::dynamic_pointer_cast<TdxHtmlDocumentImporterOptions>(AOptions);
  return std::make_unique<TdxHtmlImporter>(model, options ? options : HtmlOptionsOf(AOptions.get()));
}

void RegisterHtmlFormats() {
  RegisterOfficeNamespaceTags();
  RegisterHtmlClipboardFormat();
  TdxImportFileFormats::RegisterFileFormat(std::make_unique<TdxImportHtmlFormat>());
  RegisterHtmlExportFormat();
}

void UnregisterHtmlFormats() {
  TdxImportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Html);
  UnregisterHtmlExportFormat();
}

// ---- the reader ----

TdxHtmlImporter::TdxHtmlImporter(TdxDocumentModel* ADocumentModel,
                                 std::shared_ptr<TdxHtmlDocumentImporterOptions> AOptions)
    : TdxCustomHtmlImporter(ADocumentModel, AOptions),
      FHtmlOptions(std::move(AOptions)),
      FEncoding(FHtmlOptions->GetActualEncoding()),
      FParser(std::make_unique<TdxHtmlParser>()),
      FTablesImportHelper(std::make_unique<TdxHtmlTablesImportHelper>(GetPieceTable(), this)) {
  SetUpdateFields(true);
  FBaseUri = PercentDecode(FHtmlOptions->GetSourceUri());
  FAbsoluteBaseUri = GetAbsoluteBaseUri(FHtmlOptions->GetSourceUri());
  if (!FEncoding) FEncoding = &TdxEncoding::UTF8();
}

TdxHtmlImporter::~TdxHtmlImporter() = default;

void TdxHtmlImporter::ThrowInvalidFile() {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuImportHtmlInvalidFile));
}

int32_t TdxHtmlImporter::Calculate(TdxStream& AStream) {
  try {
    // A bounded prefix decides: a text file without markup is not read to its end.
    bool hasMark = false;
    TdxStringReader reader(DecodeAfterMark(ReadBytes(AStream, ProbeLength), hasMark));
    const TdxHtmlElementReference element = TdxHtmlParser().ParseNext(reader);
    if (!element) return 0;
    const TdxHtmlElementType type = element->GetElementType();
    return type == TdxHtmlElementType::OpenTag || type == TdxHtmlElementType::Comment ? ProbeRate : 0;
  } catch (...) {
    return 0;
  }
}

// A file's name as the file address it is, so that relative addresses are found beside it.
TdxString TdxHtmlImporter::GetAbsoluteBaseUri(const TdxString& AAddress) {
  if (AAddress.empty() || TdxUri::Parse(AAddress).IsAbsolute()) return AAddress;
  try {
    return u"file://" + PercentEncodePath(std::filesystem::absolute(std::filesystem::path(AAddress)).u16string());
  } catch (...) {
    return AAddress;
  }
}

void TdxHtmlImporter::SetBaseUri(const TdxString& AValue) { FBaseUri = PercentDecode(AValue); }

void TdxHtmlImporter::SetCodePage(int32_t ACodePage) {
  if (ACodePage == FEncoding->CodePage()) return;
  if (const TdxEncoding* encoding = TdxEncoding::GetEncoding(ACodePage)) FEncoding = encoding;
}

void TdxHtmlImporter::ImportCore(TdxStream& AStream) {
  TdxDocumentModel& model = *GetDocumentModel();
  if (auto service = model.GetService<IdxUriStreamService>()) RegisterDataUriProvider(service);
  model.BeginSetContent();
  try {
    SetDefaultDocumentProperties(model);
    TdxHtmlInputPosition position(GetPieceTable());
    ImportCore(AStream, position);
    SetPosition(nullptr);
  } catch (...) {
    SetPosition(nullptr);
    // Nothing of a document that failed half-way stays; the model leaves set-content
    // mode all the same, so that it can load again.
    model.ClearDocument();
    model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, false);
    throw;
  }
  const auto updateOptions = FHtmlOptions->UpdateField().GetNativeOptions();
  model.EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, true, updateOptions.get());
}

void TdxHtmlImporter::ImportCore(TdxStream& AStream, TdxHtmlInputPosition& APos) {
  FStyleTagCollection.clear();
  FEmptyHyperlinks.clear();
  TdxHtmlElementList elements;
  SetPosition(&APos);
  ClearTagsStack();
  {
    TdxStringReader reader(DecodeAfterMark(ReadBytes(AStream, INT64_MAX), FSuppressEncoding));
    ParseHtmlContent(elements, reader);
  }
  SortSelectors();
  TdxPieceTable& pieceTable = *GetPieceTable();
  // The import writes before this paragraph; the last repairs remove what is left of it.
  pieceTable.InsertParagraph(pieceTable.GetDocumentEndLogPosition());
  ElementsImport(elements);
  ProcessIsEmptyLine();
  ProcessRemainTags();
  FixLastParagraph();
  for (TdxCustomPieceTable* pieceTable : GetDocumentModel()->GetPieceTables(false))
    FixBordersAndParagraphBetweenTables(*static_cast<TdxPieceTable*>(pieceTable));
  GetDocumentModel()->NormalizeZOrder();
}

void TdxHtmlImporter::ParseHtmlContent(TdxHtmlElementList& AElements, TdxTextReader& AReader) {
  while (TdxHtmlElementReference element = FParser->ParseNext(AReader)) {
    if (FStyleTagIsOpen) {
      ParseStyleSheetElement(*element);
      continue;
    }
    if (IsTagOf(*element, TdxHtmlTagNameID::Style, {TdxHtmlElementType::OpenTag, TdxHtmlElementType::EmptyTag})) {
      FStyleTagIsOpen = true;
      continue;
    }
    if (IsTagOf(*element, TdxHtmlTagNameID::Script, {TdxHtmlElementType::OpenTag})) {
      // The body never reaches the document; its close tag still closes.
      TdxHtmlParser::TScriptResult script = FParser->ParseNextScript(AReader);
      if (script.CloseTag) AElements.emplace_back(script.CloseTag.Get());
      continue;
    }
    AElements.push_back(std::move(element));
  }
  AutoDetectEncoding();
}

void TdxHtmlImporter::ParseStyleSheetElement(const TdxHtmlElement& AElement) {
  if (IsTagOf(AElement, TdxHtmlTagNameID::Style, {TdxHtmlElementType::CloseTag})) {
    FStyleTagIsOpen = false;
    ParseCssElementCollection(FStyleText);
    FStyleText.clear();
    return;
  }
  // Each piece is decoded once, as it comes: decoding the whole sheet again for every
  // piece would cost the square of its length and decode entities twice.
  const TdxString& text = AElement.GetElementType() == TdxHtmlElementType::Comment
                              ? static_cast<const TdxComment&>(AElement).CommentText()
                              : AElement.RawText();
  FStyleText += DecodeStringContent(text);
}

void TdxHtmlImporter::ParseCssElementCollection(const TdxString& AText) {
  if (AText.empty()) return;
  const std::unique_ptr<TdxCustomCssParser> parser = CreateCssParser();
  if (!parser) return;
  try {
    if (TdxCssElementCollection* rules = parser->Parse(AText))
      for (auto& rule : *rules) FStyleTagCollection.push_back(std::move(rule));
  } catch (const std::exception&) {
    // A sheet that does not parse is lost; the document still loads.
  }
}

void TdxHtmlImporter::AutoDetectEncoding() {
  if (FSuppressEncoding || !FHtmlOptions->AutoDetectEncoding() || !FHtmlOptions->IsDefaultEncoding()) return;
  // Markup and text in ASCII alone say nothing of the encoding: a guess from them
  // would only replace the default for the letters further on.
  const std::string_view sniffed = FParser->EncodingDetectionBuffer();
  if (std::all_of(sniffed.begin(), sniffed.end(), [](char AByte) { return static_cast<unsigned char>(AByte) < 0x80; }))
    return;
  if (const TdxEncoding* detected = TdxEncoding::DetectEncoding(sniffed)) FEncoding = detected;
}

void TdxHtmlImporter::SortSelectors() {
  // Ascending specificity, so a more specific rule is applied later and wins; rules of
  // equal specificity apply in source order.
  for (const auto& rule : FStyleTagCollection) rule->Selector().InvalidateSpecificity();
  std::stable_sort(FStyleTagCollection.begin(), FStyleTagCollection.end(), [](const auto& A, const auto& B) {
    return A->Selector().GetSpecificity() < B->Selector().GetSpecificity();
  });
}

std::unique_ptr<TdxCustomCssParser> TdxHtmlImporter::CreateCssParser() const {
  return std::make_unique<TdxCssParser>(DocumentModel());
}

void TdxHtmlImporter::ElementsImport(const TdxHtmlElementList& AElements) {
  bool hasHtmlTag = false;
  const TdxHtmlElementList corrected = TdxHtmlCorrector().GetCorrectedHtmlElements(AElements, hasHtmlTag);
  if (!hasHtmlTag) {
    // A handler for the document exists before any content.
    TdxReference<TdxTag> html(new TdxTag(TdxHtmlElementType::OpenTag));
    html->SetNameID(TdxHtmlTagNameID::Html);
    ElementsImportCore(TdxHtmlElementReference(html.Get()));
  }
  for (const TdxHtmlElementReference& element : corrected) ElementsImportCore(element);
}

void TdxHtmlImporter::ElementsImportCore(const TdxHtmlElementReference& AElement) {
  SetElement(AElement);
  switch (AElement->GetElementType()) {
    case TdxHtmlElementType::Content:
      ProcessContentText();
      break;
    case TdxHtmlElementType::Comment:
      ProcessComment(static_cast<const TdxComment&>(*AElement));
      FIsEmptyLine = false;
      break;
    default:
      if (!FInBrowserLineBreak || static_cast<const TdxTag&>(*AElement).NameID() != TdxHtmlTagNameID::LineBreak)
        FindKeywordInTagTable();
      break;
  }
}

void TdxHtmlImporter::ProcessRemainTags() {
  // Anchors close their hyperlinks and bookmarks, table tags their cells, rows and
  // tables; the entries stay on the stack.
  const auto& stack = TagsStack();
  const bool tablesAllowed = GetDocumentModel()->GetDocumentCapabilities()->TablesAllowed();
  for (int32_t i = static_cast<int32_t>(stack.size()) - 1; i >= 0; --i) {
    TdxTagBase& tag = *stack[i]->Tag();
    switch (tag.Name()) {
      case TdxHtmlTagNameID::Anchor:
        // A link the markup leaves open ends with the text, not in a paragraph of its own.
        if (IsHyperlinkOpen()) MoveBeforeTrailingEmptyParagraphs();
        tag.BeforeDeleteTagFromStack(-1);
        break;
      case TdxHtmlTagNameID::TR:
      case TdxHtmlTagNameID::TD:
      case TdxHtmlTagNameID::TH:
        if (tablesAllowed) tag.BeforeDeleteTagFromStack(i);
        break;
      case TdxHtmlTagNameID::Table:
        if (!tablesAllowed) break;
        tag.BeforeDeleteTagFromStack(i);
        SetAppendObjectProperty();
        tag.ParagraphFunctionalProcess();
        break;
      default: break;
    }
  }
}

void TdxHtmlImporter::MoveBeforeTrailingEmptyParagraphs() {
  TdxHtmlInputPosition& position = Position();
  const TdxSimpleParagraphCollection& paragraphs = *GetPieceTable()->GetParagraphs();
  const int32_t index = position.ParagraphIndex();
  if (index <= 0) return;
  for (int32_t i = index; i < paragraphs.GetCount(); ++i)
    if (!paragraphs.GetItem(i)->GetIsEmpty() || paragraphs.GetItem(i)->IsInCell()) return;
  const TdxSimpleParagraph& previous = *paragraphs.GetItem(index - 1);
  if (previous.IsInCell()) return;
  position.SetParagraphIndex(index - 1);
  position.SetLogPosition(previous.GetEndLogPosition());
}
