// The checker itself: each fault it is there to catch, in a package made by hand.
#include "formats/docx/DocxStrictChecker.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace velmo::test {
namespace {

// These namespace declarations are pasted into start tags by hand. They are kept apart so that a
// case can bind w and leave r unbound, as the one for an unbound attribute prefix does.
constexpr const char* W = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
constexpr const char* R = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

using TParts = std::map<std::string, std::string>;

// A sound package of one main part, with APatch applied to its parts.
std::vector<uint8_t> Package(const std::function<void(TParts&)>& APatch = {}) {
  // The Default entry for rels covers both _rels/.rels and a word/_rels/document.xml.rels that a
  // patch adds, so such patches need no change to the content types. There is no Default for xml,
  // so an added xml part stays without a type unless it gets an Override.
  TParts parts = {
      {"[Content_Types].xml",
       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
       "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
       "<Override PartName=\"/word/document.xml\" ContentType=\"main\"/></Types>"},
      {"_rels/.rels",
       "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
       "<Relationship Id=\"R1\" Type=\"t\" Target=\"/word/document.xml\"/></Relationships>"},
      {"word/document.xml", std::string("<w:document ") + W +
                                "><w:body><w:p><w:pPr><w:keepNext/><w:jc w:val=\"left\"/></w:pPr></w:p></w:body>"
                                "</w:document>"},
  };
  // The patch runs before anything is written, so it can add, replace or erase whole parts. An
  // empty function, the default argument, leaves the package sound.
  if (APatch) APatch(parts);
  TdxZipArchiveWriter writer;
  for (const auto& [name, text] : parts) writer.Add(name, std::vector<uint8_t>(text.begin(), text.end()));
  return writer.Finish();
}

std::string Problems(const std::vector<uint8_t>& APackage) {
  std::string all;
  for (const std::string& problem : CheckDocxPackage(APackage)) all += problem + "\n";
  return all;
}

TEST(DocxStrictChecker, ASoundPackagePasses) { EXPECT_EQ(Problems(Package()), ""); }

TEST(DocxStrictChecker, EachFaultIsFound) {
  const struct {
    const char* Name;
    std::function<void(TParts&)> Patch;
    const char* Expected;
  } cases[] = {
      {"a part without a content type", [](TParts& P) { P["word/extra.xml"] = "<a/>"; },
       "word/extra.xml: no content type"},
      {"an override of a missing part",
       [](TParts& P) { P.erase("word/document.xml"); }, "an override for the missing part /word/document.xml"},
      {"a missing target",
       [](TParts& P) {
         // The target is relative to the folder of document.xml, so it means word/media/none.png,
         // which the package lacks. The message quotes it as written.
         P["word/_rels/document.xml.rels"] =
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"A\" Type=\"t\" Target=\"media/none.png\"/></Relationships>";
       },
       "the target media/none.png is missing"},
      {"an id given twice",
       [](TParts& P) {
         // Both targets lead to word/document.xml, one through the parent folder and one directly,
         // so neither is missing and the repeated id is the only fault.
         P["word/_rels/document.xml.rels"] =
             "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
             "<Relationship Id=\"A\" Type=\"t\" Target=\"../word/document.xml\"/>"
             "<Relationship Id=\"A\" Type=\"t\" Target=\"document.xml\"/></Relationships>";
       },
       "the id \"A\" twice"},
      {"a reference to no relationship",
       [](TParts& P) {
         // Prefix r is bound here so that r:id itself can be read. The package has no
         // relationships part for the document, so X has nothing to match.
         P["word/document.xml"] = std::string("<w:document ") + W + " " + R +
                                  "><w:body><w:sectPr><w:headerReference r:id=\"X\"/></w:sectPr></w:body></w:document>";
       },
       "refers to the missing relationship X"},
      {"a part that is not well-formed",
       [](TParts& P) { P["word/document.xml"] = std::string("<w:document ") + W + "><w:body>"; }, "not well-formed"},
      {"an unbound prefix", [](TParts& P) { P["word/document.xml"] = "<w:document/>"; }, "Namespace prefix w on document is not defined"},
      {"an unbound attribute prefix",
       [](TParts& P) { P["word/document.xml"] = std::string("<w:document ") + W + " r:id=\"x\"/>"; },
       "Namespace prefix r for id on document is not defined"},
      {"paragraph properties out of order",
       [](TParts& P) {
         P["word/document.xml"] = std::string("<w:document ") + W +
                                  "><w:body><w:p><w:pPr><w:jc w:val=\"left\"/><w:keepNext/></w:pPr></w:p></w:body>"
                                  "</w:document>";
       },
       "w:keepNext after w:jc in w:pPr"},
      {"an unknown child of the run properties",
       [](TParts& P) {
         // The schema's element for bold is w:b, so w:bold is a name it does not know, not one out
         // of place.
         P["word/document.xml"] = std::string("<w:document ") + W +
                                  "><w:body><w:p><w:r><w:rPr><w:bold/></w:rPr></w:r></w:p></w:body></w:document>";
       },
       "w:bold is no child of w:rPr"},
      {"section properties out of order",
       [](TParts& P) {
         P["word/document.xml"] = std::string("<w:document ") + W +
                                  "><w:body><w:sectPr><w:pgMar/><w:pgSz/></w:sectPr></w:body></w:document>";
       },
       "w:pgSz after w:pgMar in w:sectPr"},
  };
  for (const auto& c : cases) {
    const std::string problems = Problems(Package(c.Patch));
    // Looks for the message among the others, because one patch can break several rules: erasing
    // word/document.xml strands both its override and the target of R1.
    EXPECT_NE(problems.find(c.Expected), std::string::npos) << c.Name << ":\n" << problems;
  }
}

TEST(DocxStrictChecker, HeaderAndFooterReferencesMayComeInAnyOrder) {
  const std::string problems = Problems(Package([](TParts& P) {
    // The footer reference stands before the header one, yet w:type still follows both. Neither
    // has an r:id, so no relationships part is needed.
    P["word/document.xml"] = std::string("<w:document ") + W +
                             "><w:body><w:sectPr><w:footerReference/><w:headerReference/><w:type/>"
                             "</w:sectPr></w:body></w:document>";
  }));
  EXPECT_EQ(problems, "");
}

TEST(DocxStrictChecker, TheSchemaOrdersNameEachChildOnce) {
  for (const std::string_view parent : {"pPr", "rPr", "sectPr", "tblPr", "tcPr", "settings"}) {
    const std::vector<std::string_view>& order = SchemaChildOrder(parent);
    EXPECT_FALSE(order.empty()) << parent;
    // A set drops repeats, so a name listed twice makes it smaller than the vector.
    const std::set<std::string_view> unique(order.begin(), order.end());
    EXPECT_EQ(unique.size(), order.size()) << parent;
  }
  // A parent without a listed order gives an empty vector rather than failing.
  EXPECT_TRUE(SchemaChildOrder("p").empty());
}

}  // namespace
}  // namespace velmo::test
