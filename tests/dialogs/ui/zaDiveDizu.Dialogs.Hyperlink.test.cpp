/*
 * Checks the hyperlink dialog: which mode and texts it opens with for a given link and range, and
 * which record it yields on OK. OpenForm hands the form a link and a range of the two-paragraph
 * document and shows it without a modal loop; the tests then retype fields, click, and read the
 * outcome through Values. File picking is answered by scripted dialogs. The last test goes the
 * whole way through the control, with a queued script confirming the modal dialog and a callback
 * receiving the result.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.HyperlinkForm.h"

#include "control/ui/CustomControlTestSupport.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace velmo::test {
namespace {

class HyperlinkDialogTest : public TCustomControlTest {
protected:
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetFileDialogs(Messages);
    // "Word" is characters 0 to 3 and "one" 5 to 7; the first paragraph ends at 8. The ranges and
    // bookmarks in the tests count on these places.
    SetText(u"Word one\r\nSecond line");
  }
  void TearDown() override {
    // Detaches Messages, so later tests do not take their file answers from this fixture.
    SetFileDialogs(nullptr);
    RegisterHyperlinkDialogForm();  // the default form again
  }
  // A dialog for AInfo over the characters from AStart, shown without its modal loop.
  std::unique_ptr<TzaDiveDizuHyperlinkDialogForm> OpenForm(const TdxHyperlinkInfo& AInfo, int32_t AStart = 0,
                                                           int32_t ALength = 0) {
    // Held by the fixture because the parameters get only a bare pointer, and the form is used
    // after this call returns. A second OpenForm in the same test replaces the range, so finish
    // with the earlier form first.
    Range = RangeOf(AStart, ALength);
    auto form = std::make_unique<TzaDiveDizuHyperlinkDialogForm>(Control);
    form->Initialize(TdxHyperlinkFormControllerParameters(Control, {AInfo, {}, {}, Range.get()}));
    // The form must really be shown: isVisible is false for any child of a hidden window, and
    // several tests tell the two modes apart by it.
    form->show();
    ProcessEvents();
    return form;
  }
  // As the selection gives it: the end after the last character.
  std::unique_ptr<TdxRunInfo> RangeOf(int32_t AStart, int32_t ALength) {
    auto result = std::make_unique<TdxRunInfo>(&MainStory());
    result->Start().CopyFrom(TdxPositionConverter::ToDocumentModelPosition(&MainStory(), AStart));
    // A length of 0 puts both ends at the same place, which is the case of nothing selected that
    // OpenForm uses by default.
    result->End().CopyFrom(TdxPositionConverter::ToDocumentModelPosition(&MainStory(), AStart + ALength));
    return result;
  }
  static TdxHyperlinkInfo Info(const TdxString& AUri, const TdxString& AAnchor = {}, const TdxString& ATarget = {}) {
    TdxHyperlinkInfo result;
    result.SetNavigateUri(AUri);
    result.SetAnchor(AAnchor);
    result.SetTarget(ATarget);
    return result;
  }
  // Empties the field first, so an empty AText simply clears it. Real keys are sent, so the form
  // sees the same editing as from a user.
  static void Retype(QLineEdit* AEdit, const QString& AText) {
    AEdit->selectAll();
    QTest::keyClick(AEdit, Qt::Key_Delete);
    QTest::keyClicks(AEdit, AText);
  }
  // The form hands its parameters out as the base type. The cast holds because OpenForm
  // initializes the form with exactly this class. Read the values after OK has been clicked to get
  // the confirmed ones.
  static const TdxHyperlinkFormValues& Values(const TzaDiveDizuHyperlinkDialogForm& AForm) {
    return static_cast<const TdxHyperlinkFormControllerParameters&>(AForm.GetControllerParameters()).Values;
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
  std::unique_ptr<TdxRunInfo> Range;
};

TEST_F(HyperlinkDialogTest, ANewHyperlinkWithNothingSelectedOpensInAddressModeWithOkEnabled) {
  const auto form = OpenForm(TdxHyperlinkInfo());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Hyperlink"));
  EXPECT_TRUE(form->rbLinkToWebPage->isChecked());
  EXPECT_EQ(form->rbLinkToWebPage->text(), QStringLiteral("Existing file or web page"));
  EXPECT_EQ(form->rbLinkToDocument->text(), QStringLiteral("Place in this document"));
  EXPECT_TRUE(form->edtEditAddress->isVisible());
  EXPECT_FALSE(form->cmblBookmark->isVisible());
  // With no address given, the box starts with the bare scheme, and that is already enough for OK
  // to be enabled.
  EXPECT_EQ(form->edtEditAddress->text(), QStringLiteral("http://"));
  EXPECT_TRUE(form->btnOk->isEnabled());
  EXPECT_TRUE(form->edtText->isEnabled());
  EXPECT_TRUE(form->edtText->text().isEmpty());
  EXPECT_EQ(form->cmblBookmark->itemText(0), QStringLiteral("<None>"));
  const QStringList frames{"New window", "Parent frame", "Same frame", "Whole page"};
  // The count is asserted first, so that the loop below covers the whole list and an extra entry
  // cannot slip by.
  ASSERT_EQ(form->cmbTargetFrame->count(), frames.size());
  for (int i = 0; i < frames.size(); ++i) EXPECT_EQ(form->cmbTargetFrame->itemText(i), frames[i]);
}

TEST_F(HyperlinkDialogTest, AnAnchorNamingABookmarkOpensInBookmarkModeAndAnyOtherAsAnAddress) {
  MainStory().CreateBookmark(0, 4, u"Here");
  MainStory().CreateBookmark(5, 3, u"_Hidden");
  {
    // An empty address with an anchor that names an existing bookmark is a link inside the
    // document, so the form starts on the bookmark list with that entry chosen.
    const auto form = OpenForm(Info(u"", u"Here"));
    EXPECT_TRUE(form->rbLinkToDocument->isChecked());
    EXPECT_TRUE(form->cmblBookmark->isVisible());
    EXPECT_FALSE(form->edtEditAddress->isVisible());
    EXPECT_EQ(form->cmblBookmark->currentText(), QStringLiteral("Here"));
    EXPECT_TRUE(form->btnOk->isEnabled());
    // "<None>", then every bookmark, hidden ones too, by name.
    EXPECT_EQ(form->cmblBookmark->count(), 3);
    QTest::mouseClick(form->rbLinkToWebPage, Qt::LeftButton);
    EXPECT_TRUE(form->edtEditAddress->isVisible());
    EXPECT_FALSE(form->cmblBookmark->isVisible());
  }
  // No bookmark has this name, so the anchor cannot be picked from the list. It is shown as an
  // address with a hash in front, which keeps it from being lost.
  const auto form = OpenForm(Info(u"", u"Nowhere"));
  EXPECT_TRUE(form->rbLinkToWebPage->isChecked());
  EXPECT_EQ(form->edtEditAddress->text(), QStringLiteral("#Nowhere"));
}

TEST_F(HyperlinkDialogTest, BookmarkModeNeedsABookmarkOtherThanNone) {
  MainStory().CreateBookmark(0, 4, u"Here");
  const auto form = OpenForm(TdxHyperlinkInfo());
  QTest::mouseClick(form->rbLinkToDocument, Qt::LeftButton);
  // Entry 0, "<None>", is still chosen right after the switch, so there is nothing to link to yet.
  // Entry 1 is the bookmark made above.
  EXPECT_FALSE(form->btnOk->isEnabled());
  form->cmblBookmark->setCurrentIndex(1);
  EXPECT_TRUE(form->btnOk->isEnabled());
  QTest::mouseClick(form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Values(*form).HyperlinkInfo.Anchor(), u"Here");
  EXPECT_TRUE(Values(*form).HyperlinkInfo.NavigateUri().empty());
}

// Split at the last "#" unless it opens or ends the address.
TEST_F(HyperlinkDialogTest, AnAddressIsSplitAtItsLastHashIntoAddressAndAnchor) {
  struct TCase {
    const char* Typed;
    const char16_t* Address;
    const char16_t* Anchor;
  };
  for (const TCase test : {TCase{"http://host/a#b#c", u"http://host/a#b", u"c"}, TCase{"#x", u"#x", u""},
                           TCase{"http://host/x#", u"http://host/x#", u""}, TCase{" http://host/p#q ", u"http://host/p", u"q"}}) {
    const auto form = OpenForm(TdxHyperlinkInfo());
    Retype(form->edtEditAddress, QString::fromLatin1(test.Typed));
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    const TdxHyperlinkInfo& info = Values(*form).HyperlinkInfo;
    // The form is expected to store the address as the helper makes it, so the expected text goes
    // through the same helper rather than being compared raw.
    EXPECT_EQ(info.NavigateUri(), TdxHyperlinkUriHelper::EnsureUriIsValid(test.Address)) << test.Typed;
    EXPECT_EQ(info.Anchor(), test.Anchor) << test.Typed;
    EXPECT_FALSE(info.Visited());
  }
}

TEST_F(HyperlinkDialogTest, ASelectionOverTwoParagraphsKeepsItsContent) {
  // Twelve characters from the start run past the end of the first paragraph at 8, so the range
  // cannot be replaced by one line of text.
  const auto form = OpenForm(TdxHyperlinkInfo(), 0, 12);
  EXPECT_FALSE(form->edtText->isEnabled());
  EXPECT_EQ(form->edtText->text(), QStringLiteral("Selection in document"));
  QTest::mouseClick(form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Values(*form).TextSource, TdxTextToDisplaySource::ExistingText);
  // The words in the disabled box are only a placeholder. They must not come back as the text to
  // display, or they would replace the selected content.
  EXPECT_TRUE(Values(*form).TextToDisplay.empty());
}

TEST_F(HyperlinkDialogTest, ASelectionWithAPictureKeepsItsContent) {
  auto image = std::make_unique<TdxOfficeImage>();
  image->CreateHandleFromBitmap(TdxBitmap::Create(20, 10));
  TdxOfficeImageReference picture(&Model().ImageCache(), Model().ImageCache().FindOrAdd(std::move(image)));
  // The picture takes position 2, between "Wo" and "rd", and moves the rest on by one. The range
  // from 0 with length 5 contains it, while 3 with length 2 covers just "rd" and stays editable.
  MainStory().InsertInlinePicture(2, picture, 100, 100);
  const auto form = OpenForm(TdxHyperlinkInfo(), 0, 5);
  EXPECT_FALSE(form->edtText->isEnabled());
  EXPECT_EQ(form->edtText->text(), QStringLiteral("Selection in document"));
  // The second form is the counterpart: a picture elsewhere in the paragraph does not matter, only
  // one inside the range.
  const auto plain = OpenForm(TdxHyperlinkInfo(), 3, 2);
  EXPECT_TRUE(plain->edtText->isEnabled());
}

TEST_F(HyperlinkDialogTest, TheSelectedTextIsShownAndClearingItMakesTheAddressOrTheBookmarkTheText) {
  MainStory().CreateBookmark(0, 4, u"Here");
  {
    const auto form = OpenForm(Info(u"http://example.com/"), 0, 4);
    EXPECT_EQ(form->edtText->text(), QStringLiteral("Word"));
    // A link needs something visible, so a cleared text falls back to the address. The source is
    // then new text, because the selected word is to be replaced.
    Retype(form->edtText, {});
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    EXPECT_EQ(Values(*form).TextSource, TdxTextToDisplaySource::NewText);
    EXPECT_EQ(Values(*form).TextToDisplay, u"http://example.com/");
  }
  {
    const auto form = OpenForm(Info(u"", u"Here"), 0, 4);
    Retype(form->edtText, {});
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    // In bookmark mode the fallback is the name of the bookmark, as there is no address to show.
    EXPECT_EQ(Values(*form).TextToDisplay, u"Here");
  }
  const auto form = OpenForm(Info(u"http://example.com/"), 0, 4);
  Retype(form->edtText, QStringLiteral("Shown"));
  QTest::mouseClick(form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Values(*form).TextSource, TdxTextToDisplaySource::NewText);
  EXPECT_EQ(Values(*form).TextToDisplay, u"Shown");
}

TEST_F(HyperlinkDialogTest, AFrameDescriptionStoresItsFrameAndATypedFrameIsStoredAsTyped) {
  {
    const auto form = OpenForm(Info(u"http://a/", {}, u"_self"));
    EXPECT_EQ(form->cmbTargetFrame->currentText(), QStringLiteral("Same frame"));
    // The list shows descriptions but the record keeps frame names: "_self" appears as "Same
    // frame", and entry 3, "Whole page", is stored as "_top".
    form->cmbTargetFrame->setCurrentIndex(3);
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
    EXPECT_EQ(Values(*form).HyperlinkInfo.Target(), u"_top");
  }
  {
    // A name without a description is shown as it is, so opening and confirming the dialog does
    // not lose a frame of the user's own.
    const auto form = OpenForm(Info(u"http://a/", {}, u"side"));
    EXPECT_EQ(form->cmbTargetFrame->currentText(), QStringLiteral("side"));
  }
  const auto form = OpenForm(Info(u"http://a/"));
  Retype(form->cmbTargetFrame->lineEdit(), QStringLiteral("myframe"));
  Retype(form->edtTooltip, QStringLiteral("Tip"));
  QTest::mouseClick(form->btnOk, Qt::LeftButton);
  EXPECT_EQ(Values(*form).HyperlinkInfo.Target(), u"myframe");
  EXPECT_EQ(Values(*form).HyperlinkInfo.ToolTip(), u"Tip");
}

TEST_F(HyperlinkDialogTest, BrowseOffersAllFilesAndTakesThePickedFile) {
  const auto form = OpenForm(TdxHyperlinkInfo());
  // Queued before the click, because the scripted dialog answers at once when the button asks for
  // a file.
  Messages->FileAnswers = {TdxFileDialogResult{"/tmp/picked.txt", 1}};
  QTest::mouseClick(form->btnEditAddressBrowse, Qt::LeftButton);
  ASSERT_EQ(Messages->Shown.size(), 1u);
  EXPECT_EQ(Messages->Shown[0].Filter, u"All Files|*.*");
  EXPECT_EQ(form->edtEditAddress->text(), QStringLiteral("/tmp/picked.txt"));
  // An answer without a value stands for a cancelled file dialog. The path picked before must then
  // stay in the box.
  Messages->FileAnswers = {std::nullopt};
  QTest::mouseClick(form->btnEditAddressBrowse, Qt::LeftButton);
  EXPECT_EQ(form->edtEditAddress->text(), QStringLiteral("/tmp/picked.txt"));
}

TEST_F(HyperlinkDialogTest, AnEmptyAddressDisablesOk) {
  const auto form = OpenForm(TdxHyperlinkInfo());
  Retype(form->edtEditAddress, {});
  EXPECT_FALSE(form->btnOk->isEnabled());
}

// The control opens the registered dialog, captioned by the command, and hands the
// confirmed record to the callback.
TEST_F(HyperlinkDialogTest, TheControlOpensTheRegisteredDialogAndPassesTheConfirmedRecord) {
  Range = RangeOf(0, 4);
  QString title;
  // Queued before the control is called, since that call blocks in the dialog's loop. The script
  // runs inside the loop, and its click on OK is what ends it.
  QTimer::singleShot(0, [&] {
    auto* form = dynamic_cast<TzaDiveDizuHyperlinkDialogForm*>(QApplication::activeModalWidget());
    // Without the expected form the title stays empty, so the comparison below reports it.
    if (!form) return;
    title = form->windowTitle();
    Retype(form->edtEditAddress, QStringLiteral("http://example.com/"));
    QTest::mouseClick(form->btnOk, Qt::LeftButton);
  });
  TdxString uri;
  TdxString text;
  // The callback has run by the time this call returns, so the captured strings can be compared
  // right after it. The text box was not touched, so the text handed over is the selected "Word".
  Control->ShowHyperlinkForm(TdxHyperlinkInfo(), *Range, u"Insert Hyperlink",
                             [&](const TdxHyperlinkInfo& AInfo, TdxTextToDisplaySource, const TdxString& AText,
                                 const TdxRunInfo&) {
                               uri = AInfo.NavigateUri();
                               text = AText;
                             });
  EXPECT_EQ(title, QStringLiteral("Insert Hyperlink"));
  EXPECT_EQ(uri, TdxHyperlinkUriHelper::EnsureUriIsValid(u"http://example.com/"));
  EXPECT_EQ(text, u"Word");
}

}  // namespace
}  // namespace velmo::test
