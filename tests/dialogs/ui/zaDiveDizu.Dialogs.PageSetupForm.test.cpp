/*
 * Checks the Page Setup dialog, the paper and orientation commands and the two page galleries
 * against the sections of a real document model. Dialog tests pass a script to Run(), which
 * executes the command and lets the script work the shown form; the script ends with reject() or
 * PressOk(), and what was stored is read from the sections afterwards. Sizes and margins are in
 * twips, 1440 to the inch, except in the galleries, which speak inches. Select(1, 2) stays within
 * section 0 of the three-section text, while Select(1, 5) touches sections 0 and 1 but not 2.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.PageSetupForm.h"

#include "dialogs/ui/PageSetupDialogTestSupport.h"
#include "dialogs/zaDiveDizu.Dialogs.Commands.h"
#include "dialogs/zaDiveDizu.Dialogs.PaperCommands.h"
#include "control/zaDiveDizu.Control.GalleryCommands.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace velmo::test {
namespace {

using TForm = TzaDiveDizuPageSetupDialogForm;
using M = TForm::TMargin;
using K = TzaDiveDizuPaperKind;
using A = TdxSectionPropertiesApplyType;

// A4 in twips, upright, as the paper table has it.
constexpr int32_t A4Width = 11907;
constexpr int32_t A4Height = 16839;

class PageSetupFormTest : public TPageLayoutDialogTest {
protected:
  // The form is registered before a test body runs, since the command that shows it names no form
  // class here.
  void SetUp() override {
    TPageLayoutDialogTest::SetUp();
    RegisterPageSetupDialogForm();
  }
  // Stores the three values as given and swaps nothing, so a landscape page needs its longer side
  // passed as the width, as in 15840, 12240, true.
  void SetPage(int32_t ASection, int32_t AWidth, int32_t AHeight, bool ALandscape) {
    InUpdate(Model(), [&] {
      TdxSectionPage& page = SectionAt(ASection).Page();
      page.SetWidth(AWidth);
      page.SetHeight(AHeight);
      page.SetLandscape(ALandscape);
    });
  }
  void SetMargins(int32_t ASection, int32_t ATop, int32_t ABottom, int32_t ALeft, int32_t ARight) {
    InUpdate(Model(), [&] {
      TdxSectionMargins& margins = SectionAt(ASection).Margins();
      margins.SetTop(ATop);
      margins.SetBottom(ABottom);
      margins.SetLeft(ALeft);
      margins.SetRight(ARight);
    });
  }
  // The script is handed over before Execute(), because it runs while the command is showing the
  // dialog. Without the check on Shown, a dialog that never appeared would skip the script's
  // expectations and the test would still pass. A failed ASSERT here leaves Run() only, not the
  // calling test.
  void Run(std::function<void(TForm&)> AScript) {
    WhenShown<TForm>(std::move(AScript));
    TdxShowPageSetupFormCommand(Control).Execute();
    ASSERT_TRUE(Shown);
  }
  static void SelectPaper(TForm& AForm, K AKind) {
    // The row is looked up by the kind stored as item data, because rows and kind numbers do not
    // match.
    AForm.PaperKindList()->setCurrentIndex(AForm.PaperKindList()->findData(static_cast<int>(AKind)));
  }
  static int32_t SelectedPaper(TForm& AForm) { return AForm.PaperKindList()->currentData().toInt(); }
  static void Type(TdxMeasurementUnitEdit* AEdit, const QString& AText) {
    // With all text selected, insert() replaces the old value; otherwise the new text would land
    // at the cursor inside it.
    LineEditOf(AEdit)->selectAll();
    LineEditOf(AEdit)->insert(AText);
  }
  struct TMargins {
    int32_t Top, Bottom, Left, Right;
    bool operator==(const TMargins&) const = default;
  };
  // A margin without a single value for the touched sections reads as -1, so that four optional
  // values can be compared as one.
  static TMargins MarginsOf(const TdxPageSetupFormController& AController) {
    return {AController.GetTopMargin().value_or(-1), AController.GetBottomMargin().value_or(-1),
            AController.GetLeftMargin().value_or(-1), AController.GetRightMargin().value_or(-1)};
  }
};

TEST_F(PageSetupFormTest, ShowsItsTabsTextsAndEveryPaperWithCustomLast) {
  SetText(u"Text");
  Run([](TForm& AForm) {
    EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Page Setup"));
    EXPECT_EQ(AForm.Pages()->tabText(0), QStringLiteral("Margins"));
    EXPECT_EQ(AForm.Pages()->tabText(1), QStringLiteral("Paper"));
    EXPECT_EQ(AForm.Pages()->tabText(2), QStringLiteral("Layout"));
    QComboBox& papers = *AForm.PaperKindList();
    // The 116 named kinds plus Custom. Custom has kind 0 but stands in the last row, 116, so it
    // has to be placed apart from the kinds' own order.
    ASSERT_EQ(papers.count(), 117);
    EXPECT_EQ(papers.itemText(0), QStringLiteral("Letter"));
    EXPECT_EQ(papers.itemText(papers.findData(9)), QStringLiteral("A4"));
    EXPECT_EQ(papers.itemText(papers.findData(50)), QStringLiteral("Letter Extra"));
    EXPECT_EQ(papers.itemText(115), QStringLiteral("Prc Envelope Number 10 Rotated"));
    EXPECT_EQ(papers.itemText(116), QStringLiteral("Custom"));
    EXPECT_EQ(papers.itemData(116).toInt(), 0);
    AForm.reject();
  });
}

TEST_F(PageSetupFormTest, EachMarginBoxShowsItsWholeValueInCentimetresAndInches) {
  SetText(u"Text");
  SetMargins(0, -14401, 1417, 1417, 1417);  // a top distance of -25,4 cm, the others 2,5 cm
  for (const TzaDiveDizuDocumentUnit unit : {TzaDiveDizuDocumentUnit::Centimeter, TzaDiveDizuDocumentUnit::Inch}) {
    // Set before the form opens, so each pass shows a new form in its unit.
    Control->InnerControl()->SetMeasurementUnit(unit);
    Run([](TForm& AForm) {
      for (const M margin : {M::Top, M::Bottom, M::Left, M::Right}) {
        const QLineEdit& edit = *LineEditOf(AForm.MarginEdit(margin));
        // An empty text would fit any box and make the width check below meaningless.
        ASSERT_FALSE(edit.text().isEmpty());
        // The line edit keeps two pixels of margin on each side of its text.
        EXPECT_LE(edit.fontMetrics().horizontalAdvance(edit.text()) + 4, edit.contentsRect().width()) << edit.text().toStdString();
      }
      AForm.reject();
    });
  }
}

// The page starts as landscape Letter, so choosing A4 must put 16839 in the width and 11907 in the
// height. Size and paper kind are several properties, yet together they add a single undo step.
TEST_F(PageSetupFormTest, A4InLandscapeIsStoredWithTheLongerSideAsWidthInOneStep) {
  SetText(u"Text");
  SetPage(0, 15840, 12240, true);
  const int32_t steps = UndoSteps();
  Run([](TForm& AForm) {
    SelectPaper(AForm, K::A4);
    EXPECT_EQ(AForm.GetController()->GetPaperWidth(), A4Height);
    PressOk(AForm);
  });
  EXPECT_EQ(SectionAt(0).Page().GetWidth(), A4Height);
  EXPECT_EQ(SectionAt(0).Page().GetHeight(), A4Width);
  EXPECT_EQ(SectionAt(0).Page().GetPaperKind(), K::A4);
  EXPECT_EQ(UndoSteps(), steps + 1);
}

// Typed inches rarely hit a paper exactly: 8.27 inches are 11908.8 twips, kept as 11908 against
// A4's 11907, and 11.69 inches are about 5 twips short of 16839. The match therefore needs some
// tolerance. The typed width is kept and not pulled to the paper's own value. A height of 10
// inches is too far off and gives Custom.
TEST_F(PageSetupFormTest, ATypedSizeSelectsItsPaperOrCustom) {
  SetText(u"Text");
  Run([](TForm& AForm) {
    Type(AForm.PaperWidthEdit(), QStringLiteral("8.27\""));
    Type(AForm.PaperHeightEdit(), QStringLiteral("11.69\""));
    EXPECT_EQ(SelectedPaper(AForm), static_cast<int>(K::A4));
    EXPECT_EQ(AForm.GetController()->GetPaperWidth(), 11908);
    Type(AForm.PaperHeightEdit(), QStringLiteral("10\""));
    EXPECT_EQ(SelectedPaper(AForm), static_cast<int>(K::Custom));
    EXPECT_EQ(AForm.GetController()->GetPaperHeight(), 14400);
    AForm.reject();
  });
}

// Choosing a named paper does not replace the remembered custom size, but typing does. The first
// return to Custom brings back the page's own 15840 by 12240; after 10 inches are typed as width,
// the second brings back 14400 by 12240.
TEST_F(PageSetupFormTest, CustomKeepsTheLastSizeAsThePageStands) {
  SetText(u"Text");
  SetPage(0, 15840, 12240, true);
  Run([](TForm& AForm) {
    const TdxPageSetupFormController& controller = *AForm.GetController();
    SelectPaper(AForm, K::A4);
    SelectPaper(AForm, K::Custom);
    EXPECT_EQ(controller.GetPaperWidth(), 15840);
    EXPECT_EQ(controller.GetPaperHeight(), 12240);
    Type(AForm.PaperWidthEdit(), QStringLiteral("10\""));
    SelectPaper(AForm, K::A4);
    SelectPaper(AForm, K::Custom);
    EXPECT_EQ(controller.GetPaperWidth(), 14400);
    EXPECT_EQ(controller.GetPaperHeight(), 12240);
    AForm.reject();
  });
}

TEST_F(PageSetupFormTest, TurningThePageTurnsTheMarginsAndBack) {
  SetText(u"Text");
  SetMargins(0, 1440, 720, 1800, 1080);
  Run([](TForm& AForm) {
    const TdxPageSetupFormController& controller = *AForm.GetController();
    AForm.Landscape()->click();
    EXPECT_TRUE(AForm.Landscape()->isChecked());
    EXPECT_FALSE(AForm.Portrait()->isChecked());
    // The margins go round by a quarter turn: top 1440 becomes left, left 1800 bottom, bottom 720
    // right and right 1080 top. Going back to portrait must turn the other way, as a second turn
    // in the same direction would leave top and bottom exchanged.
    EXPECT_EQ(MarginsOf(controller), (TMargins{1080, 1800, 1440, 720}));
    EXPECT_EQ(controller.GetPaperWidth(), 15840);
    AForm.Portrait()->click();
    EXPECT_EQ(MarginsOf(controller), (TMargins{1440, 720, 1800, 1080}));
    EXPECT_EQ(controller.GetPaperWidth(), 12240);
    AForm.reject();
  });
}

// A top margin can be negative, but a side margin has no use for the sign, so turning the page
// passes on the distance: -1440 at the top becomes 1440 at the left.
TEST_F(PageSetupFormTest, ANegativeTopMarginReachesTheSideAsADistance) {
  SetText(u"Text");
  SetMargins(0, -1440, 720, 1800, 1080);
  Run([](TForm& AForm) {
    AForm.Landscape()->click();
    EXPECT_EQ(AForm.GetController()->GetLeftMargin(), 1440);
    AForm.reject();
  });
}

// Section 0 is upright and section 1 landscape, so neither button is checked and there is no
// common width. With no single old orientation there is nothing to turn from: the click only sets
// the orientation and leaves the width empty and the margins as they were.
TEST_F(PageSetupFormTest, WithMixedOrientationLandscapeChangesNeitherSizeNorMargins) {
  SetThreeSections();
  SetPage(1, 15840, 12240, true);
  Select(1, 5);
  Run([](TForm& AForm) {
    const TdxPageSetupFormController& controller = *AForm.GetController();
    EXPECT_FALSE(AForm.Portrait()->isChecked());
    EXPECT_FALSE(AForm.Landscape()->isChecked());
    const TMargins before = MarginsOf(controller);
    AForm.Landscape()->click();
    EXPECT_EQ(controller.GetLandscape(), true);
    EXPECT_EQ(MarginsOf(controller), before);
    EXPECT_FALSE(controller.GetPaperWidth().has_value());
    AForm.reject();
  });
}

TEST_F(PageSetupFormTest, TheThreeApplyToListsOfferTheAllowedTypesAndShowOneChoice) {
  SetThreeSections();
  Select(1, 2);
  Run([](TForm& AForm) {
    for (int32_t tab = 0; tab < 3; ++tab) {
      ASSERT_EQ(AForm.ApplyToList(tab)->count(), 2) << tab;
      EXPECT_EQ(AForm.ApplyToList(tab)->itemText(0), QStringLiteral("Whole document")) << tab;
      EXPECT_EQ(AForm.ApplyToList(tab)->itemText(1), QStringLiteral("Current section")) << tab;
      EXPECT_EQ(AForm.ApplyToList(tab)->currentIndex(), 1) << tab;
    }
    // Changed on the Layout tab while the margin is typed on another one, so the choice must carry
    // over to all three lists.
    AForm.ApplyToList(2)->setCurrentIndex(0);
    for (int32_t tab = 0; tab < 3; ++tab) EXPECT_EQ(AForm.ApplyToList(tab)->currentIndex(), 0) << tab;
    Type(AForm.MarginEdit(M::Left), QStringLiteral("1\""));
    PressOk(AForm);
  });
  // The selection lies in section 0; sections 1 and 2 get the inch only because the scope was the
  // whole document.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(SectionAt(i).Margins().GetLeft(), 1440) << i;
}

TEST_F(PageSetupFormTest, MarginsTooLargeWarnAndKeepTheDialogOpen) {
  SetText(u"Text");
  Run([](TForm& AForm) {
    // 6 and 5 inches are 8640 and 7200 twips, together 15840: the full height of the upright page,
    // with nothing left for text.
    Type(AForm.MarginEdit(M::Top), QStringLiteral("6\""));
    Type(AForm.MarginEdit(M::Bottom), QStringLiteral("5\""));
    PressOk(AForm);
  });
  EXPECT_TRUE(StayedOpen);
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second, u"The top/bottom margins are too large for the page height in some sections.");
  // The refused values must not have reached the section; 8640 is the typed top margin.
  EXPECT_NE(SectionAt(0).Margins().GetTop(), 8640);
}

// Sections of different paper sizes: each is checked against its own paper.
TEST_F(PageSetupFormTest, MixedPaperChecksTheMarginsAgainstEachSectionsOwnPaper) {
  struct TCase {
    const char* Top;
    bool Accepted;
  };
  // Section 1 is 11520 twips high. Margins of 2 and 1 inches take 4320 of it and pass. Margins of
  // 7 and 1 inches take 11520, all of it, and are refused, although the 15840 of section 0 would
  // still leave room.
  for (const TCase& test : {TCase{"2\"", true}, TCase{"7\"", false}}) {
    SetThreeSections();
    SetPage(0, 12240, 15840, false);
    SetPage(1, 12240, 11520, false);
    Select(1, 5);
    // Warnings add up over the passes, so the list is emptied before each run.
    Messages->Warned.clear();
    Run([&](TForm& AForm) {
      EXPECT_FALSE(AForm.GetController()->GetPaperHeight().has_value());
      Type(AForm.MarginEdit(M::Top), QString::fromLatin1(test.Top));
      Type(AForm.MarginEdit(M::Bottom), QStringLiteral("1\""));
      PressOk(AForm);
    });
    EXPECT_EQ(StayedOpen, !test.Accepted) << test.Top;
    EXPECT_EQ(Messages->Warned.empty(), test.Accepted) << test.Top;
    EXPECT_EQ(SectionAt(1).Margins().GetBottom() == 1440, test.Accepted) << test.Top;
  }
}

// ---- the paper commands ----

TEST(PaperKindListsTest, TheFullListHasEveryNamedKindAndTheDefaultOneEight) {
  // The list holds no Custom kind, which is why it has one entry fewer than the dialog's combo
  // box.
  const TdxPaperKindList& full = TdxChangeSectionPaperKindCommand::FullPaperKindList();
  ASSERT_EQ(full.size(), 116u);
  for (int kind : {0, 48, 49})
    EXPECT_EQ(std::count(full.begin(), full.end(), static_cast<K>(kind)), 0) << kind;
  EXPECT_TRUE(std::is_sorted(full.begin(), full.end()));
  EXPECT_EQ(full.front(), K::Letter);
  EXPECT_EQ(full.back(), K::PrcEnvelopeNumber10Rotated);
  // The comparison covers the order as well as the kinds, and this shorter list keeps an order of
  // its own.
  EXPECT_EQ(TdxChangeSectionPaperKindCommand::DefaultPaperKindList(),
            (TdxPaperKindList{K::Letter, K::Legal, K::Folio, K::A4, K::B5, K::Executive, K::A5, K::A6}));
}

// Each section keeps its orientation: A4 gives width 11907 in the upright section 0 and 16839 in
// the landscape section 1, while section 2, outside the selection, stays Letter. The command is
// checked only once both touched sections have its kind.
TEST_F(PageSetupFormTest, ThePaperKindCommandAppliesItsKindAndIsCheckedWhereEverySectionHasIt) {
  SetThreeSections();
  SetPage(1, 15840, 12240, true);
  Select(1, 5);
  TdxChangeSectionPaperKindCommand command(Control);
  command.SetPaperKind(K::A4);
  TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
  command.UpdateUIState(state.Get());
  EXPECT_FALSE(state->GetChecked());
  command.Execute();
  EXPECT_EQ(SectionAt(0).Page().GetWidth(), A4Width);
  EXPECT_EQ(SectionAt(1).Page().GetWidth(), A4Height);
  EXPECT_EQ(SectionAt(1).Page().GetPaperKind(), K::A4);
  EXPECT_EQ(SectionAt(2).Page().GetPaperKind(), K::Letter);
  command.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetChecked());
}

TEST_F(PageSetupFormTest, TheOrientationCommandsTurnTheTouchedSectionsAndShowTheirState) {
  SetThreeSections();
  Select(1, 5);
  TdxSetLandscapePageOrientationCommand landscape(Control);
  TdxSetPortraitPageOrientationCommand portrait(Control);
  // One state object serves both commands, so each UpdateUIState() call has to write the check
  // mark anew, including clearing it.
  TdxCommandUIStateReference state = landscape.CreateDefaultCommandUIState();
  portrait.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetChecked());
  landscape.Execute();
  EXPECT_TRUE(SectionAt(0).Page().GetLandscape());
  EXPECT_TRUE(SectionAt(1).Page().GetLandscape());
  EXPECT_FALSE(SectionAt(2).Page().GetLandscape());
  EXPECT_EQ(SectionAt(0).Page().GetWidth(), 15840);
  landscape.UpdateUIState(state.Get());
  EXPECT_TRUE(state->GetChecked());
  portrait.UpdateUIState(state.Get());
  EXPECT_FALSE(state->GetChecked());
}

// ---- the galleries ----

struct TInches {
  float Top, Bottom, Left, Right;
  // Floats are compared exactly, so the gallery has to return values rounded to two decimals: 1138
  // twips are 0.7903 inches and must read as 0.79f.
  bool operator==(const TInches&) const = default;
};

TInches GalleryMargins(IzaDiveDizuControl* AControl) {
  // Starts at zero, so a margin the command does not write reads as 0.
  TInches result{};
  TdxProcessPageMarginsGalleryCommand(AControl).GetPageMargins(result.Top, result.Bottom, result.Left, result.Right);
  return result;
}

TEST_F(PageSetupFormTest, ALandscapeSectionReadsTheUprightNormalPreset) {
  SetText(u"Text");
  SetPage(0, 15840, 12240, true);
  SetMargins(0, 850, 1699, 1138, 1138);  // 0.59, 1.18, 0.79, 0.79 inches
  // The landscape margins are turned back to upright before they are read: left and right 1138
  // become top and bottom 0.79, bottom 1699 becomes left 1.18 and top 850 becomes right 0.59.
  EXPECT_EQ(GalleryMargins(Control), (TInches{0.79f, 0.79f, 1.18f, 0.59f}));
}

TEST_F(PageSetupFormTest, NarrowOnMixedOrientationIsStoredAsGiven) {
  SetThreeSections();
  SetPage(1, 15840, 12240, true);
  Select(1, 5);
  TdxProcessPageMarginsGalleryCommand command(Control);
  GalleryMargins(Control);
  command.SetPageMargins(0.5f, 0.5f, 0.5f, 0.5f);
  // Both touched sections, one upright and one landscape, hold half an inch, 720 twips, on each
  // side.
  for (int32_t i = 0; i < 2; ++i) {
    const TdxSectionMargins& margins = SectionAt(i).Margins();
    EXPECT_EQ((TMargins{margins.GetTop(), margins.GetBottom(), margins.GetLeft(), margins.GetRight()}),
              (TMargins{720, 720, 720, 720}))
        << i;
  }
}

TEST_F(PageSetupFormTest, MixedPaperReadsCustomAndAProtectedSectionCustomAndZeros) {
  SetThreeSections();
  InUpdate(Model(), [&] { SectionAt(1).Page().SetPaperKind(K::A4); });
  Select(1, 5);
  EXPECT_EQ(TdxProcessPaperSizeGalleryCommand(Control).GetPaperKind(), K::Custom);
  Select(1, 2);
  EXPECT_EQ(TdxProcessPaperSizeGalleryCommand(Control).GetPaperKind(), K::Letter);
  // The selection is still the one that read Letter just above, so the change to Custom and to
  // zero margins comes from the protection alone.
  Model().EnforceDocumentProtection(u"");
  EXPECT_EQ(TdxProcessPaperSizeGalleryCommand(Control).GetPaperKind(), K::Custom);
  EXPECT_EQ(GalleryMargins(Control), (TInches{0, 0, 0, 0}));
}

}  // namespace
}  // namespace velmo::test
