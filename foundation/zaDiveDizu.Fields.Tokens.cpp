#include "foundation/zaDiveDizu.Fields.Tokens.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

TdxToken::TdxToken(TdxTokenKind AKind, int32_t APosition, TdxString AValue, int32_t ALength)
    : FKind(static_cast<int32_t>(AKind)), FPosition(APosition), FLength(ALength), FTokenValue(std::move(AValue)) {}

const std::shared_ptr<IdxToken>& TdxTokenList::GetItem(int32_t AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) TzaDiveDizuExceptions::ThrowArgumentException(u"AIndex", AIndex);
  return FItems[AIndex];
}
