#include "platform/Platform.Xml.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

TdxMemoryStream StreamOf(std::string_view AText) { return TdxMemoryStream(std::vector<uint8_t>(AText.begin(), AText.end())); }

// Every node as "type depth name" or "text", one per line.
std::string Nodes(std::string_view AText) {
  TdxMemoryStream stream = StreamOf(AText);
  TdxXmlReader reader(stream);
  std::string result;
  while (reader.Read()) {
    const std::string depth = std::to_string(reader.Depth());
    switch (reader.NodeType()) {
      case TdxXmlNodeType::Element:
        result += "<" + depth + " " + std::string(reader.Name()) + (reader.IsEmptyElement() ? "/" : "") + "\n";
        break;
      case TdxXmlNodeType::EndElement: result += ">" + depth + " " + std::string(reader.Name()) + "\n"; break;
      case TdxXmlNodeType::Text: result += "'" + std::string(reader.Value()) + "'\n"; break;
      case TdxXmlNodeType::Whitespace: result += "_\n"; break;
      default: result += "?\n"; break;
    }
  }
  return result;
}

TEST(TdxXmlReader, PullsElementsTextAndEnds) {
  EXPECT_EQ(Nodes("<?xml version=\"1.0\"?><a><b x=\"1\"/> <c>x &amp; &#x10D;<![CDATA[<y>]]></c><!-- note --></a>"),
            "<0 a\n<1 b/\n_\n<1 c\n'x & \xC4\x8D<y>'\n>1 c\n?\n>0 a\n");
}

std::string Nested(int32_t ADepth) {
  std::string text;
  for (int32_t i = 0; i < ADepth; ++i) text += "<e>";
  for (int32_t i = 0; i < ADepth; ++i) text += "</e>";
  return text;
}

// libxml2's own limit, 256, refused tables nested 85 deep.
TEST(TdxXmlReader, ReadsElementsNestedUpToItsDepthAndRefusesDeeperOnes) {
  for (const int32_t depth : {257, 3000, TdxXmlReader::MaxDepth}) {
    TdxMemoryStream stream = StreamOf(Nested(depth));
    TdxXmlReader reader(stream);
    int32_t deepest = 0;
    while (reader.Read()) deepest = std::max(deepest, reader.Depth() + 1);
    EXPECT_EQ(deepest, depth);
  }
  TdxMemoryStream stream = StreamOf(Nested(TdxXmlReader::MaxDepth + 2));
  TdxXmlReader reader(stream);
  EXPECT_THROW(while (reader.Read()) {}, EPlatformXmlError);
}

TEST(TdxXmlReader, GivesNamespacesAndAttributes) {
  TdxMemoryStream stream = StreamOf(
      "<e xmlns=\"urn:default\" xmlns:p=\"urn:p\" plain=\"v\" p:qualified=\"w\"><p:k p:plain=\"z\"/></e>");
  TdxXmlReader reader(stream);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.LocalName(), "e");
  EXPECT_EQ(reader.NamespaceURI(), "urn:default");
  EXPECT_EQ(reader.Prefix(), "");
  EXPECT_EQ(reader.GetAttribute("plain"), "v");
  EXPECT_EQ(reader.GetAttribute("qualified", "urn:p"), "w");
  EXPECT_EQ(reader.GetAttribute("qualified"), std::nullopt);
  EXPECT_EQ(reader.GetAttribute("missing"), std::nullopt);
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.Name(), "p:k");
  EXPECT_EQ(reader.LocalName(), "k");
  EXPECT_EQ(reader.Prefix(), "p");
  EXPECT_EQ(reader.NamespaceURI(), "urn:p");
  EXPECT_EQ(reader.GetAttribute("plain"), std::nullopt);
  EXPECT_EQ(reader.GetAttribute("plain", "urn:p"), "z");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.NodeType(), TdxXmlNodeType::EndElement);
  EXPECT_FALSE(reader.Read());
  EXPECT_EQ(reader.NodeType(), TdxXmlNodeType::None);
}

TEST(TdxXmlReader, RefusesMalformedDocuments) {
  // A prefix bound to no namespace libxml2 tells only its error handler, reading on.
  for (const char* text : {"<a><b></a>", "<a x=1/>", "<a>&undefined;</a>", "", "<a/><b/>", "<a><b>text",
                           "<w:a/>", "<a><w:b/></a>", "<a xmlns:w=\"\"><w:b/></a>"}) {
    TdxMemoryStream stream = StreamOf(text);
    TdxXmlReader reader(stream);
    EXPECT_THROW(while (reader.Read()) {}, EPlatformXmlError) << text;
  }
}

// Entities that would expand a thousandfold per level, and an external entity that
// would read a local file: a document type declaration is refused before either.
TEST(TdxXmlReader, RefusesDocumentTypesAndEntities) {
  std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE l [<!ENTITY l0 \"ha\">";
  for (int i = 1; i < 10; ++i) {
    laughs += "<!ENTITY l" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) laughs += "&l" + std::to_string(i - 1) + ";";
    laughs += "\">";
  }
  laughs += "]><l>&l9;</l>";
  const std::string external = "<!DOCTYPE x [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><x>&e;</x>";
  for (const std::string& text : {laughs, external}) {
    TdxMemoryStream stream = StreamOf(text);
    TdxXmlReader reader(stream);
    EXPECT_THROW(while (reader.Read()) {}, EPlatformXmlError);
  }
}

TEST(TdxXmlReader, RefusesDocumentsOverTheSizeLimit) {
  const std::string text = "<a>" + std::string(10000, 'x') + "</a>";
  TdxMemoryStream stream = StreamOf(text);
  TdxXmlReader reader(stream, 1000);
  EXPECT_THROW(while (reader.Read()) {}, EPlatformXmlError);
  TdxMemoryStream enough = StreamOf(text);
  TdxXmlReader unlimited(enough, 20000);
  while (unlimited.Read()) {}
}

TEST(TdxXmlReader, SkipPassesOverAWholeSubtree) {
  TdxMemoryStream stream = StreamOf("<r><skip><deep><x/></deep>text</skip><next/><empty/><last/></r>");
  TdxXmlReader reader(stream);
  ASSERT_TRUE(reader.Read() && reader.Read());
  ASSERT_EQ(reader.LocalName(), "skip");
  ASSERT_TRUE(reader.Skip());
  EXPECT_EQ(reader.LocalName(), "next");
  ASSERT_TRUE(reader.Read());
  ASSERT_EQ(reader.LocalName(), "empty");
  ASSERT_TRUE(reader.Skip());
  EXPECT_EQ(reader.LocalName(), "last");
  ASSERT_TRUE(reader.Skip());
  EXPECT_EQ(reader.NodeType(), TdxXmlNodeType::EndElement);
  EXPECT_FALSE(reader.Skip());
}

TEST(TdxXmlReader, WalksAttributesAndResolvesPrefixes) {
  TdxMemoryStream stream = StreamOf(
      "<mc:r xmlns:mc=\"urn:mc\" xmlns:w=\"urn:w\" xmlns=\"urn:d\" w:val=\"1\" Requires=\"w\"><c/></mc:r>");
  TdxXmlReader reader(stream);
  ASSERT_TRUE(reader.Read());
  const std::vector<TdxXmlAttribute> attributes = reader.Attributes();
  ASSERT_EQ(attributes.size(), 2u);
  EXPECT_EQ(attributes[0].LocalName, "val");
  EXPECT_EQ(attributes[0].Prefix, "w");
  EXPECT_EQ(attributes[0].NamespaceURI, "urn:w");
  EXPECT_EQ(attributes[0].Value, "1");
  EXPECT_EQ(attributes[1].LocalName, "Requires");
  EXPECT_EQ(reader.GetAttributeByName("w:val"), "1");
  EXPECT_EQ(reader.GetAttributeByName("Requires"), "w");
  EXPECT_EQ(reader.GetAttributeByName("val"), std::nullopt);
  EXPECT_EQ(reader.LocalName(), "r");  // the walk leaves the reader on its element
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.LookupNamespace("w"), "urn:w");
  EXPECT_EQ(reader.LookupNamespace(""), "urn:d");
  EXPECT_EQ(reader.LookupNamespace("zz"), std::nullopt);
}

TEST(TdxXmlReader, KnowsWhereSpaceIsPreserved) {
  TdxMemoryStream stream = StreamOf(
      "<r><t xml:space=\"preserve\"><i>a </i></t><t>b </t><t xml:space=\"preserve\"><u xml:space=\"default\">c</u></t></r>");
  TdxXmlReader reader(stream);
  std::string preserved;
  while (reader.Read())
    if (reader.NodeType() == TdxXmlNodeType::Text) preserved += std::string(reader.Value()) + (reader.IsSpacePreserved() ? "+" : "-");
  EXPECT_EQ(preserved, "a +b -c-");
}

// Many times the nodes the reader parses ahead, with namespaces and xml:space set far from
// where they are asked for; the stream is the caller's and moves while it reads.
TEST(TdxXmlReader, ReadsPastItsReadAheadAsAtTheStart) {
  std::string text = "<r xmlns:p=\"urn:p\" xml:space=\"preserve\">";
  for (int i = 0; i < 20000; ++i) text += "<p:e i=\"" + std::to_string(i) + "\"><skip><x/></skip>t </p:e>";
  text += "<q xmlns:p=\"urn:other\"><p:e i=\"last\"/></q></r>";
  TdxMemoryStream stream = StreamOf(text);
  TdxXmlReader reader(stream);
  int elements = 0;
  int texts = 0;
  int64_t position = 0;
  std::string last;
  for (bool more = reader.Read(); more; more = reader.Read()) {
    EXPECT_GE(stream.Position(), position);
    position = stream.Position();
    if (reader.NodeType() == TdxXmlNodeType::Element && reader.LocalName() == "skip") {
      ASSERT_TRUE(reader.Skip());  // onto the text after it
      EXPECT_EQ(reader.Depth(), 2);
    }
    if (reader.NodeType() == TdxXmlNodeType::Text && reader.IsSpacePreserved() && reader.Value() == "t ") ++texts;
    if (reader.NodeType() != TdxXmlNodeType::Element || reader.LocalName() != "e") continue;
    ++elements;
    EXPECT_EQ(reader.NamespaceURI(), elements <= 20000 ? "urn:p" : "urn:other");
    EXPECT_EQ(reader.LookupNamespace("p"), reader.NamespaceURI());
    last = reader.GetAttributeByName("i").value_or("");
  }
  EXPECT_EQ(elements, 20001);
  EXPECT_EQ(texts, 20000);
  EXPECT_EQ(last, "last");
  EXPECT_EQ(position, static_cast<int64_t>(text.size()));
}

// A reader that was left after its first element takes nothing from the next one on its stream.
TEST(TdxXmlReader, AReaderLeftStandingKeepsOffItsStream) {
  std::string text = "<r>";
  for (int i = 0; i < 20000; ++i) text += "<e/>";
  text += "</r>";
  TdxMemoryStream stream = StreamOf(text);
  TdxXmlReader first(stream);
  ASSERT_TRUE(first.Read());
  stream.Seek(0, TdxSeekOrigin::Begin);
  TdxXmlReader second(stream);
  int elements = 0;
  while (second.Read()) elements += second.NodeType() == TdxXmlNodeType::Element;
  EXPECT_EQ(elements, 20001);
}

// A stream that fails after a given number of bytes, as a damaged compressed part does.
class TFailingStream : public TdxMemoryStream {
public:
  TFailingStream(std::string_view AText, int64_t AFailAt)
      : TdxMemoryStream(std::vector<uint8_t>(AText.begin(), AText.end())), FFailAt(AFailAt) {}
  int64_t Read(void* ABuffer, int64_t ACount) override {
    if (Position() + ACount > FFailAt) throw EPlatformException(u"damaged");
    return TdxMemoryStream::Read(ABuffer, ACount);
  }

private:
  int64_t FFailAt;
};

// A part of several read-ahead chunks and input blocks, with namespaces, attributes and text
// of up to ATextLength characters a paragraph (at least 40).
std::string LargePart(int AParagraphs, int ATextLength) {
  std::string text = "<w:document xmlns:w=\"urn:w\"><w:body>";
  for (int i = 0; i < AParagraphs; ++i)
    text += "<w:p w:id=\"" + std::to_string(i) + "\"><w:r><w:t xml:space=\"preserve\">\xC4\x8D " +
            std::string(static_cast<size_t>(ATextLength - i % 40), 'x') + "</w:t></w:r></w:p>";
  return text + "</w:body></w:document>";
}

// Reads up to AMaxNodes nodes; "end", "error" or "left" and the nodes read, one per line.
std::string ReadNodes(TdxStream& AStream, size_t AMaxNodes = SIZE_MAX) {
  std::string nodes;
  try {
    TdxXmlReader reader(AStream);
    for (size_t count = 0; count < AMaxNodes; ++count) {
      if (!reader.Read()) return "end\n" + nodes;
      nodes += std::to_string(static_cast<int>(reader.NodeType())) + " " + std::to_string(reader.Depth()) + " " +
               std::string(reader.Name()) + " " + std::string(reader.Value()) + " " +
               reader.GetAttribute("id", "urn:w").value_or("") + "\n";
    }
    return "left\n" + nodes;
  } catch (const EPlatformXmlError&) {
    return "error\n" + nodes;
  }
}

bool StartsWith(std::string_view AText, std::string_view APrefix) { return AText.substr(0, APrefix.size()) == APrefix; }

// The nodes of an intact part.
std::string IntactNodes(std::string_view APart) {
  TdxMemoryStream stream = StreamOf(APart);
  const std::string read = ReadNodes(stream);
  EXPECT_TRUE(StartsWith(read, "end\n"));
  return read.substr(4);
}

// Damaged, cut off and abandoned parts, read on several threads at once: each read ends
// (no wait on the parsing thread outlives it) with an error or where its caller left, and
// what it gave before is what the intact part gives. A part of long texts is left while the
// parser waits for more of it.
TEST(TdxXmlReaderStress, DamagedCutAndAbandonedPartsEndTheirRead) {
  const std::string part = LargePart(3000, 40);
  const std::string intactNodes = IntactNodes(part);
  const std::string longPart = LargePart(600, 3000);
  const std::string intactLongNodes = IntactNodes(longPart);
  auto check = [&](int AWorker) {
    for (size_t k = 0; k < 16; ++k) {
      const size_t at = (part.size() * (k * 4 + static_cast<size_t>(AWorker)) / 65) + 1;
      TdxMemoryStream cut = StreamOf(std::string_view(part).substr(0, at));
      const std::string cutRead = ReadNodes(cut);
      EXPECT_TRUE(StartsWith(cutRead, "error\n") && StartsWith(intactNodes, cutRead.substr(6))) << "cut at " << at;
      std::string damaged = part;
      damaged.insert(at, "</w:x>");
      TdxMemoryStream damagedStream = StreamOf(damaged);
      const std::string damagedRead = ReadNodes(damagedStream);
      EXPECT_TRUE(StartsWith(damagedRead, "error\n")) << "damaged at " << at;
      TFailingStream failing(part, static_cast<int64_t>(at));
      const std::string failingRead = ReadNodes(failing);
      EXPECT_TRUE(StartsWith(failingRead, "error\n") && StartsWith(intactNodes, failingRead.substr(6))) << "failing at " << at;
      TdxMemoryStream left = StreamOf(part);
      const std::string leftRead = ReadNodes(left, k * 997);
      EXPECT_TRUE(StartsWith(leftRead, "left\n") && StartsWith(intactNodes, leftRead.substr(5))) << "left after " << k * 997;
      TdxMemoryStream leftLong = StreamOf(longPart);
      const std::string leftLongRead = ReadNodes(leftLong, k * 97);
      EXPECT_TRUE(StartsWith(leftLongRead, "left\n") && StartsWith(intactLongNodes, leftLongRead.substr(5)))
          << "long part left after " << k * 97;
    }
  };
  std::vector<std::thread> workers;
  for (int worker = 0; worker < 4; ++worker) workers.emplace_back(check, worker);
  for (std::thread& worker : workers) worker.join();
}

}  // namespace

// A damaged part is the caller's error to report: libxml2 must not print to stderr.
TEST(TdxXmlReader, ReportsBadEncodingsWithoutPrinting) {
  for (const std::string& text : {std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>\x81\x20\xff\xfe</r>"),
                                 std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><r>\xc3\x28\xff</r>")}) {
    TdxMemoryStream stream = StreamOf(text);
    TdxXmlReader reader(stream);
    testing::internal::CaptureStderr();
    EXPECT_THROW(while (reader.Read()) {}, EPlatformXmlError) << text;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << text;
  }
}
