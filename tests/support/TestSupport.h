#pragma once

#include <filesystem>

namespace velmo::test {

// The folder of the repository's test files (tests/data), from VELMO_TEST_DATA.
std::filesystem::path DataPath();

}  // namespace velmo::test
