// What the three completion scripts know of a command's options, derived
// once from a finished description: decoded names, values and help texts,
// and the facts the scripts' word scanners need.
#ifndef QUILLET_COMPANION_COMPLETION_TABLE_H
#define QUILLET_COMPANION_COMPLETION_TABLE_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "companion/completion.h"

// How the parser takes an option's argument.
enum class completion_arg {
  none,      // no argument
  required,  // --name=value, --name value, -ovalue, -o value
  optional   // only attached: --name=value, -ovalue
};

// What completes the argument.
enum class completion_value {
  nothing,  // numeric arguments, and options without one
  values,   // the accepted values
  files     // string arguments without accepted values
};

struct completion_entry {
  std::string long_name;   // decoded
  char short_name = 0;     // 0: none
  completion_arg arg = completion_arg::none;
  completion_value value = completion_value::nothing;
  std::vector<std::string> values;  // decoded, in order, without repeats and empty ones
  unsigned mode = 0;   // 1-based number of the option's mode in name order; 0: none
  unsigned group = 0;  // the same for its group
  bool repeatable = false;  // may be given more than once
  bool hidden = false;      // never offered, but known to the scanner
  std::string help;         // decoded, on one line; empty for hidden options
};

// A command of the program, and what follows it.
struct completion_command {
  std::string name;  // checked command name
  std::string help;  // decoded, on one line: the help text of a command of the
                     // description, the purpose of a subcommand's
  std::vector<completion_entry> options;  // in list order
};

struct completion_table {
  std::string command;     // checked command name
  std::string identifier;  // the command name with every '.', '+' and '-' as '_'
  std::vector<completion_entry> options;  // the program's own, in list order
  std::vector<completion_command> subcommands;  // in the order given
  // The commands are the description's own, and its generated parser reads
  // them: the first word that is no option, or the word after a "--"
  // before it, is the command, and a word that names none is an error.
  // Else (subcommands of separate descriptions) the program reads its own
  // operands, the first of which may name a command.
  bool own_commands = false;
};

// Throws std::invalid_argument as completion.h says.
completion_table make_completion_table(const description &desc,
                                       const completion_options &options);

// The table as the scripts hold it: one column per fact, one word per option
// (the accepted values of all options one after another, each option
// pointing at its own by start and count), every text already a literal of
// the script's shell.
struct completion_columns {
  std::vector<std::string> longs, shorts, args, kinds, helps, values, vstart, vcount, modes,
      groups, repeat, hidden;
};

// How a shell writes the columns.
struct column_style {
  std::function<std::string(const std::string &)> long_name, short_name, help, value;
  std::size_t first_value = 1;  // the index of the first value in the shell's arrays
};

completion_columns make_columns(const std::vector<completion_entry> &options,
                                const column_style &style);

// How a shell writes the body of the function that sets the option arrays
// to those of a command and succeeds, or, for a word that is no command, to
// the program's own and fails.  With commands: `open`, one branch per
// command (`branch_head`, the quoted name, `branch_tail`, its arrays,
// `branch_end`), then `fallback_head`, the program's arrays and
// `fallback_end`, then `close`; each array line indented by `branch_indent`.
// Without: the program's arrays indented by `plain_indent`, then
// `plain_end`.
struct dispatch_style {
  std::string open, branch_head, branch_tail, branch_end, fallback_head, fallback_end, close;
  std::string plain_end;
  std::string branch_indent, plain_indent;
  std::function<std::string(const std::string &)> quote;
  std::function<std::string(const std::vector<completion_entry> &, const std::string &indent)>
      arrays;
};

std::string write_dispatch(const completion_table &table, const dispatch_style &style);

// Fills the holes @NAME@ of a fixed script text from `fields`; throws
// std::logic_error for a hole without field or a field without hole.  The
// scripts do not go through the template engine: shell text is full of
// ${...} expansions, which the engine would read as its own holes, and the
// scripts need none of its conditionals or re-indentation, so a hole here is
// a name between two @ that stands for its text as given.
std::string fill_script(const char *script_name, const char *text,
                        const std::map<std::string, std::string> &fields);

// Appends `words` to `out` as the elements of an array literal: `head`,
// the words separated by blanks (and by one blank from `head` when
// `blank_after_head`), then `tail`.  A word that would pass column 79
// starts a new line indented by `indent` blanks, the line before it ending
// in `continuation`.
void write_array(std::string &out, const std::string &head,
                 const std::vector<std::string> &words, bool blank_after_head,
                 unsigned indent, const std::string &continuation,
                 const std::string &tail);

#endif
