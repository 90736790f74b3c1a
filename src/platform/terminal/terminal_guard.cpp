#include "platform/terminal/terminal_guard.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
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
// The faults of the program itself: never blocked, for the kernel ends a process at once where such a
// signal is blocked, without its handler.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
// Every other signal whose default action ends the process, besides the real-time ones.
constexpr int kOtherFatalSignals[] = {SIGQUIT, SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
                                      SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT};
// The crash handlers run on a stack of their own, so that even a stack overflow puts the terminal back.
constexpr std::size_t kCrashStackBytes = 64 * 1024;
// Putting the terminal back takes at most this long: a terminal whose output is held up (Ctrl+S) or
// that nobody reads cannot keep the program from ending.
constexpr int kRestoreMilliseconds = 500;

struct Guard {
  sigset_t outside{};  // the signals sent from outside; their handlers never interrupt one another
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

// The signals that end the program, after the terminal is put back, as they would have without the
// guard (a core dump where they make one).
template <typename Visit>
void ForEachDyingSignal(Visit visit) {
  for (const int signal : kCrashSignals) visit(signal);
  for (const int signal : kOtherFatalSignals) visit(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) visit(signal);
}

sigset_t OutsideSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  ForEachDyingSignal([&](int signal) { sigaddset(&set, signal); });
  for (const int signal : kCrashSignals) sigdelset(&set, signal);
  for (const int signal : {SIGTSTP, SIGCONT, SIGWINCH}) sigaddset(&set, signal);
  return set;
}

timespec Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now;
}

long long MillisecondsSince(const timespec& start) {
  const timespec now = Now();
  return (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000;
}

// Writes what the terminal takes of the bytes within the time, never waiting longer.
void WriteWithin(std::string_view bytes, int milliseconds) {
  const timespec start = Now();
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK);
  while (!bytes.empty()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno != EINTR && errno != EAGAIN) break;  // the terminal is gone
    const long long wait = milliseconds - MillisecondsSince(start);
    if (wait <= 0) break;
    pollfd terminal{STDOUT_FILENO, POLLOUT, 0};
    const int ready = poll(&terminal, 1, static_cast<int>(wait));
    if (ready == 0 || (ready < 0 && errno != EINTR)) break;
  }
  fcntl(STDOUT_FILENO, F_SETFL, flags);  // the shell shares this flag with the program
}

void Wake() {
  const char byte = 0;
  [[maybe_unused]] const ssize_t ignored = write(guard.wakeWrite, &byte, 1);
}

void OnEndingSignal(int signal) {
  Restore();
  _exit(128 + signal);
}

void OnDyingSignal(int signal) {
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
  action.sa_mask = guard.outside;
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void InstallStopHandler() { Handle(SIGTSTP, OnStop, SA_RESTART); }

}  // namespace

void Install() {
  guard.outside = OutsideSignals();
  tcgetattr(STDIN_FILENO, &guard.userModes);
  int wakePipe[2];
  if (pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    guard.wakeRead = wakePipe[0];
    guard.wakeWrite = wakePipe[1];
  }
  sigprocmask(SIG_BLOCK, &guard.outside, nullptr);
  for (const int signal : kEndingSignals) Handle(signal, OnEndingSignal, 0);
  UseCrashStack();
  ForEachDyingSignal([](int signal) { Handle(signal, OnDyingSignal, SA_RESETHAND | SA_ONSTACK); });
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
  sigprocmask(SIG_UNBLOCK, &guard.outside, nullptr);
}

void Restore() {
  // A signal that ends the program waits until the terminal is put back whole.
  sigset_t before;
  sigprocmask(SIG_BLOCK, &guard.outside, &before);
  if (guard.modesChanged.exchange(false)) {
    const int savedErrno = errno;
    WriteWithin(guard.leave, kRestoreMilliseconds);
    // The pointer's reports sent before its reporting went off are not the shell's to read.
    tcflush(STDIN_FILENO, TCIFLUSH);
    tcsetattr(STDIN_FILENO, TCSANOW, &guard.userModes);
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
