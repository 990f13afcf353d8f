/*
 * Checks that rich text survives the trip from a data object into Qt's clipboard or drag data and
 * back. One helper fills the object as a copy would; one test then reads it through QClipboard and
 * a paste source, the other through the QMimeData made for a drag. The two routes carry different
 * formats: the image size flag travels with a drag but stays off the clipboard.
 */
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.PasteSource.h"
#include "platform/qt/Qt.Clipboard.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QMimeData>

namespace {

TdxBytes Bytes(std::string_view AText) {
  return {AText.begin(), AText.end()};
}

// Writes each UTF-16 unit low byte first and ends with a two-byte zero, so č (U+010D) becomes 0D
// 01 and the text closes with 00 00.
TdxBytes Utf16(std::u16string_view AText) {
  TdxBytes bytes;
  for (char16_t c : AText) bytes.insert(bytes.end(), {static_cast<uint8_t>(c & 0xFF), static_cast<uint8_t>(c >> 8)});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

// What copying a selection puts into a data object.
template <class TDataObject>
void FillAsCopy(TDataObject& ADataObject, const TdxBytes& ARtf, std::u16string_view AText) {
  // Open and Close nest: the drag test calls this inside its own pair and sets one more format
  // after the inner Close.
  ADataObject.Open();
  ADataObject.SetData(u"Rich Text Format", ARtf);
  ADataObject.SetData(u"Rich Text Format Without Objects", ARtf);
  ADataObject.SetData(u"UnicodeText", Utf16(AText));
  ADataObject.SetData(u"SuppressStoreImageSize", Bytes("1"));
  ADataObject.Close();
}

class ClipboardRoundTripTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The application has to exist before its clipboard is used; clearing keeps formats left by an
    // earlier test out of the checks.
    velmo::test::QtTestApplication().clipboard()->clear();
    InstallQtClipboard();
  }
  void TearDown() override { SetClipboard(nullptr); }
};

TEST_F(ClipboardRoundTripTest, CopyAndPasteThroughQClipboard) {
  const TdxBytes rtf = Bytes("{\\rtf1\\ansi\\ansicpg1250 \\'e8aj}");
  TdxDataObject copy;
  FillAsCopy(copy, rtf, u"čaj");
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(mimeData->data("text/rtf"), QByteArray(reinterpret_cast<const char*>(rtf.data()), rtf.size()));
  EXPECT_TRUE(mimeData->hasFormat("application/x-velmo-rich-text-format-without-objects"));
  EXPECT_EQ(mimeData->text(), QString::fromUtf8("čaj"));
  EXPECT_FALSE(mimeData->hasFormat("application/x-velmo-suppressstoreimagesize"));

  TdxClipboardPasteSource paste;
  EXPECT_TRUE(paste.ContainsData(u"Rich Text Format", true));
  EXPECT_EQ(paste.GetData(u"Rich Text Format", true), rtf);
  EXPECT_EQ(paste.GetDataAsText(u"UnicodeText", true), u"čaj");
  EXPECT_FALSE(paste.ContainsData(u"SuppressStoreImageSize", true));
}

TEST_F(ClipboardRoundTripTest, DragCarriesTheImageSizeFlagAndTheSourceSelection) {
  auto drag = std::make_shared<TdxDragAndDropDataObject>();
  drag->Open();
  FillAsCopy(*drag, Bytes("{\\rtf1 d}"), u"d");
  drag->SetData(u"zaDiveDizu.DocumentModel.Selection", Utf16(u"control-1"));
  drag->Close();
  const std::unique_ptr<QMimeData> mimeData(CreateMimeData(drag));
  EXPECT_EQ(mimeData->data("application/x-velmo-suppressstoreimagesize"), QByteArray("1"));
  EXPECT_EQ(mimeData->text(), "d");

  // The drop is rebuilt from the MIME data alone, and the selection format is not offered there.
  TdxDataObjectPasteSource foreignDrop(
      std::make_shared<TdxDragAndDropExternalDataObject>(CreateDataObject(mimeData.get())));
  EXPECT_EQ(foreignDrop.GetDataAsText(u"Rich Text Format", true), u"{\\rtf1 d}");
  EXPECT_EQ(foreignDrop.GetDataAsText(u"SuppressStoreImageSize", true), u"1");
  EXPECT_FALSE(foreignDrop.ContainsData(u"zaDiveDizu.DocumentModel.Selection", true));

  // The MIME data also leads back to the object it was made from, which still holds the selection.
  const auto own = std::dynamic_pointer_cast<IdxDataObject>(SourceDataObject(mimeData.get()));
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->ContainsData(u"zaDiveDizu.DocumentModel.Selection", true));
}

}  // namespace
