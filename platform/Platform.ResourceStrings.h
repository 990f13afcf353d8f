#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

// One localisable text: its name and the text it has until a product's
// localisation replaces it. Texts are fetched at the moment of use, so a
// replacement takes effect at once.
struct TdxResourceString {
  std::string_view Name;
  std::u16string_view DefaultText;
};

// The process-wide repository of the products' texts. A module registers its
// table under its product key when it starts and unregisters it when it ends;
// registering the same table twice keeps one registration.
class TdxResourceStringsRepository {
public:
  static TdxResourceStringsRepository& Instance();

  void Register(std::string_view AProduct, std::span<const TdxResourceString* const> ATable);
  void Unregister(std::string_view AProduct, std::span<const TdxResourceString* const> ATable);

  // Replaces the text named AName of AProduct; false when the product has no such text.
  bool SetText(std::string_view AProduct, std::string_view AName, std::u16string_view AText);
  // Drops every replacement of AProduct.
  void ResetTexts(std::string_view AProduct);
  // The registered texts of AProduct, by name, with their current values.
  std::map<std::string, std::u16string> Texts(std::string_view AProduct) const;

  std::u16string GetText(const TdxResourceString& AString) const;

private:
  struct TProduct {
    std::map<std::string, const TdxResourceString*, std::less<>> Strings;
    std::map<std::string, std::u16string, std::less<>> Replacements;
  };
  mutable std::mutex FLock;
  std::map<std::string, TProduct, std::less<>> FProducts;
};

// The current text of AString.
std::u16string GetResString(const TdxResourceString& AString);

// Registers a table for the lifetime of a static object in the module that owns
// the table, which is how a module's texts exist exactly while the module is in use.
class TdxResourceTableRegistration {
public:
  TdxResourceTableRegistration(std::string_view AProduct, std::span<const TdxResourceString* const> ATable);
  ~TdxResourceTableRegistration();
  TdxResourceTableRegistration(const TdxResourceTableRegistration&) = delete;
  TdxResourceTableRegistration& operator=(const TdxResourceTableRegistration&) = delete;

private:
  std::string_view FProduct;
  std::span<const TdxResourceString* const> FTable;
};

// Text tables are written once as an X-macro list of (name, default text) and
// expanded with these: declarations in the header, definitions and the table of
// addresses in the module's source.
#define VELMO_DECLARE_RESOURCE_STRING(AName, AText) extern const TdxResourceString AName;
#define VELMO_DEFINE_RESOURCE_STRING(AName, AText) const TdxResourceString AName{#AName, AText};
#define VELMO_RESOURCE_STRING_ADDRESS(AName, AText) &AName,
