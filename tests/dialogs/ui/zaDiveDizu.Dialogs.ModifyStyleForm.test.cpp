/*
 * Tests the Modify Style dialog and, in a second fixture at the end, the helpers that store table
 * cell values and table looks. Most dialog tests open the form directly with Open, work its
 * controls and press OK or Cancel, then read the style in the document; one goes through the
 * command to check undo. Edits stay in the dialog until OK. A recurring question is whether a
 * value is stored on the style or inherited, which the GetUse flags answer.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ModifyStyleForm.h"

#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.FontNameBox.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TabsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QListWidget>
#include <QToolButton>

namespace velmo::test {
namespace {

class ModifyStyleDialogTest : public TParagraphDialogsTest {
protected:
  void SetUp() override {
    TParagraphDialogsTest::SetUp();
    SetText(u"Caret paragraph\r\nSecond");
    // Quote has a parent to inherit from and Emphasis has none, so the tests can tell the two
    // cases apart.
    Quote = AddParagraphStyle(u"Quote", Normal());
    Emphasis = AddCharacterStyle(u"Emphasis", nullptr);
  }
  TdxParagraphStyle* Normal() const { return Model().GetParagraphStyles()->DefaultItem(); }
  TdxParagraphStyle* AddParagraphStyle(const TdxString& AName, TdxParagraphStyle* AParent) {
    TdxParagraphStyleCollection& styles = *Model().GetParagraphStyles();
    // The collection takes ownership of the new style and returns its index. The pointer handed
    // out belongs to the model and must not be deleted.
    return styles.GetItem(styles.AddNewStyle(std::make_unique<TdxParagraphStyle>(&Model(), AName, AParent)));
  }
  TdxCharacterStyle* AddCharacterStyle(const TdxString& AName, TdxCharacterStyle* AParent) {
    TdxCharacterStyleCollection& styles = *Model().GetCharacterStyles();
    return styles.GetItem(styles.AddNewStyle(std::make_unique<TdxCharacterStyle>(&Model(), AName, AParent)));
  }
  TzaDiveDizuEditStyleDialogForm& Open(TdxParagraphStyle* AParagraphStyle, TdxCharacterStyle* ACharacterStyle = nullptr,
                                       int32_t AParagraphIndex = 0) {
    // Replaces the form of an earlier Open and destroys it, so a reference returned by that call
    // is dead from here on. Initialize has to come before show, so that the controls are filled
    // when the form appears.
    Form = std::make_unique<TzaDiveDizuEditStyleDialogForm>(Control);
    Form->Initialize(TdxEditStyleFormControllerParameters(Control, {AParagraphIndex, AParagraphStyle, ACharacterStyle}));
    // show returns at once, so the test goes on working with the open form. A dialog started
    // through a command blocks instead and needs a queued script.
    Form->show();
    ProcessEvents();
    return *Form;
  }
  static QStringList Items(const QComboBox* ACombo) {
    QStringList result;
    for (int i = 0; i < ACombo->count(); ++i) result << ACombo->itemText(i);
    return result;
  }
  void Ok() { QTest::mouseClick(Form->btnOk, Qt::LeftButton); }
  TdxString PreviewParagraphText(int32_t AIndex) const {
    // Reads the preview's own document, not the one being edited.
    TdxPieceTable& story = *Form->PreviewDiveDizuControl->GetDocumentModel()->GetPieceTable();
    return story.GetPlainText(TdxDocumentModelPosition::FromParagraphStart(&story, AIndex),
                              TdxDocumentModelPosition::FromParagraphEnd(&story, AIndex));
  }
  void TypeFontSize(const QString& AText) {
    Type(Form->cmbFontSize->lineEdit(), AText);
    // Return commits the typed text, and with it the size is checked.
    QTest::keyClick(Form->cmbFontSize->lineEdit(), Qt::Key_Return);
  }

  TdxParagraphStyle* Quote = nullptr;
  TdxCharacterStyle* Emphasis = nullptr;
  std::unique_ptr<TzaDiveDizuEditStyleDialogForm> Form;
};

TEST_F(ModifyStyleDialogTest, ShowsTheStyleItsListsAndTheCaptions) {
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Modify Style"));
  EXPECT_EQ(form.btnFormat->text(), QStringLiteral("F&ormat"));
  EXPECT_EQ(form.edtName->text(), QStringLiteral("Quote"));
  EXPECT_EQ(form.cmbCurrentStyle->currentText(), QStringLiteral("Quote"));
  EXPECT_EQ(form.cmbParent->currentText(), QStringLiteral("Normal"));
  // The list of current styles mixes both kinds, so a character style can be reached from a
  // paragraph style.
  EXPECT_TRUE(Items(form.cmbCurrentStyle).contains(QStringLiteral("Emphasis")));
  EXPECT_TRUE(form.cmbNextStyle->isEnabled());
  EXPECT_TRUE(form.aParagraphDialog->isEnabled());
  // The preview is for looking at, so it takes no input.
  EXPECT_FALSE(form.PreviewDiveDizuControl->isEnabled());
}

TEST_F(ModifyStyleDialogTest, ThePreviewHoldsThePreviousTheCaretsAndTheFollowingParagraph) {
  Open(Quote);
  EXPECT_TRUE(PreviewParagraphText(0).starts_with(u"Previous Paragraph Previous Paragraph "));
  EXPECT_TRUE(PreviewParagraphText(1).starts_with(u"Caret paragraph"));
  EXPECT_TRUE(PreviewParagraphText(2).starts_with(u"Following Paragraph Following Paragraph "));
  Open(Quote, nullptr, 5);  // no such paragraph: the sample text stands in
  EXPECT_TRUE(PreviewParagraphText(1).starts_with(u"Sample Text Sample Text "));
}

TEST_F(ModifyStyleDialogTest, TheStyleNameMustNotBeAnotherParagraphStylesName) {
  // The style's own name is allowed, and so is the name of a character style, because names must
  // differ among paragraph styles only. The comparison minds letter case: Normal is refused but
  // normal passes.
  struct TCase {
    QString Name;
    bool Accepted;
  };
  AddCharacterStyle(u"Quote Char", nullptr);
  const TCase cases[] = {{QStringLiteral("Quote"), true},
                         {QStringLiteral("Normal"), false},
                         {QStringLiteral("normal"), true},
                         {QStringLiteral("Emphasis"), true},
                         {QStringLiteral("Citation"), true}};
  for (const TCase& test : cases) {
    // Starts each case with no warnings, since the count below is either 0 or exactly 1. The style
    // itself is not reset: an accepted name is what the next case starts from.
    Messages->Warned.clear();
    Open(Quote);
    Type(Form->edtName, test.Name);
    Ok();
    // Read before reject below, which would overwrite the dialog's result.
    EXPECT_EQ(Form->result() == QDialog::Accepted, test.Accepted) << test.Name.toStdString();
    EXPECT_EQ(Messages->Warned.size(), test.Accepted ? 0u : 1u) << test.Name.toStdString();
    if (!test.Accepted) {
      EXPECT_EQ(Messages->Warned[0].second, u"This style name already exists.");
    }
    Form->reject();
    if (test.Accepted) {
      EXPECT_EQ(ToDialogText(Quote->StyleName()), test.Name);
    }
  }
}

// Basing a style on itself or on one of its descendants would close the chain of parents into a
// loop. Descendants count at every depth: Grandchild is based on Quote Child, which is based on
// Quote.
TEST_F(ModifyStyleDialogTest, TheBasedOnListNeverOffersTheStyleOrOneBasedOnIt) {
  TdxParagraphStyle* child = AddParagraphStyle(u"Quote Child", Quote);
  AddParagraphStyle(u"Grandchild", child);
  const QStringList parents = Items(Open(Quote).cmbParent);
  EXPECT_TRUE(parents.contains(QStringLiteral("Normal")));
  for (const char* name : {"Quote", "Quote Child", "Grandchild"}) EXPECT_FALSE(parents.contains(QString::fromLatin1(name)));
  // The next style is a plain reference and not a parent, so descendants are allowed there.
  EXPECT_TRUE(Items(Form->cmbNextStyle).contains(QStringLiteral("Grandchild")));
}

TEST_F(ModifyStyleDialogTest, ACentredStyleShowsCenterChecked) {
  // The style is changed before Open, because the buttons take their checked state from it when
  // the form is filled.
  InModelUpdate([&] {
    Quote->ParagraphProperties().SetAlignment(TzaDiveDizuParagraphAlignment::Center);
    Quote->ParagraphProperties().SetLineSpacingType(TzaDiveDizuParagraphLineSpacing::Double);
  });
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  EXPECT_TRUE(form.aToggleParagraphAlignmentCenter->isChecked());
  EXPECT_FALSE(form.aToggleParagraphAlignmentLeft->isChecked());
  EXPECT_TRUE(form.aSetDoubleParagraphSpacing->isChecked());
  EXPECT_FALSE(form.aSetSingleParagraphSpacing->isChecked());
}

TEST_F(ModifyStyleDialogTest, DecreaseIndentBelowOneStepGivesZero) {
  InModelUpdate([&] { Quote->ParagraphProperties().SetLeftIndent(Centimeters(0.5f)); });
  // The indent of 0.5 cm is smaller than one step of 720, so it stops at 0 and does not turn
  // negative.
  Open(Quote).aDecrementIndent->trigger();
  Ok();
  EXPECT_EQ(Quote->ParagraphProperties().GetLeftIndent(), 0);
  // Starting from the stored 0, the three actions give 720, 1440 and 720 again.
  Open(Quote).aIncrementIndent->trigger();
  Form->aIncrementIndent->trigger();
  Form->aDecrementIndent->trigger();
  Ok();
  EXPECT_EQ(Quote->ParagraphProperties().GetLeftIndent(), 720);
}

TEST_F(ModifyStyleDialogTest, FontSizesUpTo1638PointsAreAccepted) {
  Open(Quote);
  TypeFontSize(QStringLiteral("1638"));
  EXPECT_TRUE(Messages->Warned.empty());
  // The size is kept in half points: 1638 * 2 = 3276.
  EXPECT_EQ(Form->EditStyleController().GetCharacterProperties().GetDoubleFontSize(), 3276);
  // The comma is taken as a decimal separator, since the text draws the range warning and not the
  // one for an invalid number. Half a point over the limit is enough to be refused.
  TypeFontSize(QStringLiteral("1638,5"));
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second, u"The number must be between 1 and 1638.");
  // A refused size is replaced by the last accepted one.
  EXPECT_EQ(Form->cmbFontSize->currentText(), QStringLiteral("1638"));
  TypeFontSize(QStringLiteral("big"));
  ASSERT_EQ(Messages->Warned.size(), 2u);
  EXPECT_EQ(Messages->Warned[1].second, u"This is not a valid number.");
}

TEST_F(ModifyStyleDialogTest, UnderlyingPropertiesRemoveACharacterStylesParent) {
  TdxCharacterStyle* strong = AddCharacterStyle(u"Strong Emphasis", Emphasis);
  // With no paragraph style given, the form edits the character style, and the controls for
  // paragraphs and the next style are disabled.
  TzaDiveDizuEditStyleDialogForm& form = Open(nullptr, strong);
  EXPECT_EQ(form.cmbParent->itemText(0), QStringLiteral("(underlying properties)"));
  EXPECT_EQ(form.cmbParent->currentText(), QStringLiteral("Emphasis"));
  EXPECT_FALSE(form.cmbNextStyle->isEnabled());
  EXPECT_FALSE(form.aTabsDialog->isEnabled());
  EXPECT_FALSE(form.aToggleFontBold->isEnabled());
  // Entry 0 stands for having no parent, so choosing it clears the style's parent on OK.
  form.cmbParent->setCurrentIndex(0);
  Ok();
  EXPECT_EQ(strong->Parent(), nullptr);
}

// A value equal to what the parent gives is inherited, not stored on the style.
TEST_F(ModifyStyleDialogTest, AValueEqualToTheParentsIsInheritedNotStored) {
  InModelUpdate([&] { Quote->CharacterProperties().SetFontBold(true); });
  // Makes sure bold is really stored on Quote first; otherwise the check after OK would prove
  // nothing.
  ASSERT_TRUE(Quote->CharacterProperties().GetUseFontBold());
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  ASSERT_TRUE(form.aToggleFontBold->isChecked());
  // Bold goes off and then equals what Normal gives, so the flag is cleared instead of storing
  // false. Italic goes on, differs from Normal and is stored.
  form.aToggleFontBold->trigger();
  form.aToggleFontItalic->trigger();
  Ok();
  EXPECT_FALSE(Quote->CharacterProperties().GetUseFontBold());
  // The effective value is checked as well: with nothing stored on Quote, the inherited one must
  // still be not bold.
  EXPECT_FALSE(Quote->GetMergedWithDefaultCharacterProperties()->Info().GetFontBold());
  EXPECT_TRUE(Quote->CharacterProperties().GetUseFontItalic());
}

TEST_F(ModifyStyleDialogTest, CancelLeavesTheDocumentAsItWas) {
  // Taken after the fixture added its styles, so any later difference comes from the dialog.
  const int32_t steps = History().GetCount();
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  form.aToggleFontBold->trigger();
  form.aToggleParagraphAlignmentRight->trigger();
  Type(form.edtName, QStringLiteral("Renamed"));
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  EXPECT_EQ(Quote->StyleName(), u"Quote");
  EXPECT_FALSE(Quote->CharacterProperties().GetUseFontBold());
  // The flag tells that no alignment was stored, which the alignment value alone could not show.
  EXPECT_FALSE(Quote->ParagraphProperties().GetUseAlignment());
  EXPECT_EQ(History().GetCount(), steps);
}

TEST_F(ModifyStyleDialogTest, OkThroughTheCommandIsOneUndoStep) {
  // The command is given no style, so it has to find one at the selection. The first paragraph
  // gets Quote and the selection is then placed inside it.
  InModelUpdate([&] { ParagraphAt(0).SetParagraphStyleIndex(Model().GetParagraphStyles()->IndexOf(Quote)); });
  Select(1, 3);
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuEditStyleDialogForm>([](TzaDiveDizuEditStyleDialogForm& AForm) {
    AForm.aToggleFontBold->trigger();
    AForm.aToggleParagraphAlignmentJustify->trigger();
    // Looked up by its text, so the order of the list does not matter.
    AForm.cmbNextStyle->setCurrentIndex(AForm.cmbNextStyle->findText(QStringLiteral("Normal")));
    QTest::mouseClick(AForm.btnOk, Qt::LeftButton);
  });
  TdxShowEditStyleFormCommand(Control).Execute();
  EXPECT_TRUE(Quote->GetMergedCharacterProperties()->Info().GetFontBold());
  EXPECT_EQ(Quote->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Justify);
  EXPECT_EQ(Quote->NextParagraphStyle(), Normal());
  // Font, alignment and next style changed together, yet they make one step, and the single Undo
  // below takes back both bold and the alignment.
  EXPECT_EQ(History().GetCount(), steps + 1);
  History().Undo();
  EXPECT_FALSE(Quote->GetMergedWithDefaultCharacterProperties()->Info().GetFontBold());
  EXPECT_NE(Quote->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Justify);
}

// The Font dialog's font name reaches the style like its other values.
TEST_F(ModifyStyleDialogTest, TheFontDialogsNameAndBoldReachTheStyle) {
  // Stands in for the Font dialog: it writes the values, marks the event as handled so that no
  // dialog opens, and reports OK so that the form takes the values over.
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs& AArgs) {
    TdxMergedCharacterProperties& values = AArgs.ControllerParameters().Values;
    values.Info().SetFontName(u"Liberation Mono");
    values.Info().SetFontBold(true);
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  form.aFontDialog->trigger();
  // The result shows in the form's own controls before OK is pressed.
  EXPECT_TRUE(form.aToggleFontBold->isChecked());
  EXPECT_EQ(form.cmbFontEdit->currentText(), QStringLiteral("Liberation Mono"));
  Ok();
  EXPECT_EQ(Quote->CharacterProperties().GetFontName(), u"Liberation Mono");
  EXPECT_TRUE(Quote->CharacterProperties().GetFontBold());
}

// A Paragraph dialog in which no tab stop was touched leaves the style's stops alone.
TEST_F(ModifyStyleDialogTest, TheParagraphDialogKeepsTheStylesTabStops) {
  InModelUpdate([&] { Quote->OwnTabs().SetTabs(TdxTabFormattingInfo({TdxTabInfo(Centimeters(2))})); });
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  // Queued before the action is triggered, because the Paragraph dialog runs inside trigger.
  WhenShown<TzaDiveDizuParagraphDialogForm>([](TzaDiveDizuParagraphDialogForm& AParagraph) {
    AParagraph.edtAlignment->setCurrentIndex(2);  // Center
    QTest::mouseClick(AParagraph.btnOK, Qt::LeftButton);
  });
  form.aParagraphDialog->trigger();
  EXPECT_TRUE(form.aToggleParagraphAlignmentCenter->isChecked());
  // Checked again here because taking over the Paragraph dialog's values must not leave the
  // preview enabled.
  EXPECT_FALSE(form.PreviewDiveDizuControl->isEnabled());
  Ok();
  EXPECT_EQ(Quote->ParagraphProperties().GetAlignment(), TzaDiveDizuParagraphAlignment::Center);
  const std::unique_ptr<TdxTabFormattingInfo> tabs = Quote->GetTabs();
  // The stop at 2 cm is still there, and still the only one, although OK was pressed in both
  // dialogs.
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0).Position(), Centimeters(2));
}

// Stops set through the Paragraph dialog's own Tabs button do reach the style.
TEST_F(ModifyStyleDialogTest, TabStopsSetFromTheParagraphDialogReachTheStyle) {
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  WhenShown<TzaDiveDizuParagraphDialogForm>([](TzaDiveDizuParagraphDialogForm& AParagraph) {
    // The inner script is queued while the Paragraph dialog is open, just before the click on its
    // Tabs button opens the second dialog within the first.
    WhenShown<TzaDiveDizuTabsDialogForm>([](TzaDiveDizuTabsDialogForm& ATabs) {
      Type(ATabs.teTabStopPosition, QStringLiteral("4"));
      QTest::mouseClick(ATabs.btnOk, Qt::LeftButton);
    });
    QTest::mouseClick(AParagraph.btnTabs, Qt::LeftButton);
  });
  form.aParagraphDialog->trigger();
  Ok();
  const std::unique_ptr<TdxTabFormattingInfo> tabs = Quote->GetTabs();
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0).Position(), Centimeters(4));
}

TEST_F(ModifyStyleDialogTest, TheTabsMenuEditsTheStylesStops) {
  InModelUpdate([&] { Quote->OwnTabs().SetTabs(TdxTabFormattingInfo({TdxTabInfo(Centimeters(1))})); });
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  // Filled by the script through a reference. That works because trigger returns after the Tabs
  // dialog has closed.
  QStringList shown;
  WhenShown<TzaDiveDizuTabsDialogForm>([&](TzaDiveDizuTabsDialogForm& ATabs) {
    for (int i = 0; i < ATabs.lbTabStopPosition->count(); ++i) shown << ATabs.lbTabStopPosition->item(i)->text();
    Type(ATabs.teTabStopPosition, QStringLiteral("3"));
    QTest::mouseClick(ATabs.btnOk, Qt::LeftButton);
  });
  form.aTabsDialog->trigger();
  EXPECT_EQ(shown, QStringList{QStringLiteral("1 cm")});
  // The stop at 3 cm was confirmed in the Tabs dialog but not in this form, so cancelling here
  // drops it and the style keeps its single stop.
  QTest::mouseClick(form.btnCancel, Qt::LeftButton);
  EXPECT_EQ(Quote->GetTabs()->GetCount(), 1);
  Open(Quote);
  WhenShown<TzaDiveDizuTabsDialogForm>([&](TzaDiveDizuTabsDialogForm& ATabs) {
    Type(ATabs.teTabStopPosition, QStringLiteral("3"));
    QTest::mouseClick(ATabs.btnOk, Qt::LeftButton);
  });
  // Uses Form and not form, since the second Open destroyed the dialog that form refers to.
  Form->aTabsDialog->trigger();
  Ok();
  // The stop at 1 cm stays and the one at 3 cm joins it.
  EXPECT_EQ(Quote->GetTabs()->GetCount(), 2);
}

TEST_F(ModifyStyleDialogTest, SwitchingTheCurrentStyleEditsTheOtherStyle) {
  TzaDiveDizuEditStyleDialogForm& form = Open(Quote);
  // Choosing another style reloads the whole form: name, parent and enabled state now belong to
  // Emphasis, and OK writes to it.
  form.cmbCurrentStyle->setCurrentIndex(form.cmbCurrentStyle->findText(QStringLiteral("Emphasis")));
  EXPECT_EQ(form.edtName->text(), QStringLiteral("Emphasis"));
  EXPECT_EQ(form.cmbParent->currentText(), QStringLiteral("(underlying properties)"));
  EXPECT_FALSE(form.aToggleFontItalic->isEnabled());
  EXPECT_EQ(form.cmbFontColor->ButtonCount(), 2);  // not added again
  Type(form.edtName, QStringLiteral("Stress"));
  Ok();
  EXPECT_EQ(Emphasis->StyleName(), u"Stress");
  EXPECT_EQ(Quote->StyleName(), u"Quote");
}

}  // namespace
}  // namespace velmo::test

namespace velmo::test {
namespace {

// Prepares a table of two rows and two columns for the helpers, which work on the document without
// any dialog. The model owns the table; the fixture just keeps a pointer to it.
class StyleAccessorTest : public TParagraphDialogsTest {
protected:
  void SetUp() override {
    TParagraphDialogsTest::SetUp();
    SetText(u"x");
    InModelUpdate([&] { Table = MainStory().InsertTable(0, 2, 2); });
  }
  TdxTableCellProperties& Cell() const { return Table->Rows().GetItem(0)->Cells().GetItem(0)->Properties(); }
  TdxTable* Table = nullptr;
};

// A cell value equal to a parent value the parent uses is inherited; any other is stored.
TEST_F(StyleAccessorTest, ACellValueIsStoredOnlyWhereItIsNotInherited) {
  auto parent = std::make_unique<TdxTableCellGeneralSettingsInfo>();
  parent->SetVerticalAlignment(TdxVerticalAlignment::Center);
  const TdxTableCellPropertiesOptions usesAlignment(TdxTableCellPropertiesOptions::MaskUseVerticalAlignment);
  InModelUpdate([&] {
    // The parent has Center and its options say that the value is in use, so the cell need not
    // store it and its flag stays clear.
    TdxTableCellPropertyAccessor(Cell(), parent->Clone(), usesAlignment).ChangeVerticalAlignment(TdxVerticalAlignment::Center);
  });
  EXPECT_FALSE(Cell().GetUse(TdxTableCellPropertiesOptions::MaskUseVerticalAlignment));
  InModelUpdate([&] {
    // Same value and same parent, but now the options do not mark it as used. There is nothing to
    // inherit, so the cell stores Center itself. Each accessor gets a clone, which leaves the
    // original for the next call.
    TdxTableCellPropertyAccessor(Cell(), parent->Clone(), TdxTableCellPropertiesOptions())
        .ChangeVerticalAlignment(TdxVerticalAlignment::Center);
  });
  EXPECT_TRUE(Cell().GetUse(TdxTableCellPropertiesOptions::MaskUseVerticalAlignment));
  InModelUpdate([&] {
    // Without parent values there is nothing to compare with, so the colour is stored.
    TdxTableCellPropertyAccessor(Cell(), nullptr, usesAlignment).ChangeBackgroundColor(0xFF00FF00);
  });
  EXPECT_TRUE(Cell().GetUse(TdxTableCellPropertiesOptions::MaskUseBackgroundColor));
  EXPECT_EQ(Cell().GetBackgroundColor(), 0xFF00FF00u);
}

TEST_F(StyleAccessorTest, ConditionalAreasAddToTheTablesLook) {
  using TLook = TzaDiveDizuTableLookType;
  // Starts from an empty look, so the flags seen later come from the two calls below.
  InModelUpdate([&] { Table->Properties().SetTableLook({}); });
  InModelUpdate([&] {
    // The bottom right cell is where the last row and the last column meet, so its formatting
    // needs both flags.
    TdxEditStyleHelper::ChangeConditionalType(*Table, {TzaDiveDizuConditionalTableStyleFormattingType::BottomRightCell});
  });
  EXPECT_EQ(Table->GetTableLook(), (TzaDiveDizuTableLookTypes{TLook::ApplyLastRow, TLook::ApplyLastColumn}));
  InModelUpdate([&] {
    TdxEditStyleHelper::ChangeConditionalType(*Table, {TzaDiveDizuConditionalTableStyleFormattingType::FirstRow});
  });
  // The first row is added and the two earlier flags stay: the call extends the look and does not
  // replace it.
  EXPECT_EQ(Table->GetTableLook(),
            (TzaDiveDizuTableLookTypes{TLook::ApplyFirstRow, TLook::ApplyLastRow, TLook::ApplyLastColumn}));
}

}  // namespace
}  // namespace velmo::test
