// Writing generated files.  The text is complete before a file is touched;
// how it reaches the file depends on what lstat finds at the path:
// - nothing, a regular file with one name, or a symbolic link: the text goes
//   into a scratch file beside the target, ".<name>.tmp", which replaces the
//   target by rename once it is written in full, so a failure part way leaves
//   the previous file in place.  The new file keeps the permission bits of
//   the regular file it replaces; in place of nothing or of a link (whose
//   target is left alone) it gets 0666 less the umask.  The scratch name
//   depends on the target alone, so a run that was killed leaves at most one
//   scratch file, which the next run replaces.
// - a regular file with more than one name: written in place, so every name
//   sees the new text.
// - anything else (a FIFO, a device): opened and written in place, as a
//   shell redirection would; opening a FIFO waits for its reader.
#ifndef QUILLET_GEN_OUTPUT_FILE_H
#define QUILLET_GEN_OUTPUT_FILE_H

#include <string>
#include <utility>
#include <vector>

#include "report/diagnostics.h"

// One target on its way to holding a text, in three steps: open (the
// target's kind is taken and the scratch file, or the target itself, is
// opened), stage (the text goes into the scratch file) and commit (the
// scratch file replaces the target, or the text is written into the
// target).  Each step reports its failure to the sink, as "Error creating
// <path>" (open) or "Error writing <path>" (stage, commit) and the reason
// on a line of its own, and then returns false; a step is taken only
// after the one before it succeeded.  A scratch file that was not committed
// is removed when the object ends.
class output_file {
 public:
  // `sink` receives the reports and must outlive the object.
  output_file(std::string path, diagnostics &sink);
  ~output_file();
  output_file(const output_file &) = delete;
  output_file &operator=(const output_file &) = delete;

  bool open();
  bool stage(const std::string &text);
  bool commit();

  // Whether the target is written in place: its text changes only when
  // committed, and cannot be taken back.
  bool in_place() const { return !replaced_; }

 private:
  bool fail(const char *what, int error);
  void discard();

  std::string path_;
  diagnostics &sink_;
  std::string scratch_;      // empty: none made, or already renamed or removed
  std::string text_;         // for a target written in place, kept until committed
  int fd_ = -1;
  bool replaced_ = true;     // by rename; false: written in place
  bool is_regular_ = false;  // a regular file written in place is cut to the text
};

// Writes `text` into `path` (all three steps); 0, or 1 after the report.
int write_output_file(const std::string &path, const std::string &text, diagnostics &sink);

// Writes each text into its path (the paths name distinct files) so that
// a failure before the last step leaves every target as it was: every
// target is opened, then every scratch file written, and only then are the
// targets written in place and the scratch files renamed.  A failure there
// is reported and ends the writing; the files committed before it keep
// their new text.  0, or 1.
int write_output_files(const std::vector<std::pair<std::string, std::string>> &files,
                       diagnostics &sink);

// Whether two paths name one file: by identity (device and inode) when both
// exist, else by their absolute paths with "." and ".." resolved and the
// symbolic links of the part that exists followed.
bool same_file(const std::string &a, const std::string &b);

#endif
