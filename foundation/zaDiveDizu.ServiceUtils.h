#pragma once

// Typed service replacement: a registry keeps the first registration under a type,
// so putting another service in its place means removing the current one first.

#include "foundation/zaDiveDizu.ServiceManager.h"

#include <memory>

class TdxServiceUtils {
public:
  template <class T>
  static void ReplaceService(IdxServiceContainer& AContainer, std::shared_ptr<T> AService) {
    AContainer.RemoveService<T>();
    if (AService) AContainer.AddService<T>(std::move(AService));
  }
};
