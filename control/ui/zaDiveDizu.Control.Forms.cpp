/*
 * Defines and registers the form captions, and holds two objects shared by the whole program: the
 * registry that maps a dialog to the factory of its form, and the current query-password dialog.
 */
#include "control/ui/zaDiveDizu.Control.Forms.h"

#include "foundation/zaDiveDizu.Strs.h"

ZADIVEDIZU_CONTROL_FORMS_STRS(VELMO_DEFINE_RESOURCE_STRING)

namespace {

const TdxResourceString* const GTexts[] = {ZADIVEDIZU_CONTROL_FORMS_STRS(VELMO_RESOURCE_STRING_ADDRESS)};
const TdxResourceTableRegistration GTextsRegistration(EngineTextsProductKey, GTexts);

// Cancels every query until the program installs its dialog.
class TdxCancellingPasswordDialog : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind, TdxString&, const TdxString&, QWidget*) override { return false; }
};

// A function-local static is built at the first call, so it is ready even for code that runs
// during static initialization.
std::shared_ptr<IdxQueryPasswordDialog>& PasswordDialog() {
  static std::shared_ptr<IdxQueryPasswordDialog> dialog = std::make_shared<TdxCancellingPasswordDialog>();
  return dialog;
}

}  // namespace

TdxDiveDizuDialogForms& TdxDiveDizuDialogForms::Instance() {
  static TdxDiveDizuDialogForms instance;
  return instance;
}

std::unique_ptr<IdxDiveDizuDialogForm> TdxDiveDizuDialogForms::Create(TdxDiveDizuDialog ADialog,
                                                                      QWidget* AOwner) const {
  const auto found = FFactories.find(ADialog);
  // The raise has to leave the function, since the next line dereferences the iterator.
  if (found == FFactories.end()) RaiseDialogFormNotImplemented(ADialog);
  return found->second(AOwner);
}

IdxQueryPasswordDialog& GetQueryPasswordDialog() { return *PasswordDialog(); }

void SetQueryPasswordDialog(std::shared_ptr<IdxQueryPasswordDialog> AValue) {
  // Null puts the cancelling dialog back, so the getter has an object to dereference. References
  // handed out earlier may dangle after a replacement.
  PasswordDialog() = AValue ? std::move(AValue) : std::make_shared<TdxCancellingPasswordDialog>();
}
