// The companion's diff: how the command line described by a new version of
// a description differs from the old one, each change classed as breaking
// (some command line the old program accepted fails, or means something
// else) or compatible.
#ifndef QUILLET_COMPANION_DIFF_H
#define QUILLET_COMPANION_DIFF_H

#include <ostream>
#include <string>
#include <vector>

#include "companion/report_lines.h"
#include "model/description.h"

struct diff_change {
  bool breaking = false;
  source_position old_where;  // line 0 where the old description lacks the item
  source_position new_where;  // line 0 where the new description lacks the item
  std::string text;
};

struct diff_report {
  std::vector<diff_change> changes;  // the breaking ones first
  bool breaks() const;
};

// Compares two finished descriptions (automatic options at the front of
// each list, variable names set).  Options are matched by long name.
diff_report diff_descriptions(const description &old_desc, const description &new_desc);

// One change as a line without line feed:
// "<breaking|compatible> <old file>:<line> <new file>:<line>: <text>",
// "-" as line where there is none.
std::string diff_line(const diff_change &change);

// Writes each change as a line; returns whether any change breaks.
bool write_diff_report(std::ostream &out, const diff_report &report);

#endif
