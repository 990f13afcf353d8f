/*
 * Turns the dialog's texts and options into the document's search parameters and starts the
 * search. Find, Replace and ReplaceAll take the same path: settle whether the selection is the
 * scope, write the parameters, then run the helper's command. A regular expression is scanned on
 * the way, which rewrites bare anchors and copies sets and escapes unchanged. The parameters and
 * the search state live in the document model and are fetched from it at each use.
 */
#include "dialogs/zaDiveDizu.Dialogs.SearchController.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Character.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <algorithm>

namespace {

// Zero-width, so a replacement keeps the paragraph mark and "$1" names the user's
// group. The start holds where no character precedes: the search engine reads one
// character before its range as context and never starts a match inside a window
// where text before it was cut off, so only the start of the document qualifies.
constexpr char16_t GParagraphStart[] = u"(?<![^\\r\\n])";
constexpr char16_t GParagraphEnd[] = u"(?=[\\r\\n])";

// Copies the set opening at AIndex ("[", an optional "^", a leading "]" taken
// literally, escapes and "[:class:]" inside) and returns the index behind it.
size_t CopySet(const TdxString& AText, size_t AIndex, TdxString& AResult) {
  const size_t size = AText.size();
  size_t i = AIndex + 1;
  if (i < size && AText[i] == u'^') ++i;
  // A "]" in first place does not close the set: "[]a]" ends at index 3, "[^]a]" at index 4.
  if (i < size && AText[i] == u']') ++i;
  while (i < size && AText[i] != u']') {
    if (AText[i] == u'\\') {
      // An escaped "]" must not end the set. The limit covers a backslash that is the last
      // character.
      i = std::min(i + 2, size);
    } else if (AText.compare(i, 2, u"[:") == 0) {
      const size_t end = AText.find(u":]", i + 2);
      // The "]" of "[:alpha:]" would otherwise end the set too early. Without a ":]" the "["
      // counts as a plain character.
      i = end == TdxString::npos ? i + 1 : end + 2;
    } else {
      ++i;
    }
  }
  // Steps behind the closing "]". In an unclosed set i already equals the size, and the rest of
  // the text is copied as it stands.
  i = std::min(i + 1, size);
  AResult.append(AText, AIndex, i - AIndex);
  return i;
}

// Copies the escape at AIndex, a quoted "\Q...\E" whole; returns the index behind it.
size_t CopyEscape(const TdxString& AText, size_t AIndex, TdxString& AResult) {
  // A backslash at the very end is copied alone.
  size_t end = std::min(AIndex + 2, AText.size());
  if (AText.compare(AIndex, 2, u"\\Q") == 0) {
    // An unclosed quotation runs to the end of the text, so its "^" and "$" stay literal.
    const size_t quoteEnd = AText.find(u"\\E", AIndex + 2);
    end = quoteEnd == TdxString::npos ? AText.size() : quoteEnd + 2;
  }
  AResult.append(AText, AIndex, end - AIndex);
  return end;
}

}  // namespace

TdxString TdxSearchFormControllerBase::TranslateRegularExpression(const TdxString& AExpression) {
  // The general path would give two zero-width tests and an empty match in front of the mark.
  // Matching the mark itself lets a replacement take the paragraph away.
  if (IsParagraphExpression(AExpression)) return TdxString(GParagraphStart) + u'\r';
  TdxString result;
  // Each branch advances i itself, the copiers by a whole token. "^a[$^]\$$" gives the start test,
  // then "a", "[$^]" and "\$" unchanged, then the end test for the last "$".
  for (size_t i = 0; i < AExpression.size();) {
    const char16_t c = AExpression[i];
    if (c == u'\\') {
      i = CopyEscape(AExpression, i, result);
    } else if (c == u'[') {
      i = CopySet(AExpression, i, result);
    } else {
      if (c == u'^')
        result += GParagraphStart;
      else if (c == u'$')
        result += GParagraphEnd;
      else
        result += c;
      ++i;
    }
  }
  return result;
}

TdxSearchHelperBase& TdxSearchFormControllerBase::SearchHelper() {
  // The helper holds the chosen direction, so one instance serves all later searches.
  if (!FSearchHelper) FSearchHelper = CreateSearchHelper();
  return *FSearchHelper;
}

TdxDocumentModel* TdxSearchFormControllerBase::GetDocumentModel() const {
  return FControl->GetInnerControl()->GetDocumentModel();
}

TdxSearchParameters& TdxSearchFormControllerBase::GetSearchParameters() const {
  return GetDocumentModel()->SearchParameters();
}

TdxSearchContext& TdxSearchFormControllerBase::GetSearchContext() const { return *GetDocumentModel()->SearchContext(); }

TdxString TdxSearchFormControllerBase::GetSelectedText() const {
  const TdxString text = GetDocumentModel()->GetSelectionText();
  const auto first = std::find_if_not(text.begin(), text.end(), TdxCharacter::IsWhiteSpace);
  // base() of the reverse iterator points one behind the last character that is not white space:
  // for "  ab " first is at 2 and last at 4. In a text of white space alone last falls before
  // first, which gives the empty string.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), TdxCharacter::IsWhiteSpace).base();
  return first < last ? TdxString(first, last) : TdxString();
}

bool TdxSearchFormControllerBase::TryGetSearchStringFromSelection(TdxString& AText) {
  AText.clear();
  if (!GetDocumentModel()->IsTextSelectedOnly()) return false;
  TdxString text = GetSelectedText();
  // The text is already trimmed, so "word " still passes as "word", while "two words" is refused.
  // AText stays empty on each failure.
  if (text.empty() || ShouldSearchInSelection(text)) return false;
  AText = std::move(text);
  return true;
}

bool TdxSearchFormControllerBase::ShouldSearchInSelection(const TdxString& AText) {
  return std::any_of(AText.begin(), AText.end(), TdxCharacter::IsWhiteSpace);
}

void TdxSearchFormControllerBase::ValidateSelectedTextOnSearchPossibility() {
  if (GetSearchContext().GetSearchState() != TdxSearchState::FindStart) return;
  // An empty selection has no white space and turns the selection scope off.
  GetSearchParameters().SetFindInSelection(ShouldSearchInSelection(GetSelectedText()));
}

TdxString TdxSearchFormControllerBase::GetRegularExpression() { return TranslateRegularExpression(FSearchString); }

void TdxSearchFormControllerBase::PopulateSearchParameters() {
  TdxSearchParameters& parameters = GetSearchParameters();
  // Without the regular expression option "^" and "$" reach the parameters as typed.
  parameters.SetSearchString(FRegularExpression ? GetRegularExpression() : FSearchString);
  parameters.SetUseRegularExpression(FRegularExpression);
  parameters.SetCaseSensitive(FCaseSensitive);
  parameters.SetFindWholeWord(FFindWholeWord);
  parameters.SetReplaceString(FReplaceString);
}

void TdxSearchFormControllerBase::Find() {
  // The scope is set apart from the other parameters, and PopulateSearchParameters does not touch
  // it. Both must be in place before the command runs.
  ValidateSelectedTextOnSearchPossibility();
  PopulateSearchParameters();
  SearchHelper().ExecuteFindCommand();
}

void TdxSearchFormControllerBase::Replace() {
  ValidateSelectedTextOnSearchPossibility();
  PopulateSearchParameters();
  SearchHelper().ExecuteReplaceCommand();
}

void TdxSearchFormControllerBase::ReplaceAll() {
  ValidateSelectedTextOnSearchPossibility();
  PopulateSearchParameters();
  SearchHelper().ExecuteReplaceAllCommand();
}
