// The manual page of a described program, in roff with the man macros.
#ifndef QUILLET_COMPANION_MAN_PAGE_H
#define QUILLET_COMPANION_MAN_PAGE_H

#include <string>

#include "companion/man_include.h"
#include "model/description.h"

// What the generated parser ends the program for by itself: the help and
// version options it answers, and a command line it refuses (quillet's
// --no-handle-help, --no-handle-version and --no-handle-error leave them
// to the program).
struct parser_exits {
  bool help = true;
  bool version = true;
  bool errors = true;
};

struct man_options {
  std::string section = "1";  // manual section of the page
  std::string date;           // the date in the footer, as written (page_date.h)
  std::string source;         // empty: the package and version
  std::string manual;         // empty: the formatter's title for the section
  bool include_hidden = false;  // list hidden options too
  std::string operands;       // word for non-option arguments ("FILES"), or empty
  std::string command;        // empty: the program's page; else the page of this command
  std::string name;           // the NAME line's short description; empty: the purpose
                              // (on a command's page, its help text)
  bool exit_status = false;   // write the EXIT STATUS section
  parser_exits exits;         // what that section says the parser ends
  man_include include;        // the sections a packager adds
};

// The page of a finished description: NAME, SYNOPSIS, DESCRIPTION,
// COMMANDS (for a program with commands: each with its help text and the
// name of its page), OPTIONS (sections as subsections; groups, modes, free
// texts and options in list order, the members of a group or mode indented
// under its heading), EXIT STATUS when asked for, and VERSION.  Every text
// is shown as the program would print it (C escapes decoded) and escaped
// for roff; a line of a text that starts with blanks keeps them as its
// margin.
//
// With `options.command`, the page <program>-<command> of that command:
// NAME with the command's help text, SYNOPSIS, DESCRIPTION (its purpose
// and description), OPTIONS (its own), EXIT STATUS when asked for, and SEE
// ALSO naming the program's page.  The command must be one of the
// description's (see man_command_problem).
//
// The included sections go where the section of their name stands (their
// text after what the page writes there) or, for other names, in the usual
// order of a manual page: ENVIRONMENT and FILES before VERSION; then the
// names the page does not know, in the include file's order; then NOTES,
// BUGS, EXAMPLES, AUTHORS, REPORTING BUGS, COPYRIGHT and SEE ALSO.
std::string render_man_page(const description &desc, const man_options &options);

// Why the page of command `name` cannot be written for `desc` (it has no
// commands, or none of that name), or empty when it can.
std::string man_command_problem(const description &desc, const std::string &name);

// A text escaped for a roff text line or macro argument: backslashes as
// \e, every hyphen-minus as \-, characters beyond ASCII as \[uXXXX] (bytes
// that are not UTF-8 as "?"), control characters dropped.  Does not guard
// the start of a line.
std::string roff_escape(const std::string &text);

#endif
