#include "main_program/main_program.h"

#include "console/console.h"
#include "console/mouse.h"
#include "console/pc.h"
#include "main_program/title_screen.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/gauss.h"
#include "methods/newton/newton.h"
#include "methods/rungekutta/runge_kutta.h"

std::uint8_t MenuChoice = 0;
bool ExitRequested = false;

void RunMainProgram() {
  ClearScreen();
  ExitRequested = false;
  HideTextCursor();
  ResetMouse();
  ShowMouse();

  for (;;) {
    DrawTitleScreen();
    RunMainMenu(MenuChoice);
    if (ExitRequested) break;
    switch (MenuChoice) {
      case 1:
        DrawMethodHeader(kGaussTitle);
        RunGauss();
        break;
      case 2:
        DrawMethodHeader(kNewtonTitle);
        RunNewton();
        break;
      case 3:
        DrawMethodHeader(kRungeKuttaTitle);
        RunRungeKutta();
        break;
    }
    MenuChoice = 0;
  }

  // The PC program wrote the menu's last choice, 0 after the exit item, on its way out, and its users
  // saw that 0 on the cleared screen when they were back at DOS: it stays.
  ClearScreen();
  WriteInteger(MenuChoice);
  WriteTextLine("");
  pc::EndProgram(0);
}
