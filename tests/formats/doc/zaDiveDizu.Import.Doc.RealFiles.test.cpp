// DOC files written by other programs, as found in the wild: an old version is
// refused with its message and loads nothing; damaged but readable files show their
// text.
#include "formats/core/zaDiveDizu.Import.PlainText.h"
#include "formats/doc/zaDiveDizu.Export.Doc.Exporter.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Format.h"
#include "formats/doc/zaDiveDizu.Import.Doc.Importer.h"
#include "model/TestStoryLookup.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.FloatingObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.Unicode.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

using namespace velmo::test;

namespace {

std::vector<uint8_t> FileBytes(const char* AName) {
  std::ifstream file(DataPath() / "doc" / AName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void ImportFile(TdxDocumentModel& AModel, const char* AName) {
  const std::vector<uint8_t> bytes = FileBytes(AName);
  ASSERT_FALSE(bytes.empty()) << AName;
  TdxMemoryStream stream(bytes);
  TdxDocImporter(AModel, nullptr).Import(&stream);
}

// Word 6 writes a compound file of an older version, Word 2 no compound file at all:
// both are refused by the reader, and opening them never shows their bytes as text.
TEST(DocFilesOfOtherPrograms, OlderWordFilesAreRefusedAndLoadNothing) {
  RegisterDocFormats();
  RegisterPlainTextFormats();
  for (const char* name : {"word6.doc", "word2.doc"}) {
    SCOPED_TRACE(name);
    const std::vector<uint8_t> bytes = FileBytes(name);
    ASSERT_FALSE(bytes.empty());
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    EXPECT_EQ(MessageOf([&] { TdxDocImporter(model, nullptr).Import(&stream); }),
              u"Only MS Word 97 and later versions are supported");
    EXPECT_EQ(StoryText(*model.GetPieceTable()), u"\r");
    TdxDocumentModel opened;
    opened.GetPieceTable()->InsertText(0, u"Kept");
    EXPECT_EQ(MessageOf([&] { opened.LoadDocumentFile((DataPath() / "doc" / name).u16string()); }),
              u"Only MS Word 97 and later versions are supported");
    EXPECT_EQ(StoryText(*opened.GetPieceTable()), u"Kept\r");
  }
  UnregisterPlainTextFormats();
  UnregisterDocFormats();
}

TEST(DocFilesOfOtherPrograms, DamagedFilesShowTheirText) {
  const struct {
    const char* File;
    std::u16string Text;  // a part of what the other program shows
  } cases[] = {
      // The style sheet's last description runs past the sheet's declared size.
      {"style-sheet-longer-than-declared.doc", u"Sunset:"},
      // The main text ends inside a field.
      {"field-open-at-the-end.doc", u"Approval Request Form"},
      // One byte changed in a table's description: the layout once asked for a row's
      // place among rows it was not in order with.
      {"table-row-damaged.doc", u"AN ADMINISTRATIVE RECEIVER'S RESPONSIBILITY"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.File);
    TdxDocumentModel model;
    ASSERT_NO_FATAL_FAILURE(ImportFile(model, test.File));
    ExpectConsistentStory(*model.GetPieceTable());
    EXPECT_NE(StoryText(*model.GetPieceTable()).find(test.Text), std::u16string::npos)
        << Utf16ToUtf8(StoryText(*model.GetPieceTable()));
  }
}

// Three hundred one-byte changes of a file of tables, headers and footers, each read on
// its own: every one ends with a document, whole in itself, or with the reader's refusal.
TEST(DocFilesOfOtherPrograms, OneByteChangesOfAFileOfTablesGiveADocumentOrARefusal) {
  const std::vector<uint8_t> original = FileBytes("table-row-damaged.doc");
  ASSERT_FALSE(original.empty());
  std::mt19937 random(173);
  std::uniform_int_distribution<size_t> offsets(0, original.size() - 1);
  std::uniform_int_distribution<int> values(0, 255);
  for (int32_t i = 0; i < 300; ++i) {
    std::vector<uint8_t> bytes = original;
    const size_t offset = offsets(random);
    bytes[offset] = static_cast<uint8_t>(values(random));
    SCOPED_TRACE(testing::Message() << "byte " << offset << " set to " << int{bytes[offset]});
    TdxDocumentModel model;
    TdxMemoryStream stream(bytes);
    try {
      TdxDocImporter(model, nullptr).Import(&stream);
    } catch (const EPlatformException&) {
      continue;
    }
    ExpectConsistentStory(*model.GetPieceTable());
  }
}

// A character page of the file is damaged (its offsets go back), and a field end stands
// in it: the page's text is read without formatting, its field characters on their own,
// and the field table makes them the marks they were, so the fields after it stay apart.
TEST(DocFilesOfOtherPrograms, TheTextAfterADamagedCharacterPageStaysOutsideTheFieldBeforeIt) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "field-open-at-the-end.doc"));
  ExpectConsistentStory(*model.GetPieceTable());
  const std::u16string shown = model.InternalAPI()->GetText();
  for (const char16_t* text : {u"Section 1 \u2013 (standard international travel)", u"Section 3:  Travel class other than economy",
                               u"Please return authorised form to Budget Centre"})
    EXPECT_NE(shown.find(text), std::u16string::npos) << Utf16ToUtf8(text);
}

// Word marks text and paragraph marks "the opposite of the style's bold" (0x81): under a bold
// heading style both are not bold, under a plain style both are bold, as the other program
// reads them.
TEST(DocFilesOfOtherPrograms, AMarkInvertingItsStylesBoldIsBoldOnlyUnderAPlainStyle) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "field-open-at-the-end.doc"));
  TdxPieceTable& story = *model.GetPieceTable();
  const struct {
    int32_t Paragraph;
    const char16_t* Text;
    bool StyleBold;
    bool Bold;
  } cases[] = {{1, u"Authorised forms to be retained by Budget Centre", true, false}, {5, u"School/Section:", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Paragraph);
    const auto& paragraph = static_cast<const TdxParagraph&>(*story.GetParagraphs()->GetItem(c.Paragraph));
    const auto& first = *story.GetRuns()->GetItem(paragraph.GetFirstRunIndex());
    const auto& mark = *story.GetRuns()->GetItem(paragraph.GetLastRunIndex());
    EXPECT_EQ(first.GetPlainText(story.TextBuffer()), c.Text);
    EXPECT_EQ(paragraph.GetParagraphStyle()->CharacterProperties().GetFontBold(), c.StyleBold);
    EXPECT_EQ(first.GetMergedCharacterProperties()->Info().GetFontBold(), c.Bold);
    EXPECT_EQ(mark.GetMergedCharacterProperties()->Info().GetFontBold(), c.Bold);
  }
}

// A drop-down form field keeps its entries in its form field data and has no result:
// it shows the entry chosen, here the default one, as its result.
TEST(DocFilesOfOtherPrograms, ADropDownFormFieldShowsItsChosenEntry) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "drop-down-form-field.doc"));
  ExpectConsistentStory(*model.GetPieceTable());
  EXPECT_EQ(StoryText(*model.GetPieceTable()), u"Duck\t:\t{ FORMDROPDOWN }riri\x203A\r\r");
}

// A phonetic guide (LibreOffice's ruby, written as Word writes it) is an EQ field with
// no result: its base text stands only in its code and becomes the field's result.
TEST(DocFilesOfOtherPrograms, APhoneticGuideShowsItsBaseText) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "phonetic-guide.doc"));
  TdxPieceTable& story = *model.GetPieceTable();
  ExpectConsistentStory(story);
  EXPECT_EQ(StoryText(story), u"Ruby { EQ \\* jc3 \\* \"Font:DejaVu Sans\" \\* hps12 \\o\\al(\\s\\up 11(とうきょう),東京)}東京\x203A end\r");
  ASSERT_EQ(story.Fields().GetCount(), 1);
  EXPECT_EQ(story.Fields().GetItem(0)->Result().GetText(story), u"東京");
}

// LibreOffice writes a group of shapes with text as a group whose own shape is anchored
// in the text: the text boxes of the group show their text in one text box of its place.
TEST(DocFilesOfOtherPrograms, TheTextBoxesOfAGroupShowTheirText) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "text-boxes-in-a-group.doc"));
  TdxPieceTable& main = *model.GetPieceTable();
  ExpectConsistentStory(main);
  std::vector<std::u16string> stories;
  for (int32_t i = 0; i < main.Runs()->GetCount(); ++i)
    if (auto* anchor = dynamic_cast<TdxFloatingObjectAnchorRun*>(main.Runs()->GetItem(i)))
      if (auto* content = dynamic_cast<TdxTextBoxFloatingObjectContent*>(&anchor->GetContent())) {
        stories.push_back(StoryText(*static_cast<TdxPieceTable*>(content->TextBox().PieceTable())));
        EXPECT_EQ(anchor->GetShape().GetOutlineColor(), TdxAlphaColors::Empty);
      }
  EXPECT_EQ(stories, std::vector<std::u16string>{u"日本語テスト\rOne English line\r"});
}

// Heading styles that carry a list number their paragraphs: the style keeps its list
// only when the lists are read before the styles.
TEST(DocFilesOfOtherPrograms, HeadingStylesNumberTheirParagraphsThroughTheirList) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "heading-styles-with-a-list.doc"));
  const std::pair<int32_t, std::u16string> expected[] = {{0, u"1"}, {1, u"1.1"}, {3, u"2"}, {4, u"2.1"}, {5, u"2.2"}};
  for (const auto& [index, number] : expected) {
    const auto& paragraph = static_cast<const TdxParagraph&>(*model.GetPieceTable()->GetParagraphs()->GetItem(index));
    EXPECT_EQ(paragraph.GetNumberingListText(), number) << index;
  }
}

// A shown document's views and background formatter lay the model out between its updates:
// a file read into it has to replace the old content inside one update that reports the load.
TEST(DocFilesOfOtherPrograms, AFileReadIntoADocumentReplacesItsContentInOneUpdateThatReportsTheLoad) {
  const std::vector<uint8_t> bytes = FileBytes("field-open-at-the-end.doc");
  ASSERT_FALSE(bytes.empty());
  TdxDocumentModel model;
  model.GetPieceTable()->InsertPlainText(0, u"Old text");
  int updates = 0;
  bool loadReported = false;
  model.OnBeginDocumentUpdate().Add([&](void*, const TdxEventArgs&) { ++updates; });
  model.OnEndDocumentUpdate().Add([&](void*, const TdxEventArgs& AArgs) {
    const auto& args = static_cast<const TdxDocumentUpdateCompleteEventArgs&>(AArgs);
    loadReported = args.DeferredChanges()->ChangeActions().Contains(TdxDocumentModelChangeAction::RaiseDocumentLoaded);
  });
  TdxMemoryStream stream(bytes);
  TdxDocImporter(model, nullptr).Import(&stream);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(loadReported);
  EXPECT_FALSE(model.GetIsUpdateLocked());
  const std::u16string text = StoryText(*model.GetPieceTable());
  EXPECT_EQ(text.find(u"Old text"), std::u16string::npos);
  EXPECT_NE(text.find(u"Approval Request Form"), std::u16string::npos);
}

// The font table of a file another program wrote names TradeGothic, a swiss font this
// machine lacks: its text is measured in a sans face, and our own save keeps the entry.
TEST(DocFilesOfOtherPrograms, AMissingSwissFontIsMeasuredInASansFaceAndItsEntryIsSaved) {
  TdxDocumentModel model;
  ASSERT_NO_FATAL_FAILURE(ImportFile(model, "missing-swiss-font.doc"));
  EXPECT_EQ(FamilyOfRunStarting(*model.GetPieceTable(), u"Seats"), u"Liberation Sans");
  const TdxDocumentFont* font = FindDocumentFontTable(model)->Find(u"TradeGothic");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->Family, TdxFontFamilyKind::Swiss);
  EXPECT_EQ(font->Panose, (TdxPanose{2, 11, 6, 3, 2, 2, 2, 2, 2, 4}));

  TdxMemoryStream output;
  TdxDocExporter(&model, nullptr).Export(output);
  TdxDocumentModel read;
  TdxMemoryStream saved(output.TakeData());
  TdxDocImporter(read, nullptr).Import(&saved);
  const TdxDocumentFont* written = FindDocumentFontTable(read)->Find(u"TradeGothic");
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(*written, *font);
  EXPECT_EQ(FamilyOfRunStarting(*read.GetPieceTable(), u"Seats"), u"Liberation Sans");
}

}  // namespace
