// What the companion's lint and diff reports share: where in a description
// file a finding lies, and how names and texts of a description are shown on
// a one-line report.
#ifndef QUILLET_COMPANION_REPORT_LINES_H
#define QUILLET_COMPANION_REPORT_LINES_H

#include <string>

#include "model/description.h"

// A place in a description file.
struct source_position {
  std::string file;  // as given; "qsp" for standard input, as in qsp's error reports
  int line = 0;      // 0: no line (automatic options, groups, modes, texts)
};

// The file of the description itself, without a line.
source_position description_position(const description &desc);

// Where `option` was defined: its own file, else the description's, and its
// line (0 for the automatic options).
source_position option_position(const description &desc, const quillet_option &option);

// "<file>:<line>", with "-" for the line when there is none.
std::string position_text(const source_position &where);

// `text` between `quote` characters, as the author wrote it (C escapes
// stay as written), except that control characters, which would break the
// line, are shown as C escapes (\n, \t, \r, \ooo).
std::string quoted(const std::string &text, char quote = '"');

// "'--<long name>'".
std::string option_name(const quillet_option &option);

#endif
