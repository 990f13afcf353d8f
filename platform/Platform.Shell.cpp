/*
 * Holds the process's one opener and starts with one that refuses everything, so callers can use
 * the result without a null check.
 */
#include "platform/Platform.Shell.h"

namespace {

class TdxNoShellOpener : public IdxShellOpener {
public:
  bool OpenAddress(const std::u16string&) override { return false; }
  bool OpenFile(const std::filesystem::path&) override { return false; }
};

std::shared_ptr<IdxShellOpener>& ShellOpener() {
  static std::shared_ptr<IdxShellOpener> opener = std::make_shared<TdxNoShellOpener>();
  return opener;
}

}  // namespace

IdxShellOpener& GetShellOpener() { return *ShellOpener(); }

void SetShellOpener(std::shared_ptr<IdxShellOpener> AOpener) {
  // Null brings back the refusing opener, which keeps the pointer dereferenced above non-null.
  // References obtained earlier do not keep the replaced opener alive.
  ShellOpener() = AOpener ? std::move(AOpener) : std::make_shared<TdxNoShellOpener>();
}

bool TdxRecordingShellOpener::OpenAddress(const std::u16string& AAddress) {
  Addresses.push_back(AAddress);
  return true;
}

bool TdxRecordingShellOpener::OpenFile(const std::filesystem::path& AFileName) {
  Files.push_back(AFileName);
  return true;
}
