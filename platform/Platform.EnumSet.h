/*
 * Wraps a std::bitset in which bit i stands for the enumerator of value i, so set algebra becomes
 * bitwise work. Include, Exclude and the assigning operators change the set in place and return it
 * for chaining; the binary ones build a new set.
 */
#pragma once

#include <bitset>
#include <cstddef>
#include <initializer_list>
#include <type_traits>

// A typed set of enumeration values, one bit per value (values 0..N-1).
template <class E, size_t N = 64>
class TdxEnumSet {
  static_assert(std::is_enum_v<E>);

public:
  TdxEnumSet() = default;
  TdxEnumSet(std::initializer_list<E> AValues) {
    for (E value : AValues) Include(value);
  }

  // The bitset checks the index: a value of N or more throws std::out_of_range, as does a negative
  // one, which turns into a huge size_t.
  bool Contains(E AValue) const { return FBits.test(Index(AValue)); }
  TdxEnumSet& Include(E AValue) { FBits.set(Index(AValue)); return *this; }
  TdxEnumSet& Exclude(E AValue) { FBits.reset(Index(AValue)); return *this; }
  bool Empty() const { return FBits.none(); }
  size_t Count() const { return FBits.count(); }

  TdxEnumSet operator|(const TdxEnumSet& AOther) const { return TdxEnumSet(FBits | AOther.FBits); }
  TdxEnumSet operator&(const TdxEnumSet& AOther) const { return TdxEnumSet(FBits & AOther.FBits); }
  // Difference: {0, 1, 2} - {1} is 111 & ~010 = 101, that is {0, 2}. Values found only in AOther
  // have no effect.
  TdxEnumSet operator-(const TdxEnumSet& AOther) const { return TdxEnumSet(FBits & ~AOther.FBits); }
  TdxEnumSet& operator|=(const TdxEnumSet& AOther) { FBits |= AOther.FBits; return *this; }
  TdxEnumSet& operator&=(const TdxEnumSet& AOther) { FBits &= AOther.FBits; return *this; }
  TdxEnumSet& operator-=(const TdxEnumSet& AOther) { FBits &= ~AOther.FBits; return *this; }
  bool operator==(const TdxEnumSet&) const = default;

  // The set as an integer, bit i standing for value i (for stored formats and masks).
  unsigned long long ToBits() const { return FBits.to_ullong(); }
  // Bits from N up are dropped: with N = 4, 0x13 becomes 0x3.
  static TdxEnumSet FromBits(unsigned long long ABits) { return TdxEnumSet(std::bitset<N>(ABits)); }

private:
  // Explicit and private, so raw bits enter from outside only through FromBits.
  explicit TdxEnumSet(std::bitset<N> ABits) : FBits(ABits) {}
  static size_t Index(E AValue) { return static_cast<size_t>(AValue); }
  std::bitset<N> FBits;
};
