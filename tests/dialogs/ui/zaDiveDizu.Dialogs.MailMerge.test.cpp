/*
 * Covers mail merge from the two dialogs to the merged result. SetTemplateAndPeople prepares a
 * document with one merge field and a data source of three records; Merge queues the answers for
 * Merge Options and runs the merge command. The output goes either to a window supplied by an
 * event handler or to a file named by a scripted file dialog, and is then read back through
 * another control or LibreOffice. The model refers to the fixture's data source by pointer, so
 * TearDown detaches it before the fixture goes away.
 */
#include "dialogs/ui/zaDiveDizu.Dialogs.MailMerge.h"

#include "commands/zaDiveDizu.Commands.Fields.h"
#include "control/ui/CustomControlTestSupport.h"
#include "dialogs/ui/ModalDialogTestSupport.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "formats/core/zaDiveDizu.Export.Services.h"
#include "formats/docx/zaDiveDizu.Import.OpenXml.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.MailMerge.DataSource.h"
#include "platform/Platform.Dialogs.h"
#include "support/TestSupport.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace velmo::test {
namespace {

using D = TdxMergeDestination;
using R = TzaDiveDizuMergeRecords;
using F = TzaDiveDizuDocumentFormat;

class MailMergeDialogsTest : public TCustomControlTest {
protected:
  // Runs once for the whole suite, after the base class has done its own preparation, so the
  // formats and forms are registered before the first test starts.
  static void SetUpTestSuite() {
    TCustomControlTest::SetUpTestSuite();
    TdxFieldCalculatorService::InitializeClass();
    RegisterOpenXmlFormats();
    RegisterMailMergeForms();
  }
  void SetUp() override {
    TCustomControlTest::SetUp();
    // One scripted object answers both file dialogs and message boxes, so no real one waits for a
    // user, and the tests can read from it what was asked.
    SetFileDialogs(Messages);
    SetMessageBox(Messages);
    // mkdtemp replaces the trailing X characters in place, so it needs the string's own writable
    // buffer. Each test gets a fresh folder, which lets one of them check that nothing was
    // written.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-merge-XXXXXX").string();
    Folder = mkdtemp(pattern.data());
  }
  void TearDown() override {
    // The model must let go of People before the fixture destroys it.
    Model().MailMergeOptions().SetDataSource(nullptr);
    SetFileDialogs(nullptr);
    SetMessageBox(nullptr);
    std::filesystem::remove_all(Folder);
  }
  // "Dear <<Name>>" over three people of Prague, Brno and Ostrava.
  void SetTemplateAndPeople() {
    // The first row gives the field names and the other three are the records.
    People.OpenText(u"Name,City\r\nJan,Praha\r\nEva,Brno\r\nPetr,Ostrava");
    Model().MailMergeOptions().SetDataSource(&People);
    SetText(u"Dear ");
    // Position 5 is just behind the five characters of "Dear ", so the field ends the sentence.
    Select(5, 5);
    TdxInsertMergeFieldCommand(Control, u"Name").Execute();
    Control->WaitForPrimaryLayoutComplete();
  }
  // Asks the command for its state without running it: UpdateUIState writes the answer into a
  // default state object.
  bool MergeEnabled() {
    TdxShowMergeDatabaseRecordsFormCommand command(Control);
    TdxCommandUIStateReference state = command.CreateDefaultCommandUIState();
    command.UpdateUIState(state.Get());
    return state->GetEnabled();
  }
  // The merge command runs; Merge Options answers AMergeRecords and ADestination.
  void Merge(R AMergeRecords, D ADestination) {
    // The answers are queued before the command runs, because the dialog opens inside Execute. The
    // arguments are captured by value, so the script does not depend on this call's locals.
    WhenModalShown<TzaDiveDizuMergeOptionsDialogForm>([=](TzaDiveDizuMergeOptionsDialogForm& AForm) {
      // Whatever is not All clicks Selected, and below, whatever is not NewTab clicks File.
      QTest::mouseClick(AMergeRecords == R::All ? AForm.MergeAllRecords() : AForm.MergeSelectedRecords(),
                        Qt::LeftButton);
      QTest::mouseClick(ADestination == D::NewTab ? AForm.MergeToWindow() : AForm.MergeToFile(), Qt::LeftButton);
      QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
    });
    TdxShowMergeDatabaseRecordsFormCommand(Control).Execute();
  }
  // The new window a host opens for the merge.
  static void ShowWindow(TzaDiveDizuControl& AControl) {
    // The control is sized, shown and laid out before a merge writes into it.
    AControl.resize(400, 300);
    AControl.show();
    AControl.WaitForPrimaryLayoutComplete();
    ProcessEvents();
  }
  // Gives null when there is no such form, so callers check the pointer before using it.
  TzaDiveDizuInsertMergeFieldForm* InsertMergeFieldForm() {
    return dynamic_cast<TzaDiveDizuInsertMergeFieldForm*>(Control->GetInsertMergeFieldForm());
  }

  std::shared_ptr<TdxScriptedDialogs> Messages = std::make_shared<TdxScriptedDialogs>();
  TdxCsvMailMergeDataSource People;
  std::filesystem::path Folder;
};

// ---- Merge Options ----

TEST_F(MailMergeDialogsTest, MergeOptionsShowsTheGivenChoiceAndOkReturnsIt) {
  struct TCase {
    R Records;
    D Destination;
  };
  // The two cases are exact opposites, so each of the four buttons is seen once checked and once
  // unchecked.
  for (const TCase test : {TCase{R::Selected, D::File}, TCase{R::All, D::NewTab}}) {
    WhenModalShown<TzaDiveDizuMergeOptionsDialogForm>([&](TzaDiveDizuMergeOptionsDialogForm& AForm) {
      EXPECT_EQ(AForm.windowTitle(), QStringLiteral("Merge Options"));
      EXPECT_EQ(AForm.MergeSelectedRecords()->text(), QStringLiteral("&Selected"));
      EXPECT_EQ(AForm.MergeToFile()->text(), QStringLiteral("&File"));
      EXPECT_EQ(AForm.MergeAllRecords()->text(), QStringLiteral("&All"));
      EXPECT_EQ(AForm.MergeToWindow()->text(), QStringLiteral("&Window"));
      EXPECT_EQ(AForm.MergeSelectedRecords()->isChecked(), test.Records == R::Selected);
      EXPECT_EQ(AForm.MergeAllRecords()->isChecked(), test.Records == R::All);
      EXPECT_EQ(AForm.MergeToFile()->isChecked(), test.Destination == D::File);
      EXPECT_EQ(AForm.MergeToWindow()->isChecked(), test.Destination == D::NewTab);
      QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
    });
    // A list instead of a single value also shows how often the callback ran: once for each OK.
    std::vector<std::pair<R, D>> received;
    Control->ShowMergeDatabaseRecordsForm(TdxMergeRecordsParameters(test.Records, test.Destination),
                                          [&](const TdxMergeRecordsParameters& AParameters) {
                                            received.emplace_back(AParameters.MergeRecords(),
                                                                  AParameters.MergeDestination());
                                          });
    EXPECT_EQ(received, (std::vector<std::pair<R, D>>{{test.Records, test.Destination}}));
  }
}

TEST_F(MailMergeDialogsTest, ClickedChoicesAreReturnedAndCancelReturnsNothing) {
  WhenModalShown<TzaDiveDizuMergeOptionsDialogForm>([](TzaDiveDizuMergeOptionsDialogForm& AForm) {
    QTest::mouseClick(AForm.MergeSelectedRecords(), Qt::LeftButton);
    QTest::mouseClick(AForm.MergeToFile(), Qt::LeftButton);
    QTest::mouseClick(AForm.OkButton(), Qt::LeftButton);
  });
  // Both dialogs below report into this list. One entry at the end means that the cancelled one
  // never called back.
  std::vector<std::pair<R, D>> received;
  const auto record = [&](const TdxMergeRecordsParameters& AParameters) {
    received.emplace_back(AParameters.MergeRecords(), AParameters.MergeDestination());
  };
  // The dialog opens with All and NewTab, so Selected and File in the result can come from nothing
  // but the clicks.
  Control->ShowMergeDatabaseRecordsForm(TdxMergeRecordsParameters(R::All, D::NewTab), record);
  WhenModalShown<TzaDiveDizuMergeOptionsDialogForm>(
      [](TzaDiveDizuMergeOptionsDialogForm& AForm) { QTest::mouseClick(AForm.CancelButton(), Qt::LeftButton); });
  Control->ShowMergeDatabaseRecordsForm(TdxMergeRecordsParameters(R::All, D::NewTab), record);
  EXPECT_EQ(received, (std::vector<std::pair<R, D>>{{R::Selected, D::File}}));
}

// ---- Insert Merge Field ----

TEST_F(MailMergeDialogsTest, WithoutNamesTheFieldListIsEmptyAndInsertDisabled) {
  // No data source is set yet, so there are no names to list. The second half reaches the same
  // state another way: People has two columns, but the event handler hands back an empty list.
  Control->ShowInsertMergeFieldForm();
  TzaDiveDizuInsertMergeFieldForm* form = InsertMergeFieldForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Insert Merge Field"));
  EXPECT_EQ(form->InsertButton()->text(), QStringLiteral("&Insert"));
  EXPECT_EQ(form->CloseButton()->text(), QStringLiteral("Close"));
  EXPECT_EQ(form->MergeFields()->count(), 0);
  EXPECT_FALSE(form->InsertButton()->isEnabled());
  form->close();
  // Lets the closing finish before the form is asked for again.
  ProcessEvents();

  SetTemplateAndPeople();
  // Counted after the template is built, so its own Name field is already included.
  const int32_t fields = MainStory().Fields().GetCount();
  Control->OnCustomizeMergeFields = [](void*, TdxCustomizeMergeFieldsEventArgs& AArgs) {
    AArgs.SetMergeFieldsNames({});
  };
  Control->ShowInsertMergeFieldForm();
  form = InsertMergeFieldForm();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->MergeFields()->count(), 0);
  EXPECT_FALSE(form->InsertButton()->isEnabled());
  // A direct call gets past the disabled button, and with no field to insert it must still leave
  // the document alone.
  form->InsertMergeField();
  EXPECT_EQ(MainStory().Fields().GetCount(), fields);
}

TEST_F(MailMergeDialogsTest, ADoubleClickInsertsTheFieldAndTheSameWindowStaysForTheNext) {
  SetTemplateAndPeople();
  Control->OnCustomizeMergeFields = [](void*, TdxCustomizeMergeFieldsEventArgs& AArgs) {
    // Changes the text shown for the second field but not the field's name: the list says Town,
    // while the inserted code still says City.
    AArgs.MergeFieldsNames()[1]->SetDisplayName(u"Town");
  };
  const int32_t fields = MainStory().Fields().GetCount();
  Control->ShowInsertMergeFieldForm();
  TzaDiveDizuInsertMergeFieldForm* form = InsertMergeFieldForm();
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->MergeFields()->count(), 2);
  EXPECT_EQ(form->MergeFields()->item(0)->text(), QStringLiteral("Name"));
  EXPECT_EQ(form->MergeFields()->item(1)->text(), QStringLiteral("Town"));
  EXPECT_EQ(form->MergeFields()->currentRow(), 0);
  EXPECT_TRUE(form->InsertButton()->isEnabled());
  // The form does not block the document, so the caret can be moved while it is open.
  Select(MainStory().GetDocumentEndLogPosition(), MainStory().GetDocumentEndLogPosition());
  QListWidget* list = form->MergeFields();
  const QRect second = list->visualItemRect(list->item(1));
  // A plain click comes first, as in a user's double click, and makes City the current row. The
  // pair of calls must insert one field, not two.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  ProcessEvents();
  EXPECT_EQ(MainStory().Fields().GetCount(), fields + 1);
  EXPECT_NE(Control->GetApiDocument()->GetRtfText().find(u"MERGEFIELD City"), std::u16string::npos);
  EXPECT_TRUE(form->isVisible());
  Control->ShowInsertMergeFieldForm();
  // Asking for the form while it is visible gives back the same window instead of a second one.
  EXPECT_EQ(InsertMergeFieldForm(), form);
}

// ---- the merge command ----

TEST_F(MailMergeDialogsTest, MergingNeedsADataSourceWithRecords) {
  EXPECT_FALSE(MergeEnabled());
  TdxCsvMailMergeDataSource empty;
  // A header row without records: a data source is present, but there is nothing to merge.
  empty.OpenText(u"Name");
  Model().MailMergeOptions().SetDataSource(&empty);
  EXPECT_FALSE(MergeEnabled());
  SetTemplateAndPeople();
  EXPECT_TRUE(MergeEnabled());
}

TEST_F(MailMergeDialogsTest, ANewWindowIsFilledOnlyThroughAGetTargetDocumentHandler) {
  SetTemplateAndPeople();
  Merge(R::All, D::NewTab);  // nobody supplies a window: nothing happens
  TzaDiveDizuControl target;
  ShowWindow(target);
  // The handler holds a reference to target, so it is taken off again by its token while target
  // still exists.
  auto token = TdxMailMergeEvents::Of(Model()).OnMailMergeGetTargetDocument().Add(
      [&](void*, TdxMailMergeGetTargetDocumentEventArgs& AArgs) { AArgs.SetTargetDocument(target.GetApiDocument()); });
  Merge(R::All, D::NewTab);
  TdxMailMergeEvents::Of(Model()).OnMailMergeGetTargetDocument().Remove(token);
  // Each record starts a section of its own, so three people give three sections.
  EXPECT_EQ(target.GetDocumentModel()->GetSections()->GetCount(), 3);
  const TdxString text = target.GetApiDocument()->GetText();
  EXPECT_LT(text.find(u"Dear Jan"), text.find(u"Dear Eva"));
  EXPECT_LT(text.find(u"Dear Eva"), text.find(u"Dear Petr"));
  // No field placeholder is left, since every one was replaced by a name.
  EXPECT_EQ(text.find(u"Dear <<"), TdxString::npos);
}

TEST_F(MailMergeDialogsTest, SelectedMergesOnlyTheCurrentRecord) {
  SetTemplateAndPeople();
  // Records are counted from zero, so this is the second one, Eva.
  People.MoveTo(1);
  TzaDiveDizuControl target;
  ShowWindow(target);
  TdxMailMergeEvents::Of(Model()).OnMailMergeGetTargetDocument().Add(
      [&](void*, TdxMailMergeGetTargetDocumentEventArgs& AArgs) { AArgs.SetTargetDocument(target.GetApiDocument()); });
  Merge(R::Selected, D::NewTab);
  TdxMailMergeEvents::Of(Model()).OnMailMergeGetTargetDocument().Clear();
  EXPECT_EQ(target.GetDocumentModel()->GetSections()->GetCount(), 1);
  EXPECT_NE(target.GetApiDocument()->GetText().find(u"Dear Eva"), TdxString::npos);
}

// A new file may be chosen: the dialog asks before replacing one instead of requiring it to exist.
TEST_F(MailMergeDialogsTest, ThreeRecordsMergedIntoANewRtfFileOpenWithThreeSectionsHereAndInLibreOffice) {
  // Without LibreOffice the test fails here instead of being skipped.
  ASSERT_TRUE(TOfficeConversion::Available()) << "soffice is not installed";
  SetTemplateAndPeople();
  const std::filesystem::path file = Folder / "dopisy.rtf";
  // The answer has to be waiting before Merge, because the file dialog opens while the command
  // runs.
  Messages->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Merge(R::All, D::File);
  ASSERT_EQ(Messages->Shown.size(), 1u);
  const TdxFileDialogOptions& dialog = Messages->Shown[0];
  EXPECT_TRUE(dialog.Save);
  EXPECT_FALSE(dialog.FileMustExist);
  EXPECT_TRUE(dialog.PathMustExist);
  EXPECT_TRUE(dialog.OverwritePrompt);
  EXPECT_NE(dialog.Filter.find(u"*.rtf"), std::u16string::npos);
  ASSERT_TRUE(std::filesystem::exists(file));

  TzaDiveDizuControl reader;
  reader.GetApiDocument()->LoadDocument(file.string(), F::Rtf);
  EXPECT_EQ(reader.GetDocumentModel()->GetSections()->GetCount(), 3);

  // Read in binary mode so that the converter gets the file's bytes unchanged.
  std::ifstream in(file, std::ios::binary);
  const std::string rtf{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const TOfficeConversion office;
  const std::vector<uint8_t> converted = office.Convert("dopisy.rtf", rtf, "txt");
  const std::string text(converted.begin(), converted.end());
  EXPECT_LT(text.find("Dear Jan"), text.find("Dear Eva"));
  EXPECT_LT(text.find("Dear Eva"), text.find("Dear Petr"));
  // A missing name gives npos, the largest value, which would satisfy the comparison above. This
  // line proves that Petr is really there.
  EXPECT_NE(text.find("Dear Petr"), std::string::npos);
  // LibreOffice's own package of what it read keeps the three sections.
  const std::vector<uint8_t> package = office.Convert("dopisy.rtf", rtf, "docx");
  ASSERT_FALSE(package.empty());
  TzaDiveDizuControl sections;
  sections.GetApiDocument()->SetOpenXmlBytes(TdxBytes(package.begin(), package.end()));
  EXPECT_EQ(sections.GetDocumentModel()->GetSections()->GetCount(), 3);
}

TEST_F(MailMergeDialogsTest, ACancelledFileDialogWritesNothing) {
  SetTemplateAndPeople();
  // No file answer was queued, so the scripted dialog acts as cancelled. It was still shown once,
  // which tells a cancelled merge from one that never asked.
  Merge(R::All, D::File);
  EXPECT_EQ(Messages->Shown.size(), 1u);
  EXPECT_TRUE(std::filesystem::is_empty(Folder));
}

TEST_F(MailMergeDialogsTest, TheFilesExtensionChoosesTheFormatAndUnknownOrNoneGivesRtf) {
  const auto service = Model().GetService<TdxDocumentExportManagerService>();
  ASSERT_NE(service, nullptr);
  const TdxExporterList exporters = service->GetExporters();
  struct TCase {
    const char16_t* Name;
    F Format;
  };
  // The letter case of the extension does not matter, and a name with no extension or an unknown
  // one falls back to RTF.
  for (const TCase test : {TCase{u"a.rtf", F::Rtf}, TCase{u"a.RTF", F::Rtf}, TCase{u"a.docx", F::OpenXml},
                           TCase{u"a.txt", F::PlainText}, TCase{u"a", F::Rtf}, TCase{u"a.xyz", F::Rtf}})
    EXPECT_EQ(GetMailMergeFileFormat(test.Name, exporters), test.Format);
}

}  // namespace
}  // namespace velmo::test
