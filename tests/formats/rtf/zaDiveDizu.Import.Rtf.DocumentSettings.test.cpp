// Document variables, mail-merge settings and the password hashes of the information group.
#include "RtfModelLoad.h"

#include "fields/zaDiveDizu.DocumentModel.MailMerge.h"
#include "model/zaDiveDizu.DocumentModel.DocumentProperties.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.ProtectionFormatting.h"
#include "platform/Platform.Exceptions.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using velmo::test::LoadRtfModel;

// Wraps the body in the outer RTF group, so a case needs to hold just the groups it is about.
std::unique_ptr<TdxDocumentModel> Load(const std::string& ABody) { return LoadRtfModel("{\\rtf1 " + ABody + "}"); }

// Copies the variables into an ordered map, so a test compares names and values in one step,
// whatever order the collection lists them in.
std::map<std::u16string, std::u16string> VariablesOf(TdxDocumentModel& AModel) {
  std::map<std::u16string, std::u16string> result;
  const TdxDocumentVariableCollection& variables = AModel.Variables();
  for (const std::u16string& name : variables.GetVariableNames()) result[name] = variables.GetItem(name).AsString();
  return result;
}

// Turns a refused import into its message. A body that loads gives "no error", so a missing
// exception shows up as a plain text mismatch; exceptions of other types pass through and fail the
// test.
std::u16string ErrorOf(const std::string& ABody) {
  try {
    Load(ABody);
  } catch (const EPlatformException& e) {
    return e.Message();
  }
  return u"no error";
}

// The binary record of "passwordhash" as hexadecimal text.
std::string HashRecord(uint32_t AAlgorithm, uint32_t ASpinCount, const std::vector<uint8_t>& AHash,
                       const std::vector<uint8_t>& APrefix, uint32_t AHashLength) {
  std::vector<uint8_t> bytes(12, 0);
  // Seven 32-bit values follow the 12 zero bytes, lowest byte first, so 100000 (0x186A0) is
  // written a0 86 01 00. The header is thus 12 + 7 * 4 = 40 bytes, and the hash starts at offset
  // 40. The hash length comes from its own parameter and not from AHash, which lets a test write a
  // record whose length doesn't match its data.
  for (uint32_t value : {AAlgorithm, ASpinCount, AHashLength, static_cast<uint32_t>(APrefix.size()), 0u, 0u, 0u})
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  bytes.insert(bytes.end(), AHash.begin(), AHash.end());
  // The prefix comes straight after the hash, so its offset depends on the hash length: with a
  // 3-byte hash it starts at 43.
  bytes.insert(bytes.end(), APrefix.begin(), APrefix.end());
  std::string hex;
  // Room for two hex digits and the terminating null that snprintf writes.
  char digits[3];
  for (uint8_t byte : bytes) {
    std::snprintf(digits, sizeof digits, "%02x", byte);
    hex += digits;
  }
  return "{\\info{\\*\\passwordhash " + hex + "}}";
}

TEST(RtfDocumentVariablesTest, NamesAndValues) {
  struct TCase {
    const char* Body;
    std::map<std::u16string, std::u16string> Expected;
  };
  // Values lose their outer spaces, and a variable with an empty name or no value is not stored. A
  // semicolon escaped as \'3b stays in the value, while a bare one cuts it off: {x;y} gives "x".
  // Of two value groups the last wins. The __dx_updateDocVarBeforePrint name is not kept as a
  // variable.
  const TCase cases[] = {
      {"{\\*\\docvar {Version}{ 3 }}", {{u"Version", u"3"}}},
      {"{\\*\\docvar {Name}}", {}},
      {"{\\*\\docvar {Name}{}}", {}},
      {"{\\*\\docvar {}{value}}", {}},
      {"{\\*\\docvar {a}{x\\'3by}}{\\*\\docvar {b}{x;y}}", {{u"a", u"x;y"}, {u"b", u"x"}}},
      {"{\\*\\docvar {a}{first}{second}}", {{u"a", u"second"}}},
      {"{\\*\\docvar {__dx_updateDocVarBeforePrint}{never}}", {}},
  };
  for (const TCase& c : cases) {
    const auto model = Load(c.Body);
    EXPECT_EQ(VariablesOf(*model), c.Expected) << c.Body;
  }
}

TEST(RtfDocumentVariablesTest, TheUpdateBeforePrintVariableSetsTheProperty) {
  using U = TdxUpdateDocVariablesBeforePrint;
  // The value is matched with letter case: "never" is recognised, but "Never" falls back to Auto.
  const std::pair<const char*, U> cases[] = {{"never", U::Never}, {"Never", U::Auto}, {"always", U::Always}};
  for (const auto& [value, expected] : cases) {
    const auto model = Load(std::string("{\\*\\docvar {__dx_updateDocVarBeforePrint}{") + value + "}}");
    EXPECT_EQ(model->DocumentProperties().GetUpdateDocVariablesBeforePrint(), expected) << value;
  }
}

TEST(RtfMailMergeTest, SettingsAreStoredAsText) {
  const auto model = Load(
      "{\\*\\mailmerge\\mmmaintypecatalog{\\*\\mmconnectstr \"DSN=x;DBQ=C:\\\\db.mdb\"}{\\*\\mmquery SELECT * FROM "
      "caf\\u233?}{\\*\\mmdatasource  C:\\\\data.csv }}text");
  const TdxMailMergeProperties& properties = TdxMailMergeProperties::Of(*model);
  EXPECT_EQ(properties.ConnectionString.Get(), u"DSN=x;DBQ=C:\\db.mdb");
  EXPECT_EQ(properties.Query.Get(), u"SELECT * FROM caf\u00e9");
  // The first space after \mmdatasource ends the keyword. The second one and the trailing space
  // belong to the text and are trimmed.
  EXPECT_EQ(properties.DataSource.Get(), u"C:\\data.csv");
  // Kept as data only: no source is bound to the document.
  EXPECT_EQ(model->MailMergeOptions().DataSource(), nullptr);
  // The settings groups add nothing to the body: its first run is the text after them.
  EXPECT_EQ(model->GetPieceTable()->GetRunNonEmptyText(0), u"text");
}

TEST(RtfMailMergeTest, FieldMapGroupsEditOneEntry) {
  // The second \mmodsofldmpdata group changes the entry made by the first instead of adding
  // another. What it doesn't mention, such as the mapped name and column 3, stays.
  const auto model = Load(
      "{\\*\\mailmerge{\\*\\mmodsofldmpdata\\mmfttypedbcolumn{\\*\\mmodsoname A}{\\*\\mmodsomappedname First}"
      "\\mmodsofmcolumn3\\mmodsolid1033}{\\*\\mmodsofldmpdata{\\*\\mmodsoname B}\\mmodsolid-5\\mmodsodynaddr}}");
  auto& entries = TdxMailMergeProperties::Of(*model).DataSourceObjectProperties().FieldsMapData();
  ASSERT_EQ(entries.size(), 1u);
  const TdxFieldMapData& entry = *entries[0];
  EXPECT_EQ(entry.ColumnName.Get(), u"B");
  EXPECT_EQ(entry.MappedName.Get(), u"First");
  EXPECT_EQ(entry.FieldType.Get(), TdxMailMergeFieldType::DbColumn);
  EXPECT_EQ(entry.ColumnIndex.Get(), 3);
  // The second group's \mmodsolid-5 replaces 1033, and the negative number is stored as 0.
  EXPECT_EQ(entry.MergeFieldNameLanguageId.Get(), 0);
  EXPECT_TRUE(entry.DynamicAddress.Get());
  const auto other = Load("{\\*\\mailmerge{\\*\\mmodsofldmpdata\\mmodsofmcolumn\\mmodsodynaddr0\\mmfttypenull}}");
  const TdxFieldMapData& second = *TdxMailMergeProperties::Of(*other).DataSourceObjectProperties().FieldsMapData()[0];
  // \mmodsofmcolumn without a number gives -1, so it can't be mistaken for column 0.
  EXPECT_EQ(second.ColumnIndex.Get(), -1);
  EXPECT_FALSE(second.DynamicAddress.Get());
  EXPECT_EQ(second.FieldType.Get(), TdxMailMergeFieldType::Null);
}

TEST(RtfInformationTest, OnlyThePasswordHashIsKept) {
  const auto model = Load("{\\info{\\title T}{\\author A}{\\*\\password 1a2b3c4d5e}}text");
  // The first four bytes are kept in reverse order: 1a 2b 3c 4d becomes 4d 3c 2b 1a, and the fifth
  // byte, 5e, is ignored. Fewer than four bytes, as in "1a2b" below, make the file invalid.
  EXPECT_EQ(model->ProtectionProperties().GetWord2003PasswordHash(), (TdxBytes{0x4d, 0x3c, 0x2b, 0x1a}));
  EXPECT_EQ(model->GetPieceTable()->GetRunNonEmptyText(0), u"text");
  EXPECT_EQ(ErrorOf("{\\info{\\*\\password 1a2b}}"), u"Invalid RTF file");
}

TEST(RtfInformationTest, PasswordHashRecord) {
  const auto model = Load(HashRecord(0x800E, 100000, {1, 2, 3}, {9, 8}, 3));
  const TdxDocumentProtectionProperties& protection = model->ProtectionProperties();
  EXPECT_EQ(protection.GetHashAlgorithmType(), TdxHashAlgorithmType::SHA512);
  EXPECT_EQ(protection.GetHashIterationCount(), 100000);
  EXPECT_EQ(protection.GetPasswordHash(), (TdxBytes{1, 2, 3}));
  EXPECT_EQ(protection.GetPasswordPrefix(), (TdxBytes{9, 8}));
  // An algorithm number the import doesn't know loads as None instead of failing, and an empty
  // prefix is accepted.
  const auto unknown = Load(HashRecord(0xFF, 1, {1}, {}, 1));
  EXPECT_EQ(unknown->ProtectionProperties().GetHashAlgorithmType(), TdxHashAlgorithmType::None);
  EXPECT_TRUE(unknown->ProtectionProperties().GetPasswordPrefix().empty());
}

// A record too long for its fields, or shorter than its lengths, refuses the file.
TEST(RtfInformationTest, BadPasswordHashRecordsFailTheImport) {
  // The first two records state their lengths truthfully, but a hash or prefix of 129 bytes is too
  // long. The third claims 5 hash bytes when 2 follow, so reading it would run past the end of the
  // record.
  const std::string records[] = {
      HashRecord(4, 1, std::vector<uint8_t>(129, 7), {}, 129),
      HashRecord(4, 1, {1}, std::vector<uint8_t>(129, 7), 1),
      HashRecord(4, 1, {1, 2}, {}, 5),
  };
  for (const std::string& record : records) EXPECT_EQ(ErrorOf(record), u"Invalid RTF file");
}

}  // namespace
