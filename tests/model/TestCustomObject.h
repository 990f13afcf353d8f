#pragma once

// A host object for custom object runs in tests.

#include "model/zaDiveDizu.DocumentModel.InlineObjectRange.h"

#include <memory>

namespace velmo::test {

// 300 x 200 model units large.
class TTestCustomObject : public IdxInlineCustomObject {
public:
  TdxSize GetOriginalSize(const IdxDocumentModelUnitConverter&) const override { return {300, 200}; }
  std::shared_ptr<IdxInlineCustomObject> Clone() const override { return std::make_shared<TTestCustomObject>(); }
};

}  // namespace velmo::test
