/*
 * Carries a dialog's starting values from the control to a form or a host handler, and the edited
 * values back. A parameters object holds the editable value; the event arguments keep a reference
 * to that same object, so what a handler writes is what the raiser finds afterwards. Argument
 * classes and their callback types are generated from one row list, while default forms are looked
 * up by the TdxDiveDizuDialog value. Raw pointers among the values are not deleted here, so what
 * they point at must outlive the parameters.
 */
#pragma once

// What the editing control hands a dialog and what it lets a host do instead: the
// parameters of each dialog, the form-showing event arguments (a handler that sets
// Handled replaces the dialog; with DialogResult OK its values count as confirmed) and
// the table of the engine's default forms.

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "model/zaDiveDizu.DocumentModel.CharacterProperties.h"
#include "model/zaDiveDizu.DocumentModel.DialogParameters.h"
#include "model/zaDiveDizu.DocumentModel.Hyperlink.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphProperties.h"
#include "model/zaDiveDizu.DocumentModel.SectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"
#include "platform/Platform.Secrets.h"
#include "view/zaDiveDizu.View.Core.Control.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

// The numbers are those of the VCL constants with the same names.
enum class TModalResult : uint8_t { mrNone = 0, mrOk = 1, mrCancel = 2 };

// ---- the parameters ----

class TdxFormControllerParameters {
public:
  explicit TdxFormControllerParameters(IzaDiveDizuControl* AControl) : FControl(AControl) {}
  // Virtual because derived parameters hold strings, clones and a password that must be released
  // when one is deleted through this type.
  virtual ~TdxFormControllerParameters() = default;

  // The editing control that asked for the dialog; not owned.
  IzaDiveDizuControl* Control() const { return FControl; }

private:
  IzaDiveDizuControl* FControl;
};

// The parameters of a dialog that edits one value (the dialogs' controllers read it).
template <class TValues>
class TdxFormControllerParametersOf : public TdxFormControllerParameters {
public:
  // AValues is taken by value and moved in, so the dialog edits its own copy. With a pointer type,
  // such as TdxTable*, only the pointer is copied and edits reach the shared object.
  TdxFormControllerParametersOf(IzaDiveDizuControl* AControl, TValues AValues)
      : TdxFormControllerParameters(AControl), Values(std::move(AValues)) {}
  // Holds the starting values before the dialog and the edited ones after it; a handler writes
  // here directly.
  TValues Values;
};

struct TdxHyperlinkFormValues {
  TdxHyperlinkInfo HyperlinkInfo;
  TdxTextToDisplaySource TextSource = TdxTextToDisplaySource::ExistingText;
  TdxString TextToDisplay;
  // Not owned and null by default; whoever sets it must keep the run info alive while the
  // parameters are in use.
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
  // Clones at once, so AInfo need not outlive this object and is not changed by edits made here.
  explicit TdxColumnsSetupFormValues(const TdxColumnsInfoUI& AInfo) : ColumnsInfo(AInfo.Clone()) {}
  // Declaring the copy operations suppresses the implicit moves, so the std::move in
  // TdxFormControllerParametersOf ends up here and clones as well. AOther.ColumnsInfo must not be
  // null, as it is dereferenced.
  TdxColumnsSetupFormValues(const TdxColumnsSetupFormValues& AOther) : ColumnsInfo(AOther.ColumnsInfo->Clone()) {}
  TdxColumnsSetupFormValues& operator=(const TdxColumnsSetupFormValues& AOther) {
    // The clone is made before the old info is released, so assigning an object to itself works.
    ColumnsInfo = AOther.ColumnsInfo->Clone();
    return *this;
  }
  std::unique_ptr<TdxColumnsInfoUI> ColumnsInfo;
};
// One of the two styles is given.
struct TdxEditStyleFormValues {
  // -1 stands for no paragraph, as indexes start at 0.
  int32_t ParagraphIndex = -1;
  // Both styles start as null, so a reader tests which one is set to learn the kind of style being
  // edited.
  TdxParagraphStyle* ParagraphStyle = nullptr;
  TdxCharacterStyle* CharacterStyle = nullptr;
};
// The symbol dialog calls the command's callback itself, or inserts the symbol without one.
struct TdxSymbolFormValues {
  TdxSymbolProperties SymbolProperties;
  TdxShowSymbolFormCallback Callback;
  TdxFormCallbackData CallbackData = nullptr;
};
// The search parameters hold just this value, which picks the page to show: Find and Replace share
// one dialog and one event.
enum class TdxSearchFormActivePage : uint8_t { Find = 0, Replace = 1 };

using TdxSearchFormControllerParameters = TdxFormControllerParametersOf<TdxSearchFormActivePage>;
using TdxNumberingListFormControllerParameters = TdxFormControllerParametersOf<std::vector<TdxParagraph*>>;
using TdxTableStyleFormControllerParameters = TdxFormControllerParametersOf<TdxTableStyle*>;
using TdxParagraphFormControllerParameters = TdxFormControllerParametersOf<TdxMergedParagraphProperties>;
using TdxFontFormControllerParameters = TdxFormControllerParametersOf<TdxMergedCharacterProperties>;
using TdxTabsFormControllerParameters = TdxFormControllerParametersOf<TdxTabsFormValues>;
using TdxHyperlinkFormControllerParameters = TdxFormControllerParametersOf<TdxHyperlinkFormValues>;
using TzaDiveDizuInsertSymbolControllerParameters = TdxFormControllerParametersOf<TdxSymbolFormValues>;
using TdxInsertTableFormControllerParameters = TdxFormControllerParametersOf<TdxCreateTableParameters>;
using TdxSplitTableCellsFormControllerParameters = TdxFormControllerParametersOf<TdxSplitTableCellsParameters>;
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

// Inserting and deleting cells edit the same values but are separate dialogs.
class TdxInsertTableCellsFormControllerParameters : public TdxFormControllerParametersOf<TdxTableCellsParameters> {
public:
  using TdxFormControllerParametersOf::TdxFormControllerParametersOf;
};
// A class and not an alias: an alias would name the same type as the insert parameters, and
// overloads could no longer tell deleting from inserting.
class TdxDeleteTableCellsFormControllerParameters : public TdxFormControllerParametersOf<TdxTableCellsParameters> {
public:
  using TdxFormControllerParametersOf::TdxFormControllerParametersOf;
};

// The dialogs that find what they edit through the control.
class TdxBookmarkFormControllerParameters : public TdxFormControllerParameters {
public:
  using TdxFormControllerParameters::TdxFormControllerParameters;
};
// Adds no values; the distinct type is what ties it to its own event in the row list below.
class TdxInsertMergeFieldFormControllerParameters : public TdxFormControllerParameters {
public:
  using TdxFormControllerParameters::TdxFormControllerParameters;
};
class TdxRangeEditingPermissionsFormControllerParameters : public TdxFormControllerParameters {
public:
  using TdxFormControllerParameters::TdxFormControllerParameters;
};

// A host handler that asks for the password itself writes it here.
class TdxDocumentProtectionSetPasswordFormControllerParameters : public TdxFormControllerParameters {
public:
  TdxDocumentProtectionSetPasswordFormControllerParameters(IzaDiveDizuControl* AControl, TdxString APassword)
      : TdxFormControllerParameters(AControl), FPassword(std::move(APassword)) {}
  // The body runs before FPassword is destroyed, so WipeSecret gets the string while its buffer
  // still exists. The two classes derived below inherit this, and a delete through
  // TdxFormControllerParameters reaches it too.
  ~TdxDocumentProtectionSetPasswordFormControllerParameters() override { WipeSecret(FPassword); }
  const TdxString& Password() const { return FPassword; }
  void SetPassword(const TdxString& AValue) { FPassword = AValue; }

private:
  TdxString FPassword;
};
// Shares the constructor, storage and wipe of the set-password parameters. It also converts to
// them, so a function taking the base accepts both kinds.
class TdxDocumentProtectionGetPasswordFormControllerParameters
    : public TdxDocumentProtectionSetPasswordFormControllerParameters {
public:
  using TdxDocumentProtectionSetPasswordFormControllerParameters::TdxDocumentProtectionSetPasswordFormControllerParameters;
};
// The parameter type of the TdxDocumentEncryptSetPasswordFormShowingEvent row, despite Query in
// its own name.
class TdxDocumentEncryptQueryPasswordFormControllerParameters
    : public TdxDocumentProtectionSetPasswordFormControllerParameters {
public:
  using TdxDocumentProtectionSetPasswordFormControllerParameters::TdxDocumentProtectionSetPasswordFormControllerParameters;
};

// ---- the event arguments ----

class TdxShowFormEventArgs : public TdxEventArgs {
public:
  // Stays false unless a handler sets it, so an event without a subscriber leaves the dialog to
  // the control.
  bool Handled() const { return FHandled; }
  void SetHandled(bool AValue) { FHandled = AValue; }
  // Counts only with Handled, and only OK.
  TModalResult DialogResult() const { return FDialogResult; }
  void SetDialogResult(TModalResult AValue) { FDialogResult = AValue; }
  // The editing control's window, to parent the host's own dialog.
  TdxVCLControl* Parent() const { return FParent; }

protected:
  explicit TdxShowFormEventArgs(TdxVCLControl* AParent) : FParent(AParent) {}

private:
  bool FHandled = false;
  // mrNone until set, so a handler that sets only Handled suppresses the dialog and confirms
  // nothing.
  TModalResult FDialogResult = TModalResult::mrNone;
  // Not owned, and null when the parameters have no control; a handler must allow for that.
  TdxVCLControl* FParent;
};

class TdxFormShowingEventArgs : public TdxShowFormEventArgs {
public:
  // Uses the parameters only to find the parent window and does not keep them. The null test lets
  // parameters without a control through, and Parent() is then null.
  explicit TdxFormShowingEventArgs(const TdxFormControllerParameters& AControllerParameters)
      : TdxShowFormEventArgs(AControllerParameters.Control() ? AControllerParameters.Control()->GetControl()
                                                             : nullptr) {}
};

// A handler that shows its own dialog edits the values inside the parameters.
template <class T>
class TdxBaseFormShowingEventArgs : public TdxFormShowingEventArgs {
public:
  using TParameters = T;
  // Keeps a reference, not a copy: the parameters must live until the raiser has read the edits
  // back.
  explicit TdxBaseFormShowingEventArgs(T& AControllerParameters)
      : TdxFormShowingEventArgs(AControllerParameters), FControllerParameters(AControllerParameters) {}
  // Const, yet it gives a mutable reference, so a handler can edit the values even through const
  // arguments.
  T& ControllerParameters() const { return FControllerParameters; }

private:
  T& FControllerParameters;
};

// One row per dialog that a host may replace: arguments, event, parameters.
#define ZADIVEDIZU_FORM_SHOWING_EVENTS(X)                                                                          \
  X(TdxParagraphFormShowingEventArgs, TdxParagraphFormShowingEvent, TdxParagraphFormControllerParameters)          \
  X(TdxFontFormShowingEventArgs, TdxFontFormShowingEvent, TdxFontFormControllerParameters)                         \
  X(TdxTabsFormShowingEventArgs, TdxTabsFormShowingEvent, TdxTabsFormControllerParameters)                         \
  X(TdxNumberingListFormShowingEventArgs, TdxNumberingListFormShowingEvent, TdxNumberingListFormControllerParameters) \
  X(TdxSymbolFormShowingEventArgs, TdxSymbolFormShowingEvent, TzaDiveDizuInsertSymbolControllerParameters)         \
  X(TdxPageSetupFormShowingEventArgs, TdxPageSetupFormShowingEvent, TdxPageSetupFormControllerParameters)          \
  X(TdxColumnsSetupFormShowingEventArgs, TdxColumnsSetupFormShowingEvent, TdxColumnsSetupFormControllerParameters) \
  X(TdxLineNumberingFormShowingEventArgs, TdxLineNumberingFormShowingEvent, TdxLineNumberingFormControllerParameters) \
  X(TdxTablePropertiesFormShowingEventArgs, TdxTablePropertiesFormShowingEvent,                                    \
    TdxTablePropertiesFormControllerParameters)                                                                    \
  X(TdxTableOptionsFormShowingEventArgs, TdxTableOptionsFormShowingEvent, TdxTableOptionsFormControllerParameters) \
  X(TdxInsertTableFormShowingEventArgs, TdxInsertTableFormShowingEvent, TdxInsertTableFormControllerParameters)    \
  X(TdxInsertTableCellsFormShowingEventArgs, TdxInsertTableCellsFormShowingEvent,                                  \
    TdxInsertTableCellsFormControllerParameters)                                                                   \
  X(TdxDeleteTableCellsFormShowingEventArgs, TdxDeleteTableCellsFormShowingEvent,                                  \
    TdxDeleteTableCellsFormControllerParameters)                                                                   \
  X(TdxSplitTableCellsFormShowingEventArgs, TdxSplitTableCellsFormShowingEvent,                                    \
    TdxSplitTableCellsFormControllerParameters)                                                                    \
  X(TdxHyperlinkFormShowingEventArgs, TdxHyperlinkFormShowingEvent, TdxHyperlinkFormControllerParameters)          \
  X(TdxBookmarkFormShowingEventArgs, TdxBookmarkFormShowingEvent, TdxBookmarkFormControllerParameters)             \
  X(TdxEditStyleFormShowingEventArgs, TdxEditStyleFormShowingEvent, TdxEditStyleFormControllerParameters)          \
  X(TdxTableStyleFormShowingEventArgs, TdxTableStyleFormShowingEvent, TdxTableStyleFormControllerParameters)       \
  X(TdxFloatingInlineObjectLayoutOptionsFormShowingEventArgs, TdxFloatingInlineObjectLayoutOptionsFormShowingEvent, \
    TdxFloatingInlineObjectLayoutOptionsFormControllerParameters)                                                  \
  X(TdxInsertMergeFieldFormShowingEventArgs, TdxInsertMergeFieldFormShowingEvent,                                  \
    TdxInsertMergeFieldFormControllerParameters)                                                                   \
  X(TdxMergeDatabaseRecordsFormShowingEventArgs, TdxMergeDatabaseRecordsFormShowingEvent,                          \
    TdxMergeOptionsFormControllerParameters)                                                                       \
  X(TdxRangeEditingPermissionsFormShowingEventArgs, TdxRangeEditingPermissionsFormShowingEvent,                    \
    TdxRangeEditingPermissionsFormControllerParameters)                                                            \
  X(TdxSearchFormShowingEventArgs, TdxSearchFormShowingEvent, TdxSearchFormControllerParameters)                   \
  X(TdxDocumentProtectionSetPasswordFormShowingEventArgs, TdxDocumentProtectionSetPasswordFormShowingEvent,        \
    TdxDocumentProtectionSetPasswordFormControllerParameters)                                                      \
  X(TdxDocumentProtectionGetPasswordFormShowingEventArgs, TdxDocumentProtectionGetPasswordFormShowingEvent,        \
    TdxDocumentProtectionGetPasswordFormControllerParameters)                                                      \
  X(TdxDocumentEncryptSetPasswordFormShowingEventArgs, TdxDocumentEncryptSetPasswordFormShowingEvent,              \
    TdxDocumentEncryptQueryPasswordFormControllerParameters)

// A single-subscriber event; the sender is the editing control.
#define ZADIVEDIZU_DECLARE_FORM_SHOWING_EVENT(AArgs, AEvent, AParameters) \
  class AArgs : public TdxBaseFormShowingEventArgs<AParameters> {         \
  public:                                                                 \
    using TdxBaseFormShowingEventArgs::TdxBaseFormShowingEventArgs;       \
  };                                                                      \
  using AEvent = std::function<void(void* ASender, AArgs& AEventArgs)>;
// Expands every row into one class and one std::function type. The Font row, for instance, gives
// TdxFontFormShowingEventArgs, whose ControllerParameters() returns a
// TdxFontFormControllerParameters&, and TdxFontFormShowingEvent. An event must be tested before it
// is raised, since calling an empty std::function throws std::bad_function_call. The row list
// stays defined after this, so including code can expand it again with a macro of its own.
ZADIVEDIZU_FORM_SHOWING_EVENTS(ZADIVEDIZU_DECLARE_FORM_SHOWING_EVENT)
#undef ZADIVEDIZU_DECLARE_FORM_SHOWING_EVENT

// ---- the default forms ----

enum class TdxDiveDizuDialog : uint8_t {
  // The values run from 0 without gaps and index the default form table, so a new dialog needs a
  // row at the same place there. The list differs from the event rows: TableOfContents has no
  // event, and the three password events have no value here.
  Paragraph, Font, Tabs, NumberingList, Symbol, PageSetup, ColumnsSetup, LineNumbering, TableProperties,
  TableOptions, InsertTable, InsertTableCells, DeleteTableCells, SplitTableCells, Hyperlink, Bookmark, EditStyle,
  TableStyle, FloatingInlineObjectLayoutOptions, InsertMergeField, MergeDatabaseRecords, RangeEditingPermissions,
  Search, TableOfContents
};

// FormName points at a string literal, so it stays valid for the whole run and must not be freed.
// Modal is false for just two dialogs, InsertMergeField and Search.
struct TdxDefaultDialogForm {
  TdxDiveDizuDialog Dialog;
  const char16_t* FormName;
  bool Modal;
};

// Every dialog's default form, in the order of TdxDiveDizuDialog.
std::span<const TdxDefaultDialogForm> GetDefaultDialogForms();
// The reference is to a row of a constant table, so it can be kept. A value outside the enum
// throws std::out_of_range.
const TdxDefaultDialogForm& GetDefaultDialogForm(TdxDiveDizuDialog ADialog);
// Raised for a dialog whose form is not built: the not-implemented error naming the form.
[[noreturn]] void RaiseDialogFormNotImplemented(TdxDiveDizuDialog ADialog);
