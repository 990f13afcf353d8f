/*
 * Drives the paper, margins, quick style and table style galleries against a live control and its
 * document model, without showing any gallery. A test gives an action a group, binds it with
 * UpdateTarget, then calls SetValue as a pick would and reads the document, or changes the
 * document and reads GetValue for the item to highlight. A null value means that nothing is
 * highlighted. The fixtures for styles build on the common one and hold a populated gallery as a
 * member, while the other tests create theirs locally.
 */
#include "control/ui/zaDiveDizu.Control.GalleryActions.h"

#include "foundation/zaDiveDizu.Strs.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTableModifiers.Section.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TableStyles.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Exceptions.h"
#include "tests/control/ui/CustomControlTestSupport.h"

#include <string>
#include <vector>

namespace {

using namespace velmo::test;

// Groups belongs to the fixture and so outlives the galleries that fill it: locals of a test body
// go first, and a gallery held by a derived fixture is destroyed before the base's members.
class GalleryActionTest : public TCustomControlTest {
protected:
  void TearDown() override {
    // The text repository is one instance for the whole process. Without this reset, the captions
    // replaced by the language test would leak into later tests that expect the default ones.
    TdxResourceStringsRepository::Instance().ResetTexts(EngineTextsProductKey);
    TCustomControlTest::TearDown();
  }
  // The action's group filled in a gallery of its own.
  TdxCustomGalleryGroup& Populate(TzaDiveDizuControlCustomGalleryAction& AAction) {
    // Two actions populated in one test get separate groups inside Groups, so their items can be
    // checked side by side. The result is dereferenced unchecked, so PopulateGalleryInfo has to
    // leave the action with a group.
    TdxActionGalleryInfo info(&Groups);
    AAction.PopulateGalleryInfo(info);
    return *AAction.GalleryGroup();
  }
  void SetUnit(TzaDiveDizuDocumentUnit AUnit) { Control->InnerControl()->SetMeasurementUnit(AUnit); }
  TdxSection& FirstSection() const { return static_cast<TdxSection&>(*Model().GetSections()->GetItem(0)); }

  TdxCustomGalleryGroups Groups;
};

// Value is the number of the paper kind, which is also what GetValue and SetValue exchange: 9
// stands for A4 and 8 for A3. It is not the position in the list, where A4 is item 6.
struct TPaperCase {
  int Value;
  std::u16string Caption;
  std::u16string ImageName;
};

TEST_F(GalleryActionTest, ThePaperGalleryListsTheTenKindsInOrder) {
  TzaDiveDizuControlPaperSizeGallery gallery;
  const TdxCustomGalleryGroup& group = Populate(gallery);
  // The values have gaps (2, 4 and 10 are absent), so an item has to be looked up by its value or
  // its position, not by one taken for the other. Statement, B4 and B5 share the empty picture.
  const std::vector<TPaperCase> expected{{1, u"Letter", u"Pages\\PaperKind_Letter.png"},
                                         {3, u"Tabloid", u"Pages\\PaperKind_Tabloid.png"},
                                         {5, u"Legal", u"Pages\\PaperKind_Legal.png"},
                                         {6, u"Statement", u"Miscellaneous\\EmptySpace.png"},
                                         {7, u"Executive", u"Pages\\PaperKind_Executive.png"},
                                         {8, u"A3", u"Pages\\PaperKind_A3.png"},
                                         {9, u"A4", u"Pages\\PaperKind_A4.png"},
                                         {11, u"A5", u"Pages\\PaperKind_A5.png"},
                                         {12, u"B4", u"Miscellaneous\\EmptySpace.png"},
                                         {13, u"B5", u"Miscellaneous\\EmptySpace.png"}};
  // Asserted rather than expected, because the loop below indexes ten items and must not run on a
  // shorter group.
  ASSERT_EQ(group.ItemCount(), 10);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(group.Item(i).ActionIndex.toInt(), expected[i].Value);
    EXPECT_EQ(group.Item(i).Caption, expected[i].Caption);
    EXPECT_EQ(group.Item(i).ImageName, expected[i].ImageName);
  }
}

TEST_F(GalleryActionTest, PaperDescriptionsAreInTheControlsUnitWithItsAbbreviation) {
  TzaDiveDizuControlPaperSizeGallery gallery;
  // The description depends on the unit of the bound control, so the gallery is bound once and
  // then follows each SetUnit without another UpdateTarget.
  gallery.UpdateTarget(Control);
  SetUnit(TzaDiveDizuDocumentUnit::Millimeter);
  EXPECT_EQ(gallery.GetPaperDescription(TzaDiveDizuPaperKind::A4), u"210,00  mm x 297,00  mm");
  SetUnit(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(gallery.GetPaperDescription(TzaDiveDizuPaperKind::Letter), u"8,50 \" x 11,00 \"");
  // The Document unit is described in inches, with the same text as Inch. Custom has no fixed size
  // and gives an empty description.
  SetUnit(TzaDiveDizuDocumentUnit::Document);
  EXPECT_EQ(gallery.GetPaperDescription(TzaDiveDizuPaperKind::Letter), u"8,50 \" x 11,00 \"");
  EXPECT_EQ(gallery.GetPaperDescription(TzaDiveDizuPaperKind::Custom), u"");
}

TEST_F(GalleryActionTest, ThePaperGalleryHighlightsAndSetsTheSectionsKind) {
  TzaDiveDizuControlPaperSizeGallery gallery;
  gallery.UpdateTarget(Control);
  // The pick changes kind and size together: 11907 x 16839 twips is 8,27 x 11,69 inches, since
  // 1440 twips make an inch. It also has to be recorded in the history, so that the user can undo
  // it.
  gallery.SetValue(9);
  EXPECT_EQ(FirstSection().Page().GetPaperKind(), TzaDiveDizuPaperKind::A4);
  EXPECT_EQ(FirstSection().Page().GetWidth(), 11907);
  EXPECT_EQ(FirstSection().Page().GetHeight(), 16839);
  EXPECT_EQ(gallery.GetValue().toInt(), 9);
  EXPECT_TRUE(Model().History()->GetCanUndo());

  // Set on the section directly, past the gallery. GetValue reads the section afresh, and as
  // Custom is not among the listed kinds, there is nothing to highlight.
  FirstSection().Page().SetPaperKind(TzaDiveDizuPaperKind::Custom);
  EXPECT_TRUE(gallery.GetValue().isNull());
}

TEST_F(GalleryActionTest, ALandscapeSectionTakesThePaperTurned) {
  // The orientation is set before the pick, because SetValue looks at it when it writes the size:
  // the A4 numbers arrive swapped, 16839 wide and 11907 high. Writing them upright would leave a
  // section marked landscape with a portrait page.
  FirstSection().Page().SetLandscape(true);
  TzaDiveDizuControlPaperSizeGallery gallery;
  gallery.UpdateTarget(Control);
  gallery.SetValue(9);
  EXPECT_EQ(FirstSection().Page().GetWidth(), 16839);
  EXPECT_EQ(FirstSection().Page().GetHeight(), 11907);
}

TEST_F(GalleryActionTest, TheFirstValueInAnotherUnitRewritesTheDescriptions) {
  TzaDiveDizuControlPaperSizeGallery gallery;
  TdxCustomGalleryGroup& group = Populate(gallery);
  gallery.UpdateTarget(Control);
  EXPECT_EQ(group.Item(6).Description, u"8,27 \" x 11,69 \"");
  SetUnit(TzaDiveDizuDocumentUnit::Millimeter);
  // Called for its side effect, not its result: reading the value is the point at which the
  // gallery notices the new unit and rewrites the item descriptions. The item stays in place, so
  // the group reference taken earlier is still good.
  gallery.GetValue();
  EXPECT_EQ(group.Item(6).Description, u"210,00  mm x 297,00  mm");
}

TEST_F(GalleryActionTest, TheNormalMarginsDescriptionHasTabbedColumns) {
  TzaDiveDizuControlPageMarginsGallery gallery;
  SetUnit(TzaDiveDizuDocumentUnit::Inch);
  gallery.UpdateTarget(Control);
  // Tabs separate captions from numbers and a line break separates the two rows, so both rows line
  // up in columns. The numbers are the preset's twips in inches: 1137 / 1440 is 0,7896, shown as
  // 0,79, and 1699 / 1440 is 1,1799, shown as 1,18.
  EXPECT_EQ(gallery.GetMarginsDescription(0),
            u"Top:\t0,79 \"\tBottom:\t0,79 \"\r\nLeft:\t1,18 \"\tRight:\t0,59 \"");
}

// Here Value is the number of the preset, which for margins equals the position in the list.
// Moderate has no picture of its own and uses the one of Normal.
struct TMarginsCase {
  int Value;
  std::u16string Caption;
  std::u16string ImageName;
};

TEST_F(GalleryActionTest, TheMarginsGalleryListsTheFourPresets) {
  TzaDiveDizuControlPageMarginsGallery gallery;
  const TdxCustomGalleryGroup& group = Populate(gallery);
  const std::vector<TMarginsCase> expected{{0, u"Normal", u"Pages\\PageMarginsNormal.png"},
                                           {1, u"Narrow", u"Pages\\PageMarginsNarrow.png"},
                                           {2, u"Moderate", u"Pages\\PageMarginsNormal.png"},
                                           {3, u"Wide", u"Pages\\PageMarginsWide.png"}};
  ASSERT_EQ(group.ItemCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(group.Item(i).ActionIndex.toInt(), expected[i].Value);
    EXPECT_EQ(group.Item(i).Caption, expected[i].Caption);
    EXPECT_EQ(group.Item(i).ImageName, expected[i].ImageName);
  }
}

TEST_F(GalleryActionTest, MarginsOfAPresetSelectItAndOthersNothing) {
  TzaDiveDizuControlPageMarginsGallery gallery;
  gallery.UpdateTarget(Control);
  gallery.SetValue(0);
  // A reference to the section's live margins, so it shows what later picks write and lets the
  // test change a side behind the gallery's back.
  TdxSectionMargins& margins = FirstSection().Margins();
  EXPECT_EQ(margins.GetTop(), 1137);
  EXPECT_EQ(margins.GetLeft(), 1699);
  EXPECT_EQ(gallery.GetValue().toInt(), 0);
  gallery.SetValue(3);
  EXPECT_EQ(gallery.GetValue().toInt(), 3);

  // One side that differs is enough to lose the match: the preset is recognised by comparing the
  // margins, not by remembering the last pick.
  margins.SetLeft(1000);
  EXPECT_TRUE(gallery.GetValue().isNull());
  gallery.SetValue(7);  // no such preset
  EXPECT_EQ(margins.GetLeft(), 1000);
}

TEST_F(GalleryActionTest, ALandscapeSectionReadsItsMarginsUpright) {
  TzaDiveDizuControlPageMarginsGallery gallery;
  gallery.UpdateTarget(Control);
  gallery.SetValue(0);
  // Turning a section takes two steps, the modifier's change and the landscape flag. Normal is a
  // telling preset here: its left side (1,18) differs from its top (0,79) and right (0,59), so
  // margins compared without turning them back would not match it.
  TdxSectionPageSetupModifier(TdxPageSetupInfo()).ChangeOrientation(FirstSection(), true);
  FirstSection().Page().SetLandscape(true);
  EXPECT_EQ(gallery.GetValue().toInt(), 0);
}

TEST_F(GalleryActionTest, ALanguageChangeRewritesCaptionsAndDescriptions) {
  TzaDiveDizuControlPaperSizeGallery paper;
  TzaDiveDizuControlPageMarginsGallery margins;
  TdxCustomGalleryGroup& paperGroup = Populate(paper);
  TdxCustomGalleryGroup& marginsGroup = Populate(margins);
  TdxResourceStringsRepository& texts = TdxResourceStringsRepository::Instance();
  // Four texts of different roles are replaced: a paper name, a preset name, a part of the margins
  // description and a unit. Setting them does not announce the change; the notification further
  // down does.
  texts.SetText(EngineTextsProductKey, "szaDiveDizuPaperKindLetter", u"Dopis");
  texts.SetText(EngineTextsProductKey, "szaDiveDizuCommandPageMarginsGalleryNormalMarginsCaption", u"Normální");
  texts.SetText(EngineTextsProductKey, "szaDiveDizuCommandPageMarginsGalleryTopPartCaption", u"Nahoře");
  texts.SetText(EngineTextsProductKey, "szaDiveDizuUnitsInches", u" in");
  int changes = 0;
  // Counts the change signals of the action itself. Rewriting the texts of the group's items must
  // not raise one, as nothing about the action has changed.
  QObject::connect(&paper, &QAction::changed, [&changes] { ++changes; });

  TdxLocalizerListeners::NotifyTranslationChanged();

  EXPECT_EQ(paperGroup.Item(0).Caption, u"Dopis");
  // No control is bound here, and the sizes come out in inches. The two spaces are right: the
  // format puts a space after the number, and the unit text \" in\" brings its own.
  EXPECT_EQ(paperGroup.Item(0).Description, u"8,50  in x 11,00  in");
  EXPECT_EQ(marginsGroup.Item(0).Caption, u"Normální");
  // Compared by its start, because the captions of the other three sides keep their default text.
  EXPECT_TRUE(marginsGroup.Item(0).Description.starts_with(u"Nahoře:\t0,79  in"));
  EXPECT_EQ(changes, 0);
}

TEST_F(GalleryActionTest, WithoutAControlTheGalleriesHighlightNothingAndSetNothing) {
  TzaDiveDizuControlPaperSizeGallery paper;
  TzaDiveDizuControlPageMarginsGallery margins;
  EXPECT_TRUE(paper.GetValue().isNull());
  EXPECT_TRUE(margins.GetValue().isNull());
  // Picks without a control have no document to write to and must pass quietly, leaving the
  // section as it was.
  paper.SetValue(9);
  margins.SetValue(1);
  EXPECT_NE(FirstSection().Page().GetPaperKind(), TzaDiveDizuPaperKind::A4);
}

TEST_F(GalleryActionTest, TheStoredGroupIsFoundByNameInTheOwnerChain) {
  // Declared before the gallery on purpose: the gallery is a child of this widget and also lives
  // on the stack, so it has to be destroyed first. In the other order the widget would delete a
  // stack object.
  QWidget owner;
  auto* group = new TdxCustomGalleryGroup(&owner);
  group->setObjectName("PaperGroup");
  auto* other = new QObject(&owner);
  other->setObjectName("NotAGroup");
  TzaDiveDizuControlPaperSizeGallery gallery(&owner);
  // The name is resolved against the objects of the owner passed to the constructor. There are
  // three outcomes: a group is taken, an object of another class throws an invalid cast, and a
  // name that is not found clears the current group instead of keeping it.
  gallery.LoadGalleryGroup("PaperGroup");
  EXPECT_EQ(gallery.GalleryGroup(), group);
  EXPECT_EQ(gallery.StoredGalleryGroupName(), "PaperGroup");
  EXPECT_THROW(gallery.LoadGalleryGroup("NotAGroup"), EPlatformInvalidCast);
  gallery.LoadGalleryGroup("Missing");
  EXPECT_EQ(gallery.GalleryGroup(), nullptr);
  gallery.SetGalleryGroup(group);
  // The gallery does not own the group and has to drop its pointer when the group dies, or it
  // would be left dangling. The deleted child also leaves its parent, so the owner does not delete
  // it again.
  delete group;
  EXPECT_EQ(gallery.GalleryGroup(), nullptr);
}

}  // namespace

namespace {

// ---- the quick styles ----

class QuickStylesGalleryTest : public GalleryActionTest {
protected:
  // Heading and Strong are primary and Quote is not, which gives the list filter something to
  // leave out. The text has First at positions 0 to 4, its paragraph mark at 5 and Second from 6
  // on; the selections in the tests rely on these positions.
  void SetUp() override {
    GalleryActionTest::SetUp();
    SetText(u"First\r\nSecond");
    Heading = AddParagraphStyle(u"Heading 1", true);
    Quote = AddParagraphStyle(u"Quote", false);
    Strong = AddCharacterStyle(u"Strong", true);
    Populate(Gallery);
  }
  // Returns the index in the paragraph styles. Character styles are numbered in a list of their
  // own, so an index from one list means nothing in the other.
  int32_t AddParagraphStyle(const TdxString& AName, bool APrimary) {
    auto style = std::make_unique<TdxParagraphStyle>(&Model(), AName);
    style->SetPrimary(APrimary);
    return Model().GetParagraphStyles()->AddNewStyle(std::move(style));
  }
  int32_t AddCharacterStyle(const TdxString& AName, bool APrimary) {
    auto style = std::make_unique<TdxCharacterStyle>(&Model(), AName);
    style->SetPrimary(APrimary);
    return Model().GetCharacterStyles()->AddNewStyle(std::move(style));
  }
  TdxSimpleParagraph& Paragraph(int32_t AIndex) const { return *MainStory().GetParagraphs()->GetItem(AIndex); }
  TdxTextRunBase& Run(int32_t AIndex) const { return *MainStory().GetRuns()->GetItem(AIndex); }
  // Needs a group, which SetUp provides, and a bound control, since the names come from that
  // control's document.
  std::vector<TdxString> Captions() const {
    std::vector<TdxString> result;
    for (int32_t i = 0; i < Gallery.GalleryGroup()->ItemCount(); ++i)
      result.push_back(Gallery.GalleryGroup()->Item(i).Caption);
    return result;
  }
  // Writes the style straight to the model, inside an update block, so that a test can prepare a
  // state without using the gallery under test.
  void SetParagraphStyle(int32_t AParagraph, int32_t AStyle) {
    Model().BeginUpdate();
    Paragraph(AParagraph).SetParagraphStyleIndex(AStyle);
    Model().EndUpdate();
  }
  void SetCharacterStyle(int32_t ARun, int32_t AStyle) {
    Model().BeginUpdate();
    Run(ARun).SetCharacterStyleIndex(AStyle);
    Model().EndUpdate();
  }

  TzaDiveDizuControlQuickStylesGallery Gallery;
  // Index 0 is what paragraphs and runs carry until a style is applied, so the tests compare with
  // 0 to show that nothing was applied or that an undo went all the way back.
  int32_t Heading = 0;
  int32_t Quote = 0;
  int32_t Strong = 0;
};

TEST_F(QuickStylesGalleryTest, OnlyPrimaryParagraphAndCharacterStylesAreListed) {
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Captions(), (std::vector<TdxString>{u"Heading 1", u"Strong"}));
  const TdxCustomGalleryGroup& group = *Gallery.GalleryGroup();
  // The tag tells the two kinds apart, as both are listed together. The item's value is the
  // style's name and not its index, so it says nothing about the kind.
  EXPECT_EQ(group.Item(0).Tag, static_cast<int32_t>(TdxStyleType::ParagraphStyle));
  EXPECT_EQ(group.Item(1).Tag, static_cast<int32_t>(TdxStyleType::CharacterStyle));
  EXPECT_EQ(group.Item(0).ActionIndex.toString(), "Heading 1");
  // At least 64 x 48; wider where the sample or the name needs the room.
  EXPECT_GE(group.Item(0).Glyph.width(), 64);
  EXPECT_GE(group.Item(0).Glyph.height(), 48);
  EXPECT_TRUE(Gallery.isEnabled());
}

TEST_F(QuickStylesGalleryTest, AParagraphStylesPreviewTextStartsWithAPilcrow) {
  const TdxStyleBase& heading = *Model().GetParagraphStyles()->GetItem(Heading);
  const TdxStyleBase& strong = *Model().GetCharacterStyles()->GetItem(Strong);
  // The pilcrow with a space marks a paragraph style in its preview. The check for the character
  // style leaves out the space, so a bare pilcrow would fail too.
  EXPECT_TRUE(TzaDiveDizuControlQuickStylesGallery::PreviewText(heading).starts_with(u"\u00B6 "));
  EXPECT_FALSE(TzaDiveDizuControlQuickStylesGallery::PreviewText(strong).starts_with(u"\u00B6"));
}

TEST_F(QuickStylesGalleryTest, TheGroupIsRebuiltOnlyWhenAStyleIsAddedRemovedOrRenamed) {
  Gallery.UpdateTarget(Control);
  // The counter is the evidence here: binding again or moving the selection must leave it alone,
  // because refilling the group would redraw the previews for nothing.
  const int32_t built = Gallery.GalleryGroup()->ItemsChangeCount();
  Gallery.UpdateTarget(Control);
  Select(0, 3);
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GalleryGroup()->ItemsChangeCount(), built);

  AddParagraphStyle(u"Title", true);
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GalleryGroup()->ItemsChangeCount(), built + 1);

  Model().BeginUpdate();
  Model().GetParagraphStyles()->GetItem(Heading)->SetStyleName(u"Nadpis 1");
  Model().EndUpdate();
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GalleryGroup()->ItemsChangeCount(), built + 2);
  // The order shows how the group is updated. Names that remain keep their place and new ones go
  // to the end, so after Heading 1, Strong, Title the rename drops the first item and appends
  // Nadpis 1. However many items it touches, the update counts as one change.
  EXPECT_EQ(Captions(), (std::vector<TdxString>{u"Strong", u"Title", u"Nadpis 1"}));

  Model().GetCharacterStyles()->Delete(*Model().GetCharacterStyles()->GetItem(Strong));
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Captions(), (std::vector<TdxString>{u"Title", u"Nadpis 1"}));
}

TEST_F(QuickStylesGalleryTest, RunsInOneParagraphStyleWithoutCharacterStyleReportIt) {
  // The selected run has no character style, so the gallery falls back to the style of its
  // paragraph.
  SetParagraphStyle(0, Heading);
  Select(1, 4);
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GetValue().toString(), "Heading 1");
}

TEST_F(QuickStylesGalleryTest, TwoParagraphStylesSharingACharacterStyleReportThatOne) {
  SetParagraphStyle(0, Heading);
  SetParagraphStyle(1, Quote);
  const int32_t secondRun = MainStory().GetParagraphs()->GetItem(1)->GetFirstRunIndex();
  // Runs up to and including the first one of Second, so no run within the selection is left
  // without Strong. A character style goes before the paragraph styles, which differ here and
  // would have given no common name.
  for (int32_t run = 0; run <= secondRun; ++run) SetCharacterStyle(run, Strong);
  Select(1, 10);
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GetValue().toString(), "Strong");

  // Now part of the selection has Strong and part has not, so there is no single name to report.
  // GetValue sees this without another UpdateTarget.
  SetCharacterStyle(secondRun, 0);
  EXPECT_TRUE(Gallery.GetValue().isNull());
}

TEST_F(QuickStylesGalleryTest, ANameOfBothKindsAppliesTheParagraphStyle) {
  // Picks arrive as names, so a name used by both kinds is ambiguous and needs a fixed rule: the
  // paragraph style wins and the run's character style stays at 0. An unknown name is ignored.
  AddCharacterStyle(u"Heading 1", true);
  Select(1, 2);
  Gallery.UpdateTarget(Control);
  Gallery.SetValue(QString("Heading 1"));
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), Heading);
  EXPECT_EQ(Run(0).CharacterStyleIndex(), 0);
  Gallery.SetValue(QString("No such style"));
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), Heading);
}

TEST_F(QuickStylesGalleryTest, AStyleOverSeveralParagraphsIsOneUndoStep) {
  // The selection starts in First and ends in Second, so two paragraphs are written. They have to
  // share one history step, as the single undo below must restore both.
  Select(1, 9);
  Gallery.UpdateTarget(Control);
  Gallery.SetValue(QString("Heading 1"));
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), Heading);
  EXPECT_EQ(Paragraph(1).ParagraphStyleIndex(), Heading);

  TzaDiveDizuControlAction undo("TzaDiveDizuControlUndo");
  undo.ExecuteTarget(Control);
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), 0);
  EXPECT_EQ(Paragraph(1).ParagraphStyleIndex(), 0);
}

TEST_F(QuickStylesGalleryTest, ACharacterStyleReplacesTheRunsDirectValues) {
  Select(0, 5);
  // Bold is first set directly on the run. UseVal tells whether the run supplies the value itself
  // or leaves it to its styles, which GetFontBold-like reading of the result could not show.
  TzaDiveDizuControlAction bold("TzaDiveDizuControlToggleFontBold");
  bold.ExecuteTarget(Control);
  ASSERT_TRUE(Run(0).GetCharacterProperties()->UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
  Model().BeginUpdate();
  // The style sets bold as well, so the run's own value would hide it. Applying the style has to
  // clear that value, after which the text is bold through Strong alone.
  static_cast<TdxCharacterStyle&>(*Model().GetCharacterStyles()->GetItem(Strong)).CharacterProperties().SetFontBold(true);
  Model().EndUpdate();
  Gallery.UpdateTarget(Control);
  Gallery.SetValue(QString("Strong"));
  EXPECT_EQ(Run(0).CharacterStyleIndex(), Strong);
  EXPECT_FALSE(Run(0).GetCharacterProperties()->UseVal(TzaDiveDizuUsedCharacterFormattingOption::UseFontBold));
}

TEST_F(QuickStylesGalleryTest, AReadOnlyControlDisablesTheGalleryAndChangesNothing) {
  // Set before UpdateTarget, which is where the enabled state is worked out. SetValue is then
  // called although the action is disabled, because a pick made from code must be refused too.
  Control->SetReadOnly(true);
  Select(1, 2);
  Gallery.UpdateTarget(Control);
  EXPECT_FALSE(Gallery.isEnabled());
  Gallery.SetValue(QString("Heading 1"));
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), 0);
}

TEST_F(QuickStylesGalleryTest, AProtectedRangeDisablesTheGalleryAndChangesNothing) {
  // Protection belongs to the document and not to the control, which is still editable as such.
  // The gallery has to honour both, with the same result.
  Model().EnforceDocumentProtection(u"");
  Select(1, 2);
  Gallery.UpdateTarget(Control);
  EXPECT_FALSE(Gallery.isEnabled());
  Gallery.SetValue(QString("Heading 1"));
  EXPECT_EQ(Paragraph(0).ParagraphStyleIndex(), 0);
}

TEST_F(QuickStylesGalleryTest, WithoutAGroupTheGalleryStaysDisabled) {
  // A bound control is not enough to enable the gallery, as there are no items to pick from
  // without a group. The second gallery lacks the control as well and still has to answer
  // GetValue.
  TzaDiveDizuControlQuickStylesGallery lone;
  lone.UpdateTarget(Control);
  EXPECT_FALSE(lone.isEnabled());
  TzaDiveDizuControlQuickStylesGallery unbound;
  EXPECT_TRUE(unbound.GetValue().isNull());
}

}  // namespace

namespace {

// ---- the table styles ----

class TableStylesGalleryTest : public GalleryActionTest {
protected:
  void SetUp() override {
    GalleryActionTest::SetUp();
    SetText(u"a\r\nb\r\nc\r\nd");
    Blue = AddTableStyle(u"Blue Grid");
    Green = AddTableStyle(u"Green Grid");
    Model().BeginUpdate();
    // The text has four paragraphs, a to d, and this table goes in before b. The second goes in
    // before d, looked up as the last paragraph, because the cells added here have shifted the
    // indexes. With b and c between them the tables stay separate.
    First = MainStory().InsertTable(MainStory().GetParagraphs()->GetItem(1)->GetLogPosition(), 1, 2);
    Second = MainStory().InsertTable(MainStory().GetParagraphs()->GetItem(MainStory().GetParagraphCount() - 1)->GetLogPosition(), 1, 2);
    Model().EndUpdate();
    Control->WaitForPrimaryLayoutComplete();
    Populate(Gallery);
  }
  int32_t AddTableStyle(const TdxString& AName) {
    // Unlike the quick styles, no primary flag is set: table styles are listed without that
    // filter.
    return Model().GetTableStyles()->AddNewStyle(std::make_unique<TdxTableStyle>(&Model(), AName));
  }
  void SetStyles(int32_t AFirst, int32_t ASecond) {
    Model().BeginUpdate();
    First->SetStyleIndex(AFirst);
    Second->SetStyleIndex(ASecond);
    Model().EndUpdate();
  }
  void SelectAll() { Select(0, MainStory().GetDocumentEndLogPosition()); }

  TzaDiveDizuControlTableStylesGallery Gallery;
  int32_t Blue = 0;
  int32_t Green = 0;
  // Both tables belong to the model; the fixture only points at them.
  TdxTable* First = nullptr;
  TdxTable* Second = nullptr;
};

TEST_F(TableStylesGalleryTest, EveryTableStyleIsListedWithAPreview) {
  Gallery.UpdateTarget(Control);
  const TdxCustomGalleryGroup& group = *Gallery.GalleryGroup();
  // Compared with the model's own count, since the document may bring table styles besides the two
  // added here.
  ASSERT_EQ(group.ItemCount(), Model().GetTableStyles()->Count());
  EXPECT_NE(group.FindItem(QString("Blue Grid")), nullptr);
  EXPECT_EQ(group.FindItem(QString("Green Grid"))->Tag, static_cast<int32_t>(TdxStyleType::TableStyle));
  EXPECT_EQ(group.Item(0).Glyph.size(), QSize(65, 46));
  EXPECT_TRUE(Gallery.isEnabled());
}

TEST_F(TableStylesGalleryTest, TwoTablesWithDifferentStylesGiveNoCommonStyle) {
  SetStyles(Blue, Green);
  SelectAll();
  Gallery.UpdateTarget(Control);
  EXPECT_TRUE(Gallery.GetValue().isNull());
  // Equal styles give a common name again, read without another UpdateTarget. The paragraphs
  // outside the tables are selected too and do not count.
  SetStyles(Green, Green);
  EXPECT_EQ(Gallery.GetValue().toString(), "Green Grid");
}

TEST_F(TableStylesGalleryTest, APickStylesEverySelectedTable) {
  SelectAll();
  Gallery.UpdateTarget(Control);
  // A pick reaches both tables, not just the one where the selection begins.
  Gallery.SetValue(QString("Blue Grid"));
  EXPECT_EQ(First->StyleIndex(), Blue);
  EXPECT_EQ(Second->StyleIndex(), Blue);
  EXPECT_EQ(Gallery.GetValue().toString(), "Blue Grid");
}

TEST_F(TableStylesGalleryTest, TheTableAroundTheCaretCounts) {
  SetStyles(Blue, Green);
  // The position is taken from the first cell of the table, because the insertions have moved the
  // text. Equal start and end make a caret, and as the tables differ in style, Green Grid can only
  // come from the second.
  const int32_t inSecond = MainStory().GetParagraphs()->GetItem(Second->Rows().GetItem(0)->Cells().GetItem(0)->StartParagraphIndex())->GetLogPosition();
  Select(inSecond, inSecond);
  Gallery.UpdateTarget(Control);
  EXPECT_EQ(Gallery.GetValue().toString(), "Green Grid");
}

}  // namespace

namespace {

TEST_F(GalleryActionTest, TheGalleryCommandFollowsTheBoundControl) {
  TzaDiveDizuControlPaperSizeGallery gallery;
  gallery.UpdateTarget(Control);
  {
    TzaDiveDizuControl other;
    gallery.UpdateTarget(&other);
    // Control is bound again while the other one is still alive. The destruction that follows
    // concerns a control the gallery has already left, so it must not take away the command made
    // for Control; the pick of 8 (A3) proves it.
    gallery.UpdateTarget(Control);
  }  // the control bound before goes: the current command stays
  gallery.SetValue(8);
  EXPECT_EQ(FirstSection().Page().GetPaperKind(), TzaDiveDizuPaperKind::A3);
  EXPECT_EQ(gallery.GetValue().toInt(), 8);
}

TEST_F(GalleryActionTest, AssignTakesTheGroupOnlyFromAGalleryOfTheSameClass) {
  TzaDiveDizuControlPaperSizeGallery paper;
  TzaDiveDizuControlPaperSizeGallery copy;
  TzaDiveDizuControlPageMarginsGallery margins;
  TdxCustomGalleryGroup& group = Populate(paper);
  copy.Assign(paper);
  margins.Assign(paper);
  // The same group is shared, not duplicated. The margins gallery refuses it, as its items would
  // be paper kinds that mean nothing as presets.
  EXPECT_EQ(copy.GalleryGroup(), &group);
  EXPECT_EQ(margins.GalleryGroup(), nullptr);
}

}  // namespace
