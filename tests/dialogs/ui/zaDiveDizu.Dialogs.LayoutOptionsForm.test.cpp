/*
 * Runs the layout dialog on a selected picture or floating object and checks what its choices do
 * to the controller, the document and the laid-out page. Each test inserts its object first and
 * then calls Run, which queues a script and executes the command that shows the form. A script
 * ends either with PressOk, after which the document is examined, or with reject, when only the
 * controller's values matter. Sizes and offsets are in model units, 1440 to the inch.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.LayoutOptionsForm.h"

#include "dialogs/ui/PageSetupDialogTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "platform/Platform.Image.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace velmo::test {
namespace {

using TForm = TdxFloatingObjectLayoutDialogForm;
using W = TdxFloatingObjectTextWrapType;
using H = TzaDiveDizuShapeRelativeHorizontalPosition;
using HA = TzaDiveDizuShapeHorizontalAlignment;

class LayoutOptionsFormTest : public TPageLayoutDialogTest {
protected:
  void SetUp() override {
    TPageLayoutDialogTest::SetUp();
    RegisterFloatingObjectLayoutDialogForm();
  }
  // "a", a 2000 x 1000 picture, "b", the picture selected.
  TdxInlinePictureRun& InsertPicture() {
    SetText(u"ab");
    TdxInlinePictureRun* result = nullptr;
    InUpdate(Model(), [&] {
      // The image moves into the model's cache, and the picture holds a reference to the cache
      // entry, not the image itself.
      auto image = std::make_unique<TdxOfficeImage>();
      image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
      TdxOfficeImageReference picture(&Model().ImageCache(), Model().ImageCache().FindOrAdd(std::move(image)));
      result = MainStory().InsertInlinePicture(1, picture, 100, 100);
      // Original and actual size are set explicitly, so the tests work with round numbers in a 2
      // to 1 ratio that do not depend on the 20 x 10 bitmap.
      result->SetOriginalSize({2000, 1000});
      result->SetActualSize({2000, 1000});
    });
    Control->WaitForPrimaryLayoutComplete();
    Select(1, 2);
    return *result;
  }
  // A square-wrapped 1440 x 1440 object centred in its column, selected.
  TdxFloatingObjectAnchorRun& InsertFloatingObject() {
    // The reference returned here is not used further, because confirming a wrap preset turns the
    // inline run into an anchor run. The object is therefore selected again and fetched through
    // Anchor.
    InsertPicture();
    Run([](TForm& AForm) {
      AForm.PresetButton(TForm::Square)->click();
      PressOk(AForm);
    });
    Control->WaitForPrimaryLayoutComplete();
    Select(1, 2);
    return *Anchor();
  }
  // Gives null while run 1 is still an inline picture, which is how the tests tell whether the
  // conversion took place.
  TdxFloatingObjectAnchorRun* Anchor() {
    return dynamic_cast<TdxFloatingObjectAnchorRun*>(MainStory().GetRuns()->GetItem(1));
  }
  // The script is queued before the command, since Execute does not return until the dialog
  // closes. Shown then proves that the script really ran.
  void Run(std::function<void(TForm&)> AScript) {
    WhenShown<TForm>(std::move(AScript));
    TdxShowFloatingObjectLayoutOptionsFormCommand command(Control);
    command.Execute();
    ASSERT_TRUE(Shown);
  }
  // The laid-out left edge of the first floating object on the first page.
  int32_t LaidOutLeft() {
    Control->WaitForPrimaryLayoutComplete();
    TdxPage& page = *Control->InnerControl()->GetActiveView()->DocumentLayout().Pages().GetItem(0);
    // Which list holds the object depends on how it is wrapped, so all three are searched and null
    // or empty ones passed over. The result is in layout units, or -1 if no object is found.
    for (TdxFloatingObjectBoxList* list : {page.GetInnerFloatingObjects(), page.GetInnerForegroundFloatingObjects(),
                                           page.GetInnerBackgroundFloatingObjects()})
      if (list && list->GetCount() > 0) return list->GetItem(0)->Bounds().Left;
    return -1;
  }
};

TEST_F(LayoutOptionsFormTest, SquareMakesAnInlinePictureFloatingAndEnablesThePositionAtOnce) {
  InsertPicture();
  const int32_t steps = UndoSteps();
  Run([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Layout"));
    EXPECT_EQ(AForm.Pages()->tabText(0), QStringLiteral("Position"));
    // An inline picture moves with the text and has no position of its own, so the page opens up
    // only once a wrapping preset is pressed.
    EXPECT_FALSE(AForm.PositionPage()->isEnabled());
    EXPECT_EQ(AForm.PresetButton(TForm::Square)->text(), QStringLiteral("S&quare"));
    AForm.PresetButton(TForm::Square)->click();
    EXPECT_TRUE(AForm.PositionPage()->isEnabled());
    EXPECT_TRUE(AForm.PresetButton(TForm::Square)->isChecked());
    PressOk(AForm);
  });
  TdxFloatingObjectAnchorRun* anchor = Anchor();
  ASSERT_NE(anchor, nullptr);
  EXPECT_EQ(anchor->GetFloatingObjectProperties().GetTextWrapType(), W::Square);
  EXPECT_EQ(anchor->GetFloatingObjectProperties().GetActualSize(), (TdxSize{2000, 1000}));
  // The anchor takes the picture's place between "a" and "b"; the fourth run is the paragraph end.
  EXPECT_EQ(MainStory().GetRuns()->GetCount(), 4);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

TEST_F(LayoutOptionsFormTest, ARotationBringsAnInlinePictureInFrontOfTheText) {
  InsertPicture();
  Run([](TForm& AForm) {
    LineEditOf(AForm.RotationEdit())->setText(QString());
    // Inserted in one piece, so the form never sees a partial angle such as 1 on the way to 15.
    LineEditOf(AForm.RotationEdit())->insert(QStringLiteral("15"));
    EXPECT_TRUE(AForm.PresetButton(TForm::InFrontOf)->isChecked());
    EXPECT_FALSE(AForm.PresetButton(TForm::Behind)->isChecked());
    EXPECT_TRUE(AForm.PositionPage()->isEnabled());
    PressOk(AForm);
  });
  TdxFloatingObjectAnchorRun* anchor = Anchor();
  ASSERT_NE(anchor, nullptr);
  // In front of the text is stored as no wrapping plus a cleared behind flag, so both have to be
  // checked.
  EXPECT_EQ(anchor->GetFloatingObjectProperties().GetTextWrapType(), W::None);
  EXPECT_FALSE(anchor->GetFloatingObjectProperties().GetIsBehindDoc());
  EXPECT_EQ(Model().UnitConverter().ModelUnitsToDegree(anchor->GetShape().GetRotation()), 15);
}

TEST_F(LayoutOptionsFormTest, ALockedRatioKeepsTheOriginalProportions) {
  InsertPicture();
  Run([](TForm& AForm) {
    // Clicks only if the box is clear, because a click on a checked box would release the ratio.
    if (!AForm.LockAspectRatio()->isChecked()) AForm.LockAspectRatio()->click();
    LineEditOf(AForm.WidthEdit())->setText(QString());
    // 2.08334 inches times 1440 is just over 3000, which rounds to 3000. Half of that, by the 2000
    // to 1000 original, gives a height of 1500.
    LineEditOf(AForm.WidthEdit())->insert(QStringLiteral("2.08334\""));
    EXPECT_EQ(AForm.GetController()->ActualWidth, 3000);
    EXPECT_EQ(AForm.GetController()->ActualHeight, 1500);
    AForm.reject();
  });
}

TEST_F(LayoutOptionsFormTest, ResetBringsBackTheOriginalSizeAndAnInlinePictureKeepsItsNewSize) {
  TdxInlinePictureRun& picture = InsertPicture();
  Run([](TForm& AForm) {
    LineEditOf(AForm.HeightEdit())->setText(QString());
    LineEditOf(AForm.HeightEdit())->insert(QStringLiteral("1\""));
    EXPECT_EQ(AForm.GetController()->ActualHeight, 1440);
    for (QPushButton* button : AForm.findChildren<QPushButton*>())
      if (button->text() == QStringLiteral("Re&set")) button->click();
    EXPECT_EQ(AForm.GetController()->ActualHeight, 1000);
    EXPECT_EQ(AForm.GetController()->ActualWidth, 2000);
    // The reset discarded the first height, so it is entered again to have a change to confirm.
    LineEditOf(AForm.HeightEdit())->setText(QString());
    LineEditOf(AForm.HeightEdit())->insert(QStringLiteral("1\""));
    PressOk(AForm);
  });
  // The same run object must still be there: a mere change of size may not replace the inline
  // picture with an anchor.
  EXPECT_EQ(MainStory().GetRuns()->GetItem(1), &picture);
  EXPECT_EQ(picture.GetActualSize().cy, 1440);
}

TEST_F(LayoutOptionsFormTest, BehindTextAloneIsPressedForNoWrappingBehindTheText) {
  InsertPicture();
  Run([](TForm& AForm) {
    AForm.PresetButton(TForm::Behind)->click();
    // Walks through every preset to prove that exactly one is pressed. Behind and InFrontOf both
    // mean no wrapping, so confusing them is the likely mistake.
    for (int preset = 0; preset < TForm::PresetCount; ++preset)
      EXPECT_EQ(AForm.PresetButton(static_cast<TForm::TPreset>(preset))->isChecked(), preset == TForm::Behind)
          << preset;
    AForm.PresetButton(TForm::InFrontOf)->click();
    for (int preset = 0; preset < TForm::PresetCount; ++preset)
      EXPECT_EQ(AForm.PresetButton(static_cast<TForm::TPreset>(preset))->isChecked(), preset == TForm::InFrontOf)
          << preset;
    AForm.reject();
  });
}

TEST_F(LayoutOptionsFormTest, TheCharacterFrameSetsTheOffsetToZero) {
  InsertFloatingObject();
  Run([](TForm& AForm) {
    AForm.HorizontalAbsoluteRadio()->click();
    QComboBox& frame = *AForm.HorizontalAbsoluteFrame();
    // Finds the entry by the enum value stored with it, so neither the order nor the texts of the
    // list matter.
    frame.setCurrentIndex(frame.findData(static_cast<int>(H::Page)));
    // The offset must be set and nonzero here, otherwise the zero after the change to Character
    // would prove nothing.
    EXPECT_NE(AForm.GetController()->OffsetX.value_or(0), 0);
    frame.setCurrentIndex(frame.findData(static_cast<int>(H::Character)));
    EXPECT_EQ(AForm.GetController()->OffsetX, 0);
    EXPECT_EQ(AForm.GetController()->HorizontalPositionType, H::Character);
    AForm.reject();
  });
}

// An aligned object given an absolute position leaves its alignment and moves there.
TEST_F(LayoutOptionsFormTest, ATypedAbsolutePositionMovesAnAlignedObject) {
  TdxFloatingObjectAnchorRun& anchor = InsertFloatingObject();
  // The test has meaning only if the object starts out aligned, so this is a precondition.
  ASSERT_EQ(anchor.GetFloatingObjectProperties().GetHorizontalPositionAlignment(), HA::Center);
  const int32_t centred = LaidOutLeft();
  Run([](TForm& AForm) {
    AForm.HorizontalAbsoluteRadio()->click();
    QComboBox& frame = *AForm.HorizontalAbsoluteFrame();
    frame.setCurrentIndex(frame.findData(static_cast<int>(H::Page)));
    LineEditOf(AForm.HorizontalPosition())->setText(QString());
    // Half an inch is 720 model units, the offset expected below.
    LineEditOf(AForm.HorizontalPosition())->insert(QStringLiteral("0.5\""));
    PressOk(AForm);
  });
  const TdxFloatingObjectProperties& properties = Anchor()->GetFloatingObjectProperties();
  EXPECT_EQ(properties.GetHorizontalPositionAlignment(), HA::None);
  EXPECT_EQ(properties.GetHorizontalPositionType(), H::Page);
  EXPECT_EQ(properties.GetOffsetX(), 720);
  const int32_t moved = LaidOutLeft();
  EXPECT_NE(moved, centred);
  // Measured from the page's left edge, the laid-out position is the offset itself, converted from
  // model to layout units.
  EXPECT_EQ(moved, Model().ToDocumentLayoutUnitConverter().ToLayoutUnits(720));
}

}  // namespace
}  // namespace velmo::test
