#pragma once

namespace platform {

// Xlib ends the program at any error the X server reports about a request. SDL wakes its own wait for
// events with a message to the window, sent on a second connection of its own; when the window is closed
// meanwhile, the server may take that message only after the window is gone. The error that it is gone
// must not end the program with a failure as it ends at the user's request: from this call on it is
// passed over, and every other error ends the program as before. Elsewhere than on X11 it does nothing.
// Called before SDL opens its connections, so that SDL's own handler, which comes in front, passes the
// errors on to this one.
void PassOverMessagesToGoneWindows();

}  // namespace platform
