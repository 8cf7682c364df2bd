#include "model/internal_error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The file name part of a path such as __FILE__, without allocating.
const char *unit_name(const char *path) {
  const char *slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

}  // namespace

void internal_error(const char *file, int line) {
  std::fprintf(stderr, "quillet: bug found in %s:%d!!\n", unit_name(file), line);
  std::abort();
}
