#pragma once

// The HTML writer layer: encoding utilities, the HTML and CSS text writers and the
// web control tree that the exporter builds and renders once.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "platform/Platform.Encoding.h"
#include "formats/core/zaDiveDizu.DocumentFormats.Exceptions.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.GraphicUnit.h"
#include "platform/Platform.Stream.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// A text that may be absent, as distinct from empty.
using TdxNullableString = std::optional<std::u16string>;

// A text that cannot be read as the value asked for.
class EParserError : public EPlatformConversion {
public:
  using EPlatformConversion::EPlatformConversion;
};

// ---------------------------------------------------------------------------
// Inner text writers

// The text sink of the writers: characters and lines ended by CR LF.
class TdxTextWriter {
public:
  virtual ~TdxTextWriter() = default;
  virtual void Write(std::u16string_view AText) = 0;
  virtual void Write(char16_t ACharacter) { Write(std::u16string_view(&ACharacter, 1)); }
  virtual void WriteLine() { Write(NewLine); }
  virtual void WriteLine(std::u16string_view AText) {
    Write(AText);
    WriteLine();
  }
  virtual void Flush() {}
  virtual void Close() { Flush(); }

  static constexpr std::u16string_view NewLine = u"\r\n";
};

// Text collected in memory.
class TdxStringTextWriter : public TdxTextWriter {
public:
  using TdxTextWriter::Write;
  void Write(std::u16string_view AText) override { FText += AText; }
  const std::u16string& Text() const { return FText; }

private:
  std::u16string FText;
};

// Text encoded into a stream through a buffer. The owner calls Flush (or Close)
// when done: the last characters stay in the buffer until then.
class TdxStreamTextWriter : public TdxTextWriter {
public:
  explicit TdxStreamTextWriter(TdxStream& AStream, const TdxEncoding& AEncoding = TdxEncoding::UTF8(),
                               size_t ABufferSize = 8192);
  using TdxTextWriter::Write;
  void Write(std::u16string_view AText) override;
  void Flush() override;

private:
  // Encodes the buffer, keeping a trailing high surrogate for its partner.
  void FlushBuffer(bool AKeepHighSurrogate);

  TdxStream& FStream;
  const TdxEncoding& FEncoding;
  size_t FBufferSize;
  std::u16string FBuffer;
};

// ---------------------------------------------------------------------------
// Utilities

// Named character references.
class TdxHtmlEntities {
public:
  struct TEntity {
    char16_t Character;
    std::u16string_view Name;
  };
  static constexpr size_t Count = 240;
  static const TEntity* Table();
  // The character of an exact name; 0 when unknown. The index is built on first use.
  static char16_t Lookup(std::u16string_view AName);
};

// Encoding of text, attribute values and addresses; decoding of references.
class TdxHttpUtility {
public:
  static std::u16string HtmlAttributeEncode(std::u16string_view AValue);
  static void HtmlAttributeEncode(std::u16string_view AValue, TdxTextWriter& AWriter);
  static std::u16string HtmlEncode(std::u16string_view AText);
  static void HtmlEncode(std::u16string_view AText, TdxTextWriter& AWriter);
  // References to any Unicode scalar value are decoded; unreadable ones stay.
  static std::u16string HtmlDecode(std::u16string_view AText);
  static void HtmlDecode(std::u16string_view AText, TdxTextWriter& AWriter);

  static std::u16string UrlPathEncode(std::u16string_view AUrl);
  static std::u16string UrlEncodeNonAscii(std::u16string_view AText, const TdxEncoding& AEncoding = TdxEncoding::UTF8());
  static std::u16string UrlEncodeSpaces(std::u16string_view AText);
  // Percent-encodes a text per character; an argument also encodes "#,/:" and
  // writes a blank as "+".
  static void WriteUrlEncodedString(std::u16string_view AText, bool AArgument, TdxTextWriter& AWriter);

  static constexpr bool IsNonAsciiByte(uint8_t AByte) { return AByte < 32 || AByte > 126; }
  static constexpr char16_t IntToHex(int AValue) { return static_cast<char16_t>(AValue < 10 ? u'0' + AValue : u'a' + AValue - 10); }
  static bool IsSafe(char16_t ACharacter);
  static constexpr bool IsDirectorySeparatorChar(char16_t ACharacter) { return ACharacter == u'\\' || ACharacter == u'/'; }
  static bool IsUncSharePath(std::u16string_view APath);
  static int32_t IndexOfHtmlAttributeEncodingChars(std::u16string_view AText, int32_t AStart);
  static int32_t IndexOfHtmlEncodingChars(std::u16string_view AText, int32_t AStart);
};

// Colours and font sizes as CSS text.
class TdxHtmlConvert {
public:
  // "transparent" for the transparent colour, else the colour over white as "#RRGGBB".
  static std::u16string ToHtml(TdxAlphaColor AColor);
  // Pixels rounded to an integer, other units to one decimal; "pt" for units
  // without a CSS text.
  static std::u16string FontSizeToString(double ASize, TdxGraphicUnit AUnit);
  // A size in points as whole pixels at 96 pixels an inch.
  static std::u16string FontSizeToStringInPixels(double ASize);
  static std::u16string_view UnitText(TdxGraphicUnit AUnit);
};

// ---------------------------------------------------------------------------
// Writer keys and the HTML and CSS text writers

enum class TdxHtmlTextWriterTag : uint8_t {
  Unknown, A, Acronym, Address, Area, B, Base, Basefont, Bdo, Bgsound, Big, Blockquote, Body, Br, Button, Caption,
  Center, Cite, Code, Col, Colgroup, Dd, Del, Dfn, Dir, Div, Dl, Dt, Em, Embed, EmptyP, Fieldset, Font, Form, Frame,
  Frameset, H1, H2, H3, H4, H5, H6, Head, Hr, Html, I, Iframe, Img, Input, Ins, Isindex, Kbd, Label, Legend, Li, Link,
  Map, Marquee, Menu, Meta, Nobr, Noframes, Noscript, Object, Ol, Option, P, Param, Pre, Q, Rt, Ruby, S, Samp, Script,
  Select, Small, Span, Strike, Strong, Style, Sub, Sup, Table, Tbody, Td, Textarea, Tfoot, Th, Thead, Title, Tr, Tt,
  U, Ul, Var, Wbr, Xml
};

enum class TdxHtmlTextWriterAttribute : uint8_t {
  Invalid, Accesskey, Align, Alt, Background, Bgcolor, Border, Bordercolor, Cellpadding, Cellspacing, Checked, Class,
  Cols, Colspan, Disabled, For, Height, Href, Id, Maxlength, Multiple, Name, Nowrap, Onchange, Onclick, ReadOnly,
  Rows, Rowspan, Rules, Selected, Size, Src, Style, Tabindex, Target, Title, Type, Valign, Value, Width, Wrap, Abbr,
  AutoComplete, Axis, Content, Coords, DesignerRegion, Dir, Headers, Longdesc, Rel, Scope, Shape, Line, Usemap,
  VCardName
};

enum class TdxHtmlTextWriterStyle : uint8_t {
  Invalid, BackgroundColor, BackgroundImage, BorderCollapse, BorderColor, BorderStyle, BorderWidth, Color,
  FontFamily, FontSize, FontStyle, FontWeight, Height, TextDecoration, Width, ListStyleImage, ListStyleType, Cursor,
  Direction, Display, Filter, FontVariant, Left, Margin, MarginBottom, MarginLeft, MarginRight, MarginTop, Overflow,
  OverflowX, OverflowY, Padding, PaddingBottom, PaddingLeft, PaddingRight, PaddingTop, Position, TextAlign,
  VerticalAlign, TextOverflow, Top, Visibility, WhiteSpace, ZIndex
};

// A pending style declaration.
struct TdxWebRenderStyle {
  std::u16string Name;
  std::u16string Value;
  TdxHtmlTextWriterStyle Key = TdxHtmlTextWriterStyle::Invalid;
};

class TdxWebStyle;

// Writes tags with their pending attributes and declarations, the indentation
// of blocks and the encodings of text and addresses. Everything goes straight to
// the inner writer, which buffers.
class TdxHtmlTextWriter : public TdxTextWriter {
public:
  enum class TTagType : uint8_t { Inline = 0, NonClosing = 1, Other = 2 };
  struct TTagInfo {
    std::u16string_view Name;
    TTagType Type;
  };
  struct TKeyInfo {
    std::u16string_view Name;
    bool Encode;
    bool IsUrl;
  };
  struct TRenderAttribute {
    std::u16string Name;
    TdxNullableString Value;
    TdxHtmlTextWriterAttribute Key;
    bool Encode;
    bool IsUrl;
  };

  explicit TdxHtmlTextWriter(TdxTextWriter& AWriter, std::u16string ATabString = u"\t");

  using TdxTextWriter::Write;
  using TdxTextWriter::WriteLine;
  void Write(std::u16string_view AText) override;
  void Write(char16_t ACharacter) override;
  void WriteLine() override;
  void WriteLine(std::u16string_view AText) override;
  void WriteLineNoTabs(std::u16string_view AText);
  void Flush() override { FWriter.Flush(); }
  void Close() override { FWriter.Close(); }

  int32_t Indent() const { return FIndentLevel; }
  void SetIndent(int32_t AValue) { FIndentLevel = AValue < 0 ? 0 : AValue; }

  // By name: unknown names are kept; the value is encoded now when the name's
  // table entry (or an unknown name) asks for it.
  void AddAttribute(std::u16string_view AName, TdxNullableString AValue);
  // By name, known names only; encoded now when asked.
  void AddAttribute(std::u16string_view AName, TdxNullableString AValue, bool AEncode);
  // By key, known keys only: encoding and address rules of the table apply when rendered.
  void AddAttribute(TdxHtmlTextWriterAttribute AKey, TdxNullableString AValue);
  void AddAttribute(TdxHtmlTextWriterAttribute AKey, TdxNullableString AValue, bool AEncode);
  void AddStyleAttribute(std::u16string_view AName, TdxNullableString AValue);
  void AddStyleAttribute(TdxHtmlTextWriterStyle AKey, TdxNullableString AValue);

  void RenderBeginTag(std::u16string_view ATagName);
  void RenderBeginTag(TdxHtmlTextWriterTag ATagKey);
  // Raises EPlatformInvalidOperation "HTMLTextWriterUnbalancedPop" with no open tag.
  void RenderEndTag();
  void EnterStyle(TdxWebStyle& AStyle, TdxHtmlTextWriterTag ATag = TdxHtmlTextWriterTag::Span);
  void ExitStyle(TdxWebStyle& AStyle, TdxHtmlTextWriterTag ATag = TdxHtmlTextWriterTag::Span);

  void WriteBeginTag(std::u16string_view ATagName);
  void WriteFullBeginTag(std::u16string_view ATagName);
  void WriteEndTag(std::u16string_view ATagName);
  void WriteAttribute(std::u16string_view AName, const TdxNullableString& AValue, bool AEncode = false);
  void WriteStyleAttribute(std::u16string_view AName, std::u16string_view AValue, bool AEncode = false);
  void WriteBreak() { Write(u"<br />"); }
  void WriteObsoleteBreak() { Write(u"<br>"); }
  // Raises EArgumentNilException "text" for an absent text.
  void WriteEncodedText(std::optional<std::u16string_view> AText);
  void WriteEncodedUrl(std::u16string_view AUrl);
  void WriteEncodedUrlParameter(std::u16string_view AText);
  void WriteHtmlAttributeEncode(std::u16string_view AValue);
  static std::u16string EncodeUrl(std::u16string_view AUrl);
  static TdxNullableString EncodeAttributeValue(TdxHtmlTextWriterAttribute AKey, const TdxNullableString& AValue);

  static TdxHtmlTextWriterTag GetTagKey(std::u16string_view AName);
  static std::u16string_view GetTagName(TdxHtmlTextWriterTag AKey);
  static const TTagInfo& TagInfo(TdxHtmlTextWriterTag AKey);
  static TdxHtmlTextWriterAttribute GetAttributeKey(std::u16string_view AName);
  static const TKeyInfo& AttributeInfo(TdxHtmlTextWriterAttribute AKey);

protected:
  // Replaces a pending attribute of exactly the same name in place, else appends.
  virtual void AddAttribute(std::u16string AName, TdxNullableString AValue, TdxHtmlTextWriterAttribute AKey,
                            bool AEncode, bool AIsUrl);
  virtual void AddStyleAttribute(std::u16string AName, TdxNullableString AValue, TdxHtmlTextWriterStyle AKey);

private:
  struct TTagStackEntry {
    TdxHtmlTextWriterTag Key;
    std::optional<std::u16string> EndTag;
  };
  void OutputTabs();
  void RenderBeginTag();
  void WriteRenderAttribute(const TRenderAttribute& AAttribute);

  std::vector<TRenderAttribute> FAttributesList;
  std::vector<TTagStackEntry> FEndTags;
  int32_t FInlineCount = 0;
  std::vector<TdxWebRenderStyle> FStyleList;
  TdxHtmlTextWriterTag FTagKey = TdxHtmlTextWriterTag::Unknown;
  std::u16string FTagName;
  int32_t FIndentLevel = 0;
  bool FTabsPending = false;
  std::u16string FTabString;
  TdxTextWriter& FWriter;
};

// Writes CSS declarations and rules.
class TdxCssTextWriter : public TdxTextWriter {
public:
  explicit TdxCssTextWriter(TdxTextWriter& AWriter) : FWriter(AWriter) {}
  using TdxTextWriter::Write;
  using TdxTextWriter::WriteLine;
  void Write(std::u16string_view AText) override { FWriter.Write(AText); }
  void WriteLine() override { FWriter.WriteLine(); }
  void Flush() override { FWriter.Flush(); }
  void Close() override { FWriter.Close(); }

  static TdxHtmlTextWriterStyle GetStyleKey(std::u16string_view AName);
  static std::u16string_view GetStyleName(TdxHtmlTextWriterStyle AKey);
  static bool IsStyleEncoded(TdxHtmlTextWriterStyle AKey);
  static const TdxHtmlTextWriter::TKeyInfo& StyleInfo(TdxHtmlTextWriterStyle AKey);

  // "name:value;"; an address property's value as "url(" + the encoded address + ")".
  void WriteAttribute(std::u16string_view AName, std::u16string_view AValue);
  void WriteAttribute(TdxHtmlTextWriterStyle AKey, std::u16string_view AValue);
  void WriteAttributes(const std::vector<TdxWebRenderStyle>& AStyles);
  void WriteBeginCssRule(std::u16string_view ASelector);
  void WriteEndCssRule();

private:
  void WriteAttribute(std::u16string_view AName, std::u16string_view AValue, TdxHtmlTextWriterStyle AKey);
  TdxTextWriter& FWriter;
};

// ---------------------------------------------------------------------------
// Typed style values

enum class TdxWebUnitType : uint8_t { Empty = 0, Pixel, Point, Pica, Inch, Mm, Cm, Percentage, Em, Ex };

// A CSS length. Values lie in -32768..32767 (else EArgumentOutOfRangeException "value").
struct TdxWebUnit {
  TdxWebUnitType FType = TdxWebUnitType::Empty;
  double FValue = 0;

  TdxWebUnit() = default;
  explicit TdxWebUnit(int32_t APixels);
  TdxWebUnit(double AValue, TdxWebUnitType AType);
  // Raises EParserError "UnitParseNoDigits" / "UnitParseNumericPart", or
  // EArgumentOutOfRangeException "value" for an unknown unit or a value out of range.
  static TdxWebUnit Parse(std::u16string_view AText, TdxWebUnitType ADefaultType = TdxWebUnitType::Pixel);
  static TdxWebUnit Pixel(int32_t AValue) { return TdxWebUnit(AValue); }
  static TdxWebUnit Point(int32_t AValue) { return TdxWebUnit(AValue, TdxWebUnitType::Point); }
  static TdxWebUnit Percentage(double AValue) { return TdxWebUnit(AValue, TdxWebUnitType::Percentage); }

  bool IsEmpty() const { return FType == TdxWebUnitType::Empty; }
  TdxWebUnitType Type() const { return IsEmpty() ? TdxWebUnitType::Pixel : FType; }
  double Value() const { return FValue; }
  std::u16string ToString() const;
  static std::u16string_view GetStringFromType(TdxWebUnitType AType);
  static std::optional<TdxWebUnitType> GetTypeFromString(std::u16string_view AText);
  friend bool operator==(const TdxWebUnit& A, const TdxWebUnit& B) { return A.FType == B.FType && A.FValue == B.FValue; }
};

enum class TdxWebFontSize : uint8_t {
  NotSet = 0, AsUnit, Smaller, Larger, XXSmall, XSmall, Small, Medium, Large, XLarge, XXLarge
};

// A CSS font size: a named size or a length.
struct TdxWebFontUnit {
  TdxWebFontSize FType = TdxWebFontSize::NotSet;
  TdxWebUnit FUnit;

  TdxWebFontUnit() = default;
  explicit TdxWebFontUnit(TdxWebFontSize ASize) : FType(ASize) {}
  explicit TdxWebFontUnit(const TdxWebUnit& AUnit);
  explicit TdxWebFontUnit(double APoints) : TdxWebFontUnit(TdxWebUnit(APoints, TdxWebUnitType::Point)) {}
  static TdxWebFontUnit Parse(std::u16string_view AText);
  static TdxWebFontUnit Point(int32_t AValue) { return TdxWebFontUnit(TdxWebUnit::Point(AValue)); }

  bool IsEmpty() const { return FType == TdxWebFontSize::NotSet; }
  std::u16string ToString() const;
  friend bool operator==(const TdxWebFontUnit& A, const TdxWebFontUnit& B) = default;
};

enum class TdxWebBorderStyle : uint8_t { NotSet, None, Dotted, Dashed, Solid, Double, Groove, Ridge, Inset, Outset };
std::u16string_view BorderStyleName(TdxWebBorderStyle AStyle);

// ---------------------------------------------------------------------------
// The property bag

// Keys compare without regard to ASCII case; keys enumerate in the order they
// were last written. A bag holds a handful of keys, so it is a plain list.
class TdxStateBag {
public:
  using TValue = std::variant<std::monostate, std::u16string, bool, TdxAlphaColor, TdxWebBorderStyle, TdxWebUnit,
                              TdxWebFontUnit, std::vector<std::u16string>>;

  // The empty value for a missing key.
  const TValue& GetItem(std::u16string_view AKey) const;
  // Replaces the key; an empty value removes it.
  void SetItem(std::u16string_view AKey, TValue AValue);
  // Replaces the key and keeps it even with the empty value.
  void Store(std::u16string_view AKey, TValue AValue);
  void Remove(std::u16string_view AKey);
  void Clear() { FItems.clear(); }
  size_t Count() const { return FItems.size(); }
  const std::vector<std::pair<std::u16string, TValue>>& Items() const { return FItems; }

private:
  std::vector<std::pair<std::u16string, TValue>> FItems;
};

// ---------------------------------------------------------------------------
// Style declarations

// The declarations of one style attribute or rule: by property name (exact case)
// and by known key. With a bag the style text lives there under "style".
class TdxCssStyleCollection {
public:
  explicit TdxCssStyleCollection(TdxStateBag* ABag = nullptr) : FState(ABag) {}

  // Raises EArgumentNilException "key" for an empty name.
  void Add(std::u16string_view AName, std::u16string_view AValue);
  void Add(TdxHtmlTextWriterStyle AKey, std::u16string_view AValue);
  void Remove(std::u16string_view AName);
  void Remove(TdxHtmlTextWriterStyle AKey);
  std::u16string GetItem(std::u16string_view AName);
  std::u16string GetItem(TdxHtmlTextWriterStyle AKey);
  std::vector<std::u16string> GetKeys();
  size_t GetCount();
  std::u16string GetValue();
  // Replaces every declaration by those of the text.
  void SetValue(std::u16string_view AText);
  void Clear();
  void Render(TdxCssTextWriter& AWriter);
  void Render(TdxHtmlTextWriter& AWriter);
  std::u16string BuildString();

  // Declarations of a style text in order; a text that is not a style text gives none.
  static std::vector<std::pair<std::u16string, std::u16string>> ParseStyleText(std::u16string_view AText);

private:
  void EnsureParsed();
  void Changed();
  std::u16string StoredText() const;

  std::vector<std::pair<TdxHtmlTextWriterStyle, std::u16string>> FHtmlStyleTable;
  std::vector<std::pair<std::u16string, std::u16string>> FStyleTable;
  bool FParsed = false;
  TdxStateBag* FState;
  std::u16string FStyle;
};

// ---------------------------------------------------------------------------
// Typed style

// The font values of a typed style, kept in its owner's bag.
class TdxWebFontInfo {
public:
  explicit TdxWebFontInfo(TdxWebStyle& AOwner) : FOwner(AOwner) {}
  bool Bold() const;
  void SetBold(bool AValue);
  bool Italic() const;
  void SetItalic(bool AValue);
  bool Overline() const;
  void SetOverline(bool AValue);
  bool Strikeout() const;
  void SetStrikeout(bool AValue);
  bool Underline() const;
  void SetUnderline(bool AValue);
  std::vector<std::u16string> Names() const;
  void SetNames(std::vector<std::u16string> AValue);
  std::u16string Name() const;
  void SetName(std::u16string_view AValue);
  TdxWebFontUnit Size() const;
  // Raises EArgumentOutOfRangeException "value" for a negative unit size.
  void SetSize(const TdxWebFontUnit& AValue);
  std::u16string ToString() const;

private:
  TdxWebStyle& FOwner;
};

class TdxWebStyle {
public:
  enum class TAssignedValue : uint8_t {
    BackColor, BorderColor, BorderStyle, BorderWidth, CssClass, ForeColor, Height, Width, FontBold, FontItalic,
    FontNames, FontOverline, FontSize, FontStrikeout, FontUnderline
  };

  // On the owner's bag, or on a bag of its own.
  explicit TdxWebStyle(TdxStateBag* ABag = nullptr);
  virtual ~TdxWebStyle() = default;

  TdxAlphaColor BackColor() const;
  void SetBackColor(TdxAlphaColor AValue);
  TdxAlphaColor BorderColor() const;
  void SetBorderColor(TdxAlphaColor AValue);
  TdxAlphaColor ForeColor() const;
  void SetForeColor(TdxAlphaColor AValue);
  TdxWebBorderStyle BorderStyle() const;
  void SetBorderStyle(TdxWebBorderStyle AValue);
  TdxWebUnit BorderWidth() const;
  // Raises EArgumentOutOfRangeException "value" for a negative or percentage width.
  void SetBorderWidth(const TdxWebUnit& AValue);
  TdxWebUnit Height() const;
  // Raises EArgumentOutOfRangeException "AValue" for a negative value.
  void SetHeight(const TdxWebUnit& AValue);
  TdxWebUnit Width() const;
  void SetWidth(const TdxWebUnit& AValue);
  std::u16string CssClass() const;
  void SetCssClass(std::u16string_view AValue);
  const std::u16string& RegisteredCssClass() const { return FRegisteredCssClass; }
  void SetRegisteredCssClass(std::u16string AValue) { FRegisteredCssClass = std::move(AValue); }
  TdxWebFontInfo& Font() { return FFontInfo; }

  virtual bool GetIsEmpty() const { return FAssignedValues == 0 && FRegisteredCssClass.empty(); }
  bool IsSet(TAssignedValue AValue) const { return FAssignedValues & Bit(AValue); }
  void SetBit(TAssignedValue AValue) { FAssignedValues |= Bit(AValue); }
  void ClearBit(TAssignedValue AValue) { FAssignedValues &= ~Bit(AValue); }

  // The declarations of the set values, in a fixed order.
  virtual void FillStyleAttributes(TdxCssStyleCollection& AAttributes) const;
  std::unique_ptr<TdxCssStyleCollection> GetStyleAttributes() const;
  // The class attribute, and the declarations when no class is registered.
  virtual void AddAttributesToRender(TdxHtmlTextWriter& AWriter) const;

private:
  friend class TdxWebFontInfo;
  static constexpr uint16_t Bit(TAssignedValue AValue) { return static_cast<uint16_t>(1u << static_cast<int>(AValue)); }
  static std::u16string_view KeyOf(TAssignedValue AValue);
  template <class T>
  T Get(TAssignedValue AValue, T ADefault) const;
  void Set(TAssignedValue AValue, TdxStateBag::TValue AItem);

  uint16_t FAssignedValues = 0;
  TdxWebFontInfo FFontInfo{*this};
  std::u16string FRegisteredCssClass;
  std::unique_ptr<TdxStateBag> FOwnStateBag;
  TdxStateBag* FStateBag;
};

// Character formatting as CSS declarations.
class TdxHtmlStyleRender {
public:
  // Adds color, background-color, font-family, font-size, font-weight, font-style
  // and, when there is one, text-decoration. With ASizeInPixels the size (points)
  // is written in whole pixels.
  static void GetHtmlStyle(std::u16string_view AFontName, TdxGraphicUnit AUnit, bool ABold,
                           TdxCssStyleCollection& AStyle, TdxAlphaColor ABackColor, TdxAlphaColor AForeColor,
                           bool AUnderline, bool AStrikeout, bool AItalic, double ASize, bool ASizeInPixels = false);
  static void GetFontHtml(std::u16string_view AFontName, TdxGraphicUnit AUnit, bool ABold, TdxCssStyleCollection& AStyle,
                          bool AUnderline, bool AStrikeout, bool AItalic, std::u16string_view ASizeText);
  // In single quotes when a blank is followed by a digit.
  static std::u16string GetCorrectedFamilyName(std::u16string_view AName);
  static std::u16string_view GetFontWeight(bool ABold) { return ABold ? u"bold" : u"normal"; }
  static std::u16string_view GetFontStyle(bool AItalic) { return AItalic ? u"italic" : u"normal"; }
  static std::u16string GetTextDecorationValue(bool AUnderline, bool AStrikeout);
};

// ---------------------------------------------------------------------------
// The control tree

class TdxWebControlBase;

// The children of a control, in order. The collection does not own them.
class TdxWebControlCollection {
public:
  explicit TdxWebControlCollection(TdxWebControlBase& AOwner) : FOwner(AOwner) {}
  virtual ~TdxWebControlCollection() = default;
  size_t GetCount() const { return FItems.size(); }
  virtual void Add(TdxWebControlBase& AChild);
  // -1 appends.
  virtual void AddAt(int32_t AIndex, TdxWebControlBase& AChild);
  virtual void Clear();
  bool Contains(const TdxWebControlBase& AChild) const { return IndexOf(AChild) >= 0; }
  int32_t IndexOf(const TdxWebControlBase& AChild) const;
  void Remove(TdxWebControlBase& AChild);
  void RemoveAt(int32_t AIndex);
  TdxWebControlBase& GetItem(size_t AIndex) const { return *FItems.at(AIndex); }

private:
  friend class TdxWebControlBase;
  TdxWebControlBase& FOwner;
  std::vector<TdxWebControlBase*> FItems;
};

// A collection that takes no children: ENotSupportedException "Add" / "AddAt".
class TdxWebEmptyControlCollection : public TdxWebControlCollection {
public:
  using TdxWebControlCollection::TdxWebControlCollection;
  void Add(TdxWebControlBase&) override;
  void AddAt(int32_t, TdxWebControlBase&) override;
};

// A node of the tree: children, identifiers within naming containers, visibility.
// Controls are owned by whoever created them; a control leaving the tree, or
// destroyed, detaches itself from its parent and its children.
class TdxWebControlBase {
public:
  TdxWebControlBase() = default;
  TdxWebControlBase(const TdxWebControlBase&) = delete;
  TdxWebControlBase& operator=(const TdxWebControlBase&) = delete;
  virtual ~TdxWebControlBase();

  TdxWebControlCollection& GetControls();
  bool HasControls() const { return FControls && FControls->GetCount() > 0; }
  TdxWebControlBase* GetParent() const { return FParent; }
  TdxStateBag& GetViewState() { return FViewState; }

  // Set explicitly (or to be rendered), else empty.
  std::u16string GetID() const;
  void SetID(std::u16string_view AValue);
  std::u16string GetUniqueID();
  std::u16string GetClientID();
  TdxWebControlBase* GetNamingContainer();
  bool IsNamingContainer() const { return FFlags & NamingContainerFlag; }
  void SetIsNamingContainer(bool AValue) { SetFlag(NamingContainerFlag, AValue); }
  // Raises EPlatformInvalidOperation "Duplicate id used" when two controls of one
  // naming container share an identifier.
  TdxWebControlBase* FindControl(std::u16string_view AId);

  bool GetVisible() const;
  void SetVisible(bool AValue) { SetFlag(InvisibleFlag, !AValue); }
  virtual bool IsLiteral() const { return false; }
  bool IsLiteralContent() const;
  bool IsDescendentOf(const TdxWebControlBase& AAncestor) const;

  // Nothing for an invisible control, children included.
  void RenderControl(TdxHtmlTextWriter& AWriter);

protected:
  static constexpr uint32_t IdSetFlag = 0x1, InvisibleFlag = 0x10, NoAutomaticIdFlag = 0x40,
                            NamingContainerFlag = 0x80, NotVisibleOnPageFlag = 0x200, GeneratedIdFlag = 0x200000;
  void SetFlag(uint32_t AMask, bool AValue) { FFlags = AValue ? FFlags | AMask : FFlags & ~AMask; }

  virtual std::unique_ptr<TdxWebControlCollection> CreateControlCollection();
  virtual void Render(TdxHtmlTextWriter& AWriter) { RenderChildren(AWriter); }
  void RenderChildren(TdxHtmlTextWriter& AWriter);

private:
  friend class TdxWebControlCollection;
  void AddedControl(TdxWebControlBase& AChild);
  void RemovedControl(TdxWebControlBase& AChild);
  void GenerateAutomaticID();
  void ClearCachedUniqueIDs();
  void DropNamedControls() { FNamedControls.reset(); }
  void FillNamedControls(TdxWebControlBase& AControl);
  std::u16string GetUniqueIDPrefix();
  TdxWebControlBase* FindInNamingContainer(std::u16string_view AId);

  std::optional<std::u16string> FCachedUniqueID;
  std::unique_ptr<TdxWebControlCollection> FControls;
  std::u16string FId;
  TdxWebControlBase* FNamingContainer = nullptr;
  std::unique_ptr<std::vector<std::pair<std::u16string, TdxWebControlBase*>>> FNamedControls;
  int32_t FNamedControlsID = 0;
  TdxWebControlBase* FParent = nullptr;
  TdxStateBag FViewState;
  std::optional<std::u16string> FUniqueIDPrefix;
  uint32_t FFlags = 0;
};

// The attributes of a control on its bag; "style" (any case) is the declarations.
class TdxWebAttributeCollection {
public:
  explicit TdxWebAttributeCollection(TdxStateBag& ABag) : FBag(ABag) {}
  size_t GetCount() const { return FBag.Count(); }
  std::vector<std::u16string> GetKeys() const;
  TdxNullableString GetItem(std::u16string_view AKey);
  void SetItem(std::u16string_view AKey, TdxNullableString AValue) { Add(AKey, std::move(AValue)); }
  // A present value (empty included) renders as name="value"; an absent one renders nothing.
  void Add(std::u16string_view AKey, TdxNullableString AValue);
  void Remove(std::u16string_view AKey);
  void Clear();
  TdxCssStyleCollection& GetCssStyle();
  bool Equals(TdxWebAttributeCollection& AOther);
  void Render(TdxHtmlTextWriter& AWriter);
  void AddAttributes(TdxHtmlTextWriter& AWriter);

private:
  TdxStateBag& FBag;
  std::unique_ptr<TdxCssStyleCollection> FStyle;
};

// An element with a tag; no children of its own.
class TdxHtmlControl : public TdxWebControlBase {
public:
  explicit TdxHtmlControl(TdxHtmlTextWriterTag ATagKey) : FTagKey(ATagKey) {}

  TdxWebAttributeCollection& GetAttributes();
  TdxCssStyleCollection& GetStyle() { return GetAttributes().GetCssStyle(); }
  TdxNullableString GetAttribute(std::u16string_view AName) { return GetAttributes().GetItem(AName); }
  void SetAttribute(std::u16string_view AName, TdxNullableString AValue) { GetAttributes().Add(AName, std::move(AValue)); }
  TdxWebStyle& GetControlStyle();
  bool GetControlStyleCreated() const { return FControlStyle != nullptr; }
  TdxHtmlTextWriterTag TagKey() const { return FTagKey; }
  std::u16string GetTagName() const;

  virtual void AddAttributesToRender(TdxHtmlTextWriter& AWriter);
  virtual void RenderBeginTag(TdxHtmlTextWriter& AWriter);

protected:
  std::unique_ptr<TdxWebControlCollection> CreateControlCollection() override;
  void Render(TdxHtmlTextWriter& AWriter) override { RenderBeginTag(AWriter); }

private:
  std::unique_ptr<TdxWebAttributeCollection> FAttributes;
  std::unique_ptr<TdxWebStyle> FControlStyle;
  TdxHtmlTextWriterTag FTagKey;
};

// A text rendered exactly as stored: it is HTML already.
class TdxHtmlLiteralControl : public TdxWebControlBase {
public:
  explicit TdxHtmlLiteralControl(std::u16string AText = {});
  const std::u16string& GetText() const { return FText; }
  void SetText(std::u16string AValue) { FText = std::move(AValue); }
  bool IsLiteral() const override { return true; }

protected:
  std::unique_ptr<TdxWebControlCollection> CreateControlCollection() override;
  void Render(TdxHtmlTextWriter& AWriter) override { AWriter.Write(FText); }

private:
  std::u16string FText;
};

// An element with children: begin tag, children, end tag.
class TdxHtmlContainerControl : public TdxHtmlControl {
public:
  using TdxHtmlControl::TdxHtmlControl;
  // Raises EPlatformInvalidOperation "Inner_Content_not_literal" when the children
  // are not one literal.
  std::u16string GetInnerHtml();
  void SetInnerHtml(std::u16string AHtml);
  std::u16string GetInnerText() { return TdxHttpUtility::HtmlDecode(GetInnerHtml()); }
  void SetInnerText(std::u16string_view AText) { SetInnerHtml(TdxHttpUtility::HtmlEncode(AText)); }
  virtual void RenderEndTag(TdxHtmlTextWriter& AWriter) { AWriter.RenderEndTag(); }

protected:
  std::unique_ptr<TdxWebControlCollection> CreateControlCollection() override;
  void Render(TdxHtmlTextWriter& AWriter) override;

private:
  std::unique_ptr<TdxHtmlLiteralControl> FLiteralControl;
};

// Every element the writer builds; owns the data control it is given.
class TdxHtmlGenericControl : public TdxHtmlContainerControl {
public:
  explicit TdxHtmlGenericControl(TdxHtmlTextWriterTag ATagKey, std::unique_ptr<TdxWebControlBase> ADataControl = nullptr)
      : TdxHtmlContainerControl(ATagKey), FDataControl(std::move(ADataControl)) {}
  TdxWebControlBase* DataControl() const { return FDataControl.get(); }

private:
  std::unique_ptr<TdxWebControlBase> FDataControl;
};

// Renders only its children.
class TdxEmptyWebControl : public TdxHtmlGenericControl {
public:
  TdxEmptyWebControl() : TdxHtmlGenericControl(TdxHtmlTextWriterTag::Unknown) {}
  void RenderBeginTag(TdxHtmlTextWriter&) override {}
  void RenderEndTag(TdxHtmlTextWriter&) override {}
};
