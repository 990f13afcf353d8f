#pragma once

// Exceptions the readers and writers of several formats raise alike.

#include "platform/Platform.Exceptions.h"

// A value outside the range its argument allows; the message names the argument.
class EArgumentOutOfRangeException : public EPlatformArgument {
public:
  using EPlatformArgument::EPlatformArgument;
};
