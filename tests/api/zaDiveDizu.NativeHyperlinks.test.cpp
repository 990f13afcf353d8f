/*
 * Checks hyperlinks made over ranges of a fixed sentence: properties, undo, removal, lookup and
 * the refusal of a position from another story. A hyperlink rests on a field of the main story, so
 * creating one shifts the positions after it, and removing one takes the field away but leaves its
 * text. Wrappers stay in the tests' hands after their hyperlink is gone and then raise a fixed
 * message.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.Fields.h"
#include "model/zaDiveDizu.DocumentModel.History.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

class NativeHyperlinks : public TApiTest {
protected:
  // Intro starts at 4 and is 5 long, which is where the Create(4, 5) calls come from.
  NativeHyperlinks() { SetText(u"see Intro here"); }

  IzaDiveDizuHyperlinkCollection& Hyperlinks() { return *Document()->GetHyperlinks(); }
  TdxApiRef<IzaDiveDizuHyperlink> Create(int32_t AStart, int32_t ALength) {
    return Hyperlinks().CreateHyperlink(Document()->CreateRange(AStart, ALength).Get());
  }
  // The text the reader sees: the story without the hyperlinks' codes.
  std::u16string ResultText() {
    std::u16string result;
    // Joins only the fields' results, so plain text such as "see " is left out. The hyperlink
    // count indexes the field collection, which works as long as hyperlinks are the document's
    // only fields.
    for (int32_t i = 0; i < Hyperlinks().GetCount(); ++i)
      result += Document()->GetText(Document()->GetFields()->GetItem(i)->GetResultRange().Get());
    return result;
  }
};

TEST_F(NativeHyperlinks, AHyperlinkOnARangeReadsBackWhatWasSet) {
  const TdxApiRef<IzaDiveDizuHyperlink> link = Create(4, 5);
  ASSERT_TRUE(link);
  EXPECT_EQ(Hyperlinks().GetCount(), 1);
  EXPECT_EQ(ResultText(), u"Intro");
  link->SetNavigateUri(u"https://example.com/intro");
  link->SetToolTip(u"Read the intro");
  link->SetAnchor(u"start");
  link->SetTarget(u"_blank");
  link->SetVisited(true);
  EXPECT_EQ(link->GetNavigateUri(), u"https://example.com/intro");
  EXPECT_EQ(link->GetToolTip(), u"Read the intro");
  EXPECT_EQ(link->GetAnchor(), u"start");
  EXPECT_EQ(link->GetTarget(), u"_blank");
  EXPECT_TRUE(link->GetVisited());
  // Setting the properties must leave the visible text alone.
  EXPECT_EQ(ResultText(), u"Intro");
  EXPECT_EQ(Hyperlinks().GetItem(0), link);
}

TEST_F(NativeHyperlinks, EachSetterIsItsOwnUndoStep) {
  const TdxApiRef<IzaDiveDizuHyperlink> link = Create(4, 5);
  link->SetNavigateUri(u"https://example.com/first");
  link->SetNavigateUri(u"https://example.com/second");
  // Two writes to the same property are not merged, so one undo returns to the first address
  // rather than to an empty one.
  Model().History()->Undo();
  EXPECT_EQ(link->GetNavigateUri(), u"https://example.com/first");
}

TEST_F(NativeHyperlinks, ARemovedHyperlinkRaisesAndItsTextStays) {
  const TdxApiRef<IzaDiveDizuHyperlink> link = Create(4, 5);
  link->SetNavigateUri(u"https://example.com/intro");
  Hyperlinks().RemoveHyperlink(link.Get());
  EXPECT_EQ(Hyperlinks().GetCount(), 0);
  EXPECT_EQ(Text(), u"see Intro here\r");
  EXPECT_EQ(MainStory().Fields().GetCount(), 0);
  EXPECT_EQ(MessageOf([&] { link->GetNavigateUri(); }), u"Error: using deleted hyperlink");
  EXPECT_EQ(MessageOf([&] { link->SetToolTip(u"x"); }), u"Error: using deleted hyperlink");
  EXPECT_EQ(MessageOf([&] { link->GetRange(); }), u"Error: using deleted hyperlink");
}

TEST_F(NativeHyperlinks, UndoingTheCreationLeavesTheWrapperInvalid) {
  const TdxApiRef<IzaDiveDizuHyperlink> link = Create(4, 5);
  Model().History()->Undo();
  EXPECT_EQ(Hyperlinks().GetCount(), 0);
  EXPECT_EQ(MessageOf([&] { link->GetToolTip(); }), u"Error: using deleted hyperlink");
}

TEST_F(NativeHyperlinks, FindHyperlinkAndGetFindByFieldIndexAndRange) {
  const TdxApiRef<IzaDiveDizuHyperlink> first = Create(0, 3);
  // The end of the first hyperlink, marks included, plus 1 for the space before Intro.
  const int32_t secondStart = Bounds(*first->GetRange()).second + 1;
  const TdxApiRef<IzaDiveDizuHyperlink> second = Create(secondStart, 5);
  ASSERT_EQ(Hyperlinks().GetCount(), 2);

  TdxApiRef<IzaDiveDizuHyperlink> found;
  EXPECT_TRUE(Hyperlinks().FindHyperlink(1, found));
  EXPECT_EQ(found, second);
  // With two hyperlinks, index 5 is out of range; the call also clears found, which still held the
  // second one.
  EXPECT_FALSE(Hyperlinks().FindHyperlink(5, found));
  EXPECT_FALSE(found);

  const TdxApiRef<IzaDiveDizuReadOnlyHyperlinkCollection> inSecond = Hyperlinks().Get(second->GetRange().Get());
  ASSERT_EQ(inSecond->GetCount(), 1);
  EXPECT_EQ(inSecond->GetItem(0), second);
  Hyperlinks().RemoveHyperlink(first.Get());
  // The earlier result keeps its one item, while the live collection drops from 2 to 1.
  EXPECT_EQ(inSecond->GetCount(), 1);
  EXPECT_EQ(Hyperlinks().GetCount(), 1);
}

TEST_F(NativeHyperlinks, APositionOfAnotherStoryIsRefused) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  EXPECT_EQ(MessageOf([&] { Hyperlinks().CreateHyperlink(header->CreatePosition(0).Get(), 1); }),
            u"Error: specified document position or range belongs to other document or subdocument");
}

}  // namespace
