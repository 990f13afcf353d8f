/*
 * Checks the translation of filter lists for Qt's file dialog, and the scripted dialogs that stand
 * in for real ones in tests. The scripted object hands out its prepared answers in turn and keeps
 * a record of what it was asked.
 */
#include "platform/qt/Qt.Dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(QtDialogs, TheEngineFilterListBecomesQtNameFilters) {
  // The list alternates names and masks, separated by bars. Qt reads the masks from the
  // parentheses in the name, split by spaces, so "(*.htm; *.html)" becomes "(*.htm *.html)".
  const QStringList filters = QtNameFilters(
      u"All Files (*.*)|*.*|HyperText Markup Language Format (*.htm; *.html)|*.htm; *.html|Text Files (*.txt)|*.txt");
  EXPECT_EQ(filters, (QStringList{QStringLiteral("All Files (*.*)"), QStringLiteral("HyperText Markup Language Format (*.htm *.html)"),
                                  QStringLiteral("Text Files (*.txt)")}));
  EXPECT_TRUE(QtNameFilters(u"").isEmpty());
}

TEST(ScriptedDialogs, AnswerFromTheScriptAndRecordTheQuestions) {
  TdxScriptedDialogs dialogs;
  // One answer of each kind is prepared, so the second call of each finds the script empty and
  // gets a refusal.
  dialogs.FileAnswers = {TdxFileDialogResult{"a.txt", 3}};
  dialogs.YesNoAnswers = {true};
  TdxFileDialogOptions options;
  options.Filter = u"Text Files (*.txt)|*.txt";
  EXPECT_EQ(dialogs.Execute(options, nullptr)->FilterIndex, 3);
  EXPECT_FALSE(dialogs.Execute(options, nullptr));
  EXPECT_TRUE(dialogs.AskYesNo(u"Title", u"Sure?", nullptr));
  EXPECT_FALSE(dialogs.AskYesNo(u"Title", u"Again?", nullptr));
  EXPECT_EQ(dialogs.Shown.size(), 2u);
  EXPECT_EQ(dialogs.Asked.back().second, u"Again?");
  // Without a desktop backend every dialog is cancelled and every question declined.
  EXPECT_FALSE(GetFileDialogs().Execute(options, nullptr));
  EXPECT_FALSE(GetMessageBox().AskYesNo(u"Title", u"Sure?", nullptr));
}

}  // namespace
