/*
 * Checks the document import options against tables and through live objects. The tuples list what
 * a class's properties must be, and ExpectPropertyTable holds them against the class's own
 * Properties(). Behaviour that a row can't express, such as encodings, change reports and copying
 * between classes, is driven through setters. A TOptionsChanges listens to one object, and Take
 * hands over what arrived since the previous Take, so the order of setter calls and Takes matters.
 * In an expected TDeliveries, an inner brace is one delivery with the changes it carried.
 */
#include "foundation/zaDiveDizu.Options.Import.h"

#include "OptionsTables.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test::options;
using F = TzaDiveDizuDocumentFormat;

// What each class's properties must be: default, identifier number, how reset and
// assignment write them.
constexpr auto UpdateFieldProperties = std::make_tuple(
    Expected("Date", true, 39), Expected("Time", true, 151));

// SourceUri is written by reset but not by assignment, which is why CopyFrom further down leaves
// the target's SourceUri empty.
constexpr auto ImporterBaseProperties = std::make_tuple(
    Expected("LineBreakSubstitute", TdxLineBreakSubstitute::None, NoIdentifier),
    Expected("SourceUri", u"", NoIdentifier, W::Setter, W::None));

// IgnoreDeletedText starts as false here but as true in the OpenXml and Doc tables, under the same
// identifier 89. The default therefore belongs to the class and can't be looked up by identifier.
constexpr auto RtfProperties = std::make_tuple(
    Expected("IgnoreDeletedText", false, 89, W::Setter, W::None),
    Expected("CopySingleCellAsText", false, NoIdentifier), Expected("PasteFromIE", false, NoIdentifier),
    Expected("SuppressLastParagraphDelete", false, NoIdentifier));

constexpr auto PlainTextProperties = std::make_tuple(
    Expected("AutoDetectEncoding", true, 26));

constexpr auto XmlBasedProperties = std::make_tuple(
    Expected("IgnoreParseErrors", false, 95));

constexpr auto OpenXmlProperties = std::make_tuple(
    Expected("IgnoreDeletedText", true, 89, W::Setter, W::None),
    Expected("IgnoreInsertedText", true, 91, W::Setter, W::None));

// DisposeConvertedImagesImmediately reports an identifier of its own, numbered after the alphabetical ones.
constexpr auto HtmlProperties = std::make_tuple(
    Expected("AsyncImageLoading", true, 20), Expected("ExternalResourceTimeout", 5000u, 60),
    Expected("AutoDetectEncoding", true, 26), Expected("IgnoreMetaCharset", false, 92),
    Expected("DefaultTableCellSpacing", 15, 44), Expected("DefaultTableCellMarging", 15, 43, W::Silent, W::Silent),
    Expected("ReplaceSpaceWithNonBreakingSpaceInsidePre", false, 131), Expected("IgnoreFloatProperty", false, 90),
    Expected("DefaultAsyncImageLoading", false, NoIdentifier, W::None));

constexpr auto DocProperties = std::make_tuple(
    Expected("IgnoreDeletedText", true, 89, W::Silent),
    Expected("KeepBookmarksForRemovedRanges", true, 98, W::Silent),
    Expected("KeepPermissionsForRemovedRanges", true, 101, W::Silent));

// The inner importer objects are not rows of this table; the tests below reach them through the
// container's accessors.
constexpr auto ContainerProperties = std::make_tuple(
    Expected("FallbackFormat", F::PlainText, 61, W::Setter, W::None));

// The template argument is the class under test, while Properties() may come from a class it
// builds on. Shared levels are thus checked on concrete importers: the base rows on Rtf and Html,
// the XML rows on OpenXml.
TEST(ImportOptions, PropertyTablesHold) {
  ExpectPropertyTable<TdxUpdateFieldOptions>(TdxUpdateFieldOptions::Properties(), UpdateFieldProperties);
  ExpectPropertyTable<TdxRtfDocumentImporterOptions>(TdxDocumentImporterOptions::Properties(), ImporterBaseProperties);
  ExpectPropertyTable<TdxHtmlDocumentImporterOptions>(TdxDocumentImporterOptions::Properties(), ImporterBaseProperties);
  ExpectPropertyTable<TdxRtfDocumentImporterOptions>(TdxRtfDocumentImporterOptions::Properties(), RtfProperties);
  ExpectPropertyTable<TdxPlainTextDocumentImporterOptions>(TdxPlainTextDocumentImporterOptions::Properties(),
                                                           PlainTextProperties);
  ExpectPropertyTable<TdxOpenXmlDocumentImporterOptions>(TdxXmlBasedDocumentImporterOptions::Properties(),
                                                         XmlBasedProperties);
  ExpectPropertyTable<TdxOpenXmlDocumentImporterOptions>(TdxOpenXmlDocumentImporterOptions::Properties(),
                                                         OpenXmlProperties);
  ExpectPropertyTable<TdxHtmlDocumentImporterOptions>(TdxHtmlDocumentImporterOptions::Properties(), HtmlProperties);
  // Mht must satisfy the Html rows unchanged, so a new default in HtmlProperties has to hold for
  // both classes.
  ExpectPropertyTable<TdxMhtDocumentImporterOptions>(TdxHtmlDocumentImporterOptions::Properties(), HtmlProperties);
  ExpectPropertyTable<TdxDocDocumentImporterOptions>(TdxDocDocumentImporterOptions::Properties(), DocProperties);
  ExpectPropertyTable<TzaDiveDizuDocumentImportOptions>(TzaDiveDizuDocumentImportOptions::Properties(),
                                                        ContainerProperties);
}

TEST(ImportOptions, FreshObjectsHoldTheirDefaults) {
  auto options = Make<TzaDiveDizuDocumentImportOptions>();
  EXPECT_EQ(options->FallbackFormat(), F::PlainText);
  EXPECT_EQ(options->Html().ExternalResourceTimeout(), 5000u);
  EXPECT_EQ(options->Html().DefaultTableCellMarging(), 15);
  EXPECT_TRUE(options->OpenXml().IgnoreInsertedText());
  EXPECT_FALSE(options->Rtf().IgnoreDeletedText());
  EXPECT_TRUE(options->Doc().KeepPermissionsForRemovedRanges());
  // Compares addresses: the Doc importer must hand out the shared system ANSI encoding object
  // itself, not an equal one.
  EXPECT_EQ(options->Doc().GetActualEncoding(), &GetSystemAnsiEncoding());
  EXPECT_TRUE(options->PlainText().UpdateField().Time());
}

// Undefined and the cast value 6 frame the five registered formats and must give null. The others
// are compared by address, so a lookup has to return the container's own inner object.
TEST(ImportOptions, ContainerRegistersFiveFormats) {
  auto options = Make<TzaDiveDizuDocumentImportOptions>();
  const struct {
    TzaDiveDizuDocumentFormat Format;
    const TdxDocumentImporterOptions* Expected;
  } cases[] = {{F::Undefined, nullptr},     {F::PlainText, &options->PlainText()}, {F::Rtf, &options->Rtf()},
               {F::Html, &options->Html()}, {F::OpenXml, &options->OpenXml()},     {F::Doc, &options->Doc()},
               {static_cast<F>(6), nullptr}};
  ExpectRegisteredFormats(*options, cases);
}

// These three inner objects exist and can be read, but asking for their Format raises. The class
// name is part of the message, so the text shows which class refused.
TEST(ImportOptions, FormatsWithoutAReaderRaiseForTheirFormat) {
  auto options = Make<TzaDiveDizuDocumentImportOptions>();
  const struct {
    const TdxDocumentImporterOptions& Options;
    const char* Message;
  } cases[] = {{options->Mht(), "Method TdxMhtDocumentImporterOptions.Format is not implemented"},
               {options->OpenDocument(), "Method TdxOpenDocumentImporterOptions.Format is not implemented"},
               {options->WordML(), "Method TdxWordMLDocumentImporterOptions.Format is not implemented"}};
  for (const auto& test : cases) {
    try {
      test.Options.Format();
      // Reached only if Format() returned. It records a failure without leaving the loop, so the
      // remaining classes are still checked.
      ADD_FAILURE() << test.Message;
    } catch (const EPlatformNotImplemented& AError) {
      EXPECT_STREQ(AError.what(), test.Message);
    }
  }
  // The encoding still works for a class whose Format raises: WordML reports UTF-8, code page
  // 65001.
  EXPECT_EQ(options->WordML().GetActualEncoding()->CodePage(), 65001);
}

TEST(ImportOptions, InnerObjectsReportToTheirOwnSubscribersOnly) {
  auto options = Make<TzaDiveDizuDocumentImportOptions>();
  TOptionsChanges containerChanges(*options);
  TOptionsChanges htmlChanges(options->Html());
  options->Html().SetAsyncImageLoading(false);
  EXPECT_EQ(htmlChanges.Take(), (TDeliveries{{A::AsyncImageLoading}}));
  // The container hears nothing of a change inside Html, so code interested in an importer must
  // subscribe to that importer.
  EXPECT_EQ(containerChanges.Take(), TDeliveries{});
  options->Rtf().SetIgnoreDeletedText(true);
  // Resetting the container resets its importers as well: Rtf goes back to false and Html to true,
  // still without a report from the container.
  options->Reset();
  EXPECT_FALSE(options->Rtf().IgnoreDeletedText());
  EXPECT_TRUE(options->Html().AsyncImageLoading());
  EXPECT_EQ(containerChanges.Take(), TDeliveries{});
}

// Unlike importers inside the container, the nested UpdateField object passes its changes on: a
// subscriber of the importer receives Date although the setter was called on the inner object.
TEST(ImportOptions, UpdateFieldChangesReachTheImporter) {
  auto options = Make<TdxDocDocumentImporterOptions>();
  TOptionsChanges changes(*options);
  options->UpdateField().SetDate(false);
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Date}}));
  // Taken after SetDate(false), so it must show date updating off and time updating still on.
  const auto native = options->UpdateField().GetNativeOptions();
  EXPECT_FALSE(native->UpdateDateField());
  EXPECT_TRUE(native->UpdateTimeField());
  options->Reset();
  EXPECT_TRUE(options->UpdateField().Date());
  // Time was never changed, so the reset reports Date alone.
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Date}}));
}

// Setting an encoding on Rtf has no effect: the system ANSI encoding stays and no change is
// reported.
TEST(ImportOptions, RtfKeepsItsEncoding) {
  auto options = Make<TdxRtfDocumentImporterOptions>();
  TOptionsChanges changes(*options);
  options->SetActualEncoding(TdxEncoding::GetEncoding(1250));
  EXPECT_EQ(options->GetActualEncoding(), &GetSystemAnsiEncoding());
  EXPECT_EQ(changes.Take(), TDeliveries{});
}

// Encoding and the actual encoding are separate readings. 0 selects the system ANSI encoding,
// while 65001 also reads back as 0 although UTF-8 is in use, so GetActualEncoding is needed to
// tell the two apart.
TEST(ImportOptions, PlainTextEncodingZeroIsTheSystemAnsiEncoding) {
  const struct {
    uint16_t CodePage;
    uint16_t ReadBack;
    int ActualCodePage;
  } cases[] = {
      {1250, 1250, 1250}, {0, 0, GetSystemAnsiEncoding().CodePage()}, {28592, 28592, 28592}, {65001, 0, 65001}};
  auto options = Make<TdxPlainTextDocumentImporterOptions>();
  EXPECT_EQ(options->Encoding(), 0);
  EXPECT_TRUE(options->IsDefaultEncoding());
  TOptionsChanges changes(*options);
  // One object runs through all cases in order. Its Encoding starts at 0, so setting 1250, 0,
  // 28592 and 65001 is a change every time and gives four deliveries.
  for (const auto& test : cases) {
    options->SetEncoding(test.CodePage);
    EXPECT_EQ(options->Encoding(), test.ReadBack) << test.CodePage;
    EXPECT_EQ(options->GetActualEncoding()->CodePage(), test.ActualCodePage) << test.CodePage;
  }
  EXPECT_EQ(changes.Take(), (TDeliveries{{A::Encoding}, {A::Encoding}, {A::Encoding}, {A::Encoding}}));
  // After 65001 the property already reads 0, so setting 0 counts as no change and reports
  // nothing.
  options->SetEncoding(0);
  EXPECT_EQ(changes.Take(), TDeliveries{});
}

// Html reads back the real code page, so its untouched value is 65001 where plain text shows 0.
TEST(ImportOptions, HtmlEncodingIsTheCodePageOfTheActualEncoding) {
  auto options = Make<TdxHtmlDocumentImporterOptions>();
  EXPECT_EQ(options->Encoding(), 65001);
  EXPECT_TRUE(options->IsDefaultEncoding());
  options->SetEncoding(1250);
  EXPECT_EQ(options->Encoding(), 1250);
  EXPECT_FALSE(options->IsDefaultEncoding());
}

// A refused code page must leave the object as it was: after the exception plain text still reads
// 0 and Html 65001.
TEST(ImportOptions, CodePageWithoutAnEncoderIsRefused) {
  auto plainText = Make<TdxPlainTextDocumentImporterOptions>();
  auto html = Make<TdxHtmlDocumentImporterOptions>();
  try {
    plainText->SetEncoding(1);
    ADD_FAILURE();
  } catch (const EzaDiveDizuException& AError) {
    EXPECT_STREQ(AError.what(), "'1' is not a valid value for 'Encoding'");
  }
  EXPECT_THROW(html->SetEncoding(1), EzaDiveDizuException);
  EXPECT_EQ(plainText->Encoding(), 0);
  EXPECT_EQ(html->Encoding(), 65001);
}

// Rtf and plain text share the base importer level, so LineBreakSubstitute and the nested
// UpdateField cross over. PasteFromIE has no counterpart in the target, and AutoDetectEncoding
// none in the source, so the latter keeps its true.
TEST(ImportOptions, CopyFromTakesTheLevelsBothShare) {
  auto rtf = Make<TdxRtfDocumentImporterOptions>();
  rtf->SetLineBreakSubstitute(TdxLineBreakSubstitute::Space);
  rtf->UpdateField().SetTime(false);
  rtf->SetSourceUri(u"file:///a/");
  rtf->SetPasteFromIE(true);
  auto plainText = Make<TdxPlainTextDocumentImporterOptions>();
  plainText->SetAutoDetectEncoding(false);
  plainText->SetEncoding(1250);
  auto target = Make<TdxPlainTextDocumentImporterOptions>();
  // Passes the source as its interface, so CopyFrom has to find out for itself which levels the
  // two objects share.
  const IdxImporterOptions& fromRtf = *rtf;
  target->CopyFrom(&fromRtf);
  EXPECT_EQ(target->LineBreakSubstitute(), TdxLineBreakSubstitute::Space);
  EXPECT_FALSE(target->UpdateField().Time());
  EXPECT_EQ(target->GetSourceUri(), u"");
  EXPECT_TRUE(target->AutoDetectEncoding());
  // With a source of the same class the plain text level is copied too: AutoDetectEncoding turns
  // false and Encoding becomes 1250.
  target->CopyFrom(plainText.get());
  EXPECT_FALSE(target->AutoDetectEncoding());
  EXPECT_EQ(target->Encoding(), 1250);
  // A null source changes nothing here; Encoding keeps the 1250 from the previous copy.
  target->CopyFrom(nullptr);
  EXPECT_EQ(target->Encoding(), 1250);
}

}  // namespace
