/*
 * Drives the dialogs that customize numbered, outline and bulleted lists through their own
 * widgets, and checks what reaches the levels of the list. A typical test copies a template list,
 * opens a form over the levels of that copy, edits by keys, clicks or the controller, and reads
 * the level properties back after OK. Until OK the edits stay in the form and its controller, so
 * several tests also read the list before it or after Cancel. The six bullet slots are shared by
 * all bullet forms and outlive them, so a test that changes a slot saves the array first and puts
 * it back at its end.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomizeList.h"

#include "NumberingTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.NumberFormatEditor.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.SimpleControl.h"
#include "dialogs/zaDiveDizu.Dialogs.NumberFormat.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "platform/Platform.Dialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace velmo::test {
namespace {

using T = TzaDiveDizuNumberingType;
using NF = TzaDiveDizuNumberingFormat;

class CustomizeListTest : public TNumberingTest {
protected:
  void SetUp() override {
    TNumberingTest::SetUp();
    SetMessageBox(Messages);
  }
  // Uninstalls the scripted message box, so that it does not stay in place for tests that run
  // after this one.
  void TearDown() override { SetMessageBox(nullptr); }

  // Initialize comes before show, so the widgets already hold the values of the level when the
  // form appears. AStart goes to the controller only: the list keeps its own start until OK, which
  // then writes AStart unless the edit was changed. AList must outlive the returned form, because
  // OK writes into its levels.
  template <class TForm>
  std::unique_ptr<TForm> OpenNumbered(TdxAbstractNumberingList& AList, int32_t ALevel = 0, int32_t AStart = 1) {
    auto form = std::make_unique<TForm>();
    form->Initialize(TdxSimpleNumberingListFormControllerParameters(Control, AList.GetLevels(), ALevel, AStart));
    form->show();
    ProcessEvents();
    return form;
  }
  // Bulleted forms get no start value, and here they are opened on level 0 only.
  std::unique_ptr<TzaDiveDizuBulletedListDialogForm> OpenBulleted(TdxAbstractNumberingList& AList) {
    auto form = std::make_unique<TzaDiveDizuBulletedListDialogForm>();
    form->Initialize(TdxBaseNumberingListFormControllerParameters(Control, AList.GetLevels(), 0));
    form->show();
    ProcessEvents();
    return form;
  }
  // Typing goes through the inner line edit, so the form reacts as it does to a user. Selecting
  // all first makes the keys replace the old number: without it, typing 5 over 1 would leave both
  // digits. No Enter or focus change follows, so the callers rely on the value being taken while
  // it is typed.
  static void TypeInto(QAbstractSpinBox* AEdit, const QString& AText) {
    auto* edit = AEdit->findChild<QLineEdit*>();
    edit->selectAll();
    QTest::keyClicks(edit, AText);
  }
  // Reads from the list itself and not from the form, so it shows only what has been applied.
  static const TdxListLevelProperties& Values(TdxAbstractNumberingList& AList, int32_t ALevel) {
    return AList.GetLevels().GetItem(ALevel).GetListLevelProperties();
  }

  // A member, so that a test can look at Warned after the form has reported something.
  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

// The order matters beyond this test: others pick a style by its index, such as 3 for UpperLetter
// and 4 for LowerLetter. Texts are compared for the first five styles only; the spelled-out ones
// have a test of their own.
TEST_F(CustomizeListTest, NumberStylesAreTheFourteenFormatsWrittenOneTwoThree) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Customize Numbered List"));
  ASSERT_EQ(form->cmbDisplayFormat->count(), 14);
  const char* expected[] = {"1,2,3...", "I,II,III...", "i,ii,iii...", "A,B,C...", "a,b,c..."};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(form->cmbDisplayFormat->itemText(i), QString::fromLatin1(expected[i]));
  const NF order[] = {NF::Decimal,      NF::UpperRoman,   NF::LowerRoman,  NF::UpperLetter, NF::LowerLetter,
                      NF::Ordinal,      NF::CardinalText, NF::OrdinalText, NF::DecimalZero, NF::RussianUpper,
                      NF::RussianLower, NF::DecimalEnclosedParentheses, NF::NumberInDash, NF::Chicago};
  // The item data holds the enum value as an int, which ties an entry to its format independently
  // of its text.
  for (int i = 0; i < 14; ++i) EXPECT_EQ(form->cmbDisplayFormat->itemData(i).toInt(), static_cast<int>(order[i])) << i;
}

// With the field formatter's word converters, as the editor starts.
TEST_F(CustomizeListTest, TheSpelledOutStylesShowTheirWords) {
  TdxFieldCalculatorService::InitializeClass();
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  const char* expected[] = {"1st,2nd,3rd...", "One,Two,Three...", "First,Second,Third..."};
  // Offset 5 skips the roman, letter and plain decimal styles, so i = 0, 1, 2 reads Ordinal,
  // CardinalText and OrdinalText.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form->cmbDisplayFormat->itemText(5 + i), QString::fromLatin1(expected[i])) << i;
}

TEST_F(CustomizeListTest, AStyleWithASmallerRangeRechecksTheStartAndNeitherEnterNorOkClose) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  TypeInto(form->edStart, QStringLiteral("1000"));
  EXPECT_TRUE(form->IsCloseForm());
  form->cmbDisplayFormat->setCurrentIndex(3);  // A, B, C: 1 to 780
  // The start edit was not touched again: 1000 was valid for Decimal and fails now only because
  // the new style ends at 780.
  EXPECT_FALSE(form->IsCloseForm());
  QTest::keyClick(&form->edtNumberFormat->Control(), Qt::Key_Return);
  EXPECT_TRUE(form->isVisible());
  form->btnOk->click();
  EXPECT_TRUE(form->isVisible());
  // Rejected is also the result a QDialog has before it is closed, so it is the visibility checks
  // above that prove the form stayed open.
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_FALSE(Messages->Warned.empty());
  EXPECT_EQ(Values(list, 0).GetStart(), 1) << "nothing applied";
  // The refusal must not block the form for good: 3 lies within 1 to 780, so the same form can now
  // be accepted with the letter style still chosen.
  TypeInto(form->edStart, QStringLiteral("3"));
  EXPECT_TRUE(form->IsCloseForm());
  form->btnOk->click();
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Values(list, 0).GetStart(), 3);
  EXPECT_EQ(Values(list, 0).GetFormat(), NF::UpperLetter);
}

// Edits are kept per level in the controller. Start 5 and the second separator are set on level 0,
// row 2 then shows its own start of 1, and going back to row 0 must bring both edits back. Only OK
// moves them into the list.
TEST_F(CustomizeListTest, TheOutlineDialogKeepsALevelsEditsWhenAnotherIsChosen) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::MultiLevel));
  auto form = OpenNumbered<TzaDiveDizuMultiLevelNumberingListDialogForm>(list);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Customize Outline Numbered List"));
  ASSERT_EQ(form->lbBoxLevel->count(), 9);
  TypeInto(form->edStart, QStringLiteral("5"));
  form->cmbFollowNumber->setCurrentIndex(1);
  form->lbBoxLevel->setCurrentRow(2);
  EXPECT_EQ(form->edStart->text(), QStringLiteral("1"));
  EXPECT_EQ(form->GetController().EditedLevelIndex(), 2);
  form->lbBoxLevel->setCurrentRow(0);
  EXPECT_EQ(form->edStart->text(), QStringLiteral("5"));
  EXPECT_EQ(form->cmbFollowNumber->currentIndex(), 1);
  form->btnOk->click();
  EXPECT_EQ(Values(list, 0).GetStart(), 5);
  // Entry 1 of the follow-number combo, chosen above, stands for a space as separator.
  EXPECT_EQ(Values(list, 0).GetSeparator(), u' ');
}

// The number begins at "aligned at" and the text at "indent at", and the form turns the two into a
// left indent and a first line indent. With 1 and 0,5 the left indent is 0.5 cm and the first line
// is indented by 1 - 0.5 = 0.5 cm. With 1 and 1 the left indent is 1 cm and there is no first line
// indent.
TEST_F(CustomizeListTest, AlignedAtAndIndentAtGiveTheLevelsIndents) {
  using F = TzaDiveDizuParagraphFirstLineIndent;
  // Set before a form is opened, so that the bare numbers typed below are taken as centimetres.
  // They use a comma as the decimal separator.
  Control->InnerControl()->SetMeasurementUnit(TzaDiveDizuDocumentUnit::Centimeter);
  struct TCase {
    const char* AlignedAt;
    const char* IndentAt;
    F Type;
  };
  for (const TCase& c : {TCase{"1", "0,5", F::Indented}, TCase{"1", "1", F::None}}) {
    TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
    auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
    TypeInto(form->edtAligned, QString::fromLatin1(c.AlignedAt));
    TypeInto(form->edtIndent, QString::fromLatin1(c.IndentAt));
    form->btnOk->click();
    const TdxParagraphProperties& properties = list.GetLevels().GetItem(0).GetParagraphProperties();
    // The cast drops any fraction of a model unit, and doubling the result can add to the
    // difference, hence the tolerance of 1 in the comparisons.
    const int32_t halfCm = static_cast<int32_t>(Model().UnitConverter().CentimetersToModelUnitsF(0.5f));
    EXPECT_NEAR(properties.GetLeftIndent(), c.Type == F::None ? 2 * halfCm : halfCm, 1) << c.IndentAt;
    EXPECT_EQ(properties.GetFirstLineIndentType(), c.Type) << c.IndentAt;
    EXPECT_NEAR(properties.GetFirstLineIndent(), c.Type == F::None ? 0 : halfCm, 1) << c.IndentAt;
  }
}

TEST_F(CustomizeListTest, TheNumberFormatEditorShowsTheLevelsFormatAndWritesItBack) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  EXPECT_EQ(form->DisplayFormatHelper().GetDisplayFormatString(), u"%0:s.");
  form->cmbDisplayFormat->setCurrentIndex(4);
  form->GetController().SetDisplayFormat(u"(%0:s)");
  // SetDisplayFormat changes the controller only; UpdateForm then loads the new format into the
  // editor, which the next check reads.
  form->UpdateForm();
  EXPECT_EQ(form->DisplayFormatHelper().GetDisplayFormatString(), u"(%0:s)");
  form->btnOk->click();
  EXPECT_EQ(Values(list, 0).GetDisplayFormatString(), u"(%0:s)");
  EXPECT_EQ(Values(list, 0).GetFormat(), NF::LowerLetter);
}

// The form opens with start 4 while the list has 1, so a value written on Cancel would show up as
// 4.
TEST_F(CustomizeListTest, CancelLeavesTheListAsItWas) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list, 0, 4);
  form->btnCancel->click();
  EXPECT_EQ(form->result(), QDialog::Rejected);
  EXPECT_EQ(Values(list, 0).GetStart(), 1);
}

// ---- bullets ----

TEST_F(CustomizeListTest, TheSixSlotsStartWithTheDefaultBulletsAndAForeignBulletTakesSlotOne) {
  auto& symbols = TdxBulletedListFormHelper::SymbolsProperties();
  // A copy by value, taken before any form opens, since symbols refers to the shared array itself.
  const std::array<TdxSymbolProperties, 6> initial = symbols;
  const std::pair<char16_t, const char16_t*> expected[] = {{u'\u00B7', u"Symbol"},    {u'\u00FC', u"Wingdings"},
                                                           {u'\u0158', u"Wingdings"}, {u'\u0076', u"Wingdings"},
                                                           {u'\u006F', u"Courier New"}, {u'\u00A7', u"Wingdings"}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(symbols[i].UnicodeChar, expected[i].first) << i;
    EXPECT_EQ(symbols[i].FontName, expected[i].second) << i;
  }
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Bullet));
  {
    // The inner block destroys this form before the list is changed, so the second form reads the
    // new bullet from scratch.
    auto form = OpenBulleted(list);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Customize Bulleted List"));
    EXPECT_EQ(form->GetSelectedIndex(), 0) << "the default bullet is slot 1";
    EXPECT_TRUE(form->SymbolBox(0)->Active());
  }
  // Makes the level use a character and font pair that none of the six slots holds.
  InListModelUpdate(*list.DocumentModel(), [&] {
    list.GetLevels().GetItem(0).GetListLevelProperties().SetDisplayFormatString(u"\u2022");
    list.GetLevels().GetItem(0).GetCharacterProperties().SetFontName(u"Arial");
  });
  {
    auto form = OpenBulleted(list);
    EXPECT_EQ(form->GetSelectedIndex(), 0);
    EXPECT_EQ(form->SymbolBox(0)->Symbol(), TdxSymbolProperties(u'\u2022', u"Arial"));
  }
  // The second form was never accepted, so the slot is replaced when the dialog opens and not on
  // OK.
  EXPECT_EQ(symbols[0], TdxSymbolProperties(u'\u2022', u"Arial")) << "kept for later dialogs";
  symbols = initial;
}

// Digit n selects index n - 1, so 4 gives index 3. Right and Down go one box forward, Left and Up
// one box back, and both directions wrap between index 5 and index 0.
TEST_F(CustomizeListTest, DigitsChooseABoxArrowsMoveAndADoubleClickApplies) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Bullet));
  auto form = OpenBulleted(list);
  QTest::keyClick(form->btnCharacter, Qt::Key_4);
  EXPECT_EQ(form->GetSelectedIndex(), 3);
  EXPECT_TRUE(form->SymbolBox(3)->Active());
  EXPECT_FALSE(form->SymbolBox(0)->Active());
  QTest::keyClick(form->SymbolBox(3), Qt::Key_Right);
  EXPECT_EQ(form->GetSelectedIndex(), 4);
  QTest::keyClick(form->SymbolBox(4), Qt::Key_Up);
  EXPECT_EQ(form->GetSelectedIndex(), 3);
  QTest::keyClick(form->btnCharacter, Qt::Key_1);
  QTest::keyClick(form->SymbolBox(0), Qt::Key_Left);
  EXPECT_EQ(form->GetSelectedIndex(), 5) << "from the first to the last";
  QTest::keyClick(form->SymbolBox(5), Qt::Key_Down);
  EXPECT_EQ(form->GetSelectedIndex(), 0) << "from the last to the first";
  // No click on OK follows: the double click selects box 1 and accepts the form in one go.
  // Character and font are both checked, because the same code shows another sign in another font.
  QTest::mouseDClick(form->SymbolBox(1), Qt::LeftButton);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Values(list, 0).GetDisplayFormatString(), u"\u00FC");
  EXPECT_EQ(list.GetLevels().GetItem(0).GetCharacterProperties().GetInfo().Info().GetFontName(), u"Wingdings");
}

TEST_F(CustomizeListTest, TheCharacterButtonAsksTheSymbolDialogAndStoresItsChoice) {
  auto& symbols = TdxBulletedListFormHelper::SymbolsProperties();
  const std::array<TdxSymbolProperties, 6> initial = symbols;
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Bullet));
  auto form = OpenBulleted(list);
  // Stays empty if the handler is never called, which tells "not asked" apart from a wrong symbol.
  std::optional<TdxSymbolProperties> asked;
  Control->OnSymbolFormShowing = [&](void*, TdxSymbolFormShowingEventArgs& AArgs) {
    // The symbol dialog answers through the callback it was given.
    const TdxSymbolFormValues& values = AArgs.ControllerParameters().Values;
    asked = values.SymbolProperties;
    values.Callback(TdxSymbolProperties(u'\u263A', u"DejaVu Sans"), values.CallbackData);
    AArgs.SetHandled(true);
  };
  // Key 3 makes index 2 the active slot, so the dialog must be offered initial[2] and its answer
  // must land in that slot.
  QTest::keyClick(form->btnCharacter, Qt::Key_3);
  form->btnCharacter->click();
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(*asked, initial[2]);
  form->btnOk->click();
  EXPECT_EQ(symbols[2], TdxSymbolProperties(u'\u263A', u"DejaVu Sans"));
  EXPECT_EQ(Values(list, 0).GetDisplayFormatString(), u"\u263A");
  symbols = initial;
}

}  // namespace
}  // namespace velmo::test

namespace velmo::test {
namespace {

// Adds nothing to the fixture; it gives the editor tests a suite name of their own while they use
// the same helpers.
class NumberFormatEditorTest : public CustomizeListTest {};

TEST_F(NumberFormatEditorTest, EditingTheEditorWritesTheLevelsFormat) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  // The editor holds a document of its own, apart from the one in Control. Appending ")" there
  // turns "%0:s." into "%0:s.)", which must reach the controller without OK.
  TdxDocumentModel& model = form->edtNumberFormat->GetDocumentModel();
  InListModelUpdate(model, [&] {
    TdxPieceTable& story = *model.GetPieceTable();
    story.InsertText(story.GetDocumentEndLogPosition(), u")");
  });
  ProcessEvents();
  EXPECT_EQ(form->GetController().DisplayFormat(), u"%0:s.)");
}

TEST_F(NumberFormatEditorTest, EnterClosesWithValidValuesAndTabMovesToTheFontButton) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list, 0, 6);
  // A widget reports hasFocus only in an active window, so the Tab check depends on this call.
  form->activateWindow();
  form->edtNumberFormat->Control().setFocus();
  QTest::keyClick(&form->edtNumberFormat->Control(), Qt::Key_Tab);
  EXPECT_TRUE(form->btnFont->hasFocus());
  // keyClick delivers to the widget it is given, so the editor gets Enter although the font button
  // now has the focus. Start 6 is valid for the style, so Enter accepts the form here.
  QTest::keyClick(&form->edtNumberFormat->Control(), Qt::Key_Return);
  EXPECT_EQ(form->result(), QDialog::Accepted);
  EXPECT_EQ(Values(list, 0).GetStart(), 6);
}

}  // namespace
}  // namespace velmo::test

namespace velmo::test {
namespace {

TEST_F(CustomizeListTest, TheFontButtonEditsTheLevelsCharacterProperties) {
  TdxAbstractNumberingList& list = PrivateCopy(TemplateList(T::Simple));
  auto form = OpenNumbered<TzaDiveDizuSimpleNumberingListDialogForm>(list);
  // Plays the part of the font dialog: it edits the values it was handed, reports OK and marks the
  // event as handled.
  Control->OnFontFormShowing = [](void*, TdxFontFormShowingEventArgs& AArgs) {
    TdxMergedCharacterProperties& values = AArgs.ControllerParameters().Values;
    values.Info().SetFontName(u"Liberation Mono");
    // The options tell which properties of the info count as set, so the flag has to go along with
    // the name.
    values.Options().SetValue(TzaDiveDizuUsedCharacterFormattingOption::UseFontName, true);
    AArgs.SetDialogResult(TModalResult::mrOk);
    AArgs.SetHandled(true);
  };
  form->btnFont->click();
  // A lambda, so that each call reads the list afresh, once before OK and once after it.
  const auto fontName = [&] { return list.GetLevels().GetItem(0).GetCharacterProperties().GetInfo().Info().GetFontName(); };
  EXPECT_NE(fontName(), u"Liberation Mono") << "not before OK";
  form->btnOk->click();
  EXPECT_EQ(fontName(), u"Liberation Mono");
}

}  // namespace
}  // namespace velmo::test
