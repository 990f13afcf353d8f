#pragma once

// The window side of showing the editing control's dialogs: the registry of dialog
// forms (the dialogs register theirs; tests register scripted ones) and the
// query-password dialog.

#include "control/zaDiveDizu.Control.FormShowing.h"
#include "platform/Platform.ResourceStrings.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;

#define ZADIVEDIZU_CONTROL_FORMS_STRS(X) \
  X(szaDiveDizuEncryptFileContentsFormCaption, u"Encrypt File Contents") \
  X(szaDiveDizuProtectDocumentFormCaption, u"Start Enforcing Protection") \
  X(szaDiveDizuUnprotectDocumentFormCaption, u"Unprotect Document")
ZADIVEDIZU_CONTROL_FORMS_STRS(VELMO_DECLARE_RESOURCE_STRING)

// A dialog form. Modal forms are shown once; modeless ones stay until their close handler
// lets them go.
enum class TCloseAction : uint8_t { caNone = 0, caHide = 1, caFree = 2, caMinimize = 3 };

class IdxDiveDizuDialogForm {
public:
  virtual ~IdxDiveDizuDialogForm() = default;
  // The form copies what it needs: the parameters go when the showing method returns.
  virtual void Initialize(const TdxFormControllerParameters& AParameters) = 0;
  virtual TModalResult ShowModal() = 0;
  // What the form's controller holds now, of the parameters' class.
  virtual const TdxFormControllerParameters& GetControllerParameters() const = 0;
  virtual void SetCaption(const TdxString&) {}
  // ---- modeless ----
  virtual void Show() {}
  virtual void SetActivePage(TdxSearchFormActivePage) {}
  void SetOnClose(std::function<void(TCloseAction&)> AValue) { OnClose = std::move(AValue); }
  std::function<void(TCloseAction&)> OnClose;
};

using TdxDialogFormFactory = std::function<std::unique_ptr<IdxDiveDizuDialogForm>(QWidget* AOwner)>;

// The forms of the dialogs, registered by the dialogs' module; asking for a dialog
// without a form raises the not-implemented error naming its default form.
class TdxDiveDizuDialogForms {
public:
  static TdxDiveDizuDialogForms& Instance();
  void Register(TdxDiveDizuDialog ADialog, TdxDialogFormFactory AFactory) { FFactories[ADialog] = std::move(AFactory); }
  void Unregister(TdxDiveDizuDialog ADialog) { FFactories.erase(ADialog); }
  std::unique_ptr<IdxDiveDizuDialogForm> Create(TdxDiveDizuDialog ADialog, QWidget* AOwner) const;

  using TFactories = std::map<TdxDiveDizuDialog, TdxDialogFormFactory>;
  // All of them at once, for a caller that replaces some for a while and puts them back.
  const TFactories& Factories() const { return FFactories; }
  void SetFactories(TFactories AValue) { FFactories = std::move(AValue); }

private:
  TFactories FFactories;
};

// ---- the query-password dialog ----

enum class TdxPasswordDialogKind : uint8_t { Query = 0, NewPassword = 1, Encrypt = 2 };

class IdxQueryPasswordDialog {
public:
  virtual ~IdxQueryPasswordDialog() = default;
  // Modal; APassword is the starting text and, on OK, what was entered.
  virtual bool Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption,
                       QWidget* AOwner) = 0;
};

// Until one is installed every query is cancelled.
IdxQueryPasswordDialog& GetQueryPasswordDialog();
void SetQueryPasswordDialog(std::shared_ptr<IdxQueryPasswordDialog> AValue);
