#include "spelling/dxSpellCheckerTextAdapter.h"

#include <algorithm>
#include <utility>

namespace {

int32_t Offset(const IdxSpellCheckerPositionPtr& APosition) { return APosition ? APosition->ToInteger() : 0; }

}  // namespace

TdxSpellCheckerStringAdapter::TdxSpellCheckerStringAdapter(std::u16string& AText, int32_t ASelStart,
                                                           int32_t ASelFinish)
    : FText(AText), FSelStart(ASelStart), FSelFinish(ASelFinish) {}

std::shared_ptr<IdxSpellCheckTextController> TdxSpellCheckerStringAdapter::CreateController() {
  return std::make_shared<TdxSpellCheckerStringTextController>(FText);
}

void TdxSpellCheckerStringAdapter::GetSelection(IdxSpellCheckerPositionPtr& AStart,
                                                IdxSpellCheckerPositionPtr& AFinish) {
  AStart = TdxSpellCheckerIntegerPosition::Create(FSelStart);
  AFinish = TdxSpellCheckerIntegerPosition::Create(FSelFinish);
}

void TdxSpellCheckerStringAdapter::GetSpellingBounds(IdxSpellCheckerPositionPtr& AStart,
                                                     IdxSpellCheckerPositionPtr& AFinish) {
  AStart = TdxSpellCheckerIntegerPosition::Create(0);
  AFinish = TdxSpellCheckerIntegerPosition::Create(static_cast<int32_t>(FText.size()));
}

void TdxSpellCheckerStringAdapter::Replace(IdxSpellCheckerPositionPtr& AStart, IdxSpellCheckerPositionPtr& AFinish,
                                           const std::u16string& AWord, IdxSpellCheckerPositionPtr&,
                                           IdxSpellCheckerPositionPtr& ASpellingFinish) {
  const int32_t size = static_cast<int32_t>(FText.size());
  const int32_t start = std::clamp(Offset(AStart), 0, size);
  const int32_t finish = std::clamp(Offset(AFinish), start, size);
  FText.replace(static_cast<size_t>(start), static_cast<size_t>(finish - start), AWord);
  const int32_t delta = static_cast<int32_t>(AWord.size()) - (finish - start);
  AFinish = TdxSpellCheckerIntegerPosition::Create(start + static_cast<int32_t>(AWord.size()));
  if (Offset(ASpellingFinish) >= finish)
    ASpellingFinish = TdxSpellCheckerIntegerPosition::Create(Offset(ASpellingFinish) + delta);
}

void TdxSpellCheckerStringAdapter::SetSelection(const IdxSpellCheckerPositionPtr& AStart,
                                                const IdxSpellCheckerPositionPtr& AFinish) {
  FSelStart = Offset(AStart);
  FSelFinish = Offset(AFinish);
}

void TdxSpellCheckerStringAdapter::UpdateController(IdxSpellCheckTextController& AController) {
  if (auto* controller = dynamic_cast<TdxSpellCheckerStringTextController*>(&AController)) controller->SetText(FText);
}

TdxSpellCheckerStringAutoCorrectAdapter::TdxSpellCheckerStringAutoCorrectAdapter(std::u16string& AText,
                                                                                 bool AIgnoreCaretReturn)
    : TdxSpellCheckerStringAdapter(AText, static_cast<int32_t>(AText.size()), static_cast<int32_t>(AText.size())),
      FIgnoreCaretReturn(AIgnoreCaretReturn) {}

std::u16string TdxSpellCheckerStringAutoCorrectAdapter::KeyText(char16_t AKey) const {
  if (AKey == 0) return {};
  if (AKey != u'\r') return std::u16string(1, AKey);
  return FIgnoreCaretReturn ? std::u16string() : std::u16string(u"\r\n");
}

void TdxSpellCheckerStringAutoCorrectAdapter::AutoCorrect(const TdxSpellCheckerAutoCorrectWordInfo& AInfo) {
  IdxSpellCheckerPositionPtr start = AInfo.WordPositionStart;
  IdxSpellCheckerPositionPtr finish = AInfo.WordPositionFinish;
  IdxSpellCheckerPositionPtr areaStart, areaFinish;
  GetSpellingBounds(areaStart, areaFinish);
  Replace(start, finish, AInfo.Word + KeyText(AInfo.LastKey), areaStart, areaFinish);
  const auto caret = TdxSpellCheckerIntegerPosition::Create(
      std::clamp(AInfo.CursorLogPosition, 0, static_cast<int32_t>(Text().size())));
  SetSelection(caret, caret);
  FKeyTaken = true;
}

void TdxSpellCheckerStringAutoCorrectAdapter::TypeKey(char16_t AKey) {
  if (std::exchange(FKeyTaken, false)) return;
  IdxSpellCheckerPositionPtr start = TdxSpellCheckerIntegerPosition::Create(SelStart());
  IdxSpellCheckerPositionPtr finish = TdxSpellCheckerIntegerPosition::Create(SelFinish());
  IdxSpellCheckerPositionPtr areaStart, areaFinish;
  GetSpellingBounds(areaStart, areaFinish);
  Replace(start, finish, KeyText(AKey), areaStart, areaFinish);
  SetSelection(finish, finish);
}
