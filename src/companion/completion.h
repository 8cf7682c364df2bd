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
//
// A description with commands gets the command names, with their help
// texts, where its generated parser reads the command: the first word after
// the program's own options and their arguments that is neither, or the
// word after a "--" before it.  The words after a command are completed
// from that command's options alone, and nothing after a word that names
// no command.
//
// A program made of separate descriptions (as "qsp man FILE") names its
// commands in `subcommands`, each with the description of its options: it
// gets the command names, with each command's purpose as their help, in
// place of its first operand: the first word, after the program's own
// options and their arguments and before any "--", that is neither.  The
// words after a command are completed from that command's own description;
// a first operand that is no command leaves the whole line to the
// program's own options.
#ifndef QUILLET_COMPANION_COMPLETION_H
#define QUILLET_COMPANION_COMPLETION_H

#include <string>
#include <vector>

#include "model/description.h"

// A command of the program: the word that selects it, a command name
// as below, and the finished description of the options that follow it.
struct completion_subcommand {
  std::string name;
  const description *desc = nullptr;  // not owned
};

struct completion_options {
  // The command the script completes.  Empty: the description's package.
  // A command name is made of letters, digits, '.', '_', '+' and '-', and
  // does not start with '-'.
  std::string command;
  // The commands of a program made of separate descriptions, in the order
  // they are offered; none: the program takes none, or the description
  // holds its commands itself (which takes none of these).
  std::vector<completion_subcommand> subcommands;
};

// The completion script for each shell.  `desc` is a finished description
// (automatic options in place, variable names derived); its texts keep the
// C escapes the author wrote and are decoded here.  Throws
// std::invalid_argument when there is no command name (none given and no
// package), when that name or a subcommand's is not a command name as
// above, when two subcommands have one name, or when the description has
// commands and subcommands are given as well; the message says which.
std::string completion_bash(const description &desc, const completion_options &options);
std::string completion_zsh(const description &desc, const completion_options &options);
std::string completion_fish(const description &desc, const completion_options &options);

#endif
