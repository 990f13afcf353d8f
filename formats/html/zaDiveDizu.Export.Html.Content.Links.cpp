/*
 * Writes bookmarks and hyperlink fields as HTML anchors. Bookmark boundaries are wrapped in
 * proxies whose positions are adjusted and sorted up front; the exporter then steps through them
 * with a cursor as the walk reaches each run and offset. Hyperlinks follow the field runs instead:
 * the code start run prepares a span, the code end run opens the anchor in it, and the result end
 * run closes it. Both kinds share the control stack, whose top receives new content, so an anchor
 * is open only while it is on that stack.
 */
#include "formats/html/zaDiveDizu.Export.Html.Content.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>

namespace {

using TTag = TdxHtmlTextWriterTag;

// APrefix must already be lower case, since only AText is folded, and only for A to Z: "J" (74)
// becomes "j" (106).
bool StartsWithIgnoringCase(std::u16string_view AText, std::u16string_view APrefix) {
  if (AText.size() < APrefix.size()) return false;
  for (size_t i = 0; i < APrefix.size(); ++i) {
    const char16_t c = AText[i] >= u'A' && AText[i] <= u'Z' ? char16_t(AText[i] + 32) : AText[i];
    if (c != APrefix[i]) return false;
  }
  return true;
}

}  // namespace

// ---- boundary proxies ----

TdxVisitableDocumentIntervalBoundaryProxy::TdxVisitableDocumentIntervalBoundaryProxy(
    std::unique_ptr<TdxVisitableDocumentIntervalBoundary> ABoundary, TdxPieceTable& APieceTable, int32_t ABookmarkIndex)
    : TdxVisitableDocumentIntervalBoundary(ABoundary->Interval()),
      FBoundary(std::move(ABoundary)),
      FPieceTable(APieceTable),
      FPosition(FBoundary->GetPosition().LogPosition()),
      FBookmarkIndex(ABookmarkIndex) {
  // The base reads the interval from ABoundary before it is moved away; the position is then read
  // through FBoundary, which relies on FBoundary being declared before FPosition.
  SetIntervalIndex(ABookmarkIndex);
}

// Converts FPosition afresh, so a moved proxy reports its new place. Each call frees the previous
// result: do not keep the reference across calls.
TdxDocumentModelPosition& TdxVisitableDocumentIntervalBoundaryProxy::GetPosition() const {
  FModelPosition = std::make_unique<TdxDocumentModelPosition>(
      TdxPositionConverter::ToDocumentModelPosition(&FPieceTable, FPosition));
  return *FModelPosition;
}

TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator::TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator(
    TdxPieceTable* APieceTable, bool AIncludeHiddenIntervals)
    : TdxVisitableDocumentIntervalBasedObjectBoundaryIterator(APieceTable, AIncludeHiddenIntervals) {
  PopulateProxies();
}

TdxField* TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator::HyperlinkFieldAt(int32_t ALogPosition) const {
  const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(PieceTable(), ALogPosition);
  // A position past the last run belongs to no run, so it counts as outside any hyperlink.
  if (position.RunIndex() >= PieceTable()->GetRuns()->GetCount()) return nullptr;
  return PieceTable()->GetHyperlinkField(position.RunIndex());
}

int32_t TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator::FieldStart(const TdxField& AField) const {
  return TdxDocumentModelPosition::FromRunStart(PieceTable(), AField.GetFirstRunIndex()).LogPosition();
}

int32_t TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator::FieldEnd(const TdxField& AField) const {
  return TdxDocumentModelPosition::FromRunEnd(PieceTable(), AField.GetLastRunIndex()).LogPosition();
}

// Bookmarks may overlap in the document, but here each is cut where the next in the list begins.
// With no hyperlinks near, bookmarks 2 to 10 and 5 to 12 become 2 to 5 and 5 to 12.
void TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator::PopulateProxies() {
  TdxPieceTable& pieceTable = *PieceTable();
  // The last paragraph mark stays outside, so every anchor closes inside the text.
  const int32_t textEnd = TdxDocumentModelPosition::FromRunStart(&pieceTable, pieceTable.GetRuns()->GetCount() - 1)
                              .LogPosition();
  TdxVisitableDocumentIntervalBoundaryProxy* previousEnd = nullptr;
  const TdxBookmarkList bookmarks = pieceTable.GetBookmarks(IncludeHiddenIntervals());
  for (size_t i = 0; i < bookmarks.size(); ++i) {
    TdxVisitableDocumentIntervalStartBoundaryFactory startFactory;
    TdxVisitableDocumentIntervalEndBoundaryFactory endFactory;
    bookmarks[i]->Visit(startFactory);
    bookmarks[i]->Visit(endFactory);
    const int32_t index = static_cast<int32_t>(i);
    auto start =
        std::make_unique<TdxVisitableDocumentIntervalBoundaryProxy>(std::move(startFactory.FBoundary), pieceTable, index);
    // Compared with the start as stored, before a hyperlink can push that start further on.
    if (previousEnd && previousEnd->LogPosition() > start->LogPosition())
      previousEnd->ChangePosition(start->LogPosition());
    // A start within a hyperlink field moves behind the field, so the bookmark's anchor does not
    // open inside the link's anchor.
    if (const TdxField* field = HyperlinkFieldAt(start->LogPosition())) start->ChangePosition(FieldEnd(*field));
    auto end =
        std::make_unique<TdxVisitableDocumentIntervalBoundaryProxy>(std::move(endFactory.FBoundary), pieceTable, index);
    if (end->LogPosition() > textEnd) end->ChangePosition(textEnd);
    // Moving the start or trimming the end can leave the end in front; the bookmark then collapses
    // to an empty one at its start.
    if (end->LogPosition() < start->LogPosition()) {
      end->ChangePosition(start->LogPosition());
    } else if (end->LogPosition() > start->LogPosition()) {
      // An end within a hyperlink moves back to the front of that field, leaving the whole link
      // outside the bookmark.
      if (const TdxField* field = HyperlinkFieldAt(end->LogPosition())) end->ChangePosition(FieldStart(*field));
    }
    previousEnd = end.get();
    FProxies.push_back(std::move(start));
    FProxies.push_back(std::move(end));
  }
  std::stable_sort(FProxies.begin(), FProxies.end(), [](const auto& A, const auto& B) {
    if (A->LogPosition() != B->LogPosition()) return A->LogPosition() < B->LogPosition();
    // At one place the earlier bookmark closes before the later one opens.
    if (A->GetOrder() != B->GetOrder()) return A->GetOrder() == TdxBookmarkBoundaryOrder::End;
    return A->BookmarkIndex() < B->BookmarkIndex();
  });
}

// ---- the exporter's boundaries ----

std::unique_ptr<TdxVisitableDocumentIntervalBoundaryIterator>
TdxHtmlContentExporter::CreateVisitableDocumentIntervalBoundaryIterator() {
  auto result = std::make_unique<TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator>(PieceTable(), true);
  // The walk owns it from here on; the proxies are read through this record until
  // PopVisitableDocumentIntervalBoundaryIterator.
  FBoundaryIterators.push_back(result.get());
  // One cursor per iterator: both stacks grow and shrink together, and the back entries belong to
  // the walk in progress.
  FNextProxies.push_back(0);
  return result;
}

void TdxHtmlContentExporter::PopVisitableDocumentIntervalBoundaryIterator() {
  TdxDocumentModelExporter::PopVisitableDocumentIntervalBoundaryIterator();
  FBoundaryIterators.pop_back();
  FNextProxies.pop_back();
}

void TdxHtmlContentExporter::TryToExportBookmarks(int32_t ARunIndex, int32_t AOffset) {
  if (FBoundaryIterators.empty()) return;
  TdxHtmlVisitableDocumentIntervalBasedObjectBoundaryIterator& iterator = *FBoundaryIterators.back();
  // The base list served the run splits only: what is written comes from the proxies,
  // and nothing is left for the walk to write at the end.
  while (!iterator.IsDone()) iterator.MoveNext();
  const auto& proxies = iterator.Proxies();
  size_t& next = FNextProxies.back();
  if (next >= proxies.size()) return;
  const int32_t runCount = PieceTable()->GetRuns()->GetCount();
  // A run index past the last run means the end of the document; the extra 1 puts the place beyond
  // the document's end, so proxies waiting there are written too. Otherwise a run starting at 40
  // with offset 3 gives 43, and proxies up to and including 43 are due.
  const int32_t place = ARunIndex >= runCount
                            ? PieceTable()->GetDocumentEndLogPosition() + 1
                            : TdxDocumentModelPosition::FromRunStart(PieceTable(), ARunIndex).LogPosition() + AOffset;
  // The cursor is a reference into FNextProxies, so a later call resumes here and no proxy is
  // written twice.
  for (; next < proxies.size() && proxies[next]->LogPosition() <= place; ++next) proxies[next]->Export(*this);
}

// ---- bookmarks ----

TdxHtmlAnchor& TdxHtmlExportHelper::CreateAnchor() {
  auto anchor = std::make_unique<TdxHtmlAnchor>();
  TdxHtmlAnchor& result = *anchor;
  // The list owns the anchor; the object itself does not move when the list grows, so the returned
  // reference stays usable.
  FObjectsToDelete.push_back(std::move(anchor));
  return result;
}

void TdxHtmlContentExporter::ExportBookmarkStart(TdxBookmark& ABookmark) {
  TdxHtmlAnchor& anchor = FExportHelper->CreateAnchor();
  if (FOptions->UseHtml5())
    anchor.SetAttribute(u"id", ABookmark.Name());
  else
    anchor.SetName(ABookmark.Name());
  AddControlToChild(CurrentParent(), anchor);
  PushControl(anchor);
  // Keyed by the bookmark's address, so the end must arrive with the same object as the start.
  FBookmarkAnchors[&ABookmark] = &anchor;
}

void TdxHtmlContentExporter::ExportBookmarkEnd(TdxBookmark& ABookmark) {
  const auto found = FBookmarkAnchors.find(&ABookmark);
  if (found == FBookmarkAnchors.end()) return;
  TdxHtmlAnchor* anchor = found->second;
  FBookmarkAnchors.erase(found);
  // Otherwise it closes with the element around it.
  if (!FControlStack.empty() && FControlStack.back() == anchor) PopControl();
}

// ---- hyperlinks ----

bool TdxHtmlExportHelper::IsScriptAddress(std::u16string_view AUrl) {
  // Browsers skip blanks and control characters in a scheme, so they are skipped here.
  std::u16string scheme;
  for (const char16_t c : AUrl) {
    if (c <= u' ') continue;
    scheme += c;
    if (c == u':' || scheme.size() > 11) break;
  }
  return StartsWithIgnoringCase(scheme, u"javascript:") || StartsWithIgnoringCase(scheme, u"vbscript:");
}

// Address "a.htm" with bookmark "x" is converted as "a.htm#x"; a bookmark alone becomes "#x"
// without conversion. With neither, or with a script address, the anchor is still returned but has
// no href.
TdxHtmlAnchor& TdxHtmlExportHelper::CreateHyperlinkControlCore(const TdxHyperlinkInfo& AInfo) {
  TdxHtmlAnchor& anchor = CreateAnchor();
  const TdxString& address = AInfo.NavigateUri();
  const TdxString& bookmark = AInfo.Anchor();
  TdxString url;
  if (!address.empty())
    url = TdxHyperlinkUriHelper::ConvertToUrl(bookmark.empty() ? address : address + u"#" + bookmark);
  else if (!bookmark.empty())
    url = u"#" + bookmark;
  if (!url.empty() && !IsScriptAddress(url)) anchor.SetHRef(url);
  if (!AInfo.Target().empty()) anchor.SetTarget(AInfo.Target());
  if (!AInfo.ToolTip().empty()) anchor.SetTitle(AInfo.ToolTip());
  return anchor;
}

// True only while the last text control is still the final child of AParent; anything added after
// it makes this false.
bool TdxHtmlContentExporter::IsLastCreatedTextControl(TdxWebControlBase& AParent) const {
  TdxWebControlCollection& children = AParent.GetControls();
  return FLastCreatedTextControl && children.GetCount() > 0 &&
         &children.GetItem(children.GetCount() - 1) == FLastCreatedTextControl;
}

void TdxHtmlContentExporter::ExportFieldCodeStartRun(TdxFieldCodeStartRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeStartRun(ARun);
  // The level is read after the base call. A field nested in another has a level above 1 and opens
  // no link of its own.
  if (FieldLevel() != 1 || !PieceTable()->GetHyperlinkField(ARun.GetRunIndex())) return;
  FinishHyperlinkExport();
  // The span the anchor goes into.
  ExportCore(CreateHyperlinkTextProperties(ARun), u"");
}

TdxHtmlExporterTextProperties TdxHtmlContentExporter::CreateHyperlinkTextProperties(const TdxTextRunBase& ARun) const {
  TdxHtmlExporterTextProperties result = CreateHtmlExporterTextProperties(ARun);
  // Superscript or subscript on the field's run is dropped for the link's span and anchor.
  result.FScript = TdxCharacterFormattingScript::Normal;
  return result;
}

void TdxHtmlContentExporter::ExportFieldCodeEndRun(TdxFieldCodeEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldCodeEndRun(ARun);
  if (FieldLevel() != 0) return;
  const TdxField* field = PieceTable()->GetHyperlinkField(ARun.GetRunIndex());
  if (!field) return;
  // Remembered so that ExportFieldResultEndRun can tell this field's end from that of a field
  // nested in its result.
  FHyperlinkField = field;
  StartHyperlinkExport(PieceTable()->GetHyperlinkInfo(*field), CreateHyperlinkTextProperties(ARun));
}

void TdxHtmlContentExporter::StartHyperlinkExport(const TdxHyperlinkInfo& AInfo,
                                                  const TdxHtmlExporterTextProperties& AProperties) {
  // Only the address is kept, and ReopenHyperlink reads through it, so AInfo must outlive the
  // link.
  FHyperlinkInfo = &AInfo;
  TdxHtmlAnchor& anchor = FExportHelper->CreateHyperlinkControlCore(AInfo);
  FExportHelper->SetTextProperties(anchor, AProperties, false);
  FHyperlinkProperties = AProperties;
  StartHyperlinkExportCore(anchor);
}

void TdxHtmlContentExporter::StartHyperlinkExportCore(TdxHtmlAnchor& AAnchor) {
  TdxWebControlBase& parent = CurrentParent();
  // Normally the span just made by ExportFieldCodeStartRun; if something else was added since, the
  // anchor goes straight into the parent.
  TdxWebControlBase& container = IsLastCreatedTextControl(parent) ? *FLastCreatedTextControl : parent;
  AddControlToChild(container, AAnchor);
  PushControl(AAnchor);
  FHyperlinkControl = &AAnchor;
  FLastCreatedTextControl = nullptr;
}

// Continues a link whose anchor left the stack with an enclosing element, by opening a second
// anchor from the same info. Does nothing when no link is active or its anchor is still open. The
// new anchor gets no text properties, hence the reset.
void TdxHtmlContentExporter::ReopenHyperlink() {
  if (!FHyperlinkControl || std::find(FControlStack.begin(), FControlStack.end(), FHyperlinkControl) != FControlStack.end())
    return;
  FHyperlinkProperties.reset();
  StartHyperlinkExportCore(FExportHelper->CreateHyperlinkControlCore(*FHyperlinkInfo));
}

void TdxHtmlContentExporter::FinishHyperlinkExport() {
  if (!FHyperlinkControl) return;
  const auto found = std::find(FControlStack.begin(), FControlStack.end(), FHyperlinkControl);
  // Closes the anchor and whatever is still open inside it: a stack of body, p, a, span is cut to
  // body, p. If the anchor has already left the stack, only the link state is cleared.
  if (found != FControlStack.end()) FControlStack.erase(found, FControlStack.end());
  FHyperlinkControl = nullptr;
  FHyperlinkInfo = nullptr;
  FHyperlinkField = nullptr;
  FHyperlinkProperties.reset();
  FLastCreatedTextControl = nullptr;
}

void TdxHtmlContentExporter::ExportFieldResultEndRun(TdxFieldResultEndRun& ARun) {
  TdxDocumentModelExporter::ExportFieldResultEndRun(ARun);
  if (FHyperlinkField && FHyperlinkField == PieceTable()->FindFieldByRunIndex(ARun.GetRunIndex()))
    FinishHyperlinkExport();
}
