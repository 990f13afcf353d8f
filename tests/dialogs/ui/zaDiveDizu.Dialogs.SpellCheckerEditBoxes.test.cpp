// The editing dialogs' one-line boxes are corrected as the user types.
#include "dialogs/ui/zaDiveDizu.Dialogs.SpellCheckerEditBoxes.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.HyperlinkForm.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "spelling/ui/dxSpellCheckerLineEditAdapter.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {
namespace {

// The fixture keeps the checker, the story range and the hyperlink form together. The form is
// handed a raw pointer to Range, so Range has to outlive it; the declaration order ensures that
// even without TearDown.
class DialogEditBoxesAutoCorrect : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    TdxSpellCheckerAutoCorrectOptions& options = Checker.AutoCorrectOptions();
    options.SetActive(true);
    // With suggestions off, the expected texts rest on the single pair added below and not on what
    // a dictionary might propose.
    options.SetAutomaticallyUseSuggestions(false);
    options.Replacements().Add(u"teh", u"the");
    InstallDialogEditBoxesAutoCorrect();
    Range = std::make_unique<TdxRunInfo>(&MainStory());
    Form = std::make_unique<TzaDiveDizuHyperlinkDialogForm>(Control);
    Form->Initialize(TdxHyperlinkFormControllerParameters(Control, {TdxHyperlinkInfo(), {}, {}, Range.get()}));
    Form->show();
    ProcessEvents();
  }
  void TearDown() override {
    // The form goes first, so its boxes are gone before the line-edit correction is uninstalled.
    Form.reset();
    UninstallSpellCheckerLineEdits();
    RegisterHyperlinkDialogForm();
  }
  static std::u16string Typed(QLineEdit* AEdit, const char* AKeys) {
    AEdit->setFocus();
    AEdit->clear();
    // Keys are sent one at a time, because a correction follows typing; setText would skip the key
    // events.
    QTest::keyClicks(AEdit, AKeys);
    return AEdit->text().toStdU16String();
  }

  TdxSpellChecker Checker;
  std::unique_ptr<TdxRunInfo> Range;
  std::unique_ptr<TzaDiveDizuHyperlinkDialogForm> Form;
};

}  // namespace

TEST_F(DialogEditBoxesAutoCorrect, TheTextToDisplayIsCorrected) {
  // The space after "teh" ends the word and brings the replacement; in the tooltip box the comma
  // does the same.
  EXPECT_EQ(Typed(Form->edtText, "Je teh "), u"Je the ");
  EXPECT_EQ(Typed(Form->edtTooltip, "Viz teh, a"), u"Viz the, a");
}

TEST_F(DialogEditBoxesAutoCorrect, TheReplacementAloneGivesTheWordInItsCase) {
  // "teh" opens the text here, so sentence capitals could turn it into "The" and hide what the
  // replacement alone yields.
  Checker.AutoCorrectOptions().SetCorrectSentenceCaps(false);
  EXPECT_EQ(Typed(Form->edtText, "teh "), u"the ");
}

TEST_F(DialogEditBoxesAutoCorrect, TheAddressIsLeftAlone) {
  EXPECT_EQ(Typed(Form->edtEditAddress, "teh www.teh.cz "), u"teh www.teh.cz ");
}

// The spell checker's own forms (its auto-correct list among them) are no editing dialogs.
TEST_F(DialogEditBoxesAutoCorrect, ABoxOfAnotherWindowIsLeftAlone) {
  QDialog other;
  auto* edit = new QLineEdit(&other);
  (new QVBoxLayout(&other))->addWidget(edit);
  other.show();
  EXPECT_FALSE(IsDialogEditBox(*edit));
  // The same keys become "Je the " in the dialog's text box, so the unchanged text shows that the
  // window makes the difference.
  EXPECT_EQ(Typed(edit, "Je teh "), u"Je teh ");
  EXPECT_TRUE(IsDialogEditBox(*Form->edtText));
}

}  // namespace velmo::test
