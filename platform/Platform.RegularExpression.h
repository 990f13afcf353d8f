#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled regular expression of the Perl kind with named groups.
class TdxRegularExpression {
public:
  enum TOption : uint8_t { None = 0, SingleLine = 1, NotEmpty = 2, IgnoreCase = 4 };

  // One match: its groups by number (0 the whole match) or by name; a group that
  // took no part is empty.
  class TMatch {
  public:
    std::u16string Group(size_t AIndex) const;
    std::u16string Group(std::u16string_view AName) const;

  private:
    friend class TdxRegularExpression;
    std::vector<std::optional<std::u16string>> FGroups;
    std::vector<std::pair<std::u16string, size_t>> FNames;
  };

  // Raises EPlatformArgument with the position and the reason for a bad pattern.
  explicit TdxRegularExpression(std::u16string_view APattern, uint8_t AOptions = None);
  ~TdxRegularExpression();
  TdxRegularExpression(TdxRegularExpression&&) noexcept;
  TdxRegularExpression& operator=(TdxRegularExpression&&) noexcept;

  // The first match anywhere in the text.
  std::optional<TMatch> Match(std::u16string_view AText) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
