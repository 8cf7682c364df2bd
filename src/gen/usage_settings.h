// What the usage text of the generated code is made of besides the options:
// the description's package and usage, and the tool's options.
#ifndef QUILLET_GEN_USAGE_SETTINGS_H
#define QUILLET_GEN_USAGE_SETTINGS_H

#include "gen/options.h"
#include "model/description.h"
#include "text/usage_text.h"

usage_settings usage_settings_of(const description &desc, const generator_options &options);

// The usage of a command of `program`: "<package> <command> [OPTIONS]...",
// or the command's usage statement.  Without a package the text starts
// with the blank before the command, after the package macro.
usage_settings command_usage_settings(const description &program,
                                      const generator_options &options,
                                      const command_entry &command);

#endif
