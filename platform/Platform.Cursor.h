#pragma once

#include <memory>

// What a screen backend does to show that the program is busy. Calls nest: the
// backend shows the busy cursor from the first begin to the matching last end.
class IdxBusyCursorBackend {
public:
  virtual ~IdxBusyCursorBackend() = default;
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;
};

// Registers the screen's backend; null (the default, and the state of programs
// without a screen) makes the busy cursor do nothing.
void SetBusyCursorBackend(std::shared_ptr<IdxBusyCursorBackend> ABackend);

// Shows the hourglass cursor for its lifetime, also when the work in between raises.
class TdxHourglassCursor {
public:
  TdxHourglassCursor();
  ~TdxHourglassCursor();
  TdxHourglassCursor(const TdxHourglassCursor&) = delete;
  TdxHourglassCursor& operator=(const TdxHourglassCursor&) = delete;

private:
  std::shared_ptr<IdxBusyCursorBackend> FBackend;
};
