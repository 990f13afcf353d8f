/*
 * Puts two adapters behind one set of questions about a drawing, so the code that asks need not
 * know which kind of run it has. The inline adapter answers mostly with constants, while the
 * floating one looks its answers up in the anchor run's properties and shape. Nothing is cached,
 * so each forwarded answer reflects the model at the time of the call. The adapters keep plain
 * pointers to model objects and free none of them. TdxEffectExtent stands apart from them: build
 * it with Create, call Calculate, then read its two results.
 */
#pragma once

// Pictures and floating objects as WordprocessingML drawings. One writer serves an
// inline picture run (wp:inline) and a floating-object anchor run (wp:anchor) alike: it
// reads both through IdxOpenXMLDrawingObject, and the picture through
// IdxOpenXMLDrawingObjectContent. The adapters live for one drawing.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectFormatting.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <string>

// Forward declarations are enough here, because the header just holds pointers and references to
// these types and the bodies that call into them are in the source file. TdxShape and
// TdxFloatingObjectProperties are different: inline bodies below call their members, so their full
// definitions must be included.
class IdxDocumentModelUnitConverter;
class TdxFloatingObjectAnchorRun;
class TdxInlinePictureRun;
class TdxOfficeImageReference;
class TdxPictureFloatingObjectContent;

// Lengths in model units, angles in 1/60000 degree, percentages in thousandths of a
// percent.
class IdxOpenXMLDrawingObject {
public:
  virtual ~IdxOpenXMLDrawingObject() = default;

  virtual bool GetIsFloatingObject() const = 0;
  virtual std::u16string GetName() const = 0;
  virtual TdxSize GetActualSize() const = 0;
  virtual int32_t GetRotation() const = 0;
  virtual bool GetLockAspectRatio() const = 0;
  virtual bool GetAllowOverlap() const = 0;
  virtual bool GetIsBehindDoc() const = 0;
  virtual bool GetLayoutInTableCell() const = 0;
  virtual bool GetLocked() const = 0;
  virtual int32_t GetZOrder() const = 0;
  // Ask the flag as well as the distance: 0 may be a real distance, and it is also what the inline
  // adapter returns together with a false flag. The same goes for the other three sides.
  virtual bool GetUseBottomDistance() const = 0;
  virtual int32_t GetBottomDistance() const = 0;
  virtual bool GetUseLeftDistance() const = 0;
  virtual int32_t GetLeftDistance() const = 0;
  virtual bool GetUseRightDistance() const = 0;
  virtual int32_t GetRightDistance() const = 0;
  virtual bool GetUseTopDistance() const = 0;
  virtual int32_t GetTopDistance() const = 0;
  virtual bool GetUseHidden() const = 0;
  virtual bool GetHidden() const = 0;
  virtual TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const = 0;
  virtual TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const = 0;
  virtual bool GetUsePercentOffset() const = 0;
  // The floating adapter forwards this, GetPercentOffsetY and GetPercentOffset to three separate
  // property getters; none of them is worked out from another here.
  virtual int32_t GetPercentOffsetX() const = 0;
  virtual TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const = 0;
  virtual TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const = 0;
  virtual int32_t GetPercentOffsetY() const = 0;
  virtual bool GetUseLockAspectRatio() const = 0;
  virtual bool GetUseRotation() const = 0;
  virtual TdxFloatingObjectTextWrapType GetTextWrapType() const = 0;
  virtual TdxFloatingObjectTextWrapSide GetTextWrapSide() const = 0;
  // None for an inline picture.
  virtual TdxShape* GetShape() const = 0;
  virtual bool GetUseRelativeWidth() const = 0;
  virtual bool GetUseRelativeHeight() const = 0;
  virtual TdxFloatingObjectRelativeWidth GetRelativeWidth() const = 0;
  virtual TdxFloatingObjectRelativeHeight GetRelativeHeight() const = 0;
  virtual TdxPoint GetOffset() const = 0;
  virtual TdxPoint GetPercentOffset() const = 0;
};

// Kept apart from the object interface, so an object adapter can be made without a picture: the
// floating one takes any anchor run, while its content adapter needs a picture content.
class IdxOpenXMLDrawingObjectContent {
public:
  virtual ~IdxOpenXMLDrawingObjectContent() = default;
  // Returns a reference, so an implementation must have a picture to give; there is no way to
  // answer that there is none.
  virtual TdxOfficeImageReference& GetImage() const = 0;
};

// An inline picture: only its size, its aspect lock and its fill are its own; every
// placement answer is the neutral one.
class TdxInlineDrawingObject final : public IdxOpenXMLDrawingObject {
public:
  // Taking a reference keeps FRun from being null. The run is not owned and must outlive the
  // adapter.
  explicit TdxInlineDrawingObject(TdxInlinePictureRun& ARun) : FRun(&ARun) {}

  bool GetIsFloatingObject() const override { return false; }
  // The name is empty, so a caller that has to write one must find it elsewhere.
  std::u16string GetName() const override { return {}; }
  TdxSize GetActualSize() const override;
  int32_t GetRotation() const override { return 0; }
  bool GetLockAspectRatio() const override;
  bool GetAllowOverlap() const override { return false; }
  bool GetIsBehindDoc() const override { return false; }
  bool GetLayoutInTableCell() const override { return false; }
  bool GetLocked() const override { return false; }
  int32_t GetZOrder() const override { return 0; }
  bool GetUseBottomDistance() const override { return false; }
  int32_t GetBottomDistance() const override { return 0; }
  bool GetUseLeftDistance() const override { return false; }
  int32_t GetLeftDistance() const override { return 0; }
  bool GetUseRightDistance() const override { return false; }
  int32_t GetRightDistance() const override { return 0; }
  bool GetUseTopDistance() const override { return false; }
  int32_t GetTopDistance() const override { return 0; }
  bool GetUseHidden() const override { return false; }
  bool GetHidden() const override { return false; }
  // The empty initialiser gives the enumeration's value 0, whichever alignment that happens to be.
  // Check GetIsFloatingObject before giving a meaning to this or to the other position, wrap and
  // relative-size answers.
  TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const override { return {}; }
  TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const override { return {}; }
  bool GetUsePercentOffset() const override { return false; }
  int32_t GetPercentOffsetX() const override { return 0; }
  TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const override { return {}; }
  TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const override { return {}; }
  int32_t GetPercentOffsetY() const override { return 0; }
  // False even when GetLockAspectRatio, which asks the run, answers true; the two are independent
  // for an inline picture.
  bool GetUseLockAspectRatio() const override { return false; }
  bool GetUseRotation() const override { return false; }
  TdxFloatingObjectTextWrapType GetTextWrapType() const override { return {}; }
  TdxFloatingObjectTextWrapSide GetTextWrapSide() const override { return {}; }
  // Callers must test for null before they use the shape.
  TdxShape* GetShape() const override { return nullptr; }
  bool GetUseRelativeWidth() const override { return false; }
  bool GetUseRelativeHeight() const override { return false; }
  TdxFloatingObjectRelativeWidth GetRelativeWidth() const override { return {}; }
  TdxFloatingObjectRelativeHeight GetRelativeHeight() const override { return {}; }
  TdxPoint GetOffset() const override { return {}; }
  TdxPoint GetPercentOffset() const override { return {}; }

  // Not part of the interface, so code that needs the fill must hold this class itself and not an
  // IdxOpenXMLDrawingObject.
  TdxAlphaColor GetFillColor() const;

private:
  TdxInlinePictureRun* FRun;
};

// Bound to the picture reference when it is built and never goes back to a run, so that reference
// must stay alive as long as the adapter is used.
class TdxInlineDrawingObjectContent final : public IdxOpenXMLDrawingObjectContent {
public:
  explicit TdxInlineDrawingObjectContent(TdxOfficeImageReference& AImage) : FImage(&AImage) {}
  TdxOfficeImageReference& GetImage() const override { return *FImage; }

private:
  TdxOfficeImageReference* FImage;
};

// A floating object: its name, the rotation of its shape, everything else from its
// floating-object properties.
class TdxFloatingObjectDrawingObject final : public IdxOpenXMLDrawingObject {
public:
  explicit TdxFloatingObjectDrawingObject(TdxFloatingObjectAnchorRun& ARun) : FRun(&ARun) {}

  bool GetIsFloatingObject() const override { return true; }
  std::u16string GetName() const override;
  TdxSize GetActualSize() const override { return Properties().GetActualSize(); }
  // The angle and GetUseRotation both come from the shape, not from the properties; keep them on
  // the same source so that flag and value agree.
  int32_t GetRotation() const override { return Shape().GetRotation(); }
  bool GetLockAspectRatio() const override { return Properties().GetLockAspectRatio(); }
  bool GetAllowOverlap() const override { return Properties().GetAllowOverlap(); }
  bool GetIsBehindDoc() const override { return Properties().GetIsBehindDoc(); }
  bool GetLayoutInTableCell() const override { return Properties().GetLayoutInTableCell(); }
  bool GetLocked() const override { return Properties().GetLocked(); }
  int32_t GetZOrder() const override { return Properties().GetZOrder(); }
  bool GetUseBottomDistance() const override { return Properties().GetUseBottomDistance(); }
  int32_t GetBottomDistance() const override { return Properties().GetBottomDistance(); }
  bool GetUseLeftDistance() const override { return Properties().GetUseLeftDistance(); }
  int32_t GetLeftDistance() const override { return Properties().GetLeftDistance(); }
  bool GetUseRightDistance() const override { return Properties().GetUseRightDistance(); }
  int32_t GetRightDistance() const override { return Properties().GetRightDistance(); }
  bool GetUseTopDistance() const override { return Properties().GetUseTopDistance(); }
  int32_t GetTopDistance() const override { return Properties().GetTopDistance(); }
  bool GetUseHidden() const override { return Properties().GetUseHidden(); }
  bool GetHidden() const override { return Properties().GetHidden(); }
  TzaDiveDizuShapeHorizontalAlignment GetHorizontalPositionAlignment() const override {
    return Properties().GetHorizontalPositionAlignment();
  }
  TzaDiveDizuShapeRelativeHorizontalPosition GetHorizontalPositionType() const override {
    return Properties().GetHorizontalPositionType();
  }
  bool GetUsePercentOffset() const override { return Properties().GetUsePercentOffset(); }
  int32_t GetPercentOffsetX() const override { return Properties().GetPercentOffsetX(); }
  TzaDiveDizuShapeVerticalAlignment GetVerticalPositionAlignment() const override {
    return Properties().GetVerticalPositionAlignment();
  }
  TzaDiveDizuShapeRelativeVerticalPosition GetVerticalPositionType() const override {
    return Properties().GetVerticalPositionType();
  }
  int32_t GetPercentOffsetY() const override { return Properties().GetPercentOffsetY(); }
  bool GetUseLockAspectRatio() const override { return Properties().GetUseLockAspectRatio(); }
  bool GetUseRotation() const override { return Shape().GetUseRotation(); }
  TdxFloatingObjectTextWrapType GetTextWrapType() const override { return Properties().GetTextWrapType(); }
  TdxFloatingObjectTextWrapSide GetTextWrapSide() const override { return Properties().GetTextWrapSide(); }
  // The address of a reference, so unlike the inline answer it is not null. It points at the run's
  // own shape, and a change made through it changes the document.
  TdxShape* GetShape() const override { return &Shape(); }
  bool GetUseRelativeWidth() const override { return Properties().GetUseRelativeWidth(); }
  bool GetUseRelativeHeight() const override { return Properties().GetUseRelativeHeight(); }
  TdxFloatingObjectRelativeWidth GetRelativeWidth() const override { return Properties().GetRelativeWidth(); }
  TdxFloatingObjectRelativeHeight GetRelativeHeight() const override { return Properties().GetRelativeHeight(); }
  TdxPoint GetOffset() const override { return Properties().GetOffset(); }
  TdxPoint GetPercentOffset() const override { return Properties().GetPercentOffset(); }

private:
  // Const, yet it hands out an object that can be changed: the adapter's constness covers the
  // pointer FRun, not the run behind it. The getters above go through here on each call, so they
  // need no refresh after the properties change.
  TdxFloatingObjectProperties& Properties() const;
  TdxShape& Shape() const;

  // Not owned; the run must outlive the adapter.
  TdxFloatingObjectAnchorRun* FRun;
};

// Keeps the content and asks it for the picture at each call, where the inline counterpart keeps
// the picture itself.
class TdxFloatingObjectDrawingObjectContent final : public IdxOpenXMLDrawingObjectContent {
public:
  explicit TdxFloatingObjectDrawingObjectContent(TdxPictureFloatingObjectContent& AContent) : FContent(&AContent) {}
  TdxOfficeImageReference& GetImage() const override;

private:
  TdxPictureFloatingObjectContent* FContent;
};

// How far a rotated object reaches beyond its extent (wp:effectExtent), in EMU.
struct TdxEffectExtent {
  // Results, 0 until Calculate has run. Each is measured from the centre line, half against half,
  // so it is the amount for one side and not the sum of two: 200 by 100 at 30 degrees gives 11
  // here and 43 in FVertical. They come out in the unit of FWidth and FHeight, since no length is
  // converted.
  int32_t FHorizontal = 0;
  int32_t FVertical = 0;
  // The full size before turning. Calculate halves it in whole numbers, so 201 counts as 100 to
  // each side.
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  // The angle in the form ModelUnitsToDegree accepts, not in degrees.
  int32_t FRotation = 0;
  // Null in a struct made without Create, and Calculate uses it without a test, so go through
  // Create. The converter is kept by address and must still exist when Calculate is called.
  const IdxDocumentModelUnitConverter* FUnitConverter = nullptr;

  // Copies the inputs and leaves both results at 0; the caller has to call Calculate before
  // reading them.
  static TdxEffectExtent Create(int32_t AWidth, int32_t AHeight, int32_t ARotation,
                                const IdxDocumentModelUnitConverter& AUnitConverter);
  // The two results from the corners of the object turned about its centre by whole
  // degrees; a quarter or three-quarter turn reaches no further sideways.
  void Calculate();
};
