/*
 * Checks the Qt clipboard in both directions, and the mime data used for dragging. Writes made
 * between Open and Close are looked for in QClipboard under their desktop mime names, while reads
 * start from mime data set on QClipboard directly. The drag test goes from mime data to a data
 * object and back again. All tests share one application clipboard, so the fixture empties it
 * before each of them.
 */
#include "platform/ClipboardTestData.h"
#include "platform/qt/Qt.Clipboard.h"
#include "platform/qt/QtTestApplication.h"

#include <gtest/gtest.h>
#include <QClipboard>
#include <QMimeData>
#include <QUrl>

namespace {

using namespace std::literals;
using velmo::test::Bytes;
using velmo::test::Utf16;

class QtClipboardTest : public ::testing::Test {
protected:
  // The application object has to exist before its clipboard is touched, so the call that fetches
  // it also creates it on first use.
  void SetUp() override { velmo::test::QtTestApplication().clipboard()->clear(); }
  TdxQtClipboard FClipboard;
  const uint32_t FRtf = RegisterClipboardFormat(u"Rich Text Format");
  const uint32_t FPrivate = RegisterClipboardFormat(u"SuppressStoreImageSize");
};

TEST_F(QtClipboardTest, BracketedWritesReachQClipboardUnderDesktopTypes) {
  FClipboard.Open();
  FClipboard.SetData(FRtf, Bytes("{\\rtf1 x}"));
  // The explicit \0 together with the sv suffix keeps the terminator inside the view, so it is
  // part of the stored bytes; the text read back from the mime data below no longer has it.
  FClipboard.SetData(TdxClipboardFormat::UnicodeText, Utf16(u"Dobrý den\0"sv));
  FClipboard.SetData(FPrivate, Bytes("1"));
  // Before Close the clipboard may have no mime data at all or some without the new type, so both
  // count as unpublished.
  const QMimeData* before = QGuiApplication::clipboard()->mimeData();
  EXPECT_TRUE(!before || !before->hasFormat("text/rtf"));
  FClipboard.Close();
  const QMimeData* mimeData = QGuiApplication::clipboard()->mimeData();
  ASSERT_TRUE(mimeData);
  EXPECT_EQ(mimeData->text(), QString::fromUtf8("Dobrý den"));
  EXPECT_EQ(mimeData->data("text/rtf"), QByteArray("{\\rtf1 x}"));
  EXPECT_EQ(mimeData->data("application/x-velmo-suppressstoreimagesize"), QByteArray("1"));
}

TEST_F(QtClipboardTest, ReadsWhatAnotherProgramPutOnTheClipboard) {
  auto mimeData = std::make_unique<QMimeData>();
  mimeData->setText(QString::fromUtf8("Žluť"));
  // RTF is offered here under its other mime name, text/richtext, and still has to be found
  // through FRtf.
  mimeData->setData("text/richtext", "{\\rtf1 y}");
  mimeData->setUrls({QUrl::fromLocalFile("/tmp/a b.png"), QUrl("https://example.org/c.png")});
  // QClipboard takes ownership of the mime data, hence the release.
  QGuiApplication::clipboard()->setMimeData(mimeData.release());
  EXPECT_TRUE(FClipboard.HasFormat(TdxClipboardFormat::UnicodeText));
  EXPECT_TRUE(FClipboard.HasFormat(TdxClipboardFormat::Text));
  EXPECT_EQ(FClipboard.GetText(), u"Žluť");
  EXPECT_EQ(FClipboard.GetData(TdxClipboardFormat::UnicodeText), Utf16(u"Žluť\0"sv));
  // One byte per character in the Central European code page, where Ž is 0x8E and ť is 0x9D, and
  // no terminator, unlike the UTF-16 form above.
  EXPECT_EQ(FClipboard.GetData(TdxClipboardFormat::Text), (std::vector<uint8_t>{0x8E, 'l', 'u', 0x9D}));
  EXPECT_EQ(FClipboard.GetData(FRtf), Bytes("{\\rtf1 y}"));
  // The https address is left out because it names no local file; the first zero ends the path and
  // the second ends the list.
  EXPECT_EQ(FClipboard.GetData(TdxClipboardFormat::FileDrop), Utf16(u"/tmp/a b.png\0\0"sv));
  EXPECT_FALSE(FClipboard.HasFormat(FPrivate));
  EXPECT_TRUE(FClipboard.GetData(FPrivate).empty());
}

TEST_F(QtClipboardTest, DragDataOffersTheFormatsOfItsDataObject) {
  QMimeData dropped;
  dropped.setText("dragged");
  dropped.setData("text/rtf", "{\\rtf1 z}");
  dropped.setData("audio/ogg", "OggS");
  const std::shared_ptr<IDataObject> external = CreateDataObject(&dropped);
  TStgMedium medium;
  ASSERT_EQ(external->GetData(TFormatEtc{static_cast<uint16_t>(FRtf)}, medium), S_OK);
  EXPECT_EQ(medium.hGlobal, Bytes("{\\rtf1 z}"));
  EXPECT_EQ(external->QueryGetData(TFormatEtc{static_cast<uint16_t>(FPrivate)}), S_FALSE);

  const std::unique_ptr<QMimeData> dragged(CreateMimeData(external));
  EXPECT_EQ(SourceDataObject(dragged.get()), external);
  // Mime data that was not made from a data object has no source to give back.
  EXPECT_EQ(SourceDataObject(&dropped), nullptr);
  EXPECT_TRUE(dragged->hasFormat("text/rtf"));
  EXPECT_FALSE(dragged->hasFormat("audio/ogg"));
  EXPECT_EQ(dragged->text(), "dragged");
  EXPECT_EQ(dragged->data("text/rtf"), QByteArray("{\\rtf1 z}"));
}

}  // namespace
