#pragma once

#include <string>
#include <string_view>

// Puts the terminal on standard input and output back as the user had it, on every way the program
// can end: its own end, exit(); SIGINT, SIGTERM and SIGHUP, after which the program exits with
// 128 + the signal's number; every other signal whose default action ends a process (SIGQUIT, the
// crash signals, SIGPIPE, SIGUSR1, the timers' and the real-time signals ...), which is raised again
// with that action afterwards. Putting the terminal back never waits long for a terminal that takes
// no output, and discards the input that the program has not read. Ctrl+Z puts it back for the shell and takes it over
// again when the program goes on. Signal handlers reach only process-wide state, so this is the one part of the
// platform that keeps some.
namespace platform::terminal_guard {

// Remembers the terminal's modes and installs the handlers. Called before ncurses starts, so that
// ncurses leaves these signals to us. The signals sent from outside wait until Engage.
void Install();

// The program's modes are on now: `leave` switches them off again and `enter` back on after a stop.
// Remembers the terminal modes the program runs with and lets the waiting signals in.
void Engage(std::string leave, std::string enter);

// Writes `leave` (within half a second: what the terminal does not take by then is dropped), discards
// the input not read yet and puts the user's terminal modes back; does nothing when that is already
// done. Async-signal-safe.
void Restore();

// Writes all of the bytes to the terminal, as a signal handler may. Async-signal-safe.
void Write(std::string_view bytes);

// Becomes readable when the terminal changed its size or the program went on after a stop.
int WakeFd();

struct Wakeups {
  bool resized = false;
  bool continued = false;
};

// What happened since the last call; empties WakeFd.
Wakeups TakeWakeups();

}  // namespace platform::terminal_guard
