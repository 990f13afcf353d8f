/*
 * Marks the header and footer of each visible page while one of them is being edited: a dashed
 * line at the edge of the area, and tabs on that line naming the story and, where it applies, its
 * link to the previous section. For each page the view's page info is stored in a field, because
 * the line needs it to get from layout units to pixels. The line's pixel rectangle then places the
 * captions, so the line is drawn first. Each caption is measured, given a rounded tab as
 * background and then written over it.
 */
#include "view/zaDiveDizu.View.HeaderFooterDecorator.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "platform/Platform.Format.h"
#include "view/zaDiveDizu.Platform.Win.Painter.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"
#include "view/zaDiveDizu.View.PrintLayout.View.h"

#include <cmath>
#include <numbers>

// The list is expanded twice, once to define the strings and once to collect their addresses for
// registration, so a text added here gets both.
#define ZADIVEDIZU_HEADER_FOOTER_DECORATOR_STRS(X) X(szaDiveDizuCaption_HeaderFooterSection, u"%s -Section %d-")

ZADIVEDIZU_HEADER_FOOTER_DECORATOR_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_HEADER_FOOTER_DECORATOR_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GRegistration(EngineTextsProductKey, GTexts);

// The canvas has no curves: arcs become short chords, fine enough at the tabs' radius.
constexpr int32_t ArcSteps = 8;

// Points of an arc in the square at (ALeft, ATop) of side 2 * ARadius, angles in degrees
// clockwise on the screen from the x axis.
void AddArc(std::vector<TdxPointF>& APath, float ALeft, float ATop, float ARadius, float AStart, float ASweep) {
  const float cx = ALeft + ARadius, cy = ATop + ARadius;
  // Both ends are included, giving nine points for eight chords. A negative sweep runs
  // counterclockwise: from 180 by -90 the middle point lies at 135 degrees, lower left on the
  // screen, since y grows downwards.
  for (int32_t i = 0; i <= ArcSteps; ++i) {
    const double angle = (AStart + ASweep * static_cast<float>(i) / ArcSteps) * std::numbers::pi / 180.0;
    APath.push_back(
        {static_cast<float>(cx + ARadius * std::cos(angle)), static_cast<float>(cy + ARadius * std::sin(angle))});
  }
}

// The casts are unchecked, so the area must be a header or footer; DrawFrame passes no other kind.
const TdxSectionHeaderFooterBase& StoryOf(const TdxPageArea& AArea) {
  return static_cast<const TdxSectionHeaderFooterBase&>(
      *static_cast<const TdxPieceTable*>(AArea.GetPieceTable())->ContentType());
}

// The page's first area stands for the whole page; a page without areas gives null.
TdxSection* SectionOf(const TdxPage& APage) {
  return APage.Areas().IsEmpty() ? nullptr : static_cast<TdxSection*>(APage.Areas().First()->Section());
}

}  // namespace

TdxHeaderFooterDecoratorPainter::TdxHeaderFooterDecoratorPainter(TdxPrintLayoutView& AView,
                                                                 IdxHeaderFooterDecoratorPainterOwner& AOwner)
    : FHeaderFooterLinePen(AOwner.GetHeaderFooterLineColor(), 2),
      FHeaderFooterMarkFont(u"Calibri", 10),
      FView(AView),
      FOwner(AOwner) {
  // The dash style and the line colour are fixed at construction, while the tab colours are asked
  // of the owner at every drawing.
  FHeaderFooterLinePen.SetDashStyle(TdxDashStyle::Dash);
}

IzaDiveDizuControl& TdxHeaderFooterDecoratorPainter::GetDiveDizuControl() const { return FView.Control(); }

void TdxHeaderFooterDecoratorPainter::DrawDecorators(TdxPainter& APainter, TdxPageViewInfoCollection& AViewInfos) {
  for (int32_t i = 0; i < AViewInfos.GetCount(); ++i) {
    // DrawHeaderFooterLine reads this field, so it has to be set before the page is drawn. It is
    // cleared on the exception path too, so no pointer to a page info stays behind after the loop.
    FCurrentPageInfo = AViewInfos.GetItem(i);
    try {
      DrawPageDecorators(*FCurrentPageInfo->Page(), APainter);
    } catch (...) {
      FCurrentPageInfo = nullptr;
      throw;
    }
    FCurrentPageInfo = nullptr;
  }
}

void TdxHeaderFooterDecoratorPainter::DrawPageDecorators(TdxPage& APage, TdxPainter& APainter) {
  // The test is on the story being edited, not on the page: once any header or footer is active,
  // every page passed in gets frames for whichever of the two it has.
  if (!FView.DocumentModel().GetActivePieceTable()->GetIsHeaderFooter()) return;
  if (const TdxPageArea* header = APage.Header()) DrawFrame(APage, *header, TFrameKind::Header, APainter);
  if (const TdxPageArea* footer = APage.Footer()) DrawFrame(APage, *footer, TFrameKind::Footer, APainter);
}

void TdxHeaderFooterDecoratorPainter::DrawFrame(TdxPage& APage, const TdxPageArea& AArea, TFrameKind AKind,
                                                TdxPainter& APainter) {
  const TdxRect& page = APage.Bounds();
  // The line lies on the side facing the body text: the bottom of a header, the top of a footer.
  const int32_t top = AKind == TFrameKind::Header ? AArea.Bounds().Bottom : AArea.Bounds().Top;
  // The page's height given here has no effect on the result, which is always one pixel high. From
  // here on the coordinates are pixels.
  const TdxRect line = DrawHeaderFooterLine(APainter, TdxRect::CreateSize(page.Left, top, page.Width(), page.Height()));
  const TdxSectionHeaderFooterBase& story = StoryOf(AArea);
  DrawCaption(GetCaption(story, APage), line, false, AKind, APainter);
  if (IsLinkedToPrevious(story, AArea))
    DrawCaption(GetResString(szaDiveDizuCaption_SameAsPrevious), line, true, AKind, APainter);
}

bool TdxHeaderFooterDecoratorPainter::IsLinkedToPrevious(const TdxSectionHeaderFooterBase& AContentType,
                                                         const TdxPageArea& AArea) {
  TdxSection* section = static_cast<TdxSection*>(AArea.Section());
  // Without a section the story counts as not linked, and the container is not asked.
  return section && AContentType.GetContainer(*section).IsLinkedToPrevious(AContentType.Type());
}

TdxRect TdxHeaderFooterDecoratorPainter::DrawHeaderFooterLine(TdxPainter& APainter, const TdxRect& ABounds) {
  TdxRect bounds = GetDiveDizuControl().GetPixelPhysicalBounds(FCurrentPageInfo, ABounds);
  const int32_t left = FOwner.GetLeftHeaderFooterLineOffset(), right = FOwner.GetRightHeaderFooterLineOffset();
  // Each offset moves its own end of the line, which is why the left one is taken off the width
  // again. With a line from 100 to 700 and offsets 10 and -10, the left end becomes 110 and the
  // width 600 - 10 - 10 = 580, so the right end is 690.
  bounds = TdxRect::CreateSize(bounds.Left + left, bounds.Top, bounds.Width() + right - left, 1);
  APainter.Graphics().DrawLines(&FHeaderFooterLinePen,
                                {{static_cast<float>(bounds.Left), static_cast<float>(bounds.Top)},
                                 {static_cast<float>(bounds.Right), static_cast<float>(bounds.Top)}});
  return bounds;
}

std::u16string TdxHeaderFooterDecoratorPainter::GetCaption(const TdxSectionHeaderFooterBase& AContentType,
                                                           const TdxPage& APage) const {
  const std::u16string caption = AContentType.GetCaption();
  const TdxSectionCollection& sections = *FView.DocumentModel().GetSections();
  // The section number is added only when there is more than one section to tell apart. IndexOf
  // counts from zero, so a page of the second section shows 2.
  if (sections.GetCount() <= 1) return caption;
  return Format(GetResString(szaDiveDizuCaption_HeaderFooterSection),
                {caption, sections.IndexOf(SectionOf(APage)) + 1});
}

void TdxHeaderFooterDecoratorPainter::DrawCaption(const std::u16string& AText, const TdxRect& ALine, bool AAtRightEnd,
                                                  TFrameKind AKind, TdxPainter& APainter) {
  const TdxSizeF measured = APainter.Graphics().MeasureString(AText, FHeaderFooterMarkFont, nullptr, 0);
  // Rounded up so that the bounds are not smaller than the measured text: 50.3 by 14.1 gives 51 by
  // 15.
  const TdxSize size{static_cast<int32_t>(std::ceil(measured.cx)), static_cast<int32_t>(std::ceil(measured.cy))};
  const TdxRect bounds = CalculateCaptionBaseBounds(ALine, size, AAtRightEnd, AKind);
  const bool header = AKind == TFrameKind::Header;
  DrawHeaderFooterCaptionBackground(
      header ? CreateHeaderCaptionBackgroundPath(bounds) : CreateFooterCaptionBackgroundPath(bounds), APainter);
  // The text keeps off the line by half the radius.
  const int32_t offset = FRoundedRectangleRadius / 2;
  // The tab reaches a full radius beyond these bounds on the side away from the line, so text
  // moved by half of it stays inside the tab.
  DrawCaptionText(AText, bounds, header ? offset : -offset, APainter);
}

TdxRect TdxHeaderFooterDecoratorPainter::CalculateCaptionBaseBounds(const TdxRect& ALine, const TdxSize& ASize,
                                                                    bool AAtRightEnd, TFrameKind AKind) const {
  // The tab is a radius wider than the text on both sides, and this inset brings its outer edge
  // flush with the end of the line. For a line from 110 to 690, text 51 wide and a radius of 8,
  // the left caption starts at 118 and its tab at 110; the right one starts at 690 - 51 - 8 = 631
  // and its tab ends at 682 + 8 = 690.
  const int32_t left =
      AAtRightEnd ? ALine.Right - ASize.cx - FRoundedRectangleRadius : ALine.Left + FRoundedRectangleRadius;
  // A footer's tab sits above its line.
  const int32_t top = AKind == TFrameKind::Header ? ALine.Top : ALine.Top - ASize.cy;
  return TdxRect::CreateSize(left, top, ASize.cx, ASize.cy);
}

std::vector<TdxPointF> TdxHeaderFooterDecoratorPainter::CreateHeaderCaptionBackgroundPath(
    const TdxRect& ABounds) const {
  const auto r = static_cast<float>(FRoundedRectangleRadius);
  const auto l = static_cast<float>(ABounds.Left), t = static_cast<float>(ABounds.Top);
  const auto rt = static_cast<float>(ABounds.Right), b = static_cast<float>(ABounds.Bottom);
  // Runs down the left side, along the bottom and up the right side; the polygon closes itself
  // along the line at the top. The corner arcs are centred on the bottom corners of the text
  // bounds, so the straight bottom edge lies at b + r while the top corners stay square.
  std::vector<TdxPointF> path{{l - r, t}, {l - r, b}};
  AddArc(path, l - r, b - r, r, 180, -90);
  path.push_back({l + r, b + r});
  path.push_back({rt - r, b + r});
  AddArc(path, rt - r, b - r, r, 90, -90);
  path.push_back({rt + r, b - r});
  path.push_back({rt + r, t});
  return path;
}

std::vector<TdxPointF> TdxHeaderFooterDecoratorPainter::CreateFooterCaptionBackgroundPath(
    const TdxRect& ABounds) const {
  const auto r = static_cast<float>(FRoundedRectangleRadius);
  const auto l = static_cast<float>(ABounds.Left), t = static_cast<float>(ABounds.Top);
  const auto rt = static_cast<float>(ABounds.Right), b = static_cast<float>(ABounds.Bottom);
  // The header's shape turned upside down: square corners at the bottom, where the tab meets the
  // line, and arcs centred on the top corners of the bounds. The last arc ends at (l - r, t), the
  // starting point.
  std::vector<TdxPointF> path{{l - r, t}, {l - r, b}, {rt + r, b}, {rt + r, t}};
  AddArc(path, rt - r, t - r, r, 0, -90);
  path.push_back({rt - r, t - r});
  path.push_back({l + r, t - r});
  AddArc(path, l - r, t - r, r, -90, -90);
  return path;
}

void TdxHeaderFooterDecoratorPainter::DrawHeaderFooterCaptionBackground(const std::vector<TdxPointF>& APath,
                                                                        TdxPainter& APainter) {
  // Smoothing covers the fill and the outline and ends with this method, so the caption text is
  // drawn without this scope.
  const TdxSmoothingModeScope smoothing(APainter, true);
  const TdxGPSolidBrush back(FOwner.GetHeaderFooterMarkBackColor());
  APainter.Graphics().FillPolygon(&back, APath);
  const TdxGPPen outline(FOwner.GetHeaderFooterMarkTextColor(), 1);
  // Drawn after the fill, which would otherwise cover the inner half of the outline.
  APainter.Graphics().DrawPolygon(&outline, APath);
}

void TdxHeaderFooterDecoratorPainter::DrawCaptionText(const std::u16string& AText, const TdxRect& ABounds,
                                                      int32_t AOffset, TdxPainter& APainter) {
  // Top and bottom move together, so the offset shifts the text without changing the height of its
  // rectangle.
  const TdxRectF layout{static_cast<float>(ABounds.Left), static_cast<float>(ABounds.Top + AOffset),
                        static_cast<float>(ABounds.Right), static_cast<float>(ABounds.Bottom + AOffset)};
  TdxGPStringFormat format;
  // The rectangle is just as wide as the measured text, so a small difference between measuring
  // and drawing could otherwise break the caption into two lines.
  format.Data().NoWrap = true;
  const TdxGPSolidBrush text(FOwner.GetHeaderFooterMarkTextColor());
  APainter.Graphics().DrawString(AText, FHeaderFooterMarkFont, &text, layout, &format);
}
