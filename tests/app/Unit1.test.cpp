// The main window driven as a user drives it: start-up, captions, the file commands
// with their question, the contextual tabs and the date and time commands.

#include "MainWindowTest.h"
#include "app/ui/Unit1.h"
#include "app/ui/VelmoEditor.Ribbon.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "app/ui/fDatumACas.h"
#include "control/ui/zaDiveDizu.Control.Actions.h"
#include "control/ui/zaDiveDizu.Control.h"
#include "dialogs/ui/zaDiveDizu.Dialogs.InputBox.h"
#include "formats/core/dxOLEDocument.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Selection.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "platform/Platform.Zip.h"
#include "spelling/dxHunspellDictionary.h"
#include "spelling/dxSpellChecker.h"
#include "spelling/dxSpellCheckerAutoCorrectOptions.h"
#include "support/CommandOutput.h"
#include "support/TestSupport.h"
#include "view/ui/WidgetTestApplication.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>

namespace {

namespace fs = std::filesystem;
using velmo::test::MainWindowTest;

// ---- start-up ----

TEST_F(MainWindowTest, StartsCzechInCentimetresWithTheDefaultMarginsAndTheHomeTab) {
  Start();
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
  EXPECT_EQ(Control().InnerControl()->GetMeasurementUnit(), TzaDiveDizuDocumentUnit::Centimeter);
  // 1417 twips are 2.49943 cm, so comparing with a plain 2.5 would miss by about 0.0006, more than
  // the tolerance of 0.0001.
  EXPECT_NEAR(LeftMargin(), 1417 * 2.54f / 1440, 1e-4f);  // 2.5 cm held as 1417 twips
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaDomu");
  for (const char* tab : {"ZalozkaZahlaviZapati", "ZalozkaNavrhTabulky", "ZalozkaRozlozeniTabulky"})
    EXPECT_FALSE(Form->dxRibbon()->IsTabVisible(tab)) << tab;
  EXPECT_TRUE(Form->dxRibbon()->IsTabVisible("ZalozkaSoubor"));
}

TEST_F(MainWindowTest, CommandCaptionsComeCzechFromTheLocalisationFile) {
  // The file goes in before Start, since the caption is expected as soon as the window is up.
  // copy_file creates no folders, so Data / "Lang" has to exist already.
  fs::copy_file(fs::path(VELMO_APP_DATA) / "Lang" / "lang_cz.ini", Data / "Lang" / "lang_cz.ini");
  Start();
  // In the text of a Qt action "&" marks the access key; it is taken out so that only the wording
  // is compared.
  EXPECT_EQ(Form->Action("TzaDiveDizuControlToggleFontBold")->text().remove('&'), QString::fromUtf8("Tučné"));
}

// A key missing from the [cs] section leaves the built-in Czech caption standing, whatever [en]
// says, while a key that is there with nothing after "=" replaces the caption with an empty one.
TEST_F(MainWindowTest, TranslationsOnlyInEnglishChangeNothingAndAnEmptyCzechKeyBlanksItsButton) {
  Write("translations.ini", "[en]\nBSouborOtevrit=Open\nZalozkaDomu=Home\n");
  Start();
  EXPECT_EQ(Form->ComponentCaption("BSouborOtevrit"), QString::fromUtf8("Otevřít"));
  EXPECT_EQ(Form->ComponentCaption("ZalozkaDomu"), QString::fromUtf8("Domů"));
  // The first window is destroyed before the second translations.ini is written, so the captions
  // checked next belong to a window started with the new file in place.
  Form.reset();
  Write("translations.ini", "[cs]\nBSouborNovy=\nSaveChanges=Uložit?\n");
  Start();
  EXPECT_EQ(Form->ComponentCaption("BSouborNovy"), "");
  EXPECT_EQ(Form->SaveChangesText(), QString::fromUtf8("Uložit?"));
}

// ---- the ribbon ----

TEST_F(MainWindowTest, TheRibbonHasTheElevenTabsInOrderWithTheirCaptions) {
  const std::vector<std::pair<QString, QString>> expected{
      {"ZalozkaSoubor", "Soubor"},
      {"ZalozkaDomu", QString::fromUtf8("Domů")},
      {"ZalozkaVlozit", QString::fromUtf8("Vložení")},
      {"ZalozkaRozlozeniStranky", QString::fromUtf8("Rozložení stránky")},
      {"ZalozkaReference", "Reference"},
      {"ZalozkaRevize", "Revize"},
      {"ZalozkaZobrazeni", QString::fromUtf8("Zobrazení")},
      {"ZalozkaZahlaviZapati", QString::fromUtf8("Záhlaví a zápatí")},
      {"ZalozkaNavrhTabulky", QString::fromUtf8("Návrh Tabulky")},
      {"ZalozkaRozlozeniTabulky", QString::fromUtf8("Rozložení tabulky")},
      {"ZalozkaNapoveda", QString::fromUtf8("Nápověda")},
  };
  Start();
  // The count includes the three contextual tabs, which are hidden at start. It is an ASSERT
  // because the loop below asks for tabs by index and must not run past the last one.
  ASSERT_EQ(Form->dxRibbon()->TabCount(), 11);
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Form->dxRibbon()->TabName(static_cast<int>(i)), expected[i].first);
    EXPECT_EQ(Form->dxRibbon()->TabCaption(expected[i].first), expected[i].second);
  }
}

TEST_F(MainWindowTest, ButtonsShowTheirCommandsCaptionAndCheckedState) {
  Start();
  const auto* bold = Form->Action("TzaDiveDizuControlToggleFontBold");
  ASSERT_NE(bold, nullptr);
  EXPECT_FALSE(bold->text().isEmpty());
  EXPECT_TRUE(bold->isCheckable());
  const auto boldButton = Form->dxRibbon()->TabPage("ZalozkaDomu")->findChildren<QToolButton*>();
  // The button is recognised by the action it carries, not by name or place: findChildren looks
  // through the page at every depth, and one tool button with Bold as its default action is
  // enough.
  EXPECT_TRUE(std::any_of(boldButton.begin(), boldButton.end(),
                          [&](QToolButton* AButton) { return AButton->defaultAction() == bold; }));
  const std::vector<const char*> groupsOfTheHomeTab{"ZalozkaDomuSchranka", "ZalozkaDomuPismo", "ZalozkaDomuOdstavec",
                                                    "ZalozkaDomuStyly", "ZalozkaDomuUpravy"};
  // isNull, not isEmpty: a group whose caption is an empty string passes, only a null one fails.
  for (const char* group : groupsOfTheHomeTab) EXPECT_FALSE(Form->ComponentCaption(group).isNull()) << group;
  EXPECT_TRUE(Form->Action("bZobrazeniPravopis")->isChecked());
}

TEST_F(MainWindowTest, ACaretInATableShowsTheTableTabsAndLeavingItHidesThem) {
  Start();
  // Makes three paragraphs, a, b and c. The table is inserted at the start of b, so afterwards
  // paragraph 1 lies in a cell and paragraph 0 is still the plain text in front of the table; the
  // two moves below rely on these indexes.
  Control().InnerControl()->SetText(u"a\r\nb\r\nc");
  TdxPieceTable& story = *Model().GetPieceTable();
  Model().BeginUpdate();
  story.InsertTable(story.GetParagraphs()->GetItem(1)->GetLogPosition(), 1, 2);
  Model().EndUpdate();
  Control().WaitForPrimaryLayoutComplete();
  // Start and end get the same position, which leaves a caret and no selected text. Both are set
  // inside one update, so they count as a single change. The position is looked up at each call,
  // because the inserted table shifts those after it.
  const auto moveTo = [&](int32_t AParagraph) {
    TdxSelection& selection = *Model().GetSelection();
    const int32_t position = story.GetParagraphs()->GetItem(AParagraph)->GetLogPosition();
    Model().BeginUpdate();
    selection.SetStart(position);
    selection.SetEnd(position);
    Model().EndUpdate();
    Process();
  };
  moveTo(1);
  EXPECT_TRUE(Form->dxRibbon()->IsTabVisible("ZalozkaRozlozeniTabulky"));
  EXPECT_TRUE(Form->dxRibbon()->IsTabVisible("ZalozkaNavrhTabulky"));
  // Entering the table does more than show its tabs: the layout tab also becomes the active one.
  EXPECT_EQ(Form->dxRibbon()->ActiveTab(), "ZalozkaRozlozeniTabulky");
  moveTo(0);
  for (const char* tab : {"ZalozkaZahlaviZapati", "ZalozkaNavrhTabulky", "ZalozkaRozlozeniTabulky"})
    EXPECT_FALSE(Form->dxRibbon()->IsTabVisible(tab)) << tab;
}

// ---- caption and the file commands ----

TEST_F(MainWindowTest, TheCaptionNamesTheFileAndMarksAnEdit) {
  Start();
  Type(u"abc");
  // A document without a file shows the bare title even when edited; the " *" appears only behind
  // a file name, as the last check of this test shows.
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
  const fs::path file = Data / "a.docx";
  // The answer is queued before the click, because the dialog takes it while the command runs.
  // With no answer queued the dialog counts as cancelled, which other tests here use on purpose.
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("BSouborUlozit");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (a.docx)");
  Type(u"d");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (a.docx) *");
}

TEST_F(MainWindowTest, NewAnsweredNoAsksOnceReplacesTheDocumentAndResetsTheMargins) {
  Start();
  Type(u"abc");
  // Moves the margin away from its default; otherwise the check of the reset below would pass even
  // if New left the margins alone.
  Control().GetApiDocument()->GetSections()->GetItem(0)->GetMargins()->SetLeft(4.0f);
  Answers = {QMessageBox::No};
  Click("BSouborNovy");
  ASSERT_EQ(Questions.size(), 1u);
  // With no file behind the document the question ends after the two carriage returns; with one,
  // its path follows them.
  EXPECT_EQ(Questions[0], QString::fromUtf8("Chcete uložit změny v souboru?\r\r"));
  EXPECT_EQ(Text(), u"");
  EXPECT_NEAR(LeftMargin(), 1417 * 2.54f / 1440, 1e-4f);  // 2.5 cm held as 1417 twips
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor");
}

// Yes means "save first", so the command may go on only if the save succeeds. New, Open and
// closing are each tried with a cancelled dialog, then New with a path that cannot be written; the
// text has to survive them all.
TEST_F(MainWindowTest, YesWithACancelledOrFailedSaveKeepsTheEdits) {
  Start();
  Type(u"abc");
  Answers = {QMessageBox::Yes};
  Click("BSouborNovy");  // the save dialog is cancelled
  EXPECT_EQ(Text(), u"abc");
  Click("BSouborOtevrit");
  EXPECT_EQ(Text(), u"abc");
  EXPECT_FALSE(Form->FormCloseQuery());
  // A save into a folder that does not exist fails with its message.
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{Data / "missing" / "b.docx", 1});
  Click("BSouborNovy");
  EXPECT_EQ(Text(), u"abc");
  // One message in all: the cancelled saves before were silent, and only the failed write reported
  // itself.
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_TRUE(Control().GetModified());
}

TEST_F(MainWindowTest, TheQuestionEndsWithThePathOfTheFile) {
  Start();
  Type(u"abc");
  const fs::path file = Data / "c.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("BSouborUlozit");
  Type(u"d");
  Answers = {QMessageBox::Cancel};
  // False keeps the window open. The earlier save asked nothing, so the single question counted
  // below comes from this call.
  EXPECT_FALSE(Form->FormCloseQuery());
  ASSERT_EQ(Questions.size(), 1u);
  EXPECT_EQ(Questions[0], QString::fromUtf8("Chcete uložit změny v souboru?\r\r") + QString::fromStdString(file.string()));
}

TEST_F(MainWindowTest, AFileNamedAtStartIsOpenedAndAMissingOneShowsTheReadersMessage) {
  Start();
  Type(u"hello");
  const fs::path file = Data / "d.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("BSouborUlozit");
  // A new window is started so that the text found can only have come from the file.
  Form.reset();
  Start();
  Form->OpenFile(QString::fromStdString(file.string()));
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (d.docx)");
  EXPECT_EQ(Text(), u"hello");
  // The document shown stays, under its own name.
  Form->OpenFile(QString::fromStdString((Data / "none.docx").string()));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Text(), u"hello");
  EXPECT_EQ(Form->windowTitle(), "VELMO Editor - (d.docx)");
}

TEST_F(MainWindowTest, TextTypedAndSavedReadsTheSameInLibreOffice) {
  Start();
  Type(u"Příliš žluťoučký kůň");
  const fs::path file = Data / "interop.docx";
  Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
  Click("BSouborUlozit");
  ASSERT_TRUE(fs::exists(file));
  // The cd makes the converted file land in Data, and HOME points there so that LibreOffice keeps
  // its profile out of the user's own. If soffice is not installed the command returns non-zero
  // and the test fails; it is not skipped.
  const std::string command = "cd '" + Data.string() + "' && HOME='" + Data.string() +
                              "' soffice --headless --convert-to txt:Text interop.docx >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::ifstream converted(Data / "interop.txt", std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(converted)), std::istreambuf_iterator<char>());
  // The text export may start with a UTF-8 byte order mark and end with line breaks; neither
  // belongs to what was typed, so both are removed before the comparison.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  EXPECT_EQ(text, "Příliš žluťoučký kůň");
}

// ---- page numbers ----

// The fields' results as a file stores them, by the first word of their code.
using TStoredResults = std::map<std::string, std::string>;

// Takes the first run of capital letters: " PAGE \* MERGEFORMAT " gives "PAGE". A code without
// capitals gives an empty string.
std::string FirstWord(const std::string& ACode) {
  std::smatch word;
  return std::regex_search(ACode, word, std::regex("[A-Z]+")) ? word.str() : std::string();
}

// Reads in binary, so no byte is converted. A file that cannot be opened gives an empty vector,
// not an error.
std::vector<uint8_t> Bytes(const fs::path& AFile) {
  std::ifstream file(AFile, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A footer part's field marks, instructions and text in document order.
TStoredResults DocxFooterResults(const fs::path& AFile) {
  const std::vector<uint8_t> package = Bytes(AFile);
  std::string footer;
  // Each matching part replaces the one before, so with several footers the last in the archive is
  // the one read; with none the result is an empty map.
  for (const TdxZipEntry& entry : ExtractZipArchive(package))
    if (entry.Name.starts_with("word/footer")) footer.assign(entry.Data.begin(), entry.Data.end());
  // Group 1 is a field mark, group 2 instruction text, group 3 shown text. After "<w:t" a space or
  // ">" is required, so that tags such as <w:tab/> or <w:tbl> are not taken for text.
  static const std::regex token(
      "fldCharType=\"(begin|separate|end)\"|<w:instrText[^>]*>([^<]*)<|<w:t(?: [^>]*)?>([^<]*)<");
  TStoredResults result;
  std::string code, text;
  // Groups that took no part in a match are empty, so the two += lines add only what was found.
  // The marks begin, " PAGE ", separate, "1", end store PAGE = "1". The " / " typed between two
  // fields is collected too, but the next begin clears it. Fields are taken as not nested, since
  // an inner begin would wipe the outer code.
  for (auto it = std::sregex_iterator(footer.begin(), footer.end(), token); it != std::sregex_iterator(); ++it) {
    const std::smatch& match = *it;
    if (match[1] == "begin") {
      code.clear();
      text.clear();
    }
    if (match[1] == "end") result[FirstWord(code)] = text;
    code += match[2].str();
    text += match[3].str();
  }
  return result;
}

// A field of a DOC text is 0x13, its code, 0x14, its result, 0x15; the stream's other code
// units stand as "?".
TStoredResults DocResults(const fs::path& AFile) {
  TdxFileStream file(AFile, TdxFileStream::TMode::OpenRead);
  const TdxOLEDocument document(file, TdxOLEDocumentMode::dmReading);
  TdxStream& stream = *document.StreamByName(u"WordDocument");
  stream.SetPosition(0);
  const std::vector<uint8_t> bytes = stream.ReadToEnd();
  std::string text;
  // Takes the stream as 16-bit units, low byte first, from offset 0, so text is readable only
  // where it starts at an even offset. The bytes 31 00 become "1", while 0D 01 becomes "?". The
  // field marks are below 0x80 and pass through unchanged.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    text.push_back(bytes[i + 1] == 0 && bytes[i] < 0x80 ? static_cast<char>(bytes[i]) : '?');
  // The code and the result may not contain a field mark, which keeps a match inside one field
  // even among the binary data around the text.
  static const std::regex field("\x13 *([A-Z]+)[^\x13-\x15]*\x14([^\x13-\x15]*)\x15");
  TStoredResults result;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), field); it != std::sregex_iterator(); ++it)
    result[(*it)[1].str()] = (*it)[2].str();
  return result;
}

// The letters of an RTF group without its control words and braces.
std::string RtfLetters(const std::string& AGroup) {
  // A single space after a control word is its delimiter and goes with it; further spaces are
  // text. For example "{\fldrslt {\f1 12}}" leaves "12".
  return std::regex_replace(AGroup, std::regex("\\\\\\*|\\\\[a-z]+-?[0-9]* ?|[{}\r\n]"), "");
}

TStoredResults RtfResults(const fs::path& AFile) {
  const std::vector<uint8_t> bytes = Bytes(AFile);
  const std::string rtf(bytes.begin(), bytes.end());
  TStoredResults result;
  for (size_t start = rtf.find("{\\field"); start != std::string::npos; start = rtf.find("{\\field", start + 1)) {
    size_t end = start;
    // Counts braces from the field's own opening one: depth is 1 there and returns to 0 at its
    // closing brace, where end stops. The group is cut without that last brace.
    for (int depth = 0; end < rtf.size(); ++end) {
      depth += rtf[end] == '{' ? 1 : rtf[end] == '}' ? -1 : 0;
      if (depth == 0) break;
    }
    const std::string group = rtf.substr(start, end - start);
    // Everything before \fldrslt is the code, the rest the result. Each field has to have this
    // word: without it the second substr starts at npos and throws std::out_of_range.
    const size_t separator = group.find("\\fldrslt");
    result[FirstWord(RtfLetters(group.substr(0, separator)))] = RtfLetters(group.substr(separator));
  }
  return result;
}

TEST_F(MainWindowTest, PageNumbersPutInTheFooterAreSavedAsTheNumbersTheyShowAndReadSoInLibreOffice) {
  Start();
  Type(u"one");
  Click("TzaDiveDizuControlInsertPageBreak");
  Type(u"two");
  Click("TzaDiveDizuControlEditPageFooter");
  Form->UpdateActions();
  Click("TzaDiveDizuControlInsertPageNumberField");
  Type(u" / ");
  Click("TzaDiveDizuControlInsertPageCountField");
  Form->UpdateActions();
  Click("TzaDiveDizuControlClosePageHeaderFooter");
  // Each format stores fields in its own way, so each name is paired with the reader for it. The
  // readers return the same kind of map, which lets one expectation serve all three; a further
  // format needs its own reader here.
  const struct {
    const char* Name;
    TStoredResults (*Stored)(const fs::path&);
  } formats[] = {{"cisla.docx", DocxFooterResults}, {"cisla.doc", DocResults}, {"cisla.rtf", RtfResults}};
  const velmo::test::TOfficeConversion office;
  for (const auto& format : formats) {
    const fs::path file = Data / format.Name;
    Dialogs->FileAnswers.push_back(TdxFileDialogResult{file, 1});
    Click("BSouborUlozitJako");
    ASSERT_TRUE(fs::exists(file)) << format.Name;
    // One footer serves both pages, so PAGE has a single stored result, 1, while NUMPAGES is 2.
    // That page 2 shows its own number can only be seen in the printed pages below.
    EXPECT_EQ(format.Stored(file), (TStoredResults{{"NUMPAGES", "2"}, {"PAGE", "1"}})) << format.Name;
    const std::vector<uint8_t> saved = Bytes(file);
    const std::vector<uint8_t> pdf =
        office.Convert(format.Name, std::string(saved.begin(), saved.end()), "pdf");
    ASSERT_FALSE(pdf.empty()) << format.Name;
    const fs::path printed = Data / "cisla.pdf";
    // The same PDF name is used for each format; opening the stream truncates the file, so the
    // pages read next belong to the format of this round.
    std::ofstream(printed, std::ios::binary) << std::string(pdf.begin(), pdf.end());
    for (const std::string page : {"1", "2"}) {
      const std::string text =
          velmo::test::OutputOf("pdftotext -f " + page + " -l " + page + " '" + printed.string() + "' -");
      EXPECT_NE(text.find(page + "/2"), std::string::npos) << format.Name << " page " << page << ": " << text;
    }
  }
}

// ---- the window's own commands ----

TEST_F(MainWindowTest, DateAndTimeGoInAtTheCaretAndTheSelectionStays) {
  Start();
  Click("bVlozitDatum");
  // The expected date and time are constants, so the window has to run on a fixed clock standing
  // at 7 May 2024, 14:03:09.
  EXPECT_EQ(Text(), u"07.05.2024");
  // A single undo has to take the whole date away, so the command must insert it as one step of
  // the history.
  Model().History()->Undo();
  Process();
  EXPECT_EQ(Text(), u"");
  Type(u"ab");
  TdxSelection& selection = *Model().GetSelection();
  Model().BeginUpdate();
  selection.SetStart(0);
  selection.SetEnd(2);
  Model().EndUpdate();
  Click("bVlozitCas");
  // Only the presence of both texts is checked: the time may stand before or after "ab", but it
  // must not replace the selection.
  EXPECT_NE(Text().find(u"14:03:09"), std::u16string::npos);
  EXPECT_NE(Text().find(u"ab"), std::u16string::npos);
}

TEST_F(MainWindowTest, TheDateAndTimeDialogListsTheThirteenPatternsAndOkWithoutAChoiceInsertsNothing) {
  Start();
  TfDatumCas& dialog = *Form->fDatumCas();
  dialog.FillList();
  ASSERT_EQ(dialog.lbCas()->count(), 13);
  EXPECT_EQ(dialog.lbCas()->item(0)->text(), "2024-05-07");
  EXPECT_EQ(dialog.lbCas()->item(3)->text(), QString::fromUtf8("2024 rok 05 měsíc 07 den út"));
  // This pattern uses the 12-hour clock without leading zeros and one letter for the half of the
  // day: 14:03:09 becomes "2:3:9 p".
  EXPECT_EQ(dialog.lbCas()->item(8)->text(), "2024-05-07 2:3:9 p");
  EXPECT_EQ(dialog.lbCas()->currentRow(), -1);
  // No row is current yet, so this click inserts nothing. The same dialog is then used again with
  // row 0 chosen, which shows that the empty click did not spoil it.
  dialog.bVlozit()->click();
  EXPECT_EQ(Text(), u"");
  dialog.lbCas()->setCurrentRow(0);
  dialog.bVlozit()->click();
  EXPECT_EQ(Text(), u"2024-05-07");
}

TEST_F(MainWindowTest, AMissingWhatsNewFileShowsItsMessage) {
  Start();
  Click("BNapovedaCoJeNoveho");
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], QString::fromUtf8("Soubor novinky.txt nebyl nalezen!"));
}

TEST_F(MainWindowTest, DictionariesComeFromTheInstallFolderOrDebiansNeverTheCurrentFolder) {
  const fs::path here = Data / "cwd";
  fs::create_directories(here / "Dictionaries");
  std::ofstream(here / "Dictionaries" / "cs_CZ.aff") << "SET UTF-8\n";
  const fs::path previous = fs::current_path();
  // The current folder, with its decoy dictionary, is set before Start so that a lookup relative
  // to it would find the wrong file. It belongs to the whole process, so it is put back straight
  // after, before any check can fail.
  fs::current_path(here);
  Start();
  fs::current_path(previous);
  // Item 0 has to be the Hunspell dictionary and item 1 the user's word list: static_cast does not
  // check the type, so a changed order would not be noticed here.
  const auto& czech = static_cast<TdxHunspellDictionary&>(*Form->SPPravopis()->DictionaryItems().Items(0)->DictionaryType());
  EXPECT_EQ(czech.GrammarPath(), fs::path("/usr/share/hunspell/cs_CZ.aff"));
  const auto& words =
      static_cast<TdxUserSpellCheckerDictionary&>(*Form->SPPravopis()->DictionaryItems().Items(1)->DictionaryType());
  EXPECT_EQ(words.DictionaryPath(), Data / "xdg" / "velmo-editor" / "Dictionaries" / "Custom.txt");
}

TEST_F(MainWindowTest, ClosingWritesTheUserWordList) {
  Start();
  auto& words =
      static_cast<TdxUserSpellCheckerDictionary&>(*Form->SPPravopis()->DictionaryItems().Items(1)->DictionaryType());
  words.Load(TdxSpellCheckerDictionaryLoadMode::dlmDirectLoad);
  words.AddWord(u"velmovka");
  // Destroying the window is what writes the list, so the file is read only after this. The
  // reference words comes from the window's spell checker and must not be used from here on.
  Form.reset();
  std::ifstream file(Data / "xdg" / "velmo-editor" / "Dictionaries" / "Custom.txt");
  std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("velmovka"), std::string::npos);
}

}  // namespace

namespace velmo::test {

// The program's spell checker corrects what is typed into an editing dialog's box.
TEST_F(MainWindowTest, AutoCorrectWorksInTheDialogsBoxes) {
  Start();
  TdxSpellCheckerAutoCorrectOptions& options = Form->SPPravopis()->AutoCorrectOptions();
  options.SetActive(true);
  // With suggestions off, the pair added below is the only replacement set up here that can turn
  // "teh" into "the".
  options.SetAutomaticallyUseSuggestions(false);
  options.Replacements().Add(u"teh", u"the");
  TzaDiveDizuDialogInputBox box;
  box.show();
  box.ValueEdit()->setFocus();
  // The space after "teh" ends the word, and the correction is expected by then. The box is handed
  // no spell checker here, so the result shows that it uses the window's own.
  QTest::keyClicks(box.ValueEdit(), "Je teh ");
  EXPECT_EQ(box.ValueEdit()->text(), "Je the ");
}

}  // namespace velmo::test
