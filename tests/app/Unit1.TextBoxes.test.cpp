// A text box of a real file used as a user uses it: a click on its text puts the caret in
// its story, and what is typed, deleted, undone, redone and saved stays in the box.

#include "MainWindowTest.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"
#include "view/zaDiveDizu.View.Core.PageViewInfo.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

std::u16string StoryText(TdxPieceTable& AStory) {
  return AStory.GetPlainText(TdxPositionConverter::ToDocumentModelPosition(&AStory, 0),
                             TdxPositionConverter::ToDocumentModelPosition(&AStory, AStory.GetDocumentEndLogPosition()));
}

class TextBoxTest : public MainWindowTest, public ::testing::WithParamInterface<int> {
protected:
  // The text of every text box of the document, one after another.
  std::u16string TextBoxesText() const {
    std::u16string text;
    for (TdxTextBoxContentType* box : Model().GetPieceTable()->TextBoxes())
      text += StoryText(*static_cast<TdxPieceTable*>(box->PieceTable()));
    return text;
  }
  // The middle of the first word of the first row of a text box on page 1 that begins with AText,
  // in the control's pixels.
  QPoint TextBoxRowPoint(const std::u16string& AText) {
    TdxPageViewInfo& pageViewInfo = *View().GetPageViewInfos().First();
    const TdxPage& page = *pageViewInfo.Page();
    for (const TdxFloatingObjectBoxList* list :
         {page.GetInnerFloatingObjects(), page.GetInnerForegroundFloatingObjects(), page.GetInnerBackgroundFloatingObjects()})
      for (int32_t i = 0; list && i < list->GetCount(); ++i) {
        const TdxFloatingObjectBox& object = *list->GetItem(i);
        const auto* run = dynamic_cast<const TdxFloatingObjectAnchorRun*>(object.GetFloatingObjectRun());
        const auto* content = run ? dynamic_cast<const TdxTextBoxFloatingObjectContent*>(&run->GetContent()) : nullptr;
        if (!content || !object.DocumentLayout()) continue;
        const TdxCustomPieceTable& story = *content->TextBox().PieceTable();
        const TdxColumn& column = *object.DocumentLayout()->Pages().First()->Areas().First()->Columns().First();
        for (int32_t r = 0; r < column.GetRows().GetCount(); ++r) {
          const TdxBoxCollection& boxes = column.GetRows().GetItem(r)->Boxes();
          std::u16string text;
          for (int32_t b = 0; b < boxes.GetCount(); ++b) text += boxes.GetItem(b)->GetText(story);
          if (text.rfind(AText, 0) != 0) continue;
          const TdxRect bounds = Control().GetPixelPhysicalBounds(&pageViewInfo, boxes.GetItem(0)->Bounds());
          return {(bounds.Left + bounds.Right) / 2, (bounds.Top + bounds.Bottom) / 2};
        }
      }
    ADD_FAILURE() << "no text box row begins with " << Utf16ToUtf8(AText);
    return {};
  }
  // Typed as keys that carry their letters.
  void TypeKeys(const QString& AText) {
    for (const QChar ch : AText) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    Control().FlushPendingTextInput();
    Process();
  }
};

// The sender's company in the fax template's FAX box, a text box of a shape group: a click, or
// two, selected the box as a shape, and the letters typed went into the body under "FOR YOUR
// RECORDS".
TEST_P(TextBoxTest, TextTypedAfterAClickOnATextBoxsTextGoesIntoTheBoxAndIsSavedThere) {
  StartWith(DataPath() / "app" / "OrielFax-textbox-click.dotx");
  ASSERT_TRUE(Messages.empty());
  LetTheFormatterFinish();
  const std::u16string body = Text();
  const std::u16string boxes = TextBoxesText();
  ASSERT_NE(boxes.find(u"[Type the sender company name]"), std::u16string::npos);
  const QPoint point = TextBoxRowPoint(u"[Type the sender");
  for (int i = 0; i < GetParam(); ++i) {
    QTest::mouseClick(&Control(), Qt::LeftButton, Qt::NoModifier, point);
    Process();
  }
  ASSERT_TRUE(Model().GetActivePieceTable()->GetIsTextBox());

  TypeKeys(QString::fromUtf8("kůň"));
  EXPECT_EQ(Text(), body);
  const std::u16string typed = TextBoxesText();
  ASSERT_NE(typed.find(u"kůň"), std::u16string::npos) << Utf16ToUtf8(typed);
  Key(Qt::Key_Backspace);
  const std::u16string deleted = typed.substr(0, typed.find(u"kůň")) + u"ků" + typed.substr(typed.find(u"kůň") + 3);
  EXPECT_EQ(TextBoxesText(), deleted);
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(TextBoxesText(), typed);
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(TextBoxesText(), deleted);
  EXPECT_EQ(Text(), body);

  const fs::path saved = Data / "fax.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{saved, 1});
  Click("BSouborUlozitJako");
  ASSERT_TRUE(fs::exists(saved));
  Form.reset();
  StartWith(saved);
  ASSERT_TRUE(Messages.empty());
  EXPECT_EQ(Text(), body);
  EXPECT_EQ(TextBoxesText(), deleted);
}

INSTANTIATE_TEST_SUITE_P(Clicks, TextBoxTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace velmo::test
