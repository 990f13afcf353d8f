/*
 * Builds the hint shown for a hyperlink under the mouse. A mouse point is made physical,
 * hit-tested in the active view and followed to the field there and its link data; when a step
 * finds nothing, there is no hint. The text joins the link's own tooltip with a footer that names
 * the modifier keys to hold while clicking.
 */
#include "control/ui/zaDiveDizu.Utils.ToolTipService.h"

#include "control/ui/zaDiveDizu.Control.Core.h"
#include "control/zaDiveDizu.Control.InnerControl.Hyperlinks.h"
#include "control/zaDiveDizu.Control.Mouse.h"
#include "foundation/zaDiveDizu.Options.h"
#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

namespace {

TdxRect ControlBounds(const TzaDiveDizuControlBase& AControl) {
  return TdxRect{0, 0, AControl.width(), AControl.height()};
}

// The modifier prefixes in the order they are put in front, each before the text so far.
struct TModifierPrefix {
  TShortCut Bit;
  const char16_t* Text;
};
constexpr TModifierPrefix ModifierPrefixes[]{{0x8000, u"Alt + "}, {0x4000, u"Ctrl + "}, {0x2000, u"Shift + "}};

}  // namespace

// The left and top edges belong to the control, the right and bottom do not: at a width of 100, X
// may run from 0 to 99.
bool TzaDiveDizuToolTipInfo::HasHintPoint(const TdxPoint& APoint) {
  const TdxRect bounds = ControlBounds(FControl);
  return APoint.X >= bounds.Left && APoint.X < bounds.Right && APoint.Y >= bounds.Top && APoint.Y < bounds.Bottom;
}

TdxRect TzaDiveDizuToolTipInfo::GetHintAreaBounds() { return ControlBounds(FControl); }

// The mouse controller keeps no object under the mouse, so the point is hit-tested here
// in the active view.
TcxHintableObjectRef TdxToolTipService::CalculateToolTipInfo(const TdxPoint& APoint) {
  TdxInnerDiveDizuControl* innerControl = FControl.InnerControl();
  auto* mouseController = innerControl ? dynamic_cast<TzaDiveDizuMouseController*>(innerControl->GetMouseController())
                                       : nullptr;
  TzaDiveDizuView* view = innerControl ? innerControl->GetActiveView() : nullptr;
  if (!mouseController || !view) return nullptr;
  std::unique_ptr<TzaDiveDizuHitTestResult> hitTest =
      view->CalculateHitTest(mouseController->GetPhysicalPoint(APoint), TdxDocumentLayoutDetailsLevel::Box);
  TdxField* field = hitTest ? view->GetHyperlinkField(*hitTest) : nullptr;
  if (!field || field->GetIsCodeView()) return nullptr;
  TdxHyperlinkInfo* info = nullptr;
  const auto* pieceTable = field->PieceTable();
  // A field need not be a hyperlink, and info is dereferenced only once the lookup has succeeded.
  if (!pieceTable->IsHyperlinkField(*field) || !pieceTable->HyperlinkInfos().TryGetHyperlinkInfo(field->Index(), info))
    return nullptr;
  return CalculateToolTipInfo(*info);
}

TcxHintableObjectRef TdxToolTipService::CalculateToolTipInfo(const TdxHyperlinkInfo& AHintObject) {
  if (!FControl.GetOptions()->GetHyperlinks()->ShowToolTip()) return nullptr;
  TdxString text = AHintObject.GetActualToolTip() + u"\r\n" + GetHyperlinkToolTipFooter();
  // The hint keeps the link data by address, as its identity; the text is complete here, so
  // showing it needs no second look at the link.
  return std::make_shared<TzaDiveDizuToolTipInfo>(FControl, std::move(text), &AHintObject);
}

// The bits the click check uses, so the footer names the keys that really follow the link.
TdxString TdxToolTipService::GetHyperlinkToolTipFooter() const {
  TdxString result = GetResString(szaDiveDizuToolTipFooter_ClickToFollowHyperlink);
  const TShortCut bits = HyperlinkModifierBits(FControl.GetOptions()->GetHyperlinks()->ModifierKeys());
  // Ctrl and Shift together give the bits 0x6000: Ctrl goes in front first, then Shift, so the
  // footer begins with "Shift + Ctrl + ". The table order is the reverse of the reading order.
  for (const TModifierPrefix& prefix : ModifierPrefixes)
    if (bits & prefix.Bit) result = prefix.Text + result;
  return result;
}
