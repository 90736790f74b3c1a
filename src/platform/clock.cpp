#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

std::int64_t SteadyClock::NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void SteadyClock::SleepMilliseconds(int milliseconds) {
  // sleep_until resumes after signals on its own, so a wait is never cut short.
  std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
