// The states of the page view info generators: one object per row state, replaced at
// every transition.
#include "foundation/zaDiveDizu.Utils.Exceptions.h"
#include "view/zaDiveDizu.View.Core.PageViewInfoGenerator.h"

#include <algorithm>

// Sorts laid-out pages into rows, one page at a time: rows above the viewport are counted and
// dropped, the row at its top is shifted up by its hidden part, and later rows are output until a
// page no longer shows. A state either takes the page and reports Success, or changes the
// generator's state and reports TryAgain, so that the new state gets the same page. The states
// share the generator's rows, heights and output list. The two strategies differ in how they judge
// hidden pages and place the first visible row.
class TdxPageViewInfoGeneratorStateBase {
public:
  explicit TdxPageViewInfoGeneratorStateBase(TdxPageViewInfoGeneratorBase& AGenerator)
      : FGenerator(AGenerator), FLayoutManager(AGenerator.LayoutManager()) {}
  virtual ~TdxPageViewInfoGeneratorStateBase() = default;

  virtual TdxPageViewInfoGeneratorStateBase& ChangeState(TdxPageViewInfoGeneratorState AState) {
    return FGenerator.ChangeState(AState);
  }
  virtual void AddPageToOutput(TdxPageViewInfo& APageViewInfo) { FGenerator.Pages().Add(&APageViewInfo); }
  virtual TdxPageViewInfoRow& GetCurrentRow() const = 0;
  virtual TdxPageViewInfoGeneratorState GetType() const = 0;
  virtual bool PreProcessPage(TdxPage&, int32_t) { return true; }
  virtual TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) = 0;

protected:
  TdxPageViewInfoGeneratorBase& FGenerator;
  TdxPageGeneratorLayoutManager& FLayoutManager;
};

namespace {

using TdxResult = TdxStateProcessPageResult;
using TdxState = TdxPageViewInfoGeneratorState;

// ---- adding pages -------------------------------------------------------------------

class TdxAddPageGeneratorStateBase : public TdxPageViewInfoGeneratorStateBase {
public:
  using TdxPageViewInfoGeneratorStateBase::TdxPageViewInfoGeneratorStateBase;

  TdxPageViewInfoRow& GetCurrentRow() const override { return FGenerator.CurrentRow(); }

  // The page must be in the row before the layout step, which may move the row or treat the new
  // page as its last; the row's width grows afterwards, from wherever that step left it. Pages of
  // 300 by 400 and 200 by 500 turn a row of zero size into 300 by 400 and then 500 by 500.
  virtual void AddPage(TdxPage& APage, int32_t AIndex) {
    TdxPageViewInfoRow& row = GetCurrentRow();
    TdxReference<TdxPageViewInfo> pageViewInfo(new TdxPageViewInfo(&APage));
    pageViewInfo->SetIndex(AIndex);
    pageViewInfo->SetBounds(CalculatePageBounds(APage));
    row.Add(pageViewInfo.Get());
    RecalculateCurrentRowPagesLayout(APage);
    FLayoutManager.UpdatePageClientBounds(*pageViewInfo);
    const TdxRect& rowBounds = row.Bounds();
    row.SetBounds(TdxRect::CreateSize(rowBounds.Left, rowBounds.Top, rowBounds.Width() + pageViewInfo->Bounds().Width(),
                                      std::max(rowBounds.Height(), pageViewInfo->Bounds().Height())));
    UpdateHeights(APage, *pageViewInfo);
    AddPageToOutput(*pageViewInfo);
  }
  virtual void RecalculateCurrentRowPagesLayout(TdxPage& APage) = 0;
  virtual bool CanAddPage(const TdxPage& APage) const { return FLayoutManager.CanFitPageToPageRow(APage, GetCurrentRow()); }
  // Adds the page's visible part to what is already counted; a negative part adds nothing. This
  // suits the first page of a row, while the states for later pages measure the whole row again.
  virtual void UpdateVisibleHeight(const TdxPageViewInfo& APageViewInfo) {
    const int32_t visible = FLayoutManager.CalculatePageVisibleLogicalHeight(APageViewInfo);
    FGenerator.SetVisibleHeight(FGenerator.VisibleHeight() + std::max(0, visible));
  }
  virtual void UpdateHeights(TdxPage& APage, const TdxPageViewInfo& APageViewInfo) {
    UpdateVisibleHeight(APageViewInfo);
    FGenerator.SetTotalHeight(FGenerator.TotalHeight() + FLayoutManager.CalculatePageLogicalHeight(APage));
  }
  // Where the page would stand at the end of the current row.
  virtual TdxRect CalculatePageBounds(const TdxPage& APage) const {
    const TdxRect& row = GetCurrentRow().Bounds();
    const TdxSize size = FLayoutManager.CalculatePagePhysicalSize(APage);
    return TdxRect::CreateSize(row.Right, row.Top, size.cx, size.cy);
  }
  // Tests the place the page would get, before it is added. With a viewport from 0 to 600, a page
  // from 100 to 500 is Entire, one from 500 to 900 overlaps by 100 and is Partial, and one from
  // 600 to 1000 overlaps by 0 and is Invisible. The right edge is not compared with the viewport.
  virtual TdxPageVisibility CalculatePageVisibility(const TdxPage& APage) const {
    const TdxRect bounds = CalculatePageBounds(APage);
    const TdxRect& viewPort = FLayoutManager.ViewPortBounds();
    if (bounds.Left >= 0 && bounds.Top >= viewPort.Top && bounds.Bottom <= viewPort.Bottom) return TdxPageVisibility::Entire;
    const int32_t width = std::max(0, bounds.Right) - std::max(0, bounds.Left);
    const int32_t height = std::min(bounds.Bottom, viewPort.Bottom) - std::max(bounds.Top, viewPort.Top);
    return width < 1 || height < 1 ? TdxPageVisibility::Invisible : TdxPageVisibility::Partial;
  }
  // Announces the finished row while it is still the current one, then opens an empty row at its
  // bottom edge. Callers switch to an empty-row state next, which gives the new row its first
  // page.
  virtual void FinishCurrentRow() {
    TdxPageViewInfoRow& row = GetCurrentRow();
    FGenerator.OnRowFinished().Invoke(row);
    TdxReference<TdxPageViewInfoRow> next(new TdxPageViewInfoRow());
    next->SetBounds(FLayoutManager.CreateInitialPageViewInfoRowBounds(row.Bounds().Bottom));
    FGenerator.PageRows().Add(next.Get());
    FGenerator.SetCurrentRow(next.Get());
  }
  void AlignPagesVertically() { FLayoutManager.AlignPages(GetCurrentRow()); }

protected:
  // True when generation ends with this page: the row reaches the viewport's bottom and
  // the page would start the next row.
  bool IsLastPageOfVisibleArea(const TdxPage& APage) const {
    // Both tests are needed: a row that reaches the bottom may still have room for pages on its
    // right, and a full row that ends higher leaves space for another row.
    return GetCurrentRow().Bounds().Bottom >= FLayoutManager.ViewPortBounds().Bottom && !CanAddPage(APage);
  }
};

// ---- pages above the viewport -------------------------------------------------------

// Pages above the viewport gather in the strategy's private row, which is never output
// and is emptied at every row end.
class TdxStateInvisibleRowBase : public TdxAddPageGeneratorStateBase {
public:
  using TdxAddPageGeneratorStateBase::TdxAddPageGeneratorStateBase;

  // Redirects the inherited fitting test and AddPage to the private row, so hidden pages still
  // fill rows by the same rule and later pages fall into the right row.
  TdxPageViewInfoRow& GetCurrentRow() const override { return FGenerator.InvisibleRow(); }
  void AddPageToOutput(TdxPageViewInfo&) override {}
  void UpdateVisibleHeight(const TdxPageViewInfo&) override {}
  void RecalculateCurrentRowPagesLayout(TdxPage&) override {}
  void FinishCurrentRow() override { DiscardPrivateRow(); }
  // Judged by the strategy instead of by position: the private row starts at 0 again after each
  // discard, so its coordinates do not tell where the page lies in the document.
  TdxPageVisibility CalculatePageVisibility(const TdxPage& APage) const override {
    return IsPageFullyInvisible(APage) ? TdxPageVisibility::Invisible : TdxPageVisibility::Partial;
  }

  virtual void HideStateCurrentRow(TdxAddPageGeneratorStateBase& AState) = 0;
  virtual bool IsPageFullyVisible(const TdxPage& APage) const = 0;
  virtual bool IsPageFullyInvisible(const TdxPage& APage) const = 0;
  virtual void RollbackStateToTheStartOfRow() = 0;

  // Hands the private row's pages to the state's row, which outputs them; another
  // invisible state keeps them where they are, in the one private row.
  void CopyPagesTo(TdxAddPageGeneratorStateBase& AState) {
    TdxPageViewInfoRow& source = GetCurrentRow();
    TdxPageViewInfoRow& target = AState.GetCurrentRow();
    // Without this test the loop would append the row's pages to the row itself and never catch up
    // with the growing count.
    if (&target == &source) return;
    for (int32_t i = 0; i < source.GetCount(); ++i) {
      TdxPageViewInfo& pageViewInfo = *source.GetItem(i);
      target.Add(&pageViewInfo);
      AState.AddPageToOutput(pageViewInfo);
    }
    target.SetBounds(source.Bounds());
    DiscardPrivateRow();
  }

private:
  void DiscardPrivateRow() {
    TdxPageViewInfoRow& row = GetCurrentRow();
    row.Clear();
    row.SetBounds(FLayoutManager.CreateInitialPageViewInfoRowBounds(0));
  }
};

class TdxStateInvisibleEmptyRow : public TdxStateInvisibleRowBase {
public:
  using TdxStateInvisibleRowBase::TdxStateInvisibleRowBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::InvisibleEmptyRow; }
  TdxPageVisibility CalculatePageVisibility(const TdxPage& APage) const override {
    if (IsPageFullyVisible(APage)) return TdxPageVisibility::Entire;
    return TdxStateInvisibleRowBase::CalculatePageVisibility(APage);
  }
  // Needs no fitting test, as the private row is empty here. A page that shows is left to the
  // matching visible state through TryAgain; a hidden one is added and the row goes on as
  // InvisibleRow.
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    switch (CalculatePageVisibility(APage)) {
      case TdxPageVisibility::Partial:
        ChangeState(TdxState::PartialVisibleEmptyRow);
        return TdxResult::TryAgain;
      case TdxPageVisibility::Entire:
        ChangeState(TdxState::VisibleEmptyRow);
        return TdxResult::TryAgain;
      case TdxPageVisibility::Invisible:
        break;
    }
    AddPage(APage, APageIndex);
    CopyPagesTo(static_cast<TdxStateInvisibleRowBase&>(ChangeState(TdxState::InvisibleRow)));
    return TdxResult::Success;
  }
};

class TdxStateInvisibleRow : public TdxStateInvisibleRowBase {
public:
  using TdxStateInvisibleRowBase::TdxStateInvisibleRowBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::InvisibleRow; }
  // Fit is decided first, while the private row is intact. A page that shows and fits makes the
  // gathered row visible, because it shares the row with those pages. One that does not fit starts
  // a new row, and the gathered row is dropped as wholly hidden.
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    const bool fits = CanAddPage(APage);
    if (IsPageFullyVisible(APage)) {
      if (fits) return SwitchToPartialVisibleRowState(APage, APageIndex);
      FinishCurrentRow();
      ChangeState(TdxState::VisibleEmptyRow);
      return TdxResult::TryAgain;
    }
    if (!fits) {
      FinishCurrentRow();
      ChangeState(TdxState::InvisibleEmptyRow);
      return TdxResult::TryAgain;
    }
    switch (CalculatePageVisibility(APage)) {
      case TdxPageVisibility::Entire:
      case TdxPageVisibility::Partial:
        return SwitchToPartialVisibleRowState(APage, APageIndex);
      case TdxPageVisibility::Invisible:
        AddPage(APage, APageIndex);
        return TdxResult::Success;
    }
    TzaDiveDizuExceptions::ThrowInternalException();
  }

  // The private row becomes the first visible row; the page is processed again there.
  virtual TdxStateProcessPageResult SwitchToPartialVisibleRowState(TdxPage&, int32_t) {
    AlignPagesVertically();
    auto& next = static_cast<TdxAddPageGeneratorStateBase&>(ChangeState(TdxState::PartialVisibleRow));
    // The rollback reads the private row, so it has to come before CopyPagesTo empties that row.
    // Hiding comes last, as it moves the row that has just received the pages.
    RollbackStateToTheStartOfRow();
    CopyPagesTo(next);
    HideStateCurrentRow(next);
    return TdxResult::TryAgain;
  }
};

// What the running height decides about the pages above the viewport.
template <class TBase>
class TdxRunningHeightInvisibleState : public TBase {
public:
  using TBase::TBase;

  // A page ending exactly at the hidden height counts as hidden. With 1000 hidden and pages of
  // 400, the first two end at 400 and 800 and are hidden, while the third reaches 1200 and shows
  // in part.
  bool IsPageFullyInvisible(const TdxPage& APage) const override {
    return Generator().RunningHeight() + this->FLayoutManager.CalculatePageLogicalHeight(APage) <= TopInvisibleHeight();
  }
  bool IsPageFullyVisible(const TdxPage&) const override { return Generator().RunningHeight() == TopInvisibleHeight(); }
  // Among the states here only the invisible ones advance the running height, so later it stands
  // still as the height above the first visible row.
  void UpdateHeights(TdxPage& APage, const TdxPageViewInfo& APageViewInfo) override {
    TBase::UpdateHeights(APage, APageViewInfo);
    Generator().SetRunningHeight(Generator().RunningHeight() + this->FLayoutManager.CalculatePageLogicalHeight(APage));
  }
  // Takes back the heights of the gathered pages, leaving the height of the rows above this one.
  // With 1000 hidden and two gathered pages of 400, it drops from 800 to 0, and the whole 1000 is
  // then shared out within this row. The total height is not reduced, because the pages stay
  // counted.
  void RollbackStateToTheStartOfRow() override {
    Generator().SetRunningHeight(Generator().RunningHeight() -
                                 this->FLayoutManager.CalculatePagesTotalLogicalHeight(this->GetCurrentRow()));
  }
  // Above the viewport: the next page's layout brings the row down to its offset.
  void HideStateCurrentRow(TdxAddPageGeneratorStateBase& AState) override {
    TdxPageViewInfoRow& row = AState.GetCurrentRow();
    this->FLayoutManager.OffsetRowVertically(row, -row.Bounds().Height());
  }

private:
  TdxPageViewInfoGeneratorRunningHeight& Generator() const {
    return static_cast<TdxPageViewInfoGeneratorRunningHeight&>(this->FGenerator);
  }
  int64_t TopInvisibleHeight() const { return Generator().FirstPageAnchor().TopInvisibleHeight(); }
};

// What the first page's index and offset decide about the pages above the viewport.
template <class TBase>
class TdxFirstPageOffsetInvisibleState : public TBase {
public:
  using TBase::TBase;

  // The page's own index is its place in the layout.
  bool IsPageFullyInvisible(const TdxPage& APage) const override { return APage.PageIndex() < Anchor().PageIndex(); }
  // The anchor page is thus treated as partly visible even at offset 0, and takes the path that
  // applies the offset.
  bool IsPageFullyVisible(const TdxPage&) const override { return false; }
  void RollbackStateToTheStartOfRow() override {}
  // Shows the anchor page, the last of the row, from its vertical offset on.
  void HideStateCurrentRow(TdxAddPageGeneratorStateBase& AState) override {
    TdxPageViewInfoRow& row = AState.GetCurrentRow();
    const int32_t offset = this->FLayoutManager.ScaleCeil(Anchor().VerticalOffset());
    // With the row starting at 0, the anchor page at 50 inside it and an offset of 120, the row
    // moves by -170 and the anchor page's top ends at -120.
    this->FLayoutManager.OffsetRowVertically(row, -(row.Bounds().Top + offset + row.Last()->Bounds().Top));
    // Copying the pages to the output did not count them as visible, so the height is set here
    // from the whole moved row.
    this->FGenerator.SetVisibleHeight(this->FLayoutManager.CalculatePagesTotalVisibleLogicalHeight(row));
  }

protected:
  const TdxFirstPageOffsetFirstPageAnchor& Anchor() const {
    return static_cast<TdxPageViewInfoGeneratorFirstPageOffset&>(this->FGenerator).FirstPageAnchor();
  }
};

using TdxStateInvisibleEmptyRowRunningHeight = TdxRunningHeightInvisibleState<TdxStateInvisibleEmptyRow>;
using TdxStateInvisibleRowRunningHeight = TdxRunningHeightInvisibleState<TdxStateInvisibleRow>;
using TdxStateInvisibleEmptyRowFirstPageOffset = TdxFirstPageOffsetInvisibleState<TdxStateInvisibleEmptyRow>;

class TdxStateInvisibleRowFirstPageOffset final : public TdxFirstPageOffsetInvisibleState<TdxStateInvisibleRow> {
public:
  using TdxFirstPageOffsetInvisibleState::TdxFirstPageOffsetInvisibleState;

  // The anchor page joins the private row first, so the offset applies to it.
  TdxStateProcessPageResult SwitchToPartialVisibleRowState(TdxPage& APage, int32_t APageIndex) override {
    AddPage(APage, APageIndex);
    // The TryAgain this returns is ignored: the page is already in the row, and a second pass
    // would add it twice.
    TdxStateInvisibleRow::SwitchToPartialVisibleRowState(APage, APageIndex);
    return TdxResult::Success;
  }
};

// ---- the row at the viewport's top --------------------------------------------------

class TdxStatePartialVisibleEmptyRow : public TdxAddPageGeneratorStateBase {
public:
  using TdxAddPageGeneratorStateBase::TdxAddPageGeneratorStateBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::PartialVisibleEmptyRow; }
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    AddPage(APage, APageIndex);
    ChangeState(TdxState::PartialVisibleRow);
    return TdxResult::Success;
  }
  // The row's first page is moved up by the part that lies above the viewport.
  void RecalculateCurrentRowPagesLayout(TdxPage&) override {
    // Called from AddPage while the row holds this page alone and has not yet taken on its size;
    // AddPage then keeps the moved top.
    TdxPageViewInfoRow& row = GetCurrentRow();
    FLayoutManager.OffsetRowVertically(row, -CalculateVerticalRowOffset());
  }
  void UpdateHeights(TdxPage& APage, const TdxPageViewInfo& APageViewInfo) override {
    AlignPagesVertically();
    TdxAddPageGeneratorStateBase::UpdateHeights(APage, APageViewInfo);
  }
  virtual int32_t CalculateVerticalRowOffset() const = 0;
};

class TdxStatePartialVisibleEmptyRowRunningHeight final : public TdxStatePartialVisibleEmptyRow {
public:
  using TdxStatePartialVisibleEmptyRow::TdxStatePartialVisibleEmptyRow;

  // What is still hidden once the rows above are taken off. With 1000 hidden and two rows of one
  // 400 page above, the running height is 800 and the row moves up by 200, scaled.
  int32_t CalculateVerticalRowOffset() const override {
    const auto& generator = static_cast<const TdxPageViewInfoGeneratorRunningHeight&>(FGenerator);
    const int64_t hidden = generator.FirstPageAnchor().TopInvisibleHeight() - generator.RunningHeight();
    return FLayoutManager.ScaleRound(hidden);
  }
};

class TdxStatePartialVisibleEmptyRowFirstPageOffset final : public TdxStatePartialVisibleEmptyRow {
public:
  using TdxStatePartialVisibleEmptyRow::TdxStatePartialVisibleEmptyRow;

  int32_t CalculateVerticalRowOffset() const override {
    const auto& generator = static_cast<const TdxPageViewInfoGeneratorFirstPageOffset&>(FGenerator);
    return FLayoutManager.ScaleCeil(generator.FirstPageAnchor().VerticalOffset());
  }
};

class TdxStatePartialVisibleRow : public TdxAddPageGeneratorStateBase {
public:
  using TdxAddPageGeneratorStateBase::TdxAddPageGeneratorStateBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::PartialVisibleRow; }
  bool PreProcessPage(TdxPage& APage, int32_t) override { return !IsLastPageOfVisibleArea(APage); }
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    if (CanAddPage(APage)) {
      AddPage(APage, APageIndex);
      return TdxResult::Success;
    }
    FinishCurrentRow();
    ChangeState(TdxState::VisibleEmptyRow);
    return TdxResult::TryAgain;
  }
  void UpdateHeights(TdxPage& APage, const TdxPageViewInfo& APageViewInfo) override {
    AlignPagesVertically();
    TdxAddPageGeneratorStateBase::UpdateHeights(APage, APageViewInfo);
  }
  // A new page can move the others, so the row is measured afresh and the value replaced, not
  // added to. No visible row lies above this one.
  void UpdateVisibleHeight(const TdxPageViewInfo&) override {
    FGenerator.SetVisibleHeight(FLayoutManager.CalculatePagesTotalVisibleLogicalHeight(GetCurrentRow()));
  }
};

class TdxStatePartialVisibleRowRunningHeight final : public TdxStatePartialVisibleRow {
public:
  using TdxStatePartialVisibleRow::TdxStatePartialVisibleRow;

  // Centres the new page in the row, then moves the row so that as much of it lies
  // above the viewport as the running height leaves hidden.
  void RecalculateCurrentRowPagesLayout(TdxPage& APage) override {
    TdxPageViewInfoRow& row = GetCurrentRow();
    TdxPageViewInfo& last = *row.Last();
    const int32_t pageHeight = FLayoutManager.CalculatePagePhysicalHeight(APage);
    const TdxRect& rowBounds = row.Bounds();
    // For a page taller than the row the half difference is negative: 500 against 400 puts its top
    // 50 above the row's, and the row is then stretched to 500. The pages already there keep their
    // places and stay centred.
    const int32_t top = rowBounds.Top + (rowBounds.Height() - pageHeight) / 2;
    last.SetBounds(TdxRect::CreateSize(last.Bounds().Left, top, last.Bounds().Width(), pageHeight));
    if (top < rowBounds.Top) row.SetBounds(TdxRect::CreateSize(rowBounds.Left, top, rowBounds.Width(), pageHeight));
    // Reads the row's top again, since it may just have been stretched. The line at the found
    // offset lands on 0.
    FLayoutManager.OffsetRowVertically(row, -(row.Bounds().Top + CalculatePartialRowOffset()));
  }

  // The offset into the row at which the parts of its pages above it make up the
  // hidden height; the next offset above it when none matches exactly.
  int32_t CalculatePartialRowOffset() const {
    const auto& generator = static_cast<const TdxPageViewInfoGeneratorRunningHeight&>(FGenerator);
    const int64_t hidden = generator.FirstPageAnchor().TopInvisibleHeight() - generator.RunningHeight();
    const int64_t target = FLayoutManager.ScaleCeil(hidden);
    // The sum of hidden parts never falls as the offset grows, so halving the range works. For
    // three level pages of 400 with 1000 hidden at scale 1, offset 333 gives 999 and 334 gives
    // 1002, so 334 is returned.
    int32_t low = 1;
    int32_t high = GetCurrentRow().Bounds().Height();
    while (low <= high) {
      const int32_t middle = low + (high - low) / 2;
      const int32_t comparison = CheckRowOffset(middle, target);
      if (comparison == 0) return middle;
      if (comparison < 0)
        low = middle + 1;
      else
        high = middle - 1;
    }
    return low;
  }

  // -1, 0 or 1 as the parts of the row's pages above row top + AOffset fall short of,
  // meet or exceed the target.
  int32_t CheckRowOffset(int32_t AOffset, int64_t ATarget) const {
    const TdxPageViewInfoRow& row = GetCurrentRow();
    const int64_t line = static_cast<int64_t>(row.Bounds().Top) + AOffset;
    int64_t sum = 0;
    for (int32_t i = 0; i < row.GetCount(); ++i) {
      const TdxRect& bounds = row.GetItem(i)->Bounds();
      // A page below the line counts 0 and one wholly above it counts its full height. With pages
      // from 0 to 400 and from 100 to 300 and the line at 150, the sum is 150 + 50 = 200.
      sum += std::clamp<int64_t>(line - bounds.Top, 0, bounds.Height());
    }
    return sum < ATarget ? -1 : sum > ATarget ? 1 : 0;
  }
};

class TdxStatePartialVisibleRowFirstPageOffset final : public TdxStatePartialVisibleRow {
public:
  using TdxStatePartialVisibleRow::TdxStatePartialVisibleRow;

  // The row was already placed by the anchor page, either by HideStateCurrentRow or by the
  // empty-row state, so a further page must not apply the offset again.
  void RecalculateCurrentRowPagesLayout(TdxPage&) override {}
};

// ---- rows inside the viewport -------------------------------------------------------

class TdxStateVisibleRow final : public TdxAddPageGeneratorStateBase {
public:
  using TdxAddPageGeneratorStateBase::TdxAddPageGeneratorStateBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::VisibleRow; }
  void SetInitialVisibleHeight(int64_t AValue) { FInitialVisibleHeight = AValue; }
  bool PreProcessPage(TdxPage& APage, int32_t) override { return !IsLastPageOfVisibleArea(APage); }
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    if (!CanAddPage(APage)) {
      FinishCurrentRow();
      ChangeState(TdxState::VisibleEmptyRow);
      return TdxResult::TryAgain;
    }
    if (CalculatePageVisibility(APage) == TdxPageVisibility::Invisible)
      // Not shown, but still part of the document's height.
      FGenerator.SetTotalHeight(FGenerator.TotalHeight() + FLayoutManager.CalculatePageLogicalHeight(APage));
    else
      AddPage(APage, APageIndex);
    return TdxResult::Success;
  }
  void RecalculateCurrentRowPagesLayout(TdxPage&) override {}
  void UpdateVisibleHeight(const TdxPageViewInfo&) override {
    AlignPagesVertically();
    FGenerator.SetVisibleHeight(FLayoutManager.CalculatePagesTotalVisibleLogicalHeight(GetCurrentRow()) +
                                FInitialVisibleHeight);
  }

private:
  // Height shown by the rows above, set right after the state is created. UpdateVisibleHeight
  // replaces the generator's value with this plus the current row's sum, so without it those rows
  // would be lost.
  int64_t FInitialVisibleHeight = 0;
};

class TdxStateVisibleEmptyRow final : public TdxAddPageGeneratorStateBase {
public:
  using TdxAddPageGeneratorStateBase::TdxAddPageGeneratorStateBase;

  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::VisibleEmptyRow; }
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t APageIndex) override {
    if (CalculatePageVisibility(APage) == TdxPageVisibility::Invisible) {
      // No page was added to this row, so it is deleted lest an empty row stay at the end of the
      // list. The page is tried again in the final state, which counts its height.
      FGenerator.PageRows().Delete(FGenerator.PageRows().GetCount() - 1);
      ChangeState(TdxState::VisiblePagesGenerationComplete);
      return TdxResult::TryAgain;
    }
    // Read before AddPage, which adds the first page's height. VisibleRow measures that page again
    // with its row: with 800 above and two pages of 300 it reaches 800 + 600 = 1400, where a value
    // read afterwards would give 1700.
    const int64_t visibleHeight = FGenerator.VisibleHeight();
    AddPage(APage, APageIndex);
    static_cast<TdxStateVisibleRow&>(ChangeState(TdxState::VisibleRow)).SetInitialVisibleHeight(visibleHeight);
    return TdxResult::Success;
  }
  void RecalculateCurrentRowPagesLayout(TdxPage&) override {}
  void UpdateHeights(TdxPage& APage, const TdxPageViewInfo& APageViewInfo) override {
    AlignPagesVertically();
    TdxAddPageGeneratorStateBase::UpdateHeights(APage, APageViewInfo);
  }
};

// Past the viewport only the document's height grows.
class TdxStateVisiblePagesGenerationComplete final : public TdxPageViewInfoGeneratorStateBase {
public:
  using TdxPageViewInfoGeneratorStateBase::TdxPageViewInfoGeneratorStateBase;

  TdxPageViewInfoRow& GetCurrentRow() const override { return FGenerator.CurrentRow(); }
  TdxPageViewInfoGeneratorState GetType() const override { return TdxState::VisiblePagesGenerationComplete; }
  // Makes no transition and never asks for another try, so this state is final and the generator's
  // loop ends at once for each further page.
  TdxStateProcessPageResult ProcessPage(TdxPage& APage, int32_t) override {
    FGenerator.SetTotalHeight(FGenerator.TotalHeight() + FLayoutManager.CalculatePageLogicalHeight(APage));
    return TdxResult::Success;
  }
};

}  // namespace

// ---- TdxPageViewInfoGeneratorBase -------------------------------------------------

TdxPageViewInfoGeneratorBase::TdxPageViewInfoGeneratorBase(TdxPageGeneratorLayoutManager& ALayoutManager,
                                                           TdxPageViewInfoCollection& APages)
    : FPages(APages), FInvisibleRow(new TdxPageViewInfoRow()), FLayoutManager(ALayoutManager) {
  FInvisibleRow->SetBounds(ALayoutManager.CreateInitialPageViewInfoRowBounds(0));
  TdxReference<TdxPageViewInfoRow> row(new TdxPageViewInfoRow());
  row->SetBounds(ALayoutManager.CreateInitialPageViewInfoRowBounds(0));
  FPageRows.Add(row.Get());
  SetCurrentRow(row.Get());
}

TdxPageViewInfoGeneratorBase::~TdxPageViewInfoGeneratorBase() = default;

TdxPageViewInfoGeneratorStateBase& TdxPageViewInfoGeneratorBase::ChangeState(TdxPageViewInfoGeneratorState AState) {
  // The new state is built before the old one gives way, so an exception in CreateState leaves
  // FState as it was. The old object moves to FReplacedStates because the call usually comes from
  // one of its own methods, which would otherwise go on running in a destroyed object.
  FReplacedStates.push_back(std::exchange(FState, CreateState(AState)));
  return *FState;
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase> TdxPageViewInfoGeneratorBase::CreateState(
    TdxPageViewInfoGeneratorState AState) {
  switch (AState) {
    case TdxState::InvisibleEmptyRow:
      return CreateInvisibleEmptyRowState();
    case TdxState::InvisibleRow:
      return CreateInvisibleRowState();
    case TdxState::PartialVisibleEmptyRow:
      return CreatePartialVisibleEmptyRowState();
    case TdxState::PartialVisibleRow:
      return CreatePartialVisibleRowState();
    case TdxState::VisibleEmptyRow:
      return std::make_unique<TdxStateVisibleEmptyRow>(*this);
    case TdxState::VisibleRow:
      return std::make_unique<TdxStateVisibleRow>(*this);
    case TdxState::VisiblePagesGenerationComplete:
      return std::make_unique<TdxStateVisiblePagesGenerationComplete>(*this);
  }
  TzaDiveDizuExceptions::ThrowInternalException();
}

bool TdxPageViewInfoGeneratorBase::PreProcessPage(TdxPage& APage, int32_t APageIndex) {
  return FState->PreProcessPage(APage, APageIndex);
}

// Repeats the page until a state takes it, which may need several transitions: a page that no
// longer fits a hidden row can go from InvisibleRow through InvisibleEmptyRow to
// PartialVisibleEmptyRow. Replaced states are freed between tries, when none of their methods is
// running.
TdxProcessPageResult TdxPageViewInfoGeneratorBase::ProcessPage(TdxPage& APage, int32_t APageIndex) {
  while (FState->ProcessPage(APage, APageIndex) == TdxResult::TryAgain) FReplacedStates.clear();
  FReplacedStates.clear();
  return StateType() == TdxState::VisiblePagesGenerationComplete
             ? TdxProcessPageResult::VisiblePagesGenerationComplete
             : TdxProcessPageResult::VisiblePagesGenerationIncomplete;
}

TdxPageViewInfoGeneratorState TdxPageViewInfoGeneratorBase::StateType() const { return FState->GetType(); }

// ---- the strategies' states ---------------------------------------------------------

TdxPageViewInfoGeneratorRunningHeight::TdxPageViewInfoGeneratorRunningHeight(
    TdxPageGeneratorLayoutManager& ALayoutManager, TdxRunningHeightFirstPageAnchor& AAnchor,
    TdxPageViewInfoCollection& APages)
    : TdxPageViewInfoGeneratorBase(ALayoutManager, APages), FFirstPageAnchor(AAnchor) {
  // Called here and not in the base constructor, because virtual calls made there would not reach
  // this class's Create methods, and its states read the anchor bound above.
  Start();
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase> TdxPageViewInfoGeneratorRunningHeight::CreateInvisibleEmptyRowState() {
  return std::make_unique<TdxStateInvisibleEmptyRowRunningHeight>(*this);
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase> TdxPageViewInfoGeneratorRunningHeight::CreateInvisibleRowState() {
  return std::make_unique<TdxStateInvisibleRowRunningHeight>(*this);
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase>
TdxPageViewInfoGeneratorRunningHeight::CreatePartialVisibleEmptyRowState() {
  return std::make_unique<TdxStatePartialVisibleEmptyRowRunningHeight>(*this);
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase> TdxPageViewInfoGeneratorRunningHeight::CreatePartialVisibleRowState() {
  return std::make_unique<TdxStatePartialVisibleRowRunningHeight>(*this);
}

TdxPageViewInfoGeneratorFirstPageOffset::TdxPageViewInfoGeneratorFirstPageOffset(
    TdxPageGeneratorLayoutManager& ALayoutManager, TdxFirstPageOffsetFirstPageAnchor& AAnchor,
    TdxPageViewInfoCollection& APages)
    : TdxPageViewInfoGeneratorBase(ALayoutManager, APages), FFirstPageAnchor(AAnchor) {
  Start();
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase>
TdxPageViewInfoGeneratorFirstPageOffset::CreateInvisibleEmptyRowState() {
  return std::make_unique<TdxStateInvisibleEmptyRowFirstPageOffset>(*this);
}

// This strategy's hidden row has its own switch to the visible state, since the anchor page has to
// be in the row before the row is moved by the offset.
std::unique_ptr<TdxPageViewInfoGeneratorStateBase> TdxPageViewInfoGeneratorFirstPageOffset::CreateInvisibleRowState() {
  return std::make_unique<TdxStateInvisibleRowFirstPageOffset>(*this);
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase>
TdxPageViewInfoGeneratorFirstPageOffset::CreatePartialVisibleEmptyRowState() {
  return std::make_unique<TdxStatePartialVisibleEmptyRowFirstPageOffset>(*this);
}

std::unique_ptr<TdxPageViewInfoGeneratorStateBase>
TdxPageViewInfoGeneratorFirstPageOffset::CreatePartialVisibleRowState() {
  return std::make_unique<TdxStatePartialVisibleRowFirstPageOffset>(*this);
}
