// What the generated parse loop does with an option, decided in one place:
// the help and version options it answers itself, and whether any branch
// stores its option with update_arg.
#ifndef QUILLET_GEN_OPTION_ROLES_H
#define QUILLET_GEN_OPTION_ROLES_H

#include "gen/context.h"

// A help option: --help, and --full-help and --detailed-help.  Under
// --no-handle-help the program prints them itself, so they are help options
// whether or not the source has their view; under automatic handling only
// where that view is generated (the parser prints it), and a description's
// own option of such a name is ordinary otherwise.  None with --no-help.
bool is_help_option(const quillet_option &option, const gen_context &ctx);

// The --version option; none with --no-version.
bool is_version_option(const quillet_option &option, const gen_context &ctx);

// A help or version option that the parser answers itself (it prints and
// ends the program) instead of storing it.
bool printed_by_the_parser(const quillet_option &option, const gen_context &ctx);

// Some branch stores its option with update_arg: every option does except
// those the parser prints and the multiple options without argument, which
// are only counted.
bool uses_update_arg(const gen_context &ctx);

#endif
