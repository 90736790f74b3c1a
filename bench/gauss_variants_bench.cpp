// Many Gauss systems solved by --print: all of them as the variants of one variant file, in one
// process, beside one process per system with its numbers on the command line, the way a script would
// call the program before variant files. The program is the one built here, or the one given on the
// command line. Prints a Markdown table: wall time and CPU time, each the median of the runs, for a few
// counts of systems; and whether both ways wrote the same results.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "figure_table.h"

extern char** environ;

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kRuns = 3;
constexpr int kSystemCounts[] = {10, 100, 1000};

struct Cost {
  double wallSeconds = 0;
  double cpuSeconds = 0;
};

// Runs the program to its end, its standard output appended to the file; what it cost.
Cost Run(const std::vector<std::string>& arguments, const std::string& outputPath) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  const auto start = SteadyClock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + arguments.front());
  }
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
  return {std::chrono::duration<double>(SteadyClock::now() - start).count(),
          seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// Solvable systems with a dominant diagonal, their numbers with two decimals, as a teacher types them.
std::vector<std::vector<std::string>> MakeSystems(int count) {
  std::mt19937 random(20261225);
  std::uniform_int_distribution<int> hundredths(-500, 500);
  std::vector<std::vector<std::string>> systems(count);
  for (std::vector<std::string>& numbers : systems) {
    for (int cell = 0; cell < 20; ++cell) {
      const int row = cell / 5;
      const int value = hundredths(random) + (cell % 5 == row ? 2500 : 0);
      std::ostringstream number;
      number << value / 100.0;
      numbers.push_back(number.str());
    }
  }
  return systems;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The answer sheet without its [name] lines and the blank lines between the variants.
std::string WithoutNames(const std::string& sheet) {
  std::istringstream lines(sheet);
  std::string line;
  std::string rows;
  bool named = false;
  while (std::getline(lines, line)) {
    if (line.rfind("[", 0) == 0) {
      named = true;
      continue;
    }
    if (line.empty() && named) continue;
    rows += line + "\n";
  }
  return rows;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string program = argc > 1 ? argv[1] : NUMERICAL_METHODS;
  const std::string folder = "/tmp/gauss_variants_bench." + std::to_string(getpid());
  mkdir(folder.c_str(), 0700);
  std::printf("| systems | one process: wall s | CPU s | a process each: wall s | CPU s | same results |\n");
  std::printf("| --- | --- | --- | --- | --- | --- |\n");
  for (const int count : kSystemCounts) {
    const std::vector<std::vector<std::string>> systems = MakeSystems(count);
    const std::string variants = folder + "/variants.txt";
    std::ofstream file(variants);
    for (int at = 0; at < count; ++at) {
      file << "[" << at + 1 << "]\ngauss =";
      for (const std::string& number : systems[at]) file << " " << number;
      file << "\n";
    }
    file.close();

    std::vector<double> oneWall, oneCpu, eachWall, eachCpu;
    bool same = true;
    for (int run = 0; run < kRuns; ++run) {
      const std::string sheetPath = folder + "/sheet.txt";
      const std::string eachPath = folder + "/each.txt";
      std::remove(sheetPath.c_str());
      std::remove(eachPath.c_str());
      const Cost one = Run({program, "--print", "gauss", "--variant", variants}, sheetPath);
      Cost each;
      for (const std::vector<std::string>& numbers : systems) {
        std::vector<std::string> arguments = {program, "--print", "gauss"};
        arguments.insert(arguments.end(), numbers.begin(), numbers.end());
        const Cost system = Run(arguments, eachPath);
        each.wallSeconds += system.wallSeconds;
        each.cpuSeconds += system.cpuSeconds;
      }
      same = same && WithoutNames(ReadFile(sheetPath)) == ReadFile(eachPath);
      oneWall.push_back(one.wallSeconds);
      oneCpu.push_back(one.cpuSeconds);
      eachWall.push_back(each.wallSeconds);
      eachCpu.push_back(each.cpuSeconds);
    }
    std::printf("| %d | %.3f | %.3f | %.3f | %.3f | %s |\n", count, Median(oneWall), Median(oneCpu), Median(eachWall),
                Median(eachCpu), same ? "yes" : "NO");
  }
  std::remove((folder + "/variants.txt").c_str());
  std::remove((folder + "/sheet.txt").c_str());
  std::remove((folder + "/each.txt").c_str());
  rmdir(folder.c_str());
  return 0;
}
