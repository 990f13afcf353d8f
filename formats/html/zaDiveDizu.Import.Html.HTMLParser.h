#pragma once

// The HTML tokenizer: a character machine that cuts a character stream into texts,
// tags and comments, one element per call. It never fails: what it cannot read as
// markup comes back as text. It neither decodes entities nor code pages; the reader
// decodes each text late, when it is used.

#include "foundation/zaDiveDizu.Utils.ChunkedStringBuilder.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A source of UTF-16 code units with one unit of look-ahead; -1 at the end.
class TdxTextReader {
public:
  virtual ~TdxTextReader() = default;
  virtual int32_t Peek() = 0;
  virtual int32_t Read() = 0;
};

class TdxStringReader : public TdxTextReader {
public:
  explicit TdxStringReader(std::u16string AText) : FText(std::move(AText)) {}
  int32_t Peek() override { return FPosition < FText.size() ? FText[FPosition] : -1; }
  int32_t Read() override { return FPosition < FText.size() ? FText[FPosition++] : -1; }

private:
  std::u16string FText;
  size_t FPosition = 0;
};

enum class TdxHtmlElementType : uint8_t { Content = 0, OpenTag = 1, CloseTag = 2, EmptyTag = 3, Comment = 4 };

// Ids of the known tag names, in the order of the name table; Unknown for any other
// name, Namespace for a prefixed one ("o:p").
enum class TdxHtmlTagNameID : uint8_t {
  Unknown = 0,
  LI, TD, TR, TH, Table, NumberingList, BulletList, Style, Abbr, Acronym, Address, Area, BaseFont, Bdo, BgSound,
  Button, Cite, Dd, Del, Dfn, Dl, Dt, Embed, Fieldset, Form, Frame, FrameSet, Hr, Iframe, Input, Ins, Kbd, Label,
  Legend, Map, Nobr, Noembed, NoFrames, NoScript, Object, OptGroup, Option, Param, Q, Samp, Select, TextArea, TT,
  Var, Wbr, Xmp, Html, Head, Base, Meta, Title, Link, Anchor, Body, Bold, Italic, Underline, Paragraph, Strong, Big,
  Small, Preformatted, Font, LineBreak, Emphasized, Img, Heading1, Heading2, Heading3, Heading4, Heading5, Heading6,
  SuperScript, SubScript, Center, S, Strike, Code, Span, Div, Script, Blockquote, Caption, Thead, Tfoot, Tbody, Col,
  ColGroup,
  Namespace = 94
};

// An element of the token stream. Elements are shared by the tokenizer, the
// element lists and the importer; each holder keeps one reference.
class TdxHtmlElement : public TdxReferencedObject {
public:
  virtual TdxHtmlElementType GetElementType() const = 0;
  // The exact source characters of the element.
  const TdxString& RawText() const { return FRawText; }
  void SetRawText(TdxString AValue) { FRawText = std::move(AValue); }

private:
  TdxString FRawText;
};

using TdxHtmlElementReference = TdxReference<TdxHtmlElement>;

class TdxAttribute {
public:
  TdxAttribute() = default;
  TdxAttribute(TdxString AName, TdxString AValue) : FName(std::move(AName)), FValue(std::move(AValue)) {}
  std::unique_ptr<TdxAttribute> Clone() const { return std::make_unique<TdxAttribute>(FName, FValue); }

  // Upper case.
  const TdxString& Name() const { return FName; }
  void SetName(TdxString AValue) { FName = std::move(AValue); }
  // Trimmed, not entity-decoded.
  const TdxString& Value() const { return FValue; }
  void SetValue(TdxString AValue) { FValue = std::move(AValue); }

private:
  TdxString FName;
  TdxString FValue;
};

// The attributes of a tag in source order; a name met twice gives two attributes.
class TdxAttributeList {
public:
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TdxAttribute& operator[](int32_t AIndex) const { return *FItems[AIndex]; }
  TdxAttribute& Add(std::unique_ptr<TdxAttribute> AItem);
  void Clear() { FItems.clear(); }
  void CopyFrom(const TdxAttributeList& ASource);

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<std::unique_ptr<TdxAttribute>> FItems;
};

class TdxTag : public TdxHtmlElement {
public:
  explicit TdxTag(TdxHtmlElementType AType) : FType(AType) {}
  TdxHtmlElementType GetElementType() const override { return FType; }
  // The name id and clones of the other's attributes; the type stays.
  void CopyFrom(const TdxTag& AOther);

  TdxHtmlTagNameID NameID() const { return FNameID; }
  void SetNameID(TdxHtmlTagNameID AValue) { FNameID = AValue; }
  TdxAttributeList& Attributes() { return FAttributes; }
  const TdxAttributeList& Attributes() const { return FAttributes; }

private:
  TdxHtmlTagNameID FNameID = TdxHtmlTagNameID::Unknown;
  TdxHtmlElementType FType;
  TdxAttributeList FAttributes;
};

// A comment or a declaration ("DOCTYPE html").
class TdxComment : public TdxHtmlElement {
public:
  // Browsers show a lone line break at a paragraph's end as nothing, so a writer adds a
  // second one between comments of these texts; the reader keeps the first, skips the second.
  static constexpr std::u16string_view BrowserLineBreakStart = u"[if !supportLineBreakNewLine]";
  static constexpr std::u16string_view BrowserLineBreakEnd = u"[endif]";

  explicit TdxComment(TdxString ACommentText) : FCommentText(std::move(ACommentText)) {}
  TdxHtmlElementType GetElementType() const override { return TdxHtmlElementType::Comment; }
  const TdxString& CommentText() const { return FCommentText; }

private:
  TdxString FCommentText;
};

class TdxContent : public TdxHtmlElement {
public:
  explicit TdxContent(TdxString AContentText) : FContentText(std::move(AContentText)) {}
  TdxHtmlElementType GetElementType() const override { return TdxHtmlElementType::Content; }
  // The text with its white space collapsed (raw text: as written).
  const TdxString& ContentText() const { return FContentText; }
  void SetContentText(TdxString AValue) { FContentText = std::move(AValue); }

private:
  TdxString FContentText;
};

// Elements in order, one reference each.
using TdxHtmlElementList = std::vector<TdxHtmlElementReference>;

enum class TdxState : uint8_t {
  StartState = 0, ReadContent = 1, ReadTag = 2, ReadOpenTag = 3, ReadEmptyTag = 4, ReadComment = 5,
  ReadCommentContent = 6, ReadTagName = 7, ReadAttributeName = 8, WaitAttributeName = 9,
  WaitAttrNameOrEqualSymbol = 10, WaitAttributeValue = 11, ReadAttributeValue = 12, ReadValueInQuotes = 13,
  ReadValueInApostrophe = 14, EndTag = 15, StopReading = 16
};

class TdxParserState {
public:
  TdxState State() const { return FState; }
  TdxState ParentState() const { return FParentState; }
  void ChangeState(TdxState AState) {
    FParentState = FState;
    FState = AState;
  }

private:
  TdxState FState = TdxState::StartState;
  TdxState FParentState = TdxState::StartState;
};

using TdxHtmlTagNameIDTable = std::unordered_map<TdxString, TdxHtmlTagNameID>;

class TdxHtmlParser {
public:
  static constexpr int32_t EncodingDetectionBufferSize = 10000;

  struct TScriptResult {
    TdxReference<TdxContent> Text;    // null when the stream ended before any character
    TdxReference<TdxTag> CloseTag;    // null when no close "script" tag followed
  };

  TdxHtmlParser();
  TdxHtmlParser(const TdxHtmlParser&) = delete;
  TdxHtmlParser& operator=(const TdxHtmlParser&) = delete;
  virtual ~TdxHtmlParser();

  // The next element, or null at the end of the stream.
  TdxHtmlElementReference ParseNext(TdxTextReader& AReader);
  // The body of a script, read verbatim up to the close "script" tag.
  TScriptResult ParseNextScript(TdxTextReader& AReader);

  // The 93 names, upper case, to their ids.
  virtual const TdxHtmlTagNameIDTable& GetHtmlTagNameIDTable() const;
  // The table's id; a name that is not there is Namespace when it holds ":", else Unknown.
  TdxHtmlTagNameID GetTagNameID(std::u16string_view AName) const;
  // The low bytes of the first characters read, at most 10,000.
  std::string_view EncodingDetectionBuffer() const;

  // Every run of NUL, TAB, LF, CR and SPACE becomes one space; unchanged when
  // there is nothing to collapse.
  static TdxString ReplaceSpecialSymbol(TdxString AText);
  // The white space that separates names and values in a tag: ASCII only, so that
  // undecoded bytes of UTF-8 letters (0x85, 0xA0) stay inside names and values.
  static constexpr bool IsMarkupWhiteSpace(int32_t ACh) { return ACh == 0x20 || (ACh >= 0x09 && ACh <= 0x0D); }

protected:
  virtual TdxReference<TdxHtmlElement> CreateContentElement();
  virtual TdxReference<TdxHtmlElement> CreateCommentElement(TdxString AText);
  virtual TdxReference<TdxHtmlElement> CreateTagElement(TdxTag& ATag);

private:
  using THandler = void (TdxHtmlParser::*)(char16_t);
  static const std::array<THandler, 17>& StateHandlers();

  // Runs the machine until an element is delivered; false when the stream ended first.
  bool RunMachine(TdxTextReader& AReader);
  void ReadChar(TdxTextReader& AReader);
  TdxString RawString() const { return FRawText.Length() ? FRawText.ToString() : TdxString(); }
  void ChangeState(TdxState AState) { FParserState.ChangeState(AState); }
  void Deliver(TdxReference<TdxHtmlElement> AElement) { FElement = std::move(AElement); }
  // Whether the characters read so far began a tag or a comment.
  bool IsInsideMarkup() const;
  bool IsOpenTag() const;
  void NewTag(TdxHtmlElementType AType);
  void NewAttribute(TdxString AText);
  TdxAttribute* LastAttribute() const;
  void SetAttributeName();
  void SetAttributeValue();
  void SetTagNameID();
  // A ">" or "<" ends the tag being read.
  void CloseTag(TdxState AState);
  void DeliverContent();
  void EndComment();

  void StartStateChar(char16_t ACh);
  void ReadContentChar(char16_t ACh);
  void ReadTagChar(char16_t ACh);
  void NothingChar(char16_t) {}
  void ReadEmptyTagChar(char16_t ACh);
  void ReadCommentChar(char16_t ACh);
  void ReadTagNameChar(char16_t ACh);
  void ReadAttributeNameChar(char16_t ACh);
  void WaitAttributeNameChar(char16_t ACh);
  void WaitAttrNameOrEqualSymbolChar(char16_t ACh);
  void WaitAttributeValueChar(char16_t ACh);
  void ReadAttributeValueChar(char16_t ACh);
  void ReadValueInQuotesChar(char16_t ACh);
  void ReadValueInApostropheChar(char16_t ACh);

  TdxChunkedStringBuilder FRawText;
  TdxString FAttrText;
  TdxString FCommentText;
  TdxParserState FParserState;
  TdxReference<TdxContent> FContent;
  TdxReference<TdxHtmlElement> FElement;
  TdxReference<TdxTag> FParserTag;
  TdxString FParserTagName;
  std::array<char, EncodingDetectionBufferSize> FEncodingDetectionBuffer{};
  int32_t FEncodingDetectionBufferIndex = 0;
};
