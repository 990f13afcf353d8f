#pragma once

// How the editing control shows its dialogs: each dialog's controller parameters, the
// form-showing event arguments that let a host replace the dialog, the registry of
// dialog forms (the dialogs register theirs; tests register scripted ones) and the
// query-password dialog.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.ResourceStrings.h"
#include "view/zaDiveDizu.View.Core.Control.h"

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

enum class TModalResult : uint8_t { mrNone = 0, mrOk = 1, mrCancel = 2 };

// The dialogs a form can be registered for.
enum class TdxDiveDizuDialog : uint8_t {
  Bookmark, Search, NumberingList, EditStyle, TableStyle, Paragraph, Font, Tabs, Hyperlink, Symbol,
  InsertMergeField, InsertTable, InsertTableCells, DeleteTableCells, SplitTableCells, RangeEditingPermissions,
  LineNumbering, PageSetup, ColumnsSetup, TableProperties, FloatingInlineObjectLayoutOptions, TableOptions,
  MergeDatabaseRecords, TableOfContents
};

// The parameters of one dialog: the values it edits (the dialogs' controllers read them).
template <class TValues>
class TdxFormControllerParametersOf : public TdxFormControllerParameters {
public:
  TdxFormControllerParametersOf(IzaDiveDizuControl* AControl, TValues AValues)
      : TdxFormControllerParameters(AControl), Values(std::move(AValues)) {}
  TValues Values;
};

struct TdxHyperlinkFormValues {
  TdxHyperlinkInfo HyperlinkInfo;
  TdxTextToDisplaySource TextSource = TdxTextToDisplaySource::ExistingText;
  TdxString TextToDisplay;
  const TdxRunInfo* RunInfo = nullptr;
};
struct TdxTabsFormValues {
  TdxTabFormattingInfo TabInfo;
  int32_t DefaultTabWidth = 0;
};
struct TdxPageSetupFormValues {
  TdxPageSetupInfo PageSetupInfo;
  TdxPageSetupFormInitialTabPage InitialTabPage = TdxPageSetupFormInitialTabPage::Margins;
};
// The columns info copies only by cloning.
struct TdxColumnsSetupFormValues {
  explicit TdxColumnsSetupFormValues(const TdxColumnsInfoUI& AInfo) : ColumnsInfo(AInfo.Clone()) {}
  TdxColumnsSetupFormValues(const TdxColumnsSetupFormValues& AOther) : ColumnsInfo(AOther.ColumnsInfo->Clone()) {}
  TdxColumnsSetupFormValues& operator=(const TdxColumnsSetupFormValues& AOther) {
    ColumnsInfo = AOther.ColumnsInfo->Clone();
    return *this;
  }
  std::unique_ptr<TdxColumnsInfoUI> ColumnsInfo;
};
// One of the two styles is given.
struct TdxEditStyleFormValues {
  int32_t ParagraphIndex = -1;
  TdxParagraphStyle* ParagraphStyle = nullptr;
  TdxCharacterStyle* CharacterStyle = nullptr;
};
enum class TdxSearchFormActivePage : uint8_t { Find = 0, Replace = 1 };
struct TdxNoFormValues {};

using TdxBookmarkFormControllerParameters = TdxFormControllerParametersOf<TdxNoFormValues>;
using TdxSearchFormControllerParameters = TdxFormControllerParametersOf<TdxSearchFormActivePage>;
using TdxNumberingListFormControllerParameters = TdxFormControllerParametersOf<std::vector<TdxParagraph*>>;
using TdxTableStyleFormControllerParameters = TdxFormControllerParametersOf<TdxTableStyle*>;
using TdxParagraphFormControllerParameters = TdxFormControllerParametersOf<TdxMergedParagraphProperties>;
using TdxFontFormControllerParameters = TdxFormControllerParametersOf<TdxMergedCharacterProperties>;
using TdxTabsFormControllerParameters = TdxFormControllerParametersOf<TdxTabsFormValues>;
using TdxHyperlinkFormControllerParameters = TdxFormControllerParametersOf<TdxHyperlinkFormValues>;
using TzaDiveDizuInsertSymbolControllerParameters = TdxFormControllerParametersOf<TdxSymbolProperties>;
using TdxInsertMergeFieldFormControllerParameters = TdxFormControllerParametersOf<TdxNoFormValues>;
using TdxInsertTableFormControllerParameters = TdxFormControllerParametersOf<TdxCreateTableParameters>;
using TdxInsertTableCellsFormControllerParameters = TdxFormControllerParametersOf<TdxTableCellsParameters>;
using TdxDeleteTableCellsFormControllerParameters = TdxInsertTableCellsFormControllerParameters;
using TdxSplitTableCellsFormControllerParameters = TdxFormControllerParametersOf<TdxSplitTableCellsParameters>;
using TdxRangeEditingPermissionsFormControllerParameters = TdxFormControllerParametersOf<TdxNoFormValues>;
using TdxPasswordFormControllerParameters = TdxFormControllerParametersOf<TdxString>;
using TdxLineNumberingFormControllerParameters = TdxFormControllerParametersOf<TdxLineNumberingInfo>;
using TdxPageSetupFormControllerParameters = TdxFormControllerParametersOf<TdxPageSetupFormValues>;
using TdxFloatingInlineObjectLayoutOptionsFormControllerParameters =
    TdxFormControllerParametersOf<TdxFloatingInlineObjectParameters>;
using TdxMergeOptionsFormControllerParameters = TdxFormControllerParametersOf<TdxMergeRecordsParameters>;
using TdxColumnsSetupFormControllerParameters = TdxFormControllerParametersOf<TdxColumnsSetupFormValues>;
using TdxEditStyleFormControllerParameters = TdxFormControllerParametersOf<TdxEditStyleFormValues>;
using TdxTablePropertiesFormControllerParameters = TdxFormControllerParametersOf<TdxSelectedCellsCollection*>;
using TdxTableOptionsFormControllerParameters = TdxFormControllerParametersOf<TdxTable*>;
using TdxTOCFormControllerParameters = TdxFormControllerParametersOf<TdxField*>;

// Handled replaces the dialog; with DialogResult OK the parameters are applied as if the
// dialog had been confirmed.
class TdxBaseFormShowingEventArgs {
public:
  explicit TdxBaseFormShowingEventArgs(TdxFormControllerParameters& AParameters) : FParameters(AParameters) {}
  TdxFormControllerParameters& GetControllerParameters() const { return FParameters; }
  bool Handled = false;
  TModalResult DialogResult = TModalResult::mrNone;

private:
  TdxFormControllerParameters& FParameters;
};

template <class TParameters>
class TdxFormShowingEventArgsOf : public TdxBaseFormShowingEventArgs {
public:
  explicit TdxFormShowingEventArgsOf(TParameters& AParameters) : TdxBaseFormShowingEventArgs(AParameters) {}
  TParameters& GetControllerParameters() const {
    return static_cast<TParameters&>(TdxBaseFormShowingEventArgs::GetControllerParameters());
  }
};

template <class TParameters>
using TdxFormShowingEvent = std::function<void(void* ASender, const TdxFormShowingEventArgsOf<TParameters>& AArgs)>;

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

// The forms of the dialogs, registered by the dialogs' module; a dialog without a form
// is cancelled.
class TdxDiveDizuDialogForms {
public:
  static TdxDiveDizuDialogForms& Instance();
  void Register(TdxDiveDizuDialog ADialog, TdxDialogFormFactory AFactory) { FFactories[ADialog] = std::move(AFactory); }
  void Unregister(TdxDiveDizuDialog ADialog) { FFactories.erase(ADialog); }
  std::unique_ptr<IdxDiveDizuDialogForm> Create(TdxDiveDizuDialog ADialog, QWidget* AOwner) const;

private:
  std::map<TdxDiveDizuDialog, TdxDialogFormFactory> FFactories;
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

// A password line edit with OK and Cancel; a new password is asked twice.
class TdxQtQueryPasswordDialog : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption,
               QWidget* AOwner) override;
};
