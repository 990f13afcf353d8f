#pragma once

// A document model and the command factory, for section modifier tests.

#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {

class TDocSectionTest : public ::testing::Test {
protected:
  std::unique_ptr<TdxDocPropertyContainer> Traverse(const std::vector<uint8_t>& AGrpprl) {
    return TdxDocCommandHelper::Traverse(AGrpprl, Factory, nullptr);
  }
  int32_t Twips(int32_t AValue) const { return Model.UnitConverter().TwipsToModelUnits(AValue); }

  TdxDocumentModel Model;
  TdxDocCommandFactory Factory{Model};
};

}  // namespace velmo::test
