#pragma once

#include "foundation/zaDiveDizu.Utils.Types.h"
#include "layout/zaDiveDizu.LayoutEngine.DocumentLayout.h"
#include "platform/Platform.Geometry.h"

#include <cstdint>
#include <vector>

// Where one laid-out page stands on the view's surface (physical coordinates).
class TdxPageViewInfo : public TdxReferencedObject {
public:
  explicit TdxPageViewInfo(TdxPage* APage) : FPage(APage) {}

  // The room the page takes in its row, the page gaps included.
  const TdxRect& Bounds() const { return FBounds; }
  void SetBounds(const TdxRect& AValue) { FBounds = AValue; }
  // The page itself: the bounds less the scaled gaps, half of each on either side.
  const TdxRect& ClientBounds() const { return FClientBounds; }
  void SetClientBounds(const TdxRect& AValue) { FClientBounds = AValue; }
  const TdxRect& CommentsBounds() const { return FCommentsBounds; }
  void SetCommentsBounds(const TdxRect& AValue) { FCommentsBounds = AValue; }
  // The page's index in the layout.
  int32_t Index() const { return FIndex; }
  void SetIndex(int32_t AValue) { FIndex = AValue; }
  TdxPage* Page() const { return FPage.Get(); }

private:
  TdxRect FBounds;
  TdxRect FClientBounds;
  TdxRect FCommentsBounds;
  int32_t FIndex = 0;
  // Counted, so a page the layout drops stays valid while a view still shows it.
  TdxReference<TdxPage> FPage;
};

// Page view infos in row or screen order; holds one reference per item.
class TdxPageViewInfoCollection {
public:
  TdxPageViewInfoCollection() = default;
  TdxPageViewInfoCollection(const TdxPageViewInfoCollection&) = delete;
  TdxPageViewInfoCollection& operator=(const TdxPageViewInfoCollection&) = delete;
  virtual ~TdxPageViewInfoCollection() = default;

  int32_t GetCount() const { return static_cast<int32_t>(FItems.size()); }
  int32_t Capacity() const { return static_cast<int32_t>(FItems.capacity()); }
  bool IsEmpty() const { return FItems.empty(); }
  TdxPageViewInfo* GetItem(int32_t AIndex) const { return FItems[static_cast<size_t>(AIndex)].Get(); }
  void SetItem(int32_t AIndex, TdxPageViewInfo* AValue);
  TdxPageViewInfo* First() const { return FItems.empty() ? nullptr : FItems.front().Get(); }
  TdxPageViewInfo* Last() const { return FItems.empty() ? nullptr : FItems.back().Get(); }
  int32_t IndexOf(const TdxPageViewInfo* AItem) const;

  TdxPageViewInfo* Add(TdxPageViewInfo* AItem);
  void AddRange(const TdxPageViewInfoCollection& AItems);
  void Delete(int32_t AIndex);
  virtual void Clear();
  // Each page in list order.
  void ExportTo(IdxSimpleDocumentLayoutExporter& AExporter) const;

protected:
  enum class TdxNotification : uint8_t { Added, Removed };
  virtual void Notify(TdxNotification) {}

private:
  // A quarter above 64 entries, 4 above 8, 2 otherwise.
  void Grow();

  std::vector<TdxReference<TdxPageViewInfo>> FItems;
};

// The view's visible pages: keeps the layout's first and last visible page index in
// step with the list.
class TzaDiveDizuViewPageViewInfoCollection : public TdxPageViewInfoCollection {
public:
  explicit TzaDiveDizuViewPageViewInfoCollection(TdxDocumentLayout& ADocumentLayout)
      : FDocumentLayout(ADocumentLayout) {}
  // Destruction drops the items without telling the layout, which may be gone by then.
  void Clear() override;

protected:
  void Notify(TdxNotification ANotification) override;

private:
  void SetVisiblePageIndexes(int32_t AFirst, int32_t ALast);

  TdxDocumentLayout& FDocumentLayout;
};

// What one view shows of its layout.
class TzaDiveDizuViewInfo {
public:
  explicit TzaDiveDizuViewInfo(TdxDocumentLayout& ADocumentLayout) : FPageViewInfos(ADocumentLayout) {}
  TzaDiveDizuViewPageViewInfoCollection& PageViewInfos() { return FPageViewInfos; }
  const TzaDiveDizuViewPageViewInfoCollection& PageViewInfos() const { return FPageViewInfos; }
  void Clear() { FPageViewInfos.Clear(); }

private:
  TzaDiveDizuViewPageViewInfoCollection FPageViewInfos;
};
