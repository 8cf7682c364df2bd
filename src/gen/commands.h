// The fillers of what a program with commands adds to its files: the
// enumeration and members of its commands, and in the program's functions
// the calls on the commands' members, the command-word search and the
// dispatch to the command's parser.  Each writes nothing for a program
// without commands.
#ifndef QUILLET_GEN_COMMANDS_H
#define QUILLET_GEN_COMMANDS_H

#include <ostream>
#include <vector>

#include "model/description.h"
#include "skels/bound_values.h"

// What the program's fillers know of one command's parser.
struct command_part {
  const command_entry *command;
  generated_names names;
  bool has_required_checks;  // the command's parser has a _required2
};

// Everything the fillers read: the program, its names and its commands'
// parsers, in the order of the commands.
struct command_parts {
  const description &program;
  const generated_names &names;
  features feat;  // the program's
  std::vector<command_part> commands;
  bool help_returns = false;  // --no-handle-help: a command's help option returns
};

// What a command's parse returns after a help option that the program
// handles itself (--no-handle-help), as the program's parse returns at once
// after its own: the program's parse then checks nothing that is required.
extern const char *const command_help_result;

void generate_command_enum(std::ostream &stream, unsigned indent, const command_parts &parts);
void generate_command_members(std::ostream &stream, unsigned indent, const command_parts &parts);
void generate_command_prototypes(std::ostream &stream, unsigned indent,
                                 const command_parts &parts);
void generate_command_init(std::ostream &stream, unsigned indent, const command_parts &parts);
void generate_command_release(std::ostream &stream, unsigned indent, const command_parts &parts);
void generate_command_required(std::ostream &stream, unsigned indent,
                               const command_parts &parts);
void generate_command_helpers(std::ostream &stream, unsigned indent, const command_parts &parts);
void generate_command_dispatch(std::ostream &stream, unsigned indent,
                               const command_parts &parts);

#endif
