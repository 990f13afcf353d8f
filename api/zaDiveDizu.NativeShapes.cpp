/*
 * Exposes the floating objects of a story as API shapes, with their fill, outline, text box and a
 * searchable collection. A shape keeps its document, a range at the anchor and the run's address;
 * property calls go through GetAnchorRun, which compares the run now at the range with that
 * address. Most setters hand a lambda to Change, which checks the anchor first and then runs the
 * lambda inside one model update. Fill, outline and text box objects hold the shape and borrow its
 * checks and its Change. Counting and both lookups share ProcessShapes, so they see the same
 * shapes in the same order.
 */
#include "api/zaDiveDizu.NativeShapes.h"

#include "api/zaDiveDizu.NativeTextBoxSubDocument.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <algorithm>
#include <cmath>

namespace {

// The anchor run is gone (deleted or undone): its range no longer starts at one.
constexpr char16_t UseDeletedShapeError[] = u"Error: using deleted shape";

// Serves as both test and conversion: the result is null for a null run and for a run of another
// kind, so callers must check it unless the run is already known to be an anchor.
TdxFloatingObjectAnchorRun* AnchorRun(TdxTextRunBase* ARun) { return dynamic_cast<TdxFloatingObjectAnchorRun*>(ARun); }

// A coordinate that converts to no model units at all is stored as one.
int32_t AtLeastOne(int32_t AValue) { return AValue == 0 ? 1 : AValue; }

}  // namespace

// Begin and end are tied to the object's lifetime, so the update is also closed when the code
// inside the scope throws. The model is held by reference and must outlive the scope.
TdxNativeModelUpdate::TdxNativeModelUpdate(TdxDocumentModel& AModel) : FModel(AModel) { FModel.BeginUpdate(); }
TdxNativeModelUpdate::~TdxNativeModelUpdate() { FModel.EndUpdate(); }

// ---- shape ----

TdxNativeShape::TdxNativeShape(TdxNativeSubDocument* ADocument, int32_t ARunIndex) : FDocument(ADocument) {
  TdxPieceTable* pieceTable = ADocument->GetPieceTable();
  const TdxDocumentModelPosition start = TdxDocumentModelPosition::FromRunStart(pieceTable, ARunIndex);
  TdxRunInfo info(pieceTable);
  // The range ends one log position after the run's start: an anchor at position 40 gets the range
  // 40 to 41.
  pieceTable->CalculateRunInfoStart(start.LogPosition() + 1, info);
  FRange = ADocument->CreateNativeRange(start, info.Start());
  // For a run that is no anchor the cast stores null here. GetAnchorRun then raises on each call,
  // since no run it finds can equal null.
  FAnchor = AnchorRun(pieceTable->GetRuns()->GetItem(ARunIndex));
}

TdxNativeShape::~TdxNativeShape() = default;

// Only ARun is tested, while the constructor looks the run up again by ARunIndex, so both
// arguments must name the same run.
TdxApiRef<IzaDiveDizuShape> TdxNativeShape::TryCreate(TdxNativeSubDocument* ADocument, TdxTextRunBase* ARun,
                                                      int32_t ARunIndex) {
  if (!AnchorRun(ARun)) return {};
  return CreateUnsafe(ADocument, ARunIndex);
}

// Skips the anchor test, so the caller must have made it already, as TryCreate and ProcessShapes
// do. ARunIndex must be a valid index in the story's run list.
TdxApiRef<IzaDiveDizuShape> TdxNativeShape::CreateUnsafe(TdxNativeSubDocument* ADocument, int32_t ARunIndex) {
  return MakeApiRef<IzaDiveDizuShape>(new TdxNativeShape(ADocument, ARunIndex));
}

// The validity check is repeated on each call because API users may keep a shape for longer than
// its document stays usable.
TdxNativeSubDocument& TdxNativeShape::Document() const {
  TdxNativeSubDocument::CheckValid(FDocument.Get());
  return *FDocument;
}

// Once the anchor is deleted the range's start names another run, which may even be
// another anchor: only the very run the shape was made for will do.
TdxFloatingObjectAnchorRun& TdxNativeShape::GetAnchorRun() const {
  const TdxNativeSubDocument& document = Document();
  const TdxTextRunCollection& runs = *document.GetPieceTable()->GetRuns();
  // The run index is read from the range's start on each call and not stored, because runs
  // inserted or removed earlier in the story shift it.
  const int32_t runIndex = ApiCast<TdxNativeDocumentPosition>(FRange->GetStart().Get()).GetPosition().RunIndex();
  // An index outside the run list becomes null, so it ends in the same error as a replaced run and
  // never reads past the list.
  TdxTextRunBase* run = runIndex >= 0 && runIndex < runs.GetCount() ? runs.GetItem(runIndex) : nullptr;
  if (!run || run != FAnchor) TzaDiveDizuExceptions::ThrowInvalidOperationException(UseDeletedShapeError);
  // The cast cannot give null here: FAnchor was itself stored through AnchorRun, and the run has
  // just been found equal to it.
  return *AnchorRun(run);
}

TdxShape& TdxNativeShape::GetShape() const { return GetAnchorRun().GetShape(); }
TdxFloatingObjectProperties& TdxNativeShape::GetProperties() const { return GetAnchorRun().GetFloatingObjectProperties(); }

TdxTextBoxFloatingObjectContent* TdxNativeShape::TextBoxContent() const {
  return dynamic_cast<TdxTextBoxFloatingObjectContent*>(&GetAnchorRun().GetContent());
}

// The anchor is checked before the update opens, so a call on a deleted shape raises without
// starting an update. The callers' lambdas fetch the properties again by themselves, so the result
// of this first check is dropped. If AChange throws, the update is still closed by its destructor.
void TdxNativeShape::Change(const std::function<void()>& AChange) {
  GetAnchorRun();
  const TdxNativeModelUpdate update(*Document().GetDocumentModel());
  AChange();
}

float TdxNativeShape::ToUnits(int32_t AModelValue) const {
  return Document().ModelUnitsToUnitsF(static_cast<float>(AModelValue));
}
// The model keeps whole units, so the fraction of a converted value is lost and a setter's value
// may read back slightly different.
int32_t TdxNativeShape::ToModel(float AValue) const { return Document().UnitsToModelUnits(AValue); }

TdxApiRef<IzaDiveDizuShapeFill> TdxNativeShape::GetFill() {
  // Called for its check alone: a deleted shape raises here and not later, at the first use of the
  // fill object.
  GetAnchorRun();
  return MakeApiRef<IzaDiveDizuShapeFill>(new TdxNativeShapeFill(TdxReference<TdxNativeShape>(this)));
}

TdxApiRef<IzaDiveDizuShapeLine> TdxNativeShape::GetLine() {
  GetAnchorRun();
  return MakeApiRef<IzaDiveDizuShapeLine>(new TdxNativeShapeLine(TdxReference<TdxNativeShape>(this)));
}

TdxApiRef<IzaDiveDizuTextBox> TdxNativeShape::GetTextBox() {
  // Needs no separate anchor check, since TextBoxContent makes it. A shape with other content,
  // such as a picture, gives an empty reference, while a deleted one raises.
  if (!TextBoxContent()) return {};
  return MakeApiRef<IzaDiveDizuTextBox>(new TdxNativeTextBox(TdxReference<TdxNativeShape>(this)));
}

TzaDiveDizuShapeHorizontalAlignment TdxNativeShape::GetHorizontalAlignment() {
  return GetProperties().GetHorizontalPositionAlignment();
}
void TdxNativeShape::SetHorizontalAlignment(TzaDiveDizuShapeHorizontalAlignment AValue) {
  Change([&] { GetProperties().SetHorizontalPositionAlignment(AValue); });
}
TzaDiveDizuShapeVerticalAlignment TdxNativeShape::GetVerticalAlignment() {
  return GetProperties().GetVerticalPositionAlignment();
}
void TdxNativeShape::SetVerticalAlignment(TzaDiveDizuShapeVerticalAlignment AValue) {
  Change([&] { GetProperties().SetVerticalPositionAlignment(AValue); });
}
TzaDiveDizuShapeRelativeHorizontalPosition TdxNativeShape::GetRelativeHorizontalPosition() {
  return GetProperties().GetHorizontalPositionType();
}
void TdxNativeShape::SetRelativeHorizontalPosition(TzaDiveDizuShapeRelativeHorizontalPosition AValue) {
  Change([&] { GetProperties().SetHorizontalPositionType(AValue); });
}
TzaDiveDizuShapeRelativeVerticalPosition TdxNativeShape::GetRelativeVerticalPosition() {
  return GetProperties().GetVerticalPositionType();
}
void TdxNativeShape::SetRelativeVerticalPosition(TzaDiveDizuShapeRelativeVerticalPosition AValue) {
  Change([&] { GetProperties().SetVerticalPositionType(AValue); });
}

bool TdxNativeShape::GetLockAspectRatio() { return GetProperties().GetLockAspectRatio(); }
void TdxNativeShape::SetLockAspectRatio(bool AValue) { Change([&] { GetProperties().SetLockAspectRatio(AValue); }); }
int32_t TdxNativeShape::GetZOrder() { return GetProperties().GetZOrder(); }
void TdxNativeShape::SetZOrder(int32_t AValue) { Change([&] { GetProperties().SetZOrder(AValue); }); }

// These four are the distances kept in the floating object's properties. The margins inside a text
// box are separate values, read by TdxNativeTextBox from the text box properties.
float TdxNativeShape::GetMarginBottom() { return ToUnits(GetProperties().GetBottomDistance()); }
float TdxNativeShape::GetMarginLeft() { return ToUnits(GetProperties().GetLeftDistance()); }
float TdxNativeShape::GetMarginRight() { return ToUnits(GetProperties().GetRightDistance()); }
float TdxNativeShape::GetMarginTop() { return ToUnits(GetProperties().GetTopDistance()); }
void TdxNativeShape::SetMarginBottom(float AValue) {
  Change([&] { GetProperties().SetBottomDistance(ToModel(AValue)); });
}
void TdxNativeShape::SetMarginLeft(float AValue) { Change([&] { GetProperties().SetLeftDistance(ToModel(AValue)); }); }
void TdxNativeShape::SetMarginRight(float AValue) {
  Change([&] { GetProperties().SetRightDistance(ToModel(AValue)); });
}
void TdxNativeShape::SetMarginTop(float AValue) { Change([&] { GetProperties().SetTopDistance(ToModel(AValue)); }); }

// The name is the run's own field: written directly, not recorded for undo.
std::u16string TdxNativeShape::GetName() { return GetAnchorRun().Name(); }
void TdxNativeShape::SetName(const std::u16string& AValue) { GetAnchorRun().SetName(AValue); }

TdxPointF TdxNativeShape::GetOffset() {
  const TdxPoint offset = GetProperties().GetOffset();
  return TdxPointF{ToUnits(offset.X), ToUnits(offset.Y)};
}

void TdxNativeShape::SetOffset(const TdxPointF& AValue) {
  // Only an exact zero is replaced: an X that converts to 0 is stored as 1, while -5 stays -5.
  // Reading the offset back therefore gives the size of one model unit and not 0.
  const TdxPoint offset{AtLeastOne(ToModel(AValue.X)), AtLeastOne(ToModel(AValue.Y))};
  Change([&] { GetProperties().SetOffset(offset); });
}

TdxSizeF TdxNativeShape::GetOriginalSize() {
  const TdxSize size = GetAnchorRun().GetOriginalSize();
  return TdxSizeF{ToUnits(size.cx), ToUnits(size.cy)};
}

TdxSizeF TdxNativeShape::GetSize() {
  const TdxSize size = GetProperties().GetActualSize();
  return TdxSizeF{ToUnits(size.cx), ToUnits(size.cy)};
}

void TdxNativeShape::SetSize(const TdxSizeF& AValue) {
  // Unlike an offset, a size has a lower bound of one model unit on each side, so 0 and -5 both
  // become 1.
  const TdxSize size{std::max(1, ToModel(AValue.cx)), std::max(1, ToModel(AValue.cy))};
  Change([&] { GetProperties().SetActualSize(size); });
}

TdxSmartImage* TdxNativeShape::GetPicture() {
  TdxPictureFloatingObjectContent* picture = GetAnchorRun().GetPictureContent();
  if (!picture) return nullptr;
  // The load is completed before the image is handed out, so the caller does not get one that is
  // still loading. GetPictureUri reads the URI without this step.
  picture->Image().EnsureLoadComplete(-1);
  return &picture->Image();
}

std::u16string TdxNativeShape::GetPictureUri() {
  TdxPictureFloatingObjectContent* picture = GetAnchorRun().GetPictureContent();
  return picture ? picture->Image().GetUri() : std::u16string();
}

// Without picture content the call does nothing, though a deleted anchor still raises. The URI is
// set outside Change, so no model update is opened for it here.
void TdxNativeShape::SetPictureUri(const std::u16string& AValue) {
  if (TdxPictureFloatingObjectContent* picture = GetAnchorRun().GetPictureContent()) picture->Image().SetUri(AValue);
}

float TdxNativeShape::GetRotationAngle() {
  return Document().GetDocumentModel()->UnitConverter().ModelUnitsToDegreeF(GetShape().GetRotation());
}

void TdxNativeShape::SetRotationAngle(float AValue) {
  // The angle is converted before Change, so the lambda only stores a ready model value.
  const int32_t rotation = Document().GetDocumentModel()->UnitConverter().DegreeToModelUnits(AValue);
  Change([&] { GetShape().SetRotation(rotation); });
}

// The run keeps the scale in percent and the API uses a factor: a stored 50 reads as 0.5, and
// setting 1.5 stores 150.
float TdxNativeShape::GetScaleX() { return GetAnchorRun().GetScaleX() / 100.0f; }
float TdxNativeShape::GetScaleY() { return GetAnchorRun().GetScaleY() / 100.0f; }
void TdxNativeShape::SetScaleX(float AValue) { Change([&] { GetAnchorRun().SetScaleX(AValue * 100.0f); }); }
void TdxNativeShape::SetScaleY(float AValue) { Change([&] { GetAnchorRun().SetScaleY(AValue * 100.0f); }); }

TzaDiveDizuTextWrappingType TdxNativeShape::GetTextWrapping() {
  const TdxFloatingObjectProperties& properties = GetProperties();
  switch (properties.GetTextWrapType()) {
    case TdxFloatingObjectTextWrapType::Square: return TzaDiveDizuTextWrappingType::Square;
    case TdxFloatingObjectTextWrapType::Tight: return TzaDiveDizuTextWrappingType::Tight;
    case TdxFloatingObjectTextWrapType::Through: return TzaDiveDizuTextWrappingType::Through;
    case TdxFloatingObjectTextWrapType::TopAndBottom: return TzaDiveDizuTextWrappingType::TopAndBottom;
    // The model has one wrap type for both layers of unwrapped objects, and the behind-document
    // flag tells them apart. For the other wrap types the flag is not looked at.
    case TdxFloatingObjectTextWrapType::None:
      return properties.GetIsBehindDoc() ? TzaDiveDizuTextWrappingType::BehindText
                                         : TzaDiveDizuTextWrappingType::InFrontOfText;
    default: return TzaDiveDizuTextWrappingType::InFrontOfText;
  }
}

void TdxNativeShape::SetTextWrapping(TzaDiveDizuTextWrappingType AValue) {
  Change([&] {
    TdxFloatingObjectProperties& properties = GetProperties();
    // Cleared first for all values, and set again only by BehindText. Without this, going from
    // BehindText to InFrontOfText would leave the flag on and GetTextWrapping would still answer
    // BehindText.
    properties.SetIsBehindDoc(false);
    switch (AValue) {
      case TzaDiveDizuTextWrappingType::Square: properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Square); break;
      case TzaDiveDizuTextWrappingType::Tight: properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Tight); break;
      case TzaDiveDizuTextWrappingType::Through: properties.SetTextWrapType(TdxFloatingObjectTextWrapType::Through); break;
      case TzaDiveDizuTextWrappingType::TopAndBottom:
        properties.SetTextWrapType(TdxFloatingObjectTextWrapType::TopAndBottom);
        break;
      case TzaDiveDizuTextWrappingType::BehindText:
        properties.SetTextWrapType(TdxFloatingObjectTextWrapType::None);
        properties.SetIsBehindDoc(true);
        break;
      // Takes InFrontOfText and values not listed above. With the flag already cleared, they read
      // back as InFrontOfText.
      default: properties.SetTextWrapType(TdxFloatingObjectTextWrapType::None); break;
    }
  });
}

// ---- fill and outline ----

TdxAlphaColor TdxNativeShapeFill::GetColor() { return FShape->GetShape().GetFillColor(); }
void TdxNativeShapeFill::SetColor(TdxAlphaColor AValue) {
  // Goes through the shape's Change, so a fill object kept after its shape was deleted raises
  // before an update starts.
  FShape->Change([&] { FShape->GetShape().SetFillColor(AValue); });
}

TdxAlphaColor TdxNativeShapeLine::GetColor() { return FShape->GetShape().GetOutlineColor(); }
void TdxNativeShapeLine::SetColor(TdxAlphaColor AValue) {
  FShape->Change([&] { FShape->GetShape().SetOutlineColor(AValue); });
}

// Outline width is given in points, whatever units the document uses for sizes and margins.
float TdxNativeShapeLine::GetThickness() {
  return FShape->Document().ModelUnitsToPointsF(static_cast<float>(FShape->GetShape().GetOutlineWidth()));
}

// Rounded to the nearest unit, halves to even.
void TdxNativeShapeLine::SetThickness(float AValue) {
  // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. A thickness that converts to
  // 0.5 or less is stored as 0, as no lower bound is applied here.
  const auto width = static_cast<int32_t>(std::nearbyint(FShape->Document().PointsToModelUnitsF(AValue)));
  FShape->Change([&] { FShape->GetShape().SetOutlineWidth(width); });
}

// ---- text box ----

TdxNativeTextBox::TdxNativeTextBox(TdxReference<TdxNativeShape> AShape) : FShape(std::move(AShape)) {
  // Content is reached through FShape, because AShape was moved from in the initializer list. The
  // story's document is wrapped once here, and GetDocument returns that same object on each call.
  auto* story = static_cast<TdxPieceTable*>(Content().TextBox().PieceTable());
  FTextBoxContentDocument = TdxApiRef<IzaDiveDizuSubDocument>(
      TdxNativeSubDocument::Create<TdxNativeTextBoxSubDocument>(story, FShape->Document().GetServer()).Get());
}

TdxTextBoxFloatingObjectContent& TdxNativeTextBox::Content() const {
  TdxTextBoxFloatingObjectContent* content = FShape->TextBoxContent();
  // A removed anchor has already raised inside TextBoxContent. This test covers a live anchor
  // whose content is not a text box and reports it with the same error.
  if (!content) TzaDiveDizuExceptions::ThrowInvalidOperationException(UseDeletedShapeError);
  return *content;
}

float TdxNativeTextBox::ToUnits(int32_t AModelValue) const {
  return FShape->Document().ModelUnitsToUnitsF(static_cast<float>(AModelValue));
}
int32_t TdxNativeTextBox::ToModel(float AValue) const { return FShape->Document().UnitsToModelUnits(AValue); }

// The model holds one resize flag, so only Auto and Exact can come back.
TzaDiveDizuTextBoxSizeRule TdxNativeTextBox::GetHeightRule() {
  return Content().TextBoxProperties().GetResizeShapeToFitText() ? TzaDiveDizuTextBoxSizeRule::Auto
                                                                  : TzaDiveDizuTextBoxSizeRule::Exact;
}

void TdxNativeTextBox::SetHeightRule(TzaDiveDizuTextBoxSizeRule AValue) {
  FShape->Change(
      [&] { Content().TextBoxProperties().SetResizeShapeToFitText(AValue == TzaDiveDizuTextBoxSizeRule::Auto); });
}

float TdxNativeTextBox::GetMarginBottom() { return ToUnits(Content().TextBoxProperties().GetBottomMargin()); }
float TdxNativeTextBox::GetMarginLeft() { return ToUnits(Content().TextBoxProperties().GetLeftMargin()); }
float TdxNativeTextBox::GetMarginRight() { return ToUnits(Content().TextBoxProperties().GetRightMargin()); }
float TdxNativeTextBox::GetMarginTop() { return ToUnits(Content().TextBoxProperties().GetTopMargin()); }
void TdxNativeTextBox::SetMarginBottom(float AValue) {
  FShape->Change([&] { Content().TextBoxProperties().SetBottomMargin(ToModel(AValue)); });
}
void TdxNativeTextBox::SetMarginLeft(float AValue) {
  FShape->Change([&] { Content().TextBoxProperties().SetLeftMargin(ToModel(AValue)); });
}
void TdxNativeTextBox::SetMarginRight(float AValue) {
  FShape->Change([&] { Content().TextBoxProperties().SetRightMargin(ToModel(AValue)); });
}
void TdxNativeTextBox::SetMarginTop(float AValue) {
  FShape->Change([&] { Content().TextBoxProperties().SetTopMargin(ToModel(AValue)); });
}

// ---- collection ----

bool TdxNativeShapeCollection::CanProcessShape(const IzaDiveDizuShape* AShape) const {
  if (!AShape) return false;
  // A shape belongs to the filter range when the range contains the start of its anchor; its
  // position on the page plays no part. The const_cast is needed because GetRange is not a const
  // method.
  return !FRange || FRange->Contains(const_cast<IzaDiveDizuShape*>(AShape)->GetRange()->GetStart().Get());
}

void TdxNativeShapeCollection::ProcessShapes(const TVisitor& AVisitor) const {
  TdxNativeSubDocument::CheckValid(FDocument);
  const TdxTextRunCollection& runs = *FDocument->GetPieceTable()->GetRuns();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    // Runs that are no anchors are skipped before a wrapper is made, which is also what makes
    // CreateUnsafe valid on the next line.
    if (!AnchorRun(runs.GetItem(i))) continue;
    const TdxApiRef<IzaDiveDizuShape> shape = TdxNativeShape::CreateUnsafe(FDocument, i);
    // A shape outside the filter does not end the walk; only a visitor answering false does.
    if (CanProcessShape(shape.Get()) && !AVisitor(shape)) return;
  }
}

int32_t TdxNativeShapeCollection::GetCount() const {
  int32_t result = 0;
  ProcessShapes([&](const TdxApiRef<IzaDiveDizuShape>&) {
    // The visitor never answers false, so the whole story is walked. A loop over GetCount and
    // GetItem therefore walks the runs again for each index.
    ++result;
    return true;
  });
  return result;
}

TdxApiRef<IzaDiveDizuShape> TdxNativeShapeCollection::GetItem(int32_t AIndex) const {
  TdxApiRef<IzaDiveDizuShape> result;
  int32_t index = 0;
  ProcessShapes([&](const TdxApiRef<IzaDiveDizuShape>& AShape) {
    // Lets AIndex shapes pass and takes the next: for AIndex 2 the counter reads 0 and 1 on the
    // skipped shapes and 2 on the result. An index past the last shape gives an empty reference.
    if (index++ < AIndex) return true;
    result = AShape;
    return false;
  });
  return result;
}

TdxApiRef<IzaDiveDizuShape> TdxNativeShapeCollection::GetItem(const std::u16string& AName) const {
  TdxApiRef<IzaDiveDizuShape> result;
  ProcessShapes([&](const TdxApiRef<IzaDiveDizuShape>& AShape) {
    // The comparison is exact, case included. Where several shapes share a name the first in run
    // order wins, and no match gives an empty reference.
    if (AShape->GetName() != AName) return true;
    result = AShape;
    return false;
  });
  return result;
}

TdxApiRef<IzaDiveDizuReadOnlyShapeCollection> TdxNativeShapeCollection::Get(const IzaDiveDizuDocumentRange* ARange) {
  TdxNativeSubDocument::CheckValid(FDocument);
  // ARange is checked against this document before it becomes the filter of the new collection,
  // since CanProcessShape compares it with positions of this story.
  FDocument->CheckDocumentRange(ARange);
  return MakeApiRef<IzaDiveDizuReadOnlyShapeCollection>(new TdxNativeShapeCollection(
      FDocument, TdxApiRef<IzaDiveDizuDocumentRange>(const_cast<IzaDiveDizuDocumentRange*>(ARange))));
}

TdxApiRef<IzaDiveDizuShape> TdxNativeShapeCollection::InsertTextBox(const IzaDiveDizuDocumentPosition* APos) {
  TdxNativeSubDocument::CheckValid(FDocument);
  return FDocument->InsertTextBox(APos);
}

TdxApiRef<IzaDiveDizuShape> TdxNativeShapeCollection::InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                                                    const TdxSmartImage* AImage) {
  TdxNativeSubDocument::CheckValid(FDocument);
  return FDocument->InsertPicture(APos, AImage);
}
