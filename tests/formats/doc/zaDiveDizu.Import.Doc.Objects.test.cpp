/*
 * Checks the objects a DOC import builds before they reach the model: the factory's text marks,
 * the picture descriptors stored ahead of inline pictures, and floating pictures and text boxes.
 * Descriptors are either assembled byte by byte with Picf or written by the descriptor itself,
 * then read back through ReadPicf and turned into images with a scale. Floating objects first get
 * a formatting cloned from the model's cache; shape addresses and drawing properties are then
 * applied to it, and the results are compared in model units. Sizes come in as twips, pixels or
 * EMU, so many expected values are conversions.
 */
#include "OfficeArtTestSupport.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Objects.h"
#include "model/zaDiveDizu.DocumentModel.DocumentCache.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The bytes of an inline picture's shape container with one picture.
TBytes InlineContainer(TdxOfficeImage& AImage) {
  // The 1025 becomes the shape's identifier and the 1 its picture index, which counts from one.
  TdxOfficeArtInlineShapeContainer container;
  container.SetPicture(AImage, 1025, 1);
  return Written([&](const TdxBinaryWriter& AWriter) { container.Write(AWriter); });
}

// A PICF with the given format, goal sizes and scales, an optional name and a tail.
TBytes Picf(uint16_t AFormat, uint16_t AGoalX, uint16_t AGoalY, uint16_t AScaleX, uint16_t AScaleY,
            const std::string& AName, const TBytes& ATail, uint16_t AHeaderSize = 68) {
  TByteBuilder name;
  // A name is written for format 0x66 alone, as a length byte followed by the characters. With
  // another format AName is ignored, and a name over 255 characters would not fit the length byte.
  if (AFormat == 0x66) {
    name.U8({static_cast<uint8_t>(AName.size())});
    for (const char c : AName) name.U8({static_cast<uint8_t>(c)});
  }
  const TBytes nameBytes = name.Take();
  // The fixed part adds up to 68 bytes: 4 + 2 + 2 + 20 + 8 + 32. The first field is the true
  // total, whereas AHeaderSize is just what the header claims, so a test can give a wrong size
  // without moving any bytes.
  return TByteBuilder()
      .U32(static_cast<uint32_t>(68 + nameBytes.size() + ATail.size()))
      .U16(AHeaderSize)
      .U16(AFormat)
      .Zeros(20)
      .U16(AGoalX).U16(AGoalY).U16(AScaleX).U16(AScaleY)
      .Zeros(10 + 16 + 6)
      .Bytes(nameBytes)
      .Bytes(ATail)
      .Take();
}

// The reader and the creator end with this call, so the tests can use only what the returned
// descriptor holds itself.
std::unique_ptr<TdxPictureDescriptor> ReadPicf(const TBytes& ABytes, int64_t AOffset = 0) {
  TReaderOf reader(ABytes);
  TdxDocOfficeImageCreator creator;
  return TdxPictureDescriptor::FromStream(reader.Reader, AOffset, creator);
}

class DocObjects : public ::testing::Test {
protected:
  // Clones the cache's default item, so each object changes its own copy and the default stays as
  // it was for the next one.
  std::unique_ptr<TdxFloatingObjectFormatting> Template() {
    return TdxDocumentCache::Of(Model).FloatingObjectFormattingCache().GetDefaultItem().Clone();
  }
  template <class T>
  void Prepare(T& AObject) {
    // Has to run before an address or properties are applied: the tests read the results through
    // Formatting(), which this call fills.
    AObject.SetFormatting(Template());
  }
  const TdxDocumentModelUnitConverter& Units() const { return Model.UnitConverter(); }

  TdxDocumentModel Model;
};

}  // namespace

TEST(DocObjectFactory, MakesTheKindsWithoutReaderData) {
  const TdxDocObjectInfo info{7, u"abc"};
  struct TCase {
    TdxDocObjectType Type;
    bool Made;
    TdxDocObjectType Reported;
  };
  using T = TdxDocObjectType;
  // The third factory argument is null throughout. The kinds marked false yield a null object
  // then, rather than an exception, and their Reported value is not looked at.
  const TCase cases[] = {
      {T::PictureFloatingObject, false, {}}, {T::TextBoxFloatingObject, false, {}}, {T::ImageCollection, false, {}},
      {T::HyperlinkFieldData, false, {}},     {T::UnsupportedObject, false, {}},     {T::TextRun, true, T::TextRun},
      {T::Paragraph, true, T::Paragraph},     {T::Section, true, T::Section},        {T::TableRow, true, T::TableRow},
      {T::TableCell, true, T::TableCell},     {T::FieldBegin, true, T::FieldBegin},  {T::NoteNumber, true, T::NoteNumber},
      {T::ExpectedFieldEnd, true, T::ExpectedFieldEnd}, {T::InlineImage, true, T::InlineImage},
  };
  for (const TCase& c : cases) {
    const TdxDocObjectPtr object = TdxDocObjectFactory::CreateDocObject(c.Type, info, nullptr);
    ASSERT_EQ(object != nullptr, c.Made) << static_cast<int>(c.Type);
    if (!object) continue;
    EXPECT_EQ(object->GetDocObjectType(), c.Reported);
    EXPECT_EQ(object->GetPosition(), 7);
    // A text run is as long as its text, 3 for "abc". The other kinds made here count as one
    // character, although they are given the same three.
    EXPECT_EQ(object->GetLength(), c.Type == T::TextRun ? 3 : 1);
  }
}

TEST(DocObjectFactory, ExpectedFieldMarkBecomesTheRealMark) {
  auto object = TdxDocObjectFactory::CreateDocObject(TdxDocObjectType::ExpectedFieldSeparator, {0, u"\x14x"}, nullptr);
  auto& expected = static_cast<TdxExpectedDocObject&>(*object);
  EXPECT_EQ(expected.Text(), u"\x14x");
  // The change happens inside the existing object: the same pointer reports FieldSeparator
  // afterwards, and the text collected so far was readable before the switch.
  expected.SetActualType();
  EXPECT_EQ(object->GetDocObjectType(), TdxDocObjectType::FieldSeparator);
}

TEST(DocPictureDescriptor, NamedShapeFormatHas74BytesBeforeItsContainer) {
  const auto emf = EmfOfSize(0, 12, 8);
  // "Photo" takes a length byte and five characters, so the container starts at 68 + 6 = 74.
  const TBytes bytes = Picf(0x66, 1440, 720, 1000, 1000, "Photo", InlineContainer(*emf));
  // The type code sits two bytes into a record header, behind the version and instance.
  EXPECT_EQ(Get16(bytes, 74 + 2), TdxOfficeArtShapeContainer::TypeCode);
  const auto descriptor = ReadPicf(bytes);
  EXPECT_EQ(descriptor->FPictureName, u"Photo");
  EXPECT_EQ(descriptor->FDataFormat, 0x66);
  ASSERT_EQ(descriptor->FImages.size(), 1u);
  ASSERT_TRUE(descriptor->FMetafileHeaders[0].has_value());
  // The metafile's right bound equals the 12 pixels the EMF was made with, which shows that its
  // own header was read.
  EXPECT_EQ(descriptor->FMetafileHeaders[0]->FRight, 12);
  EXPECT_EQ(descriptor->GetProperties()->FBlipIndex, 1);
}

TEST(DocPictureDescriptor, PicturesItCannotShowGiveNoImages) {
  const auto emf = EmfOfSize(0);
  const TBytes container = InlineContainer(*emf);
  struct TCase {
    const char* Name;
    TBytes Bytes;
    int64_t Offset;
  };
  // Each case differs from a readable picture in one respect: the format, a header size of 44
  // instead of 68, empty goal sizes, or an offset behind the data. None may throw; the descriptor
  // comes back without images.
  const TCase cases[] = {
      {"old metafile kind", Picf(0x62, 1440, 1440, 1000, 1000, "", container), 0},
      {"header size", Picf(0x64, 1440, 1440, 1000, 1000, "", container, 44), 0},
      {"zero goal", Picf(0x64, 0, 0, 1000, 1000, "", container), 0},
      {"beyond the stream", Picf(0x64, 1440, 1440, 1000, 1000, "", container), 100000},
  };
  for (const TCase& c : cases) EXPECT_TRUE(ReadPicf(c.Bytes, c.Offset)->FImages.empty()) << c.Name;
  // The control: the same container with a plain format and a sound header does give one image, so
  // the empty results above are due to the changed values.
  EXPECT_EQ(ReadPicf(Picf(0x64, 1440, 1440, 1000, 1000, "", container))->FImages.size(), 1u);
}

TEST(DocPictureDescriptor, ImageScaleComesFromGoalAndFactor) {
  const auto emf = EmfOfSize(0, 96, 96);  // one inch at 96 pixels an inch
  ASSERT_EQ(emf->GetSizeInTwips(), (TdxSize{1440, 1440}));
  // The scale is goal times factor over the picture's own size, with factors in thousandths.
  // Across, 1440 * 500 / 1000 is 720 of 1440 twips, so 50 percent; down, 2880 of 1440 is 200
  // percent.
  const auto descriptor = ReadPicf(Picf(0x64, 1440, 2880, 500, 1000, "", InlineContainer(*emf)));
  TdxDocImageCollection images({3, u""}, *descriptor, nullptr);
  ASSERT_EQ(images.Images().size(), 1u);
  EXPECT_EQ(images.Images()[0]->ScaleX(), 50);
  EXPECT_EQ(images.Images()[0]->ScaleY(), 200);
  EXPECT_EQ(images.Images()[0]->GetPosition(), 3);
  EXPECT_EQ(images.Images()[0]->GetDocObjectType(), TdxDocObjectType::InlineImage);
}

TEST(DocPictureDescriptor, WritesWhatItReadsAndCarriesLargeSizesInTheFactor) {
  const auto emf = EmfOfSize(0, 10, 10);
  const TdxSize twips = emf->GetSizeInTwips();
  // Asks for half the width. The goal keeps the picture's full width, and the factor 500 carries
  // the 50 percent.
  const auto written = TdxPictureDescriptor::Create(*emf, {twips.cx / 2, twips.cy}, 50, 100, 1, 1026);
  EXPECT_EQ(written->FWidth, twips.cx);
  EXPECT_EQ(written->FHorizontalScaleFactor, 500);
  EXPECT_EQ(written->FVerticalScaleFactor, 1000);
  const TBytes bytes = Written([&](const TdxBinaryWriter& AWriter) { written->Write(AWriter); });
  // The first field counts the whole picture, itself included, so it must equal the number of
  // bytes written.
  EXPECT_EQ(Get32(bytes, 0), bytes.size());
  EXPECT_EQ(Get16(bytes, 4), 68);
  EXPECT_EQ(Get16(bytes, 6), 0x64);
  const auto read = ReadPicf(bytes);
  EXPECT_EQ(read->FWidth, written->FWidth);
  EXPECT_EQ(read->FHorizontalScaleFactor, 500);
  ASSERT_EQ(read->FImages.size(), 1u);

  // 40000 twips does not fit the 16-bit goal: the factor carries the rest.
  const auto wide = EmfOfSize(0, 2667, 100);
  ASSERT_EQ(wide->GetSizeInTwips().cx, 40004);
  const auto large = TdxPictureDescriptor::Create(*wide, wide->GetSizeInTwips(), 100, 100, 1, 1026);
  EXPECT_EQ(large->FWidth, 31680);
  // 40004 * 1000 / 31680 is 1262.7, and the expected factor drops the fraction.
  EXPECT_EQ(large->FHorizontalScaleFactor, 1262);
}

// A pixel drawn as a rule across the page, 739 times its width, is stretched beyond the
// factor's range: the rule's width is the goal, and the picture reads back at its scale.
TEST(DocPictureDescriptor, APictureStretchedBeyondTheFactorsRangeKeepsItsSize) {
  const auto pixel = EmfOfSize(0, 1, 1);
  ASSERT_EQ(pixel->GetSizeInTwips(), (TdxSize{14, 14}));
  // 10350 / 14 is 739.29, that is 73929 percent. As a factor in thousandths this would be 739290,
  // far more than the 16 bits of that field.
  const auto written = TdxPictureDescriptor::Create(*pixel, {10350, 14}, 73929, 100, 1, 1026);
  EXPECT_EQ(written->FWidth, 10350);
  EXPECT_EQ(written->FHorizontalScaleFactor, 1000);
  EXPECT_EQ(written->FHeight, 14);
  EXPECT_EQ(written->FVerticalScaleFactor, 1000);
  const auto read = ReadPicf(Written([&](const TdxBinaryWriter& AWriter) { written->Write(AWriter); }));
  TdxDocImageCollection images({0, u""}, *read, nullptr);
  ASSERT_EQ(images.Images().size(), 1u);
  // 10350 twips over the picture's 14 is 73928.6 percent, which has to come back rounded to 73929.
  EXPECT_EQ(images.Images()[0]->ScaleX(), 73929);
  EXPECT_EQ(images.Images()[0]->ScaleY(), 100);
}

TEST_F(DocObjects, ShapeAddressPlacesTheObject) {
  TdxDocTextBoxFloatingObject textBox({0, u""}, 1025, nullptr);
  Prepare(textBox);
  TdxFileShapeAddress address;
  // The left edge is far outside any page, and the expected horizontal offset is 0. The width
  // still comes from the difference of the edges: -1999999000 less -2000000000 is 1000 twips.
  address.FLeft = -2000000000;
  address.FTop = 100;
  address.FRight = -1999999000;
  address.FBottom = 400;
  address.FAnchorLock = true;
  address.FTextWrapType = static_cast<uint8_t>(TdxFloatingObjectTextWrapType::Square);
  address.FTextWrapSide = TdxFloatingObjectTextWrapSide::Left;
  address.FHorizontalPositionType = TzaDiveDizuShapeRelativeHorizontalPosition::Page;
  textBox.ApplyFileShapeAddress(address, Units());
  const TdxFloatingObjectFormatting& formatting = *textBox.Formatting();
  EXPECT_EQ(formatting.GetOffset(), (TdxPoint{0, Units().TwipsToModelUnits(100)}));
  EXPECT_EQ(formatting.GetActualSize(), (TdxSize{Units().TwipsToModelUnits(1000), Units().TwipsToModelUnits(300)}));
  EXPECT_TRUE(formatting.GetLocked());
  EXPECT_EQ(formatting.GetTextWrapType(), TdxFloatingObjectTextWrapType::Square);
  EXPECT_EQ(formatting.GetTextWrapSide(), TdxFloatingObjectTextWrapSide::Left);
  EXPECT_EQ(formatting.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Page);
}

TEST_F(DocObjects, OnlyTextBoxesGetABorderByDefault) {
  const auto emf = EmfOfSize(0);
  // Kept in a variable for the whole test, since the picture object below is built on a blip
  // reached through it.
  const auto read = ReadPicf(Picf(0x64, 1440, 1440, 1000, 1000, "", InlineContainer(*emf)));
  TdxDocPictureFloatingObject picture({0, u""}, *read->FInlineShapeContainer->FBlips[0], nullptr);
  TdxDocTextBoxFloatingObject textBox({0, u""}, 1025, nullptr);
  Prepare(picture);
  Prepare(textBox);
  // No line is set here, so both objects show their defaults: none for the picture, a black line
  // of 9525 EMU (0.75 pt) for the text box.
  TdxOfficeArtProperties none;
  none.FName = u"Shape 1";
  picture.SetOfficeArtProperties(none, Units());
  textBox.SetOfficeArtProperties(none, Units());
  EXPECT_NE(picture.Image(), nullptr);
  EXPECT_EQ(picture.LineWidth(), 0);
  EXPECT_EQ(picture.LineColor(), 0u);
  EXPECT_EQ(textBox.LineWidth(), Units().EmuToModelUnits(9525));
  EXPECT_EQ(textBox.LineColor(), 0xFF000000u);
  EXPECT_EQ(textBox.Name(), u"Shape 1");
  // Wrap distances default to 114300 EMU at the sides, none above and below.
  EXPECT_EQ(textBox.Formatting()->GetLeftDistance(), Units().EmuToModelUnits(114300));
  EXPECT_EQ(textBox.Formatting()->GetTopDistance(), 0);

  // Applied to the same two objects, so these values must replace the defaults from the first
  // call.
  TdxOfficeArtProperties set;
  set.FUseLine = true;
  set.FLine = true;
  set.FLineWidth = 25400;
  set.FLineColor = 0xFF00FF00;
  set.FUseFilled = true;
  set.FFilled = true;
  set.FFillColor = 0xFFFF0000;
  // The fraction is dropped, not rounded: 45.7 gives 45 degrees below.
  set.FRotation = 45.7;
  set.FZOrder = 3;
  set.FUseTextLeft = true;
  set.FTextLeft = 91440;
  picture.SetOfficeArtProperties(set, Units());
  textBox.SetOfficeArtProperties(set, Units());
  EXPECT_EQ(picture.LineWidth(), Units().EmuToModelUnits(25400));
  EXPECT_EQ(picture.LineColor(), 0xFF00FF00u);
  EXPECT_EQ(picture.FillColor(), 0xFFFF0000u);
  EXPECT_EQ(picture.Rotation(), Units().DegreeToModelUnits(45));
  EXPECT_EQ(picture.Formatting()->GetZOrder(), 3);
  EXPECT_TRUE(textBox.FTextLeft.Use);
  EXPECT_EQ(textBox.FTextLeft.Value, Units().EmuToModelUnits(91440));
  // Only the left inset was given. Use tells an inset that was set from one left at its default.
  EXPECT_FALSE(textBox.FTextTop.Use);

  // The fill is declared but switched off, so the colour set by the previous call must go back to
  // 0.
  TdxOfficeArtProperties unfilled;
  unfilled.FUseFilled = true;
  textBox.SetOfficeArtProperties(unfilled, Units());
  EXPECT_EQ(textBox.FillColor(), 0u);
}

TEST_F(DocObjects, TertiaryPropertiesSetPositionAndRelativeSize) {
  TdxDocTextBoxFloatingObject textBox({0, u""}, 1025, nullptr);
  Prepare(textBox);
  TdxOfficeArtTertiaryProperties properties;
  properties.FUseRelativeWidth = true;
  // Size code 1 is the page. The 500 counts tenths of a percent and the model thousandths, so 50
  // percent becomes 50000.
  properties.FSizeRelH = 1;
  properties.FPctHoriz = 500;
  properties.FUsePosH = true;
  properties.FPosH = 2;
  properties.FPosRelH = 3;
  properties.FUsePosV = true;
  // Neither 9 nor 7 is a known code: the alignment is expected to fall back to None and the
  // reference to Paragraph.
  properties.FPosV = 9;
  properties.FPosRelV = 7;
  properties.FPctHorizPos = 250;
  properties.FPctVertPos = TdxOfficeArtTertiaryProperties::PositionNotGiven;
  textBox.SetOfficeArtTertiaryProperties(properties);
  const TdxFloatingObjectFormatting& formatting = *textBox.Formatting();
  EXPECT_EQ(formatting.GetRelativeWidth(),
            TdxFloatingObjectRelativeWidth::Create(TdxFloatingObjectRelativeFromHorizontal::Page, 50000));
  EXPECT_EQ(formatting.GetHorizontalPositionAlignment(), TzaDiveDizuShapeHorizontalAlignment::Center);
  EXPECT_EQ(formatting.GetHorizontalPositionType(), TzaDiveDizuShapeRelativeHorizontalPosition::Character);
  EXPECT_EQ(formatting.GetVerticalPositionAlignment(), TzaDiveDizuShapeVerticalAlignment::None);
  EXPECT_EQ(formatting.GetVerticalPositionType(), TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
  // 250 tenths of a percent become 25000. A vertical share marked as not given counts as 0.
  EXPECT_EQ(formatting.GetPercentOffset(), (TdxPoint{25000, 0}));
}
