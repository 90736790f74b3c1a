#pragma once

namespace platform {

// Throws std::runtime_error unless TERM names a terminal type that terminfo knows and that can put
// text at any cell of the screen; "dumb" and "unknown" cannot. Writes nothing to the terminal.
void CheckTerminalType();

}  // namespace platform
