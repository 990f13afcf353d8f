#pragma once

// A full document whose main story takes fields written as markup (TestFieldStory.h),
// with the field engine initialised as the program does at start-up (so every model
// has its calculator service and the mail-merge data service) and a calculator
// service to calculate them.

#include "TestFieldStory.h"
#include "fields/zaDiveDizu.DocumentModel.Fields.FieldCalculatorService.h"
#include "model/TestStoryText.h"
#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo::test {

class TContentFieldTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { TdxFieldCalculatorService::InitializeClass(); }

  TdxField& Field(const std::u16string& AMarkup) { return BuildField(Story, AMarkup); }
  std::unique_ptr<TdxCalculateFieldResult> Calculate(
      TdxField& AField, TdxUpdateFieldOperationType AUpdateType = TdxUpdateFieldOperationType::Normal) {
    return Service.CalculateField(Story, AField, AUpdateType, TdxMailMergeDataMode::None);
  }
  template <class T>
  std::shared_ptr<T> Parse(TdxField& AField) {
    return std::dynamic_pointer_cast<T>(Service.ParseField(Story, AField));
  }
  // The text of a model's main story without its final paragraph mark.
  static std::u16string ModelText(TdxCustomDocumentModel* AModel) {
    EXPECT_NE(AModel, nullptr);
    if (!AModel) return {};
    std::u16string text = StoryText(*static_cast<TdxDocumentModel*>(AModel)->GetPieceTable());
    if (!text.empty() && text.back() == u'\r') text.pop_back();
    return text;
  }
  // What a calculation shows: its model's text, else its value's text.
  static std::u16string Shown(const TdxCalculateFieldResult& AResult) {
    const TdxCalculatedFieldValue& value = *AResult.Value();
    return value.DocumentModel() ? ModelText(value.DocumentModel()) : value.RawValue().AsString();
  }
  std::u16string CalculateText(const std::u16string& AMarkup) {
    const auto result = Calculate(Field(AMarkup));
    EXPECT_NE(result, nullptr) << std::string(AMarkup.begin(), AMarkup.end());
    return result ? Shown(*result) : u"<none>";
  }

  TdxDocumentModel Model;
  TdxPieceTable& Story = *Model.GetPieceTable();
  TdxFieldCalculatorService Service;
};

}  // namespace velmo::test
