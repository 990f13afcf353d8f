/*
 * Copies part of a document to the application's QClipboard and checks both what lands there and
 * what a second document makes of it. The fixture registers the formats and installs the Qt
 * clipboard before the control copies; the test then reads the mime data directly from Qt and
 * feeds its RTF to a fresh model.
 */
#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "platform/qt/Qt.Clipboard.h"
#include "view/support/TestDiveDizuControl.h"
#include "view/ui/WidgetTestApplication.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QMimeData>

namespace velmo::test {
namespace {

class CopyThroughQClipboardTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterRtfFormats();
    RegisterPlainTextFormats();
    // Content left by an earlier test could otherwise satisfy the checks.
    WidgetTestApplication().clipboard()->clear();
    InstallQtClipboard();
  }
  void TearDown() override { SetClipboard(nullptr); }

  TTestDiveDizuControl Control;
};

TEST_F(CopyThroughQClipboardTest, TheRtfReadBackGivesTheCopiedTextAndFormatting) {
  TdxPieceTable& story = *Control.GetDocumentModel()->GetPieceTable();
  FillWithRuns(story, u"plain |bold| end");
  // The pair is a start and a length: ten characters from position 3 of "plain bold end" are "in
  // bold en".
  Control.CreateCopySelectionManager()->CopyDocumentRange(&story, {{3, 10}});

  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(mimeData->text(), QString("in bold en"));
  const QByteArray rtf = mimeData->data("text/rtf");
  ASSERT_FALSE(rtf.isEmpty());
  EXPECT_EQ(mimeData->data("application/x-velmo-rich-text-format-without-objects"), rtf);

  TdxDocumentModel pasted;
  pasted.InternalAPI()->SetRtfText(TdxString(rtf.begin(), rtf.end()));
  EXPECT_EQ(pasted.InternalAPI()->GetText(), u"in bold en");
  TdxPieceTable& target = *pasted.GetPieceTable();
  const auto boldAt = [&target](int32_t APosition) {
    const int32_t runIndex = target.FindRunInfo(APosition, 1)->Start().RunIndex();
    return static_cast<TdxTextRunBase*>(target.GetRuns()->GetItem(runIndex))->GetFontBold();
  };
  // In the pasted text the bold word covers positions 3 to 6, so both its ends and the plain text
  // around it are probed.
  EXPECT_FALSE(boldAt(0));
  EXPECT_TRUE(boldAt(3));
  EXPECT_TRUE(boldAt(6));
  EXPECT_FALSE(boldAt(8));
}

}  // namespace
}  // namespace velmo::test
