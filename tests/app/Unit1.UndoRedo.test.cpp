// Undo and redo in the editor as it starts (its spell checker checking as the user types):
// a paste of the whole document at its end, a Delete of everything and a typed sentence,
// each taken back and done again with the keys, on real files. No message, the text of each
// step back exactly, and F12 still saves a file that opens with the text shown; a sentence
// typed before the field a document begins with is in the file saved.

#include "EditedControl.h"
#include "MainWindowTest.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* UndoFinds = "../../../shared/testdata/undo-finds/";
constexpr const char* EditorFinds = "../../../shared/testdata/editor-finds/";
constexpr const char* Corpus = "../../../shared/corpus/docx/";

struct TUndoCase {
  const char* Folder;
  const char* File;
};

void PrintTo(const TUndoCase& ACase, std::ostream* AStream) { *AStream << ACase.File; }

// The file's name, each character that may not stand in a test name an underscore.
std::string CaseName(const ::testing::TestParamInfo<TUndoCase>& AInfo) {
  std::string name = AInfo.param.File;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

class UndoRedoTest : public MainWindowTest, public ::testing::WithParamInterface<TUndoCase> {
protected:
  // The file opened afresh, laid out whole; false when it is not beside the checkout.
  bool Open() {
    const fs::path file = fs::weakly_canonical(DataPath() / GetParam().Folder / GetParam().File);
    if (!fs::exists(file)) return false;
    Form.reset();
    Messages.clear();
    StartWith(file);
    LetTheFormatterFinish();
    return true;
  }
  void Press(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    Key(AKey, AModifiers);
    LetTheFormatterFinish();
  }
  void Undo() { Press(Qt::Key_Z, Qt::ControlModifier); }
  void Redo() { Press(Qt::Key_Y, Qt::ControlModifier); }
  // Each character a key with its text, Czech letters too.
  void TypeText(const QString& AText) {
    for (const QChar ch : AText) {
      const int key = KeyOfCharacter(ch.unicode());
      QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(QApplication::focusWidget(), &press);
      QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    Control().FlushPendingTextInput();
    LetTheFormatterFinish();
  }
  // Nothing shown to the user, neither by the window nor by a command.
  void ExpectNoMessage(const char* AStep) {
    EXPECT_TRUE(Messages.empty()) << AStep << ": " << (Messages.empty() ? "" : Messages.front().toStdString());
    EXPECT_TRUE(Dialogs->Errors.empty()) << AStep << ": "
                                         << (Dialogs->Errors.empty() ? "" : Utf16ToUtf8(Dialogs->Errors.front().second));
    EXPECT_FALSE(Formatter().LayoutFailed()) << AStep;
  }
  // F12 opens the dialog and writes the document; opened again it has the text shown.
  void ExpectSavesWhole(const char* AName) {
    const std::u16string shown = Text();
    const fs::path saved = Data / AName;
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{saved, 1});
    const size_t dialogs = Dialogs->Shown.size();
    Press(Qt::Key_F12);
    EXPECT_EQ(Dialogs->Shown.size(), dialogs + 1) << "no Save dialog";
    ASSERT_TRUE(fs::exists(saved));
    Form->OpenFile(QString::fromStdString(saved.string()));
    LetTheFormatterFinish();
    EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(shown));
    ExpectNoMessage("reopened");
  }
};

TEST_P(UndoRedoTest, APasteOfTheWholeDocumentIsUndoneAndRedoneThreeTimes) {
  if (!Open()) GTEST_SKIP() << GetParam().File << " is not beside the checkout";
  const std::u16string original = Text();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::u16string before = Text();
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_V, Qt::ControlModifier);
    const std::u16string pasted = Text();
    EXPECT_GT(pasted.size(), before.size());
    Undo();
    EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(before));
    Undo();
    Redo();
    Redo();
    EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(pasted));
    ExpectNoMessage("paste, undo, redo");
  }
  EXPECT_NE(Text(), original);
  ExpectSavesWhole("pasted.docx");
}

TEST_P(UndoRedoTest, ADeleteOfEverythingIsUndoneRedoneAndUndoneAgain) {
  if (!Open()) GTEST_SKIP() << GetParam().File << " is not beside the checkout";
  const std::u16string original = Text();
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
  Press(Qt::Key_Delete);
  const std::u16string deleted = Text();
  EXPECT_LT(deleted.size(), original.size());
  ExpectNoMessage("delete");
  Undo();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(original));
  Redo();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(deleted));
  Undo();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(original));
  ExpectNoMessage("undo, redo, undo");
  ExpectSavesWhole("restored.docx");
}

TEST_P(UndoRedoTest, TypingAndBackspaceAreUndoneToTheStartAndRedoneToTheEnd) {
  if (!Open()) GTEST_SKIP() << GetParam().File << " is not beside the checkout";
  const std::u16string original = Text();
  Press(Qt::Key_End, Qt::ControlModifier);
  TypeText(QString::fromUtf8("Příliš žluťoučký kůň úpěl ďábelské ódy"));
  for (int i = 0; i < 4; ++i) Press(Qt::Key_Backspace);
  TypeText(QString::fromUtf8("ód. Nová věta"));
  const std::u16string typed = Text();
  Press(Qt::Key_Home, Qt::ControlModifier);
  Press(Qt::Key_Down);
  Press(Qt::Key_Backspace);
  const std::u16string edited = Text();
  int steps = 0;
  for (; Control().InnerControl()->CanUndo() && steps < 100; ++steps) Undo();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(original));
  for (int i = 0; i < steps; ++i) Redo();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(edited));
  EXPECT_NE(typed, original);
  ExpectNoMessage("typing, undo, redo");
  ExpectSavesWhole("typed.docx");
}

// A document that begins with a field, its code hidden: the caret stands before the result
// as the file opens, after Home or Ctrl+Home, or after a click before the field's first
// letter; a sentence typed there goes before the field, so the saved file, whose field is
// updated as it opens again, still holds it.
class FieldStartTest : public UndoRedoTest {};

TEST_P(FieldStartTest, ASentenceTypedBeforeTheFirstFieldIsKeptInTheSavedFile) {
  const QString sentence = QString::fromUtf8("Příliš žlutý kůrovec úpěl. ");
  const std::u16string typed = sentence.toStdU16String();
  const struct {
    const char* Way;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    bool Click;
  } ways[] = {{"as opened", 0, Qt::NoModifier, false},
              {"Home", Qt::Key_Home, Qt::NoModifier, false},
              {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, false},
              {"a click", 0, Qt::NoModifier, true}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.Way);
    if (!Open()) GTEST_SKIP() << GetParam().File << " is not beside the checkout";
    const std::u16string original = Text();
    if (way.Key) Press(way.Key, way.Modifiers);
    if (way.Click) {
      const QPoint firstLetter = PointAt(Caret());
      Press(Qt::Key_End, Qt::ControlModifier);
      QTest::mouseClick(&Control(), Qt::LeftButton, Qt::NoModifier, firstLetter);
      LetTheFormatterFinish();
    }
    TypeText(sentence);
    EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(typed + original));
    // Right after the sentence, before the field, however it came to the start.
    EXPECT_EQ(Caret(), static_cast<int32_t>(typed.size()));
    EXPECT_TRUE(CaretIsShown());
    const fs::path saved = Data / "typed.docx";
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{saved, 1});
    Press(Qt::Key_F12);
    Form->OpenFile(QString::fromStdString(saved.string()));
    LetTheFormatterFinish();
    EXPECT_EQ(Text().rfind(typed, 0), 0u) << Utf16ToUtf8(Text());
    ExpectNoMessage("reopened");
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, FieldStartTest,
                         ::testing::Values(TUndoCase{Corpus, "oxsdk-TestDataStorage_v2FxTestFiles_wordprocessing_field_simple-field.docx"},
                                           TUndoCase{Corpus, "poi-document_FldSimple.docx"}),
                         CaseName);

// A command that fails shows its message and changes nothing: the edits before it are saved
// and open again whole.
TEST_F(MainWindowTest, AfterAFailedCommandTheDocumentIsSavedWhole) {
  StartWith(DataPath() / "app" / "simple-list.docx");
  LetTheFormatterFinish();
  Key(Qt::Key_End, Qt::ControlModifier);
  Type(u" konec");
  const std::u16string edited = Text();
  const fs::path notPicture = Data / "obrazek.png";
  std::ofstream(notPicture, std::ios::binary) << "no picture";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{notPicture, 1});
  Click("TzaDiveDizuControlInsertPicture");
  ASSERT_EQ(Dialogs->Warned.size(), 1u);
  const fs::path damaged = Data / "damaged.docx";
  std::ofstream(damaged, std::ios::binary) << "PK\x03\x04 not a package";
  Form->OnAskSaveChanges = [](const QString&) { return QMessageBox::No; };
  Form->OpenFile(QString::fromStdString(damaged.string()));
  Process();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(edited));
  LetTheFormatterFinish();
  EXPECT_FALSE(Formatter().LayoutFailed());

  const fs::path saved = Data / "saved.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{saved, 1});
  Key(Qt::Key_F12);
  ASSERT_TRUE(fs::exists(saved));
  Form->OpenFile(QString::fromStdString(saved.string()));
  LetTheFormatterFinish();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(edited));
  EXPECT_EQ(Messages.size(), 1u);
}

// A document with no change since it was opened (an edit undone) is renamed as it is saved:
// the caption names the new file only once the file is there, whole.
TEST_F(MainWindowTest, TheCaptionNamesASavedFileOnlyOnceItIsThere) {
  StartWith(DataPath() / "app" / "simple-list.docx");
  LetTheFormatterFinish();
  const std::u16string opened = Text();
  const fs::path saved = Data / "renamed.docx";
  std::vector<bool> fileThere;
  QObject::connect(Form.get(), &QWidget::windowTitleChanged, [&](const QString& ATitle) {
    if (ATitle.contains("renamed.docx")) fileThere.push_back(fs::exists(saved));
  });
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{saved, 1});
  Key(Qt::Key_F12);
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (renamed.docx)");
  EXPECT_EQ(fileThere, std::vector<bool>{true});
  Form->OpenFile(QString::fromStdString(saved.string()));
  LetTheFormatterFinish();
  EXPECT_EQ(Utf16ToUtf8(Text()), Utf16ToUtf8(opened));
  EXPECT_TRUE(Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Finds, UndoRedoTest,
                         ::testing::Values(TUndoCase{UndoFinds, "stress003.docx"},
                                           TUndoCase{UndoFinds, "testWORD_various.doc"},
                                           TUndoCase{UndoFinds, "ComplexNumberedLists.docx"},
                                           TUndoCase{UndoFinds, "Bug51686.doc"},
                                           TUndoCase{UndoFinds, "complex1_NOR.docx"},
                                           TUndoCase{UndoFinds, "docx-textboxes-wps-nested-24.docx"},
                                           TUndoCase{EditorFinds, "bookmark.docx"},
                                           TUndoCase{EditorFinds, "biosketch.doc"},
                                           TUndoCase{EditorFinds, "NoHeadFoot.docx"},
                                           TUndoCase{EditorFinds, "DiffFirstPageHeadFoot.doc"}),
                         CaseName);

}  // namespace
}  // namespace velmo::test
