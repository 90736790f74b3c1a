#include "platform/headless/whole_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>

namespace platform {

namespace {

// The open descriptor that a name for one stands for: "-", /dev/stdout, /dev/fd/N, /proc/self/fd/N.
std::optional<int> DescriptorNamed(std::string_view path) {
  if (path == "-" || path == "/dev/stdout") return STDOUT_FILENO;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (!path.starts_with(folder)) continue;
    const std::string_view number = path.substr(folder.size());
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
    return std::stoi(std::string(number));
  }
  return std::nullopt;
}

// A failure's reason: the errno of the call that failed, set when it returns.
struct Failure {
  int error = 0;
  std::string_view what;  // what could not be done, or empty where the reason says it all
};

std::optional<Failure> WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return Failure{errno, ""};
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return std::nullopt;
}

// Past the file-size limit a write fails with EFBIG, rather than SIGXFSZ ending the program with the
// file cut short; the signal's action is put back afterwards.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGXFSZ, &ignore, &before_);
  }
  ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &before_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction before_ {};
};

// The folder part of a path, with its slash: "" for a name alone.
std::string FolderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The next name on the way from a symbolic link to its target; false where the path is no link.
bool FollowLink(std::string& path, std::optional<Failure>& failure) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return false;
  std::string target(PATH_MAX, '\0');
  const ssize_t length = readlink(path.c_str(), target.data(), target.size());
  if (length < 0) {
    failure = Failure{errno, ""};
    return false;
  }
  target.resize(static_cast<std::size_t>(length));
  path = target.starts_with('/') ? target : FolderPrefix(path) + target;
  return true;
}

// Into a device or a FIFO, as it is.
std::optional<Failure> WriteInto(const std::string& path, std::string_view bytes) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return Failure{errno, ""};
  std::optional<Failure> failure = WriteAll(descriptor, bytes);
  if (close(descriptor) != 0 && !failure) failure = Failure{errno, ""};
  return failure;
}

// A file of this program's own beside the target, made for the purpose: the name is taken only where
// no file has it yet.
int MakeFileBeside(const std::string& target, mode_t mode, std::string& made) {
  const std::string folder = FolderPrefix(target);
  // Short enough that the folder takes the name whatever the target's is.
  const std::string name = target.substr(folder.size()).substr(0, 200);
  for (int attempt = 0; attempt < 100; ++attempt) {
    made = folder + "." + name + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".new";
    const int descriptor = open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, mode);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

// The new file written, made lasting and closed, with the permission bits given (the old file's).
std::optional<Failure> WriteNewFile(int descriptor, std::string_view bytes, std::optional<mode_t> permissions) {
  std::optional<Failure> failure;
  if (permissions && fchmod(descriptor, *permissions) != 0) failure = Failure{errno, ""};
  if (!failure) failure = WriteAll(descriptor, bytes);
  if (!failure && fsync(descriptor) != 0) failure = Failure{errno, ""};
  if (close(descriptor) != 0 && !failure) failure = Failure{errno, ""};
  return failure;
}

// A regular file, or none yet: a new one takes its place when it is complete.
std::optional<Failure> ReplaceFile(const std::string& target, std::string_view bytes,
                                   std::optional<mode_t> permissions) {
  std::string made;
  const int descriptor = MakeFileBeside(target, 0666, made);
  if (descriptor < 0) return Failure{errno, "no new file can be made in its folder"};
  std::optional<Failure> failure = WriteNewFile(descriptor, bytes, permissions);
  if (!failure && rename(made.c_str(), target.c_str()) != 0) failure = Failure{errno, ""};
  if (failure) unlink(made.c_str());
  return failure;
}

// A file, a device or a descriptor's name, written as its kind asks; a symbolic link's target instead of
// the link, up to as many links as the kernel follows.
std::optional<Failure> Write(const std::string& path, std::string_view bytes) {
  constexpr int kMostLinks = 40;
  std::string target = path;
  for (int links = 0;; ++links) {
    if (const std::optional<int> descriptor = DescriptorNamed(target)) return WriteAll(*descriptor, bytes);
    std::optional<Failure> failure;
    if (!FollowLink(target, failure)) {
      if (failure) return failure;
      break;
    }
    if (links == kMostLinks) return Failure{ELOOP, ""};
  }
  struct stat status {};
  if (stat(target.c_str(), &status) != 0) {
    if (errno != ENOENT) return Failure{errno, ""};
    return ReplaceFile(target, bytes, std::nullopt);
  }
  if (S_ISDIR(status.st_mode)) return Failure{EISDIR, ""};
  if (!S_ISREG(status.st_mode)) return WriteInto(target, bytes);
  return ReplaceFile(target, bytes, status.st_mode & 0777);
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string& error) {
  const FileSizeSignalIgnored fileSizeSignalIgnored;
  const std::optional<Failure> failure = Write(path, bytes);
  if (!failure) return true;
  error = failure->what.empty() ? std::strerror(failure->error)
                                : std::string(failure->what) + ": " + std::strerror(failure->error);
  return false;
}

}  // namespace platform
