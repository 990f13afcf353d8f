/*
 * Merges template documents with records from SQLite and CSV sources and checks the text,
 * sections, headers and tables of the target. The fixture gives each test a new folder with a
 * three-person database, already opened and set in Options. A test fills the template through
 * Story(), adjusts Options or Handler, and then calls Merge(), which reads all of these and writes
 * to Target. Later tests cover the settings stored in a template, the data service that answers
 * fields, and the CSV reader by itself.
 */
#include "fields/zaDiveDizu.DocumentModel.MailMergeHelper.h"

#include "TestFieldStory.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Tables.h"
#include "platform/Platform.Unicode.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// The names the tests merge, in record order.
const std::vector<std::u16string> Names{u"Jiří Novák", u"Žofie Černá", u"Řehoř Ťukal"};

// A folder of its own, removed with its files.
class TTempFolder {
public:
  TTempFolder() {
    // mkdtemp writes the chosen name over the six X characters, so the pattern must be a
    // modifiable string and not a literal.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmo-merge-XXXXXX").string();
    FPath = mkdtemp(pattern.data());
  }
  ~TTempFolder() { std::filesystem::remove_all(FPath); }
  std::string File(const char* AName) const { return (FPath / AName).string(); }

private:
  std::filesystem::path FPath;
};

// ASSERT_EQ can be used only in functions that return void, and a failure leaves just this helper,
// not the test that called it.
void Exec(sqlite3* ADatabase, const char* ASql) {
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(ADatabase, ASql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// One table of three people; ATable is written into the SQL as an identifier.
void CreateDatabase(const std::string& AFileName, const std::string& ATable) {
  sqlite3* database = nullptr;
  ASSERT_EQ(sqlite3_open_v2(AFileName.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  // The name goes in unchanged, so a special one must arrive already quoted: passing "we""ird"
  // with its outer quotes creates a table called we"ird.
  Exec(database, ("CREATE TABLE " + ATable + " (Name TEXT, City TEXT, Age INTEGER)").c_str());
  Exec(database, ("INSERT INTO " + ATable +
                  " VALUES ('Jiří Novák', 'Brno', 41), ('Žofie Černá', 'Plzeň', 29), ('Řehoř Ťukal', 'Ústí', 63)")
                     .c_str());
  sqlite3_close(database);
}

// Holds the same people in the same order as the database, so both sources must merge to the same
// text. The byte order mark, the CRLF line ends and the mix of quoted and bare values are there
// for the reader to cope with.
void CreateCsv(const std::string& AFileName) {
  std::ofstream file(AFileName, std::ios::binary);
  file << "\xEF\xBB\xBFName;City;Age\r\n\"Jiří Novák\";Brno;41\r\nŽofie Černá;\"Plzeň\";29\r\nŘehoř Ťukal;Ústí;63\r\n";
}

class MailMerge : public ::testing::Test {
protected:
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }
  void SetUp() override {
    CreateDatabase(Folder.File("people.db"), "people");
    Sqlite.OpenTable(Folder.File("people.db"), u"people");
    Options.SetDataSource(&Sqlite);
  }
  TdxPieceTable& Story() { return *Template.GetPieceTable(); }
  void Greeting() { BuildField(Story(), u"Dear { MERGEFIELD Name|}!"); }
  // The helper lives for one merge, so Handler has to attach its events before ExecuteMailMerge
  // runs. Returns the text of the whole target story, in which an empty document is "\r".
  std::u16string Merge() {
    TdxMailMergeHelper helper(Template, Options);
    if (Handler) Handler(helper);
    helper.ExecuteMailMerge(Target);
    return StoryText(*Target.GetPieceTable());
  }
  // The expected text for the Greeting() template: one "Dear ...!" paragraph for each name, with
  // no further mark at the end.
  static std::u16string Lines(const std::vector<std::u16string>& ANames, char16_t ABreak = u'\r') {
    std::u16string text;
    for (const auto& name : ANames) text += u"Dear " + name + u"!" + ABreak;
    return text;
  }

  // Members are destroyed in reverse order, so the folder, declared first, is removed after the
  // data source that has a file open in it. For the same reason Sqlite stands before Template and
  // Options, which may point to it.
  TTempFolder Folder;
  TdxSqliteMailMergeDataSource Sqlite;
  TdxDocumentModel Template;
  TdxDocumentModel Target;
  TdxMailMergeOptions Options;
  std::function<void(TdxMailMergeHelper&)> Handler;
};

TEST_F(MailMerge, SqliteAndCsvMergeEndToEnd) {
  Greeting();
  EXPECT_EQ(Sqlite.RecordCount(), 3);
  EXPECT_EQ(Merge(), Lines(Names));

  CreateCsv(Folder.File("people.csv"));
  TdxCsvMailMergeDataSource csv;
  csv.OpenFile(Folder.File("people.csv"), u';');
  ASSERT_EQ(csv.FieldCount(), 3);
  EXPECT_EQ(csv.Field(1).FName, u"City");
  Options.SetDataSource(&csv);
  // A second target keeps the CSV result apart from the text the first merge left in Target.
  TdxDocumentModel second;
  TdxMailMergeHelper(Template, Options).ExecuteMailMerge(second);
  EXPECT_EQ(StoryText(*second.GetPieceTable()), Lines(Names));
}

TEST_F(MailMerge, NewSectionGivesEachRecordASectionOnANewPageWithItsOwnHeader) {
  Greeting();
  TdxSection& section = *Template.GetSections()->GetItem(0);
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  auto& header = *static_cast<TdxPieceTable*>(section.GetInnerOddPageHeader()->PieceTable());
  BuildField(header, u"To { MERGEFIELD City|}");
  Options.SetMergeMode(TzaDiveDizuMergeMode::NewSection);
  // Without the link each section has a header of its own, so the City field in it is answered
  // from that section's record. The next test leaves this option alone and finds the later
  // sections linked to the first one's header.
  Options.SetHeaderFooterLinkToPrevious(false);
  Merge();
  const TdxSectionCollection& sections = *Target.GetSections();
  ASSERT_EQ(sections.GetCount(), 3);
  const std::vector<std::u16string> cities{u"To Brno\r", u"To Plzeň\r", u"To Ústí\r"};
  for (int32_t i = 0; i < 3; ++i) {
    TdxSection& merged = *sections.GetItem(i);
    // The first section has no record before it, so its start type is not checked.
    if (i > 0) {
      EXPECT_EQ(merged.GeneralSettings().GetStartType(), TzaDiveDizuSectionStartType::NextPage) << i;
    }
    ASSERT_NE(merged.GetInnerOddPageHeader(), nullptr) << i;
    EXPECT_EQ(StoryText(*static_cast<TdxPieceTable*>(merged.GetInnerOddPageHeader()->PieceTable())), cities[i]);
  }
}

TEST_F(MailMerge, LinkedToPreviousLaterSectionsShowTheFirstSectionsHeader) {
  Greeting();
  TdxSection& section = *Template.GetSections()->GetItem(0);
  section.Headers().Add(TzaDiveDizuHeaderFooterType::Odd);
  Options.SetMergeMode(TzaDiveDizuMergeMode::NewSection);
  Merge();
  const TdxSectionCollection& sections = *Target.GetSections();
  ASSERT_EQ(sections.GetCount(), 3);
  for (int32_t i = 1; i < 3; ++i)
    EXPECT_TRUE(sections.GetItem(i)->Headers().IsLinkedToPrevious(TzaDiveDizuHeaderFooterType::Odd)) << i;
}

TEST_F(MailMerge, DocVariablesAreAnsweredFromTheTarget) {
  BuildField(Story(), u"{ DOCVARIABLE Greeting|} { MERGEFIELD City|}");
  Template.Variables().Add(u"Greeting", TdxVariant(u"Template"));
  // Both documents define the variable with different values. "Ahoj" in all three lines shows that
  // the target's value is used and the template's is not.
  Target.Variables().Add(u"Greeting", TdxVariant(u"Ahoj"));
  EXPECT_EQ(Merge(), u"Ahoj Brno\rAhoj Plzeň\rAhoj Ústí\r");
}

TEST_F(MailMerge, ACancelledRecordEndsTheMergeAndFinishedIsStillRaised) {
  Greeting();
  int records = 0;
  int finished = 0;
  Handler = [&](TdxMailMergeHelper& AHelper) {
    // Cancels when the event comes for the second record, so only the first name is in the target.
    // The finished event still comes once, unlike after a cancelled start, where it does not come
    // at all.
    AHelper.MailMergeRecordStarted.Add([&](TdxMailMergeRecordStartedEventArgs& E) { E.SetCancel(++records == 2); });
    AHelper.MailMergeFinished.Add([&](TdxMailMergeFinishedEventArgs&) { ++finished; });
  };
  EXPECT_EQ(Merge(), Lines({Names[0]}));
  EXPECT_EQ(finished, 1);
}

TEST_F(MailMerge, ACancelledStartMergesNothing) {
  Greeting();
  int finished = 0;
  Handler = [&](TdxMailMergeHelper& AHelper) {
    AHelper.MailMergeStarted.Add([](TdxMailMergeStartedEventArgs& E) { E.SetCancel(true); });
    AHelper.MailMergeFinished.Add([&](TdxMailMergeFinishedEventArgs&) { ++finished; });
  };
  EXPECT_EQ(Merge(), u"\r");
  EXPECT_EQ(finished, 0);
}

TEST_F(MailMerge, SelectedMergesOnlyTheCurrentRecord) {
  Greeting();
  // Records are counted from 0, so this makes the second person, Names[1], the current record.
  Sqlite.MoveTo(1);
  Options.SetMergeRecords(TzaDiveDizuMergeRecords::Selected);
  EXPECT_EQ(Merge(), Lines({Names[1]}));
}

TEST_F(MailMerge, JoinTablesGivesOneTable) {
  TdxTable* table = Story().InsertTable(0, 1, 2);
  ASSERT_NE(table, nullptr);
  BuildFields(Story(), u"");  // nothing: the template ends with the table and an empty paragraph
  // Cells are reached through paragraphs: the cell gives the index of its first paragraph, and
  // that paragraph gives the text position to insert at. The template's table has one row, so
  // three records make three rows in the joined table.
  const int32_t cell = table->Rows().GetItem(0)->Cells().GetItem(0)->StartParagraphIndex();
  const int32_t position = Story().GetParagraphs()->GetItem(cell)->GetLogPosition();
  Story().InsertText(position, u"Name");
  Options.SetMergeMode(TzaDiveDizuMergeMode::JoinTables);
  Merge();
  ASSERT_EQ(Target.GetPieceTable()->GetTables().GetCount(), 1);
  EXPECT_EQ(Target.GetPieceTable()->GetTables().GetTable(0)->Rows().Count(), 3);
}

TEST_F(MailMerge, StoredSettingsNeverOpenASource) {
  Greeting();
  TdxMailMergeProperties& stored = TdxMailMergeProperties::Of(Template);
  int changes = 0;
  stored.Query.Changed().Add([&] { ++changes; });
  stored.DataSource.Set(u"/elsewhere/other.db");
  stored.Query.Set(u"SELECT * FROM secrets");
  // Setting the same text again is not a change, so the counter stays at 1 after two calls.
  stored.Query.Set(u"SELECT * FROM secrets");
  stored.DataType.Set(TdxMailMergeDataType::Query);
  stored.DataSourceObjectProperties().TableName.Set(u"secrets");
  EXPECT_EQ(changes, 1);
  // With no source in Options nothing is merged, although the template names a file, a query and a
  // table. Storing those settings does not connect anything.
  Options.SetDataSource(nullptr);
  EXPECT_EQ(Merge(), u"\r");
  EXPECT_EQ(TdxMailMergeProperties::Of(Template).Query.Get(), u"SELECT * FROM secrets");
  // Options still has no source, so the second merge takes the one set on the template itself.
  Template.MailMergeOptions().SetDataSource(&Sqlite);  // the user's choice
  EXPECT_EQ(Merge(), Lines(Names));
}

TEST_F(MailMerge, AStoredSourceIsOfferedAndOpenedOnlyAsATable) {
  TdxMailMergeProperties& stored = TdxMailMergeProperties::Of(Template);
  EXPECT_FALSE(stored.OfferedSource());
  CreateDatabase(Folder.File("quoted.db"), "\"we\"\"ird\"");
  stored.DataSource.Set(Utf8ToUtf16(Folder.File("quoted.db")));
  // The stored query is carried in the offer as text, but the source is opened by its table name,
  // so all three records are still there to be counted.
  stored.Query.Set(u"DELETE FROM people");
  stored.DataSourceObjectProperties().TableName.Set(u"we\"ird");
  const std::optional<TdxMailMergeSourceOffer> offer = stored.OfferedSource();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->FQuery, u"DELETE FROM people");  // shown to the user, not run
  EXPECT_EQ(OpenConfirmedSource(*offer)->RecordCount(), 3);

  CreateCsv(Folder.File("people.csv"));
  stored.DataSource.Set(Utf8ToUtf16(Folder.File("people.csv")));
  // The same stored settings are reused for the CSV file, so the type and the delimiter must be
  // changed with the path; the file separates its columns by semicolons.
  stored.DataType.Set(TdxMailMergeDataType::TextFile);
  stored.DataSourceObjectProperties().ColumnDelimiter.Set(u';');
  const std::unique_ptr<TdxMailMergeDataSource> csv = OpenConfirmedSource(*stored.OfferedSource());
  ASSERT_EQ(csv->FieldCount(), 3);
  EXPECT_EQ(csv->Value(0).AsString(), Names[0]);
}

TEST_F(MailMerge, ATableNameWithAQuoteStaysOneIdentifier) {
  EXPECT_EQ(TdxSqliteMailMergeDataSource::QuoteIdentifier(u"we\"ird"), u"\"we\"\"ird\"");
  CreateDatabase(Folder.File("quoted.db"), "\"we\"\"ird\"");
  TdxSqliteMailMergeDataSource quoted;
  quoted.OpenTable(Folder.File("quoted.db"), u"we\"ird");
  EXPECT_EQ(quoted.RecordCount(), 3);
  TdxSqliteMailMergeDataSource injected;
  // The quote inside the name is doubled, so the whole string is looked up as one table name. No
  // such table exists and opening throws. The count of 3 after reopening shows that the real table
  // was not dropped.
  EXPECT_THROW(injected.OpenTable(Folder.File("quoted.db"), u"people\"; DROP TABLE \"we\"\"ird"), EzaDiveDizuException);
  quoted.OpenTable(Folder.File("quoted.db"), u"we\"ird");
  EXPECT_EQ(quoted.RecordCount(), 3);
}

TEST_F(MailMerge, DataServiceValues) {
  Template.MailMergeOptions().SetDataSource(&Sqlite);
  auto service = Template.GetService<IdxFieldDataService>();
  TdxField& field = BuildField(Story(), u"{ MERGEFIELD Name|}");
  EXPECT_EQ(service->GetFieldValue(u"Name", false, TdxMailMergeDataMode::None, field, Story()).AsString(),
            u"<<Name>>");
  EXPECT_EQ(service->GetFieldValue(u"Name", false, TdxMailMergeDataMode::ViewMergedData, field, Story()).AsString(),
            Names[0]);
  auto& adapter = static_cast<TdxMailMergeDataService&>(*service).Adapter();
  // An unknown column gives an empty value instead of an error. It is asked for twice to show that
  // its name is recorded once in the adapter's set.
  for (int i = 0; i < 2; ++i)
    EXPECT_TRUE(service->GetFieldValue(u"Phone", false, TdxMailMergeDataMode::ViewMergedData, field, Story()).IsEmpty());
  EXPECT_EQ(adapter.ComplexColumnNames(), (std::set<std::u16string>{u"Phone"}));
  ASSERT_EQ(adapter.GetColumnNames().size(), 3u);
  EXPECT_EQ(adapter.GetColumnNames()[2].GetName(), u"Age");

  Template.MailMergeOptions().SetDataSource(nullptr);
  EXPECT_FALSE(service->GetBoundMode());
  // Written out instead of EXPECT_THROW so that the message can be compared as well; FAIL reports
  // the case where the call returns.
  try {
    service->GetFieldValue(u"Name", false, TdxMailMergeDataMode::ViewMergedData, field, Story());
    FAIL() << "an unbound service answered";
  } catch (const EzaDiveDizuException& E) {
    EXPECT_STREQ(E.what(), "An internal error occurred");
  }
  // The names count as equal although the first arguments differ and "City" and "city" differ in
  // case.
  EXPECT_EQ(TdxMergeFieldName(u"a", u"City").CompareTo(TdxMergeFieldName(u"b", u"city")), 0);
}

TEST_F(MailMerge, EveryDocumentHasTheDataServiceAndShowsMergedDataOnlyWhenAsked) {
  ASSERT_NE(Template.GetService<IdxMailMergeDataService>(), nullptr);
  ASSERT_NE(Template.GetService<IdxFieldDataService>(), nullptr);
  TdxField& field = BuildField(Story(), u"{ MERGEFIELD Name|}");
  // Updates the field again before reading it, so the same field can be watched through three
  // states: unbound it shows its type name, bound the column name, and with merged data switched
  // on the value of the current record.
  const auto shown = [&] {
    Story().FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal);
    return field.Result().GetText(Story());
  };
  EXPECT_EQ(shown(), u"<<MERGEFIELD>>");  // no data bound
  Template.MailMergeOptions().SetDataSource(&Sqlite);
  EXPECT_EQ(shown(), u"<<Name>>");
  Template.MailMergeOptions().SetViewMergedData(true);
  EXPECT_EQ(shown(), Names[0]);
}

TEST(CsvMailMergeDataSource, QuotesBreaksAndByteOrderMarks) {
  TdxCsvMailMergeDataSource csv;
  // A doubled quote inside quotes stands for one quote, and a comma or line break there belongs to
  // the value. The two text lines after the header are therefore one record, and the final line
  // break does not start another.
  csv.OpenText(u"A,B\n\"x, \"\"y\"\"\",\"two\nlines\"\n");
  ASSERT_EQ(csv.RecordCount(), 1);
  EXPECT_EQ(csv.Value(0).AsString(), u"x, \"y\"");
  EXPECT_EQ(csv.Value(1).AsString(), u"two\nlines");
  // The length 4 is given because the bytes contain a zero, at which a plain C string would end.
  // The literal is split so that "A" is not read as a further digit of the hex escape before it.
  EXPECT_EQ(TdxCsvMailMergeDataSource::DecodeText(std::string("\xFF\xFE" "A\0", 4)), u"A");
  EXPECT_EQ(TdxCsvMailMergeDataSource::DecodeText(std::string("\xFE\xFF\0" "A", 4)), u"A");
  EXPECT_EQ(TdxCsvMailMergeDataSource::DecodeText("\xEF\xBB\xBF" "Ď"), u"Ď");
}

}  // namespace
