// Output file names of the generator.
#ifndef QUILLET_FILEUTILS_H
#define QUILLET_FILEUTILS_H

#include <string>

// name + "." + extension.  Running out of memory here is reported with
// "Error in memory allocation! <unit> <line>" and aborts.
std::string create_filename(const std::string &name, const std::string &extension);

#endif
