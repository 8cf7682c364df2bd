// How generated files reach their paths: what each kind of target becomes,
// the modes, the scratch files, the reports, and the order of writing two
// files.
#include "gen/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "report/diagnostics.h"
#include "scratch_dir.h"

namespace {

class OutputFileTest : public ScratchDirTest {
 protected:
  void SetUp() override {
    ScratchDirTest::SetUp();
    old_mask = umask(022);
  }
  void TearDown() override {
    umask(old_mask);
    ScratchDirTest::TearDown();
  }
  // The names in the directory, in order.
  std::vector<std::string> names() const {
    std::vector<std::string> found;
    if (DIR *d = opendir(dir.c_str())) {
      while (dirent *e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
          found.push_back(e->d_name);
      closedir(d);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  static void old_file(const std::string &path, mode_t mode) {
    std::ofstream(path) << "old";
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
  }
  static struct stat lstat_of(const std::string &path) {
    struct stat info {};
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return info;
  }
  // Runs `write` and returns what it reported, one line feed after each line.
  std::string errors_of(const std::function<void()> &write) {
    reports.clear();
    write();
    return reports.text();
  }
  collected_diagnostics reports;
  mode_t old_mask = 0;
};

// A missing file, a regular file and a symbolic link are replaced by a new
// regular file (a new inode); it keeps the permission bits of a regular
// file it replaces and gets 0666 less the umask otherwise.
TEST_F(OutputFileTest, ReplacedTargetsAndTheirModes) {
  const struct {
    const char *what;
    std::function<void(const std::string &)> make;
    mode_t mode;
  } cases[] = {
      {"missing", [](const std::string &) {}, 0644},
      {"regular 0640", [](const std::string &p) { old_file(p, 0640); }, 0640},
      {"regular 0444", [](const std::string &p) { old_file(p, 0444); }, 0444},
      {"regular 0751", [](const std::string &p) { old_file(p, 0751); }, 0751},
      {"symbolic link to a 0600 file",
       [this](const std::string &p) {
         std::ofstream(dir + "/target") << "kept";
         chmod((dir + "/target").c_str(), 0600);
         ASSERT_EQ(symlink("target", p.c_str()), 0);
       },
       0644},
  };
  int n = 0;
  for (const auto &c : cases) {
    const std::string path = dir + "/out" + std::to_string(n++);
    c.make(path);
    struct stat before {};
    const bool existed = lstat(path.c_str(), &before) == 0;
    EXPECT_EQ(write_output_file(path, "new", reports), 0) << c.what;
    const struct stat after = lstat_of(path);
    EXPECT_TRUE(S_ISREG(after.st_mode)) << c.what;
    EXPECT_EQ(after.st_mode & 07777, c.mode) << c.what;
    if (existed) {
      EXPECT_NE(after.st_ino, before.st_ino) << c.what;
    }
    EXPECT_EQ(read_file(path), "new") << c.what;
  }
  EXPECT_EQ(read_file(dir + "/target"), "kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"out0", "out1", "out2", "out3", "out4", "target"}));
}

TEST_F(OutputFileTest, AFileWithMoreNamesIsWrittenInPlace) {
  const std::string path = dir + "/page.1", other = dir + "/alias.1";
  std::ofstream(path) << "a longer old text";
  chmod(path.c_str(), 0640);
  ASSERT_EQ(link(path.c_str(), other.c_str()), 0);
  const ino_t inode = lstat_of(path).st_ino;
  EXPECT_EQ(write_output_file(other, "new", reports), 0);
  EXPECT_EQ(read_file(path), "new");
  EXPECT_EQ(read_file(other), "new");
  EXPECT_EQ(lstat_of(path).st_ino, inode);
  EXPECT_EQ(lstat_of(path).st_mode & 07777, 0640u);
  EXPECT_EQ(names(), (std::vector<std::string>{"alias.1", "page.1"}));
}

TEST_F(OutputFileTest, AFifoIsWrittenInPlaceToItsReader) {
  const std::string path = dir + "/pipe";
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  std::string received;
  std::thread reader([&path, &received] {
    const int fd = open(path.c_str(), O_RDONLY);
    char buffer[256];
    for (ssize_t n; fd >= 0 && (n = read(fd, buffer, sizeof buffer)) > 0;)
      received.append(buffer, static_cast<std::size_t>(n));
    if (fd >= 0) close(fd);
  });
  const std::string text(100000, 'x');  // more than a pipe holds at once
  EXPECT_EQ(write_output_file(path, text, reports), 0);
  reader.join();
  EXPECT_EQ(received, text);
  EXPECT_TRUE(S_ISFIFO(lstat_of(path).st_mode));
  EXPECT_EQ(names(), std::vector<std::string>{"pipe"});
}

// A device is written, never replaced; its write error is reported with the
// reason.
TEST_F(OutputFileTest, ADeviceIsWrittenInPlace) {
  struct stat null_device {}, full_device {};
  if (lstat("/dev/null", &null_device) != 0 || !S_ISCHR(null_device.st_mode) ||
      lstat("/dev/full", &full_device) != 0 || !S_ISCHR(full_device.st_mode))
    GTEST_SKIP() << "no /dev/null or /dev/full character device here";
  EXPECT_EQ(write_output_file("/dev/null", "text", reports), 0);
  const struct stat after = lstat_of("/dev/null");
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_ino, null_device.st_ino);
  EXPECT_EQ(errors_of([&] { EXPECT_EQ(write_output_file("/dev/full", "text", reports), 1); }),
            "Error writing /dev/full\nNo space left on device\n");
  EXPECT_EQ(lstat_of("/dev/full").st_ino, full_device.st_ino);
}

// The scratch file is ".<name>.tmp": one left by a killed run is replaced,
// and a link planted under that name is not written through.
TEST_F(OutputFileTest, AScratchFileLeftBehindIsReplaced) {
  const std::string path = dir + "/cmdline.h";
  std::ofstream(dir + "/.cmdline.h.tmp") << "stale";
  EXPECT_EQ(write_output_file(path, "one", reports), 0);
  ASSERT_EQ(symlink("victim", (dir + "/.cmdline.h.tmp").c_str()), 0);
  std::ofstream(dir + "/victim") << "kept";
  EXPECT_EQ(write_output_file(path, "two", reports), 0);
  EXPECT_EQ(read_file(path), "two");
  EXPECT_EQ(read_file(dir + "/victim"), "kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"cmdline.h", "victim"}));
}

TEST_F(OutputFileTest, FailuresNameTheFileAndTheReason) {
  const std::string in_the_way = dir + "/cmdline.h", missing = dir + "/missing/cmdline.c";
  ASSERT_EQ(mkdir(in_the_way.c_str(), 0755), 0);
  EXPECT_EQ(errors_of([&] { EXPECT_EQ(write_output_file(in_the_way, "text", reports), 1); }),
            "Error creating " + in_the_way + "\nIs a directory\n");
  EXPECT_EQ(errors_of([&] { EXPECT_EQ(write_output_file(missing, "text", reports), 1); }),
            "Error creating " + missing + "\nNo such file or directory\n");
  EXPECT_EQ(names(), std::vector<std::string>{"cmdline.h"});
}

// Two files: a failure to open or to write either leaves both as they were.
TEST_F(OutputFileTest, AFailureBeforeTheLastStepLeavesThePair) {
  const std::string header = dir + "/cmdline.h";
  std::ofstream(header) << "old header";
  const std::string missing = dir + "/missing/cmdline.c";
  EXPECT_EQ(errors_of([&] {
              EXPECT_EQ(
                  write_output_files({{header, "new header"}, {missing, "new source"}}, reports),
                  1);
            }),
            "Error creating " + missing + "\nNo such file or directory\n");
  EXPECT_EQ(read_file(header), "old header");
  EXPECT_EQ(names(), std::vector<std::string>{"cmdline.h"});

  // A file written in place goes first: its failure comes before the rename.
  if (access("/dev/full", W_OK) != 0) return;
  EXPECT_EQ(errors_of([&] {
              EXPECT_EQ(
                  write_output_files({{header, "new header"}, {"/dev/full", "source"}}, reports),
                  1);
            }),
            "Error writing /dev/full\nNo space left on device\n");
  EXPECT_EQ(read_file(header), "old header");
  EXPECT_EQ(names(), std::vector<std::string>{"cmdline.h"});

  EXPECT_EQ(write_output_files({{header, "new header"}, {dir + "/cmdline.c", "new source"}},
                               reports),
            0);
  EXPECT_EQ(read_file(header), "new header");
  EXPECT_EQ(read_file(dir + "/cmdline.c"), "new source");
}

// A rename that fails at the end (the target became a directory after it
// was opened) is reported, and its scratch file removed.
TEST_F(OutputFileTest, AFailedRenameRemovesItsScratchFile) {
  const std::string header = dir + "/cmdline.h", source = dir + "/cmdline.c";
  output_file first(header, reports), second(source, reports);
  ASSERT_TRUE(first.open() && second.open());
  ASSERT_TRUE(first.stage("header") && second.stage("source"));
  EXPECT_EQ(names(), (std::vector<std::string>{".cmdline.c.tmp", ".cmdline.h.tmp"}));
  ASSERT_EQ(mkdir(source.c_str(), 0755), 0);
  EXPECT_TRUE(first.commit());
  EXPECT_EQ(errors_of([&] { EXPECT_FALSE(second.commit()); }),
            "Error writing " + source + "\nIs a directory\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"cmdline.c", "cmdline.h"}));
  EXPECT_EQ(read_file(header), "header");
}

TEST_F(OutputFileTest, SameFileByIdentityOrNormalisedPath) {
  const std::string file = dir + "/in.qsp";
  std::ofstream(file) << "x";
  ASSERT_EQ(symlink("in.qsp", (dir + "/link.qsp").c_str()), 0);
  ASSERT_EQ(link(file.c_str(), (dir + "/hard.qsp").c_str()), 0);
  EXPECT_TRUE(same_file(file, dir + "/./in.qsp"));
  EXPECT_TRUE(same_file(file, dir + "/link.qsp"));
  EXPECT_TRUE(same_file(file, dir + "/hard.qsp"));
  EXPECT_TRUE(same_file(dir + "/new.h", dir + "/sub/../new.h"));
  EXPECT_FALSE(same_file(file, dir + "/other.qsp"));
  EXPECT_FALSE(same_file(dir + "/new.h", dir + "/new.c"));
}

}  // namespace
