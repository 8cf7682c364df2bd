// The reference of a described program's command line as CommonMark, for
// README files and documentation sites.
#ifndef QUILLET_COMPANION_MARKDOWN_H
#define QUILLET_COMPANION_MARKDOWN_H

#include <string>

#include "model/description.h"

struct markdown_options {
  bool include_hidden = false;  // list hidden options too
  std::string operands;         // word for non-option arguments ("FILES"), or empty
};

// The reference of a finished description: a title with the purpose, then
// Synopsis, Description, Options (sections as subsections; groups, modes,
// free texts and options in list order, a group or mode an item of the
// option list with its members nested in it) and Version.  A program with
// commands has the synopsis "vcs [OPTIONS]... COMMAND [ARGS]..." (unless a
// usage text replaces it), a list of its commands after the Description, and
// after Version a section for each command, laid out as the program's one
// heading level down and without a version.  Every text is shown as the
// program would print it (C escapes decoded) and escaped so that no
// character of it is taken for Markdown or HTML.
std::string render_markdown(const description &desc, const markdown_options &options);

// A text escaped for Markdown inline content: a backslash before every
// character that can start markup anywhere in a line ( \ ` * _ [ ] < > &
// # | ~ $ ), bytes that are not UTF-8 as U+FFFD, control characters
// dropped.  Does not guard the start of a line.
std::string markdown_escape(const std::string &text);

// A code span holding `text` literally: fenced with more backticks than the
// text's longest run of them, padded with a blank where CommonMark would
// otherwise take the fence or the padding away.
std::string markdown_code(const std::string &text);

#endif
