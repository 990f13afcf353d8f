/*
 * Stores each exception's message in UTF-16 and UTF-8, and turns a caught standard exception into
 * text for the user.
 */
#include "platform/Platform.Exceptions.h"

#include "platform/Platform.Stream.Strs.h"
#include "platform/Platform.Unicode.h"

#include <new>

// The list is expanded three times below, for declarations, definitions and the address table, so
// a new text needs one entry here.
#define PLATFORM_EXCEPTION_STRS(X) \
  X(sdxOutOfMemory, u"There is not enough memory to finish the operation.")

PLATFORM_EXCEPTION_STRS(VELMO_DECLARE_RESOURCE_STRING)
PLATFORM_EXCEPTION_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {PLATFORM_EXCEPTION_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GTextsRegistration(PlatformTextsProductKey, GTexts);

}  // namespace

// AMessage is already moved from when the UTF-8 copy is made, so that reads FMessage, which must
// stay declared first.
EPlatformException::EPlatformException(std::u16string AMessage)
    : FMessage(std::move(AMessage)), FUtf8Message(Utf16ToUtf8(FMessage)) {}

std::u16string ExceptionMessage(const std::exception& AError) {
  if (const auto* own = dynamic_cast<const EPlatformException*>(&AError)) return own->Message();
  if (dynamic_cast<const std::bad_alloc*>(&AError)) return GetResString(sdxOutOfMemory);
  return Utf8ToUtf16(AError.what());
}
