/*
 * Checks the 512-byte formatted disk pages, which hold the properties of character runs and
 * paragraphs, and the bin tables that lead to them. A lookup goes from a text position through the
 * bin table to a page, and through the page's own offsets to one run and its property list. The
 * first tests build tables and pages by hand, later ones read back what TdxFKPWriter wrote, and
 * the last ones join both kinds of pages through TdxFormattedDiskPageHelper. Positions are byte
 * offsets: with text starting at 2048, character cp lies at 2048 + 2 × cp.
 */
#include "formats/doc/zaDiveDizu.Import.Doc.FormattedDiskPage.h"

#include "DocSectionTestSupport.h"
#include "DocTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace velmo::test;

// A character page at its own start: the offsets, the offset bytes and each run's
// data (cb and the list) at twice its offset byte.
TBytes CharacterPage(const std::vector<int32_t>& AFcs, const std::vector<std::pair<uint8_t, TBytes>>& ARuns) {
  // AFcs needs one offset more than there are runs, as a run lasts until the next offset. Doubling
  // lets a single byte reach the whole page: 200 leads to byte 400, where the list's length
  // stands, with the list from 401 on. An offset byte of 0 means a run without a list.
  TBytes page(512);
  for (size_t i = 0; i < AFcs.size(); ++i) Put32(page, 4 * i, static_cast<uint32_t>(AFcs[i]));
  for (size_t i = 0; i < ARuns.size(); ++i) {
    const auto& [offset, grpprl] = ARuns[i];
    page[4 * AFcs.size() + i] = offset;
    if (offset == 0) continue;
    page[2 * offset] = static_cast<uint8_t>(grpprl.size());
    std::copy(grpprl.begin(), grpprl.end(), page.begin() + 2 * offset + 1);
  }
  page[511] = static_cast<uint8_t>(ARuns.size());
  return page;
}

TEST(DocBinTable, OnlyTheLowBitsOfAnEntryNameThePage) {
  // Twelve bytes make one entry: two 4-byte positions and a 4-byte page number. The low bits of
  // 0x00400003 give 3, and 3 × 512 = 1536. With the high bits kept, the page would lie far beyond
  // the 4096 bytes of the main stream.
  TReaderOf table(TByteBuilder().U32(100).U32(200).U32(0x00400003).Take());
  const auto bin = TdxBinTable::FromStream(table.Reader, 0, 12, 4096);
  ASSERT_EQ(bin->SectorsOffsets().size(), 1u);
  EXPECT_EQ(bin->SectorsOffsets()[0], 1536);
  EXPECT_EQ(bin->GetFKPOffset(150), 1536);
}

TEST(DocBinTable, PagesBeyondTheMainStreamFollowThePreviousPage) {
  // Page 999 would start at 999 × 512, past the 2048 bytes of the main stream, so its entry
  // repeats the offset before it, 1024. As the first entry it has none before it and gets 0. The
  // entry itself stays, so positions and pages still match.
  TReaderOf table(TByteBuilder().U32(0).U32(10).U32(20).U32(30).U32(1).U32(999).U32(2).Take());
  const auto bin = TdxBinTable::FromStream(table.Reader, 0, 28, 2048);
  EXPECT_EQ(bin->SectorsOffsets(), (std::vector<int32_t>{512, 1024, 1024}));
  TReaderOf first(TByteBuilder().U32(0).U32(10).U32(999).Take());
  EXPECT_EQ(TdxBinTable::FromStream(first.Reader, 0, 12, 2048)->SectorsOffsets(), (std::vector<int32_t>{0}));
}

TEST(DocBinTable, LookupFindsThePageOfAPosition) {
  TdxBinTable bin;
  bin.AddEntry(100, 512);
  bin.AddEntry(200, 1024);
  // The closing position is stored 2 higher than given, so 298 becomes 300. Positions below the
  // first entry go to the first page and those past the end to the last; a table without entries
  // answers -1.
  bin.AddLastPosition(298);
  EXPECT_EQ(bin.Positions().back(), 300);
  const std::pair<int32_t, int32_t> cases[] = {{100, 512}, {199, 512}, {200, 1024}, {300, 1024}, {5000, 1024},
                                               {0, 512}};
  for (const auto& [fc, page] : cases) EXPECT_EQ(bin.GetFKPOffset(fc), page) << fc;
  EXPECT_EQ(TdxBinTable().GetFKPOffset(0), -1);
}

TEST(DocBinTable, ATableOutsideItsStreamIsEmpty) {
  // The first call asks for bytes 4 to 16 of a 12-byte stream, the second offers 2 bytes, too few
  // for one position. Both give an empty table and no error.
  TReaderOf table(TBytes(12));
  EXPECT_TRUE(TdxBinTable::FromStream(table.Reader, 4, 12, 4096)->Positions().empty());
  EXPECT_TRUE(TdxBinTable::FromStream(table.Reader, 0, 2, 4096)->Positions().empty());
}

TEST(DocCharacterPage, RunsAreFoundByPosition) {
  const TBytes list{0x35, 0x08, 0x01};
  // The page sits behind 512 other bytes, so its data offsets must be counted from the page's
  // start and not from the stream's.
  TBytes stream(512, 0);
  const TBytes page = CharacterPage({100, 200, 300}, {{0, {}}, {200, list}});
  stream.insert(stream.end(), page.begin(), page.end());
  TReaderOf file(stream);
  const auto fkp = TdxCHPXFormattedDiskPage::FromStream(file.Reader, 512);
  ASSERT_EQ(fkp->RunCount(), 2u);
  EXPECT_EQ(fkp->GetFirstOffset(), 100);
  EXPECT_TRUE(fkp->GetGrpprl(150).empty());  // offset byte 0: no direct properties
  EXPECT_EQ(fkp->GetGrpprl(200), list);
  EXPECT_EQ(fkp->GetRunIndex(300), 1u);      // the page's last offset: its last run
  EXPECT_EQ(fkp->GetRunIndex(50), 0u);
  EXPECT_EQ(fkp->GetInnerOffset(250), 200);
}

TEST(DocCharacterPage, APageEndingBeyondTheStreamIsEmpty) {
  // The page would need bytes 512 to 1024, but the stream ends at 700. The empty page still has
  // the single offset 0, which gives GetInnerOffset an answer.
  TReaderOf file(TBytes(700, 1));
  const auto fkp = TdxCHPXFormattedDiskPage::FromStream(file.Reader, 512);
  EXPECT_EQ(fkp->RunCount(), 0u);
  EXPECT_EQ(fkp->Fc(), (std::vector<int32_t>{0}));
  EXPECT_EQ(fkp->GetInnerOffset(10), 0);
  EXPECT_TRUE(fkp->GetGrpprl(10).empty());
}

// A page whose offsets go back is damaged: its runs would take other text's properties
// (a field mark's among them) and split the text anywhere, so it has none, and its
// offsets are no run borders.
TEST(DocCharacterPage, APageWhoseOffsetsGoBackIsReadWithoutRuns) {
  const TBytes list{0x55, 0x08, 0x01};
  const TBytes damaged = CharacterPage({300, 100, 200}, {{200, list}, {200, list}});
  TReaderOf file(damaged);
  const auto fkp = TdxCHPXFormattedDiskPage::FromStream(file.Reader, 0);
  EXPECT_EQ(fkp->RunCount(), 0u);
  EXPECT_EQ(fkp->Fc(), (std::vector<int32_t>{0}));
  EXPECT_TRUE(fkp->GetGrpprl(150).empty());

  // GetBorders reads the page through the same check, so the damaged page adds its lone 0 and none
  // of 300, 100 and 200.
  TdxBinTable bin;
  bin.AddEntry(100, 0);
  bin.AddLastPosition(298);
  EXPECT_EQ(bin.GetBorders(file.Reader), (std::vector<int32_t>{0}));
  // equal offsets are sound
  const TBytes sound = CharacterPage({100, 100, 200}, {{0, {}}, {200, list}});
  TReaderOf soundFile(sound);
  EXPECT_EQ(TdxCHPXFormattedDiskPage::FromStream(soundFile.Reader, 0)->RunCount(), 2u);
  EXPECT_EQ(bin.GetBorders(soundFile.Reader), (std::vector<int32_t>{100, 100, 200}));
}

TEST(DocCharacterPage, ARunCountPastThePageIsLimited) {
  // n runs need n + 1 offsets of 4 bytes and n entries, all below the count byte at 511. Character
  // entries take 1 byte, so (511 - 4) / 5 gives 101; paragraph entries take 13, so (511 - 4) / 17
  // gives 29. The offsets are all 0 and don't go back, so the page isn't dropped as damaged.
  TBytes page(512, 0);
  page[511] = 255;
  TReaderOf file(page);
  EXPECT_EQ(TdxCHPXFormattedDiskPage::FromStream(file.Reader, 0)->RunCount(), 101u);
  EXPECT_EQ(TdxPAPXFormattedDiskPage::FromStream(file.Reader, 0)->RunCount(), 29u);
}

TEST(DocParagraphPage, BothLengthFormsGiveStyleAndList) {
  TBytes page(512, 0);
  Put32(page, 0, 0);
  Put32(page, 4, 10);
  Put32(page, 8, 20);
  Put32(page, 12, 30);
  // Four offsets fill bytes 0 to 15, so the 13-byte entries start at 16. Only their first byte,
  // the halved data offset, matters here.
  page[16] = 200;      // cb 0, cb' 3: style index and a 4-byte list
  page[16 + 13] = 220;  // cb 3: style index and a 3-byte list
  page[16 + 26] = 0;    // no paragraph data
  // After a first byte of 0 the second one counts words: 3 gives 6 bytes, 2 for the style index
  // and 4 for the list. A first byte other than 0 counts words less one byte: 3 gives 2 × 3 - 1 =
  // 5, so the list has 3.
  const TBytes even = TByteBuilder().U8({0, 3}).U16(7).U8({1, 2, 3, 4}).Take();
  std::copy(even.begin(), even.end(), page.begin() + 400);
  const TBytes odd = TByteBuilder().U8({3}).U16(9).U8({5, 6, 7}).Take();
  std::copy(odd.begin(), odd.end(), page.begin() + 440);
  page[511] = 3;
  TReaderOf file(page);
  const auto fkp = TdxPAPXFormattedDiskPage::FromStream(file.Reader, 0);
  EXPECT_EQ(fkp->GetStyleIndex(0), 7);
  EXPECT_EQ(fkp->GetGrpprl(0), (TBytes{1, 2, 3, 4}));
  EXPECT_EQ(fkp->GetStyleIndex(10), 9);
  EXPECT_EQ(fkp->GetGrpprl(10), (TBytes{5, 6, 7}));
  EXPECT_FALSE(fkp->HasProperties(25));
  EXPECT_TRUE(fkp->HasProperties(5));
}

TEST(DocParagraphPage, AListRunningPastThePageKeepsTheStyleIndex) {
  TBytes page(512, 0);
  Put32(page, 4, 10);
  page[4 * 2] = 250;  // data at 500
  // The 40 stands for 80 bytes from 502 on, past the page's end at 512. The style index at 502
  // still fits and is kept; the list is dropped whole, not cut to the bytes that are left.
  const TBytes data = TByteBuilder().U8({0, 40}).U16(5).Take();
  std::copy(data.begin(), data.end(), page.begin() + 500);
  page[511] = 1;
  TReaderOf file(page);
  const auto fkp = TdxPAPXFormattedDiskPage::FromStream(file.Reader, 0);
  EXPECT_EQ(fkp->GetStyleIndex(0), 5);
  EXPECT_TRUE(fkp->GetGrpprl(0).empty());
}

TEST(DocBinTable, BordersListEveryOffsetOfEveryPage) {
  // The first page ends at 20 and the second starts there. GetBorders joins the offsets page by
  // page and keeps both; equal borders are merged later, in the helper's GetTextRunBorders.
  TBytes stream = CharacterPage({0, 10, 20}, {{0, {}}, {0, {}}});
  const TBytes second = CharacterPage({20, 30}, {{0, {}}});
  stream.insert(stream.end(), second.begin(), second.end());
  TReaderOf file(stream);
  TdxBinTable bin;
  bin.AddEntry(0, 0);
  bin.AddEntry(20, 512);
  bin.AddLastPosition(28);
  EXPECT_EQ(bin.GetBorders(file.Reader), (std::vector<int32_t>{0, 10, 20, 20, 30}));
}

// The writer over a page stream and a Data stream that already holds ten bytes.
class DocFKPWriter : public ::testing::Test {
protected:
  // With ten bytes in front, the first list stored in Data lies at 10, an offset that can't be
  // mistaken for an unset 0. Members are built in the order of their declaration, so the streams
  // must stay above the writers that use them.
  DocFKPWriter() { DataWriter.WriteZeros(10); }
  TdxMemoryStream Pages;
  TdxMemoryStream Data;
  TdxBinaryWriter DataWriter{Data};
  TdxFKPWriter Writer{2048, &DataWriter, Pages};
};

TEST_F(DocFKPWriter, AnOversizedParagraphListGoesToTheDataStream) {
  // No page can hold 600 bytes, so Data gets a 2-byte length at 10 and the list at 12. The page
  // keeps a list of 6 bytes instead: 45 66 and the 32-bit offset of that length.
  const TBytes list(600, 0x11);
  Writer.WriteParagraph(0, 3, list);
  Writer.Finish(5);
  TReaderOf data(Data.Data());
  ASSERT_EQ(Data.Data().size(), 10u + 2 + 600);
  EXPECT_EQ(Get16(Data.Data(), 10), 600);
  EXPECT_EQ(TBytes(Data.Data().begin() + 12, Data.Data().end()), list);
  TReaderOf pages(Pages.Data());
  const auto fkp = TdxPAPXFormattedDiskPage::FromStream(pages.Reader, 0);
  EXPECT_EQ(fkp->GetStyleIndex(2048), 3);
  EXPECT_EQ(fkp->GetGrpprl(2048), (TBytes{0x45, 0x66, 10, 0, 0, 0}));
}

TEST_F(DocFKPWriter, TablePropertiesPointIntoTheDataStream) {
  // These three bytes would fit into a page and still go to Data, so here it isn't the size that
  // sends them there. Character 4 lies at 2048 + 2 × 4 = 2056, where the page has the 6-byte list
  // with offset 10.
  Writer.WriteTableProperties(4, 1, TBytes{1, 2, 3});
  Writer.Finish(6);
  EXPECT_EQ(TBytes(Data.Data().begin() + 10, Data.Data().end()), (TBytes{3, 0, 1, 2, 3}));
  TReaderOf pages(Pages.Data());
  const auto fkp = TdxPAPXFormattedDiskPage::FromStream(pages.Reader, 0);
  EXPECT_EQ(fkp->GetGrpprl(2056), (TBytes{0x6B, 0x64, 10, 0, 0, 0}));
}

TEST_F(DocFKPWriter, ARunThatNoLongerFitsStartsTheNextPage) {
  const TBytes list(20, 0x22);
  // Each run takes 22 bytes of data; the page fills while the data stays above
  // 5 × runs + 9.
  int32_t cp = 0;
  while (Writer.CharactersBinTable().SectorsOffsets().empty()) Writer.WriteTextRun(cp++, list);
  // The loop stops after the run that no longer fitted, so cp - 1 runs are on the closed page. 18
  // runs take 18 × 22 = 396 bytes of data, 94 of offsets and offset bytes and 1 for the count, 491
  // in all; a nineteenth would make it 418 + 99 + 1 = 518. The closed page ends where the next one
  // begins, at 2048 + 2 × 18 = 2084.
  const int32_t first = 2048 + 2 * (cp - 1);
  EXPECT_EQ(cp - 1, 18);
  EXPECT_EQ(Writer.CharactersBinTable().Positions(), (std::vector<int32_t>{2048}));
  Writer.Finish(cp);
  TReaderOf pages(Pages.Data());
  const auto closed = TdxCHPXFormattedDiskPage::FromStream(pages.Reader, 0);
  EXPECT_EQ(closed->RunCount(), 18u);
  EXPECT_EQ(closed->Fc().back(), first);
  const auto next = TdxCHPXFormattedDiskPage::FromStream(pages.Reader, 512);
  EXPECT_EQ(next->GetFirstOffset(), first);
  EXPECT_EQ(next->GetGrpprl(first), list);
}

TEST_F(DocFKPWriter, EachBinTableEndsTwoBytesPastTheLastPosition) {
  Writer.WriteTextRun(0);
  Writer.WriteParagraph(0, 0);
  Writer.Finish(300);
  const int32_t last = 2048 + 600;
  EXPECT_EQ(Writer.CharactersBinTable().Positions(), (std::vector<int32_t>{2048, last + 2}));
  EXPECT_EQ(Writer.ParagraphsBinTable().Positions(), (std::vector<int32_t>{2048, last + 2}));
  // The pages follow the text at the next 512-byte boundary: 2648 → sector 6.
  EXPECT_EQ(Writer.CharactersBinTable().SectorsOffsets(), (std::vector<int32_t>{6 * 512}));
  EXPECT_EQ(Writer.ParagraphsBinTable().SectorsOffsets(), (std::vector<int32_t>{7 * 512}));
  // Written out, the entry holds the page number 6 and not the byte offset 3072 that
  // SectorsOffsets gives.
  const TBytes written = Written([&](const TdxBinaryWriter& W) { Writer.CharactersBinTable().Write(W); });
  EXPECT_EQ(written, TByteBuilder().U32(2048).U32(last + 2).U32(6).Take());
}

TEST_F(DocFKPWriter, ARunListNoPageCanTakeIsAnInternalError) {
  // Unlike a paragraph's list, a run's list is not moved to the Data stream, though this writer
  // has one, so 600 bytes have no place at all.
  EXPECT_EQ(MessageOf([&] { Writer.WriteTextRun(0, TBytes(600, 1)); }), u"An internal error occurred");
}

}  // namespace

namespace {

// Pages written by the writer behind 2048 bytes of text, read back by the helper.
class DocFormattedDiskPageHelper : public TDocSectionTest {
protected:
  DocFormattedDiskPageHelper() {
    // Ten characters reach from 2048 to 2068, with runs at 2048 and 2058 and paragraphs at 2048
    // and 2064. The bin tables name the pages by their place in the main stream, so they must
    // stand at 2068 rounded up, 5 × 512 = 2560. The helper gets copies of the tables because the
    // writer ends with this constructor.
    TdxMemoryStream pages;
    TdxFKPWriter writer(2048, nullptr, pages);
    writer.WriteTextRun(0, {0x35, 0x08, 0x01});  // bold
    writer.WriteTextRun(5);
    writer.WriteParagraph(0, 3, {0x03, 0x24, 0x01});  // alignment
    writer.WriteParagraph(8, 4);
    writer.Finish(10);
    TBytes main(5 * 512);  // the pages follow the text at its next 512-byte boundary
    main.insert(main.end(), pages.Data().begin(), pages.Data().end());
    Main = std::make_unique<TReaderOf>(main);
    Helper = std::make_unique<TdxFormattedDiskPageHelper>(
        Main->Reader, std::make_unique<TdxBinTable>(writer.CharactersBinTable()),
        std::make_unique<TdxBinTable>(writer.ParagraphsBinTable()), nullptr);
  }
  std::unique_ptr<TReaderOf> Main;
  std::unique_ptr<TdxFormattedDiskPageHelper> Helper;
};

TEST_F(DocFormattedDiskPageHelper, RunsGetTheirCharacterProperties) {
  TdxDocPropertyContainer* bold = Helper->UpdateCharacterProperties(2050, Factory);
  ASSERT_NE(bold->FCharacterInfo, nullptr);
  EXPECT_EQ(bold->FCharacterInfo->FFormattingInfo.FFontBold, TdxDocToggle::True);
  EXPECT_TRUE(Helper->UpdateCharacterProperties(2058, Factory)->IsEmpty());  // offset byte 0
  EXPECT_TRUE(Helper->UpdateCharacterProperties(2068, Factory)->IsEmpty());  // the last offset: the last run
  // Before the page's first run, where a damaged bin table sends other text: no direct formatting.
  EXPECT_TRUE(Helper->UpdateCharacterProperties(2046, Factory)->IsEmpty());
}

TEST_F(DocFormattedDiskPageHelper, ParagraphsGetStyleAndProperties) {
  // Paragraph properties go into a container that the caller passes in, while
  // UpdateCharacterProperties returns one. 2066 lies inside the second paragraph, not on its start
  // at 2064.
  const auto container = Factory.CreatePropertyContainer({});
  Helper->UpdateParagraphProperties(2048, *container);
  ASSERT_NE(container->FParagraphInfo, nullptr);
  EXPECT_EQ(container->FParagraphInfo->FParagraphStyleIndex, 3);
  const auto plain = Factory.CreatePropertyContainer({});
  Helper->UpdateParagraphProperties(2066, *plain);
  EXPECT_EQ(plain->ParagraphInfo().FParagraphStyleIndex, 4);
}

TEST_F(DocFormattedDiskPageHelper, BordersMergeBothKindsOfPages) {
  using R = TdxTextRunStartReason;
  // Character pages give 2048, 2058 and 2068, paragraph pages 2048, 2064 and 2068. Sorted, and
  // with equal offsets joined into one border that carries both reasons, the six become four.
  const std::vector<TdxTextRunBorder> borders = Helper->GetTextRunBorders();
  ASSERT_EQ(borders.size(), 4u);
  const std::pair<int32_t, TdxTextRunStartReasons> expected[] = {
      {2048, {R::TextRunMark, R::ParagraphMark}}, {2058, {R::TextRunMark}}, {2064, {R::ParagraphMark}},
      {2068, {R::TextRunMark, R::ParagraphMark}}};
  for (size_t i = 0; i < borders.size(); ++i) {
    EXPECT_EQ(borders[i].Offset(), expected[i].first);
    EXPECT_EQ(borders[i].Reason(), expected[i].second);
  }
}

TEST_F(DocFormattedDiskPageHelper, AParagraphWithoutDataLeavesTheContainer) {
  // The paragraph from 0 to 100 is found, but it has no data, so not even a style index may be
  // set.
  TBytes page(512, 0);
  Put32(page, 4, 100);
  page[511] = 1;  // one paragraph, offset byte 0
  TReaderOf main(page);
  TdxBinTable bin;
  bin.AddEntry(0, 0);
  bin.AddLastPosition(98);
  TdxFormattedDiskPageHelper helper(main.Reader, std::make_unique<TdxBinTable>(), std::make_unique<TdxBinTable>(bin),
                                    nullptr);
  const auto container = Factory.CreatePropertyContainer({});
  helper.UpdateParagraphProperties(50, *container);
  EXPECT_TRUE(container->IsEmpty());
  EXPECT_TRUE(helper.UpdateCharacterProperties(50, Factory)->IsEmpty());  // no character pages at all
}

}  // namespace
