#include "layout/zaDiveDizu.LayoutEngine.ShapingLookahead.h"

#include "foundation/zaDiveDizu.Utils.BoxMeasurer.h"
#include "layout/zaDiveDizu.DocumentModel.Boxes.h"
#include "layout/zaDiveDizu.LayoutEngine.CharacterFormatter.h"
#include "model/zaDiveDizu.DocumentModel.Simple.h"

#include <typeinfo>

TdxShapingLookahead::TdxShapingLookahead(TdxCustomBoxMeasurer& AMeasurer, TdxSimplePieceTable& APieceTable)
    : FMeasurer(AMeasurer) {
  Collect(APieceTable);
  if (!FRuns.empty()) FThread = std::thread([this] { Run(); });
}

TdxShapingLookahead::~TdxShapingLookahead() {
  FStopped = true;
  WaitUntilDone();
}

// Plain text runs only, which are nearly all: each read as one box of the whole run, so its
// text is the layout's (capitals included) and its font the one the layout's boxes take, made
// here if the layout has not made it yet.
void TdxShapingLookahead::Collect(TdxSimplePieceTable& APieceTable) {
  const TdxRunCollection& runs = *APieceTable.GetRuns();
  const TdxVisibleTextFilterBase& visible = *APieceTable.VisibleTextFilter();
  for (int32_t i = 0; i < runs.GetCount(); ++i) {
    const TdxRunBase* run = runs.GetItem(i);
    if (typeid(*run) != typeid(TdxTextRun) || run->GetLength() == 0 || !visible.IsRunVisible(i)) continue;
    const TdxBoxInfo wholeRun(TdxFormatterPosition(i, 0, 0), TdxFormatterPosition(i, run->GetLength() - 1, 0));
    const std::u16string text = APieceTable.GetTextFromSingleRun(wholeRun.StartPos(), wholeRun.EndPos());
    FRuns.push_back({FText.size(), text.size(), &wholeRun.GetFontInfo(APieceTable)});
    FText += text;
  }
}

void TdxShapingLookahead::Run() {
  try {
    for (const TRun& run : FRuns) {
      if (FStopped) return;
      ShapeWords(std::u16string_view(FText).substr(run.Start, run.Length), *run.Font);
    }
  } catch (...) {
    // Nothing is lost: the layout measures the words itself and meets the failure there.
  }
}

// The text boxes the character formatter cuts a run into: words end before a space, a tab,
// a break or a dash, and where East Asian text may break.
void TdxShapingLookahead::ShapeWords(std::u16string_view AText, const TdxFontInfo& AFont) {
  size_t start = 0;
  for (size_t i = 0; i <= AText.size() && !FStopped; ++i) {
    const bool terminator = i < AText.size() && TdxTerminators::Terminates(TdxTerminators::WordEnd, AText[i]);
    const bool cut = i == AText.size() || terminator ||
                     (i > start && TdxCharacterFormatterTextState::CutsBetween(AText[i - 1], AText[i]));
    if (!cut) continue;
    const size_t length = i - start;
    if (length > 0 && length <= size_t(TdxCharacterFormatterTextState::MaxTextLength))
      FMeasurer.MeasureText(FDC, AText.substr(start, length), AFont);
    start = terminator ? i + 1 : i;
  }
}
