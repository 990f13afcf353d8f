/*
 * Checks copy and paste from the commands down to the document model, first over an in-memory
 * clipboard and then over Qt's. A test fills the clipboard between Open and Close, or hands Qt its
 * mime data, runs the command, and reads the outcome from the story's text and runs. The current
 * clipboard is shared state outside the fixture, so it is set before each test and reset after it.
 * Pictures are judged by their scale against the column at the caret, text by its content and
 * formatting.
 */
#include "commands/zaDiveDizu.Commands.Clipboard.h"

#include "commands/EditingCommandTestSupport.h"
#include "commands/zaDiveDizu.Commands.Clipboard.Html.h"
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/rtf/zaDiveDizu.Import.Rtf.DocumentImporter.h"
#include "foundation/zaDiveDizu.Utils.DataObject.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Clipboard.h"
#include "platform/qt/Qt.Clipboard.h"
#include "platform/qt/Qt.ImageCodec.h"
#include "platform/Platform.Unicode.h"
#include "platform/qt/QtTestApplication.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

namespace velmo::test {
namespace {

class TClipboardUiTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  // The application object comes first because Qt's GUI classes rely on one. The new in-memory
  // clipboard keeps data of one test from reaching the next and leaves the desktop's clipboard
  // untouched.
  TClipboardUiTest() {
    QtTestApplication();
    InstallQtImageCodec();
    RegisterPlainTextFormats();
    RegisterRtfFormats();
    SetClipboard(std::make_shared<TdxMemoryClipboard>());
  }
  ~TClipboardUiTest() override { SetClipboard(nullptr); }

  static TdxBytes Png(int32_t AWidth, int32_t AHeight) {
    QImage image(AWidth, AHeight, QImage::Format_RGB32);
    image.fill(Qt::red);
    // The resolution is stored in the PNG: 3780 dots a metre times 0.0254 is about 96 dots an
    // inch. It matches the 96 passed to the pixel conversions, so a width in pixels stands for the
    // same length on both sides.
    image.setDotsPerMeterX(3780);  // 96 dpi
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
  }
  // The data under the Bitmap format is an encoded PNG, not raw pixels.
  static void PutBitmap(const TdxBytes& APng) {
    GetClipboard().Open();
    GetClipboard().SetData(TdxClipboardFormat::Bitmap, APng);
    GetClipboard().Close();
  }
  // The caret position is invalidated first because the text may have changed since it was last
  // computed, and pasting a picture measures the column at the caret.
  void Paste() {
    View->CaretPosition().Invalidate();
    TdxPasteSelectionCommand(&Control).Execute();
  }
  // Gives null when the run at the position is not an inline picture, so tests can check for
  // absence as well as presence.
  const TdxInlinePictureRun* PictureAt(int32_t ALogPosition) {
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&Story(), ALogPosition);
    return dynamic_cast<const TdxInlinePictureRun*>(Story().GetRuns()->GetItem(position.RunIndex()));
  }
  TdxRect Column() { return TdxPasteImageCommand::GetCurrentColumnBounds(View->CaretPosition()); }
  // Lets a test build a picture in a chosen proportion to the column without knowing the page
  // setup.
  int32_t ColumnPixels() { return Model().LayoutUnitConverter().LayoutUnitsToPixels(Column().Width(), 96); }
};

// The scale is the smaller of the two ratios, capped at 100 and cut to a whole percentage. In a
// 1000 x 2000 column, 2000 x 500 gives 50 by its width and 1000 x 4000 gives 50 by its height;
// 3000 x 3000 gives 33.3 by width and 66.7 by height, hence 33.
TEST(PasteImageScaleTest, APictureFitsTheColumnBothWays) {
  const struct {
    TdxSize Picture;
    int32_t Expected;
  } cases[] = {
      {{2000, 500}, 50}, {{500, 500}, 100}, {{1000, 1000}, 100}, {{1000, 4000}, 50}, {{3000, 3000}, 33},
  };
  const TdxRect column{0, 0, 1000, 2000};
  for (const auto& item : cases)
    EXPECT_EQ(TdxPasteImageCommand::GetImageScale(item.Picture, column), item.Expected) << item.Picture.cx;
}

TEST_F(TClipboardUiTest, ABitmapTwiceTheColumnsWidthIsPastedAtHalfAndASmallOneWhole) {
  SetParagraphs({u"ab"});
  Caret(1);
  const int32_t column = Column().Width();
  const int32_t width = ColumnPixels() * 2;
  PutBitmap(Png(width, 20));
  Paste();
  const TdxInlinePictureRun* wide = PictureAt(1);
  ASSERT_NE(wide, nullptr);
  // The column was rounded to whole pixels before it was doubled, so the picture need not be
  // exactly twice as wide in layout units. The expected value is therefore computed from the real
  // widths and cut, and the check against 50 allows one either way.
  const int32_t expected = static_cast<int32_t>(
      column * 100.0 / Model().LayoutUnitConverter().PixelsToLayoutUnits(width, 96));
  EXPECT_EQ(wide->GetScaleX(), expected);
  EXPECT_NEAR(wide->GetScaleX(), 50, 1);
  EXPECT_EQ(wide->GetScaleY(), wide->GetScaleX());

  // The caret goes before the first picture, so the small one lands at 0 and the wide one moves on
  // to 2.
  Caret(0);
  PutBitmap(Png(20, 20));
  Paste();
  const TdxInlinePictureRun* small = PictureAt(0);
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(small->GetScaleX(), 100);
  EXPECT_EQ(small->GetScaleY(), 100);
}

// The bitmap and the dropped file both hold a picture, so an unchanged text shows that neither was
// inserted. The empty message list shows that the refusal is silent.
TEST_F(TClipboardUiTest, WithoutInlinePicturesNothingIsInsertedAndNoLaterFormatIsTried) {
  SetParagraphs({u"ab"});
  Caret(1);
  Model().GetDocumentCapabilities()->SetInlinePictures(TdxDocumentCapability::Disabled);
  const std::filesystem::path file = DataPath() / "images" / "two-by-two.png";
  // A dropped file list is a run of UTF-16 names, each closed by a null, with one more null to end
  // the list.
  std::u16string list = file.u16string() + u'\0' + u'\0';
  TdxBytes drop;
  for (const char16_t unit : list) {
    // The low byte goes first: the letter A, 0x0041, becomes 41 00.
    drop.push_back(static_cast<uint8_t>(unit & 0xFF));
    drop.push_back(static_cast<uint8_t>(unit >> 8));
  }
  GetClipboard().Open();
  GetClipboard().SetData(TdxClipboardFormat::Bitmap, Png(10, 10));
  GetClipboard().SetData(TdxClipboardFormat::FileDrop, drop);
  GetClipboard().Close();
  Paste();
  EXPECT_EQ(Text(), u"ab\r");
  EXPECT_TRUE(Control.Messages.empty());
}

TEST_F(TClipboardUiTest, OfThreeDroppedFilesTheMissingAndTheNonPictureAreSkipped) {
  SetParagraphs({u"ab"});
  Caret(1);
  const std::filesystem::path text = std::filesystem::temp_directory_path() / "velmo-dropped-not-a-picture.txt";
  std::ofstream(text) << "not a picture";
  // The good file stands first, so the two bad entries are met after a picture has already gone in
  // and must not undo it.
  std::u16string list = (DataPath() / "images" / "two-by-two.png").u16string() + u'\0' + u"/no/such/file.png" +
                        u'\0' + text.u16string() + u'\0' + u'\0';
  TdxBytes drop;
  for (const char16_t unit : list) {
    drop.push_back(static_cast<uint8_t>(unit & 0xFF));
    drop.push_back(static_cast<uint8_t>(unit >> 8));
  }
  // The drop goes to the command as a data object, without passing through the clipboard.
  auto data = std::make_shared<TdxDragAndDropDataObject>();
  data->SetData(u"FileDrop", drop);
  View->CaretPosition().Invalidate();
  TdxPasteDataObjectCoreCommand(&Control, data).Execute();
  // The file has to exist while the command runs, or it would be skipped as missing and not as a
  // non-picture.
  std::filesystem::remove(text);
  // The four are "a", the picture, "b" and the paragraph mark.
  EXPECT_EQ(Text().size(), 4u);
  EXPECT_NE(PictureAt(1), nullptr);
  EXPECT_EQ(PictureAt(2), nullptr);
}

TEST_F(TClipboardUiTest, PastingOverOneSelectedPictureReplacesItAndUndoesInOneStep) {
  SetParagraphs({u"ab"});
  Caret(1);
  PutBitmap(Png(10, 10));
  Paste();
  ASSERT_NE(PictureAt(1), nullptr);
  Select(1, 2);
  GetClipboard().Open();
  // One UTF-16 unit for X, low byte first, and a terminating null.
  GetClipboard().SetData(TdxClipboardFormat::UnicodeText, {'X', 0, 0, 0});
  GetClipboard().Close();
  Paste();
  EXPECT_EQ(Text(), u"aXb\r");
  Undo();
  // If the removal of the picture and the insertion of X were two undo steps, a single undo would
  // leave the three characters of "ab" and its mark.
  EXPECT_EQ(Text().size(), 4u);
  EXPECT_NE(PictureAt(1), nullptr);
}

// ---- through the desktop's clipboard ----

class TQtClipboardPasteTest : public TClipboardUiTest {
protected:
  // The base constructor has already installed the in-memory clipboard, which this one replaces.
  // Clearing the desktop's clipboard first keeps whatever it held from being pasted.
  TQtClipboardPasteTest() {
    QGuiApplication::clipboard()->clear();
    InstallQtClipboard();
  }
  // Waits until the desktop's clipboard has taken the data.
  static void SetMimeData(QMimeData* AData) {
    // The spy is connected before the data is set, as the signal may come during that very call;
    // then the wait is skipped. Otherwise it lasts a second at most. Qt takes ownership of the
    // data, so the caller must not delete it.
    QSignalSpy changed(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    QGuiApplication::clipboard()->setMimeData(AData);
    if (changed.isEmpty()) changed.wait(1000);
    QTest::qWait(0);
  }
};

TEST_F(TQtClipboardPasteTest, CopyThenPasteIntoANewDocumentKeepsTextAndFormatting) {
  FillWithRuns(Story(), u"plain |bold| end");
  FormatAndShow();
  // Positions 3 to 13 of "plain bold end" are "in bold en", so the copy starts and ends inside a
  // plain run with the bold one whole between them.
  Select(3, 13);
  View->CaretPosition().Invalidate();
  TdxCopySelectionCommand(&Control).Execute();
  ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat("text/rtf"));

  TTestDiveDizuControl target;
  std::unique_ptr<TTestDiveDizuView> view = TzaDiveDizuView::Create<TTestDiveDizuView>(target);
  target.SetActiveView(view.get());
  {
    // The second control starts without a layout. Its document is formatted to the end first, as
    // the paste works from the caret's place in the layout.
    TdxDocumentFormatter formatter(view->FormattingController());
    while (formatter.FormatNextRow().FormattingProcess != TdxFormattingProcess::Finish) {
    }
    view->PerformResize(TdxRect::CreateSize(0, 0, 10000, 10000));
    TdxPasteSelectionCommand(&target).Execute();
  }
  TdxPieceTable& pasted = *target.GetDocumentModel()->GetPieceTable();
  EXPECT_EQ(StoryText(pasted), u"in bold en\r");
  const auto boldAt = [&pasted](int32_t APosition) {
    const TdxDocumentModelPosition position = TdxPositionConverter::ToDocumentModelPosition(&pasted, APosition);
    return pasted.GetRuns()->GetItem(position.RunIndex())->GetMergedCharacterFormatting().GetFontBold();
  };
  // In "in bold en" position 0 is the "i", 3 the "b" of the bold word and 8 the "e" after it.
  EXPECT_FALSE(boldAt(0));
  EXPECT_TRUE(boldAt(3));
  EXPECT_FALSE(boldAt(8));
  // The view is declared after the control and so destroyed before it; detaching it keeps the
  // control from holding a pointer to a dead view.
  target.SetActiveView(nullptr);
}

// The RTF is rewritten by another program first, so the importer meets markup that this project's
// own exporter did not produce. Without that program the test fails and is not skipped.
TEST_F(TQtClipboardPasteTest, RtfThatLibreOfficeWrotePastesWithItsFormatting) {
  ASSERT_TRUE(TOfficeConversion::Available()) << "soffice is not installed";
  const std::vector<uint8_t> rtf = TOfficeConversion().Convert(
      "built.rtf", "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0 plain {\\b bold} {\\i italic}\\par}", "rtf");
  ASSERT_FALSE(rtf.empty());
  auto* data = new QMimeData;
  data->setData("text/rtf", QByteArray(reinterpret_cast<const char*>(rtf.data()), static_cast<qsizetype>(rtf.size())));
  SetMimeData(data);
  SetParagraphs({u""});
  Caret(0);
  Paste();
  const std::u16string text = Text();
  // The words are searched for, so the checks do not depend on the exact positions after the
  // import.
  const size_t bold = text.find(u"bold");
  const size_t italic = text.find(u"italic");
  ASSERT_NE(bold, std::u16string::npos);
  ASSERT_NE(italic, std::u16string::npos);
  EXPECT_EQ(text.substr(0, 5), u"plain");
  EXPECT_FALSE(CharacterAt(0).GetFontBold());
  EXPECT_TRUE(CharacterAt(static_cast<int32_t>(bold)).GetFontBold());
  EXPECT_TRUE(CharacterAt(static_cast<int32_t>(italic)).GetFontItalic());
}

TEST_F(TQtClipboardPasteTest, HtmlFromTheDesktopPastesThroughTheCommandAndOneUndoRestores) {
  InstallHtmlPasteCommand();
  SetParagraphs({u"ab"});
  const std::u16string before = Text();
  auto* data = new QMimeData;
  data->setHtml("<html><body><p><b>web</b> page</p></body></html>");
  SetMimeData(data);
  Caret(1);
  TdxPasteSelectionCommand command(&Control);
  // Fixing the format makes the command take the HTML and not choose among the formats on offer.
  command.SetFormat(TzaDiveDizuDocumentFormat::Html);
  View->CaretPosition().Invalidate();
  command.Execute();
  const std::u16string text = Text();
  const size_t web = text.find(u"web page");
  ASSERT_NE(web, std::u16string::npos) << Utf16ToUtf8(text);
  EXPECT_TRUE(CharacterAt(static_cast<int32_t>(web)).GetFontBold());
  // Four past the start of "web page" is the "p", outside the bold element.
  EXPECT_FALSE(CharacterAt(static_cast<int32_t>(web) + 4).GetFontBold());
  Undo();
  EXPECT_EQ(Text(), before);
  // Takes back the registration made at the start of the test, so later tests run without it.
  UninstallHtmlPasteCommand();
}

}  // namespace
}  // namespace velmo::test
