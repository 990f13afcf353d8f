/*
 * Checks the export options for each document format, the container that holds them and the save
 * options. Property tables pin down defaults and identifiers, and the tests after them cover what
 * a table cannot express: fallback values, encodings, copying between different classes and nested
 * compatibility objects. The container owns more exporter objects than it registers by format, and
 * its copying follows the registration. Change notifications are observed through TOptionsChanges,
 * whose Take() returns the deliveries since the last call and empties the recorder.
 */
#include "foundation/zaDiveDizu.Options.Export.h"

#include "OptionsTables.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test::options;
using F = TzaDiveDizuDocumentFormat;

// What each class's properties must be: default, identifier number, how reset and
// assignment write them.
constexpr auto ExporterBaseProperties = std::make_tuple(
    Expected("TargetUri", u"", NoIdentifier, W::Setter, W::None));

// Kerning has no action number, so its row says NoIdentifier. The other two rows carry the numbers
// their changes are reported under.
constexpr auto RtfCompatibilityProperties = std::make_tuple(
    Expected("DuplicateObjectAsMetafile", false, 46),
    Expected("BackColorExportMode", TdxRtfRunBackColorExportMode::Chcbpat, 28),
    Expected("Kerning", false, NoIdentifier));

// ExportFinalParagraphMark exists here and in the plain text options under the same number, 55,
// but with opposite defaults: Always here, Never there.
constexpr auto RtfProperties = std::make_tuple(
    Expected("ListExportFormat", TdxRtfNumberingListExportFormat::RtfFormat, 105),
    Expected("WrapContentInGroup", false, 165),
    Expected("ExportFinalParagraphMark", TdxExportFinalParagraphMark::Always, 55));

// Several numbers are shared with other formats: 55 with Rtf, 51 and 76 with Html. An action
// number names a kind of property and does not tell which exporter reported it.
constexpr auto PlainTextProperties = std::make_tuple(
    Expected("WriteEncodingPreamble", true, NoIdentifier), Expected("ExportBulletsAndNumbering", true, 54),
    Expected("ExportFinalParagraphMark", TdxExportFinalParagraphMark::Never, 55),
    Expected("ExportHiddenText", false, 56), Expected("FieldCodeStartMarker", u"", 63),
    Expected("FieldCodeEndMarker", u"", 62), Expected("FieldResultEndMarker", u"", 64),
    Expected("FootNoteNumberStringFormat", u"", 76), Expected("EndNoteNumberStringFormat", u"", 51),
    Expected("FootNoteSeparator", u"", 78), Expected("EndNoteSeparator", u"", NoIdentifier));

// DisposeConvertedImagesImmediately reports an identifier of its own, numbered after the alphabetical ones.
constexpr auto HtmlProperties = std::make_tuple(
    Expected("HtmlNumberingListExportFormat", TdxHtmlNumberingListExportFormat::HtmlFormat, 87),
    Expected("CssPropertiesExportType", TdxCssPropertiesExportType::Style, 35),
    Expected("ExportRootTag", TdxExportRootTag::Html, 58), Expected("UriExportType", TdxUriExportType::Relative, 159),
    Expected("EmbedImages", false, 47), Expected("TabMarker", u"\t", 148),
    Expected("FontUnit", TdxHtmlFontUnit::Point, 74), Expected("UnderlineTocHyperlinks", true, 153),
    Expected("OverrideImageResolution", 96, 114), Expected("FootNoteNumberStringFormat", u"", 76),
    Expected("EndNoteNumberStringFormat", u"", 51), Expected("DisposeConvertedImagesImmediately", true, 166),
    Expected("DefaultCharacterPropertiesExportToCss", true, 40),
    Expected("ExportImageSize", TdxExportImageSize::Auto, 57), Expected("KeepExternalImageSize", false, 99),
    Expected("UseHtml5", false, 162), Expected("IgnoreParagraphOutlineLevel", false, 94),
    Expected("ScaleEmbeddedImages", false, NoIdentifier), Expected("EndNoteNamePrefix", u"", 50, W::None, W::None),
    Expected("FootNoteNamePrefix", u"", 75, W::None, W::None));

constexpr auto OpenXmlProperties = std::make_tuple(
    Expected("AllowAlternateStyleNames", true, 1), Expected("AlternateImageFolder", false, 19),
    Expected("LimitBookmarkNameTo40Chars", true, 102), Expected("LimitStyleNameTo253Chars", true, 104),
    Expected("LimitFontNameTo31Chars", true, 103));

constexpr auto DocCompatibilityProperties = std::make_tuple(
    Expected("AllowNonLinkedListDefinitions", false, 8));

// The two formats start out differently, Rtf for the default one and Undefined for the current
// one, so a reset has to know which of them it restores.
constexpr auto SaveProperties = std::make_tuple(
    Expected("DefaultFileName", u"", 41), Expected("CurrentFileName", u"", 36), Expected("DefaultFormat", F::Rtf, 42),
    Expected("CurrentFormat", F::Undefined, 37));

TEST(ExportOptions, PropertyTablesHold) {
  // TargetUri belongs to the common base level and is checked through the Rtf class. Its row says
  // None for assignment, so Assign leaves it alone.
  ExpectPropertyTable<TdxRtfDocumentExporterOptions>(TdxDocumentExporterOptions::Properties(), ExporterBaseProperties);
  ExpectPropertyTable<TdxRtfDocumentExporterCompatibilityOptions>(
      TdxRtfDocumentExporterCompatibilityOptions::Properties(), RtfCompatibilityProperties);
  ExpectPropertyTable<TdxRtfDocumentExporterOptions>(TdxRtfDocumentExporterOptions::Properties(), RtfProperties);
  ExpectPropertyTable<TdxPlainTextDocumentExporterOptions>(TdxPlainTextDocumentExporterOptions::Properties(),
                                                           PlainTextProperties);
  // The last two rows of this table, the note name prefixes, say None twice: neither Reset nor
  // assignment writes them.
  ExpectPropertyTable<TdxHtmlDocumentExporterOptions>(TdxHtmlDocumentExporterOptions::Properties(), HtmlProperties);
  // The Mht options are held to the very same table as Html, so a changed default for Html must
  // hold for Mht too, or this line fails.
  ExpectPropertyTable<TdxMhtDocumentExporterOptions>(TdxHtmlDocumentExporterOptions::Properties(), HtmlProperties);
  ExpectPropertyTable<TdxOpenXmlDocumentExporterOptions>(TdxOpenXmlDocumentExporterOptions::Properties(),
                                                         OpenXmlProperties);
  ExpectPropertyTable<TdxDocDocumentExporterCompatibilityOptions>(
      TdxDocDocumentExporterCompatibilityOptions::Properties(), DocCompatibilityProperties);
  ExpectPropertyTable<TdxDocumentSaveOptions>(TdxDocumentSaveOptions::Properties(), SaveProperties);
}

// Reads the defaults from the container's nested objects as they are built, without a reset first.
// ExportToClipboard has no row in the Html table, so this is where its initial value is pinned.
TEST(ExportOptions, FreshObjectsHoldTheirDefaults) {
  auto options = Make<TzaDiveDizuDocumentExportOptions>();
  EXPECT_EQ(options->Rtf().ExportFinalParagraphMark(), TdxExportFinalParagraphMark::Always);
  EXPECT_EQ(options->Rtf().ListExportFormat(), TdxRtfNumberingListExportFormat::RtfFormat);
  EXPECT_EQ(options->PlainText().ExportFinalParagraphMark(), TdxExportFinalParagraphMark::Never);
  EXPECT_TRUE(options->PlainText().WriteEncodingPreamble());
  EXPECT_EQ(options->Html().OverrideImageResolution(), 96);
  EXPECT_EQ(options->Html().TabMarker(), u"\t");
  EXPECT_EQ(options->Html().HtmlNumberingListExportFormat(), TdxHtmlNumberingListExportFormat::HtmlFormat);
  EXPECT_TRUE(options->Html().DisposeConvertedImagesImmediately());
  EXPECT_FALSE(options->Html().ExportToClipboard());
  EXPECT_TRUE(options->OpenXml().LimitFontNameTo31Chars());
  EXPECT_FALSE(options->OpenXml().AlternateImageFolder());
  // Compares addresses, not code pages: without an encoding of its own the exporter must hand out
  // the shared system encoding object itself, not an equal copy.
  EXPECT_EQ(options->Rtf().GetActualEncoding(), &GetSystemAnsiEncoding());
}

// Two setters outside an update bracket give two deliveries. Changing another property in between
// shows that each reports under its own number, 166 and 74.
TEST(ExportOptions, DisposeConvertedImagesImmediatelyReportsItsOwnIdentifier) {
  auto options = Make<TdxHtmlDocumentExporterOptions>();
  TOptionsChanges changes(*options);
  options->SetDisposeConvertedImagesImmediately(false);
  options->SetFontUnit(TdxHtmlFontUnit::Pixel);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::DisposeConvertedImagesImmediately}, {A::FontUnit}}));
}

// Lookup by format finds five of the nested exporters and gives null for the rest, both for
// Undefined and for a number such as 200 that no format is registered under.
TEST(ExportOptions, ContainerRegistersFiveFormats) {
  auto options = Make<TzaDiveDizuDocumentExportOptions>();
  const struct {
    TzaDiveDizuDocumentFormat Format;
    // Points into the container and owns nothing. The lookup has to return the container's own
    // nested object, so changes made through it reach the container.
    const TdxDocumentExporterOptions* Expected;
  } cases[] = {{F::Undefined, nullptr},       {F::PlainText, &options->PlainText()}, {F::Rtf, &options->Rtf()},
               {F::Html, &options->Html()},   {F::OpenXml, &options->OpenXml()},     {F::Doc, &options->Doc()},
               {static_cast<F>(200), nullptr}};
  ExpectRegisteredFormats(*options, cases);
  // These three exist as members but are not registered. Asking one for its format throws, so code
  // that handles arbitrary exporters cannot count on Format() returning.
  const TdxDocumentExporterOptions* unregistered[] = {&options->Mht(), &options->OpenDocument(), &options->WordML()};
  for (const auto* exporter : unregistered) EXPECT_THROW(exporter->Format(), EPlatformNotImplemented);
}

// The plain getters may return an empty string; the Actual ones put a built-in text in its place.
// Storing the fallback would instead make the property look changed, so the two getters stay
// separate.
TEST(ExportOptions, ActualValuesFillInWhatIsEmpty) {
  auto plainText = Make<TdxPlainTextDocumentExporterOptions>();
  auto html = Make<TdxHtmlDocumentExporterOptions>();
  // Both plain text note separators fall back to this line of 60 hyphens.
  const TdxString hyphens(60, u'-');
  // The strings are copied into the table while the objects are still fresh, so the setters
  // further down do not affect these rows.
  const struct {
    TdxString Actual;
    TdxString Expected;
  } empty[] = {{plainText->ActualFootNoteSeparator(), hyphens},
               {plainText->ActualEndNoteSeparator(), hyphens},
               {plainText->ActualFootNoteNumberStringFormat(), u"[%0:s]"},
               {plainText->ActualEndNoteNumberStringFormat(), u"[%0:s]"},
               {html->ActualFootNoteNumberStringFormat(), u"[%0:s]"},
               {html->ActualEndNoteNumberStringFormat(), u"[%0:s]"},
               {html->ActualFootNoteNamePrefix(), u"_ftn"},
               {html->ActualEndNoteNamePrefix(), u"_endn"}};
  for (const auto& test : empty) EXPECT_EQ(test.Actual, test.Expected);

  // A value that is not empty is returned exactly as set, with nothing added from the fallback.
  // Foot note and end note values are given different texts so that a mix-up between them shows.
  plainText->SetFootNoteSeparator(u"*");
  plainText->SetEndNoteSeparator(u"**");
  plainText->SetFootNoteNumberStringFormat(u"(%0:s)");
  html->SetFootNoteNamePrefix(u"fn");
  html->SetEndNoteNumberStringFormat(u"<%0:s>");
  EXPECT_EQ(plainText->ActualFootNoteSeparator(), u"*");
  EXPECT_EQ(plainText->ActualEndNoteSeparator(), u"**");
  EXPECT_EQ(plainText->ActualFootNoteNumberStringFormat(), u"(%0:s)");
  EXPECT_EQ(html->ActualFootNoteNamePrefix(), u"fn");
  EXPECT_EQ(html->ActualEndNoteNumberStringFormat(), u"<%0:s>");
}

// Encodings are read and written as code page numbers. The default depends on the class: 0 for
// plain text and 65001, which is UTF-8, for Html.
TEST(ExportOptions, EncodingsAsCodePages) {
  auto plainText = Make<TdxPlainTextDocumentExporterOptions>();
  auto html = Make<TdxHtmlDocumentExporterOptions>();
  EXPECT_EQ(plainText->Encoding(), 0);
  EXPECT_TRUE(plainText->IsDefaultEncoding());
  EXPECT_EQ(html->Encoding(), 65001);
  EXPECT_TRUE(html->IsDefaultEncoding());
  plainText->SetEncoding(1250);
  html->SetEncoding(1252);
  EXPECT_EQ(plainText->Encoding(), 1250);
  EXPECT_EQ(html->Encoding(), 1252);
  // An unknown code page is refused with an exception before anything is stored, so the earlier
  // 1250 is still in force afterwards.
  EXPECT_THROW(plainText->SetEncoding(1), EzaDiveDizuException);
  EXPECT_EQ(plainText->Encoding(), 1250);
}

// Assigning across classes copies only what both sides inherit in common. Encoding arrives;
// EmbedImages has no counterpart in Rtf; TargetUri is common but excluded from assignment; and
// WrapContentInGroup, which Html lacks, keeps its value instead of being reset.
TEST(ExportOptions, AssignCopiesOnlyTheSharedLevels) {
  auto html = Make<TdxHtmlDocumentExporterOptions>();
  html->SetEncoding(1250);
  html->SetEmbedImages(true);
  html->SetTargetUri(u"file:///out/");
  auto rtf = Make<TdxRtfDocumentExporterOptions>();
  rtf->SetWrapContentInGroup(true);
  // Attached after SetWrapContentInGroup, so the single delivery expected below can only come from
  // Assign.
  TOptionsChanges changes(*rtf);
  rtf->Assign(html.get());
  EXPECT_EQ(rtf->GetActualEncoding()->CodePage(), 1250);
  EXPECT_TRUE(rtf->WrapContentInGroup());
  EXPECT_EQ(rtf->GetTargetUri(), u"");
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Encoding}}));
  // A null source changes nothing here and notifies nobody, unlike the formatting mark options,
  // which go back to their defaults.
  rtf->Assign(nullptr);
  EXPECT_TRUE(rtf->WrapContentInGroup());
  EXPECT_EQ(changes.Take(), TDeliveries{});
}

// A compatibility object keeps its changes to itself: its own subscribers hear of them and the
// owner's do not. To follow an exporter completely, subscribe to both.
TEST(ExportOptions, CompatibilityObjectsReportToTheirOwnSubscribers) {
  auto rtf = Make<TdxRtfDocumentExporterOptions>();
  TOptionsChanges rtfChanges(*rtf);
  TOptionsChanges compatibilityChanges(rtf->Compatibility());
  rtf->Compatibility().SetBackColorExportMode(TdxRtfRunBackColorExportMode::Both);
  EXPECT_EQ(compatibilityChanges.Take(), (TDeliveries{{A::BackColorExportMode}}));
  EXPECT_EQ(rtfChanges.Take(), TDeliveries{});
  rtf->Compatibility().SetKerning(true);
  // Reset on the owner also restores the nested object, yet the owner's subscribers hear nothing,
  // because the owner's own properties were already at their defaults.
  rtf->Reset();
  EXPECT_EQ(rtf->Compatibility().BackColorExportMode(), TdxRtfRunBackColorExportMode::Chcbpat);
  EXPECT_FALSE(rtf->Compatibility().Kerning());
  EXPECT_EQ(rtfChanges.Take(), TDeliveries{});
}

TEST(ExportOptions, CompatibilityIsCopiedWithItsOwner) {
  auto source = Make<TdxRtfDocumentExporterOptions>();
  source->Compatibility().SetDuplicateObjectAsMetafile(true);
  source->Compatibility().SetKerning(true);
  auto target = Make<TdxRtfDocumentExporterOptions>();
  // CopyFrom carries the nested values across. The target is fresh, where both are false, so the
  // true values can only come from the source.
  target->CopyFrom(source.get());
  EXPECT_TRUE(target->Compatibility().DuplicateObjectAsMetafile());
  EXPECT_TRUE(target->Compatibility().Kerning());

  auto doc = Make<TdxDocDocumentExporterOptions>();
  auto docSource = Make<TdxDocDocumentExporterOptions>();
  docSource->Compatibility().SetAllowNonLinkedListDefinitions(true);
  doc->Assign(docSource.get());
  EXPECT_TRUE(doc->Compatibility().AllowNonLinkedListDefinitions());
  // Returning to false first makes the next step meaningful: the true value seen after
  // SetCompatibility cannot be left over from the earlier Assign.
  doc->Reset();
  EXPECT_FALSE(doc->Compatibility().AllowNonLinkedListDefinitions());
  doc->SetCompatibility(docSource->Compatibility());
  EXPECT_TRUE(doc->Compatibility().AllowNonLinkedListDefinitions());
}

// The container copies format by format through its registered exporters. Mht has the same
// UseHtml5 property as Html and is set in the source too, but it is not registered, so its value
// stays behind.
TEST(ExportOptions, ContainerCopiesEachRegisteredFormat) {
  auto source = Make<TzaDiveDizuDocumentExportOptions>();
  source->Html().SetUseHtml5(true);
  source->Doc().Compatibility().SetAllowNonLinkedListDefinitions(true);
  source->Mht().SetUseHtml5(true);
  auto target = Make<TzaDiveDizuDocumentExportOptions>();
  target->CopyFrom(*source);
  EXPECT_TRUE(target->Html().UseHtml5());
  EXPECT_TRUE(target->Doc().Compatibility().AllowNonLinkedListDefinitions());
  EXPECT_FALSE(target->Mht().UseHtml5());
  target->Reset();
  EXPECT_FALSE(target->Html().UseHtml5());
}

// A name made only of white space is stored as the empty string, while any other name is kept as
// given. The spaces around " a.rtf " survive, so the setter tests for blankness and does not trim.
TEST(DocumentSaveOptions, BlankFileNamesAreStoredEmpty) {
  using TSave = TdxDocumentSaveOptions;
  // Member pointers let one sequence of steps run for both file names, each with the action it
  // should report.
  const struct {
    const TdxString& (TSave::*Get)() const;
    void (TSave::*Set)(const TdxString&);
    bool (TSave::*Stored)() const;
    TzaDiveDizuOptionsAction Action;
  } cases[] = {
      {&TSave::CurrentFileName, &TSave::SetCurrentFileName, &TSave::IsCurrentFileNameStored, A::CurrentFileName},
      {&TSave::DefaultFileName, &TSave::SetDefaultFileName, &TSave::IsDefaultFileNameStored, A::DefaultFileName}};
  for (const auto& test : cases) {
    auto options = Make<TSave>();
    TOptionsChanges changes(*options);
    (*options.*test.Set)(u"   ");
    EXPECT_EQ((*options.*test.Get)(), u"");
    // The blank name has already become empty when it is compared with the stored value, which is
    // empty too, so nothing counts as changed.
    EXPECT_EQ(changes.Take(), TDeliveries{});
    (*options.*test.Set)(u" a.rtf ");
    EXPECT_EQ((*options.*test.Get)(), u" a.rtf ");
    EXPECT_TRUE((*options.*test.Stored)());
    (*options.*test.Set)(u"\t ");
    EXPECT_EQ((*options.*test.Get)(), u"");
    // Being stored means differing from the empty default, so clearing the name with blanks also
    // ends that state.
    EXPECT_FALSE((*options.*test.Stored)());
    // Two deliveries of the same action: one for setting " a.rtf " and one for the blank name that
    // cleared it. The first blank call adds none.
    EXPECT_EQ(changes.Take(), (TDeliveries{{test.Action}, {test.Action}}));
  }
}

TEST(DocumentSaveOptions, FreshOptionsAndResets) {
  auto options = Make<TdxDocumentSaveOptions>();
  EXPECT_EQ(options->DefaultFormat(), F::Rtf);
  EXPECT_EQ(options->CurrentFormat(), F::Undefined);
  // Saving to the current file name is permitted from the start, even though that name is still
  // empty.
  EXPECT_TRUE(options->CanSaveToCurrentFileName());
  // Both formats are moved to the same value, OpenXml, so the different results after the resets,
  // Rtf and Undefined, come from each property's own default.
  options->SetDefaultFormat(F::OpenXml);
  options->SetCurrentFormat(F::OpenXml);
  options->SetCurrentFileName(u"a.docx");
  options->ResetDefaultFormat();
  options->ResetCurrentFormat();
  options->ResetCurrentFileName();
  EXPECT_EQ(options->DefaultFormat(), F::Rtf);
  EXPECT_EQ(options->CurrentFormat(), F::Undefined);
  EXPECT_EQ(options->CurrentFileName(), u"");
}

}  // namespace
