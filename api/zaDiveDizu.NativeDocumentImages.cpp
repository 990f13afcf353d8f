/*
 * Finds pictures by walking the story's runs and wraps each one in an object that holds the
 * sub-document and a one-character range. Picture properties are read and changed through Run(),
 * which turns the range's start into a run index and looks the run up again, so a wrapper keeps
 * working after edits have moved its picture. The collection makes such wrappers on the fly in
 * ProcessImages, which counting and indexing share, and Insert uses the same factory for the run
 * it has just added.
 */
#include "api/zaDiveDizu.NativeDocumentImages.h"

#include "api/zaDiveDizu.NativeSubDocument.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"

#include <algorithm>

namespace {

// Null comes back for a null run, for a run of another kind and for a container whose content is
// not a picture, so callers need just one test.
IdxPictureContainerRun* PictureRun(TdxTextRunBase* ARun) {
  auto* container = dynamic_cast<IdxPictureContainerRun*>(ARun);
  return container && container->GetPictureContent() ? container : nullptr;
}

}  // namespace

// ---- picture ----

TdxNativeDocumentImage::TdxNativeDocumentImage(TdxNativeSubDocument* ADocument, int32_t ARunIndex)
    : FDocument(ADocument) {
  TdxPieceTable* pieceTable = ADocument->GetPieceTable();
  const TdxDocumentModelPosition start = TdxDocumentModelPosition::FromRunStart(pieceTable, ARunIndex);
  TdxRunInfo info(pieceTable);
  // A picture run takes up one log position, so the range ends at the position after its start: a
  // run that starts at 12 gives the range 12 to 13.
  pieceTable->CalculateRunInfoStart(start.LogPosition() + 1, info);
  FRange = ADocument->CreateNativeRange(start, info.Start());
}

bool TdxNativeDocumentImage::CanCreateImage(TdxTextRunBase* ARun) { return PictureRun(ARun) != nullptr; }

std::unique_ptr<TdxOfficeImageReference> TdxNativeDocumentImage::CreateImage(TdxDocumentModel& AModel,
                                                                             const TdxSmartImage& AImage) {
  TdxMemoryStream stream;
  AImage.SaveToStream(stream);
  // Saving leaves the stream at its end, so it is rewound before the model reads from it.
  stream.SetPosition(0);
  return AModel.CreateImage(stream);
}

TdxApiRef<IzaDiveDizuDocumentImage> TdxNativeDocumentImage::TryCreate(TdxNativeSubDocument* ADocument,
                                                                      TdxTextRunBase* ARun, int32_t ARunIndex) {
  if (!CanCreateImage(ARun)) return {};
  return MakeApiRef<IzaDiveDizuDocumentImage>(new TdxNativeDocumentImage(ADocument, ARunIndex));
}

// The run is looked up on each call rather than kept, because edits can shift run indexes. Use the
// returned reference at once and do not hold it across a change to the story.
IdxPictureContainerRun& TdxNativeDocumentImage::Run() const {
  const int32_t runIndex = ApiCast<TdxNativeDocumentPosition>(FRange->GetStart().Get()).GetPosition().RunIndex();
  IdxPictureContainerRun* run = PictureRun(FDocument->GetPieceTable()->GetRuns()->GetItem(runIndex));
  // When the range's start no longer rests on a picture run there is nothing to refer to, so the
  // call throws.
  if (!run) TzaDiveDizuExceptions::ThrowInternalException();
  return *run;
}

TdxSmartImage* TdxNativeDocumentImage::GetImage() const {
  TdxOfficeImageReference& image = Run().GetPictureContent()->Image();
  // Loading is completed before the pointer is handed out. The pointer leads to the image inside
  // the run's content, and the caller does not own it.
  image.EnsureLoadComplete(-1);
  return &image;
}

bool TdxNativeDocumentImage::GetLockAspectRatio() const { return Run().GetLockAspectRatio(); }
void TdxNativeDocumentImage::SetLockAspectRatio(bool AValue) { Run().SetLockAspectRatio(AValue); }

TdxSizeF TdxNativeDocumentImage::GetSize() const {
  const TdxSizeF size = Run().GetActualSizeF();
  return TdxSizeF{FDocument->ModelUnitsToUnitsF(size.cx), FDocument->ModelUnitsToUnitsF(size.cy)};
}

void TdxNativeDocumentImage::SetSize(const TdxSizeF& AValue) {
  // A size that converts to zero or less is raised to 1 model unit, so a width of 0 is stored as
  // 1.
  const int32_t width = std::max(1, FDocument->UnitsToModelUnits(AValue.cx));
  const int32_t height = std::max(1, FDocument->UnitsToModelUnits(AValue.cy));
  Run().SetActualSize(TdxSize{width, height});
}

TdxSizeF TdxNativeDocumentImage::GetOriginalSize() const {
  const TdxSize size = Run().GetPictureContent()->GetOriginalSize();
  return TdxSizeF{FDocument->ModelUnitsToUnits(size.cx), FDocument->ModelUnitsToUnits(size.cy)};
}

// The run keeps its scales in percent while the API uses factors: 150 in the run reads as 1.5, and
// SetScale multiplies by 100 on the way back.
float TdxNativeDocumentImage::GetScaleX() const { return Run().GetScaleX() * 0.01f; }
float TdxNativeDocumentImage::GetScaleY() const { return Run().GetScaleY() * 0.01f; }
void TdxNativeDocumentImage::SetScaleX(float AValue) { SetScale(AValue, true); }
void TdxNativeDocumentImage::SetScaleY(float AValue) { SetScale(AValue, false); }

void TdxNativeDocumentImage::SetScale(float AValue, bool AHorizontal) {
  const float percent = AValue * 100.0f;
  TdxTextRunBase* run = Run().GetRun();
  // The setters are called on the concrete run classes, so the two are told apart here; a run of
  // neither class is left unchanged.
  if (auto* inlinePicture = dynamic_cast<TdxInlinePictureRun*>(run))
    AHorizontal ? inlinePicture->SetScaleX(percent) : inlinePicture->SetScaleY(percent);
  else if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(run))
    AHorizontal ? anchor->SetScaleX(percent) : anchor->SetScaleY(percent);
}

std::u16string TdxNativeDocumentImage::GetUri() const {
  // Called for its effect alone: the image finishes loading before its URI is read.
  GetImage();
  return Run().GetPictureContent()->Image().GetUri();
}

void TdxNativeDocumentImage::SetUri(const std::u16string& AValue) {
  GetImage();
  Run().GetPictureContent()->Image().SetUri(AValue);
}

// ---- collection ----

bool TdxNativeDocumentImageCollection::CanProcessImage(const IzaDiveDizuDocumentImage* AImage) const {
  if (!AImage) return false;
  // Testing the start is enough for a one-character picture. With a filter of 10 to 20, a picture
  // at 19 passes and one at 20 does not.
  return !FRange || FRange->Contains(AImage->GetRange()->GetStart().Get());
}

// Pictures are visited in run order, which is what gives GetItem its indexes. A visitor must not
// add or remove runs, because the loop counts over the live run collection.
void TdxNativeDocumentImageCollection::ProcessImages(const TVisitor& AVisitor) const {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxTextRunCollection& runs = *FDocument->GetPieceTable()->GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    if (!TdxNativeDocumentImage::CanCreateImage(runs.GetItem(i))) continue;
    const TdxApiRef<IzaDiveDizuDocumentImage> image = TdxNativeDocumentImage::TryCreate(FDocument, runs.GetItem(i), i);
    // A picture outside the filter is passed over and the walk goes on; only a false from the
    // visitor ends it.
    if (CanProcessImage(image.Get()) && !AVisitor(image)) return;
  }
}

int32_t TdxNativeDocumentImageCollection::GetCount() const {
  int32_t result = 0;
  ProcessImages([&](const TdxApiRef<IzaDiveDizuDocumentImage>&) {
    ++result;
    return true;
  });
  return result;
}

TdxApiRef<IzaDiveDizuDocumentImage> TdxNativeDocumentImageCollection::GetItem(int32_t AIndex) const {
  TdxApiRef<IzaDiveDizuDocumentImage> result;
  int32_t index = 0;
  ProcessImages([&](const TdxApiRef<IzaDiveDizuDocumentImage>& AImage) {
    // For AIndex 2 the first two pictures answer true, then the third is kept and stops the walk.
    // An index past the last picture leaves the result empty.
    if (index++ < AIndex) return true;
    result = AImage;
    return false;
  });
  return result;
}

TdxApiRef<IzaDiveDizuReadOnlyDocumentImageCollection> TdxNativeDocumentImageCollection::Get(
    const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  FDocument->CheckDocumentRange(ARange);
  // The new collection refers to the caller's range object, so its filter follows that range when
  // the text is edited.
  return MakeApiRef<IzaDiveDizuReadOnlyDocumentImageCollection>(new TdxNativeDocumentImageCollection(
      FDocument, TdxApiRef<IzaDiveDizuDocumentRange>(const_cast<IzaDiveDizuDocumentRange*>(ARange))));
}

TdxApiRef<IzaDiveDizuDocumentImage> TdxNativeDocumentImageCollection::Append(const TdxSmartImage* AImage) {
  TdxNativeSubDocument::CheckValid(FDocument);
  return Insert(FDocument->GetEndPosition().Get(), AImage);
}

// The picture is read into the document's image cache before the story changes.
TdxApiRef<IzaDiveDizuDocumentImage> TdxNativeDocumentImageCollection::Insert(const IzaDiveDizuDocumentPosition* APos,
                                                                            const TdxSmartImage* AImage) {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxNativeDocumentPosition& position = FDocument->CheckDocumentPosition(APos);
  if (!AImage) return {};
  TdxPieceTable& pieceTable = *FDocument->GetPieceTable();
  const std::unique_ptr<TdxOfficeImageReference> image = TdxNativeDocumentImage::CreateImage(*FDocument->GetDocumentModel(), *AImage);
  const int32_t logPosition = FDocument->NormalizeLogPosition(position.GetLogPosition());
  if (!pieceTable.InsertInlinePicture(logPosition, *image, 100, 100, false)) return {};
  TdxRunInfo info(&pieceTable);
  // An insertion can split a run and shift later indexes, so the new run is found from its log
  // position and not from an index taken beforehand.
  pieceTable.CalculateRunInfoStart(logPosition, info);
  return TdxNativeDocumentImage::TryCreate(FDocument, pieceTable.GetRuns()->GetItem(info.Start().RunIndex()),
                                           info.Start().RunIndex());
}
