#pragma once

// Weak digests that old document formats still store in password hashes.

#include "platform/Platform.Crypto.h"

// The MD5 digest (16 bytes), from the backend.
TdxBytes Md5Digest(TdxByteSpan AData);
// The MD2 digest (16 bytes); always the built-in implementation, as current backends
// leave MD2 out.
TdxBytes Md2Digest(TdxByteSpan AData);
