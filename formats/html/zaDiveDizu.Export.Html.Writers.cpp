/*
 * Writes HTML and CSS through three cooperating layers: a buffered encoder onto a stream, a tag
 * writer and a CSS declaration writer. Attributes and styles are queued first, and the next
 * RenderBeginTag writes them into its tag and empties both queues. Each RenderBeginTag also pushes
 * an entry that one RenderEndTag must pop, even for tags without a closing form. Constant tables
 * indexed by the enum values decide how a tag is laid out and whether a value is attribute-encoded
 * or treated as an address. Indentation is written late, just before the first text on a new line.
 */
#include "formats/html/zaDiveDizu.Export.Html.h"

#include "platform/Platform.Unicode.h"

#include <array>
#include <unordered_map>

namespace {

using TTagType = TdxHtmlTextWriter::TTagType;
using TTagInfo = TdxHtmlTextWriter::TTagInfo;
using TKeyInfo = TdxHtmlTextWriter::TKeyInfo;
// These decide the layout: Inline keeps the content on the same line, NonClosing ends with " />"
// and has no end tag, and Other puts the content on new, indented lines.
constexpr TTagType I = TTagType::Inline, N = TTagType::NonClosing, O = TTagType::Other;

// A row's position is its TdxHtmlTextWriterTag value, so rows and enumerators must keep the same
// order. Row 0 serves tags that are not in the table, which are therefore laid out as Other.
constexpr std::array<TTagInfo, 98> Tags{{
    {u"", O},         {u"a", I},        {u"acronym", I},  {u"address", O},  {u"area", N},     {u"b", I},
    {u"base", N},     {u"basefont", N}, {u"bdo", I},      {u"bgsound", N},  {u"big", I},      {u"blockquote", O},
    {u"body", O},     {u"br", O},       {u"button", I},   {u"caption", O},  {u"center", O},   {u"cite", I},
    {u"code", I},     {u"col", N},      {u"colgroup", O}, {u"dd", I},       {u"del", I},      {u"dfn", I},
    {u"dir", O},      {u"div", O},      {u"dl", O},       {u"dt", I},       {u"em", I},       {u"embed", N},
    {u"o:p", I},      {u"fieldset", O}, {u"font", I},     {u"form", O},     {u"frame", N},    {u"frameset", O},
    {u"h1", O},       {u"h2", O},       {u"h3", O},       {u"h4", O},       {u"h5", O},       {u"h6", O},
    {u"head", O},     {u"hr", N},       {u"html", O},     {u"i", I},        {u"iframe", O},   {u"img", N},
    {u"input", N},    {u"ins", I},      {u"isindex", N},  {u"kbd", I},      {u"label", I},    {u"legend", O},
    {u"li", I},       {u"link", N},     {u"map", O},      {u"marquee", O},  {u"menu", O},     {u"meta", N},
    {u"nobr", I},     {u"noframes", O}, {u"noscript", O}, {u"object", O},   {u"ol", O},       {u"option", O},
    {u"p", I},        {u"param", O},    {u"pre", O},      {u"q", I},        {u"rt", O},       {u"ruby", O},
    {u"s", I},        {u"samp", I},     {u"script", O},   {u"select", O},   {u"small", O},    {u"span", I},
    {u"strike", I},   {u"strong", I},   {u"style", O},    {u"sub", I},      {u"sup", I},      {u"table", O},
    {u"tbody", O},    {u"td", I},       {u"textarea", I}, {u"tfoot", O},    {u"th", I},       {u"thead", O},
    {u"title", O},    {u"tr", O},       {u"tt", I},       {u"u", I},        {u"ul", O},       {u"var", I},
    {u"wbr", N},      {u"xml", O},
}};
// Catches a missing or surplus row, as long as Xml stays the last enumerator. It does not notice
// two rows that have changed places.
static_assert(Tags.size() == static_cast<size_t>(TdxHtmlTextWriterTag::Xml) + 1);

// Name, encoded, address.
constexpr std::array<TKeyInfo, 56> Attributes{{
    {u"", true, false},          {u"accesskey", true, false}, {u"align", false, false},
    {u"alt", true, false},       {u"background", true, true}, {u"bgcolor", false, false},
    {u"border", false, false},   {u"bordercolor", false, false}, {u"cellpadding", false, false},
    {u"cellspacing", false, false}, {u"checked", false, false}, {u"class", true, false},
    {u"cols", false, false},     {u"colspan", false, false},  {u"disabled", false, false},
    {u"for", false, false},      {u"height", false, false},   {u"href", true, true},
    {u"id", false, false},       {u"maxlength", false, false}, {u"multiple", false, false},
    {u"Name", false, false},     {u"nowrap", false, false},   {u"onchange", true, false},
    {u"onclick", true, false},   {u"readonly", false, false}, {u"rows", false, false},
    {u"rowspan", false, false},  {u"rules", false, false},    {u"selected", false, false},
    {u"size", false, false},     {u"src", false, true},       {u"style", false, false},
    {u"tabindex", false, false}, {u"target", false, false},   {u"title", true, false},
    {u"type", false, false},     {u"valign", false, false},   {u"Value", true, false},
    {u"width", false, false},    {u"wrap", false, false},     {u"abbr", true, false},
    {u"autocomplete", false, false}, {u"axis", true, false},  {u"content", true, false},
    {u"coords", false, false},   {u"_designerRegion", false, false}, {u"dir", false, false},
    {u"headers", true, false},   {u"longdesc", true, true},   {u"rel", false, false},
    {u"scope", false, false},    {u"shape", false, false},    {u"line", false, false},
    {u"usemap", false, false},   {u"vcard_name", false, false},
}};
// Row 0 is the entry for unknown names; its encode flag is set, so the values of unlisted
// attributes get encoded by default.
static_assert(Attributes.size() == static_cast<size_t>(TdxHtmlTextWriterAttribute::VCardName) + 1);

// Uses the same columns as Attributes: name, encoded, address. The address flag makes
// TdxCssTextWriter wrap the value in "url(...)".
constexpr std::array<TKeyInfo, 44> Styles{{
    {u"", true, false},                {u"background-color", false, false}, {u"background-image", true, true},
    {u"border-collapse", false, false}, {u"border-color", false, false},   {u"border-style", false, false},
    {u"border-width", false, false},   {u"color", false, false},            {u"font-family", true, false},
    {u"font-size", false, false},      {u"font-style", false, false},       {u"font-weight", false, false},
    {u"height", false, false},         {u"text-decoration", false, false},  {u"width", false, false},
    {u"list-style-image", true, true}, {u"list-style-type", false, false},  {u"cursor", false, false},
    {u"direction", false, false},      {u"display", false, false},          {u"filter", false, false},
    {u"font-variant", false, false},   {u"left", false, false},             {u"margin", false, false},
    {u"margin-bottom", false, false},  {u"margin-left", false, false},      {u"margin-right", false, false},
    {u"margin-top", false, false},     {u"overflow", false, false},         {u"overflow-x", false, false},
    {u"overflow-y", false, false},     {u"padding", false, false},          {u"padding-bottom", false, false},
    {u"padding-left", false, false},   {u"padding-right", false, false},    {u"padding-top", false, false},
    {u"position", false, false},       {u"text-align", false, false},       {u"vertical-align", false, false},
    {u"text-overflow", false, false},  {u"top", false, false},              {u"visibility", false, false},
    {u"white-space", false, false},    {u"z-index", false, false},
}};
static_assert(Styles.size() == static_cast<size_t>(TdxHtmlTextWriterStyle::ZIndex) + 1);

// The lower-cased name-to-key index of a table, built once; key 0 is not in it.
template <class TKey, size_t ACount, class TEntry>
TKey LookupKey(const std::array<TEntry, ACount>& ATable, std::u16string_view AName) {
  // There is one index per combination of template arguments, filled from the table of the first
  // call. Attributes and Styles share the row type but differ in key type and size, so they get
  // separate indexes; a key type must not be used with two tables of equal size.
  static const std::unordered_map<std::u16string, TKey> index = [&ATable] {
    std::unordered_map<std::u16string, TKey> result;
    // Starts at 1 because row 0 is the "unknown" row. An empty name is therefore not found and
    // gives key 0 as well.
    for (size_t i = 1; i < ACount; ++i) result.emplace(AsciiLowerCase(ATable[i].Name), static_cast<TKey>(i));
    return result;
  }();
  // Both sides are lower-cased, so "HREF" finds "href", and "name" finds the row spelled "Name".
  const auto found = index.find(AsciiLowerCase(AName));
  return found == index.end() ? TKey{} : found->second;
}

template <class TKey>
size_t Index(TKey AKey) {
  return static_cast<size_t>(AKey);
}

// The length test comes first, so a text shorter than the prefix is refused without being
// compared.
bool StartsWithNoCase(std::u16string_view AText, std::u16string_view APrefix) {
  return AText.size() >= APrefix.size() && AsciiSameText(AText.substr(0, APrefix.size()), APrefix);
}

}  // namespace

// --- TdxStreamTextWriter -----------------------------------------------------

TdxStreamTextWriter::TdxStreamTextWriter(TdxStream& AStream, const TdxEncoding& AEncoding, size_t ABufferSize)
    : FStream(AStream), FEncoding(AEncoding), FBufferSize(ABufferSize < 2 ? 2 : ABufferSize) {
  // The minimum of 2 keeps Write going: FlushBuffer may hold back one high surrogate, and with a
  // size of 1 that would leave no room, so the loop would never end.
  FBuffer.reserve(FBufferSize);
}

// Fills the buffer piece by piece and encodes it whenever it is full. With a size of 4, "abcdef"
// sends "abcd" to the stream and leaves "ef" buffered. On return the buffer always has room for at
// least one more character.
void TdxStreamTextWriter::Write(std::u16string_view AText) {
  while (!AText.empty()) {
    const size_t room = FBufferSize - FBuffer.size();
    FBuffer += AText.substr(0, room);
    AText.remove_prefix(std::min(room, AText.size()));
    if (FBuffer.size() >= FBufferSize) FlushBuffer(true);
  }
}

void TdxStreamTextWriter::FlushBuffer(bool AKeepHighSurrogate) {
  // A high surrogate at the end may have its other half in the next piece of text. Encoding it
  // alone would split the character, so it stays as the first unit of the emptied buffer.
  const bool keep = AKeepHighSurrogate && !FBuffer.empty() && FBuffer.back() >= 0xD800 && FBuffer.back() <= 0xDBFF;
  const std::u16string_view text(FBuffer.data(), FBuffer.size() - (keep ? 1 : 0));
  const std::string bytes = FEncoding.GetBytes(text);
  FStream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
  // Erases only after the stream call has returned, so an exception leaves the characters in the
  // buffer.
  FBuffer.erase(0, text.size());
}

// Write empties the buffer only when it is full, so a shorter tail waits for this call. Nothing is
// held back here, not even a high surrogate at the end.
void TdxStreamTextWriter::Flush() {
  if (!FBuffer.empty()) FlushBuffer(false);
}

// --- TdxHtmlTextWriter -------------------------------------------------------

TdxHtmlTextWriter::TdxHtmlTextWriter(TdxTextWriter& AWriter, std::u16string ATabString)
    : FTabString(std::move(ATabString)), FWriter(AWriter) {
  FEndTags.reserve(16);
  FStyleList.reserve(32);
}

// Tabs are written when text arrives and not when a line ends, so a change of indent between the
// two still applies to the new line.
void TdxHtmlTextWriter::OutputTabs() {
  if (!FTabsPending) return;
  for (int32_t i = 0; i < FIndentLevel; ++i) FWriter.Write(FTabString);
  FTabsPending = false;
}

void TdxHtmlTextWriter::Write(std::u16string_view AText) {
  OutputTabs();
  FWriter.Write(AText);
}

void TdxHtmlTextWriter::Write(char16_t ACharacter) {
  OutputTabs();
  FWriter.Write(ACharacter);
}

// Skips OutputTabs, so an empty line gets no trailing tabs.
void TdxHtmlTextWriter::WriteLine() {
  FWriter.WriteLine();
  FTabsPending = true;
}

void TdxHtmlTextWriter::WriteLine(std::u16string_view AText) {
  OutputTabs();
  FWriter.WriteLine(AText);
  FTabsPending = true;
}

// Tabs still pending are left out for this line only; the flag is set again, so the next line is
// indented as usual.
void TdxHtmlTextWriter::WriteLineNoTabs(std::u16string_view AText) {
  FWriter.WriteLine(AText);
  FTabsPending = true;
}

// Reads the table without a range check, so AKey must be a declared enumerator; the same holds for
// AttributeInfo and GetTagName.
const TTagInfo& TdxHtmlTextWriter::TagInfo(TdxHtmlTextWriterTag AKey) { return Tags[Index(AKey)]; }
const TKeyInfo& TdxHtmlTextWriter::AttributeInfo(TdxHtmlTextWriterAttribute AKey) { return Attributes[Index(AKey)]; }

TdxHtmlTextWriterTag TdxHtmlTextWriter::GetTagKey(std::u16string_view AName) {
  return LookupKey<TdxHtmlTextWriterTag>(Tags, AName);
}

std::u16string_view TdxHtmlTextWriter::GetTagName(TdxHtmlTextWriterTag AKey) { return Tags[Index(AKey)].Name; }

TdxHtmlTextWriterAttribute TdxHtmlTextWriter::GetAttributeKey(std::u16string_view AName) {
  return LookupKey<TdxHtmlTextWriterAttribute>(Attributes, AName);
}

void TdxHtmlTextWriter::AddAttribute(std::u16string_view AName, TdxNullableString AValue) {
  const TdxHtmlTextWriterAttribute key = GetAttributeKey(AName);
  // Encodes now and passes false on, as a second pass would turn "&amp;" into "&amp;amp;". The
  // address flag is false too, so a "href" added by name gets no path encoding, unlike one added
  // by key.
  if (AValue && AttributeInfo(key).Encode) AValue = TdxHttpUtility::HtmlAttributeEncode(*AValue);
  AddAttribute(std::u16string(AName), std::move(AValue), key, false, false);
}

void TdxHtmlTextWriter::AddAttribute(std::u16string_view AName, TdxNullableString AValue, bool AEncode) {
  const TdxHtmlTextWriterAttribute key = GetAttributeKey(AName);
  // With an explicit AEncode a name outside the table is dropped, whereas the overload without it
  // queues such a name.
  if (key == TdxHtmlTextWriterAttribute::Invalid) return;
  if (AValue && AEncode) AValue = TdxHttpUtility::HtmlAttributeEncode(*AValue);
  AddAttribute(std::u16string(AName), std::move(AValue), key, false, false);
}

void TdxHtmlTextWriter::AddAttribute(TdxHtmlTextWriterAttribute AKey, TdxNullableString AValue) {
  AddAttribute(AKey, std::move(AValue), AttributeInfo(AKey).Encode);
}

void TdxHtmlTextWriter::AddAttribute(TdxHtmlTextWriterAttribute AKey, TdxNullableString AValue, bool AEncode) {
  if (AKey == TdxHtmlTextWriterAttribute::Invalid || Index(AKey) >= Attributes.size()) return;
  const TKeyInfo& info = AttributeInfo(AKey);
  // The raw value is queued along with both flags; WriteRenderAttribute applies them when the tag
  // is written.
  AddAttribute(std::u16string(info.Name), std::move(AValue), AKey, AEncode, info.IsUrl);
}

void TdxHtmlTextWriter::AddAttribute(std::u16string AName, TdxNullableString AValue, TdxHtmlTextWriterAttribute AKey,
                                     bool AEncode, bool AIsUrl) {
  TRenderAttribute attribute{std::move(AName), std::move(AValue), AKey, AEncode, AIsUrl};
  // A repeated name replaces the earlier value but keeps its place, so output follows the order of
  // first use. The comparison is case-sensitive.
  for (TRenderAttribute& pending : FAttributesList)
    if (pending.Name == attribute.Name) {
      pending = std::move(attribute);
      return;
    }
  FAttributesList.push_back(std::move(attribute));
}

// A name outside the table gets key 0 and keeps its own spelling. Row 0 has the encode flag, so
// its value is encoded.
void TdxHtmlTextWriter::AddStyleAttribute(std::u16string_view AName, TdxNullableString AValue) {
  AddStyleAttribute(std::u16string(AName), std::move(AValue), TdxCssTextWriter::GetStyleKey(AName));
}

void TdxHtmlTextWriter::AddStyleAttribute(TdxHtmlTextWriterStyle AKey, TdxNullableString AValue) {
  AddStyleAttribute(std::u16string(TdxCssTextWriter::GetStyleName(AKey)), std::move(AValue), AKey);
}

void TdxHtmlTextWriter::AddStyleAttribute(std::u16string AName, TdxNullableString AValue, TdxHtmlTextWriterStyle AKey) {
  // A null value drops the style, while an empty one is still queued.
  if (!AValue) return;
  // Has to happen before queueing, because TdxCssTextWriter writes values without attribute
  // encoding.
  if (TdxCssTextWriter::IsStyleEncoded(AKey)) AValue = TdxHttpUtility::HtmlAttributeEncode(*AValue);
  // Repeated names are not merged as they are for attributes; both declarations are written, and
  // by the CSS rules the later one wins.
  FStyleList.push_back({std::move(AName), std::move(*AValue), AKey});
}

std::u16string TdxHtmlTextWriter::EncodeUrl(std::u16string_view AUrl) {
  // A share path is returned as it is, with spaces and non-ASCII characters unescaped.
  if (TdxHttpUtility::IsUncSharePath(AUrl)) return std::u16string(AUrl);
  return TdxHttpUtility::UrlPathEncode(AUrl);
}

TdxNullableString TdxHtmlTextWriter::EncodeAttributeValue(TdxHtmlTextWriterAttribute AKey,
                                                          const TdxNullableString& AValue) {
  // Applies the table's flag to a single value without queueing it; null stays null, so "no value"
  // remains distinct from an empty one.
  if (!AValue || !AttributeInfo(AKey).Encode) return AValue;
  return TdxHttpUtility::HtmlAttributeEncode(*AValue);
}

void TdxHtmlTextWriter::RenderBeginTag(std::u16string_view ATagName) {
  FTagKey = GetTagKey(ATagName);
  // Known tags take the table's spelling, so "DIV" is written as "div"; an unknown tag keeps the
  // caller's.
  FTagName = FTagKey == TdxHtmlTextWriterTag::Unknown ? std::u16string(ATagName) : std::u16string(GetTagName(FTagKey));
  RenderBeginTag();
}

void TdxHtmlTextWriter::RenderBeginTag(TdxHtmlTextWriterTag ATagKey) {
  FTagKey = ATagKey;
  FTagName = std::u16string(GetTagName(ATagKey));
  RenderBeginTag();
}

void TdxHtmlTextWriter::WriteRenderAttribute(const TRenderAttribute& AAttribute) {
  FWriter.Write(u' ');
  FWriter.Write(AAttribute.Name);
  // A null value gives the bare name, as in "<input checked />"; an empty one gives name="".
  if (!AAttribute.Value) return;
  FWriter.Write(u"=\"");
  std::u16string value = *AAttribute.Value;
  // Address encoding must come before attribute encoding. "a b?x=1&y=2" first becomes
  // "a%20b?x=1&y=2", and if encoding is on, then "a%20b?x=1&amp;y=2". A script in href is not an
  // address, so its spaces stay as they are.
  if (AAttribute.IsUrl && !(AAttribute.Key == TdxHtmlTextWriterAttribute::Href && StartsWithNoCase(value, u"javascript:")))
    value = EncodeUrl(value);
  if (AAttribute.Encode)
    TdxHttpUtility::HtmlAttributeEncode(value, FWriter);
  else
    FWriter.Write(value);
  FWriter.Write(u'"');
}

// Expects FTagKey and FTagName to be set by one of the overloads above.
void TdxHtmlTextWriter::RenderBeginTag() {
  const TTagInfo& info = TagInfo(FTagKey);
  std::optional<std::u16string> endTag;
  if (info.Type != TTagType::NonClosing) endTag = u"</" + FTagName + u">";

  OutputTabs();
  FWriter.Write(u'<');
  FWriter.Write(FTagName);
  // Points into FAttributesList, so it must not be used after the list is cleared at the end.
  const TdxNullableString* styleAttribute = nullptr;
  for (const TRenderAttribute& attribute : FAttributesList) {
    // A style attribute is held back so that it can be merged with the queued styles; two style
    // attributes in one tag would not be valid HTML.
    if (attribute.Key == TdxHtmlTextWriterAttribute::Style)
      styleAttribute = &attribute.Value;
    else
      WriteRenderAttribute(attribute);
  }
  if (!FStyleList.empty() || styleAttribute) {
    FWriter.Write(u" style=\"");
    TdxCssTextWriter(FWriter).WriteAttributes(FStyleList);
    // The outer test asks whether a style attribute was added, the inner one whether it has a
    // value. Its text follows the queued styles, each of which already ends with ';', and is
    // written without encoding.
    if (styleAttribute && *styleAttribute) FWriter.Write(**styleAttribute);
    FWriter.Write(u'"');
  }
  FWriter.Write(info.Type == TTagType::NonClosing ? u" />" : u">");

  if (endTag) {
    // Inline tags add no line break, since browsers can show one as a space. Other tags move their
    // content to a new line, one level deeper.
    if (info.Type == TTagType::Inline) {
      ++FInlineCount;
    } else {
      WriteLine();
      ++FIndentLevel;
    }
  }
  // Tags without an end tag are pushed too, with an empty entry, so callers can pair begin and end
  // calls without knowing the tag's type.
  FEndTags.push_back({FTagKey, std::move(endTag)});
  // Without this the next tag would repeat the attributes and styles of this one.
  FAttributesList.clear();
  FStyleList.clear();
}

void TdxHtmlTextWriter::RenderEndTag() {
  // An end call without a matching begin call is an error of the caller and is reported before
  // anything is written.
  if (FEndTags.empty()) throw EPlatformInvalidOperation(u"HTMLTextWriterUnbalancedPop");
  TTagStackEntry entry = std::move(FEndTags.back());
  FEndTags.pop_back();
  FTagKey = entry.Key;
  if (!entry.EndTag) return;
  if (TagInfo(entry.Key).Type == TTagType::Inline) {
    --FInlineCount;
    Write(*entry.EndTag);
    return;
  }
  // The indent goes back before the end tag is written, so on a new line the tag lines up with its
  // begin tag. If the content did not end with a line break, no tabs are pending and the end tag
  // follows directly, as in "text</div>".
  SetIndent(FIndentLevel - 1);
  Write(*entry.EndTag);
  WriteLine();
}

void TdxHtmlTextWriter::EnterStyle(TdxWebStyle& AStyle, TdxHtmlTextWriterTag ATag) {
  // An empty style would only give a bare span, so no tag is written at all; other tags are always
  // written.
  if (AStyle.GetIsEmpty() && ATag == TdxHtmlTextWriterTag::Span) return;
  AStyle.AddAttributesToRender(*this);
  RenderBeginTag(ATag);
}

void TdxHtmlTextWriter::ExitStyle(TdxWebStyle& AStyle, TdxHtmlTextWriterTag ATag) {
  // Must reach the same answer as EnterStyle. If the style turned empty or was filled in between,
  // the tag stack would no longer match.
  if (AStyle.GetIsEmpty() && ATag == TdxHtmlTextWriterTag::Span) return;
  RenderEndTag();
}

// The Write...Tag methods only put out text: they neither use the queued attributes nor touch the
// tag stack or the indent. The caller adds the attributes, the '>' and the end tag.
void TdxHtmlTextWriter::WriteBeginTag(std::u16string_view ATagName) {
  Write(u'<');
  Write(ATagName);
}

void TdxHtmlTextWriter::WriteFullBeginTag(std::u16string_view ATagName) {
  WriteBeginTag(ATagName);
  Write(u'>');
}

void TdxHtmlTextWriter::WriteEndTag(std::u16string_view ATagName) {
  Write(u"</");
  Write(ATagName);
  Write(u'>');
}

// Writes at once and does not queue, so it belongs between WriteBeginTag and the closing '>'.
void TdxHtmlTextWriter::WriteAttribute(std::u16string_view AName, const TdxNullableString& AValue, bool AEncode) {
  Write(u' ');
  Write(AName);
  if (!AValue) return;
  Write(u"=\"");
  if (AEncode)
    WriteHtmlAttributeEncode(*AValue);
  else
    Write(*AValue);
  Write(u'"');
}

void TdxHtmlTextWriter::WriteStyleAttribute(std::u16string_view AName, std::u16string_view AValue, bool AEncode) {
  Write(AName);
  Write(u':');
  if (AEncode)
    WriteHtmlAttributeEncode(AValue);
  else
    Write(AValue);
  Write(u';');
}

void TdxHtmlTextWriter::WriteEncodedText(std::optional<std::u16string_view> AText) {
  // Only a missing text is an error; an empty one is accepted and writes no characters of its own.
  if (!AText) throw EArgumentNilException(u"text");
  OutputTabs();
  std::u16string_view text = *AText;
  // HtmlEncode would give "&#160;" for a no-break space, so the text is cut at each one and
  // "&nbsp;" is written in its place.
  for (size_t space = text.find(u'\u00A0'); space != std::u16string_view::npos; space = text.find(u'\u00A0')) {
    TdxHttpUtility::HtmlEncode(text.substr(0, space), FWriter);
    FWriter.Write(u"&nbsp;");
    text.remove_prefix(space + 1);
  }
  TdxHttpUtility::HtmlEncode(text, FWriter);
}

void TdxHtmlTextWriter::WriteEncodedUrl(std::u16string_view AUrl) {
  OutputTabs();
  const size_t query = AUrl.find(u'?');
  // Without a '?' query is npos, and substr then takes the whole address. Only the part before '?'
  // is encoded; the query follows as given.
  TdxHttpUtility::WriteUrlEncodedString(AUrl.substr(0, query), false, FWriter);
  if (query != std::u16string_view::npos) FWriter.Write(AUrl.substr(query));
}

void TdxHtmlTextWriter::WriteEncodedUrlParameter(std::u16string_view AText) {
  OutputTabs();
  // As an argument, the text also has '/', ':', '#' and ',' escaped, and a space becomes '+'.
  TdxHttpUtility::WriteUrlEncodedString(AText, true, FWriter);
}

void TdxHtmlTextWriter::WriteHtmlAttributeEncode(std::u16string_view AValue) {
  OutputTabs();
  TdxHttpUtility::HtmlAttributeEncode(AValue, FWriter);
}

// --- TdxCssTextWriter --------------------------------------------------------

TdxHtmlTextWriterStyle TdxCssTextWriter::GetStyleKey(std::u16string_view AName) {
  return LookupKey<TdxHtmlTextWriterStyle>(Styles, AName);
}

const TKeyInfo& TdxCssTextWriter::StyleInfo(TdxHtmlTextWriterStyle AKey) {
  // Unlike the tag and attribute lookups this tolerates a key outside the table and treats it as
  // row 0: empty name, encoded, no address.
  return Styles[Index(AKey) < Styles.size() ? Index(AKey) : 0];
}

std::u16string_view TdxCssTextWriter::GetStyleName(TdxHtmlTextWriterStyle AKey) { return StyleInfo(AKey).Name; }
bool TdxCssTextWriter::IsStyleEncoded(TdxHtmlTextWriterStyle AKey) { return StyleInfo(AKey).Encode; }

void TdxCssTextWriter::WriteAttribute(std::u16string_view AName, std::u16string_view AValue) {
  // A name that is not in the table still goes out as written; only the address handling is lost,
  // because row 0 is not an address.
  WriteAttribute(AName, AValue, GetStyleKey(AName));
}

void TdxCssTextWriter::WriteAttribute(TdxHtmlTextWriterStyle AKey, std::u16string_view AValue) {
  WriteAttribute(GetStyleName(AKey), AValue, AKey);
}

void TdxCssTextWriter::WriteAttribute(std::u16string_view AName, std::u16string_view AValue, TdxHtmlTextWriterStyle AKey) {
  FWriter.Write(AName);
  FWriter.Write(u':');
  if (StyleInfo(AKey).IsUrl) {
    std::u16string_view address = AValue;
    // Accepts both a bare address and one already wrapped, so "url( a b.png )" and "a b.png" both
    // come out as "url(a%20b.png)". The bracket has to go before the trimming, as it hides the
    // spaces in front of it.
    if (StartsWithNoCase(address, u"url(")) {
      address.remove_prefix(4);
      if (!address.empty() && address.back() == u')') address.remove_suffix(1);
      while (!address.empty() && address.front() <= u' ') address.remove_prefix(1);
      while (!address.empty() && address.back() <= u' ') address.remove_suffix(1);
    }
    FWriter.Write(u"url(");
    FWriter.Write(TdxHtmlTextWriter::EncodeUrl(address));
    FWriter.Write(u')');
  } else {
    // The value is written without attribute encoding. In the path from AddStyleAttribute that is
    // already done; a direct caller has to see to it when the text goes into an attribute.
    FWriter.Write(AValue);
  }
  FWriter.Write(u';');
}

void TdxCssTextWriter::WriteAttributes(const std::vector<TdxWebRenderStyle>& AStyles) {
  // Keeps the order of the list, which decides between repeated properties.
  for (const TdxWebRenderStyle& style : AStyles) WriteAttribute(style.Name, style.Value, style.Key);
}

// The selector is written unchanged. Declarations go between this call and WriteEndCssRule, which
// closes the brace and ends the line.
void TdxCssTextWriter::WriteBeginCssRule(std::u16string_view ASelector) {
  FWriter.Write(ASelector);
  FWriter.Write(u" { ");
}

void TdxCssTextWriter::WriteEndCssRule() {
  FWriter.Write(u" }");
  FWriter.WriteLine();
}
