#include "formats/rtf/zaDiveDizu.Export.Rtf.Exporter.h"

#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FontTable.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Encoding.h"
#include "platform/Platform.Fonts.h"
#include "platform/Platform.Stream.h"

#include <algorithm>

namespace {

constexpr char16_t Digits[] = u"0123456789abcdef";
constexpr std::u16string_view UpdateBeforePrintVariable = u"__dx_updateDocVarBeforePrint";
constexpr std::array<int, 4> SkippedCodePages = {65000, 65001, 1200, 1201};

std::shared_ptr<TdxRtfDocumentExporterOptions> DefaultOptions() {
  return TzaDiveDizuNotificationOptions::Create<TdxRtfDocumentExporterOptions>();
}

bool IsAscii(std::u16string_view AText) {
  return std::ranges::all_of(AText, [](char16_t c) { return c < 0x80; });
}

bool HoldsLosslessly(const TdxEncoding& AEncoding, std::u16string_view AText) {
  return AEncoding.GetString(AEncoding.GetBytes(AText)) == AText;
}

int CodePageOfCharset(int32_t ACharset) {
  for (const TdxCodePageCharset& entry : CodePageCharsets)
    if (entry.Charset == ACharset) return entry.CodePage;
  return 0;
}

const TdxEncoding* LosslessEncoding(int ACodePage, std::u16string_view AText) {
  if (ACodePage == 0) return nullptr;
  const TdxEncoding* encoding = TdxEncoding::GetEncoding(ACodePage);
  return encoding && HoldsLosslessly(*encoding, AText) ? encoding : nullptr;
}

void AppendHexEscape(std::u16string& AText, uint8_t AByte) {
  AText += u"\\'";
  AText += Digits[AByte >> 4];
  AText += Digits[AByte & 0xF];
}

// An ASCII name as it is, the characters that end or escape it escaped; any other
// name as the escaped bytes of AEncoding.
std::u16string FontNameText(const TdxString& AName, const TdxEncoding* AEncoding) {
  std::u16string text;
  if (IsAscii(AName)) {
    for (char16_t c : AName)
      if (c == u';' || TdxRtfBuilder::IsSpecialSymbol(c))
        AppendHexEscape(text, static_cast<uint8_t>(c));
      else
        text += c;
    return text;
  }
  for (char byte : AEncoding->GetBytes(AName)) AppendHexEscape(text, static_cast<uint8_t>(byte));
  return text;
}

// The family keywords by font family kind.
constexpr std::u16string_view FamilyKeywords[] = {u"\\fnil", u"\\froman", u"\\fswiss", u"\\fmodern", u"\\fscript", u"\\fdecor"};

}  // namespace

TdxRtfExporter::TdxRtfExporter(TdxDocumentModel* ADocumentModel,
                               std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions)
    : TdxCustomDocumentModelExporter(ADocumentModel, AOptions ? AOptions : DefaultOptions()),
      FOptions(std::static_pointer_cast<TdxRtfDocumentExporterOptions>(Options())),
      FRtfExportHelper(std::make_shared<TdxRtfExportHelper>()) {}

TdxRtfExporter::~TdxRtfExporter() = default;

std::unique_ptr<TdxRtfContentExporter> TdxRtfExporter::CreateContentExporter(
    TdxDocumentModel* ADocumentModel, std::shared_ptr<TdxRtfDocumentExporterOptions> AOptions,
    std::shared_ptr<TdxRtfExportHelper> AHelper) {
  return std::make_unique<TdxRtfContentExporter>(ADocumentModel, std::move(AOptions), std::move(AHelper));
}

TdxString TdxRtfExporter::Export() { return ExportSaveMemory()->ToString(); }

void TdxRtfExporter::Export(TdxStream& AStream) {
  const TdxEncoding* encoding = FOptions->GetActualEncoding();
  const std::string bytes = (encoding ? *encoding : TdxEncoding::Default()).GetBytes(Export());
  if (!bytes.empty()) AStream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

std::unique_ptr<TdxChunkedStringBuilder> TdxRtfExporter::ExportSaveMemory() {
  auto* model = static_cast<TdxDocumentModel*>(DocumentModel());
  FContentExporter = CreateContentExporter(model, FOptions, FRtfExportHelper);
  FContentExporter->SetLastParagraphRunNotSelected(LastParagraphRunNotSelected());
  FContentExporter->SetKeepFieldCodeViewState(KeepFieldCodeViewState());
  FRtfBuilder = FContentExporter->CreateRtfBuilder();
  ExportCore();
  return FRtfBuilder->ExtractRtfContent();
}

void TdxRtfExporter::ExportCore() {
  FContentExporter->Export();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\rtf1");
  FRtfBuilder->WriteCommand(u"\\deff", FRtfExportHelper->GetDefaultFontIndex());
  WriteFontTable();
  WriteColorTable();
  WriteDefaultProperties(u"\\*\\defchp", FRtfExportHelper->GetDefaultCharacterProperties());
  WriteDefaultProperties(u"\\*\\defpap", FRtfExportHelper->GetDefaultParagraphProperties());
  WriteGroupOfTexts(u"\\stylesheet", FRtfExportHelper->GetStylesCollection());
  if (!FRtfExportHelper->GetListCollection().empty()) {
    std::vector<TdxString> lists;
    for (const auto& [id, text] : FRtfExportHelper->GetListCollection()) lists.push_back(text);
    WriteGroupOfTexts(u"\\*\\listtable", lists);
  }
  WriteGroupOfTexts(u"\\*\\listoverridetable", FRtfExportHelper->GetListOverrideCollection());
  WriteUserTable();
  WriteDocumentVariables();
  FRtfBuilder->WriteTextDirectUnsafe(*FContentExporter->RtfBuilder().ExtractRtfContent());
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteFontTable() {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\fonttbl");
  const auto& names = FRtfExportHelper->GetFontNamesCollection();
  for (size_t i = 0; i < names.size(); ++i) WriteFontEntry(static_cast<int32_t>(i), names[i]);
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteFontEntry(int32_t AIndex, const TdxString& AName) {
  const auto& charsets = FRtfExportHelper->GetFontCharsetTable();
  const auto recorded = charsets.find(AIndex);
  const TdxDocumentFontTable* fonts = FindDocumentFontTable(*DocumentModel());
  const TdxDocumentFont* entry = fonts ? fonts->Find(AName) : nullptr;
  // A symbol font keeps the symbol character set the document's own table gives it,
  // whatever the system answers for a font it lacks.
  constexpr int32_t SymbolCharset = 2;
  const int32_t recordedCharset = entry && entry->Charset == SymbolCharset ? SymbolCharset
                                  : recorded != charsets.end()            ? recorded->second
                                                                          : 0;
  const TdxEncoding& optionsEncoding = FContentExporter->RtfBuilder().Encoding();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\f", AIndex);
  if (entry) FRtfBuilder->WriteCommand(FamilyKeywords[static_cast<size_t>(entry->Family)]);
  // ASCII names are written as they are; any other name in the bytes of a code page
  // that holds it, its character set named.
  const TdxEncoding* encoding = nullptr;
  if (IsAscii(AName)) {
    if (recordedCharset > 1) FRtfBuilder->WriteCommand(u"\\fcharset", recordedCharset);
  } else {
    encoding = LosslessEncoding(CodePageOfCharset(recordedCharset), AName);
    if (!encoding && HoldsLosslessly(optionsEncoding, AName)) encoding = &optionsEncoding;
    for (const TdxCodePageCharset& codePage : CodePageCharsets) {
      if (encoding) break;
      if (std::ranges::find(SkippedCodePages, codePage.CodePage) == SkippedCodePages.end())
        encoding = LosslessEncoding(codePage.CodePage, AName);
    }
    if (encoding) {
      int32_t charset = CharsetOfCodePage(encoding->CodePage());
      if (charset == 0) charset = recordedCharset;
      if (charset > 1) FRtfBuilder->WriteCommand(u"\\fcharset", charset);
    }
    if (!encoding) encoding = &optionsEncoding;
  }
  if (entry && entry->Pitch != TdxFontPitchKind::Default)
    FRtfBuilder->WriteCommand(u"\\fprq", static_cast<int32_t>(entry->Pitch));
  if (entry && entry->HasPanose()) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\*\\panose");
    std::u16string digits;
    for (const uint8_t byte : entry->Panose) {
      digits += Digits[byte >> 4];
      digits += Digits[byte & 0xF];
    }
    FRtfBuilder->WriteTextDirect(digits);
    FRtfBuilder->CloseGroup();
  }
  FRtfBuilder->WriteTextDirect(FontNameText(AName, encoding));
  if (entry && !entry->AlternateName.empty()) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteCommand(u"\\*\\falt");
    FRtfBuilder->WriteTextDirect(FontNameText(entry->AlternateName, encoding ? encoding : &optionsEncoding));
    FRtfBuilder->CloseGroup();
  }
  FRtfBuilder->WriteTextDirect(u";");
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteColorTable() {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\colortbl");
  for (TdxAlphaColor color : FRtfExportHelper->GetColorCollection()) {
    if (color != TdxAlphaColors::Empty) {
      FRtfBuilder->WriteCommand(u"\\red", TdxAlphaColors::Red(color));
      FRtfBuilder->WriteCommand(u"\\green", TdxAlphaColors::Green(color));
      FRtfBuilder->WriteCommand(u"\\blue", TdxAlphaColors::Blue(color));
    }
    FRtfBuilder->WriteTextDirect(u";");
  }
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteDefaultProperties(std::u16string_view ADestination, const TdxString& AText) {
  if (AText.empty()) return;
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(ADestination);
  FRtfBuilder->WriteCommand(AText);
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteGroupOfTexts(std::u16string_view ADestination, const std::vector<TdxString>& ATexts) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(ADestination);
  for (const TdxString& text : ATexts) FRtfBuilder->WriteTextDirect(text);
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteUserTable() {
  const auto& users = FRtfExportHelper->GetUserCollection();
  if (users.empty()) return;
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\*\\protusertbl");
  for (const TdxString& user : users) {
    FRtfBuilder->OpenGroup();
    FRtfBuilder->WriteText(user, true);
    FRtfBuilder->CloseGroup();
  }
  FRtfBuilder->CloseGroup();
}

void TdxRtfExporter::WriteDocumentVariables() {
  auto& model = static_cast<TdxDocumentModel&>(*DocumentModel());
  const TdxDocumentVariableCollection& variables = model.Variables();
  for (const std::u16string& name : variables.GetVariableNames())
    WriteDocumentVariable(name, variables.GetItem(name).AsString());
  const TdxUpdateDocVariablesBeforePrint update = model.DocumentProperties().GetUpdateDocVariablesBeforePrint();
  if (update != TdxUpdateDocVariablesBeforePrint::Auto)
    WriteDocumentVariable(TdxString(UpdateBeforePrintVariable),
                          update == TdxUpdateDocVariablesBeforePrint::Always ? u"always" : u"never");
}

void TdxRtfExporter::WriteDocumentVariable(const TdxString& AName, const TdxString& AValue) {
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteCommand(u"\\*\\docvar");
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WriteText(AName, true);
  FRtfBuilder->CloseGroup();
  FRtfBuilder->OpenGroup();
  FRtfBuilder->WritePCData(AValue, true);
  FRtfBuilder->CloseGroup();
  FRtfBuilder->CloseGroup();
}

std::shared_ptr<IdxExporterOptions> TdxRtfDocumentExporter::SetupSaving() const { return DefaultOptions(); }

bool TdxRtfDocumentExporter::SaveDocument(TdxDocumentModel* ADocumentModel, TdxStream& AStream,
                                          IdxExporterOptions* AOptions) {
  auto options = DefaultOptions();
  if (auto* source = dynamic_cast<TdxRtfDocumentExporterOptions*>(AOptions)) options->Assign(source);
  ADocumentModel->InternalAPI()->SaveDocumentContent(TzaDiveDizuDocumentFormat::Rtf, AStream, options);
  return true;
}

std::unique_ptr<TdxCustomDocumentModelExporter> TdxExportRtfFormat::GetExporter(
    TdxCustomDocumentModel* ADocumentModel, std::shared_ptr<IdxExporterOptions> AOptions) {
  auto* model = dynamic_cast<TdxDocumentModel*>(ADocumentModel);
  if (!model) return nullptr;
  return std::make_unique<TdxRtfExporter>(
      model, std::dynamic_pointer_cast<TdxRtfDocumentExporterOptions>(std::move(AOptions)));
}

void RegisterRtfExportFormat() { TdxExportFileFormats::RegisterFileFormat(std::make_unique<TdxExportRtfFormat>()); }

void UnregisterRtfExportFormat() { TdxExportFileFormats::UnRegisterFileFormat(TzaDiveDizuDocumentFormat::Rtf); }
