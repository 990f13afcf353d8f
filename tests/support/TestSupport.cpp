#include "support/TestSupport.h"

#include "platform/Platform.Exceptions.h"

#include <cstdlib>

namespace velmo::test {

std::filesystem::path DataPath() {
  const char* dir = std::getenv("VELMO_TEST_DATA");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(VELMO_TEST_DATA_DEFAULT);
}

std::u16string MessageOf(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EPlatformException& E) {
    return E.Message();
  }
  return u"<nothing raised>";
}

}  // namespace velmo::test
