#pragma once

// The find-and-replace engine over a story's visible text: the buffered character
// iterator, the Boyer-Moore and regular-expression searchers, the search strategies
// and the search provider with its interval states.

#include "model/zaDiveDizu.DocumentModel.Search.BoyerMoore.h"
#include "model/zaDiveDizu.DocumentModel.Search.CharacterIterator.h"
#include "model/zaDiveDizu.DocumentModel.Search.Provider.h"
#include "model/zaDiveDizu.DocumentModel.Search.Regex.h"
#include "model/zaDiveDizu.DocumentModel.Search.Strategies.h"
