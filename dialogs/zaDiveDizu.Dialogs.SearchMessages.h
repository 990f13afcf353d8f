#pragma once

// The texts the find and replace dialog shows when a stretch of the search is done:
// the engine's own localised messages, joined into the question asked at the edge of
// the selection or the document and into the closing message.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.SearchContext.h"

#include <cstdint>

class TdxSearchCompleteMessageHelper {
public:
  static TdxString GetSearchInSelectionCompleteMessage();
  static TdxString GetSearchInForwardDirectionCompleteMessage();
  static TdxString GetSearchInBackwardDirectionCompleteMessage();
  static TdxString GetSearchCompleteMessage();
  static TdxString GetContinueSearchInRemainderQuestion();
  static TdxString GetContinueSearchFromBeginningQuestion();
  static TdxString GetContinueSearchFromEndQuestion();
  static TdxString GetSearchItemNotFoundMessage();
  // "N replacements were made." with the count in decimal digits.
  static TdxString GetReplacementsCountMessage(int32_t ACount);
  static TdxString GetIncorrectRegExpMessage();

  // The "%s" template of a question at the edge of AScope searched in ADirection: the
  // result, " %s " and the question; only the blanks where the pair names no edge.
  static TdxString GetCommonMessageTemplate(TdxSearchScope AScope, TzaDiveDizuSearchDirection ADirection);
  // The closing "The search is complete. %s".
  static TdxString GetCompleteMessageTemplate();
  // The placeholder of a find: the not-found text without a match, else nothing.
  static TdxString GetFindResultText(int32_t AMatchCount);
  // The placeholder of a replace-all: the not-found text without a replacement, else the count.
  static TdxString GetReplaceAllResultText(int32_t AReplaceCount);
  // ATemplate with its one "%s" filled.
  static TdxString FillTemplate(const TdxString& ATemplate, const TdxString& AText);
};
