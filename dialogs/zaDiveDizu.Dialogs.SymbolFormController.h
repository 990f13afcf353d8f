#pragma once

// The Symbol dialog's controller: one character in one font, which OK either hands to
// the caller's callback or inserts at the selection.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TzaDiveDizuInsertSymbolController : public TdxFormController {
public:
  explicit TzaDiveDizuInsertSymbolController(const TzaDiveDizuInsertSymbolControllerParameters& AControllerParameters);

  // With a callback the character goes to it and the document is left alone; without
  // one it is inserted as one undo step, or not at all where the selection forbids it.
  void ApplyChanges() override;

  const TdxString& FontName() const { return FFontName; }
  void SetFontName(const TdxString& AValue) { FFontName = AValue; }
  char16_t UnicodeChar() const { return FUnicodeChar; }
  void SetUnicodeChar(char16_t AValue) { FUnicodeChar = AValue; }
  // The parameters as first given: the dialog reports nothing back through them.
  const TzaDiveDizuInsertSymbolControllerParameters& Parameters() const { return FParameters; }

private:
  void InsertSymbol();

  TzaDiveDizuInsertSymbolControllerParameters FParameters;
  TdxFormCallbackData FCallbackData;
  IzaDiveDizuControl* FControl;
  TdxString FFontName;
  char16_t FUnicodeChar;
  TdxShowSymbolFormCallback FOnApplyChanges;
};
