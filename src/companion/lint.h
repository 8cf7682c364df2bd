// The companion's lint: findings about a description that quillet accepts
// but whose author almost surely meant something else (a default that never
// applies, an option that can never be given, a help text that wraps badly).
#ifndef QUILLET_COMPANION_LINT_H
#define QUILLET_COMPANION_LINT_H

#include <ostream>
#include <string>
#include <vector>

#include "companion/report_lines.h"
#include "model/description.h"

struct lint_warning {
  source_position where;
  std::string rule;  // the rule's short name, such as "unused-default"
  std::string text;
};

struct lint_report {
  std::vector<lint_warning> warnings;  // in line order; those without a line first
  bool warned() const { return !warnings.empty(); }
};

// Lints a finished description: the automatic options at the front of its
// list (`defined_options` counts the others) and its variable names set.
// Every rule applies to the program's options and to each command's, whose
// warnings begin "command 'NAME': "; some rules are about the commands
// themselves.  `show_required` is the mark the help puts after required
// options (the tool option --show-required), empty when none; it counts in
// the line widths.
lint_report lint_description(const description &desc, const std::string &show_required = "");

// One warning as a line without line feed:
// "<file>:<line>: warning: <text> [<rule>]", "-" as line when there is none.
std::string lint_line(const lint_warning &warning);

// Writes each warning as a line; returns whether there was any.
bool write_lint_report(std::ostream &out, const lint_report &report);

#endif
