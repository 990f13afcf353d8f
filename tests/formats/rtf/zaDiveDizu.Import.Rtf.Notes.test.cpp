// Footnotes, endnotes, headers and footers as the RTF reader builds them.
#include "formats/rtf/zaDiveDizu.Import.Rtf.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.Notes.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using velmo::test::StoryText;

class RtfNotesTest : public ::testing::Test {
protected:
  // Replaces model and importer, so one test can load several documents. The optional callback
  // changes the capabilities of the new model.
  void Load(const std::string& ARtf, const std::function<void(TdxDocumentCapabilitiesOptions&)>& ACapabilities = {}) {
    Model = std::make_unique<TdxDocumentModel>();
    // Has to run before the import, as the reader decides by these capabilities which stories to
    // build.
    if (ACapabilities) ACapabilities(*Model->GetDocumentCapabilities());
    Importer = std::make_unique<TdxRtfImporter>(Model.get(), nullptr);
    TdxMemoryStream stream(std::vector<uint8_t>(ARtf.begin(), ARtf.end()));
    Importer->Import(&stream);
  }
  TdxPieceTable& Body() const { return *Model->GetPieceTable(); }
  TdxSection& Section(int32_t AIndex = 0) const { return *Model->GetSections()->GetItem(AIndex); }
  // Unchecked cast of the content's piece table; the content must not be null, so tests assert
  // optional headers and footers first.
  static TdxPieceTable& StoryOf(const TdxContentTypeBase* AContent) {
    return *static_cast<TdxPieceTable*>(AContent->PieceTable());
  }
  // The note indexes of a story's note references, in order.
  static std::vector<int32_t> References(TdxPieceTable& AStory) {
    std::vector<int32_t> result;
    // Casting to the common base finds footnote and endnote runs alike and skips text and
    // paragraph runs.
    for (int32_t i = 0; i < AStory.GetRuns()->GetCount(); ++i)
      if (auto* run = dynamic_cast<TdxFootNoteRunBase*>(AStory.GetRuns()->GetItem(i))) result.push_back(run->NoteIndex());
    return result;
  }
  // The defaults for the document as the importer holds them, to tell document-wide keywords from
  // those of one section. The importer is kept after loading for this.
  TdxRtfSectionFormattingInfo& Defaults() const { return Importer->DocumentProperties().DefaultSectionProperties(); }

  std::unique_ptr<TdxDocumentModel> Model;
  std::unique_ptr<TdxRtfImporter> Importer;
};

TEST_F(RtfNotesTest, FootNotesJoinTheirCollectionWithReferencesInTheBody) {
  // The first note stands beside a \chftn in a superscript group, the second has no mark before it
  // and two inside. Either way the body must get exactly one reference for each note.
  Load("{\\rtf1 a{\\super\\chftn{\\footnote {\\super\\chftn} one}}b{\\footnote\\chftn two\\chftn}c}");
  TdxFootNoteCollection& notes = Model->GetFootNotes();
  ASSERT_EQ(notes.GetCount(), 2);
  EXPECT_EQ(Model->GetEndNotes().GetCount(), 0);
  // Each note's own references carry its index.
  EXPECT_EQ(References(StoryOf(notes.GetItem(0))), std::vector<int32_t>({0}));
  EXPECT_EQ(References(StoryOf(notes.GetItem(1))), std::vector<int32_t>({1, 1}));
  // StoryText shows a note reference as #, so the marks inside a note can be checked by place as
  // well as by number.
  EXPECT_EQ(StoryText(StoryOf(notes.GetItem(0))), u"# one\r");
  EXPECT_EQ(StoryText(StoryOf(notes.GetItem(1))), u"#two#\r");
  // The body refers to both where their groups stood, so they are shown and saved.
  EXPECT_EQ(StoryText(Body()), u"a#b#c\r");
  EXPECT_EQ(References(Body()), std::vector<int32_t>({0, 1}));
  EXPECT_TRUE(notes.GetItem(0)->GetIsReferenced());
  EXPECT_TRUE(notes.GetItem(1)->GetIsReferenced());
  // Run 0 is the text "a", so run 1 is the first reference. Its merged formatting is checked
  // because the superscript may come from a style and not from the run itself.
  const auto* reference = dynamic_cast<TdxTextRunBase*>(Body().GetRuns()->GetItem(1));
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(reference->GetMergedCharacterFormatting().GetScript(), TdxCharacterFormattingScript::Superscript);
}

TEST_F(RtfNotesTest, AnAlternateNoteIsAnEndNote) {
  // \ftnalt is repeated and appears again in a nested group. Repeating it must neither open a
  // second note nor turn this one back into a footnote.
  Load("{\\rtf1 a{\\footnote\\ftnalt\\ftnalt {\\ftnalt\\chftn} end}b}");
  EXPECT_EQ(Model->GetFootNotes().GetCount(), 0);
  ASSERT_EQ(Model->GetEndNotes().GetCount(), 1);
  TdxPieceTable& note = StoryOf(Model->GetEndNotes().GetItem(0));
  EXPECT_EQ(StoryText(note), u"# end\r");
  // The reference inside the note and the one in the body must both be of the endnote type, since
  // note indexes count separately in the two collections.
  EXPECT_NE(dynamic_cast<TdxEndNoteRun*>(note.GetRuns()->GetItem(0)), nullptr);
  EXPECT_EQ(References(Body()), std::vector<int32_t>({0}));
  EXPECT_NE(dynamic_cast<TdxEndNoteRun*>(Body().GetRuns()->GetItem(1)), nullptr);
  EXPECT_TRUE(Model->GetEndNotes().GetItem(0)->GetIsReferenced());
}

TEST_F(RtfNotesTest, NoteSettings) {
  using P = TdxFootNotePosition;
  // A start of 0 and a start without a number both give 1. Keywords beginning with s apply to the
  // current section, the others to the document defaults as well, so section and defaults are
  // compared separately below.
  Load("{\\rtf1\\ftnstart0\\aftnstart\\endnotes\\sftnbj\\saftnnruc\\ftnnchi\\aftnrstcont x}");
  const TdxSectionFootNote& footNotes = Section().FootNote();
  const TdxSectionFootNote& endNotes = Section().EndNote();
  EXPECT_EQ(footNotes.GetInfo().GetStartingNumber(), 1);
  EXPECT_EQ(endNotes.GetInfo().GetStartingNumber(), 1);
  // "sftnbj" came last for the section, "endnotes" stays in the defaults.
  EXPECT_EQ(footNotes.GetInfo().GetPosition(), P::BottomOfPage);
  EXPECT_EQ(Defaults().FFootNote.GetPosition(), P::EndOfSection);
  EXPECT_EQ(endNotes.GetInfo().GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
  // \saftnnruc changed the section alone, so upper Roman must not have reached the defaults.
  EXPECT_NE(Defaults().FEndNote.GetNumberingFormat(), TzaDiveDizuNumberingFormat::UpperRoman);
  EXPECT_EQ(footNotes.GetInfo().GetNumberingFormat(), TzaDiveDizuNumberingFormat::Chicago);
  EXPECT_EQ(endNotes.GetInfo().GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::Continuous);
  // Load replaces the model, so the section is fetched anew here instead of through the references
  // taken above.
  Load("{\\rtf1\\endnotes\\ftnstart7\\ftnrstpg x}");
  EXPECT_EQ(Section().FootNote().GetInfo().GetPosition(), P::EndOfSection);
  EXPECT_EQ(Section().FootNote().GetInfo().GetStartingNumber(), 7);
  EXPECT_EQ(Section().FootNote().GetInfo().GetNumberingRestartType(), TzaDiveDizuLineNumberingRestart::NewPage);
}

TEST_F(RtfNotesTest, HeadersAndFootersBelongToTheSectionBeingRead) {
  // \header and \headerr fill the same odd-page slot, and the later one replaces the text "one".
  // Groups after \sect belong to the second section.
  Load("{\\rtf1{\\header one}{\\headerr two}{\\footerl even}a\\sect{\\headerf first}{\\footer{\\b foot}}b}");
  ASSERT_EQ(Model->GetSections()->GetCount(), 2);
  ASSERT_NE(Section(0).GetInnerOddPageHeader(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(Section(0).GetInnerOddPageHeader())), u"two\r");
  ASSERT_NE(Section(0).GetInnerEvenPageFooter(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(Section(0).GetInnerEvenPageFooter())), u"even\r");
  EXPECT_EQ(Section(0).GetInnerFirstPageHeader(), nullptr);
  ASSERT_NE(Section(1).GetInnerFirstPageHeader(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(Section(1).GetInnerFirstPageHeader())), u"first\r");
  ASSERT_NE(Section(1).GetInnerOddPageFooter(), nullptr);
  EXPECT_EQ(StoryText(StoryOf(Section(1).GetInnerOddPageFooter())), u"foot\r");
  // The section mark is joined as a separate character because b is a hexadecimal digit: written
  // in one literal, \x1Db would be read as a single longer escape.
  EXPECT_EQ(StoryText(Body()), std::u16string(u"a") + u'\x1D' + u"b\r");
}

TEST_F(RtfNotesTest, ANoteInsideAHeaderIsHeaderText) {
  Load("{\\rtf1{\\header h{\\footnote n}}x}");
  EXPECT_EQ(Model->GetFootNotes().GetCount(), 0);
  ASSERT_NE(Section().GetInnerOddPageHeader(), nullptr);
  // The note's text continues the header's own paragraph, without a reference mark between h and
  // n.
  EXPECT_EQ(StoryText(StoryOf(Section().GetInnerOddPageHeader())), u"hn\r");
}

TEST_F(RtfNotesTest, DisallowedStoriesVanish) {
  const std::string rtf = "{\\rtf1 a{\\header h}{\\footerf f}{\\footnote n}b}";
  Load(rtf, [](TdxDocumentCapabilitiesOptions& ACapabilities) {
    ACapabilities.SetHeadersFooters(TdxDocumentCapability::Disabled);
  });
  EXPECT_EQ(Section().GetInnerOddPageHeader(), nullptr);
  EXPECT_EQ(Section().GetInnerFirstPageFooter(), nullptr);
  // Header and footer text is dropped rather than spilled into the body, while the note between
  // them keeps its reference.
  EXPECT_EQ(StoryText(Body()), u"a#b\r");
  Load(rtf, [](TdxDocumentCapabilitiesOptions& ACapabilities) {
    ACapabilities.SetEndNotes(TdxDocumentCapability::Disabled);
  });
  // Switching off endnotes also drops this \footnote group: no note, no reference, and no n in the
  // body.
  EXPECT_EQ(Model->GetFootNotes().GetCount(), 0);
  EXPECT_EQ(StoryText(Body()), u"ab\r");
}

TEST_F(RtfNotesTest, StoriesOpenOnlyInAGroupOfTheirOwn) {
  // At the document level they would take the rest of the body with them.
  Load("{\\rtf1 a\\footnote\\ftnalt b}");
  // Neither keyword opens a note here, and the text after them stays in the body.
  EXPECT_EQ(Model->GetFootNotes().GetCount(), 0);
  EXPECT_EQ(Model->GetEndNotes().GetCount(), 0);
  EXPECT_EQ(StoryText(Body()), u"ab\r");
  Load("{\\rtf1 a\\header b}");
  EXPECT_EQ(Section().GetInnerOddPageHeader(), nullptr);
  EXPECT_EQ(StoryText(Body()), u"ab\r");
}

}  // namespace
