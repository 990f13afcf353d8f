/*
 * Drives the outer control and reads the results back through its inner control, its document
 * object or a file. The document tests write on one side and read on the other, which shows that
 * both reach the same text. The ruler tests install stub rulers of fixed pixel sizes and compare
 * the strips the control measures with those numbers, after switching the view type and processing
 * pending events.
 */
#include "control/ui/zaDiveDizu.Control.h"

#include "control/ui/CustomControlTestSupport.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <filesystem>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;
using F = TzaDiveDizuDocumentFormat;

class CustomControlTest : public TCustomControlTest {};

// ---- document ----

TEST_F(CustomControlTest, TheControlMakesItsInnerControlAndTheDocumentObjectOverIt) {
  ASSERT_NE(Control->InnerControl(), nullptr);
  IzaDiveDizuApiDocument* document = Control->GetApiDocument();
  ASSERT_NE(document, nullptr);
  // Asking again yields the same pointer, so the document object is kept and not made anew for
  // each call.
  EXPECT_EQ(Control->GetApiDocument(), document);
  EXPECT_EQ(Control->GetDocument(), static_cast<IzaDiveDizuDocument*>(document));
  document->SetText(u"Through the document object");
  EXPECT_EQ(Control->InnerControl()->GetText(), u"Through the document object");
}

TEST_F(CustomControlTest, SavedAndLoadedThroughTheControlAndItsDocumentObject) {
  // One path serves both directions: the control writes RTF to it, then the document object writes
  // plain text over it. Each call names its format.
  const fs::path file = fs::temp_directory_path() / "velmo-custom-control.rtf";
  Control->GetApiDocument()->SetText(u"Saved words");
  Control->SaveDocument(file.u16string(), F::Rtf);

  TzaDiveDizuControl other;
  other.LoadDocument(file.u16string(), F::Rtf);
  EXPECT_EQ(other.GetApiDocument()->GetText(), u"Saved words");
  other.GetApiDocument()->SetText(u"Other words");
  other.GetApiDocument()->SaveDocument(file.string(), F::PlainText);
  Control->GetApiDocument()->LoadDocument(file.string(), F::PlainText);
  EXPECT_EQ(Control->InnerControl()->GetText(), u"Other words");
  // The comparisons above are EXPECTs, which let the test run on, so the file is removed even when
  // one of them fails.
  fs::remove(file);
}

TEST_F(CustomControlTest, PagesKeepTheirMarginsWithoutSkins) {
  EXPECT_EQ(Control->GetSkinLeftMargin(), 19);
  EXPECT_EQ(Control->GetSkinRightMargin(), 19);
  EXPECT_EQ(Control->GetSkinTopMargin(), 17);
  EXPECT_EQ(Control->GetSkinBottomMargin(), 21);
  EXPECT_TRUE(Control->GetCanShowNumberingListForm());
}

// ---- rulers ----

class TTestRuler : public TdxCustomDiveDizuRulerControl {
public:
  TTestRuler(int32_t AHeight, int32_t AWidth) : FHeight(AHeight), FWidth(AWidth) {}
  IzaDiveDizuControl* GetDiveDizuControl() override { return nullptr; }
  bool GetIsVisible() override { return isVisible(); }
  // One of the two sizes is 0 in the rulers made here, so the sum is the other: 20 + 0 for the
  // horizontal ruler, 0 + 15 for the vertical one.
  int32_t GetRulerSizeInPixels() override { return FHeight + FWidth; }
  bool CanUpdate() override { return true; }
  int32_t GetRulerHeightInPixels() override { return FHeight; }
  int32_t GetRulerWidthInPixels() override { return FWidth; }
  void OnLookAndFeelChanged() override {}
  void RecreatePainter() override {}
  void Reset() override { ++Resets; }
  void UpdateIfDrawingChanged() override {}
  int Resets = 0;

private:
  int32_t FHeight;
  int32_t FWidth;
};

TEST_F(CustomControlTest, AutoRulersFollowEachViewsDefaultAndVisibleKeepsThem) {
  Control->SetHorizontalRuler(std::make_unique<TTestRuler>(20, 0));
  Control->SetVerticalRuler(std::make_unique<TTestRuler>(0, 15));
  struct TCase {
    TzaDiveDizuViewType View;
    TzaDiveDizuRulerVisibility Visibility;
    int32_t Height;
    int32_t Width;
  };
  using V = TzaDiveDizuRulerVisibility;
  const TCase cases[]{
      {TzaDiveDizuViewType::PrintLayout, V::Auto, 20, 15}, {TzaDiveDizuViewType::Draft, V::Auto, 20, 0},
      {TzaDiveDizuViewType::Simple, V::Auto, 0, 0},        {TzaDiveDizuViewType::Simple, V::Visible, 20, 15},
      {TzaDiveDizuViewType::PrintLayout, V::Hidden, 0, 0},
  };
  // One control goes through the cases in turn. The two Simple cases differ in visibility alone:
  // Auto gives 0 and 0, Visible brings back 20 and 15, though the stubs report the same sizes
  // throughout.
  for (const TCase& test : cases) {
    Control->GetOptions()->GetHorizontalRuler()->SetVisibility(test.Visibility);
    Control->GetOptions()->GetVerticalRuler()->SetVisibility(test.Visibility);
    Control->SetActiveViewType(test.View);
    ProcessEvents();
    EXPECT_EQ(Control->CalculateHorizontalRulerHeight(), test.Height);
    EXPECT_EQ(Control->CalculateVerticalRulerWidth(), test.Width);
    // isVisibleTo tells whether the ruler would show if Control were shown, so the control need
    // not be on screen.
    EXPECT_EQ(Control->GetHorizontalRuler()->isVisibleTo(Control), test.Height > 0);
  }
}

TEST_F(CustomControlTest, BothRulerStripsAreMeasuredFirstAndOverlapInTheTopLeftCorner) {
  Control->SetActiveViewType(TzaDiveDizuViewType::PrintLayout);
  ProcessEvents();
  const TdxRect viewBefore = Control->GetViewBounds();
  Control->SetHorizontalRuler(std::make_unique<TTestRuler>(20, 0));
  Control->SetVerticalRuler(std::make_unique<TTestRuler>(0, 15));
  const TdxRect& client = Control->GetClientRectangle();
  // Both strips start in the client's top left corner and run its full width or height, so they
  // share a piece 15 wide and 20 high.
  EXPECT_EQ(Control->GetHorizontalRulerBounds(), (TdxRect{client.Left, client.Top, client.Right, client.Top + 20}));
  EXPECT_EQ(Control->GetVerticalRulerBounds(), (TdxRect{client.Left, client.Top, client.Left + 15, client.Bottom}));
  const TdxRect view = Control->GetViewBounds();
  EXPECT_GT(view.Top, viewBefore.Top);
  EXPECT_GT(view.Left, viewBefore.Left);
}

}  // namespace
}  // namespace velmo::test
