#pragma once

// A full document model whose fields are calculated by a calculator service with
// the built-in field types registered; codes are written without their marks.

#include "TestFieldStory.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "model/zaDiveDizu.DocumentModel.Section.h"

#include <gtest/gtest.h>

#include <string>

namespace velmo::test {

class TFieldCalculation : public ::testing::Test {
protected:
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }

  TdxPieceTable& Main() { return *Model.GetPieceTable(); }
  TdxPieceTable& Footer() {
    TdxSectionFooters& footers = Model.GetSections()->GetItem(0)->Footers();
    footers.Add(TzaDiveDizuHeaderFooterType::Odd);
    return static_cast<TdxPieceTable&>(*footers.GetObject(TzaDiveDizuHeaderFooterType::Odd)->PieceTable());
  }
  // Null when the field keeps its result.
  TdxCalculatedFieldValuePtr Calculate(const std::u16string& ACode, TdxPieceTable* AStory = nullptr,
                                       TdxUpdateFieldOperationType AUpdateType = TdxUpdateFieldOperationType::Normal) {
    TdxPieceTable& story = AStory ? *AStory : Main();
    const auto result = Service.CalculateField(story, Field(ACode, story), AUpdateType, TdxMailMergeDataMode::None);
    return result ? result->Value() : nullptr;
  }
  TdxField& Field(const std::u16string& ACode, TdxPieceTable& AStory) {
    return BuildField(AStory, u"{ " + ACode + u"|}");
  }
  // The field type of the code, initialised from it.
  template <class T>
  std::shared_ptr<T> Parse(const std::u16string& ACode) {
    return std::dynamic_pointer_cast<T>(Service.ParseField(Main(), Field(ACode, Main())));
  }
  // The main story of a value's result model.
  static TdxPieceTable& ResultStory(const TdxCalculatedFieldValue& AValue) {
    return *static_cast<TdxDocumentModel&>(*AValue.DocumentModel()).GetPieceTable();
  }

  TdxDocumentModel Model;
  TdxFieldCalculatorService Service;
};

}  // namespace velmo::test
