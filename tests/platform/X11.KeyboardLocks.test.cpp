/*
 * Runs the keyboard lock reader against an X server started just for the test, so the locks of the
 * user's own session are not touched. The helper class starts Xvfb, learns its display name
 * through a pipe and stops it in its destructor. Where the server cannot be started, the test is
 * skipped rather than failed.
 */
#include "platform/x11/X11.KeyboardLocks.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

extern char** environ;

namespace {

// A private X server for one test: Xvfb picks a free display and writes its number
// to a pipe once it accepts connections.
class TXvfb {
public:
  TXvfb() {
    int fds[2];
    // Both ends close on exec, so the child keeps just the copy made as descriptor 3, the number
    // given to -displayfd.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"), const_cast<char*>("3"),
                    const_cast<char*>("-nolisten"), const_cast<char*>("tcp"), nullptr};
    if (posix_spawnp(&FPid, "Xvfb", &actions, nullptr, argv, environ) != 0) FPid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end before reading. Otherwise a server that dies early
    // would give no end of file, and the read would wait for the full timeout.
    close(fds[1]);
    if (FPid > 0) FName = ReadDisplay(fds[0]);
    close(fds[0]);
  }
  ~TXvfb() {
    // A pid of -1 must not reach kill, which would then signal every process it is permitted to.
    if (FPid <= 0) return;
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
  }
  bool Running() const { return !FName.empty(); }
  const std::string& Name() const { return FName; }

private:
  static std::string ReadDisplay(int AFd) {
    std::string number;
    std::array<char, 16> buffer{};
    pollfd poll{AFd, POLLIN, 0};
    // Waits up to ten seconds for each piece, as the number may arrive in several, and stops at
    // the newline. "5\n" becomes ":5"; a timeout with nothing read gives an empty name.
    while (::poll(&poll, 1, 10000) > 0) {
      const ssize_t count = read(AFd, buffer.data(), buffer.size());
      if (count <= 0) break;
      number.append(buffer.data(), static_cast<size_t>(count));
      if (number.back() == '\n') break;
    }
    while (!number.empty() && number.back() == '\n') number.pop_back();
    return number.empty() ? std::string() : ":" + number;
  }

  pid_t FPid = -1;
  std::string FName;
};

TEST(XkbKeyboardLocks, NoDisplayNoLocks) {
  EXPECT_EQ(TdxXkbKeyboardLocks::Open(":97531"), nullptr);
}

TEST(XkbKeyboardLocks, CapsLockIsReadAndSwitchedOnTheServer) {
  TXvfb server;
  if (!server.Running()) GTEST_SKIP() << "no Xvfb";
  auto locks = TdxXkbKeyboardLocks::Open(server.Name().c_str());
  ASSERT_NE(locks, nullptr);
  EXPECT_EQ(locks->GetCapsLockState(), (TdxLockKeyState{false, false}));
  locks->ToggleCapsLock();
  EXPECT_EQ(locks->GetCapsLockState(), (TdxLockKeyState{true, false}));
  // Each lock reads its own indicator.
  EXPECT_EQ(locks->GetNumLockState(), (TdxLockKeyState{false, false}));
  EXPECT_EQ(locks->GetScrollLockState(), (TdxLockKeyState{false, false}));
  // Another client sees the same lock: it is the server's, not this connection's.
  auto other = TdxXkbKeyboardLocks::Open(server.Name().c_str());
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->GetCapsLockState().Toggled);
  other->ToggleCapsLock();
  // The first connection sees the change made by the second, so the state is asked of the server
  // on each call and not remembered.
  EXPECT_FALSE(locks->GetCapsLockState().Toggled);
}

}  // namespace
