#pragma once

// Which painter draws a selection item, by the item's exact class.

#include "view/zaDiveDizu.View.Core.SelectionPainters.h"

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>

// Owns its painters. A class without an entry is drawn by the default painter, which
// only a later default replaces: clearing the entries keeps it.
template <class TItem, class TPainter>
class TzaDiveDizuPaintersBase {
public:
  template <class TItemClass>
  void Add(std::unique_ptr<TPainter> APainter) {
    InternalAdd(typeid(TItemClass), std::move(APainter));
  }
  void AddDefault(std::unique_ptr<TPainter> APainter) { FDefaultPainter = std::move(APainter); }
  // The default painter stays until it is replaced.
  void RemoveDefault() {}
  void Clear() {
    RemoveDefault();
    FPainters.clear();
  }
  // Exactly AType's painter, not a base class's; else the default, which may be none.
  TPainter* Get(const std::type_info& AType) const {
    const auto found = FPainters.find(std::type_index(AType));
    return found != FPainters.end() ? found->second.get() : FDefaultPainter.get();
  }
  TPainter* Get(const TItem& AItem) const { return Get(typeid(AItem)); }

protected:
  // Replacing an entry frees its painter.
  void InternalAdd(const std::type_info& AType, std::unique_ptr<TPainter> APainter) {
    FPainters[std::type_index(AType)] = std::move(APainter);
  }

private:
  // Declared first, so that it goes after the entries' painters.
  std::unique_ptr<TPainter> FDefaultPainter;
  std::map<std::type_index, std::unique_ptr<TPainter>> FPainters;
};

using TzaDiveDizuSelectionPainters = TzaDiveDizuPaintersBase<IdxSelectionLayoutItem, TzaDiveDizuSelectionPainter>;
