#pragma once

// The Paragraph dialog's engine half. The merged formatting of the selected paragraphs
// comes in with a use bit per property (cleared where the paragraphs differ); the
// controller holds each value as nullable, and writes back only what the user changed,
// leaving the use bits set for exactly the properties the command is to apply.

#include "dialogs/zaDiveDizu.Dialogs.FormController.h"

class TdxParagraphFormController : public TdxFormController {
public:
  using TAlignment = TzaDiveDizuParagraphAlignment;
  using TFirstLineIndentType = TzaDiveDizuParagraphFirstLineIndent;
  using TLineSpacingType = TzaDiveDizuParagraphLineSpacing;

  // AParameters is the form's own copy; it outlives the controller.
  explicit TdxParagraphFormController(TdxParagraphFormControllerParameters& AParameters);

  void ApplyChanges() override;

  const IdxDocumentModelUnitConverter& UnitConverter() const { return FUnitConverter; }
  bool CanEditTabs() const { return FCanEditTabs; }
  const TdxMergedParagraphProperties& SourceProperties() const { return FSourceProperties; }

  TdxNullableValue<TAlignment> Alignment;
  TdxNullableValue<int32_t> FirstLineIndent;
  TdxNullableValue<TFirstLineIndentType> FirstLineIndentType;
  TdxNullableValue<int32_t> LeftIndent;
  TdxNullableValue<int32_t> RightIndent;
  TdxNullableValue<int32_t> SpacingAfter;
  TdxNullableValue<int32_t> SpacingBefore;
  TdxNullableValue<float> LineSpacing;
  TdxNullableValue<TLineSpacingType> LineSpacingType;
  TdxNullableValue<bool> SuppressHyphenation;
  TdxNullableValue<bool> SuppressLineNumbers;
  TdxNullableValue<int32_t> OutlineLevel;
  TdxNullableValue<bool> KeepLinesTogether;
  TdxNullableValue<bool> PageBreakBefore;
  TdxNullableValue<bool> ContextualSpacing;

protected:
  virtual void InitializeController();
  void ApplyFirstLineIndent();
  void ApplyLineSpacing();

private:
  TdxMergedParagraphProperties& FSourceProperties;
  const IdxDocumentModelUnitConverter& FUnitConverter;
  bool FCanEditTabs;
};

// Single, 1.5 lines and Double need no amount; nor does a type left empty.
bool IsLineSpacingInsignificant(TdxNullableValue<TzaDiveDizuParagraphLineSpacing> AType);
