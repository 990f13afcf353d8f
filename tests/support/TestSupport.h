#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace velmo::test {

// The folder of the repository's test files (tests/data), from VELMO_TEST_DATA.
std::filesystem::path DataPath();

// The message of the platform exception AAction raises, "<nothing raised>" without one.
std::u16string MessageOf(const std::function<void()>& AAction);

}  // namespace velmo::test
