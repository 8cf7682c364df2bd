// The names that one parser of the generated file gives what it defines,
// and the names that a program with commands gives each command: the
// command's parser and structure, its member of the program's structure
// and its enumerator.  Every filler asks these, and so do the name checks.
#ifndef QUILLET_GEN_UNIT_NAMES_H
#define QUILLET_GEN_UNIT_NAMES_H

#include <string>

#include "gen/options.h"
#include "model/description.h"
#include "skels/bound_values.h"

// The names of the program's parser: from the tool options' function and
// structure names.
generated_names program_names(const std::string &parser_name, const std::string &struct_name);

// The names of a command's parser: <parser>_<command> and
// <struct>_<command>, with the program's macros.
generated_names command_names(const generated_names &program, const command_entry &command);

// The generator options of a command's parser: the program's, under the
// command's function and structure names, without the configuration-file
// and string parsers and the version option, which are the program's.
generator_options command_generator_options(const generator_options &program,
                                            const command_entry &command);

// The static function that resets a group of the parser.
std::string group_reset_name(const generated_names &names, const std::string &group);

// The command's member of the program's structure: <command>_cmd, which no
// command word can make a C or C++ keyword.
std::string command_member_name(const command_entry &command);

// <PARSER>_COMMAND_<COMMAND>, and <PARSER>_COMMAND_NONE for no command.
std::string command_enumerator(const generated_names &program, const command_entry &command);
std::string no_command_enumerator(const generated_names &program);

#endif
