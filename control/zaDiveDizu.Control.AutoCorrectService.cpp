/*
 * Replaces the word before the caret once a white space or break character has been typed after
 * it, with a hyperlink for an address or with the spell checker's correction. A record captures
 * the range and its text, the providers are asked in turn, and the first that answers fills in the
 * replacement. Applying the record only queues the change on the UI thread, so the document is
 * read again when the change runs, and a word that differs by then is left alone. The text
 * controller at the end lets the spell checker walk the document by plain integer positions.
 */
#include "control/zaDiveDizu.Control.AutoCorrectService.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "control/zaDiveDizu.Control.InnerDocumentServer.h"
#include "foundation/zaDiveDizu.Options.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableIterators.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.AutoCorrectRule.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.RegularExpression.h"
#include "platform/Platform.UIThreadSync.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "view/zaDiveDizu.View.Core.CaretPosition.h"
#include "view/zaDiveDizu.View.Core.Control.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <algorithm>
#include <exception>
#include <string_view>

namespace {

constexpr std::u16string_view WebAddressExpression =
    uR"RX((?:[a-z][\w-]+:(?:/{1,3}([^./]*:[^./]*@){0,1})|www\d{0,3}[.]|ftp[.]|[a-z0-9.\-]+[.][a-z]{2,4}/)(?:[^\s()<>]+|\([^\s<>]*\))+(?:\([^\s<>]*\)|[^\s`!()\[\]{};:'".,<>?«»“”‘’]))RX";
constexpr std::u16string_view EMailAddressExpression =
    uR"RX((mailto:)?[-\w!#$%&'*+/=?^_`{|}~]+(?:\.[-\w!#$%&'*+/=?^_`{|}~]+)*@(?:\w+([-\w]*\w)?\.)*[\w]+)RX";

// An address must take the whole word, so the expression is anchored at both ends.
TdxRegularExpression CompileWholeText(std::u16string_view APattern) {
  // The inner group keeps an alternation in the pattern inside both anchors; without it, \A would
  // bind to the first branch alone and \z to the last.
  return TdxRegularExpression(u"\\A(?:" + std::u16string(APattern) + u")\\z", TdxRegularExpression::IgnoreCase);
}

// Both the trigger test and the separator test add these codes to what TdxCharacter reports, so a
// character listed here that sets off a correction also ends a word.
bool IsExtraBreakChar(char16_t ACh) { return ACh == 10 || ACh == 12 || ACh == 13 || ACh == 14 || ACh == 160; }

TdxDocumentModelPosition PositionAt(TdxPieceTable& APieceTable, int32_t ALogPosition) {
  TdxDocumentModelPosition position(&APieceTable);
  position.SetLogPosition(ALogPosition);
  // Setting the log position alone does not give the run index and offset that CharacterAt reads;
  // the iterator works them out from it.
  TdxVisibleCharactersStopAtFieldsDocumentModelIterator(&APieceTable).UpdateModelPositionByLogPosition(position);
  return position;
}

}  // namespace

// ---- the record ----

TdxAutoCorrectInfoRecord TdxAutoCorrectInfoRecord::Create(TdxInnerDiveDizuDocumentServer* ADocumentServer) {
  TdxAutoCorrectInfoRecord info;
  info.FDocumentServer = ADocumentServer;
  // With "cat " typed at the start and the caret at 4, the end is 4 and the start steps back to 3,
  // so FText holds just the space. At the very start of the text nothing can be stepped over and
  // FText stays empty, which the word provider tests for.
  info.FEnd = ADocumentServer->GetDocumentModel()->GetSelection()->GetInterval().GetNormalizedEnd();
  info.FStart = info.FEnd;
  info.DecrementStartPosition();
  return info;
}

TdxAutoCorrectInfoRecord TdxAutoCorrectInfoRecord::GetNull() {
  TdxAutoCorrectInfoRecord info;
  info.FIsNull = true;
  return info;
}

TdxPieceTable* TdxAutoCorrectInfoRecord::GetPieceTable() const { return static_cast<TdxPieceTable*>(FEnd.PieceTable()); }

std::unique_ptr<TdxVisibleCharactersStopAtFieldsDocumentModelIterator> TdxAutoCorrectInfoRecord::CreateIterator() const {
  return std::make_unique<TdxVisibleCharactersStopAtFieldsDocumentModelIterator>(GetPieceTable());
}

std::u16string TdxAutoCorrectInfoRecord::CharacterAt(const TdxDocumentModelPosition& APos) const {
  // A negative run offset is read as the first character of the run.
  return GetPieceTable()->GetRunTextPart(APos.RunIndex(), std::max(APos.GetRunOffset(), 0), 1);
}

// FStart and FText move together: each step back puts the character it crossed in front of the
// text. When the iterator cannot move, both stay as they were and the result is false.
bool TdxAutoCorrectInfoRecord::DecrementStartPosition() {
  const TdxDocumentModelPosition moved = CreateIterator()->MoveBack(FStart);
  if (moved.LogPosition() == FStart.LogPosition()) return false;
  FStart = moved;
  FText.insert(0, CharacterAt(FStart));
  return true;
}

bool TdxAutoCorrectInfoRecord::IncrementStartPosition() {
  const TdxDocumentModelPosition moved = CreateIterator()->MoveForward(FStart);
  if (moved.LogPosition() == FStart.LogPosition()) return false;
  FStart = moved;
  // The character stepped over is the first of the captured text, so it is dropped without reading
  // the document again.
  if (!FText.empty()) FText.erase(0, 1);
  return true;
}

void TdxAutoCorrectInfoRecord::DecrementEndPosition() {
  FEnd = CreateIterator()->MoveBack(FEnd);
  if (!FText.empty()) FText.pop_back();
}

void TdxAutoCorrectInfoRecord::IncrementEndPosition() {
  // The end is exclusive, so the character that joins the text is the one at the old end, not at
  // the new one. No result tells whether the end moved; a caller that loops has to compare log
  // positions, as HoldsCapturedWord does.
  const TdxDocumentModelPosition oldEnd = FEnd;
  FEnd = CreateIterator()->MoveForward(FEnd);
  FText += CharacterAt(oldEnd);
}

// ---- the service ----

std::shared_ptr<TdxAutoCorrectService> TdxAutoCorrectService::Create(TdxInnerDiveDizuDocumentServer* ADocumentServer) {
  return std::make_shared<TdxAutoCorrectService>(ADocumentServer);
}

TdxAutoCorrectService::TdxAutoCorrectService(TdxInnerDiveDizuDocumentServer* ADocumentServer)
    : FDocumentServer(ADocumentServer) {
  // The order is the priority: the first provider with an answer wins, so a word taken as an
  // address is not offered to the spell checker.
  FProviders.push_back(std::make_shared<TdxUrlAutoCorrectProvider>(ADocumentServer));
  FProviders.push_back(std::make_shared<TdxSpellCheckerAutoCorrectProvider>(ADocumentServer));
}

void TdxAutoCorrectService::Register(TdxInnerDiveDizuDocumentServer& AServer) {
  TdxDocumentModel* model = AServer.GetDocumentModel();
  // A service already present in the model is kept, so calling this twice does no harm and a
  // host's own service is not replaced.
  if (model && !model->GetService<IdxAutoCorrectService>()) model->AddService<IdxAutoCorrectService>(Create(&AServer));
}

void TdxAutoCorrectService::Unregister(TdxInnerDiveDizuDocumentServer& AServer) {
  TdxDocumentModel* model = AServer.GetDocumentModel();
  if (!model) return;
  const auto service = std::dynamic_pointer_cast<TdxAutoCorrectService>(model->GetService<IdxAutoCorrectService>());
  // Only a service made for this very server is removed; one of another kind, or one that belongs
  // to another server on the same model, stays.
  if (service && service->FDocumentServer == &AServer) model->RemoveService(typeid(IdxAutoCorrectService));
}

// A queued replacement must not outlive the service that queued it.
TdxAutoCorrectService::~TdxAutoCorrectService() { TdxUIThreadSyncService::Instance().RemoveOwner(this); }

std::unique_ptr<TdxAutoCorrectInfo> TdxAutoCorrectService::CalculateAutoCorrectInfo() {
  // The loop runs over a copy, so a provider that registers or unregisters one while it is being
  // asked cannot invalidate the iteration, and the shared pointers keep each provider alive until
  // the loop ends.
  const std::vector<std::shared_ptr<IdxAutoCorrectProvider>> providers = FProviders;
  for (const std::shared_ptr<IdxAutoCorrectProvider>& provider : providers) {
    try {
      TdxAutoCorrectInfoRecord info = provider->CalculateAutoCorrectInfo();
      if (!info.IsNull()) return std::make_unique<TdxAutoCorrectInfoRecord>(std::move(info));
    } catch (const std::exception&) {
      // A failing provider must not stop typing; the next one may still answer.
    }
  }
  // Callers get a record in every case, never a null pointer; "nothing to correct" is a record
  // whose IsNull is true.
  return std::make_unique<TdxAutoCorrectInfoRecord>(TdxAutoCorrectInfoRecord::GetNull());
}

void TdxAutoCorrectService::ApplyAutoCorrectInfo(TdxAutoCorrectInfo& AInfo) {
  const auto* info = dynamic_cast<const TdxAutoCorrectInfoRecord*>(&AInfo);
  // A null record, or one of a foreign type, is ignored. So is a record without a replacement,
  // since neither branch below matches it.
  if (!info || info->IsNull()) return;
  if (const auto* link = std::get_if<std::shared_ptr<const TdxHyperlinkInfo>>(&info->FReplaceWith)) {
    // The replacement is copied out for the closure because it runs later, when AInfo may be gone.
    const std::shared_ptr<const TdxHyperlinkInfo> hyperlink = *link;
    Enqueue(*info, [hyperlink](const TdxAutoCorrectInfoRecord& A) { ReplaceWithHyperlinkCore(A, *hyperlink); });
  } else if (const auto* text = std::get_if<std::u16string>(&info->FReplaceWith)) {
    const std::u16string replacement = *text;
    Enqueue(*info, [replacement](const TdxAutoCorrectInfoRecord& A) { ReplaceWithTextCore(A, replacement); });
  }
}

void TdxAutoCorrectService::RegisterProvider(std::shared_ptr<IdxAutoCorrectProvider> AProvider) {
  // New providers go to the front: they are asked before the built-in ones, and the latest
  // registered comes first.
  if (AProvider) FProviders.insert(FProviders.begin(), std::move(AProvider));
}

void TdxAutoCorrectService::UnregisterProvider(const std::shared_ptr<IdxAutoCorrectProvider>& AProvider) {
  // An unknown provider is ignored. One that was registered twice loses one entry per call.
  const auto found = std::find(FProviders.begin(), FProviders.end(), AProvider);
  if (found != FProviders.end()) FProviders.erase(found);
}

void TdxAutoCorrectService::Enqueue(const TdxAutoCorrectInfoRecord& AInfo,
                                    std::function<void(const TdxAutoCorrectInfoRecord&)> ACore) {
  if (AInfo.GetLength() <= 0) return;
  // The record is captured by value, and the call is filed under this service as its owner, which
  // is what lets the destructor withdraw it.
  TdxUIThreadSyncService::Instance().EnqueueInvokeInUIThread(this, [AInfo, ACore = std::move(ACore)] { ACore(AInfo); });
}

// True only if the same text still stands at the same log positions. Say "teh" was captured at 10
// to 13 with a space before it: if one character is inserted at 5 before the queued call runs,
// that range reads " te" and the replacement is dropped.
bool TdxAutoCorrectService::HoldsCapturedWord(const TdxAutoCorrectInfoRecord& AInfo) {
  TdxPieceTable& pieceTable = *AInfo.GetPieceTable();
  const int32_t start = AInfo.FStart.LogPosition();
  const int32_t end = start + AInfo.GetLength();
  // Checked before a position is made, because the text may have become shorter since the capture.
  if (end > pieceTable.GetDocumentEndLogPosition()) return false;
  // Read the range again the way the word was read: visible characters only.
  TdxAutoCorrectInfoRecord current;
  current.FStart = current.FEnd = PositionAt(pieceTable, start);
  while (current.FEnd.LogPosition() < end) {
    const int32_t before = current.FEnd.LogPosition();
    current.IncrementEndPosition();
    // An end that no longer moves would make this loop endless; after the break the comparison
    // below fails, as the end was not reached.
    if (current.FEnd.LogPosition() == before) break;
  }
  // A step over hidden characters may carry the end past the target, so the positions must be
  // equal and not merely reached.
  return current.FEnd.LogPosition() == end && current.FText == AInfo.FText;
}

void TdxAutoCorrectService::ReplaceInUpdate(const TdxAutoCorrectInfoRecord& AInfo,
                                            const std::function<void(TdxPieceTable&)>& AReplace) {
  TdxInnerDiveDizuDocumentServer& server = *AInfo.FDocumentServer;
  TdxDocumentModel& model = *server.GetDocumentModel();
  {
    server.BeginUpdate();
    model.BeginUpdate();
    // Ends the updates in reverse order, also on the early return below and when AReplace throws.
    // The surrounding braces matter: the caret is recalculated only after both updates have ended.
    TdxFinally endUpdate([&] {
      model.EndUpdate();
      server.EndUpdate();
    });
    // The test sits inside the update, right before the change. If it fails, neither the document
    // nor the caret column is touched.
    if (!HoldsCapturedWord(AInfo)) return;
    AReplace(*AInfo.GetPieceTable());
  }
  UpdateCaretPositionX(AInfo);
}

void TdxAutoCorrectService::ReplaceWithTextCore(const TdxAutoCorrectInfoRecord& AInfo, const std::u16string& AText) {
  // Bound to the checker that made it; a correction without a rule has nothing to take back.
  std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> rule =
      AInfo.FRule ? std::make_shared<TdxSpellCheckerBoundAutoCorrectRule>(AInfo.FRule) : nullptr;
  ReplaceInUpdate(AInfo, [&](TdxPieceTable& APieceTable) {
    APieceTable.ApplyAutoCorrect(AInfo.FStart.LogPosition(), AInfo.GetLength(), AText, rule);
  });
  // What the rule does once its text is in (Caps Lock switched off), also when the text had changed.
  if (rule) rule->AfterCorrect();
}

void TdxAutoCorrectService::ReplaceWithHyperlinkCore(const TdxAutoCorrectInfoRecord& AInfo,
                                                     const TdxHyperlinkInfo& AHyperlinkInfo) {
  ReplaceInUpdate(AInfo, [&](TdxPieceTable& APieceTable) {
    APieceTable.CreateHyperlink(AInfo.FStart.LogPosition(), AInfo.GetLength(), AHyperlinkInfo);
  });
}

// Vertical caret moves keep the corrected column.
void TdxAutoCorrectService::UpdateCaretPositionX(const TdxAutoCorrectInfoRecord& AInfo) {
  auto* control = dynamic_cast<IdxInnerControl*>(AInfo.FDocumentServer);
  // A server that is not an inner control has no view and thus no caret to adjust.
  TzaDiveDizuView* view = control ? control->GetActiveView() : nullptr;
  if (!view) return;
  TdxCaretPosition& caret = view->CaretPosition();
  // The layout under the caret has just changed, so it is brought up to date down to the character
  // before its bounds are read.
  caret.Update(TdxDocumentLayoutDetailsLevel::Character);
  if (caret.HasCaretBounds()) caret.SetX(caret.CalculateCaretBounds().Left);
}

// ---- the word provider ----

bool TdxConditionalWordReplaceAutoCorrectProvider::IsValidInitialText(const std::u16string& AText) {
  // The character before the trigger must exist and must not be a trigger itself: after the second
  // of two spaces there is no word to correct.
  return !AText.empty() && !IsTriggerChar(AText.front());
}

bool TdxConditionalWordReplaceAutoCorrectProvider::BeforeFirstGetText(TdxAutoCorrectInfoRecord& AInfo) {
  // Takes the trigger character out of the range and the last letter of the word in. For "cat "
  // the range goes from 3..4 with " " to 3..3 with no text, then to 2..3 with "t". The end then
  // stays in front of the trigger, so the space survives the replacement.
  AInfo.DecrementEndPosition();
  return AInfo.DecrementStartPosition();
}

bool TdxConditionalWordReplaceAutoCorrectProvider::IsTriggerChar(char16_t ACh) {
  return TdxCharacter::IsWhiteSpace(ACh) || IsExtraBreakChar(ACh);
}

bool TdxConditionalWordReplaceAutoCorrectProvider::IsSeparator(char16_t ACh) {
  // Wider than IsTriggerChar: punctuation and symbols end a word on its left but do not set off a
  // correction.
  return TdxCharacter::IsPunctuationOrSymbol(ACh) || TdxCharacter::IsWhiteSpace(ACh) || IsExtraBreakChar(ACh);
}

// For "a cat " the text grows from "t" to "at", "cat" and " cat"; the space is a separator, so the
// start steps forward again and "cat" is left. The result is false when the start cannot move, as
// with a single character that has nothing before it.
bool TdxConditionalWordReplaceAutoCorrectProvider::ExtendToWordStart(TdxAutoCorrectInfoRecord& AInfo) {
  for (;;) {
    if (!AInfo.DecrementStartPosition()) return false;
    const bool separator = IsSeparator(AInfo.FText.front());
    // Where nothing more can be crossed, the word simply begins there and is accepted without a
    // separator in front.
    if (!separator && AInfo.GetCanDecrementStart()) continue;
    if (separator) AInfo.IncrementStartPosition();
    return true;
  }
}

TdxAutoCorrectInfoRecord TdxConditionalWordReplaceAutoCorrectProvider::CalculateAutoCorrectInfo() {
  TdxAutoCorrectInfoRecord info = TdxAutoCorrectInfoRecord::Create(FDocumentServer);
  // The empty test must precede front(), which is undefined on an empty string.
  if (!IsAutoCorrectAllowed(info) || info.FText.empty() || !IsTriggerChar(info.FText.front()))
    return TdxAutoCorrectInfoRecord::GetNull();
  // The order is fixed, since each call works on the range the one before has left: first drop the
  // trigger, then test the last character of the word, then extend to its start.
  if (!BeforeFirstGetText(info) || !IsValidInitialText(info.FText) || !ExtendToWordStart(info))
    return TdxAutoCorrectInfoRecord::GetNull();
  TdxAutoCorrectInfoRecord::TReplacement value = CalculateWordReplacement(info);
  // An empty variant means the provider has nothing to offer; a record returned past this point
  // carries a replacement.
  if (std::holds_alternative<std::monostate>(value)) return TdxAutoCorrectInfoRecord::GetNull();
  info.FReplaceWith = std::move(value);
  return info;
}

// ---- addresses ----

TdxAutoCorrectInfoRecord TdxUrlAutoCorrectProvider::CalculateAutoCorrectInfo() {
  if (!GetDocumentServer()->GetDocumentModel()->AutoCorrectOptions().DetectUrls())
    return TdxAutoCorrectInfoRecord::GetNull();
  return TdxConditionalWordReplaceAutoCorrectProvider::CalculateAutoCorrectInfo();
}

bool TdxUrlAutoCorrectProvider::IsAutoCorrectAllowed(const TdxAutoCorrectInfoRecord& AInfo) {
  // At this call the end is still the caret position, not yet moved off the trigger. Inside a
  // field, such as an existing hyperlink, no new link is made.
  return AInfo.GetPieceTable()->FindFieldByRunIndex(AInfo.FEnd.RunIndex()) == nullptr;
}

TdxAutoCorrectInfoRecord::TReplacement TdxUrlAutoCorrectProvider::CalculateWordReplacement(
    TdxAutoCorrectInfoRecord& AInfo) {
  if (!IsValidUrl(AInfo.FText)) return {};
  auto hyperlink = std::make_shared<TdxHyperlinkInfo>();
  hyperlink->SetNavigateUri(GetNavigateUri(AInfo.FText));
  return std::shared_ptr<const TdxHyperlinkInfo>(std::move(hyperlink));
}

bool TdxUrlAutoCorrectProvider::IsValidUrl(const std::u16string& AText) {
  // The expressions are compiled on first use and then shared by all calls.
  static const TdxRegularExpression EMail = CompileWholeText(EMailAddressExpression);
  static const TdxRegularExpression Web = CompileWholeText(WebAddressExpression);
  return EMail.Match(AText).has_value() || Web.Match(AText).has_value();
}

std::u16string TdxUrlAutoCorrectProvider::GetNavigateUri(const std::u16string& AText) {
  // Only an e-mail address without a scheme gets one: "a@b" becomes "mailto:a@b", while text that
  // has a colon or no @ is returned unchanged.
  if (AText.find(u':') != std::u16string::npos || AText.find(u'@') == std::u16string::npos) return AText;
  return u"mailto:" + AText;
}

// ---- the spell checker ----

namespace {

// Gives null when no checker is registered, when it has no options and when its auto-correction is
// switched off, so callers need a single test.
IdxSpellChecker3* ActiveAutoCorrectSpellChecker() {
  IdxSpellChecker3* spellChecker = TdxSpellCheckerInstance::ISpellChecker3();
  if (!spellChecker) return nullptr;
  const TdxSpellCheckerCustomAutoCorrectOptions* options = spellChecker->GetAutoCorrectOptions();
  return options && options->Active() ? spellChecker : nullptr;
}

}  // namespace

TdxAutoCorrectInfoRecord TdxSpellCheckerAutoCorrectProvider::CalculateAutoCorrectInfo() {
  // CalculateWordReplacement can return only the replacement, so it leaves the rule in this
  // member. Clearing it first keeps the rule of an earlier word from being attached to this one.
  FRule.reset();
  if (!ActiveAutoCorrectSpellChecker()) return TdxAutoCorrectInfoRecord::GetNull();
  TdxAutoCorrectInfoRecord info = TdxConditionalWordReplaceAutoCorrectProvider::CalculateAutoCorrectInfo();
  if (!info.IsNull()) info.FRule = FRule;
  return info;
}

TdxAutoCorrectInfoRecord::TReplacement TdxSpellCheckerAutoCorrectProvider::CalculateWordReplacement(
    TdxAutoCorrectInfoRecord& AInfo) {
  IdxSpellChecker3* spellChecker = ActiveAutoCorrectSpellChecker();
  auto* control = dynamic_cast<IdxInnerControl*>(GetDocumentServer());
  // The checker is handed the control, so a server without one gets no spelling corrections.
  if (!spellChecker || !control) return {};
  TdxPieceTable& pieceTable = *AInfo.GetPieceTable();
  TdxAutoCorrectDiveDizuTextController controller(pieceTable);
  TdxSpellCheckerAutoCorrectWordInfo word;
  word.SpellingAreaStart = controller.CreatePosition(0);
  // The checker may look at the whole piece table, not just the word, for instance to read what
  // stands before it.
  word.SpellingAreaFinish = controller.CreatePosition(pieceTable.GetDocumentEndLogPosition());
  word.Word = AInfo.FText;
  word.WordPositionStart = controller.CreatePosition(AInfo.FStart.LogPosition());
  word.WordPositionFinish = controller.CreatePosition(AInfo.FEnd.LogPosition());
  if (!spellChecker->AutoCorrect(dynamic_cast<IdxUnknown*>(control), controller, word)) return {};
  // Kept only after the checker has agreed. AutoCorrect takes the word record and changes it in
  // place, so word.Word is now the corrected text.
  FRule = word.Rule;
  return word.Word;
}

// ---- the text controller ----

TdxAutoCorrectDiveDizuTextController::TdxAutoCorrectDiveDizuTextController(TdxPieceTable& APieceTable)
    : FPieceTable(&APieceTable), FSpellingAreaFinish(APieceTable.GetDocumentEndLogPosition()) {}

TdxAutoCorrectDiveDizuTextController::~TdxAutoCorrectDiveDizuTextController() = default;

IdxSpellCheckerPositionPtr TdxAutoCorrectDiveDizuTextController::CreatePosition(int32_t AActualPosition) {
  return TdxSpellCheckerIntegerPosition::Create(AActualPosition);
}

TdxSpellCheckerWordIterator& TdxAutoCorrectDiveDizuTextController::GetWordIterator() {
  // The iterator is reused between calls but belongs to one piece table, so the table it was made
  // for is remembered beside it.
  if (!FWordIterator || FWordIteratorPieceTable != FPieceTable) {
    FWordIterator = std::make_unique<TdxSpellCheckerWordIterator>(FPieceTable);
    FWordIteratorPieceTable = FPieceTable;
  }
  return *FWordIterator;
}

void TdxAutoCorrectDiveDizuTextController::Reset() {
  FWordIterator.reset();
  FWordIteratorPieceTable = nullptr;
}

TdxDocumentModelPosition TdxAutoCorrectDiveDizuTextController::ModelPosition(const IdxSpellCheckerPositionPtr& APos) {
  // A missing position counts as 0 and the rest are clamped: with the document ending at 50,
  // position 80 becomes 50.
  const int32_t logPosition = std::clamp(APos ? APos->ToInteger() : 0, 0, FPieceTable->GetDocumentEndLogPosition());
  return PositionAt(*FPieceTable, logPosition);
}

// AStart goes in as the place to search from, or null for the start of the spelling area, and
// comes out as the start of the word found. On false both arguments keep their values.
bool TdxAutoCorrectDiveDizuTextController::GetNextWord(IdxSpellCheckerPositionPtr& AStart,
                                                       IdxSpellCheckerPositionPtr& AFinish) {
  TdxSpellCheckerWordIterator& iterator = GetWordIterator();
  const TdxDocumentModelPosition from = ModelPosition(AStart ? AStart : CreatePosition(FSpellingAreaStart));
  const TdxDocumentModelPosition end = iterator.MoveForward(from);
  const TdxDocumentModelPosition start = iterator.MoveToWordStart(end, true);
  // An end that has not advanced means there are no more words. Only the start is held against the
  // area, so a word that begins inside it and runs past its end is still returned.
  if (end.LogPosition() <= from.LogPosition() || start.LogPosition() >= FSpellingAreaFinish) return false;
  AStart = CreatePosition(start.LogPosition());
  AFinish = CreatePosition(end.LogPosition());
  return true;
}

IdxSpellCheckerPositionPtr TdxAutoCorrectDiveDizuTextController::GetSentenceFinishPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  const TdxDocumentModelPosition pos = ModelPosition(APos);
  // The paragraph is used as the sentence, here and in GetSentenceStartPosition, so a full stop
  // within it makes no difference.
  return CreatePosition(TdxDocumentModelPosition::FromParagraphEnd(FPieceTable, pos.ParagraphIndex()).LogPosition());
}

IdxSpellCheckerPositionPtr TdxAutoCorrectDiveDizuTextController::GetSentenceStartPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  const TdxDocumentModelPosition pos = ModelPosition(APos);
  return CreatePosition(TdxDocumentModelPosition::FromParagraphStart(FPieceTable, pos.ParagraphIndex()).LogPosition());
}

IdxSpellCheckerPositionPtr TdxAutoCorrectDiveDizuTextController::GetWordFinishPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  return CreatePosition(GetWordIterator().MoveToWordEnd(ModelPosition(APos)).LogPosition());
}

IdxSpellCheckerPositionPtr TdxAutoCorrectDiveDizuTextController::GetWordStartPosition(
    const IdxSpellCheckerPositionPtr& APos) {
  return CreatePosition(GetWordIterator().MoveToWordStart(ModelPosition(APos), false).LogPosition());
}

std::u16string TdxAutoCorrectDiveDizuTextController::GetWord(const IdxSpellCheckerPositionPtr& AStart,
                                                             const IdxSpellCheckerPositionPtr& AFinish) {
  return FPieceTable->GetPlainText(ModelPosition(AStart), ModelPosition(AFinish));
}

bool TdxAutoCorrectDiveDizuTextController::IsRangeEditable(const IdxSpellCheckerPositionPtr& AStart,
                                                           const IdxSpellCheckerPositionPtr& AFinish) {
  return FPieceTable->CanEditRange(ModelPosition(AStart).LogPosition(), ModelPosition(AFinish).LogPosition());
}

void TdxAutoCorrectDiveDizuTextController::SetSpellingArea(const IdxSpellCheckerPositionPtr& AStart,
                                                           const IdxSpellCheckerPositionPtr& AFinish) {
  // The area is stored as plain numbers and does not follow later edits. A missing finish becomes
  // 0, and GetNextWord then finds nothing.
  FSpellingAreaStart = ModelPosition(AStart).LogPosition();
  FSpellingAreaFinish = ModelPosition(AFinish).LogPosition();
}

// ---- the bound rule ----

TdxSpellCheckerBoundAutoCorrectRule::TdxSpellCheckerBoundAutoCorrectRule(
    std::shared_ptr<IdxSpellCheckerAutoCorrectCustomRule> ARule)
    : FRule(std::move(ARule)), FSpellChecker(TdxSpellCheckerInstance::ISpellChecker3()) {}

bool TdxSpellCheckerBoundAutoCorrectRule::IsCheckerRegistered() const {
  // The stored pointer is only compared, never dereferenced, so the test also works after that
  // checker is gone. With no checker at construction it stays false.
  return FSpellChecker && FSpellChecker == TdxSpellCheckerInstance::ISpellChecker3();
}

void TdxSpellCheckerBoundAutoCorrectRule::AfterCorrect() {
  if (IsCheckerRegistered()) FRule->AfterCorrect();
}

void TdxSpellCheckerBoundAutoCorrectRule::Undo() {
  // Does nothing once another checker, or none, is registered; AfterCorrect keeps to the same
  // condition.
  if (IsCheckerRegistered()) FRule->Undo();
}
