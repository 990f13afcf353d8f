// Picture groups of the RTF reader: keywords, data and sizes.
#include "formats/rtf/RtfPictureSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "platform/Platform.Download.h"
#include "platform/Platform.ExternalContent.h"

#include <gtest/gtest.h>

using namespace velmo::test;

namespace {

// The space after \rtf1 ends that keyword, so a body may begin with plain text, a keyword or a
// group.
std::unique_ptr<TdxDocumentModel> Load(const std::string& ABody) { return LoadRtfModel("{\\rtf1 " + ABody + "}"); }

// A wrong count is reported but does not stop the test: with several pictures the first is
// returned, with none at(0) throws instead of reading past the end. The reference points into the
// model, so the model must outlive it.
TdxInlinePictureRun& OnlyPicture(const TdxDocumentModel& AModel) {
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(AModel);
  EXPECT_EQ(pictures.size(), 1u);
  return *pictures.at(0);
}

// What the reader keeps of the sample metafile read from hexadecimal text.
std::vector<uint8_t> StoredSample() { return OnlyPicture(*Load(WmfPicture(""))).GetImage().Image()->StoredData(); }

// An empty result means the import went through, which is how the tests state that a keyword is
// accepted. Exceptions of other types are not caught here and fail the calling test.
std::u16string MessageOf(const std::string& ABody) {
  try {
    Load(ABody);
  } catch (const EPlatformException& E) {
    return E.Message();
  }
  return u"";
}

// \picw and \pich are hundredths of a millimetre here: 2540 is one inch or 1440 twips, 1270 is 720
// twips. The vertical scale is not given and stays at 100.
TEST(RtfPictures, MetafileGoalsComeFromItsSizeAndScale) {
  const auto model = Load(WmfPicture("\\picw2540\\pich1270\\picscalex50"));
  const TdxInlinePictureRun& picture = OnlyPicture(*model);
  EXPECT_EQ(picture.GetScaleX(), 50.0f);
  EXPECT_EQ(picture.GetScaleY(), 100.0f);
  EXPECT_EQ(picture.GetOriginalSize(), model->UnitConverter().TwipsToModelUnits(TdxSize{1440, 720}));
}

// The natural size is 1440 by 720 twips, so the goals give 720 / 1440 = 50 percent across and 1440
// / 720 = 200 percent down.
TEST(RtfPictures, MetafileGoalScalesTheNaturalSize) {
  const auto model = Load(WmfPicture("\\picw2540\\pich1270\\picwgoal720\\pichgoal1440"));
  const TdxInlinePictureRun& picture = OnlyPicture(*model);
  EXPECT_EQ(picture.GetScaleX(), 50.0f);
  EXPECT_EQ(picture.GetScaleY(), 200.0f);
}

// A value from -128 to -1 is read as the unsigned 16-bit number with the same bits: -1 + 65536 =
// 65535, -2 gives 65534 and -128 gives 65408.
TEST(RtfPictures, SmallNegativeSizesAreSixteenBitValues) {
  struct TCase {
    const char* Keywords;
    TdxSize HundredthsOfMillimeter;
  } const cases[] = {
      {"\\picw-1\\pich1270", {65535, 1270}},
      {"\\picw-128\\pich-2", {65408, 65534}},
  };
  for (const TCase& c : cases) {
    const auto model = Load(WmfPicture(c.Keywords));
    // The model's own converter, with its rounding, makes the expected size, so the check does not
    // depend on the model's unit.
    const TdxSize expected{model->UnitConverter().HundredthsOfMillimeterToModelUnitsRound(c.HundredthsOfMillimeter.cx),
                           model->UnitConverter().HundredthsOfMillimeterToModelUnitsRound(c.HundredthsOfMillimeter.cy)};
    EXPECT_EQ(OnlyPicture(*model).GetOriginalSize(), expected) << c.Keywords;
  }
  // Below -128 the value is no 16-bit size and stays negative: the metafile's own size fills it in.
  const auto own = Load(WmfPicture(""));
  // Only the width is given, so only the width is compared with that of the picture without size
  // keywords.
  const auto model = Load(WmfPicture("\\picw-129"));
  EXPECT_EQ(OnlyPicture(*model).GetOriginalSize().cx, OnlyPicture(*own).GetOriginalSize().cx);
}

TEST(RtfPictures, InvalidParametersStopTheImport) {
  // Some keywords fail here just because their number is missing, such as \picw, \pichgoal and
  // \wbmplanes.
  for (const char* keywords : {"\\wbmbitspixel2", "\\wbmplanes", "\\wbmplanes2", "\\picw", "\\pichgoal", "\\picscalex",
                               "\\dibitmap1", "\\wbitmap3", "\\wbmwidthbytes"})
    EXPECT_EQ(MessageOf(WmfPicture(keywords)), u"Invalid RTF file") << keywords;
  // \wbmbitspixel may stand without a number although \wbmplanes may not. The empty message
  // expected below means that no exception came.
  for (const char* keywords : {"\\wbmbitspixel", "\\wbmbitspixel24", "\\wbmplanes1", "\\dibitmap0", "\\piccropl20"})
    EXPECT_EQ(MessageOf(WmfPicture(keywords)), u"") << keywords;
}

TEST(RtfPictures, HexDataIgnoresSpacesAndAnOddLastDigit) {
  const std::string hex = HexOf(SampleWmf());
  std::string spaced;
  // The inner += returns the string itself, so a space follows each digit and also splits the two
  // digits of one byte: "D7" becomes "D 7 ".
  for (const char digit : hex) (spaced += digit) += ' ';
  const auto plain = Load("{\\pict\\wmetafile8 " + hex + "}");
  const auto withSpaces = Load("{\\pict\\wmetafile8 " + spaced + "}");
  // Two digits make a byte, so the added 7 is half a byte with no partner and must not change the
  // data.
  const auto odd = Load("{\\pict\\wmetafile8 " + hex + "7}");
  const std::vector<uint8_t> data = OnlyPicture(*plain).GetImage().Image()->StoredData();
  EXPECT_EQ(OnlyPicture(*withSpaces).GetImage().Image()->StoredData(), data);
  EXPECT_EQ(OnlyPicture(*odd).GetImage().Image()->StoredData(), data);
}

TEST(RtfPictures, BinaryDataIsThePictureToo) {
  const std::vector<uint8_t> wmf = SampleWmf();
  // One space ends \bin and its number, then exactly that many raw bytes follow. The length has to
  // match, because the bytes may contain braces, backslashes or zeros that must not be read as
  // RTF.
  const auto model = Load("{\\pict\\wmetafile8\\bin" + std::to_string(wmf.size()) + " " +
                          std::string(wmf.begin(), wmf.end()) + "}");
  EXPECT_EQ(OnlyPicture(*model).GetImage().Image()->StoredData(), StoredSample());
}

// The second group repeats the same data with another scale. The image is shared through the
// model's cache, while the scale belongs to each run, so 10 percent shows up on the second
// picture.
TEST(RtfPictures, OnePictureTwiceSharesOneImage) {
  const auto model = Load(WmfPicture("") + "x" + WmfPicture("\\picscalex10"));
  const std::vector<TdxInlinePictureRun*> pictures = RunsOf<TdxInlinePictureRun>(*model);
  ASSERT_EQ(pictures.size(), 2u);
  EXPECT_EQ(pictures[0]->GetImage().Image(), pictures[1]->GetImage().Image());
  EXPECT_EQ(model->ImageCache().Count(), 1);
  EXPECT_EQ(pictures[1]->GetScaleX(), 10.0f);
}

TEST(RtfPictures, WithoutDecodablePictureASpaceRemains) {
  // The first group holds five bytes that are no PNG image, the other two hold no data at all. All
  // three end the same way, with one space between "a" and "b".
  for (const char* group : {"{\\pict\\pngblip 0102030405}", "{\\pict\\wmetafile8}", "{\\pict\\jpegblip}"}) {
    const auto model = Load(std::string("a") + group + "b");
    EXPECT_TRUE(RunsOf<TdxInlinePictureRun>(*model).empty()) << group;
    EXPECT_EQ(StoryText(*model->GetPieceTable()), u"a b\r") << group;
  }
}

TEST(RtfPictures, NestedGroupsAndPictureProperties) {
  // The first 10 digits, 5 bytes, stand in the picture group and the rest in a group inside it.
  // Both parts must be joined in order to give the sample again, and the property group before
  // them must not end the picture.
  const std::string hex = HexOf(SampleWmf());
  const auto model = Load("{\\pict{\\*\\picprop{\\sp{\\sn fPseudoInline}{\\sv 1}}}\\wmetafile8 " +
                          hex.substr(0, 10) + "{" + hex.substr(10) + "}}");
  const TdxInlinePictureRun& picture = OnlyPicture(*model);
  EXPECT_TRUE(picture.GetPictureProperties().GetPseudoInline());
  EXPECT_EQ(picture.GetImage().Image()->StoredData(), StoredSample());
}

// Counts each download asked for and fails it, so an attempt is seen in the count and no network
// is touched.
class TRecordingDownloader : public IdxDownloader {
public:
  TdxDownloadStatus Download(const TdxDownloadRequest&, std::vector<uint8_t>&) override {
    ++Requests;
    return TdxDownloadStatus::Failed;
  }
  int Requests = 0;
};

// An address in the file is data: it is kept with the picture and never read on
// open, even where downloads are allowed.
TEST(RtfPictures, ImageAddressIsOnlyKept) {
  // The policy and the downloader are shared by the whole process, so both are saved here and put
  // back at the end. A failed EXPECT lets the test run on to those last lines.
  const TdxExternalContentPolicy oldPolicy = GetExternalContentPolicy();
  const std::shared_ptr<IdxDownloader> oldDownloader = GetDownloader();
  auto downloader = std::make_shared<TRecordingDownloader>();
  SetDownloader(downloader);
  // Both permissions are granted so that a count of 0 comes from the reader and not from a policy
  // that forbids the download.
  TdxExternalContentPolicy allowing = oldPolicy;
  allowing.AllowDownloads = allowing.AllowLocalFiles = true;
  SetExternalContentPolicy(allowing);
  const auto model = Load("{\\pict{\\*\\dximageuri http://example.invalid/a.png;b}\\wmetafile8 " +
                          HexOf(SampleWmf()) + "}");
  // The semicolon and the text after it belong to the address and do not end it.
  EXPECT_EQ(OnlyPicture(*model).GetImage().GetUri(), u"http://example.invalid/a.png;b");
  // With an address but no data there is nothing to show, and the result is the same single space
  // as for a picture without an address.
  const auto withoutData = Load("a{\\pict{\\*\\dximageuri http://example.invalid/b.png}\\pngblip}b");
  EXPECT_TRUE(RunsOf<TdxInlinePictureRun>(*withoutData).empty());
  EXPECT_EQ(StoryText(*withoutData->GetPieceTable()), u"a b\r");
  EXPECT_EQ(downloader->Requests, 0);
  SetExternalContentPolicy(oldPolicy);
  SetDownloader(oldDownloader);
}

// Scales times goals are taken in 64 bits and clamped, never wrapped to a negative scale.
TEST(RtfPictures, HugeScalesDoNotOverflow) {
  // The product of the two large numbers is 4 * 10^18, which a signed 64-bit integer still holds
  // and a 32-bit one does not. The check asks for the sign alone, not for the exact clamped scale.
  const auto model = Load(WmfPicture("\\picw2540\\pich2540\\picscalex2000000000\\picwgoal2000000000"));
  EXPECT_GT(OnlyPicture(*model).GetScaleX(), 0.0f);
}

TEST(RtfPictures, ShapePictureGroupIsReadAndItsAlternativeSkipped) {
  // The two groups carry the same picture. A scale of 10, or a second picture run, would show that
  // the alternative was read as well.
  const auto model = Load("a{\\*\\shppict" + WmfPicture("") + "}{\\nonshppict" + WmfPicture("\\picscalex10") + "}b");
  EXPECT_EQ(OnlyPicture(*model).GetScaleX(), 100.0f);
}

}  // namespace
