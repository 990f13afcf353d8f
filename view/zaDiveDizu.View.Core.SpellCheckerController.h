#pragma once

// What the background formatter asks of a view's spell checking: check the visible
// pages once their layout is final, and forget the state of a check under way when
// layout starts again. Until the control hands over a real controller it holds the
// empty one.

#include <cstdint>

class TdxSpellCheckerControllerBase {
public:
  TdxSpellCheckerControllerBase() = default;
  TdxSpellCheckerControllerBase(const TdxSpellCheckerControllerBase&) = delete;
  TdxSpellCheckerControllerBase& operator=(const TdxSpellCheckerControllerBase&) = delete;
  virtual ~TdxSpellCheckerControllerBase() = default;

  // The pages from page index AFrom on.
  virtual void CheckPages(int32_t AFrom) = 0;
  virtual void Reset() = 0;
  virtual void ResetCore() = 0;
};

// Checks nothing.
class TdxEmptySpellCheckerController : public TdxSpellCheckerControllerBase {
public:
  void CheckPages(int32_t AFrom) override;
  void Reset() override;
  void ResetCore() override;
};
