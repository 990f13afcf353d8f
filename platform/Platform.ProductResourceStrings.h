#pragma once

#include "platform/Platform.ResourceStrings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A product's texts in the order its modules add them. The order is the one a
// localiser lists them in; the repository itself keys them by name.
class TdxProductResourceStrings {
public:
  void Add(const TdxResourceString& AString) { FStrings.push_back(&AString); }
  void Add(std::span<const TdxResourceString* const> ATable) { FStrings.insert(FStrings.end(), ATable.begin(), ATable.end()); }

  int32_t Count() const { return static_cast<int32_t>(FStrings.size()); }
  std::span<const TdxResourceString* const> Strings() const { return FStrings; }

private:
  std::vector<const TdxResourceString*> FStrings;
};

// Fills a product's list: the procedure a module registers its product with.
using TdxProductResourceStringsFillProc = void (*)(TdxProductResourceStrings& AProduct);

// Registers under AProduct the texts AFill lists, for the lifetime of the object: a
// module keeps one as a static object so that its texts exist exactly while it is loaded.
// AProduct must outlive the object (a module's product key).
class TdxProductResourceStringsRegistration {
public:
  TdxProductResourceStringsRegistration(std::string_view AProduct, TdxProductResourceStringsFillProc AFill)
      : FStrings(Filled(AFill)), FRegistration(AProduct, FStrings.Strings()) {}

  const TdxProductResourceStrings& Strings() const { return FStrings; }

private:
  static TdxProductResourceStrings Filled(TdxProductResourceStringsFillProc AFill) {
    TdxProductResourceStrings strings;
    AFill(strings);
    return strings;
  }

  TdxProductResourceStrings FStrings;
  TdxResourceTableRegistration FRegistration;  // after the list it registers, so it goes first
};
