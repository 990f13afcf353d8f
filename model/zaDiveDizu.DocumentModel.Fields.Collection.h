#pragma once

// The full story's field collection: the base collection plus the SEQ counters
// cached over it. The counting itself belongs to the field engine, which installs
// its manager on first use; every change of the list but taking a field out drops
// the cached numbers.

#include "model/zaDiveDizu.DocumentModel.Fields.h"

#include <cstdint>
#include <memory>

class TdxSequenceField;

// Numbers of the named sequences of one story, cached in collection order.
class TdxSequentialFieldCustomManager {
public:
  virtual ~TdxSequentialFieldCustomManager() = default;
  // AField is the calculated SEQ field of ADocumentField.
  virtual int32_t CalculateCounterValue(const TdxSequenceField& AField, const TdxField& ADocumentField) = 0;
  virtual void ClearCounters() = 0;
};

class TdxFieldCollection : public TdxFieldCollectionBase {
public:
  using TdxFieldCollectionBase::TdxFieldCollectionBase;

  void ClearCounters() override {
    if (FSequentialFieldManager) FSequentialFieldManager->ClearCounters();
  }
  // Null until the field engine installs one.
  TdxSequentialFieldCustomManager* SequentialFieldManager() const { return FSequentialFieldManager.get(); }
  void SetSequentialFieldManager(std::unique_ptr<TdxSequentialFieldCustomManager> AValue) {
    FSequentialFieldManager = std::move(AValue);
  }

private:
  std::unique_ptr<TdxSequentialFieldCustomManager> FSequentialFieldManager;
};
