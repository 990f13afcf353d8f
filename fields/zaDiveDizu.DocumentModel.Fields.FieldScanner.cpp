/*
 * Breaks the code of a document field into tokens. An iterator walks the runs of the code and
 * delivers a nested field as its result text; the state in force reads one token from it and then
 * names the state for the next, with the first token choosing between formula, EQ and plain
 * instructions. The scanner hangs the tokens in one chain, on which Peek and Scan are two cursors,
 * so a token read ahead is not read again. The iterator moves forward only, so a nested field
 * wanted as a whole must be asked for before anything behind it is read.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldScanner.h"

#include "model/zaDiveDizu.DocumentModel.CustomDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.Unicode.h"

#include <array>
#include <unordered_map>
#include <utility>

// ---- the iterator ----

TdxDocumentFieldIterator::TdxDocumentFieldIterator(TdxSimplePieceTable& APieceTable, const TdxField& AField)
    : FPieceTable(APieceTable), FPosition(&APieceTable), FLastRunIndex(AField.Code().End()) {
  // The run at Start is the field's own code start mark, hence the + 1. The run text is fetched
  // last because skipping nested fields may move on to another run.
  MoveToRun(AField.Code().Start() + 1);
  SkipNestedFields();
  if (!IsEnd()) FCurrentRunText = CurrentRun().GetRawTextFast(FPieceTable.TextBuffer());
}

const TdxTextRunBase& TdxDocumentFieldIterator::CurrentRun() const {
  return *FPieceTable.GetRuns()->GetItem(FPosition.RunIndex());
}

// Stops at the code's last run however far the target lies, so callers may pass an index beyond
// it. FCurrentRunText is not refreshed here: a caller that goes on reading must fetch it again
// once it has settled on a run.
void TdxDocumentFieldIterator::MoveToRun(int32_t ARunIndex) {
  TdxDocumentModelPosition::SetRunStart(FPosition, std::min(ARunIndex, FLastRunIndex));
}

char16_t TdxDocumentFieldIterator::PeekNextChar() const {
  if (IsEnd()) return u'\0';
  const auto offset = static_cast<size_t>(FPosition.GetRunOffset());
  // An offset beyond the cached text gives the same zero as the end of the code, so loops that
  // read characters should ask IsEnd as well where a zero would not stop them.
  return offset < FCurrentRunText.size() ? FCurrentRunText[offset] : u'\0';
}

char16_t TdxDocumentFieldIterator::ReadNextChar() {
  const char16_t result = PeekNextChar();
  AdvanceNextChar(true);
  return result;
}

// Steps one character on, inside the run or to the next one. With ASkipNestedFields the step
// passes over the marks and code of nested fields into their results; without it the iterator
// halts on the mark runs themselves, which the IsField... questions need in order to see them.
void TdxDocumentFieldIterator::AdvanceNextChar(bool ASkipNestedFields) {
  if (IsEnd()) return;
  if (FPosition.GetRunOffset() + 1 < CurrentRun().GetLength()) {
    FPosition.SetLogPosition(FPosition.LogPosition() + 1);
    return;
  }
  MoveToRun(FPosition.RunIndex() + 1);
  if (ASkipNestedFields) SkipNestedFields();
  if (!IsEnd()) FCurrentRunText = CurrentRun().GetRawTextFast(FPieceTable.TextBuffer());
}

bool TdxDocumentFieldIterator::IsFieldCodeStart() const {
  return !IsEnd() && dynamic_cast<const TdxFieldCodeStartRun*>(&CurrentRun()) != nullptr;
}

bool TdxDocumentFieldIterator::IsFieldEnd() const {
  return !IsEnd() && dynamic_cast<const TdxFieldResultEndRun*>(&CurrentRun()) != nullptr;
}

bool TdxDocumentFieldIterator::IsFieldCodeEnd() const {
  return !IsEnd() && dynamic_cast<const TdxFieldCodeEndRun*>(&CurrentRun()) != nullptr;
}

bool TdxDocumentFieldIterator::IsNestedFieldBegin(const TdxTextRunBase& ARun) const {
  return dynamic_cast<const TdxFieldCodeStartRun*>(&ARun) != nullptr;
}

bool TdxDocumentFieldIterator::IsNestedFieldEnd(const TdxTextRunBase& ARun) const {
  return dynamic_cast<const TdxFieldResultEndRun*>(&ARun) != nullptr;
}

// Moves from a nested field's start mark to the first run of its result. Code starts met on the
// way raise the depth and code ends lower it, so for a code that itself holds a field the search
// passes the inner code end (2 to 1) and stops at the outer one (1 to 0). FNestedLevel then
// remembers that one result end mark is still to be passed.
void TdxDocumentFieldIterator::StartNestedField() {
  const auto& runs = *FPieceTable.GetRuns();
  int32_t runIndex = FPosition.RunIndex();
  // A nest without its code end (a damaged story) ends the outer code.
  for (int32_t depth = 1; depth > 0 && runIndex < FLastRunIndex;) {
    ++runIndex;
    const TdxTextRunBase& run = *runs.GetItem(runIndex);
    if (IsNestedFieldBegin(run)) ++depth;
    else if (dynamic_cast<const TdxFieldCodeEndRun*>(&run)) --depth;
  }
  MoveToRun(runIndex + 1);
  ++FNestedLevel;
}

void TdxDocumentFieldIterator::EndNestedField() {
  MoveToRun(FPosition.RunIndex() + 1);
  --FNestedLevel;
}

// Repeats until neither kind of mark stands at the position, because passing one may lead straight
// to the other: after a nested field with an empty result the end mark follows at once, and
// another field may start right behind that. An end mark is passed only while a nested field is
// open.
void TdxDocumentFieldIterator::SkipNestedFields() {
  for (bool moved = true; moved && !IsEnd();) {
    moved = false;
    while (!IsEnd() && IsNestedFieldBegin(CurrentRun())) {
      StartNestedField();
      moved = true;
    }
    while (!IsEnd() && FNestedLevel > 0 && IsNestedFieldEnd(CurrentRun())) {
      EndNestedField();
      moved = true;
    }
  }
}

// ---- keywords ----

namespace {

struct TKeyword {
  std::u16string_view Word;
  TdxTokenKind Kind;
};

using enum TdxTokenKind;

// The words are upper-case because the scanner upper-cases the first word of a code before it
// looks it up. Among these kinds, Eq alone leads to a state of its own; a word of any other kind
// is followed by plain instructions.
constexpr std::array Keywords = std::to_array<TKeyword>({
    {u"IF", Simple}, {u"COMPARE", Simple}, {u"CREATEDATE", Simple}, {u"DATE", Simple}, {u"EDITTIME", Simple},
    {u"PRINTDATE", Simple}, {u"SAVEDATE", Simple}, {u"TIME", Simple}, {u"DOCVARIABLE", Simple},
    {u"GOTOBUTTON", Simple}, {u"MACROBUTTON", Simple}, {u"PRINT", Simple}, {u"ADVANCE", Simple},
    {u"SYMBOL", Simple}, {u"INDEX", Simple}, {u"RD", Simple}, {u"TA", Simple}, {u"TC", Simple}, {u"TOA", Simple},
    {u"TOC", Simple}, {u"XE", Simple}, {u"AUTOTEXT", Simple}, {u"AUTOTEXTLIST", Simple}, {u"BIBLIOGRAPHY", Simple},
    {u"CITATION", Simple}, {u"HYPERLINK", Simple}, {u"INCLUDEPICTURE", Simple}, {u"INCLUDETEXT", Simple},
    {u"LINK", Simple}, {u"NOTEREF", Simple}, {u"PAGEREF", Simple}, {u"QUOTE", Simple}, {u"REF", Simple},
    {u"STYLEREF", Simple}, {u"ADDRESSBLOCK", Simple}, {u"ASK", Simple}, {u"DATABASE", Simple}, {u"FILLIN", Simple},
    {u"GREETINGLINE", Simple}, {u"MERGEFIELD", Simple}, {u"MERGEREC", Simple}, {u"MERGESEQ", Simple},
    {u"NEXT", Simple}, {u"SET", Simple}, {u"SKIPIF", Simple}, {u"NEXTIF", Simple}, {u"AUTONUM", Simple},
    {u"AUTONUMLGL", Simple}, {u"AUTONUMOUT", Simple}, {u"BARCODE", Simple}, {u"LISTNUM", Simple},
    {u"PAGE", Simple}, {u"REVNUM", Simple}, {u"SECTION", Simple}, {u"SECTIONPAGES", Simple}, {u"SEQ", Simple},
    {u"USERADDRESS", Simple}, {u"USERINITIALS", Simple}, {u"USERNAME", Simple}, {u"FORMCHECKBOX", Simple},
    {u"FORMDROPDOWN", Simple}, {u"FORMTEXT", Simple},
    {u"AUTHOR", DocPropertyInfoCommon}, {u"COMMENTS", DocPropertyInfoCommon}, {u"KEYWORDS", DocPropertyInfoCommon},
    {u"LASTSAVEDBY", DocPropertyInfoCommon}, {u"SUBJECT", DocPropertyInfoCommon},
    {u"TEMPLATE", DocPropertyInfoCommon}, {u"TITLE", DocPropertyInfoCommon},
    {u"BYTES", DocPropertyCategory}, {u"CATEGORY", DocPropertyCategory}, {u"CHARACTERS", DocPropertyCategory},
    {u"CHARACTERSWITHSPACES", DocPropertyCategory}, {u"COMPANY", DocPropertyCategory},
    {u"CREATETIME", DocPropertyCategory}, {u"HYPERLINKBASE", DocPropertyCategory},
    {u"LASTPRINTED", DocPropertyCategory}, {u"LASTSAVEDTIME", DocPropertyCategory}, {u"LINES", DocPropertyCategory},
    {u"MANAGER", DocPropertyCategory}, {u"NAMEOFAPPLICATION", DocPropertyCategory},
    {u"ODMADOCID", DocPropertyCategory}, {u"PAGES", DocPropertyCategory}, {u"PARAGRAPHS", DocPropertyCategory},
    {u"REVISIONNUMBER", DocPropertyCategory}, {u"SECURITY", DocPropertyCategory},
    {u"TOTALEDITINGTIME", DocPropertyCategory}, {u"WORDS", DocPropertyCategory},
    {u"DOCPROPERTY", DocProperty},
    {u"FILENAME", DocumentInformation}, {u"FILESIZE", DocumentInformation}, {u"INFO", DocumentInformation},
    {u"NUMCHARS", DocumentInformation}, {u"NUMPAGES", DocumentInformation}, {u"NUMWORDS", DocumentInformation},
    {u"EQ", Eq},
});

const std::unordered_map<std::u16string_view, TdxTokenKind>& KeywordTable() {
  // Built on the first call and kept. The keys are views of string literals, which live as long as
  // the program.
  static const auto table = [] {
    std::unordered_map<std::u16string_view, TdxTokenKind> result;
    for (const TKeyword& keyword : Keywords) result.emplace(keyword.Word, keyword.Kind);
    return result;
  }();
  return table;
}

// The switches that a character after the backslash names by itself.
struct TSwitchCharacter {
  char16_t Character;
  TdxTokenKind Kind;
};
// Each of these ends its switch at once, so a following word is a token of its own:
// "\*MERGEFORMAT" gives the switch "\*" and the text "MERGEFORMAT".
constexpr std::array SwitchCharacters = std::to_array<TSwitchCharacter>({
    {u'!', FieldSwitchCharacter},
    {u'#', NumericFormattingSwitchBegin},
    {u'*', GeneralFormattingSwitchBegin},
    {u'@', DateAndTimeFormattingSwitchBegin},
    {u'$', CommonStringFormatSwitchBegin},
});

struct TOperator {
  std::u16string_view Text;
  TdxTokenKind Kind;
};
// Two-character operators stand first: they win over their first character.
constexpr std::array Operators = std::to_array<TOperator>({
    {u"<=", OpLOWEQ}, {u"<>", OpNEQ}, {u">=", OpHIEQ}, {u"(", OpenParenthesis}, {u")", CloseParenthesis},
    {u"*", OpMUL}, {u"+", OpPLUS}, {u"-", OpMINUS}, {u"/", OpDIV}, {u"<", OpLOW}, {u"=", OpEQ}, {u">", OpHI},
    {u"^", OpPOW},
});

// Looking at the one-character operators is enough, since "<=", "<>" and ">=" begin with
// characters that are operators themselves.
bool IsOperatorCharacter(char16_t ACh) {
  for (const TOperator& op : Operators)
    if (op.Text.size() == 1 && op.Text[0] == ACh) return true;
  return false;
}

}  // namespace

// ---- the states ----

std::shared_ptr<IdxToken> TdxScannerStateSimpleToken::ReadNextToken() {
  IdxFieldIterator& iterator = FScanner.Iterator();
  const int32_t start = iterator.GetPosition();
  if (iterator.PeekNextChar() == u'=') {
    iterator.ReadNextChar();
    return FScanner.CreateToken(OpEQ, start, u"=");
  }
  // The first character is taken whatever it is. ReadWord stops before a backslash, so a code that
  // begins with one would otherwise yield an empty word and leave the iterator in place. In
  // "page\* roman" the word is "PAGE" and the backslash stays for the next token. A word outside
  // the keyword table gets the kind Invalid.
  TdxString word(1, iterator.ReadNextChar());
  word += FScanner.ReadWord();
  word = InvariantUpperCase(word);
  const TdxTokenKind kind = TdxFieldScanner::GetTokenKindByVal(word);
  return FScanner.CreateToken(kind, start, std::move(word));
}

// No case leads back to the simple state, so a keyword is looked for once, at the start of the
// code.
TdxScannerStateType TdxScannerStateSimpleToken::GetNextState(const IdxToken& AToken) const {
  switch (AToken.GetActualKind()) {
    case OpEQ: return TdxScannerStateType::Expression;
    case Eq: return TdxScannerStateType::EqSwitches;
    default: return TdxScannerStateType::Instructions;
  }
}

// The order of the tests matters: switch, separator, percent sign and operators are recognized
// first, then numbers, and what is left is a word. A minus sign is thus always an operator token,
// and "-5" gives OpMINUS and the constant "5".
std::shared_ptr<IdxToken> TdxScannerStateExpression::ReadNextToken() {
  IdxFieldIterator& iterator = FScanner.Iterator();
  const int32_t start = iterator.GetPosition();
  const char16_t ch = iterator.PeekNextChar();
  if (ch == u'\\') {
    iterator.ReadNextChar();
    return FScanner.ReadSwitch(start);
  }
  if (ch == FScanner.GetSeparatorChar()) {
    iterator.ReadNextChar();
    return FScanner.CreateToken(SeparatorChar, start, TdxString(1, ch));
  }
  if (ch == u'%') {
    iterator.ReadNextChar();
    return FScanner.CreateToken(Percent, start, u"%");
  }
  if (IsOperatorCharacter(ch)) {
    iterator.ReadNextChar();
    const char16_t next = iterator.PeekNextChar();
    for (const TOperator& op : Operators) {
      // For "<5" the entries "<=" and "<>" are passed over because the next character differs, and
      // "<" matches. The second character is consumed only for a two-character match.
      if (op.Text[0] != ch || (op.Text.size() == 2 && op.Text[1] != next)) continue;
      if (op.Text.size() == 2) iterator.ReadNextChar();
      return FScanner.CreateToken(op.Kind, start, TdxString(op.Text));
    }
  }
  // Digits and decimal separators are gathered without checking their number or order; the text is
  // kept as written. With a point as decimal separator, "1.5" is one constant, while "1,000"
  // becomes the constant "1", a separator and the constant "000".
  if (TdxCharacter::IsDigit(ch) || ch == FScanner.GetDecimalSeparator()) {
    TdxString digits;
    for (char16_t c = ch; TdxCharacter::IsDigit(c) || c == FScanner.GetDecimalSeparator(); c = iterator.PeekNextChar())
      digits += iterator.ReadNextChar();
    return FScanner.CreateToken(Constant, start, std::move(digits));
  }
  return ReadWord(start);
}

std::shared_ptr<IdxToken> TdxScannerStateExpression::ReadWord(int32_t AStart) {
  IdxFieldIterator& iterator = FScanner.Iterator();
  TdxString word;
  // A name in brackets is one token including the brackets, and may hold spaces, operators and
  // inner bracket pairs: "[Unit [kg]]" ends at the second closing bracket, where the depth returns
  // to 0. Without a closing bracket it runs to the end of the code.
  if (FScanner.EnableFieldNames() && iterator.PeekNextChar() == u'[') {
    for (int32_t depth = 0; !iterator.IsEnd();) {
      const char16_t c = iterator.ReadNextChar();
      word += c;
      depth += c == u'[' ? 1 : c == u']' ? -1 : 0;
      if (depth == 0) break;
    }
  } else {
    for (char16_t c = iterator.PeekNextChar(); !iterator.IsEnd() && c != u'\0' && !FScanner.IsWhiteSpace(c) &&
                                               !IsOperatorCharacter(c) && c != FScanner.GetSeparatorChar();
         c = iterator.PeekNextChar())
      word += iterator.ReadNextChar();
    // Nothing a word may hold: one character, so that the scan goes on.
    if (word.empty() && !iterator.IsEnd()) word += iterator.ReadNextChar();
  }
  // Measured before the white space is skipped. CreateToken counts up to the iterator's position,
  // which by then stands behind that space, so the length is set again below. The skip is needed
  // to see a parenthesis that follows at a distance: "SUM (A1)" makes "SUM" a function name.
  const int32_t length = iterator.GetPosition() - AStart;
  while (!iterator.IsEnd() && FScanner.IsWhiteSpace(iterator.PeekNextChar())) iterator.ReadNextChar();
  const TdxTokenKind kind = iterator.PeekNextChar() == u'(' ? FunctionName : Text;
  auto token = FScanner.CreateToken(kind, AStart, std::move(word));
  token->SetLength(length);
  return token;
}

// The first switch ends the formula: what follows it is read as instructions, so a picture such as
// 0.00 is not split into numbers and operators.
TdxScannerStateType TdxScannerStateExpression::GetNextState(const IdxToken& AToken) const {
  return FScanner.IsSwitchToken(AToken.GetActualKind()) ? TdxScannerStateType::Instructions : GetStateType();
}

std::shared_ptr<IdxToken> TdxScannerStateInstructions::ReadNextToken() {
  IdxFieldIterator& iterator = FScanner.Iterator();
  const int32_t start = iterator.GetPosition();
  if (iterator.PeekNextChar() == u'\\') {
    iterator.ReadNextChar();
    return FScanner.ReadSwitch(start);
  }
  // ReadWord runs as an argument, before CreateToken measures the length from the iterator's
  // position. A quote inside a word is an ordinary character here; only one at the start of a
  // token opens a quoted text.
  return FScanner.CreateToken(Text, start, FScanner.ReadWord());
}

// Reads as the instructions state does until an opening parenthesis starts the list of items. With
// a comma as separator, "\f(1,2)" gives the switch, "(", "1", ",", "2" and ")".
std::shared_ptr<IdxToken> TdxScannerStateEqSwitches::ReadNextToken() {
  IdxFieldIterator& iterator = FScanner.Iterator();
  if (iterator.PeekNextChar() != u'(') return TdxScannerStateInstructions::ReadNextToken();
  const int32_t start = iterator.GetPosition();
  iterator.ReadNextChar();
  return FScanner.CreateToken(OpenParenthesis, start, u"(");
}

TdxScannerStateType TdxScannerStateEqSwitches::GetNextState(const IdxToken& AToken) const {
  return AToken.GetActualKind() == OpenParenthesis ? TdxScannerStateType::EqInstructions : GetStateType();
}

std::shared_ptr<IdxToken> TdxScannerStateEqInstructions::ReadNextToken() {
  IdxFieldIterator& iterator = FScanner.Iterator();
  const int32_t start = iterator.GetPosition();
  const char16_t ch = iterator.PeekNextChar();
  if (ch == u')' || ch == FScanner.GetSeparatorChar()) {
    iterator.ReadNextChar();
    return FScanner.CreateToken(ch == u')' ? CloseParenthesis : SeparatorChar, start, TdxString(1, ch));
  }
  TdxString item;
  // An item keeps the white space inside it and before its end, since only a separator or a
  // closing parenthesis stops it; the space in front was skipped before the state was asked.
  for (char16_t c = ch; !iterator.IsEnd() && c != u')' && c != FScanner.GetSeparatorChar(); c = iterator.PeekNextChar())
    item += iterator.ReadNextChar();
  return FScanner.CreateToken(Text, start, std::move(item));
}

TdxScannerStateType TdxScannerStateEqInstructions::GetNextState(const IdxToken& AToken) const {
  return AToken.GetActualKind() == CloseParenthesis ? TdxScannerStateType::EqSwitches : GetStateType();
}

// ---- the scanner ----

namespace {

std::unique_ptr<TdxScannerStateBase> CreateState(TdxScannerStateType AType, TdxFieldScanner& AScanner) {
  switch (AType) {
    case TdxScannerStateType::Simple: return std::make_unique<TdxScannerStateSimpleToken>(AScanner);
    case TdxScannerStateType::Expression: return std::make_unique<TdxScannerStateExpression>(AScanner);
    case TdxScannerStateType::Instructions: return std::make_unique<TdxScannerStateInstructions>(AScanner);
    case TdxScannerStateType::EqSwitches: return std::make_unique<TdxScannerStateEqSwitches>(AScanner);
    case TdxScannerStateType::EqInstructions: return std::make_unique<TdxScannerStateEqInstructions>(AScanner);
  }
  return nullptr;
}

}  // namespace

// The separator between arguments gives way to the decimal separator: where numbers are written
// "1,5" it is a semicolon, so the comma can stay part of the number. The first state is always the
// simple one, which expects the keyword or "=".
TdxFieldScanner::TdxFieldScanner(std::unique_ptr<IdxFieldIterator> AIterator, bool ASupportFieldCommonStringFormat,
                                 bool AEnableFieldNames, int32_t AMaxFieldSwitchLength)
    : FDecimalSeparator(GetFormatSettings().DecimalSeparator),
      FEnableFieldNames(AEnableFieldNames),
      FIterator(std::move(AIterator)),
      FMaxFieldSwitchLength(AMaxFieldSwitchLength),
      FSeparatorChar(FDecimalSeparator == u',' ? u';' : u','),
      FState(CreateState(TdxScannerStateType::Simple, *this)),
      FSupportFieldCommonStringFormat(ASupportFieldCommonStringFormat) {}

TdxFieldScanner::TdxFieldScanner(std::unique_ptr<IdxFieldIterator> AIterator, const TdxSimplePieceTable& APieceTable)
    : TdxFieldScanner(std::move(AIterator), SupportFieldCommonStringFormat(APieceTable),
                      APieceTable.DocumentModel()->GetEnableFieldNames(),
                      APieceTable.DocumentModel()->GetMaxFieldSwitchLength()) {}

TdxFieldScanner::~TdxFieldScanner() = default;

// Expects the upper-cased word. The "=" of a formula is not in the table and gets false, so a
// caller has to test for it separately.
bool TdxFieldScanner::IsValidFirstToken(const IdxToken& AToken) {
  return KeywordTable().contains(AToken.GetTokenValue());
}

TdxTokenKind TdxFieldScanner::GetTokenKindByVal(std::u16string_view AText) {
  const auto found = KeywordTable().find(AText);
  return found == KeywordTable().end() ? TdxTokenKind::Invalid : found->second;
}

bool TdxFieldScanner::IsWhiteSpace(char16_t ACh) const { return TdxCharacter::IsWhiteSpace(ACh); }

// Relies on the order of the enumeration: every kind declared between the date-time and the common
// string format switch counts as a switch, and a new kind placed there would too.
bool TdxFieldScanner::IsSwitchToken(TdxTokenKind AKind) const {
  return (AKind >= DateAndTimeFormattingSwitchBegin && AKind <= CommonStringFormatSwitchBegin) ||
         AKind == FieldSwitchCharacter;
}

// Call it after the token's last character has been read, as the length is the distance from
// APosition to the iterator. That distance is in document positions, so it also covers nested
// codes and marks skipped on the way and can be greater than the length of the value.
std::shared_ptr<IdxToken> TdxFieldScanner::CreateToken(TdxTokenKind AKind, int32_t APosition, TdxString AValue) {
  auto token = std::make_shared<TdxToken>(AKind, APosition, std::move(AValue), FIterator->GetPosition() - APosition);
  FTokens.Add(token);
  return token;
}

TdxString TdxFieldScanner::ReadWord() {
  TdxString word;
  for (char16_t c = FIterator->PeekNextChar(); !FIterator->IsEnd() && !IsWhiteSpace(c) && c != u'\\';
       c = FIterator->PeekNextChar())
    word += FIterator->ReadNextChar();
  return word;
}

// Expects the backslash to be consumed already; APosition is the backslash's own position, so the
// token covers it. Letters are lower-cased, which makes "\H" and "\h" one switch.
std::shared_ptr<IdxToken> TdxFieldScanner::ReadSwitch(int32_t APosition) {
  const char16_t ch = FIterator->PeekNextChar();
  for (const TSwitchCharacter& item : SwitchCharacters) {
    if (item.Character != ch) continue;
    // Without support for this switch the dollar sign is left unread. No letter follows the
    // backslash then, so the token is a lone "\" and the sign begins the next token.
    if (item.Kind == CommonStringFormatSwitchBegin && !FSupportFieldCommonStringFormat) break;
    FIterator->ReadNextChar();
    return CreateToken(item.Kind, APosition, TdxString{u'\\', ch});
  }
  TdxString text(1, u'\\');
  // The + 1 allows for the backslash in the text. With a maximum of 2, "\mxy" gives "\mx" and
  // leaves "y" to be read as text.
  while (static_cast<int32_t>(text.size()) < FMaxFieldSwitchLength + 1 && !FIterator->IsEnd()) {
    const char16_t letter = AsciiLowerCase(TdxString(1, FIterator->PeekNextChar()))[0];
    if (letter < u'a' || letter > u'z') break;
    FIterator->ReadNextChar();
    text += letter;
  }
  return CreateToken(FieldSwitchCharacter, APosition, std::move(text));
}

void TdxFieldScanner::SkipWhiteSpace(bool AEnterNestedFields) {
  while (!FIterator->IsEnd() && IsWhiteSpace(FIterator->PeekNextChar())) FIterator->AdvanceNextChar(AEnterNestedFields);
}

// Starts behind the opening quote, which PeekCore has consumed, and leaves both quotes out of the
// token's interval. For "ab" with its opening quote at position 10, start is 11, the closing quote
// is met at 13 and the length is 2. A text that is not closed ends with the code.
std::shared_ptr<IdxToken> TdxFieldScanner::ReadQuotedText() {
  const int32_t start = FIterator->GetPosition();
  TdxQuotedTextReader reader;
  int32_t end = start;
  for (;;) {
    if (FIterator->IsEnd()) {
      end = FIterator->GetPosition();
      break;
    }
    // Taken before each character is read, so that it remains at the character that ended the text
    // and does not count it.
    end = FIterator->GetPosition();
    if (!reader.Add(FIterator->ReadNextChar())) break;
  }
  auto token = CreateToken(QuotedText, start, reader.Text());
  token->SetLength(end - start);
  return token;
}

void TdxFieldScanner::ChangeState(TdxScannerStateType AType) {
  if (AType != FState->GetStateType()) FState = CreateState(AType, *this);
}

// Reads a new token from the iterator and switches the state for the one after it. Quotes are
// handled here, ahead of the state, so a quoted text reads alike in every state. At the end of the
// code each call gives another Eof token, so looking beyond the last token is allowed.
std::shared_ptr<IdxToken> TdxFieldScanner::PeekCore() {
  SkipWhiteSpace(true);
  if (FIterator->IsEnd()) {
    auto token = CreateToken(Eof, FIterator->GetPosition(), {});
    token->SetLength(1);
    return token;
  }
  std::shared_ptr<IdxToken> token;
  if (FIterator->PeekNextChar() == u'"') {
    FIterator->ReadNextChar();
    token = ReadQuotedText();
  } else {
    token = FState->ReadNextToken();
  }
  ChangeState(FState->GetNextState(*token));
  return token;
}

// Repeated calls look further ahead, one token each. Characters are read only where the chain
// ends; the token is then appended, and a later Peek or Scan finds it there.
std::shared_ptr<IdxToken> TdxFieldScanner::Peek() {
  std::shared_ptr<IdxToken> next = FCurrentPeekToken ? FCurrentPeekToken->GetNext() : FFirstToken;
  if (!next) {
    next = PeekCore();
    if (FCurrentPeekToken) FCurrentPeekToken->SetNext(next);
    else FFirstToken = next;
  }
  FCurrentPeekToken = next;
  return next;
}

std::shared_ptr<IdxToken> TdxFieldScanner::Scan() {
  std::shared_ptr<IdxToken> next = FCurrentScanToken ? FCurrentScanToken->GetNext() : FFirstToken;
  if (!next) {
    // Peek continues from its own cursor, so that has to be brought back to the scanned token
    // before it may read on.
    ResetPeek();
    next = Peek();
  }
  FCurrentScanToken = next;
  // Whatever was looked at ahead is forgotten as a position but stays in the chain: after Peek,
  // Peek and Scan, the next Peek gives the second token again.
  ResetPeek();
  return next;
}

// Skips the white space without entering a nested field, so that its start mark can be seen. Ask
// before the next Peek or Scan: those go on into the nested field's result, after which the mark
// lies behind the iterator.
bool TdxFieldScanner::IsFieldStart() {
  SkipWhiteSpace(false);
  return FIterator->IsFieldCodeStart();
}

// Call it when IsFieldStart has answered true and nothing is peeked beyond the scanned token. The
// token has no text; its interval is the nested field's code without the marks. With the start
// mark at 20 and the code end mark at 27, start is 21 and the length 6.
std::shared_ptr<IdxToken> TdxFieldScanner::ScanEntireFieldToken() {
  const int32_t start = FIterator->GetPosition() + 1;
  int32_t codeEnd = start;
  // Depth counts the nested fields entered; the first one's result end closes it.
  for (int32_t depth = 0; !FIterator->IsEnd();) {
    if (FIterator->IsFieldCodeStart()) ++depth;
    else if (FIterator->IsFieldCodeEnd() && depth == 1) codeEnd = FIterator->GetPosition();
    else if (FIterator->IsFieldEnd() && --depth == 0) break;
    FIterator->AdvanceNextChar(false);
  }
  // Leaves the result end mark, and from here on nested fields are again read as their results.
  FIterator->AdvanceNextChar(true);
  auto token = std::make_shared<TdxToken>(Template, start, TdxString(), codeEnd - start);
  FTokens.Add(token);
  // The nested field stands in the chain where it was read.
  if (FCurrentScanToken) FCurrentScanToken->SetNext(token);
  else FFirstToken = token;
  FCurrentScanToken = token;
  ResetPeek();
  return token;
}
