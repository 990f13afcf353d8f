/*
 * Checks TOC, which gathers headings, TC entries or captions from a story into a result model with
 * a paragraph for each entry. The fixture builds the document, Generate prepares and calculates a
 * TOC field, and Entries reduces the result to text, style and page reference so that lists can be
 * compared. Generating also changes the story, as headings get _Toc bookmarks for the entries to
 * refer to, so a second run in the same test meets those of the first. The remaining tests look at
 * option parsing, the document's updater and bookmark naming.
 */
#include "fields/zaDiveDizu.DocumentModel.Fields.TocField.h"

#include "TestContentFields.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.PageRefField.h"
#include "foundation/zaDiveDizu.Utils.OfficeImage.h"
#include "model/zaDiveDizu.DocumentModel.Bookmarks.h"
#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "model/zaDiveDizu.DocumentModel.Styles.h"
#include "model/zaDiveDizu.DocumentModel.TabFormatting.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace velmo::test;

namespace {

// Puts every position on page 1, so page references get a number once the service is added.
class TFirstPage : public IdxFieldPageLayoutService {
public:
  std::optional<int32_t> GetPageOrdinal(TdxPieceTable&, int32_t) override { return 1; }
};

struct TEntry {
  std::u16string Text;  // up to the separator
  std::u16string Style;
  // Whether the paragraph holds a PAGEREF to a _Toc bookmark.
  bool HasPageRef;
  bool operator==(const TEntry&) const = default;
};

// Lets gtest print entries when a comparison fails; it has to stand in the namespace of TEntry to
// be found. Characters are narrowed one by one, which suits the plain ASCII texts used here.
std::ostream& operator<<(std::ostream& AStream, const TEntry& AEntry) {
  return AStream << std::string(AEntry.Text.begin(), AEntry.Text.end()) << " / "
                 << std::string(AEntry.Style.begin(), AEntry.Style.end()) << (AEntry.HasPageRef ? " +page" : "");
}

class TocField : public TContentFieldTest {
protected:
  // A paragraph of AText in the style at AStyle, added before the story's last one.
  void AddParagraph(const std::u16string& AText, int32_t AStyle = 0) {
    // The last paragraph takes the text, and the break inserted behind it makes a new last one.
    // The index is read first because the insertion raises the count.
    const int32_t index = Story.GetParagraphCount() - 1;
    Story.InsertText(Story.GetDocumentEndLogPosition(), AText);
    Story.InsertParagraph(Story.GetDocumentEndLogPosition());
    Paragraph(index).SetParagraphStyleIndex(AStyle);
    // Puts the new last paragraph back to the default style, so that a heading's style does not
    // carry over to whatever is added next.
    Paragraph(index + 1).SetParagraphStyleIndex(0);
  }
  void AddHeading(const std::u16string& AText, int32_t ALevel) {
    AddParagraph(AText, Model.GetParagraphStyles()->GetHeadingParagraphStyle(ALevel));
  }
  TdxParagraph& Paragraph(int32_t AIndex) { return *static_cast<TdxParagraph*>(Story.GetParagraphs()->GetItem(AIndex)); }
  // Headings on levels 1 to 3, with a body paragraph between them that must never be listed.
  void AddOutline() {
    AddHeading(u"Intro", 1);
    AddParagraph(u"Body text");
    AddHeading(u"Details", 2);
    AddHeading(u"Fine print", 3);
  }
  // The field's result model after preparation and calculation.
  TdxDocumentModel* Generate(const std::u16string& ACode) {
    TdxField& field = Field(u"{ " + ACode + u"|}");
    Service.PrepareField(Story, field, TdxUpdateFieldOperationType::Normal);
    // Kept in a member because the returned model is reached through this result. The next call
    // replaces it, so finish with one model before generating another. Each call also leaves one
    // more TOC field in the story.
    FResult = Calculate(field);
    return FResult ? static_cast<TdxDocumentModel*>(FResult->Value()->DocumentModel()) : nullptr;
  }
  static std::vector<TEntry> Entries(TdxDocumentModel* AModel) {
    std::vector<TEntry> entries;
    if (!AModel) return entries;
    TdxPieceTable& story = *AModel->GetPieceTable();
    for (int32_t i = 0; i < story.GetParagraphCount(); ++i) {
      auto& paragraph = *static_cast<TdxParagraph*>(story.GetParagraphs()->GetItem(i));
      std::u16string text;
      // Stops before the last run, which is the paragraph mark, so an empty paragraph gives an
      // empty text and is skipped.
      for (int32_t r = paragraph.GetFirstRunIndex(); r < paragraph.GetLastRunIndex(); ++r)
        text += story.GetRunNonEmptyText(r);
      if (text.empty()) continue;
      // Cuts at the first tab or field start mark, whichever comes first. If there is neither, as
      // in the "no entries" line, find_first_of gives npos and substr takes the whole text.
      entries.push_back({text.substr(0, text.find_first_of(u"\t\x13")), paragraph.GetParagraphStyle()->StyleName(),
                         text.find(u"PAGEREF _Toc") != std::u16string::npos});
    }
    return entries;
  }
  std::vector<TEntry> EntriesOf(const std::u16string& ACode) { return Entries(Generate(ACode)); }
  // Collects every bookmark of the story, whatever its name, so it is meant for tests that make
  // none of their own.
  std::set<std::u16string> TocBookmarks() const {
    std::set<std::u16string> names;
    for (int32_t i = 0; i < Story.Bookmarks().GetCount(); ++i) names.insert(Story.Bookmarks().GetItem(i)->Name());
    return names;
  }

  std::unique_ptr<TdxCalculateFieldResult> FResult;
};

TEST(TocGeneratorOptions, LevelTextsAndStylePairs) {
  using O = TdxTocGeneratorOptions;
  // A text of the form first-last gives that range. A reversed range, letters, a third part or an
  // empty text make the second argument count instead, here 1-9.
  EXPECT_EQ(O::LevelsOrDefault(u"2-4", u"1-9"), (O::TLevels{2, 3, 4}));
  for (const char16_t* invalid : {u"3-1", u"a-b", u"1-2-3", u""})
    EXPECT_EQ(O::LevelsOrDefault(invalid, u"1-9"), (O::TLevels{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The default text is read by the same rule but has nothing to fall back on, so x gives no
  // levels at all.
  EXPECT_EQ(O::LevelsOrDefault(std::nullopt, u"x"), O::TLevels{});
  // Names and levels come in pairs, with the spaces around them trimmed. Title,1 and Sub,2 are
  // kept, Odd is dropped because 12 is no outline level, and Trailing has no level to go with it.
  const auto styles = O::ParseAdditionalStyles(u"Title,1, Odd ,12,Sub , 2,Trailing");
  ASSERT_EQ(styles.size(), 2u);
  EXPECT_EQ(styles[0].FStyleName, u"Title");
  EXPECT_EQ(styles[0].FOutlineLevel, 1);
  EXPECT_EQ(styles[1].FStyleName, u"Sub");
  EXPECT_EQ(styles[1].FOutlineLevel, 2);
}

TEST_F(TocField, HeadingLevelsFromTheOutlineSwitch) {
  AddOutline();
  const std::vector<TEntry> all{{u"Intro", u"TOC 1", true}, {u"Details", u"TOC 2", true}, {u"Fine print", u"TOC 3", true}};
  EXPECT_EQ(EntriesOf(u"TOC"), all);
  // An unusable range does not empty the table: the result equals that of a TOC without the
  // switch.
  for (const char16_t* fallback : {u"TOC \\o \"3-1\"", u"TOC \\o \"a-b\"", u"TOC \\o \"1-2-3\""})
    EXPECT_EQ(EntriesOf(fallback), all);
  EXPECT_EQ(EntriesOf(u"TOC \\o \"2-3\""), (std::vector<TEntry>{all[1], all[2]}));
}

TEST_F(TocField, StylePairsWithABadLevelAreIgnored) {
  const int32_t title = Model.GetParagraphStyles()->Add(
      std::make_unique<TdxParagraphStyle>(&Model, u"Title", Model.GetParagraphStyles()->DefaultItem()));
  const int32_t note = Model.GetParagraphStyles()->Add(
      std::make_unique<TdxParagraphStyle>(&Model, u"Note", Model.GetParagraphStyles()->DefaultItem()));
  AddParagraph(u"Cover", title);
  AddParagraph(u"Aside", note);
  // Neither style is a heading, so \o lists nothing here. Cover comes in through the pair Title,1,
  // while the level 12 given for Note is ignored.
  EXPECT_EQ(EntriesOf(u"TOC \\o \"1-3\" \\t \"Title,1,Note,12\""), (std::vector<TEntry>{{u"Cover", u"TOC 1", true}}));
}

TEST_F(TocField, EntryAndCaptionSwitchesDropTheHeadings) {
  AddHeading(u"Intro", 1);
  Field(u"{ TC \"Entry A\" \\l 2 \\f X|}");
  AddParagraph(u" tail");
  const std::vector<TEntry> entry{{u"Entry A", u"TOC 2", true}};
  // Once \l or \f asks for TC entries and no \o is given, the heading Intro is left out. The entry
  // appears with its own text and level 2, without the " tail" that follows it in the paragraph.
  EXPECT_EQ(EntriesOf(u"TOC \\l \"1-3\""), entry);
  EXPECT_EQ(EntriesOf(u"TOC \\f X"), entry);
  EXPECT_EQ(Entries(Generate(u"TOC \\c Figure")).size(), 1u);  // the "no entries" text alone
  EXPECT_EQ(EntriesOf(u"TOC \\c Figure")[0].Text, u"No table of contents entries found.");
}

TEST_F(TocField, CaptionsOfTheNamedSequenceWithTheirNumberAsPrefix) {
  const int32_t index = Story.GetParagraphCount() - 1;
  Field(u"Figure { SEQ Figure|1}: A cat");
  Story.InsertParagraph(Story.GetDocumentEndLogPosition());
  Field(u"Table { SEQ Table|1}: Prices");
  Story.InsertParagraph(Story.GetDocumentEndLogPosition());
  ASSERT_EQ(Paragraph(index).GetIndex(), index);
  // The caption of Table belongs to another sequence and stays out.
  EXPECT_EQ(EntriesOf(u"TOC \\c Figure"), (std::vector<TEntry>{{u"Figure 1: A cat", u"TOC 1", true}}));
  // \s puts the number of the named sequence before the page number and \d gives the text between
  // them. No layout is present, so the page itself is empty and the tab is followed by "1:" alone.
  const std::u16string text = ModelText(Generate(u"TOC \\c Figure \\s Figure \\d \":\""));
  EXPECT_NE(text.find(u"\t1:"), std::u16string::npos) << std::string(text.begin(), text.end());
}

TEST_F(TocField, APictureInAHeadingIsCopiedIntoItsEntry) {
  AddHeading(u"Logo", 1);
  auto image = std::make_unique<TdxOfficeImage>();
  TdxOfficeImageReference picture(&Model.ImageCache(), Model.ImageCache().AddImage(std::move(image), 7));
  // Position 0 is the start of the heading, the story's first paragraph, so the picture stands in
  // front of "Logo".
  Story.InsertInlinePicture(0, picture, 50, 50);
  TdxDocumentModel* result = Generate(u"TOC");
  ASSERT_NE(result, nullptr);
  TdxPieceTable& entries = *result->GetPieceTable();
  int32_t pictures = 0;
  for (int32_t i = 0; i < entries.GetRuns()->GetCount(); ++i)
    if (auto* run = dynamic_cast<TdxInlinePictureRun*>(entries.GetRuns()->GetItem(i))) {
      ++pictures;
      // The two 50s given at insertion do not reach the copy, whose scale reads 100.
      EXPECT_EQ(run->GetScaleX(), 100);
    }
  EXPECT_EQ(pictures, 1);
  const std::vector<TEntry> listed = Entries(result);
  ASSERT_EQ(listed.size(), 1u);
  // Compares just the end of the text, since the picture's run in front may add a character of its
  // own.
  EXPECT_TRUE(listed[0].Text.ends_with(u"Logo"));
  EXPECT_TRUE(listed[0].HasPageRef);
}

TEST_F(TocField, BookmarkRangeOwnOutlineLevelsAndSeparator) {
  AddHeading(u"Before", 1);
  // The story's end is noted before and after the two paragraphs are added. The bookmark spans the
  // difference, which leaves Before and After outside.
  const int32_t start = Story.GetDocumentEndLogPosition();
  AddHeading(u"Inside", 1);
  AddParagraph(u"Own level");
  // The paragraph just added is the last but one, because AddParagraph leaves an empty one behind
  // it.
  Paragraph(Story.GetParagraphCount() - 2).SetOutlineLevel(2);
  const int32_t end = Story.GetDocumentEndLogPosition();
  AddHeading(u"After", 1);
  Story.CreateBookmark(start, end - start, u"Part");
  EXPECT_EQ(EntriesOf(u"TOC \\b Part"), (std::vector<TEntry>{{u"Inside", u"TOC 1", true}}));
  EXPECT_EQ(EntriesOf(u"TOC \\b Part \\u"),
            (std::vector<TEntry>{{u"Inside", u"TOC 1", true}, {u"Own level", u"TOC 2", true}}));
  // A bookmark that does not exist sets no limit: the headings Before, Inside and After are all
  // listed.
  EXPECT_EQ(EntriesOf(u"TOC \\b Missing").size(), 3u);
  const std::u16string text = ModelText(Generate(u"TOC \\b Part \\p \" ~ \""));
  EXPECT_NE(text.find(u"Inside ~ "), std::u16string::npos);
  // The \p text takes the place of the tab, so no tab may be left in the result.
  EXPECT_EQ(text.find(u'\t'), std::u16string::npos);
}

TEST_F(TocField, NoPageNumberLevels) {
  AddOutline();
  // \n alone drops the page reference at each level; with the range 2-3, as below, level 1 keeps
  // it.
  EXPECT_EQ(EntriesOf(u"TOC \\n"), (std::vector<TEntry>{{u"Intro", u"TOC 1", false},
                                                        {u"Details", u"TOC 2", false},
                                                        {u"Fine print", u"TOC 3", false}}));
  EXPECT_EQ(EntriesOf(u"TOC \\n 2-3"), (std::vector<TEntry>{{u"Intro", u"TOC 1", true},
                                                            {u"Details", u"TOC 2", false},
                                                            {u"Fine print", u"TOC 3", false}}));
}

TEST_F(TocField, AHeadingInsideATocResultIsNotListed) {
  AddHeading(u"Listed", 1);
  const int32_t index = Story.GetParagraphCount() - 1;
  // The field goes into the last paragraph, which then gets a heading style. It would be listed
  // like any other heading if it did not lie inside the result of a TOC.
  Field(u"{ TOC |Old entry}");
  Paragraph(index).SetParagraphStyleIndex(Model.GetParagraphStyles()->GetHeadingParagraphStyle(1));
  Story.InsertParagraph(Story.GetDocumentEndLogPosition());
  // The paragraph after the break is reset, so that the heading style stays with the old entry and
  // the TOC fields added later do not count as headings.
  Paragraph(index + 1).SetParagraphStyleIndex(0);
  EXPECT_EQ(EntriesOf(u"TOC"), (std::vector<TEntry>{{u"Listed", u"TOC 1", true}}));
}

TEST_F(TocField, BookmarksStartAtTheFirstVisibleCharacterAndAreReused) {
  AddHeading(u"   Spaced", 1);
  Generate(u"TOC");
  ASSERT_EQ(Story.Bookmarks().GetCount(), 1);
  const TdxBookmark& bookmark = *Story.Bookmarks().GetItem(0);
  // The three leading spaces are passed over: the bookmark runs from 3 to 9, which covers the six
  // letters of "Spaced".
  EXPECT_EQ(bookmark.GetNormalizedStart(), 3);
  EXPECT_EQ(bookmark.GetNormalizedEnd(), 9);
  EXPECT_EQ(bookmark.Name().rfind(u"_Toc", 0), 0u);
  const auto names = TocBookmarks();
  // The second table has to find the bookmark made for the first. Otherwise each update would
  // leave another set of names in the document.
  Generate(u"TOC");
  EXPECT_EQ(TocBookmarks(), names);
}

TEST_F(TocField, EntriesHaveARightDotTabAtTheTextWidthAndPageNumbersWithALayout) {
  TdxSection& section = *Model.GetSections()->GetItem(0);
  // 12000 less the margins of 1000 and 1500 leaves a text width of 9500, which is where the tab is
  // expected.
  section.Page().SetWidth(12000);
  section.Margins().SetLeft(1000);
  section.Margins().SetRight(1500);
  AddHeading(u"Intro", 1);
  Model.AddService<IdxFieldPageLayoutService>(std::make_shared<TFirstPage>());
  TdxDocumentModel* result = Generate(u"TOC \\h");
  ASSERT_NE(result, nullptr);
  auto& entry = *static_cast<TdxParagraph*>(result->GetPieceTable()->GetParagraphs()->GetItem(0));
  const auto tabs = entry.GetOwnTabs();
  ASSERT_EQ(tabs->GetCount(), 1);
  EXPECT_EQ(tabs->GetItem(0).Position(), 9500);
  EXPECT_EQ(tabs->GetItem(0).Alignment(), TzaDiveDizuTabAlignmentType::Right);
  EXPECT_EQ(tabs->GetItem(0).Leader(), TzaDiveDizuTabLeaderType::Dots);
  const std::u16string text = ModelText(result);
  EXPECT_NE(text.find(u"Intro"), std::u16string::npos);
  // The PAGEREF's result follows its code's end mark.
  EXPECT_NE(text.find(u"}1"), std::u16string::npos) << std::string(text.begin(), text.end());
  EXPECT_NE(text.find(u"HYPERLINK"), std::u16string::npos);
  // No layout: the numbers stay empty.
  Model.RemoveService<IdxFieldPageLayoutService>();
  EXPECT_EQ(ModelText(Generate(u"TOC")).find(u"}1"), std::u16string::npos);
}

TEST_F(TocField, TheDocumentsUpdaterPutsTheEntriesIntoTheResultAndReusesTheBookmarks) {
  AddOutline();
  TdxField& field = Field(u"{ TOC \\o \"1-2\"|}");
  // Goes through the document's own updater instead of Generate, so the entries are really
  // inserted into the field's result in the story.
  Story.FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal);
  const std::u16string first = field.Result().GetText(Story);
  EXPECT_NE(first.find(u"Intro"), std::u16string::npos);
  EXPECT_NE(first.find(u"Details"), std::u16string::npos);
  EXPECT_EQ(first.find(u"Fine print"), std::u16string::npos);
  const auto names = TocBookmarks();
  // One bookmark for each listed heading; "Fine print" is on level 3, outside the range 1-2, and
  // gets none.
  EXPECT_EQ(names.size(), 2u);
  // The entries now stand in the story themselves. A second update must neither list them nor add
  // bookmarks, so both the names and the text stay the same.
  Story.FieldUpdater().UpdateFields(TdxUpdateFieldOperationType::Normal);
  EXPECT_EQ(TocBookmarks(), names);
  EXPECT_EQ(field.Result().GetText(Story), first);
}

TEST_F(TocField, NothingToListGivesTheNoEntriesText) {
  AddParagraph(u"Plain");
  EXPECT_EQ(ModelText(Generate(u"TOC")), u"No table of contents entries found.");
}

TEST(TocBookmarkNames, AreFreeHiddenAndFoundInBoundedSteps) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  story.InsertText(0, u"Some text to hold bookmarks");
  TdxDocumentModel target;
  TdxTocGenerator generator(model, 0, TdxTocGeneratorOptions(), target);
  std::set<std::u16string> names;
  for (int32_t i = 0; i < 200; ++i) {
    const std::u16string name = generator.GenerateTocBookmarkName(story);
    EXPECT_EQ(name.rfind(u"_Toc", 0), 0u);
    // The name has to be free at the moment it is given. The bookmark made next takes it, so the
    // following round must come up with another one.
    EXPECT_EQ(story.Bookmarks().FindByName(name), nullptr);
    // The remainder keeps the start between 0 and 19, so each one-character bookmark lies inside
    // the text, which is 27 characters long.
    story.CreateBookmark(i % 20, 1, name);
    names.insert(name);
  }
  // A set drops duplicates, so a size of 200 shows that no name was given twice.
  EXPECT_EQ(names.size(), 200u);
}

}  // namespace
