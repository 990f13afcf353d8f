#pragma once

// The test control's views, one per view type; a test activates one at a time.

#include "view/zaDiveDizu.View.PrintLayout.h"

namespace velmo::test {

class TTestViewRepository : public TzaDiveDizuCustomViewRepository {
public:
  using TzaDiveDizuCustomViewRepository::TzaDiveDizuCustomViewRepository;
  TdxPrintLayoutView& PrintLayoutView() const {
    return static_cast<TdxPrintLayoutView&>(*GetViewByType(TzaDiveDizuViewType::PrintLayout));
  }

protected:
  void CreateViews() override { AddView(TzaDiveDizuView::Create<TdxPrintLayoutView>(DiveDizuControl())); }
};

}  // namespace velmo::test
