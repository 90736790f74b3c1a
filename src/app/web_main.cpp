// The program in a web page.
#include "console/pc.h"
#include "platform/web/web_front_end.h"
#include "shell/main_program.h"

int main() {
  // Static, for the program outlives main's frame: the first wait for input unwinds it to the page.
  static platform::WebFrontEnd frontEnd;
  pc::Install(frontEnd);
  RunMainProgram();
}
