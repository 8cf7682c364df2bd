// The operations through which the description reader records each statement
// in a description.  They copy what they are given, never print, and return 0
// or a small code: 1 when memory runs out (or a group or mode exists
// already); adding an option returns a check code that `check_result` turns
// into a message.
#ifndef QUILLET_DEFINITIONS_H
#define QUILLET_DEFINITIONS_H

#include <memory>
#include <string>

#include "model/check_code.h"
#include "model/description.h"

// `line`: the line of the statement, kept for the reports about its text
// (0 when not known).
int quillet_define_package(description &desc, const std::string &text, int line = 0);
int quillet_define_version(description &desc, const std::string &text, int line = 0);
int quillet_define_purpose(description &desc, const std::string &text, int line = 0);
int quillet_define_description(description &desc, const std::string &text, int line = 0);
int quillet_define_usage(description &desc, const std::string &text, int line = 0);
int quillet_define_versiontext(description &desc, const std::string &text, int line = 0);

// 1 when a group (mode) of that name exists already; the description is
// unchanged.
int quillet_add_group(description &desc, const std::string &name, const maybe_text &group_desc,
                      bool required);
int quillet_add_mode(description &desc, const std::string &name, const maybe_text &mode_desc);

void quillet_set_section(description &desc, const std::string &name,
                         const maybe_text &section_desc);
// With a text: appends it to the pending free text; with none: forgets it.
void quillet_set_text(description &desc, const maybe_text &text);
void quillet_set_args(description &desc, const maybe_text &text);

// First clash in list order: check_long_name_taken for the long name,
// check_short_name_taken for a non-zero short name; check_ok for none.
check_code quillet_has_option(description &desc, const std::string &long_name, char short_name);
check_code quillet_has_option(description &desc, const quillet_option &option);

// Appends the record (taking it over) unless it clashes; on a clash the
// record stays with the caller.
check_code quillet_add_option(description &desc, std::unique_ptr<quillet_option> &option);

#endif
