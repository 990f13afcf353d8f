#include "model/zaDiveDizu.DocumentModel.History.Run.h"

#include "platform/Platform.Character.h"

void TdxTextRunChangeCaseHistoryItem::Execute() {
  FOriginalText = Run().GetPlainText(GetPieceTable()->TextBuffer());
  RedoCore();
}

void TdxTextRunChangeCaseHistoryItem::RedoCore() {
  if (FOriginalText.empty()) return;
  const TdxTextRunBase& run = Run();
  TdxChunkedStringBuilder& buffer = GetPieceTable()->TextBuffer();
  const bool allCaps = run.GetAllCaps();
  for (int32_t i = run.StartIndex() + run.GetLength() - 1; i >= run.StartIndex(); --i)
    buffer.SetChar(i, ChangeCase(buffer.GetChar(i), allCaps));
  ReportChanged();
}

void TdxTextRunChangeCaseHistoryItem::UndoCore() {
  if (FOriginalText.empty()) return;
  const int32_t start = Run().StartIndex();
  TdxChunkedStringBuilder& buffer = GetPieceTable()->TextBuffer();
  for (size_t i = 0; i < FOriginalText.size(); ++i) buffer.SetChar(start + static_cast<int32_t>(i), FOriginalText[i]);
  ReportChanged();
}

void TdxTextRunChangeCaseHistoryItem::ReportChanged() const {
  using A = TdxDocumentModelChangeAction;
  GetPieceTable()->ApplyChangesCore({A::Redraw, A::ResetPrimaryLayout, A::ResetSecondaryLayout, A::ResetSelectionLayout,
                                     A::RaiseContentChanged, A::RaiseModifiedChanged, A::ResetRuler},
                                    FRunIndex, FRunIndex);
}

char16_t TdxTextRunMakeUpperCaseHistoryItem::ChangeCase(char16_t ACharacter, bool) const {
  return TdxCharacter::ToUpper(ACharacter, InvariantLanguage);
}

char16_t TdxTextRunMakeLowerCaseHistoryItem::ChangeCase(char16_t ACharacter, bool) const {
  return TdxCharacter::ToLower(ACharacter, InvariantLanguage);
}

char16_t TdxTextRunToggleCaseHistoryItem::ChangeCase(char16_t ACharacter, bool AAllCaps) const {
  if (TdxCharacter::IsUpper(ACharacter)) return TdxCharacter::ToLower(ACharacter, InvariantLanguage);
  if (!AAllCaps && TdxCharacter::IsLower(ACharacter)) return TdxCharacter::ToUpper(ACharacter, InvariantLanguage);
  return ACharacter;
}
