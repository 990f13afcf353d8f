#pragma once

// The Font dialog's list boxes and check boxes as its helpers see them.

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"

#include <QCheckBox>

#include <functional>
#include <optional>

class QKeyEvent;

// Whether a key typed into a number box is a character other than a digit, which the
// box discards; Backspace, Enter, Esc and the moving keys are no typed characters.
bool IsTypedNonDigit(const QKeyEvent& AEvent);

// A text box whose value a validator checks; a rejected text is reported and the box
// takes the focus. Made for numbers, it takes no typed character but digits and a decimal
// comma or point: a half-point size can be typed as the culture writes it ("10,5").
class TdxValidatedTextEdit : public TdxTextEdit {
public:
  using TValidator = std::function<std::optional<TdxString>(const TdxString& AText)>;
  using TdxTextEdit::TdxTextEdit;

  void SetValidator(TValidator AValue) { FValidator = std::move(AValue); }
  void SetNumbersOnly(bool AValue) { FNumbersOnly = AValue; }
  // The validator's error for the current text; none when it passes.
  std::optional<TdxString> Validate() const { return FValidator ? FValidator(GetText()) : std::nullopt; }
  bool ValidateEdit() override;

protected:
  void keyPressEvent(QKeyEvent* AEvent) override;

private:
  TValidator FValidator;
  bool FNumbersOnly = false;
};

// A list box whose entries carry integers (style values, sizes, font types).
class TdxFontItemsListBox : public QListWidget, public IdxHelperItemsListBox {
public:
  explicit TdxFontItemsListBox(QWidget* AParent = nullptr);

  int32_t Count() const override { return count(); }
  TdxString Item(int32_t AIndex) const override { return FromDialogText(item(AIndex)->text()); }
  int32_t GetItemIndex() const override { return currentRow(); }
  void SetItemIndex(int32_t AValue) override;
  void SetTopIndex(int32_t AValue) override;
  int32_t Height() const override { return viewport()->height(); }
  int32_t ItemHeight() const override { return count() > 0 ? sizeHintForRow(0) : 0; }
  bool Focused() const override { return hasFocus(); }
  void SetOnClick(TdxHelperNotifyEvent AValue) override { FOnClick = std::move(AValue); }

  void Clear() override { clear(); }
  void AddItem(const TdxString& AText, int32_t AValue) override;
  int32_t ItemValue(int32_t AIndex) const override;
  bool GetEnabled() const override { return isEnabled(); }
  void BeginUpdate() override { setUpdatesEnabled(false); }
  void EndUpdate() override { setUpdatesEnabled(true); }

private:
  TdxHelperNotifyEvent FOnClick;
};

// A check box with a third, greyed state the helper allows when a value is mixed.
class TdxFontCheckBox : public QCheckBox, public IdxHelperCheckBox {
public:
  explicit TdxFontCheckBox(QWidget* AParent = nullptr);

  TdxHelperCheckState GetState() const override;
  void SetState(TdxHelperCheckState AValue) override;
  void SetAllowGrayed(bool AValue) override { setTristate(AValue); }
  void SetEnabled(bool AValue) override { setEnabled(AValue); }
  void SetOnClick(TdxHelperNotifyEvent AValue) override { FOnClick = std::move(AValue); }

private:
  TdxHelperNotifyEvent FOnClick;
};
