/*
 * Joins a base name and an extension with a dot, ending the program if memory runs out.
 */
#include "gen/fileutils.h"

#include <cstdio>
#include <cstdlib>
#include <new>

std::string create_filename(const std::string &name, const std::string &extension) {
  try {
    return name + "." + extension;
  } catch (const std::bad_alloc &) {
    std::fprintf(stderr, "Error in memory allocation! fileutils.cpp %d\n", __LINE__);
    std::abort();
  }
}
