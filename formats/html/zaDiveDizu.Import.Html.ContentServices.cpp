// What the HTML reader puts into the model: text with its white-space and entity
// rules, paragraphs and the line-break clean-up, hyperlink fields, bookmarks and
// comment marks, and the defaults of a document read from HTML.
#include "formats/core/zaDiveDizu.DocumentFormats.DocumentFormatUtils.h"
#include "formats/html/zaDiveDizu.Import.Html.h"
#include "formats/html/zaDiveDizu.Import.Html.SpecialSymbols.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "foundation/zaDiveDizu.Utils.UriOfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.FormatCapabilities.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

constexpr int32_t TwoLineBreaksSpacingAfter = 240;  // twips: 12 pt
// A mark's bookmark is named with this prefix followed by the comment text, as ProcessComment
// builds it.
constexpr std::u16string_view MarkBookmarkPrefix = u"_dx_frag_";

}  // namespace

// ---- text ----

TdxString TdxHtmlImporter::ApplyEncoding(const TdxString& AText) const {
  // Each character stands for one source byte, so its low eight bits are collected and decoded
  // with the document's encoding. The characters C3 and A9 become two bytes, which UTF-8 reads as
  // the single letter U+00E9. A character above FF would lose its high byte here, so text that is
  // already decoded must not come this way.
  std::string bytes(AText.size(), '\0');
  std::transform(AText.begin(), AText.end(), bytes.begin(), [](char16_t ACh) { return static_cast<char>(ACh & 0xFF); });
  TdxString decoded = FEncoding->GetString(bytes);
  if (!decoded.empty()) return decoded;
  // An empty result means the encoding could make nothing of the bytes. A detected encoding is
  // tried next, and if that gives nothing too, the text is returned as it came.
  if (const TdxEncoding* detected = TdxEncoding::DetectEncoding(bytes)) decoded = detected->GetString(bytes);
  return decoded.empty() ? AText : decoded;
}

// Entities are replaced after the bytes are decoded. The other way round, an entity such as
// &#8364; would already be U+20AC and ApplyEncoding would cut it to AC. With FSuppressEncoding set
// the text is taken as characters already, and the open tag is not asked. Otherwise the tag may
// decode its content itself, and the general path runs if it declines.
TdxString TdxHtmlImporter::DecodeStringContent(const TdxString& AText) {
  if (AText.empty()) return {};
  if (FSuppressEncoding) return TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(AText);
  TdxString decoded;
  if (Tag() && Tag()->DecodeStringContent(AText, decoded)) return decoded;
  return TdxHtmlSpecialSymbols::ReplaceSpecialSymbols(ApplyEncoding(AText));
}

TdxString TdxHtmlImporter::GetContentText() {
  if (GetIgnoredTagIsOpen()) return {};
  // The cast is not checked: the current element must be a content element when this is called.
  const auto& content = static_cast<const TdxContent&>(*Element());
  if (UseRawContent()) return DecodeStringContent(content.RawText());
  std::u16string_view text = content.ContentText();
  // One space between words, however the markup splits them.
  if (!text.empty() && text.front() == u' ' && (IsEmptyParagraph() || FIsEmptyLine || !FCanInsertSpace))
    text.remove_prefix(1);
  return DecodeStringContent(TdxString(text));
}

// Takes the current content element through GetContentText and hands the result to the open tag,
// which decides how it is appended.
void TdxHtmlImporter::ProcessContentText() {
  // Content before the first handled tag has nowhere to go.
  if (!Tag()) return;
  TdxString text = GetContentText();
  // Browsers drop the null character, and a document holds none.
  std::erase(text, u'\0');
  // Returning here leaves FCanInsertSpace as the last real text set it, and keeps back() below
  // from being called on an empty string.
  if (text.empty()) return;
  Tag()->AppendContent(text, UseRawContent());
  // Remembered for the next piece of content: after "a " a following " b" loses its leading space,
  // so the document gets "a b". A no-break space does not count as a space here.
  FCanInsertSpace = text.back() != u' ';
}

// ---- appending ----

TdxFontSizeInfo TdxHtmlImporter::ApplyPositionScriptFontSize() const {
  // Changes nothing despite its name: it records the position's font size and whether that size
  // was set explicitly, for RestorePositionScriptFontSize.
  const TdxCharacterFormattingBase& formatting = Position().CharacterFormatting();
  return {formatting.GetDoubleFontSize(),
          formatting.Options().GetValue(TzaDiveDizuUsedCharacterFormattingOption::UseDoubleFontSize)};
}

// Does nothing when the size is unchanged. Otherwise the use flag is cleared after the size is put
// back if it was clear in the snapshot, so that an inherited size does not turn into an explicit
// one.
void TdxHtmlImporter::RestorePositionScriptFontSize(const TdxFontSizeInfo& AInfo) {
  TdxCharacterFormattingBase& formatting = Position().CharacterFormatting();
  if (formatting.GetDoubleFontSize() == AInfo.DoubleFontSize) return;
  formatting.SetDoubleFontSize(AInfo.DoubleFontSize);
  if (!AInfo.UseDoubleFontSize) formatting.ResetUse({TzaDiveDizuUsedCharacterFormattingOption::UseDoubleFontSize});
}

// Runs an insertion and puts the position's font size back afterwards, also when the insertion
// throws, so whatever the insertion does to the size does not reach the content that follows.
template <class F>
void TdxHtmlImporter::KeepingFontSize(F&& AInsert) {
  const TdxFontSizeInfo info = ApplyPositionScriptFontSize();
  try {
    AInsert();
  } catch (...) {
    RestorePositionScriptFontSize(info);
    throw;
  }
  RestorePositionScriptFontSize(info);
}

// The empty-line flag is copied before it is cleared. FIsAdditionalLineBreakBefore thus tells
// whether the content just added followed an empty line, which is how ProcessIsEmptyLine tells two
// line breaks from one.
void TdxHtmlImporter::SetAppendObjectProperty() {
  SetIsEmptyParagraph(false);
  FIsAdditionalLineBreakBefore = FIsEmptyLine;
  FIsEmptyLine = false;
}

void TdxHtmlImporter::AppendText(const TdxString& AText) {
  if (!AText.empty()) AppendText(*GetPieceTable(), AText);
}

void TdxHtmlImporter::AppendText(TdxPieceTable& APieceTable, const TdxString& AText) {
  KeepingFontSize([&] { APieceTable.AppendText(Position(), AText); });
  SetAppendObjectProperty();
}

void TdxHtmlImporter::AppendPlainText(const TdxString& AText) {
  // Works on a copy because the spaces may be swapped for U+00A0; the caller's text stays as it
  // is.
  TdxString text = AText;
  if (FHtmlOptions->ReplaceSpaceWithNonBreakingSpaceInsidePre()) std::replace(text.begin(), text.end(), u' ', u'\u00A0');
  KeepingFontSize([&] { GetPieceTable()->InsertPlainText(Position(), text); });
  SetAppendObjectProperty();
}

// Unlike the text and picture methods, this leaves the empty-paragraph and empty-line flags alone.
void TdxHtmlImporter::AppendParagraph() {
  KeepingFontSize([&] { GetPieceTable()->InsertParagraphCore(Position()); });
}

// Gives the run the formatting saved in the innermost open tag's old position rather than the
// current one. With no open tag the run keeps what it has.
void TdxHtmlImporter::ApplyPreviousCharacterProperties(int32_t ARunIndex) {
  if (TagsStack().empty()) return;
  GetPieceTable()->GetRuns()->GetItem(ARunIndex)->GetCharacterProperties()->CopyFrom(
      TagsStack().back()->OldPosition().CharacterFormatting());
}

// ---- pictures ----

std::unique_ptr<TdxOfficeImageReference> TdxHtmlImporter::CreateUriBasedDiveDizuImage(const TdxString& AUri,
                                                                                     int32_t APixelTargetWidth,
                                                                                     int32_t APixelTargetHeight) {
  // The map holds one image per address, and each call returns a new reference built from it with
  // its own target size. An address used three times gives one map entry and three references. An
  // empty address gives null.
  if (AUri.empty()) return nullptr;
  TdxDocumentModel& model = *GetDocumentModel();
  std::unique_ptr<TdxUriOfficeImage>& image = FUniqueUriBasedImages[AUri];
  if (!image)
    image = std::make_unique<TdxUriOfficeImage>(&model.ImageCache(), &model, std::vector<TdxString>{AUri},
                                                APixelTargetWidth, APixelTargetHeight,
                                                FHtmlOptions->AsyncImageLoading(), 0);
  return std::make_unique<TdxUriOfficeImage>(*image, APixelTargetWidth, APixelTargetHeight);
}

void TdxHtmlImporter::AppendInlineImage(const TdxOfficeImageReference& AImage, float AScaleX, float AScaleY) {
  KeepingFontSize([&] { GetPieceTable()->AppendImage(Position(), AImage, false, AScaleX, AScaleY); });
  SetAppendObjectProperty();
}

// ---- paragraph ends ----

void TdxHtmlImporter::ProcessIsEmptyLine() {
  // Takes away the line breaks that end a paragraph. An empty paragraph has none to remove, and
  // the breaks also stay when the option keeps them or the document allows no paragraphs.
  if (!FIsEmptyLine || IsEmptyParagraph() || FKeepLineBreaksInParagraphEnd ||
      !GetDocumentModel()->GetDocumentCapabilities()->ParagraphsAllowed())
    return;
  TdxHtmlInputPosition& position = Position();
  TdxPieceTable& pieceTable = *GetPieceTable();
  int32_t length = 1;
  if (FIsAdditionalLineBreakBefore) {
    // Two line breaks that end a paragraph become space after it.
    pieceTable.GetParagraphs()->GetItem(position.ParagraphIndex())->SetSpacingAfter(TwoLineBreaksSpacingAfter);
    FIsAdditionalLineBreakBefore = false;
    length = 2;
  }
  // The position steps back first, so that it names the first character to delete and does not
  // point past the text afterwards. With two breaks and the position at 12, it moves to 10 and the
  // characters at 10 and 11 go.
  position.SetLogPosition(position.LogPosition() - length);
  pieceTable.DeleteContent(position.LogPosition(), length, false);
  FIsEmptyLine = false;
}

void TdxHtmlImporter::FixLastParagraph() {
  TdxPieceTable& pieceTable = *GetPieceTable();
  // At most two empty paragraphs go: the one the import added and one the markup left.
  for (int i = 0; i < 2; ++i) {
    // A pass that finds no paragraph to remove instead gives the last run the current character
    // formatting.
    if (pieceTable.ShouldFixLastParagraph()) {
      pieceTable.FixLastParagraph();
      continue;
    }
    TdxTextRunCollection& runs = *pieceTable.GetRuns();
    runs.GetItem(runs.GetCount() - 1)->GetCharacterProperties()->CopyFrom(Position().CharacterFormatting());
  }
  // Bookmarks of the removed paragraphs end at the document's end.
  const int32_t end = pieceTable.GetDocumentEndLogPosition();
  TdxBookmarkCollection& bookmarks = pieceTable.Bookmarks();
  for (int32_t i = 0; i < bookmarks.GetCount(); ++i) {
    TdxBookmark& bookmark = *bookmarks.GetItem(i);
    // Both ends are compared before either is moved. With the document's end at 40, a bookmark
    // from 38 to 42 becomes 38 to 40, and one from 41 to 42 becomes empty at 40.
    const bool startBeyond = bookmark.GetStart() > end;
    const bool endBeyond = bookmark.GetEnd() > end;
    if (startBeyond) bookmark.StartPosition().SetLogPosition(end);
    if (endBeyond) bookmark.EndPosition().SetLogPosition(end);
    if (startBeyond || endBeyond) bookmark.UpdateInterval();
  }
}

void TdxHtmlImporter::SetDefaultDocumentProperties(TdxDocumentModel& AModel) {
  TdxCharacterProperties& character = *AModel.GetDefaultCharacterProperties();
  character.SetFontName(u"Times New Roman");
  // The size counts half points, so 24 is 12 pt.
  character.SetDoubleFontSize(24);
  TdxParagraphProperties& paragraph = *AModel.GetDefaultParagraphProperties();
  paragraph.SetLineSpacing(0);
  paragraph.SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Single);
  paragraph.SetSpacingBefore(0);
  paragraph.SetSpacingAfter(0);
}

// ---- hyperlinks ----

void TdxHtmlImporter::ProcessHyperlinkStart(const TdxHyperlinkInfo& AInfo) {
  // Writes the field's start, its instruction and its separator in that order; what is appended
  // next becomes the field's result until ProcessHyperlinkEnd closes it. If links may not be
  // inserted nothing is stored, and the matching end then does nothing.
  if (!TdxDocumentFormatsHelper::ShouldInsertHyperlink(*GetDocumentModel())) return;
  auto info = std::make_unique<TdxImportFieldInfo>(GetPieceTable());
  TdxImportFieldHelper helper(GetPieceTable());
  helper.ProcessFieldBegin(*info, Position());
  helper.InsertHyperlinkInstruction(AInfo, Position());
  helper.ProcessFieldSeparator(*info, Position());
  FProcessHyperlink = std::move(info);
  FProcessHyperlinkInfo = AInfo.Clone();
}

void TdxHtmlImporter::ProcessHyperlinkEnd() {
  if (!FProcessHyperlink || !TdxDocumentFormatsHelper::ShouldInsertHyperlink(*GetDocumentModel())) return;
  TdxField* field = TdxImportFieldHelper(GetPieceTable()).ProcessFieldEnd(*FProcessHyperlink, Position());
  // The result holds no run when its end comes right after the end of the code, for example runs 7
  // and 8. Such a field is put on the list of empty links and gets no hyperlink information.
  if (FProcessHyperlink->CodeEndIndex() + 1 == FProcessHyperlink->ResultEndIndex())
    FEmptyHyperlinks.push_back(field);
  else
    GetPieceTable()->InsertHyperlinkInfo(field->Index(), *FProcessHyperlinkInfo);
  FProcessHyperlink.reset();
  FProcessHyperlinkInfo.reset();
}

// ---- bookmarks and marks ----

void TdxHtmlImporter::ProcessBookmarkStart(const TdxString& AName) {
  // Open bookmarks are kept on a stack, so nested ones close from the inside out: each end belongs
  // to the latest start.
  auto info = std::make_unique<TdxHtmlBookmarkInfo>();
  info->SetName(AName);
  info->SetStart(Position().LogPosition());
  FProcessBookmarks.push(std::move(info));
}

void TdxHtmlImporter::ProcessBookmarkEnd() {
  if (FProcessBookmarks.empty()) return;
  // The entry is taken off the stack before the checks, so a bookmark that is refused still uses
  // up its end and the outer ones stay paired.
  const std::unique_ptr<TdxHtmlBookmarkInfo> info = std::move(FProcessBookmarks.top());
  FProcessBookmarks.pop();
  info->SetEnd(Position().LogPosition());
  TdxPieceTable& pieceTable = *GetPieceTable();
  if (!GetDocumentModel()->GetDocumentCapabilities()->BookmarksAllowed() || !info->Validate(pieceTable)) return;
  pieceTable.CreateBookmarkCore(info->Start(), info->End() - info->Start(), info->Name(), false);
}

// Must run before the comments are read, since ProcessComment ignores text that is not in the
// table. Registering a mark again does not reset it.
void TdxHtmlImporter::RegisterCommentMarksToCollectPositions(const std::vector<TdxString>& AMarks) {
  for (const TdxString& mark : AMarks) FMarkTable.emplace(mark, nullptr);
}

// Gives -1 both for a mark that was not registered and for one that was not met in the HTML.
int32_t TdxHtmlImporter::GetMarkPosition(const TdxString& AMark) const {
  const auto found = FMarkTable.find(AMark);
  return found == FMarkTable.end() || !found->second ? -1 : found->second->GetStart();
}

// Deletes the bookmarks that stand for marks. The pointers are cleared as well, so GetMarkPosition
// gives -1 afterwards and positions must be read before this call.
void TdxHtmlImporter::RemoveCommentMarks() {
  TdxBookmarkCollection& bookmarks = GetPieceTable()->Bookmarks();
  for (auto& [name, bookmark] : FMarkTable) {
    if (!bookmark) continue;
    for (int32_t i = 0; i < bookmarks.GetCount(); ++i)
      if (bookmarks.GetItem(i) == bookmark) {
        GetPieceTable()->DeleteBookmarkCore(i);
        break;
      }
    bookmark = nullptr;
  }
}

void TdxHtmlImporter::ProcessComment(const TdxComment& AComment) {
  // These two comments switch the browser line-break state whether or not they are registered as
  // marks.
  if (AComment.CommentText() == TdxComment::BrowserLineBreakStart) FInBrowserLineBreak = true;
  else if (AComment.CommentText() == TdxComment::BrowserLineBreakEnd) FInBrowserLineBreak = false;
  const auto found = FMarkTable.find(AComment.CommentText());
  if (found == FMarkTable.end()) return;
  TdxPieceTable& pieceTable = *GetPieceTable();
  int32_t position = Position().LogPosition();
  const int32_t paragraphIndex = Position().ParagraphIndex();
  // A mark at the start of an empty paragraph belongs to the end of the one before.
  if (IsEmptyParagraph() && paragraphIndex > 0 && !pieceTable.GetParagraphs()->GetItem(paragraphIndex - 1)->IsInCell())
    --position;
  // The mark is kept as an empty bookmark, not as a number, so GetMarkPosition reads where it
  // stands at the time of asking. For an empty paragraph starting at 25 the bookmark goes to 24,
  // unless the paragraph before lies in a table cell, where it would land inside the table.
  found->second = pieceTable.CreateBookmarkCore(position, 0, TdxString(MarkBookmarkPrefix) + found->first, false);
}
