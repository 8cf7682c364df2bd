#include "gen/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// A name beside `path` that no other run uses: the process id and a counter.
std::string scratch_name(const std::string &path, unsigned attempt) {
  return path + ".tmp" + std::to_string(getpid()) + "." + std::to_string(attempt);
}

// Creates the scratch file exclusively, so no existing file or link is
// reused; -1 when it cannot be made.
int create_scratch(const std::string &path, std::string &scratch) {
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    scratch = scratch_name(path, attempt);
    int fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

bool write_all(int fd, const std::string &text) {
  const char *at = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t written = write(fd, at, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

int report(const char *what, const std::string &path) {
  std::fprintf(stderr, "%s %s\n", what, path.c_str());
  return 1;
}

}  // namespace

int write_output_file(const std::string &path, const std::string &text) {
  std::string scratch;
  int fd = create_scratch(path, scratch);
  if (fd < 0) return report("Error creating", path);
  bool written = write_all(fd, text);
  if (close(fd) != 0) written = false;
  if (!written || std::rename(scratch.c_str(), path.c_str()) != 0) {
    std::remove(scratch.c_str());
    return report("Error writing", path);
  }
  return 0;
}
