// A save with no edit keeps the number each paragraph shows: real files of list
// overrides, levels that restart only after a level further up, and definitions without
// identifiers of their own, saved in each format and read back.
#include "formats/zaDiveDizu.DocumentFormats.h"

#include "fields/zaDiveDizu.NumberConverters.EnglishUS.h"
#include "model/zaDiveDizu.DocumentModel.OrdinalNumberConverters.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Stream.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using F = TzaDiveDizuDocumentFormat;

struct TFormat {
  F Format;
  const char* Name;
};

constexpr TFormat Targets[] = {{F::Rtf, "rtf"}, {F::Doc, "doc"}, {F::OpenXml, "docx"}};

// A paragraph whose text starts with Text shows Number.
struct TShown {
  std::u16string_view Text;
  std::u16string_view Number;
};

struct TFileCase {
  const char* File;
  F Format;
  std::vector<TShown> Shown;
};

// The numbers the files were made to show, which LibreOffice prints as well except where
// it restarts a level the file continues ("1.b.III", "1.b.ii.").
const TFileCase Files[] = {
    {"override_list_numbering.doc",
     F::Doc,
     {{u"1.b.III", u"1.b.III"}, {u"2.a.I", u"2.a.I"}, {u"2.18.2.1", u"2.18.2.1"}, {u"01..1", u"01..1"}, {u"1st.2.2someOtherText.1", u"1st.2.2someOtherText.1"}}},
    {"NumberingWOverrides.docx", F::OpenXml, {{u"B", u"B"}, {u"C", u"C"}, {u"A", u"A"}}},
    {"docx-lists-ids-from-1-to-doc.docx", F::OpenXml, {{u"two b", u"b."}, {u"Roman one", u"I)"}, {u"Roman two", u"II)"}}},
    {"docx-list-style-restarts.docx", F::OpenXml, {{u"one b ii", u"1.b.ii."}, {u"two a v", u"2.a.v."}}},
    {"docx-nested-lists-no-nsid.docx",
     F::OpenXml,
     {{u"Plain item", u""}, {u"Apple", u"\u25E6"}, {u"First a ii", u"ii."}, {u"First b", u"b."}, {u"Second", u"2."}}},
};

// A Symbol font's private-use code prints as its byte value, which is what RTF keeps.
std::u16string Printed(std::u16string AText) {
  for (char16_t& c : AText)
    if (c >= 0xF020 && c <= 0xF0FF) c = static_cast<char16_t>(c - 0xF000);
  return AText;
}

std::u16string TextOf(TdxPieceTable& AStory, const TdxParagraph& AParagraph) {
  std::u16string text;
  for (int32_t run = AParagraph.GetFirstRunIndex(); run < AParagraph.GetLastRunIndex(); ++run)
    text += AStory.GetRunNonEmptyText(run);
  return text;
}

// What shows before the paragraph's text: the number, the character after it, and the
// number's font.
struct TNumber {
  std::u16string Text;
  std::u16string Number;
  std::u16string Separator;
  std::u16string Font;

  bool operator==(const TNumber&) const = default;
};

void PrintTo(const TNumber& ANumber, std::ostream* AStream) {
  *AStream << Utf16ToUtf8(ANumber.Text) << ": \"" << Utf16ToUtf8(ANumber.Number) << "\" + \""
           << Utf16ToUtf8(ANumber.Separator) << "\" in " << Utf16ToUtf8(ANumber.Font);
}

std::vector<TNumber> NumbersOf(TdxDocumentModel& AModel) {
  TdxPieceTable& story = *AModel.GetPieceTable();
  std::vector<TNumber> numbers;
  for (int32_t i = 0; i < story.GetParagraphCount(); ++i) {
    const auto& paragraph = static_cast<const TdxParagraph&>(*story.GetParagraphs()->GetItem(i));
    TNumber number{TextOf(story, paragraph), {}, {}, {}};
    if (paragraph.IsInList()) {
      number.Number = Printed(paragraph.GetNumberingListText());
      number.Separator = paragraph.GetListLevelSeparator();
      number.Font = paragraph.GetNumerationCharacterProperties()->Info().GetFontName();
    }
    numbers.push_back(number);
  }
  return numbers;
}

void ExpectShown(const std::vector<TNumber>& ANumbers, const std::vector<TShown>& AShown) {
  for (const TShown& shown : AShown) {
    const auto found = std::ranges::find_if(ANumbers, [&](const TNumber& A) { return A.Text.starts_with(shown.Text); });
    ASSERT_NE(found, ANumbers.end()) << Utf16ToUtf8(std::u16string(shown.Text));
    EXPECT_EQ(found->Number, shown.Number) << Utf16ToUtf8(std::u16string(shown.Text));
  }
}

std::vector<uint8_t> Saved(TdxDocumentModel& AModel, F AFormat) {
  TdxMemoryStream stream;
  AModel.SaveDocument(stream, AFormat, nullptr, u"");
  return stream.TakeData();
}

void Load(TdxDocumentModel& AModel, std::vector<uint8_t> AData, F AFormat) {
  TdxMemoryStream stream(std::move(AData));
  AModel.LoadDocument(stream, AFormat, nullptr, u"");
}

// Ordinal numbers ("1st") are spelled by the converters of the fields, as in the program.
class ListsRoundTrip : public ::testing::Test {
protected:
  ListsRoundTrip() {
    RegisterDocumentFormats();
    TdxOrdinalBasedNumberConverter::SetWordConverterMaker(CreateEnglishWordNumberConverter);
  }
  ~ListsRoundTrip() override { TdxOrdinalBasedNumberConverter::SetWordConverterMaker(nullptr); }
};

// Each save starts from a file read anew: a writer may name the lists it writes.
TEST_F(ListsRoundTrip, EveryParagraphShowsTheSameNumberAfterASaveInEachFormat) {
  for (const TFileCase& file : Files) {
    SCOPED_TRACE(file.File);
    TdxMemoryStream stream;
    stream.LoadFromFile(velmo::test::DataPath() / "lists" / file.File);
    const std::vector<uint8_t> bytes = stream.TakeData();
    for (const TFormat& target : Targets) {
      SCOPED_TRACE(target.Name);
      TdxDocumentModel original;
      Load(original, bytes, file.Format);
      const std::vector<TNumber> expected = NumbersOf(original);
      ExpectShown(expected, file.Shown);
      TdxDocumentModel read;
      Load(read, Saved(original, target.Format), target.Format);
      const std::vector<TNumber> numbers = NumbersOf(read);
      ASSERT_EQ(numbers.size(), expected.size());
      for (size_t i = 0; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], expected[i]) << "paragraph " << i;
      ExpectShown(numbers, file.Shown);
    }
  }
}

}  // namespace
