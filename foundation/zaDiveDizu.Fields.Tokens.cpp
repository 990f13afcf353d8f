#include "foundation/zaDiveDizu.Fields.Tokens.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <utility>

TdxToken::TdxToken(TdxTokenKind AKind, int32_t APosition, TdxString AValue, int32_t ALength)
    : FKind(static_cast<int32_t>(AKind)), FPosition(APosition), FLength(ALength), FTokenValue(std::move(AValue)) {}

const std::shared_ptr<IdxToken>& TdxTokenList::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) TzaDiveDizuExceptions::ThrowArgumentException(u"AIndex", AIndex);
  return FItems[AIndex];
}

TdxString EscapeFieldCodeQuotedText(const TdxString& AText) {
  TdxString result;
  size_t backslashes = 0;
  for (const char16_t c : AText) {
    if (c == u'\\') {
      ++backslashes;
    } else {
      if (c == u'"') result.append(backslashes + 1, u'\\');
      backslashes = 0;
    }
    result += c;
  }
  return result.append(backslashes, u'\\');
}

bool TdxQuotedTextReader::Add(char16_t AChar) {
  if (AChar == u'\\') {
    ++FBackslashes;
    return true;
  }
  const size_t backslashes = std::exchange(FBackslashes, 0);
  if (AChar != u'"') {
    FText.append(backslashes, u'\\') += AChar;
    return true;
  }
  FText.append(backslashes / 2, u'\\');
  if (backslashes % 2 == 0) return false;  // the closing quote
  FText += AChar;
  return true;
}
