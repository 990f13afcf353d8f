#pragma once

// What a view reads of the editing control's rulers.

#include <cstdint>

class IzaDiveDizuControl;

class IdxRulerControl {
public:
  virtual ~IdxRulerControl() = default;
  virtual IzaDiveDizuControl* GetDiveDizuControl() = 0;
  virtual bool GetIsVisible() = 0;
  virtual int32_t GetRulerSizeInPixels() = 0;
};
