#pragma once

#include "platform/Platform.MulticastEvent.h"

#include <map>
#include <memory>
#include <typeindex>

class IdxServiceContainer;

// A lazily created service: registered in place of the service; the first lookup
// that gets a non-null result from Create registers that result instead.
class IdxServiceCreatorCallback {
public:
  virtual ~IdxServiceCreatorCallback() = default;
  virtual std::shared_ptr<void> Create(IdxServiceContainer& AContainer, std::type_index AServiceType) = 0;
  // The object registered for this callback (usually the callback itself).
  virtual std::shared_ptr<IdxServiceCreatorCallback> ObjectToRegister() = 0;
};

// Services are keyed by their interface type; the typed helpers make sure that
// what is stored under a type is an instance of it.
class IdxServiceProvider {
public:
  virtual ~IdxServiceProvider() = default;
  virtual std::shared_ptr<void> GetService(std::type_index AServiceType) = 0;

  template <class T>
  std::shared_ptr<T> GetService() {
    return std::static_pointer_cast<T>(GetService(std::type_index(typeid(T))));
  }
};

class IdxServiceContainer : public IdxServiceProvider {
public:
  using IdxServiceProvider::GetService;

  virtual void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) = 0;
  virtual void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool APromote) = 0;
  virtual void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) = 0;
  virtual void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback, bool APromote) = 0;
  virtual void RemoveService(std::type_index AServiceType) = 0;
  virtual void RemoveService(std::type_index AServiceType, bool APromote) = 0;

  template <class T>
  void AddService(std::shared_ptr<T> AServiceInstance) {
    AddService(std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(AServiceInstance)));
  }
  template <class T>
  void AddServiceCreator(IdxServiceCreatorCallback& ACallback) {
    AddService(std::type_index(typeid(T)), ACallback);
  }
  template <class T>
  void RemoveService() {
    RemoveService(std::type_index(typeid(T)));
  }
};

// The registry of a document model's or control's services. The first
// registration under a type stays; later ones and removals of unknown types are
// silent. It holds one reference to each service.
class TdxServiceManager : public IdxServiceContainer {
public:
  using IdxServiceContainer::AddService;
  using IdxServiceContainer::GetService;
  using IdxServiceContainer::RemoveService;

  std::shared_ptr<void> GetService(std::type_index AServiceType) override;
  bool ServiceExists(std::type_index AServiceType) const;
  template <class T>
  bool ServiceExists() const {
    return ServiceExists(std::type_index(typeid(T)));
  }

  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance) override;
  void AddService(std::type_index AServiceType, std::shared_ptr<void> AServiceInstance, bool APromote) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback) override;
  void AddService(std::type_index AServiceType, IdxServiceCreatorCallback& ACallback, bool APromote) override;
  void RemoveService(std::type_index AServiceType) override;
  void RemoveService(std::type_index AServiceType, bool APromote) override;

  TdxNotifyEvent& ServiceListChanged() { return FServiceListChanged; }

private:
  struct TEntry {
    std::shared_ptr<void> Instance;
    std::shared_ptr<IdxServiceCreatorCallback> Creator;
  };
  void Add(std::type_index AServiceType, TEntry AEntry);
  void RaiseServiceListChanged();

  std::map<std::type_index, TEntry> FServices;
  TdxNotifyEvent FServiceListChanged;
};
