#include "platform/debug_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace platform {

int OpenDebugLog() {
  const char* path = std::getenv(kDebugLogVariable);
  if (path != nullptr && *path != '\0') {
    const int log = open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (log >= 0) return log;
  }
  return open("/dev/null", O_WRONLY | O_CLOEXEC);
}

void WriteDebugLog(std::string_view line) {
  const int log = OpenDebugLog();
  if (log < 0) return;
  const std::string text = std::string(line) + '\n';
  // One write with O_APPEND keeps the line whole even when several processes share the log.
  [[maybe_unused]] const ssize_t written = write(log, text.data(), text.size());
  close(log);
}

}  // namespace platform
