/*
 * Exercises option objects that report their own changes, and the document capability options
 * built on them. The notification tests make an object, attach a TOptionsChanges recorder, change
 * properties and compare what Take() hands back: a list of deliveries, each naming the actions
 * that changed. Take() also empties the recorder, so an expectation covers only what happened
 * since the previous call, and the point where the recorder is attached decides which setters it
 * sees. The property tables in the middle are constexpr tuples that a single test runs against the
 * classes. CapabilityCases is shared by two tests, and one of them depends on the order of its
 * rows.
 */
#include "foundation/zaDiveDizu.Options.Core.h"

#include "OptionsTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

using namespace velmo::test::options;

// The rows are samples spread from the first number, 0, to the last, 166. Where numbers run on
// from one enumerator to the next, an insertion shifts the later samples: a new name after
// Bulleted (32) would turn DataSource from 38 into 39 and fail its row. New actions therefore
// belong after the last one.
TEST(OptionsActions, KeepTheirNumbers) {
  const struct {
    TzaDiveDizuOptionsAction Action;
    int Number;
  } cases[] = {{A::AllCaps, 0},
               {A::AllowCopy, 2},
               {A::AllowTablesToExtendIntoMargins, 16},
               {A::Bulleted, 32},
               {A::DataSource, 38},
               {A::Encoding, 49},
               {A::FallbackFormat, 61},
               {A::FontUnit, 74},
               {A::IgnoreDeletedText, 89},
               {A::MaxZoomFactor, 108},
               {A::Paragraphs, 120},
               {A::RangePermissionsVisibility, 129},
               {A::ShowHiddenText, 135},
               {A::TabMarker, 148},
               {A::Undo, 155},
               {A::Visibility, 164},
               {A::WrapContentInGroup, 165},
               {A::DisposeConvertedImagesImmediately, 166}};
  for (const auto& test : cases) EXPECT_EQ(static_cast<int>(test.Action), test.Number);
  // Numbering starts at 0, so the count is one more than the last number: 166 + 1 = 167. Appending
  // an action means raising this figure too.
  EXPECT_EQ(zaDiveDizuOptionsActionCount, 167u);
}

// A setter compares before it reports. Default is what a fresh object already holds, so the first
// call is no change, while Hidden differs and gives one delivery with one action.
TEST(NotificationOptions, EqualValueNotifiesNothing) {
  auto options = Make<TdxNumberingOptions>();
  TOptionsChanges changes(*options);
  options->SetBulleted(C::Default);
  EXPECT_EQ(changes.Take(), TDeliveries{});
  options->SetBulleted(C::Hidden);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Bulleted}}));
}

// Updates nest, and only the end that matches the first begin delivers. Here the depth goes 1, 2,
// 1, 0, and the three changes made at depths 1 and 2 come out together.
TEST(NotificationOptions, UpdateBracketDeliversOnceAtTheOutermostEnd) {
  auto options = Make<TdxNumberingOptions>();
  TOptionsChanges changes(*options);
  options->BeginUpdate();
  options->SetBulleted(C::Disabled);
  options->BeginUpdate();
  options->SetSimple(C::Disabled);
  options->SetMultiLevel(C::Disabled);
  options->EndUpdate();
  // One bracket is still open after the inner end, so the object stays locked and the recorder
  // must have seen nothing yet.
  EXPECT_TRUE(options->IsLocked());
  EXPECT_EQ(changes.Take(), TDeliveries{});
  options->EndUpdate();
  EXPECT_FALSE(options->IsLocked());
  // The inner braces hold one delivery with three actions. Three separate notifications would be
  // three inner lists and would not compare equal.
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Bulleted, A::Simple, A::MultiLevel}}));
}

// Cancelling closes the bracket without notifying, but it neither undoes the change nor forgets
// that it happened. The recorded action waits and travels with whatever is delivered next.
TEST(NotificationOptions, CancelledUpdateDeliversWithTheNextChange) {
  auto options = Make<TdxNumberingOptions>();
  TOptionsChanges changes(*options);
  options->BeginUpdate();
  options->SetBulleted(C::Disabled);
  options->CancelUpdate();
  EXPECT_FALSE(options->IsLocked());
  EXPECT_EQ(changes.Take(), TDeliveries{});
  // This setter runs outside any bracket and so delivers at once. Its delivery carries the
  // Bulleted change left over from the cancelled update as well as its own.
  options->SetSimple(C::Disabled);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Bulleted, A::Simple}}));
}

// A change made while nobody listens is dropped and not kept for a later subscriber. This differs
// from a cancelled update, whose changes stay pending: here the later delivery names Simple alone.
TEST(NotificationOptions, ChangesWithoutSubscribersAreDiscarded) {
  auto options = Make<TdxNumberingOptions>();
  options->SetBulleted(C::Disabled);
  TOptionsChanges changes(*options);
  options->SetSimple(C::Disabled);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Simple}}));
}

// An exception from a subscriber passes out through the setter. The new value is already in place
// by then and stays, and the action remains pending, so the next successful delivery names both
// changes.
TEST(NotificationOptions, RaisingSubscriberLeavesTheChangesPending) {
  auto options = Make<TdxNumberingOptions>();
  // The subscriber captures this flag by reference, so clearing it later lets the same subscriber
  // return normally without being removed.
  bool raise = true;
  options->Changed().Add([&](auto*, const auto&) {
    if (raise) throw std::runtime_error("subscriber");
  });
  TOptionsChanges changes(*options);
  EXPECT_THROW(options->SetBulleted(C::Disabled), std::runtime_error);
  EXPECT_EQ(options->Bulleted(), C::Disabled);
  // Throws away whatever the recorder may have received during the failed delivery. The last check
  // then does not depend on whether the recorder was called before or after the raising
  // subscriber.
  changes.Take();
  raise = false;
  options->SetSimple(C::Disabled);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Bulleted, A::Simple}}));
}

// Reset reports only properties that really move. On a fresh object nothing does, so there is no
// delivery at all; after two changes there is one delivery naming exactly those two, not one per
// property.
TEST(NotificationOptions, ResetIsOneNotificationOfWhatChanged) {
  auto options = Make<TdxCharacterFormattingDetailedOptions>();
  TOptionsChanges changes(*options);
  options->Reset();
  EXPECT_EQ(changes.Take(), TDeliveries{});
  options->SetFontBold(C::Disabled);
  options->SetScript(C::Hidden);
  // The two setters above have delivered separately. Emptying the recorder here leaves the final
  // check with the notification from Reset alone.
  changes.Take();
  options->Reset();
  EXPECT_EQ(options->FontBold(), C::Default);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::FontBold, A::Script}}));
}

// For these options a null source means a return to the defaults. The two properties come from
// different class levels, as the tables SimpleMarksProperties and MarksProperties show, so the
// reset has to reach the inherited level too and still notify once. Exporter options treat null
// differently and keep their values.
TEST(NotificationOptions, AssignOfNullResets) {
  auto options = Make<TdxFormattingMarkVisibilityOptions>();
  options->SetTabCharacter(TzaDiveDizuFormattingMarkVisibility::Visible);
  options->SetShowHiddenText(true);
  // Attached after the setters, so the recorder starts with no deliveries from them.
  TOptionsChanges changes(*options);
  options->Assign(nullptr);
  EXPECT_EQ(options->TabCharacter(), TzaDiveDizuFormattingMarkVisibility::Auto);
  EXPECT_FALSE(options->ShowHiddenText());
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::TabCharacter, A::ShowHiddenText}}));
}

// Hidden forbids just as Disabled does, and Default permits just as Enabled does. A test for "not
// Disabled" would therefore let Hidden through.
TEST(DocumentCapabilities, OnlyDefaultAndEnabledAllow) {
  const struct {
    TdxDocumentCapability Capability;
    bool Allowed;
  } cases[] = {{C::Default, true}, {C::Disabled, false}, {C::Enabled, true}, {C::Hidden, false}};
  for (const auto& test : cases) EXPECT_EQ(IsAllowed(test.Capability), test.Allowed);
}

// What each class's properties must be: default, identifier number, how reset and
// assignment write them.
constexpr auto CustomCapabilitiesProperties = std::make_tuple(
    Expected("Paragraphs", C::Default, 120), Expected("Undo", C::Default, 155));

// Each table lists only the properties its own class level adds. Paragraphs and Undo belong to the
// level above and are missing here on purpose; they are checked on the derived class through their
// own table.
constexpr auto SimpleCapabilitiesProperties = std::make_tuple(
    Expected("CharacterFormatting", C::Default, 33), Expected("Hyperlinks", C::Default, 88),
    Expected("InlinePictures", C::Default, 96), Expected("ParagraphFormatting", C::Default, 117));

constexpr auto CapabilitiesProperties = std::make_tuple(
    Expected("Bookmarks", C::Default, 30), Expected("CharacterStyle", C::Default, 34),
    Expected("EndNotes", C::Default, 52), Expected("Fields", C::Default, 65),
    Expected("FloatingObjects", C::Default, 66), Expected("FootNotes", C::Default, 77),
    Expected("HeadersFooters", C::Default, 82), Expected("ParagraphFrames", C::Default, 118),
    Expected("ParagraphStyle", C::Default, 121), Expected("ParagraphTabs", C::Default, 122),
    Expected("Sections", C::Default, 133), Expected("TableCellStyle", C::Default, 145),
    Expected("Tables", C::Default, 146), Expected("TableStyle", C::Default, 147),
    Expected("TabSymbol", C::Default, 149));

// Silent marks how Reset writes these three: back to the default without a notification.
// Assignment still reports them, and the tests of the owner's Reset and Assign further down rely
// on both halves.
constexpr auto NumberingProperties = std::make_tuple(
    Expected("Bulleted", C::Default, 32, W::Silent), Expected("Simple", C::Default, 140, W::Silent),
    Expected("MultiLevel", C::Default, 113, W::Silent));

// AllCaps has the number 0, which is a real identifier. Code must not take 0 to mean that a
// property has none.
constexpr auto CharacterDetailProperties = std::make_tuple(
    Expected("AllCaps", C::Default, 0), Expected("BackColor", C::Default, 27), Expected("FontBold", C::Default, 67),
    Expected("FontItalic", C::Default, 68), Expected("FontName", C::Default, 69),
    Expected("FontSize", C::Default, 70), Expected("FontStrikeout", C::Default, 72),
    Expected("FontUnderline", C::Default, 73), Expected("ForeColor", C::Default, 79),
    Expected("Hidden", C::Default, 83), Expected("Script", C::Default, 132),
    Expected("StrikeoutColor", C::Default, 142), Expected("StrikeoutWordsOnly", C::Default, 143),
    Expected("UnderlineColor", C::Default, 152), Expected("UnderlineWordsOnly", C::Default, 154));

// The rows differ in type, an enumeration for three of them and bool for ShowHiddenText. That is
// why these tables are tuples and not arrays.
constexpr auto SimpleMarksProperties = std::make_tuple(
    Expected("ParagraphMark", TzaDiveDizuFormattingMarkVisibility::Auto, 119),
    Expected("Space", TzaDiveDizuFormattingMarkVisibility::Auto, 141),
    Expected("HiddenText", TzaDiveDizuFormattingMarkVisibility::Auto, 84), Expected("ShowHiddenText", false, 135));

constexpr auto MarksProperties = std::make_tuple(
    Expected("TabCharacter", TzaDiveDizuFormattingMarkVisibility::Auto, 144),
    Expected("Separator", TzaDiveDizuFormattingMarkVisibility::Auto, 134));

// Pairs each class with the table of properties it declares. A property added to a class needs a
// row in the matching table, with its default and its action number.
TEST(DocumentCapabilities, PropertyTablesHold) {
  ExpectPropertyTable<TdxCustomDocumentCapabilitiesOptions>(TdxCustomDocumentCapabilitiesOptions::Properties(),
                                                            CustomCapabilitiesProperties);
  ExpectPropertyTable<TdxSimpleDocumentCapabilitiesOptions>(TdxSimpleDocumentCapabilitiesOptions::Properties(),
                                                            SimpleCapabilitiesProperties);
  ExpectPropertyTable<TdxDocumentCapabilitiesOptions>(TdxDocumentCapabilitiesOptions::Properties(),
                                                      CapabilitiesProperties);
  // This call and the next run the tables of the two base levels against the most derived
  // capability class, so inherited properties must behave there as the tables say.
  ExpectPropertyTable<TdxDocumentCapabilitiesOptions>(TdxSimpleDocumentCapabilitiesOptions::Properties(),
                                                      SimpleCapabilitiesProperties);
  ExpectPropertyTable<TdxDocumentCapabilitiesOptions>(TdxCustomDocumentCapabilitiesOptions::Properties(),
                                                      CustomCapabilitiesProperties);
  ExpectPropertyTable<TdxNumberingOptions>(TdxNumberingOptions::Properties(), NumberingProperties);
  ExpectPropertyTable<TdxCharacterFormattingDetailedOptions>(TdxCharacterFormattingDetailedOptions::Properties(),
                                                             CharacterDetailProperties);
  ExpectPropertyTable<TdxSimpleFormattingMarkVisibilityOptions>(TdxSimpleFormattingMarkVisibilityOptions::Properties(),
                                                                SimpleMarksProperties);
  ExpectPropertyTable<TdxFormattingMarkVisibilityOptions>(TdxFormattingMarkVisibilityOptions::Properties(),
                                                          MarksProperties);
}

// Pairs a setter with the query that should react to it. The two may belong to different classes:
// the capability queries are named on the base class while many setters exist only further down.
// TReader falls back to TObject where one class has both.
template <class TObject, class TReader = TObject>
struct TAllowedCase {
  // A pointer to a base class member converts implicitly to a pointer to a derived class member,
  // so a row may name a setter from whichever level declares it.
  void (TObject::*Set)(TdxDocumentCapability);
  // Calling through this pointer still dispatches virtually, so a query named on the base class
  // reaches the override of the actual object.
  bool (TReader::*Allowed)() const;
};

// Disabling one capability turns off its own ...Allowed and no other.
// Virtual members are called through std::invoke: GCC 12 with the sanitizers
// miscompiles `(obj.*table[i].member)()` for them and reads a wrong index.
template <class TObject, class TReader, size_t N>
void ExpectEachAllowedReadsItsOwn(const TAllowedCase<TObject, TReader> (&ACases)[N]) {
  for (size_t disabled = 0; disabled < N; ++disabled) {
    // A new object for each round keeps an earlier disabled capability from lingering. The check
    // also needs every query to answer true on a fresh object, which holds because Default allows.
    auto options = Make<TObject>();
    std::invoke(ACases[disabled].Set, *options, C::Disabled);
    // Every query is asked, not just the matching one. In round 1 of CapabilityCases Undo is
    // disabled, so row 1 must answer false and the other 20 rows true; a query that reads a
    // neighbour's field fails in two places.
    for (size_t index = 0; index < N; ++index)
      EXPECT_EQ(std::invoke(ACases[index].Allowed, *options), index != disabled) << disabled << " " << index;
  }
}

using TCaps = TdxDocumentCapabilitiesOptions;
using TCustomCaps = TdxCustomDocumentCapabilitiesOptions;
// The order of rows matters: first the 2 capabilities of the custom level, then the 4 of the
// simple level, then the 15 of the full level. A new row must go into the group of its own level,
// and the Held counts in ClassLevelsWithoutACapabilityDoNotAllowIt must follow if either of the
// first two groups grows.
const TAllowedCase<TCaps, TCustomCaps> CapabilityCases[] = {
    {&TdxCustomDocumentCapabilitiesOptions::SetParagraphs, &TCustomCaps::ParagraphsAllowed},
    {&TdxCustomDocumentCapabilitiesOptions::SetUndo, &TCustomCaps::UndoAllowed},
    {&TdxSimpleDocumentCapabilitiesOptions::SetCharacterFormatting, &TCustomCaps::CharacterFormattingAllowed},
    {&TdxSimpleDocumentCapabilitiesOptions::SetHyperlinks, &TCustomCaps::HyperlinksAllowed},
    {&TdxSimpleDocumentCapabilitiesOptions::SetInlinePictures, &TCustomCaps::InlinePicturesAllowed},
    {&TdxSimpleDocumentCapabilitiesOptions::SetParagraphFormatting, &TCustomCaps::ParagraphFormattingAllowed},
    {&TdxDocumentCapabilitiesOptions::SetBookmarks, &TCustomCaps::BookmarksAllowed},
    {&TdxDocumentCapabilitiesOptions::SetCharacterStyle, &TCustomCaps::CharacterStyleAllowed},
    {&TdxDocumentCapabilitiesOptions::SetEndNotes, &TCustomCaps::EndNotesAllowed},
    {&TdxDocumentCapabilitiesOptions::SetFields, &TCustomCaps::FieldsAllowed},
    {&TdxDocumentCapabilitiesOptions::SetFloatingObjects, &TCustomCaps::FloatingObjectsAllowed},
    {&TdxDocumentCapabilitiesOptions::SetFootNotes, &TCustomCaps::FootNotesAllowed},
    {&TdxDocumentCapabilitiesOptions::SetHeadersFooters, &TCustomCaps::HeadersFootersAllowed},
    {&TdxDocumentCapabilitiesOptions::SetParagraphFrames, &TCustomCaps::ParagraphFramesAllowed},
    {&TdxDocumentCapabilitiesOptions::SetParagraphStyle, &TCustomCaps::ParagraphStyleAllowed},
    {&TdxDocumentCapabilitiesOptions::SetParagraphTabs, &TCustomCaps::ParagraphTabsAllowed},
    {&TdxDocumentCapabilitiesOptions::SetSections, &TCustomCaps::SectionsAllowed},
    {&TdxDocumentCapabilitiesOptions::SetTableCellStyle, &TCustomCaps::TableCellStyleAllowed},
    {&TdxDocumentCapabilitiesOptions::SetTables, &TCustomCaps::TablesAllowed},
    {&TdxDocumentCapabilitiesOptions::SetTableStyle, &TCustomCaps::TableStyleAllowed},
    {&TdxDocumentCapabilitiesOptions::SetTabSymbol, &TCustomCaps::TabSymbolAllowed},
};

TEST(DocumentCapabilities, EachAllowedReadsItsOwnCapability) {
  ExpectEachAllowedReadsItsOwn(CapabilityCases);
  // Setters and queries are both named on one class here, so the second template argument is left
  // to its default.
  const TAllowedCase<TdxNumberingOptions> numbering[] = {
      {&TdxNumberingOptions::SetBulleted, &TdxNumberingOptions::BulletedAllowed},
      {&TdxNumberingOptions::SetSimple, &TdxNumberingOptions::SimpleAllowed},
      {&TdxNumberingOptions::SetMultiLevel, &TdxNumberingOptions::MultiLevelAllowed},
  };
  ExpectEachAllowedReadsItsOwn(numbering);
  const TAllowedCase<TdxCharacterFormattingDetailedOptions> detail[] = {
      {&TdxCharacterFormattingDetailedOptions::SetAllCaps, &TdxCharacterFormattingDetailedOptions::AllCapsAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetBackColor, &TdxCharacterFormattingDetailedOptions::BackColorAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontBold, &TdxCharacterFormattingDetailedOptions::FontBoldAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontItalic,
       &TdxCharacterFormattingDetailedOptions::FontItalicAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontName, &TdxCharacterFormattingDetailedOptions::FontNameAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontSize, &TdxCharacterFormattingDetailedOptions::FontSizeAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontStrikeout,
       &TdxCharacterFormattingDetailedOptions::FontStrikeoutAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetFontUnderline,
       &TdxCharacterFormattingDetailedOptions::FontUnderlineAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetForeColor, &TdxCharacterFormattingDetailedOptions::ForeColorAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetHidden, &TdxCharacterFormattingDetailedOptions::HiddenAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetScript, &TdxCharacterFormattingDetailedOptions::ScriptAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetStrikeoutColor,
       &TdxCharacterFormattingDetailedOptions::StrikeoutColorAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetStrikeoutWordsOnly,
       &TdxCharacterFormattingDetailedOptions::StrikeoutWordsOnlyAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetUnderlineColor,
       &TdxCharacterFormattingDetailedOptions::UnderlineColorAllowed},
      {&TdxCharacterFormattingDetailedOptions::SetUnderlineWordsOnly,
       &TdxCharacterFormattingDetailedOptions::UnderlineWordsOnlyAllowed},
  };
  ExpectEachAllowedReadsItsOwn(detail);
}

TEST(DocumentCapabilities, ClassLevelsWithoutACapabilityDoNotAllowIt) {
  // The cases list the custom level's two capabilities, then the simple level's four.
  const struct {
    // Holds either class through the base pointer. The object is deleted through that pointer too,
    // which requires a virtual destructor in the base.
    std::unique_ptr<TCustomCaps> Options;
    // How many leading rows of CapabilityCases the class supports. With 6, row 5
    // (ParagraphFormatting) must be allowed and row 6 (Bookmarks) must not.
    size_t Held;
  } cases[] = {{Make<TCustomCaps>(), 2}, {Make<TdxSimpleDocumentCapabilitiesOptions>(), 6}};
  for (const auto& test : cases) {
    for (size_t index = 0; index < std::size(CapabilityCases); ++index)
      EXPECT_EQ(std::invoke(CapabilityCases[index].Allowed, *test.Options), index < test.Held) << index;
  }
  auto simple = Make<TdxSimpleDocumentCapabilitiesOptions>();
  // Enabling capabilities that this level has must not spill over to one it lacks: Tables stays
  // forbidden.
  simple->SetParagraphs(C::Enabled);
  simple->SetCharacterFormatting(C::Enabled);
  EXPECT_FALSE(simple->TablesAllowed());
}

// The recorder listens to the owner only, yet it receives changes made on the nested objects,
// under the nested property's own action. The compatibility objects of the exporters do not pass
// their changes on like this.
TEST(DocumentCapabilities, InnerOptionsReportThroughTheOwner) {
  auto options = Make<TCaps>();
  TOptionsChanges changes(*options);
  options->Numbering().SetBulleted(C::Disabled);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Bulleted}}));
  options->CharacterFormattingDetailed().SetFontBold(C::Hidden);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::FontBold}}));
}

TEST(DocumentCapabilities, ResetRestoresInnerOptionsInOneNotification) {
  auto options = Make<TCaps>();
  options->SetTables(C::Disabled);
  options->Numbering().SetBulleted(C::Disabled);
  options->CharacterFormattingDetailed().SetFontBold(C::Hidden);
  TOptionsChanges changes(*options);
  options->Reset();
  EXPECT_EQ(options->Tables(), C::Default);
  EXPECT_EQ(options->Numbering().Bulleted(), C::Default);
  EXPECT_EQ(options->CharacterFormattingDetailed().FontBold(), C::Default);
  // The numbering options write their defaults without notification.
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Tables, A::FontBold}}));
}

// Covers all three class levels (Undo, Hyperlinks, Fields) and both nested objects at once; the
// five changes must still arrive as one delivery. Fields goes from Default to Enabled, which
// permits the same thing but is a different value, so it counts as a change.
TEST(DocumentCapabilities, AssignCopiesInnerOptionsInOneNotification) {
  auto source = Make<TCaps>();
  source->SetUndo(C::Hidden);
  source->SetHyperlinks(C::Disabled);
  source->SetFields(C::Enabled);
  source->Numbering().SetMultiLevel(C::Disabled);
  source->CharacterFormattingDetailed().SetAllCaps(C::Disabled);
  auto target = Make<TCaps>();
  TOptionsChanges changes(*target);
  target->Assign(source.get());
  EXPECT_EQ(target->Undo(), C::Hidden);
  EXPECT_EQ(target->Numbering().MultiLevel(), C::Disabled);
  EXPECT_FALSE(target->CharacterFormattingDetailed().AllCapsAllowed());
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Undo, A::Hyperlinks, A::Fields, A::MultiLevel, A::AllCaps}}));
  auto numbering = Make<TdxNumberingOptions>();
  numbering->SetSimple(C::Hidden);
  // The whole object is copied, not merged. MultiLevel was Disabled in the target and is Default
  // in the new source, so it goes back to Default while Simple becomes Hidden.
  target->SetNumbering(*numbering);
  EXPECT_EQ(target->Numbering().Simple(), C::Hidden);
  EXPECT_EQ(target->Numbering().MultiLevel(), C::Default);
}

}  // namespace
