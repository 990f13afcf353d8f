#pragma once

// What the editing control shows while the mouse rests over a hyperlink: the link's
// tooltip and a line naming the modifier keys and click that follow it.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.Geometry.h"

#include <memory>

class TdxHyperlinkInfo;
class TzaDiveDizuControlBase;

// What the hint machinery asks of a hint.
class IcxHintableObject2 {
public:
  virtual ~IcxHintableObject2() = default;
  virtual bool HasHintPoint(const TdxPoint& APoint) = 0;
  virtual bool IsHintAtMousePos() = 0;
  virtual bool UseHintHidePause() = 0;
  virtual bool ImmediateShowHint() = 0;
  // Two hints about one object are one hint.
  virtual const void* GetHintObject() = 0;
  virtual TdxString GetHintText() = 0;
  virtual bool IsHintMultiLine() = 0;
  virtual TdxRect GetHintAreaBounds() = 0;
  // A zero height: the height follows from the text.
  virtual TdxRect GetHintTextBounds() = 0;
};

using TcxHintableObjectRef = std::shared_ptr<IcxHintableObject2>;

class IdxToolTipService {
public:
  virtual ~IdxToolTipService() = default;
  // None when nothing under the point has a tooltip.
  virtual TcxHintableObjectRef CalculateToolTipInfo(const TdxPoint& APoint) = 0;
};

class TzaDiveDizuToolTipInfo : public IcxHintableObject2 {
public:
  TzaDiveDizuToolTipInfo(TzaDiveDizuControlBase& AControl, TdxString AText, const TdxHyperlinkInfo* AObject)
      : FControl(AControl), FObject(AObject), FText(std::move(AText)) {}

  bool HasHintPoint(const TdxPoint& APoint) override;
  bool IsHintAtMousePos() override { return true; }
  bool UseHintHidePause() override { return true; }
  bool ImmediateShowHint() override { return false; }
  const void* GetHintObject() override { return FObject; }
  TdxString GetHintText() override { return FText; }
  bool IsHintMultiLine() override { return true; }
  TdxRect GetHintAreaBounds() override;
  TdxRect GetHintTextBounds() override { return TdxRect{0, 0, 32000, 0}; }

private:
  TzaDiveDizuControlBase& FControl;
  const TdxHyperlinkInfo* FObject;
  TdxString FText;
};

class TdxToolTipService : public IdxToolTipService {
public:
  explicit TdxToolTipService(TzaDiveDizuControlBase& AControl) : FControl(AControl) {}
  // The hyperlink under the point in the active view; a field showing its code has none.
  TcxHintableObjectRef CalculateToolTipInfo(const TdxPoint& APoint) override;
  // "Click to follow link" behind the modifier keys the click asks for.
  TdxString GetHyperlinkToolTipFooter() const;

private:
  TcxHintableObjectRef CalculateToolTipInfo(const TdxHyperlinkInfo& AHintObject);

  TzaDiveDizuControlBase& FControl;
};
