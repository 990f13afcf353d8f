/*
 * Routes parsed RTF input to the current destination and keeps the stack of open groups.
 * Characters and keywords enter a destination through its Process methods, which look up a handler
 * in the destination's own table and then in the shared defaults, and mark the destination as
 * non-empty. The state manager saves destination, formatting and story info when a group opens,
 * and restores them when it closes. Handlers may swap the current destination in mid-call, so
 * replaced ones are kept alive until their group is gone. Initialize must run before the first
 * group is pushed.
 */
#include "formats/rtf/zaDiveDizu.Import.Rtf.ParserState.h"

#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationBookmarks.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationColorTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationFontTable.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DestinationSkip.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.TableReader.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

// Keyword tables

TdxKeywordTranslatorTable::TdxKeywordTranslatorTable(std::initializer_list<TEntry> AEntries) { Add(AEntries); }

// A repeated keyword replaces the earlier handler, so entries added later take precedence.
void TdxKeywordTranslatorTable::Add(std::string_view AKeyword, TdxKeywordHandler AHandler) {
  FHandlers.insert_or_assign(std::string(AKeyword), AHandler);
}

void TdxKeywordTranslatorTable::Add(std::initializer_list<TEntry> AEntries) {
  for (const auto& [keyword, handler] : AEntries) Add(keyword, handler);
}

TdxKeywordHandler TdxKeywordTranslatorTable::Find(std::string_view AKeyword) const {
  const auto it = FHandlers.find(AKeyword);
  return it == FHandlers.end() ? nullptr : it->second;
}

TdxControlCharTranslatorTable::TdxControlCharTranslatorTable(std::initializer_list<TEntry> AEntries) {
  for (const auto& [character, handler] : AEntries) Add(character, handler);
}

void TdxControlCharTranslatorTable::Add(char AChar, TdxControlCharHandler AHandler) {
  // The cast keeps characters above 127 from becoming negative indexes where char is signed.
  FHandlers[static_cast<uint8_t>(AChar)] = AHandler;
}

TdxControlCharHandler TdxControlCharTranslatorTable::Find(char16_t AChar) const {
  // Characters beyond the table have no handler, and the check also keeps the index in range.
  return AChar < FHandlers.size() ? FHandlers[AChar] : nullptr;
}

size_t TdxControlCharTranslatorTable::Count() const {
  return static_cast<size_t>(std::count_if(FHandlers.begin(), FHandlers.end(), [](auto h) { return h != nullptr; }));
}

// The default handlers

namespace {

// A code page the platform lacks is ignored, as a damaged number would be: the text
// still reads in the code page it had.
void SetDocumentCodePage(TdxRtfImporter& AImporter, uint32_t ACodePage) {
  if (!FindRtfCodePageEncoding(ACodePage)) return;
  AImporter.DocumentProperties().SetDefaultCodePage(ACodePage);
  AImporter.SetCodePage(ACodePage);
}

// Changes the current code page only; unlike the handlers below it leaves the document's default
// code page alone.
void AnsiKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) {
  AImporter.SetCodePage(static_cast<uint32_t>(GetAnsiCodePage()));
}

void MacKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) { SetDocumentCodePage(AImporter, 10000); }
void PcKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) { SetDocumentCodePage(AImporter, 437); }
void PcaKeywordHandler(TdxRtfImporter& AImporter, int32_t, bool) { SetDocumentCodePage(AImporter, 850); }

void AnsiCodePageKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter) {
  if (AHasParameter) SetDocumentCodePage(AImporter, static_cast<uint32_t>(AParameterValue));
}

void HyphAutoKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool AHasParameter) {
  // The bare keyword and any nonzero parameter switch hyphenation on; \hyphauto0 switches it off.
  AImporter.GetDocumentModel()->DocumentProperties().SetHyphenateDocument(!AHasParameter || AParameterValue != 0);
}

void SwitchToHexCharHandler(TdxRtfImporter& AImporter, char16_t) {
  AImporter.StateManager().SetParsingState(TzaDiveDizuRtfParsingState::HexData);
}

void OptionalGroupCharHandler(TdxRtfImporter& AImporter, char16_t) {
  // Text still in the decoder is content of the group too.
  AImporter.FlushDecoder();
  // The mark counts only at the start of a group. Once the destination has content it is ignored.
  if (AImporter.GetDestination()->NonEmpty()) return;
  AImporter.SetOptionalGroupLevel(static_cast<int32_t>(AImporter.StateManager().StateCount()));
}

}  // namespace

// Destination base

TzaDiveDizuRtfDestinationBase::TzaDiveDizuRtfDestinationBase(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable)
    : FImporter(AImporter), FPieceTable(APieceTable ? APieceTable : AImporter.GetPieceTable()) {
  // The position gets its own copy of the formatting info, so changes made under this destination
  // do not reach the object used before.
  TdxRtfInputPosition& position = AImporter.GetPosition();
  position.SetRtfFormattingInfo(position.RtfFormattingInfo().Clone());
}

const TdxKeywordTranslatorTable& TzaDiveDizuRtfDestinationBase::DefaultKeywordHT() {
  // Built on the first call and shared by the destinations, so the handlers take the importer as
  // an argument and keep no state here.
  static const TdxKeywordTranslatorTable table = {
      {"bin", BinKeywordHandler},
      {"colortbl", TdxColorTableDestination::ColorTableKeywordHandler},
      {"fonttbl", TdxFontTableDestination::FontTableKeywordHandler},
      {"protusertbl", TdxUserTableDestination::UserTableKeywordHandler},
      {"ansi", AnsiKeywordHandler},
      {"mac", MacKeywordHandler},
      {"pc", PcKeywordHandler},
      {"pca", PcaKeywordHandler},
      {"ansicpg", AnsiCodePageKeywordHandler},
      {"hyphauto", HyphAutoKeywordHandler},
  };
  return table;
}

const TdxControlCharTranslatorTable& TzaDiveDizuRtfDestinationBase::DefaultControlCharHT() {
  static const TdxControlCharTranslatorTable table = {{'\'', SwitchToHexCharHandler}, {'*', OptionalGroupCharHandler}};
  return table;
}

void TzaDiveDizuRtfDestinationBase::UnicodeKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue, bool) {
  // RTF writes the code as a signed 16-bit number, and the mask restores it: -10179 becomes
  // 0xD83D. For a symbol font, -3913 becomes 0xF0B7 and then 0x00B7.
  auto character = static_cast<char16_t>(AParameterValue & 0xFFFF);
  // Symbol fonts' private-use codes stand for their byte values.
  if (character >= 0xF020 && character <= 0xF0FF) character -= 0xF000;
  AImporter.ParseUnicodeChar(character);
}

void TzaDiveDizuRtfDestinationBase::EscapedCharHandler(TdxRtfImporter& AImporter, char16_t AChar) {
  // Bytes still waiting in the decoder precede this character, so they must be delivered first to
  // keep the text in order.
  AImporter.FlushDecoder();
  AImporter.GetDestination()->ProcessChar(AChar);
}

void TzaDiveDizuRtfDestinationBase::BinKeywordHandler(TdxRtfImporter& AImporter, int32_t AParameterValue,
                                                      bool AHasParameter) {
  // The count must be set along with the state, as the raw bytes that follow are not RTF syntax.
  // With no parameter or zero there are no bytes to read, so the skip count is lowered at once.
  if (AHasParameter && AParameterValue != 0) {
    AImporter.SetBinCharCount(AParameterValue);
    AImporter.StateManager().SetParsingState(TzaDiveDizuRtfParsingState::BinData);
  } else {
    AImporter.DecreaseSkipCount();
  }
}

void TzaDiveDizuRtfDestinationBase::ProcessBinChar(char AChar) {
  ProcessBinCharCore(AChar);
  FNonEmpty = true;
}

void TzaDiveDizuRtfDestinationBase::ProcessChar(char16_t AChar) {
  ProcessCharCore(AChar);
  FNonEmpty = true;
}

void TzaDiveDizuRtfDestinationBase::ProcessControlChar(char16_t AChar) {
  // The flag is set after the call on purpose. In a group opening with \*,
  // OptionalGroupCharHandler still sees an empty destination; setting the flag first would make it
  // ignore the mark.
  ProcessControlCharCore(AChar);
  FNonEmpty = true;
}

bool TzaDiveDizuRtfDestinationBase::ProcessKeyword(std::string_view AKeyword, int32_t AParameterValue,
                                                   bool AHasParameter) {
  // The handler may replace the current destination while this method is running. SetDestination
  // keeps the old one alive, so the write to FNonEmpty is valid, and it marks the old destination
  // while the new one stays empty.
  const bool result = ProcessKeywordCore(AKeyword, AParameterValue, AHasParameter);
  FNonEmpty = true;
  return result;
}

void TzaDiveDizuRtfDestinationBase::ProcessText(std::u16string_view AText) {
  ProcessTextCore(AText);
  FNonEmpty = true;
}

void TzaDiveDizuRtfDestinationBase::BeforeNestedGroupFinished(TzaDiveDizuRtfDestinationBase* ADestination) {
  // A nested group counts as content of its parent, even if the group itself was empty.
  BeforeNestedGroupFinishedCore(ADestination);
  FNonEmpty = true;
}

// The destination's own handler hides the default one. A character that neither table knows is
// dropped silently.
void TzaDiveDizuRtfDestinationBase::ProcessControlCharCore(char16_t AChar) {
  const TdxControlCharTranslatorTable* own = GetControlCharHT();
  TdxControlCharHandler handler = own ? own->Find(AChar) : nullptr;
  if (!handler) handler = DefaultControlCharHT().Find(AChar);
  if (handler) handler(FImporter, AChar);
}

bool TzaDiveDizuRtfDestinationBase::ProcessKeywordFrom(const TdxKeywordTranslatorTable* ATable,
                                                       std::string_view AKeyword, int32_t AParameterValue,
                                                       bool AHasParameter) {
  const TdxKeywordHandler handler = ATable ? ATable->Find(AKeyword) : nullptr;
  // The result says whether a handler was found, not whether it did anything with the parameter.
  if (!handler) return false;
  handler(FImporter, AParameterValue, AHasParameter);
  return true;
}

bool TzaDiveDizuRtfDestinationBase::ProcessKeywordCore(std::string_view AKeyword, int32_t AParameterValue,
                                                       bool AHasParameter) {
  // False means that the keyword is unknown here. A destination can shut out the defaults through
  // CanProcessDefaultKeyword.
  return ProcessKeywordFrom(GetKeywordHT(), AKeyword, AParameterValue, AHasParameter) ||
         (CanProcessDefaultKeyword() &&
          ProcessKeywordFrom(&DefaultKeywordHT(), AKeyword, AParameterValue, AHasParameter));
}

// Story infos and states

TzaDiveDizuRtfPieceTableInfo::TzaDiveDizuRtfPieceTableInfo(TdxRtfImporter& AImporter, TdxPieceTable* APieceTable)
    : TdxImportPieceTableInfoBase(APieceTable),
      FPieceTable(APieceTable),
      FPosition(std::make_unique<TdxRtfInputPosition>(APieceTable)),
      FTableReader(std::make_unique<TdxRtfTableReader>(AImporter, APieceTable)) {
  FPosition->ApplyDocumentCharacterDefaults();
}

TzaDiveDizuRtfPieceTableInfo::~TzaDiveDizuRtfPieceTableInfo() = default;

TzaDiveDizuRtfParserStateItem::TzaDiveDizuRtfParserStateItem(TdxRtfDestinationPtr ADestination,
                                                             std::unique_ptr<TdxRtfInputPositionState> AState)
    : FDestination(std::move(ADestination)), FInputPositionState(std::move(AState)) {}
TzaDiveDizuRtfParserStateItem::TzaDiveDizuRtfParserStateItem(TzaDiveDizuRtfParserStateItem&&) noexcept = default;
TzaDiveDizuRtfParserStateItem& TzaDiveDizuRtfParserStateItem::operator=(TzaDiveDizuRtfParserStateItem&&) noexcept =
    default;
TzaDiveDizuRtfParserStateItem::~TzaDiveDizuRtfParserStateItem() = default;

// State manager

TzaDiveDizuRtfParserStateManager::TzaDiveDizuRtfParserStateManager(TdxRtfImporter& AImporter) : FImporter(AImporter) {}

TzaDiveDizuRtfParserStateManager::~TzaDiveDizuRtfParserStateManager() {
  // States go innermost first: a destination's teardown may touch the formatting
  // state of its story.
  while (!FStates.empty()) FStates.pop_back();
  FDestination.reset();
  FSuperfluousDestinations.clear();
}

void TzaDiveDizuRtfParserStateManager::Initialize() {
  // The story info must be in place before the destination is made, because the destination's
  // constructor asks the importer for its position, and positions live in these infos.
  FPieceTables.push_back(
      std::make_shared<TzaDiveDizuRtfPieceTableInfo>(FImporter, FImporter.GetDocumentModel()->GetPieceTable()));
  FDestination = CreateDefaultDestination();
  // The bottom entry has no saved formatting, so closing it restores none.
  FStates.emplace_back(FDestination, nullptr);
}

TdxRtfDestinationPtr TzaDiveDizuRtfParserStateManager::CreateDefaultDestination() {
  return FImporter.CreateDefaultDestination();
}

void TzaDiveDizuRtfParserStateManager::PushState() {
  // The bottom entry counts too, so at most MaxGroupDepth - 1 groups can be open.
  if (FStates.size() >= MaxGroupDepth) FImporter.ThrowInvalidRtfFile();
  // The formatting is saved before the clone is created, since constructing a destination changes
  // the position's formatting info.
  FStates.emplace_back(FDestination, FImporter.GetPosition().GetState());
  // The stack of infos grows in step with the states. The new entry shares the parent's info until
  // a destination for another story replaces it.
  FPieceTables.push_back(FPieceTables.back());
  SetDestinationCore(FDestination->CreateClone(), true);
  FDestination->IncreaseGroupLevel();
}

// Closes the innermost group and returns its destination. The parent hears of it first, while the
// group is still on the stack; only then does the inner destination finish and the state go.
TdxRtfDestinationPtr TzaDiveDizuRtfParserStateManager::PopState() {
  TdxRtfDestinationPtr inner = FDestination;
  // The item is moved out because its destination and saved formatting are still needed after
  // pop_back.
  TzaDiveDizuRtfParserStateItem item = std::move(FStates.back());
  const TdxRtfDestinationPtr& parent = item.FDestination;
  parent->BeforeNestedGroupFinished(inner.get());
  inner->BeforePopRtfState();
  FStates.pop_back();

  TdxRtfPieceTableInfoPtr innerInfo = FPieceTables.back();
  FPieceTables.pop_back();
  FDestination = parent;
  FPieceTables.push_back(innerInfo);
  // The parent is already the current destination here, but the story info on top is still that of
  // the closed group.
  parent->NestedGroupFinished(inner.get());

  // Formatting is put back only within one story. Another story has its own position, so the
  // parent's was not touched and comes back with its info.
  if (inner->GetPieceTable() == parent->GetPieceTable() && item.FInputPositionState)
    FImporter.GetPosition().SetState(*item.FInputPositionState);
  FPieceTables.pop_back();
  // Closing the outermost group would empty the stack, so the last info stays as the current one.
  if (FPieceTables.empty()) FPieceTables.push_back(std::move(innerInfo));
  return inner;
}

void TzaDiveDizuRtfParserStateManager::SetDestination(TdxRtfDestinationPtr AValue) {
  if (AValue == FDestination) return;
  // The replaced destination is recorded with the current depth, because one of its methods may be
  // the caller and must be able to return.
  FSuperfluousDestinations.emplace_back(FStates.size(), FDestination);
  SetDestinationCore(std::move(AValue), true);
}

void TzaDiveDizuRtfParserStateManager::ReleaseSuperfluousDestinations() {
  // An entry goes once its group is closed: one recorded at depth 3 stays while 3 states are open
  // and is released at 2.
  while (!FSuperfluousDestinations.empty() && FSuperfluousDestinations.back().first > FStates.size())
    FSuperfluousDestinations.pop_back();
}

void TzaDiveDizuRtfParserStateManager::SetDestinationCore(TdxRtfDestinationPtr AValue, bool AUpdatePieceTableInfo) {
  // Only a change of story needs a new info, with a fresh position and table reader. Just the top
  // entry is replaced, so the enclosing groups keep theirs.
  if (AUpdatePieceTableInfo && !FPieceTables.empty() && FDestination &&
      AValue->GetPieceTable() != FDestination->GetPieceTable())
    FPieceTables.back() = std::make_shared<TzaDiveDizuRtfPieceTableInfo>(FImporter, AValue->GetPieceTable());
  FDestination = std::move(AValue);
}
