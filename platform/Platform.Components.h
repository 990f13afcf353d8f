#pragma once

// What the window side calls a form, a frame or a data module: a container of the
// components made for it. A component joins its owner's list when it is made and
// leaves it when it goes; the containers themselves are the application's while
// they live. Neither owns the other: their owners free them as C++ objects.

#include <algorithm>
#include <vector>

class TdxComponentContainer;

class TdxComponent {
public:
  virtual ~TdxComponent();
  TdxComponent(const TdxComponent&) = delete;
  TdxComponent& operator=(const TdxComponent&) = delete;

  // Null for a component that stands alone, or once its owner went.
  TdxComponentContainer* Owner() const { return FOwner; }

protected:
  explicit TdxComponent(TdxComponentContainer* AOwner);

private:
  friend class TdxComponentContainer;
  TdxComponentContainer* FOwner;
};

class TdxComponentContainer {
public:
  TdxComponentContainer();
  // Its components stand alone afterwards.
  ~TdxComponentContainer();
  TdxComponentContainer(const TdxComponentContainer&) = delete;
  TdxComponentContainer& operator=(const TdxComponentContainer&) = delete;

  const std::vector<TdxComponent*>& Components() const { return FComponents; }
  template <class T>
  bool OwnsComponentOf() const {
    return std::any_of(FComponents.begin(), FComponents.end(),
                       [](const TdxComponent* AComponent) { return dynamic_cast<const T*>(AComponent) != nullptr; });
  }

  // The containers that live now, oldest first.
  static const std::vector<TdxComponentContainer*>& ApplicationContainers();

private:
  friend class TdxComponent;
  std::vector<TdxComponent*> FComponents;
};
