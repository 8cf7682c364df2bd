// The commands of a description: the rules their names follow, and the
// name each command gives the C code.
#ifndef QUILLET_MODEL_COMMANDS_H
#define QUILLET_MODEL_COMMANDS_H

#include <string>

#include "model/description.h"

// The command's name as it stands in C identifiers: every "-" and "."
// made "_", as an option's variable name is made from its long name.
std::string command_c_name(const std::string &name);

// Why `name` cannot name another command of `desc`, or empty when it can.
// A command name is a word of the command line and a part of C names: it
// does not start with "-" (a word that does is an option), it is a C
// identifier once "-" and "." become "_", it differs from every other
// command name also after that mapping and after upper-casing, and it is
// not "none" in any case, whose enumerator means "no command".
std::string command_name_problem(const description &desc, const std::string &name);

// The command of that exact name, or null.
const command_entry *find_command(const description &desc, const std::string &name);

#endif
