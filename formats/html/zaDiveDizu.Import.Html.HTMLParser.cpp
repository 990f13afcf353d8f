/*
 * Cuts a character stream into texts, tags and comments by running one handler per character,
 * chosen by the current state. ParseNext starts a fresh element and RunMachine shows the next
 * character to the handler before consuming it, so a handler can end an element without taking
 * that character. Handlers gather names, values and comment text in shared fields and hand over
 * the finished element through Deliver; the states EndTag and StopReading then stop the loop.
 * ParseNextScript uses the same machine only to recognise close tags inside a script body. The
 * state lives in the parser, so calls on one parser must not overlap.
 */
#include "formats/html/zaDiveDizu.Import.Html.HTMLParser.h"

#include "platform/Platform.Character.h"

#include <algorithm>

// ---- attributes and tags ----

TdxAttribute& TdxAttributeList::Add(std::unique_ptr<TdxAttribute> AItem) {
  // The list holds pointers, so the returned reference stays valid while later attributes make the
  // vector grow.
  FItems.push_back(std::move(AItem));
  return *FItems.back();
}

// ASource must be another list, because it is read after this one has been emptied. The clones are
// independent: changing one list later leaves the other as it was.
void TdxAttributeList::CopyFrom(const TdxAttributeList& ASource) {
  FItems.clear();
  for (const auto& item : ASource.FItems) FItems.push_back(item->Clone());
}

// The raw text is not copied either; the element factory and RunMachine fill it in for the new
// tag.
void TdxTag::CopyFrom(const TdxTag& AOther) {
  FNameID = AOther.FNameID;
  FAttributes.CopyFrom(AOther.FAttributes);
}

// ---- the name table ----

namespace {

using N = TdxHtmlTagNameID;

struct TTagName {
  std::u16string_view Name;
  TdxHtmlTagNameID ID;
};

// Names must be upper case, because the tokenizer upper-cases a tag name before looking it up. The
// array size must match the number of rows: a missing row would leave an entry with an empty name
// and the id Unknown.
constexpr std::array<TTagName, 93> TagNames{{
    {u"LI", N::LI}, {u"TD", N::TD}, {u"TR", N::TR}, {u"TH", N::TH}, {u"TABLE", N::Table},
    {u"OL", N::NumberingList}, {u"UL", N::BulletList}, {u"STYLE", N::Style}, {u"ABBR", N::Abbr},
    {u"ACRONYM", N::Acronym}, {u"ADDRESS", N::Address}, {u"AREA", N::Area}, {u"BASEFONT", N::BaseFont},
    {u"BDO", N::Bdo}, {u"BGSOUND", N::BgSound}, {u"BUTTON", N::Button}, {u"CITE", N::Cite}, {u"DD", N::Dd},
    {u"DEL", N::Del}, {u"DFN", N::Dfn}, {u"DL", N::Dl}, {u"DT", N::Dt}, {u"EMBED", N::Embed},
    {u"FIELDSET", N::Fieldset}, {u"FORM", N::Form}, {u"FRAME", N::Frame}, {u"FRAMESET", N::FrameSet},
    {u"HR", N::Hr}, {u"IFRAME", N::Iframe}, {u"INPUT", N::Input}, {u"INS", N::Ins}, {u"KBD", N::Kbd},
    {u"LABEL", N::Label}, {u"LEGEND", N::Legend}, {u"MAP", N::Map}, {u"NOBR", N::Nobr}, {u"NOEMBED", N::Noembed},
    {u"NOFRAMES", N::NoFrames}, {u"NOSCRIPT", N::NoScript}, {u"OBJECT", N::Object}, {u"OPTGROUP", N::OptGroup},
    {u"OPTION", N::Option}, {u"PARAM", N::Param}, {u"Q", N::Q}, {u"SAMP", N::Samp}, {u"SELECT", N::Select},
    {u"TEXTAREA", N::TextArea}, {u"TT", N::TT}, {u"VAR", N::Var}, {u"WBR", N::Wbr}, {u"XMP", N::Xmp},
    {u"HTML", N::Html}, {u"HEAD", N::Head}, {u"BASE", N::Base}, {u"META", N::Meta}, {u"TITLE", N::Title},
    {u"LINK", N::Link}, {u"A", N::Anchor}, {u"BODY", N::Body}, {u"B", N::Bold}, {u"I", N::Italic},
    {u"U", N::Underline}, {u"P", N::Paragraph}, {u"STRONG", N::Strong}, {u"BIG", N::Big}, {u"SMALL", N::Small},
    {u"PRE", N::Preformatted}, {u"FONT", N::Font}, {u"BR", N::LineBreak}, {u"EM", N::Emphasized},
    {u"IMG", N::Img}, {u"H1", N::Heading1}, {u"H2", N::Heading2}, {u"H3", N::Heading3}, {u"H4", N::Heading4},
    {u"H5", N::Heading5}, {u"H6", N::Heading6}, {u"SUP", N::SuperScript}, {u"SUB", N::SubScript},
    {u"CENTER", N::Center}, {u"S", N::S}, {u"STRIKE", N::Strike}, {u"CODE", N::Code}, {u"SPAN", N::Span},
    {u"DIV", N::Div}, {u"SCRIPT", N::Script}, {u"BLOCKQUOTE", N::Blockquote}, {u"CAPTION", N::Caption},
    {u"THEAD", N::Thead}, {u"TFOOT", N::Tfoot}, {u"TBODY", N::Tbody}, {u"COL", N::Col},
    {u"COLGROUP", N::ColGroup},
}};

TdxHtmlTagNameIDTable CreateHtmlTagNameTable() {
  TdxHtmlTagNameIDTable result;
  for (const TTagName& item : TagNames) result.emplace(TdxString(item.Name), item.ID);
  return result;
}

// ASCII letters are converted directly, "a" (97) to "A" (65). Other characters go through the
// invariant conversion, of which only the first unit is kept, so a name keeps its length.
char16_t UpperChar(char16_t ACh) {
  if (ACh < 0x80) return ACh >= u'a' && ACh <= u'z' ? static_cast<char16_t>(ACh - 32) : ACh;
  return InvariantUpperCase(std::u16string_view(&ACh, 1))[0];
}

bool IsCollapsed(char16_t ACh) { return ACh == 0 || ACh == u'\t' || ACh == u'\n' || ACh == u'\r' || ACh == u' '; }

// Up to U+0020 at both ends.
TdxString Trimmed(const TdxString& AText) {
  size_t start = 0;
  size_t end = AText.size();
  while (start < end && AText[start] <= u' ') ++start;
  while (end > start && AText[end - 1] <= u' ') --end;
  // A text of nothing but blanks leaves start equal to end and gives an empty string.
  return AText.substr(start, end - start);
}

}  // namespace

// ---- the machine ----

TdxHtmlParser::TdxHtmlParser() = default;
TdxHtmlParser::~TdxHtmlParser() = default;

const TdxHtmlTagNameIDTable& TdxHtmlParser::GetHtmlTagNameIDTable() const {
  // Built on the first call and shared by the parsers that use this implementation; the language
  // guarantees that it is initialised once even with several threads.
  static const TdxHtmlTagNameIDTable table = CreateHtmlTagNameTable();
  return table;
}

TdxHtmlTagNameID TdxHtmlParser::GetTagNameID(std::u16string_view AName) const {
  const auto& table = GetHtmlTagNameIDTable();
  const auto it = table.find(TdxString(AName));
  if (it != table.end()) return it->second;
  return AName.find(u':') != std::u16string_view::npos ? TdxHtmlTagNameID::Namespace : TdxHtmlTagNameID::Unknown;
}

// The view points into the parser, so it must not outlive it, and it covers only what had been
// read at the time of the call.
std::string_view TdxHtmlParser::EncodingDetectionBuffer() const {
  return std::string_view(FEncodingDetectionBuffer.data(), static_cast<size_t>(FEncodingDetectionBufferIndex));
}

TdxString TdxHtmlParser::ReplaceSpecialSymbol(TdxString AText) {
  bool needed = false;
  // A first pass looks for something to collapse, so that ordinary text is returned without being
  // rebuilt. A single space does not count; a tab, a line break or two spaces in a row do.
  for (size_t i = 0; i < AText.size() && !needed; ++i) {
    const char16_t ch = AText[i];
    needed = (IsCollapsed(ch) && ch != u' ') || (ch == u' ' && i + 1 < AText.size() && AText[i + 1] == u' ');
  }
  if (!needed) return AText;
  TdxString result;
  result.reserve(AText.size());
  // A run adds a space only if the result does not already end in one: "a", CR, LF, space, "b"
  // becomes "a b". A run at the start or end also leaves one space, since the text may continue a
  // neighbouring element.
  for (const char16_t ch : AText) {
    if (!IsCollapsed(ch)) result.push_back(ch);
    else if (result.empty() || result.back() != u' ') result.push_back(u' ');
  }
  return result;
}

const std::array<TdxHtmlParser::THandler, 17>& TdxHtmlParser::StateHandlers() {
  // The order must follow the numeric values of TdxState, which index this array: ReadTagName is 7
  // and takes the eighth entry. A new state needs its handler at the same position. EndTag and
  // StopReading have empty entries because RunMachine returns as soon as it sees them.
  static constexpr std::array<THandler, 17> handlers{
      &TdxHtmlParser::StartStateChar,        &TdxHtmlParser::ReadContentChar,
      &TdxHtmlParser::ReadTagChar,           &TdxHtmlParser::NothingChar,
      &TdxHtmlParser::ReadEmptyTagChar,      &TdxHtmlParser::ReadCommentChar,
      &TdxHtmlParser::NothingChar,           &TdxHtmlParser::ReadTagNameChar,
      &TdxHtmlParser::ReadAttributeNameChar, &TdxHtmlParser::WaitAttributeNameChar,
      &TdxHtmlParser::WaitAttrNameOrEqualSymbolChar, &TdxHtmlParser::WaitAttributeValueChar,
      &TdxHtmlParser::ReadAttributeValueChar, &TdxHtmlParser::ReadValueInQuotesChar,
      &TdxHtmlParser::ReadValueInApostropheChar, &TdxHtmlParser::NothingChar,
      &TdxHtmlParser::NothingChar,
  };
  return handlers;
}

TdxHtmlElementReference TdxHtmlParser::ParseNext(TdxTextReader& AReader) {
  FParserState = TdxParserState();
  FRawText.Clear();
  FElement.Reset();
  if (AReader.Peek() < 0) return {};
  if (RunMachine(AReader)) return FElement;
  // A tag or comment cut off by the end of the stream is dropped, as browsers drop it: its
  // markup is no text of the page. Text, and a "<" or "</" that began nothing yet, stay text.
  if (IsInsideMarkup()) return {};
  // The factory stores the collapsed text as raw text, so the exact source characters are put in
  // afterwards.
  TdxReference<TdxHtmlElement> result = CreateContentElement();
  result->SetRawText(RawString());
  return result;
}

bool TdxHtmlParser::RunMachine(TdxTextReader& AReader) {
  for (int32_t ch = AReader.Peek(); ch >= 0; ch = AReader.Peek()) {
    (this->*StateHandlers()[static_cast<size_t>(FParserState.State())])(static_cast<char16_t>(ch));
    // The current ">" belongs to the element: it is consumed first, so that the raw text includes
    // it.
    if (FParserState.State() == TdxState::EndTag) {
      ReadChar(AReader);
      FElement->SetRawText(RawString());
      return true;
    }
    // The current "<" begins the next element. It stays in the reader, and the next ParseNext call
    // starts with it.
    if (FParserState.State() == TdxState::StopReading) {
      FElement->SetRawText(RawString());
      return true;
    }
    ReadChar(AReader);
  }
  return false;
}

void TdxHtmlParser::ReadChar(TdxTextReader& AReader) {
  const int32_t ch = AReader.Read();
  if (ch < 0) return;
  // The buffer is not cleared between elements, so it collects from the start of the stream until
  // it is full. Keeping the low byte loses nothing as long as the reader delivers one byte per
  // unit.
  if (FEncodingDetectionBufferIndex < EncodingDetectionBufferSize)
    FEncodingDetectionBuffer[FEncodingDetectionBufferIndex++] = static_cast<char>(ch & 0xFF);
  FRawText.Append(static_cast<char16_t>(ch));
}

bool TdxHtmlParser::IsInsideMarkup() const {
  switch (FParserState.State()) {
    case TdxState::StartState:
    case TdxState::ReadContent:
    case TdxState::ReadTag:
      return false;
    case TdxState::ReadTagName:
      // "</" alone has no name yet and counts as text, while "<b" at the end of the stream already
      // counts as a tag.
      return !FParserTagName.empty();
    default:
      return true;
  }
}

bool TdxHtmlParser::IsOpenTag() const {
  return FParserTag && FParserTag->GetElementType() == TdxHtmlElementType::OpenTag;
}

void TdxHtmlParser::NewTag(TdxHtmlElementType AType) {
  FParserTag = TdxReference<TdxTag>(new TdxTag(AType));
  FParserTagName.clear();
}

// The attribute is added without name or value; AText starts the buffer in which its name is
// collected. A tag must already have been begun with NewTag.
void TdxHtmlParser::NewAttribute(TdxString AText) {
  FParserTag->Attributes().Add(std::make_unique<TdxAttribute>());
  FAttrText = std::move(AText);
}

TdxAttribute* TdxHtmlParser::LastAttribute() const {
  const TdxAttributeList& list = FParserTag->Attributes();
  return list.Count() ? &list[list.Count() - 1] : nullptr;
}

void TdxHtmlParser::SetAttributeName() {
  if (TdxAttribute* attribute = LastAttribute()) attribute->SetName(InvariantUpperCase(FAttrText));
}

void TdxHtmlParser::SetAttributeValue() {
  // Values in quotes are trimmed too, as every value passes through here.
  if (TdxAttribute* attribute = LastAttribute()) attribute->SetValue(Trimmed(FAttrText));
}

void TdxHtmlParser::SetTagNameID() { FParserTag->SetNameID(GetTagNameID(FParserTagName)); }

// The delivered element and FParserTag are the same object, so the id set after Deliver still
// reaches the caller. An override of CreateTagElement, however, runs before that: for "<b>" it
// still sees the id Unknown. "</>" has no name and keeps that id.
void TdxHtmlParser::CloseTag(TdxState AState) {
  Deliver(CreateTagElement(*FParserTag));
  if (!FParserTagName.empty()) {
    SetTagNameID();
    FParserTagName.clear();
  }
  ChangeState(AState);
}

// The text ends before the current "<", which is not yet part of the raw text.
void TdxHtmlParser::DeliverContent() {
  Deliver(CreateContentElement());
  ChangeState(TdxState::StopReading);
}

void TdxHtmlParser::StartStateChar(char16_t ACh) {
  ChangeState(ACh == u'<' ? TdxState::ReadTag : TdxState::ReadContent);
}

void TdxHtmlParser::ReadContentChar(char16_t ACh) {
  if (ACh == u'<') DeliverContent();
}

void TdxHtmlParser::ReadTagChar(char16_t ACh) {
  if (ACh == u'!') {
    FCommentText.clear();
    ChangeState(TdxState::ReadComment);
  } else if (ACh == u'/') {
    NewTag(TdxHtmlElementType::CloseTag);
    ChangeState(TdxState::ReadTagName);
  } else if (TdxCharacter::IsLetter(ACh) || ACh == u'?') {
    // "?" is accepted as a first character, so "<?xml ...>" is read as an open tag named "?XML",
    // which the table does not know.
    NewTag(TdxHtmlElementType::OpenTag);
    FParserTagName.push_back(UpperChar(ACh));
    ChangeState(TdxState::ReadTagName);
  } else {
    // A "<" not followed by a letter is text.
    ChangeState(TdxState::ReadContent);
    // The character must be examined again as content, since it may itself be "<": in "<<b>" the
    // first "<" becomes a text of its own and the second begins the tag.
    ReadContentChar(ACh);
  }
}

// After the "/" everything up to ">" is skipped, so "<br/ >" is an empty tag as well. A tag's type
// is fixed when it is created, hence the new tag that takes over the id and attributes. The id is
// set first because in "<br/>" no white space has caused it to be set yet.
void TdxHtmlParser::ReadEmptyTagChar(char16_t ACh) {
  if (ACh != u'>') return;
  TdxReference<TdxTag> tag(new TdxTag(TdxHtmlElementType::EmptyTag));
  SetTagNameID();
  tag->CopyFrom(*FParserTag);
  FParserTagName.clear();
  Deliver(CreateTagElement(*tag));
  ChangeState(TdxState::EndTag);
}

void TdxHtmlParser::ReadCommentChar(char16_t ACh) {
  if (ACh == u'>') EndComment();
  else FCommentText.push_back(ACh);
}

void TdxHtmlParser::EndComment() {
  const std::u16string_view text = FCommentText;
  const bool dashed = text.starts_with(u"--");
  if (dashed && !text.ends_with(u"--")) return;  // the ">" belongs to the comment
  TdxString result(text);
  // Removes the two dashes at each end: "--x--" has 5 characters and leaves the 1 at position 2.
  // With 2 or 3 characters the opening and closing dashes overlap, so the text is kept whole.
  if (dashed && result.size() > 3) result = result.substr(2, result.size() - 4);
  Deliver(CreateCommentElement(std::move(result)));
  FCommentText.clear();
  ChangeState(TdxState::EndTag);
}

// The attribute states also call this for ">" and for the "/" of an open tag, so that a tag ends
// in the same way wherever it is. A "<" directly in the name means that no tag was meant: "<b<i>"
// gives the text "<b" and then the tag "<i>".
void TdxHtmlParser::ReadTagNameChar(char16_t ACh) {
  if (ACh == u'>') CloseTag(TdxState::EndTag);
  else if (ACh == u'/' && IsOpenTag()) ChangeState(TdxState::ReadEmptyTag);
  else if (ACh == u'<') DeliverContent();
  else if (IsMarkupWhiteSpace(ACh)) {
    SetTagNameID();
    ChangeState(TdxState::WaitAttributeName);
  } else FParserTagName.push_back(UpperChar(ACh));
}

// Once the name is complete, a "<" ends the tag instead of turning it into text: "<b <i>" gives
// two tags.
void TdxHtmlParser::WaitAttributeNameChar(char16_t ACh) {
  if (ACh == u'>' || (ACh == u'/' && IsOpenTag())) ReadTagNameChar(ACh);
  else if (IsMarkupWhiteSpace(ACh)) return;
  else if (ACh == u'<') CloseTag(TdxState::StopReading);
  else if (ACh == u'=') {
    // An "=" without a name before it, as in "<a =x>", still creates an attribute, so the value
    // has a place and does not overwrite the previous one.
    NewAttribute({});
    ChangeState(TdxState::WaitAttributeValue);
  } else {
    NewAttribute(TdxString(1, ACh));
    ChangeState(TdxState::ReadAttributeName);
  }
}

void TdxHtmlParser::ReadAttributeNameChar(char16_t ACh) {
  if (ACh == u'>' || (ACh == u'/' && IsOpenTag())) {
    SetAttributeName();
    ReadTagNameChar(ACh);
  } else if (ACh == u'<') CloseTag(TdxState::StopReading);
  else if (IsMarkupWhiteSpace(ACh)) {
    SetAttributeName();
    ChangeState(TdxState::WaitAttrNameOrEqualSymbol);
  } else if (ACh == u'=') {
    SetAttributeName();
    ChangeState(TdxState::WaitAttributeValue);
  } else FAttrText.push_back(ACh);
}

// White space after a name leaves open whether a value follows: "width =5" is one attribute,
// "nowrap width=5" is two.
void TdxHtmlParser::WaitAttrNameOrEqualSymbolChar(char16_t ACh) {
  if (ACh == u'>' || (ACh == u'/' && IsOpenTag())) ReadTagNameChar(ACh);
  else if (IsMarkupWhiteSpace(ACh)) return;
  else if (ACh == u'=') ChangeState(TdxState::WaitAttributeValue);
  else if (ACh == u'<') CloseTag(TdxState::StopReading);
  else WaitAttributeNameChar(ACh);  // the previous attribute keeps an empty value
}

void TdxHtmlParser::WaitAttributeValueChar(char16_t ACh) {
  // The buffer still holds the attribute's name and must be emptied before the value is collected.
  FAttrText.clear();
  if (ACh == u'>' || (ACh == u'/' && IsOpenTag())) ReadTagNameChar(ACh);
  else if (IsMarkupWhiteSpace(ACh)) return;
  else if (ACh == u'"') ChangeState(TdxState::ReadValueInQuotes);
  else if (ACh == u'\'') ChangeState(TdxState::ReadValueInApostrophe);
  else if (ACh == u'<') CloseTag(TdxState::StopReading);
  else {
    FAttrText.push_back(ACh);
    ChangeState(TdxState::ReadAttributeValue);
  }
}

void TdxHtmlParser::ReadAttributeValueChar(char16_t ACh) {
  if (ACh == u'>') {
    // The value can be stored after the tag is delivered because FParserTag still refers to the
    // delivered tag.
    CloseTag(TdxState::EndTag);
    SetAttributeValue();
  } else if (ACh == u'<') CloseTag(TdxState::StopReading);
  else if (IsMarkupWhiteSpace(ACh)) {
    SetAttributeValue();
    // "/" has no special meaning in a value without quotes, so "a/b" stays whole, and "<br
    // class=x/>" is an open tag with the value "x/".
    ChangeState(TdxState::WaitAttributeName);
  } else FAttrText.push_back(ACh);
}

// Only the matching quote ends the value; ">", "<", apostrophes and line breaks before it are part
// of it.
void TdxHtmlParser::ReadValueInQuotesChar(char16_t ACh) {
  if (ACh != u'"') {
    FAttrText.push_back(ACh);
    return;
  }
  SetAttributeValue();
  ChangeState(TdxState::WaitAttributeName);
}

void TdxHtmlParser::ReadValueInApostropheChar(char16_t ACh) {
  if (ACh != u'\'') {
    FAttrText.push_back(ACh);
    return;
  }
  SetAttributeValue();
  ChangeState(TdxState::WaitAttributeName);
}

// ---- element factories ----

TdxReference<TdxHtmlElement> TdxHtmlParser::CreateContentElement() {
  TdxString text = ReplaceSpecialSymbol(RawString());
  // The text is copied into the element first and moved into its raw text only on the next line;
  // the order matters.
  FContent = TdxReference<TdxContent>(new TdxContent(text));
  FContent->SetRawText(std::move(text));
  return TdxReference<TdxHtmlElement>(FContent.Get());
}

TdxReference<TdxHtmlElement> TdxHtmlParser::CreateCommentElement(TdxString AText) {
  TdxReference<TdxHtmlElement> result(new TdxComment(std::move(AText)));
  result->SetRawText(ReplaceSpecialSymbol(RawString()));
  return result;
}

TdxReference<TdxHtmlElement> TdxHtmlParser::CreateTagElement(TdxTag& ATag) {
  // This raw text lacks the final ">", which has not been consumed yet; RunMachine replaces it
  // with the complete source text.
  ATag.SetRawText(ReplaceSpecialSymbol(RawString()));
  return TdxReference<TdxHtmlElement>(&ATag);
}

// ---- script bodies ----

TdxHtmlParser::TScriptResult TdxHtmlParser::ParseNextScript(TdxTextReader& AReader) {
  TScriptResult result;
  TdxString text;
  bool any = false;
  for (int32_t ch = AReader.Read(); ch >= 0; ch = AReader.Read()) {
    any = true;
    if (ch == u'<' && AReader.Peek() == u'/') {
      FRawText.Clear();
      // The "<" was taken directly from the reader, so it is added by hand, and the machine starts
      // in ReadTag as if it had read it. Starting from StartState would turn the following "/"
      // into content.
      FRawText.Append(u'<');
      FParserState = TdxParserState();
      FParserState.ChangeState(TdxState::ReadTag);
      FElement.Reset();
      const bool delivered = RunMachine(AReader);
      auto* tag = delivered ? dynamic_cast<TdxTag*>(FElement.Get()) : nullptr;
      if (tag && tag->NameID() == TdxHtmlTagNameID::Script &&
          tag->GetElementType() == TdxHtmlElementType::CloseTag) {
        result.CloseTag = TdxReference<TdxTag>(tag);
        break;
      }
      // Any other close tag, such as "</b>" in a string of the script, is part of the body and is
      // added as written. The same holds for a tag cut off by the end of the stream.
      text += RawString();
      continue;
    }
    text.push_back(static_cast<char16_t>(ch));
  }
  // A script closed at once has read characters, so it gets an empty text rather than null.
  if (!any) return result;
  result.Text = TdxReference<TdxContent>(new TdxContent(text));
  result.Text->SetRawText(std::move(text));
  return result;
}
