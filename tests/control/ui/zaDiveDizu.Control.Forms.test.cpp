/*
 * Drives the control's methods that show dialogs and checks the route a request takes: first the
 * event handler, then, if that leaves the request unhandled, the form registered for the dialog,
 * and last the caller's callback. Scripted forms and a scripted password dialog stand in for the
 * user, and logs kept outside the forms tell how many were built, shown and destroyed. Form
 * factories and the password dialog are registered outside the fixture, so they have to be taken
 * back after use. Modal forms are gone when the call returns, whereas modeless ones stay with the
 * control until they are closed and pending events have run.
 */
#include "control/ui/zaDiveDizu.Control.Forms.h"

#include "control/ui/CustomControlTestSupport.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "platform/Platform.Exceptions.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

using D = TdxDiveDizuDialog;

// A starting value for the font tests, made from the default formatting and the root options, so
// no document selection is needed.
TdxMergedCharacterProperties RegularCharacters() {
  return TdxMergedCharacterProperties(
      *TdxCharacterFormattingInfo::CreateDefaultItem(),
      TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
}

// A dialog form that works on its own copy of the parameters and answers from a script.
template <class TParameters>
class TScriptedForm : public IdxDiveDizuDialogForm {
public:
  // Kept outside the form so that it can be read after the form is destroyed. Created only grows
  // while Alive falls again: Created 1 with Alive 0 means one form was built and has gone.
  struct TLog {
    int Created = 0;
    int Alive = 0;
    int Shown = 0;
    std::vector<TdxSearchFormActivePage> Pages;
    std::vector<TdxString> Captions;
  };
  // The log is held by reference and the destructor still writes to it, so it must outlive the
  // form.
  TScriptedForm(TLog& ALog, std::function<TModalResult(TParameters&)> AScript)
      : FLog(ALog), FScript(std::move(AScript)) {
    ++FLog.Created;
    ++FLog.Alive;
  }
  ~TScriptedForm() override { --FLog.Alive; }
  // The cast isn't checked at run time, so TParameters must be the type the control passes for
  // this dialog. Storing a copy lets a modeless form outlive the parameters it was opened with.
  // This has to run before ShowModal with a script or GetControllerParameters, as both dereference
  // the optional.
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    FController.emplace(static_cast<const TParameters&>(AParameters));
  }
  // The script edits the form's own copy, which GetControllerParameters then hands out. A form
  // without a script acts like a user who cancels.
  TModalResult ShowModal() override { return FScript ? FScript(*FController) : TModalResult::mrCancel; }
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FController; }
  void Show() override { ++FLog.Shown; }
  void SetCaption(const TdxString& ACaption) override { FLog.Captions.push_back(ACaption); }
  void SetActivePage(TdxSearchFormActivePage APage) override { FLog.Pages.push_back(APage); }
  // Plays the user closing the form. It only raises OnClose and destroys nothing itself; what
  // becomes of the form is up to whoever set that handler.
  void Close(TCloseAction AAction) {
    if (OnClose) OnClose(AAction);
  }

private:
  TLog& FLog;
  std::function<TModalResult(TParameters&)> FScript;
  // Empty until Initialize, because the parameters arrive only after construction.
  std::optional<TParameters> FController;
};

class ControlFormsTest : public TCustomControlTest {
protected:
  // A modeless form may still be open when the test body ends, so its log lives as long as the fixture.
  TScriptedForm<TdxSearchFormControllerParameters>::TLog SearchLog;
  TScriptedForm<TdxInsertMergeFieldFormControllerParameters>::TLog MergeFieldLog;

  // The modeless forms still open go before the logs of the test that made them.
  void TearDown() override {
    // Either pointer is null when no such form is open. OnClose is raised directly because the
    // interface pointer doesn't offer the scripted form's Close.
    for (IdxDiveDizuDialogForm* open : {Control->GetSearchForm(), Control->GetInsertMergeFieldForm()}) {
      TCloseAction action = TCloseAction::caFree;
      if (open) open->OnClose(action);
    }
    // A closed form is destroyed only when pending events run. Its destructor writes to a log in
    // this fixture, so that has to happen now.
    ProcessEvents();
    // The registry is a single shared instance and its factories hold references to logs of this
    // test. Going through all default dialogs spares each test from listing what it registered.
    for (const TdxDefaultDialogForm& form : GetDefaultDialogForms())
      TdxDiveDizuDialogForms::Instance().Unregister(form.Dialog);
  }
  // The factory keeps the log by reference and the script by copy. It can therefore build several
  // forms, but the log must live as long as the factory may be called.
  template <class TParameters>
  void RegisterForm(TdxDiveDizuDialog ADialog, typename TScriptedForm<TParameters>::TLog& ALog,
                    std::function<TModalResult(TParameters&)> AScript = {}) {
    TdxDiveDizuDialogForms::Instance().Register(ADialog, [&ALog, AScript](QWidget*) {
      return std::make_unique<TScriptedForm<TParameters>>(ALog, AScript);
    });
  }
};

using TFontForm = TScriptedForm<TdxFontFormControllerParameters>;
using TSearchForm = TScriptedForm<TdxSearchFormControllerParameters>;

// ---- the default forms ----

TEST(DefaultDialogFormsTest, EveryDialogNamesItsDefaultFormAndOnlyFindAndMergeFieldAreModeless) {
  struct TRow {
    D Dialog;
    const char16_t* FormName;
    bool Modal;
  };
  const TRow expected[]{
      {D::Paragraph, u"TzaDiveDizuParagraphDialogForm", true},
      {D::Font, u"TzaDiveDizuFontDialogForm", true},
      {D::Tabs, u"TzaDiveDizuTabsDialogForm", true},
      {D::NumberingList, u"TzaDiveDizuNumberingListDialogForm", true},
      {D::Symbol, u"TzaDiveDizuSymbolDialogForm", true},
      {D::PageSetup, u"TzaDiveDizuPageSetupDialogForm", true},
      {D::ColumnsSetup, u"TzaDiveDizuColumnsSetupDialogForm", true},
      {D::LineNumbering, u"TzaDiveDizuLineNumberingDialogForm", true},
      {D::TableProperties, u"TzaDiveDizuTablePropertiesDialogForm", true},
      {D::TableOptions, u"TzaDiveDizuTableOptionsDialogForm", true},
      {D::InsertTable, u"TzaDiveDizuInsertTableForm", true},
      {D::InsertTableCells, u"TzaDiveDizuInsertTableCellsDialogForm", true},
      {D::DeleteTableCells, u"TzaDiveDizuDeleteTableCellsDialogForm", true},
      {D::SplitTableCells, u"TzaDiveDizuSplitTableCellsDialogForm", true},
      {D::Hyperlink, u"TzaDiveDizuHyperlinkDialogForm", true},
      {D::Bookmark, u"TzaDiveDizuBookmarkDialogForm", true},
      {D::EditStyle, u"TzaDiveDizuEditStyleDialogForm", true},
      {D::TableStyle, u"TzaDiveDizuTableStyleDialogForm", true},
      {D::FloatingInlineObjectLayoutOptions, u"TdxFloatingObjectLayoutDialogForm", true},
      {D::InsertMergeField, u"TzaDiveDizuInsertMergeFieldForm", false},
      {D::MergeDatabaseRecords, u"TzaDiveDizuMergeOptionsDialogForm", true},
      {D::RangeEditingPermissions, u"TdxRangeEditingPermissionsForm", true},
      {D::Search, u"TzaDiveDizuSearchTextDialogForm", false},
      {D::TableOfContents, u"TzaDiveDizuTableOfContentsForm", true},
  };
  // The loop below looks up only the dialogs listed here, so the size check is what catches a
  // default form without a row.
  ASSERT_EQ(GetDefaultDialogForms().size(), std::size(expected));
  for (const TRow& row : expected) {
    const TdxDefaultDialogForm& form = GetDefaultDialogForm(row.Dialog);
    EXPECT_EQ(form.Dialog, row.Dialog);
    EXPECT_EQ(std::u16string(form.FormName), row.FormName);
    // The message shows the first 12 characters, enough for the prefix and one letter: the tabs
    // form appears as TzaDiveDizuT. Each name in the table must be at least that long, or the
    // range would run past its end.
    EXPECT_EQ(form.Modal, row.Modal) << std::string(row.FormName, row.FormName + 12);
  }
}

// A form not built yet, asked for with no handler, names itself in the error; a handler
// that takes the request needs no form.
TEST_F(ControlFormsTest, AFormThatIsNotBuiltRaisesTheNotImplementedErrorNamingIt) {
  struct TCase {
    std::function<void(TdxCustomDiveDizuControl&)> Show;
    const char16_t* Message;
  };
  // No form is registered in this test, so each call reaches the point where one is needed.
  // Replacing has no form of its own and therefore names the search form.
  const TCase cases[]{
      {[](TdxCustomDiveDizuControl& AControl) { AControl.ShowFontForm(RegularCharacters(), nullptr, nullptr); },
       u"Method TzaDiveDizuFontDialogForm is not implemented"},
      {[](TdxCustomDiveDizuControl& AControl) { AControl.ShowBookmarkForm(); },
       u"Method TzaDiveDizuBookmarkDialogForm is not implemented"},
      {[](TdxCustomDiveDizuControl& AControl) { AControl.ShowReplaceForm(); },
       u"Method TzaDiveDizuSearchTextDialogForm is not implemented"},
      {[](TdxCustomDiveDizuControl& AControl) { AControl.ShowInsertMergeFieldForm(); },
       u"Method TzaDiveDizuInsertMergeFieldForm is not implemented"},
      {[](TdxCustomDiveDizuControl& AControl) { AControl.ShowTOCForm(nullptr); },
       u"Method TzaDiveDizuTableOfContentsForm is not implemented"},
  };
  for (const TCase& test : cases) {
    try {
      test.Show(*Control);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no error";
    } catch (const EPlatformNotImplemented& AError) {
      EXPECT_EQ(AError.Message(), test.Message);
    }
  }
  // A modeless form that could not be made must not be remembered as open.
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
  EXPECT_EQ(Control->GetInsertMergeFieldForm(), nullptr);

  // Still no form is registered; the call succeeds only because the handler takes the request.
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs& AArgs) { AArgs.SetHandled(true); };
  EXPECT_NO_THROW(Control->ShowFontForm(RegularCharacters(), nullptr, nullptr));
}

// ---- modal forms ----

TEST_F(ControlFormsTest, TheArgumentsCarryTheParametersAndTheControlsWindowAndStartUnhandled) {
  // Counts the calls, since the expectations inside the handler would prove nothing if it never
  // ran.
  int events = 0;
  Control->OnParagraphFormShowing = [&](void* ASender, TdxParagraphFormShowingEventArgs& AArgs) {
    ++events;
    // The sender is an untyped pointer and compares by address alone, so the event has to pass the
    // address that Control itself converts to, not that of a base at another offset.
    EXPECT_EQ(ASender, static_cast<void*>(Control));
    EXPECT_FALSE(AArgs.Handled());
    EXPECT_EQ(AArgs.DialogResult(), TModalResult::mrNone);
    EXPECT_EQ(AArgs.Parent(), static_cast<TdxVCLControl*>(Control));
    EXPECT_EQ(AArgs.ControllerParameters().Control(), static_cast<IzaDiveDizuControl*>(Control));
    AArgs.SetHandled(true);
  };
  const TdxMergedParagraphProperties properties(TdxParagraphFormattingInfo{}, TdxParagraphFormattingOptions{});
  Control->ShowParagraphForm(properties, [](const auto&, TdxFormCallbackData) {}, nullptr);
  EXPECT_EQ(events, 1);
}

TEST_F(ControlFormsTest, AHandlerThatConfirmsHandsItsParametersToTheCallbackWithoutAForm) {
  TFontForm::TLog log;
  // Registered only to prove that it stays unused: Created must still be 0 at the end.
  RegisterForm<TdxFontFormControllerParameters>(D::Font, log);
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs& AArgs) {
    // The handler edits the parameters in place, and the callback has to see that edit.
    AArgs.ControllerParameters().Values.Info().SetFontBold(true);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  // An empty value means that the callback never ran, which a plain bool couldn't tell from a
  // callback that got false.
  std::optional<bool> bold;
  // The fixture's address serves as an opaque datum. It is compared and never dereferenced.
  auto* state = reinterpret_cast<TdxFormCallbackData>(this);
  Control->ShowFontForm(RegularCharacters(), [&](const TdxMergedCharacterProperties& AProperties,
                                                 TdxFormCallbackData AData) {
    bold = AProperties.Info().GetFontBold();
    EXPECT_EQ(AData, state);
  }, state);
  EXPECT_EQ(bold, true);
  EXPECT_EQ(log.Created, 0);
}

// Only Handled decides; DialogResult alone is ignored.
TEST_F(ControlFormsTest, HandledAndDialogResultAsATable) {
  struct TCase {
    bool Handled;
    TModalResult HostResult;
    TModalResult FormResult;
    int Forms;
    bool Called;
  };
  // Where it matters, the host and the form answer differently, so the outcome shows whose answer
  // counted. In the third row the host says mrOk and the form would cancel: no form is built and
  // the callback runs. In the fourth the answers are the same but Handled is false: one form is
  // built, its mrCancel wins and the callback stays silent.
  const TCase cases[]{
      {true, TModalResult::mrNone, TModalResult::mrOk, 0, false},
      {true, TModalResult::mrCancel, TModalResult::mrOk, 0, false},
      {true, TModalResult::mrOk, TModalResult::mrCancel, 0, true},
      {false, TModalResult::mrOk, TModalResult::mrCancel, 1, false},
      {false, TModalResult::mrOk, TModalResult::mrOk, 1, true},
      {false, TModalResult::mrNone, TModalResult::mrCancel, 1, false},
  };
  for (const TCase& test : cases) {
    TFontForm::TLog log;
    // Each pass has a log of its own, so registering again must replace the earlier factory, whose
    // log is already gone.
    RegisterForm<TdxFontFormControllerParameters>(D::Font, log, [&](auto&) { return test.FormResult; });
    Control->OnFontFormShowing = [&](void*, TdxFontFormShowingEventArgs& AArgs) {
      AArgs.SetHandled(test.Handled);
      AArgs.SetDialogResult(test.HostResult);
    };
    bool called = false;
    Control->ShowFontForm(RegularCharacters(), [&](const auto&, TdxFormCallbackData) { called = true; }, nullptr);
    EXPECT_EQ(log.Created, test.Forms) << test.Handled << static_cast<int>(test.HostResult);
    // Holds for all rows: a modal form is destroyed by the time the method returns.
    EXPECT_EQ(log.Alive, 0);
    EXPECT_EQ(called, test.Called) << test.Handled << static_cast<int>(test.HostResult);
  }
}

TEST_F(ControlFormsTest, UnhandledTheRegisteredFormRunsAndItsValuesReachTheCallbackOnlyOnOk) {
  struct TCase {
    TModalResult Result;
    bool Called;
  };
  for (const TCase test : {TCase{TModalResult::mrOk, true}, TCase{TModalResult::mrCancel, false}}) {
    TFontForm::TLog log;
    // The script sets italic whichever result it returns. After mrCancel the edit therefore exists
    // in the form's copy, and only the missing callback keeps it from the caller.
    RegisterForm<TdxFontFormControllerParameters>(D::Font, log, [&](TdxFontFormControllerParameters& AController) {
      AController.Values.Info().SetFontItalic(true);
      return test.Result;
    });
    std::optional<bool> italic;
    Control->ShowFontForm(RegularCharacters(), [&](const TdxMergedCharacterProperties& AProperties,
                                                   TdxFormCallbackData) { italic = AProperties.Info().GetFontItalic(); },
                          nullptr);
    EXPECT_EQ(log.Created, 1);
    // Tells whether the callback ran at all; its value is checked only if it did.
    EXPECT_EQ(italic.has_value(), test.Called);
    if (italic) {
      EXPECT_TRUE(*italic);
    }
  }
}

// What raises reaches the caller, and the form goes with everything else.
TEST_F(ControlFormsTest, ARaisingHandlerOrFormPropagatesAndLeavesNoFormBehind) {
  TFontForm::TLog log;
  // The return type has to be spelled out: a lambda that only throws would be deduced as returning
  // void and wouldn't fit the script's signature.
  RegisterForm<TdxFontFormControllerParameters>(D::Font, log,
                                                [](auto&) -> TModalResult { throw std::runtime_error("form"); });
  bool called = false;
  const auto callback = [&](const auto&, TdxFormCallbackData) { called = true; };
  EXPECT_THROW(Control->ShowFontForm(RegularCharacters(), callback, nullptr), std::runtime_error);
  EXPECT_EQ(log.Created, 1);
  // Destroyed while the exception passed through, although ShowModal never returned.
  EXPECT_EQ(log.Alive, 0);

  // The handler comes before the form, so its exception stops the request early and Created stays
  // at 1 from the first half.
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs&) { throw std::runtime_error("handler"); };
  EXPECT_THROW(Control->ShowFontForm(RegularCharacters(), callback, nullptr), std::runtime_error);
  EXPECT_EQ(log.Created, 1);
  EXPECT_FALSE(called);
}

TEST_F(ControlFormsTest, InsertingAndDeletingCellsRaiseTheirOwnEvents) {
  std::vector<std::string> raised;
  // Handled without a dialog result, so the insert callback must not run; it would fail the test.
  Control->OnInsertTableCellsFormShowing = [&](void*, TdxInsertTableCellsFormShowingEventArgs& AArgs) {
    raised.push_back("insert");
    AArgs.SetHandled(true);
  };
  Control->OnDeleteTableCellsFormShowing = [&](void*, TdxDeleteTableCellsFormShowingEventArgs& AArgs) {
    raised.push_back("delete");
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  std::optional<TdxTableCellOperation> deleted;
  // Both methods take the same parameter type, so only the event raised tells the two requests
  // apart.
  const TdxTableCellsParameters cells(TdxTableCellOperation::RowOperation);
  Control->ShowInsertTableCellsForm(cells, [](const auto&, TdxFormCallbackData) { FAIL(); }, nullptr);
  Control->ShowDeleteTableCellsForm(
      cells, [&](const TdxTableCellsParameters& AValue, TdxFormCallbackData) { deleted = AValue.CellOperation(); },
      nullptr);
  EXPECT_EQ(raised, (std::vector<std::string>{"insert", "delete"}));
  // The delete handler confirmed without touching the parameters, so the operation comes back as
  // it was passed in.
  EXPECT_EQ(deleted, TdxTableCellOperation::RowOperation);
}

// The symbol dialog gets the callback and its datum; the method itself never calls it.
TEST_F(ControlFormsTest, TheSymbolCallbackTravelsInTheParameters) {
  TScriptedForm<TzaDiveDizuInsertSymbolControllerParameters>::TLog log;
  RegisterForm<TzaDiveDizuInsertSymbolControllerParameters>(
      D::Symbol, log, [](TzaDiveDizuInsertSymbolControllerParameters& AController) {
        TdxSymbolFormValues& values = AController.Values;
        // The script calls the callback with the datum from the parameters, as a symbol dialog
        // would for each insertion.
        values.Callback(TdxSymbolProperties(u'\u00A9', u"Symbol"), values.CallbackData);
        return TModalResult::mrOk;
      });
  std::vector<TdxSymbolProperties> inserted;
  auto* state = reinterpret_cast<TdxFormCallbackData>(this);
  const TdxShowSymbolFormCallback callback = [&](const TdxSymbolProperties& ASymbol, TdxFormCallbackData AData) {
    EXPECT_EQ(AData, state);
    inserted.push_back(ASymbol);
  };
  Control->ShowSymbolForm(TdxSymbolProperties(u'a', u"Arial"), callback, state);
  // Exactly one symbol, although the form also returned mrOk: a second entry would mean that the
  // method had called the callback too.
  EXPECT_EQ(inserted, std::vector<TdxSymbolProperties>{TdxSymbolProperties(u'\u00A9', u"Symbol")});

  // Now the handler confirms without calling the callback. The list stays at one symbol and the
  // log at one form, so a confirmed result alone inserts nothing.
  Control->OnSymbolFormShowing = [](void*, TdxSymbolFormShowingEventArgs& AArgs) {
    EXPECT_EQ(AArgs.ControllerParameters().Values.SymbolProperties.FontName, u"Arial");
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  Control->ShowSymbolForm(TdxSymbolProperties(u'a', u"Arial"), callback, state);
  EXPECT_EQ(inserted.size(), 1u);
  EXPECT_EQ(log.Created, 1);
}

TEST_F(ControlFormsTest, TheHyperlinkFormTakesTheTitleAndHandsBackWhatItsControllerHolds) {
  TScriptedForm<TdxHyperlinkFormControllerParameters>::TLog log;
  RegisterForm<TdxHyperlinkFormControllerParameters>(D::Hyperlink, log,
                                                     [](TdxHyperlinkFormControllerParameters& AController) {
                                                       AController.Values.HyperlinkInfo.SetNavigateUri(u"https://b/");
                                                       AController.Values.TextSource = TdxTextToDisplaySource::NewText;
                                                       AController.Values.TextToDisplay = u"shown";
                                                       return TModalResult::mrOk;
                                                     });
  TdxHyperlinkInfo info;
  info.SetNavigateUri(u"https://a/");
  // The callback compares this object by address, so it must receive the very run info that was
  // passed in and not a copy.
  TdxRunInfo runInfo(&MainStory());
  std::vector<std::u16string> received;
  Control->ShowHyperlinkForm(info, runInfo, u"Edit Hyperlink",
                             [&](const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource ASource, const TdxString& AText,
                                 const TdxRunInfo& ARunInfo) {
                               received = {AInfo.NavigateUri(), AText};
                               EXPECT_EQ(ASource, TdxTextToDisplaySource::NewText);
                               EXPECT_EQ(&ARunInfo, &runInfo);
                             });
  EXPECT_EQ(log.Captions, std::vector<TdxString>{u"Edit Hyperlink"});
  EXPECT_EQ(received, (std::vector<std::u16string>{u"https://b/", u"shown"}));
  // The form changed the address in its own copy; the caller's info keeps the old one, and the new
  // one arrives only through the callback.
  EXPECT_EQ(info.NavigateUri(), u"https://a/");
}

TEST_F(ControlFormsTest, TheTableOptionsFormBelongsToTheDialogThatAskedForIt) {
  std::vector<QWidget*> owners;
  TScriptedForm<TdxTableOptionsFormControllerParameters>::TLog log;
  // Registers a factory directly because the one made by RegisterForm ignores the owner, which is
  // what this test is about. The null script makes each form cancel.
  TdxDiveDizuDialogForms::Instance().Register(D::TableOptions, [&owners, &log](QWidget* AOwner) {
    owners.push_back(AOwner);
    return std::make_unique<TScriptedForm<TdxTableOptionsFormControllerParameters>>(log, nullptr);
  });
  TdxVCLControl dialog;
  Control->ShowTableOptionsForm(nullptr, &dialog);
  Control->ShowTableOptionsForm(nullptr, nullptr);
  // The first call names a dialog, which becomes the owner. The second passes null, and the
  // control takes its place.
  EXPECT_EQ(owners, (std::vector<QWidget*>{&dialog, Control}));
  EXPECT_EQ(log.Alive, 0);
}

TEST_F(ControlFormsTest, AConfirmedTableStyleReplacesTheOneOfItsNameOrIsAdded) {
  TdxTableStyleCollection& styles = *Model().GetTableStyles();
  styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), u"Existing"));
  Control->OnTableStyleFormShowing = [](void*, TdxTableStyleFormShowingEventArgs& AArgs) {
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  // Taken after Existing was added. Of the two passes only Fresh may raise the count, which gives
  // count + 1 at the end.
  const int32_t count = styles.Count();
  for (const char16_t* name : {u"Existing", u"Fresh"}) {
    // The source is a local that dies at the end of each pass, so the collection must hold a style
    // of its own. That is why the result may not be this same object.
    TdxTableStyle source(&Model(), name);
    // Bold marks the source, so finding it on the stored style proves that the confirmed
    // formatting arrived, also where a style of that name was there before.
    source.CharacterProperties().SetFontBold(true);
    Control->ShowTableStyleForm(&source);
    auto* result = dynamic_cast<TdxTableStyle*>(styles.GetStyleByName(name));
    ASSERT_NE(result, nullptr) << std::string(name, name + 5);
    EXPECT_NE(result, &source);
    EXPECT_TRUE(result->CharacterProperties().GetFontBold());
  }
  EXPECT_EQ(styles.Count(), count + 1);
}

// ---- password forms ----

class TScriptedPasswordDialog : public IdxQueryPasswordDialog {
public:
  // The query is logged before the password is overwritten, so Start holds the text the dialog was
  // opened with. Without an Answer it acts as a cancelled dialog and leaves the password alone.
  bool Execute(TdxPasswordDialogKind AKind, TdxString& APassword, const TdxString& ACaption, QWidget*) override {
    Asked.push_back({AKind, APassword, ACaption});
    if (!Answer) return false;
    APassword = *Answer;
    return true;
  }
  struct TQuery {
    TdxPasswordDialogKind Kind;
    TdxString Start;
    TdxString Caption;
  };
  std::vector<TQuery> Asked;
  std::optional<TdxString> Answer;
};

using TPasswordMethod = void (TdxCustomDiveDizuControl::*)(const TdxString&, const TdxPasswordFormCallback&);

TEST_F(ControlFormsTest, ThePasswordMethodsAskWithTheirKindAndCaptionAndCallBackOnlyOnOk) {
  // The test keeps a share of its own, to set the answers and read the log while the dialog is
  // installed.
  auto dialog = std::make_shared<TScriptedPasswordDialog>();
  SetQueryPasswordDialog(dialog);
  struct TCase {
    TPasswordMethod Method;
    TdxPasswordDialogKind Kind;
    const char16_t* Caption;
    const char16_t* Start;
  };
  // Each method is called with the password "old", but only the encryption dialog starts with it;
  // both protection dialogs start empty.
  const TCase cases[]{
      {&TdxCustomDiveDizuControl::ShowDocumentEncryptQueryNewPasswordForm, TdxPasswordDialogKind::Encrypt,
       u"Encrypt File Contents", u"old"},
      {&TdxCustomDiveDizuControl::ShowDocumentProtectionQueryNewPasswordForm, TdxPasswordDialogKind::NewPassword,
       u"Start Enforcing Protection", u""},
      {&TdxCustomDiveDizuControl::ShowDocumentProtectionQueryPasswordForm, TdxPasswordDialogKind::Query,
       u"Unprotect Document", u""},
  };
  for (const TCase& test : cases) {
    std::vector<TdxString> received;
    dialog->Asked.clear();
    // The first call is cancelled and the second answered with "secret". Both reach the dialog, so
    // Asked has two entries, while received must hold one.
    dialog->Answer.reset();
    (Control->*test.Method)(u"old", [&](const TdxString& APassword) { received.push_back(APassword); });
    dialog->Answer = u"secret";
    (Control->*test.Method)(u"old", [&](const TdxString& APassword) { received.push_back(APassword); });
    ASSERT_EQ(dialog->Asked.size(), 2u);
    EXPECT_EQ(dialog->Asked[0].Kind, test.Kind);
    EXPECT_EQ(dialog->Asked[0].Caption, test.Caption);
    EXPECT_EQ(dialog->Asked[0].Start, test.Start);
    EXPECT_EQ(received, std::vector<TdxString>{u"secret"});
  }
  // The dialog was installed through a free function, not on the fixture's control, so it is
  // removed here to keep it from later tests.
  SetQueryPasswordDialog(nullptr);
}

// A handler that asks for the password itself writes it into the parameters.
TEST_F(ControlFormsTest, APasswordHandlerHandsOnThePasswordItWroteAndAsksNoDialog) {
  auto dialog = std::make_shared<TScriptedPasswordDialog>();
  SetQueryPasswordDialog(dialog);
  // Generic, so that one body serves all three password events whatever their argument types. The
  // parameters carry "old" for each of them, even for the two methods whose dialog starts empty.
  const auto answer = [](auto& AArgs) {
    EXPECT_EQ(AArgs.ControllerParameters().Password(), u"old");
    AArgs.ControllerParameters().SetPassword(u"typed");
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  Control->OnDocumentEncryptQueryNewPasswordFormShowing = [&](void*, auto& AArgs) { answer(AArgs); };
  Control->OnDocumentProtectionQuerySetPasswordFormShowing = [&](void*, auto& AArgs) { answer(AArgs); };
  Control->OnDocumentProtectionQueryGetPasswordFormShowing = [&](void*, auto& AArgs) { answer(AArgs); };
  for (TPasswordMethod method : {&TdxCustomDiveDizuControl::ShowDocumentEncryptQueryNewPasswordForm,
                                 &TdxCustomDiveDizuControl::ShowDocumentProtectionQueryNewPasswordForm,
                                 &TdxCustomDiveDizuControl::ShowDocumentProtectionQueryPasswordForm}) {
    std::vector<TdxString> received;
    (Control->*method)(u"old", [&](const TdxString& APassword) { received.push_back(APassword); });
    EXPECT_EQ(received, std::vector<TdxString>{u"typed"});
  }
  // The installed dialog would have logged any query, so an empty log shows that the handlers
  // alone supplied the password.
  EXPECT_TRUE(dialog->Asked.empty());
  SetQueryPasswordDialog(nullptr);
}

TEST_F(ControlFormsTest, TheEncryptionPasswordComesFromTheHandlerWhenItAnswers) {
  TdxString password;
  // With no handler set there is no answer, and the method reports false.
  EXPECT_FALSE(Control->GetDocumentEncryptionPassword(password));
  // Password and flag are both passed by reference; the handler answers by writing the one and
  // setting the other.
  Control->OnDocumentEncryptionQueryPassword = [](void*, TdxString& APassword, bool& AHandled) {
    APassword = u"from handler";
    AHandled = true;
  };
  EXPECT_TRUE(Control->GetDocumentEncryptionPassword(password));
  EXPECT_EQ(password, u"from handler");
}

// ---- modeless forms ----

TEST_F(ControlFormsTest, OneFindAndReplaceFormPerControlSwitchesPagesAndIsForgottenWhenClosed) {
  RegisterForm<TdxSearchFormControllerParameters>(D::Search, SearchLog);
  Control->ShowReplaceForm();
  IdxDiveDizuDialogForm* first = Control->GetSearchForm();
  ASSERT_NE(first, nullptr);
  // Asking for the other page while the form is open reuses it: the same pointer, one creation,
  // and a second entry in Pages.
  Control->ShowSearchForm();
  EXPECT_EQ(Control->GetSearchForm(), first);
  EXPECT_EQ(SearchLog.Created, 1);
  EXPECT_EQ(SearchLog.Pages, (std::vector<TdxSearchFormActivePage>{TdxSearchFormActivePage::Replace,
                                                              TdxSearchFormActivePage::Find}));
  // The form keeps the control after the parameters it was made from are gone.
  EXPECT_EQ(first->GetControllerParameters().Control(), static_cast<IzaDiveDizuControl*>(Control));

  // Minimizing leaves the form open, so the control must keep its pointer. Hiding counts as
  // closing, and the pointer is dropped at once.
  static_cast<TSearchForm*>(first)->Close(TCloseAction::caMinimize);
  EXPECT_EQ(Control->GetSearchForm(), first);
  static_cast<TSearchForm*>(first)->Close(TCloseAction::caHide);
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
  // The control forgets the form immediately, but the object is destroyed only when events run.
  // From here on the pointer in first must not be used.
  ProcessEvents();
  EXPECT_EQ(SearchLog.Alive, 0);
  // With the old form forgotten this builds a new one. It is still open when the test ends, and
  // TearDown closes it.
  Control->ShowSearchForm();
  EXPECT_EQ(SearchLog.Created, 2);
}

TEST_F(ControlFormsTest, AHandledSearchFormOpensNothing) {
  RegisterForm<TdxSearchFormControllerParameters>(D::Search, SearchLog);
  Control->OnSearchFormShowing = [](void*, TdxSearchFormShowingEventArgs& AArgs) {
    // The parameters carry the requested page, so a host with its own search window can tell
    // replace from find.
    EXPECT_EQ(AArgs.ControllerParameters().Values, TdxSearchFormActivePage::Replace);
    AArgs.SetHandled(true);
  };
  Control->ShowReplaceForm();
  EXPECT_EQ(SearchLog.Created, 0);
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
}

TEST_F(ControlFormsTest, AnOpenInsertMergeFieldFormIsBroughtForwardWithoutASecondEvent) {
  RegisterForm<TdxInsertMergeFieldFormControllerParameters>(D::InsertMergeField, MergeFieldLog);
  int events = 0;
  // The handler only counts and leaves the request unhandled, so the registered form opens.
  Control->OnInsertMergeFieldFormShowing = [&events](void*, TdxInsertMergeFieldFormShowingEventArgs&) { ++events; };
  Control->ShowInsertMergeFieldForm();
  IdxDiveDizuDialogForm* form = Control->GetInsertMergeFieldForm();
  Control->ShowInsertMergeFieldForm();
  // The second call found the form open: it was shown again, which makes Shown 2, without another
  // event or another form.
  EXPECT_EQ(events, 1);
  EXPECT_EQ(MergeFieldLog.Created, 1);
  EXPECT_EQ(MergeFieldLog.Shown, 2);
  // The cast holds because the factory registered above builds exactly this type.
  static_cast<TScriptedForm<TdxInsertMergeFieldFormControllerParameters>*>(form)->Close(TCloseAction::caFree);
  EXPECT_EQ(Control->GetInsertMergeFieldForm(), nullptr);
  ProcessEvents();
  EXPECT_EQ(MergeFieldLog.Alive, 0);
  Control->ShowInsertMergeFieldForm();
  // Once the form was closed the next request starts afresh and raises the event again.
  EXPECT_EQ(events, 2);
}

}  // namespace
}  // namespace velmo::test
