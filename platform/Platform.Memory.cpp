/*
 * Multiplies the resident page count from Linux's /proc/self/statm by the page size; a budget
 * stores that figure when constructed, and Check compares a fresh reading with it.
 */
#include "platform/Platform.Memory.h"

#include <unistd.h>

#include <fstream>
#include <new>

int64_t ResidentMemorySize() {
  // Total and resident pages, the first two fields.
  std::ifstream statm("/proc/self/statm");
  int64_t total = 0;
  int64_t resident = 0;
  if (!(statm >> total >> resident)) return 0;
  return resident * sysconf(_SC_PAGESIZE);
}

TdxMemoryBudget::TdxMemoryBudget(int64_t AMaxGrowth) : FStart(ResidentMemorySize()), FMaxGrowth(AMaxGrowth) {}

void TdxMemoryBudget::Check() const {
  if (ResidentMemorySize() - FStart > FMaxGrowth) throw std::bad_alloc();
}
