#pragma once

// Free horizontal intervals of a row: what is left of it once floating objects and
// paragraph frames have cut out their extents. Text flows into these areas in order.

#include <cstdint>
#include <string>
#include <vector>

struct TdxTextArea {
  int32_t Start = 0;
  int32_t End = 0;

  static TdxTextArea Create(int32_t AStart, int32_t AEnd) { return {AStart, AEnd}; }
  static TdxTextArea GetEmpty() { return {}; }
  int32_t GetWidth() const { return End - Start; }
  // Touching areas intersect.
  bool IntersectsWith(const TdxTextArea& AOther) const { return !(End < AOther.Start || AOther.End < Start); }
  // The areas share more than a point.
  bool IntersectsWithExcludingBounds(const TdxTextArea& AOther) const {
    return End > AOther.Start && AOther.End > Start;
  }
  TdxTextArea Union(const TdxTextArea& AOther) const;
  bool Contains(const TdxTextArea& AOther) const { return Start <= AOther.Start && AOther.End <= End; }
  // What is left of this area without AOther: none, one or two areas.
  std::vector<TdxTextArea> Subtract(const TdxTextArea& AOther) const;
  std::string ToString() const;
  bool operator==(const TdxTextArea&) const = default;
};

using TdxTextAreaList = std::vector<TdxTextArea>;

// Finds the area that holds X in a list sorted by Start.
class TdxTextAreaAndXComparable {
public:
  explicit TdxTextAreaAndXComparable(int32_t AX) : FX(AX) {}
  int32_t CompareTo(const TdxTextArea& AArea) const {
    if (AArea.Start > FX) return 1;
    return AArea.End < FX ? -1 : 0;
  }

private:
  int32_t FX;
};

// The index of the area that holds AX, else where it would go; AFound tells which.
int32_t BinarySearchTextAreas(const TdxTextAreaList& AAreas, int32_t AX, bool* AFound = nullptr);

// A set of areas that merges what touches on Add and splits what overlaps on Remove.
class TdxTextAreaCollectionEx {
public:
  int32_t GetCount() const { return static_cast<int32_t>(FInnerList.size()); }
  const TdxTextArea& GetItem(int32_t AIndex) const { return FInnerList[static_cast<size_t>(AIndex)]; }
  void Add(const TdxTextArea& AArea);
  // Always true.
  bool Remove(const TdxTextArea& AArea);
  bool Contains(const TdxTextArea& AArea) const;
  void Sort();
  void RemoveAt(int32_t AIndex) { FInnerList.erase(FInnerList.begin() + AIndex); }
  // Hands the areas to the caller; the collection is empty afterwards.
  TdxTextAreaList DontOwnInnerList() { return std::move(FInnerList); }

private:
  TdxTextAreaList FInnerList;
};
