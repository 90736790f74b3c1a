// Build-time tool: draws the title screen as the program first shows it, in the VGA's font and colours,
// with the mouse driver's pointer as the screen has it (hidden: it starts over a menu item). The web
// page shows the picture from its first moments until its program has loaded and drawn the same screen
// itself.
//
//   make_title_picture OUTPUT.png

#include <cstdio>
#include <string>

#include "console/pc.h"
#include "main_program/main_program.h"
#include "platform/headless/headless_front_end.h"
#include "platform/headless/surface_png.h"
#include "platform/pixels/pixel_screen.h"

namespace {

bool WritePicture(const platform::HeadlessFrontEnd& shown, const char* path) {
  platform::PixelScreen pixels;
  const platform::IndexedImage* picture = pixels.PresentText(shown.Shown(), shown.ShownPointer());
  std::string error;
  if (picture && platform::WritePng(picture->colours.data(), picture->width, picture->height, path, error)) return true;
  std::fprintf(stderr, "make_title_picture: cannot write %s: %s\n", path, error.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_title_picture OUTPUT.png\n", stderr);
    return 2;
  }
  // The program as a page starts it, on a PC that has no input for it: it runs until its menu waits.
  platform::HeadlessFrontEnd frontEnd;
  pc::Install(frontEnd);
  try {
    RunMainProgram();
  } catch (const platform::HeadlessFrontEnd::OutOfInput&) {
  }
  return WritePicture(frontEnd, argv[1]) ? 0 : 1;
}
