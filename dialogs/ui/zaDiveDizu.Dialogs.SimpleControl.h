#pragma once

// The small editing control in which dialogs show a live sample: one simple view on a
// page that never wraps, no rulers, scroll bars or border, disabled until its dialog
// enables it.

#include "control/ui/zaDiveDizu.Control.h"

class TdxAbstractNumberingList;

class TdxCustomSimpleDiveDizuControl : public TdxCustomDiveDizuControl {
public:
  explicit TdxCustomSimpleDiveDizuControl(QWidget* AParent = nullptr);

  // An update of the inner control's document server.
  void BeginUpdate();
  void EndUpdate();
  // Inserts AText at the caret as a menu command would.
  void SetText(const TdxString& AText);

  // The numbering list a list preview shows; not owned.
  TdxAbstractNumberingList* GetAbstractList() const { return FAbstractList; }
  void SetAbstractList(TdxAbstractNumberingList* AValue) { FAbstractList = AValue; }
  // While false, moving the mouse selects nothing.
  bool GetEnableSelection() const { return FEnableSelection; }
  void SetEnableSelection(bool AValue) { FEnableSelection = AValue; }

protected:
  // For a derived control, which constructs itself in its own body (see TzaDiveDizuControl).
  TdxCustomSimpleDiveDizuControl(QWidget* AParent, TDeferredConstruction);
  void ConstructSimpleControl();
  std::unique_ptr<TdxInnerDiveDizuControl> CreateInnerControl() override;
  void mouseMoveEvent(QMouseEvent* AEvent) override;

private:
  TdxAbstractNumberingList* FAbstractList = nullptr;
  bool FEnableSelection = true;
};

// The control a dialog form places; built and taken down as TzaDiveDizuControl is.
class TdxSimpleDiveDizuControl : public TdxCustomSimpleDiveDizuControl {
public:
  explicit TdxSimpleDiveDizuControl(QWidget* AParent = nullptr)
      : TdxCustomSimpleDiveDizuControl(AParent, TDeferredConstruction{}) {
    ConstructSimpleControl();
  }
  ~TdxSimpleDiveDizuControl() override { StopFormatting(); }
};
