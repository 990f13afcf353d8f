/*
 * Checks the document option classes in two ways. Tables state the default, identifier and write
 * behaviour of plain properties, and PropertyTablesHold runs them against the classes. The other
 * tests cover what a row can't say: zoom limits that depend on each other, a data source that may
 * die first, separators, colour cycling, and view options nested in the layout options. Change
 * reports are collected by a TOptionsChanges bound to one object, and Take empties it, so an
 * expectation covers just the calls since the last Take. Delivery boundaries count: two changes in
 * one delivery differ from two deliveries.
 */
#include "foundation/zaDiveDizu.Options.h"

#include "OptionsTables.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test::options;

// What each class's properties must be: default, identifier number, how reset and
// assignment write them.
constexpr auto BehaviorProperties = std::make_tuple(
    Expected("Drag", C::Default, 5), Expected("Drop", C::Default, 6), Expected("Copy", C::Default, 2),
    Expected("Paste", C::Default, 11), Expected("Cut", C::Default, 4), Expected("ShowPopupMenu", C::Default, 15),
    Expected("PageBreakInsertMode", TdxPageBreakInsertMode::NewLine, 116), Expected("MaxZoomFactor", 5.0f, 108),
    Expected("MinZoomFactor", 0.1f, 111), Expected("FontSource", TzaDiveDizuBaseValueSource::Auto, 71),
    Expected("ForeColorSource", TzaDiveDizuBaseValueSource::Auto, 80), Expected("TabMarker", u"\t", 148),
    Expected("PasteSingleCellAsText", false, 124), Expected("UseFontSubstitution", true, 161),
    Expected("OvertypeAllowed", true, 115), Expected("Printing", C::Default, 12), Expected("Zooming", C::Default, 18),
    Expected("SaveAs", C::Default, 14), Expected("Save", C::Default, 13), Expected("CreateNew", C::Default, 3),
    Expected("Open", C::Default, 10), Expected("OfficeScrolling", C::Default, 9, W::None, W::None),
    Expected("Touch", C::Default, 17, W::None, W::None),
    Expected("PasteLineBreakSubstitution", TdxLineBreakSubstitute::None, 123, W::None, W::None));

// Both rows mark reset as W::Silent and name no mark for assignment, which leaves that to the
// default of Expected.
constexpr auto EditingProperties = std::make_tuple(
    Expected("MergeParagraphsContent", true, 109, W::Silent),
    Expected("MergeUseFirstParagraphStyle", true, 110, W::Silent));

// Reset restores these two, while assigning from another object leaves the target's values in
// place.
constexpr auto CopyPasteProperties = std::make_tuple(
    Expected("InsertOptions", TzaDiveDizuInsertOptions::MatchDestinationFormatting, 97, W::Setter, W::None),
    Expected("MaintainDocumentSectionSettings", false, 106, W::Setter, W::None));

// The data source and the custom separators are not rows here; they have their own tests below.
// KeepLastParagraph has no identifier, and a change to it shows up in no delivery there.
constexpr auto MailMergeProperties = std::make_tuple(
    Expected("ViewMergedData", false, 163), Expected("KeepLastParagraph", false, NoIdentifier));

// Assignment splits this class: the first three rows are written by it, the last four are not. A
// property added here needs a deliberate choice for its last argument.
constexpr auto FieldProperties = std::make_tuple(
    Expected("HighlightMode", TdxFieldsHighlightMode::Auto, 86, W::Setter, W::Silent),
    Expected("HighlightColor", 0xFFC0C0C0u, 85, W::Setter, W::Silent),
    Expected("UseCurrentCultureDateTimeFormat", false, 160, W::Setter, W::Silent),
    Expected("UpdateDocVariablesBeforePrint", true, 157, W::Setter, W::None),
    Expected("UpdateDocVariablesBeforeCopy", true, 156, W::Setter, W::None),
    Expected("UpdateFieldsOnPaste", true, 158, W::Setter, W::None),
    Expected("ThrowExceptionOnInvalidFormatSwitch", true, 150, W::Setter, W::None));

constexpr auto SearchProperties = std::make_tuple(
    Expected("RegExResultMaxGuaranteedLength", 128, 130, W::Setter, W::None));

// UpdateDocVariablesBeforePrint appears in FieldProperties too, with the same default and the same
// identifier 157. The identifier alone therefore doesn't tell which class a change came from.
constexpr auto PrintingProperties = std::make_tuple(
    Expected("EnablePageBackgroundOnPrint", false, 48, W::Setter, W::None),
    Expected("UpdateDocVariablesBeforePrint", true, 157, W::Setter, W::None));

constexpr auto TableProperties = std::make_tuple(
    Expected("GridLines", TzaDiveDizuTableGridLinesVisibility::Auto, 81));

constexpr auto BookmarkProperties = std::make_tuple(
    Expected("Visibility", TzaDiveDizuBookmarkVisibility::Auto, 31), Expected("Color", 0xFF7F7F7Fu, 29),
    Expected("AllowNameResolution", false, 7));

constexpr auto RangePermissionsProperties = std::make_tuple(
    Expected("Visibility", TzaDiveDizuRangePermissionVisibility::Auto, 129), Expected("Color", 0xFF7F7F7Fu, 126),
    Expected("HighlightColor", 0xFFFFFED5u, 128), Expected("BracketsColor", 0xFF7F7F7Fu, 125),
    Expected("HighlightBracketsColor", 0xFFA4A000u, 127));

constexpr auto SpellCheckerProperties = std::make_tuple(
    Expected("AutoDetectDocumentCulture", true, 25), Expected("IgnoreNoProof", false, 93));

constexpr auto AutoCorrectProperties = std::make_tuple(
    Expected("DetectUrls", true, 45));

// Identifiers follow the alphabet rather than the row order: EMail 21, Group 22, Password 23,
// UserName 24.
constexpr auto AuthenticationProperties = std::make_tuple(
    Expected("UserName", u"", 24), Expected("Group", u"", 22), Expected("EMail", u"", 21),
    Expected("Password", u"", 23));

// Applied to the base ruler class and to both the vertical and the horizontal one, so the default
// must hold for all three.
constexpr auto RulerProperties = std::make_tuple(
    Expected("Visibility", TzaDiveDizuRulerVisibility::Auto, 164));

constexpr auto HorizontalRulerProperties = std::make_tuple(
    Expected("ShowTabs", true, 138), Expected("ShowLeftIndent", true, 136), Expected("ShowRightIndent", true, 137));

// 17 is what a fresh object and Reset give. ResetModifierKeys goes to another value, which the
// ModifierKeysResets test pins.
constexpr auto HyperlinkProperties = std::make_tuple(
    Expected("ShowToolTip", true, 139), Expected("ModifierKeys", 17, 112));

// A table is tied to its class only by these calls, so a new tuple checks nothing until it gets a
// line here.
TEST(DocumentOptions, PropertyTablesHold) {
  ExpectPropertyTable<TzaDiveDizuBehaviorOptions>(TzaDiveDizuBehaviorOptions::Properties(), BehaviorProperties);
  ExpectPropertyTable<TzaDiveDizuEditingOptions>(TzaDiveDizuEditingOptions::Properties(), EditingProperties);
  ExpectPropertyTable<TdxCopyPasteOptions>(TdxCopyPasteOptions::Properties(), CopyPasteProperties);
  ExpectPropertyTable<TzaDiveDizuMailMergeOptions>(TzaDiveDizuMailMergeOptions::Properties(), MailMergeProperties);
  ExpectPropertyTable<TdxFieldOptions>(TdxFieldOptions::Properties(), FieldProperties);
  ExpectPropertyTable<TdxDocumentSearchOptions>(TdxDocumentSearchOptions::Properties(), SearchProperties);
  ExpectPropertyTable<TdxPrintingOptions>(TdxPrintingOptions::Properties(), PrintingProperties);
  ExpectPropertyTable<TdxTableOptions>(TdxTableOptions::Properties(), TableProperties);
  ExpectPropertyTable<TdxBookmarkOptions>(TdxBookmarkOptions::Properties(), BookmarkProperties);
  ExpectPropertyTable<TdxRangePermissionOptions>(TdxRangePermissionOptions::Properties(), RangePermissionsProperties);
  ExpectPropertyTable<TdxSpellCheckerOptions>(TdxSpellCheckerOptions::Properties(), SpellCheckerProperties);
  ExpectPropertyTable<TdxAutoCorrectOptions>(TdxAutoCorrectOptions::Properties(), AutoCorrectProperties);
  ExpectPropertyTable<TdxAuthenticationOptions>(TdxAuthenticationOptions::Properties(), AuthenticationProperties);
  ExpectPropertyTable<TdxRulerOptions>(TdxRulerOptions::Properties(), RulerProperties);
  ExpectPropertyTable<TdxVerticalRulerOptions>(TdxRulerOptions::Properties(), RulerProperties);
  // The horizontal ruler is checked in two steps, first the rows it shares with the other rulers
  // and then its own three.
  ExpectPropertyTable<TdxHorizontalRulerOptions>(TdxRulerOptions::Properties(), RulerProperties);
  ExpectPropertyTable<TdxHorizontalRulerOptions>(TdxHorizontalRulerOptions::Properties(), HorizontalRulerProperties);
  ExpectPropertyTable<TdxHyperlinkOptions>(TdxHyperlinkOptions::Properties(), HyperlinkProperties);
}

// Reads the getters of newly made objects, independently of the property tables. A temporary from
// Make lives until its full expression ends, long enough for the getter call.
TEST(DocumentOptions, FreshObjectsHoldTheirDefaults) {
  EXPECT_FLOAT_EQ(Make<TzaDiveDizuBehaviorOptions>()->MinZoomFactor(), 0.1f);
  EXPECT_FLOAT_EQ(Make<TzaDiveDizuBehaviorOptions>()->MaxZoomFactor(), 5);
  EXPECT_TRUE(Make<TzaDiveDizuBehaviorOptions>()->UseFontSubstitution());
  EXPECT_EQ(Make<TdxCopyPasteOptions>()->InsertOptions(), TzaDiveDizuInsertOptions::MatchDestinationFormatting);
  EXPECT_EQ(Make<TdxFieldOptions>()->HighlightColor(), 0xFFC0C0C0u);
  EXPECT_EQ(Make<TdxDocumentSearchOptions>()->RegExResultMaxGuaranteedLength(), 128);
  EXPECT_EQ(Make<TdxRangePermissionOptions>()->HighlightBracketsColor(), 0xFFA4A000u);
  EXPECT_EQ(Make<TdxRangePermissionOptions>()->HighlightColor(), 0xFFFFFED5u);
  EXPECT_TRUE(Make<TdxPrintingOptions>()->UpdateDocVariablesBeforePrint());
  EXPECT_TRUE(Make<TdxAutoCorrectOptions>()->DetectUrls());
  EXPECT_TRUE(Make<TdxHorizontalRulerOptions>()->ShowRightIndent());
}

// A new limit is clamped between the fixed bounds 0.1 and 5 and also against the other limit. A
// maximum of 0.05 becomes 0.1, and a minimum of 6 becomes 5, the current maximum. Reported depends
// on the clamped value: a maximum of 10 ends at the 5 already there, so nothing is delivered.
TEST(BehaviorOptions, ZoomFactorsStayInTheirRange) {
  enum class TLimit { Min, Max };
  const struct {
    TLimit Limit;
    float Value;
    float ExpectedMin;
    float ExpectedMax;
    // The case 5.00001 lies some twenty float steps above 5. EXPECT_FLOAT_EQ tolerates four, so a
    // value that slipped through unclamped would be noticed.
    bool Reported;
  } cases[] = {
      {TLimit::Max, 10, 0.1f, 5, false},       {TLimit::Max, 0.05f, 0.1f, 0.1f, true}, {TLimit::Max, 2, 0.1f, 2, true},
      {TLimit::Max, 5.00001f, 0.1f, 5, false}, {TLimit::Min, 0, 0.1f, 5, false},       {TLimit::Min, 6, 5, 5, true},
      {TLimit::Min, 0.5f, 0.5f, 5, true},
  };
  // Needs a new object per case, because the expected limits assume a start at 0.1 to 5.
  for (const auto& test : cases) {
    auto options = Make<TzaDiveDizuBehaviorOptions>();
    TOptionsChanges changes(*options);
    if (test.Limit == TLimit::Max)
      options->SetMaxZoomFactor(test.Value);
    else
      options->SetMinZoomFactor(test.Value);
    EXPECT_FLOAT_EQ(options->MinZoomFactor(), test.ExpectedMin) << test.Value;
    EXPECT_FLOAT_EQ(options->MaxZoomFactor(), test.ExpectedMax) << test.Value;
    // Counts deliveries only; which change was carried is not compared.
    EXPECT_EQ(changes.Take().size(), test.Reported ? 1u : 0u) << test.Value;
  }
}

// The clamping setters can't copy a range in one fixed order. From 3..4 to 0.1..2, writing the
// maximum first would stop at 3; from 3..4 to 4.5..5, writing the minimum first would stop at 4.
// Assign must reach the source's range in both cases.
TEST(BehaviorOptions, AssignCopiesAnyZoomRange) {
  const struct {
    float TargetMin, TargetMax, SourceMin, SourceMax;
  } cases[] = {{3, 4, 0.1f, 2}, {3, 4, 4.5f, 5}, {0.1f, 5, 1, 2}, {1, 2, 0.5f, 4}};
  for (const auto& test : cases) {
    auto source = Make<TzaDiveDizuBehaviorOptions>();
    // A fresh object spans 0.1 to 5, so these setters take the listed numbers without clamping
    // them.
    source->SetMaxZoomFactor(test.SourceMax);
    source->SetMinZoomFactor(test.SourceMin);
    auto target = Make<TzaDiveDizuBehaviorOptions>();
    target->SetMaxZoomFactor(test.TargetMax);
    target->SetMinZoomFactor(test.TargetMin);
    target->Assign(source.get());
    EXPECT_FLOAT_EQ(target->MinZoomFactor(), test.SourceMin) << test.TargetMin << " " << test.SourceMin;
    EXPECT_FLOAT_EQ(target->MaxZoomFactor(), test.SourceMax) << test.TargetMin << " " << test.SourceMin;
  }
}

// Disabled and Hidden both count as not allowed, while an untouched capability at Default is
// allowed.
TEST(BehaviorOptions, CapabilitiesAllowAndReset) {
  auto options = Make<TzaDiveDizuBehaviorOptions>();
  options->SetSave(C::Disabled);
  options->SetOpen(C::Hidden);
  options->SetTouch(C::Disabled);
  EXPECT_FALSE(options->SaveAllowed());
  EXPECT_FALSE(options->OpenAllowed());
  EXPECT_FALSE(options->TouchAllowed());
  EXPECT_TRUE(options->CopyAllowed());
  options->ResetSave();
  options->ResetOpen();
  EXPECT_TRUE(options->SaveAllowed());
  EXPECT_TRUE(options->OpenAllowed());
  // Touch survives the general reset because its table row is marked W::None for reset. Code that
  // wants it back at its default has to set it.
  options->Reset();
  EXPECT_EQ(options->Touch(), C::Disabled);
}

// A property counts as stored once its value differs from the default: a maximum of 4 instead of
// 5, or four spaces instead of a tab.
TEST(BehaviorOptions, StoredQueriesCompareWithTheDefaults) {
  auto options = Make<TzaDiveDizuBehaviorOptions>();
  EXPECT_FALSE(options->IsMinZoomFactorStored());
  EXPECT_FALSE(options->IsMaxZoomFactorStored());
  EXPECT_FALSE(options->IsTabMarkerStored());
  EXPECT_EQ(options->TabMarker(), u"\t");
  options->SetMaxZoomFactor(4);
  options->SetTabMarker(u"    ");
  EXPECT_TRUE(options->IsMaxZoomFactorStored());
  EXPECT_TRUE(options->IsTabMarkerStored());
}

// The options hold a plain pointer and don't own the link. When the link is destroyed they must
// drop the pointer and report it, or DataSource() would return a dangling address.
TEST(MailMergeOptions, DestroyedDataSourceIsDroppedAndReported) {
  auto options = Make<TzaDiveDizuMailMergeOptions>();
  auto link = std::make_unique<TdxDataSetLink>();
  TOptionsChanges changes(*options);
  options->SetDataSource(link.get());
  // Setting the same link again is no change, so the two calls give one delivery.
  options->SetDataSource(link.get());
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::DataSource}}));
  link.reset();
  EXPECT_EQ(options->DataSource(), nullptr);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::DataSource}}));
}

// The options subscribe to the link's Destroying event and must leave it when the link is
// replaced. A leftover subscription would let the end of the first link clear the second.
TEST(MailMergeOptions, ReplacedDataSourceIsNoLongerWatched) {
  auto options = Make<TzaDiveDizuMailMergeOptions>();
  auto first = std::make_unique<TdxDataSetLink>();
  TdxDataSetLink second;
  options->SetDataSource(first.get());
  options->SetDataSource(&second);
  EXPECT_EQ(first->Destroying().Count(), 0u);
  first.reset();
  EXPECT_EQ(options->DataSource(), &second);
  // The options go first here, the reverse of the previous test. Their subscription has to go with
  // them, otherwise the link would later call into a destroyed object.
  options.reset();
  EXPECT_EQ(second.Destroying().Count(), 0u);
}

TEST(MailMergeOptions, AssignAndResetCoverSeparatorsAndDataSource) {
  // Declared first and therefore destroyed last, so the link outlives both option objects that
  // point to it.
  TdxDataSetLink link;
  auto source = Make<TzaDiveDizuMailMergeOptions>();
  source->SetDataSource(&link);
  source->SetCustomSeparators(TdxMailMergeCustomSeparators(u" ", u",", u".", u";"));
  source->SetKeepLastParagraph(true);
  auto target = Make<TzaDiveDizuMailMergeOptions>();
  TOptionsChanges changes(*target);
  target->Assign(source.get());
  EXPECT_EQ(target->DataSource(), &link);
  EXPECT_EQ(target->CustomSeparators().MaskGroupSeparator(), u" ");
  EXPECT_EQ(target->CustomSeparators().FieldResultDecimalSeparator(), u";");
  EXPECT_TRUE(target->KeepLastParagraph());
  // Separators and KeepLastParagraph changed as well, yet the data source alone is reported. A
  // subscriber can't rely on a delivery to learn of the other two.
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::DataSource}}));
  // Reset lets go of the link without destroying it and empties the separators, again with one
  // delivery for the data source.
  target->Reset();
  EXPECT_EQ(target->DataSource(), nullptr);
  EXPECT_TRUE(target->CustomSeparators().IsEmpty());
  EXPECT_FALSE(target->KeepLastParagraph());
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::DataSource}}));
}

TEST(MailMergeCustomSeparators, EachSeparatorHasItsOwnSlot) {
  // The constructor takes mask group, mask decimal, field-result group, field-result decimal.
  TdxMailMergeCustomSeparators separators(u"a", u"b", u"c", u"d");
  // Pairs the getter, reset and stored query of a separator as member pointers, so one loop can
  // run the same checks on all four.
  const struct {
    const TdxString& (TdxMailMergeCustomSeparators::*Get)() const;
    void (TdxMailMergeCustomSeparators::*Reset)();
    bool (TdxMailMergeCustomSeparators::*Stored)() const;
    const char16_t* Expected;
  } cases[] = {
      {&TdxMailMergeCustomSeparators::MaskGroupSeparator, &TdxMailMergeCustomSeparators::ResetMaskGroupSeparator,
       &TdxMailMergeCustomSeparators::ShouldSerializeMaskGroupSeparator, u"a"},
      {&TdxMailMergeCustomSeparators::MaskDecimalSeparator, &TdxMailMergeCustomSeparators::ResetMaskDecimalSeparator,
       &TdxMailMergeCustomSeparators::ShouldSerializeMaskDecimalSeparator, u"b"},
      {&TdxMailMergeCustomSeparators::FieldResultGroupSeparator,
       &TdxMailMergeCustomSeparators::ResetFieldResultGroupSeparator,
       &TdxMailMergeCustomSeparators::ShouldSerializeFieldResultGroupSeparator, u"c"},
      {&TdxMailMergeCustomSeparators::FieldResultDecimalSeparator,
       &TdxMailMergeCustomSeparators::ResetFieldResultDecimalSeparator,
       &TdxMailMergeCustomSeparators::ShouldSerializeFieldResultDecimalSeparator, u"d"},
  };
  // Resets pile up over the loop. The four texts differ, so a getter wired to the wrong slot, or a
  // reset that clears a later one, fails on the next comparison. In the last round the separators
  // must still count as non-empty with just u"d" left.
  for (const auto& test : cases) {
    EXPECT_EQ((separators.*test.Get)(), test.Expected);
    EXPECT_TRUE((separators.*test.Stored)());
    EXPECT_FALSE(separators.IsEmpty());
    (separators.*test.Reset)();
    EXPECT_EQ((separators.*test.Get)(), u"");
    EXPECT_FALSE((separators.*test.Stored)());
  }
  EXPECT_TRUE(separators.IsEmpty());
}

// GetColor is static and moves on with each call, so its position is shared by everything in the
// process. Nine calls are one more than the eight table entries and so include the step from the
// last entry back to the first.
TEST(RangePermissionOptions, ColoursCycleThroughTheEight) {
  TdxAlphaColor colours[9];
  for (TdxAlphaColor& colour : colours) colour = TdxRangePermissionOptions::GetColor();
  const auto& table = TdxRangePermissionOptions::DefaultColors;
  // The starting place is looked up, not assumed, since earlier calls may have moved it. If it is
  // 6, the nine colours match entries 6, 7, 0, 1 and so on up to 6 again.
  const size_t start = std::find(table.begin(), table.end(), colours[0]) - table.begin();
  // A colour missing from the table would give start 8, which the modulo below would quietly turn
  // into 0, so the test stops here.
  ASSERT_LT(start, table.size());
  for (size_t index = 0; index < 9; ++index) EXPECT_EQ(colours[index], table[(start + index) % 8]) << index;
}

// Compares with the default value: the colour isn't stored until it differs from 0xFF7F7F7F.
TEST(BookmarkOptions, ColourIsStoredOnlyWhenChanged) {
  auto options = Make<TdxBookmarkOptions>();
  EXPECT_EQ(options->Color(), 0xFF7F7F7Fu);
  EXPECT_FALSE(options->IsColorStored());
  options->SetColor(0xFF000000);
  EXPECT_TRUE(options->IsColorStored());
}

// Print layout is the one view that starts with tables kept out of the margins. The default query
// must agree with the fresh value, and both are read through the common base.
TEST(ViewLayoutOptions, EachViewHasItsDefaults) {
  auto options = Make<TzaDiveDizuLayoutOptions>();
  const struct {
    const TdxViewLayoutOptionsBase& View;
    bool AllowTablesToExtendIntoMargins;
  } cases[] = {{options->DraftView(), true}, {options->PrintLayoutView(), false}, {options->SimpleView(), true}};
  for (const auto& test : cases) {
    EXPECT_EQ(test.View.AllowTablesToExtendIntoMargins(), test.AllowTablesToExtendIntoMargins);
    EXPECT_EQ(test.View.GetDefaultAllowTablesToExtendIntoMargins(), test.AllowTablesToExtendIntoMargins);
    EXPECT_FALSE(test.View.MatchHorizontalTableIndentsToTextEdge());
  }
}

// Changes in a view travel up to the layout options, so one subscription there covers the views.
TEST(ViewLayoutOptions, ViewChangesReachTheLayoutOptions) {
  auto options = Make<TzaDiveDizuLayoutOptions>();
  TOptionsChanges changes(*options);
  options->PrintLayoutView().SetAllowTablesToExtendIntoMargins(true);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::AllowTablesToExtendIntoMargins}}));
  options->DraftView().SetMatchHorizontalTableIndentsToTextEdge(true);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::MatchHorizontalTableIndentsToTextEdge}}));
  // Resetting the layout options gathers the changes of two different views into a single
  // delivery, whereas the separate setter calls above gave one each.
  options->Reset();
  EXPECT_FALSE(options->PrintLayoutView().AllowTablesToExtendIntoMargins());
  EXPECT_FALSE(options->DraftView().MatchHorizontalTableIndentsToTextEdge());
  EXPECT_EQ(changes.Take(),
            (TDeliveries{{A::AllowTablesToExtendIntoMargins, A::MatchHorizontalTableIndentsToTextEdge}}));
}

// Assign works between different view classes because the values live in their common base.
// Draft's true for the margins replaces the print layout's false.
TEST(ViewLayoutOptions, AssignCopiesBetweenViews) {
  auto options = Make<TzaDiveDizuLayoutOptions>();
  options->DraftView().SetMatchHorizontalTableIndentsToTextEdge(true);
  TOptionsChanges changes(options->PrintLayoutView());
  options->PrintLayoutView().Assign(&options->DraftView());
  EXPECT_TRUE(options->PrintLayoutView().AllowTablesToExtendIntoMargins());
  EXPECT_TRUE(options->PrintLayoutView().MatchHorizontalTableIndentsToTextEdge());
  // No update bracket: each value reports on its own.
  EXPECT_EQ(changes.Take(),
            (TDeliveries{{A::AllowTablesToExtendIntoMargins}, {A::MatchHorizontalTableIndentsToTextEdge}}));
  // A null source puts the print layout back to its own default of false. Importer options behave
  // differently: their CopyFrom leaves the values alone on null.
  options->PrintLayoutView().Assign(nullptr);
  EXPECT_FALSE(options->PrintLayoutView().AllowTablesToExtendIntoMargins());
  auto simple = Make<TdxSimpleViewLayoutOptions>();
  options->SetSimpleView(*simple);
  EXPECT_TRUE(options->SimpleView().AllowTablesToExtendIntoMargins());
}

// ShowTabs is first moved off its default of true, so the check can tell a value left alone from
// one that was reset.
TEST(RulerOptions, HorizontalRulerTakesOnlyTheVisibilityOfAVerticalOne) {
  auto vertical = Make<TdxVerticalRulerOptions>();
  vertical->SetVisibility(TzaDiveDizuRulerVisibility::Hidden);
  auto horizontal = Make<TdxHorizontalRulerOptions>();
  horizontal->SetShowTabs(false);
  horizontal->Assign(vertical.get());
  EXPECT_EQ(horizontal->Visibility(), TzaDiveDizuRulerVisibility::Hidden);
  EXPECT_FALSE(horizontal->ShowTabs());
}

// Two resets lead to two values: Reset gives 17, ResetModifierKeys gives 0x4000.
// ShouldSerializeModifierKeys is false for 0x4000, so a fresh object with 17 counts as needing to
// be written.
TEST(HyperlinkOptions, ModifierKeysResets) {
  auto options = Make<TdxHyperlinkOptions>();
  EXPECT_EQ(options->ModifierKeys(), 17);
  EXPECT_TRUE(options->ShouldSerializeModifierKeys());
  options->ResetModifierKeys();
  EXPECT_EQ(options->ModifierKeys(), 0x4000);
  EXPECT_FALSE(options->ShouldSerializeModifierKeys());
  options->Reset();
  EXPECT_EQ(options->ModifierKeys(), 17);
}

}  // namespace
