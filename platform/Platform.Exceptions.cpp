#include "platform/Platform.Exceptions.h"

#include "platform/Platform.Unicode.h"

EPlatformException::EPlatformException(std::u16string AMessage)
    : FMessage(std::move(AMessage)), FUtf8Message(Utf16ToUtf8(FMessage)) {}
