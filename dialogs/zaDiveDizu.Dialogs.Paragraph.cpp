#include "dialogs/zaDiveDizu.Dialogs.Paragraph.h"

#include "model/zaDiveDizu.DocumentModel.PieceTable.h"
#include "view/zaDiveDizu.View.Core.Control.h"

namespace {

using O = TzaDiveDizuUsedParagraphFormattingOption;

template <class T>
TdxNullableValue<T> ValueIfUsed(const TdxParagraphFormattingOptions& AOptions, O AUse, T AValue) {
  return AOptions.GetValue(AUse) ? TdxNullableValue<T>(AValue) : std::nullopt;
}

// Without an inner control nothing forbids the tab stops.
bool GetCanEditTabs(IzaDiveDizuControl* AControl) {
  IdxInnerControl* inner = AControl ? AControl->GetInnerControl() : nullptr;
  if (!inner) return true;
  const auto* capabilities = inner->GetDocumentModel()->GetDocumentCapabilities();
  return capabilities->ParagraphFormattingAllowed() && capabilities->ParagraphTabsAllowed();
}

// A property held in one value: the use rule of FormController.h, then the setter.
template <class T, class TSetter>
void ApplyValue(const TdxNullableValue<T>& AValue, T ASource, TdxParagraphFormattingOptions& AOptions, O AUse,
                TSetter ASet) {
  const bool use = GetUseAfterApply(AValue, ASource, AOptions.GetValue(AUse));
  AOptions.SetValue(AUse, use);
  if (use) ASet(*AValue);
}

// A property held as an amount and a type: applied only with a type; a type without an
// amount counts as changed; equal means both parts equal.
template <class TAmount, class TType>
bool GetUseOfPair(const TdxNullableValue<TAmount>& AAmount, TAmount ASourceAmount, const TdxNullableValue<TType>& AType,
                  TType ASourceType, bool AUsed) {
  if (!AType) return false;
  if (!AAmount) return true;
  const bool equal = *AAmount == ASourceAmount && *AType == ASourceType;
  return equal ? !AUsed : true;
}

}  // namespace

bool IsLineSpacingInsignificant(TdxNullableValue<TzaDiveDizuParagraphLineSpacing> AType) {
  using L = TzaDiveDizuParagraphLineSpacing;
  return !AType || *AType == L::Single || *AType == L::Sesquialteral || *AType == L::Double;
}

TdxParagraphFormController::TdxParagraphFormController(TdxParagraphFormControllerParameters& AParameters)
    : FSourceProperties(AParameters.Values),
      FUnitConverter(AParameters.Control()->GetInnerControl()->GetDocumentModel()->UnitConverter()),
      FCanEditTabs(GetCanEditTabs(AParameters.Control())) {
  InitializeController();
}

void TdxParagraphFormController::InitializeController() {
  const TdxParagraphFormattingInfo& info = FSourceProperties.Info();
  const TdxParagraphFormattingOptions& options = FSourceProperties.Options();
  Alignment = ValueIfUsed(options, O::UseAlignment, info.GetAlignment());
  LeftIndent = ValueIfUsed(options, O::UseLeftIndent, info.GetLeftIndent());
  RightIndent = ValueIfUsed(options, O::UseRightIndent, info.GetRightIndent());
  SpacingBefore = ValueIfUsed(options, O::UseSpacingBefore, info.GetSpacingBefore());
  SpacingAfter = ValueIfUsed(options, O::UseSpacingAfter, info.GetSpacingAfter());
  LineSpacing = ValueIfUsed(options, O::UseLineSpacing, info.GetLineSpacing());
  LineSpacingType = ValueIfUsed(options, O::UseLineSpacing, info.GetLineSpacingType());
  FirstLineIndent = ValueIfUsed(options, O::UseFirstLineIndent, info.GetFirstLineIndent());
  FirstLineIndentType = ValueIfUsed(options, O::UseFirstLineIndent, info.GetFirstLineIndentType());
  SuppressHyphenation = ValueIfUsed(options, O::UseSuppressHyphenation, info.GetSuppressHyphenation());
  SuppressLineNumbers = ValueIfUsed(options, O::UseSuppressLineNumbers, info.GetSuppressLineNumbers());
  ContextualSpacing = ValueIfUsed(options, O::UseContextualSpacing, info.GetContextualSpacing());
  PageBreakBefore = ValueIfUsed(options, O::UsePageBreakBefore, info.GetPageBreakBefore());
  KeepLinesTogether = ValueIfUsed(options, O::UseKeepLinesTogether, info.GetKeepLinesTogether());
  OutlineLevel = ValueIfUsed(options, O::UseOutlineLevel, info.GetOutlineLevel());
}

void TdxParagraphFormController::ApplyChanges() {
  TdxParagraphFormattingInfo& info = FSourceProperties.Info();
  TdxParagraphFormattingOptions& options = FSourceProperties.Options();
  using I = TdxParagraphFormattingInfo;
  auto set = [&info](auto ASetter) { return [&info, ASetter](auto AValue) { (info.*ASetter)(AValue); }; };
  ApplyValue(LeftIndent, info.GetLeftIndent(), options, O::UseLeftIndent, set(&I::SetLeftIndent));
  ApplyValue(RightIndent, info.GetRightIndent(), options, O::UseRightIndent, set(&I::SetRightIndent));
  ApplyFirstLineIndent();
  ApplyValue(Alignment, info.GetAlignment(), options, O::UseAlignment, set(&I::SetAlignment));
  ApplyValue(SpacingAfter, info.GetSpacingAfter(), options, O::UseSpacingAfter, set(&I::SetSpacingAfter));
  ApplyValue(SpacingBefore, info.GetSpacingBefore(), options, O::UseSpacingBefore, set(&I::SetSpacingBefore));
  ApplyLineSpacing();
  ApplyValue(SuppressHyphenation, info.GetSuppressHyphenation(), options, O::UseSuppressHyphenation,
             set(&I::SetSuppressHyphenation));
  ApplyValue(SuppressLineNumbers, info.GetSuppressLineNumbers(), options, O::UseSuppressLineNumbers,
             set(&I::SetSuppressLineNumbers));
  ApplyValue(OutlineLevel, info.GetOutlineLevel(), options, O::UseOutlineLevel, set(&I::SetOutlineLevel));
  ApplyValue(KeepLinesTogether, info.GetKeepLinesTogether(), options, O::UseKeepLinesTogether,
             set(&I::SetKeepLinesTogether));
  ApplyValue(PageBreakBefore, info.GetPageBreakBefore(), options, O::UsePageBreakBefore, set(&I::SetPageBreakBefore));
  ApplyValue(ContextualSpacing, info.GetContextualSpacing(), options, O::UseContextualSpacing,
             set(&I::SetContextualSpacing));
}

// Indented or Hanging without an amount is left alone; None alone counts as a change.
void TdxParagraphFormController::ApplyFirstLineIndent() {
  TdxParagraphFormattingInfo& info = FSourceProperties.Info();
  TdxParagraphFormattingOptions& options = FSourceProperties.Options();
  const bool incomplete = FirstLineIndentType && *FirstLineIndentType != TFirstLineIndentType::None && !FirstLineIndent;
  const bool use = !incomplete && GetUseOfPair(FirstLineIndent, info.GetFirstLineIndent(), FirstLineIndentType,
                                               info.GetFirstLineIndentType(), options.GetValue(O::UseFirstLineIndent));
  options.SetValue(O::UseFirstLineIndent, use);
  if (!use) return;
  if (FirstLineIndent) info.SetFirstLineIndent(*FirstLineIndent);
  info.SetFirstLineIndentType(*FirstLineIndentType);
}

void TdxParagraphFormController::ApplyLineSpacing() {
  TdxParagraphFormattingInfo& info = FSourceProperties.Info();
  TdxParagraphFormattingOptions& options = FSourceProperties.Options();
  const bool use = GetUseOfPair(LineSpacing, info.GetLineSpacing(), LineSpacingType, info.GetLineSpacingType(),
                                options.GetValue(O::UseLineSpacing));
  options.SetValue(O::UseLineSpacing, use);
  if (!use) return;
  if (LineSpacing) info.SetLineSpacing(*LineSpacing);
  info.SetLineSpacingType(*LineSpacingType);
}
