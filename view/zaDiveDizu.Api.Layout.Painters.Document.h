#pragma once

// The root of the layout API: the page elements by index, the page counts, the element
// search and text collection, and the layout notifications of the provider re-published
// to the host.

#include "foundation/zaDiveDizu.Types.h"
#include "foundation/zaDiveDizu.Utils.Types.h"
#include "platform/Platform.MulticastEvent.h"
#include "view/zaDiveDizu.Api.Layout.Painters.Visitors.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

class TdxDocumentLayout;
class TdxPage;

// What the layout elements read of a story of the public document (api/): the piece
// table behind it.
class IdxSubDocumentStory {
public:
  virtual ~IdxSubDocumentStory() = default;
  virtual TdxCustomPieceTable* GetPieceTable() = 0;
};

// The public document: its main story.
class IzaDiveDizuDocument : public virtual IdxSubDocumentStory {
public:
  virtual TdxCustomDocumentModel* GetDocumentModel() = 0;
};

using TdxPageFormattedEvent = TdxMulticastEvent<void* /*ASender*/, const TdxPageFormattedEventArgs&>;
// The arguments name the first page whose layout is no longer valid.
using TdxDocumentLayoutInvalidatedEvent = TdxPageFormattedEvent;
using TdxPageFormattedHandler = TdxPageFormattedEvent::THandler;
using TdxNotifyHandler = TdxNotifyEvent::THandler;
using TdxEventToken = TdxNotifyEvent::TToken;

// What the layout API reads the layout through: the editing control or a document server.
class IzaDiveDizuDocumentLayoutProvider {
public:
  virtual ~IzaDiveDizuDocumentLayoutProvider() = default;
  virtual IzaDiveDizuDocument* GetDocument() = 0;
  virtual TdxCalculationModeType GetLayoutCalculationMode() = 0;
  // The layout to read; none before there is one.
  virtual TdxDocumentLayout* GetDocumentLayout() = 0;
  // The layout being formatted.
  virtual TdxDocumentLayout* GetDocumentLayoutAsync() = 0;
  virtual TdxEventToken AddDocumentLayoutInvalidated(TdxPageFormattedHandler AHandler) = 0;
  virtual TdxEventToken AddPageFormatted(TdxPageFormattedHandler AHandler) = 0;
  virtual TdxEventToken AddDocumentFormatted(TdxNotifyHandler AHandler) = 0;
  virtual void RemoveDocumentLayoutInvalidated(TdxEventToken AToken) = 0;
  virtual void RemovePageFormatted(TdxEventToken AToken) = 0;
  virtual void RemoveDocumentFormatted(TdxEventToken AToken) = 0;
  // The page's final formatting, now.
  virtual void PerformPageSecondaryFormatting(TdxPage& APage) = 0;
  // On the user-interface thread: lays out the rest of the document now, with the
  // worker held (the background formatter's WaitForPrimaryLayoutComplete).
  virtual void WaitForPrimaryLayoutComplete() = 0;
  // Holds the layout worker for a read of the pages outside a paint (the background
  // formatter's hand-over token); the calls nest, only the outermost End hands it back.
  virtual void BeginLayoutAccess() = 0;
  virtual void EndLayoutAccess() = 0;
};

// Holds the provider's layout worker while a host reads the pages outside a paint.
class TzaDiveDizuLayoutAccess {
public:
  explicit TzaDiveDizuLayoutAccess(IzaDiveDizuDocumentLayoutProvider* AProvider) : FProvider(AProvider) {
    if (FProvider) FProvider->BeginLayoutAccess();
  }
  ~TzaDiveDizuLayoutAccess() {
    if (FProvider) FProvider->EndLayoutAccess();
  }
  TzaDiveDizuLayoutAccess(const TzaDiveDizuLayoutAccess&) = delete;
  TzaDiveDizuLayoutAccess& operator=(const TzaDiveDizuLayoutAccess&) = delete;

private:
  IzaDiveDizuDocumentLayoutProvider* FProvider;
};

class TzaDiveDizuDocumentLayout {
public:
  explicit TzaDiveDizuDocumentLayout(IzaDiveDizuDocumentLayoutProvider& AProvider);
  ~TzaDiveDizuDocumentLayout();
  TzaDiveDizuDocumentLayout(const TzaDiveDizuDocumentLayout&) = delete;
  TzaDiveDizuDocumentLayout& operator=(const TzaDiveDizuDocumentLayout&) = delete;

  IzaDiveDizuDocument* GetDocument() { return FProvider.GetDocument(); }
  // None at or past the laid-out page count; builds the missing pages up to the index.
  TzaDiveDizuLayoutPage* GetPage(int32_t APageIndex);
  // None while the page is not laid out yet.
  TzaDiveDizuLayoutPage* TryGetPageAsyncSynchronously(int32_t AIndex);
  // In Automatic mode the count once formatting has completed: on the user-interface
  // thread the layout is finished there and then, elsewhere the call waits for it.
  int32_t GetPageCount();
  int32_t GetFormattedPageCount();
  // The index of the element's page; -1 for an element on no page.
  static int32_t GetPageIndex(IzaDiveDizuLayoutElement& AElement);
  static std::u16string GetText(IzaDiveDizuLayoutElement& AElement);
  // False for the kinds whose elements carry no range.
  static bool IsRangeSupported(TzaDiveDizuLayoutType AType);
  // The innermost element of class AClass (or a descendant of it) on the page that shows
  // the position of the story; none when there is none.
  static TzaDiveDizuLayoutElementBase* GetElementFromPage(int32_t APosition,
                                                          TzaDiveDizuLayoutElementSearcher::TComparison AFilter,
                                                          const TdxCustomPieceTable* APieceTable,
                                                          TzaDiveDizuLayoutPage& APage);
  template <class T>
  static T* GetElementFromPage(int32_t APosition, const TdxCustomPieceTable* APieceTable, TzaDiveDizuLayoutPage& APage);

  TdxNotifyEvent& DocumentFormatted() { return FDocumentFormatted; }
  TdxPageFormattedEvent& PageFormatted() { return FPageFormatted; }
  TdxDocumentLayoutInvalidatedEvent& DocumentLayoutInvalidated() { return FDocumentLayoutInvalidated; }
  bool IsDocumentFormattingCompleted() const;

  [[noreturn]] virtual void ThrowNullCallbackException();
  [[noreturn]] virtual void ThrowInvalidAsyncOperationException();

protected:
  void RaiseDocumentFormatted();
  void RaisePageFormatted(const TdxPageFormattedEventArgs& AArgs);
  void RaiseDocumentLayoutInvalidated(const TdxPageFormattedEventArgs& AArgs);

private:
  TzaDiveDizuLayoutPage* GetPageCore(int32_t APageIndex, TdxDocumentLayout& ALayout);
  void OnDocumentLayoutInvalidated(const TdxPageFormattedEventArgs& AArgs);
  void OnDocumentFormatted();
  void OnPageFormatted(const TdxPageFormattedEventArgs& AArgs);
  void WaitForDocumentFormatted();

  IzaDiveDizuDocumentLayoutProvider& FProvider;
  TzaDiveDizuLayoutPageCollection FPages;
  bool FIsDocumentFormattingCompleted = false;
  TdxNotifyEvent FDocumentFormatted;
  TdxPageFormattedEvent FPageFormatted;
  TdxDocumentLayoutInvalidatedEvent FDocumentLayoutInvalidated;
  // The manual-reset event the document-formatted notification sets.
  mutable std::mutex FFormattedLock;
  std::condition_variable FFormattedSignal;
  bool FFormattedSignalled = false;
  TdxEventToken FInvalidatedToken = 0;
  TdxEventToken FDocumentFormattedToken = 0;
  TdxEventToken FPageFormattedToken = 0;
};

template <class T>
T* TzaDiveDizuDocumentLayout::GetElementFromPage(int32_t APosition, const TdxCustomPieceTable* APieceTable,
                                                 TzaDiveDizuLayoutPage& APage) {
  const auto isOfClass = [](IzaDiveDizuRangedLayoutElement& AElement) {
    return dynamic_cast<T*>(&AElement) != nullptr;
  };
  return static_cast<T*>(GetElementFromPage(APosition, isOfClass, APieceTable, APage));
}
