#pragma once

// The handlers of inline tags: one character property each (b, i, u, s, sub, sup),
// the HTML size steps (big, small, font), monospace code, quotations, space runs,
// line breaks, horizontal rules and the tags that only carry CSS.

#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"

// A tag whose whole meaning is one change to the character formatting.
template <void (*AApply)(TdxCharacterFormattingBase&)>
class TdxCharacterPropertyTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override { AApply(Importer().Position().CharacterFormatting()); }
};

namespace CharacterTagProperties {
inline void Bold(TdxCharacterFormattingBase& AFormatting) { AFormatting.SetFontBold(true); }
inline void Italic(TdxCharacterFormattingBase& AFormatting) { AFormatting.SetFontItalic(true); }
inline void Underline(TdxCharacterFormattingBase& AFormatting) {
  AFormatting.SetFontUnderlineType(TzaDiveDizuUnderlineType::Single);
}
inline void Strikeout(TdxCharacterFormattingBase& AFormatting) {
  AFormatting.SetFontStrikeoutType(TzaDiveDizuStrikeoutType::Single);
}
inline void Subscript(TdxCharacterFormattingBase& AFormatting) {
  AFormatting.SetScript(TdxCharacterFormattingScript::Subscript);
}
inline void Superscript(TdxCharacterFormattingBase& AFormatting) {
  AFormatting.SetScript(TdxCharacterFormattingScript::Superscript);
}
}  // namespace CharacterTagProperties

using TdxBoldTag = TdxCharacterPropertyTag<&CharacterTagProperties::Bold>;
using TdxStrongTag = TdxBoldTag;
using TdxItalicTag = TdxCharacterPropertyTag<&CharacterTagProperties::Italic>;
using TdxEmphasizedTag = TdxItalicTag;
using TdxUnderlineTag = TdxCharacterPropertyTag<&CharacterTagProperties::Underline>;
using TdxStrikeoutTag = TdxCharacterPropertyTag<&CharacterTagProperties::Strikeout>;
using TdxSubScriptTag = TdxCharacterPropertyTag<&CharacterTagProperties::Subscript>;
using TdxSuperScriptTag = TdxCharacterPropertyTag<&CharacterTagProperties::Superscript>;

// Tags that mean nothing of their own (del, ins, tt, kbd …): only CSS and the base
// attributes, so deleted and inserted text reads as plain text.
using TdxInlineCssTag = TdxPlainTag;

// One HTML size up or down; the document-wide size index is not restored on close.
class TdxBigTag final : public TdxHtmlTag {
public:
  using TdxHtmlTag::TdxHtmlTag;
  void ApplyTagProperties() override;
};

class TdxSmallTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override;
};

class TdxCodeTag final : public TdxHtmlTag {
public:
  using TdxHtmlTag::TdxHtmlTag;
  void ApplyTagProperties() override;
};

class TdxFontTag : public TdxTagBase {
public:
  explicit TdxFontTag(TdxCustomHtmlImporter* AImporter);
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;

  // "+n" and "-n" step the HTML size index n times (stopping at its ends), "n" is
  // the size n itself; anything else changes nothing.
  void SetSize(const TdxString& AValue);
  void SetColor(const TdxString& AValue);
  // The first name of a comma-separated list.
  void SetFace(const TdxString& AValue);

private:
  void SetDoubleFontSize(int32_t AValue);

  int32_t FDoubleFontSize = 0;
  bool FUseFontSize = false;
  TdxString FFontName;
  bool FUseFontName = false;
  TdxAlphaColor FFontColor = 0;
  bool FUseFontColor = false;
};

class TdxBaseFontTag final : public TdxFontTag {
public:
  using TdxFontTag::TdxFontTag;
};

// Quotation marks around the content.
class TdxQTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  void OpenTagProcessCore() override;
  void BeforeDeleteTagFromStack(int32_t AIndex) override;
};

// A style "mso-spacerun" keeps runs of blanks as they are written.
class TdxSpanTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  bool DecodeStringContent(const TdxString& AText, TdxString& ADecoded) override;
};

class TdxLineBreakTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  bool GetCanAppendToTagStack() const override { return false; }
  void ApplyTagProperties() override {}
  void FunctionalTagProcess() override;
  // Opened, closed or empty alike: one line break.
  void EmptyTagProcess() override { Importer().CloseProcess(*this); }
};

// A horizontal rule leaves nothing behind.
class TdxHrTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  bool GetCanAppendToTagStack() const override { return false; }
  bool GetApplyStylesToInnerHtml() const override { return false; }
  void ApplyTagProperties() override {}
  void ApplyProperties() override {}
};
