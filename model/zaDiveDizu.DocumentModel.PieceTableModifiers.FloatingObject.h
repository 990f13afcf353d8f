/*
 * Applies one stored value to the floating object behind an anchor run, and reads the current
 * value back from such a run. An untyped base lets callers run a modifier without knowing its
 * value type; a typed layer above it holds the value and adds the reading side. Most classes are
 * then generated from a triple of member pointers: how to reach the owner, how to read and how to
 * write. Two classes at the end are written by hand because they change more than one property.
 */
#pragma once

// Floating-object property modifiers: one placement or look value (wrap, alignment,
// position type, fill and outline) applied to the object of one anchor run.

#include "foundation/zaDiveDizu.Utils.Colors.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"

#include <cstdint>

class TdxFloatingObjectRunPropertyModifierBase {
public:
  virtual ~TdxFloatingObjectRunPropertyModifierBase() = default;
  // The overrides here work on ARun alone; ARunIndex is ignored or handed on to the inherited
  // method.
  virtual void ModifyFloatingObjectRun(TdxFloatingObjectAnchorRun& ARun, int32_t ARunIndex) = 0;
};

template <class T>
class TdxFloatingObjectRunPropertyModifier : public TdxFloatingObjectRunPropertyModifierBase {
public:
  explicit TdxFloatingObjectRunPropertyModifier(T ANewValue) : FNewValue(ANewValue) {}

  const T& NewValue() const { return FNewValue; }
  // The current value, for the checked state of the commands.
  virtual T GetFloatingObjectValue(const TdxFloatingObjectAnchorRun& AAnchorRun) const = 0;

protected:
  // Kept by value, so the modifier does not depend on the caller's variable after construction.
  T FNewValue;
};

// One property of the object's floating properties or of its shape, reached from the
// anchor run through AOwner; every write is an undoable change.
template <auto AOwner, auto AGetter, auto ASetter>
class TdxFloatingObjectRunValueModifier
    : public TdxFloatingObjectRunPropertyModifier<typename TdxGetterTraits<decltype(AGetter)>::TValue> {
public:
  using TValue = typename TdxGetterTraits<decltype(AGetter)>::TValue;
  using TdxFloatingObjectRunPropertyModifier<TValue>::TdxFloatingObjectRunPropertyModifier;

  // First calls AOwner on the run, then ASetter on what it returns. For the wrap type this amounts
  // to ARun.GetFloatingObjectProperties().SetTextWrapType(FNewValue). The "this->" is required,
  // because the base class depends on template parameters and a bare FNewValue would not be looked
  // up there.
  void ModifyFloatingObjectRun(TdxFloatingObjectAnchorRun& ARun, int32_t) override {
    ((ARun.*AOwner)().*ASetter)(this->FNewValue);
  }
  TValue GetFloatingObjectValue(const TdxFloatingObjectAnchorRun& AAnchorRun) const override {
    // The same AOwner is called on a const run here, so it has to be a const method that still
    // gives access the setter can use. It cannot be overloaded either, since an auto template
    // parameter needs a name with one type.
    return ((AAnchorRun.*AOwner)().*AGetter)();
  }
};

// Builds the accessor names from AProperty: FillColor becomes GetFillColor and SetFillColor, so
// AClass must have both. The value type follows from the getter, and the constructor taking the
// new value is inherited.
#define ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(AName, AOwner, AClass, AProperty)                                  \
  class AName : public TdxFloatingObjectRunValueModifier<&TdxFloatingObjectAnchorRun::AOwner,                \
                                                         &AClass::Get##AProperty, &AClass::Set##AProperty> { \
  public:                                                                                                      \
    using TdxFloatingObjectRunValueModifier::TdxFloatingObjectRunValueModifier;                               \
  };
// The position and wrap properties are reached through GetFloatingObjectProperties, the fill and
// outline ones through GetShape.
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunTextWrapTypeModifier, GetFloatingObjectProperties,
                                    TdxFloatingObjectProperties, TextWrapType)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunHorizontalPositionAlignmentModifier,
                                    GetFloatingObjectProperties, TdxFloatingObjectProperties,
                                    HorizontalPositionAlignment)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunVerticalPositionAlignmentModifier, GetFloatingObjectProperties,
                                    TdxFloatingObjectProperties, VerticalPositionAlignment)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunHorizontalPositionTypeModifier, GetFloatingObjectProperties,
                                    TdxFloatingObjectProperties, HorizontalPositionType)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunVerticalPositionTypeModifier, GetFloatingObjectProperties,
                                    TdxFloatingObjectProperties, VerticalPositionType)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunFillColorModifier, GetShape, TdxShape, FillColor)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunOutlineColorModifier, GetShape, TdxShape, OutlineColor)
ZADIVEDIZU_FLOATING_OBJECT_MODIFIER(TdxFloatingObjectRunOutlineWidthModifier, GetShape, TdxShape, OutlineWidth)
#undef ZADIVEDIZU_FLOATING_OBJECT_MODIFIER

// An outline width shows only with a colour: a shape without one gets opaque black.
class TdxFloatingObjectRunOutlineWidthAndColorModifier : public TdxFloatingObjectRunOutlineWidthModifier {
public:
  using TdxFloatingObjectRunOutlineWidthModifier::TdxFloatingObjectRunOutlineWidthModifier;

  void ModifyFloatingObjectRun(TdxFloatingObjectAnchorRun& ARun, int32_t ARunIndex) override {
    TdxFloatingObjectRunOutlineWidthModifier::ModifyFloatingObjectRun(ARun, ARunIndex);
    // Fully transparent counts as no colour. With a new width of 20, a shape without a colour ends
    // up 20 wide and black, while a red outline stays red.
    if (TdxAlphaColors::IsTransparentOrEmpty(ARun.GetShape().GetOutlineColor()))
      ARun.GetShape().SetOutlineColor(TdxAlphaColors::Black);
  }
};

// Behind the text (true) or in front of it (false); either way the text no longer wraps.
class TdxFloatingObjectRunIsBehindDocTextWrapTypeNoneModifier : public TdxFloatingObjectRunPropertyModifier<bool> {
public:
  using TdxFloatingObjectRunPropertyModifier::TdxFloatingObjectRunPropertyModifier;

  void ModifyFloatingObjectRun(TdxFloatingObjectAnchorRun& ARun, int32_t) override {
    // The flag is written for false too, so an object that was behind the text comes to the front.
    ARun.GetFloatingObjectProperties().SetIsBehindDoc(FNewValue);
    ARun.GetFloatingObjectProperties().SetTextWrapType(TdxFloatingObjectTextWrapType::None);
  }
  bool GetFloatingObjectValue(const TdxFloatingObjectAnchorRun& AAnchorRun) const override {
    // Reports the flag alone; the wrap type is not consulted.
    return AAnchorRun.GetFloatingObjectProperties().GetIsBehindDoc();
  }
};
