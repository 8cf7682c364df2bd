#include "gen/fileutils.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

std::string create_filename(const std::string &name, const std::string &extension) {
  try {
    return name + "." + extension;
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "Error in memory allocation! %s %d\n",
                 unit_name(__FILE__), __LINE__);
    std::abort();
  }
}

std::unique_ptr<std::ofstream> open_fstream(const std::string &path) {
  // std::ofstream creates files like fopen does: mode 0666, less the umask.
  auto stream = std::make_unique<std::ofstream>(
      path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!stream->is_open()) {
    std::fprintf(stderr, "Error creating %s\n", path.c_str());
    std::abort();
  }
  return stream;
}

const char *unit_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}
