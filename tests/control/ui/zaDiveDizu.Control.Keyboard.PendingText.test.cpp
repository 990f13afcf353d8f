// Characters typed but not yet inserted go in before anything else acts on the document.
#include "control/ui/zaDiveDizu.Control.Actions.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.Keyboard.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "foundation/zaDiveDizu.Options.Import.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "tests/control/ui/FocusedControlFixture.h"

#include <QTest>

#include <string>

namespace velmo::test {
namespace {

class PendingTextTest : public TFocusedControlFixture<TzaDiveDizuControl> {
protected:
  static void SetUpTestSuite() {
    TFocusedControlFixture::SetUpTestSuite();
    RegisterPlainTextFormats();
  }
  std::u16string PendingText() const {
    auto* handler = dynamic_cast<TzaDiveDizuKeyboardDefaultHandler*>(
        Control->InnerControl()->GetKeyboardController()->GetHandler());
    return handler ? handler->GetPendingText() : std::u16string();
  }
  TdxString Text() const { return Control->InnerControl()->GetText(); }
  bool BoldAt(int32_t ALogPosition) const {
    TdxPieceTable& story = *Control->GetDocumentModel()->GetPieceTable();
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&story, ALogPosition);
    return story.GetRuns()->GetItem(position.RunIndex())->GetMergedCharacterFormatting().GetFontBold();
  }
  // Types AText into the control, the flush timer not yet run out.
  void Type(const char* AText) {
    QTest::keyClicks(Control, AText);
    ASSERT_FALSE(PendingText().empty());
  }
};

}  // namespace

TEST_F(PendingTextTest, AToolbarActionInsertsThePendingTextBeforeItActs) {
  Type("xy");
  TzaDiveDizuControlAction bold("TzaDiveDizuControlToggleFontBold");
  bold.SetControl(Control);
  bold.trigger();
  EXPECT_TRUE(PendingText().empty());
  EXPECT_EQ(Text(), u"xy");
  // Bold is for what is typed next, not for the characters typed before the click.
  EXPECT_FALSE(BoldAt(0));
  EXPECT_FALSE(BoldAt(1));
}

TEST_F(PendingTextTest, TheModifiedStateCountsTheCharactersJustTyped) {
  Type("xy");
  Control->SetModified(false);
  EXPECT_TRUE(Control->GetModified());
  EXPECT_EQ(Text(), u"xy");
}

TEST_F(PendingTextTest, ASavedDocumentHoldsTheCharactersJustTyped) {
  Type("xy");
  TdxMemoryStream stream;
  Control->SaveDocument(stream, TzaDiveDizuDocumentFormat::PlainText);
  const std::string saved(stream.Data().begin(), stream.Data().end());
  EXPECT_NE(saved.find("xy"), std::string::npos) << saved;
  EXPECT_TRUE(PendingText().empty());
}

// A program reads and edits the document the user typed: the characters go in at the
// caret before the program's call acts, and each change is its own undo step.
TEST_F(PendingTextTest, TheDocumentApiReadsTheCharactersJustTyped) {
  IzaDiveDizuApiDocument& document = *Control->GetApiDocument();
  Type("ab");
  EXPECT_EQ(document.GetText(), u"ab");
  EXPECT_TRUE(PendingText().empty());
  Type("cd");
  EXPECT_EQ(document.GetSelection()->GetStart()->GetLogPosition(), 4);
  Type("e");
  EXPECT_EQ(document.GetActiveSubDocument()->GetRange()->GetLength(), 6);
  // A paragraph object reads its own paragraph once it checked its story.
  const TdxApiRef<IzaDiveDizuParagraph> paragraph = document.GetActiveSubDocument()->GetParagraphs()->GetItem(0);
  Type("f");
  EXPECT_EQ(paragraph->GetRange()->GetLength(), 7);
  EXPECT_EQ(Text(), u"abcdef");
}

TEST_F(PendingTextTest, TheDocumentApiEditsAfterTheCharactersJustTypedWentInAsTheirOwnStep) {
  IzaDiveDizuApiDocument& document = *Control->GetApiDocument();
  const TdxApiRef<IzaDiveDizuSubDocument> story = document.GetActiveSubDocument();
  Type("ab");
  story->InsertText(story->CreatePosition(0).Get(), u"X");
  EXPECT_EQ(Text(), u"Xab");
  Type("cd");
  story->AppendText(u"Y");
  EXPECT_EQ(Text(), u"XabcdY");
  for (const char16_t* expected : {u"Xabcd", u"Xab", u"ab", u""}) {
    Control->InnerControl()->Undo();
    EXPECT_EQ(Text(), expected);
  }
}

}  // namespace velmo::test
