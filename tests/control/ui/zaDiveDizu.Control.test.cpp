#include "control/ui/zaDiveDizu.Control.h"

#include "control/ui/CustomControlTestSupport.h"
#include "model/zaDiveDizu.DocumentModel.CharacterFormatting.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "view/zaDiveDizu.View.Core.ControlOptions.h"
#include "view/zaDiveDizu.View.Core.View.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

namespace fs = std::filesystem;
using F = TzaDiveDizuDocumentFormat;

TdxMergedCharacterProperties RegularCharacters() {
  return TdxMergedCharacterProperties(
      *TdxCharacterFormattingInfo::CreateDefaultItem(),
      TdxCharacterFormattingOptions(TdxCharacterFormattingOptions::GetRootCharacterFormattingOption()));
}

// A dialog form that works on its own copy of the parameters and answers from a script.
template <class TParameters>
class TScriptedForm : public IdxDiveDizuDialogForm {
public:
  struct TLog {
    int Created = 0;
    int Shown = 0;
    std::vector<TdxSearchFormActivePage> Pages;
    std::vector<TdxString> Captions;
  };
  TScriptedForm(TLog& ALog, std::function<TModalResult(TParameters&)> AScript)
      : FLog(ALog), FScript(std::move(AScript)) {
    ++FLog.Created;
  }
  void Initialize(const TdxFormControllerParameters& AParameters) override {
    FController.emplace(static_cast<const TParameters&>(AParameters));
  }
  TModalResult ShowModal() override { return FScript(*FController); }
  const TdxFormControllerParameters& GetControllerParameters() const override { return *FController; }
  void Show() override { ++FLog.Shown; }
  void SetCaption(const TdxString& ACaption) override { FLog.Captions.push_back(ACaption); }
  void SetActivePage(TdxSearchFormActivePage APage) override { FLog.Pages.push_back(APage); }
  void Close(TCloseAction AAction) {
    if (OnClose) OnClose(AAction);
  }

private:
  TLog& FLog;
  std::function<TModalResult(TParameters&)> FScript;
  std::optional<TParameters> FController;
};

class CustomControlTest : public TCustomControlTest {
protected:
  void TearDown() override {
    for (TdxDiveDizuDialog dialog : {TdxDiveDizuDialog::Font, TdxDiveDizuDialog::Search, TdxDiveDizuDialog::Hyperlink,
                                     TdxDiveDizuDialog::InsertMergeField})
      TdxDiveDizuDialogForms::Instance().Unregister(dialog);
  }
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

// ---- document ----

TEST_F(CustomControlTest, TheControlMakesItsInnerControlAndTheDocumentObjectOverIt) {
  ASSERT_NE(Control->InnerControl(), nullptr);
  IzaDiveDizuApiDocument* document = Control->GetApiDocument();
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(Control->GetApiDocument(), document);
  EXPECT_EQ(Control->GetDocument(), static_cast<IzaDiveDizuDocument*>(document));
  document->SetText(u"Through the document object");
  EXPECT_EQ(Control->InnerControl()->GetText(), u"Through the document object");
}

TEST_F(CustomControlTest, SavedAndLoadedThroughTheControlAndItsDocumentObject) {
  const fs::path file = fs::temp_directory_path() / "velmo-custom-control.rtf";
  Control->GetApiDocument()->SetText(u"Saved words");
  Control->SaveDocument(file.u16string(), F::Rtf);

  TzaDiveDizuControl other;
  other.LoadDocument(file.u16string(), F::Rtf);
  EXPECT_EQ(other.GetApiDocument()->GetText(), u"Saved words");
  other.GetApiDocument()->SetText(u"Other words");
  other.GetApiDocument()->SaveDocument(file.string(), F::PlainText);
  Control->GetApiDocument()->LoadDocument(file.string(), F::PlainText);
  EXPECT_EQ(Control->InnerControl()->GetText(), u"Other words");
  fs::remove(file);
}

TEST_F(CustomControlTest, PagesKeepTheirMarginsWithoutSkins) {
  EXPECT_EQ(Control->GetSkinLeftMargin(), 19);
  EXPECT_EQ(Control->GetSkinRightMargin(), 19);
  EXPECT_EQ(Control->GetSkinTopMargin(), 17);
  EXPECT_EQ(Control->GetSkinBottomMargin(), 21);
  EXPECT_TRUE(Control->GetCanShowNumberingListForm());
}

// ---- modal forms ----

TEST_F(CustomControlTest, AHandlerThatConfirmsHandsItsParametersToTheCallbackWithoutAForm) {
  TFontForm::TLog log;
  RegisterForm<TdxFontFormControllerParameters>(TdxDiveDizuDialog::Font, log);
  Control->OnFontFormShowing = [](void*, const TdxFormShowingEventArgsOf<TdxFontFormControllerParameters>& AArgs) {
    AArgs.GetControllerParameters().Values.Info().SetFontBold(true);
    auto& args = const_cast<TdxFormShowingEventArgsOf<TdxFontFormControllerParameters>&>(AArgs);
    args.Handled = true;
    args.DialogResult = TModalResult::mrOk;
  };
  std::optional<bool> bold;
  Control->ShowFontForm(RegularCharacters(), [&](const TdxMergedCharacterProperties& AProperties, TdxFormCallbackData) {
    bold = AProperties.Info().GetFontBold();
  }, nullptr);
  EXPECT_EQ(bold, true);
  EXPECT_EQ(log.Created, 0);
}

TEST_F(CustomControlTest, AHandlerWithoutOkCancelsSilently) {
  TFontForm::TLog log;
  RegisterForm<TdxFontFormControllerParameters>(TdxDiveDizuDialog::Font, log);
  Control->OnFontFormShowing = [](void*, const TdxFormShowingEventArgsOf<TdxFontFormControllerParameters>& AArgs) {
    const_cast<TdxFormShowingEventArgsOf<TdxFontFormControllerParameters>&>(AArgs).Handled = true;
  };
  bool called = false;
  Control->ShowFontForm(RegularCharacters(), [&](const auto&, TdxFormCallbackData) { called = true; }, nullptr);
  EXPECT_FALSE(called);
  EXPECT_EQ(log.Created, 0);
}

TEST_F(CustomControlTest, UnhandledTheRegisteredFormRunsAndItsValuesReachTheCallbackOnlyOnOk) {
  struct TCase {
    TModalResult Result;
    bool Called;
  };
  for (const TCase test : {TCase{TModalResult::mrOk, true}, TCase{TModalResult::mrCancel, false}}) {
    TFontForm::TLog log;
    RegisterForm<TdxFontFormControllerParameters>(TdxDiveDizuDialog::Font, log,
                                                  [&](TdxFontFormControllerParameters& AController) {
                                                    AController.Values.Info().SetFontItalic(true);
                                                    return test.Result;
                                                  });
    std::optional<bool> italic;
    Control->ShowFontForm(RegularCharacters(), [&](const TdxMergedCharacterProperties& AProperties,
                                                   TdxFormCallbackData) { italic = AProperties.Info().GetFontItalic(); },
                          nullptr);
    EXPECT_EQ(log.Created, 1);
    EXPECT_EQ(italic.has_value(), test.Called);
    if (italic) EXPECT_TRUE(*italic);
  }
}

TEST_F(CustomControlTest, TheHyperlinkFormTakesTheTitleAndHandsBackWhatItsControllerHolds) {
  TScriptedForm<TdxHyperlinkFormControllerParameters>::TLog log;
  RegisterForm<TdxHyperlinkFormControllerParameters>(TdxDiveDizuDialog::Hyperlink, log,
                                                     [](TdxHyperlinkFormControllerParameters& AController) {
                                                       AController.Values.HyperlinkInfo.SetNavigateUri(u"https://b/");
                                                       AController.Values.TextSource = TdxTextToDisplaySource::NewText;
                                                       AController.Values.TextToDisplay = u"shown";
                                                       return TModalResult::mrOk;
                                                     });
  TdxHyperlinkInfo info;
  info.SetNavigateUri(u"https://a/");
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
  EXPECT_EQ(info.NavigateUri(), u"https://a/");
}

TEST_F(CustomControlTest, TheTableOptionsFormBelongsToTheDialogThatAskedForIt) {
  std::vector<QWidget*> owners;
  TdxDiveDizuDialogForms::Instance().Register(TdxDiveDizuDialog::TableOptions, [&owners](QWidget* AOwner) {
    owners.push_back(AOwner);
    return nullptr;
  });
  TdxVCLControl dialog;
  Control->ShowTableOptionsForm(nullptr, &dialog);
  Control->ShowTableOptionsForm(nullptr, nullptr);
  TdxDiveDizuDialogForms::Instance().Unregister(TdxDiveDizuDialog::TableOptions);
  EXPECT_EQ(owners, (std::vector<QWidget*>{&dialog, Control}));
}

TEST_F(CustomControlTest, WithoutARegisteredFormTheDialogIsCancelled) {
  bool called = false;
  Control->ShowFontForm(RegularCharacters(), [&](const auto&, TdxFormCallbackData) { called = true; }, nullptr);
  EXPECT_FALSE(called);
}

TEST_F(CustomControlTest, AConfirmedTableStyleReplacesTheOneOfItsNameOrIsAdded) {
  TdxTableStyleCollection& styles = *Model().GetTableStyles();
  styles.AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), u"Existing"));
  Control->OnTableStyleFormShowing = [](void*,
                                        const TdxFormShowingEventArgsOf<TdxTableStyleFormControllerParameters>& AArgs) {
    auto& args = const_cast<TdxFormShowingEventArgsOf<TdxTableStyleFormControllerParameters>&>(AArgs);
    args.Handled = true;
    args.DialogResult = TModalResult::mrOk;
  };
  const int32_t count = styles.Count();
  for (const char16_t* name : {u"Existing", u"Fresh"}) {
    TdxTableStyle source(&Model(), name);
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

TEST_F(CustomControlTest, ThePasswordMethodsAskWithTheirKindAndCaptionAndCallBackOnlyOnOk) {
  auto dialog = std::make_shared<TScriptedPasswordDialog>();
  SetQueryPasswordDialog(dialog);
  using TMethod = void (TdxCustomDiveDizuControl::*)(const TdxString&, const TdxPasswordFormCallback&);
  struct TCase {
    TMethod Method;
    TdxPasswordDialogKind Kind;
    const char16_t* Caption;
    const char16_t* Start;
  };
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
  SetQueryPasswordDialog(nullptr);
}

TEST_F(CustomControlTest, TheEncryptionPasswordComesFromTheHandlerWhenItAnswers) {
  TdxString password;
  EXPECT_FALSE(Control->GetDocumentEncryptionPassword(password));
  Control->OnDocumentEncryptionQueryPassword = [](void*, TdxString& APassword, bool& AHandled) {
    APassword = u"from handler";
    AHandled = true;
  };
  EXPECT_TRUE(Control->GetDocumentEncryptionPassword(password));
  EXPECT_EQ(password, u"from handler");
}

// ---- modeless forms ----

TEST_F(CustomControlTest, AnOpenFindAndReplaceFormSwitchesPagesAndANewOneFollowsItsClosing) {
  TSearchForm::TLog log;
  RegisterForm<TdxSearchFormControllerParameters>(TdxDiveDizuDialog::Search, log);
  Control->ShowReplaceForm();
  IdxDiveDizuDialogForm* first = Control->GetSearchForm();
  ASSERT_NE(first, nullptr);
  Control->ShowSearchForm();
  EXPECT_EQ(Control->GetSearchForm(), first);
  EXPECT_EQ(log.Created, 1);
  EXPECT_EQ(log.Pages, (std::vector<TdxSearchFormActivePage>{TdxSearchFormActivePage::Replace,
                                                              TdxSearchFormActivePage::Find}));
  // The form keeps the control after the parameters it was made from are gone.
  EXPECT_EQ(first->GetControllerParameters().Control(), static_cast<IzaDiveDizuControl*>(Control));

  static_cast<TSearchForm*>(first)->Close(TCloseAction::caMinimize);
  EXPECT_EQ(Control->GetSearchForm(), first);
  static_cast<TSearchForm*>(first)->Close(TCloseAction::caHide);
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
  ProcessEvents();
  Control->ShowSearchForm();
  EXPECT_EQ(log.Created, 2);
}

TEST_F(CustomControlTest, AHandledSearchFormOpensNothing) {
  TSearchForm::TLog log;
  RegisterForm<TdxSearchFormControllerParameters>(TdxDiveDizuDialog::Search, log);
  Control->OnSearchFormShowing = [](void*, const TdxFormShowingEventArgsOf<TdxSearchFormControllerParameters>& AArgs) {
    const_cast<TdxFormShowingEventArgsOf<TdxSearchFormControllerParameters>&>(AArgs).Handled = true;
  };
  Control->ShowSearchForm();
  EXPECT_EQ(log.Created, 0);
  EXPECT_EQ(Control->GetSearchForm(), nullptr);
}

TEST_F(CustomControlTest, AnOpenInsertMergeFieldFormIsShownAgainWithoutAnEvent) {
  TScriptedForm<TdxInsertMergeFieldFormControllerParameters>::TLog log;
  RegisterForm<TdxInsertMergeFieldFormControllerParameters>(TdxDiveDizuDialog::InsertMergeField, log);
  int events = 0;
  Control->OnInsertMergeFieldFormShowing =
      [&events](void*, const TdxFormShowingEventArgsOf<TdxInsertMergeFieldFormControllerParameters>&) { ++events; };
  Control->ShowInsertMergeFieldForm();
  Control->ShowInsertMergeFieldForm();
  EXPECT_EQ(events, 1);
  EXPECT_EQ(log.Created, 1);
  EXPECT_EQ(log.Shown, 2);
}

// ---- rulers ----

class TTestRuler : public TdxCustomDiveDizuRulerControl {
public:
  TTestRuler(int32_t AHeight, int32_t AWidth) : FHeight(AHeight), FWidth(AWidth) {}
  IzaDiveDizuControl* GetDiveDizuControl() override { return nullptr; }
  bool GetIsVisible() override { return isVisible(); }
  int32_t GetRulerSizeInPixels() override { return FHeight + FWidth; }
  bool CanUpdate() override { return true; }
  int32_t GetRulerHeightInPixels() override { return FHeight; }
  int32_t GetRulerWidthInPixels() override { return FWidth; }
  void OnLookAndFeelChanged() override {}
  void RecreatePainter() override {}
  void Reset() override { ++Resets; }
  int Resets = 0;

private:
  int32_t FHeight;
  int32_t FWidth;
};

TEST_F(CustomControlTest, AutoRulersFollowEachViewsDefaultAndVisibleKeepsThem) {
  Control->SetHorizontalRuler(std::make_unique<TTestRuler>(20, 0));
  Control->SetVerticalRuler(std::make_unique<TTestRuler>(0, 15));
  struct TCase {
    TzaDiveDizuViewType View;
    TzaDiveDizuRulerVisibility Visibility;
    int32_t Height;
    int32_t Width;
  };
  using V = TzaDiveDizuRulerVisibility;
  const TCase cases[]{
      {TzaDiveDizuViewType::PrintLayout, V::Auto, 20, 15}, {TzaDiveDizuViewType::Draft, V::Auto, 20, 0},
      {TzaDiveDizuViewType::Simple, V::Auto, 0, 0},        {TzaDiveDizuViewType::Simple, V::Visible, 20, 15},
      {TzaDiveDizuViewType::PrintLayout, V::Hidden, 0, 0},
  };
  for (const TCase& test : cases) {
    Control->GetOptions()->GetHorizontalRuler()->SetVisibility(test.Visibility);
    Control->GetOptions()->GetVerticalRuler()->SetVisibility(test.Visibility);
    Control->SetActiveViewType(test.View);
    ProcessEvents();
    EXPECT_EQ(Control->CalculateHorizontalRulerHeight(), test.Height);
    EXPECT_EQ(Control->CalculateVerticalRulerWidth(), test.Width);
    EXPECT_EQ(Control->GetHorizontalRuler()->isVisibleTo(Control), test.Height > 0);
  }
}

TEST_F(CustomControlTest, BothRulerStripsAreMeasuredFirstAndOverlapInTheTopLeftCorner) {
  Control->SetActiveViewType(TzaDiveDizuViewType::PrintLayout);
  ProcessEvents();
  const TdxRect viewBefore = Control->GetViewBounds();
  Control->SetHorizontalRuler(std::make_unique<TTestRuler>(20, 0));
  Control->SetVerticalRuler(std::make_unique<TTestRuler>(0, 15));
  const TdxRect& client = Control->GetClientRectangle();
  EXPECT_EQ(Control->GetHorizontalRulerBounds(), (TdxRect{client.Left, client.Top, client.Right, client.Top + 20}));
  EXPECT_EQ(Control->GetVerticalRulerBounds(), (TdxRect{client.Left, client.Top, client.Left + 15, client.Bottom}));
  const TdxRect view = Control->GetViewBounds();
  EXPECT_GT(view.Top, viewBefore.Top);
  EXPECT_GT(view.Left, viewBefore.Left);
}

}  // namespace
}  // namespace velmo::test
