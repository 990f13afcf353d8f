#pragma once

// The Tabs dialog's engine half: the controller works on a copy of the caller's tab
// list and default tab width and writes both back only on OK. A dialog that opens the
// Tabs dialog offers itself as its owner form, which the Tabs dialog hides while shown.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

#include <memory>

// A dialog that opened another one.
class IdxFormOwner {
public:
  virtual ~IdxFormOwner() = default;
  virtual const IdxDocumentModelUnitConverter& GetUnitConverter() const = 0;
  virtual void Hide() = 0;
  virtual void Show() = 0;
  virtual void Close() = 0;
};

// The owner form of the tab forms made while it lives; the showing path of the control
// carries no owner, so the opening dialog announces itself around running the command.
class TdxTabsFormOwnerScope {
public:
  explicit TdxTabsFormOwnerScope(IdxFormOwner* AOwner);
  ~TdxTabsFormOwnerScope();
  TdxTabsFormOwnerScope(const TdxTabsFormOwnerScope&) = delete;
  TdxTabsFormOwnerScope& operator=(const TdxTabsFormOwnerScope&) = delete;
  static IdxFormOwner* Current();

private:
  IdxFormOwner* FPrevious;
};

class TdxTabsFormController : public TdxFormController {
public:
  // AParameters is the form's own copy; it outlives the controller.
  explicit TdxTabsFormController(TdxTabsFormControllerParameters& AParameters);

  // The source list becomes the edited list, in order, with the edited default width.
  void ApplyChanges() override;

  TdxTabFormattingInfo& TabFormattingInfo() const { return *FTabInfo; }
  int32_t DefaultTabWidth() const { return FDefaultTabWidth; }
  void SetDefaultTabWidth(int32_t AValue) { FDefaultTabWidth = AValue; }
  IdxFormOwner* GetFormOwner() const { return FFormOwner; }
  int32_t GetSourceDefaultTabWidth() const { return FControllerParameters.Values.DefaultTabWidth; }

private:
  TdxTabsFormControllerParameters& FControllerParameters;
  TdxTabFormattingInfo& FSourceTabInfo;
  std::unique_ptr<TdxTabFormattingInfo> FTabInfo;
  int32_t FDefaultTabWidth;
  IdxFormOwner* FFormOwner;
};

// The first stop of AList within 4 model units of APosition, or null.
const TdxTabInfo* FindTabStopWithClosePosition(const TdxTabFormattingInfo& AList, int32_t APosition);
