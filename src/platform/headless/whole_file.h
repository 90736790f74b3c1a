#pragma once

#include <string>
#include <string_view>

namespace platform {

// Writes the bytes as the whole content of the file that `path` names, so that no failure loses what
// the user had there:
// - A regular file (or a new one) is written as a new file beside it, in the same folder, made for the
//   purpose, and renamed over it only when complete, with the old file's permission bits. A symbolic
//   link keeps pointing where it did: its target is replaced.
// - Where the path is no regular file (a device, a FIFO), and for "-" (standard output),
//   "/dev/stdout", "/dev/fd/N" and "/proc/self/fd/N", the bytes are written into it as it is: it is
//   never created, renamed or removed.
// On a failure (a folder that takes no new file, a full disk, the file-size limit) the old file is as
// it was, and only what this made is removed. False then, with the system's reason in `error`.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace platform
