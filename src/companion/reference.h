// What the manual page and the Markdown reference say about a description,
// independent of their markup: the texts as the described program shows
// them, the synopsis, the walk over the options with its headings and free
// texts, and the facts stated for each option.  The renderers only escape
// and mark up what this unit hands them.
#ifndef QUILLET_COMPANION_REFERENCE_H
#define QUILLET_COMPANION_REFERENCE_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model/description.h"

// ---- Texts ---------------------------------------------------------------

// The text a description string stands for: its C escapes decoded, cut at
// the first NUL (where the program's own string would end).
std::string shown_text(const std::string &written);

// The shown text made fit for one line: line feeds, carriage returns and
// tabs become blanks, other control characters are dropped.  Blanks are
// kept as they are.
std::string inline_text(const std::string &written);

// The inline text with every run of blanks made one blank and no blank at
// either end: for headings, titles and the name line.
std::string one_line(const std::string &written);

// The lines of a multi-line text as shown: a line feed, a carriage return
// or both end a line; tabs are expanded to the next multiple of eight
// columns, other control characters dropped and trailing blanks removed.
// Empty lines are kept.
std::vector<std::string> text_lines(const std::string &written);

// A multi-line text as paragraphs for a reflowing output: empty lines
// separate paragraphs (none at either end); within a paragraph a line is
// joined to the one before with a blank, unless it starts with a blank,
// which keeps it a line of its own (with its leading blanks).  What the
// terminal help wraps by hand thus flows, and indented lines stay lines.
using text_paragraphs = std::vector<std::vector<std::string>>;
text_paragraphs paragraphs_of(const std::string &written);

// Reads the UTF-8 character at `at` into `code_point` and moves `at` past
// it.  A byte that does not start a well-formed, shortest-form sequence of a
// code point (surrogates and values above U+10FFFF excluded) is consumed
// alone and the result is false.
bool next_utf8(const std::string &text, std::size_t &at, unsigned &code_point);

// ---- Marked-up pieces ----------------------------------------------------

// A piece of a generated sentence: plain words, an option name, a value
// written by the user, or an argument placeholder.  Each renderer escapes
// the text and marks up the kinds in its own way.
enum class span_kind { text, name, value, argument };
struct span {
  span_kind kind;
  std::string text;  // inline text, not yet escaped
};
using span_line = std::vector<span>;

// ---- Synopsis ------------------------------------------------------------

// One option in the synopsis, as in the usage line with long help:
// "[-c WORD|--long=WORD]" with the brackets when it is not required; an
// optional argument is bracketed as well.
struct usage_item {
  bool optional = false;
  std::string short_name;  // "-c", or empty
  std::string long_name;   // "--long"
  std::string argument;    // empty for an option without argument
  bool argument_optional = false;
};

struct synopsis {
  std::string program;  // the program name, first on every line
  // The description's usage text, line by line, when it has one; the lines
  // below are then empty.
  std::vector<std::string> explicit_lines;
  // Built from the options of a program without commands: the first line
  // holds the options of no mode, each further line the options of one
  // mode, in ascending name order (a mode without listed options has none).
  std::vector<std::vector<usage_item>> lines;
  // The word for non-option arguments, shown "[WORD]..." after the first
  // line's options; empty when the program takes none (a program with
  // commands takes none itself: its commands do).
  std::string operands;
  // How the operands' word stands there (an operands statement's count):
  // without brackets when at least one is required, without "..." when at
  // most one is taken.
  bool operands_required = false;
  bool single_operand = false;
  // A program with commands and each of its commands: the word that stands
  // for the options ("OPTIONS", shown "[OPTIONS]...") on the one line of
  // their usage, as their help derives it; `lines` is then empty.
  std::string options_word;
  // A program with commands: the command word and the word for what
  // follows it ("COMMAND", "ARGS"), shown "COMMAND [ARGS]..." last on that
  // line.  Empty for a program without commands.
  std::string command;
  std::string command_arguments;
};

// What the renderers need to know besides the description.
struct reference_options {
  bool include_hidden = false;  // hidden options are listed too
  std::string operands;         // word for non-option arguments, or empty
};

// The program name: the package, else the description file's name without
// directory and extension, else "program".
std::string program_name(const description &desc);

synopsis build_synopsis(const description &desc, const reference_options &options);

// The synopsis of one command of `program`: its usage text, else
// "[OPTIONS]..." and its operands, after the program name and the command
// word ("vcs commit").
synopsis build_command_synopsis(const description &program, const command_entry &command,
                                const reference_options &options);

// The operands as the synopsis ends with them: `shown` (the word, marked
// up by the renderer) in brackets unless required, "..." after it unless
// single; empty when the synopsis has no operands.
std::string operands_usage(const synopsis &lines, const std::string &shown);

// What the pages say of an operands statement with a help text: the word
// and the help text (written form), and the count allowed as a fact
// ("Number: at least 1."; empty when any number is); none for a
// description without such a statement.
struct operands_reference {
  std::string word;  // as shown, one line
  std::string help;
  std::string count_fact;
};
std::optional<operands_reference> operands_reference_of(const description &desc);

// The name of a command's own page: the program name, "-", the command
// ("vcs-commit").
std::string command_page_name(const description &program, const command_entry &command);

// ---- The options, in order -----------------------------------------------

// One element of the options reference, in the order of the option list:
// a section heading (with its description), a group or mode heading (with
// its description and rule), which opens the block of that group or mode,
// the end of that block, a free text, or an option.
struct reference_entry {
  enum kind_type { section, group, mode, end, text, option } kind;
  std::string name;               // section, group or mode name (written form)
  std::string description;        // its description (written form), may be empty
  std::vector<span_line> rule;    // group or mode: what the heading implies
  std::string free_text;          // text: the text (written form)
  const quillet_option *item = nullptr;  // option: the option
};

// The entries of the options reference.  A section heading is written
// before the first option of the section that is listed or carries a free
// text; the free texts before and after an option are written whether the
// option itself is listed or not.  A group or mode block holds its members
// only: its heading opens it before a listed member when no block of that
// group or mode is open, and an end entry closes it before the first thing
// shown that is no member (an option listed, or a free text of an option
// outside the group or mode), before a section heading and at the end of
// the options.  A later member opens the block again under the same heading.
// Blocks do not nest: an option belongs to one group or one mode at most.
std::vector<reference_entry> build_entries(const description &desc,
                                           const reference_options &options);

// The heading of a group or mode entry: "Group: name", or the label alone
// for an empty name.
std::string heading_label(const std::string &label, const std::string &written_name);

// The option's heading: "-c, --long=WORD" (or "[=WORD]" for an optional
// argument) as spans.
span_line option_tag(const quillet_option &option);

// The facts stated under an option's description, one line each: accepted
// values, the range of the values, default, "Mandatory." for a required
// option, occurrences of a multiple option, the option it depends on, and
// the environment variable it reads.
std::vector<span_line> option_facts(const description &desc, const quillet_option &option);

// ---- Environment variables -------------------------------------------------

// The options listed in the reference (see build_entries) that read an
// environment variable, in list order.
std::vector<const quillet_option *> environment_readers(const description &desc,
                                                        const reference_options &options);

// What a reference says first about the variables: when one stands in for
// its option.
span_line environment_rule();

// What one variable does for its option, as a sentence.
span_line environment_use(const quillet_option &option);

// The argument word of a typed option (its type label, else its type's
// upper-case name), as shown text; empty for an option without argument.
std::string argument_of(const quillet_option &option);

#endif
