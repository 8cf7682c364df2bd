// Sections a packager adds to a manual page, read from an include file: a
// line "[SECTION]" starts a section, and the lines after it, up to the next
// such line, are roff text that goes into the page as it is.
#ifndef QUILLET_COMPANION_MAN_INCLUDE_H
#define QUILLET_COMPANION_MAN_INCLUDE_H

#include <string>
#include <vector>

struct man_include_section {
  std::string name;                // in capitals, its blanks single: "SEE ALSO"
  std::vector<std::string> lines;  // roff text, without blank lines at either end
};

struct man_include {
  // In the order their names first appear; the text of a name given twice
  // is joined, in file order.
  std::vector<man_include_section> sections;

  // The lines of the section of that name (in capitals), or null.
  const std::vector<std::string> *lines_of(const std::string &name) const;
};

struct man_include_problem {
  int line = 0;  // from 1
  std::string message;
};

// Reads the text of an include file into `include`.  A heading is a line
// that holds only a name in brackets, the name a letter followed by
// letters, digits, blanks, "-" and "_" ("[SEE ALSO]", "[Files]"; blanks
// around the brackets are allowed); the name is matched without regard to
// case.  Before the first heading only blank lines and roff comments
// (lines starting with .\" or '\") may stand, and are dropped.  A section
// with no text adds nothing.  NAME cannot be given: the page makes its
// NAME line from the description (and --name).  Carriage returns that end
// lines are dropped.  Returns false, with the problem, on the first line
// that breaks these rules.
bool read_man_include(const std::string &text, man_include &include,
                      man_include_problem &problem);

#endif
