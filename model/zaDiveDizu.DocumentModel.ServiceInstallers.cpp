/*
 * Keeps one process-wide list of function pointers behind a mutex and runs a copy of it on the
 * model it is given.
 */
#include "model/zaDiveDizu.DocumentModel.ServiceInstallers.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

std::mutex InstallersLock;

std::vector<TdxDocumentModelServiceInstaller>& Installers() {
  // Built on first use, so an installer can be added even from a static initialiser in another
  // source file.
  static std::vector<TdxDocumentModelServiceInstaller> installers;
  return installers;
}

}  // namespace

void AddDocumentModelServiceInstaller(TdxDocumentModelServiceInstaller AInstaller) {
  const std::lock_guard guard(InstallersLock);
  auto& installers = Installers();
  if (std::find(installers.begin(), installers.end(), AInstaller) == installers.end()) installers.push_back(AInstaller);
}

void InstallDocumentModelServices(TdxDocumentModel& ADocumentModel) {
  std::vector<TdxDocumentModelServiceInstaller> installers;
  {
    const std::lock_guard guard(InstallersLock);
    installers = Installers();
  }
  // Runs with the lock released, so an installer may itself add another; locking the mutex again
  // on the same thread would be undefined.
  for (const TdxDocumentModelServiceInstaller installer : installers) installer(ADocumentModel);
}
