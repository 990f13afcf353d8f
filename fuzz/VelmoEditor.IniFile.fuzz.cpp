// The INI reader on any bytes: it never fails, and what it read answers every lookup.

#include "app/VelmoEditor.IniFile.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TdxIniFile file;
  file.Parse(std::string_view(reinterpret_cast<const char*>(AData), ASize));
  for (const std::string& section : file.Sections())
    for (const auto& [key, value] : file.SectionValues(section))
      if (file.ReadString(section, key, "\x01") != value) __builtin_trap();
  return 0;
}
