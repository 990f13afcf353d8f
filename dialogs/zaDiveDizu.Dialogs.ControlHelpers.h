#pragma once

// Helpers that couple dialog controls to each other under a batch-update lock. The
// list-box helper binds a text editor to a list the way the font, size and bookmark
// pickers work: typing selects or scrolls to the matching entry, arrow and page keys
// move through the list from the editor, a click copies the entry into the editor.
// The controls are seen through the two small interfaces below; dialogs/ui adapts
// the real widgets.

#include "foundation/zaDiveDizu.Utils.BatchUpdateHelper.h"
#include "foundation/zaDiveDizu.Utils.Types.h"

#include <cstdint>
#include <functional>
#include <memory>

using TdxHelperNotifyEvent = std::function<void()>;
using TdxHelperKeyEvent = std::function<void(uint16_t AKey)>;  // a virtual-key code

// A one-line text editor; each event is a single handler.
class IdxHelperTextEdit {
public:
  virtual ~IdxHelperTextEdit() = default;
  virtual TdxString GetText() const = 0;
  virtual void SetText(const TdxString& AText) = 0;
  virtual void SetFocus() = 0;
  // Runs the editor's own validation; false when the value is rejected.
  virtual bool ValidateEdit() = 0;
  virtual TdxHelperNotifyEvent GetOnChange() const = 0;
  virtual void SetOnChange(TdxHelperNotifyEvent AValue) = 0;
  virtual void SetOnExit(TdxHelperNotifyEvent AValue) = 0;
  virtual void SetOnKeyDown(TdxHelperKeyEvent AValue) = 0;
};

// A list of text entries with one selected entry (or -1) and a top entry.
class IdxHelperListBox {
public:
  virtual ~IdxHelperListBox() = default;
  virtual int32_t Count() const = 0;
  virtual TdxString Item(int32_t AIndex) const = 0;
  virtual int32_t GetItemIndex() const = 0;
  virtual void SetItemIndex(int32_t AValue) = 0;
  virtual void SetTopIndex(int32_t AValue) = 0;
  virtual int32_t Height() const = 0;
  virtual int32_t ItemHeight() const = 0;
  virtual bool Focused() const = 0;
  virtual void SetOnClick(TdxHelperNotifyEvent AValue) = 0;
};

class TdxCustomControlHelper : public IdxBatchUpdatable, public IdxBatchUpdateHandler {
public:
  TdxCustomControlHelper();
  ~TdxCustomControlHelper() override;

  // While locked only remembers that an update is due; otherwise refills the controls
  // with their events unsubscribed.
  virtual void UpdateControl();

  bool GetIsUpdateLocked() const override { return FBatchUpdateHelper->GetIsUpdateLocked(); }
  TdxBatchUpdateHelper* GetBatchUpdateHelper() const override { return FBatchUpdateHelper.get(); }
  void BeginUpdate() override { FBatchUpdateHelper->BeginUpdate(); }
  void EndUpdate() override { FBatchUpdateHelper->EndUpdate(); }
  void CancelUpdate() override { FBatchUpdateHelper->CancelUpdate(); }

protected:
  virtual void UpdateControlCore() {}
  virtual void SubscribeControlsEvents() {}
  virtual void UnsubscribeControlsEvents() {}
  void OnFirstBeginUpdate() override;
  void OnBeginUpdate() override {}
  void OnEndUpdate() override {}
  void OnLastEndUpdate() override {}
  void OnCancelUpdate() override {}
  void OnLastCancelUpdate() override { SubscribeControlsEvents(); }

  bool DeferredUpdateControl() const { return FDeferredUpdateControl; }

private:
  std::unique_ptr<TdxBatchUpdateHelper> FBatchUpdateHelper;
  bool FDeferredUpdateControl = false;
};

class TdxCustomListBoxHelper : public TdxCustomControlHelper {
public:
  // Neither control is owned; both outlive the helper. The editor's change handler at
  // this moment keeps running before the helper's own.
  TdxCustomListBoxHelper(IdxHelperTextEdit* AEditControl, IdxHelperListBox* AListControl);
  ~TdxCustomListBoxHelper() override;

  // The editor's validation; a rejected value gives the editor the focus.
  virtual bool Validate();

  void SetOnChange(TdxHelperNotifyEvent AValue) { FOnChange = std::move(AValue); }
  int32_t NearestIndex() const { return FNearestIndex; }
  IdxHelperTextEdit* EditControl() const { return FEditControl; }
  IdxHelperListBox* ListControl() const { return FListControl; }

  // Hooks the controls' events; a dialog calls it once the helper is set up.
  void SubscribeControlsEvents() override;
  void UnsubscribeControlsEvents() override;

protected:
  virtual void DoUpdateEditControl(const TdxString& AText) { FEditControl->SetText(AText); }
  void DoChange();

private:
  void EditControlChange();
  void EditControlExit() { DoChange(); }
  void EditControlKeyDown(uint16_t AKey);
  void ListControlClick();
  int32_t PageSize() const;

  IdxHelperTextEdit* FEditControl;
  IdxHelperListBox* FListControl;
  int32_t FNearestIndex = 0;
  TdxHelperNotifyEvent FOnChange;
  TdxHelperNotifyEvent FOldEditControlChange;
};
