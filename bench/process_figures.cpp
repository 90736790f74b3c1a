#include "process_figures.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A "Name:  value" line's number from a /proc status file, 0 when it has none.
long StatusValue(const std::filesystem::path& status, const std::string& name) {
  std::ifstream file(status);
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(name + ":")) return std::stol(line.substr(name.size() + 1));
  }
  return 0;
}

double CpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  // The command name in parentheses may hold blanks; the fields after it are counted from its end.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int skipped = 0; skipped < 11; ++skipped) fields >> field;  // state .. cmajflt: fields 3 to 13
  long userTicks = 0, systemTicks = 0;
  fields >> userTicks >> systemTicks;
  return static_cast<double>(userTicks + systemTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

ProcessFigures ReadProcessFigures(pid_t pid) {
  const std::filesystem::path process = "/proc/" + std::to_string(pid);
  ProcessFigures figures;
  figures.cpuSeconds = CpuSeconds(pid);
  figures.peakResidentKb = StatusValue(process / "status", "VmHWM");
  for (const auto& thread : std::filesystem::directory_iterator(process / "task")) {
    figures.contextSwitches += StatusValue(thread.path() / "status", "voluntary_ctxt_switches") +
                               StatusValue(thread.path() / "status", "nonvoluntary_ctxt_switches");
  }
  return figures;
}
