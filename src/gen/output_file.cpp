#include "gen/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <system_error>

namespace {

// ".<name>.tmp" in the directory of `path`.
std::string scratch_path(const std::string &path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, name) + "." + path.substr(name) + ".tmp";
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

output_file::output_file(std::string path, diagnostics &sink)
    : path_(std::move(path)), sink_(sink) {}

output_file::~output_file() { discard(); }

bool output_file::fail(const char *what, int error) {
  discard();
  // The path as a C string shows it.
  sink_.report(std::string(what) + " " + path_.c_str());
  sink_.report(std::strerror(error));
  return false;
}

void output_file::discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!scratch_.empty()) unlink(scratch_.c_str());
  scratch_.clear();
}

bool output_file::open() {
  struct stat target;
  const bool exists = lstat(path_.c_str(), &target) == 0;
  if (!exists && errno != ENOENT) return fail("Error creating", errno);
  const bool regular = exists && S_ISREG(target.st_mode);
  if (exists && (regular ? target.st_nlink > 1 : !S_ISLNK(target.st_mode))) {
    // The file itself takes the text: every name of it, or whatever reads
    // the FIFO or device, sees it.  Not truncated yet: that waits for the
    // commit.
    replaced_ = false;
    is_regular_ = regular;
    fd_ = ::open(path_.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    return fd_ >= 0 || fail("Error creating", errno);
  }
  // A scratch file of an earlier run that did not finish is replaced; made
  // exclusively, so that no file or link planted there is written through.
  scratch_ = scratch_path(path_);
  unlink(scratch_.c_str());
  fd_ = ::open(scratch_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    const int error = errno;
    scratch_.clear();  // not ours: left alone
    return fail("Error creating", error);
  }
  if (regular && fchmod(fd_, target.st_mode & 0777) != 0) return fail("Error creating", errno);
  return true;
}

bool output_file::stage(const std::string &text) {
  if (!replaced_) {
    text_ = text;
    return true;
  }
  bool written = write_all(fd_, text);
  int error = errno;
  if (close(fd_) != 0 && written) {
    written = false;
    error = errno;
  }
  fd_ = -1;
  return written || fail("Error writing", error);
}

bool output_file::commit() {
  if (replaced_) {
    if (std::rename(scratch_.c_str(), path_.c_str()) != 0) return fail("Error writing", errno);
    scratch_.clear();
    return true;
  }
  if ((is_regular_ && ftruncate(fd_, 0) != 0) || !write_all(fd_, text_))
    return fail("Error writing", errno);
  const int closed = close(fd_);
  fd_ = -1;
  return closed == 0 || fail("Error writing", errno);
}

int write_output_file(const std::string &path, const std::string &text, diagnostics &sink) {
  output_file file(path, sink);
  return file.open() && file.stage(text) && file.commit() ? 0 : 1;
}

int write_output_files(const std::vector<std::pair<std::string, std::string>> &files,
                       diagnostics &sink) {
  std::deque<output_file> targets;  // the scratch files go with them on failure
  for (const auto &file : files) {
    targets.emplace_back(file.first, sink);
    if (!targets.back().open()) return 1;
  }
  for (std::size_t i = 0; i < files.size(); ++i)
    if (!targets[i].stage(files[i].second)) return 1;
  // What is written in place cannot be taken back, and fails more readily
  // (a full device): it goes first, so that its failure stops the renames.
  for (bool in_place : {true, false})
    for (output_file &target : targets)
      if (target.in_place() == in_place && !target.commit()) return 1;
  return 0;
}

bool same_file(const std::string &a, const std::string &b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  return normalised(a) == normalised(b);
}
