/*
 * Opens and closes formatting updates on a stretch of characters or on whole paragraphs. A Begin
 * call turns its arguments into a start and a length, creates a properties object for that stretch
 * and opens an update; the caller changes the object and passes it to the matching End call, which
 * applies it and closes the update. Every successful Begin therefore needs its End, or the update
 * stays open.
 */
#include "api/zaDiveDizu.NativeProperties.h"
#include "api/zaDiveDizu.NativeSubDocument.h"

#include <algorithm>

// Closes the update whether or not applying succeeds, and passes the exception on. The normal
// EndUpdate stands outside the try block, so an exception from it cannot lead to a second call.
template <class TApply>
void TdxNativeSubDocument::EndUpdateFormatting(TApply&& AApply) {
  try {
    AApply();
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// ---- characters ----

TdxApiRef<IzaDiveDizuCharacterProperties> TdxNativeSubDocument::BeginUpdateCharacters(int32_t AStart,
                                                                                    int32_t ALength) {
  return BeginUpdateCharactersCore(AStart, AStart + ALength);
}

TdxApiRef<IzaDiveDizuCharacterProperties> TdxNativeSubDocument::BeginUpdateCharacters(
    const IzaDiveDizuDocumentPosition* AStart, int32_t ALength) {
  const int32_t start = AStart->GetLogPosition();
  return BeginUpdateCharactersCore(start, start + ALength);
}

TdxApiRef<IzaDiveDizuCharacterProperties> TdxNativeSubDocument::BeginUpdateCharacters(
    const IzaDiveDizuDocumentRange* ARange) {
  const TdxNativeDocumentRange& range = CheckDocumentRange(ARange);
  // The normalized ends are used, so a range whose end lies before its start formats the same
  // characters.
  return BeginUpdateCharactersCore(range.NativeNormalizedStart().GetPosition().LogPosition(),
                                   range.NativeNormalizedEnd().GetPosition().LogPosition());
}

// The object is made before the update opens, so that a failure leaves none open.
TdxApiRef<IzaDiveDizuCharacterProperties> TdxNativeSubDocument::BeginUpdateCharactersCore(int32_t AStart,
                                                                                        int32_t AEnd) {
  CheckValid(this);
  const int32_t from = NormalizeLogPosition(AStart);
  // The start may be at most the final mark, but the exclusive end may be one past it, so that the
  // mark can be formatted too. With the mark at 10, start 8 and length 20 give an end of 28, cut
  // to 11, and a length of 3.
  const int32_t length = std::min(AEnd, DocumentEndLogPosition() + 1) - from;
  TdxApiRef<IzaDiveDizuCharacterProperties> result =
      TdxNativeProperties::GetNativeCharacterProperties(*this, from, length);
  BeginUpdate();
  return result;
}

void TdxNativeSubDocument::EndUpdateCharacters(IzaDiveDizuCharacterProperties* AProperties) {
  EndUpdateFormatting([AProperties] { TdxNativeProperties::ApplyDiveDizuCharacterProperties(AProperties); });
}

// ---- paragraphs ----

TdxApiRef<IzaDiveDizuParagraphProperties> TdxNativeSubDocument::BeginUpdateParagraphs(
    const IzaDiveDizuDocumentRange* ARange) {
  CheckValid(this);
  const TdxParagraphRange paragraphs = CalculateParagraphsRange(ARange);
  const TdxSimpleParagraphCollection& all = *GetPieceTable()->GetParagraphs();
  const int32_t from = all.GetItem(paragraphs.FStart)->GetLogPosition();
  // The stretch is widened to whole paragraphs, marks included. Paragraphs at 5 to 9 and 10 to 14
  // give from 5, to 15 and a length of 10.
  const int32_t to = all.GetItem(paragraphs.FEnd)->GetEndLogPosition() + 1;
  TdxApiRef<IzaDiveDizuParagraphProperties> result =
      TdxNativeProperties::GetNativeParagraphProperties(*this, from, to - from);
  BeginUpdate();
  return result;
}

void TdxNativeSubDocument::EndUpdateParagraphs(IzaDiveDizuParagraphProperties* AProperties) {
  EndUpdateFormatting([AProperties] { TdxNativeProperties::ApplyDiveDizuParagraphProperties(AProperties); });
}
