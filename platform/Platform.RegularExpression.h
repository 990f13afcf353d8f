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
  // MultiLine: "^" and "$" also at line breaks; ExplicitCapture: only named groups capture.
  enum TOption : uint8_t { None = 0, SingleLine = 1, NotEmpty = 2, IgnoreCase = 4, MultiLine = 8, ExplicitCapture = 16 };

  // One match: its groups by number (0 the whole match) or by name; a group that
  // took no part is empty.
  class TMatch {
  public:
    std::u16string Group(size_t AIndex) const;
    std::u16string Group(std::u16string_view AName) const;
    size_t End() const { return FEnd; }

  private:
    friend class TdxRegularExpression;
    std::vector<std::optional<std::u16string>> FGroups;
    std::vector<std::pair<std::u16string, size_t>> FNames;
    size_t FEnd = 0;
  };

  // Raises EPlatformArgument with the position and the reason for a bad pattern.
  explicit TdxRegularExpression(std::u16string_view APattern, uint8_t AOptions = None);
  ~TdxRegularExpression();
  TdxRegularExpression(TdxRegularExpression&&) noexcept;
  TdxRegularExpression& operator=(TdxRegularExpression&&) noexcept;

  // The first match at or after AStart (\G anchors there); the match's end is
  // where the next search of a scan starts.
  std::optional<TMatch> Match(std::u16string_view AText, size_t AStart = 0) const;

private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
