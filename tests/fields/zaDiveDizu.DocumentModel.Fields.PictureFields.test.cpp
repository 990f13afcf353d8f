/*
 * Checks INCLUDEPICTURE, which fetches a picture by name, and SHAPE, which tidies pictures already
 * standing in its result. For the first, the external content policy decides which addresses may
 * be tried, so each test that fetches or lists addresses sets it through TPolicyScope, and a
 * recording provider notes what was asked for. For the second, the fixture puts a floating anchor
 * and an inline picture into a field result, and the tests see whether calculation takes the
 * inline one out.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TestFieldCalculation.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PictureFields.h"
#include "foundation/zaDiveDizu.Utils.UriStreamService.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "platform/Platform.ExternalContent.h"
#include "platform/Platform.Metafile.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

// Allows what a test needs of the outside and puts the policy back afterwards.
class TPolicyScope {
 public:
  // Starts from the saved policy, so settings other than these two stay as they were.
  TPolicyScope(bool ALocalFiles, bool ADownloads) : FSaved(GetExternalContentPolicy()) {
    TdxExternalContentPolicy policy = FSaved;
    policy.AllowLocalFiles = ALocalFiles;
    policy.AllowDownloads = ADownloads;
    SetExternalContentPolicy(policy);
  }
  // Runs also when a failed ASSERT leaves the test early. Without it, one test's permissions would
  // reach the tests that follow.
  ~TPolicyScope() { SetExternalContentPolicy(FSaved); }

 private:
  TdxExternalContentPolicy FSaved;
};

// Records every address it is asked for and gives nothing.
class TRecordingProvider : public IdxUriStreamProvider {
 public:
  // The address is noted before null is returned. In the test with a real file the picture still
  // arrives, so it comes from elsewhere than this provider.
  std::unique_ptr<TdxStream> GetStream(const TdxString& AUri, uint32_t) override {
    Asked.push_back(AUri);
    return nullptr;
  }
  bool IsAsyncLoadingSupported(const TdxString&) override { return false; }
  std::vector<TdxString> Asked;
};

class PictureFields : public TFieldCalculation {
 protected:
  void SetUp() override {
    // The service and the test share the provider, which lets the test read Asked after a
    // calculation. The document's file name is set as well, because relative names are also looked
    // for in its folder.
    Model.GetService<IdxUriStreamService>()->RegisterProvider(Provider);
    Model.DocumentSaveOptions().SetCurrentFileName(Utf8ToUtf16((DataPath() / "images" / "letter.docx").string()));
  }
  static TdxString Beside(const char* AName) { return Utf8ToUtf16((DataPath() / "images" / AName).string()); }

  std::shared_ptr<TRecordingProvider> Provider = std::make_shared<TRecordingProvider>();
};

TEST_F(PictureFields, NothingIsReadWhileTheProgramMayNotReadFiles) {
  const TPolicyScope policy(false, false);
  const auto value = Calculate(u"INCLUDEPICTURE two-by-two.png");
  ASSERT_NE(value, nullptr);
  // The picture cannot be fetched, so the result asks to keep what the field already shows instead
  // of clearing it.
  EXPECT_TRUE(value->Options().Contains(TdxFieldResultOption::KeepOldResult));
  EXPECT_EQ(value->DocumentModel(), nullptr);
  EXPECT_TRUE(Provider->Asked.empty());
}

TEST_F(PictureFields, WebAddressesAreTriedOnlyWhileDownloadsAreAllowed) {
  const auto field = Parse<TdxIncludePictureField>(u"INCLUDEPICTURE \"http://example.test/a.png\"");
  ASSERT_NE(field, nullptr);
  {
    // The inner block ends this policy before the next one starts, so each scope restores the
    // state it found. The field is parsed once, outside both, which shows that the policy is
    // consulted on each call and not at parsing.
    const TPolicyScope policy(true, false);
    EXPECT_TRUE(field->GetPictureAddresses(Main()).empty());
  }
  const TPolicyScope policy(false, true);
  EXPECT_EQ(field->GetPictureAddresses(Main()), std::vector<TdxString>{u"http://example.test/a.png"});
}

TEST_F(PictureFields, TheNameIsTriedAsWrittenWithSingleBackslashesAndBesideTheDocument) {
  const TPolicyScope policy(true, false);
  // After C++ escaping the name holds two backslashes. It is tried as written and with them
  // reduced to one, each first on its own and then beside the document: two places times two
  // spellings give the four addresses, in that order.
  const auto field = Parse<TdxIncludePictureField>(u"INCLUDEPICTURE \"pics\\\\a.png\" \\c PNG \\d");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->DocumentName(), u"pics\\\\a.png");
  EXPECT_EQ(field->GraphicsFilter(), u"PNG");
  EXPECT_TRUE(field->SuppressStoreGraphicsDataWithDocument());
  EXPECT_EQ(field->GetPictureAddresses(Main()),
            (std::vector<TdxString>{u"pics\\\\a.png", u"pics\\a.png", Beside("pics\\\\a.png"), Beside("pics\\a.png")}));
}

TEST_F(PictureFields, ARelativeNameFindsThePictureBesideTheDocument) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmo-includepicture";
  std::filesystem::create_directories(folder);
  // A real picture of 4 by 2 pixels, so the size checked at the end shows that the file was read
  // and decoded.
  const std::vector<uint8_t> bytes = TdxMetafile::CreateEmf(TdxBitmap::Create(4, 2, 0xFF336699));
  // The stream is a temporary that ends with this statement, which flushes and closes the file
  // before the field reads it.
  std::ofstream(folder / "picture.emf", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Only the folder of this name matters; letter.docx itself is never written.
  Model.DocumentSaveOptions().SetCurrentFileName(Utf8ToUtf16((folder / "letter.docx").string()));
  const TPolicyScope policy(true, false);

  const auto value = Calculate(u"INCLUDEPICTURE picture.emf");
  // Removed before the first ASSERT, so a failing test leaves no folder behind. The checks below
  // run without the file, which means the result has to hold the picture itself.
  std::filesystem::remove_all(folder);
  ASSERT_NE(value, nullptr);
  ASSERT_NE(value->DocumentModel(), nullptr);
  auto* run = dynamic_cast<TdxInlinePictureRun*>(ResultStory(*value).GetRuns()->GetItem(0));
  ASSERT_NE(run, nullptr);
  EXPECT_TRUE(run->GetImage().GetIsLoaded());
  EXPECT_EQ(run->GetImage().GetSizeInPixels(), (TdxSize{4, 2}));
  // This name has no backslash to reduce, so there are two addresses instead of four: the bare
  // name, then the one beside the document.
  EXPECT_EQ(Provider->Asked, (std::vector<TdxString>{u"picture.emf", Utf8ToUtf16((folder / "picture.emf").string())}));
}

TEST_F(PictureFields, IncludePictureUpdateKindsAndMailMerge) {
  using enum TdxUpdateFieldOperationType;
  // Without \d just a normal update fetches the picture again. With \d the picture is not stored
  // with the document, so loading, copying, pasting and exporting have to fetch it too.
  EXPECT_EQ(Parse<TdxIncludePictureField>(u"INCLUDEPICTURE a.png")->GetAllowedUpdateFieldTypes(nullptr),
            TdxUpdateFieldOperationTypes{Normal});
  EXPECT_EQ(Parse<TdxIncludePictureField>(u"INCLUDEPICTURE a.png \\d")->GetAllowedUpdateFieldTypes(nullptr),
            (TdxUpdateFieldOperationTypes{Load, Copy, Normal, PasteFromIE, CreateModelForExport}));
  EXPECT_TRUE(TdxIncludePictureField().MailMergeType().Contains(TdxFieldMailMergeType::MailMerge));
}

class ShapeField : public TFieldCalculation {
 protected:
  // A SHAPE field whose result is a floating picture's anchor and an inline picture.
  TdxField& ShapeWithPictures(bool AAnchorPseudoInline, bool APicturePseudoInline) {
    TdxField& field = Field(u"SHAPE", Main());
    // The result's end is a run index, so it is turned into a log position first. Inserting there
    // puts both pictures inside the result.
    const int32_t position = Main().GetRunLogPosition(field.Result().End());
    TdxOfficeImageReference picture(&Model.ImageCache(),
                                    Model.ImageCache().FindOrAdd(std::make_unique<TdxOfficeImage>()));
    Model.BeginUpdate();
    // The anchor takes one position and the picture goes into the next, so the two are neighbours
    // with the anchor in front.
    TdxFloatingObjectAnchorRun* anchor = Main().InsertFloatingObjectAnchorCore(0, position);
    TdxInlinePictureRun* inlinePicture =
        Main().InsertInlineImageCore(0, position + 1, picture, 100, 100, 0, false, false);
    anchor->GetFloatingObjectProperties().SetPseudoInline(AAnchorPseudoInline);
    inlinePicture->GetPictureProperties().SetPseudoInline(APicturePseudoInline);
    Model.EndUpdate();
    return field;
  }
  std::unique_ptr<TdxCalculateFieldResult> Load(TdxField& AField) {
    return Service.CalculateField(Main(), AField, TdxUpdateFieldOperationType::Load, TdxMailMergeDataMode::None);
  }
};

TEST_F(ShapeField, TheInlineCopyOfAFloatingPictureIsRemovedAlsoWhenLocked) {
  TdxField& field = ShapeWithPictures(true, true);
  ASSERT_EQ(field.Result().End() - field.Result().Start(), 2);
  field.SetLocked(true);
  const auto result = Load(field);
  ASSERT_NE(result, nullptr);
  // The calculation changes the story itself and then asks to keep the old result, so nothing is
  // inserted. The result shrinks from two runs to one, and the run that remains is the floating
  // anchor.
  EXPECT_TRUE(result->KeepOldResult());
  ASSERT_EQ(field.Result().End() - field.Result().Start(), 1);
  EXPECT_NE(dynamic_cast<TdxFloatingObjectAnchorRun*>(Main().GetRuns()->GetItem(field.Result().Start())), nullptr);
}

TEST_F(ShapeField, PicturesThatAreNotPseudoInlineStay) {
  // The two rounds set one flag each. Either flag alone leaves both runs in place, so removal
  // needs both the anchor and the picture to be pseudo-inline.
  for (const auto& [anchor, picture] : {std::pair{true, false}, std::pair{false, true}}) {
    TdxField& field = ShapeWithPictures(anchor, picture);
    const auto result = Load(field);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->KeepOldResult());
    EXPECT_EQ(field.Result().End() - field.Result().Start(), 2);
  }
}

TEST_F(ShapeField, OnlyALoadUpdatesIt) {
  TdxField& field = ShapeWithPictures(true, true);
  // Null means that nothing was calculated. The pictures would qualify for removal, as both flags
  // are set, but the result keeps its two runs.
  EXPECT_EQ(Service.CalculateField(Main(), field, TdxUpdateFieldOperationType::Normal, TdxMailMergeDataMode::None),
            nullptr);
  EXPECT_EQ(field.Result().End() - field.Result().Start(), 2);
}

}  // namespace
