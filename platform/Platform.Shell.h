#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Hands an address or a file to the desktop's own handler (browser, mail program, the
// program registered for the file's type). The engine decides what may be handed on;
// this layer only carries it out. Until a backend is installed nothing opens.
class IdxShellOpener {
public:
  virtual ~IdxShellOpener() = default;
  // An absolute address (http, https, mailto); false when the desktop has no handler.
  virtual bool OpenAddress(const std::u16string& AAddress) = 0;
  virtual bool OpenFile(const std::filesystem::path& AFileName) = 0;
};

IdxShellOpener& GetShellOpener();
void SetShellOpener(std::shared_ptr<IdxShellOpener> AOpener);

// Records what it was asked to open and opens nothing.
class TdxRecordingShellOpener : public IdxShellOpener {
public:
  bool OpenAddress(const std::u16string& AAddress) override;
  bool OpenFile(const std::filesystem::path& AFileName) override;

  std::vector<std::u16string> Addresses;
  std::vector<std::filesystem::path> Files;
};
