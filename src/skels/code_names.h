// Every name that the templates write into the generated header and source,
// in one place beside them: the names whose spelling is fixed, and the
// patterns of those made from what the description and the tool options
// give.  The checks of the names a description or a tool option gives
// (model/c_names_check, gen/name_check) ask these lists and nothing else,
// and the test skels/code_names_test lexes fully featured generated files
// and fails on any file-scope name, macro, tag, structure member or local
// of the parse function that the lists do not explain.
//
// A template that writes a new name adds it here, to the list of its scope
// in code_names.cpp (a fixed name), or as a pattern to the list of what it
// is made from (a made name); the checks and the test pick it up from
// there.
#ifndef QUILLET_SKELS_CODE_NAMES_H
#define QUILLET_SKELS_CODE_NAMES_H

#include <string>
#include <vector>

// Where a name of the generated files lives.  A macro collides with a name
// of any scope; a local of the generated parse function collides with a
// file-scope name it would hide.
enum class c_scope {
  macro,         // preprocessor macros
  file,          // functions, variables, enumerators and typedefs at file scope
  tag,           // structure, union and enumeration tags (and, for C++, typedefs)
  member,        // members of the argument structure
  other_member,  // members of the other structures and unions of the generated files
  parse_local,   // locals and parameters of the generated parse function
};

// Names whose spelling is fixed, and how a message names one of them
// ("a name of the generated source").
struct fixed_name_list {
  c_scope scope;
  const char *kind;
  std::vector<const char *> names;
};

// The C library's names that the generated files declare through their
// includes or use, then the templates' own names, each list with its scope.
const std::vector<fixed_name_list> &fixed_code_names();

// When the generated files hold a made name.
enum class name_condition {
  always,
  conf_parser,                // with --conf-parser
  string_parser,              // with --string-parser
  typed_option,               // an option that stores its argument
  flag_option,                // an option of type flag
  multiple_option,            // an option that may be given several times
  grouped_multiple_option,    // a multiple option that belongs to a group
  multiple_option_with_arg,   // a multiple option that takes an argument
  enum_option_with_values,    // an enum option with accepted values
  option_with_values,         // an option with accepted values
  option_with_tested_range,   // an option whose range the parser tests
  group_with_members,         // a group that some option belongs to
  program_parser,             // written by the program's parser, never by a command's
  command_parser,             // written by a command's parser only
  with_commands,              // the program's, when it has commands
  per_command,                // the program's, once for each command (${command})
};

// A name made from the names that the description or the tool options
// give.  The pattern holds the parts it is made of:
//   ${parser}  the parser name (--func-name made an identifier)
//   ${PARSER}  the parser name in upper case
//   ${struct}  the argument structure's name (--arg-struct-name)
//   ${guard}   the include guard without its "_H" (from --file-name)
//   ${var}     an option's variable name
//   ${group}   a group's name made an identifier
//   ${mode}    a mode's name made an identifier
//   ${scope}   the parser's scope prefix: empty for the program, "<command>_"
//              for a command's parser
//   ${command} a command's name made an identifier; ${COMMAND} in upper case
// A command's parser is named and checked as a parser of its own: ${parser}
// and ${struct} are then the command's (<parser>_<command>,
// <struct>_<command>).
// The enumerators of an enum option's accepted values are made by
// from_value_to_enum (text/names.h), which the templates' fillers use too.
struct made_name {
  const char *pattern;
  c_scope scope;
  const char *role;  // what the name is for whoever gives it: "function", "member"
  name_condition when;
};

// Made from the tool options alone (${parser}, ${PARSER}, ${struct}, ${guard}).
const std::vector<made_name> &tool_made_names();
// Made from an option (${var}; a pattern that also holds ${parser} is
// checked with the tool options).
const std::vector<made_name> &option_made_names();
// Made from a group (${group}) and from a mode (${mode}).
const std::vector<made_name> &group_made_names();
const std::vector<made_name> &mode_made_names();

// The parts a pattern is filled with; a part that is not given is empty.
struct name_parts {
  std::string parser;
  std::string parser_upper;
  std::string structure;
  std::string guard;
  std::string var;
  std::string group;
  std::string mode;
  std::string scope;
  std::string command;
  std::string command_upper;
};

// The name a pattern gives; std::logic_error for a part it does not know.
std::string make_name(const char *pattern, const name_parts &parts);

// Whether the pattern holds the part, named without "${" and "}".
bool uses_part(const char *pattern, const char *part);

#endif
