#pragma once

#include "platform/Platform.Shell.h"

// The desktop's handlers through QDesktopServices.
class TdxQtShellOpener : public IdxShellOpener {
public:
  bool OpenAddress(const std::u16string& AAddress) override;
  bool OpenFile(const std::filesystem::path& AFileName) override;
};

// Makes it the engine's shell opener.
void InstallQtShellOpener();
