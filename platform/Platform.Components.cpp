/*
 * Keeps the links between components and their containers, and the list of live containers,
 * correct from both ends as either is destroyed.
 */
#include "platform/Platform.Components.h"

namespace {

// Forms and their components are made and freed on the user-interface thread.
std::vector<TdxComponentContainer*>& Containers() {
  static std::vector<TdxComponentContainer*> containers;
  return containers;
}

}  // namespace

TdxComponent::TdxComponent(TdxComponentContainer* AOwner) : FOwner(AOwner) {
  if (FOwner) FOwner->FComponents.push_back(this);
}

TdxComponent::~TdxComponent() {
  if (FOwner) std::erase(FOwner->FComponents, this);
}

TdxComponentContainer::TdxComponentContainer() { Containers().push_back(this); }

TdxComponentContainer::~TdxComponentContainer() {
  // Clears the back pointers first, so that a component destroyed later does not reach into the
  // list of a container already gone.
  for (TdxComponent* component : FComponents) component->FOwner = nullptr;
  std::erase(Containers(), this);
}

const std::vector<TdxComponentContainer*>& TdxComponentContainer::ApplicationContainers() { return Containers(); }
