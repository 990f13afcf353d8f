/*
 * Checks how a floating picture is scaled and placed on insertion, and that one undo removes it. A
 * test may narrow the column through the section's left margin before it inserts the same 3000
 * twip wide picture, then reads the scale from the anchor run at the story's start. Column width
 * limits the picture in the print layout view but not in the simple view.
 */
#include "commands/FloatingObjectCommandTestSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

class TFloatingPictureCommandTest : public TFloatingObjectCommandTest {
protected:
  TFloatingPictureCommandTest() {
    // The application and the codec must be in place before a picture file is decoded.
    QtTestApplication();
    InstallQtImageCodec();
  }
  // 200 x 100 pixels: 3000 x 1500 twips.
  static std::filesystem::path Picture() { return DataPath() / "images" / "two-hundred-by-one-hundred.png"; }
  // A column of about 2000 twips, narrower than the picture.
  void NarrowTheColumn() {
    InModelUpdate(Model(), [&] { Model().GetSections()->GetItem(0)->Margins().SetLeft(8800); });
  }
};

TEST_F(TFloatingPictureCommandTest, APictureWiderThanTheColumnShrinksToFitInThePrintLayoutView) {
  SetParagraphs({u"text"});
  NarrowTheColumn();
  const int32_t column = ColumnWidth();
  InsertFloatingPicture(Picture());
  EXPECT_TRUE(Control.Messages.empty());
  TdxFloatingObjectAnchorRun* run = AnchorAt(0);
  ASSERT_NE(run, nullptr);
  const int32_t width = run->GetPictureContent()->Image().GetSizeInTwips().cx;
  ASSERT_LT(column, width);
  // The division is done in whole numbers before the cast: a column of 2000 and a picture of 3000
  // give 66, not 66.7.
  const float expected = static_cast<float>(column * 100 / width);
  EXPECT_NEAR(run->GetScaleX(), expected, 0.5f);
  EXPECT_NEAR(run->GetScaleY(), expected, 0.5f);
  const TdxFloatingObjectProperties& p = run->GetFloatingObjectProperties();
  EXPECT_TRUE(p.GetLockAspectRatio());
  EXPECT_EQ(p.GetZOrder(), 251658240);
  EXPECT_EQ(p.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  EXPECT_EQ(p.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Center);
  EXPECT_EQ(p.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  // The anchor takes one character in front of the text, which is why the text tests see it as a
  // leading control character.
  EXPECT_EQ(Text(), u"\btext\r");
}

TEST_F(TFloatingPictureCommandTest, APictureNarrowerThanTheColumnIsNeverEnlarged) {
  SetParagraphs({u"text"});
  ASSERT_GT(ColumnWidth(), 3000);
  InsertFloatingPicture(Picture());
  ASSERT_NE(AnchorAt(0), nullptr);
  EXPECT_NEAR(AnchorAt(0)->GetScaleX(), 100.0f, 0.5f);
}

TEST_F(TFloatingPictureCommandTest, APictureKeepsItsFullSizeInTheSimpleView) {
  SetParagraphs({u"text"});
  NarrowTheColumn();
  // The column is as narrow as in the print layout test, so the full scale comes from the kind of
  // view alone.
  Control.ActivateView(TzaDiveDizuViewType::Simple, TdxRect::CreateSize(0, 0, 2000, 2000));
  InsertFloatingPicture(Picture());
  ASSERT_NE(AnchorAt(0), nullptr);
  EXPECT_NEAR(AnchorAt(0)->GetScaleX(), 100.0f, 0.5f);
  EXPECT_NEAR(AnchorAt(0)->GetScaleY(), 100.0f, 0.5f);
}

TEST_F(TFloatingPictureCommandTest, TheInsertIsOneUndoStep) {
  SetParagraphs({u"text"});
  InsertFloatingPicture(Picture());
  ASSERT_NE(AnchorAt(0), nullptr);
  Undo();
  EXPECT_EQ(Text(), u"text\r");
}

}  // namespace
}  // namespace velmo::test
