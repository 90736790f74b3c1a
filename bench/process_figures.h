#pragma once

#include <sys/types.h>

// What the kernel counts for a running process, from /proc.
struct ProcessFigures {
  double cpuSeconds = 0;     // user and system time of all its threads (/proc/PID/stat)
  long contextSwitches = 0;  // voluntary and involuntary, summed over its threads: each wake-up is one
  long peakResidentKb = 0;   // VmHWM
};

ProcessFigures ReadProcessFigures(pid_t pid);
