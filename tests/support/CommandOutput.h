#pragma once

// Running the programs interop tests check our files with (pdftotext, pdfinfo, qpdf …).

#include <cstdio>
#include <cstdlib>
#include <string>

namespace velmo::test {

// The standard output of a shell command.
inline std::string OutputOf(const std::string& ACommand) {
  std::string result;
  if (std::FILE* pipe = popen(ACommand.c_str(), "r")) {
    char buffer[4096];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) result.append(buffer, count);
    pclose(pipe);
  }
  return result;
}

inline bool HasProgram(const std::string& AName) {
  return std::system(("command -v " + AName + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace velmo::test
