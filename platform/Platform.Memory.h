#pragma once

// How much memory the process holds, and a budget for a task whose input expands: a
// package of a few megabytes may unpack into gigabytes of paragraphs.

#include <cstdint>

// The process's resident memory in bytes; 0 where the system does not say.
int64_t ResidentMemorySize();

// What a task may add to the process's resident memory, counted from its start.
class TdxMemoryBudget {
public:
  explicit TdxMemoryBudget(int64_t AMaxGrowth);
  // Raises std::bad_alloc ("There is not enough memory to finish the operation.") once
  // the process holds more than the budget beyond what it held at the start.
  void Check() const;

private:
  int64_t FStart;
  int64_t FMaxGrowth;
};
