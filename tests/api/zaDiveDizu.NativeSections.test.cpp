/*
 * Checks sections through the native document: page size, margins, columns, numbering, headers and
 * the paragraphs each section covers. Values are written through the interface and compared with
 * the model section, or the other way round, with millimetres as the unit outside. A second theme
 * is lifetime. Deleting a section break or replacing the text detaches section objects, and these,
 * along with the parts and collections taken from them, must then raise without touching the
 * history or leaving a model update open.
 */
#include "ApiTestSupport.h"

#include "api/zaDiveDizu.NativeDocument.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"
#include "support/TestSupport.h"

#include <string>
#include <vector>

using namespace velmo::test;

namespace {

constexpr float A4WidthMm = 210.0f;
constexpr float A4HeightMm = 297.0f;

class NativeSections : public TApiTest {
protected:
  TdxNativeDocument& Doc() {
    if (!FDoc) {
      // Set before the document is created, so the lengths in these tests are in millimetres
      // throughout.
      FServer.SetMeasurementUnit(TzaDiveDizuDocumentUnit::Millimeter);
      FDoc = TdxNativeDocument::Create(&FServer);
    }
    return *FDoc;
  }
  TdxApiRef<IzaDiveDizuSection> Section(int32_t AIndex) { return Doc().GetSections()->GetItem(AIndex); }
  TdxSection& ModelSection(int32_t AIndex) { return *Model().GetSections()->GetItem(AIndex); }
  // Counts history entries, so the tests compare it only before they undo anything.
  int32_t HistoryCount() { return Model().History()->GetCount(); }
  // "a" then a section break: two sections.
  void MakeTwoSections() {
    Doc().AppendText(u"a");
    Doc().AppendSection();
  }
  // Joins the two sections by deleting the mark that ends the last paragraph of the first one. A
  // paragraph's range includes its mark, so the mark sits one position before the range's end.
  void DeleteSectionBreak() {
    const TdxApiRef<IzaDiveDizuParagraph> last = Doc().GetParagraphs()->GetItem(ModelSection(0).LastParagraphIndex());
    const int32_t mark = last->GetRange()->GetEnd()->GetLogPosition() - 1;
    Doc().Delete(Doc().CreateRange(mark, 1).Get());
  }
  // The object that lost its model section when the break went.
  TdxApiRef<IzaDiveDizuSection> Removed(const TdxApiRef<IzaDiveDizuSection>& AFirst,
                                        const TdxApiRef<IzaDiveDizuSection>& ASecond) {
    // Expects that exactly one of the two has lost its model section. With both still valid it
    // would answer ASecond.
    return ApiCast<TdxNativeSection>(AFirst.Get()).IsValid() ? ASecond : AFirst;
  }

  TdxReference<TdxNativeDocument> FDoc;
};

TEST_F(NativeSections, OneObjectPerModelSectionFollowingInsertionAndRemoval) {
  EXPECT_EQ(Doc().GetSections()->GetCount(), 1);
  MakeTwoSections();
  ASSERT_EQ(Doc().GetSections()->GetCount(), 2);
  ASSERT_EQ(Model().GetSections()->GetCount(), 2);
  // Compares addresses: the native object refers to the model section itself and not to an equal
  // one.
  EXPECT_EQ(&ApiCast<TdxNativeSection>(Section(1).Get()).InnerSection(), &ModelSection(1));
  const TdxApiRef<IzaDiveDizuSection> first = Section(0);
  const TdxApiRef<IzaDiveDizuSection> second = Section(1);
  DeleteSectionBreak();
  EXPECT_EQ(Doc().GetSections()->GetCount(), 1);
  // The two flags must differ, which means that one object survives and the other does not,
  // without fixing which.
  EXPECT_NE(ApiCast<TdxNativeSection>(first.Get()).IsValid(), ApiCast<TdxNativeSection>(second.Get()).IsValid());
}

TEST_F(NativeSections, LandscapeSwapsTheModelSidesWhileWidthShowsThePaperUpright) {
  const TdxApiRef<IzaDiveDizuSectionPage> page = Section(0)->GetPage();
  page->SetPaperKind(TzaDiveDizuPaperKind::A4);
  // Both sides are taken while the page is upright, so the swap can be checked against the model's
  // own numbers.
  const int32_t modelWidth = ModelSection(0).Page().GetWidth();
  const int32_t modelHeight = ModelSection(0).Page().GetHeight();
  ASSERT_LT(modelWidth, modelHeight);
  page->SetLandscape(true);
  EXPECT_EQ(ModelSection(0).Page().GetWidth(), modelHeight);
  EXPECT_EQ(ModelSection(0).Page().GetHeight(), modelWidth);
  // The interface undoes the swap when reading: a landscape A4 page still answers 210 by 297, and
  // the paper kind is still recognised.
  EXPECT_NEAR(page->GetWidth(), A4WidthMm, 0.5f);
  EXPECT_NEAR(page->GetHeight(), A4HeightMm, 0.5f);
  EXPECT_EQ(page->GetPaperKind(), TzaDiveDizuPaperKind::A4);
}

TEST_F(NativeSections, WritingWidthMakesThePaperCustomAndTheSameWidthRecordsNothing) {
  const TdxApiRef<IzaDiveDizuSectionPage> page = Section(0)->GetPage();
  page->SetPaperKind(TzaDiveDizuPaperKind::A4);
  const int32_t before = HistoryCount();
  // An equal width must be noticed before the paper kind is touched; otherwise this line would
  // turn A4 into Custom.
  page->SetWidth(page->GetWidth());
  EXPECT_EQ(HistoryCount(), before);
  EXPECT_EQ(page->GetPaperKind(), TzaDiveDizuPaperKind::A4);
  page->SetWidth(150.0f);
  // The new width and the change to Custom are recorded together as one entry.
  EXPECT_EQ(HistoryCount(), before + 1);
  EXPECT_EQ(page->GetPaperKind(), TzaDiveDizuPaperKind::Custom);
  EXPECT_NEAR(page->GetWidth(), 150.0f, 0.1f);
}

TEST_F(NativeSections, LetterOnALandscapeSectionStoresTheLongSideAsWidth) {
  const TdxApiRef<IzaDiveDizuSectionPage> page = Section(0)->GetPage();
  page->SetPaperKind(TzaDiveDizuPaperKind::A4);
  page->SetLandscape(true);
  page->SetPaperKind(TzaDiveDizuPaperKind::Letter);
  const TdxSize letter = TdxPaperSizeCalculator::CalculatePaperSize(TzaDiveDizuPaperKind::Letter);
  const TdxDocumentModelUnitConverter& converter = Model().UnitConverter();
  // The calculator answers the upright paper in twips. The page stays landscape when the paper
  // kind changes, so the long side, cy, has to end up as the model's width.
  EXPECT_NEAR(ModelSection(0).Page().GetWidth(), converter.TwipsToModelUnits(letter.cy), 1);
  EXPECT_NEAR(ModelSection(0).Page().GetHeight(), converter.TwipsToModelUnits(letter.cx), 1);
  EXPECT_EQ(page->GetPaperKind(), TzaDiveDizuPaperKind::Letter);
}

TEST_F(NativeSections, ColumnsFillingThePageWidthExactlyAreStoredAsEqualWidth) {
  const TdxApiRef<IzaDiveDizuSectionColumns> columns = Section(0)->GetColumns();
  const float pageWidth = Section(0)->GetPage()->GetWidth();
  const float spacing = 100.0f;
  // Two columns and one gap add up to the full page width: on a 210 mm page, 55 + 100 + 55. With a
  // gap of 99 the sum is 209, and the columns are stored one by one instead. The margins play no
  // part in this sum.
  const float width = (pageWidth - spacing) / 2.0f;
  struct TCase {
    float Spacing;
    bool EqualWidth;
  };
  for (const TCase& item : {TCase{spacing, true}, TCase{spacing - 1.0f, false}}) {
    SCOPED_TRACE(item.EqualWidth);
    // Both cases write to the same section, so the second one also checks that the equal width
    // setting is taken back.
    columns->SetColumns(columns->CreateUniformColumns(width, item.Spacing, 2).Get());
    const TdxSectionColumns& model = ModelSection(0).Columns();
    EXPECT_EQ(model.GetEqualWidthColumns(), item.EqualWidth);
    EXPECT_EQ(columns->GetCount(), 2);
    if (item.EqualWidth)
      EXPECT_EQ(model.GetSpace(), Doc().UnitsToModelUnits(spacing));
    else
      EXPECT_EQ(model.GetColumns().size(), 2u);
  }
}

TEST_F(NativeSections, EqualWidthColumnsReadBackFromThePageWidth) {
  const TdxApiRef<IzaDiveDizuSectionColumns> columns = Section(0)->GetColumns();
  const float pageWidth = Section(0)->GetPage()->GetWidth();
  // The three settings are changed inside one update of the model's columns.
  InUpdate(ModelSection(0).Columns(), [&] {
    ModelSection(0).Columns().SetEqualWidthColumns(true);
    ModelSection(0).Columns().SetColumnCount(3);
    ModelSection(0).Columns().SetSpace(Doc().UnitsToModelUnits(10.0f));
  });
  const TdxApiRef<IzaDiveDizuSectionColumnCollection> read = columns->GetColumns();
  ASSERT_EQ(read->GetCount(), 3);
  // Three columns have two gaps of 10 between them, so 20 is taken off before dividing: on a 210
  // mm page each column is about 63.3 wide.
  EXPECT_NEAR(read->GetItem(0)->GetWidth(), (pageWidth - 20.0f) / 3.0f, 0.1f);
  // Asking for zero columns gives an empty collection instead of an error.
  EXPECT_EQ(columns->CreateUniformColumns(Section(0)->GetPage().Get(), 10.0f, 0)->GetCount(), 0);
}

TEST_F(NativeSections, PageNumberingStartFollowsTheContinuation) {
  TdxSectionPageNumbering& model = ModelSection(0).PageNumbering();
  model.SetContinueNumbering(true);
  // This number is kept by the model but hidden while numbering continues: GetStart answers 0 and
  // not 5.
  model.SetFirstPageNumber(5);
  auto& numbering = static_cast<TdxNativeSectionPageNumbering&>(*Section(0)->GetPageNumbering());
  EXPECT_EQ(numbering.GetStart(), 0);
  // A start other than zero ends the continuation, and writing 0 switches it on again. Zero
  // therefore means "continue" and cannot be used as a first page number through SetStart.
  numbering.SetStart(3);
  EXPECT_FALSE(model.GetContinueNumbering());
  EXPECT_EQ(numbering.GetStart(), 3);
  numbering.SetStart(0);
  EXPECT_TRUE(model.GetContinueNumbering());
  EXPECT_EQ(numbering.GetStart(), 0);
}

TEST_F(NativeSections, MarginsAndLineNumberingDistanceConvertTheModelUnits) {
  const TdxApiRef<IzaDiveDizuSectionMargins> margins = Section(0)->GetMargins();
  margins->SetLeft(25.4f);
  // The stored value is compared through the document's own conversion, while reading back allows
  // a small tolerance for rounding.
  EXPECT_EQ(ModelSection(0).Margins().GetLeft(), Doc().UnitsToModelUnits(25.4f));
  EXPECT_NEAR(margins->GetLeft(), 25.4f, 0.1f);
  Section(0)->GetLineNumbering()->SetDistance(5.0f);
  EXPECT_NEAR(Section(0)->GetLineNumbering()->GetDistance(), 5.0f, 0.1f);
  Section(0)->GetLineNumbering()->SetCountBy(2);
  EXPECT_EQ(ModelSection(0).LineNumbering().GetStep(), 2);
}

TEST_F(NativeSections, LinkHeaderToPreviousOnTheFirstSectionCreatesItUnlinked) {
  MakeTwoSections();
  EXPECT_FALSE(Section(0)->IsHeaderLinkedToPrevious());
  EXPECT_FALSE(Section(0)->HasHeader(TzaDiveDizuHeaderFooterType::Odd));
  // There is no section before the first one to link to, so the call creates the section's own
  // header and leaves it unlinked.
  Section(0)->LinkHeaderToPrevious();
  EXPECT_TRUE(Section(0)->HasHeader(TzaDiveDizuHeaderFooterType::Odd));
  EXPECT_FALSE(Section(0)->IsHeaderLinkedToPrevious());
  Section(1)->LinkHeaderToPrevious();
  EXPECT_TRUE(Section(1)->IsHeaderLinkedToPrevious());
  EXPECT_TRUE(Section(0)->IsHeaderLinkedToNext());
  // Linked sections share one header object, so an edit through either of them shows in both.
  // After unlinking, the two are no longer the same object.
  EXPECT_EQ(ModelSection(1).GetInnerOddPageHeader(), ModelSection(0).GetInnerOddPageHeader());
  Section(1)->UnlinkHeaderFromPrevious();
  EXPECT_FALSE(Section(1)->IsHeaderLinkedToPrevious());
  EXPECT_NE(ModelSection(1).GetInnerOddPageHeader(), ModelSection(0).GetInnerOddPageHeader());
}

TEST_F(NativeSections, AHeaderEditIsOneUndoStep) {
  const int32_t before = HistoryCount();
  // Opens a model update that stays open until EndUpdateHeader, so each Begin needs its End. It
  // also creates the header when the section has none yet.
  const TdxApiRef<IzaDiveDizuSubDocument> header = Section(0)->BeginUpdateHeader();
  EXPECT_TRUE(Model().GetIsUpdateLocked());
  header->AppendText(u"one");
  header->AppendText(u"two");
  Section(0)->EndUpdateHeader(header.Get());
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  EXPECT_EQ(HistoryCount(), before + 1);
  EXPECT_EQ(StoryText(static_cast<TdxPieceTable&>(*ModelSection(0).GetInnerOddPageHeader()->PieceTable())),
            u"onetwo\r");
  // The header was created within the same step, so undoing removes the header itself and not just
  // its text.
  Model().History()->Undo();
  EXPECT_FALSE(Section(0)->HasHeader(TzaDiveDizuHeaderFooterType::Odd));
}

TEST_F(NativeSections, EndUpdateHeaderOfADeletedSectionClosesTheUpdateThenRaises) {
  MakeTwoSections();
  const TdxApiRef<IzaDiveDizuSection> first = Section(0);
  const TdxApiRef<IzaDiveDizuSection> second = Section(1);
  const TdxApiRef<IzaDiveDizuSection> gone = first;  // the section whose break goes
  const TdxApiRef<IzaDiveDizuSubDocument> header = gone->BeginUpdateHeader();
  // The section goes while its header is still being edited, so the update opened above is still
  // pending.
  DeleteSectionBreak();
  // Makes sure that the first section is the one that went; the rest of the test relies on it.
  ASSERT_FALSE(ApiCast<TdxNativeSection>(gone.Get()).IsValid());
  EXPECT_EQ(MessageOf([&] { gone->EndUpdateHeader(header.Get()); }), u"Error: using deleted section");
  // The update is closed although the call raised. If the check for a deleted section came first,
  // the model would stay locked with nothing left to unlock it.
  EXPECT_FALSE(Model().GetIsUpdateLocked());
}

TEST_F(NativeSections, ARemovedSectionAndItsPartsRaiseAndChangeNothing) {
  MakeTwoSections();
  const TdxApiRef<IzaDiveDizuSection> first = Section(0);
  const TdxApiRef<IzaDiveDizuSection> second = Section(1);
  DeleteSectionBreak();
  const TdxApiRef<IzaDiveDizuSection> gone = Removed(first, second);
  const TdxApiRef<IzaDiveDizuSection> kept = gone == first ? second : first;
  const int32_t before = HistoryCount();
  const std::u16string deleted = u"Error: using deleted section";
  EXPECT_EQ(MessageOf([&] { gone->GetPage(); }), deleted);
  EXPECT_EQ(MessageOf([&] { gone->SetStartType(TzaDiveDizuSectionStartType::Continuous); }), deleted);
  EXPECT_EQ(MessageOf([&] { gone->LinkHeaderToPrevious(); }), deleted);
  // This call has to check the section before it opens the update, because a caller who gets an
  // exception has no header to end.
  EXPECT_EQ(MessageOf([&] { gone->BeginUpdateHeader(); }), deleted);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  EXPECT_EQ(HistoryCount(), before);
  EXPECT_NO_THROW(kept->GetPage()->GetWidth());
}

TEST_F(NativeSections, PartsTakenBeforeTheRemovalRaiseTooAndChangeNothing) {
  MakeTwoSections();
  // Each vector holds the part of section 0 and then that of section 1, so one index selects the
  // same section in all of them.
  std::vector<TdxApiRef<IzaDiveDizuSectionPage>> pages{Section(0)->GetPage(), Section(1)->GetPage()};
  std::vector<TdxApiRef<IzaDiveDizuSectionMargins>> margins{Section(0)->GetMargins(), Section(1)->GetMargins()};
  std::vector<TdxApiRef<IzaDiveDizuSectionColumns>> columns{Section(0)->GetColumns(), Section(1)->GetColumns()};
  std::vector<TdxApiRef<IzaDiveDizuSectionPageNumbering>> numbering{Section(0)->GetPageNumbering(),
                                                                     Section(1)->GetPageNumbering()};
  std::vector<TdxApiRef<IzaDiveDizuSectionLineNumbering>> lines{Section(0)->GetLineNumbering(),
                                                                 Section(1)->GetLineNumbering()};
  const TdxApiRef<IzaDiveDizuSection> first = Section(0);
  DeleteSectionBreak();
  // Either section may be the one removed; the index is worked out here, and 1 - gone is the
  // survivor.
  const size_t gone = ApiCast<TdxNativeSection>(first.Get()).IsValid() ? 1 : 0;
  const int32_t before = HistoryCount();
  const std::u16string deleted = u"Error: using deleted section";
  // A part depends on its section even when it was fetched earlier: reading and writing both
  // raise, and no history entry appears.
  EXPECT_EQ(MessageOf([&] { pages[gone]->SetWidth(100.0f); }), deleted);
  EXPECT_EQ(MessageOf([&] { pages[gone]->GetLandscape(); }), deleted);
  EXPECT_EQ(MessageOf([&] { margins[gone]->SetLeft(10.0f); }), deleted);
  EXPECT_EQ(MessageOf([&] { columns[gone]->GetColumns(); }), deleted);
  EXPECT_EQ(MessageOf([&] { numbering[gone]->SetFirstPageNumber(4); }), deleted);
  EXPECT_EQ(MessageOf([&] { lines[gone]->SetCountBy(3); }), deleted);
  EXPECT_EQ(HistoryCount(), before);
  EXPECT_FALSE(Model().GetIsUpdateLocked());
  EXPECT_NO_THROW(pages[1 - gone]->GetWidth());
}

TEST_F(NativeSections, GetSectionAnswersTheSectionOfAPositionOrOfAHeader) {
  MakeTwoSections();
  EXPECT_EQ(Doc().GetSection(Doc().CreatePosition(0).Get()), Section(0));
  // The end of the document belongs to the last section.
  EXPECT_EQ(Doc().GetSection(Doc().GetEndPosition().Get()), Section(1));
  const TdxApiRef<IzaDiveDizuSubDocument> header = Section(1)->BeginUpdateHeader();
  Section(1)->EndUpdateHeader(header.Get());
  // The position lies in the header's text and not in the main story, yet it leads back to the
  // section that owns the header, even after the header update has ended.
  EXPECT_EQ(Doc().GetSection(header->CreatePosition(0).Get()), Section(1));
}

TEST_F(NativeSections, ASectionsParagraphsAreItsStretchOfTheDocuments) {
  // \r\n counts as one paragraph break, so "a" and "b" make two paragraphs, and four result in
  // all.
  Doc().AppendText(u"a\r\nb");
  Doc().AppendSection();
  Doc().AppendText(u"c\r\nd");
  const TdxApiRef<IzaDiveDizuParagraphCollection> all = Doc().GetParagraphs();
  ASSERT_EQ(all->GetCount(), 4);
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> first = Section(0)->GetParagraphs();
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> second = Section(1)->GetParagraphs();
  ASSERT_EQ(first->GetCount(), 2);
  ASSERT_EQ(second->GetCount(), 2);
  // Indexes start at 0 within each section: item 0 of the second is item 2 of the document. The
  // handles compare equal, so both collections give the same paragraph.
  EXPECT_EQ(second->GetItem(0), all->GetItem(2));
  EXPECT_EQ(second->GetItem(1), all->GetItem(3));
  // The limit is the section's own two paragraphs; index 2 would be valid in the document's
  // collection.
  EXPECT_EQ(MessageOf([&] { second->GetItem(2); }), u"Argument out of range");

  const TdxApiRef<IzaDiveDizuDocumentPosition> start = Doc().CreatePosition(0);
  EXPECT_EQ(first->Get(start.Get()), all->GetItem(0));
  // A position outside the section gives an empty reference and does not raise, so callers have to
  // test the result.
  EXPECT_EQ(second->Get(start.Get()), TdxApiRef<IzaDiveDizuParagraph>());

  // A range lookup walks the whole document: from inside "a" to the end of "c" holds "b" and "c".
  const int32_t from = all->GetItem(0)->GetRange()->GetStart()->GetLogPosition() + 1;
  const int32_t to = all->GetItem(2)->GetRange()->GetEnd()->GetLogPosition();
  // With marks counted, "a", "b", "c" and "d" start at 0, 2, 4 and 6, so the range runs from 1 to
  // 6. "a" starts before it and is left out, "d" starts where it ends, and "c" is included
  // although it belongs to the other section.
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> inside = first->Get(Doc().CreateRange(from, to - from).Get());
  ASSERT_EQ(inside->GetCount(), 2);
  EXPECT_EQ(inside->GetItem(0), all->GetItem(1));
  EXPECT_EQ(inside->GetItem(1), all->GetItem(2));
}

TEST_F(NativeSections, TheParagraphsOfARemovedSectionRaise) {
  MakeTwoSections();
  const TdxApiRef<IzaDiveDizuSection> first = Section(0);
  const TdxApiRef<IzaDiveDizuSection> second = Section(1);
  // Both collections are taken before the break goes. They keep depending on their section, so
  // even GetCount raises afterwards instead of answering an old number.
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> firstParagraphs = first->GetParagraphs();
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection> secondParagraphs = second->GetParagraphs();
  DeleteSectionBreak();
  const bool firstGone = Removed(first, second) == first;
  const TdxApiRef<IzaDiveDizuReadOnlyParagraphCollection>& gone = firstGone ? firstParagraphs : secondParagraphs;
  const std::u16string deleted = u"Error: using deleted section";
  EXPECT_EQ(MessageOf([&] { Removed(first, second)->GetParagraphs(); }), deleted);
  EXPECT_EQ(MessageOf([&] { gone->GetCount(); }), deleted);
  EXPECT_EQ(MessageOf([&] { gone->GetItem(0); }), deleted);
}

TEST_F(NativeSections, ReplacedContentDetachesTheSectionObjects) {
  const TdxApiRef<IzaDiveDizuSection> old = Section(0);
  // Replacing the text leaves one section again, but not the one that old stands for. Section
  // objects have to be fetched anew after SetText.
  Doc().SetText(u"new");
  EXPECT_FALSE(ApiCast<TdxNativeSection>(old.Get()).IsValid());
  EXPECT_EQ(Doc().GetSections()->GetCount(), 1);
  EXPECT_NO_THROW(Section(0)->GetPage()->GetWidth());
}

}  // namespace
