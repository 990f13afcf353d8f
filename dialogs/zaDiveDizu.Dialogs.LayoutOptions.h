#pragma once

// The Layout dialog's controller for one floating object or inline picture: its
// position (aligned, or at an offset from a frame), wrapping, distances, size and
// rotation. It applies the changes itself, as one update; a wrapping other than
// inline, or a rotation, makes an inline picture a floating object first.

#include "dialogs/zaDiveDizu.Dialogs.PageSetupControllerBase.h"
#include "layout/zaDiveDizu.LayoutEngine.FloatingObjectPosition.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

class TdxFloatingObjectAnchorRun;
class TdxInlinePictureRun;

// A wrapping button: the wrap type with the behind-the-text flag.
struct TdxTextWrapTypeInfoPreset {
  TdxFloatingObjectTextWrapType WrapType;
  bool IsBehindDocument;
};

class TdxFloatingObjectLayoutOptionsFormController
    : public TdxParametersFormController<TdxFloatingInlineObjectLayoutOptionsFormControllerParameters> {
public:
  using THorizontalType = TzaDiveDizuShapeRelativeHorizontalPosition;
  using TVerticalType = TzaDiveDizuShapeRelativeVerticalPosition;
  using THorizontalAlignment = TzaDiveDizuShapeHorizontalAlignment;
  using TVerticalAlignment = TzaDiveDizuShapeVerticalAlignment;
  using TWrapType = TdxFloatingObjectTextWrapType;
  using TWrapSide = TdxFloatingObjectTextWrapSide;
  // Positions, distances and sizes stay within this many twips.
  static constexpr int32_t MaxLength = 31680;

  explicit TdxFloatingObjectLayoutOptionsFormController(
      const TdxFloatingInlineObjectLayoutOptionsFormControllerParameters& AParameters);

  const TdxFloatingObjectTargetPlacementInfo& GetPlacementInfo() const { return FPlacementInfo; }
  const std::optional<TdxSize>& GetOriginalSize() const { return FOriginalSize; }
  TdxDocumentModel& GetDocumentModel() const;
  bool IsInline() const { return FObject.InlinePictureRun() != nullptr; }
  // After OK the anchor of a converted picture.
  TdxFloatingObjectAnchorRun* FloatingObjectAnchorRun() const { return FObject.FloatingObjectAnchorRun(); }

  std::optional<THorizontalAlignment> HorizontalPositionAlignment;
  std::optional<TVerticalAlignment> VerticalPositionAlignment;
  std::optional<THorizontalType> HorizontalPositionType;
  std::optional<TVerticalType> VerticalPositionType;
  std::optional<bool> Locked;
  std::optional<int32_t> OffsetX;
  std::optional<int32_t> OffsetY;
  bool IsHorizontalAbsolutePosition = false;
  bool IsVerticalAbsolutePosition = false;
  std::optional<bool> IsBehindDocument;
  TWrapType TextWrapType = TWrapType::Inline;
  std::optional<TWrapSide> TextWrapSide;
  std::optional<int32_t> TopDistance;
  std::optional<int32_t> BottomDistance;
  std::optional<int32_t> LeftDistance;
  std::optional<int32_t> RightDistance;
  int32_t ActualHeight = 0;
  int32_t ActualWidth = 0;
  std::optional<int32_t> Rotation;  // model angle units
  bool LockAspectRatio = false;

  void ApplyPreset(const TdxTextWrapTypeInfoPreset& APreset);
  // The original size back (0 when unknown); a known rotation back to 0.
  void ResetActualHeight();
  void ResetActualWidth();
  void ResetRotation();
  // A typed side; with the ratio locked the other side follows the original proportions.
  void RecalculateSizeDependingOnHeight(bool ALockAspectRatio, int32_t AHeight);
  void RecalculateSizeDependingOnWidth(bool ALockAspectRatio, int32_t AWidth);
  // Typed degrees; a rotated inline picture comes in front of the text.
  void SetRotationDegrees(int32_t ADegrees);
  int32_t GetRotationDegrees() const;
  // A new frame for an absolute position: the offset that keeps the object where it
  // is (0 to or from Character or Line); none, the offset kept, without a coordinate.
  std::optional<int32_t> ChangeHorizontalPositionType(THorizontalType AType);
  std::optional<int32_t> ChangeVerticalPositionType(TVerticalType AType);
  // A typed absolute position: no alignment, and the offset when one was typed.
  void SetHorizontalAbsoluteOffset(std::optional<int32_t> AValue);
  void SetVerticalAbsoluteOffset(std::optional<int32_t> AValue);
  bool FloatingObjectsAllowed() const;

  void ApplyChanges() override;

private:
  void InitializeController();
  void InitializePlacement(const TdxTextRunBase& ARun);
  std::optional<int32_t> AbsoluteX() const;
  std::optional<int32_t> AbsoluteY() const;
  const TdxDocumentModelUnitToLayoutUnitConverter& LayoutConverter() const;
  void ConvertInlineToFloating();
  void WritePosition(TdxFloatingObjectProperties& AProperties) const;
  void WriteWrapping(TdxFloatingObjectProperties& AProperties) const;
  void WriteSize(TdxFloatingObjectAnchorRun& ARun) const;

  TdxFloatingInlineObjectParameters FObject;
  TdxFloatingObjectTargetPlacementInfo FPlacementInfo;
  std::optional<TdxSize> FOriginalSize;
};
