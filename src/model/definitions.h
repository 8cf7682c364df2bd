// The operations through which the description reader records each statement
// in the model.  They copy what they are given, never print, and return 0 or
// a small code that `check_result` turns into a message:
// 1 out of memory, 2 long name already used, 3 short name already used.
#ifndef QUILLET_DEFINITIONS_H
#define QUILLET_DEFINITIONS_H

#include <memory>
#include <string>

#include "model/option.h"

int quillet_define_package(const std::string &text);
int quillet_define_version(const std::string &text);
int quillet_define_purpose(const std::string &text);
int quillet_define_description(const std::string &text);
int quillet_define_usage(const std::string &text);
int quillet_define_versiontext(const std::string &text);

// 1 when a group (mode) of that name exists already; the registry is unchanged.
int quillet_add_group(const std::string &name, const maybe_text &desc, int required);
int quillet_add_mode(const std::string &name, const maybe_text &desc);

void quillet_set_section(const std::string &name, const maybe_text &desc);
// With a text: appends it to the pending free text; with none: forgets it.
void quillet_set_text(const maybe_text &text);
void quillet_set_args(const maybe_text &text);

// First clash in list order: 2 for the long name, 3 for a non-zero short name.
int quillet_has_option(const std::string &long_name, char short_name);
int quillet_has_option(const quillet_option &option);

// Appends the record (taking it over) unless it clashes; on a clash the
// record stays with the caller.
int quillet_add_option(std::unique_ptr<quillet_option> &option);

// Called by quillet_free: the option list is about to be emptied.
void quillet_forget_option_index();

#endif
