#pragma once

#include "foundation/zaDiveDizu.Utils.Exceptions.h"

// What TzaDiveDizuExceptions::ThrowArgumentException raises: "'%s' is not a valid value
// for '%s'", a value an operation does not take. The readers tell it from their own
// errors, whose messages the user reads.
class EzaDiveDizuInvalidValueException : public EzaDiveDizuException {
public:
  using EzaDiveDizuException::EzaDiveDizuException;
};
