// --print as a script runs it: standard input and output are pipes. What it writes are the bytes of the
// rows that the terminal shows in an interactive run; its exit codes, its errors and the locale's charset.

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

// Each group of five is one equation, four coefficients and the right-hand side, and all four
// unknowns are 1: 2+1=3, 1+3+1=5, 1+4+1=6 and 1+5=6. That is why the results line below can be
// checked against 1.000 four times.
const std::vector<std::string> kTridiagonal = {"2", "1", "0", "0", "3", "1", "3", "1", "0", "5",
                                               "0", "1", "4", "1", "6", "0", "0", "1", "5", "6"};
// The same twenty numbers as one typed line. The interactive run types this and the printed run
// gets the vector, so the two must be changed together or their rows differ.
constexpr const char* kTridiagonalLine = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6";

// The status is the exit code, or -1 when the pipes could not be made or a signal ended the
// program, so a crash is not mistaken for an exit code.
struct Ran {
  int status = -1;
  std::string output;
  std::string errors;
};

// Takes over the descriptor and closes it. The loop ends once every writing end of the pipe is
// closed, so the caller must have closed its own copy first.
std::string ReadToEnd(int descriptor) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t count; (count = read(descriptor, buffer, sizeof buffer)) > 0;) bytes.append(buffer, count);
  close(descriptor);
  return bytes;
}

// The program with these arguments, its standard input, output and error pipes, in a locale of its own.
Ran RunProgram(const std::vector<std::string>& arguments, const std::string& input = "",
               const std::vector<std::pair<std::string, std::string>>& environment = {{"LC_ALL", "C.UTF-8"}}) {
  int in[2], out[2], errors[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(errors) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(errors[1], STDERR_FILENO);
    // The duplicates on 0, 1 and 2 are enough. Left open here, in[1] would keep the program's own
    // standard input from ever reaching its end.
    for (int descriptor : {in[0], in[1], out[0], out[1], errors[0], errors[1]}) close(descriptor);
    // These go on top of the inherited environment, in the child alone. A caller that passes its
    // own list replaces the default one whole, so it must name LC_ALL itself.
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    std::vector<std::string> command = {ProgramPath()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // The pointers lead into the strings of `command`, which must not change from here to the
    // exec; the null pointer ends the list.
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    execv(ProgramPath(), argv.data());
    // Reached only if the exec fails. 127 is none of the codes expected in these tests (0 to 3),
    // so the failure shows as what it is.
    _exit(127);
  }
  // The parent gives up the child's ends. If it kept out[1] or errors[1], ReadToEnd would wait for
  // a writer that is the test itself.
  close(in[0]);
  close(out[1]);
  close(errors[1]);
  // Small enough for the pipe: the program reads it all before it writes.
  if (write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) ADD_FAILURE() << "input";
  // This is the end of input for a program that reads its numbers from the pipe; with an empty
  // `input` it comes at once.
  close(in[1]);
  Ran ran;
  // One pipe after the other: the errors wait in their pipe until the output has ended, so they
  // have to be short enough to fit there.
  ran.output = ReadToEnd(out[0]);
  ran.errors = ReadToEnd(errors[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// The numbers as separate arguments, which gives the reference printout for the comparisons with
// standard input, the terminal and the other charsets.
std::vector<std::string> PrintGaussTridiagonal() {
  std::vector<std::string> arguments = {"--print", "gauss"};
  arguments.insert(arguments.end(), kTridiagonal.begin(), kTridiagonal.end());
  return arguments;
}

// The terminal's rows, one a line, as a printout has them.
std::string Rows(const ProgramOnTerminal& program, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) text += program.RowText(row) + "\n";
  return text;
}

// Each method is run twice, once printed and once on the terminal, and the terminal's rows from
// firstRow to lastRow must become the printout byte for byte. RowText drops blanks at the end of a
// row, so the printed lines must have none either.
TEST(PrintEndToEnd, TheBytesWrittenAreTheRowsTheTerminalShowsInAnInteractiveRun) {
  struct Case {
    const char* what;
    int itemRow;
    std::string typed;
    int firstRow, lastRow;
    std::vector<std::string> printArguments;
  };
  // The row ranges fix the length of the printout: rows 9 to 21 make 13 lines for gauss, 8 to 18
  // make 11 for newton and 8 to 21 make 14 for runge-kutta.
  const Case cases[] = {
      {"gauss", kGaussItemRow, std::string(kTridiagonalLine) + "\r", 9, 21, PrintGaussTridiagonal()},
      {"newton", kNewtonItemRow, "", 8, 18, {"--print", "newton"}},
      {"runge-kutta", kRungeKuttaItemRow, "", 8, 21, {"--print", "runge-kutta"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ran printed = RunProgram(c.printArguments);
    EXPECT_EQ(printed.status, 0) << printed.errors;
    // Stops before the terminal is started: without a printout the wait below could only run into
    // its limit.
    ASSERT_NE(printed.output, "");

    ProgramOnTerminal program;
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    program.Send(LeftClickAt(kItemColumn, c.itemRow));
    // The red edge of the return button tells that the method's screen has replaced the title.
    // Typing waits for it, so that the numbers reach the entry and not the menu.
    ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, kReturnButtonRow, "│", kAnsiRed); }));
    // Only gauss has something to type; for the other two the string is empty and Send writes
    // nothing.
    program.Send(c.typed);
    // The rows fill up over several reads, so the comparison is repeated after each one until all
    // of them agree.
    EXPECT_TRUE(program.WaitFor([&] { return Rows(program, c.firstRow, c.lastRow) == printed.output; }))
        << "printed:\n"
        << printed.output << "shown:\n"
        << Rows(program, c.firstRow, c.lastRow);
  }
}

TEST(PrintEndToEnd, NumbersFromStandardInputExitCodesAndErrors) {
  const Ran fromArguments = RunProgram(PrintGaussTridiagonal());
  ASSERT_EQ(fromArguments.status, 0);
  EXPECT_EQ(fromArguments.output.find('\033'), std::string::npos) << "no terminal control sequences";
  EXPECT_NE(fromArguments.output.find("            X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000\n"),
            std::string::npos);
  EXPECT_EQ(fromArguments.errors, "");

  // Here "-" names standard input. Line breaks and a tab separate the numbers as well as spaces
  // do, and the printout must not depend on the way they came.
  const Ran fromInput = RunProgram({"--print", "gauss", "-"}, "2 1 0 0 3\n1 3 1 0 5\n0 1 4 1 6\n0\t0 1 5 6\n");
  EXPECT_EQ(fromInput.status, 0);
  EXPECT_EQ(fromInput.output, fromArguments.output);

  // Without "-" and without numbers, standard input is read too. The first coefficient is 0, so
  // elimination has no pivot; the message is the method's result, on standard output with code 3,
  // and not an error of usage.
  const Ran zeroPivot = RunProgram({"--print", "gauss"}, "0 1 1 1 1  1 1 1 1 1  1 1 1 1 1  1 1 1 1 1");
  EXPECT_EQ(zeroPivot.status, 3);
  EXPECT_EQ(zeroPivot.output, "                     ░░░░░ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ░░░░░\n");

  // The count runs across lines: five numbers in the first, then 1 and 3, so "1,5,0" is number 8.
  // Nothing may be printed before all the input has been read.
  const Ran notANumber = RunProgram({"--print", "gauss", "-"}, "2 1 0 0 3\n1 3 1,5,0 0 5\n");
  EXPECT_EQ(notANumber.status, 2);
  EXPECT_EQ(notANumber.output, "");
  EXPECT_EQ(notANumber.errors, "numerical-methods: --print gauss: number 8, \"1,5,0\", is not a number\n");

  const Ran tooFew = RunProgram({"--print", "gauss", "1", "2"});
  EXPECT_EQ(tooFew.status, 2);
  EXPECT_EQ(tooFew.errors, "numerical-methods: --print gauss: 20 numbers wanted, 2 given\n");
}

// The user's words come back in the messages, but nothing in them acts on the terminal.
TEST(PrintEndToEnd, MessagesNameWhatIsWrongAndRepeatNoControls) {
  struct Case {
    std::vector<std::string> arguments;
    std::string errors;
  };
  // Control bytes must come back as octal escapes: ESC as \033, BEL as \007. The last case is the
  // two-byte UTF-8 form of U+009B, a control that terminals may take for ESC [. Its literal is
  // split because the 2 after \x9b would be read as another hexadecimal digit.
  const Case cases[] = {
      {{"--\x1b]0;owned\a"}, "unknown option \"--\\033]0;owned\\007\""},
      {{"--\x1b[2J"}, "unknown option \"--\\033[2J\""},
      {{"--mute", "--print", "newton"}, "--mute does not go with --print"},
      {{"--print", "gauss",
        "\xc2\x9b"
        "2J"},
       "--print gauss: number 1, \"\\302\\2332J\", is not a number"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(c.arguments);
    EXPECT_EQ(ran.status, 2);
    // True unless the message starts with "--print gauss". Complaints about the numbers themselves
    // do not send the user to --help, while those about options do.
    const bool usage = c.errors.rfind("--print gauss", 0) != 0;
    EXPECT_EQ(ran.errors, "numerical-methods: " + c.errors + (usage ? " (see numerical-methods --help)" : "") + "\n");
  }
}

// Writes the plot to a file, to standard output under two names, and to two places that refuse it.
// The first file's bytes are the reference for what standard output must carry.
TEST(PrintEndToEnd, ThePlotIsA640By480Png) {
  const std::string path = testing::TempDir() + "print_e2e_plot-" + std::to_string(getpid()) + ".png";
  // A picture left by an earlier process with the same number would pass for this run's.
  std::remove(path.c_str());
  const Ran plotted = RunProgram({"--print", "plot", path});
  EXPECT_EQ(plotted.status, 0) << plotted.errors;
  EXPECT_EQ(plotted.output, "");
  std::ifstream file(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  // The header fields below take bytes 16 to 23, so a shorter file must stop the test here.
  ASSERT_GT(bytes.size(), 24u);
  EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The header chunk's width and height, big-endian.
  EXPECT_EQ(bytes.substr(16, 8), std::string("\0\0\x02\x80\0\0\x01\xe0", 8));

  // The folder does not exist, so the failure comes on making the file; the link to /dev/full
  // further down lets the file be opened and fails on writing.
  const Ran unwritable = RunProgram({"--print", "plot", "/nonexistent/plot.png"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.errors,
            "numerical-methods: cannot write the picture to \"/nonexistent/plot.png\": no new file can be made in its "
            "folder: No such file or directory\n");

  // Standard output by its names, written as it is.
  for (const std::string name : {"-", "/dev/stdout"}) {
    const Ran toOutput = RunProgram({"--print", "plot", name});
    EXPECT_EQ(toOutput.status, 0) << toOutput.errors;
    EXPECT_EQ(toOutput.output, bytes) << name;
  }

  // A failure removes nothing it did not make: not the link, not the device.
  const std::string link = testing::TempDir() + "print_e2e_full-" + std::to_string(getpid()) + ".png";
  std::remove(link.c_str());
  ASSERT_EQ(symlink("/dev/full", link.c_str()), 0);
  const Ran full = RunProgram({"--print", "plot", link});
  EXPECT_EQ(full.status, 1);
  EXPECT_EQ(full.errors, "numerical-methods: cannot write the picture to \"" + link + "\": No space left on device\n");
  struct stat status {};
  // lstat looks at the link itself and stat at what it leads to, so both the link and the device
  // are seen to have survived.
  EXPECT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(stat("/dev/full", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  std::remove(link.c_str());
}

// Four bytes for each input byte are room enough for any UTF-8 character. A byte that cannot be
// converted ends the conversion early, and the shortened text then fails the caller's comparison.
std::string FromCharset(const std::string& bytes, const char* charset) {
  const iconv_t converter = iconv_open("UTF-8", charset);
  std::string utf8(bytes.size() * 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  char* out = utf8.data();
  std::size_t inLeft = bytes.size(), outLeft = utf8.size();
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

// The rows come in the locale's charset: in KOI8-R every character of the Gauss screen is there; in
// the C locale the ASCII stand-ins that the terminal shows take their place.
TEST(PrintEndToEnd, TheRowsComeInTheLocalesCharset) {
  const std::vector<std::string> arguments = PrintGaussTridiagonal();
  const Ran utf8 = RunProgram(arguments);
  const Ran koi8 = RunProgram(arguments, "", {{"LC_ALL", "ru_RU.KOI8-R"}, {"LOCPATH", TEST_LOCALES}});
  EXPECT_EQ(koi8.status, 0);
  // Equal bytes would mean that the locale had no effect, and the conversion below would prove
  // nothing.
  EXPECT_NE(koi8.output, utf8.output);
  EXPECT_EQ(FromCharset(koi8.output, "KOI8-R"), utf8.output);

  const Ran ascii = RunProgram(arguments, "", {{"LC_ALL", "C"}});
  EXPECT_EQ(ascii.status, 0);
  // Where char is signed, a byte from 0x80 up is negative and would pass the comparison without
  // the cast.
  for (const char byte : ascii.output) ASSERT_LT(static_cast<unsigned char>(byte), 0x80);
  // The first equation and, after the double bar, the same divided by its pivot 2: 1/2 = 0.50 and
  // 3/2 = 1.50.
  EXPECT_NE(ascii.output.find("   |2.00  |1.00  |0.00  |0.00  |3.00  ||1.00  |0.50  |0.00  |0.00  |1.50  |\n"),
            std::string::npos)
      << ascii.output;
  EXPECT_NE(ascii.output.find("REZUL'TATY VYCISLENIJ"), std::string::npos) << ascii.output;
}

// A variant's refusal is Russian: in KOI8-R in its letters, in the C locale in the Latin stand-ins of the
// rest of the program's text, the user's own words with them.
TEST(PrintEndToEnd, AVariantsRefusalComesInTheLocalesCharset) {
  // The formula has six characters, so position 7 is just past its end, where the bracket was
  // still missing.
  const std::vector<std::string> arguments = {"--print", "newton", "--newton", "x^3-(2"};
  const std::string utf8 = "numerical-methods: newton: нет закрывающей скобки: позиция 7\n";
  EXPECT_EQ(RunProgram(arguments).errors, utf8);
  const Ran koi8 = RunProgram(arguments, "", {{"LC_ALL", "ru_RU.KOI8-R"}, {"LOCPATH", TEST_LOCALES}});
  EXPECT_EQ(koi8.status, 2);
  EXPECT_EQ(FromCharset(koi8.errors, "KOI8-R"), utf8);
  const Ran ascii = RunProgram(arguments, "", {{"LC_ALL", "C"}});
  EXPECT_EQ(ascii.status, 2);
  EXPECT_EQ(ascii.errors, "numerical-methods: newton: net zakryvausej skobki: pozicia 7\n");
  const Ran notANumber = RunProgram({"--print", "newton", "--newton", "x^2-2", "--x0", "два"}, "", {{"LC_ALL", "C"}});
  EXPECT_EQ(notANumber.errors, "numerical-methods: x0: ne cislo: dva\n");
}

// A variant that cannot be read stops the program before it opens any screen, as it stops --print.
TEST(PrintEndToEnd, AVariantThatCannotBeReadEndsWithExitCode2) {
  // The process's number keeps runs side by side from sharing these files.
  const std::string tasks = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                            "/print_e2e_variants_" + std::to_string(getpid()) + ".txt";
  const std::string broken = tasks + ".broken";
  // The stream is a temporary, so the file is written out and closed at the end of the statement,
  // before any program reads it.
  std::ofstream(tasks) << "[a]\nnewton = x^2 - 2\nx0 = 1\n[b]\nrunge-kutta = x*y\n";
  // The mistake is in the fifth line, in variant b, while the case below asks for variant a: it
  // must be reported all the same. Steps of 0.3 do not add up to the distance to 1.
  std::ofstream(broken) << "[a]\nnewton = x^2 - 2\n[b]\nrunge-kutta = x*y\nh = 0.3\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string errors;
  } cases[] = {
      {{"--newton", "sqrt(x"}, "newton: нет закрывающей скобки: позиция 7"},
      {{"--variant", "/nonexistent/tasks.txt"}, "/nonexistent/tasks.txt: не читается: No such file or directory"},
      {{"--variant", tasks, "--name", "c"}, tasks + ": нет варианта c"},
      {{"--print", "runge-kutta", "--variant", broken, "--name", "a"},
       broken + ", строка 5: h: to = 1 и h = 0.3: от x0 до to не целое число шагов"},
  };
  for (const Case& c : cases) {
    const Ran ran = RunProgram(c.arguments);
    EXPECT_EQ(ran.status, 2) << c.errors;
    EXPECT_EQ(ran.errors, "numerical-methods: " + c.errors + "\n");
    EXPECT_EQ(ran.output, "");
  }
  // A whole file is read before one variant of it is taken; exit code 3 for a method's message.
  const Ran sheet = RunProgram({"--print", "newton", "--variant", tasks, "--name", "a"});
  // The root of x^2 - 2 is 1.4142135624, which shows that the formula was taken from variant a of
  // the file.
  EXPECT_EQ(sheet.status, 0) << sheet.errors;
  EXPECT_NE(sheet.output.find("1.4142135624"), std::string::npos) << sheet.output;
  // The logarithm has no value at -1. The formula itself is readable, so this is code 3 and not 2.
  const Ran message = RunProgram({"--print", "newton", "--newton", "ln(x)", "--x0", "-1"});
  EXPECT_EQ(message.status, 3) << message.output;
  std::remove(tasks.c_str());
  std::remove(broken.c_str());
}

}  // namespace
