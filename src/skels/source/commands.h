// The fragments that a program with commands adds to the generated files:
// the enumeration of its commands and their members in its structure (the
// header), and in the source the prototypes of the commands' static
// functions, the calls that initialise, free and check the commands'
// members, the search for the command word with its suggestion, and the
// dispatch from the program's parse to the command's.
//
// Each fragment is a template class that writes itself through `write`;
// its layout (text and fields) is in the unit.
#ifndef QUILLET_SKELS_COMMANDS_H
#define QUILLET_SKELS_COMMANDS_H

#include <string>

#include "skels/bound_values.h"
#include "skels/skel.h"

// The enumeration of the commands (header).
struct command_enum_gen_class : skel::fragment<command_enum_gen_class> {
  std::string program_parser;
  std::string none_enumerator;
  std::string enumerators;  // ",\n  <ENUMERATOR>" for each command

  static const skel::layout<command_enum_gen_class> &layout();
};

// The command members of the program's structure (header): `command`, then
// one structure per command.
struct command_members_gen_class : skel::fragment<command_members_gen_class> {
  std::string program_parser;
  skel::fragments members;  // command_member_gen_class, one per command

  static const skel::layout<command_members_gen_class> &layout();
};

struct command_member_gen_class : skel::fragment<command_member_gen_class> {
  std::string struct_name;  // the command's structure
  std::string member;       // <command>_cmd
  std::string name;         // the command word, ready for a comment

  static const skel::layout<command_member_gen_class> &layout();
};

// The prototypes of one command's static functions, which the program's
// functions call before the command's parser is written.
struct command_prototypes_gen_class : skel::fragment<command_prototypes_gen_class> {
  std::string parser_name;
  std::string struct_name;
  std::string program_parser;
  bool has_required_checks = false;

  static const skel::layout<command_prototypes_gen_class> &layout();
};

// The prototype of the function that names the program in a command's
// messages, which the program's checks call before it is written.
struct command_program_prototype_gen_class : skel::fragment<command_program_prototype_gen_class> {
  std::string program_parser;

  static const skel::layout<command_program_prototype_gen_class> &layout();
};

// One call on a command's member: its initialisation or its release.
struct command_call_gen_class : skel::fragment<command_call_gen_class> {
  std::string function;
  std::string member;

  static const skel::layout<command_call_gen_class> &layout();
};

// The setting of the command to none, in the program's _init and release.
struct command_none_gen_class : skel::fragment<command_none_gen_class> {
  std::string none_enumerator;

  static const skel::layout<command_none_gen_class> &layout();
};

// The checks of the command, in the program's _required2: that one was
// given (unless a command is optional), and the checks of the command
// given, one case for each command with checks of its own.
struct command_required_gen_class : skel::fragment<command_required_gen_class> {
  features feat;  // translated: the list is an argument of the message
  bool command_required = true;
  std::string none_enumerator;
  std::string command_list;  // "commit, log", ready for its place (a format or a literal)
  skel::fragments cases;     // command_required_case_gen_class

  static const skel::layout<command_required_gen_class> &layout();
};

struct command_required_case_gen_class : skel::fragment<command_required_case_gen_class> {
  std::string enumerator;
  std::string program_parser;
  std::string name;  // the command word, ready for a literal
  std::string parser_name;
  std::string member;

  static const skel::layout<command_required_case_gen_class> &layout();
};

// The name of the program in a command's messages, and the search for a
// mistyped command word's one near command name.
struct command_helpers_gen_class : skel::fragment<command_helpers_gen_class> {
  std::string program_parser;
  std::string names;          // each command name as a literal, followed by ", "
  skel::fragments distance;   // within_two_edits, unless written before

  static const skel::layout<command_helpers_gen_class> &layout();
};

// The dispatch after the program's options: the command word, the command's
// parse on the words after it, the unknown word.
struct command_dispatch_gen_class : skel::fragment<command_dispatch_gen_class> {
  features feat;
  std::string program_parser;
  bool help_returns = false;  // a command's help option may return help_result
  std::string help_result;
  skel::fragments branches;  // command_branch_gen_class, one per command

  static const skel::layout<command_dispatch_gen_class> &layout();
};

struct command_branch_gen_class : skel::fragment<command_branch_gen_class> {
  bool first = false;  // the first branch: no "else" before it
  std::string program_parser;
  std::string name;  // the command word, ready for a literal
  std::string enumerator;
  std::string parser_name;
  std::string member;

  static const skel::layout<command_branch_gen_class> &layout();
};

#endif
