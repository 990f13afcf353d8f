#pragma once

// The main window shown, active and with the document focused, as on the desktop, with
// keys handed to whatever holds the focus and scripts for the modal windows it opens.

#include "MainWindowTest.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace velmo::test {

class DesktopWindowTest : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Start();
    QApplication::setActiveWindow(Form.get());
    Control().setFocus();
    Process();
  }

  TdxPieceTable& ActiveStory() const { return *Model().GetActivePieceTable(); }
  // The button of an action on the ribbon's page that shows it.
  QToolButton* ButtonOf(const QString& AAction) const {
    QAction* action = Form->Action(AAction);
    for (QToolButton* button : Form->dxRibbon()->findChildren<QToolButton*>())
      if (button->defaultAction() == action && button->isVisible()) return button;
    return nullptr;
  }
  // Keys as the desktop hands them: to whatever holds the focus (ASCII only: Qt's test keys know no more).
  void TypeKeys(const QString& AKeys) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, AKeys);
    Control().FlushPendingTextInput();
    Process();
  }
  // Runs AScript on the modal window that the next event loop shows, then closes it.
  template <class TWindow>
  void WhenModal(std::function<void(TWindow&)> AScript) {
    QTimer::singleShot(0, [this, AScript] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* window = dynamic_cast<TWindow*>(modal);
      ModalShown = window != nullptr;
      if (window) AScript(*window);
      if (modal && modal->isVisible()) modal->close();
    });
  }
  static QStringList ButtonTexts(const QWidget& AWindow) {
    QStringList result;
    for (const QAbstractButton* button : AWindow.findChildren<QAbstractButton*>())
      if (button->isVisible()) result.push_back(button->text());
    return result;
  }

  bool ModalShown = false;
};

}  // namespace velmo::test
