#pragma once

// The public objects of a story's floating objects: shapes (pictures and text boxes),
// their fill and outline, and a text box's own story (included by zaDiveDizu.NativeApi.h).

#include "api/zaDiveDizu.NativeApi.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"

// The model's wrap type and behind-text flag seen as one value.
enum class TzaDiveDizuTextWrappingType : uint8_t {
  Square = 0, Tight = 1, Through = 2, TopAndBottom = 3, BehindText = 4, InFrontOfText = 5
};
enum class TzaDiveDizuTextBoxSizeRule : uint8_t { Auto = 0, Exact = 1 };

class IzaDiveDizuShapeFill : public virtual IzaDiveDizuInterface {
public:
  virtual TdxAlphaColor GetColor() = 0;
  virtual void SetColor(TdxAlphaColor AValue) = 0;
};

// Thickness in points.
class IzaDiveDizuShapeLine : public virtual IzaDiveDizuInterface {
public:
  virtual TdxAlphaColor GetColor() = 0;
  virtual float GetThickness() = 0;
  virtual void SetColor(TdxAlphaColor AValue) = 0;
  virtual void SetThickness(float AValue) = 0;
};

// Margins in the API's unit; Auto height grows the box with its text.
class IzaDiveDizuTextBox : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuSubDocument> GetDocument() = 0;
  virtual TzaDiveDizuTextBoxSizeRule GetHeightRule() = 0;
  virtual float GetMarginBottom() = 0;
  virtual float GetMarginLeft() = 0;
  virtual float GetMarginRight() = 0;
  virtual float GetMarginTop() = 0;
  virtual void SetHeightRule(TzaDiveDizuTextBoxSizeRule AValue) = 0;
  virtual void SetMarginBottom(float AValue) = 0;
  virtual void SetMarginLeft(float AValue) = 0;
  virtual void SetMarginRight(float AValue) = 0;
  virtual void SetMarginTop(float AValue) = 0;
};

// Lengths in the API's unit, the rotation in degrees, scales as factors (1 for 100 %).
// Every write is one undo step and changes nothing when the value is unchanged.
class IzaDiveDizuShape : public virtual IzaDiveDizuInterface {
public:
  virtual TdxApiRef<IzaDiveDizuShapeFill> GetFill() = 0;
  virtual TzaDiveDizuShapeHorizontalAlignment GetHorizontalAlignment() = 0;
  virtual TdxApiRef<IzaDiveDizuShapeLine> GetLine() = 0;
  virtual bool GetLockAspectRatio() = 0;
  virtual float GetMarginBottom() = 0;
  virtual float GetMarginLeft() = 0;
  virtual float GetMarginRight() = 0;
  virtual float GetMarginTop() = 0;
  virtual std::u16string GetName() = 0;
  virtual TdxPointF GetOffset() = 0;
  virtual TdxSizeF GetOriginalSize() = 0;
  // None for a text box.
  virtual TdxSmartImage* GetPicture() = 0;
  virtual std::u16string GetPictureUri() = 0;
  virtual TdxApiRef<IzaDiveDizuDocumentRange> GetRange() = 0;
  virtual TzaDiveDizuShapeRelativeHorizontalPosition GetRelativeHorizontalPosition() = 0;
  virtual TzaDiveDizuShapeRelativeVerticalPosition GetRelativeVerticalPosition() = 0;
  virtual float GetRotationAngle() = 0;
  virtual float GetScaleX() = 0;
  virtual float GetScaleY() = 0;
  virtual TdxSizeF GetSize() = 0;
  // None for a picture.
  virtual TdxApiRef<IzaDiveDizuTextBox> GetTextBox() = 0;
  virtual TzaDiveDizuTextWrappingType GetTextWrapping() = 0;
  virtual TzaDiveDizuShapeVerticalAlignment GetVerticalAlignment() = 0;
  virtual int32_t GetZOrder() = 0;
  virtual void SetHorizontalAlignment(TzaDiveDizuShapeHorizontalAlignment AValue) = 0;
  virtual void SetLockAspectRatio(bool AValue) = 0;
  virtual void SetMarginBottom(float AValue) = 0;
  virtual void SetMarginLeft(float AValue) = 0;
  virtual void SetMarginRight(float AValue) = 0;
  virtual void SetMarginTop(float AValue) = 0;
  virtual void SetName(const std::u16string& AValue) = 0;
  // A coordinate that comes to 0 model units is stored as 1.
  virtual void SetOffset(const TdxPointF& AValue) = 0;
  // Does nothing for a text box.
  virtual void SetPictureUri(const std::u16string& AValue) = 0;
  virtual void SetRelativeHorizontalPosition(TzaDiveDizuShapeRelativeHorizontalPosition AValue) = 0;
  virtual void SetRelativeVerticalPosition(TzaDiveDizuShapeRelativeVerticalPosition AValue) = 0;
  virtual void SetRotationAngle(float AValue) = 0;
  virtual void SetScaleX(float AValue) = 0;
  virtual void SetScaleY(float AValue) = 0;
  // Each side at least one model unit.
  virtual void SetSize(const TdxSizeF& AValue) = 0;
  virtual void SetTextWrapping(TzaDiveDizuTextWrappingType AValue) = 0;
  virtual void SetVerticalAlignment(TzaDiveDizuShapeVerticalAlignment AValue) = 0;
  virtual void SetZOrder(int32_t AValue) = 0;
};

class IzaDiveDizuReadOnlyShapeCollection : public virtual IdxReadOnlyList<IzaDiveDizuShape> {
public:
  // The shapes anchored inside ARange.
  virtual TdxApiRef<IzaDiveDizuReadOnlyShapeCollection> Get(const IzaDiveDizuDocumentRange* ARange) = 0;
};

class IzaDiveDizuShapeCollection : public virtual IzaDiveDizuReadOnlyShapeCollection {
public:
  // The first shape of that exact name; none when there is none.
  virtual TdxApiRef<IzaDiveDizuShape> GetItem(const std::u16string& AName) const = 0;
  using IzaDiveDizuReadOnlyShapeCollection::GetItem;
  // Each one undo step; a picture insert without an image changes nothing.
  virtual TdxApiRef<IzaDiveDizuShape> InsertTextBox(const IzaDiveDizuDocumentPosition* APos) = 0;
  virtual TdxApiRef<IzaDiveDizuShape> InsertPicture(const IzaDiveDizuDocumentPosition* APos,
                                                    const TdxSmartImage* AImage) = 0;
};
