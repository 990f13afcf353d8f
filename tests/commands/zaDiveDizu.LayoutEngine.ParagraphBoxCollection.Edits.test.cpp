// Typing, deleting, formatting, undo and redo inside a paragraph cut again only the
// boxes around the edit; the boxes the layout then holds must be those a cut of the
// whole paragraph gives. Run through the real editing control and its layout.

#include "layout/zaDiveDizu.LayoutEngine.ParagraphBoxCollection.h"

#include "EditingCommandTestSupport.h"
#include "LayoutDescription.h"
#include "commands/zaDiveDizu.Commands.Base.h"
#include "commands/zaDiveDizu.Commands.ChangeProperties.Character.h"
#include "commands/zaDiveDizu.Commands.Delete.h"
#include "commands/zaDiveDizu.Commands.Insert.h"
#include "commands/zaDiveDizu.Commands.Keyboard.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "model/zaDiveDizu.DocumentModel.Numbering.h"
#include "view/zaDiveDizu.View.Core.BackgroundFormatter.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace velmo::test {
namespace {

struct TBoxRecord {
  std::string Kind;
  int32_t StartRun, StartOffset, EndRun, EndOffset, Width, Height;
  bool operator==(const TBoxRecord&) const = default;
};

void PrintTo(const TBoxRecord& ABox, std::ostream* AStream) {
  *AStream << ABox.Kind << " (" << ABox.StartRun << ',' << ABox.StartOffset << ")-(" << ABox.EndRun << ','
           << ABox.EndOffset << ") " << ABox.Width << 'x' << ABox.Height;
}

std::vector<TBoxRecord> Record(const TdxParagraphBoxCollection& ABoxes) {
  std::vector<TBoxRecord> result;
  for (int32_t i = 0; i < ABoxes.GetCount(); ++i) {
    const TdxBox& box = *ABoxes.GetItem(i);
    // A tab's width is the row's to set.
    const int32_t width = box.IsTabSpaceBox() ? 0 : box.Bounds().Width();
    result.push_back({typeid(box).name(), box.GetStartPos().RunIndex(), box.GetStartPos().Offset(),
                      box.GetEndPos().RunIndex(), box.GetEndPos().Offset(), width, box.Bounds().Height()});
  }
  return result;
}

class TEditedParagraphBoxesTest : public ::testing::Test, public TEditingCommandTestBase {
protected:
  TEditedParagraphBoxesTest() : TEditingCommandTestBase(TCommandControl::Inner) {
    IdxInnerControl& inner = *Control.GetInnerControl();
    RegisterInsertTextCommands(inner);
    RegisterDeleteCommands(inner);
    RegisterHistoryCommands(inner);
    RegisterCharacterFormattingCommands(inner);
    RegisterKeyboardCommands(inner);
  }

  TdxParagraphBoxCollection& BoxesOf(int32_t AParagraph) { return TdxParagraphBoxCollection::Of(ParagraphAt(AParagraph)); }

  // Lays the document out as the control does and compares its layout with a layout of
  // the whole document, both once every page had its secondary pass, which still moves rows.
  void ExpectRowsOfWholeLayout(const std::string& AStep) {
    const std::vector<std::string> edited = CompletedLayout();
    Model().InvalidateDocumentLayout();
    EXPECT_EQ(edited, CompletedLayout()) << AStep;
  }
  std::vector<std::string> CompletedLayout() {
    FormatAndShow();
    return DescribeCompleteLayout(*Control.GetInnerControl()->GetFormatter(), View->DocumentLayout(), Story());
  }

  // Lays the document out as the control does and compares every paragraph's boxes with
  // a cut of the whole paragraph, which then stays in their place.
  void ExpectBoxesOfWholeCut(const std::string& AStep) {
    FormatAndShow();
    TdxBackgroundFormatter& formatter = *Control.GetInnerControl()->GetFormatter();
    formatter.SuspendWorkThread();
    for (int32_t i = 0; i < Story().GetParagraphCount(); ++i) {
      TdxParagraph& paragraph = ParagraphAt(i);
      TdxParagraphBoxCollection& boxes = BoxesOf(i);
      ASSERT_TRUE(boxes.GetIsValid()) << AStep << ", paragraph " << i;
      const std::vector<TBoxRecord> laidOut = Record(boxes);
      boxes.InvalidateBoxes();
      TdxParagraphCharacterFormatter(Story(), View->DocumentLayout().GetMeasurer())
          .Format(std::make_unique<TdxParagraphCharacterIterator>(paragraph, Story(), *Story().VisibleTextFilter()));
      boxes.SetParagraphStartRunIndex(paragraph.GetFirstRunIndex());
      EXPECT_EQ(laidOut, Record(boxes)) << AStep << ", paragraph " << i;
    }
    formatter.ResumeWorkThread();
  }
};

TEST_F(TEditedParagraphBoxesTest, AKeyInALongParagraphKeepsTheBoxesAwayFromIt) {
  std::u16string text;
  for (int i = 0; i < 2000; ++i) text += u"slovo ";
  SetParagraphs({text});
  const TdxParagraphBoxCollection& boxes = BoxesOf(0);
  const int32_t count = boxes.GetCount();
  const TdxBox* first = boxes.GetItem(0);
  const TdxBox* lastWord = boxes.GetItem(count - 3);
  Caret(6000 + 2);
  Type(u"x");
  Type(u"y");
  FormatAndShow();
  // The word typed into is three boxes now, one in each of its three runs.
  ASSERT_EQ(BoxesOf(0).GetCount(), count + 2);
  EXPECT_EQ(BoxesOf(0).GetItem(0), first);
  EXPECT_EQ(BoxesOf(0).GetItem(count - 1), lastWord);
  EXPECT_EQ(lastWord->GetStartPos().RunIndex(), BoxesOf(0).GetItem(0)->GetStartPos().RunIndex() + 2);
  ExpectBoxesOfWholeCut("typed");
}

TEST_F(TEditedParagraphBoxesTest, RandomEditsLeaveTheBoxesOfACutOfTheWholeParagraph) {
  SetParagraphs({u"Prvni odstavec -- s pomlckami---a slovy, jez se lamou.",
                 u"Druhy\todstavec: \u6F22\u5B57\u304B\u306A a slovo\u2014slovo\u2002mezera.", u"Treti"});
  std::mt19937 random(20270101);
  const auto pick = [&](int32_t AFrom, int32_t ATo) { return std::uniform_int_distribution<int32_t>(AFrom, ATo)(random); };
  const std::u16string texts[] = {u"a", u" ", u"-", u"\t", u"\u6F22", u"slovo ", u"x-y", u"  "};
  for (int step = 0; step < 300 && !HasFailure(); ++step) {
    const int32_t end = Story().GetDocumentEndLogPosition();
    const int32_t at = pick(0, end);
    const int32_t to = std::min(end, at + pick(0, 12));
    std::string done;
    switch (pick(0, 11)) {
      case 0:
      case 1:
      case 2:
        Caret(at);
        Type(texts[pick(0, 7)]);
        done = "typed at ";
        break;
      case 3:
        Caret(at);
        Perform<TdxBackSpaceKeyCommand>();
        done = "backspace at ";
        break;
      case 4:
        Caret(at);
        Perform<TdxDeleteCommand>();
        done = "delete at ";
        break;
      case 5:
        Select(at, to);
        Type(u"nahrada");
        done = "replaced to " + std::to_string(to) + " from ";
        break;
      case 6:
        Select(at, to);
        Perform<TdxToggleFontBoldCommand>();
        done = "bold to " + std::to_string(to) + " from ";
        break;
      case 7:
      case 8:
        Perform<TdxUndoCommand>();
        done = "undo, caret ";
        break;
      case 9:
        Perform<TdxRedoCommand>();
        done = "redo, caret ";
        break;
      case 10:
        Select(at, to);
        Perform<TdxBackSpaceKeyCommand>();
        done = "deleted to " + std::to_string(to) + " from ";
        break;
      case 11:
        Caret(at);
        Perform<TdxEnterKeyCommand>();
        done = "enter at ";
        break;
    }
    ExpectBoxesOfWholeCut("step " + std::to_string(step) + ": " + done + std::to_string(at));
  }
}

TEST_F(TEditedParagraphBoxesTest, EditsFarIntoALongParagraphLayItOutAsAWholeLayoutDoes) {
  std::u16string text;
  for (int i = 0; i < 900; ++i) text += i % 7 ? u"slovo " : u"delsi-slovo\u2002";
  SetParagraphs({u"Nadpis", text, u"Konec"});
  // Justified rows widen their spaces; the rows laid out again must not keep the widths.
  InModelUpdate(Model(), [&] { ParagraphAt(1).SetAlignment(TzaDiveDizuParagraphAlignment::Justify); });
  FormatAndShow();
  // The rows before an edit far into the paragraph stay as they were laid out.
  const TdxRow* firstRow = View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows().GetItem(1);
  Caret(Story().GetDocumentEndLogPosition() - 20);
  Type(u"x");
  FormatAndShow();
  EXPECT_EQ(View->DocumentLayout().Pages().First()->Areas().First()->Columns().First()->GetRows().GetItem(1), firstRow);
  std::mt19937 random(20270102);
  const auto pick = [&](int32_t AFrom, int32_t ATo) { return std::uniform_int_distribution<int32_t>(AFrom, ATo)(random); };
  const std::u16string texts[] = {u"a", u" ", u"-", u"dlouhe ", u"\u6F22"};
  for (int step = 0; step < 60 && !HasFailure(); ++step) {
    const int32_t end = Story().GetDocumentEndLogPosition();
    const int32_t at = pick(end / 2, end - 10);
    switch (pick(0, 6)) {
      case 0:
      case 1:
        Caret(at);
        Type(texts[pick(0, 4)]);
        break;
      case 5:
        Select(at, at + pick(1, 40));
        Perform<TdxToggleFontBoldCommand>();
        break;
      case 6:
        Perform<TdxRedoCommand>();
        break;
      case 2:
        Caret(at);
        Perform<TdxBackSpaceKeyCommand>();
        break;
      case 3:
        Select(at, at + pick(1, 40));
        Perform<TdxDeleteCommand>();
        break;
      case 4:
        Perform<TdxUndoCommand>();
        break;
    }
    ExpectRowsOfWholeLayout("step " + std::to_string(step) + " at " + std::to_string(at));
  }
}

TEST_F(TEditedParagraphBoxesTest, ANumberedParagraphLaidOutAgainKeepsItsFirstRow) {
  std::u16string text;
  for (int i = 0; i < 60; ++i) text += u"slovo ";
  SetParagraphs({u"Nadpis", text, text});
  InModelUpdate(Model(), [&] {
    TdxDefaultNumberingListHelper::InsertNumberingLists(Model(), Model().UnitConverter(), 720);
    Story().AddNumberingListToParagraph(ParagraphAt(1), 0, 0);
    Story().AddNumberingListToParagraph(ParagraphAt(2), 0, 0);
    // Without a hanging indent the number's tab reaches the next default tab stop.
    for (int32_t i : {1, 2}) {
      ParagraphAt(i).SetLeftIndent(0);
      ParagraphAt(i).SetFirstLineIndentType(TzaDiveDizuParagraphFirstLineIndent::None);
    }
  });
  FormatAndShow();
  // A heading grown by a row moves the numbered paragraphs down: they are laid out again
  // from their cached boxes, whose number the row had widened by its tab.
  Caret(1);
  Type(text);
  ExpectRowsOfWholeLayout("typed");
}

TEST_F(TEditedParagraphBoxesTest, ABackspaceOverAPageBreakLaysThePagesOutAsAWholeLayoutDoes) {
  // Each page break is a paragraph of its own, its mark on the next page.
  SetParagraphs({u"Prvni", u"\f", u"Druha", u"\f", u"Treti", u"\f", u"Ctvrta", u"\f", u"Pata"});
  for (const int32_t paragraph : {5, 1}) {
    // The break's row stays on the page before until it is cleared, naming the mark's run.
    Caret(ParagraphStart(paragraph) + 1);
    Perform<TdxBackSpaceKeyCommand>();
    ExpectRowsOfWholeLayout("paragraph " + std::to_string(paragraph));
  }
}

TEST_F(TEditedParagraphBoxesTest, AnEditInAContinuousSectionKeepsItsMargins) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"slovo ";
  SetParagraphs({text, text, text});
  InModelUpdate(Model(), [&] { Model().InsertSection(ParagraphAt(1).GetLogPosition() - 1); });
  InModelUpdate(Model(), [&] {
    TdxSection& second = *Model().GetSections()->GetItem(1);
    second.GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
    second.Margins().SetLeft(3000);
  });
  FormatAndShow();
  // Text typed into the section's first paragraph lays the section out again from its
  // start, below the section before on its page.
  Caret(ParagraphStart(1));
  Type(u"x");
  ExpectRowsOfWholeLayout("typed");
}

TEST_F(TEditedParagraphBoxesTest, TextTypedBeforeASectionMarkKeepsTheRowBefore) {
  std::u16string text;
  for (int i = 0; i < 40; ++i) text += u"slovo ";
  SetParagraphs({text, u"", text});
  InModelUpdate(Model(), [&] { Model().InsertSection(ParagraphAt(1).GetLogPosition()); });
  InModelUpdate(Model(), [&] {
    Model().GetSections()->GetItem(1)->GeneralSettings().SetStartType(TzaDiveDizuSectionStartType::Continuous);
  });
  FormatAndShow();
  // The paragraph of the section's mark alone shows the mark at the end of the row before.
  Caret(ParagraphStart(1));
  Type(u"x");
  ExpectRowsOfWholeLayout("typed");
}

}  // namespace
}  // namespace velmo::test
