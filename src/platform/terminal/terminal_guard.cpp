#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace platform::terminal_guard {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handlers need lock-free flags");

// Ctrl+C, SIGTERM and SIGHUP ask the program to end: it does so at once, with the terminal put back and
// the exit code a shell gives a process that such a signal ended (128 + the signal's number).
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
// After these the terminal is put back, then the signal does its default work (a core dump).
constexpr int kCrashSignals[] = {SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// The crash handlers run on a stack of their own, so that even a stack overflow puts the terminal back.
constexpr std::size_t kCrashStackBytes = 64 * 1024;
// Signals sent from outside; their handlers never interrupt one another.
constexpr int kOutsideSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP, SIGCONT, SIGWINCH};

struct Guard {
  termios userModes{};
  termios programModes{};
  std::string leave;
  std::string enter;
  std::atomic<bool> modesChanged{false};  // the terminal is not as the user had it
  std::atomic<bool> resized{false};
  std::atomic<bool> continued{false};
  int wakeRead = -1;
  int wakeWrite = -1;
};

Guard guard;

sigset_t OutsideSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kOutsideSignals) sigaddset(&set, signal);
  return set;
}

void Wake() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(guard.wakeWrite, &byte, 1);
}

void OnEndingSignal(int signal) {
  Restore();
  _exit(128 + signal);
}

void OnCrashSignal(int signal) {
  Restore();
  raise(signal);  // the handler was reset: the default action follows as soon as this returns
}

void UseCrashStack() {
  alignas(16) static char crashStack[kCrashStackBytes];
  stack_t stack{};
  stack.ss_sp = crashStack;
  stack.ss_size = sizeof crashStack;
  sigaltstack(&stack, nullptr);
}

void Reenter() {
  tcsetattr(STDIN_FILENO, TCSADRAIN, &guard.programModes);
  Write(guard.enter);
  guard.modesChanged = true;
}

void Handle(int signal, void (*handler)(int), int flags);
void InstallStopHandler();

// Ctrl+Z: the shell gets its terminal back while the program is stopped.
void OnStop(int) {
  const int savedErrno = errno;
  const bool wasChanged = guard.modesChanged;
  Restore();
  Handle(SIGTSTP, SIG_DFL, 0);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);  // stops here until the shell lets the program go on
  sigprocmask(SIG_BLOCK, &stop, nullptr);
  InstallStopHandler();
  if (wasChanged) Reenter();
  errno = savedErrno;
}

void OnContinue(int) {
  const int savedErrno = errno;
  guard.continued = true;
  Wake();
  errno = savedErrno;
}

void OnResize(int) {
  const int savedErrno = errno;
  guard.resized = true;
  Wake();
  errno = savedErrno;
}

void Handle(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_mask = OutsideSignals();
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void InstallStopHandler() { Handle(SIGTSTP, OnStop, SA_RESTART); }

}  // namespace

void Install() {
  tcgetattr(STDIN_FILENO, &guard.userModes);
  int wakePipe[2];
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    guard.wakeRead = wakePipe[0];
    guard.wakeWrite = wakePipe[1];
  }
  const sigset_t outside = OutsideSignals();
  sigprocmask(SIG_BLOCK, &outside, nullptr);
  for (const int signal : kEndingSignals) Handle(signal, OnEndingSignal, 0);
  UseCrashStack();
  for (const int signal : kCrashSignals) Handle(signal, OnCrashSignal, SA_RESETHAND | SA_ONSTACK);
  InstallStopHandler();
  Handle(SIGCONT, OnContinue, SA_RESTART);
  Handle(SIGWINCH, OnResize, SA_RESTART);
  std::atexit(Restore);
  guard.modesChanged = true;
}

void Engage(std::string leave, std::string enter) {
  guard.leave = std::move(leave);
  guard.enter = std::move(enter);
  tcgetattr(STDIN_FILENO, &guard.programModes);
  const sigset_t outside = OutsideSignals();
  sigprocmask(SIG_UNBLOCK, &outside, nullptr);
}

void Restore() {
  // A signal that ends the program waits until the terminal is put back whole.
  const sigset_t outside = OutsideSignals();
  sigset_t before;
  sigprocmask(SIG_BLOCK, &outside, &before);
  if (guard.modesChanged.exchange(false)) {
    const int savedErrno = errno;
    Write(guard.leave);
    tcsetattr(STDIN_FILENO, TCSADRAIN, &guard.userModes);
    errno = savedErrno;
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone: nothing left to put back
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

int WakeFd() { return guard.wakeRead; }

Wakeups TakeWakeups() {
  char drained[64];
  while (read(guard.wakeRead, drained, sizeof drained) > 0) {
  }
  return {guard.resized.exchange(false), guard.continued.exchange(false)};
}

}  // namespace platform::terminal_guard
