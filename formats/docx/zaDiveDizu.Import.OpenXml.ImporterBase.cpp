/*
 * Holds the machinery shared by the XML importers: the loop that feeds reader nodes to a stack of
 * destinations, the parsers for attribute values, and the stack of per-story state. Importing the
 * main document brackets that loop with the model's begin and end of content and with progress
 * reporting, and ends the content on failure too. Nested parts run the same loop on the same
 * stack, each call removing only what it added. Value parsers treat an empty text as an absent
 * attribute; whether unreadable text gives a fallback or an invalid file differs from one parser
 * to another.
 */
#include "formats/docx/zaDiveDizu.Import.OpenXml.ImporterBase.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Document.h"

#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Xml.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The list of texts is expanded twice, here to define them and below to collect their addresses
// for registration, so a text added to the list reaches both.
ZADIVEDIZU_IMPORT_OPENXML_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_IMPORT_OPENXML_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

// Nodes read between two reports of the position: reporting each one read the clock half a
// million times in a large part.
constexpr uint32_t ProgressStep = 256;
// Nodes read between two looks at the memory budget: a look reads a file of the system.
constexpr uint32_t MemoryCheckStep = 4096;

}  // namespace

// ---- destination stack ----

TdxDestinationPtr TdxDestinationBasedImporter::PeekDestination() const {
  // The top destination answers through its own Peek, so the result need not be the top itself.
  return FDestinationStack.Empty() ? nullptr : FDestinationStack.Top()->Peek();
}

// ---- reading parts ----

bool TdxDestinationAndXmlBasedImporter::ReadToRootElement(TdxXmlReader& AReader, std::string_view AName) {
  // Compares the name as written, prefix included, whereas the overload with a namespace compares
  // the local name. Malformed XML counts as "not found"; other exceptions pass through. On success
  // the reader stands on the root's start tag.
  try {
    while (AReader.Read())
      if (AReader.NodeType() == TdxXmlNodeType::Element && AReader.Name() == AName) return true;
  } catch (const EPlatformXmlError&) {
  }
  return false;
}

bool TdxDestinationAndXmlBasedImporter::ReadToRootElement(TdxXmlReader& AReader, std::string_view AName,
                                                          std::string_view ANs) {
  try {
    return FindRootElement(AReader, AName, ANs);
  } catch (const EPlatformXmlError&) {
  }
  return false;
}

// Does not catch XML errors, so a caller can tell a broken part from one with another root.
bool TdxDestinationAndXmlBasedImporter::FindRootElement(TdxXmlReader& AReader, std::string_view AName,
                                                        std::string_view ANs) {
  while (AReader.Read())
    if (AReader.NodeType() == TdxXmlNodeType::Element && AReader.LocalName() == AName && AReader.NamespaceURI() == ANs)
      return true;
  return false;
}

std::unique_ptr<TdxXmlReader> TdxDestinationAndXmlBasedImporter::CreateXmlReader(TdxStream& AStream) {
  return std::make_unique<TdxXmlReader>(AStream);
}

void TdxDestinationAndXmlBasedImporter::ImportContent(TdxXmlReader& AReader, TdxDestinationPtr AInitialDestination) {
  TdxDestinationStack& stack = DestinationStack();
  // The stack may already hold the destinations of an outer import, as when a header is read from
  // within the document. Only entries above this depth belong to this call.
  const size_t depth = stack.Count();
  PushDestination(std::move(AInitialDestination));
  const auto unwind = [&] {
    while (stack.Count() > depth) stack.Pop();
  };
  try {
    // The root's close pops the initial destination: nothing after it belongs to the part.
    uint32_t nodes = 0;
    // The stack is tested before reading, so the reader is not advanced once the root has closed.
    while (stack.Count() > depth && AReader.Read()) {
      ++nodes;
      // Reports the position of the main document's stream, even while a nested part is being
      // read.
      if (FBaseStream && nodes % ProgressStep == 0)
        ProgressIndication().SetProgress(static_cast<int32_t>(FBaseStream->Position()));
      if (FMemoryBudget && nodes % MemoryCheckStep == 0) FMemoryBudget->Check();
      ProcessCurrentDestination(AReader);
    }
  } catch (const EPlatformXmlError&) {
    // An exception thrown from this handler is not caught by the one beside it, so the stack has
    // to be unwound here as well.
    unwind();
    ThrowInvalidFile();
  } catch (...) {
    unwind();
    throw;
  }
  // Input that ends before the root closes leaves destinations behind; they are dropped without
  // being closed.
  unwind();
}

void TdxDestinationAndXmlBasedImporter::ProcessCurrentDestination(TdxXmlReader& AReader) {
  // A copy of the shared pointer and not a reference: processing an end tag can pop this
  // destination, which has to stay alive until its own method returns.
  const TdxDestinationPtr top = DestinationStack().Top();
  top->Process(AReader);
}

void TdxDestinationAndXmlBasedImporter::ImportMainDocument(TdxXmlReader& AReader, TdxStream* ABaseStream) {
  FBaseStream = ABaseStream;
  const TdxString loading = GetResString(szaDiveDizuMsg_Loading);
  if (ABaseStream) {
    const auto position = static_cast<int32_t>(ABaseStream->Position());
    // The range starts at the current position and covers what is left: in a stream of 1000 bytes
    // standing at 200 it starts at 200 and spans 800.
    ProgressIndication().Begin(loading, position, static_cast<int32_t>(ABaseStream->Size()) - position, position);
  } else {
    ProgressIndication().Begin(loading, 0, 1, 0);
  }
  // Run on success and on failure alike, so that the model does not stay in its loading state and
  // the stream pointer does not outlive the import.
  const auto finish = [&] {
    EndSetMainDocumentContent();
    ProgressIndication().End();
    FBaseStream = nullptr;
  };
  BeginSetMainDocumentContent();
  try {
    ImportMainDocument(AReader);
  } catch (...) {
    // Clearing comes before finish, while the model is still between the begin and end of setting
    // content. Without this option, whatever was read before the error stays in the document.
    if (GetCreateEmptyDocumentOnLoadError()) SetMainDocumentEmptyContent();
    finish();
    throw;
  }
  finish();
}

void TdxDestinationAndXmlBasedImporter::ImportMainDocument(TdxXmlReader& AReader) {
  BeforeImportMainDocument();
  // Destinations left by an earlier import must not receive nodes of this one.
  DestinationStack().Clear();
  ImportContent(AReader, CreateMainDocumentDestination());
  // Not reached when the import throws, so a story that failed midway is not completed.
  AfterImportMainDocument();
}

// ---- value parsers ----

TdxNumberStyles TdxDestinationAndXmlBasedImporter::IntegerStyles() {
  using S = TdxNumberStyle;
  // Neither a decimal point nor an exponent is allowed, so "12.5" and "1e3" are no integers under
  // these styles.
  return TdxNumberStyles{S::AllowLeadingWhite, S::AllowTrailingWhite, S::AllowLeadingSign};
}

TdxNumberStyles TdxDestinationAndXmlBasedImporter::FloatStyles() {
  using S = TdxNumberStyle;
  return TdxNumberStyles{S::AllowLeadingWhite, S::AllowTrailingWhite, S::AllowLeadingSign, S::AllowDecimalPoint,
                         S::AllowExponent};
}

std::string TdxDestinationAndXmlBasedImporter::ReadPlainAttribute(TdxXmlReader& AReader, std::string_view AName) {
  return AReader.GetAttributeByName(AName).value_or(std::string());
}

std::string_view TdxDestinationAndXmlBasedImporter::TrimBlanks(std::string_view AValue) {
  // Just these four characters count, whatever the locale.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!AValue.empty() && blank(AValue.front())) AValue.remove_prefix(1);
  while (!AValue.empty() && blank(AValue.back())) AValue.remove_suffix(1);
  return AValue;
}

namespace {

// A Strict measure with its unit ("12pt", "2.5cm") in twips, the unit of nearly every
// measure that may carry one; a percentage ("50%") as its number.
std::optional<double> UniversalMeasure(std::string_view AValue) {
  // No unit here is the ending of another, so their order does not matter. The comparison is
  // case-sensitive.
  static constexpr std::pair<std::string_view, double> Units[] = {
      {"pt", 20.0}, {"in", 1440.0}, {"cm", 1440.0 / 2.54}, {"mm", 144.0 / 2.54}, {"pc", 240.0}, {"pi", 240.0},
      {"%", 1.0}};
  for (const auto& [unit, twips] : Units) {
    if (!AValue.ends_with(unit)) continue;
    double number = 0;
    const std::u16string text = Utf8ToUtf16(AValue.substr(0, AValue.size() - unit.size()));
    // The number may have blanks around it, so "12 pt" gives 240. A known unit after something
    // that is no finite number ends the search at once.
    if (!TdxNumber::TryParse(text, TdxDestinationAndXmlBasedImporter::FloatStyles(), number) || !std::isfinite(number))
      return std::nullopt;
    return number * twips;
  }
  return std::nullopt;
}

std::string WithoutPoints(std::string AValue) {
  // The search goes on from the place of the removal, where the following text has moved up.
  // "12pt" becomes "12"; other units are left in.
  for (size_t at = AValue.find("pt"); at != std::string::npos; at = AValue.find("pt", at)) AValue.erase(at, 2);
  return AValue;
}

}  // namespace

// Reads the attribute through ReadAttribute, which WordprocessingML importers look up in the word
// namespace; the GetOnOffValue overload with a reader takes the attribute by its plain name.
bool TdxDestinationAndXmlBasedImporter::GetWpSTOnOffValue(TdxXmlReader& AReader, std::string_view AName, bool ADefault) {
  return GetOnOffValue(ReadAttribute(AReader, AName), ADefault);
}

bool TdxDestinationAndXmlBasedImporter::GetOnOffValue(TdxXmlReader& AReader, std::string_view AName, bool ADefault) {
  return GetOnOffValue(ReadPlainAttribute(AReader, AName), ADefault);
}

bool TdxDestinationAndXmlBasedImporter::GetOnOffValue(std::string_view AValue, bool ADefault) {
  // The default stands in for an absent or empty value only; an unknown word goes to ConvertToBool
  // and is judged there.
  return AValue.empty() ? ADefault : ConvertToBool(AValue);
}

// Keeps "not given" apart from "off", for properties that would otherwise be inherited or left
// alone.
std::optional<bool> TdxDestinationAndXmlBasedImporter::GetWpSTOnOffNullValue(TdxXmlReader& AReader, std::string_view AName) {
  const std::string value = ReadPlainAttribute(AReader, AName);
  if (value.empty()) return std::nullopt;
  return ConvertToBool(value);
}

int32_t TdxDestinationAndXmlBasedImporter::GetWpSTIntegerValue(TdxXmlReader& AReader, std::string_view AName,
                                                               int32_t ADefault, TdxNumberStyles AStyles) {
  return GetIntegerValue(ReadAttribute(AReader, AName), AStyles, ADefault);
}

int32_t TdxDestinationAndXmlBasedImporter::GetIntegerValue(TdxXmlReader& AReader, std::string_view AName,
                                                           int32_t ADefault, TdxNumberStyles AStyles) {
  return GetIntegerValue(ReadPlainAttribute(AReader, AName), AStyles, ADefault);
}

int32_t TdxDestinationAndXmlBasedImporter::GetIntegerValue(std::string_view AValue, TdxNumberStyles AStyles,
                                                           int32_t ADefault) {
  if (AValue.empty()) return ADefault;
  const std::u16string text = Utf8ToUtf16(AValue);
  int32_t value32 = 0;
  // The usual case, a whole number within 32 bits, ends here; everything below deals with the
  // others.
  if (TdxNumber::TryParse(text, AStyles, value32)) return value32;
  // Word writes fractions where the schema wants integers: they are truncated. A number
  // beyond 32 bits, of any length, stands at the nearer end of their range (short of the
  // lowest, which means no value), where every value's own limits take it as they take any
  // other value out of range: one value never refuses the whole file.
  double number = 0;
  // The plain number is tried before the units. "12pt" is none and becomes 240 twips, and "2.5cm"
  // gives 1417.3, cut to 1417. A bare "12.7" becomes 12 only if AStyles allows a decimal point.
  const std::optional<double> fraction =
      TdxNumber::TryParse(text, AStyles, number) && std::isfinite(number) ? number : UniversalMeasure(AValue);
  if (fraction) {
    // Clamping comes before the cast, because converting a double outside the range of int32_t is
    // undefined. "99999999999" gives 2147483647.
    constexpr double Lowest = NoValue + 1.0, Highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(*fraction), Lowest, Highest));
  }
  // Reached only by text that is neither a number nor a measure.
  if (!GetIgnoreParseErrors()) ThrowInvalidFile();
  return ADefault;
}

int32_t TdxDestinationAndXmlBasedImporter::GetIntegerValueInPoints(TdxXmlReader& AReader, std::string_view AName,
                                                                   int32_t ADefault) {
  const std::string value = WithoutPoints(ReadPlainAttribute(AReader, AName));
  // An absent value gives NoValue and not ADefault, which is used only for unreadable text while
  // parse errors are ignored.
  return value.empty() ? NoValue : GetIntegerValue(value, IntegerStyles(), ADefault);
}

std::optional<double> TdxDestinationAndXmlBasedImporter::ParseDouble(std::string_view AValue) const {
  double result = 0;
  // Infinities and NaN are refused, so callers can convert and compare the result without checking
  // for them.
  if (TdxNumber::TryParse(Utf8ToUtf16(AValue), FloatStyles(), result) && std::isfinite(result)) return result;
  return std::nullopt;
}

float TdxDestinationAndXmlBasedImporter::GetFloatValueInPoints(TdxXmlReader& AReader, std::string_view AName,
                                                               float ADefault) {
  const std::string value = WithoutPoints(AReader.GetAttribute(AName).value_or(std::string()));
  return value.empty() ? NullSingleValue : GetFloatValue(value, FloatStyles(), ADefault);
}

// Always parses with the float styles, whatever styles are passed. Unreadable text gives NoValue
// and no exception, unlike GetWpSTFloatValue.
float TdxDestinationAndXmlBasedImporter::GetFloatValue(std::string_view AValue, TdxNumberStyles, float ADefault) {
  if (AValue.empty()) return ADefault;
  const std::optional<double> value = ParseDouble(AValue);
  return value ? static_cast<float>(*value) : static_cast<float>(NoValue);
}

float TdxDestinationAndXmlBasedImporter::GetWpSTFloatValue(TdxXmlReader& AReader, std::string_view AName,
                                                           std::string_view ANs, float ADefault, TdxNumberStyles) {
  return static_cast<float>(RequiredDouble(ReadAttribute(AReader, AName, ANs), ADefault));
}

float TdxDestinationAndXmlBasedImporter::GetWpSTFloatValue(TdxXmlReader& AReader, std::string_view AName,
                                                           float ADefault, TdxNumberStyles) {
  return static_cast<float>(RequiredDouble(ReadAttribute(AReader, AName), ADefault));
}

// Throws on unreadable text even when parse errors are otherwise ignored. The dereference at the
// end relies on ThrowInvalidFile not returning.
double TdxDestinationAndXmlBasedImporter::RequiredDouble(const std::string& AValue, double ADefault) {
  if (AValue.empty()) return ADefault;
  const std::optional<double> number = ParseDouble(AValue);
  if (!number) ThrowInvalidFile();
  return *number;
}

double TdxDestinationAndXmlBasedImporter::GetWpDoubleValue(TdxXmlReader& AReader, std::string_view AName,
                                                           double ADefault) {
  return RequiredDouble(ReadAttribute(AReader, AName), ADefault);
}

// Does not throw: absent, empty and unreadable texts all give NoValue.
int64_t TdxDestinationAndXmlBasedImporter::GetLongValue(TdxXmlReader& AReader, std::string_view AName) {
  int64_t value = 0;
  const std::string text = ReadPlainAttribute(AReader, AName);
  if (!text.empty() && TdxNumber::TryParse(Utf8ToUtf16(text), IntegerStyles(), value)) return value;
  return NoValue;
}

// ---- per-story state and the main document ----

TzaDiveDizuDestinationAndXmlBasedImporter::TzaDiveDizuDestinationAndXmlBasedImporter(
    TdxDocumentModel* ADocumentModel, std::shared_ptr<IdxImporterOptions> AOptions)
    : TdxDestinationAndXmlBasedImporter(ADocumentModel, std::move(AOptions)) {
  // The model's own piece table is the bottom entry of the stack. Stories read later are pushed
  // above it and popped again.
  PushCurrentPieceTable(ADocumentModel->GetPieceTable());
  ResetPositionCharacterProperties();
}

TzaDiveDizuDestinationAndXmlBasedImporter::~TzaDiveDizuDestinationAndXmlBasedImporter() = default;

TdxDocumentModel& TzaDiveDizuDestinationAndXmlBasedImporter::GetDocumentModel() const {
  return *static_cast<TdxDocumentModel*>(DocumentModel());
}

TdxXmlBasedDocumentImporterOptions& TzaDiveDizuDestinationAndXmlBasedImporter::GetOptions() const {
  // A cast to a reference throws std::bad_cast if the options are of another type.
  return dynamic_cast<TdxXmlBasedDocumentImporterOptions&>(*Options());
}

bool TzaDiveDizuDestinationAndXmlBasedImporter::GetIgnoreParseErrors() const { return GetOptions().IgnoreParseErrors(); }

TdxPieceTable* TzaDiveDizuDestinationAndXmlBasedImporter::GetPieceTable() const {
  return static_cast<TdxPieceTable*>(GetPieceTableInfo().PieceTable());
}

void TzaDiveDizuDestinationAndXmlBasedImporter::PushCurrentPieceTable(TdxPieceTable* APieceTable) {
  // Each story gets a fresh info, so its state starts empty and that of the story around it is
  // untouched until the pop.
  FPieceTableInfos.push_back(std::make_unique<TdxImportPieceTableInfo>(APieceTable));
}

TdxPieceTable* TzaDiveDizuDestinationAndXmlBasedImporter::PopCurrentPieceTable() {
  // Fetched before the pop, since GetPieceTable looks at the top entry. The pop destroys the
  // story's info, bookmarks and permissions included, so these must have been inserted by then.
  TdxPieceTable* pieceTable = GetPieceTable();
  FPieceTableInfos.pop_back();
  return pieceTable;
}

void TzaDiveDizuDestinationAndXmlBasedImporter::ResetPositionCharacterProperties() {
  GetDocumentModel().ResetCharacterFormatting(GetPosition().CharacterFormatting());
  GetPosition().SetCharacterStyleIndex(0);
}

void TzaDiveDizuDestinationAndXmlBasedImporter::InsertBookmarks() {
  InsertImportedBookmarks(*GetPieceTable(), GetPieceTableInfo());
}

void TzaDiveDizuDestinationAndXmlBasedImporter::InsertRangePermissions() {
  InsertImportedRangePermissions(*GetPieceTable(), GetPieceTableInfo());
}

void TzaDiveDizuDestinationAndXmlBasedImporter::BeforeImportMainDocument() {
  // Content is read into the model's first section, so one has to exist before the import starts.
  SetCurrentSection(GetDocumentModel().GetSections()->First());
}

void TzaDiveDizuDestinationAndXmlBasedImporter::BeginSetMainDocumentContent() { GetDocumentModel().BeginSetContent(); }

void TzaDiveDizuDestinationAndXmlBasedImporter::EndSetMainDocumentContent() {
  // Held in a local because the model is given the bare pointer, which must stay valid during the
  // call.
  const auto updateOptions = GetOptions().UpdateField().GetNativeOptions();
  GetDocumentModel().EndSetContent(TdxDocumentModelChangeType::LoadNewDocument, true, updateOptions.get());
}

void TzaDiveDizuDestinationAndXmlBasedImporter::SetMainDocumentEmptyContent() { GetDocumentModel().ClearDocument(); }

void TzaDiveDizuDestinationAndXmlBasedImporter::AfterImportMainDocument() { CompleteCurrentPieceTable(); }

// The last step of each story, for the main document after its import and for headers and footers
// as their root closes. It acts on the top of the stack, so it has to run before the pop.
void TzaDiveDizuDestinationAndXmlBasedImporter::CompleteCurrentPieceTable() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  pieceTable.FixLastParagraph();
  // The pass over frames in tables is made only if a paragraph frame was met while reading.
  if (GetPosition().IsContainsParagraphFrame()) FixParagraphFramesInTables(pieceTable);
  InsertBookmarks();
  InsertRangePermissions();
  pieceTable.FixTables();
}

// ---- WordprocessingML attributes and colours ----

std::string TdxWordProcessingMLBaseImporter::ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName) {
  return ReadAttribute(AReader, AAttributeName, GetWordProcessingNamespaceConst());
}

std::string TdxWordProcessingMLBaseImporter::ReadAttribute(TdxXmlReader& AReader, std::string_view AAttributeName,
                                                           std::string_view ANs) {
  // Absent and empty attributes look the same from here on, which is why callers test for an empty
  // text before parsing.
  return AReader.GetAttribute(AAttributeName, ANs).value_or(std::string());
}

bool TdxWordProcessingMLBaseImporter::ReadToRootElement(TdxXmlReader& AReader, std::string_view AName) {
  return ReadToRootElement(AReader, AName, GetWordProcessingNamespaceConst());
}

// Accepts these six spellings exactly, so "True" and an empty text are invalid; callers handle the
// empty case first.
bool TdxWordProcessingMLBaseImporter::ConvertToBool(std::string_view AValue) {
  if (AValue == "1" || AValue == "on" || AValue == "true") return true;
  if (AValue != "0" && AValue != "off" && AValue != "false") ThrowInvalidFile();
  return false;
}

// Does not return. Callers go on to use pointers and optionals that are valid only because of
// that.
void TdxWordProcessingMLBaseImporter::ThrowInvalidFile() {
  throw EzaDiveDizuArgumentException(GetResString(szaDiveDizuImportOpenXmlInvalidFile));
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::ParseColor(std::string_view AValue, TdxAlphaColor ADefault) const {
  if (AValue == "auto") return ADefault;
  const TdxAlphaColor color = TdxMarkupLanguageColorParser::ParseColor(Utf8ToUtf16(AValue));
  // The parser's empty colour stands for text it could not read, so a bad colour falls back like
  // "auto" and does not stop the import.
  return color == TdxAlphaColors::Empty ? ADefault : color;
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::ParsePresetColor(std::string_view AValue, TdxAlphaColor ADefault) const {
  const auto& colors = Vocabulary().FPresetColors;
  const auto found = colors.find(std::string(AValue));
  return found == colors.end() ? ADefault : found->second;
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::GetWpSTColorValue(TdxXmlReader& AReader, std::string_view AName,
                                                                 TdxAlphaColor ADefault) {
  const std::string value = ReadAttribute(AReader, AName);
  return value.empty() ? ADefault : ParseColor(value, ADefault);
}

std::optional<TdxAlphaColor> TdxWordProcessingMLBaseImporter::GetWpSTColorOrNullValue(TdxXmlReader& AReader,
                                                                                     std::string_view AName) {
  const std::string value = ReadAttribute(AReader, AName);
  if (value.empty()) return std::nullopt;
  // An "auto" or unreadable colour comes back as the empty colour, distinct from no value at all,
  // which means the attribute was not given.
  return ParseColor(value, TdxAlphaColors::Empty);
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::GetColorValue(TdxXmlReader& AReader, std::string_view AName,
                                                             TdxAlphaColor ADefault) {
  const std::string value = ReadPlainAttribute(AReader, AName);
  return value.empty() ? ADefault : ParseColor(value, ADefault);
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::GetPresetColorValue(TdxXmlReader& AReader, std::string_view AName,
                                                                   TdxAlphaColor ADefault) {
  const std::string value = ReadPlainAttribute(AReader, AName);
  return value.empty() ? ADefault : ParsePresetColor(value, ADefault);
}

namespace {

// "#", a bracketed colour index and surrounding blanks removed.
std::string BareVmlColor(std::string AValue) {
  std::erase(AValue, '#');
  const size_t open = AValue.find('[');
  if (open != std::string::npos) {
    // Searched from the opening bracket on. "#4f81bd [3204]" becomes "4f81bd"; without a closing
    // bracket everything from the opening one is dropped.
    const size_t close = AValue.find(']', open);
    AValue.erase(open, close == std::string::npos ? std::string::npos : close - open + 1);
  }
  return std::string(TdxDestinationAndXmlBasedImporter::TrimBlanks(AValue));
}

// Six characters: the first six kept, three doubled one by one, shorter ones padded with "0".
std::string SixDigits(const std::string& AValue) {
  // "808080ff" is cut to "808080". Past this line the size is below six, so the subtraction for
  // the padding cannot wrap around.
  if (AValue.size() >= 6) return AValue.substr(0, 6);
  // "f0a" becomes "ff00aa", while two digits such as "ff" are padded on the left to "0000ff".
  if (AValue.size() == 3) return {AValue[0], AValue[0], AValue[1], AValue[1], AValue[2], AValue[2]};
  return std::string(6 - AValue.size(), '0') + AValue;
}

}  // namespace

TdxAlphaColor TdxWordProcessingMLBaseImporter::GetMSWordColorValue(TdxXmlReader& AReader, std::string_view AName) {
  const std::string raw = ReadPlainAttribute(AReader, AName);
  if (raw.empty()) return TdxAlphaColors::Empty;
  const std::string value = BareVmlColor(raw);
  // Names are compared before the text is brought to six digits, which would turn a three-letter
  // name such as "red" into "rreedd".
  for (const auto& [color, name] : Vocabulary().FPredefinedBackgroundColors)
    if (name.FOpenXmlValue == value) return color;
  return ParseColor(SixDigits(value), TdxAlphaColors::Empty);
}

TdxShadingPattern TdxWordProcessingMLBaseImporter::GetShadingPatternDef(TdxXmlReader& AReader, std::string_view AName,
                                                                        TdxShadingPattern ADefault) {
  return GetWpEnumValue(AReader, AName, Vocabulary().FShadingPatternTable, ADefault);
}

TdxAlphaColor TdxWordProcessingMLBaseImporter::GetWpEnumValueCore(std::string_view AValue,
                                                                   const TdxColorMLDictionary& ATable,
                                                                   TdxAlphaColor ADefault) const {
  // The table is keyed by colour, so finding a name takes a walk through it. Either spelling is
  // accepted, from Open XML or WordML, and the first entry that fits wins.
  for (const auto& [color, name] : ATable)
    if (name.FOpenXmlValue == AValue || name.FWordMLValue == AValue) return color;
  return ADefault;
}

// ---- the body readers ----

TdxDestinationPtr TdxWordProcessingMLBaseImporter::CreateParagraphDestination() {
  // The destination is bound to this importer by reference and so must not outlive it.
  return std::make_shared<TdxParagraphDestination>(*this);
}

TdxDestinationPtr TdxWordProcessingMLBaseImporter::CreateRunDestination() {
  return std::make_shared<TdxRunDestination>(*this);
}

TdxDestinationPtr TdxWordProcessingMLBaseImporter::CreateVersionDestination() {
  return std::make_shared<TdxDocumentVersionDestination>(*this);
}
