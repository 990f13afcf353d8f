// The view painter's and the background painter's answers that need no painting.
#include "view/zaDiveDizu.View.Core.ViewPainter.h"

#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "support/RecordingCanvasDevice.h"
#include "view/TestDiveDizuViewFixture.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class ViewPainterTest : public TViewTest {};

struct TPageColorCase {
  const char* Name;
  bool DisplayBackgroundShape;
  TdxAlphaColor PageBackColor;
  TdxAlphaColor Expected;
};

// Each case updates the model and then asks a freshly built background painter for the colour, so
// nothing has to be laid out or painted.
class BackgroundPainterPageColor : public TViewTest, public ::testing::WithParamInterface<TPageColorCase> {};

TEST_P(BackgroundPainterPageColor, IsTheDocumentsWhenItDisplaysItsBackgroundShapeElseTheViews) {
  const TPageColorCase& c = GetParam();
  // This grey differs from the page colour of every case, so the answer shows whether the document
  // or the view supplied it.
  View->SetBackColor(0xFFF0F0F0);
  Update([&] {
    Model().DocumentProperties().SetDisplayBackgroundShape(c.DisplayBackgroundShape);
    Model().DocumentProperties().SetPageBackColor(c.PageBackColor);
  });
  EXPECT_EQ(TzaDiveDizuViewBackgroundPainter(*View).GetActualPageBackColor(), c.Expected);
}

// The document's FFFFFF00 wins only when the flag is on. With the flag off, or with the flag on
// and an Empty page colour, the result is the view's FFF0F0F0.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackgroundPainterPageColor,
    ::testing::Values(TPageColorCase{"Displayed", true, 0xFFFFFF00, 0xFFFFFF00},
                      TPageColorCase{"NotDisplayed", false, 0xFFFFFF00, 0xFFF0F0F0},
                      TPageColorCase{"DisplayedButEmpty", true, TdxAlphaColors::Empty, 0xFFF0F0F0}),
    [](const ::testing::TestParamInfo<TPageColorCase>& AInfo) { return AInfo.param.Name; });

TEST_F(ViewPainterTest, CommentsAreNotShown) {
  SetParagraphs({u"ab"});
  FormatAndShow();
  TzaDiveDizuViewPainter painter(*View);
  TdxGraphics graphics(std::make_shared<TRecordingDevice>());
  // The page info comes from the view's own collection, so the text has to be formatted and shown
  // before First() is dereferenced.
  TdxPageViewInfo& page = *View->GetPageViewInfos().First();
  // Both comment calls have to throw rather than quietly draw nothing, while the ruler height is
  // an ordinary answer of 0.
  EXPECT_THROW(painter.DrawPageComment(graphics, page), TdxNotImplementedException);
  EXPECT_THROW(painter.DrawCommentsBackground(graphics, page), TdxNotImplementedException);
  EXPECT_EQ(painter.CalculateRulerHeight(), 0);
}

}  // namespace
}  // namespace velmo::test
