#pragma once

#include <cstdint>

namespace platform {

// Monotonic time for the program's waits.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMilliseconds() = 0;
  virtual void SleepMilliseconds(int milliseconds) = 0;
};

// The machine's monotonic clock.
class SteadyClock final : public Clock {
 public:
  std::int64_t NowMilliseconds() override;
  void SleepMilliseconds(int milliseconds) override;
};

}  // namespace platform
