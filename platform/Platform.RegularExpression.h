#pragma once

#include "platform/Platform.Exceptions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A compiled regular expression of the Perl kind with named groups. Text with lone
// surrogates (read from files) is searched too: such a unit matches nothing, not
// even ".", but the valid text around it matches as usual.
class TdxRegularExpression {
public:
  // MultiLine: "^" and "$" also at line breaks; ExplicitCapture: only named groups capture;
  // AnyLineBreak: CR, LF, CRLF, VT, FF, NEL and the Unicode separators all end a line
  // (a document's paragraph mark is a CR, its line break a VT).
  enum TOption : uint8_t {
    None = 0,
    SingleLine = 1,
    NotEmpty = 2,
    IgnoreCase = 4,
    MultiLine = 8,
    ExplicitCapture = 16,
    AnyLineBreak = 32
  };

  // One match: where it lies in the searched text and its groups by number (0 the
  // whole match) or by name; a group that took no part is empty.
  class TMatch {
  public:
    std::u16string Group(size_t AIndex) const;
    std::u16string Group(std::u16string_view AName) const;
    size_t GroupCount() const { return FGroups.size(); }
    // Where group AIndex begins in the searched text; npos for a group that took no part.
    size_t GroupIndex(size_t AIndex) const {
      return AIndex < FGroupIndexes.size() ? FGroupIndexes[AIndex] : std::u16string::npos;
    }
    size_t Index() const { return FIndex; }
    size_t Length() const { return FEnd - FIndex; }
    size_t End() const { return FEnd; }
    // AReplacement with "$n" and "${n}" (group n; of two digits only when the group
    // exists), "${name}", "$&" (the whole match) and "$$" (a dollar) substituted;
    // any other "$" stays as it is.
    std::u16string Result(std::u16string_view AReplacement) const;

  private:
    friend class TdxRegularExpression;
    // The group a reference at AText[APos] (behind the "$") names and the units it takes.
    std::optional<std::pair<std::u16string, size_t>> Reference(std::u16string_view AText, size_t APos) const;

    std::vector<std::optional<std::u16string>> FGroups;
    std::vector<size_t> FGroupIndexes;
    std::vector<std::pair<std::u16string, size_t>> FNames;
    size_t FIndex = 0;
    size_t FEnd = 0;
  };

  // Raises EPlatformArgument with the position and the reason for a bad pattern.
  explicit TdxRegularExpression(std::u16string_view APattern, uint8_t AOptions = None);
  ~TdxRegularExpression();
  TdxRegularExpression(TdxRegularExpression&&) noexcept;
  TdxRegularExpression& operator=(TdxRegularExpression&&) noexcept;

  // The first match at or after AStart (\G anchors there); the text before AStart is
  // context for look-behind and word boundaries. The match's end is where the next
  // search of a scan starts.
  std::optional<TMatch> Match(std::u16string_view AText, size_t AStart = 0) const;
  // The match after APrevious in the same text: behind it, and after an empty match a
  // non-empty one at the same place or else any one a character further.
  std::optional<TMatch> NextMatch(std::u16string_view AText, const TMatch& APrevious) const;

private:
  std::optional<TMatch> MatchCore(std::u16string_view AText, size_t AStart, uint32_t AOptions) const;

  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};
