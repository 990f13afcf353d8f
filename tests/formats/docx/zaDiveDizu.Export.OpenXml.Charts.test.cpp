// Charts saved as DOCX: the chart part and the parts it relates to go back byte for byte,
// with their relationships and content types, from the body or a header, inline or floating,
// and the document's theme with them.
#include "formats/docx/ChartPackageSupport.h"
#include "formats/docx/DocxTestSupport.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "formats/docx/zaDiveDizu.OpenXml.Chart.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "platform/Platform.Stream.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace velmo::test {
namespace {

// It returns void because ASSERT_TRUE needs that. A failed load ends only this helper, and the
// calling test carries on with the model as it is.
void Load(TdxDocumentModel& AModel, const std::vector<uint8_t>& APackage) {
  TdxMemoryStream stream(APackage);
  ASSERT_TRUE(TdxOpenXmlDocumentImporter().LoadDocument(&AModel, stream, nullptr));
}

// The groups of APattern's first match in AText, empty without one.
std::vector<std::string> Captures(const std::string& AText, const std::string& APattern) {
  std::smatch match;
  if (!std::regex_search(AText, match, std::regex(APattern))) return {};
  // Entry 0 of the match is the whole matched text, so the copy starts at the entry after it. The
  // strings are copies and do not depend on AText.
  return {match.begin() + 1, match.end()};
}

struct TRelation {
  std::string Type;
  // From the package's root.
  std::string Target;
};

// The id is put into the pattern as it stands, so it must hold no characters special to a regex.
// The pattern also fixes the order of the attributes and a target that starts with a slash; the
// slash stays outside the group. Anything else yields an empty relation, which fails the callers'
// comparisons.
TRelation RelationOf(const std::string& ARelationships, const std::string& AId) {
  const std::vector<std::string> found =
      Captures(ARelationships, "<Relationship Id=\"" + AId + "\" Type=\"([^\"]*)\" Target=\"/([^\"]*)\"");
  return found.empty() ? TRelation{} : TRelation{found[0], found[1]};
}

// For word/document.xml this gives word/_rels/document.xml.rels. The part's name must contain a
// folder.
std::string RelationshipsOf(const std::string& APart) {
  const size_t slash = APart.rfind('/');
  return APart.substr(0, slash) + "/_rels/" + APart.substr(slash + 1) + ".rels";
}

// The chart part the single chart drawing of APart names.
std::string ChartPartOf(const TDocxPackage& APackage, const std::string& APart) {
  const std::string content = APackage.Part(APart);
  // EXPECT is used because ASSERT cannot be used in a function that returns a value. If no id is
  // found the result is empty, which ExpectChartOf then asserts against.
  EXPECT_EQ(CountOf(content, "<c:chart "), 1u) << APart;
  const std::vector<std::string> id = Captures(content, "<c:chart [^>]*r:id=\"([^\"]*)\"");
  if (id.empty()) return {};
  const TRelation relation = RelationOf(APackage.Part(RelationshipsOf(APart)), id[0]);
  EXPECT_EQ(relation.Type, ChartRelation);
  return relation.Target;
}

bool HasContentType(const TDocxPackage& APackage, const std::string& APart, std::string_view AType) {
  // The whole Override element is matched, with the leading slash that part names have there but
  // not in this file's own paths.
  return APackage.Part("[Content_Types].xml")
             .find("<Override PartName=\"/" + APart + "\" ContentType=\"" + std::string(AType) + "\"/>") !=
         std::string::npos;
}

// The chart part, its content type, and each part it relates to under its own id.
void ExpectChartOf(const TDocxPackage& APackage, const std::string& APart) {
  const std::string chart = ChartPartOf(APackage, APart);
  ASSERT_FALSE(chart.empty());
  // The name of the chart part may differ from the one loaded, so it is found through the
  // relationship and only its bytes are compared.
  EXPECT_EQ(APackage.Part(chart), ChartPartXml());
  EXPECT_TRUE(HasContentType(APackage, chart, ChartContentType));
  // The chart's XML goes back unchanged and refers to its related parts by id, so these three ids
  // must survive as well. The names of the parts are free to change.
  const struct {
    const char* Id;
    std::string_view Type;
    std::string Bytes;
    std::string_view ContentType;
  } related[] = {{"rId1", ChartStyleRelation, ChartStyleXml(), "application/vnd.ms-office.chartstyle+xml"},
                 {"rId2", ChartColorsRelation, ChartColorsXml(), "application/vnd.ms-office.chartcolorstyle+xml"},
                 {"rId3", PackageRelation, WorkbookBytes(), WorkbookContentType}};
  const std::string relationships = APackage.Part(RelationshipsOf(chart));
  for (const auto& expected : related) {
    const TRelation relation = RelationOf(relationships, expected.Id);
    EXPECT_EQ(relation.Type, expected.Type) << expected.Id;
    EXPECT_EQ(APackage.Part(relation.Target), expected.Bytes) << expected.Id;
    EXPECT_TRUE(HasContentType(APackage, relation.Target, expected.ContentType)) << expected.Id;
  }
  // The document's theme goes with it: the chart's colours may name the theme's.
  const std::vector<std::string> theme = Captures(APackage.Part("word/_rels/document.xml.rels"),
                                                  "Type=\"" + std::string(ThemeRelation) + "\" Target=\"/([^\"]*)\"");
  // The pattern has one group, so a size of one means that the theme was found. It is looked up
  // from the main document even when the chart sits in a header.
  ASSERT_EQ(theme.size(), 1u);
  EXPECT_EQ(APackage.Part(theme[0]), ThemeXml());
  EXPECT_TRUE(HasContentType(APackage, theme[0], ThemeContentType));
}

TEST(ChartExportTest, AChartGoesBackWithItsPartsTheirRelationshipsAndContentTypes) {
  const struct {
    TChartPlace Place;
    const char* Name;
    const char* Part;
  } places[] = {{TChartPlace::Inline, "inline", "word/document.xml"},
                {TChartPlace::Floating, "floating", "word/document.xml"},
                {TChartPlace::Header, "in a header", "word/header1.xml"}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.Name);
    TdxDocumentModel model;
    Load(model, ChartPackage(place.Place));
    // The part named here is the one whose content holds the drawing. For the header case the
    // chart's relationship must therefore be in the header's own relationships, not in the
    // document's.
    ExpectChartOf(SaveCheckedDocx(model), place.Part);
  }
}

TEST(ChartExportTest, ASavedChartReadsBackAndIsSavedAgainAsItCame) {
  TdxDocumentModel model;
  Load(model, ChartPackage());
  TdxDocumentModel copy;
  // The second model sees only the saved bytes, so what is checked below has passed through the
  // writer and the importer once more.
  Load(copy, SaveDocx(model));
  const TdxChart* chart = nullptr;
  // The loop ends at the first chart. Runs that are not pictures are skipped by the cast, and a
  // picture without a chart leaves the pointer null, so the search goes on.
  for (int32_t i = 0; i < copy.GetPieceTable()->Runs()->GetCount() && !chart; ++i)
    if (auto* run = dynamic_cast<TdxInlinePictureRun*>(copy.GetPieceTable()->Runs()->GetItem(i)))
      chart = ChartOf(run->GetImage());
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->Title, u"Harvest by season");
  ASSERT_EQ(chart->Series.size(), 2u);
  EXPECT_EQ(chart->Series[1].Name, u"Pears");
  // A second save must still give the original bytes, which shows that nothing is lost or altered
  // from one round to the next.
  ExpectChartOf(SaveCheckedDocx(copy), "word/document.xml");
}

// Two parts of one file name in two folders are two parts of two names once saved.
TEST(ChartExportTest, ChartPartsOfOneFileNameAreWrittenUnderNamesOfTheirOwn) {
  const std::string second = "<?xml version=\"1.0\"?><c:chartSpace"
                             " xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\"><c:chart>"
                             "<c:plotArea><c:pieChart/></c:plotArea></c:chart></c:chartSpace>";
  TParts parts = ChartPackageParts(TChartPlace::Inline);
  // Entries 2 and 3 are taken to be the main document and its relationships, so a change to the
  // order in ChartPackageParts has to be followed here.
  std::string& document = parts[2].second;
  // The second drawing goes in just before the end of the body, after the existing one; the order
  // of the targets below depends on that.
  document.insert(document.rfind("</w:body>"), "<w:p><w:r>" + ChartDrawing(false, "rIdOther") + "</w:r></w:p>");
  std::string& relations = parts[3].second;
  // The target is relative to the word folder, so it leads to word/other/chart1.xml, the name
  // given to the part added below.
  relations.insert(relations.rfind("</Relationships>"), "<Relationship Id=\"rIdOther\" Type=\"" +
                                                          std::string(ChartRelation) + "\" Target=\"other/chart1.xml\"/>");
  // Adding an entry may move the others, so the references document and relations must not be used
  // after this line.
  parts.push_back({"word/other/chart1.xml", second});
  TdxDocumentModel model;
  Load(model, Package(parts));
  const TDocxPackage saved = SaveCheckedDocx(model);
  const std::string relationships = saved.Part("word/_rels/document.xml.rels");
  const std::string body = BodyOf(saved);
  const std::regex chart("<c:chart [^>]*r:id=\"([^\"]*)\"");
  std::vector<std::string> targets;
  // The iterator keeps referring to body and chart while it runs, so both are named variables and
  // not temporaries.
  for (auto at = std::sregex_iterator(body.begin(), body.end(), chart); at != std::sregex_iterator(); ++at)
    targets.push_back(RelationOf(relationships, (*at)[1]).Target);
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_NE(targets[0], targets[1]);
  // Differing names alone would not prove that each drawing still leads to its own chart, so the
  // bytes are compared in the order of the body.
  EXPECT_EQ(saved.Part(targets[0]), ChartPartXml());
  EXPECT_EQ(saved.Part(targets[1]), second);
}

}  // namespace
}  // namespace velmo::test
