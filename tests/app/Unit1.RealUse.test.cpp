// The main window on real files as a user meets it: a file named on the command line,
// opened before the window is first shown, and every DOC of the corpus.

#include "MainWindowTest.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velmo::test::MainWindowTest;

fs::path TestData() { return velmo::test::DataPath() / "app"; }

class RealUseTest : public MainWindowTest {
protected:
  // The editing control as painted now; the page is the white, the text the dark in it.
  QImage Painted() const { return Control().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  static int Count(const QImage& AImage, bool (*AWhich)(QRgb)) {
    int result = 0;
    for (int y = 0; y < AImage.height(); ++y)
      for (int x = 0; x < AImage.width(); ++x) result += AWhich(AImage.pixel(x, y));
    return result;
  }
  static bool IsWhite(QRgb AColor) { return (AColor & 0xFFFFFF) == 0xFFFFFF; }
  static bool IsDark(QRgb AColor) { return qGray(AColor) < 96; }
  int PageViewInfoCount() const {
    return Control().InnerControl()->GetActiveView()->GetPageViewInfos().GetCount();
  }
};

TEST_F(RealUseTest, AFileOfEachFormatNamedAtStartIsShownWithItsText) {
  const struct {
    const char* Name;
    std::u16string Holds;
  } cases[] = {
      {"simple-list.docx", u"Banana"},
      {"czech-characters.rtf", u"Článek týdne"},
      {"indexation.html", u"Indexation du fichier"},
      {"czech.txt", u"Příliš žluťoučký kůň"},
  };
  for (const auto& file : cases) {
    SCOPED_TRACE(file.Name);
    StartWith(TestData() / file.Name);
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Form->windowTitle(), QString("VELMO Editor - (") + file.Name + ")");
    EXPECT_NE(Text().find(file.Holds), std::u16string::npos);
    const QImage painted = Painted();
    EXPECT_GT(PageViewInfoCount(), 0);
    EXPECT_GT(Count(painted, IsWhite), painted.width() * painted.height() / 10);
    EXPECT_GT(Count(painted, IsDark), 20);
    Form.reset();
  }
}

TEST_F(RealUseTest, AMissingFileNamedAtStartShowsTheMessageOverAnEmptyDocument) {
  StartWith(Data / "none.docx");
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Messages[0].contains("none.docx"));
  EXPECT_EQ(Text(), u"");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
  EXPECT_TRUE(Form->isVisible());
  EXPECT_GT(PageViewInfoCount(), 0);
}

// The DOC reader's files laid out by the editor's own views and background formatter,
// which the converter does not use.
TEST_F(RealUseTest, EveryDocOfTheCorpusOpensAndItsFirstPageIsPainted) {
  // The shared corpus of real files lies beside the checkout, where there is one.
  const fs::path corpus = fs::weakly_canonical(velmo::test::DataPath() / "../../../shared/corpus/doc");
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(corpus)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    Messages.clear();
    StartWith(file);
    const QImage painted = Painted();
    EXPECT_TRUE(Form->isVisible());
    EXPECT_GT(PageViewInfoCount(), 0);
    EXPECT_GT(Count(painted, IsWhite), 0);
    Form.reset();
  }
}

// Typing as a user types into a long document: a click places the caret, the keys go
// through the control's keyboard path in bursts with the window painting between them,
// while the background formatter lays out the rest of the document.
class TypingTest : public RealUseTest {
protected:
  TdxPieceTable& MainStory() const { return *Model().GetPieceTable(); }
  // The first position of the page at AIndex, or the document's end for -1.
  int32_t PositionOnPage(int32_t AIndex) {
    if (AIndex < 0) return MainStory().GetDocumentEndLogPosition();
    View().EnsureFormattingCompleteForPreferredPage(AIndex);
    return View().GetPages().GetItem(AIndex)->GetFirstPosition(MainStory()).LogPosition();
  }
  void ClickAt(int32_t APosition) {
    const QPoint point = PointAt(APosition);
    QTest::mouseClick(&Control(), Qt::LeftButton, Qt::NoModifier, point);
    Process();
  }
  void TypeInBursts(const QString& AKeys, int ABurst) {
    for (int i = 0; i < AKeys.size(); i += ABurst) {
      QTest::keyClicks(&Control(), AKeys.mid(i, ABurst));
      Control().FlushPendingTextInput();
      Process();
    }
  }
  // The view as painted: pages (white) with text (dark), no empty grey.
  void ExpectPagesPainted() {
    const QImage painted = Painted();
    EXPECT_GT(Count(painted, IsWhite), painted.width() * painted.height() / 4);
    EXPECT_GT(Count(painted, IsDark), 100);
  }
  // Around the caret, which typing keeps in view: the page (white), with the text just
  // typed (dark) left of it.
  void ExpectCaretRowPainted() {
    Control().StartCaretBlinking();
    const QRect caret = static_cast<QWidget&>(Control()).inputMethodQuery(Qt::ImCursorRectangle).toRect();
    ASSERT_FALSE(caret.isEmpty());
    const QImage painted = Painted();
    ASSERT_TRUE(painted.rect().contains(caret.center()));
    const QRect row = QRect(caret.left() - 120, caret.top(), 120, caret.height()).intersected(painted.rect());
    const QImage around = painted.copy(row);
    EXPECT_GT(Count(around, IsWhite), around.width() * around.height() / 3);
    EXPECT_GT(Count(around, IsDark), 10);
  }
};

TEST_F(TypingTest, TwoHundredCharactersTypedIntoALongDocumentAreItsTextOnceAndArePainted) {
  const struct {
    const char* File;
    const char* Where;
    int32_t Page;  // -1: the end of the document
    int Burst;     // keys that go in as one insert
  } cases[] = {
      {"working-group-report.docx", "page 3", 2, 20},
      {"working-group-report.docx", "page 3 in one insert", 2, 200},
      {"poi-integration_stress004.docx", "page 3", 2, 20},
      {"poi-integration_stress004.docx", "the end", -1, 20},
  };
  QString keys;
  while (keys.size() < 200) keys += "Rychla zkouska psani ";
  keys.truncate(200);
  const std::u16string typed = keys.toStdU16String();
  for (const auto& test : cases) {
    SCOPED_TRACE(std::string(test.File) + " at " + test.Where);
    StartWith(TestData() / test.File);
    ASSERT_TRUE(Messages.empty());
    ClickAt(PositionOnPage(test.Page));
    const std::u16string before = Text();
    TypeInBursts(keys, test.Burst);
    std::u16string after = Text();
    const size_t at = after.find(typed);
    ASSERT_NE(at, std::u16string::npos);
    EXPECT_EQ(after.erase(at, typed.size()), before);
    ExpectPagesPainted();
    ExpectCaretRowPainted();
    Form.reset();
  }
}

}  // namespace
