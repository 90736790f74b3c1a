#pragma once

#include <string_view>

namespace platform {

// Diagnostics that never reach the screen. They are kept only when the environment variable
// NUMERICAL_METHODS_DEBUG_LOG names a file, which then grows by one line per message; otherwise
// they go nowhere.
inline constexpr const char* kDebugLogVariable = "NUMERICAL_METHODS_DEBUG_LOG";

// A descriptor open for appending to the debug log, or to /dev/null when none is asked for or the
// file cannot be opened. The caller closes it.
int OpenDebugLog();

void WriteDebugLog(std::string_view line);

}  // namespace platform
