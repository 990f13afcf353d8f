#pragma once

// A real editing control in centimetres (Czech culture: a decimal comma), the scripted
// message box, and a way to act on a modal dialog once it shows.

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

// Readable failures of QString comparisons.
inline void PrintTo(const QString& AText, std::ostream* AStream) { *AStream << '"' << AText.toStdString() << '"'; }

namespace velmo::test {

class TParagraphDialogsTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    Control->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  }
  void TearDown() override { SetMessageBox(nullptr); }

  // Runs AAction on the modal dialog of class T once it is shown; a dialog the action
  // leaves open is cancelled, so that a failing test cannot hang.
  template <class T>
  static void WhenShown(std::function<void(T&)> AAction) {
    QTimer::singleShot(0, [AAction = std::move(AAction)] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* form = dynamic_cast<T*>(modal);
      if (!form) {
        ADD_FAILURE() << "the expected dialog is not shown";
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        return;
      }
      AAction(*form);
      if (form->isVisible()) form->reject();
    });
  }

  // Replaces the text as typed keys do.
  static void Type(QLineEdit* AEdit, const QString& AText) {
    AEdit->setFocus();
    AEdit->selectAll();
    if (AText.isEmpty()) return QTest::keyClick(AEdit, Qt::Key_Delete);
    QTest::keyClicks(AEdit, AText);
  }
  static void Type(QAbstractSpinBox* AEdit, const QString& AText) { Type(AEdit->findChild<QLineEdit*>(), AText); }
  static QString TextOf(const QAbstractSpinBox* AEdit) { return AEdit->findChild<QLineEdit*>()->text(); }

  int32_t Centimeters(float AValue) const {
    return static_cast<int32_t>(Model().UnitConverter().CentimetersToModelUnitsF(AValue));
  }
  TdxParagraph& ParagraphAt(int32_t AIndex) const {
    return static_cast<TdxParagraph&>(*MainStory().GetParagraphs()->GetItem(AIndex));
  }
  template <class F>
  void InModelUpdate(F AAction) {
    Model().BeginUpdate();
    AAction();
    Model().EndUpdate();
  }
  TdxDocumentHistory& History() const { return *Model().History(); }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

}  // namespace velmo::test
