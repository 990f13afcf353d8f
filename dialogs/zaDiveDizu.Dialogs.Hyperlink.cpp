/*
 * Loads a hyperlink record into working strings and writes them back into the controller's own
 * copy of the parameters when changes are applied. Construction decides whether the link opens as
 * an address or as a bookmark, fills the text to display and remembers it as the baseline.
 * GetTextSource compares against that baseline, so both the fallback text and the reported source
 * depend on it. ApplyChanges writes the target first, then the text, then the text source.
 */
#include "dialogs/zaDiveDizu.Dialogs.Hyperlink.h"

#include "dialogs/zaDiveDizu.Dialogs.Bookmark.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

TdxHyperlinkFormController::TdxHyperlinkFormController(const TdxHyperlinkFormControllerParameters& AParameters)
    : FControllerParameters(AParameters), FControl(AParameters.Control()) {
  // Runs once all members are set, as choosing between address and bookmark may search the
  // document through FControl.
  InitializeController();
}

void TdxHyperlinkFormController::InitializeController() {
  const TdxHyperlinkInfo& info = HyperlinkInfo();
  if (CanUseNavigateUri(info.NavigateUri(), info.Anchor())) {
    // An anchor that names no bookmark still shows, as an address of this document.
    FNavigateUri = info.CreateUrl();
    if (FNavigateUri.empty() && !info.Anchor().empty()) FNavigateUri = u"#" + info.Anchor();
    // With neither address nor anchor the box opens with the scheme already in place.
    if (FNavigateUri.empty()) FNavigateUri = u"http://";
    FUriType = TdxHyperlinkUriType::Url;
  } else {
    FAnchor = info.Anchor();
    FUriType = TdxHyperlinkUriType::Anchor;
  }
  FToolTip = info.ToolTip();
  FTarget = info.Target();
  if (const TdxRunInfo* range = FControllerParameters.Values.RunInfo) {
    const TdxDocumentModelPosition& start = range->GetNormalizedStart();
    const TdxDocumentModelPosition& end = range->GetNormalizedEnd();
    // An empty range keeps the text the parameters came with. A range whose text can't be changed
    // opens with an empty text.
    if (end.LogPosition() > start.LogPosition())
      SetTextToDisplay(CanChangeDisplayText() ? TrimDialogText(GetText(start, end)) : TdxString());
  }
  // Taken after the text is filled above; taken earlier, a dialog confirmed without edits would
  // report NewText.
  FInitialTextToDisplay = GetTextToDisplay();
}

// Compares values, not edits: a text that was changed and then typed back counts as ExistingText.
TdxTextToDisplaySource TdxHyperlinkFormController::GetTextSource() const {
  return GetTextToDisplay() != FInitialTextToDisplay ? TdxTextToDisplaySource::NewText
                                                     : TdxTextToDisplaySource::ExistingText;
}

bool TdxHyperlinkFormController::CanUseNavigateUri(const TdxString& AUri, const TdxString& AAnchor) const {
  return !(AUri.empty() && !AAnchor.empty() && BookmarkExists(AAnchor));
}

bool TdxHyperlinkFormController::BookmarkExists(const TdxString& AName) const {
  const TdxBookmarkList bookmarks = GetDocumentBookmarks(*FControl->GetInnerControl()->GetDocumentModel(), true);
  return TdxBookmarkFormController::FindBookmarkByName(bookmarks, AName) != nullptr;
}

bool TdxHyperlinkFormController::CanChangeDisplayText() const {
  const TdxRunInfo* range = FControllerParameters.Values.RunInfo;
  if (!range) return true;
  if (range->GetNormalizedStart().ParagraphIndex() != range->GetNormalizedEnd().ParagraphIndex()) return false;
  return !static_cast<TdxPieceTable*>(range->Start().PieceTable())->HasInlinePicture(*range);
}

TdxString TdxHyperlinkFormController::GetText(const TdxDocumentModelPosition& AStart,
                                              const TdxDocumentModelPosition& AEnd) const {
  auto* pieceTable = static_cast<TdxPieceTable*>(AStart.PieceTable());
  const TdxVisibleTextFilterBase* filter = pieceTable->VisibleTextFilter();
  // Without a filter every run counts as visible.
  return pieceTable->GetFilteredPlainText(
      AStart, AEnd, [filter](int32_t ARunIndex) { return !filter || filter->IsRunVisible(ARunIndex); });
}

void TdxHyperlinkFormController::ApplyChanges(bool AUseAnchor) {
  if (AUseAnchor)
    SetAnchorCore();
  else
    SetNavigateUriCore();
  TdxHyperlinkInfo& info = Info();
  info.SetToolTip(FToolTip);
  info.SetTarget(FTarget);
  info.SetVisited(false);
  ApplyTextToDisplay(AUseAnchor);
  // Read last, since ApplyTextToDisplay may just have replaced the text.
  FControllerParameters.Values.TextSource = GetTextSource();
}

// With the address emptied, CanUseNavigateUri opens the link as a bookmark next time, for as long
// as that bookmark exists.
void TdxHyperlinkFormController::SetAnchorCore() {
  Info().SetNavigateUri(TdxString());
  Info().SetAnchor(FAnchor);
}

// "a#b#c" leads to "c" in "a#b"; a "#" that opens or ends the address is part of it.
void TdxHyperlinkFormController::SetNavigateUriCore() {
  const TdxString uri = TrimDialogText(FNavigateUri);
  const size_t found = uri.rfind(u'#');
  const TdxString anchor = found != TdxString::npos && found > 0 ? uri.substr(found + 1) : TdxString();
  Info().SetAnchor(anchor);
  Info().SetNavigateUri(TdxHyperlinkUriHelper::EnsureUriIsValid(anchor.empty() ? uri : uri.substr(0, found)));
}

// A link to a bookmark shows the bookmark's name even when an address was typed
// before the user switched to the bookmark.
void TdxHyperlinkFormController::ApplyTextToDisplay(bool AUseAnchor) {
  // Only a text the user emptied is filled in: if it opened as "Home" and is now empty, the source
  // is NewText. A text that was empty from the start is ExistingText and stays empty.
  if (!GetTextToDisplay().empty() || GetTextSource() != TdxTextToDisplaySource::NewText) return;
  SetTextToDisplay(!AUseAnchor && !FNavigateUri.empty() ? FNavigateUri : FAnchor);
}
