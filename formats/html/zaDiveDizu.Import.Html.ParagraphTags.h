#pragma once

// The handlers of block tags that make or shape paragraphs: p, div, h1 to h6, the
// Office paragraph, pre, center and blockquote.

#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"

// A paragraph with an optional "align"; ends the current paragraph on open and close.
class TdxParagraphTagBase : public TdxTagBase {
public:
  static constexpr int32_t DefaultSpacingInPoints = 12;

  explicit TdxParagraphTagBase(TdxCustomHtmlImporter* AImporter);
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  // Inside a list item a CSS left margin adds to the list's indent.
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void FunctionalTagProcess() override;
  virtual TzaDiveDizuParagraphAlignment GetActualAlignmentValue() const { return FAlignment.AlignmentValue(); }

  void SetAlign(const TdxString& AValue);

protected:
  int32_t DefaultSpacing() const { return FDefaultSpacing; }
  const TdxHtmlParagraphAlignment& Alignment() const { return FAlignment; }

private:
  int32_t FDefaultSpacing;
  TdxHtmlParagraphAlignment FAlignment;
};

class TdxDivisionTag final : public TdxParagraphTagBase {
public:
  using TdxParagraphTagBase::TdxParagraphTagBase;
  // Justify gives way to the alignment around the division.
  TzaDiveDizuParagraphAlignment GetActualAlignmentValue() const override;
};

class TdxHeadingTag final : public TdxParagraphTagBase {
public:
  TdxHeadingTag(TdxCustomHtmlImporter* AImporter, int32_t AHtmlFontSize, int32_t AOutlineLevel);
  void ApplyTagProperties() override;

  // h1 to h6: HTML sizes 6 down to 1, outline levels 1 to 6.
  template <int32_t ALevel>
  static std::unique_ptr<TdxTagBase> Create(TdxCustomHtmlImporter* AImporter) {
    return std::make_unique<TdxHeadingTag>(AImporter, 7 - ALevel, ALevel);
  }

private:
  int32_t FFontSize;
  int32_t FOutlineLevel;
};

class TdxParagraphTag final : public TdxParagraphTagBase {
public:
  using TdxParagraphTagBase::TdxParagraphTagBase;
  void ApplyTagProperties() override;
  // Text standing before the paragraph gets its spacing too.
  void FunctionalTagProcess() override;
  virtual void ApplyAutoSpacing(int32_t AParagraphIndex);
};

// "o:p": "&nbsp;" alone inside it is an empty paragraph.
class TdxOfficeParagraphTag final : public TdxParagraphTagBase {
public:
  using TdxParagraphTagBase::TdxParagraphTagBase;
  void ApplyTagProperties() override {}
  bool DecodeStringContent(const TdxString& AText, TdxString& ADecoded) override;
  void AppendContent(const TdxString& AText, bool AVerbatim) override;
};

// Monospace text on a grid of tab stops, blanks and line ends kept.
class TdxPreformattedTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
  void BeforeDeleteTagFromStack(int32_t AIndex) override;
};

class TdxCenterTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }
};

// Indents both sides; nested quotes add up.
class TdxBlockquoteTag final : public TdxTagBase {
public:
  explicit TdxBlockquoteTag(TdxCustomHtmlImporter* AImporter);
  void ApplyTagProperties() override;
  void FunctionalTagProcess() override { ParagraphFunctionalProcess(); }

private:
  int32_t FIndent;
};
