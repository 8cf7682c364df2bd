// Output file names and output streams of the generator.
#ifndef QUILLET_FILEUTILS_H
#define QUILLET_FILEUTILS_H

#include <fstream>
#include <memory>
#include <string>

// name + "." + extension.  Running out of memory here is reported with
// "Error in memory allocation! <unit> <line>" and aborts.
std::string create_filename(const std::string &name, const std::string &extension);

// A new stream on `path`, created or truncated, with permission bits 0666
// before the umask.  A file that cannot be created is reported with
// "Error creating <path>" and aborts the process.
std::unique_ptr<std::ofstream> open_fstream(const std::string &path);

// The file name part of a path such as __FILE__, without allocating: used by
// the messages that name the source unit where the tool gave up.
const char *unit_name(const char *path);

#endif
