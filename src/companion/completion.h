// Shell completion scripts written from a finished description: bash, zsh
// and fish.  Each script completes the command's long and short options
// (hidden ones excepted), the --name= forms of options that take an
// argument, the accepted values of an argument, file names for string
// arguments without accepted values, and file names for the words that are
// not options.  It reads the words before the cursor as the generated
// parser does (long names may be abbreviated, --name=value and --name
// value, -ovalue and -o value, clusters of short options, nothing but
// operands after "--"), offers no option once an option of another mode was
// given, no other member of a group once one member was given, and no
// option that may appear only once when it was given already.
#ifndef QUILLET_COMPANION_COMPLETION_H
#define QUILLET_COMPANION_COMPLETION_H

#include <string>

#include "model/description.h"

struct completion_options {
  // The command the script completes.  Empty: the description's package.
  // A command name is made of letters, digits, '.', '_', '+' and '-', and
  // does not start with '-'.
  std::string command;
};

// The completion script for each shell.  `desc` is a finished description
// (automatic options in place, variable names derived); its texts keep the
// C escapes the author wrote and are decoded here.  Throws
// std::invalid_argument when there is no command name (none given and no
// package) or the name is not a command name as above; the message says
// which.
std::string completion_bash(const description &desc, const completion_options &options);
std::string completion_zsh(const description &desc, const completion_options &options);
std::string completion_fish(const description &desc, const completion_options &options);

#endif
