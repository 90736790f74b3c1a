#include "main_program/main_program.h"

#include "console/console.h"
#include "console/mouse.h"
#include "console/pc.h"
#include "console/screen_hint.h"
#include "main_program/title_screen.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/gauss.h"
#include "methods/newton/newton.h"
#include "methods/rungekutta/runge_kutta.h"

std::uint8_t MenuChoice = 0;
bool ExitRequested = false;

void StartMainProgram() {
  ClearScreen();
  ExitRequested = false;
  HideTextCursor();
  ResetMouse();
  ShowMouse();
}

void RunMainProgram(std::uint8_t openedChoice) {
  StartMainProgram();
  MenuChoice = openedChoice;
  for (;;) {
    if (MenuChoice == 0) {
      SetScreenName("");
      DrawTitleScreen();
      RunMainMenu(MenuChoice);
      if (ExitRequested) break;
    }
    switch (MenuChoice) {
      case 1:
        SetScreenName("метод Гаусса");
        DrawMethodHeader(kGaussTitle);
        RunGauss();
        break;
      case 2:
        SetScreenName("метод Ньютона");
        DrawMethodHeader(kNewtonTitle);
        RunNewton();
        break;
      case 3:
        SetScreenName("метод Рунге — Кутты");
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

std::uint8_t MenuChoiceOf(const Variant& variant) {
  if (variant.gauss.has_value() + variant.newton.has_value() + variant.rungeKutta.has_value() != 1) return 0;
  if (variant.gauss) return 1;
  return variant.newton ? 2 : 3;
}
