// Writing one generated file.  The text is complete before the file is
// touched; it goes into a new file beside the target, which replaces the
// target only once it is written in full, so a failure part way never
// leaves a truncated file in place of the previous one.
#ifndef QUILLET_GEN_OUTPUT_FILE_H
#define QUILLET_GEN_OUTPUT_FILE_H

#include <string>

// 0 when `path` holds `text`; otherwise 1 after "Error creating <path>" (the
// file cannot be made) or "Error writing <path>" (it could not be written
// or put in place) on standard error.  The new file gets mode 0666 less
// the umask, like any created file; a symbolic link at `path` is replaced
// by the file, not followed.
int write_output_file(const std::string &path, const std::string &text);

// Whether two paths name one file: by identity (device and inode) when both
// exist, else by their absolute paths with "." and ".." resolved and the
// symbolic links of the part that exists followed.
bool same_file(const std::string &a, const std::string &b);

#endif
