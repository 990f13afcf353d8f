/*
 * Turns a tag element into a handler object through a table indexed by tag id, then runs that
 * handler against the stack of open tags. FindKeywordInTagTable creates and keeps the handler, and
 * ProcessTag sends it down the open, close or empty path. Opening saves a copy of the input
 * position before the handler changes it. Closing copies that position back, drops the entry and
 * lets the tags opened after it apply their properties again, so wrongly nested markup keeps the
 * right formatting. The raw-content flags and the two last-open indexes mirror the stack and must
 * change together with it.
 */
#include "formats/html/zaDiveDizu.Import.Html.OpenTagStack.h"

#include "formats/html/zaDiveDizu.Import.Html.CharacterTags.h"
#include "formats/html/zaDiveDizu.Import.Html.CssRules.h"
#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"
#include "formats/html/zaDiveDizu.Import.Html.ImageTags.h"
#include "formats/html/zaDiveDizu.Import.Html.ListTags.h"
#include "formats/html/zaDiveDizu.Import.Html.ParagraphTags.h"
#include "formats/html/zaDiveDizu.Import.Html.TableTags.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

// ---- the dispatch table ----

namespace {

using N = TdxHtmlTagNameID;

// In tag-id order; a handler that does not exist yet has no constructor, and its tag
// is skipped like a tag without a row.
constexpr std::array<TdxHtmlKeywordTranslatorRow, 90> KeywordRows{{
    {N::LI, u"TdxLevelTag", &CreateTagHandler<TdxLevelTag>},
    {N::TD, u"TdxTdTag", &CreateTagHandler<TdxTdTag>},
    {N::TR, u"TdxTrTag", &CreateTagHandler<TdxTrTag>},
    {N::TH, u"TdxThTag", &CreateTagHandler<TdxThTag>},
    {N::Table, u"TdxTableTag", &CreateTagHandler<TdxTableTag>},
    {N::NumberingList, u"TdxNumberingListTag", &CreateTagHandler<TdxNumberingListTag>},
    {N::BulletList, u"TdxBulletListTag", &CreateTagHandler<TdxBulletListTag>},
    {N::Abbr, u"TdxAbberTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Acronym, u"TdxAcronymTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Address, u"TdxAddressTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Area, u"TdxAreaTag", &CreateTagHandler<TdxAreaTag>},
    {N::BaseFont, u"TdxBaseFontTag", &CreateTagHandler<TdxBaseFontTag>},
    {N::Bdo, u"TdxBdoTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::BgSound, u"TdxBgsoundTag", &CreateTagHandler<TdxBgsoundTag>},
    {N::Button, u"TdxButtonTag", &CreateTagHandler<TdxButtonTag>},
    {N::Cite, u"TdxCiteTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Dd, u"TdxDdTag", &CreateTagHandler<TdxDdTag>},
    {N::Del, u"TdxDelTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Dfn, u"TdxDfnTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Dl, u"TdxDlTag", &CreateTagHandler<TdxDlTag>},
    {N::Dt, u"TdxDtTag", &CreateTagHandler<TdxDtTag>},
    {N::Embed, u"TdxEmbedTag", &CreateTagHandler<TdxEmbedTag>},
    {N::Fieldset, u"TdxFieldsetTag", &CreateTagHandler<TdxFieldsetTag>},
    {N::Form, u"TdxFormTag", &CreateTagHandler<TdxFormTag>},
    {N::Frame, u"TdxFrameTag", &CreateTagHandler<TdxFrameTag>},
    {N::FrameSet, u"TdxFrameSetTag", &CreateTagHandler<TdxFrameSetTag>},
    {N::Hr, u"TdxHrTag", &CreateTagHandler<TdxHrTag>},
    {N::Iframe, u"TdxIframeTag", &CreateTagHandler<TdxIframeTag>},
    {N::Input, u"TdxInputTag", &CreateTagHandler<TdxInputTag>},
    {N::Ins, u"TdxInsTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Kbd, u"TdxKbdTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Label, u"TdxLabelTag", &CreateTagHandler<TdxLabelTag>},
    {N::Legend, u"TdxLegendTag", &CreateTagHandler<TdxLegendTag>},
    {N::Map, u"TdxMapTag", &CreateTagHandler<TdxMapTag>},
    {N::Nobr, u"TdxNobrTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Noembed, u"TdxNoembedTag", &CreateTagHandler<TdxNoembedTag>},
    {N::NoFrames, u"TdxNoFramesTag", &CreateTagHandler<TdxNoFramesTag>},
    {N::NoScript, u"TdxNoScriptTag", &CreateTagHandler<TdxNoScriptTag>},
    {N::Object, u"TdxObjectTag", &CreateTagHandler<TdxObjectTag>},
    {N::OptGroup, u"TdxOptGroupTag", &CreateTagHandler<TdxOptGroupTag>},
    {N::Option, u"TdxOptionTag", &CreateTagHandler<TdxOptionTag>},
    {N::Param, u"TdxParamTag", &CreateTagHandler<TdxParamTag>},
    {N::Q, u"TdxQTag", &CreateTagHandler<TdxQTag>},
    {N::Samp, u"TdxSampTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Select, u"TdxSelectTag", &CreateTagHandler<TdxSelectTag>},
    {N::TextArea, u"TdxTextAreaTag", &CreateTagHandler<TdxTextAreaTag>},
    {N::TT, u"TdxTtTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Var, u"TdxVarTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Wbr, u"TdxWbrTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Xmp, u"TdxXmpTag", &CreateTagHandler<TdxInlineCssTag>},
    {N::Html, u"TdxHtmlTag", &CreateTagHandler<TdxHtmlTag>},
    {N::Head, u"TdxHeadTag", &CreateTagHandler<TdxHeadTag>},
    {N::Base, u"TdxBaseTag", &CreateTagHandler<TdxBaseTag>},
    {N::Meta, u"TdxMetaTag", &CreateTagHandler<TdxMetaTag>},
    {N::Title, u"TdxTitleTag", &CreateTagHandler<TdxTitleTag>},
    {N::Link, u"TdxLinkTag", &CreateTagHandler<TdxLinkTag>},
    {N::Anchor, u"TdxAnchorTag", &CreateTagHandler<TdxAnchorTag>},
    {N::Body, u"TdxBodyTag", &CreateTagHandler<TdxBodyTag>},
    {N::Bold, u"TdxBoldTag", &CreateTagHandler<TdxBoldTag>},
    {N::Italic, u"TdxItalicTag", &CreateTagHandler<TdxItalicTag>},
    {N::Underline, u"TdxUnderlineTag", &CreateTagHandler<TdxUnderlineTag>},
    {N::Paragraph, u"TdxParagraphTag", &CreateTagHandler<TdxParagraphTag>},
    {N::Strong, u"TdxStrongTag", &CreateTagHandler<TdxStrongTag>},
    {N::Big, u"TdxBigTag", &CreateTagHandler<TdxBigTag>},
    {N::Small, u"TdxSmallTag", &CreateTagHandler<TdxSmallTag>},
    {N::Preformatted, u"TdxPreformattedTag", &CreateTagHandler<TdxPreformattedTag>},
    {N::Font, u"TdxFontTag", &CreateTagHandler<TdxFontTag>},
    {N::LineBreak, u"TdxLineBreakTag", &CreateTagHandler<TdxLineBreakTag>},
    {N::Emphasized, u"TdxEmphasizedTag", &CreateTagHandler<TdxEmphasizedTag>},
    {N::Img, u"TdxImageTag", &CreateTagHandler<TdxImageTag>},
    {N::Heading1, u"TdxHeadingTag", &TdxHeadingTag::Create<1>},
    {N::Heading2, u"TdxHeadingTag", &TdxHeadingTag::Create<2>},
    {N::Heading3, u"TdxHeadingTag", &TdxHeadingTag::Create<3>},
    {N::Heading4, u"TdxHeadingTag", &TdxHeadingTag::Create<4>},
    {N::Heading5, u"TdxHeadingTag", &TdxHeadingTag::Create<5>},
    {N::Heading6, u"TdxHeadingTag", &TdxHeadingTag::Create<6>},
    {N::SuperScript, u"TdxSuperScriptTag", &CreateTagHandler<TdxSuperScriptTag>},
    {N::SubScript, u"TdxSubScriptTag", &CreateTagHandler<TdxSubScriptTag>},
    {N::Center, u"TdxCenterTag", &CreateTagHandler<TdxCenterTag>},
    {N::S, u"TdxStrikeoutTag", &CreateTagHandler<TdxStrikeoutTag>},
    {N::Strike, u"TdxStrikeoutTag", &CreateTagHandler<TdxStrikeoutTag>},
    {N::Code, u"TdxCodeTag", &CreateTagHandler<TdxCodeTag>},
    {N::Span, u"TdxSpanTag", &CreateTagHandler<TdxSpanTag>},
    {N::Div, u"TdxDivisionTag", &CreateTagHandler<TdxDivisionTag>},
    {N::Script, u"TdxScriptTag", &CreateTagHandler<TdxScriptTag>},
    {N::Blockquote, u"TdxBlockquoteTag", &CreateTagHandler<TdxBlockquoteTag>},
    {N::Caption, u"TdxCaptionTag", &CreateTagHandler<TdxCaptionTag>},
    {N::Thead, u"THeadTag", &CreateTagHandler<THeadTag>},
    {N::Tfoot, u"TFootTag", &CreateTagHandler<TFootTag>},
    {N::Tbody, u"TBodyTag", &CreateTagHandler<TBodyTag>},
}};

// Row index by tag id, -1 for an id without a row: the dispatch is one lookup.
constexpr std::array<int8_t, 95> RowIndexes = [] {
  std::array<int8_t, 95> result{};
  // Zero is a real row, the one of li, so an id without a row needs a value of its own.
  result.fill(-1);
  // The 90 row numbers run from 0 to 89 and fit an int8_t, which holds up to 127; a larger table
  // would need a wider type. If an id stood in two rows, the later one would win.
  for (size_t i = 0; i < KeywordRows.size(); ++i) result[static_cast<size_t>(KeywordRows[i].ID)] = static_cast<int8_t>(i);
  return result;
}();

}  // namespace

std::span<const TdxHtmlKeywordTranslatorRow> TdxHtmlKeywordTranslatorTable::Rows() { return KeywordRows; }

// The id is used as an array index without a check, so it must lie between 0 and 94. The returned
// row is static and must not be deleted.
const TdxHtmlKeywordTranslatorRow* TdxHtmlKeywordTranslatorTable::Find(TdxHtmlTagNameID AID) {
  const int8_t index = RowIndexes[static_cast<size_t>(AID)];
  return index < 0 ? nullptr : &KeywordRows[static_cast<size_t>(index)];
}

// ---- the importer's tag side ----

TdxCustomHtmlImporter::~TdxCustomHtmlImporter() = default;

// The index is made at the first request, and FCssRuleIndex is null until then, so code that needs
// the rules has to come through here. The reference stays good between calls, but its contents may
// change with the next one.
const TdxCssRuleIndex& TdxCustomHtmlImporter::CssRuleIndex() {
  if (!FCssRuleIndex) FCssRuleIndex = std::make_unique<TdxCssRuleIndex>();
  FCssRuleIndex->Update(StyleTagCollection());
  return *FCssRuleIndex;
}

// The cast is not checked at run time: the importer has to be built on a TdxDocumentModel.
TdxDocumentModel* TdxCustomHtmlImporter::GetDocumentModel() const {
  return static_cast<TdxDocumentModel*>(DocumentModel());
}

TdxPieceTable* TdxCustomHtmlImporter::GetPieceTable() const { return GetDocumentModel()->GetPieceTable(); }

// Setting true leaves the list item flag alone, as that one is raised separately through
// SetIsEmptyListItem.
void TdxCustomHtmlImporter::SetIsEmptyParagraph(bool AValue) {
  FIsEmptyParagraph = AValue;
  if (!AValue) FIsEmptyListItem = false;
}

// The flags and indexes describe entries of the stack, so they are reset with it; a stale index
// would point past its end. The handlers stay in FTagCollection and the input position is not
// touched.
void TdxCustomHtmlImporter::ClearTagsStack() {
  FTagsStack.clear();
  FHasPreformattedTagInStack = false;
  FUseRawContent = false;
  FLastOpenParagraphTagIndex = -1;
  FLastOpenAnchorTagIndex = -1;
}

// Stack entries and FTag hold plain pointers to handlers, so this collection has to outlive them.
// Growing the vector moves only the owning pointers, and the returned reference stays valid.
TdxTagBase& TdxCustomHtmlImporter::AddTagHandler(std::unique_ptr<TdxTagBase> ATag) {
  FTagCollection.push_back(std::move(ATag));
  return *FTagCollection.back();
}

// A null result covers both an id without a row and a row without a constructor, and callers must
// test for it. Namespace is answered before the lookup because the table has no row for it.
TdxCreateTagHandler TdxCustomHtmlImporter::GetTagHandlerConstructor(TdxHtmlTagNameID AID) const {
  if (AID == TdxHtmlTagNameID::Namespace) return &TdxNamespaceTag::Create;
  const TdxHtmlKeywordTranslatorRow* row = TdxHtmlKeywordTranslatorTable::Find(AID);
  return row ? row->Create : nullptr;
}

// The checks run from cheap to costly, and an element that fails one leaves no trace: no handler
// is created and FTag keeps its former value. Closing tags pass the depth check even when the
// stack is full, since they are what makes it shorter.
void TdxCustomHtmlImporter::FindKeywordInTagTable() {
  auto* tag = static_cast<TdxTag*>(FElement.Get());
  const TdxHtmlTagNameID id = tag->NameID();
  if (id == TdxHtmlTagNameID::Unknown) return;
  // A namespace tag gets a handler only if NamespaceContains accepts its raw text; otherwise it is
  // skipped like an unknown tag.
  if (id == TdxHtmlTagNameID::Namespace && !TdxNamespaceTag::NamespaceContains(*this, tag->RawText())) return;
  const TdxCreateTagHandler create = GetTagHandlerConstructor(id);
  if (!create) return;
  // Beyond the depth bound an opening tag is dropped whole: its handler would only pile up.
  if (tag->GetElementType() != TdxHtmlElementType::CloseTag &&
      static_cast<int32_t>(FTagsStack.size()) >= MaxTagsStackDepth)
    return;
  FTag = &AddTagHandler(create(this));
  ProcessTag(*FTag);
}

void TdxCustomHtmlImporter::ProcessTag(TdxTagBase& ATag) {
  // This comes before the dispatch so that a tag whose end is implied, such as the previous li, is
  // closed and its position restored first. The new entry would otherwise save a position that
  // still carries the old tag's formatting.
  ATag.DeleteOldOpenTag();
  switch (FElement->GetElementType()) {
    case TdxHtmlElementType::OpenTag: OpenProcess(ATag); break;
    case TdxHtmlElementType::CloseTag: CloseProcess(ATag); break;
    case TdxHtmlElementType::EmptyTag: EmptyProcess(ATag); break;
    default: break;
  }
}

// Looking at the top entry is enough: while an ignored tag is there, OpenProcess and EmptyProcess
// turn new tags away, so they put nothing above it. CloseProcess does not ask, which lets the
// ignored tag's own end tag through.
bool TdxCustomHtmlImporter::GetIgnoredTagIsOpen() const {
  return !FTagsStack.empty() && FTagsStack.back()->Tag()->GetShouldBeIgnored();
}

// The closing steps call methods of the handler they are given, and ATag is only about to be
// opened, so a fresh handler of the same kind stands in for the end tag. It never enters the stack
// and can be destroyed on return.
void TdxCustomHtmlImporter::CloseOpenTagOfKind(TdxTagBase& ATag) {
  const TdxCreateTagHandler create = GetTagHandlerConstructor(ATag.Name());
  if (!create) return;
  const std::unique_ptr<TdxTagBase> closing = create(this);
  OpenTagIsFoundAndRemoved(*closing);
}

void TdxCustomHtmlImporter::OpenProcess(TdxTagBase& ATag) {
  if (GetIgnoredTagIsOpen()) return;
  // Paragraphs and hyperlinks do not nest.
  if ((ATag.Name() == TdxHtmlTagNameID::Paragraph && FLastOpenParagraphTagIndex >= 0) ||
      (ATag.Name() == TdxHtmlTagNameID::Anchor && FLastOpenAnchorTagIndex >= 0))
    CloseOpenTagOfKind(ATag);
  // The position is copied before the handler changes it, as this copy is what closing the tag
  // brings back. The entry goes on the stack before OpenTagProcess, so the handler can find itself
  // there, as TdxParagraphTagBase::ApplyCssProperties does.
  auto entry = std::make_unique<TdxOpenHtmlTag>(&ATag, GetPieceTable());
  entry->OldPosition().CopyFrom(*FPosition);
  AddTagToStack(std::move(entry));
  ATag.OpenTagProcess();
}

// A pre turns raw content on, and a table opened inside it turns raw content off again while
// FHasPreformattedTagInStack stays true. RecomputePreformattedState must give the same answers
// when one of them is removed.
void TdxCustomHtmlImporter::AddTagToStack(std::unique_ptr<TdxOpenHtmlTag> AEntry) {
  TdxTagBase& tag = *AEntry->Tag();
  if (tag.Name() == TdxHtmlTagNameID::Preformatted) {
    FHasPreformattedTagInStack = true;
    FUseRawContent = true;
  } else if (tag.Name() == TdxHtmlTagNameID::Table) {
    FUseRawContent = false;
  }
  // A handler that declines the stack loses its entry here, and with it the saved position; it
  // still goes on to OpenTagProcess.
  if (!tag.GetCanAppendToTagStack()) return;
  const int32_t index = static_cast<int32_t>(FTagsStack.size());
  // An anchor marks itself open only when it links or names something.
  if (tag.Name() == TdxHtmlTagNameID::Paragraph) FLastOpenParagraphTagIndex = index;
  FTagsStack.push_back(std::move(AEntry));
}

// FunctionalTagProcess runs once either way: inside CloseUnClosedTag when an open tag matches, or
// here for a stray end tag, which restores no position.
void TdxCustomHtmlImporter::CloseProcess(TdxTagBase& ATag) {
  if (!OpenTagIsFoundAndRemoved(ATag)) ATag.FunctionalTagProcess();
}

void TdxCustomHtmlImporter::EmptyProcess(TdxTagBase& ATag) {
  if (GetIgnoredTagIsOpen()) return;
  ATag.EmptyTagProcess();
}

// The search goes from the top down, so the innermost open tag of that name is the one closed. The
// handler's lower bound keeps an end tag from reaching entries below its scope; a match below it
// counts as not found.
bool TdxCustomHtmlImporter::OpenTagIsFoundAndRemoved(TdxTagBase& ATag) {
  const int32_t lowest = std::max(0, ATag.GetStartIndexAllowedSearchScope());
  for (int32_t i = static_cast<int32_t>(FTagsStack.size()) - 1; i >= lowest; --i) {
    if (FTagsStack[i]->Tag()->Name() != ATag.Name()) continue;
    CloseUnClosedTag(ATag, i);
    return true;
  }
  return false;
}

// Order matters here. BeforeDeleteTagFromStack still sees the entry and the inner formatting, and
// the position must be copied before the entry that owns it is destroyed. Take b, i, then the end
// of b: the stack is b at 0 and i at 1. The position from before b comes back, i moves to 0, and
// ApplyProperties(0) applies italic again, so the text that follows is italic but not bold.
void TdxCustomHtmlImporter::CloseUnClosedTag(TdxTagBase& ATag, int32_t AIndex) {
  ATag.BeforeDeleteTagFromStack(AIndex);
  FPosition->CopyFrom(FTagsStack[AIndex]->OldPosition());
  DeleteOpenTagFromStack(AIndex);
  ATag.FunctionalTagProcess();
  ApplyProperties(AIndex);
}

// Entries above the removed one move down by one, so an index above it must follow: with a
// paragraph at 3, removing entry 1 makes it 2. The value -1 means none is open and is below every
// valid AIndex, so it stays as it is.
void TdxCustomHtmlImporter::DeleteOpenTagFromStack(int32_t AIndex) {
  if (FLastOpenParagraphTagIndex == AIndex) FLastOpenParagraphTagIndex = -1;
  else if (FLastOpenParagraphTagIndex > AIndex) --FLastOpenParagraphTagIndex;
  if (FLastOpenAnchorTagIndex == AIndex) FLastOpenAnchorTagIndex = -1;
  else if (FLastOpenAnchorTagIndex > AIndex) --FLastOpenAnchorTagIndex;
  RemoveTagFromStack(AIndex);
}

void TdxCustomHtmlImporter::RemoveTagFromStack(int32_t AIndex) {
  // The name is read first, because after the erase AIndex refers to the next entry or to the end.
  const TdxHtmlTagNameID name = FTagsStack[AIndex]->Tag()->Name();
  FTagsStack.erase(FTagsStack.begin() + AIndex);
  // Without a pre on the stack both flags need no second look, and removing other kinds of tag
  // cannot change the answer.
  if (FHasPreformattedTagInStack && (name == TdxHtmlTagNameID::Preformatted || name == TdxHtmlTagNameID::Table))
    RecomputePreformattedState();
}

// Walks down from the top to the innermost pre, noting a table on the way. With pre below table,
// raw content is off, and it comes back once the table closes; with table below pre it is on.
void TdxCustomHtmlImporter::RecomputePreformattedState() {
  bool tableAbove = false;
  FHasPreformattedTagInStack = false;
  for (auto it = FTagsStack.rbegin(); it != FTagsStack.rend(); ++it) {
    const TdxHtmlTagNameID name = (*it)->Tag()->Name();
    if (name == TdxHtmlTagNameID::Table) tableAbove = true;
    if (name == TdxHtmlTagNameID::Preformatted) {
      FHasPreformattedTagInStack = true;
      break;
    }
  }
  FUseRawContent = FHasPreformattedTagInStack && !tableAbove;
}

// AIndex is where the removed entry stood, so the loop starts at the first tag opened after it and
// goes outward to inward.
void TdxCustomHtmlImporter::ApplyProperties(int32_t AIndex) {
  for (size_t i = static_cast<size_t>(AIndex); i < FTagsStack.size(); ++i) {
    TdxOpenHtmlTag& entry = *FTagsStack[i];
    if (!entry.Tag()->GetApplyStylesToInnerHtml()) continue;
    // The saved position is renewed before the properties go on top of it. The old copy still
    // holds formatting of the tag just closed, which would return when this tag closes in its
    // turn.
    entry.OldPosition().CopyFrom(*FPosition);
    entry.Tag()->ApplyProperties();
  }
}
