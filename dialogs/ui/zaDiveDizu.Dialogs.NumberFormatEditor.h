#pragma once

// The number-format editor of the numbered Customize dialogs: a borderless small
// editing control whose fields stand for the level numbers. It tells the dialog when
// its content changes, and offers the dialog Tab, Shift+Tab, Enter and Esc first.

#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"

#include <QWidget>

#include <functional>
#include <memory>

class QKeyEvent;
class TdxSimpleDiveDizuControl;

class TdxNumberFormatEditor : public QWidget, public IdxNumberFormatEditor {
public:
  explicit TdxNumberFormatEditor(QWidget* AParent = nullptr);
  ~TdxNumberFormatEditor() override;

  TdxDocumentModel& GetDocumentModel() override;
  void CreateNewDocument() override;
  void BeginUpdate() override;
  void EndUpdate() override;

  TdxSimpleDiveDizuControl& Control() const { return *FControl; }
  // Not called while the editor is being filled.
  void SetOnContentChanged(std::function<void()> AValue) { FOnContentChanged = std::move(AValue); }
  // True when the dialog consumed the key.
  void SetOnKeyDown(std::function<bool(QKeyEvent&)> AValue) { FOnKeyDown = std::move(AValue); }

protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
  void ContentChanged();

  TdxSimpleDiveDizuControl* FControl;
  std::function<void()> FOnContentChanged;
  std::function<bool(QKeyEvent&)> FOnKeyDown;
  int32_t FUpdateCount = 0;
};
