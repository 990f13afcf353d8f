#pragma once

// The main window started as the program starts it, over a scratch install folder, with
// the file dialogs, the message box, the question and the clock scripted.

#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "control/zaDiveDizu.Control.InnerControl.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.DateTime.h"
#include "platform/Platform.Dialogs.h"
#include "view/ui/WidgetTestApplication.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace velmo::test {

namespace fs = std::filesystem;

// What a shell command prints ("unzip -p", "pdftotext").
inline std::string Output(const std::string& ACommand) {
  std::string result;
  FILE* pipe = ::popen(ACommand.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) result.append(buffer.data(), read);
  ::pclose(pipe);
  return result;
}

class MainWindowTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    velmo::test::WidgetTestApplication();
    InitializeApplication();
  }

  void SetUp() override {
    Data = fs::temp_directory_path() / ("velmo-app-" + std::to_string(::getpid()));
    fs::remove_all(Data);
    fs::create_directories(Data / "Lang");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((Data / "xdg").string()));
    TForm1::SetDataFolder(Data);
    Dialogs = std::make_shared<TdxScriptedDialogs>();
    SetFileDialogs(Dialogs);
    SetMessageBox(Dialogs);
    TForm1::Clock = [] { return EncodeDateTime(2024, 5, 7, 14, 3, 9); };
  }
  void TearDown() override {
    Form.reset();
    TForm1::SetDataFolder({});
    SetFileDialogs(nullptr);
    SetMessageBox(nullptr);
    fs::remove_all(Data);
  }

  void Write(const fs::path& AName, const std::string& AText) { std::ofstream(Data / AName, std::ios::binary) << AText; }

  TForm1& Start() {
    Form = std::make_unique<TForm1>();
    Form->OnAskSaveChanges = [this](const QString& AText) {
      Questions.push_back(AText);
      return Answers.empty() ? QMessageBox::Cancel : Answers.front();
    };
    Form->OnShowMessage = [this](const QString& AText) { Messages.push_back(AText); };
    Form->resize(900, 700);
    Form->show();
    Process();
    return *Form;
  }
  // As the program starts: the file is opened before the window is shown, the keys go to the page.
  // A clock given is the document's from the start, for its date fields.
  void StartWith(const fs::path& AFile, std::shared_ptr<IdxDateTimeService> AClock = nullptr) {
    Form = std::make_unique<TForm1>();
    Form->OnShowMessage = [this](const QString& AText) { Messages.push_back(AText); };
    if (AClock) Control().GetDocumentModel()->AddService<IdxDateTimeService>(std::move(AClock));
    Form->OpenFile(QString::fromStdString(AFile.string()));
    Form->resize(900, 700);
    Form->show();
    Process();
    QApplication::setActiveWindow(Form.get());
    Control().setFocus();
    Process();
  }
  static void Process() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // Pressed as a user presses it: on the widget with the focus.
  void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(AKey), AModifiers);
    Process();
  }
  TzaDiveDizuControl& Control() const { return *Form->zaDiveDizuControl1(); }
  TzaDiveDizuView& View() const { return *Control().InnerControl()->GetActiveView(); }
  TdxBackgroundFormatter& Formatter() const { return *View().Formatter(); }
  // Lets the background formatter finish both passes as it does on its own, the window's
  // events (and any failure it reports) handled meanwhile.
  void LetTheFormatterFinish() {
    while (!Formatter().LayoutFailed() &&
           !(Formatter().PrimaryLayoutComplete() && Formatter().SecondaryLayoutComplete()))
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    Process();
  }
  // The caret drawn, inside the editing control.
  bool CaretIsShown() {
    Control().StartCaretBlinking();
    const QRect caret = static_cast<QWidget&>(Control()).inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return !caret.isEmpty() && Control().rect().contains(caret);
  }
  TdxDocumentModel& Model() const { return *Control().GetDocumentModel(); }
  // The selection's end, where the caret stands.
  int32_t Caret() const { return Model().GetSelection()->GetEnd(); }
  int32_t DocumentEnd() const { return Model().GetPieceTable()->GetDocumentEndLogPosition(); }
  void Type(const std::u16string& AText) {
    Form->InsertAtCaret(AText);
    Process();
  }
  std::u16string Text() const { return Control().GetApiDocument()->GetText(); }
  float LeftMargin() const {
    return Control().GetApiDocument()->GetSections()->GetItem(0)->GetMargins()->GetLeft();
  }
  void Select(int32_t AStart, int32_t AEnd) {
    Model().BeginUpdate();
    Model().GetSelection()->SetStart(AStart);
    Model().GetSelection()->SetEnd(AEnd);
    Model().EndUpdate();
    Process();
  }
  // The caret's place in the control's pixels, at APosition, scrolled into view.
  QPoint PointAt(int32_t APosition) {
    Select(APosition, APosition);
    Control().EnsureCaretVisible(false);
    Process();
    Control().StartCaretBlinking();
    const QRect caret = static_cast<QWidget&>(Control()).inputMethodQuery(Qt::ImCursorRectangle).toRect();
    EXPECT_FALSE(caret.isEmpty());
    return caret.center();
  }
  void Click(const char* AName) {
    Form->Action(AName)->trigger();
    Process();
  }

  fs::path Data;
  std::shared_ptr<TdxScriptedDialogs> Dialogs;
  std::unique_ptr<TForm1> Form;
  std::vector<QString> Questions;
  std::vector<QString> Messages;
  std::vector<QMessageBox::StandardButton> Answers;
};


}  // namespace velmo::test
