/*
 * Drives the paragraph dialog through its real widgets and checks what it shows for given
 * formatting, what it hands back on OK and how its controls affect one another. Most tests build
 * the form directly from a formatting info and an option set, then read the answer from the
 * controller parameters. The rest run the command on the control's document and act on the modal
 * dialog from a callback queued beforehand. An option bit means "the same everywhere" on the way
 * in and "to be applied" on the way out, so the two directions must not be confused.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.h"

#include "dialogs/ui/zaDiveDizu.Dialogs.ParagraphForm.TestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.TabsForm.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <functional>

namespace velmo::test {
namespace {

using O = TzaDiveDizuUsedParagraphFormattingOption;
using F = TzaDiveDizuParagraphFirstLineIndent;
using L = TzaDiveDizuParagraphLineSpacing;

// Form belongs to the fixture and stays alive after OK, so a test can still read its result and
// its visibility once the dialog has closed.
class ParagraphDialogTest : public TParagraphDialogsTest {
protected:
  // The dialog on uniform values that AChange adjusts, shown as a plain window.
  TzaDiveDizuParagraphDialogForm& Open(const std::function<void(TdxParagraphFormattingInfo&)>& AChange = {},
                                       TdxParagraphFormattingOptions AOptions = TdxParagraphFormattingOptions(
                                           TdxParagraphFormattingOptions::RootParagraphFormattingOption())) {
    // The default option set marks the values as uniform, so a test changes just what it is about
    // and clears bits where it wants a mixed selection.
    TdxParagraphFormattingInfo info;
    if (AChange) AChange(info);
    // A second Open in the same test destroys the earlier form here, so a reference returned by
    // the first call must not be used afterwards; go through Form instead.
    Form = std::make_unique<TzaDiveDizuParagraphDialogForm>(Control);
    Form->Initialize(TdxParagraphFormControllerParameters(Control, TdxMergedParagraphProperties(info, AOptions)));
    Form->show();
    ProcessEvents();
    return *Form;
  }
  // Reads the parameters back from the form. The cast relies on the form holding the same
  // parameter type that Open passed to Initialize.
  const TdxMergedParagraphProperties& Result() const {
    return static_cast<const TdxParagraphFormControllerParameters&>(Form->GetControllerParameters()).Values;
  }
  // A real click, so the dialog's validation runs too and may refuse to close; Result() holds the
  // user's answer only after an accepted click.
  void Ok() { QTest::mouseClick(Form->btnOK, Qt::LeftButton); }

  std::unique_ptr<TzaDiveDizuParagraphDialogForm> Form;
};

// Spacing is 20 model units to the point, so 240 is shown as 12 pt. Centimeters() drops the
// fraction (1.5 cm is 850.39 units, kept as 850), so the text has to be rounded back to 1,5 cm.
TEST_F(ParagraphDialogTest, ShowsTheCaptionsListsAndValuesInTheUserUnit) {
  TzaDiveDizuParagraphDialogForm& form = Open([&](TdxParagraphFormattingInfo& AInfo) {
    AInfo.SetLeftIndent(Centimeters(1.5f));
    AInfo.SetSpacingBefore(240);
    AInfo.SetAlignment(TzaDiveDizuParagraphAlignment::Center);
  });
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Paragraph"));
  EXPECT_EQ(form.tabs->tabText(0), QStringLiteral("&Indents and Spacing"));
  EXPECT_EQ(form.tabs->tabText(1), QStringLiteral("Line and &Page Breaks"));
  EXPECT_EQ(form.edtAlignment->currentText(), QStringLiteral("Center"));
  EXPECT_EQ(form.ccbLineSpacing->count(), 6);
  EXPECT_EQ(form.ccbLineSpacing->itemText(1), QStringLiteral("1.5 lines"));
  EXPECT_EQ(form.ccbOutlineLevel->count(), 10);
  EXPECT_EQ(TextOf(form.seLeftIndent), QStringLiteral("1,5 cm"));
  EXPECT_EQ(TextOf(form.seSpacingBefore), QStringLiteral("12 pt"));
  // The default line spacing takes no value of its own, so the box beside it stays blank instead
  // of showing a zero.
  EXPECT_TRUE(TextOf(form.seAtSpacing).isEmpty());
  EXPECT_EQ(form.ccbFirstLineIndentType->currentText(), QStringLiteral("(none)"));
  // isVisibleTo asks whether the button would show with its form, whatever the state of the window
  // itself.
  EXPECT_TRUE(form.btnTabs->isVisibleTo(&form));
}

// The value is the same for the whole selection and nobody edited it, so its bit comes back
// cleared. Otherwise a plain OK would write formatting that the user never touched.
TEST_F(ParagraphDialogTest, AnUnchangedUniformValueIsNotApplied) {
  Open([&](TdxParagraphFormattingInfo& AInfo) { AInfo.SetRightIndent(Centimeters(1)); });
  Ok();
  EXPECT_EQ(Form->result(), QDialog::Accepted);
  EXPECT_FALSE(Result().Options().GetValue(O::UseRightIndent));
  EXPECT_FALSE(Result().Options().GetValue(O::UseAlignment));
}

// Clearing a bit says that the selected paragraphs disagree on that value. The dialog must then
// show nothing definite: an empty text, no list entry, a half-checked box.
TEST_F(ParagraphDialogTest, MixedValuesShowEmptyAndGreyed) {
  TdxParagraphFormattingOptions options(TdxParagraphFormattingOptions::RootParagraphFormattingOption());
  for (O bit : {O::UseLeftIndent, O::UseAlignment, O::UseKeepLinesTogether, O::UseFirstLineIndent})
    options.SetValue(bit, false);
  TzaDiveDizuParagraphDialogForm& form = Open({}, options);
  EXPECT_TRUE(TextOf(form.seLeftIndent).isEmpty());
  // Index -1 is "no entry chosen", which differs from index 0: in the indent list that one is
  // "(none)", a definite answer.
  EXPECT_EQ(form.edtAlignment->currentIndex(), -1);
  EXPECT_EQ(form.ccbFirstLineIndentType->currentIndex(), -1);
  EXPECT_EQ(form.cbKeepLinesTogether->checkState(), Qt::PartiallyChecked);
  Ok();
  // Fields left blank must not be applied, or OK would level the differences between the
  // paragraphs.
  EXPECT_FALSE(Result().Options().GetValue(O::UseLeftIndent));
  EXPECT_FALSE(Result().Options().GetValue(O::UseKeepLinesTogether));
}

// Runs the whole path from selection to model twice: first OK without an edit, which must keep 2
// cm and 3 cm apart, then with 1 cm typed, which must reach both paragraphs.
TEST_F(ParagraphDialogTest, TwoParagraphsWithDifferentLeftIndentsShowLeftEmpty) {
  SetText(u"First\r\nSecond");
  InModelUpdate([&] {
    ParagraphAt(0).SetLeftIndent(Centimeters(2));
    ParagraphAt(1).SetLeftIndent(Centimeters(3));
  });
  // The selection ends in the second paragraph, so the dialog is given both indents to merge.
  Select(0, ParagraphAt(1).GetEndLogPosition());
  QString shownLeft = QStringLiteral("unset");
  // Queued before Execute, because Execute does not return until the modal dialog has closed.
  WhenShown<TzaDiveDizuParagraphDialogForm>([&](TzaDiveDizuParagraphDialogForm& AForm) {
    shownLeft = TextOf(AForm.seLeftIndent);
    QTest::mouseClick(AForm.btnOK, Qt::LeftButton);
  });
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_TRUE(shownLeft.isEmpty());
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), Centimeters(2));
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), Centimeters(3));

  // Counted after the first run, so the difference below belongs to the second run alone: two
  // paragraphs change, yet undo gets one step.
  const int32_t steps = History().GetCount();
  WhenShown<TzaDiveDizuParagraphDialogForm>([&](TzaDiveDizuParagraphDialogForm& AForm) {
    Type(AForm.seLeftIndent, QStringLiteral("1"));
    QTest::mouseClick(AForm.btnOK, Qt::LeftButton);
  });
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), Centimeters(1));
  EXPECT_EQ(ParagraphAt(1).GetLeftIndent(), Centimeters(1));
  EXPECT_EQ(History().GetCount(), steps + 1);
}

// Either control can lead. Choosing Hanging fills in a default of 1,27 cm (half an inch) and
// "(none)" empties the box; typing a value under "(none)" picks First line, and deleting it goes
// back to "(none)".
TEST_F(ParagraphDialogTest, TheSpecialListAndByFollowEachOther) {
  TzaDiveDizuParagraphDialogForm& form = Open();
  form.ccbFirstLineIndentType->setCurrentIndex(2);  // Hanging
  EXPECT_EQ(TextOf(form.seFirstLineIndent), QStringLiteral("1,27 cm"));
  form.ccbFirstLineIndentType->setCurrentIndex(0);
  EXPECT_TRUE(TextOf(form.seFirstLineIndent).isEmpty());
  Type(form.seFirstLineIndent, QStringLiteral("2"));
  EXPECT_EQ(form.ccbFirstLineIndentType->currentText(), QStringLiteral("First line"));
  Type(form.seFirstLineIndent, QString());
  EXPECT_EQ(form.ccbFirstLineIndentType->currentText(), QStringLiteral("(none)"));
}

// The model keeps the left indent of the lines after the first, while the dialog shows the edge
// where the hanging first line starts: a stored 3 cm with 1 cm hanging is shown as 2 cm, and OK
// adds the 1 cm again.
TEST_F(ParagraphDialogTest, AHangingIndentShowsTheLeftEdgeAndStoresTheIndentBeyondIt) {
  TzaDiveDizuParagraphDialogForm& form = Open([&](TdxParagraphFormattingInfo& AInfo) {
    AInfo.SetLeftIndent(Centimeters(3));
    AInfo.SetFirstLineIndent(Centimeters(1));
    AInfo.SetFirstLineIndentType(F::Hanging);
  });
  EXPECT_EQ(TextOf(form.seLeftIndent), QStringLiteral("2 cm"));
  EXPECT_EQ(TextOf(form.seFirstLineIndent), QStringLiteral("1 cm"));
  EXPECT_EQ(form.ccbFirstLineIndentType->currentText(), QStringLiteral("Hanging"));

  // The form opened above is gone after this call, so the rest goes through Form.
  Open();
  Type(Form->seLeftIndent, QStringLiteral("2"));
  Form->ccbFirstLineIndentType->setCurrentIndex(2);
  Type(Form->seFirstLineIndent, QStringLiteral("1"));
  Ok();
  // The sum is built from two truncated values on purpose: 1133 + 566 is 1699 units, whereas
  // Centimeters(3) gives 1700.
  EXPECT_EQ(Result().Info().GetLeftIndent(), Centimeters(2) + Centimeters(1));
  EXPECT_EQ(Result().Info().GetFirstLineIndent(), Centimeters(1));
  EXPECT_EQ(Result().Info().GetFirstLineIndentType(), F::Hanging);
}

// A first-line indent of zero is no indent, so the type falls back to None. The option bit must
// still be set, or the old 1 cm would stay in the paragraphs.
TEST_F(ParagraphDialogTest, ByZeroWithFirstLineIsStoredAsNone) {
  Open([&](TdxParagraphFormattingInfo& AInfo) {
    AInfo.SetFirstLineIndent(Centimeters(1));
    AInfo.SetFirstLineIndentType(F::Indented);
  });
  Type(Form->seFirstLineIndent, QStringLiteral("0"));
  Ok();
  EXPECT_TRUE(Result().Options().GetValue(O::UseFirstLineIndent));
  EXPECT_EQ(Result().Info().GetFirstLineIndentType(), F::None);
}

// The list entry is Multiple in each case, but 1, 1,5 and 2 have line spacing types of their own
// and are stored as those; a factor such as 2,5 stays Multiple.
TEST_F(ParagraphDialogTest, AMultipleOfOneAndAHalfOrTwoIsStoredAsItsOwnType) {
  struct TCase {
    QString At;
    L Stored;
  };
  for (const TCase& test : {TCase{QStringLiteral("2"), L::Double}, TCase{QStringLiteral("1,5"), L::Sesquialteral},
                            TCase{QStringLiteral("1"), L::Single}, TCase{QStringLiteral("2,5"), L::Multiple}}) {
    // A fresh form for each case, so that no value remembered from the previous one can show up in
    // the box.
    Open();
    Form->ccbLineSpacing->setCurrentIndex(3);  // Multiple
    Type(Form->seAtSpacing, test.At);
    Ok();
    EXPECT_EQ(Result().Info().GetLineSpacingType(), test.Stored) << test.At.toStdString();
  }
  // Form still holds the last case, the one that stays Multiple, so its factor can be checked
  // here.
  EXPECT_FLOAT_EQ(Result().Info().GetLineSpacing(), 2.5f);
}

// A length in points and a factor cannot share one value. Each kind starts with its own default,
// 12 pt or 3, and gets back what was typed for it: 2,5 survives a detour through Exactly.
TEST_F(ParagraphDialogTest, TheAtValueIsRememberedPerKindOfLineSpacing) {
  TzaDiveDizuParagraphDialogForm& form = Open();
  form.ccbLineSpacing->setCurrentIndex(4);  // Exactly
  EXPECT_EQ(TextOf(form.seAtSpacing), QStringLiteral("12 pt"));
  form.ccbLineSpacing->setCurrentIndex(3);  // Multiple
  EXPECT_EQ(TextOf(form.seAtSpacing), QStringLiteral("3"));
  Type(form.seAtSpacing, QStringLiteral("2,5"));
  form.ccbLineSpacing->setCurrentIndex(4);
  EXPECT_EQ(TextOf(form.seAtSpacing), QStringLiteral("12 pt"));
  form.ccbLineSpacing->setCurrentIndex(3);
  EXPECT_EQ(TextOf(form.seAtSpacing), QStringLiteral("2,5"));
  form.ccbLineSpacing->setCurrentIndex(0);  // Single
  EXPECT_TRUE(TextOf(form.seAtSpacing).isEmpty());
}

// Choosing Multiple normally fills in 3. When typing causes the switch, that default must not
// replace the typed 4.
TEST_F(ParagraphDialogTest, TypingIntoAtUnderSingleSwitchesToMultipleAndKeepsTheText) {
  TzaDiveDizuParagraphDialogForm& form = Open();
  ASSERT_EQ(form.ccbLineSpacing->currentText(), QStringLiteral("Single"));
  Type(form.seAtSpacing, QStringLiteral("4"));
  EXPECT_EQ(form.ccbLineSpacing->currentText(), QStringLiteral("Multiple"));
  EXPECT_EQ(TextOf(form.seAtSpacing), QStringLiteral("4"));
  Ok();
  EXPECT_EQ(Result().Info().GetLineSpacingType(), L::Multiple);
  EXPECT_FLOAT_EQ(Result().Info().GetLineSpacing(), 4);
}

// The list has ten entries, so a level of 12 has none of its own; it is shown as Body Text rather
// than as an empty choice.
TEST_F(ParagraphDialogTest, AnOutlineLevelAboveNineShowsBodyText) {
  TzaDiveDizuParagraphDialogForm& form = Open([](TdxParagraphFormattingInfo& AInfo) { AInfo.SetOutlineLevel(12); });
  EXPECT_EQ(form.ccbOutlineLevel->currentText(), QStringLiteral("Body Text"));
}

// Covers a length out of range, a text that is no length, and a spacing whose limits are given in
// points rather than centimetres. The expected warnings show the limits in the editor's own unit.
TEST_F(ParagraphDialogTest, AnInvalidMeasurementWarnsFocusesTheEditorAndKeepsTheDialogOpen) {
  struct TCase {
    std::function<TdxMeasurementUnitEdit*(TzaDiveDizuParagraphDialogForm&)> Editor;
    QString Text;
    QString Warning;
  };
  const TCase cases[] = {
      {[](auto& AForm) { return AForm.seLeftIndent; }, QStringLiteral("58,42"),
       QStringLiteral("The measurement must be between -55,88 cm and 55,88 cm.")},
      {[](auto& AForm) { return AForm.seRightIndent; }, QStringLiteral("abc"),
       QStringLiteral("This is not a valid measurement")},
      {[](auto& AForm) { return AForm.seSpacingAfter; }, QStringLiteral("2000"),
       QStringLiteral("The measurement must be between 0 pt and 1584 pt.")},
  };
  for (const TCase& test : cases) {
    TzaDiveDizuParagraphDialogForm& form = Open();
    // Starts on the other page, so the refusal has to bring back the page with the faulty editor
    // before it can take the focus.
    form.tabs->setCurrentIndex(1);
    // setText puts the text in whole and does not reject what a validator would stop at the
    // keyboard, so "abc" gets as far as OK.
    test.Editor(form)->findChild<QLineEdit*>()->setText(test.Text);
    // The message box is shared by all cases, so earlier warnings are dropped before counting.
    Messages->Warned.clear();
    Ok();
    EXPECT_TRUE(form.isVisible()) << test.Text.toStdString();
    ASSERT_EQ(Messages->Warned.size(), 1u);
    EXPECT_EQ(ToDialogText(Messages->Warned[0].second), test.Warning);
    EXPECT_EQ(form.tabs->currentIndex(), 0);
    QWidget* focused = form.focusWidget();
    // Focus may rest on the spin box or on the line edit inside it; both count as the editor.
    EXPECT_TRUE(focused == test.Editor(form) || focused == test.Editor(form)->findChild<QLineEdit*>());
    form.reject();
  }
}

// What was typed here before pressing Tabs is applied, as OK would apply it.
TEST_F(ParagraphDialogTest, TheTabsButtonKeepsTheValuesTypedBeforeIt) {
  // Two modal dialogs are nested here. The inner callback is queued right before the click that
  // opens the tabs dialog, so that this dialog is the active one when the callback runs.
  // Cancelling it must not lose the 1 cm typed in the outer dialog.
  SetText(u"Text");
  WhenShown<TzaDiveDizuParagraphDialogForm>([&](TzaDiveDizuParagraphDialogForm& AForm) {
    Type(AForm.seLeftIndent, QStringLiteral("1"));
    WhenShown<TzaDiveDizuTabsDialogForm>(
        [](TzaDiveDizuTabsDialogForm& ATabs) { QTest::mouseClick(ATabs.btnCancel, Qt::LeftButton); });
    QTest::mouseClick(AForm.btnTabs, Qt::LeftButton);
  });
  TdxShowParagraphFormCommand(Control).Execute();
  EXPECT_EQ(ParagraphAt(0).GetLeftIndent(), Centimeters(1));
}

// The button validates as OK does: "abc" gives a single warning, and the paragraph dialog stays
// open.
TEST_F(ParagraphDialogTest, TheTabsButtonDoesNotOpenTabsOverAnInvalidValue) {
  TzaDiveDizuParagraphDialogForm& form = Open();
  form.seLeftIndent->findChild<QLineEdit*>()->setText(QStringLiteral("abc"));
  QTest::mouseClick(form.btnTabs, Qt::LeftButton);
  EXPECT_TRUE(form.isVisible());
  ASSERT_EQ(Messages->Warned.size(), 1u);
}

}  // namespace
}  // namespace velmo::test
