/*
 * Declares the native position and range objects behind the document API's interfaces. A position
 * joins a model position to the anchor that keeps it current and to a counted reference to its
 * sub-document. A range shares two positions and does not promise that the first comes before the
 * second, so code that needs them in order goes through the normalized getters.
 */
#pragma once

// Positions that stay on their text while the story is edited (an anchor in the
// model's list), ranges of two of them, and runs of paragraph indexes.

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.Intervals.h"

#include <memory>

class TdxNativeSubDocumentBase;

class TdxNativeDocumentPosition : public IzaDiveDizuDocumentPosition {
public:
  // ADocument's object is the sub-document the position belongs to; it stays alive with it.
  TdxNativeDocumentPosition(TdxNativeSubDocumentBase& ADocument, const TdxDocumentModelPosition& APos);
  ~TdxNativeDocumentPosition() override;

  bool Equals(const TdxReferencedObject* AObj) const override;
  int32_t CompareTo(const IzaDiveDizuDocumentPosition* AOther) const override;
  // The hash is the current log position, so it changes when an edit moves the position; do not
  // keep one as a hash key across edits.
  int32_t GetHashCode() const override { return GetLogPosition(); }
  int32_t GetLogPosition() const override { return FPosition.LogPosition(); }
  std::u16string ToString() const override;
  int32_t ToInt() const override { return GetLogPosition(); }

  // Gives the live member, so a held reference shows later moves too and is valid only while this
  // object lives.
  const TdxDocumentModelPosition& GetPosition() const { return FPosition; }
  TdxNativeSubDocumentBase& GetDocument() const { return *FDocument; }

private:
  // Counted, so the destructor can still reach the sub-document to unregister the anchor.
  TdxReference<TdxNativeSubDocumentBase> FDocument;
  TdxDocumentModelPosition FPosition;
  // Must stay declared after FPosition, from which it is built.
  std::unique_ptr<TdxDocumentModelPositionAnchor> FAnchor;
};

class TdxNativeDocumentRange : public IzaDiveDizuDocumentRange {
public:
  // Shares the given positions, in either order.
  TdxNativeDocumentRange(TdxApiRef<IzaDiveDizuDocumentPosition> AStart, TdxApiRef<IzaDiveDizuDocumentPosition> AEnd)
      : FStart(std::move(AStart)), FEnd(std::move(AEnd)) {}
  TdxNativeDocumentRange(TdxNativeSubDocumentBase& ADocument, const TdxDocumentModelPosition& AStart,
                         const TdxDocumentModelPosition& AEnd);

  TdxApiRef<IzaDiveDizuDocumentPosition> GetEnd() const override { return FEnd; }
  int32_t GetLength() const override;
  TdxApiRef<IzaDiveDizuDocumentPosition> GetStart() const override { return FStart; }
  bool Contains(const IzaDiveDizuDocumentPosition* APos) const override;

  const TdxApiRef<IzaDiveDizuDocumentPosition>& GetNormalizedStart() const;
  const TdxApiRef<IzaDiveDizuDocumentPosition>& GetNormalizedEnd() const;
  // The start as given, which may lie after the end.
  const TdxNativeDocumentPosition& NativeStart() const { return ApiCast<TdxNativeDocumentPosition>(FStart.Get()); }
  const TdxNativeDocumentPosition& NativeNormalizedStart() const {
    return ApiCast<TdxNativeDocumentPosition>(GetNormalizedStart().Get());
  }
  const TdxNativeDocumentPosition& NativeNormalizedEnd() const {
    return ApiCast<TdxNativeDocumentPosition>(GetNormalizedEnd().Get());
  }

private:
  TdxApiRef<IzaDiveDizuDocumentPosition> FStart;
  TdxApiRef<IzaDiveDizuDocumentPosition> FEnd;
};

// Orders ranges by where they begin.
class TdxRangeComparer : public IzaDiveDizuInterface {
public:
  int32_t Compare(const IzaDiveDizuDocumentRange* ALeft, const IzaDiveDizuDocumentRange* ARight) const;
};

// First and last paragraph index, both inclusive.
struct TdxParagraphRange {
  int32_t FStart = 0;
  int32_t FEnd = 0;
  // Both ends count: 2 to 4 is 3 paragraphs, and the default 0 to 0 is 1, not empty.
  int32_t GetLength() const { return FEnd - FStart + 1; }
  bool operator==(const TdxParagraphRange&) const = default;
};
