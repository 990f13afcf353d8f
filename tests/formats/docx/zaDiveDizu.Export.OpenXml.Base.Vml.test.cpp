// The VML form of floating objects that the DOCX writer puts in its fallback branches.
#include "DocxExportTestSupport.h"
#include "formats/doc/OfficeArtTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "platform/Platform.Crypto.h"
#include "platform/Platform.Format.h"
#include "platform/Platform.XmlWriter.h"

#include <gtest/gtest.h>

namespace velmo::test {
namespace {

// Writes one object's w:pict into a document element of its own.
class TVmlProbe : public TdxOpenXmlExporter {
public:
  using TdxOpenXmlExporter::TdxOpenXmlExporter;

  // ACount writes the same object several times into one root element, with InitializeExport run
  // once before them, so numbering and embedding state carries over from one w:pict to the next.
  std::unique_ptr<TXmlNode> Pict(TdxFloatingObjectAnchorRun& AAnchor, int32_t ACount = 1) {
    InitializeExport();
    TdxMemoryStream stream;
    {
      TdxXmlWriter writer(stream);
      writer.WriteStartElement("w", "document", WordProcessingNamespace);
      SetDocumentContentWriter(&writer);
      // The cast gives null when the anchor holds a picture. The anchor run itself then goes in as
      // the last argument, so text box and anchor are never both passed.
      auto* textBox = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&AAnchor.GetContent());
      for (int32_t i = 0; i < ACount; ++i)
        PerformExportPieceTable(*GetDocumentModel()->GetPieceTable(), [&] {
          WriteFloatingObjectPict(AAnchor.GetFloatingObjectProperties(), textBox, u"Text Box 1", &AAnchor.GetShape(),
                                  textBox ? nullptr : &AAnchor);
        });
      writer.WriteEndElement();
      // The bytes are read only after the root element is closed and the writer flushed. Reading
      // earlier could hand the parser an incomplete document.
      writer.Flush();
    }
    return ParseXmlPart(stream.Data());
  }
};

class DocxVmlWriter : public ::testing::Test {
protected:
  // The current settings are saved before they are replaced, and the text box content is built
  // last because it needs both the anchor and the story.
  void SetUp() override {
    FSettings = GetFormatSettings();
    // The comma is the decimal separator here, so a number formatted by culture would come out as
    // 72,15 and break the style checks.
    SetFormatSettings({u',', u'\u00A0'});  // Czech separators
    Model.GetPieceTable()->InsertText(0, u"body");
    Anchor = Model.GetPieceTable()->InsertFloatingObjectAnchor(0);
    TdxTextBoxContentType& story = *TdxTextBoxContentType::CreateStory(Model);
    static_cast<TdxPieceTable&>(*story.PieceTable()).InsertPlainText(0, u"inside");
    Anchor->SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(*Anchor, story));
  }
  // The format settings outlive a test, so without this the comma would leak into whatever test
  // runs next in the same process.
  void TearDown() override { SetFormatSettings(FSettings); }

  TdxFloatingObjectProperties& Properties() { return Anchor->GetFloatingObjectProperties(); }
  // A new exporter serves each call, so shape numbers start over every time and two calls in one
  // test do not affect each other's ids.
  std::unique_ptr<TXmlNode> Pict(int32_t ACount = 1) { return TVmlProbe(&Model, nullptr).Pict(*Anchor, ACount); }
  // The pict must hold a shape. The style is returned by value, so it stays valid after the
  // temporary tree in Style(*Pict()) is gone.
  static std::string Style(const TXmlNode& APict) { return APict.Find("w:pict/v:shape")->Attr("style"); }
  static bool Contains(const std::string& AText, const std::string& APart) {
    return AText.find(APart) != std::string::npos;
  }

  TdxDocumentModel Model;
  TdxFloatingObjectAnchorRun* Anchor = nullptr;

private:
  TdxFormatSettings FSettings;
};

TEST_F(DocxVmlWriter, TheStyleWritesPointsWithAFullStopWhateverTheCulture) {
  // Model lengths are twips, twenty to a point: 1443 / 20 = 72.15 needs a fraction, while 720 / 20
  // = 36 must appear without one.
  Properties().SetActualWidth(1443);  // 72.15pt
  Properties().SetActualHeight(720);
  Properties().SetHorizontalPositionAlignment(TzaDiveDizuShapeHorizontalAlignment::None);
  Properties().SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Column);
  const std::string style = Style(*Pict());
  EXPECT_TRUE(style.starts_with("position:absolute;width:72.15pt;height:36pt;z-index:")) << style;
  // VML calls the column "text".
  EXPECT_TRUE(Contains(style, "mso-position-horizontal:absolute;mso-position-horizontal-relative:text;")) << style;
  // Numbers aside, the style has no use for a comma, so this one search catches a decimal comma in
  // any of its values.
  EXPECT_FALSE(Contains(style, ",")) << style;
}

TEST_F(DocxVmlWriter, RotationIsWholeDegreesOrFixedDegrees) {
  struct TCase {
    int32_t Rotation;
    std::string Written;
  };
  // The model counts 60000 units to a degree. 5400000 is exactly 90 degrees and is written
  // plainly; 2730000 is 45.5 degrees, written in 65536ths with the suffix fd: 45.5 * 65536 =
  // 2981888.
  const TCase cases[] = {{90 * 60000, ";rotation:90"}, {45 * 60000 + 30000, ";rotation:2981888fd"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Written);
    Anchor->GetShape().SetRotation(c.Rotation);
    const std::string style = Style(*Pict());
    // Matching the end of the style proves both the value and that rotation is the last entry,
    // with nothing after the number.
    EXPECT_TRUE(style.ends_with(c.Written)) << style;
  }
}

TEST_F(DocxVmlWriter, ShapeTypesAreNumberedFromOneAndShapesReferToThem) {
  // The same anchor is written twice in one export, and each copy is expected to bring a shape
  // type of its own.
  const auto document = Pict(2);
  const std::vector<const TXmlNode*> types = document->All("v:shapetype");
  const std::vector<const TXmlNode*> shapes = document->All("v:shape");
  ASSERT_EQ(types.size(), 2u);
  EXPECT_EQ(types[0]->Attr("id"), "1");
  EXPECT_EQ(types[1]->Attr("id"), "2");
  // This path is a rectangle drawn on a grid of 21600 by 21600 units.
  EXPECT_EQ(types[0]->Attr("path"), "m,l,21600r21600,l21600,xe");
  EXPECT_EQ(shapes[0]->Attr("type"), "#1");
  EXPECT_EQ(shapes[1]->Attr("type"), "#2");
  EXPECT_EQ(shapes[0]->Attr("id"), "Text Box 1");
}

TEST_F(DocxVmlWriter, WrappingIsWrittenUnlessItIsNone) {
  using W = TdxFloatingObjectTextWrapType;
  using S = TdxFloatingObjectTextWrapSide;
  struct TCase {
    W Type;
    S Side;
    std::string WrittenType, WrittenSide, AnchorY;
  };
  const TCase cases[] = {{W::Square, S::Both, "square", "<none>", "<none>"},
                         {W::Tight, S::Left, "tight", "left", "line"},
                         {W::TopAndBottom, S::Largest, "topAndBottom", "largest", "<none>"},
                         {W::None, S::Both, "<no wrap>", "", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.WrittenType);
    Properties().SetTextWrapType(c.Type);
    Properties().SetTextWrapSide(c.Side);
    const auto document = Pict();
    const TXmlNode* wrap = document->Find("w:pict/v:shape/w10:wrap");
    // Without wrapping the element itself must be absent, so there are no attributes left to
    // compare.
    if (c.Type == W::None) {
      EXPECT_EQ(wrap, nullptr);
      continue;
    }
    ASSERT_NE(wrap, nullptr);
    EXPECT_EQ(wrap->Attr("type"), c.WrittenType);
    EXPECT_EQ(wrap->Attr("side"), c.WrittenSide);
    EXPECT_EQ(wrap->Attr("anchory"), c.AnchorY);
  }
}

TEST_F(DocxVmlWriter, ATextBoxWritesItsColoursInsetAndText) {
  // Colours are ARGB. The opaque alpha byte is dropped when written: 0xFFFFFF00 becomes #FFFF00.
  Anchor->GetShape().SetFillColor(0xFFFFFF00);
  Anchor->GetShape().SetOutlineColor(0xFFFF0000);
  Anchor->GetShape().SetOutlineWidth(40);  // 2pt
  TdxTextBoxProperties& textBox =
      static_cast<TdxTextBoxFloatingObjectContent&>(Anchor->GetContent()).TextBoxProperties();
  // 567 twips are 567 / 1440 * 25.4 = 10.001 mm, written as 10mm; the 283 below give 4.99 mm,
  // written as 5mm.
  textBox.SetLeftMargin(567);  // 1 cm
  textBox.SetTopMargin(0);
  textBox.SetRightMargin(283);  // 5 mm, rounded
  textBox.SetBottomMargin(0);
  // The two flags end up in different places: fitting to the text goes into the style of
  // v:textbox, while the lack of wrapping goes into the style of v:shape.
  textBox.SetResizeShapeToFitText(true);
  textBox.SetWrapText(false);
  textBox.SetVerticalAlignment(TdxVerticalAlignment::Center);
  const auto document = Pict();
  const TXmlNode& shape = *document->Find("w:pict/v:shape");
  EXPECT_EQ(shape.Attr("fillcolor"), "#FFFF00");
  EXPECT_EQ(shape.Attr("strokecolor"), "#FF0000");
  EXPECT_EQ(shape.Attr("strokeweight"), "2pt");
  EXPECT_FALSE(shape.Has("stroked"));
  EXPECT_TRUE(Contains(shape.Attr("style"), ";mso-wrap-style:none;v-text-anchor:middle")) << shape.Attr("style");
  const TXmlNode* box = shape.Child("v:textbox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->Attr("style"), "mso-fit-shape-to-text:t");
  // The inset lists left, top, right and bottom. The unequal left and right margins would reveal
  // swapped sides.
  EXPECT_EQ(box->Attr("inset"), "10mm,0mm,5mm,0mm");
  EXPECT_EQ(box->Find("w:txbxContent/w:p/w:r/w:t")->Text, "inside");
}

TEST_F(DocxVmlWriter, APictureIsEmbeddedOnceAndReferredToByItsPath) {
  TdxOfficeImageReference image(&Model.ImageCache(), Model.ImageCache().FindOrAdd(EmfOfSize(300)));
  // This replaces the text box from SetUp, so the probe's cast yields null and the picture path is
  // taken.
  Anchor->SetContent(std::make_unique<TdxPictureFloatingObjectContent>(*Anchor, image));
  Properties().SetLockAspectRatio(true);
  const auto document = Pict(2);
  const std::vector<const TXmlNode*> data = document->All("w:binData");
  // Two picts share one image, so the second must refer to the data already written instead of
  // embedding it again.
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data[0]->Attr("w:name"), "wordml://image1.emf");
  // Decoding back to 300 bytes shows that the whole image was encoded, not just a part of it.
  EXPECT_EQ(Base64Decode(data[0]->Text).size(), 300u);
  const std::vector<const TXmlNode*> pictures = document->All("v:imagedata");
  ASSERT_EQ(pictures.size(), 2u);
  for (const TXmlNode* picture : pictures) {
    EXPECT_EQ(picture->Attr("src"), "wordml://image1.emf");
    EXPECT_EQ(picture->Attr("o:title"), "");
  }
  EXPECT_EQ(document->Find("w:pict/v:shape/o:lock")->Attr("aspectratio"), "t");
}

}  // namespace
}  // namespace velmo::test
