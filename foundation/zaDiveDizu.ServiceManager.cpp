#include "foundation/zaDiveDizu.ServiceManager.h"

std::shared_ptr<void> TdxServiceManager::GetService(std::type_index AServiceType) {
  auto found = FServices.find(AServiceType);
  if (found == FServices.end()) return nullptr;
  if (!found->second.Creator) return found->second.Instance;
  const std::shared_ptr<IdxServiceCreatorCallback> creator = found->second.Creator;
  std::shared_ptr<void> service = creator->Create(*this, AServiceType);
  if (!service) return nullptr;
  // The creator may have changed the registry; look the entry up again.
  found = FServices.find(AServiceType);
  if (found != FServices.end() && found->second.Creator == creator) found->second = TEntry{service, nullptr};
  return service;
}

bool TdxServiceManager::ServiceExists(std::type_index AServiceType) const {
  return FServices.contains(AServiceType);
}

void TdxServiceManager::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) {
  Add(AServiceType, TEntry{std::move(AServiceInstance), nullptr});
}

void TdxServiceManager::AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool) {
  AddService(AServiceType, std::move(AServiceInstance));
}

void TdxServiceManager::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) {
  Add(AServiceType, TEntry{nullptr, ACallback.ObjectToRegister()});
}

void TdxServiceManager::AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback, bool) {
  AddService(AServiceType, ACallback);
}

void TdxServiceManager::RemoveService(std::type_index AServiceType) {
  if (FServices.erase(AServiceType) > 0) RaiseServiceListChanged();
}

void TdxServiceManager::RemoveService(std::type_index AServiceType, bool) {
  RemoveService(AServiceType);
}

void TdxServiceManager::Add(std::type_index AServiceType, TEntry AEntry) {
  if (!FServices.try_emplace(AServiceType, std::move(AEntry)).second) return;
  RaiseServiceListChanged();
}

void TdxServiceManager::RaiseServiceListChanged() {
  if (!FServiceListChanged.Empty()) FServiceListChanged.Invoke(this);
}
