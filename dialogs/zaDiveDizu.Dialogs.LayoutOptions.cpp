#include "dialogs/zaDiveDizu.Dialogs.LayoutOptions.h"

#include "commands/zaDiveDizu.Commands.Base.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

using H = TzaDiveDizuShapeRelativeHorizontalPosition;
using V = TzaDiveDizuShapeRelativeVerticalPosition;
using W = TdxFloatingObjectTextWrapType;

// Writes AValue through ASetter when it is known and differs from AGetter's.
template <class TValue, class TGet, class TSet>
void SetWhenChanged(const std::optional<TValue>& AValue, TGet AGetter, TSet ASetter) {
  if (AValue && !(*AValue == AGetter())) ASetter(*AValue);
}

// The other side in the original proportions; 0 without a usable original size.
int32_t ProportionalSide(int64_t AOriginalOther, int64_t AOriginalSide, int32_t AValue) {
  if (AOriginalSide == 0) return 0;
  return static_cast<int32_t>(AOriginalOther * AValue / AOriginalSide);
}

}  // namespace

TdxFloatingObjectLayoutOptionsFormController::TdxFloatingObjectLayoutOptionsFormController(
    const TdxFloatingInlineObjectLayoutOptionsFormControllerParameters& AParameters)
    : TdxParametersFormController(AParameters), FObject(AParameters.Values) {
  if (TdxFloatingObjectAnchorRun* anchor = FObject.FloatingObjectAnchorRun()) {
    InitializePlacement(*anchor);
    FOriginalSize = anchor->GetOriginalSize();
  } else if (TdxInlinePictureRun* picture = FObject.InlinePictureRun()) {
    InitializePlacement(*picture);
    FOriginalSize = picture->GetOriginalSize();
  }
  InitializeController();
}

TdxDocumentModel& TdxFloatingObjectLayoutOptionsFormController::GetDocumentModel() const {
  return *Control()->GetInnerControl()->GetDocumentModel();
}

const TdxDocumentModelUnitToLayoutUnitConverter& TdxFloatingObjectLayoutOptionsFormController::LayoutConverter() const {
  return GetDocumentModel().ToDocumentLayoutUnitConverter();
}

bool TdxFloatingObjectLayoutOptionsFormController::FloatingObjectsAllowed() const {
  return GetDocumentModel().GetDocumentCapabilities()->FloatingObjectsAllowed();
}

// The column, page and page client bounds where the object's paragraph begins.
void TdxFloatingObjectLayoutOptionsFormController::InitializePlacement(const TdxTextRunBase& ARun) {
  TzaDiveDizuView* view = Control()->GetInnerControl()->GetActiveView();
  if (!view) return;
  TdxDocumentLayout& layout = view->DocumentLayout();
  std::unique_ptr<TdxDocumentLayoutPosition> position = TdxDocumentLayout::CreateLayoutPosition(
      &layout, ARun.GetPieceTable(), ARun.Paragraph()->GetLogPosition(), 0);
  if (!position->Update(layout.Pages(), TdxDocumentLayoutDetailsLevel::Column)) return;
  FPlacementInfo.SetColumnBounds(position->Column()->Bounds());
  FPlacementInfo.FPageBounds = position->Page()->Bounds();
  FPlacementInfo.FPageClientBounds = position->Page()->ClientBounds();
  FPlacementInfo.FPageIndex = position->Page()->PageIndex();
}

void TdxFloatingObjectLayoutOptionsFormController::InitializeController() {
  if (TdxFloatingObjectAnchorRun* anchor = FObject.FloatingObjectAnchorRun()) {
    const TdxFloatingObjectProperties& properties = anchor->GetFloatingObjectProperties();
    HorizontalPositionAlignment = properties.GetHorizontalPositionAlignment();
    VerticalPositionAlignment = properties.GetVerticalPositionAlignment();
    HorizontalPositionType = properties.GetHorizontalPositionType();
    VerticalPositionType = properties.GetVerticalPositionType();
    Locked = properties.GetLocked();
    OffsetX = properties.GetOffsetX();
    OffsetY = properties.GetOffsetY();
    IsBehindDocument = properties.GetIsBehindDoc();
    TextWrapType = properties.GetTextWrapType();
    TextWrapSide = properties.GetTextWrapSide();
    TopDistance = properties.GetTopDistance();
    BottomDistance = properties.GetBottomDistance();
    LeftDistance = properties.GetLeftDistance();
    RightDistance = properties.GetRightDistance();
    LockAspectRatio = properties.GetLockAspectRatio();
    ActualHeight = properties.GetActualHeight();
    ActualWidth = properties.GetActualWidth();
    Rotation = anchor->GetShape().GetRotation();
    IsHorizontalAbsolutePosition = HorizontalPositionAlignment == TzaDiveDizuShapeHorizontalAlignment::None;
    IsVerticalAbsolutePosition = VerticalPositionAlignment == TzaDiveDizuShapeVerticalAlignment::None;
    return;
  }
  const TdxInlinePictureRun& picture = *FObject.InlinePictureRun();
  HorizontalPositionAlignment = TzaDiveDizuShapeHorizontalAlignment::Center;
  HorizontalPositionType = H::Column;
  VerticalPositionAlignment = TzaDiveDizuShapeVerticalAlignment::Top;
  VerticalPositionType = V::Paragraph;
  TextWrapType = W::Inline;
  LockAspectRatio = picture.GetLockAspectRatio();
  ActualHeight = picture.GetActualSize().cy;
  ActualWidth = picture.GetActualSize().cx;
}

void TdxFloatingObjectLayoutOptionsFormController::ApplyPreset(const TdxTextWrapTypeInfoPreset& APreset) {
  TextWrapType = APreset.WrapType;
  IsBehindDocument = APreset.IsBehindDocument;
}

void TdxFloatingObjectLayoutOptionsFormController::ResetActualHeight() {
  ActualHeight = FOriginalSize ? FOriginalSize->cy : 0;
}

void TdxFloatingObjectLayoutOptionsFormController::ResetActualWidth() {
  ActualWidth = FOriginalSize ? FOriginalSize->cx : 0;
}

void TdxFloatingObjectLayoutOptionsFormController::ResetRotation() {
  if (Rotation) Rotation = 0;
}

void TdxFloatingObjectLayoutOptionsFormController::RecalculateSizeDependingOnHeight(bool ALockAspectRatio,
                                                                                    int32_t AHeight) {
  ActualHeight = AHeight;
  if (!ALockAspectRatio) return;
  ActualWidth = FOriginalSize ? ProportionalSide(FOriginalSize->cx, FOriginalSize->cy, AHeight) : 0;
}

void TdxFloatingObjectLayoutOptionsFormController::RecalculateSizeDependingOnWidth(bool ALockAspectRatio,
                                                                                   int32_t AWidth) {
  ActualWidth = AWidth;
  if (!ALockAspectRatio) return;
  ActualHeight = FOriginalSize ? ProportionalSide(FOriginalSize->cy, FOriginalSize->cx, AWidth) : 0;
}

void TdxFloatingObjectLayoutOptionsFormController::SetRotationDegrees(int32_t ADegrees) {
  Rotation = GetDocumentModel().UnitConverter().DegreeToModelUnits(static_cast<float>(ADegrees));
  if (*Rotation == 0 || TextWrapType != W::Inline) return;
  TextWrapType = W::None;
  IsBehindDocument = false;
}

int32_t TdxFloatingObjectLayoutOptionsFormController::GetRotationDegrees() const {
  return Rotation ? GetDocumentModel().UnitConverter().ModelUnitsToDegree(*Rotation) : 0;
}

// ---- absolute positions ----

std::optional<int32_t> TdxFloatingObjectLayoutOptionsFormController::AbsoluteX() const {
  if (!OffsetX || !HorizontalPositionType) return std::nullopt;
  const TdxFloatingObjectTargetPlacementInfo& p = FPlacementInfo;
  int32_t origin = 0;
  switch (*HorizontalPositionType) {
    case H::Page: case H::LeftMargin: case H::InsideMargin: origin = p.FPageBounds.Left; break;
    case H::Character: origin = p.FOriginX; break;
    case H::Column: origin = p.FColumnBounds.Left; break;
    case H::Margin: origin = p.FPageClientBounds.Left; break;
    case H::RightMargin: case H::OutsideMargin: origin = p.FPageClientBounds.Right; break;
  }
  return LayoutConverter().ToLayoutUnits(*OffsetX) + origin;
}

std::optional<int32_t> TdxFloatingObjectLayoutOptionsFormController::AbsoluteY() const {
  if (!OffsetY || !VerticalPositionType) return std::nullopt;
  const TdxFloatingObjectTargetPlacementInfo& p = FPlacementInfo;
  int32_t origin = 0;
  switch (*VerticalPositionType) {
    case V::Page: case V::TopMargin: case V::InsideMargin: case V::OutsideMargin: origin = p.FPageBounds.Top; break;
    case V::Line: case V::Paragraph: origin = p.FOriginY; break;
    case V::Margin: origin = p.FColumnBounds.Top; break;
    case V::BottomMargin: origin = p.FPageBounds.Bottom; break;
  }
  return LayoutConverter().ToLayoutUnits(*OffsetY) + origin;
}

std::optional<int32_t> TdxFloatingObjectLayoutOptionsFormController::ChangeHorizontalPositionType(THorizontalType AType) {
  const std::optional<int32_t> coordinate = AbsoluteX();
  const bool character = AType == H::Character || HorizontalPositionType == H::Character;
  HorizontalPositionType = AType;
  if (!coordinate) return std::nullopt;
  OffsetX = character ? 0
                      : TdxFloatingObjectHorizontalPositionCalculator(LayoutConverter())
                            .CalculateFloatingObjectOffsetX(AType, *coordinate, FPlacementInfo);
  HorizontalPositionAlignment = TzaDiveDizuShapeHorizontalAlignment::None;
  return OffsetX;
}

std::optional<int32_t> TdxFloatingObjectLayoutOptionsFormController::ChangeVerticalPositionType(TVerticalType AType) {
  const std::optional<int32_t> coordinate = AbsoluteY();
  const bool line = AType == V::Line || VerticalPositionType == V::Line;
  VerticalPositionType = AType;
  if (!coordinate) return std::nullopt;
  OffsetY = line ? 0
                 : TdxFloatingObjectVerticalPositionCalculator(LayoutConverter())
                       .CalculateFloatingObjectOffsetY(AType, *coordinate, FPlacementInfo);
  VerticalPositionAlignment = TzaDiveDizuShapeVerticalAlignment::None;
  return OffsetY;
}

void TdxFloatingObjectLayoutOptionsFormController::SetHorizontalAbsoluteOffset(std::optional<int32_t> AValue) {
  HorizontalPositionAlignment = TzaDiveDizuShapeHorizontalAlignment::None;
  if (AValue) OffsetX = AValue;
}

void TdxFloatingObjectLayoutOptionsFormController::SetVerticalAbsoluteOffset(std::optional<int32_t> AValue) {
  VerticalPositionAlignment = TzaDiveDizuShapeVerticalAlignment::None;
  if (AValue) OffsetY = AValue;
}

// ---- applying ----

void TdxFloatingObjectLayoutOptionsFormController::ApplyChanges() {
  TdxDocumentModel& model = GetDocumentModel();
  model.BeginUpdate();
  TdxFinally endUpdate([&] { model.EndUpdate(); });
  const bool floating = TextWrapType != W::Inline || (Rotation && *Rotation != 0);
  if (!floating) {
    TdxInlinePictureRun* picture = FObject.InlinePictureRun();
    if (!picture) return;
    if (picture->GetActualSize() != TdxSize{ActualWidth, ActualHeight}) picture->SetActualSize({ActualWidth, ActualHeight});
    if (picture->GetLockAspectRatio() != LockAspectRatio) picture->SetLockAspectRatio(LockAspectRatio);
    return;
  }
  if (IsInline()) ConvertInlineToFloating();
  TdxFloatingObjectAnchorRun& anchor = *FObject.FloatingObjectAnchorRun();
  TdxFloatingObjectProperties& properties = anchor.GetFloatingObjectProperties();
  properties.BeginUpdate();
  TdxFinally endProperties([&] { properties.EndUpdate(); });
  WritePosition(properties);
  WriteWrapping(properties);
  WriteSize(anchor);
}

// The anchor takes the picture's place (the selected picture's, not wherever the
// selection starts) and its image; the picture goes.
void TdxFloatingObjectLayoutOptionsFormController::ConvertInlineToFloating() {
  TdxInlinePictureRun& picture = *FObject.InlinePictureRun();
  auto& story = static_cast<TdxPieceTable&>(*picture.GetPieceTable());
  const int32_t position = story.GetRunLogPosition(&picture);
  TdxOfficeImageReference& image = picture.GetImage();
  TdxFloatingObjectAnchorRun& anchor = *story.InsertFloatingObjectAnchor(position);
  anchor.SetContent(std::make_unique<TdxPictureFloatingObjectContent>(anchor, image));
  story.DeleteContent(position + 1, 1, false);
  FObject = TdxFloatingInlineObjectParameters(&anchor);
}

// An absolute position also clears the alignment: the layout prefers an alignment to
// an offset, so the object would otherwise not move.
void TdxFloatingObjectLayoutOptionsFormController::WritePosition(TdxFloatingObjectProperties& AProperties) const {
  using HA = TzaDiveDizuShapeHorizontalAlignment;
  using VA = TzaDiveDizuShapeVerticalAlignment;
  auto& p = AProperties;
  SetWhenChanged(HorizontalPositionType, [&] { return p.GetHorizontalPositionType(); },
                 [&](H AValue) { p.SetHorizontalPositionType(AValue); });
  if (IsHorizontalAbsolutePosition) {
    SetWhenChanged(std::optional<HA>(HA::None), [&] { return p.GetHorizontalPositionAlignment(); },
                   [&](HA AValue) { p.SetHorizontalPositionAlignment(AValue); });
    SetWhenChanged(OffsetX, [&] { return p.GetOffsetX(); }, [&](int32_t AValue) { p.SetOffsetX(AValue); });
  } else {
    SetWhenChanged(HorizontalPositionAlignment, [&] { return p.GetHorizontalPositionAlignment(); },
                   [&](HA AValue) { p.SetHorizontalPositionAlignment(AValue); });
    p.SetOffsetX(0);
  }
  SetWhenChanged(VerticalPositionType, [&] { return p.GetVerticalPositionType(); },
                 [&](V AValue) { p.SetVerticalPositionType(AValue); });
  if (IsVerticalAbsolutePosition) {
    SetWhenChanged(std::optional<VA>(VA::None), [&] { return p.GetVerticalPositionAlignment(); },
                   [&](VA AValue) { p.SetVerticalPositionAlignment(AValue); });
    SetWhenChanged(OffsetY, [&] { return p.GetOffsetY(); }, [&](int32_t AValue) { p.SetOffsetY(AValue); });
  } else {
    SetWhenChanged(VerticalPositionAlignment, [&] { return p.GetVerticalPositionAlignment(); },
                   [&](VA AValue) { p.SetVerticalPositionAlignment(AValue); });
    p.SetOffsetY(0);
  }
  SetWhenChanged(Locked, [&] { return p.GetLocked(); }, [&](bool AValue) { p.SetLocked(AValue); });
}

void TdxFloatingObjectLayoutOptionsFormController::WriteWrapping(TdxFloatingObjectProperties& AProperties) const {
  auto& p = AProperties;
  SetWhenChanged(std::optional<W>(TextWrapType), [&] { return p.GetTextWrapType(); },
                 [&](W AValue) { p.SetTextWrapType(AValue); });
  SetWhenChanged(TextWrapSide, [&] { return p.GetTextWrapSide(); }, [&](TWrapSide AValue) { p.SetTextWrapSide(AValue); });
  SetWhenChanged(TopDistance, [&] { return p.GetTopDistance(); }, [&](int32_t AValue) { p.SetTopDistance(AValue); });
  SetWhenChanged(BottomDistance, [&] { return p.GetBottomDistance(); },
                 [&](int32_t AValue) { p.SetBottomDistance(AValue); });
  SetWhenChanged(RightDistance, [&] { return p.GetRightDistance(); }, [&](int32_t AValue) { p.SetRightDistance(AValue); });
  SetWhenChanged(LeftDistance, [&] { return p.GetLeftDistance(); }, [&](int32_t AValue) { p.SetLeftDistance(AValue); });
  SetWhenChanged(IsBehindDocument, [&] { return p.GetIsBehindDoc(); }, [&](bool AValue) { p.SetIsBehindDoc(AValue); });
}

void TdxFloatingObjectLayoutOptionsFormController::WriteSize(TdxFloatingObjectAnchorRun& ARun) const {
  TdxFloatingObjectProperties& p = ARun.GetFloatingObjectProperties();
  if (p.GetActualHeight() != ActualHeight) p.SetActualHeight(ActualHeight);
  if (p.GetActualWidth() != ActualWidth) p.SetActualWidth(ActualWidth);
  TdxShape& shape = ARun.GetShape();
  SetWhenChanged(Rotation, [&] { return shape.GetRotation(); }, [&](int32_t AValue) { shape.SetRotation(AValue); });
  if (p.GetLockAspectRatio() != LockAspectRatio) p.SetLockAspectRatio(LockAspectRatio);
}
