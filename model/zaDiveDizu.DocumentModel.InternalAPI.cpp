/*
 * Reads the document's whole content as text or bytes in several formats and replaces it from
 * them. Reads export the model and keep the result in a cache per format until the content
 * changes; content setters clear the caches, then load with FSetContentMode set so that the
 * model's change events don't clear them again. Plain text is split, decoded and encoded here,
 * while other formats go through registered importers and exporters. When an update that replaced
 * the document ends, the anchors are cleared and subscribers told. Paragraph and field changes are
 * forwarded first and raised as events afterwards.
 */
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"

#include "foundation/zaDiveDizu.Types.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.FileEvents.h"
#include "model/zaDiveDizu.DocumentModel.TextManipulatorHelper.h"
#include "model/zaDiveDizu.Export.Core.h"
#include "model/zaDiveDizu.Import.Core.h"
#include "platform/Platform.Stream.Strs.h"

#include <algorithm>

namespace {

using TFormat = TzaDiveDizuDocumentFormat;
using A = TdxDocumentModelChangeAction;

constexpr char16_t LineFeed = u'\n';
constexpr char16_t CarriageReturn = u'\r';
constexpr char16_t GroupSeparator = u'\x1D';
constexpr char16_t NoBreakSpace = u'\xA0';

// The text up to its first U+0000.
std::u16string_view UpToNull(std::u16string_view AText) { return AText.substr(0, AText.find(u'\0')); }

// The length of the line break at AIndex: CR or LF, each with the other one after it.
size_t BreakLength(std::u16string_view AText, size_t AIndex) {
  const char16_t c = AText[AIndex];
  if (c != LineFeed && c != CarriageReturn) return 0;
  // CR LF and LF CR count as one break of length 2, while LF LF is two breaks of length 1 and so
  // yields an empty line. AIndex must lie inside the text.
  const char16_t pair = c == LineFeed ? CarriageReturn : LineFeed;
  return AIndex + 1 < AText.size() && AText[AIndex + 1] == pair ? 2 : 1;
}

// Every line break a space, every U+001D a carriage return.
std::u16string RemoveParagraphs(std::u16string_view AText) {
  std::u16string result;
  for (size_t i = 0; i < AText.size();) {
    if (const size_t length = BreakLength(AText, i)) {
      result.push_back(u' ');
      i += length;
    } else {
      // The text a, CR LF, b, U+001D, c becomes a, space, b, CR, c: ordinary breaks vanish, but
      // U+001D still splits the text later in SplitPlainTextIntoLines.
      result.push_back(AText[i] == GroupSeparator ? CarriageReturn : AText[i]);
      ++i;
    }
  }
  return result;
}

struct TPreamble {
  int CodePage;
  std::string_view Bytes;
};

// A view made from a plain literal ends at its first zero byte, so a preamble that contains one
// would need an explicit length. The first entry that fits wins, so a preamble that begins with
// another one has to stand before it.
constexpr TPreamble Preambles[] = {
    {65001, "\xEF\xBB\xBF"},
    {1200, "\xFF\xFE"},
};

// Callers test the result for null and then use the default encoding or keep the one already set.
const TdxEncoding* EncodingOfCodePage(int ACodePage) {
  if (ACodePage == TdxEncoding::UTF8().CodePage()) return &TdxEncoding::UTF8();
  if (ACodePage == TdxEncoding::Unicode().CodePage()) return &TdxEncoding::Unicode();
  return TdxEncoding::GetEncoding(ACodePage);
}

// The preamble the bytes start with, if any.
const TPreamble* DetectPreamble(std::string_view ABytes) {
  const auto* match = std::find_if(std::begin(Preambles), std::end(Preambles),
                                   [&](const TPreamble& AEntry) { return ABytes.starts_with(AEntry.Bytes); });
  return match != std::end(Preambles) ? match : nullptr;
}

std::string_view PreambleOf(const TdxEncoding& AEncoding) {
  // An encoding without an entry gives an empty view, which WriteBytes skips, so asking for a
  // preamble then adds nothing to the stream.
  const auto* match = std::find_if(std::begin(Preambles), std::end(Preambles),
                                   [&](const TPreamble& AEntry) { return AEntry.CodePage == AEncoding.CodePage(); });
  return match != std::end(Preambles) ? match->Bytes : std::string_view();
}

const TdxEncoding& EncodingOf(const IdxExporterOptions* AOptions) {
  const TdxEncoding* encoding = AOptions ? AOptions->GetActualEncoding() : nullptr;
  return encoding ? *encoding : TdxEncoding::Default();
}

void WriteBytes(TdxStream& AStream, std::string_view ABytes) {
  if (!ABytes.empty()) AStream.WriteBuffer(ABytes.data(), static_cast<int64_t>(ABytes.size()));
}

TdxBytes ToBytes(std::string_view AText) { return TdxBytes(AText.begin(), AText.end()); }

// Borrows the bytes without copying, so the view is valid only while ABytes lives. GetTextContent
// passes a temporary, which lasts until the end of that full expression.
std::string_view AsChars(const TdxBytes& ABytes) {
  return {reinterpret_cast<const char*>(ABytes.data()), ABytes.size()};
}

// A new options object of the defaults' class with their values.
template <class T>
std::shared_ptr<T> CopyOf(const T& ADefaults) {
  // The copy matters because loading changes its options: LoadPlainText sets a detected encoding
  // and SetTextContent turns off charset detection. Working on the defaults themselves would carry
  // such a setting over to the next load.
  std::shared_ptr<T> result = TzaDiveDizuNotificationOptions::Create<T>();
  result->Assign(&ADefaults);
  return result;
}

// The main story's text, paragraphs apart by CR LF, as the plain-text writer gives it
// when none is registered.
TdxString MainStoryText(TdxPieceTable& APieceTable) {
  return APieceTable.GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&APieceTable, 0),
                                  TdxDocumentModelPosition::FromDocumentEnd(&APieceTable));
}

}  // namespace

std::vector<std::u16string> SplitPlainTextIntoLines(std::u16string_view AText, bool AParagraphsAllowed) {
  // The view of RemoveParagraphs' temporary string is valid here because the temporary lives until
  // text has copied it; kept in a variable, the view would dangle.
  std::u16string text(AParagraphsAllowed ? UpToNull(AText) : std::u16string_view(RemoveParagraphs(UpToNull(AText))));
  std::replace(text.begin(), text.end(), GroupSeparator, CarriageReturn);
  std::replace(text.begin(), text.end(), NoBreakSpace, u' ');
  std::vector<std::u16string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size();) {
    if (const size_t length = BreakLength(text, i)) {
      lines.push_back(text.substr(start, i - start));
      i += length;
      start = i;
    } else {
      ++i;
    }
  }
  // The result has at least one line, and a break at the very end adds none: an empty text gives
  // one empty line, a LF gives just a, and a LF LF b gives a, an empty line and b.
  if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
  return lines;
}

// ---- lifetime ----

std::unique_ptr<TdxCustomInternalAPI> TdxDocumentModel::CreateInternalAPI() {
  return std::make_unique<TdxInternalAPI>(this);
}

TdxInternalAPI::TdxInternalAPI(TdxDocumentModel* ADocumentModel) : FDocumentModel(ADocumentModel) {
  const TdxDocumentModelUnitConverter& converter = ADocumentModel->UnitConverter();
  // GetConverter uses the unit's enum value as an index without a range check, so this order has
  // to follow TzaDiveDizuDocumentUnit; a swapped pair would convert with the wrong factor and
  // raise no error.
  FUnitConverters = {std::make_unique<TdxDocumentsToModelUnitsConverter>(converter),
                     std::make_unique<TdxInchesToModelUnitsConverter>(converter),
                     std::make_unique<TdxMillimetersToModelUnitsConverter>(converter),
                     std::make_unique<TdxCentimetersToModelUnitsConverter>(converter),
                     std::make_unique<TdxPointsToModelUnitsConverter>(converter)};
  // While SetContent runs, the caches are already empty, so its own content changes are ignored
  // here. Any other change drops the cached content and the next read exports anew.
  FContentChangedToken = FDocumentModel->OnInnerContentChanged().Add([this](void*, const TdxEventArgs&) {
    if (!FSetContentMode) ResetCachedContent();
  });
  const auto onEndUpdate = [this](void*, const TdxEventArgs& AArgs) { OnEndDocumentUpdate(AArgs); };
  // One handler answers the events both before and after the end of an update, each with the
  // changes its own arguments carry.
  FBeforeEndUpdateToken = FDocumentModel->OnBeforeEndDocumentUpdate().Add(onEndUpdate);
  FAfterEndUpdateToken = FDocumentModel->OnAfterEndDocumentUpdate().Add(onEndUpdate);
}

TdxInternalAPI::~TdxInternalAPI() {
  // The handlers capture this, so they must go before the object does. The model has to be alive
  // at this point, since its events are used here.
  FDocumentModel->OnInnerContentChanged().Remove(FContentChangedToken);
  FDocumentModel->OnBeforeEndDocumentUpdate().Remove(FBeforeEndUpdateToken);
  FDocumentModel->OnAfterEndDocumentUpdate().Remove(FAfterEndUpdateToken);
}

const TdxUnitConverter& TdxInternalAPI::GetConverter(TzaDiveDizuDocumentUnit AUnit) const {
  return *FUnitConverters[static_cast<size_t>(AUnit)];
}

void TdxInternalAPI::UnregisterAnchor(TdxDocumentModelPositionAnchor* AAnchor) {
  // Searches from the end, so the anchor nearest the end goes first; an unknown one is ignored. A
  // reverse iterator's base() points one element further on, hence std::next: for b in {a, b, c},
  // base() of found would give c, base() of its successor gives b.
  const auto found = std::find(FDocumentPositions.rbegin(), FDocumentPositions.rend(), AAnchor);
  if (found != FDocumentPositions.rend()) FDocumentPositions.erase(std::next(found).base());
}

// ---- the model's end of update ----

void TdxInternalAPI::OnEndDocumentUpdate(const TdxEventArgs& AArgs) {
  // The cast is unchecked: this handler may only be attached to events that pass
  // TdxDocumentUpdateCompleteEventArgs.
  const TdxDocumentModelChangeActions actions =
      static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs).DeferredChanges()->ChangeActions();
  const bool replaced = actions.Contains(A::RaiseEmptyDocumentCreated) || actions.Contains(A::RaiseDocumentLoaded);
  if (!FSetContentMode && (replaced || actions.Contains(A::RaiseContentChanged))) ResetCachedContent();
  // Not tied to FSetContentMode: content set through this class also replaces the document, so
  // anchors and subscribers have to learn of it.
  if (replaced) OnDocumentReplacedCore();
}

void TdxInternalAPI::OnDocumentReplacedCore() {
  // Anchors go first because they mark places in the content that was replaced; a subscriber that
  // registers new ones in its handler keeps them.
  ClearAnchors();
  RaiseIfSubscribed(FOnDocumentReplaced, TdxEventArgs());
}

void TdxInternalAPI::ResetCachedContent() {
  FCachedPlainTextContent.reset();
  FCachedRtfContent.reset();
  FCachedHtmlContent.reset();
  FCachedOpenXmlContent.reset();
  FCachedDocContent.reset();
}

// ---- cached content ----

TdxInternalAPI::TTextCache& TdxInternalAPI::TextCache(TFormat AFormat) {
  // Formats other than Rtf and Html share the plain-text entry, just as BytesCache gives the
  // OpenXml entry for all but Doc. A new format needs its own branch, or it would return another
  // format's content.
  return AFormat == TFormat::Rtf ? FCachedRtfContent : AFormat == TFormat::Html ? FCachedHtmlContent
                                                                                : FCachedPlainTextContent;
}

TdxInternalAPI::TBytesCache& TdxInternalAPI::BytesCache(TFormat AFormat) {
  return AFormat == TFormat::Doc ? FCachedDocContent : FCachedOpenXmlContent;
}

TdxString TdxInternalAPI::GetText() {
  if (!FCachedPlainTextContent) FCachedPlainTextContent = GetDocumentPlainTextContent(nullptr);
  return *FCachedPlainTextContent;
}

TdxString TdxInternalAPI::GetTextContent(TFormat AFormat) {
  TTextCache& cache = TextCache(AFormat);
  if (!cache) {
    std::shared_ptr<IdxExporterOptions> options = CreateExporterOptions(AFormat);
    std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
        AFormat == TFormat::Rtf ? TdxExportFileFormats::GetExporter(AFormat, FDocumentModel, options) : nullptr;
    // RTF comes from its exporter as text. The other formats are exported as bytes and decoded
    // with the encoding in the same options object the exporter was given, so writing and reading
    // back agree. With no exporter the result is an empty string, and that is cached as well.
    cache = exporter ? exporter->ExportSaveMemory()->ToString()
                     : EncodingOf(options.get()).GetString(AsChars(ExportToBytes(AFormat, options)));
  }
  return *cache;
}

TdxBytes TdxInternalAPI::GetBytesContent(TFormat AFormat) {
  TBytesCache& cache = BytesCache(AFormat);
  if (!cache) cache = ExportToBytes(AFormat, CreateExporterOptions(AFormat));
  return *cache;
}

TdxString TdxInternalAPI::GetDocumentPlainTextContent(std::shared_ptr<IdxExporterOptions> AOptions) {
  if (!AOptions) AOptions = CreateExporterOptions(TFormat::PlainText);
  std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
      TdxExportFileFormats::GetExporter(TFormat::PlainText, FDocumentModel, AOptions);
  return exporter ? exporter->ExportSaveMemory()->ToString() : MainStoryText(*FDocumentModel->GetPieceTable());
}

TdxBytes TdxInternalAPI::ExportToBytes(TFormat AFormat, std::shared_ptr<IdxExporterOptions> AOptions) {
  TdxMemoryStream stream;
  // With no exporter registered for the format nothing is written, and the caller gets empty
  // bytes, not an error.
  if (std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
          TdxExportFileFormats::GetExporter(AFormat, FDocumentModel, std::move(AOptions)))
    exporter->Export(stream);
  return stream.TakeData();
}

// ---- setting content ----

template <class F>
void TdxInternalAPI::SetContent(F&& AAction) {
  // The flag is a plain bool, so calls must not nest: the inner one would clear it while the outer
  // is still at work. The setters therefore pass an empty value to SetText before they enter here.
  // TryFinally clears the flag after a failed load too; left set, it would keep stale caches from
  // then on.
  ResetCachedContent();
  FSetContentMode = true;
  TryFinally(AAction, [this] { FSetContentMode = false; });
}

void TdxInternalAPI::SetText(const TdxString& AValue) {
  // Setting the text already cached does nothing, with one exception: a document can hold content
  // yet read as an empty text, and setting an empty text must still clear it. If the text was not
  // read before, there is nothing to compare and the value is loaded.
  if (FCachedPlainTextContent && *FCachedPlainTextContent == AValue &&
      !(FCachedPlainTextContent->empty() && !FDocumentModel->GetIsEmpty()))
    return;
  SetContent([&] { SetDocumentPlainTextContentCore(AValue, TdxDocumentModelChangeType::LoadNewDocument); });
}

void TdxInternalAPI::SetTextContent(TFormat AFormat, const TdxString& AValue) {
  const TTextCache& cache = TextCache(AFormat);
  if (cache && *cache == AValue) return;
  // An empty string is no document an importer could read, so it clears the content by way of
  // plain text.
  if (AValue.empty()) return SetText(AValue);
  SetContent([&] {
    std::shared_ptr<IdxImporterOptions> options = CreateImporterOptions(AFormat);
    const TdxEncoding* encoding = EncodingOfCodePage(GetAnsiCodePage());
    if (AFormat == TFormat::Html) {
      auto& html = static_cast<TdxHtmlDocumentImporterOptions&>(*options);
      // The string is already decoded and is turned back into bytes just below with the encoding
      // from these options. A charset named in the markup or a detected one could differ from it
      // and garble the text, so both are switched off.
      html.SetIgnoreMetaCharset(true);
      html.SetAutoDetectEncoding(false);
      encoding = html.GetActualEncoding();
    }
    TdxMemoryStream stream(ToBytes((encoding ? *encoding : TdxEncoding::Default()).GetBytes(AValue)));
    LoadDocumentContent(AFormat, stream, options);
  });
}

void TdxInternalAPI::SetBytesContent(TFormat AFormat, const TdxBytes& AValue) {
  // The bytes themselves: two packages that read alike as text may still differ.
  const TBytesCache& cache = BytesCache(AFormat);
  if (cache && *cache == AValue) return;
  if (AValue.empty()) return SetText(TdxString());
  SetContent([&] {
    TdxMemoryStream stream(AValue);
    LoadDocumentContent(AFormat, stream, nullptr);
  });
}

void TdxInternalAPI::SetDocumentPlainTextContentCore(const TdxString& AText, TdxDocumentModelChangeType AChangeType) {
  // EndSetContent has to follow even when setting the lines throws, so it runs in the second
  // action. It also carries the change type, by which a loaded document and a new empty one are
  // told apart.
  FDocumentModel->BeginSetContent();
  TryFinally(
      [&] {
        TdxTextManipulatorHelper::SetTextLinesCore(
            *FDocumentModel->GetPieceTable(),
            SplitPlainTextIntoLines(AText, FDocumentModel->GetDocumentCapabilities()->ParagraphsAllowed()));
      },
      [&] { FDocumentModel->EndSetContent(AChangeType, false); });
}

void TdxInternalAPI::CreateNewDocument() {
  // One update around all steps, so the name, the format and the empty text reach listeners
  // together at its end.
  InUpdate(*FDocumentModel, [this] {
    FDocumentModel->SetDocumentFileName(TdxString());
    FDocumentModel->SetDocumentFormat(TFormat::Rtf);
    FDocumentModel->DocumentSaveOptions().SetCurrentFileName(TdxString());
    FDocumentModel->DocumentSaveOptions().SetCurrentFormat(TFormat::Undefined);
    SetDocumentPlainTextContentCore(TdxString(), TdxDocumentModelChangeType::CreateEmptyDocument);
    // The active piece table may have belonged to another story of the old content, so it goes
    // back to the main one after the text is replaced.
    FDocumentModel->SetActivePieceTable(FDocumentModel->GetPieceTable());
  });
}

// ---- loading and saving ----

void TdxInternalAPI::LoadDocumentContent(TFormat AFormat, TdxStream& AStream,
                                         std::shared_ptr<IdxImporterOptions> AOptions) {
  // Filled in before AnnounceImport, so its handlers get an options object even when the caller
  // passed none, and what they set on it reaches the importer.
  if (!AOptions) AOptions = CreateImporterOptions(AFormat);
  TdxDocumentModelEvent& onInvalidFormat = FDocumentModel->OnInvalidFormatException();
  try {
    TdxDocumentFileEvents::Of(*FDocumentModel).AnnounceImport(AFormat, AOptions, [&] {
      if (AFormat == TFormat::PlainText)
        return LoadPlainText(AStream, static_cast<TdxPlainTextDocumentImporterOptions&>(*AOptions));
      std::unique_ptr<TdxDocumentModelImporter> importer =
          TdxImportFileFormats::GetImporter(AFormat, FDocumentModel, AOptions);
      // Without an importer for the format the document stays as it was and no error is raised.
      if (!importer) return;
      if (AFormat == TFormat::Rtf)
        InUpdate(*FDocumentModel, [&] { importer->Import(&AStream); });
      else
        importer->Import(&AStream);
    });
  } catch (const std::exception& AError) {
    // A failed load leaves an empty document, not half of one; the failure goes to the
    // handler when there is one and to the caller otherwise.
    if (AFormat != TFormat::PlainText) CreateNewDocument();
    // The bare throw passes on the original exception with its own type. By now the document has
    // been reset for formats other than plain text; for plain text, the size check, the reading
    // and the decoding come before the content is touched.
    if (onInvalidFormat.Empty()) throw;
    onInvalidFormat.Invoke(FDocumentModel, TzaDiveDizuInvalidFormatExceptionEventArgs(&AError));
  }
}

void TdxInternalAPI::LoadPlainText(TdxStream& AStream, TdxPlainTextDocumentImporterOptions& AOptions) {
  // Held and laid out, a text takes some forty times its size in memory: past this a
  // file would take more than a desktop machine has, so it is refused before it is read.
  constexpr int64_t MaxPlainTextBytes = int64_t{64} << 20;
  // The limit is 67,108,864 bytes, and a stream of exactly that size still loads. Checking the
  // size first means a refused file costs no memory.
  if (AStream.Size() > MaxPlainTextBytes) throw EzaDiveDizuException(GetResString(sdxFileTooLarge));
  // Reads from the start wherever the stream stood, so a caller cannot load just the rest of a
  // stream.
  AStream.SetPosition(0);
  const std::vector<uint8_t> buffer = AStream.ReadToEnd();
  std::string_view bytes(reinterpret_cast<const char*>(buffer.data()), buffer.size());
  const TPreamble* preamble = DetectPreamble(bytes);
  // The preamble decides the encoding only if detection is on and the caller left the default; an
  // encoding chosen by the caller stays.
  if (preamble && AOptions.AutoDetectEncoding() && AOptions.IsDefaultEncoding())
    if (const TdxEncoding* detected = EncodingOfCodePage(preamble->CodePage)) AOptions.SetActualEncoding(detected);
  // Removed even when the caller's encoding is kept, since the preamble is no part of the text and
  // would show up as stray characters at its start. The view points into buffer, which must live
  // until GetString is done.
  if (preamble) bytes.remove_prefix(preamble->Bytes.size());
  const TdxEncoding* encoding = AOptions.GetActualEncoding();
  SetDocumentPlainTextContentCore((encoding ? *encoding : TdxEncoding::Default()).GetString(bytes),
                                  TdxDocumentModelChangeType::LoadNewDocument);
}

void TdxInternalAPI::SaveDocumentContent(TFormat AFormat, TdxStream& AStream,
                                         std::shared_ptr<IdxExporterOptions> AOptions) {
  if (!AOptions) AOptions = CreateExporterOptions(AFormat);
  if (AFormat == TFormat::PlainText) {
    const TdxEncoding& encoding = EncodingOf(AOptions.get());
    // The cast relies on the options belonging to the format, so a caller must pass plain-text
    // options with PlainText.
    if (static_cast<const TdxPlainTextDocumentExporterOptions&>(*AOptions).WriteEncodingPreamble())
      WriteBytes(AStream, PreambleOf(encoding));
    // Passing the options on makes this a fresh export by the caller's settings; the cached text,
    // made with the defaults, is not used.
    WriteBytes(AStream, encoding.GetBytes(GetDocumentPlainTextContent(AOptions)));
    return;
  }
  if (AFormat == TFormat::Rtf) {
    // With the caller's options; the text is written only once the export succeeded.
    std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
        TdxExportFileFormats::GetExporter(AFormat, FDocumentModel, AOptions);
    const TdxString text = exporter ? exporter->ExportSaveMemory()->ToString() : GetRtfText();
    return WriteBytes(AStream, EncodingOf(AOptions.get()).GetBytes(text));
  }
  // Here the exporter writes to the stream itself, so part of the output may already be there when
  // it fails. Without an exporter nothing is written.
  if (std::unique_ptr<TdxCustomDocumentModelExporter> exporter =
          TdxExportFileFormats::GetExporter(AFormat, FDocumentModel, AOptions))
    exporter->Export(AStream);
}

std::shared_ptr<IdxImporterOptions> TdxInternalAPI::CreateImporterOptions(TFormat AFormat) const {
  const TzaDiveDizuDocumentImportOptions& defaults = FDocumentModel->DocumentImportOptions();
  // The class created for each format is what the static casts in LoadDocumentContent and
  // SetTextContent count on, so the pairs must stay matched. Undefined has no options and gives
  // null.
  switch (AFormat) {
    case TFormat::PlainText: return CopyOf(defaults.PlainText());
    case TFormat::Rtf: return CopyOf(defaults.Rtf());
    case TFormat::Html: return CopyOf(defaults.Html());
    case TFormat::OpenXml: return CopyOf(defaults.OpenXml());
    case TFormat::Doc: return CopyOf(defaults.Doc());
    case TFormat::Undefined: break;
  }
  return nullptr;
}

std::shared_ptr<IdxExporterOptions> TdxInternalAPI::CreateExporterOptions(TFormat AFormat) const {
  const TzaDiveDizuDocumentExportOptions& defaults = FDocumentModel->DocumentExportOptions();
  // Pairs formats and classes like CreateImporterOptions, here for the cast in
  // SaveDocumentContent. For Undefined the result is null, which EncodingOf answers with the
  // default encoding.
  switch (AFormat) {
    case TFormat::PlainText: return CopyOf(defaults.PlainText());
    case TFormat::Rtf: return CopyOf(defaults.Rtf());
    case TFormat::Html: return CopyOf(defaults.Html());
    case TFormat::OpenXml: return CopyOf(defaults.OpenXml());
    case TFormat::Doc: return CopyOf(defaults.Doc());
    case TFormat::Undefined: break;
  }
  return nullptr;
}

// ---- structure notifications ----

void TdxInternalAPI::ForEachFollower(const TFollowerNotification& ANotify) {
  // Runs from the end of the list to its start and dereferences each entry, so a null must never
  // be registered.
  for (auto anchor = FDocumentPositions.rbegin(); anchor != FDocumentPositions.rend(); ++anchor) ANotify(**anchor);
}

void TdxInternalAPI::OnParagraphInserted(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                         int32_t AParagraphIndex, int32_t ARunIndex, void* ACell,
                                         bool AIsParagraphMerged, int32_t AActualParagraphIndex,
                                         int32_t AHistoryNotificationId) {
  // The forwarder goes first, so that anchors reached through ForEachFollower have already moved
  // when a subscriber reads them in its handler. The removal, merge and field notifications below
  // keep the same order.
  TdxStructureChangedForwarder::OnParagraphInserted(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex, ACell,
                                            AIsParagraphMerged, AActualParagraphIndex, AHistoryNotificationId);
  // The event carries AActualParagraphIndex, while the forwarder also gets AParagraphIndex; the
  // two are separate arguments and must not be swapped. Removal and merge have just the one index
  // and report that.
  RaiseIfSubscribed(FOnParagraphInserted, TdxParagraphEventArgs(APieceTable, ASectionIndex, AActualParagraphIndex));
}

void TdxInternalAPI::OnParagraphRemoved(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                        int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId) {
  TdxStructureChangedForwarder::OnParagraphRemoved(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex,
                                           AHistoryNotificationId);
  RaiseIfSubscribed(FOnParagraphRemoved, TdxParagraphEventArgs(APieceTable, ASectionIndex, AParagraphIndex));
}

void TdxInternalAPI::OnParagraphMerged(TdxCustomPieceTable* APieceTable, int32_t ASectionIndex,
                                       int32_t AParagraphIndex, int32_t ARunIndex, int32_t AHistoryNotificationId) {
  TdxStructureChangedForwarder::OnParagraphMerged(APieceTable, ASectionIndex, AParagraphIndex, ARunIndex,
                                          AHistoryNotificationId);
  RaiseIfSubscribed(FOnParagraphMerged, TdxParagraphEventArgs(APieceTable, ASectionIndex, AParagraphIndex));
}

void TdxInternalAPI::OnFieldRemoved(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  TdxStructureChangedForwarder::OnFieldRemoved(APieceTable, AFieldIndex);
  RaiseIfSubscribed(FOnFieldRemoved, TdxFieldEventArgs(APieceTable, AFieldIndex));
}

void TdxInternalAPI::OnFieldInserted(TdxCustomPieceTable* APieceTable, int32_t AFieldIndex) {
  TdxStructureChangedForwarder::OnFieldInserted(APieceTable, AFieldIndex);
  RaiseIfSubscribed(FOnFieldInserted, TdxFieldEventArgs(APieceTable, AFieldIndex));
}
