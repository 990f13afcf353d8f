/*
 * Checks what the layout exporter hands out, in which order, with which clip and in which story.
 * Most tests write a small story, format it, let the first page export itself into a recording
 * exporter and compare the strings logged. Where the standard log is not enough, a local subclass
 * of the recorder overrides single callbacks to log, to throw or to walk on into a text box's own
 * page. The exporter carries a clip, a current row and cell, and a piece table as state during a
 * walk, so several tests also check that these are back at their former values afterwards. The
 * last tests ask a plain exporter for single results without walking a page.
 */
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayoutExporter.h"

#include "layout/TestNestedTextBoxes.h"
#include "layout/TestRecordingExporter.h"
#include "layout/TestTableFormatting.h"
#include "layout/zaDiveDizu.LayoutEngine.PageAreas.h"
#include "model/zaDiveDizu.DocumentModel.ParagraphFrameFormatting.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace velmo::test {
namespace {

using TRecorder = TRecordingExporter<TdxDocumentLayoutExporter>;
using W = TdxFloatingObjectTextWrapType;
using S = std::vector<std::string>;

class DocumentLayoutExporterTest : public TTableFormattingTest {
protected:
  DocumentLayoutExporterTest() { SetExactly12pt(); }

  // A 1 x 1 in picture named AName at ALogPosition of AStory.
  TdxFloatingObjectAnchorRun& Picture(TdxPieceTable& AStory, int32_t ALogPosition, const std::u16string& AName, W AWrap,
                                      int32_t AZOrder, bool ABehind = false) {
    TdxFloatingObjectAnchorRun* run = nullptr;
    Update([&] {
      // The anchor takes up one position of the story, so text behind ALogPosition moves on by
      // one. Paragraph indexes do not change, but log positions taken before the call may no
      // longer fit.
      run = AStory.InsertFloatingObjectAnchor(ALogPosition);
      run->SetName(AName);
      TdxFloatingObjectProperties& properties = run->GetFloatingObjectProperties();
      properties.SetActualSize({1440, 1440});
      properties.SetTextWrapType(AWrap);
      properties.SetIsBehindDoc(ABehind);
      properties.SetZOrder(AZOrder);
      properties.SetHorizontalPositionType(TzaDiveDizuShapeRelativeHorizontalPosition::Margin);
      properties.SetVerticalPositionType(TzaDiveDizuShapeRelativeVerticalPosition::Paragraph);
      properties.SetOffset({0, 0});
    });
    return *run;
  }
  void Frame(int32_t AParagraph) {
    Update([&] {
      Paragraph(AParagraph).CreateFrameProperties();
      // Both coordinates count from the margins in model units, of which 1440 make an inch, so
      // 5000 puts the frame roughly 3.5 inches in and down, away from the short text rows.
      TdxFrameProperties& frame = *Paragraph(AParagraph).GetFrameProperties();
      frame.SetTextWrapType(TdxParagraphFrameTextWrapType::Around);
      frame.SetHorizontalPositionType(TdxParagraphFrameHorizontalPositionType::Margin);
      frame.SetVerticalPositionType(TdxParagraphFrameVerticalPositionType::Margin);
      frame.SetX(5000);
      frame.SetY(5000);
      frame.SetWidth(1440);
    });
  }
  S Export(TRecorder& AExporter) {
    // Only the first page is walked, so a document for these tests has to fit on it. The log is
    // returned as a copy; the recorder keeps its own, together with the rows and clip counts that
    // some tests look at later.
    Pages().First()->ExportTo(AExporter);
    return AExporter.Log;
  }
};

// The framed paragraph stands between the two others in the story, yet its text is missing there
// and comes out last, after the entry for the frame itself. Among the objects in front of the
// text, z-order 2 puts "front" ahead of "square" with 3, although "square" was inserted first.
// "behind" is exported before the first row because of its behind-document flag.
TEST_F(DocumentLayoutExporterTest, APageExportsBackgroundObjectsThenTextThenOtherObjectsByZOrderThenFrames) {
  SetParagraphs({u"first", u"framed", u"second"});
  Frame(1);
  Picture(Story(), 0, u"square", W::Square, 3);
  Picture(Story(), 0, u"front", W::None, 2);
  Picture(Story(), 0, u"behind", W::None, 1, true);
  FormatAll();
  TRecorder exporter(&Model);
  EXPECT_EQ(Export(exporter), (S{"object behind", "first", "second", "object front", "object square", "frame", "frame text"}));
  // Between pages nothing of the walk is left over.
  EXPECT_EQ(exporter.CurrentRow(), nullptr);
  EXPECT_EQ(exporter.CurrentCell(), nullptr);
  EXPECT_EQ(exporter.PieceTable(), Model.GetMainPart());
}

TEST_F(DocumentLayoutExporterTest, ARowsBoxesComeAfterItsListNumberAndBeforeItsUnderlines) {
  SetParagraphs({u"one two"});
  FormatAll();
  struct TLines : TRecorder {
    using TRecorder::TRecorder;
    // Logging the line boxes into the same list as the text boxes lets one comparison cover their
    // order relative to each other.
    void ExportUnderlineBox(TdxSimpleRow&, TdxUnderlineBox&) override { Log.push_back("underline"); }
    void ExportStrikeoutBox(TdxSimpleRow&, TdxUnderlineBox&) override { Log.push_back("strikeout"); }
  } exporter(&Model);
  TdxRow& row = *FirstColumnRows(*Pages().First()).First();
  // The strikeout is added before the underline, the reverse of the expected log, so the result
  // shows that the exporter decides this order and not the sequence of the calls here.
  row.GetStrikeouts().Add(new TdxUnderlineBox(0, 1));
  row.GetUnderlines().Add(new TdxUnderlineBox(0, 1));
  row.ExportTo(exporter);
  EXPECT_EQ(exporter.Log, (S{"one", "two", "underline", "strikeout"}));
}

TEST_F(DocumentLayoutExporterTest, CellRowsAreClippedToTheirCellOnceAndTheRowAfterTheTableToTheColumn) {
  SetParagraphs({u"before", u"after"});
  TdxTable& table = InsertTable(Paragraph(1).GetLogPosition(), 1, 2);
  FillCell(Cell(table, 0, 0), 2);
  FormatAll();
  TRecorder exporter(&Model);
  Export(exporter);
  // The five rows are "before", the two that fill the first cell, the one of the empty second
  // cell, and "after". Two cell clips for three cell rows mean that the rows of one cell share a
  // single clip.
  ASSERT_EQ(exporter.Rows.size(), 5u);
  EXPECT_EQ(exporter.CellClips, 2);
  for (const TRowExport& row : exporter.Rows) {
    SCOPED_TRACE(row.Row->Paragraph()->GetIndex());
    TdxTableCellViewInfo* cell = row.Row->GetCellViewInfo();
    EXPECT_EQ(row.Cell, cell);
    // Rows outside the table have no cell view info. For "after" the infinite clip also proves
    // that the clip of the last cell was taken back before the walk went on.
    if (!cell) {
      EXPECT_TRUE(TdxDocumentLayoutExporter::IsInfinite(row.Clip));
      continue;
    }
    const TdxRect bounds = cell->GetBounds();
    // The clip equals the cell bounds exactly because the clip around it is infinite; under a
    // finite outer clip only the overlap would remain.
    EXPECT_EQ(row.Clip, (TdxRectF{static_cast<float>(bounds.Left), static_cast<float>(bounds.Top),
                                  static_cast<float>(bounds.Right), static_cast<float>(bounds.Bottom)}));
  }
  EXPECT_TRUE(TdxDocumentLayoutExporter::IsInfinite(exporter.GetClipBounds()));
}

// The header is put together by hand on a page that already exists, so its coordinates are known
// exactly. AddHeader therefore has to run after FormatAll, and it takes the first page.
class HeaderExportTest : public DocumentLayoutExporterTest {
protected:
  // A header with one row "HEAD" whose content ends at AContentBottom, and an object
  // anchored in it.
  void AddHeader(int32_t AContentBottom) {
    TdxSectionHeader& header = *Model.GetHeaders().Add(Model, TzaDiveDizuHeaderFooterType::Odd);
    auto& story = static_cast<TdxPieceTable&>(*header.PieceTable());
    Update([&] { story.InsertText(0, u"HEAD"); });
    // Position 4 is just behind the four letters of "HEAD". The text stays in run 0 at offsets 0
    // to 3 and the anchor becomes run 1, which is what the box positions {0, 3, 0} and {1, 0, 0}
    // below rely on.
    Picture(story, 4, u"in header", W::None, 1);
    TdxPage& page = *Pages().First();
    auto* area = new TdxHeaderPageArea(header, &Section());
    page.SetHeader(area);
    // Bounds and content bounds get the same bottom, so a test knows where the header ends
    // whichever of the two is used.
    area->SetBounds({0, 0, 5000, AContentBottom});
    area->SetContentBounds({0, 0, 5000, AContentBottom});
    auto* column = area->Columns().Add(std::make_unique<TdxColumn>());
    auto* row = column->GetRows().Add(std::make_unique<TdxRow>());
    row->SetParagraph(story.GetParagraphs()->GetItem(0));
    row->SetBounds({0, 10, 5000, 100});
    auto* box = row->Boxes().Add(std::make_unique<TdxTextBox>());
    box->SetStartPos({0, 0, 0});
    box->SetEndPos({0, 3, 0});
    box->SetBounds({0, 10, 1000, 100});
    // The local reference ends with this method, so the box lives on through the page's foreground
    // list. That list belongs to the page and not to the header area; what ties the object to the
    // header is the story passed to its constructor.
    const TdxReference<TdxFloatingObjectBox> object(new TdxFloatingObjectBox(&story, {}));
    object->SetStartPos({1, 0, 0});
    page.GetForegroundFloatingObjects().Add(object.Get());
  }
};

TEST_F(HeaderExportTest, TheHeaderAndItsObjectsComeFirstInTheHeadersStoryUnlessItEndsAboveTheClip) {
  SetParagraphs({u"body"});
  FormatAll();
  AddHeader(500);
  struct TCase {
    const char* Name;
    TdxRectF Clip;
    S Log;
  };
  // The second clip starts at 600 while the header ends at 500, so the "HEAD" row is left out. Its
  // anchored object is still exported, and still in the header's story, since skipping the
  // header's rows does not skip its objects.
  const TCase cases[] = {
      {"no clip", TdxDocumentLayoutExporter::InfiniteClipBounds(), {"HEAD @header", "object in header @header", "body"}},
      {"clip below the header", {0, 600, 10000, 20000}, {"object in header @header", "body"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TRecorder exporter(&Model);
    exporter.SetClipBounds(c.Clip);
    EXPECT_EQ(Export(exporter), c.Log);
    // The walk has to put back the clip it found, which is the one of the case and not always the
    // infinite one.
    EXPECT_EQ(exporter.GetClipBounds(), c.Clip);
    EXPECT_EQ(exporter.PieceTable(), Model.GetMainPart());
  }
}

TEST_F(HeaderExportTest, TheHeaderClipEndsAtItsContent) {
  SetParagraphs({u"body"});
  FormatAll();
  AddHeader(500);
  TRecorder exporter(&Model);
  exporter.SetClipBounds({0, 0, 10000, 20000});
  Export(exporter);
  ASSERT_FALSE(exporter.Rows.empty());
  // Only the bottom edge is narrowed, from 20000 to the content bottom of 500. The right edge
  // stays at 10000 although the header's content is just 5000 wide.
  EXPECT_EQ(exporter.Rows.front().Clip, (TdxRectF{0, 0, 10000, 500}));
  EXPECT_EQ(exporter.Rows.back().Clip, (TdxRectF{0, 0, 10000, 20000}));
}

TEST_F(HeaderExportTest, AFailingHeaderLeavesTheClipAndTheMainStoryBehind) {
  SetParagraphs({u"body"});
  FormatAll();
  AddHeader(500);
  struct TFailing : TRecorder {
    using TRecorder::TRecorder;
    // The first text box reached is the header's "HEAD", so the exception leaves while the
    // header's clip and story are in force. Both have to be restored during unwinding, not just on
    // the normal way out.
    void ExportTextBox(TdxTextBox&) override { throw std::runtime_error("export failed"); }
  } exporter(&Model);
  // A finite clip lets the test tell a restored clip from one that was merely reset to infinite.
  const TdxRectF clip{0, 0, 10000, 20000};
  exporter.SetClipBounds(clip);
  EXPECT_THROW(Pages().First()->ExportTo(exporter), std::runtime_error);
  EXPECT_EQ(exporter.GetClipBounds(), clip);
  EXPECT_EQ(exporter.PieceTable(), Model.GetMainPart());
}

TEST_F(DocumentLayoutExporterTest, AnUprightTextBoxIsExportedOutsideItsTurnedShape) {
  SetParagraphs({u"body"});
  for (const bool upright : {false, true}) {
    SCOPED_TRACE(upright);
    // The picture's anchor run is reused for a text box: SetContent below replaces what the run
    // holds, while size, wrap type and position stay as Picture set them.
    TdxFloatingObjectAnchorRun& run = Picture(Story(), 0, u"box", W::Square, 1);
    Update([&] {
      TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
      auto content = std::make_unique<TdxTextBoxFloatingObjectContent>(run, textBox);
      content->TextBoxProperties().SetUpright(upright);
      run.SetContent(std::move(content));
      static_cast<TdxPieceTable&>(*textBox.PieceTable()).InsertText(0, u"inside");
    });
    FormatAll();
    struct TTurned : TRecorder {
      using TRecorder::TRecorder;
      bool Turned = false;
      // The flag is set just for the duration of the inherited call, so the logged word tells
      // whether the text was exported from inside the turned content or after it. The inherited
      // call must stay, as the text of a box that is not upright is exported from within it.
      bool ExportRotatedContent(TdxFloatingObjectBox& ABox) override {
        Turned = true;
        const bool result = TRecorder::ExportRotatedContent(ABox);
        Turned = false;
        return result;
      }
      void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent&, TdxDocumentLayout&) override {
        Log.push_back(Turned ? "turned text" : "upright text");
      }
    } exporter(&Model);
    EXPECT_EQ(Export(exporter), (S{"body", "object box", upright ? "upright text" : "turned text"}));
    // Takes the anchor at position 0 out again, so the second pass also has one object. Otherwise
    // its log would show two boxes. The run reference of this pass must not be used after this.
    Update([&] { Story().DeleteContent(0, 1, false); });
  }
}

TEST_F(DocumentLayoutExporterTest, ATextBoxPageIsWalkedInItsOwnStory) {
  SetParagraphs({u"body"});
  TdxFloatingObjectAnchorRun& run = Picture(Story(), 0, u"box", W::Square, 1);
  Update([&] {
    TdxTextBoxContentType& textBox = *TdxTextBoxContentType::CreateStory(Model);
    run.SetContent(std::make_unique<TdxTextBoxFloatingObjectContent>(run, textBox));
    static_cast<TdxPieceTable&>(*textBox.PieceTable()).InsertText(0, u"inside");
  });
  FormatAll();
  // As a painter does: the box's own page in the box's story.
  struct TTextBoxPage : TRecorder {
    using TRecorder::TRecorder;
    // A small finite clip, so that the infinite clip expected after the export can only come from
    // a restore.
    TdxRectF Clip{10, 20, 30, 40};
    void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent& AContent,
                                     TdxDocumentLayout& ALayout) override {
      // The box's story is current just while the callback runs. The page is exported inside it,
      // hence "inside" is logged with the suffix for another story, and the main story is back
      // afterwards.
      WithPieceTable(AContent.TextBox().PieceTable(),
                     [&] { ExportParagraphFramePage(*ALayout.Pages().First(), Clip, true); });
    }
  } exporter(&Model);
  EXPECT_EQ(Export(exporter), (S{"body", "object box", "inside @other"}));
  EXPECT_TRUE(TdxDocumentLayoutExporter::IsInfinite(exporter.GetClipBounds()));
  EXPECT_EQ(exporter.PieceTable(), Model.GetMainPart());
}

class NestedTextBoxExportTest : public DocumentLayoutExporterTest, public ::testing::WithParamInterface<TNestedBoxMarkup> {};

// A text box's page brings the boxes anchored in its story, and theirs in turn.
TEST_P(NestedTextBoxExportTest, ABoxInABoxIsWalkedInItsParentsPage) {
  LoadNestedTextBoxes(Model, GetParam(), 3);
  FormatAll();
  struct TNested : TRecorder {
    using TRecorder::TRecorder;
    // One common word for each shape keeps the expected log the same for the three markups.
    void ExportFloatingObjectShape(TdxFloatingObjectBox&, TdxShape&) override { Log.push_back("box"); }
    void ExportFloatingObjectTextBox(TdxFloatingObjectBox&, TdxTextBoxFloatingObjectContent& AContent,
                                     TdxDocumentLayout& ALayout) override {
      // This makes the walk recursive: exporting the page of L1 reaches the box anchored in it,
      // which calls this override again for L2, and then for L3. It ends there because the nesting
      // was loaded three deep. Each level logs its shape first and its text second.
      ExportTextBoxPage(*ALayout.Pages().First(), AContent.TextBox().PieceTable());
    }
  } exporter(&Model);
  EXPECT_EQ(Export(exporter), (S{"before", "L0", "after", "box", "L1 @other", "box", "L2 @other", "box", "L3 @other"}));
  // Three story changes were nested in one another, and leaving them has to lead back to the main
  // story.
  EXPECT_EQ(exporter.PieceTable(), Model.GetMainPart());
}
INSTANTIATE_TEST_SUITE_P(Markups, NestedTextBoxExportTest,
                         ::testing::Values(TNestedBoxMarkup::DrawingML, TNestedBoxMarkup::Vml, TNestedBoxMarkup::Rtf));

TEST_F(DocumentLayoutExporterTest, AListNumberIsTheFirstCharacterLineBoxOfItsRow) {
  TdxRow row;
  auto* first = row.Boxes().Add(std::make_unique<TdxTextBox>());
  auto* second = row.Boxes().Add(std::make_unique<TdxTextBox>());
  EXPECT_EQ(TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(row, 0), first);
  EXPECT_EQ(TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(row, 1), second);
  const TdxReference<TdxNumberingListBox> number(new TdxNumberingListBox);
  // From here on the indexes of the text boxes are shifted by one: the number takes 0, the first
  // box moves from 0 to 1 and the second from 1 to 2. Such an index must not be used on
  // row.Boxes() directly.
  row.SetNumberingListBox(number.Get());
  EXPECT_EQ(TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(row, 0), number.Get());
  EXPECT_EQ(TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(row, 1), first);
  EXPECT_EQ(TdxDocumentLayoutExporter::GetCharacterLineBoxByIndex(row, 2), second);
}

TEST_F(DocumentLayoutExporterTest, AnOutlineIsAtLeastOneUnitWideWhenItHasRoomAndOtherwiseOnlyAColouredZeroWidthOne) {
  SetParagraphs({u"body"});
  struct TCase {
    const char* Name;
    bool Room;
    TdxAlphaColor Color;  // empty: not set
    int32_t Width;        // negative: not set
    int32_t PenWidth;
  };
  // A result of -1 stands for no outline. One inch, 1440 model units, becomes 300 layout units,
  // and with room a width of 0 is raised to 1. Without room just the coloured outline of width 0
  // gets a pen, of width 0.
  const TCase cases[] = {
      {"room, 1 in wide", true, TdxAlphaColors::Black, 1440, 300},
      {"room, 0 wide", true, TdxAlphaColors::Black, 0, 1},
      {"no room, coloured, 0 wide", false, TdxAlphaColors::Black, 0, 0},
      {"no room, coloured, wide", false, TdxAlphaColors::Black, 1440, -1},
      {"no room, transparent, 0 wide", false, TdxAlphaColors::Transparent, 0, -1},
      {"no room, no width", false, TdxAlphaColors::Black, -1, -1},
  };
  TdxDocumentLayoutExporter exporter(&Model);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Pictures of earlier cases stay in the story. They do no harm, since the run and a box built
    // by hand are passed straight to the calculation.
    TdxFloatingObjectAnchorRun& run = Picture(Story(), 0, u"shape", W::Square, 1);
    Update([&] {
      TdxShape& shape = run.GetShape();
      if (c.Color != TdxAlphaColors::Empty) shape.SetOutlineColor(c.Color);
      // An unset width is a case of its own: without room, a black outline set to 0 gives 0, while
      // one whose width was never set gives -1.
      if (c.Width >= 0) shape.SetOutlineWidth(c.Width);
    });
    const TdxReference<TdxFloatingObjectBox> box(new TdxFloatingObjectBox(&Story(), {}));
    box->SetBounds({0, 0, 100, 100});
    // Room means that the content lies inside the bounds, here by 5 units on each side. With equal
    // rectangles there is no space left for an outline.
    box->SetContentBounds(c.Room ? TdxRect{5, 5, 95, 95} : TdxRect{0, 0, 100, 100});
    EXPECT_EQ(exporter.GetShapeOutlinePenWidth(run, *box), c.PenWidth);
  }
}

TEST(DocumentLayoutExporterBackground, TheLatestColourUnderARectangleWinsFromTheTopLayerDown) {
  TdxDocumentModel model;
  TdxDocumentLayoutExporter exporter(&model);
  exporter.SetBackColor(0xFF0000FF, {0, 0, 100, 100});
  // The two colours set after the push belong to the new layer and vanish together when it is
  // popped; the blue one set before stays below. That is why the same small rectangle reads red
  // first and blue at the end.
  exporter.PushBackgroundLayer();
  exporter.SetBackColor(0xFF00FF00, {0, 0, 50, 50});
  exporter.SetBackColor(0xFFFF0000, {40, 40, 60, 60});
  struct TCase {
    TdxRect Bounds;
    TdxAlphaColor Color;
  };
  const TCase cases[] = {
      {{45, 45, 46, 46}, 0xFFFF0000},  // both items of the top layer: the later one
      {{10, 10, 20, 20}, 0xFF00FF00},
      {{70, 70, 80, 80}, 0xFF0000FF},  // the top layer has nothing there
      {{100, 0, 110, 10}, TdxAlphaColors::Empty},  // touching is not covering
  };
  for (const TCase& c : cases) EXPECT_EQ(exporter.GetBackColor(c.Bounds), c.Color);
  exporter.PopBackgroundLayer();
  EXPECT_EQ(exporter.GetBackColor({45, 45, 46, 46}), 0xFF0000FFu);
}

TEST(DocumentLayoutExporterClipping, AClipAppliedWithinAnotherIsTheirOverlap) {
  TdxDocumentModel model;
  TdxDocumentLayoutExporter exporter(&model);
  TdxRectF old;
  exporter.ApplyClipBounds({0, 0, 100, 100}, old);
  EXPECT_TRUE(TdxDocumentLayoutExporter::IsInfinite(old));
  exporter.ApplyClipBounds({50, 50, 200, 200}, old);
  EXPECT_EQ(exporter.GetClipBounds(), (TdxRectF{50, 50, 100, 100}));
  // The two areas do not meet, and the result is the empty rectangle rather than one with its left
  // edge beyond its right.
  exporter.ApplyClipBounds({300, 300, 400, 400}, old);
  EXPECT_EQ(exporter.GetClipBounds(), TdxRectF{});
  // Each ApplyClipBounds overwrites old with the clip that was in force just before, so this
  // undoes the last call alone. Nested clips that are all to be undone need a variable for each
  // level.
  exporter.RestoreClipBounds(old);
  EXPECT_EQ(exporter.GetClipBounds(), (TdxRectF{50, 50, 100, 100}));
}

TEST(DocumentLayoutExporterRows, ASimpleRowIsNotImplemented) {
  TdxDocumentModel model;
  TdxDocumentLayoutExporter exporter(&model);
  TdxSimpleRow row;
  EXPECT_THROW(exporter.ExportSimpleRow(row), TdxNotImplementedException);
}

}  // namespace
}  // namespace velmo::test
