/*
 * Pins down which changes to a field collection discard the cached sequence counters. A counting
 * manager is installed in a collection holding one field, a single change runs, and the number of
 * ClearCounters calls is compared with the expected one. Changes that add, replace or delete
 * fields clear once, while extraction, which hands the field back to the caller, clears nothing.
 */
#include "model/zaDiveDizu.DocumentModel.Fields.Collection.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// Counts how often the collection drops the cached numbers.
class TCountingManager : public TdxSequentialFieldCustomManager {
public:
  explicit TCountingManager(int& AClears) : FClears(AClears) {}
  int32_t CalculateCounterValue(const TdxSequenceField&, const TdxField&) override { return 0; }
  void ClearCounters() override { ++FClears; }

private:
  int& FClears;
};

TEST(FieldCollection, TheFullStoryKeepsSequenceCounters) {
  TdxDocumentModel model;
  EXPECT_NE(dynamic_cast<TdxFieldCollection*>(&model.GetPieceTable()->Fields()), nullptr);
}

TEST(FieldCollection, EveryChangeButTakingAFieldOutClearsTheCounters) {
  TdxDocumentModel model;
  TdxPieceTable& story = *model.GetPieceTable();
  // Builds a new field per call, because Add, Insert and SetItem each take over the unique_ptr
  // they are given.
  auto fresh = [&] { return std::make_unique<TdxField>(&story); };
  const std::pair<std::string, std::function<void(TdxFieldCollection&)>> changes[] = {
      {"Add", [&](TdxFieldCollection& AFields) { AFields.Add(fresh()); }},
      {"Insert", [&](TdxFieldCollection& AFields) { AFields.Insert(0, fresh()); }},
      {"SetItem", [&](TdxFieldCollection& AFields) { AFields.SetItem(0, fresh()); }},
      {"RemoveAt", [](TdxFieldCollection& AFields) { AFields.RemoveAt(0); }},
      {"Remove", [](TdxFieldCollection& AFields) { AFields.Remove(AFields.First()); }},
      {"Clear", [](TdxFieldCollection& AFields) { AFields.Clear(); }},
      {"Extract", [](TdxFieldCollection& AFields) { AFields.Extract(AFields.First()); }},
      {"ExtractAt", [](TdxFieldCollection& AFields) { AFields.ExtractAt(0); }},
  };
  for (const auto& [name, change] : changes) {
    TdxFieldCollection fields(&story);
    // The field goes in before the counting manager is installed, so this Add is not counted.
    fields.Add(fresh());
    int clears = 0;
    fields.SetSequentialFieldManager(std::make_unique<TCountingManager>(clears));
    change(fields);
    // The prefix test covers both Extract and ExtractAt.
    EXPECT_EQ(clears, name.starts_with("Extract") ? 0 : 1) << name;
  }
}

}  // namespace
