/*
 * Drains a stream in 64 KiB blocks, keeping even the bytes that come before a failure.
 */
#include "tool/input.h"

#include <cerrno>
#include <vector>

int read_whole_stream(std::FILE *stream, std::string &text) {
  std::vector<char> block(64 * 1024);
  for (;;) {
    errno = 0;
    const std::size_t count = std::fread(block.data(), 1, block.size(), stream);
    const int error = errno;
    text.append(block.data(), count);
    // A short count means end or error; EIO keeps an error that left errno at 0 from looking like
    // success.
    if (count < block.size()) return std::ferror(stream) ? (error ? error : EIO) : 0;
  }
}
