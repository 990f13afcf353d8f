/*
 * Drives a concrete dialog form over a unit-test control and checks how the base form turns
 * lengths, item choices, colours and localized texts into editor contents and back. Opening a form
 * sets the control's unit, then Initialize creates the controller, installs the measurement helper
 * and fills the editors. Edits made afterwards raise Qt signals whose handlers bump a counter in
 * the controller, so a test can tell user input from a programmatic refill. The combo box, spin
 * edit and colour button tests work on locally built widgets and use the form only for its helper
 * methods.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.CustomDialogForm.h"

#include "dialogs/ui/DialogTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Strs.h"
#include "foundation/zaDiveDizu.Strs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>

namespace velmo::test {
namespace {

// A controller with one length and one choice, counting what is written into it.
class TTestController : public TdxFormController {
public:
  // Lengths are held at 1440 to the inch, so this default shows as 1" and half an inch is 720.
  TdxNullableValue<int32_t> Width = 1440;
  int32_t Choice = 2;
  // Raised by the form's signal handlers, not by ApplyChanges; a refill that leaves it at 0 ran
  // with the handlers detached.
  int32_t Writes = 0;
  void ApplyChanges() override {}
};

// Supplies the overrides the base form calls and exposes its two editors. The editors are created
// by member initializers, which run before the constructor body, so they exist when the layout
// receives them; the form is their Qt parent and deletes them.
class TTestForm : public TzaDiveDizuCustomDialogForm {
public:
  TTestForm() {
    LayoutRoot()->addWidget(WidthEdit);
    LayoutRoot()->addWidget(ChoiceCombo);
  }

  void Initialize(const TdxFormControllerParameters& AParameters) override {
    // The base call comes first because the unit and its description, used just below to build the
    // helper, depend on the control passed in.
    TzaDiveDizuCustomDialogForm::Initialize(AParameters);
    // Step 0.1, two decimals and a range of 0 to 22 inches, with the bounds converted to the unit
    // being shown. ValidateEdit quotes these bounds in its error message.
    InitializeMeasurementUnitEdit(
        WidthEdit, ToMeasurementType(UnitType()),
        std::make_unique<TdxMeasurementUnitEditHelper>(UnitTypeDescription(), 0.1, 2, InchesToUIUnit(0),
                                                       InchesToUIUnit(22)));
    // Must follow the helper's installation: an editor without a helper is only cleared when a
    // value is set, so an earlier fill would leave the width blank.
    UpdateForm();
  }
  // The unchecked cast holds because CreateController makes a TTestController; call this only once
  // Initialize has run.
  TTestController& Values() const { return *static_cast<TTestController*>(Controller()); }

  TdxMeasurementUnitEdit* WidthEdit = new TdxMeasurementUnitEdit(this);
  QComboBox* ChoiceCombo = new QComboBox(this);
  TdxString Caption;
  bool FailUpdate = false;
  bool Subscribed = false;

protected:
  std::unique_ptr<TdxFormController> CreateController(const TdxFormControllerParameters&) override {
    return std::make_unique<TTestController>();
  }
  void ApplyLocalization() override {
    Caption = GetResString(szaDiveDizuDialogButtonCancel);
    setWindowTitle(ToDialogText(Caption));
  }
  void InitializeForm() override {
    // Values 1, 2, 3 sit at indexes 0, 1, 2, so a Choice of 2 selects index 1. Keeping value and
    // index different exposes any mix-up of the two.
    for (int32_t value : {1, 2, 3}) AddItemValue(ChoiceCombo, u"Item " + FromDialogText(QString::number(value)), value);
  }
  void UpdateFormCore() override {
    SetValueToEditor(WidthEdit, Values().Width);
    UpdateSelectedIndex(ChoiceCombo, Values().Choice);
    // Thrown after both editors are filled, so the exception leaves from the middle of an update,
    // while the handlers are detached.
    if (FailUpdate) throw std::runtime_error("refill failed");
  }
  void SubscribeControlsEvents() override {
    Subscribed = true;
    // The text lives in a QLineEdit child of the measurement editor, so the signal is taken from
    // that child.
    connect(WidthEdit->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] { ++Values().Writes; });
    connect(ChoiceCombo, &QComboBox::currentIndexChanged, this, [this] { ++Values().Writes; });
  }
  void UnsubscribeControlsEvents() override {
    Subscribed = false;
    // Null signal and null slot drop every connection from this sender to the form, which is how
    // the lambdas can be removed without stored connection handles.
    disconnect(WidthEdit->findChild<QLineEdit*>(), nullptr, this, nullptr);
    disconnect(ChoiceCombo, nullptr, this, nullptr);
  }
};

class TFormTest : public TDialogTest {
protected:
  void Open(TzaDiveDizuDocumentUnit AUnit) {
    // The unit has to be set before Initialize, which picks the display unit from the control.
    Control.Unit = AUnit;
    Form.Initialize(TdxFormControllerParameters(&Control));
  }
  void Type(QWidget* AWidget, const QString& AText) {
    QLineEdit* edit = AWidget->findChild<QLineEdit*>();
    // Selecting everything first makes the typed keys replace the old text instead of being added
    // to it.
    edit->selectAll();
    QTest::keyClicks(edit, AText);
  }

  // Declared before Form so that it is destroyed after it; the form keeps a pointer to this
  // control.
  TUnitTestControl Control;
  TTestForm Form;
};

TEST_F(TFormTest, ADocumentUnitControlGivesInchesWithTheInchSign) {
  Open(TzaDiveDizuDocumentUnit::Document);
  // Document is not a display unit of its own here: the form falls back to inches.
  EXPECT_EQ(Form.UnitType(), TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(Form.UnitTypeDescription(), u"\"");
  EXPECT_EQ(Form.WidthEdit->text(), QStringLiteral("1\""));
  EXPECT_EQ(Form.Control(), &Control);
}

TEST_F(TFormTest, EachUnitShowsTheLengthInItsOwnTerms) {
  struct TCase {
    TzaDiveDizuDocumentUnit Unit;
    const char* Text;
  };
  const TCase cases[] = {
      {TzaDiveDizuDocumentUnit::Inch, "1\""},
      {TzaDiveDizuDocumentUnit::Centimeter, "2,54 cm"},
      {TzaDiveDizuDocumentUnit::Millimeter, "25,4 mm"},
      {TzaDiveDizuDocumentUnit::Point, "72 pt"},
  };
  for (const TCase& c : cases) {
    // A fresh form per case, since the unit is taken up at initialization. The same 1440 must read
    // back whichever unit is displayed, for example from 25,4 mm.
    TTestForm form;
    Control.Unit = c.Unit;
    form.Initialize(TdxFormControllerParameters(&Control));
    EXPECT_EQ(form.WidthEdit->text(), QString::fromUtf8(c.Text)) << c.Text;
    EXPECT_EQ(form.GetValueFromEditor(form.WidthEdit), 1440.0) << c.Text;
  }
}

TEST_F(TFormTest, HalfAnInchTypedReadsSevenHundredTwenty) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Type(Form.WidthEdit, QStringLiteral("0,5"));
  int32_t value = 0;
  ASSERT_TRUE(Form.TryGetValueFromEditor(Form.WidthEdit, value));
  EXPECT_EQ(value, 720);
}

TEST_F(TFormTest, ArrowKeysStepTheLengthByTheHelpersIncrement) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Form.WidthEdit->setFocus();
  QTest::keyClick(Form.WidthEdit, Qt::Key_Up);
  EXPECT_EQ(Form.WidthEdit->text(), QStringLiteral("1,1\""));
  QTest::keyClick(Form.WidthEdit, Qt::Key_Down);
  QTest::keyClick(Form.WidthEdit, Qt::Key_Down);
  // One step up from 1 gives 1,1; two steps down then pass 1 and end at 0,9.
  EXPECT_EQ(Form.WidthEdit->text(), QStringLiteral("0,9\""));
}

TEST_F(TFormTest, AnOutOfRangeLengthIsRejectedWithTheHelpersBounds) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Type(Form.WidthEdit, QStringLiteral("23"));
  EXPECT_EQ(Form.GetValueFromEditor(Form.WidthEdit), std::nullopt);
  // With false as second argument the range check is skipped and the raw value comes back, 33120;
  // by default 23 exceeds 22 and yields null.
  EXPECT_EQ(Form.GetValueFromEditor(Form.WidthEdit, false), 23.0 * 1440);
  EXPECT_FALSE(Form.WidthEdit->ValidateEdit());
  ASSERT_EQ(Messages->Errors.size(), 1u);
  EXPECT_EQ(Messages->Errors[0].second, u"The measurement must be between 0\" and 22\".");
}

TEST_F(TFormTest, AnEditorWithoutAHelperReadsNullAndIsOnlyCleared) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Form.RemoveMeasurementUnitEdit(Form.WidthEdit);
  EXPECT_EQ(Form.GetMeasurementUnitEditHelper(Form.WidthEdit), nullptr);
  EXPECT_EQ(Form.GetValueFromEditor(Form.WidthEdit), std::nullopt);
  // The value 720 is not null, yet the text ends up empty: without a helper there is no unit to
  // format it in.
  Form.SetValueToEditor(Form.WidthEdit, TdxNullableValue<int32_t>(720));
  EXPECT_TRUE(Form.WidthEdit->text().isEmpty());
}

TEST_F(TFormTest, ANullValueClearsTheEditor) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Form.SetValueToEditor(Form.WidthEdit, TdxNullableValue<int32_t>());
  EXPECT_TRUE(Form.WidthEdit->text().isEmpty());
  EXPECT_EQ(Form.GetValueFromEditor(Form.WidthEdit), std::nullopt);
}

TEST_F(TFormTest, FillingTheControlsWritesNothingBack) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(Form.Values().Writes, 0);
  Form.Values().Width = 2880;
  Form.Values().Choice = 3;
  // Both values differ from what is shown, so both controls really change here, and a handler left
  // attached would raise Writes. 2880 gives 2", and value 3 selects index 2.
  Form.UpdateForm();
  EXPECT_EQ(Form.Values().Writes, 0);
  EXPECT_EQ(Form.WidthEdit->text(), QStringLiteral("2\""));
  EXPECT_EQ(Form.ChoiceCombo->currentIndex(), 2);
  // Shows the handlers are attached again after the refill; the exact count is left open because
  // replacing text may signal more than once.
  Type(Form.WidthEdit, QStringLiteral("3"));
  EXPECT_GT(Form.Values().Writes, 0);
}

TEST_F(TFormTest, AFailingRefillStillLeavesTheHandlersAttached) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  Form.FailUpdate = true;
  EXPECT_THROW(Form.UpdateForm(), std::runtime_error);
  EXPECT_TRUE(Form.Subscribed);
  // The flag alone only says the subscribe method ran; typing proves that the signals arrive.
  Type(Form.WidthEdit, QStringLiteral("3"));
  EXPECT_GT(Form.Values().Writes, 0);
}

TEST_F(TFormTest, TheTextsAreReadWhenTheFormIsInitialised) {
  auto& repository = TdxResourceStringsRepository::Instance();
  ASSERT_TRUE(repository.SetText(EngineTextsProductKey, "szaDiveDizuDialogButtonCancel", u"Storno"));
  Open(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(Form.windowTitle(), QStringLiteral("Storno"));
  // The repository is a shared singleton, so the override is undone here, both to give the next
  // form the default text and to keep it from reaching other tests.
  repository.ResetTexts(EngineTextsProductKey);
  TTestForm next;
  next.Initialize(TdxFormControllerParameters(&Control));
  EXPECT_EQ(next.windowTitle(), QStringLiteral("Cancel"));
}

TEST_F(TFormTest, ItemValuesAreReadFromTheSelectedItem) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  int32_t value = 0;
  ASSERT_TRUE(TzaDiveDizuCustomDialogForm::TryGetItemValue(Form.ChoiceCombo, value));
  EXPECT_EQ(value, 2);
  Form.ChoiceCombo->setCurrentIndex(-1);
  EXPECT_FALSE(TzaDiveDizuCustomDialogForm::TryGetItemValue(Form.ChoiceCombo, value));
  // A failed read still overwrites the output: the earlier 2 is replaced by -1, so callers must
  // test the result and not rely on the old value.
  EXPECT_EQ(value, -1);
}

TEST_F(TFormTest, AValueNoItemCarriesLeavesNoSelectionAndAnEmptyEdit) {
  QComboBox combo;
  // Editable, so that text left behind in the edit part would show up after the selection is gone.
  combo.setEditable(true);
  for (int32_t value : {10, 20}) TzaDiveDizuCustomDialogForm::AddItemValue(&combo, u"x", value);
  combo.setCurrentIndex(1);
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(&combo, 30);
  EXPECT_EQ(combo.currentIndex(), -1);
  EXPECT_TRUE(combo.currentText().isEmpty());
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(&combo, 20);
  EXPECT_EQ(combo.currentIndex(), 1);
  // -1 is looked up as an item value like 30 above; no item carries it, so the selection is
  // cleared.
  TzaDiveDizuCustomDialogForm::UpdateSelectedIndex(&combo, -1);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(TFormTest, PopulatingAfterNoSelectionSelectsTheFirstItem) {
  QComboBox combo;
  TzaDiveDizuCustomDialogForm::AddItemValue(&combo, u"old", 1);
  combo.setCurrentIndex(-1);
  TzaDiveDizuCustomDialogForm::Populate(&combo, [](QComboBox& ACombo) {
    TzaDiveDizuCustomDialogForm::AddItemValue(&ACombo, u"a", 5);
    TzaDiveDizuCustomDialogForm::AddItemValue(&ACombo, u"b", 6);
    TzaDiveDizuCustomDialogForm::AddItemValue(&ACombo, u"c", 7);
  });
  // Three and not four: the old item is removed before the callback adds the new ones.
  EXPECT_EQ(combo.count(), 3);
  EXPECT_EQ(combo.currentIndex(), 0);
  combo.setCurrentIndex(2);
  TzaDiveDizuCustomDialogForm::Populate(&combo, [](QComboBox& ACombo) {
    for (int32_t value : {1, 2, 3}) TzaDiveDizuCustomDialogForm::AddItemValue(&ACombo, u"n", value);
  });
  // The selection is kept by index, not by value: index 2 held value 7 before and holds 3 now.
  EXPECT_EQ(combo.currentIndex(), 2);
}

// EditorMin and EditorMax are set on the spin edit, while Min and Max are passed to DoValidate.
// With 0 and 0 passed, the editor's own bounds apply, so 64 is refused against 1 to 63; passing 6
// and 10 overrides them, so 5 is refused although the editor allows it.
struct TValidateCase {
  const char* Name;
  const char* Text;
  double EditorMin, EditorMax;
  int32_t Min, Max;
  bool Valid;
  std::u16string_view Warning;
};

TEST_F(TFormTest, DoValidateWarnsAndKeepsTheFocusOnTheEditor) {
  Open(TzaDiveDizuDocumentUnit::Inch);
  const TValidateCase cases[] = {
      {"inside", "12", 1, 63, 0, 0, true, u""},
      {"not a number", "1x", 1, 63, 0, 0, false, u"This is not a valid number."},
      {"above", "64", 1, 63, 0, 0, false, u"The number must be between 1 and 63."},
      {"given bounds", "5", 1, 63, 6, 10, false, u"The number must be between 6 and 10."},
      {"a maximum of 0 accepts any integer", "-99999", 0, 0, 0, 0, true, u""},
  };
  for (const TValidateCase& c : cases) {
    // Warnings pile up in the shared message recorder, so it is emptied to let each case count its
    // own.
    Messages->Warned.clear();
    TdxSpinEdit edit(&Form);
    edit.SetBounds(c.EditorMin, c.EditorMax);
    Type(&edit, QString::fromUtf8(c.Text));
    EXPECT_EQ(Form.DoValidate(&edit, c.Min, c.Max), c.Valid) << c.Name;
    if (c.Valid) {
      EXPECT_TRUE(Messages->Warned.empty()) << c.Name;
      continue;
    }
    ASSERT_EQ(Messages->Warned.size(), 1u) << c.Name;
    EXPECT_EQ(Messages->Warned[0].second, c.Warning) << c.Name;
  }
}

// Replaces the modal colour dialog with a canned answer, so clicks can be tested without a user.
// An empty Picked stands for a cancelled dialog.
class TColorForm : public TTestForm {
public:
  std::optional<QColor> Picked;
  int32_t DialogCount = 0;

protected:
  std::optional<QColor> ExecuteColorDialog(const QColor&) override {
    ++DialogCount;
    return Picked;
  }
};

TEST_F(TFormTest, ColourButtonsPickAColourOrTheAutomaticOne) {
  TColorForm form;
  TdxColorEdit edit(&form);
  form.InitializeColorButtons(&edit);
  // Asserted, not just expected, because the button numbered 2 is used right after; numbering
  // starts at 1.
  ASSERT_EQ(edit.ButtonCount(), 2);
  EXPECT_EQ(edit.Button(2)->text(), QStringLiteral("Auto"));
  // The button is sized to its caption's width in the editor's font plus 16 pixels.
  EXPECT_EQ(edit.Button(2)->width(), QFontMetrics(edit.font()).horizontalAdvance(QStringLiteral("Auto")) + 16);
  form.Picked = QColor(Qt::red);
  QTest::mouseClick(edit.Button(1), Qt::LeftButton);
  EXPECT_EQ(edit.Color(), QColor(Qt::red));
  form.Picked.reset();
  QTest::mouseClick(edit.Button(1), Qt::LeftButton);
  EXPECT_EQ(edit.Color(), QColor(Qt::red));  // cancelled: unchanged
  QTest::mouseClick(edit.Button(2), Qt::LeftButton);
  // The automatic colour is represented by an invalid QColor.
  EXPECT_FALSE(edit.Color().isValid());
  // Two clicks on button 1 opened the dialog, the cancelled one included; the automatic button
  // sets its colour without asking.
  EXPECT_EQ(form.DialogCount, 2);
}

TEST_F(TFormTest, TheAutomaticButtonTakesItsCaptionFromTheGivenText) {
  TTestForm form;
  TdxColorEdit edit(&form);
  // The optional second argument is the address of a resource string, which replaces the default
  // "Auto" caption.
  form.InitializeColorButtons(&edit, &szaDiveDizuBorderShadingDialogNoColor);
  EXPECT_EQ(FromDialogText(edit.Button(2)->text()), GetResString(szaDiveDizuBorderShadingDialogNoColor));
}

}  // namespace
}  // namespace velmo::test
