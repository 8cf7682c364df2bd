/*
 * Writes a text to a scratch file beside the target and renames it over the target, and tells
 * whether two paths mean one file. write_output_file goes through create_scratch, write_all, close
 * and rename in that order; a failure after the creation removes the scratch file and returns 1
 * with a message.
 */
#include "gen/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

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
    // Only a taken name is worth another attempt; other errors, such as a missing directory, are
    // returned at once.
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
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    at += written;
    left -= static_cast<std::size_t>(written);
  }
  return true;
}

int report(const char *what, const std::string &path) {
  std::fprintf(stderr, "%s %s\n", what, path.c_str());
  return 1;
}

std::filesystem::path normalised(const std::string &path) {
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) absolute = path;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  // If the links cannot be resolved, the comparison falls back on the path's text with "." and
  // ".." folded.
  return error ? absolute.lexically_normal() : resolved;
}

}  // namespace

bool same_file(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return normalised(a) == normalised(b);
}

int write_output_file(const std::string &path, const std::string &text) {
  std::string scratch;
  int fd = create_scratch(path, scratch);
  if (fd < 0) return report("Error creating", path);
  bool written = write_all(fd, text);
  // close can report a write error that came late, so its result counts too.
  if (close(fd) != 0) written = false;
  if (!written || std::rename(scratch.c_str(), path.c_str()) != 0) {
    std::remove(scratch.c_str());
    return report("Error writing", path);
  }
  return 0;
}
