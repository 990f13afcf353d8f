// The story's shape inserts: a floating-object anchor at the position, then its content,
// all inside one model update so that each insert is one undo step.

#include "api/zaDiveDizu.NativeDocumentImages.h"
#include "api/zaDiveDizu.NativeTextBoxSubDocument.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

namespace {

constexpr TdxSize NewTextBoxSizeInTwips{4320, 2880};  // 3 × 2 inches

// Finds the run by address, not by content, walking the runs from the first. A run that is not in
// the table raises an internal error instead of returning an index.
int32_t RunIndexOf(const TdxPieceTable& APieceTable, const TdxTextRunBase& ARun) {
  const TdxTextRunCollection& runs = *APieceTable.GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i)
    if (runs.GetItem(i) == &ARun) return i;
  TzaDiveDizuExceptions::ThrowInternalException();
}

}  // namespace

TdxApiRef<IzaDiveDizuShape> TdxNativeSubDocument::InsertTextBox(const IzaDiveDizuDocumentPosition* APos) {
  CheckValid(this);
  const int32_t logPosition = NormalizeLogPosition(CheckDocumentPosition(APos).GetLogPosition());
  TdxDocumentModel& model = *GetDocumentModel();
  // Declared outside the block because the shape is created from it after the update has closed.
  int32_t runIndex = -1;
  {
    // Closes at the end of the block, also when a step inside it raises.
    const TdxNativeModelUpdate update(model);
    TdxFloatingObjectAnchorRun& run = *GetPieceTable()->InsertFloatingObjectAnchor(logPosition);
    // The new box gets a story of its own, created in the same model.
    run.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(run, *TdxTextBoxContentType::CreateStory(model)));
    run.GetFloatingObjectProperties().SetActualSize(model.UnitConverter().TwipsToModelUnits(NewTextBoxSizeInTwips));
    // The index is looked up once the anchor is in the table, as the insert hands back the run and
    // not its place.
    runIndex = RunIndexOf(*GetPieceTable(), run);
  }
  return TdxNativeShape::CreateUnsafe(this, runIndex);
}

TdxApiRef<IzaDiveDizuShape> TdxNativeSubDocument::InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                                                const TdxSmartImage* AImage) {
  // A null image gives an empty reference before validity or position is checked, and leaves the
  // document unchanged.
  if (!AImage) return {};
  CheckValid(this);
  const int32_t logPosition = NormalizeLogPosition(CheckDocumentPosition(APos).GetLogPosition());
  TdxDocumentModel& model = *GetDocumentModel();
  // Made before the update and the anchor, so an image that cannot be created leaves no empty
  // anchor behind.
  const std::unique_ptr<TdxOfficeImageReference> image = TdxNativeDocumentImage::CreateImage(model, *AImage);
  int32_t runIndex = -1;
  {
    const TdxNativeModelUpdate update(model);
    TdxFloatingObjectAnchorRun& run = *GetPieceTable()->InsertFloatingObjectAnchor(logPosition);
    auto content = std::make_unique<TdxPictureFloatingObjectContent>(run, *image);
    const TdxSize size = model.UnitConverter().TwipsToModelUnits(image->GetSizeInTwips());
    // Original and actual size start out equal, so the picture is shown unscaled. The original
    // size must be set before the next statement, which moves the content into the run and leaves
    // this pointer null.
    content->SetOriginalSize(size);
    run.SetContent(std::move(content));
    run.GetFloatingObjectProperties().SetActualSize(size);
    runIndex = RunIndexOf(*GetPieceTable(), run);
  }
  return TdxNativeShape::CreateUnsafe(this, runIndex);
}

// ---- a text box's story ----

TdxApiRef<IzaDiveDizuShape> TdxNativeTextBoxSubDocument::InsertTextBox(const IzaDiveDizuDocumentPosition*) {
  // Shapes cannot be nested in a text box: the override raises whatever the position, before
  // anything is inserted.
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionCannotInsertShapeIntoTextBox));
}

// Raises for a null image as well, where the base version would return an empty reference.
TdxApiRef<IzaDiveDizuShape> TdxNativeTextBoxSubDocument::InsertPicture(const IzaDiveDizuDocumentPosition*,
                                                                       const TdxSmartImage*) {
  TzaDiveDizuExceptions::ThrowInvalidOperationException(GetResString(szaDiveDizuExceptionCannotInsertShapeIntoTextBox));
}
