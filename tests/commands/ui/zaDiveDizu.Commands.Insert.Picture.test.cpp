/*
 * Checks that an inline picture wider than its column is scaled down equally in both directions on
 * insertion and takes one position in the text.
 */
#include "commands/PictureCommandTestSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmo::test {
namespace {

TEST_F(TInsertPictureCommandTest, APictureWiderThanTheColumnShrinksToTheLargestWholePercentageThatFits) {
  // Set up here, before the insert, because the picture file must be decoded.
  QtTestApplication();
  InstallQtImageCodec();
  SetParagraphs({u"ab"});
  // A column of about 2000 twips, narrower than the 3000 of the picture.
  InModelUpdate(Model(), [&] { Model().GetSections()->GetItem(0)->Margins().SetLeft(8800); });
  Caret(1);
  InsertPicture(DataPath() / "images" / "two-hundred-by-one-hundred.png");
  EXPECT_TRUE(Control.Messages.empty());
  const TdxInlinePictureRun* run = PictureAt(1);
  ASSERT_NE(run, nullptr);
  const int32_t width = run->GetImage().GetSizeInTwips().cx;
  const int32_t column = ColumnWidth();
  ASSERT_LT(column, width);
  // Whole-number division rounds down, so the picture cannot end up wider than the column: 2000 *
  // 100 / 3000 is 66.
  const int32_t expected = column * 100 / width;
  EXPECT_EQ(run->GetScaleX(), expected);
  EXPECT_EQ(run->GetScaleY(), expected);
  EXPECT_EQ(Text().size(), 4u);
}

}  // namespace
}  // namespace velmo::test
