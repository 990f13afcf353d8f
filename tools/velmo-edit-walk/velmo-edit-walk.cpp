// velmo-edit-walk [--seeds FROM-TO] [--edits N] [--timeout S] [--jobs N] PATH...: a developer tool, not
// part of the editor. Walks documents (PATH a file, or a folder searched for the files the editor
// opens: DOCX, DOC, RTF, HTML and text files, templates and macro documents among them) with
// random edits, each document in a process of its own with a time limit of S seconds a seed
// (default 600 s: three pastes undone and redone make a large document eight times its size,
// laid out after every step). A document is loaded into two editor windows, set up as
// the editor starts its own (spell checker and check as you type, ribbon and its action
// updates), whose controls take the same edits through their keyboard: typing (Czech letters
// too), Backspace, Delete, Enter, a word made bold, undo, redo, select all and delete, page and
// caret moves, a save into a temporary file, and the sequences users met faults with: the
// whole document pasted at its end, undone twice and redone twice (once or three times over);
// Ctrl+Home, Ctrl+Shift+End, Delete, undo, redo, undo; typing and Backspace, then undo to the
// start and redo to the end. After each edit, once both have laid the whole document out and
// given every page its secondary pass, the first control's layout, which followed the edits as
// the editor's does, must be the second's, laid out whole again: pages, rows with their
// positions, sizes and text, columns and table cells. Any message the windows show, a failure
// that reached the application's handler among them, counts as a fault too; a document the
// editor refuses to open is reported as refused.
// Prints a line a document and seed (same, differs, message, crash, time-out) and, for a fault,
// the edits up to it and the first line of the layouts that differs (of a crash, the exception
// that ended it); a fault ends the document's walk. Seeds default to 1-5 and edits to 40 a seed;
// half the cores' worth of documents go at once. Runs offscreen unless QT_QPA_PLATFORM says otherwise;
// with libfaketime installed, the documents' processes see the wall clock stopped at the walk's start.
// velmo-edit-walk --replay EDITS FILE makes the edits written in EDITS (one a line, as the walk
// prints them) instead, in this process, and compares after each; with VELMO_EDIT_WALK_DUMP set
// it prints both layouts whole at a difference.

#include "EditedControl.h"
#include "LayoutDescription.h"
#include "app/ui/VelmoEditor.Startup.h"
#include "control/ui/zaDiveDizu.Control.Forms.h"
#include "platform/Platform.Application.h"
#include "platform/Platform.Dialogs.h"
#include "platform/Platform.Unicode.h"

#include <QApplication>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace velmo::test;

namespace {

struct TOptions {
  int FirstSeed = 1;
  int LastSeed = 5;
  int Edits = 40;
  int TimeoutSeconds = 600;
  int Jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()) / 2);
  // An edits file made instead of random edits, in this process.
  fs::path Replay;
  std::vector<fs::path> Paths;
};

// ---- one document, in the child process ----

// Error messages the controls show, which no edit of a sound document may cause.
class TRecordingMessageBox : public IdxMessageBox {
public:
  // A question (open a link?) is the editor's to ask: it is answered no.
  bool AskYesNo(const std::u16string&, const std::u16string&, void*) override { return false; }
  // A notice answers what the user asked for (a link it will not open, pressed Enter on).
  void ShowInformation(const std::u16string&, const std::u16string&, void*) override {}
  void ShowWarning(const std::u16string&, const std::u16string&, void*) override {}
  void ShowError(const std::u16string&, const std::u16string& AText, void*) override { Add(AText); }
  void Add(const std::u16string& AText) { Messages.push_back(Utf16ToUtf8(AText)); }

  std::vector<std::string> Messages;
};

// A child's scratch folder (its saves, the user's word list), which its parent removes after
// it, crashed too.
fs::path ScratchFolder(pid_t AProcess) { return fs::temp_directory_path() / ("velmo-edit-walk-" + std::to_string(AProcess)); }

const std::u16string Letters = u"abcdefghijklmnopqrstuvwxyz ěščřžýáíéůúňťď ";

TEdit KeyEdit(const std::string& AName) {
  TEdit edit(TEditKind::Key);
  edit.KeyName = AName;
  return edit;
}

class TEditPicker {
public:
  explicit TEditPicker(int ASeed) : FRandom(static_cast<uint32_t>(ASeed)) {}

  // A sequence's steps come one by one, each an edit of its own.
  TEdit Next(int32_t ADocumentEnd) {
    if (FPending.empty()) FPending = Pick(ADocumentEnd);
    const TEdit edit = FPending.front();
    FPending.pop_front();
    return edit;
  }

private:
  std::deque<TEdit> Pick(int32_t ADocumentEnd) {
    const int roll = Uniform(0, 99);
    const int32_t at = Uniform(0, ADocumentEnd);
    if (roll < 28) return {TEdit(TEditKind::Type, at, at, Text())};
    if (roll < 38) return {TEdit(TEditKind::Backspace, at, at)};
    if (roll < 48) return {TEdit(TEditKind::Delete, at, at)};
    if (roll < 55) return {TEdit(TEditKind::Enter, at, at)};
    if (roll < 63) return {TEdit(TEditKind::Bold, at, std::min(ADocumentEnd, at + Uniform(1, 8)))};
    if (roll < 72) return {TEdit(TEditKind::Undo)};
    if (roll < 78) return {TEdit(TEditKind::Redo)};
    if (roll < 80) return {TEdit(TEditKind::SelectAllDelete)};
    if (roll < 82) return PasteRounds();
    if (roll < 84) return DeleteRound();
    if (roll < 86) return TypingRound(at);
    if (roll < 96) {
      const std::vector<std::string>& keys = KeyNames();
      return {KeyEdit(keys[static_cast<size_t>(Uniform(0, static_cast<int>(keys.size()) - 1))])};
    }
    return {TEdit(TEditKind::Save)};
  }

  // The whole document pasted at its end, undone twice and redone twice; once or three times over.
  std::deque<TEdit> PasteRounds() {
    std::deque<TEdit> steps;
    for (int i = Uniform(0, 1) ? 1 : 3; i > 0; --i)
      for (const TEditKind kind : {TEditKind::PasteDocument, TEditKind::Undo, TEditKind::Undo, TEditKind::Redo, TEditKind::Redo})
        steps.emplace_back(kind);
    return steps;
  }

  static std::deque<TEdit> DeleteRound() {
    return {KeyEdit("ctrl+home"),  KeyEdit("ctrl+shift+end"), KeyEdit("delete"),
            TEdit(TEditKind::Undo), TEdit(TEditKind::Redo),      TEdit(TEditKind::Undo)};
  }

  // Typing and Backspace, then every step undone and redone.
  std::deque<TEdit> TypingRound(int32_t AAt) {
    std::deque<TEdit> steps{TEdit(TEditKind::Type, AAt, AAt, Text())};
    for (int i = Uniform(1, 5); i > 0; --i) steps.push_back(KeyEdit("backspace"));
    steps.emplace_back(TEditKind::UndoAll);
    steps.emplace_back(TEditKind::RedoAll);
    return steps;
  }

  std::u16string Text() {
    std::u16string text;
    for (int i = Uniform(1, 20); i > 0; --i) text += Letters[Uniform(0, static_cast<int>(Letters.size()) - 1)];
    return text;
  }

  int Uniform(int AFrom, int ATo) { return std::uniform_int_distribution<int>(AFrom, ATo)(FRandom); }

  std::mt19937 FRandom;
  std::deque<TEdit> FPending;
};

// Where the two controls' layouts first differ after AStep, or a message they showed;
// empty when neither.
std::string Compare(TEditedControl& AEdited, TEditedControl& AWhole, TRecordingMessageBox& AMessages,
                    const std::string& AStep) {
  if (!AMessages.Messages.empty()) return "message after " + AStep + ": " + AMessages.Messages.front();
  const std::vector<std::string> a = AEdited.Layout(false);
  const std::vector<std::string> b = AWhole.Layout(true);
  if (!AMessages.Messages.empty()) return "message laying out after " + AStep + ": " + AMessages.Messages.front();
  const std::string difference = FirstDifference(a, b);
  if (difference.empty()) return {};
  if (qEnvironmentVariableIsSet("VELMO_EDIT_WALK_DUMP"))
    for (const auto& [name, lines] : {std::pair{"edited", &a}, std::pair{"whole", &b}})
      for (const std::string& text : *lines) std::printf("%s: %s\n", name, text.c_str());
  return "differs after " + AStep + "\n" + difference;
}

// Makes the edits ANext gives (none: the walk ends) in both windows and prints the result,
// with the edits up to a fault. A fault ends the process there, the first of the document
// being the one reported: the windows of a document that failed may fail again as they close.
void Walk(const fs::path& AFile, const std::string& AName, const std::function<std::optional<TEdit>(int32_t)>& ANext,
          TRecordingMessageBox& AMessages) {
  // Both save under one name, which a file-name field shows.
  const fs::path folder = ScratchFolder(::getpid());
  const fs::path editedAs = folder / "edited" / ("saved" + AFile.extension().string());
  const fs::path wholeAs = folder / "whole" / editedAs.filename();
  fs::create_directories(editedAs.parent_path());
  fs::create_directories(wholeAs.parent_path());
  TEditedControl edited(AFile), whole(AFile);
  std::string edits;
  std::string fault = Compare(edited, whole, AMessages, "loading");
  for (int i = 1; fault.empty(); ++i) {
    const std::optional<TEdit> edit = ANext(edited.DocumentEnd());
    if (!edit) break;
    edits += "  " + std::to_string(i) + ": " + edit->Describe() + "\n";
    std::printf("%s edit %d: %s\n", AName.c_str(), i, edit->Describe().c_str());
    std::fflush(stdout);
    edited.Apply(*edit, editedAs);
    whole.Apply(*edit, wholeAs);
    fault = Compare(edited, whole, AMessages, "edit " + std::to_string(i));
  }
  std::printf("result %s: %s\n", AName.c_str(), fault.empty() ? "same" : (fault + "\n edits:\n" + edits).c_str());
  std::fflush(stdout);
  if (fault.empty()) return;
  fs::remove_all(folder);
  std::_Exit(1);
}

// A document the editor refuses to open (damaged, encrypted, of another format) is not
// walked: the answer is the refusal, or empty when it opens.
std::string Refusal(const fs::path& AFile) {
  try {
    TEditedControl control(AFile);
    return {};
  } catch (const std::exception& AError) {
    return AError.what();
  }
}

// Every password asked for is refused.
class TNoPassword : public IdxQueryPasswordDialog {
public:
  bool Execute(TdxPasswordDialogKind, TdxString&, const TdxString&, QWidget*) override { return false; }
};

void WalkSeeds(const fs::path& AFile, const TOptions& AOptions, TRecordingMessageBox& AMessages) {
  if (const std::string refusal = Refusal(AFile); !refusal.empty()) {
    std::printf("refused: %s\n", refusal.c_str());
    return;
  }
  // Each walk opens the document again and meets what opening it shows.
  AMessages.Messages.clear();
  if (!AOptions.Replay.empty()) {
    const std::vector<TEdit> edits = ReadEdits(AOptions.Replay);
    size_t next = 0;
    Walk(
        AFile, "replay",
        [&](int32_t) { return next < edits.size() ? std::optional<TEdit>(edits[next++]) : std::nullopt; }, AMessages);
    return;
  }
  for (int seed = AOptions.FirstSeed; seed <= AOptions.LastSeed; ++seed) {
    TEditPicker picker(seed);
    int left = AOptions.Edits;
    Walk(
        AFile, "seed " + std::to_string(seed),
        [&](int32_t AEnd) { return left-- > 0 ? std::optional<TEdit>(picker.Next(AEnd)) : std::nullopt; }, AMessages);
  }
}

// An exception no handler takes ends the program as it ends the editor; what it said goes
// into the report first.
[[noreturn]] void ReportTermination() {
  try {
    if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
    std::printf("terminate: no exception\n");
  } catch (const std::exception& AError) {
    std::printf("terminate: %s\n", AError.what());
  } catch (...) {
    std::printf("terminate: unknown exception\n");
  }
  std::fflush(stdout);
  std::abort();
}

// The windows' messages are recorded, never shown; the user's own word list stays out of it.
int WalkDocument(const fs::path& AFile, const TOptions& AOptions) {
  std::set_terminate(ReportTermination);
  SetQueryPasswordDialog(std::make_shared<TNoPassword>());
  auto messages = std::make_shared<TRecordingMessageBox>();
  SetMessageBox(messages);
  const TEditorData data(ScratchFolder(::getpid()) / "user");
  WalkSeeds(AFile, AOptions, *messages);
  fs::remove_all(ScratchFolder(::getpid()));
  return 0;
}

// ---- the walk over many documents, in the parent process ----

// What the editor opens: its readers' formats, with the templates and macro documents of the
// Word formats, which it reads by their content.
bool IsDocument(const fs::path& APath) {
  static constexpr std::array<std::string_view, 10> Extensions{".docx", ".docm", ".dotx", ".dotm", ".doc",
                                                               ".dot",  ".rtf",  ".html", ".htm",  ".txt"};
  std::string extension = APath.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::find(Extensions.begin(), Extensions.end(), extension) != Extensions.end();
}

std::vector<fs::path> Documents(const std::vector<fs::path>& APaths) {
  std::vector<fs::path> result;
  for (const fs::path& path : APaths) {
    if (!fs::is_directory(path)) {
      result.push_back(path);
      continue;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path))
      if (entry.is_regular_file() && IsDocument(entry.path())) result.push_back(entry.path());
  }
  std::sort(result.begin(), result.end());
  return result;
}

struct TChildResult {
  std::string Output;
  std::optional<int> Signal;
  bool TimedOut = false;
  int ExitCode = 0;
};

TChildResult RunChild(const std::string& AProgram, const fs::path& AFile, const TOptions& AOptions) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {"pipe failed", std::nullopt, false, 2};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    const std::string seeds = std::to_string(AOptions.FirstSeed) + "-" + std::to_string(AOptions.LastSeed);
    const std::string edits = std::to_string(AOptions.Edits);
    const std::string file = AFile.string();
    ::execl(AProgram.c_str(), AProgram.c_str(), "--one", "--seeds", seeds.c_str(), "--edits", edits.c_str(), file.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  TChildResult result;
  const int seedCount = AOptions.LastSeed - AOptions.FirstSeed + 1;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(AOptions.TimeoutSeconds) * seedCount;
  char buffer[4096];
  for (;;) {
    pollfd descriptor{pipeEnds[0], POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      result.TimedOut = true;
      ::kill(child, SIGKILL);
      break;
    }
    if (::poll(&descriptor, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t read = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (read <= 0) break;
    result.Output.append(buffer, static_cast<size_t>(read));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::error_code ignored;
  fs::remove_all(ScratchFolder(child), ignored);
  if (WIFSIGNALED(status) && !result.TimedOut) result.Signal = WTERMSIG(status);
  if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
  return result;
}

// The lines of the child's output that begin with APrefix.
std::vector<std::string> Lines(const std::string& AOutput, const std::string& APrefix) {
  std::vector<std::string> result;
  size_t from = 0;
  while (from < AOutput.size()) {
    size_t end = AOutput.find('\n', from);
    if (end == std::string::npos) end = AOutput.size();
    const std::string line = AOutput.substr(from, end - from);
    if (line.rfind(APrefix, 0) == 0) result.push_back(line);
    from = end + 1;
  }
  return result;
}

// What the child printed of its first fault: the difference and its edits.
std::string FaultOf(const std::string& AOutput) {
  for (size_t at = AOutput.find("result "); at != std::string::npos; at = AOutput.find("\nresult ", at + 1)) {
    const size_t start = AOutput[at] == '\n' ? at + 1 : at;
    const size_t colon = AOutput.find(": ", start);
    if (colon == std::string::npos || AOutput.compare(colon + 2, 5, "same\n") == 0) continue;
    // The fault's lines end where the next seed's edits begin.
    size_t end = AOutput.find("\nseed ", colon);
    end = std::min(end, AOutput.find("\nresult ", colon));
    return AOutput.substr(start, end == std::string::npos ? std::string::npos : end - start);
  }
  return {};
}

struct TTally {
  int Same = 0, Refused = 0, Differ = 0, Message = 0, Crashed = 0, TimedOut = 0;
};

// Prints the line of one document and counts it.
void Report(const fs::path& AFile, const TChildResult& AResult, TTally& ATally) {
  const std::vector<std::string> steps = Lines(AResult.Output, "seed ");
  const std::string lastStep = steps.empty() ? "loading" : steps.back();
  const std::string name = AFile.string();
  if (AResult.TimedOut) {
    ++ATally.TimedOut;
    std::printf("%-60s time-out at %s\n", name.c_str(), lastStep.c_str());
  } else if (AResult.Signal) {
    ++ATally.Crashed;
    const std::vector<std::string> ended = Lines(AResult.Output, "terminate: ");
    std::printf("%-60s crash (signal %d) at %s%s\n", name.c_str(), *AResult.Signal, lastStep.c_str(),
                ended.empty() ? "" : (", " + ended.front()).c_str());
  } else if (const std::vector<std::string> refused = Lines(AResult.Output, "refused: "); !refused.empty()) {
    ++ATally.Refused;
    std::printf("%-60s %s\n", name.c_str(), refused.front().c_str());
  } else if (const std::string fault = FaultOf(AResult.Output); !fault.empty() || AResult.ExitCode != 0) {
    ++(fault.substr(0, fault.find('\n')).find(": message ") != std::string::npos ? ATally.Message : ATally.Differ);
    std::printf("%-60s %s\n", name.c_str(), fault.empty() ? ("exit " + std::to_string(AResult.ExitCode)).c_str() : fault.c_str());
  } else {
    ++ATally.Same;
    std::printf("%-60s same\n", name.c_str());
  }
  std::fflush(stdout);
}

// A TIME field reads the system's clock: updated in the two windows a second apart, it shows
// two times. Where libfaketime is installed, the documents' processes see the wall clock stand
// still at the walk's start (their timers run on the monotonic clock, which goes on). FAKETIME
// set, even empty, leaves the clock to the caller; what LD_PRELOAD holds is kept before it.
void StopChildrensWallClock() {
  if (std::getenv("FAKETIME")) return;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/usr/lib", ignored)) {
    const fs::path library = entry.path() / "faketime" / "libfaketimeMT.so.1";
    if (!fs::exists(library, ignored)) continue;
    char now[32];
    const std::time_t time = std::time(nullptr);
    std::strftime(now, sizeof now, "%Y-%m-%d %H:%M:%S", std::localtime(&time));
    const char* preloaded = std::getenv("LD_PRELOAD");
    const std::string preload = preloaded && *preloaded ? std::string(preloaded) + ":" + library.string() : library.string();
    ::setenv("LD_PRELOAD", preload.c_str(), 1);
    ::setenv("FAKETIME", now, 1);
    ::setenv("FAKETIME_DONT_FAKE_MONOTONIC", "1", 1);
    return;
  }
}

// The documents go to AOptions.Jobs processes at a time, each reported as it ends.
int WalkAll(const std::string& AProgram, const TOptions& AOptions) {
  StopChildrensWallClock();
  const std::vector<fs::path> files = Documents(AOptions.Paths);
  std::atomic<size_t> next{0};
  std::mutex reporting;
  TTally tally;
  std::vector<std::thread> workers;
  for (int i = 0; i < AOptions.Jobs; ++i)
    workers.emplace_back([&] {
      for (size_t index = next++; index < files.size(); index = next++) {
        const TChildResult result = RunChild(AProgram, files[index], AOptions);
        const std::lock_guard lock(reporting);
        Report(files[index], result, tally);
      }
    });
  for (std::thread& worker : workers) worker.join();
  std::printf("documents: %d same, %d refused by the editor, %d differ, %d show a message, %d crash, %d time out\n",
              tally.Same, tally.Refused, tally.Differ, tally.Message, tally.Crashed, tally.TimedOut);
  return tally.Differ + tally.Message + tally.Crashed + tally.TimedOut == 0 ? 0 : 1;
}

std::optional<TOptions> ParseOptions(const std::vector<std::string>& AArguments, bool& AOne) {
  TOptions options;
  for (size_t i = 1; i < AArguments.size(); ++i) {
    const std::string& argument = AArguments[i];
    const bool hasValue = i + 1 < AArguments.size();
    if (argument == "--one") {
      AOne = true;
    } else if (argument == "--seeds" && hasValue) {
      const std::string& range = AArguments[++i];
      const size_t dash = range.find('-');
      options.FirstSeed = std::atoi(range.c_str());
      options.LastSeed = dash == std::string::npos ? options.FirstSeed : std::atoi(range.c_str() + dash + 1);
    } else if (argument == "--edits" && hasValue) {
      options.Edits = std::atoi(AArguments[++i].c_str());
    } else if (argument == "--replay" && hasValue) {
      options.Replay = AArguments[++i];
      AOne = true;
    } else if (argument == "--jobs" && hasValue) {
      options.Jobs = std::max(1, std::atoi(AArguments[++i].c_str()));
    } else if (argument == "--timeout" && hasValue) {
      options.TimeoutSeconds = std::atoi(AArguments[++i].c_str());
    } else {
      options.Paths.emplace_back(argument);
    }
  }
  if (options.Paths.empty() || options.Edits < 0 || options.FirstSeed > options.LastSeed || options.TimeoutSeconds < 1)
    return std::nullopt;
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool one = false;
  const std::optional<TOptions> options = ParseOptions(std::vector<std::string>(argv, argv + argc), one);
  if (!options) {
    std::fprintf(stderr, "usage: velmo-edit-walk [--seeds FROM-TO] [--edits N] [--timeout S] [--jobs N] PATH...\n"
                         "       velmo-edit-walk --replay EDITS FILE\n");
    return 2;
  }
  if (!one) return WalkAll(fs::canonical("/proc/self/exe").string(), *options);
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  QApplication::setApplicationName("velmo-editor");
  InitializeApplication();
  return WalkDocument(options->Paths.front(), *options);
}
