#pragma once

// Weak digests that old document formats still store in password hashes.

#include "platform/Platform.Crypto.h"

// The MD2 digest (16 bytes); always the built-in implementation, as current backends
// leave MD2 out.
TdxBytes Md2Digest(TdxByteSpan AData);
