/*
 * Checks how wrappers around a story of the document live and die: what they report after the
 * story changes, after the sub-document is released and after Invalidate. Edits come through the
 * API from Document() or straight on the model through MainStory(), so a wrapper has to learn of
 * changes it did not make. Other tests pin the errors for foreign, empty or deleted objects and
 * the settings shared across sub-documents. The last test needs no document and counts references
 * in a plain interface list.
 */
#include "ApiTestSupport.h"

#include "model/zaDiveDizu.DocumentModel.InternalAPI.h"
#include "support/TestSupport.h"

using namespace velmo::test;

namespace {

class NativeFrame : public TApiTest {};

TEST_F(NativeFrame, ReleasingTheLastReferenceUnsubscribesTheSubDocument) {
  TdxApiRef<IzaDiveDizuParagraphCollection> paragraphs = Document()->GetParagraphs();
  ASSERT_EQ(paragraphs->GetCount(), 1);
  // The pair \r\n counts as a single paragraph break, so the one initial paragraph becomes two.
  Document()->InsertText(Document()->CreatePosition(0).Get(), u"a\r\nb");
  EXPECT_EQ(paragraphs->GetCount(), 2);
  FDocument.Reset();
  // The list outlives its sub-document but no longer follows the story.
  MainStory().InsertParagraph(0);
  EXPECT_EQ(paragraphs->GetCount(), 2);
  EXPECT_EQ(MainStory().GetParagraphCount(), 3);
}

TEST_F(NativeFrame, APositionKeepsItsSubDocumentAlive) {
  TdxApiRef<IzaDiveDizuDocumentPosition> position = Document()->CreatePosition(0);
  TdxApiRef<IzaDiveDizuParagraphCollection> paragraphs = Document()->GetParagraphs();
  // The position holds a reference, which keeps this reset from being the last. The insertion
  // below is therefore still followed: the list goes from 1 to 2 and the position moves from 0 to
  // 1.
  FDocument.Reset();
  MainStory().InsertParagraph(0);
  EXPECT_EQ(paragraphs->GetCount(), 2);
  EXPECT_EQ(position->GetLogPosition(), 1);
}

TEST_F(NativeFrame, AWrapperOfAMergedParagraphRaisesAndIsNoLongerListed) {
  SetText(u"ab\r\ncd");
  TdxApiRef<IzaDiveDizuParagraph> second = Document()->GetParagraphs()->GetItem(1);
  EXPECT_EQ(second->GetIndex(), 1);
  // The text ab fills positions 0 and 1, so position 2 is the paragraph mark; deleting it joins cd
  // to the first paragraph.
  MainStory().DeleteContent(2, 1, false);
  EXPECT_EQ(MessageOf([&] { second->GetAlignment(); }), u"Error: using deleted paragraph");
  // Unlike GetAlignment, GetIndex does not raise on the dead wrapper and still gives its last
  // index, although one paragraph is left.
  EXPECT_EQ(second->GetIndex(), 1);
  const TdxApiRef<IzaDiveDizuParagraphCollection> paragraphs = Document()->GetParagraphs();
  ASSERT_EQ(paragraphs->GetCount(), 1);
  EXPECT_FALSE(paragraphs->GetItem(0) == second);
}

TEST_F(NativeFrame, APositionOfAnotherStoryRaises) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  // Position 0 exists in both stories, so the error has to come from comparing the owners and not
  // from a range check.
  const TdxApiRef<IzaDiveDizuDocumentPosition> foreign = header->CreatePosition(0);
  const std::u16string mismatch = u"Error: specified document position or range belongs to other document or subdocument";
  EXPECT_EQ(MessageOf([&] { Document()->InsertText(foreign.Get(), u"x"); }), mismatch);
  EXPECT_EQ(MessageOf([&] { Document()->GetText(header->GetRange().Get()); }), mismatch);
  EXPECT_EQ(MessageOf([&] { Document()->Delete(header->GetRange().Get()); }), mismatch);
  EXPECT_EQ(header->GetSubDocumentType(), TzaDiveDizuSubDocumentType::Header);
  EXPECT_EQ(Document()->GetSubDocumentType(), TzaDiveDizuSubDocumentType::Main);
}

TEST_F(NativeFrame, AnEmptySubDocumentReferenceIsNoLongerValid) {
  EXPECT_EQ(MessageOf([] { TdxNativeSubDocument::CheckValid(nullptr); }), u"Error: this document is no longer valid");
}

TEST_F(NativeFrame, AnArgumentOfAnotherKindRaisesTheInvalidCast) {
  // Implements the interface outside the native class. Its log position 0 would be acceptable, so
  // the exception is due to the type alone.
  class TForeignPosition : public IzaDiveDizuDocumentPosition {
  public:
    bool Equals(const TdxReferencedObject*) const override { return false; }
    int32_t CompareTo(const IzaDiveDizuDocumentPosition*) const override { return 0; }
    int32_t GetHashCode() const override { return 0; }
    int32_t GetLogPosition() const override { return 0; }
    std::u16string ToString() const override { return {}; }
    int32_t ToInt() const override { return 0; }
  };
  const TdxApiRef<IzaDiveDizuDocumentPosition> foreign = MakeApiRef<IzaDiveDizuDocumentPosition>(new TForeignPosition());
  EXPECT_THROW(Document()->InsertText(foreign.Get(), u"x"), EPlatformInvalidCast);
}

TEST_F(NativeFrame, AUnitSetThroughOneSubDocumentIsTheServers) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  ASSERT_EQ(Document()->GetUnit(), TzaDiveDizuDocumentUnit::Document);
  // Taken before SetUnit so that both sides of the change can be compared: 300 documents are 1
  // inch, or 1440 twips.
  const float oneInchBefore = header->UnitsToModelUnitsF(300.0f);
  Document()->SetUnit(TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(FServer.GetMeasurementUnit(), TzaDiveDizuDocumentUnit::Inch);
  EXPECT_EQ(header->GetUnit(), TzaDiveDizuDocumentUnit::Inch);
  // Made before the change, the header still converts documents (1/300 inch) to twips.
  EXPECT_FLOAT_EQ(oneInchBefore, 1440.0f);
  EXPECT_FLOAT_EQ(header->UnitsToModelUnitsF(300.0f), 1440.0f);
  // A sub-document made after the change converts inches, so 1.0 now gives what took 300 before.
  EXPECT_EQ(CreateSubDocument(HeaderStory())->UnitsToModelUnits(1.0f), 1440);
  EXPECT_FLOAT_EQ(Document()->ModelUnitsToPointsF(1440.0f), 72.0f);
}

// The page background belongs to the document: a header sets what the body reads, and one
// undo takes the colour back.
TEST_F(NativeFrame, ThePageBackgroundIsTheDocumentsWhicheverStorySetsIt) {
  TdxReference<TdxNativeSubDocument> header = CreateSubDocument(HeaderStory());
  EXPECT_FALSE(Document()->GetShowPageBackground());
  header->SetShowPageBackground(true);
  header->SetPageBackColor(0xFF336699);
  EXPECT_TRUE(Document()->GetShowPageBackground());
  EXPECT_EQ(Document()->GetPageBackColor(), 0xFF336699u);
  EXPECT_TRUE(Model().DocumentProperties().GetDisplayBackgroundShape());
  Model().History()->Undo();
  EXPECT_EQ(Document()->GetPageBackColor(), 0u);
}

TEST_F(NativeFrame, InvalidateRebuildsTheCollectionsAndDetachesOldWrappers) {
  SetText(u"a\r\nb");
  const TdxApiRef<IzaDiveDizuParagraph> first = Document()->GetParagraphs()->GetItem(0);
  // The text is untouched, so the new collection again has two paragraphs, but item 0 is a fresh
  // wrapper and the one held from before no longer equals it.
  Document()->Invalidate();
  EXPECT_EQ(Document()->GetParagraphs()->GetCount(), 2);
  EXPECT_FALSE(Document()->GetParagraphs()->GetItem(0) == first);
}

TEST(NativeList, ListOperationsKeepCountedReferences) {
  TdxReference<TdxIUnknownList<IzaDiveDizuField>> list(new TdxIUnknownList<IzaDiveDizuField>());
  const TdxApiRef<IzaDiveDizuField> a = MakeApiRef<IzaDiveDizuField>(new TdxNativeField(nullptr, nullptr));
  const TdxApiRef<IzaDiveDizuField> b = MakeApiRef<IzaDiveDizuField>(new TdxNativeField(nullptr, nullptr));
  EXPECT_EQ(list->Add(a), 0);
  list->Insert(0, b);
  // One reference is the local variable's and one the list's; the count falls back to 1 once
  // Remove has let go.
  EXPECT_EQ(a->ReferenceCount(), 2);
  // Inserting b at 0 moved a to index 1, which Remove returns; a second Remove finds nothing and
  // gives -1.
  EXPECT_EQ(list->Remove(a), 1);
  EXPECT_EQ(list->Remove(a), -1);
  EXPECT_TRUE(list->Extract(b) == b);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(a->ReferenceCount(), 1);
}

}  // namespace
