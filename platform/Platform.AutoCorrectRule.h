#pragma once

#include "platform/Platform.Variant.h"

// What the document's history asks of an auto-correct rule that the spell checker
// applied: the rule keeps its own state and takes it back on undo. Here, below both
// the spell checker and the document model, so that the model can hold one.
class IdxSpellCheckerAutoCorrectCustomRule : public IdxUnknown {
public:
  virtual void AfterCorrect() = 0;
  virtual void Undo() = 0;
};
