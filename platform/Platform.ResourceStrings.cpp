/*
 * Keeps, per product key, the registered strings by name and, beside them, the texts that replace
 * their defaults. Setting a text never touches the string itself; lookups prefer the replacement
 * and fall back to the default. Every access to the products runs under one mutex, and texts are
 * handed out as copies, so callers hold nothing that a later change could invalidate.
 */
#include "platform/Platform.ResourceStrings.h"

TdxResourceStringsRepository& TdxResourceStringsRepository::Instance() {
  // Built on the first call, so static registration objects can use it during start-up in whatever
  // order they are constructed.
  static TdxResourceStringsRepository repository;
  return repository;
}

void TdxResourceStringsRepository::Register(std::string_view AProduct,
                                            std::span<const TdxResourceString* const> ATable) {
  std::lock_guard lock(FLock);
  auto product = FProducts.find(AProduct);
  if (product == FProducts.end()) product = FProducts.emplace(std::string(AProduct), TProduct{}).first;
  // An existing entry is kept, so when a product registers two strings of one name, the first
  // stays.
  for (const TdxResourceString* string : ATable)
    product->second.Strings.emplace(std::string(string->Name), string);
}

void TdxResourceStringsRepository::Unregister(std::string_view AProduct,
                                              std::span<const TdxResourceString* const> ATable) {
  std::lock_guard lock(FLock);
  auto product = FProducts.find(AProduct);
  if (product == FProducts.end()) return;
  for (const TdxResourceString* string : ATable) {
    product->second.Strings.erase(std::string(string->Name));
    // The replacement goes too, so a table registered again later starts with its default texts.
    product->second.Replacements.erase(std::string(string->Name));
  }
  if (product->second.Strings.empty()) FProducts.erase(product);
}

bool TdxResourceStringsRepository::SetText(std::string_view AProduct, std::string_view AName,
                                           std::u16string_view AText) {
  std::lock_guard lock(FLock);
  auto product = FProducts.find(AProduct);
  // Unknown names are refused, which keeps Replacements to names that are also in Strings.
  if (product == FProducts.end() || !product->second.Strings.contains(AName)) return false;
  product->second.Replacements.insert_or_assign(std::string(AName), std::u16string(AText));
  return true;
}

void TdxResourceStringsRepository::ResetTexts(std::string_view AProduct) {
  std::lock_guard lock(FLock);
  auto product = FProducts.find(AProduct);
  if (product != FProducts.end()) product->second.Replacements.clear();
}

std::map<std::string, std::u16string> TdxResourceStringsRepository::Texts(std::string_view AProduct) const {
  std::map<std::string, std::u16string> result;
  std::lock_guard lock(FLock);
  auto product = FProducts.find(AProduct);
  if (product == FProducts.end()) return result;
  for (const auto& [name, string] : product->second.Strings) {
    auto replaced = product->second.Replacements.find(name);
    result.emplace(name, replaced != product->second.Replacements.end()
                             ? replaced->second
                             : std::u16string(string->DefaultText));
  }
  return result;
}

std::u16string TdxResourceStringsRepository::GetText(const TdxResourceString& AString) const {
  std::lock_guard lock(FLock);
  for (const auto& [key, product] : FProducts) {
    auto registered = product.Strings.find(AString.Name);
    // Compared by address as well as name: another product may have a string of the same name, and
    // its replacement must not be returned here.
    if (registered == product.Strings.end() || registered->second != &AString) continue;
    auto replaced = product.Replacements.find(AString.Name);
    if (replaced != product.Replacements.end()) return replaced->second;
  }
  return std::u16string(AString.DefaultText);
}

std::u16string GetResString(const TdxResourceString& AString) {
  return TdxResourceStringsRepository::Instance().GetText(AString);
}

TdxResourceTableRegistration::TdxResourceTableRegistration(std::string_view AProduct,
                                                           std::span<const TdxResourceString* const> ATable)
    : FProduct(AProduct), FTable(ATable) {
  TdxResourceStringsRepository::Instance().Register(FProduct, FTable);
}

TdxResourceTableRegistration::~TdxResourceTableRegistration() {
  TdxResourceStringsRepository::Instance().Unregister(FProduct, FTable);
}
