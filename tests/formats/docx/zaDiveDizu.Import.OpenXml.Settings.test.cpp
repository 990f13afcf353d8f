// The settings, web settings and comments parts of a package, and their round trip
// through our writer.
#include "formats/docx/DocxExportTestSupport.h"
#include "formats/docx/OpenXmlPackageSupport.h"

#include "formats/docx/zaDiveDizu.Import.OpenXml.Settings.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo::test {
namespace {

// Each line starts with a space so that the text can follow an element name directly. The
// fragments use the w and r prefixes, which have to be declared on the root for the part to be
// read.
constexpr std::string_view WordAndRelations =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

// AName comes without a prefix. The namespaces go only into the opening tag, so the name is
// written twice instead of reusing one string.
std::string Root(std::string_view AName, std::string_view AContent) {
  return "<w:" + std::string(AName) + std::string(WordAndRelations) + ">" + std::string(AContent) + "</w:" +
         std::string(AName) + ">";
}

// The usual package with a body of one paragraph and the parts given.
void Load(TdxDocumentModel& AModel, const TParts& AParts, const std::vector<TRelationEntry>& ARelations = {}) {
  // A part under its usual name, such as word/settings.xml, is passed without a relation by the
  // tests below. One under another name comes with an entry in ARelations.
  TParts parts = UsualParts(Paragraph("body"), ARelations);
  parts.insert(parts.end(), AParts.begin(), AParts.end());
  TPackageTestImporter importer(AModel);
  // Errors are not caught here, which lets the tests for bad input read the message of the
  // failure.
  importer.Load(Package(parts));
}

void LoadSettings(TdxDocumentModel& AModel, std::string_view AContent) {
  Load(AModel, {{"word/settings.xml", Root("settings", AContent)}});
}

std::u16string BodyText(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  // Reads only the first run, which is enough for the body of one short paragraph that Load
  // builds.
  return story.GetRuns()->GetItem(0)->GetPlainText(story.TextBuffer());
}

// ---- settings ----

TEST(OpenXmlSettings, OnOffSettingsWithoutValueAreOn) {
  using TGetter = bool (TdxDocumentProperties::*)() const;
  struct TCase {
    const char* Element;
    // A pointer to the getter lets one loop check settings that differ only in their element and
    // their property.
    TGetter Getter;
  };
  const TCase cases[] = {{"autoHyphenation", &TdxDocumentProperties::GetHyphenateDocument},
                         {"evenAndOddHeaders", &TdxDocumentProperties::GetDifferentOddAndEvenPages},
                         {"displayBackgroundShape", &TdxDocumentProperties::GetDisplayBackgroundShape}};
  for (const TCase& c : cases) {
    // The tag is left open so that it can be closed at once or be given a w:val first.
    const std::string element = "<w:" + std::string(c.Element);
    TdxDocumentModel on, off;
    LoadSettings(on, element + "/>");
    // The off case guards against a reader that takes the mere presence of the element as on.
    LoadSettings(off, element + " w:val=\"0\"/>");
    EXPECT_TRUE((on.DocumentProperties().*c.Getter)()) << c.Element;
    EXPECT_FALSE((off.DocumentProperties().*c.Getter)()) << c.Element;
  }
}

TEST(OpenXmlSettings, DefaultTabStopBelowOneIsIgnored) {
  // Taken from an untouched model, so the test doesn't repeat the default width as a number.
  const int32_t initial = TdxDocumentModel().DocumentProperties().GetDefaultTabWidth();
  struct TCase {
    const char* Value;
    int32_t Twips;  // 0: the model's own width stays
  };
  const TCase cases[] = {{"720", 720}, {"1", 1}, {"0", 0}, {"-360", 0}};
  for (const TCase& c : cases) {
    TdxDocumentModel model;
    LoadSettings(model, "<w:defaultTabStop w:val=\"" + std::string(c.Value) + "\"/>");
    // A small width can round to 0 in a coarser model unit, so the expected value is held at 1 or
    // more. For 720 the lower bound makes no difference.
    const int32_t expected = c.Twips ? std::max(1, model.UnitConverter().TwipsToModelUnits(c.Twips)) : initial;
    EXPECT_EQ(model.DocumentProperties().GetDefaultTabWidth(), expected) << c.Value;
  }
}

TEST(OpenXmlSettings, InvalidValuesFailTheLoad) {
  // One case each for a plain on/off setting, a number and an on/off attribute of the protection
  // element. All of them must stop the load instead of falling back to a default.
  for (const char* content : {"<w:autoHyphenation w:val=\"yes\"/>", "<w:defaultTabStop w:val=\"wide\"/>",
                              "<w:documentProtection w:enforcement=\"maybe\"/>"}) {
    TdxDocumentModel model;
    EXPECT_EQ(MessageOf([&] { LoadSettings(model, content); }), u"Invalid OpenXml file") << content;
  }
}

TEST(OpenXmlSettings, ReadOnlyProtectionKeepsHashSaltAlgorithmAndSpinCount) {
  TdxDocumentModel model;
  // The byte 250 brings a + and padding into the base64 of the hash, so the decoder has to handle
  // more than letters.
  const TdxBytes hash{1, 2, 3, 250}, salt{9, 8, 7};
  LoadSettings(model, "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\" w:cryptAlgorithmSid=\"4\""
                      " w:cryptSpinCount=\"50000\" w:hash=\"AQID+g==\" w:salt=\"CQgH\"/>");
  const TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  EXPECT_TRUE(protection.GetEnforceProtection());
  EXPECT_EQ(protection.GetProtectionType(), TdxDocumentProtectionType::ReadOnly);
  // The file names the algorithm by number, and 4 stands for SHA1 here.
  EXPECT_EQ(protection.GetHashAlgorithmType(), TdxHashAlgorithmType::SHA1);
  EXPECT_EQ(protection.GetHashIterationCount(), 50000);
  EXPECT_EQ(protection.GetPasswordHash(), hash);
  // The salt is kept as the password prefix, as bytes and apart from the hash.
  EXPECT_EQ(protection.GetPasswordPrefix(), salt);
}

TEST(OpenXmlSettings, ProtectionDefaults) {
  TdxDocumentModel model;
  // Read before the load, because the test expects the type to stay whatever it was, without
  // fixing which one that is.
  const TdxDocumentProtectionType initialType = model.ProtectionProperties().GetProtectionType();
  LoadSettings(model, "<w:documentProtection w:edit=\"comments\" w:cryptAlgorithmSid=\"99\"/>");
  const TdxDocumentProtectionProperties& protection = model.ProtectionProperties();
  // A missing w:enforcement means off, even though the element itself is there.
  EXPECT_FALSE(protection.GetEnforceProtection());
  EXPECT_EQ(protection.GetProtectionType(), initialType);
  // An algorithm the model does not know is none.
  EXPECT_EQ(protection.GetHashAlgorithmType(), TdxHashAlgorithmType::None);
  // Without a spin count the model gets 1 and not 0.
  EXPECT_EQ(protection.GetHashIterationCount(), 1);
  EXPECT_TRUE(protection.GetPasswordHash().empty());
}

TEST(OpenXmlSettings, LegacyPasswordHashIsFourBytesInTheOrderWritten) {
  struct TCase {
    const char* Value;
    TdxBytes Expected;
  };
  // The value is a hexadecimal number of up to eight digits, stored with its highest byte first.
  // "1F" is filled up on the left to 00 00 00 1F. Zero, text that isn't hexadecimal and nine
  // digits all leave the hash empty, and none of them fails the load.
  const TCase cases[] = {{"A1B2C3D4", {0xA1, 0xB2, 0xC3, 0xD4}}, {"00000000", {}}, {"1F", {0, 0, 0, 0x1F}},
                         {"not hex", {}}, {"123456789", {}}};
  for (const TCase& c : cases) {
    TdxDocumentModel model;
    LoadSettings(model, "<w:documentProtection w:unprotectPassword=\"" + std::string(c.Value) + "\"/>");
    EXPECT_EQ(model.ProtectionProperties().GetWord2003PasswordHash(), c.Expected) << c.Value;
  }
}

// The decoder's refusal is the file's fault: the reader's own message, not the decoder's.
TEST(OpenXmlSettings, BadBase64EndsTheLoadAsAnInvalidFile) {
  // The * isn't in the base64 alphabet. Both attributes are tried, as each is decoded on its own.
  for (const char* attribute : {"hash", "salt"}) {
    TdxDocumentModel model;
    EXPECT_EQ(MessageOf([&] {
                LoadSettings(model, "<w:documentProtection w:" + std::string(attribute) + "=\"a*b\"/>");
              }),
              u"Invalid OpenXml file")
        << attribute;
    // The package does hold a body paragraph, so an end position of 0 shows that none of its text
    // is left in the model after the failure.
    EXPECT_EQ(model.GetPieceTable()->GetDocumentEndLogPosition(), 0) << attribute;
  }
}

TEST(OpenXmlSettings, DocumentVariablesDecodeTheNameEscaping) {
  TdxDocumentModel model;
  LoadSettings(model,
               "<w:docVars><w:docVar w:name=\"v\" w:val=\"a_x000A_b\"/><w:docVar w:name=\"plain\" w:val=\"_x00_\"/>"
               "<w:docVar w:name=\"empty\" w:val=\"\"/><w:docVar w:val=\"no name\"/></w:docVars>");
  const TdxDocumentVariableCollection& variables = model.Variables();
  // Four variables are written and two arrive: the one with an empty value and the one without a
  // name are passed over.
  EXPECT_EQ(variables.Count(), 2);
  // An escape is _x, four hexadecimal digits and a closing underscore, so _x000A_ is a line feed.
  // The value below has only two digits and stays as it is.
  EXPECT_EQ(variables.GetItem(u"v").AsString(), u"a\nb");
  EXPECT_EQ(variables.GetItem(u"plain").AsString(), u"_x00_");
}

TEST(OpenXmlSettings, NameEscapingDecodes) {
  struct TCase {
    const char16_t* Text;
    const char16_t* Expected;
  };
  // _x005F_ stands for an underscore, and the result isn't decoded again: _x005F_x0041_ gives the
  // text _x0041_ and not A. A digit that isn't hexadecimal, or an escape cut short, leaves the
  // text alone. In the last case two escapes in lower case give the halves of a surrogate pair,
  // which together make one character.
  const TCase cases[] = {{u"_x0041__x0042_", u"AB"}, {u"_x005F_x0041_", u"_x0041_"}, {u"_x12G4_", u"_x12G4_"},
                         {u"a_x00", u"a_x00"},        {u"_xd83d__xde00_", u"\U0001F600"}};
  for (const TCase& c : cases)
    EXPECT_EQ(TdxOpenXmlDocumentVariableDestination::DecodeXmlName(c.Text), c.Expected) << Utf16ToUtf8(c.Text);
}

TEST(OpenXmlSettings, NoteSettingsAreTheFirstSections) {
  TdxDocumentModel model;
  LoadSettings(model, "<w:footnotePr><w:numFmt w:val=\"upperRoman\"/><w:numStart w:val=\"4\"/></w:footnotePr>"
                      "<w:endnotePr><w:pos w:val=\"sectEnd\"/></w:endnotePr>");
  // The model has no document-wide place for these values: they go to the first section and give
  // the same results as the same elements inside a w:sectPr.
  const TdxSection& section = *model.GetSections()->First();
  EXPECT_EQ(section.FootNote().GetInfo().GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
  EXPECT_EQ(section.FootNote().GetInfo().GetStartingNumber(), 4);
  EXPECT_EQ(section.EndNote().GetInfo().GetPosition(), TdxFootNotePosition::EndOfSection);
}

// The setting holds for every section, those the body adds after the first too.
TEST(OpenXmlSettings, GutterAtTopPutsTheGutterOfEverySectionAbove) {
  const std::string margins = "<w:pgMar w:top=\"1440\" w:left=\"1440\" w:gutter=\"720\"/>";
  // The first w:sectPr closes a section with its paragraph and the second describes the rest. Both
  // carry the same margins, so any difference between the sections must come from how the setting
  // is applied.
  const std::string body = "<w:p><w:pPr><w:sectPr>" + margins + "</w:sectPr></w:pPr></w:p>" + Paragraph("second") +
                           "<w:sectPr>" + margins + "</w:sectPr>";
  struct TCase {
    const char* Settings;
    TdxSectionGutterAlignment Expected;
  };
  const TCase cases[] = {{"<w:gutterAtTop/>", TdxSectionGutterAlignment::Top},
                         {"<w:gutterAtTop w:val=\"0\"/>", TdxSectionGutterAlignment::Left},
                         {"", TdxSectionGutterAlignment::Left}};
  for (const TCase& c : cases) {
    TdxDocumentModel model;
    TParts parts = UsualParts(body);
    // The package is put together here because Load always uses a body of one paragraph and so a
    // single section.
    parts.push_back({"word/settings.xml", Root("settings", c.Settings)});
    TdxOpenXmlImporter importer(&model, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
    TdxMemoryStream stream(Package(parts));
    importer.Import(&stream);
    const TdxSectionCollection& sections = *model.GetSections();
    ASSERT_EQ(sections.GetCount(), 2) << c.Settings;
    // Checking only the first section would miss a setting applied before the body has added the
    // others.
    for (int32_t i = 0; i < sections.GetCount(); ++i) {
      // The 720 twips are compared without the unit converter, so this relies on a new model
      // measuring in twips.
      EXPECT_EQ(sections.GetItem(i)->Margins().GetGutter(), 720) << c.Settings << i;
      EXPECT_EQ(sections.GetItem(i)->Margins().GetGutterAlignment(), c.Expected) << c.Settings << i;
    }
  }
}

TEST(OpenXmlSettings, SettingsPartIsFoundByItsRelation) {
  TdxDocumentModel model;
  // The part has an unusual name, so only the relation can lead the reader to it. The target is
  // relative to the folder of the main document, which makes it word/mySettings.xml.
  Load(model, {{"word/mySettings.xml", Root("settings", "<w:evenAndOddHeaders/>")}},
       {{"rId3", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/settings", "mySettings.xml", ""}});
  EXPECT_TRUE(model.DocumentProperties().GetDifferentOddAndEvenPages());
}

// ---- web settings and comments ----

TEST(OpenXmlWebSettings, BodyDivMarginsBecomeTheWebMargins) {
  // The top margin has its val without the w prefix and is still read. The bottom one isn't a
  // number and gives 0 without failing the load, unlike a bad number in the settings part.
  const std::string margins =
      "<w:marLeft w:val=\"1440\"/><w:marRight w:val=\"720\"/><w:marTop val=\"360\"/><w:marBottom w:val=\"x\"/>";
  struct TCase {
    const char* Name;
    std::string Divs;
    bool Expected;
  };
  // Margins count only in a w:div whose w:bodyDiv is on. Switched off or missing, the same four
  // elements must leave the web margins at 0.
  const TCase cases[] = {
      {"body div", "<w:div w:id=\"1\"><w:bodyDiv w:val=\"1\"/>" + margins + "</w:div>", true},
      {"other div", "<w:div w:id=\"1\"><w:bodyDiv w:val=\"0\"/>" + margins + "</w:div>", false},
      {"no bodyDiv", "<w:div>" + margins + "</w:div>", false},
  };
  for (const TCase& c : cases) {
    TdxDocumentModel model;
    Load(model, {{"word/webSettings.xml", Root("webSettings", "<w:divs>" + c.Divs + "</w:divs>")}});
    const TdxWebSettings& settings = model.HtmlSettings();
    const TdxDocumentModelUnitConverter& units = model.UnitConverter();
    EXPECT_EQ(settings.LeftMargin(), c.Expected ? units.TwipsToModelUnits(1440) : 0) << c.Name;
    EXPECT_EQ(settings.RightMargin(), c.Expected ? units.TwipsToModelUnits(720) : 0) << c.Name;
    EXPECT_EQ(settings.TopMargin(), c.Expected ? units.TwipsToModelUnits(360) : 0) << c.Name;
    EXPECT_EQ(settings.BottomMargin(), 0) << c.Name;
  }
}

TEST(OpenXmlComments, CommentsPartImportsNothing) {
  // Each comment holds a paragraph, just as the body does, so text that strayed into the main
  // story would change both the first run and the paragraph count checked below.
  std::string comments;
  for (int i = 0; i < 200; ++i)
    comments += "<w:comment w:id=\"" + std::to_string(i) + "\" w:author=\"a\">" + Paragraph("remark") + "</w:comment>";
  TdxDocumentModel model;
  Load(model, {{"word/comments.xml", Root("comments", comments)}});
  EXPECT_EQ(BodyText(model), u"body");
  EXPECT_EQ(model.GetPieceTable()->GetParagraphs()->GetCount(), 1);
}

// ---- round trips through the writer ----

void RoundTrip(TdxDocumentModel& ASource, TdxDocumentModel& ARead) {
  // The package is checked before it is read back, so a malformed file is reported as such and not
  // only as a later difference in the model.
  const std::vector<uint8_t> file = SaveDocx(ASource);
  const std::vector<std::string> problems = CheckDocxPackage(file);
  // The message is evaluated only if the expectation fails, so front() is never called on an empty
  // list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  TdxOpenXmlImporter importer(&ARead, TzaDiveDizuNotificationOptions::Create<TdxOpenXmlDocumentImporterOptions>());
  TdxMemoryStream stream(file);
  importer.Import(&stream);
}

TEST(OpenXmlSettings, SettingsVariablesAndProtectionRoundTrip) {
  TdxDocumentModel source, read;
  TdxDocumentProperties& properties = source.DocumentProperties();
  properties.SetHyphenateDocument(true);
  properties.SetDifferentOddAndEvenPages(true);
  properties.SetDisplayBackgroundShape(true);
  properties.SetDefaultTabWidth(source.UnitConverter().TwipsToModelUnits(1080));
  // The value mixes a line feed, text that looks like an escape and a letter beyond ASCII. Unless
  // the writer escapes the underscore, _x0041_ would come back as the letter A.
  source.Variables().Add(u"line", TdxVariant(std::u16string(u"a\nb _x0041_ \u00E9")));
  source.Variables().Add(u"n", TdxVariant(std::u16string(u"1")));
  TdxDocumentProtectionProperties& protection = source.ProtectionProperties();
  protection.SetEnforceProtection(true);
  protection.SetProtectionType(TdxDocumentProtectionType::ReadOnly);
  protection.SetHashAlgorithmType(TdxHashAlgorithmType::SHA512);
  protection.SetHashIterationCount(100000);
  protection.SetPasswordHash({1, 2, 3, 4, 5});
  protection.SetPasswordPrefix({6, 7});
  protection.SetWord2003PasswordHash({0xA1, 0xB2, 0xC3, 0xD4});
  source.HtmlSettings().SetLeftMargin(source.UnitConverter().TwipsToModelUnits(720));
  source.HtmlSettings().SetBottomMargin(source.UnitConverter().TwipsToModelUnits(144));
  // The model keeps the alignment with a section's margins, while the file has one switch in the
  // settings part, so writer and reader each have to carry it across.
  source.GetSections()->First()->Margins().SetGutterAlignment(TdxSectionGutterAlignment::Top);
  RoundTrip(source, read);

  const TdxDocumentProperties& readProperties = read.DocumentProperties();
  EXPECT_TRUE(readProperties.GetHyphenateDocument());
  EXPECT_TRUE(readProperties.GetDifferentOddAndEvenPages());
  EXPECT_TRUE(readProperties.GetDisplayBackgroundShape());
  EXPECT_EQ(readProperties.GetDefaultTabWidth(), properties.GetDefaultTabWidth());
  // The names are compared first, so a variable that is missing or was added shows up here and not
  // only through the values below.
  EXPECT_EQ(read.Variables().GetVariableNames(), source.Variables().GetVariableNames());
  for (const std::u16string& name : source.Variables().GetVariableNames())
    EXPECT_EQ(read.Variables().GetItem(name).AsString(), source.Variables().GetItem(name).AsString());
  const TdxDocumentProtectionProperties& readProtection = read.ProtectionProperties();
  EXPECT_TRUE(readProtection.GetEnforceProtection());
  EXPECT_EQ(readProtection.GetProtectionType(), TdxDocumentProtectionType::ReadOnly);
  EXPECT_EQ(readProtection.GetHashAlgorithmType(), TdxHashAlgorithmType::SHA512);
  EXPECT_EQ(readProtection.GetHashIterationCount(), 100000);
  EXPECT_EQ(readProtection.GetPasswordHash(), protection.GetPasswordHash());
  EXPECT_EQ(readProtection.GetPasswordPrefix(), protection.GetPasswordPrefix());
  EXPECT_EQ(readProtection.GetWord2003PasswordHash(), protection.GetWord2003PasswordHash());
  EXPECT_EQ(read.HtmlSettings().LeftMargin(), source.HtmlSettings().LeftMargin());
  EXPECT_EQ(read.HtmlSettings().BottomMargin(), source.HtmlSettings().BottomMargin());
  // This margin was never set: it must stay 0 and not pick up the value of another side.
  EXPECT_EQ(read.HtmlSettings().TopMargin(), 0);
  EXPECT_EQ(read.GetSections()->First()->Margins().GetGutterAlignment(), TdxSectionGutterAlignment::Top);
}

TEST(OpenXmlSettings, SwitchedOffSettingsRoundTrip) {
  TdxDocumentModel source, read;
  source.DocumentProperties().SetHyphenateDocument(false);
  source.DocumentProperties().SetDifferentOddAndEvenPages(false);
  // The target starts with the opposite value, so the false expected below can't be a mere
  // default: the load has to put it there.
  read.DocumentProperties().SetHyphenateDocument(true);
  RoundTrip(source, read);
  EXPECT_FALSE(read.DocumentProperties().GetHyphenateDocument());
  EXPECT_FALSE(read.DocumentProperties().GetDifferentOddAndEvenPages());
  // Nothing was set up for protection or the gutter, so the round trip must not switch either of
  // them on.
  EXPECT_FALSE(read.ProtectionProperties().GetEnforceProtection());
  EXPECT_EQ(read.GetSections()->First()->Margins().GetGutterAlignment(), TdxSectionGutterAlignment::Left);
}

}  // namespace
}  // namespace velmo::test
