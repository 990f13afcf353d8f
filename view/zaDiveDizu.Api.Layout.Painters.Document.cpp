/*
 * Gives callers the pages of the provider's layout as wrapper objects, created on demand and
 * cached in FPages under the same index as the layout page. The provider's events drive the state:
 * an invalidation drops the wrappers from the affected page on, and the end of formatting sets the
 * flags under FFormattedLock and wakes waiting threads. GetPageCount uses those flags to decide
 * whether the layout must be finished first, while TryGetPageAsyncSynchronously accepts a new page
 * only when its primary formatting is complete. Text and position look-ups run visitors over the
 * wrapped elements.
 */
#include "view/zaDiveDizu.Api.Layout.Painters.Document.h"

#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Exceptions.h"
#include "platform/Platform.UIThreadSync.h"

#include <algorithm>
#include <array>

TzaDiveDizuDocumentLayout::TzaDiveDizuDocumentLayout(IzaDiveDizuDocumentLayoutProvider& AProvider)
    : FProvider(AProvider) {
  FInvalidatedToken = FProvider.AddDocumentLayoutInvalidated(
      [this](void*, const TdxPageFormattedEventArgs& AArgs) { OnDocumentLayoutInvalidated(AArgs); });
  FDocumentFormattedToken = FProvider.AddDocumentFormatted([this](void*) { OnDocumentFormatted(); });
  FPageFormattedToken =
      FProvider.AddPageFormatted([this](void*, const TdxPageFormattedEventArgs& AArgs) { OnPageFormatted(AArgs); });
}

TzaDiveDizuDocumentLayout::~TzaDiveDizuDocumentLayout() {
  // The handlers capture this, so they must be gone before the object is.
  FProvider.RemoveDocumentLayoutInvalidated(FInvalidatedToken);
  FProvider.RemoveDocumentFormatted(FDocumentFormattedToken);
  FProvider.RemovePageFormatted(FPageFormattedToken);
}

// ---- pages ----

TzaDiveDizuLayoutPage* TzaDiveDizuDocumentLayout::GetPage(int32_t APageIndex) {
  TzaDiveDizuLayoutAccess access(&FProvider);
  TdxDocumentLayout* layout = FProvider.GetDocumentLayout();
  if (!layout || APageIndex < 0 || APageIndex >= layout->Pages().GetCount()) return nullptr;
  return GetPageCore(APageIndex, *layout);
}

TzaDiveDizuLayoutPage* TzaDiveDizuDocumentLayout::GetPageCore(int32_t APageIndex, TdxDocumentLayout& ALayout) {
  // Wrappers are added without gaps so that an index means the same page in both lists. With 2
  // cached and page 4 asked for, 2, 3 and 4 are created. The callers have checked APageIndex
  // against the layout.
  for (int32_t i = FPages.GetCount(); i <= APageIndex; ++i)
    FPages.Add(
        std::make_unique<TzaDiveDizuLayoutPage>(*ALayout.Pages().GetItem(i), FProvider.GetDocument(), &FProvider));
  return FPages.GetItem(APageIndex);
}

TzaDiveDizuLayoutPage* TzaDiveDizuDocumentLayout::TryGetPageAsyncSynchronously(int32_t AIndex) {
  // A cached wrapper is returned without asking the provider; a negative index fails this test and
  // is refused by the range check below.
  if (AIndex >= 0 && AIndex < FPages.GetCount()) return FPages.GetItem(AIndex);
  TzaDiveDizuLayoutAccess access(&FProvider);
  TdxDocumentLayout* layout = FProvider.GetDocumentLayoutAsync();
  if (!layout || AIndex < 0 || AIndex >= layout->Pages().GetCount()) return nullptr;
  TdxPage& page = *layout->Pages().GetItem(AIndex);
  // Null here means not yet, so the caller can ask again later. Only the secondary step is done on
  // demand, once the primary one is complete.
  if (!page.PrimaryFormattingComplete()) return nullptr;
  if (!page.SecondaryFormattingComplete()) FProvider.PerformPageSecondaryFormatting(page);
  return GetPageCore(AIndex, *layout);
}

int32_t TzaDiveDizuDocumentLayout::GetPageCount() {
  if (FProvider.GetLayoutCalculationMode() == TdxCalculationModeType::Manual) {
    TzaDiveDizuLayoutAccess access(&FProvider);
    const TdxDocumentLayout* layout = FProvider.GetDocumentLayout();
    return layout ? layout->Pages().GetCount() : 0;
  }
  if (!IsDocumentFormattingCompleted()) {
    // The worker cannot finish while this thread holds it (a paint, or a handler
    // called from one), and waiting here would block the event loop: lay out now.
    if (TdxUIThreadSyncService::Instance().IsUIThread())
      FProvider.WaitForPrimaryLayoutComplete();
    else
      WaitForDocumentFormatted();
  }
  return GetFormattedPageCount();
}

int32_t TzaDiveDizuDocumentLayout::GetFormattedPageCount() {
  TzaDiveDizuLayoutAccess access(&FProvider);
  const TdxDocumentLayout* layout = FProvider.GetDocumentLayoutAsync();
  return layout ? layout->Pages().GetCount() : 0;
}

void TzaDiveDizuDocumentLayout::WaitForDocumentFormatted() {
  std::unique_lock lock(FFormattedLock);
  // The flag is the condition, not the notification itself, so a signal given before the wait
  // began is not missed and a spurious wake-up goes back to waiting.
  FFormattedSignal.wait(lock, [this] { return FFormattedSignalled; });
}

bool TzaDiveDizuDocumentLayout::IsDocumentFormattingCompleted() const {
  std::lock_guard lock(FFormattedLock);
  return FIsDocumentFormattingCompleted;
}

int32_t TzaDiveDizuDocumentLayout::GetPageIndex(IzaDiveDizuLayoutElement& AElement) {
  // The element may be a page itself or lie inside one; -1 means neither.
  auto* page = dynamic_cast<TzaDiveDizuLayoutPage*>(AElement.GetAsObject());
  if (!page) page = AElement.GetParentByType<TzaDiveDizuLayoutPage>();
  return page ? page->Index() : -1;
}

// ---- the class-level look-ups ----

std::u16string TzaDiveDizuDocumentLayout::GetText(IzaDiveDizuLayoutElement& AElement) {
  TzaDiveDizuTextCollectorVisitor collector;
  collector.Visit(AElement);
  return collector.Text();
}

bool TzaDiveDizuDocumentLayout::IsRangeSupported(TzaDiveDizuLayoutType AType) {
  using T = TzaDiveDizuLayoutType;
  static constexpr std::array Unranged = {T::Page,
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
  // Types not listed count as ranged, so a new layout type without a range must be added to the
  // list.
  return std::find(Unranged.begin(), Unranged.end(), AType) == Unranged.end();
}

TzaDiveDizuLayoutElementBase* TzaDiveDizuDocumentLayout::GetElementFromPage(
    int32_t APosition, TzaDiveDizuLayoutElementSearcher::TComparison AFilter, const TdxCustomPieceTable* APieceTable,
    TzaDiveDizuLayoutPage& APage) {
  TzaDiveDizuLayoutElementSearcher searcher(APosition, APieceTable, std::move(AFilter));
  searcher.Visit(APage);
  return searcher.FoundElement() ? searcher.FoundElement()->GetAsObject() : nullptr;
}

// ---- notifications ----

void TzaDiveDizuDocumentLayout::OnDocumentLayoutInvalidated(const TdxPageFormattedEventArgs& AArgs) {
  {
    std::lock_guard lock(FFormattedLock);
    FFormattedSignalled = false;
  }
  // Runs from the last to the first, so a deletion does not shift the indexes still to be visited.
  // With 5 cached, page index 2 removes 4, 3 and 2, a negative index removes all, and 7 removes
  // none.
  for (int32_t i = FPages.GetCount() - 1; i >= std::max(AArgs.PageIndex(), 0); --i) FPages.Delete(i);
  RaiseDocumentLayoutInvalidated(AArgs);
}

void TzaDiveDizuDocumentLayout::OnDocumentFormatted() {
  {
    std::lock_guard lock(FFormattedLock);
    // Set before the notification, since a woken thread tests it. The completion flag follows in
    // RaiseDocumentFormatted, and a wait begun in between returns at once.
    FFormattedSignalled = true;
  }
  FFormattedSignal.notify_all();
  RaiseDocumentFormatted();
}

void TzaDiveDizuDocumentLayout::OnPageFormatted(const TdxPageFormattedEventArgs& AArgs) { RaisePageFormatted(AArgs); }

void TzaDiveDizuDocumentLayout::RaiseDocumentFormatted() {
  {
    std::lock_guard lock(FFormattedLock);
    // Set before the handlers run, so a handler asking for the page count does not wait for the
    // formatting that has just ended. The lock is released before Invoke because
    // IsDocumentFormattingCompleted takes it too.
    FIsDocumentFormattingCompleted = true;
  }
  FDocumentFormatted.Invoke(this);
}

void TzaDiveDizuDocumentLayout::RaisePageFormatted(const TdxPageFormattedEventArgs& AArgs) {
  FPageFormatted.Invoke(this, AArgs);
}

void TzaDiveDizuDocumentLayout::RaiseDocumentLayoutInvalidated(const TdxPageFormattedEventArgs& AArgs) {
  {
    std::lock_guard lock(FFormattedLock);
    FIsDocumentFormattingCompleted = false;
  }
  FDocumentLayoutInvalidated.Invoke(this, AArgs);
}

void TzaDiveDizuDocumentLayout::ThrowNullCallbackException() { throw EArgumentNilException(u"callback"); }

void TzaDiveDizuDocumentLayout::ThrowInvalidAsyncOperationException() {
  throw EPlatformInvalidOperation(
      u"Cannot obtain the page because the layout is not calculated. Set LayoutCalculationMode to Automatic to "
      u"perform calculation.");
}
