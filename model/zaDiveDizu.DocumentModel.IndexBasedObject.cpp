/*
 * Raises the errors of index-based storage: a null argument throws the platform's exception
 * directly, while the other two failures go through the shared exception helpers.
 */
#include "model/zaDiveDizu.DocumentModel.IndexBasedObject.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

void TdxIndexBasedObjectExceptions::ThrowArgumentNull(const char16_t* AArgumentName) {
  throw EPlatformArgument(AArgumentName);
}

void TdxIndexBasedObjectExceptions::ThrowInternalError() { TzaDiveDizuExceptions::ThrowInternalException(); }

void TdxIndexBasedObjectExceptions::ThrowInvalidCacheIndex(int32_t AIndex) {
  TzaDiveDizuExceptions::ThrowArgumentException(u"Index", AIndex);
}
