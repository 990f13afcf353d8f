/*
 * Turns a document model into an HTML page, written to a stream or into a chunked string builder.
 * The body is exported first, because that registers the CSS classes; the head is built around it
 * afterwards, and the whole tree is then rendered in one go. The style sheet goes into a style tag
 * or a linked file, depending on the options. Accompanying files are written into a replacement
 * folder, which is handed over only after the page has been written. The rest connects the
 * exporter to document saving and the format registry.
 */
#include "formats/html/zaDiveDizu.Export.Html.Exporter.h"

#include "formats/html/zaDiveDizu.Export.Html.Content.h"
#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "foundation/zaDiveDizu.Utils.FileDialogFilter.h"
#include "foundation/zaDiveDizu.Utils.UriProviderService.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.FileReplacement.h"
#include "platform/Platform.FolderReplacement.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Uri.h"

#include <filesystem>

namespace {

constexpr std::u16string_view XhtmlNamespace = u"http://www.w3.org/1999/xhtml";
constexpr std::u16string_view XhtmlDeclaration =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
constexpr size_t StreamBufferSize = 4096;

// Digits are taken from the low end and put in front: 0x2C gives "C", then "2C". The loop tests at
// its end so that zero yields "0" instead of an empty string.
std::u16string UpperHex(uint32_t AValue) {
  static constexpr char16_t Digits[] = u"0123456789ABCDEF";
  std::u16string result;
  do {
    result.insert(result.begin(), Digits[AValue & 0xF]);
    AValue >>= 4;
  } while (AValue != 0);
  return result;
}

// Declarations that differ only in letter case get the same key. The invariant language keeps that
// independent of the user's locale.
std::u16string CaseKey(std::u16string_view AText) { return TdxCharacter::UpperCase(AText, InvariantLanguage); }

// Writes into a chunked builder.
class TChunkedBuilderWriter : public TdxTextWriter {
public:
  explicit TChunkedBuilderWriter(TdxChunkedStringBuilder& ABuilder) : FBuilder(ABuilder) {}
  using TdxTextWriter::Write;
  void Write(std::u16string_view AText) override { FBuilder.Append(AText); }

private:
  TdxChunkedStringBuilder& FBuilder;
};

// Pictures as data addresses for the length of one export, also after a failure.
class TDataProviderRegistration {
public:
  // A null service turns the whole object into a no-op, which is how ExportToStream expresses that
  // pictures are not embedded. The service is not owned and has to outlive this object.
  explicit TDataProviderRegistration(IdxUriProviderService* AService) : FService(AService) {
    if (!FService) return;
    FProvider = std::make_shared<TdxDataStringUriProvider>();
    FService->RegisterProvider(FProvider);
  }
  ~TDataProviderRegistration() {
    if (FService) FService->UnregisterProvider(FProvider);
  }
  // A copy would unregister the same provider a second time.
  TDataProviderRegistration(const TDataProviderRegistration&) = delete;
  TDataProviderRegistration& operator=(const TDataProviderRegistration&) = delete;

private:
  IdxUriProviderService* FService;
  std::shared_ptr<IdxUriProvider> FProvider;
};

// Characters the encoding cannot hold go out as numeric references, which every
// encoding can carry.
class TEncodableTextWriter : public TdxTextWriter {
public:
  TEncodableTextWriter(TdxTextWriter& AWriter, const TdxEncoding& AEncoding)
      : FWriter(AWriter), FEncoding(AEncoding), FUnicode(AEncoding.CodePage() == 65001 || AEncoding.CodePage() == 1200) {}
  using TdxTextWriter::Write;
  void Write(std::u16string_view AText) override {
    if (FUnicode) return FWriter.Write(AText);
    // Start of the run not yet written. Encodable characters just extend it, so text without
    // exceptions goes out in a single call.
    size_t start = 0;
    for (size_t i = 0; i < AText.size(); ++i) {
      const char16_t character = AText[i];
      if (character < 0x80) continue;
      const bool pair = IsHighSurrogate(character) && i + 1 < AText.size() && IsLowSurrogate(AText[i + 1]);
      // A surrogate pair is replaced without asking the encoding, since CanEncode looks at one
      // UTF-16 unit at a time.
      if (!pair && CanEncode(character)) continue;
      FWriter.Write(AText.substr(start, i - start));
      // Joins a pair into one code point, because a reference has to name the whole character:
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as "&#128512;".
      const uint32_t scalar = pair ? 0x10000u + ((character - 0xD800u) << 10) + (AText[i + 1] - 0xDC00u) : character;
      FWriter.Write(u"&#" + IntToStr(scalar) + u";");
      // Skips the low half of a pair, which the reference already covers; the next run starts
      // behind it.
      i += pair ? 1 : 0;
      start = i + 1;
    }
    FWriter.Write(AText.substr(start));
  }
  void Flush() override { FWriter.Flush(); }

private:
  static bool IsHighSurrogate(char16_t A) { return A >= 0xD800 && A <= 0xDBFF; }
  static bool IsLowSurrogate(char16_t A) { return A >= 0xDC00 && A <= 0xDFFF; }
  bool CanEncode(char16_t ACharacter) {
    if (IsHighSurrogate(ACharacter) || IsLowSurrogate(ACharacter)) return false;
    const auto found = FEncodable.find(ACharacter);
    if (found != FEncodable.end()) return found->second;
    // The answer is remembered per character, so a letter that recurs through a long document is
    // put to the encoding once.
    return FEncodable.emplace(ACharacter, FEncoding.CanEncode(ACharacter)).first->second;
  }

  TdxTextWriter& FWriter;
  const TdxEncoding& FEncoding;
  bool FUnicode;
  std::unordered_map<char16_t, bool> FEncodable;
};

}  // namespace

// ---- the image repository ----

std::u16string TdxServiceBasedImageRepository::GetImageSource(TdxOfficeImage* AImage) {
  const auto service = FServiceProvider ? FServiceProvider->GetService<IdxUriProviderService>() : nullptr;
  return service ? service->CreateImageUri(FRootUri, AImage, FRelativeUri) : std::u16string();
}

// ---- the style sheet ----

TdxStyleWebControl::TdxStyleWebControl() : TdxHtmlGenericControl(TdxHtmlTextWriterTag::Style) {
  SetAttribute(u"type", u"text/css");
}

// The name is derived from the declarations alone, so equal styles get the same base name in each
// export. The prefix is needed because the hexadecimal digits may begin with a number, which a CSS
// class name may not.
std::u16string TdxStyleWebControl::CalculateClassName(std::u16string_view ADeclarations) {
  return u"cs" + UpperHex(ElfHash(CaseKey(ADeclarations)));
}

// Different declarations can share a hash. The suffix is added to the original name each time: if
// "cs1F" is taken, "cs1F_1" is tried, then "cs1F_2".
std::u16string TdxStyleWebControl::UniqueName(std::u16string AName) {
  std::u16string name = AName;
  for (int32_t suffix = 1; FClassNames.contains(name); ++suffix) name = AName + u"_" + IntToStr(suffix);
  FClassNames.insert(name);
  return name;
}

// Returns the class for a set of declarations and adds a rule only on first sight. A later text
// that differs just in case gets the existing class, and the sheet keeps the first spelling.
std::u16string TdxStyleWebControl::RegisterCssClass(std::u16string_view ADeclarations) {
  std::u16string key = CaseKey(ADeclarations);
  if (const auto found = FStyleIndex.find(key); found != FStyleIndex.end()) return FStyles[found->second].Name;
  FStyles.push_back(TRule{std::u16string(ADeclarations), UniqueName(CalculateClassName(ADeclarations))});
  // The index stores positions rather than pointers, because FStyles moves its rules when it
  // grows. The position is taken after push_back, hence the minus one.
  FStyleIndex.emplace(std::move(key), FStyles.size() - 1);
  return FStyles.back().Name;
}

void TdxStyleWebControl::RegisterCommonCssStyle(std::u16string_view ADeclarations, std::u16string_view ATagName) {
  if (FTagStyleTexts.insert(CaseKey(ADeclarations)).second)
    FTagStyles.push_back(TRule{std::u16string(ADeclarations), std::u16string(ATagName)});
}

void TdxStyleWebControl::RegisterClientScriptBlock(std::u16string_view, std::u16string_view) {
  throw ENotSupportedException(u"RegisterClientScriptBlock");
}

// Writes rules such as ".cs1F{...}". It is separate from Render because WriteStyleLink needs the
// rules without the surrounding style tag.
void TdxStyleWebControl::RenderStyles(TdxHtmlTextWriter& AWriter) {
  for (const TRule& rule : FStyles) AWriter.WriteLine(u"." + rule.Name + u"{" + rule.Text + u"}");
}

void TdxStyleWebControl::RenderTagStyles(TdxHtmlTextWriter& AWriter) {
  for (const TRule& rule : FTagStyles) AWriter.WriteLine(rule.Name + u" {" + rule.Text + u"}");
}

void TdxStyleWebControl::Render(TdxHtmlTextWriter& AWriter) {
  RenderBeginTag(AWriter);
  RenderTagStyles(AWriter);
  RenderStyles(AWriter);
  RenderEndTag(AWriter);
}

// ---- the skeleton ----

TdxHtmlExporterBase::TdxHtmlExporterBase(TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions)
    : TdxDocumentModelExporter(ADocumentModel, std::move(AOptions)),
      FServiceProvider(ADocumentModel),
      FStyleControl(std::make_unique<TdxStyleWebControl>()) {}

TdxHtmlExporterBase::~TdxHtmlExporterBase() = default;

// Works out where the files are written and how the page refers to them. A derived constructor has
// to call this before it uses ImageRepository or ScriptContainer, as both are set at the end.
void TdxHtmlExporterBase::Initialize(const std::u16string& ATargetUri, bool AAbsolute) {
  // The page is written to the file a link at the name points to: the pictures go beside it.
  const std::filesystem::path target = ATargetUri.empty() ? std::filesystem::path() : FollowLinks(ATargetUri);
  const std::u16string stem = target.stem().u16string();
  // The folder is named after the page as it is; its address escapes what the name holds.
  if (!AAbsolute) FRelativeUri = PercentEncodePath(stem) + u"_files/";
  FFilesAddress = FRelativeUri;
  if (ATargetUri.empty()) {
    // Without a target the files go into "_files/" of the working folder.
    FFilesPath = u"_files/";
  } else {
    // Beside the target, a bare name's in the working folder. They are written into a new
    // folder that takes the place of the earlier save's once the page is complete.
    const std::filesystem::path folder = target.parent_path() / (stem + u"_files");
    FFilesFolder = std::make_unique<TdxFolderReplacement>(folder);
    // FFilesPath points into the new folder, FFilesAddress to the final one. They differ on
    // purpose: the page must name the place the files will have after the replacement.
    FFilesPath = FFilesFolder->Path().u16string() + u"/";
    if (AAbsolute) FFilesAddress = u"file://" + PercentEncodePath(std::filesystem::absolute(folder).u16string()) + u"/";
  }
  FScriptContainer = GetScriptContainer();
  FImageRepository = std::make_unique<TdxServiceBasedImageRepository>(FServiceProvider, FFilesAddress, FFilesPath);
}

// Call it only after the page has been written completely. When the export throws, this is not
// reached and the folder stays with the exporter. The pointer is moved out, so a second call does
// nothing.
void TdxHtmlExporterBase::HandOverFiles() {
  if (FFilesFolder) AddExportedFolder(std::move(FFilesFolder));
}

// A container offered by the document model takes precedence and remains owned by its service.
// Otherwise the exporter's own style control collects the classes.
IdxScriptContainer* TdxHtmlExporterBase::GetScriptContainer() {
  if (const auto container = FServiceProvider->GetService<IdxScriptContainer>()) return container.get();
  return FStyleControl.get();
}

std::unique_ptr<TdxHtmlGenericControl> TdxHtmlExporterBase::CreateTitle() {
  return std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Title);
}

bool TdxHtmlExporterBase::ShouldWriteStyles() const {
  // For a container supplied from outside, this class has no count of the styles it holds, so
  // styles are assumed to exist.
  return FStyleControl->HasStyles() || FScriptContainer != FStyleControl.get();
}

// If neither form is chosen, no sheet is written. The style control stays owned by the exporter;
// the tree just points to it.
void TdxHtmlExporterBase::WriteStyles(TdxHtmlControl& AContainer) {
  if (ExportStylesAsStyleTag())
    AContainer.GetControls().Add(*FStyleControl);
  else if (ExportStylesAsLink())
    WriteStyleLink(AContainer);
}

void TdxHtmlExporterBase::WriteStyleLink(TdxHtmlControl& AContainer) {
  TdxStringTextWriter text;
  TdxHtmlTextWriter writer(text);
  FStyleControl->RenderStyles(writer);
  const auto service = FServiceProvider->GetService<IdxUriProviderService>();
  // The service receives the folder to write to and the address to quote, and returns what goes
  // into href. Without a service the link is written with an empty address.
  const std::u16string address = service ? service->CreateCssUri(FFilesPath, text.Text(), FFilesAddress) : u"";
  auto link = std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Link);
  link->SetAttribute(u"rel", u"stylesheet");
  link->SetAttribute(u"type", u"text/css");
  link->SetAttribute(u"href", address);
  AContainer.GetControls().Add(*link);
  // The child collection does not own the link, so FSkeleton keeps it alive until ExportCore has
  // rendered the page. Moving the unique_ptr does not change the address the collection holds.
  FSkeleton.push_back(std::move(link));
}

void TdxHtmlExporterBase::SetupBodyTag(TdxHtmlGenericControl& ABody) {
  TdxDocumentModel& model = *GetDocumentModel();
  const TdxAlphaColor background = model.DocumentProperties().GetPageBackColor();
  // The attribute is left out when the document has no page colour, so the browser's own
  // background applies.
  if (background != TdxAlphaColors::Empty) ABody.SetAttribute(u"bgcolor", TdxHtmlConvert::ToHtml(background));
  const TdxWebSettings& settings = model.HtmlSettings();
  if (!settings.IsBodyMarginsSet()) return;
  const std::pair<TdxHtmlTextWriterStyle, int32_t> margins[] = {
      {TdxHtmlTextWriterStyle::MarginLeft, settings.LeftMargin()},
      {TdxHtmlTextWriterStyle::MarginTop, settings.TopMargin()},
      {TdxHtmlTextWriterStyle::MarginRight, settings.RightMargin()},
      {TdxHtmlTextWriterStyle::MarginBottom, settings.BottomMargin()}};
  // Margins are converted from model units to pixels at the model's screen resolution. A zero
  // margin is skipped, which leaves that side to the browser's default.
  for (const auto& margin : margins)
    if (margin.second != 0)
      ABody.GetStyle().Add(margin.first,
                           IntToStr(model.UnitConverter().ModelUnitsToPixels(margin.second, model.ScreenDpi())) + u"px");
}

std::unique_ptr<TdxHtmlGenericControl> TdxHtmlExporterBase::ExportBodyControl() {
  auto data = std::make_unique<TdxEmptyWebControl>();
  TdxEmptyWebControl& content = *data;
  // The content has to come first: exporting it registers the classes that ShouldWriteStyles asks
  // about and that the sheet consists of.
  ExportBodyContent(content);
  // The body takes ownership of the content here, but the content becomes its child only below,
  // after the styles. That order puts the sheet in front of the text that uses it.
  auto body = std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Body, std::move(data));
  SetupBodyTag(*body);
  if (ExportToBodyTag() && ShouldWriteStyles()) WriteStyles(*body);
  body->GetControls().Add(content);
  return body;
}

void TdxHtmlExporterBase::WriteHtmlDocumentPreamble(TdxHtmlTextWriter& AWriter) {
  AWriter.Write(UseHtml5() ? std::u16string_view(u"<!DOCTYPE html>") : XhtmlDeclaration);
  AWriter.WriteLine();
}

// Writes the document type at once, but only builds the element tree; the caller renders it. The
// body is linked in and not owned, so it has to outlive the returned element.
std::unique_ptr<TdxHtmlGenericControl> TdxHtmlExporterBase::CreateHtmlDocument(TdxHtmlTextWriter& AWriter,
                                                                               TdxHtmlGenericControl& ABody) {
  auto html = std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Html);
  if (!UseHtml5()) {
    html->SetAttribute(u"xmlns", std::u16string(XhtmlNamespace));
    html->SetAttribute(u"xmlns:v", u"urn:schemas-microsoft-com:vml");
    html->SetAttribute(u"xmlns:o", u"urn:schemas-microsoft-com:office:office");
  }
  auto head = std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Head);
  html->GetControls().Add(*head);
  auto meta = std::make_unique<TdxHtmlGenericControl>(TdxHtmlTextWriterTag::Meta);
  meta->SetAttribute(u"http-equiv", u"Content-Type");
  // The charset named here comes from the same Encoding that ExportToStream uses for the bytes, so
  // the declaration and the data agree.
  meta->SetAttribute(u"content", u"text/html; charset=" + Utf8ToUtf16(GetEncodingWebName(Encoding().CodePage())));
  head->GetControls().Add(*meta);
  std::unique_ptr<TdxHtmlGenericControl> title = CreateTitle();
  head->GetControls().Add(*title);
  if (ShouldWriteStyles()) WriteStyles(*head);
  html->GetControls().Add(ABody);
  WriteHtmlDocumentPreamble(AWriter);
  // The tree holds plain pointers, so these elements must survive this function. ExportCore
  // releases them once the page is rendered.
  FSkeleton.push_back(std::move(head));
  FSkeleton.push_back(std::move(meta));
  FSkeleton.push_back(std::move(title));
  return html;
}

void TdxHtmlExporterBase::ExportCore(TdxTextWriter& AWriter) {
  TdxHtmlTextWriter writer(AWriter, u"\t");
  // The body is exported before the head exists, since the head may contain the sheet with the
  // classes the body registers.
  std::unique_ptr<TdxHtmlGenericControl> body = ExportBodyControl();
  if (ExportToBodyTag()) {
    body->RenderControl(writer);
  } else {
    std::unique_ptr<TdxHtmlGenericControl> html = CreateHtmlDocument(writer, *body);
    html->RenderControl(writer);
  }
  writer.Flush();
  // The html element is gone by now, and each skeleton element detaches itself from a remaining
  // parent as it is destroyed. The exporter is then ready to build another tree.
  FSkeleton.clear();
}

void TdxHtmlExporterBase::ExportToStream(TdxStream& AStream) {
  const TdxEncoding& encoding = Encoding();
  // UTF-8 goes out without a byte-order mark; UTF-16 keeps its own.
  if (encoding.CodePage() == 1200) AStream.WriteBuffer("\xFF\xFE", 2);
  const auto service = FServiceProvider->GetService<IdxUriProviderService>();
  // Has to be in force before ExportCore, where the picture addresses are requested. Since service
  // is declared earlier, it is still alive when the registration ends.
  TDataProviderRegistration registration(EmbedImages() ? service.get() : nullptr);
  TdxStreamTextWriter stream(AStream, encoding, StreamBufferSize);
  // Text passes through two layers: this one replaces what the encoding cannot hold, and the one
  // below turns the rest into bytes.
  TEncodableTextWriter writer(stream, encoding);
  ExportCore(writer);
  stream.Flush();
}

// ---- the exporter ----

TdxHtmlExporter::TdxHtmlExporter(TdxDocumentModel* ADocumentModel,
                                 std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions)
    : TdxHtmlExporterBase(ADocumentModel, AOptions), FOptions(std::move(AOptions)) {
  // The defaults must be in place before the next two lines, which read the options. The base
  // class was given its own copy of the pointer before the move.
  if (!FOptions) FOptions = TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentExporterOptions>();
  Initialize(FOptions->GetTargetUri(), FOptions->UriExportType() == TdxUriExportType::Absolute);
  // Comes after Initialize, because the content exporter receives the image repository and the
  // script container created there.
  FContentExporter = CreateContentExporter(ADocumentModel, FOptions);
}

TdxHtmlExporter::~TdxHtmlExporter() = default;

std::unique_ptr<TdxHtmlContentExporter> TdxHtmlExporter::CreateContentExporter(
    TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxHtmlDocumentExporterOptions> AOptions) {
  return std::make_unique<TdxHtmlContentExporter>(ADocumentModel, std::move(AOptions), ImageRepository(),
                                                  ScriptContainer());
}

void TdxHtmlExporter::Export(TdxStream& AStream) {
  ExportToStream(AStream);
  HandOverFiles();
}

// The builder takes the text as UTF-16, so no encoding step is involved and characters are not
// replaced by numeric references. The page is built by the same ExportCore as for a stream.
std::unique_ptr<TdxChunkedStringBuilder> TdxHtmlExporter::ExportSaveMemory() {
  auto result = std::make_unique<TdxChunkedStringBuilder>();
  TChunkedBuilderWriter writer(*result);
  ExportCore(writer);
  HandOverFiles();
  return result;
}

void TdxHtmlExporter::ExportBodyContent(TdxWebControlBase& AParent) { FContentExporter->Export(AParent); }

bool TdxHtmlExporter::ExportStylesAsStyleTag() const {
  return FOptions->CssPropertiesExportType() == TdxCssPropertiesExportType::Style;
}

bool TdxHtmlExporter::ExportStylesAsLink() const {
  return FOptions->CssPropertiesExportType() == TdxCssPropertiesExportType::Link;
}

// Used for the charset in the head as well as for the bytes. Options without an encoding mean
// UTF-8.
const TdxEncoding& TdxHtmlExporter::Encoding() const {
  const TdxEncoding* encoding = FOptions->GetActualEncoding();
  return encoding ? *encoding : TdxEncoding::UTF8();
}

// ---- the save path and the registry ----

TdxFileDialogFilterPtr TdxHtmlDocumentExporter::Filter() const { return TdxFileDialogFilter::Html(); }

std::shared_ptr<IdxExporterOptions> TdxHtmlDocumentExporter::SetupSaving() const {
  return TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentExporterOptions>();
}

bool TdxHtmlDocumentExporter::SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                           IdxExporterOptions* AOptions) {
  // Works on a copy, so setting the target does not alter the caller's options. Null options or
  // options of another format leave the HTML defaults, but a target address is taken from either
  // kind of options object.
  std::shared_ptr<TdxHtmlDocumentExporterOptions> options =
      TzaDiveDizuNotificationOptions::Create<TdxHtmlDocumentExporterOptions>();
  if (auto* source = dynamic_cast<TdxHtmlDocumentExporterOptions*>(AOptions)) options->Assign(source);
  // Assignment leaves the target alone, and the pictures go beside it, not into the working folder.
  if (AOptions) options->SetTargetUri(AOptions->GetTargetUri());
  ADocumentModel->InternalAPI()->SaveDocumentContent(TzaDiveDizuDocumentFormat::Html, AStream, options);
  return true;
}

// Returns null for a model of another type. Options of another type become a null pointer in the
// cast, and the TdxHtmlExporter constructor then creates defaults.
std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportHtmlFormat::GetExporter(
    TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  return std::make_unique<TdxHtmlExporter>(
      model, std::dynamic_pointer_cast<TdxHtmlDocumentExporterOptions>(std::move(AOptions)));
}

void RegisterHtmlExportFormat() { TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportHtmlFormat>()); }

void UnregisterHtmlExportFormat() { TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Html); }
