/*
 * Drives the font dialog by keys and clicks, then checks what its widgets show, which values it
 * yields and what reaches the document. The fixture gives six characters one font and selects
 * inside them, so a test starts from uniform formatting and splits it with Apply where it needs a
 * mixed selection. Most tests take the form from Open, which shows it without a modal loop and
 * leaves the result to be read from the form. Two tests use RunCommand instead, where the command
 * runs the dialog modally and a queued script presses the buttons. Errors land in the scripted
 * message box, where tests count and compare them.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.FontDialog.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "foundation/zaDiveDizu.Options.Core.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Run.h"
#include "platform/Platform.Dialogs.h"
#include "view/TestDiveDizuViewFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace velmo::test {
namespace {

using U = TzaDiveDizuUnderlineType;

// Expected notes, compared as whole texts: this one for an installed font that has the shown
// style, the next for a name the system does not know, the last for an installed font whose shown
// style has no face of its own.
constexpr const char16_t* TrueTypeNote =
    u"This is a TrueType font. The same font will be used on both your printer and your screen.";
constexpr const char16_t* NotInstalledNote =
    u"This font is not installed on the system. The closest available font will be used for printing.";
constexpr const char16_t* ImitatedNote =
    u"This font style is imitated for display. The closest matching style will be printed.";

class FontDialogTest : public TCustomControlTest {
protected:
  // The base goes first because it makes the control and model used below. The font name covers
  // all six characters, so the selection inside them has a single name to show until a test
  // changes part of it.
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    SetText(u"abcdef");
    Apply<TdxRunFontNamePropertyModifier>(0, 6, TdxString(u"Liberation Sans"));
    Select(1, 5);
  }
  // Detaches Messages, so that an error raised by a later test is not recorded in this fixture's
  // list.
  void TearDown() override { SetMessageBox(nullptr); }

  // Formats AStart up to but not including AStart + ALength in the main story: (0, 3) reaches
  // characters 0, 1 and 2. The caller names the modifier, the value's type is deduced, and the
  // change runs inside one model update.
  template <class TModifier, class T>
  void Apply(int32_t AStart, int32_t ALength, T AValue) {
    TModifier modifier(AValue);
    InUpdate(Model(), [&] { MainStory().ApplyCharacterFormatting(AStart, ALength, modifier); });
  }
  // The dialog on the selection's formatting, shown.
  std::unique_ptr<TzaDiveDizuFontDialogForm> Open() {
    auto form = std::make_unique<TzaDiveDizuFontDialogForm>(Control);
    // The command is only asked for the current value here and never executed. Its answer is
    // dereferenced at once, so Open needs a control whose selection yields formatting.
    TdxShowFontFormCommand command(Control);
    const TdxFontFormControllerParameters parameters(Control, *command.GetCurrentPropertyValue());
    form->Initialize(parameters);
    form->show();
    ProcessEvents();
    return form;
  }
  // Runs the Font command with the real dialog, which AScript drives.
  void RunCommand(const std::function<void(TzaDiveDizuFontDialogForm&)>& AScript) {
    // AScript has to close the dialog itself, with OK or Cancel, because Execute returns only
    // after the modal loop ends. The lambda can capture by reference for the same reason: it runs
    // while this call is still on the stack.
    RegisterFontDialogForm();
    bool shown = false;
    // Queued before Execute, which blocks: the zero timer fires once the dialog's own event loop
    // turns, and by then the form is the active modal widget.
    QTimer::singleShot(0, [&] {
      auto* form = dynamic_cast<TzaDiveDizuFontDialogForm*>(QApplication::activeModalWidget());
      // With no dialog, or another one, the script is skipped and shown stays false, which fails
      // the expectation at the end instead of passing unnoticed.
      if (!form) return;
      shown = true;
      AScript(*form);
    });
    TdxShowFontFormCommand(Control).Execute();
    // The registration sits in a shared instance that outlives the fixture, so it is taken back
    // before the next test.
    TdxDiveDizuDialogForms::Instance().Unregister(TdxDiveDizuDialog::Font);
    EXPECT_TRUE(shown);
  }
  // The run is looked up anew on each call, because formatting part of the text splits it into
  // more runs and shifts their indexes.
  const auto& FormattingAt(int32_t APosition) {
    const TdxDocumentModelPosition at = TdxPositionConverter::ToDocumentModelPosition(&MainStory(), APosition);
    return MainStory().GetRuns()->GetItem(at.RunIndex())->GetMergedCharacterFormatting();
  }
  // Sends real key events, so the edit's own key handling takes part, which setText would bypass.
  // Each character is a change of its own, so the dialog also passes through every partly typed
  // name or number before the final text.
  static void TypeInto(QLineEdit& AEdit, const QString& AText) {
    AEdit.setFocus();
    AEdit.selectAll();
    QTest::keyClick(&AEdit, Qt::Key_Backspace);
    QTest::keyClicks(&AEdit, AText);
  }
  static void Click(QWidget* AWidget) { QTest::mouseClick(AWidget, Qt::LeftButton); }
  // On the box itself: a check box wider than its caption takes no click beyond it.
  static void Click(QCheckBox* ABox) { QTest::mouseClick(ABox, Qt::LeftButton, {}, QPoint(6, ABox->height() / 2)); }
  // AName must be the object name of a label on the form: findChild gives null for an unknown
  // name, and the result is used straight away.
  static QString Label(TzaDiveDizuFontDialogForm& AForm, const char* AName) {
    return AForm.findChild<QLabel*>(QString::fromLatin1(AName))->text();
  }

  // Made as a member initializer, so it exists before SetUp installs it. Being shared, it stays
  // readable here while the message box in use holds it too.
  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

TEST_F(FontDialogTest, ShowsItsCaptions) {
  const auto form = Open();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Font"));
  const std::pair<const char*, const char*> labels[] = {
      {"lciFontName", "Font:"},          {"lciFontStyle", "Font style:"},
      {"lciFontSize", "Size:"},          {"lciFontColor", "Font Color:"},
      {"lciUnderlineStyle", "Underline style:"}, {"lciUnderlineColor", "Underline color:"},
      {"lblEffects", "Effects"},         {"lblPreview", "Preview"}};
  for (const auto& [name, text] : labels) EXPECT_EQ(Label(*form, name), QString::fromLatin1(text)) << name;
  // The ampersand is part of the text Qt returns and marks the shortcut letter, so a moved
  // shortcut fails here just as a changed word does.
  const std::pair<const char*, const char*> boxes[] = {
      {"cbStrikethrough", "Stri&kethrough"}, {"cbDoubleStrikethrough", "Double strikethrou&gh"},
      {"cbUnderlineWordsOnly", "&Underline words only"}, {"cbSuperscript", "Su&perscript"},
      {"cbSubscript", "Su&bscript"},         {"cbAllCaps", "&All caps"},
      {"cbHidden", "&Hidden"}};
  for (const auto& [name, text] : boxes) EXPECT_EQ(form->CheckBox(name)->text(), QString::fromLatin1(text)) << name;
  EXPECT_EQ(form->OkButton()->text(), QStringLiteral("OK"));
  EXPECT_EQ(form->CancelButton()->text(), QStringLiteral("Cancel"));
}

TEST_F(FontDialogTest, TheNoteTellsAnInstalledFontAnUnknownOneAndAnImitatedStyle) {
  const auto form = Open();
  EXPECT_EQ(form->FontNameEdit()->text(), QStringLiteral("Liberation Sans"));
  EXPECT_EQ(form->FontNameWarning(), QString::fromStdU16String(TrueTypeNote));
  TypeInto(*form->FontNameEdit(), QStringLiteral("No Such Font"));
  EXPECT_EQ(form->FontNameWarning(), QString::fromStdU16String(NotInstalledNote));
  // This family is known only because the global font environment beside the font helper tests
  // adds it, so both files must be in one test program. Its sole face is bold, so the Regular
  // style it shows has to be imitated.
  TypeInto(*form->FontNameEdit(), QStringLiteral("Velmo Bold Only"));
  EXPECT_EQ(form->FontStyleEdit()->text(), QStringLiteral("Regular"));
  EXPECT_EQ(form->FontNameWarning(), QString::fromStdU16String(ImitatedNote));
  TypeInto(*form->FontNameEdit(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(form->FontNameWarning(), QString::fromStdU16String(TrueTypeNote));
}

// A typed decimal comma stays: dropped, "10,5" would be taken for 105 points.
TEST_F(FontDialogTest, TheSizeBoxTakesDigitsAndADecimalCommaOrPointFromTheKeys) {
  const struct {
    const char* Typed;
    // Shown is what survives the key filter: "1a4 " loses the letter and the space and becomes 14.
    // DoubleSize is in half points, so 14 gives 28 and 10,5 gives 21.
    const char* Shown;
    int32_t DoubleSize;
  } cases[] = {{"1a4 ", "14", 28}, {"10,5", "10,5", 21}, {"10.5", "10.5", 21}};
  for (const auto& c : cases) {
    const auto form = Open();
    TypeInto(*form->FontSizeEdit(), QString::fromLatin1(c.Typed));
    EXPECT_EQ(form->FontSizeEdit()->text(), QString::fromLatin1(c.Shown)) << c.Typed;
    EXPECT_TRUE(form->FormCloseQuery()) << c.Typed;
    EXPECT_EQ(form->GetController()->Parameters().Values.Info().GetDoubleFontSize(), c.DoubleSize) << c.Typed;
  }
}

TEST_F(FontDialogTest, AnInvalidSizeIsReportedAndOkStaysOpen) {
  struct TCase {
    const char* Text;
    const char16_t* Error;
  };
  // 10.3 doubles to 20.6, which is no whole number of half points, so it is not accepted as a
  // number at all. 2000 reads well but exceeds the upper limit, so it gets the range message.
  const TCase cases[] = {{"10.3", u"This is not a valid number."}, {"2000", u"The number must be between 1 and 1638."}};
  for (const TCase& c : cases) {
    const auto form = Open();
    // Messages serves both cases, so without clearing, the second one would count two errors.
    Messages->Errors.clear();
    form->FontSizeEdit()->selectAll();
    // Inserted in one edit rather than typed, replacing the selected text. The refused text must
    // still stand in the box afterwards, so that it can be corrected.
    form->FontSizeEdit()->insert(QString::fromLatin1(c.Text));
    Click(form->OkButton());
    EXPECT_TRUE(form->isVisible()) << c.Text;
    EXPECT_NE(form->result(), QDialog::Accepted);
    ASSERT_EQ(Messages->Errors.size(), 1u) << c.Text;
    EXPECT_EQ(Messages->Errors[0].second, c.Error);
    EXPECT_EQ(form->FontSizeEdit()->text(), QString::fromLatin1(c.Text));
  }
}

TEST_F(FontDialogTest, AStyleTheListDoesNotHoldKeepsTheDialogOpen) {
  const auto form = Open();
  TypeInto(*form->FontStyleEdit(), QStringLiteral("Heavy"));
  Click(form->OkButton());
  EXPECT_TRUE(form->isVisible());
  ASSERT_EQ(Messages->Errors.size(), 1u);
  // Lower case on purpose: the typed style is matched to "Bold" in the list whatever its case, and
  // OK then closes the dialog.
  TypeInto(*form->FontStyleEdit(), QStringLiteral("bold"));
  Click(form->OkButton());
  EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(FontDialogTest, UnderlineWordsOnlyShowsSingleAndRestoresTheStyleBefore) {
  const auto form = Open();
  QCheckBox& wordsOnly = *form->CheckBox("cbUnderlineWordsOnly");
  TdxUnderlineComboBox& styles = *form->UnderlineStyleBox();
  EXPECT_EQ(styles.currentText(), QStringLiteral("(none)"));
  EXPECT_FALSE(form->UnderlineColorEdit()->isEnabled());
  Click(&wordsOnly);
  EXPECT_EQ(styles.currentText(), QStringLiteral("Single"));
  EXPECT_TRUE(form->UnderlineColorEdit()->isEnabled());
  Click(&wordsOnly);
  EXPECT_EQ(styles.currentText(), QStringLiteral("(none)"));
  EXPECT_FALSE(form->UnderlineColorEdit()->isEnabled());
  // With a style already chosen, checking the box replaces Dotted by Single and unchecking brings
  // Dotted back, so the earlier style has to be remembered, not reset to none.
  styles.setCurrentIndex(styles.findText(QStringLiteral("Dotted")));
  Click(&wordsOnly);
  EXPECT_EQ(styles.currentText(), QStringLiteral("Single"));
  Click(&wordsOnly);
  EXPECT_EQ(styles.currentText(), QStringLiteral("Dotted"));
  Click(&wordsOnly);
  // Choosing a style while the box is checked goes the other way: the box is unchecked, and the
  // new choice stays instead of giving way to the remembered Dotted.
  styles.setCurrentIndex(styles.findText(QStringLiteral("Double")));
  EXPECT_EQ(wordsOnly.checkState(), Qt::Unchecked);
  EXPECT_EQ(styles.currentText(), QStringLiteral("Double"));
}

TEST_F(FontDialogTest, EffectsShowTheSelectionAndItsCapabilities) {
  Apply<TdxRunFontStrikeoutTypeModifier>(0, 6, TzaDiveDizuStrikeoutType::Double);
  Model().GetDocumentCapabilities()->CharacterFormattingDetailed().SetAllCaps(TdxDocumentCapability::Disabled);
  {
    const auto form = Open();
    EXPECT_EQ(form->CheckBox("cbStrikethrough")->checkState(), Qt::Unchecked);
    EXPECT_EQ(form->CheckBox("cbDoubleStrikethrough")->checkState(), Qt::Checked);
    EXPECT_FALSE(form->CheckBox("cbAllCaps")->isEnabled());
    EXPECT_TRUE(form->CheckBox("cbHidden")->isEnabled());
  }
  // Characters 0 and 1 become single while the rest stay double. The selection now holds both
  // kinds, so neither box can claim a definite state.
  Apply<TdxRunFontStrikeoutTypeModifier>(0, 2, TzaDiveDizuStrikeoutType::Single);
  const auto form = Open();
  EXPECT_EQ(form->CheckBox("cbStrikethrough")->checkState(), Qt::PartiallyChecked);
  EXPECT_EQ(form->CheckBox("cbDoubleStrikethrough")->checkState(), Qt::PartiallyChecked);
}

TEST_F(FontDialogTest, AMixedStyleShowsNoneAndOkKeepsEachRunWhileAppliingTheChangeAsOneStep) {
  Apply<TdxRunFontBoldModifier>(0, 3, true);
  TdxDocumentHistory& history = *Model().History();
  // Counted after the bold change above, so the difference at the end is the dialog's work alone.
  const int32_t steps = history.GetCount();
  RunCommand([&](TzaDiveDizuFontDialogForm& AForm) {
    EXPECT_EQ(AForm.FontStyleEdit()->text(), QString());
    EXPECT_EQ(AForm.FontStyleList()->currentRow(), -1);
    TypeInto(*AForm.FontSizeEdit(), QStringLiteral("20"));
    Click(static_cast<QCheckBox*>(AForm.CheckBox("cbHidden")));
    Click(AForm.OkButton());
  });
  // Bold was mixed and left untouched, so it must not be written: character 1 keeps bold and
  // character 4 stays without it. The size, 20 points or 40 half points, and the hidden flag reach
  // both runs.
  EXPECT_TRUE(FormattingAt(1).GetFontBold());
  EXPECT_FALSE(FormattingAt(4).GetFontBold());
  for (int32_t position : {1, 4}) {
    EXPECT_EQ(FormattingAt(position).GetDoubleFontSize(), 40) << position;
    EXPECT_TRUE(FormattingAt(position).GetHidden()) << position;
  }
  EXPECT_EQ(history.GetCount(), steps + 1);
}

TEST_F(FontDialogTest, ThePreviewShowsTheFontsNameInTheChosenFormattingAndNothingForAnEmptyName) {
  const auto form = Open();
  EXPECT_EQ(form->PreviewText(), u"Liberation Sans");
  TdxFontItemsListBox& styles = *form->FontStyleList();
  // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to the
  // list. Item 1 is Bold in the order this font lists its styles.
  QTest::mouseClick(styles.viewport(), Qt::LeftButton, {}, styles.visualItemRect(styles.item(1)).center());
  EXPECT_EQ(form->FontStyleEdit()->text(), QStringLiteral("Bold"));
  EXPECT_EQ(form->PreviewText(), u"Liberation Sans");
  EXPECT_TRUE(form->PreviewFormatting().GetFontBold());
  EXPECT_EQ(form->PreviewFormatting().GetFontName(), u"Liberation Sans");
  TypeInto(*form->FontNameEdit(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(form->PreviewText(), u"DejaVu Sans");
  EXPECT_EQ(form->PreviewFormatting().GetFontName(), u"DejaVu Sans");
  form->FontNameEdit()->clear();
  EXPECT_EQ(form->PreviewText(), u"");
}

TEST_F(FontDialogTest, CancelAppliesNothing) {
  TdxDocumentHistory& history = *Model().History();
  const int32_t steps = history.GetCount();
  RunCommand([&](TzaDiveDizuFontDialogForm& AForm) {
    Click(static_cast<QCheckBox*>(AForm.CheckBox("cbAllCaps")));
    Click(AForm.CancelButton());
  });
  EXPECT_FALSE(FormattingAt(1).GetAllCaps());
  EXPECT_EQ(history.GetCount(), steps);
}

}  // namespace
}  // namespace velmo::test
