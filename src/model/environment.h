// The environment variables that options read: the rules of their names
// and the check of a description's variables.
#ifndef QUILLET_MODEL_ENVIRONMENT_H
#define QUILLET_MODEL_ENVIRONMENT_H

#include <string>

#include "model/description.h"
#include "report/diagnostics.h"

// A name the generated parser can look up and a shell can set: letters,
// digits and underscores, not starting with a digit.
bool is_environment_name(const std::string &name);

// Whether the option reads an environment variable.
inline bool reads_environment(const quillet_option &option) { return option.env.has_value(); }

// Reports, at the option's line, every variable that is no valid name,
// that a help or version option would read, or that a second option of
// the same description reads (a command's options are checked among
// their own: a global option and a command's option may share one).
// True when there is no problem.
bool check_environment_variables(const description &desc, diagnostics &sink);

#endif
