// The graphics screen in a terminal without pixels, read back by libvterm: its lines in their full
// colours, cell after cell, and its captions as text. The picture of the terminal goes into the build
// directory as terminal_graphics_symbols.png, for a person to look at.

#include <gtest/gtest.h>

#include <string>

#include "program_on_terminal.h"
#include "terminal_picture.h"

namespace {

using namespace e2e;

constexpr int kAnsiMagenta = 13;  // PC 13, light magenta

// The colour a cell of the picture is lit in, its foreground; -1 for a blank. Every cell's background
// is black.
int LitColour(const ProgramOnTerminal& program, int column, int row) {
  const VTermScreenCell cell = program.CellAt(column, row);
  EXPECT_TRUE(ProgramOnTerminal::IsIndexed(cell.bg, kAnsiBlack)) << "(" << column << ", " << row << ")";
  const bool blank = cell.chars[0] == 0 || cell.chars[0] == U' ';
  return blank || !VTERM_COLOR_IS_INDEXED(&cell.fg) ? -1 : cell.fg.indexed.idx;
}

// The 1-based cell of the 80 × 25 picture that a pixel of the 640 × 480 surface falls in.
int ColumnOf(int x) { return x * kColumns / 640 + 1; }
int RowOf(int y) { return y * kRows / 480 + 1; }

void OpenTheGraphicsScreen(ProgramOnTerminal& program) {
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(41, 13));  // item 2, Newton
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(21, "НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ"); }));
  program.Send(LeftClickAt(41, 21));
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(22, "Из графического решения видно, что"); }))
      << program.Dump();
  program.ReadUntilQuiet(200ms);
}

// A level of a step line: its height and the pixel columns it runs along.
struct Level {
  int y, firstX, lastX;
};

// The cells well inside each level, clear of the steep strokes at its ends, are lit in its colour.
void ExpectLevels(const ProgramOnTerminal& program, const std::vector<Level>& levels, int colour) {
  for (const Level& level : levels) {
    for (int column = ColumnOf(level.firstX) + 1; column < ColumnOf(level.lastX); ++column) {
      EXPECT_EQ(LitColour(program, column, RowOf(level.y)), colour)
          << "level " << level.y << ", cell (" << column << ", " << RowOf(level.y) << ")\n"
          << program.Dump();
    }
  }
}

// The vertical label, one letter a row, would stand 12 rows tall where its box is 5 and run over the
// axis and the curves: it is written across the row under the yellow line's lowest level, from the
// label's column, where it covers none of their cells.
TEST(TerminalGraphics, InSymbolsTheLinesKeepTheirColoursAndTheCaptionsAreText) {
  ProgramOnTerminal program;
  OpenTheGraphicsScreen(program);
  ASSERT_TRUE(WriteTerminalPicture(program, std::string(TEST_PICTURES) + "/terminal_graphics_symbols.png"));

  const int labelColumn = ColumnOf(44), labelRow = RowOf(370) + 1;
  EXPECT_TRUE(program.HasLine(labelColumn, labelRow, "примерно 0.2", kAnsiGreen)) << program.Dump();
  // The explanation on two rows, each all text: its letters are not drawn as blocks as well.
  EXPECT_EQ(program.RowText(RowOf(404)), std::string(ColumnOf(80) - 1, ' ') + "Из графического решения видно, что");
  EXPECT_TRUE(program.HasLine(ColumnOf(80), RowOf(404), "Из графического решения видно, что", kAnsiGreen));
  EXPECT_EQ(program.RowText(RowOf(424)),
            std::string(ColumnOf(80) - 1, ' ') + "точка начального приближения X приблизительно равна 0.2");
  EXPECT_TRUE(
      program.HasLine(ColumnOf(80), RowOf(424), "точка начального приближения X приблизительно равна 0.2", kAnsiGreen));

  // The horizontal axis is lit from end to end: light grey, or yellow where the yellow line runs on it.
  // Grey where the yellow line is off the axis and beyond the curves.
  for (int column = ColumnOf(20); column <= ColumnOf(480); ++column) {
    const int colour = LitColour(program, column, RowOf(320));
    EXPECT_TRUE(colour == kAnsiLightGrey || colour == kAnsiYellow) << column << ": " << colour;
  }
  ExpectLevels(program, {{320, 61, 99}, {320, 181, 219}, {320, 301, 339}, {320, 422, 480}}, kAnsiLightGrey);
  // The vertical axis.
  for (int row = RowOf(20); row <= RowOf(319); ++row) {
    const int colour = LitColour(program, ColumnOf(20), row);
    EXPECT_TRUE(colour == kAnsiLightGrey || row >= RowOf(260)) << row << ": " << colour;
  }

  ExpectLevels(program,
               {{290, 22, 36},
                {260, 37, 66},
                {230, 67, 111},
                {200, 112, 171},
                {170, 172, 246},
                {140, 247, 336},
                {110, 337, 421}},
               kAnsiMagenta);
  ExpectLevels(program,
               {{370, 61, 99}, {370, 181, 219}, {370, 301, 339}, {270, 121, 159}, {270, 241, 279}, {270, 361, 399}},
               kAnsiYellow);
}

}  // namespace

namespace {

// The graphics screen once it has been drawn: its first output after the Newton screen's button.
std::string GraphicsOutput(ProgramOnTerminal& program) {
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(41, 13));
  EXPECT_TRUE(program.WaitFor([&] { return program.RowShows(21, "НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ"); }));
  const std::size_t before = program.Output().size();
  program.Send(LeftClickAt(41, 21));
  program.WaitFor([&] { return !program.RowShows(21, "НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ"); });
  program.ReadUntilQuiet(300ms);
  return program.Output().substr(before);
}

// The terminal says in its device attributes whether it draws sixels (xterm started as a VT340 does,
// under a TERM that libchafa knows nothing of); one that does not answer gets symbols all the same.
TEST(TerminalGraphics, SixelsWhereTheTerminalSaysItHasThem) {
  struct Case {
    const char* terminal;
    std::optional<std::string> answer;
    bool sixels;
  };
  const Case cases[] = {
      {"a VT340", "\033[?63;1;2;4;6;9;15;22c", true},
      {"a VT220 with colour", "\033[?62;22c", false},
      {"no answer", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    ProgramOnTerminal program({.deviceAttributes = c.answer});
    const std::string output = GraphicsOutput(program);
    EXPECT_EQ(output.find("\033P") != std::string::npos, c.sixels);
    EXPECT_EQ(output.find("\u2580") != std::string::npos, !c.sixels);  // the upper half block of the axis
    // Shrunk, the sixels' captions are text as the symbols' are, in the picture's 24 rows without the
    // terminal's last (sixels there would scroll it).
    EXPECT_TRUE(program.RowShows(c.sixels ? 21 : 22, "Из графического решения видно, что")) << program.Dump();
  }
}

}  // namespace

namespace {

// Outside UTF-8 the captions are written in the locale's charset, with the text screen's ASCII
// stand-ins for the characters it lacks.
TEST(TerminalGraphics, CaptionsInOtherCharsets) {
  struct Case {
    const char* locale;
    const char* charset;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"ru_RU.KOI8-R", "KOI8-R", "Из графического решения видно, что",
       "точка начального приближения X приблизительно равна 0.2"},
      {"C", "ASCII", "Iz graficeskogo resenia vidno, cto", "tocka nacal'nogo priblizenia X priblizitel'no ravna 0.2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ProgramOnTerminal program({.environment = {{"LC_ALL", c.locale}, {"LOCPATH", TEST_LOCALES}}, .charset = c.charset});
    ASSERT_TRUE(program.WaitFor([&] { return program.RowText(24) != ""; }));
    program.Send(LeftClickAt(41, 13));
    ASSERT_TRUE(program.WaitFor([&] { return program.RowText(21) != "" && program.RowText(23) != ""; }));
    program.ReadUntilQuiet(200ms);
    program.Send(LeftClickAt(41, 21));
    EXPECT_TRUE(program.WaitFor([&] {
      return program.HasLine(ColumnOf(80), RowOf(404), c.first, kAnsiGreen) &&
             program.HasLine(ColumnOf(80), RowOf(424), c.second, kAnsiGreen);
    })) << program.Dump();
  }
}

}  // namespace

namespace {

// The graphics screen opened, until its explanation has come.
testing::AssertionResult PictureShown(ProgramOnTerminal& program) {
  return GraphicsScreenOpened(program,
                              [&] { return program.Output().find("приблизительно равна 0.2") != std::string::npos; });
}

// At 80 × 24 the picture takes 76 columns of the 24 rows, in the PC screen's shape: the two columns on
// each side are black as well, as the text screens are from edge to edge, not the terminal's own
// background (white in xterm).
TEST(TerminalGraphics, TheGraphsAreaIsBlackFromEdgeToEdge) {
  ProgramOnTerminal program({.rows = 24});
  ASSERT_TRUE(PictureShown(program));
  std::string notBlack;
  for (int row = 1; row <= 24; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const VTermColor background = program.CellAt(column, row).bg;
      if (!ProgramOnTerminal::IsIndexed(background, kAnsiBlack)) {
        notBlack +=
            " (" + std::to_string(column) + ", " + std::to_string(row) + ") " + ProgramOnTerminal::Describe(background);
      }
    }
  }
  EXPECT_EQ(notBlack, "");
}

// A terminal that cannot hide its cursor (xterm-mono has no civis) shows it over the picture: it is
// parked on the terminal's last cell, beside the picture where the terminal is wider than the picture
// (at 80 × 24 the picture takes the columns 3 to 78), on the picture's empty corner where it is not.
TEST(TerminalGraphics, WithoutAWayToHideTheCursorItIsParkedWhereItCoversNothing) {
  for (const int rows : {24, 25}) {
    SCOPED_TRACE(rows);
    ProgramOnTerminal program({.environment = {{"TERM", "xterm-mono"}}, .rows = rows});
    ASSERT_TRUE(PictureShown(program));
    EXPECT_TRUE(program.CursorVisible());
    EXPECT_EQ(program.Cursor(), std::make_pair(kColumns, rows)) << program.Dump();
  }
}

}  // namespace
