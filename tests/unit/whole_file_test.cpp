/*
 * Runs platform::WriteWholeFile on real files in a temporary folder and checks what is left there
 * afterwards. Regular files must be replaced by new ones, links must stay, and devices, fifos and
 * descriptor names must be written as they are. The tests look at bytes, modes and file types, or
 * at the folder's names, where a forgotten temporary file would show. Cases that need a
 * process-wide limit or another user run in a forked child, while the parent judges the folder.
 */
#include "platform/headless/whole_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

namespace {

// At 10008 bytes this is far above the 1024-byte limit set in a later test, so that write cannot
// fit.
const std::string kNewBytes = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(10000, 'n');
const std::string kOldBytes = "the user's old picture";

// A folder of the test's own, removed with what is in it at the end.
class WholeFileTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = testing::TempDir() + "whole_file_XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so name holds the real folder only after
    // this call.
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    folder_ = name + "/";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const std::string& name) const { return folder_ + name; }

  void Make(const std::string& name, const std::string& bytes, mode_t mode) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    // The unnamed stream is closed by the end of its statement, so the bytes are in place here;
    // chmod sets the exact mode, which the umask would otherwise narrow.
    ASSERT_EQ(chmod(Path(name).c_str(), mode), 0);
  }

  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    DIR* folder = opendir(folder_.c_str());
    while (const dirent* entry = readdir(folder)) {
      if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.insert(entry->d_name);
    }
    closedir(folder);
    return names;
  }

  static struct stat StatusOf(const std::string& path) {
    struct stat status {};
    // lstat describes a link itself where stat would follow it; if it fails, the zeroed status
    // matches no file type.
    lstat(path.c_str(), &status);
    return status;
  }

  std::string folder_;
};

// WriteWholeFile in a child process of its own, with the file-size limit or the user given; whether it
// gave false, as it must, and did not end the child.
bool FailsInAChild(const std::string& path, rlim_t fileSizeLimit, uid_t user) {
  const pid_t child = fork();
  if (child == 0) {
    const rlimit limit{fileSizeLimit, fileSizeLimit};
    // Exit code 2 keeps a failed setup apart from the expected 0, so it cannot pass for a refused
    // write.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0 || (user != getuid() && setuid(user) != 0)) _exit(2);
    std::string error;
    _exit(platform::WriteWholeFile(path, kNewBytes, error) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal, as SIGXFSZ does by default beyond the size limit, has not exited
  // and counts as false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(WholeFileTest, ANewFileOrAnOldOneIsWrittenWholeAsANewFileWithTheOldPermissions) {
  std::string error;
  ASSERT_TRUE(platform::WriteWholeFile(Path("new.png"), kNewBytes, error)) << error;
  EXPECT_EQ(Read(Path("new.png")), kNewBytes);
  // umask returns the old mask only while setting a new one, so the old one is put back at once; a
  // mask of 022 makes the expected mode 0644.
  const mode_t mask = umask(0);
  umask(mask);
  EXPECT_EQ(StatusOf(Path("new.png")).st_mode & 07777, 0666 & ~mask);

  Make("old.png", kOldBytes, 0640);
  const ino_t oldFile = StatusOf(Path("old.png")).st_ino;
  ASSERT_TRUE(platform::WriteWholeFile(Path("old.png"), kNewBytes, error)) << error;
  EXPECT_EQ(Read(Path("old.png")), kNewBytes);
  EXPECT_EQ(StatusOf(Path("old.png")).st_mode & 07777, 0640u);
  EXPECT_NE(StatusOf(Path("old.png")).st_ino, oldFile) << "written in place";
  EXPECT_EQ(Names(), (std::set<std::string>{"new.png", "old.png"}));
}

TEST_F(WholeFileTest, ASymbolicLinkKeepsPointingWhereItDidAndItsTargetIsReplaced) {
  Make("target.png", kOldBytes, 0600);
  // This link is relative and is resolved from its own folder; the next is absolute, so the chain
  // covers both kinds.
  ASSERT_EQ(symlink("target.png", Path("link.png").c_str()), 0);
  ASSERT_EQ(symlink(Path("link.png").c_str(), Path("link-to-link.png").c_str()), 0);
  std::string error;
  ASSERT_TRUE(platform::WriteWholeFile(Path("link-to-link.png"), kNewBytes, error)) << error;
  EXPECT_TRUE(S_ISLNK(StatusOf(Path("link.png")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatusOf(Path("link-to-link.png")).st_mode));
  EXPECT_EQ(Read(Path("target.png")), kNewBytes);
  EXPECT_EQ(StatusOf(Path("target.png")).st_mode & 07777, 0600u);
  EXPECT_EQ(Names(), (std::set<std::string>{"target.png", "link.png", "link-to-link.png"}));

  ASSERT_EQ(symlink("not-yet.png", Path("dangling.png").c_str()), 0);
  ASSERT_TRUE(platform::WriteWholeFile(Path("dangling.png"), kNewBytes, error)) << error;
  EXPECT_TRUE(S_ISLNK(StatusOf(Path("dangling.png")).st_mode));
  EXPECT_EQ(Read(Path("not-yet.png")), kNewBytes);
}

TEST_F(WholeFileTest, DevicesAndFifosAreWrittenAsTheyAreAndNeverRemoved) {
  std::string error;
  ASSERT_TRUE(platform::WriteWholeFile("/dev/null", kNewBytes, error)) << error;
  EXPECT_TRUE(S_ISCHR(StatusOf("/dev/null").st_mode));

  // A device that takes nothing: the failure removes neither the link to it nor the device.
  ASSERT_EQ(symlink("/dev/full", Path("full.png").c_str()), 0);
  EXPECT_FALSE(platform::WriteWholeFile(Path("full.png"), kNewBytes, error));
  EXPECT_EQ(error, "No space left on device");
  EXPECT_TRUE(S_ISLNK(StatusOf(Path("full.png")).st_mode));
  EXPECT_TRUE(S_ISCHR(StatusOf("/dev/full").st_mode));
  EXPECT_EQ(Names(), std::set<std::string>{"full.png"});

  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  std::string readBack;
  // Opening a fifo for writing waits for a reader, so the reading needs its own thread; readBack
  // may be compared only after join.
  std::thread reader([&] { readBack = Read(Path("fifo")); });
  EXPECT_TRUE(platform::WriteWholeFile(Path("fifo"), kNewBytes, error)) << error;
  reader.join();
  EXPECT_EQ(readBack, kNewBytes);
  EXPECT_TRUE(S_ISFIFO(StatusOf(Path("fifo")).st_mode));
}

TEST_F(WholeFileTest, ADescriptorsNameIsWrittenIntoTheDescriptorAsItIs) {
  Make("appended.png", kOldBytes, 0644);
  // With O_APPEND the new bytes land after the old ones; replacing or truncating the file would
  // lose kOldBytes from the result below.
  const int appended = open(Path("appended.png").c_str(), O_WRONLY | O_APPEND);
  ASSERT_GE(appended, 0);
  std::string error;
  EXPECT_TRUE(platform::WriteWholeFile("/proc/self/fd/" + std::to_string(appended), kNewBytes, error)) << error;
  EXPECT_TRUE(platform::WriteWholeFile("/dev/fd/" + std::to_string(appended), "!", error)) << error;
  close(appended);
  EXPECT_EQ(Read(Path("appended.png")), kOldBytes + kNewBytes + "!");

  EXPECT_FALSE(platform::WriteWholeFile("/dev/fd/999", kNewBytes, error));
  EXPECT_EQ(error, "Bad file descriptor");
  EXPECT_EQ(Names(), std::set<std::string>{"appended.png"});
}

TEST_F(WholeFileTest, AtTheFileSizeLimitTheOldFileStaysAsItWas) {
  Make("old.png", kOldBytes, 0644);
  EXPECT_TRUE(FailsInAChild(Path("old.png"), 1024, getuid()));
  EXPECT_EQ(Read(Path("old.png")), kOldBytes);
  EXPECT_EQ(Names(), std::set<std::string>{"old.png"});
}

// A file the user may write, in a folder that takes no new file: the old file is not written in place.
TEST_F(WholeFileTest, WhereTheFolderTakesNoNewFileTheOldOneIsUntouched) {
  Make("old.png", kOldBytes, 0666);
  // Root writes in any folder: the child is then another user, for whom the folder is closed.
  const bool root = getuid() == 0;
  const uid_t nobody = 65534;
  // The file's 0666 would allow writing in place, so only the folder stands in the way: 0555 stops
  // its owner, and 0755 stops the other user that the child becomes under root.
  ASSERT_EQ(chmod(folder_.c_str(), root ? 0755 : 0555), 0);
  EXPECT_TRUE(FailsInAChild(Path("old.png"), RLIM_INFINITY, root ? nobody : getuid()));
  // TearDown needs write permission on the folder to remove what is in it.
  chmod(folder_.c_str(), 0700);
  EXPECT_EQ(Read(Path("old.png")), kOldBytes);
  EXPECT_EQ(Names(), std::set<std::string>{"old.png"});
}

}  // namespace
