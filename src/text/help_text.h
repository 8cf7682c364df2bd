// The help texts of the generated program, as text laid out for C strings
// (the description's escapes as written, line breaks as "\n"; literal_text
// makes them the contents of the literals): the purpose, description and
// version texts, and the help lines of its three views (plain, full with
// hidden options, detailed with details).
#ifndef QUILLET_HELP_TEXT_H
#define QUILLET_HELP_TEXT_H

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "model/description.h"
#include "model/option.h"
#include "text/help_line.h"

// A description-level text wrapped from column 0; empty when absent.
std::string generate_wrapped_text(const maybe_text &text);

// The same in its parts: laid_out of it is generate_wrapped_text.
help_line wrapped_text_line(const maybe_text &text);

// An option part of this many display columns or more puts its description
// on the next line, which starts at this column.
constexpr unsigned help_max_description_column = 32;

// Display columns of an option's part of its help line: "  -c, " or six
// blanks, "--", the long name and, with an argument, "=" and its word, in
// brackets when the argument is optional.
unsigned help_option_part_width(const quillet_option &option);

// Column at which option descriptions start: the widest option part plus
// two, over every option (hidden ones included), at most 32.  Widths and
// columns here are display columns (text/display_width.h).
unsigned help_description_column(const option_list &options);

// Writes the description part of one option line: the description, then
// "  (possible values=... min=... max=... default=... env=...)" and
// " <required_mark>" as far as given, wrapped from `desc_column` with
// continuation lines two further.  `range_text` is the range as
// value_range_text shows it, `env_name` the environment variable the
// option reads.
void generate_help_desc_print(std::ostream &stream, unsigned desc_column,
                              const std::string &description,
                              const maybe_text &default_text,
                              const std::string &values_text,
                              const std::string &range_text,
                              const std::string &required_mark,
                              const maybe_text &env_name = std::nullopt);

// One option's help line: option part, padding to `desc_column` (or a line
// break and 32 blanks for an option part of 32 columns or more) and the
// description part.  `show_required` marks required options when not empty.
std::string generate_help_option_line(const quillet_option &option,
                                      unsigned desc_column,
                                      const std::string &show_required);

// Where a help line comes from: the option at which it stands and what of
// it, or before it, the line shows.
enum class help_line_kind { section, group, mode, text_before, option, details, text_after };

struct help_line_origin {
  const quillet_option *option;
  help_line_kind kind;
};

// The help lines of one view, in option-list order: section, group and mode
// headings, free texts, option lines and details.  `strict_hidden` leaves
// hidden options out whatever is asked; otherwise `show_details` implies
// `show_hidden`.  Group and mode descriptions are taken from `groups` and
// `modes` (the copies in the option when the name is not registered).
// `origins`, when given, receives the origin of each line.
std::vector<std::string> generate_help_option_list(
    const option_list &options, const group_map &groups, const mode_map &modes,
    bool strict_hidden, const std::string &show_required, bool show_hidden,
    bool show_details, std::vector<help_line_origin> *origins = nullptr);

// The "Commands:" block of a program with commands, after an empty line:
// each command with its help text, the texts aligned as the options' are
// (at least two columns after the longest name, and on a line of their
// own after a name of 30 columns or more).  Empty without commands.
std::vector<std::string> generate_command_help_lines(const description &desc);

// The "Operands:" block of a description whose operands statement has a
// help text, after an empty line: the operands' word and the help text,
// followed by "  (at least 1)" or the like when the count is bounded,
// aligned as the options' texts are.  Empty without such a statement.
std::vector<std::string> generate_operand_help_lines(const description &desc);

// Every line of one help view of `desc`: the options' lines
// (generate_help_option_list), then the operands' block and the commands'
// block.
std::vector<std::string> generate_help_view(const description &desc, bool strict_hidden,
                                            const std::string &show_required, bool show_hidden,
                                            bool show_details);

// The same lines in their parts: laid_out of each is the line of
// generate_help_view.
std::vector<help_line> help_view_lines(const description &desc, bool strict_hidden,
                                       const std::string &show_required, bool show_hidden,
                                       bool show_details);

#endif
