#pragma once

// The handlers of the tags that frame a document rather than format its text: the
// root with its namespaces and root font size, the head and what is never shown, linked
// style sheets, the charset, the body's colours and margins, the base address and anchors.

#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"

#include <memory>
#include <vector>

class TdxHtmlImporter;

// The Office namespace's paragraph element ("o:p" once the prefix is declared); part of
// the HTML format's start-up.
void RegisterOfficeNamespaceTags();

// The reader a handler belongs to; handlers run only inside the reader.
TdxHtmlImporter& HtmlImporterOf(const TdxTagBase& ATag);

// A value of an attribute table: a member of the handler of class T that takes the value.
template <class T, void (T::*AMember)(const TdxString&)>
void MemberAttributeKeyword(TdxCustomHtmlImporter&, const TdxString& AValue, TdxTagBase& ATag) {
  (static_cast<T&>(ATag).*AMember)(AValue);
}

// An attribute that is known and changes nothing.
void IgnoredAttributeKeyword(TdxCustomHtmlImporter&, const TdxString&, TdxTagBase&);

// The base table of every handler and the handler's own entries.
TdxAttributeKeywordTranslatorTable ExtendAttributeTable(
    std::initializer_list<TdxAttributeKeywordTranslatorTable::value_type> AEntries);

class TdxHtmlTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  // Every "xmlns:prefix" attribute declares a namespace.
  void FindKeywordInAttributeTable() override;
  // "rem" lengths refer to the size the root element ends up with.
  void ApplyProperties() override;
};

class TdxHeadTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

// Nothing inside reaches the document, and an empty one never stays open.
class TdxIgnoredTag : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
  bool GetShouldBeIgnored() const override { return true; }
  void EmptyTagProcess() override;
};

class TdxTitleTag final : public TdxIgnoredTag {
public:
  using TdxIgnoredTag::TdxIgnoredTag;
};

class TdxScriptTag final : public TdxIgnoredTag {
public:
  using TdxIgnoredTag::TdxIgnoredTag;
};

// A linked style sheet, read only through the document's address service, which
// decides what may be read and how much.
class TdxLinkTag final : public TdxTagBase {
public:
  // Milliseconds one sheet may take to arrive.
  static constexpr uint32_t StyleSheetTimeout = 5000;

  using TdxTagBase::TdxTagBase;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override {}
  void OpenTagProcessCore() override;

  void SetHref(const TdxString& AValue) { FHref = AValue; }
  void SetType(const TdxString& AValue) { FType = AValue; }
  void SetMedia(const TdxString& AValue);

private:
  bool IsScreenStyleSheet() const;

  TdxString FType;
  TdxString FHref;
  std::vector<TdxString> FMediaDescriptors;
};

class TdxMetaTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override {}
  void OpenTagProcessCore() override;

  void SetCharset(const TdxString& AValue) { FCharset = AValue; }
  // "text/html; charset=name" names the charset in one of its parts.
  void SetContent(const TdxString& AValue);
  const TdxString& Charset() const { return FCharset; }

private:
  TdxString FCharset;
};

class TdxBodyTag final : public TdxTagBase {
public:
  explicit TdxBodyTag(TdxCustomHtmlImporter* AImporter);
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override;
  // Body margins become the page's web margins instead of indenting the text.
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void OpenTagProcessCore() override { ApplyPageBackColorProperties(); }
  virtual void ApplyPageBackColorProperties();

  void SetBgColor(const TdxString& AValue);
  void SetTextColor(const TdxString& AValue);

private:
  TdxAlphaColor FBgColor = 0;
  TdxAlphaColor FTextColor = 0;
  bool FUseTextColor = false;
  bool FUseBgColor = false;
};

class TdxBaseTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override {}
  void OpenTagProcessCore() override;

  void SetBaseUri(const TdxString& AValue) { FBaseUri = AValue; }

private:
  TdxString FBaseUri;
};

class TdxHyperlinkInfo;

// A hyperlink ("href") and a bookmark ("name", else the id) around the content.
class TdxAnchorTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  ~TdxAnchorTag() override;
  const TdxAttributeKeywordTranslatorTable& GetAttributeTable() const override;
  void ApplyTagProperties() override {}
  TdxParagraphFormattingOptions ApplyCssProperties() override;
  void OpenTagProcessCore() override;
  void FunctionalTagProcess() override;
  // A hyperlink that came out empty is removed again, with the formatting from before it.
  void BeforeDeleteTagFromStack(int32_t AIndex) override;
  // An empty anchor is a bookmark of its id at the end of the text.
  void EmptyTagProcess() override;

  void SetHref(const TdxString& AValue);
  void SetTooltip(const TdxString& AValue) { FTooltip = AValue; }
  void SetTarget(const TdxString& AValue) { FTarget = AValue; }
  void SetAnchorName(const TdxString& AValue) { FAnchorName = AValue; }
  const TdxString& NavigateUri() const { return FNavigateUri; }
  const TdxString& Bookmark() const { return FBookmark; }

private:
  std::unique_ptr<TdxHyperlinkInfo> CreateHyperlinkInfo() const;
  void RemoveEmptyHyperlink(int32_t AIndex);

  TdxString FAnchorName;
  TdxString FTooltip;
  TdxString FTarget;
  TdxString FBookmark;
  TdxString FNavigateUri;
  bool FHasHrefKeyword = false;
  std::unique_ptr<TdxHtmlInputPosition> FOldPosition;
};

class TdxBgsoundTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};

class TdxNoScriptTag final : public TdxTagBase {
public:
  using TdxTagBase::TdxTagBase;
  void ApplyTagProperties() override {}
};
