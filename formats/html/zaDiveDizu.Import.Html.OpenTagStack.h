#pragma once

// The HTML reader's tag side: the dispatch of tag elements to their handlers and the
// stack of open tags, whose saved input positions restore the formatting when a tag
// closes. The content services (text, paragraphs, decoding) are the reader's own.

#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"
#include "formats/html/zaDiveDizu.Import.Html.TagBase.h"
#include "model/zaDiveDizu.Import.Core.h"

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

class TdxDocumentModel;
class TdxPieceTable;

using TdxCreateTagHandler = std::unique_ptr<TdxTagBase> (*)(TdxCustomHtmlImporter* AImporter);

// A row of the dispatch table: the tag id, the handler class and its constructor
// (none until that handler exists: the tag is then skipped as a tag without a row).
struct TdxHtmlKeywordTranslatorRow {
  TdxHtmlTagNameID ID;
  std::u16string_view ClassName;
  TdxCreateTagHandler Create;
};

class TdxHtmlKeywordTranslatorTable {
public:
  TdxHtmlKeywordTranslatorTable() = delete;
  static std::span<const TdxHtmlKeywordTranslatorRow> Rows();
  // The row of the id, or null (Style, Col and ColGroup have none).
  static const TdxHtmlKeywordTranslatorRow* Find(TdxHtmlTagNameID AID);
};

template <class THandler>
std::unique_ptr<TdxTagBase> CreateTagHandler(TdxCustomHtmlImporter* AImporter) {
  return std::make_unique<THandler>(AImporter);
}

class TdxCustomHtmlImporter : public TdxDocumentModelImporter {
public:
  // Open and empty tags beyond this depth are skipped: each entry keeps a whole input position.
  static constexpr int32_t MaxTagsStackDepth = 1024;

  using TdxDocumentModelImporter::TdxDocumentModelImporter;
  ~TdxCustomHtmlImporter() override;

  TdxDocumentModel* GetDocumentModel() const;
  TdxPieceTable* GetPieceTable() const;

  // ---- content services of the reader ----
  // Code page, entities and soft hyphens.
  virtual TdxString DecodeStringContent(const TdxString& AText) = 0;
  virtual void AppendText(const TdxString& AText) = 0;
  virtual void AppendPlainText(const TdxString& AText) = 0;
  virtual void AppendParagraph() = 0;
  virtual void ProcessIsEmptyLine() = 0;
  // The style rules of every style sheet, in the order they apply.
  virtual const std::vector<std::unique_ptr<TdxCssElement>>& StyleTagCollection() const = 0;
  // The translator of style sheets and style attributes; none leaves CSS unread.
  virtual std::unique_ptr<TdxCustomCssParser> CreateCssParser() const { return nullptr; }
  // The rules of StyleTagCollection by what their selectors require, brought up to date.
  const TdxCssRuleIndex& CssRuleIndex();

  // ---- dispatch and the open-tag stack ----
  // The handler of the current element, created, kept and processed.
  virtual void FindKeywordInTagTable();
  virtual void ProcessTag(TdxTagBase& ATag);
  virtual void OpenProcess(TdxTagBase& ATag);
  virtual void CloseProcess(TdxTagBase& ATag);
  virtual void EmptyProcess(TdxTagBase& ATag);
  virtual void CloseUnClosedTag(TdxTagBase& ATag, int32_t AIndex);
  virtual void ApplyProperties(int32_t AIndex);
  bool OpenTagIsFoundAndRemoved(TdxTagBase& ATag);
  void DeleteOpenTagFromStack(int32_t AIndex);
  void RemoveTagFromStack(int32_t AIndex);
  bool GetIgnoredTagIsOpen() const;
  // The handler is kept until the import ends.
  TdxTagBase& AddTagHandler(std::unique_ptr<TdxTagBase> ATag);

  // The element being imported; tags read it through GetTag.
  TdxHtmlElement* Element() const { return FElement.Get(); }
  void SetElement(TdxHtmlElementReference AElement) { FElement = std::move(AElement); }
  TdxTagBase* Tag() const { return FTag; }
  TdxHtmlInputPosition& Position() const { return *FPosition; }
  void SetPosition(TdxHtmlInputPosition* APosition) { FPosition = APosition; }
  const std::vector<std::unique_ptr<TdxOpenHtmlTag>>& TagsStack() const { return FTagsStack; }
  void ClearTagsStack();
  TdxHtmlFontSize& HtmlFontSize() { return FHtmlFontSize; }
  // Namespace prefix (upper case) to namespace URI.
  std::map<TdxString, TdxString>& HtmlNamespaces() { return FHtmlNamespaces; }

  // The root element's size, which "rem" lengths refer to.
  int32_t RootDoubleFontSize() const { return FRootDoubleFontSize; }
  void SetRootDoubleFontSize(int32_t AValue) { FRootDoubleFontSize = AValue; }

  bool HasPreformattedTagInStack() const { return FHasPreformattedTagInStack; }
  bool UseRawContent() const { return FUseRawContent; }
  void SetUseRawContent(bool AValue) { FUseRawContent = AValue; }
  int32_t LastOpenParagraphTagIndex() const { return FLastOpenParagraphTagIndex; }
  void SetLastOpenParagraphTagIndex(int32_t AValue) { FLastOpenParagraphTagIndex = AValue; }
  int32_t LastOpenAnchorTagIndex() const { return FLastOpenAnchorTagIndex; }
  void SetLastOpenAnchorTagIndex(int32_t AValue) { FLastOpenAnchorTagIndex = AValue; }
  bool IsEmptyParagraph() const { return FIsEmptyParagraph; }
  // False also clears the empty list item.
  void SetIsEmptyParagraph(bool AValue);
  bool IsEmptyListItem() const { return FIsEmptyListItem; }
  void SetIsEmptyListItem(bool AValue) { FIsEmptyListItem = AValue; }
  // The numbering lists some imported paragraph already belongs to.
  void MarkNumberingListUsed(int32_t AIndex) { FUsedNumberingLists.insert(AIndex); }
  bool IsNumberingListUsed(int32_t AIndex) const { return FUsedNumberingLists.contains(AIndex); }

protected:
  // The constructor of the id's handler, none when the id has no row or no handler yet.
  virtual TdxCreateTagHandler GetTagHandlerConstructor(TdxHtmlTagNameID AID) const;

private:
  void AddTagToStack(std::unique_ptr<TdxOpenHtmlTag> AEntry);
  // Closes the open tag of the handler's kind with a temporary handler of that kind.
  void CloseOpenTagOfKind(TdxTagBase& ATag);
  void RecomputePreformattedState();

  std::vector<std::unique_ptr<TdxOpenHtmlTag>> FTagsStack;
  bool FHasPreformattedTagInStack = false;
  TdxHtmlInputPosition* FPosition = nullptr;
  TdxHtmlElementReference FElement;
  TdxTagBase* FTag = nullptr;
  TdxHtmlFontSize FHtmlFontSize;
  bool FIsEmptyParagraph = true;
  bool FIsEmptyListItem = false;
  std::set<int32_t> FUsedNumberingLists;
  bool FUseRawContent = false;
  int32_t FLastOpenParagraphTagIndex = -1;
  int32_t FLastOpenAnchorTagIndex = -1;
  std::vector<std::unique_ptr<TdxTagBase>> FTagCollection;
  std::map<TdxString, TdxString> FHtmlNamespaces;
  std::unique_ptr<TdxCssRuleIndex> FCssRuleIndex;
  int32_t FRootDoubleFontSize = 24;
};
