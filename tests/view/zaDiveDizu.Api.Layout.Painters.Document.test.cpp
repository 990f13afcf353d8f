/*
 * Checks how TzaDiveDizuDocumentLayout turns laid-out model pages into API pages, keeps them,
 * drops them on invalidation and counts them. The tests drive it through a provider double that
 * supplies the layout, raises the notifications and records each wait, access and request for
 * final formatting. Clearing a page's primary flag is the means of telling a kept page from a new
 * one, because TryGetPageAsyncSynchronously answers such a page only if it was built earlier. The
 * page count depends on the calculation mode, on the calling thread and on whether the document
 * has been reported as formatted.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"

#include "layout/TestDocumentFormatting.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.UIThreadSync.h"
#include "view/support/TestDocumentLayoutProvider.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using namespace velmo::test;

namespace {

class DocumentLayoutTest : public TDocumentFormattingTest {
protected:
  // APageCount pages of 12 pt rows, 54 to a page, the last page one row; every page laid out in full.
  void LayOutPages(int32_t APageCount) {
    // For three pages this makes 54 * 2 + 1 = 109 paragraphs: two full pages and one row on the
    // third.
    SetParagraphs(std::vector<std::u16string>(static_cast<size_t>(54 * (APageCount - 1) + 1), u"row"));
    SetExactly12pt();
    FormatAll();
    ASSERT_EQ(Pages().GetCount(), APageCount);
    for (int32_t i = 0; i < APageCount; ++i) {
      // Both flags are needed: without the primary one a page is not answered at all, and without
      // the secondary one asking for it triggers final formatting, which would disturb the tests
      // that record that.
      Pages().GetItem(i)->SetPrimaryFormattingComplete(true);
      Pages().GetItem(i)->SetSecondaryFormattingComplete(true);
    }
  }
  // Marks the page as not laid out: only a page built before is answered for it.
  void MarkNotLaidOut(int32_t APageIndex) { Pages().GetItem(APageIndex)->SetPrimaryFormattingComplete(false); }

  // The order of these two members matters: DocumentLayout subscribes to Provider when it is built
  // and unsubscribes when destroyed, so Provider must be constructed first and destroyed last.
  TTestDocumentLayoutProvider Provider{Model, &Layout};
  TzaDiveDizuDocumentLayout DocumentLayout{Provider};
};

TEST_F(DocumentLayoutTest, APageIndexAtOrPastThePageCountHasNoPage) {
  LayOutPages(3);
  EXPECT_EQ(DocumentLayout.GetPage(5), nullptr);
  EXPECT_EQ(DocumentLayout.GetPage(3), nullptr);
  EXPECT_EQ(DocumentLayout.GetPage(-1), nullptr);
  // Without a layout even index 0, which is in range for three pages, has no page.
  Provider.Layout = nullptr;
  EXPECT_EQ(DocumentLayout.GetPage(0), nullptr);
}

TEST_F(DocumentLayoutTest, AskingForPageTwoBuildsPagesZeroToTwoOverTheLayoutPages) {
  LayOutPages(3);
  TzaDiveDizuLayoutPage* page = DocumentLayout.GetPage(2);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(&page->ModelPage(), Pages().GetItem(2));
  EXPECT_EQ(page->Index(), 2);
  EXPECT_EQ(page->GetDocument(), &Provider.Document);
  // A second request answers the same object, so callers may compare pages by address as long as
  // nothing invalidates them.
  EXPECT_EQ(DocumentLayout.GetPage(2), page);
  // Pages 0 and 1 exist already: they are answered although no longer laid out.
  MarkNotLaidOut(0);
  MarkNotLaidOut(1);
  for (int32_t i = 0; i < 2; ++i) {
    TzaDiveDizuLayoutPage* built = DocumentLayout.TryGetPageAsyncSynchronously(i);
    ASSERT_NE(built, nullptr) << i;
    EXPECT_EQ(&built->ModelPage(), Pages().GetItem(i));
  }
}

TEST_F(DocumentLayoutTest, AnInvalidationFromPageOneKeepsPageZeroAndDropsTheRest) {
  LayOutPages(4);
  TzaDiveDizuLayoutPage* first = DocumentLayout.GetPage(0);
  // Asking for the last page builds all four, so the invalidation has pages 1 to 3 to drop.
  ASSERT_NE(DocumentLayout.GetPage(3), nullptr);
  std::vector<int32_t> invalidated;
  DocumentLayout.DocumentLayoutInvalidated().Add([&](void* ASender, const TdxPageFormattedEventArgs& AArgs) {
    EXPECT_EQ(ASender, &DocumentLayout);
    invalidated.push_back(AArgs.PageIndex());
  });
  Provider.RaiseDocumentLayoutInvalidated(1);
  EXPECT_EQ(invalidated, std::vector<int32_t>{1});
  // With every page marked, a non-null answer can only be a page that survived the invalidation;
  // otherwise a dropped page could be built anew and pass for a kept one.
  for (int32_t i = 0; i < 4; ++i) MarkNotLaidOut(i);
  EXPECT_EQ(DocumentLayout.TryGetPageAsyncSynchronously(0), first);
  for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(DocumentLayout.TryGetPageAsyncSynchronously(i), nullptr) << i;
  // An index past the last page drops nothing.
  Provider.RaiseDocumentLayoutInvalidated(7);
  EXPECT_EQ(DocumentLayout.TryGetPageAsyncSynchronously(0), first);
}

TEST_F(DocumentLayoutTest, APageNotYetLaidOutIsNotAnsweredAndOneWithoutFinalFormattingGetsItFirst) {
  LayOutPages(2);
  MarkNotLaidOut(1);
  EXPECT_EQ(DocumentLayout.TryGetPageAsyncSynchronously(1), nullptr);
  // Index 2 equals the page count, so it is refused for being out of range, unlike page 1, which
  // exists but is not laid out.
  EXPECT_EQ(DocumentLayout.TryGetPageAsyncSynchronously(2), nullptr);
  Pages().GetItem(0)->SetSecondaryFormattingComplete(false);
  ASSERT_NE(DocumentLayout.TryGetPageAsyncSynchronously(0), nullptr);
  EXPECT_EQ(Provider.SecondaryFormattedPages, std::vector<TdxPage*>{Pages().GetItem(0)});
  ASSERT_NE(DocumentLayout.TryGetPageAsyncSynchronously(0), nullptr);
  // The size stays 1 because the page, once given its final formatting, is not sent to the
  // provider again.
  EXPECT_EQ(Provider.SecondaryFormattedPages.size(), 1u);
}

TEST_F(DocumentLayoutTest, PageReadsHoldTheLayoutWorkerForTheirDuration) {
  LayOutPages(2);
  DocumentLayout.GetPage(1);
  DocumentLayout.TryGetPageAsyncSynchronously(1);
  DocumentLayout.GetFormattedPageCount();
  // Manual mode lets GetPageCount answer from the layout as it stands; in this test nothing raises
  // the notification that formatting is done.
  Provider.Mode = TdxCalculationModeType::Manual;
  DocumentLayout.GetPageCount();
  EXPECT_FALSE(Provider.ReadWithoutAccess);
  // A depth of 0 at the end shows that each access taken was also released.
  EXPECT_EQ(Provider.AccessDepth, 0);
  EXPECT_GE(Provider.AccessCount, 3);
}

TEST_F(DocumentLayoutTest, InManualModeThePageCountIsTheLayoutsWithoutWaiting) {
  LayOutPages(3);
  Provider.Mode = TdxCalculationModeType::Manual;
  EXPECT_EQ(DocumentLayout.GetPageCount(), 3);
  Provider.Layout = nullptr;
  EXPECT_EQ(DocumentLayout.GetPageCount(), 0);
  EXPECT_EQ(DocumentLayout.GetFormattedPageCount(), 0);
  EXPECT_EQ(Provider.WaitForPrimaryLayoutCompleteCount, 0);
}

// A before-page-paint handler runs on the user-interface thread while the worker is
// held: waiting there for the worker would never end, so the layout is finished there.
TEST_F(DocumentLayoutTest, OnTheUserInterfaceThreadThePageCountLaysOutOnTheSpotInsteadOfWaiting) {
  LayOutPages(3);
  // Naming the test's own thread as the user-interface thread is what sends the next call down the
  // path that lays out on the spot.
  TdxUIThreadSyncService::Instance().SetUIThread(std::this_thread::get_id());
  EXPECT_EQ(DocumentLayout.GetPageCount(), 3);
  EXPECT_EQ(Provider.WaitForPrimaryLayoutCompleteCount, 1);
  // Once the document is reported as formatted, the count is read directly, so the wait counter
  // stays at 1.
  Provider.RaiseDocumentFormatted();
  EXPECT_EQ(DocumentLayout.GetPageCount(), 3);
  EXPECT_EQ(Provider.WaitForPrimaryLayoutCompleteCount, 1);
}

TEST_F(DocumentLayoutTest, OnAnotherThreadThePageCountWaitsForTheDocumentToBeFormatted) {
  LayOutPages(3);
  TdxUIThreadSyncService::Instance().SetUIThread(std::this_thread::get_id());
  int32_t count = -1;
  std::thread reader([&] { count = DocumentLayout.GetPageCount(); });
  // The reader may or may not be waiting yet when this is raised. Both orders must give 3: a
  // waiting reader is woken, and a late one finds formatting already completed.
  Provider.RaiseDocumentFormatted();
  reader.join();
  EXPECT_EQ(count, 3);
  EXPECT_EQ(Provider.WaitForPrimaryLayoutCompleteCount, 0);
  EXPECT_TRUE(DocumentLayout.IsDocumentFormattingCompleted());
}

TEST_F(DocumentLayoutTest, TheNotificationsReachTheHostsHandlersInOrderAndTrackCompletion) {
  std::vector<std::string> calls;
  for (const char* name : {"a", "b"}) {
    DocumentLayout.DocumentFormatted().Add(
        [&calls, name](void*) { calls.push_back(std::string(name) + " formatted"); });
    DocumentLayout.PageFormatted().Add([&calls, name](void*, const TdxPageFormattedEventArgs& AArgs) {
      calls.push_back(std::string(name) + " page " + std::to_string(AArgs.PageIndex()));
    });
  }
  EXPECT_FALSE(DocumentLayout.IsDocumentFormattingCompleted());
  Provider.RaisePageFormatted(4);
  Provider.RaiseDocumentFormatted();
  EXPECT_TRUE(DocumentLayout.IsDocumentFormattingCompleted());
  // Invalidation takes the completed state back, and it adds nothing to calls because neither
  // handler listens to it.
  Provider.RaiseDocumentLayoutInvalidated(0);
  EXPECT_FALSE(DocumentLayout.IsDocumentFormattingCompleted());
  EXPECT_EQ(calls, (std::vector<std::string>{"a page 4", "b page 4", "a formatted", "b formatted"}));
}

TEST_F(DocumentLayoutTest, DestroyingTheDocumentLayoutUnsubscribesFromTheProvider) {
  TTestDocumentLayoutProvider provider(Model, &Layout);
  {
    TzaDiveDizuDocumentLayout layout(provider);
    // One subscription for each notification the provider raises: page formatted, document
    // formatted and layout invalidated.
    EXPECT_EQ(provider.SubscriberCount(), 3u);
  }
  EXPECT_EQ(provider.SubscriberCount(), 0u);
}

TEST_F(DocumentLayoutTest, OnlyTheKindsThatCarryARangeSupportOne) {
  using T = TzaDiveDizuLayoutType;
  const std::vector<T> unranged = {T::Page,
                                   T::FloatingPicture,
                                   T::NumberingListMarkBox,
                                   T::NumberingListWithSeparatorBox,
                                   T::BookmarkStartBox,
                                   T::BookmarkEndBox,
                                   T::RangePermissionStartBox,
                                   T::RangePermissionEndBox,
                                   T::CommentStartBox,
                                   T::CommentEndBox,
                                   T::LineNumberBox,
                                   T::ParagraphFrameBox};
  // The loop runs over the numeric values from 0 to ParagraphFrameBox, so a kind added in between
  // is expected to support a range unless it is put in the list above.
  for (int32_t kind = 0; kind <= static_cast<int32_t>(T::ParagraphFrameBox); ++kind) {
    const T type = static_cast<T>(kind);
    const bool ranged = std::find(unranged.begin(), unranged.end(), type) == unranged.end();
    EXPECT_EQ(TzaDiveDizuDocumentLayout::IsRangeSupported(type), ranged) << kind;
  }
  EXPECT_TRUE(TzaDiveDizuDocumentLayout::IsRangeSupported(T::Frame));
}

// Runs the action and gives the message of the TException it raises. If nothing is raised the
// placeholder text comes back and the comparison fails readably; an exception of another type
// passes through and fails the test.
template <class TException, class TAction>
std::u16string MessageOf(TAction AAction) {
  try {
    AAction();
  } catch (const TException& E) {
    return E.Message();
  }
  return u"(nothing raised)";
}

TEST_F(DocumentLayoutTest, TheReservedErrorsCarryTheirTexts) {
  EXPECT_EQ(MessageOf<EArgumentNilException>([&] { DocumentLayout.ThrowNullCallbackException(); }), u"callback");
  EXPECT_EQ(MessageOf<EPlatformInvalidOperation>([&] { DocumentLayout.ThrowInvalidAsyncOperationException(); }),
            u"Cannot obtain the page because the layout is not calculated. Set LayoutCalculationMode to "
            u"Automatic to perform calculation.");
}

TEST_F(DocumentLayoutTest, AnElementsPageIndexIsItsPagesOrItsOwn) {
  LayOutPages(2);
  // The second page is used because its index, 1, cannot be mistaken for a default of 0.
  TzaDiveDizuLayoutPage& page = *DocumentLayout.GetPage(1);
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetPageIndex(page), 1);
  TzaDiveDizuLayoutRow& row = *page.PageAreas().First()->Columns().First()->Rows().First();
  EXPECT_EQ(TzaDiveDizuDocumentLayout::GetPageIndex(row), 1);
}

}  // namespace
