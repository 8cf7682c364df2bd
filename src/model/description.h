// One option description, as read from a .qsp text and completed by
// finalisation: its options, groups, modes and texts, and what the reading
// keeps between statements.  Each description is a value of its own, so a
// process can hold several; moving one keeps every part valid.
#ifndef QUILLET_MODEL_DESCRIPTION_H
#define QUILLET_MODEL_DESCRIPTION_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/option.h"
#include "model/operands.h"
#include "model/option_index.h"

using group_map = std::map<std::string, Group>;
using mode_map = std::map<std::string, Mode>;

struct command_entry;

struct description {
  option_list options;  // in list order; the automatic options at the front
  group_map groups;     // iterated in ascending byte order of the names
  mode_map modes;

  maybe_text package;
  maybe_text version;
  maybe_text purpose;
  maybe_text description_text;  // the "description" statement
  maybe_text usage;
  maybe_text versiontext;

  // The line of the statement that gave each of those texts, for the
  // reports about them; 0 when no statement did (the tool's command line
  // gave it, or none is known).
  struct statement_lines {
    int package = 0;
    int version = 0;
    int purpose = 0;
    int description = 0;
    int usage = 0;
    int versiontext = 0;
  };
  statement_lines lines;

  maybe_text args;  // the "args" statement: further tool options

  // The commands, in the order of their statements; empty for a program
  // without commands.  Each holds the statements that follow it, up to the
  // next command (see command_entry); the statements before the first are
  // the program's own.  A command's description has no commands itself.
  std::vector<command_entry> commands;
  // The "commands optional" statement: a command line may give no command.
  bool command_optional = false;
  int command_optional_line = 0;

  // Name of the description file as given; none for standard input.  The
  // option records share it for their error reports.
  std::shared_ptr<const std::string> input_name;

  // The section open while the description is read: every option checked
  // meanwhile belongs to it.  Finalisation closes it.
  maybe_text current_section;
  maybe_text current_section_desc;

  // Free text read after the last option that no option has taken yet;
  // finalisation attaches it to the last option of the final list.
  maybe_text pending_text;

  // Number of options the description itself defines (before the
  // automatic ones are added).
  std::size_t defined_options = 0;

  // Speeds up the clash test of each option added while reading.
  option_name_index option_names;

  // The "errors" statement (the program's): with "detailed" the generated
  // parser's messages say where and what, a hint for a mistyped long name
  // or accepted value, the option of a number it cannot read, the file and
  // line of a configuration file's word; "default" keeps the usual ones.
  bool detailed_errors = false;
  int errors_line = 0;  // of the statement; 0 when none was given
  // The "gettext" statement (the program's): the generated parser passes
  // every text it prints through the C library's translation in this domain
  // (the program's default domain when empty); none without the statement.
  maybe_text gettext_domain;
  int gettext_line = 0;  // of the statement; 0 when none was given
  // The "operands" statement: the arguments that are no options are
  // collected, and counted; none when the statement is not given (the
  // tool's --unamed-opts may still collect them).  Only a description
  // without commands has one: a program with commands collects none itself.
  std::optional<operands_statement> operands;
};

// One "command" statement: the command word, its help text (description
// text, as written) and the statements that belong to it, read into a
// description of its own: its options, groups, modes and its purpose,
// usage and description texts, with names scoped to the command.
struct command_entry {
  std::string name;
  std::string help;
  int line = 0;
  description desc;
};

#endif
