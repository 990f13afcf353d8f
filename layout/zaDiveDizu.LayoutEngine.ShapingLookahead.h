#pragma once

// Shaping the words of a story on a thread of its own, ahead of the layout that measures them.

#include "platform/Platform.Fonts.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

class TdxCustomBoxMeasurer;
class TdxFontInfo;
class TdxSimplePieceTable;

// Shapes the words of the story's visible text runs into the measurer's cache, where the
// layout then finds most of its words measured. It only saves the layout time: a word it has
// not reached yet, or cut otherwise than the layout does, the layout measures itself, and the
// cache keeps one entry per word whoever measured it first. The runs' texts and fonts are read
// on the caller's thread when it starts; its own thread does not touch the model.
class TdxShapingLookahead {
public:
  TdxShapingLookahead(TdxCustomBoxMeasurer& AMeasurer, TdxSimplePieceTable& APieceTable);
  // Stops the thread: the measurer may go once this has returned.
  ~TdxShapingLookahead();
  TdxShapingLookahead(const TdxShapingLookahead&) = delete;
  TdxShapingLookahead& operator=(const TdxShapingLookahead&) = delete;

  // Waits until every run is shaped (for tests).
  void WaitUntilDone() {
    if (FThread.joinable()) FThread.join();
  }

private:
  struct TRun {
    size_t Start;
    size_t Length;
    const TdxFontInfo* Font;
  };

  void Collect(TdxSimplePieceTable& APieceTable);
  void Run();
  void ShapeWords(std::u16string_view AText, const TdxFontInfo& AFont);

  TdxCustomBoxMeasurer& FMeasurer;
  std::u16string FText;
  std::vector<TRun> FRuns;
  TdxFontDC FDC;
  std::atomic<bool> FStopped{false};
  std::thread FThread;
};
