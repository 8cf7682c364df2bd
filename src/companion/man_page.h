// The manual page of a described program, in roff with the man macros.
#ifndef QUILLET_COMPANION_MAN_PAGE_H
#define QUILLET_COMPANION_MAN_PAGE_H

#include <string>

#include "model/description.h"

struct man_options {
  std::string section = "1";  // manual section of the page
  std::string date;           // the date in the footer, as written (page_date.h)
  std::string source;         // empty: the package and version
  std::string manual;         // empty: the formatter's title for the section
  bool include_hidden = false;  // list hidden options too
  std::string operands;       // word for non-option arguments ("FILES"), or empty
};

// The page of a finished description: NAME, SYNOPSIS, DESCRIPTION, OPTIONS
// (sections as subsections; groups, modes, free texts and options in list
// order, the members of a group or mode indented under its heading) and
// VERSION.  Every text is shown as the program would print it (C escapes
// decoded) and escaped for roff; a line of a text that starts with blanks
// keeps them as its margin.
std::string render_man_page(const description &desc, const man_options &options);

// A text escaped for a roff text line or macro argument: backslashes as
// \e, every hyphen-minus as \-, characters beyond ASCII as \[uXXXX] (bytes
// that are not UTF-8 as "?"), control characters dropped.  Does not guard
// the start of a line.
std::string roff_escape(const std::string &text);

#endif
