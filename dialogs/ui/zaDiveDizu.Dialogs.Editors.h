#pragma once

// The editors the dialogs share: a measurement-unit spin edit whose text the form
// reads through its helper, an integer spin edit with free text (the form checks it),
// a colour edit whose extra buttons the form adds, and the text edit and list box the
// list-box helper couples.

#include "dialogs/zaDiveDizu.Dialogs.ControlHelpers.h"
#include "platform/Platform.ResourceStrings.h"

#include <QAbstractSpinBox>
#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QToolButton;

inline QString ToDialogText(const TdxString& AText) {
  return QString::fromUtf16(AText.data(), static_cast<qsizetype>(AText.size()));
}

// A registered text as a dialog shows it.
inline QString DialogText(const TdxResourceString& AKey) { return ToDialogText(GetResString(AKey)); }
inline TdxString FromDialogText(const QString& AText) { return AText.toStdU16String(); }

// A spin edit for lengths. Stepping and checking are handlers the form installs; with
// raising on, a rejected text is reported when editing finishes and the editor keeps
// the focus.
class TdxMeasurementUnitEdit : public QAbstractSpinBox {
public:
  using TIncrementHandler = std::function<std::optional<TdxString>(const TdxString& AText, bool AUp)>;
  using TValidateHandler = std::function<std::optional<TdxString>(const TdxString& AText)>;

  explicit TdxMeasurementUnitEdit(QWidget* AParent = nullptr);

  void SetOnIncrementValue(TIncrementHandler AValue) { FOnIncrementValue = std::move(AValue); }
  void SetOnValidate(TValidateHandler AValue) { FOnValidate = std::move(AValue); }
  void SetRaiseOnInvalid(bool AValue) { FRaiseOnInvalid = AValue; }
  void SetBounds(double AMinValue, double AMaxValue) {
    FMinValue = AMinValue;
    FMaxValue = AMaxValue;
  }
  double MinValue() const { return FMinValue; }
  double MaxValue() const { return FMaxValue; }
  void SetText(const QString& AText) { lineEdit()->setText(AText); }

  // Runs the validation handler: the error text, none when the text is accepted.
  std::optional<TdxString> Validate() const;
  // Validate(), and with raising on a rejection shows its text and takes the focus.
  bool ValidateEdit();

  void stepBy(int ASteps) override;
  // Room for a whole length with its unit: Qt would size the box by the texts of its
  // bounds, which a free-text edit has not.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
  TIncrementHandler FOnIncrementValue;
  TValidateHandler FOnValidate;
  bool FRaiseOnInvalid = false;
  double FMinValue = 0;
  double FMaxValue = 0;
};

// An integer spin edit whose text is free: a dialog checks it with DoValidate.
class TdxSpinEdit : public QAbstractSpinBox {
public:
  explicit TdxSpinEdit(QWidget* AParent = nullptr);

  void SetBounds(double AMinValue, double AMaxValue) {
    FMinValue = AMinValue;
    FMaxValue = AMaxValue;
  }
  double MinValue() const { return FMinValue; }
  double MaxValue() const { return FMaxValue; }
  void SetValue(int32_t AValue) { lineEdit()->setText(QString::number(AValue)); }
  void SetText(const QString& AText) { lineEdit()->setText(AText); }

  void stepBy(int ASteps) override;

protected:
  StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }

private:
  double FMinValue = 0;
  double FMaxValue = 0;
};

// A colour swatch with buttons after it; an invalid colour is the automatic one.
class TdxColorEdit : public QWidget {
public:
  explicit TdxColorEdit(QWidget* AParent = nullptr);

  QColor Color() const { return FColor; }
  void SetColor(const QColor& AValue);
  // Appends a button; buttons count from 1 in the order added.
  QToolButton* AddButton(const QString& ACaption);
  QToolButton* Button(int32_t AIndex) const { return FButtons.at(AIndex - 1); }
  int32_t ButtonCount() const { return static_cast<int32_t>(FButtons.size()); }
  void SetOnButtonClick(std::function<void(int32_t AIndex)> AValue) { FOnButtonClick = std::move(AValue); }

private:
  QHBoxLayout* FLayout;
  QLabel* FSwatch;
  QColor FColor;
  std::vector<QToolButton*> FButtons;
  std::function<void(int32_t)> FOnButtonClick;
};

// A line edit as the list-box helper sees it.
class TdxTextEdit : public QLineEdit, public IdxHelperTextEdit {
public:
  explicit TdxTextEdit(QWidget* AParent = nullptr);

  TdxString GetText() const override { return FromDialogText(text()); }
  void SetText(const TdxString& AText) override { setText(ToDialogText(AText)); }
  void SetFocus() override { setFocus(); }
  bool ValidateEdit() override { return hasAcceptableInput(); }
  TdxHelperNotifyEvent GetOnChange() const override { return FOnChange; }
  void SetOnChange(TdxHelperNotifyEvent AValue) override { FOnChange = std::move(AValue); }
  void SetOnExit(TdxHelperNotifyEvent AValue) override { FOnExit = std::move(AValue); }
  void SetOnKeyDown(TdxHelperKeyEvent AValue) override { FOnKeyDown = std::move(AValue); }

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;
  void focusOutEvent(QFocusEvent* AEvent) override;

private:
  TdxHelperNotifyEvent FOnChange;
  TdxHelperNotifyEvent FOnExit;
  TdxHelperKeyEvent FOnKeyDown;
};

// A list widget as the list-box helper sees it. The item height is the rows' own
// unless one is set.
class TdxListBox : public QListWidget, public IdxHelperListBox {
public:
  explicit TdxListBox(QWidget* AParent = nullptr);

  int32_t Count() const override { return count(); }
  TdxString Item(int32_t AIndex) const override { return FromDialogText(item(AIndex)->text()); }
  int32_t GetItemIndex() const override { return currentRow(); }
  void SetItemIndex(int32_t AValue) override;
  void SetTopIndex(int32_t AValue) override;
  int32_t Height() const override { return viewport()->height(); }
  int32_t ItemHeight() const override;
  bool Focused() const override { return hasFocus(); }
  void SetOnClick(TdxHelperNotifyEvent AValue) override { FOnClick = std::move(AValue); }

  void SetItemHeight(int32_t AValue) { FItemHeight = AValue; }
  // The entry shown at the top of the list.
  int32_t TopIndex() const;

private:
  TdxHelperNotifyEvent FOnClick;
  std::optional<int32_t> FItemHeight;
};
