#pragma once

// The controllers of the page-layout dialogs keep their own copy of the parameters:
// the control reads the confirmed values from it after the form has closed.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

template <class TParameters>
class TdxParametersFormController : public TdxFormController {
public:
  explicit TdxParametersFormController(const TParameters& AParameters) : FParameters(AParameters) {}

  const TParameters& Parameters() const { return FParameters; }
  IzaDiveDizuControl* Control() const { return FParameters.Control(); }

protected:
  // The caller's values; ApplyChanges writes into them.
  auto& SourceValues() { return FParameters.Values; }

private:
  TParameters FParameters;
};
