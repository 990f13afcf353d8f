/*
 * Tests the commands that protect, unprotect and encrypt a document, from the dialog down to the
 * model and the saved file. Most tests queue an answer for the password form and then execute a
 * command; others replace the dialog with a recorder to show that no question was asked.
 * Protection is judged by the state of the model. Encryption is judged by saving, looking at the
 * first bytes and reading the file back with a second control.
 */
#include "dialogs/zaDiveDizu.Dialogs.Protection.h"

#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/ModalDialogTestSupport.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.Password.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Protection.h"
#include "platform/Platform.Dialogs.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>

#include <unistd.h>

namespace velmo::test {
namespace {

// Records the queries and answers them without a window.
class TRecordingPasswordDialog : public IdxQueryPasswordDialog {
public:
  // Without an Answer this behaves like a cancelled dialog, while Asked still goes up, so an
  // unexpected question is noticed either way.
  bool Execute(TdxPasswordDialogKind, TdxString& APassword, const TdxString&, QWidget*) override {
    ++Asked;
    if (!Answer) return false;
    APassword = *Answer;
    return true;
  }
  int Asked = 0;
  std::optional<TdxString> Answer;
};

class ProtectionCommandsTest : public TCustomControlTest {
protected:
  // The formats are registered once for the suite; SaveDocx and OpenWith depend on it.
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    RegisterOpenXmlFormats();
  }
  void SetUp() override {
    TCustomControlTest::SetUp();
    SetMessageBox(Messages);
    InstallQueryPasswordDialog();
    SetText(u"Smlouva o dilo");
  }
  // The message box and the password dialog are set globally, so they are taken back here and
  // cannot leak into the next test. The folder is removed even if the test saved nothing.
  void TearDown() override {
    SetMessageBox(nullptr);
    SetQueryPasswordDialog(nullptr);
    std::filesystem::remove_all(Folder());
  }
  template <class TCommand>
  bool Enabled() {
    // Asks a fresh command to fill in its default state, the way a menu would, without executing
    // it.
    TCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state->GetEnabled();
  }
  bool Protected() { return TdxDocumentProtection::GetIsDocumentProtectionEnabled(Model()); }
  // The command runs; the password dialog it shows gets ATyped in both boxes and OK.
  template <class TCommand>
  void RunTyping(const QString& ATyped, const QString& AExpectedCaption) {
    WhenModalShown<TdxQueryPasswordForm>([=](TdxQueryPasswordForm& AForm) {
      EXPECT_EQ(AForm.windowTitle(), AExpectedCaption);
      for (QLineEdit* edit : {AForm.PasswordEdit(), AForm.RepeatPasswordEdit()}) {
        // Clearing comes first because the box may hold the marker for an existing password. The
        // keys go only to visible boxes, since the query form hides the second one.
        edit->clear();
        if (edit->isVisible()) QTest::keyClicks(edit, ATyped);
      }
      QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
    });
    TCommand(Control).Execute();
  }
  static std::filesystem::path Folder() {
    // The process id keeps test processes that run at the same time out of each other's files.
    return std::filesystem::temp_directory_path() / ("velmo-protection-" + std::to_string(::getpid()));
  }
  std::filesystem::path SaveDocx() {
    std::filesystem::create_directories(Folder());
    const std::filesystem::path file = Folder() / "smlouva.docx";
    // The path is the same on every call, so a second save in a test replaces the first file.
    Control->GetApiDocument()->SaveDocument(file.string(), TzaDiveDizuDocumentFormat::OpenXml);
    return file;
  }
  static std::string Head(const std::filesystem::path& AFile, size_t ACount) {
    std::ifstream in(AFile, std::ios::binary);
    // Filled with zero bytes beforehand: a file shorter than ACount gives a padded string, which
    // then fails the comparison.
    std::string head(ACount, '\0');
    in.read(head.data(), static_cast<std::streamsize>(ACount));
    return head;
  }
  // The text our reader finds in AFile when the prompt answers APassword; none when it cannot open it.
  static std::optional<TdxString> OpenWith(const std::filesystem::path& AFile, const TdxString& APassword) {
    // A separate control, so nothing the tested one remembers, such as its password, can help to
    // open the file.
    TzaDiveDizuControl reader;
    reader.OnDocumentEncryptionQueryPassword = [APassword](void*, TdxString& AAnswer, bool& AHandled) {
      AAnswer = APassword;
      // Marks the query as answered by the handler, so the supplied password is used.
      AHandled = true;
    };
    try {
      reader.GetApiDocument()->LoadDocument(AFile.string(), TzaDiveDizuDocumentFormat::OpenXml);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    TdxString text = reader.GetApiDocument()->GetText();
    // A load that ends without an exception is not proof enough; the file counts as opened only if
    // the known text is in it.
    if (text.find(u"Smlouva o dilo") == TdxString::npos) return std::nullopt;
    return text;
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
};

// An empty password still protects the document, and the two commands swap their enabled states.
// Since there is nothing to ask for, unprotecting must not open the dialog.
TEST_F(ProtectionCommandsTest, AnEmptyPasswordProtectsAndUnprotectingThenAsksNothing) {
  EXPECT_TRUE(Enabled<TdxProtectDocumentCommand>());
  EXPECT_FALSE(Enabled<TdxUnprotectDocumentCommand>());
  RunTyping<TdxProtectDocumentCommand>(QString(), QStringLiteral("Start Enforcing Protection"));
  ASSERT_TRUE(Protected());
  EXPECT_FALSE(Enabled<TdxProtectDocumentCommand>());
  EXPECT_TRUE(Enabled<TdxUnprotectDocumentCommand>());
  // Installed only now, because the protect step above needs the real form; Asked therefore counts
  // the unprotect step alone.
  auto recording = std::make_shared<TRecordingPasswordDialog>();
  SetQueryPasswordDialog(recording);
  TdxUnprotectDocumentCommand(Control).Execute();
  EXPECT_FALSE(Protected());
  EXPECT_EQ(recording->Asked, 0);
}

// The count of warnings stays at one after the second attempt, which shows that the right password
// is accepted without a message.
TEST_F(ProtectionCommandsTest, AWrongPasswordWarnsAndTheRightOneUnprotects) {
  RunTyping<TdxProtectDocumentCommand>(QStringLiteral("heslo"), QStringLiteral("Start Enforcing Protection"));
  ASSERT_TRUE(Protected());
  RunTyping<TdxUnprotectDocumentCommand>(QStringLiteral("spatne"), QStringLiteral("Unprotect Document"));
  EXPECT_TRUE(Protected());
  ASSERT_EQ(Messages->Warned.size(), 1u);
  EXPECT_EQ(Messages->Warned[0].second, u"The password is incorrect!");
  RunTyping<TdxUnprotectDocumentCommand>(QStringLiteral("heslo"), QStringLiteral("Unprotect Document"));
  EXPECT_FALSE(Protected());
  EXPECT_EQ(Messages->Warned.size(), 1u);
}

TEST_F(ProtectionCommandsTest, CancelChangesNothing) {
  WhenModalShown<TdxQueryPasswordForm>(
      [](TdxQueryPasswordForm& AForm) { QTest::mouseClick(AForm.CancelButton(), Qt::LeftButton); });
  TdxProtectDocumentCommand(Control).Execute();
  EXPECT_FALSE(Protected());
}

TEST_F(ProtectionCommandsTest, AHandlingHostsPasswordIsAppliedWithoutADialog) {
  auto recording = std::make_shared<TRecordingPasswordDialog>();
  SetQueryPasswordDialog(recording);
  // One generic lambda serves both events, whose argument types differ. It supplies the password,
  // marks the event as handled and reports OK, which together replace the dialog.
  const auto answer = [](auto& AArgs) {
    AArgs.ControllerParameters().SetPassword(u"hostitel");
    AArgs.SetHandled(true);
    AArgs.SetDialogResult(TModalResult::mrOk);
  };
  Control->OnDocumentProtectionQuerySetPasswordFormShowing = [&](void*, auto& AArgs) { answer(AArgs); };
  Control->OnDocumentProtectionQueryGetPasswordFormShowing = [&](void*, auto& AArgs) { answer(AArgs); };
  TdxProtectDocumentCommand(Control).Execute();
  ASSERT_TRUE(Protected());
  // An empty password must fail here, which shows that the host's password was stored and the
  // document was not merely protected without one.
  EXPECT_FALSE(Model().CheckDocumentProtectionPassword(TdxString()));
  TdxUnprotectDocumentCommand(Control).Execute();
  EXPECT_FALSE(Protected());
  EXPECT_EQ(recording->Asked, 0);
}

// Encryption concerns how the file is saved and stays available; protecting is not offered in a
// read-only control.
TEST_F(ProtectionCommandsTest, ProtectionCommandsAreDisabledInAReadOnlyControlButEncryptIsNot) {
  Control->SetReadOnly(true);
  EXPECT_FALSE(Enabled<TdxProtectDocumentCommand>());
  EXPECT_TRUE(Enabled<TdxEncryptDocumentCommand>());
}

// The saved package is a compound file only the password opens; clearing the boxes
// saves a plain package again.
TEST_F(ProtectionCommandsTest, AnEncryptionPasswordEncryptsTheNextSaveAndEmptyBoxesRemoveIt) {
  RunTyping<TdxEncryptDocumentCommand>(QStringLiteral("tajne"), QStringLiteral("Encrypt File Contents"));
  EXPECT_EQ(Model().GetEncryptionProperties()->Password(), u"tajne");
  const std::filesystem::path encrypted = SaveDocx();
  EXPECT_EQ(Head(encrypted, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
  // The right password has to bring the text back and a wrong one must not, so the check covers
  // more than the file's first bytes.
  EXPECT_TRUE(OpenWith(encrypted, u"tajne"));
  EXPECT_FALSE(OpenWith(encrypted, u"spatne"));

  WhenModalShown<TdxQueryPasswordForm>([](TdxQueryPasswordForm& AForm) {
    // The form opens with a marker instead of the password set above; clearing both boxes is what
    // removes it.
    EXPECT_NE(AForm.PasswordEdit()->text(), QStringLiteral("tajne"));
    AForm.PasswordEdit()->clear();
    AForm.RepeatPasswordEdit()->clear();
    QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
  });
  TdxEncryptDocumentCommand(Control).Execute();
  EXPECT_TRUE(Model().GetEncryptionProperties()->Password().empty());
  // "PK" opens a ZIP file, the plain form of a docx package.
  EXPECT_EQ(Head(SaveDocx(), 2), "PK");
}

// OK is pressed with the marker still in the boxes. The marker must not be stored as if it were a
// password.
TEST_F(ProtectionCommandsTest, ConfirmingTheUnchangedMarkerKeepsTheEncryptionPassword) {
  Model().GetEncryptionProperties()->SetPassword(u"tajne");
  WhenModalShown<TdxQueryPasswordForm>(
      [](TdxQueryPasswordForm& AForm) { QTest::mouseClick(AForm.OkButton(), Qt::LeftButton); });
  TdxEncryptDocumentCommand(Control).Execute();
  EXPECT_EQ(Model().GetEncryptionProperties()->Password(), u"tajne");
}

}  // namespace
}  // namespace velmo::test
