/*
 * Turns the document-level tags (html, link, meta, body, base and anchors) into importer state,
 * document settings, hyperlinks and bookmarks. Each tag pairs a static attribute table with
 * setters that store values in the tag's fields; the open, CSS and close steps then act on those
 * fields, so attributes have to be read first. What outlives a tag goes to the importer
 * (namespaces, root font size, base URI, code page, style rules) or to the document model (page
 * margins, background). An anchor opens its bookmark and hyperlink in one step and closes them as
 * it leaves the tag stack.
 */
#include "formats/html/zaDiveDizu.Import.Html.DocumentTags.h"

#include "formats/core/zaDiveDizu.Import.CssSelector.h"
#include "formats/html/zaDiveDizu.Import.Html.ParagraphTags.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "platform/Platform.Character.h"
#include "platform/Platform.ExternalContent.h"

#include <algorithm>

// The cast is unchecked, so a tag that calls this must have been created for a TdxHtmlImporter;
// any other importer gives undefined behaviour.
TdxHtmlImporter& HtmlImporterOf(const TdxTagBase& ATag) { return static_cast<TdxHtmlImporter&>(ATag.Importer()); }

// Lets a table list an attribute as known while its value has no effect.
void IgnoredAttributeKeyword(TdxCustomHtmlImporter&, const TdxString&, TdxTagBase&) {}

TdxAttributeKeywordTranslatorTable ExtendAttributeTable(
    std::initializer_list<TdxAttributeKeywordTranslatorTable::value_type> AEntries) {
  // Works on a copy, so one tag's entries do not leak into the shared base table.
  TdxAttributeKeywordTranslatorTable table = TdxTagBase::BaseAttributeTable();
  table.insert(AEntries.begin(), AEntries.end());
  return table;
}

namespace {

bool EqualsIgnoringCase(std::u16string_view A, std::u16string_view B) {
  return InvariantUpperCase(A) == InvariantUpperCase(B);
}

// Drops the whole run of hashes at the start and keeps later ones: "##a#b" gives "a#b", while "#"
// and an empty text give an empty string.
TdxString WithoutLeadingHashes(std::u16string_view AText) {
  const size_t start = AText.find_first_not_of(u'#');
  return start == std::u16string_view::npos ? TdxString() : TdxString(AText.substr(start));
}

// The text of a style sheet: UTF-8 unless a byte-order mark names another encoding.
TdxString ReadStyleSheet(TdxStream& AStream, int64_t ALimit) {
  std::string bytes;
  char buffer[16384];
  // A read may return less than asked for, so the loop goes on until the stream ends, fails or the
  // limit is reached. With a limit of 20000 the first request is for 16384 bytes and, if that is
  // filled, the next for 3616. A longer sheet is cut at the limit, and a limit of zero or less
  // reads nothing.
  while (static_cast<int64_t>(bytes.size()) < ALimit) {
    const int64_t count = AStream.Read(buffer, std::min<int64_t>(sizeof(buffer), ALimit - bytes.size()));
    if (count <= 0) break;
    bytes.append(buffer, static_cast<size_t>(count));
  }
  // Receives the length of the byte-order mark, which is skipped below so that it does not become
  // part of the first selector.
  size_t preamble = 0;
  const TdxEncoding& encoding = TdxEncoding::GetBufferEncoding(bytes, TdxEncoding::UTF8(), preamble);
  return encoding.GetString(std::string_view(bytes).substr(preamble));
}

}  // namespace

void RegisterOfficeNamespaceTags() {
  // The table is chosen by namespace URI, not by prefix; the prefixes a document binds to URIs are
  // collected by TdxHtmlTag::FindKeywordInAttributeTable.
  TdxNamespaceTag::PopulateNamespaceTranslatorTable(
      u"urn:schemas-microsoft-com:office:office",
      {{u"P", {TdxHtmlTagNameID::Paragraph, &CreateTagHandler<TdxOfficeParagraphTag>}}});
}

// ---- html ----

void TdxHtmlTag::FindKeywordInAttributeTable() {
  TdxTagBase::FindKeywordInAttributeTable();
  static constexpr std::u16string_view Declaration = u"XMLNS:";
  for (const auto& attribute : GetTag()->Attributes()) {
    // The search is case-sensitive and so relies on upper-case attribute names. XMLNS:O stores its
    // URI under "O"; a plain XMLNS has no colon and is passed over. A repeated prefix keeps the
    // last URI.
    const size_t at = attribute->Name().find(Declaration);
    if (at != TdxString::npos)
      Importer().HtmlNamespaces()[attribute->Name().substr(at + Declaration.size())] = attribute->Value();
  }
}

void TdxHtmlTag::ApplyProperties() {
  // Has to run first: the root font size is taken from the position after the html tag's own
  // properties have changed it, and lengths relative to the root depend on it.
  TdxTagBase::ApplyProperties();
  Importer().SetRootDoubleFontSize(Importer().Position().CharacterFormatting().GetDoubleFontSize());
}

// ---- ignored tags ----

void TdxIgnoredTag::EmptyTagProcess() { Importer().CloseProcess(*this); }

// ---- link ----

const TdxAttributeKeywordTranslatorTable& TdxLinkTag::GetAttributeTable() const {
  // Built on the first call and shared by all link tags, so the entries name member functions and
  // the handler is given the tag at call time.
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"HREF", &MemberAttributeKeyword<TdxLinkTag, &TdxLinkTag::SetHref>},
      {u"TYPE", &MemberAttributeKeyword<TdxLinkTag, &TdxLinkTag::SetType>},
      {u"MEDIA", &MemberAttributeKeyword<TdxLinkTag, &TdxLinkTag::SetMedia>},
  });
  return table;
}

// Upper-cased here because IsScreenStyleSheet compares the descriptors with upper-case literals.
void TdxLinkTag::SetMedia(const TdxString& AValue) { FMediaDescriptors = ParseMediaAttribute(InvariantUpperCase(AValue)); }

// An empty type fails the test, but an empty media list passes. One fitting descriptor is enough:
// PRINT with SCREEN is accepted, PRINT alone is not.
bool TdxLinkTag::IsScreenStyleSheet() const {
  if (!EqualsIgnoringCase(FType, u"text/css")) return false;
  return FMediaDescriptors.empty() || std::any_of(FMediaDescriptors.begin(), FMediaDescriptors.end(),
                                                  [](const TdxString& AName) { return AName == u"SCREEN" || AName == u"ALL"; });
}

// The cheap tests come first, so a link that is not a screen style sheet never causes a request. A
// missing service or stream only skips the sheet; the import goes on without its rules.
void TdxLinkTag::OpenTagProcessCore() {
  if (FHref.empty() || !IsScreenStyleSheet()) return;
  const auto service = GetDocumentModel()->GetService<IdxUriStreamService>();
  if (!service) return;
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  // The service reads only what the user allows and up to the policy's size; the
  // limit here bounds a stream that does not know its end.
  const std::unique_ptr<TdxStream> stream =
      service->GetStream(GetAbsoluteUri(importer.AbsoluteBaseUri(), FHref), StyleSheetTimeout);
  if (!stream) return;
  importer.ParseCssElementCollection(ReadStyleSheet(*stream, GetExternalContentPolicy().MaxSize));
}

// ---- meta ----

const TdxAttributeKeywordTranslatorTable& TdxMetaTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"CHARSET", &MemberAttributeKeyword<TdxMetaTag, &TdxMetaTag::SetCharset>},
      {u"CONTENT", &MemberAttributeKeyword<TdxMetaTag, &TdxMetaTag::SetContent>},
      {u"HTTP-EQUIV", &IgnoredAttributeKeyword},
      {u"NAME", &IgnoredAttributeKeyword},
  });
  return table;
}

// Looks for a charset among the parts between semicolons. In "text/html; charset=utf-8" the first
// semicolon is at 9, so the parts are [0, 9) and [10, 24); start then becomes 25, past the size of
// 24, and the loop ends. A later charset replaces an earlier one.
void TdxMetaTag::SetContent(const TdxString& AValue) {
  size_t start = 0;
  while (start <= AValue.size()) {
    // Without a further semicolon, find returns npos; the minimum turns that into the end of the
    // text, which also keeps end + 1 from overflowing.
    const size_t end = std::min(AValue.find(u';', start), AValue.size());
    const auto match = TdxAttributePattern::Match(std::u16string_view(AValue).substr(start, end - start));
    // The equals sign is required, so a bare word "charset" does not wipe a value already stored.
    if (InvariantUpperCase(TdxAttributePattern::TryGetGroupValue(match, u"attrName")) == u"CHARSET" &&
        TdxAttributePattern::TryGetGroupValue(match, u"attrEq") == u"=")
      FCharset = TdxAttributePattern::TryGetGroupValue(match, u"attrValue");
    start = end + 1;
  }
}

void TdxMetaTag::OpenTagProcessCore() {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  if (FCharset.empty() || importer.HtmlOptions().IgnoreMetaCharset()) return;
  std::string name;
  // The lookup takes a narrow name. Units below 0x80 narrow without loss; any other unit ends the
  // step with the code page unchanged, as does a name for which no encoding is found.
  for (const char16_t ch : FCharset) {
    if (ch >= 0x80) return;
    name.push_back(static_cast<char>(ch));
  }
  if (const TdxEncoding* encoding = TdxEncoding::GetEncoding(name)) importer.SetCodePage(encoding->CodePage());
}

// ---- body ----

TdxBodyTag::TdxBodyTag(TdxCustomHtmlImporter* AImporter) : TdxTagBase(AImporter) {
  // Starts from the text colour already set in the input position, if its use flag is on; a TEXT
  // attribute replaces it later.
  const TdxCharacterFormattingBase& formatting = AImporter->Position().CharacterFormatting();
  if (!formatting.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseForeColor)) return;
  FTextColor = formatting.GetForeColor();
  FUseTextColor = true;
}

const TdxAttributeKeywordTranslatorTable& TdxBodyTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"ALINK", &IgnoredAttributeKeyword},
      {u"BACKGROUND", &IgnoredAttributeKeyword},
      {u"BGCOLOR", &MemberAttributeKeyword<TdxBodyTag, &TdxBodyTag::SetBgColor>},
      {u"LINK", &IgnoredAttributeKeyword},
      {u"TEXT", &MemberAttributeKeyword<TdxBodyTag, &TdxBodyTag::SetTextColor>},
      {u"VLINK", &IgnoredAttributeKeyword},
  });
  return table;
}

void TdxBodyTag::SetBgColor(const TdxString& AValue) {
  FBgColor = GetColorValue(AValue);
  FUseBgColor = true;
}

void TdxBodyTag::SetTextColor(const TdxString& AValue) {
  FTextColor = TdxMarkupLanguageColorParser::ParseColor(AValue);
  FUseTextColor = true;
}

void TdxBodyTag::ApplyTagProperties() {
  if (FUseTextColor) Importer().Position().CharacterFormatting().SetForeColor(FTextColor);
}

TdxParagraphFormattingOptions TdxBodyTag::ApplyCssProperties() {
  // The base call merges the style rules into the position, which the rest of this method reads.
  // Its result is kept aside and returned as it was, whatever is changed in the position
  // afterwards.
  const TdxParagraphFormattingOptions result = TdxTagBase::ApplyCssProperties();
  const TdxHtmlInputPosition& position = Importer().Position();
  const TdxParagraphFormattingBase& paragraph = position.ParagraphFormatting();
  const TdxParagraphFormattingInfo& values = paragraph.Info();
  TdxWebSettings& settings = GetDocumentModel()->HtmlSettings();
  using O = TzaDiveDizuUsedParagraphFormattingOption;
  const auto uses = [&paragraph](O AOption) { return paragraph.Options().GetValue(AOption); };
  // The body's indents and spacing become page margins, each only if its use flag is set, so that
  // unset ones leave the settings alone. The references read the live position, hence the copying
  // comes before the call that ignores the margins.
  if (uses(O::UseLeftIndent)) settings.SetLeftMargin(values.GetLeftIndent());
  if (uses(O::UseRightIndent)) settings.SetRightMargin(values.GetRightIndent());
  if (uses(O::UseSpacingBefore)) settings.SetTopMargin(values.GetSpacingBefore());
  if (uses(O::UseSpacingAfter)) settings.SetBottomMargin(values.GetSpacingAfter());
  IgnoredMarginPropertiesFromBlockTags();
  const TdxHtmlTableProperties& table = position.TableProperties();
  // A background colour from the style rules replaces the one held in FBgColor; an empty colour is
  // not taken over, so a BGCOLOR value survives it.
  if (table.UseBackgroundColor() && table.BackgroundColor() != TdxAlphaColors::Empty) {
    FBgColor = table.BackgroundColor();
    FUseBgColor = true;
  }
  return result;
}

void TdxBodyTag::ApplyPageBackColorProperties() {
  // Returns only if there is neither a colour nor a request for one: with FUseBgColor set, even an
  // empty colour is written to the document. Both fields can still change in ApplyCssProperties,
  // so this belongs after it.
  if (FBgColor == TdxAlphaColors::Empty && !FUseBgColor) return;
  TdxDocumentProperties& properties = GetDocumentModel()->DocumentProperties();
  properties.SetPageBackColor(FBgColor);
  properties.SetDisplayBackgroundShape(true);
}

// ---- base ----

const TdxAttributeKeywordTranslatorTable& TdxBaseTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"HREF", &MemberAttributeKeyword<TdxBaseTag, &TdxBaseTag::SetBaseUri>},
      {u"TARGET", &IgnoredAttributeKeyword},
  });
  return table;
}

void TdxBaseTag::OpenTagProcessCore() {
  // An empty HREF keeps the base the importer already has.
  if (!FBaseUri.empty()) HtmlImporterOf(*this).SetBaseUri(FBaseUri);
}

// ---- anchors ----

TdxAnchorTag::~TdxAnchorTag() = default;

const TdxAttributeKeywordTranslatorTable& TdxAnchorTag::GetAttributeTable() const {
  static const TdxAttributeKeywordTranslatorTable table = ExtendAttributeTable({
      {u"HREF", &MemberAttributeKeyword<TdxAnchorTag, &TdxAnchorTag::SetHref>},
      {u"TITLE", &MemberAttributeKeyword<TdxAnchorTag, &TdxAnchorTag::SetTooltip>},
      {u"TARGET", &MemberAttributeKeyword<TdxAnchorTag, &TdxAnchorTag::SetTarget>},
      {u"NAME", &MemberAttributeKeyword<TdxAnchorTag, &TdxAnchorTag::SetAnchorName>},
      {u"HREFLANG", &IgnoredAttributeKeyword},
      {u"TYPE", &IgnoredAttributeKeyword},
      {u"REL", &IgnoredAttributeKeyword},
      {u"REF", &IgnoredAttributeKeyword},
      {u"CHARSET", &IgnoredAttributeKeyword},
  });
  return table;
}

// Splits the target at the first hash: "page.htm#top" gives the URI "page.htm" and the bookmark
// "top", "#top" only the bookmark, and "page.htm" only the URI. The flag is set for any value,
// even "#", so such an anchor gets the hyperlink style although it has no bookmark to link to.
void TdxAnchorTag::SetHref(const TdxString& AValue) {
  FHasHrefKeyword = true;
  const size_t hash = AValue.find(u'#');
  if (hash == 0) {
    FBookmark = WithoutLeadingHashes(AValue);
    return;
  }
  FNavigateUri = TdxHyperlinkUriHelper::EnsureUriIsValid(AValue.substr(0, hash));
  FBookmark = hash == TdxString::npos ? TdxString() : WithoutLeadingHashes(std::u16string_view(AValue).substr(hash));
}

TdxParagraphFormattingOptions TdxAnchorTag::ApplyCssProperties() {
  // The style is set before the base call, so that rules matching the anchor are merged on top of
  // it and are not cleared by the reset below. If the model has no such style, only the rules
  // apply.
  if (FHasHrefKeyword) {
    TdxDocumentModel& model = *GetDocumentModel();
    const int32_t styleIndex = model.GetCharacterStyleIndexByName(TdxCharacterStyleCollection::HyperlinkStyleName);
    if (styleIndex >= 0) {
      TdxHtmlInputPosition& position = Importer().Position();
      position.SetCharacterStyleIndex(styleIndex);
      // Direct formatting of what the style sets would hide the style.
      const auto* style = static_cast<TdxCharacterStyle*>(model.GetCharacterStyles()->GetItem(styleIndex));
      // Only the options the style itself sets lose their use flag; if it sets a colour but no
      // font size, an inherited direct size stays in force.
      position.CharacterFormatting().ResetUse(style->CharacterProperties().GetInfo().Options().Value());
    }
  }
  return TdxTagBase::ApplyCssProperties();
}

std::unique_ptr<TdxHyperlinkInfo> TdxAnchorTag::CreateHyperlinkInfo() const {
  auto info = std::make_unique<TdxHyperlinkInfo>();
  info->SetAnchor(FBookmark);
  info->SetNavigateUri(FNavigateUri);
  info->SetTarget(FTarget);
  info->SetToolTip(FTooltip);
  return info;
}

void TdxAnchorTag::OpenTagProcessCore() {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  const bool links = !FNavigateUri.empty() || !FBookmark.empty();
  // Expects this tag to be on top of the stack already: with three open tags the stored index is
  // 2.
  if (links) importer.SetLastOpenAnchorTagIndex(static_cast<int32_t>(importer.TagsStack().size()) - 1);
  if (FAnchorName.empty()) FAnchorName = Id();
  // Hyperlinks do not nest, so one left open by an earlier anchor is ended first, even if this
  // anchor only carries a name.
  if (importer.IsHyperlinkOpen()) importer.ProcessHyperlinkEnd();
  if (!FAnchorName.empty()) importer.ProcessBookmarkStart(FAnchorName);
  if (!links) return;
  // Saved before the hyperlink starts, so that RemoveEmptyHyperlink can return to the state in
  // front of it. An anchor without a target keeps this null.
  FOldPosition = std::make_unique<TdxHtmlInputPosition>(importer.GetPieceTable());
  FOldPosition->CopyFrom(importer.Position());
  importer.ProcessHyperlinkStart(*CreateHyperlinkInfo());
}

void TdxAnchorTag::FunctionalTagProcess() { HtmlImporterOf(*this).SetIsEmptyLine(false); }

void TdxAnchorTag::BeforeDeleteTagFromStack(int32_t AIndex) {
  TdxTagBase::BeforeDeleteTagFromStack(AIndex);
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  if (importer.IsHyperlinkOpen()) {
    // The list may hold older entries, so only growth during this call shows that the hyperlink
    // just ended was empty. The bookmark is ended last, the reverse of the opening order.
    const size_t emptyBefore = importer.EmptyHyperlinks().size();
    importer.ProcessHyperlinkEnd();
    if (importer.EmptyHyperlinks().size() > emptyBefore) RemoveEmptyHyperlink(AIndex);
  }
  importer.ProcessBookmarkEnd();
}

void TdxAnchorTag::RemoveEmptyHyperlink(int32_t AIndex) {
  TdxHtmlImporter& importer = HtmlImporterOf(*this);
  TdxPieceTable& pieceTable = *importer.GetPieceTable();
  TdxField& field = *importer.EmptyHyperlinks().back();
  // Read while the field still exists, since its runs can no longer be asked after the deletion.
  // The list entry is dropped before the field too, so that the importer keeps no pointer to a
  // deleted field.
  const int32_t start = pieceTable.GetFieldRunInfo(field)->GetNormalizedStart().LogPosition();
  importer.ForgetLastEmptyHyperlink();
  pieceTable.DeleteFieldWithoutResult(field);
  TdxHtmlInputPosition& position = importer.Position();
  position.SetLogPosition(start);
  const auto& stack = importer.TagsStack();
  // The saved position comes from the handler at AIndex on the stack. If the index is out of
  // range, or the entry is no anchor or has no saved position, only the log position is moved
  // back.
  if (AIndex < 0 || AIndex >= static_cast<int32_t>(stack.size())) return;
  const auto* anchor = dynamic_cast<const TdxAnchorTag*>(stack[AIndex]->Tag());
  if (anchor && anchor->FOldPosition) position.CopyFrom(*anchor->FOldPosition);
}

// Reads the attributes itself and, given an id, leaves a zero-length bookmark at the current end
// of the document: start and end are the same position. Nothing is created if the document does
// not allow bookmarks or the bookmark fails validation.
void TdxAnchorTag::EmptyTagProcess() {
  FindKeywordInAttributeTable();
  if (Id().empty()) return;
  TdxPieceTable& pieceTable = *Importer().GetPieceTable();
  TdxHtmlBookmarkInfo info;
  info.SetName(Id());
  info.SetStart(pieceTable.GetDocumentEndLogPosition());
  info.SetEnd(info.Start());
  if (!GetDocumentModel()->GetDocumentCapabilities()->BookmarksAllowed() || !info.Validate(pieceTable)) return;
  pieceTable.CreateBookmarkCore(info.Start(), 0, info.Name(), false);
}
