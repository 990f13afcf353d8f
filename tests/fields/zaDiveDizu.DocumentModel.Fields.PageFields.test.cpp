/*
 * Checks the two ways in which PAGE and NUMPAGES give their number. Where the number can be known
 * at the update, calculation gives a plain value; otherwise it gives a small model with one
 * layout-dependent run, whose formatting object makes the text later in GetValue. Tests of the
 * choice between the two go through Calculate, while tests of the text build formatting objects
 * directly and hand them a TPageFormatter. The page comes from that formatter, the page count from
 * the model's extended properties, and the fallback number format from the section.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.PageFields.h"

#include "TestFieldCalculation.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.HostServices.h"
#include "model/TestStorySnapshot.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Every position of the main story lies on page APage.
class TLayout : public IdxDocumentLayoutService {
public:
  explicit TLayout(int32_t APage) : FPage(APage) {}
  int32_t GetPageOrdinal(const TdxPieceTable&, int32_t) override { return FPage; }
  TdxDocumentLayout* CalculateDocumentLayout() override { return nullptr; }
  std::shared_ptr<IdxDocumentLayoutService> CreateService(TdxDocumentModel&) override { return nullptr; }
  void RemoveService(TdxDocumentModel&) override {}
  void ResetLayout() override {}

private:
  int32_t FPage;
};

// Lays out page APage of ASection.
class TPageFormatter : public IdxLayoutDependentTextFormatter {
public:
  // Holds references and copies nothing, so the story and the section must outlive the formatter.
  TPageFormatter(TdxPieceTable& AStory, TdxSection& ASection, int32_t APage)
      : FStory(AStory), FSection(ASection), FPage(APage) {}
  int32_t IncrementCounter(const TdxString&, int32_t) override { return 0; }
  TdxPieceTable& PieceTable() override { return FStory; }
  int32_t RunLogPosition() override { return 0; }
  int32_t OffsetInRun() override { return 0; }
  TdxSection& Section() override { return FSection; }
  int32_t PageOrdinal() override { return FPage; }

private:
  TdxPieceTable& FStory;
  TdxSection& FSection;
  int32_t FPage;
};

class PageFields : public TFieldCalculation {
protected:
  // The formatting of the value's one layout-dependent run; null when the value is
  // not such a model.
  static TdxFieldResultFormatting* LayoutDependentFormatting(const TdxCalculatedFieldValue& AValue) {
    // A plain value carries no result model, so there is no run to look at.
    if (!AValue.DocumentModel()) return nullptr;
    TdxPieceTable& story = ResultStory(AValue);
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value, which does not
    // compile in a function that returns one.
    EXPECT_EQ(story.GetRuns()->GetCount(), 2);  // the run and the paragraph mark
    auto* run = dynamic_cast<TdxLayoutDependentTextRun*>(story.GetRuns()->GetItem(0));
    return run ? run->FieldResultFormatting() : nullptr;
  }
  // The model's first section. Page runs without switches of their own take its numbering format,
  // so setting that format changes what later GetValue calls give.
  TdxSection& Section() { return *Model.GetSections()->GetItem(0); }
  // Call it before Calculate: without the service, PAGE in the main story becomes a
  // layout-dependent run instead of a number.
  void LayOutOnPage(int32_t APage) { Model.AddService<IdxDocumentLayoutService>(std::make_shared<TLayout>(APage)); }
};

TEST_F(PageFields, PageWithoutALayoutIsOneLayoutDependentRunWithTheFieldsSwitches) {
  // No layout is added, so the page is unknown here. The switches travel with the run as written,
  // the picture 00 and the general format roman, to be applied when the run is laid out.
  const auto value = Calculate(u"PAGE \\# 00 \\* roman");
  ASSERT_NE(value, nullptr);
  auto* formatting = dynamic_cast<TdxPageFieldResultFormatting*>(LayoutDependentFormatting(*value));
  ASSERT_NE(formatting, nullptr);
  EXPECT_EQ(formatting->NumericFormatting(), TdxString(u"00"));
  EXPECT_EQ(formatting->GetGeneralFormatting(), std::vector<TdxString>{u"roman"});
  EXPECT_FALSE(formatting->GetRecalculateOnSecondaryFormatting());
}

TEST_F(PageFields, PageInTheLaidOutMainStoryIsThePlainPageNumber) {
  LayOutOnPage(3);
  // Both codes give the bare 3: the roman switch is not yet applied to the text of the calculated
  // value.
  for (const char16_t* code : {u"PAGE", u"PAGE \\* roman"}) {
    const auto value = Calculate(code);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->DocumentModel(), nullptr);
    EXPECT_EQ(value->Text(), u"3");
  }
}

TEST_F(PageFields, PageInAFooterIsLayoutDependentEvenWithALayout) {
  LayOutOnPage(3);
  // The layout knows a page for the main story, but one footer is repeated on many pages, so a
  // single number fixed now would be wrong on the others.
  const auto value = Calculate(u"PAGE", &Footer());
  EXPECT_NE(dynamic_cast<TdxPageFieldResultFormatting*>(LayoutDependentFormatting(*value)), nullptr);
}

TEST_F(PageFields, APageRunWithoutSwitchesShowsThePageItIsLaidOutOnInItsSectionsFormat) {
  // Neither a picture nor a general switch is given, so the section decides: page 4 reads 4 at
  // first and IV once the section numbers in upper-case roman.
  TdxPageFieldResultFormatting plain(std::nullopt, {});
  TPageFormatter page4(Footer(), Section(), 4);
  EXPECT_EQ(plain.GetValue(page4, Model), u"4");
  Section().PageNumbering().SetNumberingFormat(TzaDiveDizuNumberingFormat::UpperRoman);
  EXPECT_EQ(plain.GetValue(page4, Model), u"IV");
  // The clone has to remain a page formatting; the cast would give null for an object of another
  // kind.
  EXPECT_NE(dynamic_cast<TdxPageFieldResultFormatting*>(plain.Clone().get()), nullptr);
}

// Explicit switches replace the section's format (lower-case letters); one that fails
// shows the plain number.
TEST_F(PageFields, APageRunFormatsItsNumberByItsSwitches) {
  struct TCase {
    std::optional<TdxString> Numeric;
    std::vector<TdxString> General;
    const char16_t* Shown;
  };
  // The section's format would give d for page 4, so a row that shows anything else proves that
  // the switches won. The picture 00 gives 04, and CardText followed by Upper gives FOUR, since
  // the second switch works on the words made by the first. ROMAN gives IV where roman, in the
  // next test, gives iv: the spelling of the switch sets the case of the letters.
  const TCase cases[] = {
      {u"00", {}, u"04"},
      {std::nullopt, {u"ROMAN"}, u"IV"},
      {std::nullopt, {u"Ordinal"}, u"4th"},
      {std::nullopt, {u"CardText", u"Upper"}, u"FOUR"},
      {std::nullopt, {u"arabic"}, u"4"},
      {std::nullopt, {u"MERGEFORMAT"}, u"d"},  // formats characters only: the section's format
      {std::nullopt, {u"Nonsense"}, u"4"},
  };
  Section().PageNumbering().SetNumberingFormat(TzaDiveDizuNumberingFormat::LowerLetter);
  // Turned off here so that the Nonsense row is tested without exceptions; the next test covers
  // the other setting.
  Model.FieldOptions().SetThrowExceptionOnInvalidFormatSwitch(false);
  TPageFormatter page4(Footer(), Section(), 4);
  for (const TCase& c : cases) {
    TdxPageFieldResultFormatting formatting(c.Numeric, c.General);
    EXPECT_EQ(formatting.GetValue(page4, Model), c.Shown) << Utf8(c.Numeric.value_or(u"")) << " "
                                                          << Utf8(c.General.empty() ? u"" : c.General.front());
  }
}

// The layout has no one to give the error to, so a run shows the plain number even
// when the document asks for exceptions.
TEST_F(PageFields, ARunWhoseSwitchFailsShowsThePlainNumber) {
  // A precondition of the test: a new model asks for exceptions, and this test leaves that setting
  // on.
  ASSERT_TRUE(Model.FieldOptions().ThrowExceptionOnInvalidFormatSwitch());
  Section().PageNumbering().SetNumberingFormat(TzaDiveDizuNumberingFormat::LowerLetter);
  Model.ExtendedDocumentProperties().FPages = 12;
  TPageFormatter page4(Footer(), Section(), 4);
  // The second list starts with a valid switch and fails at the next one. The result is 4 and not
  // iv, so a partly applied format is thrown away.
  const std::vector<TdxString> failing[] = {{u"Nonsense"}, {u"roman", u"Bogus"}};
  for (const std::vector<TdxString>& general : failing) {
    EXPECT_EQ(TdxPageFieldResultFormatting(std::nullopt, general).GetValue(page4, Model), u"4");
    // A valid picture does not help once a general switch has failed: the run shows 4, not 04.
    EXPECT_EQ(TdxPageFieldResultFormatting(u"00", general).GetValue(page4, Model), u"4");
    EXPECT_EQ(TdxNumPagesFieldResultFormatting(std::nullopt, general).GetValue(page4, Model), u"12");
  }
  // The counterpart under the same settings: a valid switch alone still formats the number.
  EXPECT_EQ(TdxPageFieldResultFormatting(std::nullopt, {u"roman"}).GetValue(page4, Model), u"iv");
}

TEST_F(PageFields, ANumPagesRunFormatsThePageCountByItsPicture) {
  Model.ExtendedDocumentProperties().FPages = 12;
  // The formatter stands on page 1 while the count is 12, so taking the page number for the page
  // count would show.
  TPageFormatter page1(Footer(), Section(), 1);
  EXPECT_EQ(TdxNumPagesFieldResultFormatting(u"000", {}).GetValue(page1, Model), u"012");
  EXPECT_EQ(TdxNumPagesFieldResultFormatting(std::nullopt, {u"CardText"}).GetValue(page1, Model), u"twelve");
}

TEST_F(PageFields, NumPagesInTheMainStoryIsThePageCountKnownAtTheUpdate) {
  Model.ExtendedDocumentProperties().FPages = 7;
  const auto value = Calculate(u"NUMPAGES \\# 00");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->DocumentModel(), nullptr);
  // The raw value is the number 7 itself, without the zero that the picture 00 would add.
  EXPECT_EQ(value->RawValue().AsFloat(), 7.0);
}

TEST_F(PageFields, NumPagesInAFooterCountsThePagesAtLayoutTime) {
  const auto value = Calculate(u"NUMPAGES", &Footer());
  auto* formatting = dynamic_cast<TdxNumPagesFieldResultFormatting*>(LayoutDependentFormatting(*value));
  ASSERT_NE(formatting, nullptr);
  // PAGE reports false here. The number of pages is not final until the last page has been laid
  // out, so a NUMPAGES run has to be worked out again later.
  EXPECT_TRUE(formatting->GetRecalculateOnSecondaryFormatting());
  // Set after the field has been calculated, so the 12 below can only come from reading the count
  // inside GetValue.
  Model.ExtendedDocumentProperties().FPages = 12;
  TPageFormatter page1(Footer(), Section(), 1);
  EXPECT_EQ(formatting->GetValue(page1, Model), u"12");
}

TEST_F(PageFields, NumPagesInATextBoxCountsAsTheStoryOfItsAnchor) {
  Model.ExtendedDocumentProperties().FPages = 5;
  // Calculates NUMPAGES inside a new text box anchored in AAnchorStory. The anchor and the box are
  // made first because the content object is built from both and ties them together.
  const auto inBox = [&](TdxPieceTable& AAnchorStory) {
    TdxFloatingObjectAnchorRun& anchor = *AAnchorStory.InsertFloatingObjectAnchor(0);
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    anchor.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(anchor, textBox));
    return Calculate(u"NUMPAGES", static_cast<TdxPieceTable*>(textBox.PieceTable()));
  };
  EXPECT_NE(dynamic_cast<TdxNumPagesFieldResultFormatting*>(LayoutDependentFormatting(*inBox(Footer()))), nullptr);
  const auto inMain = inBox(Main());
  // With the anchor in the main story the field behaves as if it stood there: the count of 5 is
  // taken at once as a plain value, with no result model.
  EXPECT_EQ(inMain->DocumentModel(), nullptr);
  EXPECT_EQ(inMain->RawValue().AsFloat(), 5.0);
}

TEST_F(PageFields, BothAreRecalculatedInEveryKindOfUpdate) {
  using enum TdxUpdateFieldOperationType;
  // Comparing whole sets catches a kind that is added as well as one that is dropped.
  const TdxUpdateFieldOperationTypes all{Load, Copy, Normal, PasteFromIE, CreateModelForExport};
  EXPECT_EQ(TdxPageField().GetAllowedUpdateFieldTypes(nullptr), all);
  EXPECT_EQ(TdxNumPagesField().GetAllowedUpdateFieldTypes(nullptr), all);
  // These two calls check that calculation itself goes ahead in a kind other than a normal update.
  EXPECT_NE(Calculate(u"PAGE", nullptr, Load), nullptr);
  EXPECT_NE(Calculate(u"NUMPAGES", nullptr, CreateModelForExport), nullptr);
}

}  // namespace
