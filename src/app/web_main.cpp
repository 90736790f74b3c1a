// The program in a web page.
#include "console/pc.h"
#include "main_program/main_program.h"
#include "platform/web/web_front_end.h"

int main() {
  // Static, for the program outlives main's frame: the first wait for input unwinds it to the page.
  static platform::WebFrontEnd frontEnd;
  pc::Install(frontEnd);
  RunMainProgram();
}
