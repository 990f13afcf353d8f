#pragma once

// A document model and a command factory for the property-modifier tests; grpprls are
// written as byte lists.

#include "formats/doc/zaDiveDizu.Import.Doc.DocCommand.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmo::test {

using TBytes = std::vector<uint8_t>;

class TDocCommandTest : public ::testing::Test {
protected:
  std::unique_ptr<TdxDocPropertyContainer> Traverse(const TBytes& AGrpprl, TdxDocBinaryReader* AData = nullptr) {
    return TdxDocCommandHelper::Traverse(AGrpprl, Factory, AData);
  }
  const IdxDocumentModelUnitConverter& Units() const { return Model.UnitConverter(); }
  int32_t Twips(int32_t AValue) const { return Units().TwipsToModelUnits(AValue); }
  // What a command writes, after SetUp did what the writer does.
  template <class TCommand, class TSetUp>
  static TBytes Written(TSetUp ASetUp) {
    TCommand command;
    ASetUp(command);
    TdxDocBinaryWriter writer;
    command.Write(writer);
    return writer.Bytes();
  }

  TdxDocumentModel Model;
  TdxDocCommandFactory Factory{Model};
};

}  // namespace velmo::test
