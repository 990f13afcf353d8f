/*
 * Keeps the entries in a vector that owns them, while Find and All hand out plain pointers. Each
 * TFormat has its own vector, so import and export entries never mix.
 */
#pragma once

// The process-wide list behind the import and export registries: one entry per
// document format, the first registration wins.

#include "foundation/zaDiveDizu.Options.Import.h"

#include <algorithm>
#include <memory>
#include <vector>

template <class TFormat>
class TdxFileFormatRegistry {
public:
  static void Register(std::unique_ptr<TFormat> AFormat) {
    // For a duplicate AFormat is not moved from, so the new entry is destroyed on return.
    if (!Find(AFormat->GetDocumentFormat())) Items().push_back(std::move(AFormat));
  }
  static void UnRegister(TzaDiveDizuDocumentFormat AFormat) {
    // Destroys the entry, so pointers to it obtained earlier from Find or All become invalid.
    std::erase_if(Items(), [&](const auto& AEntry) { return AEntry->GetDocumentFormat() == AFormat; });
  }
  static TFormat* Find(TzaDiveDizuDocumentFormat AFormat) {
    auto& items = Items();
    const auto entry = std::find_if(items.begin(), items.end(),
                                    [&](const auto& AEntry) { return AEntry->GetDocumentFormat() == AFormat; });
    return entry != items.end() ? entry->get() : nullptr;
  }
  // The entries in registration order.
  static std::vector<TFormat*> All() {
    std::vector<TFormat*> result;
    for (const auto& entry : Items()) result.push_back(entry.get());
    return result;
  }

private:
  static std::vector<std::unique_ptr<TFormat>>& Items() {
    // Created on first use, so registration also works during static initialisation.
    static std::vector<std::unique_ptr<TFormat>> items;
    return items;
  }
};
