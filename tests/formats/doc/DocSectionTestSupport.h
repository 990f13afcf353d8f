#pragma once

// A document model and a command factory that also knows the section modifiers.

#include "formats/doc/zaDiveDizu.Import.Doc.SectionProperties.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace velmo::test {

class TSectionCommandFactory : public TdxDocCommandFactory {
public:
  using TdxDocCommandFactory::TdxDocCommandFactory;
  std::unique_ptr<TdxDocCommand> CreateCommand(uint16_t AOpcode) const override {
    for (const TdxDocCommandRegistration& registration : DocSectionCommands())
      if (registration.Opcode == AOpcode) return registration.Create();
    return TdxDocCommandFactory::CreateCommand(AOpcode);
  }
};

class TDocSectionTest : public ::testing::Test {
protected:
  std::unique_ptr<TdxDocPropertyContainer> Traverse(const std::vector<uint8_t>& AGrpprl) {
    return TdxDocCommandHelper::Traverse(AGrpprl, Factory, nullptr);
  }
  int32_t Twips(int32_t AValue) const { return Model.UnitConverter().TwipsToModelUnits(AValue); }

  TdxDocumentModel Model;
  TSectionCommandFactory Factory{Model};
};

}  // namespace velmo::test
