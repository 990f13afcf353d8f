#pragma once

// The Font dialog's list boxes and check boxes as its helpers see them.

#include "dialogs/ui/zaDiveDizu.Dialogs.Editors.h"
#include "dialogs/zaDiveDizu.Dialogs.FontHelpers.h"

#include <QCheckBox>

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
