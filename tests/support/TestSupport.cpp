#include "support/TestSupport.h"

#include <cstdlib>

namespace velmo::test {

std::filesystem::path DataPath() {
  const char* dir = std::getenv("VELMO_TEST_DATA");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(VELMO_TEST_DATA_DEFAULT);
}

}  // namespace velmo::test
