#include "view/zaDiveDizu.View.Core.CopySelectionManager.h"

#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "model/TestFullDocumentModel.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "platform/Platform.Clipboard.h"
#include "view/support/TestDiveDizuControl.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace velmo::test {
namespace {

using TPairs = std::vector<std::pair<int32_t, int32_t>>;
TPairs Pairs(const TdxSelectionRangeCollection& ARanges) {
  TPairs result;
  for (const TdxSelectionRange& range : ARanges) result.emplace_back(range.FFrom, range.FLength);
  return result;
}

class CopySelectionManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterRtfFormats();
    RegisterPlainTextFormats();
    SetClipboard(nullptr);
  }
  void TearDown() override { SetClipboard(nullptr); }

  TdxPieceTable& Story() { return *Control.GetDocumentModel()->GetPieceTable(); }
  void SetText(const std::u16string& AText) {
    InModelUpdate(*Control.GetDocumentModel(), [&] { Story().InsertText(0, AText); });
  }
  // The RTF read back into a new document, as its plain text.
  static std::u16string TextOfRtf(const TdxString& ARtf) {
    TdxDocumentModel model;
    model.InternalAPI()->SetRtfText(ARtf);
    return model.InternalAPI()->GetText();
  }

  TTestDiveDizuControl Control;
  std::unique_ptr<TdxCopySelectionManager> Manager = Control.CreateCopySelectionManager();
};

TEST_F(CopySelectionManagerTest, BothRtfFormatsCarryTheSameBytesBesideTheUnicodeText) {
  SetText(u"Hello world");
  TdxDragAndDropDataObject data;
  Manager->SetDataObject(&Story(), {{6, 5}}, data);
  const TdxBytes rtf = data.GetData(u"Rich Text Format", false);
  ASSERT_FALSE(rtf.empty());
  EXPECT_EQ(data.GetData(u"Rich Text Format Without Objects", false), rtf);
  EXPECT_EQ(TextOfRtf(TdxString(rtf.begin(), rtf.end())), u"world");
  const TdxBytes text = data.GetData(u"UnicodeText", false);
  EXPECT_EQ(TdxEncoding::Unicode().GetString(std::string(text.begin(), text.end())), u"world");
  EXPECT_FALSE(data.ContainsData(u"SuppressStoreImageSize", false));
}

TEST_F(CopySelectionManagerTest, ACopyPutsTheRangesOnTheClipboard) {
  SetText(u"Hello world");
  Manager->CopyDocumentRange(&Story(), {{0, 5}});
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"Hello");
  const TdxBytes rtf = TdxClipboard::GetRtf();
  EXPECT_EQ(TextOfRtf(TdxString(rtf.begin(), rtf.end())), u"Hello");
  EXPECT_EQ(Manager->DefaultPropertiesCopyOptions(), TdxDefaultPropertiesCopyOptions::Never);
}

TEST_F(CopySelectionManagerTest, TextOutsideTheAnsiCodePageSurvivesTheRtfBytes) {
  SetText(u"čaj 茶");
  Manager->CopyDocumentRange(&Story(), {{0, 5}});
  const TdxBytes rtf = TdxClipboard::GetRtf();
  EXPECT_EQ(TextOfRtf(TdxString(rtf.begin(), rtf.end())), u"čaj 茶");
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"čaj 茶");
}

TEST_F(CopySelectionManagerTest, AnEmptyFirstRangeCopiesNothingEvenWhenLaterRangesAreNot) {
  SetText(u"Hello world");
  TdxClipboard::SetUnicodeText(u"before");
  Manager->CopyDocumentRange(&Story(), {{0, 0}, {6, 5}});
  Manager->CopyDocumentRange(&Story(), {});
  EXPECT_EQ(TdxClipboard::GetUnicodeText(), u"before");
  EXPECT_TRUE(TdxClipboard::GetRtf().empty());
}

// "ab{cod}res>tail": the result "res" is at 7..9, its end mark at 10, "tail" from 11.
TEST_F(CopySelectionManagerTest, WithoutExtendingOnlyTheSelectedPartOfAFieldResultIsCopied) {
  SetText(u"abcodrestail");
  Story().CreateField(2, 5, 3);
  const TdxSelectionRangeCollection fromResultToAfterField{{8, 5}};
  const TzaDiveDizuTextFragmentOptions restricted{false, false};
  EXPECT_EQ(Manager->GetPlainText(&Story(), fromResultToAfterField, nullptr, &restricted), u"esta");
  EXPECT_EQ(Manager->GetPlainText(&Story(), fromResultToAfterField, nullptr), u"resta");
}

TEST_F(CopySelectionManagerTest, TheRangesAreCutAroundAPartlySelectedField) {
  SetText(u"abcodrestail");
  Story().CreateField(2, 5, 3);
  Manager->SetAllowCopyWholeFieldResult(true);
  EXPECT_EQ(Pairs(Manager->UpdateSelectionCollection(&Story(), {{8, 5}})), (TPairs{{8, 2}, {11, 2}}));
  EXPECT_FALSE(Manager->AllowCopyWholeFieldResult());
  // From before the field into its result: the text before the field, then the result part.
  EXPECT_EQ(Pairs(Manager->UpdateSelectionCollection(&Story(), {{0, 9}})), (TPairs{{0, 2}, {7, 2}}));
  // Within the result nothing is cut.
  EXPECT_EQ(Pairs(Manager->UpdateSelectionCollection(&Story(), {{7, 2}})), (TPairs{{7, 2}}));
}

TEST_F(CopySelectionManagerTest, TheLastParagraphRunCountsAsSelectedAtAParagraphStartOrTheEnd) {
  SetText(u"onetwo");
  InModelUpdate(*Control.GetDocumentModel(), [&] { Story().InsertParagraph(3); });
  // "one" 0..2, its mark 3, "two" 4..6, the final mark 7
  struct TCase {
    TdxSelectionRangeCollection Ranges;
    bool Selected;
  };
  const TCase cases[] = {{{{0, 4}}, true},          {{{0, 2}}, false}, {{{4, 4}}, true},
                         {{{0, 4}, {5, 0}}, true},  {{{1, 0}}, false}, {{{0, 1}, {2, 1}}, false},
                         {{{0, 3}}, false}};
  for (const TCase& item : cases)
    EXPECT_EQ(TdxCopySelectionManager::IsLastParagraphRunSelected(&Story(), item.Ranges), item.Selected)
        << item.Ranges.front().FFrom << "," << item.Ranges.front().FLength;
}

// The pictures share one image (the cache keeps one of equal content); the scales are the runs'.
void InsertPictures(TdxDocumentModel& AModel, TdxPieceTable& AStory, bool ASuppressed,
                    const std::vector<std::pair<int32_t, int32_t>>& APositionsAndScales) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->SetSuppressStore(ASuppressed);
  image->SetSuppressStorePlaceholder(ASuppressed);
  TdxOfficeImageReference picture(&AModel.ImageCache(), AModel.ImageCache().FindOrAdd(std::move(image)));
  InModelUpdate(AModel, [&] {
    for (const auto& [position, scale] : APositionsAndScales) AStory.InsertInlinePicture(position, picture, scale, scale);
  });
}

TEST_F(CopySelectionManagerTest, PicturesWithSuppressedStorageGiveTheirScalesInOrder) {
  SetText(u"ab");
  InsertPictures(*Control.GetDocumentModel(), Story(), true, {{2, 50}, {0, 100}});  // "[100]ab[50]"
  EXPECT_EQ(Manager->GetSuppressStoreImageSizeCollection(&Story(), {{0, 4}}), "100,100;50,50");
  EXPECT_EQ(Manager->GetSuppressStoreImageSizeCollection(&Story(), {{1, 2}}), "");
  TdxDragAndDropDataObject data;
  Manager->SetDataObject(&Story(), {{0, 4}}, data);
  const TdxBytes scales = data.GetData(u"SuppressStoreImageSize", false);
  EXPECT_EQ(std::string(scales.begin(), scales.end()), "100,100;50,50");
}

TEST_F(CopySelectionManagerTest, PicturesThatAreStoredGiveNoScales) {
  SetText(u"ab");
  InsertPictures(*Control.GetDocumentModel(), Story(), false, {{1, 50}});
  EXPECT_EQ(Manager->GetSuppressStoreImageSizeCollection(&Story(), {{0, 3}}), "");
}

TEST(ImageScalesTest, AreWrittenLocaleFreeWithASeparatorBetweenPicturesAndReadBack) {
  const std::vector<TdxImageScale> scales{{100, 100}, {50, 50}, {13, 200}};
  EXPECT_EQ(FormatImageScales(scales), "100,100;50,50;13,200");
  EXPECT_EQ(ParseImageScales("100,100;50,50;13,200"), scales);
  EXPECT_EQ(FormatImageScales({}), "");
  EXPECT_EQ(ParseImageScales(""), std::vector<TdxImageScale>{});
  for (const char* bad : {"100,10050,50", "12,5,3", "100", "a,b", "100,100;", ",100", "100,"})
    EXPECT_FALSE(ParseImageScales(bad).has_value()) << bad;
}

}  // namespace
}  // namespace velmo::test
