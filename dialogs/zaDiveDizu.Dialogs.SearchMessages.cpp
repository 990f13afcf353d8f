/*
 * Builds the messages for a finished stretch of a search from localised resource strings. A table
 * maps scope and direction to a result and a question, which GetCommonMessageTemplate joins around
 * a "%s". The find or replace-all result text is made separately, and FillTemplate puts it into
 * the question or into the closing message. Nothing is stored between calls.
 */
#include "dialogs/zaDiveDizu.Dialogs.SearchMessages.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.Strs.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.ResourceStrings.h"

#include <array>

namespace {

using S = TdxSearchScope;
using D = TzaDiveDizuSearchDirection;

// The edges that have a question; any other pair of scope and direction has none.
struct TEdgeTexts {
  S Scope;
  // When true, Direction is not compared, so the row holds for both ways through the selection.
  bool AnyDirection;
  D Direction;
  // Pointers to the resources, not their texts: the wording is looked up at each call and not
  // fixed when the table is built.
  const TdxResourceString* Result;
  const TdxResourceString* Question;
};

// A search forward ends at the edge below the selection and one backward at the edge above it,
// hence one direction for each. The Forward in the first row is a filler.
const std::array<TEdgeTexts, 3> GEdges{{
    {S::SelectedText, true, D::Forward, &szaDiveDizuExceptionSearchInSelectionComplete,
     &szaDiveDizuExceptionContinueSearchInRemainderQuestion},
    {S::BelowSelectedText, false, D::Forward, &szaDiveDizuExceptionSearchInForwardDirectionComplete,
     &szaDiveDizuExceptionContinueSearchFromBeginningQuestion},
    {S::AboveSelectedText, false, D::Backward, &szaDiveDizuExceptionSearchInBackwardDirectionComplete,
     &szaDiveDizuExceptionContinueSearchFromEndQuestion},
}};

// to_string yields ASCII digits and perhaps a minus sign, so widening character by character gives
// correct UTF-16.
std::u16string Decimal(int32_t AValue) {
  const std::string digits = std::to_string(AValue);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

TdxString TdxSearchCompleteMessageHelper::GetSearchInSelectionCompleteMessage() {
  return GetResString(szaDiveDizuExceptionSearchInSelectionComplete);
}
TdxString TdxSearchCompleteMessageHelper::GetSearchInForwardDirectionCompleteMessage() {
  return GetResString(szaDiveDizuExceptionSearchInForwardDirectionComplete);
}
TdxString TdxSearchCompleteMessageHelper::GetSearchInBackwardDirectionCompleteMessage() {
  return GetResString(szaDiveDizuExceptionSearchInBackwardDirectionComplete);
}
TdxString TdxSearchCompleteMessageHelper::GetSearchCompleteMessage() {
  return GetResString(szaDiveDizuExceptionSearchComplete);
}
TdxString TdxSearchCompleteMessageHelper::GetContinueSearchInRemainderQuestion() {
  return GetResString(szaDiveDizuExceptionContinueSearchInRemainderQuestion);
}
TdxString TdxSearchCompleteMessageHelper::GetContinueSearchFromBeginningQuestion() {
  return GetResString(szaDiveDizuExceptionContinueSearchFromBeginningQuestion);
}
TdxString TdxSearchCompleteMessageHelper::GetContinueSearchFromEndQuestion() {
  return GetResString(szaDiveDizuExceptionContinueSearchFromEndQuestion);
}
TdxString TdxSearchCompleteMessageHelper::GetSearchItemNotFoundMessage() {
  return GetResString(szaDiveDizuExceptionSearchItemNotFound);
}
TdxString TdxSearchCompleteMessageHelper::GetReplacementsCountMessage(int32_t ACount) {
  // The count is turned into text first and handed over as a string argument.
  return Format(GetResString(szaDiveDizuExceptionReplacementsCount), {Decimal(ACount)});
}
TdxString TdxSearchCompleteMessageHelper::GetIncorrectRegExpMessage() {
  return GetResString(szaDiveDizuExceptionIncorrectPattern);
}

TdxString TdxSearchCompleteMessageHelper::GetCommonMessageTemplate(TdxSearchScope AScope,
                                                                  TzaDiveDizuSearchDirection ADirection) {
  // Each scope has one row, so at most one can match and the order of rows does not matter.
  // BelowSelectedText with Forward finds the second row; with Backward it finds none and falls
  // through to the blanks.
  for (const TEdgeTexts& edge : GEdges)
    if (edge.Scope == AScope && (edge.AnyDirection || edge.Direction == ADirection))
      return GetResString(*edge.Result) + u" %s " + GetResString(*edge.Question);
  // Still a template, so the caller can fill it without knowing whether an edge was found.
  return u" %s ";
}

TdxString TdxSearchCompleteMessageHelper::GetCompleteMessageTemplate() { return GetSearchCompleteMessage() + u" %s"; }

TdxString TdxSearchCompleteMessageHelper::GetFindResultText(int32_t AMatchCount) {
  // After a match the empty text leaves the closing message with just its own sentence and the
  // blank behind it.
  return AMatchCount <= 0 ? GetSearchItemNotFoundMessage() : TdxString();
}

TdxString TdxSearchCompleteMessageHelper::GetReplaceAllResultText(int32_t AReplaceCount) {
  // A count of 0 gives the not-found text, a count of 3 the sentence with "3" in it.
  return AReplaceCount <= 0 ? GetSearchItemNotFoundMessage() : GetReplacementsCountMessage(AReplaceCount);
}

TdxString TdxSearchCompleteMessageHelper::FillTemplate(const TdxString& ATemplate, const TdxString& AText) {
  // A count sentence arrives with its own placeholder already filled, so one argument is enough
  // here.
  return Format(ATemplate, {AText});
}
